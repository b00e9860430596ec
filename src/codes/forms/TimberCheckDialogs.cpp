#include "codes/forms/TimberCheckDialogs.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

#include "base/ContextHelp.h"
#include "base/DialogItems.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/UnitTable.h"
#include "codes/CheckKindLabels.h"
#include "codes/SteelCheckTextsEC3Env.h"
#include "codes/TimberCheckEC5.h"
#include "codes/TimberCheckTexts.h"
#include "codes/forms/TCheckListBox.h"
#include "codes/forms/TStatusOptimalisatieForm.h"
#include "design/PendingDesignCommands.h"
#include "model/BarGeometry.h"
#include "model/ByteImage.h"
#include "model/FileState.h"
#include "model/StructureTables.h"
#include "model/TInstellingen.h"
#include "model/UndoSnapshot.h"
#include "platform/Messages.h"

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
// Left margin of the text column and the icon.
constexpr int kTextColumn = 15;
// Edit and unit-label items of the four lengths (kinds 1..4).
constexpr int kEditItems[4] = {9, 10, 11, 21};
constexpr int kUnitItems[4] = {12, 13, 16, 26};

QString ItemName(int itemNr)
{
    return QStringLiteral("ID_%1").arg(itemNr);
}

std::string Unit(QuantityCode code)
{
    return UnitTable[code - kFirstQuantityCode].Label;
}

std::string AxisY()
{
    return Instellingen ? Instellingen->LokaleAs().YName() : "y";
}
std::string AxisZ()
{
    return Instellingen ? Instellingen->LokaleAs().ZName() : "z";
}

bool IsSteelBar(int32_t bar)
{
    const TFixedSectionRecord& r = BarTable[bar]->Section;
    return byteimage::Get<int16_t>(r.Bytes, R::kMaterial + TFixedMaterialRecord::kKind) == kSteelKind;
}

// "^0", "^1", "^2" := bar, begin node, end node.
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

// Group-name, or the name alone for a parametric section without library group.
std::string SectionText(int32_t bar)
{
    const TFixedSectionRecord& r = BarTable[bar]->Section;
    const std::string group = byteimage::GetShortString(r.Bytes, R::kGroupName, R::kGroupNameLength);
    const std::string name = byteimage::GetShortString(r.Bytes, R::kName, R::kNameLength);
    return group == "@P@" ? name : group + "-" + name;
}

std::string RotationText(int32_t bar)
{
    const double angle = BarTable[bar]->RotationAngle;
    return FormatQuantityShort(kAngle, angle) + " " + Unit(kAngle);
}

QLabel* Label(QWidget* parent, int itemNr, const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    if (itemNr > 0)
        label->setObjectName(ItemName(itemNr));
    return label;
}

QToolButton* ToolButton(QWidget* parent, const char* name, const char* text)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(QString::fromUtf8(text));
    return b;
}

// The result icon: a small filled marker left of the row of the detailed check.
void DrawIcon(QPainter& p, int row, int h)
{
    const int y = row * h + h / 2;
    const QPoint points[3] = {QPoint(2, y - 4), QPoint(10, y), QPoint(2, y + 4)};
    p.save();
    p.setBrush(Qt::darkGreen);
    p.setPen(Qt::darkGreen);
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

void DrawDetail(QPainter& p, int top, int h, int width, int count)
{
    for (int i = 1; i <= count; ++i)
        p.drawText(QRect(kTextColumn, top + (i - 1) * h, width - kTextColumn - 4, h), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(SteelCheckTexts.CheckDetailLines[i]));
}

// OK, the print-preview, and help buttons of both dialogs.
QPushButton* OkButton(QWidget* parent)
{
    auto* ok = new QPushButton("OK", parent);
    ok->setObjectName(ItemName(1));
    return ok;
}

QToolButton* PreviewButton(QWidget* parent)
{
    // The print preview of the check report belongs to the reports, not in this build yet.
    QToolButton* b = ToolButton(parent, "SpeedButton1", "Afdruk...");
    b->setEnabled(false);
    return b;
}

} // namespace

// ---- TDlgID_5501 ----

TDlgID_5501::TDlgID_5501(int32_t Bar, QWidget* parent) : TMyDialog(parent), FBar(Bar)
{
    setObjectName("DlgID_5501");
    setWindowTitle(QString::fromUtf8("Weerstandskontrole staaf ^0 (knoop ^1 - knoop ^2) :"));
    ID_5 = new TCheckListBox(this);
    ID_5->setObjectName(ItemName(5));
    ID_5->setMinimumSize(520, 18 * 15 + 12);
    ID_5->OnPaint = [this](QPainter& p) { Paint(p); };
    ID_5->OnMouseDown = [this](int y) { ClickList(y); };
    auto* ok = OkButton(this);
    connect(ok, &QPushButton::clicked, this, [this] { done(mrOk); });
    QToolButton* help = ToolButton(this, "SBHelp", "?");
    connect(help, &QToolButton::clicked, this, [] { ShowHelpFor("DlgID_5501", CurrentLanguage); });
    auto* top = new QVBoxLayout;
    top->addWidget(Label(this, 3, "sektie :"));
    top->addWidget(Label(this, 4, "oriëntatie :"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PreviewButton(this));
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(ID_5, 1);
    main->addLayout(buttons);
    FormCreate();
}

void TDlgID_5501::FormCreate()
{
    DialogTextItems = MakeDialogItemSet({0, 1, 3, 4});
    SetTaalStrings(5501);
    setWindowTitle(QString::fromStdString(BarCaption(GetIndexedText(261, IsSteelBar(FBar) ? 10 : 8), FBar)));
    std::string text;
    GetATItem(3, text);
    SetATItem(3, text + " " + SectionText(FBar));
    GetATItem(4, text);
    SetATItem(4, text + " " + RotationText(FBar));
    BuildCheckKindLabels(false, true);
    BuildTimberSectionRatioTexts(FBar);
    BuildTimberSectionDetailText(FBar);
    if (QWidget* help = findChild<QWidget*>("SBHelp"))
        help->setVisible(HasHelpFor("DlgID_5501", CurrentLanguage));
}

int TDlgID_5501::RowHeight() const
{
    return std::max(1, (ID_5->height() - 12) / 15);
}

void TDlgID_5501::Paint(QPainter& p)
{
    const int h = RowHeight(), w = ID_5->width();
    // Rows 1..6: checks 1, 2, 3, 4, 6 and 7; the shear check about y (5) has no row of its own.
    const int kinds[6] = {1, 2, 3, 4, 6, 7};
    for (int row = 1; row <= 6; ++row)
        DrawRow(p, row, h, w, kinds[row - 1]);
    const int kind = SteelCheckTexts.CheckDetailKind;
    p.drawText(QRect(kTextColumn, 7 * h, w - kTextColumn, h), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(GetIndexedText(460, 12) + " : " +
                                      (kind >= 1 && kind <= 12 ? SteelCheckTexts.CheckKindLabels[kind] : "")));
    DrawDetail(p, 7 * h + h + 12, h, w, 7);
    if (kind >= 1 && kind <= 7)
        DrawIcon(p, kind >= 6 ? kind - 1 : kind, h);
}

void TDlgID_5501::ClickList(int Y)
{
    // Row r holds the check drawn at height r h: row 1 is the first check.
    const int r = Y / RowHeight() - 1;
    if (r < 0)
        return;
    const int k = r < 4 ? r + 1 : r + 2;
    if (k < 1 || k > 7 || k == SteelCheckTexts.CheckDetailKind)
        return;
    SteelCheckTexts.CheckDetailKind = k;
    BuildTimberSectionDetailText(FBar);
    ID_5->update();
}

// ---- TDlgID_5502 ----

TDlgID_5502::TDlgID_5502(int32_t Bar, QWidget* parent) : TMyDialog(parent), FBar(Bar)
{
    setObjectName("DlgID_5502");
    setWindowTitle(QString::fromUtf8("Knikkontrole staaf ^0 (knoop ^1 - knoop ^2) :"));
    auto* grid = new QGridLayout;
    const auto edit = [this](int itemNr) {
        auto* e = new QLineEdit(this);
        e->setObjectName(ItemName(itemNr));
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
    grid->setColumnStretch(5, 1);

    ID_20 = new TCheckListBox(this);
    ID_20->setObjectName(ItemName(20));
    ID_20->setMinimumSize(560, 18 * 13 + 12);
    ID_20->OnPaint = [this](QPainter& p) { Paint(p); };
    ID_20->OnMouseDown = [this](int y) { ClickList(y); };

    auto* recheck = new QPushButton(QString::fromUtf8("herbereken knikgevaar"), this);
    recheck->setObjectName(ItemName(19));
    connect(recheck, &QPushButton::clicked, this, [this] { Behandel(19); });
    auto* ok = OkButton(this);
    connect(ok, &QPushButton::clicked, this, [this] { Behandel(1); });
    auto* cancel = new QPushButton("Annuleer", this);
    cancel->setObjectName(ItemName(2));
    connect(cancel, &QPushButton::clicked, this, [this] { Behandel(2); });
    QToolButton* hidden = ToolButton(this, "SpeedButton2", "Wijzigen Knik en Kip-lengtes");
    hidden->setVisible(false);
    QToolButton* help = ToolButton(this, "SBHelp", "?");
    connect(help, &QToolButton::clicked, this, [] { ShowHelpFor("DlgID_5502", CurrentLanguage); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PreviewButton(this));
    buttons->addWidget(help);
    buttons->addWidget(recheck);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* main = new QVBoxLayout(this);
    main->addWidget(Label(this, 4, "sektie :"));
    main->addWidget(Label(this, 5, "lengte :"));
    main->addWidget(Label(this, 6, "oriëntatie :"));
    main->addLayout(grid);
    main->addWidget(ID_20, 1);
    main->addLayout(buttons);
    FormCreate();
}

void TDlgID_5502::FormCreate()
{
    FReady = FAccept = FApply = false;
    DialogTextItems = MakeDialogItemSet({0, 1, 2, 4, 5, 6, 8, 14, 15, 16, 19});
    SetTaalStrings(5502);
    setWindowTitle(QString::fromStdString(BarCaption(GetIndexedText(261, IsSteelBar(FBar) ? 9 : 7), FBar)));
    const std::string y = AxisY(), z = AxisZ();
    SetATItem(15, GetIndexedText(416, 26) + " :");
    SetATItem(8, FormatOneString(GetLanguageText(5502, 8, CurrentLanguage), y));
    SetATItem(14, FormatOneString(GetLanguageText(5502, 14, CurrentLanguage), z));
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
    std::string text;
    GetATItem(4, text);
    SetATItem(4, text + " " + SectionText(FBar));
    GetATItem(5, text);
    SetATItem(5, text + " " + FormatQuantityShort(kLength, BarLength(FBar)) + " " + Unit(kLength));
    GetATItem(6, text);
    SetATItem(6, text + " " + RotationText(FBar));
    const TBarRecord& bar = *BarTable[FBar];
    FCurrent.Value = {bar.BucklingLengthY, bar.BucklingLengthZ, bar.LateralLengthPositive, bar.LateralLengthNegative};
    FCurrent.Bits = bar.LengthBasis;
    ShowLengths();
    FOpening = FCurrent;
    SelectDialogItemText(9);
    BuildCheckKindLabels(false, false);
    SteelCheckTexts.GoverningCheckKind = 1;
    SteelCheckTexts.CheckRatiosStale = false;
    DisableDItem(19);
    BuildTimberStabilityRatioTexts(FBar);
    BuildTimberStabilityDetailText(FBar);
    if (QWidget* help = findChild<QWidget*>("SBHelp"))
        help->setVisible(HasHelpFor("DlgID_5502", CurrentLanguage));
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

bool TDlgID_5502::Stale() const
{
    return SteelCheckTexts.CheckRatiosStale;
}

void TDlgID_5502::ShowLengths()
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
    }
    FReady = ready;
}

void TDlgID_5502::ReadLengths()
{
    for (int k = 0; k < 4; ++k) {
        if (!EditHoldsNumber(kEditItems[k]))
            continue;
        std::string unit;
        GetATItem(kUnitItems[k], unit);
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
}

bool TDlgID_5502::EditHoldsNumber(int itemNr) const
{
    int bad = 0;
    return checkReal(itemNr, itemNr, bad);
}

void TDlgID_5502::SetStale()
{
    EnableDItem(19);
    SteelCheckTexts.CheckRatiosStale = true;
    BuildTimberStabilityRatioTexts(FBar);
    BuildTimberStabilityDetailText(FBar);
    ID_20->update();
}

void TDlgID_5502::WriteLengthsToBar(const TLengths& lengths)
{
    TBarRecord& bar = *BarTable[FBar];
    bar.BucklingLengthY = lengths.Value[0];
    bar.BucklingLengthZ = lengths.Value[1];
    bar.LateralLengthPositive = lengths.Value[2];
    bar.LateralLengthNegative = lengths.Value[3];
    // Bits 0..3 of the length options are the four kinds; the other bits stay the bar's.
    const int32_t bits = bar.LengthBasis;
    bar.LengthBasis = (bits & ~0xF) | (lengths.Bits & 0xF);
}

void TDlgID_5502::Behandel(int itemNr)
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
    case 19:
        if (!EditHoldsNumber(9) || !EditHoldsNumber(10) || !EditHoldsNumber(11) || !EditHoldsNumber(21)) {
            SystemBeep(kBeepType);
            break;
        }
        ReadLengths();
        WriteLengthsToBar(FCurrent);
        RecheckTimberStability(FBar, true, false, 0);
        SteelCheckTexts.CheckRatiosStale = false;
        BuildTimberStabilityRatioTexts(FBar);
        BuildTimberStabilityDetailText(FBar);
        ID_20->update();
        DisableDItem(19);
        break;
    case 1:
        if (!EditHoldsNumber(9) || !EditHoldsNumber(10)) {
            ShowErrorNr(kNoValidLength);
            SelectDialogItemText(EditHoldsNumber(9) ? 10 : 9);
        } else if (!EditHoldsNumber(11) || !EditHoldsNumber(21)) {
            ShowErrorNr(kNoValidSpacing);
            SelectDialogItemText(EditHoldsNumber(11) ? 21 : 11);
        } else {
            FAccept = FApply = true;
            close = true;
        }
        break;
    case 2:
        FAccept = true;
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

void TDlgID_5502::BendingLengthButtonClick()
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

void TDlgID_5502::done(int result)
{
    if (FApply) {
        UndoActionCode = kUndoBucklingLengths;
        SaveUndoSnapshot();
        ReadLengths();
        WriteLengthsToBar(FCurrent);
        RecheckTimberStability(FBar, true, false, 0);
        ModelChanged = true;
        FileMenuLink().SetSaveItemEnabled(true);
        MainWindowLink().RedrawWindow(1);
        MainWindowLink().RedrawWindow(3);
    } else {
        // Annuleer or the close box: the bar gets back what it had, and its ratios with it.
        WriteLengthsToBar(FOpening);
        RecheckTimberStability(FBar, true, false, 0);
    }
    SteelCheckTexts.CheckRatiosStale = false;
    TMyDialog::done(FApply ? mrOk : mrCancel);
}

int TDlgID_5502::RowHeight() const
{
    return std::max(1, (ID_20->height() - 12) / 13);
}

void TDlgID_5502::Paint(QPainter& p)
{
    const int h = RowHeight(), w = ID_20->width();
    DrawRow(p, 1, h, w, 1);
    DrawRow(p, 2, h, w, 2);
    const int kind = SteelCheckTexts.CheckDetailKind;
    if (kind == 0)
        return;
    p.drawText(QRect(kTextColumn, 3 * h, w - kTextColumn, h), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(GetIndexedText(460, 12) + " : " + SteelCheckTexts.CheckKindLabels[kind]));
    DrawDetail(p, 4 * h + 12, h, w, 10);
    DrawIcon(p, kind, h);
}

void TDlgID_5502::ClickList(int Y)
{
    if (SteelCheckTexts.CheckRatiosStale)
        return;
    const int r = Y / RowHeight() - 1;
    if ((r != 0 && r != 1) || r + 1 == SteelCheckTexts.CheckDetailKind)
        return;
    SteelCheckTexts.CheckDetailKind = r + 1;
    BuildTimberStabilityDetailText(FBar);
    ID_20->update();
}

void InstallTimberCheckDialogs()
{
    SetTimberCheckDialogOpeners(
        [](int32_t bar) {
            auto* dialog = new TDlgID_5501(bar, nullptr);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            return dialog->exec();
        },
        [](int32_t bar) {
            auto* dialog = new TDlgID_5502(bar, nullptr);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            return dialog->exec();
        });
    InstallOptimisationStatusWindow();
}

void UninstallTimberCheckDialogs()
{
    SetTimberCheckDialogOpeners(nullptr, nullptr);
    FreeOptimisationStatusWindow();
}

} // namespace veltrik
