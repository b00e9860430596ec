#pragma once
// The section optimiser run as the main window's "Optimise structure" runs it. A new section changes the
// stiffness of its bar, so the forces and the computed buckling lengths of the whole structure move with
// it: a search on the forces of the last analysis alone can leave a bar that fails its check once the
// structure is analysed and checked again. So the run goes in rounds: search, analysis, member checks,
// until a round changes no section or an assignment comes back (the best round in which every bar holds
// the target is then put back and analysed and checked once more). At the end it tells what changed and
// which bars in scope still exceed the target after the last check.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "codes/SectionOptimiser.h"
#include "model/TFixedSectionRecord.h"

namespace veltrik {

struct TOptimisationRunRequest {
    uint8_t Criterion = ocBoth;
    uint8_t Scope = osAll;
    TOptimisationSettings Settings{};
    double Target = 1.0; // the largest ratio a bar may have
    bool KeepEqualSections = false;
    bool SameSectionPerType = false;
    // False: the bars keep their sections and the check objects hold the sections found (OptimalSection)
    // for the confirmation; the results are those of the bars' own sections again.
    bool ReplaceAutomatically = true;
};

// What the run calls besides the optimiser. Analyse is the analysis as F9 runs it (the model's own
// settings); Check the member checks as F3 runs them. Optimise runs one search round (empty: the
// optimiser itself); Phase reports the phase of the run (a text number of the main window's texts and
// the overall percentage).
struct TOptimisationRunServices {
    std::function<void()> Analyse;
    std::function<void()> Check;
    std::function<bool(const TOptimisationRunRequest& Request)> Optimise;
    std::function<void(int TextNumber, int Percent)> Phase;
    // Whether the user asked the run to stop (checked between rounds).
    std::function<bool()> Stopped;
};

struct TSectionChange {
    int32_t Bar = 0;
    std::string Before, After; // group and name as the views name a section
    // The bar's ratios of its new section after the last check; negative where no check stands.
    double Section = -1, Stability = -1;
};

struct TBarOverTarget {
    int32_t Bar = 0;
    double Ratio = 0; // the larger of the two ratios after the last check (the full check)
    double Section = 0, Stability = 0;
};

struct TOptimisationRunOutcome {
    // The first search's answer: false (stopped, or no bar could get a section) ends the run at once.
    bool Changed = false;
    int Rounds = 0;
    std::vector<TSectionChange> Changes;
    // The bars in scope above the target by the full check (section and stability), whatever the criterion.
    std::vector<TBarOverTarget> OverTarget;
    // The criterion the run searched by: the summary says what it left out.
    uint8_t Criterion = ocBoth;
    // The results of the analysis and the checks stand for the sections the bars have.
    bool Checked = false;
};

// The run on the live structure; the member checks must have run (their objects are the optimiser's).
TOptimisationRunOutcome RunStructureOptimisation(const TOptimisationRunRequest& Request,
                                                 const TOptimisationRunServices& Services);

// The bars in the scope the optimiser works on (steel or timber, a searchable section, equal end heights)
// whose ratio of Criterion exceeds Target in the check results standing.
std::vector<TBarOverTarget> BarsOverTarget(uint8_t Criterion, uint8_t Scope, double Target);

// The targets the run takes, in percent: above 0 (every ratio exceeds a target of 0, so every bar would climb
// to its largest section) and at most the dialog's 200.
constexpr double kLowestTargetPercent = 0;
constexpr double kHighestTargetPercent = 200;
bool TargetPercentAllowed(double Percent);

// A short account of a run for the engineer: the section changes grouped by old and new section, with
// their bars and each bar's governing check (section or stability) and its ratio after the last check, and the bars
// still above the target by the full check, with what the run's criterion left out. Texts from the main window's table.
std::string OptimisationSummaryText(const TOptimisationRunOutcome& Outcome, double Target);

// The bars' numbers as an engineer writes them: "3, 5-8, 12".
std::string BarListText(std::vector<int32_t> Bars);

} // namespace veltrik
