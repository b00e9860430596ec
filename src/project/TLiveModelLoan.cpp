#include "project/TLiveModelLoan.h"

#include "model/StructureTables.h"
#include "project/TGeometryCollection.h"
#include "project/TStructureW.h"

namespace veltrik {

TLiveModelLoan::TLiveModelLoan(TStructureW& Borrower) : FBorrower(Borrower)
{
    TGeometryCollection* project = FindGeometryCollection();
    if (!project || !project->ActiveWindow() || Borrower.GetStructureNumber() > project->Count())
        return;
    TStructureW* active = project->ActiveWindow();
    FActive = active == &Borrower;
    if (FActive || Borrower.GetStructureNumber() <= 0)
        return;
    FPreviousIndex = project->ActiveIndex();
    active->GetScreensettings().SaveFromGlobals(BarTable, BarCount, false, false);
    project->SwitchTo(Borrower.GetStructureNumber(), true);
    Borrower.GetScreensettings().RestoreToGlobals(BarTable, BarCount);
}

TLiveModelLoan::~TLiveModelLoan()
{
    if (FPreviousIndex == -1)
        return;
    TGeometryCollection* project = FindGeometryCollection();
    if (!project)
        return;
    FBorrower.GetScreensettings().SaveFromGlobals(BarTable, BarCount, false, false);
    project->SwitchTo(FPreviousIndex, true);
    if (TStructureW* window = project->GetWindow(FPreviousIndex))
        window->GetScreensettings().RestoreToGlobals(BarTable, BarCount);
}

} // namespace veltrik
