#include "input/CombinationGenerationSettings.h"

#include <cmath>

#include "base/NumberText.h"
#include "model/NationalCodeDefaults.h"
#include "platform/PreferenceFolder.h"
#include "platform/TIniFile.h"

namespace veltrik {

const char* const GeneratingCombinationsSection = "Generating combinations";

namespace {
constexpr int kNotAnInteger = 128;
constexpr int kNotANumber = 129;
constexpr double kDefaultKsi = 0.85;
}

TGenerationDialogSettings LoadGenerationSettings(const std::string& IniFileName)
{
    TIniFile ini(IniFileName);
    const char* s = GeneratingCombinationsSection;
    TGenerationDialogSettings d;
    d.Code = ini.ReadInteger(s, "Code", 0);
    d.LoadCases = ini.ReadBool(s, "Load cases", true);
    d.UGT = ini.ReadBool(s, "UGT", true);
    d.GGTZC = ini.ReadBool(s, "GGT ZC", true);
    d.GGTFC = ini.ReadBool(s, "GGT FC", false);
    d.GGTQP = ini.ReadBool(s, "GGT QP", true);
    d.UGTAC = ini.ReadBool(s, "UGT AC", false);
    d.PsiK = ini.ReadFloat(s, "PsiK", 1.0);
    d.Tref = ini.ReadInteger(s, "Tref", 50);
    d.Ksi = ini.ReadFloat(s, "Ksi", kDefaultKsi);
    d.Eq = ini.ReadInteger(s, "Eq_6_10_a_b", 0);
    return d;
}

void SaveGenerationSettings(const std::string& IniFileName, const TGenerationDialogSettings& d,
                            bool EquationPanelShown)
{
    TIniFile ini(IniFileName);
    const char* s = GeneratingCombinationsSection;
    ini.WriteInteger(s, "Code", d.Code);
    ini.WriteBool(s, "Load cases", d.LoadCases);
    ini.WriteBool(s, "UGT", d.UGT);
    ini.WriteBool(s, "GGT ZC", d.GGTZC);
    ini.WriteBool(s, "GGT FC", d.GGTFC);
    ini.WriteBool(s, "GGT QP", d.GGTQP);
    ini.WriteBool(s, "UGT AC", d.UGTAC);
    ini.WriteBool(s, "UGT FI", false);
    ini.WriteFloat(s, "PsiK", d.PsiK);
    ini.WriteInteger(s, "Tref", d.Tref);
    ini.WriteFloat(s, "Ksi", EquationPanelShown ? d.Ksi : kDefaultKsi);
    ini.WriteInteger(s, "Eq_6_10_a_b", EquationPanelShown ? d.Eq : 0);
}

TGenerationInputError CheckGenerationInput(const std::string& PsiK, const std::string& Tref, const std::string& Ksi,
                                           bool EquationPanelShown)
{
    // PsiK: a number not below 0.
    if (!IsRealTextInRange(PsiK, true, false, 0.0, 0.0))
        return {TGenerationField::PsiK, kNotANumber};
    // Tref: a whole number of years, at least 1 (ln(t/50) of NEN 6702).
    if (!IsIntegerTextLong(Tref) || Tref.empty() || Tref == "+" || Tref == "-" || Tref.size() > 9 ||
        std::stol(Tref) < 1)
        return {TGenerationField::Tref, kNotAnInteger};
    // xi of EN 1990 (6.10b): in (0, 1].
    if (EquationPanelShown) {
        if (!IsRealTextInRange(Ksi, false, true, 0.0, 1.0) || TextToReal(Ksi) <= 0.0)
            return {TGenerationField::Ksi, kNotANumber};
    }
    return {};
}

TGenerationOptions GenerationOptionsFrom(const TGenerationDialogSettings& d, bool EquationPanelShown)
{
    TGenerationOptions o;
    o.LoadGroups = d.LoadCases;
    o.Fundamental = d.UGT;
    o.Characteristic = d.GGTZC;
    o.Frequent = d.GGTFC;
    o.QuasiPermanent = d.GGTQP;
    o.Seismic = d.UGTAC;
    o.PsiK = d.PsiK;
    o.Tref = d.Tref;
    o.EqFlag = EquationPanelShown && d.Eq == 1 ? 1 : 0;
    o.Ksi = EquationPanelShown ? d.Ksi : kDefaultKsi;
    return o;
}

bool GenerationEquationsOffered()
{
    return SteelCodeId == 0 || SteelCodeId == 10;
}

TGenerationOptions KeptGenerationOptions()
{
    if (PreferenceFolder.empty())
        return {};
    return GenerationOptionsFrom(LoadGenerationSettings(PreferenceFolder + ProgramIniName),
                                 GenerationEquationsOffered());
}

} // namespace veltrik
