#include "files/MemberCheckBlock.h"

#include <string>
#include <utility>

#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "base/BlockFile.h"
#include "codes/SteelCheckRun.h"
#include "codes/TEC5Norm.h"
#include "codes/TimberCheckEC5.h"
#include "files/DesignData.h"
#include "files/ModelBlock.h"
#include "model/FileState.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

// Blocks from this version store 176 station values per steel bar; older ones the 22 of the station
// section and stability ratios.
constexpr int32_t kAllStationValuesFrom = 518;
constexpr int kShortStationValueCount = 22;
// Group g (0..3), series k (1..4), station j (1..11) is element GroupBase[g] + 11 k + j.
constexpr int32_t kGroupBase[4] = {648, 714, 780, 846};
// The station section ratios; the stability ratios follow.
constexpr int32_t kShortValuesBase = 660;

int32_t StationElement(int index)
{
    // Stored order: for k = 1..4, for j = 1..11: groups 1, 2, 3, 4.
    const int k = index / 44 + 1;
    const int j = (index % 44) / 4 + 1;
    const int g = index % 4;
    return kGroupBase[g] + 11 * k + j;
}

// The live check object of a steel bar when it is of the class of the code in force.
TCheckNorm* ObjectOfCodeInForce(int32_t bar)
{
    const TSteelCheckClass* cls = SteelCheckClassOf(SteelCheckCode);
    TCheckNorm* check = FindBarCheck(bar);
    if (!cls || !check || std::string(check->ClassName()) != cls->ClassName)
        return nullptr;
    return check;
}

// The live timber check object of a bar.
TCheckNorm* TimberObjectOf(int32_t bar)
{
    TCheckNorm* check = FindBarCheck(bar);
    if (!check || std::string(check->ClassName()) != TEC5NormClassName)
        return nullptr;
    return check;
}

// Timber records of blocks up to this version lack the last four reals.
constexpr int32_t kLastShortTimberRecord = 522;

// Creating a check object clears the bar's station ratios; while a block is read the work arrays are
// still those of the model in use, so they are set aside meanwhile.
class TWorkArraysAside {
public:
    TWorkArraysAside() : FKept(std::move(BarResultBlocks)) {}
    ~TWorkArraysAside() { BarResultBlocks = std::move(FKept); }
    TWorkArraysAside(const TWorkArraysAside&) = delete;
    TWorkArraysAside& operator=(const TWorkArraysAside&) = delete;

private:
    std::unique_ptr<TBarBlockTable> FKept;
};

} // namespace

bool IsStoredMemberCheckElement(int32_t Element)
{
    for (int i = 0; i < MemberCheckStationValueCount; ++i)
        if (StationElement(i) == Element)
            return true;
    return false;
}

bool MemberCheckDataWritable()
{
    for (int32_t b = 1; b <= BarCount; ++b)
        if (IsTimberBar(*BarTable[b]) && !TimberObjectOf(b))
            return false;
    for (int32_t b = 1; b <= BarCount; ++b)
        if (IsCheckableSteelBar(*BarTable[b], FileVersion) && !ObjectOfCodeInForce(b))
            return false;
    return true;
}

void WriteMemberCheckData(BlockFile& F)
{
    const double* none = nullptr;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!IsCheckableSteelBar(*BarTable[b], FileVersion))
            continue;
        TCheckNorm* check = ObjectOfCodeInForce(b);
        if (!check)
            throw EModelBlockError("A checked steel bar has no check object of the code in force.");
        check->SaveToStream(F, FileVersion, true);
        const double* values = BarResultBlocks ? BarResultBlock(b) : none;
        for (int i = 0; i < MemberCheckStationValueCount; ++i)
            WriteDoubleToFile(F, values ? values[StationElement(i)] : 0.0);
    }
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!IsCheckableSteelBar(*BarTable[b], FileVersion))
            continue;
        const TSteelResultBlock* block = nullptr;
        if (SteelDesign.SteelResultTable && b <= SteelResultTableSize)
            block = (*SteelDesign.SteelResultTable)[b].get();
        // A bar the engine kept no block for has the reset block: nothing governing.
        const TSteelResultRecordImage image = SteelResultRecordImage(block ? *block : TSteelResultBlock{});
        WriteBlockChecked(F, static_cast<int32_t>(image.size()), image.data());
    }
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!IsTimberBar(*BarTable[b]))
            continue;
        TCheckNorm* check = TimberObjectOf(b);
        if (!check)
            throw EModelBlockError("A checked timber bar has no check object.");
        check->SaveToStream(F, FileVersion, true);
        const double* values = BarResultBlocks ? BarResultBlock(b) : none;
        for (int32_t base : timberstation::Stored)
            for (int j = 1; j <= StationCount; ++j)
                WriteDoubleToFile(F, values ? values[base + j] : 0.0);
    }
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!IsTimberBar(*BarTable[b]))
            continue;
        const TTimberResultBlock* block = TimberBlockOf(b);
        const TTimberResultRecordImage image = TimberResultRecordImage(block ? *block : TTimberResultBlock{});
        WriteBlockChecked(F, static_cast<int32_t>(image.size()), image.data());
    }
}

void ReadMemberCheckData(BlockFile& F, int32_t Version, TReadMemberChecks& Data)
{
    TWorkArraysAside aside;
    bool anySteelBar = false;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!IsCheckableSteelBar(*BarTable[b], Version))
            continue;
        std::unique_ptr<TCheckNorm> check = CreateSteelCheck(SteelCheckCode, b);
        if (!check)
            throw EModelBlockError("The model holds member-check results of an unknown steel check code.");
        check->LoadFromStream(F, Version);
        Data.Objects.push_back(std::move(check));
        TReadMemberChecks::TBarValues values;
        values.Bar = b;
        values.Short = Version < kAllStationValuesFrom;
        const int count = values.Short ? kShortStationValueCount : MemberCheckStationValueCount;
        for (int i = 0; i < count; ++i)
            ReadDoubleFromFile(F, values.Values[static_cast<size_t>(i)]);
        Data.StationValues.push_back(values);
        anySteelBar = true;
    }
    if (anySteelBar)
        Data.ResultTable = std::make_unique<TSteelResultTable>();
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!IsCheckableSteelBar(*BarTable[b], Version))
            continue;
        TSteelResultRecordImage image{};
        ReadBlockChecked(F, static_cast<int32_t>(image.size()), image.data());
        auto block = std::make_unique<TSteelResultBlock>();
        ReadSteelResultRecordImage(image, *block);
        if (b <= SteelResultTableSize)
            (*Data.ResultTable)[b] = std::move(block);
    }
    bool anyTimberBar = false;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!IsTimberBar(*BarTable[b]))
            continue;
        auto check = std::make_unique<TEC5Norm>(b);
        check->LoadFromStream(F, Version);
        Data.Objects.push_back(std::move(check));
        TReadMemberChecks::TTimberValues values;
        values.Bar = b;
        for (double& v : values.Values)
            ReadDoubleFromFile(F, v);
        Data.TimberStationValues.push_back(values);
        anyTimberBar = true;
    }
    if (anyTimberBar)
        Data.TimberTable = std::make_unique<TTimberResultTable>();
    const size_t recordSize = Version > kLastShortTimberRecord ? TimberResultRecordSize : TimberResultRecordSizeBefore523;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!IsTimberBar(*BarTable[b]))
            continue;
        TTimberResultRecordImage image{};
        ReadBlockChecked(F, static_cast<int32_t>(recordSize), image.data());
        auto block = std::make_unique<TTimberResultBlock>();
        ReadTimberResultRecordImage(image, recordSize, *block);
        if (b <= TimberResultTableSize)
            (*Data.TimberTable)[b] = std::move(block);
    }
}

void InstallMemberChecks(TReadMemberChecks* Data)
{
    ClearSteelDesignResults();
    if (!Data)
        return;
    SetDesignResultsDiscardHook(&ClearSteelDesignResults);
    BarCheckList = std::move(Data->Objects);
    SteelDesign.SteelResultTable = std::move(Data->ResultTable);
    TimberDesign.TimberResultTable = std::move(Data->TimberTable);
    // The design strengths are not stored: they follow from the timber settings read with the model.
    TimberDesign.TimberDesignStrengths = ComputeTimberDesignStrengths(TimberSettings());
    for (const TReadMemberChecks::TTimberValues& v : Data->TimberStationValues) {
        double* block = BarResultBlocks ? BarResultBlock(v.Bar) : nullptr;
        if (!block)
            continue;
        int i = 0;
        for (int32_t base : timberstation::Stored)
            for (int j = 1; j <= StationCount; ++j)
                block[base + j] = v.Values[static_cast<size_t>(i++)];
        // M_z of the buckling case and M_y of the lateral-torsional case are not stored; a re-check of the
        // stability after reading takes them from the forces that governed the station's stability, which
        // the check object keeps, rather than from zeros.
        const TCheckNorm* check = TimberObjectOf(v.Bar);
        if (!check)
            continue;
        for (int j = 1; j <= StationCount; ++j) {
            block[timberstation::BucklingMz + j] = check->StabilityGoverningForce[5][j] / 1e6;
            block[timberstation::LtbMy + j] = check->StabilityGoverningForce[4][j] / 1e6;
        }
    }
    for (const TReadMemberChecks::TBarValues& v : Data->StationValues) {
        double* block = BarResultBlocks ? BarResultBlock(v.Bar) : nullptr;
        if (!block)
            continue;
        if (v.Short) {
            for (int i = 0; i < kShortStationValueCount; ++i)
                block[kShortValuesBase + i] = v.Values[static_cast<size_t>(i)];
            continue;
        }
        for (int i = 0; i < MemberCheckStationValueCount; ++i)
            block[StationElement(i)] = v.Values[static_cast<size_t>(i)];
    }
}

} // namespace veltrik
