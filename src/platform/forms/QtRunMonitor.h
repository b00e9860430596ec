#pragma once
// The run monitor of the running program: lets the pending user-interface events through at every
// check point of a long run.

#include "platform/RunMonitor.h"

namespace veltrik {

class TQtRunMonitor : public IRunMonitor {
public:
    void ProcessEvents() override;
    void SetBusyCursor(bool busy) override;
};

} // namespace veltrik
