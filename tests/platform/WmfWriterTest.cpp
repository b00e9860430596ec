#include <algorithm>
#include "platform/WmfWriter.h"

#include <gtest/gtest.h>

#include "WmfTestReader.h"

namespace veltrik {
namespace {

using test::AsString;
using test::ReadWmf;

const std::vector<std::string> Prologue = {"WindowOrg(0,0)", "WindowExt(200,100)", "PolyFillMode(2)"};

std::vector<std::string> Expected(std::vector<std::string> body)
{
    std::vector<std::string> all = Prologue;
    all.insert(all.end(), body.begin(), body.end());
    all.push_back("EOF");
    return all;
}

TEST(WmfWriterTest, PlaceableHeaderCarriesBoxResolutionAndChecksum)
{
    TWmfWriter w(100, 50, 600);
    const std::string bytes = AsString(w.PlaceableBytes());
    // XOR of the ten words before the checksum, by hand: CDD7 ^ 9AC6 ^ 0064 ^ 0032 ^ 0258 = 551F.
    ASSERT_GE(bytes.size(), 22u);
    EXPECT_EQ(uint8_t(bytes[20]), 0x1F);
    EXPECT_EQ(uint8_t(bytes[21]), 0x55);
    const auto f = ReadWmf(bytes);
    EXPECT_EQ(f.Right, 100);
    EXPECT_EQ(f.Bottom, 50);
    EXPECT_EQ(f.Inch, 600);
    EXPECT_EQ(f.Objects, 0);
    EXPECT_EQ(f.Lines, (std::vector<std::string>{"WindowOrg(0,0)", "WindowExt(100,50)", "PolyFillMode(2)", "EOF"}));
}

TEST(WmfWriterTest, EmbeddedFormHasNoPlaceableHeader)
{
    TWmfWriter w(200, 100, 96);
    w.LineTo(3, 4);
    const std::string bytes = AsString(w.MetafileBytes());
    EXPECT_EQ(bytes.substr(0, 6), std::string("\x01\x00\x09\x00\x00\x03", 6));
    EXPECT_EQ(ReadWmf(bytes, false).Lines.size(), 8u);
}

TEST(WmfWriterTest, LinesShapesAndFillsBecomeRecordsWithObjectsMadeOnDemand)
{
    TWmfWriter w(200, 100, 96);
    w.SetPenColor(clRed);
    w.SetPenWidth(3);
    w.MoveTo(10, 20);
    w.LineTo(30, 40);
    w.LineTo(50, 20);
    w.SetPenStyle(TPenStyle::Dash);
    w.Polyline({{1, 2}, {3, 4}});
    w.SetBrushColor(clLime);
    w.Polygon({{0, 0}, {10, 0}, {5, 8}});
    w.Ellipse({5, 6, 25, 16});
    // Clockwise on the screen from 3 o'clock round to 12 o'clock: three quarters of the ellipse, which
    // the counter-clockwise metafile arc draws from 12 o'clock to 3 o'clock.
    w.Arc({0, 0, 20, 10}, {20, 5}, {10, 0}, true);
    w.FillRect({2, 3, 12, 8});
    w.SetBrushStyle(TBrushStyle::Clear);
    w.FillRect({2, 3, 12, 8}); // a clear brush fills nothing
    const auto f = ReadWmf(AsString(w.PlaceableBytes()));
    EXPECT_EQ(f.Lines, Expected({"Pen(0,3,ff)", "Select(0)", "MoveTo(10,20)", "LineTo(30,40)", "LineTo(50,20)",
                                 "Pen(1,3,ff)", "Select(1)", "Delete(0)", "Polyline((1,2),(3,4))", "Brush(0,ff00,0)",
                                 "Select(0)", "Polygon((0,0),(10,0),(5,8))", "Ellipse(5,6,25,16)",
                                 "Arc(0,0,20,10,from(10,0),to(20,5))", "PatBlt(2,3,10,5,f00021)"}));
    EXPECT_EQ(f.Objects, 2);
}

TEST(WmfWriterTest, HolesAreDrawnWithTheMergeNotPenAndTheCopyPenComesBack)
{
    TWmfWriter w(200, 100, 96);
    w.SetPenMode(TPenMode::MergePenNot);
    w.SetPenMode(TPenMode::MergePenNot);  // no second record
    w.MoveTo(0, 0);
    w.LineTo(5, 5);
    w.SetPenMode(TPenMode::Copy);
    const auto f = ReadWmf(AsString(w.PlaceableBytes()));
    EXPECT_EQ(std::count(f.Lines.begin(), f.Lines.end(), "Rop2(14)"), 1);
    EXPECT_EQ(f.Lines[f.Lines.size() - 2], "Rop2(13)");
}

TEST(WmfWriterTest, BrushStylesAndPenStylesMapToTheirCodes)
{
    struct TCase {
        TBrushStyle Brush;
        const char* Line;
    };
    const TCase cases[] = {{TBrushStyle::Solid, "Brush(0,0,0)"},      {TBrushStyle::Clear, "Brush(1,0,0)"},
                           {TBrushStyle::Horizontal, "Brush(2,0,0)"}, {TBrushStyle::Vertical, "Brush(2,0,1)"},
                           {TBrushStyle::FDiagonal, "Brush(2,0,2)"},  {TBrushStyle::BDiagonal, "Brush(2,0,3)"},
                           {TBrushStyle::Cross, "Brush(2,0,4)"},      {TBrushStyle::DiagCross, "Brush(2,0,5)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        TWmfWriter w(200, 100, 96);
        w.SetBrushColor(clBlack);
        w.SetBrushStyle(c.Brush);
        w.SetPenStyle(TPenStyle::Clear);
        w.Ellipse({0, 0, 4, 4});
        const auto f = ReadWmf(AsString(w.PlaceableBytes()));
        EXPECT_EQ(f.Lines[3], "Pen(5,1,0)");
        EXPECT_EQ(f.Lines[5], c.Line);
    }
}

TEST(WmfWriterTest, TextIsWrittenInWindows1252WithFontColoursAndAlignment)
{
    TWmfWriter w(200, 100, 600);
    w.SetFontName("Arial");
    w.SetFontSize(12); // 12 pt at 600 dpi: characters 100 pixels high
    w.SetFontStyle(fsBold | fsItalic);
    w.SetFontColor(clBlue);
    w.SetBrushColor(clYellow); // opaque text stands on the brush colour
    w.TextOut(10, 20, "é€x", TTextAnchor::Top);
    w.SetBackgroundMode(TBackgroundMode::Transparent);
    w.TextOut(10, 60, "ab", TTextAnchor::Baseline);
    w.SetBrushColor(clWhite);
    w.TextRect({0, 70, 100, 90}, 5, 72, "cell");
    const std::string bytes = AsString(w.PlaceableBytes());
    const auto f = ReadWmf(bytes);
    const std::vector<std::string> prologue = {"WindowOrg(0,0)", "WindowExt(200,100)", "PolyFillMode(2)"};
    std::vector<std::string> expected = prologue;
    for (const char* line : {"Font(-100,700,1,0,Arial)", "Select(0)", "TextAlign(0)", "BkMode(2)", "TextColor(ff0000)",
                             "BkColor(ffff)", "TextOut(10,20,\"é€x\")", "TextAlign(24)", "BkMode(1)",
                             "TextOut(10,60,\"ab\")", "Brush(0,ffffff,0)", "Select(1)", "PatBlt(0,70,100,20,f00021)",
                             "TextAlign(0)", "ExtTextOut(5,72,4,rect(0,70,100,90),\"cell\")", "EOF"})
        expected.push_back(line);
    EXPECT_EQ(f.Lines, expected);
    // The first text record byte by byte: 3 characters, padded to a word, then y and x.
    const test::TWmfRecord& text = f.Records[9];
    EXPECT_EQ(text.Params, (std::vector<uint8_t>{3, 0, 0xE9, 0x80, 'x', 0, 20, 0, 10, 0}));
}

// Turned text: a font whose escapement and orientation are the angle, centred on the middle of the top
// edge (about which the line turns), and the level font again for level text.
TEST(WmfWriterTest, TurnedTextUsesAFontWithTheAngleAboutTheMiddleOfItsTopEdge)
{
    TWmfWriter w(200, 100, 96);
    w.SetFontName("Arial");
    w.SetBackgroundMode(TBackgroundMode::Transparent);
    w.AngledTextOut(50, 40, "12.5", 450);
    w.TextOut(10, 20, "x", TTextAnchor::Top);
    const auto f = ReadWmf(AsString(w.PlaceableBytes()));
    std::vector<int> escapements;
    for (const auto& r : f.Records)
        if (r.Function == 0x02FB) {
            escapements.push_back(r.S(2));
            EXPECT_EQ(r.S(3), r.S(2));
        }
    EXPECT_EQ(escapements, (std::vector<int>{450, 0}));
    const auto at = [&](const std::string& line) {
        return std::find(f.Lines.begin(), f.Lines.end(), line) - f.Lines.begin();
    };
    EXPECT_LT(at("TextAlign(6)"), at("TextOut(50,40,\"12.5\")"));
    EXPECT_LT(at("TextOut(50,40,\"12.5\")"), at("TextAlign(0)"));
    EXPECT_LT(at("TextAlign(0)"), at("TextOut(10,20,\"x\")"));
    EXPECT_LT(at("TextOut(10,20,\"x\")"), static_cast<long>(f.Lines.size()));
}

TEST(WmfWriterTest, FontHeightFollowsPointsAndResolution)
{
    struct TCase {
        int Points, Inch, Height;
    };
    // Positive sizes ask for the characters (negative height), negative ones for the cell.
    const TCase cases[] = {{12, 600, -100}, {-10, 720, 100}, {8, 96, -11}, {10, 300, -42}, {0, 72, -8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Points << " pt at " << c.Inch);
        TWmfWriter w(200, 100, c.Inch);
        w.SetFontSize(c.Points);
        w.TextOut(0, 0, "a", TTextAnchor::Top);
        const auto f = ReadWmf(AsString(w.PlaceableBytes()));
        EXPECT_EQ(f.Records[3].S(0), c.Height);
    }
}

TEST(WmfWriterTest, ClipRegionIsSavedAndRestoredWithoutLosingSelectedObjects)
{
    TWmfWriter w(200, 100, 96);
    w.LineTo(1, 1);
    const TRegion ring =
        TRegion::Combine(TRegion::Rect(10, 10, 50, 50), TRegion::Rect(20, 20, 30, 30), TRegionOp::Diff);
    w.SetClipRegion(&ring);
    w.SetPenColor(clRed);
    w.LineTo(5, 5);
    w.SetClipRegion(nullptr);
    w.LineTo(6, 6);
    const TRegion nothing;
    w.SetClipRegion(&nothing);
    const auto f = ReadWmf(AsString(w.PlaceableBytes()));
    // The black pen was selected when the state was saved: it is deleted only after RestoreDC, which
    // also forgets the pen position.
    EXPECT_EQ(f.Lines, Expected({"Pen(0,1,0)", "Select(0)", "MoveTo(0,0)", "LineTo(1,1)", "SaveDC",
                                 "IntersectClip(10,10,50,50)", "ExcludeClip(20,20,30,30)", "Pen(0,1,ff)", "Select(1)",
                                 "LineTo(5,5)", "RestoreDC(-1)", "Select(1)", "Delete(0)", "MoveTo(5,5)", "LineTo(6,6)",
                                 "SaveDC", "IntersectClip(0,0,0,0)", "RestoreDC(-1)", "Select(1)"}));
}

TEST(WmfWriterTest, RegionsAreFilledAndFramedRectangleByRectangle)
{
    TWmfWriter w(200, 100, 96);
    w.FillRegion(TRegion::Combine(TRegion::Rect(0, 0, 4, 4), TRegion::Rect(10, 0, 12, 2), TRegionOp::Or), clRed);
    // A border 2 pixels wide at the sides and 1 high at top and bottom.
    w.FrameRegion(TRegion::Rect(0, 0, 10, 10), clBlack, 2, 1);
    const auto f = ReadWmf(AsString(w.PlaceableBytes()));
    EXPECT_EQ(f.Lines,
              Expected({"Brush(0,ff,0)", "Select(0)", "PatBlt(0,0,4,2,f00021)", "PatBlt(10,0,2,2,f00021)",
                        "PatBlt(0,2,4,2,f00021)", "Brush(0,0,0)", "Select(1)", "Delete(0)", "PatBlt(0,0,10,1,f00021)",
                        "PatBlt(0,1,2,8,f00021)", "PatBlt(8,1,2,8,f00021)", "PatBlt(0,9,10,1,f00021)"}));
}

TEST(WmfWriterTest, CoordinatesBeyondSixteenBitsAreClampedAndLongLinesSplit)
{
    TWmfWriter w(200, 100, 96);
    w.MoveTo(0, 0);
    w.LineTo(40000, -40000);
    std::vector<TPoint> many(40000);
    for (int i = 0; i < 40000; ++i)
        many[i] = {i % 1000, i / 1000};
    w.Polyline(many);
    const auto f = ReadWmf(AsString(w.PlaceableBytes()));
    EXPECT_EQ(f.Lines[6], "LineTo(32767,-32768)");
    ASSERT_EQ(f.Records.size(), 10u);
    EXPECT_EQ(f.Records[7].S(0), 32767);
    EXPECT_EQ(f.Records[8].S(0), 40000 - 32766);
    // The pieces share the point where they meet.
    EXPECT_EQ(f.Records[8].S(1), many[32766].X);
    EXPECT_EQ(f.Records[8].S(2), many[32766].Y);
}

TEST(WmfWriterTest, PicturesBecomeBottomUpBitmapsLaidOnWhite)
{
    TDecodedBitmap image{2, 2, {0xFFFF0000, 0x00000000, 0x800000FF, 0xFF00FF00}};
    auto decoder = [&](const TDeviceBitmap&, TDecodedBitmap& out) {
        out = image;
        return true;
    };
    TWmfWriter without(200, 100, 96);
    EXPECT_FALSE(without.StretchBitmap({1, "x.png"}, {0, 0, 2, 2}, {0, 0, 4, 4}));
    EXPECT_EQ(ReadWmf(AsString(without.PlaceableBytes())).Lines.size(), 4u);

    TWmfWriter w(200, 100, 96, {}, decoder);
    EXPECT_TRUE(w.StretchBitmap({1, "x.png"}, {0, 0, 2, 1}, {10, 20, 30, 40}));
    const auto f = ReadWmf(AsString(w.PlaceableBytes()));
    // The top row of the picture is the bottom-up bitmap's row 1.
    EXPECT_EQ(f.Lines[3], "StretchDIB(dst(10,20,20,20),src(0,1,2,1),cc0020)");
    const auto& p = f.Records[3].Params;
    const std::vector<uint8_t> header(p.begin() + 22, p.begin() + 22 + 16);
    EXPECT_EQ(header, (std::vector<uint8_t>{40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0}));
    // Rows of 8 bytes (6 padded), blue-green-red: half-transparent blue over white is (255, 127, 127).
    const std::vector<uint8_t> pixels(p.begin() + 62, p.end());
    EXPECT_EQ(pixels, (std::vector<uint8_t>{0xFF, 0x7F, 0x7F, 0x00, 0xFF, 0x00, 0, 0, //
                                            0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}));
}

TEST(WmfWriterTest, RecordedPictureIsWrittenAsIfDrawnOnTheWriter)
{
    TMetafile page(200, 100, 300);
    auto draw = [](ICanvas& c) {
        c.SetPenColor(clGreen);
        c.MoveTo(3, 4);
        c.LineTo(50, 60);
        c.SetFontSize(-9);
        c.TextOut(1, 2, "x", TTextAnchor::Baseline);
    };
    {
        TMetafileCanvas canvas(page);
        draw(canvas);
    }
    TWmfWriter direct(200, 100, 300);
    draw(direct);
    const std::vector<uint8_t> written = MetafileToWmf(page);
    EXPECT_EQ(written, direct.PlaceableBytes());
    const auto f = ReadWmf(AsString(written));
    EXPECT_EQ(f.Inch, 300);
    EXPECT_EQ(f.Right, 200);
}

} // namespace
} // namespace veltrik
