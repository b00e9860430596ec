#pragma once
// The member check as the engineer starts it: "Berekenen staal en hout" (F3, the menu item) and the
// analysis palette's check buttons. The run shows its progress in its own window; afterwards the results
// step shows the drawing of the section checks, so that the engineer sees that the check ran and what it
// found. A check that cannot run says why. The same for the reinforcement design ("Berekenen beton", F2).

namespace veltrik {

// The result palette's button of the section checks (result kind 14) and of the stability checks (15).
constexpr int kSectionCheckButton = 20;
constexpr int kStabilityCheckButton = 21;

// Runs the steel and timber check when its results are not there yet, then shows them. When they are
// there already, says so (a check runs again only after a change of the model or of the code) and
// shows them.
void RunMemberCheckCommand();

// Designs the reinforcement when its results are not there yet, and makes the bars' reinforcement
// records from the design (what the analysis step draws and its bar dialog edits). When the results are
// there already, says so: the design runs again only after a change of the model or of the concrete
// settings.
void RunReinforcementCommand();

// A check palette button (result kinds 14 to 19): true when its results can be drawn; otherwise the
// engineer is told which run makes them and false is returned.
bool CheckResultsAvailableFor(int ResultKind);

// A result button pressed while the live structure has no results (an edit or an undo discarded them, while
// the palette stays lit for the results of another structure): tells that "Analyse" (F9) computes them and
// returns true; returns false, saying nothing, while there are results.
bool TellWhenNoResultsToDraw();

} // namespace veltrik
