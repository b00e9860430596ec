// A report, a print or a preview makes every chosen structure of a project live in turn and must give each
// one back as it found it: no structure may come out of it holding another structure's model, which the
// next save would write. The engineer's walk: a project of several structures, the one in the middle
// active, a report of any options over any structures, out through RTF, the preview, the printer, a
// cancel or an error halfway; then the project's ledger (every structure's nodes, bars and sections, as a
// save writes them) is compared with the one before.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "A4Printer.h"
#include "FileTestHelpers.h"
#include "RtfWellFormed.h"
#include "TestEnvironment.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenLastenReeksen.h"
#include "analysis/TResultatenReeks.h"
#include "base/LanguageTable.h"
#include "base/TPreviewDocument.h"
#include "base/TPrintPreviewBox.h"
#include "base/RtfDocument.h"
#include "files/PrintSettingsFile.h"
#include "files/ReportSettings.h"
#include "mainwindow/PrintDialogRun.h"
#include "mainwindow/ProjectReport.h"
#include "mainwindow/ReinforcementSheet.h"
#include "mainwindow/ReportProgress.h"
#include "mainwindow/RtfReport.h"
#include "model/FileState.h"
#include "model/StructureTables.h"
#include "model/TSectie.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "platform/RecordingCanvas.h"
#include "project/TGeometryCollection.h"
#include "report/MaterialEstimate.h"
#include "views/ViewFixture.h"

namespace veltrik::test {
namespace {

class TAnsweringPrinter : public TA4Printer {
public:
    bool Answer = true;
    TRecordingCanvas Page;
    bool PrintDialog(const TPrintDialogOptions&, TPrintChoice&) override { return Answer; }
    bool SetupDialog() override { return false; }
    ICanvas& BeginDoc(const std::string&) override { return Page; }
    ICanvas& NewPage() override { return Page; }
    void EndDoc() override {}
    void AbortDoc() override {}
    void DrawMetafile(const TMetafile&, const TRect&) override {}
};

class TCountingProgress : public IReportProgress {
public:
    int Steps = 0;
    void ShowProgress() override {}
    void HideProgress() override {}
    void SetProgress(int32_t, int32_t, int32_t, int32_t) override { ++Steps; }
};

TFixedSectionRecord Steel(const char* Group, const char* Name, double b, double h)
{
    TSectie s;
    s.SetGroupName(Group);
    s.SetName(Name);
    s.SetShape(shape::kRectangle);
    s.SetDimension(1, b);
    s.SetDimension(2, h);
    s.GetMaterial().SetName("S235");
    s.GetMaterial().SetKind(1);
    s.SetSteelGrade(1);
    return s.ToFixedRecord();
}

class ReportOverStructures : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(UseEnglishTexts());
        FPrinter = SetPrinter(&Printer);
        Build();
    }
    void TearDown() override
    {
        SetPrinter(FPrinter);
        SetDesignIncompleteTest(nullptr);
        ReportSectionHooks().DrawReinforcementSketch = nullptr;
        ResultsAvailable = false;
        MemberChecksDone = false;
        ReportStructureDrawings = false;
        FreeProjectStructures();
        ResetLanguageTable();
        ViewFixture::TearDown();
    }

    static void Member(int32_t a, int32_t b, const TFixedSectionRecord& Section, int32_t Group)
    {
        TBarRecord& bar = *BarTable[AddBar(a, b)];
        bar.Section = Section;
        bar.Visible = 1;
        bar.MemberNumber = Group;
    }
    // Four analysed structures, told apart by their shape and sections: 1 a beam of 8 m, 2 a portal of
    // 6 m by 4 m (HEA 200 posts, an IPE 300 beam), 3 a cantilever column, 4 an arc of six nodes on a
    // radius of 10 m. Structure 2, between the others, is active.
    void Build()
    {
        FreeProjectStructures();
        InitProjectStructures();
        TGeometryCollection& project = GetGeometryCollection();
        const TFixedSectionRecord hea = Steel("HEA", "HEA 200", 200, 190), ipe = Steel("IPE", "IPE 300", 150, 300),
                                  ipe2 = Steel("IPE", "IPE 240", 120, 240);
        AddNode(0, 0, 0);
        AddNode(8, 0, 0);
        Member(1, 2, ipe2, 1);
        ResultsAvailable = true;
        project.ActiveGeometry()->SetName("Beam");
        project.AddStructure("Portal");
        AddNode(0, 0, 0);
        AddNode(0, 4, 0);
        AddNode(6, 4, 0);
        AddNode(6, 0, 0);
        Member(1, 2, hea, 1);
        Member(2, 3, ipe, 2);
        Member(3, 4, hea, 1);
        ResultsAvailable = true;
        project.AddStructure("Column");
        AddNode(0, 0, 0);
        AddNode(0, 5, 0);
        Member(1, 2, hea, 1);
        ResultsAvailable = true;
        project.AddStructure("Arc");
        for (int k = 0; k < 6; ++k) {
            const double a = std::numbers::pi * k / 5;
            AddNode(10 - 10 * std::cos(a), 10 * std::sin(a), 0);
        }
        for (int32_t n = 1; n < 6; ++n)
            Member(n, n + 1, ipe, 1);
        ResultsAvailable = true;
        project.SwitchTo(2, false);
        ModelChanged = false;
    }

    // What a save writes of every structure, one fact a line, each structure made live in turn as a save
    // stores it; the active one is live again at the end.
    static std::string Ledger()
    {
        TGeometryCollection& project = GetGeometryCollection();
        const int32_t active = project.ActiveIndex();
        std::ostringstream out;
        out << "active " << active << "\n";
        for (int32_t i = 1; i <= project.Count(); ++i) {
            project.SwitchTo(i, false);
            out << "structure " << i << " \"" << project.ActiveGeometry()->GetName() << "\" results "
                << ResultsAvailable << "\n";
            for (int32_t n = 1; n <= NodeCount; ++n)
                out << "  node " << n << " " << std::round(NodeTable[n]->X * 1000) << " "
                    << std::round(NodeTable[n]->Y * 1000) << " " << std::round(NodeTable[n]->Z * 1000) << "\n";
            for (int32_t b = 1; b <= BarCount; ++b) {
                const TBarRecord& bar = *BarTable[b];
                const uint8_t* name = bar.Section.Bytes.data() + TFixedSectionRecord::kName;
                out << "  bar " << b << " " << bar.StartNode << "-" << bar.EndNode << " \""
                    << std::string(reinterpret_cast<const char*>(name + 1), name[0]) << "\" member "
                    << bar.MemberNumber << "\n";
            }
        }
        project.SwitchTo(active, false);
        return out.str();
    }

    TAnsweringPrinter Printer;
    TTempFolder Dir;
    TRecordingMessageUi Messages;

private:
    IPrinter* FPrinter = nullptr;
};

// Every way out of a report, for every option alone and all together, over every structure, some of them
// (the active one left out) and the active one alone: each structure's ledger is the one it had, the
// active structure is live, and the project is not marked changed.
TEST_F(ReportOverStructures, EveryStructureIsAsItWasAfterAnyReportPrintOrPreview)
{
    struct TOption {
        const char* Name;
        std::function<void(TPrintSettingsWork&)> Set;
    };
    const std::vector<TOption> options = {
        {"geometry", [](TPrintSettingsWork& w) { w.Content.PrintGeometry = 1; }},
        {"loads",
         [](TPrintSettingsWork& w) {
             w.Content.PrintLoads = 1;
             w.Content.PrintLoadGroups[0] = 1;
         }},
        {"plot", [](TPrintSettingsWork& w) { w.Content.PrintPlots = 1; }},
        {"result tables", [](TPrintSettingsWork& w) { w.Content.Option5 = 1; }},
        {"combinations", [](TPrintSettingsWork& w) { w.Content.PrintCombinations = 1; }},
        {"load descent", [](TPrintSettingsWork& w) { w.StructureChoice.PrintLoadDescent = 1; }},
        {"dimensions", [](TPrintSettingsWork& w) { w.StructureChoice.PrintDimensions = 1; }},
        {"quantity estimate", [](TPrintSettingsWork& w) { w.StructureChoice.PrintQuantities = 1; }},
        {"reinforcement sketch", [](TPrintSettingsWork& w) { w.StructureChoice.PrintReinforcementSketch = 1; }},
        {"concrete",
         [](TPrintSettingsWork& w) {
             w.Content.PrintDesignParameters = 1;
             w.Content.PrintConcrete = 1;
         }},
        {"steel",
         [](TPrintSettingsWork& w) {
             w.Content.PrintDesignParameters = 1;
             w.Content.PrintSteel = 1;
         }},
        {"timber",
         [](TPrintSettingsWork& w) {
             w.Content.PrintDesignParameters = 1;
             w.Content.PrintTimber = 1;
         }},
        // The engineer's report of the fault: plot, dimensions, estimate, sketch, concrete and steel.
        {"plot, dimensions, estimate, sketch, concrete and steel",
         [](TPrintSettingsWork& w) {
             w.Content.PrintPlots = 1;
             w.StructureChoice.PrintDimensions = 1;
             w.StructureChoice.PrintQuantities = 1;
             w.StructureChoice.PrintReinforcementSketch = 1;
             w.Content.PrintDesignParameters = 1;
             w.Content.PrintConcrete = 1;
             w.Content.PrintSteel = 1;
         }},
    };
    struct TScope {
        const char* Name;
        uint8_t All;
        std::vector<uint8_t> Chosen;
    };
    const TScope scopes[] = {{"all structures", 1, {0, 0, 0, 0}},
                             {"structures 1, 3 and 4", 0, {1, 0, 1, 1}},
                             {"the active structure alone", 0, {0, 1, 0, 0}}};
    struct TWay {
        const char* Name;
        std::function<void(const TPrintSettingsWork&)> Run;
    };
    int file = 0;
    const std::vector<TWay> ways = {
        {"RTF",
         [&](const TPrintSettingsWork& w) {
             EXPECT_EQ(ExportRtfReport(Dir.File("r" + std::to_string(++file)), w, {}), TRtfSave::Saved);
         }},
        {"preview",
         [&](const TPrintSettingsWork& w) {
             TCountingProgress progress;
             RunPrintedReport(w, {}, false, &progress);
         }},
        {"printer",
         [&](const TPrintSettingsWork& w) {
             Printer.Answer = true;
             RunPrintedReport(w, {}, true, nullptr);
         }},
        {"printer cancelled",
         [&](const TPrintSettingsWork& w) {
             Printer.Answer = false;
             RunPrintedReport(w, {}, true, nullptr);
         }},
        {"RTF that cannot be written",
         [&](const TPrintSettingsWork& w) {
             EXPECT_NE(ExportRtfReport(Dir.File("missing/folder/r"), w, {}), TRtfSave::Saved);
         }},
    };
    const std::string before = Ledger();
    ASSERT_NE(before.find("structure 4 \"Arc\""), std::string::npos);
    for (const TWay& way : ways)
        for (const TScope& scope : scopes)
            for (const TOption& option : options) {
                SCOPED_TRACE(std::string(way.Name) + ", " + scope.Name + ", " + option.Name);
                TPrintSettingsWork work;
                work.StructureChoice.PrintAllStructures = scope.All;
                work.StructureChoice.StructureSelection = scope.Chosen;
                option.Set(work);
                way.Run(work);
                EXPECT_EQ(GetGeometryCollection().ActiveIndex(), 2);
                EXPECT_EQ(BarCount, 3); // the portal is live
                EXPECT_FALSE(ModelChanged);
                const std::string after = Ledger();
                EXPECT_EQ(after, before);
                if (after != before)
                    Build(); // the next case starts from the project as it was
            }
}

// A report that fails halfway (a picture, a table or a sketch that cannot be made) gives every structure
// back too; so do the estimate window's print and table and the sketch window's print and sheet.
TEST_F(ReportOverStructures, AFailureHalfwayAndTheOtherReportWindowsKeepEveryStructure)
{
    struct TCase {
        const char* Name;
        std::function<void()> Run;
    };
    TPrintSettingsWork all;
    all.StructureChoice.PrintAllStructures = 1;
    all.StructureChoice.PrintQuantities = 1;
    all.StructureChoice.PrintReinforcementSketch = 1;
    all.Content.PrintGeometry = 1;
    // The failures are counted: each case must have failed halfway.
    int failures = 0;
    const auto failingEstimate = [&] {
        SetDesignIncompleteTest([&]() -> bool {
            ++failures;
            throw std::runtime_error("no estimate");
        });
    };
    const auto failingSketch = [&] {
        ReportSectionHooks().DrawReinforcementSketch = [&](int32_t&, int32_t&, int32_t&, int32_t&, int32_t, int32_t,
                                                           int32_t, int32_t, int32_t, double, bool, int32_t) {
            ++failures;
            throw std::runtime_error("no sketch");
        };
    };
    const TCase cases[] = {
        {"RTF whose estimate fails",
         [&] {
             failingEstimate();
             EXPECT_EQ(ExportRtfReport(Dir.File("a"), all, {}), TRtfSave::Failed);
         }},
        {"preview whose estimate fails",
         [&] {
             failingEstimate();
             RunPrintedReport(all, {}, false, nullptr);
         }},
        {"preview whose sketch fails",
         [&] {
             failingSketch();
             RunPrintedReport(all, {}, false, nullptr);
         }},
        {"estimate window's table of some structures",
         [] {
             TEstimateGrid grid;
             FillMaterialEstimateGrid(2, 1, grid, 2, {true, false, true, true});
         }},
        {"estimate window's print", [] { PrintMaterialEstimate(1, {true, true, true, true}, false); }},
        {"estimate window's print to the printer", [] { PrintMaterialEstimate(1, {true, false, false, true}, true); }},
        {"sketch window's print of every structure",
         [] {
             TSketchSheetChoice choice;
             choice.Scope = TSketchScope::AllStructures;
             PrintReinforcementSheet(choice, false);
         }},
        {"sketch window's sheet of structures 1 and 4",
         [] {
             TSketchSheetChoice choice;
             choice.Scope = TSketchScope::CheckedStructures;
             choice.Checked = {true, false, false, true};
             TRecordingCanvas canvas;
             int32_t extent = 720;
             DrawReinforcementSheet(choice, canvas, extent);
         }},
        {"print dialog's lists", [] {
             BuildPrintSeriesList();
             PrintLoadListGroups();
         }},
    };
    const std::string before = Ledger();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        failures = 0;
        try {
            c.Run();
        } catch (const std::exception&) {
            ++failures;
        }
        const bool failing = std::string(c.Name).find("fails") != std::string::npos;
        EXPECT_EQ(failures > 0, failing);
        SetDesignIncompleteTest(nullptr);
        ReportSectionHooks().DrawReinforcementSketch = nullptr;
        EXPECT_EQ(GetGeometryCollection().ActiveIndex(), 2);
        EXPECT_EQ(BarCount, 3);
        const std::string after = Ledger();
        EXPECT_EQ(after, before);
        if (after != before)
            Build();
    }
}

// The RTF report titles and labels its pictures as the printed report does: a strength check holds the
// ratios of every combination and names none (not the series the list happened to flag), and the
// drawings of a concrete slab carry its "Width taken" box, those of a single structure none.
TEST_F(ReportOverStructures, TheRtfPicturesAreTitledAndLabelledAsThePrintedOnes)
{
    TGeometry& slab = *GetGeometryCollection().GetGeometry(3);
    slab.StructureKind = 3;
    slab.RepeatSpacing = 1.0;
    TResultaten& results = InitializeModelResults(); // the portal's, live
    results.CombinationResults().SetCount(1, true);
    results.CombinationResults().SetSeries(1, std::make_unique<TResultatenReeks>("Self weight"));
    results.SetHasResults();
    MemberChecksDone = true;
    GetGeometryCollection().SwitchTo(2, false); // into the portal's stored copy, which the report makes live
    TProjectReportRequest request;
    request.Options.PrintGeometry = 1;
    request.Options.PrintPlots = 1;
    request.SeriesNames = {"Self weight"};
    request.DrawingSeries[13] = {true}; // the strength check
    const std::string widthTaken = GetLanguageText(0, 647, CurrentLanguage);
    ASSERT_EQ(widthTaken, "Width taken : ");
    for (const bool withSlab : {true, false}) {
        SCOPED_TRACE(withSlab ? "the portal and the slab" : "the portal alone");
        request.ProjectOptions.StructureSelection = {0, 1, withSlab ? uint8_t{1} : uint8_t{0}, 0};
        TRecordingCanvas page;
        ReportStructureDrawings = true;
        int32_t pageState = 0;
        PrintProjectReport(pageState, request, page, 600, 4676, 6714);
        std::vector<std::string> titles;
        bool printedBox = false;
        for (const TCanvasCall& c : page.Calls)
            if (c.Kind == TCanvasCall::TextOut) {
                if (c.Text.rfind("Portal: ", 0) == 0 || c.Text.rfind("Column: ", 0) == 0)
                    titles.push_back(c.Text);
                printedBox = printedBox || c.Text == widthTaken;
            }
        EXPECT_EQ(printedBox, withSlab);
        // The geometry of each structure and the portal's strength check.
        ASSERT_EQ(titles.size(), withSlab ? 3u : 2u);
        TRtfDocument doc;
        TRtfReportRequest rtfRequest;
        rtfRequest.Report = request;
        WriteCalculationReportRtf(doc, rtfRequest);
        std::string rtf;
        for (char c : doc.Bytes())
            if (c != '\n')
                rtf += c;
        for (const std::string& title : titles)
            EXPECT_NE(rtf.find(RtfEscape(title)), std::string::npos) << title;
        EXPECT_EQ(rtf.find("Self weight-"), std::string::npos);
        EXPECT_EQ(rtf.find(HexBytes("Width taken")) != std::string::npos, withSlab);
        EXPECT_EQ(GetGeometryCollection().ActiveIndex(), 2);
    }
}

// The RTF report heads only what it holds and names its parts as the printed report does: a project without
// concrete gets no reinforcement sketch heading over nothing; the structures the estimate leaves out are said
// under the estimate's own heading; a plot's title reads "series - quantity" as a load title does.
TEST_F(ReportOverStructures, TheRtfReportHeadsWhatItHoldsAndTitlesItsPlotsAsItsLoads)
{
    TResultaten& results = InitializeModelResults(); // the portal's, live
    results.CombinationResults().SetCount(1, true);
    results.CombinationResults().SetSeries(1, std::make_unique<TResultatenReeks>("Self weight"));
    results.SetHasResults();
    GetGeometryCollection().SwitchTo(2, false);
    TRtfReportRequest request;
    request.Report.Options.PrintPlots = 1;
    request.Report.SeriesNames = {"Self weight"};
    request.Report.DrawingSeries[0] = {true}; // the displacements along x
    request.Report.ProjectOptions.StructureSelection = {1, 1, 1, 1};
    request.Report.ProjectOptions.PrintReinforcementSketch = 1;
    request.Report.ProjectOptions.PrintQuantities = 1;
    TRtfDocument doc;
    WriteCalculationReportRtf(doc, request);
    std::string rtf;
    for (char c : doc.Bytes())
        if (c != '\n')
            rtf += c;
    const std::string sketch = GetLanguageText(0, 953, CurrentLanguage), estimate = GetLanguageText(0, 617, CurrentLanguage);
    ASSERT_EQ(sketch, "Reinforcement sketch");
    ASSERT_EQ(estimate, "Material estimate");
    EXPECT_EQ(rtf.find(RtfEscape(sketch)), std::string::npos) << "a sketch heading over no sketch";
    // Every structure is left out of the estimate (no bar is designed), each in a sentence of its own.
    const size_t sentence = rtf.find("is not counted");
    ASSERT_NE(sentence, std::string::npos);
    const size_t heading = rtf.find(RtfEscape(estimate));
    EXPECT_LT(heading, sentence) << "the estimate's sentences under a heading of their own";
    EXPECT_NE(rtf.find(RtfEscape("Portal: Self weight - ")), std::string::npos);
    EXPECT_EQ(rtf.find("Self weight-"), std::string::npos);
    EXPECT_EQ(GetGeometryCollection().ActiveIndex(), 2);
}

// Whichever way the report goes out (RTF, preview, paper), a project without concrete gets no reinforcement
// sketch heading over nothing, and the sentences saying which structures the quantity estimate leaves out
// stand under the estimate's own heading: the heading comes first, and no sketch heading anywhere.
TEST_F(ReportOverStructures, EveryWayOfTheReportHeadsOnlyWhatItHolds)
{
    TPrintSettingsWork work;
    work.StructureChoice.PrintAllStructures = 1;
    work.StructureChoice.PrintQuantities = 1;
    work.StructureChoice.PrintReinforcementSketch = 1;
    const std::string sketch = GetLanguageText(0, 953, CurrentLanguage), estimate = GetLanguageText(0, 617, CurrentLanguage);
    ASSERT_EQ(sketch, "Reinforcement sketch");
    ASSERT_EQ(estimate, "Material estimate");
    // The texts of the report in the order they stand, whichever way it went out.
    const auto textsOf = [](const std::vector<TCanvasCall>& Calls, std::vector<std::string>& Texts) {
        for (const TCanvasCall& c : Calls)
            if ((c.Kind == TCanvasCall::TextOut || c.Kind == TCanvasCall::AngledTextOut ||
                 c.Kind == TCanvasCall::RotatedTextOut) &&
                !c.Text.empty())
                Texts.push_back(c.Text);
    };
    struct TWay {
        const char* Name;
        std::function<std::vector<std::string>()> Run;
    };
    const TWay ways[] = {
        {"RTF",
         [&] {
             const std::string file = Dir.File("report.rtf");
             EXPECT_EQ(ExportRtfReport(file, work, {}), TRtfSave::Saved);
             std::string rtf;
             for (char c : ReadAll(file))
                 if (c != '\n')
                     rtf += c;
             // One text per paragraph.
             std::vector<std::string> texts;
             for (size_t at = 0, next = 0; at < rtf.size(); at = next + 1) {
                 next = rtf.find("\\par", at);
                 if (next == std::string::npos)
                     next = rtf.size();
                 texts.push_back(rtf.substr(at, next - at));
             }
             return texts;
         }},
        {"preview",
         [&] {
             std::vector<std::string> texts;
             const TPreviewWindowShow kept = SetPreviewWindowShow([&](TPreviewDocument& document) {
                 for (int32_t p = 0; p < document.Pages.Count(); ++p)
                     textsOf(document.Pages[p]->Calls, texts);
             });
             RunPrintedReport(work, {}, false, nullptr);
             SetPreviewWindowShow(kept);
             return texts;
         }},
        {"paper",
         [&] {
             Printer.Answer = true;
             Printer.Page.Calls.clear();
             RunPrintedReport(work, {}, true, nullptr);
             std::vector<std::string> texts;
             textsOf(Printer.Page.Calls, texts);
             return texts;
         }},
    };
    for (const TWay& way : ways) {
        SCOPED_TRACE(way.Name);
        const std::vector<std::string> texts = way.Run();
        const auto first = [&](const std::string& Part) {
            return std::find_if(texts.begin(), texts.end(),
                                [&](const std::string& t) { return t.find(Part) != std::string::npos; }) -
                   texts.begin();
        };
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(first(way.Name == std::string("RTF") ? RtfEscape(sketch) : sketch), std::ssize(texts))
            << "a sketch heading over no sketch";
        // Every structure is left out of the estimate (no bar is designed), each in a sentence of its own.
        const auto sentence = first("is not counted");
        ASSERT_LT(sentence, std::ssize(texts));
        const auto heading = first(way.Name == std::string("RTF") ? RtfEscape(estimate) : estimate);
        EXPECT_LT(heading, sentence) << "the estimate's sentences under a heading of their own";
        EXPECT_EQ(GetGeometryCollection().ActiveIndex(), 2);
    }
}

} // namespace
} // namespace veltrik::test
