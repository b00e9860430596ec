#include "mainwindow/MaterialEstimateChoices.h"

#include "platform/PreferenceFolder.h"
#include "platform/TIniFile.h"

namespace veltrik {

namespace {

std::string IniFileName()
{
    return PreferenceFolder + ProgramIniName;
}

} // namespace

TEstimateChoices ReadEstimateChoices(const std::vector<std::string>& Names, const std::string& Section)
{
    TEstimateChoices c;
    c.Ticks.assign(Names.size(), false);
    try {
        const TIniFile ini(IniFileName());
        const int32_t scope = ini.ReadInteger(Section, "Structuren", 1);
        c.Scope = scope == 2 || scope == 3 ? scope : 1;
        const int32_t count = ini.ReadInteger(Section, "Aantal", 1);
        if (count <= 0 || count != static_cast<int32_t>(Names.size()))
            return c;
        for (int32_t i = 1; i <= count; ++i)
            if (ini.ReadString(Section, "Naam " + std::to_string(i), "") != Names[static_cast<size_t>(i - 1)])
                return c;
        for (int32_t i = 1; i <= count; ++i)
            c.Ticks[static_cast<size_t>(i - 1)] = ini.ReadBool(Section, "Checked " + std::to_string(i), false);
    } catch (...) {
        // The defaults stand.
    }
    return c;
}

void WriteEstimateChoices(int32_t Scope, const std::vector<std::string>& Names, const std::vector<bool>& Ticks,
                          const std::string& Section)
{
    try {
        TIniFile ini(IniFileName());
        ini.WriteInteger(Section, "Structuren", Scope);
        ini.WriteInteger(Section, "Aantal", static_cast<int32_t>(Names.size()));
        for (size_t i = 0; i < Names.size(); ++i) {
            ini.WriteString(Section, "Naam " + std::to_string(i + 1), Names[i]);
            ini.WriteBool(Section, "Checked " + std::to_string(i + 1), i < Ticks.size() && Ticks[i]);
        }
    } catch (...) {
        // The next showing starts from the defaults.
    }
}

std::vector<bool> EstimateFlags(int32_t Scope, const std::vector<bool>& Ticks, int32_t ActiveIndex, bool AllForScope1)
{
    std::vector<bool> flags(Ticks.size(), false);
    for (size_t i = 0; i < flags.size(); ++i) {
        if (Scope == 1)
            flags[i] = AllForScope1;
        else if (Scope == 2)
            flags[i] = Ticks[i];
        else
            flags[i] = static_cast<int32_t>(i) + 1 == ActiveIndex;
    }
    return flags;
}

std::string EstimateClipboardText(const TEstimateGrid& Grid)
{
    std::string text;
    for (const auto& row : Grid) {
        text += ' ';
        for (size_t c = 0; c < row.size(); ++c) {
            if (c > 0)
                text += '\t';
            text += row[c];
        }
        text += "\r\n";
    }
    return text;
}

} // namespace veltrik
