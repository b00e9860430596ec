#include "climate/EurocodeWindZones.h"

#include <gtest/gtest.h>

#include <cmath>

#include "climate/ExternalPressureCoefficients.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"
#include "base/Real48.h"

namespace veltrik {
namespace {

// EN 1991-1-4, category II, vb 26 m/s (qb = ½ · 1.25 · 26² = 422.5 N/m²), flat ground, cd 1: the peak
// pressure at z = 8 m worked by hand, qp = qb (cr² + 7 kr cr) with kr 0.19, cr = 0.19 ln(8 / 0.05).
double HandPeakPressure(double z)
{
    const double cr = 0.19 * std::log(std::max(z, 2.0) / 0.05);
    return 0.4225 * (cr * cr + 7 * 0.19 * cr);
}

class TWindZonesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStructureModel();
        Terrain.SetCDir(1);
        Terrain.SetCtem(1);
        Terrain.SetCAlt(1);
        Terrain.SetDensiteAir(1.25);
        Terrain.SetVRef0(26);
        Terrain.SetQref(0.4225);
        Terrain.SetTypeTerrain(3); // "II" in the EN list "0", "I", "II", "III", "IV"
        Terrain.SetPente(0);
        Terrain.SetS(0);
        Terrain.SetCd(1);
        Terrain.SetHauteurSup(0);
        Terrain.SetPositionVent(1); // the frame at the gable ends
        Terrain.SetGlobalCoefficient(true);
    }
    void TearDown() override { ResetStructureModel(); }

    // A frame through the given points (X, Y), feet supported, bars from point to point.
    void Frame(std::initializer_list<std::pair<double, double>> points)
    {
        int32_t prev = 0;
        size_t i = 0;
        for (const auto& [x, y] : points) {
            const int32_t n = AddModelNode(x, y, 0);
            if (i == 0 || i + 1 == points.size())
                for (int k = 0; k < 6; ++k)
                    NodeTable[n]->Support[k] = SupportRestrained;
            if (prev) {
                auto* bar = new TBarRecord();
                bar->StartNode = prev;
                bar->EndNode = n;
                bar->Selected[1] = 1;
                BarTable[++BarCount] = bar;
            }
            prev = n;
            ++i;
        }
        ASSERT_TRUE(Contour.CalculContour(true));
    }
    TEurocodeWindZones Zones()
    {
        TEurocodeWindZones z(Contour, Terrain);
        z.FaceLength = 50;
        z.FrameSpacing = 5;
        z.CodeEN = true;
        return z;
    }
    void LoadAll(TEurocodeWindZones& z, bool maxDown, double cpi, int32_t group)
    {
        for (int32_t i = 0; i < Contour.SegmentCount(); ++i)
            z.LoadSegment(maxDown, i, cpi, 0, group);
    }
    static void ExpectZone(const TContourZone& zone, double from, double endOffset, double q, int32_t group)
    {
        EXPECT_NEAR(zone.StartOffset, from, 1e-9);
        EXPECT_NEAR(zone.EndOffset, endOffset, 1e-9);
        EXPECT_NEAR(zone.StartValue, q, 1e-9);
        EXPECT_NEAR(zone.EndValue, q, 1e-9);
        EXPECT_EQ(zone.LoadGroup, group);
    }

    TParametreEurocodeTerrain Terrain;
    TContour Contour;
};

TEST_F(TWindZonesFixture, FlatPortalWindFromTheLeft)
{
    Frame({{0, 0}, {0, 8}, {12, 8}, {12, 0}});
    TEurocodeWindZones z = Zones();
    EXPECT_NEAR(z.ExposureCoefficient(8), 2.2123, 5e-5);
    EXPECT_NEAR(z.EdgeDepth(), 16, 1e-12); // min(b 50, 2h 16), not the depth d = 12
    const double qp = HandPeakPressure(8);
    LoadAll(z, false, -0.3, 5);
    ASSERT_EQ(Contour.SegmentCount(), 3);

    // Left column, zone D at h/d = 2/3 (EN 1991-1-4 Table 7.1): +0.7556.
    const double cD = 0.7 + 0.1 * (8.0 / 12 - 0.25) / 0.75;
    ASSERT_EQ(Contour.Segment(0).Zones.size(), 1u);
    ExpectZone(Contour.Segment(0).Zones[0], 0, 0, qp * (cD + 0.3) * 5, 5);
    EXPECT_NEAR(Contour.Segment(0).Zones[0].StartValue, 4.933, 5e-4);

    // Flat roof, sharp eaves (Table 7.2): F −1.8 to e/10 = 1.6 m, H −0.7 to e/2 = 8 m, I −0.2 to 12 m.
    const auto& roof = Contour.Segment(1).Zones;
    ASSERT_EQ(roof.size(), 3u);
    ExpectZone(roof[0], 0, 12 - 1.6, qp * (-1.8 + 0.3) * 5, 5);
    ExpectZone(roof[1], 1.6, 12 - 8, qp * (-0.7 + 0.3) * 5, 5);
    ExpectZone(roof[2], 8, 0, qp * (-0.2 + 0.3) * 5, 5);
    EXPECT_NEAR(roof[0].StartValue, -7.010, 5e-4);
    EXPECT_NEAR(roof[1].StartValue, -1.869, 5e-4);
    EXPECT_NEAR(roof[2].StartValue, 0.467, 5e-4);

    // Right column, zone E: −0.4111.
    const double cE = -0.3 - 0.2 * (8.0 / 12 - 0.25) / 0.75;
    ASSERT_EQ(Contour.Segment(2).Zones.size(), 1u);
    ExpectZone(Contour.Segment(2).Zones[0], 0, 0, qp * (cE + 0.3) * 5, 5);
    EXPECT_NEAR(Contour.Segment(2).Zones[0].StartValue, -0.519, 5e-4);
}

TEST_F(TWindZonesFixture, InternalPressureDownwardCaseAndWindFromTheRight)
{
    Frame({{0, 0}, {0, 8}, {12, 8}, {12, 0}});
    TEurocodeWindZones z = Zones();
    const double qp = HandPeakPressure(8);
    LoadAll(z, false, 0.2, 5);
    EXPECT_NEAR(Contour.Segment(0).Zones[0].StartValue, 2.596, 5e-4);
    EXPECT_NEAR(Contour.Segment(2).Zones[0].StartValue, -2.856, 5e-4);
    EXPECT_NEAR(Contour.Segment(1).Zones[0].StartValue, -9.347, 5e-4);

    // Maximum downward pressure: zone I +0.2.
    Contour.CalculContour(true);
    LoadAll(z, true, -0.3, 6);
    ASSERT_EQ(Contour.Segment(1).Zones.size(), 3u);
    EXPECT_NEAR(Contour.Segment(1).Zones[2].StartValue, qp * (0.2 + 0.3) * 5, 1e-9);
    EXPECT_NEAR(Contour.Segment(1).Zones[2].StartValue, 2.337, 5e-4);

    // Wind from the right: zones on the mirrored contour, then mirrored back.
    Contour.CalculContour(true);
    ASSERT_TRUE(Contour.Mirror());
    LoadAll(z, false, -0.3, 7);
    ASSERT_TRUE(Contour.Mirror());
    const double cD = 0.7 + 0.1 * (8.0 / 12 - 0.25) / 0.75;
    EXPECT_NEAR(Contour.Segment(2).Zones[0].StartValue, qp * (cD + 0.3) * 5, 1e-9); // D on the right column
    const auto& roof = Contour.Segment(1).Zones;
    ASSERT_EQ(roof.size(), 3u);
    // F on the last 1.6 m of the roof.
    ExpectZone(roof[0], 12 - 1.6, 0, qp * (-1.8 + 0.3) * 5, 7);
}

TEST_F(TWindZonesFixture, DuopitchPortal)
{
    // Eaves 6 m, ridge 8 m: h = 8, e = 16, pitch atan(2/6) = 18.43°.
    Frame({{0, 0}, {0, 6}, {6, 8}, {12, 6}, {12, 0}});
    TEurocodeWindZones z = Zones();
    LoadAll(z, false, -0.3, 5);
    ASSERT_EQ(Contour.SegmentCount(), 4);
    const double alpha = std::atan(2.0 / 6);
    const double deg = alpha * 180 / M_PI;
    const double L = std::hypot(6.0, 2.0);
    const double qp = HandPeakPressure(8); // one band, at the top of the rafter
    // Windward face (Table 7.4a, θ 0°): F and H between 15° and 30°.
    const double cF = -0.9 + 0.4 * (deg - 15) / 15;
    const double cH = -0.3 + 0.1 * (deg - 15) / 15;
    const auto& windward = Contour.Segment(1).Zones;
    ASSERT_EQ(windward.size(), 2u);
    ExpectZone(windward[0], 0, L - 1.6 / std::cos(alpha), qp * (cF + 0.3) * 5, 5);
    ExpectZone(windward[1], 1.6 / std::cos(alpha), 0, qp * (cH + 0.3) * 5, 5);
    // Leeward face: J at the ridge, then I.
    const double cJ = -1.0 + 0.5 * (deg - 15) / 15;
    const auto& leeward = Contour.Segment(2).Zones;
    ASSERT_EQ(leeward.size(), 2u);
    ExpectZone(leeward[0], 0, L - 1.6 / std::cos(alpha), qp * (cJ + 0.3) * 5, 5);
    ExpectZone(leeward[1], 1.6 / std::cos(alpha), 0, qp * (-0.4 + 0.3) * 5, 5);
    // Columns: zone D and E at h/d = 8/12, heights at their tops (6 m: below zmin? no, zmin is 2 m).
    const double cD = 0.7 + 0.1 * (8.0 / 12 - 0.25) / 0.75;
    EXPECT_NEAR(Contour.Segment(0).Zones[0].StartValue, HandPeakPressure(6) * (cD + 0.3) * 5, 1e-9);
}

TEST_F(TWindZonesFixture, TallWallInBandsAndCanopy)
{
    // A wall 2.5 b high with b = 4 m: bands at z = 4, 8 and the top 10 m.
    Frame({{0, 0}, {0, 10}, {3, 10}, {3, 0}});
    TEurocodeWindZones z = Zones();
    z.FaceLength = 4;
    z.LoadSegment(false, 0, -0.3, 0, 5);
    const auto& bands = Contour.Segment(0).Zones;
    ASSERT_EQ(bands.size(), 3u);
    const double c = WallCpe(true, true, false, 4 * 10, 10, 3);
    ExpectZone(bands[0], 0, 6, HandPeakPressure(4) * (c + 0.3) * 5, 5);
    ExpectZone(bands[1], 4, 2, HandPeakPressure(8) * (c + 0.3) * 5, 5);
    ExpectZone(bands[2], 8, 0, HandPeakPressure(10) * (c + 0.3) * 5, 5);

    // A canopy (no walls): nothing on the columns; the roof carries the overall coefficient without
    // internal pressure.
    Contour.CalculContour(true);
    TEurocodeWindZones canopy = Zones();
    LoadAll(canopy, true, -1.0, 8);
    EXPECT_TRUE(Contour.Segment(0).Zones.empty());
    EXPECT_TRUE(Contour.Segment(2).Zones.empty());
    ASSERT_EQ(Contour.Segment(1).Zones.size(), 1u);
    EXPECT_NEAR(Contour.Segment(1).Zones[0].StartValue, HandPeakPressure(10) * 0.2 * 5, 1e-9); // cf +0.2
}

// Roof overhangs on both sides: the underside at the windward eaves carries the pressure of the wall
// below it (zone D), the one at the leeward eaves the suction of the fascia above it (zone E), each as
// one zone over the whole underside, measured from the underside's own start.
TEST_F(TWindZonesFixture, OverhangUndersidesTakeTheirWallsPressure)
{
    Frame({{0, 0}, {0, 6}, {-2, 6}, {-2, 6.5}, {14, 6.5}, {14, 6}, {12, 6}, {12, 0}});
    ASSERT_EQ(Contour.SegmentCount(), 7);
    EXPECT_LT(Contour.Segment(1).X2, Contour.Segment(1).X1); // the windward underside runs right to left
    TEurocodeWindZones z = Zones();
    LoadAll(z, false, -0.3, 5);
    const double r = 6.5 / 16; // h / d of the contour
    const double cD = 0.7 + 0.1 * (r - 0.25) / 0.75;
    const double cE = -0.3 - 0.2 * (r - 0.25) / 0.75;
    const double qp6 = HandPeakPressure(6);
    ASSERT_EQ(Contour.Segment(1).Zones.size(), 1u);
    ExpectZone(Contour.Segment(1).Zones[0], 0, 0, qp6 * (cD + 0.3) * 5, 5);
    ASSERT_EQ(Contour.Segment(5).Zones.size(), 1u);
    ExpectZone(Contour.Segment(5).Zones[0], 0, 0, qp6 * (cE + 0.3) * 5, 5);
    // The fascias are walls of their own: D at the windward, E at the leeward eaves, at their tops.
    EXPECT_NEAR(Contour.Segment(2).Zones[0].StartValue, HandPeakPressure(6.5) * (cD + 0.3) * 5, 1e-9);
    EXPECT_NEAR(Contour.Segment(4).Zones[0].StartValue, HandPeakPressure(6.5) * (cE + 0.3) * 5, 1e-9);
    // The roof starts with sharp eaves: F over e/10 = min(50, 13) / 10 = 1.3 m.
    EXPECT_NEAR(Contour.Segment(3).Zones[0].EndOffset, 16 - 1.3, 1e-9);
    // Written as bar loads, the underside's zone lands on its bar whole.
    Contour.GenerateBarLoads();
    const TBarLoadItem* item = BarTable[2]->LoadChain[4];
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Kind, 'W');
}

// A stepped soffit: underside, a step down, underside. The step between the two undersides takes the
// pressure of the underside before it (from the wall below); the second underside finds its wall through
// the step's second search, which looks ahead to the fascia.
TEST_F(TWindZonesFixture, InnerStepBetweenUndersides)
{
    Frame({{0, 0}, {0, 6}, {-2, 6}, {-2, 5}, {-4, 5}, {-4, 7}, {14, 7}, {14, 6}, {12, 6}, {12, 0}});
    ASSERT_EQ(Contour.SegmentCount(), 9);
    TEurocodeWindZones z = Zones();
    LoadAll(z, false, -0.3, 5);
    const double r = 7.0 / 18;
    const double cD = 0.7 + 0.1 * (r - 0.25) / 0.75;
    ASSERT_EQ(Contour.Segment(2).Zones.size(), 1u);
    EXPECT_NEAR(Contour.Segment(2).Zones[0].StartValue, HandPeakPressure(6) * (cD + 0.3) * 5, 1e-9);
    ASSERT_EQ(Contour.Segment(3).Zones.size(), 1u);
    EXPECT_NEAR(Contour.Segment(3).Zones[0].StartValue, HandPeakPressure(5) * (cD + 0.3) * 5, 1e-9);
}

TEST_F(TWindZonesFixture, FourDegreesIsASlope)
{
    const double rise = 10 * std::tan(4 * M_PI / 180);
    Frame({{0, 0}, {0, 8}, {10, 8 + rise}, {10, 0}});
    TEurocodeWindZones z = Zones();
    EXPECT_FALSE(z.IsFlatSegment(1));
    EXPECT_FALSE(z.IsFlatSegment(0)); // a wall is no roof
    ResetStructureModel();
    Contour.Clear();
    Frame({{0, 0}, {0, 8}, {10, 8 + 10 * std::tan(3.9 * M_PI / 180)}, {10, 0}});
    EXPECT_TRUE(z.IsFlatSegment(1));
}

TEST_F(TWindZonesFixture, ExposureFollowsTheSite)
{
    Frame({{0, 0}, {0, 8}, {12, 8}, {12, 0}});
    TEurocodeWindZones z = Zones();
    // Orography: Φ 0.1, s 0.5 → ct 1.1; extra height 2 m.
    Terrain.SetPente(0.1);
    Terrain.SetS(0.5);
    Terrain.SetHauteurSup(2);
    const double cr = 0.19 * std::log(10 / 0.05);
    const double ce = (cr * 1.1) * (cr * 1.1) + 7 * 0.19 * cr * 1.1;
    EXPECT_NEAR(z.ZoneLoad(0.8, -0.3, 8), 0.4225 * ce * 1.1 * 5, 1e-12);
    EXPECT_NEAR(z.ZoneLoad(0.8, -1.0, 8), 0.4225 * ce * 0.8 * 5, 1e-12); // a canopy: no cpi
}

} // namespace
} // namespace veltrik

#include "analysis/ResultsState.h"
#include "base/Real48.h"
#include "climate/EurocodeWindGeneration.h"
#include "climate/InternalPressure.h"
#include "model/NationalCodeDefaults.h"
#include "model/UndoSnapshot.h"

namespace veltrik {
namespace {

TEST_F(TWindZonesFixture, GenerationWritesTheCasesAsOneUndoStep)
{
    Frame({{0, 0}, {0, 8}, {12, 8}, {12, 0}});
    TEurocodeWindZones z = Zones();
    const std::vector<int32_t> offered = OfferedWindGroups();
    ASSERT_EQ(offered.size(), 50u);
    TWindCaseChoice choice;
    for (int k = 1; k <= kWindCaseCount; ++k)
        choice.Groups[k - 1] = WindCaseGroup(offered, k);
    EXPECT_EQ(choice.Groups, (std::array<int32_t, 4>{5, 6, 7, 8}));
    EXPECT_EQ(WindCaseOfLoadGroup(7), 3);
    EXPECT_EQ(WindCaseOfLoadGroup(4), 0);

    TInternalPressure pressure;
    pressure.SetCpiLeft(-0.3);
    pressure.SetCpiRight(-0.3);
    // Nothing checked: nothing written, no snapshot.
    UndoActionCode = 0;
    EXPECT_FALSE(GenerateWindCases(z, choice, pressure));
    EXPECT_EQ(UndoActionCode, 0);

    ResultsAvailable = true;
    choice.Checked = {true, false, true, false};
    ASSERT_TRUE(GenerateWindCases(z, choice, pressure));
    EXPECT_EQ(UndoActionCode, kWindUndoAction);
    EXPECT_FALSE(ResultsAvailable);
    // Case 1 into group 5: the left column D, 'W'.
    const TBarLoadItem* left = BarTable[1]->LoadChain[4];
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->Kind, 'W');
    EXPECT_NEAR(Real48ToDouble(left->Value3), 4.933, 5e-4);
    // Case 3 into group 7: D on the right column, F on the last 1.6 m of the roof.
    const double qp = HandPeakPressure(8);
    const double cD = 0.7 + 0.1 * (8.0 / 12 - 0.25) / 0.75;
    const TBarLoadItem* right = BarTable[3]->LoadChain[6];
    ASSERT_NE(right, nullptr);
    // The bar runs down from the eaves: its local axes turn with it, the pressure keeps its sign.
    EXPECT_NEAR(Real48ToDouble(right->Value3), qp * (cD + 0.3) * 5, 1e-6);
    const TBarLoadItem* roof = BarTable[2]->LoadChain[6];
    ASSERT_NE(roof, nullptr);
    EXPECT_NEAR(Real48ToDouble(roof->Value1), 12 - 1.6, 1e-9); // from bar end 1
    EXPECT_NEAR(Real48ToDouble(roof->Value2), 0, 1e-9);
    EXPECT_NEAR(Real48ToDouble(roof->Value3), qp * (-1.8 + 0.3) * 5, 1e-6);
    for (int g = 1; g <= LoadGroupChainCount; ++g)
        if (g != 5 && g != 7) {
            for (int b = 1; b <= 3; ++b)
                EXPECT_EQ(BarTable[b]->LoadChain[g - 1], nullptr) << g << " " << b;
        }
    // One undo removes everything.
    TakeUndoStep();
    for (int g = 1; g <= LoadGroupChainCount; ++g)
        for (int b = 1; b <= 3; ++b)
            EXPECT_EQ(BarTable[b]->LoadChain[g - 1], nullptr);
}

TEST_F(TWindZonesFixture, FewerGroupsOfferedLeaveCasesOut)
{
    // Groups of kind 4 or 5 are not offered: with 43 of them excluded seven remain, and case 4 has none.
    const auto kept = std::to_array(LoadGroupKinds);
    for (int g = 8; g <= LoadGroupChainCount; ++g)
        LoadGroupKinds[g] = 4;
    const std::vector<int32_t> offered = OfferedWindGroups();
    EXPECT_EQ(offered.size(), 7u);
    EXPECT_EQ(WindCaseGroup(offered, 3), 7);
    EXPECT_EQ(WindCaseGroup(offered, 4), 0);
    LoadGroupKinds[2] = 5;
    EXPECT_EQ(WindCaseGroup(OfferedWindGroups(), 1), 6); // the targets shift
    std::copy(kept.begin(), kept.end(), LoadGroupKinds);
}

} // namespace
} // namespace veltrik

namespace veltrik {
namespace {

// The walls of a plane frame take the depth d along the wind, the frame's span, whatever the building's
// length b across it. A portal of 12 degrees, span 10 m, columns 5 m (ridge h = 5 + 5 tan 12 = 6.063 m),
// b = 20 m, frames 5 m apart, vb 26.2 m/s (qb = 0.5 * 1.25 * 26.2^2 = 0.429025 kN/m2), terrain category I,
// cpi -0.25; each column loaded with qp at its top (5 m), A = b * 5 m = 100 m2 (cpe,10).
//  - EN 1991-1-4 Table 7.1, h/d = 0.6063: D +0.7484, E -0.3968; qp(5) = qb cr^2 (1 + 7 kr / cr) with
//    kr = 0.19 (0.01 / 0.05)^0.07, cr = kr ln(5 / 0.01).
//    Windward +5.06, leeward -0.74 kN/m.
//  - NBN ENV 1991-2-4 Table 10.2.1, d/h = 1.649: D +0.7567, E -0.3; kr 0.17, z0 0.01 m: +5.13 and -0.25 kN/m.
// With d taken as the 20 m length they would be +4.86 / -0.33 (EN) and +4.57 / -0.25 (ENV).
TEST_F(TWindZonesFixture, TheWallsOfAPortalTakeTheDepthAlongTheWind)
{
    const double ridge = 5 + 5 * std::tan(12 * M_PI / 180);
    const double qb = 0.5 * 1.25 * 26.2 * 26.2 / 1000;
    const double hOverD = ridge / 10;
    struct TCase {
        const char* name;
        bool en;
        int category; // terrain category I in each code's own list
        double kr, cD, cE;
    };
    const double krEN = 0.19 * std::pow(0.01 / 0.05, 0.07);
    const TCase cases[] = {
        {"EN 1991-1-4", true, 2, krEN, 0.7 + 0.1 * (hOverD - 0.25) / 0.75, -0.3 - 0.2 * (hOverD - 0.25) / 0.75},
        {"NBN ENV 1991-2-4", false, 1, 0.17, 0.8 - 0.2 * (1 / hOverD - 1) / 3, -0.3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStructureModel();
        Terrain.SetTypeTerrain(c.category);
        Terrain.SetVRef0(26.2);
        Terrain.SetQref(qb);
        Frame({{0, 0}, {0, 5}, {5, ridge}, {10, 5}, {10, 0}});
        TEurocodeWindZones z(Contour, Terrain);
        z.FaceLength = 20;
        z.FrameSpacing = 5;
        z.CodeEN = c.en;
        LoadAll(z, false, -0.25, 5);
        const double cr = c.kr * std::log(5 / 0.01);
        const double qp = qb * cr * cr * (1 + 7 * c.kr / cr);
        ASSERT_EQ(Contour.SegmentCount(), 4);
        ASSERT_EQ(Contour.Segment(0).Zones.size(), 1u);
        ASSERT_EQ(Contour.Segment(3).Zones.size(), 1u);
        EXPECT_NEAR(Contour.Segment(0).Zones[0].StartValue, qp * (c.cD + 0.25) * 5, 1e-6);
        EXPECT_NEAR(Contour.Segment(3).Zones[0].StartValue, qp * (c.cE + 0.25) * 5, 1e-6);
        if (!c.en) {
            EXPECT_NEAR(Contour.Segment(0).Zones[0].StartValue, 5.13, 0.005);
            EXPECT_NEAR(Contour.Segment(3).Zones[0].StartValue, -0.25, 0.005);
        }
    }
}

} // namespace
} // namespace veltrik
