#include "base/PowerReal.h"

#include <cmath>

namespace veltrik {

double PowerReal(double Base, double Exponent)
{
    if (Base == 0.0)
        return 0.0;
    if (Base > 0.0)
        return std::exp(Exponent * std::log(Base));
    if (Exponent != std::trunc(Exponent))
        throw EMathError("This expression is not supported");
    const double magnitude = std::exp(Exponent * std::log(-Base));
    const bool odd = std::fmod(std::fabs(Exponent), 2.0) == 1.0;
    return odd ? -magnitude : magnitude;
}

} // namespace veltrik
