// The ANSI/AISC 360-10 calculation note of a beam-column drawn on a Qt page: both halves of the bar's note
// fit one tall page and the writer ends inside it (VELTRIK_SCREENSHOT_DIR keeps the page as a PNG).

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cstdlib>

#include "analysis/ResultWorkArrays.h"
#include "base/UnitTable.h"
#include "codes/AISCFixtures.h"
#include "codes/PrintAISCNorm.h"
#include "model/TInstellingen.h"
#include "platform/forms/QtCanvas.h"

namespace veltrik::test {
namespace {

class PrintAISCNormPageTest : public AISCFixture {
protected:
    void SetUp() override
    {
        AISCFixture::SetUp();
        SetDefaultUnits();
        LoadUnitLabels();
        if (!Instellingen)
            Instellingen = std::make_unique<TInstellingen>();
        Instellingen->LokaleAs().Defaults();
    }
};

TEST_F(PrintAISCNormPageTest, ABeamColumnsNoteOnAQtPage)
{
    // The W14x90 of example E.1C, 15 ft, under 400 kips and a moment rising to 150 kip-ft.
    const int32_t bar = Member(15 * 12 * kInch, WSection(kW14x90));
    AllocateResultWorkArrays(BarCount);
    SetForceAllStations(bar, 0, -400 * kKip / 1000);
    for (int s = 1; s <= StationCount; ++s)
        SetStationForce(bar, 4, s, 150 * kKipFt / 1e6 * (s - 1) / 10);
    TAISCNorm c(bar);
    c.CheckAllPositions("ULS 1");
    QImage page(800, 4400, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    TQtCanvas canvas(painter);
    TPrintAISCNorm w(&c, &canvas, 1.0, 800, 4400, 40, 40, 40, 40, "Arial", 12);
    w.PrintStrengthNote(bar, true);
    const int32_t afterA = w.NextLineY();
    w.CursorY = afterA;
    w.CursorX = w.LineStartX;
    w.PrintStabilityNote(bar, true);
    painter.end();
    EXPECT_GT(afterA, 40);
    EXPECT_GT(w.NextLineY(), afterA);
    EXPECT_LT(w.NextLineY(), 4400 - 40);
    if (const char* shots = std::getenv("VELTRIK_SCREENSHOT_DIR"))
        for (int part = 0; part < 3; ++part)
            page.copy(0, part * 1500, 800, 1500)
                .save(QString::fromUtf8(shots) + QString("/AISC360_note_page_%1.png").arg(part + 1));
}

} // namespace
} // namespace veltrik::test
