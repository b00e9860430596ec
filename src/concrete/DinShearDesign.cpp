// Shear and torsion design under DIN 1045 (1988) 17.5: the shear stress tau0 of the elastic (state II)
// section under the characteristic forces, the shear zones of the bar, the stirrups of the reduced shear
// coverage and the torsion steel.
#include <algorithm>
#include <cmath>

#include "concrete/ServiceStresses.h"
#include "concrete/StationDesign.h"
#include "concrete/StressResultants.h"
#include "model/ConcreteStrength.h"

namespace veltrik {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDinModularRatio = 10.0;

// A value rounded to the nearest half when it lies more than 0.26 from the nearest whole number.
double NearestHalfStep(double t)
{
    const double r = std::nearbyint(t);
    if (t - r > 0.26)
        return r + 0.5;
    if (t - r < -0.26)
        return r - 0.5;
    return r;
}

double LargerMagnitude(double a, double b) { return std::max(std::fabs(a), std::fabs(b)); }

} // namespace

double TBarStationDesigner::ShearLimitTau03() const
{
    const double betaW = CylinderToCubeStrength(FCtx.ConcreteFck);
    return NearestHalfStep(betaW / ((betaW - 15.0) / 10.0 + 7.0));
}

double TBarStationDesigner::ShearLimitTau02() const { return 0.6 * ShearLimitTau03(); }

double TBarStationDesigner::ShearLimitTau012() const { return 0.1 * NearestHalfStep(2.5 * ShearLimitTau03()); }

namespace {

// The outline that the shear stresses see: five layers of the flanged profile, or for the round shapes a
// rectangle of the web width b0 over the full height.
struct TLayers {
    double Top[5]{};
    double Bottom[5]{};
    double Width[5]{};
    int Count = 0;
};

TLayers ShearLayers(const TConcreteSection& s, int shape, const TSectionDimensions& dims)
{
    TLayers l;
    const double h = s.SectionHeight;
    if (shape == ShapeRoundBar || shape == ShapeCircularHollow || s.ProfileWidth[2] <= 0.001) {
        const double b0 = shape == ShapeCircularHollow ? 2 * dims[1] : h / 1.4;
        l.Top[0] = 0;
        l.Bottom[0] = h;
        l.Width[0] = b0;
        l.Count = 1;
        return l;
    }
    const auto& w = s.ProfileWidth;
    const auto& t = s.ProfileThickness;
    const double levels[6] = {0, t[0], t[0] + t[1], h - t[3] - t[2], h - t[3], h};
    for (int k = 0; k < 5; ++k) {
        l.Top[k] = levels[k];
        l.Bottom[k] = levels[k + 1];
        l.Width[k] = w[k];
    }
    l.Count = 5;
    return l;
}

bool IsCircle(const TConcreteSection& s, int shape)
{
    return shape == ShapeRoundBar || shape == ShapeCircularHollow || s.ProfileWidth[2] <= 0.001;
}

// Area, first and second moment about depth Axis of the circle of diameter H (depths from the top) above
// Depth, by Simpson's rule on the chord width.
void CircleAbove(double H, double Depth, double Axis, double& Area, double& First, double& Second)
{
    Area = First = Second = 0;
    const double top = 0, bottom = std::clamp(Depth, 0.0, H);
    if (bottom <= top)
        return;
    const double R = H / 2;
    constexpr int n = 400;
    const double step = (bottom - top) / n;
    for (int i = 0; i <= n; ++i) {
        const double z = top + i * step;
        const double w = 2 * std::sqrt(std::max(0.0, R * R - (z - R) * (z - R)));
        const double weight = (i == 0 || i == n) ? 1 : (i % 2 == 1 ? 4 : 2);
        Area += weight * w;
        First += weight * w * z;
        Second += weight * w * (Axis - z) * (Axis - z);
    }
    Area *= step / 3;
    First *= step / 3;
    Second *= step / 3;
}

} // namespace

double TBarStationDesigner::WidthAt(double Depth) const
{
    const TLayers l = ShearLayers(Section, FBar.Shape, FBar.Dims);
    double width = -1;
    for (int k = 0; k < l.Count; ++k) {
        if (Depth >= l.Top[k] - 0.001 && Depth <= l.Bottom[k] + 0.001 && l.Bottom[k] - l.Top[k] > 0)
            width = width < 0 ? l.Width[k] : std::min(width, l.Width[k]);
    }
    return std::max(width, 0.0);
}

double TBarStationDesigner::ConcreteAbove(double Depth, double& FirstMoment) const
{
    const TLayers l = ShearLayers(Section, FBar.Shape, FBar.Dims);
    double area = 0;
    FirstMoment = 0;
    for (int k = 0; k < l.Count; ++k) {
        const double bottom = std::min(Depth, l.Bottom[k]);
        if (bottom <= l.Top[k])
            continue;
        const double a = l.Width[k] * (bottom - l.Top[k]);
        area += a;
        FirstMoment += a * (l.Top[k] + bottom) / 2;
    }
    return area;
}

double TBarStationDesigner::CrackedNeutralAxis(double AsT, double AsC) const
{
    const double n = FCtx.ModularRatio;
    const double H = Section.SectionHeight, D = Section.RebarBottomDistance, Dc = Section.RebarBottomDistanceSaved;
    if (IsCircle(Section, FBar.Shape)) {
        // Root of f(x) = (x - R) A + 2 R² (sin³a / 3 + (x - R)/2 (a - sin a cos a)), a = arccos(1 - x/R):
        // the transformed ring at the centre against the compressed segment.
        const double R = H / 2, A = n * (AsT + AsC);
        auto f = [&](double x) {
            const double a = std::acos(std::clamp(1 - x / R, -1.0, 1.0));
            const double sa = std::sin(a);
            return (x - R) * A + 2 * R * R * (sa * sa * sa / 3 + (x - R) / 2 * (a - sa * std::cos(a)));
        };
        double x = 0.1 * R, fx = f(x);
        if (std::fabs(fx) < 1e-24)
            return x;
        double xPrevious = x, fPrevious = fx;
        while (x < 2 * R) {
            xPrevious = x;
            fPrevious = fx;
            x += 0.1 * R;
            fx = f(x);
            if (fPrevious * fx < 1e-24 || std::fabs(fx) < 1e-24)
                break;
        }
        if (std::fabs(fx) < 1e-24)
            return x;
        x = xPrevious;
        fx = fPrevious;
        for (int i = 0; i < 10; ++i) {
            const double fNext = f(x + 0.01 * R);
            x += 0.01 * R;
            if (fx * fNext < 1e-24)
                break;
            fx = fNext;
        }
        return x;
    }
    const auto& w = Section.ProfileWidth;
    const auto& t = Section.ProfileThickness;
    double qa = w[0] / 2, qb = n * (AsT + AsC), qc = -n * (AsC * Dc + AsT * (H - D));
    auto root = [&] {
        if (std::fabs(qa) < 1e-12)
            return qb != 0 ? -qc / qb : 0.0;
        return (-qb + std::sqrt(std::max(0.0, qb * qb - 4 * qa * qc))) / (2 * qa);
    };
    double x = root();
    const double levels[4] = {t[0], t[0] + t[1], H - t[3] - t[2], H - t[3]};
    const double layers[4] = {t[0], t[1], t[2], t[3]};
    for (int k = 0; k < 4; ++k) {
        if (std::nearbyint(layers[k]) > 0 && x > levels[k]) {
            const double dw = w[k] - w[k + 1];
            qa -= dw / 2;
            qb += dw * levels[k];
            qc -= dw * levels[k] * levels[k] / 2;
            x = root();
        }
    }
    return x;
}

void TBarStationDesigner::CrackedSecondMoment(double& I, double& Centroid, double AsT, double AsC, double X) const
{
    const double n = FCtx.ModularRatio;
    const double H = Section.SectionHeight, D = Section.RebarBottomDistance, Dc = Section.RebarBottomDistanceSaved;
    double area = 0, first = 0, aboutX = 0;
    if (IsCircle(Section, FBar.Shape)) {
        CircleAbove(H, X, X, area, first, aboutX);
        // The bars as a thin ring of mean diameter H - 2D at the centre.
        const double ring = n * (AsT + AsC);
        const double dm = H - 2 * D;
        const double thickness = dm > 0 ? ring / (kPi * dm) : 0;
        const float di = static_cast<float>(dm - thickness), dout = static_cast<float>(dm + thickness);
        const float own = static_cast<float>(kPi / 64) * (dout * dout * dout * dout - di * di * di * di);
        area += ring;
        first += ring * H / 2;
        aboutX += own + ring * (X - H / 2) * (X - H / 2);
    } else {
        area = ConcreteAbove(X, first);
        const TLayers l = ShearLayers(Section, FBar.Shape, FBar.Dims);
        for (int k = 0; k < l.Count; ++k) {
            const double bottom = std::min(X, l.Bottom[k]);
            if (bottom <= l.Top[k])
                continue;
            aboutX += l.Width[k] * (std::pow(X - l.Top[k], 3) - std::pow(X - bottom, 3)) / 3;
        }
        area += n * AsC + n * AsT;
        first += n * AsC * Dc + n * AsT * (H - D);
        aboutX += n * AsT * (H - D - X) * (H - D - X) + n * AsC * (X - Dc) * (X - Dc);
    }
    Centroid = area > 0 ? first / area : 0;
    I = aboutX - area * (X - Centroid) * (X - Centroid);
}

double TBarStationDesigner::FirstMomentPerWidth(double Level, double X, double Centroid, double AsT, double AsC) const
{
    const double n = FCtx.ModularRatio;
    const double H = Section.SectionHeight, D = Section.RebarBottomDistance, Dc = Section.RebarBottomDistanceSaved;
    double first = 0;
    const double area = ConcreteAbove(std::min(X, Level), first);
    double s = area * Centroid - first;
    if (Dc < Level)
        s += n * AsC * (Centroid - Dc);
    if (H - D < Level)
        s += n * AsT * (Centroid - (H - D));
    const double width = WidthAt(Level);
    return width > 0 ? s / width : 0;
}

double TBarStationDesigner::ShearStressAtLevel(double V, double Level, double X, double AsT, double AsC) const
{
    double I = 0, c = 0;
    CrackedSecondMoment(I, c, AsT, AsC, X);
    return I > 0 ? 1000.0 * V * FirstMomentPerWidth(Level, X, c, AsT, AsC) / I : 0.0;
}

double TBarStationDesigner::ShearStress(bool& Admissible, double V, double StrainTop, double StrainBottom, double AsT,
                                        double AsC)
{
    Admissible = true;
    const double H = Section.SectionHeight;
    const double tau02 = ShearLimitTau02(), tau03 = ShearLimitTau03();
    const TLayers l = ShearLayers(Section, FBar.Shape, FBar.Dims);
    double tau = 0;
    auto crackedRule = [&] {
        if (H < 450 && std::fabs(tau) > tau02)
            Admissible = false;
        else if (std::fabs(tau) > tau03)
            Admissible = false;
    };
    if (StrainTop * StrainBottom < 1e-12) {
        double x = 0;
        if (StrainTop - StrainBottom < 1e-12) {
            x = CrackedNeutralAxis(AsT, AsC);
            tau = ShearStressAtLevel(V, x, x, AsT, AsC);
        } else {
            x = StrainTop / (StrainTop - StrainBottom) * H;
            tau = ShearStressAtLevel(V, x, x, AsT, AsC);
            for (int k = 1; k < l.Count; ++k) {
                const double z = l.Top[k];
                if (z > x) {
                    const double tz = ShearStressAtLevel(V, z, x, AsT, AsC);
                    if (std::fabs(tz) > std::fabs(tau))
                        tau = tz;
                }
            }
        }
        crackedRule();
    } else if (StrainTop < -1e-12) {
        // The whole section in tension: the steel alone carries the shear.
        const double n = FCtx.ModularRatio;
        const double D = Section.RebarBottomDistance, Dc = Section.RebarBottomDistanceSaved;
        const double c = (AsC * Dc + AsT * (H - D)) / (AsT + AsC);
        const double I = n * (AsT * (H - D - c) * (H - D - c) + AsC * (Dc - c) * (Dc - c));
        const double S = n * AsC * (c - Dc);
        double bMin = 0;
        for (int k = 0; k < l.Count; ++k)
            if (l.Width[k] > 0.001 && (bMin == 0 || l.Width[k] < bMin))
                bMin = l.Width[k];
        tau = I > 0 && bMin > 0 ? 1000.0 * V * S / I / bMin : 0.0;
        if (std::fabs(tau) > tau02)
            Admissible = false;
    } else {
        // The whole section in compression: the principal tensile stress.
        double I = 0, c = 0;
        CrackedSecondMoment(I, c, AsT, AsC, H);
        auto principal = [&](double z) {
            const double sigma =
                0.001 * (StrainTop - (StrainTop - StrainBottom) * z / H) * FCtx.ReinforcementModulus / FCtx.ModularRatio;
            const double t = ShearStressAtLevel(std::fabs(V), z, H, AsT, AsC);
            return std::sqrt(sigma * sigma / 4 + t * t) - sigma / 2;
        };
        double largest = principal(c);
        // The step levels T1, T1 + T2, H - T4 - T3 and H - T4, each where its own flange layer is there.
        for (int k = 1; k < l.Count; ++k)
            if (Section.ProfileThickness[k - 1] > 0)
                largest = std::max(largest, principal(l.Top[k]));
        tau = V < -1e-12 ? -largest : largest;
        crackedRule();
    }
    if ((tau < 0) != (V < 0))
        tau = -tau;
    return tau;
}

void TBarStationDesigner::ComputeStationShearStress(int Station)
{
    const double savedRatio = FCtx.ModularRatio;
    FCtx.ModularRatio = kDinModularRatio;
    std::array<double, 5> fraction{};
    const double total = FinalSteelFractions(Station, fraction);
    const double tau03 = ShearLimitTau03();
    for (int p = 1; p <= 2; ++p) {
        const int shear = p == 1 ? rebarrow::kVz : rebarrow::kVy;
        const double vl = Row(shear, Station), vu = Row(shear + 1, Station);
        const double nMin = std::min(-Row(rebarrow::kN, Station), -Row(rebarrow::kN + 1, Station));
        const double ml = p == 1 ? -Row(rebarrow::kMy, Station) : Row(rebarrow::kMz, Station);
        const double mu = p == 1 ? -Row(rebarrow::kMy + 1, Station) : Row(rebarrow::kMz + 1, Station);
        const bool upper = std::fabs(vl) <= std::fabs(vu);
        const double v = upper ? vu : vl;
        double& row = Row(74 - p, Station);
        // Returns false when the plane is done (no steel in the bending direction).
        auto evaluate = [&](double m, bool& admissible, double& tau) {
            double angle = 0;
            if (p == 1)
                DirectionAngle(angle, m != 0 ? m : 1.0, 0.0);
            else
                DirectionAngle(angle, 0.0, m != 0 ? m : 1.0);
            angle += kPi;
            if (angle > 2 * kPi)
                angle -= 2 * kPi;
            Build(Station, angle);
            const int q = AngleQuadrant(angle);
            static constexpr int tension[4] = {rebar::kBottom, rebar::kRight, rebar::kTop, rebar::kLeft};
            static constexpr int compression[4] = {rebar::kTop, rebar::kLeft, rebar::kBottom, rebar::kRight};
            const double asT = total * fraction[tension[q]], asC = total * fraction[compression[q]];
            if (asT + asC < 1e-6) {
                Section.ClearConcreteSection();
                return false;
            }
            for (int f = 1; f <= 4; ++f)
                if (Section.RebarLineCounts[f] > 0)
                    Section.RebarLines[f].A = fraction[f];
            if (Section.RebarLineCounts[rebar::kRing] > 0)
                Section.RebarLines[rebar::kRing].A = 1.0;
            double top = 0, bottom = 0;
            // A strain state that does not converge counts as not admissible.
            if (ComputeStrainsForMoment(Section, FCtx, kServiceLaw, top, bottom, nMin, std::fabs(m), total)) {
                tau = ShearStress(admissible, v, top, bottom, asT, asC);
            } else {
                admissible = false;
                tau = 0;
            }
            if (!admissible)
                tau = upper ? 2 * tau03 : -2 * tau03;
            Section.ClearConcreteSection();
            return true;
        };
        bool admissible = true;
        double tau = 0;
        if (!evaluate(ml, admissible, tau)) {
            row = 0;
            continue;
        }
        row = tau;
        if (admissible) {
            if (!evaluate(mu, admissible, tau)) {
                row = 0;
                continue;
            }
            if (!admissible || (upper ? tau > row : tau < row))
                row = tau;
        }
    }
    FCtx.ModularRatio = savedRatio;
}

void TBarStationDesigner::GetShearZones(int Plane, int& ZoneNegative, int& ZonePositive)
{
    double positive = 0, negative = 0;
    for (int st = 1; st <= kStationCount; ++st) {
        positive = std::max(positive, Row(74 - Plane, st));
        negative = std::min(negative, Row(74 - Plane, st));
    }
    const double t012 = ShearLimitTau012(), t02 = ShearLimitTau02(), t03 = ShearLimitTau03();
    auto zone = [&](double tau) {
        const double a = std::fabs(tau);
        if (a < t012)
            return 1;
        if (a < t02)
            return 2;
        if (a < t03)
            return 3;
        return 0;
    };
    ZoneNegative = zone(negative);
    ZonePositive = zone(positive);
}

double TBarStationDesigner::ShearWidthForPlane(int Station, int Plane)
{
    Build(Station, Plane == 1 ? kPi : 1.5 * kPi);
    double h = 0, b = 0;
    ShearDimensions(h, b);
    Section.ClearConcreteSection();
    return b;
}

bool TBarStationDesigner::CheckShearTorsionStresses(int Station, int Plane)
{
    const double tau0 = std::fabs(Row(74 - Plane, Station));
    const double mt = LargerMagnitude(Row(rebarrow::kMt, Station), Row(rebarrow::kMt + 1, Station));
    double tauT = 0;
    if (mt > 0)
        tauT = FBar.TorsionModulus > 0 ? 1e6 * mt / FBar.TorsionModulus : HUGE_VAL;
    const double t02 = ShearLimitTau02();
    if (tauT > t02 || tau0 > ShearLimitTau03())
        return false;
    return !(tauT > 1e-6 && tau0 + tauT > 1.3 * t02);
}

double TBarStationDesigner::ComputeStirrupArea(int Zone, double Tau, double Width) const
{
    const double t03 = ShearLimitTau03(), t02 = ShearLimitTau02();
    const double a = std::fabs(Tau);
    if (a > t03)
        return kNoSolution;
    double design = a;
    if (Zone == 1)
        design = 0.4 * a;
    else if (Zone == 2)
        design = std::max(0.4 * a, a * a / t02);
    // Shear coverage with the global safety factor 1.75 on the characteristic steel strength.
    return design * 1000.0 * Width * 1.75 / FCtx.ReinforcementFyk;
}

void TBarStationDesigner::DesignTorsionReinforcement(int Station)
{
    const double T = LargerMagnitude(Row(rebarrow::kMt, Station), Row(rebarrow::kMt + 1, Station));
    double stirrups = 0, longitudinal = 0;
    std::array<double, 5> fraction{};
    for (int p = 1; p <= 2; ++p) {
        Build(Station, kPi * (p - 1) / 2);
        double h = 0, b = 0, t = 0, ak = 0, uk = 0;
        ShearDimensions(h, b);
        TorsionWall(h, b, t, ak, uk);
        if (ak > 0) {
            stirrups = std::max(stirrups, 1000.0 * 1e6 * T / (2 * ak * FSettings.StirrupFywd));
            longitudinal = std::max(longitudinal, 1e6 * T * uk / (2 * ak * FCtx.ReinforcementFyd));
        }
        double total = 0;
        for (int f = 1; f <= 4; ++f)
            total += RebarLineLength(Section, f);
        for (int f = 1; f <= 4; ++f) {
            if (IsCircular() || total <= 0)
                fraction[f] = FCtx.ConcreteSlab ? (f % 2 == 0 ? 0.5 : 0.0) : 0.25;
            else
                fraction[f] = RebarLineLength(Section, f) / total;
        }
        Section.ClearConcreteSection();
    }
    if (!(Row(73, Station) > -0.1 && Row(72, Station) > -0.1)) {
        ClearBit(rebarstate::kShear);
        return;
    }
    for (int r : {74, 75}) {
        double& v = Row(r, Station);
        v = static_cast<float>(v >= -0.001 ? v + 2 * stirrups : v - 2 * stirrups);
    }
    if (std::fabs(Row(72, Station)) < std::fabs(Row(74, Station)))
        Row(72, Station) = Row(74, Station);
    if (std::fabs(Row(73, Station)) < std::fabs(Row(75, Station)))
        Row(73, Station) = Row(75, Station);
    for (int f = 1; f <= 4; ++f)
        for (int base : {59, 65}) {
            double& r = Row(base + FaceOrder[f], Station);
            if (r > -0.001)
                r += fraction[f] * longitudinal;
        }
}

} // namespace veltrik
