#pragma once
// The user's working environment kept between runs in the preferences file: the settings that only the
// preferences file stores, held here. The settings it shares with the model block and the report are the
// globals in force, so reading the file puts them in force and writing it saves them. Blocks that belong
// to subsystems which keep their own layout are carried as byte images, byte for byte.
#include <array>
#include <cstdint>
#include <string>
#include <vector>
#include "files/ModelBlock.h"
#include "model/ModelBlockSettings.h"
#include "model/StructureTables.h"

namespace veltrik {

class TDataLastengroepen;

constexpr int PreferenceWindowCount = 5;  // three structure views, data window, results table
constexpr int LoadGroupFamilyCount = DesignCodeFamilyCount;  // design-code families 0..13 (SteelCodeId 14 uses family 5)
constexpr int StoredFamilyCount = 10;     // families 0..9 travel in the file
constexpr int DataWindowTabs = 8;
constexpr int ResultsTableKinds = 12;
constexpr int ColumnSlots = 20;
constexpr int ListDefinitionSize = 120;
constexpr int GraphDefinitionSize = 600;

// A run of mixed fields (the generator values): L int32, D double, B byte, and N a double stored only
// from version 515 on. Values live in a byte image laid out as the file carries them at version 523.
struct TFieldRun {
    const char* Layout = "";
    std::vector<uint8_t> Bytes;
    void Init(const char* layout, const std::vector<double>& values);
};

// The settings only the preferences file keeps. Everything else the file stores is read into, and written
// from, the settings in force: the view state, perspective choice, plot options, steel, timber and concrete
// design settings, design types and per-load-group flags (ModelBlockSettings.h), and the report font,
// page margins, headers and footers (ReportSettings.h).
struct TPreferences {
    int32_t Reserved132 = 0;
    // The library file names between the two reserved fields are the library's own globals.
    int32_t Reserved648 = 0;
    int32_t MainHeight = 768, MainWidth = 1024;
    int32_t WindowPos[PreferenceWindowCount][2] = {};   // left, top
    int32_t WindowSize[PreferenceWindowCount][2] = {};  // width, height
    uint8_t WindowShown[PreferenceWindowCount] = {};
    int32_t ArrangePairs[3][2] = {};
    int32_t ScreenFont = 1, ScreenFontSize = 10;
    int32_t DataColumnCount[DataWindowTabs] = {};
    int32_t DataColumnPos[DataWindowTabs][ColumnSlots] = {};
    int32_t ResultsKind = 1;
    int32_t ResultsColumnCount[ResultsTableKinds] = {};
    int32_t ResultsColumnPos[ResultsTableKinds][ColumnSlots] = {};
    int32_t ResultsContent = 1;
    int32_t PrintSetting = 0;
    uint8_t PrintBytes[2] = {};
    int32_t ChosenListDefinition = 1;
    std::vector<std::array<uint8_t, ListDefinitionSize>> ListDefinitions;
    int32_t ChosenGraphDefinition = 1;
    std::vector<std::array<uint8_t, GraphDefinitionSize>> GraphDefinitions;
    uint8_t AxisCrossShown = 1;
    int32_t MainLeft = 0, MainTop = 0;
    uint8_t WindowStates[1 + PreferenceWindowCount] = {};  // main window, then windows 1..5
    std::string ReservedPath, ConnectionProgramPath;
    int32_t GeneratorCommon = 1;
    uint8_t GeneratorPart36[36] = {};
    uint8_t GeneratorPart76[76] = {};
    uint8_t FrameOutline[308] = {};
    double ConcreteLast = 0.8; // the concrete setting the model block does not carry
    int32_t WindCode = 1, SnowCode = 1;
    TFieldRun WindNen, WindNv65, WindBs, SnowCommon, SnowN84, SnowNen, SnowBs, SnowNv65;
    bool RtfForWord = true;
};

extern TPreferences Prefs;

// The default load-group tables and load types of every family. Families 0..12 are the tables of the
// structure model (LoadGroupDefaultTables); family 13 is filled by the main window's start-up.
extern LastCC LoadGroupFamily13Table[LoadGroupTableSize];
LastCC* DefaultLoadGroupTable(int family);  // 14 gives family 5
int16_t* DefaultLoadGroupTypesOf(int family);

// The incompatible load-group pairs the preferences keep: those of the live analysis model; before it
// exists a table of this module answers.
TDataLastengroepen& PreferenceLoadGroupPairs();

extern std::string PreferencesFileName;
extern std::string StandardPreferencesFileName;
extern std::string PendingPreferenceFile;  // "-1" asks for a reset at the restart
extern std::string RestartParameters;

// PreferenceFolder + "Halbek.prf" into both preference paths.
void InitPreferencesFileName();
// The screen font the stored index stands for in this system's font list: the font at that index when
// the list holds it, else "Arial" when present, else the first font (empty without fonts).
std::string StoredScreenFontName(int32_t index);
// Back to the state at program start (tests).
void ResetPreferences();

}  // namespace veltrik
