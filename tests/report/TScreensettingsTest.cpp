#include "report/TScreensettings.h"

#include <gtest/gtest.h>

#include <cstring>

#include "../model/ModelFixture.h"
#include "TestEnvironment.h"
#include "base/BlockFile.h"
#include "model/ModelBlockSettings.h"
#include "model/SelectionCounts.h"
#include "model/TAnalyseModel.h"
#include "model/TInstellingen.h"

namespace veltrik {
namespace {

class Screensettings : public test::ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        ResetModelBlockSettings();
        NormalDrawOptions = SizingDrawOptions = TDrawOptionSet{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0};
    }
};

TEST_F(Screensettings, ResetDefaults)
{
    TScreensettings s;
    s.RestoreToGlobals(BarTable, BarCount);
    const TModelViewState& g = ModelViewState;
    for (int f = 1; f <= 13; ++f)
        for (int v = 0; v < 3; ++v)
            EXPECT_EQ(g.DisplayOptions[3 * (f - 1) + v], f <= 3 ? 1 : 0) << "flag " << f << " slot " << v;
    EXPECT_EQ(g.DisplayOptions[39], 1);
    EXPECT_EQ(g.MaxDisplacementPoints, 40);
    EXPECT_EQ(g.MaxLoadPoints, 20);
    EXPECT_EQ(g.DataWindowKind, 1);
    EXPECT_EQ(g.GridStep[2], 1.0);
    EXPECT_EQ(g.ViewProjectionTypes[2], 3);
    EXPECT_EQ(g.OriginScreen[17][0], 120);
    EXPECT_EQ(g.OriginScreen[17][1], 500);
    EXPECT_EQ(g.Scale[12], 0.05);
    EXPECT_EQ(g.RotationAngle[1], 30.0);
    EXPECT_EQ(g.EyeDistance[2], 10.0);
    // Plot settings: a few entries of each kind.
    const TPlotOptions& p = PlotOptions;
    double d;
    EXPECT_EQ(p.W(36), 2);
    EXPECT_EQ(p.W(36 + 6), -1);
    std::memcpy(&d, p.Bytes.data() + 72 + 28, 8);
    EXPECT_EQ(d, 200.0);
    EXPECT_EQ(p.W(108 + 24 * 5 + 6), 0);
    EXPECT_EQ(p.W(108 + 24 * 6 + 6), -1);
    std::memcpy(&d, p.Bytes.data() + 372 + 12, 8);
    EXPECT_EQ(d, 100.0);
    std::memcpy(&d, p.Bytes.data() + 492 + 24, 8);
    EXPECT_EQ(d, 4.0);
    EXPECT_EQ(p.W(492 + 0), -1);
}

TEST_F(Screensettings, RestoreWritesViewSlotOneIntoEverySlot)
{
    TModelViewState& g = ModelViewState;
    g.ViewProjectionTypes[0] = 5;
    g.ViewProjectionTypes[1] = 1;
    g.WorldLeft[3] = -7.5; // view 1, projection 4
    g.OriginScreen[2][1] = 333;
    g.RotationAngle[0] = 45;
    g.ViewTransform[0][5] = 0.25;
    g.ScrollVertical[0] = 12;
    SelectedNodeCounts[0] = 4;
    SelectedBarCounts[0] = 2;
    SelectedBarCounts[2] = 9;
    TScreensettings s;
    s.SaveFromGlobals(BarTable, BarCount, false, false);
    EXPECT_EQ(s.GetProjectionType(), 5);
    ResetModelBlockSettings();
    s.RestoreToGlobals(BarTable, BarCount);
    for (int v = 0; v < 3; ++v) {
        SCOPED_TRACE("slot " + std::to_string(v + 1));
        EXPECT_EQ(g.ViewProjectionTypes[v], 5);
        EXPECT_EQ(g.WorldLeft[6 * v + 3], -7.5);
        EXPECT_EQ(g.OriginScreen[6 * v + 2][1], 333);
        EXPECT_EQ(g.RotationAngle[v], 45.0);
        EXPECT_EQ(g.ViewTransform[v][5], 0.25);
        EXPECT_EQ(g.ScrollVertical[v], 12);
        EXPECT_EQ(SelectedNodeCounts[v], 4);
        EXPECT_EQ(SelectedBarCounts[v], 2);
    }
}

TEST_F(Screensettings, SaveAndRestoreTheViewStateSettingsAndModels)
{
    TModelViewState& g = ModelViewState;
    g.DisplayOptions[20] = 7;
    g.MaxReactionPoints = 33;
    g.GlobalAxesShown = 0;
    g.GridStep[1] = 2.5;
    g.DrawingPlane[2] = -1.5;
    TruePerspective = 1;
    PlotOptions.Bytes[500] = 42;
    Instellingen->SectionHeight = 123;
    AddLine(2);
    Register(1, "A", 100, 200);
    SizingDrawOptions[3] = 1;

    TScreensettings s;
    s.SaveFromGlobals(BarTable, BarCount, false, false);
    EXPECT_EQ(s.GetSettings().SectionHeight, 123);
    EXPECT_EQ(s.GetModel().SectionCount(), 1);
    EXPECT_EQ(s.GetSizingDrawSet()[3], 1);

    ResetModelBlockSettings();
    Instellingen->Defaults();
    AnalyseModel->Clear();
    SizingDrawOptions[3] = 0;
    s.RestoreToGlobals(BarTable, BarCount);
    EXPECT_EQ(g.DisplayOptions[20], 7);
    EXPECT_EQ(g.MaxReactionPoints, 33);
    EXPECT_EQ(g.GlobalAxesShown, 0);
    EXPECT_EQ(g.GridStep[1], 2.5);
    EXPECT_EQ(g.DrawingPlane[2], -1.5);
    EXPECT_EQ(TruePerspective, 1);
    EXPECT_EQ(PlotOptions.Bytes[500], 42);
    EXPECT_EQ(Instellingen->SectionHeight, 123);
    EXPECT_EQ(SizingDrawOptions[3], 1);
    ASSERT_EQ(AnalyseModel->SectionCount(), 1);
    EXPECT_EQ(BarTable[1]->SectionObject, AnalyseModel->Section(1));

    // The copy keeps everything but the draw-option sets, which keep their defaults.
    TScreensettings copy;
    s.SetLineCount(2);
    s.SetLine(2, "second");
    copy.Assign(s, BarTable, BarCount);
    EXPECT_EQ(copy.GetSettings().SectionHeight, 123);
    EXPECT_EQ(copy.GetModel().SectionCount(), 1);
    EXPECT_EQ(copy.GetLine(2), "second");
    EXPECT_EQ(copy.GetSizingDrawSet()[3], 0);
    EXPECT_EQ(BarTable[1]->SectionObject, AnalyseModel->Section(1)) << "the live bars keep the live sections";

    // Only the models, or only the view.
    g.MaxReactionPoints = 1;
    AnalyseModel->Clear();
    s.SaveFromGlobals(BarTable, BarCount, false, true);
    EXPECT_EQ(s.GetModel().SectionCount(), 0);
    s.RestoreToGlobals(BarTable, BarCount);
    EXPECT_EQ(g.MaxReactionPoints, 33);
}

TEST_F(Screensettings, LinesAndMessageLine)
{
    TScreensettings s;
    s.SetLineCount(2);
    s.SetLine(1, "a");
    s.SetLine(2, "b");
    s.SetLine(3, "ignored");
    EXPECT_EQ(s.GetLine(0), "");
    EXPECT_EQ(s.GetLine(3), "");
    s.ShowMessageLine("-1.-1", nullptr);
    EXPECT_EQ(s.LineCount(), 2);
    s.ShowMessageLine("new", nullptr);
    EXPECT_EQ(s.LineCount(), 1);
    EXPECT_EQ(s.GetLine(1), "new");
    s.RestoreMessageLines(nullptr);
    EXPECT_EQ(s.LineCount(), 2);
    EXPECT_EQ(s.GetLine(2), "b");
}

TEST_F(Screensettings, WindowBlock)
{
    test::TTempFolder folder;
    TScreensettings s;
    {
        BlockFile f;
        f.OpenWrite(folder.File("empty.bin"));
        s.WriteToFile(f);
        f.Close();
        f.OpenRead(folder.File("empty.bin"));
        EXPECT_EQ(f.Size(), 25);
        int32_t v = 0, n = -1;
        ReadIntegerFromFile(f, v);
        ReadIntegerFromFile(f, n);
        EXPECT_EQ(v, 100);
        EXPECT_EQ(n, 0);
    }
    SizingDrawOptions = {1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1};
    s.SaveFromGlobals(BarTable, BarCount, true, false);
    s.SetLineCount(2);
    s.SetLine(1, "[STR]751[\\STR]");
    s.SetLine(2, "");
    {
        BlockFile f;
        f.OpenWrite(folder.File("lines.bin"));
        s.WriteToFile(f);
    }
    const TDrawOptionSet written = SizingDrawOptions;
    SizingDrawOptions = {};
    TScreensettings r;
    BlockFile f;
    f.OpenRead(folder.File("lines.bin"));
    r.ReadFromFile(f);
    EXPECT_EQ(f.Remaining(), 0);
    EXPECT_EQ(r.LineCount(), 2);
    EXPECT_EQ(r.GetLine(1), "[STR]751[\\STR]");
    EXPECT_EQ(r.GetSizingDrawSet(), written);
    EXPECT_EQ(SizingDrawOptions, written);

    // A count beyond the file fails before anything is allocated.
    {
        BlockFile w;
        w.OpenWrite(folder.File("bad.bin"));
        WriteIntegerToFile(w, 100);
        WriteIntegerToFile(w, 1000000000);
    }
    BlockFile bad;
    bad.OpenRead(folder.File("bad.bin"));
    EXPECT_THROW(r.ReadFromFile(bad), EInOutError);
    EXPECT_EQ(r.LineCount(), 2);
}

TEST_F(Screensettings, DrawOptionSets)
{
    for (int f = 1; f <= 13; ++f)
        ModelViewState.DisplayOptions[3 * (f - 1) + 2] = static_cast<uint8_t>(f % 2);
    ModelViewState.DisplayOptions[39] = 0;
    Instellingen->SetNodeNamesShown(3, 1);
    Instellingen->SetBarAxesShown(3, 0);
    Instellingen->SetLocalAxesShown(3, 1);
    SaveNormalDrawOptions();
    const TDrawOptionSet expected = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1};
    EXPECT_EQ(NormalDrawOptions, expected);

    SizingDrawOptions = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0};
    ApplySizingDrawOptions();
    EXPECT_EQ(ModelViewState.DisplayOptions[2], 0);
    EXPECT_EQ(ModelViewState.DisplayOptions[39], 1);
    EXPECT_EQ(Instellingen->GetBarAxesShown(3), 1);
    EXPECT_EQ(Instellingen->GetNodeNamesShown(3), 0);
    EXPECT_EQ(ModelViewState.DisplayOptions[0], 0) << "the first view is not touched";
    RestoreDrawOptions();
    EXPECT_EQ(ModelViewState.DisplayOptions[2], 1);
    EXPECT_EQ(Instellingen->GetLocalAxesShown(3), 1);
}

} // namespace
} // namespace veltrik
