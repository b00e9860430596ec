#include "model/TCombinatie.h"

#include <algorithm>

#include "model/TCombinaties.h"

namespace veltrik {

void TMultiModaleCoefficient::SetLength(int32_t N)
{
    const size_t n = static_cast<size_t>(std::max<int32_t>(N, 0));
    for (std::vector<double>& v : Values)
        v.resize(n, 0.0);
}

void TMultiModaleCoefficient::Set(int array, int32_t Index, double Value)
{
    std::vector<double>& v = Values[static_cast<size_t>(array)];
    if (Index < 1 || static_cast<size_t>(Index) > v.size())
        return;
    v[static_cast<size_t>(Index - 1)] = Value;
}

void TCombinatie::Assign(const TCombinatie& Source)
{
    if (&Source == this)
        return;
    Name = Source.Name;
    MaxFactor = Source.MaxFactor;
    MinFactor = Source.MinFactor;
    PsiFactor = Source.PsiFactor;
    GroupModes = Source.GroupModes;
    SubCaseIndex = Source.SubCaseIndex;
    SubCaseExpanded = Source.SubCaseExpanded;
    Kind = Source.Kind;
    LimitState = Source.LimitState;
    for (int32_t g = 0; g < CombinationGroupCount; ++g) {
        DynamicCoefficients[g].Assign(Source.DynamicCoefficients[g]);
        PathCoefficients[g].Assign(Source.PathCoefficients[g]);
    }
    MultimodalDirection = Source.MultimodalDirection;
    GroundClass = Source.GroundClass;
    GroundAcceleration = Source.GroundAcceleration;
    BehaviourFactor = Source.BehaviourFactor;
    DampingPercent = Source.DampingPercent;
    SiteFactor = Source.SiteFactor;
    SoilFactor = Source.SoilFactor;
    PlateauFactor = Source.PlateauFactor;
    Exponent1 = Source.Exponent1;
    Exponent2 = Source.Exponent2;
    PeriodB = Source.PeriodB;
    PeriodC = Source.PeriodC;
    PeriodD = Source.PeriodD;
    LowerBoundFactor = Source.LowerBoundFactor;
    VerticalBehaviourFactor = Source.VerticalBehaviourFactor;
    SpectrumType = Source.SpectrumType;
    Ss = Source.Ss;
    S1 = Source.S1;
    LongPeriod = Source.LongPeriod;
    Fa = Source.Fa;
    Fv = Source.Fv;
    ImportanceFactor = Source.ImportanceFactor;
    ScaleFactor = Source.ScaleFactor;
    ReductionFactor = Source.ReductionFactor;
    ExtraFactor = Source.ExtraFactor;
    VerticalPeriodB = Source.VerticalPeriodB;
    VerticalPeriodC = Source.VerticalPeriodC;
    VerticalPeriodD = Source.VerticalPeriodD;
    VerticalRatio = Source.VerticalRatio;
}

double TCombinatie::DynamicDuration() const
{
    double d = 0.0;
    for (const TDynamischeLastenCoefficient& c : DynamicCoefficients)
        d = std::max(d, c.EndTime());
    return d;
}

bool TCombinatie::UsesSeismicGroup() const
{
    if (!CurrentCombinaties || CurrentCombinaties->MultimodalCount() <= 0)
        return false;
    for (int32_t g = 1; g < CombinationGroupCount; ++g)
        if (GroupModes[g] == gmSeismic)
            return true;
    return false;
}

} // namespace veltrik
