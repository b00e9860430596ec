#include "input/forms/TDlgID_300_Halbek.h"

#include <QApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/DialogItems.h"
#include "base/LanguageTable.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kTextGroup = 300;
const char* const kFormName = "DlgID_300_Halbek";

} // namespace

TDlgID_300_Halbek::TDlgID_300_Halbek(QWidget* parent) : TKindChoiceDialog(parent)
{
    setObjectName(kFormName);
    setWindowTitle("Randvoorwaarden");
    auto* grid = new QGridLayout;
    const char* captions[] = {"Vrij", "Scharnier", "Inklemming", "Rol, verticale reactie", "Rol, horizontale reactie"};
    for (int kind = skFree; kind <= skRollerHorizontal; ++kind)
        grid->addWidget(MakeKindButton(kind, captions[kind - skFree]), (kind - skFree) / 3, (kind - skFree) % 3);
    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addLayout(MakeCloseButtons(kFormName));
    main->setSizeConstraint(QLayout::SetFixedSize);

    DialogTextItems = MakeDialogItemSet({0, 1, 2});
    SetTaalStrings(kTextGroup);
    FInSpace = SupportsInSpace();
    FChosen = SupportsOfSelection();
    ShowSupportKind();
}

void TDlgID_300_Halbek::ShowSupportKind()
{
    FApply = SupportValuesToApply(FChosen, FInSpace);
    const int kind = SupportKindOf(FApply, FInSpace);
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
    FKind = skNoKind; // the clicked button shows its own state again
    ShowSupportKind();
    KindTaken();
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
