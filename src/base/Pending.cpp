#include "base/Pending.h"

#include "platform/Messages.h"

namespace veltrik {

void ReportPending(const char* what, const char* where)
{
    ShowMessageBox(std::string("This feature is not in this build yet: ") + what + " (" + where + ").", "Veltrik",
                   TMsgDlgType::mtWarning);
}

}  // namespace veltrik
