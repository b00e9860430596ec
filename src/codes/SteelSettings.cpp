#include "codes/SteelSettings.h"

#include <algorithm>
#include <cmath>

#include "analysis/ResultsState.h"
#include "base/Pending.h"
#include "model/FileState.h"
#include "model/ModelBlockSettings.h"
#include "model/NationalCodeDefaults.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr uint8_t kCheckCodeEN1993 = 9;
constexpr double kNoHeight = 1e-5;
constexpr size_t kGradeNameLength = 10;
// The settings change neither masses nor stiffness: the modal results stay.
constexpr int32_t kDiscardKeepingModes = 1;

TSteelSettingsDialogHook& GradesHook()
{
    static TSteelSettingsDialogHook hook;
    return hook;
}
TSteelSettingsDialogHook& SwayHook()
{
    static TSteelSettingsDialogHook hook;
    return hook;
}

} // namespace

std::optional<double> SwayImperfectionPhi(bool ENForm, int32_t Phi0Inverse, int32_t Count1, int32_t Count2)
{
    if (Phi0Inverse < 1)
        return std::nullopt;
    if (ENForm) {
        const double h = Count1;
        const double m = Count2;
        double alphaH = h < kNoHeight ? 1.0 : 2 / std::sqrt(h);
        alphaH = std::clamp(alphaH, 2.0 / 3, 1.0);
        const double alphaM = m < kNoHeight ? 1.0 : std::sqrt(0.5 * (1 + 1 / m));
        return alphaH * alphaM / Phi0Inverse;
    }
    if (Count1 < 1 || Count2 < 1)
        return std::nullopt;
    const double kc = std::min(std::sqrt(0.5 + 1.0 / Count1), 1.0);
    const double ks = std::min(std::sqrt(0.2 + 1.0 / Count2), 1.0);
    return kc * ks / Phi0Inverse;
}

std::string SwayPhiText(std::optional<double> Phi)
{
    if (!Phi || *Phi <= 0)
        return "1/?";
    return "1/" + std::to_string(static_cast<long long>(std::nearbyint(1 / *Phi)));
}

bool SwayImperfectionFollowsEN()
{
    return SteelCheckCode == kCheckCodeEN1993;
}

TSteelGradeSettings CurrentSteelGradeSettings()
{
    TSteelGradeSettings s;
    for (int i = 0; i < SteelGradeCount; ++i) {
        const TSteelGradeRecord& g = SteelGradeTable[i];
        s.Grades[i] = {g.GetName(), g.Fy1, g.Fu1, g.Fy2, g.Fu2};
    }
    s.DefaultGrade = SteelDesignSettings.DefaultSteelGrade;
    std::copy(std::begin(SteelPartialFactors), std::end(SteelPartialFactors), s.PartialFactors);
    return s;
}

TSwaySettings CurrentSwaySettings()
{
    const TSteelDesignSettings& d = SteelDesignSettings;
    return {d.SwayDenominator, d.SwayColumnsPerStorey, d.SwayStoreys, d.SwayImperfection, d.SwayEnabled != 0};
}

void StoreSteelGradeSettings(const TSteelGradeSettings& Settings)
{
    TSteelGradeSettings stored = Settings;
    for (TSteelGradeEntry& e : stored.Grades)
        e.Name = e.Name.substr(0, kGradeNameLength);
    if (stored == CurrentSteelGradeSettings())
        return;
    for (int i = 0; i < SteelGradeCount; ++i) {
        const TSteelGradeEntry& e = Settings.Grades[i];
        FillSteelGradeRecord(e.Name.substr(0, kGradeNameLength), SteelGradeTable[i], e.FyThin, e.FuThin, e.FyThick,
                             e.FuThick);
    }
    SteelDesignSettings.DefaultSteelGrade = Settings.DefaultGrade;
    std::copy(std::begin(Settings.PartialFactors), std::end(Settings.PartialFactors), SteelPartialFactors);
    MarkModelChanged();
    if (MemberChecksDone)
        DiscardResults(kDiscardKeepingModes, -1);
}

void StoreSwaySettings(const TSwaySettings& Settings)
{
    TSteelDesignSettings& d = SteelDesignSettings;
    if (Settings == CurrentSwaySettings() && d.SwaySecondSwitch == 0)
        return;
    d.SwayColumnsPerStorey = Settings.Count1;
    d.SwayStoreys = Settings.Count2;
    d.SwayImperfection = Settings.Phi;
    d.SwayDenominator = Settings.Phi0Inverse;
    d.SwayEnabled = Settings.Apply ? 1 : 0;
    d.SwaySecondSwitch = 0;
    MarkModelChanged();
    DiscardResults(kDiscardKeepingModes, -1);
}

void SetSteelSettingsDialogHooks(TSteelSettingsDialogHook Grades, TSteelSettingsDialogHook Sway)
{
    GradesHook() = std::move(Grades);
    SwayHook() = std::move(Sway);
}

int ShowDefaultSteelGradeDialog()
{
    if (!GradesHook()) {
        VELTRIK_PENDING("the steel settings dialog");
        return mrCancel;
    }
    return GradesHook()();
}

int ShowStructureImperfectionDialog()
{
    if (!SwayHook()) {
        VELTRIK_PENDING("the structure-errors dialog");
        return mrCancel;
    }
    return SwayHook()();
}

} // namespace veltrik
