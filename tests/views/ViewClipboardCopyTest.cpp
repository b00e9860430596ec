#include "views/ViewClipboardCopy.h"

#include <gtest/gtest.h>

#include "base/MainWindowLink.h"
#include "model/SelectionCounts.h"
#include "model/ShownResults.h"
#include "views/ProgramWindows.h"
#include "views/ViewText.h"

namespace veltrik::test {
namespace {

class TStepLink : public IMainWindowLink {
public:
    TStepLink() { FPrevious = SetMainWindowLink(this); }
    ~TStepLink() override { SetMainWindowLink(FPrevious); }
    int GetCurrentStep() override { return Step; }
    int Step = 1;

private:
    IMainWindowLink* FPrevious;
};

class ViewClipboardCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FLineHeight = TextLineHeight;
        TextLineHeight = 14;
    }
    void TearDown() override
    {
        TextLineHeight = FLineHeight;
        CurrentView = 1;
        SelectedBarCounts[2] = 0;
        ShownResultKind = 0;
    }
    TStepLink Link;

private:
    int32_t FLineHeight = 0;
};

TEST_F(ViewClipboardCopyTest, ThePictureIsTwoLinesTallerThanTheDrawingArea)
{
    const TViewCopyPlan p = PlanViewCopy(640, 480, 15, 15);
    EXPECT_EQ(p.Width, 625);
    EXPECT_EQ(p.Height, 465 + 28);
    EXPECT_EQ(p.ShiftDown, 38);
}

TEST_F(ViewClipboardCopyTest, TheStepChoosesTheView)
{
    struct TCase {
        int Step, View;
        bool Design;
    };
    for (const TCase& c : {TCase{1, 1, false}, TCase{2, 2, false}, TCase{3, 3, true}, TCase{4, 3, false},
                           TCase{0, 0, false}, TCase{5, 0, false}}) {
        SCOPED_TRACE(c.Step);
        Link.Step = c.Step;
        CurrentView = 2; // the view drawn follows the step, not the current view
        const TViewCopyPlan p = PlanViewCopy(100, 100, 15, 15);
        EXPECT_EQ(p.View, c.View);
        EXPECT_EQ(p.DesignDrawing, c.Design);
    }
}

TEST_F(ViewClipboardCopyTest, TheExchangeTextNeedsViewThreeASelectionAndAReinforcementKind)
{
    struct TCase {
        int32_t View, Selected, Kind;
        bool Text;
    };
    for (const TCase& c : {TCase{3, 2, 16, true}, TCase{3, 1, 19, true}, TCase{3, 0, 17, false},
                           TCase{1, 2, 17, false}, TCase{2, 2, 18, false}, TCase{3, 2, 15, false},
                           TCase{3, 2, 20, false}}) {
        SCOPED_TRACE(std::to_string(c.View) + " " + std::to_string(c.Selected) + " " + std::to_string(c.Kind));
        CurrentView = c.View;
        SelectedBarCounts[2] = c.Selected;
        ShownResultKind = c.Kind;
        EXPECT_EQ(PlanViewCopy(100, 100, 15, 15).ExchangeText, c.Text);
    }
}

} // namespace
} // namespace veltrik::test
