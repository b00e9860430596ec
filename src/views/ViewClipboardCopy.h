#pragma once
// What a copy of the active structure view to the clipboard holds: the picture's size (the drawing area
// of the window, 2 text lines taller), how far the drawing is shifted down, which view the workflow step
// draws, and whether the exchange text of the selected concrete bars goes along.

#include <cstdint>

namespace veltrik {

struct TViewCopyPlan {
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t ShiftDown = 0;      // drawing units: everything lands this much lower than on screen
    int32_t View = 0;           // 1..3 the view the step draws; 0 nothing is drawn
    bool DesignDrawing = false; // the analysis step draws view 3 as its design drawing
    bool ExchangeText = false;
};

// From the client size of the current view's window and its two scroll bars (pixels), the current view,
// the workflow step, TextLineHeight, the bars selected in view 3 and the result kind shown.
TViewCopyPlan PlanViewCopy(int32_t ClientWidth, int32_t ClientHeight, int32_t VerticalBarWidth,
                           int32_t HorizontalBarHeight);

} // namespace veltrik
