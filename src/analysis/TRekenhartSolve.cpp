// The calculation core: Cholesky factorisation of the band and solution of the load columns, node
// displacements, support reactions, and the section forces and displacement lines of the elements.

#include "analysis/TRekenhart.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "analysis/BandCholesky.h"
#include "analysis/BandFactorCache.h"
#include "analysis/TConstructieBalk.h"
#include "analysis/TRaamwerkStaaf.h"
#include "analysis/TVakwerkStaaf.h"
#include "base/LanguageTable.h"

namespace veltrik {

namespace {
// The main progress bar: the factorisation runs from 7 to 94, the substitutions up to 100.
constexpr int kProgressStart = 7;
constexpr double kProgressFactorisation = 87.0;
constexpr double kProgressSubstitution = 6.0;
constexpr double kProgressSubstitutionStart = 94.0;

bool AllFinite(const double* v, int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        if (!std::isfinite(v[i]))
            return false;
    return true;
}
} // namespace

bool TRekenhart::FactoriseAndSolve(bool AllCases, int32_t FirstCase, int32_t LastCase)
{
    const int32_t n = FSystem.RowCount(), w = FSystem.BandWidth();
    if (!FFactor.SetSize(n, w, FSystem.RhsCount()))
        return false;
    const int32_t first = AllCases ? 1 : FirstCase;
    const int32_t last = AllCases ? FLoadCaseCount : LastCase;
    // The band is overwritten whole by K below; of the columns only the solved ones change.
    if (!AllCases)
        for (int32_t c = std::max(1, first); c <= std::min(last, FFactor.RhsCount()); ++c)
            std::fill_n(FFactor.RhsData() + static_cast<size_t>(c - 1) * n, n, 0.0);
    const size_t bandValues = static_cast<size_t>(n) * static_cast<size_t>(w);
    FStatus->SetBarPosition(TStatusBar::Progress, kProgressStart);

    TBandFactorOutcome outcome;
    // The band the substitutions read: the own factor, or the kept one when K is the kept factor's K (its
    // factor is the one factorising would give). Only a static core takes the kept factor: the modal
    // iteration reads the own factor band itself.
    const double* factor = nullptr;
    // A kept core solving new loads has the K it had when its factor was kept or matched: comparing it again
    // (a pass over the whole band) is not needed.
    if (n > 0 && FFactorCache && !FDynamic &&
        (FStiffnessUnchanged ? FFactorCache->KeepsSize(n, w) : FFactorCache->Matches(FSystem.BandData(), n, w))) {
        factor = FFactorCache->Factor();
        FFactorCache->CountReuse();
    } else {
        // K itself becomes the factor when nothing reads K afterwards (and no kept factor compares with it).
        const bool moved = n > 0 && FStiffnessReleasable && !FFactorCache && FSystem.MoveBandTo(FFactor);
        FStiffnessReleased = FStiffnessReleased || moved;
        if (n > 0 && !moved)
            std::memcpy(FFactor.BandData(), FSystem.BandData(), sizeof(double) * bandValues);
        outcome = FactoriseBand(FFactor.BandData(), n, w, [&](int32_t rowsDone) {
            FStatus->SetBarPosition(TStatusBar::Progress,
                                    static_cast<int>(std::lround(static_cast<double>(rowsDone) / n * kProgressFactorisation)) +
                                        kProgressStart);
            return FStatus->ContinueRun();
        });
        // Only the K of the load cases is kept: the iterated systems of the combinations change with them.
        if (FFactorCache && !FDynamic && n > 0 && first == 1 && outcome.Result == TBandFactorResult::Ok) {
            FFactorCache->Keep(FSystem.BandData(), FFactor.BandData(), n, w);
            FFactorCache->CountFactorisation();
        }
    }
    if (!factor)
        factor = FFactor.BandData();
    bool ok = outcome.Result == TBandFactorResult::Ok;
    FLastFactorResult = outcome.Result;
    switch (outcome.Result) {
    case TBandFactorResult::Ok:
        break;
    case TBandFactorResult::ZeroPivot:
        if (!FSilent && !FHoldPivotMessages)
            ShowCoreMessage(MsgZeroPivot, CoreText(MsgZeroPivot) + "\n\r" + CoreText(MsgZeroPivotAdvice));
        break;
    case TBandFactorResult::NegativePivot:
        if (!FSilent && !FHoldPivotMessages)
            // The message names the program as the edition the user runs.
            ShowCoreMessage(MsgNegativePivot,
                            ApplyEditionName(CoreText(MsgNegativePivot)) + "\n\r" + CoreText(MsgNegativePivotAdvice));
        break;
    case TBandFactorResult::Stopped: {
        const bool own = FStatus == FOwnStatus.get();
        if (own)
            FOwnStatus->HideWindow();
        ShowCoreMessage(MsgCalculationStopped, CoreText(MsgCalculationStopped));
        if (own)
            FOwnStatus->ShowWindow();
        break;
    }
    }
    if (!ok) {
        FSolutionValid = false;
        return false;
    }

    const int32_t columns = FSystem.RhsCount();
    for (int32_t c = std::max(1, first); c <= std::min(last, columns); ++c) {
        double* x = FFactor.RhsData() + static_cast<size_t>(c - 1) * n;
        std::memcpy(x, FSystem.RhsData() + static_cast<size_t>(c - 1) * n, sizeof(double) * n);
    }
    for (int32_t c = std::max(1, first); ok && c <= std::min(last, columns); ++c) {
        if (FLoadCaseCount > 0)
            FStatus->SetBarPosition(
                TStatusBar::Progress,
                static_cast<int>(std::lround(static_cast<double>(c) / FLoadCaseCount * kProgressSubstitution +
                                             kProgressSubstitutionStart)));
        double* x = FFactor.RhsData() + static_cast<size_t>(c - 1) * n;
        // A substitution on a large band takes as long as a checkpoint interval of the factorisation.
        PassEventsWhenDue();
        SubstituteBand(factor, n, w, true, x);
        PassEventsWhenDue();
        if (!AllFinite(x, n)) {
            ShowCoreMessage(MsgForwardSubstitution, CoreText(MsgForwardSubstitution));
            ok = false;
            break;
        }
        SubstituteBand(factor, n, w, false, x);
        if (!AllFinite(x, n)) {
            ShowCoreMessage(MsgBackSubstitution, CoreText(MsgBackSubstitution));
            ok = false;
        }
    }
    FSolutionValid = ok;
    return ok;
}

// --- Displacements and reactions -------------------------------------------------------------------------

TVec3 TRekenhart::GetNodeTranslation(int32_t Node, int32_t Case) const
{
    return {GetNodeUx(Node, Case), GetNodeUy(Node, Case), GetNodeUz(Node, Case)};
}

TVec3 TRekenhart::GetNodeRotation(int32_t Node, int32_t Case) const
{
    return {GetNodeRx(Node, Case), GetNodeRy(Node, Case), GetNodeRz(Node, Case)};
}

namespace {
// Direction 0..5 of a reaction component name; -1 for another name.
int ReactionDirection(const std::string& Component)
{
    static const char* const names[6] = {"RX", "RY", "RZ", "MX", "MY", "MZ"};
    for (int d = 0; d < 6; ++d)
        if (Component == names[d])
            return d;
    return -1;
}
} // namespace

double TRekenhart::GetReaction(int32_t Node, const std::string& Component, int32_t Case) const
{
    const TRandvoorwaarde* s = FindSupport(Node);
    if (!s)
        return 0.0;
    const int d = ReactionDirection(Component);
    if (d < 0) {
        ShowCoreMessage(MsgUnknownReaction, Component + " : " + CoreText(MsgUnknownReaction));
        return 0.0;
    }
    return SupportReaction(*s, Node, d, Case);
}

double TRekenhart::SupportReaction(const TRandvoorwaarde& S, int32_t Node, int Direction, int32_t Case) const
{
    if (Direction == 1 && !S.IsActive(Case))
        return 0.0;
    // Fixed directions carry the penalty stiffness, so one formula serves fixed and sprung directions.
    const double force = Direction < 3 ? S.GetPrescribedForce(Direction, Case) : 0.0;
    return Solution(Node, Direction + 1, Case) * S.GetStiffness(Direction, Case) - force;
}

double TRekenhart::ReactionForDisplacement(int32_t Node, const std::string& Component, double Value)
{
    const int d = ReactionDirection(Component);
    const int32_t column = FFactor.RhsCount();
    if (d >= 0 && Node >= 1 && Node <= NodeCount())
        FFactor.SetRhs(DofIndex(Node, d + 1), column, Value);
    return GetReaction(Node, Component, column);
}

// --- Element results -------------------------------------------------------------------------------------

void TRekenhart::ElementSectionForces(int32_t Element, int32_t Case, TElementStationForces& Stations)
{
    TConstructieBalk& e = ElementAt(Element);
    FCurrentElement = Element;
    for (auto& station : Stations)
        station.fill(0.0);
    if (!e.IsActiveInLoadCase(Case))
        return;
    TEndVector d{};
    const std::array<int32_t, 12> eq = ElementEquations(e);
    for (int i = 0; i < 12; ++i)
        d[i] = FFactor.GetRhs(eq[i], Case);
    e.ComputeSectionForces(Case, Stations, d);
    if (e.Kind() == TElementKind::ekTruss && static_cast<TVakwerkStaaf&>(e).IsTensionOnly() && Stations[0][svN] < 0.0)
        for (auto& station : Stations)
            station.fill(0.0);
}

void TRekenhart::ElementForcesFromEndDisplacements(int32_t Element, TElementStationForces& Stations,
                                                   const std::array<double, 12>& EndDisplacements)
{
    if (FFactor.RhsCount() == 0)
        FFactor.SetSize(FSystem.RowCount(), FSystem.BandWidth(), FSystem.RhsCount());
    const int32_t column = FFactor.RhsCount();
    const std::array<int32_t, 12> eq = ElementEquations(ElementAt(Element));
    for (int i = 0; i < 12; ++i)
        FFactor.SetRhs(eq[i], column, EndDisplacements[i]);
    ElementSectionForces(Element, column, Stations);
}

void TRekenhart::ElementDisplacements(int32_t Element, int32_t Case, std::array<TVec3, 11>& Points)
{
    TConstructieBalk& e = ElementAt(Element);
    auto lineOf = [&](TConstructieBalk& bar, std::array<TVec3, StationCount>& line) {
        const int32_t a = NodeNumber(bar.NodeA), b = NodeNumber(bar.NodeB);
        bar.ComputeDisplacementLine(Case, GetNodeTranslation(a, Case), GetNodeTranslation(b, Case),
                                    GetNodeRotation(a, Case), GetNodeRotation(b, Case), line);
    };
    std::array<TVec3, StationCount> line{};
    if (e.Kind() != TElementKind::ekFrame || e.Pieces.empty()) {
        lineOf(e, line);
        Points = line;
        return;
    }
    // A bar cut into pieces: the pieces' end points are the stations.
    lineOf(e, line);
    Points[0] = line[0];
    Points[1] = line[StationCount - 1];
    for (size_t m = 0; m < e.Pieces.size() && m + 2 < Points.size(); ++m) {
        lineOf(*e.Pieces[m], line);
        Points[m + 2] = line[StationCount - 1];
    }
}

} // namespace veltrik
