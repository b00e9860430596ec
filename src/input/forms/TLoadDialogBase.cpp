#include "input/forms/TLoadDialogBase.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/forms/DialogItemMaker.h"
#include "base/LanguageTable.h"
#include "base/NumberFieldText.h"
#include "base/forms/TPaintSpeedButton.h"
#include "input/LoadDialogCommands.h"
#include "input/forms/TDlgLastenDaling.h"
#include "model/ModelBlockSettings.h"
#include "model/Tlastenklasse.h"
#include "platform/Messages.h"

namespace veltrik {

TLoadDialogBase::TLoadDialogBase(QWidget* parent) : TMyDialog(parent) {}

TLoadDialogBase::~TLoadDialogBase() = default;

void TLoadDialogBase::Behandel(int itemNr)
{
    if (!FReady || FBusy)
        return;
    FBusy = true;
    bool close = false;
    switch (itemNr) {
    case 1:
        FAccepted = ReadInput();
        close = FAccepted;
        break;
    case 2:
        FAccepted = false;
        close = true;
        break;
    default:
        HandleItem(itemNr);
        break;
    }
    FBusy = false;
    if (close)
        done(FAccepted ? mrOk : mrCancel);
}

void TLoadDialogBase::done(int result)
{
    const bool apply = FAccepted && result == mrOk;
    FAccepted = false;
    TMyDialog::done(apply ? mrOk : mrCancel);
    if (apply)
        Apply();
}

TPaintSpeedButton* TLoadDialogBase::MakeDirectionButton(int itemNr, std::function<void(ICanvas&, const TRect&)> paint)
{
    auto* group = findChild<QButtonGroup*>("DirectionButtons");
    if (!group) {
        group = new QButtonGroup(this);
        group->setObjectName("DirectionButtons");
        group->setExclusive(true);
    }
    auto* b = new TPaintSpeedButton(this);
    b->setObjectName(QStringLiteral("ID_%1").arg(itemNr));
    b->setCheckable(true);
    b->setFixedSize(44, 44);
    group->addButton(b);
    b->OnPaint = [b, paint](TPaintSpeedButton*, int dx, int dy, ICanvas& canvas) {
        paint(canvas, TRect{5 + dx, 5 + dy, b->width() - 5 + dx, b->height() - 5 + dy});
    };
    connect(b, &QAbstractButton::clicked, this, [this, itemNr] { Behandel(itemNr); });
    return b;
}

QPushButton* TLoadDialogBase::MakeDescentButton(int itemNr)
{
    auto* descent = new QPushButton("Lastendaling", this);
    descent->setObjectName(DialogItemName(itemNr));
    descent->setAutoDefault(false);
    connect(descent, &QPushButton::clicked, this, [this, itemNr] { Behandel(itemNr); });
    return descent;
}

QLabel* TLoadDialogBase::MakeBarLengthLabel()
{
    auto* length = new QLabel(this);
    length->setObjectName("Label1");
    return length;
}

QLineEdit* TLoadDialogBase::AddValueRow(QGridLayout* grid, int row, QWidget* lead, int editItem, int unitItem,
                                        const char* unit, bool notify)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(DialogItemName(editItem));
    edit->setAlignment(Qt::AlignRight);
    if (notify)
        connect(edit, &QLineEdit::textEdited, this, [this, editItem] { Behandel(editItem); });
    auto* unitLabel = new QLabel(unit, this);
    unitLabel->setObjectName(DialogItemName(unitItem));
    unitLabel->setMinimumWidth(60);
    grid->addWidget(lead, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(unitLabel, row, 2);
    return edit;
}

QGridLayout* TLoadDialogBase::MakeLineLoadRows(int firstEdit, int firstUnit)
{
    auto* grid = new QGridLayout;
    const char* captions[] = {"Zijde 1", "Zijde 2", "Afstand tot uiteinde 1", "Afstand tot uiteinde 2"};
    const char* units[] = {"@10012", "@10012", "@10001", "@10001"};
    for (int r = 0; r < 4; ++r) {
        auto* caption = new QLabel(captions[r], this);
        caption->setObjectName(DialogItemName(17 + r));
        AddValueRow(grid, r, caption, firstEdit + r, firstUnit + r, units[r]);
    }
    return grid;
}

void TLoadDialogBase::FinishLayout(QLabel* length, QBoxLayout* buttons, QLayout* fields, const char* formName)
{
    auto* main = new QVBoxLayout(this);
    if (length)
        main->addWidget(length);
    if (buttons)
        main->addLayout(buttons);
    main->addLayout(fields);
    main->addLayout(MakeOkCancelHelp(this, formName, [this](int item) { Behandel(item); }).Row);
    main->setSizeConstraint(QLayout::SetFixedSize);
    SetOkDefault();
}

bool TLoadDialogBase::RunLoadDescent(bool pointMode, std::string& text)
{
    TDlgLastenDaling dialog(this);
    if (LoadsPerMetreWidth())
        dialog.FixedWidth = 1.0;
    if (!FComposition)
        FComposition = std::make_unique<TLastendaling>();
    if (pointMode)
        dialog.SetPointMode();
    dialog.SetEntry(FComposition.get());
    if (FCompositionAccepted)
        dialog.LoadFromEntry(0, 0, 0);
    if (dialog.exec() != mrOk) {
        // A composition accepted earlier in this showing stays.
        if (!FCompositionAccepted)
            FComposition.reset();
        return false;
    }
    FCompositionAccepted = true;
    text = pointMode ? dialog.TotalWeightText() : dialog.DistributedLoadText();
    FDescentText = text;
    constexpr QuantityCode kTotalCode = 10011, kSpreadCode = 10012; // a force, a line load
    FDescentCode = pointMode ? kTotalCode : kSpreadCode;
    FDescentValue = pointMode ? dialog.TotalWeight() : dialog.DistributedLoad();
    return true;
}

void TLoadDialogBase::GetLoadItem(int itemNr, QuantityCode code, double& value) const
{
    GetARItemE(itemNr, code, value);
    if (!FCompositionAccepted || code != FDescentCode)
        return;
    std::string text;
    GetATItem(itemNr, text);
    if (text == FDescentText)
        value = FDescentValue;
}

void TLoadDialogBase::SetOkDefault()
{
    if (auto* ok = qobject_cast<QPushButton*>(DialogItem(1)))
        ok->setDefault(true);
}

int TLoadDialogBase::ViewTwoType()
{
    return ModelViewState.ViewProjectionTypes[1];
}

bool TLoadDialogBase::IsNumber(const std::string& text)
{
    return !text.empty() && IsRealTextShort(text);
}

bool TLoadDialogBase::ReadLineLoadItems(int first, double& q1, double& q2, double& a1, double& a2)
{
    constexpr int kNotANumber = 129, kTooLong = 162;
    constexpr int kLoadFlag = 2;
    constexpr QuantityCode kLengthCode = 10001, kLineLoadCode = 10012;
    if (const int bad = FirstItemNotANumber(first, first + 3); bad != 0) {
        ShowInvalidItem(bad, kNotANumber);
        return false;
    }
    GetLoadItem(first, kLineLoadCode, q1);
    GetLoadItem(first + 1, kLineLoadCode, q2);
    GetARItemE(first + 2, kLengthCode, a1);
    GetARItemE(first + 3, kLengthCode, a2);
    if (a1 + a2 >= ShortestFlaggedBarLength(kLoadFlag)) {
        ShowErrorNr(kTooLong);
        SelectDialogItemText(first + 3);
        return false;
    }
    return true;
}

int TLoadDialogBase::FirstItemNotANumber(int first, int last) const
{
    std::string text;
    for (int item = first; item <= last; ++item) {
        GetATItem(item, text);
        if (!IsNumber(text))
            return item;
    }
    return 0;
}

} // namespace veltrik
