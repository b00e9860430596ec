#pragma once
// Everything a drawing of the views off the screen (a printed window, its preview) may change of the three
// structure views, taken when made and put back by Restore: the zooms, directions and projections of
// every view, the windows' rectangles, every node's projection and pixel per view, and the view centres.
// A window that was printed looks on the screen as it did before.

#include <array>
#include <vector>

#include "model/ModelBlockSettings.h"
#include "platform/GraphicsTypes.h"

namespace veltrik {

class TViewStateKeep {
public:
    TViewStateKeep();
    // Puts the views back as they were taken; the nodes are matched by number (a drawing adds none).
    void Restore() const;

private:
    struct TNodeView {
        double Plane[3][2];
        double Depth[3];
        int32_t Screen[3][2];
    };
    struct TCentre {
        double X = 0, Y = 0, Z = 0;
        int32_t ScreenX = 0, ScreenY = 0;
    };
    TModelViewState FState{};
    std::array<TRect, 4> FRects{};
    std::vector<TNodeView> FNodes;
    std::array<TCentre, 3> FCentres{};
    bool FCentresTaken = false;
};

} // namespace veltrik
