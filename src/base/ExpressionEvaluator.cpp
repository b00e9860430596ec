#include "base/ExpressionEvaluator.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "base/Errors.h"
#include "base/MathHelpers.h"
#include "base/NumberText.h"
#include "base/Real48.h" // EOverflow

namespace veltrik {

namespace {

constexpr const char* kInvalidExpression = "Invalid expression.";
constexpr const char* kUnbalancedBracket = "Unable to convert text.";
constexpr size_t kNone = std::string::npos;

[[noreturn]] void RefuseExpression()
{
    throw EConvertError(kInvalidExpression);
}

bool AllNumberChars(const std::string& text)
{
    for (char c : text)
        if (!IsNumberChar(c))
            return false;
    return true;
}

// C++ arithmetic does not trap; a non-finite result is raised here as the error the hardware would give.
double Checked(double value)
{
    if (std::isnan(value))
        throw EInvalidOp();
    if (std::isinf(value))
        throw EOverflow();
    return value;
}

double Divide(double dividend, double divisor)
{
    if (divisor == 0) {
        if (dividend == 0)
            throw EInvalidOp(); // 0/0 has no value at all
        throw EZeroDivide();
    }
    return Checked(dividend / divisor);
}

// Appends a computed value to the part values and returns the placeholder that stands for it.
std::string AppendPart(std::vector<double>& parts, double value)
{
    parts.push_back(value);
    return "#" + std::to_string(parts.size()) + "#";
}

// The part value that a placeholder names. The whole text must be one placeholder of a value that
// exists: text after it ("#1#2", left by a bracket followed by a number) or a number of a value that
// was never computed is a malformed expression, not a value.
double PlaceholderValue(const std::string& text, const std::vector<double>& parts)
{
    if (text.size() < 3 || text.front() != '#' || text.back() != '#')
        RefuseExpression();
    size_t number = 0;
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            RefuseExpression();
        number = number * 10 + static_cast<size_t>(text[i] - '0');
        if (number > parts.size())
            RefuseExpression();
    }
    if (number == 0)
        RefuseExpression();
    return parts[number - 1];
}

// Replaces the rightmost '(' and the nearest ')' to its right, with what they enclose, by the
// placeholder of the enclosed value. False when the text holds no '('.
bool ReplaceInnermostBrackets(std::string& text, std::vector<double>& parts)
{
    size_t close = kNone;
    for (size_t i = text.size(); i-- > 0;) {
        if (text[i] == ')') {
            close = i;
        } else if (text[i] == '(') {
            if (close == kNone)
                throw EConvertError(kUnbalancedBracket);
            const double value = EvaluateExpression(text.substr(i + 1, close - i - 1), parts);
            text.replace(i, close - i + 1, AppendPart(parts, value));
            return true;
        }
    }
    return false;
}

// One precedence level of binary operators. When the operand left of the operator is itself preceded by
// Reverser (a - b + c, a / b * c), that operand's own operator binds first to the left, so the pair is
// computed with the opposite operation: a - (b - c), a / (b / c).
struct TOperatorLevel {
    const char* Operators;
    char Reverser; // 0: no reversal (powers group from the right)
};

constexpr TOperatorLevel kAddSubtract{"+-", '-'};
constexpr TOperatorLevel kMultiplyDivide{"*/", '/'};
constexpr TOperatorLevel kPower{"^", 0};

bool IsOperatorOf(const TOperatorLevel& level, char c)
{
    return c != 0 && std::strchr(level.Operators, c) != nullptr;
}

double Apply(char op, bool reversed, double left, double right)
{
    switch (op) {
    case '+':
        return Checked(reversed ? left - right : left + right);
    case '-':
        return Checked(reversed ? left + right : left - right);
    case '*':
        return reversed ? Divide(left, right) : Checked(left * right);
    case '/':
        return reversed ? Checked(left * right) : Divide(left, right);
    default:
        return Checked(PowerReal(left, right));
    }
}

// The position of the last character before end that matches, or kNone.
template <typename TMatch> size_t LastIndexBefore(const std::string& text, size_t end, TMatch matches)
{
    for (size_t i = end; i-- > 0;)
        if (matches(text[i]))
            return i;
    return kNone;
}

// Finds the rightmost operator of the level that stands between two operands, evaluates both operands,
// and replaces operands and operator by the placeholder of the result. False when the level has no such
// operator. The right operand runs from the operator to the last number character (what follows stays
// in the text); the left operand from the previous operator of the level up to the number character
// right before the operator.
bool ReplaceRightmostOperation(std::string& text, std::vector<double>& parts, const TOperatorLevel& level)
{
    auto isOperator = [&](char c) { return IsOperatorOf(level, c); };
    const size_t rightEnd = LastIndexBefore(text, text.size(), IsNumberChar);
    if (rightEnd == kNone)
        return false;
    const size_t op = LastIndexBefore(text, rightEnd, isOperator);
    if (op == kNone)
        return false;
    const size_t leftEnd = LastIndexBefore(text, op, IsNumberChar);
    if (leftEnd == kNone)
        return false; // a leading sign, not an operator between two operands
    // Anything between the left operand and the operator (a blank, a second operator as in 2*-3 or
    // 2+-3, a stray bracket) leaves no operator that belongs to both operands: refuse rather than
    // compute a value for a split the text does not have.
    if (leftEnd + 1 != op)
        RefuseExpression();
    const size_t previousOp = LastIndexBefore(text, leftEnd, isOperator);
    const size_t leftStart = previousOp == kNone ? 0 : previousOp + 1;

    const double left = EvaluateExpression(text.substr(leftStart, op - leftStart), parts);
    const double right = EvaluateExpression(text.substr(op + 1, rightEnd - op), parts);
    const bool reversed = level.Reverser != 0 && leftStart > 0 && text[leftStart - 1] == level.Reverser;
    const double value = Apply(text[op], reversed, left, right);
    text.replace(leftStart, rightEnd - leftStart + 1, AppendPart(parts, value));
    return true;
}

bool StartsWith(const std::string& upperText, const char* name)
{
    return upperText.compare(0, std::strlen(name), name) == 0;
}

// SIN, COS, TAN (radians), SQRT and SQR applied to the rest of the text; SQRT is tested before SQR.
double FunctionValue(const std::string& text, std::vector<double>& parts)
{
    std::string upper = text.substr(0, 4);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    auto argument = [&](const char* name) { return EvaluateExpression(text.substr(std::strlen(name)), parts); };

    if (StartsWith(upper, "SIN"))
        return std::sin(argument("SIN"));
    if (StartsWith(upper, "COS"))
        return std::cos(argument("COS"));
    if (StartsWith(upper, "TAN")) {
        const double x = argument("TAN");
        return Divide(std::sin(x), std::cos(x));
    }
    if (StartsWith(upper, "SQRT")) {
        const double x = argument("SQRT");
        if (x < 0)
            throw EInvalidOp();
        return std::sqrt(x);
    }
    if (StartsWith(upper, "SQR")) {
        const double x = argument("SQR");
        return Checked(x * x);
    }
    RefuseExpression();
}

// What is left when no operator and no bracket remains: an optional leading minus before a
// placeholder, a number or a function.
double SignedTermValue(const std::string& text, std::vector<double>& parts)
{
    const bool negative = text[0] == '-';
    const std::string rest = negative ? text.substr(1) : text;
    if (rest.empty())
        RefuseExpression();
    double value = 0;
    if (rest[0] == '#')
        value = PlaceholderValue(rest, parts);
    else if (AllNumberChars(rest))
        value = TextToReal(rest);
    else
        value = FunctionValue(rest, parts);
    return negative ? -value : value;
}

} // namespace

bool IsNumberChar(char C)
{
    return C == '#' || C == ',' || C == '.' || (C >= '0' && C <= '9') || C == 'E' || C == 'e';
}

double EvaluateExpression(const std::string& S, std::vector<double>& PartValues)
{
    if (S.empty())
        RefuseExpression(); // an empty operand or an empty bracket pair
    std::string text = S;
    for (;;) {
        if (AllNumberChars(text))
            return text[0] == '#' ? PlaceholderValue(text, PartValues) : TextToReal(text);
        if (ReplaceInnermostBrackets(text, PartValues))
            continue;
        if (ReplaceRightmostOperation(text, PartValues, kAddSubtract))
            continue;
        if (ReplaceRightmostOperation(text, PartValues, kMultiplyDivide))
            continue;
        if (ReplaceRightmostOperation(text, PartValues, kPower))
            continue;
        return SignedTermValue(text, PartValues);
    }
}

double EvaluateRealText(const std::string& S)
{
    try {
        return TextToReal(S);
    } catch (const std::exception&) {
        // not a plain number: read it as an expression
    }
    // Placeholders are the evaluator's own bookkeeping; a '#' the user typed never names a value.
    if (S.find('#') != std::string::npos)
        RefuseExpression();
    std::vector<double> partValues;
    return EvaluateExpression(S, partValues);
}

} // namespace veltrik
