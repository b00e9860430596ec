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
#include "views/ProgramWindows.h"
#include "views/ReinforcementDrawingCalls.h"
#include "views/StructureDrawing.h"
#include "views/ViewText.h"

namespace veltrik {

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
// The places a section label tries on each side of its sketch before it takes the first one anyway: the
// label of a sketch, and the sketches of other bars, are kept clear of.
constexpr int kLabelTries = 4;

bool LabelIsFree(const std::vector<TRect>& Placed, const TRect& Box)
{
    return std::none_of(Placed.begin(), Placed.end(), [&](const TRect& p) {
        return Box.Left < p.Right && p.Left < Box.Right && Box.Top < p.Bottom && p.Top < Box.Bottom;
    });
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
    // Where the labels of this drawing went, on the device.
    std::vector<TRect> placedLabels;
    // The place each written label was meant for, and its text.
    std::vector<std::pair<TRect, std::string>> meantLabels;
    // A label that repeats one meant for the same place (bars behind one another in a view along an axis,
    // which share their sketch's place) is written once: the two would stand over each other.
    const auto repeated = [&](const TRect& Box, const std::string& Text) {
        constexpr int32_t kSamePlace = 2; // device pixels
        return std::any_of(meantLabels.begin(), meantLabels.end(), [&](const auto& m) {
            return m.second == Text && std::abs(m.first.Left - Box.Left) <= kSamePlace &&
                   std::abs(m.first.Top - Box.Top) <= kSamePlace && std::abs(m.first.Right - Box.Right) <= kSamePlace &&
                   std::abs(m.first.Bottom - Box.Bottom) <= kSamePlace;
        });
    };
    // The label of a section and its width, measured once per section in this drawing.
    std::unordered_map<const TSketchOutline*, std::pair<std::string, TSize>> labels;
    const double sketchScale = (Instellingen ? Instellingen->SectionHeight : 75) / std::max(1.0, largest);

    const std::optional<TDeviceBitmap> marker = LoadBitmapNr(kMarkerBitmap);
    DevSetFont(CurrentFontIndex);
    DevSetFontSize(CurrentFontSize);
    X.Th = std::abs(canvas.TextExtent("blablabla").Cy);
    double cx = 1e30, cy = 1e30;
    const TReinforcementDrawingCalls& drawings = ReinforcementDrawingCalls();

    // Where every sketch goes on the device, before any is drawn: a label keeps clear of the sketches
    // drawn after it as well as of those before.
    std::vector<TRect> sketchBoxes;
    {
        double sx = 1e30, sy = 1e30;
        for (int32_t b = 1; b <= BarCount; ++b) {
            const TSketchOutline* o = outlines[static_cast<size_t>(b)];
            if (!o)
                continue;
            const TBarRecord* bar = BarTable[b];
            const TPoint P1 = ScreenPoint(bar->StartNode, 0), P2 = ScreenPoint(bar->EndNode, 0);
            const TPoint M{(P1.X + P2.X) / 2 + 1, (P1.Y + P2.Y) / 2 - 1};
            const int32_t r = Round((o->YMax - o->YMin) * sketchScale);
            const int32_t q = Round((o->ZMax - o->ZMin) * sketchScale);
            bool swap = false;
            const TMove move = MoveAway(X, BarSideOfStructure(b, sx, sy), P1, P2, r, q, swap);
            const int32_t u = M.X + move.du, w = M.Y + move.dw;
            const double angle = X.Slope ? LineAngle(P1, P2) : 0.0;
            TRect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
            for (const TPoint corner : {TPoint{u - r / 2, w - q / 2}, TPoint{u + r / 2, w - q / 2},
                                        TPoint{u - r / 2, w + q / 2}, TPoint{u + r / 2, w + q / 2}}) {
                TPoint turned = corner;
                if (X.Slope)
                    RotatePoint(corner, M, angle, turned);
                const TPoint d = DevMapPoint(turned.X, turned.Y);
                box = {std::min(box.Left, d.X), std::min(box.Top, d.Y), std::max(box.Right, d.X),
                       std::max(box.Bottom, d.Y)};
            }
            sketchBoxes.push_back(box);
        }
    }
    // The part of the view a label is seen in, on the device: without the readout row along the top and
    // the scroll bars along the right and the bottom edge.
    constexpr int32_t kReadoutRow = 18, kScrollBar = 15;
    const TRect& viewRect = WindowRects[3];
    const TPoint viewTopLeft = DevMapPoint(viewRect.Left, viewRect.Top + kReadoutRow);
    const TPoint viewBottomRight = DevMapPoint(viewRect.Right - kScrollBar, viewRect.Bottom - kScrollBar);
    const auto inView = [&](const TRect& Box) {
        return viewRect.IsEmpty() || (Box.Left >= viewTopLeft.X && Box.Top >= viewTopLeft.Y &&
                                      Box.Right <= viewBottomRight.X && Box.Bottom <= viewBottomRight.Y);
    };
    // Pass 0 asks for a place clear of the labels and the sketches, pass 1 of the labels alone.
    const auto labelIsFree = [&](const TRect& Box, int Pass) {
        return inView(Box) && LabelIsFree(placedLabels, Box) && (Pass == 1 || LabelIsFree(sketchBoxes, Box));
    };

    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord* bar = BarTable[b];
        if (!outlines[static_cast<size_t>(b)])
            continue;
        const TPoint P1 = ScreenPoint(bar->StartNode, 0), P2 = ScreenPoint(bar->EndNode, 0);
        const TPoint M{(P1.X + P2.X) / 2 + 1, (P1.Y + P2.Y) / 2 - 1};
        int32_t u = M.X, w = M.Y;
        const TSketchOutline& o = *outlines[static_cast<size_t>(b)];
        const int32_t r = Round((o.YMax - o.YMin) * sketchScale);
        const int32_t q = Round((o.ZMax - o.ZMin) * sketchScale);
        const int32_t s = BarSideOfStructure(b, cx, cy);
        bool swap = false;
        const TMove move = MoveAway(X, s, P1, P2, r, q, swap);
        u += move.du;
        w += move.dw;
        const double angle = X.Slope ? LineAngle(P1, P2) : 0.0;
        const TRect rect{u - r / 2, w - q / 2, u - r / 2 + r, w - q / 2 + q};
        const int16_t kind = MaterialKind(*bar);
        const bool reinforced = ShowsReinforcement(b);

        if (!reinforced && o.Section) {
            TSectionDrawOptions d;
            d.Canvas = &canvas;
            d.Width = Round(r * X.Scale);
            d.Height = Round(q * X.Scale);
            const TPoint corner = DevMapPoint(rect.Left, rect.Top);
            d.Dx = corner.X;
            d.Dy = corner.Y;
            d.YMin = swap ? o.YMax : o.YMin;
            d.YMax = swap ? o.YMin : o.YMax;
            d.ZMin = swap ? o.ZMax : o.ZMin;
            d.ZMax = swap ? o.ZMin : o.ZMax;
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
        if (kind == kTimber)
            HatchRectangle(rect.Left, rect.Top, rect.Right, rect.Bottom, kHatchStep, M, angle, RotateAboutCentre);

        // g. The label.
        auto known = labels.find(&o);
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
            known = labels.emplace(&o, std::make_pair(std::move(text), size)).first;
        }
        const std::string& label = known->second.first;
        const TSize extent = known->second.second;
        canvas.SetBackgroundMode(TBackgroundMode::Transparent);
        const TColor labelColour = copyMode && ViewBlack(3) ? clWhite : clBlack;
        canvas.SetFontColor(labelColour);
        canvas.SetBrushStyle(TBrushStyle::Clear);
        // The label goes below its sketch, or above it, a line further out each time, until it keeps clear
        // of the labels written before it: on a truss or a frame of many short bars the sketches stand
        // close together and their labels would be written over each other.
        const int32_t lineHeight = std::max(1, Round(std::abs(extent.Cy) / X.Scale));
        if (!X.Slope) {
            const int32_t x = Round(u * X.Scale) + DeviceOrigin.X - extent.Cx / 2;
            const auto baselineAt = [&](int32_t Top) {
                return Round(Top * X.Scale) + DeviceOrigin.Y + std::abs(extent.Cy);
            };
            const auto boxAt = [&](int32_t Baseline) {
                return TRect{x, Baseline - std::abs(extent.Cy), x + extent.Cx, Baseline};
            };
            int32_t y = baselineAt(w + q / 2 + kGap);
            const TRect meant = boxAt(y);
            bool placed = repeated(meant, label);
            const bool write = !placed;
            for (int pass = 0; pass < 2 && !placed; ++pass)
                for (int k = 0; k < 2 * kLabelTries && !placed; ++k) {
                    const int32_t out = k / 2 * lineHeight;
                    const int32_t top = k % 2 == 0 ? w + q / 2 + kGap + out : w - q / 2 - kGap - lineHeight - out;
                    if (labelIsFree(boxAt(baselineAt(top)), pass)) {
                        y = baselineAt(top);
                        placed = true;
                    }
                }
            if (write) {
                placedLabels.push_back(boxAt(y));
                meantLabels.push_back({meant, label});
                canvas.TextOut(x, y, label, TTextAnchor::Baseline);
            }
        } else {
            double a = -angle;
            if (std::fabs(std::fabs(angle) - std::atan2(1.0, 0.0)) < kUprightTolerance)
                a = std::atan2(1.0, 0.0);
            const bool vertical = std::fabs(angle - std::atan2(1.0, 0.0)) < kVerticalTolerance;
            // The text is centred half a font size across from its anchor (as the angled text is drawn),
            // runs along the turned bar and stands a line high beside its run: its box holds the corners.
            const double length = extent.Cx / X.Scale;
            const double upright = UprightTextAngle(a, true);
            const double half = CurrentFontSize / 2.0;
            const auto boxAt = [&](TPoint Anchor) {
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
                const TPoint p = DevMapPoint(Round(std::floor(left)), Round(std::floor(top)));
                const TPoint r = DevMapPoint(Round(std::ceil(right)), Round(std::ceil(bottom)));
                return TRect{p.X, p.Y, r.X, r.Y};
            };
            const auto anchorAt = [&](int k) {
                const int32_t out = k / 2 * lineHeight;
                const bool below = (k % 2 == 0) != vertical;
                const TPoint unturned =
                    below ? TPoint{u, w + q / 2 + kGap + lineHeight / 2 + out} : TPoint{u, w - q / 2 - 2 * kGap - out};
                TPoint turned;
                RotatePoint(unturned, M, angle, turned);
                return turned;
            };
            TPoint anchor = anchorAt(0);
            const TRect meant = boxAt(anchor);
            bool placed = repeated(meant, label);
            const bool write = !placed;
            for (int pass = 0; pass < 2 && !placed; ++pass)
                for (int k = 0; k < 2 * kLabelTries && !placed; ++k)
                    if (labelIsFree(boxAt(anchorAt(k)), pass)) {
                        anchor = anchorAt(k);
                        placed = true;
                    }
            if (write) {
                placedLabels.push_back(boxAt(anchor));
                meantLabels.push_back({meant, label});
                // The text drawing maps the point onto the device itself.
                ViewLink().DrawAngledText(canvas, anchor, label, true, true, true, labelColour, a);
            }
        }

        // h, i. Reinforcement and the failure markers.
        const TPoint third{(ScreenPoint(bar->StartNode, 2).X + ScreenPoint(bar->EndNode, 2).X) / 2,
                           (ScreenPoint(bar->StartNode, 2).Y + ScreenPoint(bar->EndNode, 2).Y) / 2};
        const TPoint markerAt{third.X + move.du, third.Y + move.dw};
        if (kind == kConcrete && ReinforcementDesignDone) {
            if (reinforced) {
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
