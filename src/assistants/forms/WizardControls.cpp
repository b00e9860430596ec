#include "assistants/forms/WizardControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "assistants/forms/TWizardForm.h"
#include "assistants/forms/TZahlEdit.h"
#include "assistants/forms/WizardInputs.h"

namespace veltrik {

namespace {

// 30 m, 1 m and 0.2 m in the units the program offers, as the inputs have always shown them.
struct TLengthUnit {
    const char* Label;
    float Max, Step, FifthStep;
};
constexpr TLengthUnit kLengthUnits[5] = {{"mm", 30000, 1000, 200},
                                         {"cm", 3000, 100, 20},
                                         {"m", 0, 0, 0},
                                         {"in", 1181.1f, 39.37f, 7.874f},
                                         {"ft", 98.4252f, 3.28084f, 0.656168f}};

} // namespace

QPushButton* AddSectionRow(QWidget* Owner, QGridLayout* Grid, int Row, const char* ButtonName, const QString& Caption,
                           const char* LabelName, QLabel*& Label)
{
    auto* button = new QPushButton(Caption, Owner);
    button->setObjectName(QString::fromLatin1(ButtonName));
    button->setAutoDefault(false);
    Label = WizardLabel(Owner, LabelName, QString());
    Label->setProperty("Tag", -1);
    Grid->addWidget(button, Row, 0);
    Grid->addWidget(Label, Row, 1);
    return button;
}

QString LengthUnitLabel(int32_t LengthUnit)
{
    if (LengthUnit < 1 || LengthUnit > 5)
        return QString();
    return QString::fromLatin1(kLengthUnits[LengthUnit - 1].Label);
}

void ApplyLengthUnitTo(TMySpinEdit* Edit, int32_t LengthUnit, int32_t Decimals, float StepMetres)
{
    if (LengthUnit < 1 || LengthUnit > 5)
        return;
    const TLengthUnit& u = kLengthUnits[LengthUnit - 1];
    Edit->ZNachkomma = Decimals;
    if (u.Max == 0)
        return;
    Edit->MaxValue = u.Max;
    Edit->IncrementReal = StepMetres == 1.0f ? u.Step : u.FifthStep;
}

} // namespace veltrik
