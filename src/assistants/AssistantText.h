#pragma once
// The number and text helpers that every structure assistant shares: numbers written with the decimal
// separator of the user's locale (read once when the assistant starts), lenient reading of typed numbers,
// a few angle helpers and the screen hit test of a drawn bar.

#include <cstdint>
#include <string>

namespace veltrik {

// The separators of the user's locale; the decimal one replaces the point in FormatReal.
char AssistantDecimalSeparator();
void SetAssistantSeparators(char Decimal, char Thousands);
// Reads both separators from the system locale.
void ReadLocaleSeparators();

void TrimShortString(std::string& S);
// "ä", "ö", "ü" to their capitals; a to z as ASCII; anything else unchanged (UTF-8 text).
std::string UpCaseUmlaut(const std::string& C);
void IntToShortStr(int32_t N, std::string& S);
// The trimmed text as an integer; on a character that does not fit, the part before it (0 when none).
int32_t ShortStrToIntLenient(std::string S);
// The trimmed text as a real, its first ',' read as '.'; the longest number at its start counts.
long double ShortStrToReal(std::string S);
// The first blank-separated token (at most 20 characters) of the trimmed S, read as by the two above;
// Remove takes the token off the front of S.
int32_t TakeIntToken(std::string& S, bool Remove);
long double TakeRealToken(std::string& S, bool Remove);

// X right-aligned in Width with Decimals, the point replaced by the locale's separator. Width <= 0: no
// padding (and a negative width writes 0 as the empty text); Decimals < 0: up to 20 decimals without
// trailing zeros.
void FormatReal(int32_t Width, int32_t Decimals, std::string& S, float X);
std::string FormatReal(int32_t Width, int32_t Decimals, float X);
// Five digits in all (four decimals below 1), a minus sign when negative, after Blanks blanks.
void FormatRealSignificant(int32_t Blanks, std::string& S, float X);
// X right-aligned in Width with Decimals and always a point (numbers that other programs read).
std::string FormatStandardReal(int32_t Width, int32_t Decimals, double X);

char BoolToChar(bool B);

// Shows Text as information with one OK button.
void ShowErrorBox(const std::string& Text);

long double Sign(long double X);
long double SafeTan(long double X);
long double SinDeg(long double X);
long double CosDeg(long double X);
long double TanDeg(long double X);

// C within [A, B] in either order, or within 1e-6 of A or B.
bool IsBetween(float A, float B, float C);
bool PointNearPoint(float ScaleX, float ScaleY, float X1, float Y1, float X2, float Y2);
// True when (PX, PY) lies within 4 pixels of the segment; the scales turn metres into pixels.
bool PointNearSegment(float ScaleX, float ScaleY, float X1, float Y1, float X2, float Y2, float PX, float PY);

} // namespace veltrik
