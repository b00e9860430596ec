#include "input/ScreenArea.h"

namespace veltrik {

namespace {

constexpr int kHiddenTaskBarHeight = 6; // a task bar this low is hidden: the whole screen is free
constexpr int kEdgeMargin = 10;

} // namespace

void ScreenAreaBesideTaskBar(const TScreenAreaInput& Screen, int& Left, int& Top, int& Width, int& Height)
{
    const int w = Screen.Width, h = Screen.Height;
    Left = 0;
    Top = 0;
    Width = w;
    Height = h;
    if (!Screen.TaskBar) {
        Width = Screen.FullClientWidth;
        Height = Screen.FullClientHeight;
        return;
    }
    const TRect& t = *Screen.TaskBar;
    if (t.Bottom - t.Top <= kHiddenTaskBarHeight)
        return;
    if (t.Left > 0) { // on the right
        Width = t.Left;
    } else if (t.Right < w - kEdgeMargin) { // on the left
        Left = t.Right;
        Width = w - t.Right;
    } else if (t.Bottom < h - kEdgeMargin) { // at the top
        Top = t.Bottom;
        Height = h - t.Bottom;
    } else { // at the bottom
        Height = t.Top;
    }
}

} // namespace veltrik
