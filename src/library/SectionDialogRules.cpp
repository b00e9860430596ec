#include "library/SectionDialogRules.h"

#include <cmath>
#include <string_view>

#include "model/BarSectionRecord.h"
#include "model/ByteImage.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

using R = TFixedSectionRecord;

constexpr int kListShape13 = 11;
constexpr int kListShape20 = 12;
constexpr int kLastPlainShape = 11;
constexpr size_t kPrefixLength = 19;
constexpr size_t kShownGroupLength = 11;
constexpr size_t kShownNameLength = 31;
constexpr char kProjectGroup[] = "@P@";
constexpr double kDimensionTolerance = 1e-5; // mm

std::string RawShortString(const R& rec, size_t offset, size_t maxLength)
{
    const size_t length = std::min<size_t>(rec.Bytes[offset], maxLength);
    return std::string(reinterpret_cast<const char*>(rec.Bytes.data() + offset + 1), length);
}

// Whole millimetres, halves to the even neighbour, as the proposed names write them.
std::string Mm(double value)
{
    return std::to_string(static_cast<long long>(std::nearbyint(value)));
}

std::string DefaultPrefix(int shape)
{
    switch (shape) {
    case 2:
    case 3:
        return "T";
    case 4:
        return "HI";
    case 6:
        return "L";
    case 7:
        return "Z";
    case 8:
        return "C";
    case 9:
    case 13:
        return "RHS";
    case 10:
        return "D";
    case 11:
        return "CHS";
    default:
        return "";
    }
}

bool Differs(const R& a, const R& b, size_t offset, double tolerance)
{
    return std::fabs(RecordReal(a, offset) - RecordReal(b, offset)) > tolerance;
}

// Typed properties and their tolerances (internal units).
struct TPropertyTolerance {
    size_t Offset;
    double Tolerance;
};
constexpr TPropertyTolerance kPropertyTolerances[] = {
    {R::kG, 0.001},
    {R::kA, 1e-5},
    {sectionfield::kiiY, 0.01},
    {sectionfield::kiiZ, 0.01},
    {sectionfield::kIy, 1},
    {sectionfield::kWy, 1},
    {sectionfield::kWplY, 1},
    {sectionfield::kAVZ, 1},
    {sectionfield::kIz, 1},
    {sectionfield::kWz, 1},
    {sectionfield::kWplZ, 1},
    {sectionfield::kAVY, 1},
    {sectionfield::kIT, 1},
    {sectionfield::kIW, 1},
    {R::kIU, 1},
    {R::kiiU, 1},
    {R::kIV, 1},
    {R::kiiV, 1},
};

bool SameSection(const R& bar, const R& candidate)
{
    const bool compute = candidate.Bytes[R::kCompute] != 0;
    if ((bar.Bytes[R::kCompute] != 0) != compute || RecordShape(bar) != RecordShape(candidate))
        return false;
    if (RawRecordMaterialName(bar) != RawRecordMaterialName(candidate))
        return false;
    if (!compute)
        for (const TPropertyTolerance& p : kPropertyTolerances)
            if (Differs(bar, candidate, p.Offset, p.Tolerance))
                return false;
    if (RecordMaterialKind(bar) == 1) {
        if (byteimage::Get<int16_t>(bar.Bytes, R::kSteelGrade) !=
                byteimage::Get<int16_t>(candidate.Bytes, R::kSteelGrade) ||
            RecordReal(bar, sectionfield::kSS) != RecordReal(candidate, sectionfield::kSS))
            return false;
    }
    for (int k = 1; k <= 10; ++k)
        if (std::fabs(RecordDimension(bar, k) - RecordDimension(candidate, k)) > kDimensionTolerance)
            return false;
    return true;
}

} // namespace

int ShapeOfListIndex(int index)
{
    if (index >= 0 && index < kListShape13)
        return index + 1;
    return index == kListShape13 ? 13 : 20;
}

int ListIndexOfShape(int shape)
{
    if (shape >= 1 && shape <= kLastPlainShape)
        return shape - 1;
    return shape == 13 ? kListShape13 : kListShape20;
}

std::array<std::string, DimensionRowCount> DimensionRowCaptions(int shape)
{
    std::array<std::string, DimensionRowCount> c;
    auto rows = [&c](std::initializer_list<const char*> captions) {
        size_t k = 0;
        for (const char* caption : captions)
            c[k++] = caption;
    };
    switch (shape) {
    case 1:
        rows({"B", "H"});
        break;
    case 2:
    case 3:
        rows({"B", "H", "bp", "hp"});
        break;
    case 4:
    case 8:
        rows({"B", "H", "tw", "tf", "r"});
        break;
    case 5:
        rows({"B", "H", "a", "b", "c", "d", "e", "f", "g", "h"});
        break;
    case 6:
        rows({"B", "H", "t", "r1", "r2"});
        break;
    case 7:
        rows({"B", "H", "a", "b", "c", "d"});
        break;
    case 9:
        rows({"B", "H", "tw", "tf"});
        break;
    case 10:
        rows({"d"});
        break;
    case 11:
        rows({"d", "tw"});
        break;
    case 13:
        c[0] = "B";
        c[2] = "H";
        c[3] = "t1";
        c[4] = "r1";
        c[5] = "r2";
        c[7] = "t2";
        break;
    case 20:
        c[0] = "B";
        c[2] = "t";
        c[3] = "r";
        break;
    default:
        break;
    }
    return c;
}

int RowOfDimension(int shape, int k)
{
    if (k < 1 || k > DimensionRowCount)
        return 0;
    if (shape == 13) {
        // B, H, t1, t2, r1 and r2 in rows 1, 3, 4, 8, 5 and 6; D6, D7, D9 and D10 have no field.
        constexpr int kRows13[DimensionRowCount] = {1, 3, 4, 8, 5, 0, 0, 6, 0, 0};
        return kRows13[k - 1];
    }
    if (shape == 20) {
        constexpr int kRows20[4] = {1, 3, 4, 0};
        return k <= 4 ? kRows20[k - 1] : k;
    }
    return k;
}

int DimensionOfRow(int shape, int row)
{
    for (int k = 1; k <= DimensionRowCount; ++k)
        if (RowOfDimension(shape, k) == row)
            return k;
    return 0;
}

TDimensionRule DimensionRule(int shape, int k)
{
    const int row = RowOfDimension(shape, k);
    if (row == 0 || DimensionRowCaptions(shape)[static_cast<size_t>(row - 1)].empty())
        return TDimensionRule::Any;
    // The dimensions 1..Needed of each shape carry its outline (see ShapeProperties.h for their meaning):
    // the width and height, and the webs, flanges and walls where the shape has them.
    constexpr struct {
        int Shape, Needed;
    } kNeeded[] = {{1, 2}, {2, 4}, {3, 4},  {4, 4},  {5, 2},  {6, 3}, {7, 2},
                   {8, 4}, {9, 4}, {10, 1}, {11, 2}, {13, 4}, {20, 2}};
    int needed = 0;
    for (const auto& n : kNeeded)
        if (n.Shape == shape)
            needed = n.Needed;
    return k <= needed ? TDimensionRule::Positive : TDimensionRule::NotNegative;
}

bool Shape20IsValid(const TShapeDimensionValues& d)
{
    return 2 * (d[1] + d[2]) < d[0];
}

bool GeneralShapeIsSymmetric(const TShapeDimensionValues& d)
{
    return d[2] == d[3] && d[4] == d[5] && d[6] == d[7] && d[8] == d[9];
}

bool InImperfectionSet(int shape)
{
    return (shape >= 1 && shape <= 11) || shape == 13 || shape == 20;
}

bool InEffectiveSet(int shape)
{
    switch (shape) {
    case 2:
    case 3:
    case 4:
    case 6:
    case 8:
    case 9:
    case 11:
    case 13:
    case 20:
        return true;
    default:
        return false;
    }
}

bool InShearCentreSet(int shape)
{
    return shape == 2 || shape == 3 || shape == 6 || shape == 8;
}

double RecordReal(const TFixedSectionRecord& rec, size_t offset)
{
    return Real48ToDouble(byteimage::GetReal48(rec.Bytes, offset));
}

void SetRecordReal(TFixedSectionRecord& rec, size_t offset, double value)
{
    byteimage::PutReal48(rec.Bytes, offset, DoubleToReal48(value));
}

std::string RecordGroupName(const TFixedSectionRecord& rec)
{
    return byteimage::GetShortString(rec.Bytes, R::kGroupName, R::kGroupNameLength);
}

std::string RecordSectionName(const TFixedSectionRecord& rec)
{
    return byteimage::GetShortString(rec.Bytes, R::kName, R::kNameLength);
}

void SetRecordGroupName(TFixedSectionRecord& rec, const std::string& name)
{
    byteimage::PutShortString(rec.Bytes, R::kGroupName, R::kGroupNameLength, name);
}

void SetRecordSectionName(TFixedSectionRecord& rec, const std::string& name)
{
    byteimage::PutShortString(rec.Bytes, R::kName, R::kNameLength, name);
}

std::string RawRecordGroupName(const TFixedSectionRecord& rec)
{
    return RawShortString(rec, R::kGroupName, R::kGroupNameLength);
}

std::string RawRecordSectionName(const TFixedSectionRecord& rec)
{
    return RawShortString(rec, R::kName, R::kNameLength);
}

std::string RawRecordMaterialName(const TFixedSectionRecord& rec)
{
    return RawShortString(rec, R::kMaterial + TFixedMaterialRecord::kName, TFixedMaterialRecord::kNameLength);
}

int16_t RecordMaterialKind(const TFixedSectionRecord& rec)
{
    return byteimage::Get<int16_t>(rec.Bytes, sectionfield::kMaterialKind);
}

double RecordUnitWeight(const TFixedSectionRecord& rec)
{
    return RecordReal(rec, sectionfield::kMaterialValues + 12);
}

std::string ShownSectionName(const TFixedSectionRecord& rec)
{
    const std::string group = RecordGroupName(rec);
    const std::string name = RecordSectionName(rec);
    if (group == kProjectGroup)
        return name;
    std::string shown = (group + "-").substr(0, kShownGroupLength) + name;
    return shown.substr(0, kShownNameLength);
}

std::string ProposedSectionName(int shape, int recordShape, const std::string& currentName,
                                const TShapeDimensionValues& d)
{
    if (shape == 5 || shape == 20)
        return "";
    std::string prefix;
    if (shape == recordShape) {
        const size_t digit = currentName.find_first_of("0123456789");
        prefix = currentName.substr(0, std::min(digit, currentName.size())).substr(0, kPrefixLength);
    }
    if (prefix.empty())
        prefix = DefaultPrefix(shape);
    // B, H, then the shape's further dimensions (D1 = B, D2 = H, D3.. as the dimension rows name them).
    switch (shape) {
    case 1:
        return prefix + Mm(d[1]) + "*" + Mm(d[0]);
    case 2:
    case 3:
        return prefix + Mm(d[1]) + "-" + Mm(d[0]) + "-" + Mm(d[3]) + "-" + Mm(d[2]);
    case 4:
        return prefix + Mm(d[1]) + "-" + Mm(d[2]) + "-" + Mm(d[3]) + "*" + Mm(d[0]);
    case 6:
        return prefix + Mm(d[1]) + "*" + Mm(d[0]) + "*" + Mm(d[2]);
    case 7:
        return prefix + Mm(d[1]) + "*" + Mm(d[0] + d[2] + d[4]) + "*" + Mm(d[0]);
    case 8:
    case 9:
    case 13:
        return prefix + Mm(d[1]) + "*" + Mm(d[0]) + "*" + Mm(d[2]);
    case 10:
        return prefix + Mm(d[0]);
    case 11:
        return prefix + Mm(d[0]) + "*" + Mm(d[1]);
    default:
        return "";
    }
}

bool BarsAgreeWithSection(const std::string& name, const TFixedSectionRecord& candidate)
{
    bool agree = true;
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord* bar = BarOfTable(b);
        if (!bar || bar->Selected[0] != 0)
            continue;
        const TFixedSectionRecord rec = bar->Section;
        if (ShownSectionName(rec) != name)
            continue;
        if (!SameSection(rec, candidate))
            agree = false;
    }
    return agree;
}

} // namespace veltrik
