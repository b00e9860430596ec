#include "connections/link/TubeLoadCases.h"

#include <optional>

#include "base/MathHelpers.h"
#include "connections/model/TNoeud.h"

namespace veltrik {

namespace {

constexpr double kZeroBand = 0.001; // kN

// N of set 0 of record Index of brace j (1-based tube member of connection 0); none when absent.
std::optional<double> BraceN(const TNoeud& Joint, int j, int32_t Index)
{
    if (Index < 0 || Joint.ConnectionCount() < 1)
        return std::nullopt;
    const TConnexion& c = *Joint.GetConnection(0);
    if (j >= c.TubeCount())
        return std::nullopt;
    const auto& loads = c.GetTube(j)->GetLoads();
    if (Index >= static_cast<int32_t>(loads.size()))
        return std::nullopt;
    return loads[static_cast<size_t>(Index)]->GetN(0);
}

// The first n brace forces, or false when one is missing.
bool Braces(const TNoeud& Joint, int32_t Index, int n, double* N)
{
    for (int j = 1; j <= n; ++j) {
        const auto v = BraceN(Joint, j, Index);
        if (!v)
            return false;
        N[j] = *v;
    }
    return true;
}

bool Zero(double v) { return SameWithin(v, 0, kZeroBand); }

} // namespace

int32_t TubeCase1To2(const TNoeud& Joint, int32_t Index)
{
    double N[2];
    if (!Braces(Joint, Index, 1, N))
        return -1;
    return N[1] >= 0 ? 1 : 2;
}

int32_t TubeCase5To8(const TNoeud& Joint, int32_t Index)
{
    double N[3];
    if (!Braces(Joint, Index, 2, N))
        return -1;
    return 5 + (N[1] < 0 ? 1 : 0) + (N[2] < 0 ? 2 : 0);
}

int32_t TubeCase9To12(const TNoeud& Joint, int32_t Index)
{
    double N[3];
    if (!Braces(Joint, Index, 2, N))
        return -1;
    if (Zero(N[1]) && Zero(N[2]))
        return 9;
    if (N[1] >= 0 && N[2] >= 0)
        return 11;
    if (N[1] > 0 && N[2] < 0)
        return 9;
    if (N[1] < 0 && N[2] > 0)
        return 10;
    return 12;
}

int32_t TubeCase41To44(const TNoeud& Joint, int32_t Index)
{
    double N[3];
    if (!Braces(Joint, Index, 2, N))
        return -1;
    const bool z1 = Zero(N[1]), z2 = Zero(N[2]);
    if (z1 && z2)
        return 41;
    if (z1)
        return N[2] >= 0 ? 41 : 44;
    if (z2)
        return N[1] >= 0 ? 41 : 44;
    if (N[1] >= 0)
        return N[2] >= 0 ? 41 : 42;
    return N[2] >= 0 ? 43 : 44;
}

int32_t TubeCase25To32(const TNoeud& Joint, int32_t Index)
{
    double N[4];
    if (!Braces(Joint, Index, 3, N))
        return -1;
    const bool z1 = Zero(N[1]), z3 = Zero(N[3]);
    if (z1 && z3)
        return N[2] >= 0 ? 26 : 28;
    // One of the two outer braces carries nothing: the other one's sign stands for both.
    if (z1 || z3) {
        const double other = z1 ? N[3] : N[1];
        if (other > 0)
            return N[2] >= 0 ? 25 : 27;
        return N[2] > 0 ? 30 : 32;
    }
    if (N[1] > 0) {
        if (N[2] >= 0)
            return N[3] > 0 ? 25 : 26;
        return N[3] >= 0 ? 27 : 28;
    }
    if (N[2] > 0)
        return N[3] > 0 ? 29 : 30;
    return N[3] > 0 ? 31 : 32;
}

int32_t TubeCase45To60(const TNoeud& Joint, int32_t Index)
{
    double N[5];
    if (!Braces(Joint, Index, 4, N))
        return -1;
    return 45 + (N[1] < 0 ? 8 : 0) + (N[3] < 0 ? 4 : 0) + (N[2] < 0 ? 2 : 0) + (N[4] < 0 ? 1 : 0);
}

int32_t TubeLoadCase(const TNoeud& Joint, int32_t Index)
{
    switch (Joint.GetNodeType()) {
    case 101: case 102:
        return TubeCase1To2(Joint, Index);
    case 103: case 104: case 118: case 119:
        return TubeCase5To8(Joint, Index);
    case 105: case 107:
        return TubeCase9To12(Joint, Index);
    case 108: case 109:
        return TubeCase41To44(Joint, Index);
    case 110: case 111:
        return TubeCase25To32(Joint, Index);
    case 112: case 113: case 114: case 115: case 116: case 117:
        return TubeCase45To60(Joint, Index);
    default:
        return 0;
    }
}

int32_t TubeCaseRow(int32_t Case)
{
    static constexpr int32_t groups[][2] = {{1, 2}, {5, 8}, {9, 12}, {25, 32}, {41, 44}, {45, 60}};
    for (const auto& g : groups)
        if (Case >= g[0] && Case <= g[1])
            return Case - g[0];
    return -1;
}

int32_t TubeBraceCount(int32_t NodeType)
{
    if (NodeType == 101 || NodeType == 102)
        return 1;
    if ((NodeType >= 103 && NodeType <= 109) || NodeType == 118 || NodeType == 119)
        return 2;
    if (NodeType == 110 || NodeType == 111)
        return 3;
    if (NodeType >= 112 && NodeType <= 117)
        return 4;
    return 0;
}

} // namespace veltrik
