#include "model/TAnalyseModel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ModelFixture.h"
#include "TestEnvironment.h"
#include "base/ViewLink.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

using test::MakeRectangle;

class AnalyseModelSections : public test::ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        AddLine(4);
    }
};

TEST_F(AnalyseModelSections, EqualSectionsMergeUnlessDuplicatesAreKept)
{
    for (uint8_t keep : {0, 1}) {
        SCOPED_TRACE(keep);
        ResetStructureModel();
        SetUp();
        AnalyseModel->SetKeepDuplicates(keep);
        TSectie* first = Register(1, "200x400", 200, 400);
        TSectie* second = MakeRectangle("200x400", 200, 400).release();
        BarTable[2]->Section = second->ToFixedRecord();
        BarTable[2]->SectionObject = second;
        const int32_t index = AnalyseModel->AddSection(second, 2, true);

        ASSERT_EQ(AnalyseModel->SectionCount(), keep ? 2 : 1);
        EXPECT_EQ(index, keep ? 1 : 0);
        if (!keep) {
            EXPECT_EQ(second, first) << "replace makes the caller's pointer the listed section";
            EXPECT_EQ(BarTable[2]->SectionObject, first);
            EXPECT_EQ(AnalyseModel->SectionBarCount(1), 2);
        }
    }
}

TEST_F(AnalyseModelSections, RebuildMergesEqualSectionsAndDropsUnusedOnes)
{
    TSectie* a = Register(1, "A", 100, 100);
    TSectie* b = Register(2, "B", 150, 150);
    Register(3, "A2", 100, 100);
    ASSERT_EQ(AnalyseModel->SectionCount(), 3);

    // Bar 3 now takes an equal copy of A: the rebuild joins the two.
    TSectie* copy = MakeRectangle("A", 100, 100).release();
    AnalyseModel->SetKeepDuplicates(1);
    BarTable[3]->SectionObject = copy;
    AnalyseModel->AddSection(copy, 3, false);
    AnalyseModel->SetKeepDuplicates(0);
    AnalyseModel->RebuildSectionUsage(true);
    ASSERT_EQ(AnalyseModel->SectionCount(), 2) << "A2 lost its only bar, the copy merged into A";
    EXPECT_EQ(AnalyseModel->Section(1), a);
    EXPECT_EQ(BarTable[3]->SectionObject, a);
    EXPECT_EQ(AnalyseModel->SectionBarCount(1), 2);
    EXPECT_EQ(AnalyseModel->SectionBar(1, 2), 3);

    // The last bar of B is deleted: B is gone after the next rebuild.
    delete BarTable[2];
    BarTable[2] = BarTable[3];
    BarTable[3] = nullptr;
    --BarCount;
    AnalyseModel->RebuildSectionUsage(true);
    EXPECT_EQ(AnalyseModel->SectionCount(), 1);
    EXPECT_EQ(AnalyseModel->IndexOfSection(b), -1);
}

TEST_F(AnalyseModelSections, OutOfRangeQueriesAnswerTheirListedValues)
{
    Register(1, "A", 100, 100);
    struct Case {
        int32_t i, j, count, bar;
    } cases[] = {{1, 1, 1, 1}, {1, 2, 1, -1}, {1, 0, 1, -1}, {0, 1, 0, -1}, {2, 1, 0, -1}, {-5, 1, 0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.i << "," << c.j);
        EXPECT_EQ(AnalyseModel->SectionBarCount(c.i), c.count);
        EXPECT_EQ(AnalyseModel->SectionBar(c.i, c.j), c.bar);
    }
    EXPECT_EQ(AnalyseModel->Section(0), nullptr);
    EXPECT_EQ(AnalyseModel->Section(2), nullptr);
    EXPECT_EQ(AnalyseModel->IndexOfSection(nullptr), -1);
}

TEST_F(AnalyseModelSections, BarSectionGivesOwnCopiesAndMakesMissingOnes)
{
    TSectie* a = Register(1, "A", 100, 100);
    BarTable[2]->Section = a->ToFixedRecord();
    BarTable[2]->SectionObject = a;
    AnalyseModel->RebuildSectionUsage(false);
    ASSERT_EQ(AnalyseModel->SectionBarCount(1), 2);

    TSectie* own = AnalyseModel->BarSection(2, true, true);
    ASSERT_NE(own, a);
    EXPECT_EQ(AnalyseModel->SectionCount(), 2);
    EXPECT_TRUE(own->IsEqualTo(a, false));
    EXPECT_EQ(BarTable[1]->SectionObject, a);

    // Bar 3 has only its record: a registered section is made from it.
    BarTable[3]->Section = a->ToFixedRecord();
    TSectie* made = AnalyseModel->BarSection(3, true, false);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), "A");
    EXPECT_EQ(made->GetDimension(2), 100.0);
    EXPECT_NEAR(made->GetIy(), 100.0 * 100 * 100 * 100 / 12, 1e-3) << "the record's second moment";
    EXPECT_EQ(BarTable[3]->SectionObject, made);
    EXPECT_GE(AnalyseModel->IndexOfSection(made), 0);
    EXPECT_EQ(AnalyseModel->BarSection(3, true, false), made) << "a bar that has its object keeps it";

    TRecordingMessageUi ui;
    EXPECT_EQ(AnalyseModel->BarSection(4, true, false), nullptr);
    EXPECT_TRUE(ui.WasShown(MsgNumberOutOfRange));
}

TEST_F(AnalyseModelSections, AddingASectionNoBarUsesLeavesNothingDangling)
{
    TSectie* s = MakeRectangle("loose", 10, 10).release();
    EXPECT_EQ(AnalyseModel->AddSection(s, 0, true), -1);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(AnalyseModel->SectionCount(), 0);
}

TEST_F(AnalyseModelSections, ABarWhoseRecordChangedTakesTheMatchingSection)
{
    TSectie* small = Register(1, "S", 100, 100);
    TSectie* big = Register(2, "B", 200, 200);
    // Bar 1's record is edited to describe B, its object still being S.
    BarTable[1]->Section = big->ToFixedRecord();
    AnalyseModel->AttachBarsToSections();
    EXPECT_EQ(BarTable[1]->SectionObject, big);
    EXPECT_EQ(AnalyseModel->SectionBarCount(AnalyseModel->SectionNumber(small)), 0) << "a bar stands in one list only";
    EXPECT_EQ(AnalyseModel->SectionBarCount(AnalyseModel->SectionNumber(big)), 2);

    // A record that agrees with its object, including dimensions that six bytes cannot hold exactly.
    TSectie* odd = Register(3, "odd", 100.1, 0.3);
    AnalyseModel->AttachBarsToSections();
    EXPECT_EQ(BarTable[3]->SectionObject, odd);
    EXPECT_EQ(AnalyseModel->SectionBarCount(AnalyseModel->SectionNumber(odd)), 1);
}

TEST_F(AnalyseModelSections, ClearFreesSectionsWithoutLeavingBarsPointingAtThem)
{
    Register(1, "A", 100, 100);
    AnalyseModel->LoadGroupPairs().AddPair(2, 3);
    AnalyseModel->AddLinkedNodePair(5, 6);
    AnalyseModel->SetReinforcementRecordCount(3);

    AnalyseModel->Clear(true);
    EXPECT_EQ(AnalyseModel->SectionCount(), 0);
    EXPECT_EQ(BarTable[1]->SectionObject, nullptr);
    EXPECT_TRUE(AnalyseModel->LoadGroupPairs().Contains(2, 3));
    EXPECT_EQ(AnalyseModel->LinkedNodePairCount(), 0);
    EXPECT_EQ(AnalyseModel->ReinforcementRecordCount(), 0);
    AnalyseModel->Clear(false);
    EXPECT_FALSE(AnalyseModel->LoadGroupPairs().Contains(2, 3));
}

TEST_F(AnalyseModelSections, AssignCopiesDeeplyAndPointsTheGivenTableAtTheClones)
{
    TSectie* a = Register(1, "A", 100, 100);
    Register(2, "B", 150, 150);
    AnalyseModel->SetViewCentre(2, 1.5, 2.5, 3.5, 40, 50);
    AnalyseModel->SetModelOption2(1);
    AnalyseModel->SetModelOption3(0);
    AnalyseModel->SetModelOption1(0);
    AnalyseModel->SetWorkOnGrids(1);
    AnalyseModel->SetZoomRect({1, 2, 3, 4});
    AnalyseModel->SetAnalysisOrder(1);
    AnalyseModel->AddSeriesName("ULS 1");
    AnalyseModel->SetReinforcementRecordCount(1);

    TBarRecord* copies[MaxBars + 1] = {};
    copies[1] = new TBarRecord(*BarTable[1]);
    copies[2] = new TBarRecord(*BarTable[2]);
    TAnalyseModel target;
    target.Assign(*AnalyseModel, copies, 2);

    ASSERT_EQ(target.SectionCount(), 2);
    EXPECT_NE(target.Section(1), a);
    EXPECT_TRUE(target.Section(1)->IsEqualTo(a, false));
    EXPECT_EQ(copies[1]->SectionObject, target.Section(1));
    EXPECT_EQ(copies[2]->SectionObject, target.Section(2));
    EXPECT_EQ(BarTable[1]->SectionObject, a) << "the live table is not touched";
    EXPECT_EQ(target.SectionBar(2, 1), 2);
    EXPECT_EQ(target.ViewCentreY(2), 2.5);
    EXPECT_EQ(target.ViewCentreScreenY(2), 50);
    EXPECT_EQ(target.ModelOption2(), 1);
    EXPECT_EQ(target.ModelOption3(), 0);
    EXPECT_EQ(target.WorkOnGrids(), 1);
    EXPECT_EQ(target.GetZoomRect().Bottom, 4);
    EXPECT_EQ(target.ReinforcementRecordCount(), 1);
    // Not copied: option 1, the analysis options, the series names.
    EXPECT_EQ(target.ModelOption1(), 1);
    EXPECT_EQ(target.AnalysisOrder(), 0);
    EXPECT_EQ(target.SeriesNameCount(), 0);

    delete copies[1];
    delete copies[2];
}

TEST_F(AnalyseModelSections, ShapeCodesComeFromTheRecordOrThePolygonObject)
{
    Register(1, "A", 100, 100);
    EXPECT_EQ(AnalyseModel->BarShapeCode(1), shape::kRectangle);
    TSectie* polygon = MakeRectangle("P", 10, 10).release();
    polygon->SetShape(shape::kUserPolygon);
    BarTable[2]->Section = polygon->ToFixedRecord();
    BarTable[2]->SectionObject = polygon;
    AnalyseModel->AddSection(polygon, 2, true);
    EXPECT_EQ(AnalyseModel->BarShapeCode(2), shape::kUserPolygon);
    polygon->SetShape(shape::kIorH); // the object's own code counts for a polygon record
    EXPECT_EQ(AnalyseModel->BarShapeCode(2), shape::kIorH);

    TRecordingMessageUi ui;
    EXPECT_EQ(AnalyseModel->BarShapeCode(0), 0);
    EXPECT_EQ(AnalyseModel->UndoBarShapeCode(1), 0);
    EXPECT_EQ(ui.Shown.size(), 2u);
}

TEST_F(AnalyseModelSections, RepeatedCopiesReplaceGridsAndDiaphragms)
{
    AnalyseModel->Grids().AddGrid(new TRaster());
    AnalyseModel->Diaphragms().AddDiaphragm(new TDiafragma());
    TAnalyseModel target;
    target.Assign(*AnalyseModel);
    target.Assign(*AnalyseModel);
    EXPECT_EQ(target.GridCount(), 1);
    EXPECT_EQ(target.DiaphragmCount(), 1);
    EXPECT_NE(target.Grid(1), AnalyseModel->Grid(1));
    // Clearing the model frees its diaphragms and keeps its grids.
    target.Clear();
    EXPECT_EQ(target.DiaphragmCount(), 0);
    EXPECT_EQ(target.GridCount(), 1);
    EXPECT_EQ(target.RemoveDiaphragm(AnalyseModel->Diaphragm(1)), -1) << "never frees what it does not hold";
}

// Projects a point straight onto the x-y plane and shows it at ten pixels a metre, y downwards.
class TPlainViewLink : public IViewLink {
public:
    TPlainViewLink() : FPrevious(SetViewLink(this)) {}
    ~TPlainViewLink() override { SetViewLink(FPrevious); }
    TPoint2D ProjectToViewPlane(int, const TVector3& w) override { return {w.x, w.y}; }
    void ViewPlaneToScreen(int, const TPoint2D& p, TPoint& pixel) override
    {
        pixel = {static_cast<int32_t>(std::lround(p.x * 10)), static_cast<int32_t>(std::lround(-p.y * 10))};
    }

private:
    IViewLink* FPrevious;
};

TEST_F(AnalyseModelSections, ViewsCentreOnTheNodesOrOnThoseInTheZoomRectangle)
{
    TPlainViewLink view;
    const double xyz[4][3] = {{0, 0, 0}, {4, 2, -6}, {2, 8, 1}, {-10, -10, -10}};
    for (int n = 1; n <= 4; ++n) {
        NodeTable[n]->X = xyz[n - 1][0];
        NodeTable[n]->Y = xyz[n - 1][1];
        NodeTable[n]->Z = xyz[n - 1][2];
        NodeTable[n]->ScreenPoint[1][0] = 10 * n; // view 2
        NodeTable[n]->ScreenPoint[1][1] = 100;
    }
    ASSERT_TRUE(AnalyseModel->CenterViewOnNodes(1));
    EXPECT_EQ(AnalyseModel->ViewCentreX(1), -3.0);
    EXPECT_EQ(AnalyseModel->ViewCentreY(1), -1.0);
    EXPECT_EQ(AnalyseModel->ViewCentreZ(1), -4.5);
    EXPECT_EQ(AnalyseModel->ViewCentreScreenX(1), -30);
    EXPECT_EQ(AnalyseModel->ViewCentreScreenY(1), 10);

    // Nodes 2 and 3 lie in the rectangle (its edges count), drawn from right to left.
    AnalyseModel->SetZoomRect({30, 100, 20, 90});
    ASSERT_TRUE(AnalyseModel->CenterViewOnNodes(2));
    EXPECT_EQ(AnalyseModel->ViewCentreX(2), 3.0);
    EXPECT_EQ(AnalyseModel->ViewCentreY(2), 5.0);
    EXPECT_EQ(AnalyseModel->ViewCentreZ(2), -2.5);
    EXPECT_FALSE(AnalyseModel->GetZoomRect().IsSet());

    // A rectangle no node lies in changes nothing.
    AnalyseModel->SetZoomRect({500, 500, 600, 600});
    EXPECT_FALSE(AnalyseModel->CenterViewOnNodes(2));
    EXPECT_EQ(AnalyseModel->ViewCentreX(2), 3.0);
}

TEST_F(AnalyseModelSections, ThePerimeterCacheHoldsTheExposedOutlineLengths)
{
    // A 200 x 400 rectangle: its whole outline is exposed, 2 (200 + 400) = 1200 mm.
    Register(1, "R", 200, 400);
    AnalyseModel->RebuildPerimeterCache();
    EXPECT_NEAR(AnalyseModel->PerimeterCacheValue(1, false, true, 0, 0), 1200.0, 1e-6);
    EXPECT_EQ(AnalyseModel->PerimeterCacheValue(1, true, false, 0, 0), 0.0) << "no parts";
    EXPECT_EQ(AnalyseModel->PerimeterCacheValue(1, true, true, 0, 0), 0.0);
    EXPECT_EQ(AnalyseModel->PerimeterCacheValue(1, false, true, 1, 0), 0.0) << "row beyond the parts";
    EXPECT_EQ(AnalyseModel->PerimeterCacheValue(2, false, true, 0, 0), 0.0) << "bar without section";
    EXPECT_EQ(AnalyseModel->PerimeterCacheValue(9, false, true, 0, 0), 0.0);
    EXPECT_NEAR(AnalyseModel->PerimeterOf(1, true, -1, -1), 1200.0, 1e-6);
    EXPECT_EQ(AnalyseModel->PerimeterOf(1, false, -1, -1), 0.0) << "nothing chosen";
}

TEST(AnalyseModel, CreationValues)
{
    TAnalyseModel m;
    EXPECT_EQ(m.SectionCount(), 0);
    EXPECT_EQ(m.ModelOption1(), 1);
    EXPECT_EQ(m.ModelOption2(), 0);
    EXPECT_EQ(m.ModelOption3(), 1);
    EXPECT_EQ(m.ExchangeKind(), 2);
    EXPECT_EQ(m.ExchangeValue(), -1.0);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(m.ExchangeOption(k), 1);
    EXPECT_EQ(m.KeepDuplicates(), 0);
    EXPECT_EQ(m.ModelFlag(), 0);
    EXPECT_EQ(m.ViewCentreX(1), 0.0);
    // Identifier lists that nothing fills answer "empty".
    EXPECT_EQ(m.IndexOfId(7), -2);
    EXPECT_EQ(m.NodeOfId(7), -2);
    EXPECT_EQ(m.BarFlag(1), 0);
}

TEST(AnalyseModel, OutOfRangeNumbersShowMessage200AndChangeNothing)
{
    TRecordingMessageUi ui;
    TAnalyseModel m;
    m.SetViewCentre(1, 1, 2, 3, 4, 5);
    const auto before = ui.Shown.size();

    m.SetViewCentre(4, 9, 9, 9, 9, 9);
    m.CopyViewCentre(1, 0);
    EXPECT_EQ(m.ViewCentreZ(0), 0.0);
    m.SetLinkedNodePairIds(1, 3, 4);
    EXPECT_EQ(m.GetSeriesName(1), "");
    m.InsertSeriesName(2, "x");
    m.GetModelSteelGrade(1);
    EXPECT_EQ(ui.Shown.size() - before, 7u);
    for (size_t i = before; i < ui.Shown.size(); ++i)
        EXPECT_EQ(ui.Shown[i].Number, MsgNumberOutOfRange);

    EXPECT_EQ(m.ViewCentreX(1), 1.0);
    EXPECT_EQ(m.ViewCentreScreenY(1), 5);
    EXPECT_EQ(m.LinkedNodePairCount(), 0);
    EXPECT_EQ(m.SeriesNameCount(), 0);
}

TEST(AnalyseModel, ViewCentresCopyBetweenViews)
{
    TAnalyseModel m;
    m.SetViewCentre(1, 1.25, -2.5, 3.75, 100, 200);
    m.CopyViewCentre(1, 3);
    EXPECT_EQ(m.ViewCentreX(3), 1.25);
    EXPECT_EQ(m.ViewCentreY(3), -2.5);
    EXPECT_EQ(m.ViewCentreZ(3), 3.75);
    EXPECT_EQ(m.ViewCentreScreenX(3), 100);
    EXPECT_EQ(m.ViewCentreScreenY(3), 200);
    EXPECT_EQ(m.ViewCentreX(2), 0.0);
}

TEST(AnalyseModel, LinkedPairsAndSeriesNames)
{
    TAnalyseModel m;
    m.AddLinkedNodePair(11, 12);
    m.AddLinkedNodePair(21, 22);
    EXPECT_EQ(m.GetLinkedNodePair(2), (TLinkedNodePair{0, 21, 0, 22}));
    m.SetLinkedNodePairIds(1, 13, 14);
    m.ResetLinkedNodeNumbers();
    EXPECT_EQ(m.GetLinkedNodePair(1), (TLinkedNodePair{13, 13, 14, 14}));

    m.AddSeriesName("b");
    m.InsertSeriesName(1, "a");
    m.InsertSeriesName(3, "c");
    EXPECT_EQ(m.SeriesNameCount(), 3);
    EXPECT_EQ(m.GetSeriesName(1) + m.GetSeriesName(2) + m.GetSeriesName(3), "abc");
}

TEST(AnalyseModel, ReinforcementMaximumIsTheLargestOddCount)
{
    TAnalyseModel m;
    m.SetReinforcementRecordCount(2);
    TReinforcementRecord r{};
    // Positions 1, 3, .., 13 (1-based) count; the even ones and 15, 16 do not.
    for (int k = 0; k < 16; ++k)
        r.Counts[k] = 100 + k;
    r.Counts[8] = 7; // 9th value
    for (int k : {0, 2, 4, 6, 10, 12})
        r.Counts[k] = 3;
    m.SetReinforcementRecord(2, r);
    EXPECT_EQ(m.ReinforcementMaximum(2), 7);
    EXPECT_EQ(m.ReinforcementMaximum(1), 0);
    EXPECT_EQ(m.ReinforcementMaximum(3), 0);

    TReinforcementRecord back{};
    m.GetReinforcementRecord(2, back);
    EXPECT_EQ(back, r);
    TReinforcementRecord untouched{};
    untouched.Counts[0] = 42;
    m.GetReinforcementRecord(0, untouched);
    EXPECT_EQ(untouched.Counts[0], 42);
}

} // namespace
} // namespace veltrik
