#include "mainwindow/ProjectReport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ReportFixture.h"
#include "analysis/ResultsState.h"
#include "base/DrawingDevice.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/Real48.h"
#include "base/UnitTable.h"
#include "mainwindow/ReportPage.h"
#include "mainwindow/ReportProgress.h"
#include "mainwindow/ReportTables.h"
#include "model/CraneRunwayPaths.h"
#include "model/FileState.h"
#include "model/NationalCodeDefaults.h"
#include "model/SelectionCounts.h"
#include "model/TCombinatie.h"
#include "model/TCombinaties.h"
#include "model/Tlastenklasse.h"
#include "platform/RecordingCanvas.h"
#include "report/MaterialEstimate.h"
#include "report/ReportProject.h"

namespace veltrik {
namespace {

// One structure: the test's live model.
class TOneStructure : public IReportProject {
public:
    TReportStructureInfo Structure{"Hal", 1, 1, 0, true};
    int32_t Active = 1;
    int Restores = 0, Stores = 0;
    int32_t Count() const override { return 1; }
    TReportStructureInfo Info(int32_t) const override { return Structure; }
    int32_t ActiveIndex() const override { return Active; }
    void SetActiveIndex(int32_t I) override { Active = I; }
    void Restore(int32_t) override { ++Restores; }
    void Store(int32_t) override { ++Stores; }
};

class TRecordedProgress : public IReportProgress {
public:
    bool Shown = false, Hidden = false;
    std::vector<std::array<int32_t, 4>> Calls;
    void ShowProgress() override { Shown = true; }
    void HideProgress() override { Hidden = true; }
    void SetProgress(int32_t a, int32_t b, int32_t c, int32_t d) override { Calls.push_back({a, b, c, d}); }
};

class ProjectReport : public test::ReportFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        ResetReportSettings();
        ASSERT_NO_FATAL_FAILURE(StartReport(project, lngEnglish));
        ReportPageWidth = 1000;
        ReportPageHeight = 1400;
        ReportLineHeight = 20;
        ReportLeftMargin = ReportTopMargin = 50;
        ReportPreviewBox = nullptr;
        ReportPageCounter = 0;
    }
    void TearDown() override
    {
        ResultsAvailable = false;
        VisibilityMode = 1;
        EndReport();
        ModelFixture::TearDown();
    }
    // Texts written, in order.
    std::vector<std::string> Texts(const TRecordingCanvas& c) const
    {
        std::vector<std::string> texts;
        for (const TCanvasCall& call : c.Calls)
            if (call.Kind == TCanvasCall::TextOut)
                texts.push_back(call.Text);
        return texts;
    }
    static size_t Find(const std::vector<std::string>& texts, const std::string& t)
    {
        return static_cast<size_t>(std::find(texts.begin(), texts.end(), t) - texts.begin());
    }
    TCombinatie& AddCombination(const std::string& name)
    {
        auto c = std::make_unique<TCombinatie>();
        c->Name = name;
        TCombinatie& ref = *c;
        CurrentCombinaties->StaticCombinations.push_back(std::move(c));
        return ref;
    }
    TOneStructure project;
};

TEST_F(ProjectReport, CombinationCellsFollowTheFactors)
{
    TCombinatie c;
    struct TCase {
        double u, v, w;
        uint8_t mode;
        const char* text;
    } cases[] = {
        {1.35, 1.35, 1.0, 0, "1.00 x 1.35"},        {1.35, 1.0, 0.7, 0, "0.70 x (1.35 ~ 1.00)"},
        {0.0, 1.0, 1.0, 0, "0.00"},                 {1.5, 0.0, 0.0, 0, "0.00"},
        {1.5, 1.5, 1.0, gmSeparate, "1.00 x 1.50*"}, {1.5, 0.0, 1.0, gmTrainLoad, "1.00 x (1.50 ~ 0.00)>>"},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.text);
        c.MaxFactor[3] = k.u;
        c.MinFactor[3] = k.v;
        c.PsiFactor[3] = k.w;
        c.GroupModes[3] = k.mode;
        EXPECT_EQ(CombinationFactorCell(c, 3), k.text);
    }
}

// Every column is as wide as its widest text and the margin, whatever the order of its texts: a name a few
// points wider than the header ("Imposed load" under "Combination") ran over the column's rule.
TEST_F(ProjectReport, EveryBandedColumnHoldsItsWidestTextWithItsMargin)
{
    // Narrow letters, so that a text is a few points wider than the one before it, as on a printed page.
    canvas.CharWidth = 3;
    const std::vector<std::vector<std::vector<std::string>>> tables = {
        {{"Combination", "Self weight"}, {"Imposed load", "1.00 x 1.35"}, {"ULS 1", "0.00"}},
        {{"A", "B"}, {"AB", "BB"}, {"ABC", "B"}},
        {{"Wide header", "x"}, {"a", "xx"}},
    };
    for (const auto& cells : tables) {
        SCOPED_TRACE(cells[0][0]);
        TBandedTable table;
        table.Cells = cells;
        SizeBandedColumns(table);
        ASSERT_EQ(table.Widths.size(), cells[0].size());
        for (size_t c = 0; c < table.Widths.size(); ++c) {
            int32_t widest = 0;
            for (const auto& row : cells)
                widest = std::max(widest, DevTextWidth(row[c]));
            EXPECT_EQ(table.Widths[c], widest + 5) << "column " << c;
        }
    }
}

TEST_F(ProjectReport, AllZeroFactorColumnsAreHiddenButTheBandsKeepTheFullWidth)
{
    ReportPageWidth = 6000;
    for (int i = 1; i <= 30; ++i) {
        TCombinatie& c = AddCombination("C" + std::to_string(i));
        c.MaxFactor[0] = c.MinFactor[0] = 1.35;
        c.PsiFactor[0] = 1.0;
    }
    int32_t line = 0;
    PrintCombinationTable(line, 20, ReportLeftMargin, ReportTopMargin, ReportLineHeight, ReportLineHeight, 1);
    const auto texts = Texts(canvas);
    EXPECT_LT(Find(texts, "Hal: Load combinations"), texts.size());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "0.00"), 0);  // groups 1..8 hidden
    EXPECT_EQ(Find(texts, GetLanguageText(0, 318, 4)), texts.size()); // their headers too
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "1.00 x 1.35"), 30);
    // The table is far narrower than the page: it continues in further bands with the header repeated.
    const auto headers = std::count(texts.begin(), texts.end(), GetLanguageText(0, 629, 4));
    EXPECT_GE(headers, 2);
    EXPECT_EQ(ReportPageCounter, 0) << "the bands fit on the page";
}

// The table has no factors for the dynamic combinations: a line under it names them, after the last row, and
// only when there are any.
TEST_F(ProjectReport, TheLineUnderTheCombinationsTableNamesTheDynamicCombinations)
{
    ReportPageWidth = 6000;
    TCombinatie& g = AddCombination("G");
    g.MaxFactor[0] = g.MinFactor[0] = g.PsiFactor[0] = 1.0;
    for (const bool dynamic : {false, true}) {
        SCOPED_TRACE(dynamic);
        if (dynamic)
            for (const char* name : {"Ramp", "Sudden"}) {
                auto c = std::make_unique<TCombinatie>();
                c->Name = name;
                c->Kind = ckDynamic;
                CurrentCombinaties->DynamicList.push_back(std::move(c));
            }
        canvas.Calls.clear();
        int32_t line = 0;
        PrintCombinationTable(line, 20, ReportLeftMargin, ReportTopMargin, ReportLineHeight, ReportLineHeight, 1);
        const auto texts = Texts(canvas);
        const std::string note = DynamicCombinationsNote();
        EXPECT_EQ(note.empty(), !dynamic);
        if (!dynamic)
            continue;
        EXPECT_NE(note.find("Ramp, Sudden"), std::string::npos) << note;
        const size_t at = Find(texts, note);
        ASSERT_LT(at, texts.size());
        EXPECT_GT(at, Find(texts, "1.00 x 1.00")) << "under the table";
    }
}

TEST_F(ProjectReport, AWideTableContinuesOnANewPageWithItsTitle)
{
    ReportPageWidth = 300; // one band only
    for (int i = 1; i <= 30; ++i) {
        TCombinatie& c = AddCombination("C" + std::to_string(i));
        c.MaxFactor[0] = c.MinFactor[0] = c.PsiFactor[0] = 1.0;
    }
    int32_t line = 0;
    PrintCombinationTable(line, 10, ReportLeftMargin, ReportTopMargin, ReportLineHeight, ReportLineHeight, 1);
    const auto texts = Texts(canvas);
    EXPECT_GE(ReportPageCounter, 2);
    EXPECT_GE(std::count(texts.begin(), texts.end(), "Hal: Load combinations"), 3);
}

TEST_F(ProjectReport, EqualLoadDescentsGiveOneTableNamingEveryBar)
{
    AddLine(4); // bars 1..3
    const auto give = [](int32_t bar, int32_t group, double weight) {
        TBarLoadItemData item{};
        item.Kind = 'q';
        AppendToChain(BarTable[bar]->LoadChain[static_cast<size_t>(group - 1)], item);
        AnalyseModel->LoadDescent().SyncBarRow(bar);
        auto d = std::make_unique<TLastendaling>();
        d->SetCount(1);
        TBelastingLastendaling r;
        r.Name = "Beton";
        r.Values = {weight, 0, 0.2, 1.0, 0.5, 4.0};
        d->SetRecord(r, 1);
        AnalyseModel->LoadDescent().SetBarEntry(bar, group, 1, std::move(d));
    };
    give(1, 1, 25);
    give(2, 1, 25);
    give(3, 2, 24); // another descent
    const auto blocks = CollectLoadDescentBlocks();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].Numbers, "1, 2");
    EXPECT_EQ(blocks[1].Numbers, "3");
    ASSERT_EQ(blocks[0].Rows.size(), 3u); // header, the record, the total
    // 1.0 × 0.2 × 0.5 m × 25 kN/m³ = 2.5 kN; one record: its text is the total
    EXPECT_EQ(blocks[0].Rows[1][6], FormatQuantityShort(10026, 2.5));
    EXPECT_EQ(blocks[0].Rows[2][6], blocks[0].Rows[1][6]);
    EXPECT_DOUBLE_EQ(blocks[0].SpreadLength, 4.0);
}

// Whether a load group gets a loads picture (and a row in the print dialog's load list): an item of no size
// or one on a bar the report leaves out draws nothing; groups of masses and moving loads follow their kind.
TEST_F(ProjectReport, ALoadGroupHasAPictureOnlyWhenSomethingOfItIsDrawn)
{
    const std::array<int16_t, LoadGroupTableSize> savedKinds = [] {
        std::array<int16_t, LoadGroupTableSize> k{};
        std::copy(std::begin(LoadGroupKinds), std::end(LoadGroupKinds), k.begin());
        return k;
    }();
    struct TCase {
        const char* Name;
        bool OnBar;        // else a node load on node 3 (the end of bar 2)
        char Kind;
        double Value;      // the item's first value
        bool BarVisible;   // bar 2 is visible (bar 1 never is)
        int32_t Scope;     // the report's bar scope
        int16_t GroupKind; // the load group's kind
        bool Expected;
    };
    const TCase cases[] = {
        {"bar line load", true, 'Y', -5.0, true, 2, 2, true},
        {"bar point load", true, 'P', 1.5, true, 2, 2, true},
        {"a bar load of no size", true, 'Y', 1e-35, true, 1, 2, false},
        {"a zero bar load", true, 'Y', 0.0, true, 1, 2, false},
        {"a kind the picture does not draw", true, 'q', 5.0, true, 1, 2, false},
        {"bar load on a hidden bar, visible bars only", true, 'Y', -5.0, false, 2, 2, false},
        {"bar load on a hidden bar, every bar", true, 'Y', -5.0, false, 1, 2, true},
        {"node force at the end of a visible bar", false, 'p', 3.0, true, 2, 2, true},
        {"node force with no visible bar", false, 'p', 3.0, false, 2, 2, false},
        {"node force, every bar", false, 'p', 3.0, false, 1, 2, true},
        {"imposed displacement", false, 'v', 0.01, true, 2, 2, true},
        {"a zero node load", false, 'm', 0.0, true, 1, 2, false},
        {"masses for vibration without loads", true, 'Y', 0.0, true, 1, 5, true},
        {"seismic masses without multimodal combinations", true, 'Y', 0.0, true, 1, 4, false},
        {"moving load without paths", true, 'Y', 0.0, true, 1, 9, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetStructureModel();
        AddLine(3); // bars 1 and 2, nodes 1..3
        BarTable[1]->Visible = 0;
        BarTable[2]->Visible = c.BarVisible ? 1 : 0;
        VisibilityMode = c.Scope;
        LoadGroupKinds[3] = c.GroupKind;
        if (c.OnBar) {
            TBarLoadItemData item{};
            item.Kind = c.Kind;
            item.Value1 = DoubleToReal48(c.Value);
            AppendToChain(BarTable[c.BarVisible || c.Scope == 1 ? 2 : 1]->LoadChain[2], item);
        } else {
            TNodeLoadItemData item{};
            item.Kind = c.Kind;
            item.ValueY = DoubleToReal48(c.Value);
            AppendToChain(NodeTable[3]->LoadChain[2], item);
        }
        EXPECT_EQ(LoadGroupHasLoads(3), c.Expected);
        EXPECT_TRUE(LoadGroupHasLoads(0)) << "the self weight always has its picture";
        EXPECT_FALSE(LoadGroupHasLoads(4)) << "a group without items";
    }
    // Seismic masses with a multimodal combination and a moving load with a path do have a picture.
    ResetStructureModel();
    AddLine(3);
    VisibilityMode = 1;
    LoadGroupKinds[3] = 4;
    CurrentCombinaties->AddDefaultMultimodal();
    EXPECT_TRUE(LoadGroupHasLoads(3));
    LoadGroupKinds[3] = 9;
    EXPECT_FALSE(LoadGroupHasLoads(3));
    CraneRunwayPaths.resize(LoadGroupTableSize);
    CraneRunwayPaths[3].push_back(TKraanbaanPad{});
    EXPECT_TRUE(LoadGroupHasLoads(3));
    ClearCraneRunwayPaths();
    std::copy(savedKinds.begin(), savedKinds.end(), std::begin(LoadGroupKinds));
}

TEST_F(ProjectReport, LoadDescentLoadsByVolumeOrArea)
{
    // The dimension cells as the table prints them, in the user's length unit.
    const auto len = [](double m) { return FormatQuantity(10001, m); };
    const auto row = [](const std::string& w, const std::string& s, const std::string& a, const std::string& b,
                        const std::string& c) { return std::vector<std::string>{"x", w, s, a, b, c, ""}; };
    auto volume = row("25", "0", len(2), len(0.5), len(0.2));
    ComputeLoadDescentLoad(volume, 25, 0);
    EXPECT_EQ(volume[6], FormatQuantityShort(10026, 2 * 0.5 * 0.2 * 25.0));
    auto area = row("0", "3", len(2), len(0.5), len(0));
    ComputeLoadDescentLoad(area, 0, 3);
    EXPECT_EQ(area[6], FormatQuantityShort(10026, 2 * 0.5 * 3.0));
    auto both = row("25", "3", len(2), len(0.5), "abc"); // not a number: 0, so area × surface load
    ComputeLoadDescentLoad(both, 25, 3);
    EXPECT_EQ(both[5], "0");
    EXPECT_EQ(both[6], FormatQuantityShort(10026, 2 * 0.5 * 3.0));
    auto bothHigh = row("25", "3", len(2), len(0.5), len(0.2)); // a height: volume × unit weight
    ComputeLoadDescentLoad(bothHigh, 25, 3);
    EXPECT_EQ(bothHigh[6], FormatQuantityShort(10026, 2 * 0.5 * 0.2 * 25.0));
    // A weight of nothing shown with its decimals is no weight: the area load gives the load even with a
    // height, as with a weight shown as "0" (6 m × 5 m × 0.5 kN/m² = 15 kN).
    for (const char* noWeight : {"0", "0.0", "0.00"}) {
        SCOPED_TRACE(noWeight);
        auto areaWithHeight = row(noWeight, "0.5", len(6), len(5), len(0.2));
        ComputeLoadDescentLoad(areaWithHeight, 0, 0.5);
        EXPECT_EQ(areaWithHeight[6], FormatQuantityShort(10026, 6 * 5 * 0.5));
    }
    // The third dimension is compared in metres: 0.005 mm is no height, whatever the digits shown.
    const TUnitEntry savedLength = UnitTable[1];
    UnitTable[1].Factor = 0.001;
    UnitTable[1].Decimals = 3;
    auto thinInMm = row("25", "3", "2000", "500", "0.005");
    ComputeLoadDescentLoad(thinInMm, 25, 3);
    UnitTable[1] = savedLength;
    EXPECT_EQ(thinInMm[6], FormatQuantityShort(10026, 2 * 0.5 * 3.0));
    auto none = row("25", "3", len(2), "", len(1));
    ComputeLoadDescentLoad(none, 25, 3);
    EXPECT_TRUE(none[6].empty());
}

TEST_F(ProjectReport, ProgressBarPosition)
{
    EXPECT_EQ(ReportProgressPosition(0, 0, 0, 0), 100);
    EXPECT_EQ(ReportProgressCount(0, 0), "0 / 0");
    EXPECT_EQ(ReportProgressPosition(1, 1, 2, 2), 50);
    EXPECT_EQ(ReportProgressPosition(5, 5, 2, 2), 100); // past the totals the bar stays full
    EXPECT_EQ(ReportProgressPosition(1, 0, 3, 0), 33);
}

TEST_F(ProjectReport, SectionsComeInTheirOrderAndTheFlagsStayAsTheyWere)
{
    AddLine(3);
    BarTable[1]->Visible = 1;
    BarTable[1]->Selected[2] = 1;
    BarTable[2]->WorkFlag = 1;
    NodeTable[2]->Selected[0] = 1;
    TCombinatie& c = AddCombination("ULS");
    c.MaxFactor[0] = c.MinFactor[0] = c.PsiFactor[0] = 1.0;
    ResultsAvailable = true;
    TBarLoadItemData item{};
    item.Kind = 'P';
    AppendToChain(BarTable[1]->LoadChain[0], item);
    AnalyseModel->LoadDescent().SyncBarRow(1);
    auto d = std::make_unique<TLastendaling>();
    d->SetCount(1);
    TBelastingLastendaling r;
    r.Name = "Vloer";
    r.Values = {0, 5, 0, 2, 3, 0};
    d->SetRecord(r, 1);
    AnalyseModel->LoadDescent().SetBarEntry(1, 1, 1, std::move(d));

    TProjectReportRequest request;
    request.Options.PrintCombinations = 1;
    request.Options.Value23 = 2; // the table bar mode
    request.ProjectOptions.PrintLoadDescent = 1;
    request.ProjectOptions.PrintQuantities = 1;
    request.ProjectOptions.StructureSelection = {1};
    TRecordedProgress progress;
    request.Progress = &progress;
    std::vector<uint8_t> before;
    for (int32_t b = 1; b <= BarCount; ++b)
        before.insert(before.end(), {BarTable[b]->Visible, BarTable[b]->Selected[2], BarTable[b]->WorkFlag});
    TRecordingCanvas page;
    int32_t state = 0;
    PrintProjectReport(state, request, page, 600, 4960, 7016);

    const auto texts = Texts(page);
    const size_t descent = Find(texts, "Hal: Load descent");
    const size_t combinations = Find(texts, "Hal: Load combinations");
    ASSERT_LT(descent, texts.size());
    ASSERT_LT(combinations, texts.size());
    EXPECT_LT(descent, combinations);
    EXPECT_LT(Find(texts, "Bar 1"), combinations);
    std::vector<uint8_t> after;
    for (int32_t b = 1; b <= BarCount; ++b)
        after.insert(after.end(), {BarTable[b]->Visible, BarTable[b]->Selected[2], BarTable[b]->WorkFlag});
    EXPECT_EQ(after, before);
    EXPECT_EQ(NodeTable[2]->Selected[0], 1);
    EXPECT_EQ(VisibilityMode, 2);
    EXPECT_EQ(DeviceCanvas, &canvas) << "the screen's canvas is back";
    EXPECT_EQ(DeviceScale, 1);
    EXPECT_TRUE(progress.Shown);
    EXPECT_TRUE(progress.Hidden);
    ASSERT_FALSE(progress.Calls.empty());
    // Totals: the load descent, the combinations and the summary are lists; no drawing is counted.
    EXPECT_EQ(progress.Calls.front(), (std::array<int32_t, 4>{0, 0, 0, 3}));
    EXPECT_EQ(project.Active, 1);
}

// The combinations are input: the table of each chosen structure prints, and is counted, whether that
// structure has results or not (the first has, the second has not; making a structure live sets its state).
TEST_F(ProjectReport, EveryChosenStructurePrintsItsCombinationsWithOrWithoutResults)
{
    class TResultsOfTheFirst : public IReportProject {
    public:
        int32_t Count() const override { return 2; }
        TReportStructureInfo Info(int32_t i) const override { return {i == 1 ? "Hal" : "Luifel", 1, 1, 0, true}; }
        int32_t ActiveIndex() const override { return 1; }
        void Restore(int32_t i) override { ResultsAvailable = i == 1; }
    } mixed;
    SetReportProject(&mixed);
    TCombinatie& c = AddCombination("ULS");
    c.MaxFactor[0] = c.MinFactor[0] = c.PsiFactor[0] = 1.0;
    const struct {
        const char* Case;
        std::vector<uint8_t> Chosen;
        bool Hal, Luifel;
    } cases[] = {
        {"both", {1, 1}, true, true},
        {"the one with results", {1, 0}, true, false},
        {"the one without", {0, 1}, false, true},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.Case);
        TProjectReportRequest request;
        request.Options.PrintCombinations = 1;
        request.ProjectOptions.StructureSelection = t.Chosen;
        TRecordedProgress progress;
        request.Progress = &progress;
        TRecordingCanvas page;
        int32_t state = 0;
        PrintProjectReport(state, request, page, 600, 4960, 7016);
        const auto texts = Texts(page);
        EXPECT_EQ(Find(texts, "Hal: Load combinations") < texts.size(), t.Hal);
        EXPECT_EQ(Find(texts, "Luifel: Load combinations") < texts.size(), t.Luifel);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "1.00 x 1.00"), (t.Hal ? 1 : 0) + (t.Luifel ? 1 : 0));
        // One list per table.
        ASSERT_FALSE(progress.Calls.empty());
        EXPECT_EQ(progress.Calls.front()[3], (t.Hal ? 1 : 0) + (t.Luifel ? 1 : 0));
    }
    SetReportProject(&project);
}

TEST_F(ProjectReport, SummaryModesPrintOnlyTheirKind)
{
    auto steel = test::MakeRectangle("A", 100, 200);
    AddNode(0);
    AddNode(3);
    AddBar(1, 2, steel.get());
    BarTable[1]->Visible = 1;
    ResultsAvailable = true;
    SetDesignIncompleteTest([] { return false; }); // the bar passes its design
    for (int32_t mode : {1, 3}) {
        SCOPED_TRACE(mode);
        TProjectReportRequest request;
        request.Mode = mode;
        request.ProjectOptions.StructureSelection = {1};
        TRecordedProgress progress;
        TRecordingCanvas page;
        int32_t state = 0;
        PrintProjectReport(state, request, page, 600, 4960, 7016);
        const auto texts = Texts(page);
        const bool steelTitle = Find(texts, GetLanguageText(0, 610, 4)) < texts.size();
        EXPECT_EQ(steelTitle, mode == 1);
        EXPECT_EQ(Find(texts, "Hal: Load combinations"), texts.size());
        EXPECT_TRUE(progress.Calls.empty());
    }
    SetDesignIncompleteTest(nullptr);
}

TEST_F(ProjectReport, TheSummaryNamesAStructureItLeavesOut)
{
    auto steel = test::MakeRectangle("A", 100, 200);
    AddNode(0);
    AddNode(3);
    AddBar(1, 2, steel.get());
    BarTable[1]->Visible = 1;
    ResultsAvailable = true; // but the bar was never checked
    TProjectReportRequest request;
    request.Mode = 1;
    request.ProjectOptions.StructureSelection = {1};
    TRecordingCanvas page;
    int32_t state = 0;
    PrintProjectReport(state, request, page, 600, 4960, 7016);
    const auto texts = Texts(page);
    EXPECT_EQ(Find(texts, GetLanguageText(0, 610, 4)), texts.size()); // no table
    const std::string why = FormatCheckedArguments(GetLanguageText(0, kEstimateDesignFailsText, 4), {"Hal", "1"});
    EXPECT_LT(Find(texts, why), texts.size()) << why;
    // The list of bars reads right whether it names one bar or several ("bar 2, 3, 4, 5 has" did not).
    for (const char* bars : {"1", "2, 3, 4, 5"})
        EXPECT_EQ(FormatCheckedArguments(GetLanguageText(0, kEstimateDesignFailsText, 4), {"Hal", bars}),
                  std::string("Hal is not counted: bars not designed or not passing their design: ") + bars);
}

} // namespace
} // namespace veltrik

namespace veltrik {
namespace {

TEST_F(ProjectReport, SketchesFollowEachOtherPerMemberGroup)
{
    AddLine(4);
    BarTable[1]->MemberNumber = 1;
    BarTable[2]->MemberNumber = 1;
    BarTable[3]->MemberNumber = 3; // group 2 has no bar
    std::vector<std::pair<int32_t, int32_t>> drawn; // (group, Y)
    ReportSectionHooks().DrawReinforcementSketch = [&](int32_t& Y, int32_t&, int32_t& Group, int32_t&, int32_t,
                                                       int32_t, int32_t, int32_t, int32_t, double, bool, int32_t) {
        drawn.emplace_back(Group, Y);
        if (Group != 2)
            Y += 400; // a sketch that took room
    };
    TProjectReportRequest request;
    request.Mode = ReportModeSketches;
    request.SketchesWanted = true;
    request.ProjectOptions.StructureSelection = {1};
    TRecordingCanvas page;
    int32_t state = 0;
    PrintProjectReport(state, request, page, 600, 4960, 7016);
    ReportSectionHooks().DrawReinforcementSketch = nullptr;
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0], std::make_pair(1, 0));
    EXPECT_EQ(drawn[1], std::make_pair(2, 530)); // 400 + the gap of 130
    EXPECT_EQ(drawn[2], std::make_pair(3, 530)); // group 2 took no room: no gap
    const auto texts = Texts(page);
    EXPECT_LT(Find(texts, GetLanguageText(0, 953, 4)), texts.size());
    EXPECT_EQ(Find(texts, "Hal: Load combinations"), texts.size());
}

TEST_F(ProjectReport, GoverningBarsForTablesLeaveVisibilityAsItWas)
{
    AddLine(5);
    for (int32_t b = 1; b <= BarCount; ++b)
        BarTable[b]->Visible = b != 3;
    ResultsAvailable = true;
    TProjectReportRequest request;
    request.Options.Option5 = 1;  // result tables
    request.Options.Value23 = 2;  // bars by their visibility
    request.Options.Option25 = 1; // governing bars only
    request.Options.Value26 = 1;
    request.DrawingSeries[0] = {true};
    request.TableSeries[1] = {true}; // per-bar displacements
    request.SeriesNames = {"LC1"};
    TRecordingCanvas page;
    int32_t state = 0;
    PrintProjectReport(state, request, page, 600, 4960, 7016);
    for (int32_t b = 1; b <= BarCount; ++b)
        EXPECT_EQ(BarTable[b]->Visible, b != 3) << b;
    EXPECT_EQ(VisibilityMode, 2);
}

// After a check run the member checks' results are there (MemberChecksDone), while the analysis that ran
// before cleared its own record of them: the report counts the check drawings (kinds 14 and 15) and prints
// both check tables, and without check results it leaves them out.
TEST_F(ProjectReport, TheCheckDrawingsAndTablesFollowTheMemberChecksResults)
{
    AddLine(2);
    ResultsAvailable = true;
    CheckResultsAvailable = false;
    ReportStructureDrawings = true;
    TProjectReportRequest request;
    request.ProjectOptions.StructureSelection = {1};
    request.Options.PrintPlots = 1;
    request.Options.Option5 = 1;        // result tables
    request.DrawingSeries[0] = {false}; // one series, not drawn as kind 1
    request.DrawingSeries[13] = {true};
    request.DrawingSeries[14] = {true};
    request.TableSeries[12] = {true};
    request.TableSeries[13] = {true};
    request.SeriesNames = {"LC1"};
    std::vector<char> tables;
    TReportSectionHooks& hooks = ReportSectionHooks();
    const TReportSectionHooks kept = hooks;
    hooks.PrintSteelCheckTableA = [&](TReportSectionArgs&, const TPrintAlgemeneGegevens&, int32_t, int32_t) {
        tables.push_back('A');
    };
    hooks.PrintSteelCheckTableB = [&](TReportSectionArgs&, const TPrintAlgemeneGegevens&, int32_t, int32_t) {
        tables.push_back('B');
    };
    for (const bool checked : {true, false}) {
        SCOPED_TRACE(checked ? "checked" : "not checked");
        MemberChecksDone = checked;
        int32_t drawings = 0, lists = 0;
        CountReportItems(request, drawings, lists);
        EXPECT_EQ(drawings, checked ? 2 : 0);
        tables.clear();
        TRecordingCanvas page;
        int32_t state = 0;
        PrintProjectReport(state, request, page, 600, 4960, 7016);
        EXPECT_EQ(tables, checked ? (std::vector<char>{'A', 'B'}) : std::vector<char>{});
    }
    hooks = kept;
    ReportStructureDrawings = false;
    MemberChecksDone = false;
}

} // namespace
} // namespace veltrik
