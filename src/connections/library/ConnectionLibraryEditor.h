#pragma once
// What the connection library window does, without its controls: it works on copies of the library
// entries (renames, comments, library flags, deletion marks, imports) that reach the project and user
// libraries only when the user confirms, decides from the bars selected in the current view whether it
// browses the libraries, offers the entries that fit those bars, or shows the entry assigned to them,
// and assigns an entry to the bars or removes an assignment.
//
// The first change the window makes to the model (an apply, an assignment, a removal) is preceded by one
// undo snapshot of action 38, so that Undo restores the project library and the bar-end references as
// they were when the window opened.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "connections/library/TJointLibrary.h"

namespace veltrik {

// Numbered texts of the connection library windows.
namespace librarytext {
inline constexpr int ImportCaption = 508;     // caption of the import name box
inline constexpr int ImportPrompt = 509;      // its prompt
inline constexpr int NameRefused = 526;       // a name already used, empty or only blanks
inline constexpr int ContinuousMember = 544;  // the first member, running on through the node
inline constexpr int FirstMember = 545;       // the first member, ending at the node
inline constexpr int FirstBeam = 546;         // the beam of the first of two connections
inline constexpr int Beam = 547;              // the beam of a single or a later connection
inline constexpr int FirstConnection = 548;   // heading of connection 0 of two
inline constexpr int Connection = 549;        // heading of any other connection
inline constexpr int ClassRigid = 552;
inline constexpr int ClassSemiRigid = 553;
inline constexpr int ClassPinned = 554;
inline constexpr int ClassUnknown = 555;
inline constexpr int JointFiles = 708;        // description of the joint file filters
inline constexpr int RemoveAssignment = 709;  // caption of the assignment button in assigned mode
inline constexpr int Assign = 710;            // its caption in candidate mode
inline constexpr int Comments = 711;
inline constexpr int Members = 712;
inline constexpr int UserLibraryUnreadable = 713;
inline constexpr int UserLibraryUnwritable = 714;
inline constexpr int NotFormedBySelection = 715;
inline constexpr int ImportWithoutResults = 716;
inline constexpr int ImportUnreadable = 717;
inline constexpr int ApplyChangesQuestion = 718;
inline constexpr int NodeLabel = 724;
inline constexpr int BarsLabel = 725;
inline constexpr int NotAssignedAnywhere = 726;
inline constexpr int Chord = 741;
inline constexpr int Braces = 742;
inline constexpr int StiffnessClass = 786;
inline constexpr int ExportExtension = 1196;  // an export file that is neither ".qvr" nor ".tbc"
inline constexpr int Yes = 223;
inline constexpr int No = 224;
} // namespace librarytext

// Numbered text N in the current language (English when that language has none).
std::string LibraryText(int Number);

// The undo action of the connection library window.
inline constexpr int32_t kLibraryUndoAction = 38;

enum class TLibraryMode { Browse, Assigned, Candidate };

// The six resistances of the connection panels: M+, M-, N+, N-, V+, V- as "%.1f" texts.
struct TResistancePanel {
    bool Visible = false;
    std::array<std::string, 6> Values;
};
struct TResistancePanels {
    TResistancePanel Right; // the D labels
    TResistancePanel Left;  // the G labels
};
// Which panels show which resistances, by the joint's connection count and type code.
TResistancePanels ResistancePanelsOf(const TNoeud& Joint);

// The node that every bar of Bars has at one of its ends: the first bar's start node when the others all
// have it, else its end node when they all have that one; -1 otherwise (and for no bar).
int32_t FindCommonNode(const std::vector<int32_t>& Bars);

// Writes the design stiffness Sj of each connection of Joint (whose members carry the model's bar
// numbers) into the rotational end spring and its class of the last member's bar, at its end lying at
// Node. Connections with Sj of 0.001 or less leave their springs. True when a spring or class changed.
bool CopyStiffnessToBars(const TNoeud& Joint, int32_t Node);

class TConnectionLibraryEditor {
public:
    // Selected: the bars selected in the current view, ascending.
    TConnectionLibraryEditor(TJointLibrary& Library, std::vector<int32_t> Selected);

    // Reads the user library file; a file that cannot be read shows text 713 and leaves an empty user
    // library (the file is kept as it is).
    void LoadUserLibrary();
    // Writes the user library file when its entries changed; a failure shows text 714.
    void SaveUserLibrary();

    // Decides the mode from the selection and fills Entries.
    void BuildEntryList();

    int32_t EntryCount() const { return static_cast<int32_t>(Entries.size()); }
    // Nullptr outside 0..count-1.
    TNodeInList* Entry(int32_t Row) const;
    bool IsMarked(int32_t Row) const;
    TLibraryMode Mode() const;

    // A name holding "/", "\", "." or a blank is refused.
    static bool NameAllowed(const std::string& Name);
    // Renames entry Row; false (nothing changed) for a refused name or a row outside the list.
    bool RenameEntry(int32_t Row, const std::string& Name);
    // The entry's comment lines become Lines (at most 1000).
    void SetEntryComments(int32_t Row, const std::vector<std::string>& Lines);
    // Sets the entry's library flags; an entry that a bar end refers to stays in the project library.
    // Returns the project flag as it now stands.
    bool UpdateEntryFlags(int32_t Row, bool InProject, bool InUser);
    // Whether the project check box may be changed for Row (browse mode, project library shown, not
    // assigned in the model) / the user check box (browse mode, user library shown).
    bool ProjectFlagEditable(int32_t Row) const;
    bool UserFlagEditable() const;
    // Marks or unmarks Row for deletion; false outside browse mode or outside the list.
    bool SetDeleteMark(int32_t Row, bool Marked);

    // Carries the working copies into the shown libraries.
    void ApplyChanges();
    // Switches the listing of the user (or project) library; false when refused because the other one is
    // hidden, or when the user went back from the question about pending changes (text 718), which apply or
    // drop them.
    bool ToggleLibraryView(bool User);
    bool ViewSwitchAllowed(bool User) const { return User ? ShowProjectLibrary : ShowUserLibrary; }

    // Export of entry Row through the save dialog as ".qvr" (the joint's stream) or ".tbc" (the exchange
    // document); true when a file was written.
    bool ExportEntry(int32_t Row);
    // Writes entry Row's joint to FileName by its extension (any case); false after a message otherwise.
    bool ExportEntryTo(int32_t Row, const std::string& FileName);
    // Import of a ".qvr" file through the open dialog as a new user entry; true when one was added.
    bool ImportJoint();
    bool ImportJointFrom(const std::string& FileName);
    // The name for an entry imported from FileName, asked until it is free.
    std::string AskImportName(const std::string& FileName) const;

    // The assignment button: removes the assignment (assigned mode) or assigns entry Row to the selected
    // bars (candidate mode). True when done: the window then closes with OK. A failed assignment shows
    // text 715 and changes nothing.
    bool AssignOrRemove(int32_t Row);

    const std::vector<int32_t>& SelectedBars() const { return FSelected; }
    TJointLibrary& Library() const { return FLibrary; }

    TEntryList Entries;
    std::vector<uint8_t> DeleteMarks;
    bool ShowProjectLibrary = true;
    bool ShowUserLibrary = true;
    bool BrowseMode = true;
    bool AssignedMode = false;
    bool CandidateMode = false;
    int32_t JointNode = -1;
    bool Changed = false;

private:
    // The undo snapshot before the window's first change of the model.
    void RecordUndoStep();
    bool FindAssignedSelection(uint32_t& Handle) const;
    void AddEntryCopy(const TNodeInList& Source, bool Project);
    void AddCandidates(const std::vector<std::unique_ptr<TNoeud>>& Recognised);
    void ApplyToLibrary(bool Project);
    bool RemoveAssignment();
    bool AssignEntry(TNodeInList& Entry);
    bool EntryNameTaken(const std::string& Name) const;

    TJointLibrary& FLibrary;
    std::vector<int32_t> FSelected;
    bool FUndoRecorded = false;
};

} // namespace veltrik
