#include "views/BarSolid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <limits>
#include <optional>

#include "base/DrawingDevice.h"
#include "model/BarGeometry.h"
#include "model/BarOrientation.h"
#include "model/BarSectionRecord.h"
#include "model/ByteImage.h"
#include "model/RenderedSectionOutlines.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TInstellingen.h"
#include "model/TSectie.h"
#include "model/TriangularTube.h"
#include "views/HiddenLineOutlines.h"
#include "views/StructureDrawing.h"
#include "views/TRendering.h"
#include "views/ViewProjection.h"

namespace veltrik {

bool SolidDrawingSuspended = false;

namespace {

using rendering::TPolygonen;
using rendering::TPolygoon;

constexpr double kMillimetresPerMetre = 1000;
constexpr double kVerticalBarCosine = 1e-6;
constexpr double kRightAngleWithMargin = 1.5807963267949; // π/2 + 0.01
constexpr double kDepthScale = 1000;                      // depths of the hidden-line lists, in integers
constexpr int32_t kHiddenLineScale = 5;                   // the hidden-line test works in fifths of a pixel
constexpr int kPolygonShape = 12;

// What one call reads of the display settings.
struct TSolidStyle {
    bool Full = false;
    bool Orient = false;
    bool AllLines = true;
    bool Shaded = false;
    bool Axes = false;
};

TSolidStyle StyleOf(int View)
{
    TSolidStyle s;
    s.Full = DisplayOptionOn(doFullDrawing, View);
    s.Orient = DisplayOptionOn(doOrientations, View);
    if (Instellingen) {
        s.AllLines = Instellingen->DrawHiddenLines != 0;
        s.Shaded = Instellingen->GetRenderedView() != 0 && ActiveRendering != nullptr;
        s.Axes = Instellingen->GetLocalAxesShown(View) != 0;
    }
    return s;
}

int ShapeOf(const TBarRecord& b)
{
    return RecordShape(b.Section);
}

void SetShapeOf(TBarRecord& b, int shape)
{
    byteimage::Put<TFixedSectionRecord::kSize, int16_t>(b.Section.Bytes, TFixedSectionRecord::kShape,
                                                        static_cast<int16_t>(shape));
}

bool BarIsVertical(int32_t Bar)
{
    double plan = 0;
    return std::fabs(std::cos(BarSlopeAndPlanLength(Bar, plan))) < kVerticalBarCosine;
}

TVector3 Apply(const TMatrix4& M, double x, double y, double z)
{
    return {M(1, 1) * x + M(1, 2) * y + M(1, 3) * z + M(1, 4), M(2, 1) * x + M(2, 2) * y + M(2, 3) * z + M(2, 4),
            M(3, 1) * x + M(3, 2) * y + M(3, 3) * z + M(3, 4)};
}

// Width and height (m) of the section for its insertion point.
void InsertionExtents(const TBarRecord& b, double& w, double& h)
{
    const int shape = ShapeOf(b);
    auto d = [&b](int k) { return RecordDimension(b.Section, k) / kMillimetresPerMetre; };
    w = d(1);
    if (shape < 10 || shape == 13)
        h = d(2);
    else if (shape == 20)
        h = HexagonShapeTerm(RecordDimension(b.Section, 1), RecordDimension(b.Section, 3),
                             RecordDimension(b.Section, 2)) /
            kMillimetresPerMetre;
    else
        h = d(1);
    if (shape == kPolygonShape && b.SectionObject) {
        const TSectie& s = *b.SectionObject;
        w = (s.GetExtent(true, false, true) - s.GetExtent(true, true, true)) / kMillimetresPerMetre;
        h = (s.GetExtent(false, false, true) - s.GetExtent(false, true, true)) / kMillimetresPerMetre;
    }
}

// The bar's local axes with another origin: BarTransform is the same rotation wherever its origin lies.
TMatrix4 WithOrigin(TMatrix4 M, const TVector3& O)
{
    M(1, 4) = O.x;
    M(2, 4) = O.y;
    M(3, 4) = O.z;
    return M;
}

// The local-to-world matrices of outlines along the bar, their origins at the insertion point: the bar's
// axes and the offset of its insertion point are worked out once for all its outlines.
class TOutlinePlacing {
public:
    explicit TOutlinePlacing(int32_t Bar) : FBar(Bar)
    {
        const TBarRecord& b = *BarTable[Bar];
        FStart = NodePoint(b.StartNode);
        FEnd = NodePoint(b.EndNode);
        FAxes = BarTransform(Bar, FStart);
        double w = 0, h = 0;
        InsertionExtents(b, w, h);
        InsertionPointOffset(b.InsertionPoint, w, h, FDz, FDy);
        if (b.Mirrored) {
            if (BarIsVertical(Bar))
                FDz = -FDz;
            FDy = -FDy;
        }
    }
    // The matrix of the outline at fraction t, 0 at the start node and 1 at the end node.
    TMatrix4 At(double t) const
    {
        TVector3 O = FStart;
        if (t == 1)
            O = FEnd;
        else if (t != 0)
            O = {FStart.x + t * (FEnd.x - FStart.x), FStart.y + t * (FEnd.y - FStart.y),
                 FStart.z + t * (FEnd.z - FStart.z)};
        TMatrix4 M = t == 0 ? FAxes : WithOrigin(FAxes, O);
        if (FDz != 0 || FDy != 0)
            M = WithOrigin(M, Apply(M, 0, FDy, FDz));
        return M;
    }

private:
    int32_t FBar;
    TVector3 FStart, FEnd;
    TMatrix4 FAxes;
    double FDz = 0, FDy = 0;
};

// A corner of a placed outline: its world point, its depth in the view (greater = nearer) and its pixel.
struct TPlacedPoint {
    TVector3 World;
    double Depth = 0;
    TPoint Screen{};
};
// Points 1..Count of an outline placed on the bar and projected; element 0 is not used, as in the section
// outlines.
using TPlacedOutline = std::vector<TPlacedPoint>;
// An outline in the section plane (metres), points 1..Count.
using TLocalOutline = std::vector<TVector3>;

// Points 1..Count from the section plane to the world, then into the view, exactly as nodes are projected.
void PlaceOutline(int View, const TMatrix4& M, const TLocalOutline& Local, int Count, TPlacedOutline& P)
{
    const TViewProjector projector(View);
    const size_t n = Local.empty() ? 0 : std::min(static_cast<size_t>(std::max(Count, 0)), Local.size() - 1);
    P.resize(n + 1);
    for (size_t k = 1; k <= n; ++k) {
        TPlacedPoint& p = P[k];
        p.World = Apply(M, Local[k].x, Local[k].y, Local[k].z);
        TPoint2D plane;
        projector.Project(p.World, plane, p.Depth);
        p.Screen = {};
        projector.ToScreen(plane, p.Screen);
    }
}

template <typename Points> void ToLocal(const Points& P, int Count, TLocalOutline& Local)
{
    const size_t n = P.empty() ? 0 : std::min(static_cast<size_t>(std::max(Count, 0)), P.size() - 1);
    Local.resize(n + 1);
    for (size_t k = 1; k <= n; ++k)
        Local[k] = {P[k].X, P[k].Y, P[k].Z};
}

void MoveTo(const TPlacedOutline& P, int k)
{
    const TPoint s = P[static_cast<size_t>(k)].Screen;
    DevMoveTo(s.X, s.Y);
}
void LineTo(const TPlacedOutline& P, int k)
{
    const TPoint s = P[static_cast<size_t>(k)].Screen;
    DevLineTo(s.X, s.Y);
}
// A closed line through points First..Last.
void ClosedLine(const TPlacedOutline& P, int First, int Last)
{
    if (Last < First || static_cast<size_t>(Last) >= P.size())
        return;
    MoveTo(P, First);
    for (int k = First + 1; k <= Last; ++k)
        LineTo(P, k);
    LineTo(P, First);
}

void AddRenderPoint(const TPlacedPoint& p, TPolygoon& f)
{
    f.Points.push_back(p.Screen);
    f.Depths.push_back(p.Depth);
    f.Coordinates.push_back(p.World);
}

// The corners of one face, handed to the renderer without a list of their own.
class TFaceCorners {
public:
    void Clear() { FCount = 0; }
    void Add(const TPlacedPoint& p)
    {
        if (FCount == kMaxCorners)
            return;
        FPoints[FCount] = p.Screen;
        FDepths[FCount] = p.Depth;
        FCoordinates[FCount] = p.World;
        ++FCount;
    }
    void Render(bool Flip) const
    {
        ActiveRendering->RenderFace(FPoints.data(), FDepths.data(), FCoordinates.data(), FCount, Flip);
    }

private:
    static constexpr size_t kMaxCorners = kMaxFastOutlinePoints;
    std::array<TPoint, kMaxCorners> FPoints{};
    std::array<double, kMaxCorners> FDepths{};
    std::array<TVector3, kMaxCorners> FCoordinates{};
    size_t FCount = 0;
};

// The corners of the next face, emptied.
TFaceCorners& FaceCorners()
{
    static thread_local TFaceCorners corners;
    corners.Clear();
    return corners;
}

// One face of a polygon prism rendered alone. Its list is kept between calls, so that the faces of a
// redraw reuse the same memory.
TPolygonen& FaceList()
{
    static thread_local TPolygonen faces(1);
    return faces;
}

TPolygoon& ScratchFace()
{
    TPolygoon& f = FaceList()[0];
    f.Points.clear();
    f.Depths.clear();
    f.Coordinates.clear();
    f.HoleOf = 0;
    return f;
}

void RenderScratchFace(bool Flip)
{
    ActiveRendering->RenderPolygons(FaceList(), Flip);
}

// One end outline: a face in the shaded style, else its lines by the shape.
void DrawSectionEnd(int Shape, const TPlacedOutline& P, int Count, bool Flip, bool Shaded)
{
    if (Count <= 0)
        return;
    if (Shaded) {
        TFaceCorners& f = FaceCorners();
        for (int k = 1; k <= Count; ++k)
            f.Add(P[static_cast<size_t>(k)]);
        f.Render(Flip);
        return;
    }
    switch (Shape) {
    case 0: {
        if (Count < 7)
            return;
        // The local axes: y blue, z red.
        const TColor kept = DeviceCanvas ? DeviceCanvas->PenColor() : clBlack;
        if (DeviceCanvas)
            DeviceCanvas->SetPenColor(clBlue);
        MoveTo(P, 1);
        LineTo(P, 2);
        MoveTo(P, 3);
        LineTo(P, 1);
        LineTo(P, 4);
        if (DeviceCanvas)
            DeviceCanvas->SetPenColor(clRed);
        LineTo(P, 5);
        LineTo(P, 6);
        MoveTo(P, 7);
        LineTo(P, 5);
        if (DeviceCanvas)
            DeviceCanvas->SetPenColor(kept);
        return;
    }
    case 9:
        ClosedLine(P, 1, 4);
        ClosedLine(P, 5, 8);
        return;
    case 11:
    case 20:
        ClosedLine(P, 1, 12);
        ClosedLine(P, 13, 24);
        return;
    case 13: {
        const int half = Count / 2;
        ClosedLine(P, 1, half);
        ClosedLine(P, half + 1, Count);
        return;
    }
    default:
        if ((Shape >= 1 && Shape <= 8) || Shape == 10)
            ClosedLine(P, 1, Count);
        return;
    }
}

int ModeAtStart(const TBarRecord& b)
{
    return b.Tapered ? 1 : 0;
}
int ModeAtEnd(const TBarRecord& b)
{
    return b.Tapered ? 2 : 0;
}

// The local outlines of the bars of one redraw. Building one takes the section's dimensions apart (and for
// the full outlines makes a section object and integrates its outline); most bars share a few sections, so
// each outline is built once. The full outline of a section object (polygon sections) is not keyed by its
// content and is always built afresh, and so are the axis symbols, which follow the local-axis setting.
class TOutlineCache {
public:
    static constexpr char kFast = 'f', kFull = 'p';

    // The outline of Bar of the Kind for Mode, or null when it is not held yet.
    const TLocalOutline* Find(char Kind, int32_t Bar, int Mode)
    {
        const TBarRecord& b = *BarTable[Bar];
        MakeTail(Bar, Mode);
        // Mostly the bar before had the same section: compared without a key.
        if (FLast && FLastKind == Kind && FLastTail == FTail &&
            std::equal(b.Section.Bytes.begin(), b.Section.Bytes.end(), FLastSection.begin(), FLastSection.end()))
            return FLast;
        FKey.assign(1, Kind);
        FKey.append(reinterpret_cast<const char*>(b.Section.Bytes.data()), b.Section.Bytes.size());
        FKey.append(FTail.begin(), FTail.end());
        const auto it = FOutlines.find(FKey);
        if (it == FOutlines.end())
            return nullptr;
        Remember(Kind, b, &it->second);
        return &it->second;
    }
    // Keeps Outline for the bar of the last Find.
    void Keep(int32_t Bar, const TLocalOutline& Outline)
    {
        if (FOutlines.size() >= kLimit)
            Clear();
        Remember(FKey[0], *BarTable[Bar], &FOutlines.emplace(FKey, Outline).first->second);
    }
    void Clear()
    {
        FOutlines.clear();
        FLast = nullptr;
    }

private:
    static constexpr size_t kLimit = 512;
    // Mode, the taper flag, its two heights, the two eccentricities, the mirror and the vertical flag.
    using TTail = std::array<char, sizeof(int) + sizeof(uint8_t) + 4 * sizeof(double) + 2 * sizeof(uint8_t)>;

    // What the outline depends on besides the section record.
    void MakeTail(int32_t Bar, int Mode)
    {
        const TBarRecord& b = *BarTable[Bar];
        char* at = FTail.data();
        auto add = [&at](const auto& v) {
            std::memcpy(at, &v, sizeof(v));
            at += sizeof(v);
        };
        add(Mode);
        add(static_cast<uint8_t>(b.Tapered));
        add(static_cast<double>(b.TaperStart));
        add(static_cast<double>(b.TaperEnd));
        add(static_cast<double>(b.EccentricityY));
        add(static_cast<double>(b.EccentricityZ));
        add(static_cast<uint8_t>(b.Mirrored));
        // A mirrored outline turns about z on a vertical bar, about y on any other.
        add(static_cast<uint8_t>(b.Mirrored && BarIsVertical(Bar)));
    }
    void Remember(char Kind, const TBarRecord& b, const TLocalOutline* Outline)
    {
        FLast = Outline;
        FLastKind = Kind;
        FLastTail = FTail;
        FLastSection.assign(b.Section.Bytes.begin(), b.Section.Bytes.end());
    }

    std::unordered_map<std::string, TLocalOutline> FOutlines;
    std::string FKey;
    TTail FTail{}, FLastTail{};
    std::vector<uint8_t> FLastSection;
    char FLastKind = 0;
    const TLocalOutline* FLast = nullptr;
};

TOutlineCache& OutlineCache()
{
    static TOutlineCache cache;
    return cache;
}

// The parametric outline at fraction t, placed and projected; Count 0 when the shape has none.
void FastOutlineAt(int View, int32_t Bar, const TOutlinePlacing& Placing, double t, int Mode, int& Count,
                   TPlacedOutline& P)
{
    Count = 0;
    const int shape = ShapeOf(*BarTable[Bar]);
    const bool cached = shape != 0 && shape != kPolygonShape;
    const TLocalOutline* local = cached ? OutlineCache().Find(TOutlineCache::kFast, Bar, Mode) : nullptr;
    static thread_local TLocalOutline built;
    if (!local) {
        TFastOutlinePoints points;
        int n = 0;
        BuildSectionOutline(Bar, n, points, Mode);
        ToLocal(points, n, built);
        if (cached)
            OutlineCache().Keep(Bar, built);
        local = &built;
    }
    Count = static_cast<int>(local->size()) - 1;
    PlaceOutline(View, Placing.At(t), *local, Count, P);
}

void PolygonOutlineAt(int View, int32_t Bar, const TOutlinePlacing& Placing, double t, int Mode, int& Count,
                      TPlacedOutline& P)
{
    Count = 0;
    static thread_local TPuntArray points;
    static thread_local TLocalOutline built;
    const TLocalOutline* local = nullptr;
    if (ShapeOf(*BarTable[Bar]) == kPolygonShape) {
        points.clear();
        int n = 0;
        BuildPolygonOutline(Bar, n, points, Mode);
        ToLocal(points, n, built);
        local = &built;
    } else if (!(local = OutlineCache().Find(TOutlineCache::kFull, Bar, Mode))) {
        points.clear();
        int n = 0;
        BuildPolygonOutline(Bar, n, points, Mode);
        ToLocal(points, n, built);
        if (static_cast<size_t>(n) + 1 == points.size())
            OutlineCache().Keep(Bar, built);
        local = &built;
    }
    Count = static_cast<int>(local->size()) - 1;
    PlaceOutline(View, Placing.At(t), *local, Count, P);
}

void ConnectedOutlineAt(int View, int32_t Bar, const TOutlinePlacing& Placing, TSectie* Section, double t, int Mode,
                        double Ys, double Zs, int& Count, TPlacedOutline& P)
{
    Count = 0;
    TPuntArray points;
    int n = 0;
    BuildSectionOutlineOf(Bar, Section, n, Ys, Zs, points, Mode);
    TLocalOutline local;
    ToLocal(points, n, local);
    Count = static_cast<int>(local.size()) - 1;
    PlaceOutline(View, Placing.At(t), local, Count, P);
}

// The offsets of a section's own parts: its reference point taken off.
void ReducedOffsets(const TSectie& Section, double Ys, double Zs, double& ys, double& zs)
{
    TPolygonPoint o;
    Section.GetOffsets(o);
    ys = Ys - o.Y;
    zs = Zs - o.Z;
}

// A connected section's outline as a line from point 1 by its own shape.
void ConnectedOutlineLines(int Shape, const TPlacedOutline& P, int Count)
{
    if (Count <= 0)
        return;
    if ((Shape >= 1 && Shape <= 10) || Shape == kPolygonShape) {
        ClosedLine(P, 1, Count);
    } else if (Shape == 13) {
        const int half = Count / 2;
        ClosedLine(P, 1, half);
        ClosedLine(P, half + 1, Count);
    } else if (Shape == 20) {
        ClosedLine(P, 1, 12);
        ClosedLine(P, 13, 24);
    } else {
        MoveTo(P, 1);
    }
}

void DrawConnectedSectionWire(int View, int32_t Bar, const TOutlinePlacing& Placing, TSectie* Section, double Ys,
                              double Zs)
{
    const TBarRecord& b = *BarTable[Bar];
    int n1 = 0, n2 = 0;
    TPlacedOutline start, end;
    ConnectedOutlineAt(View, Bar, Placing, Section, 0, ModeAtStart(b), Ys, Zs, n1, start);
    ConnectedOutlineAt(View, Bar, Placing, Section, 1, ModeAtEnd(b), Ys, Zs, n2, end);
    ConnectedOutlineLines(Section->GetShape(), start, n1);
    ConnectedOutlineLines(Section->GetShape(), end, n2);
    for (int k = 1; k <= std::min(n1, n2); ++k) {
        MoveTo(start, k);
        LineTo(end, k);
    }
    double ys = 0, zs = 0;
    ReducedOffsets(*Section, Ys, Zs, ys, zs);
    for (int i = 1; i <= Section->GetConnectedSectionCount(); ++i)
        if (TSectie* part = Section->GetConnectedSection(i))
            DrawConnectedSectionWire(View, Bar, Placing, part, ys, zs);
}

void DrawConnectedOutlineAt(int Kind, int View, int32_t Bar, const TOutlinePlacing& Placing, double Ys, double Zs,
                            TSectie* Section)
{
    const double t = Kind == 1 ? 0.125 : Kind == 2 ? 0.875 : 0.5;
    int n = 0;
    TPlacedOutline P;
    ConnectedOutlineAt(View, Bar, Placing, Section, t, Kind, Ys, Zs, n, P);
    ClosedLine(P, 1, n);
    double ys = 0, zs = 0;
    ReducedOffsets(*Section, Ys, Zs, ys, zs);
    for (int i = 1; i <= Section->GetConnectedSectionCount(); ++i)
        if (TSectie* part = Section->GetConnectedSection(i))
            DrawConnectedOutlineAt(Kind, View, Bar, Placing, ys, zs, part);
}

// ---- hidden-line lists

// A point in drawing units on the device (DevMapPoint); at the screen's scale 1 it is only moved.
TPoint DevicePoint(int32_t x, int32_t y)
{
    if (DeviceScale == 1)
        return {x + DeviceOrigin.X, y + DeviceOrigin.Y};
    return DevMapPoint(x, y);
}

int32_t DepthKey(double depth)
{
    const double d = std::nearbyint(depth * kDepthScale);
    constexpr double kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::isfinite(d) ? std::clamp(d, kMin, kMax) : 0);
}

// The near and far lists of the bar being drawn. They are kept from bar to bar with their polygons' memory:
// a redraw of many thousands of bars then asks for none.
struct TLineLists {
    TMeerderePolygonen Near, Far;
    std::vector<bool> Holes;
    TMeerdereLijnen Lines;

    void Clear()
    {
        for (TMeerderePolygonen* list : {&Near, &Far}) {
            for (auto& poly : *list)
                FSpare.push_back(std::move(poly));
            list->clear();
        }
        Holes.clear();
        Lines.clear();
    }
    // A new polygon at the end of List, in the hidden-line test's fifths of a pixel.
    void Add(const TPlacedOutline& P, int Count, TMeerderePolygonen& List)
    {
        std::vector<TOmtrekPunt> poly;
        if (!FSpare.empty()) {
            poly = std::move(FSpare.back());
            FSpare.pop_back();
            poly.clear();
        }
        for (int k = 1; k <= Count; ++k) {
            const TPlacedPoint& p = P[static_cast<size_t>(k)];
            poly.push_back({p.Screen.X * kHiddenLineScale, p.Screen.Y * kHiddenLineScale, DepthKey(p.Depth)});
        }
        List.push_back(std::move(poly));
    }

private:
    std::vector<std::vector<TOmtrekPunt>> FSpare;
};

void AddConnectedLinePolygons(int View, int32_t Bar, const TOutlinePlacing& Placing, TSectie* Section, double Ys,
                              double Zs, TLineLists& Lists, bool StartNearer)
{
    const TBarRecord& b = *BarTable[Bar];
    int n1 = 0, n2 = 0;
    TPlacedOutline start, end;
    ConnectedOutlineAt(View, Bar, Placing, Section, 0, ModeAtStart(b), Ys, Zs, n1, start);
    ConnectedOutlineAt(View, Bar, Placing, Section, 1, ModeAtEnd(b), Ys, Zs, n2, end);
    Lists.Add(start, n1, StartNearer ? Lists.Near : Lists.Far);
    Lists.Add(end, n2, StartNearer ? Lists.Far : Lists.Near);
    const std::string& material = Section->GetMaterial().GetName();
    Lists.Holes.push_back(!material.empty() && material[0] == '_');
    double ys = 0, zs = 0;
    ReducedOffsets(*Section, Ys, Zs, ys, zs);
    for (int i = 1; i <= Section->GetConnectedSectionCount(); ++i)
        if (TSectie* part = Section->GetConnectedSection(i))
            AddConnectedLinePolygons(View, Bar, Placing, part, ys, zs, Lists, StartNearer);
}

// ---- shaded lists

void AddToRenderPolygons(const TPlacedOutline& P, int Count, int32_t HoleOf, TPolygonen& List)
{
    TPolygoon f;
    for (int k = 1; k <= Count; ++k)
        AddRenderPoint(P[static_cast<size_t>(k)], f);
    f.HoleOf = HoleOf;
    List.push_back(std::move(f));
}

// A part that cannot be placed is dropped with everything it added; drawing goes on.
void AddConnectedRenderPolygons(int View, int32_t Bar, const TOutlinePlacing& Placing, TSectie* Section, double Ys,
                                double Zs, TPolygonen& Near, TPolygonen& Far, bool StartNearer,
                                std::vector<bool>& Holes)
{
    const TBarRecord& b = *BarTable[Bar];
    int n1 = 0, n2 = 0;
    TPlacedOutline start, end;
    ConnectedOutlineAt(View, Bar, Placing, Section, 0, ModeAtStart(b), Ys, Zs, n1, start);
    ConnectedOutlineAt(View, Bar, Placing, Section, 1, ModeAtEnd(b), Ys, Zs, n2, end);
    if (n1 != n2)
        throw std::runtime_error("part outlines differ");
    const std::string& material = Section->GetMaterial().GetName();
    const bool hole = !material.empty() && material[0] == '_';
    AddToRenderPolygons(start, n1, hole ? 1 : 0, StartNearer ? Near : Far);
    AddToRenderPolygons(end, n2, hole ? 1 : 0, StartNearer ? Far : Near);
    Holes.push_back(hole);
    double ys = 0, zs = 0;
    ReducedOffsets(*Section, Ys, Zs, ys, zs);
    for (int i = 1; i <= Section->GetConnectedSectionCount(); ++i) {
        TSectie* part = Section->GetConnectedSection(i);
        if (!part)
            continue;
        const TPolygonen nearKept = Near, farKept = Far;
        const std::vector<bool> holesKept = Holes;
        try {
            AddConnectedRenderPolygons(View, Bar, Placing, part, ys, zs, Near, Far, StartNearer, Holes);
        } catch (const std::exception&) {
            Near = nearKept;
            Far = farKept;
            Holes = holesKept;
        }
    }
}

bool StartIsNearer(int View, const TBarRecord& b)
{
    return NodeTable[b.StartNode]->ViewDepth[View - 1] > NodeTable[b.EndNode]->ViewDepth[View - 1];
}

// The outlines at both ends of the bar being drawn, kept from bar to bar with their memory.
struct TEndOutlines {
    TPlacedOutline Start, End;
};
TEndOutlines& EndOutlines()
{
    static thread_local TEndOutlines ends;
    return ends;
}

// ---- the stages

void ParametricPrism(int View, int32_t Bar, const TOutlinePlacing& Placing, const TSolidStyle& style)
{
    const TBarRecord& b = *BarTable[Bar];
    const int shape = ShapeOf(b);
    int n1 = 0, n2 = 0;
    TPlacedOutline& start = EndOutlines().Start;
    TPlacedOutline& end = EndOutlines().End;
    FastOutlineAt(View, Bar, Placing, 0, ModeAtStart(b), n1, start);
    DrawSectionEnd(shape, start, n1, b.Mirrored != 0, style.Shaded);
    FastOutlineAt(View, Bar, Placing, 1, ModeAtEnd(b), n2, end);
    DrawSectionEnd(shape, end, n2, b.Mirrored == 0, style.Shaded);
    const int count = std::min(n1, n2);
    if (!style.Shaded) {
        for (int i = 1; i <= count; ++i) {
            MoveTo(start, i);
            LineTo(end, i);
        }
        return;
    }
    const bool twoRings = shape == 13 || shape == 20;
    for (int i = 1; i <= count; ++i) {
        int next = i == count ? 1 : i + 1;
        if (twoRings && i == 12)
            next = 1;
        else if (twoRings && i == 24)
            next = 13;
        TFaceCorners& f = FaceCorners();
        f.Add(start[static_cast<size_t>(i)]);
        f.Add(end[static_cast<size_t>(i)]);
        f.Add(end[static_cast<size_t>(next)]);
        f.Add(start[static_cast<size_t>(next)]);
        f.Render(b.Mirrored != 0);
    }
}

void PolygonPrismWire(int View, int32_t Bar, const TOutlinePlacing& Placing)
{
    const TBarRecord& b = *BarTable[Bar];
    int n1 = 0, n2 = 0;
    TPlacedOutline& start = EndOutlines().Start;
    TPlacedOutline& end = EndOutlines().End;
    PolygonOutlineAt(View, Bar, Placing, 0, ModeAtStart(b), n1, start);
    PolygonOutlineAt(View, Bar, Placing, 1, ModeAtEnd(b), n2, end);
    ClosedLine(start, 1, n1);
    ClosedLine(end, 1, n2);
    for (int i = 1; i <= std::min(n1, n2); ++i) {
        MoveTo(start, i);
        LineTo(end, i);
    }
    TSectie* s = b.SectionObject;
    const double ys = s->GetYs(true, true, true), zs = s->GetZs(true, true, true);
    for (int i = 1; i <= s->GetConnectedSectionCount(); ++i)
        if (TSectie* part = s->GetConnectedSection(i))
            DrawConnectedSectionWire(View, Bar, Placing, part, ys, zs);
}

bool NoEndFaceSeen(int View, int32_t Bar)
{
    return ViewProjectionType(View) == 1 && PerspectiveOn() && !EyeBeyondBarEnd(View, Bar);
}

// False when the bar has no outline: the call ends there.
bool HiddenLinePrism(int View, int32_t Bar, const TOutlinePlacing& Placing)
{
    const TBarRecord& b = *BarTable[Bar];
    const bool noEndFace = NoEndFaceSeen(View, Bar);
    const bool startNearer = StartIsNearer(View, b);
    int n1 = 0, n2 = 0;
    TPlacedOutline& start = EndOutlines().Start;
    TPlacedOutline& end = EndOutlines().End;
    PolygonOutlineAt(View, Bar, Placing, 0, ModeAtStart(b), n1, start);
    if (n1 <= 0)
        return false;
    PolygonOutlineAt(View, Bar, Placing, 1, ModeAtEnd(b), n2, end);
    static thread_local TLineLists lists;
    lists.Clear();
    lists.Add(start, n1, startNearer ? lists.Near : lists.Far);
    lists.Add(end, n2, startNearer ? lists.Far : lists.Near);
    lists.Holes.push_back(false);
    if (ShapeOf(b) == kPolygonShape && b.SectionObject) {
        TSectie* s = b.SectionObject;
        const double ys = s->GetYs(true, true, true), zs = s->GetZs(true, true, true);
        for (int i = 1; i <= s->GetConnectedSectionCount(); ++i)
            if (TSectie* part = s->GetConnectedSection(i))
                AddConnectedLinePolygons(View, Bar, Placing, part, ys, zs, lists, startNearer);
    }
    // The test works in fifths of a pixel; its lines come back to pixels. The near outlines' edges, drawn
    // when it fails, are whole pixels times five as well.
    TMeerdereLijnen& lines = lists.Lines;
    if (!HiddenLineOutlines(lists.Near, lists.Far, lines, lists.Holes, noEndFace))
        OutlineEdgesToLines(lists.Near, lines);
    // The bar's lines reach the device in one call.
    if (!DeviceCanvas)
        return true;
    static thread_local std::vector<TPoint> ends;
    ends.clear();
    for (const TLijn& l : lines) {
        ends.push_back(DevicePoint(l.x1 / kHiddenLineScale, l.y1 / kHiddenLineScale));
        ends.push_back(DevicePoint(l.x2 / kHiddenLineScale, l.y2 / kHiddenLineScale));
    }
    if (!ends.empty())
        DeviceCanvas->Lines(ends);
    return true;
}

// False when the bar has no outline: the call ends there.
bool PolygonPrismShaded(int View, int32_t Bar, const TOutlinePlacing& Placing)
{
    const TBarRecord& b = *BarTable[Bar];
    const bool startNearer = StartIsNearer(View, b);
    int n1 = 0, n2 = 0;
    TPlacedOutline& start = EndOutlines().Start;
    TPlacedOutline& end = EndOutlines().End;
    PolygonOutlineAt(View, Bar, Placing, 0, ModeAtStart(b), n1, start);
    if (n1 <= 0)
        return false;
    PolygonOutlineAt(View, Bar, Placing, 1, ModeAtEnd(b), n2, end);
    if (n1 != n2)
        return false;
    TPolygonen nearList, farList;
    std::vector<bool> holes;
    AddToRenderPolygons(start, n1, 0, startNearer ? nearList : farList);
    AddToRenderPolygons(end, n2, 0, startNearer ? farList : nearList);
    holes.push_back(false);
    TSectie* s = b.SectionObject;
    const double ys = s->GetYs(true, true, true), zs = s->GetZs(true, true, true);
    for (int i = 1; i <= s->GetConnectedSectionCount(); ++i) {
        TSectie* part = s->GetConnectedSection(i);
        if (!part)
            continue;
        const TPolygonen nearKept = nearList, farKept = farList;
        const std::vector<bool> holesKept = holes;
        try {
            AddConnectedRenderPolygons(View, Bar, Placing, part, ys, zs, nearList, farList, startNearer, holes);
        } catch (const std::exception&) {
            nearList = nearKept;
            farList = farKept;
            holes = holesKept;
        }
    }
    ActiveRendering->RenderPolygons(nearList, false);
    ActiveRendering->RenderPolygons(farList, false);
    for (size_t k = 0; k < nearList.size() && k < farList.size(); ++k) {
        const TPolygoon& nearPoly = nearList[k];
        const TPolygoon& farPoly = farList[k];
        const size_t count = std::min(nearPoly.Points.size(), farPoly.Points.size());
        for (size_t j = 0; j < count; ++j) {
            const size_t w = (j + 1) % count;
            TPolygoon& f = ScratchFace();
            auto corner = [&f](const TPolygoon& p, size_t i) {
                f.Points.push_back(p.Points[i]);
                f.Depths.push_back(p.Depths[i]);
                f.Coordinates.push_back(p.Coordinates[i]);
            };
            if (nearPoly.HoleOf != 0) {
                corner(nearPoly, j);
                corner(nearPoly, w);
                corner(farPoly, w);
                corner(farPoly, j);
            } else {
                corner(nearPoly, j);
                corner(farPoly, j);
                corner(farPoly, w);
                corner(nearPoly, w);
            }
            RenderScratchFace(false);
        }
    }
    return true;
}

struct TOrientationPlace {
    double t;
    int Mode;
};

std::vector<TOrientationPlace> OrientationPlaces(const TBarRecord& b)
{
    if (b.Tapered)
        return {{0.125, 1}, {0.875, 2}};
    return {{0.5, 0}};
}

void LocalAxisSymbols(int View, int32_t Bar)
{
    TBarRecord& b = *BarTable[Bar];
    const int shape = ShapeOf(b);
    // The parametric outline of shape 0 is the axis symbol; the shape comes back on every way out.
    struct TShapeRestorer {
        TBarRecord& Bar;
        int Shape;
        ~TShapeRestorer() { SetShapeOf(Bar, Shape); }
    } restore{b, shape};
    SetShapeOf(b, 0);
    // Placed as a bar without a section: its insertion point goes by the record's first two dimensions.
    const TOutlinePlacing placing(Bar);
    TPlacedOutline P;
    for (const TOrientationPlace& at : OrientationPlaces(b)) {
        int n = 0;
        FastOutlineAt(View, Bar, placing, at.t, at.Mode, n, P);
        DrawSectionEnd(0, P, n, false, false);
    }
}

void OrientationOutlines(int View, int32_t Bar, const TOutlinePlacing& Placing)
{
    const TBarRecord& b = *BarTable[Bar];
    TPlacedOutline P;
    for (const TOrientationPlace& at : OrientationPlaces(b)) {
        int n = 0;
        FastOutlineAt(View, Bar, Placing, at.t, at.Mode, n, P);
        DrawSectionEnd(ShapeOf(b), P, n, false, false);
    }
}

void PolygonOrientationOutlines(int View, int32_t Bar, const TOutlinePlacing& Placing)
{
    const TBarRecord& b = *BarTable[Bar];
    TSectie* s = b.SectionObject;
    const double ys = s->GetYs(true, true, true), zs = s->GetZs(true, true, true);
    TPlacedOutline P;
    for (const TOrientationPlace& at : OrientationPlaces(b)) {
        int n = 0;
        PolygonOutlineAt(View, Bar, Placing, at.t, at.Mode, n, P);
        ClosedLine(P, 1, n);
        for (int i = 1; i <= s->GetConnectedSectionCount(); ++i)
            if (TSectie* part = s->GetConnectedSection(i))
                DrawConnectedOutlineAt(at.Mode, View, Bar, Placing, ys, zs, part);
    }
}

} // namespace

void ClearSolidOutlineCache()
{
    OutlineCache().Clear();
}

void InsertionPointOffset(int Code, double W, double H, double& dz, double& dy)
{
    dz = 0;
    dy = 0;
    switch (Code) {
    case 1:
        dz = H / 2;
        dy = -W / 2;
        break;
    case 2:
        dz = H / 2;
        break;
    case 3:
        dz = H / 2;
        dy = W / 2;
        break;
    case 4:
        dy = -W / 2;
        break;
    case 6:
        dy = W / 2;
        break;
    case 7:
        dz = -H / 2;
        dy = -W / 2;
        break;
    case 8:
        dz = -H / 2;
        break;
    case 9:
        dz = -H / 2;
        dy = W / 2;
        break;
    default:
        break;
    }
}

bool EyeBeyondBarEnd(int View, int32_t Bar)
{
    if (Bar < 1 || Bar > BarCount || !BarTable[Bar] || View < 1 || View > 3)
        return false;
    const double a = ViewRotation(View) * GeoPi / 180, e = ViewElevation(View) * GeoPi / 180;
    const double d = ViewCameraDistance(View);
    TVector3 c;
    if (AnalyseModel)
        c = {AnalyseModel->ViewCentreX(View), AnalyseModel->ViewCentreY(View), AnalyseModel->ViewCentreZ(View)};
    const TVector3 eye{c.x + std::sin(a) * d * std::cos(e), c.y + std::sin(e) * d, c.z + std::cos(a) * d * std::cos(e)};
    const TVector3 s = NodePoint(BarTable[Bar]->StartNode), t = NodePoint(BarTable[Bar]->EndNode);
    auto angle = [](const TVector3& at, const TVector3& toA, const TVector3& toB) {
        const TVector3 u{toA.x - at.x, toA.y - at.y, toA.z - at.z}, v{toB.x - at.x, toB.y - at.y, toB.z - at.z};
        const double lu = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z),
                     lv = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        if (lu == 0 || lv == 0)
            return 0.0;
        return std::acos(std::clamp((u.x * v.x + u.y * v.y + u.z * v.z) / (lu * lv), -1.0, 1.0));
    };
    return angle(t, s, eye) > kRightAngleWithMargin || angle(s, t, eye) > kRightAngleWithMargin;
}

void DrawBarSolid(int View, int32_t Bar)
{
    if (View < 1 || View > 3 || Bar < 1 || Bar > BarCount || !BarTable[Bar])
        return;
    const TSolidStyle style = StyleOf(View);
    const TBarRecord& b = *BarTable[Bar];
    const int shape = ShapeOf(b);
    const bool polygonObject = shape == kPolygonShape && b.SectionObject;
    std::optional<TOutlinePlacing> placing;
    if (style.Full || (!style.Shaded && style.Orient))
        placing.emplace(Bar);
    if (style.Full && style.AllLines && shape != 0 && shape != kPolygonShape)
        ParametricPrism(View, Bar, *placing, style);
    if (style.Full && style.AllLines && !style.Shaded && polygonObject)
        PolygonPrismWire(View, Bar, *placing);
    if (style.Full && !style.AllLines && shape != 0 && !HiddenLinePrism(View, Bar, *placing))
        return;
    if (style.Full && style.AllLines && style.Shaded && polygonObject && !PolygonPrismShaded(View, Bar, *placing))
        return;
    if (!style.Shaded && style.Axes && (shape != 0 || !style.Orient))
        LocalAxisSymbols(View, Bar);
    if (!style.Shaded && style.Orient && shape != kPolygonShape)
        OrientationOutlines(View, Bar, *placing);
    if (!style.Shaded && style.Orient && polygonObject)
        PolygonOrientationOutlines(View, Bar, *placing);
}

} // namespace veltrik
