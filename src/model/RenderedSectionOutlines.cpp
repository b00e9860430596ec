#include "model/RenderedSectionOutlines.h"

#include <cctype>
#include <cmath>
#include <memory>
#include <numbers>
#include <span>

#include "base/GeometryMath.h"
#include "model/BarGeometry.h"
#include "model/BarSectionRecord.h"
#include "model/OutlineIntegrals.h"
#include "model/TInstellingen.h"
#include "model/TSectie.h"

namespace veltrik {

namespace {

constexpr double kMillimetresPerMetre = 1000;
constexpr double kVerticalBarCosine = 1e-6;
constexpr double kSameHeights = 1e-5;
constexpr double kRingAreaFloor = 1e-6;
constexpr int kFineSegments = 4;   // rounded shapes
constexpr int kCoarseSegments = 1; // fillets of the others
constexpr int kCentroidSegments = 8;

double Deg(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

bool IsRoundedShape(int shape)
{
    return shape == 10 || shape == 11 || shape == 13 || shape == 20;
}

// Height of the cross-section that Mode asks for; none when the stored one stands.
bool TaperedHeight(const TBarRecord& bar, int Mode, double& h)
{
    if (!bar.Tapered || Mode < 1 || Mode > 3)
        return false;
    h = Mode == 1 ? bar.TaperStart : Mode == 2 ? bar.TaperEnd : (bar.TaperStart + bar.TaperEnd) / 2;
    return true;
}

// The tapered-bar rule on dimensions D (D1 at [0]) for shapes other than the record-held code 13 of the
// fast outline: the height (or diameter, or base width) becomes h; code 13 scales its width with its height
// between its two ends.
void ApplyHeight(int shape, std::array<double, 10>& D, double h)
{
    if (shape == 10 || shape == 11 || shape == 20) {
        D[0] = h;
    } else if (shape == 13) {
        if (std::fabs(D[6] - D[1]) > kSameHeights)
            D[0] = D[0] + (D[5] - D[0]) * (h - D[1]) / (D[6] - D[1]);
        D[1] = h;
    } else {
        D[1] = h;
    }
}

// The same on a section object's dimensions (mm).
void ApplyTaperedHeight(const TBarRecord& bar, int Mode, TSectie& S)
{
    double h = 0;
    if (!TaperedHeight(bar, Mode, h))
        return;
    std::array<double, 10> D{};
    for (int k = 1; k <= 10; ++k)
        D[static_cast<size_t>(k - 1)] = S.GetDimension(k);
    ApplyHeight(S.GetShape(), D, h);
    for (int k = 1; k <= 10; ++k)
        S.SetDimension(k, D[static_cast<size_t>(k - 1)]);
}

void SetPoint(TNodeData& p, double y, double z)
{
    p = TNodeData{};
    p.X = 0;
    p.Y = y;
    p.Z = z;
}

int LocalAxisSign(bool zAxis)
{
    if (!Instellingen)
        return 1;
    return zAxis ? Instellingen->LokaleAs().ZSign() : Instellingen->LokaleAs().YSign();
}

// Eccentricities and the bar's mirror on points 1..Count.
template <typename Points> void PlaceOnBar(int BarNr, const TBarRecord& bar, bool mirror, int Count, Points& P)
{
    for (int k = 1; k <= Count; ++k) {
        if (bar.EccentricityY != 0)
            P[static_cast<size_t>(k)].Y += bar.EccentricityY / kMillimetresPerMetre;
        if (bar.EccentricityZ != 0)
            P[static_cast<size_t>(k)].Z += bar.EccentricityZ / kMillimetresPerMetre;
    }
    if (!mirror || !bar.Mirrored)
        return;
    double plan = 0;
    const bool vertical = std::fabs(std::cos(BarSlopeAndPlanLength(BarNr, plan))) < kVerticalBarCosine;
    for (int k = 1; k <= Count; ++k) {
        TNodeData& p = P[static_cast<size_t>(k)];
        if (vertical)
            p.Z = -p.Z;
        else
            p.Y = -p.Y;
    }
}

// The outline of S about (RefY, RefZ), in metres.
void CopyOutline(const TSectie& S, double refY, double refZ, int& Count, TPuntArray& Points)
{
    Count = S.GetOutlinePointCount();
    Points.assign(static_cast<size_t>(Count) + 1, TNodeData{});
    for (int k = 1; k <= Count; ++k) {
        TPolygonPoint p;
        S.GetShiftedOutlinePoint(k, p, refY, refZ);
        SetPoint(Points[static_cast<size_t>(k)], p.Y / kMillimetresPerMetre, p.Z / kMillimetresPerMetre);
    }
}

// A section built from the bar's record with the height Mode asks for.
std::unique_ptr<TSectie> SectionFromRecord(const TBarRecord& bar, int Mode, int segments)
{
    auto S = std::make_unique<TSectie>();
    S->FromFixedRecord(bar.Section);
    ApplyTaperedHeight(bar, Mode, *S);
    S->BuildOutline(true, segments, true, false);
    return S;
}

int BuildSegments(int shape)
{
    return IsRoundedShape(shape) ? kFineSegments : kCoarseSegments;
}

// Fast outlines by shape; D in metres.
int FastOutline(int shape, const std::array<double, 10>& D, TFastOutlinePoints& P)
{
    const double b = D[0], h = D[1];
    int n = 0;
    auto add = [&](double y, double z) { SetPoint(P[static_cast<size_t>(++n)], y, z); };
    auto centreOnCentroid = [&] {
        std::vector<TPoint2D> pts;
        for (int k = 1; k <= n; ++k)
            pts.push_back({P[static_cast<size_t>(k)].Y, P[static_cast<size_t>(k)].Z});
        const TPoint2D c = OutlineCentroid(std::span<const TPoint2D>(pts));
        for (int k = 1; k <= n; ++k) {
            P[static_cast<size_t>(k)].Y -= c.x;
            P[static_cast<size_t>(k)].Z -= c.y;
        }
    };
    switch (shape) {
    case 0:
    case 12: {
        const double s = LocalAxisSign(true), t = LocalAxisSign(false);
        add(0, 0.3 * s);
        add(0.04, 0.26 * s);
        add(-0.04, 0.26 * s);
        add(0, 0);
        add(0.2 * t, 0);
        add(0.16 * t, -0.04);
        add(0.16 * t, 0.04);
        return n;
    }
    case 1:
        add(-b / 2, -h / 2);
        add(-b / 2, h / 2);
        add(b / 2, h / 2);
        add(b / 2, -h / 2);
        return n;
    case 2:
    case 3:
    case 5:
        for (const TPolygonPoint& q : ShapeOutlineAtRest(static_cast<TSectionShape>(shape), D, 1))
            add(q.Y, q.Z);
        break;
    case 6: {
        const double t = D[2];
        for (auto [y, z] : {std::pair{0.0, 0.0}, {0.0, h}, {t, h}, {t, t}, {b, t}, {b, 0.0}})
            add(y, z);
        break;
    }
    case 7:
        for (const TPolygonPoint& q : ShapeOutlineAtRest(static_cast<TSectionShape>(shape), D, 1))
            add(q.Y, q.Z);
        break;
    case 8: {
        const double tw = D[2], tf = D[3];
        for (auto [y, z] :
             {std::pair{0.0, 0.0}, {0.0, h}, {b, h}, {b, h - tf}, {tw, h - tf}, {tw, tf}, {b, tf}, {b, 0.0}})
            add(y, z);
        break;
    }
    case 4: {
        const double f = h / 2 - D[3], w = D[2] / 2;
        for (auto [y, z] : {std::pair{-b / 2, f},
                            {-b / 2, h / 2},
                            {b / 2, h / 2},
                            {b / 2, f},
                            {w, f},
                            {w, -f},
                            {b / 2, -f},
                            {b / 2, -h / 2},
                            {-b / 2, -h / 2},
                            {-b / 2, -f},
                            {-w, -f},
                            {-w, f}})
            add(y, z);
        return n;
    }
    case 9:
        for (auto [y, z] : {std::pair{-b / 2, -h / 2},
                            {-b / 2, h / 2},
                            {b / 2, h / 2},
                            {b / 2, -h / 2},
                            {-b / 2 + D[2], -h / 2 + D[3]},
                            {-b / 2 + D[2], h / 2 - D[3]},
                            {b / 2 - D[2], h / 2 - D[3]},
                            {b / 2 - D[2], -h / 2 + D[3]}})
            add(y, z);
        return n;
    case 10:
    case 11: {
        const double R = D[0] / 2;
        for (int k = 0; k < 12; ++k)
            add(R * std::cos(Deg(180 - 30.0 * k)), R * std::sin(Deg(180 - 30.0 * k)));
        if (shape == 11) {
            const double f = R != 0 ? (R - D[1]) / R : 0.0;
            for (int k = 1; k <= 12; ++k)
                add(P[static_cast<size_t>(k)].Y * f, P[static_cast<size_t>(k)].Z * f);
        }
        return n;
    }
    case 13: {
        const double ro = D[7], ri = D[4];
        const double cy = b / 2 - ro, cz = h / 2 - ro, iy = b / 2 - D[3] - ri, iz = h / 2 - D[2] - ri;
        for (auto [r, y0, z0] : {std::tuple{ro, cy, cz}, {ri, iy, iz}})
            for (int corner = 0; corner < 4; ++corner)
                for (int t = 0; t <= 2; ++t) {
                    const double s = std::sin(Deg(45.0 * t)), c = std::cos(Deg(45.0 * t));
                    switch (corner) {
                    case 0:
                        add(y0 + r * s, z0 + r * c);
                        break;
                    case 1:
                        add(y0 + r * c, -z0 - r * s);
                        break;
                    case 2:
                        add(-y0 - r * s, -z0 - r * c);
                        break;
                    default:
                        add(-y0 - r * c, z0 + r * s);
                        break;
                    }
                }
        return n;
    }
    case 20: {
        const double ro = D[1] + D[2], R = D[0] / 2 - ro;
        const std::array<std::pair<double, double>, 3> centres{
            {{R, ro}, {0, ro + 2 * R * std::sin(Deg(60))}, {-R, ro}}};
        const std::array<double, 3> start{-90, 30, 150};
        for (const double r : {ro, D[2]})
            for (size_t c = 0; c < 3; ++c)
                for (int j = 0; j < 4; ++j) {
                    const double psi = Deg(start[c] + 40.0 * j);
                    add(centres[c].first + r * std::cos(psi), centres[c].second + r * std::sin(psi));
                }
        // Centre of the ring: the outer contour's area and moments less the inner one's.
        TPolygoon outer, inner;
        for (int k = 1; k <= 12; ++k)
            outer.push_back({P[static_cast<size_t>(k)].Y, P[static_cast<size_t>(k)].Z});
        for (int k = 13; k <= 24; ++k)
            inner.push_back({P[static_cast<size_t>(k)].Y, P[static_cast<size_t>(k)].Z});
        const TOutlineIntegrals o = IntegrateOutline(outer), i = IntegrateOutline(inner);
        const long double area = o.A - i.A;
        const double cy = area > kRingAreaFloor ? static_cast<double>((o.Qy - i.Qy) / area) : 0.0;
        const double cz = area > kRingAreaFloor ? static_cast<double>((o.Qz - i.Qz) / area) : 0.0;
        for (int k = 1; k <= n; ++k) {
            P[static_cast<size_t>(k)].Y -= cy;
            P[static_cast<size_t>(k)].Z -= cz;
        }
        return n;
    }
    default:
        return -1; // no outline
    }
    centreOnCentroid();
    return n;
}

} // namespace

void BuildSectionOutline(int BarNr, int& Count, TFastOutlinePoints& Points, int Mode)
{
    const TBarRecord* bar = BarOfTable(BarNr);
    if (!bar)
        return;
    const int shape = RecordShape(bar->Section);
    const TShapeDimensions stored = RecordDimensions(bar->Section);
    std::array<double, 10> D{};
    for (size_t k = 0; k < D.size(); ++k)
        D[k] = Real48ToDouble(stored[k]) / kMillimetresPerMetre;
    double h = 0;
    if (TaperedHeight(*bar, Mode, h)) {
        if (shape == 13) {
            // The record holds both ends of a tapered code-13 section: D6 and D7 are the end's width and height.
            if (Mode == 2) {
                D[0] = D[5];
                D[1] = D[6];
            } else if (Mode == 3) {
                D[0] = (D[0] + D[5]) / 2;
                D[1] = (D[1] + D[6]) / 2;
            }
        } else {
            ApplyHeight(shape, D, h / kMillimetresPerMetre);
        }
    }
    const int n = FastOutline(shape, D, Points);
    if (n < 0)
        return;
    Count = n;
    PlaceOnBar(BarNr, *bar, shape != 0, Count, Points);
}

void BuildPolygonOutline(int BarNr, int& Count, TPuntArray& Points, int Mode)
{
    const TBarRecord* bar = BarOfTable(BarNr);
    if (!bar)
        return;
    const int shape = RecordShape(bar->Section);
    std::unique_ptr<TSectie> temporary;
    const TSectie* S = bar->SectionObject;
    if (shape != 12 || !S) {
        temporary = SectionFromRecord(*bar, Mode, BuildSegments(shape));
        S = temporary.get();
    }
    CopyOutline(*S, S->GetYs(true, true, true), S->GetZs(true, true, true), Count, Points);
    PlaceOnBar(BarNr, *bar, true, Count, Points);
}

void BuildSectionOutlineOf(int BarNr, TSectie* Section, int& Count, double RefY, double RefZ, TPuntArray& Points,
                           int Mode)
{
    const TBarRecord* bar = BarOfTable(BarNr);
    if (!bar)
        return;
    const int shape = Section ? Section->GetShape() : RecordShape(bar->Section);
    std::unique_ptr<TSectie> temporary;
    if (!Section) {
        // Callers pass the section of every polygon bar; without it the record is all there is.
        temporary = std::make_unique<TSectie>();
        temporary->FromFixedRecord(bar->Section);
        Section = temporary.get();
    }
    if (shape != 12) {
        ApplyTaperedHeight(*bar, Mode, *Section);
        Section->BuildOutline(true, BuildSegments(shape), true, false);
    }
    CopyOutline(*Section, RefY, RefZ, Count, Points);
    PlaceOnBar(BarNr, *bar, true, Count, Points);
}

void SectionCentroidOffset(int BarNr, char Axis, double& Offset, double Size)
{
    const TBarRecord* bar = BarOfTable(BarNr);
    if (!bar)
        return;
    const int shape = RecordShape(bar->Section);
    const char axis = static_cast<char>(std::toupper(static_cast<unsigned char>(Axis)));
    const bool byY = axis == 'Y';
    const bool symmetric = shape == 0 || shape == 1 || shape == 4 || shape == 9 || shape == 10 || shape == 11 ||
                           shape == 13 || (shape >= 14 && shape <= 19) || (shape == 8 && axis != 'Z') ||
                           (shape == 20 && axis != 'Y');
    Offset = Size / 2;
    if (symmetric)
        return;
    std::unique_ptr<TSectie> temporary;
    const TSectie* S = bar->SectionObject;
    if (shape != 12) {
        temporary = SectionFromRecord(*bar, bar->Tapered ? 3 : 0, kCentroidSegments);
        temporary->SetShape(shape::kUserPolygon);
        temporary->ComputeProperties(false, true, true, true, true, -1);
        S = temporary.get();
    }
    if (!S)
        return;
    const double a = byY ? S->GetIy() / S->GetWyb() : S->GetIz() / S->GetWzl();
    const double c = byY ? S->GetIy() / S->GetWyo() : S->GetIz() / S->GetWzr();
    // Without usable moduli the section is taken as symmetric.
    if (std::isfinite(a) && std::isfinite(c) && a + c != 0)
        Offset = Size * a / (a + c);
}

} // namespace veltrik
