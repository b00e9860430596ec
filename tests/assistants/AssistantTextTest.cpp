// The assistants' number helpers: locale separator in, fixed layouts out.

#include "assistants/AssistantText.h"

#include <gtest/gtest.h>

namespace veltrik {
namespace {

class AssistantTextTest : public ::testing::Test {
protected:
    void SetUp() override { SetAssistantSeparators(',', '.'); }
    void TearDown() override { SetAssistantSeparators('.', 0); }
};

TEST_F(AssistantTextTest, FormatRealTakesWidthDecimalsAndTheLocaleSeparator)
{
    struct TCase {
        int Width, Decimals;
        float X;
        const char* Expected;
    };
    const TCase cases[] = {
        {16, 6, 1.5f, "        1,500000"},
        {0, 2, 1.5f, "1,50"},
        {-1, 2, 0.0f, ""},
        {0, -1, 2.5f, "2,5"},
        {0, -1, 3.0f, "3"},
        {10, 2, -12.345f, "    -12,35"},
        {4, 2, 123.5f, "123,50"}, // a number wider than its field is not cut
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Expected);
        EXPECT_EQ(FormatReal(c.Width, c.Decimals, c.X), c.Expected);
    }
    // A node 8 integer digits to the left needs all 16 characters: nothing stands between it and the next.
    EXPECT_EQ(FormatReal(16, 6, -12345678.0f), "-12345678,000000");
}

TEST_F(AssistantTextTest, FormatRealSignificantKeepsFiveDigits)
{
    std::string s;
    FormatRealSignificant(2, s, 123.456f);
    EXPECT_EQ(s, "  123,46");
    FormatRealSignificant(2, s, 0.1234567f);
    EXPECT_EQ(s, "  0,1235");
    FormatRealSignificant(2, s, -12345.6f);
    EXPECT_EQ(s, "  -12346");
    FormatRealSignificant(2, s, 0.0f);
    EXPECT_EQ(s, "  0,0000");
}

TEST_F(AssistantTextTest, TypedNumbersAreReadLeniently)
{
    EXPECT_EQ(ShortStrToIntLenient("12ab"), 12);
    EXPECT_EQ(ShortStrToIntLenient(""), 0);
    EXPECT_EQ(ShortStrToIntLenient("  -7 "), -7);
    EXPECT_EQ(ShortStrToIntLenient("500.00"), 500);
    EXPECT_DOUBLE_EQ(static_cast<double>(ShortStrToReal(" 2,5 ")), 2.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(ShortStrToReal("1.25x")), 1.25);
    EXPECT_DOUBLE_EQ(static_cast<double>(ShortStrToReal("abc")), 0.0);

    std::string s = "  12 34";
    EXPECT_EQ(TakeIntToken(s, true), 12);
    EXPECT_EQ(s, " 34");
    s = "1,5 2.25";
    EXPECT_DOUBLE_EQ(static_cast<double>(TakeRealToken(s, true)), 1.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(TakeRealToken(s, false)), 2.25);
    EXPECT_EQ(s, "2.25"); // S itself is trimmed
}

TEST_F(AssistantTextTest, AngleHelpers)
{
    EXPECT_NEAR(static_cast<double>(TanDeg(45)), 1.0, 1e-15);
    EXPECT_EQ(SafeTan(0), 0);
    // cos(pi/2) in long double is about 1e-20: below the limit, so no huge value comes back.
    EXPECT_EQ(SafeTan(3.14159265358979323846L / 2), 0);
    EXPECT_NEAR(static_cast<double>(SinDeg(30)), 0.5, 1e-15);
    EXPECT_NEAR(static_cast<double>(CosDeg(60)), 0.5, 1e-15);
    EXPECT_EQ(Sign(-3), -1);
    EXPECT_EQ(UpCaseUmlaut("\xC3\xA4"), "\xC3\x84");
    EXPECT_EQ(UpCaseUmlaut("q"), "Q");
}

TEST_F(AssistantTextTest, PointNearSegmentWithinFourPixels)
{
    // 10 pixels per metre: 4 pixels are 0.4 m.
    struct TCase {
        const char* Name;
        float X1, Y1, X2, Y2, PX, PY;
        bool Near;
    };
    const TCase cases[] = {
        {"on a level bar", 0, 0, 5, 0, 2.5f, 0.3f, true},      {"beside a level bar", 0, 0, 5, 0, 2.5f, 0.5f, false},
        {"beyond its end", 0, 0, 5, 0, 5.5f, 0, false},        {"on an upright bar", 1, 0, 1, 3, 1.2f, 2, true},
        {"beside an upright bar", 1, 0, 1, 3, 1.5f, 2, false}, {"on a sloping bar", 0, 0, 4, 4, 2.1f, 1.9f, true},
        {"off a sloping bar", 0, 0, 4, 4, 3, 1, false},        {"a bar of no length", 1, 1, 1, 1, 1, 1, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(PointNearSegment(10, 10, c.X1, c.Y1, c.X2, c.Y2, c.PX, c.PY), c.Near);
    }
}

} // namespace
} // namespace veltrik
