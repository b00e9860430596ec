#include "design/CheckToolWindow.h"

namespace veltrik {

namespace {
ICheckToolWindow* Installed = nullptr;
}

ICheckToolWindow* CheckToolWindow()
{
    return Installed;
}

ICheckToolWindow* SetCheckToolWindow(ICheckToolWindow* Window)
{
    ICheckToolWindow* previous = Installed;
    Installed = Window;
    return previous;
}

} // namespace veltrik
