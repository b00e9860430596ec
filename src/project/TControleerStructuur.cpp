#include "project/TControleerStructuur.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <unordered_map>

#include "analysis/ResultsState.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/UnitTable.h"
#include "base/ViewLink.h"
#include "model/BarSplitting.h"
#include "model/CrossingBars.h"
#include "model/StructureTables.h"
#include "model/TableRemoval.h"
#include "model/UndoSnapshot.h"
#include "project/TBeam.h"
#include "project/TGeometry.h"
#include "project/TGeometryCollection.h"
#include "project/TStructureW.h"

namespace veltrik {

const char* const NodeOnBarKind = "PUNTSTAAF";
const char* const CrossingKind = "STAAFSNIJDEN";

namespace {

// A node this close to a bar's axis, and not beyond its ends by more, lies on the bar (m).
constexpr double kOnBarDistance = 0.01;
// Two points this close are one point (m).
constexpr double kSamePoint = 1e-5;
// Numbered texts of the markers.
constexpr int kNodeOnBarHint = 745;
constexpr int kCrossingHint = 746;
constexpr int kFirstCaption = 752;         // repair, repair all, ignore, ignore all
constexpr int kFirstFallbackCaption = 747; // when the first ones are empty
// Numbered texts of the lines that describe the faults: node on a bar, duplicate node, crossing bars.
constexpr int kNodeOnBarLine = 32950;
constexpr int kDuplicateNodeLine = 32951;
constexpr int kCrossingLine = 32952;
// Undo actions of the repairs.
constexpr int32_t kUndoRepair = 25;
constexpr int32_t kUndoCutCrossing = 4;
// The picture is placed this far up and left of the fault's pixel.
constexpr int32_t kMarkerOffset = 34;

std::string Text(int Number)
{
    return GetLanguageText(0, Number, CurrentLanguage);
}

// Text Number with "^0", "^1", ... replaced by the arguments in turn.
std::string Filled(int Number, std::initializer_list<std::string> Arguments)
{
    std::string s = Text(Number);
    int k = 0;
    for (const std::string& a : Arguments) {
        const std::string mark = "^" + std::to_string(k++);
        for (size_t at = s.find(mark); at != std::string::npos; at = s.find(mark, at + a.size()))
            s.replace(at, mark.size(), a);
    }
    return s;
}

std::string PlaceText(const TVector3& P)
{
    return FormatPlace(P.x, P.y, P.z);
}

bool SameKind(const std::string& A, const std::string& B)
{
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char a, char b) {
               return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
           });
}

// The point of a marker's parameters: elements 4 to 6 as doubles.
bool ParamsPoint(const TMarkerParams& Params, TVector3& Point)
{
    if (Params.size() != 6)
        return false;
    const double* x = std::get_if<double>(&Params[3]);
    const double* y = std::get_if<double>(&Params[4]);
    const double* z = std::get_if<double>(&Params[5]);
    if (!x || !y || !z)
        return false;
    Point = {*x, *y, *z};
    return true;
}

int32_t ParamsInteger(const TMarkerParams& Params, size_t Index)
{
    if (Index >= Params.size())
        return -1;
    if (const int32_t* i = std::get_if<int32_t>(&Params[Index]))
        return *i;
    return -1;
}

std::string ParamsKind(const TMarkerParams& Params)
{
    if (Params.empty())
        return {};
    if (const std::string* s = std::get_if<std::string>(&Params[0]))
        return *s;
    return {};
}

} // namespace

// The positions the check works on, with a uniform grid of cells over the bars: every bar is listed, in
// bar order, in each cell its box (grown by the on-bar distance) touches. A node can only lie on a bar
// listed in its own cell, and two bars can only cross where a cell lists both, so the grid gives the same
// faults, in the same order, as trying every node with every bar and every bar with every other.
struct TControleerStructuur::TModel {
    std::vector<TVector3> Nodes; // node i at i - 1
    std::vector<std::array<int32_t, 2>> Bars;

    TVector3 Origin{};
    double Cell = 1.0;
    int64_t CellsX = 1, CellsY = 1, CellsZ = 1;
    std::vector<std::vector<int32_t>> Cells;

    bool ValidNode(int32_t n) const { return n >= 1 && n <= static_cast<int32_t>(Nodes.size()); }
    int32_t BarCount() const { return static_cast<int32_t>(Bars.size()); }
    bool BarEnds(int32_t b, TVector3& A, TVector3& B) const
    {
        const auto& bar = Bars[static_cast<size_t>(b - 1)];
        if (!ValidNode(bar[0]) || !ValidNode(bar[1]))
            return false;
        A = Nodes[static_cast<size_t>(bar[0] - 1)];
        B = Nodes[static_cast<size_t>(bar[1] - 1)];
        return true;
    }

    int64_t Index(double v, double o, int64_t n) const
    {
        const double k = std::floor((v - o) / Cell);
        return std::clamp<int64_t>(static_cast<int64_t>(std::isfinite(k) ? k : 0.0), 0, n - 1);
    }

    template <typename F> void ForCells(const TVector3& Lo, const TVector3& Hi, F f) const
    {
        if (Cells.empty())
            return;
        const int64_t x0 = Index(Lo.x, Origin.x, CellsX), x1 = Index(Hi.x, Origin.x, CellsX);
        const int64_t y0 = Index(Lo.y, Origin.y, CellsY), y1 = Index(Hi.y, Origin.y, CellsY);
        const int64_t z0 = Index(Lo.z, Origin.z, CellsZ), z1 = Index(Hi.z, Origin.z, CellsZ);
        for (int64_t x = x0; x <= x1; ++x)
            for (int64_t y = y0; y <= y1; ++y)
                for (int64_t z = z0; z <= z1; ++z)
                    f(static_cast<size_t>((x * CellsY + y) * CellsZ + z));
    }

    // The bars listed in the cell of Point.
    const std::vector<int32_t>* BarsNear(const TVector3& Point) const
    {
        const std::vector<int32_t>* found = nullptr;
        ForCells(Point, Point, [&](size_t c) { found = &Cells[c]; });
        return found;
    }

    void BarBox(int32_t b, TVector3& Lo, TVector3& Hi) const
    {
        TVector3 a, e;
        BarEnds(b, a, e);
        const double m = 2 * kOnBarDistance;
        Lo = {std::min(a.x, e.x) - m, std::min(a.y, e.y) - m, std::min(a.z, e.z) - m};
        Hi = {std::max(a.x, e.x) + m, std::max(a.y, e.y) + m, std::max(a.z, e.z) + m};
    }

    void BuildGrid()
    {
        Cells.clear();
        TVector3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
        double lengths = 0;
        int32_t counted = 0;
        for (int32_t b = 1; b <= BarCount(); ++b) {
            TVector3 a, e;
            if (!BarEnds(b, a, e))
                continue;
            TVector3 l, h;
            BarBox(b, l, h);
            lo = {std::min(lo.x, l.x), std::min(lo.y, l.y), std::min(lo.z, l.z)};
            hi = {std::max(hi.x, h.x), std::max(hi.y, h.y), std::max(hi.z, h.z)};
            lengths += Distance3D(a, e);
            ++counted;
        }
        if (counted == 0 || !std::isfinite(lengths))
            return;
        const double extent = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z});
        // About the mean bar length, so that a bar touches a few cells; no more than some two million cells.
        constexpr double kMaxCells = 2.0e6;
        Cell = std::max({lengths / counted, extent / 1000.0, 4 * kOnBarDistance});
        const auto cells = [&](double e) { return std::max<int64_t>(1, static_cast<int64_t>(e / Cell) + 1); };
        while (static_cast<double>(cells(hi.x - lo.x)) * static_cast<double>(cells(hi.y - lo.y)) *
                   static_cast<double>(cells(hi.z - lo.z)) >
               kMaxCells)
            Cell *= 1.5;
        Origin = lo;
        CellsX = cells(hi.x - lo.x);
        CellsY = cells(hi.y - lo.y);
        CellsZ = cells(hi.z - lo.z);
        Cells.assign(static_cast<size_t>(CellsX * CellsY * CellsZ), {});
        for (int32_t b = 1; b <= BarCount(); ++b) {
            TVector3 a, e;
            if (!BarEnds(b, a, e))
                continue;
            TVector3 l, h;
            BarBox(b, l, h);
            ForCells(l, h, [&](size_t c) { Cells[c].push_back(b); });
        }
    }

    bool NodeOnBar(int32_t N, int32_t B) const
    {
        if (!ValidNode(N) || B < 1 || B > BarCount())
            return false;
        const auto& bar = Bars[static_cast<size_t>(B - 1)];
        if (N == bar[0] || N == bar[1])
            return false;
        TVector3 s, e;
        if (!BarEnds(B, s, e))
            return false;
        const TVector3& p = Nodes[static_cast<size_t>(N - 1)];
        const double L = Distance3D(s, e);
        const double a = Distance3D(p, s);
        const double b = Distance3D(p, e);
        if (!(L + kOnBarDistance > a + b) || L <= 0)
            return false;
        const double x = (b * b - a * a + L * L) / (2 * L);
        const double h = std::sqrt(std::fabs(b * b - x * x));
        return h < kOnBarDistance;
    }

    bool Crossing(int32_t A, int32_t B, TVector3& P) const
    {
        TVector3 a1, a2, b1, b2;
        if (!BarEnds(A, a1, a2) || !BarEnds(B, b1, b2))
            return false;
        return IntersectSegments3D(a1, a2, b1, b2, P, kSamePoint);
    }

    bool FindNodeOnBar(const TVector3& Point, int32_t& Node, int32_t& Bar) const
    {
        Node = -1;
        Bar = -1;
        double nearest = kSamePoint;
        for (size_t i = 0; i < Nodes.size(); ++i) {
            const double d = Distance3D(Nodes[i], Point);
            if (d < nearest) {
                nearest = d;
                Node = static_cast<int32_t>(i + 1);
            }
        }
        if (Node < 0)
            return false;
        if (const std::vector<int32_t>* near = BarsNear(Nodes[static_cast<size_t>(Node - 1)]))
            for (const int32_t b : *near)
                if (NodeOnBar(Node, b)) {
                    Bar = b;
                    return true;
                }
        return false;
    }

    bool FindCrossing(const TVector3& Point, int32_t& BarA, int32_t& BarB) const
    {
        TVector3 p;
        if (BarA >= 1 && BarA <= BarCount() && BarB >= 1 && BarB <= BarCount() && Crossing(BarA, BarB, p) &&
            Distance3D(p, Point) < kSamePoint)
            return true;
        BarA = BarB = -1;
        const std::vector<int32_t>* near = BarsNear(Point);
        if (!near)
            return false;
        double nearest = kSamePoint;
        for (size_t i = 0; i < near->size(); ++i)
            for (size_t k = i + 1; k < near->size(); ++k) {
                const int32_t a = (*near)[i], e = (*near)[k];
                if (Crossing(a, e, p) && Distance3D(p, Point) < nearest) {
                    nearest = Distance3D(p, Point);
                    BarA = a;
                    BarB = e;
                }
            }
        return BarA > 0;
    }
};

uint64_t LiveGeometryFingerprint()
{
    // FNV-1a over the counts, the coordinates and the end nodes.
    uint64_t h = 1469598103934665603ull;
    const auto mix = [&](const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            h ^= bytes[i];
            h *= 1099511628211ull;
        }
    };
    mix(&veltrik::NodeCount, sizeof veltrik::NodeCount);
    mix(&veltrik::BarCount, sizeof veltrik::BarCount);
    for (int32_t i = 1; i <= veltrik::NodeCount; ++i)
        if (const TNodeRecord* n = NodeTable[i]) {
            const double p[3] = {n->X, n->Y, n->Z};
            mix(p, sizeof p);
        }
    for (int32_t j = 1; j <= veltrik::BarCount; ++j)
        if (const TBarRecord* b = BarTable[j]) {
            const int32_t ends[2] = {b->StartNode, b->EndNode};
            mix(ends, sizeof ends);
        }
    return h;
}

// ---- markers

THintStructuurControle::~THintStructuurControle() = default;

void THintStructuurControle::Setup(const std::string& Hint, const TVector3& Point, TMarkerAction RepairAction,
                                   TMarkerAction RepairAllAction, TMarkerAction IgnoreAllAction, TMarkerParams Params,
                                   const std::string& Caption1, const std::string& Caption2,
                                   const std::string& Caption3, const std::string& Caption4)
{
    FHint = Hint;
    FPoint = Point;
    FRepairAction = std::move(RepairAction);
    FRepairAllAction = std::move(RepairAllAction);
    FIgnoreAllAction = std::move(IgnoreAllAction);
    FParams = std::move(Params);
    FParams.emplace_back(Point.x);
    FParams.emplace_back(Point.y);
    FParams.emplace_back(Point.z);
    FCaptions[0] = Caption1;
    FCaptions[1] = Caption2;
    FCaptions[2] = Caption3;
    FCaptions[3] = Caption4;
    FIgnored = false;
}

bool THintStructuurControle::SameAs(const std::string& Kind, const TVector3& Point) const
{
    return SameKind(GetKind(), Kind) && Distance3D(FPoint, Point) < kSamePoint;
}

std::string THintStructuurControle::GetKind() const
{
    return ParamsKind(FParams);
}

const std::string& THintStructuurControle::GetCaption(int Index) const
{
    static const std::string none;
    return Index >= 1 && Index <= 4 ? FCaptions[Index - 1] : none;
}

void THintStructuurControle::Show(TStructureW& Window)
{
    if (FIgnored) {
        FImage.reset();
        return;
    }
    constexpr int kFirstView = 1;
    IViewLink& view = ViewLink();
    TPoint pixel;
    view.ViewPlaneToScreen(kFirstView, view.ProjectToViewPlane(kFirstView, FPoint), pixel);
    const int32_t x = pixel.X - kMarkerOffset;
    const int32_t y = pixel.Y - kMarkerOffset;
    if (FImage)
        FImage->MoveTo(x, y);
    else
        FImage = Window.CreateMarkerImage(*this, x, y);
}

void THintStructuurControle::Repair()
{
    // The action may free this marker: it runs on copies.
    const TMarkerAction action = FRepairAction;
    const TMarkerParams params = FParams;
    if (action)
        action(params);
}

void THintStructuurControle::RepairAll()
{
    const TMarkerAction action = FRepairAllAction;
    const TMarkerParams params = FParams;
    if (action)
        action(params);
}

void THintStructuurControle::Ignore()
{
    FIgnored = true;
    MainWindowLink().RedrawWindow(1);
}

void THintStructuurControle::IgnoreAll()
{
    const TMarkerAction action = FIgnoreAllAction;
    const TMarkerParams params = FParams;
    if (action)
        action(params);
}

// ---- the check

TControleerStructuur::TControleerStructuur(TGeometry* Geometry) : FGeometry(Geometry)
{
    Clear();
}

TControleerStructuur::~TControleerStructuur()
{
    Clear();
}

void TControleerStructuur::SetGeometry(TGeometry* Geometry)
{
    FGeometry = Geometry;
}

void TControleerStructuur::Clear()
{
    FMarkers.clear();
    FActive = false;
    FBatch = false;
}

std::string TControleerStructuur::FaultLines() const
{
    const std::unique_ptr<TModel> model = LoadModel();
    std::string lines;
    for (const auto& m : FMarkers) {
        if (m->IsIgnored())
            continue;
        const int32_t first = ParamsInteger(m->GetParams(), 1), second = ParamsInteger(m->GetParams(), 2);
        std::string line;
        if (SameKind(m->GetKind(), NodeOnBarKind)) {
            line = Filled(kNodeOnBarLine, {std::to_string(first), PlaceText(m->GetPoint()), std::to_string(second)});
            // A node dropped where another already stands (a drag begun a few pixels beside it) lies on
            // that node's bars: the user is told which node it doubles.
            for (int32_t n = 1; n <= static_cast<int32_t>(model->Nodes.size()); ++n) {
                if (n == first || !model->ValidNode(first))
                    continue;
                const TVector3& a = model->Nodes[static_cast<size_t>(n - 1)];
                const TVector3& b = model->Nodes[static_cast<size_t>(first - 1)];
                if (std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) <= kOnBarDistance) {
                    line += " " + Filled(kDuplicateNodeLine, {std::to_string(first), std::to_string(n)});
                    break;
                }
            }
        } else if (SameKind(m->GetKind(), CrossingKind)) {
            line = Filled(kCrossingLine, {std::to_string(first), std::to_string(second), PlaceText(m->GetPoint())});
        } else {
            line = m->GetHint();
        }
        lines += (lines.empty() ? "" : "\n") + line;
    }
    return lines;
}

THintStructuurControle* TControleerStructuur::GetMarker(int32_t Index) const
{
    if (Index < 1 || Index > MarkerCount())
        return nullptr;
    return FMarkers[static_cast<size_t>(Index - 1)].get();
}

bool TControleerStructuur::ReadsLiveModel() const
{
    return FGeometry && IsLiveGeometry(FGeometry);
}

std::unique_ptr<TControleerStructuur::TModel> TControleerStructuur::LoadModel() const
{
    auto model = std::make_unique<TModel>();
    if (ReadsLiveModel()) {
        model->Nodes.reserve(static_cast<size_t>(std::max(veltrik::NodeCount, 0)));
        for (int32_t i = 1; i <= veltrik::NodeCount; ++i) {
            const TNodeRecord* n = NodeTable[i];
            model->Nodes.push_back(n ? TVector3{n->X, n->Y, n->Z} : TVector3{});
        }
        model->Bars.reserve(static_cast<size_t>(std::max(veltrik::BarCount, 0)));
        for (int32_t j = 1; j <= veltrik::BarCount; ++j) {
            const TBarRecord* b = BarTable[j];
            model->Bars.push_back(b ? std::array<int32_t, 2>{b->StartNode, b->EndNode} : std::array<int32_t, 2>{});
        }
    } else if (FGeometry) {
        for (int32_t i = 1; i <= FGeometry->NodeCount(); ++i)
            model->Nodes.push_back(FGeometry->GetNodePosition(i));
        for (int32_t j = 1; j <= FGeometry->BarCount(); ++j) {
            const TBeam* b = FGeometry->GetBar(j);
            model->Bars.push_back({b->StartNode(), b->EndNode()});
        }
    }
    model->BuildGrid();
    return model;
}

void TControleerStructuur::AddMarker(const std::string& Kind, int32_t First, int32_t Second, const TVector3& Point,
                                     int HintText, TMarkerAction Repair)
{
    std::string captions[4];
    for (int k = 0; k < 4; ++k) {
        captions[k] = Text(kFirstCaption + k);
        if (captions[k].empty())
            captions[k] = Text(kFirstFallbackCaption + k);
    }
    auto marker = std::make_unique<THintStructuurControle>();
    marker->Setup(Text(HintText), Point, std::move(Repair),
                  [this](const TMarkerParams& p) { RepairAllOfKind(p); },
                  [this](const TMarkerParams& p) { IgnoreAllOfKind(p); }, {Kind, First, Second}, captions[0],
                  captions[1], captions[2], captions[3]);
    FMarkers.push_back(std::move(marker));
}

bool TControleerStructuur::Check()
{
    FActive = true;
    if (FBatch)
        return false;
    const std::unique_ptr<TModel> model = LoadModel();

    // The markers found before stay while their fault is still there (ignored ones too, so that an
    // ignored fault does not come back as a new marker).
    for (size_t k = FMarkers.size(); k-- > 0;) {
        const THintStructuurControle& m = *FMarkers[k];
        bool keep = true;
        if (SameKind(m.GetKind(), NodeOnBarKind)) {
            int32_t node, bar;
            keep = model->FindNodeOnBar(m.GetPoint(), node, bar);
        } else if (SameKind(m.GetKind(), CrossingKind)) {
            int32_t a = ParamsInteger(m.GetParams(), 1), b = ParamsInteger(m.GetParams(), 2);
            keep = model->FindCrossing(m.GetPoint(), a, b);
        }
        if (!keep)
            FMarkers.erase(FMarkers.begin() + static_cast<std::ptrdiff_t>(k));
    }

    // The markers by place, to find one already standing at a fault quickly.
    constexpr double kLookupCell = 1e-3;
    std::unordered_map<int64_t, std::vector<const THintStructuurControle*>> byPlace;
    const auto key = [](int64_t x, int64_t y, int64_t z) { return (x * 73856093) ^ (y * 19349663) ^ (z * 83492791); };
    const auto cellOf = [](double v) { return static_cast<int64_t>(std::floor(v / kLookupCell)); };
    const auto remember = [&](const THintStructuurControle* m) {
        const TVector3& p = m->GetPoint();
        byPlace[key(cellOf(p.x), cellOf(p.y), cellOf(p.z))].push_back(m);
    };
    const auto standing = [&](const char* Kind, const TVector3& p) {
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy)
                for (int64_t dz = -1; dz <= 1; ++dz) {
                    const auto it = byPlace.find(key(cellOf(p.x) + dx, cellOf(p.y) + dy, cellOf(p.z) + dz));
                    if (it == byPlace.end())
                        continue;
                    for (const THintStructuurControle* m : it->second)
                        if (m->SameAs(Kind, p))
                            return true;
                }
        return false;
    };
    for (const auto& m : FMarkers)
        remember(m.get());

    // Nodes on bars, node by node and for each node bar by bar.
    for (int32_t i = 1; i <= static_cast<int32_t>(model->Nodes.size()); ++i) {
        const TVector3 p = model->Nodes[static_cast<size_t>(i - 1)];
        const std::vector<int32_t>* near = model->BarsNear(p);
        if (!near)
            continue;
        for (const int32_t j : *near) {
            if (!model->NodeOnBar(i, j) || standing(NodeOnBarKind, p))
                continue;
            AddMarker(NodeOnBarKind, i, j, p, kNodeOnBarHint, [this](const TMarkerParams& q) { RepairNodeOnBar(q); });
            remember(FMarkers.back().get());
        }
    }

    // Crossing bars, pair by pair (i < e).
    std::vector<int32_t> seenBy(static_cast<size_t>(model->BarCount()) + 1, 0);
    std::vector<int32_t> partners;
    for (int32_t i = 1; i <= model->BarCount(); ++i) {
        TVector3 lo, hi, a, e;
        if (!model->BarEnds(i, a, e))
            continue;
        model->BarBox(i, lo, hi);
        partners.clear();
        model->ForCells(lo, hi, [&](size_t c) {
            for (const int32_t b : model->Cells[c])
                if (b > i && seenBy[static_cast<size_t>(b)] != i) {
                    seenBy[static_cast<size_t>(b)] = i;
                    partners.push_back(b);
                }
        });
        std::sort(partners.begin(), partners.end());
        for (const int32_t b : partners) {
            TVector3 p;
            if (!model->Crossing(i, b, p) || standing(CrossingKind, p))
                continue;
            AddMarker(CrossingKind, i, b, p, kCrossingHint, [this](const TMarkerParams& q) { RepairCrossing(q); });
            remember(FMarkers.back().get());
        }
    }

    const bool allIgnored =
        std::all_of(FMarkers.begin(), FMarkers.end(), [](const auto& m) { return m->IsIgnored(); });
    if (veltrik::BarCount == 0)
        Clear();
    return allIgnored;
}

bool TControleerStructuur::ShowMarkers(TStructureW& Window, bool Recheck)
{
    if (!FActive)
        return false;
    if (Recheck)
        Check();
    bool open = false;
    for (const auto& m : FMarkers) {
        m->Show(Window);
        open = open || !m->IsIgnored();
    }
    return open;
}

bool TControleerStructuur::IsNodeOnBar(int32_t Node, int32_t Bar) const
{
    return LoadModel()->NodeOnBar(Node, Bar);
}

bool TControleerStructuur::FindNodeOnBar(const TVector3& Point, int32_t& Node, int32_t& Bar) const
{
    return LoadModel()->FindNodeOnBar(Point, Node, Bar);
}

bool TControleerStructuur::FindCrossing(const TVector3& Point, int32_t& BarA, int32_t& BarB) const
{
    return LoadModel()->FindCrossing(Point, BarA, BarB);
}

void TControleerStructuur::AfterRepair(int32_t BarCountBefore)
{
    const int32_t after = veltrik::BarCount;
    veltrik::BarCount = BarCountBefore;
    try {
        DiscardResults(0, after);
    } catch (...) {
        veltrik::BarCount = after;
        throw;
    }
    veltrik::BarCount = after;
    FGeometry->UpdateFromModel();
    MainWindowLink().RedrawWindow(1);
}

void TControleerStructuur::RepairNodeOnBar(const TMarkerParams& Params)
{
    TVector3 point;
    // A repair changes the live model: only the live structure's check may make one.
    if (!ParamsPoint(Params, point) || !ReadsLiveModel())
        return;
    int32_t node = -1, bar = -1;
    if (!FindNodeOnBar(point, node, bar))
        return;
    if (!FBatch) {
        UndoActionCode = kUndoRepair;
        SaveUndoSnapshot();
    }
    const int32_t before = veltrik::BarCount;
    SplitBarAtNode(bar, node, false);
    AfterRepair(before);
}

void TControleerStructuur::RepairCrossing(const TMarkerParams& Params)
{
    TVector3 point;
    if (!ParamsPoint(Params, point) || !ReadsLiveModel())
        return;
    int32_t a = ParamsInteger(Params, 1), b = ParamsInteger(Params, 2);
    if (!FindCrossing(point, a, b))
        return;
    if (!FBatch) {
        UndoActionCode = kUndoCutCrossing;
        SaveUndoSnapshot();
    }
    const int32_t before = veltrik::BarCount;
    // The pieces take the live loads of their bar: in a repair of every crossing the undo snapshot holds
    // the model from before the first repair, whose bar numbers no longer match.
    const TCutResult cut = CutTwoBarsAtIntersectionReport(a, b, false, false);
    if (cut.Crossing) {
        const bool deleteA = cut.PiecesA, deleteB = cut.PiecesB;
        const int32_t high = std::max(a, b), low = std::min(a, b);
        const bool deleteHigh = high == a ? deleteA : deleteB;
        const bool deleteLow = low == a ? deleteA : deleteB;
        if (deleteHigh)
            DeleteBar(high);
        if (deleteLow)
            DeleteBar(low);
    }
    AfterRepair(before);
}

void TControleerStructuur::RepairAllOfKind(const TMarkerParams& Params)
{
    const std::string kind = ParamsKind(Params);
    FBatch = true;
    try {
        UndoActionCode = kUndoRepair;
        SaveUndoSnapshot();
        // The repairs free no marker while the group runs (the check waits until it ends).
        std::vector<THintStructuurControle*> group;
        for (const auto& m : FMarkers)
            if (m->GetKind() == kind)
                group.push_back(m.get());
        for (THintStructuurControle* m : group)
            m->Repair();
    } catch (...) {
        FBatch = false;
        throw;
    }
    FBatch = false;
    Check();
}

void TControleerStructuur::IgnoreAllOfKind(const TMarkerParams& Params)
{
    const std::string kind = ParamsKind(Params);
    for (const auto& m : FMarkers)
        if (m->GetKind() == kind)
            m->Ignore();
}

} // namespace veltrik
