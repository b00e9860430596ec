#include "model/PlateLimits.h"

#include <cmath>

namespace veltrik {

int InternalPartClass(double r, double eps, double alpha, double psi)
{
    if (alpha >= 0.5) {
        if (r <= 396 * eps / (13 * alpha - 1))
            return 1;
        if (r <= 456 * eps / (13 * alpha - 1))
            return 2;
    } else {
        if (r <= 36 * eps / alpha)
            return 1;
        if (r <= 41.5 * eps / alpha)
            return 2;
    }
    if (psi > -1)
        return r <= 42 * eps / (0.67 + 0.33 * psi) ? 3 : 4;
    return r <= 62 * eps * (1 - psi) * std::sqrt(-psi) ? 3 : 4;
}

int InternalCompressionClass(double r, double eps)
{
    if (r <= 33 * eps)
        return 1;
    if (r <= 38 * eps)
        return 2;
    if (r <= 42 * eps)
        return 3;
    return 4;
}

int OutstandCompressionClass(double r, double eps, const TOutstandLimits& L)
{
    if (r <= L.Plastic * eps)
        return 1;
    if (r <= L.Compact * eps)
        return 2;
    if (r <= L.SemiCompact * eps)
        return 3;
    return 4;
}

int OutstandGradientClass(double r, double eps, double alpha, const TOutstandLimits& L)
{
    if (r <= L.Plastic * eps / alpha)
        return 1;
    if (r <= L.Compact * eps / alpha)
        return 2;
    if (r <= L.SemiCompact * eps)
        return 3;
    return 4;
}

int FlangeWallClass(double r, double eps, bool Bent)
{
    if (Bent)
        return InternalCompressionClass(r, eps);
    return r <= 42 * eps ? 1 : 4;
}

} // namespace veltrik
