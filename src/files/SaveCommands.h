#pragma once
// Writing the project to disk: Save As with its dialog, Save under the current name, the backup made
// before every save ("x.hqx" becomes "x.hq!"), the optional results-free copy (the name with its last
// character replaced by "0"), packing a project written without results into a wrapped ZIP archive with a
// picture of the structure, and the question whether to save the changes.
//
// A save either puts a complete new file under the project's name or leaves the previous version there:
// the project keeps its name throughout, and the new file takes it in one rename once it is complete.
// When no complete file was written, the failure is shown, the backup is as it was before and the project
// stays marked as changed. A save that is killed leaves complete files under every name.

#include <functional>
#include <string>

namespace veltrik {

struct TPreferenceCommandHost;

// Save As: asks for the name and whether to keep the results (filter entry 1 with, 2 without). Saved tells
// whether the project file was written.
void SaveProjectAs(bool& Saved, bool WithResults);
// Saves under CurrentFileName; true when the project file was written. A project whose file no longer
// exists is not written: the user is told to use Save As.
bool SaveProject(bool WithResults);
// Removes what saves killed before the program started left behind: our temporary files in the folder
// of ProjectFileName (and of the file it links to), and our work folders in the private temporary
// folder. Only names that a save gives, of this user, older than the running program; never another
// file. With an empty name only the work folders (at start-up).
void RemoveSaveLeftovers(const std::string& ProjectFileName);
// Asks whether to save the changed project. CanContinue tells the caller whether to go on (close, open
// another file, restart); it is false when the user went back, and when a save was asked for but did not
// happen.
void AskSaveChanges(bool& CanContinue);

// The question of AskSaveChanges: the modal result of the dialog (OK save, No go on without saving, Retry
// or anything else: go back). The forms install the dialog; without one the message layer asks.
using TSaveChangesDialog = std::function<int()>;
void SetSaveChangesDialog(TSaveChangesDialog Dialog); // empty restores the message layer
int ShowSaveChangesDialog();
// The texts of the question (dialog group 10000): item 4 gets the quoted file name (QuotedSaveQuestion).
struct TSaveChangesTexts {
    std::string Caption = "Verandering aan projekt";
    std::string Ok = "OK";                         // item 1
    std::string No = "Nee";                        // item 2
    std::string Back = "Terug";                    // item 3
    std::string Question = "bewaren ?";            // item 4
    std::string Title = "Verandering aan projekt"; // item 5
};
// Item 4 := item 4's text with the file name in double quotes where the text holds "%s", so that each
// language puts the name where its sentence wants it ("Save %s?"); a text without it (the Dutch one, or
// a language file of before) gets the quoted name and a space in front.
std::string QuotedSaveQuestion(const std::string& FileName, const std::string& Question);
TSaveChangesTexts SaveChangesTexts();

// The preference commands ask to save a changed project before they restart the program, and carry the
// project across the restart in a restart file.
void ConnectPreferenceCommandHost(TPreferenceCommandHost& Host);

// One pass of a save: writes the project as Target, packed when it is written without results or there
// are no results, else plain. Returns the name where the file finally lies: Target, or the local working
// copy when a network location could not take it. Raises on failure; Target is then as it was.
std::string WriteProjectFile(const std::string& Target, bool WithResults);

} // namespace veltrik
