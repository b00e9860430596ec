#include "input/forms/TDlgID_300_Halbek.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ContextHelp.h"
#include "base/DialogItems.h"
#include "base/LanguageTable.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kTextGroup = 300;
constexpr int kOkItem = 1;
constexpr int kCancelItem = 2;
const char* const kFormName = "DlgID_300_Halbek";

QPushButton* MakeButton(QWidget* parent, int item, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QStringLiteral("ID_%1").arg(item));
    return b;
}

} // namespace

TDlgID_300_Halbek::TDlgID_300_Halbek(QWidget* parent) : TMyDialog(parent)
{
    setObjectName(kFormName);
    setWindowTitle("Randvoorwaarden");
    auto* grid = new QGridLayout;
    const char* captions[] = {"Vrij", "Scharnier", "Inklemming", "Rol, verticale reactie", "Rol, horizontale reactie"};
    for (int kind = skFree; kind <= skRollerHorizontal; ++kind) {
        QPushButton* b = MakeButton(this, kind, captions[kind - skFree]);
        b->setCheckable(true);
        b->setAutoDefault(false);
        b->setMinimumSize(96, 56);
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, kind] { KindClicked(kind); });
        grid->addWidget(b, (kind - skFree) / 3, (kind - skFree) % 3);
    }
    QPushButton* ok = MakeButton(this, kOkItem, "OK");
    QPushButton* cancel = MakeButton(this, kCancelItem, "Annuleer");
    ok->setEnabled(false);
    ok->setAutoDefault(false);
    cancel->setDefault(true);
    auto* help = new QPushButton("?", this);
    help->setObjectName("SBHelp");
    help->setAutoDefault(false);
    help->setVisible(HasHelpFor(kFormName, CurrentLanguage));
    connect(ok, &QPushButton::clicked, this, [this] { Apply(); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(help, &QPushButton::clicked, this, [] { ShowHelpFor(kFormName, CurrentLanguage); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);

    DialogTextItems = MakeDialogItemSet({0, 1, 2});
    SetTaalStrings(kTextGroup);
    FChosen = SupportsOfSelection();
    ShowSupportKind();
}

void TDlgID_300_Halbek::ShowSupportKind()
{
    FApply = SupportValuesToApply(FChosen);
    const int kind = SupportKindOf(FApply);
    if (kind != FKind) {
        for (int k = skFree; k <= skRollerHorizontal; ++k)
            if (auto* b = qobject_cast<QPushButton*>(DialogItem(k)))
                b->setChecked(k == kind);
        FKind = kind;
    }
}

void TDlgID_300_Halbek::KindClicked(int kind)
{
    FChosen = SupportValuesOfKind(kind);
    FKind = 0; // the clicked button shows its own state again
    ShowSupportKind();
    if (auto* ok = qobject_cast<QPushButton*>(DialogItem(kOkItem))) {
        ok->setEnabled(true);
        ok->setDefault(true);
    }
    if (FDoubleClicked) {
        FDoubleClicked = false;
        Apply();
    }
}

bool TDlgID_300_Halbek::eventFilter(QObject* watched, QEvent* event)
{
    // A double click on a kind chooses it and confirms at the release of the button.
    if (event->type() == QEvent::MouseButtonDblClick)
        FDoubleClicked = true;
    return TMyDialog::eventFilter(watched, event);
}

void TDlgID_300_Halbek::Apply()
{
    ApplySupportsToSelection(FApply);
    done(mrOk);
}

int ShowSupportsDialog()
{
    TDlgID_300_Halbek dialog(QApplication::activeWindow());
    return dialog.exec();
}

} // namespace veltrik
