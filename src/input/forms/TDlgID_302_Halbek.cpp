#include "input/forms/TDlgID_302_Halbek.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "base/DialogItems.h"
#include "base/forms/DialogItemMaker.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kTextGroup = 302;

// The picture of a hinge kind: a bar from left to right with a ring at each hinged end, as the structure
// views mark a released end, and a filled node at each rigid one.
QIcon HingePicture(int kind)
{
    constexpr int w = 48, h = 24;
    return KindPicture(w, h, [kind](QPainter& p) {
        const bool hingeLeft = kind == hkHingeLeft || kind == hkHingeBoth;
        const bool hingeRight = kind == hkHingeRight || kind == hkHingeBoth;
        const QPointF left(6, h / 2.0), right(w - 6, h / 2.0);
        p.setPen(QPen(Qt::black, 2.5));
        p.drawLine(left + QPointF(hingeLeft ? 4 : 0, 0), right - QPointF(hingeRight ? 4 : 0, 0));
        p.setPen(QPen(Qt::black, 1.5));
        for (const auto& [at, hinged] : {std::pair{left, hingeLeft}, std::pair{right, hingeRight}}) {
            p.setBrush(hinged ? QBrush(Qt::white) : QBrush(Qt::black));
            p.drawEllipse(at, hinged ? 4.0 : 2.5, hinged ? 4.0 : 2.5);
        }
    });
}

} // namespace

TDlgID_302_Halbek::TDlgID_302_Halbek(QWidget* parent) : TKindChoiceDialog(parent)
{
    setObjectName("DlgID_302_Halbek");
    setWindowTitle("Staaf scharnieren");
    auto* row = new QHBoxLayout;
    const char* captions[] = {"Star", "Scharnier links", "Scharnier rechts", "Scharnieren links en rechts"};
    for (int kind = hkRigid; kind <= hkHingeBoth; ++kind)
        row->addWidget(MakeKindButton(kind, captions[kind - hkRigid], HingePicture(kind)));
    auto* main = new QVBoxLayout(this);
    main->addLayout(row);
    main->addLayout(MakeCloseButtons());
    main->setSizeConstraint(QLayout::SetFixedSize);
    // Only the supports dialog shows a help button; F1 opens the hinges' own page all the same.
    InstallHelpKey(this, objectName().toStdString());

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
