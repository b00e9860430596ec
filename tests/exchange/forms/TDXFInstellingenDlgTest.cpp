#include "exchange/forms/TDXFInstellingenDlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <string>
#include <vector>

#include "EnglishTexts.h"
#include "TestEnvironment.h"
#include "base/UnitTable.h"
#include "model/SelectionCounts.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/PreferenceFolder.h"
#include "platform/TIniFile.h"

namespace veltrik {
namespace {

class SizingDxfDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        FSavedFolder = PreferenceFolder;
        PreferenceFolder = FFolder.Path;
        ResetUnitTable();
        UnitTable[10001 - kFirstQuantityCode].Choice = 1; // mm
        LoadUnitLabels();
        SelectedBarCounts[2] = 0;
    }
    void TearDown() override
    {
        PreferenceFolder = FSavedFolder;
        ResetUnitTable();
        LoadUnitLabels();
        SelectedBarCounts[2] = 0;
    }
    template <typename T> static T* Child(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static double Number(QWidget& w, const char* name) { return Child<QLineEdit>(w, name)->text().toDouble(); }

    test::TTempFolder FFolder;
    std::string FSavedFolder;
};

TEST_F(SizingDxfDialog, WithoutSettingsInMillimetres)
{
    TDXFInstellingenDlg d;
    EXPECT_DOUBLE_EQ(Number(d, "Edit1"), 0.1);
    EXPECT_DOUBLE_EQ(Number(d, "Edit2"), 0.5);
    EXPECT_DOUBLE_EQ(Number(d, "Edit3"), 10);
    EXPECT_DOUBLE_EQ(Number(d, "Edit4"), 8);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(Child<QCheckBox>(d, ("CheckBox" + std::to_string(i)).c_str())->isChecked());
        EXPECT_EQ(Child<QComboBox>(d, ("ComboBox" + std::to_string(i)).c_str())->currentIndex(), i - 1);
    }
    EXPECT_TRUE(Child<QRadioButton>(d, "RadioButton2")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(d, "RadioButton3")->isChecked());
    EXPECT_FALSE(Child<QGroupBox>(d, "GroupBox6")->isVisibleTo(&d));
    TSizingDxfSettings s;
    ASSERT_TRUE(d.GetSettings(s));
    EXPECT_DOUBLE_EQ(s.StructureScale, 0.01);
    EXPECT_DOUBLE_EQ(s.SectionScale, 0.005);
    EXPECT_FALSE(s.Axes);
    EXPECT_EQ(s.Layers[3].Name, "Wapening");
}

TEST_F(SizingDxfDialog, OneMetreIsOneDrawingUnitAndNoSelectionMeansAllBars)
{
    UnitTable[10001 - kFirstQuantityCode].Choice = 3; // m
    LoadUnitLabels();
    {
        TIniFile ini(PreferenceFolder + "Halbek.ini");
        ini.WriteBool("DXF Output", "OnlySelected", true);
    }
    TDXFInstellingenDlg d;
    EXPECT_TRUE(Child<QRadioButton>(d, "RadioButton3")->isChecked());
    Child<QLineEdit>(d, "Edit1")->setText("1");
    TSizingDxfSettings s;
    ASSERT_TRUE(d.GetSettings(s));
    EXPECT_DOUBLE_EQ(s.StructureScale, 1);
}

TEST_F(SizingDxfDialog, OkRefusesAScaleOrTextHeightThatCannotBeUsed)
{
    for (const char* edit : {"Edit1", "Edit2", "Edit3", "Edit4"}) {
        for (const char* text : {"0", "-2", "abc", ""}) {
            SCOPED_TRACE(std::string(edit) + " = \"" + text + "\"");
            TRecordingMessageUi messages;
            TDXFInstellingenDlg d;
            d.show();
            QLineEdit* field = Child<QLineEdit>(d, edit);
            field->setText(text);
            d.accept();
            EXPECT_EQ(d.result(), QDialog::Rejected);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(messages.Shown.size(), 1u);
            // The field at fault is taken up again (its text selected for typing over).
            EXPECT_TRUE(field->hasSelectedText() || field->text().isEmpty());
        }
    }
    TRecordingMessageUi messages;
    TDXFInstellingenDlg d;
    d.show();
    Child<QLineEdit>(d, "Edit1")->setText("0,25");
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(SizingDxfDialog, TheFileBoxOnlyWhenAskedAndAChosenNameGetsDxf)
{
    TScriptedFileDialogs files;
    files.Choose(FFolder.File("portaal"));
    files.Choose(FFolder.File("portaal.tekening"));
    {
        TDXFInstellingenDlg d;
        d.ShowFileName("model.dxf");
        EXPECT_TRUE(Child<QGroupBox>(d, "GroupBox6")->isVisibleTo(&d));
        EXPECT_EQ(d.GetFileName(), "model.dxf");
        QTest::mouseClick(Child<QPushButton>(d, "Button3"), Qt::LeftButton);
        EXPECT_EQ(d.GetFileName(), FFolder.File("portaal.dxf"));
        QTest::mouseClick(Child<QPushButton>(d, "Button3"), Qt::LeftButton);
        EXPECT_EQ(d.GetFileName(), FFolder.File("portaal.tekening"));
    } // closed without OK: the settings are stored all the same
    const TIniFile ini(PreferenceFolder + "Halbek.ini");
    EXPECT_EQ(ini.ReadString("DXF Output", "Defaultname", ""), FFolder.File("portaal.tekening"));
    EXPECT_EQ(ini.ReadString("DXF Output", "Layer5", ""), "Tekst Secties");
    {
        TDXFInstellingenDlg d; // without the file box the name stays as stored
        EXPECT_EQ(d.GetFileName(), FFolder.File("portaal.tekening"));
        Child<QLineEdit>(d, "Edit10")->setText("other.dxf");
    }
    EXPECT_EQ(TIniFile(PreferenceFolder + "Halbek.ini").ReadString("DXF Output", "Defaultname", ""),
              FFolder.File("portaal.tekening"));
}

// The layer names the dialog offers: the defaults in the language chosen, whether none is stored yet or
// a default was stored in another language (every close stores the names shown); a name the engineer
// typed stays as typed in every language, and goes into the settings the drawing is made with.
TEST_F(SizingDxfDialog, DefaultLayerNamesFollowTheLanguageAndTypedNamesStay)
{
    test::TEnglishTexts texts;
    const auto names = [](TDXFInstellingenDlg& d) {
        std::vector<std::string> shown;
        for (int i = 5; i <= 9; ++i)
            shown.push_back(Child<QLineEdit>(d, ("Edit" + std::to_string(i)).c_str())->text().toStdString());
        return shown;
    };
    const std::vector<std::string> dutch = {"Structuur", "Structuurtekst", "Tekening Secties", "Wapening",
                                            "Tekst Secties"};
    const std::vector<std::string> english = {"Structure", "Structure text", "Section drawing", "Reinforcement",
                                              "Section text"};
    const std::vector<std::string> french = {"Structure", "Texte structure", "Dessin sections", "Armature",
                                             "Texte sections"};
    {
        TDXFInstellingenDlg d; // nothing stored yet; closing stores the English names shown
        EXPECT_EQ(names(d), english);
    }
    CurrentLanguage = lngFrench;
    {
        TDXFInstellingenDlg d;
        EXPECT_EQ(names(d), french) << "the English defaults stored do not follow the language";
        Child<QLineEdit>(d, "Edit8")->setText("Betonstaal"); // typed by the engineer
    }
    // A setting stored by an older version holds the Dutch names.
    TIniFile(PreferenceFolder + "Halbek.ini").WriteString("DXF Output", "Layer3", "Tekening Secties");
    for (const int language : {lngEnglish, lngDutch, lngFrench}) {
        SCOPED_TRACE(language);
        CurrentLanguage = language;
        std::vector<std::string> expected = language == lngEnglish ? english : language == lngDutch ? dutch : french;
        expected[3] = "Betonstaal";
        TDXFInstellingenDlg d;
        EXPECT_EQ(names(d), expected);
        TSizingDxfSettings s;
        ASSERT_TRUE(d.GetSettings(s));
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(s.Layers[i].Name, expected[i]);
    }
}

} // namespace
} // namespace veltrik
