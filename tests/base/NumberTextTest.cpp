#include "base/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/Errors.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

// Sets the user's decimal separator for one test and puts the previous one back.
class TSeparatorScope {
public:
    explicit TSeparatorScope(char separator) : FPrevious(DecimalSeparator()) { SetDecimalSeparator(separator); }
    ~TSeparatorScope() { SetDecimalSeparator(FPrevious); }

private:
    char FPrevious;
};

struct TNumberCase {
    const char* Text;
    double Expected;
};

const TNumberCase kNumbers[] = {
    {"", 0},          {"1.25", 1.25},  {"1,25", 1.25},  {"-5", -5},    {"+5", 5},       {"0", 0},
    {"12", 12},       {".5", 0.5},     {"5.", 5},       {"-,5", -0.5}, {"1E5", 100000}, {"1e-5", 1e-5},
    {"2.5E+3", 2500}, {"2,5e3", 2500}, {"  2.5 ", 2.5}, // blanks around the number are allowed
    {"1e-400", 0},                                      // too small for a double: the nearest double
};

TEST(TextToReal, EitherSeparatorWhateverTheUsersOne)
{
    for (char separator : {'.', ','}) {
        TSeparatorScope scope(separator);
        for (const auto& c : kNumbers) {
            SCOPED_TRACE(::testing::Message() << "separator " << separator << " text [" << c.Text << "]");
            EXPECT_EQ(TextToReal(c.Text), c.Expected);
        }
    }
}

TEST(TextToReal, RefusesWhatIsNoNumber)
{
    TSeparatorScope scope('.');
    struct TCase {
        const char* Text;
        const char* Message; // names the text with ',' and '.' exchanged
    };
    const TCase cases[] = {
        {"abc", "'abc' is not a valid floating point value"},
        {"1,000.5", "'1.000,5' is not a valid floating point value"},
        {"1.2.3", "'1,2,3' is not a valid floating point value"},
        {"   ", "'   ' is not a valid floating point value"},
        {"-", "'-' is not a valid floating point value"},
        {".", "',' is not a valid floating point value"},
        {"1E", "'1E' is not a valid floating point value"},
        {"E5", "'E5' is not a valid floating point value"},
        {"1e5.5", "'1e5,5' is not a valid floating point value"},
        {"--1", "'--1' is not a valid floating point value"},
        {"1 2", "'1 2' is not a valid floating point value"},
        {"1-", "'1-' is not a valid floating point value"},
        {"0x10", "'0x10' is not a valid floating point value"},
        {"inf", "'inf' is not a valid floating point value"},
        {"nan", "'nan' is not a valid floating point value"},
        {"1e999", "'1e999' is not a valid floating point value"}, // too large for a double
        {"\t1", "'\t1' is not a valid floating point value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        try {
            TextToReal(c.Text);
            FAIL() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_STREQ(e.what(), c.Message);
        }
    }
}

TEST(TextToReal, ReadsDecimalsExactlyAsTheCompilerDoes)
{
    TSeparatorScope scope(',');
    EXPECT_EQ(TextToReal("0,1"), 0.1);
    EXPECT_EQ(TextToReal("123456,789e-3"), 123.456789);
    EXPECT_EQ(TextToReal("2,2250738585072014E-308"), 2.2250738585072014e-308);
    EXPECT_EQ(TextToReal("1,7976931348623157e308"), 1.7976931348623157e308);
}

TEST(IsRealText, UnfinishedTextsAreSilentOtherFailuresBeep)
{
    TRecordingMessageUi ui;
    struct TCase {
        const char* Text;
        bool Valid;
        int Beeps;
    };
    const TCase cases[] = {
        {"", false, 0},       {"-", false, 0},       {" ", false, 0},   {"   ", false, 0},
        {"      ", false, 0}, {"       ", false, 1}, {" -", false, 0},  {"- ", false, 0},
        {"  -", false, 0},    {" - ", false, 0},     {"-  ", false, 0}, {"x", false, 1},
        {"1-2", false, 1},    {"-5", true, 0},       {"2,5", true, 0},  {"1e3", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "[" << c.Text << "]");
        ui.Clear();
        EXPECT_EQ(IsRealText(c.Text), c.Valid);
        EXPECT_EQ(ui.Beeps, c.Beeps);
    }
}

TEST(IsRealTextInRange, BoundsAreInclusiveAndOnlyWhenAsked)
{
    TRecordingMessageUi ui;
    EXPECT_TRUE(IsRealTextInRange("5", true, true, 5, 10));
    EXPECT_TRUE(IsRealTextInRange("10", true, true, 5, 10));
    EXPECT_FALSE(IsRealTextInRange("4,99", true, true, 5, 10));
    EXPECT_FALSE(IsRealTextInRange("10.01", true, true, 5, 10));
    EXPECT_TRUE(IsRealTextInRange("4", false, true, 5, 10));
    EXPECT_TRUE(IsRealTextInRange("11", true, false, 5, 10));
    EXPECT_TRUE(IsRealTextInRange("", true, true, -1, 1)); // the empty text reads as 0
    EXPECT_FALSE(IsRealTextInRange("x", false, false, 0, 0));
    EXPECT_EQ(ui.Beeps, 0);
}

TEST(IsIntegerTextLong, SignThenDigits)
{
    struct TCase {
        const char* Text;
        bool Valid;
    };
    const TCase cases[] = {
        {"", true},     {"-", true},    {"+", true},   {"0", true},   {"-12", true},  {"+7", true},
        {"1-2", false}, {"1.0", false}, {" 1", false}, {"1 ", false}, {"--1", false}, {"a", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(IsIntegerTextLong(c.Text), c.Valid);
    }
}

} // namespace
} // namespace veltrik
