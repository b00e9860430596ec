#pragma once
// A factor that varies with time: pieces of constant factor on [Start, Start + Duration]. A dynamic load
// combination holds one per load group; the time integration multiplies the group's loads by it.

#include <string>
#include <vector>

namespace veltrik {

class BlockFile;

// One piece of constant factor. Spare is kept and stored but never set.
struct TDynamischeFactor {
    double Start = 0.0;    // s
    double Duration = 0.0; // s
    double Factor = 0.0;
    double Spare = 0.0;

    double End() const { return Start + Duration; }
    void WriteToFile(BlockFile& F) const;
    void ReadFromFile(BlockFile& F);
};

class TDynamischeLastenCoefficient {
public:
    // Spans up to this length add nothing.
    static constexpr double MinimumSpan = 1e-10;

    void Clear() { Intervals.clear(); }
    void Assign(const TDynamischeLastenCoefficient& Source);

    // Factor holds on [Start, Start + Duration], replacing what that span held before; pieces of equal
    // factor that touch become one. A span not longer than MinimumSpan adds nothing.
    void AddInterval(double Factor, double Duration, double Start);

    // The next time after Cursor where the factor changes and the factor from there (0 after the end of a
    // piece); Time -1.0 when there is none. Moves Cursor to Time.
    void NextBreakpoint(double& Time, double& Factor);
    void ResetCursor() { Cursor = -1.0; }

    double MaxAbsFactor() const;
    double EndTime() const;
    // The factor that holds at Time: that of the piece with Start <= Time <= End (a piece takes over at
    // the time where it starts, and one held up to its end holds at its end), 0 outside every piece.
    double FactorAt(double Time) const;
    // "(x2.0: 0.0s->1.0s) (x0.0: 1.0s->) " for one piece of factor 2 from 0 to 1 s.
    void Describe(std::string& Text);

    // Interval count, the intervals, Cursor and a reserved byte. Reading adds each stored interval with
    // AddInterval, so overlapping stored pieces are cut and merged, whatever their order in the file.
    void WriteToFile(BlockFile& F) const;
    void ReadFromFile(BlockFile& F);

    // In order of time and without overlap, as AddInterval keeps them: the look-ups above halve the list.
    std::vector<TDynamischeFactor> Intervals;
    double Cursor = 0.0;
};

} // namespace veltrik
