#include <gtest/gtest.h>

#include "analysis/ElementTestSupport.h"
#include "analysis/TExtraDoorbuigingVoorLast.h"
#include "analysis/TVeerElement.h"

using namespace veltrik;
using namespace veltrik::test;

namespace {
constexpr double kPi = 3.141592653589793;
// The axis rule is defined with pi/2 to 13 decimals, so right angles come out to about 1e-13.
constexpr double kAxisTol = 1e-12;

void ExpectVec(const TVec3& v, const TVec3& expected, double tol = kAxisTol)
{
    EXPECT_NEAR(v.X, expected.X, tol);
    EXPECT_NEAR(v.Y, expected.Y, tol);
    EXPECT_NEAR(v.Z, expected.Z, tol);
}
} // namespace

TEST(ElementAxes, LocalAxesByOrientation)
{
    struct TCase {
        const char* name;
        TVec3 a, b;
        double angle;
        TVec3 x, y, z;
    };
    const double r = 1 / std::sqrt(2.0);
    const TCase cases[] = {
        {"along +X", {0, 0, 0}, {5, 0, 0}, 0.0, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {"along -X", {5, 0, 0}, {0, 0, 0}, 0.0, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {"along +X turned a right angle", {0, 0, 0}, {5, 0, 0}, kPi / 2, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"along +Z", {0, 0, 0}, {0, 0, 2}, 0.0, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {"upward vertical", {0, 0, 0}, {0, 3, 0}, 0.0, {0, 1, 0}, {0, 0, -1}, {-1, 0, 0}},
        {"downward vertical", {0, 3, 0}, {0, 0, 0}, 0.0, {0, -1, 0}, {0, 0, -1}, {1, 0, 0}},
        // Rising at 45 degrees in the X-Y plane: local z is perpendicular to the bar and points up.
        {"rising in X-Y", {0, 0, 0}, {1, 1, 0}, 0.0, {r, r, 0}, {0, 0, -1}, {-r, r, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TTwoNodes n(c.a, c.b);
        auto bar = MakeFrame(n, TBarSection{}, c.angle);
        ExpectVec(bar->LocalAxes.Row(0), c.x);
        ExpectVec(bar->LocalAxes.Row(1), c.y);
        ExpectVec(bar->LocalAxes.Row(2), c.z);
        EXPECT_NEAR(bar->AxesDeterminant, 1.0, kAxisTol);
        // A right-handed set: z = x cross y.
        ExpectVec(Cross(bar->LocalAxes.Row(0), bar->LocalAxes.Row(1)), bar->LocalAxes.Row(2));
    }
}

TEST(ElementAxes, NearlyVerticalBarsAgreeOnBothSidesOfTheVerticalRule)
{
    // Tilted so that h is just below and just above 1e-10: both give local y = -Z for AxisAngle 0.
    for (double tilt : {0.5e-10, 2e-10}) {
        SCOPED_TRACE(tilt);
        TTwoNodes n({0, 0, 0}, {tilt, 1, 0});
        auto bar = MakeFrame(n, TBarSection{});
        ExpectVec(bar->LocalAxes.Row(1), {0, 0, -1}, 1e-9);
    }
}

TEST(ElementAxes, EccentricityMovesBothEndsAlongTheLocalAxes)
{
    TTwoNodes n({1, 2, 3}, {4, 6, 3});
    auto plain = MakeFrame(n, TBarSection{}, 0.3);
    EXPECT_EQ(plain->StartPoint, TVec3(1, 2, 3));
    EXPECT_EQ(plain->OffsetX[0] + plain->OffsetY[0] + plain->OffsetZ[0], 0.0);

    auto offset = MakeFrame(n, TBarSection{}, 0.3, 0.2, -0.1);
    const TVec3 o = plain->LocalAxes.Row(1) * 0.2 + plain->LocalAxes.Row(2) * -0.1;
    ExpectVec(offset->StartPoint, TVec3(1, 2, 3) + o);
    ExpectVec(offset->EndPoint, TVec3(4, 6, 3) + o);
    ExpectVec({offset->OffsetX[1], offset->OffsetY[1], offset->OffsetZ[1]}, o);
    EXPECT_DOUBLE_EQ(offset->Length, 5.0);
    for (int r = 0; r < 3; ++r)
        ExpectVec(offset->LocalAxes.Row(r), plain->LocalAxes.Row(r));
}

TEST(ElementStores, LoadCaseCountKeepsEntriesAndAddsEmptyOnes)
{
    TTwoNodes n({0, 0, 0}, {5, 0, 0});
    auto bar = MakeFrame(n, TBarSection{}, 0.0, 0.0, 0.0, 3);
    TStationRow ones;
    ones.fill(1.0);
    for (int k = 1; k <= 4; ++k) {
        TStationRow row = ones;
        for (double& v : row)
            v *= k;
        bar->AddSpanLine(k, 'Y', row, 2);
        bar->AddLoadCaseTemperature(k, {double(k), 0, 0});
    }
    bar->SetLoadCaseCount(5);
    TStationRow row;
    for (int k = 1; k <= 4; ++k) {
        bar->GetSpanLine(k, 'Y', 2, row);
        EXPECT_EQ(row[3], double(k)); // the old spare became load case 4 unchanged
    }
    for (int k = 5; k <= 6; ++k) {
        bar->GetSpanLine(k, 'Y', 2, row);
        EXPECT_EQ(row[3], 0.0);
        TVec3 t;
        bar->GetLoadCaseTemperatures(k, t);
        EXPECT_EQ(t.X, 0.0);
    }
}

TEST(ElementStores, SpanLinesReadZeroUnlessFlaggedAndClearEmpties)
{
    TTwoNodes n({0, 0, 0}, {5, 0, 0});
    auto bar = MakeFrame(n, TBarSection{});
    TStationRow v;
    for (int i = 0; i < 11; ++i)
        v[i] = i + 1.0;
    bar->AddSpanLine(2, 'F', v, 2);
    bar->AddSpanLine(2, 'Z', v, 3);
    bar->AddSpanLine(2, 'Z', v, 3); // adds up
    bar->AddSpanLine(2, 'X', v, 2); // no such line: ignored

    struct TRead {
        char d;
        int order;
        double station5;
    };
    const TRead reads[] = {{'F', 2, 5.0}, {'Z', 3, 10.0}, {'Z', 2, 0.0}, {'X', 2, 0.0}, {'Q', 0, 0.0}};
    TStationRow row;
    for (const TRead& r : reads) {
        SCOPED_TRACE(std::string(1, r.d) + std::to_string(r.order));
        bar->GetSpanLine(2, r.d, r.order, row);
        EXPECT_EQ(row[4], r.station5);
    }
    bar->ClearLoadCase(2);
    bar->GetSpanLine(2, 'F', 2, row);
    EXPECT_EQ(row[4], 0.0);
    bar->GetSpanLine(2, 'Z', 3, row);
    EXPECT_EQ(row[4], 0.0);

    bar->AddSpanLine(4, 'Y', v, 0); // the spare entry of three load cases
    bar->ClearSpareLoadCase();
    bar->GetSpanLine(4, 'Y', 0, row);
    EXPECT_EQ(row[10], 0.0);
}

TEST(ElementStores, PolynomialSpanLinesSwitchPieceNearTheEnds)
{
    TTwoNodes n({0, 0, 0}, {5, 0, 0});
    auto bar = MakeFrame(n, TBarSection{});
    TExtraDoorbuigingVoorLast p;
    p.FirstPolynomial = {1, 0, 0, 0, 0, 0};
    p.SecondPolynomial = {2, 0, 0, 0, 0, 0};
    TStationRow row;

    p.SwitchPosition = 0.01; // within 0.02 m of the start: station 1 takes the second piece
    bar->AddPolynomialSpanLines(1, 'Y', p);
    bar->GetSpanLine(1, 'Y', 0, row);
    EXPECT_EQ(row[0], 2.0);
    EXPECT_EQ(row[10], 2.0);

    p.SwitchPosition = 5.0 - 0.01; // within 0.02 m of the end: station 11 keeps the first piece
    bar->AddPolynomialSpanLines(2, 'Y', p);
    bar->GetSpanLine(2, 'Y', 0, row);
    EXPECT_EQ(row[9], 1.0);
    EXPECT_EQ(row[10], 1.0);

    // Derivatives: w = x^3 gives w'' = 6x and w''' = 6; two calls add up.
    TExtraDoorbuigingVoorLast cubic;
    cubic.SwitchPosition = 5.0;
    cubic.FirstPolynomial = {0, 0, 0, 1, 0, 0};
    bar->AddPolynomialSpanLines(3, 'Z', cubic);
    bar->AddPolynomialSpanLines(3, 'Z', cubic);
    bar->GetSpanLine(3, 'Z', 2, row);
    EXPECT_DOUBLE_EQ(row[4], 2 * 6 * 2.0);
    bar->GetSpanLine(3, 'Z', 3, row);
    EXPECT_DOUBLE_EQ(row[4], 12.0);
}

TEST(ElementNodes, ConnectedNodesLookThroughReleaseSprings)
{
    TKnoop real, extra, far;
    far.X = 4.0;
    extra.X = 0.0004;
    TRaamwerkStaaf bar(&extra, &far, {}, 0, 0, 0, 0.01, 0.01, 1e-5, 1e-5, 1e-5, 1e-5, 1e-6, 1e-6, 2e8, 8e7, 1e-5, 7.85,
                       1, 1, 1, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(bar.ConnectedStartNode(), &extra);
    TVeerElement spring(&real, &extra, 1, 1, 1, 1, 1, 1, 1, {}, 0.0);
    bar.StartSpring = &spring;
    EXPECT_EQ(bar.ConnectedStartNode(), &real);
    EXPECT_EQ(bar.ConnectedEndNode(), &far);
}

TEST(ElementScalars, TotalMassAndLargestDiagonal)
{
    TBarSection s;
    s.A1 = 0.01, s.A2 = 0.02, s.Density = 78.5 / 9.80665;
    TTwoNodes n({0, 0, 0}, {0, 4, 0});
    auto bar = MakeFrame(n, s);
    EXPECT_NEAR(bar->TotalMass(), 0.015 * 78.5 / 9.80665 * 4, 1e-12);
    EXPECT_NEAR(bar->TotalMass(), 0.4803, 1e-4);

    EXPECT_EQ(bar->MaxStiffnessDiagonal(), 0.0); // nothing built yet
    bar->StiffnessMatrix(true);
    EXPECT_DOUBLE_EQ(bar->MaxStiffnessDiagonal(), s.E * 0.015 / 4); // axial, along global Y
    bar->Stiffness.Negate();
    EXPECT_EQ(bar->MaxStiffnessDiagonal(), 0.0);
}
