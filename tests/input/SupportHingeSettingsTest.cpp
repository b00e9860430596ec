#include "input/SupportHingeSettings.h"

#include <gtest/gtest.h>

#include "InputFixture.h"
#include "analysis/ResultsState.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"
#include "model/UndoSnapshot.h"

namespace veltrik {
namespace {

constexpr double R = -1.0;     // restrained
constexpr double Rigid = 1e21; // rigid end spring

class SupportHingeSettingsTest : public test::InputFixture {};

// The kind a node shows: in a plane frame by x, y and the rotation about z, in space by all six freedoms.
// A combination that is none of the kinds presses no button rather than "Free".
TEST_F(SupportHingeSettingsTest, KindOfSupportValues)
{
    struct Case {
        const char* name;
        TSupportValues values;
        int plane, space;
    };
    const Case cases[] = {
        {"all free", {0, 0, 0, 0, 0, 0}, skFree, skFree},
        {"pinned", {R, R, R, 0, 0, 0}, skPinned, skPinned},
        {"clamped", {R, R, R, R, R, R}, skClamped, skClamped},
        {"roller with vertical reaction", {0, R, 0, 0, 0, 0}, skRollerVertical, skRollerVertical},
        {"roller with horizontal reaction", {R, 0, 0, 0, 0, 0}, skRollerHorizontal, skRollerHorizontal},
        {"a spring counts as free", {R, 5000, 0, 0, 0, 0}, skRollerHorizontal, skRollerHorizontal},
        {"just above the restrained limit", {-0.00009, R, 0, 0, 0, 0}, skRollerVertical, skRollerVertical},
        // What the plane dialog leaves behind: z held with every kind, and about x and y after "Fixed".
        {"z alone: free in the plane, held in space", {0, 0, R, 0, 0, 0}, skFree, skNoKind},
        {"vertical roller with z", {0, R, R, 0, 0, 0}, skRollerVertical, skNoKind},
        {"x and y without z", {R, R, 0, 0, 0, 0}, skPinned, skNoKind},
        {"pinned, held about x and y", {R, R, R, R, R, 0}, skPinned, skNoKind},
        {"rotation alone is no kind", {0, 0, R, 0, 0, R}, skNoKind, skNoKind},
        {"x and rotation is no kind", {R, 0, R, 0, 0, R}, skNoKind, skNoKind},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SupportKindOf(c.values, false), c.plane);
        EXPECT_EQ(SupportKindOf(c.values, true), c.space);
    }
    // Every kind button gives back its own kind. In the plane z is restrained on applying; in space the
    // values are applied as the kind names them, so that "Free" frees all six.
    for (int kind = skFree; kind <= skRollerHorizontal; ++kind) {
        SCOPED_TRACE(kind);
        const TSupportValues plane = SupportValuesToApply(SupportValuesOfKind(kind), false);
        EXPECT_EQ(SupportKindOf(plane, false), kind);
        EXPECT_EQ(plane[2], R);
        const TSupportValues space = SupportValuesToApply(SupportValuesOfKind(kind), true);
        EXPECT_EQ(space, SupportValuesOfKind(kind));
        EXPECT_EQ(SupportKindOf(space, true), kind);
    }
    EXPECT_EQ(SupportValuesToApply(SupportValuesOfKind(skFree), true), TSupportValues{});
}

TEST_F(SupportHingeSettingsTest, SelectionStartsFromFirstNodeOrFreeWhenNodesDiffer)
{
    AddModelNode(0, 0, 0);
    AddModelNode(1, 0, 0);
    AddModelNode(2, 0, 0);
    EXPECT_EQ(SupportsOfSelection(), TSupportValues{}); // nothing selected: all free
    NodeTable[1]->Support[0] = R;
    NodeTable[1]->Support[1] = 2500;
    NodeTable[3]->Support[0] = R;
    NodeTable[3]->Support[1] = 2500;
    NodeTable[1]->Selected[0] = NodeTable[3]->Selected[0] = 1;
    EXPECT_EQ(SupportsOfSelection(), (TSupportValues{R, 2500, 0, 0, 0, 0}));
    NodeTable[2]->Selected[0] = 1;
    EXPECT_EQ(SupportsOfSelection(), TSupportValues{});
}

TEST_F(SupportHingeSettingsTest, ApplyingRestrainsZClearsOneSidedFlagsAndDiscardsResults)
{
    AddModelNode(0, 0, 0);
    AddModelNode(1, 0, 0);
    NodeTable[1]->Selected[0] = 1;
    NodeTable[1]->OneSided[1] = 1;
    NodeTable[2]->Support[1] = R;
    ResultsAvailable = true;
    ASSERT_TRUE(ApplySupportsToSelection(SupportValuesToApply(SupportValuesOfKind(skRollerVertical), false)));
    EXPECT_EQ(UndoActionCode, 11);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(NodeTable[1]->Support[i], (i == 1 || i == 2) ? R : 0.0) << i;
        EXPECT_EQ(NodeTable[1]->OneSided[i], 0) << i;
    }
    EXPECT_EQ(NodeTable[2]->Support[1], R); // not selected
    EXPECT_EQ(NodeTable[2]->Support[2], 0.0);
    EXPECT_FALSE(ResultsAvailable);

    // No node selected: nothing changes and no undo step is taken.
    NodeTable[1]->Selected[0] = 0;
    UndoActionCode = 0;
    ResultsAvailable = true;
    EXPECT_FALSE(ApplySupportsToSelection(SupportValuesOfKind(skClamped)));
    EXPECT_EQ(UndoActionCode, 0);
    EXPECT_TRUE(ResultsAvailable);

    // The selected node given the supports it has: nothing changes, no undo step, the results stay.
    NodeTable[1]->Selected[0] = 1;
    ASSERT_FALSE(ApplySupportsToSelection(SupportValuesToApply(SupportValuesOfKind(skRollerVertical), false)));
    EXPECT_EQ(UndoActionCode, 0);
    EXPECT_TRUE(ResultsAvailable);
    ResultsAvailable = false;
}

TEST_F(SupportHingeSettingsTest, HingeKindsSeenFromTheLeftAndRightAsDrawn)
{
    AddModelNode(4, 0, 0); // node 1, right
    AddModelNode(0, 0, 0); // node 2, left
    AddModelNode(8, 0, 0); // node 3
    const int32_t reversed = NewBar(1, 2); // drawn from right to left: its left end is its end node
    const int32_t forward = NewBar(1, 3);
    ASSERT_EQ(BarTable[reversed]->StartNode, 1);
    for (int32_t b : {reversed, forward})
        BarTable[b]->Selected[0] = 1;

    THingeValues v;
    ASSERT_TRUE(HingesOfSelection(v));
    EXPECT_EQ(HingeKindOf(v), hkRigid);
    SetHingeKind(hkHingeLeft, v);
    EXPECT_EQ(HingeKindOf(v), hkHingeLeft);
    ASSERT_TRUE(ApplyHingesToSelection(v));
    EXPECT_EQ(UndoActionCode, 12);

    const TBarRecord& r = *BarTable[reversed];
    EXPECT_EQ(r.BendingReleaseY[1], 0.0);
    EXPECT_EQ(r.BendingReleaseZ[1], 0.0);
    EXPECT_EQ(r.BendingReleaseY[0], Rigid);
    EXPECT_EQ(r.ConnectionKind[1], 3);
    EXPECT_EQ(r.ConnectionKind[0], 1);
    const TBarRecord& f = *BarTable[forward];
    EXPECT_EQ(f.BendingReleaseY[0], 0.0);
    EXPECT_EQ(f.BendingReleaseZ[1], Rigid);
    EXPECT_EQ(f.ConnectionKind[0], 3);

    // Read back, both bars show the left hinge.
    THingeValues back;
    ASSERT_TRUE(HingesOfSelection(back));
    EXPECT_EQ(HingeKindOf(back), hkHingeLeft);
    EXPECT_EQ(back.EndKind[0], 3);

    // Given again what they have, the bars change nothing: no undo step, the results stay.
    UndoActionCode = 0;
    ResultsAvailable = true;
    EXPECT_FALSE(ApplyHingesToSelection(back));
    EXPECT_EQ(UndoActionCode, 0);
    EXPECT_TRUE(ResultsAvailable);
    ResultsAvailable = false;
}

TEST_F(SupportHingeSettingsTest, RigidResetsAxialAndShearSpringsOneEndHingesKeepThem)
{
    THingeValues v;
    for (int side = 0; side < 2; ++side) {
        v.RotationY[side] = v.RotationZ[side] = 0;
        v.Axial[side] = 1000;
        v.ShearY[side] = 2000;
        v.ShearZ[side] = 3000;
    }
    v.TieRod = 1;
    EXPECT_EQ(HingeKindOf(v), hkHingeBoth);

    THingeValues right = v;
    SetHingeKind(hkHingeRight, right);
    EXPECT_EQ(HingeKindOf(right), hkHingeRight);
    EXPECT_EQ(right.Axial[0], 1000);
    EXPECT_EQ(right.ShearZ[1], 3000);
    EXPECT_EQ(right.TieRod, 0);
    EXPECT_EQ(right.EndKind[0], 1);
    EXPECT_EQ(right.EndKind[1], 3);

    THingeValues both = v;
    SetHingeKind(hkHingeBoth, both);
    EXPECT_EQ(both.TieRod, 1); // the tie rod stays

    THingeValues rigid = v;
    SetHingeKind(hkRigid, rigid);
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(rigid.Axial[side], Rigid);
        EXPECT_EQ(rigid.ShearY[side], Rigid);
        EXPECT_EQ(rigid.ShearZ[side], Rigid);
        EXPECT_EQ(rigid.RotationY[side], Rigid);
        EXPECT_EQ(rigid.EndKind[side], 1);
    }
    EXPECT_EQ(rigid.TieRod, 0);
}

TEST_F(SupportHingeSettingsTest, DifferingBarsStartRigid)
{
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    AddModelNode(8, 0, 0);
    const int32_t a = NewBar(1, 2);
    const int32_t b = NewBar(2, 3);
    BarTable[a]->Selected[0] = BarTable[b]->Selected[0] = 1;
    BarTable[a]->BendingReleaseY[0] = 0;
    BarTable[a]->AxialRelease[0] = 500;
    BarTable[a]->ConnectionKind[0] = 3;
    BarTable[b]->ConnectionKind[0] = 1;
    THingeValues v;
    ASSERT_TRUE(HingesOfSelection(v));
    EXPECT_EQ(HingeKindOf(v), hkRigid);
    EXPECT_EQ(v.Axial[0], Rigid);
    EXPECT_EQ(v.EndKind[0], 0);
    EXPECT_EQ(v.EndKind[1], 0);
}

} // namespace
} // namespace veltrik
