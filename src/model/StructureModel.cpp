#include "model/StructureModel.h"

#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TCombinaties.h"
#include "model/TInstellingen.h"
#include "model/UndoSnapshot.h"

namespace veltrik {

void InitializeStructureModel()
{
    if (!AnalyseModel)
        AnalyseModel = std::make_unique<TAnalyseModel>();
    if (!UndoAnalyseModel)
        UndoAnalyseModel = std::make_unique<TAnalyseModel>();
    if (!Instellingen)
        Instellingen = std::make_unique<TInstellingen>();
    if (!CurrentCombinaties)
        CurrentCombinaties = std::make_unique<TCombinaties>();
}

void FinalizeStructureModel()
{
    AnalyseModel.reset();
    UndoAnalyseModel.reset();
    Instellingen.reset();
    CurrentCombinaties.reset();
}

void ResetStructureModel()
{
    FreeModelTables();
    FinalizeStructureModel();
    ResetUndoState();
    InitializeStructureModel();
}

} // namespace veltrik
