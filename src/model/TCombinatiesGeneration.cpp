// The helpers of TCombinaties that the generation of combinations uses.

#include "model/TCombinaties.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/LoadGroupCoverage.h"
#include "model/LoadGroupFlags.h"
#include "model/NationalCodeDefaults.h"
#include "model/ResultCaptions.h"

namespace veltrik {

namespace {
constexpr double kActiveTolerance = 1e-5;

constexpr int16_t kKindTogether = 1;
constexpr int16_t kKindPattern = 2;
constexpr int16_t kKindFire = 8;
// ASCE 7-10 and NSR-10: their rules set the factors of each combination by load type, so the load-group
// table holds no pair a combination could be brought back to.
constexpr uint8_t kCodeAsce = 5, kCodeNsr = 14;

bool Acts(const TCombinatie& Comb, size_t g)
{
    return std::fabs(Comb.MaxFactor[g]) > kActiveTolerance && std::fabs(Comb.PsiFactor[g]) > kActiveTolerance;
}

// The favourable factor of a group in Comb's limit state, as the generation takes it: the ultimate pair
// for the fundamental combinations, the serviceability pair for every other one (the seismic ones and a
// load group's own combination included).
double FavourableFactor(const TCombinatie& Comb, int32_t g)
{
    const LastCC& e = LoadGroupTable[g];
    const bool fundamental = Comb.Kind == ckUltimate && Comb.LimitState == lsFundamental;
    return fundamental ? e.GammaFavourable : e.ExtraFactor;
}

// A name for the favourable variant of Comb: a generated name goes on with the next number of its
// caption, any other name takes " (1)", " (2)", ...
std::string VariantName(const TCombinaties& C, const TCombinatie& Comb)
{
    if (GeneratedCombinationNumber(Comb.Name) <= 0)
        return Comb.Name;
    const std::string caption = Comb.Name.substr(0, Comb.Name.find_last_of(' '));
    std::string name;
    int32_t number = 0;
    do
        name = caption + " " + std::to_string(++number);
    while (C.NameTaken(name, nullptr));
    return name;
}
// Puts Comb in List and gives its place. A generated name goes where its number belongs among the names of
// its caption (before the first with a greater number, else after the last), so that the list shows the
// names of a caption in the order of their numbers ("ULS 1, ULS 2, ULS 3", not "ULS 1, ULS 3, ULS 2"); any
// other name goes at Beside.
size_t InsertInNameOrder(std::vector<std::unique_ptr<TCombinatie>>& List, std::unique_ptr<TCombinatie> Comb,
                         size_t Beside)
{
    size_t place = std::min(Beside, List.size());
    const int32_t number = GeneratedCombinationNumber(Comb->Name);
    if (number > 0) {
        const std::string caption = Comb->Name.substr(0, Comb->Name.find_last_of(' '));
        const auto captionOf = [](const std::string& Name) { return Name.substr(0, Name.find_last_of(' ')); };
        size_t lastOfCaption = List.size(), firstGreater = List.size();
        for (size_t i = 0; i < List.size(); ++i) {
            const TCombinatie* other = List[i].get();
            if (!other || GeneratedCombinationNumber(other->Name) <= 0 || captionOf(other->Name) != caption)
                continue;
            lastOfCaption = i;
            if (GeneratedCombinationNumber(other->Name) > number) {
                firstGreater = i;
                break;
            }
        }
        if (firstGreater < List.size())
            place = firstGreater;
        else if (lastOfCaption < List.size())
            place = lastOfCaption + 1;
    }
    List.insert(List.begin() + static_cast<std::ptrdiff_t>(place), std::move(Comb));
    return place;
}
} // namespace

void TCombinaties::AddLoadGroupCombinations()
{
    UpdateUsedLoadGroups();
    const bool seismic = MultimodalCount() > 0;
    for (int32_t g = 0; g < LoadGroupTableSize; ++g) {
        const int16_t kind = LoadGroupKinds[g];
        const bool used = g == 0 || UsedLoadGroups[g] || (kind == 4 && seismic);
        if (!used || LoadGroupExcluded[g] != 0)
            continue;
        auto c = std::make_unique<TCombinatie>();
        ResetCombination(*c);
        c->Name = LoadGroupDisplayName(g);
        c->MaxFactor[g] = 1.0;
        c->MinFactor[g] = 1.0;
        c->Kind = ckLoadGroup;
        switch (kind) {
        case 2:
            c->MinFactor[g] = LoadGroupTable[g].ExtraFactor; // the SLS minimum
            c->GroupModes[g] = c->MinFactor[g] != 1.0 ? gmPattern : gmWhole;
            break;
        case 3:
            c->MinFactor[g] = 0.0;
            c->GroupModes[g] = gmSeparate;
            break;
        case 4:
            c->GroupModes[g] = gmSeismic;
            break;
        case 6: {
            c->GroupModes[g] = gmDynamicEvent;
            const LastCC& e = LoadGroupTable[g];
            TMultiModaleCoefficient& p = c->PathCoefficients[g];
            const size_t n = std::min({e.PathData1.size(), e.PathData2.size(), e.PathData3.size()});
            p.SetLength(static_cast<int32_t>(n));
            for (size_t i = 0; i < n; ++i) {
                const int32_t index = static_cast<int32_t>(i) + 1;
                p.SetEntry1(index, e.PathData1[i]);
                p.SetEntry3(index, e.PathData2[i]);
                p.SetEntry2(index, e.PathData3[i]);
            }
            break;
        }
        case 9:
            c->MinFactor[g] = 0.0;
            c->GroupModes[g] = gmTrainLoad;
            break;
        default:
            break;
        }
        if (!AddCombination(std::move(c), false, true, true))
            break;
    }
}

int32_t TCombinaties::CountVariableGroups(int32_t Which)
{
    VariableGroups.reset();
    int32_t u = 0;
    for (int32_t g = 0; g < LoadGroupTableSize; ++g) {
        if (!UsedLoadGroups[g])
            continue;
        const LastCC& e = LoadGroupTable[g];
        const double minimum = Which == 1 ? e.GammaFavourable : e.ExtraFactor;
        if (minimum < kActiveTolerance) {
            ++u;
            VariableGroups.set(static_cast<size_t>(g));
        }
    }
    return u;
}

int32_t TCombinaties::PatternVariantCount(const TCombinatie& Comb) const
{
    int32_t n = 0;
    for (int32_t g = 0; g < LoadGroupTableSize; ++g) {
        if (!UsedLoadGroups[g])
            continue;
        const uint8_t mode = Comb.GroupModes[g];
        if ((mode != gmWhole && mode != gmDynamicEvent) || Comb.MaxFactor[g] == Comb.MinFactor[g])
            continue;
        const double psi = Comb.PsiFactor[g];
        if (psi <= kActiveTolerance && (std::fabs(psi) <= kActiveTolerance || Comb.MinFactor[g] <= kActiveTolerance))
            continue;
        ++n;
    }
    // More variants than the array can reserve are never counted in advance.
    return n >= 30 ? (1 << 30) : (1 << n);
}

bool TCombinaties::IsEmptyCombination(const TCombinatie& Comb) const
{
    const bool seismic = MultimodalCount() > 0;
    for (size_t g = 0; g < static_cast<size_t>(LoadGroupTableSize); ++g) {
        if (!(UsedLoadGroups[g] || (LoadGroupKinds[g] == 4 && seismic)) || !Acts(Comb, g))
            continue;
        // The self weight group is always used, but weightless bars give it no load.
        if (g == 0 && !SelfWeightActs())
            continue;
        return false;
    }
    return true;
}

bool TCombinaties::ApplyLoadGroupKind(int32_t Group, int16_t Kind, bool CodeMadeOnly)
{
    if (Group < 0 || Group >= LoadGroupTableSize)
        return false;
    const bool together = Kind == kKindTogether || Kind == kKindFire;
    if (!IsStaticLoadGroupKind(Kind) || SteelCodeId == kCodeAsce || SteelCodeId == kCodeNsr)
        return false;
    const size_t g = static_cast<size_t>(Group);
    UpdateUsedLoadGroups();
    bool changed = false;
    for (size_t i = 0; i < StaticCombinations.size(); ++i) {
        TCombinatie* K = StaticCombinations[i].get();
        if (!K)
            continue;
        const bool codeMade = K->Kind == ckLoadGroup ? IsOwnLoadGroupCombination(*K)
                                                     : K->Kind != ckVector && GeneratedCombinationNumber(K->Name) > 0;
        if (CodeMadeOnly && !codeMade)
            continue;
        uint8_t& mode = K->GroupModes[g];
        if (mode != gmWhole && mode != gmPattern && mode != gmSeparate)
            continue;
        // Where the group has no factor its byte takes no part: the analysis sets it to the group's mode
        // in every combination (and the file keeps it so).
        const bool active = std::fabs(K->MaxFactor[g]) > kActiveTolerance;
        if (!active)
            continue;
        const uint8_t modeBefore = mode;
        const double maxBefore = K->MaxFactor[g], minBefore = K->MinFactor[g];
        // A byte the factors do not bear out (a pattern of two equal factors, which the analysis may set in
        // every combination of a group) stays as it is: it changes nothing the run does.
        const bool twoFactors = K->MaxFactor[g] != K->MinFactor[g];
        if (together) {
            // Whole at the unfavourable factor, and the favourable value beside it as a combination of
            // its own, as the generation makes the two (a pattern held both in one combination).
            if ((mode == gmPattern || mode == gmSeparate) && twoFactors) {
                const double favourable = K->MinFactor[g];
                mode = gmWhole;
                K->MinFactor[g] = K->MaxFactor[g];
                auto variant = std::make_unique<TCombinatie>();
                variant->Assign(*K);
                variant->MaxFactor[g] = variant->MinFactor[g] = favourable;
                variant->Name = VariantName(*this, *K);
                if (Acts(*K, g) && !IsEmptyCombination(*variant) && !DuplicateExists(variant.get(), 0)) {
                    MakeNameUnique(*variant);
                    // K moves one place on when the variant goes before it.
                    if (InsertInNameOrder(StaticCombinations, std::move(variant), i + 1) <= i)
                        ++i;
                    changed = true;
                }
            }
        } else if (Kind == kKindPattern) {
            if (!twoFactors)
                K->MinFactor[g] = FavourableFactor(*K, Group);
            // One at a time becomes the pattern; a whole group with two factors of the engineer's stays.
            if (K->MaxFactor[g] != K->MinFactor[g] && (mode == gmSeparate || (mode == gmWhole && !twoFactors)))
                mode = gmPattern;
        } else if (mode != gmSeparate) {
            K->MinFactor[g] = 0.0;
            mode = gmSeparate;
        }
        changed = changed || mode != modeBefore || K->MaxFactor[g] != maxBefore || K->MinFactor[g] != minBefore;
    }
    return changed;
}

std::vector<int32_t> TCombinaties::ApplyLoadGroupKinds()
{
    std::vector<int32_t> groups;
    for (int32_t g = 0; g < LoadGroupTableSize; ++g)
        if (ApplyLoadGroupKind(g, LoadGroupKinds[g], true))
            groups.push_back(g);
    return groups;
}

bool TCombinaties::GroupActs(int32_t Group, bool* Modes) const
{
    if (Modes)
        *Modes = false;
    if (Group < 0 || Group >= LoadGroupTableSize)
        return false;
    const size_t g = static_cast<size_t>(Group);
    bool acts = false;
    for (const auto& K : StaticCombinations) {
        if (!K || std::fabs(K->MaxFactor[g]) <= kActiveTolerance)
            continue;
        acts = true;
        const uint8_t mode = K->GroupModes[g];
        if (Modes && (mode == gmSeismic || mode == gmDynamicEvent || mode == gmTrainLoad))
            *Modes = true;
    }
    return acts;
}

} // namespace veltrik
