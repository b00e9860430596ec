#pragma once
// A recorded vector picture, the way a printed page is kept: the canvas calls that drew it, to be played
// again on the screen, on a printer, on a PDF page, or written as a Windows metafile. Width and Height are
// the picture's size in its own pixels; Inch is how many of those pixels make an inch, which is what font
// sizes in points are taken against when the picture is played or written.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/RecordingCanvas.h"

namespace veltrik {

struct TFontSpec {
    std::string Name;
    int Size = 8; // points; negative: the height of the character cell (see ICanvas::SetFontSize)
    unsigned Style = 0;
};

// Width and cell height of Text in Font, in pixels of a surface with Inch pixels per inch.
using TTextMeasure = std::function<TSize(const TFontSpec& font, int inch, const std::string& text)>;

// A measure for when no font system is at hand: a proportional font's average advance of 0.55 em and
// a cell of 1.15 em. Good enough to lay out a page that nobody will see in that state.
TSize EstimateTextExtent(const TFontSpec& font, int inch, const std::string& text);

class TMetafile {
public:
    TMetafile() = default;
    TMetafile(int32_t width, int32_t height, int32_t inch) : Width(width), Height(height), Inch(inch) {}

    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Inch = 96;
    std::vector<TCanvasCall> Calls;
};

// The canvas that draws into a metafile. The picture is complete when the canvas is closed or destroyed
// (the metafile must outlive it); until then the calls stay with the canvas.
class TMetafileCanvas : public TRecordingCanvas {
public:
    // Text is measured with Measure (EstimateTextExtent when empty) at the picture's Inch.
    TMetafileCanvas(TMetafile& picture, TTextMeasure measure = {});
    ~TMetafileCanvas() override;
    TMetafileCanvas(const TMetafileCanvas&) = delete;
    TMetafileCanvas& operator=(const TMetafileCanvas&) = delete;

    TSize TextExtent(const std::string& text) override;
    // Takes over the pen, brush, font and text background of Other, recording them, so that a page that
    // follows another starts from the state the drawing code left and can be played on its own.
    void TakeStateOf(const TRecordingCanvas& other);
    // Hands the calls to the picture; calls after this one stay with the canvas and never reach it.
    void Close();

private:
    TMetafile* FPicture;
    TTextMeasure FMeasure;
};

} // namespace veltrik
