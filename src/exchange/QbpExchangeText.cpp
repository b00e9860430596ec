#include "exchange/QbpExchangeText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "analysis/ResultWorkArrays.h"
#include "base/LanguageTable.h"
#include "base/Real48.h"
#include "concrete/ConcreteDesignSettings.h"
#include "exchange/ContinuousBeamChains.h"
#include "model/BarGeometry.h"
#include "model/ByteImage.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"
#include "model/TFixedSectionRecord.h"

namespace veltrik {

namespace {

std::function<std::string()>& Hook()
{
    static std::function<std::string()> hook;
    return hook;
}

constexpr int kBeamStations = 11;
// Load groups 1 to 11 of the text: the entries 0..10 of the load-group table.
constexpr int32_t kBeamTextGroups = 11;
// A reinforcement within this (mm²) of the minimum reinforcement counts as the minimum.
constexpr double kAtMinimum = 0.001;

class TBeamText {
public:
    void Line(const std::string& Text)
    {
        FText += Text;
        FText += '\n';
    }
    void Char(char C) { Line(std::string(1, C)); }
    void Int(int64_t Value) { Line(std::to_string(Value)); }
    void Real(double Value) { Line(FormatQbpReal(Value)); }
    std::string Take() { return std::move(FText); }

private:
    std::string FText;
};

// Position K (1-based, as the result block is laid out) of the bar's result block; 0 without a block.
class TBlockValues {
public:
    explicit TBlockValues(int32_t Bar) : FBlock(BarResultBlock(Bar)) {}
    double operator[](int32_t K) const { return FBlock && K >= 1 && K <= BarResultBlockSize ? FBlock[K - 1] : 0.0; }

private:
    const double* FBlock;
};

struct TBarSectionValues {
    std::array<double, 10> O{};
    double E1 = 0, E2 = 0; // the insertion offsets
};

double Dimension(const TFixedSectionRecord& Section, int K)
{
    using R = TFixedSectionRecord;
    return Real48ToDouble(byteimage::GetReal48(Section.Bytes, R::kDimensions + 6 * static_cast<size_t>(K - 1)));
}

// The ten section values of a bar by its shape; a shape without a rule keeps the previous bar's values.
std::array<double, 10> SectionValues(const TFixedSectionRecord& Section, bool Turned, const std::array<double, 10>& Previous)
{
    using R = TFixedSectionRecord;
    double D[11];
    for (int k = 1; k <= 10; ++k)
        D[k] = Dimension(Section, k);
    const double flange = (D[3] - D[1]) / 2;
    switch (byteimage::Get<int16_t>(Section.Bytes, R::kShape)) {
    case 1: return {D[1], D[2], 0, 0, 0, 0, 0, 0, 0, 0};
    case 2: return {D[1], D[2], flange, D[4], flange, D[4], 0, 0, 0, 0};
    case 3: return {D[1], D[2], 0, 0, 0, 0, flange, D[4], flange, D[4]};
    case 5:
        if (Turned)
            return {D[1], D[2], D[4], D[8], D[3], D[7], D[6], D[10], D[5], D[9]};
        return {D[1], D[2], D[3], D[7], D[4], D[8], D[5], D[9], D[6], D[10]};
    case 7:
        if (Turned)
            return {D[1], D[2], 0, 0, D[3], D[4], D[5], D[6], 0, 0};
        return {D[1], D[2], D[3], D[4], 0, 0, 0, 0, D[5], D[6]};
    default: return Previous;
    }
}

// The offsets (e2, e1) of an insertion point code for a section of depth D1 and width D2.
std::pair<double, double> InsertionOffsets(int32_t Code, double D1, double D2)
{
    switch (Code) {
    case 1: return {D2 / 2, D1 / 2};
    case 2: return {D2 / 2, 0};
    case 3: return {D2 / 2, -D1 / 2};
    case 4: return {0, D1 / 2};
    case 6: return {0, -D1 / 2};
    case 7: return {-D2 / 2, D1 / 2};
    case 8: return {-D2 / 2, 0};
    case 9: return {-D2 / 2, -D1 / 2};
    default: return {0, 0};
    }
}

class TBeamTextBuilder {
public:
    std::string Build();

private:
    void Header(int32_t First);
    void BarBlock(int32_t Bar);
    void SupportLines(const TBeamSupport& Support);

    TBeamText FOut;
    TBarSectionValues FPrevious;
    bool FFirstBar = true;
};

void TBeamTextBuilder::Header(int32_t First)
{
    FOut.Line("@QBP@");
    FOut.Int(710);
    FOut.Line(GetLanguageText(0, 160, CurrentLanguage));
    FOut.Int(std::abs(First));
    // The concrete of the first bar: the class its material names, else the settings'.
    const TBarConcrete concrete = ConcreteOfBar(std::abs(First));
    const double fck = concrete.DesignFck;
    const double limitScale = concrete.FromMaterial && ConcreteFck > 0 ? fck / ConcreteFck : 1.0;
    FOut.Real(concrete.Ecm);
    FOut.Real(fck);
    FOut.Real(ReinforcementFyk);
    FOut.Real(ShearReinforcementFyk);
    FOut.Real(ConcretePartialFactor);
    FOut.Real(ReinforcementPartialFactor);
    for (int k = 0; k < 3; ++k)
        FOut.Real(ConcreteCover - 10);
    FOut.Real(50);
    FOut.Real(10);
    FOut.Int(0);
    FOut.Int(0);
    for (int k = 0; k < 3; ++k)
        FOut.Int(1);
    for (int k = 0; k < 6; ++k)
        FOut.Int(0);
    FOut.Real(0);
    FOut.Real(2);
    FOut.Real(0.1);
    FOut.Real(0.05);
    FOut.Int(1);
    for (int32_t g = 0; g < kBeamTextGroups; ++g) {
        const LastCC& e = LoadGroupTable[g];
        for (double f : {e.GammaUnfavourable, e.GammaFavourable, e.ServiceFactor, e.ExtraFactor, e.Psi0, e.Psi1, e.Psi2})
            FOut.Real(f);
    }
    // The receiving program numbers two of the concrete codes the other way round.
    int32_t code = DesignCodeNumber;
    if (code == 3)
        code = 4;
    else if (code == 4)
        code = 3;
    FOut.Int(code);
    FOut.Int(50);
    FOut.Real(0.62 * std::sqrt(fck + 8));
    const double rare = MaxConcreteStressRare * limitScale, quasiPermanent = MaxConcreteStressQuasiPermanent * limitScale;
    FOut.Real(LimitConcreteStressRare ? rare : -rare);
    FOut.Real(0.3);
    FOut.Int(2);
    FOut.Real(LimitConcreteStressQuasiPermanent ? quasiPermanent : -quasiPermanent);
    FOut.Real(CreepCoefficient);
    FOut.Int(1);
    FOut.Int(1);
    FOut.Int(RareStressAfterCreep ? 1 : 0);
    FOut.Int(QuasiPermanentStressAfterCreep ? 1 : 0);
    FOut.Int(1);
    for (int k = 0; k < 4; ++k)
        FOut.Real(MinReinforcementRatio);
    FOut.Real(ConcreteShearContribution);
    FOut.Int(-200);
    for (int32_t g = 0; g < kBeamTextGroups; ++g) {
        FOut.Int(LoadGroupKinds[g]);
        FOut.Line(LoadGroupTable[g].GetName());
    }
    FOut.Real(1);
    FOut.Real(0.5);
    FOut.Real(0.8);
    FOut.Int(1);
}

void TBeamTextBuilder::SupportLines(const TBeamSupport& Support)
{
    FOut.Char(Support.Kind);
    FOut.Real(Support.Stiffness);
}

void TBeamTextBuilder::BarBlock(int32_t Bar)
{
    const int32_t b = std::abs(Bar);
    const TBarRecord& bar = *BarTable[b];
    const bool turned = (bar.Mirrored == 0 && Bar > 0) || (bar.Mirrored != 0 && Bar < 0);
    FOut.Real(BarLength(b));

    TBarSectionValues now;
    now.O = SectionValues(bar.Section, turned, FPrevious.O);
    for (double v : now.O)
        FOut.Real(v);
    const double D1 = now.O[0], D2 = now.O[1];
    std::tie(now.E2, now.E1) = InsertionOffsets(bar.InsertionPoint, D1, D2);
    // The first bar is its own predecessor, with no offsets.
    const TBarSectionValues before = FFirstBar ? TBarSectionValues{now.O, 0, 0} : FPrevious;
    FOut.Real((before.O[1] / 2 - before.E2) - (D2 / 2 - now.E2));
    FOut.Real((before.O[0] / 2 - before.E1) - (D1 / 2 - now.E1));
    FPrevious = now;
    FFirstBar = false;

    using R = TFixedSectionRecord;
    const double minimum = MinReinforcementRatio * Real48ToDouble(byteimage::GetReal48(bar.Section.Bytes, R::kA));
    const TBlockValues W(b);
    // The reinforcement raised to the minimum, or the computed one where the minimum governs.
    const auto raised = [&](int32_t Raised, int32_t Computed, int s) {
        return std::fabs(W[Raised + s] - minimum) <= kAtMinimum ? W[Computed + s] : W[Raised + s];
    };
    std::array<int, kBeamStations> stations{};
    for (int k = 0; k < kBeamStations; ++k)
        stations[static_cast<size_t>(k)] = Bar > 0 ? k + 1 : kBeamStations - k;

    FOut.Int(kBeamStations);
    for (int s : stations) {
        FOut.Real(-W[319 + s]);
        FOut.Real(-W[308 + s]);
    }
    FOut.Int(kBeamStations);
    for (int s : stations) {
        FOut.Real(-W[187 + s]);
        FOut.Real(-W[176 + s]);
    }
    FOut.Int(kBeamStations);
    for (int s : stations)
        FOut.Real(raised(759, 693, s));
    for (int s : stations)
        FOut.Real(-raised(726, 660, s));
    for (int k = 0; k < 2 * kBeamStations; ++k)
        FOut.Real(0);
    for (int k = 0; k < kBeamStations; ++k)
        FOut.Int(-2);
    for (int k = 0; k < kBeamStations; ++k)
        FOut.Int(2);
    for (int s : stations)
        FOut.Real(std::max(std::fabs(W[187 + s]), std::fabs(W[176 + s])));
    for (int s : stations)
        FOut.Real(W[803 + s]);
    for (int s : stations)
        FOut.Real(std::max(raised(737, 671, s), raised(748, 682, s)));
    for (int s : stations)
        FOut.Real(W[792 + s]);
    for (int s : stations)
        FOut.Real(W[814 + s]);
}

std::string TBeamTextBuilder::Build()
{
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b])
            BarTable[b]->WorkFlag = 0;
    GroupCollinearBars();
    const int32_t first = FirstBeamBar();
    // Without a beam there is nothing to describe (the text would refer to a bar that does not exist).
    if (first != 0) {
        Header(first);
        const TBeamSupportData data = GetBeamSupportData();
        SupportLines(GetBeamSupport(std::abs(first), NearNode(first)));
        for (double v : {data.Width / 2, data.Width / 2, data.Value2, data.Value2, data.Value3, data.Value3})
            FOut.Real(v);
        const int32_t spans = CountBeamSpans(first);
        FOut.Int(spans);
        int32_t b = first;
        for (int32_t i = 1; i <= spans && b != 0; ++i) {
            if (i > 1)
                b = NextBeamBar(b, true);
            if (b == 0)
                break;
            FOut.Real(SpanLength(b));
            const int32_t bars = CountSpanBars(b);
            FOut.Int(bars);
            for (int32_t j = 1; j <= bars; ++j) {
                if (j > 1)
                    b = NextBeamBar(b, true);
                BarBlock(b);
            }
            SupportLines(GetBeamSupport(std::abs(b), FarNode(b)));
            FOut.Real(i < spans ? data.Width : data.Width / 2);
            FOut.Real(data.Value2);
            FOut.Real(data.Value3);
        }
        FOut.Real(data.Width / 2);
        FOut.Real(data.Value2);
        FOut.Real(data.Value3);
    }
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b])
            BarTable[b]->WorkFlag = 0;
    BeamLineGroups.clear();
    BeamLineGroups.shrink_to_fit();
    return FOut.Take();
}

} // namespace

std::string FormatQbpReal(double Value)
{
    if (!std::isfinite(Value) || Value == 0.0)
        return std::isfinite(Value) ? " 0.00000000000000E+0000" : (std::isnan(Value) ? " NAN" : (Value > 0 ? " INF" : "-INF"));
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14E", Value);
    // "-d.ddddddddddddddE+xx": the mantissa as it stands, the exponent in four digits after its sign.
    const std::string text = buffer;
    const size_t e = text.find('E');
    const std::string mantissa = text.substr(0, e);
    const int exponent = std::atoi(text.c_str() + e + 1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "E%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return (Value < 0 ? "" : " ") + mantissa + tail;
}

std::string WriteQbpClipboardText()
{
    if (Hook())
        return Hook()();
    return TBeamTextBuilder().Build();
}

void SetQbpClipboardTextHook(std::function<std::string()> Installed)
{
    Hook() = std::move(Installed);
}

} // namespace veltrik
