#include "model/MultiModalDesignSpectrum.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/LoadGroupFlags.h"
#include "model/TCombinatie.h"

namespace veltrik {
namespace {

constexpr double kG = 9.80665;

class SeismicCodeScope {
public:
    explicit SeismicCodeScope(int32_t code) : FOld(SeismicCode) { SeismicCode = code; }
    ~SeismicCodeScope() { SeismicCode = FOld; }

private:
    int32_t FOld;
};

// EN 1998-1 type 1, ground type C (S 1.15, TB 0.2, TC 0.6, TD 2.0), ag 2 m/s², by hand from (3.13)-(3.16):
// q 1.5: T 0: 2·1.15·2/3 = 1.5333; T 0.1: 2.3·(2/3 + 0.5·(2.5/1.5 − 2/3)) = 2.6833; T 0.4: 2.3·2.5/1.5 =
// 3.8333; T 1: 3.8333·0.6 = 2.3; T 3: 3.8333·0.6/2·(2/3)² = 0.5111 (above 0.2·ag = 0.4).
// q 1 from TB on is the elastic spectrum (3.2)-(3.4): 5.75, at 1 s 3.45, at 3 s 0.7667.
TEST(DesignSpectrum, EN1998GroundTypeByHand)
{
    SeismicCodeScope code(scEN1998);
    TCombinatie c;
    c.GroundClass = 3;
    c.SpectrumType = 1;
    c.GroundAcceleration = 2.0;
    c.BehaviourFactor = 1.5;
    c.VerticalBehaviourFactor = 1.5;
    const struct {
        double T, expected;
    } q15[] = {{0.0, 1.53333}, {0.1, 2.68333}, {0.4, 3.83333}, {1.0, 2.30000}, {3.0, 0.51111}};
    TMultiModalDesignSpectrum s(c);
    for (const auto& e : q15) {
        SCOPED_TRACE(e.T);
        EXPECT_NEAR(s.DesignSpectrumValue(false, e.T), e.expected, 5e-5);
        if (e.T > 0) {
            EXPECT_NEAR(s.SpectralAcceleration(false, 1.0 / e.T), e.expected, 5e-5);
        }
    }
    // Vertical, q 1.5 at 0.1 s: TB 0.05, TC 0.15, plateau 2·2.5/1.5 = 3.3333, times avg/ag 0.9 = 3.0.
    EXPECT_NEAR(s.SpectralAcceleration(true, 10.0), 3.0, 1e-9);

    c.BehaviourFactor = 1.0;
    TMultiModalDesignSpectrum elastic(c);
    const struct {
        double T, expected;
    } q1[] = {{0.2, 5.75}, {0.6, 5.75}, {1.0, 3.45}, {3.0, 0.76667}};
    for (const auto& e : q1) {
        SCOPED_TRACE(e.T);
        EXPECT_NEAR(elastic.DesignSpectrumValue(false, e.T), e.expected, 5e-5);
    }
}

TEST(DesignSpectrum, EurocodeShapeEdges)
{
    // Ground type A, type 1, ag 1, q 1: T 0 gives ag·S·2/3; TB = 0.15 belongs to the plateau 2.5.
    EXPECT_NEAR(GroundTypeDesignSpectrum(1, false, true, 1, 1.0, 1.0, 0.0), 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(GroundTypeDesignSpectrum(1, false, true, 1, 1.0, 1.0, 0.15), 2.5, 1e-12);
    // At TC = 0.4 exactly: the descending branch, which there equals the plateau.
    EXPECT_NEAR(GroundTypeDesignSpectrum(1, false, true, 1, 1.0, 1.0, 0.4), 2.5, 1e-12);
    // Vertical type 2 at the plateau, q 1: 2.5·0.45 = 1.125; far out the lower bound 0.2·ag·0.45.
    EXPECT_NEAR(GroundTypeDesignSpectrum(1, true, true, 2, 1.0, 1.0, 0.1), 1.125, 1e-12);
    EXPECT_NEAR(GroundTypeDesignSpectrum(1, true, true, 2, 1.0, 1.0, 10.0), 0.2 * 0.45, 1e-12);
    // Any type other than 1 takes the type 2 ratio (a file-read type 0 too).
    EXPECT_NEAR(GroundTypeDesignSpectrum(1, true, true, 0, 1.0, 1.0, 0.1), 1.125, 1e-12);
    EXPECT_EQ(GroundTypeDesignSpectrum(1, false, true, 1, 1.0, 0.0, 0.1), 0.0);
    EXPECT_EQ(FixedExponentDesignSpectrum(0.3, 1.0, 0.0, 1.0, 0.1, 0.4, 2.0, 0.2), 0.0);
    // ENV 1998-1 vertical at 0.325 s: 0.6 of the horizontal value.
    const double h = GroundTypeDesignSpectrum(1, false, false, 1, 1.0, 1.0, 0.325);
    EXPECT_NEAR(GroundTypeDesignSpectrum(1, true, false, 1, 1.0, 1.0, 0.325), 0.6 * h, 1e-12);
    // User-defined EN parameters keep exponents 2/3 and 5/3: (0.4/1)^(2/3) on the plateau 2.5.
    EXPECT_NEAR(FixedExponentDesignSpectrum(1.0, 1.0, 1.0, 1.0, 0.1, 0.4, 2.0, 0.2), 2.5 * std::pow(0.4, 2.0 / 3.0),
                1e-12);
}

// ASCE 7-10 Tables 11.4-1 and 11.4-2 at every tabulated value, site classes A to E.
TEST(DesignSpectrum, ASCESiteCoefficientTables)
{
    const double SsColumn[] = {0.25, 0.5, 0.75, 1.0, 1.25};
    const double FaTable[5][5] = {{0.8, 0.8, 0.8, 0.8, 0.8},
                                  {1.0, 1.0, 1.0, 1.0, 1.0},
                                  {1.2, 1.2, 1.1, 1.0, 1.0},
                                  {1.6, 1.4, 1.2, 1.1, 1.0},
                                  {2.5, 1.7, 1.2, 0.9, 0.9}};
    const double S1Column[] = {0.1, 0.2, 0.3, 0.4, 0.5};
    const double FvTable[5][5] = {{0.8, 0.8, 0.8, 0.8, 0.8},
                                  {1.0, 1.0, 1.0, 1.0, 1.0},
                                  {1.7, 1.6, 1.5, 1.4, 1.3},
                                  {2.4, 2.0, 1.8, 1.6, 1.5},
                                  {3.5, 3.2, 2.8, 2.4, 2.4}};
    for (int k = 0; k < 5; ++k) {
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(testing::Message() << "class " << k << " column " << i);
            double Fa = 0, Fv = 0;
            SiteCoefficients(k, Fa, Fv, SsColumn[i], S1Column[i]);
            EXPECT_NEAR(Fa, FaTable[k][i], 1e-12);
            EXPECT_NEAR(Fv, FvTable[k][i], 1e-12);
        }
    }
    // Beyond the tables the last column holds; between, straight lines (site D, Ss 1.0 / S1 0.35).
    double Fa = 0, Fv = 0;
    SiteCoefficients(3, Fa, Fv, 2.0, 0.9);
    EXPECT_NEAR(Fa, 1.0, 1e-12);
    EXPECT_NEAR(Fv, 1.5, 1e-12);
    SiteCoefficients(3, Fa, Fv, 0.1, 0.35);
    EXPECT_NEAR(Fa, 1.6, 1e-12);
    EXPECT_NEAR(Fv, 1.7, 1e-12);
    // Another class leaves them alone.
    Fa = 1.23;
    Fv = 4.56;
    SiteCoefficients(5, Fa, Fv, 1.0, 0.4);
    EXPECT_EQ(Fa, 1.23);
    EXPECT_EQ(Fv, 4.56);
}

// ASCE 7-10 site D, Ss 1.0, S1 0.4, TL 8: Fa 1.1, Fv 1.6, SDS 0.7333 g, SD1 0.4267 g; T0 0.1164 s,
// TS 0.5818 s. T 0: 0.4·SDS; 0.3 s: SDS; 1 s: SD1/T; 10 s: SD1·TL/T².
TEST(DesignSpectrum, ASCE710ByHand)
{
    double Fa = 0;
    EXPECT_NEAR(ASCEShortPeriodAcceleration(3, Fa, 1.0), 0.733333, 5e-7);
    EXPECT_NEAR(Fa, 1.1, 1e-12);
    const struct {
        double T, expected;
    } cases[] = {{0.0, 2.8766}, {0.3, 7.1915}, {1.0, 4.1842}, {10.0, 0.33473}};
    for (const auto& e : cases) {
        SCOPED_TRACE(e.T);
        EXPECT_NEAR(ASCE710DesignSpectrum(3, e.T, 1.0, 0.4, 8.0, 0, 0), e.expected, 5e-5);
    }
    const double SDS = 2.0 / 3.0 * 1.1, SD1 = 2.0 / 3.0 * 1.6 * 0.4;
    const double T0 = 0.2 * SD1 / SDS, TS = SD1 / SDS;
    // On a corner period the lower branch holds; below -0.001 s the plateau.
    EXPECT_NEAR(ASCE710DesignSpectrum(3, T0, 1.0, 0.4, 8.0, 0, 0), SDS * kG, 1e-9);
    EXPECT_NEAR(ASCE710DesignSpectrum(3, TS, 1.0, 0.4, 8.0, 0, 0), SDS * kG, 1e-9);
    EXPECT_NEAR(ASCE710DesignSpectrum(3, 8.0, 1.0, 0.4, 8.0, 0, 0), SD1 / 8.0 * kG, 1e-9);
    EXPECT_NEAR(ASCE710DesignSpectrum(3, -0.01, 1.0, 0.4, 8.0, 0, 0), SDS * kG, 1e-9);
    // Class 7 uses the given Fa 1.0, Fv 1.0.
    EXPECT_NEAR(ASCE710DesignSpectrum(7, 0.3, 1.0, 0.4, 8.0, 1.0, 1.0), 2.0 / 3.0 * kG, 1e-9);

    SeismicCodeScope code(scASCE710);
    TCombinatie c;
    c.GroundClass = 3;
    c.Ss = 1.0;
    c.S1 = 0.4;
    c.LongPeriod = 8.0;
    c.ImportanceFactor = 1.5;
    c.ScaleFactor = 1.0;
    c.ReductionFactor = 3.0;
    TMultiModalDesignSpectrum s(c);
    EXPECT_NEAR(s.SpectralAcceleration(false, 1.0), 4.1842 * 1.5 / 3.0, 5e-5);
}

TEST(DesignSpectrum, NSR10ByHand)
{
    // Aa 0.2, Av 0.2, site D: x = 2.5·Aa = 0.5 gives Fa 1.4; Av 0.2 gives Fv 2.0; I 1.
    // P = 2.5·0.2·1.4 = 0.7; Q = 1.2·0.2·2.0 = 0.48; TC = 0.48·0.4/0.28 = 0.6857; TL = 4.8.
    double Fa = 0;
    EXPECT_NEAR(NSRShortPeriodAcceleration(3, Fa, 0.2), 0.7, 1e-12);
    EXPECT_NEAR(Fa, 1.4, 1e-12);
    EXPECT_NEAR(NSR10DesignSpectrum(3, 0.5, 0.2, 0.2, 0, 0, 1.0), 0.7 * kG, 1e-9);
    EXPECT_NEAR(NSR10DesignSpectrum(3, 1.0, 0.2, 0.2, 0, 0, 1.0), 0.48 * kG, 1e-9);
    EXPECT_NEAR(NSR10DesignSpectrum(3, 6.0, 0.2, 0.2, 0, 0, 1.0), 0.48 * 4.8 / 36.0 * kG, 1e-9);
    EXPECT_NEAR(NSR10DesignSpectrum(3, 0.0, 0.2, 0.2, 0, 0, 1.0), 0.4 * 0.7 * kG, 1e-9);
}

TEST(DesignSpectrum, PS92AndNCSE02)
{
    // PS 92 site S1 (class 2, TB 0.2, TC 0.4), plateau: aN·RA·rho·tau/q with RA 2.5, rho 1 at 5 %.
    EXPECT_NEAR(PS92DesignSpectrum(2, false, 0.3, 1.0, 2.0, 5.0, 1.0), 2.0 * 2.5, 1e-12);
    // Vertical on S3: the smaller of S3 and S1, times 0.7.
    const double s3 = PS92DesignSpectrum(4, false, 0.3, 1.0, 2.0, 5.0, 1.0);
    const double s1 = PS92DesignSpectrum(2, false, 0.3, 1.0, 2.0, 5.0, 1.0);
    EXPECT_NEAR(PS92DesignSpectrum(4, true, 0.3, 1.0, 2.0, 5.0, 1.0), 0.7 * std::min(s1, s3), 1e-12);
    EXPECT_EQ(PS92DesignSpectrum(2, false, 0.3, 1.0, 2.0, 0.0, 1.0), 0.0);
    // NCSE-02 soil II (C 1.3), ab 0.5 (rho·ab below 0.981: S = C/1.25), K 1, beta 1, 5 %: plateau 2.5·S·ab.
    EXPECT_NEAR(NCSE02DesignSpectrum(2, 1, false, 0.3, 1.0, 5.0, 0.5, 1.0), 2.5 * 1.3 / 1.25 * 0.5, 1e-12);
    // Importance class 2: rho 1.3 in the ordinate too.
    EXPECT_NEAR(NCSE02DesignSpectrum(2, 2, false, 0.3, 1.0, 5.0, 0.5, 1.0), 2.5 * 1.3 / 1.25 * 0.65, 1e-12);
    EXPECT_EQ(NCSE02DesignSpectrum(2, 1, false, 0.3, 1.0, 0.0, 0.5, 1.0), 0.0);
}

TEST(DesignSpectrum, ParametersThatCannotGiveASpectrumRaise)
{
    TCombinatie c;
    c.GroundClass = 3;
    c.SpectrumType = 1;
    c.GroundAcceleration = 2.0;
    c.BehaviourFactor = 1.5;
    c.Ss = 1.0;
    c.S1 = 0.4;
    c.LongPeriod = 8.0;
    c.ReductionFactor = 1.0;
    c.ImportanceFactor = c.ScaleFactor = 1.0;
    c.DampingPercent = 5;
    const struct {
        const char* name;
        int32_t code;
        void (*change)(TCombinatie&);
    } cases[] = {
        {"zero frequency", scEN1998, [](TCombinatie&) {}},
        {"ASCE Ss 0", scASCE710, [](TCombinatie& x) { x.Ss = 0; }},
        {"ASCE S1 0", scASCE710, [](TCombinatie& x) { x.S1 = 0; }},
        {"ASCE TL 0", scASCE710, [](TCombinatie& x) { x.LongPeriod = 0; }},
        {"NSR reduction 0", scNSR10, [](TCombinatie& x) { x.ReductionFactor = 0; }},
        {"PS 92 class 5", scPS92, [](TCombinatie& x) { x.GroundClass = 5; }},
        {"NCSE-02 soil 0", scNCSE02, [](TCombinatie& x) { x.GroundClass = 20; }},
    };
    for (const auto& e : cases) {
        SCOPED_TRACE(e.name);
        SeismicCodeScope code(e.code);
        TCombinatie x;
        x.Assign(c);
        e.change(x);
        TMultiModalDesignSpectrum s(x);
        const double f = std::string(e.name) == "zero frequency" ? 0.0 : 2.0;
        EXPECT_THROW(s.SpectralAcceleration(false, f), ESpectrumError);
    }
    SeismicCodeScope code(scEN1998);
    try {
        TMultiModalDesignSpectrum(c).SpectralAcceleration(false, 0.0);
    } catch (const ESpectrumError& e) {
        EXPECT_STREQ(e.what(), "Invalid frequency - zero Herz.");
    }
}

} // namespace
} // namespace veltrik
