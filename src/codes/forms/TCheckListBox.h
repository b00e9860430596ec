#pragma once
// The paint box of the check result dialogs: the dialog paints the check list and detail lines into it
// and hears where it was clicked.

#include <QWidget>

#include <functional>

class QPainter;

namespace veltrik {

class TCheckListBox : public QWidget {
public:
    explicit TCheckListBox(QWidget* parent = nullptr) : QWidget(parent) {}
    std::function<void(QPainter&)> OnPaint;
    std::function<void(int y)> OnMouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace veltrik
