#include "model/LoadMasses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "EnglishTexts.h"
#include "ModelTableFixtures.h"
#include "model/BarSectionRecord.h"
#include "model/ByteImage.h"

namespace veltrik {
namespace {

using R = TFixedSectionRecord;
constexpr double g = 9.80665;

class LoadMassesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreeModelTables();
        ResetMassSettings();
        MassRuleMode = 2; // the mass factor alone
    }
    void TearDown() override
    {
        FreeModelTables();
        ResetMassSettings();
        for (LastCC& e : LoadGroupTable)
            e = LastCC();
    }

    // A bar from (0,0,0) to (dx,dy,0) whose section has area A (mm²) and weight Gw (daN/m).
    static int32_t Bar(double dx, double dy, double A, double Gw)
    {
        const int32_t a = AddModelNode(0, 0, 0);
        const int32_t b = AddModelNode(dx, dy, 0);
        const int32_t n = test::AppendBarRecord(a, b);
        byteimage::PutReal48(BarTable[n]->Section.Bytes, R::kA, DoubleToReal48(A));
        byteimage::PutReal48(BarTable[n]->Section.Bytes, R::kG, DoubleToReal48(Gw));
        return n;
    }
    static void AddBarLoad(int32_t bar, int32_t group, char kind, double v1, double v2, double v3, double v4)
    {
        TBarLoadItemData d{};
        d.Kind = kind;
        d.Value1 = DoubleToReal48(v1);
        d.Value2 = DoubleToReal48(v2);
        d.Value3 = DoubleToReal48(v3);
        d.Value4 = DoubleToReal48(v4);
        AppendToChain(BarTable[bar]->LoadChain[group - 1], d);
    }
    static void AddNodeForce(int32_t node, int32_t group, double fy)
    {
        TNodeLoadItemData d{};
        d.Kind = 'p';
        d.ValueY = DoubleToReal48(fy);
        AppendToChain(NodeTable[node]->LoadChain[group - 1], d);
    }
};

TEST_F(LoadMassesTest, NodeMassFromDownwardForces)
{
    const int32_t n = AddModelNode(0, 0, 0);
    AddNodeForce(n, 1, 10.0); // 10 kN downward
    EXPECT_NEAR(NodeMass(n), 10.0 * 1000 / g, 1e-9);
    EXPECT_NEAR(NodeMass(n), 1019.716, 5e-4);

    NodeTable[n]->Mass = 50.0; // the node's own mass adds
    AddNodeForce(n, 2, 4.0);   // group 2 sums upward: 4 - 6 = -2 kN adds nothing
    AddNodeForce(n, 2, -6.0);
    EXPECT_NEAR(NodeMass(n), 50.0 + 10000 / g, 1e-9);

    MassRuleMode = 0; // with psi2 of the group: 0.3 for group 1
    LoadGroupTable[1].Psi2 = 0.3;
    EXPECT_NEAR(NodeMass(n), 50.0 + 3000 / g, 1e-9);
    MassExcluded[1] = 1;
    EXPECT_NEAR(NodeMass(n), 50.0, 1e-12);
}

// The mass rule follows the seismic code the model stores: the Eurocode pair combines the masses with
// psi2 (EN 1998-1 3.2.4), the other codes take the mass factor alone.
TEST_F(LoadMassesTest, MassRuleIsTheStoredSeismicCode)
{
    LoadGroupTable[3].Psi2 = 0.6;
    MassFactors[3] = 0.8;
    struct Case {
        int32_t Code;
        double Factor;
    };
    for (const Case c : {Case{scEN1998, 0.48}, {scENV1998, 0.48}, {scPS92, 0.8}, {scNCSE02, 0.8},
                         {scASCE710, 0.8}, {scNSR10, 0.8}}) {
        SCOPED_TRACE(c.Code);
        SeismicCode = c.Code;
        EXPECT_EQ(MassRuleMode, c.Code);
        EXPECT_NEAR(MassGroupFactor(3), c.Factor, 1e-12);
    }
    ResetMassSettings();
    EXPECT_EQ(SeismicCode, scENV1998);
}

TEST_F(LoadMassesTest, BarMassOfSelfWeightAndVerticalLoads)
{
    // IPE 300: A = 5381 mm², 42.2 kg/m stored as 42.2 x 9.80665 / 10 daN/m.
    const double A = 5381.0, Gw = 42.2 * g / 10;
    const int32_t b = Bar(5.0, 0.0, A, Gw);
    double ms = 0, me = 0;

    // Self weight alone: the section's mass per length back.
    double w = BarMass(b, ms, me);
    EXPECT_NEAR(ms, 42.2, 1e-6);
    EXPECT_NEAR(me, 42.2, 1e-6);
    // The specific weight that makes A x L x w / 9.80665 / 1000 the mass: 42.2 kg/m over A.
    EXPECT_NEAR(w, 42.2 / A * g * 1000, 1e-6);

    struct TCase {
        const char* name;
        char kind;
        double v1, v2, v3, v4;
        double extra; // kg/m, by hand
    };
    const TCase cases[] = {
        {"uniform Y over the bar", 'Y', 0, 0, 2.0, 2.0, 2000 / g},
        {"trapezoid Y over 1..3 of 5 m", 'Y', 1.0, 2.0, 1.0, 3.0, 2.0 * (1000 + 3000) / g / 2 / 5},
        {"point load of 5 kN", 'p', 2.0, 0, 0, 5.0, 5000 / g / 5},
        {"a horizontal line load counts not", 'X', 0, 0, 7.0, 7.0, 0.0},
        {"upward Y counts not", 'Y', 0, 0, -2.0, -2.0, 0.0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        BarTable[b]->ClearChain(3);
        AddBarLoad(b, 3, c.kind, c.v1, c.v2, c.v3, c.v4);
        BarMass(b, ms, me);
        EXPECT_NEAR(ms, 42.2 + c.extra, 1e-6);
        EXPECT_NEAR(me, ms, 1e-12);
    }

    MassExcluded[0] = 1; // no self weight
    BarTable[b]->ClearChain(3);
    EXPECT_EQ(BarMass(b, ms, me), 0.0);
    EXPECT_EQ(ms, 0.0);
}

// The masses named as the modal results name them: each group that gives the structure mass, after the
// factor it is turned into mass with (none when 1), then the nodes' own masses. A timber beam of 5 m under
// its self weight and 3 kN/m imposed load; the wind (horizontal) gives no mass, a group without loads
// none either.
TEST_F(LoadMassesTest, TheMassSourceNamesEveryGroupThatGivesMassWithItsFactor)
{
    const int32_t b = Bar(5.0, 0.0, 20000.0, 0.084 * 100);
    const int32_t end = BarTable[b]->EndNode;
    LoadGroupTable[0].SetName("Self weight");
    LoadGroupTable[2].SetName("Imposed");
    LoadGroupTable[3].SetName("Snow");
    LoadGroupTable[5].SetName("Wind 1");
    LoadGroupTable[0].Psi2 = 1.0;
    LoadGroupTable[2].Psi2 = 0.3;
    LoadGroupTable[3].Psi2 = 0.2;
    AddBarLoad(b, 2, 'Y', 0, 0, 3.0, 3.0);
    AddBarLoad(b, 5, 'X', 0, 0, 0.8, 0.8);
    // The nodes' own masses are named in the user's language.
    const test::TEnglishTexts english;

    struct TCase {
        const char* Name;
        int32_t Rule;
        std::function<void()> Change;
        std::string Text;
    } cases[] = {
        {"factors alone, all 1", 2, [] {}, "Self weight + Imposed"},
        {"EN 1998-1: G + psi_E Q with psi_E = 0.8 x 0.3", scEN1998, [] { MassFactors[2] = 0.8; },
         "Self weight + 0.24 x Imposed"},
        {"the imposed load left out", scEN1998, [] { MassExcluded[2] = 1; }, "Self weight"},
        {"the imposed load with factor 0", 2, [] { MassFactors[2] = 0; }, "Self weight"},
        {"the self weight left out", scEN1998, [] { MassExcluded[0] = 1; }, "0.30 x Imposed"},
        {"a downward node force of the snow", 2,
         [end] {
             AddNodeForce(end, 3, 2.0);
             MassFactors[3] = 0.5;
         },
         "Self weight + Imposed + 0.50 x Snow"},
        {"an upward node force gives no mass", 2, [end] { AddNodeForce(end, 3, -2.0); }, "Self weight + Imposed"},
        {"a node's own mass", 2, [end] { NodeTable[end]->Mass = 120; }, "Self weight + Imposed + node masses"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetMassSettings();
        MassRuleMode = c.Rule;
        NodeTable[end]->ClearChain(3);
        NodeTable[end]->Mass = 0;
        c.Change();
        EXPECT_EQ(MassSourceText(), c.Text);
    }
    // Nothing with mass: nothing to name.
    ResetMassSettings();
    MassExcluded[0] = MassExcluded[2] = 1;
    NodeTable[end]->Mass = 0;
    EXPECT_EQ(MassSourceText(), "");
}

TEST_F(LoadMassesTest, ProjectedLineLoadOnASlopedBar)
{
    // A 3-4-5 bar: cos of its slope out of the X-Z plane is 0.8.
    const int32_t b = Bar(4.0, 3.0, 1000.0, 0.0);
    AddBarLoad(b, 1, 'y', 0, 0, 2.0, 2.0);
    double ms = 0, me = 0;
    BarMass(b, ms, me);
    EXPECT_NEAR(ms, 2.0 * 0.8 * 1000 / g, 1e-9);
    MassFactors[1] = 0.5;
    BarMass(b, ms, me);
    EXPECT_NEAR(ms, 0.5 * 2.0 * 0.8 * 1000 / g, 1e-9);
}

TEST_F(LoadMassesTest, TaperedBarSpreadsItsMassByTheEndAreas)
{
    // A solid rectangle 200 wide, 300 high at the start and 500 at the end, of 25 kN/m³.
    const int32_t b = Bar(6.0, 0.0, 0.0, 0.0);
    TBarRecord& r = *BarTable[b];
    r.Tapered = 1;
    r.TaperStart = 300;
    r.TaperEnd = 500;
    byteimage::Put<R::kSize, int16_t>(r.Section.Bytes, R::kShape, 1);
    SetRecordDimension(r.Section, 1, 200);
    SetRecordDimension(r.Section, 2, 300);
    byteimage::PutReal48(r.Section.Bytes, R::kMaterial + TFixedMaterialRecord::kValues + 12, DoubleToReal48(25.0));

    double qs = 0, qe = 0;
    BarSelfWeightLineLoad(b, qs, qe);
    EXPECT_NEAR(qs, 25.0 * 0.06, 1e-9); // 1.5 kN/m
    EXPECT_NEAR(qe, 25.0 * 0.10, 1e-9); // 2.5 kN/m

    double ms = 0, me = 0;
    const double w = BarMass(b, ms, me);
    const double m = 2.0 * 1000 / g; // the mean 2.0 kN/m as mass per length
    EXPECT_NEAR(ms, m * 60000 / 80000, 1e-6);
    EXPECT_NEAR(me, m * 100000 / 80000, 1e-6);
    EXPECT_NEAR((ms + me) / 2, m, 1e-9);
    EXPECT_NEAR(w, m / 80000 * g * 1000, 1e-9);
}

TEST_F(LoadMassesTest, ABarWithoutAreaGetsNoMass)
{
    const int32_t b = Bar(5.0, 0.0, 0.0005, 50.0);
    AddBarLoad(b, 1, 'Y', 0, 0, 3.0, 3.0);
    double ms = 9, me = 9;
    EXPECT_EQ(BarMass(b, ms, me), 0.0);
    EXPECT_EQ(ms, 0.0);
    EXPECT_EQ(me, 0.0);
}

} // namespace
} // namespace veltrik
