#pragma once
// The data behind the combination filter: one item per static combination with the largest displacement
// resultant and the largest fibre stress its result series holds, and the criteria (a band of
// percentages of the largest value, and limit states left out) that pick items for removal.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace veltrik {

class TCombinaties;
class TResultatenReeks;

// The two result kinds the filter compares.
constexpr uint8_t ResultKindDisplacement = 0;
constexpr uint8_t ResultKindStress = 1;

class TFilterGegegevensCombinatie {
public:
    TFilterGegegevensCombinatie() = default;
    virtual ~TFilterGegegevensCombinatie() { FSeries = nullptr; } // the series belongs to the results

    // Stores the series (not owned) and computes both maxima from it.
    void SetSeries(const TResultatenReeks* Series);
    const TResultatenReeks* GetSeries() const { return FSeries; }
    // Entry Kind of the maxima (0 outside 0..1).
    double GetMaximum(uint8_t Kind) const { return Kind < 2 ? FMaxima[Kind] : 0.0; }
    uint8_t GetActive() const { return FActive; }
    void SetActive(uint8_t Value) { FActive = Value; }

private:
    void ComputeMaxima();

    uint8_t FActive = 1;
    const TResultatenReeks* FSeries = nullptr;
    std::array<double, 2> FMaxima{};
};

class TFilterGegevens {
public:
    TFilterGegevens() = default;
    virtual ~TFilterGegevens() = default;
    TFilterGegevens(const TFilterGegevens&) = delete;
    TFilterGegevens& operator=(const TFilterGegevens&) = delete;

    int32_t ItemCount() const { return static_cast<int32_t>(FItems.size()); }
    // Resizes the array; new slots are empty.
    void SetItemCount(int32_t N);
    // Item Index (1-based), nullptr outside 1..count or for an empty slot.
    TFilterGegegevensCombinatie* GetItem(int32_t Index) const;
    // Stores Item (owned) in slot Index; ignored outside 1..count.
    void SetItem(int32_t Index, std::unique_ptr<TFilterGegegevensCombinatie> Item);

    int32_t MatchCount() const { return static_cast<int32_t>(FMatches.size()); }
    // The Index-th matching item (1-based), nullptr outside 1..count.
    TFilterGegegevensCombinatie* GetMatch(int32_t Index) const;

    void SetLowerBound(int32_t Value) { FLowerBound = Value; }
    void SetUpperBound(int32_t Value) { FUpperBound = Value; }
    void SetExclusions(uint8_t LoadGroup, uint8_t Uls, uint8_t SlsQuasiPermanent, uint8_t SlsFrequent,
                       uint8_t SlsCharacteristic);
    // Rebuilds the matches: the active items whose value of Kind, as a whole percentage of Maximum
    // (rounded half to even; 0 when Maximum is 0), lies between the bounds inclusive, less those whose
    // combination (the i-th static one of Combinations) is of an excluded kind or limit state.
    void ApplyCriteria(uint8_t Kind, double Maximum, const TCombinaties& Combinations);

private:
    std::vector<std::unique_ptr<TFilterGegegevensCombinatie>> FItems;
    std::vector<TFilterGegegevensCombinatie*> FMatches;
    int32_t FLowerBound = 0;
    int32_t FUpperBound = 0;
    uint8_t FExcludeLoadGroup = 0;
    uint8_t FExcludeUls = 0;
    uint8_t FExcludeQuasiPermanent = 0;
    uint8_t FExcludeFrequent = 0;
    uint8_t FExcludeCharacteristic = 0;
};

// The colour of the bar that shows an item's percentage of the largest value: yellow, green above 30 %,
// red above 80 %; and its length in pixels (40 for 100 %).
enum class TFilterBarColour { Yellow, Green, Red };
TFilterBarColour FilterBarColour(double Percentage);
int32_t FilterBarLength(double Percentage);

// The whole-number percentage of Value against Maximum, rounded half to even; 0 when Maximum is 0.
int32_t FilterPercentage(double Value, double Maximum);

} // namespace veltrik
