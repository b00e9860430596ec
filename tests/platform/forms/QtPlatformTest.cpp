#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "TestEnvironment.h"
#include "platform/forms/QtDesktop.h"
#include "platform/forms/QtRunMonitor.h"

namespace veltrik {
namespace {

TEST(TQtRunMonitor, LetsPendingEventsThrough)
{
    TQtRunMonitor monitor;
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    for (int i = 0; i < 100 && !fired; ++i)
        monitor.ProcessEvents();
    EXPECT_TRUE(fired);
}

TEST(TQtDesktop, AMissingFileOrFolderFailsWithTheShellCodes)
{
    test::TTempFolder dir;
    TQtDesktop desktop;
    EXPECT_EQ(desktop.Open(dir.File("missing.pdf")), kOpenFileNotFound);
    EXPECT_EQ(desktop.Open(dir.File("no/such/folder/missing.pdf")), kOpenPathNotFound);
}

} // namespace
} // namespace veltrik
