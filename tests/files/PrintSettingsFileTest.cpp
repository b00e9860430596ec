#include "files/PrintSettingsFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "FileTestHelpers.h"
#include "TestEnvironment.h"
#include "model/ModelBlockSettings.h"
#include "model/StructureTables.h"
#include "platform/ScreenFonts.h"
#include "platform/TIniFile32.h"

namespace veltrik {
namespace {

class PrintSettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetReportSettings();
        SetScreenFonts({"Courier", "Helvetica", "Arial"});
        for (int g = 0; g < LoadGroupTableSize; ++g)
            LoadGroupTable[g].SetName("");
        LoadGroupTable[0].SetName("Eigen gewicht");
        LoadGroupTable[1].SetName("Sneeuw");
        LoadGroupTable[2].SetName("Wind");
        FKeptView = ModelViewState;
    }
    void TearDown() override
    {
        for (int g = 0; g < LoadGroupTableSize; ++g)
            LoadGroupTable[g].SetName("");
        ModelViewState = FKeptView;
        ResetReportSettings();
        SetScreenFonts({});
    }
    static void SetField(THeaderField& f, uint8_t used, int32_t kind, int32_t page, const std::string& text)
    {
        f.Used = used;
        f.Kind = kind;
        f.FirstPage = page;
        f.Text[0] = static_cast<uint8_t>(text.size());
        std::memcpy(f.Text + 1, text.data(), text.size());
    }
    test::TTempFolder dir;
    TModelViewState FKeptView{};
};

TEST_F(PrintSettingsFile, SavesAndLoadsEveryValueButTheOnesLoadingSets)
{
    const std::vector<std::string> names{"Eigen gewicht", "UGT 1", "GGT ZC"};
    TPrintSettingsWork w;
    for (size_t i = 0; i < w.PlotSettings.Bytes.size(); ++i)
        w.PlotSettings.Bytes[i] = static_cast<uint8_t>(i * 7 % 13); // no NaN doubles: bytes below 13
    w.DisplaySwitches.fill(1);
    w.DisplaySwitches[4] = 0;
    w.DisplaySwitches[39] = 0; // "showWaLast": loading sets it
    w.Content.PrintGeometry = 1;
    w.Content.PrintLoadGroups[2] = 1;
    w.Content.FurtherLoadEntries = {0, 1};
    w.Content.Options8To16[3] = 1;
    w.Content.NotStored1 = 1;
    w.Content.PrintSteel = 1;
    w.Content.PrintDesignParameters = 1;
    w.Content.Value23 = 3;
    w.Content.Value24 = 2;
    w.Content.Value26 = 12;
    w.Content.Value27 = 4;
    w.Content.NotStored4 = {5, 0, 0, 0};
    w.Content.OptionBlock[4 * 4] = 6; // "View Plot 5"
    w.Content.Options29To34[5] = 1;
    w.Content.Option36 = 1;
    w.Content.FurtherOptions = {1, 0, 1, 1};
    w.StructureChoice.PrintLoadDescent = 1;
    w.StructureChoice.PrintQuantities = 1;
    w.StructureChoice.StructureSelection = {1, 0};
    for (auto& l : w.SeriesLists)
        l = {0, 1, 0};
    w.SeriesLists[0] = {1, 1, 0};
    for (auto& l : w.ResultLists)
        l = {0, 0, 1};
    // An empty free text reads back as "Morvane" (an empty value gives the default), so every field has one.
    for (int i = 0; i < 3; ++i) {
        SetField(PageHeader.Fields[i], 1, i + 1, 1, "Morvane");
        SetField(PageFooter.Fields[i], 0, i + 1, 1, "Morvane");
    }
    SetField(PageHeader.Fields[0], 1, 4, 3, "Hal {B}");
    SetField(PageFooter.Fields[2], 1, 3, 7, "Morvane");
    UseAdvancedFooter = true;
    AdvancedFooterLines = {"&[Date]&[->]&[->]&[Page0003]", "left"};
    PageMargins = {30, 12, 20, 18};
    ReportFontIndex = 1;
    ReportFontSize = 11;
    ReportMaxValues[7] = 25;
    ModelViewState.MaxDisplacementPoints = 55;
    ModelViewState.MaxLoadPoints = 41;
    ModelViewState.MaxReactionPoints = 33;

    const std::string path = dir.File("report.ini");
    {
        TIniFile32 ini(path);
        SavePrintSettingsFile(ini, w, names);
        ini.Save();
    }
    const TPageHeaderLayout header = PageHeader, footer = PageFooter;
    const auto footLines = AdvancedFooterLines;
    const auto margins = PageMargins;
    const auto maxima = ReportMaxValues;
    ResetReportSettings();
    ModelViewState.MaxDisplacementPoints = ModelViewState.MaxLoadPoints = ModelViewState.MaxReactionPoints = 0;

    TPrintSettingsWork r;
    TIniFile32 ini(path);
    LoadPrintSettingsFile(ini, r, names, 2, 2);

    TPlotOptions expectedPlot = w.PlotSettings;
    for (size_t at : {0, 36, 72, 108, 132, 156, 180, 204, 228, 252, 276, 300, 324, 348, 372, 396, 428, 460, 492}) {
        expectedPlot.SetW(at, 1);     // "GT"
        expectedPlot.SetW(at + 2, 1); // "orde"
    }
    // Bytes the file does not carry: the unused word of each style and the unused bytes after it.
    for (size_t at : {0, 36, 72, 108, 132, 156, 180, 204, 228, 252, 276, 300, 324, 348, 372, 396, 428, 460, 492}) {
        for (size_t b : {10, 11, 22, 23})
            r.PlotSettings.Bytes[at + b] = expectedPlot.Bytes[at + b];
        if (at < 108)
            for (size_t b : {26, 27})
                r.PlotSettings.Bytes[at + b] = expectedPlot.Bytes[at + b];
    }
    EXPECT_EQ(r.PlotSettings, expectedPlot);
    auto expectedSwitches = w.DisplaySwitches;
    expectedSwitches[39] = 1;
    EXPECT_EQ(r.DisplaySwitches, expectedSwitches);
    EXPECT_EQ(r.Content, w.Content);
    EXPECT_EQ(r.StructureChoice.PrintLoadDescent, 1);
    EXPECT_EQ(r.StructureChoice.PrintQuantities, 1);
    EXPECT_EQ(r.StructureChoice.StructureSelection, w.StructureChoice.StructureSelection);
    EXPECT_EQ(r.SeriesLists, w.SeriesLists);
    EXPECT_EQ(r.ResultLists, w.ResultLists);
    EXPECT_EQ(std::memcmp(&PageHeader, &header, sizeof header), 0);
    EXPECT_EQ(std::memcmp(&PageFooter, &footer, sizeof footer), 0);
    EXPECT_TRUE(UseAdvancedFooter);
    EXPECT_EQ(AdvancedFooterLines, footLines);
    EXPECT_EQ(PageMargins, margins);
    EXPECT_EQ(ReportFontIndex, 1);
    EXPECT_EQ(ReportFontSize, 11);
    EXPECT_EQ(ReportMaxValues, maxima);
    EXPECT_EQ(ModelViewState.MaxDisplacementPoints, 55);
    EXPECT_EQ(ModelViewState.MaxLoadPoints, 41);
    EXPECT_EQ(ModelViewState.MaxReactionPoints, 33);
}

// A header of thousands of lines of its own: every line comes back in its place. The file of 4000 header
// lines without their keys (a fuzz input) gives 4000 empty lines.
TEST_F(PrintSettingsFile, ThousandsOfHeaderLinesComeBackInTheirPlaces)
{
    const std::string path = dir.File("long.ini");
    std::vector<std::string> lines;
    for (int k = 1; k <= 4000; ++k)
        lines.push_back("Line " + std::to_string(k) + (k % 7 == 0 ? "" : " &[Page]"));
    UseAdvancedHeader = true;
    AdvancedHeaderLines = lines;
    AdvancedFooterLines = {"foot"};
    {
        TIniFile32 ini(path);
        SavePrintSettingsFile(ini, TPrintSettingsWork{}, {});
        ini.Save();
    }
    ResetReportSettings();
    TPrintSettingsWork r;
    TIniFile32 ini(path);
    LoadPrintSettingsFile(ini, r, {}, 0, 0);
    EXPECT_TRUE(UseAdvancedHeader);
    EXPECT_EQ(AdvancedHeaderLines, lines);
    EXPECT_EQ(AdvancedFooterLines, std::vector<std::string>{"foot"});

    TIniFile32 found(std::string(VELTRIK_FIXTURES) + "/../../fuzz/reproducers/print_settings/4000-header-lines.ini");
    LoadPrintSettingsFile(found, r, {}, 0, 0);
    EXPECT_TRUE(UseAdvancedHeader);
    EXPECT_EQ(AdvancedHeaderLines, std::vector<std::string>(4000, ""));
}

TEST_F(PrintSettingsFile, OldAndMissingKeysTakeTheirDefaults)
{
    const std::string path = dir.File("old.ini");
    test::WriteAll(path, "[General Info]\nWhatToPrint=0\nWhatToPrintResults=3\nWhatToPrintData=2\n"
                         "View Plot 4=3\n");
    TPrintSettingsWork r;
    ModelViewState.MaxDisplacementPoints = 7;
    ReportFontIndex = 2;
    ReportFontSize = 10;
    TIniFile32 ini(path);
    LoadPrintSettingsFile(ini, r, {}, 0, 0);
    EXPECT_EQ(r.Content.Value23, 0) << "WhatToPrint 0 sets the results to print";
    EXPECT_EQ(r.Content.Value24, 0) << "and the data to print";
    EXPECT_EQ(ModelViewState.MaxDisplacementPoints, 40);
    EXPECT_EQ(ModelViewState.MaxReactionPoints, 40);
    EXPECT_EQ(r.Content.OptionBlock[4 * 4], 1) << "no \"View Plot 5\" gives 1";
    EXPECT_EQ(r.Content.OptionBlock[3 * 4], 3);
    EXPECT_EQ(r.Content.Value27, 1);
    EXPECT_EQ(ReportMaxValues, DefaultReportMaxValues);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(PageHeader.Fields[1].Text + 1), PageHeader.Fields[1].Text[0]),
              "Morvane");
    EXPECT_EQ(ReportFontIndex, 2) << "no font in the file keeps the font";
    EXPECT_EQ(ReportFontSize, 10);
    EXPECT_FALSE(std::filesystem::exists(dir.File("none.ini")));
}

TEST_F(PrintSettingsFile, FontFallsBackToItsNumberOnlyWhenThatIsInstalled)
{
    const struct {
        const char* name;
        const char* file;
        int32_t expected;
    } cases[] = {
        {"name found without case", "[PrintFont]\nName=arial\nNumber=0\n", 2},
        {"name not installed: the number", "[PrintFont]\nName=Gill Sans\nNumber=1\n", 1},
        {"number equal to the font count is ignored", "[PrintFont]\nName=Gill Sans\nNumber=3\n", 0},
        {"negative number is ignored", "[PrintFont]\nNumber=-1\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFontIndex = 0;
        const std::string path = dir.File("font.ini");
        test::WriteAll(path, c.file);
        TIniFile32 ini(path);
        TPrintSettingsWork r;
        LoadPrintSettingsFile(ini, r, {}, 0, 0);
        EXPECT_EQ(ReportFontIndex, c.expected);
    }
}

TEST_F(PrintSettingsFile, LoadGroupsAndSeriesFollowTheirNames)
{
    const std::string path = dir.File("names.ini");
    test::WriteAll(path, "[General Info]\n"
                         "LastNaam 1=Wind\nLasten 1=1\n"        // Wind is group 2 now
                         "LastNaam 2=Sneeuw\nLasten 2=1\n"      // Sneeuw is group 1 now
                         "LastNaam 3=Aardbeving\nLasten 3=1\n"  // no such group: dropped
                         "[CombinationNames]\nListCount=3\nCount 1=B\nCount 2=A\nCount 3=Gone\n"
                         "[PlotLists]\nListCount=3\nCount 1 1=1\nCount 1 2=0\nCount 1 3=1\n"
                         "Count 15 1=1\n"
                         "[ResultLists]\nListCount=3\nCount 2 2=1\n");
    TPrintSettingsWork r;
    TIniFile32 ini(path);
    LoadPrintSettingsFile(ini, r, {"A", "B", "New"}, 0, 0);
    EXPECT_EQ(r.Content.PrintLoadGroups[1], 1);
    EXPECT_EQ(r.Content.PrintLoadGroups[2], 1);
    EXPECT_EQ(r.Content.PrintLoadGroups[3], 0);
    EXPECT_EQ(r.SeriesLists[0], (std::vector<uint8_t>{0, 1, 0})) << "A takes stored 2, B stored 1, New nothing";
    EXPECT_EQ(r.ResultLists[1], (std::vector<uint8_t>{1, 0, 0}));
    EXPECT_EQ(r.SeriesLists[14], (std::vector<uint8_t>{1, 1, 0})) << "quantity 15 takes its first flag directly";
}

} // namespace
} // namespace veltrik
