#pragma once
// The file state of the live project: the name shown in the captions, whether the project was saved under
// or read from that name, whether it changed since, the recent-file list of the file menu, and the flags
// the stored model block carries beside the tables.

#include <cstdint>
#include <string>
#include <vector>

namespace veltrik {

// The format version written; it never changes while the program runs.
constexpr int32_t FileVersion = 523;

extern std::string CurrentFileName;
extern bool HasFileName;
extern bool ModelChanged;
// The engineer zoomed or moved a view since the project was read or saved: the file keeps each view's zoom,
// so File > Save is enabled, without a question to save (a zoom is no work to lose).
extern bool ViewChangedSinceSave;
// Most recent first. The menu shows at most RecentFileMenuCount of them.
constexpr int RecentFileMenuCount = 5;
extern std::vector<std::string> RecentFiles;

// Set by reading a model block; the next analysis run consults and clears it.
extern bool ModelJustRead;
// Whether member-check results are present (the reinforcement counterpart is ReinforcementDesignDone).
extern bool MemberChecksDone;

// What the file commands ask of the main window; the main window installs its implementation, the
// default does nothing (headless runs and tests).
class IFileMenuLink {
public:
    virtual ~IFileMenuLink() = default;
    // The Save item of the file menu.
    virtual void SetSaveItemEnabled(bool Enabled) {}
    // The save button of the tool bar: image 27 after saving with results, 2 without.
    virtual void SetSaveButtonImage(int Image) {}
    virtual void RebuildRecentFileMenu() {}
    virtual void RefreshDataWindow() {}
    virtual void RefreshResultsTable() {}
    virtual void UpdateMainFormControls() {}
    // The check marks of the data-window, results-table, design-code and national-annex menus.
    virtual void RefreshMenuCheckMarks() {}
    virtual void InitLoadGroupDefaults() {}
    virtual void FillResultSeriesCombo() {}
    virtual void UpdateStepBar() {}
    // The geometry step made current: a new or opened project starts there, not in the step the project
    // before it was left in.
    virtual void ShowFirstStep() {}
    // Draws the live structure, zoomed to fit, into a picture file (a placeable metafile).
    virtual bool SaveStructurePicture(const std::string& FileName) { return false; }
};
IFileMenuLink& FileMenuLink();
IFileMenuLink* SetFileMenuLink(IFileMenuLink* Link); // not owned; nullptr restores the default

// The project changed since it was read or saved: Close, Exit, New and Open ask to save it, and File > Save
// is enabled. Every command that changes what the project file holds calls it.
void MarkModelChanged();
// A zoom or a move of a view by the engineer: File > Save is enabled.
void MarkViewChanged();
// Whether File > Save has something to write: the project or a view changed since it was read or saved.
bool SaveItemWanted();

// Back to the state of a program start (tests).
void ResetFileState();

} // namespace veltrik
