#include "input/forms/TDlgID_201.h"

#include "base/Pending.h"
#include "platform/Messages.h"

namespace veltrik {

int ShowDlgID_201(QWidget*)
{
    VELTRIK_PENDING("the font dialog of the views");
    return mrCancel;
}

} // namespace veltrik
