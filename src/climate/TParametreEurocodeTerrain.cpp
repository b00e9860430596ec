#include "climate/TParametreEurocodeTerrain.h"

#include <cmath>

#include "platform/PreferenceFolder.h"
#include "platform/TIniFile.h"

namespace veltrik {

namespace {

constexpr char kClass[] = "TParametreEurocodeTerrain";
// 26.2² × 1.25 / 2000: the pressure of the default speed with every factor 1. Under EN 1991-1-4 the
// default speed is 26.0 but the default pressure stays this one, so an ini file written after a first
// run holds that pair; whoever loads for a run puts it in step (KeepSpeedAndPressureInStep).
constexpr double kDefaultQref = 0.429025;

std::string IniName(const std::string& given)
{
    return given.empty() ? PreferenceFolder + ProgramIniName : given;
}

std::string Key(const char* suffix)
{
    return std::string(kClass) + suffix;
}

// A factor or density that would make the speed-from-pressure relation divide by zero counts as missing.
double ReadPositive(const TIniFile& ini, const std::string& section, const char* suffix, double def)
{
    const double v = ini.ReadFloat(section, Key(suffix), def);
    return std::isfinite(v) && v > 0 ? v : def;
}

} // namespace

std::string TParametreEurocodeTerrain::SectionName(bool SecondSection)
{
    return std::string(kClass) + (SecondSection ? "_Spain_" : "_") + "PREF";
}

void TParametreEurocodeTerrain::LoadFromIni(bool SecondSection, const std::string& IniFileName)
{
    const TIniFile ini(IniName(IniFileName));
    const std::string s = SectionName(SecondSection);
    CDir = ReadPositive(ini, s, "_CDir", 1.0);
    Ctem = ReadPositive(ini, s, "_Ctem", 1.0);
    CAlt = ReadPositive(ini, s, "_CAlt", 1.0);
    DensiteAir = ReadPositive(ini, s, "_DensiteAir", 1.25);
    VRef0 = ini.ReadFloat(s, Key("_VRef0"), SecondSection ? 26.0 : 26.2);
    Qref = ini.ReadFloat(s, Key("_qref"), kDefaultQref);
    CalculApartirVRef0 = ini.ReadBool(s, Key("_CalculApartirVRef0"), true);
    TypeTerrain = ini.ReadInteger(s, Key("_TypeTerrain"), 1);
    SlopeType = ini.ReadInteger(s, Key("SlopeType"), 1);
    SlopeHeight = ini.ReadFloat(s, Key("_SlopeHeight"), 0);
    SlopeLength = ini.ReadFloat(s, Key("_SlopeLength"), 100);
    S = ini.ReadFloat(s, Key("_s"), 0);
    Xpos = ini.ReadFloat(s, Key("_Xpos"), -50);
    Zpos = ini.ReadFloat(s, Key("_Zpos"), 0);
    Pente = ini.ReadFloat(s, Key("_Pente"), 0);
    PositionVent = ini.ReadInteger(s, Key("PositionVent"), 1);
    Cd = ini.ReadFloat(s, Key("_Cd"), 1.0);
    Pays = ini.ReadInteger(s, Key("Pays"), 1);
    HauteurSup = ini.ReadFloat(s, Key("_HauteurSup"), 0);
    GlobalCoefficient = ini.ReadBool(s, Key("_GlobalCoefficient"), true);
}

void TParametreEurocodeTerrain::SaveToIni(bool SecondSection, const std::string& IniFileName) const
{
    TIniFile ini(IniName(IniFileName));
    const std::string s = SectionName(SecondSection);
    ini.WriteFloat(s, Key("_CDir"), CDir);
    ini.WriteFloat(s, Key("_Ctem"), Ctem);
    ini.WriteFloat(s, Key("_CAlt"), CAlt);
    ini.WriteFloat(s, Key("_DensiteAir"), DensiteAir);
    ini.WriteFloat(s, Key("_VRef0"), VRef0);
    ini.WriteFloat(s, Key("_qref"), Qref);
    ini.WriteBool(s, Key("_CalculApartirVRef0"), CalculApartirVRef0);
    ini.WriteInteger(s, Key("_TypeTerrain"), TypeTerrain);
    ini.WriteInteger(s, Key("SlopeType"), SlopeType);
    ini.WriteFloat(s, Key("_SlopeHeight"), SlopeHeight);
    ini.WriteFloat(s, Key("_SlopeLength"), SlopeLength);
    ini.WriteFloat(s, Key("_s"), S);
    ini.WriteFloat(s, Key("_Xpos"), Xpos);
    ini.WriteFloat(s, Key("_Zpos"), Zpos);
    ini.WriteFloat(s, Key("_Pente"), Pente);
    ini.WriteInteger(s, Key("PositionVent"), PositionVent);
    ini.WriteFloat(s, Key("_Cd"), Cd);
    ini.WriteInteger(s, Key("Pays"), Pays);
    ini.WriteFloat(s, Key("_HauteurSup"), HauteurSup);
    ini.WriteBool(s, Key("_GlobalCoefficient"), GlobalCoefficient);
}

} // namespace veltrik
