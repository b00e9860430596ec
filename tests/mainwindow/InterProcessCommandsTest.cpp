#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include <sys/stat.h>
#include <cstring>
#include <fstream>

#include "files/ProjectTestSupport.h"
#include "files/StructureCaptions.h"
#include "model/FileState.h"
#include "mainwindow/InterProcessCommands.h"
#include "mainwindow/StartupState.h"
#include "platform/LocalCommandChannel.h"
#include "platform/PreferenceFolder.h"
#include "model/TInstellingen.h"
#include "TestEnvironment.h"

namespace veltrik {
namespace {
using namespace test;

class InterProcessCommandsTest : public test::TProjectFixture {
protected:
    void SetUp() override
    {
        TProjectFixture::SetUp();
        IntegrationMode = true;
        AddRowToLiveModel(9, 0.0); // bars 1..8
    }
    void TearDown() override
    {
        ResetStartupState();
        TProjectFixture::TearDown();
    }
    static std::vector<int> VisibleBars()
    {
        std::vector<int> bars;
        for (int32_t i = 1; i <= BarCount; ++i)
            if (BarTable[i]->Visible)
                bars.push_back(i);
        return bars;
    }
    TRecordingMessageUi Messages;
};

TEST_F(InterProcessCommandsTest, DragSettingOfTheProgramIniFile)
{
    TTempFolder folder;
    const std::string kept = PreferenceFolder;
    PreferenceFolder = folder.Path + "/";
    // No ini file: dragging stays possible; the key switches it off or on.
    Instellingen->DragEnabled = 0;
    ReadDragSetting();
    EXPECT_EQ(Instellingen->DragEnabled, 1);
    for (const auto& [value, expected] : {std::pair{"0", 0}, std::pair{"1", 1}}) {
        std::ofstream(PreferenceFolder + ProgramIniName) << "[Geometry window]\nDrag is possible=" << value << "\n";
        ReadDragSetting();
        EXPECT_EQ(Instellingen->DragEnabled, expected) << value;
    }
    PreferenceFolder = kept;
}

TEST(TextStartsWith, ExactCaseSensitivePrefix)
{
    std::string rest = "x";
    EXPECT_TRUE(TextStartsWith("SAVE now", "SAVE", rest));
    EXPECT_EQ(rest, " now");
    EXPECT_FALSE(TextStartsWith("save", "SAVE", rest));
    EXPECT_EQ(rest, "");
    EXPECT_FALSE(TextStartsWith("SAV", "SAVE", rest));
    EXPECT_TRUE(TextStartsWith("SELECT:", "SELECT:", rest));
    EXPECT_EQ(rest, "");
}

TEST_F(InterProcessCommandsTest, SelectAndShowResults)
{
    EXPECT_EQ(HandleCommandText("SELECT:NONE"), 0);
    EXPECT_TRUE(VisibleBars().empty());
    HandleCommandText("SELECT:3");
    HandleCommandText("SELECT:7");
    EXPECT_EQ(VisibleBars(), (std::vector<int>{3, 7}));
    HandleCommandText("SELECT:99"); // outside the bar table: refused, nothing touched
    HandleCommandText("SELECT:0");
    EXPECT_EQ(VisibleBars(), (std::vector<int>{3, 7}));
    HandleCommandText("SELECT:x"); // not a number: the conversion error, nothing else
    EXPECT_EQ(Messages.Shown.size(), 1u);
    Messages.Clear();
    HandleCommandText("SHOWRESULTS:7");
    EXPECT_EQ(ShownResultKind, 7);
    std::vector<int> nodes;
    for (int32_t i = 1; i <= NodeCount; ++i)
        if (NodeTable[i]->Visible)
            nodes.push_back(i);
    EXPECT_EQ(nodes, (std::vector<int>{3, 4, 7, 8}));
    HandleCommandText("SELECT:ALL");
    EXPECT_EQ(VisibleBars().size(), 8u);
    HandleCommandText("select:none"); // lower case matches nothing
    EXPECT_EQ(VisibleBars().size(), 8u);
}

TEST_F(InterProcessCommandsTest, CurrentFileAndSaveAnswers)
{
    CurrentFileName = "/data/Hall.hqx";
    HasFileName = true;
    ModelChanged = false;
    EXPECT_EQ(HandleCommandText("CURRENTFILE:/DATA/hall.HQX"), 1); // the open file in other letter case
    EXPECT_EQ(NodeCount, 9);                                        // nothing reloaded
    EXPECT_EQ(HandleCommandText("CURRENTFILE:/data/Other.hqx"), 0); // the running copy keeps its model
    EXPECT_EQ(HandleCommandText("CURRENTFILE:"), 0);
    CurrentFileName.clear();
    HasFileName = false;
    EXPECT_EQ(HandleCommandText("CURRENTFILE:"), 1); // no file open: the empty name is the open one
    EXPECT_EQ(HandleCommandText("SAVE"), 0);          // unchanged: nothing to save
    IntegrationMode = false;
    EXPECT_EQ(HandleCommandText("CURRENTFILE:"), 0); // outside the integration mode: ignored
    HandleCommandText("SELECT:NONE");
    EXPECT_EQ(VisibleBars().size(), 8u);
}

TEST_F(InterProcessCommandsTest, CurrentFileAnswersOneOnlyForAFileThatWasRead)
{
    const std::string project = WriteProject("taken.hqx");
    const std::string damaged = Dir.File("damaged.hqx");
    {
        std::ofstream out(damaged, std::ios::binary);
        out << "not a project";
    }
    CurrentFileName.clear();
    HasFileName = false;
    ModelChanged = false;
    // The sender then opens the file itself.
    EXPECT_EQ(HandleCommandText("CURRENTFILE:" + damaged), 0);
    EXPECT_FALSE(Messages.Shown.empty());
    HasFileName = false;
    ModelChanged = false;
    EXPECT_EQ(HandleCommandText("CURRENTFILE:" + project), 1);
    EXPECT_EQ(BarCount, 8);
}

// A running window of this user that answers every text with Answer and keeps what it received.
class TTestReceiver {
public:
    TTestReceiver(const std::string& Caption, int32_t Answer, bool Silent = false)
    {
        if (Silent) {
            // Accepts connections and never says anything.
            const std::string folder = CommandSocketFolder();
            FPath = folder + "/" + MainWindowClassName + ".silent";
            FSilent = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, FPath.c_str(), sizeof address.sun_path - 1);
            unlink(FPath.c_str());
            bind(FSilent, reinterpret_cast<sockaddr*>(&address), sizeof address);
            listen(FSilent, 4);
            return;
        }
        FServer.SetCaption(Caption);
        // The test process plays the other program: its socket carries another name than our own.
        static int count = 0;
        EXPECT_TRUE(FServer.Open(std::string(MainWindowClassName) + ".peer" + std::to_string(++count)));
        FThread = std::thread([this, Answer] {
            while (!FStop) {
                FServer.ServeOne([this, Answer](const std::string& text) {
                    Received.push_back(text);
                    return Answer;
                });
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~TTestReceiver()
    {
        FStop = true;
        if (FThread.joinable())
            FThread.join();
        if (FSilent >= 0) {
            close(FSilent);
            unlink(FPath.c_str());
        }
    }
    std::vector<std::string> Received;

private:
    TCommandServer FServer;
    std::thread FThread;
    std::atomic<bool> FStop{false};
    int FSilent = -1;
    std::string FPath;
};

class HandOverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        FOld = old ? old : "";
        setenv("XDG_RUNTIME_DIR", Dir.Path.c_str(), 1);
    }
    void TearDown() override
    {
        if (FOld.empty())
            unsetenv("XDG_RUNTIME_DIR");
        else
            setenv("XDG_RUNTIME_DIR", FOld.c_str(), 1);
    }
    test::TTempFolder Dir;
    std::string FOld;
};

TEST_F(HandOverTest, TheFolderIsPrivate)
{
    const std::string folder = CommandSocketFolder();
    ASSERT_FALSE(folder.empty());
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    chmod(folder.c_str(), 0755); // opened to others: not used
    EXPECT_TRUE(CommandSocketFolder().empty());
    chmod(folder.c_str(), 0700);
}

TEST_F(HandOverTest, TheFileIsOfferedTwiceToTheWindowThatAccepts)
{
    TTestReceiver other("Another program", 1);
    TTestReceiver running("Halbek - Hall.hqx", 1);
    std::string peer;
    EXPECT_EQ(HandOverToRunningInstance("/data/Hall.hqx", &peer), 1);
    EXPECT_TRUE(other.Received.empty()); // its caption lacks the program's word
    EXPECT_EQ(running.Received, (std::vector<std::string>{"CURRENTFILE:/data/Hall.hqx", "CURRENTFILE:/data/Hall.hqx"}));
    EXPECT_NE(peer.find(".peer"), std::string::npos);
}

TEST_F(HandOverTest, NoWindowTakesTheFile)
{
    EXPECT_EQ(HandOverToRunningInstance("/data/Hall.hqx"), 0);
    TTestReceiver refusing("Halbek", 0);
    TTestReceiver silent("", 0, true);
    EXPECT_EQ(HandOverToRunningInstance("/data/Hall.hqx"), 0); // a silent peer is skipped
    EXPECT_EQ(refusing.Received.size(), 1u);
}

} // namespace
} // namespace veltrik
