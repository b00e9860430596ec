#include "connections/recognition/TubeRecognition.h"

#include <cmath>

#include "base/MathHelpers.h"
#include "connections/model/TTubeFC.h"
#include "connections/recognition/JointBuilding.h"
#include "connections/recognition/JointGeometry.h"
#include "model/TSectie.h"

namespace veltrik::recognition {

namespace {
// Connection type of a tube joint; the members' roles.
constexpr int32_t kTubeConnectionType = 6;
constexpr int32_t kChordRole = 1, kBraceRole = 2;
constexpr int32_t kChordOrientation = 1;

bool IsHollow(int shapeCode) { return shapeCode == shape::kCircularHollow || shapeCode == shape::kRectangularHollowRounded; }

bool AtRightAngle(double a, double t) { return SameWithin(a, kHalfPi, t); }
bool Along(double a, double t) { return SameWithin(a, 0, t); }

std::unique_ptr<TTubeFC> TubeMember(int32_t Index, int32_t First, int32_t Role, double Angle1, double LengthMm,
                                    int32_t Orientation, int32_t TubeType, bool Rotated)
{
    auto m = std::make_unique<TTubeFC>();
    m->SetConnectionIndex(0);
    m->SetIndexInConnection(Index);
    m->SetFirstBar(First);
    m->SetAngle1(Angle1);
    m->SetAngle2(0);
    m->SetLength(LengthMm);
    m->SetTubeRole(Role);
    m->SetTubeOrientation(Orientation);
    m->SetTubeConnectionType(TubeType);
    m->SetRotated(Rotated);
    return m;
}
} // namespace

TTubeBars::TTubeBars(int32_t node, std::vector<int32_t> bars) : Node(node), Bar(std::move(bars))
{
    P = NodeCoordinates(Node);
    for (int32_t b : Bar) {
        E.push_back(FarEnd(b, Node));
        d.push_back(Minus(E.back(), P));
    }
}

bool TTubeBars::Straight(int i, int j) const { return AreCollinear(P, E[i], E[j]); }
double TTubeBars::Ang(int i, int j) const { return AngleBetween(d[i], d[j], true); }
double TTubeBars::Ang0(int i, int j) const { return AngleBetween(d[i], d[j], false); }

bool TTubeBars::AllHollow() const
{
    for (int32_t b : Bar)
        if (!IsHollow(ShapeOf(b)))
            return false;
    return true;
}

bool TTubeBars::ChordFits(int c1, int c2) const
{
    if (!SameSectionShape(Bar[c1], Bar[c2]))
        return false;
    if (ShapeOf(Bar[c1]) == shape::kRectangularHollowRounded && ShapeOf(Bar[c2]) == shape::kRectangularHollowRounded)
        return true;
    for (int32_t b : Bar)
        if (ShapeOf(b) != shape::kCircularHollow)
            return false;
    return true;
}

bool TTubeBars::FirstStraightPair(const std::vector<std::pair<int, int>>& pairs, int& c1, int& c2) const
{
    for (const auto& [i, j] : pairs)
        if (Straight(i, j)) {
            c1 = i;
            c2 = j;
            return true;
        }
    return false;
}

bool TTubeBars::FindChord(int& c1, int& c2) const
{
    return AllHollow() && FirstStraightPair(AllPairs(Count()), c1, c2) && ChordFits(c1, c2);
}

std::vector<int> TTubeBars::Others(int i, int j) const
{
    std::vector<int> rest;
    for (int k = 0; k < Count(); ++k)
        if (k != i && k != j)
            rest.push_back(k);
    return rest;
}

double TTubeBars::FarEndDistance(int i, int j) const { return VectorLength(Minus(E[i], E[j])); }

double TTubeBars::BraceLengthMm(int k) const { return VectorLength(d[k]) * 1000; }

TTwoBraces::TTwoBraces(const TTubeBars& t, int c1, int c2)
{
    const std::vector<int> braces = t.Others(c1, c2);
    b1 = braces[0];
    b2 = braces[1];
    R = t.Ang(c1, b1);
    S = t.Ang(c2, b1);
    U = t.Ang(c1, b2);
    V = t.Ang(c2, b2);
    W = t.Ang(b1, b2);
}

bool TTwoBraces::MeetTheChord() const { return SameWithin(R + S, kPi, kSumTolerance) && SameWithin(U + V, kPi, kSumTolerance); }

std::vector<std::pair<int, int>> AllPairs(int n)
{
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            pairs.emplace_back(i, j);
    return pairs;
}

double InPlaneSize(int32_t Bar, double AxisAngle)
{
    switch (ShapeOf(Bar)) {
    case shape::kCircularHollow:
        return DimensionOf(Bar, 1);
    case shape::kRectangularHollowRounded:
        return DimensionOf(Bar, Along(AxisAngle, kAngleTolerance) ? 2 : 1);
    default:
        return 0;
    }
}

bool OrientationHolds(double aChord1, double aChord2, double ChordTolerance, const std::vector<double>& aBraces,
                      double BraceTolerance)
{
    const bool chordSquare = AtRightAngle(aChord1, ChordTolerance) && AtRightAngle(aChord2, ChordTolerance);
    const bool chordAlong = Along(aChord1, ChordTolerance) && Along(aChord2, ChordTolerance);
    if (!chordSquare && !chordAlong)
        return false;
    for (double a : aBraces)
        if (!AtRightAngle(a, BraceTolerance) && !Along(a, BraceTolerance))
            return false;
    return true;
}

bool IsRotated(double AxisAngle) { return Along(AxisAngle, kRotatedTolerance); }

bool FitsOnChord(const TTubeBars& t, const TVector3& n, int m1, int m2, const std::vector<int>& braces,
                 double ChordTolerance, std::vector<double>& a)
{
    a = {AxisAngle(t.Bar[m1], n), AxisAngle(t.Bar[m2], n)};
    for (int b : braces)
        a.push_back(AxisAngle(t.Bar[b], n));
    if (!OrientationHolds(a[0], a[1], ChordTolerance, std::vector<double>(a.begin() + 2, a.end()), kAngleTolerance))
        return false;
    const double chordSize = InPlaneSize(t.Bar[m1], a[0]);
    for (size_t k = 0; k < braces.size(); ++k)
        if (InPlaneSize(t.Bar[braces[k]], a[k + 2]) > chordSize)
            return false;
    return true;
}

std::unique_ptr<TTubeFC> ChordMember(int32_t Index, int32_t First, int32_t Second, double LengthMm, int32_t TubeType,
                                     bool Rotated)
{
    auto m = TubeMember(Index, First, kChordRole, 0, LengthMm, kChordOrientation, TubeType, Rotated);
    m->SetSecondBar(Second);
    CopyBarSectionToTube(*m);
    return m;
}

std::unique_ptr<TTubeFC> BraceMember(int32_t Index, int32_t Bar, double Angle1, double LengthMm, int32_t Orientation,
                                     int32_t TubeType, bool Rotated)
{
    auto m = TubeMember(Index, Bar, kBraceRole, Angle1, LengthMm, Orientation, TubeType, Rotated);
    CopyBarSectionToTube(*m);
    return m;
}

std::unique_ptr<TNoeud> NewTubeJoint(int32_t Node, int32_t Code, std::vector<std::unique_ptr<TTubeFC>> Members)
{
    auto joint = NewJoint(Node, Code, false, true);
    auto c = std::make_unique<TConnexion>();
    c->SetWeakAxis(false);
    c->SetConnectionType(kTubeConnectionType);
    for (auto& m : Members)
        c->AddTube(std::move(m));
    joint->AddConnection(std::move(c));
    return joint;
}

} // namespace veltrik::recognition
