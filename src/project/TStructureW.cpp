#include "project/TStructureW.h"

namespace veltrik {

namespace {

IStructureWindowFactory DefaultFactory;
IStructureWindowFactory* InstalledFactory = nullptr;

} // namespace

std::unique_ptr<TStructureW> IStructureWindowFactory::CreateStructureWindow(int32_t Number)
{
    auto window = std::make_unique<TStructureW>();
    window->SetStructureNumber(Number);
    return window;
}

IStructureWindowFactory& StructureWindowFactory()
{
    return InstalledFactory ? *InstalledFactory : DefaultFactory;
}

IStructureWindowFactory* SetStructureWindowFactory(IStructureWindowFactory* Factory)
{
    IStructureWindowFactory* previous = InstalledFactory;
    InstalledFactory = Factory;
    return previous;
}

} // namespace veltrik
