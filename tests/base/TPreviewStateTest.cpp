#include "base/TPreviewState.h"

#include <gtest/gtest.h>

namespace veltrik {
namespace {

// An A4-like portrait page of a 600 dpi printer.
constexpr int32_t PageW = 4676, PageH = 6714;

TPreviewState MakeState(int32_t cw, int32_t ch, int32_t pages = 3, int32_t shown = 1)
{
    TPreviewState s;
    s.PageWidth = PageW;
    s.PageHeight = PageH;
    s.PageCount = pages;
    s.PagesShown = shown;
    s.Resize(cw, ch);
    return s;
}

TEST(TPreviewStateTest, FitsThePageToEightyPercentOfTheTighterSide)
{
    struct TCase {
        const char* Name;
        int32_t PageW, PageH, CW, CH, Shown;
        TRect Slot1, Slot2;
    };
    // Hand calculation for the first case: the page is relatively taller than the 1000 × 600 window, so
    // it gets 80 % of the height (60 to 540); its width is round(480 × 4676 / 6714) = round(334.30) = 334,
    // half of it 167 on either side of x = 500.
    const TCase cases[] = {
        {"landscape window, portrait page", PageW, PageH, 1000, 600, 1, {333, 60, 667, 540}, {833, 60, 1167, 540}},
        // 240 × 6714 / 4676 = 344.60: 345 high, half 172 about y = 450.
        {"narrow window", PageW, PageH, 300, 900, 1, {30, 278, 270, 622}, {180, 278, 420, 622}},
        // Two slots: the first centred on a quarter of the width, the second half a window to the right.
        {"two pages", PageW, PageH, 1000, 600, 2, {83, 60, 417, 540}, {583, 60, 917, 540}},
        // 0.1 × 25 = 2.5 and 0.9 × 25 = 22.5 round to the even 2 and 22.
        {"halves to even", 1000, 100, 25, 100, 1, {2, 49, 22, 51}, {14, 49, 34, 51}},
        // Two landscape pages in a tall window: each gets 80 % of half the width, 320 pixels, and
        // round(320 × 4676 / 6714) = round(222.87) = 223 in height, half 111 about y = 500.
        {"two wide pages", PageH, PageW, 800, 1000, 2, {40, 389, 360, 611}, {440, 389, 760, 611}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TPreviewState s;
        s.PageWidth = c.PageW;
        s.PageHeight = c.PageH;
        s.PagesShown = c.Shown;
        s.Resize(c.CW, c.CH);
        EXPECT_EQ(s.Slot1, c.Slot1);
        EXPECT_EQ(s.Slot2, c.Slot2);
    }
}

TEST(TPreviewStateTest, ZoomRectangleFillsTheWindowAboutItsCentre)
{
    TPreviewState s = MakeState(1000, 600);
    s.ZoomInButton();
    EXPECT_TRUE(s.ZoomRectMode);
    EXPECT_FALSE(s.ZoomInEnabled);
    EXPECT_EQ(s.Cursor, TPreviewCursor::ZoomRect);
    // Half the width and a quarter of the height, dragged from bottom right to top left.
    s.MouseDown({600, 250});
    s.MouseMove({300, 200});
    EXPECT_EQ(s.BandRect(), (TRect{300, 200, 600, 250}));
    s.MouseMove({100, 100});
    s.MouseUp({100, 100});
    EXPECT_DOUBLE_EQ(s.Zoom, 2.0);
    EXPECT_TRUE(s.Zoomed);
    EXPECT_FALSE(s.ZoomRectMode);
    EXPECT_FALSE(s.Dragging);
    EXPECT_FALSE(s.ZoomInEnabled);
    EXPECT_TRUE(s.ZoomOutEnabled);
    EXPECT_EQ(s.Cursor, TPreviewCursor::Hand);
    // The page point under the rectangle's centre (350, 175) now lies at the window's centre, and the
    // page is twice as large: from the fitted slot (333, 60, 667, 540), x = 500 - 2 × (350 - 333) = 466.
    EXPECT_EQ(s.Slot1, (TRect{466, 70, 1134, 1030}));
    EXPECT_EQ(s.Slot1.Left + 2 * (350 - 333), 500);
    EXPECT_EQ(s.Slot1.Top + 2 * (175 - 60), 300);
    // The second slot follows by half a window, zoomed.
    EXPECT_EQ(s.Slot2, (TRect{1466, 70, 2134, 1030}));

    // Zoom in again is refused while zoomed; zoom out fits the view again.
    s.ZoomInButton();
    EXPECT_FALSE(s.ZoomRectMode);
    EXPECT_TRUE(s.ZoomOutButton());
    EXPECT_EQ(s.Slot1, (TRect{333, 60, 667, 540}));
    EXPECT_EQ(s.Slot2, (TRect{833, 60, 1167, 540}));
    EXPECT_DOUBLE_EQ(s.Zoom, 1.0);
    EXPECT_TRUE(s.ZoomInEnabled);
    EXPECT_FALSE(s.ZoomOutEnabled);
    EXPECT_FALSE(s.ZoomOutButton());
}

TEST(TPreviewStateTest, TallZoomRectangleTakesTheHeight)
{
    TPreviewState s = MakeState(1000, 600);
    s.ZoomInButton();
    s.MouseDown({400, 0});
    s.MouseUp({400, 0}); // no move: a click does not zoom
    EXPECT_FALSE(s.Zoomed);
    s.ZoomInButton();
    s.MouseDown({450, 150});
    s.MouseMove({550, 450});
    s.MouseUp({550, 450});
    // fy = 300 / 600 = 0.5 > fx = 0.1: zoom 2 about (500, 300), which is already the window's centre.
    EXPECT_DOUBLE_EQ(s.Zoom, 2.0);
    EXPECT_EQ(s.Slot1, (TRect{166, -180, 834, 780}));
}

TEST(TPreviewStateTest, DragsUnderElevenPixelsDoNotZoom)
{
    struct TCase {
        TPoint From, To;
        bool Zooms;
    };
    const TCase cases[] = {{{100, 100}, {110, 300}, false}, // 10 × 200
                           {{100, 100}, {300, 110}, false}, // 200 × 10
                           {{100, 100}, {111, 111}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.To.X - c.From.X << " x " << c.To.Y - c.From.Y);
        TPreviewState s = MakeState(1000, 600);
        s.ZoomInButton();
        s.MouseDown(c.From);
        s.MouseMove(c.To);
        s.MouseUp(c.To);
        EXPECT_EQ(s.Zoomed, c.Zooms);
        EXPECT_EQ(s.ZoomInEnabled, !c.Zooms);
        if (!c.Zooms) {
            EXPECT_DOUBLE_EQ(s.Zoom, 1.0);
            EXPECT_EQ(s.Cursor, TPreviewCursor::Normal);
            EXPECT_EQ(s.Slot1, (TRect{333, 60, 667, 540}));
        }
    }
}

TEST(TPreviewStateTest, ZoomedViewPansByMouseAndArrowKeys)
{
    TPreviewState s = MakeState(1000, 600);
    EXPECT_FALSE(s.ArrowKey(TArrowKey::Left, false)); // nothing to pan in the fitted view
    EXPECT_FALSE(s.MouseDown({10, 10}));
    EXPECT_FALSE(s.Panning);
    s.ZoomInButton();
    s.MouseDown({100, 100});
    s.MouseMove({600, 250});
    s.MouseUp({600, 250});
    const TRect zoomed = s.Slot1;
    const auto moved = [&](int32_t dx, int32_t dy) {
        return TRect{zoomed.Left + dx, zoomed.Top + dy, zoomed.Right + dx, zoomed.Bottom + dy};
    };

    s.MouseDown({500, 300});
    EXPECT_EQ(s.Cursor, TPreviewCursor::HandGrab);
    EXPECT_FALSE(s.MouseMove({501, 299})); // a pixel of jitter is ignored
    EXPECT_TRUE(s.MouseMove({505, 297}));
    EXPECT_EQ(s.Slot1, moved(5, -3));
    EXPECT_EQ(s.Slot2.Left, s.Slot1.Left + 1000);
    s.MouseUp({505, 297});
    EXPECT_FALSE(s.Panning);
    EXPECT_EQ(s.Cursor, TPreviewCursor::Normal);

    struct TKey {
        TArrowKey Key;
        bool Shift;
        int32_t Dx, Dy;
    };
    const TKey keys[] = {{TArrowKey::Left, false, 50, 0}, {TArrowKey::Right, false, -50, 0},
                         {TArrowKey::Up, false, 0, 50},   {TArrowKey::Down, false, 0, -50},
                         {TArrowKey::Left, true, 3, 0},   {TArrowKey::Down, true, 0, -3}};
    for (const auto& k : keys) {
        const TRect before = s.Slot1;
        EXPECT_TRUE(s.ArrowKey(k.Key, k.Shift));
        EXPECT_EQ(s.Slot1, (TRect{before.Left + k.Dx, before.Top + k.Dy, before.Right + k.Dx, before.Bottom + k.Dy}));
        EXPECT_EQ(s.Cursor, TPreviewCursor::Hand);
    }
}

TEST(TPreviewStateTest, ResizingAZoomedTwoPageViewFitsItAgain)
{
    TPreviewState s = MakeState(1000, 600, 3, 2);
    s.ZoomInButton();
    s.MouseDown({100, 100});
    s.MouseUp({600, 250});
    ASSERT_TRUE(s.Zoomed);
    s.Resize(1000, 600);
    EXPECT_FALSE(s.Zoomed);
    EXPECT_DOUBLE_EQ(s.Zoom, 1.0);
    EXPECT_EQ(s.Slot1, (TRect{83, 60, 417, 540}));
    EXPECT_EQ(s.Slot2, (TRect{583, 60, 917, 540}));
    EXPECT_TRUE(s.ZoomInEnabled);
    EXPECT_FALSE(s.ZoomOutEnabled);
}

TEST(TPreviewStateTest, PagesStepWithinTheDocumentAndSlotsShowOnlyExistingPages)
{
    TPreviewState s = MakeState(1000, 600, 3, 2);
    EXPECT_FALSE(s.PreviousPage());
    EXPECT_EQ(s.FirstPage, 0);
    EXPECT_TRUE(s.SlotHasPage(1));
    EXPECT_TRUE(s.SlotHasPage(2));
    EXPECT_TRUE(s.NextPage());
    EXPECT_TRUE(s.NextPage()); // one page at a time, also with two shown
    EXPECT_EQ(s.FirstPage, 2);
    EXPECT_FALSE(s.NextPage());
    EXPECT_EQ(s.PageStatus(), "3/3");
    // PageCount = FirstPage + 1: the second slot stays empty.
    EXPECT_TRUE(s.SlotHasPage(1));
    EXPECT_FALSE(s.SlotHasPage(2));
    s.ShowPages(1);
    EXPECT_FALSE(s.SlotHasPage(2));

    TPreviewState single = MakeState(1000, 600, 1);
    EXPECT_FALSE(single.PreviousEnabled());
    EXPECT_FALSE(single.NextEnabled());
    EXPECT_FALSE(single.NextPage());
}

TEST(TPreviewStateTest, PaperAndShadowGrowWithTheZoom)
{
    TPreviewState s = MakeState(1000, 600);
    // Border 10: the paper is 5 pixels larger all round, the shadow as large and 10 pixels lower right.
    EXPECT_EQ(s.PaperRect(1), (TRect{328, 55, 672, 545}));
    EXPECT_EQ(s.ShadowRect(1), (TRect{338, 65, 682, 555}));
    EXPECT_TRUE(s.SlotOnScreen(1));
    s.ZoomInButton();
    s.MouseDown({100, 100});
    s.MouseUp({600, 250});
    EXPECT_EQ(s.PaperRect(1), (TRect{456, 60, 1144, 1040}));
    EXPECT_EQ(s.ShadowRect(1), (TRect{476, 80, 1164, 1060}));
    EXPECT_FALSE(s.SlotOnScreen(2)); // the second slot lies right of the window
}

} // namespace
} // namespace veltrik
