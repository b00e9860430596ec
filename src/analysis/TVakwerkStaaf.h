#pragma once
// The pin-ended bar: axial force only, no rotational stiffness at its nodes. A tension-only bar is
// switched off by the core in the load cases in which it would carry compression.

#include <vector>

#include "analysis/TConstructieBalk.h"

namespace veltrik {

class TVakwerkStaaf : public TConstructieBalk {
public:
    // The argument order differs from the frame bar's: no eccentricities, moduli before the material.
    TVakwerkStaaf(TKnoop* NodeA, TKnoop* NodeB, const TVec3& ReferencePoint, double AxisAngle, double AreaStart,
                  double AreaEnd, double InertiaYStart, double InertiaYEnd, double InertiaZStart, double InertiaZEnd,
                  double TorsionStart, double TorsionEnd, double ModulusYStart, double ModulusY2Start,
                  double ModulusYEnd, double ModulusY2End, double ModulusZStart, double ModulusZ2Start,
                  double ModulusZEnd, double ModulusZ2End, double ElasticModulus, double ShearModulus,
                  double ThermalExpansion, double Density, bool TensionOnly, int LoadCaseCount);

    void BuildStiffnessMatrix(bool ApplyOffsets) override;
    TMatrix1212& StiffnessMatrix(bool Rebuild) override;
    void ComputeSectionForces(int LoadCase, TElementStationForces& Stations,
                              const TEndVector& EndDisplacements) override;
    void ComputeDisplacementLine(int LoadCase, const TVec3& TranslationA, const TVec3& TranslationB,
                                 const TVec3& RotationA, const TVec3& RotationB,
                                 std::array<TVec3, StationCount>& Line) override;
    bool IsActiveInLoadCase(int LoadCase) const override;
    bool HasStiffness() const override;
    void SetLoadCaseCount(int N) override;
    TElementKind Kind() const override { return TElementKind::ekTruss; }

    void SetActiveInLoadCase(bool Active, int LoadCase);
    bool IsTensionOnly() const { return TensionOnly; }

    bool TensionOnly = false;

protected:
    void LocalStiffness(TMatrix1212& K) const override;

private:
    void FillStiffness(const TAxes3& R, TMatrix1212& K) const;
    std::vector<bool> FActiveInLoadCase; // N + 1 entries; load case k at index k - 1
};

} // namespace veltrik
