#include "design/RelativeDeflection.h"

#include <algorithm>
#include <cmath>

#include "analysis/ResultWorkArrays.h"
#include "analysis/StationCurve.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenReeks.h"
#include "design/TStavenGroeperenDoorbuiging.h"
#include "model/StructureTables.h"
#include "model/TCombinaties.h"

namespace veltrik {

namespace {

constexpr double kPi = 3.1415926535898;
// A reference length below this gives no relative deflection (m).
constexpr double kShortReference = 1e-5;
// A reference length at a smaller angle to the chord than this (degrees) is no reference length.
constexpr double kMinimumAngle = 1.0;
// Nothing governs below this relative deflection.
constexpr double kNothingGoverns = 1e-5;
constexpr double kNoneN = 10000.0;

TDeflectionGroupsLookup& Lookup()
{
    static TDeflectionGroupsLookup lookup;
    return lookup;
}

// Displacement of direction d (1 X, 2 Y, 3 Z), set k, station s; 0 without results.
double Displacement(int32_t Bar, int32_t Set, int32_t Station, int32_t Direction)
{
    const double* block = BarResultBlock(Bar);
    if (!block || Direction < 1 || Direction > 3 || Set < 1 || Set > 6 || Station < 1 || Station > 11)
        return 0.0;
    return block[BarResultPosition(static_cast<TBarResultQuantity>(brqDisplacement1 + Direction - 1), Set - 1,
                                   Station)];
}

bool NodeExists(int32_t n)
{
    return n >= 1 && n <= NodeCount && NodeTable[n];
}

bool BarExists(int32_t b)
{
    return b >= 1 && b <= BarCount && BarTable[b] && NodeExists(BarTable[b]->StartNode) &&
           NodeExists(BarTable[b]->EndNode);
}

TVector3 NodePosition(int32_t n)
{
    return {NodeTable[n]->X, NodeTable[n]->Y, NodeTable[n]->Z};
}

TStationCurve DisplacementCurve(int32_t Bar, int32_t Set, int32_t Direction)
{
    TStationCurve v{};
    for (int32_t s = 1; s <= 11; ++s)
        v[static_cast<size_t>(s - 1)] = Displacement(Bar, Set, s, Direction);
    return v;
}

// The relative deflections of the bar's stations; false when none applies (the bar's group has no held end,
// or there are no groups). Applicability is the group's, so it holds for every station or for none.
bool RelativeDeflectionCurve(int32_t Bar, int32_t Set, int32_t Direction, TStationCurve& Values,
                             double& ReferenceLength)
{
    for (int32_t s = 1; s <= 11; ++s) {
        const TRelativeDeflection r = GroupRelativeDeflection(Bar, Set, s, Direction, -1, ReferenceLength);
        if (!r.Applicable)
            return false;
        Values[static_cast<size_t>(s - 1)] = r.Value;
    }
    return true;
}

} // namespace

void SetDeflectionGroupsLookup(TDeflectionGroupsLookup L)
{
    Lookup() = std::move(L);
}

void RefreshDeflectionGroups()
{
    TStavenGroeperenDoorbuiging* groups = Lookup() ? Lookup()(-1) : nullptr;
    if (!groups)
        return;
    // A structure analysed since it was drawn has no groups yet (opening a file makes them): the one who
    // asks for relative deflections gets them made now, so that a structure just analysed gives the same
    // relative deflection as after it is saved and opened again, not none.
    if (!groups->EverMade())
        groups->Recalculate();
    else
        groups->RefreshWhenStale();
}

TVector3 BarStationPoint(int32_t Bar, int32_t Set, int32_t Station, int32_t Mode)
{
    if (Bar < 1 || Bar > BarCount || !BarTable[Bar])
        return {};
    const TVector3 a = NodePosition(BarTable[Bar]->StartNode), b = NodePosition(BarTable[Bar]->EndNode);
    const double f = (Station - 1) / 10.0;
    TVector3 p{a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), a.z + f * (b.z - a.z)};
    if (Mode == 0 || Mode == 1)
        p.x += Displacement(Bar, Set, Station, 1);
    if (Mode == 0 || Mode == 2)
        p.y += Displacement(Bar, Set, Station, 2);
    if (Mode == 0 || Mode == 3)
        p.z += Displacement(Bar, Set, Station, 3);
    return p;
}

TRelativeDeflection GroupRelativeDeflection(int32_t Bar, int32_t Set, int32_t Station, int32_t Direction,
                                            int32_t Structure, double& ReferenceLength)
{
    ReferenceLength = 0.0;
    TStavenGroeperenDoorbuiging* groups = Lookup() ? Lookup()(Structure) : nullptr;
    // Groups made from tables an edit has changed since name nodes and bars that may be gone.
    if (!groups || groups->GroupCount(Direction) == 0 || !groups->MatchesLiveModel())
        return {};
    const TStaafgroep* group = groups->FindGroupOfBar(Direction, Bar);
    if (!group || !BarExists(Bar))
        return {};
    int32_t firstStation = 1, lastStation = 1;
    const int32_t first = group->FirstBarAndStation(firstStation);
    const int32_t last = group->LastBarAndStation(lastStation);
    if (!BarExists(first) || !BarExists(last) || !NodeExists(group->StartNode) || !NodeExists(group->EndNode))
        return {};
    const TVector3 P = BarStationPoint(Bar, Set, Station, Direction);
    const double uStart = Displacement(first, Set, firstStation, Direction);
    const double uEnd = Displacement(last, Set, lastStation, Direction);
    const TVector3 s = NodePosition(group->StartNode), e = NodePosition(group->EndNode);
    double l = Direction == 1 ? std::fabs(e.y - s.y) : std::fabs(e.x - s.x);
    const double p = Direction == 1 ? std::fabs(P.y - s.y) : std::fabs(P.x - s.x);
    const double chord = std::sqrt((e.x - s.x) * (e.x - s.x) + (e.y - s.y) * (e.y - s.y));
    // A span or height at less than 1 degree to the chord is not what the member spans.
    if (chord > 0.0 && std::atan(l / chord) * 180.0 / kPi < kMinimumAngle)
        l = 0.0;
    ReferenceLength = l;
    if (!group->StartHeld && !group->EndHeld)
        return {};
    if (l < kShortReference)
        return {true, 0.0};
    const double u = Displacement(Bar, Set, Station, Direction);
    if (group->StartHeld && group->EndHeld) {
        const double chordValue = uStart + (uEnd - uStart) * p / l;
        return {true, (u - chordValue) / l};
    }
    if (group->StartHeld)
        return {true, (u - uStart) / l};
    return {true, (u - uEnd) / l};
}

TRelativeDeflection BarRelativeDeflection(int32_t Bar, int32_t Set, int32_t Station, int32_t Direction)
{
    double reference = 0.0;
    return GroupRelativeDeflection(Bar, Set, Station, Direction, -1, reference);
}

double MaxBarRelativeDeflection(int32_t Bar, int32_t Set, int32_t Direction)
{
    TStationCurve r{};
    double reference = 0.0;
    if (!RelativeDeflectionCurve(Bar, Set, Direction, r, reference))
        return 0.0;
    return std::fabs(LargestAlongBar(r, ShownRowsFollowOneLine()).Value);
}

double MaxStationDisplacement(int32_t Bar, int32_t Set)
{
    return LargestLengthAlongBar(DisplacementCurve(Bar, Set, 1), DisplacementCurve(Bar, Set, 2),
                                 DisplacementCurve(Bar, Set, 3), ShownRowsFollowOneLine())
        .Value;
}

double DisplacementAlongBar(int32_t Bar, int32_t Set, double Position, int32_t Direction)
{
    if (Direction < 1 || Direction > 3)
        return 0.0;
    return StationCurveAt(DisplacementCurve(Bar, Set, Direction), Position);
}

bool FindMaxRelativeDeflection(uint8_t LimitState, TMaxRelativeDeflection& R)
{
    R = TMaxRelativeDeflection{};
    if (!ModelResults || !ModelResults->HasResults() || !CurrentCombinaties)
        return false;
    const TCombinaties& combinations = *CurrentCombinaties;
    const auto qualifies = [&combinations, LimitState](int32_t i) {
        const TCombinatie* c = combinations.StaticCombinations[static_cast<size_t>(i - 1)].get();
        return c && c->Kind == ckServiceability && c->LimitState == LimitState;
    };
    bool any = false;
    for (int32_t i = 1; i <= combinations.Count(); ++i)
        any = any || qualifies(i);
    if (!any)
        return false;
    // Before any series is shown: making the groups again runs an analysis of its own.
    RefreshDeflectionGroups();
    // The series shown comes back on every way out.
    struct TShownAgain {
        std::string Name = CurrentResultSeries ? CurrentResultSeries->GetName() : std::string();
        bool Had = CurrentResultSeries != nullptr;
        ~TShownAgain()
        {
            bool envelope = false;
            if (Had && ModelResults)
                ModelResults->ShowSeriesNamed(Name, false, envelope);
        }
    } shownAgain;
    double maximum = 0.0;
    for (int32_t i = 1; i <= combinations.Count(); ++i) {
        if (!qualifies(i) || i > ModelResults->CombinationResults().Count())
            continue;
        ModelResults->CombinationResults().ShowSeries(i);
        for (int32_t b = 1; b <= BarCount; ++b)
            for (int32_t set = 1; set <= 2; ++set)
                R.LargestDisplacement = std::max(R.LargestDisplacement, MaxStationDisplacement(b, set));
        for (int32_t set = 1; set <= 2; ++set)
            for (int32_t b = 1; b <= BarCount; ++b)
                for (int32_t d = 1; d <= 2; ++d) {
                    TStationCurve r{};
                    double reference = 0.0;
                    // A group without a held end never governs.
                    if (!RelativeDeflectionCurve(b, set, d, r, reference))
                        continue;
                    // The peak along the bar, between the stations where it lies there.
                    const TCurvePeak peak = LargestAlongBar(r, ShownRowsFollowOneLine());
                    if (std::fabs(peak.Value) < maximum)
                        continue;
                    maximum = std::fabs(peak.Value);
                    R.Bar = b, R.Position = peak.Position, R.Combination = i, R.ReferenceLength = reference;
                    R.Station = static_cast<int32_t>(std::nearbyint(peak.Position));
                    R.Set = set, R.Direction = d;
                }
    }
    if (maximum < kNothingGoverns) {
        R.N = kNoneN;
        return false;
    }
    R.N = std::nearbyint(1.0 / maximum);
    return true;
}

TVector3 StationDisplacementVector(int32_t Bar, int32_t Set, int32_t Station, int32_t Mode)
{
    TVector3 v{};
    double best = 0.0;
    for (int32_t s = 1; s <= 11; ++s) {
        if (Station != -1 && s != Station)
            continue;
        const double x = Displacement(Bar, Set, s, 1), y = Displacement(Bar, Set, s, 2),
                     z = Displacement(Bar, Set, s, 3);
        switch (Mode) {
        case 0: {
            const double m = std::sqrt(x * x + y * y + z * z);
            if (m > best)
                best = m, v = {x, y, z};
            break;
        }
        case 1:
            if (std::fabs(x) > best)
                best = std::fabs(x), v.x = x;
            break;
        case 2:
            if (std::fabs(y) > best)
                best = std::fabs(y), v.y = y;
            break;
        case 3:
            if (std::fabs(z) > best)
                best = std::fabs(z), v.z = z;
            break;
        default:
            break;
        }
    }
    return v;
}

TVector3 SplitAlongDisplacement(int32_t Bar, int32_t Set, int32_t Station, double V)
{
    const TVector3 d = StationDisplacementVector(Bar, Set, Station, 0);
    const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (length <= 0.0)
        return {};
    const double a = std::fabs(V) / length;
    return {a * d.x, a * d.y, a * d.z};
}

} // namespace veltrik
