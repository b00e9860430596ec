#include "views/SectionSketches.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "base/DrawingDevice.h"
#include "base/UnitTable.h"
#include "base/ViewLink.h"
#include "concrete/ConcreteDesignSettings.h"
#include "model/BarGeometry.h"
#include "model/BarSectionRecord.h"
#include "model/ByteImage.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/DesignDrawingHelpers.h"
#include "model/SectionDrawing.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TInstellingen.h"
#include "model/TSectie.h"
#include "project/TGeometry.h"
#include "project/TGeometryCollection.h"
#include "project/TStructureW.h"
#include "views/BarSegments.h"
#include "views/LoadSymbols.h"
#include "views/ProgramWindows.h"
#include "views/ReinforcementDrawingCalls.h"
#include "views/StructureDrawing.h"
#include "views/ViewText.h"

namespace veltrik {

std::vector<TSectionSketchPlace>* SectionSketchPlaces = nullptr;

namespace {

using R = TFixedSectionRecord;

constexpr int32_t kGap = 4;            // drawing units between a bar and its sketch
constexpr double kLineFactor = 1.5;    // text lines along a sloped bar
constexpr int kOutlineSegments = 8;    // per quarter arc
constexpr int kMarkerBitmap = 138;     // the warning marker
constexpr int32_t kHatchStep = 10;
constexpr double kVerticalTolerance = 1e-5;
constexpr double kUprightTolerance = 0.001;
constexpr double kFailingRatio = 1.0;
constexpr int32_t kStations = 11;
constexpr int16_t kSteel = 1, kConcrete = 2, kTimber = 3;
constexpr int32_t kConcreteSlab = 3;         // structure type
constexpr QuantityCode kSectionDimension = 10030;
// The bar texts of view 3 that run along the bars: bar numbers, lengths, section names, orientations,
// material, steel grade and the three buckling and restraint lengths.
constexpr int kBarTextOptions[] = {doBarNumbers,   doLengths,          doSectionNames,
                                   doOrientations, doMaterial,         doSteelGrade,
                                   doBucklingInPlane, doBucklingOutOfPlane, doLateralRestraints};
constexpr size_t kMaxKeptOutlines = 4096;
// How far a label may stand from the place it was meant for, in lines of text: it is read as its bar's
// only next to it.
constexpr int32_t kNearLines = 2;
// The places a name that finds no room beside its bar tries on either side of its sketch, a line further out
// each time, before it takes the first one anyway.
constexpr int kLabelTries = 4;
// The places tried for all the labels and sketches of one drawing together: a few tens of milliseconds.
constexpr int64_t kMostPlacesTried = 400000;
// The room kept free at either side of a name (drawing units), and round a sketch.
constexpr int32_t kSideGap = 3;
constexpr int32_t kSketchRoom = 1;

TRect Grown(const TRect& Box, int32_t Dx, int32_t Dy)
{
    return {Box.Left - Dx, Box.Top - Dy, Box.Right + Dx, Box.Bottom + Dy};
}

int32_t Round(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

struct TKeptOutline {
    std::unique_ptr<TSectie> Section;
    TSketchOutline Outline;
};

// Looked up by the record's bytes without making a key string on every hit.
struct TRecordHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using TKeptOutlines = std::unordered_map<std::string, TKeptOutline, TRecordHash, std::equal_to<>>;

TKeptOutlines& KeptOutlines()
{
    static TKeptOutlines kept;
    return kept;
}

int16_t MaterialKind(const TBarRecord& b) { return byteimage::Get<int16_t>(b.Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind); }

std::string RecordText(const TBarRecord& b, size_t Offset, size_t Length)
{
    return byteimage::GetShortString(b.Section.Bytes, Offset, Length);
}

bool IsSketched(const TBarRecord& b)
{
    return b.Visible && RecordText(b, R::kName, R::kNameLength) != "?";
}

bool ShowsReinforcement(int32_t Bar)
{
    return MaterialKind(*BarTable[Bar]) == kConcrete && ReinforcementDesignDone &&
           BarReinforcementResults().IsBarReinforcementValid(Bar);
}

TPoint ScreenPoint(int32_t Node, int Set)
{
    return {NodeTable[Node]->ScreenPoint[Set][0], NodeTable[Node]->ScreenPoint[Set][1]};
}

// The move of the sketch centre away from the structure (step "moves the centre" of the sketches), in
// drawing units; also used for the warning marker.
struct TMove {
    int32_t du = 0, dw = 0;
};

struct TSketchContext {
    bool Slope = false;
    double C = 0;       // the line factor
    double Th = 0;      // text height in device pixels
    double Scale = 1;   // device scale
};

TMove MoveAway(const TSketchContext& X, int32_t s, const TPoint& P1, const TPoint& P2, int32_t r, int32_t q,
               bool& Swap)
{
    Swap = false;
    const int32_t textUp = Round(X.Th / X.Scale);
    const int32_t textC1 = Round(X.Th * (X.C + 1) / X.Scale);
    const int32_t textC = Round(X.Th * X.C / X.Scale);
    if (!X.Slope) {
        switch (s) {
        case 1: return {0, -(q / 2 + textUp + 2 * kGap)};
        case 2: return {0, q / 2 + kGap};
        case 3: return {-(r / 2 + kGap), 0};
        case 4: return {r / 2 + kGap, 0};
        default: return {};
        }
    }
    const bool vertical = P1.X == P2.X;
    if (vertical && P2.Y < P1.Y && (s == 3 || s == 4))
        return s == 3 ? TMove{0, -(q / 2 + textC1 + 2 * kGap)} : TMove{0, q / 2 + kGap + textC};
    if (vertical && P1.Y < P2.Y && (s == 3 || s == 4)) {
        Swap = true;
        return s == 3 ? TMove{0, q / 2 + textC1 + 2 * kGap} : TMove{0, -(q / 2 + kGap + textC)};
    }
    if (s == 1 || s == 4)
        return {0, -(q / 2 + textC1 + 2 * kGap)};
    if (s == 2 || s == 3)
        return {0, q / 2 + kGap + textC};
    return {};
}

void DrawMarker(const std::optional<TDeviceBitmap>& Marker, const TPoint& Centre, const TPoint& M, double Angle,
                bool Slope, TStructureW* Window, const TBarRecord* HintBar)
{
    TPoint p = Centre;
    if (Slope)
        RotatePoint(Centre, M, Angle, p);
    const TRect r{p.X - 10, p.Y - 16, p.X + 11, p.Y + 15};
    if (Marker)
        DevDrawBitmap(*Marker, r);
    if (Window && HintBar)
        Window->AddHintRect(r, HintBar->RebarState);
}

// The angle a label along a bar at Angle is written at: an upright bar's reads from the foot up.
double TextAngleOf(double Angle)
{
    if (std::fabs(std::fabs(Angle) - std::atan2(1.0, 0.0)) < kUprightTolerance)
        return std::atan2(1.0, 0.0);
    return -Angle;
}

// Boxes sorted into square cells of the drawing, so that each of the thousands of labels and sketches of a
// large frame is compared with those near it only.
class TBoxCells {
public:
    void Add(size_t Index, const TRect& Box)
    {
        if (!ForCells(Box, [&](std::vector<size_t>& Cell) { Cell.push_back(Index); }))
            FEverywhere.push_back(Index);
    }
    // Whether Test holds for a box added whose cells Box meets (a box may be tested more than once).
    template <typename F> bool Any(const TRect& Box, F&& Test)
    {
        if (std::any_of(FEverywhere.begin(), FEverywhere.end(), Test))
            return true;
        bool found = false;
        if (!ForCells(Box,
                      [&](std::vector<size_t>& Cell) { found = found || std::any_of(Cell.begin(), Cell.end(), Test); }))
            for (const auto& [key, cell] : FCells)
                found = found || std::any_of(cell.begin(), cell.end(), Test);
        return found;
    }

private:
    static constexpr int32_t kCell = 64;            // drawing units
    static constexpr int64_t kMostCellsAcross = 64; // a box of more goes with every box
    static int32_t CellOf(int32_t v) { return v >= 0 ? v / kCell : -((-v + kCell - 1) / kCell); }
    // Each(cell) for every cell Box meets; false, doing nothing, for a box of too many cells.
    template <typename F> bool ForCells(const TRect& Box, F&& Each)
    {
        const int32_t x0 = CellOf(Box.Left), x1 = CellOf(Box.Right), y0 = CellOf(Box.Top), y1 = CellOf(Box.Bottom);
        if (int64_t(x1) - x0 + 1 > kMostCellsAcross || int64_t(y1) - y0 + 1 > kMostCellsAcross)
            return false;
        for (int32_t cy = y0; cy <= y1; ++cy)
            for (int32_t cx = x0; cx <= x1; ++cx)
                Each(FCells[(uint64_t(uint32_t(cx)) << 32) | uint32_t(cy)]);
        return true;
    }
    std::unordered_map<uint64_t, std::vector<size_t>> FCells;
    std::vector<size_t> FEverywhere;
};

// Where the sketch of a bar and its label are meant to stand and where they were laid out (drawing units).
struct TSketchPlan {
    int32_t Bar = 0;
    const TSketchOutline* Outline = nullptr;
    TPoint P1, P2, M; // the bar's ends and its middle
    int32_t R = 0, Q = 0;
    TMove Move;
    bool Swap = false;
    int32_t U = 0, W = 0; // the sketch's centre before it turns with the bar
    double Angle = 0;
    TRect Box;     // round the turned sketch
    TPoint Centre; // of Box
    const std::string* Label = nullptr;
    TSize Extent; // of the label, on the device
    TRect LabelMeant;
    TPoint LabelAt;
    bool LabelRepeated = false, LabelPlaced = false, SketchPlaced = false;
    TPoint Shift; // of the sketch from where it was meant
};

bool ViewBlack(int View) { return Instellingen && Instellingen->GetBlackBackground(View) != 0; }

} // namespace

const TSketchOutline& SketchOutlineOfBar(int32_t Bar)
{
    const TBarRecord& b = *BarTable[Bar];
    const std::string_view bytes(reinterpret_cast<const char*>(b.Section.Bytes.data()), b.Section.Bytes.size());
    auto& kept = KeptOutlines();
    if (auto it = kept.find(bytes); it != kept.end())
        return it->second.Outline;
    std::string key(bytes);
    TKeptOutline k;
    k.Section = std::make_unique<TSectie>();
    k.Section->FromFixedRecord(b.Section);
    k.Section->BuildOutline(true, kOutlineSegments, false, false);
    k.Outline.Section = k.Section.get();
    k.Outline.YMin = k.Section->GetExtent(true, true, false);
    k.Outline.YMax = k.Section->GetExtent(true, false, false);
    k.Outline.ZMin = k.Section->GetExtent(false, true, false);
    k.Outline.ZMax = k.Section->GetExtent(false, false, false);
    return kept.emplace(std::move(key), std::move(k)).first->second.Outline;
}

void ClearSketchOutlines() { KeptOutlines().clear(); }

double LargestBarCheckRatio(int32_t Bar)
{
    const double* block = BarResultBlock(Bar);
    if (!block || !BarHoldsCheckRatios(Bar))
        return 0;
    double v = 0;
    for (int32_t s = 1; s <= kStations; ++s)
        v = std::max({v, block[BarSectionRatioBase + s], block[BarStabilityRatioBase + s]});
    return v;
}

void DrawSectionSketches(int32_t StructureIndex)
{
    if (!DeviceCanvas)
        return;
    ICanvas& canvas = *DeviceCanvas;
    // Without a project (a lone model) there is no structure type and no window to keep hints.
    TGeometryCollection* project = FindGeometryCollection();
    const int32_t index = !project ? -1 : StructureIndex == -1 ? project->ActiveIndex() : StructureIndex;
    const TGeometry* geometry = project ? project->GetGeometry(index) : nullptr;
    TStructureW* window = project ? project->GetWindow(index) : nullptr;
    if (window)
        window->ClearHintRects();
    const int32_t structureType = geometry ? geometry->StructureKind : 1;

    TSketchContext X;
    X.Slope = Instellingen && Instellingen->InfoAlongBarSlope != 0;
    X.Scale = DeviceScale > 0 ? DeviceScale : 1;
    bool anyText = false;
    for (int o : kBarTextOptions)
        anyText = anyText || DisplayOptionOn(o, 3);
    X.C = X.Slope && anyText ? kLineFactor : 0;

    const bool copyMode = canvas.PenMode() == TPenMode::Copy;
    DevSetColor(clBlack);
    canvas.SetBackgroundMode(TBackgroundMode::Opaque);
    canvas.SetFontColor(copyMode && ViewBlack(1) ? clWhite : clBlack);

    // 1. The scale: the largest outline extent of the sketched bars onto the section height.
    // The kept outlines stay bounded; the outlines of this drawing are kept while it lasts.
    if (KeptOutlines().size() > kMaxKeptOutlines)
        ClearSketchOutlines();
    double largest = 0;
    std::vector<const TSketchOutline*> outlines(static_cast<size_t>(BarCount) + 1, nullptr);
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!BarTable[b] || !IsSketched(*BarTable[b]))
            continue;
        const TSketchOutline& o = SketchOutlineOfBar(b);
        outlines[static_cast<size_t>(b)] = &o;
        largest = std::max({largest, o.YMax - o.YMin, o.ZMax - o.ZMin});
    }
    // The label of a section and its size on the device, measured once per section in this drawing.
    std::unordered_map<const TSketchOutline*, std::pair<std::string, TSize>> labels;
    const double sketchScale = (Instellingen ? Instellingen->SectionHeight : 75) / std::max(1.0, largest);

    const std::optional<TDeviceBitmap> marker = LoadBitmapNr(kMarkerBitmap);
    DevSetFont(CurrentFontIndex);
    DevSetFontSize(CurrentFontSize);
    X.Th = std::abs(canvas.TextExtent("blablabla").Cy);
    const TReinforcementDrawingCalls& drawings = ReinforcementDrawingCalls();

    // Where each sketch and its label are meant to stand (drawing units): the sketch beside its bar, away
    // from the structure, and the label beside the sketch.
    std::vector<TSketchPlan> plans;
    plans.reserve(static_cast<size_t>(BarCount));
    double cx = 1e30, cy = 1e30;
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TSketchOutline* o = outlines[static_cast<size_t>(b)];
        if (!o)
            continue;
        const TBarRecord* bar = BarTable[b];
        TSketchPlan p;
        p.Bar = b;
        p.Outline = o;
        p.P1 = ScreenPoint(bar->StartNode, 0);
        p.P2 = ScreenPoint(bar->EndNode, 0);
        p.M = {(p.P1.X + p.P2.X) / 2 + 1, (p.P1.Y + p.P2.Y) / 2 - 1};
        p.R = Round((o->YMax - o->YMin) * sketchScale);
        p.Q = Round((o->ZMax - o->ZMin) * sketchScale);
        p.Move = MoveAway(X, BarSideOfStructure(b, cx, cy), p.P1, p.P2, p.R, p.Q, p.Swap);
        p.U = p.M.X + p.Move.du;
        p.W = p.M.Y + p.Move.dw;
        p.Angle = X.Slope ? LineAngle(p.P1, p.P2) : 0.0;
        p.Box = {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (const TPoint corner : {TPoint{p.U - p.R / 2, p.W - p.Q / 2}, TPoint{p.U + p.R / 2, p.W - p.Q / 2},
                                    TPoint{p.U - p.R / 2, p.W + p.Q / 2}, TPoint{p.U + p.R / 2, p.W + p.Q / 2}}) {
            TPoint turned = corner;
            if (X.Slope)
                RotatePoint(corner, p.M, p.Angle, turned);
            p.Box = {std::min(p.Box.Left, turned.X), std::min(p.Box.Top, turned.Y), std::max(p.Box.Right, turned.X),
                     std::max(p.Box.Bottom, turned.Y)};
        }
        p.Centre = {(p.Box.Left + p.Box.Right) / 2, (p.Box.Top + p.Box.Bottom) / 2};
        auto known = labels.find(o);
        if (known == labels.end()) {
            std::string text;
            if (structureType == kConcreteSlab) {
                const double d2 = Real48ToDouble(byteimage::GetReal48(bar->Section.Bytes, R::kDimensions + 6));
                text = "d = " + FormatQuantityShort(kSectionDimension, d2) + " " +
                       UnitTable[kSectionDimension - kFirstQuantityCode].Label;
            } else {
                // "IPE 300" of the group "IPE" stands once, not as "IPE-IPE 300".
                text = SectionDisplayName(bar->Section, "-");
            }
            const TSize size = canvas.TextExtent(text);
            known = labels.emplace(o, std::make_pair(std::move(text), size)).first;
        }
        p.Label = &known->second.first;
        p.Extent = known->second.second;
        plans.push_back(p);
    }

    // The labels and the sketches are laid out as the value labels of the result diagrams are: each beside
    // its own bar and nearer it than any other, over no bar, no other label and no other sketch, inside the
    // view. On a frame of many bays and storeys, and on paper, which shrinks the drawing but not its texts,
    // there is not room for all: the names, which tell the sections, are laid out first, each beside its
    // sketch or else where the sketch was meant; a sketch, which only shows the shape, takes the room that
    // is left, or is left out.
    TValueTextLayout layout;
    constexpr int32_t kReadoutRow = 18, kScrollBar = 15;
    const TRect& viewRect = WindowRects[3];
    if (!viewRect.IsEmpty())
        layout.KeepInside(
            {viewRect.Left, viewRect.Top + kReadoutRow, viewRect.Right - kScrollBar, viewRect.Bottom - kScrollBar});
    layout.LimitSearch(kMostPlacesTried);
    TBarSegments bars;
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord* bar = BarTable[b];
        if (!bar || !bar->Visible || bar->StartNode < 1 || bar->StartNode > NodeCount || bar->EndNode < 1 ||
            bar->EndNode > NodeCount)
            continue;
        const TPoint a = ScreenPoint(bar->StartNode, 0), e = ScreenPoint(bar->EndNode, 0);
        layout.KeepClearOfLine(a, e);
        // Every bar is its own member here: each has its own section.
        bars.Add(b, b, a, e);
    }
    for (const TRect& box : AxesSymbolBoxes(3))
        layout.KeepClearOf(box);

    const int32_t lineHeight = std::max(1, Round(X.Th / X.Scale));
    const int32_t nameReach = kNearLines * lineHeight;
    // The box of the label of plan P written at Anchor (drawing units): level text is centred on its
    // anchor; text along a sloped bar is centred half a font size across from it (as the angled text is
    // drawn), runs along the turned bar and stands a line high beside its run.
    const auto labelBox = [&](const TSketchPlan& P, TPoint Anchor) {
        const double length = P.Extent.Cx / X.Scale;
        if (!X.Slope) {
            const int32_t w = static_cast<int32_t>(std::ceil(length));
            return TRect{Anchor.X - w / 2, Anchor.Y - lineHeight / 2, Anchor.X - w / 2 + w,
                         Anchor.Y - lineHeight / 2 + lineHeight};
        }
        const double upright = UprightTextAngle(TextAngleOf(P.Angle), true);
        const double half = CurrentFontSize / 2.0;
        double sx = Anchor.X - std::sin(upright) * half, sy = Anchor.Y - std::cos(upright) * half;
        const double along[2] = {std::cos(upright) * length, -std::sin(upright) * length};
        const double across[2] = {std::sin(upright) * lineHeight, std::cos(upright) * lineHeight};
        sx -= along[0] / 2;
        sy -= along[1] / 2;
        double left = sx, top = sy, right = sx, bottom = sy;
        for (const double i : {0.0, 1.0})
            for (const double j : {0.0, 1.0}) {
                const double x = sx + i * along[0] + j * across[0], y = sy + i * along[1] + j * across[1];
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        return TRect{Round(std::floor(left)), Round(std::floor(top)), Round(std::ceil(right)),
                     Round(std::ceil(bottom))};
    };
    // Where the label is meant: beside its sketch, on the side away from the bar (across the sketch from the
    // bar for a sketch above a level bar, whose label stands between the two); with Try 1, 2, ... on the
    // other side of the sketch and a line further out each second time.
    const auto labelAnchor = [&](const TSketchPlan& P, int Try) {
        const int32_t out = Try / 2 * lineHeight;
        if (!X.Slope) {
            const int32_t top = Try % 2 == 0 ? P.W + P.Q / 2 + kGap + out : P.W - P.Q / 2 - kGap - lineHeight - out;
            return TPoint{P.U, top + lineHeight / 2};
        }
        const bool vertical = std::fabs(P.Angle - std::atan2(1.0, 0.0)) < kVerticalTolerance;
        const bool below = (Try % 2 == 0) != vertical;
        const TPoint unturned = below ? TPoint{P.U, P.W + P.Q / 2 + kGap + lineHeight / 2 + out}
                                      : TPoint{P.U, P.W - P.Q / 2 - 2 * kGap - out};
        TPoint turned;
        RotatePoint(unturned, P.M, P.Angle, turned);
        return turned;
    };

    // A label that repeats one meant for the same place (bars behind one another in a view along an axis,
    // which share their sketch's place) is written once: the two would stand over each other. So is a sketch.
    constexpr int32_t kSamePlace = 2; // drawing units
    const auto samePlace = [](const TRect& a, const TRect& b) {
        return std::abs(a.Left - b.Left) <= kSamePlace && std::abs(a.Top - b.Top) <= kSamePlace &&
               std::abs(a.Right - b.Right) <= kSamePlace && std::abs(a.Bottom - b.Bottom) <= kSamePlace;
    };
    // The boxes of the names laid out.
    std::vector<TRect> names;
    TBoxCells nameCells, meantLabels;
    int32_t sketchReach = 0;
    for (const TSketchPlan& p : plans)
        sketchReach = std::max({sketchReach, p.Box.Right - p.Box.Left, p.Box.Bottom - p.Box.Top});
    for (size_t i = 0; i < plans.size(); ++i) {
        TSketchPlan& p = plans[i];
        const TPoint meant = labelAnchor(p, 0);
        const TRect meantBox = labelBox(p, meant);
        p.LabelMeant = meantBox;
        p.LabelRepeated = meantLabels.Any(Grown(meantBox, kSamePlace, kSamePlace), [&](size_t o) {
            return *plans[o].Label == *p.Label && samePlace(plans[o].LabelMeant, meantBox);
        });
        meantLabels.Add(i, meantBox);
        if (p.LabelRepeated)
            continue;
        // Laid out with a narrow letter's room at either side and a unit above and below, so that a name
        // never touches a bar, a sketch or another name.
        const auto boxAt = [&](TPoint at) { return Grown(labelBox(p, at), kSideGap, 1); };
        const auto acceptable = [&](const TRect& box) {
            return bars.NearestToOwnBar(Grown(box, -kSideGap, -1), p.P1, p.P2, p.Bar);
        };
        // Beside its sketch; else where the sketch was meant, nearer the bar, and the sketch gives way.
        for (const TPoint first : {meant, p.Centre}) {
            TPoint at = first;
            if (PlaceValueTextNear(*p.Label, first, p.M, at, nameReach, boxAt, acceptable)) {
                p.LabelAt = at;
                p.LabelPlaced = true;
                names.push_back(labelBox(p, at));
                nameCells.Add(names.size() - 1, names.back());
                break;
            }
        }
    }
    // Every section is named: a name that found no such room stands beside its sketch where it covers no
    // other name, across a bar if it must, or else where it was meant. The sketches keep clear of it. A bar
    // seen end-on (a bar along the view, behind a joint) is the exception: beside its point stand the bars
    // through that joint, and its name would be read as theirs.
    const auto inView = [&](const TRect& Box) {
        return viewRect.IsEmpty() ||
               (Box.Left >= viewRect.Left && Box.Top >= viewRect.Top + kReadoutRow &&
                Box.Right <= viewRect.Right - kScrollBar && Box.Bottom <= viewRect.Bottom - kScrollBar);
    };
    for (TSketchPlan& p : plans) {
        if (p.LabelRepeated || p.LabelPlaced || (std::abs(p.P2.X - p.P1.X) <= 1 && std::abs(p.P2.Y - p.P1.Y) <= 1))
            continue;
        p.LabelAt = labelAnchor(p, 0);
        for (int k = 0; k < 2 * kLabelTries; ++k) {
            const TRect box = labelBox(p, labelAnchor(p, k));
            if (inView(box) && !nameCells.Any(box, [&](size_t n) {
                    const TRect& o = names[n];
                    return box.Left < o.Right && o.Left < box.Right && box.Top < o.Bottom && o.Top < box.Bottom;
                })) {
                p.LabelAt = labelAnchor(p, k);
                break;
            }
        }
        p.LabelPlaced = true;
        names.push_back(labelBox(p, p.LabelAt));
        nameCells.Add(names.size() - 1, names.back());
        layout.KeepClearOf(Grown(names.back(), kSideGap, 1));
    }
    TBoxCells meantSketches;
    for (size_t i = 0; i < plans.size(); ++i) {
        TSketchPlan& p = plans[i];
        const bool repeated = meantSketches.Any(Grown(p.Box, kSamePlace, kSamePlace), [&](size_t o) {
            return plans[o].Outline == p.Outline && samePlace(plans[o].Box, p.Box);
        });
        meantSketches.Add(i, p.Box);
        if (repeated)
            continue;
        // A sketch may move as far as the largest sketch is wide, and stand no further off its bar than its
        // own size. (One reach for all: the places round a sketch are laid out once per reach.)
        const int32_t size = std::max(p.Box.Right - p.Box.Left, p.Box.Bottom - p.Box.Top);
        // Laid out with a little room round it, so that it touches no bar and no name.
        const auto boxAt = [&](TPoint at) {
            const int32_t dx = at.X - p.Centre.X, dy = at.Y - p.Centre.Y;
            return Grown(TRect{p.Box.Left + dx, p.Box.Top + dy, p.Box.Right + dx, p.Box.Bottom + dy}, kSketchRoom,
                         kSketchRoom);
        };
        const auto acceptable = [&](const TRect& grown) {
            const TRect box = Grown(grown, -kSketchRoom, -kSketchRoom);
            return BoxToSegment(box, p.P1, p.P2) <= size && bars.NearestToOwnBar(box, p.P1, p.P2, p.Bar);
        };
        TPoint at = p.Centre;
        // The layout knows a text by its words; a sketch goes by its bar, under a key no name can have.
        const std::string key = "\x01" + std::to_string(p.Bar);
        if (PlaceValueTextNear(key, p.Centre, p.M, at, sketchReach, boxAt, acceptable)) {
            p.Shift = {at.X - p.Centre.X, at.Y - p.Centre.Y};
            p.SketchPlaced = true;
        }
    }

    for (const TSketchPlan& p : plans) {
        const int32_t b = p.Bar;
        const TBarRecord* bar = BarTable[b];
        const TSketchOutline& o = *p.Outline;
        const int32_t r = p.R, q = p.Q, u = p.U + p.Shift.X, w = p.W + p.Shift.Y;
        // The sketch turns with its bar about the bar's middle, moved as the sketch was.
        const TPoint M{p.M.X + p.Shift.X, p.M.Y + p.Shift.Y};
        const double angle = p.Angle;
        const TRect rect{u - r / 2, w - q / 2, u - r / 2 + r, w - q / 2 + q};
        const int16_t kind = MaterialKind(*bar);
        const bool reinforced = ShowsReinforcement(b);
        if (SectionSketchPlaces) {
            const TRect box{p.Box.Left + p.Shift.X, p.Box.Top + p.Shift.Y, p.Box.Right + p.Shift.X,
                            p.Box.Bottom + p.Shift.Y};
            SectionSketchPlaces->push_back(
                {b, DevMapPoint(p.P1.X, p.P1.Y), DevMapPoint(p.P2.X, p.P2.Y), DevMapRect(box), p.SketchPlaced});
        }

        if (p.SketchPlaced && !reinforced && o.Section) {
            TSectionDrawOptions d;
            d.Canvas = &canvas;
            d.Width = Round(r * X.Scale);
            d.Height = Round(q * X.Scale);
            const TPoint corner = DevMapPoint(rect.Left, rect.Top);
            d.Dx = corner.X;
            d.Dy = corner.Y;
            d.YMin = p.Swap ? o.YMax : o.YMin;
            d.YMax = p.Swap ? o.YMin : o.YMax;
            d.ZMin = p.Swap ? o.ZMax : o.ZMin;
            d.ZMax = p.Swap ? o.ZMin : o.ZMax;
            const TPoint centre = DevMapPoint(M.X, M.Y);
            d.Rotation = angle;
            d.CentreX = centre.X;
            d.CentreY = centre.Y;
            // The outline in the pen's colour: sections rebuilt from a bar's record carry no material
            // colour, and an unfilled sketch keeps the label and a timber hatching readable.
            d.Filled = false;
            d.Colour = static_cast<int64_t>(canvas.PenColor());
            d.PenColour = canvas.PenColor();
            o.Section->DrawScaled(d);
        }
        if (p.SketchPlaced && kind == kTimber)
            HatchRectangle(rect.Left, rect.Top, rect.Right, rect.Bottom, kHatchStep, M, angle, RotateAboutCentre);

        // g. The label.
        canvas.SetBackgroundMode(TBackgroundMode::Transparent);
        const TColor labelColour = copyMode && ViewBlack(3) ? clWhite : clBlack;
        canvas.SetFontColor(labelColour);
        canvas.SetBrushStyle(TBrushStyle::Clear);
        if (p.LabelPlaced) {
            if (!X.Slope) {
                const TRect box = labelBox(p, p.LabelAt);
                const TPoint topLeft = DevMapPoint(p.LabelAt.X, box.Top);
                canvas.TextOut(topLeft.X - p.Extent.Cx / 2, topLeft.Y, *p.Label, TTextAnchor::Top);
            } else {
                // The text drawing maps the point onto the device itself.
                ViewLink().DrawAngledText(canvas, p.LabelAt, *p.Label, true, true, true, labelColour,
                                          TextAngleOf(angle));
            }
        }

        // h, i. Reinforcement and the failure markers: a failing bar is marked whether its sketch found room
        // or not.
        const TPoint third{(ScreenPoint(bar->StartNode, 2).X + ScreenPoint(bar->EndNode, 2).X) / 2,
                           (ScreenPoint(bar->StartNode, 2).Y + ScreenPoint(bar->EndNode, 2).Y) / 2};
        const TPoint markerAt{third.X + p.Move.du + p.Shift.X, third.Y + p.Move.dw + p.Shift.Y};
        if (kind == kConcrete && ReinforcementDesignDone) {
            if (reinforced) {
                if (p.SketchPlaced) {
                    TRect rr{u - r / 2, w - q / 2, u + r / 2, w + q / 2};
                    if (X.Slope) {
                        TPoint corner;
                        RotatePoint({rr.Left, rr.Top}, M, angle, corner);
                        rr = {corner.X, corner.Y, corner.X + (rr.Right - rr.Left), corner.Y + (rr.Bottom - rr.Top)};
                    }
                    TReinforcementRecord rec{};
                    if (AnalyseModel)
                        AnalyseModel->GetReinforcementRecord(b, rec);
                    TSketchDesignData data;
                    if (drawings.GetConcreteBarDesignData)
                        drawings.GetConcreteBarDesignData(b, index, data);
                    if (drawings.DrawReinforcementSection)
                        drawings.DrawReinforcementSection(canvas, b, rr, rec, data, ConcreteCover, angle);
                }
            } else {
                DrawMarker(marker, markerAt, M, angle, X.Slope, window, bar);
            }
        } else if ((kind == kSteel || kind == kTimber) && MemberChecksDone) {
            if (LargestBarCheckRatio(b) > kFailingRatio)
                DrawMarker(marker, markerAt, M, angle, X.Slope, nullptr, nullptr);
        }
        canvas.SetBackgroundMode(TBackgroundMode::Opaque);
    }
    canvas.SetFontColor(clBlack);
    canvas.SetBackgroundMode(TBackgroundMode::Transparent);
}

} // namespace veltrik
