#pragma once
// The symbols of loads, masses and reactions in the structure views: the load arrow, the moment arc, the
// displacement symbol, the line-load diagram, the temperature and end-force symbols, the fire pictures
// and the mass arrows and lines. All share one scale: the largest value of a picture is drawn
// ArrowLength long (25 pixels with the default settings) and every other value to the same scale.
// Load vectors are drawn ending at the load point along (X, -Y, Z): a positive Y load points down.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/GeometryMath.h"
#include "platform/GraphicsTypes.h"
#include "views/LoadArrays.h"

namespace veltrik {

// The scale state, set by each picture before it draws.
extern double MaxLoadValue; // the largest absolute value of the scaling pass
extern double ArrowLength;  // model length of the longest arrow in the view drawn
extern double LoadScale;    // ArrowLength / MaxLoadValue; 0 when MaxLoadValue <= 1e-20
// Sets ArrowLength for View (2 loads, 3 reactions) and LoadScale from MaxLoadValue.
void SetLoadScale(int View);

// Quantity codes of the value texts.
constexpr int QuantityLength = 10001;
constexpr int QuantityForce = 10011;
constexpr int QuantityLineLoad = 10012;
constexpr int QuantityMoment = 10013;
constexpr int QuantityTemperature = 10014;
constexpr int QuantityLineWeight = 10022;
constexpr int QuantityWeight = 10026;

// Whether the value texts of loads, arrows and reactions are shown (the last display option byte).
bool LoadValuesShown();
void SetLoadValuesShown(bool Shown);

// While one lives, the value texts drawn beside load and reaction symbols keep clear of each other and of
// the symbols and lines reserved: a text whose box would cover one of them is moved to the nearest free
// place, further out along the line from its symbol or else across it. A spatial support's six reactions
// share a few pixels round the node, at any zoom, since the symbols have a fixed screen size. The texts keep
// clear of what was laid out before in the same group: group 0 until SetGroup names another. A text equal
// to one laid out for the same place is drawn once.
class TValueTextLayout {
public:
    TValueTextLayout();
    ~TValueTextLayout();
    TValueTextLayout(const TValueTextLayout&) = delete;
    TValueTextLayout& operator=(const TValueTextLayout&) = delete;
    void SetGroup(int32_t Group);
    // A symbol's box and a drawn line (pixels) that no value text of the current group may cover.
    void KeepClearOf(const TRect& Box);
    void KeepClearOfLine(TPoint From, TPoint To);
    // The box the texts of the current group stay inside, unless one is meant for a place outside it.
    void KeepInside(const TRect& Box);
    // At most Places places tried for all the texts of the current group together.
    void LimitSearch(int64_t Places);
};

// Value text S, meant to stand centred at Centre beyond Base as seen from Tip (pixels), laid out in the live
// layout: Centre becomes the nearest place where it covers no text, symbol or line of its group, found first
// further out along the line from Tip through Base, then across it. False (nothing to draw) when an equal
// text was laid out for the same place before. With TieClear, a text that has to move off is to be tied to
// Base by a line: a place is sought first where that line crosses no other text, and TieClear tells whether
// one was found (else the line is better left out).
bool PlaceValueText(const std::string& S, TPoint Base, TPoint Tip, TPoint& Centre, bool* TieClear = nullptr);

// Value text S laid out as PlaceValueText lays it, but only next to its point: Centre becomes the nearest
// place, at most Reach pixels from where it was meant, where the text's box (BoxAt of the centre) covers no
// text, symbol or line of its group, stays inside the bound and passes Acceptable. False (nothing to draw)
// when there is none near enough, or an equal text was laid out for the same place before: a text that
// cannot stand next to its point is better left out than read as another point's.
bool PlaceValueTextNear(const std::string& S, TPoint Base, TPoint Tip, TPoint& Centre, int32_t Reach,
                        const std::function<TRect(TPoint)>& BoxAt, const std::function<bool(const TRect&)>& Acceptable);

// Columns of value texts (lines one under the other, columns side by side) written as one block beside Anchor
// (pixels), on the side away from Away where there is room: clear of the texts, symbols and lines of the live
// layout, and inside Inside when that is not empty. A block that found room only further off than a line's
// height is tied to Anchor by a thin line, so that it is read as Anchor's.
void DrawValueBlock(const std::vector<std::vector<std::string>>& Columns, TPoint Anchor, TPoint Away,
                    const TRect& Inside);

// The pixel of world point W in View.
TPoint WorldPixel(int View, const TVector3& W);
// A vector given in bar axes in global axes, as point loads, end forces and local line loads take it:
// local x negated, turned with the bar's matrix, then X and Z negated.
TVector3 BarLoadVectorToGlobal(int32_t Bar, const TVector3& Local);

// An arrow ending at Point, starting at Point - (X, -Y, Z); see the .cpp for minimum length and texts.
void DrawLoadArrow(const TVector3& Point, int QuantityCode, int View, double X, double Y, double Z, double Value,
                   double HeadHalfWidth, double HeadLength, bool DrawHead, bool MinimumLength, TPoint& Tail);
// An arc of nine points about Axis (1..3) at Point; kind 'M' turns it into bar Bar's axes.
void DrawMomentSymbol(char Kind, int32_t Bar, const TVector3& Point, int Axis, double Value, int View,
                      bool MinimumLength, TPoint& ArcPoint);

// Each returns the box of the pixels its symbol takes (empty when it draws none), for texts to keep clear of.
TRect DrawNodeForce(int32_t Node, const TNodeLoadEntry& Item, int View, bool MinimumLength);
TRect DrawNodeMoment(int32_t Node, const TNodeLoadEntry& Item, int View, bool MinimumLength);
void DrawNodeDisplacement(int32_t Node, const TNodeLoadEntry& Item);
void DrawBarPointLoad(int32_t Bar, const TBarLoadEntry& Item);
void DrawBarMoment(int32_t Bar, const TBarLoadEntry& Item);
void DrawBarLineLoad(int32_t Bar, const TBarLoadEntry& Item);
void DrawBarTemperatureLoad(int32_t Bar, const TBarLoadEntry& Item);
void DrawBarEndForcePair(int32_t Bar, const TBarLoadEntry& Item);
void DrawBarTorsionLoad(int32_t Bar, const TBarLoadEntry& Item);
void DrawBarFireSymbols(int32_t Bar, const TBarLoadEntry& Item);
void DrawNodeMass(int32_t Node, double Mass);
// The pictures of fire loads (178) and of a failed reinforcement design (138), carried in the code.
void RegisterLoadAndResultPictures();
void DrawBarMassLine(int32_t Bar, double MassStart, double MassEnd);

} // namespace veltrik
