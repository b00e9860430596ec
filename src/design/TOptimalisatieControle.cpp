#include "design/TOptimalisatieControle.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "analysis/ResultWorkArrays.h"
#include "base/Real48.h"
#include "model/ByteImage.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TSectie.h"

namespace veltrik {

namespace {

using R = TFixedSectionRecord;
constexpr int16_t kPolygonShape = 12;
constexpr double kFailedScore = -2.0;

int16_t ShapeOf(const TFixedSectionRecord& r)
{
    return byteimage::Get<int16_t>(r.Bytes, R::kShape);
}

int16_t MaterialKindOf(const TFixedSectionRecord& r)
{
    return byteimage::Get<int16_t>(r.Bytes, R::kMaterial + TFixedMaterialRecord::kKind);
}

long double DimensionOf(const uint8_t* SixBytes)
{
    Real48 v;
    std::memcpy(&v, SixBytes, sizeof v);
    return Real48ToDouble(v);
}

// The bar's largest ratio of Criterion (0 both, 1 section, 2 stability) over its stations; ratios below 0
// (no check, not computable) count as 0.
double LargestRatio(int32_t Bar, uint8_t Criterion)
{
    const double* block = BarResultBlock(Bar);
    double largest = 0.0;
    // A concrete bar has no check ratio: its places hold reinforcement, which would fail every round.
    if (!block || !BarHoldsCheckRatios(Bar))
        return largest;
    for (int s = 1; s <= 11; ++s)
        largest = std::max({largest, Criterion == 1 ? 0.0 : block[BarStabilityRatioBase + s],
                            Criterion == 2 ? 0.0 : block[BarSectionRatioBase + s]});
    return largest;
}

bool Matches(const TBarRecord& Bar, const TOptimalisatieControle::BarSnapshot& Snap)
{
    if (ShapeOf(Bar.Section) != Snap.ShapeCode)
        return false;
    for (size_t k = 0; k < 10; ++k) {
        const long double a = DimensionOf(Bar.Section.Bytes.data() + R::kDimensions + 6 * k);
        const long double b = DimensionOf(Snap.Dimensions.data() + 6 * k);
        if (std::fabs(a - b) > SnapshotDimensionTolerance)
            return false;
    }
    return true;
}

} // namespace

bool TOptimalisatieControle::CheckRound(int32_t N)
{
    if (IsRepeat(N) || FRounds.size() > MaxRounds) {
        RestoreBest(N);
        return true;
    }
    AddSnapshot(N);
    return false;
}

void TOptimalisatieControle::AddSnapshot(int32_t N)
{
    RoundSnapshot round(static_cast<size_t>(std::max(N, 0)));
    for (int32_t i = 1; i <= N; ++i) {
        const TBarRecord& bar = *BarTable[i];
        BarSnapshot& s = round[static_cast<size_t>(i - 1)];
        s.ShapeCode = ShapeOf(bar.Section);
        std::copy_n(bar.Section.Bytes.begin() + R::kDimensions, s.Dimensions.size(), s.Dimensions.begin());
        s.FixedRecord = bar.Section;
        s.MaxRatio = LargestRatio(i, FCriterion);
        if (s.ShapeCode == kPolygonShape && bar.SectionObject) {
            auto copy = std::make_shared<TSectie>();
            copy->Assign(bar.SectionObject);
            s.OwnSection = std::move(copy);
        }
    }
    FRounds.push_back(std::move(round));
}

bool TOptimalisatieControle::IsRepeat(int32_t N) const
{
    for (const RoundSnapshot& round : FRounds) {
        bool same = true;
        const size_t count = std::min(round.size(), static_cast<size_t>(std::max(N, 0)));
        for (size_t j = 0; j < round.size() && same; ++j)
            same = j < count && Matches(*BarTable[j + 1], round[j]);
        if (same)
            return true;
    }
    return false;
}

double TOptimalisatieControle::RoundScore(size_t Row, int32_t N) const
{
    const RoundSnapshot& round = FRounds.at(Row);
    double sum = 0.0;
    for (int32_t i = 1; i <= N && static_cast<size_t>(i) <= round.size(); ++i) {
        const int16_t kind = MaterialKindOf(BarTable[i]->Section);
        if (kind < 1 || kind > 3)
            continue; // not designed here, but it still divides the sum
        const double r = round[static_cast<size_t>(i - 1)].MaxRatio;
        if (r > FPassLimit)
            return kFailedScore;
        sum += r;
    }
    return N > 0 ? sum / N : 0.0;
}

bool TOptimalisatieControle::RestoreBest(int32_t N)
{
    double best = -1.0;
    size_t bestRow = FRounds.size();
    for (size_t row = 0; row < FRounds.size(); ++row) {
        const double score = RoundScore(row, N);
        if (score > best) {
            best = score;
            bestRow = row;
        }
    }
    if (bestRow == FRounds.size())
        return false;
    RestoreSnapshot(bestRow, N);
    return true;
}

void TOptimalisatieControle::RestoreSnapshot(size_t Row, int32_t N)
{
    const RoundSnapshot& round = FRounds.at(Row);
    for (int32_t i = 1; i <= N && static_cast<size_t>(i) <= round.size(); ++i) {
        TBarRecord& bar = *BarTable[i];
        const BarSnapshot& s = round[static_cast<size_t>(i - 1)];
        if (Matches(bar, s))
            continue;
        bar.Section = s.FixedRecord;
        if (!s.OwnSection)
            continue; // as the optimiser writes a section: the record alone

        // The bar gets its own copy of the round's polygon, registered with the model.
        auto* own = new TSectie;
        own->Assign(s.OwnSection.get());
        bar.SectionObject = own;
        if (AnalyseModel) {
            AnalyseModel->AddSection(own, i, true);
        } else {
            delete own;
            bar.SectionObject = nullptr;
        }
    }
}

} // namespace veltrik
