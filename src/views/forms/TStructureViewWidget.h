#pragma once
// The client area of a structure window: the structure view composed in a picture of the client area
// less the 15 pixels of the scroll bars, on white (copied inverted for a black background), the rotation
// and elevation scroll bars of the free view, the status line, and the mouse, wheel and keys: a click or
// a dragged rectangle selects (Shift toggles, Alt takes the member, Ctrl the design category), a drag with
// the right button zooms to its rectangle, with the middle button pans, the wheel and Page Up/Down zoom,
// the arrows pan and Home fits; the cross-hair and the coordinate readout follow the mouse. A drag with
// the right button zooms about its press point, a right click opens the window's popup menu; the zoom
// window and pan tools act on the next left drag; in the free view the wheel tilts, Ctrl with the wheel
// zooms about the mouse; in a plane view the wheel zooms about the mouse.

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

#include "base/GeometryMath.h"
#include "input/StructureMouseEditing.h"
#include "platform/GraphicsTypes.h"
#include "views/forms/THintVoorMuisCoordinaten.h"

class QLabel;

namespace veltrik {

class IResultMarkerSink;
class TMouseEventScrollBar;

class TStructureViewWidget : public QWidget {
    Q_OBJECT
public:
    explicit TStructureViewWidget(QWidget* Parent = nullptr);
    ~TStructureViewWidget() override;

    // Binds the three views to this window: view 1 becomes the current view, the scroll bars take the
    // view's angles, and a view never fitted is fitted.
    void Activate();
    bool IsActiveView() const;
    // No window's views are live until the next Activate. A structure window that is giving up the live
    // view state (another window is being activated, or a new one opened over it) is resized on its way
    // out; bound, it would refit that state, which by then belongs to the window coming in.
    static void ReleaseActiveView();
    // Recomposes the picture at the next paint.
    void Invalidate();
    // While the project is set aside (its tables hold nothing, or a file the open dialog previews), every
    // structure window keeps showing what it showed when the hold began; false draws the project again.
    static void HoldAll(bool Hold);
    // While windows are tiled (Window > Tile): every window resized keeps its whole structure as large as its
    // tile allows (FrameWholeStructure), the active one and those behind alike.
    static void FrameWholeWhileTiling(bool On);
    // A project was read: every window shows the parts of the world its views' world windows keep, laid out
    // in the room of the step it shows, at its next picture.
    static void FrameFromWorldWindows();
    // The active window's world windows become the parts of the world it shows now (after a zoom made since
    // its last picture), so that a project saved now keeps them.
    static void FrameActiveView();
    bool Held() const { return !FHeld.isNull(); }
    // The composed picture (what the window shows, without the scroll bars).
    const QImage& Picture() const { return FPicture; }
    // The view the workflow step shows: 1 geometry, 2 loads, 3 analysis and results.
    static int ShownView();
    TMouseEventScrollBar* RotationBar() const { return FRotation; }
    TMouseEventScrollBar* ElevationBar() const { return FElevation; }
    QString StatusText() const;
    // The two lines of the distance hint shown beside the cursor (empty when none is shown).
    QString DistanceHintText() const { return FDistanceHint.IsShown() ? FHintLine1 + "\n" + FHintLine2 : QString(); }

    // With 1: the next mouse move or release does not act, so that the click closing a dialog that
    // stood over the view does not select or zoom; cleared at every press. Other values do nothing.
    void IgnoreNextClick(uint8_t Value);
    // The pressed tool of the workflow step (11 selection, 12 drawing bars in step 1); the main window
    // installs it.
    static std::function<int()> CurrentToolHook;
    // Whether the main window's zoom-window (17) or pan (19) tool button is down, and its release when
    // the tool ended; the main window installs both.
    static std::function<bool(int Button)> ToolButtonDownHook;
    static std::function<void(int Button)> ReleaseToolButtonHook;
    // A zoom drag with the right button is under way.
    bool IsDragging() const { return FZoomDragging; }
    // The points of the last left press and release, and what the press picked (0 when nothing).
    TPoint PressPoint() const { return FPress; }
    TPoint ReleasePoint() const { return FRelease; }
    int32_t PickedNode() const { return FPickedNode; }
    int32_t PickedBar() const { return FPickedBar; }
    // The grid marker: in the geometry step it marks the grid point that the mouse would take (shown while
    // there is one, hidden otherwise), and where it stands (window pixels).
    bool GridMarkerShown() const { return FGridMarkerShown; }
    TPoint GridMarkerPoint() const { return FGridMarker; }
    // Forgets the drawing, dragging and picking under way (the window lent its model).
    void ResetEditState();
    // Removes the cross-hair that follows the mouse, before the tool or the state it shows changes; the
    // next move of the mouse draws it again.
    void EraseCrosshair();
    // Whether the cross-hair is drawn, and where (window pixels).
    bool CrosshairShown() const { return FCrosshairShown; }
    TPoint CrosshairPoint() const { return FCrosshair; }
    // Paints the live structure as this window's own, for a window that is not the active one while its
    // structure is lent to the globals; the program windows' slots are as before afterwards.
    void PaintLent(QPainter& Painter);
    // Lays out the live structure's view in this window's size (Whole: fitted to the whole structure where it
    // shows it whole), for a window that is not the active one while its structure is lent to the globals; the
    // program windows' slots are as before afterwards.
    void LayOutLent(bool Whole);

protected:
    void paintEvent(QPaintEvent* Event) override;
    // A window resized while another is the active one (Whole: while windows are tiled): lays out its view
    // with its own structure lent to the globals (a bare window has none to lend).
    virtual void LayOutInactive(bool /*Whole*/) {}
    // The picture does not depend on whether the window takes input: switching a run's windows off and on
    // asks for no redraw (of a large structure it would cost as much as the run's own steps).
    void changeEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    // What a structure window that is not the active one shows.
    virtual void PaintInactive(QPainter& Painter);
    // What the structure window adds: the popup menu of a right click at Global (steps 1 and 2), the
    // double click on what the last press picked, and the keys of the palette (true when handled).
    virtual void ShowPopupMenu(const QPoint& Global) { (void)Global; }
    virtual void DoubleClick() {}
    virtual bool KeyCommand(QKeyEvent* Event)
    {
        (void)Event;
        return false;
    }
    // Where the composed picture records the result markers it draws on bars (none by default), and what
    // the window shows while the mouse rests at P without a drag (P (-1, -1): the mouse left the view).
    virtual IResultMarkerSink* ResultMarkerSink() { return nullptr; }
    virtual void HoverAt(TPoint P) { (void)P; }
    // Sets IgnoreNextMouse: the next move or release does not act.
    void IgnoreNextMouse() { FIgnoreNextMouse = true; }

private:
    enum class TDrag { None, Select, RightPress, Pan, DrawBar, ZoomWindow, PanTool };
    void Compose();
    void PlaceBars();
    // Draws a transient figure onto the picture with the device pointed at it.
    template <typename F> void OnPicture(F draw);
    void ToggleCrosshair(TPoint P);
    void ToggleZoomRect();
    void FollowCursor(TPoint P);
    // With object snapping the mouse pointer goes where the mouse at Mouse snapped (Snapped), as far as the
    // display lets a program move it.
    void PointerToSnap(TPoint Mouse, TPoint Snapped);
    // The point a bar end drawn at P takes (snapped with object snapping, against From with the Shift
    // lock), in view 1's plane and in the world; false when it takes none.
    bool UsedBarEnd(TPoint P, const TSnappedEnd* From, bool Shift, TPoint2D& Plane, TVector3& World) const;
    void ToggleRubberLine();
    void PressLeft(QMouseEvent* Event);
    void ReleaseSelection(QMouseEvent* Event, TPoint Release);
    void MoveRight(TPoint P);
    void ReleaseRight(QMouseEvent* Event, TPoint Release);
    void SelectDiaphragmAt(TPoint P, bool Shift);
    void BareLinesWhileTurning();
    void RenderAgainAfterTurning();
    void ShowDistanceHint(TPoint Cursor, TPoint Anchor, const std::string& Line1, const std::string& Line2);
    void HideDistanceHint();
    // The selection drag of the geometry step: whether the press may move what it picked, the end pixel
    // of the drag at the mouse (Shift: along the larger screen component; on the active grid in the free
    // view; snapped with object snapping), and its image: every bar with a selected end drawn moved.
    bool DragAllowed() const;
    TPoint DragEndPixel(TPoint Mouse, bool Shift, TPoint* Snapped = nullptr) const;
    void MoveDragImage(TPoint End);
    void ToggleDraggedBars();
    void ShowDragDistance(TPoint End);
    // StatusPanel2 shows in the geometry step only in the free view with a drawing plane and the
    // selection or draw-bars tool.
    void UpdateStatusPanel2();
    // The grid marker, one at a time and drawn a second time to remove it: ShowGridMarker marks a point of
    // view 1's plane, MarkGridPoint a world point (on the active grid's plane in the free view).
    void ShowGridMarker(const TPoint2D& Plane);
    void MarkGridPoint(const TVector3& World);
    void MoveGridMarker(TPoint P);
    void HideGridMarker();
    void ToggleGridMarker();
    // Where the marker goes as the mouse moves without a button (Mouse), at the end of the rubber line of
    // a bar being drawn (End: its pixel; Snapped: the end as object snapping found it) and at the end of a
    // selection drag.
    // FollowGridMarker answers the pixel the mouse snapped to (Mouse when it did not snap).
    TPoint FollowGridMarker(TPoint Mouse);
    void MarkRubberEnd(TPoint End, const TSnappedEnd& Snapped);
    void MarkDragEnd(TPoint Mouse, bool Shift);
    // The grid point a free (not snapped) end at pixel End takes, or none.
    void MarkFreeEnd(TPoint End);

    QImage FPicture;
    // What the window showed when the views were held; null while they are live.
    QPixmap FHeld;
    // The step (twice its number, one more with a colour legend) the view's room was last fitted for;
    // kNotYetFitted before the first picture, kFramedByFile when the world windows were just read.
    static constexpr int kNotYetFitted = 0;
    static constexpr int kFramedByFile = -1;
    int FFittedFor = kNotYetFitted;
    // Painting with the structure lent (PaintLent): the view state is the window's own for the paint.
    bool FLent = false;
    // The world windows of view 1 become what the room of Fit (a value of FFittedFor) shows, where they are
    // not that already (OnlyEmpty: only those of no extent).
    void FrameShownWorld(int Fit, bool OnlyEmpty);
    // The second picture of the rendered view (the shaded bars, while the lines go into FPicture); the
    // two change places after each drawing, so that a redraw finds both in memory.
    QImage FShaded;
    bool FDirty = true;
    QWidget* FStatusPanel = nullptr;
    QLabel* FStatus1 = nullptr;
    QLabel* FStatus2 = nullptr;
    QWidget* FStatusPanel2 = nullptr;
    QWidget* FHorizontalPanel = nullptr;
    QWidget* FVerticalPanel = nullptr;
    TMouseEventScrollBar* FRotation = nullptr;
    TMouseEventScrollBar* FElevation = nullptr;
    TDrag FDrag = TDrag::None;
    bool FIgnoreNextMouse = false;
    TPoint FPress;
    TPoint FRelease;
    TPoint FLast;
    // The right press: the view's scale and origin then, and whether the zoom drag started.
    double FStartScale = 0;
    TPoint FOriginAtPress;
    bool FZoomDragging = false;
    bool FCrosshairShown = false;
    TPoint FCrosshair;
    // The snap marker drawn with the cross-hair (what the point there snapped to, TSnapKind, and the
    // snapped bar's screen angle); kept so that the cross-hair is taken away with the marker it showed.
    int32_t FCrosshairKind = 0;
    double FCrosshairAngle = 0;
    bool FZoomRectShown = false;
    TPoint FZoomRectEnd;
    // Drawing a bar: its start pixel and the current (locked) end of the rubber line.
    TPoint FRubberEnd;
    bool FRubberShown = false;
    // The snap marker at the rubber line's end, drawn and taken away with the line.
    int32_t FRubberKind = 0;
    double FRubberAngle = 0;
    // With object snapping: where the bar being drawn starts (what its press snapped to), and whether its
    // end snapped at least once, where the mouse was then.
    TSnappedEnd FBarStart;
    bool FEndSnapped = false;
    // A press of the draw-bars tool that did not snap in the free view without a drawing plane: a drag
    // from it made no bar, which its release says.
    bool FUnsnappedBarPress = false;
    // The rendered flag before the first change of a scroll bar since it was last released.
    bool FFirstScroll = true;
    bool FSavedRendered = false;
    THintVoorMuisCoordinaten FDistanceHint;
    QString FHintLine1, FHintLine2;
    TPoint FLastSnappedMouse;
    // The object picked at the last left press, and the view-1 node selection before that press.
    int32_t FPickedNode = 0;
    int32_t FPickedBar = 0;
    std::vector<uint8_t> FSelectedBefore;
    std::vector<uint8_t> FBarSelectedBefore;
    // The selection drag started (the mouse went more than 3 pixels from the press), and the end pixel
    // its image shows (shown while FDragImageShown).
    bool FMoveStarted = false;
    bool FDragImageShown = false;
    TPoint FDragEnd;
    bool FGridMarkerShown = false;
    TPoint FGridMarker;
    // Where the pointer was last sent: the move that arrives there is the pointer's own and does not send
    // it again, so that a snap that lands a pixel beside itself cannot send the pointer back and forth.
    TPoint FPointerSentTo{-1, -1};
};

} // namespace veltrik
