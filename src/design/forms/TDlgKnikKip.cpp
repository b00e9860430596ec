#include "design/forms/TDlgKnikKip.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

#include "base/forms/DialogItemMaker.h"
#include "base/ContextHelp.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "model/AxisConventions.h"
#include "model/TInstellingen.h"
#include "model/MemberLength.h"
#include "model/OptionBits.h"
#include "model/StructureTables.h"
#include "model/UndoSnapshot.h"
#include "model/ComputedLengths.h"

namespace veltrik {

namespace {

constexpr QuantityCode kNumber = 10000, kLength = 10001;
// The undo action of a change of lengths.
constexpr int32_t kUndoLengths = 28;
// Display values closer than this are the same.
constexpr double kSame = 0.001;

const char* const kRowNames[4][3][3] = {
    {{"KnikYRadio1", "KnikYEdit", "KnikYEenheid"},
     {"KnikYRadio2", "KnikYEdit2", "KnikYEenheidRelatief"},
     {"KnikYRadio3", "KnikYEdit3", "KnikYEenheidGroep"}},
    {{"KnikZRadio1", "KnikZEdit", "KnikZEenheid"},
     {"KnikZRadio2", "KnikZEdit2", "KnikZEenheidRelatief"},
     {"KnikZRadio3", "KnikZEdit3", "KnikZEenheidGroep"}},
    {{"KipRadio1P", "KipEditP", "KipEenheidP"},
     {"KipRadio2P", "KipEdit2P", "KipEenheidRelatiefP"},
     {"KipRadio3P", "KipEdit3P", "KipEenheidGroepP"}},
    {{"KipRadio1N", "KipEditN", "KipEenheidN"},
     {"KipRadio2N", "KipEdit2N", "KipEenheidRelatiefN"},
     {"KipRadio3N", "KipEdit3N", "KipEenheidGroepN"}},
};

double& StoredLength(TBarRecord& bar, int k)
{
    switch (k) {
    case 0: return bar.BucklingLengthY;
    case 1: return bar.BucklingLengthZ;
    case 2: return bar.LateralLengthPositive;
    default: return bar.LateralLengthNegative;
    }
}

// Absolute, % of the system length and % of the member-group length of stored length k of a bar. A
// reference length of 0 shows 0 %.
std::array<double, 3> DisplayValues(TBarRecord& bar, int32_t b, int k)
{
    const double v = StoredLength(bar, k);
    const double rSys = MemberLength(b, k + 1, 0), rGrp = MemberLength(b, k + 1, 1);
    const auto percent = [](double a, double r) { return r > 0 ? 100 * a / r : 0.0; };
    if (v >= 0)
        return {v, percent(v, rSys), percent(v, rGrp)};
    if (IsOptionBitSet(bar.LengthBasis, k + 1)) {
        const double a = -v * rGrp;
        return {a, percent(a, rSys), -100 * v};
    }
    const double a = -v * rSys;
    return {a, -100 * v, percent(a, rGrp)};
}

int WayOf(const TBarRecord& bar, int k)
{
    const double v = k == 0 ? bar.BucklingLengthY : k == 1 ? bar.BucklingLengthZ
                                                 : k == 2 ? bar.LateralLengthPositive
                                                          : bar.LateralLengthNegative;
    if (v >= 0)
        return 0;
    return IsOptionBitSet(bar.LengthBasis, k + 1) ? 2 : 1;
}

std::string Format(int way, double value)
{
    return FormatQuantity(way == 0 ? kLength : kNumber, value);
}

} // namespace

TDlgKnikKip::TDlgKnikKip(QWidget* parent) : QDialog(parent)
{
    setObjectName("DlgKnikKip");
    setWindowTitle("Knik- en Kiplengtes");
    auto* knik = new QGroupBox("Kniklengte", this);
    knik->setObjectName("GroupKnik");
    auto* kip = new QGroupBox("Kiplengte", this);
    kip->setObjectName("GroupKip");
    auto* knikGrid = new QGridLayout(knik);
    auto* kipGrid = new QGridLayout(kip);
    const char* captions[4] = {"Kniklengte in het vlak:", "Kniklengte uit het vlak:", "M > 0 :", "M < 0 :"};
    const char* captionNames[4] = {"KnikYLabel", "KnikZLabel", "Label5", "Label6"};
    for (int k = 0; k < 4; ++k) {
        QGridLayout* grid = k < 2 ? knikGrid : kipGrid;
        QWidget* box = k < 2 ? knik : kip;
        const int row = (k % 2) * 3;
        auto* caption = new QLabel(captions[k], box);
        caption->setObjectName(captionNames[k]);
        grid->addWidget(caption, row, 0);
        if (k == 2)
            Label5 = caption;
        if (k == 3)
            Label6 = caption;
        // The three ways of one length exclude each other, not those of the other lengths.
        auto* ways = new QButtonGroup(this);
        for (int w = 0; w < 3; ++w) {
            auto* radio = new QRadioButton(box);
            radio->setObjectName(kRowNames[k][w][0]);
            ways->addButton(radio);
            auto* edit = new QLineEdit(box);
            edit->setObjectName(kRowNames[k][w][1]);
            auto* unit = new QLabel(w == 0 ? "m" : w == 1 ? "% van de systeemlengte." : "% van de groepslengte.", box);
            unit->setObjectName(kRowNames[k][w][2]);
            grid->addWidget(radio, row + w, 1);
            grid->addWidget(edit, row + w, 2);
            grid->addWidget(unit, row + w, 3);
            Radio[static_cast<size_t>(k)][static_cast<size_t>(w)] = radio;
            Edit[static_cast<size_t>(k)][static_cast<size_t>(w)] = edit;
            UnitLabel[static_cast<size_t>(k)][static_cast<size_t>(w)] = unit;
            connect(radio, &QRadioButton::clicked, this, [this, k, w] {
                ApplyEnabling();
                if (FLoading)
                    return;
                SetMixed(k, w, false);
                // A click is a choice even on the radio already checked: that length is applied as shown.
                FClicked[static_cast<size_t>(k)] = true;
            });
            connect(edit, &QLineEdit::textEdited, this, [this, k, w] { SetMixed(k, w, false); });
        }
    }
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Button2");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton("Annuleren", this);
    cancel->setObjectName("Button1");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MakeHelpToolButton(this, "DlgKnikKip"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* main = new QVBoxLayout(this);
    main->addWidget(knik);
    main->addWidget(kip);
    main->addLayout(buttons);
    // F1 asks for the help the help button gives.
    InstallHelpKey(this, "DlgKnikKip");
}

void TDlgKnikKip::showEvent(QShowEvent* Event)
{
    const QString length = QString::fromStdString(UnitTable[1].Label.empty() ? "m" : UnitTable[1].Label);
    for (int k = 0; k < 4; ++k) {
        UnitLabel[static_cast<size_t>(k)][0]->setText(length);
        if (k < 2) {
            UnitLabel[static_cast<size_t>(k)][1]->setText(UnitLabel[2][1]->text());
            UnitLabel[static_cast<size_t>(k)][2]->setText(UnitLabel[2][2]->text());
        }
    }
    const QString z = QString::fromStdString(Instellingen ? Instellingen->LokaleAs().ZName() : "z");
    Label5->setText(z + "' > 0");
    Label6->setText(z + "' < 0");
    QDialog::showEvent(Event);
}

void TDlgKnikKip::SetMixed(int Length, int Way, bool Mixed)
{
    FMixed[static_cast<size_t>(Length)][static_cast<size_t>(Way)] = Mixed;
    QLineEdit* e = Edit[static_cast<size_t>(Length)][static_cast<size_t>(Way)];
    QPalette p = e->palette();
    p.setColor(QPalette::Base, Mixed ? palette().color(QPalette::Inactive, QPalette::Mid) : palette().color(QPalette::Base));
    e->setPalette(p);
}

void TDlgKnikKip::ApplyEnabling()
{
    for (size_t k = 0; k < 4; ++k)
        for (size_t w = 0; w < 3; ++w) {
            const bool on = Radio[k][w]->isChecked();
            Edit[k][w]->setEnabled(on);
            UnitLabel[k][w]->setEnabled(on);
        }
}

int TDlgKnikKip::CheckedWay(int Length) const
{
    for (int w = 0; w < 3; ++w)
        if (Radio[static_cast<size_t>(Length)][static_cast<size_t>(w)]->isChecked())
            return w;
    return 0;
}

void TDlgKnikKip::LoadFromBars()
{
    FLoading = true;
    std::vector<int32_t> bars;
    if (FTargetBar >= 1 && FTargetBar <= BarCount)
        bars.push_back(FTargetBar);
    else if (FTargetBar == -1)
        for (int32_t b = 1; b <= BarCount; ++b)
            if (BarTable[b]->Selected[0])
                bars.push_back(b);
    if (!bars.empty()) {
        TBarRecord& first = *BarTable[bars.front()];
        for (int k = 0; k < 4; ++k) {
            const std::array<double, 3> reference = DisplayValues(first, bars.front(), k);
            std::array<bool, 3> agree{true, true, true};
            for (size_t i = 1; i < bars.size(); ++i) {
                const std::array<double, 3> v = DisplayValues(*BarTable[bars[i]], bars[i], k);
                for (size_t w = 0; w < 3; ++w)
                    if (std::fabs(v[w] - reference[w]) > kSame)
                        agree[w] = false;
            }
            for (int w = 0; w < 3; ++w) {
                Edit[static_cast<size_t>(k)][static_cast<size_t>(w)]->setText(
                    QString::fromStdString(Format(w, reference[static_cast<size_t>(w)])));
                SetMixed(k, w, !agree[static_cast<size_t>(w)]);
            }
            int way = WayOf(first, k);
            if (!(agree[0] && agree[1] && agree[2])) {
                // The percentage the bars share, the system one first; else the absolute length.
                way = agree[1] ? 1 : agree[2] ? 2 : 0;
            }
            Radio[static_cast<size_t>(k)][static_cast<size_t>(way)]->setChecked(true);
        }
    }
    for (size_t k = 0; k < 4; ++k) {
        FClicked[k] = false;
        FLoadedWay[k] = CheckedWay(static_cast<int>(k));
        for (size_t w = 0; w < 3; ++w)
            FLoadedText[k][w] = Edit[k][w]->text();
    }
    ApplyEnabling();
    FLoading = false;
}

bool TDlgKnikKip::ApplyToBars()
{
    const auto untouched = [this](int k, int way) {
        return !FClicked[static_cast<size_t>(k)] && way == FLoadedWay[static_cast<size_t>(k)] &&
               Edit[static_cast<size_t>(k)][static_cast<size_t>(way)]->text() ==
                   FLoadedText[static_cast<size_t>(k)][static_cast<size_t>(way)];
    };
    bool any = false;
    for (int k = 0; k < 4; ++k)
        any = any || !(IsMixed(k, CheckedWay(k)) || untouched(k, CheckedWay(k)));
    if (!any)
        return false;
    UndoActionCode = kUndoLengths;
    SaveUndoSnapshot();
    for (int k = 0; k < 4; ++k) {
        const int way = CheckedWay(k);
        if (IsMixed(k, way) || untouched(k, way))
            continue;
        const std::string text = Edit[static_cast<size_t>(k)][static_cast<size_t>(way)]->text().toStdString();
        const double typed = TextToQuantity(way == 0 ? kLength : kNumber, text);
        for (int32_t b = 1; b <= BarCount; ++b) {
            TBarRecord& bar = *BarTable[b];
            if (FTargetBar == -1 ? !bar.Selected[0] : b != FTargetBar)
                continue;
            StoredLength(bar, k) = way == 0 ? typed : -typed / 100;
            SetOptionBit(bar.LengthBasis, k + 1, way == 2);
            // A buckling length the engineer gave is his own: the design runs no longer compute it again.
            bar.LengthBasis = WithEnteredLengths(bar.LengthBasis, k == 0, k == 1);
        }
    }
    return true;
}

void TDlgKnikKip::ReadValues(double& Ly, double& Lz, int32_t& OptionMask, double& LltPositive, double& LltNegative) const
{
    double* out[4] = {&Ly, &Lz, &LltPositive, &LltNegative};
    for (int k = 0; k < 4; ++k) {
        const int way = CheckedWay(k);
        const std::string text = Edit[static_cast<size_t>(k)][static_cast<size_t>(way)]->text().toStdString();
        *out[k] = way == 0 ? TextToQuantity(kLength, text) : -TextToQuantity(kNumber, text) / 100;
        SetOptionBit(OptionMask, k + 1, way == 2);
    }
}

} // namespace veltrik
