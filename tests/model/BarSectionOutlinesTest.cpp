// Section outlines of bars for the rendered views, and the section values of a bar at its stations.
#include <gtest/gtest.h>

#include <cmath>

#include "OutlineSectionHelpers.h"
#include "model/RenderedSectionOutlines.h"
#include "model/SectionAtStation.h"
#include "model/TorsionModulus.h"

namespace veltrik {
namespace {

using test::MakeShape;

class BarSections : public ::testing::Test {
protected:
    void SetUp() override { FreeModelTables(); }
    void TearDown() override { FreeModelTables(); }

    // A bar from (0,0,0) to (x,y,z) with the section's fixed record.
    static int AddBar(const TSectie& section, double x = 5, double y = 0, double z = 0)
    {
        auto* a = new TNodeRecord();
        auto* b = new TNodeRecord();
        b->X = x;
        b->Y = y;
        b->Z = z;
        NodeTable[++NodeCount] = a;
        NodeTable[++NodeCount] = b;
        auto* r = new TBarRecord();
        r->StartNode = NodeCount - 1;
        r->EndNode = NodeCount;
        r->Section = section.ToFixedRecord();
        BarTable[++BarCount] = r;
        return BarCount;
    }
};

TEST_F(BarSections, FastOutlineOfARectangleWithEccentricity)
{
    const int bar = AddBar(*MakeShape(1, {200, 400}));
    TFastOutlinePoints p{};
    int n = 0;
    BuildSectionOutline(bar, n, p, 0);
    ASSERT_EQ(n, 4);
    const double expected[4][2] = {{-0.1, -0.2}, {-0.1, 0.2}, {0.1, 0.2}, {0.1, -0.2}};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(p[k].Y, expected[k - 1][0], 1e-12);
        EXPECT_NEAR(p[k].Z, expected[k - 1][1], 1e-12);
        EXPECT_EQ(p[k].X, 0);
    }
    BarTable[bar]->EccentricityY = 50;
    BuildSectionOutline(bar, n, p, 0);
    EXPECT_NEAR(p[1].Y, -0.05, 1e-12);
}

TEST_F(BarSections, FastOutlinesCentredOnTheirCentroid)
{
    // L 100x100x10: centre 28.68 mm from both outer faces before the shift.
    const int angle = AddBar(*MakeShape(6, {100, 100, 10, 12, 6}));
    TFastOutlinePoints p{};
    int n = 0;
    BuildSectionOutline(angle, n, p, 0);
    ASSERT_EQ(n, 6);
    EXPECT_NEAR(p[1].Y, -0.028684, 1e-6);
    EXPECT_NEAR(p[1].Z, -0.028684, 1e-6);

    const int tube = AddBar(*MakeShape(11, {100, 10}));
    BuildSectionOutline(tube, n, p, 0);
    ASSERT_EQ(n, 24);
    for (int k = 1; k <= 12; ++k) {
        EXPECT_NEAR(p[12 + k].Y, 0.8 * p[k].Y, 1e-12);
        EXPECT_NEAR(p[12 + k].Z, 0.8 * p[k].Z, 1e-12);
    }
}

TEST_F(BarSections, MirroredBarsAndTaperedHeights)
{
    const int flat = AddBar(*MakeShape(2, {10, 200, 100, 10}));
    const int upright = AddBar(*MakeShape(2, {10, 200, 100, 10}), 0, 4, 0);
    TFastOutlinePoints plain{}, p{};
    int n = 0;
    BuildSectionOutline(flat, n, plain, 0);
    BarTable[flat]->Mirrored = 1;
    BarTable[upright]->Mirrored = 1;
    BuildSectionOutline(flat, n, p, 0);
    EXPECT_NEAR(p[3].Y, -plain[3].Y, 1e-12);
    EXPECT_NEAR(p[3].Z, plain[3].Z, 1e-12);
    BuildSectionOutline(upright, n, p, 0);
    EXPECT_NEAR(p[3].Y, plain[3].Y, 1e-12);
    EXPECT_NEAR(p[3].Z, -plain[3].Z, 1e-12);

    const int tapered = AddBar(*MakeShape(4, {150, 300, 7.1, 10.7, 15}));
    BarTable[tapered]->Tapered = 1;
    BarTable[tapered]->TaperStart = 300;
    BarTable[tapered]->TaperEnd = 500;
    for (auto [mode, h] : {std::pair{1, 0.3}, {2, 0.5}, {3, 0.4}, {0, 0.3}}) {
        SCOPED_TRACE(mode);
        BuildSectionOutline(tapered, n, p, mode);
        EXPECT_NEAR(p[2].Z - p[9].Z, h, 1e-12);
    }
}

TEST_F(BarSections, PolygonOutlineAboutTheCentroid)
{
    const int bar = AddBar(*MakeShape(2, {10, 200, 100, 10}));
    TPuntArray p;
    int n = 0;
    BuildPolygonOutline(bar, n, p, 0);
    ASSERT_EQ(n, 8);
    ASSERT_EQ(p.size(), 9u);
    // The first area moment of the outline about its own origin vanishes.
    TPolygoon outline;
    for (int k = 1; k <= n; ++k)
        outline.push_back({p[static_cast<size_t>(k)].Y, p[static_cast<size_t>(k)].Z});
    auto check = std::make_unique<TSectie>();
    check->SetShape(shape::kUserPolygon);
    check->GetOutline() = outline;
    check->ComputeFromOutline(true, false, false, true, -1);
    EXPECT_NEAR(check->GetAbsoluteYs(), 0, 1e-12);
    EXPECT_NEAR(check->GetAbsoluteZs(), 0, 1e-12);
}

TEST_F(BarSections, CentroidOffsets)
{
    const int ipe = AddBar(*MakeShape(4, {150, 300, 7.1, 10.7, 15}));
    const int tee = AddBar(*MakeShape(2, {10, 200, 100, 10}));
    double offset = 0;
    SectionCentroidOffset(ipe, 'y', offset, 0.3);
    EXPECT_DOUBLE_EQ(offset, 0.15);
    // Distance from the top fibre to the centroid, over the height.
    const double zc = (1000 * 195.0 + 1900 * 95.0) / 2900;
    SectionCentroidOffset(tee, 'Y', offset, 1.0);
    EXPECT_NEAR(offset, (200 - zc) / 200, 1e-9);
    SectionCentroidOffset(tee, 'Z', offset, 1.0);
    EXPECT_NEAR(offset, 0.5, 1e-9);
}

TEST_F(BarSections, StationValuesOfABar)
{
    auto rect = MakeShape(1, {200, 300});
    rect->SetWy(200 * 300.0 * 300 / 6);
    rect->SetWz(300 * 200.0 * 200 / 6);
    const int bar = AddBar(*rect);
    double A = 0, Wy = 0, Wy2 = 0, Wz = 0, Wz2 = 0, IT = 0, Iy = 0, Iz = 0;
    ComputeBarSectionAt(bar, 7, true, A, Wy, Wy2, Wz, Wz2, IT, Iy, Iz);
    EXPECT_NEAR(A, 0.06, 1e-6); // six-byte reals carry about 12 digits
    EXPECT_NEAR(Iy, 200 * 300.0 * 300 * 300 / 12 / 1e12, 1e-12);
    EXPECT_NEAR(Wy, 0.003, 1e-9);
    EXPECT_EQ(Wy, Wy2);
    EXPECT_EQ(Wz, Wz2);

    BarTable[bar]->Tapered = 1;
    BarTable[bar]->TaperStart = 300;
    BarTable[bar]->TaperEnd = 500;
    for (auto [k, mid, h] : {std::tuple{1, false, 300.0}, {11, false, 500.0}, {1, true, 310.0}}) {
        SCOPED_TRACE(k);
        ComputeBarSectionAt(bar, k, mid, A, Wy, Wy2, Wz, Wz2, IT, Iy, Iz);
        EXPECT_NEAR(A, 200 * h / 1e6, 1e-15);
        EXPECT_NEAR(Iy, 200 * h * h * h / 12 / 1e12, 1e-15);
    }

    // Torsion modulus of a 20 x 100 plate: 100^2 20^2 / (3 100 + 1.8 20).
    const int plate = AddBar(*MakeShape(1, {20, 100}));
    double Wt = -1;
    ComputeTorsionModulus(plate, 1, Wt);
    EXPECT_NEAR(Wt, 100.0 * 100 * 20 * 20 / (3 * 100 + 1.8 * 20), 1e-6);
    Wt = -1;
    ComputeTorsionModulus(BarCount + 1, 1, Wt);
    EXPECT_EQ(Wt, -1);
}

} // namespace
} // namespace veltrik
