#include "input/forms/TDlgID_6004.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/DialogItems.h"
#include "base/LanguageTable.h"
#include "platform/Messages.h"

namespace veltrik {

TDlgID_6004::TDlgID_6004(QWidget* parent, int Number, const TGraphDefinitionTable& Table, int32_t Skip)
    : TMyDialog(parent), FTable(Table), FSkip(Skip)
{
    setObjectName(QStringLiteral("DlgID_%1").arg(Number));
    setWindowTitle(Number == 6006 ? QStringLiteral("Nieuwe naam voor ^0") : QStringLiteral("Naam nieuwe grafiek"));
    auto* edit = new QLineEdit(this);
    edit->setObjectName("ID_3");
    edit->setMaxLength(static_cast<int>(GraphNameLength));
    edit->setMinimumWidth(260);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("ID_1");
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Annuleer"), this);
    cancel->setObjectName("ID_2");
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] { Behandel(1); });
    connect(cancel, &QPushButton::clicked, this, [this] { Behandel(2); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* main = new QVBoxLayout(this);
    main->addWidget(edit);
    main->addLayout(buttons);
    DialogTextItems = MakeDialogItemSet({0, 1, 2});
    SetTaalStrings(Number);
    if (Number == 6006 && Skip >= 1 && Skip <= Table.Count()) {
        const std::string current = GraphDefinitionName(Table.Items[static_cast<size_t>(Skip - 1)]);
        ParamText(0, current);
        SetATItem(3, current);
    }
    SelectDialogItemText(3);
}

void TDlgID_6004::Behandel(int ItemNr)
{
    if (FBusy)
        return;
    FBusy = true;
    if (ItemNr == 2) {
        FBusy = false;
        done(mrCancel);
        return;
    }
    std::string text;
    GetATItem(3, text);
    FBusy = false;
    if (text.empty() || FTable.NameExists(text, FSkip)) {
        MessageUi().Beep();
        return;
    }
    FName = text;
    done(mrOk);
}

} // namespace veltrik
