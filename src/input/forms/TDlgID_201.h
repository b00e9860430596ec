#pragma once
// The font dialog of the views ("Lettertype"): on OK it stores the chosen font and size in
// CurrentFontIndex and CurrentFontSize and applies them to the drawing device.

class QWidget;

namespace veltrik {

// Shows the dialog modally; the modal result (1 OK).
int ShowDlgID_201(QWidget* parent);

} // namespace veltrik
