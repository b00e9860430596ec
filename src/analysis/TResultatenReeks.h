#pragma once
// One result series: the records of every bar and node for one load case, combination, limit-state
// envelope, mode or dynamic combination. A plain series holds one record set. An envelope holds a second
// set as well: the first set keeps the least and the second the greatest value each quantity reached
// over the series folded into it. Bar slot i belongs to bar i, node slot j to node j (1-based); a node
// slot may be empty, and every operation skips empty node slots.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analysis/StretchMoments.h"
#include "analysis/TResultatenKnoop.h"
#include "analysis/TResultatenStaaf.h"

namespace veltrik {

class BlockFile;

// Most bars and nodes a stored series may hold (the capacity of the structure tables).
constexpr int32_t MaxResultSlots = 16000;

class TResultatenReeks {
public:
    // The fewest bytes a stored series takes: flag, name length and four counts.
    static constexpr int64_t SmallestStoredSize = 1 + 4 + 4 + 4 + 4 + 4;

    explicit TResultatenReeks(std::string Name = {}, bool IsEnvelope = false);
    ~TResultatenReeks();
    TResultatenReeks(const TResultatenReeks&) = delete;
    TResultatenReeks& operator=(const TResultatenReeks&) = delete;

    const std::string& GetName() const { return FName; }
    void SetName(const std::string& Name) { FName = Name; }
    bool IsEnvelope() const { return FIsEnvelope; }

    int32_t BarCount() const { return static_cast<int32_t>(FBars.size()); }
    int32_t NodeCount() const { return static_cast<int32_t>(FNodes.size()); }
    int32_t MaxBarCount() const { return static_cast<int32_t>(FMaxBars.size()); }
    int32_t MaxNodeCount() const { return static_cast<int32_t>(FMaxNodes.size()); }
    bool HasBarResults() const { return !FBars.empty(); }

    // First-set records; an Index outside 1..count shows language text 200 and gives nullptr.
    TResultatenStaaf* GetBar(int32_t Index) const;
    TResultatenKnoop* GetNode(int32_t Index) const;
    // Second-set records; nullptr without a message on a plain series.
    TResultatenStaaf* GetBarMax(int32_t Index) const;
    TResultatenKnoop* GetNodeMax(int32_t Index) const;
    // Store a record in a slot (the series owns it, and frees what the slot held). An Index outside
    // 1..count shows language text 200 and changes nothing; the second-set setters do nothing on a plain
    // series.
    void SetBar(int32_t Index, std::unique_ptr<TResultatenStaaf> Record);
    void SetNode(int32_t Index, std::unique_ptr<TResultatenKnoop> Record);
    void SetBarMax(int32_t Index, std::unique_ptr<TResultatenStaaf> Record);
    void SetNodeMax(int32_t Index, std::unique_ptr<TResultatenKnoop> Record);
    // Frees every bar (node) record of both sets and sizes the first array, and for an envelope the
    // second, to N empty slots.
    void SetBarCount(int32_t N);
    void SetNodeCount(int32_t N);
    // Switching on sizes an empty second array to the length of its first (empty slots); switching off
    // frees the second set.
    void SetEnvelope(bool Flag);

    // What the moment diagrams of Bar reach between its stations beyond the stations (StretchPeaks): of a
    // plain series from its own moments and shears at the stations; of an envelope, the extremes of the
    // results folded into it, kept in memory while they were folded (the stored stations and files stay as
    // they are). False where they are not known: an envelope read from a file, one filled record by record,
    // or one that took results whose shears are not the slopes of their moments (squared or rooted values);
    // the stations alone hold its extremes then. Records of an envelope set by hand carry no peaks.
    bool StretchPeaksOf(int32_t Bar, TBarStretchPeaks& Peaks) const;
    // The envelope's peaks of Bar as it takes the term U x of each value x > 0 of Term and V x of each x < 0
    // into its maxima (V x and U x into its minima), a pattern of loads each placed where it is
    // unfavourable: called before the stations of Bar take the term, and DropCoveredPeaks(Bar) after. Where
    // the envelope's bound and the term's share each follow one diagram over a stretch (the share of a term
    // that keeps its sign there, or taken at one factor), their sum is one diagram and its peak is exact;
    // where the term turns sign inside the stretch, the share is the larger (smaller) of its two multiples
    // and the peak the largest of the two sums'. Otherwise the sum keeps a bound: the sum of the parts'
    // extremes over the stretch, which their peaks need not reach at one place.
    void AddTermToPeaks(int32_t Bar, const TResultatenReeks& Term, double U, double V);
    // Forgets the envelope's peaks of Bar that its stations reach.
    void DropCoveredPeaks(int32_t Bar);
    // The slopes dM/dx at the two stations of stretch Stretch (1..10) of the one moment diagram (Moment 0:
    // M_y, 1: M_z) that the upper (Upper) or lower bound of Bar follows over the stretch: of a plain series
    // its shears, of an envelope those it kept while it was folded. False where the bound is no one diagram
    // there (two diagrams that cross, a load pattern that turns sign) or nothing is known.
    bool BoundSlopesOf(int32_t Bar, int Moment, int Stretch, bool Upper, double& SlopeA, double& SlopeB) const;

    // Folds Other into this series, which becomes an envelope (minimum in the first set, maximum in the
    // second), with the peaks between the stations of both. Nothing happens when the bar or node counts
    // differ.
    void MergeEnvelope(const TResultatenReeks& Other);
    // Adds Factor x Other (superposition). Nothing happens when the counts differ. Against an envelope
    // Other with a negative Factor, the first set takes Factor x Other's maxima and the second Factor x
    // Other's minima, so the first set stays the lower bound.
    void AddScaled(const TResultatenReeks& Other, double Factor);
    // Adds every (series, factor) of Terms in turn, as AddScaled one after the other does, to the value.
    // Plain (not envelope) series of this series' counts onto a plain series are summed bar by bar in one
    // pass over the records.
    // OnlyBars: the plain sum of these bars alone (records for them only, no nodes), for a caller that
    // reads nothing else.
    void AddScaledSum(const std::vector<std::pair<const TResultatenReeks*, double>>& Terms,
                      const std::vector<int32_t>* OnlyBars = nullptr);
    // A deep copy of Other; the name is kept when Other's is empty.
    void Assign(const TResultatenReeks& Other);
    // Every value changes sign; an envelope then exchanges its two sets.
    void Negate();
    void ScaleDisplacements(double Factor);
    void SquareValues();
    void SqrtValues();
    // The largest station displacement magnitude of a plain series; -1 for an envelope, 0 without bars.
    double MaxDisplacement() const;
    // The largest absolute station displacement component (of the maxima of an envelope).
    double MaxDisplacementComponent() const;

    // The loads of bar Bar in a plain series as the calculation put them on it, in the terms of its two
    // moment diagrams: with them the diagram between the stations is known exactly (StretchPeaksOf), and a
    // sum of series adds them as it adds the values. nullptr where they are not known (a series read from a
    // file, one set record by record, an envelope).
    void SetBarLoads(int32_t Bar, TBarLoads Loads);
    const TBarLoads* BarLoadsOf(int32_t Bar) const;
    // The loads inside stretch Stretch (1..10) of the one diagram (Moment 0: M_y, 1: M_z) that the upper
    // (Upper) or lower bound of Bar follows there, placed from the stretch's first station (StretchLoads):
    // of a plain series its own, of an envelope those kept while it was folded, beside BoundSlopesOf. With
    // them the peak of a sum of such bounds is exact under any number of loads in the stretch. nullptr where
    // they are not known.
    std::shared_ptr<const TDiagramLoads> BoundLoadsOf(int32_t Bar, int Moment, int Stretch, bool Upper) const;
    // Lets go of the loads an envelope's bounds follow, once no term is added to it any more: its peaks
    // stay, and a later fold that needs them takes the stations' estimate.
    void ForgetBoundLoads();

    // The series in the results block. Load fills a fresh series; a corrupt count fails as
    // EInOutError before anything large is allocated.
    void SaveToFile(BlockFile& F) const;
    void LoadFromFile(BlockFile& F, int32_t Version);
    // The peaks between stations that an envelope keeps (StretchPeaksOf), stored beside the series, which
    // holds its stations alone: an envelope opened again shows the moments it showed before the save.
    // SavePeaksToFile writes an int32 count and then each peak found (bar int32; moment, stretch and side
    // 0 lower / 1 upper as bytes; its place and moment as doubles); nothing known writes a count of 0.
    // LoadPeaksFromFile reads such a list and, with Take, makes it the envelope's peaks (the slopes of its
    // bounds unknown, peaks its stations reach dropped); a list that names no bar, stretch or side of this
    // envelope, or holds a value that is no number, is read past and taken for nothing. A list longer than
    // the block raises EInOutError.
    bool HasKeptPeaks() const { return FIsEnvelope && FPeaksKept && FPeaks.size() == FBars.size(); }
    void SavePeaksToFile(BlockFile& F) const;
    void LoadPeaksFromFile(BlockFile& F, bool Take);
    // Every value of every record finite and within the six-byte real (a block read from a file may hold
    // any bytes).
    bool ValuesFitStoredForm() const;

private:
    TResultatenStaaf* BarAt(int32_t i) const { return FBars[i - 1].get(); }
    TResultatenKnoop* NodeAt(int32_t i) const { return FNodes[i - 1].get(); }
    TResultatenStaaf* MaxBarAt(int32_t i) const { return FMaxBars[i - 1].get(); }
    TResultatenKnoop* MaxNodeAt(int32_t i) const { return FMaxNodes[i - 1].get(); }
    bool PeaksKnown() const { return FIsEnvelope ? FPeaksKept : FShearIsSlope; }
    // The peaks of every bar of a plain series, kept as it becomes an envelope.
    void KeepOwnPeaks();
    void ForgetPeaks();
    // Forgets which diagram the upper (lower) bound of Bar follows (its records were set by hand).
    void ForgetBoundSlopes(int32_t Bar, bool Upper);
    // Before Other's bar Bar is folded in: the diagram each bound follows over each stretch afterwards.
    void FoldBoundSlopes(int32_t Bar, const TResultatenReeks& Other);

    bool FIsEnvelope = false;
    std::string FName;
    std::vector<std::unique_ptr<TResultatenStaaf>> FBars;
    std::vector<std::unique_ptr<TResultatenKnoop>> FNodes;
    std::vector<std::unique_ptr<TResultatenStaaf>> FMaxBars;
    std::vector<std::unique_ptr<TResultatenKnoop>> FMaxNodes;
    // A plain series: whether its shears are the slopes of its moments.
    bool FShearIsSlope = true;
    // An envelope: whether FPeaks holds the peaks of every bar.
    bool FPeaksKept = false;
    std::vector<TBarStretchPeaks> FPeaks;
    // An envelope, beside FPeaks: per bar, moment, stretch and bound (0 lower, 1 upper) the slopes at the
    // stretch's two stations of the one diagram the bound follows there, NaN where it follows none. A sum
    // of such bounds is again one diagram, whose peak between the stations is then exact.
    struct TBoundSlopes {
        float A = 0, B = 0;
    };
    using TBarBoundSlopes = std::array<std::array<std::array<TBoundSlopes, 2>, 10>, 2>;
    std::vector<TBarBoundSlopes> FSlopes;
    // An envelope, beside FSlopes: per bar (nullptr where none is known) the loads of the diagram each bound
    // follows, per moment, stretch and bound at index (moment x 10 + stretch) x 2 + bound.
    using TBarBoundLoads = std::array<std::shared_ptr<const TDiagramLoads>, 40>;
    std::vector<std::unique_ptr<TBarBoundLoads>> FBoundLoads;
    // A bar without an entry in FBoundLoads follows a diagram without loads (an envelope just sized, whose
    // bounds are zeros), else nothing is known of it.
    bool FBoundLoadsZero = false;
    void SetBoundLoads(int32_t Bar, int Moment, int Stretch, bool Upper, std::shared_ptr<const TDiagramLoads> Loads);
    // A plain series: per bar slot the loads of SetBarLoads (nullptr where they are not known).
    std::vector<std::unique_ptr<TBarLoads>> FLoads;
    // As Factor x Other's bar Bar is added to a plain series: its loads take Factor x Other's; MineZero where
    // the bar held no record before (zeros, whose loads are none).
    void AddLoadsOf(int32_t Bar, const TResultatenReeks& Other, double Factor, bool MineZero);
};

} // namespace veltrik
