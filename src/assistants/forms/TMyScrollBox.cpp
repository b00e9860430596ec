#include "assistants/forms/TMyScrollBox.h"

#include <QKeyEvent>
#include <QScrollBar>

#include <cmath>

namespace veltrik {

TMyScrollBox::TMyScrollBox(QWidget* parent) : QScrollArea(parent)
{
    for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        QScrollBar* bar = o == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
        connect(bar, &QScrollBar::sliderMoved, this, [this, o](int position) { Track(o, position); });
        connect(bar, &QScrollBar::actionTriggered, this, [this, o, bar](int) {
            if (!OnScroll)
                return;
            int position = bar->sliderPosition();
            OnScroll(o, position);
            bar->setSliderPosition(position);
        });
    }
}

int TMyScrollBox::SnapToIncrement(int Position, int Increment)
{
    if (Increment <= 0)
        return Position;
    return Increment * static_cast<int>(std::nearbyint(static_cast<double>(Position) / Increment));
}

void TMyScrollBox::Track(Qt::Orientation Orientation, int Position)
{
    if (!TrackMode)
        return;
    QScrollBar* bar = Orientation == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    bar->setValue(SnapToIncrement(Position, bar->singleStep()));
}

void TMyScrollBox::keyPressEvent(QKeyEvent* event)
{
    QScrollArea::keyPressEvent(event);
    if (!KeyScroll)
        return;
    QScrollBar* v = verticalScrollBar();
    QScrollBar* h = horizontalScrollBar();
    const int step = std::max(v->singleStep(), 1);
    switch (event->key()) {
    case Qt::Key_PageUp:
        v->setValue(v->value() - step * (height() / step));
        break;
    case Qt::Key_PageDown:
        v->setValue(v->value() + step * (height() / step));
        break;
    case Qt::Key_Up:
        v->setValue(v->value() - step);
        break;
    case Qt::Key_Down:
        v->setValue(v->value() + step);
        break;
    case Qt::Key_Left:
        h->setValue(h->value() - h->singleStep());
        break;
    case Qt::Key_Right:
        h->setValue(h->value() + h->singleStep());
        break;
    default:
        break;
    }
}

} // namespace veltrik
