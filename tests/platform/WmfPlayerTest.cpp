// Playing the metafiles the writer makes: a drawing written and played back arrives as the same drawing,
// scaled into the destination; a file that is not such a metafile draws nothing.
#include "platform/WmfPlayer.h"

#include <gtest/gtest.h>

#include "platform/RecordingCanvas.h"
#include "platform/WmfWriter.h"

namespace veltrik {
namespace {

std::vector<uint8_t> Drawing()
{
    TWmfWriter w(200, 100, 96);
    w.SetPenColor(clRed);
    w.SetPenWidth(2);
    w.MoveTo(10, 10);
    w.LineTo(190, 90);
    w.SetBrushColor(clBlue);
    w.Polygon({{20, 20}, {60, 20}, {40, 60}});
    w.FillRect({100, 10, 120, 30});
    w.SetFontSize(10);
    w.TextOut(50, 70, "Kolom é", TTextAnchor::Baseline);
    const TRegion clip = TRegion::Rect(0, 0, 100, 100);
    w.SetClipRegion(&clip);
    w.Ellipse({150, 40, 170, 60});
    w.SetClipRegion(nullptr);
    return w.PlaceableBytes();
}

std::vector<std::string> Described(const TRecordingCanvas& c, TCanvasCall::TKind kind)
{
    std::vector<std::string> out;
    for (const TCanvasCall& call : c.Calls)
        if (call.Kind == kind)
            out.push_back(call.Describe());
    return out;
}

TEST(WmfPlayer, PlaysTheWritersRecordsAtTheirOwnSize)
{
    const std::vector<uint8_t> bytes = Drawing();
    int32_t w = 0, h = 0;
    ASSERT_TRUE(WmfPictureSize(bytes, w, h));
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 100);
    TRecordingCanvas canvas;
    ASSERT_TRUE(PlayWmf(bytes, canvas, {0, 0, 200, 100}));
    TRecordingCanvas direct;
    direct.MoveTo(10, 10);
    direct.LineTo(190, 90);
    direct.Polygon({{20, 20}, {60, 20}, {40, 60}});
    direct.FillRect({100, 10, 120, 30});
    direct.Ellipse({150, 40, 170, 60});
    for (auto kind :
         {TCanvasCall::MoveTo, TCanvasCall::LineTo, TCanvasCall::Polygon, TCanvasCall::FillRect, TCanvasCall::Ellipse})
        EXPECT_EQ(Described(canvas, kind), Described(direct, kind));
    bool red = false, blue = false, text = false;
    for (const TCanvasCall& c : canvas.Calls) {
        red = red || (c.Kind == TCanvasCall::SetPenColor && c.Args == std::vector<int64_t>{clRed});
        blue = blue || (c.Kind == TCanvasCall::SetBrushColor && c.Args == std::vector<int64_t>{clBlue});
        text = text || (c.Kind == TCanvasCall::TextOut && c.Text == "Kolom é");
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(blue);
    EXPECT_TRUE(text);
    EXPECT_FALSE(Described(canvas, TCanvasCall::SetClipRegion).empty());
}

TEST(WmfPlayer, ScalesIntoTheDestination)
{
    TRecordingCanvas canvas;
    ASSERT_TRUE(PlayWmf(Drawing(), canvas, {10, 20, 110, 70})); // half size, moved
    TRecordingCanvas direct;
    direct.MoveTo(15, 25);
    direct.LineTo(105, 65);
    EXPECT_EQ(Described(canvas, TCanvasCall::LineTo), Described(direct, TCanvasCall::LineTo));
    EXPECT_EQ(Described(canvas, TCanvasCall::MoveTo), Described(direct, TCanvasCall::MoveTo));
}

TEST(WmfPlayer, BitmapsComeBackAsTheirPixels)
{
    // A 3 x 2 picture: its top row red, green, half-transparent blue; its bottom row black, white, grey.
    const TDecodedBitmap image{3, 2, {0xFFFF0000, 0xFF00FF00, 0x800000FF, 0xFF000000, 0xFFFFFFFF, 0xFF808080}};
    TWmfWriter w(200, 100, 96, {}, [&](const TDeviceBitmap&, TDecodedBitmap& out) {
        out = image;
        return true;
    });
    ASSERT_TRUE(w.StretchBitmap({7, ""}, {0, 0, 3, 2}, {10, 20, 40, 40}));   // the whole picture, stretched
    ASSERT_TRUE(w.StretchBitmap({7, ""}, {1, 1, 3, 2}, {100, 50, 120, 60})); // its bottom row's right part
    w.MoveTo(0, 0);
    w.LineTo(5, 5);
    const std::vector<uint8_t> bytes = w.PlaceableBytes();

    TRecordingCanvas canvas;
    ASSERT_TRUE(PlayWmf(bytes, canvas, {0, 0, 100, 50})); // half size
    std::vector<const TCanvasCall*> pictures;
    for (const TCanvasCall& c : canvas.Calls)
        if (c.Kind == TCanvasCall::StretchPixels)
            pictures.push_back(&c);
    ASSERT_EQ(pictures.size(), 2u);
    // Laid on white as written: the half-transparent blue comes back as (255, 127, 127) reversed to RGB.
    const std::vector<uint32_t> rows{0xFFFF0000, 0xFF00FF00, 0xFF7F7FFF, 0xFF000000, 0xFFFFFFFF, 0xFF808080};
    for (const TCanvasCall* c : pictures) {
        EXPECT_EQ(c->Picture.Width, 3);
        EXPECT_EQ(c->Picture.Height, 2);
        EXPECT_EQ(c->Picture.Pixels, rows);
    }
    EXPECT_EQ(pictures[0]->Args, (std::vector<int64_t>{0, 0, 3, 2, 5, 10, 20, 20}));
    EXPECT_EQ(pictures[1]->Args, (std::vector<int64_t>{1, 1, 3, 2, 50, 25, 60, 30}));
    // Played into a metafile again, the bitmaps are written as they were read.
    TWmfWriter again(200, 100, 96);
    ASSERT_TRUE(PlayWmf(bytes, again, {0, 0, 200, 100}));
    TRecordingCanvas replayed;
    ASSERT_TRUE(PlayWmf(again.PlaceableBytes(), replayed, {0, 0, 100, 50}));
    std::vector<std::vector<int64_t>> args;
    for (const TCanvasCall& c : replayed.Calls)
        if (c.Kind == TCanvasCall::StretchPixels) {
            EXPECT_EQ(c.Picture.Pixels, rows);
            args.push_back(c.Args);
        }
    EXPECT_EQ(args, (std::vector<std::vector<int64_t>>{pictures[0]->Args, pictures[1]->Args}));
}

TEST(WmfPlayer, ABitmapItCannotReadIsPassedOver)
{
    const TDecodedBitmap image{2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF000000}};
    TWmfWriter w(200, 100, 96, {}, [&](const TDeviceBitmap&, TDecodedBitmap& out) {
        out = image;
        return true;
    });
    ASSERT_TRUE(w.StretchBitmap({7, ""}, {0, 0, 2, 2}, {10, 20, 30, 40}));
    w.MoveTo(0, 0);
    w.LineTo(5, 5);
    const std::vector<uint8_t> good = w.PlaceableBytes();
    // The bitmap's record: after the placeable header (22) and the metafile header (18), records of a size
    // in words, a function and their parameters; the information header is 22 bytes into the parameters.
    size_t record = 22 + 18;
    while (record + 6 <= good.size() && (good[record + 4] | good[record + 5] << 8) != 0x0F43)
        record += 2 * size_t(good[record] | good[record + 1] << 8);
    ASSERT_LT(record + 6, good.size());
    const size_t params = record + 6, info = params + 22;
    struct TCase {
        const char* Name;
        size_t At;
        uint8_t Value;
    };
    const TCase cases[] = {
        {"8 bits a pixel", info + 14, 8},
        {"compressed", info + 16, 1},
        {"taller than its record", info + 9, 0x40},
        {"no width", info + 4, 0},
        {"another raster operation", params + 2, 0x88},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<uint8_t> bytes = good;
        bytes[c.At] = c.Value;
        TRecordingCanvas canvas;
        ASSERT_TRUE(PlayWmf(bytes, canvas, {0, 0, 200, 100}));
        int pictures = 0, lines = 0;
        for (const TCanvasCall& call : canvas.Calls) {
            pictures += call.Kind == TCanvasCall::StretchPixels;
            lines += call.Kind == TCanvasCall::LineTo;
        }
        EXPECT_EQ(pictures, 0);
        EXPECT_EQ(lines, 1); // the rest of the picture still plays
    }
}

TEST(WmfPlayer, WhatItCannotPlayDrawsNothing)
{
    const std::vector<uint8_t> good = Drawing();
    std::vector<std::vector<uint8_t>> bad;
    bad.push_back({});
    bad.push_back(std::vector<uint8_t>(good.begin(), good.begin() + 30)); // cut short
    bad.push_back(std::vector<uint8_t>(good.begin(), good.end() - 6));    // no end record
    auto key = good;
    key[0] ^= 1;
    bad.push_back(key);
    auto checksum = good;
    checksum[20] ^= 1;
    bad.push_back(checksum);
    auto unknown = good;
    unknown[22 + 18 + 4] = 0x42; // the first record's function: not one the writer makes
    bad.push_back(unknown);
    auto huge = good;
    huge[22 + 18] = 0xFF; // the first record claims more words than the file holds
    huge[22 + 18 + 1] = 0xFF;
    bad.push_back(huge);
    for (size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(i);
        TRecordingCanvas canvas;
        EXPECT_FALSE(PlayWmf(bad[i], canvas, {0, 0, 200, 100}));
        EXPECT_TRUE(canvas.Calls.empty());
    }
}

} // namespace
} // namespace veltrik
