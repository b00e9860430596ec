#include "base/forms/TMultiLineButton.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace veltrik {

namespace {
constexpr int TextFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
constexpr int Margin = 6;
} // namespace

TMultiLineButton::TMultiLineButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QRect TMultiLineButton::TextRect(const QRect& buttonRect) const
{
    return buttonRect.adjusted(Margin, 2, -Margin, -2);
}

int TMultiLineButton::heightForWidth(int width) const
{
    const QRect text =
        fontMetrics().boundingRect(QRect(0, 0, std::max(1, width - 2 * Margin), 10000), TextFlags, this->text());
    return std::max(QPushButton::sizeHint().height(), text.height() + 2 * Margin);
}

QSize TMultiLineButton::sizeHint() const
{
    const QSize base = QPushButton::sizeHint();
    const int width = std::min(base.width(), 160);
    return {width, heightForWidth(width)};
}

QSize TMultiLineButton::minimumSizeHint() const
{
    return {fontMetrics().averageCharWidth() * 6 + 2 * Margin, QPushButton::minimumSizeHint().height()};
}

void TMultiLineButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear(); // the bevel only; the caption is wrapped below
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(TextRect(rect()), TextFlags, text());
}

} // namespace veltrik
