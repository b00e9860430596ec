#include "mainwindow/forms/FontCommand.h"

#include <QApplication>

#include "input/forms/TDlgID_201.h"
#include "platform/Messages.h"
#include "project/forms/RepaintAllWindows.h"

namespace veltrik {

void ShowFontDialog()
{
    if (ShowDlgID_201(QApplication::activeWindow()) == mrOk)
        RepaintAllWindows();
}

} // namespace veltrik
