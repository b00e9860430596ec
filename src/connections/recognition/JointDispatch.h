#pragma once
// Choosing and running the joint recognisers for a stored joint: whether the model still forms it on the
// bars recorded with it, and fitting a library joint onto bars the user picked. Both rebuild the joint
// from the model and compare it with the stored one; on a match the stored joint takes the node and
// frame bar numbers of the rebuilt one.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "connections/model/TNoeud.h"

namespace veltrik {

// Joint is a stored joint; Bars its frame bars (the leading places above 0 count). True when the model
// still forms Joint's type on these bars: NodeNumber is then the joint's node, and Joint's node and
// member bar numbers are brought up to date. Never shows a message; without a match Joint is unchanged.
bool CheckJointAgainstModel(TNoeud& Joint, int32_t& NodeNumber, const std::array<int32_t, 9>& Bars);

// Fits a library joint onto 1 to 6 bars at Node, whatever its type code; the column members must point
// the same way. Without a match the message "Problem in TestNodeForQuenbol.MettreNumeroBarresSurNoeud"
// and Joint is unchanged.
void MettreNumeroBarresSurNoeud(TNoeud& Joint, int32_t Node, const std::vector<int32_t>& Bars);

// Every joint that the recognisers for two to six members find at Node on Bars, passed in the given order;
// none for another number of bars.
std::vector<std::unique_ptr<TNoeud>> RecogniseJoints(int32_t Node, const std::vector<int32_t>& Bars);

} // namespace veltrik
