#include "base/forms/InputStates.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace veltrik {

std::vector<QString> InputStates(const QWidget& Dialog)
{
    std::vector<QString> states;
    for (const QWidget* w : Dialog.findChildren<QWidget*>()) {
        if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            states.push_back(edit->objectName() + "=" + edit->text());
        else if (const auto* list = qobject_cast<const QComboBox*>(w))
            states.push_back(list->objectName() + "=" + QString::number(list->currentIndex()));
        else if (const auto* spin = qobject_cast<const QSpinBox*>(w))
            states.push_back(spin->objectName() + "=" + QString::number(spin->value()));
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && button->isCheckable())
            states.push_back(button->objectName() + "=" + (button->isChecked() ? "1" : "0"));
    }
    return states;
}

} // namespace veltrik
