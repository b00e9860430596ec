#include "views/ViewPlanes.h"

#include "base/ViewLink.h"
#include "model/ModelBlockSettings.h"
#include "model/TAnalyseModel.h"

namespace veltrik {

namespace {

constexpr int kFreeView = 1;

} // namespace

int ViewProjectionType(int View)
{
    if (View < 1 || View > 3)
        return kFreeView;
    return ModelViewState.ViewProjectionTypes[View - 1];
}

bool SimpleGridActive()
{
    return !AnalyseModel->WorkOnGrids() && ModelViewState.SimpleGridOn;
}

bool AnyGridActive()
{
    return AnalyseModel->WorkOnGrids() && AnalyseModel->ActiveGridCount() > 0;
}

void PlanePointToWorld(int View, const TPoint2D& Q, bool GridFlag, TVector3& P)
{
    double depthX = ModelViewState.DrawingPlane[0];
    double depthY = ModelViewState.DrawingPlane[1];
    double depthZ = ModelViewState.DrawingPlane[2];
    const int orientation = AnalyseModel->ActiveGridOrientation();
    const double level = AnalyseModel->ActiveGridLevel();
    // An active grid's level takes the place of the depth along its normal.
    if (orientation == 0)
        depthY = level;
    else if (orientation == 1)
        depthZ = level;
    else if (orientation == 2)
        depthX = level;
    const double u = Q.x, v = Q.y;
    switch (ViewProjectionType(View)) {
    case 2:
        P = {depthX, v, u};
        break;
    case 3:
        P = {u, v, depthZ};
        break;
    case 4:
        P = {depthX, v, -u};
        break;
    case 5:
        P = {u, depthY, v};
        break;
    case 6:
        P = {u, depthY, -v};
        break;
    default:
        if (orientation < 0)
            P = {0, 0, 0};
        else
            ViewLink().ViewPointToWorldOnGrid(View, orientation, Q, level, GridFlag, P);
        break;
    }
}

} // namespace veltrik
