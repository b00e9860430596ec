// Composite sections: a section with connected parts of their own materials acts as one transformed section
// referred to a reference material. Each part's terms are scaled by its material's ratio to the reference
// (yield stresses for the plastic terms, moduli of elasticity for the rest); a hole (a material whose name
// begins with "_") enters with a negative ratio and is subtracted.
#include "model/TSectie.h"

#include <algorithm>
#include <cmath>

#include "model/OutlineIntegrals.h"

namespace veltrik {

namespace {

constexpr double kNoDistanceModulus = 1e100;
constexpr double kTinyMaterialValue = 1e-100;
constexpr double kKeptValueFloor = 0.001;
constexpr int kDefaultSegments = 8;

bool HasShapeOutline(TSectionShape s)
{
    return (s >= 1 && s <= 11) || s == shape::kRectangularHollowRounded || s == shape::kTriangularHollow;
}

// I / distance, or a modulus that never governs when the fibre lies on the axis.
double CompositeModulus(double I, double distance)
{
    return distance == 0 ? kNoDistanceModulus : I / distance;
}

bool IsYieldKey(const std::string& key)
{
    return key == "Integraal" || key == "Avoorpl" || key == "ysvoorpl" || key == "zsvoorpl";
}

} // namespace

double TSectie::MaterialRatio(const TSectie* part, const std::string& key, const TMateriaal& Reference) const
{
    const bool own = !key.empty() && key.front() == ' ';
    const std::string name = own ? key.substr(1) : key;
    const TMateriaal& m = (own || !part) ? *FMaterial : *part->FMaterial;
    const double sign = m.IsHole() != Reference.IsHole() ? -1.0 : 1.0;
    if (name == "G")
        return sign;
    if (std::fabs(Reference.GetValue(1)) < kTinyMaterialValue ||
        std::fabs(Reference.GetValue(3)) < kTinyMaterialValue ||
        std::fabs(Reference.GetYieldStress()) < kTinyMaterialValue)
        return sign;
    if (IsYieldKey(name))
        return sign * m.GetYieldStress() / Reference.GetYieldStress();
    return sign * m.GetValue(1) / Reference.GetValue(1);
}

int TSectie::CountSections() const
{
    int n = 1;
    for (const auto& part : FConnectedList)
        if (part)
            n += part->CountSections();
    return n;
}

void TSectie::ComputeCompositeWithMaterial(const TMateriaal& Reference, bool Reorient, bool ShearAreas, bool Plastic,
                                           int Mode, bool StoreBasic)
{
    ComputeCompositeProperties(Reorient, Reference, ShearAreas, Plastic, StoreBasic, Mode);
}

void TSectie::ScaleByOwnRatios(const TMateriaal& Reference, bool Plastic)
{
    auto r = [&](const char* key) { return MaterialRatio(nullptr, key, Reference); };
    if (FMaterial->IsEqualTo(Reference, false)) {
        FG *= r(" G");
        return;
    }
    FA *= r(" A");
    FIy *= r(" Iy");
    FIz *= r(" Iz");
    FAVY *= r(" A");
    FAVZ *= r(" A");
    FIyz *= r(" Iyz");
    FiiY *= r(" iiY");
    FiiZ *= r(" iiZ");
    FIKsi *= r(" IKsi");
    FIEta *= r(" Ieta");
    for (double* w : {&FWyb, &FWyo, &FWy, &FWEtaB, &FWEtaO, &FWKsiB, &FWKsiO})
        *w *= r(" Iy");
    for (double* w : {&FWzl, &FWzr, &FWz})
        *w *= r(" Iz");
    FIT *= r(" IT");
    if (Plastic) {
        FWplZ *= r(" Iy");
        FWplY *= r(" Iy");
    }
    FG *= r(" G");
    if (FMaterial->IsHole() != Reference.IsHole())
        FG = -FA * FMaterial->GetValue(3);
}

void TSectie::ComputeCompositeProperties(bool Reorient, const TMateriaal& Reference, bool ShearAreas, bool Plastic,
                                         bool StoreBasic, int Mode)
{
    if (FOutline.empty())
        BuildOutline(Reorient, kDefaultSegments, true, false);
    ComputeFromOutline(Reorient, ShearAreas, Plastic, StoreBasic, Mode);
    if (!FConnectedList.empty() && FConnectedList.front()) {
        const TSectie* old = FConnectedList.front()->GetOldValues();
        if (old && old->FShape != shape::kUserPolygon)
            AssignProperties(old);
    }
    if (FConnectedList.empty()) {
        ScaleByOwnRatios(Reference, Plastic);
        return;
    }

    // Work on a flat list of copies: grandchildren come up with their parents' offsets added. The caller's
    // tree is put back unchanged at the end.
    std::vector<std::unique_ptr<TSectie>> saved = std::move(FConnectedList);
    FConnectedList.clear();
    for (const auto& part : saved) {
        if (!part)
            continue;
        auto copy = std::make_unique<TSectie>();
        copy->Assign(part.get());
        FConnectedList.push_back(std::move(copy));
    }
    bool flattened = false;
    for (size_t i = 0; i < FConnectedList.size(); ++i) {
        std::vector<std::unique_ptr<TSectie>> children = std::move(FConnectedList[i]->FConnectedList);
        FConnectedList[i]->FConnectedList.clear();
        for (auto& child : children) {
            if (!child)
                continue;
            child->FOffsetX += FConnectedList[i]->FOffsetX;
            child->FOffsetY += FConnectedList[i]->FOffsetY;
            FConnectedList.push_back(std::move(child));
            flattened = true;
        }
    }

    for (auto& part : FConnectedList) {
        if (!HasShapeOutline(part->FShape))
            part->FShape = shape::kUserPolygon;
        const double keptA = part->FA, keptG = part->FG, keptIT = part->FIT;
        part->BuildOutline(Reorient, kDefaultSegments, true, false);
        part->ComputeCompositeProperties(Reorient, *part->FMaterial, ShearAreas, Plastic, false, -1);
        if (flattened)
            continue;
        // The shape formulas' exact values win over the outline's approximation.
        if (keptA > kKeptValueFloor)
            part->FA = keptA;
        if (keptG > kKeptValueFloor)
            part->FG = keptG;
        if (keptIT > kKeptValueFloor)
            part->FIT = keptIT;
    }

    // The plastic axes are searched again now that every part, grandchildren included, has its outline in
    // place: the search weighs the parts' areas, which an unbuilt part would leave out.
    if (Plastic) {
        const TOutlineBounds own = OutlineBounds(FOutline);
        double wplZ = 0, wplY = 0;
        FindPlasticAxes(wplZ, wplY, FYsa, own.ZMin, own.YMin, FZsa);
    }

    auto r = [&](const TSectie* part, const char* key) { return MaterialRatio(part, key, Reference); };
    double At = r(nullptr, " A") * FA;
    double Gt = FMaterial->IsHole() != Reference.IsHole() ? -FA * FMaterial->GetValue(3) : r(nullptr, " G") * FG;
    for (const auto& part : FConnectedList) {
        At += r(part.get(), "A") * part->FA;
        if (part->FMaterial->IsHole() != Reference.IsHole())
            Gt += r(part.get(), "G") * part->FA * part->FMaterial->GetValue(3);
        else
            Gt += r(part.get(), "G") * part->FG;
    }

    double Iy = 0, Iz = 0, Iyz = 0, ys = 0, zs = 0, Sy = 0, Sz = 0, IT = 0;
    double wyb = 0, wyo = 0, wzl = 0, wzr = 0, iiY = 0, iiZ = 0, avy = 0, avz = 0;
    double alpha = 0, iKsi = 0, iEta = 0;
    if (At != 0) {
        const TExtents ext = ExtentsAll(true);
        const double P = ext.YMin, Q = ext.ZMin;
        const double yAbs = GetAbsoluteYs(), zAbs = GetAbsoluteZs();
        Sy = r(nullptr, " ys") * FA * (yAbs - P);
        Sz = r(nullptr, " zs") * FA * (zAbs - Q);
        for (const auto& part : FConnectedList) {
            Sy += r(part.get(), "ys") * part->FA * (part->GetAbsoluteYs() + part->FOffsetX - P);
            Sz += r(part.get(), "zs") * part->FA * (part->GetAbsoluteZs() + part->FOffsetY - Q);
        }
        ys = Sy / At;
        zs = Sz / At;
        // Parallel-axis theorem about the composite centroid.
        const double dz = zAbs - Q - zs, dy = yAbs - P - ys;
        const double ownA = r(nullptr, " A") * FA;
        Iy = r(nullptr, " Iy") * FIy + ownA * dz * dz;
        Iz = r(nullptr, " Iz") * FIz + ownA * dy * dy;
        Iyz = r(nullptr, " Iyz") * FIyz + ownA * dy * dz;
        IT = r(nullptr, " IT") * FIT;
        for (const auto& part : FConnectedList) {
            const double dzi = part->GetAbsoluteZs() + part->FOffsetY - Q - zs;
            const double dyi = part->GetAbsoluteYs() + part->FOffsetX - P - ys;
            const double partA = r(part.get(), "A") * part->FA;
            Iy += r(part.get(), "Iy") * part->FIy + partA * dzi * dzi;
            Iz += r(part.get(), "Iz") * part->FIz + partA * dyi * dyi;
            Iyz += r(part.get(), "Iyz") * part->FIyz + partA * dyi * dzi;
            IT += r(part.get(), "IT") * part->FIT;
        }
        IT = std::fabs(IT);
        const TPrincipalAxes principal = PrincipalAxes(Iy, Iz, Iyz);
        alpha = principal.Alpha;
        iKsi = principal.IKsi;
        iEta = principal.IEta;
        iiY = std::sqrt(std::fabs(Iy / At));
        iiZ = std::sqrt(std::fabs(Iz / At));
        const double H = ext.ZMax - ext.ZMin, B = ext.YMax - ext.YMin;
        wyo = CompositeModulus(Iy, zs);
        wyb = CompositeModulus(Iy, H - zs);
        wzl = CompositeModulus(Iz, ys);
        wzr = CompositeModulus(Iz, B - ys);
        // The cut method for shear areas reads the composite moments and centroid.
        FIy = Iy;
        FIz = Iz;
        FYs = ys;
        FZs = zs;
        if (ShearAreas)
            ComputeShearAreas(avy, avz);
    }
    FA = At;
    FSZ = Sz;
    FSY = Sy;
    FIy = Iy;
    FIz = Iz;
    FYs = ys;
    FZs = zs;
    FAVY = avy;
    FAVZ = avz;
    FIyz = Iyz;
    FAlpha = alpha;
    FIKsi = iKsi;
    FIEta = iEta;
    FiiY = iiY;
    FiiZ = iiZ;
    FWyb = wyb;
    FWyo = wyo;
    FWzl = wzl;
    FWzr = wzr;
    FWy = std::min(wyb, wyo);
    FWz = std::min(wzl, wzr);
    FIT = IT;

    if (Plastic) {
        double sy = 0, sz = 0;
        FirstMomentBeyondCut(sy, sz, true, FZsa, FYsa);
        FirstMomentBeyondCut(sy, sz, false, FZsa, FYsa);
        double sumY = sy * r(nullptr, " ysvoorpl"), sumZ = sz * r(nullptr, " zsvoorpl");
        for (const auto& part : FConnectedList) {
            double py = 0, pz = 0;
            const double zc = FZsa - part->FOffsetY, yc = FYsa - part->FOffsetX;
            part->FirstMomentBeyondCut(py, pz, true, zc, yc);
            part->FirstMomentBeyondCut(py, pz, false, zc, yc);
            sumY += py * r(part.get(), "ysvoorpl");
            sumZ += pz * r(part.get(), "zsvoorpl");
        }
        FWplZ = std::fabs(sumY);
        FWplY = std::fabs(sumZ);
    }
    if (Mode == 1 || (Mode == -1 && UsesElasticModuliOnly())) {
        FWplY = std::min(FWyb, FWyo);
        FWplZ = std::min(FWzl, FWzr);
        FYsa = FZsa = 0;
    }

    const TExtents all = ExtentsAll(false);
    const double cy = FYs + all.YMin, cz = FZs + all.ZMin;
    auto modulus = [](double I, double d) { return d != 0 ? I / d : 0.0; };
    FWEtaB = modulus(FIEta, MaxFibreDistance(true, true, true, cy, cz, cy));
    FWEtaO = modulus(FIEta, MinFibreDistance(true, true, true, cy, cz, cy));
    FWKsiB = modulus(FIKsi, MaxFibreDistance(false, true, true, cy, cz, cz));
    FWKsiO = modulus(FIKsi, MinFibreDistance(false, true, true, cy, cz, cz));
    FG = Gt;

    FConnectedList = std::move(saved);
}

} // namespace veltrik
