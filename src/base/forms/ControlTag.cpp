#include "base/forms/ControlTag.h"

#include <QObject>
#include <QVariant>

namespace veltrik {

void SetControlTag(QObject* control, int tag)
{
    if (control)
        control->setProperty(kControlTagProperty, tag);
}

int ControlTag(const QObject* control)
{
    return control ? control->property(kControlTagProperty).toInt() : 0;
}

} // namespace veltrik
