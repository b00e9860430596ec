#include "input/forms/TLoadDialogBase.h"

#include <QButtonGroup>
#include <QPushButton>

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
    return b;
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
    return true;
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
        ShowErrorNr(kNotANumber);
        SelectDialogItemText(bad);
        return false;
    }
    GetARItemE(first, kLineLoadCode, q1);
    GetARItemE(first + 1, kLineLoadCode, q2);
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
