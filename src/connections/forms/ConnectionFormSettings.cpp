#include "connections/forms/ConnectionFormSettings.h"

#include <QWidget>

#include "base/LanguageFile.h"
#include "base/LanguageTable.h"
#include "base/forms/QtWindowTexts.h"
#include "platform/PreferenceFolder.h"
#include "platform/TIniFile.h"

namespace veltrik {

TQtTaalBox* TranslateConnectionWindow(QWidget* Window)
{
    auto* box = new TQtTaalBox(Window);
    if (!PreferenceFolder.empty() && FileExists(PreferenceFolder + box->TranslationFile()))
        box->Translate(CurrentLanguage, PreferenceFolder);
    return box;
}

std::string FormSettingsSection(const QWidget* Window)
{
    return Window->objectName().toStdString() + "_PREF";
}

std::string FormSettingsKey(const QWidget* Window, const char* Suffix)
{
    return Window->objectName().toStdString() + Suffix;
}

void LoadFormSize(QWidget* Window, int DefaultHeight, int DefaultWidth)
{
    const TIniFile ini(PreferenceFolder + ProgramIniName);
    const std::string section = FormSettingsSection(Window);
    Window->resize(ini.ReadInteger(section, FormSettingsKey(Window, "_Width"), DefaultWidth),
                   ini.ReadInteger(section, FormSettingsKey(Window, "_Height"), DefaultHeight));
}

void SaveFormSize(const QWidget* Window)
{
    if (PreferenceFolder.empty())
        return;
    TIniFile ini(PreferenceFolder + ProgramIniName);
    const std::string section = FormSettingsSection(Window);
    ini.WriteInteger(section, FormSettingsKey(Window, "_Height"), Window->height());
    ini.WriteInteger(section, FormSettingsKey(Window, "_Width"), Window->width());
}

} // namespace veltrik
