#pragma once
// The outline of one plane frame as the wind sees it: the chain of the frame's bars (those with their
// second selection flag set) from one foot over the outside of the frame to the other foot, in the
// frame's own vertical plane (u along the frame from the start node, v up). The wind generators cut it
// into straight segments, put load zones on them and let it write the zones as line loads on the bars.

#include <cstdint>
#include <vector>

namespace veltrik {

// One load zone on a piece of the contour: from StartOffset after the piece's start to EndOffset before
// its end, the value running linearly from StartValue to EndValue.
struct TContourZone {
    bool Active = true;
    double StartOffset = 0;
    double EndOffset = 0;
    double StartValue = 0;
    double EndValue = 0;
    int32_t LoadGroup = 0;
    // The alternative direction rule: the two load kinds exchanged, and for a bar that stands vertical in
    // the contour plane the direction taken a quarter turn from the plane.
    bool Flag = false;
    bool operator==(const TContourZone&) const = default;
};

// One piece of the contour: a single bar or a straight run of bars, with its load zones.
struct BarreContour {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0; // m, in the contour plane
    std::vector<int32_t> Bars;             // 1-based bar numbers in walking order
    std::vector<TContourZone> Zones;
    double Length() const;
    bool operator==(const BarreContour&) const = default;
};

class TContour {
public:
    // π and 2π as the direction angles use them (13 decimals).
    static constexpr double kPi = 3.1415926535898;
    static constexpr double kTwoPi = 6.2831853071796;
    static constexpr double kHalfPi = 1.5707963267949;
    static constexpr double kThreeHalfPi = 4.7123889803847;

    // The direction of the step from (U1, V1) to (U2, V2), clockwise from +u as if v pointed down, in
    // radians; a level step to the right is 2π, not 0.
    static double DirectionAngle(double U1, double V1, double U2, double V2);

    // Builds the contour from the model; false (with a message only where no feet can be chosen or the
    // walk does not reach the end node) when the frame is no plane frame that can be walked.
    bool CalculContour(bool StoreEndNodes);

    void Clear();
    void Assign(const TContour& Source) { *this = Source; }
    void AssignBars(const TContour& Source) { FBars = Source.FBars; }
    void AddBar(int32_t BarNr, double X1, double Y1, double X2, double Y2);
    void BuildSegments();
    void AddSegment() { FSegments.emplace_back(); }
    // Offsets are clipped to the segment; nothing when they leave no length, or for a row out of range.
    void AddZone(int32_t Row, bool Active, double StartOffset, double EndOffset, double StartValue, double EndValue,
                 int32_t LoadGroup);
    void AddZoneWithFlag(int32_t Row, bool Active, bool Flag, double StartOffset, double EndOffset, double StartValue,
                         double EndValue, int32_t LoadGroup);

    double GetPlaneAngle() const { return FPlaneAngle; }
    double GetOriginX() const { return FOriginX; }
    double GetOriginY() const { return FOriginY; }
    double GetOriginZ() const { return FOriginZ; }
    int32_t GetStartNode() const { return FStartNode; }
    void SetStartNode(int32_t v) { FStartNode = v; }
    int32_t GetEndNode() const { return FEndNode; }
    void SetEndNode(int32_t v) { FEndNode = v; }
    void SetUserEndNodes(bool v) { FUserEndNodes = v; }

    int32_t BarCount() const { return static_cast<int32_t>(FBars.size()); }
    int32_t SegmentCount() const { return static_cast<int32_t>(FSegments.size()); }
    int32_t EndNodeCount() const { return static_cast<int32_t>(FEndNodes.size()); }
    int32_t GetEndNodeCandidate(int32_t Index) const;
    const BarreContour& Segment(int32_t Index) const { return FSegments[Index]; }
    int32_t GetBarNumber(int32_t Index) const;
    // The node where the walk enters bar piece Index and the one where it leaves; -1 out of range.
    void GetBarEndNodes(int32_t Index, int32_t& FromNode, int32_t& ToNode) const;

    // Horizontal and vertical extent of the segments; -2e99 without segments.
    double Width() const;
    double Height() const;

    bool IsDuopitchSlope(int32_t Index) const;
    bool IsMultispanSlope(int32_t Index) const;
    // The reduction of the coefficients of a roof or wall in the middle of a multispan roof
    // (EN 1991-1-4 7.2.7: 0.8, beyond the second span 0.6; suction −0.4 where a pressure would be
    // reduced on a downward face).
    bool ApplyMultispanFactor(int32_t Index, double& CpeA, double& CpeB) const;
    // Mirrors the segments about the vertical through the middle of the contour and reverses their order,
    // zones with them; false without segments.
    bool Mirror();
    // Writes the zones as line loads on the bars of the live model, with an empty load-descent entry each.
    void GenerateBarLoads();

private:
    void DistributeZonesToBars();
    bool Vertical(int32_t i) const;
    bool Flat(int32_t i) const;

    std::vector<BarreContour> FBars;
    std::vector<BarreContour> FSegments;
    double FPlaneAngle = 0;
    double FOriginX = 0, FOriginY = 0, FOriginZ = 0;
    int32_t FStartNode = 0;
    int32_t FEndNode = 0;
    std::vector<int32_t> FEndNodes;
    bool FUserEndNodes = false;
};

} // namespace veltrik
