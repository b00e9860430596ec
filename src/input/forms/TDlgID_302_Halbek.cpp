#include "input/forms/TDlgID_302_Halbek.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/DialogItems.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kTextGroup = 302;

} // namespace

TDlgID_302_Halbek::TDlgID_302_Halbek(QWidget* parent) : TKindChoiceDialog(parent)
{
    setObjectName("DlgID_302_Halbek");
    setWindowTitle("Staaf scharnieren");
    auto* row = new QHBoxLayout;
    const char* captions[] = {"Star", "Scharnier links", "Scharnier rechts", "Scharnieren links en rechts"};
    for (int kind = hkRigid; kind <= hkHingeBoth; ++kind)
        row->addWidget(MakeKindButton(kind, captions[kind - hkRigid]));
    auto* main = new QVBoxLayout(this);
    main->addLayout(row);
    main->addLayout(MakeCloseButtons());
    main->setSizeConstraint(QLayout::SetFixedSize);

    DialogTextItems = MakeDialogItemSet({0, 1, 2});
    SetTaalStrings(kTextGroup);
    HingesOfSelection(FCurrent);
    FNew = FCurrent;
    ShowHingeKind();
}

void TDlgID_302_Halbek::ShowHingeKind()
{
    const int shown = HingeKindOf(FCurrent);
    const int kind = HingeKindOf(FNew);
    if (auto* b = qobject_cast<QPushButton*>(DialogItem(shown)))
        b->setChecked(false);
    if (auto* b = qobject_cast<QPushButton*>(DialogItem(kind)))
        b->setChecked(true);
    for (int side = 0; side < 2; ++side) {
        FCurrent.RotationY[side] = FNew.RotationY[side];
        FCurrent.RotationZ[side] = FNew.RotationZ[side];
    }
}

void TDlgID_302_Halbek::KindClicked(int kind)
{
    if (kind != HingeKindOf(FCurrent)) {
        SetHingeKind(kind, FNew);
        ShowHingeKind();
    } else if (auto* b = qobject_cast<QPushButton*>(DialogItem(kind))) {
        b->setChecked(true); // the kind shown stays pressed
    }
    KindTaken();
}

void TDlgID_302_Halbek::Apply()
{
    ApplyHingesToSelection(FNew);
    done(mrOk);
}

int ShowHingesDialog()
{
    TDlgID_302_Halbek dialog(QApplication::activeWindow());
    return dialog.exec();
}

} // namespace veltrik
