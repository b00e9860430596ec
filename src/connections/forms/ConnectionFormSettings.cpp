#include "connections/forms/ConnectionFormSettings.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QToolButton>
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

QToolButton* AddHelpButton(QWidget* Window, QBoxLayout* Row)
{
    auto* button = new QToolButton(Window);
    button->setObjectName("SBHelp");
    button->setText("?");
    button->setAutoRaise(true);
    Row->addWidget(button);
    return button;
}

void AddClosingButtons(QWidget* Window, QBoxLayout* Row, QPushButton*& Button1, QPushButton** Button2,
                       const char* Button2Caption)
{
    Row->addStretch(1);
    Button1 = new QPushButton(QString::fromUtf8("&OK"), Window);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Row->addWidget(Button1);
    if (!Button2)
        return;
    *Button2 = new QPushButton(QString::fromUtf8(Button2Caption), Window);
    (*Button2)->setObjectName("Button2");
    Row->addWidget(*Button2);
}

} // namespace veltrik
