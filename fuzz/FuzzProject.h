#pragma once
// The project targets start every input from the state after a program start: one empty structure.

#include "analysis/ResultsState.h"
#include "files/FileCommandSettings.h"
#include "files/ImportExportCommands.h"
#include "files/ModelBlock.h"
#include "model/ModelBlockSettings.h"
#include "files/PreferenceDefaults.h"
#include "files/ReportSettings.h"
#include "model/FileState.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "project/TGeometryCollection.h"

namespace veltrik::fuzz {

inline void ResetProject()
{
    FreeProjectStructures();
    ResetStructureModel();
    ResetNationalCodeDefaults();
    ResetModelBlockSettings();
    ResetReportSettings();
    ResetFileState();
    ResetFileCommandSettings();
    ResetImportExportCommands();
    CurrentLoadGroup = 1;
    MemberChecksDone = false;
    ModelJustRead = false;
    ResultsAvailable = false;
    InitProjectStructures();
    ResetLoadGroupDefaults();
}

} // namespace veltrik::fuzz
