#pragma once
// A push button whose caption wraps onto more lines when it is wider than the button.

#include <QPushButton>

namespace veltrik {

class TMultiLineButton : public QPushButton {
    Q_OBJECT
public:
    explicit TMultiLineButton(const QString& text = QString(), QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TextRect(const QRect& buttonRect) const;
};

} // namespace veltrik
