#include "climate/TContour.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/MathHelpers.h"
#include "base/Real48.h"
#include "base/TLogBestand.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/Tlastenklasse.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

// Tolerances of the contour (m, rad).
constexpr double kSameCoordinate = 0.01;
constexpr double kInPlaneStart = 0.001;
constexpr double kSameDirection = 0.02;
constexpr double kRelFloor = 0.00001;
constexpr double kNoValue = 0.001;
constexpr double kVerticalBar = 0.0001;
constexpr int32_t kStepLimit = 2000;

constexpr char kNoFeetMessage[] = "Veltrik ne parvient pas à définir les points d'extrémité du contour.";
constexpr char kWalkFailedMessage[] = "Veltrik a rencontré un problème pour chercher le contour";

struct TCollected {
    int32_t Bar, A, B;
    int32_t Other(int32_t node) const { return node == A ? B : A; }
    bool Touches(int32_t node) const { return node == A || node == B; }
};

const TNodeRecord& Node(int32_t n)
{
    return *NodeTable[n];
}

bool Same(double a, double b, double t)
{
    return SameWithin(a, b, t);
}

double Distance(double x1, double y1, double x2, double y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

} // namespace

double BarreContour::Length() const
{
    return std::hypot(X2 - X1, Y2 - Y1);
}

double TContour::DirectionAngle(double U1, double V1, double U2, double V2)
{
    if (Same(U2, U1, kSameCoordinate))
        return V1 > V2 ? kHalfPi : kThreeHalfPi;
    const double a = std::atan(std::fabs(V2 - V1) / std::fabs(U2 - U1));
    if (U2 >= U1 && V2 < V1)
        return a;
    if (U2 < U1 && V2 < V1)
        return kPi - a;
    if (U2 < U1 && V2 >= V1)
        return kPi + a;
    return kTwoPi - a;
}

void TContour::Clear()
{
    FBars.clear();
    FSegments.clear();
    FEndNodes.clear();
}

bool TContour::CalculContour(bool StoreEndNodes)
{
    WriteDebugLog("CalculContour 1");
    Clear();
    std::vector<TCollected> bars;
    for (int32_t b = 1; b <= veltrik::BarCount; ++b)
        if (BarTable[b] && BarTable[b]->Selected[1])
            bars.push_back({b, BarTable[b]->StartNode, BarTable[b]->EndNode});
    WriteDebugLog("CalculContour 2");

    // The plane: Z = slope X + intercept, or X = constant.
    FPlaneAngle = 0;
    double slope = 0, intercept = 0, planeX = 0;
    bool planeIsX = false;
    if (bars.empty())
        return false;
    const auto isColumn = [](const TCollected& c) {
        return Same(Node(c.A).X, Node(c.B).X, kSameCoordinate) && Same(Node(c.A).Z, Node(c.B).Z, kSameCoordinate);
    };
    for (size_t i = 0; i < bars.size(); ++i) {
        const TCollected& c = bars[i];
        if (isColumn(c)) {
            if (i + 1 == bars.size()) {
                FPlaneAngle = 0;
                slope = 0;
                intercept = Node(c.A).Z;
            }
            continue;
        }
        const TNodeRecord* a = &Node(c.A);
        const TNodeRecord* b = &Node(c.B);
        const bool swap = Same(a->X, b->X, kSameCoordinate) ? b->Z < a->Z : b->X < a->X;
        if (swap)
            std::swap(a, b);
        if (Same(a->X, b->X, kSameCoordinate)) {
            planeIsX = true;
            planeX = b->X;
            FPlaneAngle = kHalfPi;
        } else {
            slope = (b->Z - a->Z) / (b->X - a->X);
            FPlaneAngle = std::atan(slope);
            intercept = a->Z - slope * a->X;
        }
        break;
    }
    if (std::all_of(bars.begin(), bars.end(), isColumn))
        return false;
    for (const TCollected& c : bars) {
        const TNodeRecord& a = Node(c.A);
        const TNodeRecord& b = Node(c.B);
        const bool inPlane = planeIsX ? Same(a.X, planeX, kInPlaneStart) && Same(b.X, planeX, kSameCoordinate)
                                      : Same(a.Z, slope * a.X + intercept, kInPlaneStart) &&
                                            Same(b.Z, slope * b.X + intercept, kSameCoordinate);
        if (!inPlane)
            return false;
    }
    if (bars.size() > 1)
        for (size_t i = 0; i < bars.size(); ++i) {
            bool joined = false;
            for (size_t j = 0; j < bars.size() && !joined; ++j)
                joined = j != i && (bars[j].Touches(bars[i].A) || bars[j].Touches(bars[i].B));
            if (!joined)
                return false;
        }

    // Node census: free ends (met once) and supported nodes are the candidates for the feet.
    struct TCensus {
        int32_t Node;
        bool Once, Supported;
    };
    std::vector<TCensus> census;
    for (const TCollected& c : bars)
        for (int32_t n : {c.A, c.B}) {
            auto it = std::find_if(census.begin(), census.end(), [n](const TCensus& e) { return e.Node == n; });
            if (it != census.end()) {
                it->Once = false;
                continue;
            }
            const double* s = Node(n).Support;
            const bool supported =
                !Same(s[0], 0, kSameCoordinate) || !Same(s[1], 0, kSameCoordinate) || !Same(s[5], 0, kSameCoordinate);
            census.push_back({n, true, supported});
        }
    for (const TCensus& e : census)
        if (e.Once || e.Supported)
            FEndNodes.push_back(e.Node);

    // The feet.
    int32_t start = FStartNode, end = FEndNode;
    if (!FUserEndNodes) {
        start = end = -1;
        const auto startBetter = [](int32_t cand, int32_t best) {
            const TNodeRecord &c = Node(cand), &b = Node(best);
            if (!Same(c.X, b.X, kSameCoordinate))
                return c.X < b.X;
            if (!Same(c.Z, b.Z, kSameCoordinate))
                return c.Z < b.Z;
            return c.Y < b.Y;
        };
        const auto endBetter = [](int32_t cand, int32_t best) {
            const TNodeRecord &c = Node(cand), &b = Node(best);
            if (!Same(c.X, b.X, kSameCoordinate))
                return c.X > b.X;
            if (!Same(c.Z, b.Z, kSameCoordinate))
                return c.Z > b.Z;
            return c.Y < b.Y;
        };
        for (int32_t n : FEndNodes) {
            if (start < 0 || startBetter(n, start))
                start = n;
            if (end < 0 || endBetter(n, end))
                end = n;
        }
        if (start < 0 || end < 0 || start == end) {
            ShowMessageBox(kNoFeetMessage);
            return false;
        }
    }
    if (StoreEndNodes) {
        FStartNode = start;
        FEndNode = end;
    }

    // The walk: at every node turn clockwise from the way back, so that the frame stays on the right.
    FOriginX = Node(start).X;
    FOriginY = Node(start).Y;
    FOriginZ = Node(start).Z;
    const double ca = std::cos(FPlaneAngle), sa = std::sin(FPlaneAngle);
    const auto u = [&](int32_t n) { return (Node(n).X - FOriginX) * ca + (Node(n).Z - FOriginZ) * sa; };
    const auto v = [&](int32_t n) { return Node(n).Y - FOriginY; };
    double back = 0, chosen = kTwoPi;
    int32_t previous = -1; // index into bars
    int32_t step = 1;
    int32_t current = start;
    while (current != end && step < kStepLimit) {
        std::vector<int32_t> candidates;
        for (int32_t i = 0; i < static_cast<int32_t>(bars.size()); ++i)
            if (bars[i].Touches(current))
                candidates.push_back(i);
        if (previous >= 0 && candidates.size() >= 2)
            std::erase(candidates, previous); // at a free end the walk turns back along the same bar
        const double ua = u(current), va = v(current);
        double best = kTwoPi;
        int32_t taken = -1;
        for (int32_t i : candidates) {
            const int32_t other = bars[i].Other(current);
            const double alpha = DirectionAngle(ua, va, u(other), v(other));
            double rel = alpha - back;
            if (rel > kTwoPi)
                rel -= kTwoPi;
            if (rel <= kRelFloor)
                rel += kTwoPi;
            if (rel <= best) {
                best = rel;
                taken = i;
                chosen = alpha;
            }
        }
        if (taken >= 0) {
            const int32_t other = bars[taken].Other(current);
            AddBar(bars[taken].Bar, ua, va, u(other), v(other));
            current = other;
            previous = taken;
        }
        back = chosen - kPi;
        if (back < 0)
            back += kTwoPi;
        ++step;
    }
    if (step > kStepLimit - 1) {
        ShowMessageBox(kWalkFailedMessage);
        return false;
    }
    if (FUserEndNodes) {
        const double us = u(start), vs = v(start), ue = u(end), ve = v(end);
        if (Same(us, ue, kInPlaneStart) ? vs > ve : us > ue)
            return false; // the end node lies left of (or straight below) the start node
    }
    BuildSegments();
    return true;
}

void TContour::AddBar(int32_t BarNr, double X1, double Y1, double X2, double Y2)
{
    BarreContour b;
    b.X1 = X1;
    b.Y1 = Y1;
    b.X2 = X2;
    b.Y2 = Y2;
    b.Bars.push_back(BarNr);
    FBars.push_back(std::move(b));
}

void TContour::BuildSegments()
{
    FSegments.clear();
    if (FBars.empty())
        return;
    // Pieces hold their points in walking order: each starts where the previous one ended.
    const BarreContour& first = FBars.front();
    FSegments.push_back({first.X1, first.Y1, first.X2, first.Y2, {first.Bars.front()}, {}});
    double px = first.X1, py = first.Y1, ex = first.X2, ey = first.Y2;
    for (size_t i = 1; i < FBars.size(); ++i) {
        const BarreContour& b = FBars[i];
        if (Same(DirectionAngle(px, py, ex, ey), DirectionAngle(b.X1, b.Y1, b.X2, b.Y2), kSameDirection)) {
            BarreContour& s = FSegments.back();
            s.Bars.push_back(b.Bars.front());
            s.X2 = b.X2;
            s.Y2 = b.Y2;
        } else {
            FSegments.push_back({b.X1, b.Y1, b.X2, b.Y2, {b.Bars.front()}, {}});
            px = b.X1;
            py = b.Y1;
        }
        ex = b.X2;
        ey = b.Y2;
    }
}

void TContour::AddZone(int32_t Row, bool Active, double StartOffset, double EndOffset, double StartValue,
                       double EndValue, int32_t LoadGroup)
{
    AddZoneWithFlag(Row, Active, false, StartOffset, EndOffset, StartValue, EndValue, LoadGroup);
}

void TContour::AddZoneWithFlag(int32_t Row, bool Active, bool Flag, double StartOffset, double EndOffset,
                               double StartValue, double EndValue, int32_t LoadGroup)
{
    if (Row < 0 || Row >= SegmentCount())
        return;
    BarreContour& s = FSegments[Row];
    const double L = s.Length();
    const double so = std::clamp(StartOffset, 0.0, L);
    const double eo = std::clamp(EndOffset, 0.0, L);
    if (so + eo >= L)
        return;
    s.Zones.push_back({Active, so, eo, StartValue, EndValue, LoadGroup, Flag});
}

int32_t TContour::GetEndNodeCandidate(int32_t Index) const
{
    return Index < 0 || Index >= EndNodeCount() ? -1 : FEndNodes[Index];
}

int32_t TContour::GetBarNumber(int32_t Index) const
{
    return Index < 0 || Index >= BarCount() ? -1 : FBars[Index].Bars.front();
}

void TContour::GetBarEndNodes(int32_t Index, int32_t& FromNode, int32_t& ToNode) const
{
    FromNode = ToNode = -1;
    if (Index < 0 || Index >= BarCount())
        return;
    // The walk enters the first piece at the start node and every further one where the previous left.
    int32_t node = FStartNode;
    for (int32_t i = 0; i <= Index; ++i) {
        const TBarRecord* bar = BarTable[FBars[i].Bars.front()];
        const int32_t other = bar->StartNode == node ? bar->EndNode : bar->StartNode;
        if (i == Index) {
            FromNode = node;
            ToNode = other;
        }
        node = other;
    }
}

double TContour::Width() const
{
    double hi = -1e99, lo = 1e99;
    for (const BarreContour& s : FSegments) {
        hi = std::max({hi, s.X1, s.X2});
        lo = std::min({lo, s.X1, s.X2});
    }
    return hi - lo;
}

double TContour::Height() const
{
    double hi = -1e99, lo = 1e99;
    for (const BarreContour& s : FSegments) {
        hi = std::max({hi, s.Y1, s.Y2});
        lo = std::min({lo, s.Y1, s.Y2});
    }
    return hi - lo;
}

bool TContour::Vertical(int32_t i) const
{
    return Same(FSegments[i].X1, FSegments[i].X2, kSameCoordinate);
}

bool TContour::Flat(int32_t i) const
{
    return Same(FSegments[i].Y1, FSegments[i].Y2, kSameCoordinate);
}

namespace {

bool Rising(const BarreContour& s)
{
    return s.Y2 > s.Y1;
}

bool Falling(const BarreContour& s)
{
    return s.Y2 < s.Y1;
}

} // namespace

bool TContour::IsDuopitchSlope(int32_t Index) const
{
    if (Index < 0 || Index >= SegmentCount())
        return false;
    bool up = Rising(FSegments[Index]);
    bool turned = false;
    for (int32_t i = Index - 1; i >= 0; --i) {
        const BarreContour& t = FSegments[i];
        const bool turn = !Vertical(i) && !Flat(i) && ((Falling(t) && up) || (Rising(t) && !up));
        if (!turn)
            break;
        up = !up;
        turned = true;
    }
    if (turned)
        return up;
    const int32_t next = Index + 1;
    return Rising(FSegments[Index]) && next < SegmentCount() && !Vertical(next) && !Flat(next) &&
           Falling(FSegments[next]);
}

bool TContour::IsMultispanSlope(int32_t Index) const
{
    if (Index < 0 || Index >= SegmentCount())
        return false;
    const BarreContour& s = FSegments[Index];
    const auto against = [&](int32_t i) {
        return (Falling(FSegments[i]) && Rising(s)) || (Rising(FSegments[i]) && Falling(s));
    };
    const auto with = [&](int32_t i) {
        return (Rising(FSegments[i]) && Rising(s)) || (Falling(FSegments[i]) && Falling(s));
    };
    const auto farSlope = [&](int32_t i) {
        return i >= 0 && i < SegmentCount() && FSegments[i].X1 < FSegments[i].X2 && !Flat(i) && !Vertical(i) && with(i);
    };
    const auto qualifies = [&](int32_t i) { return FSegments[i].X2 + 0.001 > FSegments[i].X1 && !Flat(i); };
    int count = 1;
    if (Index >= 1 && qualifies(Index - 1)) {
        if (Vertical(Index - 1)) {
            if (against(Index - 1) && Index >= 2 && farSlope(Index - 2))
                count = 3;
        } else {
            if (against(Index - 1))
                count = 2;
            if (Index >= 2 && farSlope(Index - 2))
                count = 3;
        }
    }
    if (count < 3 && Index + 1 < SegmentCount() && qualifies(Index + 1)) {
        if (Vertical(Index + 1)) {
            if (against(Index + 1) && farSlope(Index + 2))
                count = 3;
        } else {
            if (against(Index + 1))
                ++count;
            if (Index + 2 < SegmentCount() && count < 3 && farSlope(Index + 2))
                count = 3;
        }
    }
    return count > 2;
}

bool TContour::ApplyMultispanFactor(int32_t Index, double& CpeA, double& CpeB) const
{
    if (Index < 1 || Index >= SegmentCount())
        return false;
    const auto seg = [this](int32_t i) -> const BarreContour& { return FSegments[i]; };
    const auto vert = [this](int32_t i) { return Vertical(i); };
    const auto down = [&](int32_t i) { return seg(i).X1 < seg(i).X2 && seg(i).Y1 > seg(i).Y2; }; // to the right, down
    const auto up = [&](int32_t i) { return seg(i).X1 < seg(i).X2 && seg(i).Y1 < seg(i).Y2; };   // to the right, up
    const auto risingSlope = [&](int32_t i) { return !Flat(i) && Rising(seg(i)) && seg(i).X1 < seg(i).X2; };
    const auto fallingSlope = [&](int32_t i) { return !Flat(i) && Falling(seg(i)) && seg(i).X1 < seg(i).X2; };
    const auto vertUp = [&](int32_t i) { return vert(i) && seg(i).Y1 < seg(i).Y2; };
    const auto vertDown = [&](int32_t i) { return vert(i) && seg(i).Y1 > seg(i).Y2; };
    const BarreContour& s = seg(Index);
    const int32_t i = Index;

    bool matched = false, suction = false, extended = false;
    if (vert(i)) {
        if (i >= 2 && s.Y1 < s.Y2) {
            matched = i >= 3 && down(i - 1) && vertUp(i - 2) && down(i - 3);
            extended = matched && i >= 5 && vertUp(i - 4) && down(i - 5);
        } else if (i >= 2 && s.Y1 >= s.Y2 && i + 1 < SegmentCount()) {
            matched = up(i - 1);
            suction = true;
            extended = matched && i >= 3 && vertDown(i - 2) && up(i - 3);
        }
    } else if (!Flat(i) && i >= 2) {
        if (Rising(s) && vert(i - 1)) {
            matched = seg(i - 1).Y1 > seg(i - 1).Y2 && risingSlope(i - 2);
            suction = true;
            extended = matched && i >= 5 && vertDown(i - 3) && risingSlope(i - 4);
        } else if (Rising(s)) {
            matched = i >= 4 && fallingSlope(i - 1) && risingSlope(i - 2) && fallingSlope(i - 3);
            extended = matched && i >= 5 && risingSlope(i - 4);
        } else if (vert(i - 1)) {
            matched = seg(i - 1).Y1 < seg(i - 1).Y2 && fallingSlope(i - 2);
            extended = matched && i >= 4 && vertUp(i - 3) && fallingSlope(i - 4);
        } else {
            matched = risingSlope(i - 1) && fallingSlope(i - 2);
            extended = matched && i >= 3 && risingSlope(i - 3);
        }
    }
    if (!matched)
        return false;
    const double factor = extended ? 0.6 : 0.8;
    const bool suctionA = suction && CpeA > 0;
    const bool suctionB = suction && CpeB > 0;
    CpeA = suctionA ? -0.4 : CpeA * factor;
    CpeB = suctionB ? -0.4 : CpeB * factor;
    return true;
}

bool TContour::Mirror()
{
    if (FSegments.empty())
        return false;
    const std::vector<BarreContour> old = FSegments;
    const double W = old.back().X2;
    const size_t n = old.size();
    for (size_t i = 0; i < n; ++i) {
        const BarreContour& o = old[n - 1 - i];
        BarreContour& m = FSegments[i];
        m.X1 = W - o.X2;
        m.Y1 = o.Y2;
        m.X2 = W - o.X1;
        m.Y2 = o.Y1;
        m.Bars = o.Bars;
        m.Zones = o.Zones;
        for (TContourZone& z : m.Zones) {
            std::swap(z.StartOffset, z.EndOffset);
            std::swap(z.StartValue, z.EndValue);
        }
    }
    return true;
}

void TContour::DistributeZonesToBars()
{
    size_t k = 0;
    for (const BarreContour& s : FSegments) {
        const double Ls = s.Length();
        for (size_t b = 0; b < s.Bars.size() && k < FBars.size(); ++b, ++k) {
            BarreContour& piece = FBars[k];
            const double Lb = piece.Length();
            const double ds = Distance(s.X1, s.Y1, piece.X1, piece.Y1);
            const double de = Distance(s.X2, s.Y2, piece.X2, piece.Y2);
            for (const TContourZone& z : s.Zones) {
                const double so = std::max(0.0, z.StartOffset - ds);
                const double eo = std::max(0.0, z.EndOffset - de);
                if (so + eo >= Lb)
                    continue;
                const double Lz = Ls - z.StartOffset - z.EndOffset;
                TContourZone p = z;
                p.StartOffset = so;
                p.EndOffset = eo;
                p.StartValue = Same(so, 0, kNoValue)
                                   ? z.StartValue + (z.EndValue - z.StartValue) * (ds - z.StartOffset) / Lz
                                   : z.StartValue;
                p.EndValue = Same(eo, 0, kNoValue) ? z.EndValue + (z.StartValue - z.EndValue) * (de - z.EndOffset) / Lz
                                                   : z.EndValue;
                piece.Zones.push_back(p);
            }
        }
    }
}

void TContour::GenerateBarLoads()
{
    DistributeZonesToBars();
    Tlastenklasse& store = AnalyseModel->LoadDescent();
    for (int32_t p = 0; p < BarCount(); ++p) {
        const BarreContour& piece = FBars[p];
        const int32_t n = piece.Bars.front();
        int32_t from = 0, to = 0;
        GetBarEndNodes(p, from, to);
        const bool ascending = from < to;
        const double r = BarTable[n]->RotationAngle;
        for (const TContourZone& z : piece.Zones) {
            if (!z.Active)
                continue;
            if (Same(z.StartValue, 0, kNoValue) || Same(z.EndValue, 0, kNoValue))
                continue; // a zone that ends at nothing gives no load at all
            for (int c = 1; c <= 2; ++c) {
                double phi = r;
                double sigma = piece.X1 < piece.X2 ? 1.0 : -1.0;
                if (Same(piece.X1, piece.X2, kVerticalBar)) {
                    const double d = z.Flag ? FPlaneAngle - kHalfPi : FPlaneAngle;
                    const bool along = (ascending && piece.Y1 < piece.Y2) || (!ascending && piece.Y1 >= piece.Y2);
                    phi = along ? r + d : r - d;
                    sigma = ascending ? 1.0 : -1.0;
                }
                const double f = c == 1 ? std::cos(phi) : std::sin(phi);
                const double m1 = f * sigma * (ascending ? z.StartValue : z.EndValue);
                const double m2 = f * sigma * (ascending ? z.EndValue : z.StartValue);
                if (Same(m1, 0, kNoValue) && Same(m2, 0, kNoValue))
                    continue;
                TBarLoadItemData item{};
                item.Kind = z.Flag ? (c == 1 ? 'V' : 'W') : (c == 1 ? 'W' : 'V');
                item.Value1 = DoubleToReal48(ascending ? z.StartOffset : z.EndOffset);
                item.Value2 = DoubleToReal48(ascending ? z.EndOffset : z.StartOffset);
                item.Value3 = DoubleToReal48(m1);
                item.Value4 = DoubleToReal48(m2);
                item.Value5 = DoubleToReal48(0);
                AppendToChain(BarTable[n]->LoadChain[z.LoadGroup - 1], item);
                const int32_t k = ChainLength(BarTable[n]->LoadChain[z.LoadGroup - 1]);
                store.SyncBars(-1, -1, -1);
                auto entry = std::make_unique<TLastendaling>();
                entry->SetCount(1);
                TBelastingLastendaling record;
                ClearLoadDescentRecord(record);
                entry->SetRecord(record, 1);
                store.SetBarEntry(n, z.LoadGroup, k, std::move(entry));
            }
        }
    }
}

} // namespace veltrik
