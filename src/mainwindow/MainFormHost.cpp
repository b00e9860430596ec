#include "mainwindow/MainFormHost.h"

#include "platform/ServiceSlot.h"

namespace veltrik {

namespace {
TServiceSlot<IMainFormHost> Slot;
}

IMainFormHost& MainFormHost()
{
    return Slot.Get();
}

IMainFormHost* SetMainFormHost(IMainFormHost* Host)
{
    return Slot.Set(Host);
}

} // namespace veltrik
