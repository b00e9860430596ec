#include "library/forms/TDlgID_340.h"

#include <QApplication>
#include <QKeyEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>
#include <optional>

#include "base/forms/DialogItemMaker.h"
#include "analysis/ResultsState.h"
#include "base/forms/TMyDialog.h"
#include "base/ContextHelp.h"
#include "base/DialogItems.h"
#include "base/FormatText.h"
#include "base/GeneralHelpers.h"
#include "base/LanguageTable.h"
#include "base/MessageTexts.h"
#include "base/NumberFieldText.h"
#include "library/LibraryFiles.h"
#include "library/MaterialLibraryEditing.h"
#include "model/ByteImage.h"
#include "model/FileState.h"
#include "model/TAnalyseModel.h"
#include "model/UndoSnapshot.h"
#include "platform/Messages.h"
#include "views/ProgramWindows.h"

namespace veltrik {

namespace {

constexpr int kTextGroup = 340;
constexpr int32_t kMaterialLibraryUndoAction = 42; // "material library"
constexpr int kNewTextGroup = 341;
constexpr int kOkItem = 1;
constexpr int kCancelItem = 2;
constexpr int kListItem = 3;
constexpr int kNewItem = 6;
constexpr int kDeleteItem = 7;
constexpr int kFirstValue = 9;
constexpr int kLastValue = 12;
constexpr int kPoissonItem = 10;
constexpr int kTimberKind = 3;
constexpr int kFirstKind = 19;
constexpr int kLastKind = 22;
constexpr int kKindOffset = 18;
constexpr int kNameItem = 4;
constexpr int kMsgBadValue = 129;
constexpr int kMsgNameExists = 130;
constexpr int kReadOnlyNote = 494;
constexpr int kUpdateQuestion = 563, kUpdateCaption = 564;
constexpr int kYesCaption = 342, kNoCaption = 343;
constexpr int kBeepType = 5;
const char* const kFormName = "DlgID_340";
// Quantity codes of E, Poisson's ratio, unit weight and thermal expansion.
constexpr int kValueCodes[4] = {10031, 10000, 10023, 10024};

std::string Text(int number)
{
    return GetLanguageText(0, number, CurrentLanguage);
}

QLabel* Label(QWidget* parent, int itemNr, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(DialogItemName(itemNr));
    return label;
}

} // namespace

TDlgID_340::TDlgID_340(QWidget* parent) : TMyDialog(parent)
{
    setObjectName(kFormName);
    setWindowTitle("Materiaal bibliotheek :");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    BuildLayout();
    FReady = false;
    FMayClose = false;
    DialogTextItems = MakeDialogItemSet({0, 1, 2, 5, 6, 7, 8, 14, 15, 17, 19, 20, 21, 22});
    SetTaalStrings(kTextGroup);
    DialogUnitItems = MakeDialogItemSet({13, 16, 18});
    SetEenhedenItems();
    setWindowTitle(windowTitle() + " \"" + QString::fromStdString(MaterialLibraryName) + "\"");
    if (MaterialRecordCount >= 1) {
        ShowMaterial(0);
    } else {
        ShowNoMaterial();
    }
    FillList();
    SelectDialogItemText(kFirstValue);
    FReady = true;
}

void TDlgID_340::BuildLayout()
{
    FList = new QListWidget(this);
    FList->setObjectName(DialogItemName(kListItem));
    connect(FList, &QListWidget::currentRowChanged, this, [this] { Behandel(kListItem); });

    auto* values = new QGridLayout;
    values->addWidget(Label(this, 5, "karakteristieken :"), 0, 0, 1, 3);
    const struct {
        int Caption, Edit, Unit;
        const char* Text;
        const char* UnitText;
    } rows[] = {{8, 9, 13, "Elast. mod.", "@10031"},
                {14, 10, 0, "Poisson", ""},
                {15, 11, 16, "Eigengewicht", "@10023"},
                {17, 12, 18, "Therm. coëff.", "@10024"}};
    int r = 1;
    for (const auto& row : rows) {
        values->addWidget(Label(this, row.Caption, QString::fromUtf8(row.Text)), r, 0);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(DialogItemName(row.Edit));
        edit->setAlignment(Qt::AlignRight);
        const int item = row.Edit;
        connect(edit, &QLineEdit::textEdited, this, [this, item] { Behandel(item); });
        values->addWidget(edit, r, 1);
        if (row.Unit > 0)
            values->addWidget(Label(this, row.Unit, row.UnitText), r, 2);
        ++r;
    }
    const char* kinds[] = {"staal", "beton", "hout", "ander"};
    auto* kindRow = new QHBoxLayout;
    for (int item = kFirstKind; item <= kLastKind; ++item) {
        auto* radio = new QRadioButton(kinds[item - kFirstKind], this);
        radio->setObjectName(DialogItemName(item));
        // The dialog switches the kinds itself: a material of an unknown kind shows none.
        radio->setAutoExclusive(false);
        connect(radio, &QRadioButton::clicked, this, [this, item] { Behandel(item); });
        kindRow->addWidget(radio);
    }
    values->addLayout(kindRow, r, 0, 1, 3);

    auto* newButton = new QPushButton("nieuw...", this);
    newButton->setObjectName(DialogItemName(kNewItem));
    newButton->setAutoDefault(false);
    auto* deleteButton = new QPushButton("verwijder", this);
    deleteButton->setObjectName(DialogItemName(kDeleteItem));
    deleteButton->setAutoDefault(false);
    connect(newButton, &QPushButton::clicked, this, [this] { Behandel(kNewItem); });
    connect(deleteButton, &QPushButton::clicked, this, [this] { Behandel(kDeleteItem); });
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(newButton);
    listButtons->addWidget(deleteButton);
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(FList);
    listColumn->addLayout(listButtons);

    auto* note = new QLabel(this);
    note->setObjectName("Label1");
    note->setWordWrap(true);
    note->setStyleSheet("color: blue");
    note->hide();

    auto* valueColumn = new QVBoxLayout;
    valueColumn->addLayout(values);
    valueColumn->addWidget(note);
    valueColumn->addStretch();

    const TOkCancelHelp buttons = MakeOkCancelHelp(
        this, kFormName, [this](int item) { Behandel(item); }, true);
    buttons.Ok->setDefault(true);

    auto* top = new QHBoxLayout;
    top->addLayout(listColumn);
    top->addLayout(valueColumn);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(buttons.Row);
    main->setSizeConstraint(QLayout::SetFixedSize);
}

void TDlgID_340::SetReadOnly()
{
    if (auto* note = findChild<QLabel*>("Label1")) {
        note->setText(QString::fromStdString(Text(kReadOnlyNote)));
        note->show();
    }
    if (QWidget* ok = DialogItem(kOkItem))
        ok->setEnabled(false);
}

void TDlgID_340::SetKindButtons(int kind)
{
    for (int item = kFirstKind; item <= kLastKind; ++item)
        SetACtl(item, item == kind + kKindOffset ? 1 : 0);
    // Timber is far from isotropic: its value 2 only sets the shear modulus the analysis takes (E / (2 (1 +
    // value))) to the Gmean of its class, and is no Poisson's ratio. The row shows no number for it and
    // keeps the stored value.
    auto* poisson = qobject_cast<QLineEdit*>(DialogItem(kPoissonItem));
    if (!poisson)
        return;
    const bool timber = kind == kTimberKind;
    poisson->setEnabled(!timber);
    if (timber)
        poisson->clear();
    else if (FSelected >= 0)
        SetARItemE(kPoissonItem, kValueCodes[1], MaterialValue(MaterialRecordList[static_cast<size_t>(FSelected)], 2));
}

bool TDlgID_340::ValuesAreNumbers(int& Bad)
{
    for (int item = kFirstValue; item <= kLastValue; ++item) {
        if (item == kPoissonItem && !DialogItem(item)->isEnabled())
            continue; // timber: no ratio shown, the stored value stays
        if (!checkReal(item, item, Bad))
            return false;
    }
    return true;
}

bool TDlgID_340::ValuesAreSound()
{
    static constexpr int kMessages[] = {mtxMaterialModulusNotPositive, mtxMaterialPoissonOutOfRange,
                                        mtxMaterialWeightNegative};
    for (int i = 0; i < MaterialRecordCount; ++i) {
        const TFixedMaterialRecord& m = MaterialRecordList[static_cast<size_t>(i)];
        const int fault = MaterialValueFault(m);
        if (fault == 0)
            continue;
        // The material comes into view with the field to mend.
        FList->setCurrentRow(i);
        ShowMaterial(i);
        const int message = kMessages[fault - 1];
        ShowMessageBox(MessageText(message, {RawMaterialName(m)}), DialogCaption(), TMsgDlgType::mtError,
                       {TMsgDlgBtn::mbOK}, message);
        SelectDialogItemText(kFirstValue + fault - 1);
        return false;
    }
    return true;
}

void TDlgID_340::ShowMaterial(int index)
{
    FSelected = index;
    const TFixedMaterialRecord& m = MaterialRecordList[static_cast<size_t>(index)];
    for (int k = 0; k < 4; ++k)
        SetARItemE(kFirstValue + k, kValueCodes[k], MaterialValue(m, k + 1));
    SetKindButtons(MaterialKind(m));
}

void TDlgID_340::ShowNoMaterial()
{
    FSelected = -1;
    for (int k = 0; k < 4; ++k)
        SetARItemE(kFirstValue + k, kValueCodes[k], 0);
    SetKindButtons(0);
}

void TDlgID_340::FillList()
{
    for (int i = 0; i < MaterialRecordCount; ++i) {
        const QString name = QString::fromStdString(byteimage::GetShortString(
            MaterialRecordList[static_cast<size_t>(i)].Bytes, TFixedMaterialRecord::kName, MaterialNameLength));
        if (i < FList->count())
            FList->item(i)->setText(name);
        else
            FList->addItem(name);
    }
    if (FSelected >= 0)
        FList->setCurrentRow(FSelected);
    while (FList->count() > MaterialRecordCount)
        delete FList->takeItem(FList->count() - 1);
}

void TDlgID_340::Behandel(int itemNr)
{
    if (FReady) {
        FReady = false;
        int bad = 0;
        switch (itemNr) {
        case kOkItem:
            if (!ValuesAreNumbers(bad)) {
                ShowInvalidItem(bad, kMsgBadValue);
            } else if (ValuesAreSound()) {
                FMayClose = true;
            }
            break;
        case kCancelItem:
            FMayClose = true;
            break;
        case kListItem:
            ListClicked();
            break;
        case kNewItem:
            NewMaterial();
            break;
        case kDeleteItem:
            DeleteMaterial();
            break;
        default:
            if (itemNr >= kFirstValue && itemNr <= kLastValue) {
                ValueChanged(itemNr);
            } else if (itemNr >= kFirstKind && itemNr <= kLastKind) {
                if (FSelected < 0) {
                    SetKindButtons(0);
                    break;
                }
                TFixedMaterialRecord& m = MaterialRecordList[static_cast<size_t>(FSelected)];
                if (MaterialKind(m) != itemNr - kKindOffset)
                    SetMaterialKind(m, static_cast<int16_t>(itemNr - kKindOffset));
                SetKindButtons(MaterialKind(m));
            }
            break;
        }
        FReady = true;
    }
    if (FMayClose && (itemNr == kOkItem || itemNr == kCancelItem))
        done(itemNr == kOkItem ? QDialog::Accepted : QDialog::Rejected);
}

void TDlgID_340::ListClicked()
{
    const int i = FList->currentRow();
    if (i < 0) {
        ShowNoMaterial();
        return;
    }
    if (i == FSelected || i >= MaterialRecordCount)
        return;
    ShowMaterial(i);
    SelectDialogItemText(kFirstValue);
}

void TDlgID_340::NewMaterial()
{
    TDlgID_341 dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int position = InsertMaterialByName(dialog.NewMaterialName());
    FSelected = position;
    for (int k = 0; k < 4; ++k)
        SetARItemE(kFirstValue + k, kValueCodes[k], 0);
    SelectDialogItemText(kFirstValue);
    SetKindButtons(1);
    FillList();
}

void TDlgID_340::DeleteMaterial()
{
    if (FSelected < 0) {
        SystemBeep(kBeepType);
        return;
    }
    FSelected = DeleteMaterialAt(FSelected);
    FillList();
    if (FSelected >= 0) {
        const TFixedMaterialRecord& m = MaterialRecordList[static_cast<size_t>(FSelected)];
        for (int k = 0; k < 4; ++k)
            SetARItemE(kFirstValue + k, kValueCodes[k], MaterialValue(m, k + 1));
        SetKindButtons(MaterialKind(m));
    }
}

void TDlgID_340::ValueChanged(int itemNr)
{
    if (FSelected < 0)
        return;
    std::string text;
    GetATItem(itemNr, text);
    if (!IsRealTextShort(text)) {
        SystemBeep(kBeepType);
        return;
    }
    double value = 0;
    GetARItemE(itemNr, kValueCodes[itemNr - kFirstValue], value);
    if (!FitsReal48(value)) {
        SystemBeep(kBeepType);
        return;
    }
    SetMaterialValue(MaterialRecordList[static_cast<size_t>(FSelected)], itemNr - kFirstValue + 1, value);
}

void TDlgID_340::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelpFor(kFormName, CurrentLanguage);
        return;
    }
    TMyDialog::keyPressEvent(event);
}

void TDlgID_340::done(int result)
{
    // OK closes only after its check; Cancel, Escape and the close box cancel.
    if (result == QDialog::Accepted && !FMayClose)
        return;
    if (!FClosed) {
        FClosed = true;
        const auto ask = [](const std::string& name) {
            std::string question = Text(kUpdateQuestion);
            try {
                question = FormatOneString(question, name);
            } catch (const std::exception&) {
            }
            return MessageDlgCaptions(question, Text(kUpdateCaption), TMsgDlgType::mtWarning,
                                      {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, {Text(kYesCaption), Text(kNoCaption)},
                                      0) == mrYes;
        };
        // The materials brought in line in the bars are one undo step, which gives back the results it
        // discards; no bar changed, the user's step stays.
        // Without a live model (a library edited on its own) there are no bars to change and no step to take.
        std::optional<TKeptUndoStep> step;
        if (AnalyseModel) {
            step.emplace(kMaterialLibraryUndoAction);
            AddCommandStateToUndoStep();
        }
        if (OfferMaterialBarUpdates(ask)) {
            RedrawAllWindows();
            DiscardResults(-1, -1);
            FileMenuLink().RefreshDataWindow();
            RebuildUsedMaterialsMenu();
        }
        if (step)
            step->SettleBarChanges();
    }
    TMyDialog::done(result);
}

// ---- new material ----

TDlgID_341::TDlgID_341(QWidget* parent) : TMyDialog(parent)
{
    setObjectName("DlgID_341");
    setWindowTitle("Nieuw materiaal :");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(DialogItemName(kNameItem));
    // A stored name holds 20 characters: the name tested for a duplicate is the name stored.
    edit->setMaxLength(static_cast<int>(MaterialNameLength));
    connect(edit, &QLineEdit::textChanged, this, [this] { Behandel(kNameItem); });
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName(DialogItemName(kOkItem));
    ok->setDefault(true);
    auto* cancel = new QPushButton("Annuleer", this);
    cancel->setObjectName(DialogItemName(kCancelItem));
    connect(ok, &QPushButton::clicked, this, [this] { Behandel(kOkItem); });
    connect(cancel, &QPushButton::clicked, this, [this] { Behandel(kCancelItem); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* main = new QVBoxLayout(this);
    main->addWidget(edit);
    main->addLayout(buttons);
    FMayClose = false;
    FReady = false;
    DialogTextItems = MakeDialogItemSet({0, 1, 2});
    SetTaalStrings(kNewTextGroup);
    edit->clear();
    FName.clear();
    edit->setFocus();
    FReady = true;
}

void TDlgID_341::Behandel(int itemNr)
{
    if (!FReady)
        return;
    if (itemNr == kNameItem) {
        std::string text;
        GetATItem(kNameItem, text);
        FName = byteimage::ShortStringBytes(text, MaterialNameLength);
        return;
    }
    if (itemNr == kCancelItem) {
        FMayClose = true;
        FAccepted = false;
        done(QDialog::Rejected);
        return;
    }
    if (itemNr != kOkItem || FName.empty())
        return;
    if (MaterialRecordCount > 0 && MaterialNameInList(FName)) {
        ShowErrorNr(kMsgNameExists);
        return;
    }
    FMayClose = true;
    FAccepted = true;
    done(QDialog::Accepted);
}

void TDlgID_341::done(int result)
{
    if (result == QDialog::Accepted && !FAccepted)
        return;
    TMyDialog::done(result);
}

bool EditMaterialRecordsDialog(bool readOnly)
{
    TDlgID_340 dialog(QApplication::activeWindow());
    if (readOnly)
        dialog.SetReadOnly();
    return dialog.exec() == QDialog::Accepted;
}

} // namespace veltrik
