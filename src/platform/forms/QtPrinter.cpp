#include "platform/forms/QtPrinter.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <stdexcept>

#include "platform/forms/QtCanvas.h"
#include "platform/forms/QtMetafile.h"

namespace veltrik {

TQtPrinter::TQtPrinter() : FPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

TQtPrinter::~TQtPrinter()
{
    if (FPainter && FPainter->isActive())
        FPainter->end();
}

bool TQtPrinter::HasPrinter()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool TQtPrinter::Usable() const
{
    // A PDF file chosen in the print dialog is a printer of its own: it needs no printer of the system.
    return FPrinter->outputFormat() == QPrinter::PdfFormat || HasPrinter();
}

bool TQtPrinter::PageSize(int32_t& width, int32_t& height)
{
    if (!Usable())
        return false;
    const QRect printable = FPrinter->pageLayout().paintRectPixels(FPrinter->resolution());
    width = printable.width();
    height = printable.height();
    return width > 0 && height > 0;
}

int32_t TQtPrinter::DotsPerInchX()
{
    return Usable() ? FPrinter->logicalDpiX() : 0;
}

TSize TQtPrinter::MeasureText(const TFontSpec& font, int inch, const std::string& text)
{
    return QtMeasureText(font, inch, text);
}

bool TQtPrinter::PrintDialog(const TPrintDialogOptions& options, TPrintChoice& choice)
{
    // Without a printer the system has nothing to offer but a file: a PDF file is always a choice.
    if (!HasPrinter())
        FPrinter->setOutputFormat(QPrinter::PdfFormat);
    QPrintDialog dialog(FPrinter.get());
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, options.Selection);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, options.PageRange);
    if (options.PageRange) {
        dialog.setMinMax(options.MinPage, options.MaxPage);
        FPrinter->setFromTo(options.MinPage, options.MaxPage);
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    switch (dialog.printRange()) {
    case QAbstractPrintDialog::Selection:
        choice.Range = TPrintRangeKind::Selection;
        break;
    case QAbstractPrintDialog::PageRange:
        choice.Range = TPrintRangeKind::Pages;
        choice.FromPage = FPrinter->fromPage();
        choice.ToPage = FPrinter->toPage();
        break;
    default:
        choice.Range = TPrintRangeKind::All;
        break;
    }
    return true;
}

bool TQtPrinter::SetupDialog()
{
    QPageSetupDialog dialog(FPrinter.get());
    return dialog.exec() == QDialog::Accepted;
}

ICanvas& TQtPrinter::BeginDoc(const std::string& title)
{
    FPrinter->setDocName(QString::fromStdString(title));
    FPainter = std::make_unique<QPainter>();
    if (!FPainter->begin(FPrinter.get()))
        throw std::runtime_error("The printer could not be started.");
    FCanvas = std::make_unique<TQtCanvas>(*FPainter);
    return *FCanvas;
}

ICanvas& TQtPrinter::NewPage()
{
    if (!FCanvas || !FPrinter->newPage())
        throw std::runtime_error("The printer could not start a new page.");
    return *FCanvas;
}

void TQtPrinter::EndDoc()
{
    FCanvas.reset();
    if (FPainter && FPainter->isActive())
        FPainter->end();
    FPainter.reset();
}

void TQtPrinter::AbortDoc()
{
    FCanvas.reset();
    if (FPainter && FPainter->isActive())
        FPrinter->abort();
    if (FPainter && FPainter->isActive())
        FPainter->end();
    FPainter.reset();
}

void TQtPrinter::DrawMetafile(const TMetafile& picture, const TRect& dst)
{
    if (!FPainter || !FPainter->isActive())
        throw std::runtime_error("No printer document is open.");
    StretchDrawMetafile(*FPainter, picture, QRectF(dst.Left, dst.Top, dst.Width(), dst.Height()));
}

} // namespace veltrik
