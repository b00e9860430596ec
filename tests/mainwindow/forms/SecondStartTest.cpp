#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>

#include <atomic>
#include <mutex>
#include <thread>

#include "TestEnvironment.h"
#include "mainwindow/StartupState.h"
#include "platform/LocalCommandChannel.h"

namespace veltrik {
namespace {

// A second start with a file name and "/TEKLA" offers the file to the running window and ends without a
// window of its own when that window takes it.
TEST(SecondStart, HandsTheFileToTheRunningWindowAndEnds)
{
    if (!QFileInfo::exists(VELTRIK_PROGRAM))
        GTEST_SKIP() << "the program is not built";
    test::TTempFolder dir;
    const QByteArray kept = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", dir.Path.c_str());

    TCommandServer receiver;
    receiver.SetCaption("Halbek - Hall.hqx");
    ASSERT_TRUE(receiver.Open(std::string(MainWindowClassName) + ".receiver"));
    std::mutex lock;
    std::vector<std::string> received;
    std::atomic<bool> stop{false};
    std::thread serve([&] {
        while (!stop) {
            receiver.ServeOne([&](const std::string& text) {
                std::lock_guard<std::mutex> guard(lock);
                received.push_back(text);
                return 1;
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });

    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString(dir.Path));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(dir.File("config")));
    second.setProcessEnvironment(env);
    second.start(VELTRIK_PROGRAM, {"/data/Hall.hqx", "/tekla"});
    const bool ended = second.waitForFinished(20000);
    if (!ended)
        second.kill();
    stop = true;
    serve.join();
    qputenv("XDG_RUNTIME_DIR", kept);

    EXPECT_TRUE(ended);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(received, (std::vector<std::string>{"CURRENTFILE:/data/Hall.hqx", "CURRENTFILE:/data/Hall.hqx"}));
}

} // namespace
} // namespace veltrik
