// The ANSI/AISC 360-10 calculation note as recorded canvas runs, compared with golden files (set
// VELTRIK_UPDATE_GOLDEN=1 to write them anew after a deliberate change, then read the difference). The
// beam of example F.1-3A is a real run; the branch tables of the details are walked with records set by
// hand, one section per shape.

#include "AmericanNoteFixtures.h"
#include "GoldenNotes.h"

#include <sstream>

#include "analysis/ResultWorkArrays.h"
#include "base/UnitTable.h"
#include "codes/CheckReportRtf.h"
#include "codes/NSR10Norm.h"
#include "codes/PrintAISCNorm.h"
#include "codes/PrintNSR10Norm.h"
#include "codes/SteelCheckRun.h"
#include "model/TInstellingen.h"
#include "platform/RecordingCanvas.h"

namespace veltrik::test {
namespace {

// The pages both codes write, each code against its own golden files.
class PrintAISCNormTest : public AmericanNoteTest, public ::testing::WithParamInterface<TSteelCheckCode> {
protected:
    void SetUp() override
    {
        Code = GetParam();
        AmericanNoteTest::SetUp();
    }
};

std::vector<int> AllNotes()
{
    std::vector<int> notes(CheckCount);
    for (int k = 0; k < CheckCount; ++k)
        notes[static_cast<size_t>(k)] = k;
    return notes;
}

// F.1-3A: W18x50, one bar of 17.5 ft from the support to mid-span of the 35 ft beam under uniform load.
// Cb = 1.30, Fcr = 1.30 x 33.2 = 43.2 ksi, Mn = Fcr Sx, Lp = 5.83 ft, Lr = 16.9 ft (the check's test).
TEST_P(PrintAISCNormTest, TheBeamOfExampleF13APrintsItsHandValues)
{
    const int32_t bar = Member(17.5 * 12 * kInch, WSection(kW18x50));
    AllocateResultWorkArrays(BarCount);
    for (int s = 1; s <= StationCount; ++s) {
        const double X = (s - 1) / 20.0;
        SetStationForce(bar, 4, s, 400 * X * (1 - X));
    }
    const std::unique_ptr<TAISCNorm> check = Check(bar);
    TAISCNorm& c = *check;
    c.CheckAllPositions("ULS 1");
    const std::string text = Record(c, AllNotes());
    ExpectGoldenNote(Golden("beam_f13a"), text);
    const double Iy = 14.7 * 1.65 * 1.65;
    const double rts = std::sqrt(std::sqrt(Iy * 3040) / 88.9);
    const double s = 210 / rts;
    const double cb = 12.5 * 0.25 / (2.5 * 0.25 + 3 * 0.109375 + 4 * 0.1875 + 3 * 0.234375); // 1.2987
    const double Fcr = cb * kPiAISC * kPiAISC * 29000 / (s * s) *
                       std::sqrt(1 + 0.078 * 1.24 / (88.9 * (18 - 0.57)) * s * s); // ksi
    EXPECT_NEAR(Fcr, 43.2, 0.1); // the example takes Cb as 1.30
    EXPECT_TRUE(Contains(text, "\" = 1.30\"")) << text; // Cb
    EXPECT_TRUE(Contains(text, Quoted(10041, Fcr * kKsiNmm2) + Eq("F2-4", "F.2.6.2-4"))) << text;
    const double Mn = Fcr * kKsiNmm2 * 88.9 * kInch * kInch * kInch / 1e6; // kNm
    EXPECT_TRUE(Contains(text, Quoted(10013, Mn) + Eq("F2-3", "F.2.6.2-3"))) << text;
    // 43.14 ksi is 297.4 N/mm²; Mn = 43.14 x 88.9 = 3835 kip-in = 319.6 kip-ft = 433.3 kNm (the example's 320
    // kip-ft with Cb rounded to 1.30).
    EXPECT_NEAR(Fcr * kKsiNmm2, 297.4, 0.05);
    EXPECT_NEAR(Mn / (kKipFt / 1e6), 320, 0.5);
    EXPECT_NEAR(Mn, 433.3, 0.1);
    EXPECT_TRUE(Contains(text, Quoted(10030, 17.5 * 12 * kInch))) << text; // Lb
    EXPECT_TRUE(Contains(text, Quoted(10030, c.GovLTB.Lp))) << text;
    EXPECT_NEAR(c.GovLTB.Lp / kInch / 12, 5.83, 0.005);
    // The section checks: F2-1 with Mp = 50 ksi x 101 in³ (phi Mn = 513.5 kNm), Zy and Fy on one line.
    EXPECT_TRUE(Contains(text, Quoted(10013, 50 * kKsiNmm2 * 101 * kInch * kInch * kInch / 1e6) +
                                   Eq("F2-1", "F.2.6.2-1")))
        << text;
    // No axial force: text 55 in the tension and the buckling details, 58 in the compression detail.
    EXPECT_TRUE(Contains(text, "\"<55>\"")) << text;
    EXPECT_TRUE(Contains(text, "\"<58>\"")) << text;
    EXPECT_TRUE(Contains(text, "== note 7 (none)\n== note 8 (none)")) << text;
}

// Every branch of the bending details: per shape the classes 2, 3 and 4 of flange and web.
TEST_P(PrintAISCNormTest, BendingDetailsWriteTheLimitStatesOfTheirShapeAndClasses)
{
    struct Shape {
        const char* name;
        TFixedSectionRecord section;
    };
    const Shape shapes[] = {
        {"rectangle", SectionRecord(1, {50, 200})},      {"tee", SectionRecord(2, {10, 200, 150, 12})},
        {"I", SectionRecord(4, {150, 300, 7.1, 10.7, 15})}, {"angle", SectionRecord(6, {100, 100, 10, 12})},
        {"channel", SectionRecord(8, {90, 300, 9, 14})}, {"tube", SectionRecord(9, {200, 300, 8, 8})},
        {"round bar", SectionRecord(10, {50})},          {"round tube", SectionRecord(11, {300, 8})},
        {"polygon", SectionRecord(12, {})},
    };
    std::ostringstream out;
    for (const Shape& s : shapes) {
        auto c = Object(s.section);
        for (double moment : {50.0, -50.0}) {
            for (uint8_t f : {2, 3, 4}) {
                for (uint8_t w : {2, 3, 4}) {
                    c->GoverningRatio[2] = c->GoverningRatio[3] = 0.5;
                    auto& y = c->GovBendY;
                    y = {3, f, w, 400, 390, 380, 1.1e6, 1e6, 0.9e6, 12, 80, 9, 24, 90, 137, 0.5, 0.95, 0.98, 1.4, 355, moment};
                    auto& z = c->GovBendZ;
                    z = {4, f, w, 100, 95, 90, 3e5, 2e5, 1.9e5, 12, 9, 24, 0.5, 355, moment};
                    out << Record(*c, {2, 3},
                                  std::string(s.name) + " f" + std::to_string(f) + " w" + std::to_string(w) +
                                      (moment < 0 ? " negative " : " "));
                }
            }
            // Only the angle's z detail depends on the sign of the moment.
            if (std::string(s.name) != "angle")
                break;
        }
    }
    const std::string text = out.str();
    ExpectGoldenNote(Golden("bending_branches"), text);
    for (auto [aisc, nsr] : std::vector<std::pair<std::string, std::string>>{{"F4-14", "F.2.6.4-14"},
                                                                            {"F5-9", "F.2.6.5-9"},
                                                                            {"F6-4", "F.2.6.6-4"},
                                                                            {"F7-3", "F.2.6.7-3"},
                                                                            {"F8-4", "F.2.6.8-4"},
                                                                            {"F9-6", "F.2.6.9-6"},
                                                                            {"F10-9", "F.2.6.10-9"},
                                                                            {"F11-1", "F.2.6.11-1"}}) {
        EXPECT_TRUE(Contains(text, Eq(aisc, nsr))) << aisc;
        // No equation of the other code.
        EXPECT_FALSE(Contains(text, Nsr() ? "(" + aisc + ")" : "(" + nsr + ")")) << aisc;
    }
}

// Shear, torsion and the interaction details by shape; the stability details by case.
TEST_P(PrintAISCNormTest, ShearTorsionInteractionAndStabilityDetails)
{
    std::ostringstream out;
    // Shear: the kv item of the web shear only where phi_v is not 1.0.
    for (auto [name, section] : std::vector<std::pair<std::string, TFixedSectionRecord>>{
             {"rectangle", SectionRecord(1, {50, 200})},
             {"I", SectionRecord(4, {150, 300, 7.1, 10.7, 15})},
             {"round bar", SectionRecord(10, {50})},
             {"round tube", SectionRecord(11, {300, 8})},
             {"general", SectionRecord(5, {})}}) {
        auto c = Object(section);
        c->GoverningRatio[4] = c->GoverningRatio[5] = 0.3;
        c->GovShearY = {2, 300, 355, -50, 3000, 1, 1.2, 0.9};
        for (double phi : {1.0, 0.9}) {
            c->GovShearZ = {2, 400, 355, 60, 2100, 0.95, 5, phi};
            out << Record(*c, {5, 4}, name + " phi " + std::to_string(phi) + " ");
        }
    }
    // Torsion: none, small, and a tube's check.
    {
        auto c = Object(SectionRecord(9, {200, 300, 8, 8}));
        c->GoverningRatio[6] = 0.4;
        for (double t : {0.0005, 12.0}) {
            c->GovTors = {5, t, 60, 355, 7e5, 213};
            out << Record(*c, {6}, "torsion " + std::to_string(t) + " ");
        }
        // Interaction: a tube with 0.25 of 0.9 Tn takes the torsion layout, 0.2 exactly the plain one.
        c->GoverningRatio[13] = 0.7;
        for (double share : {0.25, 0.2}) {
            c->GovInt = {6, -200, 80, 30, 10, 40, 355, 300, 200, 1500, 0, 100, 500, 600, share * 0.9 * 100};
            out << Record(*c, {13}, "interaction " + std::to_string(share) + " ");
        }
        c->GovInt.Pr = 200;
        out << Record(*c, {13}, "interaction in tension ");
        // Buckling with bending: the same two layouts, in compression and in tension.
        c->GoverningRatio[18] = 0.8;
        for (double share : {0.25, 0.2})
            for (double n : {-200.0, 0.0, 200.0}) {
                c->GovBuckBiax = {7, n, 80, 30, 10, 40, 355, 300, 200, 1200, 0, 100, 500, 600, share * 0.9 * 100};
                out << Record(*c, {18}, "buckling with bending " + std::to_string(share) + " " + std::to_string(n) + " ");
            }
    }
    // Flexural, torsional and flexural-torsional buckling: class 3 and class 4 (the Q line).
    {
        auto c = Object(SectionRecord(4, {150, 300, 7.1, 10.7, 15}));
        for (int k : {14, 15, 19, 20})
            c->GoverningRatio[k] = 0.6;
        for (uint8_t cls : {3, 4}) {
            c->GovBuckY = {3, cls, 5381, 900, 0.9, 45.123, -500, 355, 0.8, 0.9, 0.89, 900, 167};
            c->GovBuckZ = c->GovBuckY;
            c->GovTorStab = {3, cls, 5381, 1100, 500, 355, 0.8, 0.9, 0.89, 1200, 204};
            c->GovTorFlex = c->GovTorStab;
            out << Record(*c, {14, 15, 19, 20}, "class " + std::to_string(cls) + " ");
        }
    }
    const std::string text = out.str();
    ExpectGoldenNote(Golden("details"), text);
    EXPECT_TRUE(Contains(text, "\"This bar is not subjected to torsion\"")) << text;
    EXPECT_TRUE(Contains(text, "\" = 45.12\"")) << text; // KL/r with two decimals
}

// A member beyond the slenderness to keep to (KL/r 200) shows its compression and buckling ratios with all
// their values, and under each the remark that names the recommendation and the slenderness beyond it;
// the recommendation itself (KL/r = 200) is no remark.
TEST_P(PrintAISCNormTest, ASlenderMemberShowsItsRatiosAndARemarkUnderThem)
{
    auto c = Object(SectionRecord(4, {150, 300, 7.1, 10.7, 15}));
    for (int k : {1, 15})
        c->GoverningRatio[k] = 0.31;
    struct TCase {
        double Slenderness;
        bool Remark;
    };
    for (const TCase& k : {TCase{208.96, true}, TCase{200.0, false}}) {
        SCOPED_TRACE(k.Slenderness);
        c->GovComp = {};
        c->GovComp.N = -60, c->GovComp.Pn = 1855, c->GovComp.Ag = 5381, c->GovComp.Fy = 345, c->GovComp.Phi = 0.9;
        c->GovComp.SlendernessY = 57.6, c->GovComp.SlendernessZ = k.Slenderness;
        c->GovBuckZ = {3, 3, 5381, 213, 0.9, k.Slenderness, -60, 345, 1, 1, 1, 45.2, 39.6};
        const std::string text = Record(*c, {1, 15}, "slender ");
        EXPECT_TRUE(Contains(text, "\"31.00%\"")) << text;
        EXPECT_FALSE(Contains(text, "\"<279>\"")) << text;
        EXPECT_FALSE(Contains(text, "\"<281>\"")) << text;
        // Once under the compression detail, once under buckling about z.
        size_t remarks = 0;
        for (size_t at = text.find("\"<440>\""); at != std::string::npos; at = text.find("\"<440>\"", at + 1))
            ++remarks;
        EXPECT_EQ(remarks, k.Remark ? 2u : 0u) << text;
        EXPECT_EQ(Contains(text, "\" = 208.96\")"), k.Remark) << text;
    }
}

// Lateral-torsional buckling: every row of its table.
TEST_P(PrintAISCNormTest, LateralTorsionalDetailsByShapeAndWebClass)
{
    std::ostringstream out;
    struct Case {
        const char* name;
        TFixedSectionRecord section;
        uint8_t flange, web;
        double Lb, Lr;
    };
    const Case cases[] = {
        // The block keeps a tee's B and a rectangle's range times 1000, as the model file does.
        {"rectangle F11-2", SectionRecord(1, {50, 200}), 3, 3, 3000, 1000},
        {"rectangle F11-3", SectionRecord(1, {50, 200}), 1, 1, 3000, 0},
        {"tee", SectionRecord(2, {10, 200, 150, 12}), 2, 2, 3000, -350},
        {"I web 4 beyond Lr", SectionRecord(4, {150, 300, 7.1, 10.7, 15}), 2, 4, 6000, 5000},
        {"I web 4 within Lr", SectionRecord(4, {150, 300, 7.1, 10.7, 15}), 2, 4, 4000, 5000},
        {"I web 3 beyond Lr", SectionRecord(4, {150, 300, 7.1, 10.7, 15}), 2, 3, 6000, 5000},
        {"I web 3 within Lr", SectionRecord(4, {150, 300, 7.1, 10.7, 15}), 2, 3, 4000, 5000},
        {"I web 2 beyond Lr", SectionRecord(4, {150, 300, 7.1, 10.7, 15}), 2, 2, 6000, 5000},
        {"I web 2 at Lr", SectionRecord(4, {150, 300, 7.1, 10.7, 15}), 2, 2, 5000, 5000},
        {"angle", SectionRecord(6, {100, 100, 10, 12}), 2, 2, 3000, 0.8},
        {"channel compact", SectionRecord(8, {90, 300, 9, 14}), 2, 2, 6000, 5000},
        {"channel noncompact", SectionRecord(8, {90, 300, 9, 14}), 3, 2, 6000, 5000},
        {"general", SectionRecord(5, {}), 2, 2, 3000, 0},
    };
    for (const Case& k : cases) {
        auto c = Object(k.section);
        c->GoverningRatio[21] = 0.55;
        c->GovLTB = {2, k.flange, k.web, 1.05, 0.97, k.Lb, 1.3, 1800, k.Lr, 0, 0, 150, 150, 0.9, 210000, 80769, 6e6,
                     2e5, 5381, 557e3, 628e3, 355, 120};
        out << Record(*c, {21}, std::string(k.name) + " ");
    }
    // A rectangular tube has no lateral-torsional buckling.
    auto tube = Object(SectionRecord(9, {200, 300, 8, 8}));
    tube->GoverningRatio[21] = NoSuchCheck;
    out << Record(*tube, {21}, "tube ");
    const std::string text = out.str();
    ExpectGoldenNote(Golden("ltb_branches"), text);
    EXPECT_TRUE(Contains(text, "\"B = -0.35\"")) << text;
    EXPECT_TRUE(Contains(text, "\"<1104>\"")) << text;
    // My equal to Me of the angle: F10-2 (My = 355 x 557e3 = 197.7 kNm = Mn / Lr with Mn = 158.2).
}

// The marks: -2, 10 and -1 in every detail that has them. The tension, compression and shear details show
// only the mark, without heading; the bending, torsion and interaction details name their check first.
TEST_P(PrintAISCNormTest, MarksReplaceTheDetailsAndTheHeadingOfTheSectionDetails)
{
    auto c = Object(SectionRecord(4, {150, 300, 7.1, 10.7, 15}));
    std::ostringstream out;
    for (double mark : {NotComputable, 10.0, NoSuchCheck}) {
        for (int k = 0; k < CheckCount; ++k)
            c->GoverningRatio[k] = mark;
        c->GovTen.N = 100, c->GovComp.N = -100, c->GovTors.T = 5, c->GovBuckY.N = c->GovBuckZ.N = -100;
        out << Record(*c, {0, 1, 2, 3, 5, 4, 6, 13, 14, 15, 18, 19, 20, 21}, "mark " + std::to_string(mark) + " ");
    }
    const std::string text = out.str();
    ExpectGoldenNote(Golden("marks"), text);
    const auto detail = [&text](const std::string& Mark, int Note) {
        const std::string head = "== mark " + Mark + " note " + std::to_string(Note) + "\n";
        const size_t at = text.find(head);
        EXPECT_NE(at, std::string::npos) << head;
        if (at == std::string::npos)
            return std::string();
        const size_t next = text.find("== ", at + 3);
        return text.substr(at, next == std::string::npos ? std::string::npos : next - at);
    };
    // Not computable: one blank line and text 52, no heading, in tension, compression and both shears.
    for (auto [note, heading] : {std::pair{0, "<53>"}, {1, "<56>"}, {4, "<60>"}, {5, "<59>"}}) {
        const std::string d = detail("-2.000000", note);
        EXPECT_TRUE(Contains(d, "\"<52>\"")) << d;
        EXPECT_FALSE(Contains(d, heading)) << d;
        EXPECT_FALSE(Contains(d, "%")) << d;
    }
    // Limits exceeded: texts 281 and 282 alone.
    for (auto [note, heading] : {std::pair{0, "<53>"}, {1, "<56>"}, {4, "<60>"}, {5, "<59>"}}) {
        const std::string d = detail("10.000000", note);
        EXPECT_TRUE(Contains(d, "\"<281>\"") && Contains(d, "\"<282>\"")) << d;
        EXPECT_FALSE(Contains(d, heading)) << d;
    }
    // The torsion detail writes its heading before text 52.
    const std::string torsion = detail("-2.000000", 6);
    EXPECT_LT(torsion.find("<74>"), torsion.find("<52>")) << torsion;
    // Not computable never blames the slenderness: a member beyond KL/r = 200 is checked like any other, so
    // the torsional details and buckling with bending write text 52 alone.
    const std::string notComputable = text.substr(0, text.find("== mark 10.000000"));
    EXPECT_FALSE(Contains(notComputable, "\"<150>\"")) << notComputable;
    EXPECT_FALSE(Contains(notComputable, "\"<279>\"")) << notComputable;
}

// The summaries: rows, the counted checks, the marked row and the margin.
TEST_P(PrintAISCNormTest, SummariesMarkTheGoverningRowOfTheCountedChecks)
{
    auto c = Object(SectionRecord(4, {150, 300, 7.1, 10.7, 15}));
    std::fill(std::begin(c->GoverningRatio), std::end(c->GoverningRatio), 0.0);
    struct Case {
        const char* name;
        std::vector<std::pair<int, double>> ratios;
        long double strength, stability;
    };
    std::ostringstream out;
    const auto run = [&](const std::string& name) {
        TRecordingCanvas canvas;
        const std::unique_ptr<TPrintAISCNorm> writer = Writer(Code, *c, canvas, 12);
        TPrintAISCNorm& w = *writer;
        const int32_t margin = w.LineStartX;
        const long double strength = w.PrintStrengthSummary();
        EXPECT_EQ(w.LineStartX, margin);
        w.NewLine();
        const long double stability = w.PrintStabilitySummary();
        EXPECT_EQ(w.LineStartX, margin);
        out << "== " << name << "\n" << Calls(canvas);
        return std::make_pair(strength, stability);
    };
    // All zero: the offsets make them unequal; the largest offset (tension) is marked, and stability K 0.
    auto [s0, t0] = run("all zero");
    EXPECT_EQ(s0, c->GoverningSectionRatio(0));
    EXPECT_EQ(t0, c->GoverningStabilityRatio(0));
    // Slot 10 is not counted; the torsional-flexural check governs stability with a plain label.
    c->GoverningRatio[10] = 5;
    c->GoverningRatio[2] = 0.6;
    c->GoverningRatio[5] = NotComputable;
    c->GoverningRatio[FirstStabilityCheck + 6] = 0.9;
    c->GoverningRatio[FirstStabilityCheck + 5] = 2; // torsional buckling has no row and does not count
    auto [s1, t1] = run("governing");
    EXPECT_EQ(s1, c->GoverningSectionRatio(2));
    EXPECT_EQ(t1, c->GoverningStabilityRatio(6));
    // Every counted ratio -1: all those rows are marked and show 0.
    std::fill(std::begin(c->GoverningRatio), std::end(c->GoverningRatio), NoSuchCheck);
    auto [s2, t2] = run("all -1");
    EXPECT_EQ(s2, NoSuchCheck);
    EXPECT_EQ(t2, NoSuchCheck);
    const std::string text = out.str();
    // Both codes write the summaries of ANSI/AISC 360-10.
    ExpectGoldenNote("aisc_summaries", text);
    EXPECT_TRUE(Contains(text, "\"? %\"")) << text;
}

TEST_P(PrintAISCNormTest, TheWriterTableAndTheTitle)
{
    auto c = Object(SectionRecord(4, {150, 300, 7.1, 10.7, 15}));
    const TNoteWriterFactory make = NoteWriterOfCode(Code);
    ASSERT_NE(make, nullptr);
    TRecordingCanvas canvas;
    const std::unique_ptr<TPrintNorm> w = make(c.get(), &canvas, 1.0, 420, 460, 0, 0, 0, 0);
    ASSERT_NE(dynamic_cast<TPrintAISCNorm*>(w.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TPrintNSR10Norm*>(w.get()) != nullptr, Nsr());
    EXPECT_TRUE(w->AcceptsNorm());
    // Neither code's writer takes the other code's object.
    const int32_t bar = c->BarNo;
    const std::unique_ptr<TAISCNorm> other = Nsr() ? std::make_unique<TAISCNorm>(bar) : std::make_unique<TNSR10Norm>(bar);
    EXPECT_FALSE(make(other.get(), &canvas, 1.0, 420, 460, 0, 0, 0, 0)->AcceptsNorm());
    // The title is the text of the older American code with its name replaced.
    class TTitleLink : public TNumberedTextLink {
    public:
        std::string GetMessageText(int number) override
        {
            return number == 266 ? "Member check to AISC-LRFD (1993)" : TNumberedTextLink::GetMessageText(number);
        }
    } titles;
    const std::string title = Nsr() ? "Member check to NSR-10" : "Member check to ANSI/AISC 360-10";
    EXPECT_EQ(w->StrengthTitle(), title);
    EXPECT_EQ(w->StabilityTitle(), title);
}

INSTANTIATE_TEST_SUITE_P(AmericanCodes, PrintAISCNormTest, ::testing::Values(scAISC360, scNSR10),
                         [](const ::testing::TestParamInfo<TSteelCheckCode>& info) {
                             return info.param == scNSR10 ? std::string("NSR10") : std::string("AISC360");
                         });

} // namespace
} // namespace veltrik::test
