#include "platform/Region.h"

#include <algorithm>
#include <set>

namespace veltrik {

struct TRegion::TNode {
    enum TKind { kEmpty, kRect, kPolygon, kCombine } Kind = kEmpty;
    TRect R;                    // kRect: the rectangle; every kind: the candidate box (no pixel lies outside)
    std::vector<TPoint> Points; // kPolygon
    TFillMode Mode = TFillMode::Winding;
    TRegionOp Op = TRegionOp::Copy; // kCombine
    std::shared_ptr<const TNode> A, B;
};

namespace {

using TNodePtr = std::shared_ptr<const TRegion::TNode>;
using TNode = TRegion::TNode;

TRect UnionBox(const TRect& a, const TRect& b)
{
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

TRect IntersectBox(const TRect& a, const TRect& b)
{
    TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
    return r.IsEmpty() ? TRect{} : r;
}

// Floor and ceiling of n / d for d > 0.
__int128 FloorDiv(__int128 n, __int128 d)
{
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}
__int128 CeilDiv(__int128 n, __int128 d)
{
    return -FloorDiv(-n, d);
}

// The first pixel column of row y whose centre lies on or to the right of where edge p-q crosses the row's
// centre line y + 0.5. With X the crossing: the smallest x with 2x + 1 >= 2X, in exact integers.
int32_t FirstColumnRightOf(const TPoint& p, const TPoint& q, int32_t y)
{
    __int128 n = (__int128(2) * y + 1 - __int128(2) * p.Y) * (__int128(q.X) - p.X);
    __int128 d = __int128(q.Y) - p.Y;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const __int128 c = CeilDiv(n, d); // 2x + 1 - 2 p.X >= c
    return static_cast<int32_t>(CeilDiv(c - 1, 2) + p.X);
}

TPixelSpans PolygonSpans(const TNode& node, int32_t y)
{
    struct TCrossing {
        int32_t X;
        int Dir;
    };
    std::vector<TCrossing> crossings;
    const auto& pts = node.Points;
    for (size_t i = 0; i < pts.size(); ++i) {
        const TPoint& p = pts[i];
        const TPoint& q = pts[(i + 1) % pts.size()];
        if (p.Y == q.Y)
            continue;
        // Vertices lie on whole rows, the centre line on a half row: it is never hit at a vertex.
        if (y < std::min(p.Y, q.Y) || y >= std::max(p.Y, q.Y))
            continue;
        crossings.push_back({FirstColumnRightOf(p, q, y), q.Y > p.Y ? 1 : -1});
    }
    std::sort(crossings.begin(), crossings.end(), [](const TCrossing& a, const TCrossing& b) { return a.X < b.X; });
    TPixelSpans spans;
    int winding = 0;
    int count = 0;
    for (size_t i = 0; i < crossings.size(); ++i) {
        winding += crossings[i].Dir;
        ++count;
        const bool inside = node.Mode == TFillMode::Winding ? winding != 0 : (count % 2) != 0;
        if (!inside || i + 1 == crossings.size())
            continue;
        const int32_t x0 = crossings[i].X;
        const int32_t x1 = crossings[i + 1].X;
        if (x0 >= x1)
            continue;
        if (!spans.empty() && spans.back().second >= x0)
            spans.back().second = std::max(spans.back().second, x1);
        else
            spans.emplace_back(x0, x1);
    }
    return spans;
}

bool Keeps(TRegionOp op, bool inA, bool inB)
{
    switch (op) {
    case TRegionOp::And:
        return inA && inB;
    case TRegionOp::Or:
        return inA || inB;
    case TRegionOp::Xor:
        return inA != inB;
    case TRegionOp::Diff:
        return inA && !inB;
    case TRegionOp::Copy:
        return inA;
    }
    return false;
}

TPixelSpans CombineSpans(const TPixelSpans& a, const TPixelSpans& b, TRegionOp op)
{
    std::vector<int32_t> edges;
    for (const auto& s : a) {
        edges.push_back(s.first);
        edges.push_back(s.second);
    }
    for (const auto& s : b) {
        edges.push_back(s.first);
        edges.push_back(s.second);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    auto inside = [](const TPixelSpans& spans, int32_t x) {
        for (const auto& s : spans)
            if (x >= s.first && x < s.second)
                return true;
        return false;
    };
    TPixelSpans out;
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const int32_t x = edges[i];
        if (!Keeps(op, inside(a, x), inside(b, x)))
            continue;
        if (!out.empty() && out.back().second == x)
            out.back().second = edges[i + 1];
        else
            out.emplace_back(x, edges[i + 1]);
    }
    return out;
}

TPixelSpans NodeSpans(const TNode& node, int32_t y)
{
    if (y < node.R.Top || y >= node.R.Bottom)
        return {};
    switch (node.Kind) {
    case TNode::kEmpty:
        return {};
    case TNode::kRect:
        return {{node.R.Left, node.R.Right}};
    case TNode::kPolygon:
        return PolygonSpans(node, y);
    case TNode::kCombine:
        return CombineSpans(NodeSpans(*node.A, y), NodeSpans(*node.B, y), node.Op);
    }
    return {};
}

// Rows where the spans of some operand may change: every rectangle side and polygon vertex row.
void CollectBreakRows(const TNode& node, std::set<int32_t>& rows)
{
    switch (node.Kind) {
    case TNode::kEmpty:
        return;
    case TNode::kRect:
        rows.insert(node.R.Top);
        rows.insert(node.R.Bottom);
        return;
    case TNode::kPolygon:
        for (const auto& p : node.Points)
            rows.insert(p.Y);
        return;
    case TNode::kCombine:
        CollectBreakRows(*node.A, rows);
        CollectBreakRows(*node.B, rows);
        return;
    }
}

// Whether a slanted polygon edge passes through rows [y0, y1): then the spans change from row to row.
bool HasSlantedEdgeIn(const TNode& node, int32_t y0, int32_t y1)
{
    switch (node.Kind) {
    case TNode::kPolygon:
        for (size_t i = 0; i < node.Points.size(); ++i) {
            const TPoint& p = node.Points[i];
            const TPoint& q = node.Points[(i + 1) % node.Points.size()];
            if (p.X == q.X || p.Y == q.Y)
                continue;
            if (std::max(p.Y, q.Y) > y0 && std::min(p.Y, q.Y) < y1)
                return true;
        }
        return false;
    case TNode::kCombine:
        return HasSlantedEdgeIn(*node.A, y0, y1) || HasSlantedEdgeIn(*node.B, y0, y1);
    default:
        return false;
    }
}

} // namespace

TRegion TRegion::Rect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    auto node = std::make_shared<TNode>();
    node->R = {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    if (node->R.IsEmpty())
        return TRegion();
    node->Kind = TNode::kRect;
    return TRegion(node);
}

TRegion TRegion::Polygon(const std::vector<TPoint>& points, TFillMode mode)
{
    if (points.size() < 3)
        return TRegion();
    auto node = std::make_shared<TNode>();
    node->Kind = TNode::kPolygon;
    node->Points = points;
    node->Mode = mode;
    TRect box{points[0].X, points[0].Y, points[0].X, points[0].Y};
    for (const auto& p : points) {
        box.Left = std::min(box.Left, p.X);
        box.Top = std::min(box.Top, p.Y);
        box.Right = std::max(box.Right, p.X);
        box.Bottom = std::max(box.Bottom, p.Y);
    }
    if (box.IsEmpty())
        return TRegion();
    node->R = box;
    return TRegion(node);
}

TRegion TRegion::Combine(const TRegion& a, const TRegion& b, TRegionOp op)
{
    if (op == TRegionOp::Copy)
        return a;
    if (!a.FNode && !b.FNode)
        return TRegion();
    if (!a.FNode) // the empty region is neutral for or and exclusive or, and absorbs and and difference
        return op == TRegionOp::Or || op == TRegionOp::Xor ? b : TRegion();
    if (!b.FNode)
        return op == TRegionOp::And ? TRegion() : a;
    TRect box;
    switch (op) {
    case TRegionOp::Copy:
        return a;
    case TRegionOp::And:
        box = IntersectBox(a.FNode->R, b.FNode->R);
        break;
    case TRegionOp::Diff:
        box = a.FNode->R;
        break;
    case TRegionOp::Or:
    case TRegionOp::Xor:
        box = UnionBox(a.FNode->R, b.FNode->R);
        break;
    }
    if (box.IsEmpty())
        return TRegion();
    auto node = std::make_shared<TNode>();
    node->Kind = TNode::kCombine;
    node->Op = op;
    node->A = a.FNode;
    node->B = b.FNode;
    node->R = box;
    return TRegion(node);
}

TPixelSpans TRegion::RowSpans(int32_t y) const
{
    return FNode ? NodeSpans(*FNode, y) : TPixelSpans{};
}

bool TRegion::Contains(int32_t x, int32_t y) const
{
    if (!FNode || x < FNode->R.Left || x >= FNode->R.Right)
        return false;
    for (const auto& s : RowSpans(y))
        if (x >= s.first && x < s.second)
            return true;
    return false;
}

void TRegion::ForEachBand(const std::function<void(int32_t, int32_t, const TPixelSpans&)>& band) const
{
    if (!FNode)
        return;
    const TRect& box = FNode->R;
    if (box.IsEmpty())
        return;
    std::set<int32_t> breaks;
    CollectBreakRows(*FNode, breaks);
    breaks.insert(box.Top);
    breaks.insert(box.Bottom);
    int32_t pendingTop = 0, pendingBottom = 0;
    TPixelSpans pending; // empty: no band waiting
    auto flush = [&] {
        if (!pending.empty())
            band(pendingTop, pendingBottom, pending);
        pending.clear();
    };
    auto emit = [&](int32_t top, int32_t bottom, TPixelSpans spans) {
        if (!pending.empty() && !spans.empty() && pendingBottom == top && spans == pending) {
            pendingBottom = bottom;
            return;
        }
        flush();
        pending = std::move(spans);
        pendingTop = top;
        pendingBottom = bottom;
    };
    for (auto it = breaks.lower_bound(box.Top); it != breaks.end() && *it < box.Bottom; ++it) {
        const int32_t y0 = *it;
        const int32_t y1 = std::next(it) == breaks.end() ? box.Bottom : std::min(*std::next(it), box.Bottom);
        if (HasSlantedEdgeIn(*FNode, y0, y1)) {
            for (int32_t y = y0; y < y1; ++y)
                emit(y, y + 1, RowSpans(y));
        } else {
            emit(y0, y1, RowSpans(y0));
        }
    }
    flush();
}

bool TRegion::IsEmpty() const
{
    return Box().IsEmpty();
}

TRect TRegion::Box() const
{
    TRect box;
    bool any = false;
    ForEachBand([&](int32_t top, int32_t bottom, const TPixelSpans& spans) {
        if (spans.empty())
            return;
        const TRect b{spans.front().first, top, spans.back().second, bottom};
        box = any ? UnionBox(box, b) : b;
        any = true;
    });
    return any ? box : TRect{};
}

bool TRegion::SameAs(const TRegion& other) const
{
    return Combine(*this, other, TRegionOp::Xor).IsEmpty();
}

std::vector<TRect> TRegion::Rectangles() const
{
    std::vector<TRect> rects;
    ForEachBand([&](int32_t top, int32_t bottom, const TPixelSpans& spans) {
        for (const auto& s : spans)
            rects.push_back({s.first, top, s.second, bottom});
    });
    return rects;
}

} // namespace veltrik
