#pragma once
// The program's main window: the menus, the dockable tool bars, the "Dynamic Help" panel, the workflow
// step bar at the left and the structure windows in the MDI area. Every menu item and button runs its
// command through the dispatcher; the window answers what the logic asks of it through the links it
// installs (main-window link, file-menu link, command host, structure-window factory).

#include <QMainWindow>
#include <QPointer>
#include <QRect>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/MainWindowLink.h"
#include "files/OpenCommands.h"
#include "model/FileState.h"
#include "library/LibraryFiles.h"
#include "mainwindow/MainFormHost.h"
#include "mainwindow/TStepBar.h"
#include "platform/LocalCommandChannel.h"
#include "project/TStructureW.h"
#include "views/TViewStateKeep.h"

class QAction;
class QComboBox;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPlainTextEdit;
class QSocketNotifier;
class QTimer;
class QToolBar;
class QToolButton;
class QWidget;

namespace veltrik {

class TPreviewOpenDialog;

class TMainform : public QMainWindow,
                  public IMainWindowLink,
                  public IFileMenuLink,
                  public IMainFormHost,
                  public IStructureWindowFactory {
    Q_OBJECT
public:
    explicit TMainform(QWidget* Parent = nullptr);
    ~TMainform() override;

    // Installs / removes the window's links (start-up and close).
    void InstallLinks();
    void RemoveLinks();
    // The settings and translation after the language is known: recent files, menu captions, hints,
    // tool-bar layouts (the default layout is written first).
    void ApplyLanguageAndSettings();
    // Listens for the inter-process commands of other programs and second starts.
    void StartCommandServer();

    // Menu clicks and tool buttons.
    void MenuClick(const QString& Name);
    void ToolbuttonClick(int N);
    void ToolButtonStradClick(int N);
    void ToolButton40Click(int N);
    // "Modale massa": the modal-mass table of the results; the damping button: the modal-damping table
    // while damping values exist.
    void ToolButton47Click();
    void ToolbarButton51Click();
    // The load-group dialog, from the loads palette and the edit menu.
    void LoadGroupsClick();
    void PaletteClick(const QString& Name);
    // The analysis palette's concrete design: the concrete design dialog, or why it cannot run.
    void StartConcreteDesignFromPalette(TStructureW* Window);
    void StradStaticTextClick(int Step);
    void StradSpeedButtonUpClick(int Step, bool Open);
    void SaveModel();
    void SaveModelAs();
    void Knoppenbalkherstellen1Click();
    // Integration mode: the undo, drawing and group bars and their items and the file buttons are hidden,
    // and the other numbered tool bars lie side by side on one line of the top dock from its left end.
    // Restoring the layout also hides the group items and the group buttons.
    void LayOutIntegrationToolbars(bool Restoring);
    void OpenRecentFile(const std::string& FileName);

    QAction* Action(const QString& Name) const;
    QToolButton* Button(const QString& Name) const;
    QToolBar* Bar(const QString& Name) const;
    QMenu* RecentFileMenu() const { return FRecentMenu; }
    QComboBox* StructureList() const { return FComboBox1; }
    QMdiArea* MdiArea() const { return FMdi; }
    TStepBar& StepBar() { return FStepBar; }
    QWidget* StepBarPanel(int Palette) const { return FPalettes[Palette]; }
    QWidget* StepTitle(int Step) const { return FTitles[Step]; }
    // The inter-process commands handled so far (the text of the last one).
    std::string LastCommandText;

    // The design-code menus: the steel member-check code and the code family ("Normering").
    void StaalNormClick(const QString& Item);
    void NormStradClick(const QString& Item);
    void UpdateNormMenuChecks();
    // The optimisation, the histogram, the link with the connection program and the connection library.
    void ID_22Click();
    void ID_23Click();
    void ID_24Click();
    void ID_26Click();
    // Node verification (button ID_27, and the menu item beside it).
    void ID_27Click();
    // The language of the whole window while the program runs, and the two axis conventions.
    void taalkeuze1Click(int Language);
    void Keuzelokaalassenstelsel1Click();
    void Keuzeglobaalassenstelsel1Click();
    void SetLocalAxisConvention(int Choice);
    void SetGlobalAxisConvention(int Choice);
    void AxisConventionChanged() {}
    // The general settings, the material estimate and the new-version check.
    void Globaleinstellingen1Click();
    void RamingClick();
    void ToolbarButton972Click();
    void CheckNewVersionAtStart();
    // After an analysis: warns when the displacements exceed the structure's size.
    void CheckDisplacementPlausibility() override;
    void UpdateToolbarCaptions();

    // IMainWindowLink
    int GetCurrentStep() override;
    void SetCurrentStep(int Step) override;
    void UpdateControls() override;
    void UpdateMenusByBarTypes() override;
    void SetModalMassButtonEnabled(bool Enabled) override;
    void SetModalDampingButtonEnabled(bool Enabled) override;
    // The main window with its structure windows, tool bars and help panel; the status windows are not
    // its children and keep their stop buttons.
    void SetTopLevelWindowsEnabled(bool Enabled, bool MainWindowOnly) override;
    void RedrawWindow(int N) override;
    void RedrawAllWindows() override;
    void DiscardResults(int Mode, int32_t BarCountForRefresh) override;
    void ResultsDiscarded(int Mode) override;
    bool MainWindowExists() override { return true; }
    void CloseMainWindow() override;
    std::string GetMessageText(int Number) override;
    std::string GetNoteText(int Number) override;
    // The second reaction bound's button stands for a shown envelope: the first bound is its minimum.
    bool ResultsMainTitleButtonVisible() override;
    void FillStructureList() override;
    void UpdateViewButtons() override;
    void RebuildUsedMaterialsMenu() override;
    void RebuildUsedSectionsMenu() override;
    void SetUndoItemEnabled(bool Enabled) override;
    void SetUndoItemCaption(const std::string& Caption) override;
    void SetCodeMenuItemChecked(const char* Item, bool Checked) override;
    void RefreshCodeMenu() override;
    std::string ResultSeriesText() override;
    // The crane-runway paths of the moving-load groups (held by the model).
    void CopyCraneRunwayPathsToUndo() override;
    void SwapCraneRunwayPaths() override;
    void RemoveUndoCraneRunwayPath(int32_t Bar, int32_t Group) override;
    void RemoveCraneRunwayPath(int32_t Bar, int32_t Group) override;
    int32_t CraneRunwayPathCount(int32_t Group) override;
    bool PathContainsBar(int32_t Bar, int32_t PathIndex, int32_t Group) override;
    void LowerCraneRunwayPathBars(int32_t Bar) override;
    void LowerCraneRunwayPathNodes(int32_t Node) override;
    // The result-series list: its names from the results of every structure, and the choice of one.
    void FillResultSeriesCombo() override;
    void ButtonRes03Change(bool FromList);
    // The result buttons, the controls, the structure windows and the captions after the series of the
    // list's choice is shown; Envelope tells whether it is an envelope.
    void FollowSeriesChoice(bool Envelope);
    // The open dialog's steps with the project it sets aside (see ProjectSetAsideHook).
    void FollowProjectSetAside(TSetAsideStep Step);
    // The palette's buttons of the bounds as a series that is (or is not) an envelope offers them.
    void ShowBoundButtons(bool Envelope);
    // Whether the series the views draw has two bounds.
    bool ShownSeriesIsEnvelope() const;
    QComboBox* ResultSeriesList() const { return FSeries; }

    // IFileMenuLink
    void SetSaveItemEnabled(bool Enabled) override;
    void RefreshResultsTable() override;
    void SetSaveButtonImage(int Image) override;
    void RebuildRecentFileMenu() override;
    void UpdateMainFormControls() override;
    void UpdateStepBar() override;
    void ShowFirstStep() override;
    // A structure just read is shown at the zoom its file keeps; a view without one that shows the structure
    // is fitted to it.
    void FitViewsToStructure();
    void InitLoadGroupDefaults() override;
    // View 1 of the active structure, fitted, as a placeable metafile (the picture of a saved project).
    bool SaveStructurePicture(const std::string& FileName) override;
    // The open dialog's preview of its current file: the stored picture, else the first structure drawn.
    void OpenDialog2Paint(TPreviewOpenDialog* Sender);
    // Opens the project file FileName as the open command does (a question about unsaved changes first,
    // the file leaves the recent list); a missing or unreadable file leaves the open project as it is.
    void OpenFileByName(const std::string& FileName);

    // IMainFormHost
    void ShowAboutBox() override;
    void ShowPrinterSetup() override;
    void ShowFontDialog() override;
    void PressZoomTool() override;
    void PressPanTool() override;
    void BringWindowForward(int W) override;
    void ArrangeWindows() override;
    void SetMenuItemChecked(const std::string& Name, bool Checked) override;
    std::string SubMenuItemCaption(int Family, int N) override;
    void InvalidateView(int V) override;
    void StartCloseTimer() override;
    void PrepareIntegrationView() override;
    void ActivateViewWindow(int W) override;
    void RaiseMainWindow() override;
    void RunLater(std::function<void()> Work) override;
    void SetFirstSeriesButtons(bool Envelope) override;
    void SelectShownSeries(const std::string& Name) override;
    void HoldSeriesChoice(bool Hold) override { FSeriesChoiceHeld = Hold; }
    void FollowFirstSeries(bool Envelope) override { FollowSeriesChoice(Envelope); }
    void PressResultButton(int N) override;

    // IStructureWindowFactory
    std::unique_ptr<TStructureW> CreateStructureWindow(int32_t Number) override;
    // The windows in cascade as the program arranges them with a new or an opened project: a single window
    // keeps its place and state.
    void Cascade() override;
    // "Cascade" of the window menu: also a single normal window goes to the area's top left at a size to
    // work in; a maximised one stays so.
    void CascadeStructureWindows();
    // "Tile Horizontal" (Horizontal: the windows one above the other, each the area's full width) and "Tile
    // Vertical" (side by side, each the area's full height). Minimised windows keep their place.
    void TileStructureWindows(bool Horizontal);

protected:
    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    // With Ctrl, Shift and Alt held a double click switches the "DIN 18800" steel code on or off; a double
    // click on the "Dynamic Help" text makes it editable or read-only.
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CreateMenus();
    void CreateToolBars();
    void CreateStepBar();
    void LayOutStepBar(bool AnyChecks, bool AnyReinforcement);
    void ApplyButtonIcons();
    void TranslateMenus();
    void TranslateStructureKinds();
    // Every text of the window in the current language: menus, hints, step titles, tool-bar captions.
    void TranslateWindowTexts();
    void ApplyMenuChecks(const std::vector<std::pair<std::string, bool>>& Checks);
    void SetToolButtonHints();
    void WriteSettings();
    void ReadToolbarLayout(const char* Section);
    void WriteToolbarLayout(const char* Section);
    void ToolbarMenuAboutToShow(QMenu* Menu);
    void ToggleToolbar(const QString& ItemName);
    void RedrawStructureWindows();
    void ResultButtonClick(int N);
    void UpdateResultControls(bool Results);
    // The enabled states, with their reasons, of the commands that need bars of a kind; now, and once
    // the running command is done.
    void UpdateCommandStates();
    void ScheduleCommandStates();
    void LoadGroupChosen(int Index);
    void StructureChosen(int Index);
    void StructureTypeChosen(int Type, bool AlwaysAsk);
    void RenameStructure();
    void CopyStructure();
    void PreferenceCommand(int Which);
    void HandleCommandConnection();
    void SubWindowActivated(QMdiSubWindow* Window);

    std::map<QString, QAction*> FActions;
    std::map<QString, QToolButton*> FButtons;
    std::map<QString, QToolBar*> FBars;
    QMenu* FRecentMenu = nullptr;
    QMenu* FStructureMenu = nullptr;
    QMenu* FSectionMenu = nullptr;
    QMenu* FMaterialMenu = nullptr;
    QComboBox* FComboBox1 = nullptr;
    QComboBox* FComboBox2 = nullptr;
    QComboBox* FLoadGroups = nullptr;
    QComboBox* FSeries = nullptr;
    QMdiArea* FMdi = nullptr;
    QDockWidget* FMemoPanel = nullptr;
    QPlainTextEdit* FMemo1 = nullptr;
    QWidget* FStepPanel = nullptr;
    QWidget* FPalettes[6] = {};
    QWidget* FTitles[4] = {};
    QToolButton* FArrows[4][2] = {};
    TStepBar FStepBar;
    QTimer* FCloseTimer = nullptr;
    QTimer* FNewVersionTimer = nullptr;
    QToolBar* FNewVersionBar = nullptr;
    bool FSettingsApplied = false;
    // Structure windows were placed while this window was hidden (start-up): see Cascade.
    bool FPlaceWhenShown = false;
    void ArrangeInCascade(bool Asked);
    // The project the open dialog set aside, as the main window showed it: the step bar with its pressed
    // buttons, the result kind and series shown, the views with their zooms and the structure windows'
    // places. While it is set aside (FProjectHeld) the controls keep showing it: the tables meanwhile hold
    // nothing or a previewed file.
    struct TProjectAside {
        TStepBar StepBar;
        int32_t ResultKind = 0;
        int32_t Combination = 0;
        std::string Series;
        TViewStateKeep Views;
        struct TPlace {
            QRect Geometry;
            Qt::WindowStates States;
        };
        std::map<int32_t, TPlace> Places; // by structure number
    };
    std::optional<TProjectAside> FSetAside;
    bool FProjectHeld = false;
    // Cancel in the open dialog: the main window shows the project read back as it showed it before.
    void BringBackProjectSetAside(const TProjectAside& Aside);
    // A project read whole over the one held: the window follows it as the read asked.
    void FollowProjectRead();
    bool FSelectingStructure = false;
    bool FSeriesChoiceHeld = false;
    bool FLinksInstalled = false;
    // The menu captions, the file dialogs and the structure-window hook of the library commands.
    TLibraryCommandHost FLibraryHost;
    bool FUpdating = false;
    bool FCommandStatesPending = false;
    TCommandServer FServer;
    QSocketNotifier* FServerNotifier = nullptr;
};

} // namespace veltrik
