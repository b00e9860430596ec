#include "model/MultiModalDesignSpectrum.h"

#include <cmath>
#include <iterator>

#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "model/LoadGroupFlags.h"
#include "model/LoadMasses.h"
#include "model/TCombinatie.h"

namespace veltrik {

namespace {

// Start value, plateau factor and exponents of the EN 1998-1 shapes.
constexpr double kStartEN = 2.0 / 3.0;
constexpr double kStartENV = 1.0;
constexpr double kPlateau = 2.5;
constexpr double kLowerBoundFactor = 0.2;
// Below this the products of the American codes count as zero.
constexpr double kTinyProduct = 1e-8;
// Periods below this return the plateau of the American codes.
constexpr double kNegativePeriod = -0.001;

struct TGroundType {
    double S, TB, TC;
};
// EN 1998-1 Tables 3.2 (type 1) and 3.3 (type 2), recommended values; ground types A..E.
constexpr TGroundType kType1[5] = {
    {1.0, 0.15, 0.4}, {1.2, 0.15, 0.5}, {1.15, 0.2, 0.6}, {1.35, 0.2, 0.8}, {1.4, 0.15, 0.5}};
constexpr TGroundType kType2[5] = {
    {1.0, 0.05, 0.25}, {1.35, 0.05, 0.25}, {1.5, 0.1, 0.25}, {1.8, 0.1, 0.3}, {1.6, 0.05, 0.25}};

// The Eurocode 8 shape (EN 1998-1 (3.13)-(3.16); ENV 1998-1 (4.1)-(4.4)) with its lower bound.
double EurocodeShape(double T, double ag, double q, double S, double w0, double beta0, double kd1, double kd2,
                     double TB, double TC, double TD, double lowerBound)
{
    double v;
    if (T < TB)
        v = ag * S * (w0 + (T / TB) * (beta0 / q - w0));
    else if (T < TC)
        v = ag * S * beta0 / q;
    else if (T < TD)
        v = ag * S * beta0 / q * std::pow(TC / T, kd1);
    else
        v = ag * S * beta0 / q * std::pow(TC / TD, kd1) * std::pow(TD / T, kd2);
    if (lowerBound * ag > v)
        v = lowerBound * ag;
    return v;
}

// EN 1998-1 3.2.2.3: the vertical ordinate from the horizontal formula with avg/ag 0.9 (type 1) or
// 0.45 (type 2).
double VerticalEN(double v, double S, int32_t spectrumType)
{
    const double divisor = spectrumType == 1 ? 1.0 : 2.0;
    return v / S * 0.9 / divisor;
}

// ENV 1998-1 4.2.4: the vertical ordinate as a share of the horizontal one.
double VerticalENV(double v, double T)
{
    if (T < 0.15)
        return 0.7 * v;
    if (T > 0.5)
        return 0.5 * v;
    return v * (0.7 - (T - 0.15) * 0.2 / 0.35);
}

// Linear interpolation through a table of (x, y) breakpoints, constant outside; a value on a
// breakpoint takes that breakpoint.
double Interpolate(const double (*table)[2], int n, double x)
{
    if (x <= table[0][0])
        return table[0][1];
    for (int i = 1; i < n; ++i)
        if (x <= table[i][0])
            return table[i - 1][1] + (x - table[i - 1][0]) * (table[i][1] - table[i - 1][1]) /
                                         (table[i][0] - table[i - 1][0]);
    return table[n - 1][1];
}

double SiteFa(int32_t k, double Ss)
{
    // ASCE 7-10 Table 11.4-1, Ss = 0.25, 0.5, 0.75, 1.0, 1.25.
    static const double C[][2] = {{0.5, 1.2}, {1.0, 1.0}};
    static const double D[][2] = {{0.25, 1.6}, {0.75, 1.2}, {1.25, 1.0}};
    static const double E[][2] = {{0.25, 2.5}, {0.5, 1.7}, {0.75, 1.2}, {1.0, 0.9}};
    switch (k) {
    case 0:
        return 0.8;
    case 1:
        return 1.0;
    case 2:
        return Interpolate(C, 2, Ss);
    case 3:
        return Interpolate(D, 3, Ss);
    default:
        return Interpolate(E, 4, Ss);
    }
}

double SiteFv(int32_t k, double S1)
{
    // ASCE 7-10 Table 11.4-2, S1 = 0.1, 0.2, 0.3, 0.4, 0.5.
    static const double C[][2] = {{0.1, 1.7}, {0.5, 1.3}};
    static const double D[][2] = {{0.1, 2.4}, {0.2, 2.0}, {0.4, 1.6}, {0.5, 1.5}};
    static const double E[][2] = {{0.1, 3.5}, {0.2, 3.2}, {0.4, 2.4}};
    switch (k) {
    case 0:
        return 0.8;
    case 1:
        return 1.0;
    case 2:
        return Interpolate(C, 2, S1);
    case 3:
        return Interpolate(D, 4, S1);
    default:
        return Interpolate(E, 3, S1);
    }
}

bool IsTabulatedSiteClass(int32_t k)
{
    return k >= 0 && k <= 4;
}

// The four branches shared by the ASCE 7-10 11.4.5 and NSR-10 A.2.6.1 spectra: a rise from 0.4 Plateau at
// T = 0 to Plateau at T0, the plateau up to TC, LongFactor / T up to TL, LongFactor TL / T² beyond; a negative
// period gives the plateau.
double AmericanSpectrumShape(double T, double Plateau, double LongFactor, double T0, double TC, double TL)
{
    if (T < kNegativePeriod)
        return Plateau;
    if (T <= T0)
        return Plateau * (0.4 + 0.6 * T / T0);
    if (T <= TC)
        return Plateau;
    if (T <= TL)
        return LongFactor / T;
    return LongFactor * TL / (T * T);
}

} // namespace

double GeneralDesignSpectrum(bool Vertical, bool ENForm, int32_t Divisor, double T, double ag, double q, double S,
                             double beta0, double kd1, double kd2, double TB, double TC, double TD, double LowerBound)
{
    const double w0 = ENForm ? kStartEN : kStartENV;
    double v = EurocodeShape(T, ag, q, S, w0, beta0, kd1, kd2, TB, TC, TD, LowerBound);
    if (!Vertical)
        return v;
    return ENForm ? VerticalEN(v, S, Divisor) : VerticalENV(v, T);
}

double FixedExponentDesignSpectrum(double T, double ag, double q, double S, double TB, double TC, double TD,
                                   double LowerBound)
{
    if (q <= 0.0)
        return 0.0;
    return EurocodeShape(T, ag, q, S, kStartEN, kPlateau, 2.0 / 3.0, 5.0 / 3.0, TB, TC, TD, LowerBound);
}

double GroundTypeDesignSpectrum(int32_t GroundClass, bool Vertical, bool ENForm, int32_t SpectrumType, double ag,
                                double q, double T)
{
    if (q <= 0.0)
        return 0.0;
    if (!ENForm) {
        // ENV 1998-1 Table 4.1, subsoil classes A..C.
        const int32_t c = GroundClass;
        const double TB = 0.05 * c + 0.05;
        const double TC = 0.2 * c + 0.2;
        const double S = c == 3 ? 0.9 : 1.0;
        double v =
            EurocodeShape(T, ag, q, S, kStartENV, kPlateau, 2.0 / 3.0, 5.0 / 3.0, TB, TC, 3.0, kLowerBoundFactor);
        return Vertical ? VerticalENV(v, T) : v;
    }
    if (Vertical) {
        // EN 1998-1 Table 3.4.
        double v = EurocodeShape(T, ag, q, 1.0, kStartEN, kPlateau, 1.0, 2.0, 0.05, 0.15, 1.0, kLowerBoundFactor);
        return VerticalEN(v, 1.0, SpectrumType);
    }
    const TGroundType& g = (SpectrumType == 1 ? kType1 : kType2)[GroundClass - 1];
    const double TD = SpectrumType == 1 ? 2.0 : 1.2;
    return EurocodeShape(T, ag, q, g.S, kStartEN, kPlateau, 1.0, 2.0, g.TB, g.TC, TD, kLowerBoundFactor);
}

double PS92DesignSpectrum(int32_t Site, bool Vertical, double T, double q, double aN, double xi, double tau)
{
    if (xi <= 0.0 || q <= 0.0)
        return 0.0;
    static const double kTB[4] = {0.15, 0.20, 0.30, 0.45};
    static const double kTD[4] = {2.67, 3.20, 3.85, 4.44};
    const double RA = Site == 1 ? 2.5 : 3.0 - 0.25 * Site;
    const double TB = kTB[Site - 1];
    const double TC = 2.0 * TB;
    const double TD = kTD[Site - 1];
    const double rho = std::pow(5.0 / xi, 0.4);
    double v;
    if (T < TB) {
        const double D = 2.5 * rho / (1.0 - (T / TB) * (1.0 - 2.5 * rho / q));
        v = aN * RA * rho * tau / D;
    } else if (T < TC) {
        v = aN * RA * rho * tau / q;
    } else if (T < TD) {
        v = aN * RA * std::pow(TC / T, 2.0 / 3.0) * rho * tau / q;
    } else {
        v = aN * RA * std::pow(TC / TD, 2.0 / 3.0) * std::pow(TD / T, 5.0 / 3.0) * rho * tau / q;
    }
    if (!Vertical)
        return v;
    if (Site > 2)
        v = std::min(v, PS92DesignSpectrum(2, false, T, q, aN, xi, tau));
    return 0.7 * v;
}

double NCSE02DesignSpectrum(int32_t Soil, int32_t Importance, bool Vertical, double T, double K, double Omega,
                            double ab, double beta)
{
    if (Omega <= 0.0)
        return 0.0;
    static const double kC[4] = {1.0, 1.3, 1.6, 2.0};
    const double C = kC[Soil - 1];
    const double rho = Importance == 2 ? 1.3 : 1.0;
    const double a = rho * ab;
    double S;
    if (a <= 0.981)
        S = C / 1.25;
    else if (a <= 3.924)
        S = C / 1.25 + 3.33 * (a / 9.81 - 0.1) * (1.0 - C / 1.25);
    else
        S = 1.0;
    const double TA = K * C / 10.0;
    const double TB = K * C / 2.5;
    double v;
    if (T < TA)
        v = (1.0 + (2.5 * beta - 1.0) * T / TA) * S * a;
    else if (T < TB)
        v = 2.5 * beta * S * a;
    else
        v = (K * C / T) * beta * S * a;
    v *= std::pow(5.0 / Omega, 0.4);
    return Vertical ? 0.7 * v : v;
}

void SiteCoefficients(int32_t SiteClass, double& Fa, double& Fv, double Ss, double S1)
{
    if (!IsTabulatedSiteClass(SiteClass))
        return;
    Fa = SiteFa(SiteClass, Ss);
    Fv = SiteFv(SiteClass, S1);
}

double ASCEShortPeriodAcceleration(int32_t SiteClass, double& Fa, double Ss)
{
    if (IsTabulatedSiteClass(SiteClass))
        Fa = SiteFa(SiteClass, Ss);
    return Ss * Fa * 2.0 / 3.0;
}

double NSRShortPeriodAcceleration(int32_t SiteClass, double& Fa, double Aa)
{
    const double x = 2.5 * Aa;
    if (IsTabulatedSiteClass(SiteClass))
        Fa = SiteFa(SiteClass, x);
    return x * Fa;
}

double ASCE710DesignSpectrum(int32_t SiteClass, double T, double Ss, double S1, double TL, double Fa, double Fv)
{
    SiteCoefficients(SiteClass, Fa, Fv, Ss, S1);
    // ASCE 7-10 (11.4-3), (11.4-4) and 11.4.5.
    const double SDS = 2.0 / 3.0 * Fa * Ss;
    const double SD1 = 2.0 / 3.0 * Fv * S1;
    double T0 = 0.2, TS = 1.0;
    if (std::fabs(SDS) >= kTinyProduct && std::fabs(SD1) >= kTinyProduct) {
        T0 = 0.2 * SD1 / SDS;
        TS = SD1 / SDS;
    }
    return AmericanSpectrumShape(T, SDS, SD1, T0, TS, TL) * StandardGravity;
}

double NSR10DesignSpectrum(int32_t SiteClass, double T, double Aa, double Av, double Fa, double Fv, double I)
{
    SiteCoefficients(SiteClass, Fa, Fv, 2.5 * Aa, Av);
    // NSR-10 A.2.6.1.
    const double P = 2.5 * Aa * Fa * I;
    const double Q = 1.2 * Av * Fv * I;
    double T0 = 0.2, TC = 0.96;
    if (std::fabs(Aa * Fa) >= kTinyProduct && std::fabs(Av * Fv) >= kTinyProduct) {
        T0 = 0.1 * Av * Fv / (Aa * Fa);
        TC = 0.48 * Av * Fv / (Aa * Fa);
    }
    const double TL = 2.4 * Fv;
    return AmericanSpectrumShape(T, P, Q, T0, TC, TL) * StandardGravity;
}

TMultiModalDesignSpectrum::TMultiModalDesignSpectrum(const TCombinatie& c)
    : SoilFactor(c.SoilFactor), PlateauFactor(c.PlateauFactor), Exponent1(c.Exponent1), Exponent2(c.Exponent2),
      PeriodB(c.PeriodB), PeriodC(c.PeriodC), PeriodD(c.PeriodD), LowerBoundFactor(c.LowerBoundFactor),
      VerticalPeriodB(c.VerticalPeriodB), VerticalPeriodC(c.VerticalPeriodC), VerticalPeriodD(c.VerticalPeriodD),
      VerticalRatio(c.VerticalRatio), GroundClass(c.GroundClass), DampingPercent(c.DampingPercent),
      BehaviourFactor(c.BehaviourFactor), VerticalBehaviourFactor(c.VerticalBehaviourFactor),
      GroundAcceleration(c.GroundAcceleration), SiteFactor(c.SiteFactor), SpectrumType(c.SpectrumType), Ss(c.Ss),
      S1(c.S1), LongPeriod(c.LongPeriod), Fa(c.Fa), Fv(c.Fv), ImportanceFactor(c.ImportanceFactor),
      ScaleFactor(c.ScaleFactor), ReductionFactor(c.ReductionFactor)
{
}

void TMultiModalDesignSpectrum::CheckParameters() const
{
    switch (SeismicCode) {
    case scPS92:
        if (GroundClass < 1 || GroundClass > 4)
            throw ESpectrumError("Invalid spectrum - PS 92 site class outside S0 to S3.");
        break;
    case scNCSE02: {
        const int32_t soil = GroundClass % 10;
        if (soil < 1 || soil > 4)
            throw ESpectrumError("Invalid spectrum - NCSE-02 soil type outside I to IV.");
        break;
    }
    case scASCE710:
    case scNSR10:
        if (Ss <= 0.0 || S1 <= 0.0)
            throw ESpectrumError(SeismicCode == scASCE710
                                     ? "Invalid spectrum - mapped accelerations Ss and S1 must be above zero."
                                     : "Invalid spectrum - accelerations Aa and Av must be above zero.");
        if (SeismicCode == scASCE710 && LongPeriod <= 0.0)
            throw ESpectrumError("Invalid spectrum - long-period transition period TL must be above zero.");
        if (ReductionFactor <= 0.0)
            throw ESpectrumError("Invalid spectrum - response modification factor must be above zero.");
        break;
    default:
        break;
    }
}

double TMultiModalDesignSpectrum::DesignSpectrumValue(bool Vertical, double T) const
{
    switch (SeismicCode) {
    case scEN1998:
        if (GroundClass >= 1 && GroundClass <= 5)
            return GroundTypeDesignSpectrum(GroundClass, Vertical, true, SpectrumType, GroundAcceleration,
                                            Vertical ? VerticalBehaviourFactor : BehaviourFactor, T);
        if (Vertical)
            return FixedExponentDesignSpectrum(T, GroundAcceleration * VerticalRatio, VerticalBehaviourFactor, 1.0,
                                               VerticalPeriodB, VerticalPeriodC, VerticalPeriodD, LowerBoundFactor);
        return FixedExponentDesignSpectrum(T, GroundAcceleration, BehaviourFactor, SoilFactor, PeriodB, PeriodC,
                                           PeriodD, LowerBoundFactor);
    case scENV1998:
        if (GroundClass >= 1 && GroundClass <= 3)
            return GroundTypeDesignSpectrum(GroundClass, Vertical, false, 1, GroundAcceleration, BehaviourFactor, T);
        return GeneralDesignSpectrum(Vertical, false, 1, T, GroundAcceleration, BehaviourFactor, SoilFactor,
                                     PlateauFactor, Exponent1, Exponent2, PeriodB, PeriodC, PeriodD, kLowerBoundFactor);
    case scPS92:
        return PS92DesignSpectrum(GroundClass, Vertical, T, BehaviourFactor, GroundAcceleration, DampingPercent,
                                  SiteFactor);
    case scNCSE02:
        return NCSE02DesignSpectrum(GroundClass % 10, GroundClass / 10, Vertical, T, BehaviourFactor, DampingPercent,
                                    GroundAcceleration, SiteFactor);
    case scASCE710:
        return ASCE710DesignSpectrum(GroundClass, T, Ss, S1, LongPeriod, Fa, Fv);
    case scNSR10:
        return NSR10DesignSpectrum(GroundClass, T, Ss / 3.75, S1 / 1.8, Fa, Fv, ImportanceFactor);
    default:
        return 0.0;
    }
}

double TMultiModalDesignSpectrum::SpectralAcceleration(bool Vertical, double Frequency) const
{
    if (Frequency == 0.0)
        throw ESpectrumError("Invalid frequency - zero Herz.");
    return DesignAccelerationAt(Vertical, 1.0 / Frequency);
}

double TMultiModalDesignSpectrum::ZeroPeriodAcceleration(bool Vertical) const
{
    return DesignAccelerationAt(Vertical, 0.0);
}

double TMultiModalDesignSpectrum::DesignAccelerationAt(bool Vertical, double T) const
{
    CheckParameters();
    double v = DesignSpectrumValue(Vertical, T);
    if (SeismicCode == scASCE710)
        v = v * ImportanceFactor * ScaleFactor / ReductionFactor;
    else if (SeismicCode == scNSR10)
        v = v * ScaleFactor / ReductionFactor;
    return v;
}

namespace {
constexpr int kTextGroup = 3147, kSpectrumTypeText = 3, kSpectrumOfCodeText = 5;
constexpr int kSpectrumTypeSuffixText = 31750, kUndampedSuffixText = 31751, kSpectrumSeriesNameText = 31752;

// The seismic codes as the load-group dialog lists them, without the country.
const char* SeismicCodeName(int32_t Code)
{
    static const char* const kNames[] = {"EN 1998-1", "ENV 1998-1", "PS 92", "NSCE-02", "ASCE 7-10", "NSR-10"};
    return Code >= 0 && Code < static_cast<int32_t>(std::size(kNames)) ? kNames[Code] : "";
}
} // namespace

std::string SpectrumTypeNote(int32_t SpectrumType)
{
    if (SeismicCode != scEN1998)
        return FormatCheckedArguments(GetLanguageText(kTextGroup, kSpectrumOfCodeText, CurrentLanguage),
                                      {SeismicCodeName(SeismicCode)});
    return FormatCheckedArguments(GetLanguageText(kTextGroup, kSpectrumTypeText, CurrentLanguage),
                                  {SpectrumType == 1 ? "1" : "2"});
}

std::string SpectrumSeriesNameSuffix(int32_t SpectrumType)
{
    // A code without spectrum types is named as it stands: its design spectrum differs from that of
    // EN 1998-1 (ENV 1998-1, the project's default, gives another base shear), so the name must say which.
    if (SeismicCode != scEN1998) {
        const std::string code = SeismicCodeName(SeismicCode);
        return code.empty() ? std::string() : " (" + code + ")";
    }
    const std::string text = GetLanguageText(0, kSpectrumTypeSuffixText, CurrentLanguage);
    if (text.empty())
        return {};
    return " " + FormatCheckedArguments(text, {SpectrumType == 1 ? "1" : "2"});
}

std::string SpectrumSeriesName(int32_t Number, int32_t SpectrumType)
{
    std::string text;
    for (int language : {CurrentLanguage, static_cast<int>(lngEnglish), static_cast<int>(lngDutch)}) {
        text = GetLanguageText(0, kSpectrumSeriesNameText, language);
        if (!text.empty())
            break;
    }
    if (text.empty())
        text = "Multimodale combinatie: %s";
    return FormatCheckedArguments(text, {std::to_string(Number)}) + SpectrumSeriesNameSuffix(SpectrumType);
}

std::string UndampedSeriesNameSuffix()
{
    const std::string text = GetLanguageText(0, kUndampedSuffixText, CurrentLanguage);
    return text.empty() ? std::string() : " " + text;
}

} // namespace veltrik
