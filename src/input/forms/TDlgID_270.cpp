#include "input/forms/TDlgID_270.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/forms/DialogItemMaker.h"
#include "base/forms/TMyDialog.h"
#include "base/ContextHelp.h"
#include "base/DialogItems.h"
#include "base/LanguageTable.h"
#include "base/NumberFieldText.h"
#include "model/BarDivision.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kTextGroup = 270;
constexpr int kOkItem = 1;
constexpr int kCancelItem = 2;
constexpr int kCountItem = 4;
constexpr int kNotAnInteger = 128;
constexpr int kPiecesOutOfRange = 135;
constexpr int kBeepType = 5;
const char* const kFormName = "DlgID_270";

int StoredPieceCount = MinDivisionPieces;

} // namespace

int TDlgID_270::PieceCount()
{
    return StoredPieceCount;
}

TDlgID_270::TDlgID_270(QWidget* parent) : TMyDialog(parent)
{
    setObjectName(kFormName);
    setWindowTitle("Lijn verdelen");
    BuildLayout();
    FormCreate();
}

void TDlgID_270::BuildLayout()
{
    auto* before = new QLabel("Verdeel lijn(en) in", this);
    before->setObjectName(DialogItemName(3));
    auto* count = new QLineEdit(this);
    count->setObjectName(DialogItemName(kCountItem));
    count->setAlignment(Qt::AlignRight);
    count->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    before->setBuddy(count);
    auto* after = new QLabel("stukken", this);
    after->setObjectName(DialogItemName(5));
    connect(count, &QLineEdit::textEdited, this, [this] { Behandel(kCountItem); });

    auto* row = new QHBoxLayout;
    row->addWidget(before);
    row->addWidget(count);
    row->addWidget(after);
    row->addStretch();

    const TOkCancelHelp buttons = MakeOkCancelHelp(this, kFormName, [this](int item) { Behandel(item); });
    buttons.Ok->setDefault(true);
    buttons.Cancel->setAutoDefault(false);

    auto* main = new QVBoxLayout(this);
    main->addLayout(row);
    main->addSpacing(8);
    main->addLayout(buttons.Row);
    main->setSizeConstraint(QLayout::SetFixedSize);
}

void TDlgID_270::FormCreate()
{
    DialogTextItems = MakeDialogItemSet({0, 1, 2, 3, 5});
    SetTaalStrings(kTextGroup);
    SetATItem(kCountItem, "2");
    SelectDialogItemText(kCountItem);
    FReady = true;
}

void TDlgID_270::Behandel(int itemNr)
{
    if (!FReady || FBusy)
        return;
    FBusy = true;
    bool close = false;
    std::string text;
    GetATItem(kCountItem, text);
    if (itemNr == kCountItem) {
        if (!IsIntegerText(text))
            SystemBeep(kBeepType);
    } else if (itemNr == kCancelItem) {
        close = true;
        FAccepted = false;
    } else if (itemNr == kOkItem) {
        if (!IsIntegerText(text)) {
            ShowErrorNr(kNotAnInteger);
        } else if (const int n = TextToInteger(text); n < MinDivisionPieces || n > MaxDivisionPieces) {
            ShowErrorNr(kPiecesOutOfRange);
        } else {
            StoredPieceCount = n;
            close = true;
            FAccepted = true;
        }
        if (!close)
            SelectDialogItemText(kCountItem);
    }
    FBusy = false;
    if (close)
        done(FAccepted ? mrOk : mrCancel);
}

void TDlgID_270::done(int result)
{
    // Closing by the window frame or Escape counts as Cancel; the model changes only after OK.
    if (result != mrOk)
        FAccepted = false;
    const bool divide = FAccepted;
    FAccepted = false;
    TMyDialog::done(divide ? mrOk : mrCancel);
    if (divide)
        DivideSelectedBars(StoredPieceCount);
}

int ShowDivideBarsDialog()
{
    TDlgID_270 dialog(QApplication::activeWindow());
    return dialog.exec();
}

} // namespace veltrik
