#pragma once
// The reinforcement design results of one bar as the structure model keeps them: the 80-byte record of
// sixteen counts and two values, filled from the design results of the reinforced-concrete design.

#include <cstddef>
#include <cstdint>

namespace veltrik {

// The integer fields of a reinforcement record, in record order: per face (top, then bottom) the first
// layer's group 1 and group 2 and the second layer, each as diameter (mm) and count; the side bars (per
// side); the stirrups (diameter, closed stirrups per section).
namespace rebarfield {
enum : int {
    TopDiam1, TopCount1, TopDiam2, TopCount2, TopDiam3, TopCount3,
    BottomDiam1, BottomCount1, BottomDiam2, BottomCount2, BottomDiam3, BottomCount3,
    SideDiam, SideCount, StirrupDiam, StirrupCount,
    Count
};
} // namespace rebarfield

#pragma pack(push, 1)
struct TReinforcementRecord {
    int32_t Counts[16]; // the fields of rebarfield, in that order
    double Values[2];   // the stirrup spacing (mm) and the signed stirrup requirement (mm²/m)
    bool operator==(const TReinforcementRecord&) const = default;

    // Fields by value (the record is packed: no reference to a field is handed out).
    int32_t Field(int Index) const { return Counts[Index]; }
    void SetField(int Index, int32_t Value) { Counts[Index] = Value; }
    double StirrupSpacing() const { return Values[0]; }
    void SetStirrupSpacing(double Value) { Values[0] = Value; }
    double AsStirrups() const { return Values[1]; }
    void SetAsStirrups(double Value) { Values[1] = Value; }
};
#pragma pack(pop)
static_assert(sizeof(TReinforcementRecord) == 80);
static_assert(offsetof(TReinforcementRecord, Values) == 64);

// What the model asks of the reinforced-concrete design about one bar's results. The design installs it
// at start-up; until then (tests) the defaults report that the design is missing.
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
