// Preferences files of the layouts older programs wrote (versions 301 to 505), built field by field
// here, independently of the program's writer.
#include <gtest/gtest.h>

#include "PreferencesTestSupport.h"

#include <cstring>
#include <fstream>
#include <memory>

#include "TestEnvironment.h"
#include "base/BlockFile.h"
#include "model/ModelBlockSettings.h"
#include "files/PreferenceDefaults.h"
#include "files/Preferences.h"
#include "files/PreferencesFile.h"
#include "files/ReportSettings.h"
#include "model/NationalCodeDefaults.h"
#include "model/TInstellingen.h"
#include "platform/Messages.h"
#include "platform/ScreenFonts.h"

namespace veltrik {
namespace {

// The bytes of one file, appended field by field.
class TOldFile {
public:
    explicit TOldFile(int32_t version) : V(version) {}
    template <typename T> void Put(T value) { B.append(reinterpret_cast<const char*>(&value), sizeof value); }
    void I32(int32_t v) { Put(v); }
    void I16(int16_t v) { Put(v); }
    void U8(uint8_t v) { Put(v); }
    void D(double v) { Put(v); }
    void Fill(size_t n, char c = '\0') { B.append(n, c); }
    void Str255(const std::string& s)
    {
        U8(static_cast<uint8_t>(s.size()));
        B += s;
        Fill(255 - s.size());
    }
    // A run of fields: D double, L int32, B byte, N a double only from version 515 on.
    void Run(const char* layout)
    {
        for (const char* c = layout; *c; ++c) {
            if (*c == 'D' || (*c == 'N' && V >= 515))
                D(0.5);
            else if (*c == 'L')
                I32(2);
            else if (*c == 'B')
                U8(1);
        }
    }
    int32_t V;
    std::string B;
};

// A load-group table: groups 0..20 before version 412, then 51; entries of 316 bytes (kind, name,
// category, two reserved bytes, seven factors), followed from version 505 on by the series.
void LoadGroupTable(TOldFile& f, const std::string& prefix)
{
    const int groups = f.V < 412 ? 21 : 51;
    for (int g = 0; g < groups; ++g) {
        f.U8(1);
        f.Str255(prefix + std::to_string(g));
        f.U8(0);
        f.Fill(2);
        for (double factor : {1.25, 0.75, 1.0, 1.0, 0.6, 0.5, 0.4})
            f.D(factor);
        if (f.V >= 505) {
            f.I32(g == 5 ? 1 : 0);
            if (g == 5)
                for (double v : {1.5, 2.5, 3.5})
                    f.D(v);
        }
    }
}

std::string OlderFile(int32_t V)
{
    TOldFile f(V);
    const int groups = V < 412 ? 21 : 51;
    f.I32(V);
    f.Fill(128);
    f.I32(77);
    f.Str255("/nowhere/steel.tvs");
    f.Str255("steel.tvs");
    f.I32(0);
    f.Str255("/nowhere/matbib.tvm");
    f.Str255("matbib.tvm");
    f.I32(900);  // height
    f.I32(1400); // width
    for (int i = 0; i < 20; ++i)
        f.I32(100 + i);
    f.Fill(5, '\1');
    for (int i = 0; i < 6; ++i)
        f.I32(10);
    f.U8(1);
    f.U8(2);
    for (double v : {0.5, 0.5, 0.75, 0.0, 0.0, 0.0})
        f.D(v);
    f.U8(0);
    for (int i = 0; i < 3; ++i)
        f.I32(3);
    for (double v : {100.0, 100.0, 100.0, 30.0, 30.0, 30.0, 20.0, 20.0, 20.0})
        f.D(v);
    f.U8(1);
    LoadGroupTable(f, "Old ");
    f.I32(1);
    f.I32(12); // screen font and size
    if (V >= 488) {
        f.I32(1);
        f.I32(14);
    }
    f.Fill(40, '\1');
    f.I32(5);
    if (V >= 487) {
        f.I32(30);
        f.I32(40);
    }
    f.Fill(524); // plot options
    f.Fill(32);
    f.I32(2);
    for (int i = 0; i < 8; ++i)
        f.I32(5);
    for (int i = 0; i < 160; ++i)
        f.I32(i);
    f.I32(9);
    f.I32(1);
    for (int i = 0; i < 12; ++i)
        f.I32(4);
    for (int i = 0; i < 240; ++i)
        f.I32(i);
    f.I32(3); // results content
    for (int e = 0; e < 5; ++e) {
        if (V < 464) {
            f.U8(11);
            f.B += "ABCDEFGHIJK";
            for (int16_t s : {235, 360, 215, 340})
                f.I16(s);
        } else {
            f.U8(4);
            f.B += "S235";
            f.Fill(11);
            for (double s : {235.0, 360.0, 215.0, 340.0})
                f.D(s);
        }
    }
    f.I16(1);
    for (int i = 0; i < 3; ++i)
        f.D(1.1);
    for (int i = 0; i < 3; ++i)
        f.I16(1);
    f.D(0.01);
    f.U8(1);
    f.U8(0);
    for (int i = 0; i < 8; ++i)
        f.D(i == 7 ? 99.5 : 1.0);
    f.D(2.0);
    f.I16(3);
    for (int g = 0; g < groups; ++g)
        f.I16(g == 3 ? 4 : 1);
    if (V >= 490)
        for (int t = 0; t < 9; ++t)
            for (int g = 0; g < 51; ++g)
                f.I16(2);
    for (int k = 0; k < 3; ++k)
        f.Fill(static_cast<size_t>(groups), '\1');
    f.Fill(1428); // units
    f.I32(0);
    f.U8(0);
    f.U8(0);
    f.I32(1);
    f.I32(0); // no list definitions
    f.I32(1);
    f.I32(0); // no graph definitions
    for (int i = 0; i < 4; ++i)
        f.I32(15);
    f.Fill(2 * 804);
    if (V >= 419) {
        for (int k = 0; k < 2; ++k) {
            f.I32(1);
            f.I32(3);
            f.B += "old";
            f.U8(1);
        }
    }
    f.U8(1);
    for (int i = 0; i < 9; ++i)
        f.D(1.5);
    f.I16(2);
    for (int i = 0; i < 5; ++i)
        f.D(1.5);
    f.Fill(5);
    f.I16(0);
    f.I16(0); // no design types
    f.I32(20);
    f.I32(30);
    f.Fill(6);
    f.U8(0); // check code
    f.Str255("reserved");
    if (V >= 470)
        f.Str255("/opt/c");
    LoadGroupTable(f, "Fam1 ");
    LoadGroupTable(f, "Fam2 ");
    if (V >= 468)
        for (int t = 3; t <= 8; ++t)
            LoadGroupTable(f, "Fam" + std::to_string(t) + " ");
    if (V >= 466)
        f.U8(4);
    f.I32(7);
    f.Fill(36, '\2');
    f.Fill(V < 302 ? 68 : 76, '\3');
    f.Fill(308, '\4');
    f.D(0.9);
    if (V >= 404) {
        // The settings object's own block at the file's version. Below 451 its writer puts down fields
        // that its reader does not take yet; they end such a file unread.
        test::TTempFolder dir;
        {
            BlockFile b;
            b.OpenWrite(dir.File("settings"));
            TInstellingen settings;
            settings.SnapDistance = 44;
            settings.WriteToFile(b, V, true);
        }
        std::ifstream in(dir.File("settings"), std::ios::binary);
        f.B += std::string(std::istreambuf_iterator<char>(in), {});
    }
    if (V >= 418)
        f.U8(0); // no load-group pairs
    if (V >= 421) {
        f.I32(2);
        f.I32(3);
    }
    if (V >= 422) {
        f.Run("DLBBBLBLDDDDDDNDDLDDDDDDLDLDDDDDDDD"); // wind: NEN 6702
        f.Run("DLDDLDLLLLBBLBDDDBL");                 // wind: NV 65
        f.Run("LDDDDDDDDDBDDDLDDLDDB");               // wind: BS 6399
        f.Run("DDDDBLLL");                            // snow: common and NBN
        f.Run("LDDDLDBBBBD");                         // snow: N 84
        f.Run("DBB");                                 // snow: NEN 6702
        f.Run("DDL");                                 // snow: BS 6399
    }
    if (V >= 467)
        f.Run("LDDDLBBLD"); // snow: NV 65
    if (V >= 503)
        f.I32(3);
    return f.B;
}

class OlderPreferences : public test::TPreferencesFixture {
protected:
    void ReadFile(const std::string& bytes)
    {
        PreferencesFileName = Folder.File("Halbek.prf");
        std::ofstream(PreferencesFileName, std::ios::binary | std::ios::trunc) << bytes;
        ReadPreferencesFile();
    }
    TRecordingMessageUi Messages;
};

TEST_F(OlderPreferences, EveryRowIsReadAsItsVersionLaidItOut)
{
    for (int32_t V : {301, 403, 411, 412, 466, 468, 489, 490, 505}) {
        SCOPED_TRACE(V);
        ResetPreferences();
        ResetNationalCodeDefaults();
        ResetModelBlockSettings();
        ResetReportSettings();
        Messages.Clear();
        ReadFile(OlderFile(V));
        ASSERT_TRUE(Messages.Shown.empty());
        const TPreferences& p = Prefs;
        EXPECT_EQ(p.MainWidth, 1400);
        EXPECT_EQ(ModelViewState.GridStep[2], 0.75);
        EXPECT_EQ(p.ResultsContent, 3);
        EXPECT_EQ(MemberDesignSettings.Timber[7], 99.5);
        EXPECT_EQ(p.ScreenFontSize, 12);
        EXPECT_EQ(ReportFontSize, V >= 488 ? 14 : 10);
        EXPECT_EQ(ModelViewState.MaxReactionPoints, V >= 487 ? 40 : 20);
        EXPECT_EQ(p.AxisCrossShown, 1);
        EXPECT_EQ(PageMargins[3], 15);
        EXPECT_EQ(p.MainTop, 30);
        EXPECT_EQ(p.ReservedPath, "reserved");
        EXPECT_EQ(p.ConnectionProgramPath, V >= 470 ? "/opt/c" : "");
        EXPECT_EQ(AdvancedHeaderLines, V >= 419 ? std::vector<std::string>{"old"} : std::vector<std::string>{});
        EXPECT_EQ(p.ConcreteLast, 0.9);
        EXPECT_EQ(p.GeneratorPart76[67], 3);
        EXPECT_EQ(p.GeneratorPart76[70], V >= 302 ? 3 : 0);

        // The load-group tables: older entries end after the factors; groups the file lacks keep theirs.
        const LastCC* family0 = DefaultLoadGroupTable(0);
        EXPECT_EQ(family0[5].GetName(), "Old 5");
        EXPECT_EQ(family0[5].GammaFavourable, 0.75);
        EXPECT_EQ(family0[5].Option, 0);
        EXPECT_EQ(family0[5].MovingLoadCount, 0);
        EXPECT_EQ(family0[5].PathData2, V >= 505 ? std::vector<double>{2.5} : std::vector<double>{});
        EXPECT_EQ(family0[30].GetName() == "Old 30", V >= 412);
        EXPECT_EQ(DefaultLoadGroupTable(2)[1].GetName(), "Fam2 1");
        EXPECT_EQ(DefaultLoadGroupTable(6)[1].GetName() == "Fam6 1", V >= 468);

        // Steel grades: 20-byte entries with int16 strengths before 464.
        EXPECT_EQ(SteelGradeTable[4].GetName(), V < 464 ? "ABCDEFGHIJ" : "S235");
        EXPECT_EQ(SteelGradeTable[4].Fu2, 340.0);

        // Data-window columns that later versions added.
        EXPECT_EQ(p.DataColumnCount[0], V < 417 ? 7 : 5);
        EXPECT_EQ(p.DataColumnPos[0][6], V < 417 ? 320 : 6);
        EXPECT_EQ(p.DataColumnCount[4], V < 469 ? 8 : 5);
        EXPECT_EQ(p.DataColumnPos[4][7], V < 469 ? 360 : 87);
        EXPECT_EQ(p.DataColumnPos[4][8], p.DataColumnPos[4][7] + 50);
        EXPECT_EQ(p.DataColumnCount[5], V <= 489 ? 2 : 5);

        // Load types: without the family tables every family starts from the live types.
        // The live types are those of the family in force, which files from 490 on carry themselves.
        EXPECT_EQ(LoadGroupKinds[3], V < 490 ? 4 : 2);
        if (V < 490) {
            EXPECT_EQ(DefaultLoadGroupTypes[0][3], 4);
            EXPECT_EQ(DefaultLoadGroupTypes[12][3], 4);
            EXPECT_EQ(DefaultLoadGroupTypes[3][9], 5);
            EXPECT_EQ(DefaultLoadGroupTypes[7][10], 4);
            EXPECT_EQ(DefaultLoadGroupTypes[8][5], 5);
            EXPECT_EQ(DefaultLoadGroupTypes[8][6], 4);
        } else {
            EXPECT_EQ(DefaultLoadGroupTypes[8][5], 2);
        }
        EXPECT_EQ(LoadGroupExcluded[20], 1);

        // Later rows by version.
        if (V >= 466)
            EXPECT_EQ(SteelCodeId, 4);
        else
            EXPECT_EQ(SteelCodeId, SteelCodeIdFromCheckCode(SteelCheckCode, 0));
        EXPECT_EQ(Instellingen->SnapDistance, V > 462 ? 44 : TInstellingen().SnapDistance);
        EXPECT_EQ(p.WindCode, V >= 421 ? 2 : 1);
        EXPECT_EQ(p.SnowCode, V >= 421 ? 3 : 1);
        EXPECT_TRUE(p.RtfForWord);
    }
}

TEST_F(OlderPreferences, GroupsElevenAndTwelveOfSomeFamiliesAreResetBelow490)
{
    for (int32_t V : {468, 489, 490}) {
        SCOPED_TRACE(V);
        ResetPreferences();
        ReadFile(OlderFile(V));
        ASSERT_TRUE(Messages.Shown.empty());
        for (int family : {3, 7, 8}) {
            const LastCC& e = DefaultLoadGroupTable(family)[11];
            EXPECT_EQ(e.GetName() == "Fam" + std::to_string(family) + " 11", V >= 490);
            EXPECT_EQ(e.Psi2, V >= 490 ? 0.4 : 1.0);
            EXPECT_EQ(e.GammaUnfavourable, V >= 490 ? 1.25 : 1.0);
        }
        EXPECT_EQ(DefaultLoadGroupTable(4)[11].GetName(), "Fam4 11");
    }
}

TEST_F(OlderPreferences, AnOlderFileCutShortIsRefusedWithTheMessage)
{
    for (int32_t V : {301, 403, 466, 505}) {
        const std::string full = OlderFile(V);
        for (size_t cut : {size_t{200}, full.size() / 2, full.size() - 1}) {
            SCOPED_TRACE(std::to_string(V) + " cut at " + std::to_string(cut));
            ResetPreferences();
            Messages.Clear();
            ReadFile(full.substr(0, cut));
            EXPECT_TRUE(Messages.TextWasShown(UnableToReadPreferences));
        }
    }
}

TEST_F(OlderPreferences, VersionsBelow301AreRefused)
{
    std::string bytes = OlderFile(301);
    const int32_t older = 300;
    std::memcpy(bytes.data(), &older, 4);
    ReadFile(bytes);
    EXPECT_TRUE(Messages.TextWasShown(UnableToReadPreferences));
    EXPECT_EQ(Prefs.MainWidth, 1024);
}

} // namespace
} // namespace veltrik
