#pragma once
// Evaluation of a value typed as a formula: the four operations, powers, brackets, a leading minus and
// the functions SIN, COS, TAN (radians), SQR and SQRT, with a point or a comma as decimal separator.
//
// The evaluator rewrites the text: every sub-expression it has computed is appended to a list of part
// values and replaced in the text by the placeholder "#n#" (n counted from 1), until the text is one
// number or one placeholder. Precedence, loosest first: '+' '-', then '*' '/', then '^' (grouping from
// the right), then the leading minus and the functions, then brackets. A function needs no brackets
// (SIN2 is the sine of 2); "-2^2" is 4, because the leading minus belongs to the operand 2.
//
// Refused with EConvertError "Invalid expression.": a sign directly after another operator (2*-3,
// 2^-1, 2+-3; write 2*(-3)), blanks anywhere inside an expression, an empty operand or bracket pair,
// and any '#' that is not a placeholder the evaluation made itself.

#include <string>
#include <vector>

namespace veltrik {

// The number in S (TextToReal), or else the value of S as an expression. Raises EConvertError for text
// that is neither, and EZeroDivide, EInvalidOp, EOverflow or EMathError when the arithmetic has no
// finite real result.
double EvaluateRealText(const std::string& S);

// The value of the expression S. PartValues is the list shared by the whole evaluation and all its
// sub-expressions; it is empty when an evaluation starts. Raises as EvaluateRealText.
double EvaluateExpression(const std::string& S, std::vector<double>& PartValues);

// The characters of a plain number or a placeholder: '#', ',', '.', the digits, 'E' and 'e'.
bool IsNumberChar(char C);

} // namespace veltrik
