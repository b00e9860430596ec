// The NSR-10 member check: the tension rule of F.2.4 (no slenderness limit) against AISC Design Example D.1
// and hand values, the remark its note writes above 300, and the sameness of every other check, block and
// page with the ANSI/AISC 360-10 check it adopts (examples E.1A, F.1-3A and a tube beam-column with torsion).

#include "AmericanNoteFixtures.h"
#include "GoldenNotes.h"

#include <cmath>
#include <sstream>

#include "analysis/ResultWorkArrays.h"
#include "codes/CheckReportRtf.h"
#include "codes/SteelCheckRun.h"
#include "codes/SteelResultDialogs.h"

namespace veltrik::test {
namespace {

// The Manual's W8x21 of example D.1.
constexpr TWShape kW8x21{8.28, 5.27, 0.250, 0.400, 0.700, 6.16, 75.3, 20.4, 18.2, 0, 3.71, 5.69, 1.26, 0.282, 152};

class NSR10NormTest : public AmericanNoteTest {
protected:
    void SetUp() override
    {
        Code = scNSR10;
        AmericanNoteTest::SetUp();
    }
};

// D.1: W8x21, A992, Ag = 6.16 in², P_u = 180 kips. phi_t Pn = 0.9 x 50 x 6.16 = 277 kips (1233 kN), ratio
// 180 / 277.2 = 0.649. At 25 ft L/r_y = 300 / 1.26 = 238.1; at 32 ft 384 / 1.26 = 304.76, beyond the 300 of
// that ANSI/AISC 360-10 D1 recommends: both codes keep the strength ratio and their notes remark on it.
TEST_F(NSR10NormTest, TensionMemberOfExampleD1UnderBothCodes)
{
    const double phiPnKips = 0.9 * 50 * 6.16;
    const double handRatio = 180 / phiPnKips;
    EXPECT_NEAR(phiPnKips, 277, 0.5);
    EXPECT_NEAR(phiPnKips * kKip / 1000, 1233, 0.5);
    EXPECT_NEAR(handRatio, 0.649, 0.0005);
    struct Case {
        double feet, slenderness, aiscRatio;
        bool remark;
    };
    const Case cases[] = {{25, 238.1, handRatio, false}, {32, 304.76, handRatio, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.feet);
        ResetStructureModel();
        const double L = k.feet * 12 * kInch;
        const int32_t bar = Member(L, WSection(kW8x21));
        AllocateResultWorkArrays(BarCount);
        SetForceAllStations(bar, 0, 180 * kKip / 1000);
        TAISCNorm aisc(bar);
        TNSR10Norm nsr(bar);
        for (TAISCNorm* c : {&aisc, static_cast<TAISCNorm*>(&nsr)}) {
            c->Ly = c->Lz = L;
            c->CheckAllPositions("ULS 1");
        }
        const double handSlenderness = k.feet * 12 / 1.26;
        EXPECT_NEAR(handSlenderness, k.slenderness, 0.005);
        EXPECT_NEAR(nsr.GoverningRatio[0], handRatio, 1e-9);
        EXPECT_NEAR(aisc.GoverningRatio[0], k.aiscRatio, 1e-9);
        EXPECT_NEAR(0.9 * nsr.GovTen.Pn, phiPnKips * kKip / 1000, 1e-6); // kN
        EXPECT_NEAR(nsr.GovTen.Ag, 6.16 * kInch * kInch, 1e-6);
        EXPECT_NEAR(nsr.GovTen.SlendernessZ, handSlenderness, 1e-9);
        EXPECT_NEAR(nsr.GovTen.N, 180 * kKip / 1000, 1e-9);
        // Compression and the other checks see no difference.
        for (int check = 1; check < CheckCount; ++check)
            EXPECT_EQ(nsr.GoverningRatio[check], aisc.GoverningRatio[check]) << check;

        const std::string note = NoteAs(scNSR10, nsr, 0);
        EXPECT_TRUE(Contains(note, "\"64.94%\"")) << note;
        EXPECT_EQ(Contains(note, "\"<440>\""), k.remark) << note;
        EXPECT_EQ(Contains(note, "\" = 304.76\")"), k.remark) << note;
        // The American note of the same bar: the same ratio, and at 32 ft the same remark under it.
        const std::string american = NoteAs(scAISC360, aisc, 0);
        EXPECT_TRUE(Contains(american, "\"64.94%\"")) << american;
        EXPECT_FALSE(Contains(american, "\"<281>\"")) << american;
        EXPECT_EQ(Contains(american, "\"<440>\""), k.remark) << american;
        EXPECT_EQ(Contains(american, "\" = 304.76\")"), k.remark) << american;
    }
}

// The tension rule itself: no tension gives 0 and leaves the detail alone; N = 900 kN, A = 4000 mm², Fy = 250
// N/mm² is exactly 1.0 (0.9 x 4000 x 250 = 900 kN); Ly/ry = 350 still gives the strength ratio; a zero area,
// yield strength or second moment of area fails the check (not computable); so does a foreign detail.
TEST_F(NSR10NormTest, TensionRatioWithoutSlendernessLimit)
{
    const int32_t bar = Member(3000, WSection(kW8x21));
    TNSR10Norm c(bar);
    struct Case {
        const char* name;
        double N, A, Fy, Iy, Ly;
        double ratio; // -2: the check raises
        double lambdaY;
    };
    const double Iy = 4000 * 50.0 * 50.0; // r_y = 50 mm
    const Case cases[] = {
        {"no force", 0, 4000, 250, Iy, 3000, 0, 0},
        {"compression", -900e3, 4000, 250, Iy, 3000, 0, 0},
        {"at the strength", 900e3, 4000, 250, Iy, 3000, 1.0, 60},
        {"L/r 350", 450e3, 4000, 250, Iy, 17500, 0.5, 350},
        {"no area", 900e3, 0, 250, Iy, 3000, NotComputable, 0},
        {"no yield strength", 900e3, 4000, 0, Iy, 3000, NotComputable, 0},
        {"no second moment", 900e3, 4000, 250, 0, 3000, NotComputable, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.N = k.N, c.A = k.A, c.Fy = k.Fy, c.Iy = k.Iy, c.Iz = Iy, c.Ly = k.Ly, c.Lz = 3000;
        TNSR10DetailResultatenPos d;
        if (k.ratio == NotComputable) {
            EXPECT_ANY_THROW(c.CheckTension(d));
            continue;
        }
        EXPECT_NEAR(static_cast<double>(c.CheckTension(d)), k.ratio, 1e-12);
        EXPECT_EQ(d.TenPn, k.ratio > 0 ? k.A * k.Fy : 0);
        EXPECT_EQ(d.TenA, k.ratio > 0 ? k.A : 0);
        EXPECT_NEAR(d.TenSlendernessY, k.lambdaY, 1e-9);
    }
    // A detail record of another kind is the caller's error: the check raises.
    TCheckDetail other;
    c.N = 900e3;
    EXPECT_ANY_THROW(c.CheckTension(other));
}

// The remark under the tension page: a stored slenderness above 300 (strictly), y before z.
TEST_F(NSR10NormTest, TensionPageRemarksOnASlendernessAbove300)
{
    const int32_t bar = Member(3000, WSection(kW8x21));
    TNSR10Norm c(bar);
    c.GoverningRatio[0] = 0.5;
    struct Case {
        double lambdaY, lambdaZ;
        const char* lines; // the Greek lines of the remark, as written
    };
    const Case cases[] = {
        {300, 300, ""},
        {300.01, 120, "y = 300.01"},
        {120, 300.01, "z = 300.01"},
        {310.5, 304.76, "y = 310.50 z = 304.76"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lines);
        c.GovTen = {4, 1386, 3974, 0.9, k.lambdaY, k.lambdaZ, 344.7, 800};
        const std::string note = NoteAs(scNSR10, c, 0);
        const bool remark = *k.lines != 0;
        EXPECT_EQ(Contains(note, "\"<440>\""), remark) << note;
        // Text 440, a new line, text 282, then per axis λ with its subscript, " = %.2f" and " > 300".
        std::string lines;
        const size_t at = note.find("\"<440>\"");
        if (remark) {
            EXPECT_LT(at, note.find("\"<282>\"")) << note;
            std::istringstream in(note.substr(at));
            std::string line;
            while (std::getline(in, line)) {
                const size_t q = line.find('"');
                if (q == std::string::npos)
                    continue;
                const std::string piece = line.substr(q + 1, line.rfind('"') - q - 1);
                if (piece == "y" || piece == "z")
                    lines += (lines.empty() ? "" : " ") + piece;
                else if (piece.rfind(" = ", 0) == 0)
                    lines += piece;
            }
            EXPECT_TRUE(Contains(note, "\" > 300\"")) << note;
        }
        EXPECT_EQ(lines, k.lines) << note;
    }
    // No tension anywhere: text 55 and no remark, whatever the stored slenderness.
    c.GovTen.N = 0;
    c.GovTen.SlendernessY = 400;
    const std::string none = NoteAs(scNSR10, c, 0);
    EXPECT_TRUE(Contains(none, "\"<55>\"")) << none;
    EXPECT_FALSE(Contains(none, "\"<440>\"")) << none;
}

// The local axes u, v, w: the bending titles take the axis name as it is, the shear titles upper-cased, the
// shear subscripts as they are. The torsion page: a governing moment below 0.001 kNm in size is none.
TEST_F(NSR10NormTest, PagesUnderTheAxesVAndWAndTheTorsionThreshold)
{
    class TAxisTitles : public TNumberedTextLink {
    public:
        std::string GetMessageText(int number) override
        {
            switch (number) {
            case 59:
            case 60:
                return "Shear along %s";
            case 71:
            case 72:
                return "Bending about %s";
            default:
                return TNumberedTextLink::GetMessageText(number);
            }
        }
    } titles;
    Instellingen->LokaleAs().ApplyChoice(3);
    std::ostringstream out;
    const auto record = [&](TNSR10Norm& c, const std::vector<int>& notes, const std::string& name) {
        for (int n : notes)
            out << "== " << name << " note " << n << "\n" << NoteAs(scNSR10, c, n);
    };
    {
        const int32_t bar = Member(5000, SectionRecord(1, {50, 200}));
        TNSR10Norm c(bar);
        for (int k : {2, 3, 4, 5})
            c.GoverningRatio[k] = 0.45;
        c.GovBendY = {3, 2, 2, 400, 390, 380, 1.1e6, 1e6, 0.9e6, 12, 80, 9, 24, 90, 137, 0.5, 0.95, 0.98, 1.4, 355, 50};
        c.GovBendZ = {4, 2, 2, 100, 95, 90, 3e5, 2e5, 1.9e5, 12, 9, 24, 0.5, 355, -20};
        c.GovShearY = {2, 300, 355, -50, 3000, 1, 1.2, 0.9};
        c.GovShearZ = {2, 400, 355, 60, 2100, 1, 1.2, 1.0};
        record(c, {2, 3, 4, 5}, "rectangle v w");
    }
    ResetStructureModel();
    const int32_t tube = Member(5000, SectionRecord(9, {200, 300, 8, 8}));
    TNSR10Norm c(tube);
    c.GoverningRatio[6] = 0.2;
    for (double t : {0.0009, -0.0009, 0.001, -0.001}) {
        c.GovTors = {5, t, 60, 355, 7e5, 213};
        record(c, {6}, "torsion " + std::to_string(t));
    }
    Instellingen->LokaleAs().Defaults();
    const std::string text = out.str();
    ExpectGoldenNote("nsr10_axes_torsion", text);
    EXPECT_TRUE(Contains(text, "\"Bending about v\"")) << text;
    EXPECT_TRUE(Contains(text, "\"Bending about w\"")) << text;
    EXPECT_TRUE(Contains(text, "\"Shear along W\"")) << text;
    EXPECT_TRUE(Contains(text, "\"Shear along V\"")) << text;
    // The rectangular bar's shear factor: "0,6" along w (slot 4), "0,60" along v (slot 5).
    const size_t alongW = text.find("note 4"), alongV = text.find("note 5");
    EXPECT_TRUE(Contains(text.substr(alongW, alongV - alongW), "\"0,6 * F\"")) << text;
    EXPECT_TRUE(Contains(text.substr(alongV), "\"0,60 * F\"")) << text;
    // Two pages without torsion, two with the clause of F.2.8.3.
    size_t none = 0, clauses = 0;
    for (size_t at = text.find("not subjected to torsion"); at != std::string::npos;
         at = text.find("not subjected to torsion", at + 1))
        ++none;
    for (size_t at = text.find("(F.2.8.3-1)"); at != std::string::npos; at = text.find("(F.2.8.3-1)", at + 1))
        ++clauses;
    EXPECT_EQ(none, 2u);
    EXPECT_EQ(clauses, 2u);
}

// Everything but tension is the American check's: examples E.1A (a column) and F.1-3A (a beam with its
// moment gradient) and a rectangular tube under compression, biaxial bending, shear and torsion give the
// same ratios of checks 1 to 23, the same blocks and the same stored bytes under codes 12 and 13; the pages
// that NSR-10 copies (interaction, buckling, summaries) write as the American note's.
TEST_F(NSR10NormTest, EveryOtherCheckBlockAndCopiedPageIsTheAmericanOne)
{
    struct Case {
        const char* name;
        TFixedSectionRecord section;
        double length;
        std::vector<std::pair<int, double>> forces; // all stations: force index, kN or kNm
        bool beam;
    };
    const Case cases[] = {
        {"E.1A", WSection(kW14x132), 30 * 12 * kInch, {{0, -500 * kKip / 1000}}, false},
        {"F.1-3A", WSection(kW18x50), 17.5 * 12 * kInch, {}, true},
        {"tube with torsion", SectionRecord(9, {200, 300, 8, 8}), 4000, {{0, -300}, {2, 30}, {3, 8}, {4, 60}, {5, 20}},
         false},
    };
    TTempFolder folder;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ResetStructureModel();
        const int32_t bar = Member(k.length, k.section);
        AllocateResultWorkArrays(BarCount);
        for (auto [force, value] : k.forces)
            SetForceAllStations(bar, force, value);
        if (k.beam)
            for (int s = 1; s <= StationCount; ++s) {
                const double X = (s - 1) / 20.0;
                SetStationForce(bar, 4, s, 400 * X * (1 - X));
            }
        TAISCNorm aisc(bar);
        TNSR10Norm nsr(bar);
        aisc.CheckAllPositions("ULS 1");
        nsr.CheckAllPositions("ULS 1");
        for (int check = 0; check < CheckCount; ++check)
            EXPECT_EQ(nsr.GoverningRatio[check], aisc.GoverningRatio[check]) << check;
        if (std::string(k.name) == "tube with torsion") {
            EXPECT_GT(nsr.GoverningRatio[6], 0);
            EXPECT_GT(nsr.GoverningRatio[13], 0);
        }
        if (k.beam) { // 17.5 ft beyond Lr: F2-3 with Cb 1.30
            EXPECT_NEAR(nsr.GovLTB.Cb, 1.30, 0.005);
        }
        // The stored forms are byte for byte the same: 1246 bytes after the base part.
        int64_t base = 0;
        const std::vector<uint8_t> a = StoredCheckBytes(aisc, folder, "a.bin", &base);
        const std::vector<uint8_t> n = StoredCheckBytes(nsr, folder, "n.bin", nullptr);
        EXPECT_EQ(static_cast<int64_t>(n.size()) - base, 1246);
        EXPECT_EQ(a, n);
        // The copied pages, strength and stability summaries included.
        for (int note : {13, 14, 15, 18, 19, 20, 24, 25})
            EXPECT_EQ(NoteAs(scNSR10, nsr, note), NoteAs(scAISC360, aisc, note)) << note;
        // The stability re-check is the American one too.
        aisc.CheckBar();
        nsr.CheckBar();
        for (int check = FirstStabilityCheck; check < CheckCount; ++check)
            EXPECT_EQ(nsr.GoverningRatio[check], aisc.GoverningRatio[check]) << check;
    }
}

// The class of code 13, its detail record, and the exact-class casts: neither code's object passes for the
// other's, in the casts, the note writer and the dialog opener.
TEST_F(NSR10NormTest, TheClassOfCode13AndTheExactCasts)
{
    const int32_t bar = Member(3000, WSection(kW8x21));
    const TSteelCheckClass& cls = *SteelCheckClassOf(scNSR10);
    EXPECT_STREQ(cls.ClassName, "TNSR10Norm");
    const std::unique_ptr<TCheckNorm> made = cls.Create(bar);
    ASSERT_NE(AsNSR10Norm(made.get()), nullptr);
    EXPECT_EQ(AsAISCNorm(made.get()), nullptr);
    EXPECT_NE(dynamic_cast<TNSR10DetailResultatenPos*>(made->NewDetail().get()), nullptr);
    TAISCNorm aisc(bar);
    EXPECT_EQ(AsNSR10Norm(static_cast<TCheckNorm*>(&aisc)), nullptr);
    // A fresh object has checked nothing; ResetGoverningValues brings it back there.
    auto& nsr = static_cast<TNSR10Norm&>(*made);
    for (double r : nsr.GoverningRatio)
        EXPECT_EQ(r, NotChecked);
    nsr.GoverningRatio[3] = 0.4;
    nsr.ReservedFlags[2] = true;
    nsr.ResetGoverningValues();
    EXPECT_EQ(nsr.GoverningRatio[3], NotChecked);
    EXPECT_FALSE(nsr.ReservedFlags[2]);

    // Code 13 writes its own note and opens its own dialog, for its own objects only.
    SteelCheckCode = scNSR10;
    BarCheckList.push_back(std::make_unique<TAISCNorm>(bar));
    EXPECT_EQ(CheckPageFormOf(bar, true), TCheckPageForm::Note);
    const std::unique_ptr<TPrintNorm> writer = MakeCheckNoteWriter(bar, nullptr, 1.0, 21, 30, 1, 1, 1, 1);
    ASSERT_NE(dynamic_cast<TPrintNSR10Norm*>(writer.get()), nullptr);
    EXPECT_FALSE(writer->AcceptsNorm());
    ShowSectionCheckDialog(bar);
    EXPECT_TRUE(Messages.Shown.empty());
    RemoveBarCheck(bar);
    BarCheckList.push_back(std::make_unique<TNSR10Norm>(bar));
    EXPECT_TRUE(MakeCheckNoteWriter(bar, nullptr, 1.0, 21, 30, 1, 1, 1, 1)->AcceptsNorm());
    static int shownKind = 0;
    const TNSR10ResultDialogHook previous = SetNSR10ResultDialogHook([](TNSR10Norm&, int Kind) { shownKind = Kind; });
    ShowBucklingCheckDialog(bar);
    EXPECT_EQ(shownKind, 2);
    SteelCheckCode = scAISC360; // the American opener passes the NSR-10 object by
    ShowSectionCheckDialog(bar);
    EXPECT_EQ(shownKind, 2);
    SetNSR10ResultDialogHook(previous);
    RemoveBarCheck(bar);
}

} // namespace
} // namespace veltrik::test
