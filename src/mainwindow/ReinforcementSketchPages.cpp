#include "mainwindow/ReinforcementSketchPages.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "base/DrawingDevice.h"
#include "base/LanguageTable.h"
#include "concrete/ConcreteDesignSettings.h"
#include "mainwindow/ReportPage.h"
#include "model/BarGeometry.h"
#include "model/ByteImage.h"
#include "model/ConcreteStrength.h"
#include "model/DesignDrawingHelpers.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "project/TGeometry.h"
#include "project/TGeometryCollection.h"
#include "report/MaterialEstimate.h"
#include "views/ReinforcementDrawingCalls.h"
#include "views/SectionSketches.h"

namespace veltrik {

namespace {

using R = TFixedSectionRecord;

// The layout of the sheet, in drawing units.
constexpr double kSketchScale = 0.3;   // per mm of the outline
constexpr int32_t kLeftEdge = 50;
constexpr int32_t kGapSmall = 30, kGap = 50, kGapSection = 80, kGapSet = 130, kGapLaterSet = 210;
constexpr double kElevationLength = 540;  // of the longest bar
constexpr double kOverviewAllowance = 580;
constexpr int32_t kMinimumExtent = 719;
constexpr int32_t kExtentMargin = 10;
constexpr int32_t kExtentEnd = 20;
constexpr int32_t kShortBlockLines = 80;
constexpr int kSheetTitleText = 953;
constexpr int kGroupText = 954;
constexpr int16_t kConcrete = 2;
constexpr double kVerticalTolerance = 1e-5;
constexpr double kSameValue = 1e-5;

int32_t Round(double v) { return static_cast<int32_t>(std::nearbyint(v)); }
int32_t Trunc(double v) { return static_cast<int32_t>(v); }

TPoint Screen(int32_t Node) { return {NodeTable[Node]->ScreenPoint[0][0], NodeTable[Node]->ScreenPoint[0][1]}; }

double BarAngle(int32_t Bar) { return LineAngle(Screen(BarTable[Bar]->StartNode), Screen(BarTable[Bar]->EndNode)); }

bool VerticalOnScreen(int32_t Bar)
{
    const TPoint a = Screen(BarTable[Bar]->StartNode), b = Screen(BarTable[Bar]->EndNode);
    return std::fabs(std::fabs(BarAngle(Bar)) - std::atan2(1.0, 0.0)) < kVerticalTolerance && !(a == b);
}

int16_t MaterialKind(const TBarRecord& b) { return byteimage::Get<int16_t>(b.Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind); }

double Dimension(const TBarRecord& b, int k)
{
    return Real48ToDouble(byteimage::GetReal48(b.Section.Bytes, R::kDimensions + 6 * (k - 1)));
}

bool Qualifies(int32_t b, int32_t Group, bool SelectedOnly)
{
    const TBarRecord* bar = BarTable[b];
    if (!bar || bar->MemberNumber != Group || !bar->Visible)
        return false;
    if (byteimage::GetShortString(bar->Section.Bytes, R::kName, R::kNameLength) == "?")
        return false;
    return !SelectedOnly || bar->Selected[0] != 0;
}

std::array<double, 4> ExtentsOf(int32_t Bar)
{
    const TSketchOutline& o = SketchOutlineOfBar(Bar);
    return {o.YMin, o.ZMin, o.YMax, o.ZMax};
}

TReinforcementRecord RecordOf(int32_t Bar)
{
    TReinforcementRecord rec{};
    if (AnalyseModel)
        AnalyseModel->GetReinforcementRecord(Bar, rec);
    return rec;
}

std::string StructureName(int32_t StructureIndex)
{
    const TGeometryCollection* project = FindGeometryCollection();
    if (!project)
        return {};
    const int32_t index = StructureIndex == -1 ? project->ActiveIndex() : StructureIndex;
    const TGeometry* g = project->GetGeometry(index);
    return g ? g->GetName() : std::string();
}

bool DesignedConcrete(int32_t Bar)
{
    return MaterialKind(*BarTable[Bar]) == kConcrete && ReinforcementDesignDone;
}

// The sets of identical bars of member group Group, each in its drawing order, with the longest bar's length
// and the sum of the lengths.
std::vector<TSketchSet> CollectSketchSets(int32_t Group, bool SelectedOnly, double& Longest, double& LengthSum)
{
    std::vector<TSketchSet> sets;
    Longest = LengthSum = 0;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!Qualifies(b, Group, SelectedOnly))
            continue;
        const std::array<double, 4> extents = ExtentsOf(b);
        const TReinforcementRecord rec = RecordOf(b);
        const int32_t found = FindSketchSet(rec, extents, sets);
        if (found == 0)
            sets.push_back({extents, rec, {b}});
        else
            sets[static_cast<size_t>(found - 1)].Bars.push_back(b);
        const double L = BarLength(b);
        Longest = std::max(Longest, L);
        LengthSum += L;
    }
    for (TSketchSet& s : sets)
        if (s.Bars.size() >= 2)
            s.Bars = OrderSketchSet(s.Bars);
    return sets;
}

} // namespace

bool MemberGroupHasSketch(int32_t Group, bool SelectedOnly)
{
    double longest = 0, lengthSum = 0;
    const std::vector<TSketchSet> sets = CollectSketchSets(Group, SelectedOnly, longest, lengthSum);
    // As PrintMemberGroupReinforcement draws: every concrete bar with a valid reinforcement, and the title
    // and length alone where the group's first bar is concrete without one.
    for (const TSketchSet& set : sets)
        for (int32_t b : set.Bars)
            if (DesignedConcrete(b) && BarReinforcementResults().IsBarReinforcementValid(b))
                return true;
    return !sets.empty() && !sets.front().Bars.empty() && DesignedConcrete(sets.front().Bars.front());
}

int32_t FindSketchSet(const TReinforcementRecord& Rec, const std::array<double, 4>& Extents,
                      const std::vector<TSketchSet>& Sets)
{
    for (size_t i = 0; i < Sets.size(); ++i) {
        const TSketchSet& s = Sets[i];
        if (s.Extents != Extents)
            continue;
        bool same = true;
        for (int k = 0; k < rebarfield::Count && same; ++k)
            same = s.Rec.Field(k) == Rec.Field(k);
        if (same && s.Rec.StirrupSpacing() == Rec.StirrupSpacing() &&
            std::fabs(s.Rec.AsStirrups() - Rec.AsStirrups()) < kSameValue)
            return static_cast<int32_t>(i + 1);
    }
    return 0;
}

std::vector<int32_t> OrderSketchSet(const std::vector<int32_t>& Bars)
{
    // Each bar's key: for a bar vertical on the screen the global y of its nodes, otherwise their x; equal
    // keys are told apart by the z of the nodes and the bar number, so that every bar has one place.
    auto key = [](int32_t b) {
        const TNodeRecord* n1 = NodeTable[BarTable[b]->StartNode];
        const TNodeRecord* n2 = NodeTable[BarTable[b]->EndNode];
        const bool vertical = VerticalOnScreen(b);
        return std::make_tuple(vertical ? n1->Y : n1->X, vertical ? n2->Y : n2->X, n1->Z, n2->Z, b);
    };
    std::vector<int32_t> ordered = Bars;
    std::stable_sort(ordered.begin(), ordered.end(), [&](int32_t a, int32_t b) { return key(a) < key(b); });
    return ordered;
}

void CollectEndAngles(int32_t Bar, std::vector<double>& LeftEnd, std::vector<double>& OtherEnd)
{
    LeftEnd.clear();
    OtherEnd.clear();
    const int32_t n1 = BarTable[Bar]->StartNode, n2 = BarTable[Bar]->EndNode;
    const TPoint p1 = Screen(n1), p2 = Screen(n2);
    const bool firstIsLeft = p1.X < p2.X || (p1.X == p2.X && p1.Y > p2.Y);
    const int32_t left = firstIsLeft ? n1 : n2;
    const int32_t other = firstIsLeft ? n2 : n1;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (b == Bar || !BarTable[b])
            continue;
        const int32_t a = BarTable[b]->StartNode, e = BarTable[b]->EndNode;
        const double angle = BarAngle(b);
        if (a == left || e == left)
            LeftEnd.push_back(angle);
        if (a == other || e == other)
            OtherEnd.push_back(angle);
    }
}

void SetSketchBackground(ICanvas& Canvas, int Mode)
{
    if (Mode == 0)
        Canvas.SetBackgroundMode(TBackgroundMode::Opaque);
    else if (Mode == 1)
        Canvas.SetBackgroundMode(TBackgroundMode::Transparent);
}

double SketchSetSteelWeight(const TSketchSet& Set, double TotalLength, double WeightFactor)
{
    using namespace rebarfield;
    const TReinforcementRecord& r = Set.Rec;
    double G = 0;
    for (int pair = 0; pair < 6; ++pair)
        G += RebarWeightPerMetre(r.Field(2 * pair)) * TotalLength * r.Field(2 * pair + 1);
    // The side bars stand on both sides of the section.
    G += 2 * RebarWeightPerMetre(r.Field(SideDiam)) * TotalLength * r.Field(SideCount);
    const double s = r.StirrupSpacing();
    if (std::fabs(s) > kSameValue) {
        const double ds = r.Field(StirrupDiam);
        const int32_t n = r.Field(StirrupCount);
        for (int32_t bar : Set.Bars) {
            const TBarRecord& b = *BarTable[bar];
            const int32_t largest = AnalyseModel ? AnalyseModel->ReinforcementMaximum(bar) : 0;
            const double length = StirrupLength(Dimension(b, 1), Dimension(b, 2), ConcreteCover, largest, ds, n);
            G += (BarLength(bar) * 1000 / s + 1) * RebarWeightPerMetre(ds) * length;
        }
    }
    if (WeightFactor > 0)
        G *= WeightFactor;
    return G;
}

void PrintMemberGroupReinforcement(int32_t& Y, int32_t& Extent, int32_t& Group, int32_t& LineCounter,
                                   int32_t LinesPerPage, int32_t LeftMargin, int32_t TopMargin, int32_t LineHeight,
                                   int32_t HeaderHalfHeight, ICanvas& Canvas, double WeightFactor, bool SelectedOnly,
                                   int32_t StructureIndex, bool Paginate)
{
    ICanvas* canvas = &Canvas;
    canvas->SetFontColor(clBlack);
    const int32_t LH = std::max(1, LineHeight);

    // 1. Collecting the sets; 2. ordering.
    double longest = 0, lengthSum = 0;
    const std::vector<TSketchSet> sets = CollectSketchSets(Group, SelectedOnly, longest, lengthSum);

    // 3. The height the output needs.
    auto H_of = [](const TSketchSet& s) { return Round(kSketchScale * (s.Extents[3] - s.Extents[1])); };
    auto W_of = [](const TSketchSet& s) { return Round(kSketchScale * (s.Extents[2] - s.Extents[0])); };
    const double longestOrOne = longest > 0 ? longest : 1;
    // As the drawing below advances: a set's section with the gap above it (wider above a later set), then
    // each bar's elevation, one gap apart within the set, and its rise when it slopes.
    int32_t total = Y;
    for (size_t si = 0; si < sets.size(); ++si) {
        const TSketchSet& s = sets[si];
        const int32_t H = H_of(s);
        total += H + (si == 0 ? kGapSet : kGapLaterSet);
        for (size_t bi = 0; bi < s.Bars.size(); ++bi) {
            const int32_t b = s.Bars[bi];
            total += (bi == 0 ? 0 : kGapSection) + H + kGapSmall +
                     Round(std::fabs(BarLength(b) * kOverviewAllowance / longestOrOne * std::sin(BarAngle(b))));
        }
    }
    total += kExtentEnd;
    if (Extent < total)
        Extent = total + kExtentMargin;
    else if (Extent < kMinimumExtent)
        Extent = kMinimumExtent;

    // 4. The drawing.
    const TReinforcementDrawingCalls& draw = ReinforcementDrawingCalls();
    auto pageCheck = [&](int32_t H) {
        if (!Paginate || LineCounter <= LinesPerPage)
            return;
        LineCounter = Trunc((H + kGapSet) / double(LH)) + 1;
        BeginReportPage(true);
        canvas = DeviceCanvas ? DeviceCanvas : canvas;
        DevSetOrigin(-LeftMargin, -TopMargin);
        DrawReportTitleBand(GetLanguageText(0, kSheetTitleText, CurrentLanguage), HeaderHalfHeight);
        DevSetOrigin(-LeftMargin + kLeftEdge, -(TopMargin + 2 * HeaderHalfHeight));
        Y = 0;
    };
    std::string title;
    for (size_t si = 0; si < sets.size(); ++si) {
        const TSketchSet& set = sets[si];
        const int32_t W = W_of(set), H = H_of(set);
        double Lt = 0;
        for (int32_t b : set.Bars)
            Lt += BarLength(b);
        for (size_t bi = 0; bi < set.Bars.size(); ++bi) {
            const int32_t b = set.Bars[bi];
            const bool firstOfSet = bi == 0;
            const bool firstOfAll = firstOfSet && si == 0;
            if (firstOfAll)
                title = StructureName(StructureIndex) + ": " + GetLanguageText(0, kGroupText, CurrentLanguage) +
                        " " + std::to_string(Group);
            const bool concrete = DesignedConcrete(b);
            const bool valid = concrete && BarReinforcementResults().IsBarReinforcementValid(b);
            if (valid) {
                if (firstOfSet) {
                    if (Paginate)
                        LineCounter += Trunc((H + kGapSet) / double(LH)) + 2;
                    else
                        LineCounter = 0;
                    pageCheck(H);
                }
                int32_t T = firstOfAll ? Y + kGap : kGap;
                if (firstOfSet && !firstOfAll)
                    T = Y + kGapSet;
                const TRect rect{kLeftEdge, T, kLeftEdge + W, T + H};
                TSketchDesignData data;
                if (draw.GetConcreteBarDesignData)
                    draw.GetConcreteBarDesignData(b, StructureIndex, data);
                if (firstOfSet) {
                    if (draw.DrawReinforcementSection)
                        draw.DrawReinforcementSection(*canvas, b, rect, set.Rec, data, ConcreteCover, 0);
                    const double G = SketchSetSteelWeight(set, Lt, WeightFactor);
                    if (draw.DrawReinforcementTextBlock)
                        draw.DrawReinforcementTextBlock(*canvas, rect, b, false, si == 0 ? title : std::string(), G,
                                                        Lt, set.Rec);
                }
                const double L = BarLength(b);
                const int32_t Le = Round(L / longestOrOne * kElevationLength);
                const double angle = BarAngle(b);
                const bool vertical = VerticalOnScreen(b);
                const int32_t rise = std::abs(Round(std::sin(angle) * Le));
                Y += firstOfAll ? H + kGapSet : firstOfSet ? H + kGapLaterSet : kGapSection;
                if (angle < 0 || vertical)
                    Y += rise;
                if (Paginate) {
                    const int32_t riseLines = std::abs(Round(std::sin(angle) * Le / LH));
                    LineCounter += vertical ? riseLines : Trunc((H + kGap) / double(LH)) + 2 + riseLines;
                } else {
                    LineCounter = 0;
                }
                std::vector<double> left, other;
                CollectEndAngles(b, left, other);
                // Room for a vertical bar was made above Y, so it is drawn upwards from Y whichever of its
                // ends comes first; taken from its second to its first point, a column given from the top
                // down would run down over the sketches below it.
                const double drawnAngle = vertical ? -std::atan2(1.0, 0.0) : angle;
                if (draw.DrawReinforcementElevation)
                    Y = draw.DrawReinforcementElevation(*canvas, b, rect, left, other, set.Rec, data, Y, drawnAngle, L,
                                                        Le);
                if (angle > 0 && !vertical)
                    Y += rise;
                if (angle != 0)
                    Y -= Round(H * 0.5);
                if (Paginate)
                    LineCounter = Round(Y / double(LH)) + 1;
            } else if (concrete && firstOfAll) {
                // No solution at some station: only the title and the length.
                if (Paginate)
                    LineCounter += Trunc(kShortBlockLines / double(LH)) + 1;
                pageCheck(H);
                const TRect rect{kLeftEdge, Y + kGap, kLeftEdge + W, Y + kGap + H};
                if (draw.DrawReinforcementTextBlock)
                    draw.DrawReinforcementTextBlock(*canvas, rect, b, true, title, 0, lengthSum, set.Rec);
                Y += kGapSmall;
            }
        }
    }

    // 6. The canvas as the callers expect it.
    canvas->SetFontColor(clBlack);
    SetSketchBackground(*canvas, 1);
    if (Extent >= kMinimumExtent + 1 && Extent < Y)
        Extent = Y;
}

} // namespace veltrik
