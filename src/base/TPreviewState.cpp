#include "base/TPreviewState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace veltrik {

namespace {

int32_t Round(double v)
{
    return static_cast<int32_t>(std::nearbyint(v));
}

// A zoom drag narrower or lower than this (pixels) is taken as a click: no zoom.
constexpr int32_t MinZoomDrag = 11;
// Panning steps of the arrow keys, and with Shift held.
constexpr int32_t ArrowStep = 50;
constexpr int32_t FineArrowStep = 3;
// The shadow lies this far (pixels at zoom 1) right of and below the paper.
constexpr double ShadowOffset = 10;

TRect Grown(const TRect& r, int32_t d)
{
    return {r.Left - d, r.Top - d, r.Right + d, r.Bottom + d};
}

} // namespace

void TPreviewState::Relayout()
{
    const int32_t W = PageWidth, H = PageHeight, CW = ClientWidth, CH = ClientHeight;
    if (W <= 0 || H <= 0 || CW <= 0 || CH <= 0) {
        Slot1 = Slot2 = TRect{};
        return;
    }
    // The area of one slot: the whole client, or its left half for two pages.
    const double areaWidth = PagesShown == 2 ? CW / 2.0 : CW;
    const int32_t centreX = PagesShown == 2 ? CW / 4 : CW / 2;
    if (double(W) / areaWidth > double(H) / CH) {
        // The page is wider than the area in proportion: 80 % of the width.
        Slot1.Left = Round(0.1 * areaWidth);
        Slot1.Right = Round(0.9 * areaWidth);
        const int32_t half = Round(0.8 * areaWidth * H / W) / 2;
        Slot1.Top = CH / 2 - half;
        Slot1.Bottom = CH / 2 + half;
    } else {
        Slot1.Top = Round(0.1 * CH);
        Slot1.Bottom = Round(0.9 * CH);
        const int32_t half = Round(0.8 * CH * W / H) / 2;
        Slot1.Left = centreX - half;
        Slot1.Right = centreX + half;
    }
    FollowSlot2();
}

void TPreviewState::FollowSlot2()
{
    const int32_t shift = Round((ClientWidth / 2) * Zoom);
    Slot2 = {Slot1.Left + shift, Slot1.Top, Slot1.Right + shift, Slot1.Bottom};
}

void TPreviewState::MoveSlot1(int32_t dx, int32_t dy)
{
    Slot1 = {Slot1.Left + dx, Slot1.Top + dy, Slot1.Right + dx, Slot1.Bottom + dy};
    FollowSlot2();
}

void TPreviewState::FitView()
{
    Zoom = 1;
    Zoomed = false;
    Relayout();
    ZoomInEnabled = true;
    ZoomOutEnabled = false;
    Cursor = TPreviewCursor::Normal;
}

void TPreviewState::PagesMade()
{
    FitView();
    Dragging = false;
}

void TPreviewState::Resize(int32_t clientWidth, int32_t clientHeight)
{
    ClientWidth = clientWidth;
    ClientHeight = clientHeight;
    FitView();
}

void TPreviewState::ShowPages(int32_t count)
{
    PagesShown = count == 2 ? 2 : 1;
    FitView();
}

bool TPreviewState::PreviousPage()
{
    if (FirstPage <= 0)
        return false;
    --FirstPage;
    return true;
}

bool TPreviewState::NextPage()
{
    if (FirstPage >= PageCount - 1)
        return false;
    ++FirstPage;
    return true;
}

void TPreviewState::ZoomInButton()
{
    if (Zoomed)
        return;
    ZoomRectMode = true;
    ZoomInEnabled = false;
    Cursor = TPreviewCursor::ZoomRect;
}

bool TPreviewState::ZoomOutButton()
{
    const bool wasZoomed = Zoomed;
    if (wasZoomed) {
        Zoom = 1; // before the layout: the second slot follows the first by the fitted distance
        Relayout();
    }
    Zoomed = false;
    ZoomInEnabled = true;
    ZoomOutEnabled = false;
    Cursor = TPreviewCursor::Normal;
    return wasZoomed;
}

bool TPreviewState::MouseDown(TPoint p)
{
    if (ZoomRectMode) {
        DragStart = DragEnd = LastCorner = p;
        Dragging = true;
        return true;
    }
    if (!Zoomed)
        return false;
    Cursor = TPreviewCursor::HandGrab;
    PanStart = p;
    Panning = true;
    return false;
}

bool TPreviewState::MouseMove(TPoint p)
{
    if (Dragging) {
        if (p == LastCorner)
            return false;
        LastCorner = DragEnd = p;
        return true;
    }
    if (!Panning)
        return false;
    const int32_t dx = p.X - PanStart.X, dy = p.Y - PanStart.Y;
    if (std::abs(dx) <= 1 && std::abs(dy) <= 1)
        return false;
    MoveSlot1(dx, dy);
    PanStart = p;
    return true;
}

bool TPreviewState::MouseUp(TPoint p)
{
    if (ZoomRectMode) {
        if (Dragging)
            DragEnd = p; // the corner where the button came up, should no move have reported it
        Dragging = false;
        ZoomRectMode = false;
        ZoomToRectangle();
        return true;
    }
    if (Panning) {
        Panning = false;
        Cursor = TPreviewCursor::Normal;
    }
    return false;
}

void TPreviewState::ZoomToRectangle()
{
    int32_t x1 = std::min(DragStart.X, DragEnd.X), x2 = std::max(DragStart.X, DragEnd.X);
    int32_t y1 = std::min(DragStart.Y, DragEnd.Y), y2 = std::max(DragStart.Y, DragEnd.Y);
    if (x2 - x1 < MinZoomDrag || y2 - y1 < MinZoomDrag || ClientWidth <= 0 || ClientHeight <= 0) {
        Zoomed = false;
        ZoomInEnabled = true;
        Zoom = 1;
        Cursor = TPreviewCursor::Normal;
        return;
    }
    const double CW = ClientWidth, CH = ClientHeight;
    const double fx = (x2 - x1) / CW, fy = (y2 - y1) / CH;
    // Give the rectangle the window's proportions about its own centre, then fill the window with it.
    if (fx > fy) {
        Zoom = 1 / fx;
        const double centre = (y1 + y2) / 2.0, height = CH * (x2 - x1) / CW;
        y1 = Round(centre - height / 2);
        y2 = Round(centre + height / 2);
    } else {
        Zoom = 1 / fy;
        const double centre = (x1 + x2) / 2.0, width = CW * (y2 - y1) / CH;
        x1 = Round(centre - width / 2);
        x2 = Round(centre + width / 2);
    }
    const int32_t cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    const int32_t wx = ClientWidth / 2, wy = ClientHeight / 2;
    MoveSlot1(wx - cx, wy - cy);
    Slot1.Top = Round(wy - Zoom * (wy - Slot1.Top));
    Slot1.Bottom = Round(wy + Zoom * (Slot1.Bottom - wy));
    Slot1.Left = Round(wx - Zoom * (wx - Slot1.Left));
    Slot1.Right = Round(wx + Zoom * (Slot1.Right - wx));
    FollowSlot2();
    Zoomed = true;
    ZoomInEnabled = false;
    ZoomOutEnabled = true;
    Cursor = TPreviewCursor::Hand;
}

bool TPreviewState::ArrowKey(TArrowKey key, bool shift)
{
    if (!Zoomed)
        return false;
    const int32_t step = shift ? FineArrowStep : ArrowStep;
    // The keys move the view over the pages: the pages move the other way.
    switch (key) {
    case TArrowKey::Left:
        MoveSlot1(step, 0);
        break;
    case TArrowKey::Right:
        MoveSlot1(-step, 0);
        break;
    case TArrowKey::Up:
        MoveSlot1(0, step);
        break;
    case TArrowKey::Down:
        MoveSlot1(0, -step);
        break;
    }
    Cursor = TPreviewCursor::Hand;
    return true;
}

bool TPreviewState::SlotOnScreen(int k) const
{
    const TRect& s = Slot(k);
    return s.Right > 0 && s.Bottom > 0 && s.Left < ClientWidth && s.Top < ClientHeight;
}

TRect TPreviewState::ShadowRect(int k) const
{
    TRect r = Grown(Slot(k), Round(Zoom * PaperBorder / 2));
    const int32_t offset = Round(Zoom * ShadowOffset);
    return {r.Left + offset, r.Top + offset, r.Right + offset, r.Bottom + offset};
}

TRect TPreviewState::PaperRect(int k) const
{
    return Grown(Slot(k), Round(PaperBorder / 2.0 * Zoom));
}

TRect TPreviewState::BandRect() const
{
    return {std::min(DragStart.X, LastCorner.X), std::min(DragStart.Y, LastCorner.Y),
            std::max(DragStart.X, LastCorner.X), std::max(DragStart.Y, LastCorner.Y)};
}

std::string TPreviewState::PageStatus() const
{
    return std::to_string(FirstPage + 1) + "/" + std::to_string(PageCount);
}

} // namespace veltrik
