#include "assistants/forms/TMySpinButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace veltrik {

TTimerSpeedButton::TTimerSpeedButton(bool Up, QWidget* parent) : QWidget(parent), FUp(Up)
{
    setObjectName(Up ? QStringLiteral("UpButton") : QStringLiteral("DownButton"));
}

void TTimerSpeedButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, palette().button());
    p.setPen(palette().color(QPalette::Shadow));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    if (FPressed) {
        p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    } else {
        p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
        p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
    }
    // A black triangle 6 wide and 3 high, moved one pixel right and down while pressed.
    const int shift = FPressed ? 1 : 0;
    const int cx = r.center().x() + shift, cy = r.center().y() + shift;
    QPolygon triangle;
    if (FUp)
        triangle << QPoint(cx - 3, cy + 1) << QPoint(cx + 3, cy + 1) << QPoint(cx, cy - 2);
    else
        triangle << QPoint(cx - 3, cy - 1) << QPoint(cx + 3, cy - 1) << QPoint(cx, cy + 2);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    p.drawPolygon(triangle);
    if (FocusRect) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(r.adjusted(3 + shift, 3 + shift, -4 + shift, -4 + shift));
    }
}

void TTimerSpeedButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    FPressed = true;
    update();
    emit pressed();
    if (!TimerAllowed)
        return;
    if (!FTimer) {
        FTimer = new QTimer(this);
        connect(FTimer, &QTimer::timeout, this, &TTimerSpeedButton::TimerTick);
    }
    FTimer->start(kFirstRepeat);
}

void TTimerSpeedButton::TimerTick()
{
    if (FTimer)
        FTimer->setInterval(kRepeat);
    // Only while the mouse still holds the button down (the release goes to the button that was pressed).
    if (FPressed) {
        try {
            Click();
        } catch (...) {
            FTimer->stop();
            throw;
        }
    }
}

void TTimerSpeedButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !FPressed)
        return;
    FPressed = false;
    update();
    if (FTimer)
        FTimer->stop();
    if (rect().contains(event->position().toPoint()))
        Click();
}

TMySpinButton::TMySpinButton(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SpinButton"));
    FUp = new TTimerSpeedButton(true, this);
    FDown = new TTimerSpeedButton(false, this);
    FFocused = FUp;
    connect(FUp, &TTimerSpeedButton::clicked, this, &TMySpinButton::OnUpClick);
    connect(FDown, &TTimerSpeedButton::clicked, this, &TMySpinButton::OnDownClick);
    for (TTimerSpeedButton* b : {FUp, FDown})
        connect(b, &TTimerSpeedButton::pressed, this, [this, b] {
            SetFocusedButton(b);
            if (FocusControl && FocusControl->focusPolicy() & Qt::TabFocus && !FocusControl->hasFocus())
                FocusControl->setFocus(Qt::MouseFocusReason);
            else if (focusPolicy() & Qt::TabFocus)
                setFocus(Qt::MouseFocusReason);
        });
    resize(20, 25);
}

void TMySpinButton::resizeEvent(QResizeEvent*)
{
    const int w = std::max(width(), 15);
    FUp->setGeometry(0, 0, w, height() / 2);
    FDown->setGeometry(0, height() / 2, w, height() - height() / 2);
}

void TMySpinButton::SetFocusedButton(TTimerSpeedButton* button)
{
    FFocused->FocusRect = false;
    FFocused->update();
    FFocused = button;
    FFocused->FocusRect = hasFocus();
    FFocused->update();
}

void TMySpinButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        SetFocusedButton(FUp);
        FUp->Click();
        return;
    case Qt::Key_Down:
        SetFocusedButton(FDown);
        FDown->Click();
        return;
    case Qt::Key_Space:
        FFocused->Click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TMySpinButton::focusInEvent(QFocusEvent*)
{
    FFocused->FocusRect = true;
    FFocused->update();
}

void TMySpinButton::focusOutEvent(QFocusEvent*)
{
    FFocused->FocusRect = false;
    FFocused->update();
}

} // namespace veltrik
