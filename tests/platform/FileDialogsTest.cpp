#include "platform/FileDialogs.h"

#include <gtest/gtest.h>

namespace veltrik {
namespace {

TEST(FileDialogs, FilterSplitsIntoDescriptionAndPatternPairs)
{
    using TPairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(SplitDialogFilter("DXF (*.dxf)|*.DXF|Veltrik (*.tv3)|*.tv3"),
              (TPairs{{"DXF (*.dxf)", "*.DXF"}, {"Veltrik (*.tv3)", "*.tv3"}}));
    EXPECT_EQ(SplitDialogFilter("DXF (*.dxf)|*.DXF|dangling"), (TPairs{{"DXF (*.dxf)", "*.DXF"}}));
    EXPECT_TRUE(SplitDialogFilter("").empty());
}

TEST(FileDialogs, WithoutDialogsEveryChoiceIsCancelled)
{
    TFileDialogRequest request;
    request.FileName = "kept";
    EXPECT_FALSE(FileDialogs().Execute(request));
    EXPECT_EQ(request.FileName, "kept");

    TScriptedFileDialogs dialogs;
    dialogs.Choose("/a/b.hqx", 2);
    dialogs.Choose("/a/c.hqx");
    dialogs.Cancel();
    request.FilterIndex = 1;
    EXPECT_TRUE(FileDialogs().Execute(request));
    EXPECT_EQ(request.FileName, "/a/b.hqx");
    EXPECT_EQ(request.FilterIndex, 2);
    request.FilterIndex = 1;
    EXPECT_TRUE(FileDialogs().Execute(request));
    EXPECT_EQ(request.FilterIndex, 1);
    EXPECT_FALSE(FileDialogs().Execute(request));
    EXPECT_FALSE(FileDialogs().Execute(request));
    EXPECT_EQ(dialogs.Requests.size(), 4u);
}

} // namespace
} // namespace veltrik
