#include "assistants/forms/TAssZweiRahmForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "assistants/AssistantSettings.h"
#include "assistants/TwoPostGenerator.h"
#include "assistants/forms/WizardInputs.h"

namespace veltrik {

namespace {

constexpr float kTwoPostMinSpan = 1; // in the user's unit, whatever it is
enum : int32_t { kTwoPostFree = 0, kTwoPostPinned = 1, kTwoPostClamped = 3 };

} // namespace

TAssZweiRahmForm::TAssZweiRahmForm(QWidget* parent)
    : TWizardForm(parent, QStringLiteral("AssZweiRahmForm"), QStringLiteral("Assistent: zweistieliger Rahmen"))
{
    BtnHelp->hide();
    Notebook->addWidget(MakeBeamPage());
    Notebook->addWidget(MakeColumnPage());
    Notebook->addWidget(MakeSectionPage());
    Notebook->addWidget(MakeGeneralPage());
    // Every run starts without sections.
    PostwizInputs().Sections = {};

    // The inputs act only while the form is shown.
    TPostwizInputs& in = PostwizInputs();
    BindInput(EditKl, in.LeftCantileverLength, true);
    BindInput(EditL, in.SpanLength, true);
    BindInput(EditKr, in.RightCantileverLength, true);
    BindInput(EditHL, in.LeftColumnHeight, true);
    BindInput(EditHR, in.RightColumnHeight, true);
    BindInput(EditZwKl, in.LeftCantileverNodes, true);
    BindInput(EditZwL, in.SpanNodes, true);
    BindInput(EditZwKr, in.RightCantileverNodes, true);
    BindInput(EditZwSL, in.LeftColumnNodes, true);
    BindInput(EditZwSR, in.RightColumnNodes, true);
    auto support = [this](QRadioButton* button, int32_t TPostwizInputs::* kind, int32_t value) {
        connect(button, &QRadioButton::clicked, this, [this, kind, value] {
            PostwizInputs().*kind = value;
            GenerateStructure();
            PaintBox->update();
        });
    };
    support(RBLfest, &TPostwizInputs::LeftSupportKind, kTwoPostPinned);
    support(RBLFrei, &TPostwizInputs::LeftSupportKind, kTwoPostFree);
    support(RBLEinsp, &TPostwizInputs::LeftSupportKind, kTwoPostClamped);
    support(RBRFest, &TPostwizInputs::RightSupportKind, kTwoPostPinned);
    support(RBRFrei, &TPostwizInputs::RightSupportKind, kTwoPostFree);
    support(RBREinsp, &TPostwizInputs::RightSupportKind, kTwoPostClamped);
    connect(BtnQRiegel, &QPushButton::clicked, this, &TAssZweiRahmForm::BtnQRiegelClick);
    connect(BtnQStuetz, &QPushButton::clicked, this, &TAssZweiRahmForm::BtnQStuetzClick);
    // The frame is built once more from the inputs as they stand before it is handed over.
    disconnect(BtnEnde, &QPushButton::clicked, this, nullptr);
    connect(BtnEnde, &QPushButton::clicked, this, [this] {
        GenerateStructure();
        Finish();
    });
}

QWidget* TAssZweiRahmForm::MakeBeamPage()
{
    auto* page = new QWidget(Notebook);
    page->setObjectName(QStringLiteral("Riegel"));
    auto* layout = new QVBoxLayout(page);
    auto group = [&](const char* name, const QString& caption, TMySpinEdit*& length, const char* lengthName,
                     float min, TMySpinEdit*& count, const char* countName, const char* unitName) {
        auto* box = new QGroupBox(caption, page);
        box->setObjectName(QString::fromLatin1(name));
        auto* grid = new QGridLayout(box);
        length = WizardSpinEdit(box, lengthName, "0", TValueType::tReal, min, kWizardMaxLengthMetres);
        count = WizardSpinEdit(box, countName, "0", TValueType::tInteger, 0, kWizardMaxNodes);
        QLabel* unit = WizardUnitLabel(box, unitName, QStringLiteral("m"));
        FUnitLabels.push_back(unit);
        grid->addWidget(WizardLabel(box, (std::string(lengthName) + "Label").c_str(), QStringLiteral("Länge:")), 0, 0);
        grid->addWidget(length, 0, 1);
        grid->addWidget(unit, 0, 2);
        grid->addWidget(WizardLabel(box, (std::string(countName) + "Label").c_str(),
                                    QStringLiteral("Anzahl Zwischenknoten:")),
                        1, 0);
        grid->addWidget(count, 1, 1);
        grid->setColumnStretch(2, 1);
        layout->addWidget(box);
    };
    group("GroupBoxKl", QStringLiteral("Kragarm links"), EditKl, "EditKl", 0, EditZwKl, "EditZwKl", "Label15");
    group("GroupBoxL", QStringLiteral("Feld"), EditL, "EditL", kTwoPostMinSpan, EditZwL, "EditZwL", "Label16");
    group("GroupBoxKr", QStringLiteral("Kragarm rechts"), EditKr, "EditKr", 0, EditZwKr, "EditZwKr", "Label17");
    layout->addStretch();
    return page;
}

QWidget* TAssZweiRahmForm::MakeColumnPage()
{
    auto* page = new QWidget(Notebook);
    page->setObjectName(QStringLiteral("Stuetzen"));
    auto* layout = new QVBoxLayout(page);
    auto group = [&](const char* name, const QString& caption, TMySpinEdit*& height, const char* heightName,
                     TMySpinEdit*& count, const char* countName, const char* unitName, QRadioButton*& fest,
                     const char* festName, QRadioButton*& frei, const char* freiName, QRadioButton*& einsp,
                     const char* einspName) {
        auto* box = new QGroupBox(caption, page);
        box->setObjectName(QString::fromLatin1(name));
        auto* grid = new QGridLayout(box);
        height = WizardSpinEdit(box, heightName, "0", TValueType::tReal, 0, kWizardMaxLengthMetres);
        count = WizardSpinEdit(box, countName, "0", TValueType::tInteger, 0, kWizardMaxNodes);
        QLabel* unit = WizardUnitLabel(box, unitName, QStringLiteral("m"));
        FUnitLabels.push_back(unit);
        grid->addWidget(WizardLabel(box, (std::string(heightName) + "Label").c_str(), QStringLiteral("Höhe:")), 0, 0);
        grid->addWidget(height, 0, 1);
        grid->addWidget(unit, 0, 2);
        grid->addWidget(WizardLabel(box, (std::string(countName) + "Label").c_str(),
                                    QStringLiteral("Anzahl Zwischenknoten:")),
                        1, 0);
        grid->addWidget(count, 1, 1);
        grid->addWidget(WizardLabel(box, (std::string(name) + "Auflager").c_str(), QStringLiteral("Auflager:")), 2,
                        0);
        auto radio = [box](const char* radioName, const QString& text) {
            auto* r = new QRadioButton(text, box);
            r->setObjectName(QString::fromLatin1(radioName));
            return r;
        };
        fest = radio(festName, QStringLiteral("&fest"));
        frei = radio(freiName, QStringLiteral("&horizontal frei"));
        einsp = radio(einspName, QStringLiteral("&Einspannung"));
        fest->setChecked(true);
        grid->addWidget(fest, 2, 1, 1, 2);
        grid->addWidget(frei, 3, 1, 1, 2);
        grid->addWidget(einsp, 4, 1, 1, 2);
        grid->setColumnStretch(2, 1);
        layout->addWidget(box);
    };
    group("GroupBoxSL", QStringLiteral("Stütze links"), EditHL, "EditHL", EditZwSL, "EditZwSL", "Label18", RBLfest,
          "RBLfest", RBLFrei, "RBLFrei", RBLEinsp, "RBLEinsp");
    group("GroupBoxSR", QStringLiteral("Stütze rechts"), EditHR, "EditHR", EditZwSR, "EditZwSR", "Label19", RBRFest,
          "RBRFest", RBRFrei, "RBRFrei", RBREinsp, "RBREinsp");
    layout->addStretch();
    return page;
}

QWidget* TAssZweiRahmForm::MakeSectionPage()
{
    QGridLayout* grid = nullptr;
    QWidget* page = WizardSectionPage(Notebook, "Querschnitte", QStringLiteral("Querschnitte (fakultativ)"), grid);
    BtnQRiegel = WizardSectionButton(grid, 0, "BtnQRiegel", QStringLiteral("&Riegel:"), "LabelQRiegel", LabelQRiegel);
    BtnQStuetz = WizardSectionButton(grid, 1, "BtnQStuetz", QStringLiteral("&Stützen:"), "LabelQStuetz", LabelQStuetz);
    return page;
}

void TAssZweiRahmForm::ApplyLengthUnit(int32_t LengthUnit, int32_t Decimals)
{
    ApplyLengthUnitTo(LengthUnit, Decimals, {EditKl, EditL, EditKr, EditHL, EditHR}, FUnitLabels, kWizardMaxLengthMetres);
    SetLengthDecimals(Decimals);
}

void TAssZweiRahmForm::GenerateStructure()
{
    GenerateTwoPostFrame(PostwizInputs(), AssistantState().LengthUnit, SystemModel());
}

QString TAssZweiRahmForm::InputOfZeroLengthBar(int32_t) const
{
    // Cantilevers and columns of no length are left out; only the span can join two nodes at one place.
    return findChild<QGroupBox*>(QStringLiteral("GroupBoxL"))->title() + QLatin1Char(' ') +
           findChild<QLabel*>(QStringLiteral("EditLLabel"))->text().remove(QLatin1Char(':'));
}

void TAssZweiRahmForm::BtnQRiegelClick()
{
    TPostwizInputs& in = PostwizInputs();
    // The columns take the beam's section until they are given their own.
    if (ChooseSection(1, in.Sections[0], LabelQRiegel, AssistantState().Slots[0].MaterialKind))
        ShareSectionChoice(1, in.Sections[0], 2, in.Sections[1], LabelQStuetz);
    GenerateStructure();
}

void TAssZweiRahmForm::BtnQStuetzClick()
{
    ChooseSection(2, PostwizInputs().Sections[1], LabelQStuetz, AssistantState().Slots[1].MaterialKind);
    GenerateStructure();
}

void TAssZweiRahmForm::FormShow()
{
    TPostwizInputs& in = PostwizInputs();
    GenerateStructure();
    UpdateButtons();
    // The values at load are metres: shown in the unit, and kept in the unit from here on.
    const double f = in.LengthFactor;
    EditKl->SetZahlReal(static_cast<float>(in.LeftCantileverLength / f));
    EditL->SetZahlReal(static_cast<float>(in.SpanLength / f));
    EditKr->SetZahlReal(static_cast<float>(in.RightCantileverLength / f));
    EditHL->SetZahlReal(static_cast<float>(in.LeftColumnHeight / f));
    EditHR->SetZahlReal(static_cast<float>(in.RightColumnHeight / f));
    EditZwKl->SetZahlInt(in.LeftCantileverNodes);
    EditZwL->SetZahlInt(in.SpanNodes);
    EditZwKr->SetZahlInt(in.RightCantileverNodes);
    EditZwSL->SetZahlInt(in.LeftColumnNodes);
    EditZwSR->SetZahlInt(in.RightColumnNodes);
    ShowSection(LabelQRiegel, in.Sections[0]);
    ShowSection(LabelQStuetz, in.Sections[1]);
    FillGeneralPage();
    Changed();
}

} // namespace veltrik
