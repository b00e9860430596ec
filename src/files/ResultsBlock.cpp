#include "files/ResultsBlock.h"

#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "base/BlockFile.h"
#include "files/FileCommandSettings.h"
#include "model/UndoSnapshot.h"
#include "platform/TIniFile.h"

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
    // Damaged results are never made live: showing them would raise an overflow.
    if (!Results || !Results->ValuesFitStoredForm())
        return;
    ModelResults = std::move(Results);
    TResultaten& live = *ModelResults;
    // The next modal analysis offers as many modes as the model came with.
    // The count is only the next run's default: an ini file that cannot be written must not stop the
    // results, read whole, from being installed (the model they belong to is already in place).
    if (const int32_t modes = live.DynamicResults().ModeCount(); modes >= 1) {
        try {
            TIniFile(ProgramIniFileName()).WriteInteger("Options calculation engine", "Number of eigenvectors", modes);
        } catch (const EIniFileException&) {
        }
    }
    if (!live.HoldsAnyResults())
        return;
    live.AllocateWorkArrays(false);
    live.FillSeriesNameList(live.HasDynamicResults());
    live.ShowFirstSeries();
    NoteResultsChanged();
    ResultsAvailable = true;
    ResultsSecondOrder = live.IsSecondOrder();
    ResultsFromFile = true;
}

} // namespace veltrik
