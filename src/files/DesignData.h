#pragma once
// The design data at the end of a model block: which bars take part in the member checks and the
// reinforcement design, and the check that brings the bars' stored sections and the shared section
// objects back in step after every read.

#include <cstdint>
#include <string>
#include <vector>

namespace veltrik {

struct TBarData;
struct TFixedSectionRecord;
class TSectie;

// A steel bar whose member check the block stores, for a block of version V.
bool IsCheckableSteelBar(const TBarData& bar, int32_t V);
bool IsTimberBar(const TBarData& bar);
bool IsConcreteBar(const TBarData& bar);

// A and B equal after both are cut to their first N characters.
bool SameStringPrefix(const std::string& A, const std::string& B, size_t N);
// True when the stored record agrees with the section object (names, shape and dimensions). Whatever the
// outcome, a record that computes its properties gets its mass per length brought in line with its
// area and unit weight.
bool BarSectionMatches(TFixedSectionRecord& Record, const TSectie& Section);
// Refills every shared section object that disagrees with a bar's stored record from the records of its
// bars, and tells the user which bars were concerned.
void ResyncBarSectionCopies();
// The text of a list of bar numbers: "3", "3 en 7", "3, 5 en 7".
std::string BarNumberListText(const std::vector<int32_t>& bars);

} // namespace veltrik
