#include "model/TOmtrekZoeken.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Region.h"

namespace veltrik {

namespace {

// Points closer than this are one point of the graph.
constexpr double kSamePoint = 1e-5;
// A point lies on a bar when its distances to the two ends add up to the bar's length within this.
constexpr double kOnBar = 1e-9;
// Segments closer than this to vertical in x.
constexpr double kVertical = 1e-6;
// Angles closer than this to zero are zero.
constexpr double kAngleZero = 1e-6;
// The nesting test draws the outlines on a raster of this many pixels across the whole picture.
constexpr double kNestingRaster = 10000.0;

constexpr double kPi = std::numbers::pi;

double NormaliseAngle(double w)
{
    if (std::fabs(w) < kAngleZero)
        return 0;
    return w < 0 ? w + 2 * kPi : w;
}

// The direction of a walk from p to q, growing counter-clockwise from 0 for a walk straight down (-y)
// through pi/2 (+x) and pi (+y) to 3pi/2 (-x).
double WalkAngle(double px, double py, double qx, double qy)
{
    const double dx = qx - px;
    const double dy = qy - py;
    double a;
    if (dy != 0) {
        if (std::fabs(dx) > kAngleZero)
            a = std::atan(dx / dy) + (dy < 0 ? kPi : 0);
        else
            a = dy > 0 ? 0 : kPi;
    } else {
        a = dx > 0 ? kPi / 2 : -kPi / 2;
    }
    return NormaliseAngle(kPi - a);
}

bool OutsideExtent(double value, double end1, double end2)
{
    return std::fabs(end2 - end1) > kVertical && (value - end1) * (value - end2) > 0;
}

int32_t OtherEnd(const TOmtrekZoeken::TStaaf& b, int32_t p)
{
    return b.P1 == p ? b.P2 : b.P1;
}
bool HasEnd(const TOmtrekZoeken::TStaaf& b, int32_t p)
{
    return b.P1 == p || b.P2 == p;
}

} // namespace

int32_t TOmtrekZoeken::AddPoint(PuntArray& points, const TPoint2D& P)
{
    int32_t found = 0;
    for (size_t i = 0; i < points.size(); ++i)
        if (Distance2D(points[i].x, points[i].y, P.x, P.y) < kSamePoint)
            found = static_cast<int32_t>(i + 1); // the last close point wins
    if (found > 0)
        return found;
    points.push_back({P.x, P.y, 0});
    return static_cast<int32_t>(points.size());
}

void TOmtrekZoeken::AddBar(StaafArray& bars, int32_t A, int32_t B)
{
    // A bar from a point to itself has no length and would turn the walk on the spot.
    if (A == B)
        return;
    const int32_t p1 = std::min(A, B);
    const int32_t p2 = std::max(A, B);
    for (const TStaaf& b : bars)
        if (b.P1 == p1 && b.P2 == p2)
            return;
    bars.push_back({p1, p2, 1, 0});
}

void TOmtrekZoeken::DeleteBar(int32_t I)
{
    FBars.erase(FBars.begin() + (I - 1));
}

void TOmtrekZoeken::AddEdge(const TPoint2D& P, const TPoint2D& Q)
{
    const int32_t a = AddPoint(FPoints, P);
    const int32_t b = AddPoint(FPoints, Q);
    AddBar(FBars, a, b);
}

void TOmtrekZoeken::AddChosenEdge(const TPoint2D& P, const TPoint2D& Q)
{
    const int32_t a = AddPoint(FChosenPoints, P);
    const int32_t b = AddPoint(FChosenPoints, Q);
    AddBar(FChosenBars, a, b);
}

bool TOmtrekZoeken::IntersectEdges(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2,
                                   TPoint2D& P) const
{
    if (std::fabs(A2.x - A1.x) < kVertical && std::fabs(B2.x - B1.x) < kVertical)
        return false;
    TPoint2D x;
    if (!IntersectLines2D(A1, A2, B1, B2, false, x))
        return false;
    P = x;
    // Unlike the plain line crossing, a point on a segment's end is inside: a bar that ends on another
    // one splits it there.
    return !OutsideExtent(x.x, A1.x, A2.x) && !OutsideExtent(x.y, A1.y, A2.y) && !OutsideExtent(x.x, B1.x, B2.x) &&
           !OutsideExtent(x.y, B1.y, B2.y);
}

void TOmtrekZoeken::Planarize()
{
    // Crossings. Every split starts the scan again; each split leaves the two bars meeting at the new
    // point, so the number of crossings left falls. The pass limit only guards against rounding that
    // keeps producing new crossings.
    const size_t passLimit = 100 + 10 * FBars.size() * FBars.size();
    bool split = true;
    for (size_t pass = 0; split && pass < passLimit; ++pass) {
        split = false;
        for (size_t i = 0; i < FBars.size() && !split; ++i) {
            for (size_t j = i + 1; j < FBars.size(); ++j) {
                const TStaaf bi = FBars[i];
                const TStaaf bj = FBars[j];
                if (HasEnd(bj, bi.P1) || HasEnd(bj, bi.P2))
                    continue;
                TPoint2D x;
                if (!IntersectEdges(At(bi.P1), At(bi.P2), At(bj.P1), At(bj.P2), x))
                    continue;
                const int32_t h = AddPoint(FPoints, x);
                const bool splitI = !HasEnd(bi, h);
                const bool splitJ = !HasEnd(bj, h);
                if (splitI) {
                    AddBar(FBars, bi.P1, h);
                    AddBar(FBars, h, bi.P2);
                }
                if (splitJ) {
                    AddBar(FBars, bj.P1, h);
                    AddBar(FBars, h, bj.P2);
                }
                if (splitJ)
                    DeleteBar(static_cast<int32_t>(j + 1));
                if (splitI)
                    DeleteBar(static_cast<int32_t>(i + 1));
                split = true;
                break;
            }
        }
    }

    // Points that lie on a bar without being one of its ends split that bar.
    for (int32_t k = 1; k <= static_cast<int32_t>(FPoints.size()); ++k) {
        bool again = true;
        while (again) {
            again = false;
            for (size_t b = 0; b < FBars.size(); ++b) {
                const TStaaf bar = FBars[b];
                if (HasEnd(bar, k))
                    continue;
                const double along = Distance2D(Point(k).x, Point(k).y, Point(bar.P1).x, Point(bar.P1).y) +
                                     Distance2D(Point(k).x, Point(k).y, Point(bar.P2).x, Point(bar.P2).y);
                if (std::fabs(along - BarLength(bar)) >= kOnBar)
                    continue;
                AddBar(FBars, bar.P1, k);
                AddBar(FBars, k, bar.P2);
                DeleteBar(static_cast<int32_t>(b + 1));
                again = true;
                break;
            }
        }
    }
}

void TOmtrekZoeken::PruneDanglingEdges()
{
    for (;;) {
        for (TPunt& p : FPoints)
            p.Degree = 0;
        for (const TStaaf& b : FBars) {
            ++FPoints[static_cast<size_t>(b.P1 - 1)].Degree;
            ++FPoints[static_cast<size_t>(b.P2 - 1)].Degree;
        }
        if (std::none_of(FPoints.begin(), FPoints.end(), [](const TPunt& p) { return p.Degree == 1; }))
            return;
        for (int32_t i = static_cast<int32_t>(FBars.size()); i >= 1; --i) {
            const TStaaf& b = Bar(i);
            if (Point(b.P1).Degree == 1 || Point(b.P2).Degree == 1)
                DeleteBar(i);
        }
    }
}

template <typename Accept> int32_t TOmtrekZoeken::LeftmostPoint(Accept accept) const
{
    int32_t best = 0;
    for (const TStaaf& b : FBars) {
        if (!b.Active || !accept(b))
            continue;
        for (const int32_t p : {b.P1, b.P2})
            if (best == 0 || Point(p).x < Point(best).x)
                best = p;
    }
    return best;
}

int32_t TOmtrekZoeken::ChooseNextBar(int32_t current, int32_t last, double reference, bool preferLarger) const
{
    int32_t candidate = 0;
    double candidateAngle = 0;
    for (int32_t i = 1; i <= static_cast<int32_t>(FBars.size()); ++i) {
        const TStaaf& b = FBars[static_cast<size_t>(i - 1)];
        if (!b.Active || i == last || !HasEnd(b, current))
            continue;
        const int32_t q = OtherEnd(b, current);
        const double relative =
            NormaliseAngle(WalkAngle(Point(current).x, Point(current).y, Point(q).x, Point(q).y) - reference);
        const bool better = preferLarger ? relative > candidateAngle : relative < candidateAngle;
        if (candidate == 0 || better) {
            candidate = i;
            candidateAngle = relative;
        }
    }
    return candidate;
}

int32_t TOmtrekZoeken::StepAlong(int32_t bar, int32_t current, double& reference) const
{
    const int32_t q = OtherEnd(FBars[static_cast<size_t>(bar - 1)], current);
    reference = NormaliseAngle(WalkAngle(Point(current).x, Point(current).y, Point(q).x, Point(q).y) - kPi);
    return q;
}

bool TOmtrekZoeken::WalkOutline(int32_t start, TStavenVoorOmtrekArray& walked)
{
    walked.clear();
    // An outer boundary passes every bar at most twice (a bar between two rings both ways).
    const size_t stepLimit = 2 * FBars.size() + 2;
    int32_t current = start;
    int32_t last = 0;
    double reference = 0;
    while (walked.size() < stepLimit) {
        const int32_t next = ChooseNextBar(current, last, reference, false);
        if (next == 0)
            return false;
        current = StepAlong(next, current, reference);
        walked.push_back(next);
        last = next;
        if (current == start)
            return walked.size() >= 3;
    }
    return false;
}

// A face walk keeps the widest turn from its second bar on, so that it goes round one face next to the
// outer boundary; the bars it passes count as used once more. It ends at its start or where it cannot go on.
bool TOmtrekZoeken::WalkFace(int32_t start)
{
    const size_t stepLimit = 2 * FBars.size() + 2;
    int32_t current = start;
    int32_t last = 0;
    double reference = 0;
    for (size_t step = 0; step < stepLimit; ++step) {
        const int32_t next = ChooseNextBar(current, last, reference, step > 0);
        if (next == 0)
            return true;
        current = StepAlong(next, current, reference);
        ++Bar(next).UseCount;
        last = next;
        if (current == start)
            return true;
    }
    return false;
}

void TOmtrekZoeken::TraceOutlines()
{
    const auto anyActive = [this](int32_t useCount) {
        return std::any_of(FBars.begin(), FBars.end(),
                           [useCount](const TStaaf& b) { return b.Active && b.UseCount == useCount; });
    };
    while (anyActive(0)) {
        const int32_t start = LeftmostPoint([](const TStaaf&) { return true; });
        TAllInclosing outline;
        outline.StartPoint = start;
        if (!WalkOutline(start, outline.Bars))
            return; // a failed walk ends the whole search
        for (const int32_t b : outline.Bars)
            if (++Bar(b).UseCount >= 2)
                Bar(b).Active = 0;
        FOutlines.push_back(std::move(outline));

        // Walk the faces along the outline until every bar of it has been used from both sides. Each
        // face walk retires at least one bar in a sound graph; the limit stops a graph that is not.
        size_t faceWalks = 0;
        while (anyActive(1)) {
            if (++faceWalks > FBars.size() + 1)
                return;
            const int32_t faceStart = LeftmostPoint([](const TStaaf& b) { return b.UseCount == 1; });
            if (!WalkFace(faceStart))
                return;
            for (TStaaf& b : FBars)
                if (b.Active && b.UseCount >= 2)
                    b.Active = 0;
        }
    }
}

std::vector<TPoint> TOmtrekZoeken::OutlinePolygon(const TAllInclosing& outline, double xmin, double ymin,
                                                  double scale) const
{
    std::vector<TPoint> corners;
    int32_t p = outline.StartPoint;
    for (const int32_t b : outline.Bars) {
        corners.push_back({static_cast<int32_t>(std::nearbyint((Point(p).x - xmin) * scale)),
                           static_cast<int32_t>(std::nearbyint((Point(p).y - ymin) * scale))});
        p = OtherEnd(FBars[static_cast<size_t>(b - 1)], p);
    }
    return corners;
}

void TOmtrekZoeken::ComputeNesting()
{
    if (FPoints.size() < 3)
        return;
    double xmin = FPoints[0].x, xmax = xmin, ymin = FPoints[0].y, ymax = ymin;
    for (const TPunt& p : FPoints) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    const double scale = kNestingRaster / std::max(xmax - xmin, ymax - ymin);

    std::vector<TRegion> regions;
    regions.reserve(FOutlines.size());
    for (const TAllInclosing& outline : FOutlines)
        regions.push_back(TRegion::Polygon(OutlinePolygon(outline, xmin, ymin, scale), TFillMode::Winding));

    const auto within = [](const TRegion& inner, const TRegion& outer) {
        const TRegion common = TRegion::Combine(outer, inner, TRegionOp::And);
        if (common.IsEmpty())
            return false;
        if (TRegion::Combine(common, inner, TRegionOp::Xor).IsEmpty())
            return true;
        const TRegion innerBox = TRegion::Rect(inner.Box());
        const TRegion boxes = TRegion::Combine(TRegion::Rect(outer.Box()), innerBox, TRegionOp::And);
        return !boxes.IsEmpty() && boxes.SameAs(innerBox);
    };
    for (size_t i = 0; i < FOutlines.size(); ++i)
        for (size_t j = i + 1; j < FOutlines.size(); ++j)
            if (within(regions[j], regions[i]))
                FOutlines[j].Parent = static_cast<int32_t>(i + 1);
}

void TOmtrekZoeken::FindOutlines()
{
    Planarize();
    PruneDanglingEdges();
    for (TStaaf& b : FBars) {
        b.Active = 1;
        b.UseCount = 0;
    }
    FOutlines.clear();
    TraceOutlines();
    ComputeNesting();
}

double TOmtrekZoeken::BarLength(const TStaaf& b) const
{
    return Distance2D(Point(b.P1).x, Point(b.P1).y, Point(b.P2).x, Point(b.P2).y);
}

double TOmtrekZoeken::OuterPerimeter()
{
    FindOutlines();
    double total = 0;
    for (const TAllInclosing& outline : FOutlines)
        if (outline.Parent == 0)
            for (const int32_t b : outline.Bars)
                total += BarLength(Bar(b));
    return total;
}

bool TOmtrekZoeken::OnChosenSet(const TPunt& a, const TPunt& b) const
{
    const auto isChosenPoint = [this](const TPunt& p) {
        return std::any_of(FChosenPoints.begin(), FChosenPoints.end(),
                           [&p](const TPunt& c) { return c.x == p.x && c.y == p.y; });
    };
    // Exact on purpose: an end of a chosen bar lies on it, a point beside it does not.
    const auto onChosenBar = [this](const TPunt& p) {
        for (const TStaaf& m : FChosenBars) {
            const TPunt& m1 = FChosenPoints[static_cast<size_t>(m.P1 - 1)];
            const TPunt& m2 = FChosenPoints[static_cast<size_t>(m.P2 - 1)];
            if (Distance2D(p.x, p.y, m1.x, m1.y) + Distance2D(p.x, p.y, m2.x, m2.y) ==
                Distance2D(m1.x, m1.y, m2.x, m2.y))
                return true;
        }
        return false;
    };
    return (isChosenPoint(a) && onChosenBar(b)) || (isChosenPoint(b) && onChosenBar(a));
}

double TOmtrekZoeken::ChosenOuterPerimeter()
{
    FindOutlines();
    double total = 0;
    for (const TAllInclosing& outline : FOutlines) {
        if (outline.Parent != 0)
            continue;
        for (const int32_t i : outline.Bars) {
            const TStaaf& b = Bar(i);
            if (OnChosenSet(Point(b.P1), Point(b.P2)))
                total += BarLength(b);
        }
    }
    return total;
}

} // namespace veltrik
