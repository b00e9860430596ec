#pragma once
// The member-check tool window as the analysis sees it: after a dynamic run it is told that results
// are there and whether the first dynamic series is an envelope (one of its controls is shown only for
// an envelope, another enabled only for a single series). The window installs itself while it exists.

namespace veltrik {

class ICheckToolWindow {
public:
    virtual ~ICheckToolWindow() = default;
    virtual void DynamicResultsPresent(bool FirstSeriesEnvelope) = 0;
};

// The window, nullptr while it does not exist.
ICheckToolWindow* CheckToolWindow();
// Installs the window (not owned; nullptr when it closes). Returns the one it replaces.
ICheckToolWindow* SetCheckToolWindow(ICheckToolWindow* Window);

} // namespace veltrik
