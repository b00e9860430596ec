#pragma once
// The structure window of one structure as an MDI child of the main window. Activated, it takes the three
// view slots of the program windows and shows the live structure in its views; while another structure
// is the active one it shows that structure's name on white.

#include <QMdiSubWindow>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <string>
#include <vector>

#include "input/StructureClipboard.h"
#include "project/TStructureW.h"
#include "views/ResultDiagrams.h"
#include "views/forms/TStructureViewWidget.h"

class QAction;
class QLabel;
class QMdiArea;
class QMenu;


namespace veltrik {

class TMainform;

class TStructureView : public TStructureViewWidget {
    Q_OBJECT
public:
    explicit TStructureView(QWidget* Parent = nullptr);
    int32_t Number = 0;
    // The main window whose palette the keys press (none in a bare window).
    QPointer<TMainform> Main;
    // The window's own copy and paste (not shared between structure windows).
    TStructureClipboard Clipboard;
    // "PopupMenu1" of the geometry step and "PopupMenu2" of the loads step.
    QMenu* PopupMenu1() const { return FPopup1; }
    QMenu* PopupMenu2() const { return FPopup2; }
    // The first dropped local file named ".hqx" or ".hq!" opens as a project through the main window.
    void DropFiles(const std::vector<std::string>& Names);
    // The text of the result-marker hint shown beside a marker (empty when none is shown).
    QString MarkerHintText() const;
    // The structure window of this view's structure (nullptr in a bare view).
    TStructureW* StructureWindow() const;

protected:
    void PaintInactive(QPainter& Painter) override;
    void LayOutInactive(bool Whole) override;
    // After the live structure's window painted, its structure check shows its markers (checking again
    // when the structure changed) once the paint is over.
    void paintEvent(QPaintEvent* Event) override;
    void ShowPopupMenu(const QPoint& Global) override;
    void DoubleClick() override;
    bool KeyCommand(QKeyEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;
    IResultMarkerSink* ResultMarkerSink() override { return &FMarkers; }
    // Steps 3 and 4: over a result marker the text of the bar's design status, in a hint window at most
    // 200 pixels wide below the marker; elsewhere the hint goes.
    void HoverAt(TPoint P) override;

private:
    // The markers the drawing records go to the structure window's hint markers.
    class TWindowMarkers : public IResultMarkerSink {
    public:
        explicit TWindowMarkers(TStructureView& View) : FView(View) {}
        void ClearMarkers() override;
        void AddMarker(const TRect& R, uint8_t Kind) override;

    private:
        TStructureView& FView;
    };
    TWindowMarkers FMarkers{*this};
    QLabel* FMarkerHint = nullptr;
    int32_t FMarkerHintIndex = -1;
    void MakeMenus();
    void ShowStructureCheck();
    QMenu* FPopup1 = nullptr;
    QMenu* FPopup2 = nullptr;
    bool FCheckQueued = false;
    bool FChecked = false;
    uint64_t FCheckedFingerprint = 0;
};

class TStructureWindow : public TStructureW {
public:
    TStructureWindow(QMdiArea* Area, int32_t Number, TMainform* Main = nullptr);
    ~TStructureWindow() override;
    void SetStructureNumber(int32_t Number) override;
    void SetCaption(const std::string& Caption) override;
    void FormActivate() override;
    void FormPaint() override;
    std::unique_ptr<IHintMarkerImage> CreateMarkerImage(THintStructuurControle& Marker, int32_t X, int32_t Y) override;
    QMdiSubWindow* SubWindow() const { return FSub; }
    TStructureView* View() const { return FView; }
    // The smallest structure window worth opening at its stored size.
    static constexpr int UsableWidth = 400;
    static constexpr int UsableHeight = 300;
    // Where a normal window placed at Window shows in an area of size Area: wholly inside it. A larger size
    // (the default layout's, made from the screen's size) comes down to what the area holds from the kept
    // top left; where that would leave it too small to work in, the window moves towards the top left.
    static QRect InsideArea(const QRect& Window, const QSize& Area);

private:
    QPointer<QMdiArea> FArea;
    QPointer<QMdiSubWindow> FSub;
    QPointer<TStructureView> FView;
    bool FActivating = false;
};

// The palette actions of the structure windows that need no other subsystem's dialog (selection and
// draw-bars tools, deleting bars and loads, dividing bars, the plane supports, the 2D and 3D views);
// installed and removed with the main window's links.
void InstallStructureWindowActions(TMainform* Main);
void RemoveStructureWindowActions();

} // namespace veltrik
