#include "input/forms/TCombinatiesForm.h"

#include <algorithm>

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "base/ContextHelp.h"
#include "base/forms/DialogItemMaker.h"
#include "base/DialogFolder.h"
#include "base/LanguageTable.h"
#include "base/MessageTexts.h"
#include "base/Errors.h"
#include "base/ReportFileError.h"
#include "base/forms/QtFormPlacement.h"
#include "base/forms/TAdvStringGrid.h"
#include "files/CombinationFile.h"
#include "input/CombinationCommands.h"
#include "input/CombinationWindowCommands.h"
#include "input/forms/CombinationFormTexts.h"
#include "input/forms/TCombinatieFilterForm.h"
#include "input/forms/TCombinatieToevoegenForm.h"
#include "input/forms/TSoortCombinatieForm.h"
#include "model/CombinationTextForm.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureModel.h"
#include "model/TCombinaties.h"
#include "platform/FileDialogs.h"
#include "platform/IoError.h"
#include "platform/Messages.h"
#include "platform/PreferenceFolder.h"
#include "platform/TIniFile.h"
#include "platform/forms/QtDialogStacking.h"
#include "base/forms/ControlTag.h"

namespace veltrik {

namespace {

constexpr int kDefaultColumnWidth = 120;
constexpr int kLimitStateColumn = 2;
const char* const kFormName = "CombinatiesForm";
const char* const kGridName = "AdvStringGrid1";

// The key under which a grid column's width is kept: form, grid and column number.
std::string ColumnWidthKey(int Column)
{
    std::string key = kFormName;
    key += '/';
    key += kGridName;
    key += '/';
    key += std::to_string(Column);
    return key;
}

QToolButton* MakeTool(QWidget* parent, const char* name, const char* text)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(QString::fromUtf8(text));
    b->setToolTip(QString::fromUtf8(text));
    return b;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* text)
{
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

bool IsCm66()
{
    return SteelCodeId == 3 || SteelCodeId == 7;
}

bool HasCombinationResults()
{
    return ModelResults && ModelResults->CombinationResults().HasSeries();
}

} // namespace

TCombinatiesForm::TCombinatiesForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("Combinaties"));
    InitializeStructureModel();

    SpeedButton1 = MakeTool(this, "SpeedButton1", "Nieuwe combinatie");
    SpeedButton3 = MakeTool(this, "SpeedButton3", "Inlezen combinaties");
    SpeedButton2 = MakeTool(this, "SpeedButton2", "Opslaan combinaties");
    SpeedButton4 = MakeTool(this, "SpeedButton4", "Genereer combinaties");
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { NieuweCombinatieExecute(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { InlezenCombinatiesExecute(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { OpslaanCombinatiesExecute(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { GenereerCombinatiesActionExecute(); });
    auto* help = MakeTool(this, "SBHelp", "?");
    connect(help, &QToolButton::clicked, this, [] { ShowHelpFor(kFormName, CurrentLanguage); });
    InstallHelpKey(this, kFormName);
    help->setVisible(HasHelpFor(kFormName, CurrentLanguage));
    // "manual" heads the buttons that make or read combinations one by one, "automatic" the generation: at
    // the foot of the window the two words labelled nothing.
    auto* manual = new QLabel(QStringLiteral("manueel"), this);
    manual->setObjectName("StaticText1");
    StaticText2 = new QLabel(QStringLiteral("automatisch"), this);
    StaticText2->setObjectName("StaticText2");
    auto* tools = new QHBoxLayout;
    tools->addWidget(manual);
    for (QToolButton* b : {SpeedButton1, SpeedButton3, SpeedButton2})
        tools->addWidget(b);
    tools->addSpacing(12);
    tools->addWidget(StaticText2);
    tools->addWidget(SpeedButton4);
    tools->addStretch();
    tools->addWidget(help);

    AdvStringGrid1 = new TAdvStringGrid(this);
    AdvStringGrid1->setObjectName(kGridName);
    SetControlTag(AdvStringGrid1, kProgramSetTag); // columns of the numbered texts and the load groups
    AdvStringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AdvStringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    AdvStringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    AdvStringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(AdvStringGrid1, &QTableWidget::cellDoubleClicked, this, [this] { Button4Click(); });

    MultiLineButton3 = MakeButton(this, "MultiLineButton3", "Verwijder combinatie");
    MultiLineButton4 = MakeButton(this, "MultiLineButton4", "Verwijder alle combinaties");
    MultiLineButton1 = MakeButton(this, "MultiLineButton1", "Wijzig combinatie");
    FilterButton = MakeButton(this, "FilterButton", "Filter combinaties");
    connect(MultiLineButton3, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(MultiLineButton4, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(MultiLineButton1, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(FilterButton, &QPushButton::clicked, this, [this] { FilterButtonClick(); });
    StaticText4 = new QLabel(this);
    StaticText4->setObjectName("StaticText4");
    auto* side = new QVBoxLayout;
    for (QPushButton* b : {MultiLineButton3, MultiLineButton4, MultiLineButton1, FilterButton})
        side->addWidget(b);
    side->addStretch();
    side->addWidget(StaticText4);
    auto* centre = new QHBoxLayout;
    centre->addWidget(AdvStringGrid1, 1);
    centre->addLayout(side);

    StaticText3 = new QLabel(this);
    StaticText3->setObjectName("StaticText3");
    auto* ok = MakeButton(this, "Button2", "OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(StaticText3);
    bottom->addStretch();
    bottom->addWidget(ok);
    auto* status = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        StatusPanels[i] = new QLabel(this);
        StatusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        StatusPanels[i]->setFrameShape(QFrame::StyledPanel);
        status->addWidget(StatusPanels[i], 1);
    }

    PopupMenu1 = new QMenu(this);
    auto add = [this](const char* name, const QString& text, std::function<void()> f) {
        QAction* a = PopupMenu1->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, std::move(f));
        return a;
    };
    add("Nieuwecombinatie1", QStringLiteral("Nieuwe combinatie"), [this] { NieuweCombinatieExecute(); });
    add("Wijzigcombinatie1", QStringLiteral("Wijzig combinatie"), [this] { Button4Click(); });
    add("Genereercombinaties1", QStringLiteral("Genereer combinaties"), [this] { GenereerCombinatiesActionExecute(); });
    PopupMenu1->addSeparator();
    add("Verwijdercombinatie1", QStringLiteral("Verwijder combinatie"), [this] { Button5Click(); });
    add("Verwijderallecombinaties1", QStringLiteral("Verwijder alle combinaties"), [this] { Button6Click(); });
    PopupMenu1->addSeparator();
    add("Herstelkolombreedtes1", QStringLiteral("Herstel kolombreedtes"), [this] { Herstelkolombreedtes1Click(); });
    add("Exporteercombinatiesnaartekstbestand1", QStringLiteral("Exporteer combinaties naar tekstbestand"),
        [this] { Exporteercombinatiesnaartekstbestand1Click(); });
    PopupMenu1->addSeparator();
    add("InlezenCombinaties1", QStringLiteral("Inlezen combinaties"), [this] { InlezenCombinatiesExecute(); });
    add("Opslaancombinaties1", QStringLiteral("Opslaan combinaties"), [this] { OpslaanCombinatiesExecute(); });
    connect(AdvStringGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        const bool any = CurrentCombinaties->Count() + CurrentCombinaties->DynamicCount() > 0;
        for (QAction* a : PopupMenu1->actions()) {
            if (a->objectName() == "Wijzigcombinatie1" || a->objectName() == "Verwijdercombinatie1")
                a->setEnabled(any);
        }
        PopupMenu1->popup(AdvStringGrid1->viewport()->mapToGlobal(p));
    });

    auto* main = new QVBoxLayout(this);
    main->addLayout(tools);
    main->addLayout(centre, 1);
    main->addLayout(bottom);
    main->addLayout(status);
    resize(820, 520);

    RunEditor = [](TCombinatieToevoegenForm& f) { return f.exec() == QDialog::Accepted; };
    RunFilter = [](TCombinatieFilterForm& f) { return f.exec() == QDialog::Accepted; };
    RunGenerationDialog = [](TSoortCombinatieForm& f) { return f.exec() == QDialog::Accepted; };

    // FormCreate
    FSilent = false;
    FEnvelopesStale = false;
    ResetDpiScaling(this);
    CollectShownGroups();
    RefreshGrid();
    StaticText4->setText(QString::fromStdString("* = " + LangText(292) + "\n\xC2\xB0\xC2\xB0 = " + LangText(962)));
    SpeedButton3->setText(QString());
    SpeedButton2->setText(QString());
    SpeedButton3->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    FilterButton->setVisible(HasCombinationResults());
    FilterButton->setEnabled(HasCombinationResults());
    StaticText3->setText(QLangText(488));
    UpdateCodeHint();
}

std::string TCombinatiesForm::IniFile() const
{
    return PreferenceFolder.empty() ? std::string() : PreferenceFolder + ProgramIniName;
}

void TCombinatiesForm::CollectShownGroups()
{
    FShownGroups = veltrik::CollectShownGroups(*CurrentCombinaties);
}

void TCombinatiesForm::UpdateCodeHint()
{
    const bool cm66 = IsCm66();
    StaticText3->setVisible(cm66);
    StaticText2->setVisible(!cm66);
    SpeedButton4->setVisible(!cm66);
}

void TCombinatiesForm::RefreshGrid()
{
    // A combination added, edited or read may give a factor to a group without a column so far (a seismic
    // group): the columns follow the list, so the grid and its text form show every factor in use.
    CollectShownGroups();
    const TCombinaties& c = *CurrentCombinaties;
    const auto rows = CombinationGridRows(c, FShownGroups);
    AdvStringGrid1->SetFixedRows(1);
    AdvStringGrid1->SetFixedCols(1);
    AdvStringGrid1->SetColCount(std::max<int>(3, static_cast<int>(rows.front().size())));
    AdvStringGrid1->SetRowCount(std::max<int>(2, static_cast<int>(rows.size())));
    for (int r = 0; r < AdvStringGrid1->RowCount(); ++r)
        for (int k = 0; k < AdvStringGrid1->ColCount(); ++k) {
            const bool present = r < static_cast<int>(rows.size()) && k < static_cast<int>(rows[r].size());
            AdvStringGrid1->SetCell(k, r, present ? QString::fromStdString(rows[r][k]) : QString());
        }
    AdvStringGrid1->SetColWidth(0, 30);
    const std::string ini = IniFile();
    for (int k = 1; k < AdvStringGrid1->ColCount(); ++k) {
        int width = kDefaultColumnWidth;
        if (!ini.empty())
            width = TIniFile(ini).ReadInteger("Column widths",
                                              ColumnWidthKey(k),
                                              kDefaultColumnWidth);
        // The limit state is one of a few fixed texts: its column is never narrower than the longest of them.
        if (k == kLimitStateColumn)
            width = std::max(width, LimitStateColumnWidth());
        AdvStringGrid1->SetColWidth(k, width);
    }
    StatusPanels[0]->setText(QString::fromStdString(FormatIntegerText(LangText(171), c.Count())));
    int32_t a = 0, b = 0;
    c.CountSubCases(a, b);
    StatusPanels[1]->setText(QString::fromStdString(LangText(349) + (a < 0 ? ": ??" : ": " + std::to_string(a))));
    StatusPanels[2]->setText(QString::fromStdString(LangText(350) + (b < 0 ? ": ??" : ": " + std::to_string(b))));
    StatusPanels[3]->setText(QString::fromStdString(FormatIntegerText(LangText(418), c.DynamicCount())));
    const bool any = c.Count() > 0;
    MultiLineButton1->setEnabled(any);
    MultiLineButton3->setEnabled(any);
    MultiLineButton4->setEnabled(any);
}

void TCombinatiesForm::SelectRows(int First, int Last)
{
    AdvStringGrid1->clearSelection();
    const int fr = AdvStringGrid1->FixedRows();
    AdvStringGrid1->setRangeSelected(
        QTableWidgetSelectionRange(First - fr, 0, Last - fr, AdvStringGrid1->columnCount() - 1), true);
}

bool TCombinatiesForm::SelectedRows(int& First, int& Last) const
{
    const auto ranges = AdvStringGrid1->selectedRanges();
    if (ranges.isEmpty())
        return false;
    const int fr = AdvStringGrid1->FixedRows();
    First = ranges.front().topRow() + fr;
    Last = ranges.front().bottomRow() + fr;
    for (const auto& r : ranges) {
        First = std::min(First, r.topRow() + fr);
        Last = std::max(Last, r.bottomRow() + fr);
    }
    return First > 0;
}

bool TCombinatiesForm::Ask(int Number, const std::string& Text, int Caption)
{
    TMessageRequest q;
    q.Number = Number;
    q.Text = Text;
    q.Caption = LangText(Caption);
    q.Type = TMsgDlgType::mtConfirmation;
    q.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
    q.ButtonCaptions = {LangText(223), LangText(224)};
    return MessageUi().Show(q) == mrYes;
}

void TCombinatiesForm::Tell(int Text, int Caption)
{
    TMessageRequest m;
    m.Number = Text;
    m.Text = LangText(Text);
    m.Caption = LangText(Caption);
    m.Type = TMsgDlgType::mtInformation;
    m.Buttons = {TMsgDlgBtn::mbOK};
    m.ButtonCaptions = {LangText(227)};
    MessageUi().Show(m);
}

void TCombinatiesForm::NieuweCombinatieExecute()
{
    TCombinatieToevoegenForm editor(this);
    editor.SetEditMode(false);
    std::unique_ptr<TCombinatie> comb = NewCombinationTemplate(*CurrentCombinaties, LangText(165));
    editor.SetCombination(comb.get());
    if (RunEditor(editor)) {
        TCombinationsWindowStep step(kUndoNewCombination);
        // A duplicate the engineer does not keep is not added: nothing changed.
        if (CurrentCombinaties->AddCombination(std::move(comb), true, true, false)) {
            step.Changed(true);
            FilterButton->setEnabled(false);
        } else {
            step.Unchanged();
        }
    }
    RefreshGrid();
}

void TCombinatiesForm::Button4Click()
{
    const TCombinaties& c = *CurrentCombinaties;
    int first = 0, last = 0;
    const bool any = c.Count() + c.DynamicCount() + c.MultimodalListCount() > 0;
    TCombinatie* comb = nullptr;
    if (any && SelectedRows(first, last) && first == last)
        comb = CombinationAtRow(c, first);
    if (!comb) {
        Tell(228, 226);
        return;
    }
    TCombinatieToevoegenForm editor(this);
    editor.SetEditMode(true);
    editor.SetCombination(comb);
    // The editor works on the combination itself: the step is taken before it opens.
    TCombinationsWindowStep step(kUndoEditCombination);
    if (RunEditor(editor)) {
        comb->Name = UniqueNameExceptRow(c, comb->Name, first);
        step.Changed(true);
        FilterButton->setEnabled(false);
    } else {
        step.Unchanged();
    }
    RefreshGrid();
}

void TCombinatiesForm::Button5Click()
{
    TCombinaties& c = *CurrentCombinaties;
    int first = 0, last = 0;
    if (!SelectedRows(first, last) || c.Count() + c.DynamicCount() == 0) {
        Tell(228, 174);
        return;
    }
    last = std::min(last, c.Count() + c.DynamicCount());
    const TCombinatie* a = CombinationAtRow(c, first);
    const TCombinatie* b = CombinationAtRow(c, last);
    if (!a || !b)
        return;
    const std::string text =
        first == last ? FormatTextArgs(LangText(175), {a->Name})
                      : FormatTextArgs(LangText(229), {std::to_string(first), a->Name, std::to_string(last), b->Name});
    if (!Ask(first == last ? 175 : 229, text, 174))
        return;
    // The results of the combinations that stay stay, without the series of those that go.
    TCombinationsWindowStep step(kUndoDeleteCombinations);
    if (DeleteCombinationRows(c, ModelResults.get(), first, last))
        FEnvelopesStale = true;
    step.Changed(false);
    RefreshGrid();
}

void TCombinatiesForm::Button6Click()
{
    if (CurrentCombinaties->Count() == 0)
        return;
    if (!Ask(230, LangText(230), 176))
        return;
    TCombinationsWindowStep step(kUndoDeleteAllCombinations);
    CurrentCombinaties->Clear(false);
    step.Changed(true);
    RefreshGrid();
    FilterButton->setEnabled(false);
}

void TCombinatiesForm::GenereerCombinatiesActionExecute()
{
    TSoortCombinatieForm dialog(this, IniFile());
    if (!RunGenerationDialog(dialog))
        return;
    if (!GenerateCombinationsCommand(dialog.Options()))
        return;
    CollectShownGroups();
    RefreshGrid();
    FilterButton->setEnabled(false);
}

void TCombinatiesForm::FilterButtonClick()
{
    std::vector<int32_t> removed;
    bool ok = false;
    {
        // The window steps aside while the filter runs and comes back however the filter ends.
        TWindowSteppedAside aside(this);
        TCombinatieFilterForm filter(this, *CurrentCombinaties, ModelResults.get());
        ok = RunFilter(filter);
        for (int32_t k = 1; ok && k <= filter.RemovedCount(); ++k)
            removed.push_back(filter.RemovedCombinationIndex(k));
    }
    // A filter that removed nothing leaves the list, and the envelopes made of it, as they were.
    if (!ok || removed.empty())
        return;
    TCombinationsWindowStep step(kUndoFilterCombinations);
    DeleteFilteredCombinations(*CurrentCombinaties, ModelResults.get(), removed);
    // The envelopes went with the filter's OK: closing builds them again from what is left.
    FEnvelopesStale = true;
    step.Changed(false);
    RefreshGrid();
}

std::string TCombinatiesForm::FileFilter(bool WithTvc) const
{
    const std::string text = LangText(306) + " (*.txt)|*.txt";
    return WithTvc ? LangText(317) + " (*.tvc)|*.tvc|" + text : text;
}

void TCombinatiesForm::SaveAs(bool WithTvc)
{
    TFileDialogRequest r;
    r.Kind = TFileDialogKind::Save;
    r.Filter = FileFilter(WithTvc);
    r.DefaultExt = WithTvc ? "tvc" : "txt";
    const std::string ini = IniFile();
    if (!ini.empty())
        r.InitialDir = LoadDialogFolder(ini, "Open dialogs", "", kFormName, "OpenDialogCombinaties", "");
    if (!FileDialogs().Execute(r))
        return;
    try {
        if (WithTvc && r.FilterIndex == 1)
            SaveCombinationFile(r.FileName, *CurrentCombinaties);
        else
            SaveCombinationText(r.FileName, *CurrentCombinaties, FShownGroups);
    } catch (const EInOutError& e) {
        ReportFileError(e.ErrorCode);
    }
    if (!ini.empty())
        SaveDialogFolder(ini, "Open dialogs", "", kFormName, "OpenDialogCombinaties", r.FileName);
}

void TCombinatiesForm::OpslaanCombinatiesExecute()
{
    SaveAs(true);
}

void TCombinatiesForm::Exporteercombinatiesnaartekstbestand1Click()
{
    SaveAs(false);
}

void TCombinatiesForm::InlezenCombinatiesExecute()
{
    if (const int32_t count = CurrentCombinaties->Count(); count > 0) {
        const std::string question = count == 1 ? MessageText(mtxReadCombinationsReplacesOne)
                                                : MessageText(mtxReadCombinationsReplacesSome, {std::to_string(count)});
        if (!Ask(count == 1 ? mtxReadCombinationsReplacesOne : mtxReadCombinationsReplacesSome, question, 316))
            return;
    }
    TFileDialogRequest r;
    r.Kind = TFileDialogKind::Open;
    r.Filter = FileFilter(true);
    const std::string ini = IniFile();
    if (!ini.empty())
        r.InitialDir = LoadDialogFolder(ini, "Open dialogs", "", kFormName, "OpenDialogCombinaties", "");
    if (!FileDialogs().Execute(r))
        return;
    if (!ini.empty())
        SaveDialogFolder(ini, "Open dialogs", "", kFormName, "OpenDialogCombinaties", r.FileName);
    // A refused file has been reported and left the combinations as they were: the results, the member
    // checks and the reinforcement still belong to them, the project has not changed and the engineer's
    // own undo step stays.
    TCombinationsWindowStep step(kUndoReadCombinations);
    const bool read = r.FilterIndex == 2 ? ReadCombinationText(r.FileName, *CurrentCombinaties, FShownGroups)
                                         : ReadCombinationFile(r.FileName, *CurrentCombinaties);
    if (!read) {
        step.Unchanged();
        return;
    }
    step.Changed(true);
    RefreshGrid();
    FilterButton->setEnabled(false);
}

void TCombinatiesForm::Herstelkolombreedtes1Click()
{
    for (int k = 1; k < AdvStringGrid1->ColCount(); ++k)
        AdvStringGrid1->SetColWidth(k, k == kLimitStateColumn ? std::max(kDefaultColumnWidth, LimitStateColumnWidth())
                                                              : kDefaultColumnWidth);
}

int TCombinatiesForm::LimitStateColumnWidth() const
{
    constexpr int kCellPadding = 16;
    int widest = 0;
    for (int r = 0; r < AdvStringGrid1->RowCount(); ++r)
        widest = std::max(widest, AdvStringGrid1->fontMetrics().horizontalAdvance(AdvStringGrid1->Cell(kLimitStateColumn, r)));
    return widest + kCellPadding;
}

void TCombinatiesForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) {
        Button5Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TCombinatiesForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const std::string ini = IniFile(); !ini.empty())
        LoadFormPlacement(this, ini, "Position of dialogs");
    // FormActivate
    TranslateForm(this);
    UpdateCodeHint();
}

void TCombinatiesForm::hideEvent(QHideEvent* event)
{
    if (const std::string ini = IniFile(); !ini.empty()) {
        SaveFormPlacement(this, ini, "Position of dialogs");
        TIniFile file(ini);
        for (int k = 1; k < AdvStringGrid1->ColCount(); ++k)
            file.WriteInteger("Column widths", ColumnWidthKey(k),
                              AdvStringGrid1->ColWidth(k));
    }
    QDialog::hideEvent(event);
}

void TCombinatiesForm::FormClose()
{
    if (FClosed)
        return;
    FClosed = true;
    FinishCombinationsWindow(*CurrentCombinaties, ModelResults.get(), FEnvelopesStale);
}

void TCombinatiesForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}

int ShowCombinationsWindow()
{
    TCombinatiesForm window(QApplication::activeWindow());
    return window.exec();
}

} // namespace veltrik
