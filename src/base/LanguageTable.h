#pragma once
// The numbered text table: messages, report, menu and dialog texts looked up at run time by a pair
// (group, number) in the user's language. The table comes from one tab-separated UTF-8 text file,
// one line per text:
//     group TAB number TAB Dutch TAB French TAB German TAB English TAB Spanish TAB Polish
// sorted ascending by group and then by number, each pair once. A line may stop after any column; the
// missing columns read as empty texts. Group 0 holds the general texts; group n the texts of dialog n
// (number 0 its caption, number k its item k).

#include <string>
#include <vector>

namespace veltrik {

// The languages, numbered as the columns of the table and the language menu.
enum TLanguage : int {
    lngDutch = 1,
    lngFrench = 2,
    lngGerman = 3,
    lngEnglish = 4,
    lngSpanish = 5,
    lngPolish = 6,
};

// The language of every lookup; English until the start-up reads the user's choice.
extern int CurrentLanguage;
// One entry per line of the text file, in the order of the file (never sorted here).
extern std::vector<std::string> LanguageTable;
// Full name of the text file; the start-up sets it (DefaultLanguageTableFileName()).
extern std::string LanguageTableFileName;
// The text of the error message that ShowErrorNr shows; callers that build a message write it here.
extern std::string MessageBuffer;

// Text with every "Veltrik", then every "veltrik", replaced by the edition name "Halbek" (messages that
// name the program, from any layer).
std::string ApplyEditionName(const std::string& Text);

// The shipped table: "lang/Veltrik_strings.txt" in the program folder.
std::string DefaultLanguageTableFileName();
// Back to the state at program start: English, an empty table, no file name, an empty buffer.
void ResetLanguageTable();

// False when LanguageTableFileName cannot be read (the table keeps its lines); else replaces the table
// by the lines of the file and returns true. Lines end with CR LF, a lone CR or a lone LF; bytes that are
// not valid UTF-8 are taken as Windows-1252.
bool LoadLanguageTable();

// Group and Number := the first two TAB-separated fields of Line (0 for a field that is not an optional
// sign followed by digits within the 32-bit range); Line := the rest behind the second TAB.
void SplitLanguageLine(std::string& line, int& group, int& number);
// The rest of table line (Group, Number) behind its second TAB; empty when the table lacks the pair.
// A binary search: the file must be sorted.
std::string FindLanguageLine(int group, int number);
// The N-th (1-based) TAB-separated field of Line; empty when Line has fewer fields or N < 1.
std::string GetTabField(const std::string& line, int n);
// The whole text of column Language of line (Group, Number), however long. A language's column without
// the text gives the English column's text (for the languages 1 to 6 but English); empty when the line is
// missing or neither column has the text.
std::string GetLanguageText(int group, int number, int language);

// The group of the member checks' note texts; a number it lacks is the program's message of that number
// (group 0), where the note's meaning and the message's agree.
constexpr int kCheckNoteTextGroup = 3130;
std::string GetCheckNoteText(int number, int language);
// Text ListID × 50 + Index of group 0 in the current language, after the renumbering of a few texts
// that moved.
std::string GetIndexedText(int listId, int index);
// The program's own numbered text ListID × 50 + Index (the unit lists); empty when there is none.
std::string LoadIndexedResText(int listId, int index);

// Shows a numbered error: for Nr > 0 MessageBuffer := text Nr of group 0 in the current language; for
// Nr <= 0 MessageBuffer stays as the caller filled it. Then the default beep and a modal error box with
// an empty caption and an OK button; returns the box's result.
int ShowErrorNr(int nr);
// The platform's alert sound; every caller passes 5, which has no sound of its own: the default beep.
void SystemBeep(int beepType);
// Byte-wise comparison: negative when A sorts first, 0 when equal, positive when B sorts first.
int CompareShortText(const std::string& a, const std::string& b);

} // namespace veltrik
