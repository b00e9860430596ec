#include "files/ModelBlockRegions.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "base/BlockFile.h"
#include "base/PackedFields.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/Real48.h"
#include "concrete/ConcreteDesignSettings.h"
#include "files/FieldIo.h"
#include "files/ModelBlock.h"
#include "files/ModelObjectBlock.h"
#include "files/OldBarRecord.h"
#include "files/ReportSettings.h"
#include "model/ByteImage.h"
#include "model/LoadGroupUserInput.h"
#include "model/ModelBlockSettings.h"
#include "model/NationalCodeDefaults.h"
#include "model/TSectie.h"

namespace veltrik {

using namespace fieldio;

const char* const PolygonSectionGroupName = "Polygon";

namespace {

// Versions at which a field of the block appeared or changed.
constexpr int32_t kDrawingLimitsFrom = 487;
constexpr int32_t kNodeImage188From = 321;
constexpr int32_t kNodeImage196From = 416;
constexpr int32_t kNodeImage208From = 504;
constexpr int32_t kBarImage540From = 321;
constexpr int32_t kRigidShearSpringsFrom = 403;
constexpr int32_t kBarImage564From = 420;
constexpr int32_t kBarImage576From = 504;
constexpr int32_t kBarImage626From = 516;
constexpr int32_t kFiftyGroupsFrom = 412;
constexpr int32_t kLateralFactorFrom = 502;
constexpr int32_t kSeparateLateralLengthsFrom = 517;
constexpr int32_t kDefinitionEntries316From = 301;
constexpr int32_t kDefinitionSeriesFrom = 505;
constexpr int32_t kDefinitionEntries336From = 506;
constexpr int32_t kFamily1From = 251;
constexpr int32_t kFamily2From = 301;
constexpr int32_t kFamilies3To8From = 468;
constexpr int32_t kFamily9From = 512;
constexpr int32_t kFamily10From = 523;
constexpr int32_t kFamilyLoadTypesFrom = 490;
constexpr int32_t kFamily9LoadTypesFrom = 512;
constexpr int32_t kGradeTable240From = 464;
constexpr int32_t kPrintSettingsVersion = 500;
constexpr int32_t kDesignCodeVariantFrom = 522;
constexpr int32_t kCheckCodeFrom = 251;
constexpr int32_t kCodeIdFrom = 466;
constexpr int32_t kCombinationStandardFrom = 503;

constexpr int32_t kOldGroupCount = 21; // load groups 0..20 of the blocks before fifty groups
constexpr int32_t kOldChainCount = 20;
constexpr int32_t kOldGradeEntrySize = 20;
constexpr int32_t kOldDefinitionEntrySize = 76;
constexpr int32_t kDefinitionEntry316 = 316;

// Stored bytes of the check code: code + 50 x country, with two values of their own.
constexpr uint8_t kCountryStep = 50;
constexpr uint8_t kCodeENNetherlands = 255; // code 9, country 5
constexpr uint8_t kCodeStoredAs109 = 109;   // code 11 with country 2
constexpr uint8_t kMaxCheckCode = 13;
constexpr uint8_t kMaxCodeId = 14;

// Bar repairs.
constexpr double kLateralZero = 1e-5;
constexpr double kLengthFloor = -1e10;
constexpr double kLengthZero = 1e-10;
constexpr double kPositionZero = 1e-5;
constexpr double kNoPosition = -1.0;
constexpr double kNoLateralLength = -1.0;

// Family 14 uses the tables of family 5.
constexpr int kFamilyOfCode14 = 5;

LastCC* DefaultTableOf(int family)
{
    if (family >= 0 && family < LoadGroupDefaultTableCount)
        return LoadGroupDefaultTables[family];
    if (family == LoadGroupDefaultTableCount)
        return LoadGroupSpareTable;
    return nullptr;
}

void CopyTable(LastCC* to, const LastCC* from)
{
    for (int g = 0; g < LoadGroupTableSize; ++g)
        to[g] = from[g];
}

void ClearEntry(LastCC& e)
{
    std::memset(static_cast<TLastCCData*>(&e), 0, sizeof(TLastCCData));
    e.PathData1.clear();
    e.PathData2.clear();
    e.PathData3.clear();
}

void ClearSeriesAndTail(LastCC& e)
{
    e.PathData1.clear();
    e.PathData2.clear();
    e.PathData3.clear();
    std::memset(reinterpret_cast<uint8_t*>(static_cast<TLastCCData*>(&e)) + kDefinitionEntry316, 0,
                sizeof(TLastCCData) - kDefinitionEntry316);
}

double Distance(const TNodeData& a, const TNodeData& b)
{
    return std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y) + (b.Z - a.Z) * (b.Z - a.Z));
}

// Bar parts below version 516: the conversion first, then the fields the older block had no room for.
void ConvertStoredBar(int32_t V, const uint8_t* image, TBarData& bar)
{
    ConvertOldBarRecord(image, bar);
    if (V < kBarImage540From) {
        bar.AxialRelease[0] = bar.AxialRelease[1] = RigidEndSpring;
    }
    if (V < kRigidShearSpringsFrom) {
        bar.ShearReleaseY[0] = bar.ShearReleaseY[1] = RigidEndSpring;
        bar.ShearReleaseZ[0] = bar.ShearReleaseZ[1] = RigidEndSpring;
    }
    if (V < kBarImage564From)
        StorePacked(bar, &TBarData::OrientationPoint, {});
    if (V < kBarImage576From)
        bar.StartConnection = bar.EndConnection = bar.ConnectionLink = 0;
}

void ReadInt16Array(BlockFile& F, int16_t* values, int32_t count)
{
    ReadBlockChecked(F, count * static_cast<int32_t>(sizeof(int16_t)), values);
}

template <typename T> void WriteValue(BlockFile& F, const T& v)
{
    WriteBlockChecked(F, sizeof(T), &v);
}
template <typename T> void ReadValue(BlockFile& F, T& v)
{
    ReadBlockChecked(F, sizeof(T), &v);
}

} // namespace

// ---- Region 3 --------------------------------------------------------------------------------------

void WriteViewState(BlockFile& F)
{
    TModelViewState image = ModelViewState;
    std::memset(image.Reserved, 0, sizeof(image.Reserved));
    image.Spare = ViewStateSpareValue;
    WriteValue(F, image);
}

void ReadViewState(BlockFile& F, int32_t V)
{
    TModelViewState image = ModelViewState;
    auto* bytes = reinterpret_cast<uint8_t*>(&image);
    if (V >= kDrawingLimitsFrom) {
        ReadValue(F, image);
    } else {
        // The limits of loads and reactions were not stored yet: they keep their values.
        constexpr int32_t head = offsetof(TModelViewState, MaxLoadPoints);
        constexpr int32_t tail = offsetof(TModelViewState, DataWindowKind);
        ReadBlockChecked(F, head, bytes);
        ReadBlockChecked(F, sizeof(TModelViewState) - tail, bytes + tail);
    }
    ModelViewState = image;
}

// ---- Regions 4 to 8 --------------------------------------------------------------------------------

TStoredRecordLayout StoredRecordLayout(int32_t V)
{
    TStoredRecordLayout layout;
    layout.ChainCount = V >= kFiftyGroupsFrom ? LoadGroupChainCount : kOldChainCount;
    layout.NodeImageSize = V >= kNodeImage208From   ? 208
                           : V >= kNodeImage196From ? 196
                           : V >= kNodeImage188From ? 188
                                                    : 180;
    if (V >= kBarImage626From)
        return layout;
    layout.BarImageSize = V >= kBarImage576From ? 576 : V >= kBarImage564From ? 564 : V >= kBarImage540From ? 540 : 492;
    layout.ConvertBarImage = [V](const uint8_t* image, TBarData& bar) { ConvertStoredBar(V, image, bar); };
    return layout;
}

void RepairBarRead(TBarData& bar)
{
    if (std::fabs(bar.LateralLengthPositive) < kLateralZero)
        bar.LateralLengthPositive = kNoLateralLength;
    if (std::fabs(bar.LateralLengthNegative) < kLateralZero)
        bar.LateralLengthNegative = kNoLateralLength;
    if (!(bar.LateralLength >= kLengthFloor) || std::fabs(bar.LateralLength) < kLengthZero)
        bar.LateralLength = 0.0;
    std::fill_n(bar.Section.Bytes.begin() + TFixedSectionRecord::kObjectSlot, 4, uint8_t{0});
    if (bar.TieRod) {
        for (int e = 0; e < 2; ++e)
            bar.AxialRelease[e] = bar.ShearReleaseY[e] = bar.ShearReleaseZ[e] = RigidEndSpring;
    }
    const auto shape = byteimage::Get<int16_t>(bar.Section.Bytes, TFixedSectionRecord::kShape);
    if (shape == shape::kRectangularHollowRounded && bar.Tapered) {
        const auto dimension = [&](int k) {
            return Real48ToDouble(
                byteimage::GetReal48(bar.Section.Bytes, TFixedSectionRecord::kDimensions + 6 * (k - 1)));
        };
        bar.TaperStart = dimension(2);
        bar.TaperEnd = dimension(7);
    }
}

void RepairBarLoadItem(TBarLoadItemData& item, int32_t V, double barLength)
{
    if (V < kFiftyGroupsFrom)
        return;
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(item.Kind)));
    // Blocks of these two versions left a stray fifth value on every load but the point loads.
    if ((V == 485 || V == 486) && kind != 'M' && kind != 'P')
        item.Value5 = DoubleToReal48(0.0);
    if (kind == 'M' || kind == 'P') {
        const double position = Real48ToDouble(item.Value2);
        if (position < kPositionZero || position > barLength)
            item.Value2 = DoubleToReal48(kNoPosition);
    }
}

void WriteModelRecords(BlockFile& F)
{
    WriteNodesAndBars(F);
    WriteIntegerToFile(F, CurrentLoadGroup);
}

void ReadModelRecords(BlockFile& F, int32_t V)
{
    TReadRecords read = ReadNodeAndBarRecords(F, StoredRecordLayout(V));
    const auto nodes = static_cast<int32_t>(read.Nodes.size());
    for (size_t i = 0; i < read.Bars.size(); ++i) {
        TBarRecord& bar = *read.Bars[i];
        for (int32_t node : {bar.StartNode, bar.EndNode})
            if (node < 1 || node > nodes)
                throw EModelBlockError("Bar " + std::to_string(i + 1) + " refers to node " + std::to_string(node) +
                                       ", which the model block does not hold.");
        const double length = Distance(*read.Nodes[bar.StartNode - 1], *read.Nodes[bar.EndNode - 1]);
        if (V < kLateralFactorFrom) {
            // Older blocks stored the lateral length itself; it is kept as a factor on the bar length.
            const double factor = length / bar.LateralLength;
            bar.LateralLength = std::isfinite(factor) ? factor : 0.0;
        }
        if (V < kSeparateLateralLengthsFrom)
            bar.LateralLengthPositive = bar.LateralLengthNegative = bar.LateralLength;
        RepairBarRead(bar);
        for (TBarLoadItem* head : bar.LoadChain)
            for (TBarLoadItem* item = head; item; item = item->Next)
                RepairBarLoadItem(*item, V, length);
    }
    int32_t current = 0;
    ReadIntegerFromFile(F, current);
    if (current < 0 || current > LoadGroupChainCount)
        throw EModelBlockError("The model block names load group " + std::to_string(current) +
                               ", which does not exist.");
    InstallNodesAndBars(std::move(read));
    CurrentLoadGroup = current;
}

// ---- Load-group definition tables ------------------------------------------------------------------

void WriteDefinitionTable(BlockFile& F, const LastCC* table)
{
    WriteLoadGroupEntries(F, table);
}

void DeriveLoadGroupCategories(LastCC* table)
{
    for (int g = 0; g < LoadGroupTableSize; ++g)
        table[g].Option = table[g].GammaFavourable > 0.5 ? 0 : 2;
}

void ReadDefinitionTable(BlockFile& F, int32_t V, LastCC* table)
{
    if (V >= kDefinitionEntries336From) {
        ReadLoadGroupEntries(F, table);
        DeriveLoadGroupCategories(table);
        return;
    }
    std::vector<LastCC> read(table, table + LoadGroupTableSize);
    if (V < kDefinitionEntries316From) {
        // 21 entries of kind, name (string[18]) and the seven factors; entry 0 was not used.
        std::array<uint8_t, kOldGroupCount * kOldDefinitionEntrySize> old{};
        ReadBlockChecked(F, static_cast<int32_t>(old.size()), old.data());
        for (int g = 1; g < kOldGroupCount; ++g) {
            const uint8_t* e = old.data() + g * kOldDefinitionEntrySize;
            LastCC& entry = read[g];
            entry.Flag = e[0];
            entry.SetName(byteimage::ShortStringText(e + 1, 18));
            double factors[7];
            std::memcpy(factors, e + 20, sizeof factors);
            std::memcpy(&entry.GammaUnfavourable, factors, sizeof factors);
            ClearSeriesAndTail(entry);
        }
        for (int g = kOldGroupCount; g < LoadGroupTableSize; ++g)
            ClearEntry(read[g]);
    } else {
        const int entries = V >= kFiftyGroupsFrom ? LoadGroupTableSize : kOldGroupCount;
        for (int g = 0; g < entries; ++g) {
            LastCC& entry = read[g];
            ReadBlockChecked(F, kDefinitionEntry316, static_cast<TLastCCData*>(&entry));
            ClearSeriesAndTail(entry);
            if (V < kDefinitionSeriesFrom)
                continue;
            ReadLoadGroupSeries(F, entry);
        }
        for (int g = entries; g < LoadGroupTableSize; ++g)
            ClearEntry(read[g]);
    }
    for (int g = 0; g < LoadGroupTableSize; ++g)
        table[g] = std::move(read[g]);
    DeriveLoadGroupCategories(table);
}

void WriteFamilyTables(BlockFile& F)
{
    for (int family = 1; family <= 10; ++family)
        WriteDefinitionTable(F, DefaultTableOf(family));
}

void ReadFamilyTables(BlockFile& F, int32_t V)
{
    if (V >= kFamily1From)
        ReadDefinitionTable(F, V, DefaultTableOf(1));
    if (V >= kFamily2From)
        ReadDefinitionTable(F, V, DefaultTableOf(2));
    else
        CopyTable(DefaultTableOf(2), DefaultTableOf(0));
    if (V >= kFamilies3To8From)
        for (int family = 3; family <= 8; ++family)
            ReadDefinitionTable(F, V, DefaultTableOf(family));
    if (V >= kFamily9From)
        ReadDefinitionTable(F, V, DefaultTableOf(9));
    if (V >= kFamily10From)
        ReadDefinitionTable(F, V, DefaultTableOf(10));
}

// ---- Region 10 -------------------------------------------------------------------------------------

void WriteLoadTypes(BlockFile& F)
{
    WriteBlockChecked(F, sizeof(LoadGroupKinds), LoadGroupKinds);
    for (int family = 0; family <= 9; ++family)
        WriteBlockChecked(F, sizeof(DefaultLoadGroupTypes[family]), DefaultLoadGroupTypes[family]);
}

void ReadLoadTypes(BlockFile& F, int32_t V)
{
    if (V >= kFiftyGroupsFrom) {
        ReadInt16Array(F, LoadGroupKinds, LoadGroupTableSize);
    } else {
        ReadInt16Array(F, LoadGroupKinds, kOldGroupCount);
        std::fill(LoadGroupKinds + kOldGroupCount, LoadGroupKinds + LoadGroupTableSize, int16_t{1});
    }
    if (V < kFamilyLoadTypesFrom) {
        for (int family = 0; family <= 12; ++family)
            std::memcpy(DefaultLoadGroupTypes[family], LoadGroupKinds, sizeof(LoadGroupKinds));
        return;
    }
    for (int family = 0; family <= 8; ++family)
        ReadInt16Array(F, DefaultLoadGroupTypes[family], LoadGroupTableSize);
    if (V >= kFamily9LoadTypesFrom)
        ReadInt16Array(F, DefaultLoadGroupTypes[9], LoadGroupTableSize);
}

// ---- Region 11 -------------------------------------------------------------------------------------

namespace {

// The steel region behind the grade table, for both directions.
template <typename Dir> void SteelSettingFields(BlockFile& F, Dir d)
{
    TSteelDesignSettings& s = SteelDesignSettings;
    Field(F, s.DefaultSteelGrade, d);
    Fields(F, SteelPartialFactors, d);
    Field(F, s.SwayDenominator, d);
    Field(F, s.SwayColumnsPerStorey, d);
    Field(F, s.SwayStoreys, d);
    Field(F, s.SwayImperfection, d);
    Field(F, s.SwayEnabled, d);
    Field(F, s.SwaySecondSwitch, d);
    Field(F, s.CheckedStressShare, d);
    Field(F, s.DesignRunSetting, d);
    Field(F, TruePerspective, d);
    Bytes(F, PlotOptions.Bytes.data(), TPlotOptions::kSize, d);
}

} // namespace

void WriteSteelSettings(BlockFile& F)
{
    WriteSteelGradeTable(F);
    SteelSettingFields(F, Writing{});
}

void ReadSteelGradeTableOfVersion(BlockFile& F, int32_t V)
{
    if (V >= kGradeTable240From) {
        ReadSteelGradeTable(F);
        return;
    }
    // Five entries of a name (string[10]) and four int16 strengths at 12, 14, 16 and 18.
    std::array<uint8_t, SteelGradeCount * kOldGradeEntrySize> old{};
    ReadBlockChecked(F, static_cast<int32_t>(old.size()), old.data());
    for (int i = 0; i < SteelGradeCount; ++i) {
        const uint8_t* e = old.data() + i * kOldGradeEntrySize;
        int16_t v[4];
        std::memcpy(v, e + 12, sizeof v);
        FillSteelGradeRecord(byteimage::ShortStringText(e, 10), SteelGradeTable[i], v[0], v[1], v[2], v[3]);
    }
}

void ReadSteelSettings(BlockFile& F, int32_t V)
{
    ReadSteelGradeTableOfVersion(F, V);
    SteelSettingFields(F, Reading{});
    NormaliseReadPlotOptions();
}

void NormaliseReadPlotOptions()
{
    TPlotOptions& p = PlotOptions;
    enum TRule { kMinusOneToZero, kNegativeToZero, kUnchanged, kZeroToMinusOne };
    const auto group = [&p](size_t s, TRule rule) {
        p.SetW(s, 1);
        p.SetW(s + 2, 1);
        if (p.W(s + 4) == 0)
            p.SetW(s + 4, 1);
        const int16_t w6 = p.W(s + 6);
        switch (rule) {
        case kMinusOneToZero:
            if (w6 == -1)
                p.SetW(s + 6, 0);
            break;
        case kNegativeToZero:
            if (w6 < 0)
                p.SetW(s + 6, 0);
            break;
        case kZeroToMinusOne:
            if (w6 == 0)
                p.SetW(s + 6, -1);
            break;
        case kUnchanged:
            break;
        }
        if (p.W(s + 8) == 0)
            p.SetW(s + 8, 1);
    };
    for (size_t s : {0, 36, 72}) {
        group(s, kMinusOneToZero);
        if (p.W(s + 24) == 0)
            p.SetW(s + 24, 1);
    }
    for (size_t s : {108, 132, 156, 228, 180, 204})
        group(s, kNegativeToZero);
    for (size_t s : {252, 276, 300, 324})
        group(s, kUnchanged);
    for (size_t s : {348, 372, 396, 428, 460, 492})
        group(s, kZeroToMinusOne);
}

// ---- Region 12 -------------------------------------------------------------------------------------

void WritePrintSettings(BlockFile& F)
{
    WriteByteToFile(F, PrintWithCurrentPlotOptions);
    WriteByteArrays(F, PlotSelections.data(), PlotSelectionCount);
    WriteByteArrays(F, PrintSelections.data(), PrintSelectionCount);
    WriteGeneralReportOptions(F, GeneralReportOptions, true);
    WriteBlockChecked(F, TPlotOptions::kSize, PrintPlotOptions.Bytes.data());
    WriteBlockChecked(F, DisplayOptionBytes, PrintDisplayOptions.data());
    WritePageSettings(F);
}

void ReadPrintSettings(BlockFile& F, int32_t V)
{
    if (V != kPrintSettingsVersion)
        return;
    ReadByteFromFile(F, PrintWithCurrentPlotOptions);
    ReadByteArrays(F, PlotSelections.data(), PlotSelectionCount);
    ReadByteArrays(F, PrintSelections.data(), PrintSelectionCount);
    ReadGeneralReportOptions(F, GeneralReportOptions, true, V);
    ReadBlockChecked(F, TPlotOptions::kSize, PrintPlotOptions.Bytes.data());
    ReadBlockChecked(F, DisplayOptionBytes, PrintDisplayOptions.data());
}

// ---- Region 13 -------------------------------------------------------------------------------------

namespace {

// Region 13 up to the design types; blocks before 522 lack the design code variant.
template <typename Dir> void MemberSettingFields(BlockFile& F, int32_t V, Dir d)
{
    TMemberDesignSettings& s = MemberDesignSettings;
    Fields(F, s.Timber, d);
    Fields(F, s.ConcreteA, d);
    Field(F, DesignCodeNumber, d);
    if (V >= kDesignCodeVariantFrom)
        Field(F, DesignCodeVariant, d);
    else
        DesignCodeVariant = 1;
    Fields(F, s.ConcreteB, d);
    Fields(F, s.ConcreteFlags, d);
    Field(F, s.ConcreteFlag5, d);
    Field(F, s.ConcreteSetting, d);
    Field(F, s.MemberGroupCount, d);
}

// The concrete settings the file keeps are those in force, as the user set them for this structure.
void TakeConcreteSettingsIntoModel()
{
    const TStoredConcreteSettings stored = StoredConcreteSettings(CurrentConcreteSettings());
    TMemberDesignSettings& s = MemberDesignSettings;
    s.ConcreteA = stored.A;
    s.ConcreteB = stored.B;
    s.ConcreteFlags = stored.Flags;
    s.ConcreteFlag5 = stored.Flag5;
    s.ConcreteSetting = stored.Setting;
}

} // namespace

void WriteMemberSettings(BlockFile& F)
{
    TakeConcreteSettingsIntoModel();
    MemberSettingFields(F, FileVersion, Writing{});
    const auto& types = MemberDesignSettings.DesignTypes;
    WriteSmallIntToFile(F, static_cast<int16_t>(types.size()));
    for (const TDesignTypeRecord& t : types)
        WriteValue(F, t);
}

bool ReadMemberSettings(BlockFile& F, int32_t V)
{
    MemberSettingFields(F, V, Reading{});
    int16_t k = 0;
    ReadSmallIntFromFile(F, k);
    const bool damaged = k > MaxDesignTypes;
    const int32_t count = damaged ? MaxDesignTypes : k;
    CheckReadCount(F, count, sizeof(TDesignTypeRecord));
    std::vector<TDesignTypeRecord> types(static_cast<size_t>(count));
    if (count > 0)
        ReadBlockChecked(F, count * static_cast<int32_t>(sizeof(TDesignTypeRecord)), types.data());
    MemberDesignSettings.DesignTypes = std::move(types);
    return !damaged;
}

void PutReadConcreteSettingsInForce()
{
    const TMemberDesignSettings& m = MemberDesignSettings;
    TConcreteSettingValues values = CurrentConcreteSettings();
    if (ReadStoredConcreteSettings({m.ConcreteA, m.ConcreteB, m.ConcreteFlags, m.ConcreteFlag5, m.ConcreteSetting},
                                   values))
        PutConcreteSettings(values);
    else
        ResetConcreteDesignSettings();
}

void RepairDamagedDesignTypes()
{
    namespace bi = byteimage;
    using R = TFixedSectionRecord;
    for (int32_t b = 1; b <= BarCount; ++b) {
        TBarRecord& bar = *BarTable[b];
        if (bar.DesignType > MaxDesignTypes)
            bar.DesignType = 0;
        auto& section = bar.Section.Bytes;
        if (bi::Get<int16_t>(section, R::kShape) != shape::kUserPolygon)
            continue;
        // The outline of a polygon section cannot be trusted in a damaged block: the bar keeps no section.
        bi::PutShortString(section, R::kGroupName, R::kGroupNameLength, PolygonSectionGroupName);
        bi::PutShortString(section, R::kName, R::kNameLength, "?");
        bi::PutShortString(section, R::kMaterial + TFixedMaterialRecord::kName, TFixedMaterialRecord::kNameLength, "?");
        bi::Put(section, R::kMaterial + TFixedMaterialRecord::kKind, int16_t{0});
        bi::Put(section, R::kShape, int16_t{0});
        std::fill(section.begin() + R::kDimensions, section.begin() + R::kSteelGrade, uint8_t{0});
        std::fill(section.begin() + R::kProperties, section.begin() + R::kMaterial, uint8_t{0});
        section[R::kImposedClassY] = section[R::kImposedClassZ] = 0;
        bar.SectionObject = nullptr;
    }
    std::fill(std::begin(LoadGroupLinks), std::end(LoadGroupLinks), uint8_t{0});
    std::fill(std::begin(LoadGroupResultFlags), std::end(LoadGroupResultFlags), uint8_t{0});
    std::fill(std::begin(LoadGroupExcluded), std::end(LoadGroupExcluded), uint8_t{0});
    SteelCheckCode = 0;
    SteelCodeId = 0;
    MainWindowLink().RefreshCodeMenu();
    CopyTable(LoadGroupTable, DefaultTableOf(0));
    ClearModelObject();
}

// ---- Region 14 -------------------------------------------------------------------------------------

void WriteLoadGroupFlags(BlockFile& F)
{
    WriteBlockChecked(F, LoadGroupTableSize, LoadGroupLinks);
    WriteBlockChecked(F, LoadGroupTableSize, LoadGroupResultFlags);
    WriteBlockChecked(F, LoadGroupTableSize, LoadGroupExcluded);
}

void ReadLoadGroupFlags(BlockFile& F, int32_t V)
{
    const int32_t n = V >= kFiftyGroupsFrom ? LoadGroupTableSize : kOldGroupCount;
    for (uint8_t* flags : {LoadGroupLinks, LoadGroupResultFlags, LoadGroupExcluded}) {
        ReadBlockChecked(F, n, flags);
        std::fill(flags + n, flags + LoadGroupTableSize, uint8_t{0});
    }
    std::fill(std::begin(LoadGroupDisplayFactors), std::end(LoadGroupDisplayFactors), 1.0);
    RefreshLoadGroupDisplayFlags();
}

// ---- Region 16 -------------------------------------------------------------------------------------

uint8_t EncodeCheckCode(uint8_t code, int32_t country)
{
    if (code == 9 && country == 5)
        return kCodeENNetherlands;
    // The national choice only means something for code 9; a choice left over from code 9 must not
    // push another code past the byte and wrap it into a different code (8 with country 5 would read
    // back as code 2).
    const int32_t stored = code + kCountryStep * country;
    if (stored > 0xFF || stored < 0)
        return code;
    // Nor may it land on the value of code 9 in the Netherlands (code 5 with country 5 would read back as
    // code 9, and its check objects with the wrong class).
    if (stored == kCodeENNetherlands)
        return code;
    return static_cast<uint8_t>(stored);
}

void DecodeCheckCode(uint8_t stored, uint8_t& code, int32_t& country)
{
    code = stored % kCountryStep;
    country = stored / kCountryStep;
    if (stored == kCodeStoredAs109)
        code = 11;
    if (stored == kCodeENNetherlands) {
        code = 9;
        country = 5;
    }
}

uint8_t CodeIdOfCheckCode(uint8_t code)
{
    switch (code) {
    case 8:
        return 9;
    case 9:
        return 10;
    case 10:
        return 12;
    case 11:
        return 13;
    case 12:
        return 5;
    case 13:
        return 14;
    default:
        return code;
    }
}

void MakeFamilyTablesLive()
{
    const int family = SteelCodeId == kMaxCodeId ? kFamilyOfCode14 : SteelCodeId;
    const LastCC* table = DefaultTableOf(family);
    if (!table)
        return;
    CopyTable(LoadGroupTable, table);
    std::memcpy(LoadGroupKinds, DefaultLoadGroupTypes[family], sizeof(LoadGroupKinds));
}

void WriteCheckCode(BlockFile& F)
{
    WriteByteToFile(F, EncodeCheckCode(SteelCheckCode, SteelCheckCountry));
    WriteByteToFile(F, SteelCodeId);
    WriteIntegerToFile(F, SeismicCode);
}

void ReadCheckCode(BlockFile& F, int32_t V)
{
    uint8_t code = 0;
    int32_t country = SteelCheckCountry;
    if (V >= kCheckCodeFrom) {
        uint8_t stored = 0;
        ReadByteFromFile(F, stored);
        DecodeCheckCode(stored, code, country);
        if (code > kMaxCheckCode)
            throw EModelBlockError("The model block names steel check code " + std::to_string(code) +
                                   ", which does not exist.");
    }
    uint8_t codeId = CodeIdOfCheckCode(code);
    if (V >= kCodeIdFrom)
        ReadByteFromFile(F, codeId);
    if (V >= kCheckCodeFrom) {
        // The mode brings the defaults of its code family; the choices the block stores stay as stored.
        const auto grades = std::to_array(SteelGradeTable);
        const auto factors = std::to_array(SteelPartialFactors);
        const int16_t designCode = DesignCodeNumber;
        const int16_t designVariant = DesignCodeVariant;
        std::vector<LastCC> family10(DefaultTableOf(10), DefaultTableOf(10) + LoadGroupTableSize);
        switch (code) {
        case 0:
            ApplyNationalCodeMode(true, NationalModeENV, -1);
            break;
        case 1:
            ApplyNationalCodeMode(true, NationalModeNEN, -1);
            break;
        case 9:
            ApplyNationalCodeMode(true, NationalModeEN, country);
            break;
        default:
            ApplyNationalCodeMode(true, NationalModeEN, -1);
            break;
        }
        std::copy(grades.begin(), grades.end(), SteelGradeTable);
        std::copy(factors.begin(), factors.end(), SteelPartialFactors);
        DesignCodeNumber = designCode;
        DesignCodeVariant = designVariant;
        std::copy(family10.begin(), family10.end(), DefaultTableOf(10));
    }
    SteelCheckCode = code;
    SteelCheckCountry = country;
    SteelCodeId = codeId;
    MainWindowLink().RefreshCodeMenu();
    MakeFamilyTablesLive();
    if (V >= kCombinationStandardFrom)
        ReadIntegerFromFile(F, SeismicCode);
    else
        SeismicCode = (SteelCodeId == 3 || SteelCodeId == 7 || SteelCodeId == 8) ? 2 : 1;
}

// ---- Region 21 -------------------------------------------------------------------------------------

void WriteDampingRatios(BlockFile& F)
{
    WriteIntegerToFile(F, static_cast<int32_t>(ModalDampingRatios.size()));
    for (double d : ModalDampingRatios)
        WriteDoubleToFile(F, d);
}

void ReadDampingRatios(BlockFile& F)
{
    int32_t d = 0;
    ReadIntegerFromFile(F, d);
    CheckReadCount(F, d, sizeof(double));
    std::vector<double> ratios(static_cast<size_t>(d));
    for (double& r : ratios)
        ReadDoubleFromFile(F, r);
    ModalDampingRatios = std::move(ratios);
}

} // namespace veltrik
