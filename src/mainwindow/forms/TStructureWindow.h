#pragma once
// The structure window of one structure as an MDI child of the main window. Activated, it takes the three
// view slots of the program windows and shows the live structure in its views; while another structure
// is the active one it shows that structure's name on white.

#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include "project/TStructureW.h"
#include "views/forms/TStructureViewWidget.h"

class QMdiArea;
class QMimeData;


namespace veltrik {

class TStructureView : public TStructureViewWidget {
    Q_OBJECT
public:
    explicit TStructureView(QWidget* Parent = nullptr);
    int32_t Number = 0;
    // Opens the first local file Data carries as the project; false when it carries none.
    bool OpenDroppedFile(const QMimeData* Data);

protected:
    void PaintInactive(QPainter& Painter) override;
    // After the live structure's window painted, its structure check shows its markers (checking again
    // when the structure changed) once the paint is over.
    void paintEvent(QPaintEvent* Event) override;
    // A project file dropped on the window is opened as the project.
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

private:
    void ShowStructureCheck();
    bool FCheckQueued = false;
    bool FChecked = false;
    uint64_t FCheckedFingerprint = 0;
};

class TStructureWindow : public TStructureW {
public:
    TStructureWindow(QMdiArea* Area, int32_t Number);
    ~TStructureWindow() override;
    void SetStructureNumber(int32_t Number) override;
    void SetCaption(const std::string& Caption) override;
    void FormActivate() override;
    void FormPaint() override;
    std::unique_ptr<IHintMarkerImage> CreateMarkerImage(THintStructuurControle& Marker, int32_t X, int32_t Y) override;
    QMdiSubWindow* SubWindow() const { return FSub; }
    TStructureView* View() const { return FView; }

private:
    QPointer<QMdiArea> FArea;
    QPointer<QMdiSubWindow> FSub;
    QPointer<TStructureView> FView;
};

} // namespace veltrik
