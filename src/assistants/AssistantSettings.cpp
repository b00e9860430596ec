#include "assistants/AssistantSettings.h"

#include <algorithm>

#include "assistants/AssistantText.h"
#include "platform/PreferenceFolder.h"
#include "platform/Messages.h"
#include "platform/TIniFile.h"
#include "base/MessageTexts.h"

namespace veltrik {

namespace {

constexpr size_t kProjectNameLength = 100;
const char* const kMaterial = "Material";
const char* const kGrafik = "Grafik";
const char* const kProjekte = "Projekte";

// A whole integer (blanks around allowed); false for anything else.
bool StrictInteger(std::string Text, int32_t& Value)
{
    TrimShortString(Text);
    if (Text.empty())
        return false;
    size_t at = (Text[0] == '+' || Text[0] == '-') ? 1 : 0;
    if (at == Text.size())
        return false;
    for (size_t i = at; i < Text.size(); ++i)
        if (Text[i] < '0' || Text[i] > '9')
            return false;
    try {
        Value = std::stoi(Text);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool ReadFlag(const TIniFile& Ini, const char* Section, const char* Key, bool Default)
{
    int32_t value = 0;
    return StrictInteger(Ini.ReadString(Section, Key, ""), value) ? value != 0 : Default;
}

std::string FlagText(bool B)
{
    return std::string(1, BoolToChar(B));
}

} // namespace

TAssistantState& AssistantState()
{
    static TAssistantState state;
    return state;
}

void ResetAssistantState()
{
    AssistantState() = TAssistantState();
}

std::string AssistantSettingsFile()
{
    return PreferenceFolder + "kvr.ini";
}

bool LengthUnitFactor(int32_t LengthUnit, double& Factor)
{
    static constexpr double kFactors[5] = {0.001, 0.01, 1, 0.0254, 0.3048};
    if (LengthUnit < 1 || LengthUnit > 5)
        return false;
    Factor = kFactors[LengthUnit - 1];
    return true;
}

float LengthInMetres(float Length, double Factor)
{
    return static_cast<float>(static_cast<long double>(Length) * Factor);
}

bool AngleUnitFactor(int32_t AngleUnit, double& Factor)
{
    static constexpr double kFactors[3] = {1.0, 57.29577951308232, 0.9000009000009};
    if (AngleUnit < 1 || AngleUnit > 3)
        return false;
    Factor = kFactors[AngleUnit - 1];
    return true;
}

void CopyStructureFileOptions(TStructureFileOptions& Options)
{
    Options.UeMaxM = Options.UeMaxN = Options.UeMaxQ = true;
    Options.UeMaxAlle = false;
    Options.Th2Teilung = 4;
    Options.Th2Rechnen = false;
}

void LoadAssistantSettings(const std::string& FileName, TAssistantState& State)
{
    const TIniFile ini(FileName);
    TMaterialSettings& m = State.Material;
    std::string text = ini.ReadString(kMaterial, "Material", "1 0");
    m.MaterialClass = static_cast<uint8_t>(TakeIntToken(text, true));
    m.Grade = static_cast<uint8_t>(TakeIntToken(text, true));
    m.EModul = static_cast<float>(ShortStrToReal(ini.ReadString(kMaterial, "EModul", "10000")));
    m.AlphaT = static_cast<float>(ShortStrToReal(ini.ReadString(kMaterial, "AlphaT", "4")));
    const std::string exponent = ini.ReadString(kMaterial, "AlphaTExp", "6");
    if (!StrictInteger(exponent, m.AlphaTExp)) {
        ShowMessage(MessageTextOr(mtxNotAnIntegerValue, "'%s' is not a valid integer value", {exponent}));
        return;
    }
    text = ini.ReadString(kMaterial, "Spannungen", "");
    for (float& s : m.Spannungen)
        s = static_cast<float>(TakeRealToken(text, true));
    text = ini.ReadString(kMaterial, "Bewehrung", "");
    m.Bewehrung[0] = static_cast<float>(TakeRealToken(text, true));
    m.Bewehrung[1] = static_cast<float>(TakeRealToken(text, true));
    m.BewehrungInt = TakeIntToken(text, true);
    m.BewehrungFlag = !text.empty() && text.back() == '1';
    m.DIN18800 = ReadFlag(ini, kMaterial, "DIN18800", true);
    m.EuroCode = ReadFlag(ini, kMaterial, "EuroCode", false);
    text = ini.ReadString(kGrafik, "Faktoren", "1 1 1 1 1 1");
    for (float& f : State.Graphic.Faktoren)
        f = static_cast<float>(TakeRealToken(text, true));
    State.Graphic.MasstabAuto = ReadFlag(ini, kGrafik, "MasstabAuto", true);
    State.ProjectNames = ini.ReadSection(kProjekte);
    CopyStructureFileOptions(State.Options);
}

void SaveAssistantSettings(const std::string& FileName, const TAssistantState& State)
{
    TIniFile ini(FileName);
    const TMaterialSettings& m = State.Material;
    ini.WriteString(kMaterial, "Material", std::to_string(m.MaterialClass) + " " + std::to_string(m.Grade));
    ini.WriteString(kMaterial, "EModul", FormatReal(0, 2, m.EModul));
    ini.WriteString(kMaterial, "AlphaT", FormatReal(0, 2, m.AlphaT));
    ini.WriteString(kMaterial, "AlphaTExp", std::to_string(m.AlphaTExp));
    std::string text;
    for (size_t i = 0; i < m.Spannungen.size(); ++i)
        text += (i ? " " : "") + FormatReal(0, 2, m.Spannungen[i]);
    ini.WriteString(kMaterial, "Spannungen", text);
    text = FormatReal(10, 2, m.Bewehrung[0]) + FormatReal(10, 2, m.Bewehrung[1]) +
           FormatReal(10, 2, static_cast<float>(m.BewehrungInt)) + " " + FlagText(m.BewehrungFlag);
    ini.WriteString(kMaterial, "Bewehrung", text);
    ini.WriteString(kMaterial, "DIN18800", FlagText(m.DIN18800));
    ini.WriteString(kMaterial, "EuroCode", FlagText(m.EuroCode));
    text.clear();
    for (float f : State.Graphic.Faktoren)
        text += FormatReal(8, 2, f);
    ini.WriteString(kGrafik, "Faktoren", text);
    ini.WriteString(kGrafik, "MasstabAuto", FlagText(State.Graphic.MasstabAuto));
    if (State.ProjectNames.empty())
        return;
    ini.EraseSection(kProjekte);
    for (const std::string& name : State.ProjectNames)
        ini.WriteString(kProjekte, name, "");
}

void AddProjectName(std::vector<std::string>& Names, std::string Name)
{
    if (Name.size() > kProjectNameLength)
        Name.resize(kProjectNameLength);
    TrimShortString(Name);
    if (Name.empty() || std::find(Names.begin(), Names.end(), Name) != Names.end())
        return;
    Names.insert(Names.begin(), Name);
}

void SetModulusDefaults(TMaterialSettings& m)
{
    switch (m.MaterialClass) {
    case 0: {
        static constexpr float kTimber[8] = {1000, 1000, 1000, 1100, 1100, 1250, 1300, 1700};
        if (m.Grade < 8)
            m.EModul = kTimber[m.Grade];
        return;
    }
    case 1:
        m.EModul = 21000;
        return;
    case 2: {
        static constexpr float kEuro[9] = {2600, 2750, 2900, 3050, 3200, 3350, 3500, 3600, 3700};
        static constexpr float kOlder[5] = {2600, 3000, 3400, 3700, 3900};
        if (m.EuroCode && m.Grade < 9)
            m.EModul = kEuro[m.Grade];
        if (!m.EuroCode && m.Grade < 5)
            m.EModul = kOlder[m.Grade];
        m.AlphaT = 1.15f;
        m.AlphaTExp = 5;
        return;
    }
    case 3:
        m.EModul = 0;
        return;
    default:
        return;
    }
}

void SetFrameModulusDefaults(TMaterialSettings& m)
{
    TMaterialSettings older = m;
    older.EuroCode = false;
    SetModulusDefaults(older);
    m.EModul = older.EModul;
}

void SetStressDefaults(TMaterialSettings& m)
{
    auto& s = m.Spannungen;
    switch (m.MaterialClass) {
    case 0: {
        // Timber: bending and shear stresses, each with its value raised by a quarter.
        static constexpr float kTimber[8][2] = {{13, 0.9f}, {10, 0.9f}, {7, 0.9f},  {14, 1.2f},
                                                {11, 1.2f}, {11, 1.0f}, {17, 1.4f}, {25, 2.0f}};
        if (m.Grade < 8) {
            s[0] = kTimber[m.Grade][0];
            s[2] = kTimber[m.Grade][1];
        }
        s[1] = s[0] * 1.25f;
        s[3] = s[2] * 1.25f;
        s[4] = s[5] = 0;
        return;
    }
    case 1: {
        static constexpr float kSteel[2][6] = {{160, 180, 92, 104, 240, 1.1f}, {240, 270, 139, 156, 360, 1.1f}};
        if (m.Grade < 2)
            std::copy(std::begin(kSteel[m.Grade]), std::end(kSteel[m.Grade]), s.begin());
        return;
    }
    case 2:
    case 3:
        std::fill(s.begin(), s.begin() + 6, 0.0f);
        return;
    default:
        return;
    }
}

} // namespace veltrik
