#include "input/forms/TDlgID_1020.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "base/forms/NamedLabel.h"
#include "base/forms/TMyDialog.h"
#include "base/DialogItems.h"
#include "base/LanguageTable.h"
#include "base/NumberFieldText.h"
#include "base/forms/TPaintSpeedButton.h"
#include "input/forms/LoadDialogParts.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kTextGroup = 1020;
constexpr int kCaptionText = 961;
constexpr int kNotANumber = 129;
constexpr int kBeepType = 5;
constexpr int kPointBeyondBarText = 33852;
constexpr int kLoadFlag = 2;
constexpr double kStartMagnitude = 10;
constexpr QuantityCode kForceCode = 10011;
constexpr QuantityCode kMomentCode = 10013;
const char* const kFormName = "DlgID_1020";

} // namespace

TDlgID_1020::TDlgID_1020(QWidget* parent) : TLoadDialogBase(parent)
{
    setObjectName(kFormName);
    setWindowTitle("Globale puntlast op staaf");
    BuildLayout();
    FormCreate();
}

void TDlgID_1020::BuildLayout()
{
    QLabel* length = MakeBarLengthLabel();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MakeDirectionButton(5, [](ICanvas& c, const TRect& r) { DrawAxisArrow(c, r, 1); }));
    buttons->addWidget(MakeDirectionButton(6, [](ICanvas& c, const TRect& r) { DrawAxisArrow(c, r, 2); }));
    buttons->addWidget(
        MakeDirectionButton(7, [](ICanvas& c, const TRect& r) { DrawMomentArrow(c, r, MomentTurnsClockwise(false)); }));
    buttons->addStretch();
    buttons->addWidget(MakeDescentButton(15));

    auto* grid = new QGridLayout;
    const char* captions[] = {"Grootte", "Afstand tot uiteinde 1"};
    const char* units[] = {"@10011", "@10001"};
    for (int r = 0; r < 2; ++r) {
        auto* caption = new QLabel(captions[r], this);
        caption->setObjectName(DialogItemName(13 + r));
        // The distance is read on OK only: it may be a length or "L/" and a number.
        AddValueRow(grid, r, caption, 8 + r, 10 + r, units[r], r == 0);
    }
    FinishLayout(length, buttons, grid, kFormName);
}

std::string TDlgID_1020::UnitLabel(QuantityCode code) const
{
    std::string label = UnitTable[static_cast<size_t>(code - kFirstQuantityCode)].Label;
    if (LoadsPerMetreWidth())
        label += "/m";
    return label;
}

void TDlgID_1020::FormCreate()
{
    DialogTextItems = MakeDialogItemSet({0, 1, 2, 13, 14, 15});
    SetTaalStrings(kTextGroup);
    DialogUnitItems = MakeDialogItemSet({10, 11});
    SetEenhedenItems();
    setWindowTitle(QString::fromStdString(GetLanguageText(0, kCaptionText, CurrentLanguage)));
    SetATItem(10, UnitLabel(kForceCode));
    findChild<QLabel*>("Label1")->setText(QString::fromStdString(SoleBarLengthText(kLoadFlag)));
    SetARItemE(8, kForceCode, kStartMagnitude);
    SetATItem(9, "L/2");
    const int type = ViewTwoType();
    if (type == 2 || type == 4)
        HideDialogItem(5);
    if (type == 5 || type == 6)
        HideDialogItem(6);
    SetDirection(type == 5 || type == 6 ? 1 : 2);
    SelectDialogItemText(8);
    FReady = true;
}

void TDlgID_1020::SetDirection(int direction)
{
    FIn.Direction = direction;
    qobject_cast<QAbstractButton*>(DialogItem(direction + 4))->setChecked(true);
    const int type = ViewTwoType();
    const bool vertical = (type == 5 || type == 6) ? direction == 1 : direction == 2;
    HiliteControl(15, vertical ? 0 : kDimmed);
    const QuantityCode code = direction == 3 ? kMomentCode : kForceCode;
    SetATItem(10, UnitLabel(code));
    SetARItemE(8, code, kStartMagnitude);
}

bool TDlgID_1020::ReadInput()
{
    std::string text;
    GetATItem(8, text);
    if (text.empty() || !IsRealTextShort(text)) {
        ShowInvalidItem(8, kNotANumber);
        return false;
    }
    GetLoadItem(8, FIn.Direction == 3 ? kMomentCode : kForceCode, FIn.Magnitude);
    GetATItem(9, text);
    switch (ReadPointPlace(text, FIn.Distance, FIn.Place)) {
    case TPointPlaceText::Length:
        // A length must lie on every flagged bar; a load beyond a bar would be lost at the next edit.
        if (PointDistanceFits(FIn.Distance))
            return true;
        SystemBeep(kBeepType);
        ShowMessageBox(PointDistanceBeyondBarText(FieldLabelText(*DialogItem(9)).toStdString(), text), "",
                       TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, kPointBeyondBarText);
        SelectDialogItemText(9);
        return false;
    case TPointPlaceText::Fraction:
        return true;
    case TPointPlaceText::FractionBelowOne:
        SystemBeep(kBeepType);
        return true;
    case TPointPlaceText::Invalid:
        ShowInvalidItem(9, kNotANumber);
        return false;
    }
    return false;
}

void TDlgID_1020::HandleItem(int itemNr)
{
    std::string text;
    switch (itemNr) {
    case 5:
    case 6:
    case 7:
        SetDirection(itemNr - 4);
        break;
    case 8:
        GetATItem(8, text);
        if (!IsRealTextShort(text))
            SystemBeep(kBeepType);
        break;
    case 15:
        if (RunLoadDescent(true, text)) {
            SetATItem(8, text);
            DisableDItem(8);
            for (int item : {5, 6, 7})
                if (item != FIn.Direction + 4)
                    HideDialogItem(item);
        }
        break;
    default:
        break;
    }
}

void TDlgID_1020::Apply()
{
    FIn.Composition = Composition();
    ApplyBarPointLoad(FIn);
}

int ShowBarPointLoadDialog()
{
    TDlgID_1020 dialog(QApplication::activeWindow());
    return dialog.exec();
}

} // namespace veltrik
