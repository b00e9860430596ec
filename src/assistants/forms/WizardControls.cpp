#include "assistants/forms/WizardControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "assistants/forms/TZahlEdit.h"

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

TMySpinEdit* NewSpinEdit(QWidget* Owner, const char* Name, const char* Text, TValueType Type, float Min, float Max)
{
    auto* e = new TMySpinEdit(Owner);
    e->setObjectName(QString::fromLatin1(Name));
    e->ValueType = Type;
    e->MinValue = Min;
    e->MaxValue = Max;
    e->SetZNullAnzeigen(true);
    e->setText(QString::fromLatin1(Text));
    e->setFixedWidth(70);
    return e;
}

QLabel* NewNamedLabel(QWidget* Owner, const char* Name, const QString& Text)
{
    auto* l = new QLabel(Text, Owner);
    l->setObjectName(QString::fromLatin1(Name));
    return l;
}

QPushButton* AddSectionRow(QWidget* Owner, QGridLayout* Grid, int Row, const char* ButtonName, const QString& Caption,
                           const char* LabelName, QLabel*& Label)
{
    auto* button = new QPushButton(Caption, Owner);
    button->setObjectName(QString::fromLatin1(ButtonName));
    button->setAutoDefault(false);
    Label = NewNamedLabel(Owner, LabelName, QString());
    Label->setProperty("Tag", -1);
    Grid->addWidget(button, Row, 0);
    Grid->addWidget(Label, Row, 1);
    return button;
}

void SplitSectionId(const std::string& Id, std::string& Group, std::string& Name)
{
    const size_t first = Id.find('|');
    const size_t second = first == std::string::npos ? first : Id.find('|', first + 1);
    Group = second == std::string::npos ? std::string() : Id.substr(first + 1, second - first - 1);
    Name = second == std::string::npos ? std::string() : Id.substr(second + 1);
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
