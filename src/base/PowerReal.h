#pragma once
// Real powers as the numeric kernels use them: 0 to any power is 0, a positive base goes through
// exp(Exponent * ln Base), and a negative base is accepted only for a whole exponent.

#include <stdexcept>

namespace veltrik {

// The math error of an expression the power routine cannot evaluate.
class EMathError : public std::runtime_error {
public:
    explicit EMathError(const char* what) : std::runtime_error(what) {}
};

// Throws EMathError("This expression is not supported") for a negative base with a fractional exponent.
double PowerReal(double Base, double Exponent);

} // namespace veltrik
