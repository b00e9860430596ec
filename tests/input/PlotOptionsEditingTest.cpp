#include "input/PlotOptionsEditing.h"

#include <gtest/gtest.h>

#include "files/ProjectTestSupport.h"
#include "model/ModelBlockSettings.h"
#include "model/StructureTables.h"
#include "project/TGeometryCollection.h"

namespace veltrik {
namespace {

// Structure windows that count their repaints.
struct TCountingWindow : TStructureW {
    void FormPaint() override { ++Paints; }
    int Paints = 0;
};
struct TCountingFactory : IStructureWindowFactory {
    std::unique_ptr<TStructureW> CreateStructureWindow(int32_t Number) override
    {
        auto w = std::make_unique<TCountingWindow>();
        w->SetStructureNumber(Number);
        Made.push_back(w.get());
        return w;
    }
    std::vector<TCountingWindow*> Made;
};

class PlotOptionsEditing : public test::TProjectFixture {
protected:
    void SetUp() override
    {
        TProjectFixture::SetUp();
        FPrevious = SetStructureWindowFactory(&Factory);
        GetGeometryCollection().AddStructure("Structure 2");
    }
    void TearDown() override
    {
        SetPlotDialogOpener(0, {});
        SetPlotDialogOpener(1, {});
        TProjectFixture::TearDown();
        SetStructureWindowFactory(FPrevious);
    }
    // The plot options a window holds, by putting its settings in force.
    static TPlotOptions OptionsOf(TStructureW& w)
    {
        w.GetScreensettings().RestoreToGlobals(BarTable, BarCount);
        return PlotOptions;
    }
    TCountingFactory Factory;
    IStructureWindowFactory* FPrevious = nullptr;
};

TEST_F(PlotOptionsEditing, OkTakesTheCopyCancelKeepsTheRecordAndBothApplyItToEveryWindow)
{
    ASSERT_FALSE(Factory.Made.empty());
    TPlotOptions options;
    options.SetW(0, 3);
    uint8_t modeSeen = 9;
    SetPlotDialogOpener(1, [&] {
        modeSeen = PlotOptionsMode;
        EXPECT_EQ(PlotOptionsWorkingCopy.W(0), 3);
        PlotOptionsWorkingCopy.SetW(0, 7);
        return int{mrCancel};
    });
    EditPlotOptions(1, options);
    EXPECT_EQ(modeSeen, 1);
    EXPECT_EQ(options.W(0), 3); // cancelled: unchanged ...
    TCountingWindow& w = *Factory.Made.back();
    EXPECT_EQ(w.Paints, 1); // ... but still applied and repainted
    EXPECT_EQ(OptionsOf(w).W(0), 3);

    SetPlotDialogOpener(1, [] {
        PlotOptionsWorkingCopy.SetW(0, 7);
        return int{mrOk};
    });
    EditPlotOptions(1, options);
    EXPECT_EQ(options.W(0), 7);
    EXPECT_EQ(w.Paints, 2);
    EXPECT_EQ(OptionsOf(w).W(0), 7);
}

TEST_F(PlotOptionsEditing, WithoutTheDialogTheRecordStaysAndTheSeamSaysSo)
{
    TPlotOptions options;
    options.SetW(2, 5);
    EditPlotOptions(0, options);
    EXPECT_EQ(options.W(2), 5);
    EXPECT_TRUE(Ui.TextWasShown("not in this build"));
}

} // namespace
} // namespace veltrik
