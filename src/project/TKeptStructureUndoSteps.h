#pragma once
// The undo steps of a project's structures while the project goes into a file and is read back from it:
// the open dialog keeps the project in its swap file, and a read over the project that fails puts it back
// from a kept copy. The file holds no undo step, and the read makes every structure but the first anew:
// each structure read back gets the step of the structure that stood in its place. The changes of the
// results and the design that the read itself counts are no changes of the structures' results: each
// structure's counts come back as they were, so that its step keeps the results it kept.

#include <cstdint>
#include <map>
#include <memory>

#include "model/UndoSnapshot.h"
#include "project/TGeometry.h"

namespace veltrik {

class TAnalyseModel;

class TKeptStructureUndoSteps {
public:
    // Takes the steps of the structures that are not live (the live structure's step is the caller's, see
    // TKeptUndoStep), with the counts of the changes of each structure.
    TKeptStructureUndoSteps();
    ~TKeptStructureUndoSteps();
    TKeptStructureUndoSteps(const TKeptStructureUndoSteps&) = delete;
    TKeptStructureUndoSteps& operator=(const TKeptStructureUndoSteps&) = delete;

    // The project is back, with as many structures and the same one live: each structure not live gets its
    // step, and the counts are as they were. A project of another shape gets none.
    void PutBack();
    // The project was replaced: the steps go with it.
    void Release();

private:
    struct TKept {
        TGeometryUndoStep Step;
        std::unique_ptr<TAnalyseModel> UndoModel;
        TUndoStepExtra Extra;
    };
    std::map<int32_t, TKept> FSteps;
    int32_t FCount = 0;
    int32_t FActive = 0;
    uint32_t FResultsChanges = 0;
    uint32_t FDesignChanges = 0;
};

} // namespace veltrik
