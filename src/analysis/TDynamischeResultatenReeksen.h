#pragma once
// The time histories of the time integration: each history keeps the modal coordinates of every step,
// builds the displacement series of a step from the modes of the live results, and the envelope over
// all steps. The collection holds the histories and, as its series, their envelopes.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "analysis/TResultatenLastenReeksen.h"

namespace veltrik {

class TDynamischeResultatenReeks {
public:
    TDynamischeResultatenReeks() = default;
    ~TDynamischeResultatenReeks();
    TDynamischeResultatenReeks(const TDynamischeResultatenReeks&) = delete;
    TDynamischeResultatenReeks& operator=(const TDynamischeResultatenReeks&) = delete;

    void Clear();
    // Frees every step series; the step peaks go too.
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
    TResultatenReeks* StepSeries(int32_t Step) const;

    // The displacement series of Step: the sum over the modes of the live results of the step's modal
    // coordinate times the mode series, the reactions with the step's support loads. The coordinates refer
    // to the mode series as stored (normalised to unit modal mass), so no further mode scale applies. Peak:
    // the largest station displacement, or -1 when a mode series is missing. Keep: the series is returned,
    // else freed (nullptr).
    std::unique_ptr<TResultatenReeks> BuildStepSeries(int32_t Step, double& Peak, bool Keep);
    // Builds every step series and returns their envelope "Omhullende"; the step peaks are then scaled to
    // the largest one (with its sign).
    std::unique_ptr<TResultatenReeks> BuildSeries();
    void Assign(const TDynamischeResultatenReeks& Source);

private:
    std::vector<std::vector<double>> FCoordinates;
    std::vector<std::pair<int32_t, int32_t>> FSupportDirections;
    std::vector<std::vector<double>> FSupportLoads;
    std::vector<double> FStepPeaks;
    std::vector<std::unique_ptr<TResultatenReeks>> FStepSeries;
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
    void AssignFrom(const TDynamischeResultatenReeksen& Source);

private:
    std::vector<std::unique_ptr<TDynamischeResultatenReeks>> FHistories;
};

} // namespace veltrik
