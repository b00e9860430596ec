// The calculation core: the analyses that follow the modal analysis. The response history under the
// time functions of the dynamic combinations (or a sine load) by modal superposition (each mode stepped
// exactly for a load linear within each step); the multimodal response spectrum with
// SRSS over the modes and the 100 % / 30 % rule over the directions (EN 1998-1 4.3.3.5.2); the steady
// state under a periodic load given as a Fourier series; and the contributions of the multimodal and
// harmonic load groups to the static combinations.

#include "analysis/TRekenhart.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>

#include "analysis/BandCholesky.h"
#include "analysis/BandRows.h"
#include "analysis/ModalForms.h"
#include "analysis/PiecewiseExactStep.h"
#include "analysis/TConstructieBalk.h"
#include "analysis/TMatrix.h"
#include "analysis/TRandvoorwaarde.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenKnoop.h"
#include "analysis/TResultatenReeks.h"
#include "analysis/TResultatenStaaf.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/MessageTexts.h"
#include "base/NumberText.h"
#include "model/LoadGroupFlags.h"
#include "model/ModelBlockSettings.h"
#include "model/MultiModalDesignSpectrum.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"
#include "model/TCombinaties.h"
#include "model/TCombinatie.h"
#include "platform/Messages.h"
#include "platform/ServiceSlot.h"

namespace veltrik {

namespace {

TServiceSlot<IModalForms> ModalFormsSlot;

// Rounding to the nearest integer, halves to the even neighbour.
int32_t RoundEven(double x) { return static_cast<int32_t>(std::nearbyint(x)); }

// An input box: the answer, or the default when the user cancels.
std::string InputBox(const std::string& Caption, const std::string& Prompt, const std::string& Default)
{
    std::string value = Default;
    if (!MessageUi().InputQuery(Caption, Prompt, value))
        return Default;
    return value;
}

std::string Fixed(const char* Format, double Value)
{
    char text[64];
    std::snprintf(text, sizeof text, Format, Value);
    return text;
}

// A series with one empty slot per bar and per node of the model.
std::unique_ptr<TResultatenReeks> ModelSizedSeries(const std::string& Name)
{
    auto series = std::make_unique<TResultatenReeks>(Name, false);
    series->SetBarCount(veltrik::BarCount);
    series->SetNodeCount(veltrik::NodeCount);
    return series;
}

std::unique_ptr<TResultatenReeks> CopyOf(const TResultatenReeks& Source)
{
    auto copy = std::make_unique<TResultatenReeks>();
    copy->Assign(Source);
    return copy;
}

// The series folded with its own negation: it holds -values and +values.
void MakeSymmetricEnvelope(TResultatenReeks& Series)
{
    auto negative = CopyOf(Series);
    negative->Negate();
    Series.MergeEnvelope(*negative);
}

// The displacement factor of the seismic code from the first multimodal combination of the model.
double DisplacementFactor()
{
    const TCombinatie* c = CurrentCombinaties ? CurrentCombinaties->FirstMultimodal() : nullptr;
    if (!c)
        return 1.0;
    const double P1 = c->ExtraFactor, P2 = c->ReductionFactor, P3 = c->ScaleFactor, P4 = c->ImportanceFactor;
    const double P5 = c->BehaviourFactor;
    if (SeismicCode == 5)
        return P1 * P2 / P3;
    if (SeismicCode == 4)
        return P1 * P2 / (P4 * P4 * P3);
    return P5;
}

} // namespace

IModalForms& ModalForms() { return ModalFormsSlot.Get(); }
IModalForms* SetModalForms(IModalForms* Forms) { return ModalFormsSlot.Set(Forms); }

// --- Time integration ----------------------------------------------------------------------------------

int32_t TRekenhart::StepCount(double Duration, double TimeStep)
{
    int32_t n = RoundEven(Duration / TimeStep);
    if (n * TimeStep > Duration)
        ++n;
    return n;
}

int32_t TRekenhart::TimeStepCount() const
{
    return FStoredTimeStep > 0.0 ? RoundEven(FStoredDuration / FStoredTimeStep) : 0;
}

double TRekenhart::ModalCoordinate(int32_t Mode, int32_t Step) const
{
    if (!FTimeHistoryDone || Mode < 1 || Mode > FModeCount || Step < 0 || Step > TimeStepCount() ||
        Step >= static_cast<int32_t>(FModalCoordinates.size()) ||
        Mode > static_cast<int32_t>(FModalCoordinates[Step].size()))
        return 0.0;
    return FModalCoordinates[Step][Mode - 1];
}

void TRekenhart::ModalGroupLoad(int32_t LoadGroup, std::vector<double>& Vector) const
{
    Vector.clear();
    if (!FModalDone)
        return;
    Vector.assign(FModeCount, 0.0);
    // The load of the group's own first load case, as the driver fed it.
    const TLayoutBelastingsGroep layout = FedLoadGroupLayout(LoadGroup);
    if (layout.CaseCount <= 0 || layout.FirstCase < 1 || layout.FirstCase > FSystem.RhsCount())
        return;
    const int32_t N = FSystem.RowCount(), column = layout.FirstCase;
    for (int32_t r = 1; r <= FModeCount; ++r) {
        double s = 0.0;
        for (int32_t i = 1; i <= N; ++i)
            s += FFactor.GetRhs(i, r) * FSystem.GetRhs(i, column);
        Vector[r - 1] = s;
    }
}

void TRekenhart::ModalLoadVector(int32_t LoadGroup, std::vector<double>& Vector, double Frequency,
                                 double Amplitude, double Time)
{
    ModalGroupLoad(LoadGroup, Vector);
    const double factor = Amplitude * std::sin(Frequency * TwoPi * Time);
    for (double& v : Vector)
        v *= factor;
}

void TRekenhart::SupportGroupLoad(int32_t LoadGroup, const std::vector<double>& ModalLoads,
                                  std::vector<double>& Vector) const
{
    // The reaction a mode series carries, k phi_s = omega_j^2 (M phi_j)_s - (K' phi_j)_s (K' the stiffness
    // without the support's own k), holds that mode's own inertia at the supports. At a step the supports
    // take P_s - (K' u)_s - (M a)_s - (C v)_s, and with a_j + 2 xi omega_j v_j + omega_j^2 q_j = p_j that is
    // the sum of q_j times the modes' reactions plus P_s - sum_j p_j (M phi_j)_s, damped or not. With every
    // mode that sum is P_s itself; with the modes kept the modes' reactions alone would give the supports
    // each mode's own inertia instead of the step's.
    const size_t rows = FHistorySupports.size();
    Vector.assign(rows, 0.0);
    const TLayoutBelastingsGroep layout = FedLoadGroupLayout(LoadGroup);
    const bool loaded = layout.CaseCount > 0 && layout.FirstCase >= 1 && layout.FirstCase <= FSystem.RhsCount();
    const size_t modes = ModalLoads.size();
    if (FHistorySupportInertia.size() != rows * modes)
        return;
    for (size_t k = 0; k < rows; ++k) {
        double value = loaded ? FSystem.GetRhs(FHistorySupports[k].Equation, layout.FirstCase) : 0.0;
        for (size_t j = 0; j < modes; ++j)
            value -= ModalLoads[j] * FHistorySupportInertia[k * modes + j];
        Vector[k] = value;
    }
}

void TRekenhart::BuildSineLoadHistory(double Duration, double TimeStep)
{
    const double f = TextToReal(InputBox("", "Wat is de frequentie van de sinusgolf (Hz)", "10"));
    const int32_t g = TextToIntegerStrict(
        InputBox("", "Op welke lastengroep moet deze sinusgolf worden toegepast (eigengewicht = 0)", "1"));
    const TLayoutBelastingsGroep layout = FedLoadGroupLayout(g);
    if (layout.CaseCount <= 0)
        ShowMessageBox(MessageText(mtxLoadGroupWithoutCases, {std::to_string(g)}),
                       "Veltrik", TMsgDlgType::mtWarning);
    const int32_t d = StepCount(Duration, TimeStep);
    FModalLoadHistory.assign(static_cast<size_t>(d) + 1, {});
    for (int32_t s = 0; s <= d; ++s)
        ModalLoadVector(g, FModalLoadHistory[s], f, 1.0, s * TimeStep);
    std::vector<double> unit, support;
    ModalGroupLoad(g, unit);
    SupportGroupLoad(g, unit, support);
    FSupportLoadHistory.assign(static_cast<size_t>(d) + 1, {});
    for (int32_t s = 0; s <= d; ++s) {
        const double factor = std::sin(f * TwoPi * s * TimeStep);
        for (const double v : support)
            FSupportLoadHistory[s].push_back(factor * v);
    }
}

void TRekenhart::AddDynamicCombination(const TCombinatie& Combination)
{
    if (Combination.Kind != ckDynamic)
        return;
    auto copy = std::make_unique<TCombinatie>();
    copy->Assign(Combination);
    FDynamicCombinations.push_back(std::move(copy));
}

void TRekenhart::BuildCombinationLoadHistory(const TCombinatie& Combination, double Duration, double TimeStep)
{
    const int32_t d = StepCount(Duration, TimeStep);
    FModalLoadHistory.assign(static_cast<size_t>(d) + 1, {});
    FSupportLoadHistory.assign(static_cast<size_t>(d) + 1, {});
    if (!FModalDone)
        return;
    for (auto& entry : FModalLoadHistory)
        entry.assign(FModeCount, 0.0);
    for (auto& entry : FSupportLoadHistory)
        entry.assign(FHistorySupports.size(), 0.0);
    const int32_t groups = std::min<int32_t>(CoreLoadGroupCount, static_cast<int32_t>(Combination.DynamicCoefficients.size()));
    std::vector<double> unit, support;
    for (int32_t g = 0; g < groups; ++g) {
        const TDynamischeLastenCoefficient& k = Combination.DynamicCoefficients[static_cast<size_t>(g)];
        if (k.Intervals.empty())
            continue;
        ModalGroupLoad(g, unit);
        SupportGroupLoad(g, unit, support);
        for (int32_t s = 0; s <= d; ++s) {
            const double f = k.FactorAt(s * TimeStep);
            if (f == 0.0)
                continue;
            for (int32_t r = 0; r < FModeCount && r < static_cast<int32_t>(unit.size()); ++r)
                FModalLoadHistory[s][r] += f * unit[r];
            for (size_t r = 0; r < support.size() && r < FSupportLoadHistory[s].size(); ++r)
                FSupportLoadHistory[s][r] += f * support[r];
        }
    }
}

TPiecewiseExactStep TRekenhart::ModeStep(int32_t Mode) const
{
    const double omega = GetModeFrequency(Mode) * TwoPi;
    const double xi = FTimeDamping;
    if (!(omega > 0.0) || !(xi >= 0.0 && xi < 1.0) || !(FRunningTimeStep > 0.0))
        return {};
    return TPiecewiseExactStep(omega, xi, FRunningTimeStep);
}

bool TRekenhart::RunTimeIntegration(double Duration, double TimeStep)
{
    // A step of 0 (or a duration that is no length) gives no steps to take: nothing runs, nothing is stored.
    if (!(TimeStep > 0.0) || !(Duration >= 0.0) || !std::isfinite(Duration / TimeStep) ||
        Duration / TimeStep > std::numeric_limits<int32_t>::max() / 2)
        return false;
    // 1.
    int32_t n = RoundEven(Duration / TimeStep);
    if (n * TimeStep > Duration) {
        ++n;
        Duration = n * TimeStep;
    }
    // 2. One history per dynamic combination fed, or the one of the sine load.
    FStatus->SetText(TStatusItem::StatusLabel, CoreText(MsgTimeIntegration));
    FStatus->SetBarPosition(TStatusBar::Progress, 0);
    TResultatenDynamischeBerekening& dynamic = InitializeModelResults().DynamicResults();
    const int32_t histories = std::max(1, DynamicCombinationCount());
    dynamic.TimeHistoryResults().SetCount(histories, true);
    FRunningTimeStep = TimeStep;
    std::vector<std::vector<std::vector<double>>> coordinates(static_cast<size_t>(histories));
    // The supports and the modes' inertia at them, for what they take beyond the modes' reactions.
    FHistorySupports = SupportRows();
    FHistorySupportInertia.clear();
    if (const int32_t N = FSystem.RowCount();
        FModalDone && FModeCount > 0 && FFactor.RowCount() == N && FFactor.RhsCount() >= FModeCount) {
        std::vector<double> rows(static_cast<size_t>(N) * FModeCount);
        for (int32_t r = 1; r <= N; ++r)
            for (int32_t j = 1; j <= FModeCount; ++j)
                rows[static_cast<size_t>(r - 1) * FModeCount + (j - 1)] = FFactor.GetRhs(r, j);
        const std::vector<double> inertia = MassTimes(rows, FModeCount);
        if (!inertia.empty())
            for (const TSupportRow& support : FHistorySupports)
                for (int32_t j = 1; j <= FModeCount; ++j)
                    FHistorySupportInertia.push_back(
                        inertia[static_cast<size_t>(support.Equation - 1) * FModeCount + (j - 1)]);
    }
    std::vector<std::vector<std::vector<double>>> supportLoads(static_cast<size_t>(histories));
    // The bar and the stop button at a human pace, not at every step: once a checkpoint interval has gone by
    // (at once at the start) the bar moves, when its percentage changed, and the events pass. The bar runs
    // over the steps of every history and then over their envelopes, each step of which takes a series of
    // the whole structure: the stepping reads the clock every so many steps, the envelopes at every step.
    constexpr int32_t kStepsPerClockLook = 64;
    std::chrono::steady_clock::time_point lastLook{};
    int shownPercent = -1;
    const double allSteps = 2.0 * histories * (n + 1.0);
    auto stopPressed = [&](double Done) {
        const auto now = std::chrono::steady_clock::now();
        if (lastLook != std::chrono::steady_clock::time_point{} &&
            std::chrono::duration<double>(now - lastLook).count() < CheckpointIntervalSeconds)
            return false;
        lastLook = now;
        if (const int percent = static_cast<int>(std::lround(Done * 100.0 / allSteps)); percent != shownPercent) {
            FStatus->SetBarPosition(TStatusBar::ProgressBar1, percent);
            shownPercent = percent;
        }
        return !FStatus->ContinueRun();
    };
    for (int32_t h = 1; h <= histories; ++h) {
        // 3.
        if (FDynamicCombinations.empty())
            BuildSineLoadHistory(Duration, TimeStep);
        else
            BuildCombinationLoadHistory(*FDynamicCombinations[static_cast<size_t>(h - 1)], Duration, TimeStep);
        supportLoads[static_cast<size_t>(h - 1)] = std::move(FSupportLoadHistory);
        FSupportLoadHistory.clear();
        // 4.
        auto& q = coordinates[static_cast<size_t>(h - 1)];
        q.assign(static_cast<size_t>(n) + 1, {});
        FModalLoadHistory.resize(static_cast<size_t>(n) + 1);
        std::vector<TPiecewiseExactStep> steps;
        for (int32_t r = 1; r <= FModeCount; ++r)
            steps.push_back(ModeStep(r));
        std::vector<double> displacement(static_cast<size_t>(FModeCount), 0.0), velocity(displacement);
        for (int32_t j = 0; j <= n; ++j) {
            if (j % kStepsPerClockLook == 0 && stopPressed((h - 1) * (n + 1.0) + j)) {
                FModalLoadHistory.clear();
                FHistorySupports.clear();
                FHistorySupportInertia.clear();
                return true;
            }
            q[j].assign(FModeCount, 0.0);
            if (j == 0)
                continue;
            // Each mode one step on from the last, the load linear between the two steps' loads.
            const auto& before = FModalLoadHistory[static_cast<size_t>(j - 1)];
            const auto& now = FModalLoadHistory[static_cast<size_t>(j)];
            for (int32_t r = 1; r <= FModeCount; ++r) {
                const size_t m = static_cast<size_t>(r - 1);
                if (m >= before.size() || m >= now.size())
                    continue;
                steps[m].Advance(displacement[m], velocity[m], before[m], now[m]);
                q[j][m] = displacement[m];
            }
        }
    }
    // 5. The core keeps the coordinates of the first history.
    FModalCoordinates = coordinates.front();
    FTimeHistoryDone = true;
    FStoredDuration = Duration;
    FStoredTimeStep = TimeStep;
    FModalLoadHistory.clear();
    std::vector<std::pair<int32_t, int32_t>> supportDirections;
    for (const TSupportRow& support : FHistorySupports)
        supportDirections.emplace_back(support.Node, support.Direction + 1);
    FHistorySupports.clear();
    FHistorySupportInertia.clear();
    // 6. The time integration has no damping: the envelope of a combination's history says so. A stop
    // while the envelopes are built leaves no history behind, as one while stepping.
    const int32_t count = TimeStepCount();
    for (int32_t h = 1; h <= histories; ++h) {
        const auto& q = coordinates[static_cast<size_t>(h - 1)];
        auto history = std::make_unique<TDynamischeResultatenReeks>();
        history->SetTimeStep(TimeStep);
        history->SetStepCount(count);
        for (int32_t j = 0; j <= count; ++j) {
            std::vector<double> values(dynamic.ModeCount(), 0.0);
            for (int32_t r = 1; r <= dynamic.ModeCount() && r <= FModeCount; ++r)
                if (j < static_cast<int32_t>(q.size()) && r <= static_cast<int32_t>(q[j].size()))
                    values[r - 1] = q[j][r - 1];
            history->SetStepCoordinates(j, values);
        }
        history->SetSupportLoads(supportDirections, std::move(supportLoads[static_cast<size_t>(h - 1)]));
        const double before = histories * (n + 1.0) + (h - 1) * (count + 1.0);
        if (!dynamic.TimeHistoryResults().SetHistory(h, std::move(history),
                                                     [&](int32_t Done) { return !stopPressed(before + Done); })) {
            dynamic.TimeHistoryResults().SetCount(histories, true);
            FModalCoordinates.clear();
            FTimeHistoryDone = false;
            return true;
        }
        if (!FDynamicCombinations.empty())
            if (TResultatenReeks* envelope = dynamic.TimeHistoryResults().GetSeries(h, false))
                envelope->SetName(FDynamicCombinations[static_cast<size_t>(h - 1)]->Name + UndampedSeriesNameSuffix());
    }
    return true;
}

// --- Response spectrum ---------------------------------------------------------------------------------

void TRekenhart::AddMultimodalCombination(const TCombinatie& Combination)
{
    if (Combination.Kind != ckMultimodal)
        return;
    auto copy = std::make_unique<TCombinatie>();
    copy->Assign(Combination);
    FMultimodalCombinations.push_back(std::move(copy));
}

double TRekenhart::DirectionCosine(int32_t CombinationIndex, int32_t Direction, int32_t Dof) const
{
    const double theta = FMultimodalCombinations.at(CombinationIndex - 1)->MultimodalDirection;
    if (Dof < 0)
        return theta;
    const int32_t s = Dof % 6;
    if (Direction == 1 || Direction == 2) {
        const double angle = Direction == 1 ? theta : theta + 1.5707963267949;
        return s == 1 ? std::cos(angle) : s == 3 ? std::sin(angle) : 0.0;
    }
    return s == 2 ? 1.0 : 0.0;
}

double TRekenhart::TotalMass() const
{
    // Every piece of a cut bar carries its share of the mass (the pieces after the first are in the
    // second list); springs carry none.
    double total = 0.0;
    for (const auto& e : FElements)
        total += e->TotalMass();
    for (const auto& e : FSecondElements)
        if (e->Kind() != TElementKind::ekSpring)
            total += e->TotalMass();
    for (const auto& n : FNodes)
        total += n->Mass / 1000.0;
    return total;
}

bool TRekenhart::RunMultimodalSpectrum()
{
    // 1.
    if (!FModalDone)
        throw std::runtime_error(CoreText(MsgNoModes));
    // 2.
    TResultaten& results = InitializeModelResults();
    TResultatenDynamischeBerekening& dynamic = results.DynamicResults();
    const int32_t n = dynamic.ModeCount();
    dynamic.ClearSpectrumResults();
    // 3.-4.
    const double Mtot = TotalMass();
    const int32_t D = SeismicCode == 4 || SeismicCode == 5 ? 2 : 3;
    const std::vector<const TKnoop*> nodes = NodePointers(), aux = AuxNodePointers();
    static const char* const reactionNames[6] = {"RX", "RY", "RZ", "MX", "MY", "MZ"};
    const int32_t last = FFactor.RhsCount();

    for (int32_t c = 1; c <= MultimodalCombinationCount(); ++c) {
        const TCombinatie& combination = *FMultimodalCombinations[c - 1];
        const double theta = DirectionCosine(c, 1, -1);
        // 5.1 Effective masses and peak factors.
        for (int32_t d = 1; d <= D; ++d)
            for (int32_t j = 1; j <= n; ++j) {
                double L = 0.0;
                if (d == 1)
                    L = dynamic.GetParticipation(1, j) * std::cos(theta) + dynamic.GetParticipation(2, j) * std::sin(theta);
                else if (d == 2)
                    L = -dynamic.GetParticipation(1, j) * std::sin(theta) + dynamic.GetParticipation(2, j) * std::cos(theta);
                else
                    L = dynamic.GetParticipation(3, j);
                dynamic.SetEffectiveModalMass(d, j, Mtot > 0.0 ? L * L / Mtot : 0.0);
                const double f = dynamic.GetFrequency(j);
                const TMultiModalDesignSpectrum spectrum(combination);
                const double S = spectrum.SpectralAcceleration(d == 3, f);
                const double omega = TwoPi * f;
                dynamic.SetPeakResponse(d, j, S / (omega * omega) * L);
            }
        // 5.2 The table waits for the user: the run's status window does not stand open behind it.
        const bool ownWindow = FStatus == FOwnStatus.get();
        if (ownWindow)
            FOwnStatus->HideWindow();
        ModalForms().ShowModalMass(dynamic);
        if (ownWindow)
            FOwnStatus->ShowWindow();
        MainWindowLink().SetModalMassButtonEnabled(true);
        // 5.3
        dynamic.MultimodalResults().SetCount(D, true);
        const std::string name = SpectrumSeriesName(c, combination.SpectrumType);
        std::vector<std::unique_ptr<TResultatenReeks>> directions;
        // 5.4 One SRSS envelope per direction.
        for (int32_t d = 1; d <= D; ++d) {
            auto series = ModelSizedSeries(name);
            for (int32_t e = 1; e <= ElementCount() && e <= veltrik::BarCount; ++e) {
                auto record = std::make_unique<TResultatenStaaf>();
                for (int32_t s = 1; s <= TResultatenStaaf::StationCount; ++s) {
                    record->SetDisplacement1(s, dynamic.TotalBarPeakDisplacement(d, e, 'X', s));
                    record->SetDisplacement2(s, dynamic.TotalBarPeakDisplacement(d, e, 'Y', s));
                    record->SetDisplacement3(s, dynamic.TotalBarPeakDisplacement(d, e, 'Z', s));
                }
                try {
                    const TConstructieBalk& element = GetElement(e);
                    const int32_t a = NodeNumber(element.NodeA), b = NodeNumber(element.NodeB);
                    std::array<std::array<double, 10>, TResultatenStaaf::StationCount> sums{};
                    TElementStationForces forces{};
                    for (int32_t j = 1; j <= n; ++j) {
                        std::array<double, 12> ends{};
                        for (int32_t k = 0; k < 6; ++k) {
                            ends[k] = dynamic.ModalNodePeakValue(d, a, aux, nodes, j, k + 1);
                            ends[6 + k] = dynamic.ModalNodePeakValue(d, b, aux, nodes, j, k + 1);
                        }
                        ElementForcesFromEndDisplacements(e, forces, ends);
                        for (int32_t s = 0; s < TResultatenStaaf::StationCount; ++s)
                            for (int v = 0; v < 10; ++v)
                                sums[s][v] += forces[s][v] * forces[s][v];
                    }
                    for (int32_t s = 1; s <= TResultatenStaaf::StationCount; ++s) {
                        const auto& r = sums[s - 1];
                        record->SetN(s, std::sqrt(r[svN]));
                        record->SetVy(s, std::sqrt(r[svVy]));
                        record->SetVz(s, std::sqrt(r[svVz]));
                        record->SetMt(s, std::sqrt(r[svMt]));
                        record->SetMy(s, std::sqrt(r[svMy]));
                        record->SetMz(s, std::sqrt(r[svMz]));
                        record->SetStressMyMinus(s, std::sqrt(r[svStress7]));
                        record->SetStressMyPlus(s, std::sqrt(r[svStress8]));
                        record->SetStressMzPlus(s, std::sqrt(r[svStress9]));
                        record->SetStressMzMinus(s, std::sqrt(r[svStress10]));
                    }
                } catch (const std::exception& ex) {
                    ShowMessage(ex.what());
                }
                series->SetBar(e, std::move(record));
            }
            // Nodes: SRSS displacements, and the reactions of those displacements (evaluated in the last
            // column, which holds no prescribed translation of a load case).
            for (int32_t node = 1; node <= veltrik::NodeCount && node <= NodeCount(); ++node) {
                auto record = std::make_unique<TResultatenKnoop>();
                double values[6];
                for (int32_t k = 0; k < 6; ++k) {
                    values[k] = dynamic.TotalNodePeakValue(d, node, aux, nodes, k + 1);
                    FFactor.SetRhs(DofIndex(node, k + 1), last, values[k]);
                }
                record->SetDisplacementX(values[0]);
                record->SetDisplacementY(values[1]);
                record->SetDisplacementZ(values[2]);
                record->SetRotationX(values[3]);
                record->SetRotationY(values[4]);
                record->SetRotationZ(values[5]);
                record->SetReactionX(GetReaction(node, reactionNames[0], last));
                record->SetReactionY(GetReaction(node, reactionNames[1], last));
                record->SetReactionZ(GetReaction(node, reactionNames[2], last));
                record->SetMomentX(GetReaction(node, reactionNames[3], last));
                record->SetMomentY(GetReaction(node, reactionNames[4], last));
                record->SetMomentZ(GetReaction(node, reactionNames[5], last));
                bool any = false;
                for (int32_t k = 1; k <= 12; ++k)
                    any = any || record->GetDofValue(k) != 0.0;
                if (any)
                    series->SetNode(node, std::move(record));
            }
            MakeSymmetricEnvelope(*series);
            dynamic.MultimodalResults().SetSeries(d, CopyOf(*series));
            directions.push_back(std::move(series));
        }
        // 5.5 The directions by the 100 % / 30 % rule.
        std::vector<std::unique_ptr<TResultatenReeks>> sets;
        auto rule = [&](int32_t main, std::initializer_list<int32_t> others) {
            auto set = CopyOf(*directions[main - 1]);
            for (int32_t o : others)
                set->AddScaled(*directions[o - 1], 0.3);
            sets.push_back(std::move(set));
        };
        if (D == 3) {
            rule(1, {2, 3});
            rule(2, {1, 3});
            rule(3, {1, 2});
        } else if (combination.SpectrumType > 1) {
            rule(1, {2});
            rule(2, {1});
        } else {
            rule(1, {});
            rule(2, {});
        }
        auto combined = CopyOf(*sets[0]);
        for (size_t k = 1; k < sets.size(); ++k)
            combined->MergeEnvelope(*sets[k]);
        combined->SetName(name);
        // 5.6
        combined->ScaleDisplacements(DisplacementFactor());
        dynamic.SetCount(dynamic.Count() + 1, false);
        dynamic.SetSeries(dynamic.Count(), std::move(combined));
    }
    // 6.
    results.FillSeriesNameList(true);
    return true;
}

// --- Contributions to the static combinations --------------------------------------------------------

std::unique_ptr<TResultatenReeks> TRekenhart::MultimodalContribution()
{
    TResultaten& results = InitializeModelResults();
    TResultatenDynamischeBerekening& dynamic = results.DynamicResults();
    // 1.
    if (!results.HasDynamicResults() || dynamic.MultimodalResults().Count() == 0)
        RunMultimodalSpectrum();
    // 2.
    const int32_t D = dynamic.MultimodalResults().Count();
    if (D == 0)
        return nullptr;
    std::vector<std::unique_ptr<TResultatenReeks>> E;
    for (int32_t k = 1; k <= D; ++k) {
        const TResultatenReeks* direction = dynamic.MultimodalResults().GetSeries(k, false);
        if (!direction)
            return nullptr;
        E.push_back(CopyOf(*direction));
    }
    // 3. The quasi-static correction: the static response to the effective load of a unit ground
    // acceleration less its share in the computed modes (the missing-mass part). The mass left out
    // moves with the ground, so it feels the spectrum's rigid-end ordinate, not 1 m/s².
    if (FQuasiStatic) {
        const auto Phi = dynamic.ModeShapeMatrix(NodePointers(), AuxNodePointers(), OrderPointers());
        // The direction results hold the spectrum run's last multimodal combination: its spectrum.
        const TCombinatie* spectrumOwner = nullptr;
        if (!FMultimodalCombinations.empty())
            spectrumOwner = FMultimodalCombinations.back().get();
        else if (CurrentCombinaties && CurrentCombinaties->MultimodalListCount() > 0)
            spectrumOwner = CurrentCombinaties->GetMultimodal(CurrentCombinaties->MultimodalListCount());
        // The missing-mass response of each stored direction (x, z, y) at a unit ground acceleration.
        TResultatenLastenReeksen& cases = results.LoadCaseResults();
        std::array<std::unique_ptr<TResultatenReeks>, 3> missing;
        for (int32_t j = 1; j <= std::min<int32_t>(dynamic.DirectionCount(), 3); ++j) {
            auto R = std::make_unique<TResultatenReeks>("Quasi Statische correctie", false);
            R->SetBarCount(E[0]->BarCount());
            R->SetNodeCount(E[0]->NodeCount());
            const std::string wanted = "Quasi Statische Correctie Richting " + std::to_string(j);
            for (int32_t i = 1; i <= cases.Count(); ++i)
                if (const TResultatenReeks* c = cases.GetSeries(i, false); c && c->GetName() == wanted) {
                    R->AddScaled(*c, 1.0);
                    break;
                }
            for (int32_t i = 1; i <= dynamic.ModeCount(); ++i) {
                double sum = 0.0;
                for (int32_t o = 1; o <= Phi->RowCount(); ++o)
                    sum += Phi->GetValue(o, i) * dynamic.GetLoadVectorValue(j, o);
                const double omega = TwoPi * dynamic.GetFrequency(i);
                if (const TResultatenReeks* mode = dynamic.GetModeSeries(i); mode && omega > 0.0)
                    R->AddScaled(*mode, -sum / (omega * omega));
            }
            missing[static_cast<size_t>(j - 1)] = std::move(R);
        }
        // The spectrum's horizontal directions lie at the combination's angle theta from x towards z
        // (as its modal masses): the correction of each takes the x and z parts along that direction.
        const double theta = spectrumOwner ? spectrumOwner->MultimodalDirection : 0.0;
        const std::array<std::array<double, 3>, 3> along = {{{std::cos(theta), std::sin(theta), 0.0},
                                                            {-std::sin(theta), std::cos(theta), 0.0},
                                                            {0.0, 0.0, 1.0}}};
        for (int32_t k = 1; k <= D; ++k) {
            const double rigidEnd =
                spectrumOwner ? TMultiModalDesignSpectrum(*spectrumOwner).ZeroPeriodAcceleration(k == 3) : 0.0;
            auto Q = std::make_unique<TResultatenReeks>("Quasi Statische correctie", false);
            Q->SetBarCount(E[k - 1]->BarCount());
            Q->SetNodeCount(E[k - 1]->NodeCount());
            for (size_t j = 0; j < missing.size() && k <= 3; ++j)
                if (missing[j] && along[static_cast<size_t>(k - 1)][j] != 0.0)
                    Q->AddScaled(*missing[j], rigidEnd * along[static_cast<size_t>(k - 1)][j]);
            Q->SquareValues();
            E[k - 1]->SquareValues();
            E[k - 1]->AddScaled(*Q, 1.0);
            E[k - 1]->SqrtValues();
            MakeSymmetricEnvelope(*E[k - 1]);
        }
    }
    // 4.-5. Each direction in full with 30 % of the others, named after its rule.
    static const char* const ruleNames[2][3] = {{"Ex+0.3Ey", "Ey+0.3Ex", ""},
                                                {"Ex+0.3Ey+0.3Ez", "Ey+0.3Ex+0.3Ez", "Ez+0.3Ex+0.3Ey"}};
    std::vector<std::unique_ptr<TResultatenReeks>> sets;
    for (int32_t k = 1; k <= D; ++k) {
        auto set = CopyOf(*E[k - 1]);
        for (int32_t o = 1; o <= D; ++o)
            if (o != k)
                set->AddScaled(*E[o - 1], 0.3);
        if (D >= 2 && D <= 3)
            set->SetName(ruleNames[D == 3 ? 1 : 0][k - 1]);
        sets.push_back(std::move(set));
    }
    auto M = CopyOf(*sets[0]);
    M->SetName("Multimodale combinatie");
    for (size_t k = 1; k < sets.size(); ++k)
        M->MergeEnvelope(*sets[k]);
    // 6.
    M->ScaleDisplacements(DisplacementFactor());
    return M;
}

// --- Harmonic analysis ---------------------------------------------------------------------------------

double TRekenhart::MaxHarmonicLoadFrequency() const
{
    if (!CurrentCombinaties)
        return 0.0;
    CurrentCombinaties->UpdateUsedLoadGroups();
    double maximum = 0.0;
    for (int32_t g = 0; g <= 50; ++g) {
        const LastCC& e = LoadGroupTable[g];
        if (!CurrentCombinaties->IsLoadGroupUsed(g) || LoadGroupKinds[g] != 6 || e.PathData2.empty() ||
            e.PathData2[0] <= 0.0)
            continue;
        const size_t count = std::min(e.PathData1.size(), e.PathData2.size());
        for (size_t i = count; i-- > 0;)
            if (std::fabs(e.PathData1[i]) > 0.0) {
                if (maximum < e.PathData2[i])
                    maximum = e.PathData2[i];
                break;
            }
    }
    return maximum;
}

bool TRekenhart::CheckHarmonicRange(double& Limit) const
{
    Limit = 2.0 * MaxHarmonicLoadFrequency();
    const TResultatenDynamischeBerekening& dynamic = InitializeModelResults().DynamicResults();
    const int32_t n = dynamic.ModeCount();
    return n > 0 && dynamic.GetFrequency(n) >= Limit;
}

void TRekenhart::RunFourierAnalysis(int32_t LoadGroup, int32_t LoadCase)
{
    // 1.-2.
    double limit = 0.0;
    if (!CheckHarmonicRange(limit))
        throw std::runtime_error(CoreText(MsgHarmonicRange) + " " + Fixed("%.2f", limit) + " Hz");
    if (!FModalDone)
        return;
    TResultaten& results = InitializeModelResults();
    TResultatenDynamischeBerekening& dynamic = results.DynamicResults();
    const bool interactive = LoadCase == -1;
    const int32_t n = dynamic.ModeCount(), N = FSystem.RowCount();
    const LastCC& group = LoadGroupTable[std::clamp(LoadGroup, 0, LoadGroupTableSize - 1)];

    // 3.
    const auto Phi = dynamic.ModeShapeMatrix(NodePointers(), AuxNodePointers(), OrderPointers());
    TMatrix P(N, 1);

    // 4.-5.
    int32_t s = 0;
    bool correlated = false;
    double omega0 = 0.0;
    if (interactive) {
        s = TextToIntegerStrict(InputBox("", "Hoeveel stappen voor de fourier-reeks?", "1"));
        if (s > 0) {
            TMessageRequest question;
            question.Text = "Zijn de verschillende Fourier frequenties gecorreleerd?";
            question.Caption = "Fourier";
            question.Type = TMsgDlgType::mtConfirmation;
            question.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
            question.ButtonCaptions = {"&Ja", "&Nee"};
            correlated = MessageUi().Show(question) == mrYes;
        }
        omega0 = TextToReal(InputBox("", "Waarde voor omega0", Fixed("%.2f", 12.57)));
    } else {
        s = static_cast<int32_t>(group.PathData2.size());
        omega0 = s > 0 ? group.PathData2[0] * TwoPi : 0.0;
    }
    s = std::max(s, 0);
    std::vector<double> alpha(s, 0.0);
    std::vector<std::vector<double>> A(n, std::vector<double>(s, 0.0)), phase(n, std::vector<double>(s, 0.0));
    std::vector<std::vector<double>> loads(s); // P of every harmonic, for the reactions

    // 6.
    for (int32_t h = 1; h <= s; ++h) {
        const std::string step = std::to_string(h);
        if (interactive) {
            static const char* const names[6] = {"X", "Y", "Z", "MX", "MY", "MZ"};
            double values[6];
            for (int k = 0; k < 6; ++k)
                values[k] = TextToReal(InputBox("", std::string("Waarde voor p ") + names[k] + " in Fourier stap " + step,
                                                k < 3 ? "1" : "0"));
            for (int32_t i = 1; i <= N; ++i)
                P.SetValue(i, 1, values[(i - 1) % 6]);
        } else {
            const double amplitude = h <= static_cast<int32_t>(group.PathData1.size()) ? group.PathData1[h - 1] : 0.0;
            for (int32_t i = 1; i <= N; ++i)
                P.SetValue(i, 1, LoadCase >= 1 && LoadCase <= FSystem.RhsCount() ? FSystem.GetRhs(i, LoadCase) * amplitude : 0.0);
        }
        loads[h - 1].resize(N);
        for (int32_t i = 1; i <= N; ++i)
            loads[h - 1][i - 1] = P.GetValue(i, 1);
        if (s > 1)
            alpha[h - 1] = interactive
                               ? TextToReal(InputBox("", "Waarde voor de faseverschuiving Alpha in Fourier stap " + step, "0"))
                               : (h <= static_cast<int32_t>(group.PathData3.size()) ? group.PathData3[h - 1] : 0.0);
        const auto p = Phi->Multiply(P, true, false);
        for (int32_t j = 1; j <= n; ++j) {
            const double omega = dynamic.GetFrequency(j) * TwoPi;
            const double xi = interactive ? TextToReal(InputBox("", "Waarde voor ksi", "2"))
                                          : (j <= static_cast<int32_t>(ModalDampingRatios.size()) ? ModalDampingRatios[j - 1] : 0.0);
            const double beta = h * omega0 / omega;
            const double K = dynamic.ModalStiffness().GetValue(j, j);
            A[j - 1][h - 1] = (p->GetValue(j, 1) / K) /
                              std::sqrt((1 - beta * beta) * (1 - beta * beta) + (2 * xi * beta) * (2 * xi * beta));
            phase[j - 1][h - 1] = std::atan2(2 * xi * beta, 1 - beta * beta);
        }
    }

    // 7.
    if (interactive) {
        for (int table = 0; table < 2; ++table) {
            std::string text = table == 0 ? "Berekende A-waarden\n\r" : "Berekende phi-waarden\n\r";
            for (int32_t h = 1; h <= s; ++h) {
                text += "Stap " + std::to_string(h) + "\n\r";
                for (int32_t j = 1; j <= n; ++j) {
                    char line[64];
                    std::snprintf(line, sizeof line, " %d %.6f ", j, table == 0 ? A[j - 1][h - 1] : phase[j - 1][h - 1]);
                    text += std::string(line) + "\n\r";
                }
            }
            ShowMessage(text);
        }
    }

    // 8.-9.
    auto total = ModelSizedSeries("Totaal");
    auto totalCos = ModelSizedSeries("Totaal cos");
    auto totalSin = ModelSizedSeries("Totaal sin");
    std::vector<std::unique_ptr<TResultatenReeks>> samples;
    int32_t m = 0;
    double dt = 0.0;
    if (correlated) {
        const int32_t c = TextToIntegerStrict(InputBox("", "Geef het aantal bemonsteringstappen", "10"));
        m = s * c;
        dt = m > 0 ? TwoPi / (m * omega0) : 0.0;
        for (int32_t k = 1; k <= m + 1; ++k)
            samples.push_back(ModelSizedSeries("Bemonstering " + std::to_string(k)));
    }

    // 10.
    // M Phi, for the inertia the supports feel.
    std::vector<double> massModes;
    if (Phi->RowCount() == N && n > 0) {
        std::vector<double> rows(static_cast<size_t>(N) * n);
        for (int32_t r = 1; r <= N; ++r)
            for (int32_t j = 1; j <= n; ++j)
                rows[static_cast<size_t>(r - 1) * n + (j - 1)] = Phi->GetValue(r, j);
        massModes = MassTimes(rows, n);
    }
    for (int32_t h = 1; h <= s; ++h) {
        auto C = ModelSizedSeries("Tussenstap1");
        auto S = ModelSizedSeries("Tussenstap2");
        std::vector<double> cosines(n, 0.0), sines(n, 0.0);
        for (int32_t j = 1; j <= n; ++j) {
            const TResultatenReeks* mode = dynamic.GetModeSeries(j);
            if (!mode)
                continue;
            cosines[j - 1] = std::cos(phase[j - 1][h - 1] - alpha[h - 1]) * A[j - 1][h - 1];
            sines[j - 1] = std::sin(phase[j - 1][h - 1] - alpha[h - 1]) * A[j - 1][h - 1];
            C->AddScaled(*mode, cosines[j - 1]);
            S->AddScaled(*mode, sines[j - 1]);
        }
        if (!massModes.empty()) {
            // The load P sin (h omega0 t + alpha) itself: cos alpha in C, -sin alpha in S.
            SetHarmonicReactions(*C, massModes, cosines, h * omega0, loads[h - 1], std::cos(alpha[h - 1]));
            SetHarmonicReactions(*S, massModes, sines, h * omega0, loads[h - 1], -std::sin(alpha[h - 1]));
        }
        if (!correlated) {
            C->SquareValues();
            S->SquareValues();
            totalCos->AddScaled(*C, 1.0);
            totalSin->AddScaled(*S, 1.0);
        } else
            for (int32_t k = 0; k <= m; ++k) {
                const double t = k * dt;
                samples[k]->AddScaled(*C, std::sin(h * omega0 * t));
                samples[k]->AddScaled(*S, -std::cos(h * omega0 * t));
            }
    }

    // 11.
    if (!correlated) {
        totalCos->AddScaled(*totalSin, 1.0);
        totalCos->SqrtValues();
        totalSin = CopyOf(*totalCos);
        totalSin->Negate();
        totalCos->MergeEnvelope(*totalSin);
    } else if (!samples.empty()) {
        totalCos = CopyOf(*samples[0]);
        totalCos->SetName("Totaal bemonstering");
        for (size_t k = 1; k < samples.size(); ++k)
            totalCos->MergeEnvelope(*samples[k]);
    }

    // 12.-13.
    total->Assign(*totalCos);
    total->SetName(totalCos->GetName());
    if (interactive) {
        if (n >= 1)
            dynamic.SetModeSeries(1, std::move(total));
    } else {
        TDynamicResponseResults& responses = dynamic.ResponseResults();
        if (responses.Count() < LoadGroup)
            responses.SetCount(LoadGroup, false);
        responses.SetSeries(LoadGroup, std::move(total));
    }
    // 14.
    MainWindowLink().SetModalDampingButtonEnabled(!ModalDampingRatios.empty());
}

void TRekenhart::SetHarmonicReactions(TResultatenReeks& Series, const std::vector<double>& MassModes,
                                      const std::vector<double>& Coefficients, double Omega,
                                      const std::vector<double>& Load, double LoadShare) const
{
    // At a support row: k u_s = F_s + Omega^2 (M u)_s - (K' u)_s, K' the structure's stiffness without the
    // support's own k. A mode gives k phi_s = omega_j^2 (M phi)_s - (K' phi)_s (K phi = omega_j^2 M phi), so
    // the response's reaction is the sum of the modes' reactions, each less (omega_j^2 - Omega^2) (M phi)_s,
    // plus the load on the support itself.
    const TResultatenDynamischeBerekening& dynamic = InitializeModelResults().DynamicResults();
    const int32_t n = static_cast<int32_t>(Coefficients.size());
    const int32_t N = static_cast<int32_t>(Load.size());
    if (static_cast<int32_t>(MassModes.size()) != N * n)
        return;
    for (const TSupportRow& support : SupportRows()) {
        const int32_t node = support.Node, r = support.Equation;
        const int d = support.Direction;
        if (node > Series.NodeCount() || r > N)
            continue;
        double value = LoadShare * Load[static_cast<size_t>(r - 1)];
        for (int32_t j = 1; j <= n; ++j) {
            const TResultatenReeks* mode = dynamic.GetModeSeries(j);
            const TResultatenKnoop* own = mode && node <= mode->NodeCount() ? mode->GetNode(node) : nullptr;
            const double omega2 = dynamic.ModalStiffness().RowCount() >= j
                                      ? dynamic.ModalStiffness().GetValue(j, j)
                                      : std::pow(TwoPi * dynamic.GetFrequency(j), 2);
            const double inertia = MassModes[static_cast<size_t>(r - 1) * n + (j - 1)];
            value += Coefficients[static_cast<size_t>(j - 1)] *
                     ((own ? own->GetReactionComponent(d + 1) : 0.0) - (omega2 - Omega * Omega) * inertia);
        }
        TResultatenKnoop* record = Series.GetNode(node);
        if (!record) {
            Series.SetNode(node, std::make_unique<TResultatenKnoop>());
            record = Series.GetNode(node);
        }
        record->At(TResultatenKnoop::PosReactionX + d) = value;
    }
}

std::vector<TRekenhart::TSupportRow> TRekenhart::SupportRows() const
{
    std::vector<TSupportRow> rows;
    const int32_t N = FSystem.RowCount();
    for (const auto& support : FSupports) {
        const int32_t node = support->Node;
        if (node < 1 || node > veltrik::NodeCount || node > NodeCount())
            continue;
        for (int d = 0; d < TRandvoorwaarde::DirectionCount; ++d)
            if (const int32_t r = DofIndex(node, d + 1); support->Supported[d] && r >= 1 && r <= N)
                rows.push_back({node, d, r});
    }
    return rows;
}

std::vector<double> TRekenhart::MassTimes(const std::vector<double>& Rows, int32_t n) const
{
    const int32_t N = FSystem.RowCount();
    if (!FMassRows || FMassRows->RowCount() != N || n <= 0 || Rows.size() != static_cast<size_t>(N) * n)
        return {};
    std::vector<double> product(Rows.size());
    FMassRows->Multiply(Rows.data(), product.data(), n);
    return product;
}

} // namespace veltrik
