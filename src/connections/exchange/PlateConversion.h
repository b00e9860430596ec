#pragma once
// The exchange elements of a designed member back into the plates, stiffeners, haunches, shear key and
// column base of the joint member. Dimensions become plain number texts ("12.5", "10"), written with the user's decimal separator.

#include <string>

namespace veltrik {

class TBarre;
class TDLL_Bar;
class TDLL_Connection;

// Appends to Member one joint element per exchange element of Bar, in order; elements of an unknown
// type are skipped. Throws EJointConversion when a section cannot be matched against the steel library.
void ConvertExchangeElementsToPlates(const TDLL_Bar& Bar, const TDLL_Connection& Connection, TBarre& Member);

// A dimension text: general format, up to 15 significant digits, the user's decimal separator (the
// joint's readers take either separator).
std::string DimensionText(double Value);

} // namespace veltrik
