#include "views/HiddenLineOutlines.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

#include "base/GeometryMath.h"

namespace veltrik {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kFlatTolerance = 10; // fifths of a pixel
constexpr int32_t kCornerStep = 2;

// A coordinate that no longer fits, or lists that do not match: the caller falls back to plain edges.
struct THiddenLineFault {};

int32_t Checked(double v)
{
    if (!std::isfinite(v) || v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min())
        throw THiddenLineFault{};
    return static_cast<int32_t>(v);
}
int32_t RoundChecked(double v)
{
    return Checked(std::nearbyint(v));
}

using TPolygon = std::vector<TOmtrekPunt>;
using TPoints = std::vector<TOmtrekPunt>;

const TOmtrekPunt& VertexAt(const TPolygon& p, size_t k)
{
    if (p.empty())
        throw THiddenLineFault{};
    return p[k % p.size()];
}

bool SameXY(const TOmtrekPunt& a, const TOmtrekPunt& b)
{
    return a.x == b.x && a.y == b.y;
}

double NormaliseAngle(double a)
{
    while (a < 0)
        a += kTwoPi;
    while (a > kTwoPi)
        a -= kTwoPi;
    return a;
}

// Whether Target, seen from V, lies inside the corner Prev-V-Next (the arc from the direction of Prev to
// that of Next).
bool DirectionInsideCorner(const TOmtrekPunt& Prev, const TOmtrekPunt& V, const TOmtrekPunt& Next,
                           const TOmtrekPunt& Target)
{
    return AngleInArc(DirectionAngle(V, Prev), DirectionAngle(V, Next), DirectionAngle(V, Target));
}

bool PointOnSegment(const TOmtrekPunt& P1, const TOmtrekPunt& P2, const TOmtrekPunt& Q)
{
    if (P1.x == P2.x) {
        if (Q.x != P1.x)
            return false;
        if (P1.y == P2.y)
            return Q.y == P1.y;
        return (Q.y > std::min(P1.y, P2.y)) && (Q.y < std::max(P1.y, P2.y));
    }
    if (Q.x < std::min(P1.x, P2.x) || Q.x > std::max(P1.x, P2.x))
        return false;
    const double y = P1.y + double(Q.x - P1.x) * double(P2.y - P1.y) / double(P2.x - P1.x);
    return Q.y == RoundChecked(y);
}

bool SegmentIntersection(const TOmtrekPunt& A1, const TOmtrekPunt& A2, const TOmtrekPunt& B1, const TOmtrekPunt& B2,
                         TOmtrekPunt& X)
{
    if (A1.x == A2.x && B1.x == B2.x)
        return false;
    if (A1.y == A2.y && B1.y == B2.y)
        return false;
    TPoint2D p;
    if (!IntersectLines2D({double(A1.x), double(A1.y)}, {double(A2.x), double(A2.y)}, {double(B1.x), double(B1.y)},
                          {double(B2.x), double(B2.y)}, true, p))
        return false;
    X = {RoundChecked(p.x), RoundChecked(p.y), 0};
    return true;
}

void KeepCrossing(const TOmtrekPunt& X, const TOmtrekPunt& P, const TOmtrekPunt& Q, TPoints& Pts)
{
    if (SameXY(X, P) || SameXY(X, Q))
        return;
    Pts.push_back(X);
}

// Where segment P-Q meets segment E1-E2: a proper crossing, else the segment's ends that lie on P-Q.
void CrossingsWithSegment(const TOmtrekPunt& P, const TOmtrekPunt& Q, const TOmtrekPunt& E1, const TOmtrekPunt& E2,
                          TPoints& Pts)
{
    TOmtrekPunt X;
    if (SegmentIntersection(P, Q, E1, E2, X)) {
        KeepCrossing(X, P, Q, Pts);
        return;
    }
    if (PointOnSegment(P, Q, E1))
        KeepCrossing(E1, P, Q, Pts);
    if (PointOnSegment(P, Q, E2))
        KeepCrossing(E2, P, Q, Pts);
}

// Edges are numbered from 1: edge k runs from vertex k to vertex k + 1, the last one back to vertex 1.
// Edges E1 and E2 of polygon N (0-based; -1 none) take no part.
bool CrossingsWithOutlines(const TMeerderePolygonen& Polys, const TOmtrekPunt& P, const TOmtrekPunt& Q, int N, int E1,
                           int E2, TPoints& Pts)
{
    Pts.clear();
    for (size_t m = 0; m < Polys.size(); ++m) {
        const TPolygon& poly = Polys[m];
        for (size_t k = 0; k < poly.size(); ++k) {
            const int edge = static_cast<int>(k) + 1;
            if (static_cast<int>(m) == N && (edge == E1 || edge == E2))
                continue;
            CrossingsWithSegment(P, Q, poly[k], VertexAt(poly, k + 1), Pts);
        }
    }
    return !Pts.empty();
}

bool CrossingsWithLines(const TMeerdereLijnen& Lines, const TOmtrekPunt& P, const TOmtrekPunt& Q, TPoints& Pts)
{
    Pts.clear();
    for (const TLijn& l : Lines)
        CrossingsWithSegment(P, Q, {l.x1, l.y1, 0}, {l.x2, l.y2, 0}, Pts);
    return !Pts.empty();
}

double PointDistance(const TOmtrekPunt& P, const TOmtrekPunt& Q)
{
    return std::hypot(double(Q.x - P.x), double(Q.y - P.y));
}

TOmtrekPunt NearestCrossing(const TPoints& Pts, const TOmtrekPunt& P, bool AllowP)
{
    if (Pts.empty())
        return P;
    const TOmtrekPunt* best = nullptr;
    double bestDistance = 0;
    for (const TOmtrekPunt& q : Pts) {
        if (!AllowP && SameXY(q, P))
            continue;
        const double d = PointDistance(P, q);
        if (!best || d < bestDistance) {
            best = &q;
            bestDistance = d;
        }
    }
    return best ? *best : Pts.front();
}

TOmtrekPunt Midpoint3(const TOmtrekPunt& A, const TOmtrekPunt& B)
{
    return {Checked(double((int64_t(A.x) + B.x) / 2)), Checked(double((int64_t(A.y) + B.y) / 2)),
            Checked(double((int64_t(A.z) + B.z) / 2))};
}

TOmtrekPunt InterpolatePercent(const TOmtrekPunt& A, const TOmtrekPunt& B, double p)
{
    return {RoundChecked(A.x + double(B.x - double(A.x)) * p / 100), RoundChecked(A.y + (double(B.y) - A.y) * p / 100),
            RoundChecked(A.z + (double(B.z) - A.z) * p / 100)};
}

double DistanceFromLine(const TOmtrekPunt& L, const TOmtrekPunt& R, const TOmtrekPunt& V)
{
    const double dx = double(R.x) - L.x, dy = double(R.y) - L.y;
    const double length = std::hypot(dx, dy);
    if (length == 0)
        return PointDistance(L, V);
    return std::fabs(dx * (double(V.y) - L.y) - dy * (double(V.x) - L.x)) / length;
}

// Over all vertices: the first with the smallest x, the largest x, the smallest y.
template <typename Better> TOmtrekPunt FirstBy(const TMeerderePolygonen& Polys, Better better)
{
    const TOmtrekPunt* best = nullptr;
    for (const TPolygon& p : Polys)
        for (const TOmtrekPunt& v : p)
            if (!best || better(v, *best))
                best = &v;
    if (!best)
        throw THiddenLineFault{};
    return *best;
}
TOmtrekPunt LeftmostPoint(const TMeerderePolygonen& P)
{
    return FirstBy(P, [](const TOmtrekPunt& a, const TOmtrekPunt& b) { return a.x < b.x; });
}
TOmtrekPunt RightmostPoint(const TMeerderePolygonen& P)
{
    return FirstBy(P, [](const TOmtrekPunt& a, const TOmtrekPunt& b) { return a.x > b.x; });
}
TOmtrekPunt TopmostPoint(const TMeerderePolygonen& P)
{
    return FirstBy(P, [](const TOmtrekPunt& a, const TOmtrekPunt& b) { return a.y < b.y; });
}

bool SameOutlines(const TMeerderePolygonen& A, const TMeerderePolygonen& B)
{
    for (size_t n = 0; n < A.size(); ++n)
        for (size_t k = 0; k < A[n].size(); ++k)
            if (!SameXY(A[n][k], B[n][k]))
                return false;
    return true;
}

void AllEdges(const TMeerderePolygonen& Polys, TMeerdereLijnen& Lines)
{
    for (const TPolygon& p : Polys)
        for (size_t k = 0; k < p.size(); ++k)
            AddLine(Lines, p[k], VertexAt(p, k + 1));
}

// The step along an edge from its end: 5 on an edge longer than 10, half of a shorter one, at least 1.
int32_t EdgeStep(const TOmtrekPunt& A, const TOmtrekPunt& B)
{
    const double length = PointDistance(A, B);
    if (length > 10)
        return 5;
    if (length > 3)
        return RoundChecked(length / 2);
    return 1;
}

bool FrontmostTest(const TMeerderePolygonen& Polys, const TOmtrekPunt& Pt, int N, int K, bool SkipEqual)
{
    for (size_t m = 0; m < Polys.size(); ++m) {
        const TPolygon& poly = Polys[m];
        for (size_t j = 0; j < poly.size(); ++j) {
            if (static_cast<int>(m) == N && static_cast<int>(j) == K)
                continue;
            const TOmtrekPunt& V = poly[j];
            if (SkipEqual && V == Pt)
                continue;
            const TOmtrekPunt& W = VertexAt(poly, j + 1);
            if (V.y == Pt.y && Pt.z < V.z)
                return false;
            const bool crosses = (V.y < Pt.y && Pt.y < W.y) || (W.y < Pt.y && Pt.y < V.y);
            if (!crosses)
                continue;
            if (Pt.z < V.z && Pt.z < W.z)
                return false;
            if (Pt.z >= V.z && Pt.z >= W.z)
                continue;
            const double z = (double(W.z) - V.z) * (double(Pt.y) - V.y) / (double(W.y) - V.y) + V.z;
            if (Pt.z < z)
                return false;
        }
    }
    return true;
}

bool IsVertexFrontmost(const TMeerderePolygonen& Polys, int N, int K)
{
    return FrontmostTest(Polys, Polys[static_cast<size_t>(N)][static_cast<size_t>(K)], N, K, false);
}

// One end edge (Start-End) of the profile pass: its part that the profile test finds in front.
void ContourEdge(const TOmtrekPunt& Start, const TOmtrekPunt& End, bool B, bool C, const TOmtrekPunt& ProfileStart,
                 const TOmtrekPunt& ProfileEnd, const TMeerderePolygonen& Profile, int n, int j, TMeerdereLijnen& Lines)
{
    TPoints pts;
    if (B == C) {
        const TOmtrekPunt M = Midpoint3(ProfileStart, ProfileEnd);
        if (!IsPointFrontmost(Profile, M, n, j))
            return;
        if (!CrossingsWithLines(Lines, Start, End, pts)) {
            AddLine(Lines, Start, End);
            return;
        }
        if (B) {
            AddLine(Lines, NearestCrossing(pts, Start, false), NearestCrossing(pts, End, false));
        } else {
            AddLine(Lines, NearestCrossing(pts, InterpolatePercent(Start, End, 40), true),
                    NearestCrossing(pts, InterpolatePercent(Start, End, 60), true));
        }
        return;
    }
    const double length = PointDistance(ProfileStart, ProfileEnd);
    double p = length == 0 ? 50 : EdgeStep(ProfileStart, ProfileEnd) * 100.0 / length;
    if (C)
        p = 100 - p;
    const TOmtrekPunt M = InterpolatePercent(ProfileStart, ProfileEnd, p);
    if (!IsPointFrontmost(Profile, M, n, j))
        return;
    if (!CrossingsWithLines(Lines, Start, End, pts)) {
        AddLine(Lines, Start, End);
        return;
    }
    if (B)
        AddLine(Lines, Start, NearestCrossing(pts, Start, true));
    else
        AddLine(Lines, NearestCrossing(pts, End, true), End);
}

// The lines of a bar whose end faces do not tell what is in front: the corner lines and (WithEdges) end
// edges at the silhouette of the bar's profile across its screen direction.
void ContourLines(const TMeerderePolygonen& Near, const TMeerderePolygonen& Far, TMeerdereLijnen& Lines, bool WithEdges)
{
    if (Near.empty() || Near[0].empty())
        return;
    // Kept from call to call with its memory: a redraw asks this of thousands of bars.
    static thread_local TMeerderePolygonen profile;
    profile = Near;
    if (WithEdges) {
        if (Far.empty() || Far[0].empty())
            throw THiddenLineFault{};
        const double a = DirectionAngle(Near[0][0], Far[0][0]);
        const double c = std::cos(a), s = std::sin(a);
        for (TPolygon& poly : profile)
            for (TOmtrekPunt& v : poly)
                v = {0, RoundChecked(c * v.y - s * v.x), v.z};
    } else {
        bool oneY = true;
        for (const TPolygon& poly : Near)
            for (const TOmtrekPunt& v : poly)
                oneY = oneY && v.y == Near[0][0].y;
        const TOmtrekPunt o = oneY ? LeftmostPoint(Near) : TopmostPoint(Near);
        for (TPolygon& poly : profile)
            for (TOmtrekPunt& v : poly)
                v = {o.x, RoundChecked(o.y + std::nearbyint(PointDistance(v, o))), v.z};
    }
    for (size_t n = 0; n < Near.size(); ++n)
        for (size_t k = 0; k < Near[n].size(); ++k)
            if (IsVertexFrontmost(profile, static_cast<int>(n), static_cast<int>(k)))
                AddLine(Lines, Near[n][k], Far[n][k]);
    if (!WithEdges)
        return;
    for (size_t n = 0; n < Near.size(); ++n) {
        const TPolygon& poly = profile[n];
        for (size_t j = 0; j < poly.size(); ++j) {
            const size_t w = (j + 1) % poly.size();
            const bool B = IsPointFrontmost(profile, poly[j], -1, -1);
            const bool C = IsPointFrontmost(profile, poly[w], -1, -1);
            const int ni = static_cast<int>(n), ji = static_cast<int>(j);
            ContourEdge(Near[n][j], Near[n][w], B, C, poly[j], poly[w], profile, ni, ji, Lines);
            ContourEdge(Far[n][j], Far[n][w], B, C, poly[j], poly[w], profile, ni, ji, Lines);
        }
    }
}

// One end face is seen: the near outline whole, the corner lines that leave it outward, and the parts of the
// far edges that pass outside it.
void GeneralCase(const TMeerderePolygonen& Near, const TMeerderePolygonen& Far, TMeerdereLijnen& Lines,
                 const std::vector<bool>& Holes, bool Pos)
{
    TMeerdereLijnen drawn;
    AllEdges(Near, Lines);
    AllEdges(Near, drawn);
    std::vector<std::vector<bool>> whole(Near.size());
    for (size_t n = 0; n < Near.size(); ++n)
        whole[n].assign(Near[n].size(), false);
    auto front = [&](bool inside, size_t n) {
        if (n < Holes.size() && Holes[n])
            inside = !inside;
        return Pos ? inside : !inside;
    };
    TPoints pts;
    for (size_t n = 0; n < Near.size(); ++n) {
        const TPolygon& poly = Near[n];
        const size_t count = poly.size();
        for (size_t k = 0; k < count; ++k) {
            const TOmtrekPunt& T = poly[k];
            const TOmtrekPunt& V = Far[n][k];
            const TOmtrekPunt& P = VertexAt(poly, k + count - 1);
            const TOmtrekPunt& N = VertexAt(poly, k + 1);
            if (!front(DirectionInsideCorner(P, T, N, V), n))
                continue;
            const TOmtrekPunt S = StepTowards(T, V, kCornerStep);
            const int before = k == 0 ? static_cast<int>(count) : static_cast<int>(k);
            const int after = static_cast<int>(k) + 1;
            if (CrossingsWithOutlines(Near, S, V, static_cast<int>(n), before, after, pts)) {
                const TOmtrekPunt X = NearestCrossing(pts, T, false);
                AddLine(Lines, T, X);
                AddLine(drawn, T, X);
            } else {
                AddLine(Lines, T, V);
                AddLine(drawn, T, V);
                whole[n][k] = true;
            }
        }
    }
    for (size_t n = 0; n < Far.size(); ++n) {
        const size_t count = Far[n].size();
        for (size_t m = 0; m < count; ++m) {
            const size_t o = (m + 1) % count;
            const TOmtrekPunt &NearM = Near[n][m], &NearO = Near[n][o], &FarM = Far[n][m], &FarO = Far[n][o];
            const bool wm = whole[n][m], wo = whole[n][o];
            TOmtrekPunt A = Midpoint3(NearM, NearO), B = Midpoint3(FarM, FarO);
            if (wm && !wo) {
                A = StepTowards(NearM, NearO, EdgeStep(NearM, NearO));
                B = StepTowards(FarM, FarO, EdgeStep(FarM, FarO));
            } else if (wo && !wm) {
                A = StepTowards(NearO, NearM, EdgeStep(NearM, NearO));
                B = StepTowards(FarO, FarM, EdgeStep(FarM, FarO));
            }
            if (!front(DirectionInsideCorner(NearM, A, NearO, B), n))
                continue;
            if (CrossingsWithOutlines(Near, A, B, static_cast<int>(n), -1, static_cast<int>(m) + 1, pts))
                continue;
            const bool crossings = CrossingsWithLines(drawn, FarM, FarO, pts);
            if (!crossings) {
                if (wo && !wm)
                    AddLine(Lines, FarO, FarM);
                else
                    AddLine(Lines, FarM, FarO);
                continue;
            }
            if (wm && wo)
                AddLine(Lines, NearestCrossing(pts, FarM, false), NearestCrossing(pts, FarO, false));
            else if (wm)
                AddLine(Lines, FarM, NearestCrossing(pts, FarM, false));
            else if (wo)
                AddLine(Lines, FarO, NearestCrossing(pts, FarO, false));
            else
                AddLine(Lines, NearestCrossing(pts, InterpolatePercent(FarM, FarO, 40), true),
                        NearestCrossing(pts, InterpolatePercent(FarM, FarO, 60), true));
        }
    }
}

} // namespace

void AddLine(TMeerdereLijnen& Lines, const TOmtrekPunt& A, const TOmtrekPunt& B)
{
    Lines.push_back({A.x, A.y, B.x, B.y});
}

void OutlineEdgesToLines(const TMeerderePolygonen& Polygons, TMeerdereLijnen& Lines)
{
    Lines.clear();
    AllEdges(Polygons, Lines);
}

double DirectionAngle(const TOmtrekPunt& P, const TOmtrekPunt& Q)
{
    if (P.x == Q.x)
        return P.y > Q.y ? 3 * std::numbers::pi / 2 : std::numbers::pi / 2;
    double a = std::atan2(double(Q.y) - P.y, double(Q.x) - P.x);
    if (a < 0)
        a += kTwoPi;
    return a;
}

bool AngleInArc(double Start, double End, double A)
{
    Start = NormaliseAngle(Start);
    End = NormaliseAngle(End);
    A = NormaliseAngle(A);
    if (Start <= End)
        return Start < A && A < End;
    return A > Start || A < End;
}

TOmtrekPunt StepTowards(const TOmtrekPunt& P, const TOmtrekPunt& Q, int32_t s)
{
    if (P.x == Q.x)
        return {P.x, Checked(double(P.y) + (Q.y > P.y ? s : -s)), P.z};
    if (P.y == Q.y)
        return {Checked(double(P.x) + (Q.x > P.x ? s : -s)), P.y, P.z};
    const double dx = double(Q.x) - P.x, dy = double(Q.y) - P.y;
    TOmtrekPunt r{Checked(P.x + (dx > 0 ? double(s) : -double(s))), 0, P.z};
    r.y = RoundChecked(P.y + (double(r.x) - P.x) * dy / dx);
    if (r.y == P.y) {
        r.y = Checked(P.y + (dy > 0 ? double(s) : -double(s)));
        r.x = RoundChecked(P.x + (double(r.y) - P.y) * dx / dy);
    }
    if (std::fabs(double(r.x) - P.x) <= 3.0 * s && std::fabs(double(r.y) - P.y) <= 3.0 * s)
        return r;
    const double length = std::hypot(dx, dy);
    return {RoundChecked(P.x + s * dx / length), RoundChecked(P.y + s * dy / length), P.z};
}

bool PositiveOrientation(const TMeerderePolygonen& Polys)
{
    double sum = 0;
    for (const TPolygon& p : Polys)
        for (size_t k = 0; k < p.size(); ++k) {
            const TOmtrekPunt& a = p[k];
            const TOmtrekPunt& b = VertexAt(p, k + 1);
            sum += (double(a.x) * b.y - double(b.x) * a.y) / 2;
        }
    return sum > 0;
}

bool IsFlatOutline(const TMeerderePolygonen& Polys)
{
    if (Polys.empty() || Polys[0].empty())
        return true;
    const TOmtrekPunt& first = Polys[0][0];
    bool oneX = true, oneY = true;
    for (const TPolygon& p : Polys)
        for (const TOmtrekPunt& v : p) {
            oneX = oneX && v.x == first.x;
            oneY = oneY && v.y == first.y;
        }
    if (oneX || oneY)
        return true;
    const TOmtrekPunt L = LeftmostPoint(Polys), R = RightmostPoint(Polys);
    for (const TPolygon& p : Polys)
        for (const TOmtrekPunt& v : p)
            if (DistanceFromLine(L, R, v) > kFlatTolerance)
                return false;
    return true;
}

bool IsPointFrontmost(const TMeerderePolygonen& Polys, const TOmtrekPunt& Pt, int N, int K)
{
    return FrontmostTest(Polys, Pt, N, K, true);
}

bool HiddenLineOutlines(const TMeerderePolygonen& Near, const TMeerderePolygonen& Far, TMeerdereLijnen& Lines,
                        const std::vector<bool>& Holes, bool NoEndFace)
{
    Lines.clear();
    try {
        if (Near.size() != Far.size())
            throw THiddenLineFault{};
        for (size_t n = 0; n < Near.size(); ++n)
            if (Near[n].size() != Far[n].size())
                throw THiddenLineFault{};
        const bool pos = PositiveOrientation(Near);
        if (SameOutlines(Near, Far)) {
            // Seen along the axis: the near outline covers everything behind it.
            AllEdges(Near, Lines);
            return true;
        }
        if (IsFlatOutline(Near) && !NoEndFace) {
            AllEdges(Near, Lines);
            AllEdges(Far, Lines);
            ContourLines(Near, Far, Lines, false);
            return true;
        }
        if (NoEndFace) {
            ContourLines(Near, Far, Lines, true);
            return true;
        }
        GeneralCase(Near, Far, Lines, Holes, pos);
        return true;
    } catch (const THiddenLineFault&) {
        Lines.clear();
        return false;
    }
}

} // namespace veltrik
