#include "input/CombinationWindowCommands.h"

#include <gtest/gtest.h>

#include "analysis/TResultaten.h"
#include "analysis/TResultatenReeks.h"
#include "analysis/TResultatenStaaf.h"
#include "input/TFilterGegevens.h"
#include "model/LoadGroupFlags.h"
#include "model/StructureModel.h"
#include "model/TCombinaties.h"

namespace veltrik {
namespace {

std::unique_ptr<TCombinatie> Combination(const std::string& name, uint8_t kind, uint8_t limitState)
{
    auto c = std::make_unique<TCombinatie>();
    c->Name = name;
    c->Kind = kind;
    c->LimitState = limitState;
    return c;
}

// A series of one bar whose station 5 holds the displacement (ux, uy, uz) and the fibre stress s.
std::unique_ptr<TResultatenReeks> Series(const std::string& name, double ux, double uy, double uz, double s)
{
    auto series = std::make_unique<TResultatenReeks>(name);
    series->SetBarCount(1);
    auto bar = std::make_unique<TResultatenStaaf>();
    bar->SetDisplacement1(5, ux);
    bar->SetDisplacement2(5, uy);
    bar->SetDisplacement3(5, uz);
    bar->SetStressMzMinus(5, s);
    series->SetBar(1, std::move(bar));
    return series;
}

TEST(TFilterGegevens, EnvelopeGivesBothSetsToTheMaxima)
{
    auto envelope = Series("env", 0.0, 0.0, 0.0, 10.0);
    envelope->SetEnvelope(true);
    auto maxSet = std::make_unique<TResultatenStaaf>();
    // The greatest set: a displacement of (3, 4, 0) mm has the resultant 5 mm; a stress of -250.
    maxSet->SetDisplacement1(2, 0.003);
    maxSet->SetDisplacement2(2, 0.004);
    maxSet->SetStressMyMinus(7, -250.0);
    envelope->SetBarMax(1, std::move(maxSet));
    TFilterGegegevensCombinatie item;
    item.SetSeries(envelope.get());
    EXPECT_NEAR(item.GetMaximum(ResultKindDisplacement), 0.005, 1e-15);
    EXPECT_DOUBLE_EQ(item.GetMaximum(ResultKindStress), 250.0);
}

TEST(TFilterGegevens, BoundsAreInclusiveAndExclusionsDropOnlyTheirKind)
{
    ResetStructureModel();
    InitializeStructureModel();
    TCombinaties combinations;
    combinations.StaticCombinations.push_back(Combination("G", ckLoadGroup, 0));
    combinations.StaticCombinations.push_back(Combination("ULS", ckUltimate, lsFundamental));
    combinations.StaticCombinations.push_back(Combination("ZC", ckServiceability, lsCharacteristic));
    combinations.StaticCombinations.push_back(Combination("QP", ckServiceability, lsQuasiPermanent));
    combinations.StaticCombinations.push_back(Combination("FC", ckServiceability, lsFrequent));
    // Stresses 30.5, 29.5, 30.0, 100 and 12 against a maximum of 100: percentages round half to even,
    // 30.5 % to 30 (in the band 0..30) and 29.5 % to 30 as well.
    const double stresses[5] = {30.5, 29.5, 30.0, 100.0, 12.0};
    std::vector<std::unique_ptr<TResultatenReeks>> series;
    TFilterGegevens data;
    data.SetItemCount(5);
    for (int i = 0; i < 5; ++i) {
        series.push_back(Series("c", 0, 0, 0, stresses[i]));
        auto item = std::make_unique<TFilterGegegevensCombinatie>();
        item->SetSeries(series.back().get());
        data.SetItem(i + 1, std::move(item));
    }
    struct TCase {
        const char* Name;
        int32_t Lower, Upper;
        uint8_t LoadGroup, Uls, QuasiPermanent, Frequent, Characteristic;
        std::vector<int32_t> Matches;
    };
    const TCase cases[] = {
        {"band 0..30, nothing excluded", 0, 30, 0, 0, 0, 0, 0, {1, 2, 3, 5}},
        {"load groups excluded", 0, 30, 1, 0, 0, 0, 0, {2, 3, 5}},
        {"all SLS excluded keep ULS and load group", 0, 100, 0, 0, 1, 1, 1, {1, 2}},
        {"ULS excluded", 30, 30, 0, 1, 0, 0, 0, {1, 3}},
        {"exactly on the upper bound 100", 100, 100, 0, 0, 0, 0, 0, {4}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        data.SetLowerBound(c.Lower);
        data.SetUpperBound(c.Upper);
        data.SetExclusions(c.LoadGroup, c.Uls, c.QuasiPermanent, c.Frequent, c.Characteristic);
        data.ApplyCriteria(ResultKindStress, 100.0, combinations);
        std::vector<int32_t> got;
        for (int32_t m = 1; m <= data.MatchCount(); ++m)
            for (int32_t i = 1; i <= data.ItemCount(); ++i)
                if (data.GetItem(i) == data.GetMatch(m))
                    got.push_back(i);
        EXPECT_EQ(got, c.Matches);
    }
    // A removed (inactive) item never matches; a maximum of 0 makes every percentage 0.
    data.GetItem(1)->SetActive(0);
    data.SetLowerBound(0);
    data.SetUpperBound(0);
    data.SetExclusions(0, 0, 0, 0, 0);
    data.ApplyCriteria(ResultKindStress, 0.0, combinations);
    EXPECT_EQ(data.MatchCount(), 4);
    EXPECT_EQ(data.GetMatch(0), nullptr);
    EXPECT_EQ(data.GetItem(6), nullptr);
}

TEST(TFilterGegevens, BarColourAndLength)
{
    EXPECT_EQ(FilterBarColour(30.0), TFilterBarColour::Yellow);
    EXPECT_EQ(FilterBarColour(30.01), TFilterBarColour::Green);
    EXPECT_EQ(FilterBarColour(80.0), TFilterBarColour::Green);
    EXPECT_EQ(FilterBarColour(80.01), TFilterBarColour::Red);
    EXPECT_EQ(FilterBarLength(100.0), 40);
    EXPECT_EQ(FilterBarLength(3.75), 2); // 1.5 pixels rounds half to even
}

class CombinationRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStructureModel();
        InitializeStructureModel();
        FinalizeModelResults();
        Results = &InitializeModelResults();
        for (const char* n : {"A", "B", "C", "D"})
            C.StaticCombinations.push_back(Combination(n, ckUltimate, lsFundamental));
        Results->CombinationResults().SetCount(4, true);
        for (int i = 1; i <= 4; ++i)
            Results->CombinationResults().SetSeries(i, Series(C.GetCombination(i)->Name, 0, 0, 0, i));
        for (const char* n : {"dyn1", "dyn2"})
            C.DynamicList.push_back(Combination(n, ckDynamic, 0));
    }
    void TearDown() override { FinalizeModelResults(); }
    std::vector<std::string> SeriesNames() const
    {
        std::vector<std::string> names;
        for (int i = 1; i <= Results->CombinationResults().Count(); ++i)
            names.push_back(Results->CombinationResults().GetSeries(i, false)->GetName());
        return names;
    }
    TCombinaties C;
    TResultaten* Results = nullptr;
};

TEST_F(CombinationRows, ARangeGoesWithItsSeries)
{
    EXPECT_EQ(CombinationAtRow(C, 5)->Name, "dyn1");
    EXPECT_EQ(CombinationAtRow(C, 7), nullptr);
    EXPECT_TRUE(DeleteCombinationRows(C, Results, 2, 3));
    ASSERT_EQ(C.Count(), 2);
    EXPECT_EQ(C.GetCombination(2)->Name, "D");
    EXPECT_EQ(SeriesNames(), (std::vector<std::string>{"A", "D"}));
    EXPECT_EQ(C.DynamicCount(), 2);
}

TEST_F(CombinationRows, DeletingADynamicCombinationKeepsTheModeShapes)
{
    // Six modes with frequencies 1..6 Hz; each mode series is named after its frequency.
    TResultatenDynamischeBerekening& dynamic = Results->DynamicResults();
    dynamic.SetModeCount(6);
    for (int m = 1; m <= 6; ++m) {
        dynamic.SetFrequency(m, m);
        dynamic.SetModeSeries(m, Series("mode " + std::to_string(m), 0, 0, 0, 0));
    }
    EXPECT_FALSE(DeleteCombinationRows(C, Results, 5, 5)); // dynamic combination 1
    ASSERT_EQ(C.DynamicCount(), 1);
    EXPECT_EQ(C.GetDynamic(1)->Name, "dyn2");
    EXPECT_EQ(dynamic.ModeCount(), 6);
    for (int m = 1; m <= 6; ++m) {
        ASSERT_NE(dynamic.GetModeSeries(m), nullptr);
        EXPECT_EQ(dynamic.GetModeSeries(m)->GetName(), "mode " + std::to_string(m));
        EXPECT_EQ(dynamic.GetFrequency(m), m);
    }
    EXPECT_EQ(SeriesNames().size(), 4u);
}

TEST_F(CombinationRows, FilteredNumbersGoHighestFirstAndOnce)
{
    EXPECT_TRUE(DeleteFilteredCombinations(C, Results, {1, 3, 3, 9, -1}));
    EXPECT_EQ(C.Count(), 2);
    EXPECT_EQ(SeriesNames(), (std::vector<std::string>{"B", "D"}));
    EXPECT_FALSE(DeleteFilteredCombinations(C, Results, {7}));
}

TEST(CombinationEditing, NamesAndFactors)
{
    TCombinaties c;
    c.StaticCombinations.push_back(Combination("ULS", ckUltimate, lsFundamental));
    c.StaticCombinations.push_back(Combination("uls (1)", ckUltimate, lsFundamental));
    EXPECT_EQ(UniqueNameExceptRow(c, "ULS", 1), "ULS");     // its own name stays
    EXPECT_EQ(UniqueNameExceptRow(c, "uls", 3), "uls (2)"); // case is ignored
    EXPECT_EQ(EvaluatedFactorText("2*0.6"), "1.20");
    EXPECT_EQ(EvaluatedFactorText("1,35"), "1.35");
    EXPECT_EQ(EvaluatedFactorText("abc"), "") << "unreadable: refused, not 0";
    EXPECT_FALSE(EvaluatedFactor("1.5*").has_value());
    EXPECT_EQ(FormatTextArgs("%d (%s) - %d (%s) 100%%", {"2", "B", "3", "C"}), "2 (B) - 3 (C) 100%");
    EXPECT_EQ(FormatIntegerText("Combination %d", 5), "Combination 5");
    auto fresh = NewCombinationTemplate(c, "Combinatie %d");
    EXPECT_EQ(fresh->Name, "Combinatie 3");
    EXPECT_EQ(fresh->MaxFactor[50], 1.0);
    EXPECT_EQ(fresh->PsiFactor[0], 1.0);
    EXPECT_EQ(fresh->SubCaseIndex[7], 1);
}

TEST(CombinationEditing, GroupModesByLoadKind)
{
    struct TCase {
        const char* Name;
        int16_t Kind;
        double Max, Min;
        bool Marked, Used;
        uint8_t Mode;
    };
    const TCase cases[] = {
        {"permanent 1.35 ~ 1.00: both values", 2, 1.35, 1.00, false, true, gmPattern},
        {"kind 3 marked, two factors: one at a time", 3, 1.5, 0.0, true, true, gmSeparate},
        {"kind 3 marked, equal factors: one case", 3, 1.5, 1.5, true, true, gmWhole},
        {"seismic with a factor", 4, 1.0, 1.0, false, true, gmSeismic},
        {"seismic without a factor", 4, 0.0, 0.0, false, true, gmWhole},
        {"dynamic event in use", 6, 1.0, 1.0, false, true, gmDynamicEvent},
        {"dynamic event unused", 6, 1.0, 1.0, false, false, gmWhole},
        {"train load", 9, 1.0, 1.0, false, true, gmTrainLoad},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(EditorGroupMode(c.Kind, c.Max, c.Min, c.Marked, c.Used), c.Mode);
    }
    EXPECT_EQ(EditorMarkFor(3), "*");
    EXPECT_EQ(EditorMarkFor(9), "\xC2\xB0\xC2\xB0");
    EXPECT_EQ(EditorMarkFor(2), "");
}

TEST(CombinationEditing, GroundClassEntries)
{
    struct TCase {
        const char* Name;
        int32_t Code, Class, Entry;
    };
    const TCase cases[] = {
        {"EN ground type A", scEN1998, 1, 0},  {"EN ground type C", scEN1998, 3, 2},
        {"EN ground type D", scEN1998, 4, -1}, {"EN ground type E (5)", scEN1998, 5, -1},
        {"NCSE class 0", scNCSE02, 0, -1},     {"ASCE class 0", scASCE710, 0, 0},
        {"ASCE class 2", scASCE710, 2, 2},     {"ASCE class 4", scASCE710, 4, -1},
        {"NSR class 1", scNSR10, 1, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(GroundClassEntry(c.Class, c.Code), c.Entry);
        int32_t back = 99;
        if (c.Entry >= 0) {
            ASSERT_TRUE(GroundClassOfEntry(c.Entry, c.Code, back));
            EXPECT_EQ(back, c.Class);
        } else {
            EXPECT_FALSE(GroundClassOfEntry(c.Entry, c.Code, back));
            EXPECT_EQ(back, 99); // no entry leaves the class alone
        }
    }
    int32_t g = 0;
    ASSERT_TRUE(GroundClassOfEntry(2, scASCE710, g)); // "Grondklasse C" under ASCE 7-10
    EXPECT_EQ(g, 2);
}

} // namespace
} // namespace veltrik
