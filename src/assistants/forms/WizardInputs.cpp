#include "assistants/forms/WizardInputs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <numbers>

namespace veltrik {

namespace {

constexpr int kWizardSpinEditWidth = 70;

struct TWizardUnitScale {
    const char* Name;
    double PerBase; // units in one metre or one degree
};

// Rounded as the inputs have always shown them (1181.1 in and 98.42519 ft in 30 m).
constexpr TWizardUnitScale kWizardLengthUnits[5] = {{"mm", 1000}, {"cm", 100}, {"m", 1}, {"in", 39.37}, {"ft", 3.280840}};
constexpr TWizardUnitScale kWizardAngleUnits[3] = {{"\xC2\xB0", 1}, {"rad", std::numbers::pi / 180}, {"grad", 1.11111}};

// Lengths keep their lower limit (only the two-post frame's span has one: 1 in the unit, whatever it is);
// angles take theirs in the unit. A limit of kNoLimit stays unset.
void ApplyUnitScale(const TWizardUnitScale& Unit, int32_t Decimals, const std::vector<TMySpinEdit*>& Edits,
           const std::vector<QLabel*>& Labels, bool ScaleMin, float Min, float Max)
{
    for (QLabel* label : Labels)
        label->setText(QString::fromUtf8(Unit.Name));
    for (TMySpinEdit* e : Edits) {
        e->ZNachkomma = Decimals;
        e->IncrementReal = static_cast<float>(Unit.PerBase);
        if (ScaleMin && e->MinValue != TMySpinEdit::kNoLimit)
            e->MinValue = static_cast<float>(Min * Unit.PerBase);
        if (Max != 0 && e->MaxValue != TMySpinEdit::kNoLimit)
            e->MaxValue = static_cast<float>(Max * Unit.PerBase);
    }
}

} // namespace

TMySpinEdit* WizardSpinEdit(QWidget* Owner, const char* Name, const char* Text, TValueType Type, float Min, float Max)
{
    auto* e = new TMySpinEdit(Owner);
    e->setObjectName(QString::fromLatin1(Name));
    e->ValueType = Type;
    e->MinValue = Min;
    e->MaxValue = Max;
    e->SetZNullAnzeigen(true);
    e->setText(QString::fromLatin1(Text));
    e->setFixedWidth(kWizardSpinEditWidth);
    return e;
}

QLabel* WizardLabel(QWidget* Owner, const char* Name, const QString& Text)
{
    auto* l = new QLabel(Text, Owner);
    l->setObjectName(QString::fromLatin1(Name));
    return l;
}

QLabel* WizardUnitLabel(QWidget* Owner, const char* Name, const QString& Text)
{
    QLabel* l = WizardLabel(Owner, Name, Text);
    l->setProperty("Tag", -1);
    return l;
}

void ApplyLengthUnitTo(int32_t LengthUnit, int32_t Decimals, const std::vector<TMySpinEdit*>& Edits,
                       const std::vector<QLabel*>& Labels, float MaxMetres)
{
    if (LengthUnit < 1 || LengthUnit > 5)
        return;
    ApplyUnitScale(kWizardLengthUnits[LengthUnit - 1], Decimals, Edits, Labels, false, 0, MaxMetres);
}

void ApplyAngleUnitTo(int32_t AngleUnit, int32_t Decimals, const std::vector<TMySpinEdit*>& Edits,
                      const std::vector<QLabel*>& Labels, float MinDegrees, float MaxDegrees)
{
    if (AngleUnit < 1 || AngleUnit > 3)
        return;
    ApplyUnitScale(kWizardAngleUnits[AngleUnit - 1], Decimals, Edits, Labels, true, MinDegrees, MaxDegrees);
}

QWidget* WizardSectionPage(QWidget* Notebook, const char* PageName, const QString& Caption, QGridLayout*& Grid)
{
    auto* page = new QWidget(Notebook);
    page->setObjectName(QString::fromLatin1(PageName));
    auto* layout = new QVBoxLayout(page);
    auto* box = new QGroupBox(Caption, page);
    box->setObjectName(QStringLiteral("GroupBoxQuerschnitte"));
    Grid = new QGridLayout(box);
    Grid->setColumnStretch(1, 1);
    layout->addWidget(box);
    layout->addStretch();
    return page;
}

QPushButton* WizardSectionButton(QGridLayout* Grid, int Row, const char* Name, const QString& Caption,
                                 const char* LabelName, QLabel*& Label)
{
    QWidget* owner = Grid->parentWidget();
    auto* button = new QPushButton(Caption, owner);
    button->setObjectName(QString::fromLatin1(Name));
    button->setAutoDefault(false);
    Label = WizardUnitLabel(owner, LabelName, QString());
    Grid->addWidget(button, Row, 0);
    Grid->addWidget(Label, Row, 1);
    return button;
}

} // namespace veltrik
