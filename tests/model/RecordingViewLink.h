#pragma once
// A view link for tests: a plane view of fixed scale and origin (u = x and v = z from above, or v = y
// from the front) that records the turned texts and dimensions it is asked to draw.

#include <cmath>
#include <string>
#include <vector>

#include "base/ViewLink.h"

namespace veltrik::test {

class TRecordingViewLink : public IViewLink {
public:
    TRecordingViewLink() { FPrevious = SetViewLink(this); }
    ~TRecordingViewLink() override { SetViewLink(FPrevious); }
    TRecordingViewLink(const TRecordingViewLink&) = delete;
    TRecordingViewLink& operator=(const TRecordingViewLink&) = delete;

    TPoint2D ProjectToViewPlane(int, const TVector3& w) override
    {
        return FromAbove ? TPoint2D{w.x, w.z} : TPoint2D{w.x, w.y};
    }
    void ViewPlaneToScreen(int, const TPoint2D& p, TPoint& pixel) override
    {
        if (Scale == 0)
            return;
        pixel = {static_cast<int32_t>(std::nearbyint(p.x / Scale)) + Origin.X,
                 Origin.Y - static_cast<int32_t>(std::nearbyint(p.y / Scale))};
    }
    void ScreenToViewPlane(int, const TPoint& pixel, TPoint2D& p) override
    {
        p = {(pixel.X - Origin.X) * Scale, (Origin.Y - pixel.Y) * Scale};
    }
    void PlanePointToWorld(int, const TPoint2D& p, bool useGrid, TVector3& w) override
    {
        w = {p.x, WorkingLevel, p.y};
        PlaneLookups.push_back(useGrid);
    }
    double ViewScale(int) override { return Scale; }
    int ViewFontSize() override { return FontSize; }
    void DrawAngledText(ICanvas&, TPoint point, const std::string& text, bool useCanvasFont, bool keepUpright,
                        bool transparent, TColor colour, double angle) override
    {
        Texts.push_back({point, text, useCanvasFont, keepUpright, transparent, colour, angle});
    }
    void DrawDimension(ICanvas&, TPoint p1, TPoint p2, bool black, int quantity, double value) override
    {
        Dimensions.push_back({p1, p2, black, quantity, value});
    }

    struct TText {
        TPoint Point;
        std::string Text;
        bool UseCanvasFont, KeepUpright, Transparent;
        TColor Colour;
        double Angle;
    };
    struct TDimension {
        TPoint P1, P2;
        bool Black;
        int Quantity;
        double Value;
    };

    bool FromAbove = true;
    double Scale = 0.01; // m per pixel
    TPoint Origin{100, 500};
    int FontSize = 10;
    double WorkingLevel = 7;
    std::vector<bool> PlaneLookups;
    std::vector<TText> Texts;
    std::vector<TDimension> Dimensions;

private:
    IViewLink* FPrevious;
};

} // namespace veltrik::test
