#include "input/forms/InstallInputDialogs.h"

#include "input/GraphDefinitionsCommand.h"
#include "input/forms/TDlgID_600.h"
#include "input/forms/TDlgID_6002.h"
#include "model/DesignTypes.h"

namespace veltrik {

void InstallInputDialogs()
{
    SetDesignTypeDialogOpener(ShowDesignTypeWindow);
    SetGraphDefinitionsDialogOpener(ShowGraphDefinitionsWindow);
}

} // namespace veltrik
