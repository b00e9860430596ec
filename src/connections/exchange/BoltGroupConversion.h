#pragma once
// Bolt groups between a joint's plates and the exchange elements. The joint model keeps a symmetric row
// of two bolts (end plates, flexible end plates, flange-bolted plates, cleats away from position 0) as
// one bolt and the distance between the pair; the exchange lists it as two bolts at -d/2 and +d/2. Rows
// of fin plates, web-bolted plates and cleats at position 0, and the anchorages of base plates, are
// listed bolt by bolt on both sides.

namespace veltrik {

class Tboulon;
class TAncrage;
class TGroupeBoulon;
class TDLL_Bolt;
class TDLL_Anchorage;
class TDLL_BoltGroup;
class TDLL_Element;

// The form of the rows follows the plate that owns Group. Throws EJointConversion for a symmetric row
// without a bolt.
void ConvertBoltGroupToExchange(const TGroupeBoulon& Group, TDLL_BoltGroup& ExchangeGroup);
// Appends to the plate's empty Group the rows of ExchangeGroup, in the form that Element's type and
// position give. A symmetric row that does not hold exactly two bolts keeps only its distance.
void ConvertExchangeBoltGroup(const TDLL_BoltGroup& ExchangeGroup, TGroupeBoulon& Group, const TDLL_Element& Element);

void BoltToExchange(const Tboulon& Bolt, TDLL_Bolt& ExchangeBolt);
void ExchangeToBolt(Tboulon& Bolt, const TDLL_Bolt& ExchangeBolt);
void AnchorageToExchange(const TAncrage& Anchorage, TDLL_Anchorage& ExchangeAnchorage);
void ExchangeToAnchorage(TAncrage& Anchorage, const TDLL_Anchorage& ExchangeAnchorage);

// Reference - Tolerance < Value < Reference + Tolerance.
bool IsWithinTolerance(double Tolerance, double Reference, double Value);

} // namespace veltrik
