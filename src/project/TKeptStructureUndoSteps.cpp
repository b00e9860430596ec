#include "project/TKeptStructureUndoSteps.h"

#include <utility>

#include "model/TAnalyseModel.h"
#include "project/TGeometryCollection.h"
#include "project/TStructureW.h"
#include "report/TScreensettings.h"

namespace veltrik {

TKeptStructureUndoSteps::TKeptStructureUndoSteps()
    : FResultsChanges(ResultsChangeCount), FDesignChanges(DesignChangeCount)
{
    TGeometryCollection* project = FindGeometryCollection();
    if (!project)
        return;
    FCount = project->Count();
    FActive = project->ActiveIndex();
    for (int32_t i = 1; i <= FCount; ++i) {
        TGeometry* geometry = project->GetGeometry(i);
        TStructureW* window = project->GetWindow(i);
        if (i == FActive || !geometry || !window)
            continue;
        TKept kept;
        kept.Step = geometry->TakeUndoStep();
        // The snapshot's bars point into the sections of the snapshot's own analysis model, which the
        // structure's window keeps while the structure is not live: it goes with them.
        kept.UndoModel = std::make_unique<TAnalyseModel>();
        kept.UndoModel->Assign(window->GetScreensettings().GetUndoModel());
        kept.Extra = TakeUndoStepExtraOf(geometry);
        FSteps.emplace(i, std::move(kept));
    }
}

TKeptStructureUndoSteps::~TKeptStructureUndoSteps() = default;

void TKeptStructureUndoSteps::PutBack()
{
    std::map<int32_t, TKept> steps = std::move(FSteps);
    FSteps.clear();
    TGeometryCollection* project = FindGeometryCollection();
    if (!project || project->Count() != FCount || project->ActiveIndex() != FActive)
        return;
    for (auto& [i, kept] : steps) {
        TGeometry* geometry = project->GetGeometry(i);
        TStructureW* window = project->GetWindow(i);
        if (!geometry || !window)
            continue;
        geometry->PutUndoStep(std::move(kept.Step));
        window->GetScreensettings().GetUndoModel().Assign(*kept.UndoModel);
        GiveUndoStepExtraTo(geometry, std::move(kept.Extra));
    }
    ResultsChangeCount = FResultsChanges;
    DesignChangeCount = FDesignChanges;
}

void TKeptStructureUndoSteps::Release()
{
    FSteps.clear();
}

} // namespace veltrik
