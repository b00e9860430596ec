// Report runs one after the other in one run of the program, as an engineer makes them: RTF, preview,
// RTF again, print. Each run draws on a canvas of its own that dies with it; none may leave the drawing
// device pointing at it, and none may lose the project's combinations. The RTF is read back here by its
// table rows, so that its combination table is held against the factors the combinations were given.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "AnalysisDriverFixture.h"
#include "TestEnvironment.h"
#include "analysis/ResultsState.h"
#include "base/DrawingDevice.h"
#include "base/LanguageTable.h"
#include "files/PrintSettingsFile.h"
#include "files/ReportSettings.h"
#include "mainwindow/PrintDialogRun.h"
#include "mainwindow/ProjectReport.h"
#include "mainwindow/ReportPage.h"
#include "model/StructureTables.h"
#include "model/TCombinatie.h"
#include "model/TCombinaties.h"
#include "platform/Messages.h"
#include "platform/RecordingCanvas.h"
#include "project/TGeometryCollection.h"
#include "views/ViewFixture.h"

namespace veltrik::test {
namespace {

using TRows = std::vector<std::vector<std::string>>;

// The rows of every table of an RTF document, each row its cell texts (the writer's plain cells, which
// hold no group of their own).
TRows RtfTableRows(const std::string& Rtf)
{
    TRows rows;
    // A heading row's cells are kept with the next row ("\keepn").
    const std::regex cell(R"(\\pard\\intbl(?:\\keepn)?\\q[lrc]\\plain\\f1\\fs\d+(?:\\b)? ([^\n]*?)\\cell)");
    size_t from = 0;
    for (size_t end = Rtf.find("\\row", from); end != std::string::npos; end = Rtf.find("\\row", from)) {
        const std::string row = Rtf.substr(from, end - from);
        std::vector<std::string> cells;
        for (auto it = std::sregex_iterator(row.begin(), row.end(), cell); it != std::sregex_iterator(); ++it)
            cells.push_back((*it)[1]);
        if (!cells.empty())
            rows.push_back(cells);
        from = end + 4;
    }
    return rows;
}

std::string ReadFile(const std::string& Name)
{
    std::ifstream in(Name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class ReportRuns : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(UseEnglishTexts());
        InitProjectStructures();
        Frame();
    }
    void TearDown() override
    {
        ResultsAvailable = false;
        for (int g : {0, 1, 2, 5})
            LoadGroupTable[g].SetName("");
        FreeProjectStructures();
        ResetLanguageTable();
        ViewFixture::TearDown();
    }
    // A column and a beam; the imposed load (group 2) on the beam and the wind (group 5) at the top of the
    // column. Group 1 has a name but no load: the combinations window shows no column for it.
    void Frame()
    {
        AddNode(0, 0, 0);
        AddNode(0, 4, 0);
        AddNode(6, 4, 0);
        for (const auto& [a, b] : {std::pair{1, 2}, std::pair{2, 3}})
            BarTable[AddBar(a, b)]->Visible = 1;
        AddBarLoad(2, 2, 'E', -10, -10, 0);
        AddNodeLoad(2, 5, 'p', 20, 0, 0);
        LoadGroupTable[0].SetName("Eigen gewicht");
        LoadGroupTable[1].SetName("Sneeuw");
        LoadGroupTable[2].SetName("Nuttige last");
        LoadGroupTable[5].SetName("Wind");
        Combination("ULS 1", {{0, 1.35, 1.0, 1.0}, {2, 1.5, 1.5, 1.0}, {5, 1.5, 1.5, 0.6}});
        Combination("SLS", {{0, 1.0, 1.0, 1.0}, {2, 1.0, 1.0, 1.0}});
        ResultsAvailable = true;
    }
    struct TFactor {
        int Group;
        double Max, Min, Psi;
    };
    static void Combination(const std::string& Name, const std::vector<TFactor>& Factors)
    {
        auto c = std::make_unique<TCombinatie>();
        c->Name = Name;
        for (const TFactor& f : Factors) {
            c->MaxFactor[static_cast<size_t>(f.Group)] = f.Max;
            c->MinFactor[static_cast<size_t>(f.Group)] = f.Min;
            c->PsiFactor[static_cast<size_t>(f.Group)] = f.Psi;
        }
        CurrentCombinaties->StaticCombinations.push_back(std::move(c));
    }
    // The dialog's state for a report of the geometry and the combination factors of every structure.
    static TPrintSettingsWork Work()
    {
        TPrintSettingsWork work;
        work.Content.PrintGeometry = 1;
        work.Content.PrintCombinations = 1;
        work.StructureChoice.PrintAllStructures = 1;
        return work;
    }
    // The combination table as the combinations were entered: psi x factor, or psi x (max ~ min).
    TRows ExpectedTable() const
    {
        return {{GetLanguageText(0, 629, CurrentLanguage), "Eigen gewicht", "Nuttige last", "Wind"},
                {"ULS 1", "1.00 x (1.35 ~ 1.00)", "1.00 x 1.50", "0.60 x 1.50"},
                {"SLS", "1.00 x 1.00", "1.00 x 1.00", "0.00"}};
    }
    std::string Rtf(const std::string& Name)
    {
        const std::string file = Dir.File(Name);
        EXPECT_EQ(ExportRtfReport(file, Work(), TPrintSeriesList{}), TRtfSave::Saved);
        return ReadFile(file);
    }
    void Printed(TRecordingCanvas& Page, bool DirectToPrinter)
    {
        TProjectReportRequest request = MakePrintRequest(Work(), TPrintSeriesList{}, false);
        request.DirectToPrinter = DirectToPrinter;
        int32_t pageState = 0;
        PrintProjectReport(pageState, request, Page, 600, 4676, 6714);
    }

    TTempFolder Dir;
    TRecordingMessageUi Messages;
};

TEST_F(ReportRuns, RtfPreviewRtfAndPrintLeaveNoCanvasBehindAndKeepTheCombinations)
{
    // The program between two paints: no canvas.
    DeviceCanvas = nullptr;
    const std::string first = Rtf("first.rtf");
    EXPECT_EQ(DeviceCanvas, nullptr);
    ASSERT_EQ(CurrentCombinaties->Count(), 2);

    TRecordingCanvas preview;
    Printed(preview, false);
    EXPECT_EQ(DeviceCanvas, nullptr);

    const std::string second = Rtf("second.rtf");
    EXPECT_EQ(DeviceCanvas, nullptr);
    TRecordingCanvas printer;
    Printed(printer, true);
    EXPECT_EQ(DeviceCanvas, nullptr);
    EXPECT_EQ(CurrentCombinaties->Count(), 2);
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;

    // Both documents carry a picture and the combination table with its rows.
    for (const std::string* rtf : {&first, &second}) {
        EXPECT_NE(rtf->find("{\\pict\\wmetafile8"), std::string::npos);
        EXPECT_EQ(RtfTableRows(*rtf), ExpectedTable());
    }
    // The preview and the print show the same table: every header and cell text drawn.
    for (const TRecordingCanvas* page : {&preview, &printer})
        for (const auto& row : ExpectedTable())
            for (const std::string& text : row) {
                bool drawn = false;
                for (const TCanvasCall& c : page->Calls)
                    drawn = drawn || (c.Kind == TCanvasCall::TextOut && c.Text == text);
                EXPECT_TRUE(drawn) << text;
            }
}

// A device that had a canvas before a run is back on it afterwards.
TEST_F(ReportRuns, TheDeviceIsBackOnTheCanvasItHadBefore)
{
    TRecordingCanvas window;
    DeviceCanvas = &window;
    Rtf("kept.rtf");
    EXPECT_EQ(DeviceCanvas, &window);
    TRecordingCanvas preview;
    Printed(preview, false);
    EXPECT_EQ(DeviceCanvas, &window);
}

// A set-up that would print a blank page gets the active structure and the geometry, the loads and the
// combination factors (when there are combinations, results or not); one the engineer made is left as it is.
TEST(FirstReportChoices, AnEmptySetUpGetsTheActiveStructureAndTheUsualSections)
{
    TPrintSettingsWork work;
    ApplyFirstReportChoices(work, 3, 2, {0, 2, 5}, true);
    EXPECT_EQ(work.StructureChoice.StructureSelection, (std::vector<uint8_t>{0, 1, 0}));
    EXPECT_EQ(work.Content.PrintGeometry, 1);
    EXPECT_EQ(work.Content.PrintLoads, 1);
    EXPECT_EQ(work.Content.PrintCombinations, 1);
    for (int g = 0; g < LoadGroupTableSize; ++g)
        EXPECT_EQ(work.Content.PrintLoadGroups[static_cast<size_t>(g)], g == 0 || g == 2 || g == 5 ? 1 : 0) << g;

    // Without combinations no combination list; without an active structure the first.
    TPrintSettingsWork bare;
    ApplyFirstReportChoices(bare, 1, -1, {}, false);
    EXPECT_EQ(bare.StructureChoice.StructureSelection, (std::vector<uint8_t>{1}));
    EXPECT_EQ(bare.Content.PrintLoads, 0);
    EXPECT_EQ(bare.Content.PrintCombinations, 0);

    TPrintSettingsWork chosen;
    chosen.StructureChoice.PrintAllStructures = 1;
    chosen.StructureChoice.PrintQuantities = 1;
    ApplyFirstReportChoices(chosen, 2, 1, {0}, true);
    EXPECT_EQ(chosen.StructureChoice.StructureSelection, (std::vector<uint8_t>{0, 0}));
    EXPECT_EQ(chosen.Content.PrintGeometry, 0);
}

} // namespace
} // namespace veltrik::test
