// The DSTV writers: a portal written line by line against files written out by hand, and the rules the
// versions share (names, tokens, coordinates, members, orientation points).

#include "exchange/dstv/DstvExport.h"

#include <gtest/gtest.h>

#include <ctime>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "TestEnvironment.h"
#include "base/LanguageTable.h"
#include "base/Real48.h"
#include "model/ByteImage.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"
#include "platform/Messages.h"

namespace veltrik::test {
namespace {

using F = TFixedSectionRecord;
using M = TFixedMaterialRecord;

void GiveSection(int32_t Bar, const std::string& Group, const std::string& Name, int16_t Shape,
                 std::vector<double> Dimensions, int16_t Kind = 1, const std::string& Material = "Steel")
{
    TFixedSectionRecord& s = BarTable[Bar]->Section;
    byteimage::PutShortString(s.Bytes, F::kGroupName, F::kGroupNameLength, Group);
    byteimage::PutShortString(s.Bytes, F::kName, F::kNameLength, Name);
    byteimage::Put(s.Bytes, F::kShape, Shape);
    for (size_t k = 0; k < Dimensions.size(); ++k)
        byteimage::PutReal48(s.Bytes, F::kDimensions + 6 * k, DoubleToReal48(Dimensions[k]));
    byteimage::Put(s.Bytes, F::kSteelGrade, int16_t{1});
    byteimage::Put(s.Bytes, F::kMaterial + M::kKind, Kind);
    byteimage::PutShortString(s.Bytes, F::kMaterial + M::kName, M::kNameLength, Material);
}

std::vector<std::string> Lines(const std::string& Text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < Text.size()) {
        const size_t end = Text.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        if (end == std::string::npos)
            break;
        lines.push_back(Text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

std::string Dollars(int n)
{
    std::string s;
    for (int k = 0; k < n; ++k)
        s += ",$";
    return s;
}

class DstvExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStructureModel();
        MemberGroupCounter() = 0;
        FGrade = SteelGradeTable[0];
        FillSteelGradeRecord("S235", SteelGradeTable[0], 235, 360, 215, 360);
    }
    void TearDown() override
    {
        SteelGradeTable[0] = FGrade;
        ResetStructureModel();
        MemberGroupCounter() = 0;
    }

    // Two columns 4 m high and a 6 m beam, each bar a member of its own, all HEA 200 in S235.
    static void BuildPortal()
    {
        AddModelNode(0, 0, 0);
        AddModelNode(0, 4, 0);
        AddModelNode(6, 4, 0);
        AddModelNode(6, 0, 0);
        int32_t b = 0;
        AddBar(1, 2, 0, b, true);
        AddBar(2, 3, 0, b, true);
        AddBar(4, 3, 0, b, true);
        for (int32_t k = 1; k <= 3; ++k)
            GiveSection(k, "HEA", "200", 4, {200, 190, 6.5, 10, 18});
    }

    TSteelGradeRecord FGrade{};
};

// The portal by hand. Entities: #1 the section, #2 the material, #3..#6 the nodes, #7..#9 the orientation
// nodes of the three members, then MEMBER, MEMBER_LOCATION and ELEMENT per member from #10.
// Member 1 (bar 1 up from node 1, not mirrored): the direction flag is set, so its element runs 2 -> 1;
// vertical and going up, its orientation point is 1 m along +x: (1, 0, 0) m, file (0, 1000, 0).
// Member 2 (the beam along +x, rotation 0): the section's z axis (its height, the strong axis's normal)
// stands up: (0, 5, 0) m.
// Member 3 (bar 3 stored from node 3 down to node 4, mirrored as every bar drawn straight down): going
// down from node 3 with the flag cleared, q = pi: 1 m along -x, (5, 4, 0) m.
TEST_F(DstvExportTest, ThePortalInStepSteelIsTheFileWrittenByHand)
{
    BuildPortal();
    ASSERT_EQ(+BarTable[3]->StartNode, 3);
    ASSERT_EQ(+BarTable[3]->Mirrored, 1);
    const std::string d = "'01.01.98'";
    const std::vector<std::string> expected = {
        "STEPSTEEL-START;",
        "",
        "HEADER;",
        "DATE('01.01.98');",
        "AUTHOR(' ');",
        "ORGZN('Opdrachtgever');",
        "SYSTEM('Tarnova');",
        "FNAME('/home/portal.stp');",
        "BUILDING_SITE(' ');",
        "SPECIFICATION(' ');",
        "ENDSEC;",
        "",
        "",
        "DATA;",
        "#1=!CROSS_SECTION(1," + d + ",.I.,$,'HEA200'" + Dollars(45) + ");",
        "#2=!MATERIAL(1," + d + ",'S235'" + Dollars(8) + ");",
        "#3=!NODE(1," + d + ",$,(0.000000,0.000000,0.000000));",
        "#4=!NODE(2," + d + ",$,(0.000000,0.000000,4000.000000));",
        "#5=!NODE(3," + d + ",$,(0.000000,6000.000000,4000.000000));",
        "#6=!NODE(4," + d + ",$,(0.000000,6000.000000,0.000000));",
        "#7=!NODE(5," + d + ",$,(0.000000,1000.000000,0.000000));",
        "#8=!NODE(6," + d + ",$,(0.000000,0.000000,5000.000000));",
        "#9=!NODE(7," + d + ",$,(0.000000,5000.000000,4000.000000));",
        "#10=!MEMBER(1," + d + ",#1,#2,$,'P/0','noname'" + Dollars(4) + ");",
        "#11=!MEMBER_LOCATION(1," + d + ",#10,$,#4,#3,#7,.M.,0.0,0.000000,0.000000,0.000000);",
        "#12=!ELEMENT(1," + d + ",.BEAM.,(#4,#3),$,$,#11" + Dollars(17) + ");",
        "#13=!MEMBER(2," + d + ",#1,#2,$,'P/0','noname'" + Dollars(4) + ");",
        "#14=!MEMBER_LOCATION(2," + d + ",#13,$,#5,#4,#8,.M.,0.0,0.000000,0.000000,0.000000);",
        "#15=!ELEMENT(2," + d + ",.BEAM.,(#5,#4),$,$,#14" + Dollars(17) + ");",
        "#16=!MEMBER(3," + d + ",#1,#2,$,'P/0','noname'" + Dollars(4) + ");",
        "#17=!MEMBER_LOCATION(3," + d + ",#16,$,#5,#6,#9,.M.,0.0,0.000000,0.000000,0.000000);",
        "#18=!ELEMENT(3," + d + ",.BEAM.,(#5,#6),$,$,#17" + Dollars(17) + ");",
        "ENDSEC;",
        "STEPSTEEL-END;",
    };
    const std::vector<std::string> lines = Lines(StepSteelFileText("/home/portal.stp", "01.01.98"));
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

// DSTV-99: four fixed entities first (every number 4 higher), "=" without "!", its own attribute lists.
TEST_F(DstvExportTest, ThePortalInDstv99IsTheFileWrittenByHand)
{
    BuildPortal();
    const std::string d = "'01.01.98'";
    const std::vector<std::string> lines = Lines(Dstv99FileText("/home/portal.stp", "01.01.98"));
    const std::vector<std::string> head = {
        "ISO-10303-21;      /* Version DSTV99 */",
        "",
        "HEADER;",
        "FILE_DESCRIPTION('DSTV-99','1');",
        "FILE_NAME('/home/portal.stp','01.01.98',(' '),(' '),'v 4.0','','');",
        "FILE_SCHEMA('PSS_1_99');",
        "ENDSEC;",
        "DATA;",
        "#1=OWNER(' ');",
        "#2=BUILDING_SITE(' ');",
        "#3=ARCHITECT(' ');",
        "#4=SPECIFICATION('Morvane');",
        "#5=CROSS_SECTION(5,.I.,$,'HEA200'" + Dollars(46) + ");",
        "#6=MATERIAL(1,'S235'" + Dollars(8) + ");",
        "#7=NODE(" + d + ",1," + d + ",$,(0.000000,0.000000,0.000000));",
    };
    ASSERT_GE(lines.size(), head.size());
    for (size_t i = 0; i < head.size(); ++i)
        EXPECT_EQ(lines[i], head[i]) << "line " << i + 1;
    const std::vector<std::string> member1 = {
        "#14=MEMBER(1,#5,#6,$,'P/0','noname'" + Dollars(4) + ");",
        "#15=MEMBER_LOCATION(" + d + ",1," + d + ",#14,$,$,$,#8,#7,#11,.M.,0.0,0.000000,0.000000,0.000000,0.000000,$);",
        "#16=ELEMENT(" + d + ",1," + d + ",.BEAM.,(#8,#7),$,$,#15,$,$,$);",
    };
    for (size_t i = 0; i < member1.size(); ++i)
        EXPECT_EQ(lines[21 + i], member1[i]);
    EXPECT_EQ(lines[lines.size() - 3], "ENDSEC;");
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_EQ(lines.back(), "END-ISO-10303-21;");
}

// DSTV-2000: vertices and nodes, one ELEMENT per member naming its section and material, dimensions of
// the I-section, eccentricities at both ends; bars without groups become members of their own.
TEST_F(DstvExportTest, Dstv2000GivesGroupsDimensionsAndEccentricities)
{
    AddModelNode(0, 0, 0);
    AddModelNode(5, 0, 0);
    AddModelNode(10, 0, 0);
    int32_t b = 0;
    AddBar(1, 2, 0, b, true);
    AddBar(2, 3, 0, b, true);
    for (int32_t k = 1; k <= 2; ++k) {
        BarTable[k]->MemberNumber = 0;
        GiveSection(k, "IPE", "200", 4, {200, 100, 5.6, 8.5, 12});
        BarTable[k]->OrientationPoint[0] = 0;
        BarTable[k]->OrientationPoint[1] = 1;
        BarTable[k]->OrientationPoint[2] = 0;
    }
    BarTable[1]->EccentricityY = 50;
    MemberGroupCounter() = 0;
    const std::vector<std::string> lines = Lines(Dstv2000FileText("/home/frame.stp", "2026-12-15T09:30:00"));
    EXPECT_EQ(+BarTable[1]->MemberNumber, 1);
    EXPECT_EQ(+BarTable[2]->MemberNumber, 2);
    EXPECT_EQ(MemberGroupCounter(), 2);
    ASSERT_GE(lines.size(), 20u);
    EXPECT_EQ(lines[4], "FILE_NAME('frame.stp','2026-12-15T09:30:00',(' '),(' '),'v 4.0','Veltrik','Morvane');");
    EXPECT_EQ(lines[16], "#9=CROSS_SECTION(9,.I.,$,'IPE200',$,100.,200.,5.6,8.5,12." + Dollars(40) + ");");
    EXPECT_EQ(lines[17], "#10=MATERIAL(1,'S235'" + Dollars(8) + ");");
    EXPECT_EQ(lines[18], "#11=VERTEX(4,0.000000,0.000000,0.000000,0.0);");
    EXPECT_EQ(lines[19], "#12=NODE('n1',1,'2026-12-15T09:30:00',#8,#11);");
    // B = 8 + A + H + 2 (N + K) = 8 + 1 + 1 + 2 (3 + 2) = 20.
    const std::vector<std::string> members = {
        "#21=ELEMENT('e1',1,'2026-12-15T09:30:00',.BEAM.,(#12,#14),#17,$,$,#9,#9,#10);",
        "#22=ELEMENT_ECCENTRICITY(1,.ECS.,#21,#12,0.000000,0.000000,50.000000);",
        "#23=ELEMENT_ECCENTRICITY(2,.ECS.,#21,#14,0.000000,0.000000,50.000000);",
        "#24=ELEMENT('e2',2,'2026-12-15T09:30:00',.BEAM.,(#14,#16),#19,$,$,#9,#9,#10);",
        "ENDSEC;",
    };
    for (size_t i = 0; i < members.size(); ++i)
        EXPECT_EQ(lines[28 + i], members[i]);
    EXPECT_EQ(lines[27], "#20=NODE('n5',5,'2026-12-15T09:30:00',#8,#19);");

    const struct {
        double Value;
        const char* Text;
    } dims[] = {{200, "200."}, {8.5, "8.5"}, {12.34, "12.3"}, {0.25, "0.2"}, {0.35, "0.4"}, {0, "0."}, {5.6, "5.6"}};
    for (const auto& d : dims)
        EXPECT_EQ(Dstv2000Dimension(d.Value), d.Text) << d.Value;
}

TEST_F(DstvExportTest, NamesTokensAndNumbers)
{
    EXPECT_EQ(DstvPoint({1.5, 3, -0.25}), "(-250.000000,1500.000000,3000.000000)");
    EXPECT_EQ(DstvReal(-0.0000001), "0.000000");
    EXPECT_EQ(DstvText("O'Brien, 1"), "'O''Brien, 1'");
    const struct {
        int Code;
        const char* Token;
    } references[] = {{1, ".NYNZ."}, {5, ".M."}, {9, ".PYPZ."}, {0, ".M."}, {12, ".M."}};
    for (const auto& r : references)
        EXPECT_EQ(DstvReferenceToken(r.Code), r.Token) << r.Code;
    EXPECT_EQ(DstvSectionToken(1, TDstvVersion::StepSteel), ".SO.");
    EXPECT_EQ(DstvSectionToken(1, TDstvVersion::Dstv2000), ".B.");
    EXPECT_EQ(DstvSectionToken(13, TDstvVersion::Dstv99), "$");
    EXPECT_EQ(DstvSectionToken(13, TDstvVersion::Dstv2000), ".M.");
    EXPECT_EQ(DstvSectionToken(12, TDstvVersion::Dstv2000), "$");

    // Five bars: names by group and name, upper-cased; materials by grade or by name, case counting.
    for (int n = 0; n < 6; ++n)
        AddModelNode(n, 0, 0);
    int32_t b = 0;
    for (int n = 1; n <= 5; ++n)
        AddBar(n, n + 1, 0, b, true);
    GiveSection(1, "", "hea200", 4, {});
    GiveSection(2, "", "HEA200", 4, {});
    GiveSection(3, "@P@", "R100x200", 1, {}, 4, "S235");
    GiveSection(4, "HE", "200A", 4, {}, 4, "s235");
    GiveSection(5, "HE", "200A", 4, {});
    byteimage::Put(BarTable[5]->Section.Bytes, F::kSteelGrade, int16_t{9}); // outside the table
    const TDstvExportModel m = BuildDstvExportModel();
    EXPECT_EQ(m.SectionNames, (std::vector<std::string>{"HEA200", "R100X200", "HE200A"}));
    EXPECT_EQ(m.MaterialNames, (std::vector<std::string>{"S235", "s235", "Steel"}));
    EXPECT_EQ(m.BarSection, (std::vector<int32_t>{0, 0, 1, 2, 2}));
    EXPECT_EQ(m.BarMaterial, (std::vector<int32_t>{0, 0, 0, 1, 2}));

    // Catalogue names carry their series: the group is not put in front again, and the blank between
    // series and size goes, as receiving programs spell them; other names keep theirs.
    const struct {
        const char *Group, *Name, *Written;
    } names[] = {{"HEA", "HEA 200", "HEA200"},       {"IPE", "IPE 300", "IPE300"},
                 {"CHS cold", "CHS 21.3x2.6", "CHS21.3X2.6"}, {"HE", "200A", "HE200A"},
                 {"Timber", "38x89", "TIMBER38X89"},  {"@P@", "R 100x200", "R100X200"},
                 {"", "O'Neil, 1", "O'NEIL, 1"}, {"", "", ""}};
    for (const auto& n : names)
        EXPECT_EQ(DstvSectionName(n.Group, n.Name), n.Written) << n.Group << "|" << n.Name;
}

TEST_F(DstvExportTest, MembersAreChainsOfOneGroupAndEveryOtherBarIsAMemberOfItsOwn)
{
    // Three collinear bars of group 1, a ring of three bars in group 2, a bar of group 0.
    for (int n = 0; n < 4; ++n)
        AddModelNode(n, 0, 0);
    AddModelNode(0, 5, 0);
    AddModelNode(1, 5, 0);
    AddModelNode(0, 6, 0);
    int32_t b = 0;
    for (int n = 1; n <= 3; ++n)
        AddBar(n, n + 1, 0, b, true);
    AddBar(5, 6, 0, b, true);
    AddBar(6, 7, 0, b, true);
    AddBar(5, 7, 0, b, true);
    AddBar(1, 5, 0, b, true);
    for (int32_t k = 1; k <= 3; ++k)
        BarTable[k]->MemberNumber = 1;
    for (int32_t k = 4; k <= 6; ++k)
        BarTable[k]->MemberNumber = 2;
    BarTable[7]->MemberNumber = 0;
    MemberGroupCounter() = 2;
    const TDstvExportModel m = BuildDstvExportModel();
    // The chain first, then the ring's bars and the bar of no group, one member each in bar order: no bar
    // of the structure is left out of the file.
    ASSERT_EQ(m.Members.size(), 5u);
    EXPECT_EQ(m.Members[0].Start, 1);
    EXPECT_EQ(m.Members[0].End, 4);
    EXPECT_EQ(m.Members[0].ReferenceBar, 1);
    const struct {
        int32_t Bar, Start, End;
    } singles[] = {{4, 5, 6}, {5, 6, 7}, {6, 5, 7}, {7, 1, 5}};
    for (size_t k = 0; k < std::size(singles); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m.Members[k + 1].ReferenceBar, singles[k].Bar);
        EXPECT_EQ(m.Members[k + 1].Start, singles[k].Start);
        EXPECT_EQ(m.Members[k + 1].End, singles[k].End);
    }
    // With no group handed out at all (bars of an older file), every bar is a member of its own.
    MemberGroupCounter() = 0;
    EXPECT_EQ(BuildDstvExportModel().Members.size(), 7u);
    const std::string text = StepSteelFileText("x");
    size_t elements = 0;
    for (size_t at = text.find("=!ELEMENT("); at != std::string::npos; at = text.find("=!ELEMENT(", at + 1))
        ++elements;
    EXPECT_EQ(elements, 7u);
}

// A file of an older version carries the day it was written, in its header and every entity, and no maker
// for its author; the day is the one the clock gives at the export, as day.month.two-digit year.
TEST_F(DstvExportTest, OlderVersionsCarryTheDayOfTheExport)
{
    BuildPortal();
    std::tm expected{};
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &expected);
    char today[16];
    std::strftime(today, sizeof today, "%d.%m.%y", &expected);
    ASSERT_EQ(DstvDate(), std::string(today));
    const std::string t = today;
    struct Case {
        const char* version;
        std::string text;
        const char* header;
        std::string node;
    };
    const Case cases[] = {
        {"STEPSTEEL", StepSteelFileText("portal.stp"), "DATE('", "NODE(1,'" + t + "'"},
        {"DSTV99", Dstv99FileText("portal.stp"), "FILE_NAME('portal.stp','", "NODE('" + t + "',1,'" + t + "'"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_NE(c.text.find(std::string(c.header) + today + "'"), std::string::npos);
        EXPECT_EQ(c.text.find("01.01.98"), std::string::npos);
        EXPECT_EQ(c.text.find("AUTHOR('Morvane')"), std::string::npos);
        // The entities carry the day too.
        EXPECT_NE(c.text.find(c.node), std::string::npos);
    }
}

TEST_F(DstvExportTest, AVerticalMembersOrientationPoint)
{
    // Up from its start: +x. Down with the mirror flag cleared: +x. Down with it set: -x.
    AddModelNode(0, 0, 0);
    AddModelNode(0, 3, 0);
    int32_t b = 0;
    AddBar(1, 2, 0, b, true);
    BarTable[1]->Mirrored = 0;
    TDstvMember up{1, 1, 2, 1, true};
    TVector3 R = DstvOrientationPoint(up);
    EXPECT_NEAR(R.x, 1, 1e-12);
    EXPECT_NEAR(R.y, 0, 1e-12);
    EXPECT_NEAR(R.z, 0, 1e-12);
    EXPECT_TRUE(IsBarVertical(1));

    ResetStructureModel();
    AddModelNode(0, 3, 0);
    AddModelNode(0, 0, 0);
    AddBar(1, 2, 0, b, true); // node 1 at the top: down from its start
    BarTable[1]->Mirrored = 0;
    TDstvMember down{1, 1, 2, 1, true}; // the flag follows the mirror: not mirrored, reversed
    R = DstvOrientationPoint(down);
    EXPECT_NEAR(R.x, 1, 1e-12);
    BarTable[1]->Mirrored = 1;
    down.Reversed = false;
    R = DstvOrientationPoint(down);
    EXPECT_NEAR(R.x, -1, 1e-12);
    EXPECT_NEAR(R.y, 3, 1e-12);
}

TEST_F(DstvExportTest, AWriteThatFailsKeepsTheOldFileAndSaysSo)
{
    LanguageTableFileName = DefaultLanguageTableFileName();
    ASSERT_TRUE(LoadLanguageTable());
    TRecordingMessageUi messages;
    TTempFolder folder;
    EXPECT_FALSE(WriteDstvFile(folder.File("missing/new.stp"), "new\r\n"));
    EXPECT_TRUE(messages.TextWasShown(folder.File("missing/new.stp")));
    const std::string target = folder.File("old.stp");
    std::ofstream(target) << "old";
    std::filesystem::permissions(folder.Path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool written = WriteDstvFile(target, "new\r\n");
    std::filesystem::permissions(folder.Path, std::filesystem::perms::owner_all);
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into a read-only folder";
    EXPECT_FALSE(written);
    EXPECT_TRUE(messages.TextWasShown(target));
    std::ifstream in(target);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "old");
    ResetLanguageTable();
}

} // namespace
} // namespace veltrik::test
