#include "input/forms/ViewDialogHelpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace veltrik {

QLabel* AddItemLabel(QWidget* parent, int itemNr, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(DialogItemName(itemNr));
    return l;
}

QLineEdit* AddItemEdit(QWidget* parent, int itemNr)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(DialogItemName(itemNr));
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(90);
    return e;
}

void AddQuantityRow(QWidget* parent, QGridLayout* grid, int row, int labelItem, int editItem, int unitItem,
                    const QString& label, const QString& unitCode)
{
    grid->addWidget(AddItemLabel(parent, labelItem, label), row, 0);
    grid->addWidget(AddItemEdit(parent, editItem), row, 1);
    grid->addWidget(AddItemLabel(parent, unitItem, unitCode), row, 2);
}

QBoxLayout* AddOkCancelRow(QWidget* parent, bool help)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* ok = new QPushButton("OK", parent);
    ok->setObjectName(DialogItemName(1));
    ok->setDefault(true);
    auto* cancel = new QPushButton("Annuleer", parent);
    cancel->setObjectName(DialogItemName(2));
    cancel->setAutoDefault(false);
    row->addWidget(ok);
    row->addWidget(cancel);
    if (help) {
        auto* h = new QPushButton("?", parent);
        h->setObjectName("SBHelp");
        h->setAutoDefault(false);
        row->addWidget(h);
    }
    return row;
}

} // namespace veltrik
