#include "codes/forms/TCheckResultForm.h"

#include <QButtonGroup>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSize>
#include <QSizePolicy>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <exception>

#include "base/LanguageTable.h"
#include "base/MessageTexts.h"
#include "base/NumberText.h"
#include "base/UnitTable.h"
#include "base/forms/ControlTag.h"
#include "base/forms/QtFormPlacement.h"
#include "codes/LocalAxisNames.h"
#include "codes/SectionOptimiser.h"
#include "codes/TCheckNorm.h"
#include "codes/TPrintNorm.h"
#include "codes/forms/CheckResultDialogs.h"
#include "design/DesignCommands.h"
#include "mainwindow/ProjectReport.h"
#include "model/DesignTypes.h"
#include "model/ModelBlockSettings.h"
#include "model/NationalCodeDefaults.h"
#include "model/BarGeometry.h"
#include "model/BarSectionRecord.h"
#include "model/ByteImage.h"
#include "model/DesignTypes.h"
#include "model/ModelBlockSettings.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"
#include "model/TFixedMaterialRecord.h"
#include "platform/Messages.h"
#include "platform/forms/QtCanvas.h"

namespace veltrik {

namespace {

// Above this ratio a label that can overflow shows ">1000%".
constexpr double kOverflowRatio = 100000;

using R = TFixedSectionRecord;
constexpr QuantityCode kResultLength = 10001, kResultStress = 10041;
constexpr int kCheckPanelWidth = 300;

// The panel of the check buttons: as wide as it was laid out, and wider where a caption in the chosen
// language needs more, so that no button's caption is cut off.
class TCheckPanel : public QTabWidget {
public:
    using QTabWidget::QTabWidget;
    QSize sizeHint() const override { return AtLeastPanelWidth(QTabWidget::sizeHint()); }
    QSize minimumSizeHint() const override { return AtLeastPanelWidth(QTabWidget::minimumSizeHint()); }

private:
    static QSize AtLeastPanelWidth(QSize Size) { return {std::max(Size.width(), kCheckPanelWidth), Size.height()}; }
};

int16_t ResultMaterialKind(const TBarRecord& bar)
{
    return byteimage::Get<int16_t>(bar.Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind);
}

// A section as the dialog names it: group and name, or the name alone for a parametric or a user section.
QString SectionCaption(const TFixedSectionRecord& s, bool Blank)
{
    return QString::fromStdString(SectionDisplayName(s, Blank ? " " : ""));
}

} // namespace

QSize CheckResultDialogSize(const std::string& ObjectName)
{
    // Each code's dialog opens at its own size; a code without one opens at the size of the EN 1993-1-1
    // dialog. Where the fonts here need more room, the layout's minimum wins when the dialog is shown.
    static const struct {
        const char* Name;
        int Width, Height;
    } kSizes[] = {
        {"TEC3_2Form", 740, 577}, {"TBSForm", 624, 473},    {"TNENForm", 632, 514},
        {"TAISCForm", 756, 463},  {"TNSR10Form", 756, 463}, {"TAMSForm", 622, 463},
        {"TEA95Form", 622, 464},  {"TCM66BForm", 729, 472},
    };
    for (const auto& s : kSizes)
        if (ObjectName == s.Name)
            return {s.Width, s.Height};
    return {740, 577};
}

QWidget* SymbolWithSubscript(QLabel* Symbol, QLabel* Sub)
{
    const QString text = Symbol->text();
    const int blank = text.indexOf(' ');
    QString rest = blank < 0 ? QString() : text.mid(blank).simplified();
    if (rest.startsWith('='))
        rest = " " + rest;
    else if (!rest.isEmpty())
        rest = " " + rest.replace(QRegularExpression("\\s*=$"), " =");
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The layout's label keeps its text (the dialogs read and name it) but the row shows its parts; a
    // symbol has no translation, and the dialogs put the axis into it.
    Symbol->setParent(holder);
    Symbol->hide();
    SetControlTag(Symbol, kProgramSetTag);
    auto* letter = new QLabel(blank < 0 ? text : text.left(blank), holder);
    QFont small = Sub->font();
    small.setPointSizeF(small.pointSizeF() * 0.75);
    Sub->setFont(small);
    Sub->setContentsMargins(0, 0, 0, 0);
    Sub->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    row->addWidget(letter, 0, Qt::AlignVCenter);
    row->addWidget(Sub, 0, Qt::AlignBottom);
    auto* tail = new QLabel(rest, holder);
    row->addWidget(tail, 0, Qt::AlignVCenter);
    row->addStretch(1);
    return holder;
}

std::string RatioLabelName(const TCheckButton& Button)
{
    return Button.RatioLabel ? Button.RatioLabel : std::string("l") + Button.Name;
}

TCheckNoteBox::TCheckNoteBox(TCheckResultForm* form, QWidget* parent) : QWidget(parent), FForm(form)
{
    setObjectName("PaintBox1");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void TCheckNoteBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    TQtCanvas canvas(painter);
    // The box is as high as its note, so that the scroll area reaches the note's last line; never lower
    // than the room it has (the scroll area makes it that high).
    const int needed = FForm->PaintNote(canvas, width(), height());
    if (needed != minimumHeight())
        setMinimumHeight(needed);
}

TCheckResultForm::TCheckResultForm(const TCheckResultLayout& Layout, QWidget* parent)
    : TMyDialog(parent), FButtons(Layout.Buttons), FWriter(Layout.Writer),
      FUpperCaseRestraintAxis(Layout.UpperCaseRestraintAxis), FAppliesLateralLength(Layout.AppliesLateralLength)
{
    setObjectName(Layout.ObjectName);
    // The code's dialog names its code; a dialog that does not keeps this caption.
    setWindowTitle("Staafcontrole");
    resize(CheckResultDialogSize(Layout.ObjectName));
    auto* top = new QVBoxLayout(this);

    auto* info = new QGridLayout;
    const auto label = [this](const char* name, const QString& text = {}) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    lStaafNr = label("lStaafNr");
    lBeginknoopnr = label("lBeginknoopnr");
    lEindknoopnr = label("lEindknoopnr");
    lLengte = label("lLengte");
    lOr = label("lOr");
    lfy = label("lfy");
    Label17 = label("Label17");
    info->addWidget(lStaafNr, 0, 0);
    info->addWidget(lBeginknoopnr, 0, 1);
    info->addWidget(lEindknoopnr, 0, 2);
    info->addWidget(lLengte, 0, 3);
    info->addWidget(label("Label10", "Orientatie :"), 1, 0);
    info->addWidget(lOr, 1, 1);
    info->addWidget(label("Label19", "°"), 1, 2);
    auto* fy = new QHBoxLayout;
    fy->addWidget(SymbolWithSubscript(label("Label4", "f      ="), label("Label7", Layout.StrengthSubscript)));
    fy->addWidget(lfy);
    fy->addWidget(label("ID_21", "@10041"));
    info->addLayout(fy, 1, 3);
    info->addWidget(label("Label16", "Huidige sectie:"), 2, 0);
    info->addWidget(Label17, 2, 1, 1, 3);
    // The code the combinations follow: a check by one code on combinations made by another shows here.
    lCombinationCode = label("lCombinationCode");
    info->addWidget(lCombinationCode, 3, 0, 1, 4);
    top->addLayout(info);

    auto* body = new QHBoxLayout;
    PageControl1 = new TCheckPanel(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    Tabsheet2 = new QWidget;
    Tabsheet2->setObjectName("Tabsheet2");
    PageControl1->addTab(TabSheet1, "Controle sectie");
    PageControl1->addTab(Tabsheet2, "Knikcontrole");

    auto* g1 = new QGridLayout(TabSheet1);
    StabilityGrid = new QGridLayout(Tabsheet2);
    int lastSectionRow = 0, lastStabilityRow = 0;
    for (const TCheckHeading& h : Layout.Headings) {
        g1->addWidget(label(h.Name, h.Text), h.Row, 0, 1, 2);
        lastSectionRow = std::max(lastSectionRow, h.Row);
    }
    QButtonGroup* groups[2] = {new QButtonGroup(this), new QButtonGroup(this)};
    for (const TCheckButton& b : FButtons) {
        groups[b.Page - 1]->addButton(AddButton(b));
        (b.Page == 1 ? lastSectionRow : lastStabilityRow) = std::max(b.Page == 1 ? lastSectionRow : lastStabilityRow, b.Row);
    }
    g1->setRowStretch(lastSectionRow + 1, 1);
    for (const TCheckButton& b : FButtons)
        if (b.Detail == 1 || b.Detail == 20)
            Buttons[b.Name]->setChecked(true);

    QGridLayout* g2 = StabilityGrid;
    QLineEdit** const edits[5] = {&ely, &elz, &elg, &elmaxPos, &elmaxNeg};
    const char* const editNames[5] = {"ely", "elz", "elg", "elmaxPos", "elmaxNeg"};
    int row = lastStabilityRow + 2;
    for (int i = 0; i < 5; ++i, ++row) {
        const TLengthRowLabels& l = Layout.Lengths[i];
        QLabel* symbol = label(l.Label, l.Text);
        QLabel* sub = label(l.Sub, l.SubText);
        QLineEdit*& edit = *edits[i];
        edit = new QLineEdit(Tabsheet2);
        edit->setObjectName(editNames[i]);
        edit->setMinimumWidth(80);
        QLabel* unit = label(("ID_" + std::to_string(10 + i)).c_str(), "@10001");
        QWidget* symbolWithSub = SymbolWithSubscript(symbol, sub);
        g2->addWidget(symbolWithSub, row, 0, 1, 2);
        g2->addWidget(edit, row, 2);
        g2->addWidget(unit, row, 3);
        connect(edit, &QLineEdit::textEdited, this, [this] { elyChange(); });
        if (i == 2 && !Layout.ShowLateralLength) {
            // The lateral-torsional length is filled, read and applied, but not shown.
            for (QWidget* w : {symbolWithSub, static_cast<QWidget*>(edit), static_cast<QWidget*>(unit)})
                w->setVisible(false);
        }
    }
    ExtraRow = row;
    row += 2;
    Panel2 = new QPushButton(Tabsheet2);
    Panel2->setObjectName("Panel2");
    Panel2->setMinimumHeight(26);
    Label13 = new QLabel("Herbereken knikgevaar", Panel2);
    Label13->setObjectName("Label13");
    Label13->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* p2 = new QHBoxLayout(Panel2);
    p2->setContentsMargins(4, 2, 4, 2);
    p2->addWidget(Label13, 0, Qt::AlignCenter);
    connect(Panel2, &QPushButton::clicked, this, [this] { Panel2Click(); });
    g2->addWidget(Panel2, row, 0, 1, 3);
    BendingLengthButton = new QPushButton("L", Tabsheet2);
    BendingLengthButton->setObjectName("BendingLengthButton");
    BendingLengthButton->setToolTip("berekening kniklengtes");
    connect(BendingLengthButton, &QPushButton::clicked, this, [this] { BendingLengthButtonClick(); });
    g2->addWidget(BendingLengthButton, row, 3);
    g2->setRowStretch(row + 1, 1);
    SetPanel2Enabled(false);

    body->addWidget(PageControl1);
    NoteScroll = new QScrollArea(this);
    NoteScroll->setObjectName("NoteScroll");
    NoteScroll->setMinimumSize(400, 440);
    NoteScroll->setWidgetResizable(true);
    NoteScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PaintBox1 = new TCheckNoteBox(this, NoteScroll);
    NoteScroll->setWidget(PaintBox1);
    body->addWidget(NoteScroll, 1);
    top->addLayout(body, 1);

    auto* bottom = new QHBoxLayout;
    bottom->setObjectName("BottomRow");
    auto* preview = new QToolButton(this);
    preview->setObjectName("SpeedButton2");
    preview->setText("Afdruk...");
    connect(preview, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    bottom->addWidget(preview);
    auto* rtf = new QToolButton(this);
    rtf->setObjectName("SpeedButton14");
    rtf->setText("RTF");
    rtf->setToolTip("Berekeningsnota opslaan als RTF-file");
    connect(rtf, &QToolButton::clicked, this, [this] { SpeedButton14Click(); });
    bottom->addWidget(rtf);
    bottom->addStretch(1);
    Button1 = new QPushButton("OK", this);
    Button1->setObjectName("Button1");
    connect(Button1, &QPushButton::clicked, this, [this] {
        Button1Click();
        // The closing that follows applies nothing more: OK has applied the edits, or refused them.
        FOkApplied = true;
        accept();
    });
    bottom->addWidget(Button1);
    top->addLayout(bottom);

    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) { PageControl1Change(index); });
}

void TCheckResultForm::AddOptimalSectionButton()
{
    auto* bottom = findChild<QHBoxLayout*>("BottomRow");
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setText("Schat optimale sectie");
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    bottom->insertWidget(2, SpeedButton1);
    bottom->insertWidget(3, Label1);
}

QToolButton* TCheckResultForm::AddButton(const TCheckButton& B)
{
    QWidget* page = B.Page == 1 ? TabSheet1 : Tabsheet2;
    auto* grid = static_cast<QGridLayout*>(page->layout());
    auto* b = new QToolButton(page);
    b->setObjectName(B.Name);
    b->setText(B.Caption);
    b->setCheckable(true);
    b->setAutoExclusive(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* l = new QLabel("%", page);
    l->setObjectName(QString::fromStdString(RatioLabelName(B)));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(50);
    // The stability page shares its grid with the length rows (label, subscript, edit, unit).
    const int span = B.Page == 2 ? 3 : 1;
    grid->addWidget(b, B.Row, 0, 1, span);
    grid->addWidget(l, B.Row, span);
    const int detail = B.Detail;
    connect(b, &QToolButton::clicked, this, [this, detail] { SelectDetail(detail); });
    Buttons[B.Name] = b;
    RatioLabels[RatioLabelName(B)] = l;
    return b;
}

void TCheckResultForm::SetPanel2Enabled(bool On)
{
    QPalette p = Label13->palette();
    p.setColor(QPalette::WindowText, On ? Qt::black : Qt::gray);
    Label13->setPalette(p);
    Panel2->setEnabled(On);
    Label13->setEnabled(On);
}

int TCheckResultForm::NoteOf(int32_t N) const
{
    for (const TCheckButton& b : FButtons)
        if (b.Detail == N)
            return b.Note;
    return -1;
}

void TCheckResultForm::SelectDetail(int32_t N)
{
    Detail = N;
    PaintBox1->update();
}

int TCheckResultForm::PaintNote(ICanvas& Canvas, int Width, int Height)
{
    const int note = NoteOf(Detail);
    TCheckNorm* check = CheckObject();
    if (!check || note < 0 || !FWriter)
        return 0;
    const std::unique_ptr<TPrintNorm> writer = FWriter(check, &Canvas, 1.0, Width, Height, 0, 0, 0, 0);
    // The dialog's box is narrower than a page: the note takes the dialog's font.
    writer->PrintNote(note);
    // Outside a printed note the writer never starts a new page: its cursor is below the last line.
    return writer->NextLineY();
}

void TCheckResultForm::FillResultLabels()
{
    const TCheckNorm* check = CheckObject();
    if (!check)
        return;
    for (const TCheckButton& b : FButtons) {
        const double r = check->GoverningRatio[b.RatioCheck];
        std::string text;
        if (r == NotComputable) {
            text = "? %";
        } else if (r == NoSuchCheck) {
            text = "0%";
        } else if (ShowsOverflow(b) && r > kOverflowRatio) {
            text = ">1000%";
        } else {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.0f%%", r * 100);
            text = buffer;
        }
        RatioLabels[RatioLabelName(b)]->setText(QString::fromStdString(text));
    }
}

void TCheckResultForm::SelectPage(int Kind)
{
    if (Kind != 1 && Kind != 2)
        return;
    const int detail = Kind == 1 ? 1 : 20;
    PageControl1->setCurrentWidget(Kind == 1 ? TabSheet1 : Tabsheet2);
    for (const TCheckButton& b : FButtons)
        if (b.Detail == detail)
            Buttons[b.Name]->setChecked(true);
    SelectDetail(detail);
}

void TCheckResultForm::showEvent(QShowEvent* event)
{
    TMyDialog::showEvent(event);
    const bool first = !FActivated;
    FormActivate();
    if (first && FActivated) {
        // The layout was measured with the captions as designed; the values just filled in may need less
        // room, so the dialog opens at its own size again wherever that now holds everything.
        layout()->activate();
        resize(CheckResultDialogSize(objectName().toStdString()));
    }
    // Placed at its first size, the dialog grew with its values and captions: it is pulled back onto the
    // screen so that no formula of the note lies beyond its edge.
    KeepWithinScreen(this);
}

void TCheckResultForm::FormActivate()
{
    // Set up once, on the first activation.
    TCheckNorm* check = CheckObject();
    if (FActivated || !check)
        return;
    FActivated = true;
    FSettingUp = true;
    // The window's captions took the chosen language as it began to show (before this handler), so the
    // axes' names go into translated captions.
    SetAxisCaptions();
    // The restraint spacings name the axis they bend about.
    const QString z = QString::fromStdString(FUpperCaseRestraintAxis ? UpperCase(LocalAxisName(2)) : LocalAxisName(2));
    for (QLabel* l : Tabsheet2->findChildren<QLabel*>()) {
        QString text = l->text();
        if (text.contains("M>0") || text.contains("M<0"))
            l->setText(text.replace("M>0", z + "'>0").replace("M<0", z + "'<0"));
    }
    const QString lengthUnit = QString::fromStdString(UnitTable[kResultLength - kFirstQuantityCode].Label);
    for (const char* u : {"ID_10", "ID_11", "ID_12", "ID_13", "ID_14"})
        findChild<QLabel*>(u)->setText(lengthUnit);
    findChild<QLabel*>("ID_21")->setText(QString::fromStdString(UnitTable[kResultStress - kFirstQuantityCode].Label));
    FillResultLabels();
    const double shownMm[5] = {check->Ly, check->Lz, check->Lg, check->L1Pos, check->L1Neg};
    for (int i = 0; i < 5; ++i)
        ShowLength(i, shownMm[i] / 1000);
    if (const TBarRecord* bar = BarOfTable(check->BarNo)) {
        lStaafNr->setText(QString::number(check->BarNo));
        lBeginknoopnr->setText(QString::number(bar->StartNode));
        lEindknoopnr->setText(QString::number(bar->EndNode));
        char angle[64];
        std::snprintf(angle, sizeof angle, "%.1f", bar->RotationAngle * 180 / 3.1415926535898);
        lOr->setText(angle);
        Label17->setText(SectionCaption(bar->Section, true));
    }
    lLengte->setText(QString::fromStdString(FormatQuantity(kResultLength, check->L / 1000)) + " " + lengthUnit);
    lCombinationCode->setText(QString::fromStdString(GetIndexedText(20459 / 50, 20459 % 50) + " " +
                                                     CombinationCodeText(SteelCodeId)));
    FillOwnValues();
    LengthsEdited = false;
    SetPanel2Enabled(false);
    BendingLengthButton->setVisible(true);
    BendingLengthButton->setEnabled(true);
    BendingLengthButton->setToolTip(QString::fromStdString(GetIndexedText(-1, 13316)));
    FSettingUp = false;
}

void TCheckResultForm::PageControl1Change(int index)
{
    QWidget* page = PageControl1->widget(index);
    for (const TCheckButton& b : FButtons) {
        QToolButton* button = Buttons[b.Name];
        if (button->isChecked() && button->parentWidget() == page)
            SelectDetail(b.Detail);
    }
}

void TCheckResultForm::elyChange()
{
    if (FSettingUp)
        return;
    LengthsEdited = true;
    SetPanel2Enabled(true);
}

bool TCheckResultForm::ReadLengths(double (&Values)[5])
{
    QLineEdit* const edits[5] = {ely, elz, elg, elmaxPos, elmaxNeg};
    bool ok = true;
    const auto refuse = [&](QLineEdit* e) {
        MessageUi().Beep();
        e->selectAll();
        e->setFocus();
        ok = false;
    };
    const auto used = [&](int i) { return i != 2 || FAppliesLateralLength; };
    try {
        for (int i = 0; i < 5; ++i)
            if (used(i) && !IsRealText(edits[i]->text().toStdString()))
                refuse(edits[i]);
    } catch (const std::exception& e) {
        ShowMessage(MessageText(mtxCheckNoteFailed, {"h1", e.what()}));
        return false;
    }
    if (!ok)
        return false;
    try {
        for (int i = 0; i < 5; ++i) {
            const std::string text = edits[i]->text().toStdString();
            // An edit left as shown keeps the length it was given; only a typed one is read from its text.
            Values[i] = !used(i) ? 0 : text == FShownText[i] ? FShownValue[i] : TextToQuantity(kResultLength, text);
        }
        BeforeLengthsApplied();
        for (int i = 0; i < 5; ++i)
            if (used(i) && !(Values[i] > 0))
                refuse(edits[i]);
        if (ok && !ReadOwnValues())
            ok = false;
    } catch (const std::exception& e) {
        ShowMessage(MessageText(mtxCheckNoteFailed, {"h2", e.what()}));
        return false;
    }
    return ok;
}

void TCheckResultForm::ResetResults(TCheckNorm& Check)
{
    Check.ResetForRecheck();
}

std::string TCheckResultForm::HandOverName(int32_t) const
{
    return {};
}

std::string DesignTypeCaption(int32_t Key)
{
    const auto& types = MemberDesignSettings.DesignTypes;
    if (Key < 1 || Key > static_cast<int32_t>(types.size()))
        return {};
    return DesignTypeNameOf(types[static_cast<size_t>(Key - 1)]);
}

QString FormatButtonCaption(QString Caption, std::initializer_list<std::string> Args)
{
    for (const std::string& a : Args) {
        const int at = Caption.indexOf(QRegularExpression("%[sS]"));
        if (at < 0)
            break;
        Caption.replace(at, 2, QString::fromStdString(a));
    }
    return Caption;
}

void TCheckResultForm::HandOver(int32_t Key, const double (&Values)[5], bool SameMaterial, bool Recheck)
{
    const TCheckNorm* own = CheckObject();
    const TBarRecord* selfBar = BarOfTable(own->BarNo);
    const double selfLength = selfBar ? BarLength(own->BarNo) : 0;
    if (!selfBar || !(selfLength > 0))
        return;
    for (int32_t i = 1; i <= BarCount; ++i) {
        const TBarRecord* bar = BarTable[i];
        if (!bar || HandOverKey(*bar) != Key)
            continue;
        if (SameMaterial && ResultMaterialKind(*bar) != ResultMaterialKind(*selfBar))
            continue;
        // Only bars checked to this code take the lengths: a bar without a check object (concrete, a section
        // that cannot be checked) or one checked to another code has none of these to set.
        TCheckNorm* check = FindBarCheck(i);
        if (!IsOwnCheck(check))
            continue;
        try {
            const double f = 1000 * BarLength(i) / selfLength;
            check->SetBucklingLengths(Values[0] * f, Values[1] * f);
            if (FAppliesLateralLength)
                check->SetLateralBucklingLength(Values[2] * f);
            check->SetRestraintSpacingPositive(Values[3] * f);
            check->SetRestraintSpacingNegative(Values[4] * f);
            HandOverOwn(*check);
            if (!Recheck)
                continue;
            ResetResults(*check);
            RecheckBarAllCombinations(i);
        } catch (...) {
            // An error of one bar leaves the others to be handed over.
        }
    }
}

bool TCheckResultForm::AskHandOver(int32_t Key)
{
    const std::string question =
        NoteText(49) + "\n\r" + NoteText(50) + std::to_string(Key) + ": " + HandOverName(Key) + ") ?";
    return ShowMessageBox(question, NoteText(48), TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) ==
           mrYes;
}

void TCheckResultForm::BendingLengthButtonClick()
{
    const TCheckNorm* check = CheckObject();
    if (!check)
        return;
    double ly = 0, lz = 0;
    if (!ComputeBarBucklingLengths(check->BarNo, ly, lz))
        return;
    ShowLength(0, ly);
    ShowLength(1, lz);
    elyChange();
}

void TCheckResultForm::ShowLength(int Index, double Metres)
{
    QLineEdit* const edits[5] = {ely, elz, elg, elmaxPos, elmaxNeg};
    FShownText[Index] = FormatQuantity(kResultLength, Metres);
    FShownValue[Index] = Metres;
    edits[Index]->setText(QString::fromStdString(FShownText[Index]));
}

void TCheckResultForm::SpeedButton2Click()
{
    if (const TCheckNorm* check = CheckObject())
        PreviewCheckReport(check->BarNo, true, true);
}

void TCheckResultForm::SpeedButton14Click()
{
    if (const TCheckNorm* check = CheckObject())
        SaveCheckReportFromDialog(this, check->BarNo);
}

void TCheckResultForm::SpeedButton1Click()
{
    TCheckNorm* check = CheckObject();
    if (!check || !Label1)
        return;
    // Both ratios, a target of 1.0 and a search of the height from 10 to 1000 mm in steps of 10 mm for
    // the parametric sections.
    const TOptimisationSetting setting{false, 10.0, 1000.0, 10.0, 0};
    check->EstimateOptimalSection(ocBoth, setting, AskAtLargestSection, AskAtSmallestSection, 1.0);
    Label1->setText(SectionCaption(check->OptimalSection, false).left(30));
}

void TCheckResultForm::done(int result)
{
    // Lengths edited but not applied are applied on closing, once: not again after OK applied them, nor
    // while they are being applied (a code that refuses the re-check may close the dialog from there).
    if (Panel2->isEnabled() && !FOkApplied && !FApplying)
        Panel2Click();
    FOkApplied = false;
    TMyDialog::done(result);
}

void TCheckResultForm::Panel2Click()
{
    ApplyEditedLengths(true);
}

void TCheckResultForm::ApplyEditedLengths(bool SameMaterial)
{
    TCheckNorm* check = CheckObject();
    if (!check || FApplying)
        return;
    FApplying = true;
    struct TApplied {
        bool& Flag;
        ~TApplied() { Flag = false; }
    } applied{FApplying};
    try {
        double v[5] = {};
        if (!ReadLengths(v))
            return;
        TRecheckAnswer answer = TRecheckAnswer::Recheck;
        try {
            check->SetBucklingLengths(v[0] * 1000, v[1] * 1000);
            if (FAppliesLateralLength)
                check->SetLateralBucklingLength(v[2] * 1000);
            check->SetRestraintSpacingPositive(v[3] * 1000);
            check->SetRestraintSpacingNegative(v[4] * 1000);
            answer = MayRecheck();
            if (answer == TRecheckAnswer::Nothing)
                return;
            if (answer == TRecheckAnswer::Recheck) {
                ResetResults(*check);
                FillResultLabels();
                PaintBox1->update();
                try {
                    RecheckBarAllCombinations(check->BarNo);
                } catch (const std::exception& e) {
                    ShowMessage(MessageText(mtxCheckNoteFailed, {"h3", e.what()}));
                }
                FillResultLabels();
                PaintBox1->update();
                LengthsEdited = false;
                SetPanel2Enabled(false);
            }
        } catch (const std::exception& e) {
            ShowMessage(MessageText(mtxCheckNoteFailed, {"h4", e.what()}));
            return;
        }
        try {
            // A refused re-check still hands the lengths to the bars grouped with this one; they are not
            // re-checked either.
            const TBarRecord* bar = BarOfTable(check->BarNo);
            const int32_t key = bar ? HandOverKey(*bar) : 0;
            if (key != 0 && AskHandOver(key)) {
                HandOver(key, v, SameMaterial, answer == TRecheckAnswer::Recheck);
                FillResultLabels();
                PaintBox1->update();
            }
        } catch (const std::exception& e) {
            ShowMessage(MessageText(mtxCheckNoteFailed, {"h5", e.what()}));
        }
    } catch (...) {
        ShowMessage(NoteText(51));
    }
}

void TCheckResultForm::Button1Click()
{
    const TCheckNorm* check = CheckObject();
    if (!check || !(LengthsEdited || Panel2->isEnabled()))
        return;
    // OK applies the edited lengths as the recompute does, with its own choice of bars to hand them to: one
    // question, one re-check of each bar.
    ApplyEditedLengths(OkHandsOverSameMaterialOnly());
}

} // namespace veltrik
