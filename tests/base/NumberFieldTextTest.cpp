#include "base/NumberFieldText.h"

#include <gtest/gtest.h>

#include "base/NumberText.h"

namespace veltrik {
namespace {

TEST(NumberFieldText, RealTextCheck)
{
    struct TCase {
        const char* Text;
        bool Valid;
    };
    const TCase cases[] = {
        {"", true},     {"+", true},     {"-", true},    {".", true},   {",", true},      {"1.5", true},
        {"1,5", true},  {"-0,25", true}, {".5", true},   {"12.", true}, {"1.2,3", false}, {"1..2", false},
        {",,", false},  {"1e3", false},  {"1E3", false}, {" 1", false}, {"1 ", false},    {"1-", false},
        {"1+2", false}, {"--1", false},  {"abc", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(IsRealTextShort(c.Text), c.Valid);
    }
}

TEST(NumberFieldText, IntegerTextCheck)
{
    struct TCase {
        const char* Text;
        bool Valid;
    };
    const TCase cases[] = {
        {"", true},     {"+", true},    {"-", true},    {"0", true},   {"-12", true}, {"+7", true},
        {"1.0", false}, {"1,0", false}, {"1-2", false}, {" 1", false}, {"x", false},  {"--1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(IsIntegerText(c.Text), c.Valid);
    }
}

TEST(NumberFieldText, TextToIntegerAndBack)
{
    struct TCase {
        const char* Text;
        int Value;
    };
    const TCase cases[] = {
        {"", 0},
        {"-", 0},
        {"+", 0},
        {"42", 42},
        {"+42", 42},
        {"-42", -42},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483648},
        {"2147483648", 0},
        {"1.5", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(TextToInteger(c.Text), c.Value);
    }
    EXPECT_EQ(IntToTextWidth(0), "0");
    EXPECT_EQ(IntToTextWidth(-123), "-123");
    EXPECT_EQ(IntToTextWidth(2147483647), "2147483647");
}

TEST(NumberFieldText, TextToRealAcceptsPointOrComma)
{
    struct TCase {
        const char* Text;
        double Value;
    };
    const TCase cases[] = {
        {"", 0},
        {".", 0},
        {",", 0},
        {"1.5", 1.5},
        {"1,5", 1.5},
        {"-0,25", -0.25},
        {"+2.5", 2.5},
        {".5", 0.5},
        {",5", 0.5},
        {"12.", 12},
        {"-", 0},
        {"+", 0},
        {"abc", 0},
        {"1.2,3", 0},
        {"nan", 0},
        {"inf", 0},
        {"1e999", 0},
        {"+-1", 0},
        {"1234567.891", 1234567.891},
    };
    // Whatever decimal separator the user has set.
    for (char separator : {'.', ','}) {
        SetDecimalSeparator(separator);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.Text) + " with separator " + separator);
            EXPECT_EQ(TextToRealShort(c.Text), c.Value);
        }
    }
    SetDecimalSeparator('.');
}

} // namespace
} // namespace veltrik
