#include "CheckFixtures.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/LanguageTable.h"
#include "base/RtfDocument.h"
#include "base/UnitTable.h"
#include "codes/CheckReportRtf.h"
#include "codes/SteelCheckTextsEC3Env.h"
#include "codes/SteelResultBlock.h"
#include "codes/TimberCheckTexts.h"
#include "codes/TimberResultBlock.h"
#include "model/SelectionCounts.h"
#include "model/TInstellingen.h"
#include "EnglishTexts.h"
#include "RecordingRtfFile.h"
#include "RtfWellFormed.h"
#include "codes/NBN4033Norm.h"
#include "codes/CM66Norm.h"
#include "codes/TPrintNorm.h"
#include "platform/RecordingCanvas.h"

namespace veltrik::test {
namespace {

namespace fs = std::filesystem;
using namespace timber;

size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& p, const std::string& bytes)
{
    std::ofstream(p, std::ios::binary) << bytes;
}

// A picture as a word processor lays it out: its size in cm and the text of its paragraph, the part
// before the picture and the whole.
struct TPlacedPicture {
    double WidthCm = 0, HeightCm = 0;
    std::string Before, Paragraph;
};

// A length of the flat document format ("0.049cm", "0.0193in") in cm.
double LengthCm(const std::string& text)
{
    const double value = std::atof(text.c_str());
    return text.find("in") != std::string::npos ? value * 2.54 : text.find("mm") != std::string::npos ? value / 10 : value;
}

std::string Attribute(const std::string& element, const std::string& name)
{
    const size_t at = element.find(name + "=\"");
    if (at == std::string::npos)
        return {};
    const size_t from = at + name.size() + 2;
    return element.substr(from, element.find('"', from) - from);
}

// The text of a piece of the document: the tags and the pictures' data left out.
std::string PlainText(std::string xml)
{
    for (size_t at = xml.find("<draw:frame"); at != std::string::npos; at = xml.find("<draw:frame", at)) {
        const size_t end = xml.find("</draw:frame>", at);
        xml.erase(at, end == std::string::npos ? std::string::npos : end + 13 - at);
    }
    std::string text;
    bool tag = false;
    for (char c : xml) {
        if (c == '<')
            tag = true;
        else if (c == '>')
            tag = false;
        else if (!tag)
            text += c;
    }
    return text;
}

// The pictures of an RTF file as the word processor at hand reads it (converted to its flat document
// format), in document order; nullopt when no word processor is installed.
std::optional<std::vector<TPlacedPicture>> PicturesAsAWordProcessorReadsThem(const fs::path& Rtf)
{
    if (std::system("command -v soffice >/dev/null 2>&1") != 0)
        return std::nullopt;
    const fs::path folder = Rtf.parent_path();
    const std::string command = "cd '" + folder.string() + "' && HOME='" + folder.string() +
                                "' soffice -env:UserInstallation=file://" + folder.string() +
                                "/lo --headless --convert-to fodt '" + Rtf.filename().string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return std::vector<TPlacedPicture>{};
    const std::string xml = ReadAll(fs::path(Rtf).replace_extension(".fodt"));
    std::vector<TPlacedPicture> pictures;
    for (size_t at = xml.find("<draw:frame"); at != std::string::npos; at = xml.find("<draw:frame", at + 1)) {
        const std::string element = xml.substr(at, xml.find('>', at) - at);
        const size_t start = xml.rfind("<text:p", at), end = xml.find("</text:p>", at);
        TPlacedPicture p;
        p.WidthCm = LengthCm(Attribute(element, "svg:width"));
        p.HeightCm = LengthCm(Attribute(element, "svg:height"));
        if (start != std::string::npos && end != std::string::npos) {
            p.Before = PlainText(xml.substr(start, at - start));
            p.Paragraph = PlainText(xml.substr(start, end - start));
        }
        pictures.push_back(p);
    }
    return pictures;
}

TEST(RtfEscapeTest, NamesFromAModelShowLiterally)
{
    const struct {
        const char* text;
        const char* rtf;
    } cases[] = {
        {"a{b}\\par c", "a\\{b\\}\\\\par c"},
        {"HEA\\200", "HEA\\\\200"},
        {"{\\field{\\*\\fldinst x}}", "\\{\\\\field\\{\\\\*\\\\fldinst x\\}\\}"},
        {"\xe9\t1\n", "\\'e9\\tab 1\\line "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RtfEscape(c.text), c.rtf) << c.text;

    TRtfDocument doc;
    doc.WriteText("a{b}\\par c");
    doc.WriteBold("}}}", 1);
    doc.WriteHeading("{x", 2, 1);
    const std::string rtf = doc.Bytes();
    EXPECT_TRUE(BracesBalance(rtf));
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(rtf.find("a\\{b\\}\\\\par c"), std::string::npos);
}

class CheckReportRtfTest : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        AddModelNode(0, 0, 0);
        AddModelNode(5, 0, 0);
        AddCombination("a{b}\\par c");
        if (!Instellingen)
            Instellingen = std::make_unique<TInstellingen>();
        SteelCheckTexts = TSteelCheckTextState{};
        SteelCheckCode = scEC3; // the steel blocks here are the first-edition check's
        FDir = fs::temp_directory_path() / ("veltrik_rtf_" + std::to_string(::getpid()));
        fs::create_directories(FDir);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::permissions(FDir, fs::perms::owner_all, ec);
        fs::remove_all(FDir, ec);
        SteelCheckTexts = TSteelCheckTextState{};
        CheckFixture::TearDown();
    }
    // Steel bar n from node n to node n + 1 (the nodes made as needed), compression at Ratio.
    int32_t SteelBar(const std::string& sectionName, const std::string& group = "@P@", double ratio = 0.4)
    {
        TFixedSectionRecord r = IpeSection();
        byteimage::PutShortString(r.Bytes, TFixedSectionRecord::kGroupName, TFixedSectionRecord::kGroupNameLength, group);
        byteimage::PutShortString(r.Bytes, TFixedSectionRecord::kName, TFixedSectionRecord::kNameLength, sectionName);
        const int32_t n = BarCount + 1;
        while (NodeCount < n + 1)
            AddModelNode(5.0 * NodeCount, 0, 0);
        Bar(n, n + 1, r);
        if (!SteelDesign.SteelResultTable)
            SteelDesign.SteelResultTable = std::make_unique<TSteelResultTable>();
        (*SteelDesign.SteelResultTable)[n] = std::make_unique<TSteelResultBlock>();
        auto& g = (*SteelDesign.SteelResultTable)[n]->CompressionGroup;
        g.Ratio = ratio;
        g.Station = 1;
        g.Combination = 1;
        g.Class = 1;
        return n;
    }
    // An IPE 300 beam in S235 from node Start to node End under M_y 50 kNm, checked to CM 66 - AD 80 with
    // buckling lengths and restraint spacings of 6 m; its check object joins the bars' checks.
    static int32_t AdditifBeam(int32_t Start, int32_t End)
    {
        const int32_t bar = Bar(Start, End, TableIpe300());
        AllocateResultWorkArrays(BarCount);
        SetForceAllStations(bar, 4, 50);
        auto check = std::make_unique<TCM66Norm>(bar);
        check->SetBucklingLengths(6000, 6000);
        check->SetRestraintSpacingPositive(6000);
        check->SetRestraintSpacingNegative(6000);
        check->CheckAllPositions("ULS 1");
        BarCheckList.push_back(std::move(check));
        return bar;
    }
    // The bold heading that opens one check's detail block.
    static std::string BlockHeading() { return "{\\b " + RtfEscape(GetIndexedText(460, 12)) + " : "; }

    fs::path FDir;
};

TEST_F(CheckReportRtfTest, SteelReportHoldsSevenStrengthAndFiveStabilityBlocksAndEscapesTheSection)
{
    SteelBar("HEA\\200}");
    BarTable[1]->BucklingLengthY = -0.7; // a factor on the 5 m member: 3.5 m
    BarTable[1]->BucklingLengthZ = 1.25;
    SteelCheckTexts.CheckDetailLines[1] = "kept";
    const std::string rtf = CheckReportRtfBytes(1);
    EXPECT_TRUE(BracesBalance(rtf));
    EXPECT_EQ(Count(rtf, BlockHeading()), 12u);
    EXPECT_NE(rtf.find("HEA\\\\200\\}"), std::string::npos);
    EXPECT_EQ(rtf.find("HEA\\200}"), std::string::npos);
    // The labels and the ratio of the compression check the dialogs show.
    EXPECT_NE(rtf.find(RtfEscape(SteelCheckTexts.CheckKindLabels[1])), std::string::npos);
    EXPECT_NE(rtf.find("40"), std::string::npos);
    EXPECT_NE(rtf.find(" " + FormatQuantityShort(10001, 3.5) + " "), std::string::npos);
    EXPECT_NE(rtf.find(" " + FormatQuantityShort(10001, 1.25) + " "), std::string::npos);
    // The open dialog's texts are back.
    EXPECT_EQ(SteelCheckTexts.CheckDetailLines[1], "kept");
}

TEST_F(CheckReportRtfTest, TimberReportHoldsSixStrengthAndTwoStabilityBlocks)
{
    Bar(1, 2, SectionRecord(1, {100, 200}, kTimberKind));
    TimberDesign.TimberResultTable = std::make_unique<TTimberResultTable>();
    (*TimberDesign.TimberResultTable)[1] = std::make_unique<TTimberResultBlock>();
    auto& g = (*TimberDesign.TimberResultTable)[1]->Group[tgBending];
    g.Ratio = 0.5;
    g.Combination = 1;
    const std::string rtf = CheckReportRtfBytes(1);
    EXPECT_TRUE(BracesBalance(rtf));
    EXPECT_EQ(Count(rtf, BlockHeading()), 8u);
}

TEST_F(CheckReportRtfTest, EveryReportedBarGetsItsGoverningDetailOnlyAndTheScopeDecidesWhichBars)
{
    SteelBar("A");
    SteelBar("B");
    SteelBar("C");
    BarTable[2]->Visible = 0;
    auto titles = [](const TRecordingRtfFile& f) {
        std::vector<std::string> t;
        for (const std::string& l : f.Log)
            if (l.rfind("heading2:", 0) == 0)
                t.push_back(l.substr(l.rfind(' ') + 1));
        return t;
    };
    auto blocks = [](const TRecordingRtfFile& f) {
        size_t n = 0;
        for (const std::string& l : f.Log)
            n += l.rfind("bold:" + GetIndexedText(460, 12) + " : ", 0) == 0;
        return n;
    };
    const struct {
        int32_t BarNo, Scope;
        std::vector<std::string> Bars;
        size_t Blocks;
    } cases[] = {
        {-1, 1, {"1", "2", "3"}, 3},  // every checkable bar, each with its governing check
        {0, 2, {"1", "3"}, 2},        // only the visible bars
        {99, 2, {"1", "3"}, 2},       // a number beyond the table: every bar
        {2, 2, {"2"}, 7},             // one bar, hidden or not, with every check's detail
    };
    for (const auto& c : cases) {
        VisibilityMode = c.Scope;
        TRecordingRtfFile rtf;
        WriteStrengthCheckPagesRtf(rtf, {}, c.BarNo);
        EXPECT_EQ(titles(rtf), c.Bars) << c.BarNo;
        EXPECT_EQ(blocks(rtf), c.Blocks) << c.BarNo;
    }
    VisibilityMode = 1;
}

TEST_F(CheckReportRtfTest, MaximaReportTheRankedBarsAndLeaveTheBarScopeAtTheVisibleBars)
{
    SteelBar("A");
    SteelBar("B");
    VisibilityMode = 1;
    TCheckReportScope scope;
    scope.Maxima = true;
    scope.MaximaCount = 1;
    std::vector<std::pair<int32_t, int32_t>> asked;
    scope.MarkMaxima = [&](int32_t criterion, int32_t n) {
        asked.emplace_back(criterion, n);
        BarTable[2]->WorkFlag = 1;
        VisibilityMode = 2; // what the ranking does
    };
    TRecordingRtfFile rtf;
    WriteStrengthCheckPagesRtf(rtf, scope, 1); // a single-bar request reports the maxima instead
    WriteStabilityCheckPagesRtf(rtf, scope, -1);
    EXPECT_EQ(asked, (std::vector<std::pair<int32_t, int32_t>>{{501, 1}, {502, 1}}));
    EXPECT_EQ(VisibilityMode, 2); // later reports read only the visible bars
    VisibilityMode = 1;
    size_t pages = 0;
    for (const std::string& l : rtf.Log)
        if (l.rfind("heading2:", 0) == 0) {
            ++pages;
            EXPECT_EQ(l.substr(l.size() - 2), " 2") << l;
        }
    EXPECT_EQ(pages, 2u);
}

TEST_F(CheckReportRtfTest, SectionNamesAndBarsWithoutACheck)
{
    SteelBar("HEA200", "HEA");
    SteelBar("X", "@S@");
    EXPECT_EQ(BuildCheckPage(1, true, true, false).DataParts[0], GetIndexedText(413, 10) + " HEA-HEA200");
    EXPECT_EQ(BuildCheckPage(2, true, true, false).DataParts[0], GetIndexedText(413, 10) + " X");
    // The printed list shows the checks with a detail block only; the RTF list every check of the page.
    for (const TCheckPageRow& row : BuildCheckPage(1, true, true, true).Rows)
        EXPECT_NE(row.Name, SteelCheckTexts.CheckKindLabels[4]);

    Bar(1, 3, SectionRecord(1, {300, 500}, kConcreteKind));
    TRecordingRtfFile rtf;
    WriteStrengthCheckPagesRtf(rtf, {}, 3);
    WriteStabilityCheckPagesRtf(rtf, {}, 3);
    EXPECT_TRUE(rtf.Log.empty());
}

TEST_F(CheckReportRtfTest, LaterSteelCodesWriteTheirOwnNote)
{
    SteelBar("IPE 300");
    Bar(1, 2, SectionRecord(1, {100, 200}, kTimberKind));
    TimberDesign.TimberResultTable = std::make_unique<TTimberResultTable>();
    (*TimberDesign.TimberResultTable)[2] = std::make_unique<TTimberResultBlock>();
    const struct {
        TSteelCheckCode Code;
        size_t Notes; // pages with the message that the bar has no check object (the lighting-column code
                      // writes no stability page)
    } cases[] = {{scEN1993, 2}, {scCTE, 2}, {scNBN4033, 1}, {scAISC360, 2}, {scNSR10, 2}, {scCM66AD80, 2}};
    for (const auto& c : cases) {
        SteelCheckCode = c.Code;
        const std::string rtf = CheckReportRtfBytes(1);
        EXPECT_TRUE(BracesBalance(rtf));
        EXPECT_EQ(Count(rtf, "<396>"), c.Notes) << int(c.Code);
        // The timber bar keeps its own pages whatever the steel code.
        EXPECT_EQ(Count(CheckReportRtfBytes(2), BlockHeading()), 8u) << int(c.Code);
    }
}

// Every code's note names the place of the forces it used. The 7 m IPE 300 beam under q = 15 kN/m and 25 kN
// at 2 m has its moment peak between two stations: V = 0 at x0 = (R_A - P) / q = (70.357 - 25) / 15 =
// 3.0238 m, checked under station 5 (2.8 m). The bending note of each code (the interaction note of the
// lighting-column code, which has no other) gives 3024 mm from the start node, never the station's 2800 mm.
TEST_F(CheckReportRtfTest, EveryCodesNoteNamesThePlaceOfAPeakBetweenStations)
{
    SetSteelCheckClassOverride(scEN1993, nullptr);
    const double factor = SteelPartialFactors[0];
    SteelPartialFactors[0] = 1.0;
    const int32_t start = AddModelNode(10, 0, 0);
    AddModelNode(17, 0, 0);
    const int32_t bar = Bar(start, start + 1, TableIpe300());
    AllocateResultWorkArrays(BarCount);
    const double ra = 15 * 7 / 2.0 + 25 * 5 / 7.0;
    for (int s = 1; s <= StationCount; ++s) {
        const double x = 0.7 * (s - 1);
        SetStationForce(bar, 4, s, ra * x - 7.5 * x * x - (x > 2 ? 25 * (x - 2) : 0));
        SetStationForce(bar, 2, s, ra - 15 * x - (x > 2 ? 25 : 0));
    }
    TBarLoadItemData load{};
    load.Kind = 'p';
    load.Value1 = DoubleToReal48(2);
    load.Value4 = DoubleToReal48(25);
    AppendToChain(BarTable[bar]->LoadChain[0], load);
    const double x0 = (ra - 25) / 15 * 1000; // mm
    const std::string label = UnitTable[10030 - kFirstQuantityCode].Label;
    const std::string peak = "<45>" + FormatQuantity(10030, x0) + label + "<46>" + std::to_string(start);
    const std::string station = "<45>" + FormatQuantity(10030, 2800.0) + label;
    // The lighting-column code checks tubes alone: a CHS 300 x 6 there.
    const struct {
        TSteelCheckCode Code;
        int Note;
        bool Tube;
    } cases[] = {{scEN1993, 2, false},  {scCTE, 2, false},   {scEAE, 2, false},      {scBS5950, 2, false},
                 {scAISC360, 2, false}, {scNSR10, 2, false}, {scAISCLRFD, 2, false}, {scEA95, 2, false},
                 {scCM66, 2, false},    {scNEN, 2, false},   {scDIN, 2, false},      {scNBN4033, 13, true},
                 {scCM66AD80, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Code));
        SteelCheckCode = c.Code;
        BarTable[bar]->Section = c.Tube ? SectionRecord(11, {300, 6}) : TableIpe300();
        const TSteelCheckClass* cls = SteelCheckClassOf(c.Code);
        ASSERT_TRUE(cls);
        std::unique_ptr<TCheckNorm> check = cls->Create(bar);
        check->SetRestraintSpacingPositive(7000);
        check->SetRestraintSpacingNegative(7000);
        check->CheckAllPositions("C1");
        TRecordingCanvas canvas;
        const std::unique_ptr<TPrintNorm> note =
            NoteWriterOfCode(c.Code)(check.get(), &canvas, 1.0, 2000, 100000, 0, 0, 0, 0);
        ASSERT_TRUE(note->PrintNote(c.Note));
        std::string text;
        for (const TCanvasCall& call : canvas.Calls)
            if (call.Kind == TCanvasCall::TextOut)
                text += call.Text + "\n";
        EXPECT_NE(text.find(peak), std::string::npos) << text;
        EXPECT_EQ(text.find(station), std::string::npos) << text;
    }
    SteelPartialFactors[0] = factor;
}

TEST_F(CheckReportRtfTest, TheLightingColumnNoteGoesIntoTheReport)
{
    // A CHS 300 x 6 column under M_y 80, M_z 60, T 10 kNm checked to NBN EN 40-3-3 (ratio 0.9320).
    const double factor = SteelPartialFactors[0];
    SteelPartialFactors[0] = 1.0;
    const int32_t bar = Bar(1, 2, SectionRecord(11, {300, 6}));
    AllocateResultWorkArrays(BarCount);
    SetForceAllStations(bar, 4, 80);
    SetForceAllStations(bar, 5, 60);
    SetForceAllStations(bar, 3, 10);
    auto check = std::make_unique<TNBN4033Norm>(bar);
    check->CheckAllPositions("ULS 1");
    BarCheckList.push_back(std::move(check));
    SteelCheckCode = scNBN4033;
    const std::string rtf = CheckReportRtfBytes(bar);
    SteelPartialFactors[0] = factor;
    EXPECT_TRUE(BracesBalance(rtf));
    EXPECT_EQ(Count(rtf, "<396>"), 0u);
    // The summary line, then the note of the interaction (the only one the code has) on the strength page.
    EXPECT_EQ(Count(rtf, "<805>"), 1u) << rtf;
    EXPECT_EQ(Count(rtf, "<797>"), 1u) << rtf;
    EXPECT_NE(rtf.find("<798>"), std::string::npos);
    EXPECT_NE(rtf.find(" = sqrt("), std::string::npos);
    EXPECT_NE(rtf.find("93"), std::string::npos);
}

TEST_F(CheckReportRtfTest, TheAdditifNoteGoesIntoTheReport)
{
    // An IPE 300 beam in S235 under M_y 50 kNm checked to CM 66 - AD 80: bending about y governs the
    // strength page (50 / 147.67 = 33.86 %), lateral-torsional buckling the stability page.
    const double factor = SteelPartialFactors[0];
    SteelPartialFactors[0] = 1.0;
    const int32_t bar = AdditifBeam(1, 2);
    SteelCheckCode = scCM66AD80;
    const std::string rtf = CheckReportRtfBytes(bar);
    SteelPartialFactors[0] = factor;
    EXPECT_TRUE(BracesBalance(rtf));
    EXPECT_EQ(Count(rtf, "<396>"), 0u);
    // Both summaries (texts 53 and 82 head their first rows) and the governing notes.
    EXPECT_NE(rtf.find("<82>"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("<71>"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("{\\b 34%}"), std::string::npos) << rtf; // no decimals in these units
    EXPECT_NE(rtf.find("<75>"), std::string::npos) << rtf;
}

// The arrow before the governing check of a results list and the result symbol before the governing row
// of a note, in the check report saved as RTF and read by a word processor: one picture on each page, at
// the start of the row whose ratio is the largest. Its 5 x 9 pixels are 5.67 twips each with the save
// dialog's second filter (28 x 51 twips: 0.049 x 0.090 cm), 5.67 / 300 cm each with the first, which sizes
// pictures for the page (0.0945 x 0.1701 cm, written in 0.01 mm: 94 x 170).
TEST_F(CheckReportRtfTest, AWordProcessorShowsTheArrowBeforeTheGoverningCheck)
{
    // The check names of the pages come from the language table.
    const TEnglishTexts english;
    // The first-edition check's own pages: compression governs at 40 %.
    SteelBar("HEA 200");
    // CM 66 - AD 80: bending about y governs the strength page at 34 % (as above).
    const double factor = SteelPartialFactors[0];
    SteelPartialFactors[0] = 1.0;
    const int32_t end = AddModelNode(5.0 * NodeCount, 0, 0);
    const int32_t beam = AdditifBeam(end - 1, end);
    const struct {
        const char* Name;
        TSteelCheckCode Code;
        int32_t Bar;
        const char* GoverningRatio;
        bool Fit;
        const char* WidthWord;
        const char* HeightWord;
        double Width, Height; // in the size words' unit
        double WidthCm, HeightCm;
    } cases[] = {{"built-in pages", scEC3, 1, "40 %", false, "\\picwgoal", "\\pichgoal", 28, 51, 28 / 567.0, 51 / 567.0},
                 {"note", scCM66AD80, beam, "34 %", true, "\\picw", "\\pich", 94.5, 170.1, 0.0945, 0.1701}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SteelCheckCode = c.Code;
        const fs::path file = FDir / (std::string(c.Code == scEC3 ? "pages" : "note") + ".rtf");
        ASSERT_EQ(SaveCheckReportRtf(file.string(), c.Bar, c.Fit), TCheckReportSave::Saved);
        const std::string rtf = ReadAll(file);
        const std::string group = "{\\pict\\wmetafile8";
        EXPECT_EQ(Count(rtf, group), 2u);
        for (size_t at = rtf.find(group); at != std::string::npos; at = rtf.find(group, at + 1)) {
            const std::string words = rtf.substr(at + group.size(), rtf.find('\n', at) - at - group.size());
            const size_t h = words.find(c.HeightWord);
            ASSERT_EQ(words.rfind(c.WidthWord, 0), 0u) << words;
            ASSERT_NE(h, std::string::npos) << words;
            EXPECT_NEAR(std::atof(words.c_str() + std::strlen(c.WidthWord)), c.Width, 0.51) << words;
            EXPECT_NEAR(std::atof(words.c_str() + h + std::strlen(c.HeightWord)), c.Height, 0.51) << words;
        }
        const std::optional<std::vector<TPlacedPicture>> pictures = PicturesAsAWordProcessorReadsThem(file);
        if (!pictures)
            continue;
        ASSERT_EQ(pictures->size(), 2u) << "strength and stability page";
        for (const TPlacedPicture& p : *pictures) {
            EXPECT_NEAR(p.WidthCm, c.WidthCm, 0.002);
            EXPECT_NEAR(p.HeightCm, c.HeightCm, 0.002);
            EXPECT_EQ(p.Before.find_first_not_of(" \t"), std::string::npos) << "at the start of its row: " << p.Before;
            EXPECT_NE(p.Paragraph.find("%"), std::string::npos) << p.Paragraph;
        }
        EXPECT_NE(pictures->front().Paragraph.find(c.GoverningRatio), std::string::npos) << pictures->front().Paragraph;
    }
    SteelPartialFactors[0] = factor;
    if (std::system("command -v soffice >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "soffice (libreoffice-writer-nogui) is not installed: the pictures were not read back";
}

TEST_F(CheckReportRtfTest, TheRtfExtensionComesFirstAndAnOtherFileOfTheChosenNameSurvives)
{
    EXPECT_EQ(CheckReportFileName("/x/nota.doc"), "/x/nota.rtf");
    EXPECT_EQ(CheckReportFileName("/x/nota"), "/x/nota.rtf");
    EXPECT_EQ(CheckReportFileName("/x/nota.RTF"), "/x/nota.RTF");

    SteelBar("IPE 300");
    WriteAll(FDir / "nota.doc", "word");
    WriteAll(FDir / "nota.rtf", "old");
    Messages.Answer(mrNo);
    EXPECT_EQ(SaveCheckReportRtf((FDir / "nota.doc").string(), 1), TCheckReportSave::Kept);
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_NE(Messages.Shown[0].Text.find("nota.rtf"), std::string::npos);
    EXPECT_EQ(Messages.Shown[0].Text.find("nota.doc"), std::string::npos);
    EXPECT_EQ(ReadAll(FDir / "nota.rtf"), "old");

    Messages.Answer(mrYes);
    EXPECT_EQ(SaveCheckReportRtf((FDir / "nota.doc").string(), 1), TCheckReportSave::Saved);
    EXPECT_EQ(ReadAll(FDir / "nota.doc"), "word");
    EXPECT_EQ(ReadAll(FDir / "nota.rtf").rfind("{\\rtf1", 0), 0u);
}

TEST_F(CheckReportRtfTest, AFolderThatCannotBeWrittenGivesTheMessageAndKeepsTheOldFile)
{
    SteelBar("IPE 300");
    // A read-only folder (root writes into those anyway), and a name taken by a folder with a file in it.
    if (::geteuid() != 0) {
        WriteAll(FDir / "nota.rtf", "old");
        fs::permissions(FDir, fs::perms::owner_read | fs::perms::owner_exec);
        Messages.Answer(mrYes);
        EXPECT_EQ(SaveCheckReportRtf((FDir / "nota.rtf").string(), 1), TCheckReportSave::Failed);
        ASSERT_EQ(Messages.Shown.size(), 2u);
        EXPECT_EQ(Messages.Shown[1].Type, TMsgDlgType::mtError);
        EXPECT_EQ(ReadAll(FDir / "nota.rtf"), "old");
        fs::permissions(FDir, fs::perms::owner_all);
        fs::remove(FDir / "nota.rtf");
        Messages.Clear();
    }
    fs::create_directories(FDir / "taken.rtf");
    WriteAll(FDir / "taken.rtf" / "inside", "old");
    Messages.Answer(mrYes);
    EXPECT_EQ(SaveCheckReportRtf((FDir / "taken.doc").string(), 1), TCheckReportSave::Failed);
    ASSERT_EQ(Messages.Shown.size(), 2u);
    EXPECT_EQ(Messages.Shown[1].Type, TMsgDlgType::mtError);
    EXPECT_NE(Messages.Shown[1].Text.find("taken.rtf"), std::string::npos);
    EXPECT_EQ(ReadAll(FDir / "taken.rtf" / "inside"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(FDir), fs::directory_iterator{}), 1);
}

} // namespace
} // namespace veltrik::test
