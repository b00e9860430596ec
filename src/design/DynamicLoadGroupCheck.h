#pragma once
// Load groups of the two dynamic kinds carry their loading as value tables in their definition (the
// values in PathData1, for kind 6 their abscissae in PathData2). An analysis with such a group makes
// sense only when its table holds data that is not all zero.

namespace veltrik {

// The load-group kinds whose loading is a table of values.
constexpr int kHarmonicLoadGroup = 6;
constexpr int kSignalLoadGroup = 7;

// False after naming (one message) every used dynamic group whose table is empty or all zero.
bool CheckDynamicLoadGroups();
// Whether some used load group (0..50) is of a dynamic kind.
bool HasDynamicLoadGroups();

} // namespace veltrik
