#include "model/CombinationTextForm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/LanguageTable.h"
#include "base/NumberText.h"
#include "model/LoadGroupFlags.h"
#include "model/NationalCodeDefaults.h"
#include "model/ResultCaptions.h"
#include "model/TCombinaties.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr const char* kSeparateMark = "*";
constexpr const char* kTrainLoadMark = "\xC2\xB0\xC2\xB0"; // "°°"

bool IsAmericanCode(uint8_t CodeId)
{
    return CodeId == 5 || CodeId == 14;
}

std::string Fixed2(double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

// A factor as the text file keeps it: two decimals where they hold it, else as many as it takes (at most
// ten), so that 1.125 or 1/3 comes back as it went.
std::string FileFactor(double v)
{
    constexpr double kSame = 1e-12;
    for (int decimals = 2; decimals <= 10; ++decimals) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
        if (std::fabs(std::strtod(buffer, nullptr) - v) <= kSame * std::max(1.0, std::fabs(v)))
            return buffer;
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

// The caption number of the limit-state cell, 0 for none.
int CaptionNumber(const TCombinatie& c)
{
    if (c.Kind == ckUltimate)
        return c.LimitState == lsSeismic ? 4 : c.LimitState == lsFire ? 6 : 1;
    if (c.Kind == ckServiceability)
        return c.LimitState == lsCharacteristic ? 2 : c.LimitState == lsQuasiPermanent ? 3
               : c.LimitState == lsFrequent ? 5 : 0;
    return 0;
}

std::string Fallback(int number)
{
    switch (number) {
    case MsgLoadGroupCaption: return "Load group";
    case MsgNameHeader: return "Name";
    case MsgLimitStateHeader: return "Limit state";
    case MsgDynamicCaption: return "Dynamic";
    default: return {};
    }
}

std::string GridText(int number)
{
    const std::string t = CombinationText(number);
    return t.rfind("Message ", 0) == 0 ? Fallback(number) : t;
}

bool IsBlank(const std::string& line)
{
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

// The row of a dynamic combination: its limit-state cell names the dynamic kind, in whatever language the
// file was written. Its cells describe time functions, which the text does not hold to read back.
bool IsDynamicRow(std::string line)
{
    std::string cell;
    SplitAtTab(line, cell);
    SplitAtTab(line, cell);
    SplitAtTab(line, cell);
    if (cell.empty())
        return false;
    if (cell == GridText(MsgDynamicCaption) || cell == Fallback(MsgDynamicCaption))
        return true;
    // Every language column of the text table.
    for (int column = 1; column <= 10; ++column)
        if (cell == GetLanguageText(0, MsgDynamicCaption, column))
            return true;
    return false;
}

// A static combination gives group G a factor that acts.
bool GivesFactor(const TCombinaties& Combinations, int32_t G)
{
    for (const auto& c : Combinations.StaticCombinations)
        if (c && c->Kind != ckVector && c->PsiFactor[G] != 0.0 && (c->MaxFactor[G] != 0.0 || c->MinFactor[G] != 0.0))
            return true;
    return false;
}

} // namespace

std::vector<int32_t> CollectShownGroups(const TCombinaties& Combinations)
{
    TCombinaties probe;
    probe.UpdateUsedLoadGroups();
    const bool seismic = Combinations.MultimodalCount() > 0;
    std::vector<int32_t> shown;
    for (int32_t g = 0; g < LoadGroupTableSize; ++g) {
        if (LoadGroupExcluded[g] != 0)
            continue;
        // A seismic group carries no loads of its own; its factor scales the seismic action, so a
        // combination that gives it one uses it even without a multimodal combination.
        if (g == 0 || probe.IsLoadGroupUsed(g) ||
            (LoadGroupKinds[g] == 4 && (seismic || GivesFactor(Combinations, g))))
            shown.push_back(g);
    }
    return shown;
}

std::string FactorCellText(double Psi, double Max, double Min, uint8_t Mode, uint8_t CodeId, bool Whole)
{
    if (Whole)
        return WholeFactorCellText(Psi, Max, Min, Mode, CodeId);
    // A group with no maximum but a minimum factor still acts (at its minimum in a pattern): only a group
    // without either, or without psi, is written as not acting, so that the minimum comes back on reading.
    if (Psi == 0.0 || (Max == 0.0 && Min == 0.0))
        return "0.00";
    std::string cell;
    if (!IsAmericanCode(CodeId))
        cell = Fixed2(Psi) + " x ";
    if (Max == Min)
        cell += IsAmericanCode(CodeId) ? Fixed2(Min) : Fixed2(Max);
    else
        cell += "(" + Fixed2(Max) + " ~ " + Fixed2(Min) + ")";
    if (Mode == gmSeparate)
        cell += kSeparateMark;
    else if (Mode == gmTrainLoad)
        cell += kTrainLoadMark;
    return cell;
}

std::string WholeFactorCellText(double Psi, double Max, double Min, uint8_t Mode, uint8_t CodeId)
{
    // Only a group the combination leaves as a new one leaves it (psi 1, no factors, whole) reads "0.00":
    // a member at a factor of 0, or without psi, keeps what it holds.
    if (Psi == 1.0 && Max == 0.0 && Min == 0.0 && Mode == gmWhole)
        return "0.00";
    std::string cell;
    if (!IsAmericanCode(CodeId) || Psi != 1.0)
        cell = FileFactor(Psi) + " x ";
    // The reader takes a pattern, a separate and a train load from the bracketed pair only.
    if (Max == Min && Mode == gmWhole)
        return cell + FileFactor(Max);
    cell += "(" + FileFactor(Max) + " ~ " + FileFactor(Min) + ")";
    if (Mode == gmSeparate)
        cell += kSeparateMark;
    else if (Mode == gmTrainLoad)
        cell += kTrainLoadMark;
    return cell;
}

std::vector<std::vector<std::string>> CombinationGridRows(const TCombinaties& Combinations,
                                                          const std::vector<int32_t>& ShownGroups, bool Whole)
{
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> header{"", GridText(MsgNameHeader), GridText(MsgLimitStateHeader)};
    for (int32_t g : ShownGroups)
        header.push_back(LoadGroupTable[g].GetName());
    rows.push_back(header);
    const size_t width = header.size();
    for (int32_t i = 1; i <= Combinations.Count(); ++i) {
        const TCombinatie* c = Combinations.StaticCombinations[static_cast<size_t>(i - 1)].get();
        std::vector<std::string> row(width);
        if (c && c->Kind != ckVector) {
            row[0] = std::to_string(i);
            row[1] = c->Name;
            if (c->Kind == ckLoadGroup)
                row[2] = GridText(MsgLoadGroupCaption);
            else if (const int n = CaptionNumber(*c))
                row[2] = ResultCaption(n, SteelCodeId, false);
            for (size_t k = 0; k < ShownGroups.size(); ++k) {
                const int32_t g = ShownGroups[k];
                row[3 + k] = FactorCellText(c->PsiFactor[g], c->MaxFactor[g], c->MinFactor[g], c->GroupModes[g],
                                            SteelCodeId, Whole);
            }
        }
        rows.push_back(row);
    }
    for (int32_t i = 1; i <= Combinations.DynamicCount(); ++i) {
        TCombinatie* c = Combinations.GetDynamic(i);
        std::vector<std::string> row(width);
        row[0] = std::to_string(i);
        row[1] = c->Name;
        row[2] = GridText(MsgDynamicCaption);
        for (size_t k = 0; k < ShownGroups.size(); ++k) {
            std::string text;
            c->DynamicCoefficients[static_cast<size_t>(ShownGroups[k])].Describe(text);
            row[3 + k] = text.empty() ? "0" : text;
        }
        rows.push_back(row);
    }
    if (rows.size() == 1)
        rows.emplace_back(width);
    return rows;
}

void SplitAtTab(std::string& Line, std::string& Cell)
{
    const size_t tab = Line.find('\t');
    if (tab == std::string::npos) {
        Cell = Line;
        Line.clear();
        return;
    }
    Cell = Line.substr(0, tab);
    Line = Line.substr(tab + 1);
}

void SchrijfNaarTxtBestand(std::ostream& F, const TCombinaties& Combinations, const std::vector<int32_t>& ShownGroups)
{
    for (const auto& row : CombinationGridRows(Combinations, ShownGroups, true)) {
        for (size_t k = 0; k < row.size(); ++k)
            F << (k ? "\t" : "") << row[k];
        F << "\r\n";
    }
}

void BelastingsgevallenAfleiden(const std::string& Header, std::array<double, 52>& Columns,
                                const std::vector<int32_t>& ShownGroups)
{
    Columns.fill(-1.0);
    std::string line = Header;
    std::string cell;
    for (size_t k = 0; !line.empty() || k == 0; ++k) {
        SplitAtTab(line, cell);
        if (k >= 3 && k - 3 < Columns.size()) {
            for (int32_t g : ShownGroups)
                if (cell == LoadGroupTable[g].GetName()) {
                    Columns[k - 3] = g;
                    break;
                }
            // A column of a group that this grid does not show (yet): a seismic group read into a list
            // without a combination that uses it, or a file of another structure. Its factors are kept.
            for (int32_t g = 0; Columns[k - 3] < 0 && !cell.empty() && g < LoadGroupTableSize; ++g)
                if (LoadGroupExcluded[g] == 0 && cell == LoadGroupTable[g].GetName())
                    Columns[k - 3] = g;
        }
        if (line.empty())
            break;
    }
}

bool LeesVanTxtBestand(std::istream& F, int32_t Version, TCombinaties& Combinations,
                       const std::vector<int32_t>& ShownGroups)
{
    (void)Version;
    Combinations.Clear(false);
    std::string header;
    std::getline(F, header);
    if (!header.empty() && header.back() == '\r')
        header.pop_back();
    std::array<double, 52> columns{};
    BelastingsgevallenAfleiden(header, columns, ShownGroups);

    std::vector<std::string> lines;
    for (std::string line; std::getline(F, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A line of empty cells is the row of a grid without combinations. The rows of dynamic combinations
        // are left out: read as static combinations they would refuse the file (their time functions are no
        // numbers) or come in as load cases of zero factors. Like the reading of a combination file, the
        // reading leaves the list with the static combinations of the file only.
        if (!IsBlank(line) && !IsDynamicRow(line))
            lines.push_back(line);
    }
    Combinations.SetCapacity(static_cast<int32_t>(lines.size()));
    static const int kCaptionOrder[] = {4, 1, 2, 3, 5, 6};
    static const uint8_t kKinds[][2] = {{ckUltimate, lsSeismic},      {ckUltimate, lsFundamental},
                                        {ckServiceability, lsCharacteristic}, {ckServiceability, lsQuasiPermanent},
                                        {ckServiceability, lsFrequent}, {ckUltimate, lsFire}};
    for (size_t i = 0; i < lines.size(); ++i) {
        auto c = std::make_unique<TCombinatie>();
        TCombinaties::ResetCombination(*c);
        std::string line = lines[i];
        std::string cell;
        SplitAtTab(line, cell); // the number
        SplitAtTab(line, c->Name);
        SplitAtTab(line, cell);
        c->Kind = ckUnclassified;
        bool classified = false;
        for (int n = 0; n < 6 && !classified; ++n) {
            const std::string caption = ResultCaption(kCaptionOrder[n], SteelCodeId, false);
            // A family without this caption has nothing to compare.
            if (!caption.empty() && cell.find(caption) != std::string::npos) {
                c->Kind = kKinds[n][0];
                c->LimitState = kKinds[n][1];
                classified = true;
            }
        }
        if (!classified && cell.find(GridText(MsgLoadGroupCaption)) != std::string::npos)
            c->Kind = ckLoadGroup;
        for (size_t k = 0; !line.empty(); ++k) {
            SplitAtTab(line, cell);
            if (k >= columns.size() || columns[k] < 0)
                continue;
            const auto g = static_cast<size_t>(columns[k]);
            std::string rest = cell;
            const size_t x = cell.find('x');
            if (x != std::string::npos) {
                c->PsiFactor[g] = TextToReal(cell.substr(0, x));
                rest = cell.substr(x + 1);
            } else {
                // Codes whose cells leave the psi out: the rest reads as after "x".
                c->PsiFactor[g] = 1.0;
            }
            const size_t open = rest.find('(');
            if (open != std::string::npos) {
                const size_t close = rest.find(')', open);
                const std::string inner = rest.substr(open + 1, close == std::string::npos ? std::string::npos
                                                                                            : close - open - 1);
                const size_t tilde = inner.find('~');
                if (tilde != std::string::npos) {
                    c->MaxFactor[g] = TextToReal(inner.substr(0, tilde));
                    c->MinFactor[g] = TextToReal(inner.substr(tilde + 1));
                    c->GroupModes[g] = cell.find(kSeparateMark) != std::string::npos    ? gmSeparate
                                       : cell.find(kTrainLoadMark) != std::string::npos ? gmTrainLoad
                                                                                        : gmPattern;
                } else {
                    c->MaxFactor[g] = c->MinFactor[g] = TextToReal(inner);
                    c->GroupModes[g] = gmWhole;
                }
            } else {
                std::string number = rest;
                for (const char* mark : {kSeparateMark, kTrainLoadMark}) {
                    const size_t at = number.find(mark);
                    if (at != std::string::npos)
                        number.erase(at);
                }
                c->MaxFactor[g] = c->MinFactor[g] = TextToReal(number);
                c->GroupModes[g] = gmWhole;
            }
            switch (LoadGroupKinds[g]) {
            case 4: c->GroupModes[g] = gmSeismic; break;
            case 6: c->GroupModes[g] = gmDynamicEvent; break;
            case 9: c->GroupModes[g] = gmTrainLoad; break;
            default: break;
            }
            c->SubCaseIndex[g] = 1;
            c->SubCaseExpanded[g] = 0;
        }
        if (c->Name.empty()) {
            Combinations.StaticCombinations.clear();
            TMessageRequest request;
            request.Number = MsgCombinationWithoutName;
            request.Text = CombinationText(MsgCombinationWithoutName);
            request.Caption = CombinationText(MsgCombinationWithoutNameCaption);
            request.Type = TMsgDlgType::mtError;
            request.ButtonCaptions = {CombinationText(MsgCombinationWithoutNameButton)};
            MessageUi().Show(request);
            return false;
        }
        Combinations.CountRead(*c);
        Combinations.MakeNameUnique(*c);
        Combinations.StaticCombinations[i] = std::move(c);
    }
    Combinations.DeleteStaticVectors();
    return true;
}

} // namespace veltrik
