#include "exchange/forms/XmlImportForms.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TestEnvironment.h"
#include "base/LanguageTable.h"
#include "exchange/xml/XmlImportWindows.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

std::string FileText(const std::string& Name)
{
    std::ifstream in(Name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(XmlImportForms, TheProgressWindowMovesItsBarAndExchangesItsOuterPictures)
{
    TXMLProgress progress;
    EXPECT_EQ(progress.size(), QSize(304, 123));
    EXPECT_TRUE(progress.windowFlags() & Qt::FramelessWindowHint);
    const int left = progress.Image1->x(), right = progress.Image2->x();
    progress.SwapPictures();
    EXPECT_EQ(progress.Image1->x(), right);
    EXPECT_EQ(progress.Image2->x(), left);
    progress.SetPosition(58);
    EXPECT_EQ(progress.ProgressBar1->value(), 58);

    // The installed windows: a progress window while the import runs, none after.
    InstallXmlImportWindows();
    XmlImportWindows.Get().OpenProgress();
    XmlImportWindows.Get().SetProgress(45);
    TXMLProgress* open = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<TXMLProgress*>(w); p && p != &progress)
            open = p;
    ASSERT_TRUE(open);
    EXPECT_EQ(open->ProgressBar1->value(), 45);
    XmlImportWindows.Get().CloseProgress();
    XmlImportWindows.Set(nullptr);
}

class XmlImportLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
    }
    void TearDown() override { ResetLanguageTable(); }

    test::TTempFolder Folder;
    TScriptedFileDialogs Dialogs;
    TRecordingMessageUi Messages;
};

TEST_F(XmlImportLog, SavesItsLinesAsATextFileAndSaysWhenItCannot)
{
    TImportIlvaroLog log;
    for (const char* line : {"Head", "", "HEA 200: bars 1, 2"})
        log.AddLine(line);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Head", "", "HEA 200: bars 1, 2"}));

    Dialogs.Choose(Folder.File("log.txt"), 1);
    QTest::mouseClick(log.Button2, Qt::LeftButton);
    EXPECT_EQ(FileText(Folder.File("log.txt")), "Head\n\nHEA 200: bars 1, 2\n");
    ASSERT_FALSE(Dialogs.Requests.empty());
    EXPECT_NE(Dialogs.Requests.back().Filter.find("(*.txt)|*.txt"), std::string::npos);

    // A file that cannot be written: a message naming it, and the window stays.
    const std::string folderAsFile = Folder.File("sub");
    std::filesystem::create_directory(folderAsFile);
    Dialogs.Choose(folderAsFile, 1);
    QTest::mouseClick(log.Button2, Qt::LeftButton);
    EXPECT_TRUE(Messages.TextWasShown(folderAsFile));

    // Cancel writes nothing.
    Messages.Clear();
    Dialogs.Cancel();
    QTest::mouseClick(log.Button2, Qt::LeftButton);
    EXPECT_TRUE(Messages.Shown.empty());

    // An empty log saves an empty file.
    TImportIlvaroLog empty;
    EXPECT_TRUE(empty.Lines().empty());
    EXPECT_TRUE(SaveImportLog(empty.Lines(), Folder.File("empty.txt")));
    EXPECT_EQ(FileText(Folder.File("empty.txt")), "");
}

} // namespace
} // namespace veltrik
