// The NEN 6770/6771 section notes drawn on a Qt canvas the size of a printed page: what the report puts on
// paper (VELTRIK_SCREENSHOT_DIR keeps the picture).

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cstdlib>

#include "analysis/ResultWorkArrays.h"
#include "base/UnitTable.h"
#include "codes/CheckFixtures.h"
#include "codes/NLNorm.h"
#include "codes/PrintNLNorm.h"
#include "model/TInstellingen.h"
#include "platform/forms/QtCanvas.h"

namespace veltrik::test {
namespace {

class PrintNLNormPageTest : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        SteelCheckCode = scNEN;
        SetDefaultUnits();
        LoadUnitLabels();
        if (!Instellingen)
            Instellingen = std::make_unique<TInstellingen>();
        Instellingen->LokaleAs().Defaults();
    }
};

TEST_F(PrintNLNormPageTest, TheSectionNotesFitAPageOnAQtCanvas)
{
    // An IPE 300 beam of 6 m under a uniform load (64.9 kNm at mid-span) with a little compression,
    // torsion and bending about z.
    AddModelNode(0, 0, 0);
    AddModelNode(6, 0, 0);
    TFixedSectionRecord r = SectionRecord(4, {150, 300, 7.1, 10.7, 15});
    const int32_t bar = Bar(1, 2, r);
    AllocateResultWorkArrays(BarCount);
    for (int s = 1; s <= StationCount; ++s) {
        const double x = (s - 1) / 10.0;
        SetStationForce(bar, 0, s, -20);
        SetStationForce(bar, 2, s, 43.27 * (1 - 2 * x));
        SetStationForce(bar, 3, s, 0.3);
        SetStationForce(bar, 4, s, 4 * 64.9 * x * (1 - x));
        SetStationForce(bar, 5, s, 2);
    }
    TNLNorm c(bar);
    c.Ly = c.Lz = c.Lg = c.L1Pos = c.L1Neg = 6000;
    c.CheckAllPositions("C1");

    QImage page(800, 2600, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    TQtCanvas canvas(painter);
    TPrintNLNorm w(&c, &canvas, 1.0, 800, 2600, 40, 40, 40, 40, "Arial", 12);
    for (int n : {0, 1, 2, 3, 4, 5, 6, 11, 12}) {
        EXPECT_TRUE(w.PrintNote(n)) << n;
        w.BlankLine();
        w.NewLine();
    }
    painter.end();
    EXPECT_LT(w.NextLineY(), 2600);
    if (const char* shots = std::getenv("VELTRIK_SCREENSHOT_DIR"))
        page.save(QString::fromUtf8(shots) + "/NEN_section_notes.png");
}

} // namespace
} // namespace veltrik::test
