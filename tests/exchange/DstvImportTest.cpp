// The DSTV readers: what the writers wrote comes back as bars (per version), files written by hand show
// the versions' differences, and a file that cannot be read leaves the structure as it was.

#include "exchange/dstv/DstvImport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestEnvironment.h"
#include "analysis/ResultsState.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/Real48.h"
#include "exchange/DxfImport.h"
#include "exchange/dstv/DstvExport.h"
#include "library/LibraryFiles.h"
#include "model/BarGeometry.h"
#include "model/BarOrientation.h"
#include "model/ByteImage.h"
#include "model/FileState.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TSektieBibliotheek.h"
#include "model/TableEditing.h"
#include "model/UndoSnapshot.h"
#include "platform/Messages.h"

namespace veltrik::test {
namespace {

using F = TFixedSectionRecord;
using M = TFixedMaterialRecord;

std::string SectionGroup(int32_t Bar)
{
    return byteimage::GetShortString(BarTable[Bar]->Section.Bytes, F::kGroupName, F::kGroupNameLength);
}
std::string SectionName(int32_t Bar)
{
    return byteimage::GetShortString(BarTable[Bar]->Section.Bytes, F::kName, F::kNameLength);
}
int16_t Shape(int32_t Bar)
{
    return byteimage::Get<int16_t>(BarTable[Bar]->Section.Bytes, F::kShape);
}
int16_t Grade(int32_t Bar)
{
    return byteimage::Get<int16_t>(BarTable[Bar]->Section.Bytes, F::kSteelGrade);
}
double Dimension(int32_t Bar, int K)
{
    return Real48ToDouble(byteimage::GetReal48(BarTable[Bar]->Section.Bytes, F::kDimensions + 6 * (K - 1)));
}

// The bar between the nodes at P and Q (either way round), 0 when none.
int32_t BarBetween(const TVector3& P, const TVector3& Q)
{
    const auto at = [](int32_t n, const TVector3& X) { return Distance3D(NodePoint(n), X) < 1e-9; };
    for (int32_t b = 1; b <= BarCount; ++b) {
        const int32_t s = BarTable[b]->StartNode, e = BarTable[b]->EndNode;
        if ((at(s, P) && at(e, Q)) || (at(s, Q) && at(e, P)))
            return b;
    }
    return 0;
}

std::string NoValues(int n)
{
    std::string s;
    for (int k = 0; k < n; ++k)
        s += ",$";
    return s;
}

class DstvImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStructureModel();
        ResetDstvImportState();
        MemberGroupCounter() = 0;
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        for (int k = 0; k < 3; ++k)
            FGrades[k] = SteelGradeTable[k];
        FillSteelGradeRecord("S235", SteelGradeTable[0], 235, 360, 215, 360);
        FillSteelGradeRecord("S275", SteelGradeTable[1], 275, 430, 255, 410);
        FillSteelGradeRecord("S355", SteelGradeTable[2], 355, 510, 335, 470);

        // A section library of one group with HEA 200, and the shipped material library.
        TSektieBibliotheek library(1);
        library.AddGroup("HEA");
        auto hea = std::make_unique<TSectie>();
        hea->SetGroupName("HEA");
        hea->SetName("200");
        hea->SetShape(4);
        const double dims[5] = {190, 200, 6.5, 10, 18};
        for (int k = 1; k <= 5; ++k)
            hea->SetDimension(k, dims[k - 1]);
        library.AddSection(1, std::move(hea));
        library.Save(FFolder.File("sections.mvl"));
        SectionLibraryFileName = FFolder.File("sections.mvl");
        std::filesystem::copy_file(std::string(VELTRIK_DATA) + "/MatBib.tvm", FFolder.File("MatBib.tvm"));
        MaterialLibraryFileName = FFolder.File("MatBib.tvm");
        ReadMaterialRecords(MaterialLibraryFileName);
        for (const TFixedMaterialRecord& r : MaterialRecordList)
            if (byteimage::Get<int16_t>(r.Bytes, M::kKind) == 1) {
                FLibrarySteel = byteimage::GetShortString(r.Bytes, M::kName, M::kNameLength);
                break;
            }
        FreeMaterialRecords();
        ASSERT_FALSE(FLibrarySteel.empty());
    }
    void TearDown() override
    {
        for (int k = 0; k < 3; ++k)
            SteelGradeTable[k] = FGrades[k];
        ResetStructureModel();
        ResetDstvImportState();
        MemberGroupCounter() = 0;
        SectionLibraryFileName.clear();
        MaterialLibraryFileName.clear();
        ResetLanguageTable();
    }

    bool Import(TDstvVersion Version, const std::string& Text, const std::string& Name = "model.stp")
    {
        std::ofstream(FFolder.File(Name), std::ios::binary) << Text;
        return ImportDstvFile(FFolder.File(Name), Version);
    }

    // The live model written in Version, then read back in its place: taken, and without a word but the
    // one that names the sections the library does not hold (written by name only, they come back
    // without dimensions), when there are such.
    bool WrittenAndReadBack(TDstvVersion Version, const std::vector<std::string>& NotInLibrary = {})
    {
        const std::string text = Version == TDstvVersion::StepSteel ? StepSteelFileText("x.stp")
                                 : Version == TDstvVersion::Dstv99  ? Dstv99FileText("x.stp")
                                                                    : Dstv2000FileText("x.stp", "2026-12-15T09:30:00");
        ResetStructureModel();
        MemberGroupCounter() = 0;
        TRecordingMessageUi messages;
        if (!Import(Version, text))
            return false;
        if (NotInLibrary.empty())
            return messages.Shown.empty();
        if (messages.Shown.size() != 1)
            return false;
        for (const std::string& name : NotInLibrary)
            if (messages.Shown[0].Text.find(FormatCheckedArguments(GetLanguageText(3120, 13, CurrentLanguage),
                                                                   {name})) == std::string::npos)
                return false;
        return true;
    }

    static void GiveSection(int32_t Bar, const std::string& Group, const std::string& Name, int16_t Shape)
    {
        TFixedSectionRecord& s = BarTable[Bar]->Section;
        byteimage::PutShortString(s.Bytes, F::kGroupName, F::kGroupNameLength, Group);
        byteimage::PutShortString(s.Bytes, F::kName, F::kNameLength, Name);
        byteimage::Put(s.Bytes, F::kShape, Shape);
        byteimage::Put(s.Bytes, F::kSteelGrade, int16_t{3});
        byteimage::Put(s.Bytes, F::kMaterial + M::kKind, int16_t{1});
    }

    TTempFolder FFolder;
    TSteelGradeRecord FGrades[3]{};
    std::string FLibrarySteel;
};

// One member (group) per entry, with the values that must come back.
struct TOriginal {
    TVector3 From, To;
    double Rotation;
    int32_t Code;
    uint8_t Mirrored;
};

// Sloping and level bars with three rotations, vertical bars up and down (mirrored and not), a member of
// three collinear bars, a parametric section that no library holds; export, then import into an empty
// structure.
TEST_F(DstvImportTest, WhatTheWritersWroteComesBackPerVersion)
{
    const std::vector<TOriginal> members = {
        {{0, 0, 0}, {6, 0, 0}, 0.3, 8, 0},       {{6, 0, 0}, {9, 2, 1}, GeoHalfPi, 1, 0},
        {{9, 2, 1}, {12, -1, 3}, 0.0, 5, 0},     {{20, 0, 0}, {20, 4, 0}, 0.0, 2, 0},
        {{30, 4, 0}, {30, 0, 0}, 0.0, 9, 0},     {{40, 4, 0}, {40, 0, 0}, 0.0, 6, 1},
    };
    const struct {
        TDstvVersion Version;
        const char* Name;
    } versions[] = {{TDstvVersion::StepSteel, "STEPSTEEL"}, {TDstvVersion::Dstv99, "DSTV-99"},
                    {TDstvVersion::Dstv2000, "DSTV-2000"}};
    for (const auto& v : versions) {
        SCOPED_TRACE(v.Name);
        ResetStructureModel();
        MemberGroupCounter() = 0;
        int32_t bar = 0;
        for (const TOriginal& m : members) {
            const int32_t a = AddModelNode(m.From), b = AddModelNode(m.To);
            ASSERT_TRUE(AddBar(a, b, 0, bar, false));
            BarTable[bar]->RotationAngle = m.Rotation;
            BarTable[bar]->InsertionPoint = m.Code;
            BarTable[bar]->Mirrored = m.Mirrored;
            GiveSection(bar, "HEA", "200", 4);
        }
        // Three collinear bars of one group, in a parametric section.
        const int32_t first = NodeCount + 1;
        for (int k = 0; k < 4; ++k)
            AddModelNode(0, 0, 10 + 2 * k);
        const int32_t chainGroup = MemberGroupCounter() + 4;
        for (int k = 0; k < 3; ++k) {
            ASSERT_TRUE(AddBar(first + k, first + k + 1, 0, bar, false));
            GiveSection(bar, "@P@", "R100x200", 1);
        }
        for (int32_t b = BarCount - 2; b <= BarCount; ++b)
            BarTable[b]->MemberNumber = chainGroup;
        MemberGroupCounter() = static_cast<int16_t>(chainGroup);
        for (int32_t b = 1; b <= BarCount; ++b) {
            const TBarRecord& r = *BarTable[b];
            const TVector3 point = ComputeOrientationPoint(NodePoint(r.StartNode), NodePoint(r.EndNode), r.RotationAngle);
            BarTable[b]->OrientationPoint[0] = point.x;
            BarTable[b]->OrientationPoint[1] = point.y;
            BarTable[b]->OrientationPoint[2] = point.z;
        }
        // What the vertical members' orientation points are, as the writers compute them.
        const TDstvExportModel written = BuildDstvExportModel();
        ASSERT_EQ(written.Members.size(), members.size() + 1);
        std::vector<TVector3> points;
        for (const TDstvMember& m : written.Members)
            points.push_back(DstvOrientationPoint(m));
        ASSERT_TRUE(WrittenAndReadBack(v.Version, {"R100X200"}));
        ASSERT_EQ(BarCount, static_cast<int32_t>(members.size()) + 1);
        // Only the members' ends are nodes, one node per place (the first three members meet at two
        // points): orientation points and the inner points went.
        EXPECT_EQ(NodeCount, 2 * static_cast<int32_t>(members.size()) + 2 - 2);
        for (size_t k = 0; k < members.size(); ++k) {
            const TOriginal& m = members[k];
            SCOPED_TRACE(k);
            const int32_t b = BarBetween(m.From, m.To);
            ASSERT_NE(b, 0);
            EXPECT_EQ(SectionGroup(b), "HEA");
            EXPECT_EQ(SectionName(b), "200");
            EXPECT_EQ(Shape(b), 4);
            EXPECT_DOUBLE_EQ(Dimension(b, 2), 200);
            EXPECT_DOUBLE_EQ(BarTable[b]->TaperStart, 200);
            EXPECT_EQ(Grade(b), 3); // S355 of the table
            EXPECT_EQ(byteimage::GetShortString(BarTable[b]->Section.Bytes, F::kMaterial + M::kName, M::kNameLength),
                      "S355");
            // DSTV-2000 carries no reference point: the centre.
            EXPECT_EQ(BarTable[b]->InsertionPoint, v.Version == TDstvVersion::Dstv2000 ? 5 : m.Code);
            const bool vertical = std::fabs(m.From.x - m.To.x) < 1e-12;
            if (!vertical) {
                EXPECT_NEAR(BarTable[b]->RotationAngle, m.Rotation, 1e-9);
                continue;
            }
            // A bar pointing up keeps its rotation, in every version: DSTV-2000 too writes the point on
            // the section's local z axis, not the model's own orientation point, which lies opposite.
            if (m.From.y < m.To.y && !m.Mirrored) {
                EXPECT_NEAR(std::remainder(BarTable[b]->RotationAngle - m.Rotation, 2 * GeoPi), 0, 1e-9);
            }
            if (v.Version == TDstvVersion::Dstv2000)
                continue; // its import sets the mirror flag of every bar, which the older writers read
            // The member written again has its orientation point where it was: 1 m along +x up and down
            // with the mirror cleared, along -x down with it set.
            const TDstvExportModel again = BuildDstvExportModel();
            for (const TDstvMember& w : again.Members)
                if (w.ReferenceBar == b) {
                    const TVector3 R = DstvOrientationPoint(w);
                    const TVector3 start = NodePoint(w.Start);
                    EXPECT_NEAR(R.x - start.x, m.Mirrored && m.From.y > m.To.y ? -1.0 : 1.0, 1e-9);
                    EXPECT_NEAR(R.z - start.z, 0, 1e-9);
                    EXPECT_NEAR(R.x, points[k].x, 1e-9);
                }
        }
        // The three collinear bars come back as one.
        const int32_t chain = BarBetween({0, 0, 10}, {0, 0, 16});
        ASSERT_NE(chain, 0);
        EXPECT_EQ(SectionGroup(chain), "@P@");
        EXPECT_EQ(SectionName(chain), "R100X200");
        EXPECT_EQ(Shape(chain), 1);
        EXPECT_EQ(Dimension(chain, 1), 0);
        // The model's orientation point follows the rotation read.
        for (int32_t b = 1; b <= BarCount; ++b) {
            const TBarRecord& r = *BarTable[b];
            const TVector3 expected = ComputeOrientationPoint(NodePoint(r.StartNode), NodePoint(r.EndNode), r.RotationAngle);
            EXPECT_NEAR(r.OrientationPoint[0], expected.x, 1e-9);
            EXPECT_NEAR(r.OrientationPoint[2], expected.z, 1e-9);
        }
    }
}

// Every bar of the structure comes back from every version, whatever its member group: the bars of an older
// file that carry none (the shipped example frames), a brace drawn into such a frame (the only bar with a
// group), and groups that are no straight chain (a ring, a bend, a branch). Exported, then imported into an
// empty structure, each bar stands between its own two nodes again.
TEST_F(DstvImportTest, EveryBarComesBackWhateverItsMemberGroup)
{
    struct TBar {
        TVector3 From, To;
        int32_t Group;
    };
    const TVector3 a{0, 0, 0}, b{0, 3, 0}, c{6, 0, 0}, d{6, 3, 0}, e{0, 6, 0}, f{6, 6, 0};
    const struct {
        const char* Name;
        std::vector<TBar> Bars;
        int16_t Counter;
    } cases[] = {
        {"two storeys, no groups", {{a, b, 0}, {c, d, 0}, {b, d, 0}, {b, e, 0}, {d, f, 0}, {e, f, 0}}, 0},
        {"a brace drawn into it", {{a, b, 0}, {c, d, 0}, {b, d, 0}, {b, e, 0}, {d, f, 0}, {e, f, 0}, {a, d, 1}}, 1},
        {"a ring, a bend and a branch",
         {{a, c, 1}, {c, d, 1}, {a, d, 1}, {e, f, 2}, {f, {6, 9, 0}, 2}, {{10, 0, 0}, {12, 0, 0}, 3},
          {{12, 0, 0}, {14, 0, 0}, 3}, {{12, 0, 0}, {12, 2, 0}, 3}},
         3},
    };
    const struct {
        TDstvVersion Version;
        const char* Name;
    } versions[] = {{TDstvVersion::StepSteel, "STEPSTEEL"}, {TDstvVersion::Dstv99, "DSTV-99"},
                    {TDstvVersion::Dstv2000, "DSTV-2000"}};
    for (const auto& k : cases)
        for (const auto& v : versions) {
            SCOPED_TRACE(std::string(k.Name) + ", " + v.Name);
            ResetStructureModel();
            std::vector<TVector3> points;
            const auto node = [&points](const TVector3& P) {
                for (size_t n = 0; n < points.size(); ++n)
                    if (Distance3D(points[n], P) < 1e-9)
                        return static_cast<int32_t>(n + 1);
                points.push_back(P);
                return AddModelNode(P);
            };
            int32_t bar = 0;
            for (const TBar& t : k.Bars) {
                ASSERT_TRUE(AddBar(node(t.From), node(t.To), 0, bar, false));
                BarTable[bar]->MemberNumber = t.Group;
                GiveSection(bar, "HEA", "200", 4);
            }
            MemberGroupCounter() = k.Counter;
            ASSERT_TRUE(WrittenAndReadBack(v.Version));
            EXPECT_EQ(BarCount, static_cast<int32_t>(k.Bars.size()));
            EXPECT_EQ(NodeCount, static_cast<int32_t>(points.size()));
            for (size_t n = 0; n < k.Bars.size(); ++n) {
                SCOPED_TRACE(n);
                const int32_t back = BarBetween(k.Bars[n].From, k.Bars[n].To);
                ASSERT_NE(back, 0);
                EXPECT_EQ(SectionName(back), "200");
            }
        }
}

// The hand-written portal head: a DSTV-99 file whose elements stand before the nodes they join.
std::string Dstv99File(const std::vector<std::string>& Entities)
{
    std::string text = "ISO-10303-21;      /* Version DSTV99 */\r\n\r\nHEADER;\r\nFILE_DESCRIPTION('DSTV-99','1');\r\n"
                       "FILE_SCHEMA('PSS_1_99');\r\nENDSEC;\r\nDATA;\r\n#1=OWNER(' ');\r\n";
    for (const std::string& e : Entities)
        text += e + "\r\n";
    return text + "ENDSEC;\r\n\r\nEND-ISO-10303-21;\r\n";
}

std::string StepFile(const std::vector<std::string>& Entities)
{
    std::string text = "STEPSTEEL-START;\r\n\r\nHEADER;\r\nDATE('01.01.98');\r\nENDSEC;\r\n\r\n\r\nDATA;\r\n";
    for (const std::string& e : Entities)
        text += e + "\r\n";
    return text + "ENDSEC;\r\nSTEPSTEEL-END;\r\n";
}

const std::string D = "'01.01.98'";

std::string Node99(int E, int N, const std::string& Point)
{
    return "#" + std::to_string(E) + "=NODE(" + D + "," + std::to_string(N) + "," + D + ",$," + Point + ");";
}

// Elements before nodes; two elements between one pair of nodes (the first counts); a grade by name and
// one the table lacks; a section no library holds.
TEST_F(DstvImportTest, HandWrittenDstv99)
{
    const std::vector<std::string> entities = {
        "#5=CROSS_SECTION(5,.SO.,$,'R100X200'" + NoValues(46) + ");",
        "#6=CROSS_SECTION(6,.I.,$,'HEA200'" + NoValues(46) + ");",
        "#7=MATERIAL(1,'S355'" + NoValues(8) + ");",
        "#8=MATERIAL(2,'S460'" + NoValues(8) + ");",
        "#20=MEMBER(1,#5,#7,$,'P/0','noname'" + NoValues(4) + ");",
        "#21=MEMBER_LOCATION(" + D + ",1," + D + ",#20,$,$,$,#10,#11,#12,.NY.,0.0,0.000000,0.000000,0.000000,0.000000,$);",
        "#22=ELEMENT(" + D + ",1," + D + ",.BEAM.,(#10,#11),$,$,#21,$,$,$);",
        "#23=MEMBER(2,#6,#8,$,'P/0','noname'" + NoValues(4) + ");",
        "#24=MEMBER_LOCATION(" + D + ",2," + D + ",#23,$,$,$,#10,#11,#12,.PY.,0.0,0.000000,0.000000,0.000000,0.000000,$);",
        "#25=ELEMENT(" + D + ",2," + D + ",.BEAM.,(#10,#11),$,$,#24,$,$,$);",
        // A beam 5 m along x at y = 3 (file: z, x, y), its orientation point 1 m above its start.
        Node99(10, 1, "(0.000000,0.000000,3000.000000)"),
        Node99(11, 2, "(0.000000,5000.000000,3000.000000)"),
        Node99(12, 3, "(0.000000,0.000000,4000.000000)"),
    };
    TRecordingMessageUi messages;
    ASSERT_TRUE(Import(TDstvVersion::Dstv99, Dstv99File(entities)));
    // The one word: the section no library holds, which comes without dimensions.
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_NE(messages.Shown[0].Text.find(FormatCheckedArguments(GetLanguageText(3120, 13, CurrentLanguage),
                                                                 {"R100X200"})),
              std::string::npos)
        << messages.Shown[0].Text;
    ASSERT_EQ(BarCount, 1);
    ASSERT_EQ(NodeCount, 2);
    EXPECT_EQ(NodePoint(2).x, 5);
    EXPECT_EQ(NodePoint(2).y, 3);
    EXPECT_EQ(BarTable[1]->InsertionPoint, 2); // the first element's .NY.
    EXPECT_EQ(SectionGroup(1), "@P@");
    EXPECT_EQ(SectionName(1), "R100X200");
    EXPECT_EQ(Shape(1), 1);
    EXPECT_EQ(Dimension(1, 1), 0);
    EXPECT_EQ(Grade(1), 3); // S355
    EXPECT_EQ(BarTable[1]->Mirrored, 1);
    EXPECT_NEAR(BarTable[1]->RotationAngle, 0, 1e-12);

    EXPECT_EQ(byteimage::GetShortString(BarTable[1]->Section.Bytes, F::kMaterial + M::kName, M::kNameLength),
              "S355");

    // The same members in the other order: the first is now the HEA 200 of a grade neither the table nor
    // the library holds.
    ResetStructureModel();
    std::vector<std::string> swapped = entities;
    std::swap(swapped[4], swapped[7]);
    swapped[4] = "#20=MEMBER(1,#6,#8,$,'P/0','noname'" + NoValues(4) + ");";
    swapped[7] = "#23=MEMBER(2,#5,#7,$,'P/0','noname'" + NoValues(4) + ");";
    ASSERT_TRUE(Import(TDstvVersion::Dstv99, Dstv99File(swapped)));
    ASSERT_EQ(BarCount, 1);
    EXPECT_EQ(SectionGroup(1), "HEA");
    EXPECT_EQ(Shape(1), 4);
    EXPECT_EQ(Grade(1), 1);
    EXPECT_EQ(byteimage::GetShortString(BarTable[1]->Section.Bytes, F::kMaterial + M::kName, M::kNameLength),
              "S235");
    EXPECT_EQ(byteimage::Get<int16_t>(BarTable[1]->Section.Bytes, F::kMaterial + M::kKind), 1);
}

// The material a member's file names arrives as named: the library's material of that name (not the first
// steel the library lists) with the code's grade of that name. A name the library or the code does not
// hold, or no material at all, gives the code's usual steel or grade, and one message says what was given.
TEST_F(DstvImportTest, AMemberTakesTheMaterialItsFileNamesAndTheMessageSaysWhatWasGiven)
{
    ASSERT_NE(FLibrarySteel, "S235") << "the library must list another steel first";
    struct TCase {
        const char* Name;
        const char* Material;
        int16_t Grade;
        const char* Message; // "": none
    };
    const TCase cases[] = {
        {"S235", "S235", 1, ""},
        {"S355", "S355", 3, ""},
        {"s275", "S235", 1, "material s275: its bars took the material S235 and the steel grade S235"},
        {"S460", "S235", 1, "material S460: its bars took the material S235 and the steel grade S235"},
        {"A36", "A36", 1, "material A36: its bars took the material A36 and the steel grade S235"},
        // A member whose material reference names no material of the file.
        {"", "S235", 1, "bars without a material in the file: they took the material S235 and the steel grade S235"},
    };
    struct TEnglish {
        int Kept = CurrentLanguage;
        TEnglish() { CurrentLanguage = lngEnglish; }
        ~TEnglish() { CurrentLanguage = Kept; }
    } english;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetStructureModel();
        std::vector<std::string> entities = {
            "#6=CROSS_SECTION(6,.I.,$,'HEA200'" + NoValues(46) + ");",
            std::string("#7=MATERIAL(1,'") + c.Name + "'" + NoValues(8) + ");",
            "#20=MEMBER(1,#6,#7,$,'P/0','noname'" + NoValues(4) + ");",
            "#21=MEMBER_LOCATION(" + D + ",1," + D + ",#20,$,$,$,#10,#11,#12,.M.,0.0,0.000000,0.000000,0.000000,0.000000,$);",
            "#22=ELEMENT(" + D + ",1," + D + ",.BEAM.,(#10,#11),$,$,#21,$,$,$);",
            Node99(10, 1, "(0.000000,0.000000,3000.000000)"),
            Node99(11, 2, "(0.000000,5000.000000,3000.000000)"),
            Node99(12, 3, "(0.000000,0.000000,4000.000000)"),
        };
        if (*c.Name == '\0')
            entities.erase(entities.begin() + 1);
        TRecordingMessageUi messages;
        ASSERT_TRUE(Import(TDstvVersion::Dstv99, Dstv99File(entities)));
        ASSERT_EQ(BarCount, 1);
        EXPECT_EQ(byteimage::GetShortString(BarTable[1]->Section.Bytes, F::kMaterial + M::kName, M::kNameLength),
                  c.Material);
        EXPECT_EQ(Grade(1), c.Grade);
        if (*c.Message == '\0') {
            EXPECT_TRUE(messages.Shown.empty());
            continue;
        }
        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_NE(messages.Shown[0].Text.find(c.Message), std::string::npos) << messages.Shown[0].Text;
    }
}

// A catalogue whose section names carry their series ("IPE 300" in group IPE): the name the export and
// other programs write, 'IPE300', finds it.
TEST_F(DstvImportTest, ASectionNamedAsOtherProgramsNameItIsFoundInTheLibrary)
{
    TSektieBibliotheek library(1);
    library.AddGroup("IPE");
    auto ipe = std::make_unique<TSectie>();
    ipe->SetGroupName("IPE");
    ipe->SetName("IPE 300");
    ipe->SetShape(4);
    const double dims[5] = {150, 300, 7.1, 10.7, 15};
    for (int k = 1; k <= 5; ++k)
        ipe->SetDimension(k, dims[k - 1]);
    library.AddSection(1, std::move(ipe));
    library.Save(FFolder.File("catalogue.mvl"));
    SectionLibraryFileName = FFolder.File("catalogue.mvl");
    const std::vector<std::string> entities = {
        "#5=CROSS_SECTION(5,.I.,$,'IPE300'" + NoValues(46) + ");",
        "#7=MATERIAL(1,'S235'" + NoValues(8) + ");",
        "#20=MEMBER(1,#5,#7,$,'P/0','noname'" + NoValues(4) + ");",
        "#21=MEMBER_LOCATION(" + D + ",1," + D + ",#20,$,$,$,#10,#11,#12,.M.,0.0,0.000000,0.000000,0.000000,0.000000,$);",
        "#22=ELEMENT(" + D + ",1," + D + ",.BEAM.,(#10,#11),$,$,#21,$,$,$);",
        Node99(10, 1, "(0.000000,0.000000,3000.000000)"),
        Node99(11, 2, "(0.000000,5000.000000,3000.000000)"),
        Node99(12, 3, "(0.000000,0.000000,4000.000000)"),
    };
    ASSERT_TRUE(Import(TDstvVersion::Dstv99, Dstv99File(entities)));
    ASSERT_EQ(BarCount, 1);
    EXPECT_EQ(SectionGroup(1), "IPE");
    EXPECT_EQ(SectionName(1), "IPE 300");
    EXPECT_EQ(Shape(1), 4);
    EXPECT_DOUBLE_EQ(Dimension(1, 2), 300);
}

std::string StepPortion(const std::string& Code)
{
    return "#20=!MEMBER(1," + D + ",#1,#2,$,'P/0','noname'" + NoValues(4) + ");\r\n"
           "#21=!MEMBER_LOCATION(1," + D + ",#20,$,#10,#11,#12," + Code + ",0.0,0.000000,0.000000,0.000000);\r\n"
           "#22=!ELEMENT(1," + D + ",.BEAM.,(#10,#11),$,$,#21" + NoValues(17) + ");";
}

// STEPSTEEL: two elements between one pair of nodes give one bar with the second's values; its reader
// passes over the lines of DSTV-99 and the other way round.
TEST_F(DstvImportTest, HandWrittenStepSteel)
{
    const std::vector<std::string> entities = {
        "#1=!CROSS_SECTION(1," + D + ",.I.,$,'HEA200'" + NoValues(45) + ");",
        "#2=!MATERIAL(1," + D + ",'S275'" + NoValues(8) + ");",
        "#10=!NODE(1," + D + ",$,(0.000000,0.000000,0.000000));",
        "#11=!NODE(2," + D + ",$,(0.000000,0.000000,4000.000000));",
        "#12=!NODE(3," + D + ",$,(0.000000,1000.000000,0.000000));",
        StepPortion(".NY."),
        StepPortion(".PYPZ."),
    };
    const std::string step = StepFile(entities);
    TRecordingMessageUi messages;
    ASSERT_TRUE(Import(TDstvVersion::StepSteel, step));
    EXPECT_TRUE(messages.Shown.empty());
    ASSERT_EQ(BarCount, 1);
    EXPECT_EQ(BarTable[1]->InsertionPoint, 9);
    EXPECT_EQ(SectionGroup(1), "HEA");
    EXPECT_EQ(Grade(1), 2);
    EXPECT_TRUE(IsBarVertical(1));

    // Read as the other version, each file adds nothing, and says that it holds nothing to import.
    ResetStructureModel();
    EXPECT_FALSE(Import(TDstvVersion::Dstv99, step));
    EXPECT_EQ(NodeCount, 0);
    EXPECT_EQ(BarCount, 0);
    EXPECT_FALSE(Import(TDstvVersion::StepSteel, Dstv99File({Node99(10, 1, "(0.0,0.0,0.0)")})));
    EXPECT_EQ(NodeCount, 0);
    ASSERT_EQ(messages.Shown.size(), 2u);
    for (const TMessageRequest& shown : messages.Shown) {
        EXPECT_EQ(shown.Number, 9);
        EXPECT_NE(shown.Text.find("model.stp"), std::string::npos) << shown.Text;
    }
}

// A structure of the user's: two nodes, one with a support, and a bar, before the import.
void BuildUserStructure()
{
    AddModelNode(100, 0, 0);
    AddModelNode(100, 3, 0);
    AddModelNode(50, 50, 50); // a free node with a support
    NodeTable[3]->Support[1] = SupportRestrained;
    int32_t bar = 0;
    AddBar(1, 2, 0, bar, false);
}

std::vector<std::vector<double>> Snapshot()
{
    std::vector<std::vector<double>> s;
    for (int32_t n = 1; n <= NodeCount; ++n)
        s.push_back({NodeTable[n]->X, NodeTable[n]->Y, NodeTable[n]->Z, NodeTable[n]->Support[1]});
    for (int32_t b = 1; b <= BarCount; ++b)
        s.push_back({double(BarTable[b]->StartNode), double(BarTable[b]->EndNode), double(BarTable[b]->MemberNumber)});
    return s;
}

// The user's structure alone in a fresh model, as it stands before an import.
std::vector<std::vector<double>> FreshUserStructure()
{
    ResetStructureModel();
    MemberGroupCounter() = 0;
    BuildUserStructure();
    return Snapshot();
}

// The main window's link as the program installs it: an edit's discard reaches the results.
class TResultsLink : public IMainWindowLink {
public:
    TResultsLink() { FPrevious = SetMainWindowLink(this); }
    ~TResultsLink() override { SetMainWindowLink(FPrevious); }
    TResultsLink(const TResultsLink&) = delete;
    TResultsLink& operator=(const TResultsLink&) = delete;
    void DiscardResults(int Mode, int32_t BarCountForRefresh) override
    {
        veltrik::DiscardResults(Mode, BarCountForRefresh);
    }

private:
    IMainWindowLink* FPrevious;
};

// The engineer's analysed structure and a file whose bars are read before a later line refuses it: the
// structure, its results, its member checks and its unchanged state stay as they were. A file that is taken
// discards them, as every edit of the geometry does.
TEST_F(DstvImportTest, ARefusedFileLeavesTheResultsAndATakenOneDiscardsThem)
{
    const std::string nodes = "#10=!NODE(1," + D + ",$,(0.000000,0.000000,0.000000));\r\n"
                              "#11=!NODE(2," + D + ",$,(0.000000,6000.000000,0.000000));\r\n"
                              "#12=!NODE(3," + D + ",$,(0.000000,0.000000,1000.000000));";
    const std::string section = "#1=!CROSS_SECTION(1," + D + ",.I.,$,'HEA200'" + NoValues(45) + ");";
    const std::string material = "#2=!MATERIAL(1," + D + ",'S235'" + NoValues(8) + ");";
    const struct {
        const char* Case;
        std::string Text;
        bool Taken;
    } cases[] = {
        {"a section line without its name", StepFile({"#1=!CROSS_SECTION(1);", material, nodes, StepPortion(".M.")}),
         false},
        {"a material line without its name", StepFile({section, "#2=!MATERIAL(1);", nodes, StepPortion(".M.")}),
         false},
        {"a whole file", StepFile({section, material, nodes, StepPortion(".M.")}), true},
    };
    TResultsLink link;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        const auto before = FreshUserStructure();
        ResultsAvailable = true;
        MemberChecksDone = true;
        ModelChanged = false;
        TRecordingMessageUi messages;
        EXPECT_EQ(Import(TDstvVersion::StepSteel, c.Text), c.Taken);
        EXPECT_EQ(Snapshot() == before, !c.Taken);
        EXPECT_EQ(ResultsAvailable, !c.Taken);
        EXPECT_EQ(MemberChecksDone, !c.Taken);
        EXPECT_EQ(ModelChanged, c.Taken);
    }
    ResultsAvailable = false;
    MemberChecksDone = false;
    ModelChanged = false;
}

// An import keeps the user's free node with its support, takes out only what it made itself, and splits
// the user's bars at its nodes and its bars at the user's.
TEST_F(DstvImportTest, AUsersFreeNodeWithASupportSurvives)
{
    BuildUserStructure();
    const std::vector<std::string> entities = {
        "#1=!CROSS_SECTION(1," + D + ",.I.,$,'HEA200'" + NoValues(45) + ");",
        "#2=!MATERIAL(1," + D + ",'S235'" + NoValues(8) + ");",
        "#10=!NODE(1," + D + ",$,(0.000000,0.000000,0.000000));",
        "#11=!NODE(2," + D + ",$,(0.000000,200000.000000,0.000000));", // through the user's node 1
        "#12=!NODE(3," + D + ",$,(0.000000,0.000000,1000.000000));",
        "#13=!NODE(4," + D + ",$,(0.000000,100000.000000,1500.000000));", // on the user's bar: used by nothing
        "#14=!NODE(5," + D + ",$,(0.000000,3000.000000,-2000.000000));",
        "#15=!ELEMENT(9," + D + ",.BEAM.,(#13,#14),$,$,#21" + NoValues(17) + ");", // before any member
        StepPortion(".M."),
    };
    TRecordingMessageUi messages;
    ASSERT_TRUE(Import(TDstvVersion::StepSteel, StepFile(entities)));
    ASSERT_EQ(NodeCount, 5); // three of the user's and the beam's ends
    EXPECT_EQ(NodeTable[3]->X, 50);
    EXPECT_EQ(NodeTable[3]->Support[1], SupportRestrained);
    EXPECT_EQ(BarCount, 1 + 2); // the beam split at the user's node
    EXPECT_NE(BarBetween({0, 0, 0}, {100, 0, 0}), 0);
    EXPECT_NE(BarBetween({100, 0, 0}, {200, 0, 0}), 0);
    // The element before any member added nothing and is named in the one message.
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_NE(messages.Shown[0].Text.find("model.stp"), std::string::npos);
    EXPECT_NE(messages.Shown[0].Text.find("(9,"), std::string::npos);
}

// Files that cannot be read in whole: a message that names the file, and the structure as it was.
TEST_F(DstvImportTest, AFileThatCannotBeReadLeavesTheStructureAsItWas)
{
    const std::string good = StepFile({
        "#1=!CROSS_SECTION(1," + D + ",.I.,$,'HEA200'" + NoValues(45) + ");",
        "#2=!MATERIAL(1," + D + ",'S235'" + NoValues(8) + ");",
        "#10=!NODE(1," + D + ",$,(0.000000,0.000000,0.000000));",
        "#11=!NODE(2," + D + ",$,(0.000000,6000.000000,0.000000));",
        "#12=!NODE(3," + D + ",$,(0.000000,0.000000,1000.000000));",
        StepPortion(".M."),
    });
    std::string garbage;
    for (int k = 0; k < 600; ++k)
        garbage += static_cast<char>((k * 7919) % 256);
    const struct {
        const char* Case;
        std::string Text;
        TDstvVersion Version;
    } cases[] = {
        {"cut short", good.substr(0, good.size() - 60), TDstvVersion::StepSteel},
        {"binary", garbage, TDstvVersion::Dstv2000},
        {"a section line without its name", StepFile({"#1=!CROSS_SECTION(1);", "#10=!NODE(1," + D + ",$,(0,0,0));",
                                                     "#11=!NODE(2," + D + ",$,(0,1000,0));",
                                                     "#12=!NODE(3," + D + ",$,(0,0,1000));", StepPortion(".M.")}),
         TDstvVersion::StepSteel},
        {"an entity line without a parenthesis", Dstv99File({"#7=NODE"}), TDstvVersion::Dstv99},
        {"a node at no number", Dstv99File({Node99(7, 1, "(1.2.3,0,0)")}), TDstvVersion::Dstv99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        const auto before = FreshUserStructure();
        const int16_t counter = MemberGroupCounter();
        TRecordingMessageUi messages;
        EXPECT_FALSE(Import(c.Version, c.Text, "broken.stp"));
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(MemberGroupCounter(), counter);
        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_NE(messages.Shown[0].Text.find("broken.stp"), std::string::npos) << messages.Shown[0].Text;
    }
    // No file at all.
    TRecordingMessageUi messages;
    const auto before = Snapshot();
    EXPECT_FALSE(ImportDstvFile(FFolder.File("missing.stp"), TDstvVersion::Dstv99));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(messages.TextWasShown("missing.stp"));

    // A reference to no node: the element adds nothing, the line is named, the nodes go again.
    ResetStructureModel();
    BuildUserStructure();
    const auto user = Snapshot();
    messages.Clear();
    std::string noNode = good;
    noNode.replace(noNode.find("(#10,#11)"), 9, "(#10,#99)");
    EXPECT_FALSE(Import(TDstvVersion::StepSteel, noNode)); // nothing came in
    EXPECT_EQ(Snapshot(), user);
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_NE(messages.Shown[0].Text.find("#99"), std::string::npos);
}

// Coordinates with an exponent are read whole (1.5E+03 mm is 1.5 m); a coordinate that is no number, or
// puts a node beyond the model's bounds, is refused: the import brings in nothing, says which line, and
// leaves the structure and the user's undo step as they were.
TEST_F(DstvImportTest, CoordinatesAreWholeFiniteNumbersWithinTheModel)
{
    const auto file = [](const std::string& X) {
        return StepFile({
            "#1=!CROSS_SECTION(1," + D + ",.I.,$,'HEA200'" + NoValues(45) + ");",
            "#2=!MATERIAL(1," + D + ",'S235'" + NoValues(8) + ");",
            "#10=!NODE(1," + D + ",$,(0.000000,0.000000,0.000000));",
            "#11=!NODE(2," + D + ",$,(0.000000," + X + ",0.000000));",
            "#12=!NODE(3," + D + ",$,(0.000000,0.000000,1000.000000));",
            StepPortion(".M."),
        });
    };
    const struct {
        const char* X;
        double Length;
    } read[] = {{"1.5E+03", 1.5}, {"6000.", 6}, {"2.5e3", 2.5}, {"+4000", 4}};
    for (const auto& c : read) {
        SCOPED_TRACE(c.X);
        ResetStructureModel();
        ASSERT_TRUE(Import(TDstvVersion::StepSteel, file(c.X)));
        ASSERT_EQ(BarCount, 1);
        EXPECT_NEAR(BarLength(1), c.Length, 1e-12);
    }
    for (const char* bad : {"nan", "abc", "1e39", "1e400", "12abc", "inf"}) {
        SCOPED_TRACE(bad);
        ResetStructureModel();
        UndoActionCode = 4;
        SaveUndoSnapshot();
        BuildUserStructure();
        const auto before = Snapshot();
        TRecordingMessageUi messages;
        EXPECT_FALSE(Import(TDstvVersion::StepSteel, file(bad)));
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(UndoActionCode, 4);
        EXPECT_EQ(UndoNodeCount, 0);
        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_NE(messages.Shown[0].Text.find("model.stp"), std::string::npos);
        EXPECT_NE(messages.Shown[0].Text.find(bad), std::string::npos) << messages.Shown[0].Text;
    }
    // In DSTV-99 a node line that cannot be read refuses the file by its line number.
    ResetStructureModel();
    UndoActionCode = 4;
    SaveUndoSnapshot();
    BuildUserStructure();
    const auto before = Snapshot();
    TRecordingMessageUi messages;
    EXPECT_FALSE(Import(TDstvVersion::Dstv99, Dstv99File({Node99(7, 1, "(nan,0,0)")})));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(UndoActionCode, 4);
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Number, 5);
}

// A structure that cannot take the file's nodes refuses it whole; lines a pass skips are listed in one
// message, the first twenty and how many more.
TEST_F(DstvImportTest, LimitsAndTheListOfSkippedLines)
{
    std::vector<std::string> entities = {
        "#10=!NODE(1," + D + ",$,(0.000000,0.000000,0.000000));",
        "#11=!NODE(2," + D + ",$,(0.000000,6000.000000,0.000000));",
        "#12=!NODE(3," + D + ",$,(0.000000,0.000000,1000.000000));",
        StepPortion(".M."),
    };
    for (int k = 0; k < 25; ++k)
        entities.push_back("#" + std::to_string(100 + k) + "=!ELEMENT(" + std::to_string(k) + "," + D +
                           ",.BEAM.,(#10,#" + std::to_string(500 + k) + "),$,$,#21" + NoValues(17) + ");");
    const std::string text = StepFile(entities);
    for (int32_t n = 1; n < MaxNodes; ++n)
        AddModelNode(n, 0, 0);
    TRecordingMessageUi messages;
    EXPECT_FALSE(Import(TDstvVersion::StepSteel, text));
    EXPECT_EQ(NodeCount, MaxNodes - 1);
    EXPECT_EQ(BarCount, 0);
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_NE(messages.Shown[0].Text.find("model.stp"), std::string::npos);

    ResetStructureModel();
    messages.Clear();
    EXPECT_TRUE(Import(TDstvVersion::StepSteel, text));
    EXPECT_EQ(BarCount, 1);
    // The second message says what the member that names no section or material of the file took.
    ASSERT_EQ(messages.Shown.size(), 2u);
    EXPECT_NE(messages.Shown[1].Text.find(FormatCheckedArguments(GetLanguageText(3120, 12, CurrentLanguage),
                                                                 {"S235", "S235"})),
              std::string::npos)
        << messages.Shown[1].Text;
    const std::string& list = messages.Shown[0].Text;
    EXPECT_NE(list.find("#519)"), std::string::npos); // the twentieth
    EXPECT_EQ(list.find("#520)"), std::string::npos);
    EXPECT_NE(list.find(" 5 "), std::string::npos) << list;
}

// Quoted texts: commas inside stay, doubled quotes are one, the plain form reads as before; a name with
// both comes back through the writer.
TEST_F(DstvImportTest, QuotedNamesAreOneField)
{
    const std::vector<std::string_view> fields = SplitDstvAttributes("(5,.SO.,$,'O''NEIL, 1',$,'a'b',x)");
    ASSERT_EQ(fields.size(), 7u);
    EXPECT_EQ(fields[0], "(5");
    EXPECT_EQ(fields[3], "'O''NEIL, 1'");
    EXPECT_EQ(fields[5], "'a'b'");
    EXPECT_EQ(DstvFieldText(fields[3]), "O'NEIL, 1");
    EXPECT_EQ(DstvFieldText(fields[5]), "a'b");
    EXPECT_EQ(DstvFieldText("'S235'"), "S235");
    EXPECT_EQ(DstvFieldText("'\xC9'"), "\xC3\x89"); // Windows-1252 E acute

    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    int32_t bar = 0;
    AddBar(1, 2, 0, bar, false);
    GiveSection(1, "@P@", "O'Neil, 1", 1);
    const std::string text = Dstv99FileText("x.stp");
    ResetStructureModel();
    ASSERT_TRUE(Import(TDstvVersion::Dstv99, text));
    ASSERT_EQ(BarCount, 1);
    EXPECT_EQ(SectionName(1), "O'NEIL, 1");
}

} // namespace
} // namespace veltrik::test

namespace veltrik::test {
namespace {

// A file of the open model imported into it, per version: its points take the structure's nodes at their
// place and its elements merge into the structure's bars, so the frame stays one frame on its supports,
// and the message says so. Imported into the structure's left column alone, the rest of the frame joins
// that column at its nodes.
TEST_F(DstvImportTest, AFrameImportedIntoTheOpenModelIsJoinedToItAtItsNodes)
{
    const struct {
        TDstvVersion Version;
        const char* Name;
    } versions[] = {{TDstvVersion::StepSteel, "STEPSTEEL"}, {TDstvVersion::Dstv99, "DSTV-99"},
                    {TDstvVersion::Dstv2000, "DSTV-2000"}};
    // A portal of 6 m by 4 m: its feet fixed.
    const auto buildPortal = [](bool Whole) {
        ResetStructureModel();
        MemberGroupCounter() = 0;
        const int32_t a = AddModelNode(0, 0, 0), b = AddModelNode(0, 4, 0);
        for (const int32_t n : {a})
            for (int k = 0; k < 6; ++k)
                NodeTable[n]->Support[k] = SupportRestrained;
        int32_t bar = 0;
        AddBar(a, b, 0, bar, false);
        if (!Whole)
            return;
        const int32_t c = AddModelNode(6, 4, 0), d = AddModelNode(6, 0, 0);
        for (int k = 0; k < 6; ++k)
            NodeTable[d]->Support[k] = SupportRestrained;
        AddBar(b, c, 0, bar, false);
        AddBar(c, d, 0, bar, false);
        for (int32_t k = 1; k <= BarCount; ++k) {
            BarTable[k]->MemberNumber = k;
            GiveSection(k, "HEA", "200", 4);
        }
        MemberGroupCounter() = static_cast<int16_t>(BarCount);
    };
    const auto oneNodePerPlace = [] {
        for (int32_t i = 1; i <= NodeCount; ++i)
            for (int32_t j = i + 1; j <= NodeCount; ++j)
                if (Distance3D(NodePoint(i), NodePoint(j)) < 1e-6)
                    return false;
        return true;
    };
    const std::string joined =
        FormatCheckedArguments(GetLanguageText(0, ImportNodesJoinedText, CurrentLanguage), {"%s"});
    ASSERT_NE(joined.find("%s"), std::string::npos);
    for (const auto& v : versions) {
        SCOPED_TRACE(v.Name);
        buildPortal(true);
        const std::string text = v.Version == TDstvVersion::StepSteel ? StepSteelFileText("portal.stp")
                                 : v.Version == TDstvVersion::Dstv99  ? Dstv99FileText("portal.stp")
                                                                      : Dstv2000FileText("portal.stp", "2026-12-17T09:00:00");
        struct TCase {
            const char* Name;
            bool Whole;
            int32_t Joined;
        };
        for (const TCase c : {TCase{"into the whole portal", true, 4}, TCase{"into its left column", false, 2}}) {
            SCOPED_TRACE(c.Name);
            buildPortal(c.Whole);
            TRecordingMessageUi messages;
            ASSERT_TRUE(Import(v.Version, text, "portal.stp"));
            EXPECT_EQ(NodeCount, 4);
            EXPECT_EQ(BarCount, 3);
            EXPECT_TRUE(oneNodePerPlace());
            for (const auto& [p, q] : {std::pair<TVector3, TVector3>{{0, 0, 0}, {0, 4, 0}},
                                       {{0, 4, 0}, {6, 4, 0}}, {{6, 4, 0}, {6, 0, 0}}})
                EXPECT_NE(BarBetween(p, q), 0);
            // The left foot keeps its support and is the column's end: the frame stands on it.
            EXPECT_EQ(NodeTable[1]->Support[1], SupportRestrained);
            EXPECT_EQ(BarTable[1]->StartNode == 1 || BarTable[1]->EndNode == 1, true);
            const std::string said = FormatCheckedArguments(GetLanguageText(0, ImportNodesJoinedText, CurrentLanguage),
                                                            {std::to_string(c.Joined)});
            bool told = false;
            for (const TMessageRequest& m : messages.Shown)
                told = told || m.Text.find(said) != std::string::npos;
            EXPECT_TRUE(told);
            // The structure's own bars that the file's elements merged into are named.
            bool merged = false;
            for (const TMessageRequest& m : messages.Shown)
                merged = merged || m.Text.find(GetLanguageText(3122, 7, CurrentLanguage)) != std::string::npos;
            EXPECT_TRUE(merged);
        }
    }
}

} // namespace
} // namespace veltrik::test
