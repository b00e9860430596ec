#include "views/TViewStateKeep.h"

#include <algorithm>
#include <cstring>

#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "views/ProgramWindows.h"

namespace veltrik {

TViewStateKeep::TViewStateKeep()
{
    FState = ModelViewState;
    for (size_t v = 1; v <= 3; ++v)
        FRects[v] = WindowRects[v];
    FNodes.resize(static_cast<size_t>(std::max<int32_t>(0, NodeCount)));
    for (int32_t n = 1; n <= NodeCount; ++n) {
        const TNodeRecord* node = NodeTable[n];
        TNodeView& k = FNodes[static_cast<size_t>(n - 1)];
        std::memcpy(k.Plane, node->ViewPlane, sizeof k.Plane);
        std::memcpy(k.Depth, node->ViewDepth, sizeof k.Depth);
        std::memcpy(k.Screen, node->ScreenPoint, sizeof k.Screen);
    }
    if (!AnalyseModel)
        return;
    FCentresTaken = true;
    for (int v = 1; v <= 3; ++v)
        FCentres[static_cast<size_t>(v - 1)] = {AnalyseModel->ViewCentreX(v), AnalyseModel->ViewCentreY(v),
                                                AnalyseModel->ViewCentreZ(v), AnalyseModel->ViewCentreScreenX(v),
                                                AnalyseModel->ViewCentreScreenY(v)};
}

void TViewStateKeep::Restore() const
{
    ModelViewState = FState;
    for (size_t v = 1; v <= 3; ++v)
        WindowRects[v] = FRects[v];
    const int32_t count = std::min<int32_t>(NodeCount, static_cast<int32_t>(FNodes.size()));
    for (int32_t n = 1; n <= count; ++n) {
        TNodeRecord* node = NodeTable[n];
        const TNodeView& k = FNodes[static_cast<size_t>(n - 1)];
        std::memcpy(node->ViewPlane, k.Plane, sizeof k.Plane);
        std::memcpy(node->ViewDepth, k.Depth, sizeof k.Depth);
        std::memcpy(node->ScreenPoint, k.Screen, sizeof k.Screen);
    }
    if (!FCentresTaken || !AnalyseModel)
        return;
    for (int v = 1; v <= 3; ++v) {
        const TCentre& c = FCentres[static_cast<size_t>(v - 1)];
        AnalyseModel->SetViewCentre(v, c.X, c.Y, c.Z, c.ScreenX, c.ScreenY);
    }
}

} // namespace veltrik
