#include "design/forms/TDlgID_401.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "analysis/ResultsState.h"
#include "base/forms/TMyDialog.h"
#include "base/forms/DialogItemMaker.h"
#include "base/ContextHelp.h"
#include "base/DialogItems.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/NumberFieldText.h"
#include "base/UnitTable.h"
#include "design/PlotMaximum.h"
#include "design/forms/TDebugRelDoorbDlg.h"
#include "design/forms/TStaafGroepVisualisatie.h"
#include "files/FileCommandSettings.h"
#include "files/StructureCaptions.h"
#include "input/PlotOptionsEditing.h"
#include "mainwindow/ResultsTable.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/ShownResults.h"
#include "model/StructureShape.h"
#include "platform/Messages.h"
#include "platform/TIniFile.h"
#include "platform/forms/QtDialogStacking.h"

namespace veltrik {

namespace {

constexpr int kTextGroup = 401;
constexpr int kCaptionText = 603;
constexpr int kRelativeText = 688;
// Before the structure has results of the kind shown: what the maximum and the relative deflection say.
constexpr int kNoValuesYetText = 35420;
constexpr int kNoRelativeText = 35421;
constexpr int kMsgNotAWholeNumber = 128;
constexpr int kAllKindsTitle = 23;
constexpr double kNoLimit = -1.0;
constexpr double kLimitTolerance = 1e-10;
constexpr double kNoRelative = 1e-20;
constexpr double kLargestProposal = 1e6;
constexpr double kDefaultProposal = 200;
constexpr int kAllKinds = 19;

constexpr int kKindButtons[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 48, 49};
const char* const kKindCaptions[] = {"Dx",   "Dy",   "Dz",   "N",      "Vz",   "Vy", "My", "Mz",  "Tx", "+xz",
                                     "- xz", "+ yz", "- yz", "Weerst", "Knik", "Ay", "Az", "Awy", "Awz"};
// The axis each kind's hint names, empty for none.
const char* const kKindAxes[] = {"X",   "Y",   "Z",   "", "z", "y",   "y",   "z",   "",   "x-z",
                                 "x-z", "x-y", "x-y", "", "",  "x-y", "x-z", "x-y", "x-z"};
// The out-of-plane kinds: hidden while the structure is a frame in the plane XY.
constexpr int kHiddenKinds[] = {3, 6, 8, 9, 12, 13, 18};
constexpr QuantityCode kKindCodes[] = {0,     10002, 10002, 10002, 10011, 10011, 10011, 10013, 10013, 10013,
                                       10041, 10041, 10041, 10041, 10000, 10000, 10042, 10042, 10043, 10043};

int KindOfButton(int Item)
{
    if (Item >= 3 && Item <= 19)
        return Item - 2;
    return Item == 48 || Item == 49 ? Item - 30 : 0;
}

int ButtonOfKind(int Kind)
{
    return Kind >= 18 ? Kind + 30 : Kind + 2;
}

bool IsDisplacement(int32_t K)
{
    return K >= 1 && K <= 3;
}
bool HasLimitControls(int32_t K)
{
    return IsDisplacement(K) || (K >= 16 && K <= 19);
}

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The word that shows the developer windows; none when the program ini holds none.
std::string AccessWord()
{
    try {
        return TIniFile(ProgramIniFileName()).ReadString("Developer", "AccessWord", "");
    } catch (...) {
        return {};
    }
}

} // namespace

TDlgID_401::TDlgID_401(TPlotOptions& Record, QWidget* Parent) : TMyDialog(Parent), FRecord(Record), FWork(Record)
{
    setObjectName("DlgID_401");
    setWindowTitle(QString::fromUtf8("Toon gegevens plot"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* outer = new QVBoxLayout(this);

    auto* kinds = new QHBoxLayout();
    FKindButtons = new QButtonGroup(this);
    FKindButtons->setExclusive(true);
    for (int item : kKindButtons) {
        auto* b = new QToolButton(this);
        b->setObjectName(DialogItemName(item));
        b->setText(QString::fromUtf8(kKindCaptions[KindOfButton(item) - 1]));
        b->setCheckable(true);
        b->setMinimumSize(33, 33);
        FKindButtons->addButton(b, item);
        kinds->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, item] { Behandel(item); });
    }
    auto* all = new QToolButton(this);
    all->setObjectName(DialogItemName(50));
    all->setCheckable(true);
    all->setMinimumSize(33, 33);
    FKindButtons->addButton(all, 50);
    kinds->addWidget(all);
    kinds->addStretch();
    connect(all, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    outer->addLayout(kinds);

    const TDialogItemMaker items(this, [this](int n) { Behandel(n); });
    auto label = [&items](int item, const char* caption) { return items.Label(item, caption); };
    auto check = [&items](int item, const char* caption) { return items.Check(item, caption); };
    outer->addWidget(label(47, ""));
    outer->addWidget(check(20, "resultaatwaarden maxima"));
    outer->addWidget(check(21, "gunstigste toestand ook afbeelden"));
    outer->addWidget(check(22, "met inkleuring en schaal"));

    auto* scale = new QGridLayout();
    FScaleButtons = new QButtonGroup(this);
    auto radio = [&items, this](int item, const char* caption) { return items.Radio(item, caption, FScaleButtons); };
    scale->setColumnMinimumWidth(0, 16);
    scale->addWidget(radio(23, "max."), 0, 1);
    scale->addWidget(radio(26, "eigen maximum waarde :"), 1, 1);
    auto* own = new QLineEdit(this);
    own->setObjectName(DialogItemName(27));
    own->setMaximumWidth(100);
    connect(own, &QLineEdit::textEdited, this, [this] { Behandel(27); });
    scale->addWidget(own, 1, 2);
    scale->addWidget(radio(28, ""), 2, 1);
    QLabel* relative = label(29, "rel. doorbuiging, max : 1 /");
    relative->installEventFilter(this); // a click on the label chooses its basis
    scale->addWidget(relative, 2, 2);
    auto* limit = new QLineEdit(this);
    limit->setObjectName(DialogItemName(30));
    limit->setMaximumWidth(100);
    connect(limit, &QLineEdit::textEdited, this, [this] { Behandel(30); });
    scale->addWidget(limit, 2, 3);
    outer->addLayout(scale);

    FPanel1 = new QWidget(this);
    FPanel1->setObjectName("Panel1");
    auto* panel = new QHBoxLayout(FPanel1);
    panel->setContentsMargins(24, 0, 0, 0);
    FPanelButtons = new QButtonGroup(this);
    FRadioButton1 = new QRadioButton(QString::fromUtf8("waarde"), FPanel1);
    FRadioButton1->setObjectName("RadioButton1");
    FRadioButton2 = new QRadioButton(QString::fromUtf8("grootste van de structuur"), FPanel1);
    FRadioButton2->setObjectName("RadioButton2");
    FPanelButtons->addButton(FRadioButton1);
    FPanelButtons->addButton(FRadioButton2);
    panel->addWidget(FRadioButton1);
    panel->addWidget(FRadioButton2);
    panel->addStretch();
    connect(FRadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(FRadioButton2, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    outer->addWidget(FPanel1);
    outer->addWidget(check(31, "met arcering"));

    outer->addWidget(label(24, ""));
    outer->addWidget(label(37, "max. in staaf "));
    FLabel1 = new QLabel(this);
    FLabel1->setObjectName("Label1");
    outer->addWidget(FLabel1);

    auto* points = new QHBoxLayout();
    points->addWidget(label(32, "maximale uitwijking : "));
    auto* pointsEdit = new QLineEdit(this);
    pointsEdit->setObjectName(DialogItemName(33));
    pointsEdit->setMaximumWidth(80);
    points->addWidget(pointsEdit);
    points->addWidget(label(34, "schermpunten"));
    points->addStretch();
    outer->addLayout(points);

    auto* buttons = new QHBoxLayout();
    buttons->addWidget(MakeHelpToolButton(this, objectName().toStdString()));
    // F1 opens what "?" opens.
    InstallHelpKey(this, objectName().toStdString());
    FSpeedButton1 = new QToolButton(this);
    FSpeedButton1->setObjectName("SpeedButton1");
    FSpeedButton1->setText("L/n ?");
    FSpeedButton1->hide();
    FSpeedButton2 = new QToolButton(this);
    FSpeedButton2->setObjectName("SpeedButton2");
    FSpeedButton2->setText("Groepen");
    FSpeedButton2->hide();
    buttons->addWidget(FSpeedButton1);
    buttons->addWidget(FSpeedButton2);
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
    // The developer windows: the plot-data dialog steps aside while one is open.
    auto developerWindow = [this](auto open) {
        TWindowSteppedAside aside(this);
        open();
    };
    connect(FSpeedButton1, &QToolButton::clicked, this,
            [developerWindow, this] { developerWindow([this] { TDebugRelDoorbDlg(this).exec(); }); });
    connect(FSpeedButton2, &QToolButton::clicked, this,
            [developerWindow, this] { developerWindow([this] { TStaafGroepVisualisatie(this).exec(); }); });

    // FormCreate.
    DialogTextItems = MakeDialogItemSet({0, 1, 2, 20, 21, 22, 23, 26, 29, 31, 32, 34, 37, 38, 39, 40, 41, 42, 43, 44});
    SetTaalStrings(kTextGroup);
    if (const std::string caption = GetLanguageText(0, kCaptionText, CurrentLanguage); !caption.empty())
        setWindowTitle(QString::fromStdString(caption));
    const std::string allCaption = GetIndexedText(kTextGroup, 50).empty()
                                       ? GetLanguageText(kTextGroup, 50, CurrentLanguage)
                                       : GetIndexedText(kTextGroup, 50);
    all->setText(QString::fromStdString(allCaption.empty() ? "Alle" : allCaption));
    GetATItem(37, FMaxCaption);
    FKind = ShownResultKind;
    if (FKind >= 20 && FKind <= 22)
        FKind = 2;
    if (FKind < 1 || FKind > kAllKinds)
        FKind = 2;
    FillKindControls();
    SetATItem(33, std::to_string(PlotMaxDeflectionPoints));
    SelectDialogItemText(33);
    for (int item : kKindButtons) {
        auto* b = findChild<QToolButton*>(DialogItemName(item));
        const int kind = KindOfButton(item);
        std::string hint = GetIndexedText(163, item);
        if (!hint.empty() && kKindAxes[kind - 1][0] != '\0') {
            try {
                hint = FormatOneString(hint, kKindAxes[kind - 1]);
            } catch (...) {
                // A hint without its argument stays as the language file has it.
            }
        }
        if (hint.empty())
            hint = FormatResultTitle(kind, FWork, false, false, 0);
        b->setToolTip(QString::fromStdString(hint));
    }
    PressKindButton();
    // A structure that leaves the plane XY bends, shears and twists about the other axes as well.
    if (!StructureLeavesPlaneXY())
        for (int kind : kHiddenKinds)
            findChild<QToolButton*>(DialogItemName(ButtonOfKind(kind)))->hide();
#ifndef NDEBUG
    // A developer build shows the developer windows.
    FSpeedButton1->show();
    FSpeedButton2->show();
#endif
    FGuard = false;
}

bool TDlgID_401::Edit(TPlotOptions& Record, QWidget* Parent)
{
    TDlgID_401 dialog(Record, Parent);
    return dialog.exec() == QDialog::Accepted;
}

QCheckBox* TDlgID_401::Box(int Item) const
{
    return findChild<QCheckBox*>(DialogItemName(Item));
}

void TDlgID_401::ShowFlag(int Item, int16_t Value)
{
    QCheckBox* box = Box(Item);
    box->setTristate(false);
    box->setEnabled(Value != -1);
    box->setChecked(Value != -1 && Value != 0);
}

void TDlgID_401::StoreStyle()
{
    WritePlotStyle(FWork, FKind, FStyle);
}

void TDlgID_401::ClearPanelChoice()
{
    FPanelButtons->setExclusive(false);
    FRadioButton1->setChecked(false);
    FRadioButton2->setChecked(false);
    FPanelButtons->setExclusive(true);
}

void TDlgID_401::PressKindButton()
{
    if (FKind >= 1 && FKind <= kAllKinds)
        if (QAbstractButton* b = FKindButtons->button(ButtonOfKind(FKind)))
            b->setChecked(true);
}

bool TDlgID_401::ReadNumber(int Item, double& Value) const
{
    std::string text;
    GetATItem(Item, text);
    if (!IsRealTextShort(text))
        return false;
    Value = TextToRealShort(text);
    return true;
}

void TDlgID_401::FillKindControls()
{
    const int32_t k = FKind;
    for (int item : {23, 24, 26, 27, 28, 29, 30, 37})
        ShowCtl(item);
    FStyle = ReadPlotStyle(FWork, k);
    SetATItem(47, FormatResultTitle(k, FWork, true, false, 0));
    for (int item : {20, 21, 22})
        Box(item)->setEnabled(true);
    ShowFlag(20, FStyle.ShowMaxValues);
    ShowFlag(21, FStyle.ShowFavourable);
    ShowFlag(22, FStyle.ScaleMode);
    const int scaleItem = FStyle.ScaleMode <= 1 ? 23 : FStyle.ScaleMode == 2 ? 26 : 28;
    FScaleButtons->button(scaleItem)->setChecked(true);
    ShowFlag(31, FStyle.Hatching);
    for (int item : {28, 29, 30})
        HasLimitControls(k) ? ShowCtl(item) : HideDialogItem(item);
    SetARItemE(27, kKindCodes[k], FStyle.OwnMaximum);
    if (HasLimitControls(k))
        SetARItemE(30, 10000, ReadPlotLimit(FWork, k));
    FPanel1->setVisible(IsDisplacement(k));
    ShowPlotMaximum(); // shows the relative deflection of a displacement where there is one
    if (!IsDisplacement(k))
        return;
    ClearPanelChoice();
    double proposal = FLargestRelative > kNoRelative ? 1 / FLargestRelative : kDefaultProposal;
    if (proposal > kLargestProposal)
        proposal = kDefaultProposal;
    const double limit = ReadPlotLimit(FWork, k);
    const bool own = std::fabs(limit - kNoLimit) < kLimitTolerance;
    SetATItem(30,
              own ? std::to_string(static_cast<int64_t>(std::nearbyint(proposal))) : FormatQuantityShort(10000, limit));
    if (FStyle.ScaleMode == 3)
        (own ? FRadioButton2 : FRadioButton1)->setChecked(true);
}

void TDlgID_401::ShowPlotMaximum()
{
    const TPlotMaximum m = FindPlotMaximum(FKind, FWork, MainWindowLink().ResultSeriesText());
    FLargestRelative = m.LargestRelative;
    // No values yet: a sentence that says so, not a lone "?", and no bar and no ratio to name.
    const bool values = m.Bar > 0 || m.Text != "?";
    SetATItem(24, values ? m.Text : GetLanguageText(0, kNoValuesYetText, CurrentLanguage));
    if (IsDisplacement(FKind)) {
        const std::string text = GetLanguageText(0, kRelativeText, CurrentLanguage);
        if (m.LargestRelative > kNoRelative)
            FLabel1->setText(QString::fromStdString(
                text + " " + std::to_string(static_cast<int64_t>(std::nearbyint(1 / m.LargestRelative)))));
        else
            FLabel1->setText(QString::fromStdString(GetLanguageText(0, kNoRelativeText, CurrentLanguage)));
        FLabel1->setVisible(values);
    } else {
        FLabel1->hide();
    }
    if (IsDisplacement(FKind))
        SetATItem(29, GetIndexedText(129, 1));
    else if (FKind >= 16 && FKind <= 19)
        SetATItem(29, GetIndexedText(129, 2));
    SetATItem(37, FMaxCaption + (m.Bar > 0 ? std::to_string(m.Bar) : std::string()));
    if (m.Bar > 0)
        ShowCtl(37);
    else
        HideDialogItem(37);
}

void TDlgID_401::Behandel(int Item)
{
    if (FGuard)
        return;
    FGuard = true;
    const bool allKinds = FKind == 0;
    auto flagOf = [this](int item) -> int16_t& {
        switch (item) {
        case 20:
            return FStyle.ShowMaxValues;
        case 21:
            return FStyle.ShowFavourable;
        case 22:
            return FStyle.ScaleMode;
        default:
            return FStyle.Hatching;
        }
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
            ShowInvalidItem(33, kMsgNotAWholeNumber);
        }
        break;
    }
    case 2:
        FAccepted = false;
        FCloseAllowed = true;
        break;
    case 20:
    case 21:
    case 22:
    case 31:
        if (allKinds) {
            QCheckBox* box = Box(Item);
            const bool checked = box->checkState() == Qt::Checked;
            box->setTristate(false);
            box->setChecked(checked);
            FAllKinds[static_cast<size_t>(Item)] = checked ? 1 : 0;
            if (Item == 22 && checked) {
                FAllKinds[23] = 1;
                FScaleButtons->button(23)->setChecked(true);
            }
            ApplyAllKindsChoices();
        } else {
            int16_t& flag = flagOf(Item);
            flag = flag == 0 ? 1 : 0;
            ShowFlag(Item, flag);
            StoreStyle();
        }
        break;
    case 23:
    case 26:
        if (!allKinds && FStyle.ScaleMode != (Item == 23 ? 1 : 2)) {
            FStyle.ScaleMode = Item == 23 ? 1 : 2;
            ClearPanelChoice();
            StoreStyle();
            FillKindControls();
        }
        if (Item == 26)
            SelectDialogItemText(27);
        break;
    case 27: {
        CheckAccessWord();
        double v = 0;
        if (allKinds || !ReadNumber(27, v))
            break;
        GetARItemE(27, kKindCodes[FKind], FStyle.OwnMaximum);
        if (FStyle.ScaleMode == 2) {
            StoreStyle();
        } else {
            FStyle.ScaleMode = 2;
            ClearPanelChoice();
            StoreStyle();
            FillKindControls();
        }
        break;
    }
    case 28:
    case 29:
        if (!allKinds && FStyle.ScaleMode != 3) {
            FStyle.ScaleMode = 3;
            StoreStyle();
            FillKindControls();
            SelectDialogItemText(30);
        }
        break;
    case 30: {
        double v = 0;
        if (allKinds || !ReadNumber(30, v) || !HasLimitControls(FKind))
            break;
        WritePlotLimit(FWork, FKind, v);
        if (FStyle.ScaleMode == 3) {
            StoreStyle();
            if (IsDisplacement(FKind))
                FRadioButton1->setChecked(true);
        } else {
            FStyle.ScaleMode = 3;
            StoreStyle();
            FillKindControls();
        }
        break;
    }
    default: {
        const int kind = KindOfButton(Item);
        if (kind != 0 && kind != FKind) {
            FKind = kind;
            ShowCtl(27);
            FillKindControls();
            SelectDialogItemText(27);
        }
        PressKindButton();
        break;
    }
    }
    FGuard = false;
    if (FCloseAllowed)
        done(FAccepted ? QDialog::Accepted : QDialog::Rejected);
}

void TDlgID_401::CheckAccessWord()
{
    std::string text;
    GetATItem(27, text);
    const std::string word = AccessWord();
    if (!word.empty() && !IsRealTextShort(text) && Lower(text) == Lower(word))
        FSpeedButton2->show();
}

void TDlgID_401::RadioButton1Click()
{
    if (FGuard || !IsDisplacement(FKind))
        return;
    FGuard = true;
    if (FRadioButton1->isChecked()) {
        double v = 0;
        if (ReadNumber(30, v))
            WritePlotLimit(FWork, FKind, v);
    } else if (FRadioButton2->isChecked()) {
        WritePlotLimit(FWork, FKind, kNoLimit);
    }
    if (FStyle.ScaleMode == 3) {
        StoreStyle();
    } else {
        FStyle.ScaleMode = 3;
        StoreStyle();
        FillKindControls();
    }
    FScaleButtons->button(28)->setChecked(true);
    FGuard = false;
}

void TDlgID_401::BitBtn1Click()
{
    if (FGuard)
        return;
    FGuard = true;
    EnableDItem(21);
    Box(21)->setEnabled(true);
    int c20 = 0, c21 = 0, c22 = 0, c31 = 0, notApplicable = 0;
    for (int32_t k = 1; k <= kAllKinds; ++k) {
        const TPlotStyleValues s = ReadPlotStyle(FWork, k);
        c20 += s.ShowMaxValues == 0;
        c21 += s.ShowFavourable == 0;
        c22 += s.ScaleMode == 0;
        c31 += s.Hatching == 0;
        notApplicable += s.ShowFavourable == -1;
    }
    SetATItem(47, FormatResultTitle(kAllKindsTitle, FWork, true, false, 0));
    auto show = [this](int item, bool checked, bool grey) {
        QCheckBox* box = Box(item);
        box->setEnabled(true);
        box->setTristate(grey);
        box->setCheckState(grey ? Qt::PartiallyChecked : checked ? Qt::Checked : Qt::Unchecked);
    };
    const int some = kAllKinds - 1; // some but not all of the 19 kinds
    show(20, c20 == 0, c20 >= 1 && c20 <= some);
    show(22, c22 == 0, c22 >= 1 && c22 <= some);
    show(31, c31 == 0, c31 >= 1 && c31 <= some);
    show(21, FAllKinds[21] == 1, c21 >= 1 && c21 <= some - notApplicable);
    for (int item : {23, 26, 28})
        if (FAllKinds[static_cast<size_t>(item)] == 1)
            FScaleButtons->button(item)->setChecked(true);
    for (int item : {23, 24, 26, 27, 28, 29, 30, 37})
        HideDialogItem(item);
    FPanel1->hide();
    FLabel1->hide();
    for (int item : {20, 21, 22, 31}) {
        const Qt::CheckState state = Box(item)->checkState();
        FAllKinds[static_cast<size_t>(item)] = state == Qt::PartiallyChecked ? 2 : state == Qt::Checked ? 1 : 0;
    }
    for (int item : {23, 26, 28})
        FAllKinds[static_cast<size_t>(item)] = FScaleButtons->button(item)->isChecked() ? 1 : 0;
    ApplyAllKindsChoices();
    FKind = 0;
    FGuard = false;
}

void TDlgID_401::ApplyAllKindsChoices()
{
    auto set = [this](int item, int16_t& field) {
        const int32_t v = FAllKinds[static_cast<size_t>(item)];
        if (v != 2)
            field = v == 1 ? 1 : 0;
    };
    for (int32_t k = 1; k <= kAllKinds; ++k) {
        TPlotStyleValues s = ReadPlotStyle(FWork, k);
        set(20, s.ShowMaxValues);
        if (k < 10)
            set(21, s.ShowFavourable);
        set(22, s.ScaleMode);
        set(31, s.Hatching);
        WritePlotStyle(FWork, k, s);
    }
}

bool TDlgID_401::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseButtonRelease && Watched->objectName() == DialogItemName(29))
        Behandel(29);
    return TMyDialog::eventFilter(Watched, Event);
}

void TDlgID_401::done(int Result)
{
    // Only OK with a valid number of screen points closes with Accepted.
    if (Result == QDialog::Accepted && !FAccepted)
        return;
    if (FAccepted)
        CloseAccepted();
    TMyDialog::done(Result);
}

void TDlgID_401::CloseAccepted()
{
    // What the project saves of this dialog is the plot options (the result kind shown is not saved).
    const bool optionsChanged = !(FRecord == FWork);
    const int32_t k = FKind;
    if (!(ShownResultKind == 20 && k == 2)) {
        ShownResultKind = 2;
        if (ResultsAvailable) {
            if ((k >= 1 && k <= 13) || (k >= 20 && k <= 22))
                ShownResultKind = k;
            else if ((k == 14 || k == 15) && MemberChecksDone)
                ShownResultKind = k;
            else if (k >= 16 && k <= 19 && ReinforcementDesignDone)
                ShownResultKind = k;
        }
    }
    const bool reinforcementKind = ShownResultKind >= 16 && ShownResultKind <= 19;
    const bool scaleChanged =
        reinforcementKind && (ReadPlotStyle(FRecord, 16).ScaleMode != ReadPlotStyle(FWork, 16).ScaleMode ||
                              ReadPlotStyle(FRecord, 17).ScaleMode != ReadPlotStyle(FWork, 17).ScaleMode);
    FRecord = FWork;
    if (ResultsAvailable)
        MainWindowLink().RedrawWindow(3);
    const int32_t tableKind = ResV();
    ChooseResultTableKind();
    if (ResV() != tableKind || scaleChanged)
        MainWindowLink().RedrawWindow(5);
    UpdateStructureCaptions();
    MainWindowLink().UpdateControls();
    // Confirmed as they stood, the options change nothing the project holds.
    if (optionsChanged)
        MarkModelChanged();
}

void InstallPlotDataDialog()
{
    SetPlotDialogOpener(0, [] { return TDlgID_401::Edit(PlotOptionsWorkingCopy) ? mrOk : mrCancel; });
}

} // namespace veltrik
