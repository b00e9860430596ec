#pragma once
// The reinforcement design run: every concrete bar designed at its eleven stations from the limit-state
// envelopes, running the analysis first when results are missing, after a check that the envelopes the
// concrete code needs exist.

#include <cstdint>

namespace veltrik {

class IDesignRunProgress;
struct TFixedSectionRecord;

// The run. ProgressOwner nullptr: the run shows its own window (dialog 5025) and starts a missing
// analysis as the menu does; otherwise the progress goes to the caller's window. A run while the results
// of an earlier one stand (ReinforcementDesignDone) only beeps.
// UnsetLengths (the reinforcement command, which no design dialog's length run precedes): the designable
// concrete columns whose buckling length in the plane nobody set have it computed before the design, as
// the concrete design dialog computes it, and the engineer is told after the design; what was computed and
// what was kept is written there.
struct TUnsetColumnLengths;
void CalculateReinforcement(IDesignRunProgress* ProgressOwner = nullptr, TUnsetColumnLengths* UnsetLengths = nullptr);

// Makes the bars' reinforcement records from the design when the design stands but the records do not
// hold one for every bar (the design run alone does not make them, and a change of the model takes them
// away). True when every bar has its record then.
bool MakeMissingReinforcementRecords();

// Designs the reinforcement of one bar again (after its buckling data changed), as the run does, when
// the run's results stand; nothing otherwise (false). The bar is designed for the limit-state envelopes
// whatever series is shown, which is shown again after; the analysis model's record of the bar is made
// again; a reinforcement that is not valid is reported (text 33650) and kept. True when it is valid.
bool RedesignBarReinforcement(int32_t Bar);

// Shapes beyond the designable ones (1, 2, 3, 5, 7, 9, 10, 11) that the concrete design also takes: none.
bool IsExtraConcreteShape(const TFixedSectionRecord& Section);
// A concrete bar (material kind 2) whose shape the design takes.
bool IsDesignableConcreteBar(int32_t Bar);

// Whether the design standing (ReinforcementDesignDone) failed at some designable bar: a check its
// reinforcement did not pass, or a station without a solution. Such a design is no reason to refuse to
// design again.
bool ReinforcementDesignFailed();

// The design of one bar as the run drives it: the bar, then its eleven stations, then what follows the
// stations. The run designs with the section core of the concrete design; tests may install a stand-in.
class IReinforcementCore {
public:
    virtual ~IReinforcementCore() = default;
    // The bar's status byte is 255 (all in order) when this is called.
    virtual void BeginBar(int32_t Bar) = 0;
    virtual void DesignStation(int32_t Bar, int32_t Station) = 0;
    virtual void FinishBar(int32_t Bar) = 0;
};
// Installs a core (not owned); nullptr restores the section core. Returns the previous one.
IReinforcementCore* SetReinforcementCore(IReinforcementCore* Core);

} // namespace veltrik
