#include "base/ReportFileError.h"

#include <string>

#include "base/LanguageTable.h"

namespace veltrik {

namespace {

struct TFileErrorMessage {
    int Code;
    int MessageNr;
};

// The classic file-manager result codes that the readers and writers still hand over.
constexpr TFileErrorMessage kFileErrorMessages[] = {
    {-33, 700}, // directory full
    {-34, 706}, // disk full
    {-36, 704}, // input/output error
    {-39, 701}, // end of file
    {-43, 703}, // file not found
    {-44, 705}, // volume write-protected
    {-45, 702}, // file locked
    {2, 703},     // the run-time library's file not found
    {100, 33857}, // read beyond the end: the file is cut short
    {101, 706},   // write error: as a full disk
    {106, 33858}, // a number that is not one
};

// Any other code: the sentence says that the file could not be read or written, and gives the code.
constexpr int kOtherFileErrorText = 33859;

} // namespace

void ReportFileError(int code)
{
    for (const TFileErrorMessage& m : kFileErrorMessages)
        if (m.Code == code) {
            ShowErrorNr(m.MessageNr);
            return;
        }
    std::string text = GetLanguageText(0, kOtherFileErrorText, CurrentLanguage);
    if (const size_t at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(code));
    else
        text = "Error " + std::to_string(code);
    MessageBuffer = text;
    ShowErrorNr(0);
}

} // namespace veltrik
