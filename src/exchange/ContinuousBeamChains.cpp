#include "exchange/ContinuousBeamChains.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/BarGeometry.h"
#include "model/ByteImage.h"
#include "model/StructureTables.h"
#include "model/TFixedMaterialRecord.h"
#include "model/TFixedSectionRecord.h"

namespace veltrik {

std::vector<int32_t> BeamLineGroups;

namespace {

// A direction component at most this (m) counts as none.
constexpr double kBeamNoDirection = 1e-4;
// Coordinates this close (m) are the same on an axis the line does not run along.
constexpr double kBeamSameCoordinate = 0.001;
// The ratios along the line of the three axes agree within this.
constexpr double kBeamSameRatio = 1e-4;
// A restrained support value lies below this.
constexpr double kBeamRestrainedBelow = -1e-5;
// The spring a member off the beam's line stands for where it meets the beam at a node.
constexpr double kBeamCrossingMember = 1e6;
constexpr int16_t kBeamConcrete = 2;

bool ValidBeamBar(int32_t b)
{
    return b >= 1 && b <= BarCount && BarTable[b] != nullptr;
}

bool ValidBeamNode(int32_t n)
{
    return n >= 1 && n <= NodeCount && NodeTable[n] != nullptr;
}

bool ThirdSelected(int32_t b)
{
    return BarTable[b]->Selected[2] != 0;
}

std::string SectionNameOf(int32_t b)
{
    using R = TFixedSectionRecord;
    return byteimage::GetShortString(BarTable[b]->Section.Bytes, R::kName, R::kNameLength);
}

int32_t LineOf(int32_t b)
{
    return b >= 0 && static_cast<size_t>(b) < BeamLineGroups.size() ? BeamLineGroups[static_cast<size_t>(b)] : 0;
}

// Whether node N lies on the line through the end nodes of bar j.
bool OnLineOf(int32_t j, int32_t N)
{
    const TBarRecord& bar = *BarTable[j];
    if (N == bar.StartNode || N == bar.EndNode)
        return true;
    if (!ValidBeamNode(N) || !ValidBeamNode(bar.StartNode) || !ValidBeamNode(bar.EndNode))
        return false;
    const TNodeRecord& P = *NodeTable[bar.StartNode];
    const TNodeRecord& Q = *NodeTable[bar.EndNode];
    const TNodeRecord& node = *NodeTable[N];
    const double p[3] = {P.X, P.Y, P.Z};
    const double d[3] = {Q.X - P.X, Q.Y - P.Y, Q.Z - P.Z};
    const double n[3] = {node.X, node.Y, node.Z};
    double ratios[3];
    int count = 0;
    for (int c = 0; c < 3; ++c) {
        if (std::fabs(d[c]) <= kBeamNoDirection) {
            if (!(std::fabs(n[c] - p[c]) < kBeamSameCoordinate))
                return false;
        } else {
            ratios[count++] = (n[c] - p[c]) / d[c];
        }
    }
    double mean = 0;
    for (int k = 0; k < count; ++k)
        mean += ratios[k];
    if (count > 0)
        mean /= count;
    for (int k = 0; k < count; ++k)
        if (!(std::fabs(ratios[k] - mean) < kBeamSameRatio))
            return false;
    return true;
}

// The taken flags of every bar, put back when the object goes.
class TTakenFlagsKept {
public:
    TTakenFlagsKept()
    {
        FFlags.resize(static_cast<size_t>(BarCount) + 1, 0);
        for (int32_t b = 1; b <= BarCount; ++b)
            if (BarTable[b])
                FFlags[static_cast<size_t>(b)] = BarTable[b]->WorkFlag;
    }
    ~TTakenFlagsKept()
    {
        for (int32_t b = 1; b <= BarCount && static_cast<size_t>(b) < FFlags.size(); ++b)
            if (BarTable[b])
                BarTable[b]->WorkFlag = FFlags[static_cast<size_t>(b)];
    }
    TTakenFlagsKept(const TTakenFlagsKept&) = delete;
    TTakenFlagsKept& operator=(const TTakenFlagsKept&) = delete;

private:
    std::vector<uint8_t> FFlags;
};

} // namespace

void GroupCollinearBars()
{
    BeamLineGroups.assign(static_cast<size_t>(std::max<int32_t>(BarCount, 0)) + 1, 0);
    int32_t g = 0;
    for (int32_t j = 1; j <= BarCount; ++j) {
        if (!ValidBeamBar(j) || !ThirdSelected(j) || BeamLineGroups[static_cast<size_t>(j)] != 0)
            continue;
        BeamLineGroups[static_cast<size_t>(j)] = ++g;
        for (int32_t k = 1; k <= BarCount; ++k) {
            if (!ValidBeamBar(k) || !ThirdSelected(k) || BeamLineGroups[static_cast<size_t>(k)] != 0)
                continue;
            if (OnLineOf(j, BarTable[k]->StartNode) && OnLineOf(j, BarTable[k]->EndNode))
                BeamLineGroups[static_cast<size_t>(k)] = g;
        }
    }
}

bool IsBeamBar(int32_t Bar)
{
    if (!ValidBeamBar(Bar))
        return false;
    const TBarRecord& bar = *BarTable[Bar];
    if (!bar.Selected[2] || bar.WorkFlag != 0 || SectionNameOf(Bar) == "?")
        return false;
    using R = TFixedSectionRecord;
    if (byteimage::Get<int16_t>(bar.Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind) != kBeamConcrete)
        return false;
    switch (byteimage::Get<int16_t>(bar.Section.Bytes, R::kShape)) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 7:
    case 8: return true;
    default: return false;
    }
}

bool IsBeamNode(int32_t Node)
{
    for (int32_t b = 1; b <= BarCount; ++b)
        if (IsBeamBar(b) && (BarTable[b]->StartNode == Node || BarTable[b]->EndNode == Node))
            return true;
    return false;
}

int32_t FindBeamStartNode()
{
    int32_t best = -1;
    for (int32_t i = 1; i <= NodeCount; ++i) {
        if (!ValidBeamNode(i) || !NodeTable[i]->Selected[2] || !IsBeamNode(i))
            continue;
        if (best < 0) {
            best = i;
            continue;
        }
        const TNodeRecord& n = *NodeTable[i];
        const TNodeRecord& B = *NodeTable[best];
        const double t = kBeamSameCoordinate;
        const bool sameX = B.X - t <= n.X && n.X < B.X + t;
        const bool sameY = B.Y - t <= n.Y && n.Y < B.Y + t;
        if (n.X < B.X - t || (sameX && (n.Y < B.Y - t || (sameY && n.Z < B.Z - t))))
            best = i;
    }
    return best;
}

int32_t FarNode(int32_t Bar)
{
    const int32_t b = std::abs(Bar);
    if (!ValidBeamBar(b))
        return 0;
    return Bar > 0 ? BarTable[b]->EndNode : BarTable[b]->StartNode;
}

int32_t NearNode(int32_t Bar)
{
    const int32_t b = std::abs(Bar);
    if (!ValidBeamBar(b))
        return 0;
    return Bar > 0 ? BarTable[b]->StartNode : BarTable[b]->EndNode;
}

int32_t FirstBeamBar()
{
    const int32_t S = FindBeamStartNode();
    int32_t result = 0;
    if (S > 0)
        for (int32_t b = 1; b <= BarCount; ++b) {
            if (!IsBeamBar(b))
                continue;
            if (BarTable[b]->StartNode == S)
                result = b;
            else if (BarTable[b]->EndNode == S)
                result = -b;
        }
    if (result != 0)
        BarTable[std::abs(result)]->WorkFlag = 1;
    return result;
}

int32_t NextBeamBar(int32_t Bar, bool Take)
{
    const int32_t own = std::abs(Bar);
    const int32_t F = FarNode(Bar);
    const int32_t line = LineOf(own);
    int32_t result = 0;
    for (int32_t i = 1; i <= BarCount; ++i) {
        if (i == own || !IsBeamBar(i) || LineOf(i) != line)
            continue;
        if (BarTable[i]->StartNode == F)
            result = i;
        else if (BarTable[i]->EndNode == F)
            result = -i;
    }
    if (Take && result != 0)
        BarTable[std::abs(result)]->WorkFlag = 1;
    return result;
}

TBeamSupport GetBeamSupport(int32_t Bar, int32_t Node)
{
    TBeamSupport s;
    if (!ValidBeamNode(Node))
        return s;
    for (int k = 0; k < 3; ++k) {
        const double v = NodeTable[Node]->Support[k];
        if (v < kBeamRestrainedBelow)
            s.Kind = 'f';
        else
            s.Stiffness += v;
    }
    if (s.Kind == 's' && s.Stiffness < 1e-6) {
        const int32_t line = LineOf(Bar);
        for (int32_t b = 1; b <= BarCount; ++b) {
            if (!ValidBeamBar(b) || LineOf(b) == line || SectionNameOf(b) == "?")
                continue;
            if (BarTable[b]->StartNode == Node || BarTable[b]->EndNode == Node)
                s.Stiffness = kBeamCrossingMember;
        }
    }
    return s;
}

TBeamSupportData GetBeamSupportData()
{
    return {};
}

int32_t CountBeamSpans(int32_t Bar)
{
    if (Bar == 0)
        return 0;
    const TTakenFlagsKept kept;
    int32_t count = 0;
    bool lastSupported = false;
    for (int32_t b = Bar; b != 0; b = NextBeamBar(b, true)) {
        lastSupported = GetBeamSupport(std::abs(b), FarNode(b)).Supported();
        if (lastSupported)
            ++count;
    }
    // A free end closes the last span.
    if (!lastSupported)
        ++count;
    return count;
}

namespace {
// The walk of one span from Bar: the bars up to and including the one that ends at a support.
template <typename F> void WalkSpan(int32_t Bar, F each)
{
    if (Bar == 0)
        return;
    const TTakenFlagsKept kept;
    int32_t b = Bar;
    bool supported = false;
    do {
        supported = GetBeamSupport(std::abs(b), FarNode(b)).Supported();
        each(b);
        b = NextBeamBar(b, true);
    } while (b != 0 && !supported);
}
} // namespace

int32_t CountSpanBars(int32_t Bar)
{
    int32_t n = 0;
    WalkSpan(Bar, [&](int32_t) { ++n; });
    return n;
}

double SpanLength(int32_t Bar)
{
    double length = 0;
    WalkSpan(Bar, [&](int32_t b) { length += BarLength(std::abs(b)); });
    return length;
}

} // namespace veltrik
