#include "platform/forms/QtRunMonitor.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>

namespace veltrik {

void TQtRunMonitor::ProcessEvents()
{
    QCoreApplication::processEvents();
}

void TQtRunMonitor::SetBusyCursor(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QApplication::restoreOverrideCursor();
}

} // namespace veltrik
