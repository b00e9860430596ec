#include "base/forms/TRangeSpinBox.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "base/MessageTexts.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

// What the box lets the user type: far beyond any range it takes, so that the number typed stands as
// typed until the dialog refuses it.
constexpr int kTypedMinimum = -999999999;
constexpr int kTypedMaximum = 999999999;

} // namespace

TRangeSpinBox::TRangeSpinBox(QWidget* Parent) : QSpinBox(Parent)
{
    QSpinBox::setRange(kTypedMinimum, kTypedMaximum);
    setValue(0);
}

void TRangeSpinBox::SetAllowedRange(int Minimum, int Maximum)
{
    FMinimum = Minimum;
    FMaximum = std::max(Minimum, Maximum);
    setValue(std::clamp(value(), FMinimum, FMaximum));
    updateGeometry();
}

QString TRangeSpinBox::Caption() const
{
    QString text = FCaption ? FCaption->text() : objectName();
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

void TRangeSpinBox::stepBy(int Steps)
{
    const long long target = static_cast<long long>(value()) + static_cast<long long>(Steps) * singleStep();
    setValue(static_cast<int>(std::clamp<long long>(target, FMinimum, FMaximum)));
    selectAll();
}

QSize TRangeSpinBox::NarrowedToTheRange(QSize Hint) const
{
    const QFontMetrics metrics(font());
    const auto width = [&](int Value) { return metrics.horizontalAdvance(prefix() + textFromValue(Value) + suffix()); };
    const int typed = std::max(width(kTypedMinimum), width(kTypedMaximum));
    const int allowed = std::max(width(FMinimum), width(FMaximum));
    Hint.setWidth(Hint.width() - std::max(0, typed - allowed));
    return Hint;
}

QSize TRangeSpinBox::sizeHint() const
{
    return NarrowedToTheRange(QSpinBox::sizeHint());
}

QSize TRangeSpinBox::minimumSizeHint() const
{
    return NarrowedToTheRange(QSpinBox::minimumSizeHint());
}

QAbstractSpinBox::StepEnabled TRangeSpinBox::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    StepEnabled enabled = StepNone;
    if (value() < FMaximum)
        enabled |= StepUpEnabled;
    if (value() > FMinimum)
        enabled |= StepDownEnabled;
    return enabled;
}

bool RefuseValuesOutOfRange(QWidget* Root)
{
    if (!Root)
        return true;
    for (TRangeSpinBox* box : Root->findChildren<TRangeSpinBox*>()) {
        if (!box->isVisible() || !box->isEnabled() || box->ValueInRange())
            continue;
        ShowMessageBox(MessageText(mtxValueOutOfRange,
                                   {box->Caption().toStdString(), std::to_string(box->value()),
                                    std::to_string(box->AllowedMinimum()), std::to_string(box->AllowedMaximum())}),
                       "Veltrik", TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, mtxValueOutOfRange);
        box->setFocus();
        box->selectAll();
        return false;
    }
    return true;
}

} // namespace veltrik
