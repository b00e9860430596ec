#include "files/PreferencesFile.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "base/BlockFile.h"
#include "base/LanguageTable.h"
#include "base/ReportFileError.h"
#include "base/SaveFailureText.h"
#include "base/UnitTable.h"
#include "files/ModelBlockRegions.h"
#include "files/PreferenceCommands.h"
#include "files/PreferenceDefaults.h"
#include "files/Preferences.h"
#include "files/ReportSettings.h"
#include "library/LibraryFiles.h"
#include "model/ModelBlockSettings.h"
#include "model/NationalCodeDefaults.h"
#include "model/TDataLastengroepen.h"
#include "model/TInstellingen.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int32_t kMaxTextLines = 10000;

// The versions at which the layout of the file changed.
constexpr int32_t kGeneratorPart76From = 302;
constexpr int32_t kSettingsObjectFrom = 404;
constexpr int32_t kFiftyLoadGroupsFrom = 412;
constexpr int32_t kTabOneColumnsFrom = 417;
constexpr int32_t kLoadGroupPairsFrom = 418;
constexpr int32_t kAdvancedHeadersFrom = 419;
constexpr int32_t kGeneratorCodesFrom = 421;
constexpr int32_t kGeneratorValuesFrom = 422;
constexpr int32_t kSteelCodeIdFrom = 466;
constexpr int32_t kNv65SnowFrom = 467;
constexpr int32_t kFamilyTables3To8From = 468;
constexpr int32_t kTabFiveColumnsFrom = 469;
constexpr int32_t kConnectionProgramFrom = 470;
constexpr int32_t kDrawLengthsFrom = 487;
constexpr int32_t kTabSixTwoColumnsUpTo = 489;
constexpr int32_t kReportFontFrom = 488;
constexpr int32_t kFamilyLoadTypesFrom = 490;
constexpr int32_t kSeismicCodeFrom = 503;
constexpr int32_t kLoadGroupSeriesFrom = 505;
constexpr int32_t kLoadGroupEntry336From = 506;
constexpr int32_t kFamily9From = 512;

constexpr int kOldLoadGroupCount = 21;  // load groups 0..20 before fifty groups
constexpr int64_t kOldLoadGroupEntrySize = 316;
constexpr int kOldGeneratorPart76Size = 68;

// One routine carries every block in both directions, so the reader can never drift from the writer.
class TPrefIo {
public:
    TPrefIo(BlockFile& f, bool reading, int32_t version) : F(f), Reading(reading), Version(version) {}
    void Raw(void* data, int64_t size)
    {
        if (Reading)
            F.ReadExact(data, size);
        else
            F.WriteExact(data, size);
    }
    template <typename T>
    void Value(T& v) { Raw(&v, sizeof(T)); }
    void Value(bool& b)
    {
        uint8_t v = b ? 1 : 0;
        Raw(&v, 1);
        b = v != 0;
    }
    template <typename T, size_t N>
    void Values(T (&v)[N]) { Raw(v, sizeof(v)); }
    template <typename T, size_t N> void Values(std::array<T, N>& v) { Raw(v.data(), sizeof(T) * N); }
    void Zeros(int64_t size)
    {
        std::vector<uint8_t> zeros(static_cast<size_t>(size));
        Raw(zeros.data(), size);
    }
    void ShortString(std::string& s)
    {
        uint8_t buffer[256] = {};
        if (!Reading) {
            const size_t n = std::min<size_t>(s.size(), 255);
            buffer[0] = static_cast<uint8_t>(n);
            std::memcpy(buffer + 1, s.data(), n);
        }
        Raw(buffer, sizeof buffer);
        if (Reading)
            s.assign(reinterpret_cast<const char*>(buffer + 1), buffer[0]);
    }
    bool Ended() const { return Reading && F.Remaining() == 0; }
    BlockFile& F;
    bool Reading;
    int32_t Version;
};

void CarryLoadGroupSeries(TPrefIo& io, LastCC& e)
{
    int32_t n = static_cast<int32_t>(std::min({e.PathData1.size(), e.PathData2.size(), e.PathData3.size()}));
    io.Value(n);
    if (io.Reading) {
        CheckReadCount(io.F, n, 3 * sizeof(double));
        e.PathData1.assign(n, 0);
        e.PathData2.assign(n, 0);
        e.PathData3.assign(n, 0);
    }
    for (int32_t i = 0; i < n; ++i) {
        io.Value(e.PathData1[i]);
        io.Value(e.PathData2[i]);
        io.Value(e.PathData3[i]);
    }
}

void CarryLoadGroupEntry(TPrefIo& io, LastCC& e)
{
    if (io.Version >= kLoadGroupEntry336From) {
        io.Raw(static_cast<TLastCCData*>(&e), sizeof(TLastCCData));
        CarryLoadGroupSeries(io, e);
        return;
    }
    // Older entries end after 316 bytes; their series follow from version 505 on.
    auto* bytes = reinterpret_cast<uint8_t*>(static_cast<TLastCCData*>(&e));
    io.Raw(bytes, kOldLoadGroupEntrySize);
    std::memset(bytes + kOldLoadGroupEntrySize, 0, sizeof(TLastCCData) - kOldLoadGroupEntrySize);
    e.PathData1.clear();
    e.PathData2.clear();
    e.PathData3.clear();
    if (io.Version >= kLoadGroupSeriesFrom)
        CarryLoadGroupSeries(io, e);
}

// The live table is read into a copy first, so that a damaged table leaves the defaults in place.
void CarryLoadGroupTable(TPrefIo& io, LastCC* table)
{
    if (!io.Reading) {
        for (int i = 0; i < LoadGroupTableSize; ++i)
            CarryLoadGroupEntry(io, table[i]);
        return;
    }
    std::vector<LastCC> read(table, table + LoadGroupTableSize);
    // Before fifty groups the file holds groups 0..20; the others keep what they hold.
    const int stored = io.Version >= kFiftyLoadGroupsFrom ? LoadGroupTableSize : kOldLoadGroupCount;
    for (int i = 0; i < stored; ++i)
        CarryLoadGroupEntry(io, read[i]);
    for (auto& e : read)
        e.Option = e.GammaFavourable > 0.5 ? 0 : 2;
    std::copy(read.begin(), read.end(), table);
}

template <size_t Size>
void CarryRecords(TPrefIo& io, std::vector<std::array<uint8_t, Size>>& records, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        std::array<uint8_t, Size> record{};
        if (!io.Reading || i < static_cast<int32_t>(records.size()))
            record = records[i];
        io.Raw(record.data(), Size);
        // A record beyond the slots in memory is read and dropped.
        if (io.Reading && i < static_cast<int32_t>(records.size()))
            records[i] = record;
    }
}

template <size_t Size>
void CarryCountedRecords(TPrefIo& io, std::vector<std::array<uint8_t, Size>>& records)
{
    int32_t count = static_cast<int32_t>(records.size());
    io.Value(count);
    if (io.Reading)
        CheckReadCount(io.F, count, Size);
    CarryRecords(io, records, count);
}

void CarryTextLines(TPrefIo& io, std::vector<std::string>& lines, bool& use)
{
    if (io.Reading) {
        int32_t count = 0;
        io.Value(count);
        CheckReadCount(io.F, count, 4);
        if (count > kMaxTextLines)
            CheckReadCount(0, count, 1);
        std::vector<std::string> read(count);
        for (auto& line : read)
            ReadStringFromFile(io.F, line);
        lines = std::move(read);
    } else {
        int32_t count = static_cast<int32_t>(lines.size());
        io.Value(count);
        for (const auto& line : lines)
            WriteStringToFile(io.F, line);
    }
    io.Value(use);
}

void CarryFieldRun(TPrefIo& io, TFieldRun& run)
{
    size_t at = 0;
    for (const char* c = run.Layout; *c; ++c) {
        const size_t size = *c == 'L' ? 4 : *c == 'B' ? 1 : 8;
        if (!(*c == 'N' && io.Version < 515))
            io.Raw(run.Bytes.data() + at, static_cast<int64_t>(size));
        at += size;
    }
}

uint8_t EncodeCheckCode()
{
    if (SteelCheckCode == 9 && SteelCheckCountry == CountryNetherlands)
        return 255;
    // As in the model block: a leftover national choice must not wrap another code into a wrong one.
    const int32_t stored = SteelCheckCode + 50 * SteelCheckCountry;
    if (stored > 0xFF || stored < 0)
        return SteelCheckCode;
    return static_cast<uint8_t>(stored);
}

void CodeFromNationalMode()
{
    switch (NationalCodeMode) {
    case 0: case 3: SteelCheckCode = 0; break;
    case 1: case 4: SteelCheckCode = 1; break;
    case 2: SteelCheckCode = 9; break;
    default: break;
    }
}

// Files without the load types of each family: every family starts from the live types, with the
// kinds of the groups that families 3, 7 and 8 add.
void DeriveFamilyLoadTypes()
{
    for (int f = 0; f <= 12; ++f)
        std::copy(LoadGroupKinds, LoadGroupKinds + LoadGroupTableSize, DefaultLoadGroupTypes[f]);
    for (int f : {3, 7}) {
        DefaultLoadGroupTypes[f][9] = 5;
        DefaultLoadGroupTypes[f][10] = 4;
    }
    DefaultLoadGroupTypes[8][5] = 5;
    DefaultLoadGroupTypes[8][6] = 4;
}

// Files of versions 468 to 489 hold groups 11 and 12 of families 3, 7 and 8 in a form since replaced.
void ResetOlderFamilyEntries()
{
    for (int f : {3, 7, 8}) {
        LastCC* table = DefaultLoadGroupTable(f);
        for (int g : {11, 12}) {
            table[g].SetName(GetIndexedText(580, g));
            // Set field by field: the record is packed, so its doubles are never reached through a pointer.
            LastCC& row = table[g];
            row.GammaUnfavourable = 1.0;
            row.GammaFavourable = 1.0;
            row.ServiceFactor = 1.0;
            row.ExtraFactor = 1.0;
            row.Psi0 = 1.0;
            row.Psi1 = 1.0;
            row.Psi2 = 1.0;
        }
    }
}

// Rows 1 to 79 of the file in order. Reading stops silently after the version for a newer file.
void CarryPreferences(TPrefIo& io)
{
    TPreferences& p = Prefs;
    io.Zeros(128);
    io.Value(p.Reserved132);
    io.ShortString(SectionLibraryFileName);
    io.ShortString(SectionLibraryName);
    io.Value(p.Reserved648);
    io.ShortString(MaterialLibraryFileName);
    io.ShortString(MaterialLibraryName);
    if (io.Reading) {
        SectionLibraryFileName = ResolveLibraryFile(SectionLibraryFileName, "tvs", "steel");
        SectionLibraryName = std::filesystem::path(SectionLibraryFileName).filename().string();
        MaterialLibraryFileName = ResolveLibraryFile(MaterialLibraryFileName, "tvm", "matbib");
        MaterialLibraryName = std::filesystem::path(MaterialLibraryFileName).filename().string();
    }
    io.Value(p.MainHeight);
    io.Value(p.MainWidth);
    io.Values(p.WindowPos);
    io.Values(p.WindowSize);
    io.Values(p.WindowShown);
    io.Values(p.ArrangePairs);
    // The view state is a packed byte image: its fields are carried by their place in it.
    using V = TModelViewState;
    const auto viewField = [&io](size_t offset, size_t size) {
        io.Raw(reinterpret_cast<uint8_t*>(&ModelViewState) + offset, static_cast<int64_t>(size));
    };
    viewField(offsetof(V, SimpleGridOn), sizeof(V::SimpleGridOn));
    viewField(offsetof(V, GridVisible), sizeof(V::GridVisible));
    viewField(offsetof(V, GridStep), sizeof(V::GridStep));
    viewField(offsetof(V, DrawingPlane), sizeof(V::DrawingPlane));
    io.Value(TruePerspective);
    viewField(offsetof(V, ViewProjectionTypes), sizeof(V::ViewProjectionTypes));
    viewField(offsetof(V, EyeDistance), sizeof(V::EyeDistance));
    viewField(offsetof(V, RotationAngle), sizeof(V::RotationAngle));
    viewField(offsetof(V, ElevationAngle), sizeof(V::ElevationAngle));
    viewField(offsetof(V, GlobalAxesShown), sizeof(V::GlobalAxesShown));
    CarryLoadGroupTable(io, io.Reading ? LoadGroupTable : DefaultLoadGroupTable(0));
    if (io.Reading)
        std::copy(LoadGroupTable, LoadGroupTable + LoadGroupTableSize, DefaultLoadGroupTable(0));
    io.Value(p.ScreenFont);
    io.Value(p.ScreenFontSize);
    if (io.Version >= kReportFontFrom) {
        io.Value(ReportFontIndex);
        io.Value(ReportFontSize);
    }
    viewField(offsetof(V, DisplayOptions), sizeof(V::DisplayOptions));
    viewField(offsetof(V, MaxDisplacementPoints), sizeof(V::MaxDisplacementPoints));
    if (io.Version >= kDrawLengthsFrom) {
        viewField(offsetof(V, MaxLoadPoints), sizeof(V::MaxLoadPoints));
        viewField(offsetof(V, MaxReactionPoints), sizeof(V::MaxReactionPoints));
    }
    io.Values(PlotOptions.Bytes);
    io.Zeros(32);
    viewField(offsetof(V, DataWindowKind), sizeof(V::DataWindowKind));
    io.Values(p.DataColumnCount);
    if (io.Reading && io.Version <= kTabSixTwoColumnsUpTo)
        p.DataColumnCount[5] = 2;
    io.Values(p.DataColumnPos);
    if (io.Reading) {
        // Tabs that gained columns: the new column gets its place.
        if (io.Version < kTabOneColumnsFrom) {
            p.DataColumnCount[0] = 7;
            p.DataColumnPos[0][6] = 320;
        }
        if (io.Version < kTabFiveColumnsFrom) {
            p.DataColumnCount[4] = 8;
            p.DataColumnPos[4][7] = 360;
        }
        p.DataColumnPos[4][8] = p.DataColumnPos[4][7] + 50;
    }
    int32_t nine = 9;
    io.Value(nine);
    io.Value(p.ResultsKind);
    io.Values(p.ResultsColumnCount);
    io.Values(p.ResultsColumnPos);
    io.Value(p.ResultsContent);
    if (io.Reading)
        ReadSteelGradeTableOfVersion(io.F, io.Version);
    else
        WriteSteelGradeTable(io.F);
    // The steel settings of the model block without its last two, which follow the timber settings here.
    TSteelDesignSettings& steel = SteelDesignSettings;
    io.Value(steel.DefaultSteelGrade);
    io.Values(SteelPartialFactors);
    io.Value(steel.SwayDenominator);
    io.Value(steel.SwayColumnsPerStorey);
    io.Value(steel.SwayStoreys);
    io.Value(steel.SwayImperfection);
    io.Value(steel.SwayEnabled);
    io.Value(steel.SwaySecondSwitch);
    TMemberDesignSettings& member = MemberDesignSettings;
    io.Values(member.Timber);
    io.Value(steel.CheckedStressShare);
    io.Value(steel.DesignRunSetting);
    const int groups = io.Version >= kFiftyLoadGroupsFrom ? LoadGroupTableSize : kOldLoadGroupCount;
    io.Raw(LoadGroupKinds, groups * static_cast<int64_t>(sizeof(int16_t)));
    if (io.Version >= kFamilyLoadTypesFrom) {
        for (int f = 0; f < 9; ++f)
            io.Raw(DefaultLoadGroupTypes[f], sizeof(DefaultLoadGroupTypes[f]));
        if (io.Version >= kFamily9From)
            io.Raw(DefaultLoadGroupTypes[9], sizeof(DefaultLoadGroupTypes[9]));
    } else {
        DeriveFamilyLoadTypes();
    }
    for (uint8_t* flags : {LoadGroupLinks, LoadGroupResultFlags, LoadGroupExcluded})
        io.Raw(flags, groups);
    if (io.Reading) {
        ReadUnitTableFromFile(io.F);
        LoadUnitLabels();
    } else {
        WriteUnitTableToFile(io.F);
    }
    io.Value(p.PrintSetting);
    io.Values(p.PrintBytes);
    io.Value(p.ChosenListDefinition);
    CarryCountedRecords(io, p.ListDefinitions);
    io.Value(p.ChosenGraphDefinition);
    CarryCountedRecords(io, p.GraphDefinitions);
    io.Values(PageMargins);
    io.Value(PageHeader);
    io.Value(PageFooter);
    if (io.Version >= kAdvancedHeadersFrom) {
        CarryTextLines(io, AdvancedHeaderLines, UseAdvancedHeader);
        CarryTextLines(io, AdvancedFooterLines, UseAdvancedFooter);
    }
    io.Value(p.AxisCrossShown);
    // The concrete settings of the model block without the design code variant, which stays as it is.
    io.Values(member.ConcreteA);
    io.Value(DesignCodeNumber);
    io.Values(member.ConcreteB);
    io.Values(member.ConcreteFlags);
    io.Value(member.ConcreteFlag5);
    io.Value(member.ConcreteSetting);
    int16_t designTypes = static_cast<int16_t>(member.DesignTypes.size());
    io.Value(designTypes);
    if (io.Reading) {
        CheckReadCount(io.F, designTypes, sizeof(TDesignTypeRecord));
        // More than the model can hold would make every model block saved afterwards read as damaged.
        if (designTypes > MaxDesignTypes)
            throw EInOutError(kReadBeyondEndOfFile);
        member.DesignTypes.assign(designTypes, {}); // the design types are the file's list as it stands
    }
    if (designTypes > 0)
        io.Raw(member.DesignTypes.data(), designTypes * static_cast<int64_t>(sizeof(TDesignTypeRecord)));

    if (!io.Ended()) {
        io.Value(p.MainLeft);
        io.Value(p.MainTop);
    }
    if (!io.Ended())
        io.Values(p.WindowStates);
    uint8_t code = EncodeCheckCode();
    if (!io.Ended()) {
        io.Value(code);
        if (io.Reading) {
            SteelCheckCountry = code == 255 ? CountryNetherlands : code / 50;
            CodeFromNationalMode();
            ApplyCodeMenuMarks(true);
        }
    } else {
        CodeFromNationalMode();
        ApplyCodeMenuMarks(false);
    }
    if (!io.Ended())
        io.ShortString(p.ReservedPath);
    if (io.Version >= kConnectionProgramFrom)
        io.ShortString(p.ConnectionProgramPath);
    if (!io.Ended()) {
        const int lastFamily = io.Version >= kFamilyTables3To8From ? 8 : 2;
        for (int f = 1; f <= lastFamily; ++f)
            CarryLoadGroupTable(io, DefaultLoadGroupTable(f));
        if (io.Reading && io.Version >= kFamilyTables3To8From && io.Version < kFamilyLoadTypesFrom)
            ResetOlderFamilyEntries();
        if (io.Version >= kFamily9From)
            CarryLoadGroupTable(io, DefaultLoadGroupTable(9));
    }
    if (io.Version >= kSteelCodeIdFrom)
        io.Value(SteelCodeId);
    else
        SteelCodeId = SteelCodeIdFromCheckCode(SteelCheckCode, SteelCodeId);
    if (io.Reading) {
        const LastCC* family = DefaultLoadGroupTable(SteelCodeId);
        std::copy(family, family + LoadGroupTableSize, LoadGroupTable);
        const int16_t* types = DefaultLoadGroupTypesOf(SteelCodeId);
        std::copy(types, types + LoadGroupTableSize, LoadGroupKinds);
    }
    if (!io.Ended()) {
        io.Value(p.GeneratorCommon);
        io.Values(p.GeneratorPart36);
        io.Raw(p.GeneratorPart76, io.Version >= kGeneratorPart76From ? sizeof p.GeneratorPart76 : kOldGeneratorPart76Size);
    }
    if (!io.Ended())
        io.Values(p.FrameOutline);
    if (!io.Ended())
        io.Value(p.ConcreteLast);
    if (!io.Reading)
        Instellingen->WriteToFile(io.F, FileVersion, true);
    else if (io.Version >= kSettingsObjectFrom)
        Instellingen->ReadFromFile(io.F, io.Version);
    bool pairs = Instellingen->KeepLoadGroupPairs != 0;
    if (io.Version >= kLoadGroupPairsFrom)
        io.Value(pairs);
    else
        pairs = false;
    if (pairs) {
        if (io.Reading) {
            TDataLastengroepen read;
            read.Read(io.F, io.Version);
            PreferenceLoadGroupPairs().Assign(read);
        } else {
            PreferenceLoadGroupPairs().Write(io.F);
        }
    }
    if (io.Reading)
        AdjustPlotOptions();
    if (io.Version >= kGeneratorCodesFrom && !io.Ended()) {
        io.Value(p.WindCode);
        io.Value(p.SnowCode);
    }
    if (io.Version >= kGeneratorValuesFrom && !io.Ended()) {
        for (TFieldRun* run : {&p.WindNen, &p.WindNv65, &p.WindBs, &p.SnowCommon, &p.SnowN84, &p.SnowNen, &p.SnowBs})
            CarryFieldRun(io, *run);
    }
    if (io.Version >= kNv65SnowFrom && !io.Ended()) {
        CarryFieldRun(io, p.SnowNv65);
        if (io.Reading) {
            int32_t nenCode;
            std::memcpy(&nenCode, p.WindNen.Bytes.data() + 8, sizeof nenCode);
            if (p.WindCode == 0 || p.SnowCode == 0 || nenCode == 0) {
                // A zero choice is no code at all: the generators start again from their defaults.
                const int32_t wind = p.WindCode == 0 ? 1 : p.WindCode;
                const int32_t snow = p.SnowCode == 0 ? 1 : p.SnowCode;
                SetGeneratorValueDefaults(false);
                p.WindCode = wind;
                p.SnowCode = snow;
            }
        }
    }
    if (io.Version >= kSeismicCodeFrom)
        io.Value(SeismicCode); // the seismic code of the model: one global
    if (io.Version >= kFamily9From)
        io.Value(p.RtfForWord);
}

}  // namespace

void WritePreferencesFile()
{
    std::string temp;
    try {
        temp = MakeTempFile("prefs-", ".prf");
        {
            BlockFile f;
            f.OpenWrite(temp);
            int32_t version = FileVersion;
            WriteIntegerToFile(f, version);
            TPrefIo io(f, false, FileVersion);
            CarryPreferences(io);
            f.Close();
        }
        const std::string bytes = ReadBackPreferencesWork(temp);
        std::remove(temp.c_str());
        AtomicWriteFile(PreferencesFileName, bytes);
    } catch (const std::exception& e) {
        if (!temp.empty())
            std::remove(temp.c_str());
        // The file keeps what it held, and the failure is said with its reason.
        ShowFileNotSaved(PreferencesFileName, e);
    }
}

std::string ReadBackPreferencesWork(const std::string& Path)
{
    std::ifstream in(Path, std::ios::binary);
    if (!in)
        throw EInOutError(2);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::error_code ec;
    const auto size = std::filesystem::file_size(Path, ec);
    // A read that stopped short, or a file without even its version, would replace the preferences by
    // less than was written.
    if (in.bad() || ec || bytes.size() != size || bytes.size() < sizeof(int32_t))
        throw EInOutError(kReadBeyondEndOfFile);
    return bytes;
}

void ReadPreferencesFile()
{
    SetPreferenceDefaults(true);
    SetPageHeaderDefaults();
    std::error_code ec;
    if (!std::filesystem::exists(PreferencesFileName, ec)) {
        WritePreferencesFile();
        return;
    }
    BlockFile f;
    try {
        f.OpenRead(PreferencesFileName);
        int32_t stored = 0;
        ReadIntegerFromFile(f, stored);
        const int32_t version = static_cast<int16_t>(stored & 0xFFFF);
        if (std::abs(version) > FileVersion) {
            AdjustPlotOptions();
            return;
        }
        if (version < OldestPreferencesVersion)
            throw EInOutError(kReadBeyondEndOfFile);
        TPrefIo io(f, true, version);
        CarryPreferences(io);
    } catch (const EInOutError&) {
        f.Close();
        ShowMessageBox(UnableToReadPreferences);
    }
}

}  // namespace veltrik
