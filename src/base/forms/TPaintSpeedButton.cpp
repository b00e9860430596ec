#include "base/forms/TPaintSpeedButton.h"

#include <QPainter>

#include "platform/forms/QtCanvas.h"

namespace veltrik {

TPaintSpeedButton::TPaintSpeedButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(false);
}

void TPaintSpeedButton::SetPaintColor(TColor color)
{
    FPaintColor = color;
    update();
}

void TPaintSpeedButton::PaintFigure(ICanvas& canvas)
{
    if (!OnPaint)
        return;
    if (isEnabled()) {
        const int shift = isDown() || isChecked() ? 1 : 0;
        canvas.SetPenColor(FPaintColor);
        OnPaint(this, shift, shift, canvas);
        return;
    }
    canvas.SetPenColor(clWhite);
    OnPaint(this, 1, 1, canvas);
    canvas.SetPenColor(clGray);
    OnPaint(this, 0, 0, canvas);
}

void TPaintSpeedButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    QPainter painter(this);
    TQtCanvas canvas(painter);
    PaintFigure(canvas);
}

} // namespace veltrik
