// The NEN 6770/6771 section notes drawn on a Qt canvas the size of a printed page: what the report puts on
// paper (VELTRIK_SCREENSHOT_DIR keeps the picture).

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <vector>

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
    // IPE 300 with its stored EN 10365 values: the classification reads A, W_el;y and W_el;z there.
    using R = TFixedSectionRecord;
    TFixedSectionRecord r = SectionRecord(4, {150, 300, 7.1, 10.7, 15});
    r.Bytes[R::kCompute] = 0;
    byteimage::PutShortString(r.Bytes, R::kGroupName, R::kGroupNameLength, "IPE");
    byteimage::PutShortString(r.Bytes, R::kName, R::kNameLength, "300");
    PutRecordReal(r, R::kA, 5381);
    const double props[13] = {8356e4, 557.1e3, 628.4e3, 124.6, 2568, 603.8e4, 80.5e3, 125.2e3, 33.5, 3210, 0,
                              20.12e4, 125.9e9};
    for (int k = 0; k < 13; ++k)
        PutRecordReal(r, R::kProperties + 6 * k, props[k]);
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

    // Three pages of 800 x 2400 pixels at screen resolution, margins 40: the strength notes on two, then the notes of
    // bending with axial force.
    const std::vector<std::vector<int>> pages = {{0, 1, 2, 3}, {4, 5, 6}, {11, 12}};
    for (size_t k = 0; k < pages.size(); ++k) {
        QImage page(800, 2400, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        TQtCanvas canvas(painter);
        TPrintNLNorm w(&c, &canvas, 1.0, 800, 2400, 40, 40, 40, 40, "Arial", 12);
        for (int n : pages[k]) {
            EXPECT_TRUE(w.PrintNote(n)) << n;
            w.BlankLine();
            w.NewLine();
        }
        painter.end();
        EXPECT_LT(w.NextLineY(), 2400);
        if (const char* shots = std::getenv("VELTRIK_SCREENSHOT_DIR"))
            page.save(QString::fromUtf8(shots) + QString("/NEN_section_notes_%1.png").arg(k + 1));
    }
}

} // namespace
} // namespace veltrik::test
