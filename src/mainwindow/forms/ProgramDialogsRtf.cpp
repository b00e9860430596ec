#include "mainwindow/forms/ProgramDialogs.h"

#include "mainwindow/RtfReport.h"
#include "platform/forms/QtMetafile.h"

namespace veltrik {

void InstallRtfPictureTextMeasure()
{
    SetRtfPictureTextMeasure(QtTextMeasure());
}

} // namespace veltrik
