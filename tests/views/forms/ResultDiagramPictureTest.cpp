// The pixels of result diagrams drawn on an image: a small frame whose moment and shear diagrams, with
// value labels, hatching and colour bands, are compared with stored pictures, so that a change to how the
// diagrams reach the device (batching, projection, clipping) cannot move a single pixel unnoticed.
// With VELTRIK_UPDATE_PICTURES set the test writes the pictures it draws in place of the stored ones.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cmath>
#include <cstring>
#include <functional>

#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "model/PlotColours.h"
#include "model/ShownResults.h"
#include "model/TPlotOptions.h"
#include "platform/forms/QtCanvas.h"
#include "views/LoadSymbols.h"
#include "views/ResultDiagrams.h"
#include "views/ViewFixture.h"

namespace veltrik::test {
namespace {

// A portal frame with a two-span beam: columns 1-2 and 4-3 (the second drawn from the top down), beam
// 2-5-3 in two bars, front view at 0.0135 m per pixel. The beam carries M = 3qLx/8 - qx²/2 per span
// (q = 10 kN/m, L = 4 m), the columns a linear moment with a sign change, and Vz its derivative.
class ResultDiagramPicture : public ViewFixture {
protected:
    static constexpr double q = 10, L = 4, H = 3;
    static constexpr int kWidth = 800, kHeight = 600;

    void SetUp() override
    {
        ViewFixture::SetUp();
        ModelViewState.MaxDisplacementPoints = 40;
        ModelViewState.MaxReactionPoints = 20;
        PlotOptions = TPlotOptions{};
        ResetPlotColours();
        RegisterLoadAndResultPictures();
        AddNode(0, 0, 0);
        AddNode(0, H, 0);
        AddNode(2 * L, H, 0);
        AddNode(2 * L, 0, 0);
        AddNode(L, H, 0);
        AddBar(1, 2);
        AddBar(3, 4);
        AddBar(2, 5);
        AddBar(5, 3);
        PlaneView(3, 3, 0.0135, {60, 450});
        AllocateResultWorkArrays(BarCount);
        TStationValues m1{}, m2{}, v1{}, v2{}, c1{}, c2{}, s{};
        for (int k = 1; k <= 11; ++k) {
            const double x = (k - 1) * L / 10;
            m1[k - 1] = 3 * q * L * x / 8 - q * x * x / 2;
            m2[k - 1] = 3 * q * L * (L - x) / 8 - q * (L - x) * (L - x) / 2;
            v1[k - 1] = 3 * q * L / 8 - q * x;
            v2[k - 1] = -(3 * q * L / 8 - q * (L - x));
            c1[k - 1] = 12 - 30 * (k - 1) / 10.0;
            c2[k - 1] = -18 + 25 * (k - 1) / 10.0;
            s[k - 1] = -10;
        }
        Fill(3, brqMy, m1);
        Fill(4, brqMy, m2);
        Fill(1, brqMy, c1);
        Fill(2, brqMy, c2);
        Fill(3, brqVz, v1);
        Fill(4, brqVz, v2);
        Fill(1, brqVz, s);
        Fill(2, brqVz, s);
        ResultsAvailable = true;
    }
    void TearDown() override
    {
        FreeResultWorkArrays();
        ResultsAvailable = false;
        ShownResultKind = 0;
        PlotOptions = TPlotOptions{};
        DiagramColouring = false;
        ViewFixture::TearDown();
    }
    static void Fill(int32_t B, TBarResultQuantity Q, const TStationValues& v)
    {
        double* block = BarResultBlock(B);
        for (int r = 0; r < 6; ++r)
            for (int k = 1; k <= 11; ++k)
                block[BarResultPosition(Q, r, k)] = v[k - 1];
    }
    static void SetEntry(int32_t Kind, int16_t Labels, int16_t Favourable, int16_t ColourMode, int16_t Hatching)
    {
        const int o = PlotSlotOffset(Kind);
        PlotOptions.SetW(o + 0, 2);
        PlotOptions.SetW(o + 2, 1);
        PlotOptions.SetW(o + 4, Labels);
        PlotOptions.SetW(o + 6, Favourable);
        PlotOptions.SetW(o + 8, ColourMode);
        PlotOptions.SetW(o + 20, Hatching);
    }
    static QImage Draw()
    {
        QImage picture(kWidth, kHeight, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        TQtCanvas canvas(painter);
        DevSetCanvas(&canvas);
        DrawResultPlot();
        DeviceCanvas = nullptr;
        return picture;
    }
};

struct TPictureCase {
    const char* Name;
    int32_t Kind;
    int16_t Labels, Favourable, ColourMode, Hatching;
};

TEST_F(ResultDiagramPicture, DiagramsKeepTheirStoredPixels)
{
    const TPictureCase cases[] = {
        {"moment-coloured-labels", 7, 1, 0, 1, 0},
        {"moment-labels-hatched-favourable", 7, 1, 1, 0, 1},
        {"shear-coloured-favourable", 5, 1, 1, 1, 1},
    };
    for (const TPictureCase& c : cases) {
        SCOPED_TRACE(c.Name);
        PlotOptions = TPlotOptions{};
        SetEntry(c.Kind, c.Labels, c.Favourable, c.ColourMode, c.Hatching);
        ShownResultKind = c.Kind;
        const QImage picture = Draw();
        const QString file = QString(VELTRIK_FIXTURES "/pictures/%1.png").arg(c.Name);
        if (!qEnvironmentVariableIsEmpty("VELTRIK_UPDATE_PICTURES")) {
            picture.save(file);
            continue;
        }
        const QImage stored = QImage(file).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(stored.size(), picture.size()) << file.toStdString();
        int differing = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (stored.pixel(x, y) != picture.pixel(x, y) && differing++ == 0) {
                    firstX = x;
                    firstY = y;
                }
        EXPECT_EQ(differing, 0) << "first at " << firstX << "," << firstY;
        if (differing)
            picture.save(QString("%1/%2-drawn.png").arg(QDir::tempPath(), c.Name));
    }
}

// The stations and local axes of each bar stay placed from one drawing to the next. After the model or the
// view changed and changed back, a drawing must give the stored pixels again, not those of the changed
// state; the changed state itself must draw differently, or the case would show nothing.
TEST_F(ResultDiagramPicture, KeptBarPlacesFollowModelAndViewChanges)
{
    struct TChange {
        const char* Name;
        std::function<void()> Apply, Undo;
    };
    const auto moveNode = [](double dy) {
        NodeTable[5]->Y += dy;
        ProjectView(3);
    };
    const TChange changes[] = {
        {"beam node moved", [&] { moveNode(0.6); }, [&] { moveNode(-0.6); }},
        {"column node moved sideways", [] { NodeTable[2]->X = 0.5; ProjectView(3); },
         [] { NodeTable[2]->X = 0; ProjectView(3); }},
        {"beam rolled", [] { BarTable[3]->RotationAngle = GeoHalfPi / 3; }, [] { BarTable[3]->RotationAngle = 0; }},
        {"view shifted", [] { PlaneView(3, 3, 0.0135, {90, 430}); }, [] { PlaneView(3, 3, 0.0135, {60, 450}); }},
        {"view zoomed", [] { PlaneView(3, 3, 0.011, {60, 450}); }, [] { PlaneView(3, 3, 0.0135, {60, 450}); }},
    };
    SetEntry(7, 1, 1, 0, 1);
    ShownResultKind = 7;
    const QImage stored =
        QImage(VELTRIK_FIXTURES "/pictures/moment-labels-hatched-favourable.png").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(stored.isNull());
    EXPECT_EQ(Draw(), stored) << "first drawing";
    EXPECT_EQ(Draw(), stored) << "the same drawing again";
    for (const TChange& c : changes) {
        SCOPED_TRACE(c.Name);
        c.Apply();
        EXPECT_NE(Draw(), stored) << "the change shows in the picture";
        c.Undo();
        EXPECT_EQ(Draw(), stored) << "changed back";
    }
}

} // namespace
} // namespace veltrik::test
