#pragma once
// One load combination: with which factors the load groups 0..50 act together (entry 51 is carried
// along), how the analysis expands each group, and for a multimodal combination the parameters of its
// design response spectrum.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/TDynamischeLastenCoefficient.h"

namespace veltrik {

// Per-group tables run over the load groups 0..50 and one spare entry.
constexpr int32_t CombinationGroupCount = 52;

enum CombinationKind : uint8_t {
    ckServiceability = 0, // limit states 0, 1, 4
    ckUltimate = 1,       // limit states 2, 3, 5
    ckUnclassified = 2,   // read from a text whose limit-state caption was not recognised
    ckLoadGroup = 3,      // one load group alone
    ckVector = 4,         // made by the analysis driver for its own use
    ckDynamic = 5,        // time-dependent factors
    ckMultimodal = 6,     // response-spectrum parameters
};

enum LimitStateType : uint8_t {
    lsCharacteristic = 0,
    lsQuasiPermanent = 1,
    lsFundamental = 2,
    lsSeismic = 3,
    lsFrequent = 4,
    lsFire = 5,
};

// How the analysis turns one load group of a combination into load cases.
enum GroupMode : uint8_t {
    gmWhole = 0,        // one load case with one factor
    gmPattern = 1,      // each load at either factor (2^n sub-cases)
    gmSeparate = 2,     // the loads one at a time (n sub-cases)
    gmSeismic = 3,      // fed by the multimodal analysis
    gmDynamicEvent = 4, // the path arrays are in PathCoefficients
    gmTrainLoad = 5,    // one sub-case per step of the crane-runway path
};

// The three path arrays of a dynamic-event load group, copied from its load-group entry.
class TMultiModaleCoefficient {
public:
    void Assign(const TMultiModaleCoefficient& Source) { Values = Source.Values; }
    void SetLength(int32_t N);
    // Entry Index (from 1) of array 1, 3 or 2 respectively; an index outside the arrays changes nothing.
    void SetEntry1(int32_t Index, double Value) { Set(0, Index, Value); }
    void SetEntry2(int32_t Index, double Value) { Set(2, Index, Value); }
    void SetEntry3(int32_t Index, double Value) { Set(1, Index, Value); }

    std::array<std::vector<double>, 3> Values;

private:
    void Set(int array, int32_t Index, double Value);
};

class TCombinatie {
public:
    TCombinatie() = default;
    TCombinatie(const TCombinatie&) = delete;
    TCombinatie& operator=(const TCombinatie&) = delete;

    void Assign(const TCombinatie& Source);
    // The largest end time of the 52 dynamic coefficients (0 when all are empty).
    double DynamicDuration() const;
    // A group 1..51 in seismic mode, while the live structure has a multimodal combination.
    bool UsesSeismicGroup() const;

    std::string Name;
    std::array<double, CombinationGroupCount> MaxFactor{};
    std::array<double, CombinationGroupCount> MinFactor{};
    std::array<double, CombinationGroupCount> PsiFactor{};
    std::array<TDynamischeLastenCoefficient, CombinationGroupCount> DynamicCoefficients;
    std::array<TMultiModaleCoefficient, CombinationGroupCount> PathCoefficients;
    std::array<uint8_t, CombinationGroupCount> GroupModes{};
    std::array<int32_t, CombinationGroupCount> SubCaseIndex{};
    std::array<uint8_t, CombinationGroupCount> SubCaseExpanded{};
    uint8_t Kind = 0;
    uint8_t LimitState = 0;

    // Multimodal parameters; their meaning per seismic code is that of TMultiModalDesignSpectrum.
    double MultimodalDirection = 0.0; // rad
    int32_t GroundClass = 0;
    double GroundAcceleration = 0.0;
    double BehaviourFactor = 0.0;
    int32_t DampingPercent = 0;
    double SiteFactor = 0.0;
    double SoilFactor = 0.0;
    double PlateauFactor = 0.0;
    double Exponent1 = 0.0;
    double Exponent2 = 0.0;
    double PeriodB = 0.0;
    double PeriodC = 0.0;
    double PeriodD = 0.0;
    double LowerBoundFactor = 0.0;
    double VerticalBehaviourFactor = 0.0;
    int32_t SpectrumType = 0;
    double Ss = 0.0;
    double S1 = 0.0;
    double LongPeriod = 0.0;
    double Fa = 0.0;
    double Fv = 0.0;
    double ImportanceFactor = 0.0;
    double ScaleFactor = 0.0;
    double ReductionFactor = 0.0;
    double ExtraFactor = 0.0; // stored, not handed to the spectrum
    double VerticalPeriodB = 0.0;
    double VerticalPeriodC = 0.0;
    double VerticalPeriodD = 0.0;
    double VerticalRatio = 0.0;
};

} // namespace veltrik
