// The steel check run: the class table, which sections a steel code can check, the per-bar objects and
// blocks, and the first-edition result block with its stored image.

#include "CheckFixtures.h"

#include <limits>

#include "analysis/ResultsState.h"
#include "codes/SteelCheckEC3Env.h"

namespace veltrik::test {
namespace {

class SteelCheckRunTest : public CheckFixture {
protected:
    void TwoBars()
    {
        for (double x : {0.0, 5.0, 10.0})
            AddModelNode(x, 0, 0);
        Bar(1, 2, IpeSection());
        Bar(2, 3, IpeSection());
        AddCombination("ULS 1");
        AddCombination("fire", 5);
        AddCombination("fire 2", 5);
        AllocateResultWorkArrays(BarCount);
        SetForceAllStations(1, 0, 100);
        SetForceAllStations(2, 0, 100);
    }
};

class TOtherNorm : public TTestNorm {
public:
    using TTestNorm::TTestNorm;
    const char* ClassName() const override { return "TOtherNorm"; }
};

TEST_F(SteelCheckRunTest, EveryCodeHasItsClassAndACodeAbove13ChecksNothing)
{
    TwoBars();
    // Every code 0..13 has a row; codes 9 to 11 share the EN 1993-1-1 class.
    for (uint8_t code = 0; code <= LastSteelCheckCode; ++code)
        EXPECT_NE(SteelCheckClassOf(code), nullptr) << int(code);
    EXPECT_STREQ(SteelCheckClassOf(scCTE)->ClassName, "TEC3_2Norm");
    EXPECT_STREQ(SteelCheckClassOf(scEAE)->ClassName, "TEC3_2Norm");
    EXPECT_STREQ(SteelCheckClassOf(scEC3)->ClassName, "TEC3Norm");
    // A code above 13 has no class: nothing is checked.
    EXPECT_EQ(SteelCheckClassOf(14), nullptr);
    SteelCheckCode = 14;
    RunSteelChecksForCombination(1, 0);
    EXPECT_TRUE(BarCheckList.empty());
}

TEST_F(SteelCheckRunTest, ObjectsAreReusedAcrossCombinationsAndOneOfAnotherClassIsReplaced)
{
    TwoBars();
    BarCheckList.push_back(std::make_unique<TOtherNorm>(1));
    RunSteelChecksForCombination(1, 0);
    ASSERT_EQ(BarCheckList.size(), 2u);
    TCheckNorm* first = FindBarCheck(1);
    EXPECT_STREQ(first->ClassName(), "TTestNorm");
    SetForceAllStations(1, 0, 200);
    RunSteelChecksForCombination(1, 1);
    EXPECT_EQ(FindBarCheck(1), first);
    EXPECT_EQ(BarCheckList.size(), 2u);
    // Only bar 1 saw the larger force.
    EXPECT_NEAR(FindBarCheck(1)->GoverningRatio[0], 2 * FindBarCheck(2)->GoverningRatio[0], 1e-12);
}

TEST_F(SteelCheckRunTest, ABarRunBuildsBlocksForEveryCheckableBarAndABarWithoutOneGetsAResetBlock)
{
    TwoBars();
    RunSteelChecksForCombination(1, 2);
    ASSERT_TRUE(SteelDesign.SteelResultTable);
    EXPECT_TRUE((*SteelDesign.SteelResultTable)[1]);
    EXPECT_TRUE((*SteelDesign.SteelResultTable)[2]);
    EXPECT_EQ(FindBarCheck(1), nullptr);
    EXPECT_NE(FindBarCheck(2), nullptr);
    EXPECT_EQ(SteelDesign.SteelCombination, 1);
    (*SteelDesign.SteelResultTable)[1].reset();
    RunSteelChecksForCombination(1, 1);
    ASSERT_TRUE((*SteelDesign.SteelResultTable)[1]);
    EXPECT_EQ(*(*SteelDesign.SteelResultTable)[1], TSteelResultBlock{});
}

TEST_F(SteelCheckRunTest, TheFirstEditionCodeSkipsFireCombinationsAndSaysSoOnce)
{
    TwoBars();
    // The first-edition engine reads the stored section values.
    for (int32_t bar : {1, 2})
        RecomputeSectionRecordProperties(BarTable[bar]->Section);
    SteelCheckCode = scEC3;
    SetSteelCheckClassOverride(scEC3, &TestNormClass);
    RunSteelChecksForCombination(2, 0);
    RunSteelChecksForCombination(3, 0);
    EXPECT_EQ(Messages.Shown.size(), 1u);
    EXPECT_TRUE(Messages.TextWasShown("fire"));
    EXPECT_TRUE(BarCheckList.empty());
    RunSteelChecksForCombination(1, 0);
    EXPECT_EQ(BarCheckList.size(), 2u);
    SetSteelCheckClassOverride(scEC3, nullptr);
    // Another code checks them like any other combination.
    ClearSteelDesignResults();
    SteelCheckCode = scEN1993;
    RunSteelChecksForCombination(2, 0);
    EXPECT_EQ(BarCheckList.size(), 2u);
    EXPECT_EQ(FindBarCheck(1)->GoverningCaption[0], "fire");
}

TEST_F(SteelCheckRunTest, AModelChangeDiscardsTheCheckObjectsAndBlocks)
{
    TwoBars();
    RunSteelChecksForCombination(1, 0);
    ASSERT_EQ(BarCheckList.size(), 2u);
    ASSERT_TRUE(SteelDesign.SteelResultTable);
    DiscardResults(0, -1);
    EXPECT_TRUE(BarCheckList.empty());
    EXPECT_FALSE(SteelDesign.SteelResultTable);
}

TEST_F(SteelCheckRunTest, NationalOptionsOfTheEN1993Codes)
{
    struct Case {
        uint8_t code;
        int32_t country;
        int32_t method;
        int32_t second;
    };
    const Case cases[] = {{10, 0, 2, 3}, {10, 4, 2, 3}, {11, 5, 1, 1}, {9, 1, 1, 1}, {9, 2, 1, 1},
                          {9, 3, 1, 1},  {9, 4, 2, 2},  {9, 5, 2, 2},  {9, 0, 0, 0}, {9, 6, 0, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.code) + "/" + std::to_string(k.country));
        const TEN1993Options o = EN1993OptionsFor(k.code, k.country);
        EXPECT_EQ(o.InteractionMethod, k.method);
        EXPECT_EQ(o.SecondOption, k.second);
    }
}

TEST_F(SteelCheckRunTest, TheRunHandsTheNationalChoiceToTheObjectsOfCodes9To11)
{
    TwoBars();
    SteelCheckCountry = 4;
    RunSteelChecksForCombination(1, 1);
    auto* check = dynamic_cast<TTestNorm*>(FindBarCheck(1));
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->NationalCountry, 4);
    EXPECT_EQ(check->NationalOptions.InteractionMethod, 2);
    EXPECT_EQ(check->NationalOptions.SecondOption, 2);
    SteelCheckCountry = 0;
    // Another code of the table: nothing is set.
    ClearSteelDesignResults();
    SteelCheckCode = scDIN;
    SetSteelCheckClassOverride(scDIN, &TestNormClass);
    RunSteelChecksForCombination(1, 1);
    SetSteelCheckClassOverride(scDIN, nullptr);
    check = dynamic_cast<TTestNorm*>(FindBarCheck(1));
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->NationalCountry, -1);
}

TEST_F(SteelCheckRunTest, WhichSectionsASteelCodeCanCheck)
{
    using R = TFixedSectionRecord;
    const auto imposed = [](TFixedSectionRecord r, uint8_t y, uint8_t z, bool computes) {
        r.Bytes[R::kImposedClassY] = y;
        r.Bytes[R::kImposedClassZ] = z;
        r.Bytes[R::kCompute] = computes ? 1 : 0;
        return r;
    };
    const TFixedSectionRecord symmetricI = SectionRecord(5, {8, 300, 70, 70, 70, 70, 10, 10, 10, 10});
    const TFixedSectionRecord unequalI = SectionRecord(5, {8, 300, 70, 70, 80, 70, 10, 10, 10, 10});
    const TFixedSectionRecord zed = SectionRecord(7, {8, 200, 60, 10, 60, 10});
    const TFixedSectionRecord polygon = SectionRecord(12, {});
    struct Case {
        const char* name;
        TFixedSectionRecord section;
        uint8_t code;
        bool checkable;
    };
    const Case cases[] = {
        {"rolled I", IpeSection(), 9, true},
        {"circular hollow", SectionRecord(11, {100, 5}), 9, true},
        {"triangular tube", SectionRecord(20, {200, 5, 5}), 9, true},
        {"symmetric general I", symmetricI, 9, true},
        {"unsymmetric general I", unequalI, 9, false},
        {"unsymmetric general I, imposed 1 and 3", imposed(unequalI, 1, 3, true), 9, true},
        {"Z section", zed, 9, false},
        {"Z section, imposed 2 and 4, given values", imposed(zed, 2, 4, false), 9, true},
        {"Z section, imposed 2 and 4, computed values", imposed(zed, 2, 4, true), 9, false},
        {"Z section, one class imposed", imposed(zed, 2, 0, false), 9, false},
        {"Z section, lighting columns", zed, 8, true},
        {"user polygon", polygon, 9, false},
        {"user polygon, lighting columns", polygon, 8, true},
        {"timber I", SectionRecord(4, {150, 300, 7.1, 10.7}, kTimberKind), 8, false},
        {"concrete rectangle", SectionRecord(1, {300, 500}, kConcreteKind), 9, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SteelCheckCode = k.code;
        EXPECT_EQ(IsSteelSectionCheckable(k.section, -1), k.checkable);
    }
}

TEST(SteelResultBlockTest, EveryAssignmentRoundsThroughTheStoredForm)
{
    TSteelResultBlock b;
    b.TensionGroup.Ratio = 1.0 / 3;
    EXPECT_EQ(double(b.TensionGroup.Ratio), Real48ToDouble(DoubleToReal48(1.0 / 3)));
    EXPECT_NE(double(b.TensionGroup.Ratio), 1.0 / 3);
    b.TensionGroup.Value[0] = 1e-40; // below the smallest stored magnitude
    EXPECT_EQ(double(b.TensionGroup.Value[0]), 0.0);
    EXPECT_THROW(b.TensionGroup.Value[1] = 1.8e38, EOverflow);
    EXPECT_THROW(b.TensionGroup.Value[1] = std::numeric_limits<double>::quiet_NaN(), EOverflow);
    EXPECT_THROW(b.TensionGroup.Value[1] = -std::numeric_limits<double>::infinity(), EOverflow);
    b.TensionGroup.Value[1] = 1.7e38;
    EXPECT_NEAR(double(b.TensionGroup.Value[1]), 1.7e38, 1e27);
}

TEST(SteelResultBlockTest, TheStoredImageReadsBackBitForBitAndFieldsSitAtTheirOffsets)
{
    TSteelResultBlock b;
    // Every real a distinct value, every integer a distinct number.
    double next = 1.25;
    int32_t n = 1;
    b.DesignYieldStrength = 235;
    b.TensionGroup.Ratio = 0.5;
    b.TensionGroup.Station = 3;
    b.TensionGroup.Combination = 7;
    b.TensionGroup.Class = 2;
    b.TensionGroup.Value[1] = -250000;
    b.AxialBendingGroup.ClassZ = 4;
    b.AxialBendingShearGroup.Station = 9;
    b.BucklingInteractionGroup.Values.MzRd = 123.5;
    b.LtbInteractionGroup.Ratio = 0.875;
    b.LtbInteractionGroup.Values.MzRd = 456.25;
    for (auto* r : {&b.BendingYGroup.Value[0], &b.ShearZGroup.Value[2], &b.BendingShearYGroup.MVRd,
                    &b.AxialBendingShearGroup.MVzRd, &b.TorsionGroup.MtRd, &b.BucklingZGroup.NbRd,
                    &b.LateralTorsionalGroup.MbRd, &b.LtbInteractionGroup.AlphaLT})
        *r = next += 1.5;
    for (auto* i : {&b.CompressionGroup.Station, &b.BendingShearZGroup.Combination, &b.BucklingYGroup.Class,
                    &b.LateralTorsionalGroup.ClassY, &b.LtbInteractionGroup.ClassZ})
        *i = ++n;

    const TSteelResultRecordImage image = SteelResultRecordImage(b);
    TSteelResultBlock read;
    ReadSteelResultRecordImage(image, read);
    EXPECT_EQ(SteelResultRecordImage(read), image);

    const auto realAt = [&image](size_t offset) {
        Real48 r;
        std::copy_n(image.begin() + offset, 6, r.Bytes.begin());
        return Real48ToDouble(r);
    };
    const auto intAt = [&image](size_t offset) {
        return int32_t(image[offset] | image[offset + 1] << 8 | image[offset + 2] << 16 | image[offset + 3] << 24);
    };
    EXPECT_EQ(realAt(0), 235);
    EXPECT_EQ(realAt(6), 0.5);
    EXPECT_EQ(intAt(12), 3);
    EXPECT_EQ(intAt(16), 7);
    EXPECT_EQ(intAt(20), 2);
    EXPECT_EQ(realAt(30), -250000);
    // Group 9's ClassZ at 312, repeated at 400 after group 10's three integers (station at 388).
    EXPECT_EQ(intAt(312), 4);
    EXPECT_EQ(intAt(388), 9);
    EXPECT_EQ(intAt(400), 4);
    // Group 15 ends just before group 16's ratio (798 + 20 x 6); group 16's values end the record.
    EXPECT_EQ(realAt(798 + 19 * 6), 123.5);
    EXPECT_EQ(realAt(918), 0.875);
    EXPECT_EQ(realAt(SteelResultRecordSize - 6), 456.25);

    // The fields the image has no place for keep what the reader's block held.
    TSteelResultBlock kept;
    kept.ShearYGroup.Ratio = 0.3;
    kept.BendingShearYGroup.Av = 1000;
    kept.BucklingInteractionGroup.Values.ENz = 2;
    ReadSteelResultRecordImage(image, kept);
    EXPECT_EQ(double(kept.ShearYGroup.Ratio), Real48ToDouble(DoubleToReal48(0.3)));
    EXPECT_EQ(double(kept.BendingShearYGroup.Av), 1000);
    EXPECT_EQ(double(kept.BucklingInteractionGroup.Values.ENz), 2);
}

} // namespace
} // namespace veltrik::test
