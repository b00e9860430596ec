// Load groups with loads that no combination holds, and the combinations made by code made again for them
// while the engineer's own stay.

#include "model/LoadGroupCoverage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "ModelFixture.h"
#include "base/Real48.h"
#include "model/ByteImage.h"
#include "model/LoadGroupFlags.h"
#include "model/NationalCodeDefaults.h"
#include "model/TCombinationGenerator.h"
#include "model/TCombinaties.h"
#include "model/TDataLastengroepen.h"
#include "model/TFixedSectionRecord.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

class LoadGroupCoverageTest : public test::ModelFixture {
public:
    void SetUp() override
    {
        ModelFixture::SetUp();
        ResetNationalCodeDefaults();
        std::fill(std::begin(LoadGroupExcluded), std::end(LoadGroupExcluded), uint8_t{0});
        AnalyseModel->LoadGroupPairs().Clear();
        AddLine(3);
        // EN 1990 Annex A1: permanent G, imposed Q (category B), wind W.
        Group(0, "G", 1.35, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0);
        Group(1, "Imposed", 1.5, 0.0, 1.0, 0.0, 0.7, 0.5, 0.3);
        Group(2, "W", 1.5, 0.0, 1.0, 0.0, 0.6, 0.2, 0.0);
    }
    void TearDown() override
    {
        std::fill(std::begin(LoadGroupExcluded), std::end(LoadGroupExcluded), uint8_t{0});
        ResetNationalCodeDefaults();
        ModelFixture::TearDown();
    }
    static void Group(int32_t g, const char* name, double ulsMax, double ulsMin, double slsMax, double slsMin,
                      double psi0, double psi1, double psi2)
    {
        LastCC& e = LoadGroupTable[g];
        e.SetName(name);
        e.GammaUnfavourable = ulsMax;
        e.GammaFavourable = ulsMin;
        e.ServiceFactor = slsMax;
        e.ExtraFactor = slsMin;
        e.Psi0 = psi0;
        e.Psi1 = psi1;
        e.Psi2 = psi2;
    }
    // A node force in group G on node 2.
    static void Load(int32_t g)
    {
        TNodeLoadItemData item{};
        item.Kind = 'p';
        item.ValueY = DoubleToReal48(10.0);
        AppendToChain(NodeTable[2]->LoadChain[static_cast<size_t>(g - 1)], item);
    }
    // The bars weigh 1 kN/m (stored as daN/m).
    static void Weigh()
    {
        for (int32_t b = 1; b <= BarCount; ++b)
            byteimage::PutReal48(BarTable[b]->Section.Bytes, TFixedSectionRecord::kG, DoubleToReal48(100.0));
    }
    TCombinatie& Add(const std::string& Name, std::initializer_list<std::pair<int, double>> Factors,
                     uint8_t Kind = ckUltimate, uint8_t LimitState = lsFundamental)
    {
        auto c = std::make_unique<TCombinatie>();
        TCombinaties::ResetCombination(*c);
        c->Name = Name;
        c->Kind = Kind;
        c->LimitState = LimitState;
        for (const auto& [g, f] : Factors)
            c->MaxFactor[static_cast<size_t>(g)] = c->MinFactor[static_cast<size_t>(g)] = f;
        TCombinatie& ref = *c;
        if (Kind == ckDynamic)
            CurrentCombinaties->DynamicList.push_back(std::move(c));
        else
            CurrentCombinaties->StaticCombinations.push_back(std::move(c));
        return ref;
    }
    // The combination with these factors on groups 0..2 (unfavourable values), or nullptr.
    static const TCombinatie* WithFactors(double G, double Q, double W)
    {
        for (const auto& c : CurrentCombinaties->StaticCombinations)
            if (c && std::fabs(c->MaxFactor[0] * c->PsiFactor[0] - G) < 1e-9 &&
                std::fabs(c->MaxFactor[1] * c->PsiFactor[1] - Q) < 1e-9 &&
                std::fabs(c->MaxFactor[2] * c->PsiFactor[2] - W) < 1e-9)
                return c.get();
        return nullptr;
    }
};

// Which groups a run would leave out: those with loads that no static or dynamic combination gives a
// factor, not excluded; the self weight only where a bar weighs something; the seismic directions (groups
// 49 and 50) while a seismic group reads them.
TEST_F(LoadGroupCoverageTest, TheGroupsWithLoadsThatNoCombinationHolds)
{
    struct TCase {
        const char* Name;
        std::function<void(LoadGroupCoverageTest&)> Arrange;
        std::vector<int32_t> Expected;
    };
    const TCase cases[] = {
        {"every loaded group held", [](auto& t) { Load(1); t.Add("A", {{0, 1.35}, {1, 1.5}}); }, {}},
        {"a loaded group in no combination", [](auto& t) { Load(1); Load(2); t.Add("A", {{0, 1.35}, {2, 1.5}}); },
         {1}},
        {"an empty group with a factor changes nothing", [](auto& t) { t.Add("A", {{0, 1.0}, {2, 1.5}}); }, {}},
        {"a factor on the favourable side only holds the group",
         [](auto& t) {
             Load(1);
             t.Add("A", {{0, 1.0}}).MinFactor[1] = 0.9;
         },
         {}},
        {"an excluded group is not analysed at all",
         [](auto& t) {
             Load(1);
             LoadGroupExcluded[1] = 1;
             t.Add("A", {{0, 1.0}});
         },
         {}},
        {"a dynamic combination holds its group", [](auto& t) { Load(1); t.Add("T", {{1, 1.0}}, ckDynamic); }, {}},
        {"a vector combination of the analysis holds nothing",
         [](auto& t) { Load(1); t.Add("V", {{0, 1.0}, {1, 1.0}}, ckVector); }, {1}},
        {"bars that weigh something and no combination with the self weight",
         [](auto& t) {
             Weigh();
             Load(1);
             t.Add("Q", {{1, 1.0}});
         },
         {0}},
        {"several groups left out, in order",
         [](auto& t) {
             Weigh();
             Load(1);
             Load(2);
             t.Add("W", {{2, 1.0}});
         },
         {0, 1}},
        {"the seismic directions read by a seismic group",
         [](auto& t) {
             Load(49);
             Load(50);
             LoadGroupKinds[3] = 4;
             t.Add("E", {{0, 1.0}, {3, 1.0}}, ckUltimate, lsSeismic).GroupModes[3] = gmSeismic;
         },
         {}},
        {"groups 49 and 50 without a seismic group are groups like the others",
         [](auto& t) {
             Load(49);
             t.Add("A", {{0, 1.0}});
         },
         {49}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetStructureModel();
        std::fill(std::begin(LoadGroupExcluded), std::end(LoadGroupExcluded), uint8_t{0});
        std::fill(std::begin(LoadGroupKinds), std::end(LoadGroupKinds), int16_t{1});
        AddLine(3);
        c.Arrange(*this);
        EXPECT_EQ(LoadGroupsLeftOut(*CurrentCombinaties), c.Expected);
    }
}

TEST_F(LoadGroupCoverageTest, TheNameListNamesEveryGroupAsItIsCalled)
{
    EXPECT_EQ(LoadGroupNameList({1}), "\"Imposed\"");
    EXPECT_EQ(LoadGroupNameList({0, 1, 7}), "\"G\", \"Imposed\", \"7\"");
    EXPECT_EQ(LoadGroupNameList({}), "");
}

// Combinations made by code while only the self weight had loads (as a design run makes them at its
// start); then the imposed load. Made again, they hold it: the load-group combination "Imposed" and the
// fundamental 1.35 G + 1.5 Q (EN 1990 6.10); the engineer's own combination stays as it was, and no question
// is asked.
TEST_F(LoadGroupCoverageTest, CombinationsMadeByCodeAreMadeAgainAndTheEngineersOwnStay)
{
    TRecordingMessageUi ui;
    Weigh();
    TCombinationGenerator(*CurrentCombinaties).RegenerateDefault();
    ASSERT_NE(WithFactors(1.35, 0.0, 0.0), nullptr);
    TCombinatie& own = Add("Own check", {{0, 1.1}, {2, 1.2}});
    const auto keptMax = own.MaxFactor, keptMin = own.MinFactor;
    const uint8_t keptKind = own.Kind;
    Load(1);
    ASSERT_EQ(LoadGroupsLeftOut(*CurrentCombinaties), std::vector<int32_t>{1});

    ASSERT_TRUE(TCombinationGenerator(*CurrentCombinaties).RemakeCodeMadeCombinations());

    EXPECT_TRUE(ui.Shown.empty());
    EXPECT_TRUE(LoadGroupsLeftOut(*CurrentCombinaties).empty());
    EXPECT_NE(WithFactors(1.35, 1.5, 0.0), nullptr) << "fundamental, imposed leading";
    EXPECT_NE(WithFactors(1.0, 1.0, 0.0), nullptr) << "characteristic";
    int32_t imposedAlone = 0, owns = 0;
    for (const auto& c : CurrentCombinaties->StaticCombinations) {
        imposedAlone += TCombinaties::IsOwnLoadGroupCombination(*c) && c->Name == "Imposed";
        if (c->Name == "Own check") {
            ++owns;
            EXPECT_EQ(c->MaxFactor, keptMax);
            EXPECT_EQ(c->MinFactor, keptMin);
            EXPECT_EQ(c->Kind, keptKind);
        }
    }
    EXPECT_EQ(imposedAlone, 1);
    EXPECT_EQ(owns, 1);
}

// What was made by code decides what is made again: load-group combinations alone give load-group
// combinations alone; the engineer's combinations alone are not touched (false).
TEST_F(LoadGroupCoverageTest, OnlyWhatTheCodeMadeIsMadeAgain)
{
    TRecordingMessageUi ui;
    Weigh();
    CurrentCombinaties->AddLoadGroupCombinations();
    ASSERT_EQ(CurrentCombinaties->Count(), 1);
    Load(2);
    ASSERT_TRUE(TCombinationGenerator(*CurrentCombinaties).RemakeCodeMadeCombinations());
    ASSERT_EQ(CurrentCombinaties->Count(), 2);
    for (const auto& c : CurrentCombinaties->StaticCombinations)
        EXPECT_TRUE(TCombinaties::IsOwnLoadGroupCombination(*c)) << c->Name;

    CurrentCombinaties->Clear(true);
    Add("Mine", {{0, 1.35}});
    Load(1);
    EXPECT_FALSE(TCombinationGenerator(*CurrentCombinaties).RemakeCodeMadeCombinations());
    ASSERT_EQ(CurrentCombinaties->Count(), 1);
    EXPECT_EQ(CurrentCombinaties->GetCombination(1)->Name, "Mine");
    EXPECT_TRUE(ui.Shown.empty());
}

} // namespace
} // namespace veltrik
