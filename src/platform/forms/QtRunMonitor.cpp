#include "platform/forms/QtRunMonitor.h"

#include <QCoreApplication>

namespace veltrik {

void TQtRunMonitor::ProcessEvents()
{
    QCoreApplication::processEvents();
}

} // namespace veltrik
