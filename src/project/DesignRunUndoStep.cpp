#include "project/DesignRunUndoStep.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analysis/ResultsState.h"
#include "concrete/ConcreteDesignSettings.h"
#include "design/SavedAnalysisState.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/LoadGroupFlags.h"
#include "model/ModelBlockSettings.h"
#include "model/TCombinaties.h"
#include "model/UndoSnapshot.h"
#include "project/TGeometry.h"
#include "project/TGeometryCollection.h"
#include "project/TStructureW.h"
#include "report/TScreensettings.h"

namespace veltrik {

namespace {

TGeometry* LiveGeometry()
{
    TGeometryCollection* project = FindGeometryCollection();
    return project ? project->ActiveGeometry() : nullptr;
}

TStructureW* LiveWindow()
{
    TGeometryCollection* project = FindGeometryCollection();
    return project ? project->ActiveWindow() : nullptr;
}

// What a run changes beside the tables and the analysis model.
struct TRunState {
    std::shared_ptr<TCombinaties> Combinations = std::make_shared<TCombinaties>();
    // Every generation of combinations clears the result flags of the load groups, which the model file
    // keeps: they go with the combinations.
    std::array<uint8_t, LoadGroupTableSize> ResultFlags{};
    TConcreteSettingValues Concrete;
    std::array<double, 8> Timber{};
    bool HasGeometry = false;
    double DeflectionLimit = 0.0;
    uint8_t DeflectionCombination = 0;
    int32_t RepeatCount = 0;
    double RepeatSpacing = 0.0;
    // The verdict a run left in the help panel (failing bars, the relative deflection against its limit)
    // belongs to the results it was drawn from.
    bool DeflectionOK = true;
    bool HasLines = false;
    std::vector<std::string> Lines;

    void Capture(TGeometry* Geometry)
    {
        if (CurrentCombinaties)
            Combinations->Assign(*CurrentCombinaties);
        std::copy(std::begin(LoadGroupResultFlags), std::end(LoadGroupResultFlags), ResultFlags.begin());
        Concrete = CurrentConcreteSettings();
        Timber = MemberDesignSettings.Timber;
        HasGeometry = Geometry != nullptr;
        if (!Geometry)
            return;
        DeflectionLimit = Geometry->DeflectionLimit;
        DeflectionCombination = Geometry->DeflectionCombination;
        RepeatCount = Geometry->RepeatCount;
        RepeatSpacing = Geometry->RepeatSpacing;
        DeflectionOK = Geometry->DeflectionOK;
        Lines.clear();
        HasLines = false;
        if (TStructureW* window = LiveWindow()) {
            HasLines = true;
            const TScreensettings& settings = window->GetScreensettings();
            for (int32_t i = 1; i <= settings.LineCount(); ++i)
                Lines.push_back(settings.GetLine(i));
        }
    }

    void PutBack(TGeometry* Geometry) const
    {
        // In place: the live structure shares the list with the live model.
        if (CurrentCombinaties)
            CurrentCombinaties->Assign(*Combinations);
        std::copy(ResultFlags.begin(), ResultFlags.end(), std::begin(LoadGroupResultFlags));
        PutConcreteSettings(Concrete);
        MemberDesignSettings.Timber = Timber;
        if (!HasGeometry || !Geometry)
            return;
        Geometry->DeflectionLimit = DeflectionLimit;
        Geometry->SetDeflectionCombination(DeflectionCombination);
        Geometry->RepeatCount = RepeatCount;
        Geometry->RepeatSpacing = RepeatSpacing;
        Geometry->DeflectionOK = DeflectionOK;
        TStructureW* window = LiveWindow();
        if (!HasLines || !window)
            return;
        TScreensettings& settings = window->GetScreensettings();
        settings.SetLineCount(0);
        settings.SetLineCount(static_cast<int32_t>(Lines.size()));
        for (size_t i = 0; i < Lines.size(); ++i)
            settings.SetLine(static_cast<int32_t>(i + 1), Lines[i]);
    }
};

// The flags of the live results, which some commands clear without a note.
struct TResultFlags {
    bool Results = false, Checks = false, Checked = false, Reinforced = false, SecondOrder = false;

    static TResultFlags Live()
    {
        return {ResultsAvailable, CheckResultsAvailable, MemberChecksDone, ReinforcementDesignDone, ResultsSecondOrder};
    }
    bool operator==(const TResultFlags&) const = default;
};

// The results and checks on the other side of a run's step. They are exchanged only while the live ones
// are those the step left (the run's at its end, or those an exchange made live).
struct TRunResults {
    TSavedAnalysisStatePtr Kept;
    bool Settled = false;
    uint32_t Changes = 0;
    TResultFlags Flags;

    bool Carried() const { return Kept && Settled && Changes == DesignChangeCount && Flags == TResultFlags::Live(); }
    void Settle()
    {
        Settled = true;
        Changes = DesignChangeCount;
        Flags = TResultFlags::Live();
    }
};

std::weak_ptr<TRunResults>& RunUnderWay()
{
    static std::weak_ptr<TRunResults> run;
    return run;
}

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
    // One copy of the results a step: taken before the run changes them.
    auto results = std::make_shared<TRunResults>();
    results->Kept = CopyAnalysisState();
    RunUnderWay() = results;
    SetUndoStepExtra(
        geometry,
        [kept, results] {
            // The step is taken only while its structure is live; the structure may have been read anew
            // (a project back from the open dialog's swap file) since the run.
            TGeometry* live = LiveGeometry();
            TRunState state;
            state.Capture(live);
            kept->PutBack(live);
            *kept = std::move(state);
            if (!results->Carried()) {
                // They no longer belong to the model on the other side: they go for good.
                results->Kept.reset();
                return;
            }
            ExchangeAnalysisState(results->Kept);
            NoteResultsChanged();
            results->Settle();
        },
        [results] { return results->Carried(); });
}

void SettleDesignRunUndoStep()
{
    if (const std::shared_ptr<TRunResults> run = RunUnderWay().lock())
        run->Settle();
    RunUnderWay().reset();
}

} // namespace veltrik
