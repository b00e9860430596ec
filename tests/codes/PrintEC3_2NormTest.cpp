// The EN 1993-1-1 calculation notes as recorded canvas runs, compared with golden files (set
// VELTRIK_UPDATE_GOLDEN=1 to write them anew after a deliberate change, then read the difference). The
// normal case is a real run of the HE 200 A beam-column (N = -500 kN, My = 40 kNm at the begin falling to
// 0 at the end, L = 4 m, S235, gamma_M = 1); the other cases set the governing blocks by hand.

#include "CheckFixtures.h"
#include "GoldenNotes.h"
#include "RecordingRtfFile.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "analysis/ResultWorkArrays.h"
#include "codes/EC3_2Norm.h"
#include "codes/PrintEC3_2Norm.h"
#include "model/TInstellingen.h"
#include "platform/RecordingCanvas.h"

namespace veltrik::test {
namespace {

using Rec = TFixedSectionRecord;

TFixedSectionRecord Hea200(uint8_t classY = 1, uint8_t classZ = 1)
{
    TFixedSectionRecord r = SectionRecord(4, {200, 190, 6.5, 10, 18});
    r.Bytes[Rec::kCompute] = 0;
    byteimage::PutShortString(r.Bytes, Rec::kGroupName, Rec::kGroupNameLength, "HE");
    byteimage::PutShortString(r.Bytes, Rec::kName, Rec::kNameLength, "200 A");
    PutRecordReal(r, Rec::kA, 5383);
    const double props[13] = {3692e4, 388.6e3, 429.5e3, 82.8, 1808, 1336e4, 133.6e3,
                              203.8e3, 49.8, 4000, 0, 20.98e4, 108.0e9};
    for (int k = 0; k < 13; ++k)
        PutRecordReal(r, Rec::kProperties + 6 * k, props[k]);
    r.Bytes[Rec::kImposedClassY] = classY;
    r.Bytes[Rec::kImposedClassZ] = classZ;
    return r;
}

constexpr int kAllNotes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 14, 15, 19, 20, 21};

class PrintEC3_2NormTest : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        SetDefaultUnits();
        LoadUnitLabels();
        std::copy(std::begin(SteelPartialFactors), std::end(SteelPartialFactors), FFactors);
        SteelPartialFactors[0] = SteelPartialFactors[1] = 1.0;
        if (!Instellingen)
            Instellingen = std::make_unique<TInstellingen>();
        Instellingen->LokaleAs().Defaults();
        SetSteelCheckClassOverride(scEN1993, nullptr);
    }
    void TearDown() override
    {
        Instellingen->LokaleAs().Defaults();
        std::copy(std::begin(FFactors), std::end(FFactors), SteelPartialFactors);
        CheckFixture::TearDown();
    }
    // The HE 200 A beam-column checked over its 11 positions for one combination.
    std::unique_ptr<TEC3_2Norm> BeamColumn(uint8_t classY = 1, uint8_t classZ = 1)
    {
        AddModelNode(0, 0, 0);
        AddModelNode(4, 0, 0);
        const int32_t b = Bar(1, 2, Hea200(classY, classZ));
        AllocateResultWorkArrays(BarCount);
        SetForceAllStations(b, 0, -500);
        for (int s = 1; s <= StationCount; ++s)
            SetStationForce(b, 4, s, 40 * (11 - s) / 10.0);
        auto c = std::make_unique<TEC3_2Norm>(b);
        c->InteractionMethod = 2;
        c->CheckAllPositions("C1");
        return c;
    }
    // A bar of the given shape with a hand-set object (no run).
    std::unique_ptr<TEC3_2Norm> Object(int16_t shape, std::vector<double> dims)
    {
        AddModelNode(0, 0, 0);
        AddModelNode(4, 0, 0);
        const int32_t b = Bar(1, 2, SectionRecord(shape, std::move(dims)));
        auto c = std::make_unique<TEC3_2Norm>(b);
        for (int k = 0; k < CheckCount; ++k) {
            c->GoverningRatio[k] = 0.5 + k / 100.0;
            c->GoverningCaption[k] = "C1";
        }
        return c;
    }
    // The text, style and colour calls of notes Notes on a canvas as wide as the result dialog's box.
    static std::string Record(TEC3_2Norm& norm, const std::vector<int>& notes)
    {
        std::ostringstream out;
        for (int n : notes) {
            TRecordingCanvas canvas;
            TPrintEC3_2Norm w(&norm, &canvas, 1.0, 420, 460, 0, 0, 0, 0, "MS Sans Serif", 11);
            const bool written = w.PrintNote(n);
            out << "== note " << n << (written ? "" : " (none)") << "\n";
            for (const TCanvasCall& call : canvas.Calls)
                if (call.Kind == TCanvasCall::TextOut || call.Kind == TCanvasCall::SetFontStyle ||
                    call.Kind == TCanvasCall::SetFontColor)
                    out << call.Describe() << "\n";
        }
        return out.str();
    }
    static void ExpectGolden(const std::string& name, const std::string& text) { ExpectGoldenNote(name, text); }
    static bool Contains(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }

private:
    double FFactors[3] = {};
};

TEST_F(PrintEC3_2NormTest, NotesOfTheBeamColumnShowTheChecksOwnValues)
{
    auto c = BeamColumn();
    const std::string text = Record(*c, std::vector<int>(std::begin(kAllNotes), std::end(kAllNotes)));
    ExpectGolden("normal", text);
    // Hand values: N_c,Rd = 5383 × 235 = 1265.0 kN; M_y,Rd = 429.5e3 × 235 = 100.93 kNm; the ratios of the
    // check in the title lines (500 / 1265.0 = 39.52 %, 40 / 100.93 = 39.63 %).
    EXPECT_TRUE(Contains(text, "\"" + FormatQuantity(10011, 1265.005) + " " + UnitTable[11].Label + "\"")) << text;
    EXPECT_TRUE(Contains(text, "\"" + FormatQuantity(10013, 100.9325) + " " + UnitTable[13].Label + "\"")) << text;
    char percent[32];
    std::snprintf(percent, sizeof percent, "\"%.*f%%\"", static_cast<int>(UnitTable[0].Decimals),
                  c->GoverningRatio[1] * 100);
    EXPECT_TRUE(Contains(text, percent)) << text;
    EXPECT_NEAR(c->GoverningRatio[1], 500 / 1265.005, 1e-9);
    // A tension note of a bar in compression writes its title and text 55.
    EXPECT_TRUE(Contains(text, "== note 0\nSetFontStyle(1)\nTextOut(0,0,0,\"<53>\")\nSetFontStyle(0)\nTextOut(0,38,0,\"<55>\")"))
        << text;
    // Note 20 has no note of its own.
    EXPECT_TRUE(Contains(text, "== note 20 (none)\n== note 21"));
}

TEST_F(PrintEC3_2NormTest, NotComputableAndNotApplicableChecks)
{
    auto c = BeamColumn();
    for (double& r : c->GoverningRatio)
        r = NotComputable;
    ExpectGolden("ratio_minus_2", Record(*c, {0, 1, 2, 4, 7, 11, 12, 14, 19, 21}));
    for (double& r : c->GoverningRatio)
        r = NoSuchCheck;
    const std::string text = Record(*c, {14, 15, 19, 21});
    ExpectGolden("ratio_minus_1", text);
    // Buckling notes say "does not apply" (78), and so does lateral-torsional buckling of a member held
    // laterally all along: nothing failed to compute.
    EXPECT_TRUE(Contains(text, "TextOut(0,0,0,\"<77>\")\nSetFontStyle(0)\nTextOut(0,38,0,\"<78>\")"));
    EXPECT_TRUE(Contains(text, "TextOut(0,0,0,\"<899>\")\nSetFontStyle(0)\nTextOut(0,38,0,\"<78>\")"));
}

TEST_F(PrintEC3_2NormTest, ClassFourInCompressionShowsTheShiftLinesWhateverTheLastPosition)
{
    // Classes and values set on the blocks of a class-1 run; the run of an imposed class 4 needs the effective
    // section of a welded plate outline.
    auto c = BeamColumn();
    for (int k : {1, 11, 12, 14})
        c->GoverningRatio[k] = 0.6;
    c->GovCompression.NEd = -500;
    c->GovBiaxialAxial.ClassY = c->GovBiaxialAxialShear.ClassY = 4;
    c->GovBiaxialAxial.NEd = c->GovBiaxialAxialShear.NEd = -500;
    c->GovBiaxialAxial.ENy = c->GovBiaxialAxialShear.ENy = 3.5;
    c->GovCompression.SectionClass = c->GovFlexuralBucklingY.SectionClass = 4;
    // The last position checked was in tension: the lines still stand behind the block's ratio.
    c->N = 120e3;
    const std::string text = Record(*c, {1, 11, 12, 14});
    ExpectGolden("class4_compression", text);
    EXPECT_TRUE(Contains(text, "\"e\")\nTextOut(")) << text;
    EXPECT_TRUE(Contains(text, "\"ef\"")) << text;
    // ΔM_y = -e_N,y × N_Ed / 1000 = 3.5 × 500 / 1000 = 1.75 kNm, with its sign.
    EXPECT_TRUE(Contains(text, "\"" + FormatQuantity(10013, 1.75) + " " + UnitTable[13].Label + "\"")) << text;
    // In tension the block's lines go.
    c->GovBiaxialAxial.NEd = 200;
    EXPECT_FALSE(Contains(Record(*c, {11}), "\"Δ\""));
}

TEST_F(PrintEC3_2NormTest, NationalChoiceNlNotesByShape)
{
    struct Case {
        const char* Golden;
        int16_t Shape;
        std::vector<double> Dims;
    } cases[] = {
        {"nl_shape4", 4, {200, 190, 6.5, 10, 18}},
        {"nl_shape9", 9, {100, 200, 8, 8}},
        {"nl_shape11", 11, {200, 10}},
    };
    for (const Case& k : cases) {
        ResetStructureModel();
        auto c = Object(k.Shape, k.Dims);
        c->NationalChoice = 5;
        c->GovBendingShearY = {3, 1, 80, 300, 400e3, 1500, 90, 120, 0.2, 235};
        c->GovBendingShearZ = {3, 2, 30, 500, 200e3, 2500, 10, 200, 0.3, 235};
        auto& a = c->GovBiaxialAxial;
        a = {};
        a.Position = 4, a.ClassY = 1, a.ClassZ = 1, a.Fyd = 235, a.MyRd = 100, a.MzRd = 48, a.NRd = 1265;
        a.Wy = 429.5e3, a.Wz = 203.8e3, a.Area = 5383, a.NEd = -300, a.MyEd = 40, a.MzEd = 5;
        a.NRel = 0.237, a.MNyRd = 88, a.MNzRd = 47, a.AWeb = 0.25, a.AFlange = 0.3, a.Alpha = 2, a.Beta = 1.2;
        a.NlGoverns = true;
        auto& s = c->GovBiaxialAxialShear;
        s = {};
        s.Position = 5, s.ClassY = 1, s.ClassZ = 1, s.Fyd = 235, s.MyRd = 95, s.MzRd = 46, s.NRd = 1265;
        s.VplZRd = 245, s.VplYRd = 540, s.Wy = 429.5e3, s.Wz = 203.8e3, s.Area = 5383, s.AvY = 4000, s.AvZ = 1808;
        s.NEd = -300, s.MyEd = 40, s.MzEd = 5, s.VzEd = 150, s.VyEd = 20, s.Rho = 0.05;
        s.MyVNl = 96, s.MzVNl = 45, s.NRel = 0.4, s.NVyRd = 1100, s.NVzRd = 1200, s.MNyRd = 80, s.MNzRd = 44;
        s.AWeb = 0.25, s.AFlange = 0.3, s.Alpha = 2, s.Beta = 1.2, s.RhoZ = 0.12, s.RhoY = 0.03;
        s.NlGoverns = true;
        auto& l = c->GovLateralTorsional;
        l.Position = 6, l.SectionClass = 1, l.MbRd = 90, l.W = 429.5e3, l.Fyd = 235, l.Chi = 0.9, l.Phi = 0.6,
        l.LambdaBar = 0.4, l.Alpha = 0.34, l.Mcr = 400, l.C1 = 1.77, l.C2 = 0.5, l.MyEd = 40, l.NlXi = 1.1,
        l.NlC = 2.2, l.NlS = 900, l.NlKred = 0.95, l.NlLg = 4000;
        const std::string text = Record(*c, {7, 8, 11, 12, 21});
        ExpectGolden(k.Golden, text);
        if (k.Shape == 4) {
            // The NL shear rule of an I section takes the web out of the modulus: W - ρ A_w² / (4 t_w).
            const std::string minus = "\" - p . A\"";
            EXPECT_TRUE(Contains(text, "== note 7\n")) << text;
            const size_t note7 = text.find("== note 7"), note8 = text.find("== note 8");
            const size_t note12 = text.find("== note 12"), note21 = text.find("== note 21");
            EXPECT_NE(text.find(minus, note7), std::string::npos);
            EXPECT_LT(text.find(minus, note7), note8);
            EXPECT_NE(text.find(minus, note12), std::string::npos);
            EXPECT_LT(text.find(minus, note12), note21);
        }
    }
}

TEST_F(PrintEC3_2NormTest, LocalAxesNamedVAndWNameTitlesSubscriptsAndClassLines)
{
    auto c = BeamColumn();
    Instellingen->LokaleAs().SetYName("v");
    Instellingen->LokaleAs().SetZName("w");
    const std::string text = Record(*c, {2, 3, 4, 5, 7, 11, 14, 15});
    ExpectGolden("axes_v_w", text);
    EXPECT_FALSE(Contains(text, "\"y\"")) << text;
    EXPECT_TRUE(Contains(text, "\"v,Ed\"")) << text;
    // The buckling resistance keeps its fixed subscript.
    EXPECT_TRUE(Contains(text, "\"b,y,Rd\"")) << text;
}

TEST_F(PrintEC3_2NormTest, AnObjectOfAnotherCodeCountsAsNone)
{
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    const int32_t b = Bar(1, 2, Hea200());
    TTestNorm other(b);
    TRecordingCanvas canvas;
    TPrintEC3_2Norm w(&other, &canvas, 1.0, 420, 460, 0, 0, 0, 0, "MS Sans Serif", 11);
    EXPECT_TRUE(w.PrintCompression());
    EXPECT_EQ(canvas.Log().find("\"<396>\"") != std::string::npos, true);
    canvas.Clear();
    w.PrintStrengthNote(b, true);
    const std::string log = canvas.Log();
    EXPECT_NE(log.find("\"<396>\""), std::string::npos);
    EXPECT_EQ(log.find("\"<56>\""), std::string::npos);
}

TEST_F(PrintEC3_2NormTest, RtfNoteOfBendingWritesRunsAndTabStops)
{
    auto c = BeamColumn();
    TRecordingRtfFile rtf;
    TPrintEC3_2Norm w(c.get(), nullptr, 1.0, 21, 30, 1, 1, 1, 1, "Arial", 12);
    w.SetRtfMode(true);
    w.SetRtfFile(&rtf);
    w.PrintBendingY();
    std::string log;
    for (const std::string& l : rtf.Log)
        log += l + "\n";
    // The percentage at tab stop 4 in bold; f_yd at tab stop 1 after the modulus.
    EXPECT_NE(log.find("TAB\nTAB\nTAB\nTAB\nbold:"), std::string::npos) << log;
    EXPECT_NE(log.find("TAB\ntext:f\nsub:yd\ntext: = \n"), std::string::npos) << log;
}

TEST_F(PrintEC3_2NormTest, SummariesListTheRatiosAndMarkTheGoverningRow)
{
    auto c = BeamColumn();
    UnitTable[0].Decimals = 2;
    for (double& r : c->GoverningRatio)
        r = NoSuchCheck;
    c->GoverningRatio[2] = 0.8735;
    c->GoverningRatio[6] = NotComputable;
    TRecordingCanvas canvas;
    TPrintEC3_2Norm w(c.get(), &canvas, 1.0, 800, 1000, 25, 25, 25, 25, "Arial", 12);
    EXPECT_EQ(w.PrintStrengthSummary(), c->GoverningSectionRatio(2));
    EXPECT_EQ(w.LineStartX, 25);
    std::vector<std::string> texts;
    int bitmaps = 0;
    for (const TCanvasCall& call : canvas.Calls) {
        if (call.Kind == TCanvasCall::TextOut)
            texts.push_back(call.Text);
        if (call.Kind == TCanvasCall::StretchBitmap)
            ++bitmaps;
    }
    ASSERT_EQ(texts.size(), 22u);
    // The labels start at the raised margin 30; row 3 is the governing one.
    EXPECT_NE(canvas.Log().find("TextOut(30,"), std::string::npos);
    EXPECT_EQ(texts[4], "<98>");
    EXPECT_EQ(texts[5], "     87.35 %");
    EXPECT_EQ(texts[1], "0.00 %");
    EXPECT_EQ(texts[13], "? %"); // torsion, row 7
    EXPECT_EQ(bitmaps, 1);
    const std::string log = canvas.Log();
    EXPECT_NE(log.find("SetFontStyle(1)\nTextOut(30,"), std::string::npos) << log;

    // Every row at -1: every row is marked and -1 comes back.
    canvas.Clear();
    c->GoverningRatio[2] = NoSuchCheck;
    c->GoverningRatio[6] = NoSuchCheck;
    TPrintEC3_2Norm all(c.get(), &canvas, 1.0, 800, 1000, 0, 0, 0, 0, "Arial", 12);
    EXPECT_EQ(all.PrintStrengthSummary(), NoSuchCheck);
    EXPECT_EQ(std::count_if(canvas.Calls.begin(), canvas.Calls.end(),
                            [](const TCanvasCall& k) { return k.Kind == TCanvasCall::StretchBitmap; }),
              11);

    // Stability K 9 (no tie-break offset) at exactly 0, the rest not computable: no row is marked, 0 returned.
    canvas.Clear();
    for (int k = FirstStabilityCheck; k < CheckCount; ++k)
        c->GoverningRatio[k] = NotComputable;
    c->GoverningRatio[23] = 0;
    TPrintEC3_2Norm stability(c.get(), &canvas, 1.0, 800, 1000, 0, 0, 0, 0, "Arial", 12);
    EXPECT_EQ(stability.PrintStabilitySummary(), 0.0L);
    for (const TCanvasCall& k : canvas.Calls)
        EXPECT_NE(k.Kind, TCanvasCall::StretchBitmap);

    // Absent pages write nothing.
    canvas.Clear();
    for (int n : {9, 10, 13, 16, 17, 18})
        EXPECT_FALSE(stability.PrintNote(n)) << n;
    EXPECT_TRUE(canvas.Calls.empty());
}

TEST_F(PrintEC3_2NormTest, InteractionPagesOfBothAnnexesAndTheirEarlyEnds)
{
    auto c = BeamColumn();
    const std::string annexB = Record(*c, {22, 23});
    ExpectGolden("interaction_annex_b", annexB);
    EXPECT_FALSE(Contains(annexB, "\"my,0\"")) << annexB;
    EXPECT_TRUE(Contains(annexB, "\"rel,0,lim\"")) << annexB;
    // Annex A: the same bar re-checked with method 1 adds C_m,0, mu, C_yy, C_yz, a_LT, epsilon and n_pl.
    c->InteractionMethod = 1;
    c->ResetCheckResults();
    c->CheckAllPositions("C1");
    const std::string annexA = Record(*c, {22, 23});
    ExpectGolden("interaction_annex_a", annexA);
    EXPECT_TRUE(Contains(annexA, "\"my,0\"")) << annexA;
    EXPECT_TRUE(Contains(annexA, "\"zy\"")) << annexA; // C_zy on the page of check 23

    // Not computable: title, blank line, 52, new line, 910; not applicable: title, blank line, 78.
    c->GoverningRatio[22] = NotComputable;
    c->GoverningRatio[23] = NoSuchCheck;
    EXPECT_EQ(Record(*c, {22, 23}), "== note 22\nSetFontStyle(1)\nTextOut(0,0,0,\"<901>\")\nSetFontStyle(0)\n"
                                    "TextOut(0,38,0,\"<52>\")\nTextOut(0,57,0,\"<910>\")\n"
                                    "== note 23\nSetFontStyle(1)\nTextOut(0,0,0,\"<902>\")\nSetFontStyle(0)\n"
                                    "TextOut(0,38,0,\"<78>\")\n");
}

TEST_F(PrintEC3_2NormTest, InteractionPagesOfTheCteVariant)
{
    auto c = BeamColumn();
    c->NoteVariant = 3;
    TGovInteraction& y = c->GovLateralTorsionalAxial;
    y.CteBracket1 = 1.234, y.CteBracketZ = 0.987, y.CteFactor = 0.6;
    TGovInteraction& z = c->GovLateralTorsionalBiaxial;
    z.CteBracket1 = 1.111, z.CteBracketZ = 0.555, z.CteFactor = 1;
    const std::string page22 = Record(*c, {22});
    // k_y, k_z and alpha_z in place of k_yy and k_yz.
    EXPECT_TRUE(Contains(page22, "\"1.23\"")) << page22;
    EXPECT_TRUE(Contains(page22, "\"0.99\"")) << page22;
    EXPECT_TRUE(Contains(page22, "\"0.6\"")) << page22;
    EXPECT_FALSE(Contains(page22, "\"yy\"")) << page22;
    // Check 23 with alpha_y = 1: k with the subscript yLT and no alpha cell.
    const std::string page23 = Record(*c, {23});
    EXPECT_TRUE(Contains(page23, "\"yLT\"")) << page23;
    EXPECT_TRUE(Contains(page23, "\"1.11\"")) << page23;
    EXPECT_FALSE(Contains(page23, "\"1.0\"")) << page23;
    z.CteFactor = 0.8;
    const std::string other = Record(*c, {23});
    EXPECT_FALSE(Contains(other, "\"yLT\"")) << other;
    EXPECT_TRUE(Contains(other, "\"0.8\"")) << other;
}

TEST_F(PrintEC3_2NormTest, InteractionPageInTheClassFourCase)
{
    auto c = BeamColumn();
    TGovInteraction& g = c->GovLateralTorsionalAxial;
    g.ClassY = 4;
    g.NEd = -200;
    g.ENy = 5;
    // The page's class-4 test adds |M_y,Ed| (kNm) and the signed N_Ed × e_N,y (kN mm) as stored: 1200 - 1000 > 0.
    g.MyEd = 1200;
    c->N = -200e3; // the object's current position is in compression
    const std::string text = Record(*c, {22});
    // ΔM_y = -e_N,y × N_Ed / 1000 = 5 × 200 / 1000 = 1 kNm; the area is A_ef.
    EXPECT_TRUE(Contains(text, "\"Δ\"")) << text;
    EXPECT_TRUE(Contains(text, "\"" + FormatQuantity(10013, 1.0) + " " + UnitTable[13].Label + "\"")) << text;
    // The row's third column (280) lies under the end of the wide W_z,pl value before it (203 + 12 x 7 = 287):
    // A_ef follows that value one blank on.
    EXPECT_TRUE(Contains(text, "TextOut(294,266,0,\"A\")\nTextOut(301,269,0,\"ef\")")) << text;
    // A pure axial force never makes the class-4 case.
    g.MyEd = g.MzEd = 0;
    g.ENy = g.ENz = 0;
    EXPECT_FALSE(Contains(Record(*c, {22}), "\"ef\""));
}

} // namespace
} // namespace veltrik::test
