#include "base/TPreviewDocument.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "base/TNetwerkSaveOpenObject.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "base/MessageTexts.h"

namespace veltrik {

namespace {

TTextMeasure PrinterMeasure()
{
    return [](const TFontSpec& font, int inch, const std::string& text) {
        return Printer().MeasureText(font, inch, text);
    };
}

} // namespace

std::string PageFileName(int32_t page)
{
    char name[32];
    std::snprintf(name, sizeof name, "Page%2d.wmf", static_cast<int>(page));
    return name;
}

TPreviewDocument::TPreviewDocument(TPrintPreviewBox& box) : Box(box) {}

TPreviewDocument::~TPreviewDocument() = default;

void TPreviewDocument::StartPicture(int32_t resolution)
{
    FCurrentPicture = std::make_unique<TMetafile>(Box.PageWidth(), Box.PageHeight(), resolution);
    FCurrentCanvas = std::make_unique<TMetafileCanvas>(*FCurrentPicture, PrinterMeasure());
    ++State.PageCount;
}

void TPreviewDocument::FinishPicture()
{
    if (!FCurrentPicture)
        return;
    FCurrentCanvas.reset(); // completes the picture
    Pages.Add(FCurrentPicture.release());
}

void TPreviewDocument::MakePages()
{
    const int32_t dpi = Printer().DotsPerInchX();
    FResolution = dpi > 0 ? dpi : FallbackResolution;
    State.PaperBorder = 10;
    StartPicture(FResolution);
    ICanvas* canvas = FCurrentCanvas.get();
    if (Box.PrintWithoutPreview)
        canvas = &Printer().BeginDoc(Caption);
    try {
        if (Box.OnMakePreview)
            Box.OnMakePreview(*this, *canvas, FResolution);
    } catch (...) {
        ShowMessage(MessageTextOr(mtxPreviewNotMade, "Unable to make preview."));
    }
    if (Box.PrintWithoutPreview)
        Printer().EndDoc();
    FinishPicture();
    State.PageWidth = Box.PageWidth();
    State.PageHeight = Box.PageHeight();
    State.PagesMade();
}

ICanvas& TPreviewDocument::NewPage()
{
    // The next page starts with the pen, brush and font the drawing left on this one, and this page
    // is complete once its canvas is gone.
    std::unique_ptr<TMetafileCanvas> previous = std::move(FCurrentCanvas);
    Pages.Add(FCurrentPicture.release());
    StartPicture(FResolution);
    FCurrentCanvas->TakeStateOf(*previous);
    previous.reset();
    return *FCurrentCanvas;
}

void TPreviewDocument::ClearPages()
{
    Pages.FreeAll();
    State.FirstPage = 0;
    State.PageCount = 0;
}

void TPreviewDocument::Status(const std::string& text)
{
    if (OnStatus)
        OnStatus(text);
}

bool TPreviewDocument::Print()
{
    int32_t first = 0, last = State.PageCount - 1;
    if (Box.ShowPrintDialog) {
        TPrintDialogOptions options;
        options.PageRange = State.PageCount > 1;
        options.MinPage = 1;
        options.MaxPage = State.PageCount;
        TPrintChoice choice{TPrintRangeKind::All, 1, State.PageCount};
        if (!Printer().PrintDialog(options, choice))
            return false;
        if (choice.Range == TPrintRangeKind::Selection) {
            first = last = State.FirstPage;
        } else if (choice.Range == TPrintRangeKind::Pages) {
            first = std::max(choice.FromPage, 1) - 1;
            last = std::min(choice.ToPage, State.PageCount) - 1;
        }
    }
    Status(PreviewTexts(Box.Language).Printing);
    struct TClearStatus {
        TPreviewDocument& Document;
        ~TClearStatus() { Document.Status(""); }
    } clear{*this};
    PrintPages(first, last);
    return true;
}

void TPreviewDocument::PrintPages(int32_t first, int32_t last)
{
    first = std::max(first, 0);
    last = std::min(last, Pages.Count() - 1);
    if (first > last)
        return;
    IPrinter& printer = Printer();
    printer.BeginDoc(Caption);
    const TRect page{1, 1, Box.PageWidth(), Box.PageHeight()};
    for (int32_t i = first; i <= last; ++i) {
        printer.DrawMetafile(*Pages[i], page);
        if (i < last)
            printer.NewPage();
    }
    printer.EndDoc();
}

void TPreviewDocument::WritePageFiles(const std::string& folder)
{
    const std::string target = IncludeTrailingSlash(folder.empty() ? std::filesystem::current_path().string() : folder);
    for (int32_t n = 1; n <= Pages.Count(); ++n) {
        const std::vector<uint8_t> bytes = MetafileToWmf(*Pages[n - 1], PrinterMeasure(), BitmapDecoder);
        SaveBytesInPlace(target + PageFileName(n), bytes.data(), bytes.size());
    }
}

} // namespace veltrik
