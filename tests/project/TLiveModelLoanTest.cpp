#include "project/TLiveModelLoan.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "../model/ModelFixture.h"
#include "model/ModelBlockSettings.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"
#include "project/TGeometryCollection.h"
#include "project/TStructureW.h"

namespace veltrik {
namespace {

class LiveModelLoan : public test::ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        ResetModelBlockSettings();
        InitProjectStructures();
        // Structure 1: three nodes; structure 2 (active): one node, its own view scale.
        for (int i = 0; i < 3; ++i)
            AddModelNode(i, 0, 0);
        ModelViewState.Scale[0] = 0.05;
        GetGeometryCollection().ActiveWindow()->GetScreensettings().SaveFromGlobals(BarTable, BarCount, false, false);
        GetGeometryCollection().AddStructure("B");
        AddModelNode(7, 7, 7);
        ModelViewState.Scale[0] = 0.2;
    }
    void TearDown() override
    {
        FreeProjectStructures();
        ModelFixture::TearDown();
    }
};

TEST_F(LiveModelLoan, TheBorrowerIsLiveForTheLoanAndTheActiveStructureAfter)
{
    TGeometryCollection& project = GetGeometryCollection();
    ASSERT_EQ(project.ActiveIndex(), 2);
    TStructureW& inactive = *project.GetWindow(1);
    {
        const TLiveModelLoan loan(inactive);
        ASSERT_TRUE(loan.Borrowed());
        EXPECT_EQ(NodeCount, 3);
        EXPECT_EQ(project.ActiveIndex(), 1);
        EXPECT_DOUBLE_EQ(ModelViewState.Scale[0], 0.05) << "the borrower's view state";
        ModelViewState.Scale[0] = 0.06; // a fit during the paint stays with the borrower
    }
    EXPECT_EQ(project.ActiveIndex(), 2);
    ASSERT_EQ(NodeCount, 1);
    EXPECT_DOUBLE_EQ(NodeTable[1]->X, 7);
    EXPECT_DOUBLE_EQ(ModelViewState.Scale[0], 0.2);
    {
        const TLiveModelLoan again(inactive);
        EXPECT_DOUBLE_EQ(ModelViewState.Scale[0], 0.06);
    }
    // The active window borrows nothing.
    const TLiveModelLoan own(*project.GetWindow(2));
    EXPECT_FALSE(own.Borrowed());
    EXPECT_TRUE(own.IsActive());
}

TEST_F(LiveModelLoan, TheModelComesBackWhenThePaintThrows)
{
    TGeometryCollection& project = GetGeometryCollection();
    try {
        const TLiveModelLoan loan(*project.GetWindow(1));
        throw std::runtime_error("drawing failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(project.ActiveIndex(), 2);
    EXPECT_EQ(NodeCount, 1);
}

TEST_F(LiveModelLoan, HintRectanglesSelectionHelpers)
{
    TStructureW& window = *GetGeometryCollection().ActiveWindow();
    window.AddHintRect({10, 10, 30, 30}, 2);
    window.AddHintRect({20, 20, 40, 40}, 5);
    int32_t index = 0;
    ASSERT_TRUE(window.HintRectAt(25, 25, index));
    EXPECT_EQ(index, 1) << "the last one that holds the point";
    EXPECT_EQ(window.HintRectKind(index), 5);
    EXPECT_TRUE(window.HintRectAt(12, 12, index));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(window.HintRectAt(50, 50, index));
    EXPECT_EQ(index, -1);
    window.ClearHintRects();
    EXPECT_FALSE(window.HintRectAt(25, 25, index));

    AddModelNode(8, 8, 8);
    EXPECT_EQ(TStructureW::FirstSelected('p'), 0);
    NodeTable[2]->Selected[0] = 1;
    EXPECT_EQ(TStructureW::FirstSelected('p'), 2);
    TStructureW::CopySelectionToOtherViews(2);
    EXPECT_EQ(NodeTable[2]->Selected[1], 1);
    EXPECT_EQ(NodeTable[2]->Selected[2], 1);
    NodeTable[2]->Selected[0] = 0;
    TStructureW::CopySelectionToOtherViews(99); // out of range: nothing
    EXPECT_EQ(NodeTable[2]->Selected[1], 1);
    TStructureW::CopySelectionToOtherViews(0);
    EXPECT_EQ(NodeTable[2]->Selected[1], 0);
}

} // namespace
} // namespace veltrik
