#include "base/StandardButtonTexts.h"

#include <iterator>

#include "base/LanguageTable.h"
#include "platform/StandardButtonCaptions.h"

namespace veltrik {

namespace {

// The numbered texts (group 0) of the standard buttons, in the order of TMsgDlgBtn.
constexpr int kStandardButtonTexts[] = {
    34122, // Yes
    34123, // No
    34120, // OK
    34121, // Cancel
    34124, // Abort
    34125, // Retry
    34126, // Ignore
    34127, // All
    34128, // No to all
    34129, // Yes to all
    34130, // Help
};

} // namespace

std::string StandardButtonText(TMsgDlgBtn Button, int Language)
{
    const auto index = static_cast<size_t>(Button);
    if (index >= std::size(kStandardButtonTexts))
        return {};
    return GetLanguageText(0, kStandardButtonTexts[index], Language);
}

void InstallStandardButtonTexts()
{
    SetStandardButtonCaptions([](TMsgDlgBtn Button) { return StandardButtonText(Button, CurrentLanguage); });
}

} // namespace veltrik
