#include "mainwindow/CodeMenus.h"

#include <tuple>

#include "model/FileState.h"
#include "model/NationalCodeDefaults.h"
#include "platform/PreferenceFolder.h"
#include "platform/TIniFile.h"

namespace veltrik {

namespace {

struct TSteelItem {
    const char* Name;
    int32_t Code;
    int32_t Country; // -1: the item keeps the country
};
// In menu order; the national items of EN 1993-1-1 follow their code.
constexpr TSteelItem SteelItems[] = {
    {"ID_13320", 0, -1},  {"ID_13321", 1, -1},  {"ID_13322", 2, -1},  {"ID_13323", 3, -1},
    {"ID_13324", 4, -1},  {"ID_13325", 5, -1},  {"ID_13326", 6, -1},  {"ID_13327", 7, -1},
    {"ID_13328", 8, -1},  {"ID_13329", 9, -1},  {"LandCode0", 9, -1}, {"LandCodeA", 9, CountryAnnexA},
    {"LandCodeB", 9, CountryAnnexB}, {"LandCode1", 9, CountryBelgium}, {"LandCode2", 9, 2},
    {"LandCode3", 9, CountryNetherlands}, {"ID_133210", 10, 2}, {"ID_133211", 11, 2},
    {"ID_133212", 12, 2}, {"ID_133213", 13, 2},
};

struct TNormItem {
    const char* Name;
    uint8_t Mode;
    int32_t Country;
    int32_t Index; // "NormIndex"; 0 for an item without one
};
constexpr TNormItem NormItems[] = {
    {"strad1", NationalModeENV, -1, 1},  {"strad2", NationalModeNEN, -1, 2},
    {"Strad31", NationalModeEN, CountryBelgium, 31}, {"Strad32", NationalModeEN, CountryNetherlands, 32},
    {"StradA", NationalModeEN, CountryAnnexA, 41},   {"StradB", NationalModeEN, CountryAnnexB, 42},
};

std::string IniFileName()
{
    return PreferenceFolder + ProgramIniName;
}

} // namespace

bool SteelCodeOfItem(const std::string& Item, int32_t& Code, int32_t& Country)
{
    for (const TSteelItem& i : SteelItems)
        if (Item == i.Name) {
            Code = i.Code;
            Country = i.Country;
            return true;
        }
    return false;
}

bool ChooseSteelCodeItem(const std::string& Item)
{
    int32_t code = 0, country = -1;
    if (!SteelCodeOfItem(Item, code, country))
        return false;
    // The check code, its national choice and the partial factors are saved with the project: a choice that
    // changes them is to be saved, or New, Open and Exit would drop it without a question.
    const auto saved = [] {
        return std::tuple(SteelCheckCode, SteelCheckCountry, SteelPartialFactors[0], SteelPartialFactors[1],
                          SteelPartialFactors[2]);
    };
    const auto before = saved();
    SteelCheckCode = static_cast<uint8_t>(code);
    if (country >= 0)
        SteelCheckCountry = country;
    // The check divides by the settings' partial factors: a code chosen brings its own, or the check would
    // run with those of the code chosen before.
    InstallSteelCodePartialFactors(SteelCheckCode, SteelCheckCountry);
    if (saved() != before)
        MarkModelChanged();
    return true;
}

TMenuChecks SteelCodeMenuChecks()
{
    const int32_t code = SteelCheckCode;
    const int32_t k = SteelCheckCountry;
    TMenuChecks checks;
    for (int c = 0; c <= 13; ++c) {
        const std::string name = c <= 9 ? "ID_1332" + std::to_string(c) : "ID_13321" + std::to_string(c - 10);
        checks.emplace_back(name, c == code);
    }
    const bool en = code == 9;
    checks.emplace_back("LandCode0", en && (k == CountryAnnexA || k == CountryAnnexB));
    checks.emplace_back("LandCode1", en && k == CountryBelgium);
    checks.emplace_back("LandCode2", en && k == 2);
    checks.emplace_back("LandCodeA", en && k == CountryAnnexA);
    checks.emplace_back("LandCodeB", en && k == CountryAnnexB);
    checks.emplace_back("LandCode3", en && k == CountryNetherlands);
    return checks;
}

TMenuChecks ConcreteCodeMenuChecks()
{
    constexpr int kConcreteCodes = 11, kEn1992 = 10, kAnnexes = 3;
    TMenuChecks checks;
    for (int c = 1; c <= kConcreteCodes; ++c)
        checks.emplace_back("ID_145" + std::string(c < 10 ? "0" : "") + std::to_string(c), c == DesignCodeNumber);
    for (int a = 0; a < kAnnexes; ++a)
        checks.emplace_back("ID_1460" + std::to_string(a), DesignCodeNumber == kEn1992 && a == DesignCodeVariant);
    return checks;
}

bool NormItemMode(const std::string& Item, uint8_t& Mode, int32_t& Country)
{
    for (const TNormItem& i : NormItems)
        if (Item == i.Name) {
            Mode = i.Mode;
            Country = i.Country;
            return true;
        }
    return false;
}

TMenuChecks NormMenuChecks()
{
    const int32_t c = SteelCheckCode;
    const int32_t k = SteelCheckCountry;
    const bool en = c == 9;
    return {
        {"strad1", c == 0},
        {"strad2", c == 1},
        {"strad3", en},
        {"Strad30", en && (k == CountryAnnexA || k == CountryAnnexB)},
        {"Strad31", en && k == CountryBelgium},
        {"Strad32", en && k == CountryNetherlands},
        {"StradA", en && k == CountryAnnexA},
        {"StradB", en && k == CountryAnnexB},
    };
}

int32_t NormIndexOfChecks(const TMenuChecks& Checks)
{
    for (const TNormItem& i : NormItems)
        for (const auto& [name, checked] : Checks)
            if (checked && name == i.Name)
                return i.Index;
    return 0;
}

bool NormIndexMode(int32_t NormIndex, uint8_t& Mode, int32_t& Country)
{
    for (const TNormItem& i : NormItems)
        if (i.Index == NormIndex) {
            Mode = i.Mode;
            Country = i.Country;
            return true;
        }
    return false;
}

void ReadDesignCodeSetting()
{
    int32_t index = 1;
    try {
        index = TIniFile(IniFileName()).ReadInteger("Normering", "NormIndex", 1);
    } catch (...) {
        // An unreadable ini file counts as one without the key.
    }
    uint8_t mode = NationalCodeMode;
    int32_t country = -1;
    NormIndexMode(index, mode, country);
    ApplyNationalCodeMode(true, mode, country);
}

void WriteDesignCodeSetting(const TMenuChecks& Checks)
{
    const int32_t index = NormIndexOfChecks(Checks);
    if (index == 0)
        return;
    try {
        TIniFile(IniFileName()).WriteInteger("Normering", "NormIndex", index);
    } catch (...) {
        // Settings written at the end are best effort: the next start keeps the older family.
    }
}

} // namespace veltrik
