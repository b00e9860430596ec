#include "base/GeneralHelpers.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "FileTestHelpers.h"
#include "TestEnvironment.h"
#include "base/BlockFile.h"
#include "platform/Desktop.h"

namespace veltrik {
namespace {

using test::ReadAll;
using test::WriteAll;

std::string Pattern(size_t size)
{
    std::string s(size, '\0');
    for (size_t i = 0; i < size; ++i)
        s[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return s;
}

TEST(CopyFileContents, CopiesEveryByteAroundTheBlockSize)
{
    test::TTempFolder dir;
    for (size_t size :
         {size_t{0}, size_t{1}, size_t{8191}, size_t{8192}, size_t{8193}, size_t{2 * 8192}, size_t{3 * 8192 + 17}}) {
        SCOPED_TRACE(size);
        const std::string data = Pattern(size);
        WriteAll(dir.File("src"), data);
        WriteAll(dir.File("dst"), "a longer file that was there before the copy");
        CopyFileContents(dir.File("src"), dir.File("dst"));
        EXPECT_EQ(ReadAll(dir.File("dst")), data);
    }
    CopyFileContents(dir.File("dst"), dir.File("dst")); // onto itself: nothing is lost
    EXPECT_EQ(ReadAll(dir.File("dst")), Pattern(3 * 8192 + 17));
}

TEST(CopyFileContents, FailuresNameTheFileAndLeaveTheTargetAsItWas)
{
    test::TTempFolder dir;
    try {
        CopyFileContents(dir.File("missing"), dir.File("dst"));
        FAIL();
    } catch (const EInOutError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open " + dir.File("missing"));
    }
    WriteAll(dir.File("src"), Pattern(20000));
    try {
        CopyFileContents(dir.File("src"), dir.File("no/folder/dst"));
        FAIL();
    } catch (const EInOutError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file in " + dir.File("no/folder/dst"));
    }
    WriteAll(dir.File("dst"), "old");
    {
        test::TFileSizeLimit limit(10000); // the disk fills up in the middle of the copy
        EXPECT_THROW(CopyFileContents(dir.File("src"), dir.File("dst")), EInOutError);
    }
    EXPECT_EQ(ReadAll(dir.File("dst")), "old");
    EXPECT_EQ(test::FilesIn(dir.Path), (std::set<std::string>{"dst", "src"}));
}

TEST(ForceFolder, CreatesEveryMissingFolder)
{
    test::TTempFolder dir;
    EXPECT_TRUE(ForceFolder("/")); // the root, like a drive root, exists
    EXPECT_TRUE(ForceFolder(dir.Path));
    EXPECT_TRUE(ForceFolder(dir.File("a/b/c/")));
    EXPECT_TRUE(FolderExists(dir.File("a/b/c")));
    EXPECT_TRUE(ForceFolder(dir.File("a/b/c")));
    WriteAll(dir.File("file"), "");
    EXPECT_FALSE(ForceFolder(dir.File("file/below/deeper")));
    EXPECT_FALSE(FolderExists(dir.File("file")));
    EXPECT_FALSE(FolderExists(""));
    try {
        ForceFolder("");
        FAIL();
    } catch (const EInOutError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to create directory");
    }
}

TEST(GeneralHelpers, ProgramFileAndMemoryBlocks)
{
    EXPECT_TRUE(std::filesystem::is_regular_file(ModuleFileName()));
    char* p = static_cast<char*>(AllocMemBlock(64));
    ASSERT_NE(p, nullptr);
    p[63] = 1;
    FreeMemAndNil(p, 64);
    EXPECT_EQ(p, nullptr);
    FreeMemAndNil(p, 64); // nothing for null
    EXPECT_EQ(p, nullptr);
}

TEST(MessageDlgCaptions, EachButtonCarriesTheCaptionAtItsPosition)
{
    TRecordingMessageUi ui;
    ui.Answer(mrNo);
    EXPECT_EQ(MessageDlgCaptions("Delete?", "", TMsgDlgType::mtConfirmation,
                                 {TMsgDlgBtn::mbNo, TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, {"Nee", "Ja"}, 12),
              mrNo);
    ASSERT_EQ(ui.Shown.size(), 1u);
    const TMessageRequest& r = ui.Shown[0];
    EXPECT_EQ(r.Text, "Delete?");
    EXPECT_EQ(r.Caption, "");
    EXPECT_EQ(r.Type, TMsgDlgType::mtConfirmation);
    EXPECT_EQ(r.HelpContext, 12);
    // Each kind once, in the box's standard order.
    EXPECT_EQ(r.Buttons, (std::vector<TMsgDlgBtn>{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}));
    EXPECT_EQ(r.ButtonCaptions, (std::vector<std::string>{"Ja", "Nee"}));

    ui.Clear();
    MessageDlgCaptions("m", "c", TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel}, {"Go"}, 0);
    EXPECT_EQ(ui.Shown[0].ButtonCaptions, (std::vector<std::string>{"Go", ""})); // too few captions
}

TEST(MessageDlgOK, ShowsOneOkButtonAndReturnsOne)
{
    TRecordingMessageUi ui;
    ui.Answer(mrOk);
    EXPECT_EQ(MessageDlgOK("Read-only file", "Error", TMsgDlgType::mtError), 1);
    EXPECT_EQ(ui.Shown[0].Buttons, std::vector<TMsgDlgBtn>{TMsgDlgBtn::mbOK});
    EXPECT_EQ(ui.Shown[0].ButtonCaptions, std::vector<std::string>{"&OK"});
    EXPECT_EQ(ui.Shown[0].Caption, "Error");
}

TEST(ExploreWeb, ShowsTheShellFailureInItsOwnBox)
{
    struct TFakeDesktop : IDesktop {
        int Open(const std::string& target) override
        {
            Targets.push_back(target);
            return Result;
        }
        int Result = kOpenDone;
        std::vector<std::string> Targets;
    } desktop;
    IDesktop* previous = SetDesktop(&desktop);
    TRecordingMessageUi ui;
    struct Case {
        int result;
        const char* text;
    } cases[] = {
        {kOpenDone, nullptr},
        {33, nullptr},
        {0, "Error: Out of Memory"},
        {2, "Error: File not found"},
        {3, "Error: Directory not"},
        {11, "Error: Wrong format in EXE"},
        {31, "Error Nr: 31 in ShellExecute"},
        {32, "Error Nr: 32 in ShellExecute"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        ui.Clear();
        desktop.Result = c.result;
        ExploreWeb("mailto:support@example.com?subject=Halbek");
        if (!c.text) {
            EXPECT_TRUE(ui.Shown.empty());
            continue;
        }
        ASSERT_EQ(ui.Shown.size(), 1u);
        EXPECT_EQ(ui.Shown[0].Text, c.text);
        EXPECT_EQ(ui.Shown[0].Caption, "Error ExploreWeb");
        EXPECT_EQ(ui.Shown[0].Buttons, std::vector<TMsgDlgBtn>{TMsgDlgBtn::mbOK});
    }
    EXPECT_EQ(desktop.Targets.back(), "mailto:support@example.com?subject=Halbek");
    SetDesktop(previous);
}

} // namespace
} // namespace veltrik
