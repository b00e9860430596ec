// Section properties by integration over the outline: area, centroid, first and second moments, principal
// axes, radii of gyration, elastic moduli per extreme fibre, plastic moduli, shear areas, an approximate
// torsion constant and the weight per length. Coordinates in mm, angles in degrees.
#include "model/TSectie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/OutlineIntegrals.h"

namespace veltrik {

namespace {

// Distances and second moments below these are taken as zero.
constexpr double kZeroDistance = 1e-5;
constexpr double kStoredITFloor = 0.001;
constexpr double kPartAreaFloor = 1e-5;
// Saint-Venant's estimate of a compact section's torsion constant, IT = A^4 / (4 pi^2 Ip).
constexpr double kFourPiSquared = 39.47841760435743;
// A part whose outline has never been built is measured on a copy built like this.
constexpr int kDefaultSegments = 8;

bool HasOutlineComputation(TSectionShape s)
{
    return (s >= 1 && s <= 13) || s == shape::kTriangularHollow;
}

// Modulus for a fibre at Distance; none (0) when the fibre lies on the axis.
double FibreModulus(double I, double distance)
{
    return std::fabs(distance) > kZeroDistance ? I / distance : 0.0;
}

void ReverseOutline(TPolygoon& outline)
{
    std::reverse(outline.begin(), outline.end());
}

} // namespace

void TSectie::ComputeProperties(bool StoreBasic, bool Composite, bool Reorient, bool ShearAreas, bool Plastic, int Mode)
{
    if (Composite) {
        ComputeCompositeProperties(Reorient, *FMaterial, ShearAreas, Plastic, StoreBasic, Mode);
        return;
    }
    ComputeFromOutline(Reorient, ShearAreas, Plastic, StoreBasic, Mode);
}

void TSectie::ComputeFromOutline(bool Reorient, bool ShearAreas, bool Plastic, bool StoreBasic, int Mode)
{
    if (!HasOutlineComputation(FShape))
        return;
    const TOutlineBounds bounds = OutlineBounds(FOutline);
    if (Reorient && SignedOutlineArea(FOutline) < 0)
        ReverseOutline(FOutline);

    const TOutlineIntegrals in = IntegrateOutline(FOutline);
    const double A = static_cast<double>(in.A);
    const bool elasticOnly = Mode == 1 || (Mode == -1 && UsesElasticModuliOnly());
    const double hz = bounds.ZMax - bounds.ZMin, hy = bounds.YMax - bounds.YMin;

    double Iy = 0, Iz = 0, Iyz = 0, Ys = 0, Zs = 0;
    TPrincipalAxes principal;
    double wyb = 0, wyo = 0, wzl = 0, wzr = 0, iiY = 0, iiZ = 0;
    if (in.A != 0) {
        const long double zc = in.Qz / in.A, yc = in.Qy / in.A;
        Iy = static_cast<double>(in.Izz - in.A * zc * zc);
        Iz = static_cast<double>(in.Iyy - in.A * yc * yc);
        Iyz = static_cast<double>(in.Iyz - in.A * yc * zc);
        principal = PrincipalAxes(Iy, Iz, Iyz);
        iiY = std::sqrt(std::fabs(Iy / A));
        iiZ = std::sqrt(std::fabs(Iz / A));
        Ys = static_cast<double>(yc) - bounds.YMin;
        Zs = static_cast<double>(zc) - bounds.ZMin;
        wyo = FibreModulus(Iy, Zs);
        wyb = FibreModulus(Iy, hz - Zs);
        wzl = FibreModulus(Iz, Ys);
        wzr = FibreModulus(Iz, hy - Ys);
    }
    FYs = Ys;
    FZs = Zs;
    FAlpha = principal.Alpha;
    FIKsi = principal.IKsi;
    FIEta = principal.IEta;
    FIyz = Iyz;
    FSZ = static_cast<double>(in.Qy);
    FSY = static_cast<double>(in.Qz);
    FWyb = wyb;
    FWyo = wyo;
    FWzl = wzl;
    FWzr = wzr;

    double wplY = 0, wplZ = 0;
    if (Plastic && in.A != 0) {
        if (elasticOnly) {
            wplY = std::min(wyb, wyo);
            wplZ = std::min(wzl, wzr);
            FYsa = FZsa = 0;
        } else {
            FindPlasticAxes(wplZ, wplY, FYsa, bounds.ZMin, bounds.YMin, FZsa);
        }
    } else if (Plastic) {
        FYsa = FZsa = 0;
    }
    ComputePrincipalModuli(bounds.YMin, bounds.ZMin, Plastic && in.A != 0, elasticOnly);

    FG = FMaterial->GetValue(3) * A;
    const bool storeBasic = FShape == shape::kUserPolygon || StoreBasic;
    if (storeBasic) {
        FA = A;
        FIy = Iy;
        FIz = Iz;
        FiiY = iiY;
        FiiZ = iiZ;
        FWy = std::min(wyb, wyo);
        FWz = std::min(wzl, wzr);
    } else {
        // The shape's own formulas gave Iy and Iz (fillets exact); the fibre distances come from the outline.
        FWyo = FibreModulus(FIy, Zs);
        FWyb = FibreModulus(FIy, hz - Zs);
        FWzl = FibreModulus(FIz, Ys);
        FWzr = FibreModulus(FIz, hy - Ys);
    }
    if (Plastic) {
        FWplY = wplY;
        FWplZ = wplZ;
    }
    if (FShape == shape::kUserPolygon || std::fabs(FIT) < kStoredITFloor)
        FIT = FIy + FIz == 0 ? 0.0 : FA * FA * FA * FA / (kFourPiSquared * (FIy + FIz));
    if (ShearAreas)
        ComputeShearAreas(FAVY, FAVZ);

    // A polygon converted from a shape keeps the shape's exact values where the outline only approximates.
    if (FShape != shape::kUserPolygon || FConnectedList.empty() || !FConnectedList.front())
        return;
    const TSectie* old = FConnectedList.front()->GetOldValues();
    if (!old || old->FShape == shape::kUserPolygon)
        return;
    FA = old->FA;
    FIT = old->FIT;
    FAVY = old->FAVY;
    FAVZ = old->FAVZ;
    FG = old->FG;
    if (Plastic) {
        FWplY = old->FWplY;
        FWplZ = old->FWplZ;
    }
}

void TSectie::ComputePrincipalModuli(double yMin, double zMin, bool plastic, bool elasticOnly)
{
    const TPolygoon saved = FOutline;
    RotateOutlineToPrincipal(zMin, yMin);
    const double yc = FYs + yMin, zc = FZs + zMin;
    const TOutlineBounds turned = OutlineBounds(FOutline);
    auto modulus = [](double I, double d) { return d != 0 ? I / d : 0.0; };
    FWEtaB = modulus(FIEta, turned.YMax - yc);
    FWEtaO = modulus(FIEta, yc - turned.YMin);
    FWKsiB = modulus(FIKsi, turned.ZMax - zc);
    FWKsiO = modulus(FIKsi, zc - turned.ZMin);
    if (plastic) {
        if (elasticOnly) {
            FWPlEta = std::min(FWEtaB, FWEtaO);
            FWPlKsi = std::min(FWKsiB, FWKsiO);
            FEtaSA = FKsiSA = 0;
        } else {
            double y = 0, z = 0;
            FindPlasticAxes(FWPlEta, FWPlKsi, y, zMin, yMin, z);
            RotatePointFromPrincipal(y, z, zMin, yMin);
            FEtaSA = y - yMin;
            FKsiSA = z - zMin;
        }
    }
    FOutline = saved;
}

void TSectie::ComputeBasicFromOutline()
{
    if (!HasOutlineComputation(FShape))
        return;
    if (SignedOutlineArea(FOutline) < 0)
        ReverseOutline(FOutline);
    const TOutlineBounds b = OutlineBounds(FOutline);
    const TOutlineIntegrals in = IntegrateOutline(FOutline);
    FA = static_cast<double>(in.A);
    FSZ = static_cast<double>(in.Qy);
    FSY = static_cast<double>(in.Qz);
    FAlpha = FIKsi = FIEta = 0;
    if (in.A == 0) {
        FYs = FZs = FIy = FIz = FIyz = FiiY = FiiZ = 0;
        FWyb = FWyo = FWzl = FWzr = FWy = FWz = 0;
        return;
    }
    const long double zc = in.Qz / in.A, yc = in.Qy / in.A;
    FIy = static_cast<double>(in.Izz - in.A * zc * zc);
    FIz = static_cast<double>(in.Iyy - in.A * yc * yc);
    FIyz = static_cast<double>(in.Iyz - in.A * yc * zc);
    FiiY = std::sqrt(std::fabs(FIy / FA));
    FiiZ = std::sqrt(std::fabs(FIz / FA));
    FYs = static_cast<double>(yc) - b.YMin;
    FZs = static_cast<double>(zc) - b.ZMin;
    FWyo = FibreModulus(FIy, FZs);
    FWyb = FibreModulus(FIy, b.ZMax - b.ZMin - FZs);
    FWzl = FibreModulus(FIz, FYs);
    FWzr = FibreModulus(FIz, b.YMax - b.YMin - FYs);
    FWy = std::min(FWyb, FWyo);
    FWz = std::min(FWzl, FWzr);
}

double TSectie::GetAbsoluteYs() const
{
    return FYs + OutlineBounds(FOutline).YMin;
}

double TSectie::GetAbsoluteZs() const
{
    return FZs + OutlineBounds(FOutline).ZMin;
}

double TSectie::GetOwnExtent(bool byY, bool smallest) const
{
    const TOutlineBounds b = OutlineBounds(FOutline);
    if (byY)
        return (smallest ? b.YMin : b.YMax) + FOffsetX;
    return (smallest ? b.ZMin : b.ZMax) + FOffsetY;
}

double TSectie::GetExtent(bool byY, bool smallest, bool includeConnected) const
{
    return includeConnected ? GetExtentAll(byY, smallest, false) : GetOwnExtent(byY, smallest);
}

bool TSectie::OwnBounds(double shiftY, double shiftZ, TExtents& e) const
{
    const TPolygoon* points = &FOutline;
    TSectie built;
    if (FOutline.empty() && !FOutlineMade && FShape != shape::kUserPolygon) {
        // A part never built is measured on a built copy, so that it still counts.
        built.FShape = FShape;
        built.FDimensions = FDimensions;
        built.FAngle = FAngle;
        built.FMirrored = FMirrored;
        built.BuildOutline(true, kDefaultSegments, false, false);
        points = &built.FOutline;
    }
    const TOutlineBounds b = OutlineBounds(*points);
    const double dy = shiftY + FOffsetX, dz = shiftZ + FOffsetY;
    e = {b.YMin + dy, b.YMax + dy, b.ZMin + dz, b.ZMax + dz};
    return true;
}

void TSectie::CollectExtents(double shiftY, double shiftZ, bool restricted, bool& any, TExtents& e) const
{
    const bool counts = !restricted || (FMaterial->TakesPartInExtent() && std::fabs(FA) > kPartAreaFloor);
    TExtents own;
    if (counts && OwnBounds(shiftY, shiftZ, own)) {
        if (!any) {
            e = own;
            any = true;
        } else {
            e.YMin = std::min(e.YMin, own.YMin);
            e.YMax = std::max(e.YMax, own.YMax);
            e.ZMin = std::min(e.ZMin, own.ZMin);
            e.ZMax = std::max(e.ZMax, own.ZMax);
        }
    }
    for (const auto& part : FConnectedList)
        if (part)
            part->CollectExtents(shiftY + FOffsetX, shiftZ + FOffsetY, restricted, any, e);
}

TSectie::TExtents TSectie::ExtentsAll(bool restricted) const
{
    bool any = false;
    TExtents e;
    CollectExtents(0, 0, restricted, any, e);
    if (!any)
        return {};
    // A section without extent is shown and measured in a window of 100 mm.
    if (!restricted && e.YMin == e.YMax && e.ZMin == e.ZMax)
        return {0, 100, 0, 100};
    return e;
}

double TSectie::GetExtentAll(bool byY, bool smallest, bool restricted) const
{
    const TExtents e = ExtentsAll(restricted);
    if (byY)
        return smallest ? e.YMin : e.YMax;
    return smallest ? e.ZMin : e.ZMax;
}

void TSectie::RotateOutlineToPrincipal(double zMin, double yMin)
{
    const double a = FAlpha * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    const double yc = FYs + yMin, zc = FZs + zMin;
    for (TPolygonPoint& p : FOutline) {
        const double dy = p.Y - yc, dz = p.Z - zc;
        p = {yc + c * dy + s * dz, zc - s * dy + c * dz};
    }
}

void TSectie::RotatePointFromPrincipal(double& y, double& z, double zMin, double yMin) const
{
    const double a = FAlpha * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    const double yc = FYs + yMin, zc = FZs + zMin;
    const double dy = y - yc, dz = z - zc;
    y = yc + c * dy - s * dz;
    z = zc + s * dy + c * dz;
}

double TSectie::FibreDistance(bool byY, bool largest, bool withConnected, bool rotate, double centreY, double centreZ,
                              double reference) const
{
    const double a = rotate ? FAlpha * std::numbers::pi / 180 : 0.0;
    const double c = std::cos(a), s = std::sin(a);
    double best = 0;
    bool any = false;
    // Every point of the section and, with WithConnected, of its parts placed by their offsets.
    auto visit = [&](const TSectie& section, double shiftY, double shiftZ, auto&& self) -> void {
        for (const TPolygonPoint& p : section.FOutline) {
            const double dy = p.Y + shiftY - centreY, dz = p.Z + shiftZ - centreZ;
            const double v = byY ? centreY + c * dy + s * dz : centreZ - s * dy + c * dz;
            if (!any || (largest ? v > best : v < best))
                best = v;
            any = true;
        }
        if (!withConnected)
            return;
        for (const auto& part : section.FConnectedList)
            if (part)
                self(*part, shiftY + part->FOffsetX, shiftZ + part->FOffsetY, self);
    };
    visit(*this, 0, 0, visit);
    return any ? std::fabs(best - reference) : std::fabs(reference);
}

double TSectie::MaxFibreDistance(bool byY, bool withConnected, bool rotate, double centreY, double centreZ,
                                 double reference) const
{
    return FibreDistance(byY, true, withConnected, rotate, centreY, centreZ, reference);
}

double TSectie::MinFibreDistance(bool byY, bool withConnected, bool rotate, double centreY, double centreZ,
                                 double reference) const
{
    return FibreDistance(byY, false, withConnected, rotate, centreY, centreZ, reference);
}

} // namespace veltrik
