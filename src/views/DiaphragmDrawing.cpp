#include "views/DiaphragmDrawing.h"

#include "model/TDiafragmaList.h"
#include "platform/Canvas.h"

namespace veltrik {

namespace {

void Fill(ICanvas& canvas, TDiafragma& d, int view, bool invertColours, bool hatch)
{
    const std::optional<TRegion> region = d.Region(view);
    if (!region)
        return;
    canvas.FillRegion(*region, invertColours ? d.Color() ^ 0xFFFFFFu : d.Color());
    if (!hatch)
        return;
    const TBrushStyle savedStyle = canvas.BrushStyle();
    const TColor savedColour = canvas.BrushColor();
    canvas.SetBrushStyle(TBrushStyle::BDiagonal);
    canvas.SetBrushColor(clBlack);
    for (const TRect& r : region->Rectangles())
        canvas.FillRect(r);
    canvas.SetBrushColor(savedColour);
    canvas.SetBrushStyle(savedStyle);
}

} // namespace

void DrawDiaphragms(ICanvas& canvas, TDiafragmaList& diaphragms, int view, bool invertColours)
{
    if ((view != 1 && view != 2) || diaphragms.DiaphragmCount() == 0)
        return;
    diaphragms.RemoveNonPlanar();
    for (const bool selected : {false, true})
        for (TDiafragma* d : diaphragms)
            if (d->Visible() && d->Selected() == selected)
                Fill(canvas, *d, view, invertColours, selected);
}

} // namespace veltrik
