#pragma once
// All analysis results of one structure: the load-case, combination, limit-state and dynamic
// collections with a few state flags. It clears results by scope, rebuilds the list of series names the
// views offer, owns the allocation of the result work arrays, and reads and writes the results block of
// the model file.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analysis/TResultatenDynamischeBerekening.h"
#include "analysis/TResultatenGrenstoestanden.h"
#include "analysis/TResultatenLastenReeksen.h"

namespace veltrik {

class BlockFile;

// The results-block version written.
constexpr int32_t ResultsBlockVersion = 107;

// Scopes of TResultaten::Clear.
enum TResultsClearFlag : unsigned { ClearResults = 1u, ClearCombinations = 2u };

class TResultaten {
public:
    TResultaten();
    ~TResultaten();
    TResultaten(const TResultaten&) = delete;
    TResultaten& operator=(const TResultaten&) = delete;

    // A deep copy of Source's collections (the dynamic one without its spectrum and auxiliary tables)
    // and flags.
    void Assign(const TResultaten& Source);
    // Assign with the dynamic collection whole (TResultatenDynamischeBerekening::AssignWhole): a copy that
    // stands for Source with every table of every run.
    void AssignWhole(const TResultaten& Source);

    TResultatenLastenReeksen& LoadCaseResults() const { return *FLoadCaseResults; }
    TResultatenCombinaties& CombinationResults() const { return *FCombinationResults; }
    TResultatenGrenstoestanden& LimitStateResults() const { return *FLimitStateResults; }
    TResultatenDynamischeBerekening& DynamicResults() const { return *FDynamicResults; }

    bool HasResults() const { return FHasResults; }
    bool IsSecondOrder() const { return FSecondOrder; }
    bool HasDynamicResults() const { return FHasDynamicResults; }
    bool WorkArraysAllocated() const { return FWorkArraysAllocated; }
    void SetHasResults() { FHasResults = true; }
    void SetSecondOrder(bool Value) { FSecondOrder = Value; }
    void SetDynamicResults(bool Value) { FHasDynamicResults = Value; }
    void SetWorkArraysAllocated(bool Value) { FWorkArraysAllocated = Value; }

    // Allocates the work arrays for the structure's bars when Force is set or none are allocated.
    void AllocateWorkArrays(bool Force);
    void FreeWorkArrays();
    // The work arrays and design results of the structure these results belong to, kept with them while
    // another structure's results are live. The project layer parks and takes them; they are opaque here.
    std::shared_ptr<void> ParkedWorkArrays;

    // Flags: a set of TResultsClearFlag. ClearResults clears the static collections (with FreeAll the
    // work arrays and the dynamic results too, with ClearDamping the modal damping table) and, unless
    // NoRefresh, refreshes the main window's series choice; ClearCombinations clears the combinations.
    // HasResults becomes false in every case.
    void Clear(unsigned Flags, bool NoRefresh, bool FreeAll, bool ClearDamping);
    // Shows the first limit-state envelope when the envelopes come first and there is one, else the
    // first combination series.
    void ShowFirstSeries();
    // The name of the series ShowFirstSeries shows (empty when there is none).
    std::string FirstSeriesName() const;
    // Searches the series named Name (exact comparison): the load cases, then the combinations, then the
    // limit states; of several matches the last one counts. Without a match there, Name may be one of the
    // DynamicSeriesLabels. When found, its collection shows it (unless only Probe is asked) and Envelope
    // tells whether it is an envelope. False when no series has the name.
    bool ShowSeriesNamed(const std::string& Name, bool Probe, bool& Envelope);
    // The entries under which the result-series list offers the dynamic results: every mode with a series
    // by its name, period and frequency ("Eigenmode 1 : T = 0.054 s, 18.557 Hz"), then the series of the
    // response-spectrum run by their names.
    std::vector<std::string> DynamicSeriesLabels() const;
    // The series the user chose in the result-series list; a structure made live again shows it.
    std::string ChosenSeriesName;
    // Whether there is anything to show: static results, dynamic results or at least one mode.
    bool HoldsAnyResults() const;

    // Rebuilds the analysis model's list of series names: the envelopes and the combinations, or with
    // Dynamic the modes (with their frequencies) and the dynamic combinations.
    void FillSeriesNameList(bool Dynamic);

    // The results block: version 107, the present byte, and with Present the four collections and the two
    // stored flags. A failed transfer raises EInOutError.
    void SaveToFile(BlockFile& F, bool Present) const;
    // Clears everything first (the dynamic results and the damping table too), then reads a block of any
    // version; Present tells whether it held results. A corrupt block raises EInOutError; what was read
    // stays.
    void LoadFromFile(BlockFile& F, bool& Present);
    // Every value of every series finite and within the six-byte real that shows it: results read from a
    // file that fail this are damaged and are not made the live results.
    bool ValuesFitStoredForm() const;
    // The peaks between stations that the static envelopes keep (TResultatenReeks::SavePeaksToFile), which
    // the results block does not hold: for the load cases, the combinations and the limit states in turn an
    // int32 series count and per series its list of peaks. Without results every count is 0.
    // LoadPeaksFromFile reads them back into the series of the same place and name; with Take false it only
    // reads past them. A list longer than the block raises EInOutError.
    void SavePeaksToFile(BlockFile& F) const;
    void LoadPeaksFromFile(BlockFile& F, bool Take);

private:
    // ShowSeriesNamed for the entries of DynamicSeriesLabels.
    bool ShowDynamicSeriesLabelled(const std::string& Label, bool Probe, bool& Envelope);

    std::unique_ptr<TResultatenLastenReeksen> FLoadCaseResults;
    std::unique_ptr<TResultatenCombinaties> FCombinationResults;
    std::unique_ptr<TResultatenGrenstoestanden> FLimitStateResults;
    std::unique_ptr<TResultatenDynamischeBerekening> FDynamicResults;
    bool FHasResults = false;
    bool FSecondOrder = false;
    bool FWorkArraysAllocated = false;
    bool FHasDynamicResults = false;
    bool FLimitStatesFirst = true;
};

// Set when the model reader took results from the file; the next analysis discards all results, the
// modal ones too, and clears it.
extern bool ResultsFromFile;

// The results of the structure being edited; created by InitializeModelResults. Each structure of a
// project keeps a reference to its own container, which becomes ModelResults when it is made live.
extern std::shared_ptr<TResultaten> ModelResults;
// Creates ModelResults when it does not exist yet, and returns it.
TResultaten& InitializeModelResults();
void FinalizeModelResults();

// Maps Number (1-based over every series of Results: limit states, load cases, combinations, dynamic
// results) onto a collection and an index inside it; with MakeCurrent that collection shows the series.
void LocateResultSeries(int32_t Number, TResultatenLastenReeksen*& Collection, int32_t& Index, TResultaten& Results,
                        bool MakeCurrent);
// The series of To in the place that Series holds in From (a copy of To, or To a copy of From); nullptr when
// Series is none of From's static, mode, spectrum or time-history series, or To has no series there.
TResultatenReeks* CorrespondingSeries(const TResultaten& From, const TResultatenReeks* Series, const TResultaten& To);

} // namespace veltrik
