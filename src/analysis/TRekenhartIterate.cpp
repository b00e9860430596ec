// The calculation core: nonlinear iteration of one load case. One-sided supports and tension-only truss
// bars are switched in the stiffness band where the solution breaks their condition, the global sway
// imperfection adds its equivalent horizontal forces once, and with second order the frame bars take the
// geometric stiffness of their axial forces (P-delta); the case is solved again until nothing changes.

#include "analysis/TRekenhart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>
#include <string>

#include "analysis/BandCholesky.h"
#include "analysis/TConstructieBalk.h"
#include "analysis/TMatrix1212.h"
#include "analysis/TVakwerkStaaf.h"
#include "base/FormatText.h"
#include "base/GeneralHelpers.h"
#include "base/LanguageTable.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {
std::string ReplaceFirst(std::string Text, const std::string& Pattern, const std::string& Value)
{
    if (const size_t at = Text.find(Pattern); at != std::string::npos)
        Text.replace(at, Pattern.size(), Value);
    return Text;
}
} // namespace

void TRekenhart::ActivateAllSupports(int32_t Case)
{
    for (auto& s : FSupports)
        s->SetActive(true, Case);
}

void TRekenhart::ActivateAllTrussBars(int32_t Case)
{
    for (const auto& e : FElements)
        if (e->Kind() == TElementKind::ekTruss)
            static_cast<TVakwerkStaaf&>(*e).SetActiveInLoadCase(true, Case);
}

double TRekenhart::TrussBarElongation(const TConstructieBalk& Bar, int32_t Case) const
{
    const TVec3 uA = GetNodeTranslation(NodeNumber(Bar.NodeA), Case);
    const TVec3 uB = GetNodeTranslation(NodeNumber(Bar.NodeB), Case);
    const TVec3 x = Bar.LocalAxes.Row(0);
    return (x.X * uB.X + x.Y * uB.Y + x.Z * uB.Z) - (x.X * uA.X + x.Y * uA.Y + x.Z * uA.Z);
}

double TRekenhart::TrussBarElongationStress(const TConstructieBalk& Bar, int32_t Case) const
{
    return TrussBarElongation(Bar, Case) / Bar.Length * Bar.ElasticModulus / 1000.0;
}

bool TRekenhart::TrussBarInTension(TConstructieBalk& Bar, int32_t Case, bool Reactivating)
{
    const double e = TrussBarElongation(Bar, Case);
    // Stress in MPa: a released bar comes back only in clear tension, an active one goes only in clear
    // compression, so that a bar near zero force does not flip between passes.
    const double s = TrussBarElongationStress(Bar, Case);
    const bool result = Reactivating ? s > 1e-6 : s > -0.1;
    TVec3 t;
    Bar.GetLoadCaseTemperatures(Case, t);
    if (std::fabs(t.X) <= 1e-9)
        return result;
    if (!Bar.IsActiveInLoadCase(Case))
        return (e + Bar.Length * Bar.ThermalExpansion * t.X) / Bar.Length * Bar.ElasticModulus / 1000.0 > -1e-6;
    TElementStationForces stations{};
    TEndVector d{};
    const std::array<int32_t, 12> eq = ElementEquations(Bar);
    for (int i = 0; i < 12; ++i)
        d[i] = FFactor.GetRhs(eq[i], Case);
    Bar.ComputeSectionForces(Case, stations, d);
    return stations[4][svN] / ((Bar.AreaStart + Bar.AreaEnd) / 2.0) > 1e-9;
}

bool TRekenhart::UpdateOneSidedSupports(int32_t& Count, int32_t Case)
{
    bool changed = false;
    for (auto& s : FSupports) {
        if (!s->Supported[1])
            continue;
        const int32_t i = DofIndex(s->Node, 2);
        const double k = s->GivenSpring[1] != 0.0 ? s->GivenSpring[1] : FPenalty;
        const double uy = GetNodeUy(s->Node, Case);
        auto engage = [&] {
            --Count;
            FSystem.SetValue(i, i, s->SavedDiagonal[1] + k);
            s->SetActive(true, Case);
            s->SetStiffness(1, Case, k);
            changed = true;
        };
        if (s->NoUplift && !(uy > 0.0) && !s->IsActive(Case))
            engage();
        if (s->NoPressure && uy >= 0.0 && !s->IsActive(Case))
            engage();
    }
    for (auto& s : FSupports) {
        if (!s->Supported[1])
            continue;
        const int32_t i = DofIndex(s->Node, 2);
        const double r = GetReaction(s->Node, "RY", Case);
        auto release = [&] {
            ++Count;
            FSystem.SetValue(i, i, s->SavedDiagonal[1]);
            s->SetStiffness(1, Case, 0.0);
            s->SetActive(false, Case);
            changed = true;
        };
        if (s->NoUplift && r > 0.0 && s->IsActive(Case))
            release();
        if (s->NoPressure && r < 0.0 && s->IsActive(Case))
            release();
    }
    return changed;
}

bool TRekenhart::UpdateTensionOnlyTrussBars(int32_t& Count, int32_t Case)
{
    bool changed = false;
    // The line loads of the bar enter or leave the right-hand side with it; point loads stay.
    auto lineLoads = [&](TConstructieBalk& bar, int32_t position, double sign) {
        std::array<double, 12> F{};
        for (const TLijnLast& load : std::vector<TLijnLast>(FLineLoads.at(Case))) {
            if (load.Element != position)
                continue;
            ApplyLineLoad(bar, Case, load, F);
            for (double& f : F)
                f *= sign;
            AddToRhs(bar, Case, F);
        }
    };
    for (int pass = 0; pass < 2; ++pass)
        for (int32_t p = 1; p <= ElementCount(); ++p) {
            TConstructieBalk& e = *FElements[p - 1];
            if (e.Kind() != TElementKind::ekTruss || !static_cast<TVakwerkStaaf&>(e).IsTensionOnly())
                continue;
            auto& truss = static_cast<TVakwerkStaaf&>(e);
            const bool active = truss.IsActiveInLoadCase(Case);
            if (pass == 0 && !active && TrussBarInTension(truss, Case, true)) {
                --Count;
                AddElementMatrixToSystem(truss, truss.StiffnessMatrix(true));
                truss.SetActiveInLoadCase(true, Case);
                lineLoads(truss, p, 1.0);
                changed = true;
            } else if (pass == 1 && active && !TrussBarInTension(truss, Case, false)) {
                ++Count;
                TMatrix1212 k = truss.StiffnessMatrix(true);
                k.Negate();
                AddElementMatrixToSystem(truss, k);
                truss.SetActiveInLoadCase(false, Case);
                lineLoads(truss, p, -1.0);
                changed = true;
            }
        }
    return changed;
}

void TRekenhart::IndexIteratedLoads(int32_t Case)
{
    if (!FLineLoadsOfElement.empty())
        return;
    const size_t elements = static_cast<size_t>(ElementCount()) + 1;
    FLineLoadsOfElement.assign(elements, {});
    FPointLoadsOfElement.assign(elements, {});
    const std::vector<TLijnLast>& lineLoads = FLineLoads.at(Case);
    const std::vector<TPuntLastopLijn>& pointLoads = FPointLoads.at(Case);
    for (size_t k = 0; k < lineLoads.size(); ++k)
        if (lineLoads[k].Element >= 1 && lineLoads[k].Element <= ElementCount())
            FLineLoadsOfElement[static_cast<size_t>(lineLoads[k].Element)].push_back(k);
    for (size_t k = 0; k < pointLoads.size(); ++k)
        if (pointLoads[k].Element >= 1 && pointLoads[k].Element <= ElementCount())
            FPointLoadsOfElement[static_cast<size_t>(pointLoads[k].Element)].push_back(k);
}

void TRekenhart::RecordStaleLoadShapes(int32_t Case)
{
    std::array<double, 12> F{};
    for (size_t slot = 0; slot < FSecondOrderShapesStale.size(); ++slot) {
        if (!FSecondOrderShapesStale[slot])
            continue;
        TConstructieBalk& bar = *FElements[slot];
        // In the order the loads were first put on, so that the lines add up as they did then.
        bar.ClearLoadCase(Case);
        for (const size_t k : FLineLoadsOfElement[slot + 1])
            ApplyLineLoad(bar, Case, FLineLoads[Case][k], F);
        for (const size_t k : FPointLoadsOfElement[slot + 1])
            ApplyPointLoad(bar, Case, FPointLoads[Case][k], F);
        FSecondOrderShapesStale[slot] = 0;
    }
}

bool TRekenhart::SecondOrderStep(int32_t Case)
{
    double maxChange = 0.0;
    bool changed = false;
    std::array<double, 12> F{};
    const size_t elements = static_cast<size_t>(ElementCount());
    if (FSecondOrderEndLoads.size() != elements) {
        FSecondOrderEndLoads.assign(elements, {});
        FSecondOrderEndLoadsKnown.assign(elements, 0);
        FSecondOrderShapesStale.assign(elements, 0);
    }
    for (int32_t i = 1; i <= ElementCount(); ++i) {
        TConstructieBalk& bar = *FElements[i - 1];
        if (bar.Kind() != TElementKind::ekFrame)
            continue;
        TEndVector d{};
        const std::array<int32_t, 12> eq = ElementEquations(bar);
        for (int k = 0; k < 12; ++k)
            d[k] = FFactor.GetRhs(eq[k], Case);
        double P = bar.MeanAxialCompression(Case, d);
        if (std::fabs(P) < 1e-10)
            P = 0.0;
        const double f = bar.AxialCompression;
        const double change = f != 0.0 ? std::fabs((f - P) / f) : (P != 0.0 ? 1e300 : 0.0);
        const size_t slot = static_cast<size_t>(i - 1);
        const bool known = FSecondOrderEndLoadsKnown[slot];
        // A bar that kept its compression from the last combination has its loads in the case as they were
        // put in, at no compression.
        const bool kept = !known && f != 0.0;
        if (!(change > FNormalForceAccuracy) && !kept)
            continue;
        IndexIteratedLoads(Case);
        // The compression changes the end loads of the bar's line loads and point loads: the sum of what
        // each gives at compression N.
        auto barEndLoads = [&](double N) {
            std::array<double, 12> sum{};
            struct TShapesOff {
                TConstructieBalk& Bar;
                const double Compression;
                TShapesOff(TConstructieBalk& B, double N) : Bar(B), Compression(B.AxialCompression)
                {
                    Bar.RecordLoadShapes = false;
                    Bar.SetSecondOrderAxialForce(N);
                }
                ~TShapesOff()
                {
                    Bar.RecordLoadShapes = true;
                    Bar.SetSecondOrderAxialForce(Compression);
                }
            } off(bar, N);
            for (const size_t k : FLineLoadsOfElement[static_cast<size_t>(i)]) {
                ApplyLineLoad(bar, Case, FLineLoads[Case][k], F);
                for (int r = 0; r < 12; ++r)
                    sum[r] += F[r];
            }
            for (const size_t k : FPointLoadsOfElement[static_cast<size_t>(i)]) {
                ApplyPointLoad(bar, Case, FPointLoads[Case][k], F);
                for (int r = 0; r < 12; ++r)
                    sum[r] += F[r];
            }
            return sum;
        };
        const bool loaded = !FLineLoadsOfElement[static_cast<size_t>(i)].empty() ||
                            !FPointLoadsOfElement[static_cast<size_t>(i)].empty();
        std::array<double, 12> before = known ? FSecondOrderEndLoads[slot] : std::array<double, 12>{};
        if (!known && loaded)
            before = barEndLoads(0.0);
        for (double& v : before)
            v = -v;
        if (!(change > FNormalForceAccuracy)) {
            // Its stiffness stands; its loads go to that compression. The case's solution is one of the
            // first-order system: it is solved again with this bar's geometric stiffness.
            FSecondOrderEndLoads[slot] = loaded ? barEndLoads(f) : std::array<double, 12>{};
            FSecondOrderEndLoadsKnown[slot] = 1;
            AddToRhs(bar, Case, before);
            AddToRhs(bar, Case, FSecondOrderEndLoads[slot]);
            changed = true;
            continue;
        }
        maxChange = std::max(maxChange, change);
        AddToRhs(bar, Case, before);
        const TUnitGeometricStiffness& unit = UnitGeometricStiffness(slot);
        for (int r = 1; r <= 12; ++r)
            if (unit.Diagonal[static_cast<size_t>(r - 1)] + P * unit.At(r, r) < 0.0) {
                MessageDlgCaptions(ReplaceFirst(CoreText(MsgNegativeBarStiffness), "%d", std::to_string(i)),
                                   CoreText(MsgNegativeBarStiffnessCaption), TMsgDlgType::mtWarning,
                                   {TMsgDlgBtn::mbOK}, {CoreText(MsgTooManyCasesButton)}, MsgNegativeBarStiffness);
                break;
            }
        SetCompressionInSystem(slot, P);
        FSecondOrderEndLoads[slot] = loaded ? barEndLoads(P) : std::array<double, 12>{};
        FSecondOrderEndLoadsKnown[slot] = 1;
        FSecondOrderShapesStale[slot] = 1;
        AddToRhs(bar, Case, FSecondOrderEndLoads[slot]);
        changed = true;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2e", maxChange);
    FStatus->SetText(TStatusItem::TweedeOrdeLabel, text);
    return changed;
}

bool TRekenhart::RefineWithEarlierFactor(int32_t Case, double& Ratio, bool Probe, double Tolerance)
{
    const int32_t n = FSystem.RowCount(), w = FSystem.BandWidth();
    double* x = FFactor.RhsColumn(Case);
    const double* b = FSystem.RhsColumn(Case);
    if (!x || !b || FFactor.RowCount() != n || FFactor.BandWidth() != w)
        return false;
    if (Probe) {
        double largest = 0.0;
        for (int32_t i = 0; i < n; ++i)
            largest = std::max(largest, std::fabs(x[i]));
        // A fixed sequence, so that a model gives the same results in every run.
        uint32_t state = 2463534242u;
        for (int32_t i = 0; i < n; ++i) {
            state ^= state << 13, state ^= state >> 17, state ^= state << 5;
            x[i] += RefinementProbe * largest * (static_cast<double>(state) / 2147483648.0 - 1.0);
        }
    }
    PassEventsWhenDue();
    return RefineBandSolution(FSystem.BandData(), FFactor.BandData(), n, w, b, x, Tolerance,
                              RefinementRoundingLimit, MaxRefinementSteps, &Ratio);
}

void TRekenhart::ApplyImperfectionLoads(int32_t Case)
{
    double mx = 0.0, mz = 0.0;
    const int32_t n = NodeCount();
    for (int32_t node = 1; node <= n; ++node) {
        mx += GetNodeUx(node, Case) / n;
        mz += GetNodeUz(node, Case) / n;
    }
    // The forces act to the side the structure already sways to, so that they add to it.
    FCurrentImperfectionX = mx < -1e-10 ? -FImperfectionX : FImperfectionX;
    FCurrentImperfectionZ = mz < -1e-10 ? -FImperfectionZ : FImperfectionZ;
    for (int32_t node = 1; node <= n; ++node) {
        const int32_t x = DofIndex(node, 1), y = x + 1, z = x + 2;
        const TRandvoorwaarde* s = FindSupport(node);
        const double c = s ? s->GetPrescribedForce(1, Case) : 0.0;
        const double V = FSystem.GetRhs(y, Case) - c;
        FSystem.SetRhs(x, Case, FSystem.GetRhs(x, Case) - V * FCurrentImperfectionX);
        FSystem.SetRhs(z, Case, FSystem.GetRhs(z, Case) - V * FCurrentImperfectionZ);
    }
}

bool TRekenhart::CheckIteration(int32_t Pass, int32_t& SupportCount, int32_t& TrussCount, int32_t Case,
                                bool& Switched)
{
    bool imperfection = false;
    if (FImperfection && Pass == 0) {
        ApplyImperfectionLoads(Case);
        imperfection = true;
    }
    const bool s = UpdateOneSidedSupports(SupportCount, Case);
    const bool t = UpdateTensionOnlyTrussBars(TrussCount, Case);
    Switched = s || t;
    if (!FSecondOrder)
        return s || t || imperfection;
    const bool d = SecondOrderStep(Case);
    return s || t || d || imperfection;
}

bool TRekenhart::IterateLoadCase(int32_t Case)
{
    FStatus->SetText(TStatusItem::StatusLabel, CoreText(MsgIterating));
    if (!FStatus->ContinueRun())
        return false;
    const TLayoutBelastingsGeval L = GetLoadCaseLayout(Case);
    const TLayoutBelastingsGroep G = GetLoadGroupLayout(L.LoadGroup);
    if (!L.Iterate || (G.Kind == gkPatterns && Case <= G.LastCase))
        return true;
    bool result = true;
    int32_t pass = 0, supportCount = 0, trussCount = 0;
    // In second order a failed factorisation may be a loss of stability rather than a mechanism: the
    // iteration tells which once it has stopped.
    struct THeldPivotMessages {
        bool& Held;
        const bool Before;
        THeldPivotMessages(bool& H, bool Hold) : Held(H), Before(H) { Held = Hold; }
        ~THeldPivotMessages() { Held = Before; }
    } held(FHoldPivotMessages, FSecondOrder);
    ActivateAllSupports(Case);
    ActivateAllTrussBars(Case);
    // Bars whose geometric stiffness is still in the band keep the compression it is of.
    if (!FGeometricStiffnessInBand)
        ResetAxialForces();
    FSecondOrderEndLoads.clear();
    FSecondOrderEndLoadsKnown.clear();
    FSecondOrderShapesStale.clear();
    FLineLoadsOfElement.clear();
    FPointLoadsOfElement.clear();
    // Second order stops after its limit; supports and bars alone after a fixed number of passes, so
    // that an item that alternates between passes cannot hold the run forever.
    const int32_t limit = FSecondOrder ? FMaxIterations : MaxContactPasses;
    bool changed = true;
    // The factor band holds the factor of a K of this iteration (not a kept one of the cache). In second
    // order the first solve may start from the factor of an earlier K of this run as well: K differs from
    // that K by geometric stiffness only, a few per cent of it where the structure is far from buckling, and
    // a few refinement steps cost less than a factorisation. Once such a start converged slowly, the next
    // iteration factorises its own K.
    bool ownFactor = FSecondOrder && FRunFactor && !FFactorCache && FRunFactorRatio <= FactorReuseRatio;
    bool firstSolve = true;
    // How fast refinement with the factor converged: later passes change K less, and the next refinement
    // may stop after its first step when that step shows it is done.
    double ratio = 0.0;
    // The solution is the first start's, refined to its tolerance only.
    bool loose = false;
    while (changed) {
        bool switched = false;
        changed = CheckIteration(pass, supportCount, trussCount, Case, switched);
        if (!changed && loose) {
            // No axial force moved after the first start: K is as it was; the solution is refined to the
            // full tolerance and its axial forces are looked at again.
            loose = false;
            if (!RefineWithEarlierFactor(Case, ratio)) {
                result = FactoriseAndSolve(false, Case, Case);
                ownFactor = result && !FFactorCache;
                FRunFactor = ownFactor;
                FRunFactorRatio = 0.0;
                ratio = 0.0;
                if (!result)
                    break;
            }
            changed = true;
            continue;
        }
        if (!changed)
            break;
        FStatus->ShowSecondArea(true);
        ++pass;
        FStatus->SetText(TStatusItem::SteunPt, std::to_string(supportCount + trussCount));
        FStatus->SetText(TStatusItem::StatusLabel, CoreText(MsgIterating) + "\r\n" + CoreText(MsgIterationPass));
        if (!FStatus->ContinueRun())
            return false;
        // After the first pass of second order only the geometric stiffness of the bars whose axial force
        // moved changes K, by a fraction of the change of those forces: the factor of the earlier K solves
        // the new one in a few cheap refinement steps. A switched support or bar changes K by its whole
        // stiffness, and a factor that does not converge quickly is not trusted: those K are factorised.
        // A first solve from an earlier factor starts from a disturbed solution: if K has lost its positive
        // definiteness (a load beyond buckling), the disturbance grows along the buckling mode and the
        // refinement fails, also where the loads alone do not excite that mode (a symmetric frame under
        // symmetric loads); the factorisation then reports it.
        if (ownFactor && !switched &&
            RefineWithEarlierFactor(Case, ratio, firstSolve, firstSolve ? FirstStartTolerance : RefinementTolerance)) {
            result = true;
            loose = firstSolve;
            if (firstSolve)
                FRunFactorRatio = ratio;
        } else {
            loose = false;
            result = FactoriseAndSolve(false, Case, Case);
            ownFactor = result && !FFactorCache;
            FRunFactor = ownFactor;
            FRunFactorRatio = 0.0;
            ratio = 0.0;
        }
        firstSolve = false;
        if (!result || pass > limit)
            break;
    }
    // Stopped by the pass limit right after the first start: its solution still gets the full tolerance.
    if (result && loose && !RefineWithEarlierFactor(Case, ratio))
        result = FactoriseAndSolve(false, Case, Case);
    if (result && pass > limit) {
        std::string note = ReplaceFirst(CoreText(MsgIterationLimitGroup), "%d", std::to_string(L.LoadGroup));
        note = ReplaceFirst(note, "%s", G.Name);
        if (FCurrentCombination > 0)
            note = ReplaceFirst(CoreText(MsgIterationLimit), "%d", std::to_string(FCurrentCombination)) + " : " + note;
        FStatus->AddMessage(note);
    }
    if (result)
        RecordStaleLoadShapes(Case);
    else if (FSecondOrder)
        ReportFailedIteration(Case);
    return result;
}

bool TRekenhart::FactorisesWithoutGeometricStiffness()
{
    const int32_t n = FSystem.RowCount(), w = FSystem.BandWidth();
    if (n <= 0 || w <= 0 || !FSystem.BandData())
        return false;
    std::vector<double> band(FSystem.BandData(), FSystem.BandData() + static_cast<size_t>(n) * w);
    bool any = false;
    for (size_t slot = 0; slot < FElements.size(); ++slot) {
        TConstructieBalk& bar = *FElements[slot];
        const double P = bar.AxialCompression;
        if (bar.Kind() != TElementKind::ekFrame || P == 0.0)
            continue;
        any = true;
        const TUnitGeometricStiffness& unit = UnitGeometricStiffness(slot);
        const std::array<int32_t, 12> eq = ElementEquations(bar);
        // The band keeps each symmetric pair once, in the row of the larger equation.
        for (int i = 1; i <= 12; ++i)
            for (int j = i; j <= 12; ++j) {
                const int32_t r = std::max(eq[i - 1], eq[j - 1]), c = std::min(eq[i - 1], eq[j - 1]);
                if (c < 1 || r > n || r - c >= w)
                    continue;
                band[static_cast<size_t>(r - 1) * w + static_cast<size_t>(c - r + w - 1)] -= P * unit.At(i, j);
            }
    }
    return any && FactoriseBand(band.data(), n, w, [](int32_t) { return true; }).Result == TBandFactorResult::Ok;
}

void TRekenhart::ReportFailedIteration(int32_t Case)
{
    const TBandFactorResult failure = FLastFactorResult;
    if (FSilent || (failure != TBandFactorResult::ZeroPivot && failure != TBandFactorResult::NegativePivot))
        return;
    if (FactorisesWithoutGeometricStiffness()) {
        // The structure holds without the axial forces' effect: they exceed its critical load.
        std::string what;
        if (FCurrentCombination > 0) {
            what = FormatCheckedArguments(CoreText(MsgInstabilityCombination),
                                          {std::to_string(FCurrentCombination), FCurrentCombinationName});
        } else {
            const TLayoutBelastingsGeval L = GetLoadCaseLayout(Case);
            what = FormatCheckedArguments(CoreText(MsgInstabilityLoadGroup),
                                          {std::to_string(L.LoadGroup), GetLoadGroupLayout(L.LoadGroup).Name});
        }
        const int number = Norm(FSecondOrderPlane) > 0.0 ? MsgInstabilityInPlane : MsgInstabilitySpatial;
        ShowCoreMessage(number, FormatCheckedArguments(CoreText(number), {what}));
        return;
    }
    if (failure == TBandFactorResult::ZeroPivot)
        ShowCoreMessage(MsgZeroPivot, CoreText(MsgZeroPivot) + "\n\r" + CoreText(MsgZeroPivotAdvice));
    else
        ShowCoreMessage(MsgNegativePivot,
                        ApplyEditionName(CoreText(MsgNegativePivot)) + "\n\r" + CoreText(MsgNegativePivotAdvice));
}

} // namespace veltrik
