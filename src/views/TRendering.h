#pragma once
// Flat-shaded polygons painted into an off-screen bitmap with a depth test per pixel: the back end of the
// rendered (solid) view. Each face is scan-converted row by row, its depth at a pixel comes from the plane
// through its first corners, and it gets one grey from the angle between its normal and the light.
//
// The bitmap is a plain 32-bit buffer (0xAARRGGBB, rows from the top) that the caller owns; on screen it is
// the memory of the picture the window shows, in tests a vector.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/GeometryMath.h"
#include "platform/GraphicsTypes.h"

namespace veltrik {

// Pixels are written straight into memory: Width × Height pixels, Stride pixels from one row to the next.
struct TRenderBitmap {
    int32_t Width = 0;
    int32_t Height = 0;
    ptrdiff_t Stride = 0;
    uint32_t* Bits = nullptr;

    uint32_t Pixel(int32_t Row, int32_t Column) const { return Bits[Row * Stride + Column]; }
};

// The renderer's own polygon types; the section outlines' polygon of the same name is another type.
namespace rendering {

using TLijstPunten = std::vector<TPoint>;
using TLijstDieptes = std::vector<double>;
using TLijstRuimteCoordinaten = std::vector<TVector3>;

// One face (HoleOf 0) or a hole of the HoleOf-th polygon (1-based) of the same list. Points, Depths and
// Coordinates correspond index by index; a greater depth lies nearer to the viewer.
struct TPolygoon {
    TLijstPunten Points;
    TLijstDieptes Depths;
    TLijstRuimteCoordinaten Coordinates;
    int32_t HoleOf = 0;
};
using TPolygonen = std::vector<TPolygoon>;

} // namespace rendering

class TRendering {
public:
    using TPolygoon = rendering::TPolygoon;
    using TPolygonen = rendering::TPolygonen;
    using TLijstRuimteCoordinaten = rendering::TLijstRuimteCoordinaten;

    static constexpr int kDark = 100;
    static constexpr int kBright = 220;

    TRendering() = default;
    TRendering(const TRendering&) = delete;
    TRendering& operator=(const TRendering&) = delete;
    ~TRendering();

    void SetLightDirection(const TVector3& V);
    // Not owned; it must outlive every RenderPolygons call. The depth grid starts empty.
    void SetBitmap(TRenderBitmap* Bitmap);
    TRenderBitmap* Bitmap() const { return FBitmap; }

    // Fills every polygon whose HoleOf is 0, in list order; Flip reverses the normals for the shading.
    void RenderPolygons(const TPolygonen& Polygons, bool Flip);
    // The same for one face without holes, its Count corners given as plain arrays: the bars' faces go
    // in this way, without a list of their own.
    void RenderFace(const TPoint* Points, const double* Depths, const TVector3* Coordinates, size_t Count, bool Flip);

    // Stored depth of scan cell (x, y): 1e200 outside the grid (never overdrawn), -1e200 for an empty cell.
    double StoredDepth(int32_t X, int32_t Y) const;

    static TVector3 Cross(const TVector3& a, const TVector3& b);
    static double Dot(const TVector3& a, const TVector3& b);
    static double VectorLength(const TVector3& a);
    // π when the angle cannot be computed (a vector without length, a cosine outside [-1, 1]).
    static double AngleBetween(const TVector3& a, const TVector3& b);
    // The grey of a face from its first three corners: linear in the angle between its normal and the
    // light, Bright along the light and Dark against it; Dark for a face without a plane.
    int ShadeColour(const TLijstRuimteCoordinaten& Coordinates, int Dark, int Bright, bool Flip) const;

    struct TFace;
    // Frees a depth grid.
    struct TFree {
        void operator()(double* p) const;
    };

private:
    // Fills face P; Holes, when given, is the list whose polygons with HoleOf = Owner cut it.
    void Fill(const TFace& P, bool Flip, const TPolygonen* Holes, int32_t Owner);
    int Shade(const TVector3* Coordinates, size_t Count, int Dark, int Bright, bool Flip) const;

    TVector3 FLightDirection;
    double FLightLength = 0;
    TRenderBitmap* FBitmap = nullptr;
    // [row * width + column]; 0 means nothing drawn yet. Zeroed memory of FCells cells, handed on to the
    // next renderer when this one is done (see ReleaseGrid), also when its bitmap is gone by then; rows
    // FTop..FBottom may have been written.
    void ReleaseGrid();
    std::unique_ptr<double[], TFree> FDepths;
    size_t FCells = 0;
    size_t FGridWidth = 0; // the bitmap's width when it was set: the grid's rows are this long
    int32_t FTop = 0, FBottom = -1;
    std::vector<int32_t> FCrossings; // the x of one row's crossings
};

// The renderer of the view being drawn in rendered mode; null outside such a redraw.
extern TRendering* ActiveRendering;

} // namespace veltrik
