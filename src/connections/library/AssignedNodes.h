#pragma once
// Where a library entry is assigned in the structure: per node, the bars whose end there refers to it.

#include <cstdint>
#include <string>
#include <vector>

namespace veltrik {

// One group per node, in the order found (bar by bar, the start end before the end end): the node
// number first, then its bars, each once and in ascending order.
std::vector<std::vector<int32_t>> AssignedNodeGroups(const std::string& Id);

// The list line of a group: "<node text> 12  <bars text> 3, 4".
std::string AssignedNodeLine(const std::vector<int32_t>& Group, const std::string& NodeText,
                             const std::string& BarsText);

} // namespace veltrik
