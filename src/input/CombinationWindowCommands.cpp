#include "input/CombinationWindowCommands.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <string_view>

#include "analysis/TResultaten.h"
#include "base/Errors.h"
#include "base/ExpressionEvaluator.h"
#include "model/LoadGroupFlags.h"
#include "model/TCombinaties.h"

namespace veltrik {

namespace {

// A factor is taken as present above this magnitude.
constexpr double kFactorPresent = 1e-6;

bool IsAmericanSeismicCode(int32_t Code)
{
    return Code == scASCE710 || Code == scNSR10;
}

std::string_view WithoutOuterBlanks(std::string_view s)
{
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Names are the same when they read the same in the list: case and blanks at either end aside.
bool SameTextIgnoringCase(const std::string& x, const std::string& y)
{
    const std::string_view a = WithoutOuterBlanks(x), b = WithoutOuterBlanks(y);
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char p, char q) {
               return std::toupper(static_cast<unsigned char>(p)) == std::toupper(static_cast<unsigned char>(q));
           });
}

bool NameTaken(const TCombinaties& Combinations, const std::string& Name, int32_t SkipRow)
{
    for (int32_t i = 1; i <= Combinations.Count(); ++i) {
        const TCombinatie* c = Combinations.StaticCombinations[static_cast<size_t>(i - 1)].get();
        if (i != SkipRow && c && SameTextIgnoringCase(c->Name, Name))
            return true;
    }
    return false;
}

} // namespace

std::string FormatTextArgs(const std::string& Fmt, const std::vector<std::string>& Args)
{
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < Fmt.size(); ++i) {
        if (Fmt[i] != '%' || i + 1 >= Fmt.size()) {
            out += Fmt[i];
            continue;
        }
        if (Fmt[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        const size_t end = Fmt.find_first_of("dfsu", i + 1);
        const bool plain =
            end != std::string::npos && end - i <= 4 && Fmt.find_first_not_of("0123456789.-", i + 1) == end;
        if (!plain || next >= Args.size()) {
            out += Fmt[i];
            continue;
        }
        out += Args[next++];
        i = end;
    }
    return out;
}

std::string FormatIntegerText(const std::string& Fmt, int64_t N)
{
    return FormatTextArgs(Fmt, {std::to_string(N)});
}

TCombinatie* CombinationAtRow(const TCombinaties& Combinations, int32_t Row)
{
    if (Row < 1)
        return nullptr;
    if (Row <= Combinations.Count())
        return Combinations.StaticCombinations[static_cast<size_t>(Row - 1)].get();
    Row -= Combinations.Count();
    if (Row <= Combinations.DynamicCount())
        return Combinations.GetDynamic(Row);
    Row -= Combinations.DynamicCount();
    if (Row <= Combinations.MultimodalListCount())
        return Combinations.GetMultimodal(Row);
    return nullptr;
}

bool DeleteCombinationRows(TCombinaties& Combinations, TResultaten* Results, int32_t First, int32_t Last)
{
    bool stale = false;
    const int32_t staticCount = Combinations.Count();
    for (int32_t row = Last; row >= First; --row) {
        if (row < 1)
            break;
        if (row > staticCount) {
            Combinations.DeleteDynamic(row - staticCount);
            continue;
        }
        Combinations.DeleteCombination(row);
        if (Results && row <= Results->CombinationResults().Count()) {
            Results->CombinationResults().Delete(row);
            stale = true;
        }
    }
    return stale;
}

bool DeleteFilteredCombinations(TCombinaties& Combinations, TResultaten* Results, std::vector<int32_t> Numbers)
{
    if (Results)
        Results->LimitStateResults().Clear();
    std::sort(Numbers.begin(), Numbers.end(), std::greater<>());
    Numbers.erase(std::unique(Numbers.begin(), Numbers.end()), Numbers.end());
    bool deleted = false;
    for (int32_t n : Numbers) {
        if (n < 1 || n > Combinations.Count())
            continue;
        Combinations.DeleteCombination(n);
        if (Results && n <= Results->CombinationResults().Count())
            Results->CombinationResults().Delete(n);
        deleted = true;
    }
    return deleted;
}

void FinishCombinationsWindow(const TCombinaties& Combinations, TResultaten* Results, bool EnvelopesStale)
{
    if (!Results || !Results->CombinationResults().HasSeries())
        return;
    if (EnvelopesStale)
        Results->LimitStateResults().CollectFromCombinations(Combinations, Results->CombinationResults(), nullptr);
    Results->FillSeriesNameList(false);
}

std::unique_ptr<TCombinatie> NewCombinationTemplate(const TCombinaties& Combinations, const std::string& NameFormat)
{
    auto comb = std::make_unique<TCombinatie>();
    TCombinaties::ResetCombination(*comb);
    const int32_t number = Combinations.Count() + Combinations.DynamicCount() + 1;
    comb->Name = FormatIntegerText(NameFormat, number);
    for (int32_t g = 0; g <= 50; ++g) {
        comb->MaxFactor[g] = 1.0;
        comb->MinFactor[g] = 1.0;
        comb->PsiFactor[g] = 1.0;
        comb->SubCaseIndex[g] = 1;
        comb->GroupModes[g] = gmWhole;
    }
    return comb;
}

std::string UniqueNameExceptRow(const TCombinaties& Combinations, const std::string& Name, int32_t Row)
{
    std::string candidate = Name;
    for (int32_t i = 1; NameTaken(Combinations, candidate, Row); ++i) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, " (%d)", i);
        candidate = Name + suffix;
    }
    return candidate;
}

int32_t CombinationNameOwner(const TCombinaties& Combinations, const std::string& Name, const TCombinatie* Self)
{
    for (int32_t i = 1; i <= Combinations.Count(); ++i) {
        const TCombinatie* c = Combinations.StaticCombinations[static_cast<size_t>(i - 1)].get();
        if (c && c != Self && SameTextIgnoringCase(c->Name, Name))
            return i;
    }
    return 0;
}

uint8_t EditorGroupMode(int16_t GroupKind, double MaxFactor, double MinFactor, bool Marked, bool GroupUsed)
{
    if (GroupKind == 4 && std::fabs(MaxFactor) > kFactorPresent)
        return gmSeismic;
    if (GroupKind == 6 && GroupUsed)
        return gmDynamicEvent;
    if (GroupKind == 9)
        return gmTrainLoad;
    if (MaxFactor != MinFactor)
        return Marked ? gmSeparate : gmPattern;
    return gmWhole;
}

std::string EditorMarkFor(int16_t GroupKind)
{
    if (GroupKind == 3)
        return "*";
    if (GroupKind == 9)
        return "\xC2\xB0\xC2\xB0"; // "°°"
    return {};
}

std::optional<double> EvaluatedFactor(const std::string& Typed)
{
    try {
        const double value = EvaluateRealText(Typed);
        if (std::isfinite(value))
            return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::string EvaluatedFactorText(const std::string& Typed)
{
    const std::optional<double> value = EvaluatedFactor(Typed);
    if (!value)
        return {};
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", *value);
    return buffer;
}

TCombinationTypeButton TypeButtonOf(const TCombinatie& Comb)
{
    switch (Comb.Kind) {
    case ckServiceability:
        return Comb.LimitState == lsQuasiPermanent ? ctbQuasiPermanent
               : Comb.LimitState == lsFrequent     ? ctbFrequent
                                                   : ctbCharacteristic;
    case ckUltimate:
        return Comb.LimitState == lsSeismic ? ctbSeismic : Comb.LimitState == lsFire ? ctbFire : ctbFundamental;
    case ckLoadGroup:
        return ctbLoadGroup;
    case ckDynamic:
        return ctbDynamic;
    case ckMultimodal:
        return ctbMultimodal;
    default:
        return ctbCharacteristic;
    }
}

void ApplyTypeButton(TCombinationTypeButton Button, TCombinatie& Comb)
{
    struct TKindState {
        uint8_t Kind, LimitState;
    };
    static constexpr TKindState table[] = {
        {ckServiceability, lsCharacteristic}, {ckServiceability, lsFrequent}, {ckServiceability, lsQuasiPermanent},
        {ckUltimate, lsFundamental},          {ckUltimate, lsSeismic},        {ckUltimate, lsFire},
    };
    if (Button <= ctbFire) {
        Comb.Kind = table[Button].Kind;
        Comb.LimitState = table[Button].LimitState;
        return;
    }
    Comb.Kind = Button == ctbLoadGroup ? ckLoadGroup : Button == ctbDynamic ? ckDynamic : ckMultimodal;
}

int32_t GroundClassEntry(int32_t GroundClass, int32_t Code)
{
    const int32_t entry = IsAmericanSeismicCode(Code) ? GroundClass : GroundClass - 1;
    return entry >= 0 && entry <= 2 ? entry : -1;
}

bool GroundClassOfEntry(int32_t Entry, int32_t Code, int32_t& GroundClass)
{
    if (Entry < 0 || Entry > 2)
        return false;
    GroundClass = IsAmericanSeismicCode(Code) ? Entry : Entry + 1;
    return true;
}

} // namespace veltrik
