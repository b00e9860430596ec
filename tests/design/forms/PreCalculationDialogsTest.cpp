#include "design/forms/PreCalculationDialogs.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "platform/Messages.h"

namespace veltrik::test {
namespace {

class PreCalculationDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        CurrentLanguage = lngDutch;
        FSaved = UnitTable[1];
        UnitTable[1].Choice = 2; // cm ...
        UnitTable[1].Decimals = 1; // ... with one decimal
        LoadUnitLabels();
    }
    void TearDown() override
    {
        UnitTable[1] = FSaved;
        LoadUnitLabels();
        CurrentLanguage = lngEnglish;
    }
    static QString Text(QWidget* Dialog, int Item)
    {
        auto* l = Dialog->findChild<QLabel*>(QString("ID_%1").arg(Item));
        return l ? l->text() : QString();
    }

private:
    TUnitEntry FSaved;
};

TEST_F(PreCalculationDialogsTest, ShortBarNamesTheTestedLengthInTheUsersUnit)
{
    std::unique_ptr<TRepairQuestionDialog> d(TRepairQuestionDialog::ShortBar(7, 0.001, true));
    EXPECT_EQ(Text(d.get(), 2), "Staaf nr. 7 is korter dan 0.1000 cm.");
    EXPECT_EQ(Text(d.get(), 5), "cm");
    auto* edit = d->findChild<QLineEdit*>("ID_4");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "0.1000");
    EXPECT_TRUE(d->YesButton()->isVisibleTo(d.get()));
    EXPECT_EQ(d->YesButton()->text(), "&Ja");
    edit->setText("2.5");
    EXPECT_DOUBLE_EQ(d->EditedLength(), 0.025);
    d->adjustSize();
    d->grab().save("/tmp/veltrik_dlg5008.png");
    d->findChild<QPushButton*>("ID_1")->click();
    EXPECT_EQ(d->result(), mrOk);
}

TEST_F(PreCalculationDialogsTest, CloseNodesWithoutRepairHidesJa)
{
    std::unique_ptr<TRepairQuestionDialog> d(TRepairQuestionDialog::CloseNodes(3, 12, 0.01, false));
    EXPECT_EQ(Text(d.get(), 2), "Knoop nr. 3 en knoop nr. 12 bevinden zich");
    EXPECT_EQ(Text(d.get(), 3), "op minder dan 1.0000 cm van elkaar.");
    EXPECT_FALSE(d->YesButton()->isVisibleTo(d.get()));
    d->findChild<QLineEdit*>("ID_6")->setText("0,8");
    EXPECT_DOUBLE_EQ(d->EditedLength(), 0.008);
}

TEST_F(PreCalculationDialogsTest, SupportDialogTakesTheReinforcementTextsOnRequest)
{
    TCheckMessageDialog plain(5006);
    TCheckMessageDialog reinforcement(5011);
    EXPECT_TRUE(Text(&plain, 3).contains("steunpunten"));
    EXPECT_TRUE(Text(&reinforcement, 3).contains("betondekking"));
}

// The dialogs of the structure check say what they found, in every language (in English where a language
// has no text of its own), under a caption: never an empty box with only its buttons.
TEST_F(PreCalculationDialogsTest, EveryCheckDialogSpeaksInEveryLanguageUnderACaption)
{
    const struct {
        const char* Name;
        std::function<std::unique_ptr<QWidget>()> Make;
        std::vector<int> Items; // the labels that carry what was found
    } dialogs[] = {
        {"short bar", [] { return std::unique_ptr<QWidget>(TRepairQuestionDialog::ShortBar(7, 0.001, true)); }, {2, 3}},
        {"nodes too close",
         [] { return std::unique_ptr<QWidget>(TRepairQuestionDialog::CloseNodes(3, 12, 0.0, true)); }, {2, 3, 4}},
        {"too many freedoms", [] { return std::make_unique<TCheckMessageDialog>(5006); }, {2, 3}},
        {"concrete too small", [] { return std::make_unique<TCheckMessageDialog>(5011); }, {2, 3}},
    };
    for (const int language : {lngDutch, lngFrench, lngGerman, lngEnglish})
        for (const auto& d : dialogs) {
            SCOPED_TRACE(std::string(d.Name) + " in language " + std::to_string(language));
            CurrentLanguage = language;
            const std::unique_ptr<QWidget> w = d.Make();
            EXPECT_FALSE(w->windowTitle().trimmed().isEmpty());
            for (int item : d.Items)
                EXPECT_FALSE(Text(w.get(), item).trimmed().isEmpty()) << "item " << item;
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->isVisibleTo(w.get()))
                    EXPECT_FALSE(b->text().isEmpty()) << b->objectName().toStdString();
        }
}

} // namespace
} // namespace veltrik::test

#include "design/DesignRunProgress.h"
#include "design/forms/DesignRunWindows.h"

#include <QApplication>
#include <QProgressBar>

namespace veltrik::test {
namespace {

TEST(DesignRunWindowsTest, ReinforcementWindowShowsBarAndRunProgress)
{
    LanguageTableFileName = DefaultLanguageTableFileName();
    ASSERT_TRUE(LoadLanguageTable());
    TDlgID_5025 dialog;
    EXPECT_EQ(dialog.windowTitle(), "Halbek is designing the reinforcement....");
    InstallDesignRunWindows();
    auto window = CreateDesignWindow(TDesignWindow::Reinforcement);
    window->SetMessage("Bar 3");
    window->SetProgress(33.4);
    window->SetBarProgress(45, "-1");
    TDlgID_5025* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TDlgID_5025*>(w); d && d != &dialog)
            shown = d;
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->findChild<QLabel*>("ID_3")->text(), "Bar 3");
    EXPECT_EQ(shown->Overall->value(), 33);
    EXPECT_EQ(shown->ProgressBar1->value(), 45);
    window.reset();
    SetDesignWindowFactory(nullptr);
}

} // namespace
} // namespace veltrik::test
