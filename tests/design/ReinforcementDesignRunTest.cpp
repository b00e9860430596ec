#include "design/ReinforcementDesignRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "DesignFixture.h"
#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenGrenstoestanden.h"
#include "concrete/ConcreteDesignSettings.h"
#include "concrete/StationDesign.h"
#include "design/DesignRunProgress.h"
#include "design/PreCalculationChecks.h"
#include "model/ConcreteStrength.h"
#include "model/NationalCodeDefaults.h"
#include "project/TGeometryCollection.h"

namespace veltrik::test {
namespace {

class TStubCore : public IReinforcementCore {
public:
    void BeginBar(int32_t Bar) override
    {
        Bars.push_back(Bar);
        FactorsSeen = ConcretePartialFactor;
        FcdSeen = ConcreteFcd;
    }
    void DesignStation(int32_t, int32_t) override
    {
        ++Stations;
        if (Throw)
            throw std::runtime_error("core fault");
    }
    void FinishBar(int32_t) override {}
    std::vector<int32_t> Bars;
    int Stations = 0;
    bool Throw = false;
    double FactorsSeen = 0;
    double FcdSeen = 0;
};

class TRecordingWindow : public IDesignRunProgress {
public:
    TDesignProgressKind Kind() const override { return TDesignProgressKind::OwnWindow; }
    void SetMessage(const std::string& Text) override { Texts.push_back(Text); }
    void SetProgress(double Percent) override { Percents.push_back(Percent); }
    std::vector<std::string> Texts;
    std::vector<double> Percents;
};

class ReinforcementDesignRunTest : public DesignFixture {
protected:
    void SetUp() override
    {
        DesignFixture::SetUp();
        FCode = DesignCodeNumber;
        ResetConcreteDesignSettings();
        DesignCodeNumber = 10;
        MakeDesignablePortal();
        FPrevious = SetReinforcementCore(&Core);
    }
    // The portal with concrete bars, results and the three envelopes, not yet designed.
    static void MakeDesignablePortal()
    {
        BuildPortal();
        ReinforcementDesignDone = false;
        ResultsAvailable = true;
        InitializeModelResults().LimitStateResults().SetFlags(true, false, true, true, false);
        AllocateResultWorkArrays(BarCount);
        for (int32_t b = 1; b <= BarCount; ++b)
            MakeConcrete(b, 1, 300, 500);
    }
    void TearDown() override
    {
        SetReinforcementCore(FPrevious);
        SetDesignWindowFactory(nullptr);
        FreeResultWorkArrays();
        FinalizeModelResults();
        ResultsAvailable = false;
        ReinforcementDesignDone = false;
        ResetConcreteDesignSettings();
        DesignCodeNumber = FCode;
        DesignFixture::TearDown();
    }
    static void MakeConcrete(int32_t Bar, int16_t Shape, double D1, double D2)
    {
        TFixedSectionRecord& s = BarTable[Bar]->Section;
        byteimage::Put(s.Bytes, TFixedSectionRecord::kShape, Shape);
        byteimage::Put(s.Bytes, TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind, int16_t{2});
        byteimage::PutReal48(s.Bytes, TFixedSectionRecord::kDimensions, DoubleToReal48(D1));
        byteimage::PutReal48(s.Bytes, TFixedSectionRecord::kDimensions + 6, DoubleToReal48(D2));
    }

    TStubCore Core;

private:
    IReinforcementCore* FPrevious = nullptr;
    int16_t FCode = 0;
};

TEST_F(ReinforcementDesignRunTest, MeanTensileStrengthByCode)
{
    struct TCase {
        int16_t Code;
        double Fck, Fctm;
    };
    // EN 1992-1-1 Table 3.1 gives 2.6 at C25/30 and 4.4 at C60/75.
    const TCase cases[] = {{2, 25, 3.0}, {9, 25, 2.254}, {10, 25, 2.565}, {1, 25, 2.565}, {10, 60, 4.3547}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        EXPECT_NEAR(ConcreteMeanTensileStrength(c.Code, c.Fck), c.Fctm, 5e-4);
    }
    DesignCodeNumber = 2;
    CalculateReinforcement(nullptr);
    EXPECT_NEAR(ConcreteFctm, 3.0, 1e-12);
}

TEST_F(ReinforcementDesignRunTest, EachCodeNeedsItsEnvelopes)
{
    struct TCase {
        int16_t Code;
        bool Rare, QuasiPermanent, LimitRare, LimitQp;
        bool Uls;
        bool Designs;
    };
    const TCase cases[] = {
        {10, true, true, true, true, true, true},
        {10, true, true, true, true, false, false},       // A: the ultimate envelope
        {7, true, false, false, true, false, true},       // DIN 1045: neither ULS nor QP ...
        {7, false, false, false, false, false, false},    // ... but the rare one, even unchecked
        {2, false, true, false, true, true, false},       // B.A.E.L.: the rare one even unchecked
        {10, false, true, false, true, true, true},       // B: unchecked rare stresses need none
        {10, true, false, true, false, true, true},       // C: unchecked QP stresses need none
        {6, false, false, true, true, true, true},        // ACI 318 needs neither service envelope
        {10, true, false, true, true, true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Code) + (c.Designs ? " designs" : " refuses"));
        Core.Bars.clear();
        Messages.Clear();
        ReinforcementDesignDone = false;
        DesignCodeNumber = c.Code;
        LimitConcreteStressRare = c.LimitRare;
        LimitConcreteStressQuasiPermanent = c.LimitQp;
        ModelResults->LimitStateResults().SetFlags(c.Rare, false, c.QuasiPermanent, c.Uls, false);
        CalculateReinforcement(nullptr);
        EXPECT_EQ(Messages.WasShown(256), !c.Designs);
        EXPECT_EQ(Core.Bars.size(), c.Designs ? 3u : 0u);
        EXPECT_EQ(ReinforcementDesignDone, c.Designs);
    }
}

TEST_F(ReinforcementDesignRunTest, HoweverTheWarningClosesNothingIsDesigned)
{
    ModelResults->LimitStateResults().SetFlags(false, false, true, true, false);
    Messages.Answer(mrCancel); // Esc
    CalculateReinforcement(nullptr);
    EXPECT_TRUE(Messages.WasShown(256));
    EXPECT_TRUE(Core.Bars.empty());
    EXPECT_FALSE(ReinforcementDesignDone);
}

TEST_F(ReinforcementDesignRunTest, ASectionWithinTwiceTheCoverStopsTheRun)
{
    MakeConcrete(2, 1, 200, 400);
    ConcreteCover = 100;
    CalculateReinforcement(nullptr);
    EXPECT_TRUE(Messages.WasShown(5011));
    EXPECT_TRUE(Core.Bars.empty());
    EXPECT_FALSE(ReinforcementDesignDone);

    Messages.Clear();
    ConcreteCover = 99;
    CalculateReinforcement(nullptr);
    EXPECT_FALSE(Messages.WasShown(5011));
    EXPECT_EQ(Core.Bars, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(ReinforcementDesignDone);
    EXPECT_EQ(BarTable[2]->RebarState, 255);
}

TEST_F(ReinforcementDesignRunTest, ProgressReachesHundredAfterElevenStepsPerBar)
{
    TRecordingWindow* window = nullptr;
    SetDesignWindowFactory([&window](TDesignWindow) {
        auto w = std::make_unique<TRecordingWindow>();
        window = w.get();
        return w;
    });
    std::vector<double> percents;
    std::vector<std::string> texts;
    // The window dies with the run: keep what it saw.
    struct TKeep : IReinforcementCore {
        TRecordingWindow*& W;
        std::vector<double>& P;
        std::vector<std::string>& T;
        TStubCore& Inner;
        TKeep(TRecordingWindow*& w, std::vector<double>& p, std::vector<std::string>& t, TStubCore& i)
            : W(w), P(p), T(t), Inner(i) {}
        void BeginBar(int32_t b) override { Inner.BeginBar(b); }
        void DesignStation(int32_t b, int32_t s) override { Inner.DesignStation(b, s); }
        void FinishBar(int32_t) override
        {
            P = W->Percents;
            T = W->Texts;
        }
    } keep(window, percents, texts, Core);
    SetReinforcementCore(&keep);
    CalculateReinforcement(nullptr);
    EXPECT_EQ(Core.Stations, 33);
    ASSERT_EQ(percents.size(), 34u); // the opening 0 and one per step
    EXPECT_EQ(percents[11], 33);     // Round(100 x 11 / 33)
    EXPECT_EQ(percents.back(), 100);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NE(texts[2].find(" 3"), std::string::npos);
}

TEST_F(ReinforcementDesignRunTest, AciFactorsAreOneDuringTheRunAndComeBackEvenAfterAFault)
{
    DesignCodeNumber = 6;
    ModelResults->LimitStateResults().SetFlags(false, false, false, true, false);
    ConcretePartialFactor = 1.5;
    ReinforcementPartialFactor = 1.15;
    CalculateReinforcement(nullptr);
    EXPECT_EQ(Core.FactorsSeen, 1.0);
    EXPECT_EQ(ConcretePartialFactor, 1.5);
    EXPECT_EQ(ReinforcementPartialFactor, 1.15);
    ReinforcementDesignDone = false;
    Core.Throw = true;
    EXPECT_THROW(CalculateReinforcement(nullptr), std::runtime_error);
    EXPECT_EQ(ConcretePartialFactor, 1.5);
    EXPECT_EQ(ReinforcementPartialFactor, 1.15);
    EXPECT_FALSE(ReinforcementDesignDone);
}

// The partial factor typed in the concrete settings is the one the run designs with, after the store and
// restore that every walk over the structures (the check before a run, a save) makes of the structure.
TEST_F(ReinforcementDesignRunTest, TheConcreteSettingsTypedInReachTheRunAfterAWalk)
{
    const uint8_t mode = NationalCodeMode;
    NationalCodeMode = 2; // EN 1992-1-1 (concrete code 10)
    // A project of one structure, as the program has it.
    InitProjectStructures();
    MakeDesignablePortal();
    TConcreteSettingValues typed = CurrentConcreteSettings();
    typed.Fck = 30;
    typed.PartialFactor = 1.2;
    typed.Creep = 2.0;
    PutConcreteSettings(typed);
    GetGeometryCollection().ForEachStructure([] {});
    CalculateReinforcement(nullptr);
    EXPECT_EQ(Core.FactorsSeen, 1.2);
    EXPECT_DOUBLE_EQ(Core.FcdSeen, 25.0); // 30 / 1.2, not 30 / 1.5 = 20
    EXPECT_EQ(CreepCoefficient, 2.0);
    NationalCodeMode = mode;
    FreeProjectStructures();
}

// A second start over the design that stands designs nothing again and says why, not with a beep alone.
TEST_F(ReinforcementDesignRunTest, ASecondStartDesignsNothingAgainAndSaysWhyAndPolygonsAreNamed)
{
    MakeConcrete(3, 12, 0, 0);
    CalculateReinforcement(nullptr);
    EXPECT_TRUE(Messages.WasShown(936));
    EXPECT_EQ(Core.Bars, (std::vector<int32_t>{1, 2}));
    Messages.Clear();
    CalculateReinforcement(nullptr);
    EXPECT_EQ(Messages.Beeps, 1);
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Number, 29203);
    EXPECT_FALSE(Messages.Shown[0].Text.empty());
    EXPECT_EQ(Core.Bars.size(), 2u);
}


TEST_F(ReinforcementDesignRunTest, TheSectionCoreDesignsOnThePoolAsOneBarAtATime)
{
    SetReinforcementCore(nullptr);
    MakeConcrete(3, 12, 0, 0); // a polygon: a concrete bar the design does not take
    // Ultimate envelopes: bending about y growing along the bar, some shear and compression.
    for (int32_t b = 1; b <= 3; ++b) {
        double* block = BarResultBlock(b);
        ASSERT_NE(block, nullptr);
        for (int s = 1; s <= 11; ++s) {
            const double m = 20.0 * b * s;
            block[11 * (rebarrow::kMy + 4) + s - 1] = -m;
            block[11 * (rebarrow::kMy + 5) + s - 1] = m;
            block[11 * (rebarrow::kVz + 4) + s - 1] = -60;
            block[11 * (rebarrow::kVz + 5) + s - 1] = 60;
            block[11 * (rebarrow::kN + 4) + s - 1] = -200;
            block[11 * (rebarrow::kN + 5) + s - 1] = -100;
        }
    }
    const auto blockOf = [](int32_t b) { return std::vector<double>(BarResultBlock(b), BarResultBlock(b) + 2090); };
    const std::vector<double> envelopes[2] = {blockOf(1), blockOf(2)};
    CalculateReinforcement(nullptr);
    ASSERT_TRUE(ReinforcementDesignDone);
    const std::vector<double> run[2] = {blockOf(1), blockOf(2)};
    const uint8_t states[2] = {BarTable[1]->RebarState, BarTable[2]->RebarState};
    EXPECT_GT(run[0][11 * 63 + 10], 0.0); // steel in the bottom face of bar 1 at its last station
    // The polygon: -1 in rows 60-77 at every station and bit 6 cleared, never a valid 0.
    for (int r = 60; r <= 77; ++r)
        for (int s = 1; s <= 11; ++s)
            EXPECT_EQ(BarResultBlock(3)[11 * r + s - 1], -1.0) << r << " " << s;
    EXPECT_EQ(BarTable[3]->RebarState, 255 - 32);

    // Each bar again on its own through the same core, from the same envelopes: the same rows bit for bit.
    for (int32_t b = 1; b <= 2; ++b) {
        std::copy(envelopes[b - 1].begin(), envelopes[b - 1].end(), BarResultBlock(b));
        RedesignBarReinforcement(b);
        EXPECT_EQ(std::memcmp(BarResultBlock(b), run[b - 1].data(), 2090 * sizeof(double)), 0) << b;
    }
    EXPECT_EQ(BarTable[1]->RebarState, states[0]);
    EXPECT_EQ(BarTable[2]->RebarState, states[1]);
}

} // namespace
} // namespace veltrik::test
