#include "analysis/TVakwerkStaaf.h"

#include <cassert>

namespace veltrik {

TVakwerkStaaf::TVakwerkStaaf(TKnoop* nodeA, TKnoop* nodeB, const TVec3& referencePoint, double axisAngle,
                             double areaStart, double areaEnd, double inertiaYStart, double inertiaYEnd,
                             double inertiaZStart, double inertiaZEnd, double torsionStart, double torsionEnd,
                             double modulusYStart, double modulusY2Start, double modulusYEnd, double modulusY2End,
                             double modulusZStart, double modulusZ2Start, double modulusZEnd, double modulusZ2End,
                             double elasticModulus, double shearModulus, double thermalExpansion, double density,
                             bool tensionOnly, int loadCaseCount)
    : TConstructieBalk(nodeA, nodeB, loadCaseCount, referencePoint, axisAngle, 0.0, 0.0)
{
    FActiveInLoadCase.assign(static_cast<size_t>(loadCaseCount) + 1, true);
    SetSectionValues(areaStart, areaEnd, inertiaYStart, inertiaYEnd, inertiaZStart, inertiaZEnd, torsionStart,
                     torsionEnd, elasticModulus, shearModulus, thermalExpansion, density, modulusYStart, modulusY2Start,
                     modulusYEnd, modulusY2End, modulusZStart, modulusZ2Start, modulusZEnd, modulusZ2End);
    TensionOnly = tensionOnly;
}

void TVakwerkStaaf::FillStiffness(const TAxes3& R, TMatrix1212& K) const
{
    // Axial stiffness of the mean area along the bar axis; the rotational freedoms stay 0.
    const double k = ElasticModulus * (AreaStart + AreaEnd) / 2.0 / Length;
    for (int a = 0; a < 3; ++a)
        for (int b = a; b < 3; ++b) {
            const double v = k * R(0, a) * R(0, b);
            K.SetSymmetric(a + 1, b + 1, v);
            K.SetSymmetric(7 + a, 7 + b, v);
        }
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            K.SetSymmetric(a + 1, 7 + b, -k * R(0, a) * R(0, b));
}

void TVakwerkStaaf::BuildStiffnessMatrix(bool)
{
    FillStiffness(LocalAxes, Stiffness);
}

void TVakwerkStaaf::LocalStiffness(TMatrix1212& K) const
{
    FillStiffness(TAxes3{}, K);
}

TMatrix1212& TVakwerkStaaf::StiffnessMatrix(bool)
{
    BuildStiffnessMatrix(true);
    return Stiffness;
}

void TVakwerkStaaf::ComputeSectionForces(int LoadCase, TElementStationForces& Stations,
                                         const TEndVector& EndDisplacements)
{
    TConstructieBalk::ComputeSectionForces(LoadCase, Stations, EndDisplacements);
}

void TVakwerkStaaf::ComputeDisplacementLine(int LoadCase, const TVec3& TranslationA, const TVec3& TranslationB,
                                            const TVec3&, const TVec3&, std::array<TVec3, StationCount>& Line)
{
    StraightDisplacementLine(LoadCase, true, TranslationA, TranslationB, Line);
}

bool TVakwerkStaaf::IsActiveInLoadCase(int LoadCase) const
{
    assert(LoadCase >= 1 && LoadCase <= LoadCaseCount + 1 && "load case outside 1..N + 1");
    return FActiveInLoadCase[static_cast<size_t>(LoadCase) - 1];
}

void TVakwerkStaaf::SetActiveInLoadCase(bool Active, int LoadCase)
{
    assert(LoadCase >= 1 && LoadCase <= LoadCaseCount + 1 && "load case outside 1..N + 1");
    FActiveInLoadCase[static_cast<size_t>(LoadCase) - 1] = Active;
}

bool TVakwerkStaaf::HasStiffness() const
{
    // The inertias take part although the stiffness does not use them.
    return (AreaStart + AreaEnd) / 2 * ((InertiaYStart + InertiaYEnd) / 2) * ((InertiaZStart + InertiaZEnd) / 2) *
               ElasticModulus !=
           0.0;
}

void TVakwerkStaaf::SetLoadCaseCount(int N)
{
    TConstructieBalk::SetLoadCaseCount(N);
    FActiveInLoadCase.resize(static_cast<size_t>(N) + 1, true);
}

} // namespace veltrik
