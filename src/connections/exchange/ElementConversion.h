#pragma once
// The connection elements of one joint member into the exchange elements of its exchange member:
// fifteen element classes in a fixed order, their dimension texts evaluated against the joint, their
// materials from the connection program's library, their sections, bolt groups and welds.

namespace veltrik {

class TNoeud;
class TBarre;
class TDLL_Bar;

// FirstOfTwo: the member's connection is the first of a joint with two connections (its beam-side codes
// read that connection's last member). Throws EJointConversion for an incomplete bolt row or weld group.
void ConvertElementsToExchange(const TNoeud& Joint, const TBarre& Member, TDLL_Bar& Bar, bool FirstOfTwo);

} // namespace veltrik
