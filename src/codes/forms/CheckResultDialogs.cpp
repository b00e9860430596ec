#include "codes/forms/CheckResultDialogs.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

#include "base/forms/TMyDialog.h"
#include "base/forms/ControlTag.h"
#include "base/forms/DialogItemMaker.h"
#include "base/ContextHelp.h"
#include "base/DialogFolder.h"
#include "base/DialogItems.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/UnitTable.h"
#include "codes/CheckReportRtf.h"
#include "codes/LocalAxisNames.h"
#include "codes/SteelCheckTextsEC3Env.h"
#include "codes/TCheckNorm.h"
#include "codes/forms/TCheckListBox.h"
#include "design/DesignCommands.h"
#include "mainwindow/ProjectReport.h"
#include "model/BarGeometry.h"
#include "model/ByteImage.h"
#include "model/FileState.h"
#include "model/MemberLength.h"
#include "model/StructureTables.h"
#include "model/UndoSnapshot.h"
#include "platform/Messages.h"
#include "model/BarSectionRecord.h"
#include "model/ComputedLengths.h"

namespace veltrik {

namespace {

using R = TFixedSectionRecord;

constexpr QuantityCode kNumber = 10000, kLength = 10001, kAngle = 10003;
constexpr int kSteelKind = 1;
constexpr int kBeepType = 5;
constexpr int kNoValidSpacing = 128;
constexpr int kNoValidLength = 129;
// The undo action of changed buckling lengths.
constexpr int32_t kUndoBucklingLengths = 28;
// A length that differs from the opening one by more than this (m or factor) makes the ratios stale.
constexpr double kLengthChanged = 0.01;
// A length or factor that differs by more than this from the opening value was changed in the bar.
constexpr double kBarValueChanged = 1e-5;
// Left margin of the text column and the icon.
constexpr int kTextColumn = 15;
// Edit and unit-label items of the four lengths (kinds 1..4).
constexpr int kEditItems[4] = {9, 10, 11, 21};
constexpr int kUnitItems[4] = {12, 13, 16, 26};
constexpr int kHingedEnds = 17, kFreeWarping = 18;

std::string Unit(QuantityCode code)
{
    return UnitTable[code - kFirstQuantityCode].Label;
}

QLabel* Label(QWidget* parent, int itemNr, const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    if (itemNr > 0)
        label->setObjectName(DialogItemName(itemNr));
    return label;
}

QToolButton* ToolButton(QWidget* parent, const char* name, const char* text)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(QString::fromUtf8(text));
    return b;
}

// The result icon: a small filled marker left of the row of the detailed check, a third of a row down.
void DrawIcon(QPainter& p, int row, int h)
{
    const int y = row * h + h / 3 + 4;
    const QPoint points[3] = {QPoint(5, y - 4), QPoint(10, y), QPoint(5, y + 4)};
    p.save();
    p.setBrush(Qt::black);
    p.setPen(Qt::black);
    p.drawPolygon(points, 3);
    p.restore();
}

void DrawRow(QPainter& p, int row, int h, int width, int kind)
{
    QFont font = p.font();
    font.setBold(kind == SteelCheckTexts.GoverningCheckKind);
    p.setFont(font);
    const QRect line(kTextColumn, row * h, width - kTextColumn - 4, h);
    p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(SteelCheckTexts.CheckKindLabels[kind]));
    p.drawText(line, Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(SteelCheckTexts.CheckRatioLines[kind]));
    font.setBold(false);
    p.setFont(font);
}

void DrawHeading(QPainter& p, int row, int h, int width, int kind)
{
    QFont font = p.font();
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(kTextColumn, row * h, width - kTextColumn, h), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(GetIndexedText(460, 12) + " : " +
                                      (kind >= 1 && kind <= 12 ? SteelCheckTexts.CheckKindLabels[kind] : "")));
    font.setBold(false);
    p.setFont(font);
}

void DrawDetail(QPainter& p, int top, int h, int width, int count)
{
    for (int i = 1; i <= count; ++i)
        p.drawText(QRect(kTextColumn, top + (i - 1) * h, width - kTextColumn - 4, h), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(SteelCheckTexts.CheckDetailLines[i]));
}

QPushButton* OkButton(QWidget* parent)
{
    auto* ok = new QPushButton("OK", parent);
    ok->setObjectName(DialogItemName(1));
    return ok;
}

QToolButton* PreviewButton(QWidget* parent, int32_t bar)
{
    QToolButton* b = ToolButton(parent, "SpeedButton1", "Afdruk...");
    QObject::connect(b, &QToolButton::clicked, parent, [bar] { PreviewCheckReport(bar, true, true); });
    return b;
}

TCheckReportSaveDialog& SaveDialogSlot()
{
    static TCheckReportSaveDialog slot;
    return slot;
}

std::function<std::string()>& IniFileSlot()
{
    static std::function<std::string()> slot;
    return slot;
}

const char* const kRtfFilter = "Rich Text Format (Word >2000) (*.RTF *.rtf);;Rich Text Format (*.RTF *.rtf)";
const char* const kFolderSection = "Open dialogs";
const char* const kFolderKey = "AllFiles";

// The save dialog of the program: the folder and filter of the last save, default extension "RTF".
bool QtSaveDialog(QWidget* parent, TCheckReportSaveChoice& choice)
{
    const std::string ini = IniFileSlot() ? IniFileSlot()() : std::string();
    QFileDialog dialog(parent);
    dialog.setObjectName("SaveDialog1");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("RTF");
    const QStringList filters = QString::fromUtf8(kRtfFilter).split(";;");
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters[choice.FirstFilter ? 0 : 1]);
    if (!ini.empty())
        dialog.setDirectory(QString::fromStdString(
            LoadDialogFolder(ini, kFolderSection, kFolderKey, "", "", QDir::currentPath().toStdString())));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    choice.FileName = dialog.selectedFiles().first().toStdString();
    choice.FirstFilter = dialog.selectedNameFilter() == filters[0];
    if (!ini.empty())
        SaveDialogFolder(ini, kFolderSection, kFolderKey, "", "", choice.FileName);
    return true;
}

QToolButton* SaveRtfButton(QWidget* parent, int32_t bar)
{
    QToolButton* b = ToolButton(parent, "SpeedButtonRtf", "Berekeningsnota opslaan als RTF-file");
    b->setToolTip(b->text());
    QObject::connect(b, &QToolButton::clicked, parent, [parent, bar] { SaveCheckReportFromDialog(parent, bar); });
    return b;
}

// The help button, and F1 from anywhere in the dialog opening the same page.
QToolButton* HelpButton(QWidget* parent, const std::string& name)
{
    QToolButton* help = ToolButton(parent, "SBHelp", "?");
    QObject::connect(help, &QToolButton::clicked, parent, [name] { ShowHelpFor(name, CurrentLanguage); });
    InstallHelpKey(parent, name);
    return help;
}

TDialogItemSet ItemSet(const std::vector<int>& items)
{
    TDialogItemSet set;
    for (int i : items)
        if (i >= 0 && i <= kMaxDialogItem)
            set.set(static_cast<size_t>(i));
    return set;
}

// The 1-based row a click at height Y falls on: row r is drawn from r x h to (r + 1) x h.
int RowOfClick(int Y, int h)
{
    return Y / h;
}

} // namespace

// The plain RTF filter until a save chooses the Word one; every check dialog offers the last choice.
bool RtfFirstFilterChosen = false;

void SetCheckReportSaveDialog(TCheckReportSaveDialog Dialog)
{
    SaveDialogSlot() = std::move(Dialog);
}

void SetCheckReportIniFile(std::function<std::string()> IniFile)
{
    IniFileSlot() = std::move(IniFile);
}

bool SaveCheckReportFromDialog(QWidget* Parent, int32_t Bar)
{
    TCheckReportSaveChoice choice;
    choice.FirstFilter = RtfFirstFilterChosen;
    const bool chosen = SaveDialogSlot() ? SaveDialogSlot()(Parent, choice) : QtSaveDialog(Parent, choice);
    if (!chosen || choice.FileName.empty())
        return false;
    RtfFirstFilterChosen = choice.FirstFilter;
    return SaveCheckReportRtf(choice.FileName, Bar, choice.FirstFilter) == TCheckReportSave::Saved;
}

namespace checkdialog {

bool IsSteelBar(int32_t bar)
{
    const TFixedSectionRecord& r = BarTable[bar]->Section;
    return byteimage::Get<int16_t>(r.Bytes, R::kMaterial + TFixedMaterialRecord::kKind) == kSteelKind;
}

std::string BarCaption(const std::string& format, int32_t bar)
{
    std::string text = format;
    const TBarRecord& b = *BarTable[bar];
    const std::string values[3] = {std::to_string(bar), std::to_string(b.StartNode), std::to_string(b.EndNode)};
    for (int k = 0; k < 3; ++k) {
        const std::string mark = "^" + std::to_string(k);
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + values[k].size()))
            text.replace(at, mark.size(), values[k]);
    }
    return text;
}

std::string SectionText(int32_t bar)
{
    return SectionDisplayName(BarTable[bar]->Section, "-");
}

std::string RotationText(int32_t bar)
{
    const double angle = BarTable[bar]->RotationAngle;
    return FormatQuantityShort(kAngle, angle) + " " + Unit(kAngle);
}

} // namespace checkdialog

// ---- section dialogs ----

TSectionCheckDialogBase::TSectionCheckDialogBase(int32_t Bar, const char* Name, int ListItem, TCheckListLayout Layout,
                                                 const std::vector<std::pair<int, const char*>>& TextItems,
                                                 QWidget* parent)
    : TMyDialog(parent), FBar(Bar), FLayout(std::move(Layout))
{
    setObjectName(Name);
    setWindowTitle(QString::fromUtf8("Weerstandskontrole staaf ^0 (knoop ^1 - knoop ^2) :"));
    FList = new TCheckListBox(this);
    FList->setObjectName(DialogItemName(ListItem));
    FList->setMinimumSize(520, 18 * FLayout.RowDivisor + 12);
    FList->OnPaint = [this](QPainter& p) { Paint(p); };
    FList->OnMouseDown = [this](int y) { ClickList(y); };
    auto* ok = OkButton(this);
    connect(ok, &QPushButton::clicked, this, [this] { done(mrOk); });
    auto* top = new QVBoxLayout;
    for (const auto& [item, text] : TextItems)
        top->addWidget(Label(this, item, text));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PreviewButton(this, Bar));
    buttons->addWidget(SaveRtfButton(this, Bar));
    buttons->addWidget(HelpButton(this, Name));
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(FList, 1);
    main->addLayout(buttons);
}

void TSectionCheckDialogBase::AppendToItem(int Item, const std::string& Value)
{
    std::string text;
    GetATItem(Item, text);
    SetATItem(Item, text + " " + Value);
}

void TSectionCheckDialogBase::Open(int DialogNumber, const std::vector<int>& TranslatedItems,
                                   const std::string& Caption)
{
    DialogTextItems = ItemSet(TranslatedItems);
    const QString design = windowTitle();
    SetTaalStrings(DialogNumber);
    if (windowTitle().isEmpty())
        setWindowTitle(design); // no translation of the caption in the language file
    // An empty Caption keeps the dialog's own (translated) caption.
    const std::string caption = Caption.empty() ? windowTitle().toStdString() : Caption;
    setWindowTitle(QString::fromStdString(checkdialog::BarCaption(caption, FBar)));
    BuildTexts();
    if (QWidget* help = findChild<QWidget*>("SBHelp"))
        help->setVisible(HasHelpFor(objectName().toStdString(), CurrentLanguage));
}

int TSectionCheckDialogBase::RowHeight() const
{
    return std::max(1, (FList->height() - 12) / FLayout.RowDivisor);
}

void TSectionCheckDialogBase::Paint(QPainter& p)
{
    const int h = RowHeight(), w = FList->width();
    const int rows = static_cast<int>(FLayout.Kinds.size());
    for (int row = 1; row <= rows; ++row)
        DrawRow(p, row, h, w, FLayout.Kinds[static_cast<size_t>(row - 1)]);
    const int kind = SteelCheckTexts.CheckDetailKind;
    DrawHeading(p, rows + 1, h, w, kind);
    DrawDetail(p, (rows + 2) * h + 12, h, w, FLayout.DetailCount);
    for (int row = 1; row <= rows; ++row)
        if (FLayout.Kinds[static_cast<size_t>(row - 1)] == kind)
            DrawIcon(p, row, h);
}

void TSectionCheckDialogBase::ClickList(int Y)
{
    const int row = RowOfClick(Y, RowHeight());
    if (row < 1 || row > static_cast<int>(FLayout.Kinds.size()))
        return;
    const int k = FLayout.Kinds[static_cast<size_t>(row - 1)];
    if (k == SteelCheckTexts.CheckDetailKind)
        return;
    SteelCheckTexts.CheckDetailKind = k;
    BuildDetailText();
    FList->update();
}

// ---- stability dialogs ----

TStabilityCheckDialogBase::TStabilityCheckDialogBase(int32_t Bar, const char* Name, TCheckListLayout Layout,
                                                     bool EndFactors,
                                                     const std::vector<std::pair<int, const char*>>& TextItems,
                                                     QWidget* parent)
    : TMyDialog(parent), FBar(Bar), FLayout(std::move(Layout)), FEndFactors(EndFactors)
{
    setObjectName(Name);
    setWindowTitle(QString::fromUtf8("Knikkontrole staaf ^0 (knoop ^1 - knoop ^2) :"));
    auto* grid = new QGridLayout;
    const auto edit = [this](int itemNr) {
        auto* e = new QLineEdit(this);
        e->setObjectName(DialogItemName(itemNr));
        e->setAlignment(Qt::AlignRight);
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 16);
        connect(e, &QLineEdit::textEdited, this, [this, itemNr] { Behandel(itemNr); });
        return e;
    };
    grid->addWidget(Label(this, 8, "kniklengte rond y'-as :"), 0, 0, 1, 2);
    grid->addWidget(edit(9), 0, 2);
    grid->addWidget(Label(this, 12, "@10001"), 0, 3);
    grid->addWidget(Label(this, 14, "kniklengte rond z'-as :"), 1, 0, 1, 2);
    grid->addWidget(edit(10), 1, 2);
    grid->addWidget(Label(this, 13, "@10001"), 1, 3);
    grid->addWidget(Label(this, 15, "torsieknik belemmeringen :"), 2, 0);
    auto* label2 = Label(this, 0, "M>0");
    label2->setObjectName("Label2");
    grid->addWidget(label2, 2, 1);
    grid->addWidget(edit(11), 2, 2);
    grid->addWidget(Label(this, 16, "st."), 2, 3);
    auto* label3 = Label(this, 0, "M<0");
    label3->setObjectName("Label3");
    grid->addWidget(label3, 3, 1);
    grid->addWidget(edit(21), 3, 2);
    grid->addWidget(Label(this, 26, "st."), 3, 3);
    QToolButton* lengths = ToolButton(this, "BendingLengthButton", "...");
    connect(lengths, &QToolButton::clicked, this, [this] { BendingLengthButtonClick(); });
    grid->addWidget(lengths, 0, 4);
    for (int k = 0; k < 4; ++k) {
        auto* inUse = new QLabel(this);
        inUse->setObjectName(QStringLiteral("LengthInUse%1").arg(k + 1));
        SetControlTag(inUse, kProgramSetTag); // a length, set as the lengths change
        grid->addWidget(inUse, k, 5);
        FLengthInUse[static_cast<size_t>(k)] = inUse;
    }
    // Where the lengths the check used come from: computed for an unbraced or a braced structure, or entered.
    FLengthSource = new QLabel(this);
    FLengthSource->setObjectName(QStringLiteral("LengthSource"));
    SetControlTag(FLengthSource, kProgramSetTag);
    grid->addWidget(FLengthSource, 6, 0, 1, 6);
    grid->setColumnStretch(6, 1);
    if (FEndFactors) {
        const auto box = [this](int itemNr, const char* text) {
            auto* b = new QCheckBox(QString::fromUtf8(text), this);
            b->setObjectName(DialogItemName(itemNr));
            connect(b, &QCheckBox::clicked, this, [this, itemNr] { Behandel(itemNr); });
            return b;
        };
        grid->addWidget(box(kHingedEnds, "eindpunten scharnierend (k = 1)"), 4, 0, 1, 4);
        grid->addWidget(box(kFreeWarping, "eindpunten torsie-vrij (kw = 1)"), 5, 0, 1, 4);
    }

    FList = new TCheckListBox(this);
    FList->setObjectName(DialogItemName(20));
    FList->setMinimumSize(560, 18 * FLayout.RowDivisor + 12);
    FList->OnPaint = [this](QPainter& p) { Paint(p); };
    FList->OnMouseDown = [this](int y) { ClickList(y); };

    auto* recheck = new QPushButton(QString::fromUtf8("herbereken knikgevaar"), this);
    recheck->setObjectName(DialogItemName(19));
    connect(recheck, &QPushButton::clicked, this, [this] { Behandel(19); });
    auto* ok = OkButton(this);
    connect(ok, &QPushButton::clicked, this, [this] { Behandel(1); });
    auto* cancel = new QPushButton("Annuleer", this);
    cancel->setObjectName(DialogItemName(2));
    connect(cancel, &QPushButton::clicked, this, [this] { Behandel(2); });
    QToolButton* hidden = ToolButton(this, "SpeedButton2", "Wijzigen Knik en Kip-lengtes");
    hidden->setVisible(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PreviewButton(this, Bar));
    buttons->addWidget(SaveRtfButton(this, Bar));
    buttons->addWidget(HelpButton(this, Name));
    buttons->addWidget(recheck);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* main = new QVBoxLayout(this);
    for (const auto& [item, text] : TextItems)
        main->addWidget(Label(this, item, text));
    main->addLayout(grid);
    main->addWidget(FList, 1);
    main->addLayout(buttons);
}

void TStabilityCheckDialogBase::AppendToItem(int Item, const std::string& Value)
{
    std::string text;
    GetATItem(Item, text);
    SetATItem(Item, text + " " + Value);
}

void TStabilityCheckDialogBase::Open(int DialogNumber, const std::vector<int>& TranslatedItems,
                                     const std::string& Caption, const std::string& RestraintCaption)
{
    FReady = FApply = false;
    DialogTextItems = ItemSet(TranslatedItems);
    SetTaalStrings(DialogNumber);
    setWindowTitle(QString::fromStdString(checkdialog::BarCaption(Caption, FBar)));
    const std::string y = LocalAxisName(1), z = LocalAxisName(2);
    SetATItem(15, RestraintCaption + " :");
    SetATItem(8, FormatOneString(GetLanguageText(DialogNumber, 8, CurrentLanguage), y));
    SetATItem(14, FormatOneString(GetLanguageText(DialogNumber, 14, CurrentLanguage), z));
    if (auto* l = findChild<QLabel*>("Label2"))
        l->setText(QString::fromStdString(z + "'>0"));
    if (auto* l = findChild<QLabel*>("Label3"))
        l->setText(QString::fromStdString(z + "'<0"));
    DialogUnitItems = MakeDialogItemSet({12, 13});
    SetEenhedenItems();
    std::string unit;
    GetATItem(12, unit);
    SetATItem(16, unit);
    SetATItem(26, unit);
    const TBarRecord& bar = *BarTable[FBar];
    FCurrent.Value = {bar.BucklingLengthY, bar.BucklingLengthZ, bar.LateralLengthPositive, bar.LateralLengthNegative};
    FCurrent.Bits = bar.LengthBasis;
    FCurrent.K = bar.LateralFactorK;
    FCurrent.Kw = bar.LateralFactorKw;
    ShowLengths();
    FOpening = FCurrent;
    if (FEndFactors) {
        // Checked when the factor is 1 (k - 0.1 rounds to 1, half to even as the stored files expect).
        const auto one = [](double f) { return std::nearbyint(f - 0.1) == 1; };
        if (auto* b = qobject_cast<QCheckBox*>(DialogItem(kHingedEnds)))
            b->setChecked(one(FCurrent.K));
        if (auto* b = qobject_cast<QCheckBox*>(DialogItem(kFreeWarping)))
            b->setChecked(one(FCurrent.Kw));
    }
    SelectDialogItemText(9);
    BuildLabels();
    SteelCheckTexts.GoverningCheckKind = 1;
    SteelCheckTexts.CheckRatiosStale = false;
    DisableDItem(19);
    BuildRatioTexts();
    BuildDetailText();
    if (QWidget* help = findChild<QWidget*>("SBHelp"))
        help->setVisible(HasHelpFor(objectName().toStdString(), CurrentLanguage));
    FReady = true;
    if (auto* b = findChild<QToolButton*>("BendingLengthButton")) {
        b->setVisible(true);
        b->setEnabled(true);
        b->setToolTip(QString::fromStdString(GetLanguageText(-1, 13316, CurrentLanguage)));
    }
    if (auto* b = findChild<QToolButton*>("SpeedButton2")) {
        b->setVisible(false);
        b->setText(QString::fromStdString(MainWindowLink().GetMessageText(696)));
    }
}

bool TStabilityCheckDialogBase::Stale() const
{
    return SteelCheckTexts.CheckRatiosStale;
}

void TStabilityCheckDialogBase::ShowLengths()
{
    const bool ready = FReady;
    FReady = false;
    for (int k = 0; k < 4; ++k) {
        const double v = FCurrent.Value[k];
        if (v >= 0)
            SetARItemE(kEditItems[k], kLength, v);
        else
            SetARItemE(kEditItems[k], kNumber, -100 * v);
        const bool group = (FCurrent.Bits >> k) & 1;
        SetATItem(kUnitItems[k], v > 0 ? Unit(kLength) : group ? "%G" : "%L");
        GetATItem(kEditItems[k], FShownText[static_cast<size_t>(k)]);
        GetATItem(kUnitItems[k], FShownUnit[static_cast<size_t>(k)]);
    }
    ShowLengthsInUse();
    FReady = ready;
}

void TStabilityCheckDialogBase::ShowLengthsInUse()
{
    if (FLengthSource)
        FLengthSource->setText(QString::fromStdString("(" + BucklingLengthSourceText(FBar) + ")"));
    for (int k = 0; k < 4; ++k) {
        QLabel* inUse = FLengthInUse[static_cast<size_t>(k)];
        if (!inUse)
            continue;
        const double v = FCurrent.Value[k];
        if (v >= 0) {
            inUse->clear();
            continue;
        }
        // The system length the check multiplies (MemberLength), on the basis the dialog shows: until the
        // lengths are written that may differ from the bar's own.
        const bool group = (FCurrent.Bits >> k) & 1;
        const double length = -v * MemberLength(FBar, k + 1, group ? 1 : 0);
        inUse->setText(QString::fromStdString("= " + FormatQuantity(kLength, length) + " " + Unit(kLength)));
    }
}

void TStabilityCheckDialogBase::ReadLengths()
{
    for (int k = 0; k < 4; ++k) {
        if (!EditHoldsNumber(kEditItems[k]))
            continue;
        std::string unit, text;
        GetATItem(kUnitItems[k], unit);
        GetATItem(kEditItems[k], text);
        if (text == FShownText[static_cast<size_t>(k)] && unit == FShownUnit[static_cast<size_t>(k)])
            continue; // untouched: the value shown, not its rounded text
        if (!unit.empty() && unit[0] == '%') {
            double typed = 0;
            GetARItemE(kEditItems[k], kNumber, typed);
            FCurrent.Value[k] = -typed / 100;
            if (unit == "%G")
                FCurrent.Bits |= 1 << k;
            else
                FCurrent.Bits &= ~(1 << k);
            continue;
        }
        GetARItemE(kEditItems[k], kLength, FCurrent.Value[k]);
    }
    if (FEndFactors) {
        const auto* k = qobject_cast<QCheckBox*>(DialogItem(kHingedEnds));
        const auto* kw = qobject_cast<QCheckBox*>(DialogItem(kFreeWarping));
        FCurrent.K = k && k->isChecked() ? 1.0 : 0.5;
        FCurrent.Kw = kw && kw->isChecked() ? 1.0 : 0.5;
    }
    ShowLengthsInUse();
}

bool TStabilityCheckDialogBase::EditHoldsNumber(int itemNr) const
{
    int bad = 0;
    return checkReal(itemNr, itemNr, bad);
}

void TStabilityCheckDialogBase::SetStale()
{
    EnableDItem(19);
    SteelCheckTexts.CheckRatiosStale = true;
    BuildRatioTexts();
    BuildDetailText();
    FList->update();
}

void TStabilityCheckDialogBase::WriteLengthsToBar(const TLengths& lengths)
{
    TBarRecord& bar = *BarTable[FBar];
    // A length the engineer changed is his own: the design runs no longer compute it again.
    const bool typedY = bar.BucklingLengthY != lengths.Value[0];
    const bool typedZ = bar.BucklingLengthZ != lengths.Value[1];
    bar.BucklingLengthY = lengths.Value[0];
    bar.BucklingLengthZ = lengths.Value[1];
    bar.LateralLengthPositive = lengths.Value[2];
    bar.LateralLengthNegative = lengths.Value[3];
    // Bits 0..3 of the length options are the four kinds; the other bits stay the bar's.
    const int32_t bits = bar.LengthBasis;
    bar.LengthBasis = (bits & ~0xF) | (lengths.Bits & 0xF);
    bar.LengthBasis = WithEnteredLengths(bar.LengthBasis, typedY, typedZ);
    if (FEndFactors) {
        bar.LateralFactorK = lengths.K;
        bar.LateralFactorKw = lengths.Kw;
    }
}

void TStabilityCheckDialogBase::Behandel(int itemNr)
{
    if (!FReady)
        return;
    FReady = false;
    bool close = false;
    switch (itemNr) {
    case 9:
    case 10:
    case 11:
    case 21: {
        if (!EditHoldsNumber(itemNr)) {
            SystemBeep(kBeepType);
            break;
        }
        ReadLengths();
        int k = 0;
        while (kEditItems[k] != itemNr)
            ++k;
        if (std::fabs(FCurrent.Value[k] - FOpening.Value[k]) > kLengthChanged)
            SetStale();
        break;
    }
    case kHingedEnds:
    case kFreeWarping:
        ReadLengths();
        SetStale();
        break;
    case 19:
        if (!EditHoldsNumber(9) || !EditHoldsNumber(10) || !EditHoldsNumber(11) || !EditHoldsNumber(21)) {
            SystemBeep(kBeepType);
            break;
        }
        ReadLengths();
        WriteLengthsToBar(FCurrent);
        Recheck();
        SteelCheckTexts.CheckRatiosStale = false;
        BuildRatioTexts();
        BuildDetailText();
        FList->update();
        DisableDItem(19);
        break;
    case 1:
        if (!EditHoldsNumber(9) || !EditHoldsNumber(10)) {
            ShowInvalidItem(EditHoldsNumber(9) ? 10 : 9, kNoValidLength);
        } else if (!EditHoldsNumber(11) || !EditHoldsNumber(21)) {
            ShowInvalidItem(EditHoldsNumber(11) ? 21 : 11, kNoValidSpacing);
        } else {
            FApply = true;
            close = true;
        }
        break;
    case 2:
        FApply = false;
        close = true;
        break;
    default:
        break;
    }
    FReady = true;
    if (close)
        done(FApply ? mrOk : mrCancel);
}

void TStabilityCheckDialogBase::BendingLengthButtonClick()
{
    double ly = 0, lz = 0;
    if (!ComputeBarBucklingLengths(FBar, ly, lz))
        return;
    const bool changed = ly != FCurrent.Value[0] || lz != FCurrent.Value[1];
    FCurrent.Value[0] = ly;
    FCurrent.Value[1] = lz;
    ShowLengths();
    if (changed)
        SetStale();
}

bool TStabilityCheckDialogBase::DiffersFromBar(const TLengths& Lengths) const
{
    const TBarRecord& bar = *BarTable[FBar];
    if (bar.BucklingLengthY != Lengths.Value[0] || bar.BucklingLengthZ != Lengths.Value[1] ||
        bar.LateralLengthPositive != Lengths.Value[2] || bar.LateralLengthNegative != Lengths.Value[3] ||
        (bar.LengthBasis & 0xF) != (Lengths.Bits & 0xF))
        return true;
    return FEndFactors && (bar.LateralFactorK != Lengths.K || bar.LateralFactorKw != Lengths.Kw);
}

void TStabilityCheckDialogBase::done(int result)
{
    (void)result;
    if (FApply) {
        ReadLengths();
    }
    // OK with the lengths as the bar holds them changes nothing: no undo step, no new check, and the
    // project is not marked changed.
    if (FApply && !DiffersFromBar(FCurrent)) {
        SteelCheckTexts.CheckRatiosStale = false;
        TMyDialog::done(mrOk);
        return;
    }
    if (FApply) {
        UndoActionCode = kUndoBucklingLengths;
        SaveUndoSnapshot();
        ReadLengths();
        WriteLengthsToBar(FCurrent);
        Recheck();
        MarkModelChanged();
        MainWindowLink().RedrawWindow(1);
        MainWindowLink().RedrawWindow(3);
    } else {
        // Annuleer or the close box: when the recheck button wrote other values into the bar, the bar gets
        // back what it had, and its ratios with it.
        const TBarRecord& bar = *BarTable[FBar];
        const double now[6] = {bar.BucklingLengthY,       bar.BucklingLengthZ, bar.LateralLengthPositive,
                               bar.LateralLengthNegative, bar.LateralFactorK,  bar.LateralFactorKw};
        const double opened[6] = {FOpening.Value[0], FOpening.Value[1], FOpening.Value[2],
                                  FOpening.Value[3], FOpening.K,        FOpening.Kw};
        bool changed = false;
        for (int i = 0; i < 6; ++i)
            changed = changed || std::fabs(now[i] - opened[i]) > kBarValueChanged;
        if (changed) {
            WriteLengthsToBar(FOpening);
            Recheck();
        }
    }
    SteelCheckTexts.CheckRatiosStale = false;
    TMyDialog::done(FApply ? mrOk : mrCancel);
}

int TStabilityCheckDialogBase::RowHeight() const
{
    return std::max(1, (FList->height() - 12) / FLayout.RowDivisor);
}

void TStabilityCheckDialogBase::Paint(QPainter& p)
{
    // While the ratios are stale the box shows nothing but the "? %" lines' absence of detail.
    const int h = RowHeight(), w = FList->width();
    const int rows = static_cast<int>(FLayout.Kinds.size());
    for (int row = 1; row <= rows; ++row)
        DrawRow(p, row, h, w, FLayout.Kinds[static_cast<size_t>(row - 1)]);
    const int kind = SteelCheckTexts.CheckDetailKind;
    if (kind == 0)
        return;
    DrawHeading(p, rows + 1, h, w, kind);
    DrawDetail(p, (rows + 2) * h + 12, h, w, FLayout.DetailCount);
    DrawIcon(p, kind, h);
}

void TStabilityCheckDialogBase::ClickList(int Y)
{
    if (SteelCheckTexts.CheckRatiosStale)
        return;
    const int row = RowOfClick(Y, RowHeight());
    if (row < 1 || row > static_cast<int>(FLayout.Kinds.size()))
        return;
    const int k = FLayout.Kinds[static_cast<size_t>(row - 1)];
    if (k == SteelCheckTexts.CheckDetailKind)
        return;
    SteelCheckTexts.CheckDetailKind = k;
    BuildDetailText();
    FList->update();
}

} // namespace veltrik
