#include "mainwindow/StartupState.h"

#include <algorithm>
#include <cctype>

#include <cstdio>

#include "base/GeneralHelpers.h"
#include "model/TInstellingen.h"
#include "platform/PreferenceFolder.h"
#include "platform/TIniFile.h"

namespace veltrik {

std::string ProgramFileDate;
bool IntegrationMode = false;
bool IntegrationStart = false;
bool ZoomAllStart = false;
bool ProgramClosing = false;
int32_t SectionMenuItemCount = 1;
int32_t MaterialMenuItemCount = 1;

namespace {

std::string Upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

} // namespace

TCommandLine ParseCommandLine(int argc, const char* const argv[])
{
    TCommandLine line;
    if (argc >= 2)
        line.FileName = argv[1];
    if (argc == 3) {
        const std::string second = Upper(argv[2]);
        line.Tekla = second == "/TEKLA";
        line.ZoomAll = second == "/ZOOMALL";
    }
    return line;
}

std::string SplashVersionText()
{
    // Trunc(201 / 10) / 10 = 2.0
    char version[32];
    std::snprintf(version, sizeof version, "%.1f", (ProgramVersion / 10) / 10.0);
    return std::string("v. ") + version + "       " + ProgramFileDate;
}

std::string StartupText(int Language)
{
    switch (Language) {
    case 1: return "Bezig met opstarten ...";
    case 2: return "Démarrage en cours ...";
    case 3: return "Starten Programm ...";
    case 4: return "Loading program ...";
    case 5: return "Arrancando ...";
    case 6: return "Zaczav program ...";
    default: return {};
    }
}

int32_t ReadLanguageSetting()
{
    const TIniFile ini(PreferenceFolder + ProgramIniName);
    return ini.ReadInteger("Settings", "Language", 0);
}

void ReadDragSetting()
{
    if (!Instellingen)
        return;
    const TIniFile ini(PreferenceFolder + ProgramIniName);
    Instellingen->DragEnabled = ini.ReadBool("Geometry window", "Drag is possible", true) ? 1 : 0;
}

void ResetStartupState()
{
    ProgramFileDate.clear();
    IntegrationMode = false;
    IntegrationStart = false;
    ZoomAllStart = false;
    ProgramClosing = false;
    SectionMenuItemCount = 1;
    MaterialMenuItemCount = 1;
}

} // namespace veltrik
