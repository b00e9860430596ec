#pragma once
// The part of the screen that the task bar leaves free, where the main window is placed at start-up.

#include <optional>

#include "platform/GraphicsTypes.h"

namespace veltrik {

struct TScreenAreaInput {
    int Width = 0, Height = 0;       // the screen
    std::optional<TRect> TaskBar;    // none: the system has no task bar window
    int FullClientWidth = 0, FullClientHeight = 0; // the client size of a full-screen window
};

// Left, top, width and height of the free area.
void ScreenAreaBesideTaskBar(const TScreenAreaInput& Screen, int& Left, int& Top, int& Width, int& Height);

} // namespace veltrik
