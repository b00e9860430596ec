#include "model/EditBookkeeping.h"

#include <cmath>
#include <vector>

#include "model/StructureTables.h"

namespace veltrik {

namespace {

// Below this squared length the chain's ends coincide: every interior node takes the first end.
constexpr double kCoincidentEndsSquared = 1e-10;

struct TXYZ {
    double x, y, z;
};
TXYZ PositionOf(const TNodeRecord& n)
{
    return {n.X, n.Y, n.Z};
}
double DistanceSquared(const TXYZ& a, const TXYZ& b)
{
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z);
}
bool HasOldPosition(int32_t n)
{
    return n >= 1 && n <= UndoNodeCount && UndoNodeTable[n];
}

int32_t MemberCount()
{
    int32_t most = 0;
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b] && BarTable[b]->MemberNumber > most)
            most = BarTable[b]->MemberNumber;
    return most;
}

// Counts, per node, the bars of member M that end there.
void CountMemberEnds(int32_t m)
{
    for (int32_t n = 1; n <= NodeCount; ++n)
        NodeTable[n]->WorkCounter = 0;
    auto count = [](int32_t n) {
        if (n >= 1 && n <= NodeCount)
            ++NodeTable[n]->WorkCounter;
    };
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord* bar = BarTable[b];
        if (!bar || bar->MemberNumber != m)
            continue;
        count(bar->StartNode);
        count(bar->EndNode);
    }
}

} // namespace

bool AnyNodeFlagged()
{
    for (int32_t n = 1; n <= NodeCount; ++n)
        if (NodeTable[n] && NodeTable[n]->WorkFlag)
            return true;
    return false;
}

void RepositionChainNodes(int32_t FixedNode, int32_t SkippedMember)
{
    for (int32_t n = 1; n <= NodeCount; ++n)
        NodeTable[n]->WorkFlag = NodeTable[n]->Selected[0];
    // A node is treated once: chains that lead back to an earlier node cannot flag it again, which
    // keeps a closed ring of chains from looping for ever.
    std::vector<bool> treated(static_cast<size_t>(NodeCount) + 1, false);
    const int32_t members = MemberCount();
    for (;;) {
        int32_t n = 0;
        for (int32_t i = 1; i <= NodeCount && n == 0; ++i)
            if (NodeTable[i]->WorkFlag)
                n = i;
        if (n == 0)
            break;
        NodeTable[n]->WorkFlag = 0;
        treated[static_cast<size_t>(n)] = true;
        for (int32_t m = 1; m <= members; ++m) {
            if (m == SkippedMember)
                continue;
            CountMemberEnds(m);
            int32_t g = 0, h = 0;
            for (int32_t i = 1; i <= NodeCount; ++i) {
                if (NodeTable[i]->WorkCounter != 1)
                    continue;
                if (g == 0)
                    g = i;
                else
                    h = i;
            }
            // A closed ring has no ends, and a chain with one end has no line to follow.
            if (g == 0 || h == 0 || (n != g && n != h) || !HasOldPosition(g) || !HasOldPosition(h))
                continue;
            const TXYZ Pg = PositionOf(*UndoNodeTable[g]), Ph = PositionOf(*UndoNodeTable[h]);
            const TXYZ Qg = PositionOf(*NodeTable[g]), Qh = PositionOf(*NodeTable[h]);
            const double span2 = DistanceSquared(Ph, Pg);
            for (int32_t j = 1; j <= NodeCount; ++j) {
                TNodeRecord& node = *NodeTable[j];
                if (node.WorkCounter != 2 || j == FixedNode || !HasOldPosition(j))
                    continue;
                if (!node.Selected[0] && !treated[static_cast<size_t>(j)])
                    node.WorkFlag = 1;
                const double r = span2 < kCoincidentEndsSquared
                                     ? 0.0
                                     : std::sqrt(DistanceSquared(PositionOf(*UndoNodeTable[j]), Pg) / span2);
                node.X = Qg.x + r * (Qh.x - Qg.x);
                node.Y = Qg.y + r * (Qh.y - Qg.y);
                node.Z = Qg.z + r * (Qh.z - Qg.z);
            }
        }
    }
}

} // namespace veltrik
