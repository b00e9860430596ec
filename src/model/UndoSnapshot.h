#pragma once
// One level of undo with redo. Before an editing command changes the model it stores its action number in
// UndoActionCode and takes a snapshot: a deep copy of the node and bar tables with their load chains, the
// selection counts, the crane-runway paths and the analysis model. Undo and redo both take the undo step,
// which exchanges the live model with the snapshot, so that a second step restores what the first took.

#include <cstdint>
#include <functional>
#include <memory>

namespace veltrik {

class TSectie;
struct TLoadGroupState;

extern int32_t UndoSelectedNodeCounts[3];
extern int32_t UndoSelectedBarCounts[3];
// 0 no snapshot; N > 0 the snapshot of action N can be undone; -N action N was undone and can be redone.
// Action N is named by indexed text 501/N.
extern int32_t UndoActionCode;
extern uint8_t UndoAvailable; // a snapshot is held
extern uint8_t UndoStepTaken; // the last undo operation was a step (cleared by every snapshot)
// The kind of structure (single, repeating, concrete slab) belongs to the structure, not to the tables: the
// step of a change of kind exchanges this kind with the live structure's as well. 0 for the step of any
// other action; every snapshot clears it and the change of kind sets it after its snapshot.
extern int32_t UndoStructureKind;

// Takes the snapshot of the action in UndoActionCode (with 0: drops the snapshot and disables undo).
void SaveUndoSnapshot();
// Exchanges the live model and the snapshot; nothing while no snapshot is held.
void TakeUndoStep();
// Frees the chain of load group G (1..50) of snapshot node N / bar B; for a bar, first removes from the
// snapshot's crane-runway paths of G the first path that holds it.
void FreeNodeLoadChain(int32_t N, int32_t G);
void FreeBarLoadChain(int32_t B, int32_t G);
// The section object of snapshot bar B; a bar without one gets one made from its fixed record. Nullptr
// (after message 200) for a bar number outside the snapshot.
TSectie* UndoBarSection(int32_t B);
// The load-group state taken with the snapshot of the load-group dialog, which only that undo step
// exchanges. The load groups are the project's while each structure keeps its own undo step: a structure
// that is not live keeps a copy of this with its step.
TLoadGroupState& UndoLoadGroupState();
// Frees the snapshot and empties the undo state (no snapshot, action 0).
void ResetUndoState();
// Shows the undo menu item and buttons as the undo state stands, in the current language: "Undo <action>"
// or "Redo <action>" for what Ctrl+Z will do. For a state put back from elsewhere, and after the menus were
// translated, which writes the plain caption over the item.
void ShowUndoState();

// A change of the model after an undo takes the redo away: the redo would exchange the change for the
// undone action's model and lose it without a word. Drops the snapshot when it holds an undone action
// (UndoActionCode < 0); an undo step stays. Nothing while an undo or redo step is under way.
void DropRedoStep();
// The undo or redo command marks the model changed while it exchanges it: DropRedoStep leaves the step
// alone for as long as this object lives.
class TUndoStepUnderWay {
public:
    TUndoStepUnderWay();
    ~TUndoStepUnderWay();
    TUndoStepUnderWay(const TUndoStepUnderWay&) = delete;
    TUndoStepUnderWay& operator=(const TUndoStepUnderWay&) = delete;

private:
    bool FOuter;
};

// A run that changes more than the tables and the analysis model (the combinations, the design values,
// settings of the structure) gives its step the exchange of that state, taken right after its snapshot:
// every undo and redo step of that snapshot calls it after the tables. Each structure keeps its own: Owner
// names the structure, which is live. The next snapshot of that structure drops it. A step that exchanges
// the results and checks as well (a design run's) says through CarriesResults whether it will: the undo
// command then leaves the live results to the exchange instead of discarding them.
void SetUndoStepExtra(const void* Owner, std::function<void()> Exchange,
                      std::function<bool()> CarriesResults = nullptr);
// Whether the live structure's step exchanges the results with the model.
bool UndoStepCarriesResults();
// A command that changes state no step holds otherwise (flags of the load groups, the damping of the
// modes) adds its exchange to the live structure's step just taken: every undo and redo step of that
// snapshot calls it after the exchange the step had.
void AddToUndoStepExchange(std::function<void()> Exchange);
// The extra state of a structure's step as a whole. A project read back from a file (the open dialog's
// swap file, a read that failed) makes its structures anew: the step of each goes from the structure
// that was to the one read in its place. Taking it leaves Owner's step without one.
struct TUndoStepExtra {
    std::function<void()> Exchange;
    std::function<bool()> CarriesResults;
};
TUndoStepExtra TakeUndoStepExtraOf(const void* Owner);
void GiveUndoStepExtraTo(const void* Owner, TUndoStepExtra Extra);

// Count the changes of the live analysis results (published, discarded or exchanged) and of the live
// checks and design (a check or design run, checks cleared, and every change of the results): the
// analysis and the runs note theirs here. The counts are the live structure's: each structure of a project
// keeps its own while another one is live.
extern uint32_t ResultsChangeCount;
extern uint32_t DesignChangeCount;
// The same changes counted over the whole project, whichever structure was live: a step that spans every
// structure (the load groups) tells by it whether any structure's results or checks changed since.
extern uint32_t ProjectDesignChangeCount;
void NoteResultsChanged();
void NoteDesignChanged();
// The counts when the live step's snapshot was taken. Results that stood then and stand untouched now
// belong to the model on both sides of the step: the command kept them, so the step keeps them too. The
// same for the checks and the design.
extern uint32_t UndoResultsChangeCount;
extern uint32_t UndoDesignChangeCount;
bool ResultsUntouchedSinceSnapshot();
bool DesignUntouchedSinceSnapshot();
// The structure Owner became live: its undo step takes its own extra state only.
void KeepUndoStepExtraOf(const void* Owner);

// The step of a command that changes the model (a generator of loads, a load dialog, an import that joins
// its frame to the structure, the buckling lengths) gives back with the tables what stood with the model on
// each side of it: the results and checks, the combinations and the design values, as a design run's step
// does. The project installs how that state is taken and settled; without it a step holds the tables only.
struct TCommandStepHooks {
    std::function<void()> AddState; // right after the command's snapshot
    std::function<void()> Settle;   // once the command has ended
};
void SetCommandStepHooks(TCommandStepHooks Hooks);
// Takes the snapshot of Action, with the state beside the tables as it stands now.
void TakeCommandUndoStep(int32_t Action);
// Gives the snapshot just taken (by a command that sets the user's step aside while it works) that state.
void AddCommandStateToUndoStep();
// The command has ended: from here on its step exchanges the results and checks the command left.
void SettleCommandUndoStep();

// Every bar as the undo snapshot holds it: the same count and the same section records. A command that
// set the user's step aside tells by it whether it changed the bars at all.
bool BarSectionsAsInUndoSnapshot();
// The node and bar tables as the undo snapshot holds them: the same nodes with their places, supports and
// masses, the same bars with their ends, sections, releases and lengths, and as many loads on each. What
// the views and the selection keep in the records does not count. A command that set the user's step aside
// tells by it whether it changed the model at all.
bool TablesAsInUndoSnapshot();

// A command that may still be refused after it changed the model (an import) keeps the user's undo step
// aside while it works with a snapshot of its own. Refused, the command calls RollBack: the model goes back
// to the command's snapshot and the user's undo step is put back as it was. Done, it calls Release and its
// own snapshot is the undo step. An object that ends without either rolls back.
class TKeptUndoStep {
public:
    // Sets the user's step aside and takes the command's snapshot under ActionCode.
    explicit TKeptUndoStep(int32_t ActionCode);
    ~TKeptUndoStep();
    TKeptUndoStep(const TKeptUndoStep&) = delete;
    TKeptUndoStep& operator=(const TKeptUndoStep&) = delete;

    void Release();
    void RollBack();
    // For a command that put the model back itself (a project read over the open one and restored): only
    // the user's undo step is put back.
    void PutBack();
    // For a command that may have changed the bars (a library brought in line with them): where no bar
    // changed, the user's undo step is put back; else this step is the undo step of the changed model, and
    // from here on it exchanges the results and checks the command left.
    void SettleBarChanges();

private:
    struct TKept;
    std::unique_ptr<TKept> FKept;
};

} // namespace veltrik
