#pragma once
// What the main window's command logic asks of the window itself: the About box, the printer set-up,
// the zoom and pan tools, bringing program windows forward, check marks and captions of menu items. The
// main window installs its implementation; the silent stand-in answers in tests and headless runs.

#include <functional>
#include <string>

namespace veltrik {

class IMainFormHost {
public:
    virtual ~IMainFormHost() = default;
    virtual void ShowAboutBox() {}
    virtual void ShowPrinterSetup() {}
    virtual void ShowFontDialog() {}
    // The zoom tool (ToolButton17) or the pan tool (ToolButton19) goes down.
    virtual void PressZoomTool() {}
    virtual void PressPanTool() {}
    // After a project was opened: the scroll bars of the views placed or hidden by projection type.
    virtual void PlaceViewScrollBars() {}
    // Program window W (1..5) brought forward; "Vensters stapelen".
    virtual void BringWindowForward(int w) {}
    virtual void ArrangeWindows() {}
    // A menu item by its object name.
    virtual void SetMenuItemChecked(const std::string& name, bool checked) {}
    // The caption of item N of the used-sections (family 142) or used-materials (143) sub-menu.
    virtual std::string SubMenuItemCaption(int family, int n) { return {}; }
    // Repaints the client rectangle of structure view V.
    virtual void InvalidateView(int v) {}
    // The inter-process commands: "CLOSE" starts the close timer; a file taken over prepares the view of
    // the results (bending moment, view 3 turned to -90 degrees) and brings view 1, or view 3 for
    // "SHOWRESULTS:", to the front; an accepted hand-over raises the main window.
    virtual void StartCloseTimer() {}
    virtual void PrepareIntegrationView() {}
    virtual void ActivateViewWindow(int w) {}
    virtual void RaiseMainWindow() {}
    // Runs Work once the current command has answered its sender (at once without a window).
    virtual void RunLater(std::function<void()> Work) { Work(); }
    virtual int GetCurrentStep() { return 1; }
    virtual void SetCurrentStep(int step) {}
    // After a static run: the reactions button shows the bounds of an envelope (and its second bound
    // button appears), and combined displacements are offered only for a plain first series.
    virtual void SetFirstSeriesButtons(bool Envelope) {}
    // After a run has shown its first series: the result-series list names that series and keeps it as
    // the chosen one, so that the list, the captions and the drawn results agree.
    virtual void SelectShownSeries(const std::string& Name) {}
    // While held, a refill of the result-series list picks its entry without showing that series: the
    // publication of a static run shows its first series itself, once.
    virtual void HoldSeriesChoice(bool Hold) {}
    // After a static run has shown its first series with the list's choice held: the result buttons, the
    // controls and the structure windows follow that series as after a choice in the list.
    virtual void FollowFirstSeries(bool Envelope) {}
    // The results step with result palette button N pressed and its results drawn.
    virtual void PressResultButton(int N) {}
};

IMainFormHost& MainFormHost();
IMainFormHost* SetMainFormHost(IMainFormHost* Host); // not owned; nullptr restores the stand-in

} // namespace veltrik
