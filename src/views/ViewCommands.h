#pragma once
// Commands of the structure views that the main window's menus and tool bars call: zooming, the grid,
// drawing-depth, perspective and display-option dialogs, and the copy of a view to the clipboard.
// The dialogs and the clipboard copy are installed by the forms layer at start-up; without them (tests,
// runs without windows) each reports through the message layer that it is missing and does nothing else. The zoom commands are those of views/ViewZoom.h in the menus' own terms.

#include <cstdint>
#include <functional>

namespace veltrik {

void ZoomOut(); // views/ViewZoom.h
void ZoomToFit(int32_t View, bool Centre, bool Fit, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Mode);
void ZoomAll(int32_t View, bool Centre, bool Fit, int32_t Mode);
// The grid, drawing-depth and perspective dialogs (their modal results) and the display-data dialog of the
// views (Mode 0).
struct TViewDialogHooks {
    std::function<int()> Grid, Depth, Perspective;
    std::function<int(int32_t Mode)> Display;
};
void SetViewDialogHooks(TViewDialogHooks Hooks);
void ShowGridDialog();
void ShowDrawingDepthDialog();
void ShowPerspectiveDialog();
void ShowDisplayOptionsDialog(int32_t Mode);
// Copies the active structure view to the clipboard ("Kopieer"); the forms install the copy.
void CopyWindowToClipboard();
void SetViewCopyHook(std::function<void()> Hook);
// Turns view View by the position of its rotation scroll bar.
void ApplyViewRotationScroll(int32_t View);

} // namespace veltrik
