#include "connections/library/AssignedNodes.h"

#include <algorithm>

#include "model/StructureTables.h"
#include "model/TConnectionLibrary.h"

namespace veltrik {

namespace {

void AddNodeBar(std::vector<std::vector<int32_t>>& Groups, int32_t Node, int32_t Bar)
{
    for (std::vector<int32_t>& group : Groups) {
        if (group.front() != Node)
            continue;
        if (std::find(group.begin() + 1, group.end(), Bar) == group.end())
            group.push_back(Bar);
        return;
    }
    Groups.push_back({Node, Bar});
}

} // namespace

std::vector<std::vector<int32_t>> AssignedNodeGroups(const std::string& Id)
{
    std::vector<std::vector<int32_t>> groups;
    const uint32_t handle = ConnectionIdHandle(Id);
    if (handle == 0)
        return groups;
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord& bar = *BarTable[b];
        if (bar.StartConnection == handle)
            AddNodeBar(groups, bar.StartNode, b);
        if (bar.EndConnection == handle)
            AddNodeBar(groups, bar.EndNode, b);
    }
    return groups;
}

std::string AssignedNodeLine(const std::vector<int32_t>& Group, const std::string& NodeText,
                             const std::string& BarsText)
{
    if (Group.empty())
        return {};
    std::string line = NodeText + " " + std::to_string(Group.front()) + "  " + BarsText + " ";
    for (size_t i = 1; i < Group.size(); ++i)
        line += (i > 1 ? ", " : "") + std::to_string(Group[i]);
    return line;
}

} // namespace veltrik
