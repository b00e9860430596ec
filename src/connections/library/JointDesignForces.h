#pragma once
// The design forces of the members of a joint for one load combination, read from the analysis results
// at the joint end of each frame bar and turned into the sign convention of the connection model.

#include <cstdint>
#include <string>

namespace veltrik {

class TNoeud;

// Appends one design-force record to every member and tube member of Joint for combination
// CombinationIndex (0-based) of the live results. The record's name is the combination's name, followed
// by "  (" Text ") " when WithText.
void AddCombinationForces(int32_t CombinationIndex, TNoeud& Joint, bool WithText, const std::string& Text);

// Whether BarNumber is the supporting member of a weak-axis connection of Joint.
bool IsWeakAxisSupport(const TNoeud& Joint, int32_t BarNumber);

} // namespace veltrik
