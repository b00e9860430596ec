#pragma once
// Where the print preview shows its pages and how it zooms and pans: the page slots in the window's
// client area, the zoom factor, the rubber band of a zoom rectangle, the pan position and which buttons
// and cursor go with each state. The window forwards its sizes, mouse, keys and buttons here and paints
// what this says; the arithmetic is plain integers and halves-to-even rounding so that it can be tested
// without a window.
//
// Three states: fitted (Zoom 1, not Zoomed), choosing a zoom rectangle (ZoomRectMode, then Dragging) and
// zoomed (panning by mouse and arrow keys). Zoom in is possible only from the fitted view, zoom out only
// when zoomed; changing the number of pages shown, resizing and making the pages again fit the view.

#include <cstdint>
#include <string>

#include "platform/GraphicsTypes.h"

namespace veltrik {

enum class TPreviewCursor { Normal, ZoomRect, Hand, HandGrab };
enum class TArrowKey { Left, Right, Up, Down };

class TPreviewState {
public:
    // The page in printer pixels and the client area in window pixels.
    int32_t PageWidth = 0;
    int32_t PageHeight = 0;
    int32_t ClientWidth = 0;
    int32_t ClientHeight = 0;

    int32_t PageCount = 0;
    int32_t FirstPage = 0;  // index (from 0) of the page in the first slot
    int32_t PagesShown = 1; // 1 or 2
    TRect Slot1, Slot2;
    double Zoom = 1;
    bool Zoomed = false;
    bool ZoomRectMode = false;
    bool Dragging = false;
    TPoint DragStart, DragEnd, LastCorner;
    bool Panning = false;
    TPoint PanStart;
    int32_t PaperBorder = 10; // white margin around a page at zoom 1

    bool ZoomInEnabled = true;
    bool ZoomOutEnabled = false;
    TPreviewCursor Cursor = TPreviewCursor::Normal;

    // Fits the slots for PagesShown into the client area, 80 % of its width or height.
    void Relayout();
    // Back to the fitted view after the pages were made.
    void PagesMade();
    void Resize(int32_t clientWidth, int32_t clientHeight);
    void ShowPages(int32_t count); // 1 or 2
    // True when the page changed.
    bool PreviousPage();
    bool NextPage();
    bool PreviousEnabled() const { return PageCount > 1; }
    bool NextEnabled() const { return PageCount > 1; }

    void ZoomInButton();
    // True when the view changed (it was zoomed).
    bool ZoomOutButton();
    // Mouse events in client pixels; each returns true when the pages must be painted again.
    bool MouseDown(TPoint p);
    bool MouseMove(TPoint p);
    bool MouseUp(TPoint p);
    bool ArrowKey(TArrowKey key, bool shift);

    // Painting slot k (1 or 2): does it show a page, is the page inside the client area, and the grey
    // shadow and white paper drawn under it.
    bool SlotHasPage(int k) const { return k <= PagesShown && PageCount >= FirstPage + k; }
    bool SlotOnScreen(int k) const;
    const TRect& Slot(int k) const { return k == 1 ? Slot1 : Slot2; }
    TRect ShadowRect(int k) const;
    TRect PaperRect(int k) const;
    // The rubber band of a zoom rectangle while it is dragged.
    TRect BandRect() const;
    // "FirstPage + 1/PageCount".
    std::string PageStatus() const;

private:
    void FitView();
    void MoveSlot1(int32_t dx, int32_t dy);
    void FollowSlot2();
    void ZoomToRectangle();
};

} // namespace veltrik
