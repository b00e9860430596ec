// Design forces of joint members against statics worked by hand: a portal knee whose beam cantilevers
// 3 m with 10 kN at its tip (M = 10 kN x 3 m = 30 kNm at the knee, in the column and in the beam; the
// column carries the 10 kN down as compression), and envelopes whose worse set must be taken.

#include <gtest/gtest.h>

#include <cmath>

#include "ConnectionLibraryFixtures.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenLastenReeksen.h"
#include "analysis/TResultatenReeks.h"
#include "connections/library/JointDesignForces.h"

namespace veltrik::test {
namespace {

// One value of a quantity at every station of a bar.
struct TBarValues {
    double N = 0, My = 0, Vz = 0;
};

std::unique_ptr<TResultatenStaaf> Record(const TBarValues& v)
{
    auto r = std::make_unique<TResultatenStaaf>();
    for (int32_t s = 1; s <= TResultatenStaaf::StationCount; ++s) {
        r->Set(brqN, s, v.N);
        r->Set(brqMy, s, v.My);
        r->Set(brqVz, s, v.Vz);
    }
    return r;
}

class JointDesignForces : public ConnectionLibraryFixture {
public:
    void SetUp() override
    {
        ConnectionLibraryFixture::SetUp();
        ModelResults = std::make_shared<TResultaten>();
    }
    void TearDown() override
    {
        ModelResults.reset();
        ConnectionLibraryFixture::TearDown();
    }

    // Combination 1 of the results: a plain series, or an envelope of a minimum and a maximum set.
    static void SetCombination(const std::vector<TBarValues>& values, const std::vector<TBarValues>* maxima = nullptr)
    {
        auto series = std::make_unique<TResultatenReeks>("ULS 1", maxima != nullptr);
        series->SetBarCount(static_cast<int32_t>(values.size()));
        for (size_t b = 0; b < values.size(); ++b) {
            series->SetBar(static_cast<int32_t>(b) + 1, Record(values[b]));
            if (maxima)
                series->SetBarMax(static_cast<int32_t>(b) + 1, Record((*maxima)[b]));
        }
        ModelResults->CombinationResults().SetCount(1, true);
        ModelResults->CombinationResults().SetSeries(1, std::move(series));
    }

    // A joint of one connection at Node: the column (first and second bar) and the beam.
    static std::unique_ptr<TNoeud> ColumnAndBeam(int32_t node, int32_t lower, int32_t upper, int32_t beam)
    {
        auto joint = std::make_unique<TNoeud>();
        joint->SetNodeNumber(node);
        auto connection = std::make_unique<TConnexion>();
        auto column = std::make_unique<TBarre>();
        column->SetFirstBar(lower);
        column->SetSecondBar(upper);
        connection->AddBar(std::move(column));
        auto member = std::make_unique<TBarre>();
        member->SetFirstBar(beam);
        connection->AddBar(std::move(member));
        joint->AddConnection(std::move(connection));
        return joint;
    }
    static const TChargeBarre& Forces(const TNoeud& joint, int member)
    {
        return *joint.GetConnection(0)->GetBar(member)->GetLoads().back();
    }
};

TEST_F(JointDesignForces, AKneeUnderATipLoadCarriesThirtyKilonewtonMetresInBothMembers)
{
    const TKnee k = Column(0);
    const int32_t beam = Bar(k.Node, Node(3, 4), IPE300);
    // Hand statics, results in their own signs: the column in compression with the knee moment, the
    // cantilever hogging at its root with the tip load as shear.
    SetCombination({{-10, 30, 0}, {0, -30, 10}});
    auto joint = ColumnAndBeam(k.Node, k.Column, -1, beam);
    AddCombinationForces(0, *joint, true, "");

    const TChargeBarre& column = Forces(*joint, 0);
    const TChargeBarre& cantilever = Forces(*joint, 1);
    EXPECT_DOUBLE_EQ(column.GetN(0), 10); // compression, positive in the connection model
    EXPECT_DOUBLE_EQ(std::abs(column.GetM(0)), 30);
    EXPECT_DOUBLE_EQ(std::abs(cantilever.GetM(0)), 30);
    EXPECT_DOUBLE_EQ(std::abs(cantilever.GetV(0)), 10);
    EXPECT_DOUBLE_EQ(cantilever.GetN(0), 0);
    // Nothing runs on through the node: the second set stays empty.
    EXPECT_DOUBLE_EQ(column.GetN(1), 0);
    EXPECT_DOUBLE_EQ(column.GetM(1), 0);
    EXPECT_EQ(column.GetCombinationName(), "ULS 1  () ");

    // Twice the same combination: two equal records.
    AddCombinationForces(0, *joint, false, "");
    ASSERT_EQ(joint->GetConnection(0)->GetBar(0)->GetLoads().size(), 2u);
    EXPECT_DOUBLE_EQ(Forces(*joint, 0).GetM(0), column.GetM(0));
    EXPECT_EQ(Forces(*joint, 0).GetCombinationName(), "ULS 1");
}

// Of an envelope the set of larger magnitude is taken, the minimum only when strictly larger; the part of a
// column above the node follows the same rule.
TEST_F(JointDesignForces, AnEnvelopeGivesTheWorseSetInBothSets)
{
    const int32_t foot = Node(0, 0), node = Node(0, 4), head = Node(0, 8);
    const int32_t lower = Bar(foot, node, HEB200), upper = Bar(node, head, HEB200);
    const int32_t beam = Bar(node, Node(6, 4), IPE300);
    struct TCase {
        const char* Name;
        double MinN, MaxN, Expected;
    } cases[] = {
        {"minimum larger", -120, 80, 120},
        {"equal magnitudes: the maximum", -80, 80, -80},
        {"maximum larger", -50, 90, -90},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<TBarValues> minima{{c.MinN}, {-500}, {}}, maxima{{c.MaxN}, {-100}, {}};
        SetCombination(minima, &maxima);
        auto joint = ColumnAndBeam(node, lower, upper, beam);
        AddCombinationForces(0, *joint, true, "1,2");
        EXPECT_DOUBLE_EQ(Forces(*joint, 0).GetN(0), c.Expected);
        EXPECT_DOUBLE_EQ(Forces(*joint, 0).GetN(1), 500); // the upper part: -500 is worse than -100
        EXPECT_EQ(Forces(*joint, 0).GetCombinationName(), "ULS 1  (1,2) ");
    }
}

TEST_F(JointDesignForces, AWeakAxisSupportTakesMzAndVy)
{
    const TKnee k = Column(0);
    const int32_t beam = Bar(k.Node, Node(3, 4), IPE300);
    auto series = std::make_unique<TResultatenReeks>("C", false);
    series->SetBarCount(2);
    for (int32_t b = 1; b <= 2; ++b) {
        auto r = std::make_unique<TResultatenStaaf>();
        for (int32_t s = 1; s <= 11; ++s) {
            r->Set(brqMy, s, 7);
            r->Set(brqMz, s, 13);
        }
        series->SetBar(b, std::move(r));
    }
    ModelResults->CombinationResults().SetCount(1, true);
    ModelResults->CombinationResults().SetSeries(1, std::move(series));
    auto joint = ColumnAndBeam(k.Node, k.Column, -1, beam);
    joint->GetConnection(0)->SetWeakAxis(true);
    EXPECT_TRUE(IsWeakAxisSupport(*joint, k.Column));
    EXPECT_FALSE(IsWeakAxisSupport(*joint, beam));
    AddCombinationForces(0, *joint, true, "");
    EXPECT_DOUBLE_EQ(std::abs(Forces(*joint, 0).GetM(0)), 13);
    EXPECT_DOUBLE_EQ(std::abs(Forces(*joint, 1).GetM(0)), 7);
}

} // namespace
} // namespace veltrik::test
