#include "views/LoadSymbols.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/DrawingDevice.h"
#include "base/UnitTable.h"
#include "platform/BuiltInBitmaps.h"
#include "model/BarGeometry.h"
#include "model/BarOrientation.h"
#include "model/LoadMasses.h"
#include "model/ModelBlockSettings.h"
#include "model/RenderedSectionOutlines.h"
#include "model/StructureTables.h"
#include "views/BarAxes.h"
#include "views/ViewProjection.h"
#include "views/ViewText.h"

namespace veltrik {

double MaxLoadValue = 0.0;
double ArrowLength = 0.0;
double LoadScale = 0.0;

namespace {

constexpr double kPi = 3.1415926535898;
// Symbols whose drawn size vanishes are skipped: the summed absolute scaled components ...
constexpr double kVanishingVector = 1e-4;
// ... a moment's value, and a scale.
constexpr double kVanishingMoment = 1e-5;
constexpr double kVanishingScale = 1e-20;
constexpr int kLoadValuesOption = 39;
constexpr int kFireBitmap = 178;
// How far a value text may move off the place it was meant for and still be read as its point's, in lines of
// text: further out it would be taken for a neighbour's.
constexpr double kFarthestValueLines = 6.0;

TVector3 Add(const TVector3& a, const TVector3& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
TVector3 Scaled(const TVector3& a, double k)
{
    return {a.x * k, a.y * k, a.z * k};
}
double AbsSum(const TVector3& v)
{
    return std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z);
}
double Length(const TVector3& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}
// The drawn offset of a load vector: (X, -Y, Z).
TVector3 Drawn(const TVector3& v)
{
    return {v.x, -v.y, v.z};
}

TVector3 NodeWorld(int32_t Node)
{
    const TNodeRecord& n = *NodeTable[Node];
    return {n.X, n.Y, n.Z};
}

// The world point at distance D along bar Bar of length L.
TVector3 AlongBar(int32_t Bar, double D, double L)
{
    const TVector3 s = NodeWorld(BarTable[Bar]->StartNode), e = NodeWorld(BarTable[Bar]->EndNode);
    const double t = L > 0 ? D / L : 0.0;
    return {s.x + t * (e.x - s.x), s.y + t * (e.y - s.y), s.z + t * (e.z - s.z)};
}

TPoint Midpoint(TPoint a, TPoint b)
{
    return {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
}

TColor CurrentColour()
{
    return DeviceCanvas ? DeviceCanvas->PenColor() : clBlack;
}

// A closed triangle at Tip pointing away from Tail.
void DrawClosedHead(TPoint Tip, TPoint Tail, double HalfWidth, double HeadLength)
{
    const double dx = Tip.X - Tail.X, dy = Tip.Y - Tail.Y;
    const double len = std::sqrt(dx * dx + dy * dy);
    const double k = len > 0.001 ? 1.0 : 0.0;
    if (!DeviceCanvas || k == 0.0)
        return;
    const double ux = dx / len, uy = dy / len;
    const double bx = Tip.X - ux * HeadLength * k, by = Tip.Y - uy * HeadLength * k;
    const TPoint p1{RoundHalfEven(bx - uy * HalfWidth * k), RoundHalfEven(by + ux * HalfWidth * k)};
    const TPoint p2{RoundHalfEven(bx + uy * HalfWidth * k), RoundHalfEven(by - ux * HalfWidth * k)};
    const TColor brush = DeviceCanvas->BrushColor();
    const TBrushStyle style = DeviceCanvas->BrushStyle();
    DeviceCanvas->SetBrushColor(CurrentColour());
    DeviceCanvas->SetBrushStyle(TBrushStyle::Solid);
    DeviceCanvas->Polygon({DevMapPoint(Tip.X, Tip.Y), DevMapPoint(p1.X, p1.Y), DevMapPoint(p2.X, p2.Y)});
    DeviceCanvas->SetBrushColor(brush);
    DeviceCanvas->SetBrushStyle(style);
    DevMoveTo(Tip.X, Tip.Y);
}

// The unit vector from a symbol's tip to its base, along which a value text moves away; straight down where
// the two points coincide.
std::pair<double, double> UnitFromTipToBase(TPoint Base, TPoint Tip)
{
    const double dx = Base.X - Tip.X, dy = Base.Y - Tip.Y;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len < 0.5)
        return {0.0, 1.0};
    return {dx / len, dy / len};
}

bool Overlap(const TRect& a, const TRect& b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// Whether the segment A-B passes through the inside of Box (Liang-Barsky clipping).
bool Crosses(const TRect& Box, TPoint A, TPoint B)
{
    const double dx = B.X - A.X, dy = B.Y - A.Y;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {A.X - (Box.Left + 0.5), (Box.Right - 0.5) - A.X, A.Y - (Box.Top + 0.5),
                         (Box.Bottom - 0.5) - A.Y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

// What the value texts of one group of a TValueTextLayout keep clear of: the boxes of the texts laid out so
// far and of the symbols reserved, and the lines reserved; the box they stay inside, when one is given; and
// each text laid out with the place it was meant for, so that an equal text meant for the same place is not
// drawn twice. The boxes and lines are sorted into square cells of the picture, so that the labels of a
// frame of thousands of bars are each compared with what lies near them only.
class TValueTextGroup {
public:
    TRect Inside{}; // empty: no bound
    // Places a search may still try, for all the texts of the group together; -1: no limit. A picture of
    // thousands of labels that cannot all stand free (a large frame seen whole) stays quick: once it is
    // spent, a text stands where it was meant.
    int64_t Budget = -1;

    // Keeps S as laid out for Centre; false when an equal text was laid out for the same place before.
    bool Remember(const std::string& S, TPoint Centre)
    {
        std::vector<std::string>& texts = FTexts[Key(Centre.X, Centre.Y)];
        if (std::find(texts.begin(), texts.end(), S) != texts.end())
            return false;
        texts.push_back(S);
        return true;
    }
    // Box lies inside the bound (or there is none).
    bool Within(const TRect& Box) const
    {
        return Inside.Right <= Inside.Left || (Box.Left >= Inside.Left && Box.Top >= Inside.Top &&
                                               Box.Right <= Inside.Right && Box.Bottom <= Inside.Bottom);
    }

    // Text: the box of a text laid out (else of a symbol kept clear of).
    void AddBox(const TRect& Box, bool Text = false)
    {
        FBoxes.push_back(Box);
        FTextBox.push_back(Text);
        const int32_t index = static_cast<int32_t>(FBoxes.size()) - 1;
        if (!ForCells(Box, [&](std::vector<int32_t>& cell) { cell.push_back(index); }))
            FEverywhere.push_back(index);
    }
    void AddLine(TPoint From, TPoint To)
    {
        FLines.push_back({From, To});
        const int32_t index = -static_cast<int32_t>(FLines.size());
        const double length = std::hypot(double(To.X - From.X), double(To.Y - From.Y));
        if (length > kLongLine) {
            FEverywhere.push_back(index);
            return;
        }
        ForPieces(From, To, [&](const TRect& piece) {
            ForCells(piece, [&](std::vector<int32_t>& cell) {
                if (cell.empty() || cell.back() != index)
                    cell.push_back(index);
            });
        });
    }
    // Box covers no box and crosses no line of the group, and with Bounded stays inside the bound; with
    // TextsOnly it only covers no text (it may cross a line or a symbol).
    bool Free(const TRect& Box, bool Bounded = false, bool TextsOnly = false) const
    {
        if (Bounded && !Within(Box))
            return false;
        const auto hits = [&](int32_t index) {
            return (!TextsOnly || (index >= 0 && FTextBox[static_cast<size_t>(index)])) && Hits(Box, index);
        };
        for (int32_t index : FEverywhere)
            if (hits(index))
                return false;
        bool free = true;
        const int32_t x0 = CellOf(Box.Left), x1 = CellOf(Box.Right), y0 = CellOf(Box.Top), y1 = CellOf(Box.Bottom);
        for (int32_t cy = y0; cy <= y1 && free; ++cy)
            for (int32_t cx = x0; cx <= x1 && free; ++cx) {
                const auto it = FCells.find(Key(cx, cy));
                if (it == FCells.end())
                    continue;
                for (int32_t index : it->second)
                    if (hits(index)) {
                        free = false;
                        break;
                    }
            }
        return free;
    }

    // The segment A-B passes through no box of the group (with TextsOnly: of a text).
    bool LineClearOfBoxes(TPoint A, TPoint B, bool TextsOnly = false) const
    {
        const auto crosses = [&](int32_t index) {
            return index >= 0 && (!TextsOnly || FTextBox[static_cast<size_t>(index)]) &&
                   Crosses(FBoxes[static_cast<size_t>(index)], A, B);
        };
        bool clear = true;
        ForPieces(A, B, [&](const TRect& piece) {
            const int32_t x0 = CellOf(piece.Left), x1 = CellOf(piece.Right), y0 = CellOf(piece.Top),
                          y1 = CellOf(piece.Bottom);
            for (int32_t cy = y0; cy <= y1 && clear; ++cy)
                for (int32_t cx = x0; cx <= x1 && clear; ++cx)
                    if (const auto it = FCells.find(Key(cx, cy)); it != FCells.end())
                        for (int32_t index : it->second)
                            if (crosses(index)) {
                                clear = false;
                                break;
                            }
        });
        for (int32_t index : FEverywhere)
            if (clear && crosses(index))
                clear = false;
        return clear;
    }

private:
    static constexpr int32_t kCell = 48;          // pixels
    static constexpr double kLongLine = 20000.0; // pixels: a line this long is compared with every text
    static int32_t CellOf(int32_t v) { return v >= 0 ? v / kCell : -((-v + kCell - 1) / kCell); }
    static uint64_t Key(int32_t cx, int32_t cy)
    {
        return (uint64_t(uint32_t(cx)) << 32) | uint32_t(cy);
    }
    // Each(box) for the boxes of the pieces of segment From-To, each no longer than a cell: together they
    // meet every cell the segment passes.
    template <typename F> static void ForPieces(TPoint From, TPoint To, F&& Each)
    {
        const double length = std::hypot(double(To.X - From.X), double(To.Y - From.Y));
        const int pieces = std::max(1, static_cast<int>(std::ceil(length / kCell)));
        TPoint a = From;
        for (int k = 1; k <= pieces; ++k) {
            const TPoint b{From.X + RoundHalfEven((To.X - From.X) * double(k) / pieces),
                           From.Y + RoundHalfEven((To.Y - From.Y) * double(k) / pieces)};
            Each(TRect{std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X) + 1, std::max(a.Y, b.Y) + 1});
            a = b;
        }
    }
    // Each(cell) for every cell Box meets; false, doing nothing, for a box of too many cells.
    template <typename F> bool ForCells(const TRect& Box, F&& Each)
    {
        const int32_t x0 = CellOf(Box.Left), x1 = CellOf(Box.Right), y0 = CellOf(Box.Top), y1 = CellOf(Box.Bottom);
        if (int64_t(x1) - x0 + 1 > kMostCellsAcross || int64_t(y1) - y0 + 1 > kMostCellsAcross)
            return false;
        for (int32_t cy = y0; cy <= y1; ++cy)
            for (int32_t cx = x0; cx <= x1; ++cx)
                Each(FCells[Key(cx, cy)]);
        return true;
    }
    bool Hits(const TRect& Box, int32_t index) const
    {
        if (index >= 0)
            return Overlap(Box, FBoxes[static_cast<size_t>(index)]);
        const auto& [a, b] = FLines[static_cast<size_t>(-index - 1)];
        return Crosses(Box, a, b);
    }
    static constexpr int64_t kMostCellsAcross = 64;

    std::vector<TRect> FBoxes;
    std::vector<bool> FTextBox; // per box: a text's
    std::vector<std::pair<TPoint, TPoint>> FLines;
    std::vector<int32_t> FEverywhere; // what is compared with every box: long lines, huge boxes
    std::unordered_map<uint64_t, std::vector<int32_t>> FCells;
    std::unordered_map<uint64_t, std::vector<std::string>> FTexts; // by the place they were meant for
};
TValueTextGroup* PlacedValueTexts = nullptr;

// Where the line tying a text's box to its point P ends: the point of the box nearest to P.
TPoint ValueTieEnd(TPoint P, const TRect& Box)
{
    return {std::clamp(P.X, Box.Left, Box.Right), std::clamp(P.Y, Box.Top, Box.Bottom)};
}

// The box of text S (with the margins that TextCentreBeyondPoint gives it) centred at Centre.
TRect ValueBox(const std::string& S, TPoint Centre)
{
    const int32_t w = DevTextWidth(S) + 8, h = TextLineHeight + 6;
    return {Centre.X - w / 2, Centre.Y - h / 2, Centre.X - w / 2 + w, Centre.Y - h / 2 + h};
}

// The centre at which text S, meant for Centre beyond the symbol from Tip to Base, covers no text, symbol
// or line of the layout: Centre itself when it is free, else the nearest free place on rings round it, first
// further out along the line from Tip through Base, then across that line to either side. A symbol seen
// end-on (Tip on Base) moves its text down. The text is then laid out. False (nothing to draw) when the same
// text was laid out for the same place before: the symbols of two supports that coincide on the screen with
// equal values show one text.
//
// A text stays near its point, where it is still read as that point's: the rings reach a few text lines out.
// Where nothing is free that near (a dense frame seen in 3D, bars crossing everywhere), the text takes the
// nearest place that covers no other text, over a line if it must: two numbers written over each other are
// misread, a number over a line is not. Only where even that is missing does it go further out, tied to its
// point by a line.
bool FreeValueCentre(const std::string& S, TPoint Base, TPoint Tip, TPoint& Centre, bool Tied = false,
                     bool* TieClear = nullptr)
{
    if (!PlacedValueTexts)
        return true;
    TValueTextGroup& group = *PlacedValueTexts;
    if (!group.Remember(S, Centre))
        return false;
    constexpr double kStep = 2.0;    // pixels per ring
    constexpr int kMostSteps = 2000; // far beyond any picture: a place free of texts is found long before
    const int nearSteps =
        std::clamp(static_cast<int>(std::ceil(kFarthestValueLines * std::max<int32_t>(TextLineHeight, 1) / kStep)), 1,
                   kMostSteps);
    const auto [dirX, dirY] = UnitFromTipToBase(Base, Tip);
    const double ux = dirX, uy = dirY;
    // A text meant for a place outside the bound keeps to that place when its point lies beyond the window's
    // edge too; one whose point lies inside is brought in.
    const bool bounded = group.Within(ValueBox(S, Centre)) || group.Within({Base.X, Base.Y, Base.X + 1, Base.Y + 1});
    // A tied text that moves off is tied to Base by a line to its box: the line crosses no other text where
    // a place allows it.
    bool tieClear = false, textsOnly = false;
    const auto free = [&](TPoint at) {
        const TRect box = ValueBox(S, at);
        if (!group.Free(box, bounded, textsOnly))
            return false;
        if (!tieClear || std::abs(at.X - Centre.X) + std::abs(at.Y - Centre.Y) <= TextLineHeight)
            return true;
        return group.LineClearOfBoxes(Base, ValueTieEnd(Base, box));
    };
    const auto offset = [&](double along, double across) {
        return TPoint{Centre.X + RoundHalfEven(along * ux - across * uy),
                      Centre.Y + RoundHalfEven(along * uy + across * ux)};
    };
    TPoint at = Centre;
    bool found = free(at);
    // The rest of each ring, in 16 steps round it, after the five preferred places.
    constexpr int kRoundSteps = 16;
    // Near the point: free of everything with a tie clear of the other texts, then with any tie; then near
    // the point clear of the other texts only; then further out, clear of the other texts.
    struct TPass {
        bool TieClear, TextsOnly;
        int Steps;
    };
    const TPass passes[] = {{true, false, nearSteps}, {false, false, nearSteps}, {false, true, nearSteps},
                            {false, true, kMostSteps}};
    for (const TPass& pass : passes) {
        if (found)
            break;
        if (pass.TieClear && !Tied)
            continue;
        tieClear = Tied && pass.TieClear;
        textsOnly = pass.TextsOnly;
        for (int i = 1; i <= pass.Steps && !found && group.Budget != 0; ++i) {
            const double d = i * kStep;
            // Outwards first; then across the line, on the near side before the far one; then round.
            for (int k = 0; k < 5 + kRoundSteps && !found; ++k) {
                TPoint candidate;
                if (k < 5) {
                    const double along[5] = {d, 0, 0, d, d}, across[5] = {0, d, -d, d, -d};
                    candidate = offset(along[k], across[k]);
                } else {
                    const double a = (k - 5 + 0.5) * 2 * kPi / kRoundSteps;
                    candidate = offset(d * std::cos(a), d * std::sin(a));
                }
                if (group.Budget > 0)
                    --group.Budget;
                if (free(candidate)) {
                    at = candidate;
                    found = true;
                }
            }
        }
    }
    // The tie's line crosses no other text, or none is needed.
    if (TieClear)
        *TieClear = Tied && (std::abs(at.X - Centre.X) + std::abs(at.Y - Centre.Y) <= TextLineHeight ||
                             group.LineClearOfBoxes(Base, ValueTieEnd(Base, ValueBox(S, at))));
    group.AddBox(ValueBox(S, at), true);
    Centre = at;
    return true;
}

// A value text beyond Base on the line from Tip through Base.
void DrawValueBeyond(int Quantity, double Value, TPoint Base, TPoint Tip)
{
    TPoint centre;
    const std::string text = FormatQuantityShort(Quantity, Value);
    TextCentreBeyondPoint(text, Base, Tip, centre);
    if (FreeValueCentre(text, Base, Tip, centre))
        DrawTextCentredBoth(false, centre.X, centre.Y, text, false);
}

TVector3 Turned(const TMatrix4& M, const TVector3& v)
{
    double x = v.x, y = v.y, z = v.z;
    MapBarLocalVector(M, x, y, z, {}, 0);
    return {x, y, z};
}

// Axis and value of a moment given as three components: the last component above 1e-5 in magnitude
// names the axis, and the value is their sum.
bool MomentAxisAndValue(double C1, double C2, double C3, int& Axis, double& Value)
{
    Axis = 0;
    const double c[3] = {C1, C2, C3};
    for (int i = 0; i < 3; ++i)
        if (std::fabs(c[i]) > kVanishingMoment)
            Axis = i + 1;
    Value = C1 + C2 + C3;
    return Axis != 0 && std::fabs(Value) > kVanishingMoment;
}

// The line-load picture from world point A to B with the scaled vectors VA and VB: end arrows, nine
// arrows between, the line through the tails and the value texts.
void DrawLineLoadDiagram(const TVector3& A, const TVector3& B, TVector3 VA, TVector3 VB, int Quantity, double TextA,
                         double TextB)
{
    if (AbsSum(VA) + AbsSum(VB) <= kVanishingVector)
        return;
    if (AbsSum(VA) < kVanishingVector)
        VA = Scaled(VB, 0.1);
    else if (AbsSum(VB) < kVanishingVector)
        VB = Scaled(VA, 0.1);
    const bool oneText = std::fabs(TextA - TextB) <= kVanishingMoment;
    TPoint tailA, tailB, tail;
    DrawLoadArrow(A, oneText ? 0 : Quantity, 2, VA.x, VA.y, VA.z, TextA, 3, 6, true, false, tailA);
    DrawLoadArrow(B, oneText ? 0 : Quantity, 2, VB.x, VB.y, VB.z, TextB, 3, 6, true, false, tailB);
    for (int i = 1; i <= 9; ++i) {
        const double t = i / 10.0;
        const TVector3 p{A.x + t * (B.x - A.x), A.y + t * (B.y - A.y), A.z + t * (B.z - A.z)};
        const TVector3 v{VA.x + t * (VB.x - VA.x), VA.y + t * (VB.y - VA.y), VA.z + t * (VB.z - VA.z)};
        DrawLoadArrow(p, 0, 2, v.x, v.y, v.z, 0, 3, 6, false, false, tail);
    }
    DevMoveTo(tailA.X, tailA.Y);
    DevLineTo(tailB.X, tailB.Y);
    if (oneText && LoadValuesShown()) {
        const TVector3 mid{(A.x + B.x) / 2, (A.y + B.y) / 2, (A.z + B.z) / 2};
        DrawValueBeyond(Quantity, TextA, WorldPixel(2, mid), Midpoint(tailA, tailB));
    }
}

} // namespace

namespace {
// The groups of the live layouts, the innermost last; the layouts nest (a picture inside a picture).
std::vector<std::map<int32_t, TValueTextGroup>> LayoutGroups;
} // namespace

TValueTextLayout::TValueTextLayout()
{
    LayoutGroups.emplace_back();
    PlacedValueTexts = &LayoutGroups.back()[0];
}

TValueTextLayout::~TValueTextLayout()
{
    LayoutGroups.pop_back();
    PlacedValueTexts = LayoutGroups.empty() ? nullptr : &LayoutGroups.back()[0];
}

void TValueTextLayout::SetGroup(int32_t Group)
{
    PlacedValueTexts = &LayoutGroups.back()[Group];
}

void TValueTextLayout::KeepClearOf(const TRect& Box)
{
    if (Box.Right > Box.Left && Box.Bottom > Box.Top)
        PlacedValueTexts->AddBox(Box);
}

void TValueTextLayout::KeepClearOfLine(TPoint From, TPoint To)
{
    PlacedValueTexts->AddLine(From, To);
}

void TValueTextLayout::KeepInside(const TRect& Box)
{
    PlacedValueTexts->Inside = Box;
}

void TValueTextLayout::LimitSearch(int64_t Places)
{
    PlacedValueTexts->Budget = Places;
}

bool PlaceValueText(const std::string& S, TPoint Base, TPoint Tip, TPoint& Centre, bool* TieClear)
{
    return FreeValueCentre(S, Base, Tip, Centre, TieClear != nullptr, TieClear);
}

bool PlaceValueTextNear(const std::string& S, TPoint Base, TPoint Tip, TPoint& Centre, int32_t Reach,
                        const std::function<TRect(TPoint)>& BoxAt, const std::function<bool(const TRect&)>& Acceptable)
{
    if (!PlacedValueTexts)
        return true;
    TValueTextGroup& group = *PlacedValueTexts;
    if (!group.Remember(S, Centre))
        return false;
    const auto [dirX, dirY] = UnitFromTipToBase(Base, Tip);
    const double ux = dirX, uy = dirY;
    const bool bounded = group.Within(BoxAt(Centre)) || group.Within({Base.X, Base.Y, Base.X + 1, Base.Y + 1});
    const auto free = [&](TPoint at) {
        const TRect box = BoxAt(at);
        return group.Free(box, bounded) && (!Acceptable || Acceptable(box));
    };
    const auto offset = [&](double along, double across) {
        return TPoint{Centre.X + RoundHalfEven(along * ux - across * uy),
                      Centre.Y + RoundHalfEven(along * uy + across * ux)};
    };
    // Every place on a grid of two pixels round the meant place, out to Reach, the nearest first and, as far
    // apart, further out from the bar before across: a narrow gap between two bars is found where rings would
    // step over it. Once the search of the group is spent, the meant place alone.
    constexpr int32_t kStep = 2;
    static std::vector<std::pair<int32_t, int32_t>> offsets; // (along, across), in steps
    static int32_t offsetsReach = -1;
    const int32_t steps = std::max<int32_t>(Reach, 0) / kStep;
    if (offsetsReach != steps) {
        offsets.clear();
        for (int32_t a = -steps; a <= steps; ++a)
            for (int32_t c = -steps; c <= steps; ++c)
                if ((a != 0 || c != 0) && a * a + c * c <= steps * steps)
                    offsets.push_back({a, c});
        std::stable_sort(offsets.begin(), offsets.end(), [](const auto& p, const auto& q) {
            const int32_t dp = p.first * p.first + p.second * p.second, dq = q.first * q.first + q.second * q.second;
            if (dp != dq)
                return dp < dq;
            if (p.first != q.first)
                return p.first > q.first;
            return std::abs(p.second) < std::abs(q.second);
        });
        offsetsReach = steps;
    }
    TPoint at = Centre;
    bool found = free(at);
    for (size_t i = 0; i < offsets.size() && !found && group.Budget != 0; ++i) {
        const TPoint candidate = offset(kStep * offsets[i].first, kStep * offsets[i].second);
        if (group.Budget > 0)
            --group.Budget;
        if (free(candidate)) {
            at = candidate;
            found = true;
        }
    }
    if (!found)
        return false;
    group.AddBox(BoxAt(at), true);
    Centre = at;
    return true;
}

void DrawValueBlock(const std::vector<std::vector<std::string>>& Columns, TPoint Anchor, TPoint Away,
                    const TRect& Inside)
{
    if (Columns.empty())
        return;
    constexpr int32_t kColumnGap = 8; // pixels between the columns of a block
    constexpr int32_t kMargin = 3;      // pixels round the lines of a block
    constexpr int32_t kRingStep = 3;    // pixels between the rings searched
    constexpr int32_t kMostRings = 700; // far beyond any window: room is found long before
    constexpr int kAngleSteps = 12;     // 15 degrees each way round the preferred side
    int32_t measuredWidth = 0, measuredHeight = 0;
    MeasureText(false, false, "Xg", measuredWidth, measuredHeight);
    const int32_t lineHeight = std::max<int32_t>(TextLineHeight, measuredHeight + 1);
    std::vector<int32_t> columnWidths;
    size_t rows = 0;
    for (const std::vector<std::string>& column : Columns) {
        int32_t w = 0;
        for (const std::string& line : column)
            w = std::max(w, DevTextWidth(line));
        columnWidths.push_back(w);
        rows = std::max(rows, column.size());
    }
    int32_t width = 2 * kMargin + kColumnGap * static_cast<int32_t>(Columns.size() - 1);
    for (int32_t w : columnWidths)
        width += w;
    const int32_t height = static_cast<int32_t>(rows) * lineHeight + 2 * kMargin;
    const bool bounded = Inside.Right - Inside.Left > width && Inside.Bottom - Inside.Top > height;
    const auto boxAt = [&](TPoint c) {
        return TRect{c.X - width / 2, c.Y - height / 2, c.X - width / 2 + width, c.Y - height / 2 + height};
    };
    const auto inside = [&](const TRect& b) {
        return !bounded || (b.Left >= Inside.Left && b.Top >= Inside.Top && b.Right <= Inside.Right &&
                            b.Bottom <= Inside.Bottom);
    };
    const auto free = [&](const TRect& b) { return !PlacedValueTexts || PlacedValueTexts->Free(b); };
    // Where the block stands off, the line that ties it to the anchor crosses no other text.
    const auto tieClear = [&](const TRect& b) {
        const TPoint near{std::clamp(Anchor.X, b.Left, b.Right), std::clamp(Anchor.Y, b.Top, b.Bottom)};
        return !PlacedValueTexts || std::abs(near.X - Anchor.X) + std::abs(near.Y - Anchor.Y) <= lineHeight ||
               PlacedValueTexts->LineClearOfBoxes(Anchor, near, true);
    };
    double base = std::atan2(static_cast<double>(Anchor.Y - Away.Y), static_cast<double>(Anchor.X - Away.X));
    if (Anchor.X == Away.X && Anchor.Y == Away.Y)
        base = kPi / 2; // below
    // The centre at ring distance R in direction A: the box's near edge R from the anchor along A.
    const auto centreAt = [&](int32_t R, double A) {
        const double c = std::cos(A), s = std::sin(A);
        return TPoint{Anchor.X + RoundHalfEven(c * (R + width / 2.0)), Anchor.Y + RoundHalfEven(s * (R + height / 2.0))};
    };
    TRect chosen{}, clearOfTexts{}, freeTiedAcross{};
    bool found = false, fallback = false, textsFree = false, freeFound = false;
    for (int32_t ring = 0; ring <= kMostRings && !found; ++ring) {
        const int32_t r = 2 + ring * kRingStep;
        for (int k = 0; k <= 2 * kAngleSteps && !found; ++k) {
            // 0, +15, -15, +30, -30 ... degrees off the preferred side.
            const int step = (k + 1) / 2 * (k % 2 == 1 ? 1 : -1);
            const TRect box = boxAt(centreAt(r, base + step * kPi / kAngleSteps));
            if (!inside(box))
                continue;
            if (!fallback) {
                chosen = box; // the nearest place inside, should nothing be free
                fallback = true;
            }
            if (!textsFree && PlacedValueTexts && PlacedValueTexts->Free(box, false, true)) {
                clearOfTexts = box; // the nearest inside over no other text, should nothing be free
                textsFree = true;
            }
            if (!free(box))
                continue;
            if (tieClear(box)) {
                chosen = box;
                found = true;
            } else if (!freeFound) {
                freeTiedAcross = box; // free, but its tie would cross another text
                freeFound = true;
            }
        }
    }
    // A free place whose tie would cross another block stands untied: its lines name their nodes.
    bool tied = true;
    if (!found && freeFound) {
        chosen = freeTiedAcross;
        found = true;
        tied = false;
    }
    // Where the window has no free room for the block (a printed page shrinks the drawing, not its texts),
    // it may cross a line, but not stand over another block: numbers written over numbers are misread.
    if (!found && textsFree)
        chosen = clearOfTexts;
    if (!fallback) {
        chosen = boxAt(centreAt(2, base));
        if (bounded) { // pushed back inside the window
            const int32_t dx = std::max(Inside.Left - chosen.Left, 0) + std::min(Inside.Right - chosen.Right, 0);
            const int32_t dy = std::max(Inside.Top - chosen.Top, 0) + std::min(Inside.Bottom - chosen.Bottom, 0);
            chosen = {chosen.Left + dx, chosen.Top + dy, chosen.Right + dx, chosen.Bottom + dy};
        }
    }
    if (PlacedValueTexts)
        PlacedValueTexts->AddBox(chosen, true);
    // The nearest point of the box to the anchor: a line from there when the block stands off.
    const TPoint near{std::clamp(Anchor.X, chosen.Left, chosen.Right), std::clamp(Anchor.Y, chosen.Top, chosen.Bottom)};
    if (tied && std::abs(near.X - Anchor.X) + std::abs(near.Y - Anchor.Y) > lineHeight) {
        const TColor colour = CurrentColour();
        DevSetColor(clSilver);
        DevMoveTo(Anchor.X, Anchor.Y);
        DevLineTo(near.X, near.Y);
        DevSetColor(colour);
    }
    int32_t left = chosen.Left + kMargin;
    for (size_t c = 0; c < Columns.size(); ++c) {
        for (size_t i = 0; i < Columns[c].size(); ++i) {
            // The baseline a few pixels above the bottom of the line's row, room for the descenders.
            const int32_t baseline = chosen.Top + kMargin + static_cast<int32_t>(i + 1) * lineHeight - 3;
            DrawTextLeft(false, left, baseline, Columns[c][i], false);
        }
        left += columnWidths[c] + kColumnGap;
    }
}

void SetLoadScale(int View)
{
    ArrowLength = std::fabs(ScaledScreenXToPlane(View, 25) - ScaledScreenXToPlane(View, 0));
    LoadScale = MaxLoadValue <= kVanishingScale ? 0.0 : ArrowLength / MaxLoadValue;
}

bool LoadValuesShown()
{
    return ModelViewState.DisplayOptions[kLoadValuesOption] != 0;
}

void SetLoadValuesShown(bool Shown)
{
    ModelViewState.DisplayOptions[kLoadValuesOption] = Shown ? 1 : 0;
}

TPoint WorldPixel(int View, const TVector3& W)
{
    TPoint2D p;
    double depth = 0;
    ProjectPointToView(View, W, p, depth);
    TPoint s{};
    ViewPlaneToScreen(View, p, s);
    return s;
}

TVector3 BarLoadVectorToGlobal(int32_t Bar, const TVector3& Local)
{
    const TVector3 g = Turned(BarTransform(Bar, {0, 0, 0}), {-Local.x, Local.y, Local.z});
    return {-g.x, g.y, -g.z};
}

void DrawLoadArrow(const TVector3& Point, int QuantityCode, int View, double X, double Y, double Z, double Value,
                   double HeadHalfWidth, double HeadLength, bool DrawHead, bool MinimumLength, TPoint& Tail)
{
    const TPoint tip = WorldPixel(View, Point);
    const TVector3 v{X, Y, Z};
    const TPoint rawTail = WorldPixel(View, Add(Point, Scaled(Drawn(v), -1.0)));
    const double len = Length(v);
    if (MinimumLength && len > 0) {
        // The true-scale part in the current colour, the rest up to the full arrow length in silver.
        const TPoint fullTail = WorldPixel(View, Add(Point, Scaled(Drawn(v), -ArrowLength / len)));
        const TColor colour = CurrentColour();
        DevSetColor(clSilver);
        DevMoveTo(fullTail.X, fullTail.Y);
        DevLineTo(rawTail.X, rawTail.Y);
        DevSetColor(colour);
        Tail = fullTail;
    } else {
        DevMoveTo(rawTail.X, rawTail.Y);
        Tail = rawTail;
    }
    DevMoveTo(rawTail.X, rawTail.Y);
    DevLineTo(tip.X, tip.Y);
    if (DrawHead)
        DrawClosedHead(tip, Tail, HeadHalfWidth, HeadLength);
    if (QuantityCode >= 1 && LoadValuesShown())
        DrawValueBeyond(QuantityCode, Value, tip, Tail);
}

void DrawMomentSymbol(char Kind, int32_t Bar, const TVector3& Point, int Axis, double Value, int View,
                      bool MinimumLength, TPoint& ArcPoint)
{
    double r = Value * LoadScale;
    if (MinimumLength)
        r = 0.75 * r + std::copysign(0.25 * ArrowLength, r);
    TMatrix4 M;
    if (Kind == 'M')
        M = BarTransform(Bar, {0, 0, 0});
    std::array<TPoint, 9> p;
    for (int i = 0; i < 9; ++i) {
        const double a = (-30.0 + 30.0 * i) * kPi / 180;
        const double s = r * std::sin(a), c = r * std::cos(a);
        TVector3 o = Axis == 1 ? TVector3{0, s, c} : Axis == 2 ? TVector3{s, 0, -c} : TVector3{-c, s, 0};
        if (Kind == 'M')
            o = Turned(M, o);
        p[i] = WorldPixel(View, Add(Point, o));
    }
    DevMoveTo(p[0].X, p[0].Y);
    for (int i = 1; i < 9; ++i)
        DevLineTo(p[i].X, p[i].Y);
    // The arrowhead shows the sense: the 210-degree end for a positive value; the text at the other end.
    const bool positive = Value >= 0;
    if (positive)
        DrawArrow(p[7], p[8], 3, 6);
    else
        DrawArrow(p[1], p[0], 3, 6);
    if (LoadValuesShown())
        DrawValueBeyond(QuantityMoment, std::fabs(Value), positive ? p[0] : p[8], positive ? p[1] : p[7]);
    ArcPoint = p[4];
}

TRect DrawNodeForce(int32_t Node, const TNodeLoadEntry& Item, int View, bool MinimumLength)
{
    const TVector3 c{Item.C1, Item.C2, Item.C3};
    const TVector3 v = Scaled(c, LoadScale);
    if (AbsSum(v) <= kVanishingVector)
        return {};
    constexpr int32_t kHead = 4; // the head's half width
    TPoint tail;
    DrawLoadArrow(NodeWorld(Node), QuantityForce, View, v.x, v.y, v.z, Length(c), kHead, 8, true, MinimumLength, tail);
    const TPoint tip = WorldPixel(View, NodeWorld(Node));
    return {std::min(tip.X, tail.X) - kHead, std::min(tip.Y, tail.Y) - kHead, std::max(tip.X, tail.X) + kHead + 1,
            std::max(tip.Y, tail.Y) + kHead + 1};
}

TRect DrawNodeMoment(int32_t Node, const TNodeLoadEntry& Item, int View, bool MinimumLength)
{
    int axis = 0;
    double value = 0;
    if (!MomentAxisAndValue(Item.C1, Item.C2, Item.C3, axis, value))
        return {};
    TPoint arc;
    DrawMomentSymbol('m', 0, NodeWorld(Node), axis, value, View, MinimumLength, arc);
    // The arc runs round the node through ArcPoint; its arrowhead stands out a little beyond it.
    constexpr int32_t kHead = 6;
    const TPoint centre = WorldPixel(View, NodeWorld(Node));
    const int32_t r =
        static_cast<int32_t>(std::ceil(std::hypot(double(arc.X - centre.X), double(arc.Y - centre.Y)))) + kHead;
    return {centre.X - r, centre.Y - r, centre.X + r + 1, centre.Y + r + 1};
}

void DrawNodeDisplacement(int32_t Node, const TNodeLoadEntry& Item)
{
    const auto part = [](double c) { return std::fabs(c) > kVanishingVector ? std::copysign(ArrowLength, c) : 0.0; };
    const TVector3 v{part(Item.C1), part(Item.C2), part(Item.C3)};
    if (AbsSum(v) <= kVanishingVector)
        return;
    const TVector3 node = NodeWorld(Node);
    const TPoint p0 = WorldPixel(2, node);
    const TPoint p3 = WorldPixel(2, Add(node, Scaled(Drawn(v), 0.6)));
    const TPoint p4 = WorldPixel(2, Add(node, Scaled(Drawn(v), 0.8)));
    DevMoveTo(p0.X, p0.Y);
    DevLineTo(p3.X, p3.Y);
    DrawClosedHead(p3, p0, 4, 8);
    DevMoveTo(p3.X, p3.Y);
    DevLineTo(p4.X, p4.Y);
    DevFrameRect({p4.X - 1, p4.Y - 1, p4.X + 2, p4.Y + 2});
    if (LoadValuesShown())
        DrawValueBeyond(QuantityLength, Length({Item.C1, Item.C2, Item.C3}), p4, p0);
}

void DrawBarPointLoad(int32_t Bar, const TBarLoadEntry& Item)
{
    const double L = BarLength(Bar);
    TVector3 v = Scaled({Item.V3, Item.V4, Item.V5}, LoadScale);
    if (Item.Kind == 'P')
        v = BarLoadVectorToGlobal(Bar, v);
    if (AbsSum(v) <= kVanishingVector)
        return;
    TPoint tail;
    DrawLoadArrow(AlongBar(Bar, Item.V1, L), QuantityForce, 2, v.x, v.y, v.z, Length({Item.V3, Item.V4, Item.V5}), 4, 8,
                  true, false, tail);
}

void DrawBarMoment(int32_t Bar, const TBarLoadEntry& Item)
{
    int axis = 0;
    double value = 0;
    if (!MomentAxisAndValue(Item.V3, Item.V4, Item.V5, axis, value))
        return;
    if (Item.Kind == 'M') {
        // In bar axes the senses about local x and y are turned over.
        if (Item.V3 != 0)
            value = -value;
        if (Item.V4 != 0)
            value = -value;
    }
    TPoint arc;
    DrawMomentSymbol(Item.Kind, Bar, AlongBar(Bar, Item.V1, BarLength(Bar)), axis, value, 2, false, arc);
}

void DrawBarLineLoad(int32_t Bar, const TBarLoadEntry& Item)
{
    const double L = BarLength(Bar);
    const TVector3 A = AlongBar(Bar, Item.V1, L), B = AlongBar(Bar, L - Item.V2, L);
    TVector3 dir{};
    double k = 1.0;
    bool local = false;
    switch (Item.Kind) {
    case 'X':
        dir = {1, 0, 0};
        break;
    case 'Y':
        dir = {0, 1, 0};
        break;
    case 'Z':
        dir = {0, 0, 1};
        break;
    case 'x':
        dir = {1, 0, 0};
        k = std::cos(BarSlopeFromYZ(Bar));
        break;
    case 'y':
        dir = {0, 1, 0};
        k = std::cos(BarSlopeFromXZ(Bar));
        break;
    case 'z':
        dir = {0, 0, 1};
        k = std::cos(BarSlopeFromXY(Bar));
        break;
    case 'U':
        dir = {1, 0, 0};
        local = true;
        break;
    case 'V':
        dir = {0, 1, 0};
        local = true;
        break;
    case 'W':
        dir = {0, 0, 1};
        local = true;
        break;
    default:
        return;
    }
    TVector3 va = Scaled(dir, Item.V3 * LoadScale * k), vb = Scaled(dir, Item.V4 * LoadScale * k);
    if (local) {
        va = BarLoadVectorToGlobal(Bar, va);
        vb = BarLoadVectorToGlobal(Bar, vb);
    }
    const bool noScale = std::fabs(LoadScale) <= kVanishingScale;
    double ta = noScale ? 0.0 : Length(va) / LoadScale, tb = noScale ? 0.0 : Length(vb) / LoadScale;
    // A load per projected length (x, y, z) is drawn as its intensity along the bar (the cosine), but its
    // values are written as given, per projected length, as the load lists and tables show them: one load,
    // one number.
    if (k != 1.0 && !noScale) {
        ta = Item.V3;
        tb = Item.V4;
    }
    DrawLineLoadDiagram(A, B, va, vb, QuantityLineLoad, std::fabs(ta), std::fabs(tb));
}

void DrawBarTemperatureLoad(int32_t Bar, const TBarLoadEntry& Item)
{
    const double L = BarLength(Bar);
    const TVector3 mid = AlongBar(Bar, L / 2, L);
    const TPoint m = WorldPixel(2, mid);
    if (Item.Kind == 't') {
        if (LoadValuesShown())
            DrawQuantityCentredBoth(QuantityTemperature, false, m.X, m.Y, false, Item.V3);
        return;
    }
    // A line across the bar as long as the difference, an arrowhead at each end, and the temperatures of
    // the two faces: the difference split at the centroid, half and half for a symmetric section.
    const TVector3 local =
        Item.Kind == 'e' ? TVector3{0, Item.V3 * LoadScale / 2, 0} : TVector3{0, 0, Item.V3 * LoadScale / 2};
    const TVector3 half = Turned(BarTransform(Bar, {0, 0, 0}), local);
    const TPoint p1 = WorldPixel(2, Add(mid, half)), p2 = WorldPixel(2, Add(mid, Scaled(half, -1)));
    DrawArrow(p2, p1, 3, 6);
    DrawArrow(p1, p2, 3, 6);
    if (LoadValuesShown()) {
        // The face on the positive side of the local axis (the top for 'E', the left for 'e') takes the
        // share of its distance from the centroid.
        double share = Item.V3 / 2;
        SectionCentroidOffset(Bar, Item.Kind == 'E' ? 'Y' : 'Z', share, Item.V3);
        DrawValueBeyond(QuantityTemperature, share, p1, m);
        DrawValueBeyond(QuantityTemperature, share - Item.V3, p2, m);
    }
}

void DrawBarEndForcePair(int32_t Bar, const TBarLoadEntry& Item)
{
    const TVector3 v = BarLoadVectorToGlobal(Bar, Scaled({Item.V3, Item.V4, Item.V5}, LoadScale));
    if (AbsSum(v) <= kVanishingVector)
        return;
    const double value = Length({Item.V3, Item.V4, Item.V5});
    TPoint tail;
    DrawLoadArrow(NodeWorld(BarTable[Bar]->EndNode), QuantityForce, 2, v.x, v.y, v.z, value, 4, 8, true, false, tail);
    DrawLoadArrow(NodeWorld(BarTable[Bar]->StartNode), QuantityForce, 2, -v.x, -v.y, -v.z, value, 4, 8, true, false,
                  tail);
}

void DrawBarTorsionLoad(int32_t Bar, const TBarLoadEntry& Item)
{
    const double L = BarLength(Bar);
    const double k = LoadScale * std::cos(BarSlopeFromXZ(Bar));
    if (std::fabs(Item.V3 * k) + std::fabs(Item.V4 * k) <= kVanishingVector)
        return;
    // Two arcs about the bar axis with the start value: at the start and at the middle of the loaded part.
    const double a = Item.V1, b = L - Item.V2;
    TPoint arc;
    DrawMomentSymbol('M', Bar, AlongBar(Bar, a, L), 1, Item.V3, 2, false, arc);
    DrawMomentSymbol('M', Bar, AlongBar(Bar, (a + b) / 2, L), 1, Item.V3, 2, false, arc);
}

void DrawBarFireSymbols(int32_t Bar, const TBarLoadEntry& /*Item*/)
{
    const std::optional<TDeviceBitmap> fire = LoadBitmapNr(kFireBitmap);
    if (!fire)
        return;
    const double L = BarLength(Bar);
    for (const double t : {1.0 / 3, 2.0 / 3}) {
        const TPoint c = WorldPixel(2, AlongBar(Bar, t * L, L));
        DevDrawBitmap(*fire, {c.X - 4, c.Y - 6, c.X + 4, c.Y + 6});
    }
}

void DrawNodeMass(int32_t Node, double Mass)
{
    if (std::fabs(Mass * LoadScale) <= kVanishingVector)
        return;
    TPoint tail;
    DrawLoadArrow(NodeWorld(Node), QuantityWeight, 2, 0, Mass * LoadScale, 0, Mass / KiloNewton * StandardGravity, 4, 8,
                  true, false, tail);
}

void DrawBarMassLine(int32_t Bar, double MassStart, double MassEnd)
{
    const TBarRecord& b = *BarTable[Bar];
    // Masses per length are shown as line weights (daN/m).
    DrawLineLoadDiagram(NodeWorld(b.StartNode), NodeWorld(b.EndNode), {0, MassStart * LoadScale, 0},
                        {0, MassEnd * LoadScale, 0}, QuantityLineWeight, MassStart * StandardGravity / 10,
                        MassEnd * StandardGravity / 10);
}

void RegisterLoadAndResultPictures()
{
    // A flame, 8 x 12.
    const std::vector<std::string> flame = {"...#....", "...##...", "..###...", "..####..", ".#####..", ".######.",
                                            "########", "###..###", "##....##", "##....##", ".##..##.", "..####.."};
    // A warning sign: an exclamation mark in a frame, 7 x 10.
    const std::vector<std::string> warning = {"#######", "#..#..#", "#..#..#", "#..#..#", "#..#..#",
                                              "#..#..#", "#.....#", "#..#..#", "#.....#", "#######"};
    RegisterBuiltInBitmap(kFireBitmap, flame);
    RegisterBuiltInBitmap(138, warning);
    RegisterBuiltInBitmap(1138, warning);
}

} // namespace veltrik
