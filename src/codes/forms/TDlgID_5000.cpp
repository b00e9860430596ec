#include "codes/forms/TDlgID_5000.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/forms/DialogItemMaker.h"
#include "base/forms/TMyDialog.h"
#include "base/ContextHelp.h"
#include "base/DialogItems.h"
#include "base/LanguageTable.h"
#include "base/MessageTexts.h"
#include "base/NumberText.h"
#include "base/UnitTable.h"
#include "codes/SteelSettings.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kTextGroup = 5000;
constexpr int kOkItem = 1;
constexpr int kCancelItem = 2;
constexpr int kRows = 5;
constexpr int kStrengths = 4;
constexpr int kFactorCount = 3;
constexpr int kDefaultGradeLabel = 42;
constexpr int kLastFactorItem = TDlgID_5000::FirstFactorItem + kFactorCount - 1;
constexpr QuantityCode kStress = 10041;
constexpr QuantityCode kPlainNumber = 10000;
constexpr int kBadStrength = 128;
constexpr int kBadFactor = 134;
constexpr int kBeepType = 5;
const char* const kFormName = "DlgID_5000";

} // namespace

TDlgID_5000::TDlgID_5000(QWidget* parent) : TMyDialog(parent)
{
    setObjectName(kFormName);
    setWindowTitle("Default staalkwaliteit (@10041) :");
    BuildLayout();
    FormCreate();
}

void TDlgID_5000::BuildLayout()
{
    auto* grid = new QGridLayout;
    // Over the column of the grades' radio buttons and names: what choosing one of them means.
    auto* defaultGrade = new QLabel(this);
    defaultGrade->setObjectName(DialogItemName(kDefaultGradeLabel));
    grid->addWidget(defaultGrade, 0, 0, 2, 2, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(new QLabel("t <= 40", this), 0, 2, 1, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel("40 < t <= 100", this), 0, 4, 1, 2, Qt::AlignCenter);
    const char* heads[kStrengths] = {"fy", "fu", "fy", "fu"};
    for (int k = 0; k < kStrengths; ++k)
        grid->addWidget(new QLabel(heads[k], this), 1, 2 + k, Qt::AlignCenter);
    auto* radios = new QButtonGroup(this);
    for (int row = 1; row <= kRows; ++row) {
        auto* radio = new QRadioButton(this);
        radio->setObjectName(DialogItemName(RadioItem(row)));
        radios->addButton(radio, row);
        connect(radio, &QRadioButton::clicked, this, [this, row] { Behandel(RadioItem(row)); });
        grid->addWidget(radio, row + 1, 0);
        auto* name = new QLineEdit(this);
        name->setObjectName(DialogItemName(NameItem(row)));
        connect(name, &QLineEdit::textEdited, this, [this, row] { Behandel(NameItem(row)); });
        grid->addWidget(name, row + 1, 1);
        for (int k = 0; k < kStrengths; ++k) {
            auto* edit = new QLineEdit(this);
            const int item = StrengthItem(row, k);
            edit->setObjectName(DialogItemName(item));
            edit->setAlignment(Qt::AlignRight);
            edit->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000.000")) + 16);
            connect(edit, &QLineEdit::textEdited, this, [this, item] { Behandel(item); });
            grid->addWidget(edit, row + 1, 2 + k);
        }
    }

    auto* factors = new QGridLayout;
    auto* factorsTitle = new QLabel(QStringLiteral("Veiligheidscoëfficiënten :"), this);
    factorsTitle->setObjectName(DialogItemName(43));
    factors->addWidget(factorsTitle, 0, 0, 1, 2);
    const char* factorLabels[kFactorCount] = {
        "sekties klasse 1, 2 en 3 :", "sekties klasse 4 en knikweerstand :", "weerstand netto-sektie bij gaten :"};
    for (int k = 0; k < kFactorCount; ++k) {
        auto* label = new QLabel(QString::fromUtf8(factorLabels[k]), this);
        label->setObjectName(DialogItemName(44 + k));
        factors->addWidget(label, k + 1, 0);
        auto* edit = new QLineEdit(this);
        const int item = FirstFactorItem + k;
        edit->setObjectName(DialogItemName(item));
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000.000")) + 16);
        connect(edit, &QLineEdit::textEdited, this, [this, item] { Behandel(item); });
        factors->addWidget(edit, k + 1, 1);
    }

    QBoxLayout* buttons = MakeOkCancelHelp(this, kFormName, [this](int item) { Behandel(item); }).Row;

    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addSpacing(8);
    main->addLayout(factors);
    main->addSpacing(8);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);
}

void TDlgID_5000::FormCreate()
{
    DialogTextItems = MakeDialogItemSet({0, 1, 2, 43, 44, 45, 46});
    SetTaalStrings(kTextGroup);
    ReplaceText(0, "@10041", UnitTable[kStress - kFirstQuantityCode].Label);
    // The numbered caption is the label of the default grade's column; the window is named by what it holds.
    SetATItem(kDefaultGradeLabel, windowTitle().toStdString());
    setWindowTitle(QString::fromStdString(MessageText(mtxSteelGradesTitle)));
    const TSteelGradeSettings s = CurrentSteelGradeSettings();
    for (int row = 1; row <= kRows; ++row) {
        const TSteelGradeEntry& g = s.Grades[row - 1];
        SetATItem(NameItem(row), g.Name);
        const double values[kStrengths] = {g.FyThin, g.FuThin, g.FyThick, g.FuThick};
        for (int k = 0; k < kStrengths; ++k)
            SetARItemE(StrengthItem(row, k), kStress, values[k]);
    }
    for (int k = 0; k < kFactorCount; ++k)
        SetARItemE(FirstFactorItem + k, kPlainNumber, s.PartialFactors[k]);
    const int grade = s.DefaultGrade >= 1 && s.DefaultGrade <= kRows ? s.DefaultGrade : 1;
    SetACtl(RadioItem(grade), 1);
    FollowGradeNames();
    // OK waits for a change; Cancel is the default until then.
    if (auto* ok = findChild<QPushButton*>(DialogItemName(kOkItem)))
        ok->setEnabled(false);
    if (auto* cancel = findChild<QPushButton*>(DialogItemName(kCancelItem)))
        cancel->setDefault(true);
    SelectDialogItemText(StrengthItem(SelectedRow(), 0));
    FReady = true;
}

bool TDlgID_5000::RowHasGrade(int row) const
{
    std::string name;
    GetATItem(NameItem(row), name);
    return name.find_first_not_of(" \t") != std::string::npos;
}

void TDlgID_5000::FollowGradeNames()
{
    int first = 0;
    for (int row = kRows; row >= 1; --row) {
        const bool named = RowHasGrade(row);
        if (auto* radio = findChild<QRadioButton*>(DialogItemName(RadioItem(row))))
            radio->setEnabled(named);
        if (named)
            first = row;
    }
    if (first != 0 && !RowHasGrade(SelectedRow()))
        SetACtl(RadioItem(first), 1);
}

int TDlgID_5000::SelectedRow() const
{
    for (int row = 1; row <= kRows; ++row) {
        int on = 0;
        GetACtl(RadioItem(row), on);
        if (on == 1)
            return row;
    }
    return 1;
}

void TDlgID_5000::EnableOk()
{
    auto* ok = findChild<QPushButton*>(DialogItemName(kOkItem));
    auto* cancel = findChild<QPushButton*>(DialogItemName(kCancelItem));
    if (!ok || !cancel)
        return;
    ok->setEnabled(true);
    cancel->setDefault(false);
    ok->setDefault(true);
}

void TDlgID_5000::Behandel(int itemNr)
{
    if (!FReady || FBusy)
        return;
    FBusy = true;
    bool close = false;
    if (itemNr == kCancelItem) {
        close = true;
        FAccepted = false;
    } else if (itemNr == kOkItem) {
        if (Validate()) {
            close = true;
            FAccepted = true;
        }
    } else {
        EnableOk();
        int bad = 0;
        if (itemNr >= StrengthItem(1, 0) && itemNr <= StrengthItem(kRows, kStrengths - 1) && (itemNr - 8) % 5 != 0) {
            // A valid strength makes its row the default grade, when the row names one.
            const int row = (itemNr - 4) / 5;
            if (!checkPosReal(itemNr, itemNr, bad))
                SystemBeep(kBeepType);
            else if (RowHasGrade(row))
                SetACtl(RadioItem(row), 1);
        } else if (itemNr >= NameItem(1) && itemNr <= NameItem(kRows) && (itemNr - 3) % 5 == 0) {
            FollowGradeNames();
        } else if (itemNr >= FirstFactorItem && itemNr <= kLastFactorItem) {
            std::string text;
            GetATItem(itemNr, text);
            if (!IsRealText(text))
                SystemBeep(kBeepType);
        }
    }
    FBusy = false;
    if (close)
        done(FAccepted ? mrOk : mrCancel);
}

bool TDlgID_5000::Validate()
{
    int bad = 0;
    if (!checkPosReal(FirstFactorItem, kLastFactorItem, bad)) {
        ShowInvalidItem(bad, kBadFactor);
        return false;
    }
    // A row without a name holds no grade: its empty strengths are no error.
    int lastBad = 0;
    for (int row = 1; row <= kRows; ++row)
        if (RowHasGrade(row) && !checkPosReal(StrengthItem(row, 0), StrengthItem(row, kStrengths - 1), bad))
            lastBad = bad;
    if (lastBad != 0) {
        ShowInvalidItem(lastBad, kBadStrength);
        return false;
    }
    return true;
}

void TDlgID_5000::Store()
{
    TSteelGradeSettings s = CurrentSteelGradeSettings();
    for (int row = 1; row <= kRows; ++row) {
        TSteelGradeEntry& g = s.Grades[row - 1];
        GetATItem(NameItem(row), g.Name);
        // A row left without a name holds no grade: its strengths stay what the table holds there.
        if (!RowHasGrade(row))
            continue;
        double* values[kStrengths] = {&g.FyThin, &g.FuThin, &g.FyThick, &g.FuThick};
        for (int k = 0; k < kStrengths; ++k)
            GetARItemE(StrengthItem(row, k), kStress, *values[k]);
    }
    for (int k = 0; k < kFactorCount; ++k)
        GetARItemE(FirstFactorItem + k, kPlainNumber, s.PartialFactors[k]);
    s.DefaultGrade = static_cast<int16_t>(SelectedRow());
    StoreSteelGradeSettings(s);
}

void TDlgID_5000::done(int result)
{
    // The frame's close button and Escape count as Cancel: nothing is stored.
    const bool store = result == mrOk && FAccepted;
    FAccepted = false;
    if (store)
        Store();
    TMyDialog::done(store ? mrOk : mrCancel);
}

int ShowDlgID_5000()
{
    TDlgID_5000 dialog(QApplication::activeWindow());
    return dialog.exec();
}

} // namespace veltrik
