#include "views/forms/TMouseEventScrollBar.h"

#include <QHBoxLayout>

namespace veltrik {

TMouseEventScrollBar::TMouseEventScrollBar(Qt::Orientation Orientation, QWidget* Parent) : QScrollBar(Orientation, Parent)
{
    setFocusPolicy(Qt::NoFocus);
    if (Parent) {
        // Fills its parent and follows its size.
        auto* layout = Parent->layout() ? Parent->layout() : new QHBoxLayout(Parent);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(this);
    }
}

void TMouseEventScrollBar::mousePressEvent(QMouseEvent* Event)
{
    QScrollBar::mousePressEvent(Event);
    if (FOnBarMouseDown)
        FOnBarMouseDown(this);
}

void TMouseEventScrollBar::mouseReleaseEvent(QMouseEvent* Event)
{
    QScrollBar::mouseReleaseEvent(Event);
    if (FOnBarMouseUp)
        FOnBarMouseUp(this);
}

} // namespace veltrik
