#pragma once
// What the preview window holds: the recorded pages in page order, the view over them (TPreviewState)
// and the commands that work on the pages without a window: making them, printing a range of them and
// writing them as metafile files. The window (base/forms/TPreviewForm) shows the document and adds the
// PDF export.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/TAdvList.h"
#include "base/TPreviewState.h"
#include "base/TPrintPreviewBox.h"
#include "platform/Metafile.h"
#include "platform/WmfWriter.h"

namespace veltrik {

// "Page%2d.wmf": the page number right-aligned in two places ("Page 1.wmf", "Page10.wmf").
std::string PageFileName(int32_t page);

class TPreviewDocument {
public:
    explicit TPreviewDocument(TPrintPreviewBox& box);
    ~TPreviewDocument();
    TPreviewDocument(const TPreviewDocument&) = delete;
    TPreviewDocument& operator=(const TPreviewDocument&) = delete;

    // Creates the first page and runs the owner's drawing; an error in it shows "Unable to make
    // preview." and keeps the pages made so far. The view returns to the fitted state.
    void MakePages();
    // Frees every page; FirstPage and PageCount become 0.
    void ClearPages();
    // TPrintPreviewBox::NewPage while the pages are made.
    ICanvas& NewPage();
    int32_t PageCount() const { return State.PageCount; }

    // The print command: the print dialog when the box asks for it (the range of all pages, the first
    // page shown, or pages from-to), then the pages. False when the dialog was cancelled.
    bool Print();
    // Pages First to Last (from 0) as one printer document, each stretched over the printable page.
    void PrintPages(int32_t first, int32_t last);
    // Every page as a placeable metafile "Page%2d.wmf" in Folder (the current folder when empty),
    // replacing files of those names.
    void WritePageFiles(const std::string& folder = "");

    TPrintPreviewBox& Box;
    TAdvList<TMetafile> Pages;
    TPreviewState State;
    std::string Caption;
    // Pictures inside pages reach the metafile files only through a decoder; the window supplies one.
    TBitmapDecoder BitmapDecoder;
    // The second status panel: the printing text while printing, empty after.
    std::function<void(const std::string& text)> OnStatus;

private:
    void StartPicture(int32_t resolution);
    void FinishPicture();
    void Status(const std::string& text);

    std::unique_ptr<TMetafile> FCurrentPicture;
    std::unique_ptr<TMetafileCanvas> FCurrentCanvas;
    int32_t FResolution = FallbackResolution;
};

} // namespace veltrik
