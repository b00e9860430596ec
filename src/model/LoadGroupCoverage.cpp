#include "model/LoadGroupCoverage.h"

#include <cmath>

#include "base/FormatText.h"
#include "base/LanguageTable.h"

#include "model/LoadMasses.h"
#include "model/StructureTables.h"
#include "model/TCombinaties.h"

namespace veltrik {

namespace {

// A factor below this gives the group no share in a combination.
constexpr double kNoFactor = 1e-5;
// The groups whose node loads give the two horizontal directions of a seismic group.
constexpr int32_t kFirstSeismicDirectionGroup = 49;

} // namespace

bool SelfWeightActs()
{
    for (int32_t b = 1; b <= BarCount; ++b) {
        double start = 0.0, end = 0.0;
        BarSelfWeightLineLoad(b, start, end);
        if (start != 0.0 || end != 0.0)
            return true;
    }
    return false;
}

namespace {

bool Holds(const TCombinatie& Comb, int32_t Group)
{
    const size_t g = static_cast<size_t>(Group);
    return std::fabs(Comb.MaxFactor[g]) > kNoFactor || std::fabs(Comb.MinFactor[g]) > kNoFactor;
}

} // namespace

std::vector<int32_t> LoadGroupsLeftOut(TCombinaties& Combinations)
{
    Combinations.UpdateUsedLoadGroups();
    std::vector<const TCombinatie*> holding;
    for (const auto& c : Combinations.StaticCombinations)
        if (c && c->Kind != ckVector)
            holding.push_back(c.get());
    for (const auto& c : Combinations.DynamicList)
        if (c)
            holding.push_back(c.get());
    bool seismicDirectionsRead = false;
    for (const TCombinatie* c : holding)
        for (int32_t g = 0; g < LoadGroupTableSize && !seismicDirectionsRead; ++g)
            seismicDirectionsRead = c->GroupModes[static_cast<size_t>(g)] == gmSeismic && Holds(*c, g);
    std::vector<int32_t> left;
    for (int32_t g = 0; g < LoadGroupTableSize; ++g) {
        if (!Combinations.IsLoadGroupUsed(g) || (g == 0 && !SelfWeightActs()))
            continue;
        if (g >= kFirstSeismicDirectionGroup && seismicDirectionsRead)
            continue;
        bool held = false;
        for (const TCombinatie* c : holding)
            held = held || Holds(*c, g);
        if (!held)
            left.push_back(g);
    }
    return left;
}

std::string LoadGroupNameList(const std::vector<int32_t>& Groups)
{
    std::string list;
    for (int32_t g : Groups) {
        if (!list.empty())
            list += ", ";
        list += "\"" + LoadGroupDisplayName(g) + "\"";
    }
    return list;
}

std::string LoadGroupKindText(int Number, const std::vector<std::string>& Arguments)
{
    std::string text;
    for (int language : {CurrentLanguage, static_cast<int>(lngEnglish), static_cast<int>(lngDutch)}) {
        text = GetLanguageText(0, Number, language);
        if (!text.empty())
            break;
    }
    if (text.empty()) {
        text = "[" + std::to_string(Number) + "]";
        for (const std::string& argument : Arguments)
            text += " " + argument;
        return text;
    }
    return FormatCheckedArguments(text, Arguments);
}

} // namespace veltrik
