#include "views/SupportSymbols.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/DrawingDevice.h"
#include "model/StructureShape.h"
#include "model/StructureTables.h"
#include "platform/BuiltInBitmaps.h"
#include "views/ViewProjection.h"

namespace veltrik {

bool MetafileOutput = false;
double SupportAngleX = 0, SupportAngleY = 0, SupportAngleZ = 0;
bool SupportsDrawnInSpace = false;

namespace {

constexpr int kPinned = 173, kClamped = 174, kGeneric = 176, kHingeRing = 177, kReleaseMark = 236, kTieRod = 237;
// An end stiffness at least this large is a rigid connection.
constexpr double kRigidEnd = 99e9;

bool DrawPicture(int N, const TRect& R)
{
    const std::optional<TDeviceBitmap> b = LoadBitmapNr(N);
    return b && DevDrawBitmap(*b, R) != 0;
}

void Line(TPoint A, TPoint B)
{
    DevMoveTo(A.X, A.Y);
    DevLineTo(B.X, B.Y);
}

void Polyline(TPoint P, const std::vector<TPoint>& Offsets)
{
    DevMoveTo(P.X, P.Y);
    for (const TPoint& o : Offsets)
        DevLineTo(P.X + o.X, P.Y + o.Y);
}

void Circle(const TRect& R) { DevFrameArc(R, 0, 360); }

// The zigzag of a spring symbol before it is turned and scaled; the curl of a rotation spring.
constexpr std::array<TPoint, 7> kSpringTemplate = {{{0, 2}, {-1, 3}, {1, 5}, {-1, 7}, {1, 9}, {0, 10}, {0, 11}}};
// clang-format off
constexpr std::array<TPoint, 13> kRotationSpringTemplate = {
    {{2, 0}, {3, -1}, {3, -2}, {2, -3}, {-2, -3}, {-3, -2}, {-3, 2}, {-2, 3}, {2, 3}, {5, 0}, {5, -3}, {3, -5}, {-1, -5}}};
// clang-format on

// The corners of a roller symbol at P: the triangle, the base line and the centres of the two rollers.
std::array<TPoint, 7> RollerPoints(TPoint P, int32_t Offset, double Angle)
{
    const int32_t a = Offset;
    const TPoint t[7] = {{-5, a}, {0, a - 5}, {5, a}, {5, a + 1}, {-5, a + 1}, {-3, a + 4}, {2, a + 4}};
    std::array<TPoint, 7> q{};
    for (int i = 0; i < 7; ++i) {
        const TPoint r = TurnTemplatePoint(t[i].X, t[i].Y, Angle);
        q[static_cast<size_t>(i)] = {r.X + P.X, r.Y + P.Y - 1};
    }
    return q;
}

// Box grown to hold the pixel A (a box with Right <= Left holds nothing yet).
void Grow(TRect& Box, TPoint A)
{
    if (Box.Right <= Box.Left) {
        Box = {A.X, A.Y, A.X + 1, A.Y + 1};
        return;
    }
    Box = {std::min(Box.Left, A.X), std::min(Box.Top, A.Y), std::max(Box.Right, A.X + 1),
           std::max(Box.Bottom, A.Y + 1)};
}
void Grow(TRect& Box, const TRect& R)
{
    Grow(Box, TPoint{R.Left, R.Top});
    Grow(Box, TPoint{R.Right - 1, R.Bottom - 1});
}

TPoint ScreenPointOf(int View, int32_t Node)
{
    const TNodeRecord* n = NodeTable[Node];
    return {n->ScreenPoint[View - 1][0], n->ScreenPoint[View - 1][1]};
}

double ScreenAngleOf(int View, const TVector3& U)
{
    TPoint2D o, u;
    double depth = 0;
    ProjectPointToView(View, {0, 0, 0}, o, depth);
    ProjectPointToView(View, U, u, depth);
    double beta = 0;
    if (u.x == o.x)
        beta = u.y > o.y ? GeoHalfPi : -GeoHalfPi;
    else {
        beta = std::atan((u.y - o.y) / (u.x - o.x));
        if (u.x < o.x)
            beta += GeoPi;
    }
    return beta + GeoHalfPi;
}

bool EndNotRigid(double S) { return std::fabs(S) < kRigidEnd; }

void DrawReleaseMark(TPoint Q, double AboutY, double AboutZ)
{
    if (!EndNotRigid(AboutY) && !EndNotRigid(AboutZ))
        return;
    const TRect r{Q.X - 2, Q.Y - 2, Q.X + 3, Q.Y + 3};
    if (AboutY > 0.0001 || AboutZ > 0.0001) {
        DrawPicture(kReleaseMark, r);
        return;
    }
    if (MetafileOutput)
        Circle(r);
    else
        DrawPicture(kHingeRing, r);
}

} // namespace

const std::vector<TSymbolPicture>& SymbolPictures()
{
    static const std::vector<TSymbolPicture> pictures = {
        {kPinned,
         {"....###....", "...#...#...", "...#...#...", "...#...#...", "....###....", "...#...#...", "..#.....#..",
          ".#.......#.", "###########"}},
        {kClamped, {"###########", "###########", ".#..#..#..#", "#..#..#..#.", "..#..#..#..", ".#..#..#..."}},
        {kGeneric,
         {"###########", "#.........#", "#..#...#..#", "#...#.#...#", "#....#....#", "#.#######.#", "#....#....#",
          "#...#.#...#", "#..#...#..#", "#.........#", "###########"}},
        {kHingeRing, {".###.", "#...#", "#...#", "#...#", ".###."}},
        {kReleaseMark, {".###.", "##.##", "#.#.#", "##.##", ".###."}},
        {kTieRod, {"..##.", "....#", "#...#", "#...#", ".###."}},
    };
    return pictures;
}

void RegisterSymbolPictures()
{
    for (const TSymbolPicture& p : SymbolPictures()) {
        RegisterBuiltInBitmap(p.Number, p.Rows);
        RegisterBuiltInBitmap(1000 + p.Number, p.Rows);
    }
}

bool SupportHeld(double V) { return V > -100 && V < -0.0001; }
bool SupportLoose(double V) { return V > -0.0001 || V < -100; }
bool SupportSprung(double V) { return V > 0.0001; }

TSupportKind ClassifySupport(const double Support[6], bool InSpace)
{
    const double tx = Support[0], ty = Support[1], rz = Support[5];
    if (InSpace) {
        // The held freedoms as bits 0..5 (translations X, Y, Z, rotations about X, Y, Z).
        unsigned held = 0;
        for (unsigned i = 0; i < 6; ++i)
            held |= SupportHeld(Support[i]) ? 1u << i : 0u;
        switch (held) {
        case 0:
            return TSupportKind::None;
        case 0b000111:
            return TSupportKind::Pinned;
        case 0b111111:
            return TSupportKind::Clamped;
        case 0b000010:
            return TSupportKind::RollerY;
        case 0b000001:
            return TSupportKind::RollerX;
        default:
            return TSupportKind::Generic;
        }
    }
    if (SupportLoose(tx) && SupportLoose(ty) && SupportLoose(rz))
        return TSupportKind::None;
    if (SupportHeld(tx) && SupportHeld(ty) && SupportLoose(rz))
        return TSupportKind::Pinned;
    if (SupportHeld(tx) && SupportHeld(ty) && SupportHeld(rz))
        return TSupportKind::Clamped;
    if (SupportLoose(tx) && SupportHeld(ty) && SupportLoose(rz))
        return TSupportKind::RollerY;
    if (SupportHeld(tx) && SupportLoose(ty) && SupportLoose(rz))
        return TSupportKind::RollerX;
    return TSupportKind::Generic;
}

TPoint TurnTemplatePoint(int32_t X, int32_t Y, double Angle)
{
    return {RoundHalfEven(X * std::cos(Angle) + Y * std::sin(Angle)),
            RoundHalfEven(-X * std::sin(Angle) + Y * std::cos(Angle))};
}

void ComputeSupportAngles(int View)
{
    SupportsDrawnInSpace = StructureLeavesPlaneXY();
    SupportAngleX = ScreenAngleOf(View, {1, 0, 0});
    SupportAngleY = 0;
    SupportAngleZ = ScreenAngleOf(View, {0, 0, 1});
}

void DrawNodeSupport(int View, int32_t Node)
{
    const TNodeRecord* n = NodeTable[Node];
    const TPoint P = ScreenPointOf(View, Node);
    double support[6];
    for (int i = 0; i < 6; ++i)
        support[i] = n->Support[i];
    switch (ClassifySupport(support, SupportsDrawnInSpace)) {
    case TSupportKind::Pinned:
        if (MetafileOutput) {
            Line({P.X - 1, P.Y + 5}, {P.X + 1, P.Y + 5});
            DevLineTo(P.X + 5, P.Y + 9);
            DevLineTo(P.X - 5, P.Y + 9);
            DevLineTo(P.X - 1, P.Y + 5);
            DevFillRect({P.X, P.Y, P.X + 1, P.Y + 1}, clBlack);
            Circle({P.X - 2, P.Y + 1, P.X + 3, P.Y + 6});
        } else {
            DrawPicture(kPinned, {P.X - 5, P.Y + 1, P.X + 6, P.Y + 10});
        }
        break;
    case TSupportKind::Clamped:
        if (MetafileOutput) {
            DevFillRect({P.X - 5, P.Y + 1, P.X + 6, P.Y + 3}, clBlack);
            Line({P.X - 3, P.Y + 2}, {P.X - 5, P.Y + 4});
            Line({P.X, P.Y + 2}, {P.X - 4, P.Y + 6});
            Line({P.X + 3, P.Y + 2}, {P.X - 1, P.Y + 6});
            Line({P.X + 6, P.Y + 2}, {P.X + 2, P.Y + 6});
        } else {
            DrawPicture(kClamped, {P.X - 5, P.Y + 1, P.X + 6, P.Y + 7});
        }
        break;
    case TSupportKind::RollerY:
        DrawRollerSymbol(P, 6, SupportAngleY);
        break;
    case TSupportKind::RollerX:
        DrawRollerSymbol(P, 6, SupportAngleX);
        break;
    case TSupportKind::Generic:
        if (MetafileOutput) {
            DevFrameRect({P.X - 5, P.Y - 5, P.X + 6, P.Y + 5});
            Line({P.X - 3, P.Y}, {P.X + 4, P.Y});
            Line({P.X - 2, P.Y - 3}, {P.X + 3, P.Y + 4});
            Line({P.X + 3, P.Y - 3}, {P.X - 2, P.Y + 4});
        } else {
            DrawPicture(kGeneric, {P.X - 5, P.Y - 5, P.X + 6, P.Y + 5});
        }
        break;
    case TSupportKind::None:
        break;
    }
    if (SupportSprung(support[0]))
        DrawSpringSymbol(P, SupportAngleX);
    if (SupportSprung(support[1]))
        DrawSpringSymbol(P, SupportAngleY);
    if (SupportSprung(support[2]))
        DrawSpringSymbol(P, SupportAngleZ);
    if (SupportSprung(support[3]) || SupportSprung(support[4]) || SupportSprung(support[5]))
        DrawRotationSpringSymbol(P);
}

TRect SupportSymbolBox(int32_t Node, TPoint P)
{
    const TNodeRecord* n = NodeTable[Node];
    double support[6];
    for (int i = 0; i < 6; ++i)
        support[i] = n->Support[i];
    TRect box{};
    const auto roller = [&](double angle) {
        for (const TPoint& q : RollerPoints(P, 6, angle))
            Grow(box, TRect{q.X - 1, q.Y - 1, q.X + 3, q.Y + 3});
    };
    switch (ClassifySupport(support, SupportsDrawnInSpace)) {
    case TSupportKind::Pinned:
        Grow(box, TRect{P.X - 5, P.Y + 1, P.X + 6, P.Y + 10});
        break;
    case TSupportKind::Clamped:
        Grow(box, TRect{P.X - 5, P.Y + 1, P.X + 6, P.Y + 7});
        break;
    case TSupportKind::RollerY:
        roller(SupportAngleY);
        break;
    case TSupportKind::RollerX:
        roller(SupportAngleX);
        break;
    case TSupportKind::Generic:
        Grow(box, TRect{P.X - 5, P.Y - 5, P.X + 6, P.Y + 5});
        break;
    case TSupportKind::None:
        break;
    }
    const double springAngle[3] = {SupportAngleX, SupportAngleY, SupportAngleZ};
    for (int i = 0; i < 3; ++i) {
        if (!SupportSprung(support[i]))
            continue;
        Grow(box, P);
        for (const TPoint& t : kSpringTemplate) {
            const TPoint r = TurnTemplatePoint(t.X, t.Y, springAngle[i]);
            Grow(box, TPoint{P.X + r.X, P.Y + r.Y});
        }
    }
    if (SupportSprung(support[3]) || SupportSprung(support[4]) || SupportSprung(support[5]))
        for (const TPoint& t : kRotationSpringTemplate)
            Grow(box, TPoint{P.X + t.X, P.Y + t.Y});
    return box;
}

void DrawNodeHingeRing(int View, int32_t Node)
{
    const TPoint P = ScreenPointOf(View, Node);
    const TRect r{P.X - 2, P.Y - 2, P.X + 3, P.Y + 3};
    if (MetafileOutput)
        Circle(r);
    else
        DrawPicture(kHingeRing, r);
    DevSetColor(clBlack);
}

void DrawRollerSymbol(TPoint P, int32_t Offset, double Angle)
{
    const std::array<TPoint, 7> q = RollerPoints(P, Offset, Angle);
    DevMoveTo(q[0].X, q[0].Y);
    for (int i : {1, 2, 3, 4, 0})
        DevLineTo(q[i].X, q[i].Y);
    for (int i : {5, 6}) {
        const TPoint c = q[i];
        DevMoveTo(c.X + 1, c.Y - 1);
        for (const TPoint& o : std::vector<TPoint>{{2, 0}, {2, 1}, {1, 2}, {0, 2}, {-1, 1}, {-1, 0}, {0, -1}})
            DevLineTo(c.X + o.X, c.Y + o.Y);
    }
}

void DrawScaledSpringSymbol(TPoint P, int32_t Factor, double Angle)
{
    DevMoveTo(P.X, P.Y);
    for (const TPoint& p : kSpringTemplate) {
        const TPoint r = TurnTemplatePoint(p.X * Factor, p.Y * Factor, Angle);
        DevLineTo(P.X + r.X, P.Y + r.Y);
    }
}

void DrawSpringSymbol(TPoint P, double Angle) { DrawScaledSpringSymbol(P, 1, Angle); }

void DrawRotationSpringSymbol(TPoint P)
{
    Polyline(P, {kRotationSpringTemplate.begin(), kRotationSpringTemplate.end()});
}

void DrawBarEndReleases(int View, int32_t Bar)
{
    const TBarRecord* b = BarTable[Bar];
    const bool startMark = EndNotRigid(b->BendingReleaseY[0]) || EndNotRigid(b->BendingReleaseZ[0]);
    const bool endMark = EndNotRigid(b->BendingReleaseY[1]) || EndNotRigid(b->BendingReleaseZ[1]);
    const bool startSpring =
        EndNotRigid(b->AxialRelease[0]) || EndNotRigid(b->ShearReleaseY[0]) || EndNotRigid(b->ShearReleaseZ[0]);
    const bool endSpring =
        EndNotRigid(b->AxialRelease[1]) || EndNotRigid(b->ShearReleaseY[1]) || EndNotRigid(b->ShearReleaseZ[1]);
    // Most bars of a large frame are rigid at both ends: the direction is worked out only for a mark.
    if (!b->TieRod && !startMark && !endMark && !startSpring && !endSpring)
        return;
    const TPoint S = ScreenPointOf(View, b->StartNode);
    const TPoint E = ScreenPointOf(View, b->EndNode);
    double theta = 0;
    if (S.X == E.X)
        theta = S.Y >= E.Y ? GeoHalfPi : -GeoHalfPi;
    else {
        theta = std::atan(double(S.Y - E.Y) / double(E.X - S.X));
        if (S.X > E.X)
            theta -= GeoPi;
    }
    const int32_t dx = RoundHalfEven(5 * std::cos(theta)), dy = RoundHalfEven(5 * std::sin(theta));
    const TPoint A{S.X + dx, S.Y - dy}, B{E.X - dx, E.Y + dy};
    if (b->TieRod) {
        DrawPicture(kTieRod, {A.X - 2, A.Y - 2, A.X + 3, A.Y + 3});
        DrawPicture(kTieRod, {B.X - 2, B.Y - 2, B.X + 3, B.Y + 3});
        return;
    }
    DrawReleaseMark(A, b->BendingReleaseY[0], b->BendingReleaseZ[0]);
    DrawReleaseMark(B, b->BendingReleaseY[1], b->BendingReleaseZ[1]);
    if (startSpring)
        DrawScaledSpringSymbol(S, 2, theta + GeoHalfPi);
    if (endSpring)
        DrawScaledSpringSymbol(E, 2, theta - GeoHalfPi);
}

} // namespace veltrik
