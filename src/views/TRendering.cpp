#include "views/TRendering.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <new>
#include <numbers>

namespace veltrik {

TRendering* ActiveRendering = nullptr;

using rendering::TLijstRuimteCoordinaten;
using rendering::TPolygonen;
using rendering::TPolygoon;

// A face as the renderer reads it: Count screen corners, their depths and world points.
struct TRendering::TFace {
    const TPoint* Points = nullptr;
    size_t Count = 0;
    const double* Depths = nullptr;
    size_t DepthCount = 0;
    const TVector3* Coordinates = nullptr;
    size_t CoordinateCount = 0;
};

namespace {

using TFace = TRendering::TFace;

constexpr double kEmptyCell = -1e200;  // what an untouched cell reads as
constexpr double kOutsideCell = 1e200; // never overdrawn
constexpr double kPlaneDivisorFloor = 1e-10;
constexpr double kShortEdge = 1e-10;

// Depth plane d = A x + B y + C through the first corners of a face.
struct TDepthPlane {
    double A = 0, B = 0, C = 0;
};

TDepthPlane FitDepthPlane(const TFace& P)
{
    TDepthPlane plane;
    const size_t n = P.Count;
    if (n == 0 || P.DepthCount < n)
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

// The x of the points where the closed outline meets row y, written from Out on; the new end is returned.
// A vertex on the row counts twice when it is a local extremum, once when the outline passes through it,
// and a horizontal edge on the row gives both its ends. At most two points per vertex.
int32_t* RowCrossings(const TPoint* V, size_t n, int32_t y, int32_t* Out)
{
    for (size_t i = 0; i < n; ++i) {
        const TPoint& v = V[i];
        const TPoint& next = V[i + 1 == n ? 0 : i + 1];
        if (v.Y == y) {
            const TPoint& prev = V[i == 0 ? n - 1 : i - 1];
            if (next.Y == y) {
                *Out++ = v.X;
                *Out++ = next.X;
            } else if ((prev.Y < y && next.Y < y) || (prev.Y > y && next.Y > y)) {
                *Out++ = v.X;
                *Out++ = v.X;
            } else if (prev.Y != y) {
                *Out++ = v.X;
            }
            continue;
        }
        const bool between = (v.Y < y && y < next.Y) || (next.Y < y && y < v.Y);
        if (!between)
            continue;
        const double x = static_cast<double>(y - v.Y) / static_cast<double>(next.Y - v.Y) * (next.X - v.X) + v.X;
        *Out++ = static_cast<int32_t>(std::nearbyint(x));
    }
    return Out;
}

// Ascending. Only the x of a crossing counts, so crossings of equal x may come in any order.
void SortAscending(int32_t* First, int32_t* Last)
{
    for (int32_t* i = First + 1; i < Last; ++i) {
        const int32_t x = *i;
        int32_t* j = i;
        for (; j > First && *(j - 1) > x; --j)
            *j = *(j - 1);
        *j = x;
    }
}

} // namespace

void TRendering::TFree::operator()(double* p) const
{
    std::free(p);
}

namespace {

// The depth grid of the renderer before, all zeros, kept for the next one: the rendered view is drawn
// again and again at one size, and a grid of fresh memory would be mapped in page by page at every
// redraw. One grid is kept, the larger when two meet.
struct TSpareGrid {
    std::mutex Lock;
    std::unique_ptr<double[], TRendering::TFree> Cells;
    size_t Count = 0;
};

TSpareGrid& SpareGrid()
{
    static TSpareGrid spare;
    return spare;
}

} // namespace

TRendering::~TRendering()
{
    ReleaseGrid();
}

void TRendering::ReleaseGrid()
{
    if (FDepths && FTop <= FBottom) {
        const size_t width = FGridWidth;
        std::fill(FDepths.get() + static_cast<size_t>(FTop) * width,
                  FDepths.get() + (static_cast<size_t>(FBottom) + 1) * width, 0.0);
    }
    FTop = 0;
    FBottom = -1;
    FBitmap = nullptr;
    if (!FDepths)
        return;
    TSpareGrid& spare = SpareGrid();
    const std::lock_guard<std::mutex> lock(spare.Lock);
    if (FCells > spare.Count) {
        spare.Cells = std::move(FDepths);
        spare.Count = FCells;
    }
    FDepths.reset();
    FCells = 0;
}

void TRendering::SetBitmap(TRenderBitmap* Bitmap)
{
    ReleaseGrid();
    if (!Bitmap || Bitmap->Width <= 0 || Bitmap->Height <= 0)
        return;
    const size_t cells = static_cast<size_t>(Bitmap->Width) * static_cast<size_t>(Bitmap->Height);
    {
        TSpareGrid& spare = SpareGrid();
        const std::lock_guard<std::mutex> lock(spare.Lock);
        if (spare.Cells && spare.Count >= cells) {
            FDepths = std::move(spare.Cells);
            FCells = spare.Count;
            spare.Count = 0;
        }
    }
    if (!FDepths) {
        FDepths.reset(static_cast<double*>(std::calloc(cells, sizeof(double))));
        if (!FDepths)
            throw std::bad_alloc();
        FCells = cells;
    }
    FBitmap = Bitmap;
    FGridWidth = static_cast<size_t>(Bitmap->Width);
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

double TRendering::Dot(const TVector3& a, const TVector3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

double TRendering::VectorLength(const TVector3& a)
{
    return std::sqrt(Dot(a, a));
}

double TRendering::AngleBetween(const TVector3& a, const TVector3& b)
{
    const double c = Dot(a, b) / (VectorLength(a) * VectorLength(b));
    if (!std::isfinite(c) || c < -1 || c > 1)
        return std::numbers::pi;
    return std::acos(c);
}

int TRendering::ShadeColour(const TLijstRuimteCoordinaten& C, int Dark, int Bright, bool Flip) const
{
    return Shade(C.data(), C.size(), Dark, Bright, Flip);
}

int TRendering::Shade(const TVector3* C, size_t Count, int Dark, int Bright, bool Flip) const
{
    if (Count < 3)
        return Dark;
    const TVector3 u{C[2].x - C[1].x, C[2].y - C[1].y, C[2].z - C[1].z};
    const TVector3 v{C[0].x - C[1].x, C[0].y - C[1].y, C[0].z - C[1].z};
    if (VectorLength(u) < kShortEdge || VectorLength(v) < kShortEdge)
        return Dark;
    TVector3 n = Cross(u, v);
    if (Flip)
        n = {-n.x, -n.y, -n.z};
    // AngleBetween (n, light), with the light's length taken once.
    double theta = std::numbers::pi;
    const double c = Dot(n, FLightDirection) / (VectorLength(n) * FLightLength);
    if (std::isfinite(c) && c >= -1 && c <= 1)
        theta = std::acos(c);
    return static_cast<int>(std::nearbyint((Bright - Dark) * (1 - std::fabs(theta) / std::numbers::pi) + Dark));
}

void TRendering::SetLightDirection(const TVector3& V)
{
    FLightDirection = V;
    FLightLength = VectorLength(V);
}

void TRendering::RenderPolygons(const TPolygonen& Polygons, bool Flip)
{
    if (!FBitmap || !FBitmap->Bits)
        return;
    const bool holes = std::any_of(Polygons.begin(), Polygons.end(), [](const TPolygoon& p) { return p.HoleOf != 0; });
    for (size_t i = 0; i < Polygons.size(); ++i) {
        const TPolygoon& P = Polygons[i];
        if (P.HoleOf != 0)
            continue;
        const TFace face{P.Points.data(), P.Points.size(),      P.Depths.data(),
                         P.Depths.size(), P.Coordinates.data(), P.Coordinates.size()};
        Fill(face, Flip, holes ? &Polygons : nullptr, static_cast<int32_t>(i + 1));
    }
}

void TRendering::RenderFace(const TPoint* Points, const double* Depths, const TVector3* Coordinates, size_t Count,
                            bool Flip)
{
    if (!FBitmap || !FBitmap->Bits)
        return;
    Fill({Points, Count, Depths, Count, Coordinates, Count}, Flip, nullptr, 0);
}

void TRendering::Fill(const TFace& P, bool Flip, const TPolygonen* Holes, int32_t Owner)
{
    if (P.Count == 0)
        return;
    int32_t xmin = P.Points[0].X, xmax = xmin, ymin = P.Points[0].Y, ymax = ymin;
    for (size_t k = 1; k < P.Count; ++k) {
        xmin = std::min(xmin, P.Points[k].X);
        xmax = std::max(xmax, P.Points[k].X);
        ymin = std::min(ymin, P.Points[k].Y);
        ymax = std::max(ymax, P.Points[k].Y);
    }
    const int32_t width = FBitmap->Width, height = FBitmap->Height;
    ymin = std::max(ymin, 1);
    ymax = std::min(ymax, height - 1);
    // Every crossing lies between the corners: a face wholly left or right of the bitmap paints nothing.
    // (The crossings of a hole are its own, so a face with holes is scanned in any case.)
    if (ymin > ymax || (!Holes && (xmax < 1 || xmin > width - 1)))
        return;
    FTop = std::min(FTop <= FBottom ? FTop : ymin, ymin);
    FBottom = std::max(FBottom, ymax);
    const TDepthPlane plane = FitDepthPlane(P);
    // Room for the crossings of one row: at most two per corner of the face and of its holes.
    size_t room = 2 * P.Count;
    if (Holes)
        for (const TPolygoon& hole : *Holes)
            if (hole.HoleOf == Owner)
                room += 2 * hole.Points.size();
    if (FCrossings.size() < room)
        FCrossings.resize(room);
    int32_t* const crossings = FCrossings.data();
    // The grey is needed only once a pixel is painted: a face hidden by those before it goes without.
    int grey = -1;
    uint32_t colour = 0;
    for (int32_t y = ymin; y <= ymax; ++y) {
        int32_t* end = RowCrossings(P.Points, P.Count, y, crossings);
        if (Holes)
            for (const TPolygoon& hole : *Holes)
                if (hole.HoleOf == Owner)
                    end = RowCrossings(hole.Points.data(), hole.Points.size(), y, end);
        const size_t count = static_cast<size_t>(end - crossings);
        if (count > 2)
            SortAscending(crossings, end);
        else if (count == 2 && crossings[1] < crossings[0])
            std::swap(crossings[0], crossings[1]);
        double* row = FDepths.get() + static_cast<size_t>(y) * static_cast<size_t>(width);
        uint32_t* pixels = FBitmap->Bits + static_cast<ptrdiff_t>(y - 1) * FBitmap->Stride;
        // The plane's depth A x + B y + C, its row term taken once.
        const double by = plane.B * y;
        for (size_t j = 0; j + 1 < count; j += 2) {
            const int32_t x0 = std::max(crossings[j], 1);
            const int32_t x1 = std::min(crossings[j + 1], width - 1);
            double xd = x0;
            for (int32_t x = x0; x <= x1; ++x, xd += 1) {
                const double d = plane.A * xd + by + plane.C;
                const double stored = row[x] == 0 ? kEmptyCell : row[x];
                if (stored < d) {
                    if (grey < 0) {
                        grey = Shade(P.Coordinates, P.CoordinateCount, kDark, kBright, Flip);
                        const auto g = static_cast<uint32_t>(static_cast<uint8_t>(grey));
                        colour = 0xFF000000u | (g << 16) | (g << 8) | g;
                    }
                    pixels[x - 1] = colour;
                    row[x] = d;
                }
            }
        }
    }
}

} // namespace veltrik
