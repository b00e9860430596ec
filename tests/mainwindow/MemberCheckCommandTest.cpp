// "Berekenen beton" (F2, and the same item of the Analysis menu) as the engineer starts it: after a change
// of the model took the reinforcement records away, the run designs the bars again and makes every bar's
// record from that design, so the analysis step and its bar dialog never read a record no run filled; a
// second start says why it does not design again instead of only beeping.

#include "mainwindow/MemberCheckCommand.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenGrenstoestanden.h"
#include "design/DesignRunProgress.h"
#include "concrete/ConcreteDesignSettings.h"
#include "design/DesignFixture.h"
#include "concrete/StationDesign.h"
#include "design/ReinforcementDesignRun.h"
#include "design/SteelTimberDesignRun.h"
#include "files/ProjectFile.h"
#include "files/ProjectReadProgress.h"
#include "model/BarReinforcement.h"
#include "model/ComputedLengths.h"
#include "model/ConcreteStrength.h"
#include "model/TAnalyseModel.h"

namespace veltrik::test {
namespace {

// A core that designs nothing but counts the bars it was given.
class TCountingCore : public IReinforcementCore {
public:
    void BeginBar(int32_t Bar) override { Bars.push_back(Bar); }
    void DesignStation(int32_t, int32_t) override {}
    void FinishBar(int32_t) override {}
    std::vector<int32_t> Bars;
};

// The design's answer for every bar: a record that names the bar (top 2 x 16 + bar, stirrups 8 at 150).
class TDesignedRecords : public IBarReinforcementResults {
public:
    bool IsBarReinforcementValid(int32_t) override { return true; }
    bool FillBarReinforcementRecord(int32_t Bar, TReinforcementRecord& Record) override
    {
        std::memset(&Record, 0, sizeof Record);
        Record.SetField(rebarfield::TopDiam1, 16 + Bar);
        Record.SetField(rebarfield::TopCount1, 2);
        Record.SetField(rebarfield::StirrupDiam, 8);
        Record.SetField(rebarfield::StirrupCount, 1);
        Record.SetStirrupSpacing(150);
        return true;
    }
    static TReinforcementRecord Of(int32_t Bar)
    {
        TReinforcementRecord r{};
        TDesignedRecords().FillBarReinforcementRecord(Bar, r);
        return r;
    }
};

class ReinforcementCommandTest : public DesignFixture {
protected:
    void SetUp() override
    {
        DesignFixture::SetUp();
        FCode = DesignCodeNumber;
        ResetConcreteDesignSettings();
        DesignCodeNumber = 10;
        BuildPortal();
        for (int32_t b = 1; b <= BarCount; ++b) {
            TFixedSectionRecord& s = BarTable[b]->Section;
            byteimage::Put(s.Bytes, TFixedSectionRecord::kShape, int16_t{1});
            byteimage::Put(s.Bytes, TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind, int16_t{2});
            byteimage::PutReal48(s.Bytes, TFixedSectionRecord::kDimensions, DoubleToReal48(300));
            byteimage::PutReal48(s.Bytes, TFixedSectionRecord::kDimensions + 6, DoubleToReal48(500));
            // The engineer gave the columns their system lengths: F2 designs with them and computes none
            // (there is no analysis here to compute them with).
            BarTable[b]->LengthBasis = WithEnteredLengths(BarTable[b]->LengthBasis, true, true);
        }
        ReinforcementDesignDone = false;
        ResultsAvailable = true;
        InitializeModelResults().LimitStateResults().SetFlags(true, false, true, true, false);
        AllocateResultWorkArrays(BarCount);
        FCore = SetReinforcementCore(&Core);
        FResults = SetBarReinforcementResults(&Designed);
        // The run refreshes the structure captions at its end through the hook the analysis driver installs;
        // an earlier test of this program may have left that hook over a project of its own.
        SetDesignCaptionsHook(nullptr);
    }
    void TearDown() override
    {
        SetDesignCaptionsHook(nullptr);
        SetBarReinforcementResults(FResults);
        SetReinforcementCore(FCore);
        FreeResultWorkArrays();
        FinalizeModelResults();
        ResultsAvailable = false;
        ReinforcementDesignDone = false;
        ResetConcreteDesignSettings();
        DesignCodeNumber = FCode;
        DesignFixture::TearDown();
    }
    static TReinforcementRecord RecordOf(int32_t Bar)
    {
        TReinforcementRecord r{};
        AnalyseModel->GetReinforcementRecord(Bar, r);
        return r;
    }
    static void ExpectEveryRecordFromTheDesign()
    {
        ASSERT_EQ(AnalyseModel->ReinforcementRecordCount(), BarCount);
        for (int32_t b = 1; b <= BarCount; ++b) {
            SCOPED_TRACE(b);
            EXPECT_TRUE(RecordOf(b) == TDesignedRecords::Of(b));
        }
    }

    TCountingCore Core;
    TDesignedRecords Designed;

private:
    IReinforcementCore* FCore = nullptr;
    IBarReinforcementResults* FResults = nullptr;
    int16_t FCode = 0;
};

// Whatever the model left of the records before the run (none, as a change of the model leaves them; those
// of an earlier design, as a change of the concrete settings leaves them; too few), F2 designs every bar and
// every bar's record is then the one the design gives.
TEST_F(ReinforcementCommandTest, F2DesignsTheBarsAndMakesEveryRecordFromTheDesign)
{
    struct TCase {
        const char* Name;
        int32_t RecordsBefore; // records in the model before F2, each holding garbage
    };
    const TCase cases[] = {{"after a change of the model", 0}, {"after a change of the settings", 3}, {"too few", 2}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from standing results without a design, whatever the case before left.
        ResultsAvailable = true;
        InitializeModelResults().LimitStateResults().SetFlags(true, false, true, true, false);
        ReinforcementDesignDone = false;
        Core.Bars.clear();
        Messages.Clear();
        AnalyseModel->ClearReinforcementRecords();
        AnalyseModel->SetReinforcementRecordCount(c.RecordsBefore);
        TReinforcementRecord garbage;
        std::memset(&garbage, 0x7F, sizeof garbage);
        for (int32_t b = 1; b <= c.RecordsBefore; ++b)
            AnalyseModel->SetReinforcementRecord(b, garbage);

        RunReinforcementCommand();

        EXPECT_TRUE(ReinforcementDesignDone);
        EXPECT_EQ(Core.Bars, (std::vector<int32_t>{1, 2, 3}));
        EXPECT_TRUE(Messages.Shown.empty());
        ExpectEveryRecordFromTheDesign();
    }
}

// A second F2 while the design stands says so and changes nothing, also not a record the engineer edited.
TEST_F(ReinforcementCommandTest, ASecondF2SaysTheReinforcementIsDesignedAlready)
{
    RunReinforcementCommand();
    ASSERT_TRUE(ReinforcementDesignDone);
    TReinforcementRecord edited = TDesignedRecords::Of(2);
    edited.SetField(rebarfield::TopCount1, 5);
    AnalyseModel->SetReinforcementRecord(2, edited);
    Core.Bars.clear();
    Messages.Clear();

    RunReinforcementCommand();

    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Number, 29203);
    EXPECT_FALSE(Messages.Shown[0].Text.empty());
    EXPECT_EQ(Messages.Beeps, 0);
    EXPECT_TRUE(Core.Bars.empty());
    EXPECT_TRUE(RecordOf(2) == edited);
}

// A design that failed at a bar (a check its reinforcement did not pass, or a bar the run could not
// design) is not "designed already": F2 designs every bar again, and says nothing of a design standing.
TEST_F(ReinforcementCommandTest, F2DesignsAgainWhereTheStandingDesignFailed)
{
    const struct {
        const char* Name;
        int Bit; // the status bit bar 2 lost
    } cases[] = {
        {"ultimate", rebarstate::kUltimate},
        {"rare serviceability", rebarstate::kServiceRare},
        {"quasi-permanent", rebarstate::kServiceQuasiPermanent},
        {"slender column", rebarstate::kSlenderColumn},
        {"shear", rebarstate::kShear},
        {"not designed", rebarstate::kDesigned},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ReinforcementDesignDone = false;
        RunReinforcementCommand();
        ASSERT_TRUE(ReinforcementDesignDone);
        ClearStatusBit(BarTable[2]->RebarState, c.Bit);
        EXPECT_TRUE(ReinforcementDesignFailed());
        Core.Bars.clear();
        Messages.Clear();

        RunReinforcementCommand();

        EXPECT_FALSE(Messages.WasShown(29203));
        EXPECT_EQ(Messages.Beeps, 0);
        EXPECT_EQ(Core.Bars, (std::vector<int32_t>{1, 2, 3}));
        EXPECT_TRUE(ReinforcementDesignDone);
        EXPECT_FALSE(ReinforcementDesignFailed());
        ExpectEveryRecordFromTheDesign();
    }
}

// On opening, the design re-check of a structure whose combinations hold no fundamental ultimate one
// does not run when the member re-check has just said so: one message for one want, nothing marked
// designed and no records drawn from a design that was never made. Without that message it runs.
TEST_F(ReinforcementCommandTest, TheOpeningReCheckWithoutUltimateCombinationsSaysItOnceAndMarksNothing)
{
    InitializeModelResults().SetHasResults();
    ASSERT_FALSE(HasFundamentalUltimateCombinations());
    for (const bool told : {true, false}) {
        SCOPED_TRACE(told ? "the member re-check said so" : "nothing said yet");
        ReinforcementDesignDone = false;
        AnalyseModel->ClearReinforcementRecords();
        Core.Bars.clear();
        Messages.Clear();
        TProjectReadProgress progress;
        RecheckConcreteAfterRead(progress, told);
        EXPECT_EQ(ReinforcementDesignDone, !told);
        EXPECT_EQ(Core.Bars.empty(), told);
        EXPECT_EQ(AnalyseModel->ReinforcementRecordCount() > 0, !told) << "records only of a design";
        EXPECT_TRUE(Messages.Shown.empty());
    }
}

// What the bar dialog of the analysis step asks for before it shows a record: the records from the design
// where the design stands but they are missing, never records without a design.
TEST_F(ReinforcementCommandTest, MissingRecordsAreMadeFromTheDesignOnlyWhereADesignStands)
{
    struct TCase {
        const char* Name;
        bool Designed, Results;
        int32_t RecordsBefore;
        bool Made;
    };
    const TCase cases[] = {
        {"designed, records gone", true, true, 0, true},
        {"designed, records kept", true, true, 3, true},
        {"not designed", false, true, 0, false},
        {"no results", true, false, 0, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ReinforcementDesignDone = c.Designed;
        ResultsAvailable = c.Results;
        AnalyseModel->ClearReinforcementRecords();
        AnalyseModel->SetReinforcementRecordCount(c.RecordsBefore);
        TReinforcementRecord kept = TDesignedRecords::Of(1);
        kept.SetField(rebarfield::BottomCount1, 7); // an edit of the engineer's
        if (c.RecordsBefore > 0)
            AnalyseModel->SetReinforcementRecord(1, kept);

        EXPECT_EQ(MakeMissingReinforcementRecords(), c.Made);

        if (!c.Made) {
            EXPECT_EQ(AnalyseModel->ReinforcementRecordCount(), c.RecordsBefore);
            continue;
        }
        ASSERT_EQ(AnalyseModel->ReinforcementRecordCount(), BarCount);
        if (c.RecordsBefore > 0) {
            EXPECT_TRUE(RecordOf(1) == kept);
            continue;
        }
        for (int32_t b = 1; b <= BarCount; ++b)
            EXPECT_TRUE(RecordOf(b) == TDesignedRecords::Of(b)) << b;
    }
}

} // namespace
} // namespace veltrik::test
