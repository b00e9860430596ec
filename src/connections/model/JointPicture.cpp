#include "connections/model/JointPicture.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "connections/model/TNoeud.h"
#include "platform/Canvas.h"

namespace veltrik {

namespace {


int32_t RoundPixel(double v) { return static_cast<int32_t>(std::lround(v)); }

// Every member's sketch of a connection in drawing order, then its tube members.
void ForEachSketch(const TNoeud& joint, const std::function<void(const TJointSketch&)>& visit) {
    for (int i = 0; i < joint.ConnectionCount(); ++i) {
        const TConnexion& c = *joint.GetConnection(i);
        for (int j = 0; j < c.BarCount(); ++j)
            visit(*c.GetBar(j));
        for (int k = 0; k < c.TubeCount(); ++k)
            visit(*c.GetTube(k));
    }
}

} // namespace

void DrawDashedJointLine(ICanvas& canvas, TPoint p, TPoint q, double scale) {
    if (!(scale > 0) || (p.X == q.X && p.Y == q.Y))
        return;
    TPoint start = p, end = q;
    double dx = 0, dy = 1;
    if (p.X == q.X) {
        if (q.Y < p.Y)
            std::swap(start, end);
    } else {
        if (q.X < p.X)
            std::swap(start, end);
        const double angle = std::atan(static_cast<double>(end.Y - start.Y) / (end.X - start.X));
        dx = std::cos(angle);
        dy = std::sin(angle);
    }
    const double ySign = start.Y <= end.Y ? 1 : -1;
    auto beyond = [&](double x, double y) { return x > end.X || (ySign > 0 ? y > end.Y : y < end.Y); };
    double x = start.X, y = start.Y;
    for (;;) {
        double ex = x + 5 * scale * dx, ey = y + 5 * scale * dy;
        const bool last = beyond(ex, ey);
        if (last) {
            ex = end.X;
            ey = end.Y;
        }
        canvas.MoveTo(RoundPixel(x), RoundPixel(y));
        canvas.LineTo(RoundPixel(ex), RoundPixel(ey));
        if (last)
            return;
        x = ex + 8 * scale * dx;
        y = ey + 8 * scale * dy;
        if (beyond(x, y))
            return;
    }
}

void DrawJointPicture(ICanvas& canvas, int32_t left, int32_t top, int32_t right, int32_t bottom,
                      const TNoeud& joint, double textFactor, bool showTexts) {
    double minX = 1e99, minY = 1e99, maxX = -1e99, maxY = -1e99;
    auto widen = [&](const TDoubleXY& p) {
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    };
    ForEachSketch(joint, [&](const TJointSketch& s) {
        for (const auto* list : {&s.SolidSegments, &s.DashedSegments, &s.Polygons})
            for (const auto& points : *list)
                for (const auto& p : points)
                    widen(p);
        if (showTexts)
            for (const auto& t : s.Texts)
                if (!t.Text.empty())
                    widen(t.Position);
    });
    const double width = std::abs(right - left);
    const double height = std::abs(bottom - top);
    // Nothing to fit: no primitives, all of them on one line, or no room.
    if (!(maxX - minX > 0) || !(maxY - minY > 0) || width <= 0 || height <= 0)
        return;
    const double scale = std::min(height / std::fabs(maxY - minY), width / std::fabs(maxX - minX));
    const double centreX = (maxX + minX) / 2;
    const double centreY = (maxY + minY) / 2;
    auto toScreen = [&](const TDoubleXY& p) {
        return TPoint{RoundPixel((p.X - centreX) * scale + (left + right) / 2.0),
                      RoundPixel((top + bottom) / 2.0 - (p.Y - centreY) * scale)};
    };
    const int outlineWidth = RoundPixel(std::max(scale, 1.0));
    auto drawOutlines = [&](const TJointSketch& s) {
        for (const auto& polygon : s.Polygons) {
            std::vector<TPoint> screen;
            for (const auto& p : polygon)
                screen.push_back(toScreen(p));
            canvas.SetPenColor(clGray);
            canvas.SetPenWidth(1);
            canvas.SetBrushColor(clGray);
            canvas.Polygon(screen);
        }
        canvas.SetPenColor(clBlack);
        canvas.SetPenWidth(outlineWidth);
        for (const auto& seg : s.SolidSegments) {
            const TPoint a = toScreen(seg[0]), b = toScreen(seg[1]);
            canvas.MoveTo(a.X, a.Y);
            canvas.LineTo(b.X, b.Y);
        }
        for (const auto& seg : s.DashedSegments)
            DrawDashedJointLine(canvas, toScreen(seg[0]), toScreen(seg[1]), scale);
    };
    for (int i = 0; i < joint.ConnectionCount(); ++i) {
        const TConnexion& c = *joint.GetConnection(i);
        const bool backwards = c.BarCount() > 0 && c.GetBar(0)->GetIsTransverse();
        if (backwards) {
            for (int j = c.BarCount() - 1; j >= 0; --j)
                drawOutlines(*c.GetBar(j));
        } else {
            for (int j = 0; j < c.BarCount(); ++j) {
                drawOutlines(*c.GetBar(j));
                // Weak-axis column: the first connection's second member is drawn again on top.
                if (i == 1 && j == 1 && c.GetWeakAxis() && !c.GetBar(0)->GetIsTransverse() &&
                    joint.GetConnection(0)->BarCount() > 1)
                    drawOutlines(*joint.GetConnection(0)->GetBar(1));
            }
        }
        for (int k = 0; k < c.TubeCount(); ++k)
            drawOutlines(*c.GetTube(k));
    }
    if (!showTexts)
        return;
    canvas.SetFontColor(clRed);
    canvas.SetFontStyle(fsBold);
    canvas.SetFontSize(RoundPixel(10 * textFactor * 0.7));
    canvas.SetPenWidth(1);
    auto drawTexts = [&](const TJointSketch& s, TColor brush) {
        for (const auto& t : s.Texts) {
            canvas.SetBrushColor(brush);
            const TPoint at = toScreen(t.Position);
            const TSize size = canvas.TextExtent(t.Text);
            canvas.TextOut(at.X - RoundPixel(size.Cx / 2.0), at.Y - RoundPixel(size.Cy / 2.0), t.Text, TTextAnchor::Top);
        }
    };
    for (int i = 0; i < joint.ConnectionCount(); ++i) {
        const TConnexion& c = *joint.GetConnection(i);
        for (int j = 0; j < c.BarCount(); ++j)
            drawTexts(*c.GetBar(j), c.GetBar(j)->GetIsTransverse() ? clWhite : clGray);
        for (int k = 0; k < c.TubeCount(); ++k)
            drawTexts(*c.GetTube(k), clGray);
    }
}

} // namespace veltrik
