#include "base/forms/TRadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace veltrik {

TRadioGroup::TRadioGroup(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent), FButtons(new QButtonGroup(this)), FLayout(new QVBoxLayout(this))
{
    connect(FButtons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit ItemIndexChanged(ItemIndex());
    });
}

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : TRadioGroup(caption, parent)
{
    SetItems(items);
}

int TRadioGroup::ItemCount() const { return static_cast<int>(FButtons->buttons().size()); }

QString TRadioGroup::ItemText(int index) const
{
    const auto buttons = FButtons->buttons();
    return index >= 0 && index < buttons.size() ? buttons[index]->text() : QString();
}

void TRadioGroup::SetItemText(int index, const QString& text)
{
    const auto buttons = FButtons->buttons();
    if (index >= 0 && index < buttons.size())
        buttons[index]->setText(text);
}

QStringList TRadioGroup::Items() const
{
    QStringList items;
    for (QAbstractButton* b : FButtons->buttons())
        items << b->text();
    return items;
}

void TRadioGroup::SetItems(const QStringList& items)
{
    while (!FButtons->buttons().isEmpty())
        DeleteItem(0);
    for (const QString& item : items)
        AddItem(item);
}

void TRadioGroup::AddItem(const QString& text)
{
    auto* button = new QRadioButton(text, this);
    FButtons->addButton(button);
    FLayout->addWidget(button);
}

void TRadioGroup::DeleteItem(int index)
{
    const auto buttons = FButtons->buttons();
    if (index < 0 || index >= buttons.size())
        return;
    QAbstractButton* b = buttons[index];
    FButtons->removeButton(b);
    delete b;
}

int TRadioGroup::ItemIndex() const
{
    const auto buttons = FButtons->buttons();
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return i;
    return -1;
}

void TRadioGroup::SetItemIndex(int index)
{
    const auto buttons = FButtons->buttons();
    if (index >= 0 && index < buttons.size()) {
        buttons[index]->setChecked(true);
        return;
    }
    // No choice: an exclusive group keeps one button checked, so drop the exclusivity for a moment.
    FButtons->setExclusive(false);
    for (QAbstractButton* b : buttons)
        b->setChecked(false);
    FButtons->setExclusive(true);
}

} // namespace veltrik
