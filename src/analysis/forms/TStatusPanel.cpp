#include "analysis/forms/TStatusPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace veltrik {

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, bool runTime)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    if (*name)
        label->setObjectName(name);
    if (runTime)
        label->setProperty("Tag", -1);
    return label;
}

QProgressBar* MakeBar(QWidget* parent, const char* name)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(name);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    return bar;
}

} // namespace

TStatusPanel::TStatusPanel(QWidget* parent) : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The phase: the design text until the core names the first phase, translated with the window.
    StatusLabel = MakeLabel(this, "StatusLabel", "Initialisatie", false);
    QFont bold = StatusLabel->font();
    bold.setBold(true);
    StatusLabel->setFont(bold);
    StatusLabel->setAlignment(Qt::AlignCenter);
    outer->addWidget(StatusLabel);

    auto* first = new QGridLayout();
    first->addWidget(MakeLabel(this, "Label6", "Aantal vergelijkingen : ", false), 0, 0);
    VglLabel = MakeLabel(this, "VglLabel", "-", true);
    first->addWidget(VglLabel, 0, 1);
    first->addWidget(MakeLabel(this, "Label7", "Bandbreedte :", false), 1, 0);
    BBLabel = MakeLabel(this, "BBLabel", "-", true);
    first->addWidget(BBLabel, 1, 1);
    first->addWidget(MakeLabel(this, "Label8", "Totaal aantal lastengroepen of combinaties :", false), 2, 0);
    TotCom = MakeLabel(this, "TotCom", "-", true);
    first->addWidget(TotCom, 2, 1);
    first->setColumnStretch(1, 1);
    outer->addLayout(first);

    // The second area: rows of the same grid, shown and hidden together.
    const auto addSecond = [&](QWidget* widget, int row, int column, int columns = 1) {
        first->addWidget(widget, row, column, 1, columns);
        FSecondArea.push_back(widget);
    };
    addSecond(MakeLabel(this, "Label9", "Huidige lastengroep of combinatie :", false), 3, 0);
    HuiCom = MakeLabel(this, "HuiCom", "-", true);
    addSecond(HuiCom, 3, 1);
    addSecond(MakeLabel(this, "Label10", "Aantal niet-compatibiliteiten :", false), 4, 0);
    SteunPt = MakeLabel(this, "SteunPt", "-", true);
    addSecond(SteunPt, 4, 1);
    Label1 = MakeLabel(this, "Label1", "Relatieve nauwkeurigheid: ", false);
    addSecond(Label1, 5, 0);
    TweedeOrdeLabel = MakeLabel(this, "TweedeOrdeLabel", "-", true);
    addSecond(TweedeOrdeLabel, 5, 1);
    ProgressBar1 = MakeBar(this, "ProgressBar1");
    addSecond(ProgressBar1, 6, 0, 2);

    Progress = MakeBar(this, "Progress");
    outer->addWidget(Progress);
    ShowSecondArea(false);
}

QLabel* TStatusPanel::Label(TStatusItem Item) const
{
    switch (Item) {
    case TStatusItem::StatusLabel: return StatusLabel;
    case TStatusItem::VglLabel: return VglLabel;
    case TStatusItem::BBLabel: return BBLabel;
    case TStatusItem::HuiCom: return HuiCom;
    case TStatusItem::TotCom: return TotCom;
    case TStatusItem::SteunPt: return SteunPt;
    case TStatusItem::TweedeOrdeLabel: return TweedeOrdeLabel;
    }
    return StatusLabel;
}

QProgressBar* TStatusPanel::Bar(TStatusBar Which) const
{
    return Which == TStatusBar::Progress ? Progress : ProgressBar1;
}

void TStatusPanel::SetText(TStatusItem Item, const std::string& Text)
{
    QLabel* label = Label(Item);
    label->setText(QString::fromStdString(Text));
    label->repaint();
}

std::string TStatusPanel::Text(TStatusItem Item) const
{
    return Label(Item)->text().toStdString();
}

void TStatusPanel::SetBarPosition(TStatusBar Which, int Position)
{
    Bar(Which)->setValue(Position);
    Bar(Which)->repaint();
}

int TStatusPanel::BarPosition(TStatusBar Which) const
{
    return Bar(Which)->value();
}

void TStatusPanel::ShowSecondArea(bool Show)
{
    for (QWidget* widget : FSecondArea)
        widget->setVisible(Show);
    if (QWidget* window = this->window())
        window->adjustSize();
}

bool TStatusPanel::SecondAreaShown() const
{
    return !FSecondArea.front()->isHidden();
}

void TStatusPanel::ResetDetails()
{
    for (QLabel* label : {VglLabel, BBLabel, HuiCom, TotCom, SteunPt, TweedeOrdeLabel})
        label->setText("-");
    Progress->setValue(Progress->minimum());
    ProgressBar1->setValue(ProgressBar1->minimum());
}

} // namespace veltrik
