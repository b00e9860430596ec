#include "input/forms/CombinationFormTexts.h"

#include "base/LanguageTable.h"

namespace veltrik {

std::string LangText(int N)
{
    std::string t = GetLanguageText(0, N, CurrentLanguage);
    if (t.empty())
        t = GetLanguageText(0, N, lngEnglish);
    return t;
}

} // namespace veltrik
