#pragma once
// More pieces of the assistants' wizard pages (beside WizardInputs.h): a section button with its label in
// a grid row, and the length units on one length input.

#include <QString>

#include <cstdint>
#include <string>

class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace veltrik {

class TMySpinEdit;
enum class TValueType;

// A section button and, beside it, the label that shows the chosen section (kept out of translation).
QPushButton* AddSectionRow(QWidget* Owner, QGridLayout* Grid, int Row, const char* ButtonName, const QString& Caption,
                           const char* LabelName, QLabel*& Label);

// "mm", "cm", "m", "in", "ft" for the units 1 to 5; empty for any other.
QString LengthUnitLabel(int32_t LengthUnit);
// The program's length unit on a length input designed for metres: its decimals and, for every unit but
// metres, the maximum (30 m) and the step (StepMetres, 1 m or 0.2 m) in that unit. Any other unit changes
// nothing.
void ApplyLengthUnitTo(TMySpinEdit* Edit, int32_t LengthUnit, int32_t Decimals, float StepMetres = 1.0f);

} // namespace veltrik
