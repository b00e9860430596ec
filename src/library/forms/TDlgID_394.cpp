#include "library/forms/TDlgID_394.h"

#include <QApplication>
#include <QKeyEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>
#include <exception>
#include <optional>
#include <filesystem>

#include "analysis/ResultsState.h"
#include "base/forms/TMyDialog.h"
#include "base/ContextHelp.h"
#include "base/DialogItems.h"
#include "base/FormatText.h"
#include "base/GeneralHelpers.h"
#include "base/LanguageTable.h"
#include "base/SaveFailureText.h"
#include "files/FileCommandSettings.h"
#include "files/LibraryImportRow.h"
#include "input/SectionTools.h"
#include "library/LibraryFiles.h"
#include "library/SectionDialogRules.h"
#include "library/forms/TDlgID_375.h"
#include "library/forms/TGroupNameDialogs.h"
#include "model/BarSectionRecord.h"
#include "model/ByteImage.h"
#include "model/FileState.h"
#include "model/TSectie.h"
#include "model/TSektieBibliotheek.h"
#include "model/TAnalyseModel.h"
#include "model/UndoSnapshot.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "views/ProgramWindows.h"

namespace veltrik {

namespace {

using R = TFixedSectionRecord;

constexpr int kTextGroup = 394;
constexpr int32_t kSectionLibraryUndoAction = 41; // "section library"
constexpr int kOkItem = 1;
constexpr int kCancelItem = 2;
constexpr int kGroupList = 3;
constexpr int kSectionList = 5;
constexpr int kNewGroup = 6, kRenameGroup = 7, kDeleteGroup = 8, kNewSection = 9, kFromProject = 10;
constexpr int kChangeSection = 11, kDeleteSection = 12, kInsertMode = 15, kAppendMode = 16, kPolygon = 20;
constexpr int kExportItem = 1001; // SpeedButton1
constexpr int kImportItem = 1002; // SpeedButton2
constexpr int kTextFilter = 234;
constexpr int kYesCaption = 342, kNoCaption = 343;
constexpr int kReadOnlyNote = 494;
constexpr int kUpdateQuestion = 565, kUpdateCaption = 566;
constexpr int kImportMessage = 892;
constexpr int kBeepType = 5;
const char* const kFormName = "DlgID_394";

// The record through which a section goes to the section dialog and back; it keeps its content from one
// action to the next, also over openings of the editor.
TFixedSectionRecord EditRecord;

std::string Text(int number)
{
    return GetLanguageText(0, number, CurrentLanguage);
}

bool OffersSectionDialog(int shape)
{
    return (shape >= 1 && shape <= 11) || shape == 13 || shape == 20;
}

// A new rectangle, computed, without dimensions, properties, grade or material name; the rest of the
// record (the material's values and kind, the classes, the effective values) as it was.
void ResetToNewRectangle(R& rec)
{
    rec.Bytes[R::kCompute] = 1;
    byteimage::Put(rec.Bytes, R::kShape, int16_t{1});
    std::fill(rec.Bytes.begin() + R::kDimensions, rec.Bytes.begin() + R::kMaterial, uint8_t{0});
    byteimage::PutShortString(rec.Bytes, R::kMaterial + TFixedMaterialRecord::kName, TFixedMaterialRecord::kNameLength,
                              "?");
    std::fill(rec.Bytes.begin() + R::kObjectSlot, rec.Bytes.end(), uint8_t{0});
}

} // namespace

TDlgID_394::TDlgID_394(QWidget* parent) : TMyDialog(parent), EditSectionRecord(OpenSectionDialog)
{
    setObjectName(kFormName);
    setWindowTitle("Wijzig sektie bibliotheek :");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    BuildLayout();
    FReady = false;
    FMayClose = false;
    FConfirmed = false;
    DialogTextItems = MakeDialogItemSet({0, 1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    SetTaalStrings(kTextGroup);
    setWindowTitle(windowTitle() + " \"" + QString::fromStdString(SectionLibraryName) + "\"");
    FCurrentLibraryGroup = 0;
    FCurrentLibrarySection = 0;
    FAppendMode = true;
    SetACtl(kInsertMode, 0);
    SetACtl(kAppendMode, 1);
    FBarUpdate = std::make_unique<TSectionLibraryBarUpdate>();
    FReady = true;
}

void TDlgID_394::BuildLayout()
{
    FGroups = new QListWidget(this);
    FGroups->setObjectName(DialogItemName(kGroupList));
    FSections = new QListWidget(this);
    FSections->setObjectName(DialogItemName(kSectionList));
    connect(FGroups, &QListWidget::currentRowChanged, this, [this] { Behandel(kGroupList); });
    connect(FSections, &QListWidget::currentRowChanged, this, [this] { Behandel(kSectionList); });
    connect(FSections, &QListWidget::itemDoubleClicked, this, [this] { Behandel(kChangeSection); });

    auto* lists = new QGridLayout;
    auto* groupLabel = new QLabel("Groep :", this);
    groupLabel->setObjectName(DialogItemName(13));
    auto* sectionLabel = new QLabel("Sektie :", this);
    sectionLabel->setObjectName(DialogItemName(14));
    lists->addWidget(groupLabel, 0, 0);
    lists->addWidget(sectionLabel, 0, 1);
    lists->addWidget(FGroups, 1, 0);
    lists->addWidget(FSections, 1, 1);

    auto* actions = new QVBoxLayout;
    const std::pair<int, const char*> buttons[] = {
        {kNewGroup, "Nieuwe groep..."},       {kRenameGroup, "Wijzig groep..."}, {kDeleteGroup, "Verwijder groep"},
        {kNewSection, "Nieuwe sektie..."},    {kFromProject, "Uit projekt..."},  {kChangeSection, "Wijzig sektie..."},
        {kDeleteSection, "Verwijder sektie"},
    };
    for (const auto& [item, caption] : buttons) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(DialogItemName(item));
        b->setAutoDefault(false);
        const int n = item;
        connect(b, &QPushButton::clicked, this, [this, n] { Behandel(n); });
        actions->addWidget(b);
        if (item == kDeleteGroup)
            actions->addSpacing(8);
    }
    auto* polygon = new QToolButton(this);
    polygon->setObjectName(DialogItemName(kPolygon));
    polygon->setText(QString::fromUtf8("⬠"));
    polygon->setToolTip("Quarvex");
    connect(polygon, &QToolButton::clicked, this, [this] { Behandel(kPolygon); });
    auto* insert = new QRadioButton("voeg tussen", this);
    insert->setObjectName(DialogItemName(kInsertMode));
    auto* append = new QRadioButton("voeg bij", this);
    append->setObjectName(DialogItemName(kAppendMode));
    connect(insert, &QRadioButton::clicked, this, [this] { Behandel(kInsertMode); });
    connect(append, &QRadioButton::clicked, this, [this] { Behandel(kAppendMode); });
    auto* exportButton = new QToolButton(this);
    exportButton->setObjectName("SpeedButton1");
    exportButton->setText("Export");
    exportButton->setToolTip("Export");
    auto* importButton = new QToolButton(this);
    importButton->setObjectName("SpeedButton2");
    importButton->setText("Import");
    importButton->setToolTip("Import");
    connect(exportButton, &QToolButton::clicked, this, [this] { Behandel(kExportItem); });
    connect(importButton, &QToolButton::clicked, this, [this] { Behandel(kImportItem); });
    auto* tools = new QHBoxLayout;
    tools->addWidget(polygon);
    tools->addWidget(exportButton);
    tools->addWidget(importButton);
    tools->addStretch();
    actions->addLayout(tools);
    actions->addWidget(insert);
    actions->addWidget(append);
    actions->addStretch();

    auto* note = new QLabel(this);
    note->setObjectName("Label1");
    note->setWordWrap(true);
    note->setStyleSheet("color: blue");
    note->hide();

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName(DialogItemName(kOkItem));
    ok->setDefault(true);
    auto* cancel = new QPushButton("Annuleer", this);
    cancel->setObjectName(DialogItemName(kCancelItem));
    auto* help = new QPushButton("?", this);
    help->setObjectName("SBHelp");
    help->setAutoDefault(false);
    help->setFixedWidth(help->sizeHint().height());
    help->setVisible(HasHelpFor(kFormName, CurrentLanguage));
    connect(ok, &QPushButton::clicked, this, [this] { Behandel(kOkItem); });
    connect(cancel, &QPushButton::clicked, this, [this] { Behandel(kCancelItem); });
    connect(help, &QPushButton::clicked, this, [] { ShowHelpFor(kFormName, CurrentLanguage); });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(note, 1);
    bottom->addStretch();
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    bottom->addWidget(help);

    auto* top = new QHBoxLayout;
    top->addLayout(lists, 1);
    top->addLayout(actions);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(bottom);
    resize(560, 380);
}

void TDlgID_394::SetReadOnly()
{
    if (auto* note = findChild<QLabel*>("Label1")) {
        note->setText(QString::fromStdString(Text(kReadOnlyNote)));
        note->show();
    }
    if (QWidget* ok = DialogItem(kOkItem))
        ok->setEnabled(false);
}

void TDlgID_394::SetLibrary(TSektieBibliotheek& library)
{
    FReady = false;
    FLibrary = &library;
    RefreshGroupList();
    RefreshSectionList();
    FReady = true;
}

void TDlgID_394::RefreshGroupList()
{
    const int index = FGroups->currentRow();
    FGroups->clear();
    for (const std::string& name : FLibrary->GetGroupNames())
        FGroups->addItem(QString::fromStdString(name));
    if (index >= 0 && index < FGroups->count())
        FGroups->setCurrentRow(index);
}

void TDlgID_394::RefreshSectionList()
{
    const int index = FSections->currentRow();
    FSections->clear();
    if (FCurrentLibraryGroup > 0 && FLibrary->GetSectionCount(FCurrentLibraryGroup) > 0)
        for (const std::string& name : FLibrary->GetSectionNames(FCurrentLibraryGroup))
            FSections->addItem(QString::fromStdString(name));
    if (index >= 0 && index < FSections->count())
        FSections->setCurrentRow(index);
}

void TDlgID_394::Behandel(int itemNr)
{
    if (FReady && FLibrary) {
        FReady = false;
        switch (itemNr) {
        case kOkItem:
            FMayClose = true;
            FConfirmed = true;
            break;
        case kCancelItem:
            FMayClose = true;
            FConfirmed = false;
            break;
        case kGroupList:
            GroupClicked();
            break;
        case kSectionList:
            SectionClicked();
            break;
        case kNewGroup:
            NewGroup();
            break;
        case kRenameGroup:
            RenameGroup();
            break;
        case kDeleteGroup:
            DeleteGroup();
            break;
        case kNewSection:
            NewSection();
            break;
        case kFromProject:
            SectionFromProject();
            break;
        case kChangeSection:
            ChangeSection();
            break;
        case kDeleteSection:
            DeleteSection();
            break;
        case kInsertMode:
        case kAppendMode:
            FAppendMode = itemNr == kAppendMode;
            SetACtl(kInsertMode, FAppendMode ? 0 : 1);
            SetACtl(kAppendMode, FAppendMode ? 1 : 0);
            break;
        case kPolygon:
            PolygonSection();
            break;
        case kExportItem:
            ExportText();
            break;
        case kImportItem:
            ImportText();
            break;
        default:
            break;
        }
        FReady = true;
    }
    if (FMayClose)
        done(FConfirmed ? QDialog::Accepted : QDialog::Rejected);
}

void TDlgID_394::GroupClicked()
{
    const int i = FGroups->currentRow();
    if (i == -1) {
        FCurrentLibraryGroup = 0;
        return;
    }
    if (i + 1 == FCurrentLibraryGroup || i >= FLibrary->GetGroupCount())
        return;
    FCurrentLibraryGroup = i + 1;
    RefreshSectionList();
    if (FLibrary->GetSectionCount(FCurrentLibraryGroup) > 0) {
        FCurrentLibrarySection = 1;
        FSections->setCurrentRow(0);
    } else {
        FCurrentLibrarySection = 0;
    }
}

void TDlgID_394::SectionClicked()
{
    const int i = FSections->currentRow();
    if (i == -1) {
        FCurrentLibrarySection = 0;
        return;
    }
    if (i + 1 != FCurrentLibrarySection && FCurrentLibraryGroup > 0 &&
        i < FLibrary->GetSectionCount(FCurrentLibraryGroup))
        FCurrentLibrarySection = i + 1;
}

void TDlgID_394::NewGroup()
{
    TDlgID_391 dialog(this);
    dialog.SetLibrary(*FLibrary);
    if (dialog.exec() == QDialog::Accepted) {
        if (FCurrentLibraryGroup == 0 || FAppendMode) {
            FGroups->setCurrentRow(-1);
            FLibrary->AddGroup(dialog.GroupName(), -1, true);
            FCurrentLibraryGroup = FLibrary->GetGroupCount();
        } else {
            FGroups->setCurrentRow(-1);
            FSections->setCurrentRow(-1);
            FLibrary->AddGroup(dialog.GroupName(), FCurrentLibraryGroup, true);
        }
        FCurrentLibrarySection = 0;
        RefreshGroupList();
        FGroups->setCurrentRow(FCurrentLibraryGroup - 1);
    }
    RefreshSectionList();
}

void TDlgID_394::RenameGroup()
{
    const int g = FCurrentLibraryGroup;
    if (g < 1 || g > FLibrary->GetGroupCount())
        return;
    FBarUpdate->GroupRenameOpened(g, FLibrary->GetGroupName(g));
    TDlgID_392 dialog(this);
    dialog.SetLibrary(*FLibrary, g);
    if (dialog.exec() == QDialog::Accepted) {
        FLibrary->RenameGroup(g, dialog.GroupName(), true);
        if (QListWidgetItem* item = FGroups->item(g - 1))
            item->setText(QString::fromStdString(FLibrary->GetGroupName(g)));
    }
    FBarUpdate->GroupRenameClosed(g, FLibrary->GetGroupName(g));
}

void TDlgID_394::DeleteGroup()
{
    if (FCurrentLibraryGroup < 1) {
        SystemBeep(kBeepType);
        return;
    }
    FLibrary->DeleteGroup(FCurrentLibraryGroup);
    FGroups->setCurrentRow(-1);
    FSections->setCurrentRow(-1);
    FCurrentLibraryGroup = 0;
    FCurrentLibrarySection = 0;
    RefreshGroupList();
    RefreshSectionList();
    if (FLibrary->GetGroupCount() == 0)
        return;
    FCurrentLibraryGroup = 1;
    FGroups->setCurrentRow(0);
    RefreshSectionList();
    if (FLibrary->GetSectionCount(1) > 0) {
        FCurrentLibrarySection = 1;
        FSections->setCurrentRow(0);
    }
}

void TDlgID_394::SelectCurrentSection()
{
    if (!FSectionAdded)
        return;
    RefreshSectionList();
    FSections->setCurrentRow(FCurrentLibrarySection - 1);
}

void TDlgID_394::NewSection()
{
    if (FCurrentLibraryGroup < 1)
        return;
    FSectionAdded = false;
    const TSectie* chosen = FLibrary->GetSection(FCurrentLibraryGroup, FCurrentLibrarySection);
    try {
        if (chosen && OffersSectionDialog(chosen->GetShape()))
            EditRecord = chosen->ToFixedRecord();
        else
            ResetToNewRectangle(EditRecord);
    } catch (const EOverflow&) {
        ResetToNewRectangle(EditRecord);
    }
    SetRecordGroupName(EditRecord, FLibrary->GetGroupName(FCurrentLibraryGroup));
    SetRecordSectionName(EditRecord, "?");
    if (EditSectionRecord && EditSectionRecord(EditRecord)) {
        TSectie work;
        work.FromFixedRecord(EditRecord);
        StoreEditedSection(work);
    }
    SelectCurrentSection();
}

void TDlgID_394::SectionFromProject()
{
    if (FCurrentLibraryGroup < 1)
        return;
    FSectionAdded = false;
    TSectie work;
    if (AddSectionFromProject(work))
        StoreEditedSection(work);
    SelectCurrentSection();
}

void TDlgID_394::ChangeSection()
{
    TSectie* section = FLibrary->GetSection(FCurrentLibraryGroup, FCurrentLibrarySection);
    if (!section)
        return;
    const int shape = section->GetShape();
    if (OffersSectionDialog(shape)) {
        R rec;
        try {
            rec = section->ToFixedRecord();
        } catch (const EOverflow&) {
            return;
        }
        // The bars of the old name follow the section's name, whatever group they name.
        const std::string oldName = RawRecordSectionName(rec);
        EditRecord = rec;
        if (EditSectionRecord && EditSectionRecord(EditRecord)) {
            TSectie edited;
            edited.FromFixedRecord(EditRecord);
            TakeLibraryMaterial(*FLibrary, edited);
            section->Assign(&edited);
        }
        try {
            FBarUpdate->RenameSection(oldName, RawRecordSectionName(section->ToFixedRecord()));
        } catch (const EOverflow&) {
        }
    } else if (shape == shape::kUserPolygon) {
        auto work = std::make_unique<TSectie>();
        work->Assign(section);
        const std::string group = work->GetGroupName();
        EditSectionWithQuarvex(work);
        if (work) {
            work->SetGroupName(group);
            section->Assign(work.get());
        }
    }
    RefreshSectionList();
}

void TDlgID_394::DeleteSection()
{
    if (!FLibrary->GetSection(FCurrentLibraryGroup, FCurrentLibrarySection)) {
        SystemBeep(kBeepType);
        return;
    }
    FLibrary->DeleteSection(FCurrentLibraryGroup, FCurrentLibrarySection);
    FSections->setCurrentRow(-1);
    delete FSections->takeItem(FCurrentLibrarySection - 1);
    FCurrentLibrarySection = 0;
}

void TDlgID_394::PolygonSection()
{
    if (FCurrentLibraryGroup < 1)
        return;
    FSectionAdded = false;
    std::unique_ptr<TSectie> work;
    const TSectie* chosen = FLibrary->GetSection(FCurrentLibraryGroup, FCurrentLibrarySection);
    if (chosen && chosen->GetShape() == shape::kUserPolygon) {
        work = std::make_unique<TSectie>();
        work->Assign(chosen);
    }
    EditSectionWithQuarvex(work);
    if (work)
        StoreEditedSection(*work);
    SelectCurrentSection();
}

void TDlgID_394::StoreEditedSection(TSectie& section)
{
    const int g = FCurrentLibraryGroup;
    section.SetGroupName(FLibrary->GetGroupName(g));
    TakeLibraryMaterial(*FLibrary, section);
    FSectionAdded = true;
    if (!FAppendMode && FCurrentLibrarySection > 0) {
        FSections->setCurrentRow(-1);
        FLibrary->MergeSection(g, section, FCurrentLibrarySection, true);
        return;
    }
    if (FCurrentLibrarySection > 0)
        FSections->setCurrentRow(-1);
    FLibrary->MergeSection(g, section, FLibrary->GetSectionCount(g) + 1, true);
    FCurrentLibrarySection = FLibrary->GetSectionCount(g);
}

void TDlgID_394::ExportText()
{
    TFileDialogRequest request;
    request.Kind = TFileDialogKind::Save;
    request.Filter = Text(kTextFilter);
    request.DefaultExt = "TXT";
    request.InitialDir = StoredDialogFolder();
    if (!FileDialogs().Execute(request))
        return;
    // The export replaces a file of that name in one step: a failed export leaves it as it was.
    try {
        FLibrary->ExportText(request.FileName);
    } catch (const std::exception& e) {
        ShowFileNotSaved(request.FileName, e);
    }
    StoreDialogFolder(request.FileName);
}

void TDlgID_394::ImportText()
{
    TFileDialogRequest request;
    request.Kind = TFileDialogKind::Open;
    request.Filter = Text(kTextFilter);
    request.InitialDir = StoredDialogFolder();
    if (!FileDialogs().Execute(request))
        return;
    try {
        FLibrary->ImportText(request.FileName, ImportSectionRow, Text(kImportMessage));
    } catch (const std::exception& e) {
        ShowMessageBox(e.what(), "Veltrik", TMsgDlgType::mtError);
    }
    RefreshGroupList();
    RefreshSectionList();
    StoreDialogFolder(request.FileName);
}

void TDlgID_394::ConfirmBars()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    repaint();
    const auto ask = [](const std::string& group, const std::string& section) {
        std::string question = Text(kUpdateQuestion);
        try {
            question = FormatOneString(FormatOneString(question, group), section);
        } catch (const std::exception&) {
        }
        return MessageDlgCaptions(question, Text(kUpdateCaption), TMsgDlgType::mtWarning,
                                  {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, {Text(kYesCaption), Text(kNoCaption)},
                                  0) == mrYes;
    };
    // What the library changes in the bars (names, renamed groups, sections brought in line) is one undo
    // step, which gives back the results it discards; a library that changed no bar leaves the user's step.
    // Without a live model (a library edited on its own) there are no bars to change and no step to take.
    std::optional<TKeptUndoStep> step;
    if (AnalyseModel) {
        step.emplace(kSectionLibraryUndoAction);
        AddCommandStateToUndoStep();
    }
    if (FBarUpdate->Confirm(*FLibrary, ask)) {
        RedrawAllWindows();
        DiscardResults(-1, -1);
    }
    if (step)
        step->SettleBarChanges();
    FileMenuLink().RefreshDataWindow();
    RebuildUsedSectionsMenu();
    RebuildUsedMaterialsMenu();
    QApplication::restoreOverrideCursor();
}

void TDlgID_394::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelpFor(kFormName, CurrentLanguage);
        return;
    }
    TMyDialog::keyPressEvent(event);
}

void TDlgID_394::done(int result)
{
    // Only OK and Annuleer close the editor; OK only when it is enabled (a read-only library cannot be
    // confirmed).
    if (!FMayClose)
        return;
    const QWidget* ok = DialogItem(kOkItem);
    const bool confirmed = result == QDialog::Accepted && FConfirmed && ok && ok->isEnabled();
    if (confirmed && FLibrary)
        ConfirmBars();
    TMyDialog::done(confirmed ? QDialog::Accepted : QDialog::Rejected);
}

bool EditSectionLibraryDialog(TSektieBibliotheek& library, bool readOnly)
{
    TDlgID_394 dialog(QApplication::activeWindow());
    if (readOnly)
        dialog.SetReadOnly();
    dialog.SetLibrary(library);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace veltrik
