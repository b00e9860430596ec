// The AISC-LRFD (1993) calculation note as recorded canvas runs, compared with golden files (set
// VELTRIK_UPDATE_GOLDEN=1 to write them anew after a deliberate change, then read the difference). The
// W18x50 beam of 17.5 ft is a real run whose lateral-torsional detail shows the hand values of F1-4, F1-6
// and F1-13; the marks and the equation tags of the stability details are walked with records set by hand.

#include "AISCFixtures.h"
#include "GoldenNotes.h"

#include <cmath>
#include <sstream>

#include "analysis/ResultWorkArrays.h"
#include "base/UnitTable.h"
#include "codes/AMSNorm.h"
#include "codes/CheckReportRtf.h"
#include "codes/PrintAMSNorm.h"
#include "model/TInstellingen.h"
#include "platform/RecordingCanvas.h"

namespace veltrik::test {
namespace {

class PrintAMSNormTest : public AISCFixture {
protected:
    void SetUp() override
    {
        AISCFixture::SetUp();
        SetDefaultUnits();
        LoadUnitLabels();
        if (!Instellingen)
            Instellingen = std::make_unique<TInstellingen>();
        Instellingen->LokaleAs().Defaults();
    }
    static std::string Record(TAMSNorm& norm, const std::vector<int>& notes)
    {
        std::ostringstream out;
        for (int n : notes) {
            TRecordingCanvas canvas;
            TPrintAMSNorm w(&norm, &canvas, 1.0, 420, 460, 0, 0, 0, 0, "MS Sans Serif", 11);
            const bool written = w.PrintNote(n);
            out << "== note " << n << (written ? "" : " (none)") << "\n" << RecordedNoteCalls(canvas);
        }
        return out.str();
    }
    static bool Contains(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }
    static std::string Quoted(int Code, double V)
    {
        return FormatQuantity(Code, V) + " " + UnitTable[Code - 10000].Label;
    }
};

std::vector<int> AllAmsNotes()
{
    std::vector<int> notes(CheckCount);
    for (int k = 0; k < CheckCount; ++k)
        notes[static_cast<size_t>(k)] = k;
    return notes;
}

// W18x50 of 17.5 ft, braced at its ends only, G = 11200 ksi, M_y 200 kip-ft all along: beyond L_r = 15.6 ft
// the elastic moment of F1-13 governs, M_cr = 246.5 kip-ft (the check's test works it out by hand).
TEST_F(PrintAMSNormTest, TheBeamBeyondLrPrintsF113AndItsHandValues)
{
    TFixedSectionRecord section = WSection(kW18x50);
    PutRecordReal(section, TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kValues + 6, 29000.0 / 22400.0 - 1);
    const double Lb = 17.5 * 12 * kInch;
    const int32_t bar = Member(Lb, section);
    AllocateResultWorkArrays(BarCount);
    SetForceAllStations(bar, 4, 200 * kKipFt / 1e6);
    TAMSNorm c(bar);
    c.L1Pos = c.L1Neg = Lb;
    c.CheckAllPositions("ULS 1");
    const std::string text = Record(c, AllAmsNotes());
    ExpectGoldenNote("ams_beam_w18x50", text);

    const double E = 29000, G = 11200, Iy = 14.7 * 1.65 * 1.65, J = 1.24, Cw = 3040, L = 210;
    const double Mcr = kPiAISC / L * std::sqrt(E * Iy * G * J + std::pow(kPiAISC * E / L, 2) * Iy * Cw); // kip-in
    EXPECT_NEAR(Mcr / 12, 246.5, 0.5);
    EXPECT_TRUE(Contains(text, Quoted(10013, Mcr * kKipFt / 12 / 1e6))) << text;
    EXPECT_TRUE(Contains(text, "\"[F1-13]\"")) << text;
    EXPECT_FALSE(Contains(text, "\"[F1-14]\"")) << text;
    EXPECT_TRUE(Contains(text, "\"[F1-4]\"")) << text;
    EXPECT_TRUE(Contains(text, "\"[F1-6]\"")) << text;
    EXPECT_TRUE(Contains(text, Quoted(10030, Lb))) << text;          // L_b
    EXPECT_TRUE(Contains(text, Quoted(10030, c.GovLTB.Lp))) << text; // L_p = 5.83 ft
    EXPECT_NEAR(c.GovLTB.Lp / kInch / 12, 5.83, 0.005);
    EXPECT_NEAR(c.GovLTB.Lr / kInch / 12, 15.6, 0.05);
    // X1 in the stress unit: 1923 ksi.
    EXPECT_TRUE(Contains(text, Quoted(10041, c.GovLTB.X1))) << text;
    EXPECT_NEAR(c.GovLTB.X1 / kKsiNmm2, 1923, 1);
    // The ratio 200 / (0.9 x 246.5) = 90.1 % with the plain decimals of the units.
    char ratio[32];
    std::snprintf(ratio, sizeof ratio, "%.*f%%", int(UnitTable[0].Decimals), 100 * 200 / (0.9 * Mcr / 12));
    EXPECT_TRUE(Contains(text, ratio)) << text;
    // No axial force: text 55 in tension, 58 in compression, 78 in flexural buckling; no torsion note.
    EXPECT_TRUE(Contains(text, "\"<55>\"")) << text;
    EXPECT_TRUE(Contains(text, "\"<58>\"")) << text;
    EXPECT_TRUE(Contains(text, "\"<78>\"")) << text;
    EXPECT_TRUE(Contains(text, "== note 6 (none)")) << text;
}

// The marks -2, -1 and 10 and the equation tags, with records set by hand.
TEST_F(PrintAMSNormTest, MarksAndEquationTagsOfTheDetails)
{
    const int32_t bar = Member(5000, SectionRecord(4, {150, 300, 7.1, 10.7, 15}));
    TAMSNorm c(bar);
    std::ostringstream out;
    struct Mark {
        const char* name;
        double ratio;
    };
    for (const Mark& m : {Mark{"not computable", -2}, Mark{"no such check", -1}, Mark{"limit", 10}}) {
        for (int k = 0; k < CheckCount; ++k)
            c.GoverningRatio[k] = m.ratio;
        c.GovTen.N = 10, c.GovComp.N = -10, c.GovBuckY.N = c.GovBuckZ.N = -10;
        // The section checks never give -1 (no force gives 0); the stability checks do.
        const std::vector<int> notes = m.ratio == NoSuchCheck ? std::vector<int>{14, 18, 20, 21}
                                                              : std::vector<int>{0, 1, 2, 4, 13, 14, 18, 20, 21};
        out << "=== " << m.name << "\n" << Record(c, notes);
    }
    // Flexural buckling at lambda_c = 1.5 exactly and just above, compact and slender (sqrt(Q) lambda_c).
    struct Curve {
        uint8_t cls;
        double lambda, Q;
        const char* tag;
    };
    const Curve curves[] = {{3, 1.5, 1, "[E2-2]"},
                            {3, 1.5001, 1, "[E2-3]"},
                            {4, 1.5 / std::sqrt(0.64), 0.64, "[A-B5-15]"},
                            {4, 1.51 / std::sqrt(0.64), 0.64, "[A-B5-16]"}};
    for (const Curve& k : curves) {
        SCOPED_TRACE(k.tag);
        c.GoverningRatio[14] = 0.5;
        c.GovBuckY = {};
        c.GovBuckY.Position = 3, c.GovBuckY.Class = k.cls, c.GovBuckY.LambdaC = k.lambda, c.GovBuckY.Q = k.Q;
        c.GovBuckY.N = -100, c.GovBuckY.Phi = 0.85;
        const std::string text = Record(c, {14});
        EXPECT_TRUE(Contains(text, std::string("\"") + k.tag + "\"")) << text;
        // A slender section puts Q on its own line after the appendix tag.
        EXPECT_EQ(Contains(text, "\"[A-B5-3..12]\""), k.cls == 4) << text;
        // phi_c = 0.85 keeps its second decimal (one decimal would print 0.8).
        EXPECT_TRUE(Contains(text, "\" = 0.85\"")) << text;
        out << "=== curve " << k.tag << "\n" << text;
    }
    // Lateral-torsional buckling by shape and range: the tag names the equation the check used.
    struct Range {
        const char* name;
        int16_t shape;
        double Lb, Lp, Lr;
        const char* tag;
    };
    const Range ranges[] = {{"I within Lp", 4, 1000, 1000, 4000, nullptr},
                            {"I at Lr", 4, 4000, 1000, 4000, "[F1-2]"},
                            {"I beyond Lr", 4, 5000, 1000, 4000, "[F1-13]"},
                            {"box beyond Lr", 9, 9e5, 1e5, 8e5, "[F1-14]"},
                            {"tee", 2, 3000, 0, 0, "[F1-15]"}};
    for (const Range& k : ranges) {
        SCOPED_TRACE(k.name);
        ResetStructureModel();
        const std::vector<double> dims =
            k.shape == 9 ? std::vector<double>{200, 300, 8, 8} : k.shape == 2 ? std::vector<double>{10, 200, 150, 12}
                                                                              : std::vector<double>{150, 300, 7.1, 10.7, 15};
        const int32_t b = Member(5000, SectionRecord(k.shape, dims));
        TAMSNorm t(b);
        t.GoverningRatio[21] = 0.5;
        t.GovLTB.Position = 1, t.GovLTB.Lb = k.Lb, t.GovLTB.Lp = k.Lp, t.GovLTB.Lr = k.Lr, t.GovLTB.Mn = 100;
        t.GovLTB.Mr = 80, t.GovLTB.B = -0.25, t.GovLTB.Phi = 0.9, t.GovLTB.Cb = 1;
        const std::string text = Record(t, {21});
        if (k.tag) {
            EXPECT_TRUE(Contains(text, std::string("\"") + k.tag + "\"")) << text;
        } else {
            for (const char* other : {"\"[F1-2]\"", "\"[F1-13]\"", "\"[F1-14]\""})
                EXPECT_FALSE(Contains(text, other)) << text;
        }
        EXPECT_EQ(Contains(text, "\"[F1-7;F1-11]\""), std::string(k.name) == "I at Lr") << text;
        out << "=== ltb " << k.name << "\n" << text;
    }
    ExpectGoldenNote("ams_marks_and_tags", out.str());
}

// A column beyond the recommended KL/r = 200 keeps its buckling ratio, and the detail says under it that the
// member is beyond, with its KL/r: lambda_c = (KL/r) / pi sqrt(Fy / E) taken back with the E of the bar
// (E = 200000, Fy = 250 N/mm²: KL/r = 208.96 gives lambda_c = 2.3516). KL/r = 200 itself is no remark.
TEST_F(PrintAMSNormTest, ABucklingDetailBeyondTheRecommendedSlendernessSaysSo)
{
    const int32_t bar = Member(5000, SectionRecord(4, {150, 300, 7.1, 10.7, 15}));
    TAMSNorm c(bar);
    c.GovTorFlex.E = 200000;
    struct TCase {
        bool AboutY;
        double Slenderness;
        bool Remark;
    };
    for (const TCase& k : {TCase{true, 208.96, true}, TCase{false, 208.96, true}, TCase{false, 200.0, false},
                           TCase{true, 57.6, false}}) {
        SCOPED_TRACE(std::to_string(k.AboutY) + " " + std::to_string(k.Slenderness));
        const int check = k.AboutY ? 14 : 15;
        TAMSFlexuralBuckling& g = k.AboutY ? c.GovBuckY : c.GovBuckZ;
        g = {};
        g.Position = 2, g.Class = 3, g.Phi = 0.85, g.N = -60, g.Fy = 250, g.Q = g.Qs = g.Qa = 1;
        g.LambdaC = k.Slenderness / 3.1415926535898 * std::sqrt(250.0 / 200000);
        if (k.Slenderness == 208.96)
            EXPECT_NEAR(g.LambdaC, 2.3516, 1e-4);
        c.GoverningRatio[check] = 0.31;
        const std::string text = Record(c, {check});
        EXPECT_TRUE(Contains(text, "\"31.00%\"")) << text;
        EXPECT_FALSE(Contains(text, "\"<279>\"")) << text;
        EXPECT_EQ(Contains(text, "\"<440>\""), k.Remark) << text;
        EXPECT_EQ(Contains(text, "\"<282>\""), k.Remark) << text;
        EXPECT_EQ(Contains(text, "\" = 208.96 > 200\""), k.Remark) << text;
        // The remark names the axis of the detail.
        if (k.Remark) {
            const std::string remark = text.substr(text.find("\"<282>\""));
            EXPECT_TRUE(Contains(remark, std::string("\"") + (k.AboutY ? "y" : "z") + "\"")) << remark;
        }
    }
    // Without the bar's E (no torsional-flexural case kept) no KL/r can be told, and no remark is made up.
    c.GovTorFlex.E = 0;
    c.GovBuckY.LambdaC = 2.3516;
    EXPECT_FALSE(Contains(Record(c, {14}), "\"<440>\""));
}

// Both summaries: seven strength rows (no torsion; the last names both axes), the stability rows of the
// American table; torsion (6) and slot 10 do not count for the maximum.
TEST_F(PrintAMSNormTest, SummariesListTheChecksOfTheCode)
{
    const int32_t bar = Member(5000, SectionRecord(4, {150, 300, 7.1, 10.7, 15}));
    TAMSNorm c(bar);
    for (int k = 0; k < CheckCount; ++k)
        c.GoverningRatio[k] = NoSuchCheck;
    c.GoverningRatio[2] = 0.5;
    c.GoverningRatio[6] = 0.9;  // not a check of this code
    c.GoverningRatio[10] = 0.95;
    c.GoverningRatio[5] = NotComputable;
    c.GoverningRatio[21] = 0.7;
    TRecordingCanvas canvas;
    TPrintAMSNorm w(&c, &canvas, 1.0, 420, 460, 12, 0, 0, 0, "Arial", 12);
    const long double strength = w.PrintStrengthSummary();
    EXPECT_EQ(w.LeftMargin, 12);
    w.NewLine();
    const long double stability = w.PrintStabilitySummary();
    EXPECT_EQ(strength, c.GoverningSectionRatio(2));
    EXPECT_EQ(stability, c.GoverningStabilityRatio(7));
    const std::string text = RecordedNoteCalls(canvas);
    EXPECT_TRUE(Contains(text, "\"<156>\"")) << text;
    EXPECT_FALSE(Contains(text, "\"<74>\"")) << text;
    EXPECT_TRUE(Contains(text, "\"? %\"")) << text;
    ExpectGoldenNote("ams_summaries", text);
    // The class table hands the report this writer.
    EXPECT_NE(NoteWriterOfCode(scAISCLRFD), nullptr);
}

} // namespace
} // namespace veltrik::test
