#include "assistants/forms/TZahlEdit.h"

#include <QApplication>
#include <QKeyEvent>

#include <cmath>

#include "assistants/AssistantText.h"
#include "assistants/forms/TMySpinButton.h"
#include "platform/Messages.h"

namespace veltrik {

TZahlEdit::TZahlEdit(QWidget* parent) : QLineEdit(parent) {}

int32_t TZahlEdit::ZahlInt() const
{
    return ShortStrToIntLenient(text().left(255).toStdString());
}

void TZahlEdit::SetZahlInt(int32_t Value)
{
    if (Value == 0) {
        SetZero();
        return;
    }
    std::string s;
    IntToShortStr(Value, s);
    setText(QString::fromStdString(s));
}

float TZahlEdit::ZahlReal() const
{
    return static_cast<float>(ShortStrToReal(text().left(255).toStdString()));
}

void TZahlEdit::SetZahlReal(float Value)
{
    if (Value == 0) {
        SetZero();
        return;
    }
    setText(QString::fromStdString(FormatReal(ZLaenge, ZNachkomma, Value)));
}

void TZahlEdit::SetZero()
{
    setText(FNullAnzeigen ? QStringLiteral("0") : QString());
}

void TZahlEdit::SetZNullAnzeigen(bool Show)
{
    FNullAnzeigen = Show;
    if (Show && text().isEmpty())
        setText(QStringLiteral("0"));
}

void TZahlEdit::keyPressEvent(QKeyEvent* event)
{
    // "&" and "(" never go into a number; Enter is left to the form (its default button).
    if (event->text() == QLatin1String("&") || event->text() == QLatin1String("(")) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

TMySpinEdit::TMySpinEdit(QWidget* parent) : TZahlEdit(parent), FButton(new TMySpinButton(this))
{
    setText(QStringLiteral("0"));
    FButton->FocusControl = this;
    FButton->setFocusPolicy(Qt::NoFocus);
    connect(FButton, &TMySpinButton::OnUpClick, this, &TMySpinEdit::StepUp);
    connect(FButton, &TMySpinButton::OnDownClick, this, &TMySpinEdit::StepDown);
}

bool TMySpinEdit::AcceptsChar(QChar C) const
{
    const ushort code = C.unicode();
    if (code < 32)
        return code != '\r' && (EditorEnabled || code != '\b');
    if (!EditorEnabled)
        return false;
    return C == QLatin1Char('+') || C == QLatin1Char('-') || C.isDigit() ||
           C == QLatin1Char(AssistantDecimalSeparator());
}

void TMySpinEdit::StepUp()
{
    Step(1);
}

void TMySpinEdit::StepDown()
{
    Step(-1);
}

void TMySpinEdit::Step(int Direction)
{
    if (isReadOnly()) {
        MessageUi().Beep();
        return;
    }
    // Up stays within a set maximum, down within a set minimum.
    const bool limited = Direction > 0 ? HasMax() : HasMin();
    const float limit = Direction > 0 ? MaxValue : MinValue;
    auto within = [&](float value) { return !limited || (Direction > 0 ? value <= limit : value >= limit); };
    const float x = ZahlReal();
    if (ValueType == TValueType::tInteger) {
        if (within(x + static_cast<float>(Direction * IncrementInt)))
            SetZahlInt(ZahlInt() + Direction * IncrementInt);
        return;
    }
    if (within(x + static_cast<float>(Direction) * IncrementReal))
        SetZahlReal(x + static_cast<float>(Direction) * IncrementReal);
}

void TMySpinEdit::Clamp()
{
    if (MinValue == MaxValue)
        return;
    if (ValueType == TValueType::tInteger) {
        const int32_t v = ZahlInt();
        int32_t c = v;
        if (HasMin() && v < MinValue)
            c = static_cast<int32_t>(std::nearbyint(MinValue));
        if (HasMax() && v > MaxValue)
            c = static_cast<int32_t>(std::nearbyint(MaxValue));
        if (c != v)
            SetZahlInt(c);
        return;
    }
    const float v = ZahlReal();
    float c = v;
    if (HasMin() && v < MinValue)
        c = MinValue;
    if (HasMax() && v > MaxValue)
        c = MaxValue;
    if (c != v)
        SetZahlReal(c);
}

void TMySpinEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up) {
        StepUp();
        return;
    }
    if (event->key() == Qt::Key_Down) {
        StepDown();
        return;
    }
    if ((event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)) && (!EditorEnabled || isReadOnly()))
        return;
    const QString typed = event->text();
    if (typed.size() == 1 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter && event->key() != Qt::Key_Escape &&
        !AcceptsChar(typed[0])) {
        MessageUi().Beep();
        event->accept();
        return;
    }
    TZahlEdit::keyPressEvent(event);
}

void TMySpinEdit::focusInEvent(QFocusEvent* event)
{
    TZahlEdit::focusInEvent(event);
    if (QApplication::mouseButtons() == Qt::NoButton)
        selectAll();
}

void TMySpinEdit::focusOutEvent(QFocusEvent* event)
{
    const QString typed = text();
    const bool below = ZahlReal() < MinValue;
    Clamp();
    TZahlEdit::focusOutEvent(event);
    if (text() != typed)
        emit LimitApplied(below);
}

void TMySpinEdit::resizeEvent(QResizeEvent* event)
{
    TZahlEdit::resizeEvent(event);
    // The button pair at the right edge; the text stops before it.
    constexpr int kButtonWidth = 13;
    FButton->setGeometry(width() - kButtonWidth - 4, 2, kButtonWidth, std::max(height() - 5, 4));
    setTextMargins(0, 0, kButtonWidth + 2, 0);
}

} // namespace veltrik
