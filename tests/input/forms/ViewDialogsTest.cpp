#include "input/forms/TDlgID_198.h"
#include "input/forms/TDlgID_201.h"
#include "input/forms/TDlgID_396.h"
#include "input/forms/TDlgID_400.h"
#include "input/forms/TDlgID_6002.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>

#include "base/MessageTexts.h"
#include "DialogDriving.h"
#include "base/DialogTestState.h"
#include "base/MainWindowLink.h"
#include "files/Preferences.h"
#include "files/ReportSettings.h"
#include "input/GraphDefinitionsCommand.h"
#include "input/forms/InputDialogs.h"
#include "model/GraphDefinition.h"
#include "model/ModelBlockSettings.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TInstellingen.h"
#include "model/TableEditing.h"
#include "platform/Messages.h"
#include "platform/ScreenFonts.h"
#include "platform/forms/QtCanvas.h"

namespace veltrik {
namespace {

using test::ClickItem;
using test::Item;
using test::TypeInto;

class TStepLink : public IMainWindowLink {
public:
    TStepLink() { FPrevious = SetMainWindowLink(this); }
    ~TStepLink() override { SetMainWindowLink(FPrevious); }
    int GetCurrentStep() override { return Step; }
    int Step = 1;

private:
    IMainWindowLink* FPrevious;
};

class ViewDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ResetDialogState();
        ResetStructureModel();
        ResetModelBlockSettings();
        UnitTable[1].Choice = 3; // lengths in m, with four decimals
        UnitTable[1].Decimals = 4;
        LoadUnitLabels();
    }
    void TearDown() override
    {
        ResetModelBlockSettings();
        ResetStructureModel();
        test::ResetDialogState();
    }
    TRecordingMessageUi Messages;
};

TEST_F(ViewDialogsTest, GridStepMustExceedNineTenthsOfAMillimetre)
{
    ModelViewState.GridStep[0] = ModelViewState.GridStep[1] = 0.5;
    ModelViewState.GridStep[2] = 0.25;
    test::WhenShown([this](QWidget* d) {
        EXPECT_FALSE(Item(d, 10)->isVisible()); // the z step is not offered
        TypeInto(d, 8, "0.0009");
        ClickItem(d, 1);
        EXPECT_TRUE(Messages.WasShown(mtxGridStepTooSmall));
        EXPECT_TRUE(d->isVisible());
        TypeInto(d, 8, "x");
        Messages.Clear();
        ClickItem(d, 1);
        EXPECT_TRUE(Messages.WasShown(129));
        TypeInto(d, 8, "0.001");
        ClickItem(d, 1);
    });
    EXPECT_EQ(ShowGridDialogForm(), mrOk);
    EXPECT_DOUBLE_EQ(ModelViewState.GridStep[0], 0.001);
    EXPECT_DOUBLE_EQ(ModelViewState.GridStep[1], 0.5);
    EXPECT_DOUBLE_EQ(ModelViewState.GridStep[2], 0.25);
}

TEST_F(ViewDialogsTest, NodePromptKeepsToTheNodesOfTheModel)
{
    AddModelNode(0, 0, 0);
    AddModelNode(1, 0, 0);
    AddModelNode(2, 0, 0);
    struct Case {
        const char* text;
        int message;
    };
    const Case refused[] = {{"0", 136}, {"4", 136}, {"x", 128}};
    test::WhenShown([&](QWidget* d) {
        for (const Case& c : refused) {
            Messages.Clear();
            TypeInto(d, 4, c.text);
            ClickItem(d, 1);
            EXPECT_TRUE(Messages.WasShown(c.message)) << c.text;
            EXPECT_TRUE(d->isVisible());
        }
        TypeInto(d, 4, "+3");
        ClickItem(d, 1);
    });
    int32_t n = 0;
    EXPECT_TRUE(AskNumberForm(false, n));
    EXPECT_EQ(n, 3);

    test::WhenShown([&](QWidget* d) {
        Messages.Clear();
        TypeInto(d, 4, "1");
        ClickItem(d, 1); // no bars
        EXPECT_TRUE(Messages.WasShown(137));
        ClickItem(d, 2);
    });
    EXPECT_FALSE(AskNumberForm(true, n));
    EXPECT_EQ(n, 0);
}

TEST_F(ViewDialogsTest, DataDisplayCancelRestoresEverything)
{
    TStepLink link;
    link.Step = 1;
    Instellingen->SectionHeight = 75;
    PrintDisplayOptions.fill(0);
    uint8_t flags[40] = {};
    test::WhenShown([](QWidget* d) {
        TypeInto(d, 51, "120");
        auto* target = qobject_cast<QComboBox*>(Item(d, 3));
        target->setCurrentIndex(3); // the fourth target
        qobject_cast<QCheckBox*>(Item(d, 5))->setChecked(true);
        target->setCurrentIndex(0); // stores the fourth target's boxes
        ClickItem(d, 2);
    });
    EXPECT_EQ(ShowDataDisplayDialog(0, flags), mrCancel);
    EXPECT_EQ(Instellingen->SectionHeight, 75);
    EXPECT_EQ(PrintDisplayOptions[0], 0);

    // Accepted: the typed height stays, the flags come back to the caller.
    test::WhenShown([](QWidget* d) {
        TypeInto(d, 51, "120");
        qobject_cast<QCheckBox*>(Item(d, 6))->setChecked(true); // hinges of view 1
        ClickItem(d, 1);
    });
    EXPECT_EQ(ShowDataDisplayDialog(0, flags), mrOk);
    EXPECT_EQ(Instellingen->SectionHeight, 120);
    EXPECT_EQ(flags[3 * 1 + 0], 1);
}

// "Gegevens algemeen..." of the graph definitions opens the data-display dialog in mode 1 on the current
// definition's display flags: OK changes the working definition, Cancel leaves it, and the preferences'
// table waits for the graph dialog's own OK.
TEST_F(ViewDialogsTest, TheGraphDefinitionsEditTheirDisplayFlagsInTheDataDisplayDialog)
{
    InstallInputDialogs();
    TGraphDefinition a{};
    SetGraphDefinitionName(a, "Alpha");
    Prefs.GraphDefinitions = {a};
    Prefs.ChosenGraphDefinition = 1;
    TDlgID_6002 dialog;
    const struct {
        const char* Name;
        int Button;
        uint8_t Hinges; // the hinges flag of view 1 after the dialog
    } cases[] = {{"cancelled", 2, 0}, {"accepted", 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        bool shown = false;
        test::WhenShown([&](QWidget* d) {
            shown = d->objectName() == "DlgID_400";
            qobject_cast<QCheckBox*>(Item(d, 6))->setChecked(true); // hinges of view 1
            ClickItem(d, c.Button);
        });
        dialog.Behandel(14);
        EXPECT_TRUE(shown);
        EXPECT_EQ(GraphDisplayFlags(dialog.Working().Items[0])[3 * 1 + 0], c.Hinges);
        EXPECT_EQ(GraphDisplayFlags(Prefs.GraphDefinitions[0])[3], 0);
    }
    EXPECT_TRUE(Messages.Shown.empty()); // no "not in this build"
    dialog.Behandel(1);
    EXPECT_EQ(GraphDisplayFlags(Prefs.GraphDefinitions[0])[3], 1);
    EXPECT_EQ(GraphDisplayFlags(ActiveGraphDefinition)[3], 1);
    SetDataDisplayDialogOpener({});
    Prefs.GraphDefinitions.clear();
    ActiveGraphDefinition = {};
}

TEST_F(ViewDialogsTest, DataDisplayInTheAnalysisStepShowsTheFourthTarget)
{
    TStepLink link;
    link.Step = 3;
    uint8_t flags[40] = {};
    TDlgID_400 d(0, flags);
    d.show();
    EXPECT_EQ(d.Target(), 4);
    EXPECT_EQ(qobject_cast<QComboBox*>(d.DialogItem(3))->currentIndex(), 3);
    EXPECT_TRUE(d.DialogItem(51)->isVisible());
    EXPECT_FALSE(d.DialogItem(19)->isVisible());
    d.reject();
}

TEST_F(ViewDialogsTest, FontSizeFromFiveToTwentyFour)
{
    InstallQtScreenFonts();
    struct Case {
        const char* size;
        int message; // 0: taken
    };
    const Case cases[] = {{"4", 131}, {"25", 131}, {"x", 128}, {"5", 0}, {"24", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        Messages.Clear();
        test::WhenShown([&](QWidget* d) {
            TypeInto(d, 7, c.size);
            ClickItem(d, 1);
            if (d->isVisible())
                ClickItem(d, 2);
        });
        const int result = ShowDlgID_201(nullptr);
        if (c.message == 0) {
            EXPECT_EQ(result, mrOk);
            EXPECT_EQ(Prefs.ScreenFontSize, std::atoi(c.size));
        } else {
            EXPECT_EQ(result, mrCancel);
            EXPECT_TRUE(Messages.WasShown(c.message));
        }
    }
}

} // namespace
} // namespace veltrik
