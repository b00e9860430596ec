#include "mainwindow/forms/TStructureWindow.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>
#include <QPainter>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/forms/WindowForms.h"
#include "concrete/BarStatusHint.h"
#include "codes/SteelCheckRun.h"
#include "codes/SteelResultDialogs.h"
#include "codes/TimberCheckEC5.h"
#include "codes/TimberCheckTexts.h"
#include "climate/WindGenerationCommand.h"
#include "climate/forms/TWindGeneratorForm.h"
#include "climate/forms/TWindOnLightingColumnsForm.h"
#include "concrete/BarReinforcementValidity.h"
#include "concrete/forms/TWapeningsDlg.h"
#include "design/DesignResults.h"
#include "design/ReinforcementDesignRun.h"
#include "design/forms/TDlgBetonKnik.h"
#include "design/forms/TDlgKnikKip.h"
#include "exchange/DataExchange.h"
#include "files/PreferenceDefaults.h"
#include "files/Preferences.h"
#include "input/CombinationCommands.h"
#include "input/StructureWindowCommands.h"
#include "input/forms/TDiafragmaForm.h"
#include "input/forms/TDlgID_250.h"
#include "input/forms/TDlgID_251.h"
#include "input/forms/TDlgID_270.h"
#include "input/forms/TLastenOpPunt.h"
#include "mainwindow/forms/TMainform.h"
#include "model/ByteImage.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/LoadGroupUserInput.h"
#include "model/ModelBlockSettings.h"
#include "model/TInstellingen.h"
#include "model/SelectionCounts.h"
#include "model/ShownResults.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TConnectionLibrary.h"
#include "model/TDiafragma.h"
#include "model/TableRemoval.h"
#include "model/UndoSnapshot.h"
#include "platform/Messages.h"
#include "project/ProjectLoadGroupKinds.h"
#include "project/StructureActions.h"
#include "project/TGeometry.h"
#include "project/TGeometryCollection.h"
#include "project/TLiveModelLoan.h"
#include "project/forms/THerhalendeStructuurLabelDlg.h"
#include "project/forms/THintMarkerControl.h"
#include "views/Picking.h"
#include "views/ProgramWindows.h"
#include "views/ViewProjection.h"
#include "views/ViewZoom.h"

namespace veltrik {

namespace {

constexpr int kSelectionTool = 11;
constexpr int kMarkerHintWidth = 200;
constexpr int kUndoDeleteBars = 2;
constexpr int kUsableWindowWidth = TStructureWindow::UsableWidth;
constexpr int kUsableWindowHeight = TStructureWindow::UsableHeight;
// Ctrl+D outside the analysis step: the member-sizing drawing is made there.
constexpr int kSizingDxfInAnalysisStepText = 1193;

QAction* AddItem(QMenu* Menu, const char* Name, const char* Caption)
{
    QAction* a = Menu->addAction(QString::fromUtf8(Caption));
    a->setObjectName(Name);
    return a;
}

QAction* Item(QMenu* Menu, const char* Name) { return Menu->findChild<QAction*>(Name); }

bool ContainsPoint(const TRect& R, TPoint P)
{
    return R.Right > R.Left && R.Bottom > R.Top && P.X >= R.Left && P.X < R.Right && P.Y >= R.Top && P.Y < R.Bottom;
}

TStructureView* ActiveStructureView()
{
    TGeometryCollection* project = FindGeometryCollection();
    auto* window = project ? dynamic_cast<TStructureWindow*>(project->ActiveWindow()) : nullptr;
    return window ? window->View() : nullptr;
}

void RepaintActiveView()
{
    if (TStructureView* v = ActiveStructureView())
        v->Invalidate();
}

// The double click on a bar in the analysis (3) and results (4) steps opens the dialog of its design
// result: in step 3 the reinforcement of a rectangular or round concrete bar; in step 4 the section or
// buckling check of a steel or timber bar (result kinds 14 and 15) and the buckling check of a designed
// concrete column (kinds 15 to 19).
void OpenBarResultDialog(int Step, int32_t Bar)
{
    if (Bar < 1 || Bar > BarCount || !BarTable[Bar])
        return;
    const TFixedSectionRecord& section = BarTable[Bar]->Section;
    const int16_t shape = byteimage::Get<int16_t>(section.Bytes, TFixedSectionRecord::kShape);
    if (Step == 3) {
        if (!ReinforcementDesignDone || !AnalyseModel || !IsConcreteBar(Bar) || (shape != 1 && shape != 10))
            return;
        // Only a record that the design filled is shown, never one that no run made.
        if (!MakeMissingReinforcementRecords())
            return;
        TReinforcementRecord record{};
        AnalyseModel->GetReinforcementRecord(Bar, record);
        if (EditBarReinforcement(Bar, record))
            AnalyseModel->SetReinforcementRecord(Bar, record);
        RepaintActiveView();
        return;
    }
    if (Step != 4)
        return;
    if (MemberChecksDone && ShownResultKind == 14) {
        if (IsSteelSectionCheckable(section, Bar))
            ShowSectionCheckDialog(Bar);
        if (IsTimberSectionCheckable(section))
            ShowTimberSectionCheckDialog(Bar);
    }
    if (MemberChecksDone && ShownResultKind == 15) {
        if (IsSteelSectionCheckable(section, Bar))
            ShowBucklingCheckDialog(Bar);
        if (IsTimberSectionCheckable(section))
            ShowTimberStabilityCheckDialog(Bar);
        FileMenuLink().UpdateStepBar();
    }
    if (ReinforcementDesignDone && ShownResultKind >= 15 && ShownResultKind <= 19 && IsDesignableConcreteBar(Bar)) {
        ShowConcreteBucklingDialog(Bar);
        FileMenuLink().UpdateStepBar();
    }
    RepaintActiveView();
}

// The buckling and lateral-torsional lengths of the selected bars, as lengths or as percentages of the
// system or member-group length. OK writes them into every selected bar; the member checks made with the
// old lengths no longer hold and are cleared.
void EditSelectedBarLengths(QWidget* Parent)
{
    if (SelectedBarCounts[0] < 1)
        return;
    TDlgKnikKip dialog(Parent);
    dialog.LoadFromBars();
    if (dialog.exec() != QDialog::Accepted)
        return;
    // OK with every length as shown changes nothing: the checks stand and the project is not marked.
    if (!dialog.ApplyToBars())
        return;
    ClearDesignResults(false);
    MarkModelChanged();
    MainWindowLink().RedrawAllWindows();
}

} // namespace

TStructureView::TStructureView(QWidget* Parent) : TStructureViewWidget(Parent)
{
    setAcceptDrops(true);
    MakeMenus();
}

void TStructureView::MakeMenus()
{
    FPopup1 = new QMenu(this);
    FPopup1->setObjectName("PopupMenu1");
    AddItem(FPopup1, "Kopieersectie1", "Kopieer sectie");
    AddItem(FPopup1, "Kopieersteunpunt1", "Kopieer steunpunt");
    FPopup1->addSeparator();
    AddItem(FPopup1, "Plakkensectie1", "Plakken sectie");
    AddItem(FPopup1, "Plakkensteunpunt1", "Plakken steunpunt");
    FPopup1->addSeparator();
    AddItem(FPopup1, "KnikKiplengtes1", "Knik- en kiplengtes...");
    FPopup2 = new QMenu(this);
    FPopup2->setObjectName("PopupMenu2");
    AddItem(FPopup2, "Kopieerlasten1", "Kopieer last(en)");
    FPopup2->addSeparator();
    AddItem(FPopup2, "Plaklasten1", "Plak last(en)");
    connect(Item(FPopup1, "Kopieersectie1"), &QAction::triggered, this, [this] { Clipboard.CopySection(); });
    connect(Item(FPopup1, "Kopieersteunpunt1"), &QAction::triggered, this, [this] { Clipboard.CopySupport(); });
    connect(Item(FPopup1, "Plakkensectie1"), &QAction::triggered, this, [this] {
        Clipboard.PasteSection();
        Invalidate();
    });
    connect(Item(FPopup1, "Plakkensteunpunt1"), &QAction::triggered, this, [this] {
        Clipboard.PasteSupport();
        Invalidate();
    });
    connect(Item(FPopup1, "KnikKiplengtes1"), &QAction::triggered, this, [this] { EditSelectedBarLengths(window()); });
    connect(Item(FPopup2, "Kopieerlasten1"), &QAction::triggered, this, [this] { Clipboard.CopyLoads(); });
    connect(Item(FPopup2, "Plaklasten1"), &QAction::triggered, this, [this] {
        Clipboard.PasteLoads();
        Invalidate();
    });
}

void TStructureView::ShowPopupMenu(const QPoint& Global)
{
    QAction* copyLoads = Item(FPopup2, "Kopieerlasten1");
    QAction* pasteLoads = Item(FPopup2, "Plaklasten1");
    const TClipboardMenuState s =
        Clipboard.MenuState(MainWindowLink().GetMessageText(277), copyLoads->isEnabled(), pasteLoads->isEnabled());
    if (MainWindowLink().GetCurrentStep() == 1) {
        Item(FPopup1, "Kopieersectie1")->setEnabled(s.CopySection);
        Item(FPopup1, "Kopieersteunpunt1")->setEnabled(s.CopySupport);
        QAction* paste = Item(FPopup1, "Plakkensectie1");
        paste->setEnabled(s.PasteSection);
        if (!s.PasteSectionCaption.empty())
            paste->setText(QString::fromStdString(s.PasteSectionCaption));
        Item(FPopup1, "Plakkensteunpunt1")->setEnabled(s.PasteSupport);
        Item(FPopup1, "KnikKiplengtes1")->setEnabled(SelectedBarCounts[0] > 0);
        FPopup1->popup(Global);
        return;
    }
    copyLoads->setEnabled(s.CopyLoads);
    pasteLoads->setEnabled(s.PasteLoads);
    FPopup2->popup(Global);
}

void TStructureView::DoubleClick()
{
    const TPoint press = PressPoint(), release = ReleasePoint();
    const bool notMoved = ClickNotMoved(press, release);
    const int step = MainWindowLink().GetCurrentStep();
    TGeometryCollection* project = FindGeometryCollection();
    TGeometry* geometry = project ? project->ActiveGeometry() : nullptr;
    if (geometry && (geometry->StructureKind == RepeatingStructure || geometry->StructureKind == ConcreteSlab) &&
        notMoved && ContainsPoint(RepeatingStructureLabelRect, press)) {
        EditActiveRepeatingStructure(window());
        MainWindowLink().RedrawAllWindows();
        return;
    }
    if (step != 1)
        IgnoreNextMouse();
    const int32_t node = PickedNode(), bar = PickedBar();
    const bool selectionTool = !CurrentToolHook || CurrentToolHook() == kSelectionTool;
    if (step == 1 && selectionTool && notMoved) {
        if (node)
            ShowNodeDialog(node);
        if (bar)
            ShowBarDialog(bar, press);
        EditFirstSelectedDiaphragm(window());
    }
    if (step == 1)
        RevalidateConnectionAssignments();
    const bool groupOpen = ShownCombination == 0 && CurrentLoadGroup >= 1 && CurrentLoadGroup <= LoadGroupChainCount;
    if (step == 2 && groupOpen && notMoved) {
        const size_t g = static_cast<size_t>(CurrentLoadGroup - 1);
        if (node >= 1 && node <= NodeCount && NodeTable[node]->LoadChain[g])
            ShowLoadsOnNode(node);
        if (bar >= 1 && bar <= BarCount && BarTable[bar]->LoadChain[g])
            ShowLoadsOnBar(bar);
    }
    if ((step == 3 || step == 4) && notMoved && bar)
        RunResultDoubleClick(step, bar, press);
    Invalidate();
}

bool TStructureView::KeyCommand(QKeyEvent* Event)
{
    const int step = MainWindowLink().GetCurrentStep();
    TStructureW* window = FindGeometryCollection() ? FindGeometryCollection()->GetWindow(Number) : nullptr;
    switch (Event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (step == 1) {
            ExecuteStructureAction(window, "PaletVerwijderstaven");
            if (DeleteSelectedDiaphragms([] { MainWindowLink().UpdateControls(); }) > 0)
                MainWindowLink().RedrawAllWindows();
            Invalidate();
        } else if (step == 2) {
            ExecuteStructureAction(window, "PaletVerwijderLasten");
            Invalidate();
        }
        return true;
    case Qt::Key_D:
        if (!(Event->modifiers() & Qt::ControlModifier))
            return false;
        // The drawing shows the sections as the analysis step sizes them; in another step the key says so.
        if (step != 3) {
            ShowMessageBox(GetLanguageText(0, kSizingDxfInAnalysisStepText, CurrentLanguage), "Veltrik",
                           TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, kSizingDxfInAnalysisStepText);
            return true;
        }
        // The settings dialog asks for the file, offering the model's name with ".dxf".
        ExportSizingDxf(CurrentFileName.empty()
                            ? std::string()
                            : std::filesystem::path(CurrentFileName).replace_extension(".dxf").string(),
                        true);
        return true;
    case Qt::Key_A:
        if (Main)
            Main->PaletteClick("ButtonGeo02");
        return true;
    case Qt::Key_P:
        if (Main)
            Main->PaletteClick("ButtonGeo01");
        return true;
    default:
        return false;
    }
}

void TStructureView::dragEnterEvent(QDragEnterEvent* Event)
{
    if (Event->mimeData()->hasUrls())
        Event->acceptProposedAction();
}

void TStructureView::dropEvent(QDropEvent* Event)
{
    // Outside input: only local files are taken, and only by name through the main window's open command.
    std::vector<std::string> names;
    for (const QUrl& url : Event->mimeData()->urls())
        if (url.isLocalFile())
            names.push_back(url.toLocalFile().toStdString());
    Event->acceptProposedAction();
    DropFiles(names);
}

void TStructureView::DropFiles(const std::vector<std::string>& Names)
{
    const std::string file = FirstDroppedProject(Names);
    if (!file.empty() && Main)
        Main->OpenFileByName(file);
}

TStructureW* TStructureView::StructureWindow() const
{
    TGeometryCollection* project = FindGeometryCollection();
    return project ? project->GetWindow(Number) : nullptr;
}

void TStructureView::TWindowMarkers::ClearMarkers()
{
    if (TStructureW* window = FView.StructureWindow())
        window->ClearHintRects();
}

void TStructureView::TWindowMarkers::AddMarker(const TRect& R, uint8_t Kind)
{
    if (TStructureW* window = FView.StructureWindow())
        window->AddHintRect(R, Kind);
}

QString TStructureView::MarkerHintText() const
{
    return FMarkerHint && FMarkerHint->isVisible() ? FMarkerHint->text() : QString();
}

void TStructureView::HoverAt(TPoint P)
{
    const int step = MainWindowLink().GetCurrentStep();
    const TStructureW* window = StructureWindow();
    int32_t index = -1;
    if ((step == 3 || step == 4) && window && window->HintRectAt(P.X, P.Y, index)) {
        if (index == FMarkerHintIndex && FMarkerHint && FMarkerHint->isVisible())
            return;
        std::string text;
        GetBarStatusHint(window->HintRectKind(index), text);
        if (!text.empty()) {
            if (!FMarkerHint) {
                FMarkerHint = new QLabel(this, Qt::ToolTip);
                FMarkerHint->setObjectName("MarkerHintWindow");
                FMarkerHint->setMargin(2);
                FMarkerHint->setFrameShape(QFrame::Box);
                FMarkerHint->setAutoFillBackground(true);
                FMarkerHint->setBackgroundRole(QPalette::ToolTipBase);
                FMarkerHint->setForegroundRole(QPalette::ToolTipText);
            }
            // One line when it fits in 200 pixels, else wrapped at that width.
            const QString line = QString::fromStdString(text);
            FMarkerHint->setText(line);
            const QMargins frame = FMarkerHint->contentsMargins();
            const int wanted = FMarkerHint->fontMetrics().horizontalAdvance(line) + 2 * FMarkerHint->margin() +
                               frame.left() + frame.right() + 1;
            FMarkerHint->setWordWrap(wanted > kMarkerHintWidth);
            FMarkerHint->setFixedWidth(std::min(wanted, kMarkerHintWidth));
            FMarkerHint->setFixedHeight(FMarkerHint->wordWrap() ? FMarkerHint->heightForWidth(kMarkerHintWidth)
                                                                : FMarkerHint->sizeHint().height());
            // Below the marker, from its left edge.
            const TRect r = window->HintRect(index);
            FMarkerHint->move(mapToGlobal(QPoint(r.Left, r.Bottom)));
            FMarkerHint->show();
            FMarkerHintIndex = index;
            return;
        }
    }
    if (FMarkerHint)
        FMarkerHint->hide();
    FMarkerHintIndex = -1;
}

void TStructureView::PaintInactive(QPainter& painter)
{
    // The window borrows the live model for the paint and gives it back, also when drawing throws.
    if (TGeometryCollection* project = FindGeometryCollection())
        if (TStructureW* window = project->GetWindow(Number)) {
            const TLiveModelLoan loan(*window);
            if (loan.Borrowed()) {
                PaintLent(painter);
                return;
            }
        }
    painter.fillRect(rect(), Qt::white);
    const TGeometry* geometry = GetGeometryCollection().GetGeometry(Number);
    if (!geometry)
        return;
    painter.setPen(Qt::darkGray);
    painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignLeft | Qt::AlignTop,
                     QString::fromStdString(geometry->GetName()) +
                         QString("\n%1 nodes, %2 bars").arg(geometry->NodeCount()).arg(geometry->BarCount()));
}

void TStructureView::LayOutInactive(bool Whole)
{
    // The view state laid out is the window's own: the loan gives it back to the window's settings.
    if (TGeometryCollection* project = FindGeometryCollection())
        if (TStructureW* window = project->GetWindow(Number)) {
            const TLiveModelLoan loan(*window);
            if (loan.Borrowed())
                LayOutLent(Whole);
        }
}

void TStructureView::paintEvent(QPaintEvent* Event)
{
    TStructureViewWidget::paintEvent(Event);
    // A held picture stands for a project that is set aside: there is nothing of it to check.
    if (FCheckQueued || !IsActiveView() || Held())
        return;
    FCheckQueued = true;
    QTimer::singleShot(0, this, [this] { ShowStructureCheck(); });
}

void TStructureView::ShowStructureCheck()
{
    FCheckQueued = false;
    if (!FindGeometryCollection())
        return; // the program is ending
    TGeometryCollection& project = *FindGeometryCollection();
    TStructureW* window = project.GetWindow(Number);
    if (!window || window != project.ActiveWindow() || !IsActiveView())
        return;
    TControleerStructuur& check = window->GetStructureCheck();
    if (!check.GetGeometry())
        check.SetGeometry(project.ActiveGeometry());
    const uint64_t fingerprint = LiveGeometryFingerprint();
    bool recheck = !FChecked || fingerprint != FCheckedFingerprint;
    if (!check.IsActive()) {
        check.Check();
        recheck = false;
    }
    FChecked = true;
    FCheckedFingerprint = fingerprint;
    if (window->ShowStructureCheck(recheck))
        MainWindowLink().UpdateControls();
}

namespace {

// The structure windows share one size and position, kept with the preferences as those of program
// window 1 with its state (0 normal, 1 minimised, 2 maximised): a new window takes them, and every
// resize or move of a structure window stores them; the size and position only while it is normal, so
// that minimising or maximising keeps the normal placement.
class TPlacementKeeper : public QObject {
public:
    explicit TPlacementKeeper(QMdiSubWindow* Sub) : QObject(Sub), FSub(Sub) { Sub->installEventFilter(this); }
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched == FSub && (Event->type() == QEvent::Resize || Event->type() == QEvent::Move ||
                                Event->type() == QEvent::WindowStateChange))
            Store();
        return QObject::eventFilter(Watched, Event);
    }

private:
    void Store() const
    {
        if (!FSub->isVisible())
            return;
        const Qt::WindowStates state = FSub->windowState();
        const uint8_t code = state & Qt::WindowMinimized ? 1 : state & Qt::WindowMaximized ? 2 : 0;
        Prefs.WindowStates[1] = code;
        if (code != 0)
            return;
        const QRect r = FSub->geometry();
        Prefs.WindowPos[0][0] = r.left();
        Prefs.WindowPos[0][1] = r.top();
        Prefs.WindowSize[0][0] = r.width();
        Prefs.WindowSize[0][1] = r.height();
    }
    QMdiSubWindow* FSub;
};

} // namespace

TStructureWindow::TStructureWindow(QMdiArea* Area, int32_t Number, TMainform* Main) : FArea(Area)
{
    FView = new TStructureView;
    FView->Main = Main;
    FView->setObjectName("StructureW");
    FView->Number = Number;
    // Shown over the window of the live structure, the new window puts that one back to its normal size:
    // the live view state must not follow it.
    TStructureViewWidget::ReleaseActiveView();
    FSub = Area->addSubWindow(FView);
    FSub->setAttribute(Qt::WA_DeleteOnClose, false);
    const int32_t width = Prefs.WindowSize[0][0], height = Prefs.WindowSize[0][1];
    // A stored size too small to work in (one kept while the main window was still being laid out) is
    // not taken: the window then fills the main window.
    const bool usable = width >= kUsableWindowWidth && height >= kUsableWindowHeight;
    if (usable)
        FSub->setGeometry(Prefs.WindowPos[0][0], Prefs.WindowPos[0][1], width, height);
    else
        FSub->resize(kUsableWindowWidth, kUsableWindowHeight);
    const uint8_t state = usable ? Prefs.WindowStates[1] : 2;
    // Made while the main window shows, a normal window is placed inside the area at once; one made before
    // (the first at start-up) when the main window shows.
    if (state == 0 && Area->isVisible())
        FSub->setGeometry(InsideArea(FSub->geometry(), Area->viewport()->size()));
    switch (state) {
    case 1: FSub->showMinimized(); break;
    case 2: FSub->showMaximized(); break;
    default: FSub->show(); break;
    }
    new TPlacementKeeper(FSub);
    TStructureW::SetStructureNumber(Number);
}

QRect TStructureWindow::InsideArea(const QRect& Window, const QSize& Area)
{
    if (Area.width() <= 0 || Area.height() <= 0)
        return Window;
    // Along one axis: the kept start and length, the area's length.
    const auto along = [](int Start, int Length, int Room, int Usable) {
        Start = std::max(0, Start);
        Length = std::min(Length, Room);
        if (Start + Length > Room) {
            if (Room - Start >= std::min(Usable, Length))
                Length = Room - Start;
            else
                Start = Room - Length;
        }
        return std::pair{Start, Length};
    };
    const auto [left, width] = along(Window.left(), Window.width(), Area.width(), kUsableWindowWidth);
    const auto [top, height] = along(Window.top(), Window.height(), Area.height(), kUsableWindowHeight);
    return {left, top, width, height};
}

TStructureWindow::~TStructureWindow()
{
    for (int w = 1; w <= 3; ++w)
        if (WindowForms[w] == FView)
            WindowForms[w] = nullptr;
    delete FSub.data();
}

void TStructureWindow::SetStructureNumber(int32_t Number)
{
    TStructureW::SetStructureNumber(Number);
    if (FView)
        FView->Number = Number;
}

void TStructureWindow::SetCaption(const std::string& Caption)
{
    TStructureW::SetCaption(Caption);
    if (FSub)
        FSub->setWindowTitle(QString::fromStdString(Caption));
}

void TStructureWindow::FormActivate()
{
    // Making the sub-window active reports back through the main window, which activates it again.
    if (FActivating)
        return;
    FActivating = true;
    const auto done = qScopeGuard([this] { FActivating = false; });
    // The view binds the live view state to the size it has when it is activated, and a resize then keeps
    // the part of the world it showed. So the sub-window takes the size it is shown at first (a maximised
    // one fills the area, the one left behind goes back to its normal size), and only then the view binds:
    // bound at its normal size, it would blow that part up to the whole area and the structure would be
    // off-screen.
    TStructureViewWidget::ReleaseActiveView();
    if (FArea && FSub && FArea->activeSubWindow() != FSub)
        FArea->setActiveSubWindow(FSub);
    if (!FView)
        return;
    // A held support is dropped on every activation; the copied section stays, as on a clipboard.
    FView->Clipboard.DropSupport();
    FView->Activate();
}

std::unique_ptr<IHintMarkerImage> TStructureWindow::CreateMarkerImage(THintStructuurControle& Marker, int32_t X,
                                                                     int32_t Y)
{
    return CreateHintMarkerImage(FView, Marker, X, Y);
}

void TStructureWindow::FormPaint()
{
    if (FView)
        FView->Invalidate();
}

namespace {

const char* const kWindowActions[] = {"PaletPijltje",        "PaletTekenStaven",     "PaletVerwijderstaven",
                                      "PaletVerdelenStaven", "PaletVerwijderLasten", "MakeStructure2D",
                                      "Zicht2D",             "Zicht3D",              "Render",
                                      "StartStaalberekening", "StartBetonBerekening", "StartHoutBerekening",
                                      "MaakCombinaties",      "PaletLastWind"};
// Display option 8 of view 1, which the rendered view switches on.
constexpr size_t kRenderedDisplayByte = 3 * 7;

// Zicht2D and Zicht3D: the current view becomes the plane view (3) or the free view (1).
void SetViewKind(TStructureW* Window, int Type)
{
    const int view = CurrentView >= 1 && CurrentView <= 3 ? CurrentView : 1;
    if (ViewProjectionType(view) == Type)
        return; // not even the stored screen settings change
    SetViewProjectionType(view, Type);
    SetUpViewTransform(view);
    ProjectAllViews();
    if (TStructureView* v = ActiveStructureView())
        v->Activate(); // places or hides the rotation and elevation bars
    if (Window)
        Window->GetScreensettings().SaveFromGlobals(BarTable, BarCount, false, false);
    MainWindowLink().UpdateControls();
}

} // namespace

void InstallStructureWindowActions(TMainform* Main)
{
    SetResultDoubleClickHook([](int Step, int32_t Bar, TPoint) { OpenBarResultDialog(Step, Bar); });
    SetStructureActionHandler("PaletPijltje", [](TStructureW*) {
        if (TStructureView* v = ActiveStructureView())
            v->setCursor(Qt::CrossCursor);
    });
    SetStructureActionHandler("PaletTekenStaven", [](TStructureW*) {
        // The pointer stays in sight: with object snapping it jumps onto the point a bar end takes, where
        // the window's cross-hair then stands too.
        if (TStructureView* v = ActiveStructureView())
            v->setCursor(Qt::CrossCursor);
    });
    SetStructureActionHandler("PaletVerwijderstaven", [](TStructureW*) {
        // Delete or Backspace with no bar selected deletes nothing: it must neither throw away the results
        // and checks nor mark the project changed, nor take the place of the last edit's undo step.
        bool anySelected = false;
        for (int32_t b = 1; b <= BarCount && !anySelected; ++b)
            anySelected = BarTable[b] && BarTable[b]->Selected[0];
        if (!anySelected)
            return;
        UndoActionCode = kUndoDeleteBars;
        SaveUndoSnapshot();
        DeleteSelectedBars();
        MainWindowLink().UpdateControls();
        FileMenuLink().RefreshDataWindow();
        if (TStructureView* v = ActiveStructureView())
            v->Invalidate();
    });
    SetStructureActionHandler("PaletVerdelenStaven", [](TStructureW*) {
        if (SelectedBarCounts[0] <= 0)
            return;
        ShowDivideBarsDialog();
        RecountSelectionAndRepaint();
        MainWindowLink().UpdateControls();
    });
    SetStructureActionHandler("PaletVerwijderLasten", [](TStructureW*) {
        if (DeleteSelectedLoads(ShownCombination))
            FileMenuLink().RefreshDataWindow();
        MainWindowLink().UpdateControls();
    });
    // The wind button stays down while the generator runs on the selection: the lighting-column tool under the
    // lighting-column check, else the frame generator of the national code mode.
    SetStructureActionHandler("PaletLastWind", [Main](TStructureW*) {
        struct TButtonDown {
            QPointer<QToolButton> Button;
            ~TButtonDown()
            {
                if (Button)
                    Button->setChecked(false);
            }
        } down{Main ? Main->Button("ButtonLoa07") : nullptr};
        if (down.Button)
            down.Button->setChecked(true);
        RunWindCommand(EurocodeWindDialog, GenerateWindOnLightingColumns);
    });
    SetStructureActionHandler("MakeStructure2D", [](TStructureW*) { MakeStructure2D(); });
    SetStructureActionHandler("Zicht2D", [](TStructureW* w) { SetViewKind(w, 3); });
    SetStructureActionHandler("Zicht3D", [](TStructureW* w) { SetViewKind(w, 1); });
    SetStructureActionHandler("Render", [Main](TStructureW* w) {
        if (!Instellingen || !w)
            return;
        const bool on = !Instellingen->GetRenderedView();
        Instellingen->SetRenderedView(on ? 1 : 0);
        if (Main && Main->Button("ToolButton30"))
            Main->Button("ToolButton30")->setChecked(on);
        uint8_t& option = ModelViewState.DisplayOptions[kRenderedDisplayByte];
        if (on) {
            // Rendering shows on black with its own display option; both come back when it ends.
            w->RenderSavedBlackBackground = Instellingen->GetBlackBackground(1);
            w->RenderSavedDisplayOption = option;
            Instellingen->SetBlackBackground(1, 1);
            option = 1;
        } else {
            Instellingen->SetBlackBackground(1, w->RenderSavedBlackBackground);
            option = w->RenderSavedDisplayOption;
        }
        w->GetScreensettings().SaveFromGlobals(BarTable, BarCount, false, false);
        MainWindowLink().UpdateViewButtons();
        MainWindowLink().RedrawWindow(1);
        if (TStructureView* v = ActiveStructureView())
            v->Invalidate();
    });
    // The load combinations made anew for the code in force, from the default load-group definitions,
    // without showing the combinations window (the design runs start with it).
    SetStructureActionHandler("MaakCombinaties", [](TStructureW*) {
        // The code factors go back to the family's; names, kinds, flags and masses are the engineer's.
        const TLoadGroupUserInput kept = TakeLoadGroupUserInput();
        const TLoadGroupTableFactors factors = TakeLoadGroupFactors();
        ResetLoadGroupDefaults();
        FileMenuLink().InitLoadGroupDefaults();
        RestoreLoadGroupUserInput(kept);
        // The factors are the project's: put back to the code's, they hold for every structure, and no
        // structure keeps results computed with the former ones.
        if (TakeLoadGroupFactors() != factors)
            DiscardResultsOfEveryStructure();
        RegenerateDefaultCombinations();
        MainWindowLink().UpdateControls();
    });
    SetStructureActionHandler("StartStaalberekening", [](TStructureW* w) {
        if (w)
            StartDesign(*w, TDesignStart::Steel);
    });
    SetStructureActionHandler("StartBetonBerekening", [](TStructureW* w) {
        if (w)
            StartDesign(*w, TDesignStart::Concrete);
    });
    SetStructureActionHandler("StartHoutBerekening", [](TStructureW* w) {
        if (w)
            StartDesign(*w, TDesignStart::Timber);
    });
}

void RemoveStructureWindowActions()
{
    for (const char* action : kWindowActions)
        SetStructureActionHandler(action, {});
    SetResultDoubleClickHook({});
}

} // namespace veltrik
