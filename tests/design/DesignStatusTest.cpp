// The design verdict of a bar and of the live structure.

#include "DesignFixture.h"

#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "design/DesignStatus.h"
#include "model/BarReinforcement.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"

namespace veltrik::test {

namespace {

using R = TFixedSectionRecord;

void SetKind(int32_t Bar, int16_t Kind)
{
    byteimage::Put(BarTable[Bar]->Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind, Kind);
}

class ReinforcementAnswer : public IBarReinforcementResults {
public:
    bool IsBarReinforcementValid(int32_t Bar) override { return Bar != Failing; }
    int32_t Failing = 0;
};

class DesignStatus : public DesignFixture {
protected:
    void SetUp() override
    {
        DesignFixture::SetUp();
        BuildPortal();
        for (int32_t b = 1; b <= BarCount; ++b)
            SetKind(b, 1);
        AllocateResultWorkArrays(BarCount);
        for (int32_t b = 1; b <= BarCount; ++b)
            Fill(b, 0.5, 0.4);
        ResultsAvailable = true;
        MemberChecksDone = true;
        FPrevious = SetBarReinforcementResults(&Reinforcement);
    }
    void TearDown() override
    {
        SetBarReinforcementResults(FPrevious);
        ResultsAvailable = false;
        MemberChecksDone = false;
        ReinforcementDesignDone = false;
        FreeResultWorkArrays();
        DesignFixture::TearDown();
    }
    static void Fill(int32_t Bar, double Section, double Stability)
    {
        double* block = BarResultBlock(Bar);
        for (int s = 1; s <= 11; ++s) {
            block[BarSectionRatioBase + s] = Section;
            block[BarStabilityRatioBase + s] = Stability;
        }
    }
    ReinforcementAnswer Reinforcement;

private:
    IBarReinforcementResults* FPrevious = nullptr;
};

} // namespace

TEST_F(DesignStatus, SteelBarPassesOnlyStrictlyBelowOneWithEveryRatioComputed)
{
    struct TCase {
        const char* Name;
        double Section, Stability;
        int Station;        // 0: every station; else only this station gets Other
        double Other;
        bool Passes;
    } cases[] = {
        {"0.9999 passes", 0.9999, 0.2, 0, 0, true},
        {"1.0 fails", 1.0, 1.0, 0, 0, false},
        {"stability 1.0 at one station", 0.5, 0.5, 7, 1.0, false},
        {"one not computable", 0.5, 0.5, 4, -2.0, false},
        {"no check anywhere", -1.0, -1.0, 0, 0, false},
        {"only the section checked", 0.3, -1.0, 0, 0, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Fill(2, c.Section, c.Stability);
        if (c.Station)
            BarResultBlock(2)[BarStabilityRatioBase + c.Station] = c.Other;
        EXPECT_EQ(BarPassesDesign(2), c.Passes);
        EXPECT_EQ(AnyBarFailsDesign(), !c.Passes);
        std::string failing;
        ListFailingBars(failing);
        EXPECT_EQ(failing, c.Passes ? "" : "2");
    }
}

TEST_F(DesignStatus, WhatElseFails)
{
    EXPECT_FALSE(AnyBarFailsDesign());
    // No member checks yet.
    MemberChecksDone = false;
    EXPECT_TRUE(AnyBarFailsDesign());
    MemberChecksDone = true;
    // A bar without section; a bar of an unknown kind; timber follows the steel rule.
    SetSectionName(1, "?");
    SetKind(3, 0);
    std::string failing;
    ListFailingBars(failing);
    EXPECT_EQ(failing, "1, 3");
    SetSectionName(1, "HEA 200");
    SetKind(3, 3);
    EXPECT_FALSE(AnyBarFailsDesign());
    // Concrete: the reinforcement run and a solution at every station.
    SetKind(2, 2);
    EXPECT_FALSE(BarPassesDesign(2));
    ReinforcementDesignDone = true;
    EXPECT_TRUE(BarPassesDesign(2));
    Reinforcement.Failing = 2;
    EXPECT_FALSE(BarPassesDesign(2));
    Reinforcement.Failing = 0;
    // Without results every bar is listed.
    ResultsAvailable = false;
    ListFailingBars(failing);
    EXPECT_EQ(failing, "1, 2, 3");
}

TEST_F(DesignStatus, AStructureWithoutBarsPasses)
{
    ResetStructureModel();
    EXPECT_FALSE(AnyBarFailsDesign());
    ResultsAvailable = false;
    EXPECT_TRUE(AnyBarFailsDesign());
}

} // namespace veltrik::test
