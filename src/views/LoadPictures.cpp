#include "views/LoadPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analysis/ResultWorkArrays.h"
#include "base/DrawingDevice.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "model/CraneRunwayPaths.h"
#include "model/LoadGroupFlags.h"
#include "model/LoadMasses.h"
#include "model/NationalCodeDefaults.h"
#include "model/ShownResults.h"
#include "model/StructureShape.h"
#include "model/StructureTables.h"
#include "model/TCombinatie.h"
#include "model/TCombinaties.h"
#include "model/TInstellingen.h"
#include "views/LoadArrays.h"
#include "views/LoadSymbols.h"
#include "views/ProgramWindows.h"
#include "views/ViewProjection.h"
#include "views/StructureDrawing.h"
#include "views/SupportSymbols.h"
#include "views/ViewText.h"

namespace veltrik {

namespace {

// Groups too weakly factored in a combination to be drawn.
constexpr double kNegligibleFactor = 1e-6;
// Reactions of this size or less are not drawn.
constexpr double kNegligibleReaction = 1e-6;
// "Reactions on the structure, positive along the global axes" and the envelope's "; least .. greatest".
constexpr int kReactionSignLegend = 33870, kReactionBoundsLegend = 33871;
// A bar whose end nodes differ by less than this in every coordinate draws no self weight (m).
constexpr double kShortBar = 0.01;

// Flagged groups take part in no combination; their loads are drawn grey in the load-group view.
bool GroupFlagged(int32_t g)
{
    return LoadGroupExcluded[g] != 0;
}

// The loads of one node and of one bar, gathered and merged.
struct TNodeLoads {
    TArrayPuntLast Forces, Moments;
    TNodeLoadEntry MomentSum{'m'}, DisplacementSum{'v'};
};

void CollectNodeItem(TNodeLoads& n, TNodeLoadEntry e, double factor)
{
    e.C1 *= factor;
    e.C2 *= factor;
    e.C3 *= factor;
    switch (e.Kind) {
    case 'p':
        AddNodePointLoad(n.Forces, e);
        break;
    case 'm':
        AddNodePointLoad(n.Moments, e);
        AccumulateNodeLoad(n.MomentSum, e);
        break;
    case 'v':
        AccumulateNodeLoad(n.DisplacementSum, e);
        break;
    default:
        break;
    }
}

void CollectNodeGroup(TNodeLoads& n, int32_t Node, int32_t g, double factor)
{
    for (const TNodeLoadItem* it = NodeTable[Node]->LoadChain[g - 1]; it; it = it->Next)
        CollectNodeItem(n, NodeLoadEntryOf(*it), factor);
}

void CollectBarGroup(TBarLoadClasses& classes, int32_t Bar, int32_t g, double factor)
{
    for (const TBarLoadItem* it = BarTable[Bar]->LoadChain[g - 1]; it; it = it->Next) {
        TBarLoadEntry e = BarLoadEntryOf(*it);
        e.V3 *= factor;
        e.V4 *= factor;
        e.V5 *= factor;
        AddBarLoadToClass(classes, e);
    }
}

double Magnitude(const TNodeLoadEntry& e)
{
    return std::sqrt(e.C1 * e.C1 + e.C2 * e.C2 + e.C3 * e.C3);
}

void ScaleByNode(const TNodeLoads& n)
{
    for (const TNodeLoadEntry& e : n.Forces)
        MaxLoadValue = std::max(MaxLoadValue, Magnitude(e));
    for (const TNodeLoadEntry& e : n.Moments)
        MaxLoadValue = std::max(MaxLoadValue, Magnitude(e));
}

void ScaleByBar(const TBarLoadClasses& classes)
{
    for (int c = 1; c <= 18; ++c) // fire loads (class 19) carry no value
        for (const TBarLoadEntry& e : classes[c])
            MaxLoadValue = std::max({MaxLoadValue, std::fabs(e.V3), std::fabs(e.V4), std::fabs(e.V5)});
}

void DrawNodeLoads(int32_t Node, const TNodeLoads& n)
{
    for (const TNodeLoadEntry& e : n.Forces)
        DrawNodeForce(Node, e, 2, false);
    const double moment[3] = {n.MomentSum.C1, n.MomentSum.C2, n.MomentSum.C3};
    const double displacement[3] = {n.DisplacementSum.C1, n.DisplacementSum.C2, n.DisplacementSum.C3};
    for (int i = 0; i < 3; ++i) {
        if (moment[i] != 0) {
            TNodeLoadEntry e{'m'};
            (i == 0 ? e.C1 : i == 1 ? e.C2 : e.C3) = moment[i];
            DrawNodeMoment(Node, e, 2, false);
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (displacement[i] != 0) {
            TNodeLoadEntry e{'v'};
            (i == 0 ? e.C1 : i == 1 ? e.C2 : e.C3) = displacement[i];
            DrawNodeDisplacement(Node, e);
        }
    }
}

// Class by class: point loads, moments, line loads, temperatures and strains, end forces, torsion, fire.
void DrawBarLoads(int32_t Bar, const TBarLoadClasses& classes, TColor colour, TColor thermalColour)
{
    for (int c = 1; c <= BarLoadClassCount; ++c) {
        const bool thermal = (c >= 14 && c <= 17) || c == 19;
        for (const TBarLoadEntry& e : classes[c]) {
            if (thermal)
                DevSetColor(thermalColour);
            if (c <= 2)
                DrawBarPointLoad(Bar, e);
            else if (c <= 4)
                DrawBarMoment(Bar, e);
            else if (c <= 13)
                DrawBarLineLoad(Bar, e);
            else if (c <= 16)
                DrawBarTemperatureLoad(Bar, e);
            else if (c == 17)
                DrawBarEndForcePair(Bar, e);
            else if (c == 18)
                DrawBarTorsionLoad(Bar, e);
            else
                DrawBarFireSymbols(Bar, e);
            if (thermal)
                DevSetColor(colour);
        }
    }
}

bool NodeVisible(int32_t n)
{
    return NodeTable[n]->Visible != 0;
}
bool BarVisible(int32_t b)
{
    return BarTable[b]->Visible != 0;
}

// The factor of group g in combination Combination: the product of its two per-group factors.
double CombinationFactor(const TCombinatie& c, int32_t g)
{
    return c.MaxFactor[g] * c.PsiFactor[g];
}

// The self weight of a bar as a 'Y' line load over the whole bar.
TBarLoadEntry SelfWeightEntry(int32_t Bar, double factor)
{
    double qs = 0, qe = 0;
    BarSelfWeightLineLoad(Bar, qs, qe);
    return {'Y', 0, 0, qs * factor, qe * factor, 0};
}

double MaxWheelValue(int32_t Group)
{
    double m = 0;
    for (const TKraanbaanPad& p : CraneRunwayPathsOf(Group))
        for (const std::vector<double>* a : {&p.Force1, &p.Force2, &p.Force3, &p.Moment1, &p.Moment2, &p.Moment3})
            for (double v : *a)
                m = std::max(m, std::fabs(v));
    return m;
}

// Draws every wheel of every path of Group at position S with its values times Factor.
void DrawMovingLoadPosition(int32_t Group, int32_t S, double Factor)
{
    std::vector<int32_t> entry, bars;
    for (const TKraanbaanPad& p : CraneRunwayPathsOf(Group)) {
        CraneRunwayPathToLists(p, &entry, &bars);
        const double first = FirstWheelDistance(p, CraneRunwayPathLength(p), S);
        for (int32_t w = 1; w <= p.WheelCount(); ++w) {
            const size_t i = static_cast<size_t>(w - 1);
            double distance = 0;
            int32_t bar = 0;
            LocateOnCraneRunwayPath(entry, bars, distance, bar, first + CraneRunwayPathOffset(p, w));
            if (bar < 1 || bar > BarCount)
                continue; // a path without bars places no wheel
            const auto at = [&](const std::vector<double>& a) { return i < a.size() ? a[i] * Factor : 0.0; };
            const bool local = p.WheelKinds[i] == 'P';
            DrawBarPointLoad(bar, {local ? 'P' : 'p', distance, 0, at(p.Force1), at(p.Force2), at(p.Force3)});
            DrawBarMoment(bar, {local ? 'M' : 'm', distance, 0, at(p.Moment1), at(p.Moment2), at(p.Moment3)});
        }
    }
}

// The moving-load rule: green the first position, red the last, grey the others; values on the first
// and the last only.
void DrawMovingLoadPositions(int32_t Group, double Factor)
{
    const std::vector<TKraanbaanPad>& paths = CraneRunwayPathsOf(Group);
    if (paths.empty())
        return;
    const int32_t n = std::max(paths.front().Positions, 1);
    const bool valuesShown = LoadValuesShown();
    for (int32_t s = 1; s <= n; ++s) {
        const bool first = s == 1, last = s == n;
        DevSetColor(first ? FirstPositionColour : last ? LastPositionColour : OtherPositionColour);
        SetLoadValuesShown(valuesShown && (first || last));
        DrawMovingLoadPosition(Group, s, Factor);
    }
    SetLoadValuesShown(valuesShown);
}

// The name of a support reaction: the force along or the moment about a global axis, by the names the user
// gave the axes.
std::string ReactionName(int Freedom)
{
    static const char* const kDefaults[] = {"x", "y", "z"};
    const int axis = (Freedom - 1) % 3;
    std::string name;
    if (Instellingen) {
        const TGlobaleAs& a = Instellingen->GlobaleAs();
        name = axis == 0 ? a.XName() : axis == 1 ? a.YName() : a.ZName();
    }
    if (name.empty())
        name = kDefaults[axis];
    return (Freedom <= 3 ? "R" : "M") + name;
}

// A support reaction with its sign: the reaction on the structure, positive along the global axis (a moment
// by the right-hand rule). An envelope writes both its bounds, the least first; a single series, or bounds
// that agree, one value.
std::string ReactionValueText(int Freedom, double Least, double Greatest)
{
    const QuantityCode code = Freedom <= 3 ? QuantityForce : QuantityMoment;
    const auto text = [code](double v) {
        return FormatQuantityShort(code, std::fabs(v) <= kNegligibleReaction ? 0.0 : v);
    };
    const std::string least = text(Least), greatest = text(Greatest);
    return ReactionName(Freedom) + " = " + (least == greatest ? least : least + " .. " + greatest);
}

// The part of the results window the picture is seen in: without the readout row along the top and the
// scroll bars along the right and the bottom edge (15 pixels, as a repaint of the view leaves them out).
TRect ReactionTextArea()
{
    constexpr int32_t kWindowMargin = 2, kReadoutRow = 18, kScrollBar = 15;
    const TRect& window = WindowRects[3];
    return {window.Left + kWindowMargin, window.Top + kReadoutRow, window.Right - kScrollBar - kWindowMargin,
            window.Bottom - kScrollBar - kWindowMargin};
}

// The line that says how the reaction values read, at the top left of what is seen of the results view; the
// value blocks keep clear of it.
void DrawReactionLegend(bool Envelope, TValueTextLayout& Texts)
{
    constexpr int32_t kMargin = 3;
    std::string legend = GetLanguageText(0, kReactionSignLegend, CurrentLanguage);
    if (legend.empty())
        return;
    if (Envelope)
        legend += GetLanguageText(0, kReactionBoundsLegend, CurrentLanguage);
    const TRect area = ReactionTextArea();
    const int32_t left = area.Left + kMargin, top = area.Top + kMargin;
    const int32_t lineHeight = std::max<int32_t>(TextLineHeight, 12);
    // In a narrow window (windows tiled side by side) the line is broken between words, so that it reads whole
    // instead of running off the window's edge.
    const int32_t room = area.Right - kMargin - left;
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < legend.size()) {
        size_t end = legend.find(' ', from);
        std::string word = legend.substr(from, end == std::string::npos ? std::string::npos : end - from);
        if (!lines.empty() && !lines.back().empty() && DevTextWidth(lines.back() + " " + word) <= room)
            lines.back() += " " + word;
        else if (!word.empty())
            lines.push_back(word);
        if (end == std::string::npos)
            break;
        from = end + 1;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const int32_t lineTop = top + static_cast<int32_t>(i) * lineHeight;
        const int32_t baseline = lineTop + lineHeight - 3;
        DrawTextLeft(false, left, baseline, lines[i], false);
        Texts.KeepClearOf({left, lineTop, left + DevTextWidth(lines[i]), baseline + 3});
    }
}

// The value blocks of the supports: one block beside each place on the screen, away from the middle of
// the structure and inside the window. Supports that fall on one place (frames behind each other in a
// plane view) share its block, each line led by the number of its node.
void DrawReactionValueBlocks(const std::map<int32_t, std::vector<std::string>>& Lines,
                             const std::function<TPoint(int32_t)>& Pixel)
{
    constexpr int32_t kSamePlace = 2; // pixels
    struct TPlace {
        TPoint At;
        std::vector<int32_t> Nodes;
    };
    std::vector<TPlace> places;
    for (const auto& [node, texts] : Lines) {
        if (texts.empty())
            continue;
        const TPoint p = Pixel(node);
        auto same = std::find_if(places.begin(), places.end(), [&](const TPlace& q) {
            return std::abs(q.At.X - p.X) <= kSamePlace && std::abs(q.At.Y - p.Y) <= kSamePlace;
        });
        if (same == places.end())
            places.push_back({p, {node}});
        else
            same->Nodes.push_back(node);
    }
    // The middle of the visible structure on the screen: the blocks stand on the far side of their support.
    double sx = 0, sy = 0;
    int32_t counted = 0;
    for (int32_t n = 1; n <= NodeCount; ++n)
        if (NodeTable[n]->Visible) {
            const TPoint p = Pixel(n);
            sx += p.X;
            sy += p.Y;
            ++counted;
        }
    const TPoint middle = counted > 0 ? TPoint{RoundHalfEven(sx / counted), RoundHalfEven(sy / counted)} : TPoint{};
    const TRect inside = ReactionTextArea();
    for (const TPlace& place : places) {
        // One column per support, each line led by the node's number where supports share the place.
        std::vector<std::vector<std::string>> block;
        for (int32_t node : place.Nodes) {
            std::vector<std::string>& column = block.emplace_back();
            for (const std::string& text : Lines.at(node))
                column.push_back(place.Nodes.size() > 1 ? std::to_string(node) + ": " + text : text);
        }
        DrawValueBlock(block, place.At, middle, inside);
    }
}

} // namespace

void DrawLoadGroupLoads()
{
    RemoveLoadsOutsideBars();
    const int32_t g = CurrentLoadGroup;
    if (g < 1 || g > LoadGroupChainCount)
        return;
    MaxLoadValue = 0;
    for (int32_t n = 1; n <= NodeCount; ++n)
        if (NodeVisible(n)) {
            TNodeLoads loads;
            CollectNodeGroup(loads, n, g, 1.0);
            ScaleByNode(loads);
        }
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarVisible(b)) {
            TBarLoadClasses classes;
            CollectBarGroup(classes, b, g, 1.0);
            ScaleByBar(classes);
        }
    SetLoadScale(2);
    const bool flagged = GroupFlagged(g);
    const TColor colour = flagged ? FlaggedLoadColour : LoadColour;
    DevSetColor(colour);
    for (int32_t n = 1; n <= NodeCount; ++n)
        if (NodeVisible(n)) {
            TNodeLoads loads;
            CollectNodeGroup(loads, n, g, 1.0);
            DrawNodeLoads(n, loads);
        }
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarVisible(b)) {
            TBarLoadClasses classes;
            CollectBarGroup(classes, b, g, 1.0);
            DrawBarLoads(b, classes, colour, flagged ? FlaggedLoadColour : ThermalLoadColour);
        }
    DevSetColor(clBlack);
}

void DrawCombinationLoads()
{
    RemoveLoadsOutsideBars();
    const TCombinatie* c = CurrentCombinaties ? CurrentCombinaties->GetCombination(ShownCombination) : nullptr;
    if (!c)
        return;
    const int32_t savedGroup = CurrentLoadGroup;
    const double selfWeightFactor = GroupFlagged(0) ? 0.0 : CombinationFactor(*c, 0);
    std::vector<TNodeLoads> nodes(static_cast<size_t>(NodeCount) + 1);
    std::vector<TBarLoadClasses> bars(static_cast<size_t>(BarCount) + 1);
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarVisible(b))
            AddBarLoadToClass(bars[b], SelfWeightEntry(b, selfWeightFactor));
    for (int32_t g = 1; g <= LoadGroupChainCount; ++g) {
        if (GroupFlagged(g))
            continue;
        CurrentLoadGroup = g;
        const double f = CombinationFactor(*c, g);
        for (int32_t n = 1; n <= NodeCount; ++n)
            if (NodeVisible(n))
                CollectNodeGroup(nodes[n], n, g, f);
        if (std::fabs(f) <= kNegligibleFactor)
            continue;
        for (int32_t b = 1; b <= BarCount; ++b)
            if (BarVisible(b))
                CollectBarGroup(bars[b], b, g, f);
    }
    CurrentLoadGroup = savedGroup;

    MaxLoadValue = 0;
    for (int32_t n = 1; n <= NodeCount; ++n)
        ScaleByNode(nodes[n]);
    for (int32_t b = 1; b <= BarCount; ++b)
        ScaleByBar(bars[b]);
    for (int32_t g = 1; g <= LoadGroupChainCount; ++g)
        if (LoadGroupKinds[g] == MovingLoadGroupKind && !GroupFlagged(g))
            MaxLoadValue = std::max(MaxLoadValue, MaxWheelValue(g) * std::fabs(CombinationFactor(*c, g)));
    SetLoadScale(2);
    DevSetColor(LoadColour);
    for (int32_t n = 1; n <= NodeCount; ++n)
        if (NodeVisible(n))
            DrawNodeLoads(n, nodes[n]);
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarVisible(b))
            DrawBarLoads(b, bars[b], LoadColour, ThermalLoadColour);
    for (int32_t g = 1; g <= LoadGroupChainCount; ++g)
        if (LoadGroupKinds[g] == MovingLoadGroupKind && !GroupFlagged(g) && !CraneRunwayPathsOf(g).empty())
            DrawMovingLoadPositions(g, CombinationFactor(*c, g));
    DevSetColor(clBlack);
}

void DrawSelfWeightLoads()
{
    MaxLoadValue = 0;
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarVisible(b)) {
            const TBarLoadEntry e = SelfWeightEntry(b, 1.0);
            MaxLoadValue = std::max({MaxLoadValue, std::fabs(e.V3), std::fabs(e.V4)});
        }
    SetLoadScale(2);
    DevSetColor(GroupFlagged(0) ? FlaggedLoadColour : LoadColour);
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord& bar = *BarTable[b];
        if (!bar.Visible || bar.TieRod)
            continue;
        const TNodeRecord &s = *NodeTable[bar.StartNode], &e = *NodeTable[bar.EndNode];
        const bool shortBar =
            std::fabs(s.X - e.X) < kShortBar && std::fabs(s.Y - e.Y) < kShortBar && std::fabs(s.Z - e.Z) < kShortBar;
        if (!shortBar)
            DrawBarLineLoad(b, SelfWeightEntry(b, 1.0));
    }
    DevSetColor(clBlack);
}

void DrawMassLoads()
{
    MaxLoadValue = 0;
    std::vector<double> nodeMass(static_cast<size_t>(NodeCount) + 1);
    std::vector<std::pair<double, double>> barMass(static_cast<size_t>(BarCount) + 1);
    for (int32_t n = 1; n <= NodeCount; ++n)
        if (NodeVisible(n)) {
            nodeMass[n] = NodeMass(n);
            MaxLoadValue = std::max(MaxLoadValue, std::fabs(nodeMass[n]));
        }
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarVisible(b)) {
            BarMass(b, barMass[b].first, barMass[b].second);
            MaxLoadValue = std::max({MaxLoadValue, std::fabs(barMass[b].first), std::fabs(barMass[b].second)});
        }
    SetLoadScale(2);
    DevSetColor(LoadColour);
    for (int32_t n = 1; n <= NodeCount; ++n)
        if (NodeVisible(n))
            DrawNodeMass(n, nodeMass[n]);
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarVisible(b))
            DrawBarMassLine(b, barMass[b].first, barMass[b].second);
    DevSetColor(clBlack);
}

void DrawMovingLoadGroup(int32_t Group)
{
    RemoveLoadsOutsideBars();
    MaxLoadValue = MaxWheelValue(Group);
    SetLoadScale(2);
    DrawMovingLoadPositions(Group, 1.0);
    DevSetColor(clBlack);
}

void DrawReactionArrows()
{
    if (!NodeResultBlocks)
        return;
    // The entries hold each component's two bounds as the force on the support (a support pressed down
    // holds a negative Ry). The reaction on the structure is its opposite: its bounds are the opposites of
    // the entry's, the least of them the minimum. The first button (kind 21, "Minimum reactions") draws the
    // arrows of the minima, the second (kind 22, "Maximum reactions") those of the maxima; the texts give
    // both bounds under either. A plain series holds one value twice.
    const bool greatest = ShownResultKind == 22;
    const auto nodeOf = [](int32_t d) { return (d + 5) / 6; };
    const auto visible = [](int32_t n) { return n >= 1 && n <= NodeCount && NodeTable[n]->Visible; };
    MaxLoadValue = 0;
    struct TBounds {
        double Least = 0, Greatest = 0;
    };
    // Per support, the bounds of each component it reports; and which components the results report at
    // all.
    std::map<int32_t, std::array<std::optional<TBounds>, 6>> shown;
    std::array<bool, 6> reported{};
    for (const TNodeReactionEntry& e : *NodeResultBlocks) {
        const int32_t node = nodeOf(e.Key);
        const int freedom = e.Key - 6 * (node - 1);
        if (freedom < 1 || freedom > 6)
            continue;
        reported[static_cast<size_t>(freedom - 1)] = true;
        if (!visible(node))
            continue;
        const double a = -Real48ToDouble(e.Pairs[0][0]), b = -Real48ToDouble(e.Pairs[0][1]);
        MaxLoadValue = std::max({MaxLoadValue, std::fabs(a), std::fabs(b)});
        shown[node][static_cast<size_t>(freedom - 1)] = TBounds{std::min(a, b), std::max(a, b)};
    }
    // A plane frame has no reactions out of its plane: those components are left out where they vanish (a
    // value that does not vanish is always shown).
    const std::array<bool, 6> outOfPlane = DynamicallyHeldFreedoms(ClassifyStructureShape());
    const auto vanishes = [](const TBounds& v) {
        return std::fabs(v.Least) <= kNegligibleReaction && std::fabs(v.Greatest) <= kNegligibleReaction;
    };
    // A support shows every other component it holds, a zero too: a component that vanishes under this
    // bound (or in this series) is written as 0 rather than left out, so that no reaction seems to be
    // missing.
    bool envelope = false;
    for (auto& [node, values] : shown) {
        const TNodeRecord& r = *NodeTable[node];
        for (int f = 1; f <= 6; ++f) {
            const size_t k = static_cast<size_t>(f - 1);
            const bool moment = f > 3;
            if (!values[k] && reported[k] && r.Support[k] != 0 && !(moment && r.NodeType != 0))
                values[k] = TBounds{};
            if (values[k] && outOfPlane[k] && vanishes(*values[k]))
                values[k].reset();
            if (values[k] && ReactionValueText(f, values[k]->Least, values[k]->Least) !=
                                 ReactionValueText(f, values[k]->Greatest, values[k]->Greatest))
                envelope = true;
        }
    }
    SetLoadScale(3);
    DevSetColor(LoadColour);
    // The values keep clear of each other, those of different supports too (the supports of frames behind
    // each other fall on the same pixels in a front view), and of the support symbols and the bars, drawn
    // before them.
    TValueTextLayout texts;
    std::vector<bool> supported(static_cast<size_t>(NodeCount) + 1, false);
    for (const auto& [node, values] : shown)
        supported[static_cast<size_t>(node)] = true;
    const auto pixel = [](int32_t n) {
        const TNodeRecord& r = *NodeTable[n];
        return WorldPixel(3, {r.X, r.Y, r.Z});
    };
    for (int32_t n = 1; n <= NodeCount; ++n)
        if (supported[static_cast<size_t>(n)])
            texts.KeepClearOf(SupportSymbolBox(n, pixel(n)));
    // Every bar drawn and the axes: a value over a column or the axes symbol is misread.
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord& bar = *BarTable[b];
        if (!bar.Visible || !visible(bar.StartNode) || !visible(bar.EndNode))
            continue;
        texts.KeepClearOfLine(pixel(bar.StartNode), pixel(bar.EndNode));
    }
    for (const TRect& box : AxesSymbolBoxes(3))
        texts.KeepClearOf(box);
    // The arrows first, without their values: the values of a support are written together, each named by
    // its component, in one block beside the support. Every series is drawn alike: the arrow shows the
    // reaction on the structure, its text the signed value.
    const bool valuesShown = LoadValuesShown();
    SetLoadValuesShown(false);
    std::map<int32_t, std::vector<std::string>> lines; // per node, in the order of the freedoms
    for (const auto& [node, values] : shown) {
        for (int freedom = 1; freedom <= 6; ++freedom) {
            const std::optional<TBounds>& v = values[static_cast<size_t>(freedom - 1)];
            if (!v)
                continue;
            lines[node].push_back(ReactionValueText(freedom, v->Least, v->Greatest));
            const double bound = greatest ? v->Greatest : v->Least;
            // The arrow takes the force on the support, as the load symbols are drawn.
            const double value = std::fabs(bound) <= kNegligibleReaction ? 0.0 : -bound;
            if (value == 0.0)
                continue;
            TNodeLoadEntry item{freedom <= 3 ? 'p' : 'm'};
            switch (freedom) {
            case 1: item.C1 = -value; break; // the arrow shows the force on the structure
            case 2: item.C2 = value; break;
            case 3: item.C3 = -value; break;
            case 4: item.C1 = value; break;
            case 5: item.C2 = value; break;
            default: item.C3 = value; break;
            }
            // The values keep clear of the arrows and arcs too.
            texts.KeepClearOf(freedom <= 3 ? DrawNodeForce(node, item, 3, true) : DrawNodeMoment(node, item, 3, true));
        }
    }
    SetLoadValuesShown(valuesShown);
    if (valuesShown && !lines.empty()) {
        DrawReactionLegend(envelope, texts);
        DrawReactionValueBlocks(lines, pixel);
    }
    DevSetColor(clBlack);
}

void DrawLoadsPicture()
{
    // The value texts of one picture keep clear of each other: point loads at one place (of a bar, of a
    // node and its bars) would otherwise be written over each other and read as one number.
    TValueTextLayout texts;
    const int32_t g = CurrentLoadGroup;
    if (g == 0 && LoadGroupKinds[0] < 4) {
        DrawSelfWeightLoads();
        return;
    }
    if (ShownCombination != 0) {
        DrawCombinationLoads();
        return;
    }
    if (g < 0 || g > LoadGroupChainCount)
        return;
    const int16_t kind = LoadGroupKinds[g];
    if (kind == 4 || kind == 5) {
        DrawMassLoads();
        if (kind == 4 && CurrentCombinaties && CurrentCombinaties->MultimodalCount() > 0)
            DrawSeismicDirectionSymbol(2, MassRuleMode != 4 && MassRuleMode != 5);
        return;
    }
    if (kind == MovingLoadGroupKind) {
        DrawMovingLoadGroup(g);
        return;
    }
    DrawLoadGroupLoads();
}

} // namespace veltrik
