#include "input/forms/TDlgID_199.h"

#include <QLabel>
#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ContextHelp.h"
#include "base/forms/DialogItemMaker.h"
#include "base/DialogItems.h"
#include "base/LanguageTable.h"
#include "base/NumberFieldText.h"
#include "input/forms/ViewDialogHelpers.h"
#include "model/ModelBlockSettings.h"
#include "model/TInstellingen.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kTextGroup = 199;
constexpr int kFirst = 3, kLast = 5;
constexpr QuantityCode kLength = 10001;
constexpr int kNoValue = 129;
constexpr int kBeepType = 5;
const char* const kFormName = "DlgID_199";

int AxisSign(int axis)
{
    if (!Instellingen)
        return 1;
    const TGlobaleAs& a = Instellingen->GlobaleAs();
    return axis == 0 ? a.XSign() : axis == 1 ? a.YSign() : a.ZSign();
}

} // namespace

TDlgID_199::TDlgID_199(QWidget* parent) : TMyDialog(parent)
{
    setObjectName(kFormName);
    setWindowTitle("Tekendiepte :");
    auto* grid = new QGridLayout;
    AddQuantityRow(this, grid, 0, 6, 3, 9, "x", "@10001");
    AddQuantityRow(this, grid, 1, 7, 4, 10, "y", "@10001");
    AddQuantityRow(this, grid, 2, 8, 5, 11, "z", "@10001");
    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addLayout(AddOkCancelRow(this, true));
    main->setSizeConstraint(QLayout::SetFixedSize);
    for (int item = kFirst; item <= kLast; ++item)
        connect(qobject_cast<QLineEdit*>(DialogItem(item)), &QLineEdit::textEdited, this,
                [this, item] { Behandel(item); });
    connect(qobject_cast<QPushButton*>(DialogItem(1)), &QPushButton::clicked, this, [this] { Behandel(1); });
    connect(qobject_cast<QPushButton*>(DialogItem(2)), &QPushButton::clicked, this, [this] { Behandel(2); });
    if (auto* help = findChild<QPushButton*>("SBHelp")) {
        help->setVisible(HasHelpFor(kFormName, CurrentLanguage));
        connect(help, &QPushButton::clicked, this, [] { ShowHelpFor(kFormName, CurrentLanguage); });
    }
    InstallHelpKey(this, kFormName);
    DialogTextItems = MakeDialogItemSet({0, 1, 2});
    SetTaalStrings(kTextGroup);
    DialogUnitItems = MakeDialogItemSet({9, 10, 11});
    SetEenhedenItems();
    for (int i = 0; i < 3; ++i)
        SetARItemE(kFirst + i, kLength, ModelViewState.DrawingPlane[i] * AxisSign(i));
    if (Instellingen) {
        const TGlobaleAs& axes = Instellingen->GlobaleAs();
        SetATItem(6, axes.XName());
        SetATItem(7, axes.YName());
        SetATItem(8, axes.ZName());
    }
    OrdenVanBovenNaarBeneden(3, {"ID_6", "ID_3", "ID_9", "ID_7", "ID_4", "ID_10", "ID_8", "ID_5", "ID_11"});
    SelectDialogItemText(kFirst);
    FReady = true;
}

void TDlgID_199::Behandel(int itemNr)
{
    if (!FReady || FBusy)
        return;
    FBusy = true;
    int result = 0;
    int bad = 0;
    if (itemNr >= kFirst && itemNr <= kLast) {
        if (!checkReal(itemNr, itemNr, bad))
            SystemBeep(kBeepType);
    } else if (itemNr == 2) {
        result = mrCancel;
    } else if (itemNr == 1) {
        if (!checkReal(kFirst, kLast, bad)) {
            ShowInvalidItem(bad, kNoValue);
        } else {
            for (int i = 0; i < 3; ++i) {
                double v = 0;
                GetARItemE(kFirst + i, kLength, v);
                ModelViewState.DrawingPlane[i] = v * AxisSign(i);
            }
            result = mrOk;
        }
    }
    FBusy = false;
    if (result != 0)
        done(result);
}

int ShowDrawingDepthDialogForm()
{
    TDlgID_199 dialog(QApplication::activeWindow());
    return dialog.exec();
}

} // namespace veltrik
