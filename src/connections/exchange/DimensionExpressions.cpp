#include "connections/exchange/DimensionExpressions.h"

#include <algorithm>
#include <cctype>

#include "base/NumberFieldText.h"
#include "connections/model/TNoeud.h"
#include "model/TSectie.h"

namespace veltrik {

namespace {

// Order of the second letters in the context arrays.
constexpr char kLetters[] = {'B', 'H', 'W', 'F', 'I', 'T'};

struct TMemberDims {
    double d[6] = {}; // d1..d5 at 1..5
    double Clear() const { return d[2] - 2 * (d[4] + d[5]); }
};

TMemberDims DimsOf(const TBarre* Member)
{
    TMemberDims m;
    if (Member)
        for (int k = 1; k <= 5; ++k)
            m.d[k] = Member->GetSection()->GetDimension(k);
    return m;
}

const TBarre* LastMember(const TConnexion& Connection)
{
    return Connection.BarCount() > 0 ? Connection.GetBar(Connection.BarCount() - 1) : nullptr;
}

// The six values of side Own, each falling back to Other's (not below 0) when Own's is negative.
void SideValues(const TMemberDims& Own, const TMemberDims& Other, double Values[6])
{
    const auto pick = [](double own, double other) { return own >= 0 ? own : std::max(other, 0.0); };
    Values[0] = pick(Own.d[1], Other.d[1]);
    Values[1] = pick(Own.d[2], Other.d[2]);
    Values[2] = pick(Own.d[3], Other.d[3]);
    Values[3] = pick(Own.d[4], Other.d[4]);
    Values[4] = Own.Clear() >= 0 ? Own.Clear() : std::max(Other.Clear(), 0.0);
    Values[5] = Own.d[2] >= 0 ? Own.d[2] - 2 * Own.d[4] : std::max(Other.d[2], 0.0) - 2 * std::max(Other.d[4], 0.0);
}

std::string UpperTwo(const std::string& S, size_t From)
{
    std::string t = S.substr(From, 2);
    for (char& c : t)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

bool IsCode(const std::string& S)
{
    if (S.size() != 2 || (S[0] != 'B' && S[0] != 'C'))
        return false;
    return std::find(std::begin(kLetters), std::end(kLetters), S[1]) != std::end(kLetters);
}

} // namespace

TDimensionContext::TDimensionContext(const TNoeud& Joint, bool UseLastConnection)
{
    TMemberDims column, beam;
    if (Joint.ConnectionCount() > 0 && Joint.GetConnection(0)->BarCount() > 0) {
        column = DimsOf(Joint.GetConnection(0)->GetBar(0));
        // A last connection without members leaves the beam side at 0.
        const TConnexion& side = *Joint.GetConnection(UseLastConnection ? Joint.ConnectionCount() - 1 : 0);
        beam = DimsOf(LastMember(side));
    }
    SideValues(column, beam, FColumn);
    SideValues(beam, column, FBeam);
}

double TDimensionContext::DimensionCodeValue(const std::string& Code) const
{
    if (!IsCode(Code))
        return 0;
    const size_t i = static_cast<size_t>(std::find(std::begin(kLetters), std::end(kLetters), Code[1]) - kLetters);
    return Code[0] == 'C' ? FColumn[i] : FBeam[i];
}

bool CheckDimensionExpression(std::string& Text)
{
    Text.erase(std::remove(Text.begin(), Text.end(), ' '), Text.end());
    return true;
}

double EvaluateDimensionExpression(const TNoeud& Joint, const std::string& Text, bool UseLastConnection,
                                   double Low, double High)
{
    std::string s = Text;
    CheckDimensionExpression(s);
    const TDimensionContext context(Joint, UseLastConnection);

    double result = 0;
    if (s.size() < 2) {
        result = TextToRealShort(s);
    } else if (const std::string prefix = UpperTwo(s, 0); IsCode(prefix)) {
        // A code alone counts only when written in upper case.
        if (s == prefix)
            result = context.DimensionCodeValue(prefix);
        else if (s.size() > 3 && s[2] == '+')
            result = context.DimensionCodeValue(prefix) + TextToRealShort(s.substr(3));
        else if (s.size() > 3 && s[2] == '*')
            result = context.DimensionCodeValue(prefix) * TextToRealShort(s.substr(3));
    } else if (const std::string suffix = UpperTwo(s, s.size() - 2); IsCode(suffix)) {
        const size_t op = s.size() - 3;
        if (s == suffix)
            result = context.DimensionCodeValue(suffix);
        else if (s.size() > 3 && s[op] == '+')
            result = TextToRealShort(s.substr(0, op)) + context.DimensionCodeValue(suffix);
        else if (s.size() > 3 && s[op] == '*')
            result = TextToRealShort(s.substr(0, op)) * context.DimensionCodeValue(suffix);
    } else {
        result = TextToRealShort(s);
    }
    return std::min(High, std::max(Low, result));
}

} // namespace veltrik
