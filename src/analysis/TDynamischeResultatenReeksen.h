#pragma once
// The time histories of the time integration: each history keeps the modal coordinates of every step,
// builds the displacement series of a step from the modes of the live results, and the envelope over
// all steps. The collection holds the histories and, as its series, their envelopes.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "analysis/TResultatenLastenReeksen.h"

namespace veltrik {

// Called while a long piece of work goes step by step, with the steps done; false: stop.
using TStepCheckpoint = std::function<bool(int32_t StepsDone)>;

class TDynamischeResultatenReeks {
public:
    TDynamischeResultatenReeks() = default;
    ~TDynamischeResultatenReeks();
    TDynamischeResultatenReeks(const TDynamischeResultatenReeks&) = delete;
    TDynamischeResultatenReeks& operator=(const TDynamischeResultatenReeks&) = delete;

    void Clear();
    // Forgets the step series last built and the step peaks.
    void ClearStepSeries();
    // StepCount := N; the coordinates get N + 1 rows of zeros, one value per mode of the live results.
    void SetStepCount(int32_t N);
    int32_t StepCount() const { return FStepCount; }
    // Copies Values into row Step when 0 <= Step <= StepCount and Values holds one value per mode.
    void SetStepCoordinates(int32_t Step, const std::vector<double>& Values);
    // Coordinate of Mode (1-based) at Step; 0 outside the table.
    double GetCoordinate(int32_t Mode, int32_t Step) const;
    void SetTimeStep(double Value) { FTimeStep = Value; }
    double TimeStep() const { return FTimeStep; }
    // The supported directions (node, direction 1..6) and, at every step (row Step, one value per
    // direction), what their reactions take beyond the sum of the modes' reactions: the load on the support
    // less the modes' share of the load's inertia (a mode's own reaction holds that mode's own inertia).
    void SetSupportLoads(std::vector<std::pair<int32_t, int32_t>> Directions, std::vector<std::vector<double>> Loads);
    double StepPeak(int32_t Step) const;
    // The series of Step, built from the coordinates when asked (the history keeps no series per step: a
    // long run has tens of thousands of them). Valid until the next call or a change of the history;
    // nullptr outside 0..StepCount.
    TResultatenReeks* StepSeries(int32_t Step) const;

    // The displacement series of Step: the sum over the modes of the live results of the step's modal
    // coordinate times the mode series, the reactions with the step's support loads. The coordinates refer
    // to the mode series as stored (normalised to unit modal mass), so no further mode scale applies. Peak:
    // the largest station displacement, or -1 when a mode series is missing. Keep: the series is returned,
    // else freed (nullptr).
    std::unique_ptr<TResultatenReeks> BuildStepSeries(int32_t Step, double& Peak, bool Keep);
    // Builds the series of every step in turn and returns their envelope "Omhullende"; the step peaks are
    // then scaled to the largest one (with its sign). A step's series goes once it is folded in. Checkpoint
    // (when given) is called after every step with the number of steps folded in; false ends the building,
    // and the result is then nullptr.
    std::unique_ptr<TResultatenReeks> BuildSeries(const TStepCheckpoint& Checkpoint = {});
    void Assign(const TDynamischeResultatenReeks& Source);

private:
    std::unique_ptr<TResultatenReeks> StepSeriesOf(int32_t Step, double& Peak) const;
    void ForgetAskedSeries() const;

    std::vector<std::vector<double>> FCoordinates;
    std::vector<std::pair<int32_t, int32_t>> FSupportDirections;
    std::vector<std::vector<double>> FSupportLoads;
    std::vector<double> FStepPeaks;
    // The step series last asked for, and its step (-1: none).
    mutable std::unique_ptr<TResultatenReeks> FAskedSeries;
    mutable int32_t FAskedStep = -1;
    int32_t FStepCount = 0;
    double FTimeStep = 0.0;
};

class TDynamischeResultatenReeksen : public TResultatenLastenReeksen {
public:
    ~TDynamischeResultatenReeksen() override;
    void Clear() override;
    // With FreeFirst the histories are freed; Count slots for histories and envelope series.
    void SetCount(int32_t Count, bool FreeFirst);
    int32_t HistoryCount() const { return static_cast<int32_t>(FHistories.size()); }
    TDynamischeResultatenReeks* GetHistory(int32_t Index) const;
    // Stores History at Index (1-based; beyond the history count: text 200, no change) and its envelope
    // as series Index.
    void SetHistory(int32_t Index, std::unique_ptr<TDynamischeResultatenReeks> History);
    // As SetHistory, with the envelope built under Checkpoint (see BuildSeries). False when the checkpoint
    // ended it: then neither the history nor an envelope is stored at Index.
    bool SetHistory(int32_t Index, std::unique_ptr<TDynamischeResultatenReeks> History,
                    const TStepCheckpoint& Checkpoint);
    void AssignFrom(const TDynamischeResultatenReeksen& Source);

private:
    std::vector<std::unique_ptr<TDynamischeResultatenReeks>> FHistories;
};

} // namespace veltrik
