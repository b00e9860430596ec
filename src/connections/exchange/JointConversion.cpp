#include "connections/exchange/JointConversion.h"

namespace veltrik {

void ConvertJointToExchange(const TNoeud&, TDLL_Node&)
{
    throw EJointConversion("The joint conversion is not available.");
}

void ConvertExchangeToJoint(const TDLL_Node&, TNoeud&, const TNoeud*)
{
    throw EJointConversion("The joint conversion is not available.");
}

bool JointConversionBuilt() { return false; }

} // namespace veltrik
