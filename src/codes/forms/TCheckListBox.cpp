#include "codes/forms/TCheckListBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace veltrik {

void TCheckListBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (OnPaint)
        OnPaint(painter);
}

void TCheckListBox::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown)
        OnMouseDown(static_cast<int>(event->position().y()));
}

} // namespace veltrik
