#pragma once
// The checks on the model before it is analysed, designed or saved: the node coordinates of every
// structure are rounded, and line and plane structures whose supports leave a rigid-body rotation free get
// temporary rotational springs for the run. Plane and spatial structures pass alike.

#include <cstdint>
#include <vector>

#include "model/StructureShape.h"

namespace veltrik {

// One byte per node (node n at index n - 1): 1 = the node received a temporary spring.
using TBepaalSoortStructuurGegevens = std::vector<uint8_t>;

// Rounds the node coordinates of every structure and brings their stored orientation up to date. True:
// every structure passes, whether it lies in a plane or not (the callers keep their refusal path).
bool CheckAllStructures();
// The stiffness (kNm/rad) of a temporary rotational spring. It only has to hold the rigid-body turn about
// the line of the supports, which carries no in-plane load: any stiffness leaves in-plane results alone.
// A spring of 1e-12 vanished in the rounding of the factorisation beside the bars' stiffnesses (EI/L of
// 1e2 to 1e7 kNm), so that a plane frame on pinned feet failed with a negative pivot by chance; 1 kNm/rad
// stands well clear of that rounding and still lets a load out of the plane show as the mechanism it is.
constexpr double TemporarySpringStiffness = 1.0;
// Structure kind 1..7 of the live structure; may add temporary rotational springs (flagged in Flags).
int32_t DetermineStructureKind(TBepaalSoortStructuurGegevens& Flags);
// Takes the temporary springs of kind Kind away again and releases Flags.
void ZeroOutOfPlaneNodeValues(int32_t Kind, TBepaalSoortStructuurGegevens& Flags);
uint8_t GetTemporarySpringFlag(int32_t Node, const TBepaalSoortStructuurGegevens& Flags);

} // namespace veltrik
