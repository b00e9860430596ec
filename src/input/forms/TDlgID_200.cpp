#include "input/forms/TDlgID_200.h"

#include <QLabel>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/DialogItems.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "files/Preferences.h"
#include "input/forms/ViewDialogHelpers.h"
#include "model/ModelBlockSettings.h"
#include "platform/Messages.h"
#include "views/ViewProjection.h"

namespace veltrik {

namespace {

constexpr int kTextGroup = 200;
constexpr int kAxonometric = 3, kTrue = 6, kEye = 10, kAxisCross = 14;
constexpr QuantityCode kLength = 10001;
constexpr int kNoValue = 129;
constexpr int kBeepType = 5;

} // namespace

TDlgID_200::TDlgID_200(QWidget* parent) : TMyDialog(parent)
{
    setObjectName("DlgID_200");
    setWindowTitle("Perspektief :");
    auto* axo = new QRadioButton("axionometrisch zicht", this);
    axo->setObjectName(DialogItemName(kAxonometric));
    auto* truePersp = new QRadioButton("echt perspektief", this);
    truePersp->setObjectName(DialogItemName(kTrue));
    auto* grid = new QGridLayout;
    AddQuantityRow(this, grid, 0, 9, kEye, 11, "Oogafstand :", "@10001");
    auto* cross = new QCheckBox("Toon assenkruis rechtsonder", this);
    cross->setObjectName(DialogItemName(kAxisCross));
    auto* main = new QVBoxLayout(this);
    main->addWidget(axo);
    main->addWidget(truePersp);
    main->addLayout(grid);
    main->addWidget(cross);
    main->addLayout(AddOkCancelRow(this, false));
    main->setSizeConstraint(QLayout::SetFixedSize);
    connect(axo, &QRadioButton::clicked, this, [this] { Behandel(kAxonometric); });
    connect(truePersp, &QRadioButton::clicked, this, [this] { Behandel(kTrue); });
    connect(qobject_cast<QLineEdit*>(DialogItem(kEye)), &QLineEdit::textEdited, this, [this] { Behandel(kEye); });
    connect(cross, &QCheckBox::clicked, this, [this] { Behandel(kAxisCross); });
    connect(qobject_cast<QPushButton*>(DialogItem(1)), &QPushButton::clicked, this, [this] { Behandel(1); });
    connect(qobject_cast<QPushButton*>(DialogItem(2)), &QPushButton::clicked, this, [this] { Behandel(2); });

    DialogTextItems = MakeDialogItemSet({0, 1, 2, 3, 6, 9, 14});
    SetTaalStrings(kTextGroup);
    DialogUnitItems = MakeDialogItemSet({11});
    SetEenhedenItems();
    FPerspective = TruePerspective != 0;
    FAxisCross = Prefs.AxisCrossShown != 0;
    SetACtl(kTrue, FPerspective ? 1 : 0);
    SetACtl(kAxonometric, FPerspective ? 0 : 1);
    SetARItemE(kEye, kLength, ModelViewState.EyeDistance[0]);
    SetACtl(kAxisCross, FAxisCross ? 1 : 0);
    SelectDialogItemText(kEye);
    FReady = true;
}

void TDlgID_200::Behandel(int itemNr)
{
    if (!FReady || FBusy)
        return;
    FBusy = true;
    int result = 0;
    int bad = 0;
    switch (itemNr) {
    case kAxonometric: FPerspective = false; break;
    case kTrue: FPerspective = true; break;
    case kEye:
        if (!checkReal(kEye, kEye, bad))
            SystemBeep(kBeepType);
        FPerspective = true;
        break;
    case kAxisCross: FAxisCross = !FAxisCross; break;
    case 2: result = mrCancel; break;
    case 1:
        if (!checkReal(kEye, kEye, bad)) {
            ShowInvalidItem(kEye, kNoValue);
        } else {
            result = mrOk;
        }
        break;
    default: break;
    }
    SetACtl(kTrue, FPerspective ? 1 : 0);
    SetACtl(kAxonometric, FPerspective ? 0 : 1);
    SetACtl(kAxisCross, FAxisCross ? 1 : 0);
    FBusy = false;
    if (result == mrOk)
        Store();
    if (result != 0)
        done(result);
}

void TDlgID_200::Store()
{
    double eye = 0;
    GetARItemE(kEye, kLength, eye);
    for (double& e : ModelViewState.EyeDistance)
        e = eye;
    TruePerspective = FPerspective ? 1 : 0;
    Prefs.AxisCrossShown = FAxisCross ? 1 : 0;
    for (int view = 1; view <= 3; ++view) {
        SetUpViewTransform(view);
        ProjectView(view);
        MainWindowLink().RedrawWindow(view);
    }
}

int ShowPerspectiveDialogForm()
{
    TDlgID_200 dialog(QApplication::activeWindow());
    return dialog.exec();
}

} // namespace veltrik
