#pragma once
// Continuous concrete beams in the live structure: chains of collinear concrete bars the user picked in
// the third view, walked from their lowest node to the other end and cut into spans at supported nodes.
//
// Bars are passed as signed numbers: +b walks bar b from its start node to its end node, -b from its end
// node to its start node. The far node of a signed bar is the node it is walked towards, the near node the
// other one. A bar's work flag is its "taken into a beam" flag while a beam is walked.

#include <cstdint>
#include <vector>

namespace veltrik {

// Per bar 0..BarCount: the number of the straight line a third-selected bar lies on (1, 2, ... in the
// order found), 0 for the others. Filled by GroupCollinearBars; scratch state of one text build.
extern std::vector<int32_t> BeamLineGroups;

// Fills BeamLineGroups.
void GroupCollinearBars();
// A bar that can be part of a beam: third-selected, not yet taken, a named concrete section of a
// rectangular, T, I, polygonal, circular or composite shape (codes 1, 2, 3, 5, 7, 8).
bool IsBeamBar(int32_t Bar);
// Whether some beam bar starts or ends at Node.
bool IsBeamNode(int32_t Node);
// The node a beam starts at: of the third-selected beam nodes the lowest in x, then y, then z (0.001 m
// apart at least; the earlier node wins a tie); -1 when there is none.
int32_t FindBeamStartNode();
// The signed first bar of the next beam, taken; 0 when there is none.
int32_t FirstBeamBar();
// The signed bar on the same line that continues Bar at its far node, taken when Take; 0 at the beam's end.
int32_t NextBeamBar(int32_t Bar, bool Take);
// The far node of a signed bar, and its near node.
int32_t FarNode(int32_t Bar);
int32_t NearNode(int32_t Bar);

// How Node holds a beam whose bar Bar (unsigned) ends there: 'f' when a translation is restrained, else
// 's' with the sum of the translational springs; a node with no spring where a member off the beam's line
// meets it holds the beam up as a stiff spring (1e6).
struct TBeamSupport {
    char Kind = 's';
    double Stiffness = 0;
    bool Supported() const { return Kind == 'f' || Stiffness > 1e-6; }
};
TBeamSupport GetBeamSupport(int32_t Bar, int32_t Node);
// The support data written for every support: width 0.19 m, and the two further values 0 and 2500.
struct TBeamSupportData {
    double Width = 0.19;
    double Value2 = 0;
    double Value3 = 2500;
};
TBeamSupportData GetBeamSupportData();

// Measurements of the beam that starts with the signed bar Bar. Each leaves the taken flags as it found
// them, so they can be asked in the middle of a walk.
int32_t CountBeamSpans(int32_t Bar);
int32_t CountSpanBars(int32_t Bar);
double SpanLength(int32_t Bar);

} // namespace veltrik
