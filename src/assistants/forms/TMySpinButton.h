#pragma once
// The up/down button pair of the assistants' spin edits. Each button repeats its click while it is held:
// the first repeat 400 ms after the press, then every 100 ms, and it clicks once more when released.

#include <QTimer>
#include <QWidget>

namespace veltrik {

class TTimerSpeedButton : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFirstRepeat = 400; // ms
    static constexpr int kRepeat = 100;      // ms

    TTimerSpeedButton(bool Up, QWidget* parent);
    bool TimerAllowed = true;
    bool FocusRect = false;
    // The repeat timer; made on the first press.
    QTimer* RepeatTimer() const { return FTimer; }
    // One tick of the repeat timer (the timer calls it).
    void TimerTick();
    void Click() { emit clicked(); }

signals:
    void clicked();
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool FUp;
    bool FPressed = false;
    QTimer* FTimer = nullptr;
};

class TMySpinButton : public QWidget {
    Q_OBJECT
public:
    explicit TMySpinButton(QWidget* parent);
    TTimerSpeedButton* UpButton() const { return FUp; }
    TTimerSpeedButton* DownButton() const { return FDown; }
    // The window that takes the focus when a button is pressed.
    QWidget* FocusControl = nullptr;

signals:
    void OnUpClick();
    void OnDownClick();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void SetFocusedButton(TTimerSpeedButton* button);
    TTimerSpeedButton* FUp;
    TTimerSpeedButton* FDown;
    TTimerSpeedButton* FFocused;
};

} // namespace veltrik
