#pragma once
// The start-up globals of the program: the date of the program file, the switches of the command line and
// whether the main window is closing. The program's version is ProgramVersion in base/GeneralHelpers.h.

#include <cstdint>
#include <string>

namespace veltrik {

// The date of the program file, set when the main window is made.
extern std::string ProgramFileDate;
// Started with a file name followed by "/TEKLA": the inter-process commands are accepted.
extern bool IntegrationMode;
extern bool IntegrationStart;
// Started with a file name followed by "/ZOOMALL".
extern bool ZoomAllStart;
extern bool ProgramClosing;
// The number of items of the used-sections and used-materials sub-menus.
extern int32_t SectionMenuItemCount;
extern int32_t MaterialMenuItemCount;

// The caption word of the main window; the hand-over looks for it.
inline constexpr char MainWindowCaption[] = "Halbek";
// The class name under which the main window offers itself to a second start.
inline constexpr char MainWindowClassName[] = "TMainform";

// The switches of a command line (the arguments after the program name).
struct TCommandLine {
    // Exactly two arguments and the second, upper-cased, is "/TEKLA" / "/ZOOMALL".
    bool Tekla = false;
    bool ZoomAll = false;
    // The first argument, empty when there is none.
    std::string FileName;
};
TCommandLine ParseCommandLine(int argc, const char* const argv[]);

// The version label of the splash: "v. 2.0" followed by seven blanks and the program file's date.
std::string SplashVersionText();
// The start-up text of language 1..6 ("Bezig met opstarten ...", ...); empty for another number.
std::string StartupText(int Language);

// The language stored in the program ini file ("Settings", "Language"); 0 at a first start.
int32_t ReadLanguageSetting();

// Whether nodes and bars can be dragged, from the program ini file ("Geometry window", "Drag is possible",
// default on); read before the preferences file, which has the last word when it holds the setting.
void ReadDragSetting();

// Back to the state at program start (tests).
void ResetStartupState();

} // namespace veltrik
