#pragma once
// Pixel regions: rectangles, polygons filled by the winding or the alternate rule, and any combination of
// them (and, or, exclusive or, difference). A region is the set of pixels (x, y) whose centre
// (x + 0.5, y + 0.5) it covers; a rectangle (l, t, r, b) covers l <= x < r and t <= y < b. A pixel centre on
// a polygon edge belongs to the pixel set on the edge's right-hand (interior-facing, left-edge) side only,
// so that two polygons sharing an edge never share a pixel.
//
// Regions are immutable values: a combination keeps its two operands and is evaluated per pixel row, which
// is exact (integer arithmetic throughout) and needs no polygon clipping. Diaphragm hit tests, the
// nesting test of outlines and the clipping of the drawing device all use it.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/GraphicsTypes.h"

namespace veltrik {

enum class TFillMode { Alternate = 1, Winding = 2 };
enum class TRegionOp { And = 1, Or = 2, Xor = 3, Diff = 4, Copy = 5 };

// Half-open runs [first, second) of pixel columns within one pixel row, sorted and disjoint.
using TPixelSpans = std::vector<std::pair<int32_t, int32_t>>;

class TRegion {
public:
    TRegion() = default; // the empty region

    // Right and bottom are excluded; swapped sides are put in order.
    static TRegion Rect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    static TRegion Rect(const TRect& r) { return Rect(r.Left, r.Top, r.Right, r.Bottom); }
    // The polygon is closed from the last point back to the first; fewer than 3 points give an empty region.
    static TRegion Polygon(const std::vector<TPoint>& points, TFillMode mode = TFillMode::Winding);
    // Copy gives A; Diff gives the pixels of A that are not in B.
    static TRegion Combine(const TRegion& a, const TRegion& b, TRegionOp op);

    bool Contains(int32_t x, int32_t y) const;
    bool IsEmpty() const;
    // The smallest rectangle holding every pixel; (0, 0, 0, 0) for an empty region.
    TRect Box() const;
    // Same set of pixels.
    bool SameAs(const TRegion& other) const;
    // The pixels as horizontal bands of rectangles, top to bottom, left to right; rows with equal runs are
    // joined into one band.
    std::vector<TRect> Rectangles() const;
    // The runs of one pixel row.
    TPixelSpans RowSpans(int32_t y) const;

    struct TNode;

private:
    explicit TRegion(std::shared_ptr<const TNode> node) : FNode(std::move(node)) {}
    // Calls Band(top, bottom, spans) for every run of rows with equal, non-empty spans, top to bottom.
    void ForEachBand(const std::function<void(int32_t, int32_t, const TPixelSpans&)>& band) const;

    std::shared_ptr<const TNode> FNode; // null for the empty region
};

} // namespace veltrik
