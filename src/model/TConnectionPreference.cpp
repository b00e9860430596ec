#include "model/TConnectionPreference.h"

#include <string>

#include "platform/PreferenceFolder.h"
#include "platform/TIniFile.h"

namespace veltrik {

void TConnectionPreference::Refresh()
{
    // Dialogs keep their values in the section <class>_PREF under keys <class>_<field>.
    static const std::string cls = "TConnectionPreference";
    const TIniFile ini(PreferenceFolder + ProgramIniName);
    FToleranceSurAnglePourConnexionArticulee =
        ini.ReadFloat(cls + "_PREF", cls + "_ToleranceSurAnglePourConnexionArticulee", 1.0);
    FToleranceSurAnglePourTubeVertical =
        ini.ReadFloat(cls + "_PREF", cls + "_ToleranceSurAnglePourTubeVertical", 1.0);
}

}  // namespace veltrik
