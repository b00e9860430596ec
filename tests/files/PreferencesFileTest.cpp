#include <gtest/gtest.h>

#include "PreferencesTestSupport.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <algorithm>
#include <unistd.h>
#include <memory>

#include "FileTestHelpers.h"
#include "TestEnvironment.h"
#include "base/DrawingDevice.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/UnitTable.h"
#include "files/PreferenceCommands.h"
#include "model/ModelBlockSettings.h"
#include "files/PreferenceDefaults.h"
#include "files/Preferences.h"
#include "files/PreferencesFile.h"
#include "library/LibraryFiles.h"
#include "files/ReportSettings.h"
#include "model/NationalCodeDefaults.h"
#include "model/TDataLastengroepen.h"
#include "model/TInstellingen.h"
#include "platform/Folders.h"
#include "platform/IoError.h"
#include "platform/Messages.h"
#include "platform/ScreenFonts.h"
#include "views/ViewCommands.h"
#include "views/ViewProjection.h"

namespace veltrik {
namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class TRecordingMainWindow : public IMainWindowLink {
public:
    bool MainWindowExists() override { return true; }
    void SetCodeMenuItemChecked(const char* item, bool checked) override { Marks[item] = checked; }
    void CloseMainWindow() override { ++Closed; }
    std::map<std::string, bool> Marks;
    int Closed = 0;
};

class PreferencesFileTest : public test::TPreferencesFixture {
protected:
    // A file with a changed setting in every part of the layout, read back by ReadPreferencesFile.
    void WriteChangedFile()
    {
        SetPreferenceDefaults(true);
        Prefs.MainWidth = 1600;
        Prefs.WindowShown[3] = 0;
        ModelViewState.GridStep[2] = 0.25;
        Prefs.ScreenFont = 0;
        PlotOptions.Bytes[100] = 7;
        Prefs.ResultsContent = 4;
        MemberDesignSettings.Timber[7] = 1234.5;
        Prefs.ListDefinitions.assign(3, {});
        Prefs.ListDefinitions[2][119] = 9;
        Prefs.GraphDefinitions[0][599] = 5;
        AdvancedFooterLines = {"first", "", "third line"};
        UseAdvancedFooter = true;
        MemberDesignSettings.DesignTypes.resize(2);
        Prefs.ReservedPath = "MARKER-RESERVED";
        Prefs.ConnectionProgramPath = "/opt/connect";
        Prefs.FrameOutline[300] = 3;
        SeismicCode = 4;
        Prefs.RtfForWord = false;
        std::memset(Prefs.SnowNv65.Bytes.data(), 0x11, 4);
        DefaultLoadGroupTable(4)[7].PathData1 = {1, 2};
        DefaultLoadGroupTable(4)[7].PathData2 = {3, 4};
        DefaultLoadGroupTable(4)[7].PathData3 = {5, 6};
        DefaultLoadGroupTypes[9][50] = 3;
        UnitTable[5].Decimals = 6;
        Instellingen->KeepLoadGroupPairs = 1;
        Instellingen->SnapDistance = 33;
        SteelCodeId = 4;
        WritePreferencesFile();
    }
    TRecordingMessageUi Messages;
};

TEST_F(PreferencesFileTest, FirstStartWritesTheDefaults)
{
    ReadPreferencesFile();
    const std::string bytes = ReadAll(PreferencesFileName);
    ASSERT_GT(bytes.size(), 132u);
    int32_t version;
    std::memcpy(&version, bytes.data(), 4);
    EXPECT_EQ(version, 523);
    EXPECT_EQ(bytes.substr(4, 128), std::string(128, '\0'));
    EXPECT_TRUE(Messages.Shown.empty());

    // Reading brings the plot options into range; from then on read and write are a fixed point.
    ReadPreferencesFile();
    EXPECT_TRUE(Messages.Shown.empty());
    WritePreferencesFile();
    const std::string normalised = ReadAll(PreferencesFileName);
    EXPECT_EQ(normalised.size(), bytes.size());
    ReadPreferencesFile();
    WritePreferencesFile();
    EXPECT_TRUE(ReadAll(PreferencesFileName) == normalised);
    EXPECT_EQ(Prefs.ScreenFont, 2);  // "Arial" in the font list
    // The first start heads every page with the date, the project's file and the page number.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(PageHeader.Fields[i].Used, 1);
        EXPECT_EQ(PageHeader.Fields[i].Kind, i + 1);
        EXPECT_EQ(PageFooter.Fields[i].Used, 0);
    }
}

TEST_F(PreferencesFileTest, WriteThenReadReproducesEverySetting)
{
    WriteChangedFile();
    const std::string first = ReadAll(PreferencesFileName);
    ReadPreferencesFile();
    ASSERT_TRUE(Messages.Shown.empty());

    EXPECT_EQ(Prefs.MainWidth, 1600);
    EXPECT_EQ(Prefs.WindowShown[3], 0);
    EXPECT_EQ(ModelViewState.GridStep[2], 0.25);
    EXPECT_EQ(Prefs.ScreenFont, 0);
    EXPECT_EQ(StoredScreenFontName(Prefs.ScreenFont), "Courier");
    EXPECT_EQ(StoredScreenFontName(40), "Arial");  // an index from another system's font list
    EXPECT_EQ(PlotOptions.Bytes[100], 7);
    EXPECT_EQ(Prefs.ResultsContent, 4);
    EXPECT_EQ(MemberDesignSettings.Timber[7], 1234.5);
    ASSERT_EQ(Prefs.ListDefinitions.size(), 1u);  // records beyond the slots in memory are dropped
    EXPECT_EQ(Prefs.GraphDefinitions[0][599], 5);
    EXPECT_EQ(AdvancedFooterLines, (std::vector<std::string>{"first", "", "third line"}));
    EXPECT_TRUE(UseAdvancedFooter);
    EXPECT_EQ(Prefs.ReservedPath, "MARKER-RESERVED");
    EXPECT_EQ(Prefs.ConnectionProgramPath, "/opt/connect");
    EXPECT_EQ(Prefs.FrameOutline[300], 3);
    EXPECT_EQ(SeismicCode, 4);
    EXPECT_FALSE(Prefs.RtfForWord);
    EXPECT_EQ(Prefs.SnowNv65.Bytes[0], 0x11);
    EXPECT_EQ(DefaultLoadGroupTable(4)[7].PathData3, (std::vector<double>{5, 6}));
    EXPECT_EQ(DefaultLoadGroupTypes[9][50], 3);
    EXPECT_EQ(UnitTable[5].Decimals, 6);
    EXPECT_EQ(Instellingen->SnapDistance, 33);
    EXPECT_EQ(SteelCodeId, 4);
    // The live table is the one of the family in force, with the categories the reader derives.
    EXPECT_EQ(LoadGroupTable[7].PathData1, (std::vector<double>{1, 2}));
    EXPECT_EQ(LoadGroupTable[0].Option, 0);
    EXPECT_EQ(LoadGroupTable[5].Option, 2);
    EXPECT_TRUE(PreferenceLoadGroupPairs().Contains(6, 7));

    // Once normalised by one read, write and read are a fixed point, byte for byte.
    WritePreferencesFile();
    const std::string second = ReadAll(PreferencesFileName);
    ReadPreferencesFile();
    WritePreferencesFile();
    EXPECT_TRUE(ReadAll(PreferencesFileName) == second);
    EXPECT_EQ(first.size(), second.size() + 2 * ListDefinitionSize);
    EXPECT_EQ(MemberDesignSettings.DesignTypes.size(), 2u);
}

TEST_F(PreferencesFileTest, NewerFileLeavesEveryDefault)
{
    WriteChangedFile();
    for (int32_t version : {524, 0x7FFF, -600}) {
        SCOPED_TRACE(version);
        std::string bytes = ReadAll(PreferencesFileName);
        std::memcpy(bytes.data(), &version, 4);
        WriteAll(PreferencesFileName, bytes);
        ReadPreferencesFile();
        EXPECT_TRUE(Messages.Shown.empty());
        EXPECT_EQ(ModelViewState.GridStep[2], 1.0);
        EXPECT_EQ(SeismicCode, 1);
        EXPECT_EQ(Prefs.ResultsContent, 1);
        EXPECT_TRUE(ReadAll(PreferencesFileName) == bytes);  // not replaced
    }
}

TEST_F(PreferencesFileTest, ShortOrDamagedFileIsRefusedWithTheMessage)
{
    WriteChangedFile();
    const std::string full = ReadAll(PreferencesFileName);
    const size_t steel = full.find("Fe 360");
    const size_t reserved = full.find("MARKER-RESERVED");
    ASSERT_NE(steel, std::string::npos);
    ASSERT_NE(reserved, std::string::npos);

    // Cut inside the steel grades: what came before is read, everything after keeps its default.
    WriteAll(PreferencesFileName, full.substr(0, steel + 2));
    ReadPreferencesFile();
    EXPECT_TRUE(Messages.TextWasShown(UnableToReadPreferences));
    EXPECT_EQ(Prefs.ResultsContent, 4);
    EXPECT_EQ(MemberDesignSettings.Timber[7], 625000.0);
    EXPECT_EQ(SeismicCode, 1);

    // Ends right after the window states: the code follows the national code mode, the optional reserved
    // path is skipped, and the connection path fails.
    Messages.Clear();
    NationalCodeMode = NationalModeEN;
    WriteAll(PreferencesFileName, full.substr(0, reserved - 2));
    ReadPreferencesFile();
    EXPECT_TRUE(Messages.TextWasShown(UnableToReadPreferences));
    EXPECT_EQ(SteelCheckCode, 9);
    EXPECT_EQ(DefaultLoadGroupTable(4)[7].PathData1.size(), 0u);

    // Any cut at all ends in the message and never in a crash.
    for (size_t cut : {size_t{3}, size_t{200}, full.size() / 3, full.size() - 1}) {
        SCOPED_TRACE(cut);
        Messages.Clear();
        WriteAll(PreferencesFileName, full.substr(0, cut));
        ReadPreferencesFile();
        EXPECT_EQ(Messages.Shown.size(), 1u);
    }

    // A count far beyond the file is refused before anything is allocated.
    Messages.Clear();
    std::string damaged = full;
    const std::string footer = std::string("\x05\0\0\0first", 9);
    const size_t at = damaged.find(footer);
    ASSERT_NE(at, std::string::npos);
    const int32_t huge = 0x7FFFFFF0;
    std::memcpy(damaged.data() + at - 4, &huge, 4);  // the line count before the first footer line
    WriteAll(PreferencesFileName, damaged);
    ReadPreferencesFile();
    EXPECT_TRUE(Messages.TextWasShown(UnableToReadPreferences));
    EXPECT_EQ(AdvancedFooterLines.size(), 3u); // the lines in memory stay as they were

    // More design types than a model can hold: refused, so no model saved afterwards reads as damaged.
    Messages.Clear();
    MemberDesignSettings.DesignTypes.resize(MaxDesignTypes + 1);
    WritePreferencesFile();
    MemberDesignSettings.DesignTypes.resize(2);
    ReadPreferencesFile();
    EXPECT_TRUE(Messages.TextWasShown(UnableToReadPreferences));
    EXPECT_LE(MemberDesignSettings.DesignTypes.size(), static_cast<size_t>(MaxDesignTypes));
}

TEST_F(PreferencesFileTest, FailedWriteKeepsThePreviousFile)
{
    ReadPreferencesFile();
    const std::string before = ReadAll(PreferencesFileName);
    Prefs.MainWidth = 999;
    namespace fs = std::filesystem;
    {
        test::TFileSizeLimit limit(64); // the disk is full: the new file cannot be written (also as root)
        WritePreferencesFile();
    }
    EXPECT_EQ(Messages.Shown.size(), 1u);
    EXPECT_TRUE(ReadAll(PreferencesFileName) == before);
    // No temporary file is left; beside the preferences only the libraries copied from the catalogue.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder.Path))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Halbek.prf", "matbib.tvm", "steel.tvs"}));
}

// The work file is read back whole before it replaces the preferences: one that is gone, empty or without
// even its version is refused (the preferences keep what they held), a whole one comes back byte for byte.
TEST_F(PreferencesFileTest, TheWorkFileIsReadBackWholeOrRefused)
{
    const std::string work = Folder.Path + "/work.prf";
    const struct {
        const char* Name;
        std::optional<std::string> Bytes; // nullopt: no file
        bool Refused;
    } cases[] = {
        {"gone", std::nullopt, true},
        {"empty", std::string(), true},
        {"shorter than the version", std::string("\x2d\x01", 2), true},
        {"whole", std::string("\x2d\x01\0\0abc\0def", 11), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove(work);
        if (c.Bytes)
            std::ofstream(work, std::ios::binary) << *c.Bytes;
        if (c.Refused) {
            EXPECT_THROW(ReadBackPreferencesWork(work), EInOutError);
            continue;
        }
        EXPECT_EQ(ReadBackPreferencesWork(work), *c.Bytes);
    }
    std::filesystem::remove(work);
}

// The file sets and saves the settings in force, which the model block and the report use: no copy of
// its own stands between them.
TEST_F(PreferencesFileTest, ReadingAndWritingActOnTheSettingsInForce)
{
    struct TLiveSetting {
        const char* Name;
        std::function<void(int)> Set;
        std::function<int()> Get;
        int FromFile, ChangedLater; // the first differs from the default, the second from the first
    };
    const TLiveSetting settings[] = {
        {"left page margin", [](int v) { PageMargins[0] = v; }, [] { return PageMargins[0]; }, 12, 30},
        {"bottom page margin", [](int v) { PageMargins[3] = v; }, [] { return PageMargins[3]; }, 20, 8},
        {"plot option w(20)", [](int v) { PlotOptions.SetW(20, static_cast<int16_t>(v)); },
         [] { return int{PlotOptions.W(20)}; }, 7, -3},
        {"bar numbers in view 2", [](int v) { ModelViewState.DisplayOptions[3 * 3 + 1] = static_cast<uint8_t>(v); },
         [] { return int{ModelViewState.DisplayOptions[3 * 3 + 1]}; }, 1, 0},
        {"largest load length", [](int v) { ModelViewState.MaxLoadPoints = v; },
         [] { return int{ModelViewState.MaxLoadPoints}; }, 35, 60},
        {"grid step z", [](int v) { ModelViewState.GridStep[2] = v / 4.0; },
         [] { return static_cast<int>(ModelViewState.GridStep[2] * 4); }, 3, 10},
        {"true perspective", [](int v) { TruePerspective = static_cast<uint8_t>(v); },
         [] { return int{TruePerspective}; }, 1, 0},
        {"sway denominator", [](int v) { SteelDesignSettings.SwayDenominator = static_cast<int16_t>(v); },
         [] { return int{SteelDesignSettings.SwayDenominator}; }, 300, 150},
        {"checked stress share", [](int v) { SteelDesignSettings.CheckedStressShare = v / 100.0; },
         [] { return static_cast<int>(std::lround(SteelDesignSettings.CheckedStressShare * 100)); }, 75, 40},
        {"timber E", [](int v) { MemberDesignSettings.Timber[6] = v; },
         [] { return static_cast<int>(MemberDesignSettings.Timber[6]); }, 11000, 9000},
        {"concrete flag 5", [](int v) { MemberDesignSettings.ConcreteFlag5 = static_cast<uint8_t>(v); },
         [] { return int{MemberDesignSettings.ConcreteFlag5}; }, 0, 2},
        {"group 7 switched off", [](int v) { LoadGroupExcluded[7] = static_cast<uint8_t>(v); },
         [] { return int{LoadGroupExcluded[7]}; }, 1, 0},
        {"report font size", [](int v) { ReportFontSize = v; }, [] { return ReportFontSize; }, 12, 9},
    };
    const auto forgetSettings = [] {
        ResetModelBlockSettings();
        ResetReportSettings();
    };

    // The defaults are put in force too.
    forgetSettings();
    ColorTable[15] = RGBColor(0x12, 0x34, 0x56);
    SetPreferenceDefaults(true);
    ColorTable[15] = 0;
    EXPECT_EQ(PageMargins, (std::array<int32_t, 4>{25, 15, 15, 15}));
    EXPECT_EQ(PlotOptions.W(0), 2);
    EXPECT_EQ(ModelViewState.DisplayOptions[6], 1);
    EXPECT_EQ(ModelViewState.ViewProjectionTypes[2], 1);
    EXPECT_EQ(SteelDesignSettings.SwayImperfection, 0.005);
    ASSERT_EQ(MemberDesignSettings.DesignTypes.size(), 5u);
    // The fifth design type is number 16, coloured with entry 15 of the program's colours.
    EXPECT_EQ(MemberDesignSettings.DesignTypes[4].TypeNumber, 16);
    EXPECT_EQ(MemberDesignSettings.DesignTypes[4].Colour, static_cast<int32_t>(RGBColor(0x12, 0x34, 0x56)));
    EXPECT_EQ(MemberDesignSettings.DesignTypes[4].Reserved21, 0);

    // A file whose values differ from the defaults sets them in force when read.
    for (const TLiveSetting& setting : settings)
        setting.Set(setting.FromFile);
    WritePreferencesFile();
    forgetSettings();
    ReadPreferencesFile();
    ASSERT_TRUE(Messages.Shown.empty());
    for (const TLiveSetting& setting : settings)
        EXPECT_EQ(setting.Get(), setting.FromFile) << setting.Name;

    // A setting changed while the program runs is what the next write saves.
    for (const TLiveSetting& setting : settings)
        setting.Set(setting.ChangedLater);
    WritePreferencesFile();
    // The display options and the plot options lie behind the fixed rows and the first load-group table
    // (51 entries of 336 bytes and an empty series count), the two fonts, then 40 bytes and three int32.
    constexpr size_t kDisplayOptionsAt = 1417 + 51 * (336 + 4) + 16;
    constexpr size_t kPlotOptionsAt = kDisplayOptionsAt + 40 + 12;
    const std::string bytes = ReadAll(PreferencesFileName);
    ASSERT_GT(bytes.size(), kPlotOptionsAt + 524);
    EXPECT_EQ(bytes[kDisplayOptionsAt + 10], 0);
    EXPECT_EQ(bytes[kDisplayOptionsAt + 0], 1); // node numbers in view 1, as the defaults left them
    int16_t w20;
    std::memcpy(&w20, bytes.data() + kPlotOptionsAt + 20, sizeof w20);
    EXPECT_EQ(w20, -3);
    forgetSettings();
    ReadPreferencesFile();
    for (const TLiveSetting& setting : settings)
        EXPECT_EQ(setting.Get(), setting.ChangedLater) << setting.Name;
}

TEST(PreferenceDefaultsTest, DefaultsAsTheEngineerSeesThem)
{
    ResetPreferences();
    ResetNationalCodeDefaults();
    Instellingen = std::make_unique<TInstellingen>();
    SetScreenFonts({"Courier"});
    Instellingen->BuildingType = 3;
    SteelCheckCountry = CountryNetherlands;
    ProjectReportOptions = {1, 1, 1, 1, 1, 0, {1, 0, 1}};
    SetPreferenceDefaults(true);
    SetPageHeaderDefaults();

    EXPECT_EQ(Prefs.ScreenFont, 1);  // no "Arial"
    // The project report prints every structure and no optional table; the reinforcement sketch is kept.
    EXPECT_EQ(ProjectReportOptions, (TPrintAlgemeneGegevens_Halbek{0, 0, 0, 0, 1, 1, {}}));
    EXPECT_EQ(ReportFontIndex, 1);
    EXPECT_EQ(StoredScreenFontName(Prefs.ScreenFont), "Courier");
    // Every report page is headed by the date, the project's file and its page number (from 1); the
    // footer's fields are the same, switched off.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        for (const THeaderField* f : {&PageHeader.Fields[i], &PageFooter.Fields[i]}) {
            EXPECT_EQ(f->Used, f == &PageHeader.Fields[i] ? 1 : 0);
            EXPECT_EQ(f->Kind, i + 1);
            EXPECT_EQ(f->FirstPage, 1);
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(f->Text + 1), f->Text[0]), "Morvane");
        }
    }
    EXPECT_EQ(PageMargins, (std::array<int32_t, 4>{25, 15, 15, 15}));
    const LastCC& imposed = DefaultLoadGroupTable(10)[2];
    EXPECT_EQ(imposed.GammaUnfavourable, 1.5);
    EXPECT_EQ(imposed.Psi0, 0.4);
    EXPECT_EQ(imposed.Psi1, 0.7);
    EXPECT_EQ(imposed.Psi2, 0.6);
    EXPECT_EQ(DefaultLoadGroupTable(12)[0].GammaFavourable, 0.8);
    EXPECT_EQ(DefaultLoadGroupTypes[8][5], 5);
    EXPECT_EQ(LoadGroupKinds[2], 2);

    const TDataLastengroepen& pairs = PreferenceLoadGroupPairs();
    int count = 0;
    for (int a = 1; a <= 51; ++a)
        count += static_cast<int>(pairs.Members(a).size());
    EXPECT_EQ(count, 7);
    const int kExcluded[7][2] = {{4, 5}, {6, 7}, {6, 8}, {6, 9}, {7, 8}, {7, 9}, {8, 9}};
    for (const auto& pair : kExcluded)
        EXPECT_TRUE(pairs.Contains(pair[0], pair[1])) << pair[0] << "," << pair[1];

    // A 1024 x 768 main window with 22-pixel captions: window 5 at (85, 13), 884 x 582; window 1 at
    // (125, 13 + 4 x 22).
    Prefs.MainWidth = 1024;
    Prefs.MainHeight = 768;
    WindowCaptionFrameHeight = 22;
    SetDefaultWindowLayout();
    EXPECT_EQ(Prefs.WindowPos[4][0], 85);
    EXPECT_EQ(Prefs.WindowPos[4][1], 13);
    EXPECT_EQ(Prefs.WindowSize[4][0], 884);
    EXPECT_EQ(Prefs.WindowSize[4][1], 582);
    EXPECT_EQ(Prefs.WindowPos[0][0], 125);
    EXPECT_EQ(Prefs.WindowPos[0][1], 101);

    // Every program window, the structure windows with them, opens in its normal state.
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(Prefs.WindowStates[k], 0) << "window " << k;

    // Full false keeps the model's load groups.
    LoadGroupTable[3].Psi0 = 0.123;
    SetPreferenceDefaults(false);
    EXPECT_EQ(LoadGroupTable[3].Psi0, 0.123);

    ProjectReportOptions = {};
    Instellingen.reset();
    ResetPreferences();
    ResetNationalCodeDefaults();
}

// The page header and footer the engineer made stay through a reset of the preferences, with or without the
// model's load groups; the structure windows the engineer kept maximised open normal again, as the default
// layout has them. A first start heads the pages with the date, the project's file and the page number.
TEST(PreferenceDefaultsTest, AResetLeavesTheEngineersPageHeaderAndFooter)
{
    ResetPreferences();
    ResetNationalCodeDefaults();
    Instellingen = std::make_unique<TInstellingen>();
    SetScreenFonts({"Arial"});
    const auto fieldText = [](const THeaderField& f) {
        return std::string(reinterpret_cast<const char*>(f.Text + 1), f.Text[0]);
    };
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full reset" : "reset keeping the load groups");
        for (TPageHeaderLayout* layout : {&PageHeader, &PageFooter})
            for (int i = 0; i < 3; ++i) {
                THeaderField& f = layout->Fields[i];
                f = {};
                f.Used = 1;
                f.Kind = 4; // free text
                f.FirstPage = 3;
                const std::string text = (layout == &PageHeader ? "Kop " : "Voet ") + std::to_string(i);
                f.Text[0] = static_cast<uint8_t>(text.size());
                std::memcpy(f.Text + 1, text.data(), text.size());
            }
        AdvancedHeaderLines = {"Bureau Steen", "Project 12"};
        UseAdvancedHeader = true;
        Prefs.WindowStates[1] = 2;
        SetPreferenceDefaults(full);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(fieldText(PageHeader.Fields[i]), "Kop " + std::to_string(i));
            EXPECT_EQ(fieldText(PageFooter.Fields[i]), "Voet " + std::to_string(i));
            EXPECT_EQ(PageFooter.Fields[i].Used, 1);
            EXPECT_EQ(PageHeader.Fields[i].Kind, 4);
            EXPECT_EQ(PageHeader.Fields[i].FirstPage, 3);
        }
        EXPECT_EQ(AdvancedHeaderLines, (std::vector<std::string>{"Bureau Steen", "Project 12"}));
        EXPECT_TRUE(UseAdvancedHeader);
        EXPECT_EQ(Prefs.WindowStates[1], 0) << "the structure windows open normal";
    }
    AdvancedHeaderLines.clear();
    UseAdvancedHeader = false;
    SetPageHeaderDefaults();
    Instellingen.reset();
    ResetPreferences();
    ResetNationalCodeDefaults();
}

// Every load group of every code family's default table has a name in the language in force: the lists,
// the report and the project file never show an empty one (families 3, 7, 8 and 9 name their first groups
// after their own code's load kinds).
TEST(PreferenceDefaultsTest, EveryFamilyNamesEveryLoadGroupInTheLanguageInForce)
{
    ResetPreferences();
    ResetNationalCodeDefaults();
    Instellingen = std::make_unique<TInstellingen>();
    LanguageTableFileName = DefaultLanguageTableFileName();
    ASSERT_TRUE(LoadLanguageTable());
    const int language = CurrentLanguage;
    for (const int lang : {lngEnglish, lngDutch}) {
        CurrentLanguage = lang;
        SetPreferenceDefaults(true);
        for (int f = 0; f < LoadGroupDefaultTableCount; ++f)
            for (int g = 0; g < LoadGroupTableSize; ++g)
                EXPECT_FALSE(DefaultLoadGroupTable(f)[g].GetName().empty())
                    << "language " << lang << ", family " << f << ", group " << g;
    }
    CurrentLanguage = lngEnglish;
    SetPreferenceDefaults(true);
    EXPECT_EQ(DefaultLoadGroupTable(3)[0].GetName(), "Self weight");
    EXPECT_EQ(DefaultLoadGroupTable(3)[3].GetName(), "Snow");
    EXPECT_EQ(DefaultLoadGroupTable(8)[4].GetName(), "Wind");
    CurrentLanguage = language;
    ResetLanguageTable();
    Instellingen.reset();
    ResetPreferences();
    ResetNationalCodeDefaults();
}

TEST(PreferenceDefaultsTest, SteelCodeIdAndLibraryResolution)
{
    const std::pair<uint8_t, uint8_t> cases[] = {{0, 0}, {7, 7}, {8, 9}, {9, 10}, {10, 12}, {11, 13}, {12, 5}, {13, 14}, {14, 3}};
    for (auto [code, id] : cases)
        EXPECT_EQ(SteelCodeIdFromCheckCode(code, 3), id) << int(code);

    test::TTempFolder folder;
    const std::string missing = folder.File("gone.tvs");
    EXPECT_EQ(ResolveLibraryFile(missing, "tvs", "steel"), missing);
    WriteAll(folder.File("zz.tvs"), "x");
    WriteAll(folder.File("other.tvs"), "x");
    EXPECT_EQ(ResolveLibraryFile(missing, "tvs", "steel"), folder.File("other.tvs"));
    WriteAll(folder.File("steel.tvs"), "x");
    EXPECT_EQ(ResolveLibraryFile(missing, "tvs", "steel"), folder.File("steel.tvs"));
    EXPECT_EQ(ResolveLibraryFile(folder.File("zz.tvs"), "tvs", "steel"), folder.File("zz.tvs"));
}

// A fresh installation: no library in the preference folder, which gets a copy of the catalogue shipped
// beside the program (the shipped files are never written); a library of the preference folder still
// comes first.
TEST_F(PreferencesFileTest, TheDefaultFreeViewLooksFromTheFrontAlsoAfterAnAnalysis)
{
    // The defaults give the free view 30 degrees of rotation and 15 of elevation, and the scroll positions
    // of those angles (rotation + 180 = 210, 90 - elevation = 75): an analysis applies the rotation position
    // again, which at 0 would turn the view to -180 degrees, behind the structure and mirrored.
    SetPreferenceDefaults(false);
    EXPECT_EQ(ModelViewState.ScrollHorizontal[0], 210);
    EXPECT_EQ(ModelViewState.ScrollVertical[0], 75);
    ApplyViewRotationScroll(int32_t{1});
    EXPECT_DOUBLE_EQ(ViewRotation(1), 30);
    EXPECT_DOUBLE_EQ(ViewElevation(1), 15);
}

TEST_F(PreferencesFileTest, DefaultLibrariesStartFromACopyOfTheShippedCatalogue)
{
    test::TTempFolder program;
    const std::string previous = ProgramFolder();
    SetProgramFolder(program.Path);
    WriteAll(program.File("Section_Library.mvl"), "sections");
    WriteAll(program.File("MatBib.tvm"), "materials");
    SetPreferenceDefaults(true);
    EXPECT_EQ(SectionLibraryFileName, Folder.File("steel.tvs"));
    EXPECT_EQ(SectionLibraryName, "steel.tvs");
    EXPECT_EQ(MaterialLibraryFileName, Folder.File("matbib.tvm"));
    EXPECT_EQ(ReadAll(Folder.File("steel.tvs")), "sections");
    EXPECT_EQ(ReadAll(Folder.File("matbib.tvm")), "materials");

    // The user's own library stays as it is.
    WriteAll(Folder.File("steel.tvs"), "own");
    SetPreferenceDefaults(true);
    EXPECT_EQ(SectionLibraryFileName, Folder.File("steel.tvs"));
    EXPECT_EQ(ReadAll(Folder.File("steel.tvs")), "own");
    SetProgramFolder(previous);
}

TEST_F(PreferencesFileTest, CodeByteAndMenuMarks)
{
    TRecordingMainWindow window;
    SetMainWindowLink(&window);
    struct TCase {
        uint8_t Mode;
        uint8_t Code;
        int32_t Country;
        const char* CheckedCode;
        std::vector<std::string> Annex;
    };
    const TCase cases[] = {
        {NationalModeEN, 9, 0, "ID_13329", {"LandCode1"}},
        {NationalModeEN, 9, CountryNetherlands, "ID_13329", {"LandCode3"}},
        {NationalModeEN, 9, 2, "ID_13329", {"LandCode2"}},
        {NationalModeEN, 9, CountryAnnexA, "ID_13329", {"LandCode0", "LandCodeA"}},
        {NationalModeNEN, 0, 2, "ID_13321", {}},
        {NationalModeENV, 5, 0, "ID_13320", {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Code) * 100 + c.Country);
        ReadPreferencesFile();
        SteelCheckCode = c.Code;
        SteelCheckCountry = c.Country;
        WritePreferencesFile();
        window.Marks.clear();
        NationalCodeMode = c.Mode;
        ReadPreferencesFile();
        EXPECT_EQ(SteelCheckCountry, c.Country);  // the country comes from the byte, the code from the mode
        for (const auto& [item, checked] : window.Marks) {
            const bool expected = item == c.CheckedCode ||
                                  std::find(c.Annex.begin(), c.Annex.end(), item) != c.Annex.end();
            EXPECT_EQ(checked, expected) << item;
        }
        EXPECT_TRUE(window.Marks.at(c.CheckedCode));
    }
}

struct TStartRecord {
    std::string Program;
    std::vector<std::string> Arguments;
    int Calls = 0;
};

TEST_F(PreferencesFileTest, CommandsAndRestart)
{
    TRecordingMainWindow window;
    SetMainWindowLink(&window);
    ReadPreferencesFile();
    TStartRecord started;
    auto start = [&](const std::string& program, const std::vector<std::string>& arguments) {
        started = {program, arguments, started.Calls + 1};
        return 0;
    };
    TPreferenceCommandHost host;
    std::vector<std::optional<std::string>> choices;
    host.ChooseFile = [&](bool, int) {
        auto c = choices.front();
        choices.erase(choices.begin());
        return c;
    };
    host.SaveProjectForRestart = [] { return std::string("/tmp/restart.hqx"); };

    // Save to another file: the file in use stays the standard one.
    Prefs.MainWidth = 1500;
    choices = {Folder.File("mine.prf")};
    SavePreferencesCommand(host);
    EXPECT_EQ(PreferencesFileName, Folder.File("Halbek.prf"));
    EXPECT_TRUE(std::filesystem::exists(Folder.File("mine.prf")));
    EXPECT_EQ(RunPendingPreferenceRestart(start), 0);
    EXPECT_EQ(started.Calls, 0);

    // A cancelled dialog changes nothing.
    choices = {std::nullopt};
    LoadPreferencesCommand(host);
    EXPECT_TRUE(PendingPreferenceFile.empty());
    EXPECT_EQ(window.Closed, 0);

    // Reset with an empty model: restart without parameters, the file removed so the defaults return.
    ResetPreferencesCommand(host);
    EXPECT_EQ(PendingPreferenceFile, "-1");
    EXPECT_EQ(window.Closed, 1);
    RunPendingPreferenceRestart(start);
    EXPECT_EQ(started.Calls, 1);
    EXPECT_EQ(started.Program, ProgramFilePath());
    EXPECT_TRUE(started.Arguments.empty());
    EXPECT_FALSE(std::filesystem::exists(PreferencesFileName));

    // Load with nodes in the model: the chosen file is in force at once and after the restart, which
    // reopens the project from the restart file.
    PendingPreferenceFile.clear();
    NodeCount = 2;
    choices = {Folder.File("mine.prf")};
    LoadPreferencesCommand(host);
    EXPECT_EQ(Prefs.MainWidth, 1500);
    EXPECT_EQ(RestartParameters, "/tmp/restart.hqx");
    EXPECT_EQ(PendingPreferenceFile, Folder.File("mine.prf"));
    RunPendingPreferenceRestart(start);
    EXPECT_EQ(started.Arguments, std::vector<std::string>{"/tmp/restart.hqx"});
    EXPECT_TRUE(ReadAll(PreferencesFileName) == ReadAll(Folder.File("mine.prf")));

    // Reset with nodes and bars keeps the model's load groups.
    BarCount = 1;
    LoadGroupTable[4].Psi1 = 0.321;
    Prefs.MainWidth = 1500;
    ResetPreferencesCommand(host);
    EXPECT_EQ(LoadGroupTable[4].Psi1, 0.321);
    EXPECT_EQ(Prefs.ScreenFontSize, 10);

    // A user who cancels the save question keeps everything as it was.
    PendingPreferenceFile.clear();
    host.AskSaveChanges = [] { return false; };
    ResetPreferencesCommand(host);
    EXPECT_TRUE(PendingPreferenceFile.empty());
}

}  // namespace
}  // namespace veltrik
