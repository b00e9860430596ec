#include <gtest/gtest.h>

#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "files/ProjectTestSupport.h"
#include "mainwindow/MainFormRefresh.h"
#include "model/StructureTables.h"
#include "model/TCombinaties.h"
#include "model/TableEditing.h"
#include "project/TGeometryCollection.h"

namespace veltrik {
namespace {
using namespace test;

// A series of the live structure's size whose normal force is Value everywhere; an envelope has both bounds.
std::unique_ptr<TResultatenReeks> Series(const std::string& Name, double Value, bool Envelope = false)
{
    auto series = std::make_unique<TResultatenReeks>(Name, Envelope);
    series->SetBarCount(BarCount);
    series->SetNodeCount(NodeCount);
    for (int32_t b = 1; b <= BarCount; ++b) {
        for (int bound = 0; bound < (Envelope ? 2 : 1); ++bound) {
            auto bar = std::make_unique<TResultatenStaaf>();
            for (int s = 1; s <= TResultatenStaaf::StationCount; ++s)
                bar->SetN(s, Value + bound);
            if (bound == 0)
                series->SetBar(b, std::move(bar));
            else
                series->SetBarMax(b, std::move(bar));
        }
    }
    return series;
}

struct TCombinationSpec {
    std::string Name;
    uint8_t Kind;
    double Value;
};

// The live structure gets one combination and one combination series per spec, and the limit-state
// series given (each an envelope).
void GiveLiveResults(const std::vector<TCombinationSpec>& Combinations, const std::vector<std::string>& LimitStates)
{
    TResultaten& results = InitializeModelResults();
    results.CombinationResults().SetCount(static_cast<int32_t>(Combinations.size()), true);
    CurrentCombinaties = std::make_unique<TCombinaties>();
    int32_t j = 0;
    for (const TCombinationSpec& spec : Combinations) {
        auto c = std::make_unique<TCombinatie>();
        TCombinaties::ResetCombination(*c);
        c->Name = spec.Name;
        c->Kind = spec.Kind;
        CurrentCombinaties->StaticCombinations.push_back(std::move(c));
        results.CombinationResults().SetSeries(++j, Series(spec.Name, spec.Value));
    }
    results.LimitStateResults().SetCount(static_cast<int32_t>(LimitStates.size()), true);
    j = 0;
    for (const std::string& name : LimitStates) {
        ++j;
        results.LimitStateResults().SetSeries(j, Series(name, 100.0 + j, true));
    }
    results.SetHasResults();
    results.AllocateWorkArrays(true);
    ResultsAvailable = true;
}

double ShownNormalForce()
{
    return CurrentResultSeries && CurrentResultSeries->GetBar(1) ? CurrentResultSeries->GetBar(1)->GetN(1) : -999.0;
}

class ResultSeriesChoiceTest : public TProjectFixture {
protected:
    void TearDown() override
    {
        FreeProjectStructures();
        FinalizeModelResults();
        FreeResultWorkArrays();
        ResultsAvailable = false;
        CurrentResultSeries = nullptr;
        TProjectFixture::TearDown();
    }
};

// Each structure has combinations and results of its own: the list offers the live structure's series only,
// whatever the other structures hold.
TEST_F(ResultSeriesChoiceTest, SeriesListHoldsTheLiveStructuresSingleGroupCombinationsThenLimitStatesEachNameOnce)
{
    TGeometryCollection& project = GetGeometryCollection();
    AddRowToLiveModel(3, 0.0);
    // Two load-group combinations of one name (the run folds them into one envelope) are listed once.
    GiveLiveResults({{"Imposed only", ckLoadGroup, 1.0},
                     {"ULS 1", ckUltimate, 2.0},
                     {"Wind only", ckLoadGroup, 3.0},
                     {"Wind only", ckLoadGroup, 3.5}},
                    {"ULS envelope"});
    project.AddStructure("Structure 2");
    AddRowToLiveModel(2, 10.0);
    // The second structure shares a limit state with the first.
    GiveLiveResults({{"Self weight", ckLoadGroup, 5.0}}, {"SLS envelope", "ULS envelope"});
    EXPECT_TRUE(ProjectHasResults());
    const std::vector<std::string> second = {"Self weight", "SLS envelope", "ULS envelope"};
    EXPECT_EQ(ResultSeriesNames(), second);
    project.SwitchTo(1, false);
    const std::vector<std::string> first = {"Imposed only", "Wind only", "ULS envelope"};
    EXPECT_EQ(ResultSeriesNames(), first);

    // A live structure without valid results offers nothing, whatever another structure holds.
    ResultsAvailable = false;
    EXPECT_TRUE(ResultSeriesNames().empty());
    EXPECT_TRUE(ProjectHasResults());
    project.SwitchTo(2, false);
    ResultsAvailable = false;
    EXPECT_FALSE(ProjectHasResults());
    EXPECT_TRUE(ResultSeriesNames().empty());
}

TEST_F(ResultSeriesChoiceTest, ChoosingASeriesShowsItInEveryStructureAndSurvivesSwitches)
{
    TGeometryCollection& project = GetGeometryCollection();
    AddRowToLiveModel(3, 0.0);
    GiveLiveResults({{"Self weight", ckLoadGroup, 1.0}, {"Snow", ckLoadGroup, 3.0}}, {"ULS envelope"});
    project.AddStructure("Structure 2");
    AddRowToLiveModel(2, 10.0);
    GiveLiveResults({{"Snow", ckLoadGroup, 7.0}, {"Self weight", ckLoadGroup, 5.0}}, {});

    EXPECT_FALSE(ShowChosenSeries("Snow"));
    EXPECT_EQ(ShownNormalForce(), 7.0);
    project.SwitchTo(1, false);
    EXPECT_EQ(ShownNormalForce(), 3.0);

    // An envelope of one structure makes the choice an envelope; the other structure keeps what it showed.
    EXPECT_TRUE(ShowChosenSeries("ULS envelope"));
    EXPECT_EQ(ShownNormalForce(), 101.0);
    EXPECT_EQ(CurrentResultSeries->GetBarMax(1)->GetN(1), 102.0);
    project.SwitchTo(2, false);
    EXPECT_EQ(ShownNormalForce(), 7.0);

    // A name no structure has shows nothing new and is no envelope.
    EXPECT_FALSE(ShowChosenSeries("Earthquake"));
    EXPECT_EQ(ShownNormalForce(), 7.0);
}

TEST_F(ResultSeriesChoiceTest, TheChoiceIsKeptWhileItsNameExists)
{
    struct TCase {
        const char* Name;
        std::vector<std::string> Names;
        std::string Current;
        int32_t Index;
        bool Changed;
    };
    const TCase cases[] = {
        {"kept at its new place", {"A", "B", "C"}, "C", 2, false},
        {"gone: the first", {"A", "B"}, "C", 0, true},
        {"none before: the first", {"A"}, "", 0, true},
        {"empty list: no choice", {}, "A", -1, false},
        {"exact comparison", {"a", "B"}, "A", 0, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TSeriesChoice choice = KeepSeriesChoice(c.Names, c.Current);
        EXPECT_EQ(choice.Index, c.Index);
        EXPECT_EQ(choice.Changed, c.Changed);
    }
}

// The list filled again names what the views draw: a project opened draws its own first series, which the
// list then shows, not the name it held before; a drawing the list cannot name gives way to the choice.
TEST_F(ResultSeriesChoiceTest, TheListFollowsTheSeriesDrawnOrHasItsChoiceShown)
{
    struct TCase {
        const char* Name;
        std::vector<std::string> Names;
        std::string Current, Shown;
        int32_t Index;
        bool Changed;
    };
    const TCase cases[] = {
        {"the drawn series wins over the kept name", {"Self weight", "ULS envelope"}, "Self weight", "ULS envelope", 1,
         false},
        {"both agree", {"A", "B"}, "B", "B", 1, false},
        {"drawn series not listed: the choice is shown", {"A", "B"}, "B", "LC 3", 1, true},
        {"nothing drawn: the choice is shown", {"A", "B"}, "B", "", 1, true},
        {"empty list", {}, "A", "A", -1, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TSeriesChoice choice = SeriesChoiceForShown(c.Names, c.Current, c.Shown);
        EXPECT_EQ(choice.Index, c.Index);
        EXPECT_EQ(choice.Changed, c.Changed);
    }
}

TEST_F(ResultSeriesChoiceTest, RefreshPressesTheButtonOfTheShownKindAndReleasesTheOtherPalettes)
{
    struct TCase {
        int32_t Kind;
        std::set<int> Before;
        std::set<int> After;
    };
    const TCase cases[] = {
        {1, {9, 20, 22}, {4}},           // displacement x: forces palette only
        {7, {4, 21}, {9}},               // bending moment
        {20, {4, 23}, {6}},              // combined displacements
        {22, {12}, {13}},                // second reaction bound
        {14, {9, 23}, {20}},             // section check ratio: forces and reinforcement released
        {16, {9, 21}, {22}},             // reinforcement: forces and checks released
        {19, {23}, {25}},                // shear reinforcement z
        {3, {9, 20, 22}, {9, 20, 22}},   // a kind without a button changes nothing
        {18, {9, 20, 22}, {9, 20, 22}},  // nor does the shear reinforcement y, which has no button
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kind);
        EXPECT_EQ(ResultButtonsAfterRefresh(c.Before, c.Kind), c.After);
    }
}

TEST_F(ResultSeriesChoiceTest, SelectedBarsInOnePlaneTakesTheLoadsViewSelection)
{
    // A portal in the x-y plane and one bar out of it.
    AddModelNode(0, 0, 0);
    AddModelNode(0, 3, 0);
    AddModelNode(5, 3, 0);
    AddModelNode(5, 0, 0);
    AddModelNode(5, 3, 4);
    for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}, {3, 5}})
        AppendBarRecord(a, b);
    TStructureW* window = GetGeometryCollection().ActiveWindow();
    ASSERT_NE(window, nullptr);
    struct TCase {
        const char* Name;
        std::vector<int> Bars;
        bool OnePlane;
    };
    const TCase cases[] = {
        {"nothing selected", {}, false},
        {"one bar", {4}, true},
        {"two bars meeting at an angle", {2, 4}, true},
        {"the portal", {1, 2, 3}, true},
        {"the portal and the bar out of it", {1, 2, 3, 4}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        for (int32_t b = 1; b <= BarCount; ++b)
            BarTable[b]->Selected[1] = 0;
        for (int b : c.Bars)
            BarTable[b]->Selected[1] = 1;
        EXPECT_EQ(window->SelectedBarsInOnePlane(), c.OnePlane);
    }
    // The geometry view's selection does not count.
    for (int32_t b = 1; b <= BarCount; ++b) {
        BarTable[b]->Selected[0] = 1;
        BarTable[b]->Selected[1] = b <= 3;
    }
    EXPECT_TRUE(window->SelectedBarsInOnePlane());
}

} // namespace
} // namespace veltrik
