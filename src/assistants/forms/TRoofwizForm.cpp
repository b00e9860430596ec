#include "assistants/forms/TRoofwizForm.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "assistants/AssistantSettings.h"
#include "assistants/AssistantText.h"
#include "assistants/RoofGenerator.h"
#include "assistants/forms/TZahlEdit.h"
#include "assistants/forms/WizardControls.h"
#include "assistants/forms/WizardInputs.h"
#include "base/forms/QtWindowTexts.h"

namespace veltrik {

namespace {

constexpr float kOverhangStep = 0.2f; // metres

// The angle units on a pitch input designed for 1° to 90° in steps of 1°.
struct TAngleUnit {
    const char* Label;
    float Step, Max, Min;
};
constexpr TAngleUnit kAngleUnits[3] = {
    {"\xC2\xB0", 0, 0, 0}, {"rad", 0.0174533f, 1.5707964f, 0.0174533f}, {"grad", 1.11111f, 99.9999f, 1.11111f}};

} // namespace

TRoofwizForm::TRoofwizForm(QWidget* parent)
    : TWizardForm(parent, QStringLiteral("RoofwizForm"), QStringLiteral("Assistent: Kehlbalkendach"))
{
    Notebook->addWidget(MakeRafterPage());
    Notebook->addWidget(MakeHeightPage());
    Notebook->addWidget(MakeSectionPage());
    Notebook->addWidget(MakeGeneralPage());
    // Every run starts without sections.
    RoofwizInputs().Sections = {};

    auto real = [this](TMySpinEdit* edit, float TRoofwizInputs::*field) {
        connect(edit, &QLineEdit::textChanged, this, [this, edit, field] {
            if (!isVisible())
                return;
            RoofwizInputs().*field = edit->ZahlReal();
            Changed();
        });
    };
    auto count = [this](TMySpinEdit* edit, int32_t TRoofwizInputs::*field) {
        connect(edit, &QLineEdit::textChanged, this, [this, edit, field] {
            if (!isVisible())
                return;
            RoofwizInputs().*field = edit->ZahlInt();
            Changed();
        });
    };
    real(EditAlphaL, &TRoofwizInputs::PitchLeft);
    real(EditAlphaR, &TRoofwizInputs::PitchRight);
    count(EditZwL, &TRoofwizInputs::LeftDivisions);
    count(EditZwR, &TRoofwizInputs::RightDivisions);
    count(EditZwK, &TRoofwizInputs::CollarDivisions);
    real(EditKragL, &TRoofwizInputs::KL);
    real(EditKragR, &TRoofwizInputs::KR);
    real(EditHo, &TRoofwizInputs::Ho);
    real(EditHul, &TRoofwizInputs::HuL);
    real(EditHuR, &TRoofwizInputs::HuR);
    connect(BtnQSpl, &QPushButton::clicked, this, &TRoofwizForm::BtnQSplClick);
    connect(BtnQSpr, &QPushButton::clicked, this, &TRoofwizForm::BtnQSprClick);
    connect(BtnQKehl, &QPushButton::clicked, this, &TRoofwizForm::BtnQKehlClick);
}

QWidget* TRoofwizForm::MakeRafterPage()
{
    auto* page = new QWidget(Notebook);
    page->setObjectName(QStringLiteral("Sparren"));
    auto* layout = new QVBoxLayout(page);
    auto* geometry = new QGroupBox(QStringLiteral("Geometrie"), page);
    geometry->setObjectName(QStringLiteral("GroupBoxGeometrie"));
    auto* inner = new QVBoxLayout(geometry);
    auto unitLabel = [this](QWidget* owner, const char* name) {
        QLabel* unit = WizardLabel(owner, name, QStringLiteral("m"));
        unit->setProperty("Tag", -1);
        FUnitLabels.push_back(unit);
        return unit;
    };
    auto rafter = [&](const char* name, const QString& caption, const char* side, QLabel*& pitchLabel,
                      const char* pitchLabelName, TMySpinEdit*& pitch, TMySpinEdit*& count, TMySpinEdit*& overhang,
                      const char* unitName) {
        auto* box = new QGroupBox(caption, geometry);
        box->setObjectName(QString::fromLatin1(name));
        auto* grid = new QGridLayout(box);
        const std::string s(side);
        pitchLabel = WizardLabel(box, pitchLabelName, QStringLiteral("Neigung [°]:"));
        pitch = WizardSpinEdit(box, ("EditAlpha" + s).c_str(), "35", TValueType::tReal, 1, 90);
        pitch->ZNachkomma = 2;
        count = WizardSpinEdit(box, ("EditZw" + s).c_str(), "0", TValueType::tInteger, 0, 30);
        overhang = WizardSpinEdit(box, ("EditKrag" + s).c_str(), "0.8", TValueType::tReal, 0, 30);
        overhang->ZNachkomma = 2;
        overhang->IncrementReal = kOverhangStep;
        grid->addWidget(pitchLabel, 0, 0);
        grid->addWidget(pitch, 0, 1);
        grid->addWidget(WizardLabel(box, ("LabelZw" + s).c_str(), QStringLiteral("Anzahl Zwischenknoten:")), 1, 0);
        grid->addWidget(count, 1, 1);
        grid->addWidget(WizardLabel(box, ("LabelKrag" + s).c_str(), QStringLiteral("Kragarmlänge:")), 2, 0);
        grid->addWidget(overhang, 2, 1);
        grid->addWidget(unitLabel(box, unitName), 2, 2);
        grid->setColumnStretch(2, 1);
        inner->addWidget(box);
    };
    rafter("GroupBoxLinks", QStringLiteral("Sparren links"), "L", Label1, "Label1", EditAlphaL, EditZwL, EditKragL,
           "Label15");
    rafter("GroupBoxRechts", QStringLiteral("Sparren rechts"), "R", Label4, "Label4", EditAlphaR, EditZwR, EditKragR,
           "Label16");
    auto* collar = new QGroupBox(QStringLiteral("Kehlbalken"), geometry);
    collar->setObjectName(QStringLiteral("GroupBoxKehlbalken"));
    auto* grid = new QGridLayout(collar);
    EditZwK = WizardSpinEdit(collar, "EditZwK", "0", TValueType::tInteger, 0, 30);
    grid->addWidget(WizardLabel(collar, "LabelZwK", QStringLiteral("Anzahl Zwischenknoten:")), 0, 0);
    grid->addWidget(EditZwK, 0, 1);
    grid->setColumnStretch(2, 1);
    inner->addWidget(collar);
    layout->addWidget(geometry);
    layout->addStretch();
    return page;
}

QWidget* TRoofwizForm::MakeHeightPage()
{
    auto* page = new QWidget(Notebook);
    page->setObjectName(QStringLiteral("Hoehen"));
    auto* layout = new QVBoxLayout(page);
    auto* box = new QGroupBox(QStringLiteral("Höhen"), page);
    box->setObjectName(QStringLiteral("GroupBoxHoehen"));
    auto* grid = new QGridLayout(box);
    struct THeight {
        TMySpinEdit*& Edit;
        const char* Name;
        const char* Label;
        const char* Caption;
        const char* Unit;
    };
    const THeight heights[] = {{EditHo, "EditHo", "LabelHo", "Kehlbalken - First:", "Label17"},
                               {EditHul, "EditHul", "LabelHul", "Fußpunkt links - Kehlbalken:", "Label18"},
                               {EditHuR, "EditHuR", "LabelHuR", "Fußpunkt rechts - Kehlbalken:", "Label19"}};
    int row = 0;
    for (const THeight& h : heights) {
        h.Edit = WizardSpinEdit(box, h.Name, "2.5", TValueType::tReal, 0, 30);
        h.Edit->ZNachkomma = 3;
        QLabel* unit = WizardLabel(box, h.Unit, QStringLiteral("m"));
        unit->setProperty("Tag", -1);
        FUnitLabels.push_back(unit);
        grid->addWidget(WizardLabel(box, h.Label, QString::fromUtf8(h.Caption)), row, 0);
        grid->addWidget(h.Edit, row, 1);
        grid->addWidget(unit, row++, 2);
    }
    grid->setColumnStretch(3, 1);
    layout->addWidget(box);
    layout->addStretch();
    return page;
}

QWidget* TRoofwizForm::MakeSectionPage()
{
    auto* page = new QWidget(Notebook);
    page->setObjectName(QStringLiteral("Querschnitte"));
    auto* layout = new QVBoxLayout(page);
    auto* box = new QGroupBox(QStringLiteral("Querschnitte"), page);
    box->setObjectName(QStringLiteral("GroupBoxQuerschnitte"));
    auto* grid = new QGridLayout(box);
    BtnQSpl = AddSectionRow(box, grid, 0, "BtnQSpl", QStringLiteral("&Sparren links:"), "LabelQSpl", LabelQSpl);
    BtnQSpr = AddSectionRow(box, grid, 1, "BtnQSpr", QStringLiteral("&Sparren rechts:"), "LabelQSpr", LabelQSpr);
    BtnQKehl = AddSectionRow(box, grid, 2, "BtnQKehl", QStringLiteral("&Kehlbalken:"), "LabelQKehl", LabelQKehl);
    grid->setColumnStretch(1, 1);
    layout->addWidget(box);
    layout->addStretch();
    return page;
}

void TRoofwizForm::ApplyUnits(int32_t LengthUnit, int32_t LengthDecimals, int32_t AngleUnit, int32_t AngleDecimals)
{
    if (LengthUnit >= 1 && LengthUnit <= 5) {
        for (QLabel* label : FUnitLabels)
            label->setText(LengthUnitLabel(LengthUnit));
        for (TMySpinEdit* e : {EditKragL, EditKragR})
            ApplyLengthUnitTo(e, LengthUnit, LengthDecimals, kOverhangStep);
        for (TMySpinEdit* e : {EditHo, EditHul, EditHuR})
            ApplyLengthUnitTo(e, LengthUnit, LengthDecimals);
    }
    SetLengthDecimals(LengthDecimals);
    if (AngleUnit < 1 || AngleUnit > 3)
        return;
    const TAngleUnit& u = kAngleUnits[AngleUnit - 1];
    // The unit follows the pitch labels' own text.
    for (QLabel* label : {Label1, Label4})
        label->setText(label->text() + "(" + QString::fromUtf8(u.Label) + ")");
    for (TMySpinEdit* e : {EditAlphaL, EditAlphaR}) {
        e->ZNachkomma = AngleDecimals;
        if (u.Max == 0)
            continue;
        e->IncrementReal = u.Step;
        e->MaxValue = u.Max;
        e->MinValue = u.Min;
    }
}

void TRoofwizForm::FormActivate()
{
    TaalBox1->Translate(Language(), std::string());
}

void TRoofwizForm::changeEvent(QEvent* event)
{
    TWizardForm::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TRoofwizForm::GenerateStructure()
{
    const TAssistantState& s = AssistantState();
    veltrik::GenerateStructure(RoofwizInputs(), s.LengthUnit, s.AngleUnit, SystemModel());
}

void TRoofwizForm::FormShow()
{
    TRoofwizInputs& in = RoofwizInputs();
    GenerateStructure();
    UpdateButtons();
    // The values at load are degrees and metres: shown in the units, and kept in the units from here on.
    const auto angle = [&in](float Value) { return static_cast<float>(Value / in.AngleFactor); };
    const auto length = [&in](float Value) { return static_cast<float>(Value / in.LengthFactor); };
    EditAlphaL->SetZahlReal(angle(in.PitchLeft));
    EditAlphaR->SetZahlReal(angle(in.PitchRight));
    EditKragL->SetZahlReal(length(in.KL));
    EditKragR->SetZahlReal(length(in.KR));
    EditHo->SetZahlReal(length(in.Ho));
    EditHul->SetZahlReal(length(in.HuL));
    EditHuR->SetZahlReal(length(in.HuR));
    EditZwL->SetZahlInt(in.LeftDivisions);
    EditZwR->SetZahlInt(in.RightDivisions);
    EditZwK->SetZahlInt(in.CollarDivisions);
    LabelQSpl->setText(QString::fromStdString(in.Sections[0].Id));
    LabelQSpr->setText(QString::fromStdString(in.Sections[1].Id));
    LabelQKehl->setText(QString::fromStdString(in.Sections[2].Id));
    FillGeneralPage();
    Changed();
}

bool TRoofwizForm::InputsBuildable()
{
    const TRoofInputFault fault = FirstRoofInputFault(RoofwizInputs());
    if (fault == TRoofInputFault::None)
        return true;
    // Named as the wizard labels the input, with the value that builds bars of no length.
    QLabel* label = nullptr;
    TMySpinEdit* edit = nullptr;
    switch (fault) {
    case TRoofInputFault::Ho:
        label = findChild<QLabel*>(QStringLiteral("LabelHo"));
        edit = EditHo;
        break;
    case TRoofInputFault::HuL:
        label = findChild<QLabel*>(QStringLiteral("LabelHul"));
        edit = EditHul;
        break;
    case TRoofInputFault::HuR:
        label = findChild<QLabel*>(QStringLiteral("LabelHuR"));
        edit = EditHuR;
        break;
    default:
        break;
    }
    std::string text;
    int page = 1;
    if (edit) {
        text = label->text().toStdString() + " " + edit->text().toStdString();
    } else {
        // Both rafters upright: the collar beam has no length.
        const auto* collar = findChild<QGroupBox*>(QStringLiteral("GroupBoxKehlbalken"));
        text = collar->title().toStdString() + ": " + Label1->text().toStdString() + " " +
               EditAlphaL->text().toStdString() + ", " + Label4->text().toStdString() + " " +
               EditAlphaR->text().toStdString();
        page = 0;
        edit = EditAlphaL;
    }
    ShowErrorBox(text);
    Notebook->setCurrentIndex(page);
    UpdateButtons();
    edit->setFocus();
    return false;
}

void TRoofwizForm::BtnQSplClick()
{
    TRoofwizInputs& in = RoofwizInputs();
    // The right rafter and the collar take the left rafter's section until they are given their own.
    if (ChooseSection(1, in.Sections[0], LabelQSpl, AssistantState().Slots[0].MaterialKind)) {
        ShareSectionChoice(1, in.Sections[0], 2, in.Sections[1], LabelQSpr);
        ShareSectionChoice(1, in.Sections[0], 3, in.Sections[2], LabelQKehl);
    }
    GenerateStructure();
}

void TRoofwizForm::BtnQSprClick()
{
    TRoofwizInputs& in = RoofwizInputs();
    if (ChooseSection(2, in.Sections[1], LabelQSpr, AssistantState().Slots[1].MaterialKind))
        ShareSectionChoice(2, in.Sections[1], 3, in.Sections[2], LabelQKehl);
    GenerateStructure();
}

void TRoofwizForm::BtnQKehlClick()
{
    ChooseSection(3, RoofwizInputs().Sections[2], LabelQKehl, AssistantState().Slots[2].MaterialKind);
    GenerateStructure();
}

} // namespace veltrik
