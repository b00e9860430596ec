#include "design/StructureOptimisationRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

#include "analysis/EigenmodeQuestions.h"
#include "analysis/ResultsState.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "codes/SectionOptimiser.h"
#include "codes/TCheckNorm.h"
#include "design/TOptimalisatieControle.h"
#include "model/BarSectionRecord.h"
#include "model/FileState.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

// Texts of the main window's table, with the English wording where the table is not loaded.
enum : int {
    kTextRoundPhase = 36,            // "Optimisation"
    kTextAnalysisPhase = 296,        // the analysis
    kTextSummaryHead = 33410,        // "Sections after the optimisation (%d rounds ...):"
    kTextNothingChanged = 33411,     // "No bar got another section."
    kTextBar = 33412,                // "bar"
    kTextBars = 33413,               // "bars"
    kTextOverTarget = 33414,         // "Above the target of %s after the last check:"
    kTextMoreChanges = 33415,        // "... and %d more changes"
    kTextNotChecked = 33416,         // the checks could not be made again
    kTextStabilityLeftOut = 33700,   // "stability, which the criterion left out"
    kTextSectionLeftOut = 33701,     // "section, which the criterion left out"
    kTextNoStability = 33702,        // the criterion of the section leaves the stability checks out
    kTextNoSection = 33703,          // the criterion of stability leaves the section checks out
    kTextOverFullCheck = 33704,      // "Above the target of %s by the full check ... after the last check:"
    kTextGoverningSection = 35430,   // "section": the section checks govern the bar
    kTextGoverningStability = 35431, // "stability": the buckling checks govern it
};
// The summary names at most this many changes (by old and new section); the rest is counted.
constexpr size_t kSummaryChangeLines = 12;
constexpr size_t kSummaryOverTargetLines = 12;
// A ratio within this of the target holds it (the ratios are rounded where they are shown).
constexpr double kTargetTolerance = 1e-9;

std::string Text(int Number, const char* English)
{
    std::string s = MainWindowLink().GetMessageText(Number);
    if (s.empty())
        s = GetLanguageText(0, Number, CurrentLanguage);
    return s.empty() ? English : s;
}

std::string WithNumber(std::string Format, const std::string& Value, const char* Marker)
{
    const size_t at = Format.find(Marker);
    if (at != std::string::npos)
        Format.replace(at, 2, Value);
    return Format;
}

std::string Percent(double Ratio)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", Ratio * 100);
    return text;
}

std::string NameOf(const TFixedSectionRecord& Section)
{
    return SectionDisplayName(Section, " ");
}

double CriterionRatio(uint8_t Criterion, double Section, double Stability)
{
    return Criterion == ocSection ? Section : Criterion == ocStability ? Stability : std::max(Section, Stability);
}

void Phase(const TOptimisationRunServices& S, int TextNumber, int Percent)
{
    if (S.Phase)
        S.Phase(TextNumber, Percent);
}

bool Stopped(const TOptimisationRunServices& S)
{
    return S.Stopped && S.Stopped();
}

// Analysis and member checks of the sections the bars have; true when both stand afterwards.
bool AnalyseAndCheck(const TOptimisationRunServices& S)
{
    Phase(S, kTextAnalysisPhase, 80);
    S.Analyse();
    if (!ResultsAvailable)
        return false;
    S.Check();
    return MemberChecksDone;
}

} // namespace

std::vector<TBarOverTarget> BarsOverTarget(uint8_t Criterion, uint8_t Scope, double Target)
{
    std::vector<TBarOverTarget> over;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!OptimiserTakesBar(b, Scope) || !FindBarCheck(b))
            continue;
        double section = 0, stability = 0;
        CheckedBarRatios(b, section, stability);
        const double ratio = CriterionRatio(Criterion, section, stability);
        if (ratio > Target + kTargetTolerance)
            over.push_back({b, ratio, section, stability});
    }
    return over;
}

TOptimisationRunOutcome RunStructureOptimisation(const TOptimisationRunRequest& R, const TOptimisationRunServices& S)
{
    const TEigenmodeQuestionsOnce askOnce; // every round's analysis asks the eigenvalue parameters once
    TOptimisationRunOutcome outcome;
    outcome.Criterion = R.Criterion;
    std::vector<TFixedSectionRecord> before;
    for (int32_t b = 1; b <= BarCount; ++b)
        before.push_back(BarTable[b]->Section);
    // The first snapshot is the structure as it came, with the checks the engineer ran.
    TOptimalisatieControle history(R.Target, R.Criterion);
    history.AddSnapshot(BarCount);
    const auto optimise = [&R, &S] {
        TOptimisationRunRequest round = R;
        round.ReplaceAutomatically = true; // the rounds analyse the sections found
        return S.Optimise ? S.Optimise(round)
                          : OptimiseStructure(round.Criterion, round.Scope, round.Settings, true,
                                              round.SameSectionPerType, round.KeepEqualSections, round.Target);
    };
    const auto sections = [] {
        std::vector<TFixedSectionRecord> now;
        for (int32_t b = 1; b <= BarCount; ++b)
            now.push_back(BarTable[b]->Section);
        return now;
    };
    const auto same = [](const std::vector<TFixedSectionRecord>& a, const std::vector<TFixedSectionRecord>& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
                   return x.Bytes == y.Bytes;
               });
    };
    bool checked = true;
    for (;;) {
        ++outcome.Rounds;
        Phase(S, kTextRoundPhase, 40);
        const std::vector<TFixedSectionRecord> roundStart = sections();
        const bool changed = optimise();
        if (outcome.Rounds == 1 && !changed) {
            // Stopped, or no bar could get a section: nothing is kept, not even the sections a stopped
            // search had already given, so that the checks that stand are those of the bars' sections.
            history.RestoreSnapshot(0, BarCount);
            outcome.Changed = false;
            outcome.Checked = MemberChecksDone;
            return outcome;
        }
        outcome.Changed = true;
        // A round that changed no section leaves the forces and checks that stand.
        if (!same(roundStart, sections()) && !(checked = AnalyseAndCheck(S)))
            break;
        const std::vector<TFixedSectionRecord> checkedSections = sections();
        // An assignment that comes back (also the one of a round that changed nothing) ends the rounds
        // with the best round put back; so do a stop and a search that found nothing to do.
        if (!changed || Stopped(S) || history.CheckRound(BarCount)) {
            if (!same(checkedSections, sections()))
                checked = AnalyseAndCheck(S);
            break;
        }
    }
    outcome.Checked = checked && ResultsAvailable && MemberChecksDone;
    for (int32_t b = 1; b <= BarCount && static_cast<size_t>(b) <= before.size(); ++b) {
        const std::string was = NameOf(before[static_cast<size_t>(b - 1)]), now = NameOf(BarTable[b]->Section);
        if (was == now)
            continue;
        TSectionChange change{b, was, now};
        // What governs the new section: the engineer reads why it was chosen, not only what it is.
        if (outcome.Checked && FindBarCheck(b))
            CheckedBarRatios(b, change.Section, change.Stability);
        outcome.Changes.push_back(change);
    }
    // Every bar that the full check finds above the target is named, also where the criterion of the run
    // did not look (a section criterion passes a beam that buckles laterally).
    if (outcome.Checked)
        outcome.OverTarget = BarsOverTarget(ocBoth, R.Scope, R.Target);
    if (R.ReplaceAutomatically)
        return outcome;

    // The sections found become proposals; the bars and the results are those the engineer had.
    std::vector<TFixedSectionRecord> found;
    for (int32_t b = 1; b <= BarCount; ++b)
        found.push_back(BarTable[b]->Section);
    history.RestoreSnapshot(0, BarCount);
    outcome.Checked = AnalyseAndCheck(S);
    for (int32_t b = 1; b <= BarCount && static_cast<size_t>(b) <= found.size(); ++b)
        if (TCheckNorm* check = FindBarCheck(b))
            check->OptimalSection = found[static_cast<size_t>(b - 1)];
    return outcome;
}

bool TargetPercentAllowed(double Percent)
{
    return std::isfinite(Percent) && Percent > kLowestTargetPercent && Percent <= kHighestTargetPercent;
}

std::string BarListText(std::vector<int32_t> Bars)
{
    std::sort(Bars.begin(), Bars.end());
    Bars.erase(std::unique(Bars.begin(), Bars.end()), Bars.end());
    std::string text;
    for (size_t i = 0; i < Bars.size();) {
        size_t j = i;
        while (j + 1 < Bars.size() && Bars[j + 1] == Bars[j] + 1)
            ++j;
        if (!text.empty())
            text += ", ";
        text += std::to_string(Bars[i]);
        if (j > i)
            text += (j == i + 1 ? ", " : "-") + std::to_string(Bars[j]);
        i = j + 1;
    }
    return text;
}

std::string OptimisationSummaryText(const TOptimisationRunOutcome& Outcome, double Target)
{
    std::string text;
    if (Outcome.Changes.empty()) {
        text = Text(kTextNothingChanged, "No bar got another section.");
    } else {
        text = WithNumber(Text(kTextSummaryHead, "Sections after the optimisation (%d rounds of analysis and member checks):"),
                          std::to_string(Outcome.Rounds), "%d");
        // Grouped by old and new section, in the order of their first bar.
        std::vector<std::pair<std::pair<std::string, std::string>, std::vector<const TSectionChange*>>> groups;
        for (const TSectionChange& c : Outcome.Changes) {
            auto at = std::find_if(groups.begin(), groups.end(), [&c](const auto& g) {
                return g.first.first == c.Before && g.first.second == c.After;
            });
            if (at == groups.end())
                groups.push_back({{c.Before, c.After}, {&c}});
            else
                at->second.push_back(&c);
        }
        // Each bar with the check that governs its new section and its ratio; bars without a check standing
        // by their numbers alone.
        const auto governing = [](const TSectionChange& c) {
            const bool stability = c.Stability > c.Section;
            return std::to_string(c.Bar) + " (" +
                   (stability ? Text(kTextGoverningStability, "stability") : Text(kTextGoverningSection, "section")) +
                   " " + Percent(stability ? c.Stability : c.Section) + ")";
        };
        for (size_t i = 0; i < groups.size() && i < kSummaryChangeLines; ++i) {
            const auto& [sections, changes] = groups[i];
            std::vector<int32_t> unchecked;
            std::string checked;
            for (const TSectionChange* c : changes) {
                if (c->Section < 0 && c->Stability < 0)
                    unchecked.push_back(c->Bar);
                else
                    checked += (checked.empty() ? "" : ", ") + governing(*c);
            }
            std::string list = BarListText(unchecked);
            if (!checked.empty())
                list = list.empty() ? checked : list + ", " + checked;
            text += "\n" + sections.first + " \xE2\x86\x92 " + sections.second + ": " +
                    Text(changes.size() == 1 ? kTextBar : kTextBars, changes.size() == 1 ? "bar" : "bars") + " " + list;
        }
        if (groups.size() > kSummaryChangeLines)
            text += "\n" + WithNumber(Text(kTextMoreChanges, "... and %d more changes"),
                                      std::to_string(groups.size() - kSummaryChangeLines), "%d");
    }
    if (!Outcome.Checked) {
        text += "\n\n" + Text(kTextNotChecked, "The structure could not be analysed and checked again: analyse (F9) "
                                               "and check (F3) it before relying on these sections.");
        return text;
    }
    if (Outcome.OverTarget.empty())
        return text;
    const bool partial = Outcome.Criterion == ocSection || Outcome.Criterion == ocStability;
    text += "\n\n" + (partial ? WithNumber(Text(kTextOverFullCheck, "Above the target of %s by the full check "
                                                                     "(section and stability) after the last check:"),
                                            Percent(Target), "%s")
                               : WithNumber(Text(kTextOverTarget, "Above the target of %s after the last check:"),
                                            Percent(Target), "%s"));
    bool leftOut = false;
    for (size_t i = 0; i < Outcome.OverTarget.size() && i < kSummaryOverTargetLines; ++i) {
        const TBarOverTarget& o = Outcome.OverTarget[i];
        text += "\n" + Text(kTextBar, "bar") + " " + std::to_string(o.Bar) + ": " + Percent(o.Ratio);
        // The part of the check that the criterion did not search, where that part fails.
        if (Outcome.Criterion == ocSection && o.Stability > Target + kTargetTolerance) {
            text += " (" + Percent(o.Stability) + " " +
                    Text(kTextStabilityLeftOut, "stability, which the criterion left out") + ")";
            leftOut = true;
        } else if (Outcome.Criterion == ocStability && o.Section > Target + kTargetTolerance) {
            text += " (" + Percent(o.Section) + " " + Text(kTextSectionLeftOut, "section, which the criterion left out") +
                    ")";
            leftOut = true;
        }
    }
    if (Outcome.OverTarget.size() > kSummaryOverTargetLines) {
        std::vector<int32_t> rest;
        for (size_t i = kSummaryOverTargetLines; i < Outcome.OverTarget.size(); ++i)
            rest.push_back(Outcome.OverTarget[i].Bar);
        text += "\n" + Text(kTextBars, "bars") + " " + BarListText(rest);
    }
    for (size_t i = kSummaryOverTargetLines; i < Outcome.OverTarget.size(); ++i) {
        const TBarOverTarget& o = Outcome.OverTarget[i];
        leftOut = leftOut || (Outcome.Criterion == ocSection && o.Stability > Target + kTargetTolerance) ||
                  (Outcome.Criterion == ocStability && o.Section > Target + kTargetTolerance);
    }
    if (leftOut)
        text += "\n\n" + (Outcome.Criterion == ocSection
                              ? Text(kTextNoStability, "The criterion of this run, the utilisation of the section, "
                                                       "leaves the stability checks (buckling, lateral-torsional "
                                                       "buckling) out.")
                              : Text(kTextNoSection, "The criterion of this run, the stability, leaves the section "
                                                     "checks out."));
    return text;
}

} // namespace veltrik
