#pragma once
// Welds between a joint's weld groups and the exchange weld sets. A weld of a group holds its throat and
// the three values distance from the start, length and distance to the end; an exchange weld holds the
// same four. A value the group weld does not hold reads as -1e99.

#include <cstdint>

namespace veltrik {

class TGroupeSoudure;
class TDLL_Welds;

// Exchange weld Index (from 1) := weld N (from 1) of Group. Throws EJointConversion when the group holds
// fewer than N welds.
void SetWeldFromGroup(TDLL_Welds& Welds, int32_t Index, const TGroupeSoudure& Group, int32_t N);
// Exchange weld Index := a weld of throat Throat with its three values 0.
void SetWeldThroat(TDLL_Welds& Welds, int32_t Index, double Throat);
// Gives Welds the type WeldsType, then exchange welds 1..Count := group welds 1..Count.
void SetWeldsFromGroup(TDLL_Welds& Welds, int32_t WeldsType, int32_t Count, const TGroupeSoudure& Group);

// Appends to Group a weld made from exchange weld Index (from 1; outside the set its values read 0).
void AddWeldFromExchange(TGroupeSoudure& Group, const TDLL_Welds& Welds, int32_t Index);
// The throat of exchange weld Index as a whole weld size, halves to even.
int32_t WeldSizeFromExchange(const TDLL_Welds& Welds, int32_t Index);

} // namespace veltrik
