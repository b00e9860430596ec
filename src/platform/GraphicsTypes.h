#pragma once
// The small value types of drawing: integer points, rectangles and sizes in device pixels, and colours
// held the way the stored settings hold them (0x00BBGGRR, the blue part in the high byte).

#include <cstdint>

namespace veltrik {

struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Right and bottom lie just outside the rectangle, as for every rectangle of the drawing layer.
struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    int32_t Width() const { return Right - Left; }
    int32_t Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

struct TSize {
    int32_t Cx = 0;
    int32_t Cy = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

using TColor = uint32_t;

constexpr TColor RGBColor(uint8_t r, uint8_t g, uint8_t b)
{
    return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}
constexpr uint8_t RedOf(TColor c)
{
    return static_cast<uint8_t>(c & 0xFF);
}
constexpr uint8_t GreenOf(TColor c)
{
    return static_cast<uint8_t>((c >> 8) & 0xFF);
}
constexpr uint8_t BlueOf(TColor c)
{
    return static_cast<uint8_t>((c >> 16) & 0xFF);
}

constexpr TColor clBlack = RGBColor(0, 0, 0);
constexpr TColor clMaroon = RGBColor(128, 0, 0);
constexpr TColor clGreen = RGBColor(0, 128, 0);
constexpr TColor clOlive = RGBColor(128, 128, 0);
constexpr TColor clNavy = RGBColor(0, 0, 128);
constexpr TColor clPurple = RGBColor(128, 0, 128);
constexpr TColor clTeal = RGBColor(0, 128, 128);
constexpr TColor clGray = RGBColor(128, 128, 128);
constexpr TColor clSilver = RGBColor(192, 192, 192);
constexpr TColor clRed = RGBColor(255, 0, 0);
constexpr TColor clLime = RGBColor(0, 255, 0);
constexpr TColor clYellow = RGBColor(255, 255, 0);
constexpr TColor clBlue = RGBColor(0, 0, 255);
constexpr TColor clFuchsia = RGBColor(255, 0, 255);
constexpr TColor clAqua = RGBColor(0, 255, 255);
constexpr TColor clWhite = RGBColor(255, 255, 255);

// System colours: the high byte marks them; a canvas resolves them to the desktop's current colours.
constexpr TColor clSystemColor = 0xFF000000u;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr bool IsSystemColor(TColor c)
{
    return (c & 0xFF000000u) == clSystemColor;
}

// Resolves a system colour to the plain colour of a classic light desktop, for targets without a desktop
// palette (files, the recording canvas); plain colours come back unchanged.
constexpr TColor PlainColor(TColor c)
{
    switch (c) {
    case clHighlight:
        return RGBColor(0, 120, 215);
    case clHighlightText:
        return clWhite;
    case clBtnFace:
        return RGBColor(240, 240, 240);
    case clWindow:
        return clWhite;
    case clWindowText:
        return clBlack;
    default:
        return IsSystemColor(c) ? clBlack : c;
    }
}

} // namespace veltrik
