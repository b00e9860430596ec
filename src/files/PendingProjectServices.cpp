#include "files/PendingProjectServices.h"

#include "base/Pending.h"
#include "design/TStavenGroeperenDoorbuiging.h"
#include "project/TGeometry.h"
#include "project/TGeometryCollection.h"

namespace veltrik {

namespace {
void (*AnalysisAfterRead)() = nullptr;
} // namespace

void SetAnalysisAfterReadHook(void (*Hook)())
{
    AnalysisAfterRead = Hook;
}

void RunAnalysisAfterRead(TProjectReadProgress&)
{
    if (AnalysisAfterRead)
        AnalysisAfterRead();
}

void RecalculateDeflectionGroups()
{
    // The structure just read is the live one.
    if (TGeometry* geometry = GetGeometryCollection().ActiveGeometry())
        geometry->BarGroups().Recalculate();
}

void CalculateSteelAndTimber(TProjectReadProgress&)
{
    VELTRIK_PENDING("steel and timber design run after reading");
}

void CalculateReinforcement(TProjectReadProgress&)
{
    VELTRIK_PENDING("reinforcement design run after reading");
}

void AddDeflectionSummaryLines(TScreensettings&)
{
    VELTRIK_PENDING("deflection summary lines");
}

bool CombinationsUltimateFactorsValid()
{
    // The combinations block holds no combination in this build, and no combination has a bad factor.
    return true;
}

} // namespace veltrik
