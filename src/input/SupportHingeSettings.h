#pragma once
// The one-click boundary conditions: five support kinds for the selected nodes and four end-hinge
// arrangements for the selected bars. The support and hinge dialogs show and choose a kind; the values are
// worked out and applied here.
//
// Support values: 0 free, -1 restrained, a positive value is a spring stiffness (counts as free here).
// A frame in the plane XY is held out of its plane (translation z) by every kind, and its kind is read from
// x, y and the rotation about z. A structure that leaves that plane has no out-of-plane direction to hold:
// there a kind sets all six freedoms as it names them ("Free" frees all six) and is read from all six, so
// that no restraint is left over that the dialog does not show.
// Hinges are seen from the left and right end as drawn: for a bar that runs towards -x (IsBarReversed)
// the left end is its end node.

#include <array>
#include <cstdint>

namespace veltrik {

using TSupportValues = std::array<double, 6>; // translations x, y, z, rotations about x, y, z

// Support kinds (the button item numbers); skNoKind for restraints that make none of them.
enum TSupportKind {
    skNoKind = 0,
    skFree = 3,
    skPinned = 4,
    skClamped = 5,
    skRollerVertical = 6,
    skRollerHorizontal = 7
};
// Hinge kinds (the button item numbers).
enum THingeKind { hkRigid = 4, hkHingeLeft = 5, hkHingeRight = 6, hkHingeBoth = 7 };

// The values the support dialog starts from: those of the first selected node; all free when another
// selected node differs or when no node is selected.
TSupportValues SupportsOfSelection();
// Whether the live structure leaves the plane XY, so that the supports are set and shown in all six
// freedoms.
bool SupportsInSpace();
// The values a kind button sets (3..7; any other kind: all free).
TSupportValues SupportValuesOfKind(int Kind);
// What is applied for the chosen values: in a plane frame the z translation is also restrained; in space
// the values as chosen.
TSupportValues SupportValuesToApply(const TSupportValues& Chosen, bool InSpace);
// The kind the values show: in a plane frame by x, y and the rotation about z, in space by all six
// freedoms; skNoKind for a combination that is none of the kinds.
int SupportKindOf(const TSupportValues& Values, bool InSpace);
// Gives every selected node the values and clears its one-sided support flags, under one undo step
// (action 11), then redraws view 1 and discards the results. False, changing nothing, when no node is
// selected or every selected node has these values already.
bool ApplySupportsToSelection(const TSupportValues& Values);

// The end values of the hinge dialog; index 0 the left end, 1 the right end.
struct THingeValues {
    double RotationY[2]{}, RotationZ[2]{}; // rotation springs about the two bending axes (0 hinge)
    double Axial[2]{}, ShearY[2]{}, ShearZ[2]{};
    int32_t EndKind[2]{}; // 1 rigid end, 3 hinged end
    uint8_t TieRod = 0;
};

// The values of the first selected bar, as left and right; when another selected bar differs in its
// tie-rod flag or its rotation springs, all ten springs rigid and no tie rod; when it differs in its end
// kinds, both end kinds 0. False when no bar is selected.
bool HingesOfSelection(THingeValues& Values);
// 4, plus 1 when a left rotation spring is released, plus 2 when a right one is.
int HingeKindOf(const THingeValues& Values);
// The values after the kind button Kind (4..7).
void SetHingeKind(int Kind, THingeValues& Values);
// Gives every selected bar the values, each at its own left and right end, under one undo step
// (action 12), then redraws view 1 and discards the results. False, changing nothing, when no bar is
// selected or every selected bar has these values already.
bool ApplyHingesToSelection(const THingeValues& Values);

} // namespace veltrik
