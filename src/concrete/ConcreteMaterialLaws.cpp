#include "concrete/ConcreteMaterialLaws.h"

#include <cmath>

#include "concrete/ConcreteDesignSettings.h"
#include "model/NationalCodeDefaults.h"

namespace veltrik {

namespace {

constexpr double kNearlyEqualTolerance = 1e-6;

char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// EN 1992-1-1 table 3.1: fctm = 0.30 fck^(2/3) up to C50/60, 2.12 ln(1 + fcm / 10) above.
double MeanTensileStrength(double fck)
{
    if (fck <= 0)
        return 0;
    if (fck <= 50.0)
        return 0.30 * std::pow(fck, 2.0 / 3.0);
    return 2.12 * std::log(1.0 + (fck + 8.0) / 10.0);
}

} // namespace

namespace {
TActiveSlabQuery g_ActiveSlabQuery = nullptr;
}

void SetActiveStructureIsSlab(TActiveSlabQuery Query) { g_ActiveSlabQuery = Query; }

bool ActiveStructureIsSlab() { return g_ActiveSlabQuery && g_ActiveSlabQuery(); }

TConcreteDesignContext ConcreteContextFromSettings()
{
    TConcreteDesignContext ctx;
    ctx.DesignCodeNumber = DesignCodeNumber;
    ctx.DesignCodeVariant = DesignCodeVariant;
    ctx.ConcreteFck = ConcreteFck;
    ctx.ConcreteFcd = ConcreteFcd;
    ctx.ConcreteModulus = ConcreteModulus;
    ctx.ConcreteFctm = MeanTensileStrength(ConcreteFck);
    ctx.ReinforcementFyk = ReinforcementFyk;
    ctx.ReinforcementFyd = ReinforcementFyd;
    ctx.ReinforcementModulus = ReinforcementModulus;
    ctx.ModularRatio = ConcreteModulus > 0 ? ReinforcementModulus / ConcreteModulus : 0;
    ctx.ConcreteCover = ConcreteCover;
    ctx.MinReinforcementRatio = MinReinforcementRatio;
    ctx.MaxReinforcementRatio = MaxReinforcementRatio;
    ctx.ConcreteSlab = ActiveStructureIsSlab();
    UpdateStrainLimits(ctx);
    return ctx;
}

void UpdateConcreteStrainC3(TConcreteDesignContext& ctx)
{
    const double fck = ctx.ConcreteFck;
    switch (ctx.DesignCodeNumber) {
    case concretecode::kAci318:
        // ACI 318 22.2.2.4.3: beta1 falls by 0.05 per 1000 psi above 4000 psi, between 0.85 and 0.65.
        if (fck <= 27.58)
            ctx.ConcreteStrainC3 = 0.9;
        else if (fck <= 55.16)
            ctx.ConcreteStrainC3 = 6.0 * (1.0 - (0.85 - 0.05 * (fck - 27.58) / 6.895));
        else
            ctx.ConcreteStrainC3 = 2.1;
        return;
    case concretecode::kBs8110:
        ctx.ConcreteStrainC3 = 0.7;
        return;
    case concretecode::kNen6720:
        ctx.ConcreteStrainC3 = 1.75;
        return;
    case concretecode::kEn1992:
        // EN 1992-1-1 table 3.1, eps_c3.
        ctx.ConcreteStrainC3 = fck <= 50.0 ? 1.75 : 1.75 + 0.55 * (fck - 50.0) / 40.0;
        return;
    default:
        ctx.ConcreteStrainC3 = 1.35;
    }
}

void UpdateConcreteUltimateStrain(TConcreteDesignContext& ctx)
{
    if (ctx.DesignCodeNumber == concretecode::kAci318) {
        ctx.ConcreteUltimateStrain = 3.0;
        return;
    }
    if (ctx.DesignCodeNumber == concretecode::kEn1992 && ctx.ConcreteFck >= 50.0) {
        // EN 1992-1-1 table 3.1, eps_cu2 = eps_cu3 above C50/60.
        ctx.ConcreteUltimateStrain = 2.6 + 35.0 * std::pow((90.0 - ctx.ConcreteFck) / 100.0, 4.0);
        return;
    }
    ctx.ConcreteUltimateStrain = 3.5;
}

void UpdateReinforcementYieldStrain(TConcreteDesignContext& ctx)
{
    ctx.ReinforcementYieldStrain =
        ctx.ReinforcementModulus != 0 ? ctx.ReinforcementFyd / ctx.ReinforcementModulus * 1000.0 : 0;
}

void UpdateStrainLimits(TConcreteDesignContext& ctx)
{
    UpdateConcreteStrainC3(ctx);
    UpdateReinforcementYieldStrain(ctx);
    UpdateConcreteUltimateStrain(ctx);
}

double ConcreteDesignStrengthFactor(const TConcreteDesignContext& ctx)
{
    switch (ctx.DesignCodeNumber) {
    case concretecode::kBs8110:
        return 0.67;
    case concretecode::kNen6720:
        return 0.72;
    case concretecode::kEn1992:
        return ctx.DesignCodeVariant == kAnnexBelgium ? 0.85 : 1.0;
    case concretecode::kStoredClasses:
        return 1.0;
    default:
        return 0.85;
    }
}

double ConcreteStress(const TConcreteDesignContext& ctx, char Law, double Strain)
{
    const char law = Upper(Law);
    if (Strain <= 0)
        return 0;
    if (law == kServiceLaw)
        return ctx.ModularRatio != 0 ? Strain * 0.001 * ctx.ReinforcementModulus / ctx.ModularRatio : 0;
    if (law != kDesignLaw && law != kRisingLaw)
        return 0;
    const double plateau = ConcreteDesignStrengthFactor(ctx) * ctx.ConcreteFcd;
    if (law == kDesignLaw && Strain >= ctx.ConcreteStrainC3)
        return plateau;
    return plateau * Strain / ctx.ConcreteStrainC3;
}

double SteelStress(const TConcreteDesignContext& ctx, char Law, double Strain)
{
    const char law = Upper(Law);
    if (law == kServiceLaw)
        return 0.001 * ctx.ReinforcementModulus * Strain;
    if (law != kDesignLaw)
        return 0;
    if (std::fabs(Strain) >= ctx.ReinforcementYieldStrain)
        return Strain > 0 ? ctx.ReinforcementFyd : -ctx.ReinforcementFyd;
    return 0.001 * ctx.ReinforcementModulus * Strain;
}

bool NearlyEqual(double A, double B)
{
    return std::fabs(A - B) <= kNearlyEqualTolerance;
}

bool IsWithin(double Value, double Tolerance)
{
    return std::fabs(Value) <= Tolerance;
}

} // namespace veltrik
