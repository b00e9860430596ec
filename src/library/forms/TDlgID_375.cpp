#include "library/forms/TDlgID_375.h"

#include <QApplication>
#include <QKeyEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

#include "base/MessageTexts.h"
#include "base/forms/DialogItemMaker.h"
#include "base/forms/TMyDialog.h"
#include "base/ContextHelp.h"
#include "base/DialogItems.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/NumberFieldText.h"
#include "base/Real48.h"
#include "files/ModelMaterials.h"
#include "library/LibraryFiles.h"
#include "library/MaterialLibraryEditing.h"
#include "library/SectionDialogRules.h"
#include "mainwindow/StartupState.h"
#include "model/BarSectionRecord.h"
#include "model/ByteImage.h"
#include "model/ModelBlockSettings.h"
#include "model/NationalCodeDefaults.h"
#include "model/TInstellingen.h"
#include "model/TSectie.h"
#include "platform/IoError.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

using R = TFixedSectionRecord;
namespace sf = sectionfield;

// The grade number of the list's chosen item, 0 when none is chosen.
int ChosenSteelGrade(const QComboBox* List)
{
    const int index = List->currentIndex();
    return index < 0 ? 0 : List->itemData(index).toInt();
}

// Chooses the item of grade Grade; none when the list does not offer it.
void ShowSteelGrade(QComboBox* List, int Grade)
{
    List->setCurrentIndex(List->findData(Grade));
}

constexpr int kTextGroup = 375;
constexpr int kOkItem = 1;
constexpr int kCancelItem = 2;
constexpr int kShapeItem = 4;
constexpr int kMaterialItem = 6;
constexpr int kComputeItem = 52;
constexpr int kNameItem = 83;
constexpr int kFabricationItem = 93;
constexpr int kGradeItem = 97;
constexpr int kClassYItem = 105;
constexpr int kClassZItem = 115;
constexpr int kAreaItem = 39;
constexpr int kWeightItem = 40;
constexpr int kAceffItem = 107, kWeffYItem = 108, keNYItem = 109, kAlphaYItem = 113;
constexpr int kTwmItem = 117, kWeffZItem = 118, keNZItem = 119, kAlphaZItem = 123;
constexpr int kShearYItem = 124, kShearZItem = 126;

constexpr int kMsgOtherSectionSameName = 182;
constexpr int kMsgBadProperty = 134;
constexpr int kMsgBadValue = 129;
constexpr int kMsgNameTheSection = 148;
constexpr int kShapeListId = 208;
constexpr int kShape13Text = 561;
constexpr int kShape20Text = 535;
constexpr int kBeepType = 5;
constexpr int kClass4 = 4;
constexpr size_t kNameLength = 20;
constexpr double kDimensionTolerance = 1e-6; // mm: a retyped dimension within this is unchanged
constexpr double kSmallestArea = 1e-6;
constexpr int16_t kSteel = 1;
const char* const kFormName = "DlgID_375";
const char kNotComputed[] = "???";

// Quantity codes.
constexpr int qPlain = 10000, qArea = 10021, qWeight = 10022, qSize = 10030, qSecondMoment = 10032;
constexpr int qModulus = 10033, qRadius = 10034, qTorsion = 10035, qWarping = 10036;

// A property field: edit, caption label, unit label, quantity code and where its value lives.
struct TPropertyField {
    int Edit;
    int Caption;
    int Unit;
    int Code;
    double TShapeProperties::*Value; // nullptr: the weight per length
};
constexpr TPropertyField kPropertyFields[] = {
    {kAreaItem, 41, 53, qArea, &TShapeProperties::A},   {kWeightItem, 42, 54, qWeight, nullptr},
    {43, 63, 70, qSecondMoment, &TShapeProperties::Iy}, {44, 62, 71, qModulus, &TShapeProperties::Wy},
    {45, 61, 72, qModulus, &TShapeProperties::WplY},    {46, 60, 73, qRadius, &TShapeProperties::iiY},
    {47, 59, 74, qArea, &TShapeProperties::AVZ},        {48, 67, 75, qSecondMoment, &TShapeProperties::Iz},
    {49, 66, 76, qModulus, &TShapeProperties::Wz},      {50, 65, 86, qModulus, &TShapeProperties::WplZ},
    {51, 64, 91, qRadius, &TShapeProperties::iiZ},      {84, 85, 92, qArea, &TShapeProperties::AVY},
    {87, 89, 55, qTorsion, &TShapeProperties::IT},      {88, 90, 56, qWarping, &TShapeProperties::IW},
};

// The record's offsets of the fourteen shown properties and the four principal values, in the order
// of TShapeProperties.
struct TRecordProperty {
    size_t Offset;
    double TShapeProperties::*Value;
};
constexpr TRecordProperty kRecordProperties[] = {
    {R::kA, &TShapeProperties::A},        {sf::kIy, &TShapeProperties::Iy},   {sf::kWy, &TShapeProperties::Wy},
    {sf::kWplY, &TShapeProperties::WplY}, {sf::kiiY, &TShapeProperties::iiY}, {sf::kAVZ, &TShapeProperties::AVZ},
    {sf::kIz, &TShapeProperties::Iz},     {sf::kWz, &TShapeProperties::Wz},   {sf::kWplZ, &TShapeProperties::WplZ},
    {sf::kiiZ, &TShapeProperties::iiZ},   {sf::kAVY, &TShapeProperties::AVY}, {sf::kIT, &TShapeProperties::IT},
    {sf::kIW, &TShapeProperties::IW},     {R::kIU, &TShapeProperties::IU},    {R::kiiU, &TShapeProperties::iiU},
    {R::kIV, &TShapeProperties::IV},      {R::kiiV, &TShapeProperties::iiV},
};

// The steel-only fields the close reads from their text, with their record offsets.
struct TSteelField {
    int Edit;
    int Code;
    size_t Offset;
};
constexpr TSteelField kSteelFields[] = {
    {kAceffItem, qArea, sf::kAceffC},   {kWeffYItem, qModulus, sf::kWeffY}, {keNYItem, qSize, sf::keNY},
    {kAlphaYItem, qPlain, sf::kAlphaY}, {kWeffZItem, qModulus, sf::kWeffZ}, {keNZItem, qSize, sf::keNZ},
    {kAlphaZItem, qPlain, sf::kAlphaZ}, {kTwmItem, qModulus, sf::kTWM},
};

// The fields that computing locks.
constexpr int kComputedItems[] = {39, 40, 43,  44,  45,  46,  47,  48,  49,  50,  51,  84,
                                  87, 88, 107, 108, 109, 113, 117, 118, 119, 123, 124, 126};

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

QLabel* Label(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QLineEdit* Edit(QWidget* parent, int itemNr, int chars = 10)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(DialogItemName(itemNr));
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(chars, QChar('0'))) + 12);
    return edit;
}

std::string MaterialName(const TFixedMaterialRecord& m)
{
    return byteimage::GetShortString(m.Bytes, TFixedMaterialRecord::kName, TFixedMaterialRecord::kNameLength);
}

TFixedMaterialRecord MaterialOfRecord(const R& rec)
{
    TFixedMaterialRecord m;
    std::copy_n(rec.Bytes.begin() + R::kMaterial, TFixedMaterialRecord::kSize, m.Bytes.begin());
    return m;
}

// Letters a to z compared without regard to case; every other byte exactly.
bool SameNameIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

std::string Cut(const std::string& s, size_t n)
{
    return byteimage::ShortStringBytes(s, n);
}

// Dimensions that show each shape's form in its sketch (the layout of ShapeOutlineAtRest).
std::array<double, 10> SketchDimensions(int shape)
{
    switch (shape) {
    case 1:
        return {100, 200};
    case 2:
    case 3:
        return {20, 200, 150, 25};
    case 4:
        return {200, 300, 10, 15, 15};
    case 5:
        return {12, 300, 70, 70, 50, 50, 15, 15, 15, 15};
    case 6:
        return {150, 150, 15, 12, 6};
    case 7:
        return {12, 200, 80, 12, 80, 12};
    case 8:
        return {80, 200, 10, 14, 10};
    case 9:
        return {150, 200, 12, 12};
    case 10:
        return {150};
    case 11:
        return {150, 12};
    case 13:
        return {150, 200, 12, 12, 10, 0, 0, 22};
    default:
        return {200, 18, 12};
    }
}

} // namespace

// The sketch of the shape: its outline, with the row captions of width and height beside it.
class TShapeSketch : public QFrame {
public:
    explicit TShapeSketch(QWidget* parent) : QFrame(parent)
    {
        setObjectName("Panel1");
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setFixedSize(123, 123);
    }
    void SetShape(int shape)
    {
        FShape = shape;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QFrame::paintEvent(event);
        const TPolygoon outline = ShapeOutlineAtRest(static_cast<TSectionShape>(FShape), SketchDimensions(FShape), 4);
        if (outline.empty())
            return;
        double y0 = outline[0].Y, y1 = y0, z0 = outline[0].Z, z1 = z0;
        for (const TPolygonPoint& p : outline) {
            y0 = std::min(y0, p.Y);
            y1 = std::max(y1, p.Y);
            z0 = std::min(z0, p.Z);
            z1 = std::max(z1, p.Z);
        }
        const double box = 80;
        const double scale = box / std::max({y1 - y0, z1 - z0, 1e-9});
        const double left = (width() - (y1 - y0) * scale) / 2 + 6;
        const double bottom = (height() + (z1 - z0) * scale) / 2 - 6;
        QPainterPath path;
        for (size_t i = 0; i < outline.size(); ++i) {
            const QPointF p(left + (outline[i].Y - y0) * scale, bottom - (outline[i].Z - z0) * scale);
            if (i == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
        path.closeSubpath();
        path.setFillRule(Qt::OddEvenFill);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(200, 200, 200));
        painter.drawPath(path);
        const auto captions = DimensionRowCaptions(FShape);
        painter.drawText(QRectF(left, bottom + 2, (y1 - y0) * scale, 14), Qt::AlignHCenter, Q(captions[0]));
        const std::string height = FShape == 13 ? captions[2] : captions[1];
        if (FShape != 10 && FShape != 11 && FShape != 20)
            painter.drawText(QRectF(0, bottom - (z1 - z0) * scale, left - 2, (z1 - z0) * scale),
                             Qt::AlignRight | Qt::AlignVCenter, Q(height));
    }

private:
    int FShape = 1;
};

TDlgID_375::TDlgID_375(const TFixedSectionRecord& record, std::vector<TFixedMaterialRecord> materials, QWidget* parent)
    : TMyDialog(parent), FEditedRecord(record), FMaterials(std::move(materials))
{
    setObjectName(kFormName);
    setWindowTitle("Sektie");
    BuildLayout();
    FormCreate();
}

void TDlgID_375::BuildLayout()
{
    FShapeList = new QComboBox(this);
    FShapeList->setObjectName(DialogItemName(kShapeItem));
    connect(FShapeList, &QComboBox::activated, this, [this] { Behandel(kShapeItem); });
    auto* name = Edit(this, kNameItem, 18);
    name->setMaxLength(static_cast<int>(kNameLength));
    connect(name, &QLineEdit::textEdited, this, [this] { Behandel(kNameItem); });
    FMaterialList = new QComboBox(this);
    FMaterialList->setObjectName(DialogItemName(kMaterialItem));
    connect(FMaterialList, &QComboBox::activated, this, [this] { Behandel(kMaterialItem); });
    FFabricationList = new QComboBox(this);
    FFabricationList->setObjectName(DialogItemName(kFabricationItem));
    connect(FFabricationList, &QComboBox::activated, this, [this] { Behandel(kFabricationItem); });
    FGradeList = new QComboBox(this);
    FGradeList->setObjectName(DialogItemName(kGradeItem));
    connect(FGradeList, &QComboBox::activated, this, [this] { Behandel(kGradeItem); });

    auto* top = new QGridLayout;
    top->addWidget(Label(this, DialogItemName(77), "vorm :"), 0, 0);
    top->addWidget(FShapeList, 0, 1);
    top->addWidget(Label(this, DialogItemName(58), "sektie :"), 0, 2);
    top->addWidget(name, 0, 3);
    top->addWidget(Label(this, DialogItemName(57), "materiaal :"), 1, 2);
    top->addWidget(FMaterialList, 1, 3);
    auto* steel = new QHBoxLayout;
    steel->addWidget(FFabricationList);
    steel->addWidget(FGradeList);
    top->addLayout(steel, 2, 3);

    FSketch = new TShapeSketch(this);
    auto* sketchColumn = new QVBoxLayout;
    sketchColumn->addWidget(FSketch);
    sketchColumn->addWidget(BuildDimensionRows());
    sketchColumn->addStretch();

    FComputeBox = new QCheckBox("berekenen", this);
    FComputeBox->setObjectName(DialogItemName(kComputeItem));
    connect(FComputeBox, &QCheckBox::clicked, this, [this] { Behandel(kComputeItem); });
    auto* propertyColumn = new QVBoxLayout;
    propertyColumn->addWidget(FComputeBox);
    propertyColumn->addWidget(BuildPropertyFields());
    propertyColumn->addWidget(BuildSteelPanel());
    propertyColumn->addStretch();

    auto* middle = new QHBoxLayout;
    middle->addLayout(sketchColumn);
    middle->addSpacing(12);
    middle->addLayout(propertyColumn);

    QBoxLayout* buttons = MakeOkCancelHelp(this, kFormName, [this](int item) { Behandel(item); }, true).Row;

    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(middle);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* TDlgID_375::BuildDimensionRows()
{
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int row = 1; row <= DimensionRowCount; ++row) {
        grid->addWidget(Label(box, DialogItemName(DimensionCaptionItem(row)),
                              row == 1   ? "B"
                              : row == 2 ? "H"
                                         : ""),
                        row, 0);
        auto* edit = Edit(box, DimensionEditItem(row));
        const int item = DimensionEditItem(row);
        connect(edit, &QLineEdit::textEdited, this, [this, item] { Behandel(item); });
        grid->addWidget(edit, row, 1);
        grid->addWidget(Label(box, DialogItemName(DimensionUnitItem(row)), "@10030"), row, 2);
    }
    return box;
}

QWidget* TDlgID_375::BuildPropertyFields()
{
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    auto add = [this, box, grid](const TPropertyField& f, int row, int column) {
        grid->addWidget(Label(box, DialogItemName(f.Caption), ""), row, column);
        auto* edit = Edit(box, f.Edit, 14);
        const int item = f.Edit;
        connect(edit, &QLineEdit::textEdited, this, [this, item] { Behandel(item); });
        grid->addWidget(edit, row, column + 1);
        grid->addWidget(Label(box, DialogItemName(f.Unit), QStringLiteral("@%1").arg(f.Code)), row, column + 2);
    };
    add(kPropertyFields[0], 0, 0);
    add(kPropertyFields[1], 0, 3);
    grid->addWidget(Label(box, DialogItemName(81), "sterke as y-y :"), 1, 0, 1, 3);
    grid->addWidget(Label(box, DialogItemName(82), "zwakke as z-z :"), 1, 3, 1, 3);
    for (int k = 0; k < 5; ++k) {
        add(kPropertyFields[2 + k], 2 + k, 0);
        add(kPropertyFields[7 + k], 2 + k, 3);
    }
    add(kPropertyFields[12], 7, 0);
    add(kPropertyFields[13], 7, 3);
    if (auto* a = box->findChild<QLabel*>(DialogItemName(41)))
        a->setText("opp.");
    if (auto* g = box->findChild<QLabel*>(DialogItemName(42)))
        g->setText("gew.");
    if (auto* t = box->findChild<QLabel*>(DialogItemName(89)))
        t->setText("IT");
    if (auto* w = box->findChild<QLabel*>(DialogItemName(90)))
        w->setText("Iw");
    return box;
}

QWidget* TDlgID_375::BuildSteelPanel()
{
    FSteelPanel = new QFrame(this);
    FSteelPanel->setObjectName("Panel4");
    static_cast<QFrame*>(FSteelPanel)->setFrameStyle(QFrame::StyledPanel);
    auto* grid = new QGridLayout(FSteelPanel);
    auto value = [this, grid](int row, int column, const char* labelName, const QString& caption, int item, int unit,
                              int code) {
        grid->addWidget(Label(FSteelPanel, labelName, caption), row, column);
        grid->addWidget(Edit(FSteelPanel, item), row, column + 1);
        grid->addWidget(Label(FSteelPanel, unit > 0 ? DialogItemName(unit) : QString(),
                              unit > 0 ? QStringLiteral("@%1").arg(code) : QString()),
                        row, column + 2);
    };
    auto alpha = [this, grid](int row, int column, const char* suffixName, int item) {
        auto* pair = new QHBoxLayout;
        pair->setSpacing(0);
        pair->addWidget(Label(FSteelPanel, QString(), QString::fromUtf8("α")));
        pair->addWidget(Label(FSteelPanel, suffixName, ",y"));
        pair->addStretch();
        grid->addLayout(pair, row, column);
        grid->addWidget(Edit(FSteelPanel, item), row, column + 1);
    };
    alpha(0, 0, "Label7", kAlphaYItem);
    alpha(0, 3, "Label10", kAlphaZItem);
    value(1, 0, "Label13", "Twm", kTwmItem, 122, qModulus);
    value(2, 0, "Label12", "sc,y", kShearYItem, 125, qSize);
    value(2, 3, "Label14", "sc,z", kShearZItem, 127, qSize);

    auto classRow = [this, grid](int row, int column, int item, QSpinBox*& spin, const char* spinName, int axis) {
        auto* box = new QCheckBox("opgelegde klasse :", FSteelPanel);
        box->setObjectName(DialogItemName(item));
        connect(box, &QCheckBox::clicked, this, [this, item] { Behandel(item); });
        spin = new QSpinBox(FSteelPanel);
        spin->setObjectName(spinName);
        spin->setRange(1, 4);
        spin->setValue(1);
        // The class is chosen with the arrows only.
        if (auto* line = spin->findChild<QLineEdit*>())
            line->setReadOnly(true);
        connect(spin, &QSpinBox::valueChanged, this, [this, axis] {
            if (FReady)
                SpinEditChange(axis);
        });
        grid->addWidget(box, row, column, 1, 2);
        grid->addWidget(spin, row, column + 2);
    };
    classRow(3, 0, kClassYItem, FSpinEdit1, "SpinEdit1", 1);
    classRow(3, 3, kClassZItem, FSpinEdit2, "SpinEdit2", 2);
    value(4, 0, "Label4", "Aeff,c", kAceffItem, 110, qArea);
    value(5, 0, "Label3", "Weff,y", kWeffYItem, 111, qModulus);
    value(5, 3, "Label6", "Weff,z", kWeffZItem, 120, qModulus);
    value(6, 0, "Label5", "eN,y", keNYItem, 112, qSize);
    value(6, 3, "Label8", "eN,z", keNZItem, 121, qSize);
    return FSteelPanel;
}

void TDlgID_375::FormCreate()
{
    FReady = false;
    FMayClose = false;
    FConfirmed = false;
    // The area and weight captions are words (abbreviated), not symbols: they take the chosen language too.
    DialogTextItems = MakeDialogItemSet({0, 1, 2, 41, 42, 52, 57, 58, 77, 105, 115});
    SetTaalStrings(kTextGroup);
    FCurrentShape = byteimage::Get<int16_t>(FEditedRecord.Bytes, R::kShape);
    DialogUnitItems = MakeDialogItemSet({10, 13, 16, 19, 22, 25, 28, 31, 34,  37,  53,  54,  55,  56,  70,  71,
                                         72, 73, 74, 75, 76, 86, 91, 92, 110, 111, 112, 120, 121, 122, 125, 127});
    SetEenhedenItems();

    // The local axes name the property captions and the column headings.
    std::string y = "y";
    std::string z = "z";
    if (Instellingen) {
        y = Instellingen->LokaleAs().YName();
        z = Instellingen->LokaleAs().ZName();
    }
    auto twice = [](const std::string& format, const std::string& axis) {
        try {
            return FormatOneString(FormatOneString(format, axis), axis);
        } catch (const std::exception&) {
            return format;
        }
    };
    SetATItem(81, twice(GetLanguageText(kTextGroup, 81, CurrentLanguage), y));
    SetATItem(82, twice(GetLanguageText(kTextGroup, 82, CurrentLanguage), z));
    SetATItem(63, "I" + y);
    SetATItem(62, "W" + y);
    SetATItem(61, "Wpl," + y);
    SetATItem(60, "i" + y);
    SetATItem(85, "Av" + y);
    SetATItem(67, "I" + z);
    SetATItem(66, "W" + z);
    SetATItem(65, "Wpl," + z);
    SetATItem(64, "i" + z);
    SetATItem(59, "Av" + z);
    const std::pair<const char*, std::string> panelLabels[] = {
        {"Label7", "," + y},   {"Label10", "," + z},  {"Label3", "Weff," + y}, {"Label6", "Weff," + z},
        {"Label5", "eN," + y}, {"Label8", "eN," + z}, {"Label12", "sc," + y},  {"Label14", "sc," + z},
    };
    for (const auto& [name, text] : panelLabels)
        if (auto* label = findChild<QLabel*>(name))
            label->setText(Q(text));

    for (int k = 1; k <= 11; ++k)
        FShapeList->addItem(Q(GetIndexedText(kShapeListId, k)));
    FShapeList->addItem(Q(GetLanguageText(0, kShape13Text, CurrentLanguage)));
    FShapeList->addItem(Q(GetLanguageText(0, kShape20Text, CurrentLanguage)));
    // Item k is fabrication kind k, as the record stores it.
    for (int k = 0; k < FabricationKindCount; ++k)
        FFabricationList->addItem(Q(FabricationKindName(k)));
    // Only rows that hold a grade; each item carries its grade number, which the record stores.
    for (const int grade : ListedSteelGrades())
        FGradeList->addItem(Q(SteelGradeTable[grade - 1].GetName()), grade);
    for (const TFixedMaterialRecord& m : FMaterials)
        FMaterialList->addItem(Q(MaterialName(m)));
    FReady = true;
    FillFromRecord();
}

void TDlgID_375::FillFromRecord()
{
    FReady = false;
    SetVorm();
    FillMaterialChoices();
    for (int k = 1; k <= DimensionRowCount; ++k) {
        FWorkDimensions[static_cast<size_t>(k - 1)] =
            byteimage::GetReal48(FEditedRecord.Bytes, R::kDimensions + 6 * static_cast<size_t>(k - 1));
        ShowDimension(k);
    }
    FSteelPanel->setVisible(RecordMaterialKind(FEditedRecord) == kSteel);
    for (const TSteelField& f : kSteelFields)
        SetARItemE(f.Edit, f.Code, RecordReal(FEditedRecord, f.Offset));
    const int classY = FEditedRecord.Bytes[R::kImposedClassY];
    const int classZ = FEditedRecord.Bytes[R::kImposedClassZ];
    SetACtl(kClassYItem, classY != 0 ? 1 : 0);
    FSpinEdit1->setValue(classY >= 1 && classY <= 4 ? classY : 1);
    SetACtl(kClassZItem, classZ != 0 ? 1 : 0);
    FSpinEdit2->setValue(classZ >= 1 && classZ <= 4 ? classZ : 1);
    SetARItemE(kShearYItem, qSize, 0);
    SetARItemE(kShearZItem, qSize, 0);

    SetATItem(kNameItem, RecordSectionName(FEditedRecord));
    FKeptGroupName = Cut(RecordGroupName(FEditedRecord), kNameLength);
    FNewSectionName = Cut(RecordSectionName(FEditedRecord), kNameLength);
    SelectDialogItemText(kNameItem);

    FComputeFromDimensions = FEditedRecord.Bytes[R::kCompute] != 0;
    FComputeBox->setChecked(FComputeFromDimensions);
    LockProperties();
    if (FComputeFromDimensions) {
        RoepBereken(SteelPanelShown());
    } else {
        for (const TRecordProperty& p : kRecordProperties)
            FWorkProperties.*p.Value = RecordReal(FEditedRecord, p.Offset);
        FWorkG = RecordReal(FEditedRecord, R::kG);
        ShowProperties();
    }

    auto* ok = findChild<QPushButton*>(DialogItemName(kOkItem));
    auto* cancel = findChild<QPushButton*>(DialogItemName(kCancelItem));
    ok->setEnabled(false);
    ok->setDefault(false);
    ok->setAutoDefault(false);
    cancel->setDefault(true);
    FDimensionsChanged = false;
    FReady = true;
}

// ---- shapes and dimensions ----

void TDlgID_375::SetVorm()
{
    FSketch->SetShape(FCurrentShape);
    FShapeList->setCurrentIndex(ListIndexOfShape(FCurrentShape));
    const auto captions = DimensionRowCaptions(FCurrentShape);
    for (int row = 1; row <= DimensionRowCount; ++row) {
        const std::string& caption = captions[static_cast<size_t>(row - 1)];
        const bool shown = !caption.empty();
        for (int item : {DimensionCaptionItem(row), DimensionEditItem(row), DimensionUnitItem(row)})
            if (QWidget* w = DialogItem(item))
                w->setVisible(shown);
        if (shown)
            SetATItem(DimensionCaptionItem(row), caption);
    }
}

void TDlgID_375::ShowDimension(int k)
{
    const int row = RowOfDimension(FCurrentShape, k);
    if (row > 0)
        SetARItemE(DimensionEditItem(row), qSize, Real48ToDouble(FWorkDimensions[static_cast<size_t>(k - 1)]));
}

void TDlgID_375::ChooseShape(int listIndex)
{
    const int shape = ShapeOfListIndex(listIndex);
    if (shape == FCurrentShape)
        return;
    FCurrentShape = shape;
    FWorkDimensions.fill(Real48{});
    for (int k = 1; k <= DimensionRowCount; ++k)
        ShowDimension(k);
    SetVorm();
    SelectDialogItemText(kNameItem);
    SetACtl(kClassYItem, 0);
    SetACtl(kClassZItem, 0);
    if (FComputeFromDimensions)
        RoepBereken(SteelPanelShown());
}

void TDlgID_375::DimensionEdited(int itemNr)
{
    std::string text;
    GetATItem(itemNr, text);
    const int k = DimensionOfRow(FCurrentShape, (itemNr - 6) / 3);
    if (!IsRealTextShort(text) || k == 0) {
        if (!IsRealTextShort(text))
            SystemBeep(kBeepType);
        return;
    }
    const double value = TextToQuantity(qSize, text);
    Real48& stored = FWorkDimensions[static_cast<size_t>(k - 1)];
    if (std::fabs(Real48ToDouble(stored) - value) <= kDimensionTolerance)
        return;
    if (!FitsReal48(value)) {
        SystemBeep(kBeepType);
        return;
    }
    stored = DoubleToReal48(value);
    FDimensionsChanged = true;
    if (FComputeFromDimensions)
        RoepBereken(SteelPanelShown());
}

// ---- properties ----

bool TDlgID_375::SteelPanelShown() const
{
    return !FSteelPanel->isHidden();
}

void TDlgID_375::ShowValue(int itemNr, int code, const std::optional<double>& value)
{
    if (value)
        SetARItemE(itemNr, code, *value);
    else
        SetATItem(itemNr, kNotComputed);
}

void TDlgID_375::ShowProperties()
{
    for (const TPropertyField& f : kPropertyFields)
        SetARItemE(f.Edit, f.Code, f.Value ? FWorkProperties.*f.Value : FWorkG);
}

bool TDlgID_375::HasNegativeDimension() const
{
    for (int row = 1; row <= DimensionRowCount; ++row) {
        const int k = DimensionOfRow(FCurrentShape, row);
        if (k != 0 && DimensionRule(FCurrentShape, k) != TDimensionRule::Any &&
            Real48ToDouble(FWorkDimensions[static_cast<size_t>(k - 1)]) < 0)
            return true;
    }
    return false;
}

void TDlgID_375::RoepBereken(bool steelPanel)
{
    // An outline with a negative dimension has no properties: the fields say so rather than show a negative
    // area or inertia until OK names the dimension.
    if (HasNegativeDimension()) {
        for (const TPropertyField& f : kPropertyFields)
            SetATItem(f.Edit, kNotComputed);
        for (int item : {kAlphaYItem, kAlphaZItem, kTwmItem, kAceffItem, kWeffYItem, keNYItem, kWeffZItem, keNZItem,
                         kShearYItem, kShearZItem})
            SetATItem(item, kNotComputed);
        return;
    }
    TSectionDialogInput in;
    in.Shape = FCurrentShape;
    in.Dimensions = FWorkDimensions;
    in.UnitWeight = MaterialValue(FCurrentMaterialRecord, 3);
    in.SteelGrade = ChosenSteelGrade(FGradeList);
    in.FabricationKind = FFabricationKind;
    in.SteelPanel = steelPanel;
    in.GroupName = FKeptGroupName;
    in.SectionName = FNewSectionName;
    const TSectionDialogValues v = ComputeSectionDialogValues(in);
    FWorkProperties = v.Properties;
    FWorkG = v.G;
    ShowProperties();
    ShowValue(kAlphaYItem, qPlain, v.AlphaY);
    ShowValue(kAlphaZItem, qPlain, v.AlphaZ);
    ShowValue(kTwmItem, qModulus, v.Twm);
    ShowValue(kAceffItem, qArea, v.AeffC);
    ShowValue(kWeffYItem, qModulus, v.WeffY);
    ShowValue(keNYItem, qSize, v.eNY);
    ShowValue(kWeffZItem, qModulus, v.WeffZ);
    ShowValue(keNZItem, qSize, v.eNZ);
    SetARItemE(kShearYItem, qSize, v.ShearCentreY);
    SetARItemE(kShearZItem, qSize, v.ShearCentreZ);
}

void TDlgID_375::LockProperties()
{
    for (int item : kComputedItems)
        if (QWidget* w = DialogItem(item))
            w->setEnabled(!FComputeFromDimensions);
}

void TDlgID_375::PropertyTyped(int itemNr)
{
    std::string text;
    GetATItem(itemNr, text);
    if (!IsRealTextShort(text))
        return;
    for (const TPropertyField& f : kPropertyFields) {
        if (f.Edit != itemNr)
            continue;
        const double value = TextToQuantity(f.Code, text);
        if (f.Value)
            FWorkProperties.*f.Value = value;
        else
            FWorkG = value;
    }
}

void TDlgID_375::SpinEditChange(int axis)
{
    double A = 0;
    GetARItemE(kAreaItem, qArea, A);
    if (FComputeFromDimensions && A > kSmallestArea) {
        if (InEffectiveSet(FCurrentShape) || FCurrentShape == 5) {
            RoepBereken(SteelPanelShown());
        } else {
            // Named arrays: a list picked by ?: would outlive the array behind it.
            const int yItems[] = {kAceffItem, kWeffYItem, keNYItem};
            const int zItems[] = {kAceffItem, kWeffZItem, keNZItem};
            for (int item : axis == 1 ? yItems : zItems)
                SetATItem(item, kNotComputed);
        }
    }
    EnableOk();
}

// ---- material, fabrication kind, steel grade ----

bool TDlgID_375::MaterialIsSteel() const
{
    return MaterialKind(FCurrentMaterialRecord) == kSteel;
}

void TDlgID_375::FillMaterialChoices()
{
    const bool steel = RecordMaterialKind(FEditedRecord) == kSteel;
    if (steel) {
        const double stored = RecordReal(FEditedRecord, sf::kSS);
        FFabricationKind = std::max(0.0, std::nearbyint(stored));
        FFabricationList->setCurrentIndex(static_cast<int>(std::min(FFabricationKind, 2.0)));
        FSteelGradeNumber = byteimage::Get<int16_t>(FEditedRecord.Bytes, R::kSteelGrade);
        ShowSteelGrade(FGradeList, FSteelGradeNumber);
    } else {
        FFabricationKind = -1;
        FSteelGradeNumber = 0;
    }
    FFabricationList->setVisible(steel);
    FGradeList->setVisible(steel);

    // Without library materials the record keeps its own material.
    FMaterialNumber = 1;
    FCurrentMaterialRecord = MaterialOfRecord(FEditedRecord);
    FMaterialList->setEnabled(!FMaterials.empty());
    if (FMaterials.empty())
        return;
    const std::string name = MaterialName(MaterialOfRecord(FEditedRecord));
    FCurrentMaterialRecord = FMaterials.front();
    if (name != "?") {
        for (size_t i = 0; i < FMaterials.size(); ++i) {
            if (!SameNameIgnoringCase(MaterialName(FMaterials[i]), name))
                continue;
            FCurrentMaterialRecord = FMaterials[i];
            FMaterialNumber = static_cast<int>(i) + 1;
            break;
        }
    }
    FMaterialList->setCurrentIndex(FMaterialNumber - 1);
}

void TDlgID_375::ChooseMaterial(int index)
{
    if (index < 0 || index >= static_cast<int>(FMaterials.size()))
        return;
    if (index + 1 != FMaterialNumber) {
        FMaterialNumber = index + 1;
        FCurrentMaterialRecord = FMaterials[static_cast<size_t>(index)];
        if (FComputeFromDimensions)
            RoepBereken(MaterialIsSteel());
    }
    if (!MaterialIsSteel()) {
        FFabricationKind = -1;
        FFabricationList->hide();
        FSteelGradeNumber = 0;
        FGradeList->hide();
        FSteelPanel->hide();
        return;
    }
    if (FFabricationKind < 0)
        FFabricationKind = 0;
    FFabricationList->setCurrentIndex(static_cast<int>(FFabricationKind));
    FFabricationList->show();
    if (FSteelGradeNumber < 1)
        FSteelGradeNumber = SteelDesignSettings.DefaultSteelGrade;
    ShowSteelGrade(FGradeList, FSteelGradeNumber);
    FGradeList->show();
    FSteelPanel->show();
    SpinEditChange(1);
    SpinEditChange(2);
}

// ---- the handler ----

void TDlgID_375::EnableOk()
{
    auto* ok = findChild<QPushButton*>(DialogItemName(kOkItem));
    auto* cancel = findChild<QPushButton*>(DialogItemName(kCancelItem));
    ok->setEnabled(true);
    cancel->setDefault(false);
    ok->setDefault(true);
}

void TDlgID_375::Behandel(int itemNr)
{
    if (!FReady)
        return;
    FReady = false;
    if (itemNr == kCancelItem) {
        FMayClose = true;
        FConfirmed = false;
    } else if (itemNr == kOkItem) {
        OkClicked();
    } else {
        EnableOk();
        std::string text;
        switch (itemNr) {
        case kShapeItem:
            ChooseShape(FShapeList->currentIndex());
            break;
        case kMaterialItem:
            ChooseMaterial(FMaterialList->currentIndex());
            break;
        case kComputeItem:
            FComputeFromDimensions = FComputeBox->isChecked();
            if (FComputeFromDimensions)
                RoepBereken(SteelPanelShown());
            LockProperties();
            break;
        case kNameItem:
            GetATItem(kNameItem, text);
            FNewSectionName = Cut(text, kNameLength);
            // The name may make a rolled I or H one of the families with their own torsion constants.
            if (FComputeFromDimensions && FCurrentShape == 4)
                RoepBereken(SteelPanelShown());
            break;
        case kFabricationItem:
            FFabricationKind = FFabricationList->currentIndex();
            SpinEditChange(1);
            SpinEditChange(2);
            break;
        case kGradeItem:
            FSteelGradeNumber = ChosenSteelGrade(FGradeList);
            break;
        case kClassYItem:
        case kClassZItem:
            break;
        default:
            if (itemNr >= DimensionEditItem(1) && itemNr <= DimensionEditItem(DimensionRowCount) &&
                (itemNr - 6) % 3 == 0)
                DimensionEdited(itemNr);
            else
                PropertyTyped(itemNr);
            break;
        }
    }
    FReady = true;
    if (FMayClose)
        done(FConfirmed ? QDialog::Accepted : QDialog::Rejected);
}

// ---- OK ----

TFixedSectionRecord TDlgID_375::CandidateRecord() const
{
    R rec = FEditedRecord;
    SetRecordGroupName(rec, Cut(FKeptGroupName, R::kGroupNameLength));
    SetRecordSectionName(rec, FNewSectionName);
    rec.Bytes[R::kCompute] = FComputeFromDimensions ? 1 : 0;
    byteimage::Put(rec.Bytes, R::kShape, static_cast<int16_t>(FCurrentShape));
    for (size_t k = 0; k < FWorkDimensions.size(); ++k)
        byteimage::PutReal48(rec.Bytes, R::kDimensions + 6 * k, FWorkDimensions[k]);
    for (const TRecordProperty& p : kRecordProperties)
        SetRecordReal(rec, p.Offset, FWorkProperties.*p.Value);
    SetRecordReal(rec, R::kG, FWorkG);
    byteimage::Put(rec.Bytes, R::kSteelGrade, static_cast<int16_t>(FSteelGradeNumber));
    SetRecordReal(rec, sf::kSS, FFabricationKind);
    int checked = 0;
    GetACtl(kClassYItem, checked);
    rec.Bytes[R::kImposedClassY] = static_cast<uint8_t>(checked == 1 ? FSpinEdit1->value() : 0);
    GetACtl(kClassZItem, checked);
    rec.Bytes[R::kImposedClassZ] = static_cast<uint8_t>(checked == 1 ? FSpinEdit2->value() : 0);
    for (const TSteelField& f : kSteelFields) {
        std::string text;
        GetATItem(f.Edit, text);
        SetRecordReal(rec, f.Offset, IsRealTextShort(text) ? TextToQuantity(f.Code, text) : 0);
    }
    std::copy(FCurrentMaterialRecord.Bytes.begin(), FCurrentMaterialRecord.Bytes.end(),
              rec.Bytes.begin() + R::kMaterial);
    std::fill(rec.Bytes.begin() + R::kObjectSlot, rec.Bytes.end(), uint8_t{0});
    return rec;
}

bool TDlgID_375::CheckSectionName()
{
    if (FDimensionsChanged && (IntegrationMode || ZoomAllStart)) {
        const std::string proposal =
            ProposedSectionName(FCurrentShape, byteimage::Get<int16_t>(FEditedRecord.Bytes, R::kShape), FNewSectionName,
                                DimensionValues(FWorkDimensions));
        if (!proposal.empty() && proposal != FNewSectionName) {
            const std::string question = MessageText(mtxRenameSection, {proposal});
            if (ShowMessageBox(question, "", TMsgDlgType::mtInformation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) ==
                mrYes) {
                FNewSectionName = Cut(proposal, kNameLength);
                if (FComputeFromDimensions && FCurrentShape == 4)
                    RoepBereken(SteelPanelShown());
            }
        }
    }
    return BarsAgreeWithSection(FNewSectionName, CandidateRecord());
}

// The outline: no dimension below 0, and those it needs above 0 when the properties follow from them;
// otherwise the first that is not is named and selected.
bool TDlgID_375::DimensionsAreSound()
{
    const auto captions = DimensionRowCaptions(FCurrentShape);
    for (int row = 1; row <= DimensionRowCount; ++row) {
        const int k = DimensionOfRow(FCurrentShape, row);
        if (k == 0)
            continue;
        const double value = Real48ToDouble(FWorkDimensions[static_cast<size_t>(k - 1)]);
        const TDimensionRule rule = DimensionRule(FCurrentShape, k);
        int message = 0;
        if (rule != TDimensionRule::Any && value < 0)
            message = mtxValueNegative;
        else if (rule == TDimensionRule::Positive && FComputeFromDimensions && !(value > 0))
            message = mtxValueNotPositive;
        if (message == 0)
            continue;
        ShowMessageBox(MessageText(message, {captions[static_cast<size_t>(row - 1)]}), DialogCaption(),
                       TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, message);
        SelectDialogItemText(DimensionEditItem(row));
        return false;
    }
    return true;
}

int TDlgID_375::LargestDimensionItem() const
{
    int item = DimensionEditItem(1);
    double largest = -1;
    for (int row = 1; row <= DimensionRowCount; ++row) {
        const int k = DimensionOfRow(FCurrentShape, row);
        if (k == 0)
            continue;
        const double value = std::fabs(Real48ToDouble(FWorkDimensions[static_cast<size_t>(k - 1)]));
        if (value > largest) {
            largest = value;
            item = DimensionEditItem(row);
        }
    }
    return item;
}

void TDlgID_375::OkClicked()
{
    try {
        if (!CheckSectionName()) {
            ShowErrorNr(kMsgOtherSectionSameName);
            return;
        }
    } catch (const EOverflow&) {
        // Properties beyond what a record holds come from an outline without width or wall: say which; or
        // from a dimension too large for them.
        if (DimensionsAreSound())
            ShowInvalidItem(LargestDimensionItem(), kMsgBadValue);
        return;
    }
    int bad = 0;
    if (!FComputeBox->isChecked()) {
        bool passed = checkPosReal(43, 51, bad) && checkPosReal(84, 84, bad) && checkReal(87, 88, bad);
        if (!passed) {
            ShowInvalidItem(bad, kMsgBadProperty);
            return;
        }
    }
    // The first field refused, in the order the dialog shows them, is named and selected.
    int firstBad = 0;
    auto real = [this, &firstBad](int item) {
        int b = 0;
        if (firstBad == 0 && !checkReal(item, item, b))
            firstBad = item;
    };
    auto positive = [this, &firstBad](int item) {
        int b = 0;
        if (firstBad == 0 && !checkPosReal(item, item, b))
            firstBad = item;
    };
    for (int row = 1; row <= DimensionRowCount; ++row)
        real(DimensionEditItem(row));
    if (MaterialIsSteel()) {
        positive(kAlphaYItem);
        positive(kAlphaZItem);
        positive(kTwmItem);
        int checked = 0;
        GetACtl(kClassYItem, checked);
        if (checked == 1 && FSpinEdit1->value() == kClass4) {
            positive(kAceffItem);
            positive(kWeffYItem);
            real(keNYItem);
        }
        GetACtl(kClassZItem, checked);
        if (checked == 1 && FSpinEdit2->value() == kClass4) {
            positive(kAceffItem);
            positive(kWeffZItem);
            real(keNZItem);
        }
        real(kShearYItem);
        real(kShearZItem);
    }
    if (firstBad != 0) {
        ShowInvalidItem(firstBad, kMsgBadValue);
        return;
    }
    if (!DimensionsAreSound())
        return;
    if (FNewSectionName == "?") {
        ShowErrorNr(kMsgNameTheSection);
        return;
    }
    if (FCurrentShape == 20 && !Shape20IsValid(DimensionValues(FWorkDimensions))) {
        // The outline's first dimension must exceed twice the sum of its second and third.
        int item = DimensionEditItem(1);
        for (int row = 1; row <= DimensionRowCount; ++row)
            if (DimensionOfRow(FCurrentShape, row) == 1)
                item = DimensionEditItem(row);
        ShowInvalidItem(item, kMsgBadValue);
        return;
    }
    FConfirmed = true;
    FMayClose = true;
}

void TDlgID_375::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelpFor(kFormName, CurrentLanguage);
        return;
    }
    TMyDialog::keyPressEvent(event);
}

void TDlgID_375::done(int result)
{
    // The default button or Enter reach OK only through its checks; Escape and the close box cancel.
    if (result == QDialog::Accepted && !FConfirmed)
        return;
    if (result == QDialog::Accepted) {
        try {
            FEditedRecord = CandidateRecord();
        } catch (const EOverflow&) {
            FConfirmed = false;
            ShowInvalidItem(LargestDimensionItem(), kMsgBadValue);
            return;
        }
    } else {
        FConfirmed = false;
    }
    TMyDialog::done(result);
}

bool OpenSectionDialog(TFixedSectionRecord& Record)
{
    if (!EnsureMaterialLibraryFile())
        return false;
    std::vector<TFixedMaterialRecord> materials;
    try {
        ReadMaterialRecords(MaterialLibraryFileName);
        materials = MaterialRecordList;
    } catch (const EInOutError& e) {
        FreeMaterialRecords();
        ShowMessageBox(e.what(), "Veltrik", TMsgDlgType::mtError);
        return false;
    }
    FreeMaterialRecords();
    TDlgID_375 dialog(Record, std::move(materials), QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Record = dialog.EditedRecord();
    return true;
}

} // namespace veltrik
