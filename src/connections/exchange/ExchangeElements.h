#pragma once
// The fifteen exchange element classes and the one table that picks a class by its type code.

#include <cstdint>
#include <memory>

#include "connections/exchange/TDLL_BoltedElements.h"
#include "connections/exchange/TDLL_WeldedElements.h"

namespace veltrik {

// A new element of the class of ElementType (1 haunch .. 15 flange stiffener); nullptr for another code.
std::unique_ptr<TDLL_Element> CreateExchangeElement(int32_t ElementType);

} // namespace veltrik
