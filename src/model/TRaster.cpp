#include "model/TRaster.h"

#include <cmath>

#include "base/BlockFile.h"
#include "base/DrawingDevice.h"
#include "model/CountedLists.h"
#include "platform/Canvas.h"
#include "base/ViewLink.h"

namespace veltrik {

namespace {

// A label stands this far (grid units) from its line when its direction is found.
constexpr double kLabelProbe = 100;
// Quantity of the dimension texts: lengths.
constexpr int kLengthQuantity = 1;

int32_t RoundToInt(double v)
{
    return static_cast<int32_t>(std::nearbyint(v));
}

double PositionOrZero(const TArrayDouble& list, bool last)
{
    if (list.empty())
        return 0;
    return last ? list.back() : list.front();
}

void Line(ICanvas& canvas, const TPoint& a, const TPoint& b)
{
    const TPoint from = DevMapPoint(a.X, a.Y);
    const TPoint to = DevMapPoint(b.X, b.Y);
    canvas.MoveTo(from.X, from.Y);
    canvas.LineTo(to.X, to.Y);
}

// The grid axis (0 x, 1 y, 2 z) along which the labels of the lines of one axis point away from the
// grid, by the plane the grid lies in.
int LabelAxis(int lineAxis, int32_t orientation)
{
    static constexpr int table[3][3] = {
        {2, 1, 1}, // x lines: -z, -y, -y
        {0, 0, 2}, // y lines: -x, -x, -z
        {0, 0, 1}, // z lines: -x, -x, -y
    };
    const int column = orientation == 1 || orientation == 2 ? orientation : 0;
    return table[lineAxis][column];
}

double& Component(TVector3& v, int axis)
{
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

void WritePositions(BlockFile& F, const TArrayDouble& list)
{
    WriteCountedList(F, list, [](BlockFile& f, double d) { WriteDoubleToFile(f, d); });
}

void ReadPositions(BlockFile& F, TArrayDouble& list)
{
    ReadCountedList(F, list, sizeof(double), [](BlockFile& f, double& d) { ReadDoubleFromFile(f, d); });
}

void WriteLabels(BlockFile& F, const TArrayString& list)
{
    WriteCountedList(F, list, [](BlockFile& f, const std::string& s) { WriteStringToFile(f, s); });
}

// Every label carries at least its int32 length.
void ReadLabels(BlockFile& F, TArrayString& list)
{
    ReadCountedList(F, list, sizeof(int32_t), [](BlockFile& f, std::string& s) { ReadStringFromFile(f, s); });
}

} // namespace

TVector3 TRaster::GridToWorld(const TVector3& P) const
{
    const double a = P.x, c = P.y, b = P.z;
    const double x1 = std::cos(RotationXZ) * a - std::sin(RotationXZ) * b;
    const double z1 = std::sin(RotationXZ) * a + std::cos(RotationXZ) * b;
    const double y1 = c;
    const double x2 = std::cos(RotationXY) * x1 - std::sin(RotationXY) * y1;
    const double y2 = std::sin(RotationXY) * x1 + std::cos(RotationXY) * y1;
    const double z2 = z1;
    const double y3 = std::cos(RotationYZ) * y2 - std::sin(RotationYZ) * z2;
    const double z3 = std::sin(RotationYZ) * y2 + std::cos(RotationYZ) * z2;
    const double x3 = x2;
    return {Origin.x + x3, Origin.y + y3, Origin.z + z3};
}

TVector3 TRaster::GridPoint(size_t i, size_t j, size_t k) const
{
    return {XPositions[i], YPositions[j], ZPositions[k]};
}

TPoint TRaster::PixelOf(int View, const TVector3& gridPoint) const
{
    IViewLink& views = ViewLink();
    TPoint pixel;
    views.ViewPlaneToScreen(View, views.ProjectToViewPlane(View, GridToWorld(gridPoint)), pixel);
    return pixel;
}

void TRaster::NearestPointTo(const TVector3& P, double& Distance, TVector3& Nearest) const
{
    if (XPositions.empty() || YPositions.empty() || ZPositions.empty()) {
        Nearest = P;
        return;
    }
    Nearest = GridToWorld(GridPoint(0, 0, 0));
    Distance = Distance3D(Nearest, P);
    for (size_t i = 0; i < XPositions.size(); ++i)
        for (size_t j = 0; j < YPositions.size(); ++j)
            for (size_t k = 0; k < ZPositions.size(); ++k) {
                const TVector3 w = GridToWorld(GridPoint(i, j, k));
                const double d = Distance3D(w, P);
                if (d < Distance) {
                    Distance = d;
                    Nearest = w;
                }
            }
}

void TRaster::NearestScreenPoint(int View, const TPoint& ScreenPt, TVector3& Nearest, double& Distance) const
{
    IViewLink& views = ViewLink();
    if (XPositions.empty() || YPositions.empty() || ZPositions.empty()) {
        TPoint2D plane;
        views.ScreenToViewPlane(View, ScreenPt, plane);
        TVector3 world;
        views.PlanePointToWorld(View, plane, true, world);
        Nearest = world;
        return;
    }
    bool first = true;
    for (size_t i = 0; i < XPositions.size(); ++i)
        for (size_t j = 0; j < YPositions.size(); ++j)
            for (size_t k = 0; k < ZPositions.size(); ++k) {
                const TVector3 g = GridPoint(i, j, k);
                const TPoint px = PixelOf(View, g);
                const double dx = static_cast<double>(px.X) - ScreenPt.X;
                const double dy = static_cast<double>(px.Y) - ScreenPt.Y;
                const double d = std::sqrt(dx * dx + dy * dy);
                if (first || d < Distance) {
                    first = false;
                    Distance = d;
                    Nearest = GridToWorld(g);
                }
            }
}

void TRaster::ViewExtents(double& MinU, double& MinV, double& MaxU, double& MaxV, int View) const
{
    for (int corner = 1; corner <= 8; ++corner) {
        const TVector3 g{PositionOrZero(XPositions, corner >= 5),
                         PositionOrZero(YPositions, !(corner == 1 || corner == 2 || corner == 5 || corner == 6)),
                         PositionOrZero(ZPositions, corner % 2 == 0)};
        const TPoint2D p = ViewLink().ProjectToViewPlane(View, GridToWorld(g));
        MinU = std::min(MinU, p.x);
        MinV = std::min(MinV, p.y);
        MaxU = std::max(MaxU, p.x);
        MaxV = std::max(MaxV, p.y);
    }
}

void TRaster::Draw(ICanvas& Canvas, int View, bool ForOutput) const
{
    if (!(ViewLink().ViewScale(View) > 0))
        return;
    const TColor savedPen = Canvas.PenColor();
    Canvas.SetPenColor(Color);

    const size_t nx = XPositions.size(), ny = YPositions.size(), nz = ZPositions.size();
    if (DrawStyle == 0) {
        for (size_t i = 0; i < nx; ++i)
            for (size_t j = 0; j < ny; ++j)
                for (size_t k = 0; k < nz; ++k) {
                    const TPoint p = PixelOf(View, GridPoint(i, j, k));
                    Line(Canvas, p, {p.X + 1, p.Y + 1});
                }
    } else if (DrawStyle == 1) {
        if (nx >= 2 && ny >= 2 && nz >= 2) {
            // Corner h of cell (i, j, k) takes the upper index on x unless h is 1, 3, 4 or 7, on y unless
            // h is 1, 2, 4 or 6, on z unless h is 1, 2, 3 or 5.
            static constexpr int cornerX[8] = {0, 1, 0, 0, 1, 1, 0, 1};
            static constexpr int cornerY[8] = {0, 0, 1, 0, 1, 0, 1, 1};
            static constexpr int cornerZ[8] = {0, 0, 0, 1, 0, 1, 1, 1};
            static constexpr int edges[12][2] = {{1, 2}, {2, 5}, {5, 3}, {3, 1}, {4, 6}, {6, 8},
                                                 {8, 7}, {7, 4}, {1, 4}, {2, 6}, {5, 8}, {3, 7}};
            for (size_t i = 0; i + 1 < nx; ++i)
                for (size_t j = 0; j + 1 < ny; ++j)
                    for (size_t k = 0; k + 1 < nz; ++k) {
                        TPoint c[8];
                        for (int h = 0; h < 8; ++h)
                            c[h] = PixelOf(View, GridPoint(i + cornerX[h], j + cornerY[h], k + cornerZ[h]));
                        for (const auto& e : edges)
                            Line(Canvas, c[e[0] - 1], c[e[1] - 1]);
                    }
        } else {
            // A planar grid: one list with a single position, cells over the other two.
            const size_t counts[3] = {nx, ny, nz};
            int single = -1, longer = 0;
            for (int axis = 0; axis < 3; ++axis) {
                if (counts[axis] == 1)
                    single = single < 0 ? axis : 3;
                else if (counts[axis] >= 2)
                    ++longer;
            }
            if (single >= 0 && single < 3 && longer == 2) {
                const int a1 = single == 0 ? 1 : 0;
                const int a2 = single == 2 ? 1 : 2;
                const auto point = [&](size_t u, size_t v) {
                    size_t index[3] = {0, 0, 0};
                    index[a1] = u;
                    index[a2] = v;
                    return PixelOf(View, GridPoint(index[0], index[1], index[2]));
                };
                for (size_t u = 0; u + 1 < counts[a1]; ++u)
                    for (size_t v = 0; v + 1 < counts[a2]; ++v) {
                        const TPoint c1 = point(u, v), c2 = point(u + 1, v), c3 = point(u, v + 1),
                                     c4 = point(u + 1, v + 1);
                        Line(Canvas, c1, c2);
                        Line(Canvas, c2, c4);
                        Line(Canvas, c4, c3);
                        Line(Canvas, c3, c1);
                    }
            }
        }
    }

    DrawLabelsAndDimensions(Canvas, View, ForOutput, ViewLink().ViewFontSize());
    Canvas.SetPenColor(savedPen);
}

void TRaster::DrawLabelsAndDimensions(ICanvas& Canvas, int View, bool ForOutput, int R) const
{
    if (!ShowLabels && !ShowDimensions)
        return;
    const TArrayDouble* lists[3] = {&XPositions, &YPositions, &ZPositions};
    const TArrayString* labels[3] = {&XLabels, &YLabels, &ZLabels};

    for (int axis = 0; axis < 3; ++axis) {
        const TArrayDouble& positions = *lists[axis];
        // Labels and dimensions sit at the first position of the two other lists; an axis whose other
        // lists are empty has nowhere to put them.
        if (positions.size() < 2 || lists[(axis + 1) % 3]->empty() || lists[(axis + 2) % 3]->empty())
            continue;
        const int away = LabelAxis(axis, Orientation);

        TPoint previousDimension;
        for (size_t i = 0; i < positions.size(); ++i) {
            TVector3 g{XPositions.front(), YPositions.front(), ZPositions.front()};
            Component(g, axis) = positions[i];
            TVector3 q = g;
            Component(q, away) -= kLabelProbe;
            const TPoint pg = PixelOf(View, g);
            const TPoint pq = PixelOf(View, q);
            const int dx = pq.X - pg.X, dy = pq.Y - pg.Y;
            const double theta = dx == 0 ? (dy > 0 ? GeoHalfPi : -GeoHalfPi) : std::atan2(dy, dx);
            const double c = std::cos(theta), s = std::sin(theta);

            if (ShowLabels) {
                const TPoint e{pg.X + RoundToInt(4 * R * c), pg.Y + RoundToInt(4 * R * s)};
                Line(Canvas, pg, e);
                const TPoint centre{e.X + RoundToInt(R * c), e.Y + RoundToInt(R * s)};
                const std::string text = i < labels[axis]->size() ? (*labels[axis])[i] : std::string();
                ViewLink().DrawAngledText(Canvas, centre, text, false, true, false, ForOutput ? clBlack : Color,
                                          GeoHalfPi - theta);
                const TBrushStyle savedBrush = Canvas.BrushStyle();
                Canvas.SetBrushStyle(TBrushStyle::Clear);
                Canvas.Ellipse(DevMapRect({centre.X - R, centre.Y - R, centre.X + R, centre.Y + R}));
                Canvas.SetBrushStyle(savedBrush);
            }
            if (ShowDimensions) {
                const TPoint d{pg.X + RoundToInt(2 * R * c), pg.Y + RoundToInt(2 * R * s)};
                if (i >= 1)
                    ViewLink().DrawDimension(Canvas, previousDimension, d, ForOutput, kLengthQuantity,
                                             positions[i] - positions[i - 1]);
                previousDimension = d;
            }
        }
    }
}

void TRaster::WriteToFile(BlockFile& F) const
{
    WriteIntegerToFile(F, SubVersion);
    WriteStringToFile(F, Name);
    WriteBooleanToFile(F, Visible);
    WriteBooleanToFile(F, Active);
    WriteBooleanToFile(F, ShowLabels);
    WriteBooleanToFile(F, ShowDimensions);
    WritePositions(F, XPositions);
    WritePositions(F, YPositions);
    WritePositions(F, ZPositions);
    WriteDoubleToFile(F, Origin.x);
    WriteDoubleToFile(F, Origin.y);
    WriteDoubleToFile(F, Origin.z);
    WriteDoubleToFile(F, RotationXZ);
    WriteDoubleToFile(F, RotationXY);
    WriteDoubleToFile(F, RotationYZ);
    WriteIntegerToFile(F, Orientation);
    WriteDoubleToFile(F, Level);
    WriteIntegerToFile(F, static_cast<int32_t>(Color));
    WriteByteToFile(F, DrawStyle);
    WriteLabels(F, XLabels);
    WriteLabels(F, YLabels);
    WriteLabels(F, ZLabels);
}

void TRaster::ReadFromFile(BlockFile& F)
{
    TRaster r;
    int32_t subVersion = 0;
    ReadIntegerFromFile(F, subVersion);
    ReadStringFromFile(F, r.Name);
    ReadBooleanFromFile(F, r.Visible);
    ReadBooleanFromFile(F, r.Active);
    ReadBooleanFromFile(F, r.ShowLabels);
    ReadBooleanFromFile(F, r.ShowDimensions);
    ReadPositions(F, r.XPositions);
    ReadPositions(F, r.YPositions);
    ReadPositions(F, r.ZPositions);
    ReadDoubleFromFile(F, r.Origin.x);
    ReadDoubleFromFile(F, r.Origin.y);
    ReadDoubleFromFile(F, r.Origin.z);
    ReadDoubleFromFile(F, r.RotationXZ);
    ReadDoubleFromFile(F, r.RotationXY);
    if (subVersion > 1) {
        ReadDoubleFromFile(F, r.RotationYZ);
        ReadIntegerFromFile(F, r.Orientation);
        ReadDoubleFromFile(F, r.Level);
    }
    int32_t color = 0;
    ReadIntegerFromFile(F, color);
    r.Color = static_cast<TColor>(color);
    ReadByteFromFile(F, r.DrawStyle);
    ReadLabels(F, r.XLabels);
    ReadLabels(F, r.YLabels);
    ReadLabels(F, r.ZLabels);
    if (subVersion <= 1)
        r.DeriveOrientation();
    *this = std::move(r);
}

void TRaster::DeriveOrientation()
{
    RotationYZ = 0;
    if (YPositions.size() == 1) {
        Orientation = 0;
    } else if (ZPositions.size() == 1) {
        Orientation = 1;
    } else if (XPositions.size() == 1) {
        Orientation = 2;
    } else {
        // The axis with the fewest positions, ties to the earlier axis: x is the Y-Z plane's normal, y the
        // X-Z plane's, z the X-Y plane's.
        size_t fewest = XPositions.size();
        Orientation = 2;
        if (YPositions.size() < fewest) {
            fewest = YPositions.size();
            Orientation = 0;
        }
        if (ZPositions.size() < fewest)
            Orientation = 1;
    }
    const TArrayDouble& normal = Orientation == 0 ? YPositions : Orientation == 1 ? ZPositions : XPositions;
    Level = normal.empty() ? 0 : normal.front();
}

} // namespace veltrik
