#include "base/forms/TRadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace veltrik {

TRadioGroup::TRadioGroup(QWidget* parent)
    : QGroupBox(parent), FButtons(new QButtonGroup(this)), FLayout(new QVBoxLayout(this))
{
    connect(FButtons, &QButtonGroup::idClicked, this, &TRadioGroup::ItemIndexChanged);
}

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent) : TRadioGroup(parent)
{
    setTitle(caption);
    SetItems(items);
}

void TRadioGroup::SetItems(const QStringList& items)
{
    const int chosen = ItemIndex();
    for (QAbstractButton* b : FButtons->buttons()) {
        FButtons->removeButton(b);
        delete b;
    }
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        FButtons->addButton(button, i);
        FLayout->addWidget(button);
    }
    SetItemIndex(chosen);
}

int TRadioGroup::ItemCount() const
{
    return static_cast<int>(FButtons->buttons().size());
}

QString TRadioGroup::ItemText(int index) const
{
    QAbstractButton* b = FButtons->button(index);
    return b ? b->text() : QString();
}

void TRadioGroup::SetItemText(int index, const QString& text)
{
    if (QAbstractButton* b = FButtons->button(index))
        b->setText(text);
}

int TRadioGroup::ItemIndex() const
{
    return FButtons->checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    if (QAbstractButton* b = FButtons->button(index)) {
        b->setChecked(true);
        return;
    }
    // No choice at all: an exclusive group cannot uncheck its last button by itself.
    if (QAbstractButton* checked = FButtons->checkedButton()) {
        FButtons->setExclusive(false);
        checked->setChecked(false);
        FButtons->setExclusive(true);
    }
}

} // namespace veltrik
