#pragma once
// Library joints assigned to nodes of the structure: the bar ends meeting at a node refer to a project
// entry by its id. These routines rebuild an assigned joint from the model as it stands and drop the
// assignments that the model no longer forms.

#include <cstdint>

namespace veltrik {

class TJointLibrary;
class TNoeud;

// The joint assigned at NodeNumber to the end of BarNumber there. EntryIndex: the index of the entry in
// Library's project list (-1 when none). Joint receives a copy of the entry's joint; True when the bars
// carrying the entry at that node still form it, Joint then holding the model's node and bar numbers.
bool GetAssignedJoint(const TJointLibrary& Library, int32_t BarNumber, int32_t NodeNumber, int32_t& EntryIndex,
                      TNoeud& Joint);

// Checks every assigned joint of BarTable against Library (the library of the model owning BarTable) and
// clears the references at the nodes where the model no longer forms it; redraws all windows when
// something was cleared. A failure shows "Probleem met verificatie van de verbindigen".
void VerifyConnectionAssignments(TJointLibrary& Library);

} // namespace veltrik
