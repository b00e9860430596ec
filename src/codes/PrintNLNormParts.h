#pragma once
// What the files of the NEN 6770/6771 calculation note share: quantity codes, the rule that sets off a
// derivation, and the small formatters of its values.

#include <cstdio>
#include <string>

#include "codes/LocalAxisNames.h"

namespace veltrik::nlnote {

inline constexpr int kNLForce = 10011;
inline constexpr int kNLMoment = 10013;
inline constexpr int kNLArea = 10021;
inline constexpr int kNLSectionSize = 10030;
inline constexpr int kNLSecondMoment = 10032;
inline constexpr int kNLModulus = 10033;
inline constexpr int kNLTorsionConstant = 10035;
inline constexpr int kNLWarpingConstant = 10036;
inline constexpr int kNLStress = 10041;
// A plain number with two more decimals than the per cent figures (the closing ratios).
inline constexpr int kNLRatio = 999;
// The line that replaces a derivation whose forces a model file does not keep: it follows a new check.
inline constexpr int kTextDerivationAfterCheck = 1009;
// The vertical rule the classification lines hang on.
inline const std::string kRule = "     $G½$n";
// The rule with the blank that the lines of a derivation written on it start with.
inline const std::string kRulePrefix = kRule + " ";

inline std::string Fixed(const char* Format, double V)
{
    char buffer[64];
    // A negative zero (a product with a vanishing factor) is written as 0.
    std::snprintf(buffer, sizeof buffer, Format, V + 0.0);
    return buffer;
}

// The subscript of a resistance by section class.
inline std::string ClassSuffix(int Class)
{
    switch (Class) {
    case 1:
    case 2:
        return "pl";
    case 3:
        return "el";
    case 4:
        return "ef";
    default:
        return "";
    }
}

inline std::string Axis(int K)
{
    return LocalAxisName(K);
}

} // namespace veltrik::nlnote
