#pragma once
// Error types that the numeric helpers and the text conversions raise, shared by every caller that
// catches them. Their messages are the ones the user sees when a caller lets an error show.

#include <stdexcept>
#include <string>

namespace veltrik {

// A text that is not a number or not a readable expression.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string& message) : std::runtime_error(message) {}
};

// A computation that has no real result.
class EMathError : public std::runtime_error {
public:
    explicit EMathError(const std::string& message) : std::runtime_error(message) {}
};

// The floating-point errors a caller expects where the hardware would trap. C++ does not trap, so the
// code that divides or takes roots checks its operands or its result and raises these itself.
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

} // namespace veltrik
