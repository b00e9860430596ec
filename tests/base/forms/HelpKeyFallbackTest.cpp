// F1 in a window that does not answer it itself opens that window's page of the help; a window that answers it
// keeps its own answer, and the key never asks twice.

#include "base/forms/HelpKeyFallback.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

#include "base/ContextHelp.h"
#include "base/LanguageTable.h"
#include "base/forms/DialogItemMaker.h"
#include "platform/Folders.h"
#include "platform/HelpViewer.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

// A dialog with one field, named as a window of the program.
std::unique_ptr<QDialog> FallbackTestDialog(const char* Name)
{
    auto dialog = std::make_unique<QDialog>();
    dialog->setObjectName(Name);
    auto* layout = new QVBoxLayout(dialog.get());
    layout->addWidget(new QLineEdit(dialog.get()));
    return dialog;
}

// A window that takes F1 for a purpose of its own.
class TKeepsFOne : public QDialog {
protected:
    void keyPressEvent(QKeyEvent* Event) override
    {
        if (Event->key() == Qt::Key_F1) {
            ++Taken;
            Event->accept();
            return;
        }
        QDialog::keyPressEvent(Event);
    }

public:
    int Taken = 0;
};

class HelpKeyFallbackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FLanguage = CurrentLanguage;
        CurrentLanguage = 2;
        InstallHelpKeyFallback();
    }
    void TearDown() override
    {
        RemoveHelpKeyFallback();
        CurrentLanguage = FLanguage;
    }
    int FLanguage = 0;
};

TEST_F(HelpKeyFallbackTest, AWindowWithoutAHandlerOpensItsOwnPageOnce)
{
    struct TCase {
        const char* Window;
        const char* Topic;
    };
    // The font dialog has a page of its own; a window without one opens the top of the contents.
    const TCase cases[] = {{"DlgID_201", "Section195"}, {"dlghqxNaam", "Section165"}, {"NoSuchWindow", "Section1"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Window);
        TRecordingHelpViewer viewer;
        TRecordingMessageUi messages;
        std::unique_ptr<QDialog> dialog = FallbackTestDialog(c.Window);
        dialog->show();
        auto* field = dialog->findChild<QLineEdit*>();
        field->setFocus();
        QTest::keyClick(field, Qt::Key_F1);        // from a field
        QTest::keyClick(dialog.get(), Qt::Key_F1); // at the window itself
        ASSERT_EQ(viewer.Requests.size(), 2u);
        for (const auto& request : viewer.Requests) {
            EXPECT_EQ(request.File, ProgramFolder() + "HELP_Halbek_FR.html");
            EXPECT_EQ(request.Topic, c.Topic);
        }
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), 0); // no button pressed
        EXPECT_TRUE(messages.Shown.empty());
    }
}

// A window's own F1 (another page than its name gives, or a use of its own) is not doubled by the fallback,
// and other keys and F1 with a modifier pass untouched.
TEST_F(HelpKeyFallbackTest, AWindowThatAnswersFOneItselfKeepsItsAnswer)
{
    TRecordingHelpViewer viewer;
    std::unique_ptr<QDialog> own = FallbackTestDialog("DlgID_201");
    InstallHelpKey(own.get(), "DlgID_1020");
    own->show();
    QTest::keyClick(own->findChild<QLineEdit*>(), Qt::Key_F1);
    ASSERT_EQ(viewer.Requests.size(), 1u);
    EXPECT_EQ(viewer.Requests[0].Topic, "Section360");

    viewer.Requests.clear();
    TKeepsFOne keeps;
    keeps.setObjectName("DlgID_201");
    keeps.show();
    QTest::keyClick(&keeps, Qt::Key_F1);
    EXPECT_EQ(keeps.Taken, 1);
    EXPECT_TRUE(viewer.Requests.empty());

    std::unique_ptr<QDialog> plain = FallbackTestDialog("DlgID_201");
    plain->show();
    QTest::keyClick(plain.get(), Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(plain.get(), Qt::Key_F2);
    EXPECT_TRUE(viewer.Requests.empty());
}

// In a language without help F1 says so, once, instead of staying silent.
TEST_F(HelpKeyFallbackTest, ALanguageWithoutHelpSaysSo)
{
    // The program's text table, which holds that sentence, as the program has it loaded.
    if (LanguageTableFileName.empty()) {
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
    }
    CurrentLanguage = 4;
    TRecordingHelpViewer viewer;
    TRecordingMessageUi messages;
    std::unique_ptr<QDialog> dialog = FallbackTestDialog("DlgID_201");
    dialog->show();
    QTest::keyClick(dialog.get(), Qt::Key_F1);
    EXPECT_TRUE(viewer.Requests.empty());
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_FALSE(messages.Shown[0].Text.empty());
}

} // namespace
} // namespace veltrik
