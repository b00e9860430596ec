#include "base/MainWindowLink.h"

#include "platform/ServiceSlot.h"

namespace veltrik {

namespace {
TServiceSlot<IMainWindowLink> Slot;
}  // namespace

IMainWindowLink& MainWindowLink() { return Slot.Get(); }

IMainWindowLink* SetMainWindowLink(IMainWindowLink* link) { return Slot.Set(link); }

}  // namespace veltrik
