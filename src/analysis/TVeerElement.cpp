#include "analysis/TVeerElement.h"

namespace veltrik {

TVeerElement::TVeerElement(TKnoop* nodeA, TKnoop* nodeB, double kTranslationX, double kTranslationY,
                           double kTranslationZ, double kRotationX, double kRotationY, double kRotationZ,
                           int loadCaseCount, const TVec3& referencePoint, double axisAngle)
    : TConstructieBalk(nodeA, nodeB, loadCaseCount, referencePoint, axisAngle, 0.0, 0.0)
{
    SpringStiffness = {kTranslationX, kTranslationY, kTranslationZ, kRotationX, kRotationY, kRotationZ};
}

void TVeerElement::LineLoadVector(int, uint8_t, const TLineLoadValues&, TEndVector& EndLoads)
{
    EndLoads.fill(0.0);
}

void TVeerElement::PointLoadVector(int, uint8_t, const TPointLoadValues&, TEndVector& EndLoads)
{
    EndLoads.fill(0.0);
}

void TVeerElement::FillStiffness(const TAxes3& R, TMatrix1212& K) const
{
    // Kt = R^T diag(k1, k2, k3) R and Kr = R^T diag(k4, k5, k6) R; no translation-rotation coupling.
    for (int i = 1; i <= 12; ++i)
        for (int j = i; j <= 12; ++j)
            K.SetSymmetric(i, j, 0.0);
    for (int group = 0; group < 2; ++group) {
        const double* k = &SpringStiffness[3 * group];
        const int o = 3 * group;
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b) {
                const double v = k[0] * R(0, a) * R(0, b) + k[1] * R(1, a) * R(1, b) + k[2] * R(2, a) * R(2, b);
                if (b >= a) {
                    K.SetSymmetric(o + a + 1, o + b + 1, v);
                    K.SetSymmetric(o + 6 + a + 1, o + 6 + b + 1, v);
                }
                K.SetSymmetric(o + a + 1, o + 6 + b + 1, -v);
            }
    }
}

void TVeerElement::BuildStiffnessMatrix(bool)
{
    FillStiffness(LocalAxes, Stiffness);
}

void TVeerElement::LocalStiffness(TMatrix1212& K) const
{
    FillStiffness(TAxes3{}, K);
}

TMatrix1212& TVeerElement::StiffnessMatrix(bool)
{
    BuildStiffnessMatrix(true);
    return Stiffness;
}

void TVeerElement::ComputeSectionForces(int, TElementStationForces& Stations, const TEndVector&)
{
    // The six forces are zero; the four stresses are left as they were.
    for (auto& station : Stations)
        for (int v = svN; v <= svMz; ++v)
            station[v] = 0.0;
}

void TVeerElement::ComputeDisplacementLine(int LoadCase, const TVec3& TranslationA, const TVec3& TranslationB,
                                           const TVec3&, const TVec3&, std::array<TVec3, StationCount>& Line)
{
    StraightDisplacementLine(LoadCase, false, TranslationA, TranslationB, Line);
}

} // namespace veltrik
