#pragma once
// Context help: windows with a help button open the help of their language at the topic that belongs to
// them; the main window opens the contents. Help exists in Dutch and French; other languages get a message
// (numbered text 758 of the program's text table, in the chosen language).
// The help files are HTML pages in the program's folder, one per language, with one anchor per topic.

#include <string>

namespace veltrik {

// The help file of a language (1 Dutch, 2 French), without folder; empty for the other languages.
std::string HelpFileName(int language);
// The topic of a window (names compared without regard to case); empty when the window has none.
void GetHelpSection(const std::string& formName, std::string& section);
bool HasHelpFor(const std::string& formName, int language);
// Opens the help; false only when opening failed with an error.
bool ShowHelpFor(const std::string& formName, int language);
// Opens the contents of the help of the language (as the main window does); false as ShowHelpFor.
bool ShowHelpContents(int language);

// How many times help was asked for (ShowHelpFor and ShowHelpContents) since the program started.
unsigned HelpRequestCount();

} // namespace veltrik
