#include "files/PrintSettingsFile.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <map>

#include "model/ModelBlockSettings.h"
#include "model/StructureTables.h"
#include "platform/ScreenFonts.h"
#include "platform/TIniFile32.h"

namespace veltrik {

namespace {

// The plot entries in record order: the section suffix, the byte offset of the entry in the plot settings
// and what follows its 24-byte style ('d' displacement: "hk" int16 at 24 and "Max" double at 28;
// 'r' reinforcement: "Max" double at 24).
struct TPlotEntry {
    const char* Suffix;
    size_t Offset;
    char Extra;
};
constexpr TPlotEntry kPlotEntries[] = {
    {" doorbX", 0, 'd'},     {" doorbY", 36, 'd'},    {" doorbZ", 72, 'd'},    {" norm", 108, 0},
    {" dwarsY", 132, 0},     {" dwarsZ", 156, 0},     {" momY", 180, 0},       {" momZ", 204, 0},
    {" momX", 228, 0},       {" sigmaDBO", 252, 0},   {" sigmaTBO", 276, 0},   {" sigmaDLR", 300, 0},
    {" sigmaTLR", 324, 0},   {" staal1", 348, 0},     {" staal2", 372, 0},     {" wapY", 396, 'r'},
    {" wapZ", 428, 'r'},     {" wapBY", 460, 'r'},    {" wapBZ", 492, 'r'},
};
// The int16 fields of a style and their offsets; "MaxValue" is the double at 12.
constexpr std::pair<const char*, size_t> kStyleWords[] = {
    {"GT", 0}, {"orde", 2}, {"Results", 4}, {"Best", 6}, {"Rainbow", 8}};
constexpr size_t kMaxValueOffset = 12, kArcOffset = 20;

constexpr const char* kDisplayItems[13] = {
    "showKnNum",  "showSch", "showStPt",      "showStNum",      "showStLen",     "showSektieNaam", "showSektie0rient",
    "showSektie3D", "showMat", "showStKwal", "showKnikLenIn", "showKnikLenUit", "showKipVerst"};
constexpr size_t kShowWaLast = 39;

constexpr const char* kDataKeys[10] = {"DataKnopen", "DataLijnen",   "DataPlaten",  "Sekties",      "Materialen",
                                       "KnoopLasten", "LijnLasten", "PlaatLasten", "EigenGStaven", "EigenGPlaten"};
constexpr const char* kLateKeys[8] = {"Verbindingen", "Combinatiecoefficienten", "DataDiafragma", "correlatie",
                                      "SeismischActie", "ModaleMassa", "DynamischActie", "ModaleDemping"};
constexpr const char* kLimitStates[10] = {" UGT min",    " UGT max",    " GGT ZC min", " GGT ZC max", " GGT QP min",
                                          " GGT QP max", " GGT FC min", " GGT FC max", " UGT FI min", " UGT FI max"};
const char* const kFieldGroups[6] = {"HeadL", "HeadM", "HeadR", "FootL", "FootM", "FootR"};

constexpr const char* kGeneral = "General Info";
constexpr const char* kHeadFoot = "HeadAndFoot";

double DoubleAt(const TPlotOptions& o, size_t at)
{
    double v;
    std::memcpy(&v, o.Bytes.data() + at, sizeof v);
    return v;
}
void SetDoubleAt(TPlotOptions& o, size_t at, double v)
{
    std::memcpy(o.Bytes.data() + at, &v, sizeof v);
}
int32_t Int32At(const uint8_t* p)
{
    int32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
void SetInt32At(uint8_t* p, int32_t v)
{
    std::memcpy(p, &v, sizeof v);
}

// The free text of a page field (a short string of 255).
std::string FieldText(const THeaderField& f)
{
    return std::string(reinterpret_cast<const char*>(f.Text + 1), f.Text[0]);
}
void SetFieldText(THeaderField& f, const std::string& s)
{
    const size_t n = std::min<size_t>(s.size(), 255);
    f.Text[0] = static_cast<uint8_t>(n);
    std::memcpy(f.Text + 1, s.data(), n);
}
THeaderField& PageField(int i)
{
    return i < 3 ? PageHeader.Fields[i] : PageFooter.Fields[i - 3];
}

// The content's flags and values in record order, each with its key; one list serves writing and reading.
struct TContentFlag {
    const char* Key;
    uint8_t TPrintAlgemeneGegevens::*Field;
};
constexpr TContentFlag kLeadingFlags[] = {{"Geometrie", &TPrintAlgemeneGegevens::PrintGeometry},
                                          {"last", &TPrintAlgemeneGegevens::PrintLoads},
                                          {"plot", &TPrintAlgemeneGegevens::PrintPlots},
                                          {"lijst", &TPrintAlgemeneGegevens::PrintDesignParameters},
                                          {"results", &TPrintAlgemeneGegevens::Option5}};
constexpr TContentFlag kMiddleFlags[] = {{"LastenCoef", &TPrintAlgemeneGegevens::PrintCombinations},
                                         {"ParBeton", &TPrintAlgemeneGegevens::PrintConcrete},
                                         {"ParStaal", &TPrintAlgemeneGegevens::PrintSteel},
                                         {"ParHout", &TPrintAlgemeneGegevens::PrintTimber},
                                         {"Structuur", &TPrintAlgemeneGegevens::Option21},
                                         {"KritComb", &TPrintAlgemeneGegevens::PrintCriticalCombinations}};

uint8_t& DataFlag(TPrintAlgemeneGegevens& c, int i)
{
    return i < 9 ? c.Options8To16[static_cast<size_t>(i)] : c.NotStored1;
}
uint8_t& LateFlag(TPrintAlgemeneGegevens& c, int i)
{
    if (i < 6)
        return c.Options29To34[static_cast<size_t>(i)];
    return i == 6 ? c.Option35 : c.Option36;
}

int32_t FileLineCount(const TIniFile32& F)
{
    return static_cast<int32_t>(std::min<size_t>(F.Lines().size(), INT32_MAX));
}

std::string Upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

void WriteFlag(TIniFile32& F, const char* section, const std::string& key, uint8_t v)
{
    F.WriteBool(section, key, v != 0);
}
uint8_t ReadFlag(TIniFile32& F, const char* section, const std::string& key)
{
    return F.ReadBool(section, key, false) ? 1 : 0;
}

void WriteLists(TIniFile32& F, const char* section, const std::vector<uint8_t>* lists, int count, size_t entries)
{
    F.WriteInteger(section, "ListCount", static_cast<int32_t>(entries));
    for (int q = 1; q <= count; ++q)
        for (size_t i = 1; i <= entries; ++i) {
            const std::vector<uint8_t>& l = lists[q - 1];
            WriteFlag(F, section, "Count " + std::to_string(q) + " " + std::to_string(i),
                      i <= l.size() ? l[i - 1] : 0);
        }
}

// Rule of the series lists: current entry j takes the stored flag of the stored position with its name.
void ReadLists(TIniFile32& F, const char* section, std::vector<uint8_t>* lists, int count,
               const std::vector<int32_t>& storedPosition, const std::vector<int>& firstFlagLists)
{
    const int32_t storedLength = F.ReadInteger(section, "ListCount", 0);
    for (int q = 1; q <= count; ++q) {
        std::vector<uint8_t>& l = lists[q - 1];
        l.assign(storedPosition.size(), 0);
        for (size_t j = 0; j < storedPosition.size(); ++j) {
            const int32_t k = storedPosition[j];
            if (k >= 1 && k <= storedLength)
                l[j] = ReadFlag(F, section, "Count " + std::to_string(q) + " " + std::to_string(k));
        }
    }
    // Lists that count only their first entry take it whatever the names.
    for (int q : firstFlagLists) {
        std::vector<uint8_t>& l = lists[q - 1];
        if (!l.empty() && storedLength >= 1)
            l[0] = ReadFlag(F, section, "Count " + std::to_string(q) + " 1");
    }
}

} // namespace

void SavePrintSettingsFile(TIniFile32& F, const TPrintSettingsWork& W, const std::vector<std::string>& SeriesNames)
{
    // 1. Plot entries and the result-display maxima.
    for (const TPlotEntry& e : kPlotEntries) {
        const std::string section = std::string("Plot") + e.Suffix;
        for (const auto& [key, at] : kStyleWords)
            F.WriteInteger(section, key, W.PlotSettings.W(e.Offset + at));
        F.WriteFloat(section, "MaxValue", DoubleAt(W.PlotSettings, e.Offset + kMaxValueOffset));
        F.WriteInteger(section, "Arc", W.PlotSettings.W(e.Offset + kArcOffset));
        if (e.Extra == 'd') {
            F.WriteInteger(section, "hk", W.PlotSettings.W(e.Offset + 24));
            F.WriteFloat(section, "Max", DoubleAt(W.PlotSettings, e.Offset + 28));
        } else if (e.Extra == 'r') {
            F.WriteFloat(section, "Max", DoubleAt(W.PlotSettings, e.Offset + 24));
        }
    }
    F.WriteInteger("PlotMaxUitw", "Value", ModelViewState.MaxDisplacementPoints);
    F.WriteInteger("PlotMaxUitwLast", "Value", ModelViewState.MaxLoadPoints);
    F.WriteInteger("PlotMaxUitwReactie", "Value", ModelViewState.MaxReactionPoints);

    // 2. Header and footer.
    for (int i = 0; i < 6; ++i) {
        const THeaderField& f = PageField(i);
        const std::string g = kFieldGroups[i];
        F.WriteBool(kHeadFoot, g + " Visible", f.Used != 0);
        F.WriteInteger(kHeadFoot, g + " Kind", f.Kind);
        F.WriteInteger(kHeadFoot, g + " Page", f.FirstPage);
        F.WriteString(kHeadFoot, g + " String", FieldText(f));
    }
    const auto advanced = [&](const char* what, bool use, const std::vector<std::string>& lines) {
        const std::string w = what;
        F.WriteBool(kHeadFoot, w + "Advanced", use);
        F.WriteInteger(kHeadFoot, w + "AdvLines", static_cast<int32_t>(lines.size()));
        for (size_t n = 1; n <= lines.size(); ++n)
            F.WriteString(kHeadFoot, w + "AdvLine " + std::to_string(n), lines[n - 1]);
    };
    advanced("Head", UseAdvancedHeader, AdvancedHeaderLines);
    advanced("Foot", UseAdvancedFooter, AdvancedFooterLines);

    // 3. Margins (stored left, right, top, bottom; written left, top, right, bottom).
    F.WriteInteger("Margins", "MargeLM", PageMargins[0]);
    F.WriteInteger("Margins", "MargeBM", PageMargins[2]);
    F.WriteInteger("Margins", "MargeRM", PageMargins[1]);
    F.WriteInteger("Margins", "MargeOM", PageMargins[3]);

    // 4. Report font.
    F.WriteInteger("PrintFont", "Number", ReportFontIndex);
    F.WriteInteger("PrintFont", "Size", ReportFontSize);
    const auto& fonts = ScreenFonts();
    F.WriteString("PrintFont", "Name",
                  ReportFontIndex >= 0 && static_cast<size_t>(ReportFontIndex) < fonts.size()
                      ? fonts[static_cast<size_t>(ReportFontIndex)]
                      : std::string());

    // 5. Display switches.
    for (int o = 0; o < 13; ++o) {
        const std::string item = kDisplayItems[o];
        WriteFlag(F, "AfbAlg", "Geom " + item, W.DisplaySwitches[static_cast<size_t>(3 * o)]);
        WriteFlag(F, "AfbAlg", "Last " + item, W.DisplaySwitches[static_cast<size_t>(3 * o + 1)]);
        WriteFlag(F, "AfbAlg", "Plot " + item, W.DisplaySwitches[static_cast<size_t>(3 * o + 2)]);
    }
    WriteFlag(F, "AfbAlg", "showWaLast", W.DisplaySwitches[kShowWaLast]);

    // 6. Content.
    TPrintAlgemeneGegevens c = W.Content;
    for (const TContentFlag& f : kLeadingFlags)
        WriteFlag(F, kGeneral, f.Key, c.*f.Field);
    for (int g = 0; g < LoadGroupTableSize; ++g)
        F.WriteString(kGeneral, "LastNaam " + std::to_string(g), LoadGroupTable[g].GetName());
    for (int g = 0; g < LoadGroupTableSize; ++g)
        WriteFlag(F, kGeneral, "Lasten " + std::to_string(g), c.PrintLoadGroups[static_cast<size_t>(g)]);
    for (int i = 0; i < 10; ++i)
        WriteFlag(F, kGeneral, kDataKeys[i], DataFlag(c, i));
    for (const TContentFlag& f : kMiddleFlags)
        WriteFlag(F, kGeneral, f.Key, c.*f.Field);
    F.WriteInteger(kGeneral, "WhatToPrintResults", c.Value23);
    F.WriteInteger(kGeneral, "WhatToPrintData", c.Value24);
    WriteFlag(F, kGeneral, "Maxima", c.Option25);
    F.WriteInteger(kGeneral, "MaximaCount", c.Value26);
    for (size_t n = 1; n <= c.FurtherLoadEntries.size(); ++n)
        WriteFlag(F, kGeneral, "Combination " + std::to_string(n), c.FurtherLoadEntries[n - 1]);
    F.WriteInteger(kGeneral, "View Geometry", c.Value27);
    F.WriteInteger(kGeneral, "View Loads", Int32At(c.NotStored4.data()));
    for (int q = 1; q <= 22; ++q)
        F.WriteInteger(kGeneral, "View Plot " + std::to_string(q), Int32At(c.OptionBlock.data() + 4 * (q - 1)));
    for (int i = 0; i < 8; ++i)
        WriteFlag(F, kGeneral, kLateKeys[i], LateFlag(c, i));
    WriteFlag(F, kGeneral, "Brandcurve", c.FurtherOptions[0]);
    WriteFlag(F, kGeneral, "SektieNabrand", c.FurtherOptions[2]);
    WriteFlag(F, kGeneral, "FirePaint", c.FurtherOptions[3]);

    // 7. Report maxima.
    for (int n = 1; n <= 14; ++n)
        F.WriteInteger("MaxValues", "Result " + std::to_string(n), ReportMaxValues[static_cast<size_t>(n - 1)]);

    // 8. Limit-state envelope pairs: the dialog marks none.
    for (int q = 1; q <= 22; ++q)
        for (const char* ls : kLimitStates)
            F.WriteString("PlotResults", "Plot " + std::to_string(q) + ls, "0");
    for (int r = 1; r <= 18; ++r)
        for (const char* ls : kLimitStates)
            F.WriteString("PlotResults", "Results " + std::to_string(r) + ls, "0");

    // 9. Structure choice.
    const TPrintAlgemeneGegevens_Halbek& p = W.StructureChoice;
    const char* const halbek = "General_Halbek Info";
    WriteFlag(F, halbek, "LastendalingsTabel", p.PrintLoadDescent);
    WriteFlag(F, halbek, "dimensie", p.PrintDimensions);
    WriteFlag(F, halbek, "BerekeningsParameters", p.Option3);
    WriteFlag(F, halbek, "Raming", p.PrintQuantities);
    WriteFlag(F, halbek, "allesafdr", p.PrintAllStructures);
    for (size_t n = 1; n <= p.StructureSelection.size(); ++n)
        WriteFlag(F, halbek, "raamwerk " + std::to_string(n), p.StructureSelection[n - 1]);

    // 10 to 12. Series names and lists.
    F.WriteInteger("CombinationNames", "ListCount", static_cast<int32_t>(SeriesNames.size()));
    for (size_t n = 1; n <= SeriesNames.size(); ++n)
        F.WriteString("CombinationNames", "Count " + std::to_string(n), SeriesNames[n - 1]);
    WriteLists(F, "PlotLists", W.SeriesLists.data(), PlotSelectionCount, SeriesNames.size());
    WriteLists(F, "ResultLists", W.ResultLists.data(), PrintSelectionCount, SeriesNames.size());
}

void LoadPrintSettingsFile(TIniFile32& F, TPrintSettingsWork& W, const std::vector<std::string>& SeriesNames,
                           int32_t CombinationCount, int32_t StructureCount)
{
    // 1. Plot entries; "GT" and "orde" come back as 1 whatever the file holds.
    for (const TPlotEntry& e : kPlotEntries) {
        const std::string section = std::string("Plot") + e.Suffix;
        for (const auto& [key, at] : kStyleWords)
            W.PlotSettings.SetW(e.Offset + at, static_cast<int16_t>(F.ReadInteger(section, key, 0)));
        SetDoubleAt(W.PlotSettings, e.Offset + kMaxValueOffset, F.ReadFloat(section, "MaxValue", 0));
        W.PlotSettings.SetW(e.Offset + kArcOffset, static_cast<int16_t>(F.ReadInteger(section, "Arc", 0)));
        if (e.Extra == 'd') {
            W.PlotSettings.SetW(e.Offset + 24, static_cast<int16_t>(F.ReadInteger(section, "hk", 0)));
            SetDoubleAt(W.PlotSettings, e.Offset + 28, F.ReadFloat(section, "Max", 0));
        } else if (e.Extra == 'r') {
            SetDoubleAt(W.PlotSettings, e.Offset + 24, F.ReadFloat(section, "Max", 0));
        }
        W.PlotSettings.SetW(e.Offset + 0, 1);
        W.PlotSettings.SetW(e.Offset + 2, 1);
    }
    ModelViewState.MaxDisplacementPoints = F.ReadInteger("PlotMaxUitw", "Value", 40);
    ModelViewState.MaxLoadPoints = F.ReadInteger("PlotMaxUitwLast", "Value", 40);
    ModelViewState.MaxReactionPoints = F.ReadInteger("PlotMaxUitwReactie", "Value", 40);

    // 2. Header and footer.
    for (int i = 0; i < 6; ++i) {
        THeaderField& f = PageField(i);
        const std::string g = kFieldGroups[i];
        f.Used = F.ReadBool(kHeadFoot, g + " Visible", false) ? 1 : 0;
        f.Kind = F.ReadInteger(kHeadFoot, g + " Kind", 0);
        f.FirstPage = F.ReadInteger(kHeadFoot, g + " Page", 0);
        SetFieldText(f, F.ReadString(kHeadFoot, g + " String", DefaultPageFieldText));
    }
    const auto advanced = [&](const char* what, bool& use, std::vector<std::string>& lines) {
        const std::string w = what;
        use = F.ReadBool(kHeadFoot, w + "Advanced", false);
        // A count beyond the lines of the file cannot be real: every stored line is one line of the file.
        const int32_t n = std::clamp(F.ReadInteger(kHeadFoot, w + "AdvLines", 0), 0, FileLineCount(F));
        std::vector<std::string> read;
        for (int32_t k = 1; k <= n; ++k)
            read.push_back(F.ReadString(kHeadFoot, w + "AdvLine " + std::to_string(k), ""));
        lines = std::move(read);
    };
    advanced("Head", UseAdvancedHeader, AdvancedHeaderLines);
    advanced("Foot", UseAdvancedFooter, AdvancedFooterLines);

    // 3. Margins.
    PageMargins[0] = F.ReadInteger("Margins", "MargeLM", 0);
    PageMargins[2] = F.ReadInteger("Margins", "MargeBM", 0);
    PageMargins[1] = F.ReadInteger("Margins", "MargeRM", 0);
    PageMargins[3] = F.ReadInteger("Margins", "MargeOM", 0);

    // 4. Report font: by name first, else by number when that indexes an installed font.
    const int32_t number = F.ReadInteger("PrintFont", "Number", ReportFontIndex);
    ReportFontSize = F.ReadInteger("PrintFont", "Size", ReportFontSize);
    const auto& fonts = ScreenFonts();
    const std::string name = Upper(F.ReadString("PrintFont", "Name", ""));
    const auto byName = std::find_if(fonts.begin(), fonts.end(), [&](const std::string& f) { return Upper(f) == name; });
    if (!name.empty() && byName != fonts.end())
        ReportFontIndex = static_cast<int32_t>(byName - fonts.begin());
    else if (number >= 0 && static_cast<size_t>(number) < fonts.size())
        ReportFontIndex = number;

    // 5. Display switches; "showWaLast" is not read: loading sets it.
    for (int o = 0; o < 13; ++o) {
        const std::string item = kDisplayItems[o];
        W.DisplaySwitches[static_cast<size_t>(3 * o)] = ReadFlag(F, "AfbAlg", "Geom " + item);
        W.DisplaySwitches[static_cast<size_t>(3 * o + 1)] = ReadFlag(F, "AfbAlg", "Last " + item);
        W.DisplaySwitches[static_cast<size_t>(3 * o + 2)] = ReadFlag(F, "AfbAlg", "Plot " + item);
    }
    W.DisplaySwitches[kShowWaLast] = 1;

    // 6. Content.
    TPrintAlgemeneGegevens& c = W.Content;
    for (const TContentFlag& f : kLeadingFlags)
        c.*f.Field = ReadFlag(F, kGeneral, f.Key);
    std::array<uint8_t, LoadGroupTableSize> groups{};
    for (int g = 0; g < LoadGroupTableSize; ++g) {
        const uint8_t flag = ReadFlag(F, kGeneral, "Lasten " + std::to_string(g));
        const std::string stored = F.ReadString(kGeneral, "LastNaam " + std::to_string(g), "");
        if (stored == LoadGroupTable[g].GetName()) {
            groups[static_cast<size_t>(g)] = flag;
            continue;
        }
        // The group was renumbered: the flag follows its name, or is dropped.
        for (int h = 0; h < LoadGroupTableSize; ++h)
            if (LoadGroupTable[h].GetName() == stored) {
                groups[static_cast<size_t>(h)] = flag;
                break;
            }
    }
    c.PrintLoadGroups = groups;
    for (int i = 0; i < 10; ++i)
        DataFlag(c, i) = ReadFlag(F, kGeneral, kDataKeys[i]);
    for (const TContentFlag& f : kMiddleFlags)
        c.*f.Field = ReadFlag(F, kGeneral, f.Key);
    c.Value23 = F.ReadInteger(kGeneral, "WhatToPrintResults", 1);
    c.Value24 = F.ReadInteger(kGeneral, "WhatToPrintData", 1);
    const int32_t older = F.ReadInteger(kGeneral, "WhatToPrint", -1);
    if (older != -1)
        c.Value23 = c.Value24 = older;
    c.Option25 = ReadFlag(F, kGeneral, "Maxima");
    c.Value26 = F.ReadInteger(kGeneral, "MaximaCount", 0);
    c.FurtherLoadEntries.assign(static_cast<size_t>(std::max(0, CombinationCount)), 0);
    for (size_t n = 1; n <= c.FurtherLoadEntries.size(); ++n)
        c.FurtherLoadEntries[n - 1] = ReadFlag(F, kGeneral, "Combination " + std::to_string(n));
    c.Value27 = F.ReadInteger(kGeneral, "View Geometry", 1);
    SetInt32At(c.NotStored4.data(), F.ReadInteger(kGeneral, "View Loads", 1));
    for (int q = 1; q <= 22; ++q)
        SetInt32At(c.OptionBlock.data() + 4 * (q - 1), F.ReadInteger(kGeneral, "View Plot " + std::to_string(q), 1));
    for (int i = 0; i < 8; ++i)
        LateFlag(c, i) = ReadFlag(F, kGeneral, kLateKeys[i]);
    c.FurtherOptions[0] = ReadFlag(F, kGeneral, "Brandcurve");
    c.FurtherOptions[2] = ReadFlag(F, kGeneral, "SektieNabrand");
    c.FurtherOptions[3] = ReadFlag(F, kGeneral, "FirePaint");

    // 7. Report maxima.
    for (int n = 1; n <= 14; ++n)
        ReportMaxValues[static_cast<size_t>(n - 1)] =
            F.ReadInteger("MaxValues", "Result " + std::to_string(n), DefaultReportMaxValues[static_cast<size_t>(n - 1)]);

    // 8. "PlotResults" changes nothing.

    // 9. Structure choice.
    TPrintAlgemeneGegevens_Halbek& p = W.StructureChoice;
    const char* const halbek = "General_Halbek Info";
    p.PrintLoadDescent = ReadFlag(F, halbek, "LastendalingsTabel");
    p.PrintDimensions = ReadFlag(F, halbek, "dimensie");
    p.Option3 = ReadFlag(F, halbek, "BerekeningsParameters");
    p.PrintQuantities = ReadFlag(F, halbek, "Raming");
    p.PrintAllStructures = ReadFlag(F, halbek, "allesafdr");
    p.StructureSelection.assign(static_cast<size_t>(std::max(0, StructureCount)), 0);
    for (size_t n = 1; n <= p.StructureSelection.size(); ++n)
        p.StructureSelection[n - 1] = ReadFlag(F, halbek, "raamwerk " + std::to_string(n));

    // 10 to 12. Series lists by name: the last stored entry of a name wins.
    const int32_t storedCount = std::clamp(F.ReadInteger("CombinationNames", "ListCount", 0), 0, FileLineCount(F));
    std::map<std::string, int32_t> stored;
    for (int32_t n = 1; n <= storedCount; ++n) {
        const std::string name = F.ReadString("CombinationNames", "Count " + std::to_string(n), "");
        stored[name] = n;
    }
    std::vector<int32_t> position(SeriesNames.size(), 0);
    for (size_t j = 0; j < SeriesNames.size(); ++j) {
        const auto it = stored.find(SeriesNames[j]);
        if (it != stored.end())
            position[j] = it->second;
    }
    ReadLists(F, "PlotLists", W.SeriesLists.data(), PlotSelectionCount, position, {14, 15, 16, 17, 18, 19});
    ReadLists(F, "ResultLists", W.ResultLists.data(), PrintSelectionCount, position, {9, 10, 11, 12, 13, 14});
}

} // namespace veltrik
