#include "files/PreferenceDefaults.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "base/DrawingDevice.h"
#include "base/GeneralHelpers.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "climate/ClimaticDefaults.h"
#include "climate/ClimaticSettings.h"
#include "files/ModelBlockRegions.h"
#include "files/Preferences.h"
#include "files/PrintSettingsFile.h"
#include "files/ReportSettings.h"
#include "library/LibraryFiles.h"
#include "library/SectionCatalogue.h"
#include "model/LoadGroupUserInput.h"
#include "model/ModelBlockSettings.h"
#include "model/NationalCodeDefaults.h"
#include "model/TDataLastengroepen.h"
#include "model/TInstellingen.h"
#include "platform/Folders.h"
#include "platform/ScreenFonts.h"

namespace veltrik {

int32_t WindowCaptionFrameHeight = 22;

namespace {

namespace fs = std::filesystem;

template <typename T>
void Put(uint8_t* bytes, int offset, T value)
{
    std::memcpy(bytes + offset, &value, sizeof(T));
}

// The 19 option sets of the plot-option record: three of 36 bytes, ten of 24, two of 24, four of 32.
struct TPlotSet {
    int Offset;
    int Size;
    int Group;  // 0: 36-byte, 1: first six 24-byte, 2: next four 24-byte, 3: last two 24-byte, 4: 32-byte
};

std::vector<TPlotSet> PlotSets()
{
    std::vector<TPlotSet> sets;
    int offset = 0;
    auto add = [&](int count, int size, int group) {
        for (int i = 0; i < count; ++i, offset += size)
            sets.push_back({offset, size, group});
    };
    add(3, 36, 0);
    add(6, 24, 1);
    add(4, 24, 2);
    add(2, 24, 3);
    add(4, 32, 4);
    return sets;
}

void SetPlotSet(uint8_t* set, int16_t a, int16_t b, int16_t c, int16_t d, int16_t e, double value, int16_t extra)
{
    const int16_t head[5] = {a, b, c, d, e};
    for (int i = 0; i < 5; ++i)
        Put<int16_t>(set, 2 * i, head[i]);
    Put<double>(set, 12, value);
    Put<int16_t>(set, 20, extra);
}

void SetDefaultPlotOptions()
{
    uint8_t* record = PlotOptions.Bytes.data();
    PlotOptions.Bytes.fill(0);
    for (const TPlotSet& s : PlotSets()) {
        uint8_t* set = record + s.Offset;
        switch (s.Group) {
        case 0:
            SetPlotSet(set, 2, 1, 1, 1, 1, 0, 0);
            Put<int16_t>(set, 24, 1);
            Put<double>(set, 28, 200.0);
            break;
        case 1: SetPlotSet(set, 2, 1, 1, 0, 1, 0, 0); break;
        case 2: SetPlotSet(set, 2, 1, 1, -1, 1, 0, 0); break;
        case 3: SetPlotSet(set, -1, -1, 1, -1, 1, 100, 0); break;
        default:
            SetPlotSet(set, -1, -1, 1, -1, 1, 0, 0);
            Put<double>(set, 24, 4.0);
        }
    }
}

void SetColumns(int32_t* counts, int32_t (*positions)[ColumnSlots], int index, std::initializer_list<int32_t> at)
{
    counts[index] = static_cast<int32_t>(at.size());
    std::copy(at.begin(), at.end(), positions[index]);
}


void SetColumnDefaults()
{
    TPreferences& p = Prefs;
    ModelViewState.DataWindowKind = 1;
    std::memset(p.DataColumnCount, 0, sizeof p.DataColumnCount);
    std::memset(p.DataColumnPos, 0, sizeof p.DataColumnPos);
    SetColumns(p.DataColumnCount, p.DataColumnPos, 0, {20, 80, 140, 200, 240, 280, 320});
    SetColumns(p.DataColumnCount, p.DataColumnPos, 1, {20, 50, 80, 120, 170, 250, 290, 320, 350});
    SetColumns(p.DataColumnCount, p.DataColumnPos, 2, {20, 60, 120, 180, 240});
    SetColumns(p.DataColumnCount, p.DataColumnPos, 3, {20, 50, 80, 100, 130, 170, 210, 260, 300});
    SetColumns(p.DataColumnCount, p.DataColumnPos, 4, {20, 70, 110, 160, 210, 260, 310, 360});
    p.DataColumnPos[4][8] = 410;
    SetColumns(p.DataColumnCount, p.DataColumnPos, 5, {50, 500});

    p.ResultsKind = 1;
    std::memset(p.ResultsColumnCount, 0, sizeof p.ResultsColumnCount);
    std::memset(p.ResultsColumnPos, 0, sizeof p.ResultsColumnPos);
    auto steps = [&](int kind, int count, int step) {
        p.ResultsColumnCount[kind] = count;
        for (int i = 0; i < count; ++i)
            p.ResultsColumnPos[kind][i] = step * (i + 1);
    };
    SetColumns(p.ResultsColumnCount, p.ResultsColumnPos, 0, {20, 100, 160, 220, 280, 340, 400});
    steps(1, 13, 40);
    steps(2, 5, 50);
    steps(3, 3, 50);
    SetColumns(p.ResultsColumnCount, p.ResultsColumnPos, 4, {40, 80, 130, 180, 230, 280, 330, 380});
    steps(5, 14, 40);
    SetColumns(p.ResultsColumnCount, p.ResultsColumnPos, 6, {40, 80, 130, 180, 230, 280});
    SetColumns(p.ResultsColumnCount, p.ResultsColumnPos, 7, {40, 80, 130, 180});
    steps(8, 13, 40);
    steps(9, 7, 50);
    SetColumns(p.ResultsColumnCount, p.ResultsColumnPos, 10, {40, 80, 130, 180, 230, 280, 330, 380});
    p.ResultsContent = 1;
}

void SetLibraryDefault(std::string& path, std::string& name, int text, const char* ext, const char* base,
                       const char* shipped)
{
    name = GetIndexedText(200, text);
    path = fs::path(PreferencesFileName).parent_path().string() + "/" + name + "." + ext;
    path = ResolveLibraryFile(path, ext, base);
    // The preference folder of a fresh installation holds no library: it gets a copy of the catalogue that
    // ships beside the program, which the user's edits and the model's new materials then go into. The
    // shipped file itself is never written.
    std::error_code ec;
    const std::string catalogue = ProgramFolder() + shipped;
    if (!fs::is_regular_file(path, ec) && fs::is_regular_file(catalogue, ec)) {
        const std::string copy = fs::path(PreferencesFileName).parent_path().string() + "/" + base + "." + ext;
        try {
            CopyFileContents(catalogue, copy);
            path = copy;
        } catch (const std::exception&) {
            // Without a copy the user chooses a library when one is needed, as before.
        }
    }
    name = fs::path(path).filename().string();
}

int32_t ArialIndex()
{
    const auto& fonts = ScreenFonts();
    const auto it = std::find(fonts.begin(), fonts.end(), "Arial");
    return it == fonts.end() ? 1 : static_cast<int32_t>(it - fonts.begin());
}

void SetDesignTypeDefaults()
{
    constexpr int16_t kTypeNumbers[5] = {1, 4, 8, 12, 16};
    constexpr size_t kNameLength = sizeof(TDesignTypeRecord::Name) - 1;
    auto& types = MemberDesignSettings.DesignTypes;
    types.assign(5, TDesignTypeRecord{});
    for (int i = 0; i < 5; ++i) {
        TDesignTypeRecord& record = types[i];
        const std::string name = GetIndexedText(200, 10 + i).substr(0, kNameLength);
        record.Name[0] = static_cast<uint8_t>(name.size());
        std::memcpy(record.Name + 1, name.data(), name.size());
        record.TypeNumber = kTypeNumbers[i];
        record.Colour = static_cast<int32_t>(ColorTable[kTypeNumbers[i] - 1]);
    }
}

void SetGeneratorDefaults()
{
    TPreferences& p = Prefs;
    p.GeneratorCommon = 1;
    std::memset(p.GeneratorPart36, 0, sizeof p.GeneratorPart36);
    p.GeneratorPart36[0] = 52;
    const double part36[4] = {1.0, 20, 1.0, 3.5};
    for (int i = 0; i < 4; ++i)
        Put<double>(p.GeneratorPart36, 4 + 8 * i, part36[i]);
    std::memset(p.GeneratorPart76, 0, sizeof p.GeneratorPart76);
    Put<int32_t>(p.GeneratorPart76, 0, 3);
    const double part76[9] = {1.0, 1.0, 26.2, 1.0, 1.0, 0, 1.0, 1.25, 0};
    for (int i = 0; i < 9; ++i)
        Put<double>(p.GeneratorPart76, 4 + 8 * i, part76[i]);
    std::memset(p.FrameOutline, 0, sizeof p.FrameOutline);
    Put<int32_t>(p.FrameOutline, 136, 1);
    static_assert(sizeof p.FrameOutline == WindPreferenceBlockSize);
    ResetClimaticDefaults(p.FrameOutline);
}

// The climatic generators' stored values live in the preferences: the snow code of the last run, the
// snow width (first double of the shared snow values) and the base level (byte 68 of the wind values).
class TPreferenceClimaticSettings : public IClimaticSettings {
public:
    int32_t SnowCodeNumber() override { return Prefs.SnowCode; }
    void SetSnowCodeNumber(int32_t Code) override { Prefs.SnowCode = Code; }
    double SnowWidth() override { return Get<double>(Prefs.SnowCommon, kSnowWidthAt); }
    void SetSnowWidth(double Width) override { Set(Prefs.SnowCommon, kSnowWidthAt, Width); }
    // The shared snow values hold, after the width: sk, Ct, Ce (doubles), the overhang (byte) and the
    // three load cases (int32).
    TNbnSnowValues NbnSnowValues() override
    {
        TNbnSnowValues v;
        const TFieldRun& run = Prefs.SnowCommon;
        if (run.Bytes.size() < kSnowCommonSize)
            return v;
        v.Sk = Get<double>(run, 8);
        v.Ct = Get<double>(run, 16);
        v.Ce = Get<double>(run, 24);
        v.Overhang = run.Bytes[32] != 0;
        for (int i = 0; i < 3; ++i)
            v.LoadCase[static_cast<size_t>(i)] = Get<int32_t>(run, 33 + 4 * i);
        return v;
    }
    void SetNbnSnowValues(const TNbnSnowValues& v) override
    {
        TFieldRun& run = Prefs.SnowCommon;
        if (run.Bytes.size() < kSnowCommonSize)
            return;
        Put<double>(run.Bytes.data(), 8, v.Sk);
        Put<double>(run.Bytes.data(), 16, v.Ct);
        Put<double>(run.Bytes.data(), 24, v.Ce);
        run.Bytes[32] = v.Overhang ? 1 : 0;
        for (int i = 0; i < 3; ++i)
            Put<int32_t>(run.Bytes.data(), 33 + 4 * i, v.LoadCase[static_cast<size_t>(i)]);
    }
    // Sb, the altitude (doubles) and the wind case (int32).
    TBsSnowValues BsSnowValues() override
    {
        TBsSnowValues v;
        const TFieldRun& run = Prefs.SnowBs;
        if (run.Bytes.size() < kSnowBsSize)
            return v;
        v.GroundSnowLoad = Get<double>(run, 0);
        v.Altitude = Get<double>(run, 8);
        v.WindCase = Get<int32_t>(run, 16);
        return v;
    }
    void SetBsSnowValues(const TBsSnowValues& v) override
    {
        TFieldRun& run = Prefs.SnowBs;
        if (run.Bytes.size() < kSnowBsSize)
            return;
        Put<double>(run.Bytes.data(), 0, v.GroundSnowLoad);
        Put<double>(run.Bytes.data(), 8, v.Altitude);
        Put<int32_t>(run.Bytes.data(), 16, v.WindCase);
    }
    // Psn (double), wind from the left and exposed (booleans) ("DBB").
    TNenSnowValues NenSnowValues() override
    {
        TNenSnowValues v;
        const TFieldRun& run = Prefs.SnowNen;
        if (run.Bytes.size() < kSnowNenSize)
            return v;
        v.GroundSnowLoad = Get<double>(run, 0);
        v.WindFromLeft = run.Bytes[8] != 0;
        v.ExposedToWind = run.Bytes[9] != 0;
        return v;
    }
    void SetNenSnowValues(const TNenSnowValues& v) override
    {
        TFieldRun& run = Prefs.SnowNen;
        if (run.Bytes.size() < kSnowNenSize)
            return;
        Put<double>(run.Bytes.data(), 0, v.GroundSnowLoad);
        run.Bytes[8] = v.WindFromLeft ? 1 : 0;
        run.Bytes[9] = v.ExposedToWind ? 1 : 0;
    }
    // Region, altitude, increase, Pn, load case, guards, barrier, load kind, guard height ("LDDDLBBLD").
    TNv65SnowValues Nv65SnowValues() override
    {
        TNv65SnowValues v;
        const TFieldRun& run = Prefs.SnowNv65;
        if (run.Bytes.size() < kSnowNv65Size)
            return v;
        v.Region = Get<int32_t>(run, 0);
        v.Altitude = Get<double>(run, 4);
        v.Increase = Get<double>(run, 12);
        v.SnowLoad = Get<double>(run, 20);
        v.LoadCase = Get<int32_t>(run, 28);
        v.SnowGuards = run.Bytes[32] != 0;
        v.SlideBarrier = run.Bytes[33] != 0;
        v.LoadKind = Get<int32_t>(run, 34);
        v.SnowGuardHeight = Get<double>(run, 38);
        return v;
    }
    void SetNv65SnowValues(const TNv65SnowValues& v) override
    {
        TFieldRun& run = Prefs.SnowNv65;
        if (run.Bytes.size() < kSnowNv65Size)
            return;
        uint8_t* b = run.Bytes.data();
        Put<int32_t>(b, 0, v.Region);
        Put<double>(b, 4, v.Altitude);
        Put<double>(b, 12, v.Increase);
        Put<double>(b, 20, v.SnowLoad);
        Put<int32_t>(b, 28, v.LoadCase);
        b[32] = v.SnowGuards ? 1 : 0;
        b[33] = v.SlideBarrier ? 1 : 0;
        Put<int32_t>(b, 34, v.LoadKind);
        Put<double>(b, 38, v.SnowGuardHeight);
    }
    double BaseLevel() override { return Get<double>(Prefs.GeneratorPart76, kBaseLevelAt); }
    void SetBaseLevel(double Level) override { Put<double>(Prefs.GeneratorPart76, kBaseLevelAt, Level); }

private:
    static constexpr int kSnowWidthAt = 0;
    static constexpr int kBaseLevelAt = 68;
    static constexpr size_t kSnowCommonSize = 45; // "DDDDBLLL"
    static constexpr size_t kSnowBsSize = 20;     // "DDL"
    static constexpr size_t kSnowNv65Size = 46;   // "LDDDLBBLD"
    static constexpr size_t kSnowNenSize = 10;    // "DBB"
    template <typename T>
    static T Get(const uint8_t* bytes, int offset)
    {
        T v{};
        std::memcpy(&v, bytes + offset, sizeof v);
        return v;
    }
    template <typename T>
    static T Get(const TFieldRun& run, int offset)
    {
        return run.Bytes.size() >= static_cast<size_t>(offset) + sizeof(T) ? Get<T>(run.Bytes.data(), offset) : T{};
    }
    static void Set(TFieldRun& run, int offset, double v)
    {
        if (run.Bytes.size() >= static_cast<size_t>(offset) + sizeof v)
            Put<double>(run.Bytes.data(), offset, v);
    }
};

void FillFamilyEntry(LastCC& e, const std::string& name, std::initializer_list<double> f, uint8_t category)
{
    const double* v = f.begin();
    FillLoadGroupRecord(e, name, v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
    e.Option = category;
}

void CopyTable(LastCC* to, const LastCC* from) { std::copy(from, from + LoadGroupTableSize, to); }

std::string Numbered(int list, int index, int suffix)
{
    return GetIndexedText(list, index) + " " + std::to_string(suffix);
}

void SetLoadGroupTableDefaults(uint8_t variableCategory)
{
    LastCC* live = LoadGroupTable;
    LastCC* fam1 = DefaultLoadGroupTable(1);
    for (LastCC* t : {live, fam1}) {
        for (int i = 0; i < LoadGroupTableSize; ++i) {
            LastCC& e = t[i];
            e.SetName(GetIndexedText(351, i + 1));
            e.Flag = 0;
            e.MovingLoadCount = 0;
            e.MovingLoadValue1 = e.MovingLoadValue2 = 0;
            e.PathData1.clear();
            e.PathData2.clear();
            e.PathData3.clear();
        }
    }
    for (int i = 0; i < 2; ++i) {
        FillFamilyEntry(live[i], live[i].GetName(), {1.35, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, 0);
        FillFamilyEntry(fam1[i], fam1[i].GetName(), {1.2, 0.9, 1.0, 1.0, 1.0, 1.0, 1.0}, 0);
    }
    for (int i = 2; i < LoadGroupTableSize; ++i) {
        FillFamilyEntry(live[i], live[i].GetName(), {1.5, 0, 1.0, 0, 0.7, 0.5, 0.3}, variableCategory);
        FillFamilyEntry(fam1[i], fam1[i].GetName(), {1.5, 0, 1.0, 0, 0.4, 0, 0}, variableCategory);
    }
    for (int i = 3; i <= 8; ++i) {
        const bool snow = i <= 4;
        // Named as a new project names them ("Snow 1", "Wind 1"), in the language in force.
        const std::string name = DefaultLoadGroupName(i);
        const uint8_t category = snow ? 4 : 6;
        if (snow)
            FillFamilyEntry(live[i], name, {1.5, 0, 1.0, 0, 0.5, 0.2, 0.3}, category);
        else
            FillFamilyEntry(live[i], name, {1.5, 0, 1.0, 0, 0.6, 0.2, 0}, category);
        FillFamilyEntry(fam1[i], name, {1.5, 0, 1.0, 0, 0, 0, 0}, category);
    }

    TDataLastengroepen& pairs = PreferenceLoadGroupPairs();
    pairs.Clear();
    static constexpr int32_t kExcluded[7][2] = {{4, 5}, {6, 7}, {6, 8}, {6, 9}, {7, 8}, {7, 9}, {8, 9}};
    for (const auto& pair : kExcluded)
        pairs.AddPair(pair[0], pair[1]);

    CopyTable(DefaultLoadGroupTable(0), live);
    CopyTable(DefaultLoadGroupTable(2), live);

    LastCC* fam3 = DefaultLoadGroupTable(3);
    CopyTable(fam3, live);
    fam3[0].GammaUnfavourable = fam3[1].GammaUnfavourable = 1.33;
    const uint8_t firstCategories[3] = {0, 0, 2};
    for (int i = 0; i < 3; ++i) {
        fam3[i].SetName(GetIndexedText(580, 7 + i));
        fam3[i].Option = firstCategories[i];
    }
    FillFamilyEntry(fam3[3], GetIndexedText(580, 1), {1.5, 0, 1.0, 0, 0.7, 0.5, 0.3}, 4);
    FillFamilyEntry(fam3[4], GetIndexedText(580, 2), {1.417, 0, 1.0, 0, 0.7, 0.5, 0.3}, 4);
    FillFamilyEntry(fam3[5], GetIndexedText(580, 3), {1.0, 0, 1.0, 0, 0.7, 0.5, 0.3}, 4);
    FillFamilyEntry(fam3[6], GetIndexedText(580, 4), {1.0, 0, 1.0, 0, 0.7, 0.5, 0.3}, 4);
    FillFamilyEntry(fam3[7], GetIndexedText(580, 5), {1.5, 0, 1.0, 0, 0.7, 0.5, 0.3}, 6);
    FillFamilyEntry(fam3[8], GetIndexedText(580, 6), {1.0, 0, 1.0, 0, 0.7, 0.5, 0.3}, 6);
    FillFamilyEntry(fam3[9], GetIndexedText(580, 11), {1, 1, 1, 1, 1, 1, 1}, 13);
    FillFamilyEntry(fam3[10], GetIndexedText(580, 12), {1, 1, 1, 1, 1, 1, 1}, 11);

    LastCC* fam8 = DefaultLoadGroupTable(8);
    CopyTable(fam8, live);
    for (int i = 0; i < 2; ++i) {
        fam8[i].SetName(GetIndexedText(580, 7 + i));
        fam8[i].Option = 0;
    }
    FillFamilyEntry(fam8[2], GetIndexedText(580, 9), {1.5, 0, 1.0, 0, 0.77, 0.5, 0.3}, 4);
    FillFamilyEntry(fam8[3], GetIndexedText(580, 1), {1.5, 0, 1.0, 0, 0.77, 0.15, 0}, 4);
    FillFamilyEntry(fam8[4], GetIndexedText(580, 10), {1.5, 0, 1.0, 0, 0.77, 0.2, 0}, 6);
    FillFamilyEntry(fam8[5], GetIndexedText(580, 11), {1, 1, 1, 1, 1, 1, 1}, 13);
    FillFamilyEntry(fam8[6], GetIndexedText(580, 12), {1, 1, 1, 1, 1, 1, 1}, 11);

    for (int f : {4, 5, 6, 10, 12})
        CopyTable(DefaultLoadGroupTable(f), DefaultLoadGroupTable(0));
    for (int f : {7, 9})
        CopyTable(DefaultLoadGroupTable(f), fam3);

    LastCC* fam10 = DefaultLoadGroupTable(10);
    const int32_t building = Instellingen ? Instellingen->BuildingType : 1;
    if (building >= 1 && building <= 4) {
        static constexpr double kPsiNl[4][3] = {{0.4, 0.5, 0.3}, {0.5, 0.5, 0.3}, {0.4, 0.7, 0.6}, {1.0, 0.9, 0.8}};
        static constexpr double kPsi[4][3] = {{0.7, 0.5, 0.3}, {0.7, 0.5, 0.3}, {0.7, 0.7, 0.6}, {1.0, 0.9, 0.8}};
        const bool nl = SteelCheckCountry == CountryNetherlands;
        const double* psi = nl ? kPsiNl[building - 1] : kPsi[building - 1];
        FillLoadGroupRecord(fam10[2], GetIndexedText(351, 3), 1.5, 0, 1.0, 0, psi[0], psi[1], psi[2]);
        if (nl) {
            for (int i = 3; i <= 8; ++i) {
                const std::string name = i <= 4 ? Numbered(579, 48, i - 2) : Numbered(579, 49, i - 4);
                FillFamilyEntry(fam10[i], name, {1.5, 0, 1.0, 0, 0, 0.2, 0}, i <= 4 ? 4 : 6);
            }
        }
    }

    LastCC* fam12 = DefaultLoadGroupTable(12);
    fam12[0].GammaFavourable = fam12[1].GammaFavourable = 0.8;
    fam12[12].Psi0 = 0.5;
    CopyTable(DefaultLoadGroupTable(11), DefaultLoadGroupTable(0));
}

void SetLoadTypeDefaults()
{
    std::fill(std::begin(LoadGroupKinds), std::end(LoadGroupKinds), int16_t{1});
    LoadGroupKinds[2] = 2;
    for (uint8_t* flags : {LoadGroupLinks, LoadGroupResultFlags, LoadGroupExcluded})
        std::fill(flags, flags + LoadGroupTableSize, uint8_t{0});
    // Family 13 too: reading a model of its code makes its kinds live, and nothing else fills them.
    for (int f = 0; f < DesignCodeFamilyCount; ++f)
        std::copy(std::begin(LoadGroupKinds), std::end(LoadGroupKinds), DefaultLoadGroupTypes[f]);
    for (int f : {3, 7}) {
        DefaultLoadGroupTypes[f][9] = 5;
        DefaultLoadGroupTypes[f][10] = 4;
    }
    DefaultLoadGroupTypes[8][5] = 5;
    DefaultLoadGroupTypes[8][6] = 4;
}

}  // namespace

void TFieldRun::Init(const char* layout, const std::vector<double>& values)
{
    Layout = layout;
    Bytes.clear();
    size_t k = 0;
    for (const char* c = layout; *c; ++c) {
        const double v = k < values.size() ? values[k++] : 0.0;
        const size_t at = Bytes.size();
        if (*c == 'L') {
            Bytes.resize(at + 4);
            Put<int32_t>(Bytes.data(), static_cast<int>(at), static_cast<int32_t>(v));
        } else if (*c == 'B') {
            Bytes.push_back(static_cast<uint8_t>(v));
        } else {
            Bytes.resize(at + 8);
            Put<double>(Bytes.data(), static_cast<int>(at), v);
        }
    }
}

std::string ResolveLibraryFile(const std::string& Path, const std::string& Extension, const std::string& BaseName)
{
    std::error_code ec;
    if (fs::is_regular_file(Path, ec))
        return Path;
    const fs::path folder = fs::path(Path).parent_path();
    const fs::path preferred = folder / (BaseName + "." + Extension);
    if (fs::is_regular_file(preferred, ec))
        return preferred.string();
    std::vector<std::string> matches;
    for (const auto& entry : fs::directory_iterator(folder.empty() ? fs::path(".") : folder, ec))
        if (entry.path().extension() == "." + Extension)
            matches.push_back(entry.path().string());
    if (matches.empty())
        return Path;
    // The system's listing order is arbitrary; the first by name is a stable choice.
    return *std::min_element(matches.begin(), matches.end());
}

uint8_t SteelCodeIdFromCheckCode(uint8_t checkCode, uint8_t current)
{
    static constexpr uint8_t kIds[14] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 13, 5, 14};
    return checkCode < 14 ? kIds[checkCode] : current;
}

void AdjustPlotOptions()
{
    // The same ranges as the model block brings its record into.
    NormaliseReadPlotOptions();
}

void SetDefaultWindowLayout()
{
    TPreferences& p = Prefs;
    const int32_t h = WindowCaptionFrameHeight;
    for (int k = 1; k <= PreferenceWindowCount; ++k) {
        p.WindowPos[k - 1][0] = 85 + 10 * (5 - k);
        p.WindowPos[k - 1][1] = 13 + h * (5 - k);
        p.WindowSize[k - 1][0] = p.MainWidth - 140;
        p.WindowSize[k - 1][1] = p.MainHeight - 98 - 4 * h;
        p.WindowShown[k - 1] = 1;
        p.WindowStates[k] = 0;
    }
    for (auto& pair : p.ArrangePairs) {
        pair[0] = 10;
        pair[1] = 80;
    }
}

void SetGeneratorValueDefaults(bool withNv65Snow)
{
    TPreferences& p = Prefs;
    p.WindNen.Init("DLBBBLBLDDDDDDNDDLDDDDDDLDLDDDDDDDD",
                   {0, 2, 1, 1, 0, 2, 0, 1, 0, 0, 0, 0, 0, 1.0, -0.01, 1.0, 1.0, 1, 1.0, 1.0, 26.2, 0, 1.0, 1.25, 1, 0, 1});
    p.WindNv65.Init("DLDDLDLLLLBBLBDDDBL", {1.0, 1, 28.6, 0, 2, 0, 2, 2, 2, 2, 0, 0, 2, 1, 0, 0, 0, 1, 3});
    p.WindBs.Init("LDDDDDDDDDBDDDLDDLDDB", {1, 20, 0, 0, 1.0, 1.0, 1.0, 0, 0, 1.0, 0, 100, 0.85, 2.7, 1, 0, 0.2, 10, 0, 0, 1});
    p.SnowCommon.Init("DDDDBLLL", {1.0, 0.5, 1.0, 1.0, 0, 1, 1, 1});
    p.SnowN84.Init("LDDDLDBBBBD", {1, 100, 0, 0.45, 1, 2.0, 0, 0, 0, 0, 0});
    p.SnowNen.Init("DBB", {0.7, 1, 0});
    p.SnowBs.Init("DDL", {0.4, 100, 1});
    if (withNv65Snow)
        p.SnowNv65.Init("LDDDLBBLD", {1, 100, 0, 0.35, 1, 0, 0, 1, 0});
    p.WindCode = p.SnowCode = 1;
    static TPreferenceClimaticSettings climatic;
    SetClimaticSettings(&climatic);
}

void ResetLoadGroupDefaults()
{
    SetLoadGroupTableDefaults(2);
    SetLoadTypeDefaults();
    ApplyNationalCodeMode(false, NationalCodeMode, -1);
}

void SetPageHeaderDefaults()
{
    // The page header shows the date, the project's file and the page number from 1; the footer the same
    // fields, switched off.
    for (TPageHeaderLayout* layout : {&PageHeader, &PageFooter})
        for (int i = 0; i < 3; ++i) {
            THeaderField& field = layout->Fields[i];
            field = {};
            field.Used = layout == &PageHeader ? 1 : 0;
            field.Kind = i + 1;
            field.FirstPage = 1;
            const size_t n = std::strlen(DefaultPageFieldText);
            field.Text[0] = static_cast<uint8_t>(n);
            std::memcpy(field.Text + 1, DefaultPageFieldText, n);
        }
}

void SetPreferenceDefaults(bool Full)
{
    TPreferences& p = Prefs;
    if (Full) {
        SetLibraryDefault(SectionLibraryFileName, SectionLibraryName, 1, "tvs", "steel", CatalogueSectionLibrary);
        SetLibraryDefault(MaterialLibraryFileName, MaterialLibraryName, 2, "tvm", "matbib", CatalogueMaterialLibrary);
    }
    SetDefaultWindowLayout();
    p.WindowStates[0] = 0;

    TModelViewState& view = ModelViewState;
    view.SimpleGridOn = 1;
    view.GridVisible = 1;
    for (int i = 0; i < 3; ++i) {
        view.GridStep[i] = 1.0;
        view.DrawingPlane[i] = 0.0;
        view.EyeDistance[i] = 100.0;
        view.RotationAngle[i] = 30.0;
        view.ElevationAngle[i] = 15.0;
        // The scroll-bar positions of these angles (rotation + 180, 90 - elevation): left at 0 they would
        // turn the free view to a rotation of -180 degrees, behind the structure, at the next analysis.
        view.ScrollHorizontal[i] = 30 + 180;
        view.ScrollVertical[i] = 90 - 15;
    }
    TruePerspective = 0;
    view.ViewProjectionTypes[0] = view.ViewProjectionTypes[1] = 3;
    view.ViewProjectionTypes[2] = 1;
    view.GlobalAxesShown = 1;
    p.AxisCrossShown = 1;

    if (Full)
        SetLoadGroupTableDefaults(1);

    p.ScreenFont = ReportFontIndex = ArialIndex();
    p.ScreenFontSize = ReportFontSize = 10;

    std::fill(std::begin(view.DisplayOptions), std::end(view.DisplayOptions), uint8_t{0});
    view.DisplayOptions[0] = view.DisplayOptions[3] = view.DisplayOptions[6] = 1;
    view.DisplayOptions[39] = 1;
    view.MaxDisplacementPoints = 40;
    view.MaxLoadPoints = view.MaxReactionPoints = 20;

    SetDefaultPlotOptions();
    SetColumnDefaults();

    FillSteelGradeRecord("Fe 360", SteelGradeTable[0], 235, 360, 215, 340);
    FillSteelGradeRecord("Fe 430", SteelGradeTable[1], 275, 430, 255, 410);
    FillSteelGradeRecord("Fe 510", SteelGradeTable[2], 355, 510, 335, 490);
    FillSteelGradeRecord("Fe E 275", SteelGradeTable[3], 275, 390, 255, 370);
    FillSteelGradeRecord("Fe E 355", SteelGradeTable[4], 355, 490, 335, 470);

    TSteelDesignSettings& steel = SteelDesignSettings;
    steel.DefaultSteelGrade = 1;
    SteelPartialFactors[0] = 1.1;
    SteelPartialFactors[1] = 1.1;
    SteelPartialFactors[2] = 1.25;
    steel.SwayDenominator = 200;
    steel.SwayColumnsPerStorey = 2;
    steel.SwayStoreys = 1;
    steel.SwayImperfection = 0.005;
    steel.SwayEnabled = 1;
    steel.SwaySecondSwitch = 0;

    TMemberDesignSettings& member = MemberDesignSettings;
    member.Timber = {0.6, 1.3, 10, 17, 16, 1.8, 10000000, 10000000.0 / 16};
    steel.CheckedStressShare = 0.6;
    steel.DesignRunSetting = 2;

    if (Full)
        SetLoadTypeDefaults();

    SetDefaultUnits();
    LoadUnitLabels();

    p.PrintSetting = 1;
    p.PrintBytes[0] = p.PrintBytes[1] = 1;
    p.ChosenListDefinition = 1;
    p.ListDefinitions.assign(1, {});
    p.ChosenGraphDefinition = 1;
    p.GraphDefinitions.assign(1, {});
    PageMargins = {25, 15, 15, 15};
    // The page header and footer are the engineer's: a reset leaves them as they are.

    SetDesignTypeDefaults();

    member.ConcreteA = {25, 1.5, 500, 500, 1.15, 30472, 0.0015, 0.04, 35};
    DesignCodeNumber = 1;
    member.ConcreteB[0] = 20;
    member.ConcreteB[1] = 1.29;
    member.ConcreteB[2] = 100;
    member.ConcreteFlags.fill(1);
    member.ConcreteFlag5 = 1;
    member.ConcreteSetting = 0;
    p.ConcreteLast = 0.8;

    p.MainLeft = p.MainTop = 0;

    SetGeneratorDefaults();
    SetGeneratorValueDefaults(true);

    if (Instellingen)
        Instellingen->Defaults();

    SteelCodeId = SteelCodeIdFromCheckCode(SteelCheckCode, SteelCodeId);

    // The project report starts with every structure and none of the optional tables; the reinforcement
    // sketch keeps its choice.
    TPrintAlgemeneGegevens_Halbek& project = ProjectReportOptions;
    project.PrintLoadDescent = project.PrintDimensions = project.Option3 = project.PrintQuantities = 0;
    project.PrintAllStructures = 1;
    project.StructureSelection.clear();

    SeismicCode = (SteelCodeId == 3 || SteelCodeId == 7 || SteelCodeId == 8) ? 2 : SteelCodeId == 0 ? 1 : 0;
    p.RtfForWord = true;
    SteelCheckCountry = 0;
}

}  // namespace veltrik
