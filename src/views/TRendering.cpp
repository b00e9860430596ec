#include "views/TRendering.h"

#include <cmath>
#include <cstdlib>
#include <new>
#include <numbers>

namespace veltrik {

TRendering* ActiveRendering = nullptr;

using rendering::TLijstPunten;
using rendering::TPolygoon;
using rendering::TPolygonen;
using rendering::TLijstRuimteCoordinaten;

namespace {

constexpr double kEmptyCell = -1e200;  // what an untouched cell reads as
constexpr double kOutsideCell = 1e200; // never overdrawn
constexpr double kPlaneDivisorFloor = 1e-10;
constexpr double kShortEdge = 1e-10;

// Depth plane d = A x + B y + C through the first corners of a face.
struct TDepthPlane {
    double A = 0, B = 0, C = 0;
    double At(int32_t x, int32_t y) const { return A * x + B * y + C; }
};

TDepthPlane FitDepthPlane(const TPolygoon& P)
{
    TDepthPlane plane;
    const size_t n = P.Points.size();
    if (n == 0 || P.Depths.size() < n)
        return plane;
    const double x1 = P.Points[0].X, y1 = P.Points[0].Y, D1 = P.Depths[0];
    plane.C = D1;
    if (n < 3)
        return plane; // a constant depth
    const double x2 = P.Points[1].X, y2 = P.Points[1].Y, D2 = P.Depths[1];
    // The first corner off the line of the first two; the last one when all lie on it.
    size_t k = 2;
    double det = 0;
    for (; k < n; ++k) {
        det = (x1 - x2) * (y1 - P.Points[k].Y) - (x1 - P.Points[k].X) * (y1 - y2);
        if (det != 0)
            break;
    }
    if (k == n)
        k = n - 1;
    const double xk = P.Points[k].X, yk = P.Points[k].Y, Dk = P.Depths[k];
    if (std::fabs(det) > kPlaneDivisorFloor) {
        plane.A = ((D1 - D2) * (y1 - yk) - (D1 - Dk) * (y1 - y2)) / det;
        plane.B = ((D1 - D2) * (x1 - xk) - (D1 - Dk) * (x1 - x2)) / -det;
    }
    plane.C = D1 - plane.A * x1 - plane.B * y1;
    if (!std::isfinite(plane.A) || !std::isfinite(plane.B) || !std::isfinite(plane.C))
        plane = {0, 0, D1};
    return plane;
}

// The points where the closed outline meets row y, appended to Out. A vertex on the row counts twice when
// it is a local extremum, once when the outline passes through it, and a horizontal edge on the row gives
// both its ends.
void RowCrossings(const TLijstPunten& V, int32_t y, std::vector<TPoint>& Out)
{
    const size_t n = V.size();
    for (size_t i = 0; i < n; ++i) {
        const TPoint& v = V[i];
        const TPoint& next = V[i + 1 == n ? 0 : i + 1];
        const TPoint& prev = V[i == 0 ? n - 1 : i - 1];
        if (v.Y == y) {
            if (next.Y == y) {
                Out.push_back(v);
                Out.push_back(next);
            } else if ((prev.Y < y && next.Y < y) || (prev.Y > y && next.Y > y)) {
                Out.push_back(v);
                Out.push_back(v);
            } else if (prev.Y != y) {
                Out.push_back(v);
            }
            continue;
        }
        const bool between = (v.Y < y && y < next.Y) || (next.Y < y && y < v.Y);
        if (!between)
            continue;
        const double x =
            static_cast<double>(y - v.Y) / static_cast<double>(next.Y - v.Y) * (next.X - v.X) + v.X;
        Out.push_back({static_cast<int32_t>(std::nearbyint(x)), y});
    }
}

// Neighbour swaps until none is needed: equal x keep their order.
void SortByX(std::vector<TPoint>& C)
{
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (size_t j = 1; j < C.size(); ++j)
            if (C[j].X < C[j - 1].X) {
                std::swap(C[j], C[j - 1]);
                swapped = true;
            }
    }
}

} // namespace

void TRendering::TFree::operator()(double* p) const { std::free(p); }

void TRendering::SetBitmap(TRenderBitmap* Bitmap)
{
    FDepths.reset();
    FBitmap = nullptr;
    if (!Bitmap || Bitmap->Width <= 0 || Bitmap->Height <= 0)
        return;
    const size_t cells = static_cast<size_t>(Bitmap->Width) * static_cast<size_t>(Bitmap->Height);
    FDepths.reset(static_cast<double*>(std::calloc(cells, sizeof(double))));
    if (!FDepths)
        throw std::bad_alloc();
    FBitmap = Bitmap;
}

double TRendering::StoredDepth(int32_t X, int32_t Y) const
{
    if (!FBitmap || X <= 0 || Y <= 0 || X >= FBitmap->Width || Y >= FBitmap->Height)
        return kOutsideCell;
    const double d = FDepths[static_cast<size_t>(Y) * static_cast<size_t>(FBitmap->Width) + static_cast<size_t>(X)];
    return d == 0 ? kEmptyCell : d;
}

TVector3 TRendering::Cross(const TVector3& a, const TVector3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double TRendering::Dot(const TVector3& a, const TVector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

double TRendering::VectorLength(const TVector3& a) { return std::sqrt(Dot(a, a)); }

double TRendering::AngleBetween(const TVector3& a, const TVector3& b)
{
    const double c = Dot(a, b) / (VectorLength(a) * VectorLength(b));
    if (!std::isfinite(c) || c < -1 || c > 1)
        return std::numbers::pi;
    return std::acos(c);
}

int TRendering::ShadeColour(const TLijstRuimteCoordinaten& C, int Dark, int Bright, bool Flip) const
{
    if (C.size() < 3)
        return Dark;
    const TVector3 u{C[2].x - C[1].x, C[2].y - C[1].y, C[2].z - C[1].z};
    const TVector3 v{C[0].x - C[1].x, C[0].y - C[1].y, C[0].z - C[1].z};
    if (VectorLength(u) < kShortEdge || VectorLength(v) < kShortEdge)
        return Dark;
    TVector3 n = Cross(u, v);
    if (Flip)
        n = {-n.x, -n.y, -n.z};
    const double theta = AngleBetween(n, FLightDirection);
    return static_cast<int>(std::nearbyint((Bright - Dark) * (1 - std::fabs(theta) / std::numbers::pi) + Dark));
}

void TRendering::RenderPolygons(const TPolygonen& Polygons, bool Flip)
{
    if (!FBitmap || !FBitmap->Bits)
        return;
    for (size_t i = 0; i < Polygons.size(); ++i)
        if (Polygons[i].HoleOf == 0)
            RenderOne(Polygons, i, Flip);
}

void TRendering::RenderOne(const TPolygonen& Polygons, size_t Index, bool Flip)
{
    const TPolygoon& P = Polygons[Index];
    if (P.Points.empty())
        return;
    const TDepthPlane plane = FitDepthPlane(P);
    const auto grey = static_cast<uint8_t>(ShadeColour(P.Coordinates, kDark, kBright, Flip));
    int32_t ymin = P.Points[0].Y, ymax = ymin;
    for (const TPoint& p : P.Points) {
        ymin = std::min(ymin, p.Y);
        ymax = std::max(ymax, p.Y);
    }
    const int32_t width = FBitmap->Width, height = FBitmap->Height;
    ymin = std::max(ymin, 1);
    ymax = std::min(ymax, height - 1);
    const auto owner = static_cast<int32_t>(Index + 1);
    for (int32_t y = ymin; y <= ymax; ++y) {
        FCrossings.clear();
        RowCrossings(P.Points, y, FCrossings);
        for (const TPolygoon& hole : Polygons)
            if (hole.HoleOf == owner)
                RowCrossings(hole.Points, y, FCrossings);
        SortByX(FCrossings);
        double* row = FDepths.get() + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (size_t j = 0; j + 1 < FCrossings.size(); j += 2) {
            const int32_t x0 = std::max(FCrossings[j].X, 1);
            const int32_t x1 = std::min(FCrossings[j + 1].X, width - 1);
            for (int32_t x = x0; x <= x1; ++x) {
                const double d = plane.At(x, y);
                const double stored = row[x] == 0 ? kEmptyCell : row[x];
                if (stored < d) {
                    FBitmap->SetPixel(y - 1, x - 1, grey, grey, grey);
                    row[x] = d;
                }
            }
        }
    }
}

} // namespace veltrik
