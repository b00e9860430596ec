#pragma once
// Every window the program shows speaks the chosen language. The layouts give the windows their Dutch
// texts; when a window first shows (and again after the language changed), each text that its layout
// gave it is replaced by the text of the chosen language from the window's section of the form language
// file ("TaalStr.Txt"), section and control found by their object names as the translation component
// finds them. A text the program has put on a control since (a value, a name, a numbered text in the
// chosen language) no longer equals the layout's text and stays as it is.

#include <string>
#include <vector>

#include "base/LanguageFile.h"

class QWidget;

namespace veltrik {

// Installs the application-wide filter that translates each window as it first shows (once).
void InstallWindowTranslation();
void RemoveWindowTranslation();

// Puts Window's texts (its caption and the texts of its named controls, at any depth) into
// CurrentLanguage: from the language it was last put into (Dutch at first).
void TranslateWindow(QWidget* Window);

// The text that Window's section of the form language file gives control Name (of Kind "Caption", "Hint" or
// "Item") for the Dutch text Dutch, in CurrentLanguage; Dutch itself where the file has none. For a text a
// window puts together from parts after it was translated (a column title with the unit in use).
std::string TranslatedFormText(const std::string& Window, const std::string& Name, const std::string& Kind,
                               const std::string& Dutch);

// The shipped form language file ("lang/TaalStr.Txt" beside the program), or the user's own copy in the
// preference folder when there is one.
std::string FormLanguageFileName();
// Forgets the language file read before (it is read once and kept).
void ForgetFormLanguageFile();

} // namespace veltrik
