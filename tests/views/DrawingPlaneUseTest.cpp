#include "views/DrawingPlaneUse.h"

#include "ViewFixture.h"
#include "model/TRaster.h"
#include "model/TRasterList.h"

namespace veltrik {
namespace {
using namespace test;

TEST(DrawingPlaneUse, AGridPlaneWithinADegreeOfEdgeOnIsNotUsable)
{
    // E: the elevation bar (90 - elevation), R: the rotation bar (rotation + 180).
    struct Case {
        int32_t E, R;
        int Orientation;
        bool Usable;
    } cases[] = {
        // Horizontal grid: seen edge-on from the horizon only.
        {88, 200, 0, true}, {89, 200, 0, false}, {90, 200, 0, false}, {91, 200, 0, false}, {92, 200, 0, true},
        {0, 200, 0, true}, {180, 0, 0, true},
        // X-Y grid: edge-on from straight above or below and looking along X.
        {1, 45, 1, false}, {2, 45, 1, true}, {178, 45, 1, true}, {179, 45, 1, false}, {180, 45, 1, false},
        {60, 88, 1, true}, {60, 89, 1, false}, {60, 91, 1, false}, {60, 92, 1, true}, {60, 270, 1, false},
        {60, 0, 1, true},
        // Y-Z grid: edge-on from above or below and looking along Z.
        {0, 45, 2, false}, {60, 0, 2, false}, {60, 1, 2, false}, {60, 2, 2, true}, {60, 179, 2, false},
        {60, 181, 2, false}, {60, 182, 2, true}, {60, 359, 2, false}, {60, 360, 2, false}, {60, 90, 2, true},
        // No active grid, or a bar position out of its range.
        {60, 200, -1, false}, {-1, 200, 0, false}, {181, 200, 0, false}, {60, -1, 1, false}, {60, 361, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridPlaneNotEdgeOn(c.E, c.R, c.Orientation), c.Usable)
            << "E " << c.E << " R " << c.R << " orientation " << c.Orientation;
}

class DrawingPlaneInView : public ViewFixture {};

TEST_F(DrawingPlaneInView, TheFreeViewDrawsOnlyOnOneActiveGridSeenAtAnAngle)
{
    ModelViewState.ViewProjectionTypes[0] = 3;
    EXPECT_TRUE(CanDrawInView()) << "a plane view always has its plane";
    ModelViewState.ViewProjectionTypes[0] = 1;
    ModelViewState.ScrollVertical[0] = 60;    // 30 degrees up
    ModelViewState.ScrollHorizontal[0] = 210; // 30 degrees round
    EXPECT_FALSE(CanDrawInView()) << "no grid";
    auto* floor = new TRaster;
    floor->XPositions = {0, 1, 2};
    floor->YPositions = {4};
    floor->ZPositions = {0, 1};
    floor->Orientation = 0;
    floor->Level = 4;
    floor->Active = true;
    AnalyseModel->Grids().AddGrid(floor);
    AnalyseModel->SetWorkOnGrids(1);
    Instellingen->WorkOnActiveGrid = 1;
    EXPECT_TRUE(CanDrawInView());
    Instellingen->WorkOnActiveGrid = 0;
    EXPECT_FALSE(CanDrawInView()) << "the mouse does not work on the active grid";
    Instellingen->WorkOnActiveGrid = 1;
    AnalyseModel->SetWorkOnGrids(0);
    EXPECT_FALSE(CanDrawInView()) << "grids switched off";
    AnalyseModel->SetWorkOnGrids(1);
    ModelViewState.ScrollVertical[0] = 90; // looking along the floor
    EXPECT_FALSE(CanDrawInView());
    ModelViewState.ScrollVertical[0] = 60;
    auto* second = new TRaster(*floor);
    AnalyseModel->Grids().AddGrid(second);
    EXPECT_FALSE(CanDrawInView()) << "two active grids";
    second->Active = false;
    EXPECT_TRUE(CanDrawInView());
}

} // namespace
} // namespace veltrik
