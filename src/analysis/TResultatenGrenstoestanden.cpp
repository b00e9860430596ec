#include "analysis/TResultatenGrenstoestanden.h"

#include <array>
#include <cmath>
#include <string>

#include "analysis/CalculationStatus.h"
#include "analysis/ResultWorkArrays.h"
#include "base/BlockFile.h"
#include "base/Real48.h"
#include "model/NationalCodeDefaults.h"
#include "model/ResultCaptions.h"
#include "model/StructureTables.h"
#include "model/TCombinaties.h"
#include "platform/RunMonitor.h"

namespace veltrik {

namespace {

// Combination kinds and limit-state types.
constexpr uint8_t kSls = 0;
constexpr uint8_t kUls = 1;
constexpr uint8_t kCharacteristic = 0;
constexpr uint8_t kQuasiPermanent = 1;
constexpr uint8_t kSeismic = 3;
constexpr uint8_t kFrequent = 4;

// Results-block versions that added the SLS frequent flag, the seismic flag and slots 4 and 5.
constexpr int32_t kFrequentFlagFrom = 105;
constexpr int32_t kSeismicFlagFrom = 103;
constexpr int32_t kFiveSlotsFrom = 107;
constexpr int kOldSlotCount = 3;

// The caption family whose long captions name every group; it stands in where the code's family has
// no caption for a group.
constexpr uint8_t kCaptionFamilyWithEveryGroup = 0;

// The limit-state group of a combination (1 ULS fundamental, 2 SLS characteristic, 3 SLS
// quasi-permanent, 4 ULS seismic, 5 SLS frequent), 0 for a pair that is none of them.
int GroupOf(uint8_t Kind, uint8_t Type)
{
    if (Kind == kUls && Type == lsFundamental)
        return 1;
    if (Kind == kSls && Type == kCharacteristic)
        return 2;
    if (Kind == kSls && Type == kQuasiPermanent)
        return 3;
    if (Kind == kUls && Type == kSeismic)
        return 4;
    if (Kind == kSls && Type == kFrequent)
        return 5;
    return 0;
}

// The name of a group's envelope in the language in force. Every group keeps a name of its own, so
// that no group is folded into another's envelope.
std::string GroupName(int Group)
{
    std::string name = ResultCaption(Group, SteelCodeId, false);
    if (name.empty())
        name = ResultCaption(Group, kCaptionFamilyWithEveryGroup, false);
    return name;
}

// The first-set and second-set records of one envelope for a bar or node (nullptr where there is none).
template <typename T> struct TPair {
    const T* Min = nullptr;
    const T* Max = nullptr;
};

TPair<TResultatenStaaf> BarPair(const TResultatenReeks* E, int32_t b)
{
    if (!E || !E->HasBarResults() || b > E->BarCount())
        return {};
    const TResultatenStaaf* min = E->GetBar(b);
    return {min, E->IsEnvelope() ? E->GetBarMax(b) : min};
}

TPair<TResultatenKnoop> NodePair(const TResultatenReeks* E, int32_t j)
{
    if (!E || j > E->NodeCount())
        return {};
    const TResultatenKnoop* min = E->GetNode(j);
    return {min, E->IsEnvelope() ? E->GetNodeMax(j) : min};
}

// Rows 4 and 5 (pair 3) take the seismic extremes where they lie further out.
void WidenBySeismic(double& low, double& high, const double* seismicMin, const double* seismicMax)
{
    if (seismicMin && *seismicMin < low)
        low = *seismicMin;
    if (seismicMax && *seismicMax > high)
        high = *seismicMax;
}

// The peaks between stations of bar b of the three envelopes shown (each its pair of rows), the seismic
// one widening the ultimate one as it does its rows; Block holds the rows already.
void ShowBarPeaks(int32_t b, const std::array<const TResultatenReeks*, 3>& Shown, const TResultatenReeks* Seismic,
                  const double* Block)
{
    std::array<TBarStretchPeaks, 3>& shown = DisplayStretchPeaks[static_cast<size_t>(b)];
    for (size_t p = 0; p < 3; ++p)
        if (Shown[p] && !Shown[p]->StretchPeaksOf(b, shown[p]))
            shown[p] = {};
    TBarStretchPeaks quake;
    if (!Seismic || !Seismic->StretchPeaksOf(b, quake))
        return;
    constexpr TBarResultQuantity moments[2] = {brqMy, brqMz};
    for (int m = 0; m < 2; ++m)
        for (int k = 1; k <= 10; ++k) {
            TStretchPeaks& peaks = shown[2][m][k - 1];
            FoldStretchPeaks(peaks, quake[m][k - 1]);
            const auto row = [&](int r, int s) { return Block[BarResultPosition(moments[m], r, s)]; };
            DropCoveredStretchPeaks(peaks, row(4, k), row(4, k + 1), row(5, k), row(5, k + 1));
        }
}

} // namespace

TResultatenGrenstoestanden::TResultatenGrenstoestanden()
{
    FSlotKind.fill(NoKind);
}

void TResultatenGrenstoestanden::Clear()
{
    TResultatenLastenReeksen::Clear();
    SetFlags(false, false, false, false, false);
    FSlotKind.fill(NoKind);
}

void TResultatenGrenstoestanden::AssignFrom(const TResultatenGrenstoestanden& Source)
{
    if (&Source == this)
        return;
    Assign(Source);
    FSlsCharacteristic = Source.FSlsCharacteristic;
    FSlsFrequent = Source.FSlsFrequent;
    FSlsQuasiPermanent = Source.FSlsQuasiPermanent;
    FUls = Source.FUls;
    FUlsSeismic = Source.FUlsSeismic;
    FSlotKind = Source.FSlotKind;
    FSlotType = Source.FSlotType;
}

void TResultatenGrenstoestanden::SetFlags(bool SlsCharacteristic, bool SlsFrequent, bool SlsQuasiPermanent, bool Uls,
                                          bool UlsSeismic)
{
    FSlsCharacteristic = SlsCharacteristic;
    FSlsFrequent = SlsFrequent;
    FSlsQuasiPermanent = SlsQuasiPermanent;
    FUls = Uls;
    FUlsSeismic = UlsSeismic;
}

void TResultatenGrenstoestanden::SetSlot(int Slot, uint8_t Kind, uint8_t Type)
{
    if (Slot < 1 || Slot > SlotCount)
        return;
    FSlotKind[Slot - 1] = Kind;
    FSlotType[Slot - 1] = Type;
}

void TResultatenGrenstoestanden::CollectFromCombinations(const TCombinaties& Combinations,
                                                         const TResultatenCombinaties& CombinationResults,
                                                         ICalculationStatus* Status)
{
    Clear();
    const int32_t count = Combinations.Count();
    for (int32_t q = 1; q <= count; ++q) {
        if (Status) {
            Status->SetBarPosition(TStatusBar::ProgressBar1, 0);
            Status->ShowSecondArea(true);
            Status->SetBarPosition(TStatusBar::ProgressBar1,
                                   static_cast<int>(std::nearbyint((q - 1) * 100.0 / count)));
            Status->SetText(TStatusItem::HuiCom, std::to_string(q));
            Status->SetText(TStatusItem::TotCom, std::to_string(count));
            Status->ProcessEvents();
        } else {
            RunMonitor().ProcessEvents();
        }
        if (CombinationResults.Count() < q)
            continue;
        const TCombinatie* C = Combinations.GetCombination(q);
        const TResultatenReeks* source = CombinationResults.GetSeries(q, false);
        if (!C || !source || C->Kind >= ckUnclassified)
            continue;
        // A serviceability or ultimate combination of a limit state outside the five groups (an
        // ultimate fire combination) enters no envelope.
        const int group = GroupOf(C->Kind, C->LimitState);
        if (group == 0)
            continue;
        switch (group) {
        case 1: FUls = 1; break;
        case 2: FSlsCharacteristic = 1; break;
        case 3: FSlsQuasiPermanent = 1; break;
        case 4: FUlsSeismic = 1; break;
        case 5: FSlsFrequent = 1; break;
        }
        const std::string name = GroupName(group);
        TResultatenReeks* envelope = nullptr;
        for (const auto& series : FSeries)
            if (series && series->GetName() == name) {
                envelope = series.get();
                break;
            }
        if (envelope) {
            envelope->MergeEnvelope(*source);
            continue;
        }
        const int32_t n = Count();
        if (n >= SlotCount)
            continue; // five groups, five slots: cannot happen with distinct group names
        FSlotKind[n] = C->Kind;
        FSlotType[n] = C->LimitState;
        auto copy = std::make_unique<TResultatenReeks>(name, false);
        copy->Assign(*source);
        copy->SetName(name);
        FSeries.push_back(std::move(copy));
    }
}

bool TResultatenGrenstoestanden::HasEnvelope(uint8_t Kind, uint8_t LimitStateType) const
{
    if (Kind == kSls) {
        switch (LimitStateType) {
        case kCharacteristic: return SlsCharacteristic();
        case kQuasiPermanent: return SlsQuasiPermanent();
        case kFrequent: return SlsFrequent();
        default: return false;
        }
    }
    if (Kind == kUls)
        return LimitStateType == kSeismic ? UlsSeismic() : Uls();
    return false;
}

TResultatenReeks* TResultatenGrenstoestanden::FindEnvelope(uint8_t Kind, uint8_t LimitStateType) const
{
    TResultatenReeks* found = nullptr;
    for (int i = 1; i <= SlotCount; ++i)
        if (FSlotKind[i - 1] == Kind && FSlotType[i - 1] == LimitStateType)
            found = GetSeries(i, true);
    return found;
}

void TResultatenGrenstoestanden::ShowEnvelopes() const
{
    if (FSeries.empty())
        return;
    const TResultatenReeks* characteristic = nullptr;
    const TResultatenReeks* quasiPermanent = nullptr;
    const TResultatenReeks* seismic = nullptr;
    const TResultatenReeks* uls = nullptr;
    for (int i = 1; i <= SlotCount; ++i) {
        // A slot beyond the series gives no envelope: its group contributes zeros.
        const TResultatenReeks* series = GetSeries(i, false);
        const uint8_t kind = FSlotKind[i - 1];
        const uint8_t type = FSlotType[i - 1];
        if (kind == kSls && type == kCharacteristic && SlsCharacteristic())
            characteristic = series;
        else if (kind == kSls && type == kQuasiPermanent && SlsQuasiPermanent())
            quasiPermanent = series;
        else if (kind == kUls && type == kSeismic && UlsSeismic())
            seismic = series;
        else if (kind == kUls && type != kSeismic && Uls())
            uls = series;
    }

    DisplayStretchPeaks.assign(static_cast<size_t>(BarCount) + 1, {});
    // The limit states shown are envelopes: no single result's loads stand behind their peaks.
    ShownPeaksFromLoads = {};
    for (int32_t b = 1; b <= BarCount; ++b) {
        double* block = BarResultBlock(b);
        if (!block)
            continue;
        const TPair<TResultatenStaaf> pairs[3] = {BarPair(characteristic, b), BarPair(quasiPermanent, b),
                                                  BarPair(uls, b)};
        const TPair<TResultatenStaaf> quake = BarPair(seismic, b);
        for (int q = 0; q < TResultatenStaaf::QuantityCount; ++q) {
            const auto quantity = static_cast<TBarResultQuantity>(q);
            for (int s = 1; s <= TResultatenStaaf::StationCount; ++s) {
                double rows[BarResultRows];
                for (int p = 0; p < 3; ++p) {
                    rows[2 * p] = pairs[p].Min ? pairs[p].Min->At(q, s) : 0.0;
                    rows[2 * p + 1] = pairs[p].Max ? pairs[p].Max->At(q, s) : 0.0;
                }
                const double quakeMin = quake.Min ? quake.Min->At(q, s) : 0.0;
                const double quakeMax = quake.Max ? quake.Max->At(q, s) : 0.0;
                WidenBySeismic(rows[4], rows[5], quake.Min ? &quakeMin : nullptr, quake.Max ? &quakeMax : nullptr);
                for (int r = 0; r < BarResultRows; ++r)
                    block[BarResultPosition(quantity, r, s)] = rows[r];
            }
        }
        ShowBarPeaks(b, {characteristic, quasiPermanent, uls}, seismic, block);
    }

    ClearNodeResultEntries();
    for (int32_t j = 1; j <= NodeCount; ++j) {
        const TPair<TResultatenKnoop> pairs[4] = {NodePair(characteristic, j), NodePair(quasiPermanent, j),
                                                  NodePair(uls, j), NodePair(seismic, j)};
        for (int c = 1; c <= 6; ++c) {
            bool listed = false;
            for (const auto& pair : pairs)
                if (pair.Min && pair.Max &&
                    (pair.Min->GetReactionComponent(c) != 0.0 || pair.Max->GetReactionComponent(c) != 0.0))
                    listed = true;
            if (!listed)
                continue;
            double values[4][2] = {};
            for (int p = 0; p < 3; ++p) {
                values[p][0] = pairs[p].Min ? pairs[p].Min->GetReactionComponent(c) : 0.0;
                values[p][1] = pairs[p].Max ? pairs[p].Max->GetReactionComponent(c) : 0.0;
            }
            const double quakeMin = pairs[3].Min ? pairs[3].Min->GetReactionComponent(c) : 0.0;
            const double quakeMax = pairs[3].Max ? pairs[3].Max->GetReactionComponent(c) : 0.0;
            WidenBySeismic(values[2][0], values[2][1], pairs[3].Min ? &quakeMin : nullptr,
                           pairs[3].Max ? &quakeMax : nullptr);
            TNodeReactionEntry entry;
            entry.Key = 6 * (j - 1) + c;
            for (int p = 0; p < 4; ++p) {
                entry.Pairs[p][0] = DoubleToReal48(values[p][0]);
                entry.Pairs[p][1] = DoubleToReal48(values[p][1]);
            }
            AppendNodeResultEntry(entry);
        }
    }
}

void TResultatenGrenstoestanden::LoadFromFile(BlockFile& F, int32_t Version)
{
    TResultatenLastenReeksen::LoadFromFile(F, Version);
    ReadByteFromFile(F, FSlsCharacteristic);
    FSlsFrequent = 0;
    if (Version >= kFrequentFlagFrom)
        ReadByteFromFile(F, FSlsFrequent);
    ReadByteFromFile(F, FSlsQuasiPermanent);
    ReadByteFromFile(F, FUls);
    FUlsSeismic = 0;
    if (Version >= kSeismicFlagFrom)
        ReadByteFromFile(F, FUlsSeismic);
    // Older blocks hold three slots; slots 4 and 5 keep what they had.
    const int slots = Version >= kFiveSlotsFrom ? SlotCount : kOldSlotCount;
    for (int i = 0; i < slots; ++i)
        ReadByteFromFile(F, FSlotKind[i]);
    for (int i = 0; i < slots; ++i)
        ReadByteFromFile(F, FSlotType[i]);
}

void TResultatenGrenstoestanden::SaveToFile(BlockFile& F) const
{
    TResultatenLastenReeksen::SaveToFile(F);
    WriteByteToFile(F, FSlsCharacteristic);
    WriteByteToFile(F, FSlsFrequent);
    WriteByteToFile(F, FSlsQuasiPermanent);
    WriteByteToFile(F, FUls);
    WriteByteToFile(F, FUlsSeismic);
    for (uint8_t kind : FSlotKind)
        WriteByteToFile(F, kind);
    for (uint8_t type : FSlotType)
        WriteByteToFile(F, type);
}

} // namespace veltrik
