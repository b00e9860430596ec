#pragma once
// The printer as the program sees it: its printable page, its resolution, its dialogs and a document of
// pages to draw on. The Qt implementation (platform/forms) drives the system's printer; without one
// installed, the program behaves as on a computer without a printer: the page size cannot be asked, the
// dialogs are cancelled and printing fails with an error.

#include <cstdint>
#include <string>

#include "platform/Canvas.h"
#include "platform/Metafile.h"

namespace veltrik {

enum class TPrintRangeKind { All, Selection, Pages };

struct TPrintDialogOptions {
    bool PageRange = false; // offer printing pages From to To ...
    int32_t MinPage = 1;    // ... within these
    int32_t MaxPage = 1;
    bool Selection = true; // offer printing the selection
};

struct TPrintChoice {
    TPrintRangeKind Range = TPrintRangeKind::All;
    int32_t FromPage = 1;
    int32_t ToPage = 1;
};

class IPrinter {
public:
    virtual ~IPrinter() = default;
    // The printable part of the page in device pixels; false when the printer cannot be asked.
    virtual bool PageSize(int32_t& width, int32_t& height) = 0;
    // Horizontal dots per inch; 0 or less when unknown.
    virtual int32_t DotsPerInchX() = 0;
    // Text as the printer's fonts measure it, on a surface of Inch pixels per inch.
    virtual TSize MeasureText(const TFontSpec& font, int inch, const std::string& text) = 0;
    // The system's print dialog (never offering a file as output); false when cancelled. Choice holds
    // the proposed range on entry.
    virtual bool PrintDialog(const TPrintDialogOptions& options, TPrintChoice& choice) = 0;
    // The system's printer setup dialog; false when cancelled.
    virtual bool SetupDialog() = 0;

    // A document: BeginDoc gives the canvas of its first page, NewPage that of the next. Failures raise
    // std::runtime_error.
    virtual ICanvas& BeginDoc(const std::string& title) = 0;
    virtual ICanvas& NewPage() = 0;
    virtual void EndDoc() = 0;
    // Drops the open document: nothing of it is printed.
    virtual void AbortDoc() = 0;
    // Plays Picture onto the current page, stretched into Dst (device pixels).
    virtual void DrawMetafile(const TMetafile& picture, const TRect& dst) = 0;
};

// The printer in force, and the one installed before (nullptr restores the printerless one).
IPrinter& Printer();
IPrinter* SetPrinter(IPrinter* printer);

} // namespace veltrik
