#include "design/forms/TBendingLengthFormInfo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/forms/DialogItemMaker.h"
#include "base/forms/EnabledWithReason.h"
#include "base/ContextHelp.h"
#include "base/LanguageTable.h"
#include "design/BucklingLengthRun.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {
// Why the selected bars cannot be chosen.
constexpr int kNoBarSelectedText = 1200;
} // namespace

TBendingLengthFormInfo::TBendingLengthFormInfo(QWidget* parent) : QDialog(parent)
{
    setObjectName("BendingLengthFormInfo");
    setWindowTitle("Berekening kniklengtes...");
    setWindowFlags(windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint);
    auto* bars = new QGroupBox("De kniklengte berekenen voor:", this);
    bars->setObjectName("GroupBox1");
    RadioButton1 = new QRadioButton("alle staven", bars);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton("geselecteerde staven in het geometrievenster", bars);
    RadioButton2->setObjectName("RadioButton2");
    bool anySelected = false;
    for (int32_t b = 1; b <= BarCount && !anySelected; ++b)
        anySelected = BarTable[b]->Selected[0] != 0;
    // Grey, the choice says what it waits for.
    SetEnabledWithReason(RadioButton2, anySelected,
                         GetLanguageText(0, kNoBarSelectedText, CurrentLanguage));
    auto* barsLayout = new QVBoxLayout(bars);
    barsLayout->addWidget(RadioButton1);
    barsLayout->addWidget(RadioButton2);

    auto* kind = new QGroupBox("Type struktuur en berekening:", this);
    kind->setObjectName("GroupBox2");
    RadioButton3 = new QRadioButton("Ongeschoorde struktuur EN 1e orde berekening", kind);
    RadioButton3->setObjectName("RadioButton3");
    RadioButton3->setChecked(true);
    RadioButton4 = new QRadioButton("Geschoorde struktuur EN/OF 2e orde berekening", kind);
    RadioButton4->setObjectName("RadioButton4");
    auto* kindLayout = new QVBoxLayout(kind);
    kindLayout->addWidget(RadioButton3);
    kindLayout->addWidget(RadioButton4);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Button1");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton("Annuleren", this);
    cancel->setObjectName("Button2");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MakeHelpToolButton(this, "BendingLengthFormInfo"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* main = new QVBoxLayout(this);
    main->addWidget(bars);
    main->addWidget(kind);
    main->addLayout(buttons);
    // F1 asks for the help the help button gives.
    InstallHelpKey(this, "BendingLengthFormInfo");
}

void TBendingLengthFormInfo::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // A small question of its own: in the middle of the screen, whatever window asked it.
    if (const QScreen* s = screen())
        move(pos() + s->availableGeometry().center() - frameGeometry().center());
}

int TBendingLengthFormInfo::BarChoice() const
{
    if (RadioButton1->isChecked())
        return 0;
    return RadioButton2->isChecked() ? 1 : 0;
}

int TBendingLengthFormInfo::ModeChoice() const
{
    if (RadioButton3->isChecked())
        return 1;
    return RadioButton4->isChecked() ? 2 : 0;
}

void InstallBucklingLengthDialogs()
{
    SetBucklingChoiceDialogHook([](int32_t& Choice, int32_t& Mode) {
        TBendingLengthFormInfo form;
        if (form.exec() != QDialog::Accepted)
            return false;
        Choice = form.BarChoice();
        Mode = form.ModeChoice();
        return true;
    });
}

} // namespace veltrik
