#include "views/ViewCommands.h"

#include <utility>

#include "base/Pending.h"
#include "model/ModelBlockSettings.h"
#include "views/ViewZoom.h"

namespace veltrik {

void ZoomToFit(int32_t View, bool Centre, bool /*Fit*/, int32_t /*X1*/, int32_t /*Y1*/, int32_t /*X2*/, int32_t /*Y2*/,
               int32_t Mode)
{
    ZoomToFit(static_cast<int>(View), Centre, static_cast<int>(Mode));
}

void ZoomAll(int32_t View, bool Centre, bool /*Fit*/, int32_t Mode)
{
    ZoomAll(static_cast<int>(View), Centre, static_cast<int>(Mode));
}

namespace {

TViewDialogHooks& Hooks()
{
    static TViewDialogHooks hooks;
    return hooks;
}

} // namespace

void SetViewDialogHooks(TViewDialogHooks Installed)
{
    Hooks() = std::move(Installed);
}

void ShowGridDialog()
{
    if (!Hooks().Grid) {
        VELTRIK_PENDING("the drawing-grid dialog");
        return;
    }
    Hooks().Grid();
}

void ShowDrawingDepthDialog()
{
    if (!Hooks().Depth) {
        VELTRIK_PENDING("the drawing-depth dialog");
        return;
    }
    Hooks().Depth();
}

void ShowPerspectiveDialog()
{
    if (!Hooks().Perspective) {
        VELTRIK_PENDING("the perspective dialog");
        return;
    }
    Hooks().Perspective();
}

void ShowDisplayOptionsDialog(int32_t Mode)
{
    if (!Hooks().Display) {
        VELTRIK_PENDING("the general display-data dialog");
        return;
    }
    Hooks().Display(Mode);
}

namespace {

std::function<void()>& CopyHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

void SetViewCopyHook(std::function<void()> Hook)
{
    CopyHook() = std::move(Hook);
}

void CopyWindowToClipboard()
{
    if (!CopyHook()) {
        VELTRIK_PENDING("copying a structure view to the clipboard");
        return;
    }
    CopyHook()();
}

void ApplyViewRotationScroll(int32_t View)
{
    if (View >= 1 && View <= 3)
        ApplyViewRotationScroll(static_cast<int>(View), ModelViewState.ScrollHorizontal[View - 1]);
}

} // namespace veltrik
