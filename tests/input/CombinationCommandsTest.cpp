#include "input/CombinationCommands.h"

#include <gtest/gtest.h>

#include "ModelTableFixtures.h"
#include "base/Real48.h"
#include "model/ByteImage.h"
#include "model/TableEditing.h"
#include "analysis/ResultsState.h"
#include "model/LoadGroupFlags.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureModel.h"
#include "model/TCombinaties.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

TEST(CombinationCommands, DefaultSetReplacesTheStaticCombinationsAndDiscardsResults)
{
    ResetStructureModel();
    ResetNationalCodeDefaults();
    const uint8_t oldMode = NationalCodeMode, oldCode = SteelCodeId;
    std::fill(std::begin(LoadGroupExcluded), std::end(LoadGroupExcluded), uint8_t{0});
    NationalCodeMode = NationalModeNEN;
    LoadGroupTable[0].GammaUnfavourable = 1.2;
    LoadGroupTable[0].GammaFavourable = 0.9;
    LoadGroupTable[0].ServiceFactor = LoadGroupTable[0].ExtraFactor = 1.0;
    LoadGroupTable[0].Psi0 = LoadGroupTable[0].Psi1 = LoadGroupTable[0].Psi2 = 1.0;
    LoadGroupKinds[0] = 1;
    // A bar that weighs something: the self weight acts in the combinations made.
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    byteimage::PutReal48(BarTable[test::AppendBarRecord(1, 2)]->Section.Bytes, TFixedSectionRecord::kG,
                         DoubleToReal48(100.0));
    auto old = std::make_unique<TCombinatie>();
    old->Name = "old";
    CurrentCombinaties->AddCombination(std::move(old), false, false, false);
    ResultsAvailable = true;
    // The hand-made combination goes when the engineer does not keep it.
    TRecordingMessageUi messages;
    messages.Answer(mrNo);
    EXPECT_TRUE(RegenerateDefaultCombinations());
    EXPECT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(SteelCodeId, 1);
    EXPECT_FALSE(ResultsAvailable);
    for (int32_t i = 1; i <= CurrentCombinaties->Count(); ++i)
        EXPECT_NE(CurrentCombinaties->GetCombination(i)->Name, "old");
    // The self-weight group alone: its load-group combination, then one per limit state; the
    // fundamental ones of NEN 6702 are 1.2 G, the permanent-only 1.35 G and the favourable 0.9 G.
    EXPECT_EQ(CurrentCombinaties->Count(), 1 + 3 + 1 + 1);
    ASSERT_EQ(CurrentCombinaties->CountFundamental(), 3);
    EXPECT_EQ(CurrentCombinaties->GetCombination(2)->MaxFactor[0], 1.2);
    EXPECT_EQ(CurrentCombinaties->GetCombination(3)->MaxFactor[0], 1.35);
    EXPECT_EQ(CurrentCombinaties->GetCombination(4)->MaxFactor[0], 0.9);
    NationalCodeMode = oldMode;
    SteelCodeId = oldCode;
    ResetNationalCodeDefaults();
    ResetStructureModel();
}

} // namespace
} // namespace veltrik
