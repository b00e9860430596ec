#include "input/TFilterGegevens.h"

#include <cmath>

#include "analysis/StationCurve.h"
#include "analysis/TResultatenReeks.h"
#include "analysis/TResultatenStaaf.h"
#include "model/TCombinaties.h"

namespace veltrik {

namespace {

void KeepLargerMagnitude(double& Stored, double X)
{
    if (std::fabs(X) > std::fabs(Stored))
        Stored = std::fabs(X);
}

TStationCurve CurveOf(const TResultatenStaaf& Bar, TBarResultQuantity Q)
{
    TStationCurve v{};
    for (int32_t s = 1; s <= TResultatenStaaf::StationCount; ++s)
        v[static_cast<size_t>(s - 1)] = Bar.At(Q, s);
    return v;
}

void TakeBar(const TResultatenStaaf& Bar, bool OneLine, std::array<double, 2>& Maxima)
{
    // The displacement peaks along the bar's deflection line, between two stations as often as at one; the
    // bounds of an envelope are no one line and are read at the stations.
    KeepLargerMagnitude(Maxima[ResultKindDisplacement],
                        LargestLengthAlongBar(CurveOf(Bar, brqDisplacement1), CurveOf(Bar, brqDisplacement2),
                                              CurveOf(Bar, brqDisplacement3), OneLine)
                            .Value);
    for (int32_t s = 1; s <= TResultatenStaaf::StationCount; ++s)
        for (int q = brqStressMyMinus; q <= brqStressMzMinus; ++q)
            KeepLargerMagnitude(Maxima[ResultKindStress], Bar.At(q, s));
}

} // namespace

void TFilterGegegevensCombinatie::SetSeries(const TResultatenReeks* Series)
{
    FSeries = Series;
    ComputeMaxima();
}

void TFilterGegegevensCombinatie::ComputeMaxima()
{
    FMaxima = {0.0, 0.0};
    if (!FSeries)
        return;
    // An envelope holds a least and a greatest set: both count.
    const bool envelope = FSeries->IsEnvelope();
    for (int32_t b = 1; b <= FSeries->BarCount(); ++b) {
        if (const TResultatenStaaf* first = FSeries->GetBar(b))
            TakeBar(*first, !envelope, FMaxima);
        if (envelope)
            if (const TResultatenStaaf* second = FSeries->GetBarMax(b))
                TakeBar(*second, false, FMaxima);
    }
}

void TFilterGegevens::SetItemCount(int32_t N)
{
    FMatches.clear();
    FItems.resize(static_cast<size_t>(std::max(N, 0)));
}

TFilterGegegevensCombinatie* TFilterGegevens::GetItem(int32_t Index) const
{
    if (Index < 1 || Index > ItemCount())
        return nullptr;
    return FItems[static_cast<size_t>(Index - 1)].get();
}

void TFilterGegevens::SetItem(int32_t Index, std::unique_ptr<TFilterGegegevensCombinatie> Item)
{
    if (Index < 1 || Index > ItemCount())
        return;
    FItems[static_cast<size_t>(Index - 1)] = std::move(Item);
}

TFilterGegegevensCombinatie* TFilterGegevens::GetMatch(int32_t Index) const
{
    if (Index < 1 || Index > MatchCount())
        return nullptr;
    return FMatches[static_cast<size_t>(Index - 1)];
}

void TFilterGegevens::SetExclusions(uint8_t LoadGroup, uint8_t Uls, uint8_t SlsQuasiPermanent, uint8_t SlsFrequent,
                                    uint8_t SlsCharacteristic)
{
    FExcludeLoadGroup = LoadGroup;
    FExcludeUls = Uls;
    FExcludeQuasiPermanent = SlsQuasiPermanent;
    FExcludeFrequent = SlsFrequent;
    FExcludeCharacteristic = SlsCharacteristic;
}

TFilterBarColour FilterBarColour(double Percentage)
{
    if (Percentage > 80.0)
        return TFilterBarColour::Red;
    if (Percentage > 30.0)
        return TFilterBarColour::Green;
    return TFilterBarColour::Yellow;
}

int32_t FilterBarLength(double Percentage)
{
    return static_cast<int32_t>(std::nearbyint(40.0 * Percentage / 100.0));
}

int32_t FilterPercentage(double Value, double Maximum)
{
    if (Maximum == 0.0)
        return 0;
    return static_cast<int32_t>(std::nearbyint(Value / Maximum * 100.0));
}

void TFilterGegevens::ApplyCriteria(uint8_t Kind, double Maximum, const TCombinaties& Combinations)
{
    FMatches.clear();
    for (int32_t i = 1; i <= ItemCount(); ++i) {
        TFilterGegegevensCombinatie* item = GetItem(i);
        if (!item || item->GetActive() == 0)
            continue;
        const int32_t p = FilterPercentage(item->GetMaximum(Kind), Maximum);
        if (p < FLowerBound || p > FUpperBound)
            continue;
        if (i <= Combinations.Count()) {
            const TCombinatie* c = Combinations.StaticCombinations[static_cast<size_t>(i - 1)].get();
            if (c) {
                const bool sls = c->Kind == ckServiceability;
                if ((FExcludeLoadGroup && c->Kind == ckLoadGroup) || (FExcludeUls && c->Kind == ckUltimate) ||
                    (FExcludeCharacteristic && sls && c->LimitState == lsCharacteristic) ||
                    (FExcludeFrequent && sls && c->LimitState == lsFrequent) ||
                    (FExcludeQuasiPermanent && sls && c->LimitState == lsQuasiPermanent))
                    continue;
            }
        }
        FMatches.push_back(item);
    }
}

} // namespace veltrik
