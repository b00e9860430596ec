#include "model/SteelSectionRoutinesEN.h"

#include "base/Pending.h"
#include "platform/ServiceSlot.h"

namespace veltrik {

namespace {
TServiceSlot<ISteelSectionRoutinesEN> Slot;
} // namespace

ISteelSectionRoutinesEN& SteelSectionRoutinesEN() { return Slot.Get(); }

ISteelSectionRoutinesEN* SetSteelSectionRoutinesEN(ISteelSectionRoutinesEN* Routines) { return Slot.Set(Routines); }

bool ISteelSectionRoutinesEN::ComputeEffectivePropertiesYEN(const TFixedSectionRecord&, const TSectionPosition&,
                                                            TEffectiveProperties&, bool)
{
    VELTRIK_PENDING("EN 1993-1-1 effective section about y");
    return false;
}

bool ISteelSectionRoutinesEN::ComputeEffectivePropertiesZEN(const TFixedSectionRecord&, const TSectionPosition&,
                                                            TEffectiveProperties&, bool)
{
    VELTRIK_PENDING("EN 1993-1-1 effective section about z");
    return false;
}

bool ISteelSectionRoutinesEN::ComputeSectionClassesEN(const TFixedSectionRecord&, const TSectionPosition&,
                                                      const TSectionForces&, TSectionClasses&, bool)
{
    VELTRIK_PENDING("EN 1993-1-1 section classification");
    return false;
}

bool ISteelSectionRoutinesEN::ComputeImperfectionFactorsEN(const TFixedSectionRecord&, const TSectionPosition&,
                                                           TImperfectionFactors&)
{
    VELTRIK_PENDING("EN 1993-1-1 imperfection factors");
    return false;
}

} // namespace veltrik
