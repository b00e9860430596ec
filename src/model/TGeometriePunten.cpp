#include "model/TGeometriePunten.h"

#include <cmath>

#include "model/PlaneThroughPoints.h"

namespace veltrik {

namespace {

// An axis along which the line has less extent than this gives no parameter.
constexpr double kAxisExtent = 1e-8;
constexpr double kDefaultLineTolerance = 1e-10;
// Tolerances of the coplanarity test: the third point must leave the line by this much, and every
// point must satisfy the (not normalised) plane equation this closely.
constexpr double kSpanTolerance = 0.0001;
constexpr double kCoplanarTolerance = 0.001;

bool SamePoint(const TVector3& a, const TVector3& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace

bool TGeometriePunten::IsCollinear(bool UseTolerance, double Tolerance) const
{
    if (FPoints.size() < 2)
        return false;
    const TVector3& p0 = FPoints.front();
    const TVector3* q = nullptr;
    for (size_t i = 1; i < FPoints.size() && !q; ++i)
        if (!SamePoint(FPoints[i], p0))
            q = &FPoints[i];
    if (!q)
        return false;

    const double tol = UseTolerance ? Tolerance : kDefaultLineTolerance;
    const double d[3] = {q->x - p0.x, q->y - p0.y, q->z - p0.z};
    for (const TVector3& g : FPoints) {
        const double r[3] = {g.x - p0.x, g.y - p0.y, g.z - p0.z};
        for (int axis = 0; axis < 3; ++axis) {
            if (std::fabs(d[axis]) <= kAxisExtent)
                continue;
            const double t = r[axis] / d[axis];
            for (int other = 0; other < 3; ++other)
                if (other != axis && std::fabs(r[other] - d[other] * t) > tol)
                    return false;
        }
    }
    return true;
}

bool TGeometriePunten::IsCoplanar() const
{
    if (FPoints.empty())
        return false;
    const size_t last = FPoints.size() - 1;
    if (last == 0)
        return true; // one point spans nothing
    const TVector3& p0 = FPoints.front();
    size_t i1 = last;
    for (size_t i = 1; i < FPoints.size(); ++i)
        if (!SamePoint(FPoints[i], p0)) {
            i1 = i;
            break;
        }
    const TVector3& p1 = FPoints[i1];

    size_t j = 1;
    for (; j < last; ++j) {
        const TVector3& g = FPoints[j];
        if (SamePoint(g, p0) || SamePoint(g, p1))
            continue;
        TGeometriePunten three(FHolder);
        three.AddPoint(p0);
        three.AddPoint(p1);
        three.AddPoint(g);
        if (!three.IsCollinear(true, kSpanTolerance))
            break;
    }
    const TVector3& pj = FPoints[j];
    if (SamePoint(p1, p0) || SamePoint(pj, p0) || SamePoint(pj, p1))
        return true;

    const TPlaneCoefficients e = PlaneThroughPoints(p0, p1, pj);
    for (const TVector3& g : FPoints)
        if (std::fabs(e.A * g.x + e.B * g.y + e.C * g.z + e.D) > kCoplanarTolerance)
            return false;
    return true;
}

} // namespace veltrik
