#include "project/TStructureW.h"

#include "platform/ServiceSlot.h"

namespace veltrik {

namespace {

TServiceSlot<IStructureWindowFactory> Slot;

} // namespace

std::unique_ptr<TStructureW> IStructureWindowFactory::CreateStructureWindow(int32_t Number)
{
    auto window = std::make_unique<TStructureW>();
    window->SetStructureNumber(Number);
    return window;
}

IStructureWindowFactory& StructureWindowFactory() { return Slot.Get(); }

IStructureWindowFactory* SetStructureWindowFactory(IStructureWindowFactory* Factory) { return Slot.Set(Factory); }

} // namespace veltrik
