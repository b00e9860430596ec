#pragma once
// The print preview component. An owner (a report, a check note, a result table) sets OnMakePreview to
// its page drawing and calls Execute: the drawing runs once, page by page, on recorded page pictures,
// which are then shown in the preview window, printed, exported as PDF or written as metafile files,
// always from the same recording. With PrintWithoutPreview the drawing goes straight to the printer.
//
// The owner lays its pages out in printer pixels (PageWidth × PageHeight at the resolution it is given)
// and calls NewPage before every page after the first.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Canvas.h"

namespace veltrik {

class TPreviewDocument;

// The languages of the preview window's own texts.
enum class TTaal { laEnglish, laFrancais, laDeutch, laNederlands };

// The preview language for a program language (1 Dutch, 2 French, 3 German, others English).
TTaal PreviewLanguageOf(int language);

struct TPreviewTexts {
    const char* CloseCaption;
    const char* Printing; // second status panel while printing or exporting
    const char* PrintHint;
    const char* PrinterSetupHint;
    const char* CloseHint;
    const char* ZoomInHint;
    const char* ZoomOutHint;
    const char* PreviousPageHint;
    const char* NextPageHint;
    const char* OnePageHint;
    const char* TwoPagesHint;
};
const TPreviewTexts& PreviewTexts(TTaal language);

// Page size of a printer that cannot be asked (pixels), and the resolution of one that reports none.
constexpr int32_t FallbackPageWidth = 4676;
constexpr int32_t FallbackPageHeight = 6714;
constexpr int32_t FallbackResolution = 600;

class TPrintPreviewBox {
public:
    bool ShowPrintDialog = true;
    TTaal Language = TTaal::laEnglish;
    bool PrintWithoutPreview = false;
    bool OnlyShowing = false; // kept for the owners; the page always comes from the printer
    bool PreviewDirectToPrinter = false;
    // What the preview window's title names (the report, the window printed); empty: the program's name.
    std::string Title;
    // The owner's page drawing: the preview as sender, the canvas of the first page and the resolution
    // in dots per inch.
    std::function<void(TPreviewDocument& Sender, ICanvas& Canvas, int32_t Resolutie)> OnMakePreview;

    // Makes the pages and shows, prints or sends them.
    void Execute();
    // Ends the current page and returns the canvas of the next one; only inside OnMakePreview.
    ICanvas& NewPage();
    // The printer's printable page in pixels, or 4676 × 6714 when the printer cannot be asked.
    int32_t PageWidth() const;
    int32_t PageHeight() const;

    // The preview while Execute runs.
    TPreviewDocument* Form = nullptr;
};

// Shows the preview window for Document modally; the forms layer installs it at start-up. Without one,
// Execute makes the pages and shows nothing. Returns the one installed before.
using TPreviewWindowShow = std::function<void(TPreviewDocument& document)>;
TPreviewWindowShow SetPreviewWindowShow(TPreviewWindowShow show);

} // namespace veltrik
