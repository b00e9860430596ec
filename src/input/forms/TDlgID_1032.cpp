#include "input/forms/TDlgID_1032.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>

#include "base/forms/TMyDialog.h"
#include "base/DialogItems.h"
#include "base/LanguageTable.h"
#include "base/NumberFieldText.h"
#include "base/forms/TPaintSpeedButton.h"
#include "input/forms/LoadDialogParts.h"
#include "model/TInstellingen.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kTextGroup = 1032;
constexpr int kBeepType = 5;
constexpr int kLoadFlag = 2;
constexpr double kStartIntensity = 10;
constexpr QuantityCode kLengthCode = 10001;
constexpr QuantityCode kLineLoadCode = 10012;
const char* const kFormName = "DlgID_1032";

// The bar drawn level with its local axis Direction: 1 along it, 2 across it in the plane, 3 out of it.
void DrawLocalDirection(ICanvas& c, const TRect& r, int direction)
{
    const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
    c.MoveTo(r.Left, cy + 8);
    c.LineTo(r.Right, cy + 8);
    switch (direction) {
    case 1:
        c.MoveTo(r.Left + 4, cy);
        c.LineTo(r.Right - 4, cy);
        c.MoveTo(r.Right - 9, cy - 4);
        c.LineTo(r.Right - 4, cy);
        c.LineTo(r.Right - 9, cy + 4);
        break;
    case 2:
        c.MoveTo(cx, r.Top);
        c.LineTo(cx, cy + 6);
        c.MoveTo(cx - 4, cy + 1);
        c.LineTo(cx, cy + 6);
        c.LineTo(cx + 4, cy + 1);
        break;
    default:
        c.Ellipse(TRect{cx - 5, cy - 7, cx + 6, cy + 4});
        c.Ellipse(TRect{cx - 1, cy - 3, cx + 2, cy});
        break;
    }
    const TLokaleAs& axes = Instellingen->LokaleAs();
    const std::string name = direction == 1 ? axes.XName() : direction == 2 ? axes.YName() : axes.ZName();
    c.TextOut(r.Left, r.Top, name + "'", TTextAnchor::Top);
}

} // namespace

TDlgID_1032::TDlgID_1032(QWidget* parent) : TLoadDialogBase(parent)
{
    setObjectName(kFormName);
    setWindowTitle("Lokale verdeelde last op staaf :");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    BuildLayout();
    FormCreate();
}

void TDlgID_1032::BuildLayout()
{
    QLabel* length = MakeBarLengthLabel();
    auto* buttons = new QHBoxLayout;
    for (int d = 1; d <= 3; ++d)
        buttons->addWidget(
            MakeDirectionButton(4 + d, [d](ICanvas& c, const TRect& r) { DrawLocalDirection(c, r, d); }));
    buttons->addStretch();
    FinishLayout(length, buttons, MakeLineLoadRows(9, 13), kFormName);
}

void TDlgID_1032::FormCreate()
{
    DialogTextItems = MakeDialogItemSet({0, 1, 2, 17, 18, 19, 20});
    SetTaalStrings(kTextGroup);
    DialogUnitItems = MakeDialogItemSet({13, 14, 15, 16});
    SetEenhedenItems();
    findChild<QLabel*>("Label1")->setText(QString::fromStdString(SoleBarLengthText(kLoadFlag)));
    SetARItemE(9, kLineLoadCode, kStartIntensity);
    SetARItemE(10, kLineLoadCode, kStartIntensity);
    SetARItemE(11, kLengthCode, 0);
    SetARItemE(12, kLengthCode, 0);
    FIn.Direction = 2;
    qobject_cast<QAbstractButton*>(DialogItem(6))->setChecked(true);
    SelectDialogItemText(9);
    FReady = true;
}

bool TDlgID_1032::ReadInput()
{
    return ReadLineLoadItems(9, FIn.Q1, FIn.Q2, FIn.A1, FIn.A2);
}

void TDlgID_1032::HandleItem(int itemNr)
{
    std::string text;
    switch (itemNr) {
    case 5:
    case 6:
    case 7:
        FIn.Direction = itemNr - 4;
        break;
    case 9:
        GetATItem(9, text);
        SetATItem(10, text);
        if (!IsRealTextShort(text))
            SystemBeep(kBeepType);
        break;
    case 10:
    case 11:
    case 12:
        GetATItem(itemNr, text);
        if (!IsRealTextShort(text))
            SystemBeep(kBeepType);
        break;
    default:
        break;
    }
}

void TDlgID_1032::Apply()
{
    ApplyBarLocalLineLoad(FIn);
}

int ShowBarLocalLineLoadDialog()
{
    TDlgID_1032 dialog(QApplication::activeWindow());
    return dialog.exec();
}

} // namespace veltrik
