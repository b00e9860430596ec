#include "mainwindow/MainFormRefresh.h"

#include <algorithm>
#include <cstring>

#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "model/TCombinaties.h"

#include "model/BarSectionRecord.h"
#include "model/StructureTables.h"
#include "model/TFixedSectionRecord.h"
#include "project/TBeam.h"
#include "project/TGeometryCollection.h"

namespace veltrik {

std::vector<std::string> LoadGroupListEntries()
{
    std::vector<std::string> entries;
    for (int32_t i = 0; i <= 8; ++i)
        entries.push_back(LoadGroupDisplayName(i));
    return entries;
}

int32_t CorrectCurrentLoadGroup(int32_t Count)
{
    if (CurrentLoadGroup < 0) {
        CurrentLoadGroup = 0;
        return -1;
    }
    if (CurrentLoadGroup < Count)
        return CurrentLoadGroup;
    CurrentLoadGroup = 0;
    return -1;
}

int32_t BarMaterialKind(int32_t I)
{
    int16_t kind = 0;
    std::memcpy(&kind, BarTable[I]->Section.Bytes.data() + TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind,
                sizeof kind);
    return kind;
}

bool BarWithoutSection(int32_t I)
{
    return IsPlaceholderSection(BarTable[I]->Section);
}

TBarKinds LiveBarKinds()
{
    TBarKinds kinds;
    for (int32_t i = 1; i <= BarCount; ++i) {
        if (BarWithoutSection(i))
            kinds.WithoutSection = true;
        switch (BarMaterialKind(i)) {
        case 1: kinds.Steel = true; break;
        case 2: kinds.Concrete = true; break;
        case 3: kinds.Timber = true; break;
        default: break;
        }
    }
    return kinds;
}

uint32_t ProjectBarKinds(uint32_t Wanted, uint32_t Enough)
{
    // The live structure is read from the live tables, every other one from its stored copy (which keeps
    // the answer until it changes): the same answer as making each structure live in turn, without moving
    // 16000 bars per structure. The walk stops as soon as the kinds of Enough were seen.
    TGeometryCollection& project = GetGeometryCollection();
    const int32_t active = project.ActiveIndex();
    uint32_t found = 0;
    auto see = [&found](int32_t kind) {
        if (kind >= 1 && kind <= 3)
            found |= 1u << kind;
    };
    for (int32_t i = 1; i <= project.Count() && (found & Enough) != Enough; ++i) {
        if (i == active) {
            for (int32_t b = 1; b <= BarCount && (found & Enough) != Enough; ++b)
                see(BarMaterialKind(b));
            continue;
        }
        if (const TGeometry* geometry = project.GetGeometry(i))
            found |= geometry->MaterialKindBits() & (SteelBit | ConcreteBit | TimberBit);
    }
    return found & Wanted;
}

namespace {

// The results and combinations of structure I: the live ones for the active structure (its stored copy
// is only brought up to date on a switch or a save), the stored ones for the others.
TResultaten* StructureResults(int32_t I, bool& Valid)
{
    TGeometryCollection& project = GetGeometryCollection();
    if (I == project.ActiveIndex()) {
        Valid = ResultsAvailable;
        return ModelResults.get();
    }
    const TGeometry* geometry = project.GetGeometry(I);
    Valid = geometry && geometry->HasResults();
    return geometry ? geometry->Results() : nullptr;
}

const TCombinaties* StructureCombinations(int32_t I)
{
    TGeometryCollection& project = GetGeometryCollection();
    if (I == project.ActiveIndex())
        return CurrentCombinaties.get();
    const TGeometry* geometry = project.GetGeometry(I);
    return geometry ? geometry->StoredCombinations() : nullptr;
}

void AddOnce(std::vector<std::string>& Names, const std::string& Name)
{
    if (std::find(Names.begin(), Names.end(), Name) == Names.end())
        Names.push_back(Name);
}

} // namespace

int ClimaticButtonReason(bool Wind, bool BarsEditable, bool OnePlane, int32_t Group)
{
    constexpr int kChooseWindGroup = 4763, kChooseSnowGroup = 4764, kSelectPlaneBars = 4765;
    const bool groupFits = Wind ? Group >= 5 && Group <= 8 : Group >= 3 && Group <= 4;
    if (!groupFits)
        return Wind ? kChooseWindGroup : kChooseSnowGroup;
    if (!BarsEditable || !OnePlane)
        return kSelectPlaneBars;
    return 0;
}

bool ProjectHasResults()
{
    TGeometryCollection& project = GetGeometryCollection();
    for (int32_t i = 1; i <= project.Count(); ++i) {
        bool valid = false;
        StructureResults(i, valid);
        if (valid)
            return true;
    }
    return false;
}

std::vector<std::string> ResultSeriesNames()
{
    const int32_t live = GetGeometryCollection().ActiveIndex();
    bool valid = false;
    const TResultaten* results = StructureResults(live, valid);
    const TCombinaties* combinations = StructureCombinations(live);
    if (!valid || !results)
        return {};
    std::vector<std::string> names;
    if (combinations) {
        const TResultatenCombinaties& series = results->CombinationResults();
        const int32_t n = std::min(combinations->Count(), series.Count());
        for (int32_t j = 1; j <= n; ++j) {
            const TCombinatie* c = combinations->StaticCombinations[static_cast<size_t>(j - 1)].get();
            const TResultatenReeks* s = series.GetSeries(j, false);
            if (c && s && c->Kind == ckLoadGroup)
                AddOnce(names, s->GetName());
        }
    }
    const TResultatenGrenstoestanden& limits = results->LimitStateResults();
    for (int32_t j = 1; j <= limits.Count(); ++j)
        if (const TResultatenReeks* s = limits.GetSeries(j, false))
            AddOnce(names, s->GetName());
    // The modes with their periods and the spectrum series: what a dynamic run leaves is chosen here too.
    for (const std::string& label : results->DynamicSeriesLabels())
        AddOnce(names, label);
    return names;
}

TSeriesChoice KeepSeriesChoice(const std::vector<std::string>& Names, const std::string& Current)
{
    const auto it = std::find(Names.begin(), Names.end(), Current);
    if (it != Names.end())
        return {static_cast<int32_t>(it - Names.begin()), false};
    if (Names.empty())
        return {-1, false};
    return {0, true};
}

TSeriesChoice SeriesChoiceForShown(const std::vector<std::string>& Names, const std::string& Current,
                                   const std::string& Shown)
{
    if (const auto it = std::find(Names.begin(), Names.end(), Shown); !Shown.empty() && it != Names.end())
        return {static_cast<int32_t>(it - Names.begin()), false};
    TSeriesChoice choice = KeepSeriesChoice(Names, Current);
    if (choice.Index >= 0 && Names[static_cast<size_t>(choice.Index)] != Shown)
        choice.Changed = true;
    return choice;
}

bool ShowChosenSeries(const std::string& Name)
{
    TGeometryCollection& project = GetGeometryCollection();
    const int32_t active = project.ActiveIndex();
    bool envelope = false;
    for (int32_t i = 1; i <= project.Count(); ++i) {
        bool valid = false;
        TResultaten* results = StructureResults(i, valid);
        if (!results)
            continue;
        results->ChosenSeriesName = Name;
        // Only the live structure's work arrays can show a series now; another structure shows it when it
        // is made live again.
        results->ShowSeriesNamed(Name, i != active, envelope);
    }
    return envelope;
}

void RecordChosenSeries(const std::string& Name)
{
    TGeometryCollection& project = GetGeometryCollection();
    for (int32_t i = 1; i <= project.Count(); ++i) {
        bool valid = false;
        if (TResultaten* results = StructureResults(i, valid))
            results->ChosenSeriesName = Name;
    }
}

std::set<int> ResultButtonsAfterRefresh(const std::set<int>& Pressed, int32_t Kind)
{
    // The three results palettes, each a group of its own.
    static const std::set<int> forces = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    static const std::set<int> checks = {20, 21};
    static const std::set<int> reinforcement = {22, 23, 25};
    auto release = [](std::set<int>& s, const std::set<int>& group) {
        for (int b : group)
            s.erase(b);
    };
    auto kindIn = [Kind](std::initializer_list<int> kinds) {
        return std::find(kinds.begin(), kinds.end(), Kind) != kinds.end();
    };
    std::set<int> result = Pressed;
    int button = 0;
    switch (Kind) {
    case 1: button = 4; break;
    case 2: button = 5; break;
    case 4: button = 7; break;
    case 5: button = 8; break;
    case 7: button = 9; break;
    case 10: button = 10; break;
    case 11: button = 11; break;
    case 14: button = 20; break;
    case 15: button = 21; break;
    case 16: button = 22; break;
    case 17: button = 23; break;
    case 19: button = 25; break;
    case 20: button = 6; break;
    case 21: button = 12; break;
    case 22: button = 13; break;
    default: break;
    }
    if (button != 0) {
        for (const std::set<int>* group : {&forces, &checks, &reinforcement})
            if (group->count(button))
                release(result, *group);
        result.insert(button);
    }
    if (kindIn({1, 2, 4, 5, 7, 10, 11, 16, 17, 19, 20, 21, 22}))
        release(result, checks);
    if (kindIn({1, 2, 4, 5, 7, 10, 11, 14, 15, 20, 21, 22}))
        release(result, reinforcement);
    if (kindIn({14, 15, 16, 17, 19}))
        release(result, forces);
    return result;
}

} // namespace veltrik
