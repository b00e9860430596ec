#include "input/forms/TCombinatieToevoegenForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

#include "base/LanguageTable.h"
#include "base/NumberText.h"
#include "base/TypedValueRefusal.h"
#include "base/UnitTable.h"
#include "base/forms/NamedLabel.h"
#include "base/forms/TRangeSpinBox.h"
#include "base/forms/TAdvStringGrid.h"
#include "base/forms/QtFormPlacement.h"
#include "input/CombinationWindowCommands.h"
#include "input/forms/CombinationFormTexts.h"
#include "input/forms/TimeSignalForms.h"
#include "model/LoadGroupFlags.h"
#include "model/MultiModalDesignSpectrum.h"
#include "model/NationalCodeDefaults.h"
#include "model/ResultCaptions.h"
#include "model/StructureTables.h"
#include "model/TCombinaties.h"
#include "platform/Messages.h"
#include "platform/PreferenceFolder.h"

namespace veltrik {

namespace {

constexpr double kPi = 3.1415926535898;
constexpr int kGridRows = 52;                                    // the header and the load groups 0..50
constexpr int kNameTakenText = 32300, kNameTakenCaption = 32301; // the name is another combination's
constexpr QuantityCode kBehaviourFactorQuantity = 10000;
// What the fields take: a factor of either sign (a group may act reversed), the behaviour factor from the
// elastic response up, a ground acceleration of up to twice gravity.
constexpr double kLeastFactor = -100.0, kMostFactor = 100.0;
constexpr double kLeastBehaviourFactor = 1.0, kMostBehaviourFactor = 10.0;
constexpr double kMostGroundAcceleration = 20.0; // m/s²
constexpr int kArrowHead = 20;                   // pixels
constexpr int kDirectionPen = 4;                 // pixels
const char* const kEditorPlacementSection = "Position of dialogs";

bool IsAmericanSteelCode()
{
    return SteelCodeId == 5 || SteelCodeId == 14;
}

QString Fixed2(double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return QString::fromLatin1(buffer);
}

QString GroupName(int32_t g)
{
    const std::string name = LoadGroupTable[g].GetName();
    return name.empty() ? QStringLiteral("-") : QString::fromStdString(name);
}

// A cell or field as a number; what cannot be read counts as 0.
double ValueOf(const QString& Text)
{
    try {
        return TextToReal(Text.trimmed().toStdString());
    } catch (const std::exception&) {
        return 0.0;
    }
}

// The direction picture: the X axis to the right, the Z axis down and the typed direction as a double
// arrow through the centre.
class TDirectionPicture : public QWidget {
public:
    TDirectionPicture(QWidget* parent, QSpinBox* direction) : QWidget(parent), FDirection(direction)
    {
        setMinimumSize(160, 160);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const QPointF c(width() / 2.0, height() / 2.0);
        const double ax = width() / 3.0, az = height() / 3.0;
        p.setPen(Qt::black);
        p.drawLine(c, c + QPointF(ax, 0));
        p.drawText(c + QPointF(ax + 3, 4), "X");
        p.drawLine(c, c + QPointF(0, az));
        p.drawText(c + QPointF(-4, az + 14), "Z");
        const double angle = FDirection->value() * kPi / 180.0;
        const double r = std::min(width(), height()) / 2.0 - 8;
        auto rotate = [&](double x, double y) { // RotatePoint: about the centre by the direction
            return QPointF(c.x() + x * std::cos(angle) - y * std::sin(angle),
                           c.y() + x * std::sin(angle) + y * std::cos(angle));
        };
        QPen pen(Qt::blue);
        pen.setWidth(kDirectionPen);
        p.setPen(pen);
        p.drawLine(rotate(-r, 0), rotate(r, 0));
        const double h = kArrowHead * 0.5;
        p.drawLine(rotate(r, 0), rotate(r - kArrowHead, -h));
        p.drawLine(rotate(r, 0), rotate(r - kArrowHead, h));
        p.drawLine(rotate(-r, 0), rotate(-r + kArrowHead, -h));
        p.drawLine(rotate(-r, 0), rotate(-r + kArrowHead, h));
    }

private:
    QSpinBox* FDirection;
};

} // namespace

TCombinatieToevoegenForm::TCombinatieToevoegenForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("CombinatieToevoegenForm");
    setWindowTitle(QStringLiteral("Toevoegen van een nieuwe combinatie"));

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(NamedLabel("Label1", QStringLiteral("Naam van de combinatie :"), this));
    nameRow->addWidget(Edit1, 1);

    static const char* const names[9] = {"GGTZCRadioButton", "GGTFCRadioButton", "GGTQPRadioButton",
                                         "UGTRadioButton",   "UGTACRadioButton", "UGTFIRadioButton",
                                         "LastRadioButton",  "DynRadioButton",   "MultiRadioButton"};
    auto* types = new QGridLayout;
    for (int i = 0; i < 9; ++i) {
        TypeButtons[i] = new QRadioButton(this);
        TypeButtons[i]->setObjectName(names[i]);
        connect(TypeButtons[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                LastRadioButtonClick();
        });
    }
    TypeButtons[ctbLoadGroup]->setText(QStringLiteral("Lastengroep"));
    TypeButtons[ctbDynamic]->setText(QStringLiteral("Dynamische combinatie"));
    TypeButtons[ctbMultimodal]->setText(QStringLiteral("Multi modal combinatie"));
    // Serviceability on the left, ultimate on the right, the other kinds below.
    types->addWidget(TypeButtons[ctbCharacteristic], 0, 0);
    types->addWidget(TypeButtons[ctbFrequent], 1, 0);
    types->addWidget(TypeButtons[ctbQuasiPermanent], 2, 0);
    types->addWidget(TypeButtons[ctbFundamental], 0, 1);
    types->addWidget(TypeButtons[ctbSeismic], 1, 1);
    types->addWidget(TypeButtons[ctbFire], 2, 1);
    types->addWidget(TypeButtons[ctbLoadGroup], 3, 0);
    types->addWidget(TypeButtons[ctbDynamic], 3, 1);
    types->addWidget(TypeButtons[ctbMultimodal], 4, 0);
    if (IsAmericanSteelCode())
        types->addWidget(TypeButtons[ctbFire], 1, 0); // in the place of the frequent one, hidden there

    StatischeCombinatiePanel = new QWidget(this);
    StatischeCombinatiePanel->setObjectName("StatischeCombinatiePanel");
    AdvStringGrid1 = new TAdvStringGrid(StatischeCombinatiePanel);
    AdvStringGrid1->setObjectName("AdvStringGrid1");
    auto* one = new QPushButton(QStringLiteral("1"), StatischeCombinatiePanel);
    one->setObjectName("SpeedButton1");
    one->setToolTip(QString::fromUtf8("Alle coëfficiënten op één."));
    auto* zero = new QPushButton(QStringLiteral("0"), StatischeCombinatiePanel);
    zero->setObjectName("SpeedButton2");
    zero->setToolTip(QString::fromUtf8("Alle coëfficiënten op nul."));
    connect(one, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(zero, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    auto* staticButtons = new QVBoxLayout;
    staticButtons->addWidget(one);
    staticButtons->addWidget(zero);
    staticButtons->addStretch();
    auto* staticLayout = new QHBoxLayout(StatischeCombinatiePanel);
    staticLayout->setContentsMargins(0, 0, 0, 0);
    staticLayout->addWidget(AdvStringGrid1, 1);
    staticLayout->addLayout(staticButtons);

    DynamischeCombinatiePanel = new QWidget(this);
    DynamischeCombinatiePanel->setObjectName("DynamischeCombinatiePanel");
    AdvStringGrid2 = new TAdvStringGrid(DynamischeCombinatiePanel);
    AdvStringGrid2->setObjectName("AdvStringGrid2");
    auto* dynZero = new QPushButton(QStringLiteral("0"), DynamischeCombinatiePanel);
    dynZero->setObjectName("SpeedButton4");
    dynZero->setToolTip(QString::fromUtf8("Alle coëfficiënten op nul."));
    connect(dynZero, &QPushButton::clicked, this, [this] { SpeedButton4Click(); });
    auto* dynLayout = new QHBoxLayout(DynamischeCombinatiePanel);
    dynLayout->setContentsMargins(0, 0, 0, 0);
    dynLayout->addWidget(AdvStringGrid2, 1);
    auto* dynButtons = new QVBoxLayout;
    dynButtons->addWidget(dynZero);
    dynButtons->addStretch();
    dynLayout->addLayout(dynButtons);

    MultiModalPanel = new QWidget(this);
    MultiModalPanel->setObjectName("MultiModalPanel");
    ComboBox1 = new QComboBox(MultiModalPanel);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->addItems(
        {QStringLiteral("Grondklasse A"), QStringLiteral("Grondklasse B"), QStringLiteral("Grondklasse C")});
    Edit2 = new QLineEdit(QStringLiteral("2"), MultiModalPanel);
    Edit2->setObjectName("Edit2");
    Edit3 = new QLineEdit(QStringLiteral("1"), MultiModalPanel);
    Edit3->setObjectName("Edit3");
    Edit4 = new TRangeSpinBox(MultiModalPanel);
    Edit4->setObjectName("Edit4");
    Edit4->SetAllowedRange(-360, 360);
    Edit4->setValue(0);
    PaintBox1 = new TDirectionPicture(MultiModalPanel, Edit4);
    PaintBox1->setObjectName("PaintBox1");
    connect(Edit4, &QSpinBox::valueChanged, PaintBox1, qOverload<>(&QWidget::update));
    auto* mm = new QGridLayout;
    mm->addWidget(NamedLabel("Label2", QStringLiteral("Klasse ondergrond"), MultiModalPanel), 0, 0);
    mm->addWidget(ComboBox1, 0, 1);
    mm->addWidget(NamedLabel("Label3", QStringLiteral("Gedragsfactor"), MultiModalPanel), 1, 0);
    mm->addWidget(Edit2, 1, 1);
    mm->addWidget(NamedLabel("Label4", QStringLiteral("Grond versnelling"), MultiModalPanel), 2, 0);
    mm->addWidget(Edit3, 2, 1);
    mm->addWidget(new QLabel(QString::fromUtf8("m/s²"), MultiModalPanel), 2, 2);
    QLabel* directionLabel = NamedLabel("Label5", QStringLiteral("Richting"), MultiModalPanel);
    Edit4->SetCaptionLabel(directionLabel);
    mm->addWidget(directionLabel, 3, 0);
    mm->addWidget(Edit4, 3, 1);
    LabelSpectrumType = new QLabel(MultiModalPanel);
    LabelSpectrumType->setObjectName("LabelSpectrumType");
    LabelSpectrumType->setWordWrap(true);
    mm->addWidget(LabelSpectrumType, 4, 0, 1, 3);
    auto* mmLayout = new QHBoxLayout(MultiModalPanel);
    mmLayout->addLayout(mm);
    mmLayout->addWidget(PaintBox1, 1);

    BitBtn1 = new QPushButton(QStringLiteral("Toevoegen"), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Annuleren"), this);
    cancel->setObjectName("Button1");
    cancel->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        if (RefuseValuesOutOfRange(this) && BitBtn1Click())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(cancel);

    auto* main = new QVBoxLayout(this);
    main->addLayout(nameRow);
    main->addLayout(types);
    main->addWidget(StatischeCombinatiePanel, 1);
    main->addWidget(DynamischeCombinatiePanel, 1);
    main->addWidget(MultiModalPanel, 1);
    main->addLayout(buttons);
    resize(640, 620);

    AdvStringGrid1->OnAcceptEdit = [this](QObject*, int col, int row, QString& text) {
        text = AcceptFactorEdit(col, row, text);
    };
    connect(AdvStringGrid1, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if (c + AdvStringGrid1->FixedCols() == 5)
            MarkCellClick(r + AdvStringGrid1->FixedRows());
    });
    // A click (the first of a double click too) on a dynamic factor opens its editor.
    connect(AdvStringGrid2, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if (c + AdvStringGrid2->FixedCols() == 2)
            EditDynamicCoefficient(r + AdvStringGrid2->FixedRows());
    });
    AdvStringGrid1->installEventFilter(this);
    FormCreate();
}

bool TCombinatieToevoegenForm::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on the mark column acts as a click on it.
    if (watched == AdvStringGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && AdvStringGrid1->Col() == 5) {
            MarkCellClick(AdvStringGrid1->Row());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TCombinatieToevoegenForm::FormCreate()
{
    ShowPsiColumn = !IsAmericanSteelCode();
    for (TAdvStringGrid* g : {AdvStringGrid1, AdvStringGrid2}) {
        g->SetFixedRows(1);
        g->SetFixedCols(1);
        g->SetRowCount(kGridRows);
    }
    AdvStringGrid1->SetColCount(6);
    AdvStringGrid2->SetColCount(3);
    // Dynamic and multimodal combinations are made elsewhere and only edited here.
    TypeButtons[ctbMultimodal]->hide();
    TypeButtons[ctbDynamic]->hide();
    DynamischeCombinatiePanel->hide();
    if (IsAmericanSteelCode()) {
        TypeButtons[ctbFrequent]->hide();
        TypeButtons[ctbQuasiPermanent]->hide();
        TypeButtons[ctbSeismic]->hide();
    }
    ResetDpiScaling(this);
    const int headers1[6] = {160, 161, 289, 290, 291, 167};
    for (int c = 0; c < 6; ++c)
        AdvStringGrid1->SetCell(c, 0, QLangText(headers1[c]));
    const int headers2[3] = {160, 161, 0};
    for (int c = 0; c < 2; ++c)
        AdvStringGrid2->SetCell(c, 0, QLangText(headers2[c]));
    for (int r = 1; r < kGridRows; ++r) {
        const int32_t g = r - 1;
        for (TAdvStringGrid* grid : {AdvStringGrid1, AdvStringGrid2}) {
            grid->SetCell(0, r, QString::number(g));
            grid->SetCell(1, r, GroupName(g));
            grid->SetCellEditKind(0, r, 2);
            grid->SetCellEditKind(1, r, 2);
        }
        AdvStringGrid1->SetCellEditKind(5, r, 2);
        AdvStringGrid2->SetCellEditKind(2, r, 2);
    }
}

void TCombinatieToevoegenForm::SetEditMode(bool Edit)
{
    FEditMode = Edit;
    setWindowTitle(QLangText(Edit ? 219 : 220));
}

void TCombinatieToevoegenForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!PreferenceFolder.empty())
        LoadFormPlacement(this, PreferenceFolder + ProgramIniName, kEditorPlacementSection);
    if (!FActivated)
        FormActivate();
    QTimer::singleShot(0, this, [this] { LayoutColumns(); }); // once the layouts have placed the grids
}

void TCombinatieToevoegenForm::hideEvent(QHideEvent* event)
{
    if (!PreferenceFolder.empty())
        SaveFormPlacement(this, PreferenceFolder + ProgramIniName, kEditorPlacementSection);
    QDialog::hideEvent(event);
}

void TCombinatieToevoegenForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    QTimer::singleShot(0, this, [this] { LayoutColumns(); });
}

void TCombinatieToevoegenForm::FormActivate()
{
    FActivated = true;
    TranslateForm(this);
    // Each limit-state button: the long and the short caption of its limit state.
    const int captions[6] = {2, 5, 3, 1, 4, 6};
    for (int i = 0; i <= ctbFire; ++i) {
        QString text = QString::fromStdString(ResultCaption(captions[i], SteelCodeId, false) + " - " +
                                              ResultCaption(captions[i], SteelCodeId, true));
        if (SteelCodeId == 3 || SteelCodeId == 7) {
            if (i == ctbFundamental)
                text += " " + QLangText(483);
            if (i == ctbCharacteristic)
                text += " " + QLangText(484);
        }
        TypeButtons[i]->setText(text);
    }
    BitBtn1->setText(QLangText(FEditMode ? 163 : 164));
    if (!FComb)
        return;
    Edit1->setText(QString::fromStdString(FComb->Name));
    FDynamic = FComb->DynamicCoefficients;
    FillGrids();
    TypeButtons[TypeButtonOf(*FComb)]->setChecked(true);
    LastRadioButtonClick();
    if (FComb->Kind == ckMultimodal) {
        Edit4->SetValueWithin(static_cast<int>(std::nearbyint(FComb->MultimodalDirection * 180.0 / kPi)));
        ComboBox1->setCurrentIndex(GroundClassEntry(FComb->GroundClass, SeismicCode));
        Edit2->setText(QString::fromStdString(FormatQuantity(kBehaviourFactorQuantity, FComb->BehaviourFactor)));
        Edit3->setText(Fixed2(FComb->GroundAcceleration));
    }
    LabelSpectrumType->setText(QString::fromStdString(SpectrumTypeNote()));
    LabelSpectrumType->setVisible(SeismicCode == scEN1998);
    Edit1->setFocus();
    LayoutColumns();
}

void TCombinatieToevoegenForm::FillGrids()
{
    for (int r = 1; r < kGridRows; ++r) {
        const size_t g = static_cast<size_t>(r - 1);
        AdvStringGrid1->SetCell(2, r, Fixed2(FComb->PsiFactor[g]));
        AdvStringGrid1->SetCell(3, r, Fixed2(FComb->MaxFactor[g]));
        AdvStringGrid1->SetCell(4, r, Fixed2(FComb->MinFactor[g]));
        const uint8_t mode = FComb->GroupModes[g];
        AdvStringGrid1->SetCell(5, r, QString::fromUtf8(mode == gmSeparate ? "*" : mode == gmTrainLoad ? "°°" : ""));
        std::string text;
        FDynamic[g].Describe(text);
        AdvStringGrid2->SetCell(2, r, text.empty() ? QLangText(419) : QString::fromStdString(text));
    }
}

void TCombinatieToevoegenForm::LayoutColumns()
{
    AdvStringGrid1->SetColWidth(0, 35);
    AdvStringGrid1->SetColWidth(2, ShowPsiColumn ? 70 : 0);
    AdvStringGrid1->SetColWidth(3, 100);
    AdvStringGrid1->SetColWidth(4, 100);
    AdvStringGrid1->SetColWidth(5, 70);
    const int used1 = 35 + (ShowPsiColumn ? 70 : 0) + 100 + 100 + 70;
    AdvStringGrid1->SetColWidth(1, std::max(60, AdvStringGrid1->viewport()->width() - used1 + 35 - 2));
    AdvStringGrid2->SetColWidth(0, 35);
    AdvStringGrid2->SetColWidth(1, 120);
    AdvStringGrid2->SetColWidth(2, std::max(80, AdvStringGrid2->viewport()->width() - 120 - 2));
}

TCombinationTypeButton TCombinatieToevoegenForm::CheckedType() const
{
    for (int i = 0; i < 9; ++i)
        if (TypeButtons[i]->isChecked())
            return static_cast<TCombinationTypeButton>(i);
    return ctbCharacteristic;
}

void TCombinatieToevoegenForm::LastRadioButtonClick()
{
    const TCombinationTypeButton t = CheckedType();
    MultiModalPanel->setVisible(t == ctbMultimodal);
    DynamischeCombinatiePanel->setVisible(t == ctbDynamic);
    StatischeCombinatiePanel->setVisible(t != ctbDynamic && t != ctbMultimodal);
}

QString TCombinatieToevoegenForm::FactorFieldName(int Col, int Row) const
{
    return AdvStringGrid1->Cell(Col, 0) + " (" + AdvStringGrid1->Cell(0, Row) + " " + AdvStringGrid1->Cell(1, Row) +
           ")";
}

std::optional<double> TCombinatieToevoegenForm::AcceptedFactor(int Col, int Row, const QString& Text) const
{
    const std::string typed = Text.trimmed().toStdString();
    return AcceptTypedValue(FactorFieldName(Col, Row).toStdString(), typed, EvaluatedFactor(typed), kLeastFactor,
                            kMostFactor);
}

QString TCombinatieToevoegenForm::AcceptFactorEdit(int Col, int Row, const QString& Text)
{
    if (Col < 2 || Col > 4)
        return Text;
    // A factor that cannot be read is refused with its range, and the cell keeps what it held: read as 0 it
    // would take the group out of the combination without a word.
    const std::optional<double> factor = AcceptedFactor(Col, Row, Text);
    if (!factor)
        return AdvStringGrid1->Cell(Col, Row);
    if (Col == 2)
        return Text; // the combination coefficient as typed
    const QString value = QString::fromStdString(EvaluatedFactorText(Text.trimmed().toStdString()));
    if (Col == 3) {
        AdvStringGrid1->SetCell(4, Row, value); // a new maximum is the minimum too
        return value;
    }
    const QString maximum = AdvStringGrid1->Cell(3, Row);
    if (ValueOf(value) > ValueOf(maximum))
        return maximum; // a minimum above the maximum is refused
    return value;
}

void TCombinatieToevoegenForm::MarkCellClick(int Row)
{
    const int32_t g = Row - 1;
    if (g < 1 || g > 50)
        return; // not the self weight
    // A second click takes the mark away again.
    const bool marked = !AdvStringGrid1->Cell(5, Row).isEmpty();
    AdvStringGrid1->SetCell(5, Row, QString());
    if (!marked)
        AdvStringGrid1->SetCell(5, Row, QString::fromStdString(EditorMarkFor(LoadGroupKinds[g])));
}

void TCombinatieToevoegenForm::SpeedButton1Click()
{
    for (int r = 1; r < kGridRows; ++r) {
        AdvStringGrid1->SetCell(3, r, QStringLiteral("1.00"));
        AdvStringGrid1->SetCell(4, r, QStringLiteral("1.00"));
    }
}

void TCombinatieToevoegenForm::SpeedButton2Click()
{
    for (int r = 1; r < kGridRows; ++r) {
        AdvStringGrid1->SetCell(3, r, QStringLiteral("0.00"));
        AdvStringGrid1->SetCell(4, r, QStringLiteral("0.00"));
    }
}

void TCombinatieToevoegenForm::SpeedButton4Click()
{
    if (!FComb)
        return;
    for (int r = 1; r < kGridRows; ++r) {
        FDynamic[static_cast<size_t>(r - 1)].Clear();
        AdvStringGrid2->SetCell(2, r, QString());
    }
}

void TCombinatieToevoegenForm::EditDynamicCoefficient(int Row)
{
    if (!FComb || Row < 1 || Row >= kGridRows)
        return;
    const size_t g = static_cast<size_t>(Row - 1);
    const std::string group = LoadGroupDisplayName(static_cast<int32_t>(g));
    TDynamischeLastenCoefficientForm form(this);
    form.SetCaptionText(FormatTextArgs(LangText(422) + "\n" + LangText(423), {group, Edit1->text().toStdString()}));
    form.LoadCoefficient(FDynamic[g]);
    if (form.exec() != QDialog::Accepted)
        return;
    FDynamic[g].Assign(*form.CopyCoefficient());
    std::string text;
    FDynamic[g].Describe(text);
    AdvStringGrid2->SetCell(2, Row, text.empty() ? QLangText(419) : QString::fromStdString(text));
}

bool TCombinatieToevoegenForm::BitBtn1Click()
{
    if (Edit1->text().trimmed().isEmpty()) {
        TMessageRequest r;
        r.Number = 420;
        r.Text = LangText(420);
        r.Caption = LangText(421);
        r.Type = TMsgDlgType::mtError;
        r.Buttons = {TMsgDlgBtn::mbOK};
        r.ButtonCaptions = {LangText(227)};
        MessageUi().Show(r);
        Edit1->setFocus();
        return false;
    }
    if (!FComb)
        return true;
    if (!ReadTypedValues())
        return false;
    // A name another combination carries is refused with the reason: the list would otherwise show a
    // name the engineer never typed.
    // Blanks at either end are not part of the name: "ULS 1 " would read as a second "ULS 1" in every list.
    const std::string name = Edit1->text().trimmed().toStdString();
    if (const int32_t owner = CurrentCombinaties ? CombinationNameOwner(*CurrentCombinaties, name, FComb) : 0) {
        TMessageRequest r;
        r.Number = kNameTakenText;
        r.Text = FormatTextArgs(LangText(kNameTakenText), {name, std::to_string(owner)});
        r.Caption = LangText(kNameTakenCaption);
        r.Type = TMsgDlgType::mtError;
        r.Buttons = {TMsgDlgBtn::mbOK};
        r.ButtonCaptions = {LangText(227)};
        MessageUi().Show(r);
        Edit1->setFocus();
        Edit1->selectAll();
        return false;
    }
    FComb->Name = name;
    const TCombinationTypeButton type = CheckedType();
    if (FActivated)
        FComb->DynamicCoefficients = FDynamic;
    if (type != ctbDynamic)
        for (auto& d : FComb->DynamicCoefficients)
            d.Clear();
    ApplyTypeButton(type, *FComb);
    if (!StatischeCombinatiePanel->isHidden()) {
        if (CurrentCombinaties)
            CurrentCombinaties->UpdateUsedLoadGroups();
        for (int r = 1; r < kGridRows; ++r) {
            const size_t g = static_cast<size_t>(r - 1);
            FComb->PsiFactor[g] = FTyped.Factors[g][0];
            FComb->MaxFactor[g] = FTyped.Factors[g][1];
            FComb->MinFactor[g] = FTyped.Factors[g][2];
            const bool used = CurrentCombinaties && CurrentCombinaties->IsLoadGroupUsed(static_cast<int32_t>(g));
            FComb->GroupModes[g] = EditorGroupMode(LoadGroupKinds[g], FComb->MaxFactor[g], FComb->MinFactor[g],
                                                   !AdvStringGrid1->Cell(5, r).isEmpty(), used);
            FComb->SubCaseIndex[g] = 1;
            FComb->SubCaseExpanded[g] = 0;
        }
    }
    if (!MultiModalPanel->isHidden()) {
        FComb->MultimodalDirection = Edit4->value() * kPi / 180.0;
        int32_t groundClass = FComb->GroundClass;
        if (GroundClassOfEntry(ComboBox1->currentIndex(), SeismicCode, groundClass))
            FComb->GroundClass = groundClass;
        FComb->GroundAcceleration = FTyped.GroundAcceleration;
        FComb->BehaviourFactor = FTyped.BehaviourFactor;
    }
    return true;
}

bool TCombinatieToevoegenForm::ReadTypedValues()
{
    // Every value is read before any is stored: a refused one leaves the combination as it was, and the
    // dialog open on the field.
    if (!StatischeCombinatiePanel->isHidden()) {
        for (int r = 1; r < kGridRows; ++r)
            for (int c = 2; c <= 4; ++c) {
                const std::optional<double> factor = AcceptedFactor(c, r, AdvStringGrid1->Cell(c, r));
                if (!factor) {
                    AdvStringGrid1->setFocus();
                    AdvStringGrid1->setCurrentCell(r - AdvStringGrid1->FixedRows(), c - AdvStringGrid1->FixedCols());
                    return false;
                }
                FTyped.Factors[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 2)] = *factor;
            }
    }
    if (!MultiModalPanel->isHidden()) {
        const struct {
            QLineEdit* Edit;
            const char* Label;
            double Least, Most;
            double* Value;
        } fields[] = {
            // q: 1 is the elastic response; no structure dissipates more than 10 times it.
            {Edit2, "Label3", kLeastBehaviourFactor, kMostBehaviourFactor, &FTyped.BehaviourFactor},
            // a_g in m/s², up to twice the acceleration of gravity.
            {Edit3, "Label4", 0.0, kMostGroundAcceleration, &FTyped.GroundAcceleration},
        };
        for (const auto& f : fields) {
            const QLabel* label = findChild<QLabel*>(f.Label);
            const std::string typed = f.Edit->text().trimmed().toStdString();
            const std::optional<double> v =
                AcceptTypedValue(FieldNameOfCaption(label ? label->text().toStdString() : std::string()), typed,
                                 RealOfText(typed), f.Least, f.Most);
            if (!v) {
                f.Edit->setFocus();
                f.Edit->selectAll();
                return false;
            }
            *f.Value = *v;
        }
    }
    return true;
}

} // namespace veltrik
