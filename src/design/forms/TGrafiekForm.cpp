#include "design/forms/TGrafiekForm.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QPen>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QValueAxis>
#include <QVBoxLayout>

#include <cmath>

#include "base/forms/DialogItemMaker.h"
#include "base/ContextHelp.h"
#include "base/DrawingDevice.h"
#include "base/LanguageTable.h"
#include "model/FileState.h"
#include "platform/Messages.h"
#include "platform/forms/QtCanvas.h"

namespace veltrik {

namespace {

constexpr char kFormName[] = "TGrafiekForm";
constexpr int kTextPositions = 23;
constexpr int kTextBars = 24;
constexpr int kTextNoChecks = 91;
constexpr int kGapColour = 0;
constexpr int kOverColour = 15;

QString Text(int Number, const char* Fallback)
{
    const std::string s = GetLanguageText(0, Number, CurrentLanguage);
    return QString::fromStdString(s.empty() ? Fallback : s);
}

QChartView* MakeChart(const char* Name, QWidget* Parent)
{
    auto* chart = new QChart;
    chart->legend()->hide();
    auto* view = new QChartView(chart, Parent);
    view->setObjectName(Name);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

// The label of class k (1..10): "0%-10%" .. "90%-100%".
QString ClassLabel(int k)
{
    return QString::asprintf("%.0f%%-%.0f%%", (k - 1) * 10.0, k * 10.0);
}

// Class k's colour: entry round(16 k / 10) - 1 of the program's colours.
QColor ClassColour(int k)
{
    const int entry = static_cast<int>(std::nearbyint(16.0 * k / 10)) - 1;
    return ToQColor(ColorTable[static_cast<size_t>(entry)]);
}

// One horizontal bar per class, each in its own colour: a stacked series of one set per class, each set
// holding its count at its own category only.
void FillChart(QChartView* View, const TUtilisationCounts::TTable& Counts, const QString& Title)
{
    QChart* chart = View->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* a : chart->axes())
        chart->removeAxis(a), delete a;
    struct TBar {
        QString Label;
        int32_t Value;
        QColor Colour;
    };
    std::vector<TBar> bars;
    for (int k = 1; k <= 10; ++k)
        bars.push_back({ClassLabel(k), Counts[static_cast<size_t>(k - 1)], ClassColour(k)});
    bars.push_back({QString(" "), 0, ToQColor(ColorTable[kGapColour])}); // the gap
    bars.push_back({QString(">100%"), Counts[10], ToQColor(ColorTable[kOverColour])});
    auto* series = new QHorizontalStackedBarSeries;
    QStringList categories;
    int32_t largest = 0;
    for (size_t i = 0; i < bars.size(); ++i) {
        auto* set = new QBarSet(bars[i].Label);
        for (size_t j = 0; j < bars.size(); ++j)
            *set << (i == j ? bars[i].Value : 0);
        set->setColor(bars[i].Colour);
        series->append(set);
        categories << bars[i].Label;
        largest = std::max(largest, bars[i].Value);
    }
    series->setLabelsVisible(false);
    series->setBarWidth(0.8);
    chart->addSeries(series);
    // An outline keeps a bar in a light colour of the table (white: the top class and ">100%") visible on the
    // white chart. The chart's theme sets every set's pen when the series is added, so the outline comes
    // after that.
    for (QBarSet* set : series->barSets()) {
        QPen outline(Qt::black);
        outline.setWidthF(1.0);
        set->setPen(outline);
    }
    auto* classes = new QBarCategoryAxis;
    classes->append(categories);
    chart->addAxis(classes, Qt::AlignLeft);
    series->attachAxis(classes);
    auto* values = new QValueAxis;
    values->setRange(0, std::max(largest, 1));
    values->setLabelFormat("%d");
    // Whole counts: ticks at whole steps.
    values->setTickType(QValueAxis::TicksDynamic);
    values->setTickAnchor(0);
    values->setTickInterval(std::max(1.0, std::ceil(std::max(largest, 1) / 5.0)));
    values->setTitleText(Title);
    chart->addAxis(values, Qt::AlignBottom);
    series->attachAxis(values);
}

std::vector<int32_t> ShownValues(QChartView* View)
{
    std::vector<int32_t> out;
    const auto series = View->chart()->series();
    if (series.isEmpty())
        return out;
    const auto* stacked = static_cast<QHorizontalStackedBarSeries*>(series.first());
    const auto sets = stacked->barSets();
    for (int i = 0; i < sets.size(); ++i)
        out.push_back(static_cast<int32_t>(sets[i]->at(i)));
    return out;
}

QString ShownTitle(QChartView* View)
{
    for (QAbstractAxis* a : View->chart()->axes(Qt::Horizontal))
        return a->titleText();
    return {};
}

} // namespace

TGrafiekForm::TGrafiekForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(kFormName);
    setWindowTitle("Grafieken...");
    auto* main = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* heading = new QLabel("Uitputting van de secties", this);
    heading->setObjectName("Label1");
    QFont f = heading->font();
    f.setBold(true);
    heading->setFont(f);
    head->addWidget(heading, 1);
    SBHelp = MakeHelpToolButton(this, kFormName);
    head->addWidget(SBHelp);
    main->addLayout(head);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    Chart1 = MakeChart("Chart1", PageControl1);
    Chart2 = MakeChart("Chart2", PageControl1);
    Chart3 = MakeChart("Chart3", PageControl1);
    PageControl1->addTab(Chart1, "Belasting van  de sectie");
    PageControl1->addTab(Chart2, "Knikgevaar");
    PageControl1->addTab(Chart3, "Belasting van de sectie en knikgevaar");
    PageControl1->setCurrentIndex(2);
    main->addWidget(PageControl1, 1);

    auto* choice = new QHBoxLayout;
    RadioButton1 = new QRadioButton("Resultaten per staaf", this);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton("Resultaten per positie", this);
    RadioButton2->setObjectName("RadioButton2");
    choice->addWidget(RadioButton1);
    choice->addWidget(RadioButton2);
    choice->addStretch(1);
    main->addLayout(choice);
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { Fill(true); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { Fill(false); });
    resize(640, 480);
}

void TGrafiekForm::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    if (!FActivated) {
        FActivated = true;
        Activate();
    }
}

void TGrafiekForm::Activate()
{
    FCounts = CountUtilisation();
    Fill(true);
    RadioButton1->setChecked(true);
}

void TGrafiekForm::Fill(bool PerBar)
{
    const QString title = PerBar ? Text(kTextBars, "Aantal staven") : Text(kTextPositions, "Aantal posities");
    FillChart(Chart1, PerBar ? FCounts.BarSection : FCounts.PositionSection, title);
    FillChart(Chart2, PerBar ? FCounts.BarStability : FCounts.PositionStability, title);
    FillChart(Chart3, PerBar ? FCounts.BarCombined : FCounts.PositionCombined, title);
}

std::vector<int32_t> TGrafiekForm::ChartValues(int Chart) const
{
    return ShownValues(Chart == 1 ? Chart1 : Chart == 2 ? Chart2 : Chart3);
}

QString TGrafiekForm::AxisTitle(int Chart) const
{
    return ShownTitle(Chart == 1 ? Chart1 : Chart == 2 ? Chart2 : Chart3);
}

void ShowUtilisationHistogram()
{
    if (!MemberChecksDone) {
        ShowMessageBox(Text(kTextNoChecks, "").toStdString(), "Veltrik", TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK},
                       kTextNoChecks);
        return;
    }
    TGrafiekForm form;
    form.exec();
}

} // namespace veltrik
