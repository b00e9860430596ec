#include "model/LoadGroupUserInput.h"

#include <algorithm>

#include "base/LanguageTable.h"
#include "model/LoadGroupFactors.h"
#include "model/LoadGroupFlags.h"
#include "model/LoadMasses.h"
#include "model/ModelBlockSettings.h"
#include "model/NationalCodeDefaults.h"

namespace veltrik {

namespace {

constexpr int16_t kKindKeepingPathData = 6;
constexpr int16_t kKindSeismic = 4;
constexpr int16_t kKindMasses = 5;
constexpr int kAlwaysDrawnFrom = 49;
constexpr int kFamilySharingFive = 14;
constexpr int kFamilyOfFourteen = 5;
// The indexed list of the default load-group names (group g is entry g + 1).
constexpr int kLoadGroupNameList = 351;
// The groups that the default tables fill for snow and wind, named after them and numbered.
constexpr int kFirstSnowGroup = 3, kLastSnowGroup = 4;
constexpr int kFirstWindGroup = 5, kLastWindGroup = 8;
constexpr int kClimateNameList = 579, kSnowNameIndex = 48, kWindNameIndex = 49;

int LiveFamily()
{
    return SteelCodeId == kFamilySharingFive ? kFamilyOfFourteen : SteelCodeId;
}

} // namespace

LastCC* LiveFamilyLoadGroupTable()
{
    const int f = LiveFamily();
    return f < LoadGroupDefaultTableCount ? LoadGroupDefaultTables[f] : nullptr;
}

int16_t* LiveFamilyLoadGroupKinds()
{
    const int f = LiveFamily();
    return f < DesignCodeFamilyCount ? DefaultLoadGroupTypes[f] : nullptr;
}

TLoadGroupUserInput TakeLoadGroupUserInput()
{
    TLoadGroupUserInput u;
    for (int g = 0; g < LoadGroupTableSize; ++g) {
        u.Names[g] = LoadGroupTable[g].GetName();
        u.Kinds[g] = LoadGroupKinds[g];
        u.SwitchedOff[g] = LoadGroupExcluded[g];
        u.Links[g] = LoadGroupLinks[g];
        u.MassFactors[g] = MassFactors[g];
        u.MassExcluded[g] = MassExcluded[g];
        const LastCC& e = LoadGroupTable[g];
        u.Signals[g] = {e.PathData1, e.PathData2, e.PathData3, e.MovingLoadCount, e.MovingLoadValue1,
                        e.MovingLoadValue2};
    }
    return u;
}

void RestoreLoadGroupUserInput(const TLoadGroupUserInput& Input)
{
    LastCC* family = LiveFamilyLoadGroupTable();
    int16_t* familyKinds = LiveFamilyLoadGroupKinds();
    for (int g = 0; g < LoadGroupTableSize; ++g) {
        LoadGroupTable[g].SetName(Input.Names[g]);
        if (family)
            family[g].SetName(Input.Names[g]);
        LoadGroupKinds[g] = Input.Kinds[g];
        if (familyKinds)
            familyKinds[g] = Input.Kinds[g];
        LoadGroupExcluded[g] = Input.SwitchedOff[g];
        LoadGroupLinks[g] = Input.Links[g];
        for (LastCC* table : {LoadGroupTable, family}) {
            if (!table)
                continue;
            const TLoadGroupSignal& signal = Input.Signals[g];
            LastCC& e = table[g];
            e.PathData1 = signal.PathData1;
            e.PathData2 = signal.PathData2;
            e.PathData3 = signal.PathData3;
            e.MovingLoadCount = signal.MovingLoadCount;
            e.MovingLoadValue1 = signal.MovingLoadValue1;
            e.MovingLoadValue2 = signal.MovingLoadValue2;
        }
    }
    MassFactors = Input.MassFactors;
    MassExcluded = Input.MassExcluded;
    RefreshLoadGroupDisplayFlags();
}

TLoadGroupTableFactors TakeLoadGroupFactors()
{
    TLoadGroupTableFactors f{};
    for (int g = 0; g < LoadGroupTableSize; ++g)
        f[static_cast<size_t>(g)] = LoadGroupFactorsOf(LoadGroupTable[g]);
    return f;
}

void RestoreLoadGroupFactors(const TLoadGroupTableFactors& Factors)
{
    LastCC* family = LiveFamilyLoadGroupTable();
    for (int g = 0; g < LoadGroupTableSize; ++g) {
        SetLoadGroupFactors(LoadGroupTable[g], Factors[static_cast<size_t>(g)]);
        if (family)
            SetLoadGroupFactors(family[g], Factors[static_cast<size_t>(g)]);
    }
}

std::string DefaultLoadGroupName(int Group)
{
    if (Group >= kFirstSnowGroup && Group <= kLastSnowGroup)
        return GetIndexedText(kClimateNameList, kSnowNameIndex) + " " + std::to_string(Group - kFirstSnowGroup + 1);
    if (Group >= kFirstWindGroup && Group <= kLastWindGroup)
        return GetIndexedText(kClimateNameList, kWindNameIndex) + " " + std::to_string(Group - kFirstWindGroup + 1);
    return GetIndexedText(kLoadGroupNameList, Group + 1);
}

std::array<std::string, LoadGroupTableSize> DefaultLoadGroupNames()
{
    // The snow and wind groups included: their default names follow the language as the others do.
    std::array<std::string, LoadGroupTableSize> names;
    for (int g = 0; g < LoadGroupTableSize; ++g)
        names[static_cast<size_t>(g)] = DefaultLoadGroupName(g);
    return names;
}

void RestoreLoadGroupUserInput(TLoadGroupUserInput Input,
                               const std::array<std::string, LoadGroupTableSize>& FormerDefaultNames)
{
    const std::array<std::string, LoadGroupTableSize> now = DefaultLoadGroupNames();
    for (size_t g = 0; g < Input.Names.size(); ++g)
        if (Input.Names[g] == FormerDefaultNames[g])
            Input.Names[g] = now[g];
    RestoreLoadGroupUserInput(Input);
}

void ApplyLoadGroupKindChange(int32_t Group, int16_t OldKind, int16_t NewKind)
{
    if (Group < 0 || Group >= LoadGroupTableSize || OldKind == NewKind || NewKind == kKindKeepingPathData)
        return;
    for (LastCC* table : {LoadGroupTable, LiveFamilyLoadGroupTable()}) {
        if (!table)
            continue;
        LastCC& e = table[Group];
        e.PathData1.clear();
        e.PathData2.clear();
        e.PathData3.clear();
        e.MovingLoadCount = 0;
        e.MovingLoadValue1 = 0.0;
        e.MovingLoadValue2 = 0.0;
    }
}

void RefreshLoadGroupDisplayFlags()
{
    for (int g = 0; g < LoadGroupTableSize; ++g)
        LoadGroupDisplayFlags[g] =
            g >= kAlwaysDrawnFrom || LoadGroupKinds[g] == kKindSeismic || LoadGroupKinds[g] == kKindMasses;
}

TLoadGroupState CaptureLoadGroupState()
{
    TLoadGroupState s;
    std::copy(std::begin(LoadGroupTable), std::end(LoadGroupTable), s.Table.begin());
    s.Input = TakeLoadGroupUserInput();
    s.SeismicCode = SeismicCode;
    return s;
}

void RestoreLoadGroupState(const TLoadGroupState& State)
{
    LastCC* family = LiveFamilyLoadGroupTable();
    for (int g = 0; g < LoadGroupTableSize; ++g) {
        LoadGroupTable[g] = State.Table[g];
        if (family)
            family[g] = State.Table[g];
    }
    RestoreLoadGroupUserInput(State.Input);
    SeismicCode = State.SeismicCode;
}

namespace {

bool SameEntry(const LastCC& A, const LastCC& B)
{
    return A.Flag == B.Flag && A.GetName() == B.GetName() && A.Option == B.Option &&
           A.GammaUnfavourable == B.GammaUnfavourable && A.GammaFavourable == B.GammaFavourable &&
           A.ServiceFactor == B.ServiceFactor && A.ExtraFactor == B.ExtraFactor && A.Psi0 == B.Psi0 &&
           A.Psi1 == B.Psi1 && A.Psi2 == B.Psi2 && A.MovingLoadCount == B.MovingLoadCount &&
           A.MovingLoadValue1 == B.MovingLoadValue1 && A.MovingLoadValue2 == B.MovingLoadValue2 &&
           A.PathData1 == B.PathData1 && A.PathData2 == B.PathData2 && A.PathData3 == B.PathData3;
}

bool SameSignal(const TLoadGroupSignal& A, const TLoadGroupSignal& B)
{
    return A.PathData1 == B.PathData1 && A.PathData2 == B.PathData2 && A.PathData3 == B.PathData3 &&
           A.MovingLoadCount == B.MovingLoadCount && A.MovingLoadValue1 == B.MovingLoadValue1 &&
           A.MovingLoadValue2 == B.MovingLoadValue2;
}

} // namespace

bool SameLoadGroupState(const TLoadGroupState& A, const TLoadGroupState& B)
{
    const TLoadGroupUserInput& a = A.Input;
    const TLoadGroupUserInput& b = B.Input;
    if (A.SeismicCode != B.SeismicCode || a.Names != b.Names || a.Kinds != b.Kinds ||
        a.SwitchedOff != b.SwitchedOff || a.Links != b.Links || a.MassFactors != b.MassFactors ||
        a.MassExcluded != b.MassExcluded)
        return false;
    for (size_t g = 0; g < A.Table.size(); ++g)
        if (!SameEntry(A.Table[g], B.Table[g]) || !SameSignal(a.Signals[g], b.Signals[g]))
            return false;
    return true;
}

} // namespace veltrik
