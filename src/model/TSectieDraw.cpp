// A section drawn on a canvas: its outline fitted into a rectangle or placed by a world window, the connected
// parts after it and the holes last, painted over the solid parts; and the same outline as vector
// primitives for drawing files.
#include "model/TSectie.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "model/SectionDrawing.h"

namespace veltrik {

namespace {

constexpr int kDefaultSegments = 8;
// Pixels per millimetre along a direction in which the world window has no extent.
constexpr double kScaleWithoutRange = 100;
// Turns smaller than this leave a circle's box axis-parallel.
constexpr double kNoRotation = 0.001;
// Points of the polygons that stand for the circles of a filled ring.
constexpr int kRingRegionPoints = 72;

bool IsPlainOutline(TSectionShape s)
{
    return (s >= 1 && s <= 8) || s == shape::kUserPolygon;
}

bool IsSlitOutline(TSectionShape s)
{
    return s == shape::kRectangularHollowSharp || s == shape::kRectangularHollowRounded ||
           s == shape::kTriangularHollow;
}

// World to target mapping of DrawScaled (Round: whole pixels) and of ExportOutline (exact drawing units).
class TWorldMap {
public:
    TWorldMap(const TSectionDrawOptions& o, bool round) : FO(o), FRound(round)
    {
        FScaleY = o.YMax != o.YMin ? o.Width / (o.YMax - o.YMin) : kScaleWithoutRange;
        FScaleZ = o.ZMax != o.ZMin ? o.Height / (o.ZMax - o.ZMin) : kScaleWithoutRange;
    }

    double ScaleY() const { return FScaleY; }

    void Map(double y, double z, double& px, double& py) const
    {
        px = R((y + FO.OffsetY - FO.YMin) * FScaleY) + FO.Dx;
        py = FO.Height - R((z + FO.OffsetZ - FO.ZMin) * FScaleZ) + FO.Dy;
        if (FO.Rotation == 0)
            return;
        const double c = std::cos(FO.Rotation), s = std::sin(FO.Rotation);
        const double dx = px - FO.CentreX, dy = py - FO.CentreY;
        px = R(FO.CentreX + c * dx - s * dy);
        py = R(FO.CentreY + s * dx + c * dy);
    }

    TPoint Pixel(double y, double z) const
    {
        double px = 0, py = 0;
        Map(y, z, px, py);
        return {static_cast<int32_t>(px), static_cast<int32_t>(py)};
    }

private:
    double R(double v) const { return FRound ? std::nearbyint(v) : v; }

    const TSectionDrawOptions& FO;
    bool FRound;
    double FScaleY = 1, FScaleZ = 1;
};

// The mapped box of the circle of radius R about the section's origin.
TRect CircleBox(const TWorldMap& map, double R, double rotation)
{
    if (std::fabs(rotation) < kNoRotation) {
        const TPoint a = map.Pixel(-R, R), b = map.Pixel(R, -R);
        return {a.X, a.Y, b.X, b.Y};
    }
    TRect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (auto [y, z] : {std::pair{-R, R}, {R, R}, {R, -R}, {-R, -R}}) {
        const TPoint p = map.Pixel(y, z);
        box = {std::min(box.Left, p.X), std::min(box.Top, p.Y), std::max(box.Right, p.X), std::max(box.Bottom, p.Y)};
    }
    return box;
}

TRegion EllipseRegion(const TRect& box)
{
    std::vector<TPoint> points;
    const double cx = (box.Left + box.Right) / 2.0, cy = (box.Top + box.Bottom) / 2.0;
    const double rx = (box.Right - box.Left) / 2.0, ry = (box.Bottom - box.Top) / 2.0;
    for (int k = 0; k < kRingRegionPoints; ++k) {
        const double a = 2 * std::numbers::pi * k / kRingRegionPoints;
        points.push_back({static_cast<int32_t>(std::lround(cx + rx * std::cos(a))),
                          static_cast<int32_t>(std::lround(cy + ry * std::sin(a)))});
    }
    return TRegion::Polygon(points);
}

// Calls Visit for every connected part, solid parts first and then the holes, with the options moved to
// the part's place.
template <typename F>
void ForEachPartSolidFirst(const std::vector<std::unique_ptr<TSectie>>& parts, const TSectionDrawOptions& o,
                           bool skipHoles, F&& visit)
{
    for (const bool holes : {false, true}) {
        if (holes && skipHoles)
            break;
        for (const auto& part : parts) {
            if (!part || part->GetMaterial().IsHole() != holes)
                continue;
            TPolygonPoint offset;
            part->GetOffsets(offset);
            TSectionDrawOptions po = o;
            po.OffsetY += offset.Y;
            po.OffsetZ += offset.Z;
            visit(*part, po);
        }
    }
}

} // namespace

void TSectie::Draw(ICanvas& canvas, int width, int height, double marginPercent, const TSectionDrawOptions& options)
{
    if (width <= 0 || height <= 0)
        return;
    if (!FOutlineMade)
        BuildOutline(true, kDefaultSegments, true, false);
    const TExtents e = ExtentsAll(false);
    const double y1 = std::min(e.YMin, e.YMax), y2 = std::max(e.YMin, e.YMax);
    const double z1 = std::min(e.ZMin, e.ZMax), z2 = std::max(e.ZMin, e.ZMax);
    // Each side gets MarginPercent / 2 per cent of the extent (a tenth for the usual 5).
    const double share = marginPercent > 0 ? marginPercent / 100 * 2 : 0.0;
    const double ry = y2 - y1, rz = z2 - z1;
    TSectionDrawOptions o = options;
    if (rz / height > ry / width) {
        const double E = rz / height * width, G = (E - ry) / 2;
        o.YMin = y1 - G - E * share;
        o.YMax = y2 + G + E * share;
        o.ZMin = z1 - rz * share;
        o.ZMax = z2 + rz * share;
    } else {
        const double E = height * ry / width, G = (E - rz) / 2;
        o.YMin = y1 - ry * share;
        o.YMax = y2 + ry * share;
        o.ZMin = z1 - G - E * share;
        o.ZMax = z2 + G + E * share;
    }
    o.Canvas = &canvas;
    o.Width = width;
    o.Height = height;
    o.OffsetY = FOffsetX;
    o.OffsetZ = FOffsetY;

    // A section with old values is painted in the colour of the old material.
    std::unique_ptr<TMateriaal> own;
    if (FOldValues) {
        own = std::move(FMaterial);
        FMaterial = std::make_unique<TMateriaal>();
        FMaterial->Assign(*FOldValues->FMaterial);
    }
    o.Colour = FMaterial->GetColor();
    DrawScaled(o);
    if (own)
        FMaterial = std::move(own);
}

void TSectie::DrawScaled(const TSectionDrawOptions& o)
{
    if (!o.Canvas)
        return;
    ICanvas& canvas = *o.Canvas;
    const TColor colour = o.Colour >= 0 ? static_cast<TColor>(o.Colour) : static_cast<TColor>(FMaterial->GetColor());
    if (!FOutlineMade)
        BuildOutline(o.Reorient, kDefaultSegments, true, false);

    const TBrushStyle savedBrush = canvas.BrushStyle();
    const TPenMode savedMode = canvas.PenMode();
    canvas.SetBrushStyle(o.Brush);
    canvas.SetPenWidth(static_cast<int>(std::nearbyint(o.PenWidth * o.PenWidthFactor)));
    canvas.SetPenMode(FMaterial->IsHole() ? TPenMode::MergePenNot : TPenMode::Copy);
    // Hatching is drawn in black.
    canvas.SetBrushColor(o.Brush == TBrushStyle::Solid ? colour : clBlack);

    const TWorldMap map(o, true);
    std::vector<TPoint> points;
    points.reserve(FOutline.size() + 1);
    for (const TPolygonPoint& p : FOutline)
        points.push_back(map.Pixel(p.Y, p.Z));

    if (IsPlainOutline(FShape) || IsSlitOutline(FShape)) {
        if (o.Filled && o.FillAsRegion) {
            canvas.FillRegion(TRegion::Polygon(points), canvas.BrushColor());
            std::vector<TPoint> closed = points;
            if (!closed.empty())
                closed.push_back(closed.front());
            canvas.Polyline(closed);
        } else if (o.Filled) {
            canvas.Polygon(points);
        } else {
            std::vector<TPoint> line = points;
            if (o.Closed && !line.empty())
                line.push_back(line.front());
            canvas.Polyline(line);
        }
        if (IsSlitOutline(FShape) && points.size() >= 2) {
            // The slit joins the outer contour to the inner one: painted over so that it does not show.
            canvas.SetPenColor(o.Filled ? canvas.BrushColor() : o.WindowColour);
            canvas.Polyline({points.front(), points.back()});
            canvas.SetPenColor(o.PenColour);
        }
    } else if (FShape == shape::kRoundBar) {
        canvas.SetBrushStyle(o.Filled ? o.Brush : TBrushStyle::Clear);
        canvas.Ellipse(CircleBox(map, FDimensions[0] / 2, o.Rotation));
    } else if (FShape == shape::kCircularHollow) {
        const TRect outer = CircleBox(map, FDimensions[0] / 2, o.Rotation);
        const TRect inner = CircleBox(map, FDimensions[0] / 2 - FDimensions[1], o.Rotation);
        if (o.Filled)
            canvas.FillRegion(TRegion::Combine(EllipseRegion(outer), EllipseRegion(inner), TRegionOp::Diff),
                              canvas.BrushColor());
        canvas.SetBrushStyle(TBrushStyle::Clear);
        canvas.Ellipse(outer);
        canvas.Ellipse(inner);
    }
    canvas.SetPenMode(savedMode);

    if (FShape == shape::kUserPolygon && o.NumberPoints) {
        for (size_t k = 0; k < FOutline.size(); ++k) {
            const std::string text = std::to_string(static_cast<int>(k) + 1 + o.NumberOffset);
            const TSize size = canvas.TextExtent(text);
            const bool right = FOutline[k].Y >= FYs;
            const bool above = FOutline[k].Z > FZs;
            const int32_t x = right ? points[k].X : points[k].X - size.Cx;
            const int32_t y = above ? points[k].Y - size.Cy : points[k].Y;
            canvas.TextOut(x, y, text, TTextAnchor::Top);
        }
    }
    canvas.SetPenWidth(o.PenWidth);

    // Solid parts first, then the holes over them.
    ForEachPartSolidFirst(FConnectedList, o, o.SkipHoles, [](TSectie& part, TSectionDrawOptions& po) {
        po.NumberPoints = po.NumberPartPoints;
        po.NumberOffset = 0;
        part.DrawScaled(po);
    });
    canvas.SetBrushStyle(savedBrush);
}

void TSectie::ExportOutline(const TSectionDrawOptions& o, bool polylineMode, const TOutlineExport& out)
{
    if (!FOutlineMade)
        BuildOutline(true, kDefaultSegments, true, false);
    const TWorldMap map(o, false);
    auto at = [&](const TPolygonPoint& p, double& x, double& y) { map.Map(p.Y, p.Z, x, y); };
    auto circle = [&](double radius) {
        if (!out.AddCircle)
            return;
        double x = 0, y = 0;
        map.Map(0, 0, x, y);
        out.AddCircle(x, y, radius * map.ScaleY());
    };

    if (FShape == shape::kRoundBar) {
        circle(FDimensions[0] / 2);
    } else if (FShape == shape::kCircularHollow) {
        circle(FDimensions[0] / 2);
        circle(FDimensions[0] / 2 - FDimensions[1]);
    } else if (polylineMode && (IsPlainOutline(FShape) || IsSlitOutline(FShape))) {
        // A hollow section is its outer and its inner contour, without the slit between them.
        size_t split = FOutline.size();
        if (FShape == shape::kRectangularHollowSharp)
            split = std::min<size_t>(6, FOutline.size());
        else if (IsSlitOutline(FShape))
            split = FOutline.size() / 2;
        auto polyline = [&](size_t from, size_t to) {
            if (from >= to)
                return;
            if (out.BeginPolyline)
                out.BeginPolyline();
            for (size_t k = from; k < to; ++k) {
                double x = 0, y = 0;
                at(FOutline[k], x, y);
                if (out.AddVertex)
                    out.AddVertex(x, y);
            }
            if (out.EndPolyline)
                out.EndPolyline();
        };
        polyline(0, split);
        polyline(split, FOutline.size());
    } else if (!polylineMode && out.AddLine) {
        const size_t n = FOutline.size();
        for (size_t k = 0; k < n; ++k) {
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            at(FOutline[k], x1, y1);
            at(FOutline[(k + 1) % n], x2, y2);
            out.AddLine(x1, y1, x2, y2);
        }
    }

    ForEachPartSolidFirst(FConnectedList, o, false,
                          [&](TSectie& part, TSectionDrawOptions& po) { part.ExportOutline(po, polylineMode, out); });
}

} // namespace veltrik
