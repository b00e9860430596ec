#pragma once
// A small window that shows a message and a progress bar while a long run works, optionally with a
// cancel button. The run shows it without making it modal, updates it and frees it at the end.

#include <QDialog>

class QLabel;
class QProgressBar;
class QToolButton;
class QWidget;

namespace veltrik {

class TProgressForm : public QDialog {
    Q_OBJECT
public:
    explicit TProgressForm(QWidget* parent = nullptr);

    void SetCanCancel(bool value);
    bool Cancelled = false;
    void SetTitle(const QString& text);
    void SetMessage(const QString& text);
    // Percent rounded to the nearest whole number, halves to even.
    void SetProgress(double percent);

    QLabel* Label1;
    QProgressBar* ProgressBar1;
    QToolButton* CancelButton;

private:
    bool FCanCancel = true;
    QWidget* FCancelPanel;
};

} // namespace veltrik
