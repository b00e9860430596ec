#include "input/forms/TFilterCriteriaForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "input/CombinationWindowCommands.h"
#include "base/forms/TRangeSpinBox.h"
#include "input/TFilterGegevens.h"
#include "input/forms/CombinationFormTexts.h"
#include "model/NationalCodeDefaults.h"
#include "model/ResultCaptions.h"

namespace veltrik {

namespace {

QCheckBox* MakeBox(QWidget* parent, const char* name, const char* text)
{
    auto* b = new QCheckBox(QString::fromUtf8(text), parent);
    b->setObjectName(name);
    return b;
}

TRangeSpinBox* MakeBound(QWidget* parent, const char* name, int value)
{
    auto* s = new TRangeSpinBox(parent);
    s->setObjectName(name);
    s->SetAllowedRange(0, 100);
    s->setValue(value);
    return s;
}

} // namespace

TFilterCriteriaForm::TFilterCriteriaForm(QWidget* parent, TFilterGegevens& Data, const TCombinaties& Combinations)
    : QDialog(parent), FData(Data), FCombinations(Combinations)
{
    setObjectName("FilterCriteriaForm");
    setWindowTitle(QStringLiteral("Selecteren combinaties op basis van een filter"));
    FHeading = new QLabel(this);
    FHeading->setObjectName("HeadingLabel");
    FMaximumLabel = new QLabel(QStringLiteral("De maximale waarde over alle combinaties"), this);
    FMaximumLabel->setObjectName("MaximumLabel");
    LowerBound = MakeBound(this, "Ondergrens", 0);
    UpperBound = MakeBound(this, "Bovengrens", 30);
    auto* bounds = new QFormLayout;
    auto* lowerLabel = new QLabel(QStringLiteral("Ondergrens"), this);
    lowerLabel->setObjectName("OndergrensLabel");
    auto* upperLabel = new QLabel(QStringLiteral("Bovengrens"), this);
    upperLabel->setObjectName("BovengrensLabel");
    bounds->addRow(lowerLabel, LowerBound);
    bounds->addRow(upperLabel, UpperBound);
    LowerBound->SetCaptionLabel(lowerLabel);
    UpperBound->SetCaptionLabel(upperLabel);

    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget(tabs);
    page->setObjectName("Opties");
    auto* group = new QGroupBox(QStringLiteral("Combinaties niet selecteren voor"), page);
    group->setObjectName("GroupBox1");
    UlsBox = MakeBox(group, "UlsBox", "het type U.G.T.");
    CharacteristicBox = MakeBox(group, "CharacteristicBox", "het type GGT ZC");
    LoadGroupBox = MakeBox(group, "LoadGroupBox", "het type lastengroep");
    QuasiPermanentBox = MakeBox(group, "QuasiPermanentBox", "het type GGT QP");
    FrequentBox = MakeBox(group, "FrequentBox", "het type GGT FC");
    auto* boxes = new QVBoxLayout(group);
    for (QCheckBox* b : {UlsBox, CharacteristicBox, LoadGroupBox, QuasiPermanentBox, FrequentBox}) {
        boxes->addWidget(b);
        connect(b, &QCheckBox::toggled, this, [this] { UpdateMatches(); });
    }
    (new QVBoxLayout(page))->addWidget(group);
    tabs->addTab(page, QStringLiteral("Opties"));
    connect(LowerBound, &QSpinBox::valueChanged, this, [this] { UpdateMatches(); });
    connect(UpperBound, &QSpinBox::valueChanged, this, [this] { UpdateMatches(); });

    auto* select = new QPushButton(QStringLiteral("Selecteer"), this);
    select->setObjectName("SelectButton");
    select->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Annuleer"), this);
    cancel->setObjectName("CancelButton");
    connect(select, &QPushButton::clicked, this, [this] {
        if (RefuseValuesOutOfRange(this))
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(select);
    buttons->addWidget(cancel);
    StatusText = new QLabel(this);
    StatusText->setObjectName("StatusBar1");

    auto* main = new QVBoxLayout(this);
    main->addWidget(FHeading);
    main->addWidget(FMaximumLabel);
    main->addLayout(bounds);
    main->addWidget(tabs);
    main->addLayout(buttons);
    main->addWidget(StatusText);
}

void TFilterCriteriaForm::SetUpperBound(int32_t Value)
{
    UpperBound->SetValueWithin(Value);
}

void TFilterCriteriaForm::SetLowerBound(int32_t Value)
{
    LowerBound->SetValueWithin(Value);
}

void TFilterCriteriaForm::SetResultKindName(const std::string& Name)
{
    const std::string lower = QString::fromStdString(Name).toLower().toStdString();
    FHeading->setText(QString::fromStdString(FormatTextArgs(LangText(410), {lower})));
}

void TFilterCriteriaForm::SetMaximumText(const std::string& Text)
{
    FMaximumLabel->setText(QString::fromStdString(FormatTextArgs(LangText(411), {Text})));
}

void TFilterCriteriaForm::SetExclusions(uint8_t LoadGroup, uint8_t Uls, uint8_t QuasiPermanent, uint8_t Frequent,
                                        uint8_t Characteristic)
{
    const QSignalBlocker b1(LoadGroupBox), b2(UlsBox), b3(QuasiPermanentBox), b4(FrequentBox), b5(CharacteristicBox);
    LoadGroupBox->setChecked(LoadGroup != 0);
    UlsBox->setChecked(Uls != 0);
    QuasiPermanentBox->setChecked(QuasiPermanent != 0);
    FrequentBox->setChecked(Frequent != 0);
    CharacteristicBox->setChecked(Characteristic != 0);
}

void TFilterCriteriaForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!FReady)
        FormActivate();
}

void TFilterCriteriaForm::FormActivate()
{
    TranslateForm(this);
    auto caption = [](int group) {
        return QString::fromStdString(FormatTextArgs(LangText(464), {ResultCaption(group, SteelCodeId, false)}));
    };
    UlsBox->setText(caption(1));
    CharacteristicBox->setText(caption(2));
    QuasiPermanentBox->setText(caption(3));
    FReady = true;
    UpdateMatches();
}

void TFilterCriteriaForm::UpdateMatches()
{
    if (!FReady)
        return;
    FData.SetExclusions(LoadGroupBox->isChecked(), UlsBox->isChecked(), QuasiPermanentBox->isChecked(),
                        FrequentBox->isChecked(), CharacteristicBox->isChecked());
    FData.SetLowerBound(LowerBound->value());
    FData.SetUpperBound(UpperBound->value());
    FData.ApplyCriteria(FKind, FMaximum, FCombinations);
    StatusText->setText(QString::fromStdString(FormatIntegerText(LangText(412), FData.MatchCount())));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace veltrik
