#pragma once
// An ordered collection of result series (1-based slots), the base of every collection of the results
// container: the load-case results as they stand, the combination results (TResultatenCombinaties), the
// limit-state envelopes and the dynamic results. It holds, copies, stores and clears its series, and
// makes one of them the series shown (ShowSeries fills the result work arrays).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analysis/TResultatenReeks.h"

namespace veltrik {

class BlockFile;
class ICalculationStatus;

class TResultatenLastenReeksen {
public:
    TResultatenLastenReeksen() = default;
    virtual ~TResultatenLastenReeksen();
    TResultatenLastenReeksen(const TResultatenLastenReeksen&) = delete;
    TResultatenLastenReeksen& operator=(const TResultatenLastenReeksen&) = delete;

    // Clears itself, takes Source's name and a deep copy of every series in the same slot.
    virtual void Assign(const TResultatenLastenReeksen& Source);
    // int32 count, then every series. Expects an empty collection. A count the block cannot hold fails
    // as EInOutError before anything is allocated.
    virtual void LoadFromFile(BlockFile& F, int32_t Version);
    virtual void SaveToFile(BlockFile& F) const;
    // Every value of every series finite and within the six-byte real.
    bool ValuesFitStoredForm() const;
    // Frees every series.
    virtual void Clear();
    // Makes Series (or, when it is nullptr, slot Index) the series shown: its values go into the result
    // work arrays. A series that does not fit the structure is refused with texts 413 and 414.
    virtual void ShowSeries(int32_t Index, TResultatenReeks* Series = nullptr);

    bool HasSeries() const { return !FSeries.empty(); }
    int32_t Count() const { return static_cast<int32_t>(FSeries.size()); }
    // Slot Index; outside 1..count nullptr, with language text 200 when ShowError.
    TResultatenReeks* GetSeries(int32_t Index, bool ShowError) const;
    // With FreeFirst every series is freed first; then the array gets N slots (new ones empty; series in
    // dropped slots are freed).
    void SetCount(int32_t N, bool FreeFirst);
    // Stores Series in slot Index (the collection owns it); outside 1..count text 200 and no change.
    void SetSeries(int32_t Index, std::unique_ptr<TResultatenReeks> Series);
    // Removes slot Index (outside 1..count nothing) and hands its series to the caller.
    std::unique_ptr<TResultatenReeks> Delete(int32_t Index);
    // Frees the series in slot Index and leaves the slot empty.
    void FreeSeries(int32_t Index);
    bool IsEnvelopeSeries(int32_t Index) const;
    // The name of the series last shown.
    const std::string& GetName() const { return FName; }
    // ForgetBoundLoads of every series: the collection is complete.
    void ForgetBoundLoads();
    // Folds every run of consecutive same-named series into its first series (an envelope) and removes
    // the others. ProgressWindow may be nullptr.
    void MergeSameNamedSeries(ICalculationStatus* ProgressWindow);

protected:
    std::vector<std::unique_ptr<TResultatenReeks>> FSeries;
    std::string FName;
};

// One series per static load combination, in the order of the combination list.
class TResultatenCombinaties : public TResultatenLastenReeksen {
public:
    // Fills the member-check work blocks from combination series Index. Selector bits 5..0 stand for N,
    // Vy, Vz, Mt, My, Mz: a set bit takes that force from the maxima of an envelope, a clear bit from the
    // minima. False (with text 201 when blocks are missing) when nothing could be filled.
    bool LoadDesignForces(int32_t Index, int32_t Selector);
};

// Takes the peaks between stations of the series shown (CurrentResultSeries) into DisplayStretchPeaks
// again, as ShowSeries does: after the series learnt them (an envelope opened from a file).
void RefreshShownStretchPeaks();

} // namespace veltrik
