#pragma once
// The structure window of one structure, as the project list sees it: its structure number, its caption
// and its view-settings snapshot. The window form derives from it; without forms (tests, headless runs)
// the plain object stands in, so the project logic never depends on a window system.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/GraphicsTypes.h"
#include "project/TControleerStructuur.h"
#include "report/TScreensettings.h"

namespace veltrik {

class TStructureW {
public:
    TStructureW();
    virtual ~TStructureW();
    TStructureW(const TStructureW&) = delete;
    TStructureW& operator=(const TStructureW&) = delete;

    int32_t GetStructureNumber() const { return FNumber; }
    virtual void SetStructureNumber(int32_t Number) { FNumber = Number; }
    const std::string& GetCaption() const { return FCaption; }
    virtual void SetCaption(const std::string& Caption) { FCaption = Caption; }
    TScreensettings& GetScreensettings() { return FSettings; }
    // Marked while the structure is re-analysed after reading an old project.
    bool GetRecalculating() const { return FRecalculating; }
    void SetRecalculating(bool Value) { FRecalculating = Value; }

    // What the window kept when rendering was switched on: view 1's black-background flag and view 1's
    // value of the display option that rendering sets. Storing the structure puts them back.
    uint8_t RenderSavedBlackBackground = 0;
    uint8_t RenderSavedDisplayOption = 0;

    // The window's structure check, bound to its structure's snapshot.
    TControleerStructuur& GetStructureCheck() { return *FCheck; }
    // The picture control of Marker at pixel (X, Y) of the window's first view; nothing without a window
    // system.
    virtual std::unique_ptr<IHintMarkerImage> CreateMarkerImage(THintStructuurControle& Marker, int32_t X, int32_t Y);
    // Shows the check's markers (re-checking first). The live structure's window also shows the message
    // line that says a marker is open, and takes exactly that line away again once none is; true when its
    // message lines changed.
    bool ShowStructureCheck(bool Recheck);

    // The window becomes the active one / repaints itself. No-ops without a window system.
    virtual void FormActivate() {}
    virtual void FormPaint() {}
    // Whether the end nodes of every bar selected in the loads view lie in one plane (the wind and snow
    // loads are laid on a plane). False when no bar is selected.
    bool SelectedBarsInOnePlane() const;

    // The screen rectangles of the result markers drawn on bars in the analysis and results steps, each
    // with the bar's marker kind; the drawing empties them before it draws and adds each marker it draws.
    void AddHintRect(const TRect& R, uint8_t Kind) { FHintRects.push_back({R, Kind}); }
    void ClearHintRects() { FHintRects.clear(); }
    // The last marker whose rectangle holds (X, Y): its index, -1 when none.
    bool HintRectAt(int32_t X, int32_t Y, int32_t& Index) const;
    uint8_t HintRectKind(int32_t Index) const;
    TRect HintRect(int32_t Index) const; // empty for an index out of range
    // The 1-based number of the first node (Kind 'p') or bar (any other Kind) selected in view 1; 0 when
    // none.
    static int32_t FirstSelected(char Kind);
    // Copies the view-1 selection into views 2 and 3: of node Index (Index >= 1), of bar -Index (Index < 0)
    // or of every node and bar (0); an index out of range does nothing.
    static void CopySelectionToOtherViews(int32_t Index);

private:
    struct THintRect {
        TRect Rect;
        uint8_t Kind;
    };
    std::vector<THintRect> FHintRects;
    int32_t FNumber = 0;
    std::string FCaption;
    bool FRecalculating = false;
    TScreensettings FSettings;
    std::unique_ptr<TControleerStructuur> FCheck;
};

// Makes the structure windows. The main window installs a factory that makes real windows; the default
// makes plain objects. A released window is destroyed by the caller (the collection owns its windows).
class IStructureWindowFactory {
public:
    virtual ~IStructureWindowFactory() = default;
    virtual std::unique_ptr<TStructureW> CreateStructureWindow(int32_t Number);
    // Arranges the structure windows in cascade.
    virtual void Cascade() {}
};
IStructureWindowFactory& StructureWindowFactory();
IStructureWindowFactory* SetStructureWindowFactory(IStructureWindowFactory* Factory); // not owned

} // namespace veltrik
