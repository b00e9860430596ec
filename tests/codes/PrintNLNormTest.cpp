// The NEN 6770/6771 calculation notes of the section checks as recorded canvas runs, compared with golden
// files (set VELTRIK_UPDATE_GOLDEN=1 to write them anew after a deliberate change, then read the
// difference). The normal case is a real run of an IPE 300 beam under a uniform load; the other cases set
// the governing fields by hand.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>

#include "CheckFixtures.h"
#include "GoldenNotes.h"
#include "analysis/ResultWorkArrays.h"
#include "base/BlockFile.h"
#include "codes/NLNorm.h"
#include "codes/PrintNLNorm.h"
#include "model/TInstellingen.h"
#include "platform/RecordingCanvas.h"
#include "codes/PrintNLNormParts.h"

namespace veltrik::test {
namespace {

using nlnote::Fixed;

constexpr int kNLSectionNotes[] = {0, 1, 2, 3, 4, 5, 6, 11, 12};

// IPE 300 with its EN 10365 values (compute flag off), fabrication kind Kind.
TFixedSectionRecord NLNoteIpe300(int kind = 0)
{
    using R = TFixedSectionRecord;
    TFixedSectionRecord r = SectionRecord(4, {150, 300, 7.1, 10.7, 15});
    r.Bytes[R::kCompute] = 0;
    byteimage::PutShortString(r.Bytes, R::kGroupName, R::kGroupNameLength, "IPE");
    PutRecordReal(r, R::kA, 5381);
    const std::array<double, 13> props = {8356e4, 557.1e3, 628.4e3, 124.6, 2568, 603.8e4, 80.5e3, 125.2e3, 33.5, 3210,
                                          double(kind), 20.12e4, 125.9e9};
    for (int k = 0; k < 13; ++k)
        PutRecordReal(r, R::kProperties + 6 * k, props[static_cast<size_t>(k)]);
    return r;
}

class PrintNLNormTest : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        SteelCheckCode = scNEN;
        SetDefaultUnits();
        LoadUnitLabels();
        if (!Instellingen)
            Instellingen = std::make_unique<TInstellingen>();
        Instellingen->LokaleAs().Defaults();
    }
    void TearDown() override
    {
        Instellingen->LokaleAs().Defaults();
        CheckFixture::TearDown();
    }
    // The IPE 300 beam of 6 m under a uniform load (M = 64.9 kNm at mid-span) and 20 kN compression.
    std::unique_ptr<TNLNorm> Beam(const TFixedSectionRecord& section = NLNoteIpe300())
    {
        AddModelNode(0, 0, 0);
        AddModelNode(6, 0, 0);
        const int32_t b = Bar(1, 2, section);
        AllocateResultWorkArrays(BarCount);
        for (int s = 1; s <= StationCount; ++s) {
            const double x = (s - 1) / 10.0;
            SetStationForce(b, 0, s, -20);
            SetStationForce(b, 1, s, 5);
            SetStationForce(b, 2, s, 43.27 * (1 - 2 * x));
            SetStationForce(b, 3, s, 0.3);
            SetStationForce(b, 4, s, 4 * 64.9 * x * (1 - x));
            SetStationForce(b, 5, s, 2);
        }
        auto c = std::make_unique<TNLNorm>(b);
        c->Ly = c->Lz = c->Lg = c->L1Pos = c->L1Neg = 6000;
        c->CheckAllPositions("C1");
        return c;
    }
    static std::string Calls(const TRecordingCanvas& canvas)
    {
        std::ostringstream out;
        for (const TCanvasCall& call : canvas.Calls)
            if (call.Kind == TCanvasCall::TextOut || call.Kind == TCanvasCall::SetFontStyle)
                out << call.Describe() << "\n";
        return out.str();
    }
    static std::string Record(TNLNorm& norm, std::initializer_list<int> notes)
    {
        std::ostringstream out;
        for (int n : notes) {
            TRecordingCanvas canvas;
            TPrintNLNorm w(&norm, &canvas, 1.0, 420, 460, 0, 0, 0, 0, "MS Sans Serif", 11);
            const bool written = w.PrintNote(n);
            out << "== note " << n << (written ? "" : " (none)") << "\n" << Calls(canvas);
        }
        return out.str();
    }
    static std::string RecordSectionNotes(TNLNorm& norm)
    {
        std::ostringstream out;
        for (int n : kNLSectionNotes)
            out << Record(norm, {n});
        return out.str();
    }
    static bool Contains(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }
    // The object as a model file gives it back.
    static std::unique_ptr<TNLNorm> ReadBack(TNLNorm& norm)
    {
        TTempFolder folder;
        {
            BlockFile f;
            f.OpenWrite(folder.File("n.bin"));
            norm.SaveToStream(f, 523, true);
            f.Close();
        }
        auto back = std::make_unique<TNLNorm>(norm.BarNo);
        BlockFile f;
        f.OpenRead(folder.File("n.bin"));
        back->LoadFromStream(f, 523);
        return back;
    }
    // The classification lines alone, for one case.
    static std::string Classification(const TFixedSectionRecord& section, bool ForY, double My, double Mz, double N,
                                      bool ForZ)
    {
        TRecordingCanvas canvas;
        TPrintNLNorm w(nullptr, &canvas, 1.0, 420, 460, 0, 0, 0, 0, "MS Sans Serif", 11);
        w.WriteSectionClassification(section, ForY, My, Mz, N, ForZ);
        return Calls(canvas);
    }
};

TEST_F(PrintNLNormTest, TheBeamsSectionNotesPrintTheHandValues)
{
    auto c = Beam();
    const std::string text = RecordSectionNotes(*c);
    ExpectGoldenNote("nen_ipe300", text);
    // M_u;d = W_pl;y f_y;d = 628.4e3 x 235 = 147.67 kNm; N_c;u;d = 5381 x 235 = 1264.5 kN (one decimal set).
    EXPECT_TRUE(Contains(text, "\"= 147.7 kNm\"")) << text;
    EXPECT_TRUE(Contains(text, "\" = 1264.5 kN\"")) << text;
    // No tension anywhere: the tension note writes text 55.
    EXPECT_TRUE(Contains(text, "\"<55>\"")) << text;
    // The classification hangs on a vertical rule; about y a compressed web takes its beta_1.
    EXPECT_TRUE(Contains(text, "\"|\"")) << text;
    EXPECT_TRUE(Contains(text, "\" <1000> y :\"")) << text;
    EXPECT_TRUE(Contains(text, "\"<1006>\"")) << text;
    // Shear along z (note 4) shows check 5: V_z 43.27 kN at the begin node.
    const std::string shearZ = Record(*c, {4});
    EXPECT_TRUE(Contains(shearZ, "\"= 43.3 kN\"")) << shearZ;
}

TEST_F(PrintNLNormTest, MarksAndSectionsWithoutAFullDerivation)
{
    auto c = Beam();
    for (int k : {2, 11})
        c->GoverningRatio[k] = NotComputable;
    c->TensionNtsd = 0;
    c->CompressionNcsd = 0;
    const std::string marks = Record(*c, {0, 1, 2, 11});
    ExpectGoldenNote("nen_marks", marks);
    EXPECT_TRUE(Contains(marks, "\"<52>\"")) << marks;
    EXPECT_TRUE(Contains(marks, "\"<58>\"")) << marks;

    // Class 4: the shift of the neutral axis in the bending and compression notes.
    auto k = Beam();
    k->BendingYClass = 4, k->BendingYeN = 3.5, k->BendingYNsd = -200;
    k->CompressionClass = 4;
    k->BendingAxialYClass = 4, k->BendingAxialYeN = 3.5;
    k->BendingZClass = 3; // and a class 3 note: the elastic form
    const std::string four = Record(*k, {1, 2, 3, 11});
    ExpectGoldenNote("nen_class4", four);
    EXPECT_TRUE(Contains(four, "\"ef\"")) << four;
    EXPECT_TRUE(Contains(four, "\"M = 0.7 kNm\"")) << four; // -3.5 x -200 x 0.001
    EXPECT_TRUE(Contains(four, "\"z;el;d\"")) << four;
}

TEST_F(PrintNLNormTest, HollowSectionsWriteATableAndOtherShapesTheirMessage)
{
    ResetStructureModel();
    auto rhs = Beam(SectionRecord(9, {100, 300, 8, 8}));
    const std::string hollow = Record(*rhs, {11, 12});
    ExpectGoldenNote("nen_rhs", hollow);
    EXPECT_TRUE(Contains(hollow, "\"3\"")) << hollow; // the a_3 line
    ResetStructureModel();
    auto chs = Beam(SectionRecord(11, {168.3, 8}));
    const std::string round = Record(*chs, {11, 12});
    ExpectGoldenNote("nen_chs", round);
    EXPECT_FALSE(Contains(round, "\"h = ")) << round;
    ResetStructureModel();
    auto rect = Beam(SectionRecord(1, {100, 200}));
    rect->GoverningRatio[11] = 0.5;
    const std::string solid = Record(*rect, {11});
    EXPECT_TRUE(Contains(solid, "\"<62>\"")) << solid;
}

TEST_F(PrintNLNormTest, AxesNamedVAndWAndTheTorsionBranches)
{
    Instellingen->LokaleAs().SetYName("v");
    Instellingen->LokaleAs().SetZName("w");
    auto c = Beam();
    std::ostringstream out;
    out << Record(*c, {2, 4, 12});
    for (double beta : {20.0, 0.5, 7.85, 15.0}) {
        c->TorsionBetaT = beta;
        c->TorsionAlphaT = beta == 20 ? 1.0 : beta < 0.7 ? 0.0 : beta < 15 ? (beta - 0.7) / 14.3 : 1.0;
        out << Record(*c, {6});
    }
    const std::string text = out.str();
    ExpectGoldenNote("nen_axes_v_w_torsion", text);
    EXPECT_TRUE(Contains(text, "\"v;s;d\"")) << text;
    EXPECT_TRUE(Contains(text, "\"w;s;d\"")) << text;
    // beta_T = 7.85: alpha_T = (7.85 - 0.7) / 14.3 = 0.50 in the middle range.
    EXPECT_TRUE(Contains(text, "\" - 0.7) / 14.3 = 0.50\"")) << text;
    EXPECT_TRUE(Contains(text, "\"0.7 <= \"")) << text;
}

// The classification lines of an I section: web and flange limits by case.
TEST_F(PrintNLNormTest, ClassificationCases)
{
    FillSteelGradeRecord("S355", SteelGradeTable[1], 355, 510, 345, 490);
    const auto withGrade = [](TFixedSectionRecord r, int16_t grade) {
        byteimage::Put(r.Bytes, TFixedSectionRecord::kSteelGrade, grade);
        return r;
    };
    const TFixedSectionRecord rolled = NLNoteIpe300();
    const TFixedSectionRecord welded = NLNoteIpe300(2);
    const TFixedSectionRecord s355 = withGrade(NLNoteIpe300(), 2);
    // A = 1000 mm² and W_y = 1e6 mm³: M_y = 2 kNm and N = 2 kN tension give sigma_M = 2 and sigma_N = -2.
    TFixedSectionRecord balanced = rolled;
    PutRecordReal(balanced, TFixedSectionRecord::kA, 1000);
    PutRecordReal(balanced, TFixedSectionRecord::kProperties + 6, 1e6);
    // A welded plate girder 1000 x 300, web 6, flanges 20: c/t = (1000 - 60) / 6 = 156.7, A = 17760 mm²,
    // W_y = 6.647e6 mm³ (I_y = 6 x 960³ / 12 + 2 x 300 x 20 x 490²).
    TFixedSectionRecord girder = SectionRecord(4, {300, 1000, 6, 20, 0});
    girder.Bytes[TFixedSectionRecord::kCompute] = 0;
    PutRecordReal(girder, TFixedSectionRecord::kA, 17760);
    PutRecordReal(girder, TFixedSectionRecord::kProperties + 6, 6.647e6);
    PutRecordReal(girder, TFixedSectionRecord::kProperties + 6 * 6, 0.9e6);
    PutRecordReal(girder, TFixedSectionRecord::kProperties + 6 * 10, 2);
    std::ostringstream out;
    struct Case {
        const char* name;
        const TFixedSectionRecord* section;
        bool y, z;
        double My, Mz, N;
    };
    const Case cases[] = {
        // sigma_M = 179.5 with no axial stress: beta_1 = 0.5, 396/(13 x 0.5 - 1) = 72 -> class 1.
        {"pure bending y and z", &rolled, true, true, 100, 10, 0},
        {"no moment: beta_1 = 1, 37.7 between 396/12 and 456/12", &rolled, true, false, 0, 0, -10},
        {"compression above bending: beta_1 limited to 1", &rolled, true, false, 10, 0, -800},
        {"web without compression: sigma_M + sigma_N = 0", &balanced, true, false, 2, 0, 2},
        // S355, alpha = 0.814: sigma_M = sigma_N = 50 gives beta_1 = 1, psi_1 = 0: 42 alpha / 0.67 = 51 -> 3.
        {"S355, bending with compression: class 3 by psi_1", &s355, true, false, 27.855, 0, -269.05},
        // Pure compression: psi_1 = 1, 42 alpha = 34.2 < 37.7 -> class 4.
        {"S355, pure compression: class 4", &s355, true, false, 0, 0, -500},
        // sigma_M = 100, sigma_N = -20: beta_1 = 0.4, psi_1 = -1.5: 62 (2.5) sqrt 1.5 = 189.8 -> class 3.
        {"girder in tension and bending: class 3 by psi_1 <= -1", &girder, true, false, 664.7, 0, 355.2},
        // No axial stress: psi_1 = -1, 62 x 2 = 124 < 156.7 -> class 4.
        {"girder in bending: class 4 by psi_1 = -1", &girder, true, false, 664.7, 0, 0},
        // sigma_M = 248, sigma_N = -37.2: beta_1 = 0.426 doubled to 0.85; web class 1 without a test.
        {"z bending-dominated doubles beta_1", &welded, false, true, 0, 20, 200},
        {"z compression-dominated: beta_1 = 1", &rolled, false, true, 0, 1, -900},
    };
    for (const Case& k : cases)
        out << "== " << k.name << "\n" << Classification(*k.section, k.y, k.My, k.Mz, k.N, k.z);
    const std::string text = out.str();
    ExpectGoldenNote("nen_classification", text);
    const auto block = [&text](const char* name) {
        const size_t at = text.find(std::string("== ") + name);
        return text.substr(at, text.find("\n== ", at + 1) - at);
    };
    EXPECT_TRUE(Contains(block("S355, bending"), " -> <996> = 3")) << text;
    EXPECT_TRUE(Contains(block("S355, pure"), " -> <996> = 4")) << text;
    EXPECT_TRUE(Contains(block("girder in tension"), " -> <996> = 3")) << text;
    EXPECT_TRUE(Contains(block("girder in bending"), " -> <996> = 4")) << text;
    EXPECT_TRUE(Contains(block("z bending"), "\" = 0.85\"")) << text;
    EXPECT_TRUE(Contains(block("web without"), "\" = 0.00\"")) << text;
    // Another shape, a grade outside the table or no yield strength: no lines.
    EXPECT_EQ(Classification(SectionRecord(9, {100, 300, 8, 8}), true, 10, 0, 0, true), "");
    EXPECT_EQ(Classification(withGrade(rolled, 9), true, 10, 0, 0, true), "");
    EXPECT_EQ(Classification(withGrade(rolled, 3), true, 10, 0, 0, true), "");
}

// A model read from a file keeps no classification forces: the notes say the derivation follows a new
// check instead of classifying with zeros.
TEST_F(PrintNLNormTest, AReadModelsNotesCarryTheLineNotZeros)
{
    auto c = Beam();
    auto stored = ReadBack(*c);
    TNLNorm& back = *stored;
    const std::string read = Record(back, {1, 2, 6});
    ExpectGoldenNote("nen_read_model", read);
    EXPECT_TRUE(Contains(read, "\"<1009>\"")) << read;
    // The bending note's values were all stored: it classifies as before.
    EXPECT_EQ(Record(back, {2}), Record(*c, {2}));
    back.CheckAllPositions("C1");
    EXPECT_FALSE(Contains(Record(back, {1}), "<1009>"));
}

// ---- the combined and stability details ----

// The texts of notes as plain lines: a text that starts left of the one before begins a new line.
std::string PlainNotes(TNLNorm& norm, std::initializer_list<int> notes)
{
    std::string out;
    for (int n : notes) {
        TRecordingCanvas canvas;
        TPrintNLNorm w(&norm, &canvas, 1.0, 420, 460, 0, 0, 0, 0, "MS Sans Serif", 11);
        w.PrintNote(n);
        int64_t x = -1, y = -1;
        for (const TCanvasCall& call : canvas.Calls) {
            if (call.Kind != TCanvasCall::TextOut)
                continue;
            const int64_t cx = call.Args[0], cy = call.Args[1];
            if (cx < x || cy > y + 10)
                out += "\n";
            x = cx, y = cy;
            out += call.Text;
        }
        out += "\n";
    }
    return out;
}

// The number behind the last "= " of the first line that contains Part.
double NoteValueAfter(const std::string& text, const std::string& part)
{
    const size_t at = text.find(part);
    if (at == std::string::npos)
        return std::nan("");
    const size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end - at);
    const size_t eq = line.rfind("= ");
    return std::atof(line.c_str() + (eq == std::string::npos ? part.size() : eq + 2));
}

// The IPE 300 beam: every combined and stability detail of a real run.
TEST_F(PrintNLNormTest, TheBeamsStabilityNotesPrintTheHandValues)
{
    auto c = Beam();
    const std::string text = Record(*c, {13, 14, 15, 18, 19, 20, 21});
    ExpectGoldenNote("nen_ipe300_stability", text);

    // Lateral-torsional buckling (NEN 6771 12.2) by hand: S = h/2 sqrt(E I_z / (G I_t)) with G = E / 2.6,
    // C_1 = 1.13 and C_2 = -0.45 for a simply supported beam under a uniform load,
    // C = pi C_1 (l_g / l_1) (sqrt(1 + pi² (S / l_1)² (C_2² + 1)) + pi C_2 S / l_1),
    // M_ke = C / l_g sqrt(E I_z G I_t), lambda_rel = sqrt(M_u;d / M_ke), rolled: alpha_k = 0.21.
    const double E = 210000, G = E / 2.6, Iz = 603.8e4, It = 20.12e4, lg = 6000, pi = 3.14159265358979;
    const double S = 150 * std::sqrt(E * Iz / (G * It));
    const double C = pi * 1.13 * (std::sqrt(1 + pi * pi * (S / lg) * (S / lg) * (0.45 * 0.45 + 1)) - pi * 0.45 * S / lg);
    const double Mke = C / lg * std::sqrt(E * Iz * G * It) / 1e6;
    const double Mud = 628.4e3 * 235 / 1e6;
    const double lambda = std::sqrt(Mud / Mke);
    const double phi = 0.5 * (1 + 0.21 * (lambda - 0.2) + lambda * lambda);
    const double omega = (phi - std::sqrt(phi * phi - lambda * lambda)) / (lambda * lambda);
    EXPECT_NEAR(Mke, 80.2, 0.05);
    EXPECT_NEAR(lambda, 1.36, 0.005);
    EXPECT_NEAR(omega, 0.44, 0.005);
    const std::string ltb = PlainNotes(*c, {21});
    EXPECT_TRUE(Contains(ltb, "<75>")) << ltb;
    EXPECT_TRUE(Contains(ltb, "C1 = 1.13 . A* + B* . E* = 1.13\n")) << ltb;
    EXPECT_TRUE(Contains(ltb, "C2 = 0.45 . A* = -0.45\n")) << ltb;
    EXPECT_TRUE(Contains(ltb, "A* = 1.00")) << ltb;
    EXPECT_TRUE(Contains(ltb, "D* = 0.00")) << ltb; // no "-0.00"
    EXPECT_NEAR(NoteValueAfter(ltb, "S = (h / 2)"), S, 0.005);
    EXPECT_NEAR(NoteValueAfter(ltb, "C = ("), C, 0.005);
    EXPECT_TRUE(Contains(ltb, Fixed(") = %.1f kNm\n", Mke))) << ltb;
    EXPECT_NEAR(NoteValueAfter(ltb, "λrel = "), lambda, 0.005);
    EXPECT_TRUE(Contains(ltb, "αk = 0.21\n")) << ltb;
    EXPECT_NEAR(NoteValueAfter(ltb, "ωkip = ("), omega, 0.005);
    EXPECT_NEAR(NoteValueAfter(ltb, "My;s;d / (ωkip . My;u;d)"), 64.9 / (omega * Mud), 2e-3);
    EXPECT_NEAR(NoteValueAfter(ltb, "My;s;d / (ωkip . My;u;d)"), 1.00, 2e-3);

    // Torsional-flexural buckling: the same derivation behind the rule, three blocks and the largest ratio.
    const std::string tf = PlainNotes(*c, {20});
    for (const char* clause : {"<1008> §11.2.3: ", "<1008> §11.3.1: ", "<1008> §11.3.2: ", "<1007> -> "})
        EXPECT_TRUE(Contains(tf, clause)) << tf;
    // Under its own length the load of the middle moment is present: the 1.13 lines there too.
    EXPECT_TRUE(Contains(tf, "C1 = 1.13 . A* + B* . E* = 1.13\n")) << tf;
    // The ratio is the largest of the three section checks.
    const double largest = std::max({c->TorsFlexUc1123, c->TorsFlexUc1131, c->TorsFlexUc1132});
    EXPECT_NEAR(NoteValueAfter(tf, "<1007> -> "), largest, 1e-4);
}

TEST_F(PrintNLNormTest, BiaxialBendingRowsHollowTablesAndShifts)
{
    auto c = Beam();
    std::ostringstream out, plain;
    struct Case {
        const char* name;
        double Vz, Vy, N;
    };
    // V_z;u;d and V_y;u;d of the run; N against a_1 N_pl;d and the reduced resistances.
    const double Vzud = c->BiaxialVzud, Vyud = c->BiaxialVyud, Nud = c->BiaxialNud;
    const Case cases[] = {
        {"small shear, small N", 10, 5, -20},
        {"small shear, large N", 10, 5, -0.9 * Nud},
        {"V_z above half, V_y at a quarter exactly", -0.8 * Vzud, 0.25 * Vyud, -20},
        {"V_z above half, large N; V_y above a quarter", -0.8 * Vzud, 0.3 * Vyud, -0.9 * Nud},
    };
    for (const Case& k : cases) {
        c->BiaxialVzsd = k.Vz, c->BiaxialVysd = k.Vy, c->BiaxialNsd = k.N;
        // p = (2 x 0.8 - 1)² = 0.36 and a_2 = a_1 (1 - p) for the V_z above half of V_z;u;d.
        c->BiaxialNVyud = 0.6 * Nud, c->BiaxialNVzud = 0.7 * Nud, c->BiaxialRho = 0.36;
        c->BiaxialA2 = c->BiaxialA1 * (1 - 0.36);
        out << "== " << k.name << "\n" << Record(*c, {13});
        plain << "== " << k.name << "\n" << PlainNotes(*c, {13});
    }
    c->BiaxialClass = 4, c->BiaxialeNy = 3.5, c->BiaxialeNz = -1.5;
    out << "== class 4\n" << Record(*c, {13});
    plain << "== class 4\n" << PlainNotes(*c, {13});
    ExpectGoldenNote("nen_biaxial_rows", out.str());
    const std::string text = plain.str();
    const auto block = [&text](const char* name) {
        const size_t at = text.find(std::string("== ") + name);
        return text.substr(at, text.find("\n== ", at + 1) - at);
    };
    EXPECT_FALSE(Contains(block("small shear, small"), "Aw = ")) << text;
    EXPECT_TRUE(Contains(block("small shear, small"), "MN;V;y;u;d = My;pl;d = ")) << text;
    EXPECT_TRUE(Contains(block("small shear, large"), "MN;V;y;u;d = My;pl;d . (1 - Ns;d/Npl;d) / (1 - a1/2) = "))
        << text;
    EXPECT_TRUE(Contains(block("small shear, large"), "MN;V;z;u;d = Mz;pl;d . {1 - ((Ns;d/Npl;d - a1) / (1 - a1))²}"))
        << text;
    // |V_y| exactly a quarter of V_y;u;d: no flange reduction, the first rows about z.
    EXPECT_FALSE(Contains(block("V_z above half, V_y at"), "2(1 - q)")) << text;
    EXPECT_TRUE(Contains(block("V_z above half, V_y at"), "MN;V;y;u;d = MV;y;u;d = ")) << text;
    EXPECT_TRUE(Contains(block("V_z above half, V_y at"), "Vy;s;d <= 0.25Vy;pl;d")) << text;
    // The fourth rows write "M$uV" without its semicolon.
    EXPECT_TRUE(Contains(block("V_z above half, large"), "MVy;u;d . (1 - Ns;d/NV;u;d) / (1 - a2/2)")) << text;
    EXPECT_TRUE(Contains(block("V_z above half, large"), "MVz;u;d . {1 - ((Ns;d/NV;u;d - a1) / (1 - a1))²}")) << text;
    EXPECT_TRUE(Contains(block("class 4"), "ΔMy = ")) << text;
    EXPECT_TRUE(Contains(block("class 4"), "ΔMz = ")) << text;

    // The hollow sections: a table without a ratio line.
    ResetStructureModel();
    auto rhs = Beam(SectionRecord(9, {100, 300, 8, 8}));
    ResetStructureModel();
    auto chs = Beam(SectionRecord(11, {168.3, 8}));
    const std::string hollow = Record(*rhs, {13}) + Record(*chs, {13});
    ExpectGoldenNote("nen_biaxial_hollow", hollow);
    EXPECT_FALSE(Contains(hollow, "^$Ga$n")) << hollow;
    EXPECT_TRUE(Contains(hollow, "\"4y\"")) << hollow;
    // Class 4 hollow: the shifts in text runs.
    rhs->BiaxialClass = 4, rhs->BiaxialeNy = 2, rhs->BiaxialeNz = 1;
    EXPECT_TRUE(Contains(Record(*rhs, {13}), "\"ef;d\"")) << Record(*rhs, {13});
}

// Buckling with biaxial bending: the moment shapes of the lateral buckling form, and the short form.
TEST_F(PrintNLNormTest, BucklingWithBiaxialBendingMomentShapesAndForms)
{
    auto c = Beam();
    ASSERT_EQ(c->BucklingBiaxialLtbForm, 1);
    std::ostringstream out;
    struct Case {
        const char* name;
        double M1, Mmid, M2, C1, C2;
        std::vector<std::string> shown;
    };
    // q l_g² = 4 (2 M_mid - M_1 - M_2); A* = q l² / (q l² + 8 M_e), B* = 8 M_e / (...), C* = 94 M_e / q l²,
    // D* = -72 (M_e / q l²)², E* = 1.75 - 1.05 beta + 0.3 beta², at most 2.3.
    const Case cases[] = {
        {"30 / 0 / -30: a straight line, the min form", 30, 0, -30, 2.3, 0, {"C1 = min(1.75 - 1.05 * Β + 0.30 * Β², 2.30) = 2.30"}},
        {"0 / 10 / 0: no end moment, the limit 1.13", 0, 10, 0, 1.13, -0.45, {"A* = 1.00", "C1 = 1.13 . A* + B* . E* = 1.13"}},
        // q l² = 120, M_e = 20: A* = 120/280, B* = 160/280, C* = 94 x 20 / 120, D* = -72 / 36, beta 0.5.
        {"20 / 30 / 10", 20, 30, 10, 1.3, -0.19,
         {"A* = 0.43", "B* = 0.57", "C* = 15.67", "D* = -2.00", "E* = 1.30", "C1 = 1.13 . A* + B* . E* = "}},
        {"20 / -30 / 10: load against the end moment", 20, -30, 10, 1.5, -0.3, {"C1 = A* . (1.45 . B* + 1) . 1.13 + B* . (-0.71 . A* + 1) . E* = "}},
        {"20 / 30 / -20: beta -1, E* capped", 20, 30, -20, 2.0, -0.2, {"E* = 2.30"}},
    };
    for (const Case& k : cases) {
        c->BucklingBiaxialM1 = k.M1, c->BucklingBiaxialMmid = k.Mmid, c->BucklingBiaxialM2 = k.M2;
        c->BucklingBiaxialC1 = k.C1, c->BucklingBiaxialC2 = k.C2;
        const std::string note = PlainNotes(*c, {18});
        out << "== " << k.name << "\n" << Record(*c, {18});
        for (const std::string& part : k.shown)
            EXPECT_TRUE(Contains(note, part)) << k.name << "\n" << note;
    }
    // The chi of the other axis in each formula.
    const std::string formA = PlainNotes(*c, {18});
    EXPECT_TRUE(Contains(formA, "(nz / (nz - 1)) . χy . Mz;equ;s;d / Mz;u;d = ")) << formA;
    EXPECT_TRUE(Contains(formA, "(ny / (ny - 1)) . χz . My;equ;s;d / (ωkip . My;u;d)")) << formA;
    // lambda_rel exactly 0.4 appends " <= 0,4" and goes on.
    c->BucklingBiaxialLambdaRel = 0.4;
    const std::string low = PlainNotes(*c, {18});
    EXPECT_TRUE(Contains(low, " <= 0,4\n")) << low;
    EXPECT_TRUE(Contains(low, "ωkip = (Φ")) << low;
    out << "== lambda_rel 0.4\n" << Record(*c, {18});
    c->BucklingBiaxialLtbForm = 0;
    c->BucklingBiaxialOmegaYBuc = 0.81, c->BucklingBiaxialOmegaZBuc = 0.42;
    const std::string formB = Record(*c, {18});
    out << "== form B\n" << formB;
    EXPECT_TRUE(Contains(formB, "\"y;A;s;d\"")) << formB;
    EXPECT_TRUE(Contains(formB, "\"<262>\"")) << formB;
    EXPECT_TRUE(Contains(formB, "\" = 0.42\"")) << formB;
    c->GoverningRatio[18] = NoSuchCheck;
    out << Record(*c, {18});
    c->GoverningRatio[18] = NotComputable;
    out << Record(*c, {18});
    ExpectGoldenNote("nen_buckling_biaxial", out.str());
}

TEST_F(PrintNLNormTest, TorsionalDetailsForOtherShapesAndMarks)
{
    auto c = Beam();
    std::ostringstream out;
    // One section check of torsional-flexural buckling not computable: its header and text 52, the next
    // block follows.
    c->TorsFlexUc1131 = NotComputable;
    const std::string blocked = Record(*c, {20});
    out << blocked;
    EXPECT_TRUE(Contains(blocked, "<52>")) << blocked;
    EXPECT_TRUE(Contains(blocked, "<1008> §11.3.2: ")) << blocked;
    // Torsional stability of a rolled I: not applicable, texts 76 and 1004.
    const std::string ts = Record(*c, {19});
    EXPECT_TRUE(Contains(ts, "\"<1004>\"")) << ts;
    out << ts;
    // An angle: the torsional-buckling block of other shapes, ending with the Euler force.
    ResetStructureModel();
    auto angle = Beam(SectionRecord(6, {80, 80, 8, 10}));
    angle->GoverningRatio[20] = 0.3;
    angle->GoverningRatio[19] = 0.4;
    const std::string other = Record(*angle, {19, 20});
    out << other;
    EXPECT_TRUE(Contains(other, "\"E;tk\"")) << other;
    EXPECT_FALSE(Contains(other, "<1007>")) << other;
    EXPECT_TRUE(Contains(other, "\" = 0.76\"")) << other;
    ExpectGoldenNote("nen_torsional", out.str());
}

TEST_F(PrintNLNormTest, AReadModelsStabilityNotesShowTheStoredValues)
{
    auto c = Beam();
    auto stored = ReadBack(*c);
    TNLNorm& back = *stored;
    const std::string read = Record(back, {18, 20});
    ExpectGoldenNote("nen_read_model_stability", read);
    EXPECT_TRUE(Contains(read, "<1009>")) << read;
    // Neither zeros as a derivation nor the section checks of torsional-flexural buckling.
    EXPECT_FALSE(Contains(read, "A* = ")) << read;
    EXPECT_FALSE(Contains(read, "<1008>")) << read;
    EXPECT_TRUE(Contains(PlainNotes(back, {18}), Fixed("ωkip = %.2f\n", c->BucklingBiaxialOmegaKip))) << read;
    EXPECT_TRUE(Contains(read, "<1007> -> ")) << read;
}

// ---- the summaries ----

TEST_F(PrintNLNormTest, SummariesMarkTheLargestRow)
{
    auto c = Beam();
    const auto marked = [](const TRecordingCanvas& canvas) {
        int n = 0;
        for (const TCanvasCall& call : canvas.Calls)
            n += call.Kind == TCanvasCall::StretchBitmap;
        return n;
    };
    struct Case {
        const char* name;
        bool stability;
        std::vector<std::pair<int, double>> ratios; // the others -1
        int icons;
        const char* boldText;
    };
    const Case cases[] = {
        {"0.50 and 0.85, the rest -1", false, {{2, 0.50}, {13, 0.85}}, 1, "     85.00 %"},
        {"all 0: the first row by its offset", false, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {11, 0}, {12, 0}, {13, 0}}, 1, "      0.00 %"},
        {"all -1: every row", false, {}, 10, "0.00 %"},
        // Biaxial bending (the one row without an offset) at 0 and the rest -1: the largest is 0, no row marked.
        {"only biaxial bending, at 0", false, {{13, 0}}, 0, "      0.00 %"},
        {"stability 0.50 and 0.85", true, {{14, 0.50}, {21, 0.85}}, 1, "     85.00 %"},
        {"stability all -1", true, {}, 6, "0.00 %"},
    };
    std::ostringstream out;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        for (int i = 0; i < CheckCount; ++i)
            c->GoverningRatio[i] = NoSuchCheck;
        for (const auto& [check, r] : k.ratios)
            c->GoverningRatio[check] = r;
        TRecordingCanvas canvas;
        TPrintNLNorm w(c.get(), &canvas, 1.0, 420, 460, 10, 0, 0, 0, "MS Sans Serif", 11);
        const int32_t margin = w.LineStartX;
        const long double r = k.stability ? w.PrintStabilitySummary() : w.PrintStrengthSummary();
        EXPECT_EQ(w.LineStartX, margin);
        EXPECT_EQ(marked(canvas), k.icons);
        const std::string text = Calls(canvas);
        EXPECT_TRUE(Contains(text, std::string("\"") + k.boldText + "\"")) << text;
        if (k.ratios.empty()) {
            EXPECT_EQ(r, NoSuchCheck);
        }
        if (k.icons == 0) {
            EXPECT_EQ(r, 0);
        }
        out << "== " << k.name << "\n" << text;
    }
    ExpectGoldenNote("nen_summaries", out.str());
}

TEST_F(PrintNLNormTest, TheChecksTheCodeHasNotWriteNothing)
{
    auto c = Beam();
    for (int n : {7, 8, 9, 10, 16, 17, 22, 23}) {
        SCOPED_TRACE(n);
        TRecordingCanvas canvas;
        TPrintNLNorm w(c.get(), &canvas, 1.0, 420, 460, 0, 0, 0, 0, "MS Sans Serif", 11);
        const int32_t x = w.CursorX, y = w.CursorY;
        const size_t calls = canvas.Calls.size();
        EXPECT_FALSE(w.PrintNote(n));
        EXPECT_EQ(canvas.Calls.size(), calls);
        EXPECT_EQ(w.CursorX, x);
        EXPECT_EQ(w.CursorY, y);
    }
}

} // namespace
} // namespace veltrik::test
