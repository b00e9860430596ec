// The NBN EN 40-3-3 calculation note as recorded canvas runs, compared with golden files (set
// VELTRIK_UPDATE_GOLDEN=1 to write them anew after a deliberate change, then read the difference). The
// poles are real runs of the check: the CHS 300 x 6 and the open, stiffened and ringed poles of the check's
// hand calculations.

#include "CheckFixtures.h"
#include "GoldenNotes.h"

#include <sstream>

#include "codes/NBN4033Norm.h"
#include "codes/PrintNBN4033Norm.h"
#include "model/LightingPoleSection.h"
#include "model/TInstellingen.h"
#include "model/TSectie.h"
#include "platform/RecordingCanvas.h"

namespace veltrik::test {
namespace {

constexpr double kNoteDeg = 3.1415926535898 / 180;

class PrintNBN4033NormTest : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        SetDefaultUnits();
        LoadUnitLabels();
        FFactor = SteelPartialFactors[0];
        SteelPartialFactors[0] = 1.0;
        if (!Instellingen)
            Instellingen = std::make_unique<TInstellingen>();
        Instellingen->LokaleAs().Defaults();
    }
    void TearDown() override
    {
        Instellingen->LokaleAs().Defaults();
        SteelPartialFactors[0] = FFactor;
        for (int32_t b = 1; b <= BarCount; ++b)
            if (BarTable[b])
                BarTable[b]->SectionObject = nullptr;
        CheckFixture::TearDown();
    }
    int32_t Column(double LengthM, const TFixedSectionRecord& section)
    {
        AddModelNode(0, 0, 0);
        AddModelNode(0, LengthM, 0);
        const int32_t b = Bar(NodeCount - 1, NodeCount, section);
        AllocateResultWorkArrays(BarCount);
        SetForceAllStations(b, 4, 10);
        SetForceAllStations(b, 5, -5);
        SetForceAllStations(b, 3, 2);
        return b;
    }
    std::unique_ptr<TNBN4033Norm> Run(int32_t bar)
    {
        auto c = std::make_unique<TNBN4033Norm>(bar);
        c->CheckAllPositions("ULS 1");
        return c;
    }
    // The CHS 300 x 6 under M_y 80, M_z 60, T 10 kNm.
    std::unique_ptr<TNBN4033Norm> Tube()
    {
        const int32_t bar = Column(6, SectionRecord(11, {300, 6}));
        SetForceAllStations(bar, 4, 80);
        SetForceAllStations(bar, 5, 60);
        SetForceAllStations(bar, 3, 10);
        return Run(bar);
    }
    // A 600 mm pole, R 147, t 4, q 20°, dimension 4 = 100, with Change applied to the input.
    template <class F> std::unique_ptr<TNBN4033Norm> Pole(F Change)
    {
        TLightingPoleInput in;
        in.OpeningAngle = 20 * kNoteDeg;
        in.R = 147;
        in.t = 4;
        in.N = 100;
        Change(in);
        auto& pole = FPoles.emplace_back(std::make_unique<TSectie>());
        EXPECT_TRUE(BuildLightingPoleSection(in, "Paal", *pole));
        std::vector<double> dims;
        for (int k = 1; k <= 10; ++k)
            dims.push_back(pole->GetDimension(k));
        using R = TFixedSectionRecord;
        TFixedSectionRecord r = SectionRecord(12, dims);
        r.Bytes[R::kCompute] = 0;
        byteimage::PutShortString(r.Bytes, R::kGroupName, R::kGroupNameLength, "@S@");
        PutRecordReal(r, R::kA, pole->GetArea());
        PutRecordReal(r, R::kProperties, pole->GetIy());
        PutRecordReal(r, R::kProperties + 6 * 5, pole->GetIz());
        const int32_t bar = Column(0.6, r);
        BarTable[bar]->SectionObject = pole.get();
        return Run(bar);
    }
    static std::string Calls(const TRecordingCanvas& canvas)
    {
        std::ostringstream out;
        for (const TCanvasCall& call : canvas.Calls)
            if (call.Kind == TCanvasCall::TextOut || call.Kind == TCanvasCall::SetFontStyle)
                out << call.Describe() << "\n";
        return out.str();
    }
    static std::string Note(TNBN4033Norm& norm)
    {
        TRecordingCanvas canvas;
        TPrintNBN4033Norm w(&norm, &canvas, 1.0, 420, 460, 0, 0, 0, 0, "MS Sans Serif", 11);
        EXPECT_TRUE(w.PrintNote(13));
        return Calls(canvas);
    }
    static bool Contains(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }
    static std::string Quoted(int Code, double V)
    {
        return "\"" + FormatQuantity(Code, V) + " " + UnitTable[Code - 10000].Label + "\"";
    }
    double FFactor = 1.0;
    std::vector<std::unique_ptr<TSectie>> FPoles;
};

TEST_F(PrintNBN4033NormTest, ClosedTubePrintsTheSqrtFormAndTheHandResistances)
{
    auto c = Tube();
    const std::string text = Note(*c);
    ExpectGoldenNote("nbn_closed", text);
    // M_up = 120.85 kNm, T_u = 95.72 kNm, Z_p = 518 616 mm³ (the check's hand calculation).
    EXPECT_TRUE(Contains(text, Quoted(10013, 120.84777))) << text;
    EXPECT_TRUE(Contains(text, Quoted(10013, 95.72021))) << text;
    EXPECT_TRUE(Contains(text, Quoted(10033, 518616))) << text;
    EXPECT_TRUE(Contains(text, "\"<798>\"")) << text;
    EXPECT_TRUE(Contains(text, "\" = sqrt(\"")) << text;
    // No opening angle on a closed pole.
    EXPECT_FALSE(Contains(text, "\"\xCE\xB8\"")) << text;
    // Every other note slot writes nothing.
    TRecordingCanvas canvas;
    TPrintNBN4033Norm w(c.get(), &canvas, 1.0, 420, 460, 0, 0, 0, 0, "MS Sans Serif", 11);
    for (int n = 0; n < CheckCount; ++n) {
        if (n != 13) {
            EXPECT_FALSE(w.PrintNote(n)) << n;
        }
    }
    EXPECT_TRUE(canvas.Calls.empty() || Calls(canvas).empty());
}

TEST_F(PrintNBN4033NormTest, OpenPoleWithLocalAxesVAndW)
{
    Instellingen->LokaleAs().SetYName("v");
    Instellingen->LokaleAs().SetZName("w");
    auto c = Pole([](TLightingPoleInput&) {});
    const std::string text = Note(*c);
    ExpectGoldenNote("nbn_open_vw", text);
    EXPECT_TRUE(Contains(text, "\"<799>\"")) << text;
    EXPECT_TRUE(Contains(text, "\"uv\"")) << text;
    EXPECT_TRUE(Contains(text, "\"pw\"")) << text;
    EXPECT_TRUE(Contains(text, Quoted(10013, 47.20004))) << text;
    EXPECT_TRUE(Contains(text, Quoted(10013, 23.47949))) << text;
    EXPECT_FALSE(Contains(text, "sqrt")) << text;
}

TEST_F(PrintNBN4033NormTest, StiffenedAndRingedOpenings)
{
    auto stiffened = Pole([](TLightingPoleInput& in) {
        in.OpeningType = 1;
        in.tw = 8;
        in.n = 1;
        in.Ae = 400;
    });
    const std::string s = Note(*stiffened);
    ExpectGoldenNote("nbn_stiffened", s);
    EXPECT_TRUE(Contains(s, "\"<806>\"")) << s;
    EXPECT_TRUE(Contains(s, "\"pnr\"")) << s;

    auto ring = Pole([](TLightingPoleInput& in) {
        in.Octagon = true;
        in.OpeningType = 5;
        in.tw = 140;
        in.dw = 3;
        in.SecondRing = true;
    });
    const std::string r = Note(*ring);
    ExpectGoldenNote("nbn_ring", r);
    EXPECT_TRUE(Contains(r, "\"<803>\"")) << r;
    EXPECT_TRUE(Contains(r, "\"<804>\"")) << r;

    // Type 5 without its second ring prints no ring block.
    auto noRing = Pole([](TLightingPoleInput& in) {
        in.Octagon = true;
        in.OpeningType = 5;
    });
    const std::string n = Note(*noRing);
    EXPECT_EQ(noRing->Records[kNBN4033PoleRecord].V[nbn4033::pvRing2Radius], -1);
    EXPECT_FALSE(Contains(n, "\"<804>\"")) << n;
}

TEST_F(PrintNBN4033NormTest, NotComputablePrintsTheTitleAndTextFiftyTwoOnly)
{
    auto c = Pole([](TLightingPoleInput& in) { in.t = 4; });
    FPoles.back()->SetDimension(1, 0.4);
    c->CheckAllPositions("ULS 2");
    ASSERT_EQ(c->GoverningRatio[13], NotComputable);
    const std::string text = Note(*c);
    ExpectGoldenNote("nbn_minus_two", text);
    EXPECT_TRUE(Contains(text, "\"<797>\"")) << text;
    EXPECT_TRUE(Contains(text, "\"<52>\"")) << text;
    size_t outs = 0;
    for (size_t at = text.find("TextOut"); at != std::string::npos; at = text.find("TextOut", at + 1))
        ++outs;
    EXPECT_EQ(outs, 2u) << text;
}

TEST_F(PrintNBN4033NormTest, SummaryAndHeadingPercentages)
{
    auto c = Tube();
    const int32_t decimals = UnitTable[0].Decimals;
    UnitTable[0].Decimals = 2;
    struct {
        double Ratio;
        const char* Summary;
    } const cases[] = {{0.8534, "\"     85.34 %\""}, {NoSuchCheck, "\"0.00 %\""}, {NotComputable, "\"? %\""}};
    std::string all;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Summary);
        c->GoverningRatio[13] = k.Ratio;
        TRecordingCanvas canvas;
        TPrintNBN4033Norm w(c.get(), &canvas, 1.0, 420, 460, 10, 0, 0, 0, "MS Sans Serif", 11);
        const int32_t margin = w.LineStartX;
        EXPECT_EQ(w.PrintStrengthSummary(), c->GoverningSectionRatio(13));
        EXPECT_EQ(w.LineStartX, margin);
        EXPECT_EQ(w.PrintStabilitySummary(), 0);
        const std::string text = Calls(canvas);
        EXPECT_TRUE(Contains(text, k.Summary)) << text;
        EXPECT_TRUE(Contains(text, "\"<805>\"")) << text;
        all += text;
    }
    ExpectGoldenNote("nbn_summaries", all);
    c->GoverningRatio[13] = 0.8534;
    EXPECT_TRUE(Contains(Note(*c), "\"85.34%\""));
    UnitTable[0].Decimals = decimals;
}

} // namespace
} // namespace veltrik::test
