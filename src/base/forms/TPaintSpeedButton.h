#pragma once
// A tool button whose symbol the form draws: after the button itself, OnPaint draws the figure in
// PaintColor, shifted by one pixel right and down while the button is down. A disabled button draws the
// figure etched: once in white one pixel off, once in gray on top.

#include <QToolButton>

#include <functional>

#include "platform/Canvas.h"

namespace veltrik {

class TPaintSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TPaintSpeedButton(QWidget* parent = nullptr);

    void SetPaintColor(TColor color);

    // The canvas comes with its pen colour set; the offsets shift the figure.
    std::function<void(TPaintSpeedButton* sender, int offsetX, int offsetY, ICanvas& canvas)> OnPaint;

    // Runs the figure's drawing onto a canvas as a paint of the button does.
    void PaintFigure(ICanvas& canvas);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColor FPaintColor = clBlack;
};

} // namespace veltrik
