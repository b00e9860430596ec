#include "model/NumberOutOfRange.h"

#include "platform/Messages.h"

namespace veltrik {

void ShowNumberOutOfRange()
{
    // The numbered text table supplies the wording where it is loaded; the number is what callers test.
    ShowMessageBox("Number out of range.", "Veltrik", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, MsgNumberOutOfRange);
}

} // namespace veltrik
