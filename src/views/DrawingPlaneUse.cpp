#include "views/DrawingPlaneUse.h"

#include "model/ModelBlockSettings.h"
#include "model/TAnalyseModel.h"
#include "model/TInstellingen.h"
#include "views/ViewPlanes.h"

namespace veltrik {

namespace {

constexpr int kFreeView = 1;

bool InRange(int32_t Value, int32_t Lo, int32_t Hi) { return Lo <= Value && Value <= Hi; }

} // namespace

bool GridPlaneNotEdgeOn(int32_t E, int32_t R, int Orientation)
{
    if (!InRange(E, 0, 180) || !InRange(R, 0, 360))
        return false;
    switch (Orientation) {
    case 0:
        return !InRange(E, 89, 91);
    case 1:
        return !(InRange(E, 0, 1) || InRange(E, 179, 180) || InRange(R, 89, 91) || InRange(R, 269, 271));
    case 2:
        return !(InRange(E, 0, 1) || InRange(E, 179, 180) || InRange(R, 0, 1) || InRange(R, 179, 181) ||
                 InRange(R, 359, 360));
    default:
        return false;
    }
}

bool ActiveGridPlaneNotEdgeOn(int View)
{
    if (View < 1 || View > 3 || !AnalyseModel)
        return false;
    const size_t v = static_cast<size_t>(View - 1);
    return GridPlaneNotEdgeOn(ModelViewState.ScrollVertical[v], ModelViewState.ScrollHorizontal[v],
                              AnalyseModel->ActiveGridOrientation());
}

bool CanDrawInView()
{
    if (ViewProjectionType(1) != kFreeView)
        return true;
    return Instellingen && Instellingen->WorkOnActiveGrid && ActiveGridPlaneNotEdgeOn(1) && AnalyseModel &&
           AnalyseModel->WorkOnGrids() && AnalyseModel->ActiveGridCount() == 1;
}

} // namespace veltrik
