#include "assistants/forms/TArchwizForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

#include "assistants/ArchGenerator.h"
#include "assistants/AssistantSettings.h"
#include "assistants/forms/WizardInputs.h"

namespace veltrik {

namespace {

constexpr float kArchNoLimit = TMySpinEdit::kNoLimit;
constexpr float kArchFullTurn = 360;
constexpr float kArchWideCentre = 99999;
constexpr int kArchNarrowCentreWidth = 54;
constexpr int kArchWideCentreWidth = 100;

} // namespace

TArchwizForm::TArchwizForm(QWidget* parent)
    : TWizardForm(parent, QStringLiteral("ArchwizForm"), QStringLiteral("Assistent: Bogen"))
{
    TranslateOnActivation = true;
    Notebook->addWidget(MakeGeometryPage());
    Notebook->addWidget(MakeSectionPage());
    QWidget* general = MakeGeneralPage();
    general->setObjectName(QStringLiteral("Bewaren"));
    Notebook->addWidget(general);
    // Every run starts without a section.
    ArchwizInputs().Section = TKvrQuer();
    UpdateButtons();

    // The inputs act also while the form is hidden; a centre is fitted to its width first.
    for (TMySpinEdit* centre : {Editxm, Editym})
        connect(centre, &QLineEdit::textChanged, this, [this, centre] { FitCentreInput(centre); });
    TArchwizInputs& in = ArchwizInputs();
    BindInput(Editxm, in.ArcCentreX, false);
    BindInput(Editym, in.ArcCentreY, false);
    BindInput(Editstraal, in.ArcRadius, false);
    BindInput(Editstarthoek, in.ArcStartAngle, false);
    BindInput(Editeindhoek, in.ArcEndAngle, false);
    BindInput(Editstukken, in.ArcPieces, false);
    connect(Btnstukken, &QPushButton::clicked, this, [this] {
        if (ChooseSection(1, ArchwizInputs().Section, Labelboog, AssistantState().Slots[0].MaterialKind))
            GenerateStructure();
    });
}

QWidget* TArchwizForm::MakeGeometryPage()
{
    auto* page = new QWidget(Notebook);
    page->setObjectName(QStringLiteral("Geometrie"));
    auto* grid = new QGridLayout(page);
    int row = 0;
    auto add = [&](TMySpinEdit*& edit, const char* name, TValueType type, float min, float max, const char* label,
                   const char* caption, std::vector<QLabel*>* units, const char* unitName, const char* unitText) {
        edit = WizardSpinEdit(page, name, "0", type, min, max);
        grid->addWidget(WizardLabel(page, label, QString::fromUtf8(caption)), row, 0);
        grid->addWidget(edit, row, 1);
        if (units) {
            units->push_back(WizardUnitLabel(page, unitName, QString::fromUtf8(unitText)));
            grid->addWidget(units->back(), row, 2);
        }
        ++row;
    };
    add(Editxm, "Editxm", TValueType::tReal, kArchNoLimit, kArchNoLimit, "Label1", "x midden", &FLengthLabels, "Label15",
        "m");
    add(Editym, "Editym", TValueType::tReal, kArchNoLimit, kArchNoLimit, "Label2", "y midden", &FLengthLabels, "Label16",
        "m");
    add(Editstraal, "Editstraal", TValueType::tReal, 0, kArchNoLimit, "Label3", "straal", &FLengthLabels, "Label17", "m");
    add(Editstarthoek, "Editstarthoek", TValueType::tReal, 0, kArchFullTurn, "Label4", "starthoek", &FAngleLabels,
        "Label21", "\xC2\xB0");
    add(Editeindhoek, "Editeindhoek", TValueType::tReal, 0, kArchFullTurn, "Label5", "eindhoek", &FAngleLabels, "Label7",
        "\xC2\xB0");
    add(Editstukken, "Editstukken", TValueType::tInteger, 1, kArchMaxPieces, "Label6", "aantal stukken", nullptr, "",
        "");
    for (TMySpinEdit* e : {Editxm, Editym})
        e->setFixedWidth(kArchNarrowCentreWidth);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(2, 1);
    return page;
}

QWidget* TArchwizForm::MakeSectionPage()
{
    QGridLayout* grid = nullptr;
    QWidget* page = WizardSectionPage(Notebook, "Profielen", QStringLiteral("Querschnitte"), grid);
    Btnstukken = WizardSectionButton(grid, 0, "Btnstukken", QStringLiteral("Boog"), "Labelboog", Labelboog);
    return page;
}

void TArchwizForm::FitCentreInput(TMySpinEdit* Edit)
{
    const bool wide = std::fabs(Edit->ZahlReal()) > kArchWideCentre;
    Edit->setFixedWidth(wide ? kArchWideCentreWidth : kArchNarrowCentreWidth);
    update();
}

void TArchwizForm::ApplyRunUnits(int32_t LengthUnit, int32_t LengthDecimals, int32_t AngleUnit, int32_t AngleDecimals)
{
    ApplyLengthUnitTo(LengthUnit, LengthDecimals, {Editxm, Editym, Editstraal}, FLengthLabels, 0);
    ApplyAngleUnitTo(AngleUnit, AngleDecimals, {Editstarthoek, Editeindhoek}, FAngleLabels, 0, kArchFullTurn);
    SetLengthDecimals(LengthDecimals);
    // The page buttons it set at once follow the run's section-page flag.
    UpdateButtons();
}

void TArchwizForm::GenerateStructure()
{
    const TAssistantState& s = AssistantState();
    GenerateArch(ArchwizInputs(), s.LengthUnit, s.AngleUnit, SystemModel());
}

QString TArchwizForm::InputOfZeroLengthBar(int32_t) const
{
    // Nodes at one place: either no radius or no sweep.
    const bool noRadius = ArchwizInputs().ArcRadius == 0;
    return findChild<QLabel*>(noRadius ? QStringLiteral("Label3") : QStringLiteral("Label5"))->text();
}

void TArchwizForm::FormShow()
{
    TArchwizInputs& in = ArchwizInputs();
    GenerateStructure();
    UpdateButtons();
    // The values at load are metres and degrees: shown in the units, and kept in the units from here on.
    Editxm->SetZahlReal(static_cast<float>(in.ArcCentreX / in.LengthFactor));
    Editym->SetZahlReal(static_cast<float>(in.ArcCentreY / in.LengthFactor));
    Editstraal->SetZahlReal(static_cast<float>(in.ArcRadius / in.LengthFactor));
    Editstarthoek->SetZahlReal(static_cast<float>(in.ArcStartAngle / in.AngleFactor));
    Editeindhoek->SetZahlReal(static_cast<float>(in.ArcEndAngle / in.AngleFactor));
    Editstukken->SetZahlInt(in.ArcPieces);
    ShowSection(Labelboog, in.Section);
    FillGeneralPage();
    Rebuild();
}

} // namespace veltrik
