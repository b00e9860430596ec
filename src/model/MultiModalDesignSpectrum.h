#pragma once
// Design response spectra of the seismic codes for the multimodal analysis: the ordinate in m/s² for a
// mode of given frequency, from the seismic parameters of a multimodal combination and SeismicCode.
// The code formulas are pure functions of their arguments.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace veltrik {

class TCombinatie;

// A spectrum that cannot be evaluated: a frequency of 0 Hz or parameters that would give a spectrum of
// zeros or a division by zero.
class ESpectrumError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TMultiModalDesignSpectrum {
public:
    explicit TMultiModalDesignSpectrum(const TCombinatie& Parameters);

    // The design spectral acceleration (m/s²) for a mode of Frequency Hz; Vertical for the vertical
    // direction. Raises ESpectrumError for 0 Hz and for parameters the code cannot evaluate.
    double SpectralAcceleration(bool Vertical, double Frequency) const;
    // The ordinate at T = 0 (the acceleration of a rigid structure), with the same factors: what the
    // mass left out of the computed modes feels.
    double ZeroPeriodAcceleration(bool Vertical) const;
    // One ordinate for period T by SeismicCode, before the factors of the American codes.
    double DesignSpectrumValue(bool Vertical, double T) const;

    double SoilFactor, PlateauFactor, Exponent1, Exponent2, PeriodB, PeriodC, PeriodD, LowerBoundFactor;
    double VerticalPeriodB, VerticalPeriodC, VerticalPeriodD, VerticalRatio;
    int32_t GroundClass, DampingPercent;
    double BehaviourFactor, VerticalBehaviourFactor, GroundAcceleration, SiteFactor;
    int32_t SpectrumType;
    double Ss, S1, LongPeriod, Fa, Fv, ImportanceFactor, ScaleFactor, ReductionFactor;

private:
    void CheckParameters() const;
    double DesignAccelerationAt(bool Vertical, double T) const;
};

// The Eurocode 8 shape with every parameter given (w0 2/3 in the EN form, 1 in the ENV form). Divisor
// is the spectrum type of the EN vertical rule.
double GeneralDesignSpectrum(bool Vertical, bool ENForm, int32_t Divisor, double T, double ag, double q, double S,
                             double beta0, double kd1, double kd2, double TB, double TC, double TD, double LowerBound);
// EN 1998-1 with user-defined S, TB, TC, TD and lower-bound factor: the exponents 2/3 and 5/3; 0 for
// q <= 0.
double FixedExponentDesignSpectrum(double T, double ag, double q, double S, double TB, double TC, double TD,
                                   double LowerBound);
// EN 1998-1 (ground types A..E = 1..5, spectrum type 1 or 2) or ENV 1998-1 (subsoil classes A..C =
// 1..3); 0 for q <= 0.
double GroundTypeDesignSpectrum(int32_t GroundClass, bool Vertical, bool ENForm, int32_t SpectrumType, double ag,
                                double q, double T);
// PS 92, site classes S0..S3 = 1..4; 0 for a damping or q <= 0.
double PS92DesignSpectrum(int32_t Site, bool Vertical, double T, double q, double aN, double xi, double tau);
// NCSE-02, soil types I..IV = 1..4, importance class 2 special; 0 for a damping <= 0.
double NCSE02DesignSpectrum(int32_t Soil, int32_t Importance, bool Vertical, double T, double K, double Omega,
                            double ab, double beta);
// ASCE 7-10 11.4.5 (m/s²); site classes A..E = 0..4 take Fa, Fv from Tables 11.4-1 and 11.4-2.
double ASCE710DesignSpectrum(int32_t SiteClass, double T, double Ss, double S1, double TL, double Fa, double Fv);

// The spectrum a multimodal combination is taken with, in words for the dialog and the modal results: under
// EN 1998-1 its type, which no field sets, so it is Type 2 unless the combination says 1; under the other
// seismic codes the code's name.
std::string SpectrumTypeNote(int32_t SpectrumType = 0);
// What the name of a response-spectrum series adds so that the series list and every title it goes into
// say which spectrum it is: " (EN 1998-1, Type 2)" under EN 1998-1 (Type 1 when the combination says 1), the
// code's name under the other seismic codes, whose spectra have no type (" (ENV 1998-1)").
std::string SpectrumSeriesNameSuffix(int32_t SpectrumType);
// The name of the response-spectrum series of multimodal combination Number, in the program's language,
// with the suffix above. A language file without the text gives the name such series had before they
// followed the language, so that a project's stored series and the new ones still read alike.
std::string SpectrumSeriesName(int32_t Number, int32_t SpectrumType);
// What the name of a time-integration series adds: no input gives the integration a damping.
std::string UndampedSeriesNameSuffix();
// NSR-10 A.2.6 (m/s²).
double NSR10DesignSpectrum(int32_t SiteClass, double T, double Aa, double Av, double Fa, double Fv, double I);

// ASCE 7-10 Tables 11.4-1 (Fa at Ss) and 11.4-2 (Fv at S1), interpolated, for site classes 0..4; any
// other class leaves Fa and Fv as they are.
void SiteCoefficients(int32_t SiteClass, double& Fa, double& Fv, double Ss, double S1);
// SDS = 2/3·Fa·Ss in g; sets Fa.
double ASCEShortPeriodAcceleration(int32_t SiteClass, double& Fa, double Ss);
// 2.5·Aa·Fa in g; sets Fa from the table at 2.5·Aa.
double NSRShortPeriodAcceleration(int32_t SiteClass, double& Fa, double Aa);

} // namespace veltrik
