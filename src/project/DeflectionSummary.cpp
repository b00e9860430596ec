#include "project/DeflectionSummary.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "design/DesignStatus.h"
#include "model/NationalCodeDefaults.h"
#include "platform/Messages.h"
#include "project/TGeometry.h"
#include "project/TGeometryCollection.h"
#include "report/RelativeDeflectionText.h"
#include "report/TScreensettings.h"

namespace veltrik {

namespace {

constexpr char kNoValue[] = "?";
constexpr double kNoLimit = -1.0;
constexpr double kLimitTolerance = 0.001;
constexpr int kTextFailingBars = 618;
constexpr int kTextDisplacement = 619;
constexpr int kTextRelativeDeflection = 620;
constexpr int kTextLimitExceeded = 689;
constexpr int kTextLimitHolds = 757;
constexpr int kTextServiceability = 459;

std::string Text(int Number)
{
    return GetLanguageText(0, Number, CurrentLanguage);
}

std::string Line(int Number, const std::string& Argument)
{
    return "[FRM1][STR]" + std::to_string(Number) + "[\\STR]\t" + Argument + "[\\FRM]";
}

// " (SLS characteristic)" or " (SLS quasi-permanent)"; the Dutch and Belgian modes name the first
// combination kind otherwise.
std::string CombinationNote(uint8_t Combination)
{
    const bool national = NationalCodeMode == 1 || NationalCodeMode == 4;
    const int kind = Combination == 0 ? (national ? 445 : 169) : (national ? 446 : 170);
    return " (" + Text(kTextServiceability) + " " + Text(kind) + ")";
}

std::string RoundedLimit(double Limit)
{
    return std::to_string(static_cast<long long>(std::nearbyint(Limit)));
}

} // namespace

void AddDeflectionSummaryLines(TScreensettings& Settings)
{
    TGeometry* structure = GetGeometryCollection().ActiveGeometry();
    if (!structure)
        return;
    const uint8_t combination = structure->DeflectionCombination;
    const double limit = structure->DeflectionLimit;
    std::string displacement, nText;
    FormatMaxRelativeDeflection(combination, displacement, nText);
    const bool governs = nText != kNoValue;
    const long n = governs ? std::strtol(nText.c_str(), nullptr, 10) : 0;

    std::vector<std::string> lines;
    if (AnyBarFailsDesign()) {
        std::string failing;
        ListFailingBars(failing);
        lines.push_back(Line(kTextFailingBars, failing));
        lines.emplace_back();
    }
    structure->DeflectionOK = !governs || n > limit;
    if (!structure->DeflectionOK) {
        lines.push_back(Line(kTextLimitExceeded, RoundedLimit(limit)));
        lines.emplace_back();
    }
    const std::string note = CombinationNote(combination);
    lines.push_back(Line(kTextDisplacement, displacement) + note);
    lines.push_back(Line(kTextRelativeDeflection, governs ? nText : "oo") + note);
    if (structure->DeflectionOK && std::fabs(limit - kNoLimit) > kLimitTolerance)
        lines.push_back(Line(kTextLimitHolds, RoundedLimit(limit)) + note);

    Settings.SetLineCount(0);
    Settings.SetLineCount(static_cast<int32_t>(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i)
        Settings.SetLine(static_cast<int32_t>(i + 1), lines[i]);

    if (governs && n < limit) {
        TMessageRequest warning;
        warning.Number = kTextLimitExceeded;
        warning.Text = FormatOneString(Text(kTextLimitExceeded), RoundedLimit(limit));
        // The table's text 440 is another message; the box keeps the program's name as its caption.
        warning.Caption = "Veltrik";
        warning.Type = TMsgDlgType::mtWarning;
        MessageUi().Show(warning);
    }
}

} // namespace veltrik
