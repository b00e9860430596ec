#include "analysis/TResultatenLastenReeksen.h"

#include <algorithm>
#include <cmath>

#include "analysis/CalculationStatus.h"
#include "analysis/ResultTexts.h"
#include "analysis/ResultWorkArrays.h"
#include "base/BlockFile.h"
#include "base/Real48.h"
#include "model/StructureTables.h"
#include "platform/RunMonitor.h"

namespace veltrik {

namespace {

// The node type of a rigid joint: only such nodes list their support moments when a series is shown.
constexpr uint8_t kRigidJoint = 0;
constexpr int kReactionComponents = 6;
constexpr int kForceComponents = 3;

bool IsShearQuantity(int q)
{
    return q == brqVy || q == brqVz;
}

// Row values of one quantity of a shown series: first set, second set, three times; the shear rows of a
// bar that is not mirrored turn sign and order, so that the even rows still hold the smaller values.
void WriteBarRows(double* block, const TResultatenStaaf& P, const TResultatenStaaf& Q, bool mirrored)
{
    for (int q = 0; q < TResultatenStaaf::QuantityCount; ++q) {
        const auto quantity = static_cast<TBarResultQuantity>(q);
        const bool turn = IsShearQuantity(q) && !mirrored;
        for (int s = 1; s <= TResultatenStaaf::StationCount; ++s) {
            const double low = turn ? -Q.At(q, s) : P.At(q, s);
            const double high = turn ? -P.At(q, s) : Q.At(q, s);
            for (int pair = 0; pair < BarResultRows / 2; ++pair) {
                block[BarResultPosition(quantity, 2 * pair, s)] = low;
                block[BarResultPosition(quantity, 2 * pair + 1, s)] = high;
            }
        }
    }
}

void AppendReactionEntries(int32_t node, const TResultatenKnoop& P, const TResultatenKnoop& Q, bool withMoments)
{
    const int last = withMoments ? kReactionComponents : kForceComponents;
    for (int c = 1; c <= last; ++c) {
        const double low = P.GetReactionComponent(c);
        const double high = Q.GetReactionComponent(c);
        if (low == 0.0 && high == 0.0)
            continue;
        TNodeReactionEntry entry;
        entry.Key = 6 * (node - 1) + c;
        for (auto& pair : entry.Pairs) {
            pair[0] = DoubleToReal48(low);
            pair[1] = DoubleToReal48(high);
        }
        AppendNodeResultEntry(entry);
    }
}

} // namespace

TResultatenLastenReeksen::~TResultatenLastenReeksen() = default;

void TResultatenLastenReeksen::Assign(const TResultatenLastenReeksen& Source)
{
    if (&Source == this)
        return;
    Clear();
    FName = Source.FName;
    FSeries.resize(Source.FSeries.size());
    for (size_t i = 0; i < Source.FSeries.size(); ++i) {
        if (!Source.FSeries[i])
            continue;
        auto copy = std::make_unique<TResultatenReeks>();
        copy->Assign(*Source.FSeries[i]);
        FSeries[i] = std::move(copy);
    }
}

void TResultatenLastenReeksen::LoadFromFile(BlockFile& F, int32_t Version)
{
    int32_t count = 0;
    ReadIntegerFromFile(F, count);
    CheckReadCount(F, count, TResultatenReeks::SmallestStoredSize);
    FSeries.clear();
    FSeries.resize(count);
    for (auto& slot : FSeries) {
        auto series = std::make_unique<TResultatenReeks>();
        series->LoadFromFile(F, Version);
        slot = std::move(series);
    }
}

bool TResultatenLastenReeksen::ValuesFitStoredForm() const
{
    return std::all_of(FSeries.begin(), FSeries.end(), [](const auto& s) { return !s || s->ValuesFitStoredForm(); });
}

void TResultatenLastenReeksen::SaveToFile(BlockFile& F) const
{
    WriteIntegerToFile(F, Count());
    static const TResultatenReeks empty;
    for (const auto& series : FSeries)
        (series ? *series : empty).SaveToFile(F);
}

void RefreshShownStretchPeaks()
{
    // A single result gives its peaks between stations by its shears; an envelope by those it kept.
    DisplayStretchPeaks = {};
    ShownPeaksFromLoads = {};
    const TResultatenReeks* shown = CurrentResultSeries;
    if (!shown || shown->BarCount() != BarCount)
        return;
    const bool envelope = shown->IsEnvelope();
    if (!envelope) {
        bool any = false;
        for (int32_t b = 1; b <= BarCount && !any; ++b)
            any = shown->BarLoadsOf(b) != nullptr;
        if (!any)
            return;
        ShownPeaksFromLoads.assign(static_cast<size_t>(BarCount) + 1, false);
    }
    DisplayStretchPeaks.resize(static_cast<size_t>(BarCount) + 1);
    TBarStretchPeaks peaks;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!envelope && !shown->BarLoadsOf(b))
            continue;
        if (!shown->StretchPeaksOf(b, peaks))
            continue;
        DisplayStretchPeaks[static_cast<size_t>(b)].fill(peaks);
        if (!envelope)
            ShownPeaksFromLoads[static_cast<size_t>(b)] = true;
    }
}

void TResultatenLastenReeksen::Clear()
{
    FSeries.clear();
}

void TResultatenLastenReeksen::ShowSeries(int32_t Index, TResultatenReeks* Series)
{
    if (FSeries.empty())
        return;
    if (!Series && (Index < 1 || Index > Count()))
        return;
    TResultatenReeks* shown = Series ? Series : GetSeries(Index, true);
    if (!shown || !shown->HasBarResults())
        return;
    FName = shown->GetName();
    if (shown->BarCount() != BarCount) {
        ShowResultText(MsgSeriesDoesNotFitStructure, MsgSeriesDoesNotFitCaption);
        return;
    }
    CurrentResultSeries = shown;
    RefreshShownStretchPeaks();
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TResultatenStaaf* P = shown->GetBar(b);
        double* block = BarResultBlock(b);
        if (!P || !block)
            continue;
        const TResultatenStaaf* Q = shown->IsEnvelope() && shown->GetBarMax(b) ? shown->GetBarMax(b) : P;
        WriteBarRows(block, *P, *Q, BarTable[b] && BarTable[b]->Mirrored != 0);
    }

    ClearNodeResultEntries();
    const int32_t nodes = std::min(NodeCount, shown->NodeCount());
    for (int32_t j = 1; j <= nodes; ++j) {
        const TResultatenKnoop* P = shown->GetNode(j);
        if (!P)
            continue;
        const TResultatenKnoop* Q = shown->IsEnvelope() && shown->GetNodeMax(j) ? shown->GetNodeMax(j) : P;
        AppendReactionEntries(j, *P, *Q, NodeTable[j] && NodeTable[j]->NodeType == kRigidJoint);
    }
}

TResultatenReeks* TResultatenLastenReeksen::GetSeries(int32_t Index, bool ShowError) const
{
    if (Index < 1 || Index > Count()) {
        if (ShowError)
            ShowResultText(MsgResultIndexOutOfRange);
        return nullptr;
    }
    return FSeries[Index - 1].get();
}

void TResultatenLastenReeksen::SetCount(int32_t N, bool FreeFirst)
{
    if (FreeFirst)
        FSeries.clear();
    FSeries.resize(std::max(N, 0));
}

void TResultatenLastenReeksen::SetSeries(int32_t Index, std::unique_ptr<TResultatenReeks> Series)
{
    if (Index < 1 || Index > Count()) {
        ShowResultText(MsgResultIndexOutOfRange);
        return;
    }
    FSeries[Index - 1] = std::move(Series);
}

std::unique_ptr<TResultatenReeks> TResultatenLastenReeksen::Delete(int32_t Index)
{
    if (Index < 1 || Index > Count())
        return nullptr;
    auto series = std::move(FSeries[Index - 1]);
    FSeries.erase(FSeries.begin() + (Index - 1));
    return series;
}

void TResultatenLastenReeksen::FreeSeries(int32_t Index)
{
    if (Index >= 1 && Index <= Count())
        FSeries[Index - 1].reset();
}

bool TResultatenLastenReeksen::IsEnvelopeSeries(int32_t Index) const
{
    if (Index < 1 || Index > Count() || !FSeries[Index - 1])
        return false;
    return FSeries[Index - 1]->IsEnvelope();
}

void TResultatenLastenReeksen::ForgetBoundLoads()
{
    for (const auto& series : FSeries)
        if (series)
            series->ForgetBoundLoads();
}

void TResultatenLastenReeksen::MergeSameNamedSeries(ICalculationStatus* ProgressWindow)
{
    if (FSeries.empty())
        return;
    const int32_t count = Count();
    TResultatenReeks* anchor = FSeries[0].get();
    for (int32_t q = 2; q <= count; ++q) {
        if (ProgressWindow) {
            ProgressWindow->SetBarPosition(TStatusBar::ProgressBar1, 0);
            ProgressWindow->ShowSecondArea(true);
            ProgressWindow->SetBarPosition(TStatusBar::ProgressBar1,
                                           static_cast<int>(std::nearbyint((100.0 * q - 100.0) / count)));
            ProgressWindow->SetText(TStatusItem::HuiCom, std::to_string(q));
            ProgressWindow->SetText(TStatusItem::TotCom, std::to_string(count));
            ProgressWindow->ProcessEvents();
        } else {
            RunMonitor().ProcessEvents();
        }
        TResultatenReeks* series = FSeries[q - 1].get();
        if (!series)
            continue;
        if (!anchor || series->GetName() != anchor->GetName()) {
            anchor = series;
            continue;
        }
        anchor->MergeEnvelope(*series);
    }
    // Every follower of a same-named series has been folded into the first of its run: it goes.
    for (size_t i = 0; i + 1 < FSeries.size();) {
        const bool same = FSeries[i] && FSeries[i + 1] && FSeries[i]->GetName() == FSeries[i + 1]->GetName();
        if (same)
            FSeries.erase(FSeries.begin() + static_cast<std::ptrdiff_t>(i + 1));
        else
            ++i;
    }
}

bool TResultatenCombinaties::LoadDesignForces(int32_t Index, int32_t Selector)
{
    if (FSeries.empty())
        return true;
    if (Index < 1 || Index > Count())
        return false;
    if (!BarWorkBlocks) {
        ShowResultText(MsgWorkBlocksMissing);
        return false;
    }
    const TResultatenReeks* series = FSeries[Index - 1].get();
    if (!series)
        return false;
    constexpr TBarResultQuantity forces[6] = {brqN, brqVy, brqVz, brqMt, brqMy, brqMz};
    constexpr int kMy = 4;
    const int32_t bars = std::min(BarCount, series->BarCount());
    // An envelope's bounds gather each station's extreme from any of its combinations: no bound is the
    // slope of another.
    WorkShearIsSlopeY = !series->IsEnvelope();
    WorkShearIsSlopeZ = !series->IsEnvelope();
    // Refilled for each of an envelope's sub-cases: the room stays.
    WorkStretchPeaks.assign(static_cast<size_t>(std::max(bars, 0)) + 1, TBarWorkPeaks{});
    WorkPeaksFromLoads.assign(series->IsEnvelope() ? 0 : WorkStretchPeaks.size(), false);
    for (int32_t b = 1; b <= bars; ++b) {
        // Bit 5 stands for N, bit 0 for Mz.
        const TResultatenStaaf* chosen[6];
        for (int k = 0; k < 6; ++k) {
            const bool fromMaxima = ((Selector >> (5 - k)) & 1) != 0;
            const TResultatenStaaf* max = fromMaxima ? series->GetBarMax(b) : nullptr;
            chosen[k] = max ? max : series->GetBar(b);
        }
        if (!chosen[0])
            continue;
        WorkShearIsSlopeY = WorkShearIsSlopeY && chosen[kMy] == chosen[2];
        WorkShearIsSlopeZ = WorkShearIsSlopeZ && chosen[5] == chosen[1];
        TBarStretchPeaks peaks;
        if (!series->IsEnvelope()) {
            // One result: its loads give the peaks of both sides; the check takes the larger in magnitude.
            if (series->BarLoadsOf(b) && series->StretchPeaksOf(b, peaks)) {
                WorkPeaksFromLoads[static_cast<size_t>(b)] = true;
                for (size_t m = 0; m < 2; ++m)
                    for (size_t k = 0; k < 10; ++k) {
                        const TStretchPeaks& p = peaks[m][k];
                        const bool upper =
                            p.Upper.Found && (!p.Lower.Found || std::fabs(p.Upper.Moment) >= std::fabs(p.Lower.Moment));
                        WorkStretchPeaks[static_cast<size_t>(b)][m][k] = upper ? p.Upper : p.Lower;
                    }
            }
        } else if (series->StretchPeaksOf(b, peaks))
            for (int m = 0; m < 2; ++m) {
                const bool upper = series->GetBarMax(b) && chosen[m == 0 ? kMy : 5] == series->GetBarMax(b);
                for (size_t k = 0; k < 10; ++k)
                    WorkStretchPeaks[static_cast<size_t>(b)][m][k] = upper ? peaks[m][k].Upper : peaks[m][k].Lower;
            }
        double* work = BarWorkBlock(b);
        double* display = BarResultBlock(b);
        for (int s = 1; s <= TResultatenStaaf::StationCount; ++s) {
            if (display)
                for (int d = brqDisplacement1; d <= brqDisplacement3; ++d)
                    display[BarResultPosition(static_cast<TBarResultQuantity>(d), 0, s)] = chosen[kMy]->At(d, s);
            if (!work) {
                ShowResultText(MsgWorkBlocksMissing);
                return false;
            }
            for (int k = 0; k < 6; ++k)
                work[BarWorkForceBase[k] + s] = chosen[k]->At(forces[k], s);
        }
    }
    return true;
}

} // namespace veltrik
