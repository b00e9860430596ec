#include "design/MostLoadedBars.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/StationCurve.h"
#include "analysis/TResultaten.h"
#include "base/MainWindowLink.h"
#include "base/Pending.h"
#include "codes/SteelCheckRun.h"
#include "codes/TimberCheckEC5.h"
#include "design/ReinforcementDesignRun.h"
#include "model/ByteImage.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/SelectionCounts.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

constexpr double kFar = 1e30;
constexpr int16_t kSteel = 1;
constexpr int16_t kTimber = 3;
// The station arrays of the check ratios (base + s) and the rows of the reinforcement design (row r at
// station s is element 11 r + s - 1).
constexpr int32_t kSectionRatioBase = 659;
constexpr int32_t kStabilityRatioBase = 670;
constexpr int32_t kFinalSteelRow = 66; // result faces 1..4
constexpr int32_t kStirrupsVyRow = 72;
constexpr int32_t kStirrupsVzRow = 73;
constexpr int32_t kStations = 11;
constexpr double kStressFactor = 1000.0; // N/mm² typed, kN/m² stored
constexpr double kPercent = 100.0;

void (*DialogHook)() = nullptr;

int16_t MaterialKind(int32_t Bar)
{
    return byteimage::Get<int16_t>(BarTable[Bar]->Section.Bytes,
                                   TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind);
}

double At(const double* Block, TBarResultQuantity Q, int Row, int Station)
{
    return Block[BarResultPosition(Q, Row, Station)];
}

double LargestAbs(const double* Block, TBarResultQuantity Q)
{
    double v = 0;
    for (int row = 0; row <= 1; ++row)
        for (int s = 1; s <= kStations; ++s)
            v = std::max(v, std::fabs(At(Block, Q, row, s)));
    return v;
}

// A displacement peaks along the bar's deflection line, between two stations as often as at one.
double LargestDisplacement(const double* Block, TBarResultQuantity Q)
{
    double v = 0;
    for (int row = 0; row <= 1; ++row)
        v = std::max(v, std::fabs(LargestAlongBar(BlockStationValues(Block, Q, row), ShownRowsFollowOneLine()).Value));
    return v;
}

// The extreme of two stress quantities over one copy (row 0 the lower, 1 the upper).
double ExtremeStress(const double* Block, TBarResultQuantity A, TBarResultQuantity B, int Row, bool Smallest)
{
    double v = 0;
    for (int s = 1; s <= kStations; ++s)
        for (TBarResultQuantity q : {A, B}) {
            const double x = At(Block, q, Row, s);
            if (Smallest ? x < v : x > v)
                v = x;
        }
    return v;
}

double LargestAbsStations(const double* Block, int32_t Base)
{
    double v = 0;
    for (int s = 1; s <= kStations; ++s)
        v = std::max(v, std::fabs(Block[Base + s]));
    return v;
}

double LargestRows(const double* Block, std::initializer_list<int32_t> Rows)
{
    double v = 0;
    for (int32_t r : Rows)
        for (int s = 1; s <= kStations; ++s)
            v = std::max(v, Block[kStations * r + s - 1]);
    return v;
}

bool IsCheckedBar(int32_t Bar)
{
    const TFixedSectionRecord& s = BarTable[Bar]->Section;
    return IsSteelSectionCheckable(s, Bar) || IsTimberSectionCheckable(s);
}

// The value of a candidate bar; 0 where the quantity does not apply.
double QuantityValue(int32_t Quantity, int32_t Bar, int32_t Mode)
{
    if (!MostLoadedQuantityAvailable(Quantity))
        return 0;
    const double* block = BarResultBlocks ? BarResultBlock(Bar) : nullptr;
    if (!block)
        return 0;
    switch (Quantity) {
    case 1: return LargestDisplacement(block, brqDisplacement1);
    case 2: return LargestDisplacement(block, brqDisplacement2);
    case 3: return LargestDisplacement(block, brqDisplacement3);
    case 4: {
        const bool smallest = Mode == 3;
        double v = smallest ? kFar : -kFar;
        for (int row = 0; row <= 1; ++row)
            for (int s = 1; s <= kStations; ++s) {
                const double n = At(block, brqN, row, s);
                if (smallest ? n < v : n > v)
                    v = n;
            }
        return v;
    }
    case 5: return LargestAbs(block, brqVz);
    case 6: return LargestAbs(block, brqVy);
    case 7: return LargestAbs(block, brqMy);
    case 8: return LargestAbs(block, brqMz);
    case 9: return LargestAbs(block, brqMt);
    default: break;
    }
    const int16_t kind = MaterialKind(Bar);
    if (Quantity <= 13) {
        if (kind != kSteel && kind != kTimber)
            return 0;
        switch (Quantity) {
        case 10: return ExtremeStress(block, brqStressMyMinus, brqStressMyPlus, 0, true);
        case 11: return ExtremeStress(block, brqStressMyMinus, brqStressMyPlus, 1, false);
        case 12: return ExtremeStress(block, brqStressMzPlus, brqStressMzMinus, 0, true);
        default: return ExtremeStress(block, brqStressMzPlus, brqStressMzMinus, 1, false);
        }
    }
    if (Quantity <= 15) {
        if (!IsCheckedBar(Bar))
            return 0;
        return LargestAbsStations(block, Quantity == 14 ? kSectionRatioBase : kStabilityRatioBase);
    }
    if (!IsDesignableConcreteBar(Bar))
        return 0;
    switch (Quantity) {
    case 16: return LargestRows(block, {kFinalSteelRow, kFinalSteelRow + 3});
    case 17: return LargestRows(block, {kFinalSteelRow + 1, kFinalSteelRow + 2});
    case 18: return LargestRows(block, {kStirrupsVzRow});
    default: return LargestRows(block, {kStirrupsVyRow});
    }
}

void MakeSeriesCurrent(int32_t Number)
{
    if (!ModelResults || Number < 1)
        return;
    TResultatenLastenReeksen* collection = nullptr;
    int32_t index = 0;
    LocateResultSeries(Number, collection, index, *ModelResults, true);
}

void SelectBar(int32_t Bar, int32_t View)
{
    TBarRecord& bar = *BarTable[Bar];
    bar.Selected[View - 1] = 1;
    if (bar.Visible)
        return;
    // A hidden bar that is selected is shown again with its end nodes.
    bar.Visible = 1;
    NodeTable[bar.StartNode]->Visible = 1;
    NodeTable[bar.EndNode]->Visible = 1;
}

void RankAndSelect(TMostLoadedChoice C, int32_t View, const std::vector<uint8_t>& Saved)
{
    const bool minFirst = !C.MaxFirst;
    if (C.Mode == 1) {
        int32_t candidates = BarCount;
        if (C.Candidates == TMostLoadedCandidates::VisibleBars) {
            candidates = 0;
            for (int32_t b = 1; b <= BarCount; ++b)
                candidates += BarTable[b]->Visible != 0;
        } else if (C.Candidates == TMostLoadedCandidates::CurrentSelection) {
            candidates = static_cast<int32_t>(std::count_if(Saved.begin() + 1, Saved.end(), [](uint8_t s) { return s != 0; }));
        }
        C.Count = std::min(C.Count, candidates);
    }
    if (minFirst)
        C.Mode = 3;
    std::vector<TRankEntry> ranking(static_cast<size_t>(BarCount));
    for (int32_t b = 1; b <= BarCount; ++b) {
        const bool candidate = C.Candidates == TMostLoadedCandidates::AllBars ||
                               (C.Candidates == TMostLoadedCandidates::VisibleBars && BarTable[b]->Visible) ||
                               (C.Candidates == TMostLoadedCandidates::CurrentSelection && Saved[static_cast<size_t>(b)]);
        ranking[static_cast<size_t>(b - 1)] = {candidate ? QuantityValue(C.Quantity, b, C.Mode) : 0.0, b};
    }
    if (BarCount > 1)
        SortRankEntries(ranking, 0, BarCount - 1);
    // Largest first, or for the two minus stresses most negative first.
    if (C.Quantity != 10 && C.Quantity != 12)
        std::reverse(ranking.begin(), ranking.end());
    if (C.Mode == 3)
        std::reverse(ranking.begin(), ranking.end());
    if (minFirst)
        C.Mode = 1;
    if (C.Mode == 1) {
        const int32_t n = std::min(C.Count, BarCount);
        for (int32_t i = 0; i < n; ++i)
            SelectBar(ranking[static_cast<size_t>(i)].Bar, View);
        return;
    }
    for (const TRankEntry& e : ranking)
        if (C.Mode == 2 ? e.Value > C.Limit : e.Value < C.Limit)
            SelectBar(e.Bar, View);
}

} // namespace

void SortRankEntries(std::vector<TRankEntry>& A, int32_t L, int32_t R)
{
    int32_t i = L, j = R;
    const double pivot = A[static_cast<size_t>((L + R) / 2)].Value;
    do {
        while (A[static_cast<size_t>(i)].Value < pivot)
            ++i;
        while (A[static_cast<size_t>(j)].Value > pivot)
            --j;
        if (i <= j) {
            std::swap(A[static_cast<size_t>(i)], A[static_cast<size_t>(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (j > L)
        SortRankEntries(A, L, j);
    if (i < R)
        SortRankEntries(A, i, R);
}

QuantityCode MostLoadedLimitCode(int32_t Quantity)
{
    if (Quantity >= 1 && Quantity <= 3)
        return 10002;
    if (Quantity >= 4 && Quantity <= 6)
        return 10011;
    if (Quantity >= 7 && Quantity <= 9)
        return 10013;
    if (Quantity >= 10 && Quantity <= 13)
        return 10041;
    if (Quantity == 16 || Quantity == 17)
        return 10042;
    if (Quantity == 18 || Quantity == 19)
        return 10043;
    return 10000;
}

std::string MostLoadedUnitLabel(int32_t Quantity)
{
    if (Quantity == 14 || Quantity == 15)
        return "%";
    if (Quantity < 1 || Quantity > MostLoadedQuantityCount)
        return "";
    return UnitTable[static_cast<size_t>(MostLoadedLimitCode(Quantity) - kFirstQuantityCode)].Label;
}

double MostLoadedLimit(int32_t Quantity, const std::string& Text)
{
    if (Text.empty())
        return 0;
    double v = TextToQuantity(MostLoadedLimitCode(Quantity), Text);
    if (Quantity >= 10 && Quantity <= 13)
        v *= kStressFactor;
    else if (Quantity == 14 || Quantity == 15)
        v /= kPercent;
    return v;
}

bool MostLoadedQuantityAvailable(int32_t Quantity)
{
    if (Quantity >= 1 && Quantity <= 13)
        return ResultsAvailable;
    if (Quantity == 14 || Quantity == 15)
        return MemberChecksDone;
    if (Quantity >= 16 && Quantity <= 19)
        return ReinforcementDesignDone;
    return false;
}

void RunMostLoadedSelection(const TMostLoadedChoice& Choice, int32_t View, int32_t MainSeries,
                            const TMakeSeriesCurrent& MakeCurrent)
{
    const auto makeCurrent = [&MakeCurrent](int32_t Position) {
        if (MakeCurrent)
            MakeCurrent(Position);
        else
            MakeSeriesCurrent(Position);
    };
    if (View < 1 || View > 3)
        return;
    const size_t v = static_cast<size_t>(View - 1);
    std::vector<uint8_t> saved(static_cast<size_t>(BarCount) + 1, 0);
    if (Choice.Candidates == TMostLoadedCandidates::CurrentSelection)
        for (int32_t b = 1; b <= BarCount; ++b)
            saved[static_cast<size_t>(b)] = BarTable[b]->Selected[v];
    if (Choice.NewSelection) {
        for (int32_t n = 1; n <= NodeCount; ++n)
            NodeTable[n]->Selected[v] = 0;
        for (int32_t b = 1; b <= BarCount; ++b)
            BarTable[b]->Selected[v] = 0;
    }
    TMostLoadedChoice c = Choice;
    // The check ratios and reinforcement areas belong to the first series.
    if (c.Quantity >= 14 && c.Quantity <= 19)
        c.Series = 1;
    makeCurrent(c.Series);
    RankAndSelect(c, View, saved);
    makeCurrent(MainSeries);
    // A node that ends a selected bar is selected; one that only ends unselected bars is not.
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord& bar = *BarTable[b];
        if (bar.Selected[v])
            continue;
        NodeTable[bar.StartNode]->Selected[v] = 0;
        NodeTable[bar.EndNode]->Selected[v] = 0;
    }
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord& bar = *BarTable[b];
        if (!bar.Selected[v])
            continue;
        NodeTable[bar.StartNode]->Selected[v] = 1;
        NodeTable[bar.EndNode]->Selected[v] = 1;
    }
    int32_t bars = 0, nodes = 0;
    for (int32_t b = 1; b <= BarCount; ++b)
        bars += BarTable[b]->Selected[v] != 0;
    for (int32_t n = 1; n <= NodeCount; ++n)
        nodes += NodeTable[n]->Selected[v] != 0;
    SelectedBarCounts[v] = bars;
    SelectedNodeCounts[v] = nodes;
}

void SetMostLoadedDialogHook(void (*Hook)())
{
    DialogHook = Hook;
}

void ShowSelectMostLoadedDialog()
{
    if (!DialogHook) {
        VELTRIK_PENDING("the dialog of the most loaded bars");
        return;
    }
    DialogHook();
}

} // namespace veltrik
