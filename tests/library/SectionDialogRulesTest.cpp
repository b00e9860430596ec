#include "library/SectionDialogRules.h"

#include <gtest/gtest.h>

#include "LibraryTestRecords.h"

namespace veltrik {
namespace {

using test::AppendBar;
using test::Section;

TEST(SectionDialogRules, TheShapeListHoldsThirteenShapesWithShape20Last)
{
    const int expected[SectionDialogShapeCount] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 20};
    for (int i = 0; i < SectionDialogShapeCount; ++i) {
        EXPECT_EQ(ShapeOfListIndex(i), expected[i]);
        EXPECT_EQ(ListIndexOfShape(expected[i]), i);
    }
    EXPECT_EQ(ShapeOfListIndex(40), 20);
    EXPECT_EQ(ListIndexOfShape(12), 12);
}

TEST(SectionDialogRules, EachDimensionHasItsRow)
{
    struct TCase {
        int Shape;
        int Rows[10]; // the row of D1..D10, 0 without a field
    };
    const TCase cases[] = {
        {4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {13, {1, 3, 4, 8, 5, 0, 0, 6, 0, 0}}, // H in row 3, t2 in row 8
        {20, {1, 3, 4, 0, 5, 6, 7, 8, 9, 10}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Shape);
        for (int k = 1; k <= 10; ++k) {
            EXPECT_EQ(RowOfDimension(c.Shape, k), c.Rows[k - 1]) << "D" << k;
            if (c.Rows[k - 1] > 0) {
                EXPECT_EQ(DimensionOfRow(c.Shape, c.Rows[k - 1]), k);
            }
        }
    }
    EXPECT_EQ(DimensionOfRow(13, 2), 0);
    const auto captions = DimensionRowCaptions(13);
    EXPECT_EQ(captions[1], "");
    EXPECT_EQ(captions[2], "H");
    EXPECT_EQ(captions[7], "t2");
    EXPECT_EQ(DimensionRowCaptions(10)[1], "");
}

TEST(SectionDialogRules, Shape20ClosesOnlyWhenBothWallsFitStrictly)
{
    // 2 (t + r) < B: B 100, t 20 gives a limit of r < 30.
    EXPECT_FALSE(Shape20IsValid({100, 20, 30}));
    EXPECT_TRUE(Shape20IsValid({100, 20, 29}));
    EXPECT_FALSE(Shape20IsValid({}));
}

TEST(SectionDialogRules, ProposedNamesFollowTheShapesPattern)
{
    struct TCase {
        const char* Name;
        int Shape, RecordShape;
        const char* Current;
        TShapeDimensionValues D;
        const char* Proposal;
    };
    const TCase cases[] = {
        {"I keeps its prefix with the blank", 4, 4, "HEA 400", {200, 390, 8.6, 13.5, 27}, "HEA 390-9-14*200"},
        {"halves go to the even neighbour", 4, 4, "HEA 400", {200, 390, 12.5, 13.5}, "HEA 390-12-14*200"},
        {"another shape takes the shape's prefix", 4, 9, "RHS 200", {200, 390, 8.6, 13.5}, "HI390-9-14*200"},
        {"rectangle", 1, 1, "R", {100, 200}, "R200*100"},
        {"T: H - B - hp - bp", 2, 2, "", {150, 200, 20, 25}, "T200-150-25-20"},
        {"Z: H * (B + a + c) * B", 7, 7, "", {10, 200, 80, 12, 80, 12}, "Z200*170*10"},
        {"circular hollow", 11, 11, "", {168.3, 6.3}, "CHS168*6"},
        {"hollow with radii: H * B * t1", 13, 13, "", {150, 250, 10, 8}, "RHS250*150*10"},
        {"general shape: none", 5, 5, "X", {1, 2}, ""},
        {"shape 20: none", 20, 20, "X", {100, 10, 5}, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ProposedSectionName(c.Shape, c.RecordShape, c.Current, c.D), c.Proposal);
    }
}

class SectionNameClash : public ::testing::Test {
protected:
    void TearDown() override { FreeModelTables(); }
};

TEST_F(SectionNameClash, AnUnselectedBarWithTheNameAndOtherDataClashes)
{
    const auto edited = Section("HEA", "HEA 390", 4, {200, 390, 8.6, 13.5, 27});
    struct TCase {
        const char* Name;
        TFixedSectionRecord Bar;
        bool Selected;
        bool Agree;
    };
    const TCase cases[] = {
        {"project section of other dimensions", Section("@P@", "HEA-HEA 390", 4, {200, 400, 8.6, 13.5, 27}), false,
         false},
        {"the same bar selected", Section("@P@", "HEA-HEA 390", 4, {200, 400, 8.6, 13.5, 27}), true, true},
        {"a library bar shows group and name", Section("HEA", "HEA 390", 4, {200, 400, 8.6, 13.5, 27}), false, false},
        {"the same data", Section("HEA", "HEA 390", 4, {200, 390, 8.6, 13.5, 27}), false, true},
        {"another name", Section("@P@", "HEA 390", 4, {1, 2, 3}), false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        AppendBar(c.Bar, c.Selected);
        EXPECT_EQ(BarsAgreeWithSection("HEA-HEA 390", edited), c.Agree);
        FreeModelTables();
    }
}

TEST_F(SectionNameClash, TypedPropertiesCountOnlyBeyondTheirTolerances)
{
    using R = TFixedSectionRecord;
    auto edited = Section("@P@", "S1", 1, {100, 200});
    edited.Bytes[R::kCompute] = 0;
    SetRecordReal(edited, sectionfield::kIy, 6.6667e7);
    auto bar = edited;
    SetRecordReal(bar, sectionfield::kIy, 6.6667e7 + 0.9);
    AppendBar(bar);
    EXPECT_TRUE(BarsAgreeWithSection("S1", edited));
    SetRecordReal(BarTable[1]->Section, sectionfield::kIy, 6.6667e7 + 1.5);
    EXPECT_FALSE(BarsAgreeWithSection("S1", edited));
}

} // namespace
} // namespace veltrik
