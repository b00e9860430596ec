#include "seclib/forms/TDLLKeuzeSectieForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTabWidget>
#include <QToolButton>

#include <fstream>
#include <functional>
#include <memory>

#include "SectionLibraryFixtures.h"
#include "TestEnvironment.h"
#include "model/TSectie.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

using test::TFixtureSection;
using test::TTempFolder;

// Opens the dialog over Folder as an export would, with the shipped language file.
std::unique_ptr<TDLLKeuzeSectieForm> OpenChoice(const std::string& folder,
                                                const std::function<void(TDLLKeuzeSectieForm&)>& setup = {})
{
    auto dialog = std::make_unique<TDLLKeuzeSectieForm>();
    dialog->SetLanguageFolder(std::string(VELTRIK_DATA) + "/lang/");
    dialog->SetLanguage(1);
    dialog->SetFolder(folder);
    if (setup)
        setup(*dialog);
    dialog->show();
    return dialog;
}

std::string Text(const QLabel* label)
{
    return label->text().toStdString();
}

std::string Current(const QListWidget* list)
{
    return list->currentItem() && list->currentItem()->isSelected() ? list->currentItem()->text().toStdString()
                                                                      : std::string();
}

// A folder with a steel library, a concrete one and a timber one; the steel and concrete ones share a group.
class SectionChoiceDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::WriteFixtureLibrary(Folder.File("steel.mvl"),
                                  {{"IPE", "IPE 200"}, {"IPE", "IPE 300"}, {"HEA", "HEA 200"}, {"X", "X1"}});
        test::WriteFixtureLibrary(Folder.File("concrete.mvl"), {{"X", "X2", 2}, {"R", "R 300x500", 2}});
        test::WriteFixtureLibrary(Folder.File("timber.mvl"), {{"GL24h", "100x300", 3}});
    }
    TTempFolder Folder;
    TRecordingMessageUi Messages;
};

TEST_F(SectionChoiceDialog, HeightsCollapsedAndExpandedAtDesignSize)
{
    auto d = OpenChoice(Folder.Path);
    // Collapsed: top of "Annuleer" (264) + 62/25 of its height; expanded: top of the panel (304) + 116/83 of it.
    EXPECT_EQ(d->BitBtn2->y(), 264);
    EXPECT_EQ(d->height(), 264 + 62);
    EXPECT_FALSE(d->Panel1->isVisible());
    d->SpeedButton1->click();
    EXPECT_EQ(d->Panel1->y(), 304);
    EXPECT_EQ(d->height(), 304 + 116);
    EXPECT_TRUE(d->Panel1->isVisible());
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(d->Label1, &doubleClick);
    EXPECT_FALSE(d->SpeedButton1->isChecked());
    EXPECT_EQ(d->height(), 326);
}

TEST_F(SectionChoiceDialog, ListsEveryLibraryAndSortsTheSectionsByMaterial)
{
    auto d = OpenChoice(Folder.Path);
    EXPECT_EQ(d->CheckListBox1->count(), 3);
    EXPECT_EQ(Text(d->Label1), "3 bibliotheken in gebruik");
    EXPECT_TRUE(d->PageControl1->isTabVisible(0));
    EXPECT_TRUE(d->PageControl1->isTabVisible(1));
    EXPECT_TRUE(d->PageControl1->isTabVisible(2));
    EXPECT_FALSE(d->PageControl1->isTabVisible(3));
    EXPECT_EQ(d->PageControl1->currentIndex(), 0);
    EXPECT_EQ(d->GroupLists[0]->count(), 3); // IPE, HEA, X
    EXPECT_FALSE(d->BitBtn1->isEnabled());   // nothing chosen yet
    EXPECT_TRUE(d->ComboBox1->isHidden());   // no steel-grade list given
    EXPECT_TRUE(Messages.Shown.empty());
}

// The first group and the first section are the lists' current items as soon as the lists have had the
// focus, before anything is selected: a click on them must still show the group's sections and allow OK.
TEST_F(SectionChoiceDialog, AClickOnTheFirstGroupAndSectionChoosesThem)
{
    auto d = OpenChoice(Folder.Path);
    QListWidget* groups = d->GroupLists[0];
    groups->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    ASSERT_EQ(groups->currentRow(), 0);
    ASSERT_EQ(Current(groups), "");
    QTest::mouseClick(groups->viewport(), Qt::LeftButton, {}, groups->visualItemRect(groups->item(0)).center());
    EXPECT_EQ(Current(groups), groups->item(0)->text().toStdString());
    QListWidget* names = d->NameLists[0];
    ASSERT_GT(names->count(), 0);
    names->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    EXPECT_FALSE(d->BitBtn1->isEnabled());
    QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, names->visualItemRect(names->item(0)).center());
    EXPECT_EQ(Current(names), names->item(0)->text().toStdString());
    EXPECT_TRUE(d->BitBtn1->isEnabled());
}

TEST_F(SectionChoiceDialog, PreselectionCases)
{
    struct Case {
        const char* Name;
        uint8_t Kind;
        std::string Group, Section;
        int SteelGrade;
        int Tab; // -1: nothing preselected
        std::string ShownGroup, ShownSection;
        int GradeIndex;
    };
    const Case cases[] = {
        {"a group name in other letter case is found", 1, "ipe", "ipe 300", 2, 0, "IPE", "IPE 300", 1},
        {"a steel grade past the list leaves the box empty", 1, "IPE", "IPE 300", 9, 0, "IPE", "IPE 300", -1},
        {"kind 0 goes on to concrete when steel has the group but not the section", 0, "X", "X2", 1, 1, "X", "X2", 0},
        {"kind 3 looks on the timber tab only", 3, "GL24h", "100x300", 1, 2, "GL24h", "100x300", 0},
        {"kind 2 does not find a steel section", 2, "IPE", "IPE 300", 1, -1, "", "", 0},
        {"an unknown kind preselects nothing", 9, "IPE", "IPE 300", 1, -1, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto d = OpenChoice(Folder.Path, [&](TDLLKeuzeSectieForm& f) {
            f.SetSteelGradeList("S235|S275|S355|");
            f.SetGroupName(c.Group);
            f.SetSectionName(c.Section);
            f.SetMaterialKind(c.Kind);
            f.SetSteelGrade(c.SteelGrade);
        });
        if (c.Tab < 0) {
            EXPECT_EQ(d->PageControl1->currentIndex(), 0);
            EXPECT_EQ(d->GetSectionName(), "");
            continue;
        }
        EXPECT_EQ(d->PageControl1->currentIndex(), c.Tab);
        EXPECT_EQ(d->GetGroupName(), c.ShownGroup);
        EXPECT_EQ(d->GetSectionName(), c.ShownSection);
        EXPECT_TRUE(d->BitBtn1->isEnabled());
        if (c.Tab == 0)
            EXPECT_EQ(d->ComboBox1->currentIndex(), c.GradeIndex);
    }
}

TEST_F(SectionChoiceDialog, OkStoresTheChoiceBoxesOnTheSteelTabAndZeroElsewhere)
{
    auto steel = OpenChoice(Folder.Path, [](TDLLKeuzeSectieForm& f) {
        f.SetSteelGradeList("S235|S275|S355|");
        f.SetFabricationKindList("gewalst|koudgevormd|gelast|");
        f.SetGroupName("IPE");
        f.SetSectionName("IPE 300");
        f.SetMaterialKind(1);
        f.SetSteelGrade(9); // past the list: no selection, grade 0
        f.SetFabricationKind(2);
    });
    steel->BitBtn1->click();
    EXPECT_EQ(steel->result(), mrOk);
    ASSERT_NE(steel->SelectedSection, nullptr);
    EXPECT_EQ(steel->SelectedSection->GetName(), "IPE 300");
    EXPECT_EQ(steel->SelectedSection->GetSteelGrade(), 0);
    EXPECT_EQ(steel->SelectedSection->GetSS(), 2);
    EXPECT_EQ(steel->SelectedSection->GetLibraryName(), Folder.File("steel.mvl"));

    auto timber = OpenChoice(Folder.Path, [](TDLLKeuzeSectieForm& f) {
        f.SetSteelGradeList("S235|");
        f.SetGroupName("GL24h");
        f.SetSectionName("100x300");
        f.SetMaterialKind(3);
    });
    timber->BitBtn1->click();
    ASSERT_NE(timber->SelectedSection, nullptr);
    EXPECT_EQ(timber->SelectedSection->GetSteelGrade(), 0);
    EXPECT_EQ(timber->SelectedSection->GetSS(), 0);
}

TEST_F(SectionChoiceDialog, ChoiceListsFillTheBoxesOrHideThem)
{
    struct Case {
        const char* Name;
        std::string List;
        int Count;
        bool Hidden;
    };
    const Case cases[] = {
        {"two entries each followed by a bar", "S235|S355|", 2, false},
        {"without the final bar only the first", "S235|S355", 1, false},
        {"no bar at all: one empty entry", "S235", 1, false},
        {"an empty list hides the box", "", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto d = OpenChoice(Folder.Path, [&](TDLLKeuzeSectieForm& f) { f.SetSteelGradeList(c.List); });
        EXPECT_EQ(d->ComboBox1->count(), c.Count);
        EXPECT_EQ(d->ComboBox1->isHidden(), c.Hidden);
        if (c.Count > 0)
            EXPECT_EQ(d->ComboBox1->currentIndex(), 0);
    }
}

TEST_F(SectionChoiceDialog, AFixedMaterialKindOverOtherLibrariesFindsNothing)
{
    TTempFolder steelOnly;
    test::WriteFixtureLibrary(steelOnly.File("steel.mvl"), {{"IPE", "IPE 300"}});
    auto d = OpenChoice(steelOnly.Path, [](TDLLKeuzeSectieForm& f) { f.FixedMaterialKind = 3; });
    EXPECT_FALSE(d->SectionsFound());
    EXPECT_TRUE(d->StaticText5->isVisibleTo(d.get()) || !d->StaticText5->isHidden());
    EXPECT_TRUE(d->StaticText2->isHidden());
    EXPECT_EQ(d->PageControl1->currentIndex(), 0);
    EXPECT_TRUE(d->BitBtn1->isEnabled());
    d->BitBtn1->click();
    EXPECT_EQ(d->result(), mrCancel);
    EXPECT_EQ(d->SelectedSection, nullptr);

    auto steel = OpenChoice(steelOnly.Path, [](TDLLKeuzeSectieForm& f) { f.FixedMaterialKind = 1; });
    EXPECT_TRUE(steel->PageControl1->isTabVisible(0));
    EXPECT_FALSE(steel->PageControl1->isTabVisible(2));
}

TEST_F(SectionChoiceDialog, UncheckingEveryLibraryEmptiesTheListsAndCheckingOneFillsThem)
{
    auto d = OpenChoice(Folder.Path);
    for (int i = 0; i < d->CheckListBox1->count(); ++i)
        d->CheckListBox1->item(i)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(d->SectionsFound());
    EXPECT_FALSE(d->StaticText5->isHidden());
    EXPECT_EQ(d->GroupLists[0]->count(), 0);
    EXPECT_EQ(Text(d->Label1), "0 bibliotheken in gebruik");
    d->CheckListBox1->item(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(d->SectionsFound());
    EXPECT_EQ(Text(d->Label1), "1 bibliotheek in gebruik");
}

TEST_F(SectionChoiceDialog, AFixedLibraryIsTheOnlyOneAndItsNameMayDifferInCase)
{
    TTempFolder folder;
    test::WriteFixtureLibrary(folder.File("A.MVL"), {{"IPE", "IPE 300"}});
    test::WriteFixtureLibrary(folder.File("b.tvs"), {{"HEA", "HEA 200"}});
    auto d = OpenChoice(folder.Path, [](TDLLKeuzeSectieForm& f) {
        f.SetFixedLibrary(true);
        f.SetFixedLibraryName("a");
    });
    EXPECT_TRUE(d->SpeedButton1->isHidden());
    EXPECT_TRUE(d->Label1->isHidden());
    ASSERT_EQ(d->CheckListBox1->count(), 1);
    EXPECT_EQ(d->CheckListBox1->item(0)->text().toStdString(), "A.MVL");
    ASSERT_EQ(d->GroupLists[0]->count(), 1);
    EXPECT_EQ(d->GroupLists[0]->item(0)->text().toStdString(), "IPE");
}

TEST_F(SectionChoiceDialog, UpperCaseLibraryNamesAreListedAndRead)
{
    TTempFolder folder;
    test::WriteFixtureLibrary(folder.File("A.MVL"), {{"IPE", "IPE 300"}});
    test::WriteFixtureLibrary(folder.File("old.TVS"), {{"HEA", "HEA 200"}});
    auto d = OpenChoice(folder.Path);
    ASSERT_EQ(d->CheckListBox1->count(), 2);
    EXPECT_EQ(d->CheckListBox1->item(0)->text().toStdString(), "A.MVL");
    EXPECT_EQ(d->CheckListBox1->item(1)->text().toStdString(), "old.TVS");
    EXPECT_EQ(d->GroupLists[0]->count(), 2);
}

TEST_F(SectionChoiceDialog, ChoicesSurviveAVisitToAnotherWindow)
{
    auto d = OpenChoice(Folder.Path, [](TDLLKeuzeSectieForm& f) { f.SetSteelGradeList("S235|S355|"); });
    d->CheckListBox1->item(2)->setCheckState(Qt::Unchecked);
    d->GroupLists[0]->setCurrentRow(1); // HEA
    d->NameLists[0]->setCurrentRow(0);
    d->ComboBox1->setCurrentIndex(1);
    const int groups = d->GroupLists[0]->count();

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(d.get());
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(d.get(), &activation);
    d->FormActivate();

    EXPECT_EQ(d->GetGroupName(), "HEA");
    EXPECT_EQ(d->GetSectionName(), "HEA 200");
    EXPECT_EQ(d->ComboBox1->currentIndex(), 1);
    EXPECT_EQ(d->CheckListBox1->item(2)->checkState(), Qt::Unchecked);
    EXPECT_EQ(d->GroupLists[0]->count(), groups);
}

TEST_F(SectionChoiceDialog, ADamagedLibraryShowsItsErrorOnceAndTheDialogStaysUsable)
{
    std::ofstream(Folder.File("broken.mvl"), std::ios::binary) << std::string("\xF4\x01garbage", 9);
    auto d = OpenChoice(Folder.Path);
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Type, TMsgDlgType::mtError);
    // The filling stopped at the error: no lists, and OK closes as cancelled.
    EXPECT_EQ(d->GroupLists[0]->count(), 0);

    // Coming back to the dialog (as after the message box closes) does not read the libraries again.
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(d.get(), &activation);
    d->FormActivate();
    EXPECT_EQ(Messages.Shown.size(), 1u);

    // Leaving the damaged library out gives the others.
    for (int i = 0; i < d->CheckListBox1->count(); ++i)
        if (d->CheckListBox1->item(i)->text() == "broken.mvl")
            d->CheckListBox1->item(i)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(Messages.Shown.size(), 1u);
    EXPECT_TRUE(d->SectionsFound());
    EXPECT_EQ(d->GroupLists[0]->count(), 3);
}

} // namespace
} // namespace veltrik

namespace veltrik {
namespace {

// The window never shows empty: its libraries and groups are in it before it first shows (read after, it
// was an empty frame on the screen for as long as the libraries took to read).
TEST_F(SectionChoiceDialog, TheListsAreFilledBeforeTheWindowFirstShows)
{
    struct TAtShow : QObject {
        int Libraries = -1, SteelGroups = -1;
        TDLLKeuzeSectieForm* Dialog = nullptr;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched == Dialog && event->type() == QEvent::Show && Libraries < 0) {
                Libraries = Dialog->CheckListBox1->count();
                SteelGroups = Dialog->GroupLists[0]->count();
            }
            return false;
        }
    } atShow;
    auto d = OpenChoice(Folder.Path, [&atShow](TDLLKeuzeSectieForm& dialog) {
        atShow.Dialog = &dialog;
        dialog.installEventFilter(&atShow);
    });
    EXPECT_EQ(atShow.Libraries, 3);
    EXPECT_EQ(atShow.SteelGroups, 3); // IPE, HEA, X
    d->removeEventFilter(&atShow);
}

} // namespace
} // namespace veltrik
