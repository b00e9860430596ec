#include "design/TStavenGroeperenDoorbuiging.h"

#include <algorithm>

#include "model/StructureTables.h"

namespace veltrik {

void TStaafgroep::Clear()
{
    FBars.clear();
    FNodes.clear();
    FBox = {};
    StartNode = EndNode = 0;
    StartHeld = EndHeld = 0;
}

void TStaafgroep::Assign(const TStaafgroep& Other)
{
    *this = Other;
}

void TStaafgroep::InitFromBar(int32_t Bar)
{
    Clear();
    if (Bar < 1 || Bar > veltrik::BarCount || !BarTable[Bar])
        return;
    const TBarRecord& b = *BarTable[Bar];
    FBars = {Bar};
    FNodes = {b.StartNode, b.EndNode};
    StartNode = b.StartNode;
    EndNode = b.EndNode;
    ComputeBox();
}

void TStaafgroep::AddBar(int32_t Bar, bool AtFront)
{
    if (ContainsBar(Bar))
        return;
    FBars.insert(AtFront ? FBars.begin() : FBars.end(), Bar);
}

void TStaafgroep::AddNode(int32_t Node, bool AtFront)
{
    if (std::find(FNodes.begin(), FNodes.end(), Node) != FNodes.end())
        return;
    FNodes.insert(AtFront ? FNodes.begin() : FNodes.end(), Node);
}

bool TStaafgroep::ContainsBar(int32_t Bar) const
{
    return std::find(FBars.begin(), FBars.end(), Bar) != FBars.end();
}

int32_t TStaafgroep::Bar(int32_t I) const
{
    return I >= 1 && I <= BarCount() ? FBars[static_cast<size_t>(I - 1)] : 0;
}

int32_t TStaafgroep::Node(int32_t I) const
{
    return I >= 1 && I <= NodeCount() ? FNodes[static_cast<size_t>(I - 1)] : 0;
}

void TStaafgroep::ComputeBox()
{
    if (FNodes.empty()) {
        FBox = {};
        return;
    }
    FBox = {1e30, -1e30, 1e30, -1e30, 1e30, -1e30};
    for (const int32_t n : FNodes) {
        if (n < 1 || n > veltrik::NodeCount || !NodeTable[n])
            continue;
        const double p[3] = {NodeTable[n]->X, NodeTable[n]->Y, NodeTable[n]->Z};
        for (size_t k = 0; k < 3; ++k) {
            FBox[2 * k] = std::min(FBox[2 * k], p[k]);
            FBox[2 * k + 1] = std::max(FBox[2 * k + 1], p[k]);
        }
    }
}

void TStavenGroeperenDoorbuiging::Clear()
{
    FGroups[0].clear();
    FGroups[1].clear();
    Busy = false;
}

void TStavenGroeperenDoorbuiging::Assign(const TStavenGroeperenDoorbuiging& Other)
{
    if (&Other == this)
        return;
    Clear();
    for (size_t d = 0; d < 2; ++d)
        for (const auto& g : Other.FGroups[d]) {
            auto copy = std::make_unique<TStaafgroep>();
            copy->Assign(*g);
            FGroups[d].push_back(std::move(copy));
        }
    Busy = Other.Busy;
}

std::vector<std::unique_ptr<TStaafgroep>>* TStavenGroeperenDoorbuiging::List(int32_t Dir)
{
    return Dir == 1 || Dir == 2 ? &FGroups[Dir - 1] : nullptr;
}

const std::vector<std::unique_ptr<TStaafgroep>>* TStavenGroeperenDoorbuiging::List(int32_t Dir) const
{
    return Dir == 1 || Dir == 2 ? &FGroups[Dir - 1] : nullptr;
}

int32_t TStavenGroeperenDoorbuiging::GroupCount(int32_t Dir) const
{
    const auto* list = List(Dir);
    return list ? static_cast<int32_t>(list->size()) : 0;
}

TStaafgroep* TStavenGroeperenDoorbuiging::Group(int32_t Dir, int32_t I) const
{
    const auto* list = List(Dir);
    if (!list || I < 1 || I > static_cast<int32_t>(list->size()))
        return nullptr;
    return (*list)[static_cast<size_t>(I - 1)].get();
}

TStaafgroep* TStavenGroeperenDoorbuiging::FindGroupOfBar(int32_t Dir, int32_t Bar) const
{
    const auto* list = List(Dir);
    if (!list)
        return nullptr;
    for (auto it = list->rbegin(); it != list->rend(); ++it)
        if ((*it)->ContainsBar(Bar))
            return it->get();
    return nullptr;
}

TStaafgroep* TStavenGroeperenDoorbuiging::AddGroup(int32_t Dir, std::unique_ptr<TStaafgroep> Group)
{
    auto* list = List(Dir);
    if (!list || !Group)
        return nullptr;
    list->push_back(std::move(Group));
    return list->back().get();
}

void TStavenGroeperenDoorbuiging::DeleteGroup(int32_t Dir, int32_t I)
{
    auto* list = List(Dir);
    if (!list || I < 1 || I > static_cast<int32_t>(list->size()))
        return;
    list->erase(list->begin() + (I - 1));
}

} // namespace veltrik
