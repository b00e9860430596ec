#include "analysis/ResultTexts.h"

#include "base/LanguageTable.h"
#include "platform/Messages.h"

namespace veltrik {

void ShowResultText(int Number)
{
    ShowMessageBox(GetLanguageText(0, Number, CurrentLanguage), "Veltrik", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK},
                   Number);
}

void ShowResultText(int Number, int CaptionNumber)
{
    ShowMessageBox(GetLanguageText(0, Number, CurrentLanguage), GetLanguageText(0, CaptionNumber, CurrentLanguage),
                   TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, Number);
}

} // namespace veltrik
