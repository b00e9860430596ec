#include "analysis/TDynamischeResultatenReeksen.h"

#include <cmath>

#include "analysis/ResultTexts.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenDynamischeBerekening.h"

namespace veltrik {

namespace {

// The modes a time history combines are those of the live results.
const TResultatenDynamischeBerekening* LiveDynamicResults()
{
    return ModelResults ? &ModelResults->DynamicResults() : nullptr;
}

int32_t LiveModeCount()
{
    const TResultatenDynamischeBerekening* dynamic = LiveDynamicResults();
    return dynamic ? dynamic->ModeCount() : 0;
}

} // namespace

TDynamischeResultatenReeks::~TDynamischeResultatenReeks() = default;

void TDynamischeResultatenReeks::Clear()
{
    FStepCount = 0;
    FTimeStep = 0.0;
    FCoordinates.clear();
    FSupportDirections.clear();
    FSupportLoads.clear();
    FStepPeaks.clear();
    ForgetAskedSeries();
}

void TDynamischeResultatenReeks::ClearStepSeries()
{
    ForgetAskedSeries();
    FStepPeaks.clear();
}

void TDynamischeResultatenReeks::ForgetAskedSeries() const
{
    FAskedSeries.reset();
    FAskedStep = -1;
}

void TDynamischeResultatenReeks::SetStepCount(int32_t N)
{
    ForgetAskedSeries();
    FStepCount = std::max(N, 0);
    FCoordinates.assign(static_cast<size_t>(FStepCount) + 1, std::vector<double>(LiveModeCount(), 0.0));
}

void TDynamischeResultatenReeks::SetStepCoordinates(int32_t Step, const std::vector<double>& Values)
{
    if (Step < 0 || Step > FStepCount || static_cast<int32_t>(Values.size()) != LiveModeCount())
        return;
    if (Step == FAskedStep)
        ForgetAskedSeries();
    FCoordinates[Step] = Values;
}

double TDynamischeResultatenReeks::GetCoordinate(int32_t Mode, int32_t Step) const
{
    if (Step < 0 || Step > FStepCount || Step >= static_cast<int32_t>(FCoordinates.size()))
        return 0.0;
    const auto& row = FCoordinates[Step];
    if (Mode < 1 || Mode > LiveModeCount() || Mode > static_cast<int32_t>(row.size()))
        return 0.0;
    return row[Mode - 1];
}

void TDynamischeResultatenReeks::SetSupportLoads(std::vector<std::pair<int32_t, int32_t>> Directions,
                                                 std::vector<std::vector<double>> Loads)
{
    ForgetAskedSeries();
    FSupportDirections = std::move(Directions);
    FSupportLoads = std::move(Loads);
}

double TDynamischeResultatenReeks::StepPeak(int32_t Step) const
{
    return Step >= 0 && Step < static_cast<int32_t>(FStepPeaks.size()) ? FStepPeaks[Step] : 0.0;
}

TResultatenReeks* TDynamischeResultatenReeks::StepSeries(int32_t Step) const
{
    if (Step < 0 || Step > FStepCount)
        return nullptr;
    if (Step != FAskedStep || !FAskedSeries) {
        double peak = 0.0;
        FAskedSeries = StepSeriesOf(Step, peak);
        FAskedStep = Step;
    }
    return FAskedSeries.get();
}

std::unique_ptr<TResultatenReeks> TDynamischeResultatenReeks::BuildStepSeries(int32_t Step, double& Peak, bool Keep)
{
    auto S = StepSeriesOf(Step, Peak);
    if (!Keep)
        return nullptr;
    return S;
}

std::unique_ptr<TResultatenReeks> TDynamischeResultatenReeks::StepSeriesOf(int32_t Step, double& Peak) const
{
    const TResultatenDynamischeBerekening* dynamic = LiveDynamicResults();
    const TResultatenReeks* first = dynamic ? dynamic->GetModeSeries(1) : nullptr;
    auto S = std::make_unique<TResultatenReeks>("tijdelijk", false);
    S->SetBarCount(first ? first->BarCount() : 0);
    S->SetNodeCount(first ? first->NodeCount() : 0);
    for (int32_t i = 1; i <= S->BarCount(); ++i)
        S->SetBar(i, std::make_unique<TResultatenStaaf>());
    for (int32_t j = 1; j <= S->NodeCount(); ++j)
        S->SetNode(j, std::make_unique<TResultatenKnoop>());

    bool complete = true;
    const int32_t modes = dynamic ? dynamic->ModeCount() : 0;
    for (int32_t k = 1; k <= modes; ++k) {
        const TResultatenReeks* mode = dynamic->GetModeSeries(k);
        if (!mode) {
            Peak = -1.0;
            complete = false;
            break;
        }
        // The coordinate multiplies the mode series as stored.
        const double c = GetCoordinate(k, Step);
        if (c != 0.0)
            S->AddScaled(*mode, c);
    }
    if (complete && Step >= 0 && Step < static_cast<int32_t>(FSupportLoads.size())) {
        const std::vector<double>& loads = FSupportLoads[static_cast<size_t>(Step)];
        for (size_t k = 0; k < loads.size() && k < FSupportDirections.size(); ++k) {
            const auto [node, direction] = FSupportDirections[k];
            TResultatenKnoop* record = node >= 1 && node <= S->NodeCount() ? S->GetNode(node) : nullptr;
            if (record && direction >= 1 && direction <= 6)
                record->At(TResultatenKnoop::PosReactionX + direction - 1) += loads[k];
        }
    }
    if (complete)
        Peak = S->MaxDisplacement();
    return S;
}

std::unique_ptr<TResultatenReeks> TDynamischeResultatenReeks::BuildSeries(const TStepCheckpoint& Checkpoint)
{
    ClearStepSeries();
    FStepPeaks.assign(static_cast<size_t>(FStepCount) + 1, 0.0);
    auto E = std::make_unique<TResultatenReeks>("Omhullende", false);
    for (int32_t i = 0; i <= FStepCount; ++i) {
        const auto step = StepSeriesOf(i, FStepPeaks[i]);
        if (i == 0) {
            E->Assign(*step);
            E->SetName("Omhullende");
        } else {
            E->MergeEnvelope(*step);
        }
        if (Checkpoint && !Checkpoint(i + 1)) {
            ClearStepSeries();
            return nullptr;
        }
    }

    double scale = 0.0;
    for (double peak : FStepPeaks)
        if (std::fabs(peak) > scale)
            scale = peak;
    for (double& peak : FStepPeaks)
        peak = scale != 0.0 ? peak / scale : 0.0;
    return E;
}

void TDynamischeResultatenReeks::Assign(const TDynamischeResultatenReeks& Source)
{
    if (&Source == this)
        return;
    Clear();
    FCoordinates = Source.FCoordinates;
    FSupportDirections = Source.FSupportDirections;
    FSupportLoads = Source.FSupportLoads;
    FStepPeaks = Source.FStepPeaks;
    FStepCount = Source.FStepCount;
    FTimeStep = Source.FTimeStep;
}

TDynamischeResultatenReeksen::~TDynamischeResultatenReeksen() = default;

void TDynamischeResultatenReeksen::Clear()
{
    TResultatenLastenReeksen::Clear();
    FHistories.clear();
}

void TDynamischeResultatenReeksen::SetCount(int32_t Count, bool FreeFirst)
{
    if (FreeFirst)
        FHistories.clear();
    FHistories.resize(std::max(Count, 0));
    TResultatenLastenReeksen::SetCount(Count, true);
}

TDynamischeResultatenReeks* TDynamischeResultatenReeksen::GetHistory(int32_t Index) const
{
    return Index >= 1 && Index <= HistoryCount() ? FHistories[Index - 1].get() : nullptr;
}

void TDynamischeResultatenReeksen::SetHistory(int32_t Index, std::unique_ptr<TDynamischeResultatenReeks> History)
{
    SetHistory(Index, std::move(History), TStepCheckpoint{});
}

bool TDynamischeResultatenReeksen::SetHistory(int32_t Index, std::unique_ptr<TDynamischeResultatenReeks> History,
                                              const TStepCheckpoint& Checkpoint)
{
    if (Index < 1 || Index > HistoryCount()) {
        ShowResultText(MsgResultIndexOutOfRange);
        return true;
    }
    std::unique_ptr<TResultatenReeks> envelope = History ? History->BuildSeries(Checkpoint) : nullptr;
    if (History && !envelope)
        return false;
    FHistories[Index - 1] = std::move(History);
    if (FHistories[Index - 1])
        SetSeries(Index, std::move(envelope));
    return true;
}

void TDynamischeResultatenReeksen::AssignFrom(const TDynamischeResultatenReeksen& Source)
{
    if (&Source == this)
        return;
    Clear();
    Assign(Source);
    FHistories.resize(Source.FHistories.size());
    for (size_t i = 0; i < Source.FHistories.size(); ++i) {
        FHistories[i] = std::make_unique<TDynamischeResultatenReeks>();
        if (Source.FHistories[i])
            FHistories[i]->Assign(*Source.FHistories[i]);
    }
}

} // namespace veltrik
