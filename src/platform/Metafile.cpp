#include "platform/Metafile.h"

#include <cmath>
#include <cstdlib>

namespace veltrik {

TSize EstimateTextExtent(const TFontSpec& font, int inch, const std::string& text)
{
    const double size = font.Size == 0 ? 8 : std::abs(font.Size);
    // A negative size gives the cell, a positive one the characters (about 1 / 1.15 of the cell).
    const double em = font.Size < 0 ? size * inch / 72.0 / 1.15 : size * inch / 72.0;
    int characters = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++characters;
    return {static_cast<int32_t>(std::lround(0.55 * em * characters)), static_cast<int32_t>(std::lround(1.15 * em))};
}

TMetafileCanvas::TMetafileCanvas(TMetafile& picture, TTextMeasure measure)
    : FPicture(&picture), FMeasure(std::move(measure))
{
}

TMetafileCanvas::~TMetafileCanvas()
{
    Close();
}

TSize TMetafileCanvas::TextExtent(const std::string& text)
{
    const TFontSpec font{FontName(), FontSize(), FontStyle()};
    const int inch = FPicture ? FPicture->Inch : 96;
    return FMeasure ? FMeasure(font, inch, text) : EstimateTextExtent(font, inch, text);
}

void TMetafileCanvas::TakeStateOf(const TRecordingCanvas& other)
{
    SetPenColor(other.PenColor());
    SetPenWidth(other.PenWidth());
    SetPenStyle(other.PenStyle());
    SetBrushColor(other.BrushColor());
    SetBrushStyle(other.BrushStyle());
    SetFontName(other.FontName());
    SetFontSize(other.FontSize());
    SetFontStyle(other.FontStyle());
    SetFontColor(other.FontColor());
    SetBackgroundMode(other.BackgroundMode());
    MoveTo(other.PenPos().X, other.PenPos().Y);
}

void TMetafileCanvas::Close()
{
    if (!FPicture)
        return;
    auto& calls = FPicture->Calls;
    calls.insert(calls.end(), std::make_move_iterator(Calls.begin()), std::make_move_iterator(Calls.end()));
    Calls.clear();
    FPicture = nullptr;
}

} // namespace veltrik
