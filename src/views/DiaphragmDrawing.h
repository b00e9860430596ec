#pragma once
// The diaphragm fill of the structure views: the least of the views' redraw that the diaphragms need.

namespace veltrik {

class ICanvas;
class TDiafragmaList;

// Views 1 and 2 only (never view 3): first removes from the list every diaphragm that is no longer a
// planar polygon, then fills the screen region of every visible diaphragm with its colour, the unselected
// ones first, the selected ones after them with a black back-diagonal hatch on top. InvertColours is set
// when the picture is copied inverted onto a black background, so that the colour shows true.
void DrawDiaphragms(ICanvas& canvas, TDiafragmaList& diaphragms, int view, bool invertColours);

} // namespace veltrik
