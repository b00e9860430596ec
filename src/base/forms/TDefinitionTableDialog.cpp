#include "base/forms/TDefinitionTableDialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/DialogItems.h"

namespace veltrik {

TDefinitionNameDialog::TDefinitionNameDialog(QWidget* parent, int Number, const QString& Caption, int MaxLength,
                                             std::function<bool(const std::string&)> Taken,
                                             const std::optional<std::string>& Current)
    : TMyDialog(parent), FTaken(std::move(Taken))
{
    setObjectName(QStringLiteral("DlgID_%1").arg(Number));
    setWindowTitle(Caption);
    auto* edit = new QLineEdit(this);
    edit->setObjectName("ID_3");
    edit->setMaxLength(MaxLength);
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
    if (Current) {
        ParamText(0, *Current);
        SetATItem(3, *Current);
    }
    SelectDialogItemText(3);
}

void TDefinitionNameDialog::Behandel(int ItemNr)
{
    if (ItemNr == 2) {
        done(mrCancel);
        return;
    }
    std::string text;
    GetATItem(3, text);
    if (text.empty() || FTaken(text)) {
        MessageUi().Beep();
        return;
    }
    FName = text;
    done(mrOk);
}

} // namespace veltrik
