#include "platform/forms/QtCanvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <optional>

#include "base/DrawingDevice.h"
#include "platform/ScreenFonts.h"

namespace veltrik {
namespace {

class QtCanvasTest : public ::testing::Test {
protected:
    QtCanvasTest() : Image(100, 100, QImage::Format_RGB32)
    {
        Image.fill(Qt::white);
        Painter.begin(&Image);
        Canvas = std::make_unique<TQtCanvas>(Painter);
    }
    int Count(QColor colour)
    {
        Painter.end();
        int n = 0;
        for (int y = 0; y < Image.height(); ++y)
            for (int x = 0; x < Image.width(); ++x)
                n += Image.pixelColor(x, y) == colour ? 1 : 0;
        return n;
    }
    QColor At(int x, int y)
    {
        if (Painter.isActive())
            Painter.end();
        return Image.pixelColor(x, y);
    }

    QImage Image;
    QPainter Painter;
    std::unique_ptr<TQtCanvas> Canvas;
};

// Thin solid lines on a picture in memory are set without the painter; they must light the pixels the
// painter's own one-pixel pen lights, exactly along the axes and diagonals and all but a stray pixel on
// other slopes (where the two may round a half-way crossing apart), also where the picture's edge cuts.
TEST(QtCanvasLinesTest, ThinLinesLightThePixelsThePainterLights)
{
    struct TCase {
        TPoint A, B;
        int Width;
        bool Exact;
    };
    const TCase cases[] = {
        {{5, 10}, {60, 10}, 1, true},     {{60, 12}, {5, 12}, 1, true},      {{7, 3}, {7, 90}, 1, true},
        {{3, 3}, {50, 50}, 1, true},      {{50, 3}, {3, 50}, 1, true},       {{20, 20}, {20, 20}, 1, true},
        {{-30, 40}, {130, 40}, 1, true},  {{-10, -10}, {120, 120}, 1, true}, {{5, 5}, {80, 20}, 1, false},
        {{80, 21}, {5, 6}, 1, false},     {{10, 90}, {13, 2}, 1, false},     {{-500, 70}, {700, -20}, 1, false},
        {{5, 30}, {70, 30}, 2, true},     {{40, 5}, {40, 70}, 2, true},      {{5, 40}, {70, 61}, 2, false},
    };
    for (const TCase& c : cases) {
        QImage direct(100, 100, QImage::Format_RGB32), reference(100, 100, QImage::Format_RGB32);
        direct.fill(Qt::white);
        reference.fill(Qt::white);
        {
            QPainter p(&direct);
            TQtCanvas canvas(p);
            canvas.SetPenColor(clBlue);
            canvas.SetPenWidth(c.Width);
            canvas.Lines({c.A, c.B});
        }
        {
            QPainter p(&reference);
            p.setPen(QPen(Qt::blue, 1));
            p.drawLine(c.A.X, c.A.Y, c.B.X, c.B.Y);
            if (c.Width == 2) {
                const bool flat = std::abs(c.B.X - c.A.X) >= std::abs(c.B.Y - c.A.Y);
                p.drawLine(QLine(c.A.X, c.A.Y, c.B.X, c.B.Y).translated(flat ? 0 : 1, flat ? 1 : 0));
            }
        }
        int lit = 0, differing = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                const bool a = direct.pixel(x, y) != 0xffffffffu, b = reference.pixel(x, y) != 0xffffffffu;
                lit += b ? 1 : 0;
                differing += a != b ? 1 : 0;
            }
        SCOPED_TRACE(testing::Message() << c.A.X << "," << c.A.Y << " to " << c.B.X << "," << c.B.Y);
        EXPECT_GT(lit, 0);
        if (c.Exact)
            EXPECT_EQ(differing, 0);
        else
            EXPECT_LE(differing, 2 + lit / 8);
    }
}

// Each pixel of a thin line sits at the cross position rounded as the painter's fixed-point stepping
// rounds it, v0 + floor((32 (u - u0) dv + du) / (32 du)) along the main direction u, however long the
// line and however far outside the picture its ends lie.
TEST(QtCanvasLinesTest, ThinLinesFollowTheRoundingOfTheExactLine)
{
    uint64_t seed = 12345;
    auto next = [&](int64_t range) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int32_t>(static_cast<int64_t>((seed >> 33) % uint64_t(2 * range + 1)) - range);
    };
    // Lines whose main extent is a multiple of 32 land exactly on whole pixels part way along.
    std::vector<std::pair<TPoint, TPoint>> lines = {{{2, 10}, {66, 12}}, {{2, 10}, {98, 13}}, {{96, 70}, {0, 67}},
                                                    {{10, 2}, {12, 66}}, {{5, 5}, {69, -27}}};
    for (int i = 0; i < 400; ++i) {
        const int64_t range = i < 200 ? 150 : i < 300 ? 100000 : 2000000000;
        lines.push_back({{next(range) + 50, next(range) + 40}, {next(i % 3 == 0 ? 150 : range) + 50, next(range) + 40}});
    }
    for (const auto& [A, B] : lines) {
        QImage image(100, 80, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            TQtCanvas canvas(p);
            canvas.SetPenColor(clBlack);
            canvas.Lines({A, B});
        }
        QImage expected(100, 80, QImage::Format_RGB32);
        expected.fill(Qt::white);
        const bool flat = std::abs(int64_t(B.X) - A.X) >= std::abs(int64_t(B.Y) - A.Y);
        int64_t u0 = flat ? A.X : A.Y, v0 = flat ? A.Y : A.X, u1 = flat ? B.X : B.Y, v1 = flat ? B.Y : B.X;
        if (u1 < u0) {
            std::swap(u0, u1);
            std::swap(v0, v1);
        }
        const int64_t du = u1 - u0, dv = v1 - v0;
        for (int64_t u = std::max<int64_t>(u0, 0); u <= std::min<int64_t>(u1, flat ? 99 : 79); ++u) {
            __int128 n = __int128(32) * (u - u0) * dv + du, d = __int128(32) * du;
            const int64_t v = du == 0 ? v0 : v0 + static_cast<int64_t>(n >= 0 ? n / d : -((-n + d - 1) / d));
            const int64_t x = flat ? u : v, y = flat ? v : u;
            if (x >= 0 && x < 100 && y >= 0 && y < 80)
                expected.setPixel(static_cast<int>(x), static_cast<int>(y), 0xff000000u);
        }
        SCOPED_TRACE(testing::Message() << A.X << "," << A.Y << " to " << B.X << "," << B.Y);
        EXPECT_EQ(image, expected);
    }
}

// A two-pixel line is its one-pixel line and the twin one pixel further across the main direction (down
// when flat, right when steep), also where only the twin reaches into the picture or the edge cuts one.
TEST(QtCanvasLinesTest, TwoPixelLinesAreTheLineAndItsTwin)
{
    uint64_t seed = 777;
    auto next = [&](int64_t range) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int32_t>(static_cast<int64_t>((seed >> 33) % uint64_t(2 * range + 1)) - range);
    };
    // Along each edge: wholly outside but with the twin inside (top and left), and the twin just outside
    // (bottom and right); a point; short lines through the corners.
    std::vector<std::pair<TPoint, TPoint>> lines = {
        {{10, -1}, {90, -1}}, {{-1, 5}, {-1, 70}}, {{10, 79}, {90, 79}}, {{99, 5}, {99, 70}}, {{20, 20}, {20, 20}},
        {{-3, -2}, {3, 2}},   {{97, 78}, {103, 82}}, {{-1, 79}, {2, 76}}, {{10, -1}, {90, 0}}, {{-2, 5}, {-1, 70}}};
    for (int i = 0; i < 400; ++i) {
        const int64_t range = i < 250 ? 60 : i < 350 ? 100000 : 2000000000;
        lines.push_back({{next(range) + 50, next(range) + 40}, {next(i % 2 == 0 ? 8 : range) + 50, next(range) + 40}});
    }
    for (const auto& [A, B] : lines) {
        const auto draw = [](int Width, const std::vector<TPoint>& Ends) {
            QImage image(100, 80, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter p(&image);
            TQtCanvas canvas(p);
            canvas.SetPenColor(clBlack);
            canvas.SetPenWidth(Width);
            canvas.Lines(Ends);
            return image;
        };
        const bool flat = std::abs(int64_t(B.X) - A.X) >= std::abs(int64_t(B.Y) - A.Y);
        const int32_t dx = flat ? 0 : 1, dy = flat ? 1 : 0;
        SCOPED_TRACE(testing::Message() << A.X << "," << A.Y << " to " << B.X << "," << B.Y);
        EXPECT_EQ(draw(2, {A, B}), draw(1, {A, B, {A.X + dx, A.Y + dy}, {B.X + dx, B.Y + dy}}));
    }
}

// A clip of one rectangle bounds the lines set directly; a clip of several leaves them to the painter.
TEST(QtCanvasLinesTest, ThinLinesStayInsideTheClip)
{
    const TRegion clips[] = {TRegion::Rect(10, 10, 60, 50),
                             TRegion::Combine(TRegion::Rect(0, 0, 30, 100), TRegion::Rect(0, 0, 100, 30),
                                              TRegionOp::Or)};
    for (const TRegion& clip : clips) {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            TQtCanvas canvas(p);
            canvas.SetClipRegion(&clip);
            canvas.SetPenColor(clBlue);
            canvas.Lines({{0, 20}, {99, 20}, {20, 0}, {20, 99}, {0, 0}, {99, 99}, {99, 40}, {0, 45}});
        }
        int lit = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (image.pixel(x, y) != 0xffffffffu) {
                    ++lit;
                    EXPECT_TRUE(clip.Contains(x, y)) << x << "," << y;
                }
        EXPECT_GT(lit, 40);
    }
}

// Numbers are set from glyphs rendered once; they must look as the painter writes them (a clip over the
// whole picture makes the canvas hand the same text to the painter), in several colours and sizes.
TEST(QtCanvasLinesTest, NumbersLookAsThePainterWritesThem)
{
    struct TCase {
        std::string Text;
        TColor Colour;
        int Size;
    };
    const TCase cases[] = {{"16000", clBlack, 8}, {"-12.375", clRed, 10}, {"0", clBlue, 8}, {"1 234,5+", clBlack, 12}};
    for (const TCase& c : cases) {
        QImage direct(120, 40, QImage::Format_RGB32), reference(120, 40, QImage::Format_RGB32);
        for (QImage* image : {&direct, &reference}) {
            image->fill(Qt::white);
            QPainter p(image);
            TQtCanvas canvas(p);
            if (image == &reference) {
                const TRegion all = TRegion::Rect({0, 0, 120, 40});
                canvas.SetClipRegion(&all);
            }
            canvas.SetBackgroundMode(TBackgroundMode::Transparent);
            canvas.SetFontName("Arial");
            canvas.SetFontSize(c.Size);
            canvas.SetFontColor(c.Colour);
            canvas.TextOut(-2, 10, c.Text, TTextAnchor::Baseline); // the picture's edge cuts the first
            canvas.TextOut(100, 20, c.Text, TTextAnchor::Top);
        }
        // The glyphs may sit a fraction of a pixel apart where the font's advances are not whole pixels,
        // which moves the grey of the antialiased edges: the ink and where it lies must agree.
        auto ink = [](const QImage& image, QRect& box) {
            double sum = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb p = image.pixel(x, y);
                    if (p == 0xffffffffu)
                        continue;
                    sum += 3 * 255 - qRed(p) - qGreen(p) - qBlue(p);
                    box |= QRect(x, y, 1, 1);
                }
            return sum;
        };
        QRect boxDirect, boxReference;
        const double inkDirect = ink(direct, boxDirect), inkReference = ink(reference, boxReference);
        SCOPED_TRACE(c.Text);
        EXPECT_GT(inkReference, 1000);
        EXPECT_NEAR(inkDirect, inkReference, 0.05 * inkReference);
        EXPECT_LE(std::abs(boxDirect.left() - boxReference.left()), 1);
        EXPECT_LE(std::abs(boxDirect.right() - boxReference.right()), 1);
        EXPECT_EQ(boxDirect.top(), boxReference.top());
        EXPECT_EQ(boxDirect.bottom(), boxReference.bottom());
    }
}

// A number is laid glyph after glyph: written whole it must give, pixel for pixel, what its characters
// give written one by one at their advances, on a picture with lines under it, where the picture's edge
// or a clip cuts it, and on either side of the clip.
TEST(QtCanvasLinesTest, NumbersAreTheirCharactersPixelForPixel)
{
    const std::string texts[] = {"16000", "-12.375", "1 234,5+", "8"};
    const TPoint places[] = {{40, 20}, {-4, 12}, {105, 30}, {30, -3}, {50, 44}};
    const std::optional<TRegion> clips[] = {std::nullopt, TRegion::Rect(10, 8, 90, 40)};
    for (const std::string& text : texts)
        for (const TPoint at : places) {
            QImage unclipped; // the first clip is none
            for (const auto& clip : clips) {
                QImage whole(120, 48, QImage::Format_RGB32), single(120, 48, QImage::Format_RGB32),
                    lines(120, 48, QImage::Format_RGB32);
                for (QImage* image : {&whole, &single, &lines}) {
                    image->fill(Qt::white);
                    QPainter p(image);
                    TQtCanvas canvas(p);
                    canvas.SetPenColor(clBlue);
                    canvas.Lines({{0, 5}, {119, 40}, {0, 20}, {119, 20}, {60, 0}, {60, 47}});
                    if (image == &lines)
                        continue;
                    if (clip)
                        canvas.SetClipRegion(&*clip);
                    canvas.SetBackgroundMode(TBackgroundMode::Transparent);
                    canvas.SetFontName("Arial");
                    canvas.SetFontSize(-12);
                    canvas.SetFontColor(clRed);
                    if (image == &whole) {
                        canvas.TextOut(at.X, at.Y, text, TTextAnchor::Baseline);
                        continue;
                    }
                    int32_t x = at.X;
                    for (const char c : text) {
                        const std::string one(1, c);
                        canvas.TextOut(x, at.Y, one, TTextAnchor::Baseline);
                        x += canvas.TextExtent(one).Cx;
                    }
                }
                SCOPED_TRACE(testing::Message() << text << " at " << at.X << "," << at.Y << (clip ? " clipped" : ""));
                int differing = 0, inked = 0;
                for (int y = 0; y < 48; ++y)
                    for (int x = 0; x < 120; ++x) {
                        differing += whole.pixel(x, y) != single.pixel(x, y) ? 1 : 0;
                        inked += qRed(whole.pixel(x, y)) > 128 && qGreen(whole.pixel(x, y)) < 128 ? 1 : 0;
                        // Glyphs the clip cuts are set pixel by pixel, the others whole.
                        const QRgb expected = !clip                  ? whole.pixel(x, y)
                                              : clip->Contains(x, y) ? unclipped.pixel(x, y)
                                                                     : lines.pixel(x, y);
                        if (whole.pixel(x, y) != expected)
                            ADD_FAILURE() << "at " << x << "," << y;
                    }
                EXPECT_EQ(differing, 0);
                if (at.X > 0 && at.X < 60 && at.Y > 15 && !clip) {
                    EXPECT_GT(inked, 5);
                }
                if (!clip)
                    unclipped = whole;
            }
        }
}

// The widths of numbers are kept per font; they stay those the font measures, over many numbers and in
// two fonts in turn.
TEST(QtCanvasLinesTest, NumberWidthsAreTheFontsWidths)
{
    QImage image(50, 50, QImage::Format_RGB32);
    QPainter p(&image);
    TQtCanvas canvas(p);
    canvas.SetFontName("Arial");
    for (int round = 0; round < 2; ++round)
        for (const int size : {-10, -17}) {
            canvas.SetFontSize(size);
            QFont font = p.font();
            const QFontMetrics fm(font, &image);
            for (int n = -300; n <= 3000; n += (round == 0 ? 1 : 7)) {
                const std::string text = n % 5 == 0 ? std::to_string(n) + ".5" : std::to_string(n);
                ASSERT_EQ(canvas.TextExtent(text).Cx, fm.horizontalAdvance(QString::fromStdString(text))) << text;
            }
            EXPECT_EQ(canvas.TextExtent("12 kN").Cx, fm.horizontalAdvance("12 kN"));
        }
}

// Whole numbers are measured from a list by their value; each must keep the width the font gives it,
// next to texts that look like whole numbers but are not (a leading zero, too many digits).
TEST(QtCanvasLinesTest, WholeNumberWidthsAreTheFontsWidths)
{
    QImage image(50, 50, QImage::Format_RGB32);
    QPainter p(&image);
    TQtCanvas canvas(p);
    canvas.SetFontName("Arial");
    canvas.SetFontSize(-13);
    const QFontMetrics fm(p.font(), &image);
    const std::string texts[] = {"0",      "00",     "07",      "7",       "70",      "131071", "131072",
                                 "999999", "100000", "1000000", "16000",   "016000",  "1",      "11",
                                 "111",    "1111",   "11111",   "111111",  "1111111", "7",      "07"};
    for (int round = 0; round < 2; ++round) // the second round reads what the first kept
        for (const std::string& text : texts)
            EXPECT_EQ(canvas.TextExtent(text).Cx, fm.horizontalAdvance(QString::fromStdString(text))) << text;
}

// A text on an opaque background fills its cell in the brush colour before it is written; on a picture in
// memory the cell is set without the painter. It must give what the painter's own fill gives under the
// same text, where the picture's edge or a clip cuts the cell, and on a picture with an alpha channel.
TEST(QtCanvasLinesTest, OpaqueTextCellsAreThePaintersFill)
{
    const std::string texts[] = {"16000", "-12.375", "kN/m", "8"};
    const TPoint places[] = {{40, 20}, {-6, 12}, {100, 30}, {30, 4}, {50, 47}};
    const std::optional<TRegion> clips[] = {std::nullopt, TRegion::Rect(10, 8, 90, 40)};
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32})
        for (const TColor brush : {clYellow, clWhite})
            for (const std::string& text : texts)
                for (const TPoint at : places)
                    for (const auto& clip : clips) {
                        QImage opaque(120, 48, format), painted(120, 48, format);
                        for (QImage* image : {&opaque, &painted}) {
                            image->fill(Qt::gray);
                            QPainter p(image);
                            TQtCanvas canvas(p);
                            canvas.SetPenColor(clBlue);
                            canvas.Lines({{0, 5}, {119, 40}, {0, 20}, {119, 20}});
                            if (clip)
                                canvas.SetClipRegion(&*clip);
                            canvas.SetFontName("Arial");
                            canvas.SetFontSize(-12);
                            canvas.SetFontColor(clRed);
                            canvas.SetBrushColor(brush);
                            if (image == &opaque) {
                                canvas.SetBackgroundMode(TBackgroundMode::Opaque);
                            } else {
                                const TSize cell = canvas.TextExtent(text);
                                p.fillRect(QRect(at.X, at.Y, cell.Cx, cell.Cy), ToQColor(brush));
                                canvas.SetBackgroundMode(TBackgroundMode::Transparent);
                            }
                            canvas.TextOut(at.X, at.Y, text, TTextAnchor::Top);
                        }
                        SCOPED_TRACE(testing::Message() << text << " at " << at.X << "," << at.Y
                                                        << (clip ? " clipped" : "") << " format " << format);
                        int differing = 0;
                        for (int y = 0; y < 48; ++y)
                            for (int x = 0; x < 120; ++x)
                                differing += opaque.pixel(x, y) != painted.pixel(x, y) ? 1 : 0;
                        EXPECT_EQ(differing, 0);
                    }
}

// The style is kept with the font: set again it changes nothing, and the first style set counts also
// where the painter came with a bold font. The family is the one scripts/install-dependencies.sh installs
// with its bold and italic faces (the metric twin of "Arial"); its "W" is as wide in bold as in plain, so the
// text measured is one whose bold is wider.
TEST(QtCanvasLinesTest, FontStylesSetInTurnGiveTheirOwnWidths)
{
    QImage image(50, 50, QImage::Format_RGB32);
    QPainter p(&image);
    QFont bold = p.font();
    bold.setBold(true);
    p.setFont(bold);
    TQtCanvas canvas(p);
    canvas.SetFontName("Liberation Sans");
    canvas.SetFontSize(-20);
    QFont plainFont = p.font(), boldFont = p.font();
    plainFont.setBold(false);
    boldFont.setBold(true);
    const int plain = QFontMetrics(plainFont, &image).horizontalAdvance("abcdefgh");
    const int heavy = QFontMetrics(boldFont, &image).horizontalAdvance("abcdefgh");
    ASSERT_NE(plain, heavy);
    for (const unsigned style : {0u, 0u, fsBold, fsBold, 0u, fsBold | fsItalic, fsBold, 0u}) {
        canvas.SetFontStyle(style);
        EXPECT_EQ(canvas.TextExtent("abcdefgh").Cx, (style & fsBold) ? heavy : plain) << style;
        EXPECT_EQ(p.font().bold(), (style & fsBold) != 0);
        EXPECT_EQ(p.font().italic(), (style & fsItalic) != 0);
    }
}

TEST_F(QtCanvasTest, FillRectExcludesRightAndBottom)
{
    Canvas->SetBrushColor(clRed);
    Canvas->FillRect({10, 10, 20, 30});
    EXPECT_EQ(Count(Qt::red), 10 * 20);
    EXPECT_EQ(At(10, 10), QColor(Qt::red));
    EXPECT_EQ(At(20, 10), QColor(Qt::white));
}

TEST_F(QtCanvasTest, RegionFillMatchesThePixelSetOfTheRegion)
{
    const TRegion triangle = TRegion::Polygon({{0, 0}, {10, 0}, {0, 10}});
    Canvas->FillRegion(triangle, clBlue);
    EXPECT_EQ(Count(Qt::blue), 45); // as counted by hand in the region tests
}

TEST_F(QtCanvasTest, ClipRegionRestrictsLaterDrawing)
{
    const TRegion clip = TRegion::Rect(0, 0, 50, 100);
    Canvas->SetClipRegion(&clip);
    Canvas->SetBrushColor(clGreen);
    Canvas->FillRect({0, 0, 100, 10});
    Canvas->SetClipRegion(nullptr);
    Canvas->FillRect({0, 90, 100, 100});
    EXPECT_EQ(Count(QColor(0, 128, 0)), 50 * 10 + 100 * 10);
}

// The canvas keeps what it found of its picture (the pixels it may set directly) from one line to the next;
// a clip or a pen mode it sets afterwards must count for the next line all the same.
TEST_F(QtCanvasTest, ClipAndPenModeSetBetweenLinesCountForTheNextLine)
{
    Canvas->SetPenColor(clBlue);
    Canvas->Lines({{0, 10}, {99, 10}});
    const TRegion left = TRegion::Rect(0, 0, 40, 100);
    Canvas->SetClipRegion(&left);
    Canvas->Lines({{0, 20}, {99, 20}});
    Canvas->SetClipRegion(nullptr);
    Canvas->Lines({{0, 30}, {99, 30}});
    // Not-xor in blue on white gives blue, and blue on blue gives white: drawn twice, the line is gone.
    Canvas->SetPenMode(TPenMode::NotXor);
    Canvas->Lines({{0, 40}, {99, 40}});
    Canvas->Lines({{0, 40}, {99, 40}});
    Canvas->SetPenMode(TPenMode::Copy);
    Canvas->Lines({{0, 50}, {99, 50}});
    const QColor blue(0, 0, 255), white(255, 255, 255);
    EXPECT_EQ(Count(blue), 100 + 40 + 100 + 100);
    EXPECT_EQ(At(99, 10), blue);
    EXPECT_EQ(At(39, 20), blue);
    EXPECT_EQ(At(40, 20), white);
    EXPECT_EQ(At(99, 30), blue);
    EXPECT_EQ(At(50, 40), white);
    EXPECT_EQ(At(99, 50), blue);
}

TEST_F(QtCanvasTest, FrameRegionDrawsABorderInside)
{
    Canvas->FrameRegion(TRegion::Rect(10, 10, 30, 30), clBlack, 2, 1);
    // 20 x 20 square minus the 16 x 18 inside.
    EXPECT_EQ(Count(Qt::black), 400 - 16 * 18);
}

TEST_F(QtCanvasTest, QuarterArcStaysInItsQuarter)
{
    Canvas->Arc({0, 0, 100, 100}, {50, 0}, {100, 50}, true); // top to right, clockwise
    Painter.end();
    int topRight = 0, elsewhere = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (Image.pixelColor(x, y) != QColor(Qt::white))
                (x >= 49 && y <= 51 ? topRight : elsewhere)++;
    EXPECT_GT(topRight, 50);
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(QtCanvasTest, OpaqueTextSitsOnItsBaselineInTheBrushColour)
{
    Canvas->SetFontSize(-20);
    const TSize extent = Canvas->TextExtent("WWW");
    EXPECT_GT(extent.Cx, 20);
    EXPECT_NEAR(extent.Cy, 27, 1); // a cell of 20 points at the image's 96 dots per inch: 26.7 pixels
    Canvas->SetBrushColor(clYellow);
    Canvas->SetFontColor(clBlack);
    Canvas->TextOut(5, 50, "WWW", TTextAnchor::Baseline);
    Painter.end();
    int dark = 0, darkBelowBaseline = 0, background = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (qGray(Image.pixel(x, y)) < 80) {
                ++dark;
                darkBelowBaseline += y > 50 ? 1 : 0;
            } else if (Image.pixelColor(x, y) == QColor(Qt::yellow)) {
                ++background;
                EXPECT_GE(x, 5);
            }
    EXPECT_GT(dark, 20);
    EXPECT_EQ(darkBelowBaseline, 0); // W has no descender
    EXPECT_GT(background, extent.Cx * extent.Cy / 3);
}

TEST_F(QtCanvasTest, DeviceScaleReachesThePixels)
{
    ResetDrawingDevice();
    StartDrawingDevice();
    DevSetCanvas(Canvas.get());
    DeviceScale = 2.5;
    DeviceOrigin = {10, 20};
    DevFillRect({0, 0, 3, 4}, clRed); // (10, 20) to (18, 30): 8 x 10
    ResetDrawingDevice();
    EXPECT_EQ(Count(Qt::red), 80);
}

TEST(QtScreenFontsTest, TheNamesTheDrawingCodeAsksForAreAlwaysThere)
{
    InstallQtScreenFonts();
    int index = 0;
    FindFontIndex("MS Sans Serif", index);
    ASSERT_GE(index, 0);
    EXPECT_EQ(ScreenFonts()[static_cast<size_t>(index)], "MS Sans Serif");
    SetScreenFonts({});
}

} // namespace
} // namespace veltrik
