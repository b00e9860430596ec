#include "files/ResultsBlock.h"

#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "base/BlockFile.h"

namespace veltrik {

void WriteResultsBlock(BlockFile& F, bool WithResults)
{
    InitializeModelResults().SaveToFile(F, WithResults);
}

std::unique_ptr<TResultaten> ReadResultsBlock(BlockFile& F, bool& Present)
{
    auto results = std::make_unique<TResultaten>();
    results->LoadFromFile(F, Present);
    return results;
}

void InstallReadResults(std::unique_ptr<TResultaten> Results)
{
    if (!Results)
        return;
    ModelResults = std::move(Results);
    TResultaten& live = *ModelResults;
    if (!live.HoldsAnyResults())
        return;
    live.AllocateWorkArrays(false);
    live.FillSeriesNameList(live.HasDynamicResults());
    live.ShowFirstSeries();
    ResultsAvailable = true;
    ResultsSecondOrder = live.IsSecondOrder();
    ResultsFromFile = true;
}

} // namespace veltrik
