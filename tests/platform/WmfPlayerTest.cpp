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
    for (auto kind : {TCanvasCall::MoveTo, TCanvasCall::LineTo, TCanvasCall::Polygon, TCanvasCall::FillRect,
                      TCanvasCall::Ellipse})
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
