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
// A line with an arrow head across Area, along global axis Axis as view 2 shows it.
void DrawAxisArrow(ICanvas& canvas, const TRect& area, int axis);
// A curved arrow: a moment.
void DrawMomentArrow(ICanvas& canvas, const TRect& area);
// A distributed load along global axis Axis: an arrow at each end and the line joining their tails.
void DrawLineLoadArrows(ICanvas& canvas, const TRect& area, int axis);

} // namespace veltrik
