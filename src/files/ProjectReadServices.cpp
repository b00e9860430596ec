#include "files/ProjectReadServices.h"

#include "design/DesignRunProgress.h"
#include "design/ReinforcementDesignRun.h"
#include "design/SteelTimberDesignRun.h"
#include "files/ProjectReadProgress.h"
#include "model/TCombinaties.h"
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

namespace {

// The reading dialog as the progress of a design run: only its second bar moves.
class TReadingProgress : public IDesignRunProgress {
public:
    explicit TReadingProgress(TProjectReadProgress& Dialog) : FDialog(Dialog) {}
    TDesignProgressKind Kind() const override { return TDesignProgressKind::ReadingDialog; }
    void SetBarProgress(int Position, const std::string& Text) override { FDialog.SetSubProgress(Position, Text); }

private:
    TProjectReadProgress& FDialog;
};

} // namespace

void CalculateSteelAndTimber(TProjectReadProgress& Progress)
{
    TReadingProgress reading(Progress);
    CalculateSteelAndTimber(&reading);
}

void CalculateReinforcement(TProjectReadProgress& Progress)
{
    TReadingProgress reading(Progress);
    CalculateReinforcement(&reading);
}

bool CombinationsUltimateFactorsValid()
{
    // The structure just read is the live one, with its own combinations.
    return !CurrentCombinaties || CurrentCombinaties->UltimateFactorsValid();
}

} // namespace veltrik
