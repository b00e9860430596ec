#pragma once
// How the nodes of the live structure spread: along one axis, in one coordinate plane, or in space. The
// analysis adds its temporary springs by this shape; what only makes sense for a frame in the plane XY
// (the out-of-plane restraints before a design run, the automatic buckling lengths, the plot dialog that
// hides the out-of-plane result kinds) asks whether the structure leaves that plane.

#include <array>
#include <cstdint>
#include <vector>

namespace veltrik {

// The structure kinds 1..7 in their stored numbering.
enum TStructureShape : int32_t {
    ssLineAlongX = 1,
    ssLineAlongY = 2,
    ssLineAlongZ = 3,
    ssPlaneXY = 4,
    ssPlaneYZ = 5,
    ssPlaneXZ = 6,
    ssSpatial = 7,
};

// The kind of the live structure from its node coordinates alone (a coordinate varies when some node lies
// more than 0.01 m from node 1); no support value changes. No node, or all within 0.01 m: spatial.
int32_t ClassifyStructureShape();

// True when some node of the live structure lies more than 0.01 m from node 1 in z: the structure is not
// a frame in the plane XY (nor a line in it), whatever else it is.
bool StructureLeavesPlaneXY();

// A temporary rotational spring the analysis adds to a supported node (Freedom 3..5: the rotation about
// x, y or z) of a line or plane structure whose supports alone leave it free to turn about its own line.
struct TTemporarySpring {
    int32_t Node = 0;
    int Freedom = 0;
};
// The springs the analysis adds for structure kind Kind (none for plane XZ and spatial structures, nor where
// a support already holds that rotation); nothing changes in the model.
std::vector<TTemporarySpring> PlannedTemporarySprings(int32_t Kind);
// The freedoms (translations x, y, z, rotations x, y, z) that a dynamic run holds at every node of a
// structure of kind Kind. A plane frame vibrates in its own plane, as it is loaded and analysed statically:
// a frame in the plane XY (or a beam along x, which lies in it with the gravity along y) is held along z and
// about x and y; a frame in the plane YZ (or a beam along z) along x and about y and z. A column along y
// is only held about its own axis, which nothing else restrains; a grid in the plane XZ and a spatial
// structure vibrate in every direction.
std::array<bool, 6> DynamicallyHeldFreedoms(int32_t Kind);
// The normal (x, y, z) of the plane in which a structure of kind Kind is loaded and analysed, that of its
// dynamic run: z for a frame in the plane XY or a beam along x, x for a frame in the plane YZ or a beam
// along z; zero for a column along y, a grid in the plane XZ and a spatial structure, whose bars bend in
// both their planes. A second-order run takes the effect of the axial forces in that plane alone.
std::array<double, 3> AnalysisPlaneNormal(int32_t Kind);
// Whether nodes A, B, C lie on one line in the plane XY (YZ); false when a node does not exist.
bool CollinearXY(int32_t A, int32_t B, int32_t C);
bool CollinearYZ(int32_t A, int32_t B, int32_t C);

} // namespace veltrik
