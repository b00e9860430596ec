// The EA-95 calculation notes as recorded canvas runs, compared with golden files (set
// VELTRIK_UPDATE_GOLDEN=1 to write them anew after a deliberate change, then read the difference). The
// normal case is a real run of an IPE 300 beam-column of 6 m (N -100 kN, M_y 50 kNm, restraints 3 m
// apart), whose lateral-torsional note shows the hand values of the check's test; the other cases set the
// governing values by hand.

#include "CodeClassFixtures.h"

#include <algorithm>

#include "analysis/ResultWorkArrays.h"
#include "codes/EA95Norm.h"
#include "codes/PrintEA95Norm.h"

namespace veltrik::test {
namespace {

class PrintEA95NormTest : public CodeNoteTest {
protected:
    std::unique_ptr<TEA95Norm> Beam()
    {
        SteelCheckCode = scEA95;
        const int32_t b = Member(6, Ipe300());
        AllocateResultWorkArrays(BarCount);
        SetForceAllStations(b, 0, -100);
        SetForceAllStations(b, 1, 5);
        SetForceAllStations(b, 2, 20);
        SetForceAllStations(b, 4, 50);
        auto c = std::make_unique<TEA95Norm>(b);
        c->Ly = c->Lz = 6000;
        c->L1Pos = c->L1Neg = 3000;
        c->CheckAllPositions("C1");
        return c;
    }
    static std::string Notes(TEA95Norm& c, const std::vector<int>& notes) { return Record<TPrintEA95Norm>(c, notes); }
};

TEST_F(PrintEA95NormTest, TheBeamsNoteShowsTheHandValues)
{
    auto c = Beam();
    const std::string text = Notes(*c, AllNotes());
    ExpectGoldenNote("ea95_beam", text);
    // M_cr = 150.54 kNm at 3 m (G = 81 000 N/mm²), sigma_cr = 150.54e6 / 557.1e3 = 270.21 N/mm² above 0.8 x 235:
    // K_r = 0.79 (0.7915).
    EXPECT_TRUE(Contains(text, Quoted(10013, 150.54))) << text;
    EXPECT_TRUE(Contains(text, Quoted(10041, 150.536e6 / 557.1e3))) << text;
    EXPECT_TRUE(Contains(text, "\" = 0.79\"")) << text;
    EXPECT_TRUE(Contains(text, "\" > 0.8 . \"")) << text;
    // The beam carries no tension: the tension note writes text 55.
    EXPECT_TRUE(Contains(text, "\"<55>\"")) << text;
    EXPECT_TRUE(Contains(text, "== note 6 (none)\n== note 7"));
    EXPECT_TRUE(Contains(text, "\"<145> : 3.2.7\"")) << text;
}

TEST_F(PrintEA95NormTest, MarksOfNotComputableInadmissibleAndClassFour)
{
    auto c = Beam();
    for (int k : {2, 5})
        c->GoverningRatio[k] = NotComputable;
    c->GoverningRatio[14] = NoSuchCheck;
    for (int k : {15, 21})
        c->GoverningRatio[k] = 10;
    c->GovCompression.SectionClass = 4;
    // Beyond lambda 200 the buckling note recalls the limit.
    c->GovBucklingY.V[0] = 200.5;
    c->GoverningRatio[18] = 0.5;
    const std::string text = Notes(*c, {1, 2, 5, 14, 15, 18, 21});
    ExpectGoldenNote("ea95_marks", text);
    EXPECT_TRUE(Contains(text, "\"<490>\"")) << text;
    EXPECT_TRUE(Contains(text, "\"<150>\"")) << text;
    EXPECT_TRUE(Contains(text, "\"<149>\"")) << text;
    EXPECT_TRUE(Contains(text, "\"1000.00%\"")) << text;
    c->GoverningRatio[14] = 0.5;
    EXPECT_TRUE(Contains(Notes(*c, {14}), "\"<492>\""));
}

// Beyond lambda 200 the warning stands on its own line and an empty line parts it from the buckling
// length: lambda, one line down the warning, then a blank line and l_k.
TEST_F(PrintEA95NormTest, SlendernessWarningStandsApartFromTheBucklingLength)
{
    auto c = Beam();
    c->GoverningRatio[14] = 0.5;
    struct TLines {
        int64_t Lambda = -1, Warning = -1, Length = -1;
    };
    const auto lines = [&](double lambda) {
        c->GovBucklingY.V[0] = lambda;
        TRecordingCanvas canvas;
        TPrintEA95Norm w(c.get(), &canvas, 1.0, 420, 460, 0, 0, 0, 0, "MS Sans Serif", 11);
        w.PrintNote(14);
        TLines l;
        for (const TCanvasCall& call : canvas.Calls) {
            if (call.Kind != TCanvasCall::TextOut)
                continue;
            if (call.Text == "\xCE\xBB" && l.Lambda < 0)
                l.Lambda = call.Args[1];
            if (call.Text == "<492>")
                l.Warning = call.Args[1];
            if (call.Text == "l")
                l.Length = call.Args[1];
        }
        return l;
    };
    const TLines plain = lines(200.0), warned = lines(200.5);
    ASSERT_GE(plain.Lambda, 0);
    EXPECT_EQ(plain.Warning, -1);
    const int64_t step = plain.Length - plain.Lambda; // one new line
    ASSERT_GT(step, 0);
    EXPECT_EQ(warned.Lambda, plain.Lambda);
    EXPECT_EQ(warned.Warning - warned.Lambda, step);
    // The warning line, then an empty line: l_k stands two lines below the warning.
    EXPECT_GE(warned.Length - warned.Warning, 2 * (step - 3)) << warned.Length << " " << warned.Warning;
    EXPECT_GT(warned.Length - warned.Warning, step);
}

TEST_F(PrintEA95NormTest, LocalAxesNamedVAndW)
{
    auto c = Beam();
    Instellingen->LokaleAs().SetYName("v");
    Instellingen->LokaleAs().SetZName("w");
    long double strength = 0, stability = 0;
    const std::string text = Notes(*c, {4, 5, 9, 13, 18}) + Summaries<TPrintEA95Norm>(*c, strength, stability);
    ExpectGoldenNote("ea95_axes_v_w", text);
    // The subscripts name the axes as the user does.
    EXPECT_TRUE(Contains(text, ",\"w\")")) << text;
    EXPECT_TRUE(Contains(text, ",\"v\")")) << text;
    EXPECT_FALSE(Contains(text, ",\"y\")")) << text;
}

TEST_F(PrintEA95NormTest, SummariesMarkTheGoverningRowAndListEveryCountedNote)
{
    auto c = Beam();
    long double strength = 0, stability = 0;
    const std::string text = Summaries<TPrintEA95Norm>(*c, strength, stability);
    ExpectGoldenNote("ea95_summaries", text);
    long double largest = c->GoverningSectionRatio(0);
    for (int k : {1, 2, 3, 4, 5, 7, 8, 9, 11, 12, 13})
        largest = std::max(largest, c->GoverningSectionRatio(k));
    EXPECT_EQ(strength, largest);
    EXPECT_EQ(stability, c->GoverningStabilityRatio(4)); // the biaxial buckling check
    // A governing bending-with-shear row takes text 153, in plain type.
    c->GoverningRatio[7] = 5.0;
    const std::string shear = Summaries<TPrintEA95Norm>(*c, strength, stability);
    EXPECT_TRUE(Contains(shear, "\"<153>\"")) << shear;
    EXPECT_EQ(strength, c->GoverningSectionRatio(7));
    // The whole note writes the notes of those rows too.
    TRecordingCanvas canvas;
    TPrintEA95Norm w(c.get(), &canvas, 1.0, 420, 460, 0, 0, 0, 0, "MS Sans Serif", 11);
    const std::vector<int> order = w.StrengthNoteOrder();
    for (int n : {7, 8})
        EXPECT_NE(std::find(order.begin(), order.end(), n), order.end()) << n;
}

} // namespace
} // namespace veltrik::test
