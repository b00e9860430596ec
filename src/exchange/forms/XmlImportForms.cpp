#include "exchange/forms/XmlImportForms.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>

#include <filesystem>
#include <memory>

#include "base/DialogFolder.h"
#include "base/LanguageTable.h"
#include "base/forms/QtWindowTexts.h"
#include "exchange/xml/XmlImportWindows.h"
#include "files/FileCommandSettings.h"
#include "platform/FileDialogs.h"
#include "platform/PreferenceFolder.h"

namespace veltrik {

namespace {

constexpr int kFileTypeText = 306;
const char kFolderSection[] = "Open dialogs";

// The pictures of the progress window: the file, the frame it becomes, and the arrow between them.
QPixmap FilePicture()
{
    QPixmap p(64, 64);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath page;
    page.moveTo(14, 4);
    page.lineTo(40, 4);
    page.lineTo(52, 16);
    page.lineTo(52, 60);
    page.lineTo(14, 60);
    page.closeSubpath();
    g.setPen(QPen(Qt::darkGray, 2));
    g.setBrush(Qt::white);
    g.drawPath(page);
    g.drawLine(40, 4, 40, 16);
    g.drawLine(40, 16, 52, 16);
    QFont font = g.font();
    font.setPixelSize(12);
    font.setBold(true);
    g.setFont(font);
    g.setPen(QColor(0, 90, 160));
    g.drawText(QRect(14, 24, 38, 20), Qt::AlignCenter, QStringLiteral("XML"));
    return p;
}

QPixmap FramePicture()
{
    QPixmap p(64, 64);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0, 0, 160), 4));
    g.drawLine(10, 58, 10, 14);
    g.drawLine(54, 58, 54, 14);
    g.drawLine(10, 14, 54, 14);
    g.drawLine(10, 36, 54, 36);
    g.setPen(QPen(Qt::darkGray, 2));
    g.drawLine(4, 60, 16, 60);
    g.drawLine(48, 60, 60, 60);
    return p;
}

QPixmap ArrowPicture()
{
    QPixmap p(60, 60);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0, 140, 60));
    const QPointF arrow[] = {{6, 24}, {34, 24}, {34, 12}, {54, 30}, {34, 48}, {34, 36}, {6, 36}};
    g.drawPolygon(arrow, 7);
    return p;
}

class TQtXmlImportWindows : public TXmlImportWindows {
public:
    void OpenProgress() override
    {
        FProgress = std::make_unique<TXMLProgress>(QApplication::activeWindow());
        FProgress->SetPosition(0);
        FProgress->SwapPictures();
        FProgress->show();
        FProgress->raise();
        QApplication::processEvents();
    }
    void SetProgress(int Position) override
    {
        if (FProgress)
            FProgress->SetPosition(Position);
    }
    void CloseProgress() override { FProgress.reset(); }
    void ShowLog(const std::vector<std::string>& Lines) override
    {
        // The finished progress window would stand over the log's buttons.
        if (FProgress)
            FProgress->hide();
        TImportIlvaroLog log(QApplication::activeWindow());
        for (const std::string& line : Lines)
            log.AddLine(line);
        log.exec();
    }

private:
    std::unique_ptr<TXMLProgress> FProgress;
};

} // namespace

TXMLProgress::TXMLProgress(QWidget* Parent) : QDialog(Parent, Qt::FramelessWindowHint | Qt::Tool)
{
    setObjectName(QStringLiteral("XMLProgress"));
    setWindowTitle(QStringLiteral("XMLProgress"));
    setFixedSize(304, 123);
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Bevel1->setLineWidth(2);
    Bevel1->setGeometry(0, 0, 304, 123);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(48, 16, 64, 64);
    Image1->setPixmap(FramePicture());
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(192, 16, 64, 64);
    Image2->setPixmap(FilePicture());
    Image3 = new QLabel(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(122, 18, 60, 60);
    Image3->setPixmap(ArrowPicture());
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(8, 96, 289, 25);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TXMLProgress::SetPosition(int Value)
{
    ProgressBar1->setValue(Value);
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TXMLProgress::SwapPictures()
{
    const int left = Image1->x();
    Image1->move(Image2->x(), Image1->y());
    Image2->move(left, Image2->y());
}

TImportIlvaroLog::TImportIlvaroLog(QWidget* Parent) : QDialog(Parent, Qt::Tool)
{
    setObjectName(QStringLiteral("ImportIlvaroLog"));
    setWindowTitle(QStringLiteral("Import Ilvarobestand"));
    resize(490, 276);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Opslaan..."), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    FTaalBox = new TQtTaalBox(this);
    Place();
}

// Anchored as the window was drawn: the memo takes the room, the buttons keep to the lower right.
void TImportIlvaroLog::Place()
{
    const int w = width(), h = height();
    Memo1->setGeometry(8, 8, w - 36, h - 96);
    Button1->setGeometry(w - 133, h - 81, 105, 33);
    Button2->setGeometry(w - 245, h - 81, 105, 33);
}

void TImportIlvaroLog::resizeEvent(QResizeEvent* Event)
{
    QDialog::resizeEvent(Event);
    Place();
}

void TImportIlvaroLog::AddLine(const std::string& Text)
{
    Memo1->appendPlainText(QString::fromStdString(Text));
}

std::vector<std::string> TImportIlvaroLog::Lines() const
{
    std::vector<std::string> lines;
    for (QTextBlock b = Memo1->document()->begin(); b.isValid(); b = b.next())
        lines.push_back(b.text().toStdString());
    if (lines.size() == 1 && lines.front().empty() && Memo1->document()->isEmpty())
        lines.clear();
    return lines;
}

void TImportIlvaroLog::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    FTaalBox->Translate(CurrentLanguage, PreferenceFolder);
}

void TImportIlvaroLog::Button2Click()
{
    const std::string ini = ProgramIniFileName();
    const std::string current = std::filesystem::current_path().string() + "/";
    TFileDialogRequest r;
    r.Kind = TFileDialogKind::Save;
    r.InitialDir = LoadDialogFolder(ini, kFolderSection, "", objectName().toStdString(), "SaveDialog1", current);
    r.Filter = GetLanguageText(0, kFileTypeText, CurrentLanguage) + " (*.txt)|*.txt";
    r.DefaultExt = "txt";
    if (!FileDialogs().Execute(r))
        return;
    if (SaveImportLog(Lines(), r.FileName))
        SaveDialogFolder(ini, kFolderSection, "", objectName().toStdString(), "SaveDialog1", r.FileName);
}

void InstallXmlImportWindows()
{
    static TQtXmlImportWindows windows;
    XmlImportWindows.Set(&windows);
}

} // namespace veltrik
