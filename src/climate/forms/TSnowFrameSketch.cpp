#include "climate/forms/TSnowFrameSketch.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

#include "climate/TSnowGenerator.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

void PlanePoint(const TSnowGenerator& g, int32_t node, double& u, double& v)
{
    double w = 0;
    u = v = 0;
    const TNodeRecord& n = *NodeTable[node];
    g.Geometry().ToPlaneCoordinates(n.X, n.Y, n.Z, u, v, w);
}

} // namespace

QPoint TSketchFit::Map(double u, double v) const
{
    return {static_cast<int>(std::nearbyint((u - CentreU) * Scale + HalfWidth)),
            static_cast<int>(std::nearbyint(HalfHeight - (v - CentreV) * Scale))};
}

TSketchFit FitFrameSketch(const TSnowGenerator& g, int Width, int Height)
{
    // The maxima start at a tiny positive number: a frame entirely at negative positions keeps the origin
    // in the box.
    double minU = 1e300, minV = 1e300, maxU = 1e-300, maxV = 1e-300;
    for (int32_t b : g.SelectedBars())
        for (int32_t n : {BarTable[b]->StartNode, BarTable[b]->EndNode}) {
            double u, v;
            PlanePoint(g, n, u, v);
            minU = std::min(minU, u), maxU = std::max(maxU, u);
            minV = std::min(minV, v), maxV = std::max(maxV, v);
        }
    TSketchFit f;
    f.HalfWidth = Width / 2;
    f.HalfHeight = Height / 2;
    if (g.SelectedBars().empty() || Width <= 0 || Height <= 0)
        return f;
    f.Scale = (maxV - minV) / Height >= (maxU - minU) / Width ? Height / (maxV - minV) : Width / (maxU - minU);
    if (!std::isfinite(f.Scale))
        f.Scale = 1;
    f.CentreU = (maxU + minU) / 2;
    f.CentreV = (maxV + minV) / 2;
    return f;
}

TSnowFrameSketch::TSnowFrameSketch(const TSnowGenerator& Generator, QWidget* Parent)
    : QWidget(Parent), FGenerator(Generator)
{
    setObjectName("PaintBox1");
    setFixedSize(329, 145);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void TSnowFrameSketch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const TSketchFit fit = FitFrameSketch(FGenerator, width(), height());
    painter.setPen(QPen(QColor(192, 192, 192), 1));
    for (int32_t b : FGenerator.SelectedBars()) {
        double u1, v1, u2, v2;
        PlanePoint(FGenerator, BarTable[b]->StartNode, u1, v1);
        PlanePoint(FGenerator, BarTable[b]->EndNode, u2, v2);
        painter.drawLine(fit.Map(u1, v1), fit.Map(u2, v2));
    }
    painter.setPen(QPen(Qt::black, 3));
    QPolygon chain;
    const TKetting& k = FGenerator.Chain();
    for (int32_t i = 1; i <= k.ItemCount(); ++i) {
        double u, v;
        PlanePoint(FGenerator, k.GetItem(i), u, v);
        chain << fit.Map(u, v);
    }
    painter.drawPolyline(chain);
}

QPixmap WindTreesPicture(int Bend)
{
    QPixmap pm(78, 42);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::gray, 2));
    p.drawLine(2, 38, 76, 38);
    for (int i = 0; i < 3; ++i) {
        const double x = 15 + 24 * i;
        const double top = x + 7 * Bend;
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPointF(x, 38), QPointF(top, 18));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::gray);
        p.drawEllipse(QPointF(top + 2 * Bend, 13), 8 - std::abs(Bend), 8);
    }
    return pm;
}

} // namespace veltrik
