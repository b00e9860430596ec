#pragma once
// The pieces the assistants' wizard pages are made of: numeric spin edits and named labels, the program's
// length and angle units on the inputs that take them, and a section button with its label.

#include <QString>

#include <cstdint>
#include <vector>

#include "assistants/forms/TZahlEdit.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace veltrik {

// The wizards' common limits: members up to 30 m long, up to 30 intermediate nodes each.
constexpr float kWizardMaxLengthMetres = 30;
constexpr int32_t kWizardMaxNodes = 30;

TMySpinEdit* WizardSpinEdit(QWidget* Owner, const char* Name, const char* Text, TValueType Type, float Min,
                            float Max);
QLabel* WizardLabel(QWidget* Owner, const char* Name, const QString& Text);
// A label that shows a unit: the translation leaves it alone.
QLabel* WizardUnitLabel(QWidget* Owner, const char* Name, const QString& Text);

// The length unit (1 mm .. 5 ft) on length inputs: the unit's name on the labels, the decimals, the step of
// one metre and, when MaxMetres is not 0, the maximum in the unit. An unknown unit changes nothing.
void ApplyLengthUnitTo(int32_t LengthUnit, int32_t Decimals, const std::vector<TMySpinEdit*>& Edits,
                       const std::vector<QLabel*>& Labels, float MaxMetres);

// The angle unit (1 degree, 2 rad, 3 grad) on angle inputs: "°", "rad" or "grad" on the labels, the
// decimals, the step of one degree and the limits (degrees) in the unit. An unknown unit changes nothing.
void ApplyAngleUnitTo(int32_t AngleUnit, int32_t Decimals, const std::vector<TMySpinEdit*>& Edits,
                      const std::vector<QLabel*>& Labels, float MinDegrees, float MaxDegrees);

// The section page PageName of a wizard: the group box "GroupBoxQuerschnitte" with Caption, whose grid
// takes the section buttons.
QWidget* WizardSectionPage(QWidget* Notebook, const char* PageName, const QString& Caption, QGridLayout*& Grid);
// A section slot's button and, beside it, the label of its choice, in row Row of Grid.
QPushButton* WizardSectionButton(QGridLayout* Grid, int Row, const char* Name, const QString& Caption,
                                 const char* LabelName, QLabel*& Label);

} // namespace veltrik
