#include "files/DesignData.h"

#include <cmath>
#include <cstdio>

#include "base/GeneralHelpers.h"
#include "base/LanguageTable.h"
#include "codes/TimberCheckEC5.h"
#include "files/ModelObjectBlock.h"
#include "model/ByteImage.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"
#include "model/TSectie.h"

namespace veltrik {

namespace {

using R = TFixedSectionRecord;
constexpr int16_t kSteel = 1;
constexpr int16_t kConcrete = 2;
// From this version a doubly symmetric general section (shape 5) is checked like the rolled shapes.
constexpr int32_t kSymmetricGeneralFrom = 521;
// The check code that checks every steel section (lighting columns).
constexpr uint8_t kCheckEverySteelSection = 8;
constexpr double kDimensionTolerance = 0.001;
constexpr double kMassTolerance = 0.001;
constexpr double kMassScale = 10000.0;
constexpr int kLanguageTextOneBar = 1043;
constexpr int kLanguageTextSeveralBars = 1044;
// Offsets of the stored mass per length and area, and of the material's unit weight, in the record.
constexpr size_t kMassPerLength = 120;
constexpr size_t kArea = 126;
constexpr size_t kUnitWeight = R::kMaterial + TFixedMaterialRecord::kValues + 2 * 6;

int16_t MaterialKind(const TBarData& bar)
{
    return byteimage::Get<int16_t>(bar.Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind);
}
int16_t Shape(const TBarData& bar)
{
    return byteimage::Get<int16_t>(bar.Section.Bytes, R::kShape);
}
double Dimension(const TFixedSectionRecord& r, int k)
{
    return Real48ToDouble(byteimage::GetReal48(r.Bytes, R::kDimensions + 6 * (k - 1)));
}

bool UsableImposedClass(uint8_t c, bool computes)
{
    return (c >= 1 && c <= 3) || (c == 4 && !computes);
}

} // namespace

bool IsCheckableSteelBar(const TBarData& bar, int32_t V)
{
    if (MaterialKind(bar) != kSteel)
        return false;
    switch (Shape(bar)) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 8:
    case 9:
    case 10:
    case 11:
    case 13:
    case 20:
        return true;
    default:
        break;
    }
    const TFixedSectionRecord& s = bar.Section;
    const bool doublySymmetric = Dimension(s, 3) == Dimension(s, 4) && Dimension(s, 5) == Dimension(s, 6) &&
                                 Dimension(s, 7) == Dimension(s, 8) && Dimension(s, 9) == Dimension(s, 10);
    if (Shape(bar) == shape::kGeneral && doublySymmetric && V >= kSymmetricGeneralFrom)
        return true;
    const bool computes = s.Bytes[R::kCompute] != 0;
    if (UsableImposedClass(s.Bytes[R::kImposedClassY], computes) &&
        UsableImposedClass(s.Bytes[R::kImposedClassZ], computes))
        return true;
    return SteelCheckCode == kCheckEverySteelSection;
}

bool IsTimberBar(const TBarData& bar)
{
    return IsTimberSectionCheckable(bar.Section);
}

bool IsConcreteBar(const TBarData& bar)
{
    switch (Shape(bar)) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 7:
    case 9:
    case 10:
    case 11:
        return MaterialKind(bar) == kConcrete;
    default:
        return false;
    }
}

bool SameStringPrefix(const std::string& A, const std::string& B, size_t N)
{
    return A.substr(0, N) == B.substr(0, N);
}

bool BarSectionMatches(TFixedSectionRecord& Record, const TSectie& Section)
{
    bool matches =
        SameStringPrefix(byteimage::GetShortString(Record.Bytes, R::kGroupName, R::kGroupNameLength),
                         Section.GetGroupName(), 10) &&
        SameStringPrefix(byteimage::GetShortString(Record.Bytes, R::kName, R::kNameLength), Section.GetName(), 20) &&
        byteimage::Get<int16_t>(Record.Bytes, R::kShape) == Section.GetShape();
    for (int k = 1; k <= 10 && matches; ++k)
        matches = std::fabs(Dimension(Record, k) - Section.GetDimension(k)) < kDimensionTolerance;
    if (Record.Bytes[R::kCompute] != 0) {
        const double area = Real48ToDouble(byteimage::GetReal48(Record.Bytes, kArea));
        const double unitWeight = Real48ToDouble(byteimage::GetReal48(Record.Bytes, kUnitWeight));
        const double mass = area * unitWeight / kMassScale;
        if (std::fabs(Real48ToDouble(byteimage::GetReal48(Record.Bytes, kMassPerLength)) - mass) >= kMassTolerance)
            byteimage::PutReal48(Record.Bytes, kMassPerLength, DoubleToReal48(mass));
    }
    return matches;
}

std::string BarNumberListText(const std::vector<int32_t>& bars)
{
    std::string text;
    for (size_t i = 0; i < bars.size(); ++i) {
        if (i > 0)
            text += i + 1 == bars.size() ? " en " : ", ";
        text += std::to_string(bars[i]);
    }
    return text;
}

void ResyncBarSectionCopies()
{
    std::vector<int32_t> changed;
    for (int32_t b = 1; b <= BarCount; ++b) {
        TBarRecord& bar = *BarTable[b];
        if (!bar.SectionObject || Shape(bar) == shape::kUserPolygon)
            continue;
        if (BarSectionMatches(bar.Section, *bar.SectionObject))
            continue;
        for (int32_t other : BarsSharingSection(bar.SectionObject)) {
            changed.push_back(other);
            if (TSectie* section = SharedSectionOfBar(other)) {
                section->FromFixedRecord(BarTable[other]->Section);
                section->SetOutlineMade(false);
            }
        }
    }
    if (changed.empty())
        return;
    const int number = changed.size() == 1 ? kLanguageTextOneBar : kLanguageTextSeveralBars;
    const std::string format = GetLanguageText(0, number, CurrentLanguage);
    std::string message = format;
    if (const size_t at = format.find("%s"); at != std::string::npos)
        message = format.substr(0, at) + BarNumberListText(changed) + format.substr(at + 2);
    MessageDlgOK(message, "Opgelet", TMsgDlgType::mtWarning);
}

} // namespace veltrik
