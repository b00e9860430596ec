#include "codes/AmericanSteel.h"

#include <cmath>

#include "codes/TCheckNorm.h"

namespace veltrik::american {

double ColumnCriticalStress(double Fy, double Fe, double Q)
{
    // Fe >= 0.44 Q Fy: the inelastic branch; equality belongs to it.
    if (0.44 * Q * Fy > Fe)
        return 0.877 * Fe;
    return Q * std::pow(0.658, CheckDivide(Q * Fy, Fe)) * Fy;
}

double ColumnCriticalStressLambdaC(double Fy, double LambdaC, double Q)
{
    if (std::sqrt(Q) * LambdaC <= 1.5)
        return Q * std::pow(0.658, Q * LambdaC * LambdaC) * Fy;
    return CheckDivide(0.877, LambdaC * LambdaC) * Fy;
}

} // namespace veltrik::american
