#include "base/ExpressionEvaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/Errors.h"
#include "base/Real48.h"

namespace veltrik {
namespace {

// A text with the value it must give, or the message of the error it must raise.
struct TExpressionCase {
    const char* Text;
    double Value;
    const char* Error = nullptr;
};

void CheckCases(std::initializer_list<TExpressionCase> cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        if (!c.Error) {
            EXPECT_DOUBLE_EQ(EvaluateRealText(c.Text), c.Value);
            continue;
        }
        try {
            const double value = EvaluateRealText(c.Text);
            ADD_FAILURE() << "gave " << value << " instead of an error";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), c.Error);
        }
    }
}

constexpr const char* kInvalid = "Invalid expression.";

TEST(EvaluateRealText, PrecedenceGroupingSignsFunctionsAndErrors)
{
    CheckCases({
        {"2+3*4", 14},
        {"(2+3)*4", 20},
        {"10-4-3", 3},
        {"10-4+3", 9},
        {"8/4/2", 1},
        {"8/4*2", 4},
        {"2^3^2", 512}, // powers group from the right
        {"-2^2", 4},    // the leading minus belongs to the operand 2
        {"-2+3", 1},
        {"-2-3", -5},
        {"-2*3", -6},
        {"3*(-2)", -6},
        {"(1+2)*(3+4)", 21},
        {"((2))", 2},
        {"sqrt(16)", 4},
        {"sqr(3)", 9},
        {"SIN0", 0},
        {"cos(0)*3", 3},
        {"2,5*2", 5}, // the comma is read as the decimal separator when the point fails
        {"2*1E5", 200000},
        {"2*1E-5", 0, "'1E' is not a valid floating point value"}, // split at the exponent's sign
        {"(2+3", 0, "Unable to convert text."},
        {"2+", 0, kInvalid},
        {"abc", 0, kInvalid},
    });
}

TEST(EvaluateRealText, LongerChainsKeepTheirLeftToRightMeaning)
{
    CheckCases({
        {"1-2-3-4", -8},
        {"1-2+3-4+5", 3},
        {"100/10/5/2", 1},
        {"2*3/4*5", 7.5},
        {"1+2*3-4/2", 5},
        {"2*SIN(0.5)^2", 2 * std::sin(0.5) * std::sin(0.5)},
        {"SIN2", std::sin(2.0)},
        {"tan(1)", std::sin(1.0) / std::cos(1.0)},
        {"-SQRT16", -4},
        {"SQRT(9)+SQR2", 7},
        {"2^0,5", std::sqrt(2.0)},
        {"12.5", 12.5},
        {"1e-5", 1e-5}, // a plain number never reaches the evaluator
        {"", 0},
    });
}

TEST(EvaluateRealText, MalformedTextsAreRefused)
{
    CheckCases({
        // A sign directly after another operator: no operator belongs to both operands.
        {"2*-3", 0, kInvalid},
        {"2^-1", 0, kInvalid},
        {"2+-3", 0, kInvalid},
        {"2--3", 0, kInvalid},
        {"2*SIN-1", 0, kInvalid},
        // Blanks inside an expression.
        {"2 + 3", 0, kInvalid},
        {"2 +3", 0, kInvalid},
        {"2+ 3", 0, kInvalid},
        {"2+3 ", 0, kInvalid},
        // Empty operands and bracket pairs.
        {"()", 0, kInvalid},
        {"2*()", 0, kInvalid},
        {"-", 0, kInvalid},
        {"SIN", 0, kInvalid},
        {"--2", 0, kInvalid},
        {"*3", 0, kInvalid},
        // Stray brackets and text after a bracket.
        {"2)", 0, kInvalid},
        {"(2))", 0, kInvalid},
        {"2)+(3", 0, "Unable to convert text."},
        {"(1)2", 0, kInvalid},
        {"(1)(2)", 0, kInvalid},
        {"2(1)", 0, "'2#1#' is not a valid floating point value"},
        {"1,000.5+1", 0, "'1.000,5' is not a valid floating point value"},
        {"2-3+", 0, kInvalid},
        // Placeholders belong to the evaluator: a '#' the user typed never reads a value.
        {"#1#", 0, kInvalid},
        {"(5)+#1#", 0, kInvalid},
        {"#", 0, kInvalid},
    });
}

TEST(EvaluateRealText, ArithmeticWithoutAFiniteResultRaises)
{
    CheckCases({
        {"1/0", 0, "Floating point division by zero"},
        {"1/(2-2)", 0, "Floating point division by zero"},
        {"0/0", 0, "Invalid floating point operation"},
        {"2*3/0", 0, "Floating point division by zero"},
        {"8/0*2", 0, "Floating point division by zero"}, // 0*2 is computed as 0/2 (after a "/"), then 8/0
        {"sqrt(-4)", 0, "Invalid floating point operation"},
        {"sqrt(0-4)", 0, "Invalid floating point operation"},
        {"(-2)^0,5", 0, "This expression is not supported"},
        {"1E300*1E300", 0, "Floating point overflow"},
        {"10^400", 0, "Floating point overflow"},
        {"SQR1E200", 0, "Floating point overflow"},
    });
    EXPECT_THROW(EvaluateRealText("1/0"), EZeroDivide);
    EXPECT_THROW(EvaluateRealText("sqrt(-1)"), EInvalidOp);
    EXPECT_THROW(EvaluateRealText("1E300*1E300"), EOverflow);
}

TEST(EvaluateExpression, PartValuesAreSharedAndNumberedInOrder)
{
    std::vector<double> parts;
    EXPECT_DOUBLE_EQ(EvaluateExpression("(1+2)*(3+4)", parts), 21);
    // (3+4) first: its content 3+4 gives part 1 and the bracket part 2; then (1+2) gives 3 and 4.
    EXPECT_EQ(parts, (std::vector<double>{7, 7, 3, 3, 21}));

    // A placeholder names a value computed before in the same evaluation; one beyond the list is refused.
    EXPECT_DOUBLE_EQ(EvaluateExpression("#3#*2", parts), 6);
    std::vector<double> none;
    EXPECT_THROW(EvaluateExpression("#1#", none), EConvertError);
    EXPECT_THROW(EvaluateExpression("#0#", parts), EConvertError);
    EXPECT_THROW(EvaluateExpression("#99999999999999999999999#", parts), EConvertError);
}

TEST(IsNumberChar, DigitsSeparatorsExponentAndPlaceholderMark)
{
    for (char c : std::string("0123456789.,eE#"))
        EXPECT_TRUE(IsNumberChar(c)) << c;
    for (char c : std::string("+-*/^() aSx"))
        EXPECT_FALSE(IsNumberChar(c)) << c;
}

} // namespace
} // namespace veltrik
