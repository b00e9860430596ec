#include "analysis/TResultatenKnoop.h"
#include "analysis/TResultatenStaaf.h"

#include <gtest/gtest.h>

#include "ResultsTestSupport.h"
#include "analysis/ResultTexts.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

using test::PatternBar;

TEST(ResultRecords, StationsOutsideOneToElevenShowText200AndChangeNothing)
{
    TRecordingMessageUi ui;
    TResultatenStaaf bar;
    bar.SetN(1, 7.0);
    EXPECT_EQ(bar.GetN(0), 0.0);
    EXPECT_EQ(bar.GetN(12), 0.0);
    EXPECT_EQ(ui.Shown.size(), 2u);
    EXPECT_TRUE(ui.WasShown(MsgResultIndexOutOfRange));

    const TResultatenStaaf before = bar;
    bar.SetMy(12, 5.0);
    EXPECT_EQ(ui.Shown.size(), 3u);
    EXPECT_EQ(bar, before);
    EXPECT_EQ(bar.GetN(1), 7.0);
    EXPECT_EQ(bar.GetN(11), 0.0);
}

TEST(ResultRecords, NegateTwiceRestoresAndScalingTouchesOnlyDisplacements)
{
    const auto original = PatternBar(0.25);
    TResultatenStaaf bar = *original;
    bar.Negate();
    EXPECT_EQ(bar.GetMz(3), -original->GetMz(3));
    bar.Negate();
    EXPECT_EQ(bar, *original);

    bar.ScaleDisplacements(2.0);
    for (int q = 0; q < TResultatenStaaf::QuantityCount; ++q)
        for (int s = 1; s <= 11; ++s)
            EXPECT_EQ(bar.At(q, s), (q <= 2 ? 2.0 : 1.0) * original->At(q, s)) << q << " " << s;

    TResultatenKnoop node;
    for (int k = 0; k < 12; ++k)
        node.At(k) = k + 1;
    node.ScaleDisplacements(2.0);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(node.At(k), (k < 6 ? 2.0 : 1.0) * (k + 1)) << k;
}

TEST(ResultRecords, SquareThenRootGivesMagnitudes)
{
    TResultatenKnoop node;
    node.SetReactionX(-3.0);
    node.SetMomentZ(4.0);
    node.SquareValues();
    EXPECT_EQ(node.GetReactionX(), 9.0);
    node.SqrtValues();
    EXPECT_EQ(node.GetReactionX(), 3.0);
    EXPECT_EQ(node.GetMomentZ(), 4.0);
}

TEST(ResultRecords, DofValuesAreTranslationsThenRotations)
{
    TResultatenKnoop node;
    for (int k = 0; k < 12; ++k)
        node.At(k) = 10 + k;
    EXPECT_EQ(node.GetDofValue(1), node.GetDisplacementX());
    EXPECT_EQ(node.GetDofValue(3), node.GetDisplacementZ());
    EXPECT_EQ(node.GetDofValue(4), node.GetRotationX());
    EXPECT_EQ(node.GetDofValue(6), node.GetRotationZ());
    EXPECT_EQ(node.GetDofValue(0), 0.0);
    EXPECT_EQ(node.GetDofValue(7), 0.0);
}

TEST(ResultRecords, BarRecordIsThirteenBlocksOfElevenDoublesQuantityFirst)
{
    const auto bar = PatternBar(0.5);
    const std::string bytes = test::BlockBytes([&](BlockFile& f) { bar->SaveToFile(f); });
    ASSERT_EQ(bytes.size(), 1144u);
    // Quantity 4 (Vy), station 3: byte 8 (11 * 4 + 2).
    EXPECT_EQ(bytes.substr(8 * (11 * 4 + 2), 8), test::F64(0.5 + 400 + 3));
    TResultatenStaaf back;
    EXPECT_EQ(test::ReadBlockBytes(bytes, [&](BlockFile& f) { back.LoadFromFile(f); }), 1144);
    EXPECT_EQ(back, *bar);
}

TEST(ResultRecords, NodeRecordReactionsFirstAndOlderVersionsHoldOnlyThose)
{
    TResultatenKnoop node;
    for (int k = 0; k < 12; ++k)
        node.At(k) = 1.5 * (k + 1);
    const std::string bytes = test::BlockBytes([&](BlockFile& f) { node.SaveToFile(f); });
    ASSERT_EQ(bytes.size(), 96u);
    EXPECT_EQ(bytes.substr(0, 8), test::F64(node.GetReactionX()));
    EXPECT_EQ(bytes.substr(40, 8), test::F64(node.GetMomentZ()));
    EXPECT_EQ(bytes.substr(48, 8), test::F64(node.GetDisplacementX()));

    TResultatenKnoop old;
    EXPECT_EQ(test::ReadBlockBytes(bytes, [&](BlockFile& f) { old.LoadFromFile(f, 103); }), 48);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(old.At(k), 0.0);
    for (int k = 6; k < 12; ++k)
        EXPECT_EQ(old.At(k), node.At(k));

    TResultatenKnoop current;
    EXPECT_EQ(test::ReadBlockBytes(bytes, [&](BlockFile& f) { current.LoadFromFile(f, 107); }), 96);
    EXPECT_EQ(current, node);
}

} // namespace
} // namespace veltrik
