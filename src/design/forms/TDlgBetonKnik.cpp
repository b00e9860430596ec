#include "design/forms/TDlgBetonKnik.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "analysis/ResultsState.h"
#include "base/forms/TMyDialog.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/UnitTable.h"
#include "design/BucklingLengthRun.h"
#include "design/DesignCommands.h"
#include "design/ReinforcementDesignRun.h"
#include "model/BarGeometry.h"
#include "model/BarSectionRecord.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/OptionBits.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TInstellingen.h"
#include "model/UndoSnapshot.h"
#include "platform/Messages.h"
#include "model/ComputedLengths.h"

namespace veltrik {

namespace {

constexpr QuantityCode kNumber = 10000, kLength = 10001;
constexpr int32_t kUndoLengths = 28;
constexpr int kInvalidValueText = 129;
constexpr int kBeepType = 5;
// The dialog's texts: group 5005 of the numbered texts, its caption text 100.
constexpr int kTextGroup = 5005, kCaptionText = 100;
// The edits of the lengths about y and z and their unit labels.
constexpr int kEditY = 9, kEditZ = 10, kUnitY = 12, kUnitZ = 13;
// The forces OK designs the reinforcement for; before any reinforcement design, that none is made here.
constexpr int kEnvelopeText = 35450, kNoDesignYetText = 35451;

QLabel* Label(QWidget* parent, int itemNr, const char* text)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(DialogItemName(itemNr));
    return l;
}

std::string LengthUnit()
{
    const std::string& label = UnitTable[1].Label;
    return label.empty() ? "m" : label;
}

std::string SectionText(int32_t bar)
{
    return SectionDisplayName(BarTable[bar]->Section, "-");
}

std::string Text(int group, int number, const char* fallback)
{
    const std::string s = GetLanguageText(group, number, CurrentLanguage);
    return s.empty() ? fallback : s;
}

std::string Replace(std::string s, const std::string& what, const std::string& with)
{
    const size_t at = s.find(what);
    if (at != std::string::npos)
        s.replace(at, what.size(), with);
    return s;
}

} // namespace

TDlgBetonKnik::TDlgBetonKnik(int32_t Bar, QWidget* parent) : TMyDialog(parent), FBar(Bar)
{
    setObjectName("DlgBetonKnik");
    const TBarRecord& bar = *BarTable[Bar];
    const std::string y = Instellingen ? Instellingen->LokaleAs().YName() : "y";
    const std::string z = Instellingen ? Instellingen->LokaleAs().ZName() : "z";
    std::string caption = Text(kTextGroup, kCaptionText, "Knikkontrole staaf ^0 (knoop ^1 - knoop ^2) :");
    caption = Replace(Replace(Replace(caption, "^0", std::to_string(Bar)), "^1", std::to_string(bar.StartNode)), "^2",
                      std::to_string(bar.EndNode));
    setWindowTitle(QString::fromStdString(caption));

    auto* grid = new QGridLayout;
    const auto edit = [this](int itemNr) {
        auto* e = new QLineEdit(this);
        e->setObjectName(DialogItemName(itemNr));
        connect(e, &QLineEdit::textEdited, this, [this, itemNr] { Behandel(itemNr); });
        return e;
    };
    grid->addWidget(Label(this, 8, ""), 0, 0);
    grid->addWidget(edit(kEditY), 0, 1);
    grid->addWidget(Label(this, kUnitY, "m"), 0, 2);
    grid->addWidget(Label(this, 14, ""), 1, 0);
    grid->addWidget(edit(kEditZ), 1, 1);
    grid->addWidget(Label(this, kUnitZ, "m"), 1, 2);
    BendingLengthButton = new QToolButton(this);
    BendingLengthButton->setObjectName("BendingLengthButton");
    BendingLengthButton->setText("L");
    const std::string hint = GetLanguageText(-1, 13316, CurrentLanguage);
    BendingLengthButton->setToolTip(QString::fromStdString(hint.empty() ? "berekening kniklengtes" : hint));
    connect(BendingLengthButton, &QToolButton::clicked, this, [this] { BendingLengthButtonClick(); });
    grid->addWidget(BendingLengthButton, 0, 3);
    auto* hidden = new QToolButton(this);
    hidden->setObjectName("SpeedButton2");
    hidden->setText(QString::fromStdString(Text(0, 696, "Wijzigen Knik en Kip-lengtes")));
    hidden->setVisible(false);

    auto* ok = new QPushButton(this);
    ok->setObjectName(DialogItemName(1));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { Behandel(1); });
    auto* cancel = new QPushButton(this);
    cancel->setObjectName(DialogItemName(2));
    connect(cancel, &QPushButton::clicked, this, [this] { Behandel(2); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    // What OK designs for: the limit-state envelopes whatever series the main window shows (its list, greyed
    // behind this dialog, may still name one load group), or nothing yet before a reinforcement design run.
    auto* forces = new QLabel(this);
    forces->setObjectName("ForcesLabel");
    forces->setWordWrap(true);
    const bool redesigns = ReinforcementDesignDone && ResultsAvailable && IsDesignableConcreteBar(Bar);
    forces->setText(
        QString::fromStdString(GetLanguageText(0, redesigns ? kEnvelopeText : kNoDesignYetText, CurrentLanguage)));
    forces->setVisible(!forces->text().isEmpty());

    auto* main = new QVBoxLayout(this);
    main->addWidget(Label(this, 4, ""));
    main->addWidget(Label(this, 5, ""));
    main->addLayout(grid);
    main->addWidget(forces);
    main->addLayout(buttons);

    // The texts of the dialog's group in the chosen language (the Dutch ones where the table has none):
    // the axis names go into the two length captions, the section and the bar's length behind theirs.
    SetATItem(1, Text(kTextGroup, 1, "OK"));
    SetATItem(2, Text(kTextGroup, 2, "Annuleer"));
    SetATItem(4, Text(kTextGroup, 4, "sektie :") + " " + SectionText(Bar));
    SetATItem(5, Text(kTextGroup, 5, "lengte :") + " " + FormatQuantityShort(kLength, BarLength(Bar)) + " " +
                     LengthUnit());
    SetATItem(8, FormatCheckedArguments(Text(kTextGroup, 8, "kniklengte rond %s'-as :"), {y}));
    SetATItem(14, FormatCheckedArguments(Text(kTextGroup, 14, "kniklengte rond %s'-as :"), {z}));

    Ly = bar.BucklingLengthY;
    Lz = bar.BucklingLengthZ;
    Mask = bar.LengthBasis;
    ShowLengths(Mask, Lz, Ly);
    SelectDialogItemText(kEditY);
    FArmed = true;
}

void TDlgBetonKnik::ShowLengths(int32_t M, double LzValue, double LyValue)
{
    const bool armed = FArmed;
    FArmed = false;
    const struct {
        int Edit, Unit, Bit;
        double Value;
    } rows[2] = {{kEditY, kUnitY, 1, LyValue}, {kEditZ, kUnitZ, 2, LzValue}};
    for (const auto& r : rows) {
        if (r.Value >= 0)
            SetATItem(r.Edit, FormatQuantity(kLength, r.Value));
        else
            SetATItem(r.Edit, FormatQuantity(kNumber, -100 * r.Value));
        // A stored 0 is shown as 0 % of the system length.
        SetATItem(r.Unit, r.Value > 0 ? LengthUnit() : IsOptionBitSet(M, r.Bit) ? "%G" : "%L");
    }
    FArmed = armed;
}

void TDlgBetonKnik::StoreEdits(double& LyOut, double& LzOut, int32_t& M) const
{
    const struct {
        int Edit, Unit, Bit;
        double* Value;
    } rows[2] = {{kEditY, kUnitY, 1, &LyOut}, {kEditZ, kUnitZ, 2, &LzOut}};
    for (const auto& r : rows) {
        std::string unit, text;
        GetATItem(r.Unit, unit);
        GetATItem(r.Edit, text);
        if (!unit.empty() && unit[0] == '%') {
            *r.Value = TextToQuantity(kNumber, text) / -100;
            SetOptionBit(M, r.Bit, unit == "%G");
        } else {
            *r.Value = TextToQuantity(kLength, text);
        }
    }
}

bool TDlgBetonKnik::HoldsNumber(int ItemNr) const
{
    int bad = 0;
    return checkReal(ItemNr, ItemNr, bad);
}

void TDlgBetonKnik::Behandel(int ItemNr)
{
    if (!FArmed)
        return;
    FArmed = false;
    switch (ItemNr) {
    case 1:
        if (HoldsNumber(kEditY) && HoldsNumber(kEditZ)) {
            FMayClose = FApply = true;
        } else {
            ShowInvalidItem(HoldsNumber(kEditY) ? kEditZ : kEditY, kInvalidValueText);
        }
        break;
    case 2:
        FMayClose = true;
        FApply = false;
        break;
    case kEditY:
    case kEditZ:
        if (!HoldsNumber(ItemNr))
            SystemBeep(kBeepType);
        break;
    default:
        break;
    }
    FArmed = true;
    if (FMayClose)
        done(FApply ? Accepted : Rejected);
}

void TDlgBetonKnik::BendingLengthButtonClick()
{
    double ly = 0, lz = 0;
    if (!ComputeBarBucklingLengths(FBar, ly, lz))
        return;
    Ly = ly;
    Lz = lz;
    ShowLengths(Mask, Lz, Ly);
}

void TDlgBetonKnik::done(int Result)
{
    // Closing by the window's own means counts as Cancel.
    if (!FMayClose)
        FApply = false;
    if (FApply) {
        UndoActionCode = kUndoLengths;
        SaveUndoSnapshot();
        TBarRecord& bar = *BarTable[FBar];
        double ly = bar.BucklingLengthY, lz = bar.BucklingLengthZ;
        int32_t mask = bar.LengthBasis;
        StoreEdits(ly, lz, mask);
        // A length the engineer changed is his own: the design runs no longer compute it again.
        mask = WithEnteredLengths(mask, ly != bar.BucklingLengthY, lz != bar.BucklingLengthZ);
        bar.BucklingLengthY = ly;
        bar.BucklingLengthZ = lz;
        bar.LengthBasis = mask;
        MarkModelChanged();
        MainWindowLink().UpdateControls();
        ReinforceBar(FBar);
        MainWindowLink().RedrawWindow(1);
    }
    TMyDialog::done(FApply ? Accepted : Rejected);
}

void TDlgBetonKnik::ReinforceBar(int32_t Bar)
{
    // The reinforcement design of one bar is the design run's, limited to this bar.
    RedesignBarReinforcement(Bar);
}

void ShowConcreteBucklingDialog(int32_t Bar)
{
    if (Bar < 1 || Bar > BarCount || !BarTable[Bar])
        return;
    TDlgBetonKnik dialog(Bar);
    dialog.exec();
}

} // namespace veltrik
