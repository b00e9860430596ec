// The NBN EN 40-3-3 lighting-column check against hand calculations (S235, E = 210000 N/mm², gamma_M0 1.0),
// its failure paths, the governing records and their stored form.

#include "CheckFixtures.h"

#include <cmath>

#include "codes/NBN4033Norm.h"
#include "model/LightingPoleSection.h"
#include "model/TSectie.h"

namespace veltrik::test {
namespace {

using namespace nbn4033;

constexpr double kPi = 3.1415926535898;
constexpr double kDeg = kPi / 180;

// S235, E 210000, gamma_M0 1.0.
TPoleCheckInput PoleInput(double R, double t, int Code, double q, double L)
{
    TPoleCheckInput in;
    in.R = R;
    in.t = t;
    in.Code = Code;
    in.q = q;
    in.Fy = 235;
    in.E = 210000;
    in.Gamma = 1.0;
    in.L = L;
    return in;
}

TEST(NBN4033Helpers, FactorsByHand)
{
    // phi_1: 1 below 0.8; (0.8 / x)^0.35 for a circle or x < 1.53; 0.81 - 0.3 (x - 1.5)^0.9 otherwise.
    EXPECT_EQ(PoleBendingFactor(0.79, true), 1.0);
    EXPECT_NEAR(PoleBendingFactor(0.8195781, true), 0.991573, 1e-6);
    EXPECT_NEAR(PoleBendingFactor(1.52, false), std::pow(0.8 / 1.52, 0.35), 1e-12);
    EXPECT_NEAR(PoleBendingFactor(2.0, false), 0.81 - 0.3 * std::pow(0.5, 0.9), 1e-12);
    EXPECT_NEAR(PoleBendingFactor(2.0, true), std::pow(0.4, 0.35), 1e-12);

    // phi_5 for R 147, g 557, q 20°: s = 1.62967, n = 2.00686, 3.8 (R/g)² = 0.26467:
    // 10 cos²10° / s × n / (n + 0.26467) = 9.69846 / 1.62967 × 0.88348 = 5.2578.
    EXPECT_NEAR(PoleTorsionFactor(147, 557, 20 * kDeg), 5.2578, 1e-4);
    // s = 1 + 1.73 tan q vanishes near q = -30°: 0 instead of a huge factor.
    EXPECT_EQ(PoleTorsionFactor(147, 557, std::atan(-1 / 1.73)), 0.0);

    // phi_7 for q = 20° (x = 4): row 6 2.628 - 0.0252 - 0.1712 + 0.032 = 2.4636; row 8 1.9783 + 0.0992 - 0.0848
    // = 1.9927; beyond row 10 nothing.
    struct {
        double TenRg, Expected;
    } const rows[] = {{6.96, 2.4636}, {7.04, 1.9927}, {10.6, 0.0}, {8.96, 1.9927}, {9.04, 1.3364 + 0.2428 - 0.0848}};
    for (const auto& r : rows)
        EXPECT_NEAR(PoleTorsionTableFactor(r.TenRg * 100, 1000, 20 * kDeg), r.Expected, 1e-4) << r.TenRg;

    // Octagon R 150, t 4, q 30°: m = 148, face b = 2 tan 22.5° m = 122.607; a = 30° - 45° = -15°:
    // w = b/2 + m tan(-15°) = 61.304 - 39.657 = 21.65 (above 4 t = 16, so the flat itself).
    EXPECT_NEAR(PoleFlatWidth(150, 4, 30 * kDeg), 21.65, 0.005);
    // A flat narrower than 4 t counts as the whole face.
    EXPECT_NEAR(PoleFlatWidth(150, 6, 30 * kDeg), 2 * std::tan(kPi / 8) * 147, 1e-9);

    // m_0 = pi² E / (pi² E + fy (g/n)²); kind 4 takes the stiffened wall's value when larger.
    const double m0 = kPi * kPi * 210000 / (kPi * kPi * 210000 + 235 * 557.0 * 557.0);
    EXPECT_NEAR(StiffenerBucklingFactor(1, 4, 8, 147, 1, 557, 235, 210000), m0, 1e-12);
    const double wall = 16.0 * 16 * 210000 / (16.0 * 16 * 210000 + 0.32 * 147 * 557 * 235);
    EXPECT_NEAR(StiffenerBucklingFactor(4, 4, 8, 147, 1, 557, 235, 210000), std::max(m0, wall), 1e-12);
}

// n is a length, the stiffener's radius of gyration, entered in mm as the other lengths: g / n is the
// slenderness of the stiffener as a strut over the opening, and m_0 = pi² E / (pi² E + fy (g/n)²) is the
// Euler reduction sigma_E / (sigma_E + fy) with sigma_E = pi² E / (g/n)². A count in its place would leave
// fy g² beside pi² E (N/mm² against N): with n = 1 and g = 557 mm the factor falls to 0.028.
TEST(NBN4033Check, TheStiffenerFactorIsTheEulerReductionOfItsSlenderness)
{
    // A flat stiffener 80 mm deep: n = 80 / sqrt(12) = 23.094 mm; g = 557 mm: g/n = 24.119;
    // sigma_E = pi² 210000 / 24.119² = 3562.9 N/mm²; m_0 = 3562.9 / (3562.9 + 235) = 0.93812.
    const double n = 80 / std::sqrt(12.0);
    EXPECT_NEAR(StiffenerBucklingFactor(1, 4, 8, 147, n, 557, 235, 210000), 0.93812, 1e-5);
    // The factor has no unit: g and n in metres give the same value.
    EXPECT_NEAR(StiffenerBucklingFactor(1, 4, 8, 147, n / 1000, 0.557, 235, 210000), 0.93812, 1e-5);
    // A stiffener 10 mm deep (n = 2.887 mm, g/n = 192.95): sigma_E = 55.67 N/mm², m_0 = 0.19153.
    EXPECT_NEAR(StiffenerBucklingFactor(2, 4, 8, 147, 10 / std::sqrt(12.0), 557, 235, 210000), 0.19153, 1e-5);
}

TEST(NBN4033Check, ClosedTubeByHand)
{
    // CHS 300 x 6: R = 147, eps = sqrt(235/210000) 147/6 = 0.8196, phi_1 = (0.8/0.8196)^0.35 = 0.99157,
    // phi_2 = min(1, 0.474 E / (24.5^1.5 fy)) = 1; Z_p = 4 R² t = 518 616 mm³ (the exact plastic modulus
    // (D³ - d³)/6 = 518 688), M_up = 235 × 0.99157 × 518 616 = 120.85 kNm, T_u = pi R² t fy = 95.72 kNm.
    TPoleCheckInput in = PoleInput(147, 6, 10, 0, 6000);
    in.My = 80e6;
    in.Mz = 60e6;
    in.Mt = 10e6;
    TPoleBlock b{};
    const long double r = PoleCheck(in, b);
    EXPECT_NEAR(b[pvWallSlenderness], 0.8196, 1e-4);
    EXPECT_NEAR(b[pvBendingFactor], 0.99157, 1e-5);
    EXPECT_EQ(b[pvTorsionBucklingFactor], 1.0);
    EXPECT_NEAR(b[pvClosedModulus], 518616, 1e-6);
    EXPECT_NEAR((300.0 * 300 * 300 - 288.0 * 288 * 288) / 6, 518688, 1e-6);
    EXPECT_NEAR(b[pvBendingResistance] / 1e6, 120.85, 0.005);
    EXPECT_NEAR(b[pvTorsionResistance] / 1e6, 95.72, 0.005);
    // M = sqrt(80² + 60²) = 100 kNm: 100 / 120.85 + 10 / 95.72 = 0.9320.
    EXPECT_NEAR(b[pvResultantMoment], 100e6, 1e-6);
    EXPECT_NEAR(static_cast<double>(r), 0.9320, 5e-5);
    EXPECT_EQ(b[pvPoleCode], 10);
    EXPECT_EQ(b[pvRing2Radius], -1);
    EXPECT_EQ(b[pvEffectiveLength], 0);

    // The octagon takes 4.32 R² t.
    TPoleBlock o{};
    PoleCheck(PoleInput(147, 6, 20, 0, 6000), o);
    EXPECT_NEAR(o[pvClosedModulus], 4.32 * 147 * 147 * 6, 1e-6);
}

TEST(NBN4033Check, OpenCircleByHand)
{
    // 600 mm bar, dimension 4 = 100: g = 600 - 0.43 × 100 = 557; R 147, t 4, q 20°: eps = 1.2294,
    // phi_1 = 0.86039; phi_3 = t²E / (t²E + 0.07 R g fy) = 3.36e6 / 4.70691e6 = 0.7138;
    // phi_4 = 3.36e6 / 4.03345e6 = 0.8330; Z_pn = 4 R² t cos10° (1 - sin10°) = 281 366;
    // Z_p,z = 2 R² t (1 + cos20°) = 335 319; M_u,y = 235 × 0.7138 × 281 366 = 47.20 kNm,
    // M_u,z = 56.25 kNm, T_u = 235 × 0.8330 × 5.2578 × 147³ × 4 / 557 = 23.48 kNm.
    TPoleCheckInput in = PoleInput(147, 4, 10, 20 * kDeg, 600);
    in.Dim[4] = 100;
    in.My = 10e6;
    in.Mz = -5e6;
    in.Mt = 2e6;
    TPoleBlock b{};
    const long double r = PoleCheck(in, b);
    EXPECT_NEAR(b[pvEffectiveLength], 557, 1e-9);
    EXPECT_NEAR(b[pvOpeningBendingFactor], 0.7138, 5e-5);
    EXPECT_NEAR(b[pvOpeningTorsionFactor], 0.8330, 5e-5);
    EXPECT_NEAR(b[pvTorsionShapeFactor], 5.2578, 5e-5);
    EXPECT_NEAR(b[pvModulusY], 281366, 0.5);
    EXPECT_NEAR(b[pvModulusZ], 335319, 0.5);
    EXPECT_NEAR(b[pvBendingResistanceY] / 1e6, 47.20, 0.005);
    EXPECT_NEAR(b[pvBendingResistanceZ] / 1e6, 56.25, 0.005);
    EXPECT_NEAR(b[pvTorsionResistance] / 1e6, 23.48, 0.005);
    EXPECT_EQ(b[pvShapeCoefficient], 2.0);
    EXPECT_EQ(b[pvLocalBucklingFactor], 1.0);
    EXPECT_NEAR(static_cast<double>(r), 10 / 47.20004 + 5 / 56.25082 + 2 / 23.47949, 1e-5);

    // Type 5 with its ring: both moment resistances grow by the ring's share, torsion stays.
    in.Code = 15;
    in.Dim[5] = 140;
    in.Dim[6] = 3;
    TPoleBlock without{};
    PoleCheck(in, without);
    EXPECT_EQ(without[pvRing2Radius], -1);
    EXPECT_NEAR(without[pvBendingResistanceY], b[pvBendingResistanceY], 1e-6);
    in.Dim[7] = 1;
    TPoleBlock ring{};
    PoleCheck(in, ring);
    EXPECT_EQ(ring[pvRing2Radius], 140);
    EXPECT_NEAR(ring[pvBendingResistanceY] - b[pvBendingResistanceY],
                235 * ring[pvRing2OpeningBendingFactor] * ring[pvRing2ModulusY], 1e-3);
    EXPECT_NEAR(ring[pvRing2ModulusY], 4 * 140.0 * 140 * 3 * std::cos(10 * kDeg) * (1 - std::sin(10 * kDeg)), 1e-6);
    EXPECT_EQ(ring[pvTorsionResistance], b[pvTorsionResistance]);

    // An opening of type 3 with q = 0 is a closed pole, reported with units digit 0.
    TPoleBlock closed{};
    PoleCheck(PoleInput(147, 4, 13, 0, 600), closed);
    EXPECT_EQ(closed[pvPoleCode], 10);
    EXPECT_GT(closed[pvClosedModulus], 0);
}

TEST(NBN4033Check, StiffenedOpeningByHand)
{
    // Type 1, R 147, t 4, q 20°, g 557, tw 8, n 1, Ae 400: m = 145; m_oy = m cos q = 136.256, m_y = 140.256,
    // m_oz = m sin q + 4 = 53.593, m_z = 49.593; B_y = (136.256/140.256) × 400/588 = 0.66087;
    // P = min(Ae/(R t), g/(4R), 1.6) = min(400/588, 557/588, 1.6) = 0.68027.
    TPoleCheckInput in = PoleInput(147, 4, 11, 20 * kDeg, 600);
    in.Dim = {0, 0, 0, 0, 100, 8, 0, 1, 0, 0, 400};
    TPoleBlock b{};
    PoleCheck(in, b);
    const double m = 145, c = std::cos(20 * kDeg), s = std::sin(20 * kDeg);
    EXPECT_NEAR(b[pvOpeningMoY], m * c, 1e-9);
    EXPECT_NEAR(b[pvOpeningMY], m * c + 4, 1e-9);
    EXPECT_NEAR(b[pvOpeningMoZ], m * s + 4, 1e-9);
    EXPECT_NEAR(b[pvStiffenerRatioY], 0.66087, 5e-5);
    EXPECT_NEAR(b[pvStiffenerFactor], 0.68027, 5e-5);
    // A stiffener of more area than the wall's R t: the opening's length bounds the factor, g/(4R).
    in.Dim[10] = 1000;
    TPoleBlock large{};
    PoleCheck(in, large);
    EXPECT_NEAR(large[pvStiffenerFactor], 557 / 588.0, 1e-9);
    EXPECT_NEAR(b[pvTorsionTableFactor], PoleTorsionTableFactor(147, 557, 20 * kDeg), 1e-12);
    const double By = b[pvStiffenerRatioY];
    EXPECT_NEAR(b[pvStiffenedModulusY], 2 * 147.0 * 147 * 4 * (2 * std::cos((20 * kDeg - By) / 2) - s + By * c), 1e-6);
    const double phi6 = std::min(b[pvBendingFactor], StiffenerBucklingFactor(1, 4, 8, 147, 1, 557, 235, 210000));
    EXPECT_NEAR(b[pvStiffenedBendingFactor], phi6, 1e-12);
    EXPECT_NEAR(b[pvTorsionResistance],
                235 * phi6 * (b[pvStiffenerFactor] * b[pvTorsionTableFactor] + b[pvTorsionShapeFactor]) * 147 * 147 *
                    147 * 4 / 557,
                1e-3);
}

// Zero thickness, vanishing denominators and roots of negative numbers end the check with an error, and
// the block keeps what it held; the check object turns that into -2.
TEST(NBN4033Check, ArithmeticFaultsLeaveTheBlockAlone)
{
    struct Case {
        const char* Name;
        TPoleCheckInput In;
    };
    std::vector<Case> cases;
    cases.push_back({"zero thickness", PoleInput(147, 0, 10, 0, 6000)});
    cases.push_back({"negative fy / E under the root", PoleInput(147, 6, 10, 0, 6000)});
    cases.back().In.E = -210000;
    cases.push_back({"zero bending resistance (fy 0)", PoleInput(147, 6, 10, 0, 6000)});
    cases.back().In.Fy = 0;
    cases.push_back({"zero effective length g", PoleInput(147, 4, 10, 20 * kDeg, 0)});
    cases.push_back({"stiffener divisor n = 0", PoleInput(147, 4, 11, 20 * kDeg, 600)});
    cases.push_back({"gamma 0", PoleInput(147, 6, 10, 0, 6000)});
    cases.back().In.Gamma = 0;
    cases.push_back({"negative radius, fractional power", PoleInput(-147, 6, 10, 0, 6000)});
    for (Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.In.My = 1e6;
        TPoleBlock b{};
        b.fill(7.0);
        EXPECT_ANY_THROW(PoleCheck(c.In, b));
        for (double v : b)
            ASSERT_EQ(v, 7.0);
    }
}

// A check object on real bars: S235 (fy 235 / 215), gamma_M0 from the first steel factor.
class NBN4033NormTest : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        FFactor = SteelPartialFactors[0];
        SteelPartialFactors[0] = 1.0;
    }
    void TearDown() override
    {
        SteelPartialFactors[0] = FFactor;
        CheckFixture::TearDown();
    }
    int32_t Column(double LengthM, const TFixedSectionRecord& section)
    {
        AddModelNode(0, 0, 0);
        AddModelNode(0, LengthM, 0);
        const int32_t b = Bar(NodeCount - 1, NodeCount, section);
        AllocateResultWorkArrays(BarCount);
        return b;
    }
    // The record of a lighting-pole section, with the stored properties of the section object.
    static TFixedSectionRecord PoleRecord(const TSectie& pole)
    {
        using R = TFixedSectionRecord;
        std::vector<double> dims;
        for (int k = 1; k <= 10; ++k)
            dims.push_back(pole.GetDimension(k));
        TFixedSectionRecord r = SectionRecord(12, dims);
        r.Bytes[R::kCompute] = 0;
        byteimage::PutShortString(r.Bytes, R::kGroupName, R::kGroupNameLength, "@S@");
        byteimage::PutShortString(r.Bytes, R::kName, R::kNameLength, pole.GetName());
        PutRecordReal(r, R::kA, pole.GetArea());
        const double props[13] = {pole.GetIy(),  pole.GetWy(),  pole.GetWplY(), pole.GetIiY(), pole.GetAVZ(),
                                  pole.GetIz(),  pole.GetWz(),  pole.GetWplZ(), pole.GetIiZ(), pole.GetAVY(),
                                  0,             pole.GetIT(),  0};
        for (int k = 0; k < 13; ++k)
            PutRecordReal(r, R::kProperties + 6 * k, props[k]);
        return r;
    }
    double FFactor = 1.0;
    TSectie FPole;
};

TEST_F(NBN4033NormTest, TubeOverTheBarAndItsGoverningRecord)
{
    const int32_t bar = Column(6, SectionRecord(11, {300, 6}));
    SetForceAllStations(bar, 4, 80);
    SetForceAllStations(bar, 5, 60);
    SetForceAllStations(bar, 3, 10);
    SetStationForce(bar, 4, 4, 81); // position 4 governs
    SetForceAllStations(bar, 0, -12);
    TNBN4033Norm c(bar);
    c.CheckAllPositions("ULS 1");
    EXPECT_NEAR(c.Fyd, 235, 1e-9);
    EXPECT_NEAR(c.E, 210000, 1e-6);
    EXPECT_NEAR(c.GoverningRatio[13], std::hypot(81, 60) / 120.84777 + 10 / 95.72021, 1e-5);
    EXPECT_EQ(c.GoverningCaption[13], "ULS 1");
    for (int k : {0, 1, 2, 3, 4, 5, 14, 15, 18, 21, 23})
        EXPECT_EQ(c.GoverningRatio[k], NoSuchCheck) << k;
    const TNBN4033Governing& g = c.Records[kNBN4033PoleRecord];
    EXPECT_EQ(g.Position, 4);
    // Moments in kNm in the record, the forces of the position behind the block.
    EXPECT_NEAR(g.V[pvBendingResistance], 120.84777, 1e-5);
    EXPECT_NEAR(g.V[pvTorsionResistance], 95.72021, 1e-5);
    EXPECT_NEAR(g.V[pvResultantMoment], std::hypot(81, 60), 1e-9);
    EXPECT_NEAR(g.V[pvTorsionMoment], 10, 1e-12);
    EXPECT_NEAR(g.V[ptMy], 81, 1e-12);
    EXPECT_NEAR(g.V[ptMz], 60, 1e-12);
    EXPECT_NEAR(g.V[ptN], -12, 1e-12);
    EXPECT_NEAR(g.V[ptFy], 235, 1e-12);
    EXPECT_EQ(g.V[pvRing2Radius], -1);
    // The records of the checks the code does not make: -1 everywhere, so only the first position (over
    // the initial value) is kept, with its forces and zero details.
    EXPECT_EQ(c.Records[1].Position, 1);
    EXPECT_NEAR(c.Records[1].V[2], -12, 1e-12);
}

// The stability re-check over the bar: the code has no stability check, so the four checks with a record are
// -1 again (not the "not yet checked" the re-check starts from) and their records take the first
// position with the forces of the detail record, 0, and the yield strength; the interaction stays.
TEST_F(NBN4033NormTest, TheStabilityRecheckKeepsMinusOneAndTheFirstPosition)
{
    const int32_t bar = Column(6, SectionRecord(11, {300, 6}));
    SetForceAllStations(bar, 4, 80);
    SetForceAllStations(bar, 0, -12);
    TNBN4033Norm c(bar);
    c.CheckAllPositions("ULS 1");
    const double interaction = c.GoverningRatio[13];
    EXPECT_NEAR(c.Records[12].V[4], -12, 1e-12); // the design run keeps the position's N
    c.CheckBar();
    for (int k : {14, 15, 18, 21})
        EXPECT_EQ(c.GoverningRatio[k], NoSuchCheck) << k;
    EXPECT_EQ(c.GoverningRatio[13], interaction);
    for (int rec : {12, 13, 14, 15}) {
        SCOPED_TRACE(rec);
        EXPECT_EQ(c.Records[rec].Position, 1);
    }
    EXPECT_EQ(c.Records[12].V[4], 0);
    EXPECT_NEAR(c.Records[12].V[5], 235, 1e-12);
    EXPECT_NEAR(c.Records[13].V[5], 235, 1e-12);
    EXPECT_EQ(c.Records[14].V[6], 0); // My
    EXPECT_NEAR(c.Records[14].V[9], 235, 1e-12);
    EXPECT_EQ(c.Records[15].V[0], 0); // My
    EXPECT_NEAR(c.Records[15].V[4], 210000, 1e-6);
}

TEST_F(NBN4033NormTest, TaperedTubeTakesTheDiameterOfThePosition)
{
    const int32_t bar = Column(6, SectionRecord(11, {300, 6}));
    BarTable[bar]->Tapered = 1;
    BarTable[bar]->TaperStart = 300;
    BarTable[bar]->TaperEnd = 400;
    SetForceAllStations(bar, 4, 10);
    TNBN4033Norm c(bar);
    auto detail = c.NewDetail();
    double section = 0, stability = 0;
    c.CheckPosition(6, section, *detail, 0, stability);
    const auto& b = dynamic_cast<TNBN4033DetailResultatenPos&>(*detail).Block;
    // D = 300 + 100 × 5/10 = 350: R = 172, eps = 0.95896, phi_1 = 0.93854, M_up = 235 × 0.93854 × 4 × 172² × 6.
    EXPECT_NEAR(b[pvPoleRadius], 172, 1e-9);
    EXPECT_NEAR(b[pvBendingResistance] / 1e6, 156.598, 5e-4);
    EXPECT_NEAR(c.Ratio[13], 10 / 156.59828, 1e-6);
}

TEST_F(NBN4033NormTest, OpenPoleSectionFromItsObject)
{
    TLightingPoleInput in;
    in.OpeningAngle = 20 * kDeg;
    in.R = 147;
    in.t = 4;
    in.N = 100;
    ASSERT_TRUE(BuildLightingPoleSection(in, "Paal", FPole));
    const int32_t bar = Column(0.6, PoleRecord(FPole));
    BarTable[bar]->SectionObject = &FPole;
    SetForceAllStations(bar, 4, 10);
    SetForceAllStations(bar, 5, -5);
    SetForceAllStations(bar, 3, 2);
    TNBN4033Norm c(bar);
    c.CheckAllPositions("ULS 1");
    EXPECT_NEAR(c.GoverningRatio[13], 10 / 47.20004 + 5 / 56.25082 + 2 / 23.47949, 1e-5);
    const TNBN4033Governing& g = c.Records[kNBN4033PoleRecord];
    EXPECT_NEAR(g.V[pvBendingResistanceY], 47.20004, 1e-5);
    EXPECT_NEAR(g.V[pvEffectiveLength], 557, 1e-9);
    EXPECT_NEAR(g.V[pvOpeningAngle], 20 * kDeg, 1e-12);
    EXPECT_EQ(g.V[pvPoleCode], 10);

    // A wall above 40 mm takes the second strength of the grade (215).
    FPole.SetDimension(3, 45);
    c.PreparePosition();
    EXPECT_EQ(c.Fyd, 215);
}

// Sections the check cannot read give -2 at every position, with the block of the position: the torsion
// moment, no second ring, nothing else. Every -2 replaces the record, so the last position stays.
TEST_F(NBN4033NormTest, NoPoleSectionIsNotComputableAtEveryPosition)
{
    struct Case {
        const char* Name;
        double Dimension1;
        bool WithObject;
        int16_t Shape;
    };
    const Case cases[] = {{"dimension 1 of 0.5", 0.5, true, 12},
                          {"no section object", 10.1, false, 12},
                          {"an I section", 0, false, 4}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        TLightingPoleInput in;
        in.R = 147;
        in.t = 4;
        ASSERT_TRUE(BuildLightingPoleSection(in, "Paal", FPole));
        FPole.SetDimension(1, k.Dimension1);
        TFixedSectionRecord r = k.Shape == 12 ? PoleRecord(FPole) : IpeSection();
        const int32_t bar = Column(6, r);
        if (k.WithObject)
            BarTable[bar]->SectionObject = &FPole;
        SetForceAllStations(bar, 3, 3);
        SetStationForce(bar, 3, 11, 4);
        TNBN4033Norm c(bar);
        c.CheckAllPositions("ULS 1");
        EXPECT_EQ(c.GoverningRatio[13], NotComputable);
        const TNBN4033Governing& g = c.Records[kNBN4033PoleRecord];
        EXPECT_EQ(g.Position, 11);
        for (int v = 0; v < pvCount; ++v) {
            const double expected = v == pvTorsionMoment ? 4 : v == pvRing2Radius ? -1 : 0;
            EXPECT_EQ(g.V[static_cast<size_t>(v)], expected) << v;
        }
        // The station shows the mark too, never the 0 % of a pass.
        for (int s = 1; s <= StationCount; ++s)
            EXPECT_EQ(StationSectionRatio(bar, s), NotComputable);
        BarTable[bar]->SectionObject = nullptr;
    }
}

TEST_F(NBN4033NormTest, ZeroThicknessGivesMinusTwoAndLeavesTheDetailAlone)
{
    // A pole wall of thickness 0 (the section's stored properties are fine): the check itself fails.
    TLightingPoleInput in;
    in.R = 147;
    in.t = 4;
    ASSERT_TRUE(BuildLightingPoleSection(in, "Paal", FPole));
    const int32_t bar = Column(6, PoleRecord(FPole));
    BarTable[bar]->SectionObject = &FPole;
    FPole.SetDimension(3, 0);
    SetForceAllStations(bar, 4, 10);
    TNBN4033Norm c(bar);
    auto detail = c.NewDetail();
    auto& d = dynamic_cast<TNBN4033DetailResultatenPos&>(*detail);
    d.Block.fill(5.0);
    double section = 0, stability = 0;
    c.CheckPosition(3, section, *detail, 0, stability);
    EXPECT_EQ(c.Ratio[13], NotComputable);
    for (double v : d.Block)
        ASSERT_EQ(v, 5.0);
    c.CheckAllPositions("ULS 1");
    EXPECT_EQ(c.GoverningRatio[13], NotComputable);
    EXPECT_EQ(c.Records[kNBN4033PoleRecord].Position, 11);
    BarTable[bar]->SectionObject = nullptr;

    // A tube of thickness 0 already fails in the set-up of the position: -2 as well, nothing raised.
    const int32_t tube = Column(6, SectionRecord(11, {300, 0}));
    SetForceAllStations(tube, 4, 10);
    TNBN4033Norm t(tube);
    EXPECT_NO_THROW(t.CheckAllPositions("ULS 1"));
    EXPECT_EQ(t.GoverningRatio[13], NotComputable);
}

TEST_F(NBN4033NormTest, TheStoredPartIs1064BytesAndReadsBackByteForByte)
{
    const int32_t bar = Column(6, SectionRecord(11, {300, 6}));
    SetForceAllStations(bar, 4, 80);
    TNBN4033Norm c(bar);
    c.CheckAllPositions("ULS 1");
    // A distinct value in every double, the fourth of record 15 included.
    double v = 0.25;
    for (int rec = 0; rec < kNBN4033RecordCount; ++rec) {
        c.Records[rec].Position = static_cast<uint8_t>(rec + 1);
        c.Records[rec].SectionClass = static_cast<uint8_t>(rec % 4 + 1);
        for (int k = 0; k < kNBN4033RecordDoubles[rec]; ++k)
            c.Records[rec].V[static_cast<size_t>(k)] = v += 1.5;
    }
    TTempFolder folder;
    const auto write = [&folder](TNBN4033Norm& object, const std::string& name, int64_t& base) {
        BlockFile f;
        f.OpenWrite(folder.File(name));
        object.SaveBaseToStream(f, 523, true);
        base = f.Position();
        f.Close();
        f.OpenWrite(folder.File(name));
        object.SaveToStream(f, 523, true);
        f.Close();
        return FileBytes(folder.File(name));
    };
    int64_t base = 0;
    const std::vector<uint8_t> first = write(c, "a.bin", base);
    ASSERT_EQ(static_cast<int64_t>(first.size()) - base, 1064);
    // Record offsets: record 12 at 398 with position byte, class byte and 48 doubles; record 13 at 784.
    const size_t at = static_cast<size_t>(base);
    EXPECT_EQ(first[at + 398], 12);
    EXPECT_EQ(first[at + 399], c.Records[11].SectionClass);
    double firstPole = 0;
    std::memcpy(&firstPole, &first[at + 400], 8);
    EXPECT_EQ(firstPole, c.Records[11].V[0]);
    EXPECT_EQ(first[at + 784], 13);
    EXPECT_EQ(first[at + 884], 15);
    EXPECT_EQ(first[at + 974], 16);

    TNBN4033Norm back(bar);
    {
        BlockFile f;
        f.OpenRead(folder.File("a.bin"));
        back.LoadFromStream(f, 523);
        EXPECT_EQ(f.Remaining(), 0);
    }
    int64_t ignored = 0;
    EXPECT_EQ(write(back, "b.bin", ignored), first);
    for (int rec = 0; rec < kNBN4033RecordCount; ++rec) {
        EXPECT_EQ(back.Records[rec].Position, c.Records[rec].Position);
        for (int k = 0; k < kNBN4033RecordDoubles[rec]; ++k) {
            const bool unstored = rec == kNBN4033BiaxialRecord && k == kNBN4033UnstoredDouble;
            EXPECT_EQ(back.Records[rec].V[static_cast<size_t>(k)], unstored ? 0.0 : c.Records[rec].V[static_cast<size_t>(k)])
                << rec << " " << k;
        }
    }
    EXPECT_EQ(back.GoverningRatio[13], c.GoverningRatio[13]);
}

TEST_F(NBN4033NormTest, TheClassTableMakesTheLightingColumnCheck)
{
    const int32_t bar = Column(6, SectionRecord(11, {300, 6}));
    const TSteelCheckClass& cls = *SteelCheckClassOf(scNBN4033);
    EXPECT_STREQ(cls.ClassName, "TNBN4033Norm");
    const std::unique_ptr<TCheckNorm> made = cls.Create(bar);
    EXPECT_NE(dynamic_cast<TNBN4033Norm*>(made.get()), nullptr);
    EXPECT_NE(dynamic_cast<TNBN4033DetailResultatenPos*>(made->NewDetail().get()), nullptr);
}

} // namespace
} // namespace veltrik::test
