// The windows of the design drawings: the reinforcement sketch window, the bar-group viewer of the
// deflection groups and the structure window's design view with its sketches, markers, legend and
// deflection warning. With VELTRIK_SCREENSHOT_DIR naming a folder each leaves its picture there.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include "mainwindow/AnalysisDriverFixture.h"
#include "base/DrawingDevice.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/UnitTable.h"
#include "design/TStavenGroeperenDoorbuiging.h"
#include "design/forms/TDlgID_401.h"
#include "design/forms/TStaafGroepVisualisatie.h"
#include "mainwindow/forms/TWapeningsSchets.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/ShownResults.h"
#include "model/TInstellingen.h"
#include "model/TSectie.h"
#include "platform/HelpViewer.h"
#include "platform/TIniFile.h"
#include "platform/forms/QtCanvas.h"
#include "project/TGeometry.h"
#include "views/LoadSymbols.h"
#include "views/ProgramWindows.h"
#include "views/ReinforcementDrawingCalls.h"
#include "views/SectionSketches.h"
#include "views/StructureDrawing.h"
#include "views/ViewProjection.h"
#include "views/ViewText.h"
#include "views/ViewZoom.h"

namespace veltrik::test {
namespace {

void Screenshot(QWidget& W, const QString& Name)
{
    const QString folder = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR");
    W.show();
    QApplication::processEvents();
    if (!folder.isEmpty())
        W.grab().save(folder + "/" + Name + ".png");
}

TFixedSectionRecord Rectangle(const char* Name, double B, double H, int Kind)
{
    TSectie s;
    s.SetGroupName("RECT");
    s.SetName(Name);
    s.SetShape(shape::kRectangle);
    s.SetDimension(1, B);
    s.SetDimension(2, H);
    s.GetMaterial().SetName(Kind == 2 ? "C25/30" : "S235");
    s.GetMaterial().SetKind(Kind);
    s.GetMaterial().SetColor(Kind == 2 ? 0xC0C0C0 : 0xE0A060);
    return s.ToFixedRecord();
}

class DesignDrawingForms : public AnalysisDriverTest {
protected:
    void SetUp() override
    {
        AnalysisDriverTest::SetUp();
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        CurrentLanguage = lngEnglish;
        ResetUnitTable();
        SetDefaultUnits();
        LoadUnitLabels();
        if (!Instellingen)
            Instellingen = std::make_unique<TInstellingen>();
        RegisterLoadAndResultPictures();
        ClearSketchOutlines();
    }
    void TearDown() override
    {
        ResetReinforcementDrawingCalls();
        ClearSketchOutlines();
        ReinforcementDesignDone = MemberChecksDone = false;
        // The design view's drawing picks its view and measures its line height on its own picture.
        ResetProgramWindows();
        ResetLanguageTable();
        ResetUnitTable();
        AnalysisDriverTest::TearDown();
    }
    // A portal frame 6 m wide and 4 m high on fixed feet: columns 1 and 3, beam 2.
    static void Portal(const TFixedSectionRecord& Columns, const TFixedSectionRecord& Beam, bool Records = true)
    {
        const int32_t a = AddModelNode(0, 0, 0), b = AddModelNode(0, 4, 0), c = AddModelNode(6, 4, 0),
                      d = AddModelNode(6, 0, 0);
        for (int32_t n : {a, d})
            for (int k = 0; k < 6; ++k)
                NodeTable[n]->Support[static_cast<size_t>(k)] = SupportRestrained;
        for (int k : {2, 3, 4})
            NodeTable[b]->Support[static_cast<size_t>(k)] = NodeTable[c]->Support[static_cast<size_t>(k)] =
                SupportRestrained;
        AddBar(a, b);
        AddBar(b, c);
        AddBar(c, d);
        for (int32_t bar = 1; bar <= 3; ++bar) {
            if (Records)
                BarTable[bar]->Section = bar == 2 ? Beam : Columns;
            BarTable[bar]->Visible = 1;
        }
    }
};

TEST_F(DesignDrawingForms, TheSketchWindowKeepsItsChoiceInTheProgramIni)
{
    GetGeometryCollection().AddStructure("Canopy");
    {
        TWapeningsSchets window;
        EXPECT_TRUE(window.RadioButton4->isChecked() || window.RadioButton1->isChecked());
        EXPECT_EQ(window.CheckListBox1->count(), 2);
        window.RadioButton2->click();
        EXPECT_TRUE(window.SpeedButton1->isEnabled());
        window.CheckListBox1->item(1)->setCheckState(Qt::Checked);
    }
    {
        TWapeningsSchets window;
        EXPECT_TRUE(window.RadioButton2->isChecked());
        EXPECT_EQ(window.CheckListBox1->item(1)->checkState(), Qt::Checked);
        window.RadioButton4->click(); // "actieve structuur"
    }
    const TIniFile ini(PreferenceFolder + ProgramIniName);
    EXPECT_EQ(ini.ReadInteger("wapeningschets", "Structuren", 0), 1);
    EXPECT_EQ(ini.ReadInteger("wapeningschets", "Aantal", 0), 2);
    EXPECT_EQ(ini.ReadString("wapeningschets", "Naam 2", ""), "Canopy");
    TWapeningsSchets again;
    EXPECT_TRUE(again.RadioButton1->isChecked()); // "alle structuren"
    EXPECT_FALSE(again.CheckListBox1->isEnabled());
    // Renamed structures: no check marks are taken over.
    GetGeometryCollection().GetGeometry(2)->SetName("Shed");
    {
        TWapeningsSchets window;
        window.RadioButton2->click();
        window.CheckListBox1->item(1)->setCheckState(Qt::Checked);
    }
    GetGeometryCollection().GetGeometry(2)->SetName("Barn");
    TWapeningsSchets renamed;
    EXPECT_EQ(renamed.CheckListBox1->item(1)->checkState(), Qt::Unchecked);
}

TEST_F(DesignDrawingForms, TheSketchWindowDrawsTheConcreteMembers)
{
    const TFixedSectionRecord column = Rectangle("300x300", 300, 300, 2), beam = Rectangle("300x600", 300, 600, 2);
    Portal(column, beam);
    BarTable[1]->MemberNumber = BarTable[3]->MemberNumber = 1;
    BarTable[2]->MemberNumber = 2;
    ReinforcementDesignDone = true;
    AnalyseModel->SetReinforcementRecordCount(BarCount);
    for (int32_t b = 1; b <= 3; ++b) {
        using namespace rebarfield;
        TReinforcementRecord r{};
        r.SetField(TopDiam1, 16);
        r.SetField(TopCount1, b == 2 ? 3 : 2);
        r.SetField(BottomDiam1, b == 2 ? 20 : 16);
        r.SetField(BottomCount1, b == 2 ? 4 : 2);
        r.SetField(StirrupDiam, 8);
        r.SetField(StirrupCount, 1);
        r.SetStirrupSpacing(200);
        AnalyseModel->SetReinforcementRecord(b, r);
    }
    class TValid : public IBarReinforcementResults {
        bool IsBarReinforcementValid(int32_t) override { return true; }
    } valid;
    IBarReinforcementResults* previous = SetBarReinforcementResults(&valid);
    ReinforcementDrawingCalls().GetConcreteBarDesignData = [](int32_t Bar, int32_t, TSketchDesignData& D) {
        D.Shape = 1;
        D.Data.Width = 300;
        D.Data.Depth = Bar == 2 ? 600 : 300;
        D.Data.AsTop = 400;
        D.Data.AsBottom = Bar == 2 ? 1200 : 400;
        return true;
    };
    GetGeometryCollection().ActiveGeometry()->StoreFromModel();
    TWapeningsSchets window;
    window.RadioButton4->click();
    window.resize(823, 700);
    Screenshot(window, "reinforcement-sketch-window");
    if (const QString folder = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR"); !folder.isEmpty())
        window.Sheet()->grab().save(folder + "/reinforcement-sketch-sheet.png");
    EXPECT_GT(window.Sheet()->height(), 719 - 1);
    EXPECT_EQ(BarCount, 3); // the live structure is back

    // Lower than its sheet, the window scrolls the sheet by the wheel outside the sheet too (a wheel over a
    // button goes on to the window), and F1 asks for the help of its help button.
    window.resize(823, 400);
    window.show();
    QApplication::processEvents();
    QScrollBar* bar = window.ScrollBox1->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    bar->setValue(0);
    const QPointF at(5, 5);
    QWheelEvent down(at, window.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(&window, &down);
    EXPECT_EQ(bar->value(), bar->singleStep());
    QWheelEvent up(at, window.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(&window, &up);
    EXPECT_EQ(bar->value(), 0);
    {
        const int kept = CurrentLanguage;
        CurrentLanguage = 1;
        TRecordingHelpViewer viewer;
        QTest::keyClick(window.Button1, Qt::Key_F1);
        ASSERT_EQ(viewer.Requests.size(), 1u);
        window.SBHelp->click();
        ASSERT_EQ(viewer.Requests.size(), 2u);
        EXPECT_EQ(viewer.Requests[0].Topic, viewer.Requests[1].Topic);
        CurrentLanguage = kept;
    }
    EXPECT_TRUE(window.isVisible());
    window.hide();
    SetBarReinforcementResults(previous);
}

TEST_F(DesignDrawingForms, TheViewerPicksAGroupAndAnimatesBack)
{
    InstallAnalysisDriver();
    const TFixedSectionRecord s = Rectangle("200x400", 200, 400, 1);
    Portal(s, s, false); // the test sections of the analysis
    AddCombination("G", {{0, 1.0}});
    TStaafGroepVisualisatie viewer;
    ASSERT_GT(viewer.Groups().GroupCount(2), 0);
    viewer.show();
    QApplication::processEvents();
    EXPECT_EQ(viewer.Direction(), 2);
    EXPECT_EQ(viewer.Highlighted(), -1);
    // A click far from every bar changes nothing.
    viewer.MouseDown(Qt::LeftButton, {2, 2});
    EXPECT_EQ(viewer.Highlighted(), -1);
    EXPECT_FALSE(viewer.Animating());
    // A click on the beam's middle highlights its group and zooms to it in ten steps.
    const QPoint beam = viewer.ToPixel(3, 4);
    viewer.MouseDown(Qt::LeftButton, beam);
    ASSERT_GE(viewer.Highlighted(), 1);
    EXPECT_TRUE(viewer.Animating());
    for (int step = 0; step < 10; ++step)
        viewer.TimerStep();
    EXPECT_EQ(viewer.GreyLevel(), 128);
    Screenshot(viewer, "bar-group-viewer");
    // A right click shows all groups again, zooming back to the view of them all.
    viewer.MouseDown(Qt::RightButton, {0, 0});
    EXPECT_EQ(viewer.Highlighted(), -1);
    for (int step = 0; step < 10; ++step)
        viewer.TimerStep();
    EXPECT_FALSE(viewer.Animating());
    double x0, x1, y0, y1;
    viewer.GroupsBox(x0, x1, y0, y1);
    const TStaafGroepVisualisatie::TView all = viewer.Fit(x0, x1, y0, y1);
    EXPECT_NEAR(viewer.View().Scale, all.Scale, 1e-9);
    EXPECT_NEAR(viewer.View().X, all.X, 1e-9);
}

TEST_F(DesignDrawingForms, TheDesignViewShowsSketchesMarkersLegendAndWarning)
{
    struct TStep : IMainWindowLink {
        TStep() { Previous = SetMainWindowLink(this); }
        ~TStep() override { SetMainWindowLink(Previous); }
        int GetCurrentStep() override { return 3; }
        IMainWindowLink* Previous;
    } step;
    Portal(Rectangle("HEA 200", 200, 190, 1), Rectangle("IPE 300", 150, 300, 1));
    TGeometry& g = *GetGeometryCollection().ActiveGeometry();
    g.StructureKind = 2;
    g.RepeatCount = 5;
    g.RepeatSpacing = 6.0;
    g.DeflectionOK = false;
    g.DeflectionLimit = 300;
    AllocateResultWorkArrays(BarCount);
    BarResultBlock(2)[659 + 6] = 1.15; // the beam fails
    BarResultBlock(1)[670 + 1] = 0.7;
    ResultsAvailable = true;
    MemberChecksDone = true;
    constexpr int W = 720, H = 480;
    ResetProgramWindows();
    SetViewDefaults();
    InstallViewLink();
    WindowRects[1] = WindowRects[2] = WindowRects[3] = {0, 0, W, H};
    CurrentView = 1;
    SetViewProjectionType(1, 3);
    SetUpViewTransform(1);
    ZoomAll(1, false, 1);
    ZoomToFit(1, false, 1);
    ZoomOut(); // room around the frame for its sketches
    CopyViewState(1, 3);
    CurrentView = 3;
    QImage picture(W, H, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        TQtCanvas canvas(painter);
        StartDrawingDevice();
        DevSetCanvas(&canvas);
        TextLineHeight = 0;
        TStructureViewPass pass;
        pass.View = 3;
        pass.OnScreen = false;
        pass.SizingWhenPrinting = true;
        pass.Rect = {0, 0, W, H};
        DrawStructureView(pass);
        DeviceCanvas = nullptr;
        // The line height of this picture's font is not the windows': the next drawing measures its own.
        TextLineHeight = 0;
    }
    // The red warning box lies in the lower right corner.
    int red = 0;
    for (int y = H / 2; y < H; ++y)
        for (int x = W / 2; x < W; ++x)
            red += qRed(picture.pixel(x, y)) > 200 && qGreen(picture.pixel(x, y)) < 80;
    EXPECT_GT(red, 20);
    const QString folder = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        picture.save(folder + "/structure-window-design-view.png");
}

TEST_F(DesignDrawingForms, ThePlotDataDialogPicture)
{
    TPlotOptions record;
    for (int32_t k = 1; k <= 19; ++k) {
        TPlotStyleValues s;
        s.ResultOrder = 1;
        s.ShowMaxValues = 1;
        s.ShowFavourable = k >= 10 ? -1 : 0;
        s.ScaleMode = k == 2 ? 3 : 1;
        s.Hatching = 1;
        WritePlotStyle(record, k, s);
    }
    WritePlotLimit(record, 2, -1);
    ShownResultKind = 2;
    TDlgID_401 dialog(record);
    Screenshot(dialog, "plot-data-dialog");
    EXPECT_EQ(dialog.Kind(), 2);
}

} // namespace
} // namespace veltrik::test
