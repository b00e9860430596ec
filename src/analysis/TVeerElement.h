#pragma once
// Six independent springs between two nodes: three for the relative translations along the local axes
// and three for the relative rotations about them. It joins a partly released bar end to its node, or
// two linked model nodes. It carries no loads and has no internal forces of its own.

#include <array>

#include "analysis/TConstructieBalk.h"

namespace veltrik {

class TVeerElement : public TConstructieBalk {
public:
    TVeerElement(TKnoop* NodeA, TKnoop* NodeB, double KTranslationX, double KTranslationY, double KTranslationZ,
                 double KRotationX, double KRotationY, double KRotationZ, int LoadCaseCount,
                 const TVec3& ReferencePoint, double AxisAngle);

    void LineLoadVector(int LoadCase, uint8_t GlobalAxes, const TLineLoadValues& Load, TEndVector& EndLoads) override;
    void PointLoadVector(int LoadCase, uint8_t GlobalAxes, const TPointLoadValues& Load, TEndVector& EndLoads) override;
    void BuildStiffnessMatrix(bool ApplyOffsets) override;
    TMatrix1212& StiffnessMatrix(bool Rebuild) override;
    void ComputeSectionForces(int LoadCase, TElementStationForces& Stations,
                              const TEndVector& EndDisplacements) override;
    void ComputeDisplacementLine(int LoadCase, const TVec3& TranslationA, const TVec3& TranslationB,
                                 const TVec3& RotationA, const TVec3& RotationB,
                                 std::array<TVec3, StationCount>& Line) override;
    bool IsActiveInLoadCase(int) const override { return true; }
    bool HasStiffness() const override { return true; }
    TElementKind Kind() const override { return TElementKind::ekSpring; }

    // Translation along local x, y, z, then rotation about local x, y, z.
    std::array<double, 6> SpringStiffness{};

protected:
    void LocalStiffness(TMatrix1212& K) const override;

private:
    void FillStiffness(const TAxes3& R, TMatrix1212& K) const;
};

} // namespace veltrik
