#include "views/BarSolid.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <limits>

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
constexpr double kDepthScale = 1000;                       // depths of the hidden-line lists, in integers
constexpr int32_t kHiddenLineScale = 5;                    // the hidden-line test works in fifths of a pixel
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

int ShapeOf(const TBarRecord& b) { return RecordShape(b.Section); }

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

// The local-to-world matrix of the outline at fraction t along the bar, its origin at the insertion point.
TMatrix4 OutlineTransform(int32_t Bar, double t)
{
    const TBarRecord& b = *BarTable[Bar];
    const TVector3 s = NodePoint(b.StartNode), e = NodePoint(b.EndNode);
    TVector3 O = s;
    if (t == 1)
        O = e;
    else if (t != 0)
        O = {s.x + t * (e.x - s.x), s.y + t * (e.y - s.y), s.z + t * (e.z - s.z)};
    TMatrix4 M = BarTransform(Bar, O);
    double w = 0, h = 0, dz = 0, dy = 0;
    InsertionExtents(b, w, h);
    InsertionPointOffset(b.InsertionPoint, w, h, dz, dy);
    if (b.Mirrored) {
        if (BarIsVertical(Bar))
            dz = -dz;
        dy = -dy;
    }
    if (dz != 0 || dy != 0)
        M = BarTransform(Bar, Apply(M, 0, dy, dz));
    return M;
}

// Points 1..Count from the section plane to the world, then into the view.
template <typename Points> void PlaceOutline(int View, const TMatrix4& M, int Count, Points& P)
{
    const int v = View - 1;
    for (int k = 1; k <= Count && static_cast<size_t>(k) < P.size(); ++k) {
        TNodeData& p = P[static_cast<size_t>(k)];
        const TVector3 w = Apply(M, p.X, p.Y, p.Z);
        p.X = w.x;
        p.Y = w.y;
        p.Z = w.z;
        TPoint2D plane;
        double depth = 0;
        ProjectPointToView(View, w, plane, depth);
        p.ViewPlane[v][0] = plane.x;
        p.ViewPlane[v][1] = plane.y;
        p.ViewDepth[v] = depth;
        TPoint s{};
        ViewPlaneToScreen(View, plane, s);
        p.ScreenPoint[v][0] = s.X;
        p.ScreenPoint[v][1] = s.Y;
    }
}

TPoint ScreenOf(int View, const TNodeData& p) { return {p.ScreenPoint[View - 1][0], p.ScreenPoint[View - 1][1]}; }

template <typename Points> void MoveTo(int View, const Points& P, int k)
{
    const TPoint s = ScreenOf(View, P[static_cast<size_t>(k)]);
    DevMoveTo(s.X, s.Y);
}
template <typename Points> void LineTo(int View, const Points& P, int k)
{
    const TPoint s = ScreenOf(View, P[static_cast<size_t>(k)]);
    DevLineTo(s.X, s.Y);
}
// A closed line through points First..Last.
template <typename Points> void ClosedLine(int View, const Points& P, int First, int Last)
{
    if (Last < First || static_cast<size_t>(Last) >= P.size())
        return;
    MoveTo(View, P, First);
    for (int k = First + 1; k <= Last; ++k)
        LineTo(View, P, k);
    LineTo(View, P, First);
}

template <typename Points> void AddRenderPoint(int View, const Points& P, int k, TPolygoon& f)
{
    const TNodeData& p = P[static_cast<size_t>(k)];
    f.Points.push_back(ScreenOf(View, p));
    f.Depths.push_back(p.ViewDepth[View - 1]);
    f.Coordinates.push_back({p.X, p.Y, p.Z});
}

// One face rendered alone. Its list is kept between calls, so that the many thousands of faces of a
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

void RenderScratchFace(bool Flip) { ActiveRendering->RenderPolygons(FaceList(), Flip); }

// One end outline: a face in the shaded style, else its lines by the shape.
template <typename Points> void DrawSectionEnd(int View, int Shape, const Points& P, int Count, bool Flip, bool Shaded)
{
    if (Count <= 0)
        return;
    if (Shaded) {
        TPolygoon& f = ScratchFace();
        for (int k = 1; k <= Count; ++k)
            AddRenderPoint(View, P, k, f);
        RenderScratchFace(Flip);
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
        MoveTo(View, P, 1);
        LineTo(View, P, 2);
        MoveTo(View, P, 3);
        LineTo(View, P, 1);
        LineTo(View, P, 4);
        if (DeviceCanvas)
            DeviceCanvas->SetPenColor(clRed);
        LineTo(View, P, 5);
        LineTo(View, P, 6);
        MoveTo(View, P, 7);
        LineTo(View, P, 5);
        if (DeviceCanvas)
            DeviceCanvas->SetPenColor(kept);
        return;
    }
    case 9:
        ClosedLine(View, P, 1, 4);
        ClosedLine(View, P, 5, 8);
        return;
    case 11:
    case 20:
        ClosedLine(View, P, 1, 12);
        ClosedLine(View, P, 13, 24);
        return;
    case 13: {
        const int half = Count / 2;
        ClosedLine(View, P, 1, half);
        ClosedLine(View, P, half + 1, Count);
        return;
    }
    default:
        if ((Shape >= 1 && Shape <= 8) || Shape == 10)
            ClosedLine(View, P, 1, Count);
        return;
    }
}

int ModeAtStart(const TBarRecord& b) { return b.Tapered ? 1 : 0; }
int ModeAtEnd(const TBarRecord& b) { return b.Tapered ? 2 : 0; }

// The parametric outline at fraction t, placed and projected; Count 0 when the shape has none.
void FastOutlineAt(int View, int32_t Bar, double t, int Mode, int& Count, TFastOutlinePoints& P)
{
    Count = 0;
    P = {};
    BuildSectionOutline(Bar, Count, P, Mode);
    PlaceOutline(View, OutlineTransform(Bar, t), Count, P);
}

// The local outlines of the bars of one redraw. Building one makes a section object and integrates its
// outline; most bars share a few sections, so each outline is built once. A section object (polygon
// sections) is not keyed by its content and is always built afresh.
std::unordered_map<std::string, TPuntArray>& OutlineCache()
{
    static std::unordered_map<std::string, TPuntArray> cache;
    return cache;
}
constexpr size_t kOutlineCacheLimit = 512;

std::string OutlineKey(int32_t Bar, int Mode)
{
    const TBarRecord& b = *BarTable[Bar];
    std::string key(reinterpret_cast<const char*>(b.Section.Bytes.data()), b.Section.Bytes.size());
    auto add = [&key](const auto& v) { key.append(reinterpret_cast<const char*>(&v), sizeof(v)); };
    add(Mode);
    add(static_cast<uint8_t>(b.Tapered));
    add(static_cast<double>(b.TaperStart));
    add(static_cast<double>(b.TaperEnd));
    add(static_cast<double>(b.EccentricityY));
    add(static_cast<double>(b.EccentricityZ));
    add(static_cast<uint8_t>(b.Mirrored));
    add(static_cast<uint8_t>(BarIsVertical(Bar)));
    return key;
}

void LocalPolygonOutline(int32_t Bar, int Mode, int& Count, TPuntArray& P)
{
    const TBarRecord& b = *BarTable[Bar];
    if (ShapeOf(b) == kPolygonShape) {
        BuildPolygonOutline(Bar, Count, P, Mode);
        return;
    }
    auto& cache = OutlineCache();
    const std::string key = OutlineKey(Bar, Mode);
    if (const auto it = cache.find(key); it != cache.end()) {
        P = it->second;
        Count = P.empty() ? 0 : static_cast<int>(P.size()) - 1;
        return;
    }
    BuildPolygonOutline(Bar, Count, P, Mode);
    if (static_cast<size_t>(Count) + 1 != P.size())
        return;
    if (cache.size() >= kOutlineCacheLimit)
        cache.clear();
    cache.emplace(key, P);
}

void PolygonOutlineAt(int View, int32_t Bar, double t, int Mode, int& Count, TPuntArray& P)
{
    Count = 0;
    P.clear();
    LocalPolygonOutline(Bar, Mode, Count, P);
    if (static_cast<size_t>(Count) >= P.size())
        Count = P.empty() ? 0 : static_cast<int>(P.size()) - 1;
    PlaceOutline(View, OutlineTransform(Bar, t), Count, P);
}

void ConnectedOutlineAt(int View, int32_t Bar, TSectie* Section, double t, int Mode, double Ys, double Zs, int& Count,
                        TPuntArray& P)
{
    Count = 0;
    P.clear();
    BuildSectionOutlineOf(Bar, Section, Count, Ys, Zs, P, Mode);
    if (static_cast<size_t>(Count) >= P.size())
        Count = P.empty() ? 0 : static_cast<int>(P.size()) - 1;
    PlaceOutline(View, OutlineTransform(Bar, t), Count, P);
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
void ConnectedOutlineLines(int View, int Shape, const TPuntArray& P, int Count)
{
    if (Count <= 0)
        return;
    if ((Shape >= 1 && Shape <= 10) || Shape == kPolygonShape) {
        ClosedLine(View, P, 1, Count);
    } else if (Shape == 13) {
        const int half = Count / 2;
        ClosedLine(View, P, 1, half);
        ClosedLine(View, P, half + 1, Count);
    } else if (Shape == 20) {
        ClosedLine(View, P, 1, 12);
        ClosedLine(View, P, 13, 24);
    } else {
        MoveTo(View, P, 1);
    }
}

void DrawConnectedSectionWire(int View, int32_t Bar, TSectie* Section, double Ys, double Zs)
{
    const TBarRecord& b = *BarTable[Bar];
    int n1 = 0, n2 = 0;
    TPuntArray start, end;
    ConnectedOutlineAt(View, Bar, Section, 0, ModeAtStart(b), Ys, Zs, n1, start);
    ConnectedOutlineAt(View, Bar, Section, 1, ModeAtEnd(b), Ys, Zs, n2, end);
    ConnectedOutlineLines(View, Section->GetShape(), start, n1);
    ConnectedOutlineLines(View, Section->GetShape(), end, n2);
    for (int k = 1; k <= std::min(n1, n2); ++k) {
        MoveTo(View, start, k);
        LineTo(View, end, k);
    }
    double ys = 0, zs = 0;
    ReducedOffsets(*Section, Ys, Zs, ys, zs);
    for (int i = 1; i <= Section->GetConnectedSectionCount(); ++i)
        if (TSectie* part = Section->GetConnectedSection(i))
            DrawConnectedSectionWire(View, Bar, part, ys, zs);
}

void DrawConnectedOutlineAt(int Kind, int View, int32_t Bar, double Ys, double Zs, TSectie* Section)
{
    const double t = Kind == 1 ? 0.125 : Kind == 2 ? 0.875 : 0.5;
    int n = 0;
    TPuntArray P;
    ConnectedOutlineAt(View, Bar, Section, t, Kind, Ys, Zs, n, P);
    ClosedLine(View, P, 1, n);
    double ys = 0, zs = 0;
    ReducedOffsets(*Section, Ys, Zs, ys, zs);
    for (int i = 1; i <= Section->GetConnectedSectionCount(); ++i)
        if (TSectie* part = Section->GetConnectedSection(i))
            DrawConnectedOutlineAt(Kind, View, Bar, ys, zs, part);
}

// ---- hidden-line lists

int32_t DepthKey(double depth)
{
    const double d = std::nearbyint(depth * kDepthScale);
    constexpr double kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::isfinite(d) ? std::clamp(d, kMin, kMax) : 0);
}

void AddToLinePolygons(int View, const TPuntArray& P, int Count, TMeerderePolygonen& List)
{
    std::vector<TOmtrekPunt> poly;
    for (int k = 1; k <= Count; ++k) {
        const TNodeData& p = P[static_cast<size_t>(k)];
        poly.push_back({p.ScreenPoint[View - 1][0], p.ScreenPoint[View - 1][1], DepthKey(p.ViewDepth[View - 1])});
    }
    List.push_back(std::move(poly));
}

void AddConnectedLinePolygons(int View, int32_t Bar, TSectie* Section, double Ys, double Zs, TMeerderePolygonen& Near,
                              TMeerderePolygonen& Far, bool StartNearer, std::vector<bool>& Holes)
{
    const TBarRecord& b = *BarTable[Bar];
    int n1 = 0, n2 = 0;
    TPuntArray start, end;
    ConnectedOutlineAt(View, Bar, Section, 0, ModeAtStart(b), Ys, Zs, n1, start);
    ConnectedOutlineAt(View, Bar, Section, 1, ModeAtEnd(b), Ys, Zs, n2, end);
    AddToLinePolygons(View, start, n1, StartNearer ? Near : Far);
    AddToLinePolygons(View, end, n2, StartNearer ? Far : Near);
    const std::string& material = Section->GetMaterial().GetName();
    Holes.push_back(!material.empty() && material[0] == '_');
    double ys = 0, zs = 0;
    ReducedOffsets(*Section, Ys, Zs, ys, zs);
    for (int i = 1; i <= Section->GetConnectedSectionCount(); ++i)
        if (TSectie* part = Section->GetConnectedSection(i))
            AddConnectedLinePolygons(View, Bar, part, ys, zs, Near, Far, StartNearer, Holes);
}

// ---- shaded lists

void AddToRenderPolygons(int View, const TPuntArray& P, int Count, int32_t HoleOf, TPolygonen& List)
{
    TPolygoon f;
    for (int k = 1; k <= Count; ++k)
        AddRenderPoint(View, P, k, f);
    f.HoleOf = HoleOf;
    List.push_back(std::move(f));
}

// A part that cannot be placed is dropped with everything it added; drawing goes on.
void AddConnectedRenderPolygons(int View, int32_t Bar, TSectie* Section, double Ys, double Zs, TPolygonen& Near,
                                TPolygonen& Far, bool StartNearer, std::vector<bool>& Holes)
{
    const TBarRecord& b = *BarTable[Bar];
    int n1 = 0, n2 = 0;
    TPuntArray start, end;
    ConnectedOutlineAt(View, Bar, Section, 0, ModeAtStart(b), Ys, Zs, n1, start);
    ConnectedOutlineAt(View, Bar, Section, 1, ModeAtEnd(b), Ys, Zs, n2, end);
    if (n1 != n2)
        throw std::runtime_error("part outlines differ");
    const std::string& material = Section->GetMaterial().GetName();
    const bool hole = !material.empty() && material[0] == '_';
    AddToRenderPolygons(View, start, n1, hole ? 1 : 0, StartNearer ? Near : Far);
    AddToRenderPolygons(View, end, n2, hole ? 1 : 0, StartNearer ? Far : Near);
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
            AddConnectedRenderPolygons(View, Bar, part, ys, zs, Near, Far, StartNearer, Holes);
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

// ---- the stages

void ParametricPrism(int View, int32_t Bar, const TSolidStyle& style)
{
    const TBarRecord& b = *BarTable[Bar];
    const int shape = ShapeOf(b);
    int n1 = 0, n2 = 0;
    TFastOutlinePoints start, end;
    FastOutlineAt(View, Bar, 0, ModeAtStart(b), n1, start);
    DrawSectionEnd(View, shape, start, n1, b.Mirrored != 0, style.Shaded);
    FastOutlineAt(View, Bar, 1, ModeAtEnd(b), n2, end);
    DrawSectionEnd(View, shape, end, n2, b.Mirrored == 0, style.Shaded);
    const int count = std::min(n1, n2);
    if (!style.Shaded) {
        for (int i = 1; i <= count; ++i) {
            MoveTo(View, start, i);
            LineTo(View, end, i);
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
        TPolygoon& f = ScratchFace();
        AddRenderPoint(View, start, i, f);
        AddRenderPoint(View, end, i, f);
        AddRenderPoint(View, end, next, f);
        AddRenderPoint(View, start, next, f);
        RenderScratchFace(b.Mirrored != 0);
    }
}

void PolygonPrismWire(int View, int32_t Bar)
{
    const TBarRecord& b = *BarTable[Bar];
    int n1 = 0, n2 = 0;
    TPuntArray start, end;
    PolygonOutlineAt(View, Bar, 0, ModeAtStart(b), n1, start);
    PolygonOutlineAt(View, Bar, 1, ModeAtEnd(b), n2, end);
    ClosedLine(View, start, 1, n1);
    ClosedLine(View, end, 1, n2);
    for (int i = 1; i <= std::min(n1, n2); ++i) {
        MoveTo(View, start, i);
        LineTo(View, end, i);
    }
    TSectie* s = b.SectionObject;
    const double ys = s->GetYs(true, true, true), zs = s->GetZs(true, true, true);
    for (int i = 1; i <= s->GetConnectedSectionCount(); ++i)
        if (TSectie* part = s->GetConnectedSection(i))
            DrawConnectedSectionWire(View, Bar, part, ys, zs);
}

bool NoEndFaceSeen(int View, int32_t Bar)
{
    return ViewProjectionType(View) == 1 && PerspectiveOn() && !EyeBeyondBarEnd(View, Bar);
}

// False when the bar has no outline: the call ends there.
bool HiddenLinePrism(int View, int32_t Bar)
{
    const TBarRecord& b = *BarTable[Bar];
    const bool noEndFace = NoEndFaceSeen(View, Bar);
    const bool startNearer = StartIsNearer(View, b);
    int n1 = 0, n2 = 0;
    TPuntArray start, end;
    PolygonOutlineAt(View, Bar, 0, ModeAtStart(b), n1, start);
    if (n1 <= 0)
        return false;
    PolygonOutlineAt(View, Bar, 1, ModeAtEnd(b), n2, end);
    TMeerderePolygonen nearList, farList;
    std::vector<bool> holes;
    AddToLinePolygons(View, start, n1, startNearer ? nearList : farList);
    AddToLinePolygons(View, end, n2, startNearer ? farList : nearList);
    holes.push_back(false);
    if (ShapeOf(b) == kPolygonShape && b.SectionObject) {
        TSectie* s = b.SectionObject;
        const double ys = s->GetYs(true, true, true), zs = s->GetZs(true, true, true);
        for (int i = 1; i <= s->GetConnectedSectionCount(); ++i)
            if (TSectie* part = s->GetConnectedSection(i))
                AddConnectedLinePolygons(View, Bar, part, ys, zs, nearList, farList, startNearer, holes);
    }
    TMeerdereLijnen lines;
    TMeerderePolygonen nearFine = nearList, farFine = farList;
    for (auto* list : {&nearFine, &farFine})
        for (auto& poly : *list)
            for (TOmtrekPunt& v : poly) {
                v.x *= kHiddenLineScale;
                v.y *= kHiddenLineScale;
            }
    if (HiddenLineOutlines(nearFine, farFine, lines, holes, noEndFace)) {
        for (TLijn& l : lines)
            l = {l.x1 / kHiddenLineScale, l.y1 / kHiddenLineScale, l.x2 / kHiddenLineScale, l.y2 / kHiddenLineScale};
    } else {
        OutlineEdgesToLines(nearList, lines);
    }
    for (const TLijn& l : lines) {
        DevMoveTo(l.x1, l.y1);
        DevLineTo(l.x2, l.y2);
    }
    return true;
}

// False when the bar has no outline: the call ends there.
bool PolygonPrismShaded(int View, int32_t Bar)
{
    const TBarRecord& b = *BarTable[Bar];
    const bool startNearer = StartIsNearer(View, b);
    int n1 = 0, n2 = 0;
    TPuntArray start, end;
    PolygonOutlineAt(View, Bar, 0, ModeAtStart(b), n1, start);
    if (n1 <= 0)
        return false;
    PolygonOutlineAt(View, Bar, 1, ModeAtEnd(b), n2, end);
    if (n1 != n2)
        return false;
    TPolygonen nearList, farList;
    std::vector<bool> holes;
    AddToRenderPolygons(View, start, n1, 0, startNearer ? nearList : farList);
    AddToRenderPolygons(View, end, n2, 0, startNearer ? farList : nearList);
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
            AddConnectedRenderPolygons(View, Bar, part, ys, zs, nearList, farList, startNearer, holes);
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
    for (const TOrientationPlace& at : OrientationPlaces(b)) {
        int n = 0;
        TFastOutlinePoints P;
        FastOutlineAt(View, Bar, at.t, at.Mode, n, P);
        DrawSectionEnd(View, 0, P, n, false, false);
    }
}

void OrientationOutlines(int View, int32_t Bar)
{
    const TBarRecord& b = *BarTable[Bar];
    for (const TOrientationPlace& at : OrientationPlaces(b)) {
        int n = 0;
        TFastOutlinePoints P;
        FastOutlineAt(View, Bar, at.t, at.Mode, n, P);
        DrawSectionEnd(View, ShapeOf(b), P, n, false, false);
    }
}

void PolygonOrientationOutlines(int View, int32_t Bar)
{
    const TBarRecord& b = *BarTable[Bar];
    TSectie* s = b.SectionObject;
    const double ys = s->GetYs(true, true, true), zs = s->GetZs(true, true, true);
    for (const TOrientationPlace& at : OrientationPlaces(b)) {
        int n = 0;
        TPuntArray P;
        PolygonOutlineAt(View, Bar, at.t, at.Mode, n, P);
        ClosedLine(View, P, 1, n);
        for (int i = 1; i <= s->GetConnectedSectionCount(); ++i)
            if (TSectie* part = s->GetConnectedSection(i))
                DrawConnectedOutlineAt(at.Mode, View, Bar, ys, zs, part);
    }
}

} // namespace

void ClearSolidOutlineCache() { OutlineCache().clear(); }

void InsertionPointOffset(int Code, double W, double H, double& dz, double& dy)
{
    dz = 0;
    dy = 0;
    switch (Code) {
    case 1: dz = H / 2; dy = -W / 2; break;
    case 2: dz = H / 2; break;
    case 3: dz = H / 2; dy = W / 2; break;
    case 4: dy = -W / 2; break;
    case 6: dy = W / 2; break;
    case 7: dz = -H / 2; dy = -W / 2; break;
    case 8: dz = -H / 2; break;
    case 9: dz = -H / 2; dy = W / 2; break;
    default: break;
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
        const double lu = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z), lv = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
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
    if (style.Full && style.AllLines && shape != 0 && shape != kPolygonShape)
        ParametricPrism(View, Bar, style);
    if (style.Full && style.AllLines && !style.Shaded && polygonObject)
        PolygonPrismWire(View, Bar);
    if (style.Full && !style.AllLines && shape != 0 && !HiddenLinePrism(View, Bar))
        return;
    if (style.Full && style.AllLines && style.Shaded && polygonObject && !PolygonPrismShaded(View, Bar))
        return;
    if (!style.Shaded && style.Axes && (shape != 0 || !style.Orient))
        LocalAxisSymbols(View, Bar);
    if (!style.Shaded && style.Orient && shape != kPolygonShape)
        OrientationOutlines(View, Bar);
    if (!style.Shaded && style.Orient && polygonObject)
        PolygonOrientationOutlines(View, Bar);
}

} // namespace veltrik
