#include "base/forms/QtWindowTexts.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TestEnvironment.h"
#include "base/forms/TRadioGroup.h"
#include "platform/DevelopmentEnvironment.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

// The test dialog of the fixture language file, laid out with its Dutch texts.
class TTestDialog : public QDialog {
public:
    TTestDialog()
    {
        setObjectName("DlgTest");
        setWindowTitle("Testvenster");
        auto* layout = new QVBoxLayout(this);
        auto* menuBar = new QMenuBar(this);
        auto* menu = menuBar->addMenu("Menu");
        MenuItem1 = new QAction("&Bestand", this);
        MenuItem1->setObjectName("MenuItem1");
        menu->addAction(MenuItem1);
        layout->setMenuBar(menuBar);
        auto* tabs = new QTabWidget(this);
        auto* page = new QWidget;
        page->setObjectName("TabSheet1");
        tabs->addTab(page, "Algemeen");
        layout->addWidget(tabs);
        auto* pageLayout = new QVBoxLayout(page);
        Label1 = new QLabel("Lengte", page);
        Label1->setObjectName("Label1");
        Label1->setToolTip("Lengte van de staaf");
        pageLayout->addWidget(Label1);
        Edit1 = new QLabel("12.5 m", page); // set by the program
        Edit1->setObjectName("Edit1");
        Edit1->setProperty("Tag", -1);
        pageLayout->addWidget(Edit1);
        CheckBox1 = new QCheckBox("Alleen knopen", page);
        CheckBox1->setObjectName("CheckBox1");
        pageLayout->addWidget(CheckBox1);
        ComboBox1 = new QComboBox(page);
        ComboBox1->setObjectName("ComboBox1");
        ComboBox1->addItems({"Staal", "Hout", "Beton"});
        ComboBox1->setCurrentIndex(1);
        pageLayout->addWidget(ComboBox1);
        RadioGroup1 = new TRadioGroup("Zijde", page);
        RadioGroup1->setObjectName("RadioGroup1");
        RadioGroup1->SetItems({"Links", "Rechts"});
        RadioGroup1->SetItemIndex(1);
        pageLayout->addWidget(RadioGroup1);
        Button1 = new QPushButton("&Annuleer", this);
        Button1->setObjectName("Button1");
        layout->addWidget(Button1);
        TaalBox1 = new TQtTaalBox(this);
        Tabs = tabs;
    }
    QAction* MenuItem1;
    QLabel* Label1;
    QLabel* Edit1;
    QCheckBox* CheckBox1;
    QComboBox* ComboBox1;
    TRadioGroup* RadioGroup1;
    QPushButton* Button1;
    QTabWidget* Tabs;
    TQtTaalBox* TaalBox1;
};

class QtWindowTextsTest : public ::testing::Test {
protected:
    QtWindowTextsTest()
    {
        for (const char* f : {"TaalStr.Txt", "TaalStr.ind"})
            std::filesystem::copy_file(std::filesystem::path(VELTRIK_FIXTURES) / "lang" / f, Folder.File(f));
    }
    test::TTempFolder Folder;
    TRecordingMessageUi Messages;
};

TEST_F(QtWindowTextsTest, FixtureTranslatesTheDialogToGerman)
{
    TTestDialog dlg;
    dlg.TaalBox1->Translate(3, Folder.Path);
    EXPECT_EQ(dlg.windowTitle(), "Testfenster");
    EXPECT_EQ(dlg.Label1->text(), "Länge");
    EXPECT_EQ(dlg.Label1->toolTip(), "Length of the bar"); // no German text: English, not French
    EXPECT_EQ(dlg.CheckBox1->text(), "Nodes only");         // neither German nor French: English
    EXPECT_EQ(dlg.Button1->text(), "&Abbrechen");
    EXPECT_EQ(dlg.MenuItem1->text(), "&Datei");
    EXPECT_EQ(dlg.Tabs->tabText(0), "Allgemein");
    EXPECT_EQ(dlg.RadioGroup1->title(), "Seite");
    EXPECT_EQ(dlg.RadioGroup1->Items(), (QStringList{"Links", "Rechts"}));
    EXPECT_EQ(dlg.RadioGroup1->ItemIndex(), 1);
    QStringList items;
    for (int i = 0; i < dlg.ComboBox1->count(); ++i)
        items << dlg.ComboBox1->itemText(i);
    EXPECT_EQ(items, (QStringList{"Stahl", "Holz", "Beton"}));
    EXPECT_EQ(dlg.ComboBox1->currentIndex(), 1);
    EXPECT_EQ(dlg.Edit1->text(), "12.5 m");
    EXPECT_TRUE(Messages.Shown.empty());
}

TEST_F(QtWindowTextsTest, ClassesOfTheControls)
{
    TTestDialog dlg;
    TQtWindowTexts texts(&dlg);
    std::vector<std::pair<std::string, TComponentClass>> seen;
    for (const auto& c : texts.Components())
        seen.emplace_back(c->Name(), c->Class());
    const std::vector<std::pair<std::string, TComponentClass>> expected{
        {"MenuItem1", TComponentClass::MenuItem},     {"TabSheet1", TComponentClass::TabSheet},
        {"Label1", TComponentClass::Label},           {"Edit1", TComponentClass::Label},
        {"CheckBox1", TComponentClass::CheckBox},     {"ComboBox1", TComponentClass::ComboBox},
        {"RadioGroup1", TComponentClass::RadioGroup}, {"Button1", TComponentClass::Button}};
    EXPECT_EQ(seen, expected);
}

TEST_F(QtWindowTextsTest, MaintenanceLeavesOutRunTimeTexts)
{
    SetDevelopmentEnvironmentRunning(1);
    TTestDialog dlg;
    dlg.TaalBox1->Design = true;
    dlg.TaalBox1->Translate(1, Folder.Path);
    SetDevelopmentEnvironmentRunning(-1);
    std::ifstream in(Folder.File("TaalStr.Txt"), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    EXPECT_EQ(all.str().find("Edit1"), std::string::npos);
    EXPECT_NE(all.str().find("DlgTest|TabSheet1\tCaption\tAlgemeen\tGénéral"), std::string::npos);
}

} // namespace
} // namespace veltrik
