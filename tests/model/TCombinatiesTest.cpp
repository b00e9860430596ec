#include "model/TCombinaties.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelFixture.h"
#include "model/DynamicLoadPatterns.h"
#include "model/LoadGroupFlags.h"
#include "model/NationalCodeDefaults.h"
#include "model/TDataLastengroepen.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

class CombinationsTest : public test::ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        std::fill(std::begin(LoadGroupExcluded), std::end(LoadGroupExcluded), uint8_t{0});
        std::fill(std::begin(LoadGroupKinds), std::end(LoadGroupKinds), int16_t{1});
        AddLine(3);
    }
    // Group g gets Count point loads on node 1.
    static void LoadNode(int32_t g, int count = 1)
    {
        TNodeLoadItemData item{};
        item.Kind = 'p';
        for (int i = 0; i < count; ++i)
            AppendToChain(NodeTable[1]->LoadChain[g - 1], item);
    }
    static std::unique_ptr<TCombinatie> Make(const std::string& name, double g0 = 1.0)
    {
        auto c = std::make_unique<TCombinatie>();
        TCombinaties::ResetCombination(*c);
        c->Name = name;
        c->Kind = ckUltimate;
        c->LimitState = lsFundamental;
        c->MaxFactor[0] = c->MinFactor[0] = g0;
        return c;
    }
    TCombinaties C;
};

TEST_F(CombinationsTest, TakenNamesGetANumberIgnoringCase)
{
    EXPECT_TRUE(C.AddCombination(Make("ULS", 1.0), false, true, true));
    EXPECT_TRUE(C.AddCombination(Make("uls", 1.1), false, true, true));
    EXPECT_TRUE(C.AddCombination(Make("Uls", 1.2), false, true, true));
    ASSERT_EQ(C.Count(), 3);
    EXPECT_EQ(C.GetCombination(1)->Name, "ULS");
    EXPECT_EQ(C.GetCombination(2)->Name, "uls (1)");
    EXPECT_EQ(C.GetCombination(3)->Name, "Uls (2)");
    // Only static names count.
    auto d = Make("ULS");
    d->Kind = ckDynamic;
    EXPECT_TRUE(C.AddCombination(std::move(d), false, true, true));
    EXPECT_EQ(C.GetDynamic(1)->Name, "ULS (3)");
}

TEST_F(CombinationsTest, DuplicatesByExactFactorsAndByProducts)
{
    TRecordingMessageUi ui;
    C.UpdateUsedLoadGroups();
    auto a = Make("A", 1.35);
    a->PsiFactor[5] = 0.7; // group 5 does not act: its psi does not count
    ASSERT_TRUE(C.AddCombination(std::move(a), false, true, true));
    auto b = Make("B", 1.35);
    b->PsiFactor[5] = 0.3;
    EXPECT_FALSE(C.AddCombination(std::move(b), false, true, true));
    EXPECT_EQ(C.Count(), 1);

    // 1e-9 apart: not the same for adding, the same for the search by products.
    auto n = Make("N", 1.35 + 1e-9);
    EXPECT_TRUE(C.DuplicateExists(n.get(), 0));
    EXPECT_FALSE(C.DuplicateExists(n.get(), 1)); // skipping the only candidate
    EXPECT_TRUE(C.AddCombination(std::move(n), false, true, true));
    EXPECT_EQ(C.Count(), 2);

    // Asking: Yes keeps the duplicate, No frees it.
    ui.Answer(mrYes);
    EXPECT_TRUE(C.AddCombination(Make("A", 1.35), true, true, true));
    EXPECT_TRUE(ui.WasShown(MsgDuplicateCombination));
    ui.Answer(mrNo);
    EXPECT_FALSE(C.AddCombination(Make("A", 1.35), true, true, true));
    EXPECT_EQ(C.Count(), 3);
}

TEST_F(CombinationsTest, IncompatibleActiveGroupsAreRefused)
{
    LoadNode(1);
    LoadNode(2);
    AnalyseModel->LoadGroupPairs().AddPair(2, 3); // load groups 1 and 2
    C.UpdateUsedLoadGroups();
    auto both = Make("both");
    both->MaxFactor[1] = both->MaxFactor[2] = 1.5;
    both->PsiFactor[1] = both->PsiFactor[2] = 1.0;
    EXPECT_FALSE(C.CheckIncompatible(*both));
    EXPECT_FALSE(C.AddCombination(std::move(both), false, true, true));
    EXPECT_EQ(C.Count(), 0);

    auto psiZero = Make("psi zero");
    psiZero->MaxFactor[1] = psiZero->MaxFactor[2] = 1.5;
    psiZero->PsiFactor[2] = 0.0;
    EXPECT_TRUE(C.AddCombination(std::move(psiZero), false, true, true));

    // Without the check the pair is accepted.
    auto unchecked = Make("unchecked", 0.9);
    unchecked->MaxFactor[1] = unchecked->MaxFactor[2] = 1.5;
    EXPECT_TRUE(C.AddCombination(std::move(unchecked), false, true, false));
}

TEST_F(CombinationsTest, KindsGoToTheirOwnContainers)
{
    const struct {
        uint8_t kind;
        int32_t statics, dynamics, multimodals, vectors;
    } cases[] = {{ckServiceability, 1, 0, 0, 0}, {ckUnclassified, 1, 0, 0, 0}, {ckLoadGroup, 1, 0, 0, 0},
                 {ckVector, 0, 0, 0, 1},         {ckDynamic, 0, 1, 0, 0},      {ckMultimodal, 0, 0, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.kind});
        TCombinaties list;
        auto a = Make("x");
        a->Kind = c.kind;
        EXPECT_TRUE(list.AddCombination(std::move(a), false, true, true));
        // A second identical one is never compared outside the static array.
        auto b = Make("x");
        b->Kind = c.kind;
        const bool isStatic = c.statics == 1;
        EXPECT_EQ(list.AddCombination(std::move(b), false, true, true), !isStatic);
        EXPECT_EQ(list.Count(), c.statics);
        EXPECT_EQ(list.DynamicCount(), 2 * c.dynamics);
        EXPECT_EQ(list.MultimodalCount(), 2 * c.multimodals);
        EXPECT_EQ(list.VectorCount(), 2 * c.vectors);
    }
}

TEST_F(CombinationsTest, LookupsOutOfRange)
{
    TRecordingMessageUi ui;
    EXPECT_EQ(C.GetCombination(0), nullptr);
    EXPECT_EQ(C.GetDynamic(1), nullptr);
    EXPECT_TRUE(ui.Shown.empty());
    C.AddCombination(Make("A"), false, true, true);
    EXPECT_EQ(C.GetCombination(2), nullptr);
    EXPECT_TRUE(ui.WasShown(MsgCombinationIndexOutOfRange));
    ui.Clear();
    EXPECT_FALSE(C.AddCombination(nullptr, false, true, true));
    EXPECT_TRUE(ui.TextWasShown("Internal error, combination does not exist."));
    C.DeleteCombination(5); // nothing
    EXPECT_EQ(C.Count(), 1);
    C.DeleteCombination(1);
    EXPECT_EQ(C.Count(), 0);
}

TEST_F(CombinationsTest, UsedGroupsCountLoadsUnlessExcluded)
{
    LoadNode(3);
    TBarLoadItemData item{};
    item.Kind = 'Y';
    AppendToChain(BarTable[2]->LoadChain[7 - 1], item);
    LoadGroupExcluded[7] = 1;
    C.UpdateUsedLoadGroups();
    EXPECT_TRUE(C.IsLoadGroupUsed(0));
    EXPECT_TRUE(C.IsLoadGroupUsed(3));
    EXPECT_FALSE(C.IsLoadGroupUsed(7));
    EXPECT_FALSE(C.IsLoadGroupUsed(4));
    C.AlsoUsedGroups.set(4);
    C.UpdateUsedLoadGroups();
    EXPECT_TRUE(C.IsLoadGroupUsed(4));
}

TEST_F(CombinationsTest, SubCaseCounts)
{
    LoadNode(1, 9);
    LoadNode(2, 3);
    auto pattern = Make("pattern");
    pattern->MaxFactor[2] = 1.5;
    pattern->GroupModes[2] = gmPattern;
    pattern->MaxFactor[3] = 0.0; // a group that does not act
    C.AddCombination(std::move(pattern), false, false, false);
    auto separate = Make("separate", 1.1);
    separate->MaxFactor[2] = 1.5;
    separate->GroupModes[2] = gmSeparate;
    C.AddCombination(std::move(separate), false, false, false);
    int32_t a = 0, b = 0;
    C.CountSubCases(a, b);
    // pattern: 2^3 = 8 and 3; separate: 3 and 3.
    EXPECT_EQ(a, 8 + 3);
    EXPECT_EQ(b, 3 + 3);
    // A combination that takes every group whole is one load case and takes no load one at a time.
    auto whole = Make("whole", 1.3);
    whole->MaxFactor[2] = 1.5;
    C.AddCombination(std::move(whole), false, false, false);
    C.CountSubCases(a, b);
    EXPECT_EQ(a, 8 + 3 + 1);
    EXPECT_EQ(b, 3 + 3);

    auto many = Make("nine loads", 1.2);
    many->MaxFactor[1] = 1.5;
    many->GroupModes[1] = gmPattern;
    C.AddCombination(std::move(many), false, false, false);
    C.CountSubCases(a, b);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, 3 + 3 + 9);
}

// A group whose factor the combination cancels with a psi of 0 does not act in the analysis: it makes no
// sub-cases and takes no load one at a time, as a factor of 0 does not.
TEST_F(CombinationsTest, AGroupCancelledByItsPsiMakesNoSubCases)
{
    LoadNode(2, 3);
    struct TCase {
        uint8_t Mode;
        double Max, Psi;
        int32_t A, B; // the counts of the one combination
    } cases[] = {
        {gmPattern, 1.5, 1.0, 8, 3},  {gmPattern, 1.5, 0.0, 1, 0},  {gmPattern, 0.0, 1.0, 1, 0},
        {gmSeparate, 1.5, 0.7, 3, 3}, {gmSeparate, 1.5, 0.0, 1, 0}, {gmSeparate, 0.0, 0.7, 1, 0},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(std::to_string(k.Mode) + " " + std::to_string(k.Max) + " x " + std::to_string(k.Psi));
        TCombinaties one;
        auto c = Make("C");
        c->MaxFactor[2] = k.Max;
        c->PsiFactor[2] = k.Psi;
        c->GroupModes[2] = k.Mode;
        one.AddCombination(std::move(c), false, false, false);
        int32_t a = 0, b = 0;
        one.CountSubCases(a, b);
        EXPECT_EQ(a, k.A);
        EXPECT_EQ(b, k.B);
    }
}

TEST_F(CombinationsTest, AssignCopiesDeeply)
{
    C.AddCombination(Make("A"), false, true, true);
    auto d = Make("D");
    d->Kind = ckDynamic;
    d->DynamicCoefficients[4].AddInterval(2.0, 1.0, 0.0);
    C.AddCombination(std::move(d), false, true, true);
    C.AddDefaultMultimodal();
    C.ReadCounts[3] = 7;
    TCombinaties copy;
    copy.Assign(C);
    ASSERT_EQ(copy.Count(), 1);
    EXPECT_NE(copy.GetCombination(1), C.GetCombination(1));
    EXPECT_EQ(copy.GetCombination(1)->Name, "A");
    ASSERT_EQ(copy.DynamicCount(), 1);
    EXPECT_EQ(copy.GetDynamic(1)->DynamicCoefficients[4].Intervals.size(), 1u);
    EXPECT_EQ(copy.MultimodalCount(), 1);
    EXPECT_EQ(copy.ReadCounts[3], 7);
    C.GetDynamic(1)->DynamicCoefficients[4].Clear();
    EXPECT_EQ(copy.GetDynamic(1)->DynamicCoefficients[4].Intervals.size(), 1u);
    EXPECT_DOUBLE_EQ(copy.MaxDynamicDuration(), 1.0);
}

TEST_F(CombinationsTest, MadeCombinations)
{
    C.AddDefaultMultimodal();
    const TCombinatie* m = C.FirstMultimodal();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Name, "Auto generated combination");
    EXPECT_EQ(m->GroundClass, 1);
    EXPECT_EQ(m->Ss, 0.75);
    EXPECT_EQ(m->S1, 0.3);
    EXPECT_EQ(m->LongPeriod, 6.0);
    EXPECT_EQ(m->ReductionFactor, 1.0);
    EXPECT_EQ(m->SpectrumType, 0);

    C.MakeVectorCombinations(3);
    ASSERT_EQ(C.VectorCount(), 3);
    EXPECT_EQ(C.GetVector(1)->Name, "Vector 3");
    EXPECT_EQ(C.GetVector(3)->Name, "Vector 1");
    EXPECT_EQ(C.GetVector(3)->MaxFactor[3], 1.0);
    EXPECT_EQ(C.Count(), 0);
}

TEST(DynamicCoefficient, IntervalsMergeAndCut)
{
    TDynamischeLastenCoefficient k;
    k.AddInterval(2.0, 1.0, 0.0);
    k.AddInterval(2.0, 2.0, 1.0);
    ASSERT_EQ(k.Intervals.size(), 1u);
    EXPECT_DOUBLE_EQ(k.Intervals[0].Start, 0.0);
    EXPECT_DOUBLE_EQ(k.Intervals[0].Duration, 3.0);

    TDynamischeLastenCoefficient m;
    m.AddInterval(1.0, 2.0, 0.0);
    m.AddInterval(3.0, 1.0, 0.5);
    std::string text;
    m.Describe(text);
    EXPECT_EQ(text, "(x1.0: 0.0s->0.5s) (x3.0: 0.5s->1.5s) (x1.0: 1.5s->2.0s) (x0.0: 2.0s->) ");
    EXPECT_EQ(m.Intervals.size(), 3u);
    EXPECT_DOUBLE_EQ(m.EndTime(), 2.0);
    EXPECT_DOUBLE_EQ(m.MaxAbsFactor(), 3.0);

    // A later piece added before an earlier one of equal factor joins into their union.
    TDynamischeLastenCoefficient r;
    r.AddInterval(2.0, 1.0, 1.0);
    r.AddInterval(2.0, 1.0, 0.0);
    ASSERT_EQ(r.Intervals.size(), 1u);
    EXPECT_DOUBLE_EQ(r.Intervals[0].Start, 0.0);
    EXPECT_DOUBLE_EQ(r.Intervals[0].Duration, 2.0);

    TDynamischeLastenCoefficient one;
    one.AddInterval(2.0, 1.0, 0.0);
    one.Describe(text);
    EXPECT_EQ(text, "(x2.0: 0.0s->1.0s) (x0.0: 1.0s->) ");
    one.AddInterval(5.0, 1e-11, 0.2); // too short to add
    EXPECT_EQ(one.Intervals.size(), 1u);

    // Factors and times keep the decimals they need (up to six): the first steps of a ramp of 1000 steps
    // over 0.8 s read as they are, not as "(x0.0: 0.0s->0.0s)".
    TDynamischeLastenCoefficient ramp;
    for (int i = 1; i <= 3; ++i)
        ramp.AddInterval(0.001 * i, 0.0008, 0.0008 * (i - 1));
    ramp.AddInterval(1.0 / 3.0, 0.5, 1.25);
    ramp.Describe(text);
    EXPECT_EQ(text, "(x0.001: 0.0s->0.0008s) (x0.002: 0.0008s->0.0016s) (x0.003: 0.0016s->0.0024s) "
                    "(x0.0: 0.0024s->1.25s) (x0.333333: 1.25s->1.75s) (x0.0: 1.75s->) ");
}

// Staircases generated over their whole length, the steps laid end to end by sums of their durations,
// describe each step once from its start to the next one's: no piece from a time to itself where the end
// of one step and the start of the next differ by a rounding. Per staircase its number of steps and the
// descriptions' pieces: one per step and the open end.
TEST(DynamicCoefficient, AGeneratedStaircaseIsDescribedWithoutEmptyPieces)
{
    struct TCase {
        double Start, Duration, From, To;
        int32_t Steps;
    } cases[] = {{0.0, 2.4, 0.0, 1.0, 1000}, {0.3, 0.7, 1.0, -1.0, 250}, {0.0, 3.0, 0.0, 2.0, 7}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Duration << " s in " << c.Steps << " steps");
        TDynamicPattern pattern;
        pattern.ShapeKind = 2;
        pattern.StartTime = c.Start;
        pattern.Duration = c.Duration;
        pattern.FirstValue = c.From;
        pattern.SecondValue = c.To;
        pattern.StepCount = c.Steps;
        TDynamischeLastenCoefficient k;
        AddDynamicPattern(k, pattern);
        std::string text;
        k.Describe(text);
        size_t pieces = 0;
        for (size_t at = text.find('('); at != std::string::npos; at = text.find('(', at + 1)) {
            const size_t colon = text.find(": ", at), arrow = text.find("s->", at), close = text.find(')', at);
            ASSERT_TRUE(colon != std::string::npos && arrow != std::string::npos && close != std::string::npos);
            const std::string from = text.substr(colon + 2, arrow - colon - 2);
            const std::string to = text.substr(arrow + 3, close - arrow - 3);
            EXPECT_NE(from + "s", to) << text.substr(at, close - at + 1);
            ++pieces;
        }
        EXPECT_EQ(pieces, static_cast<size_t>(c.Steps) + 1 + 1);
    }
}

// Alternating signals of thousands of pieces, as the pattern dialog generates them, are described piece by
// piece: the minimum in the first half of each period, the maximum in the second, each half from its start
// Start + k * Period / 2 to the next one's, and the open end at 0. Per signal its periods; the description has
// two pieces a period and the end.
TEST(DynamicCoefficient, ALongAlternatingSignalIsDescribedPieceByPiece)
{
    struct TCase {
        double Start, Period, Min, Max;
        int32_t Periods;
    } cases[] = {{0.0, 0.002, -1.0, 1.0, 1000}, {0.0, 0.002, -1.0, 1.0, 4000}, {0.3, 0.15, -2.5, 1.5, 501}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Periods << " periods of " << c.Period << " s from " << c.Start << " s");
        TDynamicPattern pattern;
        pattern.ShapeKind = 1;
        pattern.StartTime = c.Start;
        pattern.PeriodTime = c.Period;
        pattern.PeriodCount = c.Periods;
        pattern.FirstValue = c.Min;
        pattern.SecondValue = c.Max;
        TDynamischeLastenCoefficient k;
        AddDynamicPattern(k, pattern);
        ASSERT_EQ(k.Intervals.size(), 2u * static_cast<size_t>(c.Periods));
        std::string text;
        k.Describe(text);
        struct TPiece {
            double Factor, From, To; // To -1 for the open end
        };
        std::vector<TPiece> pieces;
        for (size_t at = text.find('('); at != std::string::npos; at = text.find('(', at + 1)) {
            const size_t colon = text.find(": ", at), arrow = text.find("s->", at), close = text.find(')', at);
            ASSERT_TRUE(colon != std::string::npos && arrow != std::string::npos && close != std::string::npos);
            const std::string to = text.substr(arrow + 3, close - arrow - 3);
            pieces.push_back({std::stod(text.substr(at + 2, colon - at - 2)),
                              std::stod(text.substr(colon + 2, arrow - colon - 2)), to.empty() ? -1.0 : std::stod(to)});
        }
        ASSERT_EQ(pieces.size(), 2u * static_cast<size_t>(c.Periods) + 1);
        for (size_t i = 0; i + 1 < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].Factor, i % 2 == 0 ? c.Min : c.Max) << "piece " << i;
            EXPECT_NEAR(pieces[i].From, c.Start + c.Period / 2 * static_cast<double>(i), 1e-9) << "piece " << i;
            EXPECT_EQ(pieces[i].To, pieces[i + 1].From) << "piece " << i;
        }
        EXPECT_EQ(pieces.back().Factor, 0.0);
        EXPECT_NEAR(pieces.back().From, c.Start + c.Period * c.Periods, 1e-9);
        EXPECT_EQ(pieces.back().To, -1.0);
    }
}

TEST(DynamicCoefficient, BreakpointsPreferAStartOnATie)
{
    TDynamischeLastenCoefficient k;
    k.AddInterval(1.0, 1.0, 0.0);
    k.AddInterval(-2.0, 1.0, 1.0);
    k.ResetCursor();
    double t = 0, f = 0;
    const double expected[][2] = {{0.0, 1.0}, {1.0, -2.0}, {2.0, 0.0}, {-1.0, 0.0}};
    for (const auto& e : expected) {
        k.NextBreakpoint(t, f);
        EXPECT_DOUBLE_EQ(t, e[0]);
        EXPECT_DOUBLE_EQ(f, e[1]);
    }
}

} // namespace
} // namespace veltrik

namespace veltrik {
namespace {

// A load group's kind holds in every combination: each combination takes the group as the generation
// takes that kind. Group 1 is the group whose kind is set; group 2 acts beside it in some cases.
TEST_F(CombinationsTest, AKindSetTakesTheGroupInEveryCombinationAsTheGenerationWould)
{
    struct TGroupState {
        double Max, Min;
        uint8_t Mode;
    };
    struct TCase {
        const char* Name;
        int16_t Kind;
        uint8_t CombKind, LimitState;
        TGroupState Before;
        double Group2;        // factor of group 2 in the combination (0: not in it)
        bool TwinWithoutGroup; // a combination of group 2 alone stands beside it already
        uint8_t Code;
        bool Changed;
        TGroupState After;
        int32_t Count;        // static combinations afterwards, the one standing beside it not counted
    };
    const uint8_t U = ckUltimate, S = ckServiceability, F = lsFundamental, Ch = lsCharacteristic;
    const TCase cases[] = {
        {"pattern set to always together: whole at 1.5, and 0 beside it", 1, U, F, {1.5, 0.0, gmPattern}, 1.0, false, 0,
         true, {1.5, 1.5, gmWhole}, 2},
        {"the favourable value alone acts nothing: no combination beside it", 1, U, F, {1.5, 0.0, gmPattern}, 0.0,
         false, 0, true, {1.5, 1.5, gmWhole}, 1},
        {"the favourable value stands already", 1, U, F, {1.5, 0.0, gmPattern}, 1.0, true, 0, true,
         {1.5, 1.5, gmWhole}, 1},
        {"one at a time set to always together", 1, U, F, {1.5, 0.0, gmSeparate}, 1.0, false, 0, true,
         {1.5, 1.5, gmWhole}, 2},
        {"fire kind is whole as well", 8, U, F, {1.5, 0.0, gmPattern}, 1.0, false, 0, true, {1.5, 1.5, gmWhole}, 2},
        {"always together set to all combinations: ultimate minimum", 2, U, F, {1.5, 1.5, gmWhole}, 0.0, false, 0,
         true, {1.5, 0.1, gmPattern}, 1},
        {"serviceability combinations take the serviceability minimum", 2, S, Ch, {1.0, 1.0, gmWhole}, 0.0, false, 0,
         true, {1.0, 0.2, gmPattern}, 1},
        {"a pattern stays as it is", 2, U, F, {1.5, 0.0, gmPattern}, 0.0, false, 0, false, {1.5, 0.0, gmPattern}, 1},
        {"a minimum equal to the factor leaves it whole", 2, U, F, {0.1, 0.1, gmWhole}, 0.0, false, 0, false,
         {0.1, 0.1, gmWhole}, 1},
        {"a combination without the group", 2, U, F, {0.0, 0.0, gmWhole}, 1.0, false, 0, false, {0.0, 0.0, gmWhole}, 1},
        {"the byte of a group without factor is the analysis' own", 1, U, F, {0.0, 0.0, gmPattern}, 1.0, false, 0,
         false, {0.0, 0.0, gmPattern}, 1},
        {"one load at a time", 3, U, F, {1.5, 1.5, gmWhole}, 0.0, false, 0, true, {1.5, 0.0, gmSeparate}, 1},
        {"one at a time set to all combinations", 2, U, F, {1.5, 0.0, gmSeparate}, 0.0, false, 0, true,
         {1.5, 0.0, gmPattern}, 1},
        {"a pattern byte on two equal factors is no pattern to undo", 1, U, F, {1.5, 1.5, gmPattern}, 0.0, false, 0,
         false, {1.5, 1.5, gmPattern}, 1},
        {"nor one to make where the minimum is the factor", 2, U, F, {0.1, 0.1, gmPattern}, 0.0, false, 0, false,
         {0.1, 0.1, gmPattern}, 1},
        {"whole with two factors is the engineer's: the run takes the greater", 1, U, F, {1.5, 0.5, gmWhole}, 0.0,
         false, 0, false, {1.5, 0.5, gmWhole}, 1},
        {"a seismic byte is the multimodal run's", 1, U, F, {1.0, 0.0, gmSeismic}, 0.0, false, 0, false,
         {1.0, 0.0, gmSeismic}, 1},
        {"a mass kind is no static kind", 5, U, F, {1.5, 0.0, gmPattern}, 0.0, false, 0, false,
         {1.5, 0.0, gmPattern}, 1},
        {"ASCE 7-10 rules set the factors by load type", 2, U, F, {1.6, 1.6, gmWhole}, 0.0, false, 5, false,
         {1.6, 1.6, gmWhole}, 1},
    };
    const uint8_t code = SteelCodeId;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        C.Clear(true);
        LoadNode(1);
        LoadNode(2);
        SteelCodeId = c.Code;
        LastCC& e = LoadGroupTable[1];
        e.GammaUnfavourable = 1.5, e.GammaFavourable = 0.1, e.ServiceFactor = 1.0, e.ExtraFactor = 0.2;
        auto K = Make("ULS 1");
        K->Kind = c.CombKind;
        K->LimitState = c.LimitState;
        K->MaxFactor[1] = c.Before.Max, K->MinFactor[1] = c.Before.Min, K->GroupModes[1] = c.Before.Mode;
        K->MaxFactor[2] = K->MinFactor[2] = c.Group2;
        C.AddCombination(std::move(K), false, false, false);
        if (c.TwinWithoutGroup) {
            auto twin = Make("own");
            twin->MaxFactor[2] = twin->MinFactor[2] = c.Group2;
            C.AddCombination(std::move(twin), false, false, false);
        }
        const int32_t before = C.Count();
        EXPECT_EQ(C.ApplyLoadGroupKind(1, static_cast<int16_t>(c.Kind)), c.Changed);
        const TCombinatie& k = *C.GetCombination(1);
        EXPECT_DOUBLE_EQ(k.MaxFactor[1], c.After.Max);
        EXPECT_DOUBLE_EQ(k.MinFactor[1], c.After.Min);
        EXPECT_EQ(k.GroupModes[1], c.After.Mode);
        EXPECT_DOUBLE_EQ(k.MaxFactor[2], c.Group2) << "other groups keep their factors";
        EXPECT_EQ(C.Count(), c.Count + (c.TwinWithoutGroup ? 1 : 0));
        if (C.Count() > before) {
            // The favourable value beside it, right after it, under a name of its own.
            const TCombinatie& v = *C.GetCombination(2);
            EXPECT_DOUBLE_EQ(v.MaxFactor[1], c.Before.Min);
            EXPECT_DOUBLE_EQ(v.MinFactor[1], c.Before.Min);
            EXPECT_EQ(v.GroupModes[1], gmWhole);
            EXPECT_DOUBLE_EQ(v.MaxFactor[2], c.Group2);
            EXPECT_NE(v.Name, k.Name);
        }
        // A second call finds nothing left to do.
        EXPECT_FALSE(C.ApplyLoadGroupKind(1, static_cast<int16_t>(c.Kind)));
        for (LastCC& entry : LoadGroupTable)
            entry = LastCC();
        NodeTable[1]->ClearChains();
    }
    SteelCodeId = code;
}

TEST_F(CombinationsTest, EveryGroupFollowsItsKindInTheGeneratedCombinationsAndTheGroupsThatChangedAreNamed)
{
    LoadNode(1);
    LoadNode(2);
    LoadNode(3);
    LoadGroupKinds[1] = 1, LoadGroupKinds[2] = 2, LoadGroupKinds[3] = 2;
    LoadGroupTable[2].GammaFavourable = LoadGroupTable[3].GammaFavourable = 0.0;
    auto K = Make("ULS 1", 1.35);
    K->MaxFactor[1] = 1.5, K->MinFactor[1] = 1.5;                              // always together: as it is
    K->MaxFactor[2] = 1.5, K->MinFactor[2] = 1.5;                              // made whole: stale
    K->MaxFactor[3] = 1.5, K->MinFactor[3] = 0.0, K->GroupModes[3] = gmPattern; // a pattern: as it is
    C.AddCombination(std::move(K), false, false, false);
    // The engineer's own combination (a name of the engineer's) keeps how it takes the groups.
    auto own = Make("Floors one by one", 1.35);
    own->MaxFactor[2] = own->MinFactor[2] = 1.5;
    own->MaxFactor[1] = 1.5, own->MinFactor[1] = 0.0, own->GroupModes[1] = gmSeparate;
    C.AddCombination(std::move(own), false, false, false);
    EXPECT_EQ(C.ApplyLoadGroupKinds(), std::vector<int32_t>{2});
    EXPECT_EQ(C.GetCombination(1)->GroupModes[2], gmPattern);
    EXPECT_EQ(C.GetCombination(2)->GroupModes[2], gmWhole);
    EXPECT_EQ(C.GetCombination(2)->GroupModes[1], gmSeparate);
    EXPECT_TRUE(C.ApplyLoadGroupKinds().empty());
}

// A group of all combinations set to always together splits every generated combination that held it in a
// pattern into the unfavourable and the favourable value. The favourable ones take the next free numbers of
// their caption and stand where those numbers belong, so the list reads in the order of its names, and the
// combinations that were there keep theirs.
TEST_F(CombinationsTest, TheFavourableValuesOfAKindSetToAlwaysTogetherStandInTheOrderOfTheirNames)
{
    struct TCase {
        const char* Name;
        std::vector<std::string> Before; // generated names, group 1 in a pattern in each
        std::vector<std::string> After;
    };
    const TCase cases[] = {
        {"two combinations", {"ULS 1", "ULS 2"}, {"ULS 1", "ULS 2", "ULS 3", "ULS 4"}},
        {"three combinations", {"ULS 1", "ULS 2", "ULS 3"}, {"ULS 1", "ULS 2", "ULS 3", "ULS 4", "ULS 5", "ULS 6"}},
        {"a number the engineer deleted is taken first", {"ULS 1", "ULS 3"}, {"ULS 1", "ULS 2", "ULS 3", "ULS 4"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        C.Clear(true);
        LoadNode(1);
        LoadNode(2);
        LoadGroupKinds[1] = 2;
        double imposed = 1.0;
        for (const std::string& name : c.Before) {
            auto K = Make(name, 1.35);
            K->MaxFactor[1] = 1.5, K->MinFactor[1] = 0.0, K->GroupModes[1] = gmPattern;
            K->MaxFactor[2] = K->MinFactor[2] = imposed; // each combination differs from the others
            imposed += 0.5;
            C.AddCombination(std::move(K), false, false, false);
        }
        // Ahead of them, an engineer's combination under a name of its own stays where it is.
        auto own = Make("Own", 1.0);
        C.StaticCombinations.insert(C.StaticCombinations.begin(), std::move(own));
        EXPECT_TRUE(C.ApplyLoadGroupKind(1, 1));
        std::vector<std::string> names;
        for (int32_t i = 2; i <= C.Count(); ++i)
            names.push_back(C.GetCombination(i)->Name);
        EXPECT_EQ(C.GetCombination(1)->Name, "Own");
        EXPECT_EQ(names, c.After);
        // Each favourable value is its original's factors with group 1 at the minimum, 0.
        for (int32_t i = 2; i <= C.Count(); ++i) {
            const TCombinatie& K = *C.GetCombination(i);
            EXPECT_EQ(K.GroupModes[1], gmWhole) << K.Name;
            EXPECT_DOUBLE_EQ(K.MaxFactor[1], K.MinFactor[1]) << K.Name;
        }
        const auto withFactor = [this](double Group1) {
            int32_t n = 0;
            for (int32_t i = 2; i <= C.Count(); ++i)
                n += C.GetCombination(i)->MaxFactor[1] == Group1;
            return n;
        };
        EXPECT_EQ(withFactor(1.5), static_cast<int32_t>(c.Before.size()));
        EXPECT_EQ(withFactor(0.0), static_cast<int32_t>(c.Before.size()));
        NodeTable[1]->ClearChains();
    }
    LoadGroupKinds[1] = 1;
}

} // namespace
} // namespace veltrik
