#include "platform/Desktop.h"

#include "platform/ServiceSlot.h"

namespace veltrik {

namespace {

class TNoDesktop : public IDesktop {
public:
    int Open(const std::string&) override { return kOpenNoAssociation; }
};

TServiceSlot<IDesktop, TNoDesktop> Slot;
} // namespace

IDesktop& Desktop() { return Slot.Get(); }

IDesktop* SetDesktop(IDesktop* desktop) { return Slot.Set(desktop); }

} // namespace veltrik
