#include "analysis/forms/TDlgID_402.h"

#include <QButtonGroup>
#include <QEvent>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>

#include "analysis/ResultsState.h"
#include "base/forms/TMyDialog.h"
#include "base/forms/DialogItemMaker.h"
#include "base/ContextHelp.h"
#include "base/DialogItems.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/NumberFieldText.h"
#include "mainwindow/ResultsTable.h"
#include "model/FileState.h"
#include "model/NationalCodeDefaults.h"
#include "model/ResultCaptions.h"
#include "model/ShownResults.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int TextGroup = 401;
constexpr int MsgNotAWholeNumber = 128;
constexpr int KindButtons[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 48, 49};
// Short captions of the kind buttons, kinds 1..19.
const char* const KindCaptions[] = {"ux",  "uy", "uz",         "N",          "Vz",         "Vy",         "My",
                                    "Mz",  "Mx", "\xcf\x83+y", "\xcf\x83-y", "\xcf\x83+z", "\xcf\x83-z", "UC1",
                                    "UC2", "Ay", "Az",         "Awy",        "Awz"};

int KindOfButton(int Item)
{
    if (Item >= 3 && Item <= 19)
        return Item - 2;
    if (Item == 48)
        return 18;
    if (Item == 49)
        return 19;
    return 0;
}

int ButtonOfKind(int Kind)
{
    if (Kind >= 1 && Kind <= 17)
        return Kind + 2;
    return Kind == 18 ? 48 : Kind == 19 ? 49 : 0;
}

bool IsDisplacementKind(int32_t K)
{
    return K >= 1 && K <= 3;
}

bool IsOwnSwitchKind(int32_t K)
{
    return K >= 14 && K <= 19;
}

// The ScaleMode of kind K in a record.
int16_t ScaleModeOf(const TPlotOptions& Record, int32_t K)
{
    return Record.W(static_cast<size_t>(PlotSlotOffset(K) + TDlgID_402::ScaleModeField));
}

} // namespace

TDlgID_402::TDlgID_402(TPlotOptions& Record, QWidget* Parent) : TMyDialog(Parent), FRecord(Record), FWork(Record)
{
    setObjectName("DlgID_402");
    setWindowTitle(QString::fromUtf8("Toon gegevens plot"));
    auto* outer = new QVBoxLayout(this);

    auto* kinds = new QGridLayout();
    FKindButtons = new QButtonGroup(this);
    FKindButtons->setExclusive(true);
    int column = 0;
    for (int item : KindButtons) {
        auto* b = new QToolButton(this);
        b->setObjectName(DialogItemName(item));
        b->setText(QString::fromUtf8(KindCaptions[KindOfButton(item) - 1]));
        b->setCheckable(true);
        b->setMinimumSize(33, 33);
        FKindButtons->addButton(b, item);
        kinds->addWidget(b, 0, column++);
        connect(b, &QToolButton::clicked, this, [this, item] { Behandel(item); });
    }
    outer->addLayout(kinds);

    const TDialogItemMaker items(this, [this](int n) { Behandel(n); });
    auto check = [&items](int item, const char* caption) { return items.Check(item, caption); };
    auto label = [&items](int item, const char* caption) { return items.Label(item, caption); };

    auto* switchRow = new QHBoxLayout();
    switchRow->addWidget(check(35, ""));
    switchRow->addWidget(label(47, ""), 1);
    outer->addLayout(switchRow);

    auto* envelopes = new QGridLayout();
    envelopes->addWidget(label(41, "1\xc2\xb0 orde :"), 0, 0);
    envelopes->addWidget(check(38, "U.G.T."), 0, 1);
    envelopes->addWidget(check(39, "B.G.T. kar."), 0, 2);
    envelopes->addWidget(check(40, "B.G.T. q.-p."), 0, 3);
    envelopes->addWidget(label(44, "2\xc2\xb0 orde :"), 1, 0);
    envelopes->addWidget(check(42, "U.G.T."), 1, 1);
    envelopes->addWidget(check(43, "B.G.T. kar."), 1, 2);
    outer->addLayout(envelopes);

    outer->addWidget(check(20, "resultaatwaarden maxima"));
    outer->addWidget(check(21, "gunstigste toestand ook afbeelden"));
    outer->addWidget(check(22, "met inkleuring en schaal"));
    auto* scale = new QGridLayout();
    auto* basis = new QButtonGroup(this);
    auto radio = [&items, basis](int item, const char* caption) { return items.Radio(item, caption, basis); };
    scale->addWidget(radio(23, "max."), 0, 1);
    scale->addWidget(radio(26, "eigen maximum waarde :"), 1, 1);
    auto* ownMaximum = new QLineEdit(this);
    ownMaximum->setObjectName(DialogItemName(27));
    ownMaximum->hide();
    scale->addWidget(ownMaximum, 1, 2);
    scale->addWidget(radio(28, ""), 2, 1);
    QLabel* relative = label(29, "rel. doorbuiging, max : 1 /");
    relative->installEventFilter(this); // a click on the label chooses its radio button's basis
    scale->addWidget(relative, 2, 2);
    auto* deflectionLimit = new QLineEdit(this);
    deflectionLimit->setObjectName(DialogItemName(30));
    deflectionLimit->hide();
    scale->addWidget(deflectionLimit, 2, 3);
    scale->setColumnMinimumWidth(0, 16);
    outer->addLayout(scale);
    outer->addWidget(check(31, "met arcering"));
    outer->addWidget(label(24, ""));
    outer->addWidget(label(37, ""));

    auto* deflection = new QHBoxLayout();
    deflection->addWidget(label(32, "maximale uitwijking : "));
    auto* points = new QLineEdit(this);
    points->setObjectName(DialogItemName(33));
    points->setMaximumWidth(80);
    deflection->addWidget(points);
    deflection->addWidget(label(34, "schermpunten"));
    deflection->addStretch();
    outer->addLayout(deflection);

    auto* buttons = new QHBoxLayout();
    buttons->addWidget(MakeHelpToolButton(this, objectName().toStdString()));
    // F1 opens what "?" opens.
    InstallHelpKey(this, objectName().toStdString());
    buttons->addStretch();
    auto* ok = new QPushButton(QString::fromUtf8("OK"), this);
    ok->setObjectName(DialogItemName(1));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QString::fromUtf8("Annuleer"), this);
    cancel->setObjectName(DialogItemName(2));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { Behandel(1); });
    connect(cancel, &QPushButton::clicked, this, [this] { Behandel(2); });

    // FormCreate.
    DialogTextItems = MakeDialogItemSet({0, 1, 2, 20, 21, 22, 23, 26, 29, 31, 32, 34, 37, 38, 39, 40, 41, 42, 43, 44});
    SetTaalStrings(TextGroup);
    const std::pair<int, int> captions[] = {{38, 1}, {42, 1}, {39, 12}, {43, 12}, {40, 13}};
    for (const auto& [item, number] : captions) {
        std::string text;
        GetResultCaption(number, SteelCodeId, text, false);
        if (!text.empty())
            SetATItem(item, text);
    }
    FSelectedKind = ShownResultKind >= 1 && ShownResultKind <= 19 ? ShownResultKind : 1;
    UpdateItems();
    SetATItem(33, std::to_string(PlotMaxDeflectionPoints));
    SelectDialogItemText(33);
    for (int item : KindButtons)
        if (auto* b = findChild<QToolButton*>(DialogItemName(item))) {
            std::string hint = GetIndexedText(163, item);
            if (hint.empty())
                hint = FormatResultTitle(KindOfButton(item), FWork, false, false, 0);
            b->setToolTip(QString::fromStdString(hint));
        }
    ShowKindButton();
    FReady = true;
}

bool TDlgID_402::Edit(TPlotOptions& Record, QWidget* Parent)
{
    TDlgID_402 dialog(Record, Parent);
    return dialog.exec() == QDialog::Accepted;
}

int16_t TDlgID_402::Field(int Offset) const
{
    return FEntry.W(Offset);
}

void TDlgID_402::SetField(int Offset, int16_t Value)
{
    std::memcpy(FEntry.Bytes + Offset, &Value, sizeof Value);
}

void TDlgID_402::StoreEntry()
{
    SetPlotQuantityStyle(FSelectedKind, FEntry, FWork);
}

void TDlgID_402::ShowFlag(int Item, int16_t Value)
{
    auto* box = findChild<QCheckBox*>(DialogItemName(Item));
    if (!box)
        return;
    box->setEnabled(Value != -1);
    box->setChecked(Value != -1 && Value != 0);
}

void TDlgID_402::ShowKindButton()
{
    if (QAbstractButton* b = FKindButtons->button(ButtonOfKind(FSelectedKind)))
        b->setChecked(true);
}

void TDlgID_402::UpdateItems()
{
    const int32_t k = FSelectedKind;
    GetResultPlotEntry(k, FWork, FEntry);
    SetATItem(47, FormatResultTitle(k, FWork, true, false, 0));
    ShowFlag(20, Field(ShowValuesField));
    ShowFlag(21, Field(ShowFavourableField));
    ShowFlag(22, Field(ScaleModeField));
    const int16_t mode = Field(ScaleModeField);
    SetACtl(mode == 2 ? 26 : mode == 3 ? 28 : 23, 1);
    ShowFlag(31, Field(HatchingField));
    const bool relative = IsDisplacementKind(k) || (k >= 16 && k <= 19);
    for (int item : {28, 29, 30})
        relative ? ShowCtl(item) : HideDialogItem(item);
    HideDialogItem(30);

    const int16_t digits = Field(EnvelopeDigitsField);
    for (int i = 1; i <= 3; ++i) {
        const int modulus = static_cast<int>(std::pow(10, 4 - i));
        const double limit = 0.9 * std::pow(10, 3 - i);
        SetACtl(37 + i, digits % modulus >= limit ? 1 : 0);
    }
    const bool secondOrder = Field(SecondOrderField) != 1;
    if (IsOwnSwitchKind(k)) {
        for (int item = 38; item <= 44; ++item)
            HideDialogItem(item);
        ShowCtl(35);
        SetACtl(35, digits == 1 ? 1 : 0);
    } else {
        for (int item = 38; item <= 44; ++item)
            ShowCtl(item);
        HideDialogItem(35);
        if (IsDisplacementKind(k)) {
            DisableDItem(38);
            EnableDItem(39);
            EnableDItem(40);
            SetACtl(42, 0);
            DisableDItem(42);
            EnableDItem(43);
            SetACtl(43, secondOrder ? 1 : 0);
        } else {
            for (int item : {38, 39, 40, 42})
                EnableDItem(item);
            SetACtl(43, 0);
            DisableDItem(43);
            SetACtl(42, secondOrder ? 1 : 0);
        }
    }
    SetATItem(24, "");
    SetATItem(37, "");
    const int list = IsDisplacementKind(k) ? 3 : (k >= 16 && k <= 19) ? 4 : 0;
    if (list != 0)
        if (const std::string text = GetIndexedText(129, list); !text.empty())
            SetATItem(29, text);
}

void TDlgID_402::Behandel(int Item)
{
    if (!FReady)
        return;
    FReady = false;
    auto toggle = [this](int offset) {
        SetField(offset, Field(offset) != 0 ? 0 : 1);
        return Field(offset);
    };
    switch (Item) {
    case 1: {
        std::string text;
        GetATItem(33, text);
        if (IsIntegerText(text)) {
            PlotMaxDeflectionPoints = TextToInteger(text);
            FAccepted = true;
            FCloseAllowed = true;
        } else {
            MessageUi().Beep();
            ShowErrorNr(MsgNotAWholeNumber);
            SelectDialogItemText(33);
        }
        break;
    }
    case 2:
        FAccepted = false;
        FCloseAllowed = true;
        break;
    case 20:
        ShowFlag(20, toggle(ShowValuesField));
        StoreEntry();
        break;
    case 21:
        ShowFlag(21, toggle(ShowFavourableField));
        StoreEntry();
        break;
    case 22:
        ShowFlag(22, toggle(ScaleModeField));
        StoreEntry();
        break;
    case 31:
        ShowFlag(31, toggle(HatchingField));
        StoreEntry();
        break;
    case 23:
    case 26:
    case 28:
    case 29: {
        const int16_t mode = Item == 23 ? 1 : Item == 26 ? 2 : 3;
        if (mode != Field(ScaleModeField)) {
            SetField(ScaleModeField, mode);
            StoreEntry();
            UpdateItems();
        }
        break;
    }
    case 35:
        SetACtl(35, toggle(EnvelopeDigitsField) != 0 ? 1 : 0);
        StoreEntry();
        break;
    case 38:
    case 39:
    case 40: {
        const int i = Item - 37;
        const int digit = static_cast<int>(std::pow(10, 3 - i));
        const int16_t digits = Field(EnvelopeDigitsField);
        const bool set = digits % (digit * 10) >= 0.9 * digit;
        SetField(EnvelopeDigitsField, static_cast<int16_t>(set ? digits - digit : digits + digit));
        SetACtl(Item, set ? 0 : 1);
        StoreEntry();
        break;
    }
    case 42:
    case 43:
        if (Field(SecondOrderField) != 1) {
            SetField(SecondOrderField, 1);
            SetACtl(Item, 0);
        } else {
            SetField(SecondOrderField, 2);
            SetACtl(Item, 1);
        }
        StoreEntry();
        break;
    default: {
        const int kind = KindOfButton(Item);
        if (kind != 0 && kind != FSelectedKind) {
            FSelectedKind = kind;
            UpdateItems();
        }
        ShowKindButton();
        break;
    }
    }
    FReady = true;
    if (FCloseAllowed)
        done(FAccepted ? QDialog::Accepted : QDialog::Rejected);
}

bool TDlgID_402::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseButtonRelease && Watched->objectName() == DialogItemName(29))
        Behandel(29);
    return TMyDialog::eventFilter(Watched, Event);
}

void TDlgID_402::done(int Result)
{
    // Only OK with a valid deflection closes with Accepted; every other close leaves the caller as it was.
    if (Result == QDialog::Accepted && !FAccepted)
        return;
    if (FAccepted)
        CloseAccepted();
    TMyDialog::done(Result);
}

void TDlgID_402::CloseAccepted()
{
    // What the project saves of this dialog is the plot options (the result kind shown is not saved).
    const bool optionsChanged = !(FRecord == FWork);
    ShownResultKind = FSelectedKind;
    const bool redrawTable =
        FSelectedKind >= 16 && FSelectedKind <= 19 &&
        (ScaleModeOf(FRecord, 16) != ScaleModeOf(FWork, 16) || ScaleModeOf(FRecord, 17) != ScaleModeOf(FWork, 17));
    FRecord = FWork;
    if (ResultsAvailable)
        MainWindowLink().RedrawWindow(3);
    const int32_t tableKind = ResV();
    ChooseResultTableKind();
    if (ResV() != tableKind || redrawTable)
        MainWindowLink().RedrawWindow(5);
    UpdateStructureCaptions();
    MainWindowLink().UpdateControls();
    // Confirmed as they stood, the options change nothing the project holds.
    if (optionsChanged)
        MarkModelChanged();
}

} // namespace veltrik
