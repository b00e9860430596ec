#include "assistants/forms/TTrusswizForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <tuple>

#include "assistants/AssistantSettings.h"
#include "assistants/TAusgabeDC.h"
#include "assistants/TrussGenerator.h"
#include "assistants/forms/TZahlEdit.h"
#include "assistants/forms/WizardInputs.h"
#include "base/forms/QtWindowTexts.h"
#include "platform/forms/QtCanvas.h"

namespace veltrik {

namespace {

constexpr int kPatternWidth = 61;
constexpr int kPatternHeight = 15;
constexpr float kMaxHeightMetres = 30;
constexpr float kMaxLengthMetres = 999;

// A label's caption as the input's name in a message: without its accelerator and colon.
QString InputName(const QLabel* Label)
{
    QString text = Label->text();
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

} // namespace

TTrussPatternImage::TTrussPatternImage(QWidget* parent, const char* Name, uint8_t Pattern, bool WithVerticals)
    : QWidget(parent), FPicture(kPatternWidth, kPatternHeight, QImage::Format_RGB32)
{
    setObjectName(QString::fromLatin1(Name));
    setFixedSize(kPatternWidth, kPatternHeight);
    FPicture.fill(Qt::white);
    QPainter painter(&FPicture);
    TQtCanvas canvas(painter);
    TAusgabeDC device(1, 1, 1, 1, 1, 0);
    DrawTrussPattern(device, canvas, Pattern, WithVerticals, kPatternWidth, kPatternHeight);
}

void TTrussPatternImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, FPicture);
}

void TTrussPatternImage::mousePressEvent(QMouseEvent*)
{
    if (OnClick)
        OnClick();
}

TTrusswizForm::TTrusswizForm(QWidget* parent)
    : TWizardForm(parent, QStringLiteral("TrusswizForm"), QStringLiteral("Assistent: Fachwerkbinder"))
{
    Notebook->addWidget(MakeShapePage());
    Notebook->addWidget(MakeDimensionPage());
    Notebook->addWidget(MakeSupportPage());
    Notebook->addWidget(MakeSectionPage());
    Notebook->addWidget(MakeGeneralPage());
    // Every run starts without sections.
    TrusswizInputs().Sections = {};

    // Checking a radio button, by the user or by the program, runs its handler.
    auto onChecked = [this](QRadioButton* button, std::function<void()> handler) {
        connect(button, &QRadioButton::toggled, this, [handler](bool on) {
            if (on)
                handler();
        });
    };
    onChecked(RBParallel, [this] { ChooseShape(tsParallel); });
    onChecked(RBTrapez, [this] { ChooseShape(tsTrapezoid); });
    onChecked(RBSattel, [this] { ChooseShape(tsSaddle); });
    onChecked(RBPult, [this] { ChooseShape(tsMonoPitch); });
    onChecked(RBl, [this] { ChoosePattern(tpRisingFalling, true); });
    onChecked(RBr, [this] { ChoosePattern(tpFallingRising, true); });
    onChecked(RBlr, [this] { ChoosePattern(tpAlternateRising, true); });
    onChecked(RBrl, [this] { ChoosePattern(tpAlternateFalling, true); });
    onChecked(RBk, [this] { ChoosePattern(tpK, true); });
    onChecked(RbOvlr, [this] { ChoosePattern(tpAlternateRising, false); });
    onChecked(RbOvlRl, [this] { ChoosePattern(tpAlternateFalling, false); });
    const std::array<QRadioButton*, 7> besideImages = {RBr, RBl, RBlr, RBrl, RBk, RbOvlr, RbOvlRl};
    for (size_t i = 0; i < Images.size(); ++i)
        Images[i]->OnClick = [button = besideImages[i]] { button->setChecked(true); };
    auto support = [&](QRadioButton* button, uint8_t TTrusswizInputs::*side, uint8_t kind) {
        onChecked(button, [this, side, kind] {
            TrusswizInputs().*side = kind;
            Regenerate();
        });
    };
    support(RBAfest, &TTrusswizInputs::RightSupportKind, 1);
    support(RBAFrei, &TTrusswizInputs::RightSupportKind, 0);
    support(RBAEinsp, &TTrusswizInputs::RightSupportKind, 3);
    support(RBIFest, &TTrusswizInputs::LeftSupportKind, 1);
    support(RBIFrei, &TTrusswizInputs::LeftSupportKind, 0);
    support(RBIEinsp, &TTrusswizInputs::LeftSupportKind, 3);

    // The numeric inputs and the joint options act only while the form is shown.
    auto changed = [this](TMySpinEdit* edit, std::function<void(TMySpinEdit*)> apply) {
        connect(edit, &QLineEdit::textChanged, this, [this, edit, apply] {
            if (!isVisible())
                return;
            apply(edit);
            Changed();
        });
    };
    changed(EditFeld, [](TMySpinEdit* e) { TrusswizInputs().PanelCount = e->ZahlInt(); });
    changed(EditH1, [](TMySpinEdit* e) { TrusswizInputs().OuterHeight = e->ZahlReal(); });
    changed(EditH2, [](TMySpinEdit* e) { TrusswizInputs().MiddleHeight = e->ZahlReal(); });
    changed(EditL, [](TMySpinEdit* e) { TrusswizInputs().Length = e->ZahlReal(); });
    auto option = [this](QCheckBox* box, bool TTrusswizInputs::*flag) {
        connect(box, &QCheckBox::toggled, this, [this, flag](bool on) {
            if (!isVisible())
                return;
            TrusswizInputs().*flag = on;
            Changed();
        });
    };
    option(CBOG, &TTrusswizInputs::TopChordContinuous);
    option(CBUG, &TTrusswizInputs::BottomChordContinuous);
    option(CBV, &TTrusswizInputs::VerticalsRigid);
    option(CBD, &TTrusswizInputs::DiagonalsRigid);

    connect(BtnQOG, &QPushButton::clicked, this, &TTrusswizForm::BtnQOGClick);
    connect(BtnQUG, &QPushButton::clicked, this, &TTrusswizForm::BtnQUGClick);
    connect(BtnQDiag, &QPushButton::clicked, this, &TTrusswizForm::BtnQDiagClick);
    connect(BtnQVerti, &QPushButton::clicked, this, &TTrusswizForm::BtnQVertiClick);
}

QWidget* TTrusswizForm::MakeShapePage()
{
    QWidget* page = NewPage("Form/Typ");
    auto* layout = new QVBoxLayout(page);
    QGroupBox* geometry = WizardControl<QGroupBox>(page, "GroupGeometrie", QStringLiteral("Geometrie"));
    auto* inner = new QVBoxLayout(geometry);
    QGroupBox* shape = WizardControl<QGroupBox>(geometry, "GroupForm", QStringLiteral("Form"));
    auto* shapes = new QGridLayout(shape);
    RBParallel = WizardControl<QRadioButton>(shape, "RBParallel", QStringLiteral("&parallelgurtig"));
    RBTrapez = WizardControl<QRadioButton>(shape, "RBTrapez", QStringLiteral("&Trapezförmig"));
    RBSattel = WizardControl<QRadioButton>(shape, "RBSattel", QStringLiteral("&Satteldach"));
    RBPult = WizardControl<QRadioButton>(shape, "RBPult", QStringLiteral("&Pultdach"));
    int row = 0;
    for (QRadioButton* button : {RBParallel, RBTrapez, RBSattel, RBPult})
        shapes->addWidget(button, row++, 0);
    inner->addWidget(shape);

    QGroupBox* web = WizardControl<QGroupBox>(geometry, "GroupDiagonalen", QStringLiteral("Diagonalen"));
    auto* grid = new QGridLayout(web);
    struct TChoice {
        QRadioButton** Button;
        const char* Name;
        const char* Image;
        uint8_t Pattern;
        bool Verticals;
        int Row, Column;
    };
    const TChoice choices[] = {
        {&RBr, "RBr", "Image1", tpFallingRising, true, 0, 0},
        {&RBl, "RBl", "Image2", tpRisingFalling, true, 1, 0},
        {&RBlr, "RBlr", "Image3", tpAlternateRising, true, 2, 0},
        {&RBrl, "RBrl", "Image4", tpAlternateFalling, true, 3, 0},
        {&RBk, "RBk", "Image5", tpK, true, 4, 0},
        {&RbOvlr, "RbOvlr", "Image6", tpAlternateRising, false, 2, 2},
        {&RbOvlRl, "RbOvlRl", "Image7", tpAlternateFalling, false, 3, 2},
    };
    size_t image = 0;
    for (const TChoice& c : choices) {
        *c.Button = WizardControl<QRadioButton>(web, c.Name, QString());
        Images[image] = new TTrussPatternImage(web, c.Image, c.Pattern, c.Verticals);
        grid->addWidget(*c.Button, c.Row, c.Column);
        grid->addWidget(Images[image++], c.Row, c.Column + 1);
    }
    grid->setColumnStretch(4, 1);
    inner->addWidget(web);
    layout->addWidget(geometry);
    layout->addStretch();
    return page;
}

QWidget* TTrusswizForm::MakeDimensionPage()
{
    QWidget* page = NewPage("Abmessungen");
    auto* layout = new QVBoxLayout(page);
    QGroupBox* sizes = WizardControl<QGroupBox>(page, "GroupAbmessungen", QStringLiteral("Abmessungen"));
    auto* grid = new QGridLayout(sizes);
    EditFeld = WizardSpinEdit(sizes, "EditFeld", "8", TValueType::tInteger, 1, 30);
    EditH1 = WizardSpinEdit(sizes, "EditH1", "1", TValueType::tReal, 0, kMaxHeightMetres);
    EditH2 = WizardSpinEdit(sizes, "EditH2", "2", TValueType::tReal, 0, kMaxHeightMetres);
    EditL = WizardSpinEdit(sizes, "EditL", "10", TValueType::tReal, 1, kMaxLengthMetres);
    Label15 = WizardControl<QLabel>(sizes, "Label15", QStringLiteral("m"));
    Label16 = WizardControl<QLabel>(sizes, "Label16", QStringLiteral("m"));
    Label17 = WizardControl<QLabel>(sizes, "Label17", QStringLiteral("m"));
    FLabelH1 = WizardControl<QLabel>(sizes, "LabelH1", QStringLiteral("Höhe außen"));
    FLabelH2 = WizardControl<QLabel>(sizes, "LabelH2", QStringLiteral("Höhe Mitte"));
    FLabelL = WizardControl<QLabel>(sizes, "LabelL", QStringLiteral("Länge:"));
    grid->addWidget(WizardControl<QLabel>(sizes, "LabelFeld", QStringLiteral("Anzahl Felder:")), 0, 0);
    grid->addWidget(EditFeld, 0, 1);
    int row = 1;
    for (auto [label, edit, unit] : {std::tuple{FLabelH1, EditH1, Label15}, std::tuple{FLabelH2, EditH2, Label16},
                                     std::tuple{FLabelL, EditL, Label17}}) {
        edit->ZNachkomma = 3;
        unit->setProperty("Tag", -1);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(unit, row++, 2);
    }
    grid->setColumnStretch(2, 1);
    layout->addWidget(sizes);

    QGroupBox* joints = WizardControl<QGroupBox>(page, "GroupGelenke", QStringLiteral("Gelenke"));
    auto* boxes = new QVBoxLayout(joints);
    CBOG = WizardControl<QCheckBox>(joints, "CBOG", QStringLiteral("&Obergurt durchlaufend"));
    CBUG = WizardControl<QCheckBox>(joints, "CBUG", QStringLiteral("&Untergurt durchlaufend"));
    CBV = WizardControl<QCheckBox>(joints, "CBV", QStringLiteral("&Vertikalen biegesteif"));
    CBD = WizardControl<QCheckBox>(joints, "CBD", QStringLiteral("&Diagonalen biegesteif"));
    for (QCheckBox* box : {CBOG, CBUG, CBV, CBD})
        boxes->addWidget(box);
    layout->addWidget(joints);
    layout->addStretch();
    return page;
}

QWidget* TTrusswizForm::MakeSupportPage()
{
    QWidget* page = NewPage("Lager");
    auto* layout = new QVBoxLayout(page);
    auto side = [&](const char* name, const QString& caption, std::array<QRadioButton**, 3> buttons,
                    std::array<const char*, 3> names) {
        QGroupBox* box = WizardControl<QGroupBox>(page, name, caption);
        auto* column = new QVBoxLayout(box);
        const QString captions[3] = {QStringLiteral("&fest"), QStringLiteral("&horizontal frei"),
                                     QStringLiteral("&Einspannung")};
        for (size_t i = 0; i < 3; ++i) {
            *buttons[i] = WizardControl<QRadioButton>(box, names[i], captions[i]);
            column->addWidget(*buttons[i]);
        }
        (*buttons[0])->setChecked(true);
        layout->addWidget(box);
    };
    side("GroupAuflagerRechts", QStringLiteral("Auflager rechts"), {&RBAfest, &RBAFrei, &RBAEinsp},
         {"RBAfest", "RBAFrei", "RBAEinsp"});
    side("GroupAuflagerLinks", QStringLiteral("Auflager links"), {&RBIFest, &RBIFrei, &RBIEinsp},
         {"RBIFest", "RBIFrei", "RBIEinsp"});
    layout->addStretch();
    return page;
}

QWidget* TTrusswizForm::MakeSectionPage()
{
    QWidget* page = NewPage("Querschnitte");
    auto* layout = new QVBoxLayout(page);
    QGroupBox* box = WizardControl<QGroupBox>(page, "GroupQuerschnitte", QStringLiteral("Querschnitte (fakultativ)"));
    auto* grid = new QGridLayout(box);
    BtnQOG = WizardPushButton(box, "BtnQOG", QStringLiteral("&Obergurt:"));
    BtnQUG = WizardPushButton(box, "BtnQUG", QStringLiteral("&Untergurt:"));
    BtnQDiag = WizardPushButton(box, "BtnQDiag", QStringLiteral("&Diagonalen:"));
    BtnQVerti = WizardPushButton(box, "BtnQVerti", QStringLiteral("&Vertikalen:"));
    LabelOG = WizardControl<QLabel>(box, "LabelOG", QString());
    LabelUG = WizardControl<QLabel>(box, "LabelUG", QString());
    LabelDiag = WizardControl<QLabel>(box, "LabelDiag", QString());
    LabelVerti = WizardControl<QLabel>(box, "LabelVerti", QString());
    int row = 0;
    for (auto [button, label] : {std::pair{BtnQOG, LabelOG}, std::pair{BtnQUG, LabelUG},
                                 std::pair{BtnQDiag, LabelDiag}, std::pair{BtnQVerti, LabelVerti}}) {
        label->setProperty("Tag", -1);
        grid->addWidget(button, row, 0);
        grid->addWidget(label, row++, 1);
    }
    grid->setColumnStretch(1, 1);
    layout->addWidget(box);
    layout->addStretch();
    return page;
}

void TTrusswizForm::ApplyLengthUnit(int32_t LengthUnit, int32_t Decimals)
{
    // 30 m, 999 m and 1 m in each unit as the inputs show them; in metres the inputs keep their own.
    struct TUnit {
        const char* Text;
        float MaxHeight, MaxLength, Step;
    };
    static constexpr TUnit kUnits[5] = {{"mm", 30000, 999000, 1000},
                                        {"cm", 3000, 99900, 100},
                                        {"m", kMaxHeightMetres, kMaxLengthMetres, 1},
                                        {"in", 1181.1f, 39330.63f, 39.37f},
                                        {"ft", 98.4252f, 3277.559f, 3.28084f}};
    if (LengthUnit < 1 || LengthUnit > 5)
        return;
    const TUnit& unit = kUnits[LengthUnit - 1];
    for (QLabel* label : {Label15, Label16, Label17})
        label->setText(QString::fromLatin1(unit.Text));
    for (TMySpinEdit* e : {EditH1, EditH2, EditL}) {
        e->ZNachkomma = Decimals;
        e->MaxValue = e == EditL ? unit.MaxLength : unit.MaxHeight;
        e->IncrementReal = unit.Step;
    }
    SetLengthDecimals(Decimals);
}

void TTrusswizForm::GenerateStructure()
{
    veltrik::GenerateStructure(TrusswizInputs(), AssistantState().LengthUnit, SystemModel());
}

void TTrusswizForm::Regenerate()
{
    GenerateStructure();
    PaintBox->update();
}

void TTrusswizForm::ChooseShape(uint8_t Shape)
{
    TrusswizInputs().Shape = Shape;
    // Parallel chords stand on the outer height, the roofs on the middle one, the trapezoid on both.
    EditH1->setEnabled(Shape == tsParallel || Shape == tsTrapezoid);
    EditH2->setEnabled(Shape != tsParallel);
    Regenerate();
}

void TTrusswizForm::ChoosePattern(uint8_t Pattern, bool WithVerticals)
{
    TTrusswizInputs& in = TrusswizInputs();
    in.Pattern = Pattern;
    in.WithVerticals = WithVerticals ? 1 : 0;
    Regenerate();
}

void TTrusswizForm::FormShow()
{
    TTrusswizInputs& in = TrusswizInputs();
    TAssistantState& s = AssistantState();
    GenerateStructure();
    UpdateButtons();
    QRadioButton* shapes[] = {RBParallel, RBTrapez, RBSattel, RBPult};
    if (in.Shape < 4)
        shapes[in.Shape]->setChecked(true);
    QRadioButton* patterns[] = {RBl, RBr, in.WithVerticals ? RBlr : RbOvlr, in.WithVerticals ? RBrl : RbOvlRl, RBk};
    if (in.Pattern < 5)
        patterns[in.Pattern]->setChecked(true);
    // The values at load are metres: shown in the unit, and kept in the unit from here on.
    const double factor = in.LengthFactor;
    EditFeld->SetZahlInt(in.PanelCount);
    EditH1->SetZahlReal(static_cast<float>(in.OuterHeight / factor));
    EditH2->SetZahlReal(static_cast<float>(in.MiddleHeight / factor));
    EditL->SetZahlReal(static_cast<float>(in.Length / factor));
    CBOG->setChecked(in.TopChordContinuous);
    CBUG->setChecked(in.BottomChordContinuous);
    CBV->setChecked(in.VerticalsRigid);
    CBD->setChecked(in.DiagonalsRigid);
    // The truss takes the concrete moduli that do not depend on the code choice.
    const bool euroCode = s.Material.EuroCode;
    s.Material.EuroCode = false;
    SetModulusDefaults(s.Material);
    s.Material.EuroCode = euroCode;
    SetStressDefaults(s.Material);
    for (int k = 1; k <= 4; ++k)
        SlotLabel(k)->setText(QString::fromStdString(in.Sections[static_cast<size_t>(k - 1)].Id));
    CBProjekt->clear();
    for (const std::string& name : s.ProjectNames)
        CBProjekt->addItem(QString::fromStdString(name));
    CBProjekt->setEditText(QString::fromStdString(s.ProjectName));
    EdPosition->setText(QString::fromStdString(s.Position));
    Changed();
}

QLabel* TTrusswizForm::SlotLabel(int K) const
{
    const std::array<QLabel*, 4> labels = {LabelOG, LabelUG, LabelDiag, LabelVerti};
    return labels[static_cast<size_t>(K - 1)];
}

void TTrusswizForm::BtnQOGClick()
{
    TTrusswizInputs& in = TrusswizInputs();
    // Every slot still empty takes the top chord's section.
    if (ChooseSection(1, in.Sections[0], LabelOG, AssistantState().Slots[0].MaterialKind))
        for (int k = 2; k <= 4; ++k)
            if (in.Sections[static_cast<size_t>(k - 1)].Id.empty())
                CopySection(1, in.Sections[0], k, in.Sections[static_cast<size_t>(k - 1)], SlotLabel(k));
    GenerateStructure();
}

void TTrusswizForm::BtnQUGClick()
{
    ChooseSection(2, TrusswizInputs().Sections[1], LabelUG, AssistantState().Slots[1].MaterialKind);
    GenerateStructure();
}

void TTrusswizForm::BtnQDiagClick()
{
    TTrusswizInputs& in = TrusswizInputs();
    // The verticals take the diagonals' section while they have none.
    if (ChooseSection(3, in.Sections[2], LabelDiag, AssistantState().Slots[2].MaterialKind) &&
        in.Sections[3].Id.empty())
        CopySection(3, in.Sections[2], 4, in.Sections[3], LabelVerti);
    GenerateStructure();
}

void TTrusswizForm::BtnQVertiClick()
{
    ChooseSection(4, TrusswizInputs().Sections[3], LabelVerti, AssistantState().Slots[3].MaterialKind);
    GenerateStructure();
}

QString TTrusswizForm::InputOfZeroLengthBar(int32_t /*Bar*/) const
{
    switch (ZeroLengthInput(TrusswizInputs(), AssistantState().LengthUnit)) {
    case TTrussInput::Length: return InputName(FLabelL);
    case TTrussInput::OuterHeight: return InputName(FLabelH1);
    case TTrussInput::MiddleHeight: return InputName(FLabelH2);
    case TTrussInput::None: break;
    }
    return {};
}

void TTrusswizForm::changeEvent(QEvent* event)
{
    TWizardForm::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        TaalBox1->Translate(Language(), std::string());
}

} // namespace veltrik
