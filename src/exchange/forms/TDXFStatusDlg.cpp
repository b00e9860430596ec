#include "exchange/forms/TDXFStatusDlg.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>

#include <string>

#include "exchange/DxfImport.h"
#include "mainwindow/MainWindowServices.h"

namespace veltrik {

namespace {

constexpr int kPictureSize = 32;

} // namespace

TDXFStatusDlg::TDXFStatusDlg(QWidget* parent) : TProgressForm(parent)
{
    setObjectName("DXFStatusDlg");
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setWindowTitle("Veltrik");
    SetCanCancel(false);
    Label1->setObjectName("StaticText1");
    // The window opens with the text the import gives it, in the chosen language: the design text only
    // stands where the language table has none.
    Label1->setProperty("Tag", -1);
    std::string text = DxfImportText(dxtReadingDrawing);
    if (text.empty())
        text = "Veltrik is bezig met het inlezen van DXF-bestand. Eventjes geduld, a.u.b.";
    Label1->setText(QString::fromStdString(ApplyEditionName(text)));
    auto* picture = new QLabel(Label1->parentWidget());
    picture->setObjectName("Image1");
    picture->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(kPictureSize, kPictureSize));
    picture->setAlignment(Qt::AlignCenter);
    if (auto* column = qobject_cast<QBoxLayout*>(Label1->parentWidget()->layout()))
        column->insertWidget(0, picture);
    ProgressBar1->setRange(0, 100);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TDXFStatusDlg::SetText(const std::string& Text)
{
    SetMessage(QString::fromStdString(ApplyEditionName(Text)));
    QApplication::sendPostedEvents(this);
}

void TDXFStatusDlg::SetProgress(int32_t Position)
{
    TProgressForm::SetProgress(Position);
}

} // namespace veltrik
