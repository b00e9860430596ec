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

namespace veltrik::test {
namespace {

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
    TTempFolder folder;
    {
        BlockFile f;
        f.OpenWrite(folder.File("n.bin"));
        c->SaveToStream(f, 523, true);
        f.Close();
    }
    TNLNorm back(c->BarNo);
    {
        BlockFile f;
        f.OpenRead(folder.File("n.bin"));
        back.LoadFromStream(f, 523);
    }
    const std::string read = Record(back, {1, 2, 6});
    ExpectGoldenNote("nen_read_model", read);
    EXPECT_TRUE(Contains(read, "\"<1009>\"")) << read;
    // The bending note's values were all stored: it classifies as before.
    EXPECT_EQ(Record(back, {2}), Record(*c, {2}));
    back.CheckAllPositions("C1");
    EXPECT_FALSE(Contains(Record(back, {1}), "<1009>"));
}

} // namespace
} // namespace veltrik::test
