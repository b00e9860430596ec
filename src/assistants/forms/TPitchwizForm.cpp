#include "assistants/forms/TPitchwizForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "assistants/AssistantSettings.h"
#include "assistants/PortalGenerator.h"
#include "assistants/forms/WizardInputs.h"

namespace veltrik {

namespace {

constexpr float kPortalMinPitch = 1;
constexpr float kPortalMaxPitch = 90;

// A label's caption without its accelerator and closing colon, to name the input in a message.
QString PortalInputName(const QLabel* Label)
{
    QString text = Label->text();
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

QRadioButton* PortalRadio(QWidget* Owner, const char* Name, const QString& Caption)
{
    auto* r = new QRadioButton(Caption, Owner);
    r->setObjectName(QString::fromLatin1(Name));
    return r;
}

} // namespace

TPitchwizForm::TPitchwizForm(QWidget* parent)
    : TWizardForm(parent, QStringLiteral("PitchwizForm"), QStringLiteral("Assistent: Portiek"))
{
    TranslateOnActivation = true;
    Notebook->addWidget(MakeGeometryPage());
    Notebook->addWidget(MakeSupportPage());
    Notebook->addWidget(MakeSectionPage());
    QWidget* general = MakeGeneralPage();
    general->setObjectName(QStringLiteral("Bewaren"));
    Notebook->addWidget(general);
    // Every run starts without sections.
    PitchwizInputs().Sections = {};

    // The inputs act also while the form is hidden.
    TPitchwizInputs& in = PitchwizInputs();
    BindInput(Editdakhelling, in.RoofPitch, false);
    BindInput(Editbreedte, in.FrameWidth, false);
    BindInput(Editlengtel, in.LeftColumnLength, false);
    BindInput(Editlengter, in.RightColumnLength, false);
    BindInput(Editakll, in.LeftRafterNodes, false);
    BindInput(Editakrl, in.RightRafterNodes, false);
    BindInput(Editaklk, in.LeftColumnNodes, false);
    BindInput(Editakrk, in.RightColumnNodes, false);
    auto feet = [this] {
        PitchwizInputs().LeftFootHinged = RadioButton1->isChecked();
        PitchwizInputs().RightFootHinged = RadioButton3->isChecked();
        Rebuild();
    };
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        connect(r, &QRadioButton::clicked, this, feet);
    // A left member's section goes to its right partner too while that has none.
    connect(Btnliggerl, &QPushButton::clicked, this, [this] { ChooseSlot(1, Labelliggerl, 2, Labelliggerr); });
    connect(Btnliggerr, &QPushButton::clicked, this, [this] { ChooseSlot(2, Labelliggerr, 0, nullptr); });
    connect(Btnkoloml, &QPushButton::clicked, this, [this] { ChooseSlot(3, Labelkoloml, 4, Labelkolomr); });
    connect(Btnkolomr, &QPushButton::clicked, this, [this] { ChooseSlot(4, Labelkolomr, 0, nullptr); });
}

QWidget* TPitchwizForm::MakeGeometryPage()
{
    auto* page = new QWidget(Notebook);
    page->setObjectName(QStringLiteral("Geometrie"));
    auto* grid = new QGridLayout(page);
    int row = 0;
    auto add = [&](TMySpinEdit*& edit, const char* name, TValueType type, float min, float max, const char* label,
                   const char* caption, QLabel** unit, const char* unitName) {
        edit = WizardSpinEdit(page, name, "0", type, min, max);
        grid->addWidget(WizardLabel(page, label, QString::fromUtf8(caption)), row, 0);
        grid->addWidget(edit, row, 1);
        if (unit) {
            *unit = WizardUnitLabel(page, unitName, QString());
            grid->addWidget(*unit, row, 2);
        }
        ++row;
    };
    QLabel* pitchUnit = nullptr;
    add(Editdakhelling, "Editdakhelling", TValueType::tReal, kPortalMinPitch, kPortalMaxPitch, "Label1", "dakhelling",
        &pitchUnit, "Label20");
    add(Editakll, "Editakll", TValueType::tInteger, 0, kWizardMaxNodes, "Label2", "aantal knopen linkse ligger", nullptr, "");
    add(Editakrl, "Editakrl", TValueType::tInteger, 0, kWizardMaxNodes, "Label3", "aantal knopen rechtse ligger", nullptr,
        "");
    add(Editbreedte, "Editbreedte", TValueType::tReal, 0, kWizardMaxLengthMetres, "Label4", "Breedte portiek", &FWidthLabel,
        "Label15");
    add(Editaklk, "Editaklk", TValueType::tInteger, 0, kWizardMaxNodes, "Label5", "aantal knopen linkse kolom", nullptr, "");
    add(Editlengtel, "Editlengtel", TValueType::tReal, 0, kWizardMaxLengthMetres, "Label6", "lengte linkse kolom",
        &FLeftLengthLabel, "Label16");
    add(Editakrk, "Editakrk", TValueType::tInteger, 0, kWizardMaxNodes, "Label7", "aantal knopen rechtse kolom", nullptr, "");
    add(Editlengter, "Editlengter", TValueType::tReal, 0, kWizardMaxLengthMetres, "Label8", "lengte rechtse portiek",
        &FRightLengthLabel, "Label17");
    pitchUnit->setText(QStringLiteral("\u00B0"));
    for (QLabel* l : {FWidthLabel, FLeftLengthLabel, FRightLengthLabel})
        l->setText(QStringLiteral("m"));
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(2, 1);
    return page;
}

QWidget* TPitchwizForm::MakeSupportPage()
{
    auto* page = new QWidget(Notebook);
    page->setObjectName(QStringLiteral("Steunpunten"));
    auto* layout = new QVBoxLayout(page);
    auto group = [&](const char* name, const QString& caption, QRadioButton*& hinged, const char* hingedName,
                     QRadioButton*& clamped, const char* clampedName) {
        auto* box = new QGroupBox(caption, page);
        box->setObjectName(QString::fromLatin1(name));
        auto* column = new QVBoxLayout(box);
        hinged = PortalRadio(box, hingedName, QStringLiteral("scharnier"));
        clamped = PortalRadio(box, clampedName, QStringLiteral("imklemming"));
        clamped->setChecked(true);
        column->addWidget(hinged);
        column->addWidget(clamped);
        layout->addWidget(box);
    };
    group("GroupBox1", QStringLiteral("Steunpunt links"), RadioButton1, "RadioButton1", RadioButton2, "RadioButton2");
    group("GroupBox2", QStringLiteral("Steunpunt rechts"), RadioButton3, "RadioButton3", RadioButton4, "RadioButton4");
    layout->addStretch();
    return page;
}

QWidget* TPitchwizForm::MakeSectionPage()
{
    QGridLayout* grid = nullptr;
    QWidget* page = WizardSectionPage(Notebook, "Profielen", QStringLiteral("Querschnitte"), grid);
    Btnliggerl = WizardSectionButton(grid, 0, "Btnliggerl", QStringLiteral("Ligger links:"), "Labelliggerl",
                                     Labelliggerl);
    Btnliggerr = WizardSectionButton(grid, 1, "Btnliggerr", QStringLiteral("Ligger rechts:"), "Labelliggerr",
                                     Labelliggerr);
    Btnkoloml = WizardSectionButton(grid, 2, "Btnkoloml", QStringLiteral("Kolom links"), "Labelkoloml", Labelkoloml);
    Btnkolomr = WizardSectionButton(grid, 3, "Btnkolomr", QStringLiteral("Kolom rechts"), "Labelkolomr", Labelkolomr);
    return page;
}

void TPitchwizForm::ApplyRunUnits(int32_t LengthUnit, int32_t LengthDecimals, int32_t AngleUnit, int32_t AngleDecimals)
{
    ApplyLengthUnitTo(LengthUnit, LengthDecimals, {Editbreedte, Editlengtel, Editlengter},
                      {FWidthLabel, FLeftLengthLabel, FRightLengthLabel}, kWizardMaxLengthMetres);
    ApplyAngleUnitTo(AngleUnit, AngleDecimals, {Editdakhelling}, {findChild<QLabel*>(QStringLiteral("Label20"))},
                     kPortalMinPitch, kPortalMaxPitch);
    SetLengthDecimals(LengthDecimals);
}

void TPitchwizForm::GenerateStructure()
{
    const TAssistantState& s = AssistantState();
    GeneratePortalFrame(PitchwizInputs(), s.LengthUnit, s.AngleUnit, SystemModel());
}

QString TPitchwizForm::InputOfZeroLengthBar(int32_t Bar) const
{
    const std::vector<int32_t>& groups = SystemModel().MemberGroups;
    const int32_t group = Bar < static_cast<int32_t>(groups.size()) ? groups[static_cast<size_t>(Bar)] : 0;
    switch (group) {
    case pmLeftColumn:
        return PortalInputName(findChild<QLabel*>(QStringLiteral("Label6")));
    case pmRightColumn:
        return PortalInputName(findChild<QLabel*>(QStringLiteral("Label8")));
    default:
        return PortalInputName(findChild<QLabel*>(QStringLiteral("Label4")));
    }
}

void TPitchwizForm::ChooseSlot(int Slot, QLabel* Label, int Shared, QLabel* SharedLabel)
{
    TPitchwizInputs& in = PitchwizInputs();
    TAssistantState& s = AssistantState();
    TKvrQuer& record = in.Sections[static_cast<size_t>(Slot - 1)];
    if (!ChooseSection(Slot, record, Label, s.Slots[static_cast<size_t>(Slot - 1)].MaterialKind))
        return;
    if (Shared)
        ShareSectionChoice(Slot, record, Shared, in.Sections[static_cast<size_t>(Shared - 1)], SharedLabel);
    GenerateStructure();
}

void TPitchwizForm::FormShow()
{
    TPitchwizInputs& in = PitchwizInputs();
    in.LeftFootHinged = RadioButton1->isChecked();
    in.RightFootHinged = RadioButton3->isChecked();
    GenerateStructure();
    UpdateButtons();
    // The values at load are metres and degrees: shown in the units, and kept in the units from here on.
    Editdakhelling->SetZahlReal(static_cast<float>(in.RoofPitch / in.AngleFactor));
    Editbreedte->SetZahlReal(static_cast<float>(in.FrameWidth / in.LengthFactor));
    Editlengtel->SetZahlReal(static_cast<float>(in.LeftColumnLength / in.LengthFactor));
    Editlengter->SetZahlReal(static_cast<float>(in.RightColumnLength / in.LengthFactor));
    Editakll->SetZahlInt(in.LeftRafterNodes);
    Editakrl->SetZahlInt(in.RightRafterNodes);
    Editaklk->SetZahlInt(in.LeftColumnNodes);
    Editakrk->SetZahlInt(in.RightColumnNodes);
    ShowSection(Labelliggerl, in.Sections[0]);
    ShowSection(Labelliggerr, in.Sections[1]);
    ShowSection(Labelkoloml, in.Sections[2]);
    ShowSection(Labelkolomr, in.Sections[3]);
    FillGeneralPage();
    Rebuild();
}

} // namespace veltrik
