#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QAbstractItemView>
#include <QFontMetrics>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QHelpEvent>

#include "UserMaterialLibrary.h"
#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "ModelTableFixtures.h"
#include "design/forms/TDesignWorkflowDialog.h"
#include "input/StructureWindowCommands.h"
#include "base/LanguageTable.h"
#include "base/MessageTexts.h"
#include "base/UnitTable.h"
#include "files/ProjectReadProgress.h"
#include "files/ProjectTestSupport.h"
#include "files/forms/TInlezenBestandHqDlg.h"
#include "input/StructureWindowCommands.h"
#include "library/LibraryFiles.h"
#include "model/ByteImage.h"
#include "model/ModelBlockSettings.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "views/CursorOverlays.h"
#include "views/ViewProjection.h"
#include "model/TCombinaties.h"
#include "files/NewModel.h"
#include "files/PreferenceDefaults.h"
#include "codes/TCheckNorm.h"
#include "codes/TEC3Norm.h"
#include "files/Preferences.h"
#include "platform/Desktop.h"
#include "files/SaveCommands.h"
#include "files/StructureCaptions.h"
#include "mainwindow/MenuCommands.h"
#include "mainwindow/StartupState.h"
#include "mainwindow/forms/MainMenuTable.h"
#include "mainwindow/forms/StructureIcons.h"
#include "mainwindow/forms/TMainform.h"
#include "mainwindow/forms/TStructureWindow.h"
#include "mainwindow/forms/TSplash.h"
#include "mainwindow/forms/TdlghqxCopy.h"
#include "mainwindow/forms/TdlghqxNaam.h"
#include "platform/FileDialogs.h"
#include "platform/HelpViewer.h"
#include "platform/Messages.h"
#include "project/TStructureW.h"
#include "platform/RunMonitor.h"
#include "platform/TIniFile.h"
#include "model/NationalCodeDefaults.h"
#include "model/TableEditing.h"
#include "views/ProgramWindows.h"

namespace veltrik {
namespace {
using namespace test;

// Closes every modal dialog that a command opens, so that a table of commands runs unattended.
class TModalCloser {
public:
    TModalCloser()
    {
        QObject::connect(&FTimer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        FTimer.start(20);
    }

private:
    QTimer FTimer;
};

class TMainformTest : public test::TProjectFixture {
protected:
    void SetUp() override
    {
        TProjectFixture::SetUp();
        ResetProgramWindows();
        Window = std::make_unique<TMainform>();
        Window->InstallLinks();
        GetGeometryCollection().Reset(); // the first structure with its window
        Window->ApplyLanguageAndSettings();
        KeptLibrary = MaterialLibraryFileName;
        test::GiveTheUserAMaterialLibrary(Dir.File("matbib.tvm"));
        Window->show();
        Messages.Clear();
    }
    void TearDown() override
    {
        MaterialLibraryFileName = KeptLibrary;
        FreeProjectStructures();
        Window->RemoveLinks();
        Window.reset();
        ResetStartupState();
        TProjectFixture::TearDown();
    }
    bool PendingShown() const
    {
        for (const TMessageRequest& r : Messages.Shown)
            if (r.Text.find("not in this build") != std::string::npos)
                return true;
        return false;
    }
    std::unique_ptr<TMainform> Window;
    TRecordingMessageUi Messages;
    std::string KeptLibrary;
};

// A switch of the language puts the menus, the step titles and the structure window's title into the new
// language at once, without a restart and without a window being opened again; a switch back restores them.
// The toolkit's own texts follow: a file dialog asks "Voir dans :" in French, not "Look in:".
TEST_F(TMainformTest, ALanguageSwitchPutsTheMenusAndStepTitlesInTheNewLanguageAtOnce)
{
    const struct {
        int Language;
        const char *File, *Open, *LanguageMenu, *Code, *LoadGroups, *Geometry, *LookIn;
    } cases[] = {
        {lngFrench, "&Fichier", "&Ouvrir...", "Langue", "Norme de calcul", "Groupes de charges...", "géométrie",
         "Voir dans :"},
        {lngDutch, "&Archief", "&Open...", "Taal", "Normering", "Lastgroepen...", "geometrie", "Zoeken in:"},
        {lngEnglish, "&File", "&Open...", "Language", "Design code", "Load groups...", "geometry", "Look in:"},
        {lngFrench, "&Fichier", "&Ouvrir...", "Langue", "Norme de calcul", "Groupes de charges...", "géométrie",
         "Voir dans :"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        Window->taalkeuze1Click(c.Language);
        EXPECT_EQ(CurrentLanguage, c.Language);
        EXPECT_TRUE(Window->Action(QString("taalkeuze%1").arg(c.Language))->isChecked());
        EXPECT_EQ(Window->Action("ID_12900")->text().toStdString(), c.File);
        EXPECT_EQ(Window->Action("ID_12902")->text().toStdString(), c.Open);
        EXPECT_EQ(Window->Action("Taal1")->text().toStdString(), c.LanguageMenu);
        EXPECT_EQ(Window->Action("Normering")->text().toStdString(), c.Code);
        EXPECT_EQ(Window->Action("Lastgroepen1")->text().toStdString(), c.LoadGroups);
        auto* geometry = Window->findChild<QToolButton*>("StaticTextGeometry");
        ASSERT_NE(geometry, nullptr);
        EXPECT_EQ(geometry->text().toStdString(), c.Geometry);
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:").toStdString(), c.LookIn);
    }
    Window->taalkeuze1Click(lngEnglish); // the tests after this one meet the toolkit in English
}

// P: reaches an operation that is not in this build (says so); S: silent here (acts, or its
// precondition fails without a message); A: opens a dialog or a question (closed at once); M: says why it
// does not run here (the fixture's structure has no bar).
struct TCommandCase {
    const char* Name;
    char Expect;
};

TEST_F(TMainformTest, EveryMenuItemReachesItsCommand)
{
    const TCommandCase cases[] = {
        {"ID_12901", 'S'}, {"ID_12902", 'A'}, {"ID_12903", 'S'}, {"ID_12905", 'A'}, {"ID_12906", 'A'},
        {"ID_12908", 'A'}, {"ID_12909", 'A'}, {"ID_12911", 'A'}, {"ID_12918", 'S'}, {"ID_12913", 'S'},
        {"ID_14701", 'S'}, {"ID_14702", 'S'}, {"ID_12915", 'S'}, {"ID_13001", 'S'}, {"ID_13003", 'S'},
        {"ID_13004", 'P'}, {"ID_13005", 'S'}, {"ID_13006", 'S'}, {"ID_13601", 'S'}, {"ID_13602", 'S'},
        {"ID_13603", 'S'}, {"ID_13604", 'S'}, {"ID_13605", 'S'}, {"ID_13608", 'S'}, {"ID_14001", 'S'},
        {"ID_14002", 'S'}, {"ID_14003", 'S'}, {"ID_13701", 'S'}, {"ID_13702", 'S'}, {"ID_13703", 'S'},
        {"ID_13801", 'S'}, {"ID_13802", 'S'}, {"ID_13803", 'S'}, {"Globaleinstellingen1", 'A'},
        {"ID_13101", 'S'}, {"ID_13102", 'S'}, {"ID_13103", 'S'}, {"ID_13104", 'S'}, {"ID_13106", 'P'},
        {"ID_13107", 'P'}, {"ID_13108", 'S'}, {"ID_13110", 'P'}, {"ID_13111", 'A'}, {"ID_13112", 'P'},
        {"ID_13114", 'S'}, {"ID_13115", 'S'}, {"ID_13117", 'S'}, {"taalkeuze1", 'S'}, {"taalkeuze4", 'S'},
        {"ID_13201", 'P'}, {"ID_13202", 'P'}, {"ID_13901", 'S'}, {"ID_13902", 'S'}, {"ID_13903", 'S'},
        {"ID_13904", 'S'}, {"ID_13301", 'A'}, {"ID_13315", 'A'}, {"ID_13316", 'M'}, {"ID_14501", 'S'},
        {"ID_14509", 'S'}, {"ID_14511", 'S'}, {"ID_14600", 'S'}, {"ID_14601", 'S'}, {"ID_14602", 'S'},
        {"ID_14101", 'P'}, {"ID_14102", 'P'}, {"ID_13307", 'P'}, {"ID_13308", 'P'}, {"ID_13309", 'P'},
        {"ID_13411", 'S'}, {"ID_13412", 'S'}, {"ID_13413", 'S'}, {"MMZoom", 'S'}, {"MMZoom", 'S'},
        {"strad1", 'S'}, {"strad3", 'S'}, {"ID_12802", 'A'}, {"ID_12801", 'A'},
        {"Strad32", 'S'}, {"StradA", 'S'}, {"ID_13320", 'S'}, {"LandCode3", 'S'}, {"ID_133212", 'S'},
        {"ID_13312", 'A'}, {"ID_13313", 'A'}, {"ID_13314", 'A'}, {"Raming", 'A'}, {"Keuzelokaalassenstelsel1", 'A'},
    };
    TModalCloser closer;
    for (const TCommandCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Messages.Clear();
        ModelChanged = false;
        QAction* action = Window->Action(c.Name);
        ASSERT_NE(action, nullptr);
        Window->MenuClick(c.Name);
        if (c.Expect == 'P') {
            EXPECT_TRUE(PendingShown());
        }
        if (c.Expect == 'S') {
            EXPECT_TRUE(Messages.Shown.empty()) << (Messages.Shown.empty() ? "" : Messages.Shown[0].Text);
        }
        if (c.Expect == 'A') {
            EXPECT_FALSE(PendingShown());
        }
        if (c.Expect == 'M') {
            EXPECT_FALSE(PendingShown());
            EXPECT_FALSE(Messages.Shown.empty());
        }
    }
    // Every numbered menu item of the table is one of the commands above, or hidden in this build.
    int numbered = 0;
    for (int i = 0; i < MainMenuTableSize; ++i)
        numbered += std::string(MainMenuTable[i].Name).rfind("ID_", 0) == 0;
    EXPECT_GT(numbered, 100);
}

// The structure views ask the main window whether its zoom-window or pan tool is down (the 3D
// cross-hair then keeps to screen lines); the hook goes with the window's links.
TEST_F(TMainformTest, ZoomToolsAnswerTheCrosshairHook)
{
    ASSERT_TRUE(static_cast<bool>(ZoomToolDown));
    EXPECT_FALSE(ZoomToolDown());
    for (const char* tool : {"ToolButton17", "ToolButton19"}) {
        SCOPED_TRACE(tool);
        Window->Button(tool)->setChecked(true);
        EXPECT_TRUE(ZoomToolDown());
        Window->Button(tool)->setChecked(false);
        EXPECT_FALSE(ZoomToolDown());
    }
    Window->RemoveLinks();
    EXPECT_FALSE(static_cast<bool>(ZoomToolDown));
    Window->InstallLinks();
}

TEST_F(TMainformTest, EveryToolAndPaletteButtonReachesItsCommand)
{
    const TCommandCase tools[] = {
        {"ToolButton14", 'S'}, {"ToolButton16", 'S'}, {"ToolButton17", 'S'}, {"ToolButton19", 'S'},
        {"ToolButton20", 'S'}, {"ToolButton22", 'S'}, {"ToolButton24", 'P'}, {"ToolButton25", 'P'},
        {"ToolButton26", 'P'}, {"ToolButton28", 'S'}, {"ToolButton29", 'S'}, {"ToolButton30", 'S'},
        {"ToolButton35", 'S'}, {"ToolButton36", 'S'}, {"ToolButton38", 'S'}, {"ToolButton9", 'S'},
        {"ToolButton31", 'S'},
    };
    TModalCloser closer;
    for (const TCommandCase& c : tools) {
        SCOPED_TRACE(c.Name);
        Messages.Clear();
        ModelChanged = false;
        QToolButton* button = Window->Button(c.Name);
        ASSERT_NE(button, nullptr);
        button->click();
        if (c.Expect == 'P') {
            EXPECT_TRUE(PendingShown());
        }
        if (c.Expect == 'S') {
            EXPECT_TRUE(Messages.Shown.empty());
        }
    }
    // The numbered buttons of the hidden tool bars reach the commands of the dispatcher.
    for (int n = 1; n <= 21; ++n) {
        SCOPED_TRACE(n);
        Messages.Clear();
        ModelChanged = false;
        Window->ToolbuttonClick(n);
        // 16 opens the analysis-type dialog; 21 the design-type dialog, whose opener the program installs at
        // start-up.
        const bool pending = n >= 12 && n <= 15;
        if (pending) {
            EXPECT_TRUE(PendingShown());
        }
    }
    // The palettes: geometry, loads and analysis start the structure window's actions; the results
    // palette chooses the result kind.
    for (const char* name : {"ButtonGeo03", "ButtonGeo05", "ButtonGeo06"}) {
        SCOPED_TRACE(name);
        Messages.Clear();
        Window->PaletteClick(name);
        EXPECT_TRUE(PendingShown());
    }
    // The analysis palette makes the structure plane and starts its run; the wind generator runs on the
    // selected frame, and with none selected it says so.
    for (const char* name : {"ButtonAna01", "ButtonAna02", "ButtonAna03", "ButtonLoa07"}) {
        SCOPED_TRACE(name);
        Messages.Clear();
        Window->PaletteClick(name);
        EXPECT_FALSE(PendingShown());
    }
    EXPECT_FALSE(Messages.Shown.empty());
    // The window's own tools, and dividing bars with no bar selected: nothing to say.
    for (const char* name : {"ButtonGeo01", "ButtonGeo02", "ButtonGeo04"}) {
        SCOPED_TRACE(name);
        Messages.Clear();
        Window->PaletteClick(name);
        EXPECT_TRUE(Messages.Shown.empty());
    }
    // The load tools open their dialogs, here with nothing flagged for a load: no dialog, no message.
    for (const char* name : {"ButtonLoa02", "ButtonLoa03", "ButtonLoa04"}) {
        SCOPED_TRACE(name);
        Messages.Clear();
        Window->PaletteClick(name);
        EXPECT_TRUE(Messages.Shown.empty());
    }
    // The snow button runs the snow command at once: without a selected frame it says so, and comes up.
    Messages.Clear();
    Window->PaletteClick("ButtonLoa08");
    EXPECT_FALSE(Messages.Shown.empty());
    EXPECT_FALSE(Window->Button("ButtonLoa08")->isChecked());
    EXPECT_EQ(Window->GetCurrentStep(), 2);
    Window->PaletteClick("ButtonAna03");
    EXPECT_EQ(Window->GetCurrentStep(), 3);
    EXPECT_FALSE(Window->Button("ButtonAna03")->isChecked()); // never stays pressed
    EXPECT_EQ(Window->StepBar().GetCurrentTool(), 0);
    Messages.Clear();
    Window->PaletteClick("ButtonRes09");
    EXPECT_EQ(Window->GetCurrentStep(), 4);
    EXPECT_EQ(ShownResultKind, 7);
    EXPECT_EQ(Window->StepBar().GetCurrentTool(), 49);
    // The structure has no results: the button says that the analysis computes them.
    EXPECT_TRUE(Messages.WasShown(1286));
    // A check button without check results says which run makes them, and the moments stay drawn.
    Messages.Clear();
    Window->PaletteClick("ButtonRes20");
    EXPECT_TRUE(Window->Button("ButtonRes09")->isChecked());
    EXPECT_FALSE(Window->Button("ButtonRes20")->isChecked());
    EXPECT_EQ(ShownResultKind, 7);
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Number, 29201);
}

// The analysis palette's concrete design opens the concrete design dialog, which gives bars drawn without a
// section their concrete section; on a structure of steel alone it says why it cannot run.
TEST_F(TMainformTest, ThePalettesConcreteDesignOpensItsDialogOrSaysWhyNot)
{
    InstallDesignWorkflowDialogs();
    int opened = 0;
    SetWorkflowDialogOpener(TDesignStart::Concrete, [&opened](int32_t) {
        ++opened;
        return false;
    });
    struct TRestore {
        ~TRestore()
        {
            InstallDesignWorkflowDialogs();
            SetDesignDialogHook({});
        }
    } restore;
    using R = TFixedSectionRecord;
    const int32_t bar = test::AppendBarRecord(AddModelNode(0, 0, 0), AddModelNode(5, 0, 0));
    TFixedSectionRecord& section = BarTable[bar]->Section;
    byteimage::PutShortString(section.Bytes, R::kGroupName, R::kGroupNameLength, "IPE");
    byteimage::PutShortString(section.Bytes, R::kName, R::kNameLength, "IPE 300");
    byteimage::Put(section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind, int16_t{1});

    Messages.Clear();
    Window->PaletteClick("ButtonAna02");
    EXPECT_TRUE(Messages.WasShown(1241));
    EXPECT_EQ(opened, 0);

    // A bar drawn by hand: the placeholder section, which the dialog replaces.
    byteimage::PutShortString(section.Bytes, R::kGroupName, R::kGroupNameLength, "@P@");
    byteimage::PutShortString(section.Bytes, R::kName, R::kNameLength, "?");
    byteimage::Put(section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind, int16_t{0});
    for (int i = 0; i < 4; ++i)
        Messages.Answer(mrNo); // go on past the structure check's markers, if any
    Messages.Clear();
    Window->PaletteClick("ButtonAna02");
    EXPECT_FALSE(Messages.WasShown(1241));
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(Window->Button("ButtonAna02")->isChecked());
}

TEST_F(TMainformTest, StructuresAreAddedRenamedCopiedAndDeletedFromTheToolBar)
{
    TGeometryCollection& project = GetGeometryCollection();
    QComboBox* list = Window->StructureList();
    Window->Button("ToolButton31")->click();
    EXPECT_EQ(project.Count(), 2);
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_EQ(Window->MdiArea()->subWindowList().size(), 2);

    // Rename: an empty edit gives the default name.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TdlghqxNaam*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->Edit1->setText("Portal");
        dialog->accept();
    });
    Window->Button("ToolButton32")->click();
    EXPECT_EQ(project.ActiveGeometry()->GetName(), "Portal");
    EXPECT_EQ(list->itemText(1).toStdString(), "Portal");

    // Copy to the top of the list.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TdlghqxCopy*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Edit1->text(), "Portal (copy)");
        dialog->SpeedButton1Click();
        dialog->SpeedButton1Click();
        dialog->Button1Click();
        dialog->accept();
    });
    Window->Button("ToolButton33")->click();
    ASSERT_EQ(project.Count(), 3);
    EXPECT_EQ(project.GetGeometry(1)->GetName(), "Portal (copy)");
    EXPECT_EQ(project.ActiveIndex(), 1);

    for (int k = 4; k <= 20; ++k)
        Window->Button("ToolButton31")->click();
    EXPECT_EQ(project.Count(), 20);
    Messages.Clear();
    Window->Button("ToolButton31")->click();
    Window->Button("ToolButton33")->click();
    EXPECT_EQ(project.Count(), 20);
    ASSERT_EQ(Messages.Shown.size(), 2u);
    EXPECT_EQ(Messages.Shown[0].Number, 813);
    EXPECT_EQ(Messages.Shown[1].Number, 813);

    Messages.Answer(mrYes);
    Window->Button("ToolButton34")->click();
    EXPECT_EQ(project.Count(), 19);
    EXPECT_EQ(list->count(), 19);
    EXPECT_EQ(Window->MdiArea()->subWindowList().size(), 19);
}

// The structure commands as an engineer gives them on a project saved and opened again: each marks the
// project changed and enables File > Save, File > Close asks to save, and the project opened again holds
// what the command did (the copy with the combinations of its source, a new structure under a name no
// other structure has).
TEST_F(TMainformTest, StructureCommandsOnASavedProjectAskToSaveAndTheFileKeepsWhatTheyDid)
{
    TScriptedFileDialogs dialogs;
    TGeometryCollection& project = GetGeometryCollection();
    const std::string file = Dir.File("hall.hqx");
    int questions = 0;
    SetSaveChangesDialog([&questions] {
        ++questions;
        return static_cast<int>(mrOk); // save
    });
    const auto names = [&project] {
        std::vector<std::string> n;
        for (int32_t i = 1; i <= project.Count(); ++i)
            n.push_back(project.GetGeometry(i)->GetName());
        return n;
    };
    const auto combinationNames = [] {
        std::vector<std::string> n;
        for (int32_t i = 1; i <= CurrentCombinaties->Count(); ++i)
            n.push_back(CurrentCombinaties->GetCombination(i)->Name + "/" +
                        std::to_string(CurrentCombinaties->GetCombination(i)->Kind) + "/" +
                        std::to_string(CurrentCombinaties->GetCombination(i)->MaxFactor[1]));
        return n;
    };
    const auto answerDialog = [](const char* Name) {
        QTimer::singleShot(0, [Name] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            if (auto* rename = qobject_cast<TdlghqxNaam*>(modal))
                rename->Edit1->setText(Name);
            if (auto* copy = qobject_cast<TdlghqxCopy*>(modal))
                copy->Button1Click(); // as OK does, with the name it proposes
            qobject_cast<QDialog*>(modal)->accept();
        });
    };
    struct Case {
        const char* Name;
        std::function<void()> Command;
        std::vector<std::string> Names; // the structures of the project opened again
        std::function<void()> Check;    // what else it holds
    };
    const Case cases[] = {
        {"new structure", [&] { Window->Button("ToolButton31")->click(); },
         {"Structure 1", "Structure 2", "Structure 3", "Structure 4"}, nullptr},
        {"new structure after a delete",
         [&] {
             Messages.Answer(mrYes);
             project.SwitchTo(2, false);
             Window->Button("ToolButton34")->click();
             Window->Button("ToolButton31")->click();
         },
         {"Structure 1", "Structure 3", "Structure 4"}, nullptr},
        {"rename structure",
         [&] {
             answerDialog("Hall A");
             Window->Button("ToolButton32")->click();
         },
         {"Hall A", "Structure 2", "Structure 3"}, nullptr},
        {"copy structure",
         [&] {
             answerDialog(nullptr);
             Window->Button("ToolButton33")->click();
         },
         {"Structure 1", "Structure 2", "Structure 3", "Structure 1 (copy)"},
         [&] {
             project.SwitchTo(1, false);
             const std::vector<std::string> source = combinationNames();
             EXPECT_EQ(source.size(), 3u);
             project.SwitchTo(4, false);
             EXPECT_EQ(combinationNames(), source);
         }},
        {"delete structure",
         [&] {
             Messages.Answer(mrYes);
             Window->Button("ToolButton34")->click();
         },
         {"Structure 2", "Structure 3"}, nullptr},
        {"structure type",
         [&] {
             auto* types = Window->findChild<QComboBox*>("ComboBox2");
             ASSERT_NE(types, nullptr);
             types->setCurrentIndex(1);
             emit types->activated(1);
         },
         {"Structure 1", "Structure 2", "Structure 3"},
         [&] { EXPECT_EQ(project.GetGeometry(1)->StructureKind, RepeatingStructure); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Three structures with a row of bars each; structure 1, live, with its combinations.
        Window->MenuClick("ID_12901");
        AddRowToLiveModel(3, 0.0);
        const std::pair<const char*, double> made[] = {{"ULS 1", 1.5}, {"Own ULS x", 1.35}, {"SLS CH 1", 1.0}};
        for (const auto& [name, factor] : made) {
            auto comb = std::make_unique<TCombinatie>();
            TCombinaties::ResetCombination(*comb);
            comb->Name = name;
            comb->Kind = std::string(name) == "Own ULS x" ? ckLoadGroup : ckUltimate;
            comb->MaxFactor[1] = factor;
            CurrentCombinaties->AddCombination(std::move(comb), false, false, false);
        }
        for (int k = 2; k <= 3; ++k) {
            project.AddStructure(DefaultStructureName(k));
            AddRowToLiveModel(2, 5.0 * k);
        }
        project.SwitchTo(1, false);
        UpdateStructureCaptions();
        dialogs.Choose(file, 1);
        Window->MenuClick("ID_12906");
        ASSERT_FALSE(ModelChanged);
        ASSERT_FALSE(Window->Action("ID_12905")->isEnabled());

        c.Command();
        EXPECT_TRUE(ModelChanged);
        EXPECT_TRUE(Window->Action("ID_12905")->isEnabled()) << "File > Save";
        questions = 0;
        Window->MenuClick("ID_12903"); // File > Close
        EXPECT_EQ(questions, 1) << "the save question";
        EXPECT_EQ(project.Count(), 1);

        dialogs.Choose(file);
        Window->Button("ToolButton11")->click();
        EXPECT_EQ(names(), c.Names);
        if (c.Check)
            c.Check();
    }
    SetSaveChangesDialog({});
}

TEST_F(TMainformTest, AProjectIsSavedClosedAndOpenedAgainFromTheMenusAndTheToolBar)
{
    TScriptedFileDialogs dialogs;
    TGeometryCollection& project = GetGeometryCollection();
    AddRowToLiveModel(4, 0.0);
    project.AddStructure("Second");
    AddRowToLiveModel(2, 5.0);
    ModelChanged = true;
    const std::string file = Dir.File("hall.hqx");
    dialogs.Choose(file, 1); // with results
    Window->MenuClick("ID_12906");
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(HasFileName);
    EXPECT_FALSE(ModelChanged);
    EXPECT_FALSE(Window->Action("ID_12905")->isEnabled());

    AddModelNode(9, 9, 0);
    ModelChanged = true;
    Window->MenuClick("ID_12905"); // under its name, no dialog
    EXPECT_FALSE(ModelChanged);

    Window->MenuClick("ID_12903"); // close
    EXPECT_EQ(project.Count(), 1);
    EXPECT_EQ(NodeCount, 0);
    ASSERT_FALSE(RecentFiles.empty());
    EXPECT_EQ(RecentFiles.front(), file);
    EXPECT_EQ(Window->RecentFileMenu()->actions().size(), static_cast<int>(RecentFiles.size()));

    dialogs.Choose(file);
    Window->Button("ToolButton11")->click(); // the "Archief" tool bar's open button
    EXPECT_EQ(project.Count(), 2);
    EXPECT_EQ(Window->StructureList()->count(), 2);
    EXPECT_EQ(CurrentFileName, file);

    Window->MenuClick("ID_12901"); // new: the open file goes to the recent list
    EXPECT_EQ(project.Count(), 1);
    Window->RecentFileMenu()->actions().front()->trigger();
    EXPECT_EQ(project.Count(), 2);
    EXPECT_EQ(CurrentFileName, file);
    EXPECT_TRUE(std::find(RecentFiles.begin(), RecentFiles.end(), file) == RecentFiles.end());
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;
}

// The read's window keeps the user's input away while a read lets events through; whatever else reaches a
// command meanwhile (a shortcut, a queued call) finds the command refused, and the project is read whole.
class TCommandsDuringRead : public IRunMonitor {
public:
    explicit TCommandsDuringRead(TMainform& Window) : FWindow(Window), FPrevious(SetRunMonitor(this)) {}
    ~TCommandsDuringRead() override { SetRunMonitor(FPrevious); }
    void ProcessEvents() override
    {
        ++Passes;
        ReadInProgress = ReadInProgress && ProjectReadInProgress();
        FWindow.MenuClick("ID_12901"); // a new project over the one being read
        FWindow.MenuClick("ID_12903"); // close it
    }
    int Passes = 0;
    bool ReadInProgress = true;

private:
    TMainform& FWindow;
    IRunMonitor* FPrevious;
};

class TInputBlockingProgress : public TProjectReadProgress {
protected:
    bool BlocksInput() const override { return true; }
};

TEST_F(TMainformTest, CommandsWaitWhileAProjectIsReadWithItsEventsPassing)
{
    TScriptedFileDialogs dialogs;
    TGeometryCollection& project = GetGeometryCollection();
    AddRowToLiveModel(4, 0.0);
    project.AddStructure("Second");
    AddRowToLiveModel(2, 5.0);
    const int32_t secondNodes = NodeCount;
    ModelChanged = true;
    const std::string file = Dir.File("read.hqx");
    dialogs.Choose(file, 1);
    Window->MenuClick("ID_12906");
    Window->MenuClick("ID_12901");
    ASSERT_EQ(NodeCount, 0);

    SetProjectReadProgressFactory([] { return std::make_unique<TInputBlockingProgress>(); });
    {
        TCommandsDuringRead commands(*Window);
        dialogs.Choose(file);
        Window->MenuClick("ID_12902");
        EXPECT_GE(commands.Passes, 3); // before and after each structure, and with the windows made
        EXPECT_TRUE(commands.ReadInProgress);
    }
    SetProjectReadProgressFactory({});
    EXPECT_FALSE(ProjectReadInProgress());
    EXPECT_EQ(project.Count(), 2);
    EXPECT_EQ(CurrentFileName, file);
    EXPECT_EQ(NodeCount, secondNodes);
    EXPECT_FALSE(ModelChanged);
    // Once the read is over the commands run again.
    Window->MenuClick("ID_12901");
    EXPECT_EQ(project.Count(), 1);
    EXPECT_EQ(NodeCount, 0);

    // Without a window that blocks the input no events pass at all.
    {
        TCommandsDuringRead commands(*Window);
        dialogs.Choose(file);
        Window->MenuClick("ID_12902");
        EXPECT_EQ(commands.Passes, 0);
        EXPECT_EQ(project.Count(), 2);
    }
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;
}

TEST_F(TMainformTest, TheReadWindowBlocksTheInputOfTheOtherWindowsWhileItIsShown)
{
    InstallProjectReadProgressWindow();
    {
        std::unique_ptr<TProjectReadProgress> progress = CreateProjectReadProgress();
        auto* window = dynamic_cast<TInlezenBestandHqDlg*>(progress.get());
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(QApplication::activeModalWidget(), window);
    }
    SetProjectReadProgressFactory({});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The read window had the keyboard and went away, and the window system gave the keyboard back to the main
// window without the toolkit taking note (it can: the main window was handed the focus while the read window
// still blocked it). Keys reach the structure view while no window counts as active; the main window's
// shortcuts act on them all the same.
TEST_F(TMainformTest, ItsShortcutsActWhenTheKeyboardCameBackUnnoticedAfterAModalWindow)
{
    auto* structure = dynamic_cast<TStructureWindow*>(GetGeometryCollection().ActiveWindow());
    ASSERT_NE(structure, nullptr);
    TStructureView* view = structure->View();
    ASSERT_NE(view, nullptr);
    view->setFocus();
    InstallProjectReadProgressWindow();
    {
        std::unique_ptr<TProjectReadProgress> reading = CreateProjectReadProgress();
        QApplication::processEvents();
    }
    SetProjectReadProgressFactory({});
    QApplication::setActiveWindow(nullptr);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    ASSERT_EQ(QGuiApplication::focusWindow(), nullptr);

    // The command itself may open its dialog or say why it cannot run: what counts is that the key reaches
    // the menu item.
    QAction* analyse = Window->Action("ID_13301");
    ASSERT_NE(analyse, nullptr);
    ASSERT_EQ(analyse->shortcut(), QKeySequence(Qt::Key_F9));
    // The window is active when the shortcut reaches the command; what is active once the command's own
    // dialogs have closed depends on what the command had to ask.
    struct TActiveAtShortcut : QObject {
        int Shortcuts = 0;
        QWidget* Active = nullptr;
        bool eventFilter(QObject*, QEvent* Event) override
        {
            if (Event->type() == QEvent::Shortcut) {
                ++Shortcuts;
                Active = QApplication::activeWindow();
            }
            return false;
        }
    } atShortcut;
    analyse->installEventFilter(&atShortcut);
    int triggered = 0;
    QObject::connect(analyse, &QAction::triggered, [&triggered] { ++triggered; });
    TModalCloser closer;
    QTest::keyClick(view, Qt::Key_F9);
    analyse->removeEventFilter(&atShortcut);
    EXPECT_EQ(triggered, 1) << "F9 did not reach the analysis command";
    EXPECT_EQ(atShortcut.Shortcuts, 1);
    EXPECT_EQ(atShortcut.Active, Window.get());
}

TEST_F(TMainformTest, CopyDialogMovesOnlyTheNewEntry)
{
    TGeometryCollection& project = GetGeometryCollection();
    TdlghqxCopy one;
    one.SetCollection(&project);
    EXPECT_EQ(one.ListBox1->count(), 2);
    EXPECT_TRUE(one.SpeedButton1->isEnabled());
    EXPECT_FALSE(one.SpeedButton2->isEnabled());

    project.AddStructure("B");
    project.AddStructure("C");
    TdlghqxCopy dialog;
    dialog.SetCollection(&project);
    dialog.Edit1->setText("New");
    auto entries = [&dialog] {
        QStringList l;
        for (int i = 0; i < dialog.ListBox1->count(); ++i)
            l << dialog.ListBox1->item(i)->text();
        return l.join(",");
    };
    EXPECT_EQ(entries(), "Structure 1,B,C,New");
    dialog.ListBox1Click(0);
    EXPECT_EQ(entries(), "New,Structure 1,B,C");
    dialog.ListBox1Click(2);
    EXPECT_EQ(entries(), "Structure 1,B,New,C");
    dialog.Edit1->clear();
    dialog.Button1Click();
    EXPECT_EQ(project.Count(), 4);
    EXPECT_EQ(project.GetGeometry(3)->GetName(), "Untitled"); // the default name, text 15001
}

TEST_F(TMainformTest, TheStructureListsShowEachShapeAndKindByItsPicture)
{
    const auto same = [](const QIcon& a, const QIcon& b) {
        return a.pixmap(16, 16).toImage() == b.pixmap(16, 16).toImage();
    };
    // Three distinct shapes, and a code outside 1..3 drawn as the column.
    EXPECT_FALSE(same(StructureShapeIcon(1), StructureShapeIcon(2)));
    EXPECT_FALSE(same(StructureShapeIcon(2), StructureShapeIcon(3)));
    EXPECT_TRUE(same(StructureShapeIcon(0), StructureShapeIcon(2)));
    EXPECT_FALSE(same(StructureKindIcon(1), StructureKindIcon(2)));
    EXPECT_FALSE(same(StructureKindIcon(2), StructureKindIcon(3)));

    // A beam (every node at y = 0), a column (every node at x = 0) and a portal frame.
    TGeometryCollection& project = GetGeometryCollection();
    AddRowToLiveModel(3, 0.0);
    project.AddStructure("Column");
    AppendBarRecord(AddModelNode(0, 0, 0), AddModelNode(0, 3, 0));
    project.AddStructure("Frame");
    const int32_t a = AddModelNode(0, 0, 0), b = AddModelNode(0, 3, 0), c = AddModelNode(5, 3, 0),
                  d = AddModelNode(5, 0, 0);
    AppendBarRecord(a, b);
    AppendBarRecord(b, c);
    AppendBarRecord(c, d);
    project.ActiveGeometry()->UpdateFromModel();
    Window->UpdateControls();
    auto* list = Window->findChild<QComboBox*>("ComboBox1");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(same(list->itemIcon(i), StructureShapeIcon(i + 1))) << i;
    // The drop-down menu of the structures carries the same pictures.
    auto* menu = Window->findChild<QMenu*>("StructureMenu");
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(same(menu->actions()[i]->icon(), StructureShapeIcon(i + 1))) << i;

    // The kind list shows pictures and names, no digits; the kind button follows the active structure's kind.
    auto* kinds = Window->findChild<QComboBox*>("ComboBox2");
    ASSERT_NE(kinds, nullptr);
    for (int t = 1; t <= 3; ++t) {
        EXPECT_FALSE(kinds->itemText(t - 1).isEmpty()) << t;
        EXPECT_TRUE(same(kinds->itemIcon(t - 1), StructureKindIcon(t))) << t;
    }
    for (int t : {2, 3, 1}) {
        project.ActiveGeometry()->StructureKind = t;
        Window->UpdateControls();
        EXPECT_EQ(kinds->currentIndex(), t - 1);
        EXPECT_TRUE(same(Window->Button("ToolbarButtonCombobox2")->icon(), StructureKindIcon(t))) << t;
    }
}

// Every kind of structure is named, in the list and in its menu, with a tip that says what it is for, in the
// language chosen: the single structure is the one for a spatial building, the slab is for slabs only.
TEST_F(TMainformTest, EveryKindOfStructureIsNamedWithItsTipInTheChosenLanguage)
{
    const struct {
        int Language;
        const char* Names[3];
        const char* TipWord[3]; // a word that each tip must hold
    } cases[] = {
        {lngFrench,
         {"Structure unique (portique plan ou spatial)", "Structure répétitive (portiques plans identiques)",
          "Dalle en béton (bande par mètre de largeur)"},
         {"trois dimensions", "par mètre", "ferraillage"}},
        {lngDutch,
         {"Enkelvoudige structuur (vlak of ruimtelijk raamwerk)", "Herhalende structuur (gelijke vlakke spanten)",
          "Betonnen plaat (strook per meter breedte)"},
         {"drie dimensies", "per meter", "wapening"}},
        {lngEnglish,
         {"Single structure (plane or spatial frame)", "Repeating structure (equal plane frames)",
          "Concrete slab (strip per metre of width)"},
         {"three dimensions", "per metre", "reinforcement"}},
    };
    auto* kinds = Window->findChild<QComboBox*>("ComboBox2");
    ASSERT_NE(kinds, nullptr);
    ASSERT_EQ(kinds->count(), 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        Window->taalkeuze1Click(c.Language);
        for (int t = 1; t <= 3; ++t) {
            SCOPED_TRACE(t);
            const QString tip = kinds->itemData(t - 1, Qt::ToolTipRole).toString();
            EXPECT_EQ(kinds->itemText(t - 1).toStdString(), c.Names[t - 1]);
            EXPECT_TRUE(tip.contains(QString::fromUtf8(c.TipWord[t - 1]))) << tip.toStdString();
            QAction* item = Window->Action(QString("SoortStructuur%1").arg(t));
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->text().toStdString(), c.Names[t - 1]);
            EXPECT_EQ(item->toolTip(), tip);
        }
        // Open, the list shows each name whole.
        const QFontMetrics metrics(kinds->view()->font());
        for (int t = 1; t <= 3; ++t)
            EXPECT_GE(kinds->view()->minimumWidth(), metrics.horizontalAdvance(kinds->itemText(t - 1))) << t;
    }
    auto* menu = Window->findChild<QMenu*>("PopupMenuSoortStructuur");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->toolTipsVisible());
}

TEST_F(TMainformTest, CopyDialogHelpByButtonAndF1WhereHelpExists)
{
    const int kept = CurrentLanguage;
    TRecordingHelpViewer viewer;
    for (const auto& [language, hasHelp] : {std::pair{int(lngDutch), true}, std::pair{3, false}}) {
        CurrentLanguage = language;
        TdlghqxCopy dialog;
        EXPECT_EQ(dialog.SBHelp->isVisibleTo(&dialog), hasHelp) << language;
    }
    CurrentLanguage = lngDutch;
    TdlghqxCopy dialog;
    dialog.SetCollection(&GetGeometryCollection());
    dialog.SBHelp->click();
    QTest::keyClick(&dialog, Qt::Key_F1);
    CurrentLanguage = kept;
    ASSERT_EQ(viewer.Requests.size(), 2u);
    for (const auto& request : viewer.Requests)
        EXPECT_EQ(request.Topic, "Section160");
}

TEST_F(TMainformTest, StepBarFollowsTitlesAndArrows)
{
    Window->StradSpeedButtonUpClick(2, false); // close loads
    EXPECT_FALSE(Window->StepBarPanel(spLoads)->isVisible());
    EXPECT_EQ(Window->StepTitle(2)->y(), Window->StepTitle(1)->y() + 25);
    Window->StradStaticTextClick(2); // a title click opens and makes current
    EXPECT_TRUE(Window->StepBarPanel(spLoads)->isVisible());
    EXPECT_EQ(Window->GetCurrentStep(), 2);
    Window->StradSpeedButtonUpClick(2, false); // the current step stays open
    EXPECT_TRUE(Window->StepBarPanel(spLoads)->isVisible());
    Window->SetCurrentStep(9);
    EXPECT_EQ(Window->GetCurrentStep(), 2);
}

TEST_F(TMainformTest, ToolBarMenusAndTheDefaultLayout)
{
    QToolBar* zoom = Window->Bar("Toolbar3");
    ASSERT_TRUE(zoom->isVisible());
    Window->Action("PUZoom")->trigger();
    EXPECT_FALSE(zoom->isVisible());
    Window->Action("ID_13415")->menu()->aboutToShow();
    EXPECT_FALSE(Window->Action("MMZoom")->isChecked());
    EXPECT_FALSE(Window->Action("PUZoom")->isChecked());
    Window->MenuClick("MMKnoppenbalkherstellen");
    EXPECT_TRUE(zoom->isVisible());
}

TEST_F(TMainformTest, RecentFilesAndLayoutSurviveARestart)
{
    {
        TIniFile ini(PreferenceFolder + "Halbek.ini");
        for (int k = 1; k <= 6; ++k)
            ini.WriteString("Last Files", "File " + std::to_string(k), Dir.File("p" + std::to_string(k) + ".hqx"));
    }
    Window->ApplyLanguageAndSettings();
    EXPECT_EQ(RecentFiles.size(), 5u); // only keys 1 to 5
    EXPECT_EQ(Window->RecentFileMenu()->actions().size(), 5);
    Window->Bar("Toolbar4")->hide();
    Window->close(); // writes the settings
    FreeProjectStructures();
    Window->RemoveLinks();
    Window.reset();
    RecentFiles.clear();

    Window = std::make_unique<TMainform>();
    Window->InstallLinks();
    InitProjectStructures();
    Window->ApplyLanguageAndSettings();
    Window->show();
    EXPECT_EQ(RecentFiles.size(), 5u);
    EXPECT_FALSE(Window->Bar("Toolbar4")->isVisible());
    Window->Knoppenbalkherstellen1Click();
    EXPECT_TRUE(Window->Bar("Toolbar4")->isVisible());
    // A recent file that no longer exists leaves the list, and the engineer hears which file is gone.
    Messages.Clear();
    Window->OpenRecentFile(Dir.File("p1.hqx"));
    EXPECT_EQ(RecentFiles.size(), 4u);
    ASSERT_TRUE(Messages.WasShown(mtxRecentFileGone));
    EXPECT_NE(Messages.Shown.back().Text.find(Dir.File("p1.hqx")), std::string::npos) << Messages.Shown.back().Text;
}

// The largest view scale follows the main window's stored size, as the preferences give it and as it is
// fitted to the screen: 1200 / the width, so a window 1000 pixels wide never fits more than 1.2 m a pixel.
TEST_F(TMainformTest, TheLargestViewScaleFollowsTheStoredWindowWidth)
{
    const QSize screen = Window->screen()->geometry().size();
    ASSERT_GT(screen.width(), 400);
    const int32_t keptWidth = Prefs.MainWidth, keptHeight = Prefs.MainHeight;
    Prefs.MainWidth = screen.width() - 100;
    Prefs.MainHeight = screen.height() - 100;
    Window->ApplyLanguageAndSettings();
    EXPECT_EQ(ScreenWorkWidth, screen.width() - 100);
    EXPECT_EQ(ScreenWorkHeight, screen.height() - 100);
    EXPECT_DOUBLE_EQ(MaxViewScale, 1200.0 / (screen.width() - 100));
    // A stored size of 0 is the screen's, which is then fitted beside the task bar: no wider than the screen.
    Prefs.MainWidth = 0;
    Prefs.MainHeight = 0;
    Window->ApplyLanguageAndSettings();
    EXPECT_GT(ScreenWorkWidth, 0);
    EXPECT_LE(ScreenWorkWidth, screen.width());
    EXPECT_EQ(ScreenWorkWidth, Prefs.MainWidth);
    EXPECT_DOUBLE_EQ(MaxViewScale, 1200.0 / Prefs.MainWidth);
    Prefs.MainWidth = keptWidth;
    Prefs.MainHeight = keptHeight;
    ResetProgramWindows();
}

// A steel code chosen from the menu drops the member checks made under the one before, their check
// objects with them, and the reinforcement flag, as every clearing of the design results does.
TEST_F(TMainformTest, ChoosingASteelCodeDropsTheChecksOfTheCodeBefore)
{
    AddRowToLiveModel(3, 0.0);
    for (const char* item : {"ID_13321", "ID_13329", "LandCode0", "ID_133212"}) {
        SCOPED_TRACE(item);
        BarCheckList.push_back(std::make_unique<TEC3Norm>(1));
        MemberChecksDone = true;
        ReinforcementDesignDone = true;
        Window->StaalNormClick(item);
        EXPECT_TRUE(BarCheckList.empty());
        EXPECT_FALSE(MemberChecksDone);
        EXPECT_FALSE(ReinforcementDesignDone);
    }
    // An item that is no steel code changes nothing.
    BarCheckList.push_back(std::make_unique<TEC3Norm>(1));
    MemberChecksDone = true;
    Window->StaalNormClick("ID_13330");
    EXPECT_EQ(BarCheckList.size(), 1u);
    EXPECT_TRUE(MemberChecksDone);
    BarCheckList.clear();
    MemberChecksDone = false;
}

// A start with "/TEKLA" (and the hand-over of a file) turns view 3 to a rotation of -90 degrees, its
// rotation scroll bar at 90, whatever direction the view had before.
TEST_F(TMainformTest, TheIntegrationStartTurnsViewThreeToMinusNinety)
{
    for (double before : {30.0, -90.0, 150.0}) {
        SCOPED_TRACE(before);
        SetViewAngles(3, before, 15);
        SetUpViewTransform(3);
        Window->PrepareIntegrationView();
        EXPECT_DOUBLE_EQ(ViewRotation(3), -90);
        EXPECT_DOUBLE_EQ(ViewElevation(3), 15);
        EXPECT_EQ(ModelViewState.ScrollHorizontal[2], 90);
        EXPECT_TRUE(WindowShownOnce[3]);
    }
}

TEST_F(TMainformTest, MenusAndHintsAreTranslated)
{
    EXPECT_EQ(Window->Action("ID_12900")->text().toStdString(), "&File");
    EXPECT_EQ(Window->Action("ID_12801")->text().toStdString(), "About Halbek...");
    EXPECT_EQ(Window->Button("ToolButton31")->toolTip().toStdString(), "New structure");
    EXPECT_EQ(Window->Button("ButtonLoa02")->toolTip().toStdString(), "Point loads on nodes");
    CurrentLanguage = lngDutch;
    Window->ApplyLanguageAndSettings();
    EXPECT_EQ(Window->Action("ID_12900")->text().toStdString(), "&Archief");
    EXPECT_EQ(Window->Button("ToolButton31")->toolTip().toStdString(), "Nieuwe structuur");
}

TEST_F(TMainformTest, EveryMenuItemTheTableHoldsFollowsTheLanguageSwitch)
{
    // Each item named after a number of the menu texts shows that text in the chosen language, both ways.
    for (int32_t language : {lngDutch, lngEnglish, lngDutch}) {
        CurrentLanguage = language;
        Window->ApplyLanguageAndSettings();
        int checked = 0;
        for (QAction* action : Window->findChildren<QAction*>()) {
            const QString name = action->objectName();
            if (!name.startsWith("ID_") || action->isSeparator())
                continue;
            bool isNumber = false;
            const int number = name.mid(3).toInt(&isNumber);
            const std::string text = isNumber ? GetLanguageText(-1, number, language) : std::string();
            // Not in the table, a text the window fills in itself, the about item (named by text 12805), or
            // the undo item, which names what Ctrl+Z will do (the undo tests hold it).
            if (text.empty() || text.find("%s") != std::string::npos || number == 12801 || number == 13001)
                continue;
            ++checked;
            EXPECT_EQ(action->text().toStdString(), text) << name.toStdString() << " in language " << language;
        }
        EXPECT_GT(checked, 50);
    }
}

TEST(TSplash, AFirstStartWaitsForOneOfThreeLanguages)
{
    const int kept = CurrentLanguage;
    TSplash splash;
    splash.ClearReady();
    splash.SelectLanguage(0);
    EXPECT_FALSE(splash.IsReady());
    EXPECT_FALSE(splash.findChild<QRadioButton*>("ID_3")->isEnabled());
    EXPECT_FALSE(splash.findChild<QRadioButton*>("ID_5")->isEnabled());
    EXPECT_FALSE(splash.findChild<QRadioButton*>("ID_6")->isEnabled());
    splash.findChild<QRadioButton*>("ID_4")->click();
    EXPECT_TRUE(splash.IsReady());
    EXPECT_EQ(CurrentLanguage, 4);
    EXPECT_EQ(splash.Label1->text().toStdString(), "Loading program ...");

    TSplash stored;
    stored.SelectLanguage(6);
    EXPECT_TRUE(stored.IsReady());
    EXPECT_EQ(stored.Label1->text().toStdString(), "Zaczav program ...");
    EXPECT_EQ(stored.ID_7->text().left(6).toStdString(), "v. 2.0");
    CurrentLanguage = kept;
}

// The splash shown as at a first start, waiting for the click on a language, and the wait's timer started.
void AwaitALanguage(TSplash& Splash, QElapsedTimer& Waited)
{
    Splash.show();
    Splash.ClearReady();
    Splash.SelectLanguage(0);
    Waited.start();
}

// At a first start the splash waits for the click on a language however long it takes (it once gave up
// after a count of empty passes, about a second on a real screen, and the program started in English);
// only its time limit or its closing ends the wait without a choice.
TEST(TSplash, AFirstStartWaitsForTheClickAndOnlyTheLimitEndsTheWait)
{
    const int kept = CurrentLanguage;
    {
        TSplash splash;
        QElapsedTimer waited;
        AwaitALanguage(splash, waited);
        QTimer::singleShot(1500, &splash, [&splash] { splash.findChild<QRadioButton*>("ID_1")->click(); });
        splash.WaitUntilReady(60000);
        EXPECT_TRUE(splash.IsReady());
        EXPECT_EQ(CurrentLanguage, 1);
        EXPECT_GE(waited.elapsed(), 1500);
        EXPECT_LT(waited.elapsed(), 30000);
    }
    {
        TSplash splash;
        QElapsedTimer waited;
        AwaitALanguage(splash, waited);
        splash.WaitUntilReady(400);
        EXPECT_FALSE(splash.IsReady());
        EXPECT_GE(waited.elapsed(), 390); // the limit, within a timer's tick
        // A stored language needs no wait at all.
        TSplash stored;
        stored.show();
        stored.SelectLanguage(4);
        waited.restart();
        stored.WaitUntilReady(60000);
        EXPECT_LT(waited.elapsed(), 1000);
    }
    CurrentLanguage = kept;
}

// The contact block's two links: the mouse over one colours it blue and the other black, leaving it
// colours both black; a click opens the mail address or the web address through the desktop, in the
// start-up window and in the About box alike.
TEST(TSplash, TheMailAndWebLabelsAreLinks)
{
    struct TRecordingDesktop : IDesktop {
        int Open(const std::string& Target) override
        {
            Targets.push_back(Target);
            return kOpenDone;
        }
        std::vector<std::string> Targets;
    } desktop;
    IDesktop* kept = SetDesktop(&desktop);
    const int keptLanguage = CurrentLanguage;
    TSplash splash;
    splash.show();
    QLabel* mail = splash.findChild<QLabel*>("Label7");
    QLabel* web = splash.findChild<QLabel*>("Label10");
    ASSERT_TRUE(mail && web);
    EXPECT_TRUE(mail->isVisible());
    EXPECT_TRUE(web->isVisible());
    EXPECT_EQ(mail->text().toStdString(), SupportMailAddress);
    EXPECT_EQ(web->text().toStdString(), MakerWebAddress);
    EXPECT_EQ(mail->cursor().shape(), Qt::PointingHandCursor);
    const auto colour = [](QLabel* l) { return l->styleSheet().toStdString(); };
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(web, &enter);
    EXPECT_EQ(colour(web), "color: blue;");
    EXPECT_EQ(colour(mail), "color: black;");
    QApplication::sendEvent(mail, &enter);
    EXPECT_EQ(colour(mail), "color: blue;");
    EXPECT_EQ(colour(web), "color: black;");
    QApplication::sendEvent(mail, &leave);
    EXPECT_EQ(colour(mail), "color: black;");
    QTest::mouseClick(mail, Qt::LeftButton);
    QTest::mouseClick(web, Qt::LeftButton);
    QTest::mouseClick(web, Qt::RightButton); // only the left button follows a link
    EXPECT_EQ(desktop.Targets, (std::vector<std::string>{"mailto:support@veltrik.invalid", "https://www.veltrik.invalid/"}));
    // A language choice hides the language buttons, not the contact block.
    splash.SelectLanguage(lngEnglish);
    EXPECT_TRUE(mail->isVisible());
    CurrentLanguage = keptLanguage;
    SetDesktop(kept);
}

namespace veltrik {
namespace {

// Pictures of the splash and the main window in Dutch and English, for a look by eye in the folder that
// VELTRIK_SCREENSHOT_DIR names; without it they go to a scratch folder, so the windows are still drawn.
TEST_F(TMainformTest, Screenshots)
{
    QTemporaryDir scratch;
    QString folder = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR");
    if (folder.isEmpty())
        folder = scratch.path();
    for (int language : {lngDutch, lngEnglish}) {
        const QString tag = language == lngDutch ? "nl" : "en";
        CurrentLanguage = 0;
        TSplash splash;
        splash.show();
        QApplication::processEvents();
        splash.grab().save(folder + "/splash-first-start.png");
        splash.SelectLanguage(language);
        QApplication::processEvents();
        splash.grab().save(folder + "/splash-" + tag + ".png");
        CurrentLanguage = language;
        Window->ApplyLanguageAndSettings();
        Window->setWindowTitle("Halbek");
        AddRowToLiveModel(4, 0.0);
        GetGeometryCollection().AddStructure("Portal");
        UpdateStructureCaptions();
        Window->UpdateControls();
        Window->resize(1087, 665);
        Window->Action("ID_12900")->menu()->popup(Window->mapToGlobal(QPoint(0, 20)));
        QApplication::processEvents();
        Window->grab().save(folder + "/mainwindow-" + tag + ".png");
        Window->Action("ID_12900")->menu()->hide();
    }
}

} // namespace
} // namespace veltrik

namespace veltrik {
namespace {

// The live structure gets a plain combination series "Group" and a limit-state envelope "Envelope".
void GiveLiveSeries(const std::string& GroupName = "Group", const std::string& EnvelopeName = "Envelope")
{
    auto series = [](const std::string& name, bool envelope) {
        auto s = std::make_unique<TResultatenReeks>(name, envelope);
        s->SetBarCount(BarCount);
        s->SetNodeCount(NodeCount);
        for (int32_t b = 1; b <= BarCount; ++b) {
            s->SetBar(b, std::make_unique<TResultatenStaaf>());
            if (envelope)
                s->SetBarMax(b, std::make_unique<TResultatenStaaf>());
        }
        return s;
    };
    TResultaten& results = InitializeModelResults();
    auto c = std::make_unique<TCombinatie>();
    TCombinaties::ResetCombination(*c);
    c->Name = GroupName;
    c->Kind = ckLoadGroup;
    CurrentCombinaties->StaticCombinations.push_back(std::move(c));
    results.CombinationResults().SetCount(1, true);
    results.CombinationResults().SetSeries(1, series(GroupName, false));
    results.LimitStateResults().SetCount(1, true);
    results.LimitStateResults().SetSeries(1, series(EnvelopeName, true));
    results.SetHasResults();
    results.AllocateWorkArrays(true);
    ResultsAvailable = true;
}

TEST_F(TMainformTest, WindAndSnowNeedTheSelectedBarsInOnePlaneAndTheirOwnGroups)
{
    AddModelNode(0, 0, 0);
    AddModelNode(0, 3, 0);
    AddModelNode(5, 3, 0);
    AddModelNode(5, 3, 4);
    for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}})
        AppendBarRecord(a, b);
    struct TCase {
        const char* Name;
        int Group;
        std::vector<int> Bars;
        bool Wind, Snow, Line;
        int WindReason, SnowReason; // the language text a grey button's tip adds, 0 none
    };
    // 4763 choose a wind group, 4764 choose a snow group, 4765 select bars in one plane.
    const TCase cases[] = {
        {"snow group, one plane", 3, {1, 2}, false, true, true, 4763, 0},
        {"wind group, one plane", 6, {1, 2}, true, false, true, 0, 4764},
        {"wind group, out of plane", 6, {1, 2, 3}, false, false, true, 4765, 4764},
        {"imposed group", 2, {1, 2}, false, false, true, 4763, 4764},
        {"self weight", 0, {1, 2}, false, false, false, 4763, 4764},
        {"nothing selected", 3, {}, false, false, false, 4763, 4765},
        {"wind group, nothing selected", 6, {}, false, false, false, 4765, 4764},
    };
    const QString windTip = QString::fromStdString(GetLanguageText(0, 848, CurrentLanguage));
    const QString snowTip = QString::fromStdString(GetLanguageText(0, 849, CurrentLanguage));
    const auto tip = [](const QString& plain, int reason) {
        return reason ? plain + "\n" + QString::fromStdString(GetLanguageText(0, reason, CurrentLanguage)) : plain;
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        for (int32_t b = 1; b <= BarCount; ++b)
            BarTable[b]->Selected[1] = 0;
        for (int b : c.Bars)
            BarTable[b]->Selected[1] = 1;
        CurrentLoadGroup = c.Group;
        Window->UpdateControls();
        EXPECT_EQ(Window->Button("ButtonLoa07")->isEnabled(), c.Wind);
        EXPECT_EQ(Window->Button("ButtonLoa08")->isEnabled(), c.Snow);
        EXPECT_EQ(Window->Button("ButtonLoa04")->isEnabled(), c.Line);
        // A grey button says in its tip what it waits for; an enabled one keeps its plain tip.
        EXPECT_EQ(Window->Button("ButtonLoa07")->toolTip(), tip(windTip, c.WindReason));
        EXPECT_EQ(Window->Button("ButtonLoa08")->toolTip(), tip(snowTip, c.SnowReason));
    }
}

// A click on a grey button does nothing but say what it waits for, at once and in the language chosen:
// the wind button with a wind group chosen and nothing selected asks for bars in one plane.
TEST_F(TMainformTest, AClickOnAGreyButtonSaysAtOnceWhatItWaits)
{
    AddRowToLiveModel(3, 0.0);
    for (int32_t b = 1; b <= BarCount; ++b)
        BarTable[b]->Selected[1] = 0;
    Window->StradStaticTextClick(2);
    CurrentLoadGroup = 6;
    QToolButton* wind = Window->Button("ButtonLoa07");
    ASSERT_NE(wind, nullptr);
    const int kept = CurrentLanguage;
    for (const int language : {lngDutch, lngFrench, lngGerman, lngEnglish}) {
        SCOPED_TRACE(language);
        CurrentLanguage = language;
        Window->UpdateControls();
        ASSERT_FALSE(wind->isEnabled());
        const std::string reason = GetLanguageText(0, 4765, language);
        EXPECT_FALSE(reason.empty()) << "no reason in this language";
        QToolTip::hideText();
        QTest::mouseClick(wind, Qt::LeftButton);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_NE(QToolTip::text().toStdString().find(reason), std::string::npos) << QToolTip::text().toStdString();
    }
    CurrentLanguage = kept;
    QToolTip::hideText();
}

// The concrete design is grey on a fresh start because the structure has no bar yet: the menu item says so
// when the pointer rests on it. The concrete-code menu shows the code in force with its national annex, from the
// start and after every change of the code family; no checked item would read as no code chosen.
TEST_F(TMainformTest, TheGreyConcreteDesignSaysWhyAndTheConcreteCodeInForceIsChecked)
{
    Window->UpdateMenusByBarTypes();
    QAction* design = Window->Action("ID_13305");
    ASSERT_NE(design, nullptr);
    EXPECT_FALSE(design->isEnabled());
    auto* menu = Window->findChild<QMenu*>("ID_13300");
    ASSERT_NE(menu, nullptr);
    menu->popup(Window->mapToGlobal(QPoint(40, 40)));
    QApplication::processEvents();
    const QPoint at = menu->actionGeometry(design).center();
    QHelpEvent hover(QEvent::ToolTip, at, menu->mapToGlobal(at));
    QApplication::sendEvent(menu, &hover);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text().toStdString(), GetLanguageText(0, 1186, CurrentLanguage));
    // An item in use shows no tip of its own.
    QAction* analyse = Window->Action("ID_13301");
    ASSERT_TRUE(analyse->isEnabled());
    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    const QPoint other = menu->actionGeometry(analyse).center();
    QHelpEvent hoverOther(QEvent::ToolTip, other, menu->mapToGlobal(other));
    QApplication::sendEvent(menu, &hoverOther);
    EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
    menu->hide();

    const auto checked = [this] {
        std::vector<std::string> items;
        for (int c = 1; c <= 11; ++c)
            if (QAction* a = Window->Action(QString("ID_145%1").arg(c, 2, 10, QChar('0'))); a && a->isChecked())
                items.push_back(a->objectName().toStdString());
        for (int a = 0; a <= 2; ++a)
            if (QAction* item = Window->Action(QString("ID_1460%1").arg(a)); item && item->isChecked())
                items.push_back(item->objectName().toStdString());
        return items;
    };
    EXPECT_EQ(checked().size(), DesignCodeNumber == 10 ? 2u : 1u);
    struct TCase {
        const char* Family;
        std::vector<std::string> Checked;
    };
    // ENV: ENV 1992-1-1; NEN: NEN 6720; EN with the Belgian or Dutch annex: EN 1992-1-1 with "B" or "NL".
    const TCase cases[] = {
        {"strad2", {"ID_14509"}},
        {"strad1", {"ID_14501"}},
        {"Strad31", {"ID_14510", "ID_14601"}},
        {"Strad32", {"ID_14510", "ID_14602"}},
        {"strad2", {"ID_14509"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Family);
        Window->NormStradClick(c.Family);
        EXPECT_EQ(checked(), c.Checked);
    }
}

// The captions of the structure windows name the length unit of the geometry step: a change of units
// shows in them at once.
TEST_F(TMainformTest, TheCaptionFollowsTheLengthUnit)
{
    TStructureW* structure = GetGeometryCollection().ActiveWindow();
    ASSERT_NE(structure, nullptr);
    Window->StradStaticTextClick(1);
    const QuantityCode length = kFirstQuantityCode + 1;
    auto& unit = UnitTable[static_cast<size_t>(length - kFirstQuantityCode)];
    const std::string before = unit.Label;
    UpdateStructureCaptions();
    const auto caption = [structure] { return structure->GetCaption(); };
    ASSERT_NE(caption().find("(" + before + ")"), std::string::npos) << caption();
    const std::string other = before == "m" ? "cm" : "m";
    SetUnitsDialogHook([&unit, &other] {
        unit.Label = other;
        return mrOk;
    });
    EXPECT_EQ(ShowUnitsDialog(), mrOk);
    EXPECT_NE(caption().find("(" + other + ")"), std::string::npos) << caption();
    EXPECT_EQ(caption().find("(" + before + ")"), std::string::npos) << caption();
    SetUnitsDialogHook({});
    unit.Label = before;
}

void SetBarSection(int32_t bar, const char* group, const char* name, const char* material)
{
    using S = TFixedSectionRecord;
    auto& bytes = BarTable[bar]->Section.Bytes;
    byteimage::PutShortString(bytes, S::kGroupName, S::kGroupNameLength, group);
    byteimage::PutShortString(bytes, S::kName, S::kNameLength, name);
    byteimage::PutShortString(bytes, S::kMaterial + TFixedMaterialRecord::kName, TFixedMaterialRecord::kNameLength,
                              material);
}

std::vector<std::string> MenuCaptions(TMainform& window, int family, int count)
{
    std::vector<std::string> captions;
    for (int n = 1; n <= count; ++n)
        captions.push_back(window.SubMenuItemCaption(family, n));
    return captions;
}

TEST_F(TMainformTest, TheUsedMenusListTheModelsSectionsAndMaterialsAndEachItemSelectsItsBars)
{
    for (int i = 0; i < 5; ++i)
        AddModelNode(i, 0, 0);
    for (int b = 1; b <= 4; ++b)
        AppendBarRecord(b, b + 1);
    SetBarSection(1, "IPE", "IPE 200", "S235");
    SetBarSection(2, "@P@", "MyBeam", "steel");
    SetBarSection(3, "IPE", "IPE 200", "S235");
    // Group of 10 and name of 20 characters: the entry is cut to 30, and its item still selects the bar.
    SetBarSection(4, "Eigen12345", "ABCDEFGHIJKLMNOPQRST", "S235");
    Window->RebuildUsedSectionsMenu();
    Window->RebuildUsedMaterialsMenu();
    EXPECT_EQ(UsedSectionNames,
              (std::vector<std::string>{"Eigen12345-ABCDEFGHIJKLMNOPQRS", "IPE-IPE 200", "MyBeam"}));
    ASSERT_EQ(SectionMenuItemCount, 3);
    EXPECT_EQ(MenuCaptions(*Window, 142, 3), UsedSectionNames);
    ASSERT_EQ(MaterialMenuItemCount, 2);
    EXPECT_EQ(MenuCaptions(*Window, 143, 2), (std::vector<std::string>{"S235", "steel"}));

    struct TCase {
        int Family, Item;
        std::vector<int> Bars;
    };
    for (const TCase& c : {TCase{142, 1, {4}}, TCase{142, 2, {1, 3}}, TCase{142, 3, {2}}, TCase{143, 1, {1, 3, 4}},
                           TCase{143, 2, {2}}}) {
        SCOPED_TRACE(std::to_string(c.Family) + "/" + std::to_string(c.Item));
        ExecuteMenuCommand(c.Family, c.Item);
        std::vector<int> selected;
        for (int32_t b = 1; b <= BarCount; ++b)
            if (BarTable[b]->Selected[0])
                selected.push_back(b);
        EXPECT_EQ(selected, c.Bars);
    }

    // A bar without a section name does not hide the other entries.
    SetBarSection(2, "@P@", "", "");
    Window->RebuildUsedSectionsMenu();
    EXPECT_EQ(SectionMenuItemCount, 2);
}

// The program's start: the main window is made, the project's first structure window and a new model are
// made before the main window shows, then it shows at the size the preferences give it.
class TFirstStartTest : public test::TProjectFixture {
protected:
    void SetUp() override
    {
        TProjectFixture::SetUp();
        ResetProgramWindows();
    }
    void TearDown() override
    {
        FreeProjectStructures();
        if (Window)
            Window->RemoveLinks();
        Window.reset();
        ResetStartupState();
        TProjectFixture::TearDown();
    }
    // The placement of the structure windows as the preferences hold it, then the start.
    void Start(const QRect& Kept, uint8_t State)
    {
        SetDefaultWindowLayout();
        Prefs.WindowPos[0][0] = Kept.left();
        Prefs.WindowPos[0][1] = Kept.top();
        Prefs.WindowSize[0][0] = Kept.width();
        Prefs.WindowSize[0][1] = Kept.height();
        Prefs.WindowStates[1] = State;
        Window = std::make_unique<TMainform>();
        Window->InstallLinks();
        Window->ApplyLanguageAndSettings();
        GetGeometryCollection().Reset();
        ResetModelState();
        UpdateStructureCaptions();
        Window->resize(1024, 768);
        Window->show();
        QApplication::processEvents();
    }
    std::unique_ptr<TMainform> Window;
};

// The first structure window opens as the preferences place it: a first start's default layout gives it the
// normal state at its default place, wholly inside the main window's free area and of a size to draw in at
// once (its default size, made from the screen's, comes down to the area); a kept maximised window fills the
// area, a small placement a former start kept (it used to open at its smallest size in the corner of the
// area) fills it too, and a normal placement of a size to work in is taken as it stands.
TEST_F(TFirstStartTest, TheFirstStructureWindowOpensAsThePreferencesPlaceIt)
{
    enum class TShown { Fills, AtKept, FromKeptTopLeftToTheAreasEdges };
    struct TCase {
        const char* Name;
        QRect Kept;
        uint8_t State; // 0 normal, 2 maximised
        TShown Shown;
    };
    const TCase cases[] = {
        {"a first start's preferences: normal at the default place", QRect(125, 101, 884, 582), 0,
         TShown::FromKeptTopLeftToTheAreasEdges},
        {"kept maximised", QRect(125, 101, 884, 582), 2, TShown::Fills},
        {"a small placement a former start kept", QRect(0, 0, 208, 178), 0, TShown::Fills},
        {"a normal placement of a size to work in", QRect(30, 20, 700, 500), 0, TShown::AtKept},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Start(c.Kept, c.State);
        auto* area = Window->findChild<QMdiArea*>("MdiArea");
        ASSERT_NE(area, nullptr);
        const QRect free = area->viewport()->rect();
        ASSERT_GT(free.width(), 750);
        ASSERT_GT(free.height(), 520);
        if (c.Shown == TShown::FromKeptTopLeftToTheAreasEdges) {
            ASSERT_LT(free.width(), c.Kept.right()) << "the area is narrower than the default size";
            ASSERT_LT(free.height(), c.Kept.bottom()) << "the area is lower than the default size";
        }
        const QList<QMdiSubWindow*> windows = area->subWindowList();
        ASSERT_EQ(windows.size(), 1);
        const bool fills = c.Shown == TShown::Fills;
        EXPECT_EQ(windows[0]->isMaximized(), fills);
        const QRect expected = fills                      ? free
                               : c.Shown == TShown::AtKept ? c.Kept
                                                           : QRect(c.Kept.topLeft(), free.bottomRight());
        const QRect shown = windows[0]->geometry();
        // A maximised window's caption joins the main window's title, as the window system shows it.
        if (fills) {
            EXPECT_TRUE(Window->windowTitle().contains(windows[0]->windowTitle())) << Window->windowTitle().toStdString();
        }
        EXPECT_EQ(shown, expected) << "shown at " << shown.x() << "," << shown.y() << " " << shown.width() << "x"
                                   << shown.height() << ", expected " << expected.x() << "," << expected.y() << " "
                                   << expected.width() << "x" << expected.height();
        EXPECT_TRUE(free.contains(shown)) << "the window lies inside the area";
        FreeProjectStructures();
        Window->RemoveLinks();
        Window.reset();
        ResetAll();
    }
}

TEST_F(TMainformTest, TheFirstWindowOfAFreshProjectTakesTheMouseAtOnce)
{
    // The window made with the project is bound to the views without a click elsewhere first: a mouse
    // move over it shows the cursor's place in the status line.
    auto* window = dynamic_cast<TStructureWindow*>(GetGeometryCollection().GetWindow(1));
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->View(), nullptr);
    EXPECT_TRUE(window->View()->IsActiveView());
    // Made afresh again (a new project in the same program): the same.
    GetGeometryCollection().Reset();
    QApplication::processEvents();
    window = dynamic_cast<TStructureWindow*>(GetGeometryCollection().GetWindow(1));
    ASSERT_NE(window, nullptr);
    TStructureView* view = window->View();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsActiveView());
    view->resize(400, 300);
    QTest::mouseMove(view, QPoint(200, 150));
    QTest::mouseMove(view, QPoint(210, 160));
    EXPECT_FALSE(view->StatusText().isEmpty());
}

TEST_F(TMainformTest, ABarWithoutASectionLeadsTheSteelDesignToTheChoiceOfOne)
{
    // A beam drawn by hand: no section yet.
    AddModelNode(0, 0, 0);
    AddModelNode(6, 0, 0);
    int32_t bar = 0;
    ASSERT_TRUE(AddBar(1, 2, 0, bar, true));
    Window->UpdateMainFormControls();
    std::vector<TDesignStart> opened;
    SetDesignDialogHook([&](TDesignStart Kind, int32_t) {
        opened.push_back(Kind);
        return false;
    });
    // "Berekenen staal en hout" (F3) and its tool button are offered, and with the analysis palette's steel
    // and timber runs they open the design dialog, where the section is chosen, instead of a refusal.
    QAction* f3 = Window->Action("ID_13310");
    ASSERT_NE(f3, nullptr);
    ASSERT_TRUE(f3->isEnabled());
    EXPECT_TRUE(Window->Button("ID_18")->isEnabled());
    EXPECT_FALSE(Window->Action("ID_13312")->isEnabled()) << "nothing to optimise without a section";
    f3->trigger();
    Window->PaletteClick("ButtonAna01");
    Window->PaletteClick("ButtonAna03");
    EXPECT_EQ(opened, (std::vector<TDesignStart>{TDesignStart::Steel, TDesignStart::Steel, TDesignStart::Timber}));
    EXPECT_FALSE(Messages.WasShown(140)) << "no refusal of the bar without a section";
    // With a steel section on every bar F3 runs the member checks as before, without the dialog.
    SetBarSection(1, "IPE", "IPE 200", "S235");
    byteimage::Put(BarTable[1]->Section.Bytes, TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind,
                   int16_t{1});
    Window->UpdateMainFormControls();
    EXPECT_TRUE(f3->isEnabled());
    EXPECT_TRUE(Window->Action("ID_13312")->isEnabled());
    {
        TModalCloser closer; // the run's own questions (saving first) are closed unanswered
        f3->trigger();
    }
    EXPECT_EQ(opened.size(), 3u);
    // The analysis palette's steel and timber runs open their design dialogs also then: a section from the
    // library can be given to the selected bars at any time.
    {
        TModalCloser closer;
        Window->PaletteClick("ButtonAna01");
        Window->PaletteClick("ButtonAna03");
    }
    EXPECT_EQ(opened, (std::vector<TDesignStart>{TDesignStart::Steel, TDesignStart::Steel, TDesignStart::Timber,
                                                 TDesignStart::Steel, TDesignStart::Timber}));
    SetDesignDialogHook({});
}

TEST_F(TMainformTest, ChoosingAMaterialLibraryGoesThroughTheFileDialogs)
{
    QTemporaryDir dir;
    const std::string chosen = dir.filePath("Other.tvm").toStdString();
    MaterialLibraryFileName = dir.filePath("MatBib.tvm").toStdString();
    MaterialLibraryName = "MatBib";
    {
        TScriptedFileDialogs dialogs;
        dialogs.Cancel();
        Window->Action("ID_13702")->trigger();
        ASSERT_EQ(dialogs.Requests.size(), 1u);
        EXPECT_EQ(dialogs.Requests[0].Kind, TFileDialogKind::Open);
        EXPECT_EQ(dialogs.Requests[0].Filter, MaterialLibraryFilter);
        EXPECT_EQ(dialogs.Requests[0].FileName, MaterialLibraryFileName);
        EXPECT_EQ(MaterialLibraryName, "MatBib"); // cancelled: nothing changes

        dialogs.Choose(chosen);
        Window->Action("ID_13702")->trigger();
        ASSERT_EQ(dialogs.Requests.size(), 2u);
    }
    EXPECT_EQ(MaterialLibraryFileName, chosen);
    EXPECT_EQ(MaterialLibraryName, "Other");
    EXPECT_TRUE(Window->Action("ID_13703")->text().endsWith("\"Other\"..."));
    MaterialLibraryFileName.clear();
    MaterialLibraryName.clear();
}

TEST_F(TMainformTest, TheSeriesListOffersTheResultsAndItsChoiceSetsTheResultButtons)
{
    AddRowToLiveModel(3, 0.0);
    GiveLiveSeries();
    Window->FillResultSeriesCombo();
    QComboBox* list = Window->ResultSeriesList();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0).toStdString(), "Group");
    EXPECT_EQ(list->itemText(1).toStdString(), "Envelope");
    EXPECT_EQ(list->currentIndex(), 0);
    // The list serves the force and displacement kinds, not the check ratios.
    for (auto [kind, enabled] : {std::pair{7, true}, {14, false}, {21, true}, {17, false}}) {
        ShownResultKind = kind;
        Window->UpdateControls();
        EXPECT_EQ(list->isEnabled(), enabled) << kind;
    }

    // An envelope while the combined displacements are shown: displacements along x instead.
    Window->PaletteClick("ButtonRes06");
    EXPECT_EQ(ShownResultKind, 20);
    list->setCurrentIndex(1);
    Window->ButtonRes03Change(true);
    EXPECT_EQ(ShownResultKind, 1);
    EXPECT_TRUE(Window->Button("ButtonRes04")->isChecked());
    EXPECT_FALSE(Window->Button("ButtonRes06")->isEnabled());
    EXPECT_FALSE(Window->Button("ButtonRes13")->isHidden());
    EXPECT_EQ(Window->Button("ButtonRes12")->property("glyph").toString().toStdString(), "OMHREACTIES");
    // The picture itself says envelope, and goes back to the single series' picture below.
    const QImage envelopeGlyph = Window->Button("ButtonRes12")->icon().pixmap(24, 24).toImage();
    ASSERT_FALSE(envelopeGlyph.isNull());
    if (const QString folder = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR"); !folder.isEmpty())
        Window->StepBarPanel(spResults)->grab().save(folder + "/results-palette-envelope.png");
    // The first reaction bound of the envelope is its minimum, and its title says so ("Minimum reactions").
    EXPECT_TRUE(Window->ResultsMainTitleButtonVisible());
    EXPECT_EQ(FormatResultTitle(21, PlotOptions, false, false, 1), Window->GetMessageText(253));
    EXPECT_EQ(CurrentResultSeries, ModelResults->LimitStateResults().GetSeries(1, false));
    // A refresh keeps the combined displacements off while the envelope is chosen.
    Window->UpdateControls();
    EXPECT_FALSE(Window->Button("ButtonRes06")->isEnabled());

    // The second reaction bound of the envelope, then a plain series: the reactions of that series.
    Window->PaletteClick("ButtonRes13");
    EXPECT_EQ(ShownResultKind, 22);
    list->setCurrentIndex(0);
    Window->ButtonRes03Change(true);
    EXPECT_EQ(ShownResultKind, 21);
    EXPECT_TRUE(Window->Button("ButtonRes12")->isChecked());
    EXPECT_EQ(Window->Button("ButtonRes12")->property("glyph").toString().toStdString(), "REACTIES");
    const QImage seriesGlyph = Window->Button("ButtonRes12")->icon().pixmap(24, 24).toImage();
    ASSERT_FALSE(seriesGlyph.isNull());
    EXPECT_NE(seriesGlyph, envelopeGlyph);
    if (const QString folder = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR"); !folder.isEmpty())
        Window->StepBarPanel(spResults)->grab().save(folder + "/results-palette-series.png");
    EXPECT_TRUE(Window->Button("ButtonRes13")->isHidden());
    EXPECT_TRUE(Window->Button("ButtonRes06")->isEnabled());
    EXPECT_EQ(CurrentResultSeries, ModelResults->CombinationResults().GetSeries(1, false));
    EXPECT_FALSE(Window->ResultsMainTitleButtonVisible());
    EXPECT_EQ(FormatResultTitle(21, PlotOptions, false, false, 1), Window->GetMessageText(649)); // "Reactions"

    // The list keeps its choice over a rebuild; without results it empties and the buttons go off.
    Window->FillResultSeriesCombo();
    EXPECT_EQ(list->currentText().toStdString(), "Group");
    ResultsAvailable = false;
    Window->FillResultSeriesCombo();
    Window->UpdateControls();
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(Window->Button("ButtonRes09")->isEnabled());
    FinalizeModelResults();
    FreeResultWorkArrays();
    CurrentResultSeries = nullptr;
}

// Each structure has combinations and results of its own. After a switch the list offers the series of the
// structure switched to, and each entry shows a series of it; a new structure without results offers none.
TEST_F(TMainformTest, AfterASwitchTheSeriesListOffersTheLiveStructuresSeriesOnly)
{
    TGeometryCollection& project = GetGeometryCollection();
    AddRowToLiveModel(3, 0.0);
    GiveLiveSeries("Imposed only", "ULS envelope");
    Window->Button("ToolButton31")->click(); // a second structure
    ASSERT_EQ(project.ActiveIndex(), 2);
    AddRowToLiveModel(2, 5.0);
    GiveLiveSeries("Self weight", "ULS envelope");
    Window->FillResultSeriesCombo();
    QComboBox* series = Window->ResultSeriesList();
    QComboBox* structures = Window->StructureList();
    const auto listed = [series] {
        std::vector<std::string> names;
        for (int i = 0; i < series->count(); ++i)
            names.push_back(series->itemText(i).toStdString());
        return names;
    };
    EXPECT_EQ(listed(), (std::vector<std::string>{"Self weight", "ULS envelope"}));

    const struct {
        int Structure;
        std::vector<std::string> Names;
    } switches[] = {
        {0, {"Imposed only", "ULS envelope"}},
        {1, {"Self weight", "ULS envelope"}},
    };
    for (const auto& to : switches) {
        SCOPED_TRACE(to.Structure);
        structures->setCurrentIndex(to.Structure);
        emit structures->activated(to.Structure);
        ASSERT_EQ(project.ActiveIndex(), to.Structure + 1);
        EXPECT_EQ(listed(), to.Names);
        for (int i = 0; i < series->count(); ++i) {
            series->setCurrentIndex(i);
            Window->ButtonRes03Change(true);
            ASSERT_NE(CurrentResultSeries, nullptr);
            EXPECT_EQ(CurrentResultSeries->GetName(), to.Names[static_cast<size_t>(i)]);
            EXPECT_TRUE(CurrentResultSeries == ModelResults->CombinationResults().GetSeries(1, false) ||
                        CurrentResultSeries == ModelResults->LimitStateResults().GetSeries(1, false))
                << "a series of the live structure";
        }
    }

    Window->Button("ToolButton31")->click(); // a third structure, without results
    EXPECT_EQ(series->count(), 0);
    FinalizeModelResults();
    FreeResultWorkArrays();
    CurrentResultSeries = nullptr;
}

} // namespace
} // namespace veltrik

// A run switches the program's windows off and on again through the link: the main window with its
// structure windows, tool bars and help panel. A dialog that enables the main window only leaves the tool
// bars off until the run enables everything.
TEST_F(TMainformTest, ARunSwitchesTheMainWindowWithItsStructureWindowsAndToolBars)
{
    QWidget* structure = Window->MdiArea(); // the structure windows' area
    const QList<QToolBar*> bars = Window->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(bars.isEmpty());
    // Switched off themselves, not only through the main window.
    auto barsOff = [&bars] {
        for (QToolBar* b : bars)
            if (!b->testAttribute(Qt::WA_ForceDisabled))
                return false;
        return true;
    };
    auto barsEnabled = [&bars] {
        for (QToolBar* b : bars)
            if (!b->isEnabled())
                return false;
        return true;
    };

    MainWindowLink().SetTopLevelWindowsEnabled(false, false);
    EXPECT_FALSE(Window->isEnabled());
    EXPECT_FALSE(structure->isEnabled());
    EXPECT_TRUE(barsOff());

    MainWindowLink().SetTopLevelWindowsEnabled(true, true);
    EXPECT_TRUE(Window->isEnabled());
    EXPECT_TRUE(structure->isEnabled());
    EXPECT_TRUE(barsOff());

    MainWindowLink().SetTopLevelWindowsEnabled(true, false);
    EXPECT_TRUE(Window->isEnabled());
    EXPECT_TRUE(structure->isEnabled());
    EXPECT_TRUE(barsEnabled());
}

} // namespace
} // namespace veltrik
