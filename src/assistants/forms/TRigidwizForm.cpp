#include "assistants/forms/TRigidwizForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "assistants/AssistantSettings.h"
#include "assistants/AssistantText.h"
#include "assistants/StoreyFrameGenerator.h"
#include "assistants/forms/TZahlEdit.h"
#include "assistants/forms/WizardControls.h"
#include "assistants/forms/WizardInputs.h"

namespace veltrik {

namespace {

constexpr int kSpanHeader = 0;
constexpr int kSpanLengthHeader = 1;
constexpr int kStoreyHeader = 2;
constexpr int kStoreyHeightHeader = 3;
constexpr int kRowHeight = 18;
constexpr int kValueColumnWidth = 65;

// Hands every keystroke in a cell to the grid, so that the preview follows the typing.
class TKeystrokeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            auto* self = const_cast<TKeystrokeDelegate*>(this);
            connect(line, &QLineEdit::textEdited, self, [self, line] { emit self->commitData(line); });
        }
        return editor;
    }
};

QTableWidget* LengthGrid(QWidget* owner, const char* name)
{
    auto* grid = new QTableWidget(owner);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setColumnCount(2);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid->verticalHeader()->setMinimumSectionSize(kRowHeight);
    grid->setColumnWidth(0, 50);
    grid->setColumnWidth(1, kValueColumnWidth);
    // The header with its unit reads in full where the grid has room.
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setItemDelegate(new TKeystrokeDelegate(grid));
    return grid;
}

QRadioButton* SupportButton(QWidget* owner, QGridLayout* grid, int row, const char* name, const char* caption)
{
    auto* b = new QRadioButton(QString::fromUtf8(caption), owner);
    b->setObjectName(QString::fromLatin1(name));
    grid->addWidget(b, row, 0);
    return b;
}

} // namespace

TRigidwizForm::TRigidwizForm(QWidget* parent)
    : TWizardForm(parent, QStringLiteral("RigidwizForm"), QStringLiteral("Assistent: Stockwerksrahmen"))
{
    Notebook->addWidget(MakeGeometryPage());
    Notebook->addWidget(MakeSupportPage());
    Notebook->addWidget(MakeSectionPage());
    Notebook->addWidget(MakeGeneralPage());
    // Every run starts without sections.
    RigidwizInputs().Sections = {};

    auto count = [this](TMySpinEdit* edit, int32_t TRigidwizInputs::*field) {
        connect(edit, &QLineEdit::textChanged, this, [this, edit, field] {
            if (!isVisible())
                return;
            RigidwizInputs().*field = edit->ZahlInt();
            FillGrids();
            Changed();
        });
    };
    count(EditFeld, &TRigidwizInputs::SpanCount);
    count(EditStockw, &TRigidwizInputs::StoreyCount);
    count(EditZwFeld, &TRigidwizInputs::BeamDivisions);
    count(EditZwStuetz, &TRigidwizInputs::ColumnDivisions);
    for (QTableWidget* grid : {GridFeld, GridStock})
        connect(grid, &QTableWidget::cellChanged, this,
                [this, grid](int row, int column) { GridSetEditText(grid, row, column); });
    auto support = [this](QRadioButton* button, uint8_t TRigidwizInputs::*field, uint8_t kind) {
        connect(button, &QRadioButton::clicked, this, [this, field, kind] {
            RigidwizInputs().*field = kind;
            Changed();
        });
    };
    support(RBAfest, &TRigidwizInputs::OuterSupportKind, 1);
    support(RBAFrei, &TRigidwizInputs::OuterSupportKind, 0);
    support(RBAEinsp, &TRigidwizInputs::OuterSupportKind, 3);
    support(RBIFest, &TRigidwizInputs::InnerSupportKind, 1);
    support(RBIFrei, &TRigidwizInputs::InnerSupportKind, 0);
    support(RBIEinsp, &TRigidwizInputs::InnerSupportKind, 3);
    connect(BtnQRiegel, &QPushButton::clicked, this, &TRigidwizForm::BtnQRiegelClick);
    connect(BtnQStuetz, &QPushButton::clicked, this, &TRigidwizForm::BtnQStuetzClick);
}

QWidget* TRigidwizForm::MakeGeometryPage()
{
    auto* page = new QWidget(Notebook);
    page->setObjectName(QStringLiteral("Geometrie"));
    auto* layout = new QVBoxLayout(page);
    auto* counts = new QGroupBox(QStringLiteral("Geometrie"), page);
    counts->setObjectName(QStringLiteral("GroupBoxGeometrie"));
    auto* grid = new QGridLayout(counts);
    struct TCount {
        TMySpinEdit*& Edit;
        const char* Name;
        const char* Label;
        const char* Caption;
        float Min;
    };
    const TCount inputs[] = {{EditFeld, "EditFeld", "LabelFeld", "Anzahl Felder:", 1},
                             {EditStockw, "EditStockw", "LabelStockw", "Anzahl Stockwerke:", 1},
                             {EditZwFeld, "EditZwFeld", "LabelZwFeld", "Zwischenknoten Riegel:", 0},
                             {EditZwStuetz, "EditZwStuetz", "LabelZwStuetz", "Zwischenknoten Stützen:", 0}};
    int row = 0;
    for (const TCount& c : inputs) {
        c.Edit = WizardSpinEdit(counts, c.Name, c.Min == 1 ? "1" : "0", TValueType::tInteger, c.Min, 30);
        grid->addWidget(WizardLabel(counts, c.Label, QString::fromUtf8(c.Caption)), row, 0);
        grid->addWidget(c.Edit, row++, 1);
    }
    grid->setColumnStretch(2, 1);
    layout->addWidget(counts);

    auto* sizes = new QGroupBox(QStringLiteral("Abmessungen"), page);
    sizes->setObjectName(QStringLiteral("GroupBoxAbmessungen"));
    auto* sizeGrid = new QGridLayout(sizes);
    GridFeld = LengthGrid(sizes, "GridFeld");
    GridStock = LengthGrid(sizes, "GridStock");
    sizeGrid->addWidget(WizardLabel(sizes, "LabelFelder", QStringLiteral("Felder:")), 0, 0);
    sizeGrid->addWidget(WizardLabel(sizes, "LabelStockwerke", QStringLiteral("Stockwerke:")), 0, 1);
    sizeGrid->addWidget(GridFeld, 1, 0);
    sizeGrid->addWidget(GridStock, 1, 1);
    layout->addWidget(sizes, 1);
    return page;
}

QWidget* TRigidwizForm::MakeSupportPage()
{
    auto* page = new QWidget(Notebook);
    page->setObjectName(QStringLiteral("Lager"));
    auto* layout = new QVBoxLayout(page);
    auto group = [&](const char* name, const QString& caption, QRadioButton*& fest, const char* festName,
                     QRadioButton*& frei, const char* freiName, QRadioButton*& einsp, const char* einspName) {
        auto* box = new QGroupBox(caption, page);
        box->setObjectName(QString::fromLatin1(name));
        auto* grid = new QGridLayout(box);
        fest = SupportButton(box, grid, 0, festName, "&fest");
        frei = SupportButton(box, grid, 1, freiName, "&horizontal frei");
        einsp = SupportButton(box, grid, 2, einspName, "&Einspannung");
        fest->setChecked(true);
        layout->addWidget(box);
    };
    group("GroupBoxAussen", QStringLiteral("Auflager Außenstützen"), RBAfest, "RBAfest", RBAFrei, "RBAFrei", RBAEinsp,
          "RBAEinsp");
    group("GroupBoxInnen", QStringLiteral("Auflager Innenstützen"), RBIFest, "RBIFest", RBIFrei, "RBIFrei", RBIEinsp,
          "RBIEinsp");
    layout->addStretch();
    return page;
}

QWidget* TRigidwizForm::MakeSectionPage()
{
    auto* page = new QWidget(Notebook);
    page->setObjectName(QStringLiteral("Querschnitte"));
    auto* layout = new QVBoxLayout(page);
    auto* box = new QGroupBox(QStringLiteral("Querschnitte (fakultativ)"), page);
    box->setObjectName(QStringLiteral("GroupBoxQuerschnitte"));
    auto* grid = new QGridLayout(box);
    BtnQRiegel = AddSectionRow(box, grid, 0, "BtnQRiegel", QStringLiteral("&Riegel:"), "LabelQRiegel", LabelQRiegel);
    BtnQStuetz = AddSectionRow(box, grid, 1, "BtnQStuetz", QStringLiteral("&Stützen:"), "LAbelQStuetz", LAbelQStuetz);
    grid->setColumnStretch(1, 1);
    layout->addWidget(box);
    layout->addStretch();
    return page;
}

void TRigidwizForm::GenerateStructure()
{
    veltrik::GenerateStructure(RigidwizInputs(), AssistantState().LengthUnit, SystemModel());
}

void TRigidwizForm::FormShow()
{
    TRigidwizInputs& in = RigidwizInputs();
    TAssistantState& s = AssistantState();
    GenerateStructure();
    UpdateButtons();
    FillGrids();
    EditFeld->SetZahlInt(in.SpanCount);
    EditStockw->SetZahlInt(in.StoreyCount);
    EditZwFeld->SetZahlInt(in.BeamDivisions);
    EditZwStuetz->SetZahlInt(in.ColumnDivisions);
    SetFrameModulusDefaults(s.Material);
    SetStressDefaults(s.Material);
    LabelQRiegel->setText(QString::fromStdString(in.Sections[0].Id));
    LAbelQStuetz->setText(QString::fromStdString(in.Sections[1].Id));
    FillGeneralPage();
    Changed();
}

void TRigidwizForm::FillGrids()
{
    const TRigidwizInputs& in = RigidwizInputs();
    if (FHeaders[0].empty())
        FHeaders = {Text(kSpanHeader, "Feld"), Text(kSpanLengthHeader, "L\xC3\xA4nge"), Text(kStoreyHeader, "Stockwerk"),
                    Text(kStoreyHeightHeader, "H\xC3\xB6he")};
    const QString unit = LengthUnitLabel(AssistantState().LengthUnit);
    const QString suffix = unit.isEmpty() ? QString() : " (" + unit + ")";
    FFillingGrid = true;
    auto fill = [&](QTableWidget* grid, const std::string& first, const std::string& second, int32_t count,
                    const auto& values) {
        grid->setRowCount(std::max(count + 1, grid->height() / kRowHeight));
        auto cell = [grid](int row, int column, const QString& text, bool editable) {
            auto* item = new QTableWidgetItem(text);
            if (!editable)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            grid->setItem(row, column, item);
        };
        cell(0, 0, QString::fromStdString(first), false);
        cell(0, 1, QString::fromStdString(second) + suffix, false);
        for (int r = 1; r < grid->rowCount(); ++r) {
            const bool used = r <= count && r < static_cast<int>(values.size());
            cell(r, 0, used ? QString::number(r) : QString(), false);
            cell(r, 1,
                 used ? QString::fromStdString(FormatReal(0, LengthDecimals(),
                                                          static_cast<float>(values[static_cast<size_t>(r)])))
                      : QString(),
                 used);
        }
    };
    fill(GridFeld, FHeaders[0], FHeaders[1], in.SpanCount, in.SpanLengths);
    fill(GridStock, FHeaders[2], FHeaders[3], in.StoreyCount, in.StoreyHeights);
    FFillingGrid = false;
}

void TRigidwizForm::GridSetEditText(QTableWidget* Grid, int Row, int Column)
{
    if (FFillingGrid || Column != 1 || Row < 1)
        return;
    TRigidwizInputs& in = RigidwizInputs();
    auto& values = Grid == GridFeld ? in.SpanLengths : in.StoreyHeights;
    if (Row >= static_cast<int>(values.size()))
        return;
    const QTableWidgetItem* item = Grid->item(Row, 1);
    values[static_cast<size_t>(Row)] =
        static_cast<double>(ShortStrToReal(item ? item->text().toStdString() : std::string()));
    Changed();
}

bool TRigidwizForm::InputsBuildable()
{
    const TFrameInputFault fault = FirstFrameInputFault(RigidwizInputs());
    if (fault.Kind == TFrameInputFault::None)
        return true;
    // Named as the grid heads the row: "Feld 2: Länge (m) = 0".
    const bool span = fault.Kind == TFrameInputFault::Span;
    QTableWidget* grid = span ? GridFeld : GridStock;
    const QTableWidgetItem* head = grid->item(0, 0);
    const QTableWidgetItem* value = grid->item(0, 1);
    const std::string text = (head ? head->text().toStdString() : std::string()) + " " + std::to_string(fault.Row) +
                             ": " + (value ? value->text().toStdString() : std::string()) + " = " +
                             FormatReal(0, -1, static_cast<float>(fault.Value));
    ShowErrorBox(text);
    Notebook->setCurrentIndex(0);
    UpdateButtons();
    grid->setCurrentCell(fault.Row, 1);
    return false;
}

void TRigidwizForm::BtnQRiegelClick()
{
    TRigidwizInputs& in = RigidwizInputs();
    // The section dialog preselects by group and name only.
    AssistantState().Slots[0].MaterialKind = 0;
    // The columns take the beams' section until they are given their own.
    if (ChooseSection(1, in.Sections[0], LabelQRiegel, 0))
        ShareSectionChoice(1, in.Sections[0], 2, in.Sections[1], LAbelQStuetz);
    GenerateStructure();
}

void TRigidwizForm::BtnQStuetzClick()
{
    AssistantState().Slots[1].MaterialKind = 0;
    ChooseSection(2, RigidwizInputs().Sections[1], LAbelQStuetz, 0);
    GenerateStructure();
}

} // namespace veltrik
