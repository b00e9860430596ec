#include "input/forms/TDlgID_300_Halbek.h"

#include <QApplication>
#include <QGridLayout>
#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/DialogItems.h"
#include "base/LanguageTable.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kTextGroup = 300;
const char* const kFormName = "DlgID_300_Halbek";

// The picture of a support kind: the node, and below it (beside it for the roller that takes a horizontal
// reaction) the symbol the structure views draw for the kind.
QIcon SupportPicture(int kind)
{
    constexpr int w = 40, h = 32;
    return KindPicture(w, h, [kind](QPainter& p) {
        p.setPen(QPen(Qt::black, 1.5));
        const QPointF node(w / 2.0, 8);
        // Ground line with hatching from (x0, y) to (x1, y), the hatches on the far side of the node.
        const auto ground = [&p](QPointF a, QPointF b, QPointF hatch) {
            p.drawLine(a, b);
            for (int i = 0; i <= 4; ++i) {
                const QPointF q = a + (b - a) * (i / 4.0);
                p.drawLine(q, q + hatch);
            }
        };
        switch (kind) {
        case skPinned:
            p.drawPolygon(QPolygonF{node, node + QPointF(-8, 12), node + QPointF(8, 12)});
            ground(node + QPointF(-12, 12), node + QPointF(12, 12), QPointF(-4, 5));
            break;
        case skClamped:
            p.drawLine(node, node + QPointF(0, 8));
            p.setPen(QPen(Qt::black, 3));
            p.drawLine(node + QPointF(-12, 8), node + QPointF(12, 8));
            p.setPen(QPen(Qt::black, 1.5));
            ground(node + QPointF(-12, 9), node + QPointF(12, 9), QPointF(-4, 6));
            break;
        case skRollerVertical:
            p.drawPolygon(QPolygonF{node, node + QPointF(-8, 10), node + QPointF(8, 10)});
            p.drawEllipse(node + QPointF(-4, 12.5), 2.2, 2.2);
            p.drawEllipse(node + QPointF(4, 12.5), 2.2, 2.2);
            ground(node + QPointF(-12, 15), node + QPointF(12, 15), QPointF(-4, 5));
            break;
        case skRollerHorizontal: {
            // The roller symbol turned a quarter: it rolls along a wall and holds the node horizontally.
            const QPointF side(w / 2.0 + 4, h / 2.0);
            p.drawPolygon(QPolygonF{side, side + QPointF(-10, -8), side + QPointF(-10, 8)});
            p.drawEllipse(side + QPointF(-12.5, -4), 2.2, 2.2);
            p.drawEllipse(side + QPointF(-12.5, 4), 2.2, 2.2);
            ground(side + QPointF(-15, -12), side + QPointF(-15, 12), QPointF(-5, -4));
            p.setBrush(Qt::black);
            p.drawEllipse(side, 2, 2);
            return;
        }
        default: break;
        }
        p.setBrush(Qt::black);
        p.drawEllipse(node, 2.5, 2.5);
    });
}

} // namespace

TDlgID_300_Halbek::TDlgID_300_Halbek(QWidget* parent) : TKindChoiceDialog(parent)
{
    setObjectName(kFormName);
    setWindowTitle("Randvoorwaarden");
    auto* grid = new QGridLayout;
    const char* captions[] = {"Vrij", "Scharnier", "Inklemming", "Rol, verticale reactie", "Rol, horizontale reactie"};
    for (int kind = skFree; kind <= skRollerHorizontal; ++kind)
        grid->addWidget(MakeKindButton(kind, captions[kind - skFree], SupportPicture(kind)), (kind - skFree) / 3, (kind - skFree) % 3);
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
