#pragma once
// What the node, bar and load dialogs share: a paint box that draws through the device canvas, and the
// pictures of a global direction as structure view 2 shows it.

#include <QWidget>

#include <functional>

#include "platform/Canvas.h"

namespace veltrik {

// A plain child whose painting a form supplies, on a canvas.
class TPaintBox : public QWidget {
public:
    explicit TPaintBox(QWidget* parent = nullptr) : QWidget(parent) {}
    std::function<void(ICanvas& canvas, const TRect& client)> OnPaint;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The screen direction (x right, y down, unit length) in which structure view 2 shows global axis
// Axis (1 X, 2 Y, 3 Z) pointing its positive way, with the axis sign of the convention.
void AxisScreenDirection(int axis, double& dx, double& dy);
// The screen direction in which a positive value typed for a force along global axis Axis acts, as view 2
// shows it. The dialogs store the typed value times the axis sign; a stored X or Z force acts along its
// model axis, a stored Y force against it (forces along Y are positive downwards, as gravity acts).
void LoadScreenDirection(int axis, double& dx, double& dy);
// A line with an arrow head across Area: the way a positive typed force along global axis Axis acts.
void DrawAxisArrow(ICanvas& canvas, const TRect& area, int axis);
// Whether a positive typed moment about global Z turns clockwise in the front view (x right, y up, z towards
// the viewer). The dialogs store the typed moment times the Z axis sign; a node's stored moment acts against
// the model's Z axis, a bar's along it.
bool MomentTurnsClockwise(bool onNode);
// A curved arrow: a moment turning clockwise or anticlockwise.
void DrawMomentArrow(ICanvas& canvas, const TRect& area, bool clockwise);
// A distributed load along global axis Axis, the way a positive typed value acts: an arrow at each end and
// the line joining their tails.
void DrawLineLoadArrows(ICanvas& canvas, const TRect& area, int axis);

} // namespace veltrik
