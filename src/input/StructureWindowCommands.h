#pragma once
// Commands of the structure window that work on the live structure without a dialog: deleting the loads
// and the diaphragms of the selection, making a plane frame's out-of-plane supports for a plane
// analysis, the click rules of the mouse, and which dropped file opens as a project.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/GraphicsTypes.h"

namespace veltrik {

// A click is not moved when the horizontal plus the vertical distance between press and release is less
// than 4 pixels.
bool ClickNotMoved(TPoint Press, TPoint Release);
// A right click opens the popup menu when each distance alone is less than 4 pixels.
bool RightClickNotMoved(TPoint Press, TPoint Release);

// Removes every selected diaphragm of the analysis model (searching again after each removal, AfterEach
// called after each); answers how many went.
int32_t DeleteSelectedDiaphragms(const std::function<void()>& AfterEach = {});

// "Verwijder lasten": with no combination shown, a current load group and a node or bar selected in the
// loads view, undo step 17 and the loads of the current group of every selected node and bar go; answers
// whether anything was done.
bool DeleteSelectedLoads(int32_t ShownCombination);

// Makes every node's out-of-plane freedoms (Z, rotations about X and Y) fit a frame in the XY plane: a
// node without support in X, Y and rotation about Z gets them free when it has at most one bar or all its
// bars belong to one member, restrained when its bars belong to two or more members; a supported node
// gets them restrained. The members are grouped afresh for this, by RegroupMembers when given, else by
// the strict grouping of the buckling lengths (the bars' member numbers are put back afterwards, also on
// failure). No undo step; the results stay. Only a structure whose nodes all lie at one z is touched: a
// spatial structure, or one in the plane YZ or XZ, keeps its supports.
void MakeStructure2D(const std::function<void()>& RegroupMembers = {});
// The analysis step's design buttons make the structure plane for the run they start. The run does it
// itself, after its undo snapshot, so that a dialog closed without a run changes nothing and Undo gives the
// supports back with the rest: the buttons ask for it, the run takes the request (and clears it).
void RequestPlaneStructureForRun(bool On);
bool TakePlaneStructureRequest();

// The double click on bar Bar in the analysis (3) or results (4) step opens the reinforcement, member-check
// or buckling dialog that the design subsystems install here.
using TResultDoubleClick = std::function<void(int Step, int32_t Bar, TPoint Press)>;
void SetResultDoubleClickHook(TResultDoubleClick Hook);
void RunResultDoubleClick(int Step, int32_t Bar, TPoint Press);

class TStructureW;

// The design runs the palette starts (steel, concrete, timber).
enum class TDesignStart { Steel, Concrete, Timber };

// The structure check before a design run: the check of Window's structure runs; when a marker is not
// ignored the markers are shown and the user is asked (texts 743 and 744, buttons 223 and 224). On Yes
// the window's message lines become the single line "[STR]751[\STR]" and the answer is false (the design
// does not start).
bool StructureCheckAllowsDesign(TStructureW& Window);
// The mark-up line a design run shows while its dialog is open.
std::string DesignStartLine(TDesignStart Kind, int NationalCode);
// Opens the design dialog of Kind for the structure kind given (the design subsystem installs it) and
// answers whether it closed with OK.
using TDesignDialogHook = std::function<bool(TDesignStart Kind, int32_t StructureKind)>;
void SetDesignDialogHook(TDesignDialogHook Hook);
// The whole design start: the check, the line while the dialog is open, the dialog, the lines back when
// it did not close with OK.
void StartDesign(TStructureW& Window, TDesignStart Kind);

// The first dropped name whose extension is exactly ".hqx" or ".hq!" (case counts); empty when none.
std::string FirstDroppedProject(const std::vector<std::string>& Names);

} // namespace veltrik
