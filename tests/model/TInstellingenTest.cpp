#include "model/TInstellingen.h"

#include <gtest/gtest.h>

#include "TestEnvironment.h"
#include "base/BlockFile.h"
#include "base/MainWindowLink.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

class TRecordingLink : public IMainWindowLink {
public:
    TRecordingLink() { FPrevious = SetMainWindowLink(this); }
    ~TRecordingLink() override { SetMainWindowLink(FPrevious); }
    int GetCurrentStep() override { return Step; }
    void DrawStructureView(int, int mode) override { DrawnMode = mode; }
    void SetEditingControlsEnabled(bool e) override { Enabled = e; }
    void SetViewBackground(int view, bool black) override { Black[view - 1] = black; }
    uint8_t ViewOption(int view) override { return view == 2 ? 0 : 1; }
    int Step = 3;
    int DrawnMode = 0;
    bool Enabled = true;
    bool Black[3] = {};

private:
    IMainWindowLink* FPrevious;
};

TInstellingen& Changed(TInstellingen& s)
{
    s.SavedFileName = "frame.hqx";
    s.DrawHiddenLines = 0;
    s.BarAxesShown[1] = 0;
    s.LocalAxesShown[2] = 1;
    s.DragEnabled = 0;
    s.SaveResults = 0;
    s.LocalAxes.ApplyChoice(3);
    s.GlobalAxes.ApplyChoice(2);
    s.BlackBackground = 1;
    s.KeepLoadGroupPairs = 1;
    s.SnapDistance = 17;
    s.GridColumnMode = 0;
    s.NodeNamesShown[0] = 1;
    s.ShowNodes = 0;
    s.InfoAlongBarSlope = 1;
    s.SectionHeight = 120;
    s.BuildingType = 3;
    s.LegacyOption = 0;
    s.ResultTableMode = 3;
    s.LegacyFlags[0] = 9;
    return s;
}

TEST(Settings, BlockRoundTripsWithTheFullFlagAndEndsAsTheFormatSays)
{
    test::TTempFolder dir;
    TInstellingen a;
    Changed(a);
    int64_t fullSize = 0, shortSize = 0;
    {
        BlockFile f;
        f.OpenWrite(dir.File("full.bin"));
        a.WriteToFile(f, 523, true);
        fullSize = f.Position();
    }
    {
        BlockFile f;
        f.OpenWrite(dir.File("short.bin"));
        a.WriteToFile(f, 523, false);
        shortSize = f.Position();
    }
    // Without the flag, BuildingType (4 bytes) gives way to LegacyOption, ResultTableMode, LegacyFlags (8).
    EXPECT_EQ(shortSize, fullSize + 4);

    TInstellingen b;
    BlockFile f;
    f.OpenRead(dir.File("full.bin"));
    b.ReadFromFile(f, 523);
    EXPECT_EQ(f.Remaining(), 0);
    EXPECT_EQ(b.SavedFileName, "frame.hqx");
    EXPECT_EQ(b.DrawHiddenLines, 0);
    EXPECT_EQ(b.BarAxesShown[1], 0);
    EXPECT_EQ(b.LocalAxesShown[2], 1);
    EXPECT_EQ(b.DragEnabled, 0);
    EXPECT_EQ(b.SaveResults, 0);
    EXPECT_EQ(b.LocalAxes.XName(), "u");
    EXPECT_EQ(b.GlobalAxes.Convention(), 1);
    EXPECT_EQ(b.BlackBackgroundView[2], 1);  // follows the general flag
    EXPECT_EQ(b.SnapDistance, 17);
    EXPECT_EQ(b.GridColumnMode, 0);
    EXPECT_EQ(b.NodeNamesShown[0], 1);
    EXPECT_EQ(b.ShowNodes, 0);
    EXPECT_EQ(b.InfoAlongBarSlope, 1);
    EXPECT_EQ(b.SectionHeight, 120);
    EXPECT_EQ(b.BuildingType, 3);
    EXPECT_EQ(b.ResultTableMode, 1);  // not in the block: stays
}

TEST(Settings, AnOldBlockKeepsTheDefaultsOfWhatItLacks)
{
    test::TTempFolder dir;
    {
        BlockFile f;
        f.OpenWrite(dir.File("406.bin"));
        for (uint8_t b : {0, 1, 0, 1})  // DrawHiddenLines, bar axes 1..3
            WriteByteToFile(f, b);
        WriteIntegerToFile(f, 2);  // BuildingType
    }
    TInstellingen s;
    s.DragEnabled = 0;  // must be left as it is
    BlockFile f;
    f.OpenRead(dir.File("406.bin"));
    s.ReadFromFile(f, 406);
    EXPECT_EQ(f.Remaining(), 0);
    EXPECT_EQ(s.DrawHiddenLines, 0);
    EXPECT_EQ(s.BarAxesShown[1], 0);
    EXPECT_EQ(s.DragEnabled, 0);
    EXPECT_EQ(s.SaveResults, 1);
    EXPECT_EQ(s.BuildingType, 2);
}

TEST(Settings, ReadingNormalisesRenderingAxesAndTableMode)
{
    TRecordingLink link;
    test::TTempFolder dir;
    TInstellingen a;
    a.SetRenderedView(1);
    a.BarAxesShown[1] = 0;
    {
        BlockFile f;
        f.OpenWrite(dir.File("s.bin"));
        a.WriteToFile(f, 523, true);
    }
    TInstellingen b;
    b.ResultTableMode = 7;
    BlockFile f;
    f.OpenRead(dir.File("s.bin"));
    b.ReadFromFile(f, 523);
    EXPECT_EQ(b.GetRenderedView(), 0);
    EXPECT_EQ(b.ResultTableMode, 1);
    EXPECT_EQ(b.BarAxesShown[1], 1);  // view 2's option byte is 0
}

TEST(Settings, RenderingAndBackgroundsReachTheMainWindow)
{
    TRecordingLink link;
    TInstellingen s;
    s.SetRenderedView(1);
    EXPECT_EQ(link.DrawnMode, 3);  // step 3 draws in mode 3
    EXPECT_FALSE(link.Enabled);
    EXPECT_FALSE(s.SnapActive(1));
    EXPECT_TRUE(s.SnapActive(2));
    s.SetBlackBackground(0, 1);
    EXPECT_EQ(s.GetRenderedView(), 0);
    EXPECT_TRUE(link.Enabled);
    for (int v = 1; v <= 3; ++v) {
        EXPECT_EQ(s.GetBlackBackground(v), 1);
        EXPECT_TRUE(link.Black[v - 1]);
    }
    s.SetBlackBackground(2, 0);
    EXPECT_EQ(s.GetBlackBackground(2), 0);
    EXPECT_EQ(s.GetBlackBackground(7), 1);
}

TEST(Settings, ViewNumbersOutOfRangeShowMessage200)
{
    TRecordingMessageUi ui;
    TInstellingen s;
    s.SetBarAxesShown(2, 0);
    EXPECT_EQ(s.GetBarAxesShown(2), 0);
    EXPECT_EQ(s.GetBarAxesShown(4), 1);
    s.SetNodeNamesShown(0, 1);
    EXPECT_EQ(ui.Shown.size(), 2u);
    EXPECT_TRUE(ui.WasShown(200));
}

TEST(Settings, AssignCopiesAllButTheLegacyFields)
{
    TInstellingen a, b;
    Changed(a);
    a.MarkOptimised();
    a.ShownWindows.reset(4);
    a.MinBarLength = 0.5;
    b.Assign(a);
    EXPECT_EQ(b.SectionHeight, 120);
    EXPECT_EQ(b.Optimised, 1);
    EXPECT_FALSE(b.WindowShown(4));
    EXPECT_TRUE(b.WindowShown(5));
    EXPECT_EQ(b.MinBarLength, 0.5);
    EXPECT_EQ(b.GlobalAxes.YName(), "z");
    EXPECT_EQ(b.LegacyOption, 1);
    EXPECT_EQ(b.ResultTableMode, 1);
    EXPECT_EQ(b.LegacyFlags[0], 0);
}

}  // namespace
}  // namespace veltrik
