#include "connections/forms/TNodeVerificationForm.h"
#include "mainwindow/forms/TMainform.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QIcon>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSignalBlocker>
#include <QSocketNotifier>
#include <QTimer>
#include <QScreen>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <tuple>
#include <vector>

#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenDynamischeBerekening.h"
#include "analysis/TResultatenReeks.h"
#include "analysis/forms/TModalForms.h"
#include "analysis/forms/TSoortAnalyseForm.h"
#include "base/MessageTexts.h"
#include "base/ContextHelp.h"
#include "base/ViewLink.h"
#include "base/LanguageFile.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "base/forms/WindowHelpers.h"
#include "design/DesignCommands.h"
#include "design/forms/TDesignWorkflowDialog.h"
#include "mainwindow/MemberCheckCommand.h"
#include "files/FileCommandSettings.h"
#include "files/ModelBlock.h"
#include "files/NewModel.h"
#include "files/ProjectReadProgress.h"
#include "files/OpenCommands.h"
#include "files/PreferenceCommands.h"
#include "files/Preferences.h"
#include "files/SaveCommands.h"
#include "files/ProjectFile.h"
#include "files/StructureCaptions.h"
#include "files/StructureChecks.h"
#include "input/StructureWindowCommands.h"
#include "input/VisibilityAndGrouping.h"
#include "input/forms/InputDialogs.h"
#include "input/forms/LoadPaletteActions.h"
#include "input/forms/TCombinatiesForm.h"
#include "input/forms/TDlgID_1003.h"
#include "input/forms/TDlgID_201.h"
#include "library/LibraryFiles.h"
#include "library/UsedNames.h"
#include "library/forms/TDlgID_340.h"
#include "library/forms/TDlgID_394.h"
#include "mainwindow/AnalysisDriver.h"
#include "mainwindow/CodeMenus.h"
#include "mainwindow/ResultsTable.h"
#include "mainwindow/InterProcessCommands.h"
#include "mainwindow/MainFormRefresh.h"
#include "model/ShownResults.h"
#include "model/UndoSnapshot.h"
#include "mainwindow/MenuCommands.h"
#include "mainwindow/StartupState.h"
#include "mainwindow/VersionCheck.h"
#include "mainwindow/forms/TGreyCommandKeys.h"
#include "mainwindow/forms/TKeyboardActivation.h"
#include "mainwindow/forms/MainMenuTable.h"
#include "mainwindow/forms/StructureIcons.h"
#include "mainwindow/forms/TStructureWindow.h"
#include "mainwindow/forms/TSplash.h"
#include "mainwindow/forms/TdlghqxCopy.h"
#include "mainwindow/forms/TdlghqxNaam.h"
#include "base/forms/WindowForms.h"
#include "model/CraneRunwayPaths.h"
#include "model/FileState.h"
#include "model/ModelBlockSettings.h"
#include "model/NationalCodeDefaults.h"
#include "model/SelectionCounts.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TConnectionLibrary.h"
#include "model/TInstellingen.h"
#include "platform/Desktop.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/PreferenceFolder.h"
#include "platform/TIniFile.h"
#include "climate/forms/SnowPaletteAction.h"
#include "project/StructureActions.h"
#include "project/forms/RepaintAllWindows.h"
#include "project/TGeometryCollection.h"
#include "mainwindow/ReportCommands.h"
#include "views/CursorOverlays.h"
#include "views/ViewCommands.h"
#include "views/ProgramWindows.h"
#include "views/ViewPlanes.h"
#include "views/ViewProjection.h"
#include "views/ViewText.h"
#include "views/ViewZoom.h"
#include "views/forms/TStructureViewWidget.h"
#include "base/forms/ControlTag.h"
#include "base/forms/EnabledWithReason.h"

namespace veltrik {

namespace {

// Why a design command is grey: no bar of steel or timber, of steel, of concrete.
constexpr int kNoSteelOrTimberBarsText = 1183;
constexpr int kNoSteelBarsText = 1184;
constexpr int kNoConcreteBarsText = 1185;
// The structure has no bar yet.
constexpr int kNoBarsYetText = 1186;
// No structure of the project has a bar of steel, concrete or timber / of concrete.
constexpr int kNoSteelConcreteOrTimberBarsText = 1187;
constexpr int kNoConcreteInProjectText = 1188;
// Why the joints cannot be verified: the steel code designs no joints, no joint has been designed.
constexpr int kCodeWithoutJointDesignText = 1189;
constexpr int kNoJointDesignedText = 1190;
constexpr int kCloseQuestionText = 34131; // asked when another process sends the window its close command
// Why the palette's concrete design cannot run: no bar of concrete, none without a section.
constexpr int kNothingToDesignInConcreteText = 1241;
// Why the result palette is grey: no results, "Analyse" (F9) computes them (again after an edit or an undo).
constexpr int kNoResultsToDrawText = 1286;
// The pictures of the tool and palette buttons, in pixels.
constexpr int kButtonIconSize = 22;

// The families whose items the menus translate, with the item numbers (item 0 is the family's menu).
struct TTranslatedFamily {
    int Family;
    std::vector<int> Items;
};
const std::vector<TTranslatedFamily>& TranslatedFamilies()
{
    static const std::vector<TTranslatedFamily> families = {
        {129, {0, 1, 2, 3, 5, 6, 8, 9, 11, 13, 14, 15, 17, 18}},
        {147, {1, 2}},
        {130, {0, 1, 3, 4, 5, 6, 8, 9, 11, 12}},
        {136, {1, 2, 3, 4, 5, 6, 7, 8}},
        {140, {1, 2, 3}},
        {137, {1, 2, 3}},
        {138, {1, 2, 3}},
        {131, {0, 1, 2, 3, 4, 6, 7, 8, 10, 11, 12, 14, 15, 17}},
        {132, {0, 1, 2, 4, 5}},
        {135, {1, 2, 3, 4, 5}},
        {139, {1, 2, 3, 4, 5}},
        {133, {0, 1, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 15, 16, 19, 30, 31}},
        {141, {1, 2}},
        {134, {0, 1, 2, 3, 5, 6, 8, 10, 11, 12, 13}},
        {128, {0, 1, 2}},
    };
    return families;
}

// Tool bars and their show/hide items of both menus, with the caption text.
struct TToolbarItem {
    const char* Bar;
    const char* Popup;
    const char* Menu;
    int Text;
};
constexpr TToolbarItem ToolbarItems[] = {
    {"Toolbar2", "PUArchief", "MMArchief", 594},       {"Toolbar5", "PUStructuur", "MMStructuur", 597},
    {"Toolbar3", "PUZoom", "MMZoom", 595},             {"Toolbar4", "PUScherm", "MMScherm", 596},
    {"MemoPanel", "PUDynamicHelp", "MMDynamicHelp", 598},
    // The numbered tool bars: their items stay hidden.
    {"ToolbarVeltrik1", "PUVQArchief", "MMVQArchief", 594},      {"ToolbarVeltrik2", "PUVQUndo", "MMVQUndo", 677},
    {"ToolbarVeltrik3", "PUVQDraw", "MMVQDraw", 678},            {"ToolbarVeltrik4", "PUVQVisible", "MMVQVisible", 679},
    {"ToolbarVeltrik5", "PUVQZoom", "MMVQZoom", 595},            {"ToolbarVeltrik6", "PUVQGroepen", "MMVQGroepen", 680},
    {"ToolbarVeltrik7", "PUVQWindow", "MMVQWindow", 681},        {"ToolbarVeltrik8", "PUVQAnalyse", "MMVQAnalyse", 682},
    {"ToolbarVeltrik9", "PUVQDimensionering", "MMVQDimensionering", 683},
    {"ToolbarVeltrik10", "PUVQQuenbol", "MMVQQuenbol", 684},
};

// Controls of the main window and the language text of their hint.
struct THint {
    const char* Control;
    int Text;
};
constexpr THint Hints[] = {
    {"ToolButton9", 814},  {"ToolButton11", 815}, {"ToolButton12", 816}, {"ToolButton14", 817},
    {"ToolButton16", 818}, {"ToolbarButton971", 819}, {"ComboBox1", 820}, {"ToolbarButtonCombobox1", 820},
    {"ComboBox2", 821},    {"ToolbarButtonCombobox2", 821}, {"ToolButton31", 822}, {"ToolButton32", 823},
    {"ToolButton33", 824}, {"ToolButton34", 825}, {"ToolButton17", 826}, {"ToolButton19", 827},
    {"ToolButton20", 828}, {"ToolButton22", 829}, {"ToolButton24", 830}, {"ToolButton35", 831},
    {"ToolButton36", 832}, {"ToolButton38", 833}, {"ToolButton25", 834}, {"ToolButton26", 835},
    {"ToolButton28", 836}, {"ToolButton29", 837}, {"ToolButton30", 838}, {"ButtonGeo01", 839},
    {"ButtonGeo02", 840},  {"ButtonGeo03", 841}, {"ButtonGeo04", 842}, {"ButtonGeo05", 843},
    {"ButtonGeo06", 844},  {"ButtonLoa02", 960}, {"ButtonLoa03", 961}, {"ButtonLoa04", 847},
    {"ButtonLoa07", 848},  {"ButtonLoa08", 849}, {"ButtonAna01", 850}, {"ButtonAna02", 851},
    {"ButtonAna03", 852},  {"ButtonRes04", 853}, {"ButtonRes05", 854}, {"ButtonRes06", 855},
    {"ButtonRes07", 856},  {"ButtonRes08", 857}, {"ButtonRes09", 858}, {"ButtonRes10", 859},
    {"ButtonRes11", 860},  {"ButtonRes12", 861}, {"ButtonRes13", 862}, {"ButtonRes20", 863},
    {"ButtonRes21", 864},  {"ButtonRes22", 865}, {"ButtonRes23", 866}, {"ButtonRes25", 867},
};

// The palettes of the step bar: prefix of their buttons, the numbers and their places.
struct TPaletteButton {
    int N;
    int Left, Top, Width, Height;
};
const std::vector<TPaletteButton> PaletteButtons[6] = {
    {{1, 4, 2, 33, 33}, {2, 37, 2, 33, 33}, {3, 70, 2, 33, 33}, {4, 4, 35, 33, 33}, {5, 37, 35, 33, 33}, {6, 70, 35, 33, 33}},
    {{2, 4, 26, 33, 33}, {3, 37, 26, 33, 33}, {4, 70, 26, 33, 33}, {8, 4, 59, 33, 33}, {7, 37, 59, 33, 33}, {5, 70, 59, 33, 33}},
    {{1, 4, 2, 33, 39}, {2, 37, 2, 33, 39}, {3, 70, 2, 33, 39}},
    {{4, 4, 26, 33, 33}, {5, 37, 26, 33, 33}, {6, 70, 26, 33, 33}, {7, 4, 59, 33, 33}, {8, 37, 59, 33, 33},
     {9, 70, 59, 33, 33}, {10, 4, 92, 33, 33}, {11, 37, 92, 33, 33}, {12, 70, 92, 33, 33}, {13, 70, 125, 33, 33}},
    {{20, 4, 8, 33, 33}, {21, 37, 8, 33, 33}},
    {{22, 4, 8, 33, 33}, {23, 37, 8, 33, 33}, {25, 70, 8, 33, 33}},
};
const char* const PalettePrefix[6] = {"ButtonGeo", "ButtonLoa", "ButtonAna", "ButtonRes", "ButtonRes", "ButtonRes"};
const char* const PaletteName[6] = {"PanelGeometry", "PanelLoads", "PanelAnalysis", "PanelResults", "PanelStaal", "PanelBeton"};
const char* const TitleName[4] = {"StaticTextGeometry", "StaticTextLoads", "StaticTextAnalysis", "StaticTextResults"};
const char* const ArrowStem[4] = {"SpeedButtonGeo", "SpeedButtonLoa", "SpeedButtonAna", "SpeedButtonRes"};
const char* const StepCaption[4] = {"geometrie", "lasten", "analyse", "resultaten"};

// The actions of the structure window that the geometry, loads and analysis palettes start.
const char* GeometryAction(int n)
{
    static const char* names[] = {"", "PaletPijltje", "PaletTekenStaven", "PaletGenereerstructuur",
                                  "PaletVerdelenStaven", "PaletSteunpunten", "PaletStaafscharnieren"};
    return n >= 1 && n <= 6 ? names[n] : "";
}
const char* LoadsAction(int n)
{
    switch (n) {
    case 2: return "PaletLastPunt";
    case 3: return "PaletLastPuntOpLijn";
    case 4: return "PaletLastLijn";
    case 5: return "PaletLastLijnLokaal";
    case 7: return "PaletLastWind";
    case 8: return "PaletLastSneeuw";
    default: return "";
    }
}

QString PaletteButtonName(int Palette, int N)
{
    return QString("%1%2").arg(PalettePrefix[Palette]).arg(N, 2, 10, QChar('0'));
}

std::string MainText(int Number)
{
    return GetLanguageText(0, Number, CurrentLanguage);
}

std::string IniFile()
{
    return PreferenceFolder + ProgramIniName;
}

// The reactions button's picture: both bounds of an envelope series, or the one set of reactions of a series.
void ShowReactionsGlyph(QToolButton* Reactions, bool Envelope)
{
    Reactions->setProperty("glyph", Envelope ? "OMHREACTIES" : "REACTIES");
    const std::string file = ProgramFolder() + "icons/" + (Envelope ? "ButtonRes12Envelope" : "ButtonRes12") + ".svg";
    if (FileExists(file))
        Reactions->setIcon(QIcon(QString::fromStdString(file)));
}

// A short label for a tool button until it has a picture.
struct TButtonSpec {
    const char* Name;
    const char* Text;
    QStyle::StandardPixmap Icon;
};

} // namespace

TMainform::TMainform(QWidget* Parent) : QMainWindow(Parent)
{
    setObjectName("Mainform");
    setWindowTitle("Veltrik");
    resize(1087, 665);
    FMdi = new QMdiArea(this);
    FMdi->setObjectName("MdiArea");
    FMdi->setBackground(QBrush(QColor(128, 128, 128)));
    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    CreateStepBar();
    FStepPanel->setParent(central);
    row->addWidget(FStepPanel);
    row->addWidget(FMdi, 1);
    setCentralWidget(central);
    CreateMenus();
    CreateToolBars();
    ApplyButtonIcons();
    FCloseTimer = new QTimer(this);
    FCloseTimer->setObjectName("CloseTimer");
    FCloseTimer->setSingleShot(true);
    FCloseTimer->setInterval(100);
    connect(FCloseTimer, &QTimer::timeout, this, [this] {
        const std::string question = GetLanguageText(0, kCloseQuestionText, CurrentLanguage);
        if (ShowMessageBox(question.empty() ? "Close Veltrik?" : question, "Halbek", TMsgDlgType::mtConfirmation,
                           {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, kCloseQuestionText) == mrYes)
            close();
    });
    // The new-version check is available only where the ini file switches it on; it then runs once the
    // window is shown.
    FNewVersionTimer = new QTimer(this);
    FNewVersionTimer->setObjectName("NewVersionTimer");
    FNewVersionTimer->setSingleShot(true);
    FNewVersionTimer->setInterval(100);
    connect(FNewVersionTimer, &QTimer::timeout, this, [this] { CheckNewVersionAtStart(); });
    connect(FMdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) { SubWindowActivated(w); });
    // The shortcuts work also when the keyboard came back to this window unnoticed after a modal window.
    new TKeyboardActivation(this);
    new TGreyCommandKeys(this, [this] { UpdateCommandStates(); });
    // The results-table menu and the report set-up stay hidden; the results table follows the plot.
    Prefs.ResultsKind = 1;
    FStepBar.StepStates = {2, 1, 1, 1};
    LayOutStepBar(false, false); // the project does not exist yet
    if (IntegrationMode) {
        for (const char* name : {"ID_12901", "ID_12902", "ID_12903", "ID_12906", "ID_12908", "ID_13106",
                                 "ID_13107", "ID_13408", "ID_13410", "Voorkeurinstellingen1"})
            if (QAction* a = Action(name))
                a->setVisible(false);
        LayOutIntegrationToolbars(false);
    }
}

TMainform::~TMainform()
{
    RemoveLinks();
}

void TMainform::InstallLinks()
{
    SetMainWindowLink(this);
    SetFileMenuLink(this);
    SetMainFormHost(this);
    SetStructureWindowFactory(this);
    AfterProjectReadHook = [this] { FitViewsToStructure(); };
    BeforeProjectWriteHook = [] { TStructureViewWidget::FrameActiveView(); };
    ProjectSetAsideHook = [this](TSetAsideStep Step) { FollowProjectSetAside(Step); };
    TStructureViewWidget::CurrentToolHook = [this] { return static_cast<int>(FStepBar.GetCurrentTool()); };
    TStructureViewWidget::ToolButtonDownHook = [this](int N) {
        QToolButton* b = Button(QString("ToolButton%1").arg(N));
        return b && b->isChecked();
    };
    TStructureViewWidget::ReleaseToolButtonHook = [this](int N) {
        if (QToolButton* b = Button(QString("ToolButton%1").arg(N)))
            b->setChecked(false);
    };
    // With the zoom-window or pan tool down the 3D cross-hair keeps to screen lines.
    ZoomToolDown = [this] {
        for (const char* tool : {"ToolButton17", "ToolButton19"})
            if (QToolButton* b = Button(tool); b && b->isChecked())
                return true;
        return false;
    };
    InstallStructureWindowActions(this);
    InstallAnalysisDriver();
    SetAnalysisTypeDialogHook([this](TAnalysisTypeChoice& Choice) { return TSoortAnalyseForm::Choose(this, Choice); });
    SetEigenvalueParameterFormMaker([this] { return MakeEigenvalueParameterForm(this); });
    FLibraryHost.ChooseMaterialLibraryFile = ChooseMaterialLibraryFileByDialog;
    FLibraryHost.SetMenuCaption = [this](int item, const std::string& caption) {
        if (QAction* a = Action(QString("ID_%1").arg(item)))
            a->setText(QString::fromStdString(caption));
    };
    FLibraryHost.EditSectionLibrary = EditSectionLibraryDialog;
    FLibraryHost.EditMaterialRecords = EditMaterialRecordsDialog;
    FLibraryHost.IgnoreNextClick = [] {
        if (auto* w = dynamic_cast<TStructureWindow*>(GetGeometryCollection().ActiveWindow()))
            if (TStructureView* view = w->View())
                view->IgnoreNextClick(1);
    };
    SetLibraryCommandHost(&FLibraryHost);
    // After a change of units every structure window and program window shows the new units, the
    // captions of the structure windows (which name the length unit) included.
    SetUnitsChangedHook([] {
        UpdateStructureCaptions();
        RepaintAllWindows();
        veltrik::RedrawAllWindows();
    });
    FLinksInstalled = true;
}

void TMainform::RemoveLinks()
{
    if (!FLinksInstalled)
        return;
    TStructureViewWidget::CurrentToolHook = {};
    AfterProjectReadHook = {};
    BeforeProjectWriteHook = {};
    ProjectSetAsideHook = {};
    TStructureViewWidget::ToolButtonDownHook = {};
    TStructureViewWidget::ReleaseToolButtonHook = {};
    ZoomToolDown = {};
    RemoveStructureWindowActions();
    if (&MainWindowLink() == this)
        SetMainWindowLink(nullptr);
    if (&FileMenuLink() == this)
        SetFileMenuLink(nullptr);
    if (&MainFormHost() == this)
        SetMainFormHost(nullptr);
    if (&StructureWindowFactory() == this)
        SetStructureWindowFactory(nullptr);
    if (LibraryCommandHost() == &FLibraryHost)
        SetLibraryCommandHost(nullptr);
    SetUnitsChangedHook(nullptr);
    SetAnalysisTypeDialogHook(nullptr);
    SetEigenvalueParameterFormMaker(nullptr);
    FLinksInstalled = false;
}

// ---- construction ----

void TMainform::CreateMenus()
{
    QMenu* menus[5] = {};
    for (int i = 0; i < MainMenuTableSize; ++i) {
        const TMenuEntry& e = MainMenuTable[i];
        const bool hasChildren = i + 1 < MainMenuTableSize && MainMenuTable[i + 1].Level > e.Level;
        QAction* action = nullptr;
        if (e.Level == 0) {
            menus[0] = menuBar()->addMenu(QString::fromUtf8(e.Caption));
            menus[0]->setObjectName(e.Name);
            // A grey item says in its tip why it is grey (the other items have no tip).
            menus[0]->setToolTipsVisible(true);
            action = menus[0]->menuAction();
        } else if (e.Name[0] == '-') {
            action = menus[e.Level - 1]->addSeparator();
        } else if (hasChildren) {
            menus[e.Level] = menus[e.Level - 1]->addMenu(QString::fromUtf8(e.Caption));
            menus[e.Level]->setObjectName(e.Name);
            menus[e.Level]->setToolTipsVisible(true);
            action = menus[e.Level]->menuAction();
        } else {
            action = menus[e.Level - 1]->addAction(QString::fromUtf8(e.Caption));
            if (*e.Shortcut)
                action->setShortcut(QKeySequence(e.Shortcut));
            const QString name = e.Name;
            connect(action, &QAction::triggered, this, [this, name] { MenuClick(name); });
        }
        action->setObjectName(e.Name);
        if (e.Hidden)
            action->setVisible(false);
        if (e.Name[0] != '-')
            FActions[e.Name] = action;
        else if (e.Name[1] != '\0')
            FActions[e.Name + 1] = action;
    }
    FSectionMenu = Action("ID_13606")->menu();
    FMaterialMenu = Action("ID_13607")->menu();
    for (const char* name : {"ID_13108", "taalkeuze1", "taalkeuze2", "taalkeuze3", "taalkeuze4", "taalkeuze5",
                             "taalkeuze6", "ID_13901", "ID_13902", "ID_13903", "ID_13904", "ID_13905", "MMArchief",
                             "MMStructuur", "MMZoom", "MMScherm", "MMDynamicHelp", "ID_14600", "ID_14601", "ID_14602"})
        Action(name)->setCheckable(true);
    for (int code = 1; code <= 11; ++code)
        if (QAction* a = Action(QString("ID_145%1").arg(code, 2, 10, QChar('0'))))
            a->setCheckable(true);
    for (const auto& checks : {SteelCodeMenuChecks(), NormMenuChecks()})
        for (const auto& [name, checked] : checks)
            if (QAction* a = Action(QString::fromStdString(name)))
                a->setCheckable(true);
    // The languages the start screen cannot choose either: their texts are not written yet.
    for (const char* name : {"taalkeuze3", "taalkeuze5", "taalkeuze6"})
        Action(name)->setEnabled(false);
    for (const char* name : {"ID_13401", "ID_13402", "ID_13403", "ID_13405", "ID_13406"})
        Action(name)->setEnabled(false);
    // Cut, paste and delete only beep.
    for (const char* name : {"ID_13003", "ID_13005", "ID_13006"})
        Action(name)->setEnabled(false);
    connect(Action("ID_13415")->menu(), &QMenu::aboutToShow, this,
            [this] { ToolbarMenuAboutToShow(Action("ID_13415")->menu()); });
}

void TMainform::CreateToolBars()
{
    auto addBar = [this](const char* name, const char* title) {
        QToolBar* bar = addToolBar(title);
        bar->setObjectName(name);
        bar->setIconSize(QSize(16, 16));
        FBars[name] = bar;
        return bar;
    };
    auto addButton = [this](QToolBar* bar, const TButtonSpec& spec) {
        auto* button = new QToolButton(bar);
        button->setObjectName(spec.Name);
        if (spec.Icon != QStyle::SP_CustomBase)
            button->setIcon(style()->standardIcon(spec.Icon));
        else
            button->setText(spec.Text);
        button->setAutoRaise(true);
        bar->addWidget(button)->setObjectName(QString(spec.Name) + "Action");
        FButtons[spec.Name] = button;
        return button;
    };
    constexpr auto none = QStyle::SP_CustomBase;

    QToolBar* archief = addBar("Toolbar2", "Archief");
    addButton(archief, {"ToolButton9", "N", QStyle::SP_FileIcon});
    QToolButton* open = addButton(archief, {"ToolButton11", "O", QStyle::SP_DialogOpenButton});
    FRecentMenu = new QMenu(this);
    FRecentMenu->setObjectName("RecentFileMenu");
    open->setMenu(FRecentMenu);
    open->setPopupMode(QToolButton::MenuButtonPopup);
    QToolButton* save = addButton(archief, {"ToolButton12", "S", QStyle::SP_DialogSaveButton});
    auto* saveMenu = new QMenu(this);
    saveMenu->setObjectName("PopupMenuBewaren");
    QAction* with = saveMenu->addAction("Met resultaten");
    with->setObjectName("BewarenMet");
    QAction* without = saveMenu->addAction("Zonder resultaten");
    without->setObjectName("BewarenZonder");
    FActions["BewarenMet"] = with;
    FActions["BewarenZonder"] = without;
    save->setMenu(saveMenu);
    save->setPopupMode(QToolButton::MenuButtonPopup);
    archief->addSeparator();
    addButton(archief, {"ToolButton16", "Vb", none});
    addButton(archief, {"ToolButton14", "Pr", none});
    addButton(archief, {"ToolbarButton971", "Ra", none});
    addButton(archief, {"ToolbarButton973", "Wa", none});

    QToolBar* structuur = addBar("Toolbar5", "Structuur");
    FComboBox1 = new QComboBox(structuur);
    FComboBox1->setObjectName("ComboBox1");
    SetControlTag(FComboBox1, kProgramSetTag); // the project's structures by name
    FComboBox1->setMinimumWidth(145);
    structuur->addWidget(FComboBox1);
    QToolButton* list = addButton(structuur, {"ToolbarButtonCombobox1", "", QStyle::SP_ArrowDown});
    FStructureMenu = new QMenu(this);
    FStructureMenu->setObjectName("StructureMenu");
    list->setMenu(FStructureMenu);
    list->setPopupMode(QToolButton::InstantPopup);
    FComboBox2 = new QComboBox(structuur);
    FComboBox2->setObjectName("ComboBox2");
    // The kinds by their pictures and their names (TranslateMenus): a picture alone let a spatial building
    // be taken for a slab. Closed, the list keeps to the width of a short name; open, it shows the whole.
    for (int t = 1; t <= 3; ++t)
        FComboBox2->addItem(StructureKindIcon(t), QString());
    FComboBox2->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FComboBox2->setMinimumContentsLength(16);
    structuur->addWidget(FComboBox2);
    QToolButton* type = addButton(structuur, {"ToolbarButtonCombobox2", "", QStyle::SP_ArrowDown});
    auto* typeMenu = new QMenu(this);
    typeMenu->setObjectName("PopupMenuSoortStructuur");
    typeMenu->setToolTipsVisible(true);
    for (int t = 1; t <= 3; ++t) {
        static const char* captions[] = {"", "Enkelvoudige structuur", "Herhalende structuur", "Betonnen plaat"};
        QAction* a = typeMenu->addAction(captions[t]);
        a->setObjectName(QString("SoortStructuur%1").arg(t));
        a->setCheckable(true);
        FActions[a->objectName()] = a;
        connect(a, &QAction::triggered, this, [this, t] { StructureTypeChosen(t, true); });
    }
    type->setMenu(typeMenu);
    type->setPopupMode(QToolButton::InstantPopup);
    addButton(structuur, {"ToolButton31", "+", none});
    addButton(structuur, {"ToolButton32", "Nm", none});
    addButton(structuur, {"ToolButton33", "Kp", none});
    addButton(structuur, {"ToolButton34", "X", none});

    QToolBar* zoom = addBar("Toolbar3", "Zoom");
    addButton(zoom, {"ToolButton17", "Zm", none})->setCheckable(true);
    addButton(zoom, {"ToolButton19", "Pan", none})->setCheckable(true);
    addButton(zoom, {"ToolButton20", "-", none});
    addButton(zoom, {"ToolButton22", "[ ]", none});
    addButton(zoom, {"ToolButton24", "#", none});

    QToolBar* scherm = addBar("Toolbar4", "Scherm");
    addButton(scherm, {"ToolButton35", "Vs", none});
    addButton(scherm, {"ToolButton36", "Ts", none});
    addButton(scherm, {"ToolButton38", "Ta", none});
    addButton(scherm, {"ToolButton25", "Ga", none});
    addButton(scherm, {"ToolButton26", "Gp", none});
    addButton(scherm, {"ToolButton28", "2D", none})->setCheckable(true);
    addButton(scherm, {"ToolButton29", "3D", none})->setCheckable(true);
    addButton(scherm, {"ToolButton30", "R", none})->setCheckable(true);

    // The numbered tool bars: hidden in the standard layout.
    static const std::vector<std::vector<int>> numbered = {
        {1, 2, 3, 4}, {}, {}, {5, 6, 7}, {8, 9, 10, 11}, {19, 20}, {12, 13, 14, 15}, {16, 17, 18}, {21}, {}};
    // The bar of the connection program's commands, ToolbarVeltrik10.
    constexpr int kConnectionBar = 9;
    for (int b = 0; b < 10; ++b) {
        QToolBar* bar = addBar(QString("ToolbarVeltrik%1").arg(b + 1).toLatin1().constData(), "");
        for (int n : numbered[static_cast<size_t>(b)]) {
            const QByteArray name = QString("ID_%1").arg(n).toLatin1();
            QToolButton* button = addButton(bar, {name.constData(), "", none});
            button->setText(QString::number(n));
            connect(button, &QToolButton::clicked, this, [this, n] { ToolbuttonClick(n); });
        }
        if (b == kConnectionBar) {
            // The link with the connection program and the connection library, each beside its menu item
            // and enabled with it while steel bars exist.
            QToolButton* link = addButton(bar, {"ID_24", "", none});
            link->setText(QStringLiteral("24"));
            connect(link, &QToolButton::clicked, this, [this] { ID_24Click(); });
            QToolButton* library = addButton(bar, {"ID_26", "", none});
            library->setText(QStringLiteral("26"));
            connect(library, &QToolButton::clicked, this, [this] { ID_26Click(); });
            // Node verification: enabled by UpdateMenusByBarTypes together with its menu item.
            QToolButton* verification = addButton(bar, {"ID_27", "", none});
            verification->setText(QStringLiteral("27"));
            verification->setEnabled(false);
            connect(verification, &QToolButton::clicked, this, [this] { ID_27Click(); });
        }
        for (int n : {40, 41, 42, 44, 45, 48, 49})
            if (b == 6) {
                const QByteArray name = QString("Toolbutton%1").arg(n).toLatin1();
                QToolButton* button = addButton(bar, {name.constData(), "", none});
                button->setText(QString::number(n));
                connect(button, &QToolButton::clicked, this, [this, n] { ToolButton40Click(n); });
            }
        if (b == 7) {
            // The modal tables: enabled once there is something to show.
            QToolButton* mass = addButton(bar, {"Toolbutton47", "47", none});
            connect(mass, &QToolButton::clicked, this, [this] { ToolButton47Click(); });
            QToolButton* damping = addButton(bar, {"ToolbarButton51", "51", none});
            connect(damping, &QToolButton::clicked, this, [this] { ToolbarButton51Click(); });
            for (QToolButton* button : {mass, damping})
                button->setEnabled(false);
        }
        bar->hide();
    }

    // The tool bar that tells of a newer release; shown only by the start-up check.
    FNewVersionBar = addBar("ToolbarNewVersion", "Nieuwe versie");
    QToolButton* newVersion = addButton(FNewVersionBar, {"ToolbarButton972", "Nieuwe versie !", none});
    newVersion->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(newVersion, &QToolButton::clicked, this, [this] { ToolbarButton972Click(); });
    FNewVersionBar->hide();

    FMemoPanel = new QDockWidget("Dynamic Help", this);
    FMemoPanel->setObjectName("MemoPanel");
    FMemo1 = new QPlainTextEdit(FMemoPanel);
    FMemo1->setObjectName("Memo1");
    FMemo1->setReadOnly(true);
    FMemo1->viewport()->installEventFilter(this);
    FMemo1->setMaximumHeight(90);
    FMemoPanel->setWidget(FMemo1);
    addDockWidget(Qt::TopDockWidgetArea, FMemoPanel);

    for (QToolBar* bar : {archief, structuur, zoom, scherm})
        bar->setContextMenuPolicy(Qt::PreventContextMenu);
    auto* popup = new QMenu(this);
    popup->setObjectName("PopupMenuToolbar");
    for (const TToolbarItem& item : ToolbarItems) {
        QAction* a = popup->addAction(item.Bar);
        a->setObjectName(item.Popup);
        a->setCheckable(true);
        a->setVisible(std::string(item.Popup).rfind("PUVQ", 0) != 0);
        FActions[item.Popup] = a;
        const QString popupName = item.Popup;
        connect(a, &QAction::triggered, this, [this, popupName] { ToggleToolbar(popupName); });
    }
    popup->addSeparator();
    QAction* restore = popup->addAction("Knoppenbalk herstellen");
    restore->setObjectName("Knoppenbalkherstellen1");
    FActions["Knoppenbalkherstellen1"] = restore;
    connect(restore, &QAction::triggered, this, [this] { Knoppenbalkherstellen1Click(); });
    connect(popup, &QMenu::aboutToShow, this, [this, popup] { ToolbarMenuAboutToShow(popup); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint& p) { popup->popup(mapToGlobal(p)); });

    // Which handler each button runs.
    connect(Button("ToolButton9"), &QToolButton::clicked, this, [this] { MenuClick("ID_12901"); });
    connect(Button("ToolButton11"), &QToolButton::clicked, this, [this] { MenuClick("ID_12902"); });
    connect(Button("ToolButton12"), &QToolButton::clicked, this, [this] {
        UpdateMainFormControls();
        for (const char* tool : {"ToolButton17", "ToolButton19"})
            Button(tool)->setChecked(false);
        SaveModel();
    });
    connect(with, &QAction::triggered, this, [this] {
        UpdateMainFormControls();
        SetSaveButtonImage(27);
        if (Instellingen)
            Instellingen->SaveResults = 1;
        SaveModel();
    });
    connect(without, &QAction::triggered, this, [this] {
        UpdateMainFormControls();
        SetSaveButtonImage(2);
        if (Instellingen)
            Instellingen->SaveResults = 0;
        SaveModel();
    });
    // "Pr" prints the preview's page at once, "Vb" shows it: neither needs a printer to reach the page.
    connect(Button("ToolButton14"), &QToolButton::clicked, this, [] { PreviewActiveWindow(true); });
    connect(Button("ToolButton16"), &QToolButton::clicked, this, [] { PreviewActiveWindow(false); });
    connect(Button("ToolbarButton971"), &QToolButton::clicked, this, [this] { MenuClick("Raming"); });
    connect(Button("ToolbarButton973"), &QToolButton::clicked, this, [this] { MenuClick("Wapeningsschets1"); });
    connect(Button("ToolButton24"), &QToolButton::clicked, this, [this] {
        UpdateMainFormControls();
        ExecuteMenuCommand(131, 6);
    });
    connect(Button("ToolButton25"), &QToolButton::clicked, this, [this] {
        UpdateMainFormControls();
        ExecuteMenuCommand(132, 1);
        CurrentView = 1;
    });
    connect(Button("ToolButton26"), &QToolButton::clicked, this, [this] {
        UpdateMainFormControls();
        ExecuteMenuCommand(132, 2);
    });
    for (int n : {17, 19, 20, 22, 28, 29, 30, 31, 32, 33, 34, 35, 36, 38})
        connect(Button(QString("ToolButton%1").arg(n)), &QToolButton::clicked, this, [this, n] { ToolButtonStradClick(n); });
    connect(FComboBox1, qOverload<int>(&QComboBox::activated), this, [this](int i) { StructureChosen(i); });
    connect(FComboBox2, qOverload<int>(&QComboBox::activated), this, [this](int i) { StructureTypeChosen(i + 1, false); });
    connect(FStructureMenu, &QMenu::aboutToShow, this, [this] {
        FStructureMenu->clear();
        TGeometryCollection& project = GetGeometryCollection();
        for (int32_t i = 1; i <= project.Count(); ++i) {
            TGeometry* g = project.GetGeometry(i);
            QAction* a = FStructureMenu->addAction(StructureShapeIcon(g->GetOrientation()),
                                                   QString::fromStdString(g->GetName()));
            a->setCheckable(true);
            a->setChecked(i == project.ActiveIndex());
            connect(a, &QAction::triggered, this, [this, i] { StructureChosen(i - 1); });
        }
    });
}

void TMainform::CreateStepBar()
{
    FStepPanel = new QWidget;
    FStepPanel->setObjectName("StradPaletPanel");
    FStepPanel->setFixedWidth(TStepBarLayout::PanelWidth + 2 * TStepBarLayout::Margin);
    for (int s = 0; s < 4; ++s) {
        auto* title = new QWidget(FStepPanel);
        title->setObjectName(QString(PaletteName[s]).replace("Panel", "Panel") + "Label");
        title->setFixedSize(TStepBarLayout::PanelWidth, TStepBarLayout::TitleHeight);
        auto* text = new QToolButton(title);
        text->setObjectName(TitleName[s]);
        text->setText(StepCaption[s]);
        text->setGeometry(2, 2, 85, 21);
        text->setAutoRaise(true);
        connect(text, &QToolButton::clicked, this, [this, s] { StradStaticTextClick(s + 1); });
        for (int k = 0; k < 2; ++k) {
            auto* arrow = new QToolButton(title);
            arrow->setObjectName(QString("%1%2").arg(ArrowStem[s]).arg(k == 0 ? "Down" : "Up"));
            arrow->setArrowType(k == 0 ? Qt::DownArrow : Qt::UpArrow);
            arrow->setGeometry(87, 4, 17, 17);
            arrow->setAutoRaise(true);
            FArrows[s][k] = arrow;
            connect(arrow, &QToolButton::clicked, this, [this, s, k] { StradSpeedButtonUpClick(s + 1, k == 0); });
        }
        FTitles[s] = title;
    }
    for (int p = 0; p < 6; ++p) {
        auto* panel = new QWidget(FStepPanel);
        panel->setObjectName(PaletteName[p]);
        panel->setFixedSize(TStepBarLayout::PanelWidth, TStepBarLayout::PaletteHeights[static_cast<size_t>(p)]);
        for (const TPaletteButton& b : PaletteButtons[p]) {
            auto* button = new QToolButton(panel);
            const QString name = PaletteButtonName(p, b.N);
            button->setObjectName(name);
            button->setText(QString::number(b.N));
            button->setGeometry(b.Left, b.Top, b.Width, b.Height);
            button->setCheckable(true);
            FButtons[name] = button;
            connect(button, &QToolButton::clicked, this, [this, name] { PaletteClick(name); });
        }
        FPalettes[p] = panel;
    }
    Button("ButtonLoa05")->setVisible(false);
    FLoadGroups = new QComboBox(FPalettes[spLoads]);
    FLoadGroups->setObjectName("ButtonLoa01");
    SetControlTag(FLoadGroups, kProgramSetTag); // the load groups by name
    FLoadGroups->setGeometry(4, 2, 78, 21);
    connect(FLoadGroups, qOverload<int>(&QComboBox::activated), this, [this](int i) { LoadGroupChosen(i); });
    // Beside the list: the dialog in which the load groups are named, typed and given their factors.
    auto* loadGroups = new QToolButton(FPalettes[spLoads]);
    loadGroups->setObjectName("LoadGroupsButton");
    loadGroups->setText(QString::fromUtf8("…"));
    loadGroups->setToolTip("Lastgroepen...");
    loadGroups->setGeometry(83, 2, 20, 21);
    connect(loadGroups, &QToolButton::clicked, this, [this] { LoadGroupsClick(); });
    FSeries = new QComboBox(FPalettes[spResults]);
    FSeries->setObjectName("ButtonRes03");
    FSeries->setGeometry(4, 2, 99, 21);
    connect(FSeries, qOverload<int>(&QComboBox::activated), this, [this](int) { ButtonRes03Change(true); });
    FStepBar.Pressed[0] = {1};
    Button("ButtonGeo01")->setChecked(true);
}

void TMainform::ApplyButtonIcons()
{
    // A button with a picture of its own in the program's icons folder (named after the button) shows the
    // picture; its short caption stays as its tip until the texts give it a fuller one.
    const std::string folder = ProgramFolder() + "icons/";
    for (QToolButton* button : findChildren<QToolButton*>()) {
        const std::string file = folder + button->objectName().toStdString() + ".svg";
        if (button->objectName().isEmpty() || !FileExists(file))
            continue;
        if (button->toolTip().isEmpty())
            button->setToolTip(button->text());
        button->setIcon(QIcon(QString::fromStdString(file)));
        button->setIconSize(QSize(kButtonIconSize, kButtonIconSize));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
}

// ---- settings and translation ----

void TMainform::ApplyLanguageAndSettings()
{
    const TIniFile ini(IniFile());
    RecentFiles.clear();
    for (int k = 1; k <= RecentFileMenuCount; ++k) {
        const std::string file = ini.ReadString("Last Files", "File " + std::to_string(k), "");
        if (!file.empty())
            RecentFiles.push_back(file);
    }
    RebuildRecentFileMenu();
    const bool versionCheck = VersionCheckAvailable();
    Action("Checkforupdates1")->setVisible(versionCheck);
    Action("Checkforupdates")->setVisible(versionCheck);
    if (versionCheck)
        FNewVersionTimer->start();
    TranslateWindowTexts();
    Action("ID_13108")->setChecked(Prefs.AxisCrossShown != 0);
    for (int l = 1; l <= 6; ++l)
        Action(QString("taalkeuze%1").arg(l))->setChecked(l == CurrentLanguage);
    SetSaveButtonImage(Instellingen && Instellingen->SaveResults ? 27 : 2);
    if (AnalyseModel)
        InitLoadGroupDefaults();
    RefreshCodeMenu();
    if (QScreen* here = screen()) {
        // A stored size of 0 is the screen's; a size that fills the screen takes the area the task bar
        // leaves free.
        const QSize all = here->geometry().size();
        if (Prefs.MainWidth == 0)
            Prefs.MainWidth = all.width();
        if (Prefs.MainHeight == 0)
            Prefs.MainHeight = all.height();
        if (Prefs.MainWidth >= all.width() || Prefs.MainHeight >= all.height()) {
            ScreenAreaBesideTaskBar(here, Prefs.MainLeft, Prefs.MainTop, Prefs.MainWidth, Prefs.MainHeight);
            move(Prefs.MainLeft, Prefs.MainTop);
        }
    }
    if (Prefs.MainWidth > 200 && Prefs.MainHeight > 150)
        resize(Prefs.MainWidth, Prefs.MainHeight);
    // Fitting a view never shows more than 1200 / the stored width metres per pixel, and the room for the
    // result diagrams grows with the view against this size.
    SetScreenWorkSize(Prefs.MainWidth, Prefs.MainHeight);
    // The design layout is kept for "Knoppenbalk herstellen"; then the user's own layout comes back.
    WriteToolbarLayout("DefaultToolbar");
    ReadToolbarLayout("Toolbar");
    FSettingsApplied = true;
}

// Each kind of structure by a name that says what it is for, and a tip that says what it changes: a
// building in three dimensions is a single structure, not a slab.
constexpr int kStructureKindNames = 35410; // + kind - 1
constexpr int kStructureKindTips = 35413;  // + kind - 1

void TMainform::TranslateStructureKinds()
{
    for (int t = 1; t <= 3; ++t) {
        const QString name = QString::fromStdString(MainText(kStructureKindNames + t - 1));
        const QString tip = QString::fromStdString(MainText(kStructureKindTips + t - 1));
        FComboBox2->setItemText(t - 1, name);
        FComboBox2->setItemData(t - 1, tip, Qt::ToolTipRole);
        if (QAction* a = Action(QString("SoortStructuur%1").arg(t))) {
            a->setText(name);
            a->setToolTip(tip);
        }
    }
    // Open, the list is as wide as its longest name beside its picture.
    const QFontMetrics metrics(FComboBox2->view()->font());
    int widest = 0;
    for (int t = 0; t < FComboBox2->count(); ++t)
        widest = std::max(widest, metrics.horizontalAdvance(FComboBox2->itemText(t)));
    FComboBox2->view()->setMinimumWidth(widest + FComboBox2->iconSize().width() + 3 * metrics.averageCharWidth());
}

void TMainform::TranslateMenus()
{
    for (const TTranslatedFamily& family : TranslatedFamilies())
        for (int item : family.Items) {
            const int number = family.Family * 100 + item;
            QAction* action = Action(QString("ID_%1").arg(number));
            const std::string text = GetLanguageText(-1, number, CurrentLanguage);
            if (action && !text.empty())
                action->setText(QString::fromStdString(text));
        }
    if (const std::string about = GetLanguageText(-1, 12805, CurrentLanguage); !about.empty())
        Action("ID_12801")->setText(QString::fromStdString(about));
    auto set = [this](const char* name, int text) {
        const std::string s = MainText(text);
        if (QAction* a = Action(name); a && !s.empty())
            a->setText(QString::fromStdString(s));
    };
    set("ID_13415", 673);
    set("Knoppenbalkherstellen1", 579);
    set("MMKnoppenbalkherstellen", 579);
    TranslateStructureKinds();
    set("Raming", 617);
    set("Wapeningsschets1", 953);
    for (const TToolbarItem& item : ToolbarItems) {
        set(item.Popup, item.Text);
        set(item.Menu, item.Text);
        const QString caption = QString::fromStdString(MainText(item.Text));
        if (caption.isEmpty())
            continue;
        if (QToolBar* bar = Bar(item.Bar))
            bar->setWindowTitle(caption);
        else if (std::string(item.Bar) == "MemoPanel")
            FMemoPanel->setWindowTitle(caption);
    }
}

void TMainform::SetToolButtonHints()
{
    for (const THint& hint : Hints) {
        const QString text = QString::fromStdString(MainText(hint.Text));
        // A control that shows a reason when it is grey keeps it after its new plain tip.
        if (QWidget* w = findChild<QWidget*>(hint.Control))
            SetPlainTip(w, text);
    }
}

void TMainform::WriteToolbarLayout(const char* Section)
{
    TIniFile ini(IniFile());
    ini.WriteString(Section, "State", saveState().toBase64().toStdString());
}

void TMainform::ReadToolbarLayout(const char* Section)
{
    const TIniFile ini(IniFile());
    const std::string state = ini.ReadString(Section, "State", "");
    if (!state.empty())
        restoreState(QByteArray::fromBase64(QByteArray::fromStdString(state)));
}

void TMainform::WriteSettings()
{
    try {
        TIniFile ini(IniFile());
        ini.WriteInteger("Settings", "Language", CurrentLanguage);
        for (int k = 1; k <= RecentFileMenuCount; ++k)
            ini.WriteString("Last Files", "File " + std::to_string(k),
                            k <= static_cast<int>(RecentFiles.size()) ? RecentFiles[static_cast<size_t>(k - 1)] : "");
        WriteToolbarLayout("Toolbar");
        TMenuChecks norm;
        for (const auto& [name, checked] : NormMenuChecks())
            norm.emplace_back(name, Action(QString::fromStdString(name))->isChecked());
        WriteDesignCodeSetting(norm);
    } catch (...) {
        // The settings of the next start stay as they were.
    }
}

void TMainform::Knoppenbalkherstellen1Click()
{
    ReadToolbarLayout("DefaultToolbar");
    FMemoPanel->show();
    if (IntegrationMode)
        LayOutIntegrationToolbars(true);
}

void TMainform::LayOutIntegrationToolbars(bool Restoring)
{
    for (const char* name : {"ToolbarVeltrik2", "ToolbarVeltrik3", "ToolbarVeltrik6"})
        if (QToolBar* bar = Bar(name))
            bar->hide();
    std::vector<const char*> items = {"PUVQUndo", "PUVQDraw", "MMVQUndo", "MMVQDraw"};
    std::vector<const char*> buttons = {"ID_1", "ID_2", "ID_12", "ID_13"};
    if (Restoring) {
        items.insert(items.end(), {"PUVQGroepen", "MMVQGroepen"});
        buttons.insert(buttons.end(), {"ID_19", "ID_20", "ID_21"});
    }
    for (const char* name : items)
        if (QAction* a = Action(name))
            a->setVisible(false);
    for (const char* name : buttons)
        if (QToolButton* b = Button(name))
            if (auto* a = b->parentWidget()->findChild<QAction*>(QString(name) + "Action"))
                a->setVisible(false); // a button on a tool bar is hidden through its action
    // Each bar moves to the end of the top dock in turn; the first begins a line of its own.
    QToolBar* first = nullptr;
    for (int n : {1, 4, 5, 7, 8, 9, 10}) {
        QToolBar* bar = Bar(QString("ToolbarVeltrik%1").arg(n));
        if (!bar)
            continue;
        const bool shown = bar->isVisibleTo(this);
        addToolBar(Qt::TopToolBarArea, bar);
        bar->setVisible(shown);
        if (!first)
            first = bar;
    }
    if (first && !toolBarBreak(first))
        insertToolBarBreak(first);
}

void TMainform::ToolbarMenuAboutToShow(QMenu* Menu)
{
    for (const TToolbarItem& item : ToolbarItems) {
        const QWidget* bar = std::string(item.Bar) == "MemoPanel" ? static_cast<QWidget*>(FMemoPanel) : Bar(item.Bar);
        for (const char* name : {item.Popup, item.Menu})
            if (QAction* a = Action(name))
                a->setChecked(bar && bar->isVisible());
    }
    (void)Menu;
}

void TMainform::ToggleToolbar(const QString& ItemName)
{
    for (const TToolbarItem& item : ToolbarItems) {
        if (ItemName != item.Popup && ItemName != item.Menu)
            continue;
        QWidget* bar = std::string(item.Bar) == "MemoPanel" ? static_cast<QWidget*>(FMemoPanel) : Bar(item.Bar);
        bar->setVisible(!bar->isVisible());
    }
}

// ---- commands ----

void TMainform::MenuClick(const QString& Name)
{
    // Nothing is taken while a run or a read lets the window have its events (see AnalysisRunInProgress and
    // ProjectReadInProgress): the read's window and the disabled main window keep the user's input away, this
    // keeps the rest away.
    if (AnalysisRunInProgress() || ProjectReadInProgress())
        return;
    UpdateMainFormControls();
    if (Name == "ID_12905") {
        SaveModel();
        return;
    }
    if (Name == "ID_12906") {
        SaveModelAs();
        return;
    }
    if (Name == "ID_13411") {
        CascadeStructureWindows();
        return;
    }
    if (Name == "ID_13412" || Name == "ID_13413") {
        TileStructureWindows(Name == "ID_13412");
        return;
    }
    if (Name == "ID_12918") {
        PreviewActiveWindow(false);
        return;
    }
    if (Name == "ID_13316") {
        RunBucklingLengthCalculation(-1, -1, 0);
        return;
    }
    if (Name.startsWith("MM")) {
        if (Name == "MMKnoppenbalkherstellen")
            Knoppenbalkherstellen1Click();
        else
            ToggleToolbar(Name);
        return;
    }
    if (Name.startsWith("taalkeuze")) {
        taalkeuze1Click(Name.mid(9).toInt());
        return;
    }
    int32_t steelCode = 0, steelCountry = 0;
    if (SteelCodeOfItem(Name.toStdString(), steelCode, steelCountry)) {
        StaalNormClick(Name);
        return;
    }
    uint8_t normMode = 0;
    if (NormItemMode(Name.toStdString(), normMode, steelCountry)) {
        NormStradClick(Name);
        return;
    }
    using THandler = void (TMainform::*)();
    static const std::pair<const char*, THandler> handlers[] = {
        {"Globaleinstellingen1", &TMainform::Globaleinstellingen1Click},
        {"Raming", &TMainform::RamingClick},
        {"Checkforupdates1", &TMainform::ToolbarButton972Click},
        {"Keuzelokaalassenstelsel1", &TMainform::Keuzelokaalassenstelsel1Click},
        {"Keuzeglobaalassenstelsel1", &TMainform::Keuzeglobaalassenstelsel1Click},
        {"ID_13312", &TMainform::ID_22Click},
        {"ID_13313", &TMainform::ID_23Click},
        {"ID_13314", &TMainform::ID_24Click},
        {"ID_13330", &TMainform::ID_26Click},
    };
    for (const auto& [item, handler] : handlers)
        if (Name == item) {
            (this->*handler)();
            return;
        }
    if (Name == "ID_13331") {
        // The menu item clicks the tool button: one command, one enable rule.
        ID_27Click();
        return;
    }
    if (Name == "Wapeningsschets1") {
        ShowReinforcementSketch();
        return;
    }
    if (Name == "Lastgroepen1") {
        LoadGroupsClick();
        return;
    }
    if (Name == "Combinaties1") {
        ShowCombinationsWindow();
        UpdateControls();
        return;
    }
    if (Name == "Meestbelastestaven1") {
        SelectMostLoadedBars();
        return;
    }
    if (Name == "ID_12802") {
        ShowHelpFor(objectName().toStdString(), CurrentLanguage);
        return;
    }
    if (Name == "MailnaarMorvane1") {
        Desktop().Open(std::string("mailto:") + SupportMailAddress + "?subject=Halbek");
        return;
    }
    if (Name == "VoorkeurInitialiseren1" || Name == "VoorkeurBewaren1" || Name == "VoorkeurInladen1") {
        PreferenceCommand(Name == "VoorkeurInitialiseren1" ? 0 : Name == "VoorkeurBewaren1" ? 1 : 2);
        return;
    }
    const int32_t n = NumberFromName(Name.toStdString());
    if (n > 0)
        ExecuteMenuCommand(n / 100, n % 100);
}

void TMainform::PreferenceCommand(int Which)
{
    TPreferenceCommandHost host;
    ConnectPreferenceCommandHost(host);
    host.ChooseFile = [this](bool save, int title) -> std::optional<std::string> {
        const QString caption = QString::fromStdString(MainText(title));
        const QString folder = QString::fromStdString(StoredDialogFolder());
        QString file = save ? QFileDialog::getSaveFileName(this, caption, folder, "Preference file (*.prf)")
                            : QFileDialog::getOpenFileName(this, caption, folder, "Preference file (*.prf)");
        if (file.isEmpty())
            return std::nullopt;
        // A name typed without extension gets the preference files' own.
        if (save && QFileInfo(file).suffix().isEmpty())
            file += ".prf";
        return file.toStdString();
    };
    if (Which == 0)
        ResetPreferencesCommand(host);
    else if (Which == 1)
        SavePreferencesCommand(host);
    else
        LoadPreferencesCommand(host);
}

void TMainform::ToolbuttonClick(int N)
{
    UpdateMainFormControls();
    if (N != 8 && Button("ID_8") && Button("ID_8")->isChecked())
        Button("ID_8")->setChecked(false);
    if (N != 9 && Button("ID_9") && Button("ID_9")->isChecked())
        Button("ID_9")->setChecked(false);
    int32_t family = 0, item = 0;
    if (ToolbuttonCommand(N, family, item))
        ExecuteMenuCommand(family, item);
}

void TMainform::ToolButton40Click(int N)
{
    int32_t family = 0, item = 0;
    if (WindowButtonCommand(N, family, item))
        ExecuteMenuCommand(family, item);
}

void TMainform::ToolButtonStradClick(int N)
{
    UpdateMainFormControls();
    TGeometryCollection& project = GetGeometryCollection();
    switch (N) {
    case 17:
        if (ModelExtentTolerance() >= ViewLink().ViewScale(CurrentView)) {
            Button("ToolButton17")->setChecked(false);
            SystemBeep(5);
        } else {
            PressZoomTool();
        }
        break;
    case 19: PressPanTool(); break;
    case 20:
        if (ViewLink().ViewScale(CurrentView) < MaxViewScale)
            ZoomOut();
        else
            SystemBeep(5);
        break;
    case 22: ZoomAll(CurrentView, true, true, GetCurrentStep()); break;
    case 28:
    case 29:
        Button("ToolButton28")->setChecked(N == 28);
        Button("ToolButton29")->setChecked(N == 29);
        if (project.ActiveWindow())
            ExecuteStructureAction(project.ActiveWindow(), N == 28 ? "Zicht2D" : "Zicht3D");
        break;
    case 30:
        if (project.ActiveWindow())
            ExecuteStructureAction(project.ActiveWindow(), "Render");
        break;
    case 31: NewStructureCommand(); break;
    case 32: RenameStructure(); break;
    case 33: CopyStructure(); break;
    case 34: DeleteStructureCommand(); break;
    case 35:
    case 36:
    case 38:
        if (N == 35)
            HideSelected(1);
        else if (N == 36)
            HideUnselected(1);
        else
            ShowAllElements();
        RedrawWindow(1);
        break;
    default: break;
    }
    UpdateControls();
}

void TMainform::RenameStructure()
{
    TGeometry* active = GetGeometryCollection().ActiveGeometry();
    if (!active)
        return;
    TdlghqxNaam dialog(this);
    dialog.SetStructureName(active->GetName());
    if (dialog.exec() != QDialog::Accepted)
        return;
    std::string name;
    dialog.GetStructureName(name);
    RenameStructureCommand(name);
}

void TMainform::CopyStructure()
{
    if (!RoomForAnotherStructure())
        return;
    TdlghqxCopy dialog(this);
    dialog.SetCollection(&GetGeometryCollection());
    if (dialog.exec() != QDialog::Accepted)
        return;
    StructureCopied();
}

void TMainform::StructureChosen(int Index)
{
    TGeometryCollection& project = GetGeometryCollection();
    FSelectingStructure = true;
    const bool switched = Index >= 0 && Index < project.Count() && Index + 1 != project.ActiveIndex();
    // The structure left comes back as it is seen now. A zoom or pan by the mouse wheel or a drag does not
    // pass the main window's refresh, which keeps the window's view state, and the switch itself keeps
    // only the models: the view state is kept here.
    if (TStructureW* left = project.ActiveWindow(); switched && left)
        left->GetScreensettings().SaveFromGlobals(BarTable, BarCount, true, false);
    if (switched)
        project.SwitchTo(Index + 1, false);
    FSelectingStructure = false;
    // The result-series list offers the series of the live structure only.
    if (switched)
        FillResultSeriesCombo();
    UpdateControls();
    UpdateStructureCaptions();
}

void TMainform::SubWindowActivated(QMdiSubWindow* Window)
{
    if (!Window || FSelectingStructure)
        return;
    TGeometryCollection& project = GetGeometryCollection();
    for (int32_t i = 1; i <= project.Count(); ++i) {
        auto* w = dynamic_cast<TStructureWindow*>(project.GetWindow(i));
        if (!w || w->SubWindow() != Window)
            continue;
        if (i != project.ActiveIndex()) {
            StructureChosen(i - 1);
            return;
        }
        // The active structure's own window: a project made afresh (the first window of a new project)
        // has not bound its views yet, and its view would take no mouse input until it does.
        if (w->View() && !w->View()->IsActiveView())
            w->FormActivate();
        return;
    }
}

void TMainform::StructureTypeChosen(int Type, bool AlwaysAsk)
{
    if (ChangeStructureKindCommand(Type, AlwaysAsk)) {
        UpdateControls();
        UpdateStructureCaptions();
    } else {
        // A refused change leaves the list on the kind in force.
        FillStructureList();
    }
    RedrawWindow(1);
}

void TMainform::SaveModel()
{
    if (Instellingen)
        Instellingen->SaveResults = Button("ToolButton12")->property("image").toInt() == 27 ? 1 : 0;
    ExecuteMenuCommand(129, 5);
}

void TMainform::SaveModelAs()
{
    if (Instellingen)
        Instellingen->SaveResults = Button("ToolButton12")->property("image").toInt() == 27 ? 1 : 0;
    ExecuteMenuCommand(129, 6);
}

void TMainform::OpenRecentFile(const std::string& FileName)
{
    if (AnalysisRunInProgress())
        return;
    std::error_code ec;
    if (!std::filesystem::exists(FileName, ec)) {
        // The entry goes, and the engineer hears why the project did not open.
        std::erase(RecentFiles, FileName);
        RebuildRecentFileMenu();
        ShowMessageBox(MessageText(mtxRecentFileGone, {FileName}), "Veltrik", TMsgDlgType::mtWarning,
                       {TMsgDlgBtn::mbOK}, mtxRecentFileGone);
        return;
    }
    if (ModelChanged) {
        bool go = false;
        AskSaveChanges(go);
        if (!go)
            return;
    }
    LoadProjectFile(FileName);
    std::erase(RecentFiles, FileName);
    RebuildRecentFileMenu();
    PlaceViewScrollBars();
    RedrawAllWindows();
}

namespace {

bool HasStoredZoom(int View)
{
    const double scale = ViewScale(View, ViewProjectionType(View));
    return std::isfinite(scale) && scale > 0;
}

// Whether view View shows the structure as the file keeps it: at a stored zoom that puts a node of the
// structure inside the window.
bool StoredViewShowsStructure(int View)
{
    if (!HasStoredZoom(View))
        return false;
    ProjectView(View);
    const TRect& R = WindowRects[static_cast<size_t>(View)];
    const int v = View - 1;
    bool inside = false;
    int32_t left = INT32_MAX, right = INT32_MIN, top = INT32_MAX, bottom = INT32_MIN;
    for (int32_t n = 1; n <= NodeCount; ++n) {
        const TNodeRecord* node = NodeTable[n];
        if (!node->Visible)
            continue;
        const int32_t x = node->ScreenPoint[v][0], y = node->ScreenPoint[v][1];
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        if (x >= R.Left && x < R.Right && y >= R.Top && y < R.Bottom)
            inside = true;
    }
    if (NodeCount == 0)
        return true;
    // A zoom kept for a much smaller window shows the structure as a speck in this one: such a view is fitted.
    constexpr int32_t kSmallestShare = 4;
    const bool readable = (right - left) * kSmallestShare >= R.Right - R.Left ||
                          (bottom - top) * kSmallestShare >= R.Bottom - R.Top;
    return inside && readable;
}

} // namespace

void TMainform::FitViewsToStructure()
{
    // The project comes back at the zoom it was saved with. A view never zoomed is fitted at once; one
    // whose stored zoom misses the whole structure (kept for a window of another size, or by a file of
    // another program) is fitted once the window that was opened with the file has its size.
    TStructureViewWidget::FrameFromWorldWindows();
    const auto show = [this](bool Laidout) {
        if (!GetGeometryCollection().ActiveWindow())
            return;
        for (int v = 1; v <= 3; ++v) {
            if (Laidout ? StoredViewShowsStructure(v) : HasStoredZoom(v)) {
                ProjectView(v);
                InvalidateViewArea(v);
                continue;
            }
            ZoomAll(v, true, GetCurrentStep());
        }
    };
    show(false);
    QTimer::singleShot(0, this, [show] { show(true); });
}

// ---- step bar ----

void TMainform::UpdateStepBar()
{
    if (FProjectHeld)
        return; // the project the open dialog set aside stays shown as it was
    const TGeometryCollection& project = GetGeometryCollection();
    LayOutStepBar(project.AnyHasMemberCheckResults(), project.AnyHasReinforcementResults());
}

void TMainform::ShowFirstStep()
{
    if (FProjectHeld)
        return; // the project the open dialog set aside stays shown as it was
    FStepBar.MakeCurrent(1);
    UpdateStepBar();
}

void TMainform::LayOutStepBar(bool AnyChecks, bool AnyReinforcement)
{
    const TStepBarLayout layout = FStepBar.UpdateStepBar(AnyChecks, AnyReinforcement);
    for (int s = 0; s < 4; ++s) {
        FTitles[s]->move(TStepBarLayout::Margin, layout.TitleTops[static_cast<size_t>(s)]);
        const bool open = FStepBar.StepStates[static_cast<size_t>(s)] != 0;
        FArrows[s][0]->setVisible(!open);
        FArrows[s][1]->setVisible(open);
        auto* title = FTitles[s]->findChild<QToolButton*>(TitleName[s]);
        QFont font = title->font();
        font.setBold(FStepBar.StepStates[static_cast<size_t>(s)] == 2);
        title->setFont(font);
        title->setStyleSheet(FStepBar.StepStates[static_cast<size_t>(s)] == 2
                                 ? "background: palette(highlight); color: white;"
                                 : "background: palette(dark); color: white;");
    }
    for (int p = 0; p < 6; ++p) {
        FPalettes[p]->move(TStepBarLayout::Margin, layout.PaletteTops[static_cast<size_t>(p)]);
        FPalettes[p]->setVisible(layout.PaletteShown[static_cast<size_t>(p)]);
        FPalettes[p]->setEnabled(layout.PaletteShown[static_cast<size_t>(p)]);
    }
}

void TMainform::StartConcreteDesignFromPalette(TStructureW* Window)
{
    // The concrete design dialog gives bars without a section their concrete section and designs the
    // concrete bars; a structure of steel and timber alone has nothing for it.
    bool withoutSection = false;
    for (int32_t b = 1; b <= BarCount && !withoutSection; ++b)
        withoutSection = TDesignWorkflowDialog::HasPlaceholderSection(b);
    if (!LiveBarKinds().Concrete && !withoutSection) {
        const int32_t number = kNothingToDesignInConcreteText;
        ShowMessageBox(GetMessageText(number), "Veltrik", TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, number);
        return;
    }
    if (Window)
        ExecuteStructureAction(Window, "StartBetonBerekening");
}

int TMainform::GetCurrentStep()
{
    return FStepBar.CurrentStep;
}

void TMainform::RedrawStructureWindows()
{
    TGeometryCollection& project = GetGeometryCollection();
    const QPointer<QWidget> kept = WindowForms[1];
    for (int32_t i = 1; i <= project.Count(); ++i)
        if (TStructureW* w = project.GetWindow(i))
            w->FormPaint();
    WindowForms[1] = kept;
}

void TMainform::StradStaticTextClick(int Step)
{
    FStepBar.MakeCurrent(Step);
    UpdateStepBar();
    RedrawStructureWindows();
    UpdateStructureCaptions();
}

void TMainform::StradSpeedButtonUpClick(int Step, bool Open)
{
    FStepBar.SetStepOpen(Step, Open);
    UpdateStepBar();
}

void TMainform::SetCurrentStep(int Step)
{
    if (!FStepBar.MakeCurrent(Step))
        return;
    UpdateStepBar();
    RedrawAllWindows();
    UpdateStructureCaptions();
}

void TMainform::PaletteClick(const QString& Name)
{
    if (AnalysisRunInProgress())
        return;
    QToolButton* button = Button(Name);
    const int n = Name.right(2).toInt();
    TStructureW* window = GetGeometryCollection().ActiveWindow();
    if (Name.startsWith("ButtonGeo")) {
        if (GetCurrentStep() != 1)
            StradStaticTextClick(1);
        for (int k = 1; k <= 6; ++k)
            Button(PaletteButtonName(spGeometry, k))->setChecked(k == n);
        FStepBar.Pressed[0] = {n};
        if (window)
            ExecuteStructureAction(window, GeometryAction(n));
        return;
    }
    if (Name.startsWith("ButtonLoa")) {
        if (GetCurrentStep() != 2)
            StradStaticTextClick(2);
        FStepBar.Pressed[1].clear();
        for (const TPaletteButton& b : PaletteButtons[spLoads]) {
            QToolButton* other = Button(PaletteButtonName(spLoads, b.N));
            other->setChecked(b.N == n && button->isChecked());
            if (other->isChecked())
                FStepBar.Pressed[1].insert(b.N);
        }
        if (n == 8) {
            RunSnowPaletteAction(button, CurrentView - 1);
            return;
        }
        if (RunLoadPaletteAction(LoadsAction(n)))
            return;
        if (window)
            ExecuteStructureAction(window, LoadsAction(n));
        return;
    }
    if (Name.startsWith("ButtonAna")) {
        if (GetCurrentStep() != 3)
            StradStaticTextClick(3);
        // The design run started here makes the structure plane first, inside its own undo step; a dialog
        // closed without a run leaves the supports as they were.
        RequestPlaneStructureForRun(window != nullptr);
        struct TRequestEnds {
            ~TRequestEnds() { RequestPlaneStructureForRun(false); }
        } requestEnds;
        if (n == 2) {
            StartConcreteDesignFromPalette(window);
        } else if (window && BarCount > 0) {
            // The design dialog, whatever sections the bars have: there the bars in scope keep theirs or
            // take one from the library, and "Bereken" checks them.
            if (CheckAllStructures())
                ExecuteStructureAction(window, n == 3 ? "StartHoutBerekening" : "StartStaalberekening");
        } else if (CheckAllStructures()) {
            RunMemberCheckCommand(); // nothing to design: the check says why
        }
        button->setChecked(false); // the analysis palette never stays pressed
        FStepBar.Pressed[2].clear();
        return;
    }
    if (!CheckResultsAvailableFor(TStepBar::ResultKindOfButton(n))) {
        // Nothing to draw: the palette keeps showing what it showed.
        for (int p = spResults; p <= spBeton; ++p)
            for (const TPaletteButton& b : PaletteButtons[p])
                Button(PaletteButtonName(p, b.N))->setChecked(FStepBar.Pressed[3].count(b.N) > 0);
        return;
    }
    ResultButtonClick(n);
    // The results step shows what the button chose once there are results; until then it says why nothing
    // is drawn.
    TellWhenNoResultsToDraw();
}

void TMainform::PressResultButton(int N)
{
    // The palettes of the check results appear with the first results.
    UpdateStepBar();
    ResultButtonClick(N);
    UpdateControls();
    RedrawStructureWindows();
    UpdateStructureCaptions();
}

void TMainform::ResultButtonClick(int N)
{
    FStepBar.PressResultButton(N);
    for (int p = spResults; p <= spBeton; ++p)
        for (const TPaletteButton& b : PaletteButtons[p])
            Button(PaletteButtonName(p, b.N))->setChecked(FStepBar.Pressed[3].count(b.N) > 0);
    if (GetCurrentStep() != 4)
        StradStaticTextClick(4);
    const int32_t kind = TStepBar::ResultKindOfButton(N);
    if (kind == ShownResultKind)
        return;
    ShownResultKind = kind;
    UpdateControls();
    RedrawStructureWindows();
    UpdateStructureCaptions();
}

void TMainform::LoadGroupsClick()
{
    if (ShowLoadGroupDialog() != QDialog::Accepted)
        return;
    UpdateControls();
    RedrawStructureWindows();
    UpdateStructureCaptions();
}

void TMainform::LoadGroupChosen(int Index)
{
    if (GetCurrentStep() != 2)
        StradStaticTextClick(2);
    // Values above 50 show a combination with load group 1 current.
    if (Index > 50) {
        CurrentLoadGroup = 1;
        ShownCombination = Index - 50;
    } else {
        CurrentLoadGroup = Index;
    }
    RedrawWindow(2);
    UpdateControls();
    RedrawStructureWindows();
    // The loads window's caption names the load group it shows.
    UpdateStructureCaptions();
}

// ---- refresh ----

void TMainform::UpdateControls()
{
    if (FProjectHeld)
        return; // the project the open dialog set aside stays shown as it was
    if (FUpdating)
        return;
    FUpdating = true;
    // The cross-hair drawn for the tool and state before the refresh goes; the next mouse move draws it
    // anew. The pan tool keeps the pointer it has.
    if (auto* view = qobject_cast<TStructureViewWidget*>(WindowForms[1].data())) {
        view->EraseCrosshair();
        if (!Button("ToolButton19")->isChecked())
            view->setCursor(Qt::CrossCursor);
    }
    TGeometryCollection& project = GetGeometryCollection();
    const int step = GetCurrentStep();
    if (const TGeometry* active = project.ActiveGeometry()) {
        Button("ButtonAna01")->setEnabled(active->StructureKind != ConcreteSlab);
        Button("ButtonAna03")->setEnabled(active->StructureKind != ConcreteSlab);
    }
    // Geometry palette: the arrow, or the bar-drawing tool while it stays in step 1.
    QToolButton* arrow = Button("ButtonGeo01");
    QToolButton* draw = Button("ButtonGeo02");
    if (step != 1) {
        arrow->setChecked(true);
        draw->setChecked(false);
    }
    if (!arrow->isChecked() && !draw->isChecked())
        arrow->setChecked(true);
    for (int k = 3; k <= 6; ++k)
        Button(PaletteButtonName(spGeometry, k))->setChecked(false);
    Button("ButtonGeo04")->setEnabled(SelectedBarCounts[0] > 0);
    Button("ButtonGeo06")->setEnabled(SelectedBarCounts[0] > 0);
    Button("ButtonGeo05")->setEnabled(SelectedNodeCounts[0] > 0);
    FStepBar.Pressed[0] = {draw->isChecked() ? 2 : 1};

    // Loads palette.
    FStepBar.Pressed[1].clear();
    SelectedNodeCounts[1] = 0;
    SelectedBarCounts[1] = 0;
    for (int32_t i = 1; i <= NodeCount; ++i)
        SelectedNodeCounts[1] += NodeTable[i]->Selected[1] ? 1 : 0;
    for (int32_t i = 1; i <= BarCount; ++i)
        SelectedBarCounts[1] += BarTable[i]->Selected[1] ? 1 : 0;
    const bool loadsEditable = ShownCombination == 0 && CurrentLoadGroup != 0;
    for (const TPaletteButton& b : PaletteButtons[spLoads])
        Button(PaletteButtonName(spLoads, b.N))->setChecked(false);
    Button("ButtonLoa02")->setEnabled(SelectedNodeCounts[1] > 0 && loadsEditable);
    const bool bars = SelectedBarCounts[1] > 0 && loadsEditable;
    for (const char* name : {"ButtonLoa03", "ButtonLoa04", "ButtonLoa05"})
        Button(name)->setEnabled(bars);
    // Wind and snow are laid on a plane: the structure window answers whether the selected bars lie in one.
    bool onePlane = false;
    if (bars)
        if (const TStructureW* window = project.ActiveWindow())
            onePlane = window->SelectedBarsInOnePlane();
    // A grey button says in its tip what it waits for.
    for (const bool wind : {true, false}) {
        const int reason = ClimaticButtonReason(wind, bars, onePlane, CurrentLoadGroup);
        SetEnabledWithReason(Button(wind ? "ButtonLoa07" : "ButtonLoa08"), reason == 0,
                             reason ? GetMessageText(reason) : std::string());
    }

    const std::vector<std::string> groups = LoadGroupListEntries();
    FLoadGroups->clear();
    for (const std::string& g : groups)
        FLoadGroups->addItem(QString::fromStdString(g));
    FLoadGroups->setCurrentIndex(CorrectCurrentLoadGroup(static_cast<int32_t>(groups.size())));
    ShownCombination = 0;

    // Result controls, left alone while a design run or the project reader works on the window.
    const TStructureW* activeWindow = project.ActiveWindow();
    if (step >= 1 && step <= 4 && !(activeWindow && activeWindow->GetRecalculating()))
        UpdateResultControls(ProjectHasResults());

    // The project's copy of the live structure is kept current.
    if (TStructureW* window = project.ActiveWindow()) {
        window->GetScreensettings().SaveFromGlobals(BarTable, BarCount, false, false);
        struct TMemo : IMessageMemo {
            QStringList Lines;
            void ClearLines() override { Lines.clear(); }
            void AddLine(const std::string& text) override { Lines << QString::fromStdString(text); }
            void SetCaretToStart() override {}
        } memo;
        window->GetScreensettings().FillMemo(memo);
        FMemo1->setPlainText(memo.Lines.join('\n'));
    }
    FillStructureList();
    UpdateViewButtons();
    FUpdating = false;
    // The commands that need bars of a kind follow the model with every refresh, whoever asks for it.
    UpdateCommandStates();
}

void TMainform::UpdateCommandStates()
{
    // The estimate and sketch commands depend on the bars of every structure. A concrete bar answers
    // both questions.
    const uint32_t kinds = ProjectBarKinds(SteelBit | ConcreteBit | TimberBit, ConcreteBit);
    const std::string noBars = kinds != 0 ? std::string() : GetMessageText(kNoSteelConcreteOrTimberBarsText);
    const std::string noConcrete = (kinds & ConcreteBit) != 0 ? std::string() : GetMessageText(kNoConcreteInProjectText);
    SetEnabledWithReason(Action("Raming"), kinds != 0, noBars);
    SetEnabledWithReason(Button("ToolbarButton971"), kinds != 0, noBars);
    SetEnabledWithReason(Action("Wapeningsschets1"), (kinds & ConcreteBit) != 0, noConcrete);
    SetEnabledWithReason(Button("ToolbarButton973"), (kinds & ConcreteBit) != 0, noConcrete);
    UpdateMenusByBarTypes();
}

void TMainform::ScheduleCommandStates()
{
    // Several edits of one command come together in one refresh, once the command is done.
    if (FCommandStatesPending)
        return;
    FCommandStatesPending = true;
    QTimer::singleShot(0, this, [this] {
        FCommandStatesPending = false;
        // A run or a read that lets events through holds the model half-way; it refreshes the window
        // itself when it ends.
        if (AnalysisRunInProgress() || ProjectReadInProgress())
            return;
        UpdateCommandStates();
        // An edit or an undo in the results step took the results away: the caption says they are to be
        // computed again instead of naming what was drawn.
        if (GetCurrentStep() == 4)
            UpdateStructureCaptions();
    });
}

void TMainform::UpdateResultControls(bool Results)
{
    if (FProjectHeld)
        return; // the project the open dialog set aside stays shown as it was
    const int32_t kind = ShownResultKind;
    // A grey result button says why: a click on it shows the reason.
    const std::string noResults = Results ? std::string() : GetMessageText(kNoResultsToDrawText);
    const bool seriesKind = (kind >= 1 && kind <= 13) || (kind >= 20 && kind <= 22);
    SetEnabledWithReason(FSeries, Results && seriesKind, noResults);
    SetEnabledWithReason(Button("ButtonRes04"), Results, noResults);
    SetEnabledWithReason(Button("ButtonRes05"), Results, noResults);
    // An envelope's series greys the combined displacements again below.
    SetEnabledWithReason(Button("ButtonRes06"), Results, noResults);
    for (int k : {7, 8, 9, 10, 11, 12, 13, 20, 21, 22, 23, 25})
        SetEnabledWithReason(Button(QString("ButtonRes%1").arg(k, 2, 10, QChar('0'))), Results, noResults);
    FStepBar.Pressed[3] = ResultButtonsAfterRefresh(FStepBar.Pressed[3], kind);
    // The bounds the palette offers are those of the series drawn, however it came to be drawn (a run, a
    // choice in the list, a project opened with its results).
    ShowBoundButtons(Results && ShownSeriesIsEnvelope());
    const bool layoutShowsExtras = FStepBar.ResultPaletteLayout != 0;
    const TGeometryCollection& project = GetGeometryCollection();
    if (layoutShowsExtras != (project.AnyHasMemberCheckResults() || project.AnyHasReinforcementResults()))
        UpdateStepBar();
}

void TMainform::FillResultSeriesCombo()
{
    if (FProjectHeld)
        return; // the project the open dialog set aside stays shown as it was
    const std::vector<std::string> names = ResultSeriesNames();
    const std::string current = FSeries->currentIndex() >= 0 ? FSeries->currentText().toStdString() : std::string();
    // The list, the captions and the drawing name one series: the one drawn when the list holds it (a
    // project just opened draws its own), otherwise the choice, shown now.
    const std::string shown = CurrentResultSeries ? CurrentResultSeries->GetName() : std::string();
    const TSeriesChoice choice = SeriesChoiceForShown(names, current, shown);
    {
        const QSignalBlocker quiet(FSeries);
        FSeries->clear();
        for (const std::string& name : names)
            FSeries->addItem(QString::fromStdString(name));
        FSeries->setCurrentIndex(choice.Index);
    }
    const TStructureW* window = GetGeometryCollection().ActiveWindow();
    if (choice.Changed && !FSeriesChoiceHeld && !(window && window->GetRecalculating())) {
        ButtonRes03Change(false);
        return;
    }
    if (choice.Index >= 0 && names[static_cast<size_t>(choice.Index)] != current) {
        RecordChosenSeries(names[static_cast<size_t>(choice.Index)]);
        UpdateStructureCaptions();
    }
}

void TMainform::RefreshResultsTable()
{
    if (FProjectHeld)
        return; // the project the open dialog set aside stays shown as it was
    veltrik::RefreshResultsTable(true);
}

bool TMainform::ResultsMainTitleButtonVisible()
{
    const QToolButton* secondBound = Button("ButtonRes13");
    return secondBound && !secondBound->isHidden();
}

void TMainform::SetFirstSeriesButtons(bool Envelope)
{
    ShowBoundButtons(Envelope);
}

void TMainform::SelectShownSeries(const std::string& Name)
{
    const int at = FSeries->findText(QString::fromStdString(Name), Qt::MatchExactly);
    if (at < 0)
        return;
    // The series is already the one the views draw: it becomes the list's choice, kept across switches of
    // the live structure, without being shown again.
    RecordChosenSeries(Name);
    if (at == FSeries->currentIndex())
        return;
    const QSignalBlocker quiet(FSeries);
    FSeries->setCurrentIndex(at);
    UpdateStructureCaptions();
}

void TMainform::ButtonRes03Change(bool FromList)
{
    if (FromList && GetCurrentStep() != 4)
        StradStaticTextClick(4);
    const std::string name = FSeries->currentIndex() >= 0 ? FSeries->currentText().toStdString() : std::string();
    const bool envelope = !name.empty() && ShowChosenSeries(name);
    FollowSeriesChoice(envelope);
}

void TMainform::FollowSeriesChoice(bool envelope)
{
    ShowBoundButtons(envelope);
    UpdateControls();
    RedrawStructureWindows();
    UpdateStructureCaptions();
}

void TMainform::ShowBoundButtons(bool Envelope)
{
    // An envelope has a second bound and no combined displacements: the button of the one shows, the
    // other goes grey, and a pressed button that the series no longer offers gives way to the first bound
    // or to the displacements.
    QToolButton* combined = Button("ButtonRes06");
    QToolButton* reactions = Button("ButtonRes12");
    QToolButton* secondBound = Button("ButtonRes13");
    if (combined->isChecked() && Envelope) {
        FStepBar.PressResultButton(4);
        ShownResultKind = TStepBar::ResultKindOfButton(4);
    }
    if (secondBound->isChecked() && !Envelope) {
        FStepBar.PressResultButton(12);
        ShownResultKind = TStepBar::ResultKindOfButton(12);
    }
    for (int p = spResults; p <= spBeton; ++p)
        for (const TPaletteButton& b : PaletteButtons[p])
            Button(PaletteButtonName(p, b.N))->setChecked(FStepBar.Pressed[3].count(b.N) > 0);
    ShowReactionsGlyph(reactions, Envelope);
    combined->setEnabled(!Envelope && reactions->isEnabled());
    secondBound->setVisible(Envelope);
    secondBound->setEnabled(Envelope && reactions->isEnabled());
}

bool TMainform::ShownSeriesIsEnvelope() const
{
    return CurrentResultSeries && CurrentResultSeries->IsEnvelope();
}

void TMainform::UpdateMainFormControls()
{
    if (FProjectHeld)
        return; // the project the open dialog set aside stays shown as it was
    veltrik::UpdateMainFormControls();
}



void TMainform::UpdateMenusByBarTypes()
{
    if (FProjectHeld)
        return; // the project the open dialog set aside stays shown as it was
    const TBarKinds kinds = LiveBarKinds();
    const bool steelOrTimber = kinds.Steel || kinds.Timber;
    // A grey design command says why in its tip: no bar has a section of the material it designs, or the
    // structure has no bar at all.
    const auto reason = [this](bool Enabled, int Text) {
        if (Enabled)
            return std::string();
        return GetMessageText(BarCount > 0 ? Text : kNoBarsYetText);
    };
    const std::string noSteelOrTimber = reason(steelOrTimber, kNoSteelOrTimberBarsText);
    const std::string noSteel = reason(kinds.Steel, kNoSteelBarsText);
    const std::string noConcrete = reason(kinds.Concrete, kNoConcreteBarsText);
    // A bar without a section leads the steel and timber design to the choice of one.
    const bool designable = steelOrTimber || kinds.WithoutSection;
    SetEnabledWithReason(Action("ID_13310"), designable, noSteelOrTimber);
    for (const char* name : {"ID_13312", "ID_13313"})
        SetEnabledWithReason(Action(name), steelOrTimber, noSteelOrTimber);
    for (const char* name : {"ID_13330", "ID_13314"})
        SetEnabledWithReason(Action(name), kinds.Steel, noSteel);
    for (const char* name : {"ID_24", "ID_26"})
        if (QToolButton* b = Button(name))
            SetEnabledWithReason(b, kinds.Steel, noSteel);
    SetEnabledWithReason(Action("ID_13305"), kinds.Concrete, noConcrete);
    Action("ID_13315")->setEnabled(true);
    // Node verification: only joints that came back designed can be verified, and not under the codes
    // that have no connection design.
    const bool codeDesignsJoints = SteelCheckCode != 5 && SteelCheckCode != 12 && SteelCheckCode != 13;
    const bool jointsDesigned = AnalyseModel && AnalyseModel->ConnectionLibrary().AnyProjectJointHasResults();
    const bool verifiable = kinds.Steel && codeDesignsJoints && jointsDesigned;
    const std::string notVerifiable = !kinds.Steel        ? noSteel
                                      : !codeDesignsJoints ? GetMessageText(kCodeWithoutJointDesignText)
                                      : !jointsDesigned    ? GetMessageText(kNoJointDesignedText)
                                                           : std::string();
    SetEnabledWithReason(Action("ID_13331"), verifiable, notVerifiable);
    if (QToolButton* b = Button("ID_27"))
        SetEnabledWithReason(b, verifiable, notVerifiable);
    Action("Meestbelastestaven1")->setEnabled(ResultsAvailable);
    SetModalMassButtonEnabled(ModelResults && ModelResults->DynamicResults().ModeCount() > 0);
    SetModalDampingButtonEnabled(!ModalDampingRatios.empty());
    for (auto [name, on, reason] : {std::tuple{"ID_18", designable, noSteelOrTimber},
                                    std::tuple{"ID_17", kinds.Concrete, noConcrete}})
        if (QToolButton* b = Button(name))
            SetEnabledWithReason(b, on, reason);
}

void TMainform::FillStructureList()
{
    if (FProjectHeld)
        return; // the project the open dialog set aside stays shown as it was
    TGeometryCollection& project = GetGeometryCollection();
    if (FComboBox1->count() != project.Count()) {
        FComboBox1->clear();
        for (int32_t i = 1; i <= project.Count(); ++i)
            FComboBox1->addItem(QString());
    }
    for (int32_t i = 1; i <= project.Count(); ++i) {
        TGeometry* g = project.GetGeometry(i);
        const int shape = g->GetOrientation();
        // Only what changed is set again: every command refreshes the list.
        const QString name = QString::fromStdString(g->GetName());
        if (FComboBox1->itemText(i - 1) != name)
            FComboBox1->setItemText(i - 1, name);
        if (FComboBox1->itemData(i - 1).toInt() != shape) {
            FComboBox1->setItemIcon(i - 1, StructureShapeIcon(shape));
            FComboBox1->setItemData(i - 1, shape);
        }
    }
    FComboBox1->setCurrentIndex(project.ActiveIndex() - 1);
    if (const TGeometry* active = project.ActiveGeometry()) {
        const int t = active->StructureKind;
        FComboBox2->setCurrentIndex(t - 1);
        // The kind button shows the picture of the kind.
        if (t >= 1 && t <= 3)
            if (QToolButton* kindButton = Button("ToolbarButtonCombobox2"))
                kindButton->setIcon(StructureKindIcon(t));
        for (int k = 1; k <= 3; ++k)
            Action(QString("SoortStructuur%1").arg(k))->setChecked(k == t);
    }
}

void TMainform::UpdateViewButtons()
{
    if (FProjectHeld)
        return; // the project the open dialog set aside stays shown as it was
    TStructureW* window = GetGeometryCollection().ActiveWindow();
    if (!window)
        return;
    TScreensettings& settings = window->GetScreensettings();
    Button("ToolButton28")->setChecked(settings.GetProjectionType() == 3);
    Button("ToolButton29")->setChecked(settings.GetProjectionType() != 3);
    Button("ToolButton30")->setChecked(settings.GetSettings().GetRenderedView() != 0);
}

void TMainform::SetTopLevelWindowsEnabled(bool Enabled, bool MainWindowOnly)
{
    // The structure windows live in the MDI area and follow this window. The tool bars and the help
    // panel are windows of their own while they float; they are switched explicitly so that a dialog that
    // enables the main window only leaves them as they are.
    setEnabled(Enabled);
    if (MainWindowOnly)
        return;
    for (QToolBar* bar : findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
        bar->setEnabled(Enabled);
    if (FMemoPanel)
        FMemoPanel->setEnabled(Enabled);
}

void TMainform::RedrawWindow(int N)
{
    if (N < 1 || N > 3 || !WindowForms[N])
        return;
    // A structure view paints a picture it keeps: only a new picture shows a changed model (after Undo,
    // after a load dialog's OK).
    if (auto* view = dynamic_cast<TStructureViewWidget*>(WindowForms[N].data())) {
        view->Invalidate();
        return;
    }
    WindowForms[N]->update();
}

void TMainform::RedrawAllWindows()
{
    veltrik::RedrawAllWindows();
}

void TMainform::CopyCraneRunwayPathsToUndo()
{
    veltrik::CopyCraneRunwayPathsToUndo();
}

void TMainform::SwapCraneRunwayPaths()
{
    SwapCraneRunwayPathTables();
}

void TMainform::RemoveUndoCraneRunwayPath(int32_t Bar, int32_t Group)
{
    veltrik::RemoveUndoCraneRunwayPath(Bar, Group);
}

void TMainform::RemoveCraneRunwayPath(int32_t Bar, int32_t Group)
{
    veltrik::RemoveCraneRunwayPath(Bar, Group);
}

int32_t TMainform::CraneRunwayPathCount(int32_t Group)
{
    return static_cast<int32_t>(CraneRunwayPathsOf(Group).size());
}

bool TMainform::PathContainsBar(int32_t Bar, int32_t PathIndex, int32_t Group)
{
    return veltrik::PathContainsBar(Bar, PathIndex, Group);
}

void TMainform::LowerCraneRunwayPathBars(int32_t Bar)
{
    veltrik::LowerCraneRunwayPathBars(Bar);
}

void TMainform::LowerCraneRunwayPathNodes(int32_t Node)
{
    veltrik::LowerCraneRunwayPathNodes(Node);
}

// The model's edits reach the results through this link: the model cannot see the results themselves.
void TMainform::DiscardResults(int Mode, int32_t BarCountForRefresh)
{
    veltrik::DiscardResults(Mode, BarCountForRefresh);
}

void TMainform::SetModalMassButtonEnabled(bool Enabled)
{
    if (QToolButton* b = Button("Toolbutton47"))
        b->setEnabled(Enabled);
}

void TMainform::SetModalDampingButtonEnabled(bool Enabled)
{
    if (QToolButton* b = Button("ToolbarButton51"))
        b->setEnabled(Enabled);
}

void TMainform::ToolButton47Click()
{
    TModalMassaForm form(this);
    form.UseModelResults();
    form.FillGrid(false);
    form.exec();
}

void TMainform::ToolbarButton51Click()
{
    if (ModalDampingRatios.empty())
        return;
    TModaleDempingForm form(this);
    form.FillGrid();
    form.exec();
}

void TMainform::ResultsDiscarded(int Mode)
{
    if (FProjectHeld)
        return; // the project the open dialog set aside stays shown as it was
    if (TStructureW* window = GetGeometryCollection().ActiveWindow())
        window->GetScreensettings().SetLineCount(0);
    SetSaveItemEnabled(true);
    for (const char* name : {"Toolbutton47", "ToolbarButton51"})
        if (QToolButton* b = Button(name))
            b->setEnabled(b->isEnabled() && Mode == 1);
    // Every edit of the model comes here: the commands follow it, also where the edit asks for no refresh.
    ScheduleCommandStates();
}

void TMainform::CloseMainWindow()
{
    close();
}

std::string TMainform::GetMessageText(int Number)
{
    return MainText(Number);
}

std::string TMainform::GetNoteText(int Number)
{
    return GetCheckNoteText(Number, CurrentLanguage);
}

std::string TMainform::ResultSeriesText()
{
    return FSeries->currentText().toStdString();
}

void TMainform::RebuildUsedSectionsMenu()
{
    UsedSectionNames = CollectUsedSectionNames();
    FSectionMenu->clear();
    int n = 0;
    for (const std::string& name : UsedSectionNames) {
        if (name.empty())
            continue;
        ++n;
        QAction* a = FSectionMenu->addAction(QString::fromStdString(name));
        a->setObjectName(QString("ID_142%1").arg(n, 2, 10, QChar('0')));
        connect(a, &QAction::triggered, this, [this, n] {
            UpdateMainFormControls();
            ExecuteMenuCommand(142, n);
        });
    }
    SectionMenuItemCount = n;
}

void TMainform::RebuildUsedMaterialsMenu()
{
    UsedMaterialNames = CollectUsedMaterialNames();
    FMaterialMenu->clear();
    int n = 0;
    for (const std::string& name : UsedMaterialNames) {
        if (name.empty())
            continue;
        ++n;
        QAction* a = FMaterialMenu->addAction(QString::fromStdString(name));
        a->setObjectName(QString("ID_143%1").arg(n, 2, 10, QChar('0')));
        connect(a, &QAction::triggered, this, [this, n] {
            UpdateMainFormControls();
            ExecuteMenuCommand(143, n);
        });
    }
    MaterialMenuItemCount = n;
}

void TMainform::SetUndoItemEnabled(bool Enabled)
{
    if (FProjectHeld)
        return; // the project the open dialog set aside stays shown as it was
    Action("ID_13001")->setEnabled(Enabled);
}

void TMainform::SetUndoItemCaption(const std::string& Caption)
{
    if (FProjectHeld)
        return; // the project the open dialog set aside stays shown as it was
    if (!Caption.empty())
        Action("ID_13001")->setText(QString::fromStdString(Caption));
}

void TMainform::SetCodeMenuItemChecked(const char* Item, bool Checked)
{
    SetMenuItemChecked(Item, Checked);
}

// ---- file-menu link ----

void TMainform::SetSaveItemEnabled(bool Enabled)
{
    if (FProjectHeld)
        return; // the project the open dialog set aside stays shown as it was
    Action("ID_12905")->setEnabled(Enabled);
}

void TMainform::SetSaveButtonImage(int Image)
{
    Button("ToolButton12")->setProperty("image", Image);
    Button("ToolButton12")->setToolTip(QString::fromStdString(MainText(816)) +
                                       (Image == 27 ? " (+)" : ""));
}

void TMainform::FollowProjectSetAside(TSetAsideStep Step)
{
    TGeometryCollection& project = GetGeometryCollection();
    if (Step == TSetAsideStep::SetAside) {
        // The windows keep their pictures, and the views their zooms: the swap file keeps the model, but
        // the windows are rearranged around the empty project meanwhile, which would fit the views anew.
        TProjectAside& aside = FSetAside.emplace();
        aside.StepBar = FStepBar;
        aside.ResultKind = ShownResultKind;
        aside.Combination = ShownCombination;
        aside.Series = CurrentResultSeries ? CurrentResultSeries->GetName() : FSeries->currentText().toStdString();
        for (int32_t i = 1; i <= project.Count(); ++i)
            if (auto* window = dynamic_cast<TStructureWindow*>(project.GetWindow(i)))
                if (QMdiSubWindow* sub = window->SubWindow())
                    aside.Places[i] = {sub->isMaximized() || sub->isMinimized() ? sub->normalGeometry() : sub->geometry(),
                                       sub->windowState()};
        TStructureViewWidget::HoldAll(true);
        FProjectHeld = true;
        return;
    }
    const bool wasHeld = FProjectHeld;
    FProjectHeld = false;
    if (Step == TSetAsideStep::Back && FSetAside)
        BringBackProjectSetAside(*FSetAside);
    FSetAside.reset();
    TStructureViewWidget::HoldAll(false);
    if (Step == TSetAsideStep::Replaced && wasHeld)
        FollowProjectRead();
    if (Step == TSetAsideStep::Back)
        RedrawAllWindows();
}

void TMainform::FollowProjectRead()
{
    // What the emptying of the tables and the read asked of the window while it held the project read over:
    // the first step, the new project's windows cascaded, its series, steps, structures and buttons.
    ShowFirstStep();
    ArrangeInCascade(false);
    FillResultSeriesCombo();
    UpdateStepBar();
    FillStructureList();
    UpdateViewButtons();
    UpdateMenusByBarTypes();
    UpdateMainFormControls();
}

void TMainform::BringBackProjectSetAside(const TProjectAside& Aside)
{
    TGeometryCollection& project = GetGeometryCollection();
    // The structure windows where they were (those of the other structures were made anew).
    for (const auto& [number, place] : Aside.Places) {
        auto* window = dynamic_cast<TStructureWindow*>(project.GetWindow(number));
        QMdiSubWindow* sub = window ? window->SubWindow() : nullptr;
        if (!sub)
            continue;
        if (place.States & Qt::WindowMaximized) {
            if (!sub->isMaximized())
                sub->showMaximized();
            continue;
        }
        if (sub->isMaximized() || sub->isMinimized())
            sub->showNormal();
        sub->setGeometry(place.Geometry);
        if (place.States & Qt::WindowMinimized)
            sub->showMinimized();
    }
    if (auto* active = dynamic_cast<TStructureWindow*>(project.ActiveWindow()))
        if (QMdiSubWindow* sub = active->SubWindow())
            FMdi->setActiveSubWindow(sub);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // The step, its pressed buttons, the result kind and the series shown.
    FStepBar = Aside.StepBar;
    ShownResultKind = Aside.ResultKind;
    ShownCombination = Aside.Combination;
    if (!Aside.Series.empty() && ResultsAvailable)
        ShowChosenSeries(Aside.Series);
    FillResultSeriesCombo();
    if (!Aside.Series.empty())
        SelectShownSeries(Aside.Series);
    UpdateStepBar();
    ShowBoundButtons(ShownSeriesIsEnvelope());
    FillStructureList();
    UpdateViewButtons();
    UpdateMainFormControls();
    UpdateMenusByBarTypes();
    RefreshResultsTable();
    ShowUndoState();
    SetSaveItemEnabled(SaveItemWanted());

    // The views at the zooms they had; a window that came back at another size shows the same part of
    // the structure, fitted to it.
    Aside.Views.Restore();
    if (auto* view = qobject_cast<TStructureViewWidget*>(WindowForms[1].data())) {
        const TRect now{0, 0, view->width(), view->height()};
        if (!(WindowRects[1] == now)) {
            for (size_t w = 1; w <= 3; ++w)
                WindowRects[w] = now;
            LayoutViewArea(1, 0, TextLineHeight, true);
        }
    }
    UpdateStructureCaptions();
}

void TMainform::RebuildRecentFileMenu()
{
    FRecentMenu->clear();
    const size_t count = std::min<size_t>(RecentFileMenuCount, RecentFiles.size());
    for (size_t k = 0; k < count; ++k) {
        if (RecentFiles[k].empty())
            continue;
        const std::string file = RecentFiles[k];
        QAction* a = FRecentMenu->addAction(QString::fromStdString(file));
        connect(a, &QAction::triggered, this, [this, file] { OpenRecentFile(file); });
    }
}

// ---- command host ----

void TMainform::ShowAboutBox()
{
    veltrik::ShowAboutBox(this);
}

void TMainform::ShowPrinterSetup()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.exec();
}

void TMainform::ShowFontDialog()
{
    if (ShowDlgID_201(this) == mrOk)
        RepaintAllWindows();
}

void TMainform::PressZoomTool()
{
    Button("ToolButton17")->setChecked(true);
    Button("ToolButton19")->setChecked(false);
}

void TMainform::PressPanTool()
{
    Button("ToolButton19")->setChecked(true);
    Button("ToolButton17")->setChecked(false);
}

void TMainform::BringWindowForward(int W)
{
    if (W < 1 || W > 5 || !WindowForms[W])
        return;
    WindowShownOnce[static_cast<size_t>(W)] = true;
    ActivateViewWindow(W);
}

void TMainform::ArrangeWindows()
{
    Cascade();
}

void TMainform::SetMenuItemChecked(const std::string& Name, bool Checked)
{
    if (QAction* a = Action(QString::fromStdString(Name))) {
        a->setCheckable(true);
        a->setChecked(Checked);
    }
}

std::string TMainform::SubMenuItemCaption(int Family, int N)
{
    QMenu* menu = Family == 142 ? FSectionMenu : FMaterialMenu;
    const QList<QAction*> items = menu->actions();
    if (N < 1 || N > items.size())
        return {};
    return items[N - 1]->text().toStdString();
}

void TMainform::InvalidateView(int V)
{
    RedrawWindow(V);
}

void TMainform::StartCloseTimer()
{
    FCloseTimer->start();
}

void TMainform::PrepareIntegrationView()
{
    // View 3 looks from a rotation of -90 degrees: its rotation scroll bar goes to 90 and is applied,
    // whatever direction the view had.
    ApplyViewRotationScroll(3, 90);
    WindowShownOnce[3] = true;
}

void TMainform::ActivateViewWindow(int W)
{
    if (W >= 1 && W <= 3)
        if (TStructureW* window = GetGeometryCollection().ActiveWindow())
            window->FormActivate();
    CurrentView = W >= 1 && W <= 3 ? W : CurrentView;
}

void TMainform::RaiseMainWindow()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void TMainform::RunLater(std::function<void()> Work)
{
    QTimer::singleShot(0, this, std::move(Work));
}

// ---- structure windows ----

std::unique_ptr<TStructureW> TMainform::CreateStructureWindow(int32_t Number)
{
    return std::make_unique<TStructureWindow>(FMdi, Number, this);
}

void TMainform::Cascade() { ArrangeInCascade(false); }

void TMainform::CascadeStructureWindows() { ArrangeInCascade(true); }

void TMainform::ArrangeInCascade(bool Asked)
{
    if (FProjectHeld)
        return; // the project the open dialog set aside stays shown as it was
    // Windows made before the main window shows (the first structure window at start-up) keep the placement
    // the preferences give them: normal inside the area, or maximised when kept so or when the kept size is
    // too small to work in. The MDI area would hold a cascade asked for now until it is first shown and
    // then put every window, a maximised one too, at its smallest size in the corner of the area.
    if (!FMdi->isVisible()) {
        FPlaceWhenShown = true;
        return;
    }
    QList<QMdiSubWindow*> windows = FMdi->subWindowList();
    if (windows.isEmpty())
        return;
    // Windows kept maximised fill the main window; cascaded normal windows get at least a size to work in.
    const bool maximised = Prefs.WindowStates[1] == 2 ||
                           std::any_of(windows.begin(), windows.end(), [](auto* w) { return w->isMaximized(); });
    // A single window stays as it is when the program arranges the windows: cascading it would move and
    // size the window the engineer placed (or the preferences gave), and each size would lay its view out
    // anew, which the zoom does not survive exactly. A single maximised window stays so also when asked.
    if (windows.size() == 1 && (windows[0]->isMaximized() || !Asked))
        return;
    std::vector<QSize> sizes;
    for (QMdiSubWindow* window : windows)
        sizes.push_back(window->isMaximized() || window->isMinimized() ? window->normalGeometry().size() : window->size());
    FMdi->cascadeSubWindows();
    if (maximised) {
        if (QMdiSubWindow* shown = FMdi->activeSubWindow() ? FMdi->activeSubWindow() : windows.value(0))
            shown->showMaximized();
        return;
    }
    // The cascade sizes each window to its content's smallest size. Arranged by the program (a project read),
    // a window gets the size it had back where that is one to work in, so that its view shows as it did;
    // asked for, and where the size was too small, each gets at least three quarters of the area. None
    // reaches beyond the area where the area holds it.
    const QSize area = FMdi->viewport()->size();
    const QSize threeQuarters(area.width() * 3 / 4, area.height() * 3 / 4);
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows[i];
        const QSize had = sizes[static_cast<size_t>(i)];
        const bool usable = had.width() >= TStructureWindow::UsableWidth && had.height() >= TStructureWindow::UsableHeight;
        const QSize size = !Asked && usable ? had : had.expandedTo(threeQuarters);
        window->resize(size.boundedTo(QSize(std::max(area.width() - window->x(), threeQuarters.width()),
                                            std::max(area.height() - window->y(), threeQuarters.height()))));
    }
}

void TMainform::TileStructureWindows(bool Horizontal)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : FMdi->subWindowList())
        if (!window->isMinimized())
            windows.append(window);
    if (windows.isEmpty())
        return;
    const QSize area = FMdi->viewport()->size();
    const int n = static_cast<int>(windows.size());
    const int along = Horizontal ? area.height() : area.width();
    // Each window shows its whole structure in its tile: the empty strips beside it in a wide window, kept,
    // would shrink it to a sliver in a narrow tile. The views are resized before the tiling ends.
    TStructureViewWidget::FrameWholeWhileTiling(true);
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* window = windows[i];
        if (window->isMaximized())
            window->showNormal();
        // Each window gets an equal share; the last takes what the division leaves.
        const int from = along * i / n, to = along * (i + 1) / n;
        window->setGeometry(Horizontal ? QRect(0, from, area.width(), to - from)
                                       : QRect(from, 0, to - from, area.height()));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    TStructureViewWidget::FrameWholeWhileTiling(false);
}

// ---- inter-process commands ----

void TMainform::StartCommandServer()
{
    FServer.SetCaption(windowTitle().toStdString());
    if (!FServer.Open(MainWindowClassName))
        return;
    FServerNotifier = new QSocketNotifier(FServer.Descriptor(), QSocketNotifier::Read, this);
    connect(FServerNotifier, &QSocketNotifier::activated, this, [this] { HandleCommandConnection(); });
}

void TMainform::HandleCommandConnection()
{
    FServer.SetCaption(windowTitle().toStdString());
    FServer.ServeOne([this](const std::string& text) {
        LastCommandText = text;
        return HandleCommandText(text);
    });
}

// ---- window events ----

void TMainform::showEvent(QShowEvent* Event)
{
    QMainWindow::showEvent(Event);
    if (!FPlaceWhenShown)
        return;
    FPlaceWhenShown = false;
    // A window maximised while the main window was hidden fills the area but has not given its caption to the
    // main window's title ("Halbek - [file : structure : step]"): maximised once more, now that it shows, it
    // does.
    for (QMdiSubWindow* window : FMdi->subWindowList())
        if (window->isMaximized()) {
            window->showNormal();
            window->showMaximized();
        }
    // A normal one was placed where the preferences keep it, before the area had its size; the area has it
    // once the main window's layout, asked for by the show, has run.
    QTimer::singleShot(0, this, [this] {
        const QSize area = FMdi->viewport()->size();
        for (QMdiSubWindow* window : FMdi->subWindowList())
            if (!window->isMaximized() && !window->isMinimized())
                window->setGeometry(TStructureWindow::InsideArea(window->geometry(), area));
    });
}

void TMainform::closeEvent(QCloseEvent* Event)
{
    if (ModelChanged && PendingPreferenceFile.empty()) {
        bool canClose = false;
        AskSaveChanges(canClose);
        if (!canClose) {
            Event->ignore();
            return;
        }
    }
    ProgramClosing = true;
    Prefs.MainWidth = width();
    Prefs.MainHeight = height();
    Prefs.MainLeft = x();
    Prefs.MainTop = y();
    WriteSettings();
    FServer.Close();
    Event->accept();
}

void TMainform::keyPressEvent(QKeyEvent* Event)
{
    ShiftKeyState = (Event->modifiers() & Qt::ShiftModifier) ? 1 : 0;
    QMainWindow::keyPressEvent(Event);
}

void TMainform::mouseDoubleClickEvent(QMouseEvent* Event)
{
    const Qt::KeyboardModifiers all = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;
    if ((Event->modifiers() & all) == all)
        Action("ID_13322")->setEnabled(!Action("ID_13322")->isEnabled());
    QMainWindow::mouseDoubleClickEvent(Event);
}

bool TMainform::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FMemo1->viewport() && Event->type() == QEvent::MouseButtonDblClick)
        FMemo1->setReadOnly(!FMemo1->isReadOnly());
    return QMainWindow::eventFilter(Watched, Event);
}

void TMainform::keyReleaseEvent(QKeyEvent* Event)
{
    ShiftKeyState = (Event->modifiers() & Qt::ShiftModifier) ? 1 : 0;
    QMainWindow::keyReleaseEvent(Event);
}

// ---- lookups ----

QAction* TMainform::Action(const QString& Name) const
{
    const auto it = FActions.find(Name);
    return it == FActions.end() ? nullptr : it->second;
}

QToolButton* TMainform::Button(const QString& Name) const
{
    const auto it = FButtons.find(Name);
    return it == FButtons.end() ? nullptr : it->second;
}

QToolBar* TMainform::Bar(const QString& Name) const
{
    const auto it = FBars.find(Name);
    return it == FBars.end() ? nullptr : it->second;
}

} // namespace veltrik
