#include "model/NumberOutOfRange.h"

#include "platform/Messages.h"
#include "base/LanguageTable.h"

namespace veltrik {

void ShowNumberOutOfRange()
{
    // The numbered text table supplies the wording where it is loaded; the number is what callers test.
    const std::string text = GetLanguageText(0, MsgNumberOutOfRange, CurrentLanguage);
    ShowMessageBox(text.empty() ? "Number out of range." : text, "Veltrik", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK},
                   MsgNumberOutOfRange);
}

} // namespace veltrik
