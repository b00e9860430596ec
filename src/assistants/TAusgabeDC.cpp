#include "assistants/TAusgabeDC.h"

#include <algorithm>
#include <cmath>

namespace veltrik {

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

int32_t RoundEven(double X)
{
    return static_cast<int32_t>(std::nearbyint(X));
}

} // namespace

TAusgabeDC::TAusgabeDC(int32_t ScaleDenominator, float, float, float, float, int32_t)
    : FScaleDenominator(ScaleDenominator)
{
    FLineWidths.fill(1.25f);
    FLineWidths[0] = 0;
    FSavedLineWidths = FLineWidths;
}

void TAusgabeDC::Prepare(ICanvas& Canvas, int32_t Width, int32_t Height, float XMax, float YMax, float XMin, float YMin,
                         float Margin)
{
    FCanvas = &Canvas;
    // A single column or a level beam still gets a finite scale.
    if (XMax - XMin == 0) {
        XMax += 0.5f;
        XMin -= 0.5f;
    }
    if (YMax - YMin == 0) {
        YMax += 0.5f;
        YMin -= 0.5f;
    }
    const bool turned = Orientation == 1 || Orientation == 3;
    const float w = static_cast<float>(turned ? Height : Width);
    const float h = static_cast<float>(turned ? Width : Height);
    const float sx = (1 - 2 * Margin) * w / (XMax - XMin);
    const float sy = (1 - 2 * Margin) * h / (YMax - YMin);
    const float s = std::min(sx, sy);
    FScaleX = FScaleY = s;
    if (!Centre) {
        FOriginX = RoundEven(Width * Margin);
        FOriginY = RoundEven((1 - Margin) * Height);
        return;
    }
    const double dX = XMax - XMin, dY = YMax - YMin;
    const int32_t halfW = RoundEven(Width / 2.0), halfH = RoundEven(Height / 2.0);
    switch (Orientation) {
    case 1:
        FOriginX = halfW - RoundEven(dY * s / 2) - RoundEven(YMin * s);
        FOriginY = halfH - RoundEven(dX * s / 2) - RoundEven(XMin * s);
        break;
    case 2:
        FOriginX = halfW + RoundEven(dX * s / 2) + RoundEven(XMin * s);
        FOriginY = halfH - RoundEven(dY * s / 2) - RoundEven(YMin * s);
        break;
    case 3:
        FOriginX = halfW + RoundEven(dY * s / 2) + RoundEven(YMin * s);
        FOriginY = halfH + RoundEven(dX * s / 2) + RoundEven(XMin * s);
        break;
    default:
        FOriginX = halfW - RoundEven(dX * s / 2) - RoundEven(XMin * s);
        FOriginY = halfH + RoundEven(dY * s / 2) + RoundEven(YMin * s);
        break;
    }
}

int32_t TAusgabeDC::ToDeviceX(float X) const
{
    return RoundEven(static_cast<double>(X) * FScaleX + FOriginX);
}

int32_t TAusgabeDC::ToDeviceY(float Y) const
{
    return RoundEven(FOriginY - static_cast<double>(Y) * FScaleY);
}

int32_t TAusgabeDC::MapX(float X, float Y) const
{
    switch (Orientation) {
    case 1:
        return RoundEven(static_cast<double>(Y) * FScaleX + FOriginX);
    case 2:
        return RoundEven(FOriginX - static_cast<double>(X) * FScaleX);
    case 3:
        return RoundEven(FOriginX - static_cast<double>(Y) * FScaleX);
    default:
        return ToDeviceX(X);
    }
}

int32_t TAusgabeDC::MapY(float X, float Y) const
{
    switch (Orientation) {
    case 1:
        return RoundEven(FOriginY + static_cast<double>(X) * FScaleY);
    case 2:
        return RoundEven(FOriginY + static_cast<double>(Y) * FScaleY);
    case 3:
        return RoundEven(FOriginY - static_cast<double>(X) * FScaleY);
    default:
        return ToDeviceY(Y);
    }
}

bool TAusgabeDC::InClipBand(int32_t DeviceY) const
{
    return DeviceY >= ClipMinY && (DeviceY <= ClipMaxY || IgnoreClipBand);
}

void TAusgabeDC::Line(uint8_t Mode, float X, float Y)
{
    if (!FCanvas)
        return;
    if (Mode == 1)
        FCanvas->MoveTo(MapX(X, Y), MapY(X, Y));
    else if (Mode == 2)
        FCanvas->LineTo(MapX(X, Y), MapY(X, Y));
}

void TAusgabeDC::LineBetween(float X1, float Y1, float X2, float Y2)
{
    Line(1, X1, Y1);
    Line(2, X2, Y2);
}

void TAusgabeDC::Circle(float X, float Y, float D)
{
    if (!FCanvas)
        return;
    const TRect r{ToDeviceX(X - D / 2), ToDeviceY(Y + D / 2), ToDeviceX(X + D / 2), ToDeviceY(Y - D / 2)};
    if (InClipBand(r.Bottom))
        FCanvas->Ellipse(r);
}

void TAusgabeDC::Polygon(const std::vector<TModelPoint>& Points, TColor BrushColour, TBrushStyle BrushStyle)
{
    if (!FCanvas)
        return;
    std::vector<TPoint> device;
    device.reserve(Points.size());
    for (const TModelPoint& p : Points)
        device.push_back({ToDeviceX(p.X), ToDeviceY(p.Y)});
    const TColor colour = FCanvas->BrushColor();
    const TBrushStyle style = FCanvas->BrushStyle();
    FCanvas->SetBrushColor(BrushColour);
    FCanvas->SetBrushStyle(BrushStyle);
    FCanvas->Polygon(device);
    FCanvas->SetBrushColor(colour);
    FCanvas->SetBrushStyle(style);
}

void TAusgabeDC::TextOutAligned(int32_t X, int32_t Y, const std::string& S)
{
    const TSize size = FCanvas->TextExtent(S);
    const bool right = FAlign == TTextAlign::TopRight || FAlign == TTextAlign::BottomRight;
    const bool bottom = FAlign == TTextAlign::BottomLeft || FAlign == TTextAlign::BottomRight;
    FCanvas->TextOut(right ? X - size.Cx : X, bottom ? Y - size.Cy : Y, S, TTextAnchor::Top);
}

void TAusgabeDC::TextAt(const std::string& S, float X, float Y)
{
    if (!FCanvas || !InClipBand(ToDeviceY(Y)))
        return;
    TextOutAligned(ToDeviceX(X), ToDeviceY(Y), S);
}

void TAusgabeDC::TextScaled(const std::string& S, float X, float Y, float H)
{
    if (!FCanvas)
        return;
    FCanvas->SetFontSize(-RoundEven(static_cast<double>(H) * FScaleY));
    TextOutAligned(ToDeviceX(X), ToDeviceY(Y + H), S);
    FCanvas->SetFontSize(FFontSize);
}

void TAusgabeDC::TextRotated(const std::string& S, const std::string& Index, float X, float Y, float H, float Angle)
{
    if (!FCanvas)
        return;
    const int32_t x = ToDeviceX(X), y = ToDeviceY(Y);
    const int angle = RoundEven(static_cast<double>(Angle) * 10);
    // The characters are H high (internal leading excluded), where TextScaled gives the whole cell H.
    FCanvas->SetFontSize(RoundEven(static_cast<double>(H) * FScaleY));
    FCanvas->RotatedTextOut(x, y, S, angle);
    const double w = FCanvas->TextExtent(S).Cx;
    if (!Index.empty()) {
        const double a = Angle * kDegToRad;
        const int32_t ix = x + RoundEven(std::cos(a) * w - std::sin(a) * H * FScaleY / 3);
        const int32_t iy = y - RoundEven(std::sin(a) * w + std::cos(a) * H * FScaleY / 3);
        FCanvas->SetFontSize(RoundEven(static_cast<double>(H) * 2 / 3 * FScaleY));
        FCanvas->RotatedTextOut(ix, iy, Index, angle);
    }
    FCanvas->SetFontSize(FFontSize);
}

void TAusgabeDC::SelectColour(int32_t Number)
{
    if (!FCanvas || Number < 1 || Number > 6)
        return;
    static constexpr TColor kPen[6] = {RGBColor(0, 0, 0),   RGBColor(255, 0, 0),   RGBColor(0, 0, 255),
                                       RGBColor(0, 128, 0), RGBColor(0, 255, 255), RGBColor(255, 0, 255)};
    static constexpr TColor kText[6] = {RGBColor(0, 0, 0),   RGBColor(255, 0, 0),   RGBColor(0, 0, 255),
                                        RGBColor(0, 128, 0), RGBColor(0, 255, 255), RGBColor(128, 0, 128)};
    FCanvas->SetPenColor(kPen[Number - 1]);
    FCanvas->SetFontColor(kText[Number - 1]);
}

void TAusgabeDC::CircleCross(float X, float Y, float D)
{
    const float d = static_cast<float>(FScaleDenominator) * D / 100;
    Circle(X, Y, d);
    const float half = 0.75f * d;
    LineBetween(X, Y + half, X, Y - half);
    LineBetween(X - half, Y, X + half, Y);
}

void TAusgabeDC::Rectangle(float X1, float Y1, float X2, float Y2)
{
    if (!FCanvas || !InClipBand(ToDeviceY(Y2)))
        return;
    std::vector<TPoint> corners{{ToDeviceX(X1), ToDeviceY(Y1)},
                                {ToDeviceX(X2), ToDeviceY(Y1)},
                                {ToDeviceX(X2), ToDeviceY(Y2)},
                                {ToDeviceX(X1), ToDeviceY(Y2)}};
    FCanvas->Polygon(corners);
}

void TAusgabeDC::DashedLine(bool DotInGaps, bool OddCount, float X1, float Y1, float X2, float Y2, float Dash)
{
    const double length = std::hypot(static_cast<double>(X2) - X1, static_cast<double>(Y2) - Y1);
    int32_t n = Dash > 0 ? RoundEven(length / Dash) : 1;
    if (!OddCount && n % 2 != 0)
        ++n;
    if (OddCount && n % 2 == 0)
        ++n;
    n = std::max(n, 1); // an even count on a very short line: one dash
    const float sx = (X2 - X1) / static_cast<float>(n), sy = (Y2 - Y1) / static_cast<float>(n);
    float x = X1, y = Y1;
    Line(1, x, y);
    for (int32_t k = 0; k < n; ++k) {
        const float fromX = x, fromY = y;
        x += sx;
        y += sy;
        if (k % 2 == 0) {
            Line(2, x, y);
            continue;
        }
        if (DotInGaps) {
            const float mx = fromX + sx / 2, my = fromY + sy / 2;
            LineBetween(mx - 0.05f * sx, my - 0.05f * sy, mx + 0.05f * sx, my + 0.05f * sy);
        }
        Line(1, x, y);
    }
}

void TAusgabeDC::Arc(float CX, float CY, float D, float Angle1, float Angle2)
{
    if (!FCanvas)
        return;
    const double a1 = Angle1 * kDegToRad, a2 = Angle2 * kDegToRad;
    const TRect bounds{MapX(CX - D / 2, CY + D / 2), MapY(CX - D / 2, CY + D / 2), MapX(CX + D / 2, CY - D / 2),
                       MapY(CX + D / 2, CY - D / 2)};
    const auto sx = static_cast<float>(CX - std::sin(a2) * D), sy = static_cast<float>(CY - std::cos(a2) * D);
    const auto ex = static_cast<float>(CX + std::sin(a1) * D), ey = static_cast<float>(CY + std::cos(a1) * D);
    FCanvas->Arc(bounds, {MapX(sx, sy), MapY(sx, sy)}, {MapX(ex, ey), MapY(ex, ey)}, false);
}

void TAusgabeDC::Support(int32_t Kind, int32_t Dir, float X, float Y, float W, float H, int32_t Mode, float& X1,
                         float& Y1, float& X2, float& Y2)
{
    X1 = Y1 = X2 = Y2 = 0;
    if (Kind == 2 && Mode == 2)
        return;
    if (Dir == 0) {
        // A hatched base under the node.
        LineBetween(X - H, Y, X + H, Y);
        X1 = X - H;
        Y1 = Y;
        X2 = X + H;
        Y2 = Y - W / 2;
        for (int k = 0; k <= 4; ++k)
            LineBetween(X - 1.5f * H + k * H / 2, Y - W / 2, X - H + k * H / 2, Y);
        return;
    }
    if (Kind == 0) {
        // A triangle under the node.
        X1 = X - W / 2;
        Y1 = Y - H;
        X2 = X + W / 2;
        Y2 = Y - H;
        Line(1, X, Y);
        Line(2, X1, Y1);
        Line(2, X2, Y2);
        Line(2, X, Y);
        return;
    }
    // A wall at the node.
    LineBetween(X, Y + H, X, Y - H);
    float D = Dir == -1 ? -W / 2 : W / 2;
    X1 = X + D;
    Y1 = Y + H;
    X2 = X;
    Y2 = Y - H;
    if (Kind == 1 || (Kind == 2 && Mode != 1)) {
        for (int k = 0; k <= 4; ++k)
            LineBetween(X, Y - H + k * H / 2, X + D, Y - H + (k + 1) * H / 2);
        return;
    }
    // A rotational spring: an arc over a circle touching the node, on an inclined ground.
    D *= 1.5f;
    const float r = std::fabs(D);
    const float root2 = std::sqrt(2.0f);
    if (Dir == 1)
        Arc(X + D, Y, 2 * r, -90, -45);
    else
        Arc(X + D, Y, 2 * r, -135, -90);
    X1 = X + 2 * D;
    Y1 = Y + D;
    X2 = X;
    Y2 = Y - D;
    const float px = X + D + D / root2, py = Y - r / root2;
    const float ux = D / root2, uy = -r / root2;
    const float fromX = px + 0.8f * ux, fromY = py + 0.8f * uy;
    const float toX = px - 0.8f * ux, toY = py - 0.8f * uy;
    LineBetween(fromX, fromY, toX, toY);
    const float stepX = static_cast<float>(Dir) * 0.4f * r / root2, stepY = -0.4f * r / root2;
    float x = toX, y = toY;
    for (int k = 0; k < 5; ++k) {
        LineBetween(x, y, x, y - r / 2);
        x += stepX;
        y += stepY;
    }
}

void TAusgabeDC::SupportShape(int32_t Kind, int32_t Dir, float X, float Y, float W, float H, int32_t Mode)
{
    float x1, y1, x2, y2;
    Support(Kind, Dir, X, Y, W, H, Mode, x1, y1, x2, y2);
}

void TAusgabeDC::Triangle(float X, float Y, float H, float W, float Angle, float& X1, float& Y1, float& X2, float& Y2)
{
    const double alpha = std::atan((W / 2.0) / H);
    const double L = std::sqrt((W / 2.0) * (W / 2.0) + static_cast<double>(H) * H);
    const double theta = Angle * kDegToRad;
    const double half = 3.14159265358979323846 / 2;
    X1 = static_cast<float>(X + L * std::cos(theta - half - alpha));
    Y1 = static_cast<float>(Y + L * std::sin(theta - half - alpha));
    X2 = static_cast<float>(X + L * std::cos(theta - half + alpha));
    Y2 = static_cast<float>(Y + L * std::sin(theta - half + alpha));
    Line(1, X, Y);
    Line(2, X1, Y1);
    Line(2, X2, Y2);
    Line(2, X, Y);
}

} // namespace veltrik
