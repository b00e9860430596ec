#include "files/forms/TDlgID_202_Halbek.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <array>

#include "base/forms/DialogItemMaker.h"
#include "base/forms/TMyDialog.h"
#include "base/ContextHelp.h"
#include "base/DialogItems.h"
#include "base/LanguageTable.h"
#include "base/NumberFieldText.h"
#include "base/UnitLists.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kTextGroup = 202;
constexpr int kNotAnInteger = 128;
constexpr int kOkItem = 1;
constexpr int kCancelItem = 2;
constexpr int kFirstDecimalsItem = 85;
constexpr int kLastDecimalsItem = 112;
constexpr int kBeepType = 5;
const char* const kFormName = "DlgID_202_Halbek";

// Rows (indexes into UnitsDialogRows) top to bottom in the left and the right column.
constexpr std::array<int, 8> kLeftColumn{0, 1, 2, 3, 4, 6, 7, 8};
constexpr std::array<int, 8> kRightColumn{5, 9, 10, 11, 12, 13, 14, 15};

// The Dutch captions the layout carries until the language table replaces them.
const char* DefaultCaption(int labelItem)
{
    switch (labelItem) {
    case 4:
        return "Lengte";
    case 7:
        return "Doorbuiging";
    case 100:
        return "Hoeken";
    case 13:
        return "Puntlast - kracht";
    case 16:
        return "Verdeelde staaflast";
    case 102:
        return "Verdeelde plaatlast";
    case 22:
        return "Momenten";
    case 28:
        return "Oppervlakte";
    case 101:
        return "Densiteit";
    case 40:
        return "Volume";
    case 43:
        return "Gewicht";
    case 46:
        return "Afmetingen";
    case 67:
        return "Spanning";
    case 70:
        return "Langswapening";
    case 73:
        return "Dwarswapening";
    case 113:
        return "Andere";
    default:
        return "";
    }
}

int RowOfDecimalsItem(int itemNr)
{
    const auto rows = UnitsDialogRows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].DecimalsItem == itemNr)
            return static_cast<int>(i);
    return -1;
}

} // namespace

TDlgID_202_Halbek::TDlgID_202_Halbek(QWidget* parent) : TMyDialog(parent)
{
    setObjectName(kFormName);
    setWindowTitle("Eenheden en aantal decimalen");
    BuildLayout();
    FormCreate();
}

void TDlgID_202_Halbek::BuildLayout()
{
    const auto rows = UnitsDialogRows();
    const int decimalsWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000"));

    auto addColumn = [&](const std::array<int, 8>& column) {
        auto* grid = new QGridLayout;
        grid->setColumnStretch(1, 1);
        int line = 0;
        for (int r : column) {
            const TUnitsDialogRow& row = rows[static_cast<size_t>(r)];
            auto* label = new QLabel(DefaultCaption(row.LabelItem), this);
            label->setObjectName(DialogItemName(row.LabelItem));
            grid->addWidget(label, line, 0);
            if (row.ListItem != 0) {
                auto* list = new QComboBox(this);
                list->setObjectName(DialogItemName(row.ListItem));
                list->setEditable(false);
                list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
                grid->addWidget(list, line, 1);
            }
            auto* decimals = new QLineEdit(this);
            decimals->setObjectName(DialogItemName(row.DecimalsItem));
            decimals->setFixedWidth(decimalsWidth + 2 * decimals->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                                    8);
            decimals->setAlignment(Qt::AlignRight);
            grid->addWidget(decimals, line, 2);
            label->setBuddy(row.ListItem != 0 ? DialogItem(row.ListItem) : decimals);
            const int item = row.DecimalsItem;
            connect(decimals, &QLineEdit::textChanged, this, [this, item] { Behandel(item); });
            ++line;
        }
        grid->setRowStretch(line, 1);
        return grid;
    };

    auto* columns = new QHBoxLayout;
    columns->addLayout(addColumn(kLeftColumn));
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    columns->addSpacing(6);
    columns->addWidget(divider);
    columns->addSpacing(6);
    columns->addLayout(addColumn(kRightColumn));

    const TOkCancelHelp buttons = MakeOkCancelHelp(this, kFormName, [this](int item) { Behandel(item); });
    buttons.Ok->setDefault(true);
    buttons.Cancel->setAutoDefault(false);

    auto* main = new QVBoxLayout(this);
    main->addLayout(columns);
    main->addSpacing(8);
    main->addLayout(buttons.Row);
    main->setSizeConstraint(QLayout::SetFixedSize);
}

void TDlgID_202_Halbek::FormCreate()
{
    FReady = false;
    FCloseAllowed = false;
    FAccepted = false;
    DialogTextItems = MakeDialogItemSet({0, 1, 2, 4, 7, 13, 16, 22, 28, 40, 43, 46, 67, 70, 73, 100, 101, 102, 113});
    SetTaalStrings(kTextGroup);

    FState.Load();
    const auto rows = UnitsDialogRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const TUnitsDialogRow& row = rows[i];
        if (row.ListItem != 0) {
            auto* list = qobject_cast<QComboBox*>(DialogItem(row.ListItem));
            const int entry = row.Code - kFirstQuantityCode;
            if (const TUnitList* units = FindUnitList(entry))
                for (const TUnitChoice& c : units->Choices)
                    list->addItem(QString::fromUtf8(c.Label.data(), static_cast<qsizetype>(c.Label.size())));
            list->setCurrentIndex(UnitTable[static_cast<size_t>(entry)].Choice - 1);
        }
        SetAnIItem(row.DecimalsItem, FState.Decimals(static_cast<int>(i)));
    }

    SelectDialogItemText(kFirstDecimalsItem);
    FReady = true;
}

bool TDlgID_202_Halbek::CheckDecimalItems(int first, int last, int& bad) const
{
    bad = 0;
    for (int item = last; item >= first; --item) {
        if (RowOfDecimalsItem(item) < 0)
            continue;
        std::string text;
        GetATItem(item, text);
        if (!IsIntegerText(text))
            bad = item;
    }
    return bad == 0;
}

void TDlgID_202_Halbek::Behandel(int itemNr)
{
    if (!FReady)
        return;
    FReady = false;
    if (itemNr == kOkItem) {
        int bad = 0;
        if (CheckDecimalItems(kFirstDecimalsItem, kLastDecimalsItem, bad)) {
            FCloseAllowed = true;
            FAccepted = true;
        } else {
            ShowInvalidItem(bad, kNotAnInteger);
        }
    } else if (itemNr == kCancelItem) {
        FCloseAllowed = true;
        FAccepted = false;
    } else if (const int row = RowOfDecimalsItem(itemNr); row >= 0) {
        std::string text;
        GetATItem(itemNr, text);
        if (!FState.ChangeDecimals(row, text))
            SystemBeep(kBeepType);
    }
    FReady = true;
    // The dialog stays open until OK passes its check or the user cancels.
    if (FCloseAllowed)
        done(FAccepted ? mrOk : mrCancel);
}

void TDlgID_202_Halbek::done(int result)
{
    // Closing the window by its frame or Escape counts as Cancel.
    if (result != mrOk)
        FAccepted = false;
    if (FAccepted)
        FormClose();
    TMyDialog::done(result == mrOk ? mrOk : mrCancel);
}

void TDlgID_202_Halbek::FormClose()
{
    const auto rows = UnitsDialogRows();
    std::array<int, kUnitsDialogRowCount> listIndex{};
    for (size_t i = 0; i < rows.size(); ++i)
        if (auto* list = qobject_cast<QComboBox*>(DialogItem(rows[i].ListItem)))
            listIndex[i] = list->currentIndex();
    FState.Store(listIndex);
}

void TDlgID_202_Halbek::SBHelpClick()
{
    ShowHelpFor(kFormName, CurrentLanguage);
}

void TDlgID_202_Halbek::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        SBHelpClick();
        event->accept();
        return;
    }
    TMyDialog::keyPressEvent(event);
}

int ShowDlgID_202_Halbek()
{
    TDlgID_202_Halbek dialog(QApplication::activeWindow());
    return dialog.exec();
}

void InstallUnitsDialog()
{
    SetUnitsDialogHook(&ShowDlgID_202_Halbek);
}

} // namespace veltrik
