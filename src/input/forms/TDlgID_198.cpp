#include "input/forms/TDlgID_198.h"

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
#include "base/MainWindowLink.h"
#include "base/MessageTexts.h"
#include "base/NumberFieldText.h"
#include "base/forms/TRadioGroup.h"
#include "base/UnitTable.h"
#include "input/forms/ViewDialogHelpers.h"
#include "model/ModelBlockSettings.h"
#include "model/TInstellingen.h"
#include "platform/Messages.h"
#include "project/TGeometryCollection.h"
#include "project/TStructureW.h"

namespace veltrik {

namespace {

constexpr int kTextGroup = 198;
constexpr int kFirstStep = 8, kLastStep = 10;
constexpr QuantityCode kLength = 10001;
constexpr double kSmallestStep = 9e-4; // m: a step must exceed this
constexpr int kNoValue = 129;
constexpr int kBeepType = 5;
const char* const kFormName = "DlgID_198";

} // namespace

TDlgID_198::TDlgID_198(QWidget* parent) : TMyDialog(parent)
{
    setObjectName(kFormName);
    setWindowTitle("Raster");
    auto* onOff = new TRadioGroup("Raster", {"Aan", "Uit"}, this);
    onOff->setObjectName(DialogItemName(3));
    auto* shown = new TRadioGroup("Voorstelling", {"Zichtbaar", "Onzichtbaar"}, this);
    shown->setObjectName(DialogItemName(17));
    auto* grid = new QGridLayout;
    AddQuantityRow(this, grid, 0, 11, 8, 14, "x", "@10001");
    AddQuantityRow(this, grid, 1, 12, 9, 15, "y", "@10001");
    AddQuantityRow(this, grid, 2, 13, 10, 16, "z", "@10001");
    auto* main = new QVBoxLayout(this);
    auto* radios = new QHBoxLayout;
    radios->addWidget(onOff);
    radios->addWidget(shown);
    main->addLayout(radios);
    main->addLayout(grid);
    main->addLayout(AddOkCancelRow(this, true));
    main->setSizeConstraint(QLayout::SetFixedSize);
    for (int item = kFirstStep; item <= kLastStep; ++item)
        connect(qobject_cast<QLineEdit*>(DialogItem(item)), &QLineEdit::textEdited, this,
                [this, item] { Behandel(item); });
    connect(qobject_cast<QPushButton*>(DialogItem(1)), &QPushButton::clicked, this, [this] { Behandel(1); });
    connect(qobject_cast<QPushButton*>(DialogItem(2)), &QPushButton::clicked, this, [this] { Behandel(2); });
    if (QWidget* help = findChild<QWidget*>("SBHelp")) {
        help->setVisible(HasHelpFor(kFormName, CurrentLanguage));
        connect(qobject_cast<QPushButton*>(help), &QPushButton::clicked, this,
                [] { ShowHelpFor(kFormName, CurrentLanguage); });
    }
    InstallHelpKey(this, kFormName);

    DialogTextItems = MakeDialogItemSet({0, 1, 2, 3, 17, 18});
    SetTaalStrings(kTextGroup);
    DialogUnitItems = MakeDialogItemSet({14, 15, 16});
    SetEenhedenItems();
    onOff->SetItemIndex(ModelViewState.SimpleGridOn ? 0 : 1);
    shown->SetItemIndex(ModelViewState.GridVisible ? 0 : 1);
    for (int i = 0; i < 3; ++i)
        SetARItemE(kFirstStep + i, kLength, ModelViewState.GridStep[i]);
    if (Instellingen) {
        const TGlobaleAs& axes = Instellingen->GlobaleAs();
        SetATItem(11, axes.XName());
        SetATItem(12, axes.YName());
        SetATItem(13, axes.ZName());
    }
    OrdenVanBovenNaarBeneden(3, {"ID_11", "ID_8", "ID_14", "ID_12", "ID_9", "ID_15", "ID_13", "ID_10", "ID_16"});
    for (int item : {10, 13, 16})
        HideDialogItem(item);
    SelectDialogItemText(kFirstStep);
    FReady = true;
}

void TDlgID_198::Behandel(int itemNr)
{
    if (!FReady || FBusy)
        return;
    FBusy = true;
    int bad = 0;
    int result = 0;
    if (itemNr >= kFirstStep && itemNr <= kLastStep) {
        if (!checkReal(kFirstStep, kLastStep, bad))
            SystemBeep(kBeepType);
    } else if (itemNr == 2) {
        result = mrCancel;
    } else if (itemNr == 1) {
        if (!checkReal(kFirstStep, kLastStep, bad)) {
            ShowInvalidItem(bad, kNoValue);
        } else {
            result = mrOk;
            for (int item = kFirstStep; item <= kLastStep && result == mrOk; ++item) {
                double step = 0;
                GetARItemE(item, kLength, step);
                if (!(step > kSmallestStep)) {
                    // The least step in the unit the dialog shows its steps in.
                    const std::string least = FormatQuantityExact(kLength, kSmallestStep) + " " +
                                              UnitTable[kLength - kFirstQuantityCode].Label;
                    SystemBeep(kBeepType);
                    ShowMessageBox(MessageText(mtxGridStepTooSmall, {least}), "", TMsgDlgType::mtError,
                                   {TMsgDlgBtn::mbOK}, mtxGridStepTooSmall);
                    SelectDialogItemText(item);
                    result = 0;
                }
            }
        }
    }
    FBusy = false;
    if (result == mrOk)
        Store();
    if (result != 0)
        done(result);
}

void TDlgID_198::Store()
{
    ModelViewState.SimpleGridOn = qobject_cast<TRadioGroup*>(DialogItem(3))->ItemIndex() == 0 ? 1 : 0;
    ModelViewState.GridVisible = qobject_cast<TRadioGroup*>(DialogItem(17))->ItemIndex() == 0 ? 1 : 0;
    for (int i = 0; i < 3; ++i)
        GetARItemE(kFirstStep + i, kLength, ModelViewState.GridStep[i]);
    if (ModelViewState.ViewProjectionTypes[0] != 1)
        MainWindowLink().RedrawWindow(1);
}

int ShowGridDialogForm()
{
    int result = 0;
    {
        TDlgID_198 dialog(QApplication::activeWindow());
        result = dialog.exec();
    }
    if (result != mrOk)
        return result;
    TGeometryCollection& project = GetGeometryCollection();
    for (int32_t i = 1; i <= project.Count(); ++i) {
        if (TStructureW* window = project.GetWindow(i)) {
            window->GetScreensettings().SetGrid(ModelViewState.SimpleGridOn != 0, ModelViewState.GridVisible != 0,
                                                ModelViewState.GridStep[0], ModelViewState.GridStep[1],
                                                ModelViewState.GridStep[2]);
            window->FormPaint();
        }
    }
    return result;
}

} // namespace veltrik
