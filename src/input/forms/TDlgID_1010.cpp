#include "input/forms/TDlgID_1010.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/forms/TMyDialog.h"
#include "base/DialogItems.h"
#include "base/LanguageTable.h"
#include "base/NumberFieldText.h"
#include "input/forms/LoadDialogParts.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kTextGroup = 1010;
constexpr int kCaptionText = 960;
constexpr int kNotANumber = 129;
constexpr int kBeepType = 5;
constexpr QuantityCode kForceCode = 10011;
constexpr QuantityCode kMomentCode = 10013;
const char* const kFormName = "DlgID_1010";

} // namespace

TDlgID_1010::TDlgID_1010(QWidget* parent) : TLoadDialogBase(parent)
{
    setObjectName(kFormName);
    setWindowTitle("Puntlast op knoop");
    BuildLayout();
    FormCreate();
}

void TDlgID_1010::BuildLayout()
{
    auto* grid = new QGridLayout;
    const char* units[] = {"@10011", "@10011", "@10013"};
    for (int r = 0; r < 3; ++r) {
        auto* bevel = new QFrame(this);
        bevel->setObjectName(DialogItemName(13 + r));
        bevel->setFrameShape(QFrame::Panel);
        bevel->setFrameShadow(QFrame::Sunken);
        auto* bevelLayout = new QVBoxLayout(bevel);
        bevelLayout->setContentsMargins(2, 2, 2, 2);
        auto* picture = new TPaintBox(bevel);
        picture->setObjectName(DialogItemName(3 + r));
        picture->setFixedSize(36, 36);
        if (r < 2) {
            const int axis = r + 1;
            picture->OnPaint = [axis](ICanvas& c, const TRect& rect) {
                DrawAxisArrow(c, TRect{rect.Left + 3, rect.Top + 3, rect.Right - 3, rect.Bottom - 3}, axis);
            };
        } else {
            picture->OnPaint = [](ICanvas& c, const TRect& rect) {
                DrawMomentArrow(c, TRect{rect.Left + 3, rect.Top + 3, rect.Right - 3, rect.Bottom - 3},
                                MomentTurnsClockwise(true));
            };
        }
        bevelLayout->addWidget(picture);
        // The row shows its force or moment as an arrow: the field carries its name for the messages.
        static const char* const names[] = {"Fx", "Fy", "M"};
        AddValueRow(grid, r, bevel, 6 + r, 9 + r, units[r])->setAccessibleName(QString::fromLatin1(names[r]));
    }
    grid->addWidget(MakeDescentButton(23), 1, 3);
    FinishLayout(nullptr, nullptr, grid, kFormName);
}

void TDlgID_1010::FormCreate()
{
    DialogTextItems = MakeDialogItemSet({0, 1, 2, 23});
    SetTaalStrings(kTextGroup);
    DialogUnitItems = MakeDialogItemSet({9, 10, 11});
    SetEenhedenItems();
    setWindowTitle(QString::fromStdString(GetLanguageText(0, kCaptionText, CurrentLanguage)));
    SetATItem(11, UnitTable[static_cast<size_t>(kMomentCode - kFirstQuantityCode)].Label);
    if (LoadsPerMetreWidth())
        for (int item : {9, 10, 11}) {
            std::string label;
            GetATItem(item, label);
            SetATItem(item, label + "/m");
        }
    SetARItemE(6, kForceCode, 0);
    SetARItemE(7, kForceCode, 0);
    SetARItemE(8, kMomentCode, 0);
    const int type = ViewTwoType();
    if (type == 2 || type == 4)
        for (int item : {6, 3, 13, 9})
            HideDialogItem(item);
    if (type == 5 || type == 6)
        for (int item : {7, 4, 14, 10})
            HideDialogItem(item);
    SelectDialogItemText(type == 5 || type == 6 ? 6 : 7);
    FReady = true;
}

bool TDlgID_1010::ReadInput()
{
    if (const int bad = FirstItemNotANumber(6, 8); bad != 0) {
        ShowInvalidItem(bad, kNotANumber);
        return false;
    }
    GetARItemE(6, kForceCode, FIn.Fx);
    GetLoadItem(7, kForceCode, FIn.Fy);
    GetARItemE(8, kMomentCode, FIn.M);
    return true;
}

void TDlgID_1010::HandleItem(int itemNr)
{
    std::string text;
    switch (itemNr) {
    case 6:
    case 7:
    case 8:
        GetATItem(itemNr, text);
        if (!IsRealTextShort(text))
            SystemBeep(kBeepType);
        break;
    case 23:
        if (RunLoadDescent(true, text)) {
            SetATItem(7, text);
            DisableDItem(7);
        }
        break;
    default:
        break;
    }
}

void TDlgID_1010::Apply()
{
    FIn.Composition = Composition();
    ApplyNodeLoad(FIn);
}

int ShowNodeLoadDialog()
{
    TDlgID_1010 dialog(QApplication::activeWindow());
    return dialog.exec();
}

} // namespace veltrik
