#pragma once
// The marker of one structure-check fault in a structure window: a 32 x 32 picture with the fault's hint,
// whose click opens a menu of the marker's four actions (repair, repair all of its kind, ignore, ignore
// all of its kind).

#include <QLabel>
#include <QPointer>

#include <memory>

#include "project/TControleerStructuur.h"

class QMenu;

namespace veltrik {

class THintMarkerControl : public QLabel {
    Q_OBJECT
public:
    THintMarkerControl(QWidget* Parent, THintStructuurControle& Marker);
    // The menu as it pops up: the hint, the heading, then the four actions.
    QMenu* Menu() const { return FMenu; }
    // The marker's picture, an exclamation mark on a transparent ground.
    static QPixmap MarkerPicture();
    // The marker is gone: the menu does nothing any more.
    void Detach() { FMarker = nullptr; }

protected:
    void mousePressEvent(QMouseEvent* Event) override;

private:
    THintStructuurControle* FMarker;
    QMenu* FMenu;
};

// The marker's picture as the check holds it; releasing it takes the control away once the current event
// has been handled (the control may be the one whose menu started the action).
class THintMarkerImage : public IHintMarkerImage {
public:
    explicit THintMarkerImage(THintMarkerControl* Control) : FControl(Control) {}
    ~THintMarkerImage() override;
    void MoveTo(int32_t X, int32_t Y) override;
    THintMarkerControl* Control() const { return FControl; }

private:
    QPointer<THintMarkerControl> FControl;
};

// Makes the marker control of Marker at (X, Y) on Parent.
std::unique_ptr<IHintMarkerImage> CreateHintMarkerImage(QWidget* Parent, THintStructuurControle& Marker, int32_t X,
                                                        int32_t Y);

} // namespace veltrik
