#include "platform/Metafile.h"

#include <gtest/gtest.h>

#include "platform/TextEncoding.h"

namespace veltrik {
namespace {

TEST(MetafileTest, CanvasHandsItsCallsToThePictureWhenClosed)
{
    TMetafile page(100, 200, 600);
    {
        TMetafileCanvas canvas(page);
        canvas.LineTo(1, 2);
        EXPECT_TRUE(page.Calls.empty());
    }
    ASSERT_EQ(page.Calls.size(), 1u);
    EXPECT_EQ(page.Calls[0].Describe(), "LineTo(1,2)");
}

TEST(MetafileTest, NextPageStartsFromTheStateTheDrawingLeft)
{
    TMetafile first(10, 10, 96), second(10, 10, 96);
    TMetafileCanvas a(first);
    a.SetPenColor(clRed);
    a.SetPenWidth(4);
    a.SetPenStyle(TPenStyle::Dot);
    a.SetBrushStyle(TBrushStyle::Clear);
    a.SetFontName("Serif");
    a.SetFontSize(14);
    a.SetFontStyle(fsBold);
    a.SetFontColor(clNavy);
    a.SetBackgroundMode(TBackgroundMode::Transparent);
    a.MoveTo(7, 8);
    TMetafileCanvas b(second);
    b.TakeStateOf(a);
    b.Close();
    // Played on its own, the second page sets what the first had set.
    TRecordingCanvas replay;
    ReplayCanvasCalls(second.Calls, replay);
    EXPECT_EQ(replay.PenColor(), clRed);
    EXPECT_EQ(replay.PenWidth(), 4);
    EXPECT_EQ(replay.PenStyle(), TPenStyle::Dot);
    EXPECT_EQ(replay.BrushStyle(), TBrushStyle::Clear);
    EXPECT_EQ(replay.FontName(), "Serif");
    EXPECT_EQ(replay.FontSize(), 14);
    EXPECT_EQ(replay.FontStyle(), fsBold);
    EXPECT_EQ(replay.FontColor(), clNavy);
    EXPECT_EQ(replay.BackgroundMode(), TBackgroundMode::Transparent);
    EXPECT_EQ(replay.PenPos(), (TPoint{7, 8}));
}

TEST(MetafileTest, TextIsMeasuredAtThePicturesResolution)
{
    TMetafile page(100, 100, 600);
    int askedInch = 0;
    TMetafileCanvas measured(page, [&](const TFontSpec& font, int inch, const std::string& text) {
        askedInch = inch;
        return TSize{static_cast<int32_t>(text.size()) * font.Size, 1};
    });
    measured.SetFontSize(5);
    EXPECT_EQ(measured.TextExtent("abc"), (TSize{15, 1}));
    EXPECT_EQ(askedInch, 600);

    // The estimate: 12 pt at 600 dpi is an em of 100 pixels; 0.55 em a character, a cell of 1.15 em.
    TMetafileCanvas estimated(page);
    estimated.SetFontSize(12);
    EXPECT_EQ(estimated.TextExtent("abcd"), (TSize{220, 115}));
}

TEST(TextEncodingTest, Utf8ToWindows1252)
{
    struct TCase {
        const char* Utf8;
        const char* Bytes;
    };
    const TCase cases[] = {{"abc", "abc"},
                           {"é", "\xE9"},
                           {"€", "\x80"},
                           {"—", "\x97"},
                           {"Œ", "\x8C"},
                           {"ł", "?"},
                           {"中", "?"},
                           {"a\xFF"
                            "b",
                            "a?b"},
                           {"\xC3", "?"},
                           {"\xEF\xBF\xBD", "?"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Utf8);
        EXPECT_EQ(Utf8ToWindows1252(c.Utf8), c.Bytes);
    }
    // In XML text a character the code page lacks becomes a numeric character reference.
    EXPECT_EQ(Utf8ToWindows1252("ł é 中 \xFF", TUnmappable::XmlCharacterReference), "&#322; \xE9 &#20013; ?");
    // Every defined byte of the code page comes back from its UTF-8 form.
    for (int b = 0x20; b <= 0xFF; ++b) {
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D || b == 0x7F)
            continue;
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(one)), one) << b;
    }
}

} // namespace
} // namespace veltrik
