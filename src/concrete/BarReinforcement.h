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

// False when any design value of the bar holds the no-solution marker -1.
bool IsBarReinforcementValid(int32_t bar);
// Fills the record from the bar's design results; on failure the record is zeroed and false returned.
bool FillBarReinforcementRecord(int32_t bar, TReinforcementRecord& record);

} // namespace veltrik
