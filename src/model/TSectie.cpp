#include "model/TSectie.h"

#include <cassert>
#include <cmath>

#include "model/TDarerozoruvivu.h"

namespace veltrik {

namespace {

// Equality tolerances (absolute differences).
constexpr double kPropertyTolerance = 1e-5;
constexpr double kMassTolerance = 0.001;

bool Within(double a, double b, double tolerance)
{
    return std::fabs(a - b) < tolerance;
}

} // namespace

const std::array<TSectie::TDoubleField, 6> TSectie::kGivenValues = {&TSectie::FIU,  &TSectie::FiiU, &TSectie::FIV,
                                                                    &TSectie::FiiV, &TSectie::FG,   &TSectie::FA};
const std::array<TSectie::TDoubleField, 13> TSectie::kAxisValues = {
    &TSectie::FIy,   &TSectie::FWy,  &TSectie::FWplY, &TSectie::FiiY, &TSectie::FAVZ, &TSectie::FIz, &TSectie::FWz,
    &TSectie::FWplZ, &TSectie::FiiZ, &TSectie::FAVY,  &TSectie::FSS,  &TSectie::FIT,  &TSectie::FIW};
const std::array<TSectie::TDoubleField, 14> TSectie::kCentroidValues = {
    &TSectie::FYs,  &TSectie::FZs,  &TSectie::FAlpha, &TSectie::FIKsi, &TSectie::FIEta, &TSectie::FSZ,  &TSectie::FSY,
    &TSectie::FIyz, &TSectie::FWyb, &TSectie::FWyo,   &TSectie::FWzl,  &TSectie::FWzr,  &TSectie::FYsa, &TSectie::FZsa};
const std::array<TSectie::TDoubleField, 8> TSectie::kPrincipalValues = {
    &TSectie::FWEtaB, &TSectie::FWEtaO, &TSectie::FWKsiB,  &TSectie::FWKsiO,
    &TSectie::FEtaSA, &TSectie::FKsiSA, &TSectie::FWPlEta, &TSectie::FWPlKsi};
const std::array<TSectie::TDoubleField, 4> TSectie::kClass4Y = {&TSectie::FAceffC, &TSectie::FWeffY, &TSectie::FEMy,
                                                                &TSectie::FAlphaY};
const std::array<TSectie::TDoubleField, 4> TSectie::kClass4Z = {&TSectie::FTWM, &TSectie::FWeffZ, &TSectie::FEMz,
                                                                &TSectie::FAlphaZ};

TSectie::TSectie() : FMaterial(std::make_unique<TMateriaal>())
{
    for (auto& m : FExtraMaterials)
        m = std::make_unique<TMateriaal>();
}

TSectie::~TSectie() = default;

void TSectie::Assign(const TSectie* source)
{
    if (!source || source == this)
        return;
    const TSectie& s = *source;
    FLibraryName = s.FLibraryName;
    FGroupName = s.FGroupName;
    FName = s.FName;
    FCompute = s.FCompute;
    FShape = s.FShape;
    FDimensions = s.FDimensions;
    FSteelGrade = s.FSteelGrade;
    FNotUsed = s.FNotUsed;
    FNotUsed2 = s.FNotUsed2;
    FMaterial->Assign(*s.FMaterial);
    FAngle = s.FAngle;
    FMirrored = s.FMirrored;
    FOutlineMade = s.FOutlineMade;
    FOutline = s.FOutline;
    FMajor = s.FMajor;
    FOffsetX = s.FOffsetX;
    FOffsetY = s.FOffsetY;
    AssignProperties(source);

    FConnectedList.clear();
    for (const auto& part : s.FConnectedList) {
        std::unique_ptr<TSectie> copy;
        if (part) {
            copy = std::make_unique<TSectie>();
            copy->Assign(part.get());
        }
        FConnectedList.push_back(std::move(copy));
    }
    FOldValues.reset();
    if (s.FOldValues) {
        FOldValues = std::make_unique<TSectie>();
        FOldValues->Assign(s.FOldValues.get());
    }

    FExtraOutlines = s.FExtraOutlines;
    for (size_t k = 0; k < FExtraMaterials.size(); ++k)
        FExtraMaterials[k]->Assign(*s.FExtraMaterials[k]);
    FFireResistance.reset();
    if (s.FFireResistance) {
        FFireResistance = std::make_unique<TDarerozoruvivu>();
        FFireResistance->Assign(*s.FFireResistance);
    }
    FIndexList = s.FIndexList;
    FSegmentList = s.FSegmentList;
    FOutlineList = s.FOutlineList;
    FExtraValues = s.FExtraValues;
}

void TSectie::AssignProperties(const TSectie* source)
{
    if (!source || source == this)
        return;
    for (auto f : kGivenValues)
        this->*f = source->*f;
    for (auto f : kAxisValues)
        this->*f = source->*f;
    for (auto f : kCentroidValues)
        this->*f = source->*f;
    for (auto f : kPrincipalValues)
        this->*f = source->*f;
    FImposedClassY = source->FImposedClassY;
    FImposedClassZ = source->FImposedClassZ;
    for (auto f : kClass4Y)
        this->*f = source->*f;
    for (auto f : kClass4Z)
        this->*f = source->*f;
    FThicknessForFy = source->FThicknessForFy;
    FShearCentreY = source->FShearCentreY;
    FShearCentreZ = source->FShearCentreZ;
    FImperfectionFactor = source->FImperfectionFactor;
    FImposedClassN = source->FImposedClassN;
}

bool TSectie::IsEqualTo(const TSectie* other, bool ignoreNames) const
{
    if (!other)
        return false;
    const TSectie& o = *other;
    if (FLibraryName != o.FLibraryName || FCompute != o.FCompute || FShape != o.FShape)
        return false;
    for (auto f : kGivenValues) {
        const double tolerance = f == &TSectie::FG ? kMassTolerance : kPropertyTolerance;
        if (!Within(this->*f, o.*f, tolerance))
            return false;
    }
    if (!ignoreNames && (FGroupName != o.FGroupName || FName != o.FName))
        return false;
    if (FSteelGrade != o.FSteelGrade || FNotUsed != o.FNotUsed || FNotUsed2 != o.FNotUsed2)
        return false;
    for (auto f : kAxisValues)
        if (!Within(this->*f, o.*f, kPropertyTolerance))
            return false;
    if (FAngle != o.FAngle || FMirrored != o.FMirrored)
        return false;
    for (auto f : kCentroidValues)
        if (!Within(this->*f, o.*f, kPropertyTolerance))
            return false;
    if (FOutlineMade != o.FOutlineMade || FMajor != o.FMajor || FOffsetX != o.FOffsetX || FOffsetY != o.FOffsetY)
        return false;
    for (auto f : kPrincipalValues)
        if (!Within(this->*f, o.*f, kPropertyTolerance))
            return false;
    if (FDimensions != o.FDimensions)
        return false;
    if (!FMaterial->IsEqualTo(*o.FMaterial, ignoreNames))
        return false;
    if (FOutline != o.FOutline)
        return false;
    if (FConnectedList.size() != o.FConnectedList.size())
        return false;
    for (size_t i = 0; i < FConnectedList.size(); ++i) {
        const TSectie* mine = FConnectedList[i].get();
        const TSectie* theirs = o.FConnectedList[i].get();
        if (mine ? !mine->IsEqualTo(theirs, false) : theirs != nullptr)
            return false;
    }
    if (FOldValues ? !FOldValues->IsEqualTo(o.FOldValues.get(), false) : o.FOldValues != nullptr)
        return false;

    if (FImposedClassY != o.FImposedClassY || FImposedClassZ != o.FImposedClassZ)
        return false;
    // The effective values only count where a class is imposed; alpha is compared in any case.
    for (auto f : kClass4Y)
        if (f != &TSectie::FAlphaY && FImposedClassY != 0 && this->*f != o.*f)
            return false;
    for (auto f : kClass4Z)
        if (f != &TSectie::FAlphaZ && FImposedClassZ != 0 && this->*f != o.*f)
            return false;
    return FAlphaY == o.FAlphaY && FAlphaZ == o.FAlphaZ && FThicknessForFy == o.FThicknessForFy &&
           FShearCentreY == o.FShearCentreY && FShearCentreZ == o.FShearCentreZ &&
           FImperfectionFactor == o.FImperfectionFactor && FImposedClassN == o.FImposedClassN;
}

bool TSectie::HasSameGeometry(const TSectie* other) const
{
    if (!other)
        return false;
    const TSectie& o = *other;
    if (FShape != o.FShape || FOffsetX != o.FOffsetX || FOffsetY != o.FOffsetY || FDimensions != o.FDimensions ||
        FOutline != o.FOutline || FConnectedList.size() != o.FConnectedList.size())
        return false;
    for (size_t i = 0; i < FConnectedList.size(); ++i) {
        const TSectie* mine = FConnectedList[i].get();
        const TSectie* theirs = o.FConnectedList[i].get();
        if (mine ? !mine->HasSameGeometry(theirs) : theirs != nullptr)
            return false;
    }
    return FOldValues ? FOldValues->HasSameGeometry(o.FOldValues.get()) : o.FOldValues == nullptr;
}

double TSectie::GetDimension(int k) const
{
    assert(k >= 1 && k <= 10 && "dimension index 1..10");
    return FDimensions[static_cast<size_t>(k - 1)];
}

void TSectie::SetDimension(int k, double value)
{
    assert(k >= 1 && k <= 10 && "dimension index 1..10");
    FDimensions[static_cast<size_t>(k - 1)] = value;
}

double TSectie::GetYs(bool relative, bool withConnected, bool restricted) const
{
    if (!relative)
        return FYs;
    return withConnected ? GetRelativeYs(restricted) : GetAbsoluteYs();
}

double TSectie::GetZs(bool relative, bool withConnected, bool restricted) const
{
    if (!relative)
        return FZs;
    return withConnected ? GetRelativeZs(restricted) : GetAbsoluteZs();
}

double TSectie::GetRelativeYs(bool restricted) const
{
    return FYs - FOffsetX + GetExtentAll(true, true, restricted);
}

double TSectie::GetRelativeZs(bool restricted) const
{
    return FZs - FOffsetY + GetExtentAll(false, true, restricted);
}

TSectionShape TSectie::GetShapeAndObject(const TSectie*& obj) const
{
    obj = this;
    return FShape;
}

std::unique_ptr<TSectie> TSectie::SetOldValues(std::unique_ptr<TSectie> oldValues)
{
    std::swap(FOldValues, oldValues);
    return oldValues;
}

void TSectie::GetOutlinePoint(int i, TPolygonPoint& p) const
{
    assert(i >= 1 && i <= GetOutlinePointCount() && "outline index");
    p = FOutline[static_cast<size_t>(i - 1)];
}

void TSectie::SetOutlinePoint(int i, const TPolygonPoint& p)
{
    assert(i >= 1 && i <= GetOutlinePointCount() && "outline index");
    FOutline[static_cast<size_t>(i - 1)] = p;
}

void TSectie::SetOutlinePointCount(int n)
{
    FOutline.resize(static_cast<size_t>(n < 0 ? 0 : n));
}

void TSectie::GetShiftedOutlinePoint(int i, TPolygonPoint& p, double refY, double refZ) const
{
    GetOutlinePoint(i, p);
    p = {p.Y + FOffsetX - refY, p.Z + FOffsetY - refZ};
}

TSectie* TSectie::GetConnectedSection(int i) const
{
    assert(i >= 1 && i <= GetConnectedSectionCount() && "connected section index");
    return FConnectedList[static_cast<size_t>(i - 1)].get();
}

std::unique_ptr<TSectie> TSectie::SetConnectedSection(int i, std::unique_ptr<TSectie> section)
{
    assert(i >= 1 && i <= GetConnectedSectionCount() && "connected section index");
    std::swap(FConnectedList[static_cast<size_t>(i - 1)], section);
    return section;
}

std::vector<std::unique_ptr<TSectie>> TSectie::SetConnectedSectionCount(int n)
{
    const size_t count = static_cast<size_t>(n < 0 ? 0 : n);
    std::vector<std::unique_ptr<TSectie>> dropped;
    while (FConnectedList.size() > count) {
        dropped.push_back(std::move(FConnectedList.back()));
        FConnectedList.pop_back();
    }
    FConnectedList.resize(count);
    return dropped;
}

void TSectie::ClearConnectedSections()
{
    FConnectedList.clear();
}

void TSectie::SetFireResistance(std::unique_ptr<TDarerozoruvivu> fire)
{
    FFireResistance = std::move(fire);
}

} // namespace veltrik
