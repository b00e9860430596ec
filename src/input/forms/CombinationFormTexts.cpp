#include "input/forms/CombinationFormTexts.h"

#include <QWidget>

#include <filesystem>

#include "base/LanguageTable.h"
#include "base/forms/QtWindowTexts.h"
#include "platform/PreferenceFolder.h"

namespace veltrik {

std::string LangText(int N)
{
    std::string t = GetLanguageText(0, N, CurrentLanguage);
    if (t.empty())
        t = GetLanguageText(0, N, lngEnglish);
    return t;
}

void TranslateForm(QWidget* Form)
{
    auto* box = Form->findChild<TQtTaalBox*>(QStringLiteral("TaalBox1"), Qt::FindDirectChildrenOnly);
    if (!box)
        box = new TQtTaalBox(Form);
    std::error_code ec;
    if (PreferenceFolder.empty() || !std::filesystem::exists(PreferenceFolder + box->TranslationFile(), ec))
        return;
    box->Translate(CurrentLanguage, PreferenceFolder);
}

} // namespace veltrik
