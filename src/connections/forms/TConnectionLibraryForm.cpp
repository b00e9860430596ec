#include "connections/forms/TConnectionLibraryForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <string>

#include "base/ContextHelp.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/forms/TAdvStringGrid.h"
#include "base/forms/DialogItemMaker.h"
#include "connections/forms/ConnectionFormSettings.h"
#include "connections/forms/ConnectionLibraryRows.h"
#include "connections/forms/TCommentarEditForm.h"
#include "connections/forms/TDlg_LijstToegewezenKnopen.h"
#include "connections/forms/TubularConnectionResults.h"
#include "design/DesignCommands.h"
#include "model/StructureTables.h"
#include "platform/PreferenceFolder.h"
#include "platform/TIniFile.h"
#include "views/ProgramWindows.h"

namespace veltrik {

namespace {

constexpr char kLibraryFormName[] = "ConnectionLibraryForm";
constexpr int kLibraryFormHeight = 565;
constexpr int kLibraryFormWidth = 535;
constexpr char kNoEntryName[] = "- - -";

// The view buttons' pictures: image 0 while the library is listed, image 1 while it is hidden.
QIcon ViewImage(bool Shown, const QString& Letter)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Shown ? QColor(0, 96, 0) : QColor(128, 128, 128));
    painter.setBrush(Shown ? QColor(96, 192, 96) : QColor(224, 224, 224));
    painter.drawRect(0, 0, 13, 13);
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Shown ? Qt::white : QColor(128, 128, 128));
    painter.drawText(QRect(0, 0, 14, 14), Qt::AlignCenter, Letter);
    return QIcon(pixmap);
}

QLabel* PanelLabel(QWidget* Parent, const QString& Text, const char* Name = nullptr)
{
    auto* label = new QLabel(Text, Parent);
    if (Name)
        label->setObjectName(Name);
    return label;
}

QToolButton* SpeedButton(QWidget* Parent, const char* Name, const char* Caption)
{
    auto* button = new QToolButton(Parent);
    button->setObjectName(Name);
    button->setText(QString::fromUtf8(Caption));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

TConnectionLibraryForm::TConnectionLibraryForm(TJointLibrary& Library, std::vector<int32_t> Selected, QWidget* Parent)
    : QDialog(Parent), FEditor(std::make_unique<TConnectionLibraryEditor>(Library, std::move(Selected)))
{
    setObjectName(kLibraryFormName);
    setWindowTitle(QString::fromUtf8("Verbinding bibliotheek"));
    setMinimumSize(kLibraryFormWidth, kLibraryFormHeight);
    auto* layout = new QVBoxLayout(this);

    auto* tools = new QHBoxLayout();
    ToolButton2 = new QToolButton(this);
    ToolButton2->setObjectName("ToolButton2");
    ToolButton2->setToolTip(QString::fromUtf8("Interne bibliotheek tonen"));
    ToolButton1 = new QToolButton(this);
    ToolButton1->setObjectName("ToolButton1");
    ToolButton1->setToolTip(QString::fromUtf8("Externe bibliotheek tonen"));
    tools->addWidget(ToolButton2);
    tools->addWidget(ToolButton1);
    tools->addStretch(1);
    SpeedButton4 = SpeedButton(this, "SpeedButton4", "Verbinding verwijderen");
    SpeedButton3 = SpeedButton(this, "SpeedButton3", "Verbinding niet verwijderen");
    SpeedButton3->hide();
    SpeedButton1 = SpeedButton(this, "SpeedButton1", "Verbining uitvoeren");
    SpeedButton2 = SpeedButton(this, "SpeedButton2", "Verbinding invoeren");
    for (QToolButton* b : {SpeedButton4, SpeedButton3, SpeedButton1, SpeedButton2})
        tools->addWidget(b);
    layout->addLayout(tools);

    List = new TAdvStringGrid(this);
    List->setObjectName("List");
    List->SetFixedCols(0);
    List->SetFixedRows(0);
    List->SetColCount(1);
    List->SetDefaultRowHeight(kLibraryRowHeight);
    List->setShowGrid(false);
    List->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List->DefaultDrawing = false;
    List->OnDrawCell = [this](TStringGrid*, int, int row, const TRect& rect, unsigned, ICanvas& canvas) {
        ListDrawCell(canvas, *FEditor, row, row == CurrentRow(), rect, List->ColWidth(0), kLibraryRowHeight);
    };
    layout->addWidget(List, 1);

    auto* details = new QHBoxLayout();
    auto* entry = new QVBoxLayout();
    auto* nameRow = new QHBoxLayout();
    Label1 = PanelLabel(this, QString::fromUtf8("Naam :"), "Label1");
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    nameRow->addWidget(Label1);
    nameRow->addWidget(Edit1, 1);
    entry->addLayout(nameRow);
    Button4 = new QPushButton(QString::fromUtf8("&Commentaar"), this);
    Button4->setObjectName("Button4");
    entry->addWidget(Button4);
    CheckPanel = new QWidget(this);
    CheckPanel->setObjectName("CheckPanel");
    auto* checks = new QVBoxLayout(CheckPanel);
    checks->setContentsMargins(0, 0, 0, 0);
    CheckBox1 = new QCheckBox(QString::fromUtf8("In de interne bibliotheek"), CheckPanel);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox2 = new QCheckBox(QString::fromUtf8("In de externe bibliotheek"), CheckPanel);
    CheckBox2->setObjectName("CheckBox2");
    checks->addWidget(CheckBox1);
    checks->addWidget(CheckBox2);
    entry->addWidget(CheckPanel);
    Button5 = new QPushButton(QString::fromUtf8("Lijst toegewezen knopen"), this);
    Button5->setObjectName("Button5");
    Button6 = new QPushButton(QString::fromUtf8("Resultaten tonen"), this);
    Button6->setObjectName("Button6");
    Button6->hide();
    Button3 = new QPushButton(this);
    Button3->setObjectName("Button3");
    Button3->setProperty("Tag", -1);
    Button3->hide();
    entry->addWidget(Button5);
    entry->addWidget(Button6);
    entry->addWidget(Button3);
    entry->addStretch(1);
    details->addLayout(entry, 1);
    LeftConnectionPanel = MakeConnectionPanel("LeftConnectionPanel", "linker connectie", "G", LeftLabels);
    RightConnectionPanel = MakeConnectionPanel("RightConnectionPanel", "rechter connectie", "D", RightLabels);
    details->addWidget(LeftConnectionPanel);
    details->addWidget(RightConnectionPanel);
    layout->addLayout(details);

    auto* buttons = new QHBoxLayout();
    SBHelp = AddHelpButton(this, buttons);
    AddClosingButtons(this, buttons, Button1, &Button2, "&Annuleer");
    layout->addLayout(buttons);

    connect(List, &QTableWidget::currentCellChanged, this, [this] { ListClick(); });
    connect(List, &QTableWidget::cellClicked, this, [this] { ListClick(); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { UpdateEntryFlags(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { UpdateEntryFlags(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::accept); // closes without applying
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(ToolButton1, &QToolButton::clicked, this, [this] { ToolButton1Click(); });
    connect(ToolButton2, &QToolButton::clicked, this, [this] { ToolButton2Click(); });
    connect(SBHelp, &QToolButton::clicked, this, [] { ShowHelpFor(kLibraryFormName, CurrentLanguage); });
    InstallHelpKey(this, kLibraryFormName);
    for (QWidget* w : std::initializer_list<QWidget*>{this, List, Button4, Button5, Button6, CheckBox1, CheckBox2})
        w->installEventFilter(this);

    TaalBox1 = TranslateConnectionWindow(this);
    FEditor->LoadUserLibrary();
    EditEnabled = true;
    EditRow = -1;
    UpdatingChecks = false;
    LoadFormSettings();
    FEditor->BuildEntryList();
    FillList();
    SBHelp->setVisible(HasHelpFor(kLibraryFormName, CurrentLanguage));
    ShowEntryDetails();
}

TConnectionLibraryForm::~TConnectionLibraryForm()
{
    if (!FClosed) {
        FClosed = true;
        FEditor->SaveUserLibrary();
        SaveFormSettings();
    }
}

QGroupBox* TConnectionLibraryForm::MakeConnectionPanel(const char* Name, const char* Caption, const char* Side,
                                                       std::array<QLabel*, 6>& Labels)
{
    auto* panel = new QGroupBox(QString::fromUtf8(Caption), this);
    panel->setObjectName(Name);
    auto* grid = new QGridLayout(panel);
    static const char* const kLines[6] = {"Positief moment : ",  "Negatief moment : ",       "Drukkracht : ",
                                          "Trekkracht : ",       "Positieve dwarskracht : ", "Negatieve dwarskracht : "};
    static const char* const kValues[6] = {"MPos", "MNeg", "NPos", "NNeg", "VPos", "VNeg"};
    static const char* const kUnits[6] = {"kNm", "kNm", "kN", "kN", "kN", "kN"};
    for (int i = 0; i < 6; ++i) {
        const std::string name = std::string(kValues[i]) + Side + "_label";
        // Named, so that the window's translation reaches the line's caption.
        const std::string caption = std::string(kValues[i]) + Side + "_caption";
        grid->addWidget(PanelLabel(panel, QString::fromUtf8(kLines[i]), caption.c_str()), i, 0);
        Labels[static_cast<size_t>(i)] = PanelLabel(panel, QString(), name.c_str());
        Labels[static_cast<size_t>(i)]->setProperty("Tag", -1);
        Labels[static_cast<size_t>(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(Labels[static_cast<size_t>(i)], i, 1);
        grid->addWidget(PanelLabel(panel, QString::fromUtf8(kUnits[i])), i, 2);
    }
    panel->hide();
    return panel;
}

void TConnectionLibraryForm::LoadFormSettings()
{
    LoadFormSize(this, kLibraryFormHeight, kLibraryFormWidth);
    const TIniFile ini(PreferenceFolder + ProgramIniName);
    const std::string section = FormSettingsSection(this);
    FEditor->ShowUserLibrary = ini.ReadBool(section, FormSettingsKey(this, "_VisualisationAvecBibliothequeExterne"), true);
    FEditor->ShowProjectLibrary = ini.ReadBool(section, FormSettingsKey(this, "_VisualisationAvecBibliothequeInterne"), true);
    UpdateViewImages();
}

void TConnectionLibraryForm::SaveFormSettings()
{
    SaveFormSize(this);
    if (PreferenceFolder.empty())
        return;
    TIniFile ini(PreferenceFolder + ProgramIniName);
    const std::string section = FormSettingsSection(this);
    ini.WriteBool(section, FormSettingsKey(this, "_VisualisationAvecBibliothequeExterne"), FEditor->ShowUserLibrary);
    ini.WriteBool(section, FormSettingsKey(this, "_VisualisationAvecBibliothequeInterne"), FEditor->ShowProjectLibrary);
}

void TConnectionLibraryForm::UpdateViewImages()
{
    ToolButton1->setIcon(ViewImage(FEditor->ShowUserLibrary, "E"));
    ToolButton2->setIcon(ViewImage(FEditor->ShowProjectLibrary, "I"));
}

int32_t TConnectionLibraryForm::CurrentRow() const
{
    return List->Row();
}

void TConnectionLibraryForm::SetCurrentRow(int32_t Row)
{
    List->SetCurrentCell(0, Row);
}

void TConnectionLibraryForm::ListClick()
{
    if (FFilling)
        return;
    FillList();
    ShowEntryDetails();
}

void TConnectionLibraryForm::FillList()
{
    FFilling = true;
    EditEnabled = false;
    const int32_t count = FEditor->EntryCount();
    if (count > 0) {
        List->SetRowCount(count);
        if (CurrentRow() < 0 || CurrentRow() >= count)
            SetCurrentRow(0);
        EditRow = CurrentRow();
        Edit1->setText(QString::fromStdString(FEditor->Entry(EditRow)->GetName()));
    }
    // An empty list keeps the grid's rows, painted white.
    List->viewport()->update();
    EditEnabled = true;
    FFilling = false;
}

void TConnectionLibraryForm::ShowPanel(QGroupBox* Panel, std::array<QLabel*, 6>& Labels, const TResistancePanel& Values)
{
    Panel->setVisible(Values.Visible);
    if (!Values.Visible)
        return;
    for (size_t i = 0; i < Labels.size(); ++i)
        Labels[i]->setText(QString::fromStdString(Values.Values[i]));
}

void TConnectionLibraryForm::ShowEntryDetails()
{
    EditEnabled = false;
    TConnectionLibraryEditor& e = *FEditor;
    const int32_t row = CurrentRow();
    TNodeInList* entry = e.Entry(row);
    const bool browse = e.Mode() == TLibraryMode::Browse;
    if (!entry) {
        RightConnectionPanel->hide();
        LeftConnectionPanel->hide();
        Label1->setEnabled(false);
        Edit1->setText(QString::fromUtf8(kNoEntryName));
        Edit1->setEnabled(false);
        Button4->hide();
        CheckPanel->hide();
    } else {
        Label1->setEnabled(true);
        Edit1->setEnabled(true);
        Button4->show();
        CheckPanel->show();
        UpdatingChecks = true;
        CheckBox1->setChecked(entry->GetInProject());
        CheckBox2->setChecked(entry->GetInUserLibrary());
        CheckBox1->setEnabled(e.ProjectFlagEditable(row));
        CheckBox2->setEnabled(e.UserFlagEditable());
        ToolButton1->setEnabled(e.Mode() != TLibraryMode::Assigned);
        ToolButton2->setEnabled(e.Mode() != TLibraryMode::Assigned);
        const TNoeud* joint = entry->GetNode();
        Button6->setVisible(joint && joint->GetWithResults() && joint->GetTubular());
        UpdatingChecks = false;
        Button3->setVisible(!browse);
        Button3->setEnabled(!browse);
        if (!browse)
            Button3->setText(QString::fromStdString(LibraryText(
                e.Mode() == TLibraryMode::Assigned ? librarytext::RemoveAssignment : librarytext::Assign)));
        SpeedButton1->setVisible(e.Mode() != TLibraryMode::Candidate);
        SpeedButton2->setVisible(browse && e.ShowUserLibrary);
        const TResistancePanels panels = joint ? ResistancePanelsOf(*joint) : TResistancePanels{};
        ShowPanel(RightConnectionPanel, RightLabels, panels.Right);
        ShowPanel(LeftConnectionPanel, LeftLabels, panels.Left);
        UpdateDeleteButtons();
    }
    EditEnabled = true;
}

void TConnectionLibraryForm::UpdateDeleteButtons()
{
    const bool browse = FEditor->Mode() == TLibraryMode::Browse;
    const bool marked = FEditor->IsMarked(CurrentRow());
    SpeedButton3->setVisible(browse && marked);
    SpeedButton4->setVisible(browse && !marked);
}

void TConnectionLibraryForm::Edit1Change()
{
    if (!EditEnabled)
        return;
    EditEnabled = false;
    const std::string name = Edit1->text().toStdString();
    QPalette palette = Edit1->palette();
    if (!TConnectionLibraryEditor::NameAllowed(name)) {
        palette.setColor(QPalette::Base, Qt::red);
    } else {
        if (EditRow >= 0 && EditRow < List->RowCount())
            FEditor->RenameEntry(EditRow, name);
        List->viewport()->update();
        palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    }
    Edit1->setPalette(palette);
    EditEnabled = true;
}

void TConnectionLibraryForm::UpdateEntryFlags()
{
    if (UpdatingChecks)
        return;
    UpdatingChecks = true;
    if (FEditor->Entry(CurrentRow())) {
        const bool project = FEditor->UpdateEntryFlags(CurrentRow(), CheckBox1->isChecked(), CheckBox2->isChecked());
        CheckBox1->setChecked(project);
    }
    UpdatingChecks = false;
}

void TConnectionLibraryForm::MarkCurrent(bool Marked)
{
    if (!FEditor->SetDeleteMark(CurrentRow(), Marked))
        return;
    List->viewport()->update();
    UpdateDeleteButtons();
}

bool TConnectionLibraryForm::ListKeyDown(int Key)
{
    if (FEditor->Mode() != TLibraryMode::Browse || !FEditor->Entry(CurrentRow()))
        return false;
    switch (Key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        MarkCurrent(true);
        return true;
    case Qt::Key_Escape:
    case Qt::Key_Insert:
        MarkCurrent(false);
        return true;
    default:
        return false;
    }
}

bool TConnectionLibraryForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::KeyPress && ListKeyDown(static_cast<QKeyEvent*>(Event)->key()))
        return true;
    return QDialog::eventFilter(Watched, Event);
}

void TConnectionLibraryForm::resizeEvent(QResizeEvent* Event)
{
    QDialog::resizeEvent(Event);
    List->SetColWidth(0, List->viewport()->width());
}

void TConnectionLibraryForm::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    List->SetColWidth(0, List->viewport()->width());
    ShowEntryDetails();
}

void TConnectionLibraryForm::done(int Result)
{
    if (!FClosed) {
        FClosed = true;
        FEditor->SaveUserLibrary();
        SaveFormSettings();
    }
    QDialog::done(Result);
}

void TConnectionLibraryForm::Button1Click()
{
    FEditor->ApplyChanges();
    MainWindowLink().RedrawAllWindows();
    accept();
}

void TConnectionLibraryForm::Button3Click()
{
    if (FEditor->AssignOrRemove(CurrentRow()))
        accept();
}

void TConnectionLibraryForm::Button4Click()
{
    TNodeInList* entry = FEditor->Entry(CurrentRow());
    if (!entry)
        return;
    TCommentarEditForm editor(this);
    for (int32_t k = 0; k < entry->CommentCount(); ++k)
        editor.AddLine(entry->GetComment(k));
    if (editor.exec() == QDialog::Accepted) {
        std::vector<std::string> lines;
        for (int i = 0; i < editor.LineCount(); ++i)
            lines.push_back(editor.GetLine(i));
        FEditor->SetEntryComments(CurrentRow(), lines);
    }
    List->viewport()->update();
}

void TConnectionLibraryForm::Button5Click()
{
    if (const TNodeInList* entry = FEditor->Entry(CurrentRow()))
        ShowAssignedNodes(entry->GetId());
}

void TConnectionLibraryForm::Button6Click()
{
    if (const TNodeInList* entry = FEditor->Entry(CurrentRow()))
        ShowTubeResults(entry->GetNode());
}

void TConnectionLibraryForm::SpeedButton1Click()
{
    FEditor->ExportEntry(CurrentRow());
}

void TConnectionLibraryForm::SpeedButton2Click()
{
    if (!FEditor->ImportJoint())
        return;
    FillList();
    ShowEntryDetails();
}

void TConnectionLibraryForm::SpeedButton3Click()
{
    MarkCurrent(false);
}

void TConnectionLibraryForm::SpeedButton4Click()
{
    MarkCurrent(true);
}

void TConnectionLibraryForm::ToolButton1Click()
{
    if (!FEditor->ToggleLibraryView(true))
        return;
    UpdateViewImages();
    FillList();
    ShowEntryDetails();
}

void TConnectionLibraryForm::ToolButton2Click()
{
    if (!FEditor->ToggleLibraryView(false))
        return;
    UpdateViewImages();
    FillList();
    ShowEntryDetails();
}

void ShowConnectionLibraryWindow()
{
    TJointLibrary* library = LiveJointLibrary();
    if (!library || CurrentView < 1 || CurrentView > 3)
        return;
    std::vector<int32_t> selected;
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b] && BarTable[b]->Selected[CurrentView - 1])
            selected.push_back(b);
    TConnectionLibraryForm form(*library, selected, QApplication::activeWindow());
    form.exec();
}

void InstallConnectionLibraryWindow()
{
    SetConnectionLibraryHook([] { ShowConnectionLibraryWindow(); });
}

} // namespace veltrik
