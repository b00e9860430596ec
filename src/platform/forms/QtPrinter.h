#pragma once
// The system's printer through Qt Print Support: the default printer, its printable page at its own
// resolution, the print and page setup dialogs, and documents drawn page by page.

#include <memory>

#include "platform/Printer.h"

class QPrinter;
class QPainter;

namespace veltrik {

class TQtCanvas;

class TQtPrinter : public IPrinter {
public:
    TQtPrinter();
    ~TQtPrinter() override;

    bool PageSize(int32_t& width, int32_t& height) override;
    int32_t DotsPerInchX() override;
    TSize MeasureText(const TFontSpec& font, int inch, const std::string& text) override;
    bool PrintDialog(const TPrintDialogOptions& options, TPrintChoice& choice) override;
    bool SetupDialog() override;
    ICanvas& BeginDoc(const std::string& title) override;
    ICanvas& NewPage() override;
    void EndDoc() override;
    void AbortDoc() override;
    void DrawMetafile(const TMetafile& picture, const TRect& dst) override;

private:
    // A printer is installed (a computer without one still gets a QPrinter, which would print to PDF).
    static bool HasPrinter();
    // A printer is installed, or the output is a PDF file.
    bool Usable() const;

    std::unique_ptr<QPrinter> FPrinter;
    std::unique_ptr<QPainter> FPainter;
    std::unique_ptr<TQtCanvas> FCanvas;
};

} // namespace veltrik
