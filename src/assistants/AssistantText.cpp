#include "assistants/AssistantText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

#include "platform/Messages.h"
#include "platform/SystemLocale.h"

namespace veltrik {

namespace {

char gDecimal = '.';
char gThousands = 0;

constexpr size_t kTokenLength = 20;
constexpr long double kPi = 3.14159265358979323846L;

// The longest number at the start of Text (locale-independent); 0 when there is none.
long double LeadingReal(const std::string& Text)
{
    double value = 0;
    const char* first = Text.data();
    if (!Text.empty() && Text[0] == '+')
        ++first;
    std::from_chars(first, Text.data() + Text.size(), value, std::chars_format::general);
    return value;
}

std::string TakeToken(std::string& S, bool Remove)
{
    TrimShortString(S);
    const size_t blank = S.find(' ');
    std::string token = S.substr(0, std::min(blank, S.size()));
    if (Remove)
        S.erase(0, token.size());
    if (token.size() > kTokenLength)
        token.resize(kTokenLength);
    return token;
}

} // namespace

char AssistantDecimalSeparator()
{
    return gDecimal;
}

void SetAssistantSeparators(char Decimal, char Thousands)
{
    gDecimal = Decimal ? Decimal : '.';
    gThousands = Thousands;
}

void ReadLocaleSeparators()
{
    SetAssistantSeparators(SystemDecimalSeparator(), SystemThousandsSeparator());
}

void TrimShortString(std::string& S)
{
    const size_t first = S.find_first_not_of(' ');
    if (first == std::string::npos) {
        S.clear();
        return;
    }
    S.erase(0, first);
    S.erase(S.find_last_not_of(' ') + 1);
}

std::string UpCaseUmlaut(const std::string& C)
{
    if (C == "\xC3\xA4")
        return "\xC3\x84";
    if (C == "\xC3\xB6")
        return "\xC3\x96";
    if (C == "\xC3\xBC")
        return "\xC3\x9C";
    if (C.size() == 1 && C[0] >= 'a' && C[0] <= 'z')
        return std::string(1, static_cast<char>(C[0] - 'a' + 'A'));
    return C;
}

void IntToShortStr(int32_t N, std::string& S)
{
    S = std::to_string(N);
}

int32_t ShortStrToIntLenient(std::string S)
{
    TrimShortString(S);
    if (S.empty())
        return 0;
    // The part up to the first character that does not belong to the number.
    size_t end = 0;
    if (end < S.size() && (S[end] == '+' || S[end] == '-'))
        ++end;
    while (end < S.size() && S[end] >= '0' && S[end] <= '9')
        ++end;
    int64_t value = 0;
    const char* first = S.data() + (S[0] == '+' ? 1 : 0);
    std::from_chars(first, S.data() + end, value);
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

long double ShortStrToReal(std::string S)
{
    TrimShortString(S);
    const size_t comma = S.find(',');
    if (comma != std::string::npos)
        S[comma] = '.';
    return LeadingReal(S);
}

int32_t TakeIntToken(std::string& S, bool Remove)
{
    return ShortStrToIntLenient(TakeToken(S, Remove));
}

long double TakeRealToken(std::string& S, bool Remove)
{
    std::string token = TakeToken(S, Remove);
    const size_t comma = token.find(',');
    if (comma != std::string::npos)
        token[comma] = '.';
    return LeadingReal(token);
}

std::string FormatStandardReal(int32_t Width, int32_t Decimals, double X)
{
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, X, std::chars_format::fixed, Decimals);
    std::string text = error == std::errc() ? std::string(buffer, end) : std::string();
    if (Width > 0 && text.size() < static_cast<size_t>(Width))
        text.insert(0, static_cast<size_t>(Width) - text.size(), ' ');
    return text;
}

void FormatReal(int32_t Width, int32_t Decimals, std::string& S, float X)
{
    if (Width < 0 && X == 0) {
        S.clear();
        return;
    }
    const bool trim = Width <= 0;
    const bool strip = Decimals < 0;
    S = FormatStandardReal(trim ? 45 : Width, strip ? 20 : Decimals, X);
    if (trim)
        TrimShortString(S);
    if (strip && S.find('.') != std::string::npos) {
        while (!S.empty() && S.back() == '0')
            S.pop_back();
        if (!S.empty() && S.back() == '.')
            S.pop_back();
    }
    const size_t point = S.find('.');
    if (point != std::string::npos)
        S[point] = gDecimal;
}

std::string FormatReal(int32_t Width, int32_t Decimals, float X)
{
    std::string s;
    FormatReal(Width, Decimals, s, X);
    return s;
}

void FormatRealSignificant(int32_t Blanks, std::string& S, float X)
{
    std::string plain = FormatStandardReal(12, 5, std::fabs(X));
    TrimShortString(plain);
    const auto p = static_cast<int32_t>(plain.find('.') + 1); // 1-based, as the digits before it + 1
    FormatReal(0, std::max(0, 6 - p), S, std::fabs(X));
    if (X < 0)
        S.insert(0, "-");
    S.insert(0, static_cast<size_t>(std::max(0, Blanks)), ' ');
}

char BoolToChar(bool B)
{
    return B ? '1' : '0';
}

void ShowErrorBox(const std::string& Text)
{
    ShowMessageBox(Text, "Veltrik", TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
}

long double Sign(long double X)
{
    return X > 0 ? 1 : (X < 0 ? -1 : 0);
}

long double SafeTan(long double X)
{
    const long double a = std::fabs(X);
    if (X == 0 || a < 1e-4930L || a > 9.22e18L || std::fabs(std::cos(X)) < 1e-18L)
        return 0;
    return std::sin(X) / std::cos(X);
}

long double SinDeg(long double X)
{
    return std::sin(X * kPi / 180);
}
long double CosDeg(long double X)
{
    return std::cos(X * kPi / 180);
}
long double TanDeg(long double X)
{
    return SafeTan(X * kPi / 180);
}

bool IsBetween(float A, float B, float C)
{
    constexpr float kNear = 1e-6f;
    return (C >= std::min(A, B) && C <= std::max(A, B)) || std::fabs(C - A) < kNear || std::fabs(C - B) < kNear;
}

bool PointNearPoint(float ScaleX, float ScaleY, float X1, float Y1, float X2, float Y2)
{
    constexpr float kPixels = 4;
    return std::fabs(X2 - X1) * ScaleX <= kPixels && std::fabs(Y2 - Y1) * ScaleY <= kPixels;
}

bool PointNearSegment(float ScaleX, float ScaleY, float X1, float Y1, float X2, float Y2, float PX, float PY)
{
    constexpr float kPixels = 4;
    constexpr float kLevel = 1e-5f;
    const float dy = Y1 - Y2;
    const float dx = X1 - X2;
    if (dx == 0 && dy == 0)
        return false;
    if (std::fabs(dx) < kLevel)
        return std::fabs(ScaleX * (PX - X2)) < kPixels && IsBetween(Y1, Y2, PY);
    if (std::fabs(dy) < kLevel)
        return std::fabs(ScaleY * (PY - Y2)) < kPixels && IsBetween(X1, X2, PX);
    const float t = (dy * (PY - Y2) + dx * (PX - X2)) / (dy * dy + dx * dx);
    if (!PointNearPoint(ScaleX, ScaleY, X2 + dx * t, Y2 + dy * t, PX, PY))
        return false;
    if (!IsBetween(std::min(Y1, Y2) - kPixels / ScaleY, std::max(Y1, Y2) + kPixels / ScaleY, PY))
        return false;
    return IsBetween(std::min(X1, X2) - kPixels / ScaleX, std::max(X1, X2) + kPixels / ScaleX, PX);
}

} // namespace veltrik
