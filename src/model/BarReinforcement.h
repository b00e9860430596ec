#pragma once
// The reinforcement design results of one bar as the structure model keeps them: the 80-byte record of
// sixteen counts and two values, filled from the design results of the reinforced-concrete design.

#include <cstddef>
#include <cstdint>

namespace veltrik {

#pragma pack(push, 1)
struct TReinforcementRecord {
    int32_t Counts[16]; // the 1st, 3rd, .. 13th are bar counts of the design positions
    double Values[2];
    bool operator==(const TReinforcementRecord&) const = default;
};
#pragma pack(pop)
static_assert(sizeof(TReinforcementRecord) == 80);
static_assert(offsetof(TReinforcementRecord, Values) == 64);

// What the model asks of the reinforced-concrete design about one bar's results. The design installs it
// at start-up; until then the defaults report that the design is missing from this build.
class IBarReinforcementResults {
public:
    virtual ~IBarReinforcementResults() = default;
    // False when any design value of the bar holds the no-solution marker -1.
    virtual bool IsBarReinforcementValid(int32_t bar);
    // Fills the record from the bar's design results; on failure the record is zeroed and false returned.
    virtual bool FillBarReinforcementRecord(int32_t bar, TReinforcementRecord& record);
};

IBarReinforcementResults& BarReinforcementResults();
// Installs the results (not owned; nullptr brings the defaults back) and returns the ones replaced.
IBarReinforcementResults* SetBarReinforcementResults(IBarReinforcementResults* Results);

} // namespace veltrik
