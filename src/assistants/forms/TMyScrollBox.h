#pragma once
// A scroll box that can snap a dragged thumb to whole steps, scroll with the keyboard and tell its owner
// of every scroll.

#include <QScrollArea>

#include <functional>

namespace veltrik {

class TMyScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit TMyScrollBox(QWidget* parent = nullptr);

    bool TrackMode = false;
    bool KeyScroll = false;
    // Called after every scroll with the orientation and the position; may change the position.
    std::function<void(Qt::Orientation, int&)> OnScroll;

    // The position a dragged thumb takes: the nearest whole multiple of the step.
    static int SnapToIncrement(int Position, int Increment);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Track(Qt::Orientation Orientation, int Position);
};

} // namespace veltrik
