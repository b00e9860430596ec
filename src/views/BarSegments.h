#pragma once
// The bars of a picture as segments, sorted into square cells, with the member (the straight line of bars)
// each belongs to: which member a text or a sketch laid out beside one stands nearest to. A value beside
// another column or beam is read as that one's, and so is a section sketch.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/GraphicsTypes.h"

namespace veltrik {

// The distance from point P to Box (0 inside it).
double PointToBox(TPoint P, const TRect& Box);
// The distance between Box and the segment A-B; 0 where they meet.
double BoxToSegment(const TRect& Box, TPoint A, TPoint B);

class TBarSegments {
public:
    // Chain: the member of Bar; bars of one member are never another's.
    void Add(int32_t Bar, int32_t Chain, TPoint A, TPoint B);
    // Whether a label of member Chain in Box, whose point is Base on the axis point Tip, stands nearer its
    // point than to any bar of another member, those that meet its bar at Tip apart.
    bool NearestToOwnPoint(const TRect& Box, TPoint Base, TPoint Tip, int32_t Chain) const;
    // Whether Box, laid out beside the bar A-B of member Chain, stands nearer that bar than to any bar of
    // another member, those seen on the bar's own line apart (bars behind it in a view along an axis). Beside
    // a bar seen end-on (a point, which the bars through it share) nothing is nearer it than to those.
    bool NearestToOwnBar(const TRect& Box, TPoint A, TPoint B, int32_t Chain) const;

private:
    struct TSegment {
        int32_t Bar, Chain;
        TPoint A, B;
    };
    // No bar but those Skip excuses comes within Own (and a pixel) of Box.
    template <typename F> bool NoneNearer(const TRect& Box, double Own, F&& Skip) const;
    static constexpr int32_t kCell = 64;         // pixels
    static constexpr double kLongLine = 20000.0; // pixels: a bar this long is compared with every box
    static int32_t CellOf(int32_t v) { return v >= 0 ? v / kCell : -((-v + kCell - 1) / kCell); }
    static uint64_t Key(int32_t cx, int32_t cy) { return (uint64_t(uint32_t(cx)) << 32) | uint32_t(cy); }
    std::vector<TSegment> FSegments;
    std::vector<int32_t> FEverywhere;
    std::unordered_map<uint64_t, std::vector<int32_t>> FCells;
};

} // namespace veltrik
