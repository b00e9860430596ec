// The load-group dialog and the combinations window as the engineer reaches them: the dialog from the
// loads palette and the edit menu, its settings through a save and an open, typing errors refused; the
// combinations window from the menu and from the steel design dialog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "DutchWords.h"
#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "design/forms/Tq7_HalbekStaalAnalyseDlg.h"
#include "files/ProjectFile.h"
#include "files/ProjectTestSupport.h"
#include "input/forms/DialogDriving.h"
#include "input/forms/TCombinatiesForm.h"
#include "input/forms/TDlgID_1003.h"
#include "mainwindow/forms/TMainform.h"
#include "model/LoadGroupFlags.h"
#include "model/LoadMasses.h"
#include "model/NationalCodeDefaults.h"
#include "model/ShownResults.h"
#include "model/UndoSnapshot.h"
#include "platform/Messages.h"
#include "views/ProgramWindows.h"

namespace veltrik {
namespace {
using namespace test;

void ChooseKind(TDlgID_1003& D, int Group, int16_t Kind)
{
    auto* box = qobject_cast<QComboBox*>(D.Grid->cellWidget(Group, TDlgID_1003::colKind));
    ASSERT_NE(box, nullptr);
    const int index = box->findData(Kind);
    ASSERT_GE(index, 0);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

QString Cell(TDlgID_1003& D, int Group, int Column)
{
    return D.Grid->item(Group, Column)->text();
}

class LoadGroupWindows : public TProjectFixture {
protected:
    void SetUp() override
    {
        TProjectFixture::SetUp();
        // The one link of the program's start that these windows need (the rest stays as the other
        // tests expect it).
        SetCombinationsWindowOpener([] { ShowCombinationsWindow(); });
        ResetProgramWindows();
        ResetMassSettings();
        Window = std::make_unique<TMainform>();
        Window->InstallLinks();
        GetGeometryCollection().Reset();
        Window->ApplyLanguageAndSettings();
        Window->show();
        Messages.Clear();
    }
    void TearDown() override
    {
        SetCombinationsWindowOpener(nullptr);
        UndoActionCode = 0;
        SaveUndoSnapshot();
        FreeProjectStructures();
        Window->RemoveLinks();
        Window.reset();
        FinalizeModelResults();
        FreeResultWorkArrays();
        ResultsAvailable = false;
        ResetMassSettings();
        std::fill(std::begin(LoadGroupExcluded), std::end(LoadGroupExcluded), uint8_t{0});
        TProjectFixture::TearDown();
    }
    std::unique_ptr<TMainform> Window;
    TRecordingMessageUi Messages;
};

TEST_F(LoadGroupWindows, SettingsMadeFromTheLoadsPaletteComeBackAfterASaveAndAnOpen)
{
    AddRowToLiveModel(3, 0.0);
    bool shown = false;
    WhenShown([&shown, this](QWidget* w) {
        auto* d = qobject_cast<TDlgID_1003*>(w);
        ASSERT_NE(d, nullptr);
        shown = true;
        d->Grid->item(3, TDlgID_1003::colName)->setText("Sneeuw dak");
        ChooseKind(*d, 5, 5);
        d->Grid->item(5, TDlgID_1003::colMassFactor)->setText("0,3");
        ChooseKind(*d, 7, 9);
        // Typing errors: refused with a message, the old value kept.
        const QString psi0 = Cell(*d, 4, TDlgID_1003::colFirstFactor + 4);
        d->Grid->item(4, TDlgID_1003::colFirstFactor + 4)->setText("abc");
        EXPECT_EQ(Cell(*d, 4, TDlgID_1003::colFirstFactor + 4), psi0);
        d->Grid->item(4, TDlgID_1003::colMassFactor)->setText("-0.2");
        EXPECT_EQ(Cell(*d, 4, TDlgID_1003::colMassFactor), "1");
        d->Grid->item(4, TDlgID_1003::colCategory)->setText("x1");
        EXPECT_EQ(Messages.Shown.size(), 3u);
        EXPECT_TRUE(Messages.TextWasShown("\"abc\""));
        EXPECT_TRUE(d->isVisible()) << "the dialog stays open";
        d->OKButton->click();
    });
    Window->findChild<QToolButton*>("LoadGroupsButton")->click();
    ASSERT_TRUE(shown);
    EXPECT_EQ(LoadGroupTable[3].GetName(), "Sneeuw dak");
    EXPECT_EQ(MassFactors[4], 1.0);
    EXPECT_EQ(UndoActionCode, 32);

    const std::string path = WriteProject("lg.hqx");
    FreeProjectStructures();
    ResetStructureModel();
    InitProjectStructures();
    ResetMassSettings();
    ResetLoadGroupDefaults();
    {
        BlockFile F;
        F.OpenRead(path);
        ASSERT_EQ(ReadProjectContainer(F, false, false), TProjectReadResult::Read);
    }

    shown = false;
    WhenShown([&shown](QWidget* w) {
        auto* d = qobject_cast<TDlgID_1003*>(w);
        ASSERT_NE(d, nullptr);
        shown = true;
        EXPECT_EQ(Cell(*d, 3, TDlgID_1003::colName), "Sneeuw dak");
        const auto kindOf = [d](int g) {
            return qobject_cast<QComboBox*>(d->Grid->cellWidget(g, TDlgID_1003::colKind))->currentData().toInt();
        };
        EXPECT_EQ(kindOf(5), 5);
        EXPECT_EQ(kindOf(7), 9);
        EXPECT_EQ(Cell(*d, 5, TDlgID_1003::colMassFactor), "0.3");
    });
    Window->MenuClick("Lastgroepen1");
    ASSERT_TRUE(shown);
}

TEST_F(LoadGroupWindows, TheSeismicCodeListSetsTheCodeAndShowsTheMassRule)
{
    WhenShown([](QWidget* w) {
        auto* d = qobject_cast<TDlgID_1003*>(w);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->SeismicCodeBox->count(), 6);
        EXPECT_EQ(d->SeismicCodeBox->itemText(4), "ASCE 7-10 (US)");
        EXPECT_EQ(d->CombinationCodeBox->itemText(0), "EN 1990 (EU)");
        d->SeismicCodeBox->setCurrentIndex(4);
        emit d->SeismicCodeBox->activated(4);
        EXPECT_FALSE(d->MassRuleLabel->text().contains(QString::fromUtf8("ψ2")));
        d->OKButton->click();
    });
    Window->MenuClick("Lastgroepen1");
    EXPECT_EQ(SeismicCode, scASCE710);
}

// In English the mass rule that every seismic code shows, and a refused entry's message, speak English:
// they are put in after the window was translated.
TEST_F(LoadGroupWindows, InEnglishTheMassRuleOfEveryCodeAndTheRefusalsSpeakEnglish)
{
    TTranslatedWindows translated;
    bool shown = false;
    WhenShown([&shown, this](QWidget* w) {
        auto* d = qobject_cast<TDlgID_1003*>(w);
        ASSERT_NE(d, nullptr);
        shown = true;
        for (int code = d->SeismicCodeBox->count() - 1; code >= 0; --code) {
            SCOPED_TRACE(d->SeismicCodeBox->itemText(code).toStdString());
            d->SeismicCodeBox->setCurrentIndex(code);
            emit d->SeismicCodeBox->activated(code);
            // The first two codes combine the masses with psi2, the others take the mass factor alone.
            EXPECT_EQ(d->MassRuleLabel->text().toStdString(),
                      code > 1 ? "mass = mass factor × load" : "mass = mass factor × ψ2 × load");
            for (const std::string& t : DutchTextsOf(d))
                ADD_FAILURE() << "Dutch on the dialog: " << t;
        }
        d->Grid->item(4, TDlgID_1003::colMassFactor)->setText("-0.2");
        EXPECT_TRUE(Messages.TextWasShown("Load group 4, Mass factor: \"-0.2\""));
        d->CancelButton->click();
    });
    Window->MenuClick("Lastgroepen1");
    ASSERT_TRUE(shown);
}

TEST_F(LoadGroupWindows, TheCombinationsWindowOpensFromTheMenuAndFromTheSteelDesignDialog)
{
    int opened = 0;
    const auto expectCombinations = [&opened](QWidget* w) {
        ASSERT_NE(qobject_cast<TCombinatiesForm*>(w), nullptr);
        ++opened;
    };
    WhenShown(expectCombinations);
    Window->MenuClick("Combinaties1");
    EXPECT_EQ(opened, 1);

    Tq7_HalbekStaalAnalyseDlg steel(Window.get());
    ASSERT_FALSE(steel.SpeedButtonTest->isHidden()) << "the button is shown";
    WhenShown(expectCombinations);
    steel.SpeedButtonTest->click();
    EXPECT_EQ(opened, 2);
}

} // namespace
} // namespace veltrik
