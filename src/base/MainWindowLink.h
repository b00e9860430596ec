#pragma once
// What the logic asks of the main window and the views: the current workflow step, redraws, and the
// enabled state of controls. The main window installs its implementation; without one, the silent
// defaults below answer, so the logic runs headless and in tests.

#include <cstdint>
#include <string>

namespace veltrik {

class IMainWindowLink {
public:
    virtual ~IMainWindowLink() = default;
    // 1 geometry, 2 loads, 3 analysis, 4 results.
    virtual int GetCurrentStep() { return 1; }
    virtual void DrawStructureView(int view, int mode) {}
    // The three editing menu items and tool buttons that rendering switches off.
    virtual void SetEditingControlsEnabled(bool enabled) {}
    // Paints the background of an open structure view black or white.
    virtual void SetViewBackground(int view, bool black) {}
    // The per-view option byte of the views (1..3).
    virtual uint8_t ViewOption(int view) { return 1; }
    // Brings tool buttons, load-group list and step bar in line with the model.
    virtual void UpdateControls() {}
    // The check marks of the design-code menu.
    virtual void RefreshCodeMenu() {}

    // The one level of undo: the caption of the edit menu's undo item, the hints of the undo and redo
    // tool buttons and their enabled states.
    virtual void SetUndoItemCaption(const std::string& caption) {}
    virtual void SetUndoButtonHint(const std::string& hint) {}
    virtual void SetRedoButtonHint(const std::string& hint) {}
    virtual void SetUndoItemEnabled(bool enabled) {}
    virtual void SetUndoButtonEnabled(bool enabled) {}
    virtual void SetRedoButtonEnabled(bool enabled) {}
    // The menus of the materials and sections the bars use.
    virtual void RebuildUsedMaterialsMenu() {}
    virtual void RebuildUsedSectionsMenu() {}
    // The crane-runway paths per load group and their undo copy: deep copy live to undo; exchange of the
    // two; removal from the undo copy of Group of the first path that holds Bar.
    virtual void CopyCraneRunwayPathsToUndo() {}
    virtual void SwapCraneRunwayPaths() {}
    virtual void RemoveUndoCraneRunwayPath(int32_t bar, int32_t group) {}
    // Whether the main window exists yet (the preferences are first read before it is shown).
    virtual bool MainWindowExists() { return false; }
    // Checks or unchecks one item of the design-code menu, by its name ("ID_13320", "LandCode1", ...).
    virtual void SetCodeMenuItemChecked(const char* item, bool checked) {}
    // Closes the main window; the program ends its message loop and may restart itself.
    virtual void CloseMainWindow() {}
    // Removes from load group Group the first crane-runway path that holds Bar.
    virtual void RemoveCraneRunwayPath(int32_t bar, int32_t group) {}
    // The number of crane-runway paths of load group Group (0..50), and whether path PathIndex (0-based) of
    // the group lists Bar (false when the group or the path does not exist).
    virtual int32_t CraneRunwayPathCount(int32_t group) { return 0; }
    virtual bool PathContainsBar(int32_t bar, int32_t pathIndex, int32_t group) { return false; }
    // After bar (node) N left its table: in the paths of load groups 1..50 every bar (entry-node) number
    // above N is lowered by one.
    virtual void LowerCraneRunwayPathBars(int32_t bar) {}
    virtual void LowerCraneRunwayPathNodes(int32_t node) {}
    // The model changed: the analysis and design results go (Mode 0 also clears the crane-runway paths,
    // mode 1 keeps the modal results). BarCountForRefresh is the bar count whose per-bar result buffers
    // are released (-1: the current BarCount).
    virtual void DiscardResults(int mode, int32_t barCountForRefresh) {}
    // Repaints program window N (1..3 the structure views, 4 the data window, 5 the results table) / every
    // program window.
    virtual void RedrawWindow(int window) {}
    virtual void RedrawAllWindows() {}
    // Numbered message N of the main window's translation component; empty without a main window.
    virtual std::string GetMessageText(int number) { return {}; }
    // Numbered text N of the member checks' notes and result dialogs. Their numbers overlap the program's
    // messages (136 is a note title there and a node prompt's refusal here), so the main window reads them
    // from a store of their own first; without a main window it is the message of that number.
    virtual std::string GetNoteText(int number) { return GetMessageText(number); }
    // Refills the list of structures with its structure-type control / sets the view buttons from the
    // current structure window.
    virtual void FillStructureList() {}
    virtual void UpdateViewButtons() {}
    // The text of the result-series list (the load case or combination whose results are shown).
    virtual std::string ResultSeriesText() { return {}; }
    // Whether the results palette shows the button of the main title of kind 21.
    virtual bool ResultsMainTitleButtonVisible() { return false; }
    // Rebuilds the projection of structure view 1..3 from the view globals / projects the nodes into
    // every view again (after the view state or the live structure was exchanged).
    virtual void SetUpViewTransform(int view) {}
    virtual void ProjectAllViews() {}
    // Rebuilds the names offered in the result-series choice, keeping the current choice when it exists.
    virtual void FillResultSeriesCombo() {}
    // Enables or disables the main window and, unless MainWindowOnly, the three other top-level windows
    // (a static run or a modal analysis disables them; a stop button enables them again).
    virtual void SetTopLevelWindowsEnabled(bool enabled, bool mainWindowOnly) {}
    // The "Modale massa" tool button (enabled once a response-spectrum run has shown its table) and the
    // modal-damping tool button (enabled while damping ratios exist).
    virtual void SetModalMassButtonEnabled(bool enabled) {}
    virtual void SetModalDampingButtonEnabled(bool enabled) {}
    // The menu items and buttons that depend on the kinds of bars (steel, concrete, timber) and results.
    virtual void UpdateMenusByBarTypes() {}
    // After results were discarded: the active structure window drops its message lines, the Save item
    // is enabled again, the modal-result buttons stay enabled only for Mode 1.
    virtual void ResultsDiscarded(int mode) {}
    // The analysis driver's hook: the plausibility warning after a run.
    virtual void CheckDisplacementPlausibility() {}
};

IMainWindowLink& MainWindowLink();
IMainWindowLink* SetMainWindowLink(IMainWindowLink* link); // not owned; nullptr restores the defaults

} // namespace veltrik
