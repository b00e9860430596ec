#pragma once
// A whole-number box that takes what the user types and refuses, with its range, a number outside the range
// it takes, where a plain spin box would silently keep the digits that fit ("20" typed into a box that
// stops at 10 became 2) or fall back to the number it had. The arrows stay within the range; a value the
// program sets is put within it.

#include <QSpinBox>

#include <algorithm>

class QLabel;

namespace veltrik {

class TRangeSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit TRangeSpinBox(QWidget* Parent = nullptr);

    // The range the box takes; the value is put within it.
    void SetAllowedRange(int Minimum, int Maximum);
    void SetAllowedMaximum(int Maximum) { SetAllowedRange(std::min(FMinimum, Maximum), Maximum); }
    int AllowedMinimum() const { return FMinimum; }
    int AllowedMaximum() const { return FMaximum; }
    // A value the program sets, put within the range.
    void SetValueWithin(int Value) { setValue(std::clamp(Value, FMinimum, FMaximum)); }
    bool ValueInRange() const { return value() >= FMinimum && value() <= FMaximum; }
    // The label whose text names the box in the refusal.
    void SetCaptionLabel(QLabel* Label) { FCaption = Label; }
    QString Caption() const;
    void stepBy(int Steps) override;
    // As wide as the numbers of the range it takes, not of the numbers it lets the user type.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    StepEnabled stepEnabled() const override;

private:
    QSize NarrowedToTheRange(QSize Hint) const;

    int FMinimum = 0;
    int FMaximum = 99;
    QLabel* FCaption = nullptr;
};

// The first box under Root that is shown and enabled and holds a number outside its range: the message
// names it with its range, the box takes the focus with its text selected, and the answer is false. True
// when every such box holds a number it takes.
bool RefuseValuesOutOfRange(QWidget* Root);

} // namespace veltrik
