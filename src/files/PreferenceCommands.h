#pragma once
// The commands that save, load and reset the preferences, the restart that makes a load or reset take
// effect, and the check marks of the design-code menu.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace veltrik {

// What the commands need of the program around them; the main window installs the real dialogs.
struct TPreferenceCommandHost {
    // False when the user cancelled the question whether to save the open project.
    std::function<bool()> AskSaveChanges = [] { return true; };
    // The chosen ".prf" file, or nothing when the dialog was cancelled. Title is the main window's
    // numbered string (932 save, 933 load).
    std::function<std::optional<std::string>(bool save, int title)> ChooseFile = [](bool, int) {
        return std::optional<std::string>();
    };
    // Puts the open project in the restart file and returns that file's name.
    std::function<std::string()> SaveProjectForRestart = [] { return std::string(); };
};

using TStartProgram = std::function<int32_t(const std::string&, const std::vector<std::string>&)>;

// "Bewaren...": writes the preferences to a chosen file; the file in use stays the standard one.
void SavePreferencesCommand(const TPreferenceCommandHost& host);
// "Inladen...": takes a chosen file as the preferences and restarts.
void LoadPreferencesCommand(const TPreferenceCommandHost& host);
// "Initialiseren": the defaults, then a restart.
void ResetPreferencesCommand(const TPreferenceCommandHost& host);
// After the message loop: puts the pending file in place (or removes the file for a reset) and starts the
// program again with the restart parameters. Nothing happens without a pending file. Returns the result
// of Start (0 when nothing was started).
int32_t RunPendingPreferenceRestart(const TStartProgram& start);
// The marks of the design-code menu for SteelCheckCode and SteelCheckCountry (only when the main window
// exists). Without the code byte only the first two code items are set.
void ApplyCodeMenuMarks(bool codeKnown);

}  // namespace veltrik
