#include "model/MemberLength.h"

#include <algorithm>
#include <cmath>

#include "model/BarGeometry.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

constexpr double kRigidEnd = 1e21;
constexpr double kSupportTolerance = 1e-5;
constexpr double kCollinearTolerance = 0.001;
constexpr double kOnBarTolerance = 1e-5;

double Distance(int32_t a, int32_t b)
{
    const TVector3 p = NodePoint(a);
    const TVector3 q = NodePoint(b);
    return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) + (p.z - q.z) * (p.z - q.z));
}

// The chain goes on through Node at end End (0 start, 1 end) of Bar.
bool ChainPassesNode(const TBarRecord& bar, int end, int32_t node)
{
    if (bar.TieRod != 0)
        return false;
    if (bar.BendingReleaseY[end] != kRigidEnd || bar.BendingReleaseZ[end] != kRigidEnd ||
        bar.ShearReleaseY[end] != kRigidEnd || bar.ShearReleaseZ[end] != kRigidEnd)
        return false;
    const TNodeRecord& n = *NodeTable[node];
    if (n.NodeType != 0)
        return false;
    // Translation X, translation Y and rotation about Z.
    return std::fabs(n.Support[0]) < kSupportTolerance && std::fabs(n.Support[1]) < kSupportTolerance &&
           std::fabs(n.Support[5]) < kSupportTolerance;
}

// Node C lies on the line through A and B.
bool OnLine(int32_t a, int32_t b, int32_t c)
{
    const TVector3 A = NodePoint(a);
    const TVector3 B = NodePoint(b);
    const TVector3 C = NodePoint(c);
    const double ux = A.x - B.x, uy = A.y - B.y, uz = A.z - B.z;
    const double vx = C.x - B.x, vy = C.y - B.y, vz = C.z - B.z;
    return std::fabs(uy * vz - uz * vy) < kCollinearTolerance && std::fabs(uz * vx - ux * vz) < kCollinearTolerance &&
           std::fabs(ux * vy - uy * vx) < kCollinearTolerance;
}

// Node P lies on bar Other strictly between its end nodes.
bool InsideBar(const TBarRecord& other, int32_t p)
{
    if (p == other.StartNode || p == other.EndNode)
        return false;
    const double length = Distance(other.StartNode, other.EndNode);
    return std::fabs(Distance(other.StartNode, p) + Distance(p, other.EndNode) - length) < kOnBarTolerance;
}

// Walks from (Bar, Node) along the chain; returns the node where the walk stops. Bars, where given, takes
// the bars the walk passes onto, in their order.
int32_t WalkChain(int32_t bar, int32_t node, std::vector<int32_t>* Bars = nullptr)
{
    // Each step moves to another bar; a chain cannot hold more steps than there are bars.
    for (int32_t step = 0; step < BarCount; ++step) {
        const TBarRecord& b = *BarTable[bar];
        const int end = node == b.StartNode ? 0 : 1;
        if (!ChainPassesNode(b, end, node))
            return node;
        int32_t next = 0;
        int found = 0;
        for (int32_t i = 1; i <= BarCount && found < 2; ++i) {
            if (i == bar)
                continue;
            if (BarTable[i]->StartNode == node || BarTable[i]->EndNode == node) {
                next = i;
                ++found;
            }
        }
        if (found != 1)
            return node;
        const TBarRecord& n = *BarTable[next];
        if (!OnLine(b.StartNode, b.EndNode, n.StartNode) || !OnLine(b.StartNode, b.EndNode, n.EndNode))
            return node;
        if (InsideBar(n, b.StartNode) || InsideBar(n, b.EndNode))
            return node;
        bar = next;
        if (Bars)
            Bars->push_back(next);
        node = n.StartNode == node ? n.EndNode : n.StartNode;
    }
    return node;
}

} // namespace

double MemberLength(int32_t Bar, int32_t Kind, int32_t Mode)
{
    if (Bar < 1 || Bar > BarCount)
        return 0.0;
    const TBarRecord& bar = *BarTable[Bar];
    const bool group = Mode == 1 || (Mode == -1 && Kind >= 1 && Kind <= 32 && ((bar.LengthBasis >> (Kind - 1)) & 1));
    if (group) {
        double sum = 0.0;
        for (int32_t i = 1; i <= BarCount; ++i)
            if (BarTable[i]->MemberNumber == bar.MemberNumber)
                sum += Distance(BarTable[i]->StartNode, BarTable[i]->EndNode);
        return sum;
    }
    const int32_t first = WalkChain(Bar, bar.StartNode);
    const int32_t last = WalkChain(Bar, bar.EndNode);
    return Distance(first, last);
}

std::vector<int32_t> MemberChainBars(int32_t Bar)
{
    if (Bar < 1 || Bar > BarCount)
        return {};
    std::vector<int32_t> before, after;
    WalkChain(Bar, BarTable[Bar]->StartNode, &before);
    WalkChain(Bar, BarTable[Bar]->EndNode, &after);
    std::vector<int32_t> chain(before.rbegin(), before.rend());
    chain.push_back(Bar);
    chain.insert(chain.end(), after.begin(), after.end());
    // Each bar starts where the one before it ends: one sense along the member for every bar's diagram (and
    // a ring, whose walk comes round to the bar again, is no member).
    for (size_t i = 1; i < chain.size(); ++i)
        if (BarTable[chain[i]]->StartNode != BarTable[chain[i - 1]]->EndNode)
            return {Bar};
    if (std::count(chain.begin(), chain.end(), Bar) != 1)
        return {Bar};
    return chain;
}

} // namespace veltrik
