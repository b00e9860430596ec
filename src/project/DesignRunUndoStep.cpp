#include "project/DesignRunUndoStep.h"

#include <array>
#include <memory>
#include <utility>

#include "concrete/ConcreteDesignSettings.h"
#include "model/ModelBlockSettings.h"
#include "model/TCombinaties.h"
#include "model/UndoSnapshot.h"
#include "project/TGeometry.h"
#include "project/TGeometryCollection.h"

namespace veltrik {

namespace {

TGeometry* LiveGeometry()
{
    TGeometryCollection* project = FindGeometryCollection();
    return project ? project->ActiveGeometry() : nullptr;
}

// What a run changes beside the tables and the analysis model.
struct TRunState {
    std::shared_ptr<TCombinaties> Combinations = std::make_shared<TCombinaties>();
    TConcreteSettingValues Concrete;
    std::array<double, 8> Timber{};
    bool HasGeometry = false;
    double DeflectionLimit = 0.0;
    uint8_t DeflectionCombination = 0;
    int32_t RepeatCount = 0;
    double RepeatSpacing = 0.0;

    void Capture(TGeometry* Geometry)
    {
        if (CurrentCombinaties)
            Combinations->Assign(*CurrentCombinaties);
        Concrete = CurrentConcreteSettings();
        Timber = MemberDesignSettings.Timber;
        HasGeometry = Geometry != nullptr;
        if (!Geometry)
            return;
        DeflectionLimit = Geometry->DeflectionLimit;
        DeflectionCombination = Geometry->DeflectionCombination;
        RepeatCount = Geometry->RepeatCount;
        RepeatSpacing = Geometry->RepeatSpacing;
    }

    void PutBack(TGeometry* Geometry) const
    {
        // In place: the live structure shares the list with the live model.
        if (CurrentCombinaties)
            CurrentCombinaties->Assign(*Combinations);
        PutConcreteSettings(Concrete);
        MemberDesignSettings.Timber = Timber;
        if (!HasGeometry || !Geometry)
            return;
        Geometry->DeflectionLimit = DeflectionLimit;
        Geometry->SetDeflectionCombination(DeflectionCombination);
        Geometry->RepeatCount = RepeatCount;
        Geometry->RepeatSpacing = RepeatSpacing;
    }
};

} // namespace

void TakeDesignRunUndoStep(int32_t Action)
{
    UndoActionCode = Action;
    SaveUndoSnapshot();
    AddDesignRunStateToUndoStep();
}

void AddDesignRunStateToUndoStep()
{
    TGeometry* geometry = LiveGeometry();
    auto kept = std::make_shared<TRunState>();
    kept->Capture(geometry);
    SetUndoStepExtra(geometry, [kept, geometry] {
        TRunState live;
        live.Capture(geometry);
        kept->PutBack(geometry);
        *kept = std::move(live);
    });
}

} // namespace veltrik
