// The report draws each series it prints; the views draw the series they drew before once it is done, so
// that the drawing stays the series the caption and the series list name.

#include "AnalysisDriverFixture.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "analysis/ResultWorkArrays.h"
#include "analysis/TResultatenLastenReeksen.h"
#include "base/DrawingDevice.h"
#include "base/UnitTable.h"
#include "files/RecordingLinks.h"
#include "mainwindow/ProjectReport.h"
#include "model/ShownResults.h"
#include "model/TPlotOptions.h"
#include "platform/RecordingCanvas.h"
#include "views/ProgramWindows.h"
#include "views/StructureDrawing.h"
#include "views/ViewProjection.h"
#include "views/ViewZoom.h"

namespace veltrik::test {
namespace {

class ReportShownSeries : public AnalysisDriverTest {};

void FitView(int32_t View, int32_t Fit)
{
    CurrentView = View;
    WindowRects[static_cast<size_t>(View)] = {0, 0, 1000, 1400};
    LayoutViewArea(View, 0, 0, true);
    ZoomToFit(View, false, Fit);
}

// A beam of 6 m clamped at node 1 and on a roller at node 2, under 10 kN/m in load case 1.
void ProppedBeam()
{
    AddModelNode(0, 0, 0);
    AddModelNode(6, 0, 0);
    Fix(1);
    for (int d : {1, 2, 3, 4})
        NodeTable[2]->Support[static_cast<size_t>(d)] = -1;
    AddBar(1, 2, TTestSection{});
    AddBarLoad(1, 1, 'Y', 0, 0, 10, 10);
}

// A propped beam under "Light" and "Heavy" (twice the load); the views show "Light"; the report prints the
// moments of "Heavy", and the views show "Light" again afterwards.
TEST_F(ReportShownSeries, TheViewsDrawTheirSeriesAgainAfterTheReportDrewAnother)
{
    ResetUnitTable();
    SetDefaultUnits();
    LoadUnitLabels();
    TRecordingMainWindow link;
    link.SeriesText = "Light";
    link.Step = 4;
    ProppedBeam();
    AddCombination("Light", {{1, 1.0}});
    AddCombination("Heavy", {{1, 2.0}});
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);
    StartDrawingDevice();
    TRecordingCanvas canvas;
    DevSetCanvas(&canvas);

    ModelResults->CombinationResults().ShowSeries(1);
    ASSERT_NE(CurrentResultSeries, nullptr);
    ASSERT_EQ(CurrentResultSeries->GetName(), "Light");
    const double light = BarResultBlock(1)[BarResultPosition(brqMy, 0, 1)];

    const int o = PlotSlotOffset(7);
    PrintPlotOptions.SetW(static_cast<size_t>(o + 4), 1);
    TPrintAlgemeneGegevens options;
    options.PrintPlots = 1;
    TPrintAlgemeneGegevens_Halbek projectOptions;
    const std::vector<std::string> names = {"Light", "Heavy"};
    std::array<std::vector<bool>, 22> drawings{};
    drawings[6] = {false, true}; // the moments of "Heavy" only
    std::vector<std::string> drawn;
    WalkReportPictures({options, projectOptions, names, drawings}, 1, true, FitView,
                       [&](int32_t, int32_t, const std::string&, bool) { drawn.push_back(CurrentResultSeries->GetName()); });
    ResetDrawingDevice();
    EXPECT_EQ(drawn, std::vector<std::string>{"Heavy"});
    ASSERT_NE(CurrentResultSeries, nullptr);
    EXPECT_EQ(CurrentResultSeries->GetName(), "Light");
    // The work arrays hold "Light" again: the fixed-end moment q L^2 / 8 of the propped beam, not twice it.
    EXPECT_EQ(BarResultBlock(1)[BarResultPosition(brqMy, 0, 1)], light);
    EXPECT_NEAR(std::fabs(light), 10 * 36 / 8.0, 1e-6 * 45);
}

// The reactions of an envelope are drawn as two bounds: the first is the minimum and its title says so, the
// second the maximum; a combination has one set of reactions under the plain title and no second bound. The
// titles follow the series drawn, not the series the main window happens to show.
TEST_F(ReportShownSeries, TheReactionTitlesFollowTheSeriesDrawn)
{
    ResetUnitTable();
    SetDefaultUnits();
    LoadUnitLabels();
    TRecordingMainWindow link;
    link.Step = 4;
    ProppedBeam();
    AddCombination("A", {{1, 1.35}});
    AddCombination("B", {{1, 1.0}});
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);
    ASSERT_GE(ModelResults->LimitStateResults().Count(), 1);
    const TResultatenReeks* envelope = ModelResults->LimitStateResults().GetSeries(1, false);
    ASSERT_NE(envelope, nullptr);
    ASSERT_TRUE(envelope->IsEnvelope());
    const std::string envelopeName = envelope->GetName();
    StartDrawingDevice();
    TRecordingCanvas canvas;
    DevSetCanvas(&canvas);

    TPrintAlgemeneGegevens options;
    options.PrintPlots = 1;
    TPrintAlgemeneGegevens_Halbek projectOptions;
    const std::vector<std::string> names = {"A", envelopeName};
    std::array<std::vector<bool>, 22> drawings{};
    drawings[20] = {true, true}; // kind 21: the reactions (the minimum of an envelope)
    drawings[21] = {true, true}; // kind 22: the maximum reactions of an envelope
    for (const bool mainWindowShowsEnvelope : {false, true}) {
        SCOPED_TRACE(mainWindowShowsEnvelope);
        link.MainTitleButton = mainWindowShowsEnvelope;
        std::vector<std::string> titles;
        WalkReportPictures({options, projectOptions, names, drawings}, 1, true, FitView,
                           [&](int32_t, int32_t, const std::string& Title, bool) { titles.push_back(Title); });
        ASSERT_EQ(titles.size(), 3u);
        EXPECT_NE(titles[0].find("A - message 649"), std::string::npos) << titles[0];
        EXPECT_NE(titles[1].find(envelopeName + " - message 253"), std::string::npos) << titles[1];
        EXPECT_NE(titles[2].find(envelopeName + " - message "), std::string::npos) << titles[2];
        EXPECT_EQ(titles[2].find("message 253"), std::string::npos) << titles[2];
    }
    ResetDrawingDevice();
}

// The moment labels a picture carries: the texts that start with a digit or a minus sign.
std::vector<std::string> NumberTexts(const TRecordingCanvas& Canvas)
{
    std::vector<std::string> texts;
    for (const TCanvasCall& c : Canvas.Calls)
        if (c.Kind == TCanvasCall::TextOut && !c.Text.empty() &&
            (std::isdigit(static_cast<unsigned char>(c.Text[0])) || c.Text[0] == '-'))
            texts.push_back(c.Text);
    return texts;
}

// A beam fixed at its start and propped at its end, 6 m, under 5 kN/m and 30 kN at a = 2.85 m, between the
// stations at 2.4 m and 3.0 m. By hand, from the prop: R_B = 3 q L / 8 + P a² (3L - a) / (2 L³)
// = 11.25 + 30 x 8.1225 x 15.15 / 432 = 19.7955 kN; the shear changes sign under the load (R_B - q b = 4.05
// kN right of it, 4.05 - 30 kN left of it), so the span moment peaks there: M(a) = R_B b - q b² / 2 with b = 3.15 m,
// 62.3560 - 24.8063 = 37.550 kNm, where the stations give 36.887 (3.0 m) and 25.364 (2.4 m). The printed
// picture labels the peak with its place, as the screen does, and not the station's value.
TEST_F(ReportShownSeries, ThePrintedMomentsGiveTheExtremeBetweenStationsWithItsPlace)
{
    ResetUnitTable();
    SetDefaultUnits();
    LoadUnitLabels();
    TRecordingMainWindow link;
    link.Step = 4; // the results step
    link.SeriesText = "Span";
    const double L = 6, a = 2.85, b = L - a, P = 30, q = 5;
    AddModelNode(0, 0, 0);
    AddModelNode(L, 0, 0);
    Fix(1);
    for (int d : {1, 2, 3, 4})
        NodeTable[2]->Support[static_cast<size_t>(d)] = -1;
    AddBar(1, 2, TTestSection{});
    AddBarLoad(1, 1, 'Y', 0, 0, q, q);
    AddBarLoad(1, 1, 'p', a, 0, 0, P, 0);
    AddCombination("Span", {{1, 1.0}});
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);
    const double RB = 3 * q * L / 8 + P * a * a * (3 * L - a) / (2 * L * L * L);
    const double peak = RB * b - q * b * b / 2;
    ASSERT_NEAR(peak, 37.550, 5e-4);
    const TResultatenStaaf* beam = ModelResults->CombinationResults().GetSeries(1, false)->GetBar(1);
    ASSERT_NE(beam, nullptr);
    // The program's sign for a sagging moment, read where the stations are largest (3.0 m, station 6).
    const double sign = beam->GetMy(6) < 0 ? -1 : 1;
    ASSERT_NEAR(sign * beam->GetMy(6), RB * 3.0 - q * 9.0 / 2, 1e-6 * peak);

    BarTable[1]->Visible = 1;
    SetViewDefaults();
    StartDrawingDevice();
    TRecordingCanvas canvas;
    DevSetCanvas(&canvas);
    const int o = PlotSlotOffset(7);
    PrintPlotOptions.SetW(static_cast<size_t>(o + 4), 1); // value labels
    TPrintAlgemeneGegevens options;
    options.PrintPlots = 1;
    TPrintAlgemeneGegevens_Halbek projectOptions;
    std::array<std::vector<bool>, 22> drawings{};
    drawings[6] = {true}; // the moments of "Span"
    int pictures = 0;
    WalkReportPictures({options, projectOptions, {"Span"}, drawings}, 1, true, FitView,
                       [&](int32_t View, int32_t Projection, const std::string&, bool) {
                           SetReportViewProjection(View, Projection);
                           TStructureViewPass pass;
                           pass.View = View;
                           pass.OnScreen = false;
                           pass.Rect = WindowRects[static_cast<size_t>(View)];
                           DrawStructureView(pass);
                           ++pictures;
                       });
    // The screen's view of the same series with the same settings labels the same values.
    TRecordingCanvas screen;
    DevSetCanvas(&screen);
    ModelResults->CombinationResults().ShowSeries(1);
    ShownResultKind = 7;
    PlotOptions = PrintPlotOptions;
    PlotOptions.SetW(static_cast<size_t>(o), 2);     // one result
    PlotOptions.SetW(static_cast<size_t>(o + 2), 1); // first order
    FitView(3, 4);
    TStructureViewPass pass;
    pass.View = 3;
    pass.Rect = WindowRects[3];
    DrawStructureView(pass);
    ResetDrawingDevice();
    EXPECT_EQ(pictures, 1);
    const std::vector<std::string> texts = NumberTexts(canvas);
    EXPECT_EQ(NumberTexts(screen), texts);
    const std::string expected =
        FormatQuantityShort(10013, sign * peak) + " (x = " + FormatQuantityShort(10001, a) + ")";
    EXPECT_EQ(std::count(texts.begin(), texts.end(), expected), 1) << ::testing::PrintToString(texts);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), FormatQuantityShort(10013, sign * beam->GetMy(6))), 0)
        << "the station's value printed for the span";
}

// The dimensions picture is drawn in the results window, in the projection the report gives the plots of the
// result kind the views show (here the moments, kind 7: projection 4), not in that of the loads (2); the
// views show their kind again afterwards.
TEST_F(ReportShownSeries, TheDimensionsTakeTheProjectionOfTheShownKindsPlots)
{
    ResetUnitTable();
    SetDefaultUnits();
    LoadUnitLabels();
    TRecordingMainWindow link;
    link.Step = 4;
    AddModelNode(0, 0, 0);
    AddModelNode(6, 0, 0);
    Fix(1);
    AddBar(1, 2, TTestSection{});
    AddBarLoad(1, 1, 'Y', 0, 0, 10, 10);
    AddCombination("Load", {{1, 1.0}});
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);
    TPrintAlgemeneGegevens options;
    const auto put = [](uint8_t* at, int32_t v) { std::memcpy(at, &v, sizeof v); };
    put(options.NotStored4.data(), 2);               // the loads' projection
    for (int32_t kind = 1; kind <= 22; ++kind)
        put(options.OptionBlock.data() + 4 * (kind - 1), kind == 7 ? 4 : 3);
    TPrintAlgemeneGegevens_Halbek projectOptions;
    projectOptions.PrintDimensions = 1;
    ShownResultKind = 7;
    std::vector<std::pair<int32_t, int32_t>> placed; // view, projection
    WalkReportPictures({options, projectOptions, {"Load"}, {}}, 1, false, FitView,
                       [&](int32_t View, int32_t Projection, const std::string&, bool Dimensions) {
                           EXPECT_TRUE(Dimensions);
                           placed.emplace_back(View, Projection);
                       });
    EXPECT_EQ(placed, (std::vector<std::pair<int32_t, int32_t>>{{3, 4}}));
    EXPECT_EQ(ShownResultKind, 7);
}

} // namespace
} // namespace veltrik::test
