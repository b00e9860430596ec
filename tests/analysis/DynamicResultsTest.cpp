#include "analysis/TResultatenDynamischeBerekening.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ResultsTestSupport.h"
#include "analysis/TKnoop.h"
#include "analysis/TResultaten.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

using test::F64;
using test::FlatSeries;
using test::I32;

class DynamicResults : public ::testing::Test {
protected:
    void SetUp() override { FinalizeModelResults(); }
    void TearDown() override { FinalizeModelResults(); }
};

TEST_F(DynamicResults, ModeCountAndTheModeTables)
{
    TResultatenDynamischeBerekening d;
    d.SetModeCount(2);
    EXPECT_EQ(d.ModeSeriesCount(), 2);
    d.SetFrequency(1, 2.5);
    d.SetModeScale(2, 0.75);
    d.SetModeSeries(1, FlatSeries("Mode 1", 1, 1, 1.0));
    d.SetModeCount(2);
    EXPECT_EQ(d.GetFrequency(1), 2.5);
    EXPECT_EQ(d.GetModeScale(2), 0.75);
    EXPECT_EQ(d.GetModeSeries(1), nullptr); // the series go either way
    d.SetModeCount(3);
    EXPECT_EQ(d.GetFrequency(1), 0.0);
    EXPECT_EQ(d.GetModeScale(2), 0.0);

    TRecordingMessageUi ui;
    EXPECT_EQ(d.GetFrequency(0), -1.0);
    EXPECT_EQ(d.GetFrequency(4), -1.0);
    EXPECT_EQ(d.GetModeScale(4), 0.0);
    EXPECT_EQ(d.GetModeSeries(4), nullptr);
    d.SetModeSeries(4, FlatSeries("X", 1, 1, 1.0));
    EXPECT_EQ(d.Count(), 4);
    EXPECT_TRUE(ui.Shown.empty());
}

TEST_F(DynamicResults, DirectionRowsGrowAsTheSettersNeedThem)
{
    TResultatenDynamischeBerekening d;
    d.SetModeCount(2);
    d.SetParticipation(2, 1, 0.4);
    EXPECT_EQ(d.ParticipationRowCount(), 2);
    EXPECT_EQ(d.DirectionCount(), 0);
    EXPECT_EQ(d.GetParticipation(2, 1), 0.4);
    d.SetPeakResponse(3, 2, 1.5);
    EXPECT_EQ(d.ParticipationRowCount(), 3);
    EXPECT_EQ(d.DirectionCount(), 3);
    EXPECT_EQ(d.GetPeakResponse(3, 2), 1.5);
    EXPECT_EQ(d.GetEffectiveModalMass(3, 2), 0.0);
    EXPECT_THROW(
        {
            try {
                d.GetParticipation(4, 1);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Invalid eigenvector while asking modal mass.");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_THROW(d.GetEffectiveModalMass(1, 3), std::runtime_error);
    EXPECT_THROW(d.GetPeakResponse(0, 1), std::runtime_error);
    d.ClearSpectrumResults();
    EXPECT_EQ(d.DirectionCount(), 0);
    EXPECT_EQ(d.ParticipationRowCount(), 3);
}

// Two modes of one bar and two nodes; mode k has displacement component 1 = 0.01 k at every station.
void FillTwoModes(TResultatenDynamischeBerekening& d)
{
    d.SetModeCount(2);
    for (int32_t k = 1; k <= 2; ++k) {
        auto mode = FlatSeries("Mode " + std::to_string(k), 1, 2, 0.0);
        for (int s = 1; s <= 11; ++s)
            mode->GetBar(1)->SetDisplacement1(s, 0.01 * k);
        mode->GetNode(1)->SetDisplacementY(0.1 * k);
        mode->GetNode(2)->SetRotationZ(0.2 * k);
        d.SetModeSeries(k, std::move(mode));
        d.SetFrequency(k, 1.25 * k);
        d.SetModeScale(k, 0.5 / k);
    }
}

TEST_F(DynamicResults, PeakValuesCombineByTheSquareRootOfTheSumOfSquares)
{
    TResultatenDynamischeBerekening d;
    FillTwoModes(d);
    d.SetPeakResponse(1, 1, 2.0);
    d.SetPeakResponse(1, 2, 3.0);
    EXPECT_DOUBLE_EQ(d.ModalBarPeakDisplacement(1, 1, 'X', 2, 5), 3.0 * 0.02);
    EXPECT_EQ(d.ModalBarPeakDisplacement(1, 1, 'Q', 2, 5), 0.0);
    // sqrt((2 x 0.01)^2 + (3 x 0.02)^2)
    EXPECT_DOUBLE_EQ(d.TotalBarPeakDisplacement(1, 1, 'X', 7), std::sqrt(0.02 * 0.02 + 0.06 * 0.06));

    TKnoop n1, n2, aux;
    const TResultatenDynamischeBerekening::TNodeList nodes{&n1, &n2};
    const TResultatenDynamischeBerekening::TNodeList none;
    EXPECT_DOUBLE_EQ(d.ModalNodePeakValue(1, 1, none, nodes, 2, 2), 3.0 * 0.2);
    EXPECT_DOUBLE_EQ(d.TotalNodePeakValue(1, 2, none, nodes, 6), std::sqrt(0.4 * 0.4 + 1.2 * 1.2));
    // Node 2 as an auxiliary node takes its rotation from the auxiliary tables.
    const TResultatenDynamischeBerekening::TNodeList auxNodes{&aux, &n2};
    d.AuxNodeRotations() = {{{0, 0, 0}, {0, 0, 0.7}}, {{0, 0, 0}, {0, 0, 0.9}}};
    EXPECT_DOUBLE_EQ(d.ModalNodePeakValue(1, 2, auxNodes, nodes, 1, 6), 2.0 * 0.7);
    EXPECT_THROW(
        {
            try {
                d.TotalNodePeakValue(1, 1, none, nodes, 7);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Invalid deformation index in \"GeefTotalePiekRespons\"");
                throw;
            }
        },
        std::runtime_error);

    // Node 2 is auxiliary: its rows stay 0. Node 1 sits at position 1 of the order: rows 7..12.
    const TResultatenDynamischeBerekening::TNodeList order{&n2, &n1};
    auto shapes = d.ModeShapeMatrix(nodes, TResultatenDynamischeBerekening::TNodeList{&n2}, order);
    ASSERT_EQ(shapes->RowCount(), 12);
    ASSERT_EQ(shapes->ColCount(), 2);
    EXPECT_DOUBLE_EQ(shapes->GetValue(8, 2), 0.2);
    EXPECT_EQ(shapes->GetValue(6, 2), 0.0);
}

std::string DynamicBytes(const TResultatenDynamischeBerekening& d)
{
    return test::BlockBytes([&](BlockFile& f) { d.SaveToFile(f); });
}

TEST_F(DynamicResults, TheBlockReadsBackByteForByteWithoutTheAppendedSeries)
{
    TResultatenDynamischeBerekening d;
    FillTwoModes(d);
    d.SetPeakResponse(3, 2, 1.5);
    d.SetEffectiveModalMass(1, 1, 12.0);
    d.SetParticipation(3, 1, 0.3);
    d.SetLoadVectorLength(4);
    d.SetLoadVectorValue(2, 3, -9.81);
    // A multimodal series behind the modes is not stored.
    d.SetCount(4, false);
    d.SetSeries(4, FlatSeries("Multimodal", 1, 2, 5.0));
    const std::string bytes = DynamicBytes(d);

    TResultatenDynamischeBerekening back;
    EXPECT_EQ(test::ReadBlockBytes(bytes, [&](BlockFile& f) { back.LoadFromFile(f, 107); }),
              static_cast<int64_t>(bytes.size()));
    EXPECT_EQ(back.ModeCount(), 2);
    EXPECT_EQ(back.Count(), 3);
    EXPECT_EQ(back.GetSeries(3, false), nullptr);
    EXPECT_EQ(back.GetModeSeries(2)->GetName(), "Mode 2");
    EXPECT_EQ(back.GetFrequency(2), 2.5);
    EXPECT_EQ(back.GetPeakResponse(3, 2), 1.5);
    EXPECT_EQ(back.GetEffectiveModalMass(1, 1), 12.0);
    EXPECT_EQ(back.GetParticipation(3, 1), 0.3);
    EXPECT_EQ(back.GetLoadVectorValue(2, 3), -9.81);
    EXPECT_EQ(DynamicBytes(back), bytes);
}

// A block of one mode without bars or nodes: frequency 3, scale 0.5, one participation row and one
// spectrum row.
std::string HandBuiltBlock(int32_t version)
{
    std::string block = I32(1) + test::U8(0) + I32(2) + "M1" + I32(0) + I32(0) + I32(0) + I32(0);
    block += F64(3.0) + F64(0.5);
    block += I32(1) + I32(1) + F64(0.25) + F64(40.0) + F64(1.75);
    if (version >= 106)
        block += I32(2) + F64(1) + F64(2) + F64(3) + F64(4) + F64(5) + F64(6);
    return block;
}

TEST_F(DynamicResults, VersionsFrom105ReadAsTheyWereWritten)
{
    for (int32_t version : {105, 106, 107}) {
        SCOPED_TRACE(version);
        const std::string block = HandBuiltBlock(version);
        TResultatenDynamischeBerekening d;
        EXPECT_EQ(test::ReadBlockBytes(block + "more", [&](BlockFile& f) { d.LoadFromFile(f, version); }),
                  static_cast<int64_t>(block.size()));
        EXPECT_EQ(d.ModeCount(), 1);
        EXPECT_EQ(d.GetFrequency(1), 3.0);
        EXPECT_EQ(d.GetModeScale(1), 0.5);
        EXPECT_EQ(d.GetParticipation(1, 1), 0.25);
        EXPECT_EQ(d.GetEffectiveModalMass(1, 1), 40.0);
        EXPECT_EQ(d.GetPeakResponse(1, 1), 1.75);
        EXPECT_EQ(d.LoadVectorLength(), version >= 106 ? 2 : 0);
        if (version >= 106) {
            EXPECT_EQ(d.GetLoadVectorValue(3, 2), 6.0);
        }
    }
}

TEST_F(DynamicResults, CorruptCountsAreRefused)
{
    const std::string cases[] = {
        I32(0x7FFFFFFF),
        I32(0) + I32(0x7FFFFFFF),
        I32(0) + I32(0) + I32(0x7FFFFFFF),
        I32(0) + I32(0) + I32(0) + I32(0x7FFFFFFF),
        I32(-3),
    };
    for (const std::string& block : cases) {
        TResultatenDynamischeBerekening d;
        EXPECT_THROW(test::ReadBlockBytes(block, [&](BlockFile& f) { d.LoadFromFile(f, 107); }), EInOutError);
    }
}

TEST_F(DynamicResults, AssignFromCopiesTheModesButNotTheSpectrumTables)
{
    TResultatenDynamischeBerekening d;
    FillTwoModes(d);
    d.SetPeakResponse(1, 1, 2.0);
    TResultatenDynamischeBerekening copy;
    copy.AssignFrom(d);
    EXPECT_EQ(copy.ModeCount(), 2);
    EXPECT_EQ(copy.GetFrequency(2), 2.5);
    EXPECT_EQ(copy.GetModeScale(1), 0.5);
    EXPECT_EQ(copy.GetModeSeries(2)->GetBar(1)->GetDisplacement1(3), 0.02);
    EXPECT_EQ(copy.DirectionCount(), 0);
    EXPECT_EQ(copy.ParticipationRowCount(), 0);
}

// The copy an undo step keeps stands for the results whole: every table of the modal, spectrum and
// harmonic runs, each a copy of its own that a later change of the source leaves alone.
TEST_F(DynamicResults, AssignWholeCopiesEveryTable)
{
    TResultatenDynamischeBerekening d;
    FillTwoModes(d);
    for (int32_t dir = 1; dir <= 3; ++dir)
        for (int32_t m = 1; m <= 2; ++m) {
            d.SetParticipation(dir, m, 0.1 * dir + m);
            d.SetEffectiveModalMass(dir, m, 0.2 * dir + m);
            d.SetPeakResponse(dir, m, 0.3 * dir + m);
        }
    d.SetCount(4, false); // the spectrum series behind the modes' empty slot
    d.SetSeries(4, FlatSeries("Multimodal combination: 1", 1, 1, 3.0));
    d.MultimodalResults().SetCount(1, true);
    d.MultimodalResults().SetSeries(1, FlatSeries("Direction 1", 1, 1, 4.0));
    d.ResponseResults().SetCount(2, true);
    d.ResponseResults().SetSeries(2, FlatSeries("Totaal cos", 1, 1, 5.0));
    d.SetLoadVectorLength(3);
    d.SetLoadVectorValue(2, 3, -6.0);
    auto stiffness = std::make_unique<TMatrix>(2, 2);
    stiffness->SetValue(2, 1, 7.0);
    d.SetModalStiffness(std::move(stiffness));
    d.AuxNodeTranslations() = {{{1.0, 2.0, 3.0}}, {{4.0, 5.0, 6.0}}};
    d.AuxNodeRotations() = {{{0.1, 0.2, 0.3}}, {{0.4, 0.5, 0.6}}};

    TResultatenDynamischeBerekening copy;
    copy.AssignWhole(d);
    // The source changed afterwards: the copy keeps what it took.
    d.SetPeakResponse(3, 2, -1.0);
    d.ResponseResults().Clear();
    d.SetLoadVectorValue(2, 3, 0.0);
    d.AuxNodeTranslations().clear();

    EXPECT_EQ(copy.ModeCount(), 2);
    EXPECT_EQ(copy.GetFrequency(2), 2.5);
    ASSERT_EQ(copy.ParticipationRowCount(), 3);
    ASSERT_EQ(copy.DirectionCount(), 3);
    for (int32_t dir = 1; dir <= 3; ++dir)
        for (int32_t m = 1; m <= 2; ++m) {
            EXPECT_DOUBLE_EQ(copy.GetParticipation(dir, m), 0.1 * dir + m);
            EXPECT_DOUBLE_EQ(copy.GetEffectiveModalMass(dir, m), 0.2 * dir + m);
            EXPECT_DOUBLE_EQ(copy.GetPeakResponse(dir, m), 0.3 * dir + m);
        }
    ASSERT_EQ(copy.Count(), 4);
    ASSERT_NE(copy.GetSeries(4, false), nullptr);
    EXPECT_EQ(copy.GetSeries(4, false)->GetName(), "Multimodal combination: 1");
    ASSERT_EQ(copy.MultimodalResults().Count(), 1);
    EXPECT_EQ(copy.MultimodalResults().GetSeries(1, false)->GetBar(1)->GetDisplacement1(1), 4.0);
    ASSERT_EQ(copy.ResponseResults().Count(), 2);
    EXPECT_EQ(copy.ResponseResults().GetSeries(1, false), nullptr);
    EXPECT_EQ(copy.ResponseResults().GetSeries(2, false)->GetBar(1)->GetDisplacement1(1), 5.0);
    ASSERT_EQ(copy.LoadVectorLength(), 3);
    EXPECT_EQ(copy.GetLoadVectorValue(2, 3), -6.0);
    ASSERT_EQ(copy.ModalStiffness().RowCount(), 2);
    EXPECT_EQ(copy.ModalStiffness().GetValue(2, 1), 7.0);
    ASSERT_EQ(copy.AuxNodeTranslations().size(), 2u);
    EXPECT_EQ(copy.AuxNodeTranslations()[1][0][2], 6.0);
    EXPECT_EQ(copy.AuxNodeRotations()[0][0][1], 0.2);

    // The results container copies its dynamic collection whole the same way.
    TResultaten results, whole;
    results.DynamicResults().AssignWhole(copy);
    whole.AssignWhole(results);
    EXPECT_EQ(whole.DynamicResults().DirectionCount(), 3);
    EXPECT_EQ(whole.DynamicResults().ResponseResults().Count(), 2);
}

TEST_F(DynamicResults, AStepSeriesIsTheSumOfCoordinateTimesModeAsStored)
{
    TResultaten& live = InitializeModelResults();
    FillTwoModes(live.DynamicResults()); // mode scales 0.5 and 0.25
    TDynamischeResultatenReeks history;
    history.SetStepCount(2);
    history.SetStepCoordinates(1, {2.0, 0.0});
    history.SetStepCoordinates(2, {-1.0, 3.0});
    history.SetStepCoordinates(3, {9.0, 9.0}); // beyond the steps: nothing
    history.SetStepCoordinates(2, {1.0}); // not one value per mode: nothing
    EXPECT_EQ(history.GetCoordinate(2, 2), 3.0);
    double peak = 0.0;
    auto step1 = history.BuildStepSeries(1, peak, true);
    // The coordinate multiplies the stored mode (no further mode scale): 2 x 0.01.
    EXPECT_DOUBLE_EQ(step1->GetBar(1)->GetDisplacement1(4), 0.02);
    EXPECT_DOUBLE_EQ(peak, 0.02);
    EXPECT_EQ(step1->GetName(), "tijdelijk");
    auto step2 = history.BuildStepSeries(2, peak, false);
    EXPECT_EQ(step2, nullptr);
    // -1 x 0.01 + 3 x 0.02
    EXPECT_DOUBLE_EQ(peak, 0.05);

    auto envelope = history.BuildSeries();
    EXPECT_EQ(envelope->GetName(), "Omhullende");
    EXPECT_TRUE(envelope->IsEnvelope());
    EXPECT_DOUBLE_EQ(envelope->GetBar(1)->GetDisplacement1(1), 0.0);
    EXPECT_DOUBLE_EQ(envelope->GetBarMax(1)->GetDisplacement1(1), 0.05);
    // Step peaks relative to the largest.
    EXPECT_DOUBLE_EQ(history.StepPeak(0), 0.0);
    EXPECT_DOUBLE_EQ(history.StepPeak(1), 0.4);
    EXPECT_DOUBLE_EQ(history.StepPeak(2), 1.0);

    // A missing mode series: the peak is -1 and the series holds the modes before it.
    live.DynamicResults().SetModeSeries(2, nullptr);
    auto partial = history.BuildStepSeries(2, peak, true);
    EXPECT_EQ(peak, -1.0);
    EXPECT_DOUBLE_EQ(partial->GetBar(1)->GetDisplacement1(1), -0.01);
}

// The support loads of a step go onto the reactions the modes give there, at their own node and direction
// only, and a copy of the histories keeps them.
TEST_F(DynamicResults, AStepsReactionsTakeItsSupportLoads)
{
    TResultaten& live = InitializeModelResults();
    FillTwoModes(live.DynamicResults());
    live.DynamicResults().GetModeSeries(1)->GetNode(1)->SetReactionX(4.0);
    live.DynamicResults().GetModeSeries(2)->GetNode(1)->SetReactionX(-1.0);
    auto history = std::make_unique<TDynamischeResultatenReeks>();
    history->SetStepCount(1);
    history->SetStepCoordinates(1, {2.0, 3.0});
    // Node 1 along x and about z; node 9 and direction 7 are not in the model: nothing.
    history->SetSupportLoads({{1, 1}, {1, 6}, {9, 1}, {1, 7}}, {{0.5, 0.0, 1.0, 1.0}, {-1.5, 0.25, 1.0, 1.0}});
    TDynamischeResultatenReeksen histories;
    histories.SetCount(1, true);
    histories.SetHistory(1, std::move(history));
    TDynamischeResultatenReeksen copy;
    copy.AssignFrom(histories);
    for (const TDynamischeResultatenReeksen* h : {&histories, &copy}) {
        double peak = 0.0;
        const auto start = h->GetHistory(1)->BuildStepSeries(0, peak, true);
        EXPECT_DOUBLE_EQ(start->GetNode(1)->GetReactionX(), 0.5);
        const auto step = h->GetHistory(1)->BuildStepSeries(1, peak, true);
        // 2 x 4 + 3 x (-1) - 1.5
        EXPECT_DOUBLE_EQ(step->GetNode(1)->GetReactionX(), 3.5);
        EXPECT_DOUBLE_EQ(step->GetNode(1)->GetMomentZ(), 0.25);
        EXPECT_DOUBLE_EQ(step->GetNode(2)->GetReactionX(), 0.0);
        EXPECT_DOUBLE_EQ(step->GetNode(1)->GetRotationX(), 0.0);
    }
}

TEST_F(DynamicResults, AHistoryOfZeroCoordinatesGivesZeros)
{
    TResultaten& live = InitializeModelResults();
    FillTwoModes(live.DynamicResults());
    TDynamischeResultatenReeksen histories;
    histories.SetCount(1, true);
    auto history = std::make_unique<TDynamischeResultatenReeks>();
    history->SetStepCount(3);
    history->SetTimeStep(0.01);
    TRecordingMessageUi ui;
    histories.SetHistory(2, std::make_unique<TDynamischeResultatenReeks>());
    EXPECT_TRUE(ui.WasShown(200));
    histories.SetHistory(1, std::move(history));
    const TResultatenReeks* envelope = histories.GetSeries(1, false);
    ASSERT_NE(envelope, nullptr);
    EXPECT_EQ(envelope->GetBarMax(1)->GetDisplacement1(6), 0.0);
    EXPECT_EQ(histories.GetHistory(1)->StepPeak(3), 0.0);

    TDynamischeResultatenReeksen copy;
    copy.AssignFrom(histories);
    EXPECT_EQ(copy.HistoryCount(), 1);
    EXPECT_EQ(copy.GetHistory(1)->StepCount(), 3);
    EXPECT_EQ(copy.GetHistory(1)->TimeStep(), 0.01);
}

// A history keeps its coordinates, not a series per step: the series of a step is built when asked, from the
// coordinates as they are then, for the history and for a copy of it alike. Coordinates (2, 0) and (-1, 3)
// on modes of 0.01 and 0.02 at station 4 of bar 1: 0.02 and 0.05.
TEST_F(DynamicResults, AStepSeriesIsBuiltWhenAskedFromTheCoordinates)
{
    TResultaten& live = InitializeModelResults();
    FillTwoModes(live.DynamicResults());
    TDynamischeResultatenReeksen histories;
    histories.SetCount(1, true);
    auto made = std::make_unique<TDynamischeResultatenReeks>();
    made->SetStepCount(2);
    made->SetStepCoordinates(1, {2.0, 0.0});
    made->SetStepCoordinates(2, {-1.0, 3.0});
    histories.SetHistory(1, std::move(made));
    TDynamischeResultatenReeksen copy;
    copy.AssignFrom(histories);
    for (TDynamischeResultatenReeksen* h : {&histories, &copy}) {
        TDynamischeResultatenReeks& history = *h->GetHistory(1);
        const struct {
            int32_t Step;
            double Expected; // displacement 1 at station 4 of bar 1
        } cases[] = {{1, 0.02}, {2, 0.05}, {0, 0.0}, {2, 0.05}, {1, 0.02}};
        for (const auto& c : cases) {
            const TResultatenReeks* at = history.StepSeries(c.Step);
            ASSERT_NE(at, nullptr) << c.Step;
            EXPECT_DOUBLE_EQ(at->GetBar(1)->GetDisplacement1(4), c.Expected) << c.Step;
        }
        EXPECT_EQ(history.StepSeries(-1), nullptr);
        EXPECT_EQ(history.StepSeries(3), nullptr);
        // The coordinates changed: the series asked again follows them.
        ASSERT_NE(history.StepSeries(2), nullptr);
        history.SetStepCoordinates(2, {1.0, 1.0});
        EXPECT_DOUBLE_EQ(history.StepSeries(2)->GetBar(1)->GetDisplacement1(4), 0.03);
    }
}

} // namespace
} // namespace veltrik
