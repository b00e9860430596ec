#pragma once
// One service the program installs at start-up (a window-system layer, a main-window link) and the
// silent stand-in that answers while none is installed, in tests and headless runs. The slot holds no
// object of its own before main: the stand-in is made on first use.

namespace veltrik {

template <class Interface, class Fallback = Interface>
class TServiceSlot {
public:
    Interface& Get() const { return FInstalled ? *FInstalled : FallbackInstance(); }
    // Installs Service (not owned; nullptr brings the stand-in back) and returns the one it replaces.
    Interface* Set(Interface* Service)
    {
        Interface* previous = FInstalled;
        FInstalled = Service;
        return previous;
    }

private:
    static Interface& FallbackInstance()
    {
        static Fallback fallback;
        return fallback;
    }

    Interface* FInstalled = nullptr;
};

} // namespace veltrik
