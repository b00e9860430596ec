#include "connections/forms/ConnectionForms.h"

#include <QWidget>

#include "base/forms/QtWindowTexts.h"
#include "connections/forms/TMultiChoosesForm.h"
#include "connections/forms/TQuenbolLinkForm.h"
#include "connections/link/ConnectionQuestions.h"
#include "design/DesignCommands.h"
#include "base/LanguageFile.h"
#include "base/LanguageTable.h"
#include "platform/PreferenceFolder.h"
#include "platform/TIniFile.h"

namespace veltrik {

void LoadConnectionFormSize(QWidget* Form, const std::string& FormName, int DefaultHeight, int DefaultWidth)
{
    const TIniFile ini(PreferenceFolder + ProgramIniName);
    const std::string section = FormName + "_PREF";
    Form->resize(ini.ReadInteger(section, FormName + "_Width", DefaultWidth),
                 ini.ReadInteger(section, FormName + "_Height", DefaultHeight));
}

void SaveConnectionFormSize(const QWidget* Form, const std::string& FormName)
{
    TIniFile ini(PreferenceFolder + ProgramIniName);
    const std::string section = FormName + "_PREF";
    ini.WriteInteger(section, FormName + "_Height", Form->height());
    ini.WriteInteger(section, FormName + "_Width", Form->width());
}

void TranslateConnectionForm(TQtTaalBox* TaalBox)
{
    if (TaalBox && FileExists(PreferenceFolder + TaalBox->TranslationFile()))
        TaalBox->Translate(CurrentLanguage, PreferenceFolder);
}

void InstallConnectionForms()
{
    SetMultiChooser(&ExecMultiChoose);
    SetConnectionLinkHook(&ShowQuenbolLinkForm);
}

} // namespace veltrik
