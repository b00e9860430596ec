#pragma once
// The history of the optimisation rounds of one design run. Every round changes the forces, so the
// rounds can cycle between section assignments: after each round the history takes a snapshot of every
// bar's section and governing ratio, and as soon as an assignment comes back (or more than 100 are held)
// it stops the rounds and puts back the best round in which every bar passes.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/TFixedSectionRecord.h"

namespace veltrik {

class TSectie;

class TOptimalisatieControle {
public:
    // One bar in one round.
    struct BarSnapshot {
        int32_t ShapeCode = 0;
        std::array<uint8_t, 60> Dimensions{}; // the ten six-byte reals, byte for byte
        double MaxRatio = 0.0;               // the largest ratio of the criterion over the stations
        TFixedSectionRecord FixedRecord;
        // A polygon section lives in its own object, not in the record: the snapshot keeps a copy, so that
        // a restore does not depend on an object the optimiser may have freed since.
        std::shared_ptr<const TSectie> OwnSection;
    };
    using RoundSnapshot = std::vector<BarSnapshot>;

    // More snapshots than this stop the rounds.
    static constexpr size_t MaxRounds = 100;

    // PassLimit: the largest ratio with which a bar passes in a round (the target of the rounds); Criterion
    // the ratios a round is judged by (the optimiser's: 0 the larger of both, 1 section, 2 stability).
    explicit TOptimalisatieControle(double PassLimit = 1.0, uint8_t Criterion = 0)
        : FPassLimit(PassLimit), FCriterion(Criterion)
    {
    }
    ~TOptimalisatieControle() { Clear(); }
    TOptimalisatieControle(const TOptimalisatieControle&) = delete;
    TOptimalisatieControle& operator=(const TOptimalisatieControle&) = delete;

    // Reads bars 1..N of BarTable and their ratios from BarResultBlocks. True: stop the rounds (the best
    // round has been put back); false: a new snapshot was stored, go on.
    bool CheckRound(int32_t N);
    void Clear() { FRounds.clear(); }

    size_t RoundCount() const { return FRounds.size(); }
    const RoundSnapshot& Round(size_t Row) const { return FRounds.at(Row); }

    // Internal steps of CheckRound, open for tests.
    void AddSnapshot(int32_t N);
    bool IsRepeat(int32_t N) const;
    // -2 when a bar of kind steel, concrete or timber exceeds the pass limit in the round, else the mean of their
    // ratios over all N bars.
    double RoundScore(size_t Row, int32_t N) const;
    // The earliest round with the strictly best score wins; no round when every one fails. True when one
    // was restored.
    bool RestoreBest(int32_t N);
    void RestoreSnapshot(size_t Row, int32_t N);

private:
    std::vector<RoundSnapshot> FRounds;
    double FPassLimit = 1.0;
    uint8_t FCriterion = 0;
};

// Two dimensions are the same when they differ by at most this much (mm).
constexpr long double SnapshotDimensionTolerance = 1e-5L;

} // namespace veltrik
