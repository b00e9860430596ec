#pragma once
// Dialogs as wide as their titles. The window manager cuts a title that is wider than its window ("Calculation
// of buck...lengths..."), and a dialog laid out for its fields is often narrower than its translated title.
// Every dialog that shows, or gets a new title while it shows, is widened where it may be to hold its whole
// title beside the frame's buttons.

class QWidget;

namespace veltrik {

// Installs the application-wide widening (once; the program does at start-up).
void InstallTitleFit();
void RemoveTitleFit();

// The width Window needs to show its title whole in a window manager's title bar.
int TitleWidth(const QWidget& Window);

} // namespace veltrik
