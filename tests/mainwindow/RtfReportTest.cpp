#include "mainwindow/RtfReport.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "ReportFixture.h"
#include "analysis/ResultsState.h"
#include "base/DrawingDevice.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/RtfDocument.h"
#include "base/UnitTable.h"
#include "model/SelectionCounts.h"
#include "model/TCombinatie.h"
#include "model/TCombinaties.h"
#include "model/Tlastenklasse.h"
#include "platform/RecordingCanvas.h"
#include "report/MaterialEstimate.h"
#include "views/ProgramWindows.h"
#include "views/ViewProjection.h"
#include "views/ViewText.h"
#include "report/ReportProject.h"
#include "model/TSectie.h"
#include "RtfWellFormed.h"

namespace veltrik {
namespace {

class TTwoStructures : public IReportProject {
public:
    int32_t Active = 1;
    std::vector<int32_t> Restored, Stored;
    int32_t Count() const override { return 2; }
    TReportStructureInfo Info(int32_t i) const override
    {
        return {i == 1 ? "Hal{1}" : "Luifel", 1, 1, 0, true};
    }
    int32_t ActiveIndex() const override { return Active; }
    void SetActiveIndex(int32_t I) override { Active = I; }
    void Restore(int32_t i) override { Restored.push_back(i); }
    void Store(int32_t i) override { Stored.push_back(i); }
};

size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// The report's body as a document of its own.
std::string Bytes(const TRtfReportRequest& Request)
{
    TRtfDocument doc;
    WriteCalculationReportRtf(doc, Request);
    return doc.Bytes();
}

class RtfReport : public test::ReportFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartReport(project, lngEnglish));
        VisibilityMode = 1;
    }
    void TearDown() override
    {
        ResultsAvailable = false;
        EndReport();
        ModelFixture::TearDown();
    }
    // A load descent "HEA\200" of 1.0 × 0.2 × 0.5 m at 25 kN/m³ (2.5 kN) spread over 4 m, on bars 1 and 2.
    void LoadDescents()
    {
        AddLine(3); // bars 1 and 2
        for (int32_t bar = 1; bar <= 2; ++bar) {
            TBarLoadItemData item{};
            item.Kind = 'q';
            AppendToChain(BarTable[bar]->LoadChain[0], item);
            AnalyseModel->LoadDescent().SyncBarRow(bar);
            auto d = std::make_unique<TLastendaling>();
            d->SetCount(1);
            TBelastingLastendaling r;
            r.Name = "HEA\\200";
            r.Values = {25, 0, 0.2, 1.0, 0.5, 4.0};
            d->SetRecord(r, 1);
            AnalyseModel->LoadDescent().SetBarEntry(bar, 1, 1, std::move(d));
        }
    }
    void Combination(const std::string& name)
    {
        auto c = std::make_unique<TCombinatie>();
        c->Name = name;
        c->MaxFactor[0] = 1.35;
        c->MinFactor[0] = 1.0;
        c->PsiFactor[0] = 1.0;
        CurrentCombinaties->StaticCombinations.push_back(std::move(c));
    }
    TTwoStructures project;
};

TEST_F(RtfReport, ListsOfTheChosenStructuresInOrderWithTheModelsNamesEscaped)
{
    LoadDescents();
    Combination("a{b}\\par c");
    ResultsAvailable = true;
    BarTable[2]->Visible = 0;
    BarTable[1]->WorkFlag = 1;
    TRtfReportRequest request;
    request.Report.ProjectOptions.PrintLoadDescent = 1;
    request.Report.Options.PrintCombinations = 1;
    request.Report.ProjectOptions.StructureSelection = {1, 0};
    const std::string rtf = Bytes(request);

    EXPECT_TRUE(BracesBalance(rtf));
    // Structure 1 only: its load descent, then its combinations.
    const size_t descent = rtf.find(RtfEscape("Hal{1}: " + GetLanguageText(701, 0, CurrentLanguage)));
    const size_t combinations = rtf.find(RtfEscape("Hal{1}: " + GetLanguageText(0, 233, CurrentLanguage)));
    ASSERT_NE(descent, std::string::npos);
    ASSERT_NE(combinations, std::string::npos);
    EXPECT_LT(descent, combinations);
    EXPECT_EQ(rtf.find("Luifel"), std::string::npos);
    // One table for both bars (same descent) and the combination table.
    EXPECT_EQ(Count(rtf, RtfEscape("HEA\\200")), 1u);
    EXPECT_EQ(rtf.find("HEA\\200"), std::string::npos);
    EXPECT_NE(rtf.find("a\\{b\\}\\\\par c"), std::string::npos);
    EXPECT_NE(rtf.find("1.00 x (1.35 ~ 1.00)"), std::string::npos);
    // Load: 1.0 × 0.2 × 0.5 × 25 = 2.5 kN, over 4 m: 0.625 kN/m.
    EXPECT_NE(rtf.find(FormatQuantity(10026, 2.5)), std::string::npos);
    EXPECT_NE(rtf.find(": " + FormatQuantity(10012, 0.625) + " "), std::string::npos);
    EXPECT_EQ(Count(rtf, "\\trowd"), 3u /* header, record, total */ + 2u /* header, one combination */);
    // The structure was made live and stored back (pictures, lists); the active one is live again after
    // each; the marks are the user's.
    EXPECT_EQ(project.Restored, (std::vector<int32_t>{1, 1, 1, 1}));
    EXPECT_EQ(project.Active, 1);
    EXPECT_EQ(BarTable[2]->Visible, 0);
    EXPECT_EQ(BarTable[1]->WorkFlag, 1);
}

TEST_F(RtfReport, NothingChosenWritesNoLists)
{
    LoadDescents();
    Combination("ULS");
    ResultsAvailable = true;
    TRtfReportRequest request;
    request.Report.ProjectOptions.PrintLoadDescent = 1;
    request.Report.Options.PrintCombinations = 1;
    request.Report.ProjectOptions.StructureSelection = {0, 0};
    const std::string rtf = Bytes(request);
    EXPECT_EQ(Count(rtf, "\\trowd"), 0u);
}

// The combinations are input: each chosen structure's list is written whether that structure has results
// or not (here the first has, the second has not; making a structure live sets its state).
TEST_F(RtfReport, EveryChosenStructureListsItsCombinationsWithOrWithoutResults)
{
    class TResultsOfTheFirst : public TTwoStructures {
    public:
        void Restore(int32_t i) override
        {
            TTwoStructures::Restore(i);
            ResultsAvailable = i == 1;
        }
    } mixed;
    SetReportProject(&mixed);
    Combination("ULS");
    TRtfReportRequest request;
    request.Report.Options.PrintCombinations = 1;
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
        request.Report.ProjectOptions.StructureSelection = t.Chosen;
        const std::string rtf = Bytes(request);
        const std::string title = ": " + GetLanguageText(0, 233, CurrentLanguage);
        EXPECT_EQ(rtf.find(RtfEscape("Hal{1}" + title)) != std::string::npos, t.Hal);
        EXPECT_EQ(rtf.find(RtfEscape("Luifel" + title)) != std::string::npos, t.Luifel);
        // Header and the one combination per list.
        EXPECT_EQ(Count(rtf, "\\trowd"), 2u * ((t.Hal ? 1u : 0u) + (t.Luifel ? 1u : 0u)));
        EXPECT_EQ(Count(rtf, "1.00 x (1.35 ~ 1.00)"), (t.Hal ? 1u : 0u) + (t.Luifel ? 1u : 0u));
    }
    SetReportProject(&project);
}

TEST_F(RtfReport, TheEstimateLeavesOutAStructureWhoseDesignFails)
{
    auto s = test::MakeRectangle("HEA 200", 200, 190);
    s->SetSteelGrade(1);
    s->GetMaterial().SetKind(1);
    AddNode(0);
    AddNode(4);
    BarTable[AddBar(1, 2, s.get())]->Visible = 1;
    ResultsAvailable = true;
    TRtfReportRequest request;
    request.Report.ProjectOptions.PrintQuantities = 1;
    request.Report.ProjectOptions.StructureSelection = {1, 0};
    SetDesignIncompleteTest([] { return false; }); // the bar passes its design
    const std::string rtf = Bytes(request);
    EXPECT_NE(rtf.find(RtfEscape(GetLanguageText(0, 610, CurrentLanguage))), std::string::npos);
    EXPECT_NE(rtf.find(FormatQuantity(10001, 4.0)), std::string::npos);
    EXPECT_EQ(Count(rtf, "\\trowd"), 3u); // header, the section, the total
    EXPECT_EQ(Count(rtf, "\\b " + RtfEscape(GetLanguageText(0, 628, CurrentLanguage))), 1u);

    SetDesignIncompleteTest([] { return true; });
    EXPECT_EQ(Count(Bytes(request), "\\trowd"), 0u);
    SetDesignIncompleteTest(nullptr);
}

TEST_F(RtfReport, PicturesOfTheChosenStructureAreEmbeddedUnderTheirTitles)
{
    AddLine(3);
    for (int32_t b = 1; b <= BarCount; ++b)
        BarTable[b]->Visible = 1;
    SetViewDefaults();
    const int32_t view = CurrentView;
    const TRect rect = WindowRects[1];
    TRtfReportRequest request;
    request.Report.Options.PrintGeometry = 1;
    request.Report.ProjectOptions.StructureSelection = {0, 1};
    const std::string rtf = Bytes(request);
    EXPECT_TRUE(BracesBalance(rtf));
    EXPECT_EQ(Count(rtf, "{\\pict\\wmetafile8"), 1u);
    EXPECT_NE(rtf.find(RtfEscape("Luifel: " + GetIndexedText(7501 / 50, 7501 % 50))), std::string::npos);
    EXPECT_EQ(rtf.find("Hal"), std::string::npos);
    // The picture follows its title on the same page; the views are as they were.
    EXPECT_LT(rtf.find("\\keepn"), rtf.find("{\\pict"));
    // The title and the empty paragraph under it are kept with the picture; the picture's own paragraph
    // is not kept with what follows (pictures in a row would make one chain, broken anywhere).
    const size_t picture = rtf.find("{\\pict");
    EXPECT_EQ(Count(rtf.substr(0, picture), "{\\keepn\\par}"), 2u);
    EXPECT_EQ(rtf.compare(rtf.find("}\n", picture), 7, "}\n\\par\n"), 0) << rtf.substr(rtf.find("}\n", picture));
    EXPECT_EQ(CurrentView, view);
    EXPECT_EQ(WindowRects[1].Right, rect.Right);
    EXPECT_EQ(WindowRects[1].Bottom, rect.Bottom);
    EXPECT_EQ(DeviceScale, 1);
}

// A picture whose drawing fails is not left out of the report in silence: its title stands where the
// picture would have, with a line that names it as left out, and the report goes on.
TEST_F(RtfReport, APictureWhoseDrawingFailsIsNamedWhereItWouldStand)
{
    AddLine(3);
    for (int32_t b = 1; b <= BarCount; ++b)
        BarTable[b]->Visible = 1;
    SetViewDefaults();
    // The report's pictures measure their text through this: a measure that fails fails the drawing.
    SetRtfPictureTextMeasure(
        [](const TFontSpec&, int, const std::string&) -> TSize { throw std::runtime_error("no font"); });
    TextLineHeight = 0; // the drawing measures its line height first
    TRtfReportRequest request;
    request.Report.Options.PrintGeometry = 1;
    request.Report.ProjectOptions.StructureSelection = {0, 1};
    const std::string rtf = Bytes(request);
    SetRtfPictureTextMeasure({});
    EXPECT_TRUE(BracesBalance(rtf));
    EXPECT_EQ(Count(rtf, "{\\pict"), 0u);
    const std::string title = "Luifel: " + GetIndexedText(7501 / 50, 7501 % 50);
    EXPECT_NE(rtf.find(RtfEscape(title)), std::string::npos);
    const std::string said = FormatCheckedArguments(GetLanguageText(0, 35501, CurrentLanguage), {title});
    EXPECT_NE(rtf.find(RtfEscape(said)), std::string::npos) << rtf;
}

} // namespace
} // namespace veltrik

#include "codes/CheckReportRtf.h"
#include "files/ReportSettings.h"
#include "mainwindow/PrintDialogRun.h"
#include "mainwindow/ReportPage.h"

namespace veltrik {
namespace {

TEST_F(RtfReport, TheCheckNoteOpensOnTheReportsPageWithItsFrameInTheProgramsLanguage)
{
    const double width = RtfPageWidth, height = RtfPageHeight;
    const int size = ReportFontSize;
    RtfPageWidth = 29.7;
    RtfPageHeight = 21.0;
    ReportFontSize = 12;
    CurrentLanguage = lngGerman;
    InstallCheckReportDocument();
    const std::string rtf = CheckReportRtfBytes(0);
    SetCheckReportDocumentMaker(nullptr);
    RtfPageWidth = width;
    RtfPageHeight = height;
    ReportFontSize = size;
    // 29.7 × 21 cm at 567 twips to the cm (16839.9 and 11907), 12 pt in half-points, German, and the page
    // frame's footer.
    EXPECT_NE(rtf.find("\\paperw16840\\paperh11907"), std::string::npos) << rtf.substr(0, 300);
    EXPECT_NE(rtf.find("\\landscape"), std::string::npos);
    EXPECT_NE(rtf.find("\\fs24"), std::string::npos);
    EXPECT_NE(rtf.find("\\deflang1031"), std::string::npos);
    EXPECT_NE(rtf.find("{\\footer"), std::string::npos);
    EXPECT_TRUE(BracesBalance(rtf));
    // Without the print settings' maker: the plain page, still in the program's language.
    CurrentLanguage = lngDutch;
    const std::string plain = CheckReportRtfBytes(0);
    EXPECT_NE(plain.find("\\paperw11907\\paperh16840"), std::string::npos);
    EXPECT_NE(plain.find("\\deflang1043"), std::string::npos);
    EXPECT_EQ(plain.find("{\\footer"), std::string::npos);
    EXPECT_EQ(plain.find("\\landscape"), std::string::npos);
}

} // namespace
} // namespace veltrik
