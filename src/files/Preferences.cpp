#include "files/Preferences.h"

#include <algorithm>

#include "library/LibraryFiles.h"
#include "model/NationalCodeDefaults.h"
#include "model/TAnalyseModel.h"
#include "model/TDataLastengroepen.h"
#include "platform/PreferenceFolder.h"
#include "platform/ScreenFonts.h"

namespace veltrik {

TPreferences Prefs;
LastCC LoadGroupFamily13Table[LoadGroupTableSize];
std::string PreferencesFileName;
std::string StandardPreferencesFileName;
std::string PendingPreferenceFile;
std::string RestartParameters;

namespace {
TDataLastengroepen& OwnPairs()
{
    static TDataLastengroepen pairs;
    return pairs;
}
}  // namespace

LastCC* DefaultLoadGroupTable(int family)
{
    if (family == 14)
        family = 5;
    if (family == 13)
        return LoadGroupFamily13Table;
    return LoadGroupDefaultTables[std::clamp(family, 0, LoadGroupDefaultTableCount - 1)];
}

int16_t* DefaultLoadGroupTypesOf(int family)
{
    if (family == 14)
        family = 5;
    return DefaultLoadGroupTypes[std::clamp(family, 0, LoadGroupFamilyCount - 1)];
}

TDataLastengroepen& PreferenceLoadGroupPairs()
{
    return AnalyseModel ? AnalyseModel->LoadGroupPairs() : OwnPairs();
}

void InitPreferencesFileName()
{
    PreferencesFileName = PreferenceFolder + "Halbek.prf";
    StandardPreferencesFileName = PreferencesFileName;
}

std::string StoredScreenFontName(int32_t index)
{
    const auto& fonts = ScreenFonts();
    if (index >= 0 && index < static_cast<int32_t>(fonts.size()))
        return fonts[index];
    const auto it = std::find(fonts.begin(), fonts.end(), "Arial");
    if (it != fonts.end())
        return *it;
    return fonts.empty() ? std::string() : fonts.front();
}

void ResetPreferences()
{
    Prefs = TPreferences();
    ResetLibraryFiles();
    for (auto& e : LoadGroupFamily13Table)
        e = LastCC();
    for (auto& types : DefaultLoadGroupTypes)
        std::fill(std::begin(types), std::end(types), int16_t{1});
    OwnPairs().Clear();
    PreferencesFileName.clear();
    StandardPreferencesFileName.clear();
    PendingPreferenceFile.clear();
    RestartParameters.clear();
}

}  // namespace veltrik
