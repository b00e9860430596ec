#include "input/forms/TDlgID_1022_Halbek.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "base/forms/TMyDialog.h"
#include "base/DialogItems.h"
#include "base/LanguageTable.h"
#include "base/NumberFieldText.h"
#include "base/forms/TPaintSpeedButton.h"
#include "input/forms/LoadDialogParts.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kTextGroup = 1050;
constexpr int kBeepType = 5;
constexpr int kLoadFlag = 2;
constexpr double kStartIntensity = 10;
constexpr QuantityCode kLengthCode = 10001;
constexpr QuantityCode kLineLoadCode = 10012;
const char* const kFormName = "DlgID_1022_Halbek";

// A bar across the area with the load perpendicular to it.
void DrawPerpendicularLoad(ICanvas& c, const TRect& r)
{
    const int x1 = r.Left + 2, y1 = r.Bottom - 8, x2 = r.Right - 2, y2 = r.Top + 12;
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
    for (double t : {0.25, 0.5, 0.75}) {
        const int px = x1 + static_cast<int>((x2 - x1) * t), py = y1 + static_cast<int>((y2 - y1) * t);
        c.MoveTo(px - 6, py - 7);
        c.LineTo(px, py);
    }
}

// An inclined bar with a load spread along it (per bar length) or over its plan (per projection).
void DrawLoadSpread(ICanvas& c, const TRect& r, bool projected)
{
    const int x1 = r.Left + 2, y1 = r.Bottom - 2, x2 = r.Right - 2, y2 = r.Top + 10;
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
    if (projected) {
        c.MoveTo(x1, r.Top + 2);
        c.LineTo(x2, r.Top + 2);
        return;
    }
    c.MoveTo(x1, y1 - 8);
    c.LineTo(x2, y2 - 8);
}

} // namespace

TDlgID_1022_Halbek::TDlgID_1022_Halbek(QWidget* parent) : TLoadDialogBase(parent)
{
    setObjectName(kFormName);
    setWindowTitle("Globale verdeelde last op staaf");
    BuildLayout();
    FormCreate();
}

void TDlgID_1022_Halbek::BuildLayout()
{
    QLabel* length = MakeBarLengthLabel();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MakeDirectionButton(5, [](ICanvas& c, const TRect& r) { DrawLineLoadArrows(c, r, 1); }));
    buttons->addWidget(MakeDirectionButton(6, [](ICanvas& c, const TRect& r) { DrawLineLoadArrows(c, r, 2); }));
    buttons->addWidget(MakeDirectionButton(7, DrawPerpendicularLoad));
    buttons->addSpacing(16);
    for (int k = 0; k < 2; ++k) {
        const int radioItem = 21 + k, pictureItem = 3 + k;
        auto* radio = new QRadioButton(this);
        radio->setObjectName(DialogItemName(radioItem));
        radio->setAutoExclusive(false);
        connect(radio, &QRadioButton::clicked, this, [this, radioItem] { Behandel(radioItem); });
        auto* picture = new TPaintSpeedButton(this);
        picture->setObjectName(DialogItemName(pictureItem));
        picture->setAutoRaise(true);
        picture->setFixedSize(44, 44);
        const bool projected = k == 1;
        picture->OnPaint = [picture, projected](TPaintSpeedButton*, int dx, int dy, ICanvas& c) {
            DrawLoadSpread(c, TRect{5 + dx, 5 + dy, picture->width() - 5 + dx, picture->height() - 5 + dy}, projected);
        };
        connect(picture, &QAbstractButton::clicked, this, [this, pictureItem] { Behandel(pictureItem); });
        buttons->addWidget(radio);
        buttons->addWidget(picture);
    }
    buttons->addStretch();
    buttons->addWidget(MakeDescentButton(23));
    FinishLayout(length, buttons, MakeLineLoadRows(8, 12), kFormName);
}

void TDlgID_1022_Halbek::FormCreate()
{
    DialogTextItems = MakeDialogItemSet({0, 1, 2, 17, 18, 19, 20, 23});
    SetTaalStrings(kTextGroup);
    DialogUnitItems = MakeDialogItemSet({12, 13, 14, 15});
    SetEenhedenItems();
    if (LoadsPerMetreWidth())
        for (int item : {12, 13}) {
            std::string label;
            GetATItem(item, label);
            SetATItem(item, label + "/m");
        }
    findChild<QLabel*>("Label1")->setText(QString::fromStdString(SoleBarLengthText(kLoadFlag)));
    SetARItemE(8, kLineLoadCode, kStartIntensity);
    SetARItemE(9, kLineLoadCode, kStartIntensity);
    SetARItemE(10, kLengthCode, 0);
    SetARItemE(11, kLengthCode, 0);
    GetATItem(8, FRemembered);
    const int type = ViewTwoType();
    if (type == 2 || type == 4)
        HideDialogItem(5);
    if (type == 5 || type == 6)
        HideDialogItem(6);
    SetDirection(type == 5 || type == 6 ? 5 : 6);
    SetProjection(1);
    SelectDialogItemText(8);
    FReady = true;
}

void TDlgID_1022_Halbek::SetDirection(int button)
{
    qobject_cast<QAbstractButton*>(DialogItem(button))->setChecked(true);
    FIn.Local = button == 7;
    FIn.Direction = FIn.Local ? 2 : button - 4;
    const int type = ViewTwoType();
    const bool vertical = (type == 5 || type == 6) ? button == 5 : button == 6;
    for (int item : {21, 22, 3, 4})
        HiliteControl(item, FIn.Local ? kDimmed : 0);
    HiliteControl(23, !FIn.Local && vertical ? 0 : kDimmed);
}

void TDlgID_1022_Halbek::SetProjection(int choice)
{
    FIn.Projection = choice;
    SetACtl(21, choice == 1 ? 1 : 0);
    SetACtl(22, choice == 2 ? 1 : 0);
}

bool TDlgID_1022_Halbek::ReadInput()
{
    return ReadLineLoadItems(8, FIn.Q1, FIn.Q2, FIn.A1, FIn.A2);
}

void TDlgID_1022_Halbek::HandleItem(int itemNr)
{
    std::string text;
    switch (itemNr) {
    case 3:
    case 21:
        SetProjection(1);
        break;
    case 4:
    case 22:
        SetProjection(2);
        break;
    case 5:
    case 6:
    case 7:
        SetDirection(itemNr);
        break;
    case 8:
    case 9:
    case 10:
    case 11:
        GetATItem(itemNr, text);
        if (!IsRealTextShort(text)) {
            SystemBeep(kBeepType);
        } else if (itemNr == 8 && IsNumber(text) && text != FRemembered) {
            SetATItem(9, text);
            FRemembered = text;
        }
        break;
    case 23:
        if (RunLoadDescent(false, text)) {
            SetATItem(8, text);
            SetATItem(9, text);
            DisableDItem(8);
            DisableDItem(9);
            for (int item : {5, 6, 7})
                if (!qobject_cast<QAbstractButton*>(DialogItem(item))->isChecked())
                    HideDialogItem(item);
        }
        break;
    default:
        break;
    }
}

void TDlgID_1022_Halbek::Apply()
{
    FIn.Composition = Composition();
    ApplyBarLineLoad(FIn);
}

int ShowBarLineLoadDialog()
{
    TDlgID_1022_Halbek dialog(QApplication::activeWindow());
    return dialog.exec();
}

} // namespace veltrik
