// The BS 5950 calculation notes as recorded canvas runs, compared with golden files (set
// VELTRIK_UPDATE_GOLDEN=1 to write them anew after a deliberate change, then read the difference). The
// normal case is a real run of the UB 457x191x67 beam (M_y = 150 kNm, L_E = 6 m, S275); the other cases
// set the governing records by hand.

#include "BSFixtures.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "analysis/ResultWorkArrays.h"
#include "codes/BSNorm.h"
#include "codes/PrintBSNorm.h"
#include "model/TInstellingen.h"
#include "platform/RecordingCanvas.h"

namespace veltrik::test {
namespace {

class PrintBSNormTest : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        SetDefaultUnits();
        LoadUnitLabels();
        FillSteelGradeRecord("S275", SteelGradeTable[0], 275, 430, 265, 410);
        if (!Instellingen)
            Instellingen = std::make_unique<TInstellingen>();
        Instellingen->LokaleAs().Defaults();
    }
    void TearDown() override
    {
        Instellingen->LokaleAs().Defaults();
        CheckFixture::TearDown();
    }
    // The UB beam under a uniform M_y of 150 kNm, laterally restrained at its ends only.
    std::unique_ptr<TBSNorm> Beam(const TFixedSectionRecord& section = BSUb457())
    {
        AddModelNode(0, 0, 0);
        AddModelNode(6, 0, 0);
        const int32_t b = Bar(1, 2, section);
        AllocateResultWorkArrays(BarCount);
        SetForceAllStations(b, 4, 150);
        auto c = std::make_unique<TBSNorm>(b);
        c->Ly = c->Lz = c->L1Pos = c->L1Neg = 6000;
        c->CheckAllPositions("C1");
        return c;
    }
    static std::string Calls(const TRecordingCanvas& canvas) { return RecordedNoteCalls(canvas); }
    static std::string Record(TBSNorm& norm, const std::vector<int>& notes)
    {
        std::ostringstream out;
        for (int n : notes) {
            TRecordingCanvas canvas;
            TPrintBSNorm w(&norm, &canvas, 1.0, 420, 460, 0, 0, 0, 0, "MS Sans Serif", 11);
            const bool written = w.PrintNote(n);
            out << "== note " << n << (written ? "" : " (none)") << "\n" << Calls(canvas);
        }
        return out.str();
    }
    static bool Contains(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }
    static std::string Quoted(int Code, double V)
    {
        return "\" = " + FormatQuantity(Code, V) + " " + UnitTable[Code - 10000].Label + "\"";
    }
};

std::vector<int> AllBSNotes()
{
    std::vector<int> notes(CheckCount);
    for (int k = 0; k < CheckCount; ++k)
        notes[static_cast<size_t>(k)] = k;
    return notes;
}

TEST_F(PrintBSNormTest, TheBeamsNotePrintsTheHandValuesOfAnnexB)
{
    auto c = Beam();
    const std::string text = Record(*c, AllBSNotes());
    ExpectGoldenNote("bs_beam", text);
    // lambda_LT = 110.6, lambda_L0 = 34.3, u = 0.87, v = 0.87, M_b = 108.1 x 1470e3 = 158.9 kNm (the hand
    // calculation of the check's test); M_c = min(275 x 1470e3, 1.2 x 275 x 1300e3) = 404.25 kNm.
    EXPECT_TRUE(Contains(text, "\" = 110.6\"")) << text;
    EXPECT_TRUE(Contains(text, "\" = 34.3\"")) << text;
    EXPECT_TRUE(Contains(text, "\" = 0.87\"")) << text;
    EXPECT_NEAR(c->GovLateralTorsional.V[11], 158.9, 0.05);
    EXPECT_TRUE(Contains(text, Quoted(10013, c->GovLateralTorsional.V[11]))) << text;
    EXPECT_TRUE(Contains(text, Quoted(10013, 404.25))) << text;
    // The beam carries no axial force: the tension note writes text 55, the compression note text 58 and
    // the buckling notes text 78.
    EXPECT_TRUE(Contains(text, "\"<55>\"")) << text;
    EXPECT_TRUE(Contains(text, "\"<58>\"")) << text;
    EXPECT_TRUE(Contains(text, "\"<78>\"")) << text;
    // Checks the code has no note for.
    EXPECT_TRUE(Contains(text, "== note 6 (none)\n== note 7"));
}

TEST_F(PrintBSNormTest, MarksClassFourAndHollowSections)
{
    auto c = Beam();
    for (int k : {0, 2, 5})
        c->GoverningRatio[k] = NotComputable;
    for (int k : {7, 14})
        c->GoverningRatio[k] = NoSuchCheck;
    for (int k : {1, 15, 21})
        c->GoverningRatio[k] = 10;
    ExpectGoldenNote("bs_marks", Record(*c, {0, 1, 2, 5, 7, 14, 15, 21}));

    // The biaxial note of a class 4, a class 3 and a class 1 record.
    c->GoverningRatio[13] = 0.5;
    std::ostringstream classes;
    for (uint8_t k : {4, 3, 1}) {
        c->GovBiaxialBending.SectionClass = k;
        c->GovBiaxialBending.V[11] = -100;
        classes << Record(*c, {13});
    }
    const std::string biaxial = classes.str();
    ExpectGoldenNote("bs_biaxial_classes", biaxial);
    // The N line stands in the class 4 note only; the S_v and rho lines in the class 1 note only.
    const size_t second = biaxial.find("== note 13", 1), third = biaxial.find("== note 13", second + 1);
    const std::string four = biaxial.substr(0, second), three = biaxial.substr(second, third - second),
                      one = biaxial.substr(third);
    EXPECT_TRUE(Contains(four, "\"N\"")) << four;
    EXPECT_FALSE(Contains(three, "\"N\"")) << three;
    EXPECT_FALSE(Contains(one, "\"N\"")) << one;
    EXPECT_FALSE(Contains(three, "\"S\"")) << three;
    EXPECT_TRUE(Contains(one, "\"S\"")) << one;
    EXPECT_TRUE(Contains(one, "\xCF\x81")) << one; // rho
}

TEST_F(PrintBSNormTest, HollowSectionsShowNoTorsionValues)
{
    ResetStructureModel();
    auto c = Beam(SectionRecord(9, {100, 300, 8, 8}));
    for (int k : {21, 23})
        c->GoverningRatio[k] = 0.4;
    c->GovLateralTorsionalBiaxial.Position = 3;
    const std::string text = Record(*c, {21, 23});
    ExpectGoldenNote("bs_hollow", text);
    EXPECT_FALSE(Contains(text, "\"t\"")) << text;
}

TEST_F(PrintBSNormTest, SummariesMarkTheGoverningRow)
{
    auto c = Beam();
    TRecordingCanvas canvas;
    TPrintBSNorm w(c.get(), &canvas, 1.0, 420, 460, 10, 0, 0, 0, "MS Sans Serif", 11);
    const int32_t margin = w.LineStartX;
    const long double strength = w.PrintStrengthSummary();
    EXPECT_EQ(w.LineStartX, margin);
    EXPECT_EQ(strength, c->GoverningSectionRatio(2));
    w.NewLine();
    const long double stability = w.PrintStabilitySummary();
    EXPECT_EQ(stability, c->GoverningStabilityRatio(7));
    const std::string text = Calls(canvas);
    ExpectGoldenNote("bs_summaries", text);

    // All five stability ratios -1: every row shows 0 and, as in every code's table, every row is marked.
    for (int k : {14, 15, 18, 21, 23})
        c->GoverningRatio[k] = NoSuchCheck;
    TRecordingCanvas none;
    TPrintBSNorm w2(c.get(), &none, 1.0, 420, 460, 10, 0, 0, 0, "MS Sans Serif", 11);
    EXPECT_EQ(w2.PrintStabilitySummary(), NoSuchCheck);
    const std::string marked = Calls(none);
    ExpectGoldenNote("bs_summary_none", marked);
}

TEST_F(PrintBSNormTest, TheWholeNoteListsTheHighShearNotesAfterTheShearNotes)
{
    auto c = Beam();
    TRecordingCanvas canvas;
    TPrintBSNorm w(c.get(), &canvas, 1.0, 420, 460, 0, 0, 0, 0, "MS Sans Serif", 11);
    const std::vector<int> order = w.StrengthNoteOrder();
    const auto at = [&order](int n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
    EXPECT_EQ(at(7), at(4) + 1);
    EXPECT_EQ(at(8), at(4) + 2);
    // A governing high-shear check keeps its detail in the single-check note.
    c->GoverningRatio[7] = 5.0;
    w.PrintStrengthNote(c->BarNo, false);
    EXPECT_TRUE(Contains(Calls(canvas), "\"<157>\"")) << Calls(canvas);
}

} // namespace
} // namespace veltrik::test
