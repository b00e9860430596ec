#include "analysis/TResultaten.h"

#include <array>

#include "analysis/ResultWorkArrays.h"
#include "base/BlockFile.h"
#include "base/MainWindowLink.h"
#include "model/ModelBlockSettings.h"
#include "model/StructureTables.h"
#include "model/TCombinaties.h"

namespace veltrik {

std::shared_ptr<TResultaten> ModelResults;
bool ResultsFromFile = false;

namespace {

constexpr int32_t kPresentByteFrom = 101;
constexpr int32_t kDynamicBlockAbove = 104;

} // namespace

TResultaten& InitializeModelResults()
{
    if (!ModelResults)
        ModelResults = std::make_shared<TResultaten>();
    return *ModelResults;
}

void FinalizeModelResults()
{
    ModelResults.reset();
}

TResultaten::TResultaten()
    : FLoadCaseResults(std::make_unique<TResultatenLastenReeksen>()),
      FCombinationResults(std::make_unique<TResultatenCombinaties>()),
      FLimitStateResults(std::make_unique<TResultatenGrenstoestanden>()),
      FDynamicResults(std::make_unique<TResultatenDynamischeBerekening>())
{
}

TResultaten::~TResultaten()
{
    FLimitStateResults->Clear();
    FDynamicResults->ClearAll();
    // The work arrays are the live structure's: a container that is no longer live leaves them alone.
    if (FWorkArraysAllocated && (!ModelResults || ModelResults.get() == this))
        FreeWorkArrays();
}

void TResultaten::Assign(const TResultaten& Source)
{
    if (&Source == this)
        return;
    FLoadCaseResults->Assign(*Source.FLoadCaseResults);
    FCombinationResults->Assign(*Source.FCombinationResults);
    FLimitStateResults->AssignFrom(*Source.FLimitStateResults);
    FDynamicResults->AssignFrom(*Source.FDynamicResults);
    FHasResults = Source.FHasResults;
    FSecondOrder = Source.FSecondOrder;
    FHasDynamicResults = Source.FHasDynamicResults;
    FLimitStatesFirst = Source.FLimitStatesFirst;
    ChosenSeriesName = Source.ChosenSeriesName;
    // The work arrays are the live structure's: a copy never owns them, so freeing a copy leaves the
    // arrays of the container in use alone.
}

void TResultaten::AssignWhole(const TResultaten& Source)
{
    if (&Source == this)
        return;
    Assign(Source);
    FDynamicResults->AssignWhole(*Source.FDynamicResults);
}

void TResultaten::AllocateWorkArrays(bool Force)
{
    if (!Force && FWorkArraysAllocated)
        return;
    AllocateResultWorkArrays(BarCount);
    FWorkArraysAllocated = true;
}

void TResultaten::FreeWorkArrays()
{
    if (!FWorkArraysAllocated)
        return;
    FreeResultWorkArrays();
    FWorkArraysAllocated = false;
}

void TResultaten::Clear(unsigned Flags, bool NoRefresh, bool FreeAll, bool ClearDamping)
{
    if (Flags & ClearResults) {
        if (FreeAll)
            FreeWorkArrays();
        FLoadCaseResults->Clear();
        FCombinationResults->Clear();
        FLimitStateResults->Clear();
        if (FreeAll) {
            FDynamicResults->Clear();
            FDynamicResults->ClearSpectrumResults();
        }
        if (ClearDamping)
            ModalDampingRatios.clear();
        FHasDynamicResults = false;
        if (!NoRefresh)
            MainWindowLink().FillResultSeriesCombo();
    }
    if ((Flags & ClearCombinations) && CurrentCombinaties)
        CurrentCombinaties->Clear(true);
    FHasResults = false;
}

void TResultaten::ShowFirstSeries()
{
    if (FLimitStatesFirst && FLimitStateResults->HasSeries())
        FLimitStateResults->ShowSeries(1, nullptr);
    else
        FCombinationResults->ShowSeries(1, nullptr);
}

std::string TResultaten::FirstSeriesName() const
{
    const TResultatenLastenReeksen* shown =
        FLimitStatesFirst && FLimitStateResults->HasSeries()
            ? static_cast<const TResultatenLastenReeksen*>(FLimitStateResults.get())
            : static_cast<const TResultatenLastenReeksen*>(FCombinationResults.get());
    const TResultatenReeks* first = shown->Count() >= 1 ? shown->GetSeries(1, false) : nullptr;
    return first ? first->GetName() : std::string();
}

bool TResultaten::ShowSeriesNamed(const std::string& Name, bool Probe, bool& Envelope)
{
    TResultatenLastenReeksen* found = nullptr;
    int32_t index = 0;
    for (TResultatenLastenReeksen* c : {static_cast<TResultatenLastenReeksen*>(FLoadCaseResults.get()),
                                        static_cast<TResultatenLastenReeksen*>(FCombinationResults.get()),
                                        static_cast<TResultatenLastenReeksen*>(FLimitStateResults.get())})
        for (int32_t i = 1; i <= c->Count(); ++i)
            if (const TResultatenReeks* s = c->GetSeries(i, false); s && s->GetName() == Name) {
                found = c;
                index = i;
            }
    if (!found)
        return ShowDynamicSeriesLabelled(Name, Probe, Envelope);
    if (found->IsEnvelopeSeries(index))
        Envelope = true;
    if (!Probe)
        found->ShowSeries(index, nullptr);
    return true;
}

bool TResultaten::HoldsAnyResults() const
{
    return FHasResults || FHasDynamicResults || FDynamicResults->ModeCount() > 0;
}

void TResultaten::SaveToFile(BlockFile& F, bool Present) const
{
    WriteIntegerToFile(F, ResultsBlockVersion);
    WriteBooleanToFile(F, Present);
    if (!Present)
        return;
    FLoadCaseResults->SaveToFile(F);
    FCombinationResults->SaveToFile(F);
    FLimitStateResults->SaveToFile(F);
    FDynamicResults->SaveToFile(F);
    WriteBooleanToFile(F, FHasResults);
    WriteBooleanToFile(F, FSecondOrder);
}

void TResultaten::LoadFromFile(BlockFile& F, bool& Present)
{
    Clear(ClearResults, false, true, true);
    int32_t version = 0;
    ReadIntegerFromFile(F, version);
    Present = true; // blocks before the present byte always hold results
    if (version >= kPresentByteFrom)
        ReadBooleanFromFile(F, Present);
    if (!Present)
        return;
    FLoadCaseResults->LoadFromFile(F, version);
    FCombinationResults->LoadFromFile(F, version);
    FLimitStateResults->LoadFromFile(F, version);
    if (version > kDynamicBlockAbove)
        FDynamicResults->LoadFromFile(F, version);
    ReadBooleanFromFile(F, FHasResults);
    ReadBooleanFromFile(F, FSecondOrder);
}

void TResultaten::SavePeaksToFile(BlockFile& F) const
{
    const std::array<const TResultatenLastenReeksen*, 3> collections{FLoadCaseResults.get(), FCombinationResults.get(),
                                                                     FLimitStateResults.get()};
    for (const TResultatenLastenReeksen* collection : collections) {
        const int32_t count = FHasResults ? collection->Count() : 0;
        WriteIntegerToFile(F, count);
        for (int32_t i = 1; i <= count; ++i) {
            const TResultatenReeks* series = collection->GetSeries(i, false);
            WriteStringToFile(F, series ? series->GetName() : std::string());
            if (series)
                series->SavePeaksToFile(F);
            else
                WriteIntegerToFile(F, 0);
        }
    }
}

void TResultaten::LoadPeaksFromFile(BlockFile& F, bool Take)
{
    const std::array<TResultatenLastenReeksen*, 3> collections{FLoadCaseResults.get(), FCombinationResults.get(),
                                                               FLimitStateResults.get()};
    for (TResultatenLastenReeksen* collection : collections) {
        int32_t count = 0;
        ReadIntegerFromFile(F, count);
        // Each series takes at least its name's length and its peak count.
        if (count < 0 || F.Remaining() < int64_t{count} * 8)
            throw EInOutError(kReadBeyondEndOfFile);
        // The series of the same place and name, in results that hold as many: peaks of other results are
        // read past.
        const bool same = Take && FHasResults && count == collection->Count();
        for (int32_t i = 1; i <= count; ++i) {
            std::string name;
            ReadStringFromFile(F, name);
            TResultatenReeks* series = same ? collection->GetSeries(i, false) : nullptr;
            if (series && series->GetName() == name)
                series->LoadPeaksFromFile(F, true);
            else
                TResultatenReeks().LoadPeaksFromFile(F, false);
        }
    }
}

bool TResultaten::ValuesFitStoredForm() const
{
    return FLoadCaseResults->ValuesFitStoredForm() && FCombinationResults->ValuesFitStoredForm() &&
           FLimitStateResults->ValuesFitStoredForm() && FDynamicResults->ValuesFitStoredForm();
}

void LocateResultSeries(int32_t Number, TResultatenLastenReeksen*& Collection, int32_t& Index, TResultaten& Results,
                        bool MakeCurrent)
{
    const int32_t LS = Results.LimitStateResults().Count();
    const int32_t LC = Results.LoadCaseResults().Count();
    const int32_t C = Results.CombinationResults().Count();
    if (Number <= LS) {
        Collection = &Results.LimitStateResults();
        Index = Number;
    } else if (Number <= LS + LC) {
        Collection = &Results.LoadCaseResults();
        Index = Number - LS;
    } else if (Number <= LS + LC + C) {
        Collection = &Results.CombinationResults();
        Index = Number - LS - LC;
    } else {
        Collection = &Results.DynamicResults();
        Index = Number - LS - LC - C;
    }
    if (MakeCurrent)
        Collection->ShowSeries(Index, nullptr);
}

TResultatenReeks* CorrespondingSeries(const TResultaten& From, const TResultatenReeks* Series, const TResultaten& To)
{
    if (!Series)
        return nullptr;
    const TResultatenLastenReeksen* from[] = {&From.LimitStateResults(), &From.LoadCaseResults(),
                                              &From.CombinationResults(), &From.DynamicResults()};
    const TResultatenLastenReeksen* to[] = {&To.LimitStateResults(), &To.LoadCaseResults(), &To.CombinationResults(),
                                            &To.DynamicResults()};
    for (size_t k = 0; k < std::size(from); ++k)
        for (int32_t i = 1; i <= from[k]->Count(); ++i)
            if (from[k]->GetSeries(i, false) == Series)
                return i <= to[k]->Count() ? to[k]->GetSeries(i, false) : nullptr;
    // The envelope of a time history, which the result-series list offers behind the spectrum series.
    const TResultatenLastenReeksen& histories = From.DynamicResults().TimeHistoryResults();
    const TResultatenLastenReeksen& toHistories = To.DynamicResults().TimeHistoryResults();
    for (int32_t i = 1; i <= histories.Count(); ++i)
        if (histories.GetSeries(i, false) == Series)
            return i <= toHistories.Count() ? toHistories.GetSeries(i, false) : nullptr;
    return nullptr;
}

} // namespace veltrik
