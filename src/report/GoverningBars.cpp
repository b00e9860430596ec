#include "report/GoverningBars.h"

#include <algorithm>
#include <cmath>

#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "base/MathHelpers.h"
#include "codes/SteelCheckRun.h"
#include "codes/TimberCheckEC5.h"
#include "model/BarSectionRecord.h"
#include "model/ByteImage.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/SelectionCounts.h"
#include "model/StructureTables.h"
#include "model/TFixedMaterialRecord.h"

namespace veltrik {

double GoverningValue = 0;

void GoverningMaxAbs(const TStationSeries& Values)
{
    for (double x : Values)
        if (std::fabs(x) > GoverningValue)
            GoverningValue = std::fabs(x);
}

void GoverningMax(const TStationSeries& Values)
{
    for (double x : Values)
        if (x > GoverningValue)
            GoverningValue = x;
}

void GoverningMin(const TStationSeries& Values)
{
    for (double x : Values)
        if (x < GoverningValue)
            GoverningValue = x;
}

void SortBarExtremes(std::vector<TBarExtreme>& Pairs, int32_t Low, int32_t High)
{
    int32_t i = Low, j = High;
    const double pivot = Pairs[static_cast<size_t>((Low + High) / 2)].Value;
    do {
        while (Pairs[static_cast<size_t>(i)].Value < pivot)
            ++i;
        while (Pairs[static_cast<size_t>(j)].Value > pivot)
            --j;
        if (i <= j) {
            std::swap(Pairs[static_cast<size_t>(i)], Pairs[static_cast<size_t>(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (j > Low)
        SortBarExtremes(Pairs, Low, j);
    if (i < High)
        SortBarExtremes(Pairs, i, High);
}

void ReverseBarExtremes(std::vector<TBarExtreme>& Pairs, int32_t High)
{
    if (High < 1)
        return;
    std::reverse(Pairs.begin(), Pairs.begin() + High + 1);
}

bool IsCodeBitSet(int32_t Value, int32_t J)
{
    for (int32_t k = 1; k < J; ++k)
        Value /= 2;
    return Value % 2 != 0;
}

namespace {

constexpr int kSteel = 1, kConcrete = 2, kTimber = 3;
// Items per group 0..5; a higher group chooses nothing.
constexpr int kGroupItems[6] = {1, 3, 6, 4, 4, 2};
constexpr int kGroupQuantities[6][6] = {
    {0}, {1, 2, 3}, {4, 5, 6, 7, 8, 9}, {10, 11, 12, 13}, {16, 17, 18, 19}, {14, 15},
};

// Rows of a bar's result block: the section and stability check ratios of steel and timber bars; of
// concrete bars the longitudinal reinforcement of faces 1 to 4 as designed for the forces (before the
// minimum reinforcement is added) and the stirrups of the two shear directions.
constexpr int32_t kSectionRatioRow = 60;
constexpr int32_t kStabilityRatioRow = 61;
constexpr int32_t kFace1Row = 60, kFace2Row = 61, kFace3Row = 62, kFace4Row = 63;
constexpr int32_t kStirrups1Row = 72, kStirrups2Row = 73;

int MaterialKind(int32_t Bar)
{
    return byteimage::Get<int16_t>(BarTable[Bar]->Section.Bytes,
                                   TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind);
}

// Station values 1..11 starting after FirstPosition.
TStationSeries BlockSeries(int32_t Bar, int32_t FirstPosition)
{
    TStationSeries v{};
    const double* block = BarResultBlock(Bar);
    if (!block || FirstPosition < -1 || FirstPosition + 11 >= BarResultBlockSize)
        return v;
    for (int k = 1; k <= 11; ++k)
        v[static_cast<size_t>(k - 1)] = block[FirstPosition + k];
    return v;
}

// The 11 station values of row Row.
TStationSeries RowSeries(int32_t Bar, int32_t Row)
{
    return BlockSeries(Bar, 11 * Row - 1);
}

TStationSeries QuantitySeries(int32_t Bar, TBarResultQuantity Q, int Row)
{
    return BlockSeries(Bar, BarResultPosition(Q, Row, 1) - 1);
}

bool ReinforcedShape(int32_t Bar)
{
    constexpr int shapes[] = {1, 2, 3, 5, 7, 9, 10, 11};
    return MaterialKind(Bar) == kConcrete &&
           std::find(std::begin(shapes), std::end(shapes), RecordShape(BarTable[Bar]->Section)) != std::end(shapes);
}

bool Checkable(int32_t Bar)
{
    return IsSteelSectionCheckable(BarTable[Bar]->Section, Bar) || IsTimberSectionCheckable(BarTable[Bar]->Section);
}

// Whether quantity Q computes at all now (the global condition of its kind).
bool QuantityAvailable(int Q)
{
    if (Q >= 1 && Q <= 13)
        return ResultsAvailable;
    // The check ratios are there once the member checks ran (or a project was read with them).
    if (Q == 14 || Q == 15)
        return MemberChecksDone;
    return ReinforcementDesignDone;
}

// Runs the station helpers of quantity Q over bar Bar (GoverningValue starts at 0).
void EvaluateBar(int Q, int32_t Bar)
{
    const TBarResultQuantity forces[] = {brqN, brqVz, brqVy, brqMy, brqMz, brqMt};
    if (Q >= 1 && Q <= 3) {
        const auto q = static_cast<TBarResultQuantity>(Q - 1);
        GoverningMaxAbs(QuantitySeries(Bar, q, 0));
        GoverningMaxAbs(QuantitySeries(Bar, q, 1));
        return;
    }
    if (Q >= 4 && Q <= 9) {
        const TBarResultQuantity q = forces[Q - 4];
        GoverningMaxAbs(QuantitySeries(Bar, q, 0));
        GoverningMaxAbs(QuantitySeries(Bar, q, 1));
        return;
    }
    if (Q >= 10 && Q <= 13) {
        const int kind = MaterialKind(Bar);
        if (kind != kSteel && kind != kTimber)
            return;
        const bool yPlane = Q <= 11;
        const TBarResultQuantity a = yPlane ? brqStressMyMinus : brqStressMzPlus;
        const TBarResultQuantity b = yPlane ? brqStressMyPlus : brqStressMzMinus;
        const bool compression = Q == 10 || Q == 12;
        const int row = compression ? 0 : 1;
        const auto helper = compression ? GoverningMin : GoverningMax;
        helper(QuantitySeries(Bar, a, row));
        helper(QuantitySeries(Bar, b, row));
        return;
    }
    if (Q == 14 || Q == 15) {
        if (!Checkable(Bar))
            return;
        GoverningMaxAbs(RowSeries(Bar, Q == 14 ? kSectionRatioRow : kStabilityRatioRow));
        return;
    }
    if (!ReinforcedShape(Bar))
        return;
    switch (Q) {
    // The bars most loaded are those the forces ask most steel of: a large section lightly loaded, whose
    // minimum reinforcement is large, does not rank before them.
    case 16: // Ay: faces 1 and 4
        GoverningMax(RowSeries(Bar, kFace1Row));
        GoverningMax(RowSeries(Bar, kFace4Row));
        break;
    case 17: // Az: faces 3 and 2
        GoverningMax(RowSeries(Bar, kFace3Row));
        GoverningMax(RowSeries(Bar, kFace2Row));
        break;
    case 18: // Awz
        GoverningMax(RowSeries(Bar, kStirrups1Row));
        break;
    case 19: // Awy
        GoverningMax(RowSeries(Bar, kStirrups2Row));
        break;
    default:
        break;
    }
}

} // namespace

std::vector<int> GoverningQuantities(int32_t Code)
{
    std::vector<int> result;
    const int32_t group = Code / 100;
    if (group < 0 || group > 5)
        return result;
    if (group == 0) {
        result.push_back(Code);
        return result;
    }
    const int32_t mask = Code - 100 * group;
    for (int j = 1; j <= kGroupItems[group]; ++j)
        if (IsCodeBitSet(mask, j))
            result.push_back(kGroupQuantities[group][j - 1]);
    return result;
}

void MarkGoverningBars(int32_t Code, int32_t Series, int32_t N, bool OnlyVisible)
{
    if (Series != 0 && ModelResults) {
        TResultatenLastenReeksen* collection = nullptr;
        int32_t index = 0;
        LocateResultSeries(Series, collection, index, *ModelResults, true);
    }
    VisibilityMode = 2;
    const int32_t bars = BarCount;
    std::vector<uint8_t> considered(static_cast<size_t>(bars) + 1, 1);
    if (OnlyVisible) {
        for (int32_t b = 1; b <= bars; ++b) {
            considered[static_cast<size_t>(b)] = BarTable[b]->Visible ? 1 : 0;
            BarTable[b]->Visible = 0;
        }
    }
    int32_t consideredCount = 0;
    for (int32_t b = 1; b <= bars; ++b)
        consideredCount += considered[static_cast<size_t>(b)];

    std::vector<double> values(static_cast<size_t>(bars) + 1, 0.0);
    for (int Q : GoverningQuantities(Code)) {
        if (QuantityAvailable(Q)) {
            for (int32_t b = 1; b <= bars; ++b) {
                if (!considered[static_cast<size_t>(b)])
                    continue;
                GoverningValue = 0;
                EvaluateBar(Q, b);
                values[static_cast<size_t>(b)] = GoverningValue;
            }
        }
        if (bars < 1)
            continue;
        // Only the bars that take part are ranked: a hidden bar ranked with 0 could otherwise come out
        // among the first N and be shown although the user hid it. Without OnlyVisible every bar takes
        // part and nothing changes.
        std::vector<TBarExtreme> pairs;
        for (int32_t b = 1; b <= bars; ++b)
            if (considered[static_cast<size_t>(b)])
                pairs.push_back({values[static_cast<size_t>(b)], b});
        if (pairs.empty())
            continue;
        const auto high = static_cast<int32_t>(pairs.size()) - 1;
        SortBarExtremes(pairs, 0, high);
        if (Q != 10 && Q != 12)
            ReverseBarExtremes(pairs, high);
        const int32_t marked = MinInteger(N, consideredCount);
        for (int32_t k = 0; k < marked; ++k) {
            TBarRecord& bar = *BarTable[pairs[static_cast<size_t>(k)].Bar];
            if (OnlyVisible)
                bar.Visible = 1;
            else
                bar.WorkFlag = 1; // the report mark
        }
    }
}

} // namespace veltrik
