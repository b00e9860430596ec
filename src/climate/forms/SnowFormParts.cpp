#include "climate/forms/SnowFormParts.h"

#include <QButtonGroup>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "climate/forms/TSnowFrameSketch.h"
#include "project/TGeometry.h"
#include "project/TGeometryCollection.h"

namespace veltrik {

QLabel* NamedLabel(QWidget* Parent, const char* Name, const char* Text)
{
    auto* l = new QLabel(Text, Parent);
    l->setObjectName(Name);
    return l;
}

QLineEdit* NamedEdit(QWidget* Parent, const char* Name, const char* Text)
{
    auto* e = new QLineEdit(Text, Parent);
    e->setObjectName(Name);
    return e;
}

QPushButton* NamedButton(QWidget* Parent, const char* Name, const char* Text)
{
    auto* b = new QPushButton(Text, Parent);
    b->setObjectName(Name);
    return b;
}

QToolButton* NamedToolButton(QWidget* Parent, const char* Name)
{
    auto* b = new QToolButton(Parent);
    b->setObjectName(Name);
    b->setCheckable(true);
    return b;
}

QFrame* SketchPanel(QWidget* Parent, const TSnowGenerator& Generator, TSnowFrameSketch*& Sketch, bool White)
{
    auto* panel = new QFrame(Parent);
    panel->setObjectName("Panel1");
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    if (White) {
        panel->setAutoFillBackground(true);
        QPalette white = panel->palette();
        white.setColor(QPalette::Window, Qt::white);
        panel->setPalette(white);
    }
    Sketch = new TSnowFrameSketch(Generator, panel);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(2, 2, 2, 2);
    panelLayout->addWidget(Sketch);
    return panel;
}

QToolButton* WindSideButton(QWidget* Parent, const char* Name, const char* Hint, int Bend, QButtonGroup* Group, int Id)
{
    QToolButton* b = NamedToolButton(Parent, Name);
    b->setToolTip(Hint);
    b->setIcon(WindTreesPicture(Bend));
    b->setIconSize(QSize(78, 42));
    Group->addButton(b, Id);
    return b;
}

QToolButton* SnowHelpButton(QWidget* Parent)
{
    auto* help = new QToolButton(Parent);
    help->setObjectName("SBHelp");
    help->setText("?");
    help->setAutoRaise(true);
    return help;
}

TSnowFormButtons OkCancelRow(QWidget* Parent, QToolButton* Help)
{
    TSnowFormButtons b;
    b.Ok = NamedButton(Parent, "Button1", "&OK");
    b.Ok->setDefault(true);
    b.Cancel = NamedButton(Parent, "Button2", "&Annuleer");
    b.Row = new QHBoxLayout;
    if (Help)
        b.Row->addWidget(Help);
    b.Row->addStretch();
    b.Row->addWidget(b.Ok);
    b.Row->addWidget(b.Cancel);
    if (auto* dialog = qobject_cast<QDialog*>(Parent))
        QObject::connect(b.Cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return b;
}

bool SnowWidthPerMetre()
{
    const TGeometry* active = GetGeometryCollection().ActiveGeometry();
    return active && (active->StructureKind == RepeatingStructure || active->StructureKind == ConcreteSlab);
}

} // namespace veltrik
