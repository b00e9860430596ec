#include "input/LoadDialogCommands.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/NumberFieldText.h"
#include "base/UnitTable.h"
#include "model/BarGeometry.h"
#include "model/BarLoadTransfer.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TInstellingen.h"
#include "model/Tlastenklasse.h"
#include "model/UndoSnapshot.h"
#include "project/TGeometry.h"
#include "project/TGeometryCollection.h"
#include "views/BarAxes.h"

namespace veltrik {

namespace {

constexpr int kLoadFlag = 2; // the selection flag the load commands act on
constexpr double kNoFlaggedBar = 1e20;
constexpr double kVerticalCosine = 1e-6;
constexpr double kHalfPi = 1.5707963267949;
constexpr double kVerticalBarExtent = 1e-10;
constexpr double kEndTolerance = 1e-5;
constexpr double kNearEnd = 0.01; // a point load this close to an end gets no load descent
constexpr int kBarLengthText = 360;
constexpr int kPointBeyondBarText = 33852;
constexpr QuantityCode kLengthCode = 10001;
constexpr int32_t kUndoNodeLoad = 18;
constexpr int32_t kUndoBarPointLoad = 21;
constexpr int32_t kUndoBarLineLoad = 23;
constexpr int kLoadsView = 2;
constexpr int kDiscardLoads = 2;

bool Flagged(const TBarRecord& bar, int F)
{
    return bar.Selected[F - 1] != 0;
}

bool TakesBarLoad(int32_t b)
{
    const TBarRecord& bar = *BarTable[b];
    return Flagged(bar, kLoadFlag) && !bar.TieRod;
}

std::unique_ptr<TLastendaling> NewEntry(const TLastendaling* composition)
{
    auto entry = std::make_unique<TLastendaling>();
    if (composition) {
        entry->Assign(*composition);
        return entry;
    }
    TBelastingLastendaling cleared;
    ClearLoadDescentRecord(cleared);
    entry->SetCount(1);
    entry->SetRecord(cleared, 1);
    return entry;
}

// Appends Item to bar B's chain of the current group; returns the item's place in the chain.
int32_t AppendBarItem(int32_t b, const TBarLoadItemData& item)
{
    TBarLoadItem*& head = BarTable[b]->LoadChain[static_cast<size_t>(CurrentLoadGroup - 1)];
    AppendToChain(head, item);
    return ChainLength(head);
}

int32_t AppendNodeItem(int32_t n, const TNodeLoadItemData& item)
{
    TNodeLoadItem*& head = NodeTable[n]->LoadChain[static_cast<size_t>(CurrentLoadGroup - 1)];
    AppendToChain(head, item);
    return ChainLength(head);
}

TBarLoadItemData BarItem(char kind, const double v[5])
{
    TBarLoadItemData item{};
    item.Kind = kind;
    for (int k = 1; k <= 5; ++k)
        SetLoadValue(item, k, v[k - 1]);
    return item;
}

int AxisSign(int direction)
{
    const TGlobaleAs& axes = Instellingen->GlobaleAs();
    switch (direction) {
    case 1:
        return axes.XSign();
    case 2:
        return axes.YSign();
    default:
        return axes.ZSign();
    }
}

bool IsVerticalForLocalLoads(int32_t b)
{
    const TVector3 s = NodePoint(BarTable[b]->StartNode);
    const TVector3 e = NodePoint(BarTable[b]->EndNode);
    return std::fabs(s.x - e.x) + std::fabs(s.z - e.z) < kVerticalBarExtent;
}

bool GroupIsValid()
{
    return CurrentLoadGroup >= 1 && CurrentLoadGroup <= LoadGroupChainCount;
}

// The end of a load command: its step gives back the results it discarded.
void Finish()
{
    MainWindowLink().RedrawWindow(kLoadsView);
    MainWindowLink().DiscardResults(kDiscardLoads, -1);
    SettleCommandUndoStep();
}

} // namespace

int32_t SoleFlaggedBar(int F)
{
    int32_t found = -1;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!Flagged(*BarTable[b], F))
            continue;
        if (found != -1)
            return -1;
        found = b;
    }
    return found;
}

std::string SoleBarLengthText(int F)
{
    const int32_t b = SoleFlaggedBar(F);
    if (b < 1)
        return {};
    const std::string length = FormatQuantityShort(kLengthCode, BarLength(b));
    const std::string unit = UnitTable[static_cast<size_t>(kLengthCode - kFirstQuantityCode)].Label;
    try {
        return FormatOneString(FormatOneString(GetLanguageText(0, kBarLengthText, CurrentLanguage), length), unit);
    } catch (...) {
        return length + " " + unit;
    }
}

double ShortestFlaggedBarLength(int F)
{
    double shortest = kNoFlaggedBar;
    for (int32_t b = 1; b <= BarCount; ++b)
        if (Flagged(*BarTable[b], F))
            shortest = std::min(shortest, BarLength(b));
    return shortest;
}

bool PointsAgainstPlanDirection(int32_t Bar)
{
    double plan = 0;
    const double slope = BarSlopeAndPlanLength(Bar, plan);
    if (std::fabs(std::cos(slope)) < kVerticalCosine)
        return std::sin(slope) < 0;
    const double angle = BarPlanAngleXZ(Bar);
    return angle > kHalfPi + kVerticalCosine || angle < -kHalfPi + kVerticalCosine;
}

bool LocalLoadReversed(int32_t Bar, int /*Direction*/)
{
    const TVector3 s = NodePoint(BarTable[Bar]->StartNode);
    const TVector3 e = NodePoint(BarTable[Bar]->EndNode);
    if (std::fabs(s.x - e.x) > kEndTolerance)
        return s.x > e.x;
    return s.y > e.y + kEndTolerance;
}

TPointPlaceText ReadPointPlace(const std::string& text, double& distance, double& place)
{
    if (!text.empty() && IsRealTextShort(text)) {
        distance = TextToQuantity(kLengthCode, text);
        place = AbsolutePointPosition;
        return TPointPlaceText::Length;
    }
    if (text.size() < 3 || text.compare(0, 2, "L/") != 0)
        return TPointPlaceText::Invalid;
    const std::string number = text.substr(2);
    if (!IsRealTextShort(number))
        return TPointPlaceText::Invalid;
    const double n = TextToRealShort(number);
    if (n < 1) {
        place = 1;
        return TPointPlaceText::FractionBelowOne;
    }
    place = 1 / n;
    return TPointPlaceText::Fraction;
}

std::string PointDistanceBeyondBarText(const std::string& Field, const std::string& Typed)
{
    int32_t shortest = 0;
    for (int32_t b = 1; b <= BarCount; ++b)
        if (Flagged(*BarTable[b], kLoadFlag) && (shortest == 0 || BarLength(b) < BarLength(shortest)))
            shortest = b;
    const std::string length = shortest > 0 ? FormatQuantityShort(kLengthCode, BarLength(shortest)) : std::string();
    const std::string unit = UnitTable[static_cast<size_t>(kLengthCode - kFirstQuantityCode)].Label;
    std::string text = GetLanguageText(0, kPointBeyondBarText, CurrentLanguage);
    if (text.empty())
        text = "%s: %s %s does not lie on bar %s, which is %s %s long. Give a distance from 0 to the length of the "
               "bar, or L/n for 1/n of each bar's length.";
    return FormatCheckedArguments(text, {Field, Typed, unit, std::to_string(shortest), length, unit});
}

bool PointDistanceFits(double distance)
{
    return distance >= 0 && distance <= ShortestFlaggedBarLength(kLoadFlag);
}

void LocalLineLoadValues(int32_t Bar, int Direction, bool Reversed, double A1, double A2, double Q1, double Q2,
                         double Values[4])
{
    if (!Reversed) {
        Values[0] = A1, Values[1] = A2, Values[2] = Q1, Values[3] = Q2;
        return;
    }
    Values[0] = A2;
    Values[1] = A1;
    const bool vertical = IsVerticalForLocalLoads(Bar);
    // Along the bar (1) and out of its plane (3) the intensities change sign seen from the other end;
    // perpendicular in the plane (2) they do not, except on a vertical bar, whose local axes turn over.
    const bool negate = (Direction == 2) ? vertical : !vertical;
    const double sign = negate ? -1.0 : 1.0;
    Values[2] = sign * Q2;
    Values[3] = sign * Q1;
}

void ApplyBarPointLoad(const TBarPointLoadInput& In)
{
    TakeCommandUndoStep(kUndoBarPointLoad);
    if (In.Magnitude != 0 && GroupIsValid()) {
        const char kind = In.Direction == 3 ? 'm' : 'p';
        const double signed_ = In.Magnitude * AxisSign(In.Direction == 3 ? 3 : In.Direction);
        std::vector<std::pair<int32_t, int32_t>> placed; // bar, item place
        for (int32_t b = BarCount; b >= 1; --b) {
            if (!TakesBarLoad(b))
                continue;
            const double L = BarLength(b);
            const bool relative = In.Place != AbsolutePointPosition;
            const double d = relative ? L * In.Place : In.Distance;
            const bool reversed = IsBarReversed(b);
            double v[5] = {reversed ? L - d : d, In.Place, 0, 0, 0};
            if (relative && reversed)
                v[1] = 1 - In.Place;
            v[In.Direction + 1] = signed_;
            const int32_t k = AppendBarItem(b, BarItem(kind, v));
            if (d > kNearEnd && d < L - kNearEnd)
                placed.push_back({b, k});
        }
        Tlastenklasse& store = AnalyseModel->LoadDescent();
        store.SyncBars(-1, -1, -1);
        for (const auto& [b, k] : placed)
            store.SetBarEntry(b, CurrentLoadGroup, k, NewEntry(In.Composition));
    }
    Finish();
}

void ApplyBarLineLoad(const TBarLineLoadInput& In)
{
    TakeCommandUndoStep(kUndoBarLineLoad);
    double q1 = In.Q1, q2 = In.Q2;
    if (!In.Local) {
        q1 *= AxisSign(In.Direction);
        q2 *= AxisSign(In.Direction);
    }
    if ((q1 != 0 || q2 != 0) && GroupIsValid()) {
        static const char kPerLength[] = {'X', 'Y', 'Z'};
        static const char kPerProjection[] = {'x', 'y', 'z'};
        std::vector<std::pair<int32_t, int32_t>> placed;
        for (int32_t b = BarCount; b >= 1; --b) {
            if (!TakesBarLoad(b))
                continue;
            double v[5] = {0, 0, 0, 0, 0};
            char kind = 'W';
            const bool reversed = IsBarReversed(b);
            if (In.Local) {
                LocalLineLoadValues(b, 2, reversed, In.A1, In.A2, q1, q2, v);
            } else {
                const int d = std::clamp(In.Direction, 1, 3) - 1;
                kind = In.Projection == 2 ? kPerProjection[d] : kPerLength[d];
                if (reversed) {
                    v[0] = In.A2, v[1] = In.A1, v[2] = q2, v[3] = q1;
                } else {
                    v[0] = In.A1, v[1] = In.A2, v[2] = q1, v[3] = q2;
                }
            }
            placed.push_back({b, AppendBarItem(b, BarItem(kind, v))});
        }
        Tlastenklasse& store = AnalyseModel->LoadDescent();
        store.SyncBars(-1, -1, -1);
        for (const auto& [b, k] : placed)
            store.SetBarEntry(b, CurrentLoadGroup, k, NewEntry(In.Composition));
    }
    Finish();
}

void ApplyBarLocalLineLoad(const TBarLocalLineLoadInput& In)
{
    TakeCommandUndoStep(kUndoBarLineLoad);
    if (GroupIsValid()) {
        static const char kLocalKinds[] = {'V', 'W', 'U'};
        const int direction = std::clamp(In.Direction, 1, 3);
        std::vector<std::pair<int32_t, int32_t>> placed;
        for (int32_t b = 1; b <= BarCount; ++b) {
            if (!TakesBarLoad(b))
                continue;
            double v[5] = {0, 0, 0, 0, 0};
            LocalLineLoadValues(b, direction, LocalLoadReversed(b, direction), In.A1, In.A2, In.Q1, In.Q2, v);
            if (direction == 1 && PointsAgainstPlanDirection(b) != (BarTable[b]->Mirrored != 0)) {
                v[2] = -v[2];
                v[3] = -v[3];
            }
            placed.push_back({b, AppendBarItem(b, BarItem(kLocalKinds[direction - 1], v))});
        }
        Tlastenklasse& store = AnalyseModel->LoadDescent();
        store.SyncBars(-1, -1, -1);
        for (const auto& [b, k] : placed)
            store.SetBarEntry(b, CurrentLoadGroup, k, NewEntry(nullptr));
    }
    Finish();
}

void ApplyNodeLoad(const TNodeLoadInput& In)
{
    TakeCommandUndoStep(kUndoNodeLoad);
    const TGlobaleAs& axes = Instellingen->GlobaleAs();
    const double fx = In.Fx * axes.XSign();
    const double fy = In.Fy * axes.YSign();
    const double m = In.M * axes.ZSign();
    const auto appendToFlagged = [&](char kind, double x, double y, double z) {
        TNodeLoadItemData item{};
        item.Kind = kind;
        item.ValueX = DoubleToReal48(x);
        item.ValueY = DoubleToReal48(y);
        item.ValueZ = DoubleToReal48(z);
        std::vector<std::pair<int32_t, int32_t>> placed;
        for (int32_t n = 1; n <= NodeCount; ++n)
            if (NodeTable[n]->Selected[kLoadFlag - 1])
                placed.push_back({n, AppendNodeItem(n, item)});
        Tlastenklasse& store = AnalyseModel->LoadDescent();
        store.SyncNodes(-1, -1, -1);
        for (const auto& [n, k] : placed)
            store.SetNodeEntry(n, CurrentLoadGroup, k, NewEntry(In.Composition));
    };
    if (GroupIsValid() && (fx != 0 || fy != 0))
        appendToFlagged('p', fx, fy, 0);
    MainWindowLink().RedrawWindow(kLoadsView);
    if (GroupIsValid() && m != 0)
        appendToFlagged('m', 0, 0, m);
    Finish();
}

} // namespace veltrik

namespace veltrik {

int32_t ActiveStructureKind()
{
    const TGeometry* active = GetGeometryCollection().ActiveGeometry();
    return active ? active->StructureKind : SingleStructure;
}

bool LoadsPerMetreWidth()
{
    const int32_t kind = ActiveStructureKind();
    return kind == RepeatingStructure || kind == ConcreteSlab;
}

} // namespace veltrik
