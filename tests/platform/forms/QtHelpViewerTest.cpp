#include "platform/forms/QtHelpViewer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TestEnvironment.h"

namespace veltrik {
namespace {

TEST(QtHelpViewerTest, OpensAtAnExistingTopicOnly)
{
    test::TTempFolder folder;
    std::ofstream(folder.File("help.html")) << "<html><body><h1 id=\"Section1\">Start</h1>"
                                               "<p style=\"height:2000px\"></p><h2 id=\"Section360\">Loads</h2>"
                                               "</body></html>";
    TQtHelpViewer viewer;
    EXPECT_TRUE(viewer.ShowTopic(folder.File("help.html"), "Section360"));
    EXPECT_EQ(viewer.Window()->source().fragment(), "Section360");
    EXPECT_TRUE(viewer.Window()->isVisible());
    EXPECT_FALSE(viewer.ShowTopic(folder.File("help.html"), "Section36"));
    EXPECT_TRUE(viewer.ShowContents(folder.File("help.html")));
    EXPECT_FALSE(viewer.ShowContents(folder.File("missing.html")));
    EXPECT_FALSE(viewer.ShowTopic(folder.File("missing.html"), "Section1"));
}

} // namespace
} // namespace veltrik
