// The dynamic branch of the analysis driver: the modes of a cantilever published from the tables, a
// mechanism that leaves nothing behind, and the time-integration question.

#include "AnalysisDriverFixture.h"

#include <cmath>
#include <string>
#include <vector>

#include "EnglishTexts.h"
#include "analysis/TDynamischeResultatenReeksen.h"
#include "analysis/TRekenhart.h"
#include "mainwindow/MainFormHost.h"
#include "mainwindow/AnalysisDriverDynamic.h"
#include "mainwindow/MainFormRefresh.h"
#include "model/FileState.h"
#include "input/LoadGroupDialogData.h"
#include "model/LoadGroupUserInput.h"
#include "model/UndoSnapshot.h"
#include "model/LoadMasses.h"
#include "model/NationalCodeDefaults.h"
#include "model/ModelBlockSettings.h"

namespace veltrik::test {

namespace {

constexpr double kE = 2.1e8; // kN/m2
constexpr double kI = 8e-5;  // m4 (8e7 mm4)
constexpr double kL = 4.0;   // m
constexpr double kW = 2.0;   // kN/m: stored weight 200
constexpr double kPi = 3.14159265358979323846;

// A cantilever of four bars along x, fixed at x = 0 (with its rotations, or without them: a mechanism).
void BuildCantilever(bool fixRotations)
{
    for (int i = 0; i <= 4; ++i)
        AddModelNode(kL * i / 4, 0, 0);
    Fix(1, fixRotations);
    TTestSection s;
    s.G = kW * 100;
    s.It = 1.6e8; // torsion well above the first bending modes (the default section twists at 3.3 Hz)
    for (int i = 1; i <= 4; ++i)
        AddBar(i, i + 1, s);
}

// The self weight counts in full as mass.
class TSelfWeightMass {
public:
    TSelfWeightMass() : FFactors(MassFactors), FMode(MassRuleMode)
    {
        MassRuleMode = 2;
        MassFactors[0] = 1.0;
    }
    ~TSelfWeightMass()
    {
        MassFactors = FFactors;
        MassRuleMode = FMode;
    }

private:
    std::array<double, LoadGroupTableSize> FFactors;
    int32_t FMode;
};

TAnalysisRequest DynamicHeadless()
{
    TAnalysisRequest r;
    r.NoDialog = true;
    r.KeepViews = true;
    r.StatusMode = 3;
    r.Dynamic = true;
    r.DefaultEigenvectorCount = 2;
    return r;
}

} // namespace

TEST_F(AnalysisDriverTest, DynamicRunPublishesTheModesOfTheCantilever)
{
    BuildCantilever(true);
    TSelfWeightMass mass;
    RunAnalysis(DynamicHeadless());

    ASSERT_TRUE(ResultsAvailable);
    const TResultatenDynamischeBerekening& dyn = ModelResults->DynamicResults();
    ASSERT_EQ(dyn.ModeCount(), 2);
    // beta_n L = 1.8751 and 4.6941: f_n = (beta_n L)^2 / (2 pi L^2) sqrt(E I / m), m = w / g. The cantilever
    // lies along x, in the plane XY: it vibrates in that plane only, so the second mode is its second
    // bending mode and not the first one again out of the plane (the section is the same about both axes).
    const double m = kW / 9.80665;
    const double f1 = 1.8751 * 1.8751 / (2 * kPi * kL * kL) * std::sqrt(kE * kI / m);
    const double f2 = 4.6941 * 4.6941 / (2 * kPi * kL * kL) * std::sqrt(kE * kI / m);
    EXPECT_NEAR(dyn.GetFrequency(1), f1, 0.005 * f1);
    EXPECT_NEAR(dyn.GetFrequency(2), f2, 0.01 * f2);
    ASSERT_NE(dyn.GetModeSeries(1), nullptr);
    EXPECT_EQ(dyn.GetModeSeries(1)->BarCount(), 4);
}

TEST_F(AnalysisDriverTest, TheMainWindowIsToldWhetherTheFirstDynamicSeriesIsAnEnvelope)
{
    // The main window's result buttons show the second bound of an envelope and offer combined
    // displacements only for a plain series: after a dynamic run it hears once which one series 1 is.
    struct THost : IMainFormHost {
        void SetFirstSeriesButtons(bool Envelope) override { Told.push_back(Envelope); }
        std::vector<bool> Told;
    } host;
    BuildCantilever(true);
    TSelfWeightMass mass;
    IMainFormHost* previous = SetMainFormHost(&host);
    RunAnalysis(DynamicHeadless());
    SetMainFormHost(previous);
    ASSERT_TRUE(ResultsAvailable);
    EXPECT_EQ(host.Told, std::vector<bool>{false});
}

TEST_F(AnalysisDriverTest, MechanismInADynamicRunLeavesNothingBehind)
{
    BuildCantilever(true);
    // The clamped foot holds five freedoms and a second node two more, so the checks before the run let
    // it through; but nothing holds the bars along their own line, in the plane the run keeps.
    NodeTable[1]->Support[0] = 0.0;
    for (int k : {1, 2})
        NodeTable[3]->Support[k] = SupportRestrained;
    TSelfWeightMass mass;
    ModalDampingRatios = {0.02, 0.02};
    RunAnalysis(DynamicHeadless());

    EXPECT_TRUE(Ui.WasShown(187) || Ui.WasShown(189)); // the factorisation's own message
    EXPECT_FALSE(ResultsAvailable);
    EXPECT_FALSE(CheckResultsAvailable);
    EXPECT_EQ(ModelResults->DynamicResults().ModeCount(), 0);
    EXPECT_TRUE(ModalDampingRatios.empty());
    EXPECT_EQ(NodeCount, 5);
    EXPECT_EQ(BarCount, 4);
}

// The checks before the run refuse a structure held by three freedoms and a dynamic group without
// values, before anything is built.
TEST_F(AnalysisDriverTest, TheChecksBeforeTheRunStopIt)
{
    BuildCantilever(false);
    AddCombination("ULS", {{0, 1.0}});
    RunAnalysis(Headless());
    EXPECT_TRUE(Ui.WasShown(5006));
    EXPECT_FALSE(ResultsAvailable);

    Ui.Clear();
    Fix(1, true);
    const int16_t kept = LoadGroupKinds[3];
    LoadGroupKinds[3] = 7;
    LoadGroupTable[3].PathData1 = {0.0};
    AddNodeLoad(3, 3, 'p', 0, -1, 0);
    RunAnalysis(Headless());
    EXPECT_TRUE(Ui.WasShown(740));
    EXPECT_FALSE(ResultsAvailable);
    LoadGroupKinds[3] = kept;
    LoadGroupTable[3].PathData1.clear();
    NodeTable[3]->ClearChain(3);
    RunAnalysis(Headless());
    EXPECT_TRUE(ResultsAvailable);
}

TEST_F(AnalysisDriverTest, NoToTheTimeIntegrationKeepsTheModalResults)
{
    test::TEnglishTexts english;
    BuildCantilever(true);
    TSelfWeightMass mass;
    auto signal = std::make_unique<TCombinatie>();
    TCombinaties::ResetCombination(*signal);
    signal->Name = "signal";
    signal->Kind = ckDynamic;
    CurrentCombinaties->DynamicList.push_back(std::move(signal));
    SetAnalysisTypeDialogHook([](TAnalysisTypeChoice& c) {
        c.Page = 1;
        c.EigenvectorCount = 2;
        c.Duration = 0.1;
        c.TimeStep = 0.01;
        return true;
    });
    Ui.Answer(mrNo);
    TAnalysisRequest r = Headless();
    r.NoDialog = false;
    RunAnalysis(r);

    ASSERT_TRUE(Ui.TextWasShown("Do you want a dynamic analysis by time integration?"));
    EXPECT_TRUE(ResultsAvailable);
    EXPECT_EQ(ModelResults->DynamicResults().ModeCount(), 2);
    EXPECT_EQ(ModelResults->DynamicResults().TimeHistoryResults().GetHistory(1), nullptr);
}

} // namespace veltrik::test

namespace veltrik::test {

// A one-storey frame whose mass hangs at the beam: two massless columns of 3 m fixed at their feet, a
// beam of 6 m so stiff that it only translates, weighing 5 kN/m, and in load group 5 (made a mass group
// with factor 0.3 in the load-group dialog) 20 kN downward on each column head. Sideways the frame is a
// single mass on two columns fixed at both ends (their heads held out of the plane): k = 2 x 12 E I / h^3 and f = sqrt(k / m) / (2 pi), with
// m = (5 x 6 + 0.3 x 2 x 20) kN x 1000 / 9.80665 by hand.
TEST_F(AnalysisDriverTest, TheModalMassIsTheSelfWeightAndTheMassGroupTimesItsFactor)
{
    constexpr double h = 3.0, L = 6.0, q = 5.0, P = 20.0, factor = 0.3;
    AddModelNode(0, 0, 0);
    AddModelNode(0, h, 0);
    AddModelNode(L, h, 0);
    AddModelNode(L, 0, 0);
    Fix(1);
    Fix(4);
    // The frame sways in its own plane only: the column heads are held out of the plane.
    for (int32_t head : {2, 3})
        for (int k : {2, 3, 4})
            NodeTable[head]->Support[k] = SupportRestrained;
    TTestSection column; // weightless, I = 8e7 mm4 about both axes
    TTestSection beam;
    beam.A = 1e7;
    beam.Iy = beam.Iz = beam.It = 1e12;
    beam.G = q * 100;
    AddBar(1, 2, column);
    AddBar(2, 3, beam);
    AddBar(4, 3, column);
    AddNodeLoad(2, 5, 'p', 0, P, 0);
    AddNodeLoad(3, 5, 'p', 0, P, 0);

    struct TLoadGroupsBack {
        TLoadGroupState Before = CaptureLoadGroupState();
        int16_t FamilyKind5 = LiveFamilyLoadGroupKinds() ? LiveFamilyLoadGroupKinds()[5] : 0;
        ~TLoadGroupsBack()
        {
            RestoreLoadGroupState(Before);
            if (LiveFamilyLoadGroupKinds())
                LiveFamilyLoadGroupKinds()[5] = FamilyKind5;
            UndoActionCode = 0;
            SaveUndoSnapshot();
        }
    } back;
    TSelfWeightMass mass;
    TLoadGroupDialogData d = LoadGroupDialogDataFromModel();
    d.Rows[5].Kind = 5;
    d.Rows[5].MassFactor = factor;
    d.SeismicCode = scPS92; // the mass factor alone, without psi2
    ASSERT_TRUE(ApplyLoadGroupDialogData(d));

    const double k = 2 * 12 * kE * kI / (h * h * h); // kN/m
    const auto expectedFrequency = [k](double massKg) { return std::sqrt(k * 1000.0 / massKg) / (2 * kPi); };
    const double withGroup = (q * L + factor * 2 * P) * 1000.0 / 9.80665; // 4282.8 kg
    const double selfWeightOnly = q * L * 1000.0 / 9.80665;              // 3059.1 kg

    RunAnalysis(DynamicHeadless());
    ASSERT_TRUE(ResultsAvailable);
    const double f1 = ModelResults->DynamicResults().GetFrequency(1);
    EXPECT_NEAR(f1, expectedFrequency(withGroup), 0.005 * f1);
    EXPECT_NEAR(f1, 9.398, 0.05) << "by hand: sqrt(14933 kN/m / 4282.8 kg) / 2 pi";

    // Left out of the masses, the group adds nothing.
    d = LoadGroupDialogDataFromModel();
    d.Rows[5].MassExcluded = true;
    ASSERT_TRUE(ApplyLoadGroupDialogData(d));
    RunAnalysis(DynamicHeadless());
    ASSERT_TRUE(ResultsAvailable);
    const double f2 = ModelResults->DynamicResults().GetFrequency(1);
    EXPECT_NEAR(f2, expectedFrequency(selfWeightOnly), 0.005 * f2);
}

namespace {

// The timber beam C24, 100 x 200 mm, simply supported over 5 m, in ten bars along x; its self weight is its
// mass. C24 (EN 338): E0,mean = 11 000 N/mm2, mean density 420 kg/m3.
constexpr double kSpan = 5.0;                       // m
constexpr double kTimberE = 1.1e7;                  // kN/m2
constexpr double kTimberMassPerLength = 420 * 0.02; // kg/m: 8.4
constexpr double kStrongI = 100.0 * 200 * 200 * 200 / 12; // mm4: 6.667e7, bending in the plane XY
constexpr double kWeakI = 200.0 * 100 * 100 * 100 / 12;   // mm4: 1.667e7, out of the plane

void BuildTimberBeam(int Bars)
{
    for (int i = 0; i <= Bars; ++i)
        AddModelNode(kSpan * i / Bars, 0, 0);
    for (int k : {0, 1, 2})
        NodeTable[1]->Support[k] = SupportRestrained;
    for (int k : {1, 2})
        NodeTable[Bars + 1]->Support[k] = SupportRestrained;
    TTestSection s;
    s.Name = "C24 100x200";
    s.A = 20000;
    s.Iy = kStrongI;
    s.Iz = kWeakI;
    s.It = 4.58e7;
    s.E = kTimberE;
    s.G = kTimberMassPerLength * 9.80665 / 1000 * 100; // stored weight: kN/m x 100
    for (int i = 1; i <= Bars; ++i)
        AddBar(i, i + 1, s);
}

} // namespace

// The plane beam that analyses statically also analyses dynamically: no mechanism (it would turn about its
// own line without the restraint a plane structure gets), and its first mode is the bending mode in its
// plane. By hand: T1 = 2 L^2 / pi sqrt(m / E I) = 2 x 25 / pi x sqrt(8.4 / (1.1e10 x 6.667e-5))
// = 15.915 x 3.3845e-3 = 0.0539 s. Out of the plane the weak axis would give twice that, 0.108 s, as the
// first mode.
TEST_F(AnalysisDriverTest, TheSimplySupportedTimberBeamHasTheHandPeriod)
{
    BuildTimberBeam(10);
    TSelfWeightMass mass;
    AddCombination("G", {{0, 1.0}});
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable) << "the static run";

    Ui.Clear();
    RunAnalysis(DynamicHeadless());
    for (const auto& shown : Ui.Shown)
        ADD_FAILURE() << "message " << shown.Number << " " << shown.Text;
    ASSERT_TRUE(ResultsAvailable);
    const TResultatenDynamischeBerekening& dyn = ModelResults->DynamicResults();
    ASSERT_EQ(dyn.ModeCount(), 2);
    const double EI = kTimberE * kStrongI * 1e-12 * 1000; // N m2: 733 333
    const double T1 = 2 * kSpan * kSpan / kPi * std::sqrt(kTimberMassPerLength / EI);
    EXPECT_NEAR(T1, 0.0539, 0.0001);
    EXPECT_NEAR(1.0 / dyn.GetFrequency(1), T1, 0.002 * T1);
    // The second mode in the plane: n = 2, a quarter of the period.
    EXPECT_NEAR(1.0 / dyn.GetFrequency(2), T1 / 4, 0.01 * T1 / 4);

    // The result-series list offers the modes by their periods, and choosing one draws it.
    const std::vector<std::string> names = ResultSeriesNames();
    ASSERT_EQ(names.size(), 2u);
    // The mode's name (language text 388), its period and its frequency.
    const std::string mode1 = ModelResults->DynamicResults().GetModeSeries(1)->GetName();
    EXPECT_EQ(names[0].rfind(mode1 + " : T = 0.054 s, ", 0), 0u) << names[0];
    EXPECT_NE(names[1].find(" : T = 0.013 s, "), std::string::npos) << names[1];
    EXPECT_FALSE(ShowChosenSeries(names[1]));
    EXPECT_EQ(CurrentResultSeries, dyn.GetModeSeries(2));
    EXPECT_FALSE(ShowChosenSeries(names[0]));
    EXPECT_EQ(CurrentResultSeries, dyn.GetModeSeries(1));
}

// A dynamic run that lacks what it needs says what, and the static results there stay, with the project
// not marked changed.
TEST_F(AnalysisDriverTest, ADynamicRunWithoutMassOrModesSaysSoAndKeepsTheResults)
{
    BuildTimberBeam(4);
    AddCombination("G", {{0, 1.0}});
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);
    const double sag = BarDisplacementY(1, 2, 11);
    ASSERT_LT(sag, 0.0);

    struct TCase {
        const char* Name;
        double SelfWeightMassFactor;
        int32_t Modes;
        int Message;
    } cases[] = {{"no mass", 0.0, 2, 4770}, {"no modes asked", 1.0, 0, 4771}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSelfWeightMass mass;
        MassFactors[0] = c.SelfWeightMassFactor;
        SetAnalysisTypeDialogHook([&c](TAnalysisTypeChoice& choice) {
            choice.Page = 1;
            choice.EigenvectorCount = c.Modes;
            return true;
        });
        ResultsFromFile = true; // as after opening the project
        ModelChanged = false;
        Ui.Clear();
        TAnalysisRequest r = Headless();
        r.NoDialog = false;
        RunAnalysis(r);
        EXPECT_TRUE(Ui.WasShown(c.Message));
        EXPECT_EQ(Ui.Shown.size(), 1u);
        EXPECT_TRUE(ResultsAvailable);
        EXPECT_TRUE(ResultsFromFile);
        EXPECT_FALSE(ModelChanged);
        EXPECT_EQ(ModelResults->DynamicResults().ModeCount(), 0);
        EXPECT_NEAR(BarDisplacementY(1, 2, 11), sag, 1e-12);
    }
}

} // namespace veltrik::test

namespace veltrik::test {

// The step a time history follows a mode with: a twentieth of its period or less, rounded down to one
// significant digit (1 / (20 f): 349 Hz 0.000143 s, 62.9 Hz 0.000795 s, 100 Hz exactly 0.0005 s).
TEST(TimeStepForModes, ATwentiethOfThePeriodRoundedDownToOneDigit)
{
    const struct {
        double Frequency, Step;
    } cases[] = {{349, 0.0001}, {100, 0.0005}, {62.9, 0.0007}, {30, 0.001}, {7, 0.007}, {0.5, 0.1}, {0, 0}, {-3, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(TimeStepForMode(c.Frequency), c.Step, 1e-12 * c.Step) << c.Frequency << " Hz";
}

// Six modes of 5 to 349 Hz: the step the dialog offered (from the time functions) gives way to one that
// follows the fastest mode, and says so; a step the engineer typed stays, and the modes it samples fewer
// than twenty times a period (those above 1 / (20 dt): 62.5 Hz at 0.0008 s) are named with the step that
// would follow them all. A step that follows every mode says nothing.
TEST(TimeStepForModes, TheOfferedStepFollowsTheFastestModeAndAChosenOneIsToldWhatItMisses)
{
    TEnglishTexts english;
    const std::vector<double> modes = {5.0, 20.0, 60.0, 261.0, 284.0, 349.0};
    const struct {
        const char* Name;
        double DialogStep;
        bool Offered;
        std::vector<double> Frequencies;
        double Step;
        const char* Note; // "": none
    } cases[] = {
        {"offered, too long", 0.0008, true, modes, 0.0001,
         "The time step is 0.0001 s: a twentieth of the period of the fastest mode (mode 6, 349.0 Hz) or shorter"},
        {"typed, too long", 0.0008, false, modes, 0.0008,
         "The time step of 0.0008 s samples modes 4, 5, 6 (261.0, 284.0, 349.0 Hz) fewer than twenty times a period: "
         "the envelopes may miss the peaks of those modes. A time step of 0.0001 s follows every mode."},
        {"offered, short enough", 0.0001, true, modes, 0.0001, ""},
        {"typed, short enough", 0.00014, false, modes, 0.00014, ""},
        {"no modes", 0.0008, true, {}, 0.0008, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TTimeStepChoice choice = ChooseTimeStep(c.DialogStep, c.Offered, c.Frequencies);
        EXPECT_NEAR(choice.Step, c.Step, 1e-12);
        if (*c.Note == '\0')
            EXPECT_EQ(choice.Note, "");
        else
            EXPECT_NE(choice.Note.find(c.Note), std::string::npos) << choice.Note;
    }
}

// Through the driver: the cantilever's two modes (10.0 and 62.9 Hz by hand, see above) and a time function.
// The question before the run says what the step is, and the history is stepped with it: the offered
// 0.005 s gives way to 0.0007 s (a twentieth of 1 / 62.9 Hz, rounded down), a typed 0.004 s stays and is
// said to sample mode 2 too coarsely; 0.0005 s follows both, offered or typed, and nothing more is said.
TEST_F(AnalysisDriverTest, TheTimeIntegrationQuestionSaysWhichStepTheRunTakes)
{
    const struct {
        const char* Name;
        double DialogStep;
        bool Offered;
        double Step;
        const char* Note; // "": none
    } cases[] = {
        {"offered, too long", 0.005, true, 0.0007,
         "The time step is 0.0007 s: a twentieth of the period of the fastest mode (mode 2, "},
        {"typed, too long", 0.004, false, 0.004, "The time step of 0.004 s samples mode 2 ("},
        {"offered, short enough", 0.0005, true, 0.0005, ""},
        {"typed, short enough", 0.0005, false, 0.0005, ""},
    };
    test::TEnglishTexts english;
    BuildCantilever(true);
    TSelfWeightMass mass;
    auto signal = std::make_unique<TCombinatie>();
    TCombinaties::ResetCombination(*signal);
    signal->Name = "signal";
    signal->Kind = ckDynamic;
    signal->DynamicCoefficients[0].AddInterval(1.0, 0.1, 0.0);
    CurrentCombinaties->DynamicList.push_back(std::move(signal));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetAnalysisTypeDialogHook([&c](TAnalysisTypeChoice& choice) {
            choice.Page = 1;
            choice.EigenvectorCount = 2;
            choice.Duration = 0.1;
            choice.TimeStep = c.DialogStep;
            choice.TimeStepOffered = c.Offered;
            return true;
        });
        Ui.Clear();
        Ui.Answer(mrYes);
        TAnalysisRequest r = Headless();
        r.NoDialog = false;
        RunAnalysis(r);
        SetAnalysisTypeDialogHook(nullptr);

        const TMessageRequest* question = nullptr;
        for (const TMessageRequest& m : Ui.Shown)
            if (m.Text.find("Do you want a dynamic analysis by time integration?") != std::string::npos)
                question = &m;
        ASSERT_NE(question, nullptr);
        if (*c.Note == '\0')
            EXPECT_EQ(question->Text.find("time step"), std::string::npos) << question->Text;
        else
            EXPECT_NE(question->Text.find(c.Note), std::string::npos) << question->Text;
        ASSERT_EQ(ModelResults->DynamicResults().ModeCount(), 2);
        EXPECT_NEAR(ModelResults->DynamicResults().GetFrequency(2), 62.9, 0.01 * 62.9);
        const TDynamischeResultatenReeks* history = ModelResults->DynamicResults().TimeHistoryResults().GetHistory(1);
        ASSERT_NE(history, nullptr);
        EXPECT_NEAR(history->TimeStep(), c.Step, 1e-12);
        EXPECT_EQ(history->StepCount(), TRekenhart::StepCount(0.1, c.Step));
    }
}

} // namespace veltrik::test
