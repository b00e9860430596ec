#include "input/forms/TDlgID_302_Halbek.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/DialogItems.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kTextGroup = 302;
constexpr int kOkItem = 1;
constexpr int kCancelItem = 2;

QPushButton* MakeButton(QWidget* parent, int item, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QStringLiteral("ID_%1").arg(item));
    return b;
}

} // namespace

TDlgID_302_Halbek::TDlgID_302_Halbek(QWidget* parent) : TMyDialog(parent)
{
    setObjectName("DlgID_302_Halbek");
    setWindowTitle("Staaf scharnieren");
    auto* row = new QHBoxLayout;
    const char* captions[] = {"Star", "Scharnier links", "Scharnier rechts", "Scharnieren links en rechts"};
    for (int kind = hkRigid; kind <= hkHingeBoth; ++kind) {
        QPushButton* b = MakeButton(this, kind, captions[kind - hkRigid]);
        b->setCheckable(true);
        b->setAutoDefault(false);
        b->setMinimumSize(96, 56);
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, kind] { KindClicked(kind); });
        row->addWidget(b);
    }
    QPushButton* ok = MakeButton(this, kOkItem, "OK");
    QPushButton* cancel = MakeButton(this, kCancelItem, "Annuleer");
    ok->setEnabled(false);
    ok->setAutoDefault(false);
    cancel->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { Apply(); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* main = new QVBoxLayout(this);
    main->addLayout(row);
    main->addLayout(buttons);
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
    if (auto* ok = qobject_cast<QPushButton*>(DialogItem(kOkItem))) {
        ok->setEnabled(true);
        ok->setDefault(true);
    }
    if (FDoubleClicked) {
        FDoubleClicked = false;
        Apply();
    }
}

bool TDlgID_302_Halbek::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick)
        FDoubleClicked = true;
    return TMyDialog::eventFilter(watched, event);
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
