#include "model/PlaneThroughPoints.h"

namespace veltrik {

TPlaneCoefficients PlaneThroughPoints(const TVector3& P, const TVector3& Q, const TVector3& R)
{
    const TVector3 u{Q.x - P.x, Q.y - P.y, Q.z - P.z};
    const TVector3 v{R.x - P.x, R.y - P.y, R.z - P.z};
    TPlaneCoefficients e;
    e.A = u.y * v.z - u.z * v.y;
    e.B = u.z * v.x - u.x * v.z;
    e.C = u.x * v.y - u.y * v.x;
    e.D = -(e.A * P.x + e.B * P.y + e.C * P.z);
    if (e.C < 0 || (e.C == 0 && e.A > 0)) {
        e.A = -e.A;
        e.B = -e.B;
        e.C = -e.C;
        e.D = -e.D;
    }
    return e;
}

} // namespace veltrik
