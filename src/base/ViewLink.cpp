#include "base/ViewLink.h"

#include "platform/ServiceSlot.h"

namespace veltrik {

namespace {
TServiceSlot<IViewLink> Slot;
} // namespace

IViewLink& ViewLink() { return Slot.Get(); }

IViewLink* SetViewLink(IViewLink* link) { return Slot.Set(link); }

} // namespace veltrik
