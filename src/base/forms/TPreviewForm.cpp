#include "base/forms/TPreviewForm.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

#include "base/TPreviewDocument.h"
#include "base/forms/PdfExport.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "platform/forms/QtMetafile.h"

namespace veltrik {

namespace {

QRect ToQRect(const TRect& r)
{
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

// A magnifier: the cursor for choosing a zoom rectangle, its hot spot in the middle of the glass.
QCursor MagnifierCursor()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 4));
    p.drawEllipse(QPointF(12, 12), 8, 8);
    p.drawLine(18, 18, 28, 28);
    p.setPen(QPen(Qt::black, 2));
    p.drawEllipse(QPointF(12, 12), 8, 8);
    p.drawLine(18, 18, 28, 28);
    p.end();
    return QCursor(pixmap, 12, 12);
}

// A small-icon button: the theme's icon where there is one, else a short caption.
QToolButton* MakeButton(QToolBar* bar, const char* name, const char* themeIcon, const QString& fallback)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    const QIcon icon = themeIcon ? QIcon::fromTheme(themeIcon) : QIcon();
    if (icon.isNull())
        button->setText(fallback);
    else
        button->setIcon(icon);
    bar->addWidget(button);
    return button;
}

// The pages: painted from the document's view state, mouse and keys forwarded to it.
class TPageArea : public QWidget {
public:
    TPageArea(TPreviewForm& form) : QWidget(&form), Form(form)
    {
        setObjectName("PageArea");
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMinimumSize(100, 100);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        TPreviewDocument& doc = Form.Document;
        const TPreviewState& s = doc.State;
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
        for (int k = 1; k <= s.PagesShown; ++k) {
            if (!s.SlotHasPage(k))
                continue;
            try {
                p.fillRect(ToQRect(s.ShadowRect(k)), Qt::gray);
                const QRect paper = ToQRect(s.PaperRect(k));
                p.fillRect(paper, Qt::white);
                p.setPen(Qt::black);
                p.setBrush(Qt::NoBrush);
                p.drawRect(paper.adjusted(0, 0, -1, -1));
                if (s.SlotOnScreen(k))
                    StretchDrawMetafile(p, *doc.Pages[s.FirstPage + k - 1], QRectF(ToQRect(s.Slot(k))));
            } catch (const std::exception&) {
                ShowMessage("Error in handling the different pages.");
            }
        }
        if (s.Dragging) {
            // The rubber band inverts what lies under it.
            p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            p.setPen(Qt::white);
            p.setBrush(Qt::NoBrush);
            p.drawRect(ToQRect(s.BandRect()));
        }
    }
    void resizeEvent(QResizeEvent*) override
    {
        Form.Document.State.Resize(width(), height());
        Form.UpdateControls();
    }
    void mousePressEvent(QMouseEvent* e) override { Forward(Form.Document.State.MouseDown(Point(e))); }
    void mouseMoveEvent(QMouseEvent* e) override { Forward(Form.Document.State.MouseMove(Point(e))); }
    void mouseReleaseEvent(QMouseEvent* e) override { Forward(Form.Document.State.MouseUp(Point(e))); }
    void keyPressEvent(QKeyEvent* e) override
    {
        const bool shift = e->modifiers() & Qt::ShiftModifier;
        switch (e->key()) {
        case Qt::Key_Left:
            Forward(Form.Document.State.ArrowKey(TArrowKey::Left, shift));
            break;
        case Qt::Key_Right:
            Forward(Form.Document.State.ArrowKey(TArrowKey::Right, shift));
            break;
        case Qt::Key_Up:
            Forward(Form.Document.State.ArrowKey(TArrowKey::Up, shift));
            break;
        case Qt::Key_Down:
            Forward(Form.Document.State.ArrowKey(TArrowKey::Down, shift));
            break;
        default:
            QWidget::keyPressEvent(e);
            break;
        }
    }

private:
    static TPoint Point(QMouseEvent* e) { return {e->position().toPoint().x(), e->position().toPoint().y()}; }
    void Forward(bool changed)
    {
        Form.UpdateControls();
        if (changed)
            update();
    }

    TPreviewForm& Form;
};

} // namespace

TPreviewForm::TPreviewForm(TPreviewDocument& document, QWidget* parent) : QDialog(parent), Document(document)
{
    setObjectName("PreviewForm");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QToolBar(this);
    PrintButton = MakeButton(bar, "PrintButton", "document-print", "Print");
    PrinterSetupButton = MakeButton(bar, "PrinterSetupButton", "document-page-setup", "Setup");
    CloseButton = MakeButton(bar, "CloseButton", nullptr, "");
    bar->addSeparator();
    ZoomInButton = MakeButton(bar, "ZoomInButton", "zoom-in", "+");
    ZoomOutButton = MakeButton(bar, "ZoomOutButton", "zoom-out", "-");
    PreviousPageButton = MakeButton(bar, "PreviousPageButton", nullptr, "<");
    NextPageButton = MakeButton(bar, "NextPageButton", nullptr, ">");
    OnePageButton = MakeButton(bar, "OnePageButton", nullptr, "1");
    TwoPagesButton = MakeButton(bar, "TwoPagesButton", nullptr, "2");
    bar->addSeparator();
    PdfButton = MakeButton(bar, "PdfButton", nullptr, "PDF");
    PageFilesButton = MakeButton(bar, "PageFilesButton", nullptr, "");
    PageFilesButton->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    layout->addWidget(bar);

    PageArea = new TPageArea(*this);
    layout->addWidget(PageArea, 1);

    auto* status = new QStatusBar(this);
    status->setObjectName("StatusBar");
    status->setSizeGripEnabled(false);
    PageStatus = new QLabel(status);
    PageStatus->setMinimumWidth(80);
    PrintStatus = new QLabel(status);
    status->addWidget(PageStatus);
    status->addWidget(PrintStatus, 1);
    layout->addWidget(status);

    setWindowTitle(QString::fromStdString(Document.Caption));
    Document.BitmapDecoder = QtBitmapDecoder();
    Document.OnStatus = [this](const std::string& text) {
        PrintStatus->setText(QString::fromStdString(text));
        PrintStatus->repaint();
    };
    AskPdfFileName = [this] {
        QFileDialog dialog(this);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter("Adobe Portable Document Format (*.Pdf)");
        dialog.setDefaultSuffix("PDF");
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::string();
        return dialog.selectedFiles().front().toStdString();
    };

    connect(PrintButton, &QToolButton::clicked, this, [this] { PrintCommand(); });
    connect(PrinterSetupButton, &QToolButton::clicked, this, [this] { PrinterSetup(); });
    connect(CloseButton, &QToolButton::clicked, this, [this] { close(); });
    connect(ZoomInButton, &QToolButton::clicked, this, [this] {
        Document.State.ZoomInButton();
        UpdateControls();
    });
    connect(ZoomOutButton, &QToolButton::clicked, this, [this] {
        if (Document.State.ZoomOutButton())
            PageArea->update();
        UpdateControls();
    });
    connect(PreviousPageButton, &QToolButton::clicked, this, [this] {
        Document.State.PreviousPage();
        UpdateControls();
        PageArea->update();
    });
    connect(NextPageButton, &QToolButton::clicked, this, [this] {
        Document.State.NextPage();
        UpdateControls();
        PageArea->update();
    });
    for (auto [button, count] : {std::pair{OnePageButton, 1}, std::pair{TwoPagesButton, 2}})
        connect(button, &QToolButton::clicked, this, [this, count = count] {
            Document.State.ShowPages(count);
            UpdateControls();
            PageArea->update();
        });
    connect(PdfButton, &QToolButton::clicked, this, [this] { ExportPdf(); });
    connect(PageFilesButton, &QToolButton::clicked, this, [this] { WritePageFiles(); });

    SetTexts();
    UpdateControls();
}

TPreviewForm::~TPreviewForm()
{
    Document.OnStatus = nullptr;
}

void TPreviewForm::SetTexts()
{
    const TPreviewTexts& t = PreviewTexts(Document.Box.Language);
    CloseButton->setText(QString::fromUtf8(t.CloseCaption));
    PrintButton->setToolTip(QString::fromUtf8(t.PrintHint));
    PrinterSetupButton->setToolTip(QString::fromUtf8(t.PrinterSetupHint));
    CloseButton->setToolTip(QString::fromUtf8(t.CloseHint));
    ZoomInButton->setToolTip(QString::fromUtf8(t.ZoomInHint));
    ZoomOutButton->setToolTip(QString::fromUtf8(t.ZoomOutHint));
    PreviousPageButton->setToolTip(QString::fromUtf8(t.PreviousPageHint));
    NextPageButton->setToolTip(QString::fromUtf8(t.NextPageHint));
    OnePageButton->setToolTip(QString::fromUtf8(t.OnePageHint));
    TwoPagesButton->setToolTip(QString::fromUtf8(t.TwoPagesHint));
}

void TPreviewForm::showEvent(QShowEvent* event)
{
    SetTexts();
    PrintButton->setEnabled(true);
    PrinterSetupButton->setEnabled(true);
    UpdateControls();
    QDialog::showEvent(event);
}

void TPreviewForm::UpdateControls()
{
    const TPreviewState& s = Document.State;
    ZoomInButton->setEnabled(s.ZoomInEnabled);
    ZoomOutButton->setEnabled(s.ZoomOutEnabled);
    PreviousPageButton->setEnabled(s.PreviousEnabled());
    NextPageButton->setEnabled(s.NextEnabled());
    PageStatus->setText(QString::fromStdString(s.PageStatus()));
    switch (s.Cursor) {
    case TPreviewCursor::Normal:
        PageArea->unsetCursor();
        break;
    case TPreviewCursor::ZoomRect:
        PageArea->setCursor(MagnifierCursor());
        break;
    case TPreviewCursor::Hand:
        PageArea->setCursor(Qt::OpenHandCursor);
        break;
    case TPreviewCursor::HandGrab:
        PageArea->setCursor(Qt::ClosedHandCursor);
        break;
    }
}

void TPreviewForm::Guarded(const std::function<void()>& command)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        command();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        PrintStatus->clear();
        ShowMessageBox(e.what(), "Veltrik", TMsgDlgType::mtError);
        return;
    }
    QApplication::restoreOverrideCursor();
}

void TPreviewForm::PrintCommand()
{
    Guarded([this] { Document.Print(); });
}

void TPreviewForm::PrinterSetup()
{
    if (!Printer().SetupDialog())
        return;
    // The owner draws every page again for the new printer and page size.
    Guarded([this] {
        Document.ClearPages();
        Document.MakePages();
        Document.State.Resize(PageArea->width(), PageArea->height());
    });
    UpdateControls();
    PageArea->update();
}

void TPreviewForm::ExportPdf()
{
    const std::string fileName = AskPdfFileName ? AskPdfFileName() : std::string();
    if (fileName.empty())
        return;
    ExportPdfTo(fileName);
}

void TPreviewForm::ExportPdfTo(const std::string& fileName)
{
    Document.OnStatus(PreviewTexts(Document.Box.Language).Printing);
    Guarded([&] { WritePagesAsPdf(Document.Pages, fileName); });
    Document.OnStatus("");
}

void TPreviewForm::WritePageFiles()
{
    Guarded([this] { Document.WritePageFiles(); });
}

void InstallPreviewWindow()
{
    SetPreviewWindowShow([](TPreviewDocument& document) {
        TPreviewForm form(document);
        form.setWindowState(Qt::WindowMaximized);
        form.exec();
    });
}

} // namespace veltrik
