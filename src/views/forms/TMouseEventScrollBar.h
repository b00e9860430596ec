#pragma once
// A scroll bar that fills its parent and tells its owner of every mouse press on it, after the ordinary
// press handling, and of its release: the structure window turns its free view with two of them and needs to know when the
// user takes hold of one.

#include <QScrollBar>

#include <functional>

namespace veltrik {

class TMouseEventScrollBar : public QScrollBar {
    Q_OBJECT
public:
    TMouseEventScrollBar(Qt::Orientation Orientation, QWidget* Parent);
    void SetOnBarMouseDown(std::function<void(TMouseEventScrollBar*)> Handler) { FOnBarMouseDown = std::move(Handler); }
    // The release of the mouse on the bar, after the ordinary handling.
    void SetOnBarMouseUp(std::function<void(TMouseEventScrollBar*)> Handler) { FOnBarMouseUp = std::move(Handler); }

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    std::function<void(TMouseEventScrollBar*)> FOnBarMouseDown;
    std::function<void(TMouseEventScrollBar*)> FOnBarMouseUp;
};

} // namespace veltrik
