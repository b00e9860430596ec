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
};

} // namespace

void ReportFileError(int code)
{
    for (const TFileErrorMessage& m : kFileErrorMessages)
        if (m.Code == code) {
            ShowErrorNr(m.MessageNr);
            return;
        }
    MessageBuffer = "Error " + std::to_string(code);
    ShowErrorNr(0);
}

} // namespace veltrik
