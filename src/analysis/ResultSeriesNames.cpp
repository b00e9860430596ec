#include "analysis/ResultSeriesNames.h"

#include "base/LanguageTable.h"

namespace veltrik {

namespace {

// The composed names in the order they are tried: two texts joined by a blank, or one text alone.
struct TCandidate {
    int First;
    int Second; // 0: the first text alone
};
constexpr TCandidate Candidates[] = {
    {444, 168}, {444, 569}, {459, 169}, {459, 170}, {459, 445}, {459, 446},
    {168, 0},   {169, 0},   {170, 0},   {445, 0},   {446, 0},   {569, 0},
};
constexpr int LanguageColumns = 10;

std::string Composed(const TCandidate& c, int Column)
{
    const std::string first = GetLanguageText(0, c.First, Column);
    if (c.Second == 0)
        return first;
    return first + " " + GetLanguageText(0, c.Second, Column);
}

} // namespace

std::string TranslateSeriesName(const std::string& Name)
{
    for (int column = 1; column <= LanguageColumns; ++column)
        for (const TCandidate& c : Candidates) {
            const std::string text = Composed(c, column);
            // A column without the texts composes nothing that a stored name can be.
            if (text.empty() || text == " ")
                continue;
            if (text == Name)
                return Composed(c, CurrentLanguage);
        }
    return {};
}

} // namespace veltrik
