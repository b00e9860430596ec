#include "base/ReportFileError.h"

#include <gtest/gtest.h>

#include "base/LanguageTable.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

TEST(ReportFileErrorTest, KnownCodesShowTheirMessageOthersASentenceWithTheCode)
{
    ResetLanguageTable();
    LanguageTableFileName = DefaultLanguageTableFileName();
    ASSERT_TRUE(LoadLanguageTable());
    CurrentLanguage = lngEnglish;
    struct TCase {
        int Code;
        int Number;
        const char* Text;
    };
    const TCase cases[] = {
        {-33, 700, "The directory is full."},
        {-34, 706, "The disk is full."},
        {-36, 704, nullptr},
        {-39, 701, nullptr},
        {-43, 703, "The file was not found."},
        {-44, 705, nullptr},
        {-45, 702, nullptr},
        {2, 703, "The file was not found."},
        // A file cut short, a number that is not one, a write that failed: each says what is wrong.
        {100, 33857, "The file ends before its end: it is cut short or damaged. Nothing was read."},
        {106, 33858, "The file holds a number that is not one: it is damaged or of another kind. Nothing was read."},
        {101, 706, "The disk is full."},
        {-40, 0, "The file could not be read or written (error -40)."},
        {0, 0, "The file could not be read or written (error 0)."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        TRecordingMessageUi ui;
        ReportFileError(c.Code);
        ASSERT_EQ(ui.Shown.size(), 1u);
        EXPECT_EQ(ui.Shown[0].Number, c.Number);
        EXPECT_EQ(ui.Shown[0].Type, TMsgDlgType::mtError);
        EXPECT_FALSE(ui.Shown[0].Text.empty());
        if (c.Text) {
            EXPECT_EQ(ui.Shown[0].Text, c.Text);
        }
        EXPECT_EQ(ui.Beeps, 1);
    }
    ResetLanguageTable();
}

} // namespace
} // namespace veltrik
