// The main window's design-code menus, language switch, axis conventions, general settings, material
// estimate and new-version check.

#include "mainwindow/forms/TMainform.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QComboBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cctype>

#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "base/LanguageTable.h"
#include "base/forms/EnabledWithReason.h"
#include "base/forms/WindowTranslation.h"
#include "connections/forms/TNodeVerificationForm.h"
#include "input/forms/AxisChoiceForms.h"
#include "design/DesignResults.h"
#include "design/DesignCommands.h"
#include "files/StructureCaptions.h"
#include "mainwindow/AnalysisRunChecks.h"
#include "mainwindow/CodeMenus.h"
#include "mainwindow/SeriesNameTranslation.h"
#include "mainwindow/VersionCheck.h"
#include "mainwindow/forms/TGlobaleInstellingen_HalbekForm.h"
#include "mainwindow/forms/TRamingDlg.h"
#include "mainwindow/forms/TVersionInfoDlg.h"
#include "model/LoadGroupUserInput.h"
#include "model/FileState.h"
#include "model/NationalCodeDefaults.h"
#include "model/ResultCaptions.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TConnectionLibrary.h"
#include "model/TCombinaties.h"
#include "model/TInstellingen.h"
#include "model/UndoSnapshot.h"
#include "platform/Messages.h"
#include "platform/forms/QtToolkitTranslation.h"
#include "project/ProjectLoadGroupKinds.h"
#include "project/TGeometryCollection.h"
#include "report/TScreensettings.h"
#include "views/ProgramWindows.h"

namespace veltrik {

namespace {

std::string Text(int Number)
{
    return GetLanguageText(0, Number, CurrentLanguage);
}

std::string WithoutAmpersands(QString Caption)
{
    return Caption.remove('&').toStdString();
}

// The numbered tool bars, their two menu items and the caption text of each.
struct TNumberedBar {
    const char* Bar;
    const char* Popup;
    const char* Menu;
    int Text;
};
constexpr TNumberedBar NumberedBars[] = {
    {"ToolbarVeltrik1", "PUVQArchief", "MMVQArchief", 594},
    {"ToolbarVeltrik2", "PUVQUndo", "MMVQUndo", 677},
    {"ToolbarVeltrik3", "PUVQDraw", "MMVQDraw", 678},
    {"ToolbarVeltrik4", "PUVQVisible", "MMVQVisible", 679},
    {"ToolbarVeltrik5", "PUVQZoom", "MMVQZoom", 595},
    {"ToolbarVeltrik6", "PUVQGroepen", "MMVQGroepen", 680},
    {"ToolbarVeltrik7", "PUVQWindow", "MMVQWindow", 681},
    {"ToolbarVeltrik8", "PUVQAnalyse", "MMVQAnalyse", 682},
    {"ToolbarVeltrik9", "PUVQDimensionering", "MMVQDimensionering", 683},
    {"ToolbarVeltrik10", "PUVQQuenbol", "MMVQQuenbol", 684},
};

} // namespace

// ---- design-code menus ----

void TMainform::ApplyMenuChecks(const std::vector<std::pair<std::string, bool>>& Checks)
{
    for (const auto& [name, checked] : Checks)
        SetMenuItemChecked(name, checked);
}

void TMainform::StaalNormClick(const QString& Item)
{
    if (!ChooseSteelCodeItem(Item.toStdString()))
        return;
    ApplyMenuChecks(SteelCodeMenuChecks());
    // The member checks were made under the old code, and so were the designs of the project's joints:
    // their results go, so that no window, report or saved file shows ratios of a code no longer chosen.
    ClearDesignResults(false);
    MemberChecksDone = false;
    if (AnalyseModel)
        AnalyseModel->ConnectionLibrary().SetProjectJointsWithResults(false);
    RedrawAllWindows();
    UpdateControls();
}

void TMainform::UpdateNormMenuChecks()
{
    ApplyMenuChecks(NormMenuChecks());
}

void TMainform::RefreshCodeMenu()
{
    ApplyMenuChecks(SteelCodeMenuChecks());
    // The concrete code in force is checked from the start: no checked item would read as no code chosen.
    ApplyMenuChecks(ConcreteCodeMenuChecks());
    UpdateNormMenuChecks();
}

void TMainform::NormStradClick(const QString& Item)
{
    uint8_t mode = 0;
    int32_t country = -1;
    if (!NormItemMode(Item.toStdString(), mode, country))
        return;
    ApplyNationalCodeMode(true, mode, country);
    // The code family, the load-group factors it installs and the check code are stored with the project,
    // and the results go below (the family in force chosen again included): the project is to be saved.
    MarkModelChanged();
    UpdateNormMenuChecks();
    // No structure keeps results of the old code family.
    GetGeometryCollection().ForEachStructure([] { DiscardCodeDependentResults(); });
    RedrawAllWindows();
    StradStaticTextClick(3);
    UpdateStepBar();
    UpdateControls();
}

void TMainform::ID_22Click()
{
    if (!MemberChecksDone) {
        ShowMessage(Text(90));
        return;
    }
    ShowOptimisationDialog();
    RedrawAllWindows();
}

void TMainform::ID_23Click()
{
    if (!MemberChecksDone) {
        ShowMessage(Text(91));
        return;
    }
    ShowLoadLevelHistogram();
}

void TMainform::ID_24Click()
{
    if (CurrentView < 1 || CurrentView > 3)
        return;
    int32_t selected = 0;
    for (int32_t i = 1; i <= BarCount; ++i)
        selected += BarTable[i]->Selected[CurrentView - 1] ? 1 : 0;
    if (selected == 0) {
        ShowMessage(Text(512));
        return;
    }
    if (!ModelResults || !ModelResults->HasResults()) {
        ShowMessage(Text(454));
        return;
    }
    bool ultimate = false;
    const TResultatenCombinaties& series = ModelResults->CombinationResults();
    const int32_t n = std::min(CurrentCombinaties->Count(), series.Count());
    for (int32_t j = 1; j <= n && !ultimate; ++j) {
        const TCombinatie* c = CurrentCombinaties->StaticCombinations[static_cast<size_t>(j - 1)].get();
        ultimate = c && c->Kind == ckUltimate && series.GetSeries(j, false);
    }
    if (!ultimate) {
        ShowMessageBox(Text(764), Text(502), TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, 764);
        return;
    }
    ShowConnectionLink();
}

void TMainform::ID_26Click()
{
    if (CurrentView >= 1 && CurrentView <= 3)
        ShowConnectionLibrary();
}

void TMainform::ID_27Click()
{
    // The window itself refuses to open without results (text 621).
    ShowNodeVerificationForm();
}

// ---- language and axes ----

void TMainform::TranslateWindowTexts()
{
    InstallToolkitTranslation(CurrentLanguage);
    TranslateMenus();
    // The reaction items name the limit state of the steel code in force.
    const int kinds[4] = {1, 12, 13, 1};
    for (int k = 0; k < 4; ++k) {
        const int number = 13902 + k;
        std::string text = GetLanguageText(-1, number, CurrentLanguage);
        if (text.empty())
            continue;
        if (const size_t at = text.find("%s"); at != std::string::npos)
            text.replace(at, 2, ResultCaption(kinds[k], SteelCodeId, false));
        Action(QString("ID_%1").arg(number))->setText(QString::fromStdString(text));
    }
    // A button that shows why it is grey keeps that reason; its plain hint follows the language.
    for (int j = 1; j <= 27; ++j)
        if (QToolButton* b = Button(QString("ID_%1").arg(j)))
            SetPlainTip(b, QString::fromStdString(GetIndexedText(160, j)));
    const std::pair<const char*, const char*> captionHints[] = {
        {"Toolbutton7", "ID_13410"},  {"Toolbutton5", "ID_13316"},  {"Toolbutton40", "ID_13401"},
        {"Toolbutton41", "ID_13402"}, {"Toolbutton42", "ID_13403"}, {"Toolbutton48", "ID_13405"},
        {"Toolbutton49", "ID_13406"},
    };
    for (const auto& [button, item] : captionHints)
        if (QToolButton* b = Button(button); b && Action(item))
            SetPlainTip(b, QString::fromStdString(WithoutAmpersands(Action(item)->text())));
    if (QToolButton* b = Button("Toolbutton47"))
        SetPlainTip(b, QString::fromStdString(GetLanguageText(-1, 13420, CurrentLanguage)));
    // The step titles, lower case: geometry, loads, analysis, results.
    const std::pair<const char*, int> steps[] = {
        {"StaticTextGeometry", 1}, {"StaticTextLoads", 2}, {"StaticTextAnalysis", 7}, {"StaticTextResults", 8}};
    for (const auto& [name, number] : steps) {
        std::string text = GetIndexedText(150, number);
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        if (QToolButton* title = findChild<QToolButton*>(name); title && !text.empty())
            title->setText(QString::fromStdString(text));
    }
    UpdateToolbarCaptions();
    SetToolButtonHints();
    const QString sketch = QString::fromStdString(Text(953));
    if (!sketch.isEmpty()) {
        Button("ToolbarButton973")->setToolTip(sketch);
        Action("Wapeningsschets1")->setText(sketch);
    }
    if (FNewVersionBar)
        if (const std::string caption = Text(982); !caption.empty())
            Button("ToolbarButton972")->setText(QString::fromStdString(caption));
    // The texts without a number (menus, tool bars) and the structure windows' menus, from the form
    // language file.
    veltrik::TranslateWindow(this);
    for (QMdiSubWindow* sub : FMdi->subWindowList())
        if (sub->widget())
            veltrik::TranslateWindow(sub->widget());
    // The translation wrote the plain caption over the undo item; it names again what Ctrl+Z will do.
    ShowUndoState();
}

void TMainform::UpdateToolbarCaptions()
{
    for (const TNumberedBar& b : NumberedBars) {
        const QString caption = QString::fromStdString(Text(b.Text));
        if (caption.isEmpty())
            continue;
        if (QToolBar* bar = Bar(b.Bar))
            bar->setWindowTitle(caption);
        for (const char* item : {b.Popup, b.Menu})
            if (QAction* a = Action(item))
                a->setText(caption);
    }
    for (const char* item : {"ID_13415"})
        if (const std::string t = Text(673); !t.empty())
            Action(item)->setText(QString::fromStdString(t));
    for (const char* item : {"Knoppenbalkherstellen1", "MMKnoppenbalkherstellen"})
        if (const std::string t = Text(579); !t.empty())
            Action(item)->setText(QString::fromStdString(t));
}

void TMainform::taalkeuze1Click(int Language)
{
    if (Language < 1 || Language > 6)
        return;
    for (int l = 1; l <= 6; ++l)
        Action(QString("taalkeuze%1").arg(l))->setChecked(l == Language);
    // The default names follow the language; the names the engineer gave stay, and so do the factors
    // typed in the load-group dialog and the groups that may not act together: a language has nothing to
    // say about them, and the default tables set below would put the code's values in their place.
    const TLoadGroupUserInput kept = TakeLoadGroupUserInput();
    const TLoadGroupTableFactors keptFactors = TakeLoadGroupFactors();
    TDataLastengroepen keptPairs;
    if (AnalyseModel)
        keptPairs.Assign(AnalyseModel->LoadGroupPairs());
    const std::array<std::string, LoadGroupTableSize> formerNames = DefaultLoadGroupNames();
    CurrentLanguage = Language;
    TranslateWindowTexts();
    UpdateStructureCaptions();
    InitLoadGroupDefaults();
    RestoreLoadGroupUserInput(kept, formerNames);
    RestoreLoadGroupFactors(keptFactors);
    if (AnalyseModel)
        AnalyseModel->LoadGroupPairs().Assign(keptPairs);
    // The combinations called after their group follow its name into the new language; the names the
    // engineer gave stay.
    TranslateProjectSeriesNames(&kept.Names);
    FillResultSeriesCombo();
    UpdateControls();
}

void TMainform::Keuzelokaalassenstelsel1Click()
{
    if (!Instellingen)
        return;
    TKeuzeAssenstelselForm form(this);
    form.ShowChoice(LocalChoiceOfVariant(Instellingen->LokaleAs().Convention()));
    if (form.exec() == QDialog::Accepted)
        SetLocalAxisConvention(form.SelectedChoice());
}

void TMainform::Keuzeglobaalassenstelsel1Click()
{
    if (!Instellingen)
        return;
    TKeuzeGlobaalAssenstelselForm form(this);
    form.ShowChoice(GlobalChoiceOfConvention(Instellingen->GlobaleAs().Convention()));
    if (form.exec() == QDialog::Accepted)
        SetGlobalAxisConvention(form.SelectedChoice());
}

void TMainform::SetLocalAxisConvention(int Choice)
{
    if (!Instellingen || Choice < 1 || Choice > 3)
        return;
    Instellingen->LokaleAs().ApplyChoice(Choice);
    AxisConventionChanged();
}

void TMainform::SetGlobalAxisConvention(int Choice)
{
    if (!Instellingen || Choice < 1 || Choice > 3)
        return;
    Instellingen->GlobaleAs().ApplyChoice(Choice);
    AxisConventionChanged();
}

void TMainform::InitLoadGroupDefaults()
{
    veltrik::InitLoadGroupDefaults(Instellingen ? Instellingen->BuildingType : 1,
                                   AnalyseModel ? &AnalyseModel->LoadGroupPairs() : nullptr);
    TranslateProjectSeriesNames();
}

// ---- dialogs ----

void TMainform::Globaleinstellingen1Click()
{
    TGlobaleInstellingen_HalbekForm dialog(this);
    const int32_t formerBuildingType = Instellingen ? Instellingen->BuildingType : 0;
    if (dialog.exec() == QDialog::Accepted) {
        // The settings are the program's, not one structure's: every structure window takes them over, so
        // that a switch to another structure does not bring its former values back into force.
        TGeometryCollection& project = GetGeometryCollection();
        for (int32_t i = 1; i <= project.Count(); ++i)
            if (TStructureW* window = project.GetWindow(i)) {
                if (Instellingen)
                    window->GetScreensettings().CopyGeneralSettings(*Instellingen);
                window->FormPaint();
            }
        // Another building type sets the code factors anew; names, kinds, flags and masses are the
        // engineer's. With the building type as it was, nothing asks for other factors: those typed in the
        // load-group dialog stay, and so do the groups that may not act together.
        const bool sameBuildingType = Instellingen && Instellingen->BuildingType == formerBuildingType;
        const TLoadGroupUserInput kept = TakeLoadGroupUserInput();
        const TLoadGroupTableFactors keptFactors = TakeLoadGroupFactors();
        TDataLastengroepen keptPairs;
        if (AnalyseModel)
            keptPairs.Assign(AnalyseModel->LoadGroupPairs());
        InitLoadGroupDefaults();
        RestoreLoadGroupUserInput(kept, DefaultLoadGroupNames());
        if (sameBuildingType) {
            RestoreLoadGroupFactors(keptFactors);
            if (AnalyseModel)
                AnalyseModel->LoadGroupPairs().Assign(keptPairs);
        }
        // The factors are the project's: set anew, they hold for every structure, and no structure keeps
        // results computed with the former ones.
        if (TakeLoadGroupFactors() != keptFactors) {
            DiscardResultsOfEveryStructure();
            MarkModelChanged();
        }
    }
    RedrawAllWindows();
    SetSaveButtonImage(Instellingen && Instellingen->SaveResults ? 27 : 2);
}

void TMainform::RamingClick()
{
    const int step = GetCurrentStep();
    {
        TRamingDlg dialog(this);
        dialog.exec();
    }
    for (uint8_t& state : FStepBar.StepStates)
        if (state == 2)
            state = 1;
    FStepBar.StepStates[static_cast<size_t>(step - 1)] = 2;
    UpdateStepBar();
    UpdateControls();
    update();
}

void TMainform::ToolbarButton972Click()
{
    TVersionInfoDlg dialog(this);
    dialog.CheckOnShow = true;
    dialog.exec();
}

void TMainform::CheckNewVersionAtStart()
{
    if (!FNewVersionBar)
        return;
    FNewVersionBar->hide();
    if (const std::string caption = Text(982); !caption.empty())
        Button("ToolbarButton972")->setText(QString::fromStdString(caption));
    if (!AutomaticVersionCheckAtStart())
        return;
    TVersionInfoDlg dialog(this);
    std::time_t release = 0;
    std::string version;
    if (dialog.CheckForNewVersion("Halbek", release, version))
        FNewVersionBar->show();
}

void TMainform::CheckDisplacementPlausibility()
{
    if (!ResultsAvailable || !ModelResults)
        return;
    if (!DisplacementsPlausible(*ModelResults))
        ShowMessageBox(Text(440), Text(439), TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, 440);
}

} // namespace veltrik
