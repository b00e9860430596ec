#pragma once
// The steps that every recogniser of a hollow-section joint shares: the bars' far ends and directions,
// the shapes allowed, the chord's section, the axis angles and in-plane sizes against the joint plane,
// the orientation test, and the tube members built.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/GeometryMath.h"
#include "connections/model/TNoeud.h"

namespace veltrik::recognition {

// Tolerance of the rotated flag: a section axis this close to the plane normal.
constexpr double kRotatedTolerance = 0.001;
// Angle limits the tube recognisers share (radians): 30 degrees, 30 degrees less 0.001, 30 degrees less
// 0.01, 60 degrees less 0.001 and plus 0.001, 90 degrees plus 0.01, 120 degrees less 0.001 and plus
// 0.001, 150 degrees, 150 degrees plus 0.001.
constexpr double kThirtyDegrees = 0.5235987755983;
constexpr double kThirtyLess = 0.5225987755983;
constexpr double kThirtyLessWide = 0.5135987755983;
constexpr double kSixtyLess = 1.0461975511966;
constexpr double kSixtyMore = 1.0481975511966;
constexpr double kNinetyMoreWide = 1.5807963267949;
constexpr double kHundredTwentyLess = 2.0933951023932;
constexpr double kHundredTwentyMore = 2.0953951023932;
constexpr double kHundredFiftyDegrees = 2.6179938779915;
constexpr double kHundredFiftyMore = 2.6189938779915;
// Tolerance of the angle sums of the K and N joints.
constexpr double kSumTolerance = 0.001;
// Orientation codes by which the joint drawing places a brace: perpendicular to the chord, on either side;
// at Angle1, at pi - Angle1, at -Angle1; along Angle1 + pi on the other side.
constexpr int32_t kSquare = 2, kSquareOtherSide = 3, kAtAngle = 4, kAtSupplement = 5, kBelowAtAngle = 6,
                  kBeyondOtherSide = 7;

// The bars given for a tube joint, indexed 0.. in argument order.
struct TTubeBars {
    int32_t Node;
    std::vector<int32_t> Bar;
    TVector3 P;
    std::vector<TVector3> E, d;

    TTubeBars(int32_t node, std::vector<int32_t> bars);
    int Count() const { return static_cast<int>(Bar.size()); }
    bool Straight(int i, int j) const;
    // AngleBetween of the two directions, opposite ones pi apart / 0 apart.
    double Ang(int i, int j) const;
    double Ang0(int i, int j) const;
    // Every bar a circular (11) or rectangular (13) hollow section.
    bool AllHollow() const;
    // The chord's two bars have the same section, and either every bar is circular or the chord is
    // rectangular (a rectangular chord takes braces of either shape, a circular one only circular braces).
    bool ChordFits(int c1, int c2) const;
    // The first pair of the list in line with the node.
    bool FirstStraightPair(const std::vector<std::pair<int, int>>& pairs, int& c1, int& c2) const;
    // The chord: the first pair in line with the node of all pairs in argument order, every bar hollow and
    // the chord's section fitting (ChordFits).
    bool FindChord(int& c1, int& c2) const;
    // The bars other than i and j, in argument order.
    std::vector<int> Others(int i, int j) const;
    // Distance between the far ends of two bars (m).
    double FarEndDistance(int i, int j) const;
    // Distance from the node to the far end of bar k (mm).
    double BraceLengthMm(int k) const;
};

// A chord (c1, c2) with two braces, b1 and b2 in argument order: the angles of b1 with c1 and c2 (R, S),
// of b2 (U, V), and between the braces (W); opposite directions pi apart.
struct TTwoBraces {
    int b1, b2;
    double R, S, U, V, W;
    TTwoBraces(const TTubeBars& t, int c1, int c2);
    // Each brace meets the straight chord: its two angles with it add up to pi within 0.001.
    bool MeetTheChord() const;
};

// The pairs of n bars in argument order: (1,2), (1,3), ..., (n-1,n), as 0-based indexes.
std::vector<std::pair<int, int>> AllPairs(int n);

// The size of a bar in the joint plane: the diameter of a circular section; of a rectangular one the
// second size when its section axis stands along the plane normal, else the first; 0 for other shapes.
double InPlaneSize(int32_t Bar, double AxisAngle);
// The chord's two axis angles both at pi/2 or both at 0 (within ChordTolerance), and every brace's at one
// of them (within BraceTolerance).
bool OrientationHolds(double aChord1, double aChord2, double ChordTolerance, const std::vector<double>& aBraces,
                      double BraceTolerance);
bool IsRotated(double AxisAngle);
// The orientation and size rules of a tube joint on the plane normal n: the axis angles of the chord bars
// m1, m2 (both square to n or both along it within ChordTolerance) and of the braces (each within 0.01 of
// one of them), and no brace wider in the joint plane than the chord. a gets the angles: m1, m2, then the
// braces in the order given.
bool FitsOnChord(const TTubeBars& t, const TVector3& n, int m1, int m2, const std::vector<int>& braces,
                 double ChordTolerance, std::vector<double>& a);

// A tube member in connection 0; the section is copied last, after the rotated flag.
std::unique_ptr<TTubeFC> ChordMember(int32_t Index, int32_t First, int32_t Second, double LengthMm,
                                     int32_t TubeType, bool Rotated);
std::unique_ptr<TTubeFC> BraceMember(int32_t Index, int32_t Bar, double Angle1, double LengthMm, int32_t Orientation,
                                     int32_t TubeType, bool Rotated);
// A tube joint at Node with its code: one connection of type 6 holding the members in order.
std::unique_ptr<TNoeud> NewTubeJoint(int32_t Node, int32_t Code, std::vector<std::unique_ptr<TTubeFC>> Members);

} // namespace veltrik::recognition
