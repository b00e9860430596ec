#include "assistants/forms/TBeamwizForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "assistants/AssistantSettings.h"
#include "assistants/AssistantText.h"
#include "assistants/BeamGenerator.h"
#include "assistants/forms/TZahlEdit.h"
#include "assistants/forms/WizardControls.h"

namespace veltrik {

namespace {

constexpr int kGridHeaderSpan = 0;
constexpr int kGridHeaderLength = 1;
constexpr int kLengthColumnWidth = 60;

// Silver while all spans take the one length, else the window colour.
void SetGridColour(QTableWidget* Grid, bool Silver)
{
    QPalette palette = Grid->palette();
    palette.setColor(QPalette::Base, Silver ? QColor(192, 192, 192) : QApplication::palette().color(QPalette::Base));
    Grid->setPalette(palette);
}

} // namespace

TBeamwizForm::TBeamwizForm(QWidget* parent)
    : TWizardForm(parent, QStringLiteral("BeamwizForm"), QStringLiteral("Assistent: Durchlaufträger"))
{
    Notebook->addWidget(MakeSpanPage());
    Notebook->addWidget(MakeCantileverPage());
    Notebook->addWidget(MakeSectionPage());
    Notebook->addWidget(MakeGeneralPage());
    // Every run starts without sections.
    BeamwizInputs().Sections = {};

    auto changed = [this](TMySpinEdit* edit, auto apply) {
        connect(edit, &QLineEdit::textChanged, this, [this, edit, apply] {
            if (!isVisible())
                return;
            apply(edit);
            Changed();
        });
    };
    changed(EditF, [this](TMySpinEdit* e) {
        BeamwizInputs().SpanCount = e->ZahlInt();
        FillSpanGrid();
    });
    changed(EditZwF, [](TMySpinEdit* e) { BeamwizInputs().SpanDivisions = e->ZahlInt(); });
    changed(EditZwKL, [](TMySpinEdit* e) { BeamwizInputs().LeftCantileverDivisions = e->ZahlInt(); });
    changed(EditZwKR, [](TMySpinEdit* e) { BeamwizInputs().RightCantileverDivisions = e->ZahlInt(); });
    changed(EditKl, [](TMySpinEdit* e) { BeamwizInputs().LeftCantileverLength = e->ZahlReal(); });
    changed(EditKR, [](TMySpinEdit* e) { BeamwizInputs().RightCantileverLength = e->ZahlReal(); });
    changed(EditL, [this](TMySpinEdit* e) {
        TBeamwizInputs& in = BeamwizInputs();
        in.EqualSpanLength = e->ZahlReal();
        std::fill(in.SpanLengths.begin(), in.SpanLengths.end(), in.EqualSpanLength);
        FillSpanGrid();
    });
    connect(CBGleichlang, &QCheckBox::clicked, this, &TBeamwizForm::CBGleichlangClick);
    connect(GridFeld, &QTableWidget::cellChanged, this, &TBeamwizForm::GridFeldSetEditText);
    connect(BtnQRiegel, &QPushButton::clicked, this, &TBeamwizForm::BtnQRiegelClick);
    connect(BtnQStuetz, &QPushButton::clicked, this, &TBeamwizForm::BtnQStuetzClick);
}

QWidget* TBeamwizForm::MakeSpanPage()
{
    auto* page = new QWidget(Notebook);
    page->setObjectName(QStringLiteral("Felder"));
    auto* grid = new QGridLayout(page);
    EditF = NewSpinEdit(page, "EditF", "1", TValueType::tInteger, 1, 30);
    EditZwF = NewSpinEdit(page, "EditZwF", "0", TValueType::tInteger, 0, 30);
    CBGleichlang = new QCheckBox(QStringLiteral("alle Felder gleich lang"), page);
    CBGleichlang->setObjectName(QStringLiteral("CBGleichlang"));
    CBGleichlang->setChecked(true);
    EditL = NewSpinEdit(page, "EditL", "0", TValueType::tReal, 0, 30);
    QLabel* unit = NewNamedLabel(page, "LabelEinheitL", QStringLiteral("m"));
    unit->setProperty("Tag", -1);
    FUnitLabels.push_back(unit);
    QLabel* divisions = NewNamedLabel(page, "LabelZwF", QStringLiteral("Anzahl Zwischenknoten:"));
    FDivisionWidgets = {EditZwF, divisions};
    grid->addWidget(NewNamedLabel(page, "LabelF", QStringLiteral("Anzahl:")), 0, 0);
    grid->addWidget(EditF, 0, 1);
    grid->addWidget(divisions, 1, 0);
    grid->addWidget(EditZwF, 1, 1);
    grid->addWidget(CBGleichlang, 2, 0, 1, 3);
    grid->addWidget(NewNamedLabel(page, "LabelL", QStringLiteral("L=")), 3, 0, Qt::AlignRight);
    grid->addWidget(EditL, 3, 1);
    grid->addWidget(unit, 3, 2);
    grid->addWidget(NewNamedLabel(page, "LabelFeldlaengen", QStringLiteral("Feldlängen:")), 4, 0, 1, 3);
    GridFeld = new QTableWidget(page);
    GridFeld->setObjectName(QStringLiteral("GridFeld"));
    GridFeld->setColumnCount(2);
    GridFeld->horizontalHeader()->hide();
    GridFeld->verticalHeader()->hide();
    GridFeld->setColumnWidth(1, kLengthColumnWidth);
    GridFeld->setColumnWidth(0, 40);
    GridFeld->setEnabled(false);
    SetGridColour(GridFeld, true);
    grid->addWidget(GridFeld, 5, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    return page;
}

QWidget* TBeamwizForm::MakeCantileverPage()
{
    auto* page = new QWidget(Notebook);
    page->setObjectName(QStringLiteral("Kragarme"));
    auto* layout = new QVBoxLayout(page);
    auto group = [&](const char* name, const QString& caption, TMySpinEdit*& length, const char* lengthName,
                     TMySpinEdit*& count, const char* countName, const char* countLabel, const char* unitName) {
        auto* box = new QGroupBox(caption, page);
        box->setObjectName(QString::fromLatin1(name));
        auto* grid = new QGridLayout(box);
        length = NewSpinEdit(box, lengthName, "1", TValueType::tReal, 0, 30);
        length->ZNachkomma = 3;
        count = NewSpinEdit(box, countName, "0", TValueType::tInteger, 0, 30);
        QLabel* unit = NewNamedLabel(box, unitName, QStringLiteral("m"));
        unit->setProperty("Tag", -1);
        FUnitLabels.push_back(unit);
        QLabel* divisions = NewNamedLabel(box, countLabel, QStringLiteral("Anzahl Zwischenknoten:"));
        FDivisionWidgets.push_back(count);
        FDivisionWidgets.push_back(divisions);
        grid->addWidget(NewNamedLabel(box, (std::string(lengthName) + "Label").c_str(), QStringLiteral("Länge:")), 0, 0);
        grid->addWidget(length, 0, 1);
        grid->addWidget(unit, 0, 2);
        grid->addWidget(divisions, 1, 0);
        grid->addWidget(count, 1, 1);
        grid->setColumnStretch(2, 1);
        layout->addWidget(box);
    };
    group("GroupBoxLinks", QStringLiteral("Kragarm links"), EditKl, "EditKl", EditZwKL, "EditZwKL", "LabelZwKL",
          "LabelEinheitKl");
    group("GroupBoxRechts", QStringLiteral("Kragarm rechts"), EditKR, "EditKR", EditZwKR, "EditZwKR", "LabelZwKR",
          "LabelEinheitKR");
    layout->addStretch();
    return page;
}

QWidget* TBeamwizForm::MakeSectionPage()
{
    auto* page = new QWidget(Notebook);
    page->setObjectName(QStringLiteral("Querschnitte"));
    auto* grid = new QGridLayout(page);
    BtnQRiegel = new QPushButton(QStringLiteral("&Felder:"), page);
    BtnQRiegel->setObjectName(QStringLiteral("BtnQRiegel"));
    BtnQRiegel->setAutoDefault(false);
    LabelQRiegel = NewNamedLabel(page, "LabelQRiegel", QString());
    LabelQRiegel->setProperty("Tag", -1);
    BtnQStuetz = new QPushButton(QStringLiteral("&Kragarme:"), page);
    BtnQStuetz->setObjectName(QStringLiteral("BtnQStuetz"));
    BtnQStuetz->setAutoDefault(false);
    LAbelQStuetz = NewNamedLabel(page, "LAbelQStuetz", QString());
    LAbelQStuetz->setProperty("Tag", -1);
    grid->addWidget(BtnQRiegel, 0, 0);
    grid->addWidget(LabelQRiegel, 0, 1);
    grid->addWidget(BtnQStuetz, 1, 0);
    grid->addWidget(LAbelQStuetz, 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    return page;
}

void TBeamwizForm::ApplyLengthUnit(int32_t LengthUnit, int32_t Decimals)
{
    struct TUnit {
        const char* Label;
        float Max, Step;
    };
    static constexpr TUnit kUnits[5] = {
        {"mm", 30000, 1000}, {"cm", 3000, 100}, {"m", 0, 0}, {"in", 1181.1f, 39.37f}, {"ft", 98.4252f, 3.28084f}};
    if (LengthUnit < 1 || LengthUnit > 5)
        return;
    const TUnit& u = kUnits[LengthUnit - 1];
    for (QLabel* label : FUnitLabels)
        label->setText(QString::fromLatin1(u.Label));
    for (TMySpinEdit* e : {EditL, EditKl, EditKR}) {
        e->ZNachkomma = Decimals;
        if (u.Max == 0)
            continue;
        e->MaxValue = u.Max;
        e->IncrementReal = u.Step;
    }
    SetLengthDecimals(Decimals);
}

void TBeamwizForm::GenerateStructure()
{
    veltrik::GenerateStructure(BeamwizInputs(), AssistantState().LengthUnit, SystemModel());
}

void TBeamwizForm::FormShow()
{
    TBeamwizInputs& in = BeamwizInputs();
    TAssistantState& s = AssistantState();
    if (s.HideIntermediateNodes) {
        in.SpanDivisions = in.LeftCantileverDivisions = in.RightCantileverDivisions = 0;
        for (QWidget* w : FDivisionWidgets)
            w->hide();
    }
    GenerateStructure();
    UpdateButtons();
    UpdateButtons();
    // The values at load are metres: shown in the unit, and kept in the unit from here on.
    const double factor = in.LengthFactor;
    EditKl->SetZahlReal(static_cast<float>(in.LeftCantileverLength / factor));
    EditKR->SetZahlReal(static_cast<float>(in.RightCantileverLength / factor));
    EditF->SetZahlInt(in.SpanCount);
    EditZwKL->SetZahlInt(in.LeftCantileverDivisions);
    EditZwKR->SetZahlInt(in.RightCantileverDivisions);
    EditZwF->SetZahlInt(in.SpanDivisions);
    EditL->SetZahlReal(static_cast<float>(in.EqualSpanLength / factor));
    SetStressDefaults(s.Material);
    SetModulusDefaults(s.Material);
    LabelQRiegel->setText(QString::fromStdString(in.Sections[0].Id));
    LAbelQStuetz->setText(QString::fromStdString(in.Sections[1].Id));
    ShowGeneralPage();
    FillSpanGrid();
    Changed();
}

void TBeamwizForm::FillSpanGrid()
{
    const TBeamwizInputs& in = BeamwizInputs();
    FFillingGrid = true;
    const int rowHeight = std::max(GridFeld->verticalHeader()->defaultSectionSize(), 1);
    GridFeld->setRowCount(std::max(in.SpanCount + 1, GridFeld->height() / rowHeight));
    auto cell = [this](int row, int column, const QString& text, bool editable) {
        auto* item = new QTableWidgetItem(text);
        if (!editable)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        GridFeld->setItem(row, column, item);
    };
    if (FHeaders.empty())
        FHeaders = {Text(kGridHeaderSpan, "Feld"), Text(kGridHeaderLength, "L\xC3\xA4nge")};
    cell(0, 0, QString::fromStdString(FHeaders[0]), false);
    cell(0, 1, QString::fromStdString(FHeaders[1]), false);
    for (int r = 1; r < GridFeld->rowCount(); ++r) {
        const bool span = r <= in.SpanCount && r <= kBeamMaxSpans;
        cell(r, 0, span ? QString::number(r) : QString(), false);
        cell(r, 1,
             span ? QString::fromStdString(FormatReal(0, LengthDecimals(), in.SpanLengths[static_cast<size_t>(r)]))
                  : QString(),
             span);
    }
    GridFeld->setColumnWidth(1, kLengthColumnWidth);
    FFillingGrid = false;
}

void TBeamwizForm::CBGleichlangClick()
{
    TBeamwizInputs& in = BeamwizInputs();
    const bool equal = CBGleichlang->isChecked();
    in.EqualSpans = equal;
    EditL->setEnabled(equal);
    GridFeld->setEnabled(!equal);
    SetGridColour(GridFeld, equal);
    if (!equal)
        return;
    in.EqualSpanLength = EditL->ZahlReal();
    std::fill(in.SpanLengths.begin(), in.SpanLengths.end(), in.EqualSpanLength);
    FillSpanGrid();
    Changed();
}

void TBeamwizForm::GridFeldSetEditText(int Row, int Column)
{
    if (FFillingGrid || Column != 1 || Row < 1 || Row > kBeamMaxSpans)
        return;
    const QTableWidgetItem* item = GridFeld->item(Row, 1);
    BeamwizInputs().SpanLengths[static_cast<size_t>(Row)] =
        static_cast<float>(ShortStrToReal(item ? item->text().toStdString() : std::string()));
    Changed();
}

void TBeamwizForm::BtnQRiegelClick()
{
    TBeamwizInputs& in = BeamwizInputs();
    // The cantilevers take the spans' section until they are given their own.
    if (ChooseSection(1, in.Sections[0], LabelQRiegel, AssistantState().Slots[0].MaterialKind))
        CopySectionWhenEmpty(2, in.Sections[1], LAbelQStuetz, 1, in.Sections[0]);
    GenerateStructure();
}

void TBeamwizForm::BtnQStuetzClick()
{
    AssistantState().Slots[1].MaterialKind = 0;
    ChooseSection(2, BeamwizInputs().Sections[1], LAbelQStuetz, 0);
    GenerateStructure();
}

} // namespace veltrik
