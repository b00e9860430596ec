#include "design/PlotMaximum.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/StationCurve.h"
#include "analysis/TResultatenStaaf.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "codes/SteelCheckRun.h"
#include "codes/TimberCheckEC5.h"
#include "design/RelativeDeflection.h"
#include "design/ReinforcementDesignRun.h"
#include "model/ByteImage.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

constexpr int32_t kStations = 11;
constexpr int32_t kFinalSteelRow = 66; // faces 1..4 at rows 66..69
constexpr int32_t kStirrupRow1 = 72, kStirrupRow2 = 73;
constexpr double kNoRelative = 1e-20;
constexpr double kStressToShown = 1000.0;
constexpr int16_t kConcrete = 2;
constexpr int kSecondOrderText = 12554; // (251, 4)

// The quantity codes of the kinds 1..19.
constexpr QuantityCode kKindCodes[] = {0,     10002, 10002, 10002, 10011, 10011, 10011, 10013, 10013, 10013,
                                       10041, 10041, 10041, 10041, 10000, 10000, 10042, 10042, 10043, 10043};

int16_t MaterialKind(int32_t Bar)
{
    return byteimage::Get<int16_t>(BarTable[Bar]->Section.Bytes,
                                   TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind);
}

std::string Valued(QuantityCode Code, double Value)
{
    return FormatQuantityShort(Code, Value) + " " + UnitTable[Code - kFirstQuantityCode].Label;
}

TBarResultQuantity ForceOf(int32_t Kind)
{
    switch (Kind) {
    case 1:
        return brqDisplacement1;
    case 2:
        return brqDisplacement2;
    case 3:
        return brqDisplacement3;
    case 4:
        return brqN;
    case 5:
        return brqVz;
    case 6:
        return brqVy;
    case 7:
        return brqMy;
    case 8:
        return brqMz;
    default:
        return brqMt;
    }
}

// Kinds 1..13 from the rows of one order (0/1 first order, 4/5 second order).
void SearchResults(int32_t Kind, int RowA, int RowB, TPlotMaximum& M, double& Value)
{
    Value = 0;
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord* bar = BarTable[b];
        const double* block = BarResultBlocks ? BarResultBlock(b) : nullptr;
        if (!bar || !bar->Visible || !block)
            continue;
        if (Kind <= 3) {
            // A displacement peaks along the bar's deflection line, between two stations as often as at one.
            for (int row : {RowA, RowB}) {
                const double v = std::fabs(
                    LargestAlongBar(BlockStationValues(block, ForceOf(Kind), row), ShownRowsFollowOneLine()).Value);
                if (v > Value) {
                    Value = v;
                    M.Bar = b;
                }
            }
            continue;
        }
        if (Kind <= 9) {
            for (int row : {RowA, RowB})
                for (int s = 1; s <= kStations; ++s) {
                    const double v = std::fabs(block[BarResultPosition(ForceOf(Kind), row, s)]);
                    if (v > Value) {
                        Value = v;
                        M.Bar = b;
                    }
                }
            continue;
        }
        if (MaterialKind(b) == kConcrete)
            continue;
        // Fibre stresses: 10 and 12 the smallest value of the first set, 11 and 13 the largest of the second.
        const bool y = Kind <= 11;
        const TBarResultQuantity qa = y ? brqStressMyMinus : brqStressMzPlus;
        const TBarResultQuantity qb = y ? brqStressMyPlus : brqStressMzMinus;
        const bool smallest = Kind == 10 || Kind == 12;
        const int row = smallest ? RowA : RowB;
        for (TBarResultQuantity q : {qa, qb})
            for (int s = 1; s <= kStations; ++s) {
                const double v = block[BarResultPosition(q, row, s)];
                if (smallest ? v < Value : v > Value) {
                    Value = v;
                    M.Bar = b;
                }
            }
    }
    if (Kind >= 10)
        Value = std::fabs(Value) / kStressToShown;
}

void SearchRelative(int32_t Kind, TPlotMaximum& M)
{
    M.RelativeSearched = true;
    double largest = 0;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!BarTable[b] || !BarTable[b]->Visible)
            continue;
        for (int32_t set : {1, 2}) {
            const double v = MaxBarRelativeDeflection(b, set, Kind);
            if (v > largest) {
                largest = v;
                M.Bar = b;
            }
        }
    }
    M.LargestRelative = largest;
}

bool ChecksSteelOrTimber(int32_t Bar)
{
    const TFixedSectionRecord& s = BarTable[Bar]->Section;
    return IsSteelSectionCheckable(s, Bar) || IsTimberSectionCheckable(s);
}

double ConcreteArea(int32_t Bar)
{
    return Real48ToDouble(byteimage::GetReal48(BarTable[Bar]->Section.Bytes, TFixedSectionRecord::kA));
}

} // namespace

TPlotMaximum FindPlotMaximum(int32_t Kind, const TPlotOptions& Options, const std::string& SeriesText)
{
    TPlotMaximum M;
    const TPlotStyleValues style = ReadPlotStyle(Options, Kind);
    if (Kind >= 1 && Kind <= 13) {
        std::string header = "(" + SeriesText;
        if (style.ResultOrder == 2)
            header += " - " + GetLanguageText(0, kSecondOrderText, CurrentLanguage);
        header += ") : ";
        double value = 0;
        if (style.ResultOrder == 1 && ResultsAvailable) {
            if (Kind <= 3)
                RefreshDeflectionGroups(); // before the search reads the series shown
            SearchResults(Kind, 0, 1, M, value);
            if (Kind <= 3)
                SearchRelative(Kind, M);
        } else if (style.ResultOrder == 2 && ResultsAvailable && ResultsSecondOrder && Kind <= 9) {
            SearchResults(Kind, 4, 5, M, value);
        } else {
            return M; // no results of that order: "?" without a header
        }
        M.Text = header + Valued(kKindCodes[Kind], value);
        return M;
    }
    if (Kind == 14 || Kind == 15) {
        if (!MemberChecksDone)
            return M;
        double value = 0;
        for (int32_t b = 1; b <= BarCount; ++b) {
            const double* block = BarResultBlocks ? BarResultBlock(b) : nullptr;
            if (!BarTable[b] || !BarTable[b]->Visible || !block || !ChecksSteelOrTimber(b))
                continue;
            for (int32_t s = 1; s <= kStations; ++s) {
                const double v = std::fabs(block[(Kind == 14 ? BarSectionRatioBase : BarStabilityRatioBase) + s]);
                if (v > value) {
                    value = v;
                    M.Bar = b;
                }
            }
        }
        M.Text = FormatQuantityShort(10000, value * 100) + " %";
        return M;
    }
    if (Kind >= 16 && Kind <= 19) {
        if (!ReinforcementDesignDone)
            return M;
        std::vector<int32_t> rows;
        if (Kind == 16)
            rows = {kFinalSteelRow, kFinalSteelRow + 3};
        else if (Kind == 17)
            rows = {kFinalSteelRow + 2, kFinalSteelRow + 1};
        else
            rows = {Kind == 18 ? kStirrupRow1 : kStirrupRow2};
        const bool percent = style.ScaleMode == 3;
        double value = 0;
        for (int32_t b = 1; b <= BarCount; ++b) {
            const double* block = BarResultBlocks ? BarResultBlock(b) : nullptr;
            if (!BarTable[b] || !BarTable[b]->Visible || !block || MaterialKind(b) != kConcrete ||
                !IsDesignableConcreteBar(b))
                continue;
            const double area = ConcreteArea(b);
            for (int32_t r : rows)
                for (int32_t s = 1; s <= kStations; ++s) {
                    double v = block[kStations * r + s - 1];
                    if (percent)
                        v = area > 0 ? v / area * 100 : 0;
                    if (v > value) {
                        value = v;
                        M.Bar = b;
                    }
                }
        }
        M.Text = percent ? FormatQuantityShort(10000, value) + " %" : Valued(kKindCodes[Kind], value);
        return M;
    }
    return M;
}

} // namespace veltrik
