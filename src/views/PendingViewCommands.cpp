#include "views/PendingViewCommands.h"

#include "base/Pending.h"

namespace veltrik {

void ZoomOut()
{
    VELTRIK_PENDING("zooming out of a structure view");
}

void ZoomToFit(int32_t /*View*/, bool /*Centre*/, bool /*Fit*/, int32_t /*X1*/, int32_t /*Y1*/, int32_t /*X2*/, int32_t /*Y2*/, int32_t /*Mode*/)
{
    VELTRIK_PENDING("fitting a structure view to the whole structure");
}

void ZoomAll(int32_t /*View*/, bool /*Centre*/, bool /*Fit*/, int32_t /*Mode*/)
{
    VELTRIK_PENDING("showing the whole structure in a view");
}

void ShowGridDialog()
{
    VELTRIK_PENDING("the drawing-grid dialog");
}

void ShowDrawingDepthDialog()
{
    VELTRIK_PENDING("the drawing-depth dialog");
}

void ShowPerspectiveDialog()
{
    VELTRIK_PENDING("the perspective dialog");
}

void ShowDisplayOptionsDialog(int32_t /*Mode*/)
{
    VELTRIK_PENDING("the general display-data dialog");
}

void CopyWindowToClipboard()
{
    VELTRIK_PENDING("copying a structure view to the clipboard");
}

void ApplyViewRotationScroll(int32_t /*View*/)
{
    VELTRIK_PENDING("turning a structure view by its scroll bar");
}

} // namespace veltrik
