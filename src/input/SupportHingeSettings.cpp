#include "input/SupportHingeSettings.h"

#include <cmath>

#include "analysis/ResultsState.h"
#include "base/MainWindowLink.h"
#include "model/StructureShape.h"
#include "model/StructureTables.h"
#include "model/UndoSnapshot.h"
#include "views/BarAxes.h"

namespace veltrik {

namespace {

constexpr int kSupportsAction = 11;
constexpr int kHingesAction = 12;
constexpr double kRestrained = -1.0;
constexpr double kRestrainedBelow = -0.0001;
constexpr double kReleasedBelow = 9.9e20;   // a rotation spring below this (in magnitude) is released
constexpr double kSameSpringTolerance = 0.0001;
constexpr int32_t kRigidEnd = 1;
constexpr int32_t kHingedEnd = 3;
constexpr int kX = 0, kY = 1, kZ = 2, kRz = 5;

bool NodeSelected(int32_t n)
{
    return NodeTable[n] && NodeTable[n]->Selected[0] != 0;
}

bool BarSelected(int32_t b)
{
    return BarTable[b] && BarTable[b]->Selected[0] != 0;
}

bool Released(double Spring)
{
    return std::fabs(Spring) < kReleasedBelow;
}

// Bar end index of the left (Side 0) or right (Side 1) end.
int EndOf(int32_t Bar, int Side)
{
    return IsBarReversed(Bar) ? 1 - Side : Side;
}

THingeValues ReadHinges(int32_t Bar)
{
    const TBarRecord& b = *BarTable[Bar];
    THingeValues v;
    for (int side = 0; side < 2; ++side) {
        const int e = EndOf(Bar, side);
        v.RotationY[side] = b.BendingReleaseY[e];
        v.RotationZ[side] = b.BendingReleaseZ[e];
        v.Axial[side] = b.AxialRelease[e];
        v.ShearY[side] = b.ShearReleaseY[e];
        v.ShearZ[side] = b.ShearReleaseZ[e];
        v.EndKind[side] = b.ConnectionKind[e];
    }
    v.TieRod = b.TieRod;
    return v;
}

void SetAllSprings(THingeValues& v, double Spring)
{
    for (int side = 0; side < 2; ++side)
        v.RotationY[side] = v.RotationZ[side] = v.Axial[side] = v.ShearY[side] = v.ShearZ[side] = Spring;
}

void SetRotations(THingeValues& v, int Side, double Spring)
{
    v.RotationY[Side] = v.RotationZ[Side] = Spring;
}

} // namespace

TSupportValues SupportsOfSelection()
{
    TSupportValues chosen{};
    bool first = true;
    for (int32_t n = 1; n <= NodeCount; ++n) {
        if (!NodeSelected(n))
            continue;
        TSupportValues v;
        for (int i = 0; i < 6; ++i)
            v[i] = NodeTable[n]->Support[i];
        if (first) {
            chosen = v;
            first = false;
        } else if (v != chosen) {
            return TSupportValues{};
        }
    }
    return chosen;
}

TSupportValues SupportValuesOfKind(int Kind)
{
    TSupportValues v{};
    switch (Kind) {
    case skPinned: v[kX] = v[kY] = v[kZ] = kRestrained; break;
    case skClamped: v.fill(kRestrained); break;
    case skRollerVertical: v[kY] = kRestrained; break;
    case skRollerHorizontal: v[kX] = kRestrained; break;
    default: break;
    }
    return v;
}

bool SupportsInSpace()
{
    return StructureLeavesPlaneXY();
}

TSupportValues SupportValuesToApply(const TSupportValues& Chosen, bool InSpace)
{
    TSupportValues v = Chosen;
    if (!InSpace)
        v[kZ] = kRestrained; // a plane frame is held out of its plane
    return v;
}

int SupportKindOf(const TSupportValues& Values, bool InSpace)
{
    // The freedoms that tell a kind: in a plane frame x, y and the rotation about z (z is held by every
    // kind, the rotations about x and y by some); in space all six.
    auto tells = [InSpace](int i) { return InSpace || i == kX || i == kY || i == kRz; };
    auto held = [](double v) { return v < kRestrainedBelow; };
    for (int kind = skFree; kind <= skRollerHorizontal; ++kind) {
        const TSupportValues pattern = SupportValuesOfKind(kind);
        bool same = true;
        for (int i = 0; i < 6 && same; ++i)
            same = !tells(i) || held(Values[i]) == held(pattern[i]);
        if (same)
            return kind;
    }
    return skNoKind;
}

bool ApplySupportsToSelection(const TSupportValues& Values)
{
    bool any = false;
    for (int32_t n = 1; n <= NodeCount && !any; ++n)
        any = NodeSelected(n);
    if (!any)
        return false;
    // Every selected node as it would be after: nothing changes, no undo step, the results stay.
    bool changes = false;
    for (int32_t n = 1; n <= NodeCount && !changes; ++n) {
        if (!NodeSelected(n))
            continue;
        for (int i = 0; i < 6; ++i)
            changes = changes || NodeTable[n]->Support[i] != Values[i] || NodeTable[n]->OneSided[i] != 0;
    }
    if (!changes)
        return false;
    UndoActionCode = kSupportsAction;
    SaveUndoSnapshot();
    for (int32_t n = 1; n <= NodeCount; ++n) {
        if (!NodeSelected(n))
            continue;
        for (int i = 0; i < 6; ++i) {
            NodeTable[n]->Support[i] = Values[i];
            NodeTable[n]->OneSided[i] = 0;
        }
    }
    MainWindowLink().RedrawWindow(1);
    DiscardResults(-1, -1);
    return true;
}

bool HingesOfSelection(THingeValues& Values)
{
    int32_t first = 0;
    for (int32_t b = 1; b <= BarCount && first == 0; ++b)
        if (BarSelected(b))
            first = b;
    if (first == 0)
        return false;
    Values = ReadHinges(first);
    const THingeValues f = Values;
    for (int32_t b = first + 1; b <= BarCount; ++b) {
        if (!BarSelected(b))
            continue;
        const THingeValues o = ReadHinges(b);
        bool differs = o.TieRod != f.TieRod;
        for (int side = 0; side < 2; ++side)
            differs = differs || std::fabs(o.RotationY[side] - f.RotationY[side]) > kSameSpringTolerance ||
                      std::fabs(o.RotationZ[side] - f.RotationZ[side]) > kSameSpringTolerance;
        if (differs) {
            SetAllSprings(Values, RigidEndSpring);
            Values.TieRod = 0;
        }
        if (o.EndKind[0] != f.EndKind[0] || o.EndKind[1] != f.EndKind[1])
            Values.EndKind[0] = Values.EndKind[1] = 0;
    }
    return true;
}

int HingeKindOf(const THingeValues& Values)
{
    int kind = hkRigid;
    if (Released(Values.RotationY[0]) || Released(Values.RotationZ[0]))
        kind += 1;
    if (Released(Values.RotationY[1]) || Released(Values.RotationZ[1]))
        kind += 2;
    return kind;
}

void SetHingeKind(int Kind, THingeValues& v)
{
    switch (Kind) {
    case hkRigid:
        SetAllSprings(v, RigidEndSpring);
        v.TieRod = 0;
        v.EndKind[0] = v.EndKind[1] = kRigidEnd;
        break;
    case hkHingeLeft:
        v.TieRod = 0;
        SetRotations(v, 0, 0.0);
        SetRotations(v, 1, RigidEndSpring);
        v.EndKind[0] = kHingedEnd;
        v.EndKind[1] = kRigidEnd;
        break;
    case hkHingeRight:
        v.TieRod = 0;
        SetRotations(v, 0, RigidEndSpring);
        SetRotations(v, 1, 0.0);
        v.EndKind[0] = kRigidEnd;
        v.EndKind[1] = kHingedEnd;
        break;
    case hkHingeBoth:
        SetRotations(v, 0, 0.0);
        SetRotations(v, 1, 0.0);
        v.EndKind[0] = v.EndKind[1] = kHingedEnd;
        break;
    default: break;
    }
}

bool ApplyHingesToSelection(const THingeValues& Values)
{
    bool any = false;
    for (int32_t b = 1; b <= BarCount && !any; ++b)
        any = BarSelected(b);
    if (!any)
        return false;
    // Every selected bar as it would be after: nothing changes, no undo step, the results stay.
    bool changes = false;
    for (int32_t b = 1; b <= BarCount && !changes; ++b) {
        if (!BarSelected(b))
            continue;
        const TBarRecord& r = *BarTable[b];
        changes = r.TieRod != Values.TieRod;
        for (int side = 0; side < 2 && !changes; ++side) {
            const int e = EndOf(b, side);
            changes = r.BendingReleaseY[e] != Values.RotationY[side] || r.BendingReleaseZ[e] != Values.RotationZ[side] ||
                      r.AxialRelease[e] != Values.Axial[side] || r.ShearReleaseY[e] != Values.ShearY[side] ||
                      r.ShearReleaseZ[e] != Values.ShearZ[side] || r.ConnectionKind[e] != Values.EndKind[side];
        }
    }
    if (!changes)
        return false;
    UndoActionCode = kHingesAction;
    SaveUndoSnapshot();
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!BarSelected(b))
            continue;
        TBarRecord& r = *BarTable[b];
        r.TieRod = Values.TieRod;
        for (int side = 0; side < 2; ++side) {
            const int e = EndOf(b, side);
            r.BendingReleaseY[e] = Values.RotationY[side];
            r.BendingReleaseZ[e] = Values.RotationZ[side];
            r.AxialRelease[e] = Values.Axial[side];
            r.ShearReleaseY[e] = Values.ShearY[side];
            r.ShearReleaseZ[e] = Values.ShearZ[side];
            r.ConnectionKind[e] = Values.EndKind[side];
        }
    }
    MainWindowLink().RedrawWindow(1);
    DiscardResults(-1, -1);
    return true;
}

} // namespace veltrik
