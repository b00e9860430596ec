#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenDynamischeBerekening.h"
#include "analysis/forms/TModalForms.h"
#include "base/forms/TAdvStringGrid.h"
#include "files/ProjectTestSupport.h"
#include "mainwindow/StartupState.h"
#include "mainwindow/forms/TGlobaleInstellingen_HalbekForm.h"
#include "mainwindow/forms/TMainform.h"
#include "mainwindow/forms/TRamingDlg.h"
#include "mainwindow/forms/TSplash.h"
#include "mainwindow/forms/TVersionInfoDlg.h"
#include "model/FileState.h"
#include "model/LoadGroupUserInput.h"
#include "model/ModelBlockSettings.h"
#include "model/ShownResults.h"
#include "model/NationalCodeDefaults.h"
#include "model/TInstellingen.h"
#include "connections/library/TJointLibrary.h"
#include "mainwindow/CodeMenus.h"
#include "model/ByteImage.h"
#include "model/TFixedMaterialRecord.h"
#include "model/TFixedSectionRecord.h"
#include "model/TAnalyseModel.h"
#include "model/TConnectionLibrary.h"
#include "platform/LocalCommandChannel.h"
#include "platform/HelpViewer.h"
#include "platform/Messages.h"
#include "views/ProgramWindows.h"

namespace veltrik {
namespace {
using namespace test;

// Saves a picture of W into the folder VELTRIK_SCREENSHOT_DIR names, when it names one.
void Screenshot(QWidget& W, const QString& Name)
{
    const QString folder = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR");
    W.show();
    QApplication::processEvents();
    if (!folder.isEmpty())
        W.grab().save(folder + "/" + Name + ".png");
}

// A web server on the loopback interface that answers every GET with Body (status 200), or with Status.
class TLoopbackServer {
public:
    explicit TLoopbackServer(QByteArray Body, int Status = 200) : FBody(std::move(Body)), FStatus(Status)
    {
        QObject::connect(&FServer, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = FServer.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                if (!socket->readAll().contains("\r\n\r\n"))
                    return;
                ++Requests;
                const QByteArray reason = FStatus == 200 ? "OK" : "Not Found";
                socket->write("HTTP/1.1 " + QByteArray::number(FStatus) + " " + reason + "\r\nContent-Length: " +
                              QByteArray::number(FBody.size()) + "\r\nConnection: close\r\n\r\n" + FBody);
                socket->disconnectFromHost();
            });
        });
        FServer.listen(QHostAddress::LocalHost);
    }
    std::string Address() const
    {
        return "http://127.0.0.1:" + std::to_string(FServer.serverPort()) + "/VersionInfo.txt";
    }
    int Requests = 0;

private:
    QTcpServer FServer;
    QByteArray FBody;
    int FStatus;
};

class MainWindowDialogs : public TProjectFixture {
protected:
    void SetUp() override
    {
        TProjectFixture::SetUp();
        ResetProgramWindows();
        Window = std::make_unique<TMainform>();
        Window->InstallLinks();
        GetGeometryCollection().Reset();
        Window->ApplyLanguageAndSettings();
        Window->show();
        Messages.Clear();
    }
    void TearDown() override
    {
        FreeProjectStructures();
        Window->RemoveLinks();
        Window.reset();
        FinalizeModelResults();
        FreeResultWorkArrays();
        ResultsAvailable = false;
        CurrentResultSeries = nullptr;
        CurrentLanguage = lngEnglish;
        TProjectFixture::TearDown();
    }
    std::unique_ptr<TMainform> Window;
    TRecordingMessageUi Messages;
};

// The language menu offers the languages the start screen offers, each by the same caption: the ones whose
// texts are not written yet (German, Spanish, Polish) are greyed in both.
TEST_F(MainWindowDialogs, TheLanguageMenuAndTheStartScreenOfferTheSameLanguages)
{
    TSplash splash;
    for (int language = 1; language <= 6; ++language) {
        SCOPED_TRACE(language);
        QAction* item = Window->Action(QString("taalkeuze%1").arg(language));
        QRadioButton* button = splash.LanguageButtons[language - 1];
        ASSERT_NE(item, nullptr);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(item->text(), button->text());
        EXPECT_EQ(item->isEnabled(), button->isEnabled());
        EXPECT_EQ(item->isEnabled(), language == lngDutch || language == lngFrench || language == lngEnglish);
    }
}

TEST_F(MainWindowDialogs, GeneralSettingsKeepTheOldSnapDistanceWhenTheNewOneIsNoWholeNumber)
{
    Instellingen->SnapDistance = 10;
    Instellingen->BuildingType = 1;
    Instellingen->ShowNodes = 1;
    Instellingen->SaveResults = 1;
    TGlobaleInstellingen_HalbekForm dialog;
    EXPECT_EQ(dialog.Edit1->text().toStdString(), "10");
    EXPECT_EQ(dialog.ComboBox1->count(), 4);
    // A click on a label toggles its box.
    QLabel* label = dialog.findChild<QLabel*>("Label13");
    ASSERT_NE(label, nullptr);
    dialog.show();
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_FALSE(dialog.CheckBox10->isChecked());
    QTest::mouseClick(dialog.findChild<QLabel*>("Label3"), Qt::LeftButton);
    dialog.Edit1->setText("12.5");
    dialog.ComboBox1->setCurrentIndex(2);
    Screenshot(dialog, "general-settings-bad-snap");
    QTest::mouseClick(dialog.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Text, "'12.5' is not a valid integer value");
    EXPECT_EQ(Instellingen->SnapDistance, 10);
    EXPECT_EQ(Instellingen->ShowNodes, 0);
    EXPECT_EQ(Instellingen->BuildingType, 3);
    EXPECT_EQ(Instellingen->SaveResults, 0);

    // Opened again: the values last confirmed. Cancel stores nothing.
    TGlobaleInstellingen_HalbekForm again;
    EXPECT_FALSE(again.CheckBox10->isChecked());
    EXPECT_EQ(again.ComboBox1->currentIndex(), 2);
    again.Edit1->setText("30");
    again.CheckBox10->setChecked(true);
    again.show();
    QTest::mouseClick(again.findChild<QPushButton*>("Button2"), Qt::LeftButton);
    EXPECT_EQ(Instellingen->SnapDistance, 10);
    EXPECT_EQ(Instellingen->ShowNodes, 0);
}

TEST_F(MainWindowDialogs, GeneralSettingsFromTheMenuReDeriveTheLoadGroupDefaults)
{
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TGlobaleInstellingen_HalbekForm*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->ComboBox1->setCurrentIndex(3); // category E: storage
        dialog->findChild<QPushButton*>("Button1")->click();
    });
    ApplyNationalCodeMode(true, NationalModeENV, -1);
    Window->MenuClick("Globaleinstellingen1");
    EXPECT_EQ(Instellingen->BuildingType, 4);
    EXPECT_EQ(LoadGroupTable[2].Psi0, 1.0);
    EXPECT_EQ(LoadGroupTable[2].Psi1, 0.9);
    EXPECT_EQ(LoadGroupTable[2].Psi2, 0.8);
}

// Confirming the general settings with the building type as it was leaves the factors typed for the load
// groups and the groups that may not act together; only another building type sets the factors anew.
TEST_F(MainWindowDialogs, GeneralSettingsWithTheSameBuildingTypeKeepTheTypedLoadGroupFactors)
{
    ApplyNationalCodeMode(true, NationalModeENV, -1);
    TLoadGroupTableFactors typed = TakeLoadGroupFactors();
    typed[2] = {1.45, 0.95, 1.05, 1.02, 0.65, 0.45, 0.25}; // the imposed group, off every default
    typed[5][4] = 0.55;                                    // psi0 of the first wind group
    RestoreLoadGroupFactors(typed);
    AnalyseModel->LoadGroupPairs().AddPair(3, 6);
    AnalyseModel->LoadGroupPairs().RemovePair(4, 5);
    const int32_t buildingType = Instellingen->BuildingType;

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TGlobaleInstellingen_HalbekForm*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->CheckBox10->setChecked(!dialog->CheckBox10->isChecked()); // another setting changes
        dialog->findChild<QPushButton*>("Button1")->click();
    });
    Window->MenuClick("Globaleinstellingen1");
    ASSERT_EQ(Instellingen->BuildingType, buildingType);
    const TLoadGroupTableFactors now = TakeLoadGroupFactors();
    for (size_t g = 0; g < now.size(); ++g)
        EXPECT_EQ(now[g], typed[g]) << "group " << g;
    EXPECT_TRUE(AnalyseModel->LoadGroupPairs().Contains(3, 6));
    EXPECT_FALSE(AnalyseModel->LoadGroupPairs().Contains(4, 5));
}

TEST_F(MainWindowDialogs, MaterialEstimateCopiesItsTableAndKeepsItsChoice)
{
    TGeometryCollection& project = GetGeometryCollection();
    project.AddStructure("Canopy");
    {
        TRamingDlg dialog;
        EXPECT_TRUE(dialog.RadioButton1->isChecked());
        EXPECT_FALSE(dialog.CheckListBox1->isEnabled());
        EXPECT_EQ(dialog.CheckListBox1->count(), 2);
        dialog.show();
        dialog.RadioButton2->click();
        EXPECT_TRUE(dialog.SpeedButton1->isEnabled());
        dialog.SpeedButton1->click();
        EXPECT_TRUE(dialog.CheckListBox1->isVisible());
        dialog.CheckListBox1->item(1)->setCheckState(Qt::Checked);
        EXPECT_EQ(dialog.Ticks(), (std::vector<bool>{false, true}));
        // A table of 3 rows and 4 columns as the estimate fills it.
        dialog.AdvStringGrid1->setRowCount(3);
        dialog.AdvStringGrid1->setColumnCount(4);
        const char* cells[3][4] = {{"Section", "Number", "Length", "Mass"},
                                   {"IPE 300", "4", "24.00", "1015"},
                                   {"Total", "", "", "1015"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                dialog.AdvStringGrid1->setItem(r, c, new QTableWidgetItem(cells[r][c]));
        dialog.TabControl1->setCurrentIndex(0);
        Screenshot(dialog, "material-estimate");
        dialog.SpeedButton2->click();
        const QString text = QApplication::clipboard()->text();
        const QStringList lines = text.split("\r\n");
        ASSERT_EQ(lines.size(), 4); // three rows, each ending in CR LF
        EXPECT_TRUE(lines[3].isEmpty());
        for (int r = 0; r < 3; ++r) {
            EXPECT_TRUE(lines[r].startsWith(' ')) << r;
            EXPECT_EQ(lines[r].count('\t'), 3) << r;
        }
        EXPECT_EQ(lines[1].toStdString(), " IPE 300\t4\t24.00\t1015");
    }
    // The same structures: scope and ticks come back.
    TRamingDlg again;
    EXPECT_TRUE(again.RadioButton2->isChecked());
    EXPECT_EQ(again.Ticks(), (std::vector<bool>{false, true}));
    EXPECT_EQ(again.TabControl1->tabText(0).toStdString(), "Steel");
}

TEST_F(MainWindowDialogs, MaterialEstimateHelpAndTabWidths)
{
    const int kept = CurrentLanguage;
    TRecordingHelpViewer viewer;
    for (const auto& [language, hasHelp] : {std::pair{int(lngDutch), true}, std::pair{3, false}}) {
        CurrentLanguage = language;
        TRamingDlg dialog;
        EXPECT_EQ(dialog.SBHelp->isVisibleTo(&dialog), hasHelp) << language;
    }
    CurrentLanguage = lngDutch;
    {
        TRamingDlg dialog;
        dialog.SBHelp->click();
        QTest::keyClick(&dialog, Qt::Key_F1);
    }
    CurrentLanguage = kept;
    ASSERT_EQ(viewer.Requests.size(), 2u);
    for (const auto& request : viewer.Requests)
        EXPECT_EQ(request.Topic, "Section150");

    // The four tabs fill the bar: a quarter of its width, or of what the shown structure list leaves.
    GetGeometryCollection().AddStructure("Canopy");
    TRamingDlg dialog;
    dialog.resize(592, 440);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const int full = dialog.TabControl1->width();
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(dialog.TabControl1->tabRect(t).width(), full / 4) << t;
    dialog.RadioButton2->click();
    dialog.SpeedButton1->click();
    ASSERT_TRUE(dialog.CheckListBox1->isVisible());
    EXPECT_EQ(dialog.CheckListBox1->width(), 153);
    Screenshot(dialog, "material-estimate-list");
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(dialog.TabControl1->tabRect(t).width(), (full - 153) / 4) << t;
    dialog.SpeedButton1->click();
    EXPECT_EQ(dialog.TabControl1->tabRect(3).width(), full / 4);
}

TEST_F(MainWindowDialogs, VersionCheckAgainstALoopbackServer)
{
    TVersionInfoDlg dialog;
    std::time_t program = 0;
    ASSERT_TRUE(ParseReleaseDate("2026-03-15", program));
    dialog.ProgramDate = program;
    dialog.TimeoutSeconds = 5;
    std::time_t release = 0;
    std::string version;
    {
        TLoopbackServer server("Other\t2031-01-01\t9.0\r\nhalbek\t2026-06-01\t2.1\r\n");
        dialog.ListAddress = server.Address();
        EXPECT_TRUE(dialog.CheckForNewVersion("Halbek", release, version));
        EXPECT_EQ(server.Requests, 1);
        EXPECT_EQ(version, "2.1");
        EXPECT_EQ(dialog.Label5->text().toStdString(), "New version: 2.1");
        EXPECT_EQ(dialog.Label6->text().toStdString(), "Date: 01-06-2026");
        EXPECT_EQ(dialog.Button2->property("Tag").toInt(), 0);
        Screenshot(dialog, "version-check-newer");
    }
    {
        TLoopbackServer server("Halbek\t15-03-2026\t2.0\n");
        dialog.ListAddress = server.Address();
        EXPECT_FALSE(dialog.CheckForNewVersion("Halbek", release, version));
        EXPECT_EQ(dialog.StaticText1->text().toStdString(), "You are using the latest version of Halbek.");
        EXPECT_EQ(dialog.Button2->property("Tag").toInt(), 1);
    }
    {
        TLoopbackServer server("Halbek\t2030-01-01\t3.0\n", 404);
        dialog.ListAddress = server.Address();
        EXPECT_FALSE(dialog.CheckForNewVersion("Halbek", release, version));
        EXPECT_EQ(dialog.StaticText1->text().toStdString(),
                  "The server with the version information could not be reached.");
    }
    // No server: the port of a server that has gone.
    std::string gone;
    {
        TLoopbackServer server("");
        gone = server.Address();
    }
    dialog.ListAddress = gone;
    EXPECT_FALSE(dialog.CheckForNewVersion("Halbek", release, version));
    EXPECT_EQ(dialog.StaticText1->text().toStdString(), "The server with the version information could not be reached.");
    EXPECT_EQ(dialog.Button2->text().toStdString(), "Try again");
    // A proxy port that is no number ends the check as failed, without a request.
    {
        TLoopbackServer server("Halbek\t2030-01-01\t3.0\n");
        dialog.ListAddress = server.Address();
        dialog.CheckBox2->setChecked(true);
        dialog.Edit1->setText("127.0.0.1");
        dialog.Edit2->setText("eighty");
        EXPECT_FALSE(dialog.CheckForNewVersion("Halbek", release, version));
        EXPECT_EQ(server.Requests, 0);
        dialog.CheckBox2->setChecked(false);
    }
    // The settings panel: the proxy fields follow both boxes.
    dialog.SpeedButton1->click();
    EXPECT_TRUE(dialog.GroupBox1->isVisible());
    dialog.CheckBox1->setChecked(false);
    dialog.UpdateSettingsPanel();
    EXPECT_FALSE(dialog.CheckBox2->isEnabled());
    EXPECT_FALSE(dialog.Edit1->isEnabled());
    Screenshot(dialog, "version-check-no-server");
    // The dialog closes after a check.
    dialog.reject();
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(MainWindowDialogs, CodeFamilyNlChecksOnlyEnAndNlAndMakesTheAnalysisStepCurrent)
{
    Window->MenuClick("Strad32");
    EXPECT_EQ(Window->GetCurrentStep(), 3);
    EXPECT_EQ(NationalCodeMode, NationalModeEN);
    EXPECT_EQ(SteelCheckCountry, CountryNetherlands);
    for (const char* item : {"strad1", "strad2", "strad3", "Strad30", "Strad31", "Strad32", "StradA", "StradB"})
        EXPECT_EQ(Window->Action(item)->isChecked(), std::string(item) == "strad3" || std::string(item) == "Strad32")
            << item;
    EXPECT_TRUE(Window->Action("ID_13329")->isChecked());
    EXPECT_TRUE(Window->Action("LandCode3")->isChecked());
    // A steel code of the menu, then the other family.
    Window->MenuClick("ID_133210");
    EXPECT_TRUE(Window->Action("ID_133210")->isChecked());
    EXPECT_FALSE(Window->Action("ID_13329")->isChecked());
    EXPECT_EQ(SteelCheckCountry, 2);
    Window->MenuClick("strad2");
    EXPECT_TRUE(Window->Action("strad2")->isChecked());
    EXPECT_FALSE(Window->Action("strad3")->isChecked());
    EXPECT_TRUE(Window->Action("ID_13321")->isChecked());
}

TEST_F(MainWindowDialogs, ALanguageSwitchReTranslatesTheWindow)
{
    CurrentLanguage = lngDutch;
    Window->ApplyLanguageAndSettings();
    ASSERT_EQ(Window->Action("ID_12900")->text().toStdString(), "&Archief");
    // A limit-state envelope named in French.
    auto series = std::make_unique<TResultatenReeks>("ELU fondamentale", true);
    TResultaten& results = InitializeModelResults();
    results.LimitStateResults().SetCount(1, true);
    results.LimitStateResults().SetSeries(1, std::move(series));
    results.SetHasResults();
    ResultsAvailable = true;
    LoadGroupTable[2].SetName("My own imposed load");

    Window->MenuClick("taalkeuze4");
    EXPECT_EQ(CurrentLanguage, lngEnglish);
    EXPECT_TRUE(Window->Action("taalkeuze4")->isChecked());
    EXPECT_FALSE(Window->Action("taalkeuze1")->isChecked());
    EXPECT_EQ(Window->Action("ID_12900")->text().toStdString(), "&File");
    EXPECT_EQ(Window->Button("ToolButton9")->toolTip().toStdString(), GetLanguageText(0, 814, lngEnglish));
    EXPECT_EQ(Window->findChild<QToolButton*>("StaticTextLoads")->text().toStdString(), "loads");
    EXPECT_EQ(Window->Bar("Toolbar2")->windowTitle().toStdString(), "File");
    EXPECT_EQ(Window->Action("Wapeningsschets1")->text().toStdString(), "Reinforcement sketch");
    // The name the engineer gave stays; a default name follows the language.
    EXPECT_EQ(LoadGroupTable[2].GetName(), "My own imposed load");
    EXPECT_EQ(LoadGroupTable[0].GetName(), GetIndexedText(351, 1));
    EXPECT_EQ(ModelResults->LimitStateResults().GetSeries(1, false)->GetName(), "ULS fundamental");
    QComboBox* list = Window->ResultSeriesList();
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->itemText(0).toStdString(), "ULS fundamental");
    QComboBox* groups = Window->findChild<QComboBox*>("ButtonLoa01");
    EXPECT_EQ(groups->itemText(2).toStdString(), "My own imposed load");
}

TEST_F(MainWindowDialogs, DoubleClicksOfTheWindowAndTheHelpText)
{
    QAction* din = Window->Action("ID_13322");
    ASSERT_TRUE(din->isEnabled());
    QTest::mouseDClick(Window->centralWidget(), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(din->isEnabled()); // Alt is not held
    QTest::mouseDClick(Window.get(), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier,
                       QPoint(300, 5));
    EXPECT_FALSE(din->isEnabled());
    auto* memo = Window->findChild<QPlainTextEdit*>("Memo1");
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
    QTest::mouseDClick(memo->viewport(), Qt::LeftButton);
    EXPECT_FALSE(memo->isReadOnly());
}

TEST_F(MainWindowDialogs, AxisConventions)
{
    Window->SetGlobalAxisConvention(2);
    const TGlobaleAs& global = Instellingen->GlobaleAs();
    EXPECT_EQ(global.XSign(), 1);
    EXPECT_EQ(global.YSign(), 1);
    EXPECT_EQ(global.ZSign(), -1);
    Window->SetGlobalAxisConvention(3);
    EXPECT_EQ(global.ZSign(), 1);
    Window->SetGlobalAxisConvention(7); // no such choice: nothing changes
    EXPECT_EQ(global.ZSign(), 1);
    Window->SetLocalAxisConvention(2);
    EXPECT_EQ(Instellingen->LokaleAs().XYName(), "zx");
}

TEST_F(MainWindowDialogs, TheDisplacementWarningAndTheDesignCommandsThatNeedResults)
{
    AddRowToLiveModel(2, 0.0);
    TResultaten& results = InitializeModelResults();
    auto series = std::make_unique<TResultatenReeks>("Self weight", false);
    series->SetNodeCount(NodeCount);
    for (int32_t j = 1; j <= NodeCount; ++j)
        series->SetNode(j, std::make_unique<TResultatenKnoop>());
    series->GetNode(2)->SetDisplacementZ(2.0); // more than the 1.5 m the structure spans
    results.CombinationResults().SetCount(1, true);
    results.CombinationResults().SetSeries(1, std::move(series));
    results.SetHasResults();
    ResultsAvailable = true;
    Window->CheckDisplacementPlausibility();
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Number, 440);
    EXPECT_EQ(Messages.Shown[0].Caption, "Displacements");

    Messages.Clear();
    CurrentView = 1;
    BarTable[1]->Selected[0] = 1;
    Window->ID_24Click(); // results, but no ultimate limit state combination
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Number, 764);
    Messages.Clear();
    Window->ID_22Click();
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Text, GetLanguageText(0, 90, lngEnglish));
}

TEST_F(MainWindowDialogs, TheModalTableButtonsFollowTheModesAndTheDampingValues)
{
    auto* mass = Window->findChild<QToolButton*>("Toolbutton47");
    auto* damping = Window->findChild<QToolButton*>("ToolbarButton51");
    ASSERT_NE(mass, nullptr);
    ASSERT_NE(damping, nullptr);
    EXPECT_FALSE(mass->isEnabled());
    EXPECT_FALSE(damping->isEnabled());

    // The runs switch them on through the window's link ...
    MainWindowLink().SetModalMassButtonEnabled(true);
    MainWindowLink().SetModalDampingButtonEnabled(true);
    EXPECT_TRUE(mass->isEnabled());
    EXPECT_TRUE(damping->isEnabled());
    // ... and every refresh sets them from what there is to show.
    ModalDampingRatios.clear();
    Window->UpdateMenusByBarTypes();
    EXPECT_FALSE(mass->isEnabled());
    EXPECT_FALSE(damping->isEnabled());
    TResultatenDynamischeBerekening& dynamic = InitializeModelResults().DynamicResults();
    dynamic.SetModeCount(2);
    dynamic.SetFrequency(1, 2.5);
    dynamic.SetFrequency(2, 7.25);
    ModalDampingRatios = {0.02, 0.05};
    Window->UpdateMenusByBarTypes();
    EXPECT_TRUE(mass->isEnabled());
    EXPECT_TRUE(damping->isEnabled());

    // A click shows the damping table of the two modes.
    int rows = 0;
    QTimer::singleShot(0, [&rows] {
        if (auto* form = qobject_cast<TModaleDempingForm*>(QApplication::activeModalWidget())) {
            rows = form->AdvStringGrid1->RowCount();
            form->reject();
        }
    });
    damping->click();
    EXPECT_EQ(rows, 3);
    // Without damping values the click shows nothing.
    ModalDampingRatios.clear();
    Window->ToolbarButton51Click();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // A change of the model that keeps the modes (mode 1) leaves the mass button as it was; others
    // disable it.
    Window->ResultsDiscarded(1);
    EXPECT_TRUE(mass->isEnabled());
    Window->ResultsDiscarded(2);
    EXPECT_FALSE(mass->isEnabled());
}

// Node verification needs steel bars, a code with connection design and a designed joint of the project
// library; choosing a steel code takes the joints' design results away.
TEST_F(MainWindowDialogs, NodeVerificationFollowsTheDesignedJointsOfTheProject)
{
    const TConnectionLibraryFactory previous =
        SetConnectionLibraryFactory([] { return std::make_unique<TJointLibrary>(); });
    AnalyseModel->Clear(false);
    auto& library = dynamic_cast<TJointLibrary&>(AnalyseModel->ConnectionLibrary());
    AddRowToLiveModel(2, 0);
    byteimage::Put(BarTable[1]->Section.Bytes, TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind,
                   int16_t{1});
    ASSERT_TRUE(ChooseSteelCodeItem("ID_13329"));
    QAction* verification = Window->Action("ID_13331");
    ASSERT_NE(verification, nullptr);
    // The tool button sits on the connection program's bar and follows the menu item.
    QToolButton* button = Window->Button("ID_27");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parentWidget()->objectName(), "ToolbarVeltrik10");
    const auto enabled = [&] {
        EXPECT_EQ(button->isEnabled(), verification->isEnabled());
        return verification->isEnabled();
    };

    TNoeud joint;
    library.StoreProjectEntry("Not designed", "", &joint);
    Window->UpdateMenusByBarTypes();
    EXPECT_FALSE(enabled());
    joint.SetWithResults(true);
    library.StoreProjectEntry("Designed", "", &joint);
    Window->UpdateMenusByBarTypes();
    EXPECT_TRUE(enabled());
    // Without analysis results the button and the menu item both answer with text 621.
    for (const char* how : {"button", "menu"}) {
        SCOPED_TRACE(how);
        Messages.Clear();
        if (std::string(how) == "button")
            button->click();
        else
            verification->trigger();
        EXPECT_TRUE(Messages.WasShown(621));
    }
    ASSERT_TRUE(ChooseSteelCodeItem("ID_133213")); // no connection design under this code
    Window->UpdateMenusByBarTypes();
    EXPECT_FALSE(enabled());

    Window->StaalNormClick("ID_13329");
    EXPECT_FALSE(library.AnyProjectJointHasResults());
    EXPECT_FALSE(enabled());
    SetConnectionLibraryFactory(previous);
}

// The connection program's bar carries the link and the library beside the node verification: each
// button follows its menu item (steel bars only), shows its numbered hint in the language chosen after it
// was once greyed, and gives the menu's answer.
TEST_F(MainWindowDialogs, ConnectionBarLinksAndOpensTheLibraryLikeTheMenu)
{
    AddRowToLiveModel(2, 0);
    const auto setKind = [](int16_t kind) {
        byteimage::Put(BarTable[1]->Section.Bytes, TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind,
                       kind);
    };
    struct Pair {
        const char* Button;
        const char* Item;
        int Hint;
    };
    const Pair pairs[] = {{"ID_24", "ID_13314", 8024}, {"ID_26", "ID_13330", 8026}};
    for (int16_t kind : {int16_t{1}, int16_t{2}}) {
        setKind(kind);
        Window->UpdateMenusByBarTypes();
        for (const Pair& p : pairs) {
            SCOPED_TRACE(std::string(p.Button) + " kind " + std::to_string(kind));
            QToolButton* button = Window->Button(p.Button);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->parentWidget()->objectName(), "ToolbarVeltrik10");
            EXPECT_EQ(button->isEnabled(), kind == 1);
            EXPECT_EQ(button->isEnabled(), Window->Action(p.Item)->isEnabled());
        }
    }
    setKind(1);
    Window->MenuClick("taalkeuze1");
    ASSERT_EQ(CurrentLanguage, lngDutch);
    Window->UpdateMenusByBarTypes();
    EXPECT_EQ(Window->Button("ID_26")->toolTip().toStdString(), "Connectie-bibliotheek");
    for (const Pair& p : pairs)
        EXPECT_EQ(Window->Button(p.Button)->toolTip().toStdString(), GetLanguageText(0, p.Hint, lngDutch)) << p.Button;

    // Without a selected bar the button and the menu item both answer with text 512.
    CurrentView = 1;
    std::vector<std::string> answers;
    for (bool viaButton : {true, false}) {
        Messages.Clear();
        if (viaButton)
            Window->Button("ID_24")->click();
        else
            Window->Action("ID_13314")->trigger();
        ASSERT_EQ(Messages.Shown.size(), 1u) << viaButton;
        answers.push_back(Messages.Shown[0].Text);
    }
    EXPECT_EQ(answers[0], answers[1]);
    EXPECT_EQ(answers[0], GetLanguageText(0, 512, lngDutch));
}

TEST_F(MainWindowDialogs, IntegrationModeToolbarsAtStartAndAfterRestoring)
{
    Window->RemoveLinks();
    Window.reset();
    IntegrationMode = true;
    Window = std::make_unique<TMainform>();
    Window->InstallLinks();
    Window->resize(1400, 700);
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    auto bar = [this](int n) { return Window->Bar(QString("ToolbarVeltrik%1").arg(n)); };
    auto buttonShown = [this](const char* name) {
        QToolButton* b = Window->Button(name);
        return b && b->parentWidget()->findChild<QAction*>(QString(name) + "Action")->isVisible();
    };
    auto check = [&](bool restored) {
        for (int n : {2, 3, 6})
            EXPECT_FALSE(bar(n)->isVisible()) << n;
        for (const char* item : {"PUVQUndo", "PUVQDraw", "MMVQUndo", "MMVQDraw"})
            EXPECT_FALSE(Window->Action(item)->isVisible()) << item;
        for (const char* button : {"ID_1", "ID_2", "ID_12", "ID_13"})
            EXPECT_FALSE(buttonShown(button)) << button;
        EXPECT_EQ(buttonShown("ID_21"), !restored);
        EXPECT_EQ(Window->Action("MMVQGroepen")->isVisible(), false);
        // The seven others, once shown, lie side by side on one line from the dock's left end.
        const std::vector<int> seven = {1, 4, 5, 7, 8, 9, 10};
        for (int n : seven)
            bar(n)->show();
        QApplication::processEvents();
        EXPECT_EQ(bar(1)->x(), 0);
        for (size_t k = 1; k < seven.size(); ++k) {
            EXPECT_EQ(bar(seven[k])->y(), bar(1)->y()) << seven[k];
            EXPECT_GE(bar(seven[k])->x(), bar(seven[k - 1])->x() + bar(seven[k - 1])->width()) << seven[k];
        }
    };
    check(false);
    bar(2)->show();
    Window->Action("MMVQGroepen")->setVisible(true);
    Window->Knoppenbalkherstellen1Click();
    check(true);
    ResetStartupState();
}

TEST_F(MainWindowDialogs, IntegrationCommandsArriveOverTheWindowsSocket)
{
    TTempFolder runtime;
    const QByteArray keptRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.Path.c_str());
    AddRowToLiveModel(9, 0.0); // nodes 1..9, bars 1..8
    IntegrationMode = true;
    CurrentFileName = "/data/Hall.hqx";
    HasFileName = true;
    ModelChanged = false;
    Window->StartCommandServer();
    const std::string socket =
        CommandSocketFolder() + "/" + MainWindowClassName + "." + std::to_string(getpid());

    // The sender works from a thread of its own, the window answers from its event loop.
    const std::vector<std::string> texts = {"SELECT:NONE", "SELECT:3", "SELECT:7", "SHOWRESULTS:7",
                                            "CURRENTFILE:/DATA/hall.HQX", "select:none", "SELECT:99999"};
    std::vector<int32_t> answers;
    std::atomic<bool> done{false};
    std::thread sender([&] {
        for (const std::string& text : texts)
            answers.push_back(SendCommandText(socket, "", text, 5000, 5000));
        done = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done && std::chrono::steady_clock::now() < deadline) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    sender.join();
    QApplication::processEvents();
    ResetStartupState();
    qputenv("XDG_RUNTIME_DIR", keptRuntime);

    ASSERT_EQ(answers.size(), texts.size());
    EXPECT_EQ(answers[4], 1); // the open file in other letter case
    EXPECT_EQ(answers[5], 0); // lower case is no command
    EXPECT_EQ(answers[6], 0); // no such bar
    std::vector<int> bars, nodes;
    for (int32_t i = 1; i <= BarCount; ++i)
        if (BarTable[i]->Visible)
            bars.push_back(i);
    for (int32_t i = 1; i <= NodeCount; ++i)
        if (NodeTable[i]->Visible)
            nodes.push_back(i);
    EXPECT_EQ(bars, (std::vector<int>{3, 7}));
    EXPECT_EQ(nodes, (std::vector<int>{3, 4, 7, 8}));
    EXPECT_EQ(ShownResultKind, 7);
    EXPECT_EQ(NodeCount, 9); // nothing was read again
    EXPECT_EQ(CurrentFileName, "/data/Hall.hqx");
}

} // namespace
} // namespace veltrik
