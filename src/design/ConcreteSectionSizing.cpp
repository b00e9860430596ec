#include "design/ConcreteSectionSizing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "analysis/ResultWorkArrays.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenLastenReeksen.h"
#include "base/Real48.h"
#include "design/DesignScope.h"
#include "codes/SteelCheckEC3Env.h"
#include "concrete/ConcreteDesignSettings.h"
#include "concrete/ConcreteMaterialLaws.h"
#include "model/BarGeometry.h"
#include "model/ByteImage.h"
#include "model/ConcreteStrength.h"
#include "model/LibraryTextForm.h"
#include "model/NationalCodeDefaults.h"
#include "model/SelectionCounts.h"
#include "model/StructureTables.h"
#include "model/TCombinaties.h"

namespace veltrik {

namespace {

using R = TFixedSectionRecord;
constexpr int kStations = 11;
// Two sizes closer than this are one size.
constexpr double kSizeTolerance = 1e-5;
// Pure tension: the section follows from 0.4 % reinforcement at fyd.
constexpr double kTensionSteelRatio = 0.004;
// Compression: 0.843 fcd on the concrete, 0.8 % reinforcement at fyd, the force raised by φ.
constexpr double kConcreteStressFactor = 0.843;
constexpr double kCompressionSteelRatio = 0.008;
// Slenderness L / i at most 50, i = h / √12 for a rectangle.
constexpr double kMaxSlenderness = 50.0;
// The width for a moment: 6.3001 = 2.51².
constexpr double kWidthRuleFactor = 6.3001;
constexpr double kModulusToKnPerM2 = 1000.0; // N/mm² -> kN/m²
// ENV 1992-1-1-like stress block factors of the depth rule: 0.81 for EN 1992-1-1, 0.688 otherwise.
constexpr double kBlockFactorEn = 0.81;
constexpr double kBlockFactorOther = 0.688;
constexpr double kCentroidFactor = 0.416;

int32_t CountSelected() { return CountSelectedDesignBars(); }

// A concrete run gives its modulus and sections to concrete bars and bars without a section only.
bool InScope(int32_t Bar, int32_t Selected) { return BarInDesignScopeOfKind(Bar, Selected, 2); }

double Dimension(const TFixedSectionRecord& Section, int Index)
{
    return Real48ToDouble(byteimage::GetReal48(Section.Bytes, R::kDimensions + 6 * static_cast<size_t>(Index - 1)));
}

void SetDimension(TFixedSectionRecord& Section, int Index, double Value)
{
    byteimage::PutReal48(Section.Bytes, R::kDimensions + 6 * static_cast<size_t>(Index - 1), DoubleToReal48(Value));
}

void SetMaterialModulus(TFixedSectionRecord& Section, double ModulusKnPerM2)
{
    byteimage::PutReal48(Section.Bytes, R::kMaterial + TFixedMaterialRecord::kValues, DoubleToReal48(ModulusKnPerM2));
}

std::string Decimal(double Value) { return std::to_string(static_cast<long long>(std::nearbyint(Value))); }

std::string RectangleName(double B, double H) { return Decimal(B) + "x" + Decimal(H); }

std::string RoundName(double D) { return "\xC3\xB8" + Decimal(D); }

constexpr int16_t kConcreteKind = 2;
// A concrete material where no other is at hand: reinforced concrete.
constexpr double kDefaultPoisson = 0.2;
constexpr double kDefaultUnitWeight = 25.0; // kN/m³
constexpr double kDefaultExpansion = 1e-5;  // 1/K

bool IsConcrete(const TFixedSectionRecord& Section)
{
    return byteimage::Get<int16_t>(Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind) == kConcreteKind;
}

// A steel or timber bar: the concrete modulus is not its own.
bool OfOtherMaterial(const TFixedSectionRecord& Section)
{
    const int16_t kind = byteimage::Get<int16_t>(Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind);
    return kind == 1 || kind == 3;
}

TFixedMaterialRecord MaterialOf(const TFixedSectionRecord& Section)
{
    TFixedMaterialRecord m;
    std::copy_n(Section.Bytes.begin() + R::kMaterial, TFixedMaterialRecord::kSize, m.Bytes.begin());
    return m;
}

// Section takes Material whole; its weight per length follows the unit weight.
void SetMaterial(TFixedSectionRecord& Section, const TFixedMaterialRecord& Material)
{
    std::copy(Material.Bytes.begin(), Material.Bytes.end(), Section.Bytes.begin() + R::kMaterial);
    const double area = Real48ToDouble(byteimage::GetReal48(Section.Bytes, R::kA));
    const double unitWeight = Real48ToDouble(byteimage::GetReal48(Material.Bytes, TFixedMaterialRecord::kValues + 12));
    byteimage::PutReal48(Section.Bytes, R::kG, DoubleToReal48(area * unitWeight / 10000.0));
}

TFixedSectionRecord MakeRecord(const std::string& Name, int16_t Shape, double D1, double D2,
                               const TFixedMaterialRecord& Material)
{
    TFixedSectionRecord r{};
    byteimage::PutShortString(r.Bytes, R::kGroupName, R::kGroupNameLength, "@P@");
    byteimage::PutShortString(r.Bytes, R::kName, R::kNameLength, Name);
    r.Bytes[R::kCompute] = 1;
    byteimage::Put(r.Bytes, R::kShape, Shape);
    SetDimension(r, 1, D1);
    SetDimension(r, 2, D2);
    std::copy(Material.Bytes.begin(), Material.Bytes.end(), r.Bytes.begin() + R::kMaterial);
    // Properties from shape and dimensions, the weight from the area and the unit weight.
    RecomputeSectionRecordProperties(r);
    return r;
}

TFixedSectionRecord MakeDesignRecord(const std::string& Name, int16_t Shape, double D1, double D2,
                                     const TFixedMaterialRecord& Material)
{
    TFixedMaterialRecord m = Material;
    byteimage::PutReal48(m.Bytes, TFixedMaterialRecord::kValues, DoubleToReal48(ConcreteModulus * kModulusToKnPerM2));
    std::fill(m.Bytes.begin() + 48, m.Bytes.end(), uint8_t{0});
    return MakeRecord(Name, Shape, D1, D2, m);
}

void Swap(double& Minimum, double& Maximum)
{
    if (Maximum < Minimum)
        std::swap(Minimum, Maximum);
}

} // namespace

double ConcreteClassFck(int Index)
{
    return Index <= 8 ? 20.0 + 5.0 * Index : 10.0 * Index - 20.0;
}

int SelectConcreteClass(double Fck)
{
    if (Fck >= 65.0)
        return std::min(11, static_cast<int>(std::nearbyint((Fck - 60.0) / 10.0)) + 8);
    return std::clamp(static_cast<int>(std::nearbyint((Fck - 20.0) / 5.0)), 0, 8);
}

void SetConcreteDesignParameters(double Fck, double Fyk, double Cover, bool KeepValues)
{
    if (!KeepValues)
        ApplyConcreteDesignValues(Fck, Fyk, Cover);
    const int32_t selected = CountSelected();
    for (int32_t b = 1; b <= BarCount; ++b)
        if (InScope(b, selected) && !OfOtherMaterial(BarTable[b]->Section))
            SetMaterialModulus(BarTable[b]->Section, ConcreteModulus * kModulusToKnPerM2);
}

std::string ConcreteClassMaterialName(double Fck)
{
    return "C" + GeneralFloatText(Fck) + "/" + GeneralFloatText(ConcreteCubeStrength(Fck));
}

TFixedMaterialRecord ConcreteMaterialOfCode(const TFixedMaterialRecord& Template)
{
    using M = TFixedMaterialRecord;
    M m = Template;
    if (byteimage::Get<int16_t>(m.Bytes, M::kKind) != kConcreteKind) {
        m = M{};
        byteimage::PutReal48(m.Bytes, M::kValues + 6, DoubleToReal48(kDefaultPoisson));
        byteimage::PutReal48(m.Bytes, M::kValues + 12, DoubleToReal48(kDefaultUnitWeight));
        byteimage::PutReal48(m.Bytes, M::kValues + 18, DoubleToReal48(kDefaultExpansion));
        byteimage::Put(m.Bytes, M::kKind, kConcreteKind);
    }
    byteimage::PutShortString(m.Bytes, M::kName, M::kNameLength, ConcreteClassMaterialName(ConcreteFck));
    m.Bytes[M::kName + M::kNameLength] = 0;
    byteimage::PutReal48(m.Bytes, M::kValues, DoubleToReal48(ConcreteModulus * kModulusToKnPerM2));
    std::fill(m.Bytes.begin() + 48, m.Bytes.end(), uint8_t{0});
    return m;
}

void GiveConcreteMaterialToBarsInScope(const TFixedMaterialRecord* Listed)
{
    const int32_t selected = CountSelected();
    for (int32_t b = 1; b <= BarCount; ++b) {
        TFixedSectionRecord& section = BarTable[b]->Section;
        if (!InScope(b, selected) || !IsConcrete(section))
            continue;
        SetMaterial(section, Listed ? *Listed : ConcreteMaterialOfCode(MaterialOf(section)));
    }
}

double TrialSize(double Minimum, double Maximum, double Step, bool SwapReversed)
{
    if (SwapReversed)
        Swap(Minimum, Maximum);
    const auto steps = static_cast<long long>(std::nearbyint((Maximum - Minimum) / Step));
    return Minimum + Step * static_cast<double>(steps / 2);
}

TFixedSectionRecord MakeDesignRectangle(double B, double H, const TFixedMaterialRecord& Material)
{
    return MakeRecord(RectangleName(B, H), 1, B, H, Material);
}

TFixedSectionRecord MakeConcreteRectangle(double B, double H, const TFixedMaterialRecord& Material)
{
    return MakeDesignRecord(RectangleName(B, H), 1, B, H, Material);
}

TFixedSectionRecord MakeConcreteRound(double D, const TFixedMaterialRecord& Material)
{
    return MakeDesignRecord(RoundName(D), 10, D, 0.0, Material);
}

namespace {

// Every bar in scope (the selected bars, or all without a selection) takes Section, prismatic; the sizing
// modes also turn the bars back to their axes, a library section keeps the bars' rotation.
void GiveSectionToBarsInScope(const TFixedSectionRecord& Section, bool ResetRotation)
{
    const int32_t selected = CountSelected();
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!InScope(b, selected))
            continue;
        TBarRecord& bar = *BarTable[b];
        bar.Section = Section;
        bar.SectionObject = nullptr;
        bar.Tapered = 0;
        if (ResetRotation)
            bar.RotationAngle = 0.0;
    }
    ReleaseLeftSections();
}

} // namespace

void ApplyTrialSection(const TConcreteSizingInput& Input, const TFixedMaterialRecord& Material)
{
    TFixedSectionRecord section;
    switch (Input.Mode) {
    case TConcreteSectionMode::Current:
    case TConcreteSectionMode::Library: return;
    case TConcreteSectionMode::VariedHeight:
        section = MakeDesignRectangle(Input.Fixed, TrialSize(Input.Minimum, Input.Maximum, Input.Step), Material);
        break;
    case TConcreteSectionMode::VariedWidth:
        section = MakeDesignRectangle(TrialSize(Input.Minimum, Input.Maximum, Input.Step), Input.Fixed, Material);
        break;
    case TConcreteSectionMode::FixedRectangle:
        section = MakeDesignRectangle(Input.Minimum, Input.Maximum, Material);
        break;
    case TConcreteSectionMode::Round: section = MakeRecord(RoundName(Input.Minimum), 10, Input.Minimum, 0.0, Material); break;
    }
    GiveSectionToBarsInScope(section, true);
}

void ApplyConcreteLibrarySection(const TFixedSectionRecord& Section, const TFixedMaterialRecord& Material)
{
    TFixedSectionRecord section = Section;
    SetMaterial(section, Material);
    GiveSectionToBarsInScope(section, false);
}

double RequiredSizeForAxialForce(double Length, double Fixed, double CompressionForce)
{
    const double fyd = ReinforcementFyk / ReinforcementPartialFactor;
    const double fcd = ConcreteFck / ConcretePartialFactor;
    double area = 0.0; // mm²
    if (CompressionForce < 1e-6) {
        area = -CompressionForce * 1000.0 / (kTensionSteelRatio * fyd);
    } else {
        // A short column's rule with an allowance for a small dimension: φ = max(1.1, 1 + 60 / t).
        const double phi = Fixed > 0.01 ? std::max(1.1, 1.0 + 60.0 / Fixed) : 1.1;
        area = phi * CompressionForce * 1000.0 / (kConcreteStressFactor * fcd + kCompressionSteelRatio * fyd);
    }
    const double size = Fixed > 0.01 ? area / Fixed : std::sqrt(area);
    return std::max(size, Length * 1000.0 / (kMaxSlenderness / std::sqrt(12.0)));
}

double RequiredDepthForMoment(double Width, double Moment)
{
    ConcreteFcd = ConcreteFck / ConcretePartialFactor;
    ReinforcementFyd = ReinforcementFyk / ReinforcementPartialFactor;
    const double epsCu = ConcreteContextFromSettings().ConcreteUltimateStrain;
    double epsS = 10.0;
    if (DesignCodeNumber == 3)
        epsS = 25.0;
    else if (DesignCodeNumber == 7)
        epsS = 5.0;
    const double alpha = DesignCodeNumber == 10 && DesignCodeVariant != 1 ? kBlockFactorEn : kBlockFactorOther;
    // Rectangular stress block at the balanced strain state: x = ξ d, z = d (1 - 0.416 ξ).
    const double xi = epsCu / (epsCu + epsS);
    const double k = alpha * xi * (1.0 - kCentroidFactor * xi);
    return ConcreteCover + std::sqrt(std::fabs(Moment) * 1e6 / (Width * ConcreteFcd)) / std::sqrt(k);
}

double RequiredWidthForMoment(double Height, double Moment)
{
    ConcreteFcd = ConcreteFck / ConcretePartialFactor;
    ReinforcementFyd = ReinforcementFyk / ReinforcementPartialFactor;
    const double d = Height - ConcreteCover;
    return kWidthRuleFactor * std::fabs(Moment) * 1e6 / (d * d * ConcreteFcd);
}

double SnapToStep(bool RoundUp, double Step, double Maximum, double Minimum, double Value)
{
    if (Value > Maximum)
        return Maximum;
    if (Value < Minimum)
        return Minimum;
    const double n = std::trunc((Value - Minimum) / Step);
    const double below = Minimum + n * Step;
    if (std::fabs(below - Value) < kSizeTolerance)
        return below;
    return RoundUp ? Minimum + (n + 1.0) * Step : below;
}

double RequiredBarDimension(int32_t Bar, bool VariedWidth, double& Current)
{
    const TFixedSectionRecord& section = BarTable[Bar]->Section;
    const double B = Dimension(section, 1);
    const double H = Dimension(section, 2);
    const double fixed = VariedWidth ? H : B;
    Current = VariedWidth ? B : H;
    if (!ModelResults || !ModelResults->HasResults() || byteimage::Get<int16_t>(section.Bytes, R::kShape) == 0 ||
        !CurrentCombinaties || CurrentCombinaties->CountFundamental() == 0)
        return -1.0;
    const double length = BarLength(Bar);
    TResultatenLastenReeksen& series = ModelResults->CombinationResults();
    auto require = [&](double N, double My) {
        double r = RequiredSizeForAxialForce(length, fixed, -N);
        return std::max(r, VariedWidth ? RequiredWidthForMoment(fixed, My) : RequiredDepthForMoment(fixed, My));
    };
    double r = 0.0;
    for (int32_t i = 1; i <= CurrentCombinaties->Count(); ++i) {
        const TCombinatie* c = CurrentCombinaties->GetCombination(i);
        if (!c || c->Kind != ckUltimate)
            continue;
        series.ShowSeries(i);
        const double* block = BarResultBlock(Bar);
        if (!block)
            continue;
        const bool envelope = series.IsEnvelopeSeries(i);
        for (int s = 1; s <= kStations; ++s) {
            // Odd rows hold the upper values, even rows the lower ones (the same for a plain series).
            r = std::max(r, require(block[BarResultPosition(brqN, 1, s)], block[BarResultPosition(brqMy, 1, s)]));
            if (envelope)
                r = std::max(r, require(block[BarResultPosition(brqN, 0, s)], block[BarResultPosition(brqMy, 0, s)]));
        }
    }
    return r;
}

bool ResizeSections(const TConcreteSizingInput& Input)
{
    const bool variedWidth = Input.Mode == TConcreteSectionMode::VariedWidth;
    double minimum = Input.Minimum, maximum = Input.Maximum;
    Swap(minimum, maximum);
    const int32_t selected = CountSelected();
    std::vector<double> required(static_cast<size_t>(BarCount) + 1, 0.0);
    std::vector<double> current(static_cast<size_t>(BarCount) + 1, 0.0);
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!InScope(b, selected))
            continue;
        double now = 0.0;
        const double req = RequiredBarDimension(b, variedWidth, now);
        // A bar larger than its requirement rounds up to the grid, a smaller one down, so that the sizes
        // settle between rounds.
        required[static_cast<size_t>(b)] = SnapToStep(now > req, Input.Step, maximum, minimum, req);
        current[static_cast<size_t>(b)] = now;
    }
    // The largest requirement of all bars, or of each member group (0: the bar alone).
    double largest = 0.0;
    std::map<int32_t, double> perGroup;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!InScope(b, selected))
            continue;
        const double req = required[static_cast<size_t>(b)];
        largest = std::max(largest, req);
        const int32_t group = BarTable[b]->MemberNumber;
        if (group != 0)
            perGroup[group] = std::max(perGroup[group], req);
    }
    bool changed = false;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!InScope(b, selected))
            continue;
        const int32_t group = BarTable[b]->MemberNumber;
        double req = required[static_cast<size_t>(b)];
        if (Input.AllSame)
            req = largest;
        else if (group != 0)
            req = perGroup[group];
        if (std::fabs(current[static_cast<size_t>(b)] - req) <= kSizeTolerance)
            continue;
        TFixedSectionRecord& section = BarTable[b]->Section;
        const double B = Dimension(section, 1);
        const double H = Dimension(section, 2);
        if (variedWidth) {
            byteimage::PutShortString(section.Bytes, R::kName, R::kNameLength, RectangleName(req, H));
            SetDimension(section, 1, req);
        } else {
            byteimage::PutShortString(section.Bytes, R::kName, R::kNameLength, RectangleName(B, req));
            SetDimension(section, 2, req);
        }
        RecomputeSectionRecordProperties(section);
        changed = true;
    }
    return changed;
}

} // namespace veltrik
