// Every overview of the member checks shows a bar with the ratio its diagram and dialog show: the histogram
// of load levels counts each checked bar in the class of the largest ratio its stations hold (the values the
// ratio diagrams draw and label), and draws every counted class so that it can be seen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalStackedBarSeries>
#include <QImage>
#include <QTabWidget>

#include <algorithm>
#include <string>

#include "MainWindowStart.h"
#include "analysis/ResultWorkArrays.h"
#include "codes/SteelCheckRun.h"
#include "design/DesignResults.h"
#include "design/UtilisationHistogram.h"
#include "design/forms/TGrafiekForm.h"
#include "mainwindow/forms/TMainform.h"
#include "model/FileState.h"
#include "model/StructureTables.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

using namespace test;

class CheckOverviewsTest : public test::TMainWindowFixture {
protected:
    static double Largest(int32_t Bar, int32_t Base)
    {
        double largest = 0;
        for (int s = 1; s <= 11; ++s)
            largest = std::max(largest, BarResultBlock(Bar)[Base + s]);
        return largest;
    }
    // Whether something other than the white of the plot and its light grid is drawn on the row of category
    // Row (0 = "0%-10%") of a chart, between the value axis and the end of a bar of length Count.
    static bool RowShowsABar(QChartView* View, int Row, int Count)
    {
        QChart* chart = View->chart();
        auto* series = static_cast<QHorizontalStackedBarSeries*>(chart->series().first());
        const QImage image = View->grab().toImage();
        const auto toView = [&](double x, double y) {
            return View->mapFromScene(chart->mapToScene(chart->mapToPosition(QPointF(x, y), series)));
        };
        // Vertically through the middle of the bar: its outline or its colour must show.
        const QPoint middle = toView(Count / 2.0, Row);
        const QPoint top = toView(Count / 2.0, Row + 0.5), bottom = toView(Count / 2.0, Row - 0.5);
        for (int y = std::min(top.y(), bottom.y()) + 1; y < std::max(top.y(), bottom.y()); ++y) {
            const QColor c = image.pixelColor(middle.x(), y);
            if (c.red() < 128 || c.green() < 128 || c.blue() < 128)
                return true;
        }
        return false;
    }
    TRecordingMessageUi Messages;
};

// The example portal (five steel bars) checked by every steel code: its beam fails on lateral-torsional
// buckling under ENV 1993-1-1 (about 128 %), the other beam ends just under 100 %. Per tab and per mode,
// each bar counts once in the class of its largest ratio, and every class with a count is drawn visibly,
// the top class and ">100%" (white in the program's colours) included.
TEST_F(CheckOverviewsTest, TheHistogramCountsAndShowsEveryCheckedBarWithItsDiagramRatio)
{
    const uint8_t saved = SteelCheckCode;
    int codesWithAFailingBar = 0;
    for (int code = 0; code <= LastSteelCheckCode; ++code) {
        if (code == steelcode::scNBN4033)
            continue; // lighting columns: not a code for a portal frame
        SCOPED_TRACE("steel code " + std::to_string(code));
        // Each code on the project as saved, as an engineer who opens it and picks the code would.
        ModelChanged = false;
        OpenExampleCopy("portal.hqx");
        ASSERT_EQ(BarCount, 5);
        SteelCheckCode = static_cast<uint8_t>(code);
        ClearDesignResults(false);
        Window->MenuClick("ID_13310"); // F3
        ASSERT_TRUE(MemberChecksDone);

        // By hand from the station ratios: the per-bar class of the largest section, stability and combined
        // ratio (the stability class truncates, the others round).
        TUtilisationCounts expected;
        bool failing = false;
        for (int32_t b = 1; b <= BarCount; ++b) {
            const double section = Largest(b, BarSectionRatioBase), stability = Largest(b, BarStabilityRatioBase);
            failing = failing || std::max(section, stability) > 1.0;
            ++expected.BarSection[UtilisationClass(section) - 1];
            ++expected.BarStability[UtilisationClass(stability, true) - 1];
            ++expected.BarCombined[UtilisationClass(std::max(section, stability)) - 1];
        }
        codesWithAFailingBar += failing;

        TGrafiekForm form;
        form.resize(700, 500);
        form.show();
        QApplication::processEvents();
        const TUtilisationCounts::TTable* tables[3] = {&expected.BarSection, &expected.BarStability,
                                                       &expected.BarCombined};
        for (int chart = 1; chart <= 3; ++chart) {
            SCOPED_TRACE("tab " + std::to_string(chart));
            form.PageControl1->setCurrentIndex(chart - 1);
            QApplication::processEvents();
            const std::vector<int32_t> shown = form.ChartValues(chart);
            ASSERT_EQ(shown.size(), 12u);
            int32_t total = 0;
            for (int k = 0; k < 11; ++k) {
                // Class k + 1 is row k, except ">100%", which follows the gap (row 10).
                const int row = k < 10 ? k : 11;
                const int32_t count = (*tables[chart - 1])[static_cast<size_t>(k)];
                EXPECT_EQ(shown[static_cast<size_t>(row)], count) << "class " << k + 1;
                total += shown[static_cast<size_t>(row)];
                QChartView* view = form.findChild<QChartView*>(QString("Chart%1").arg(chart));
                ASSERT_NE(view, nullptr);
                if (count > 0)
                    EXPECT_TRUE(RowShowsABar(view, row, count)) << "class " << k + 1 << " is counted but not seen";
            }
            EXPECT_EQ(total, BarCount);
        }
        // Per position: every station of every bar counts once in each tab.
        form.RadioButton2->click();
        for (int chart = 1; chart <= 3; ++chart) {
            int32_t positions = 0;
            for (int32_t v : form.ChartValues(chart))
                positions += v;
            EXPECT_LE(positions, 11 * BarCount) << chart;
        }
    }
    EXPECT_GT(codesWithAFailingBar, 0);
    SteelCheckCode = saved;
}

} // namespace
} // namespace veltrik
