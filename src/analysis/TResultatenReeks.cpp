#include "analysis/TResultatenReeks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/ResultTexts.h"
#include "analysis/ResultWorkArrays.h"
#include "base/BlockFile.h"
#include "model/BarGeometry.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

// The node values that envelopes and superposition take: the rotations, reactions and moments. The
// translations are left as the records hold them.
constexpr int kFirstCombinedNodeValue = TResultatenKnoop::PosRotationX;

template <typename T> bool InRange(const std::vector<std::unique_ptr<T>>& slots, int32_t Index)
{
    return Index >= 1 && Index <= static_cast<int32_t>(slots.size());
}

template <typename T> T* Checked(const std::vector<std::unique_ptr<T>>& slots, int32_t Index)
{
    if (!InRange(slots, Index)) {
        ShowResultText(MsgResultIndexOutOfRange);
        return nullptr;
    }
    return slots[Index - 1].get();
}

template <typename T> void Store(std::vector<std::unique_ptr<T>>& slots, int32_t Index, std::unique_ptr<T> Record)
{
    if (!InRange(slots, Index)) {
        ShowResultText(MsgResultIndexOutOfRange);
        return;
    }
    slots[Index - 1] = std::move(Record);
}

template <typename T> void DeepCopy(std::vector<std::unique_ptr<T>>& target, const std::vector<std::unique_ptr<T>>& source)
{
    target.clear();
    target.resize(source.size());
    for (size_t i = 0; i < source.size(); ++i)
        if (source[i])
            target[i] = std::make_unique<T>(*source[i]);
}

// A copy of the combined node values of Source; translations 0.
std::unique_ptr<TResultatenKnoop> CombinedNodeCopy(const TResultatenKnoop& Source)
{
    auto copy = std::make_unique<TResultatenKnoop>();
    for (int k = kFirstCombinedNodeValue; k < TResultatenKnoop::ValueCount; ++k)
        copy->At(k) = Source.At(k);
    return copy;
}

// One value of the first merge into a plain series: s and m its first and (new) second value, u and v
// Other's first and second value.
void MergeFirst(double& s, double& m, double u, double v)
{
    if (u >= s) {
        m = v;
        return;
    }
    m = v >= s ? v : s;
    s = u;
}

void MergeNext(double& s, double& m, double u, double v)
{
    if (s > u)
        s = u;
    if (!(m >= v))
        m = v;
}

// The moment diagrams with their slopes: M_y rises by V_z, M_z by V_y.
constexpr int kPeakMoment[2] = {brqMy, brqMz};
constexpr int kPeakSlope[2] = {brqVz, brqVy};

// What the moment diagrams of a bar between its stations depend on besides the stations' values: the
// stretch's length and the point loads inside each stretch. Known false without the bar.
struct TBarStretches {
    bool Known = false;
    double D = 0;
    std::array<bool, 10> PointLoad{};
    std::array<double, 10> PointLoadAt{};
};

TBarStretches StretchesOf(int32_t Bar)
{
    TBarStretches g;
    if (Bar < 1 || Bar > BarCount || !BarTable[Bar])
        return g;
    g.D = BarLength(Bar) / 10;
    g.Known = g.D > 0;
    g.PointLoad = PointLoadStretches(Bar);
    g.PointLoadAt = PointLoadPlaces(Bar);
    return g;
}

// One moment diagram over one stretch: its moments and slopes dM/dx at the two stations, and the loads
// inside the stretch where they are known.
struct TDiagram {
    double Ma = 0, Sa = 0, Mb = 0, Sb = 0;
    std::shared_ptr<const TDiagramLoads> Loads;
};

TDiagram Sum(const TDiagram& A, const TDiagram& B)
{
    TDiagram sum{A.Ma + B.Ma, A.Sa + B.Sa, A.Mb + B.Mb, A.Sb + B.Sb, nullptr};
    if (A.Loads && B.Loads) {
        auto loads = std::make_shared<TDiagramLoads>(*A.Loads);
        loads->AddScaled(*B.Loads, 1);
        sum.Loads = std::move(loads);
    }
    return sum;
}

// The loads of a diagram that has none.
const std::shared_ptr<const TDiagramLoads>& NoLoads()
{
    static const std::shared_ptr<const TDiagramLoads> none = std::make_shared<TDiagramLoads>();
    return none;
}

std::shared_ptr<const TDiagramLoads> ScaledLoads(const std::shared_ptr<const TDiagramLoads>& Loads, double Factor)
{
    if (!Loads)
        return nullptr;
    auto scaled = std::make_shared<TDiagramLoads>();
    scaled->AddScaled(*Loads, Factor);
    return scaled;
}

TDiagram Scaled(const TDiagram& A, double Factor)
{
    return {Factor * A.Ma, Factor * A.Sa, Factor * A.Mb, Factor * A.Sb, ScaledLoads(A.Loads, Factor)};
}

TStretchPeaks PeaksOf(const TDiagram& A, const TBarStretches& G, int Stretch)
{
    TStretchPeaks exact;
    if (A.Loads && StretchPeaksFromLoads(*A.Loads, A.Ma, A.Sa, A.Mb, G.D, exact))
        return exact;
    const auto k = static_cast<size_t>(Stretch);
    return StretchPeaks(A.Ma, A.Sa, A.Mb, A.Sb, G.D, G.PointLoad[k], G.PointLoadAt[k]);
}

// The largest and the least moment of a diagram over the whole stretch, its stations included.
double Highest(const TDiagram& A, const TBarStretches& G, int Stretch)
{
    const TStretchPeak peak = PeaksOf(A, G, Stretch).Upper;
    return std::max({A.Ma, A.Mb, peak.Found ? peak.Moment : A.Ma});
}

double Lowest(const TDiagram& A, const TBarStretches& G, int Stretch)
{
    const TStretchPeak peak = PeaksOf(A, G, Stretch).Lower;
    return std::min({A.Ma, A.Mb, peak.Found ? peak.Moment : A.Ma});
}

// The diagram that the upper (Upper) or lower bound of bar Bar of R follows over stretch Stretch (0..9) of
// moment Moment; false where the bound follows no one diagram there.
bool BoundDiagram(const TResultatenReeks& R, int32_t Bar, int Moment, int Stretch, bool Upper, TDiagram& A)
{
    double sa = 0, sb = 0;
    if (!R.BoundSlopesOf(Bar, Moment, Stretch + 1, Upper, sa, sb))
        return false;
    const TResultatenStaaf* max = Upper && R.IsEnvelope() ? R.GetBarMax(Bar) : nullptr;
    const TResultatenStaaf* record = max ? max : R.GetBar(Bar);
    const int q = kPeakMoment[Moment];
    A = {record ? record->At(q, Stretch + 1) : 0.0, sa, record ? record->At(q, Stretch + 2) : 0.0, sb,
         R.BoundLoadsOf(Bar, Moment, Stretch + 1, Upper)};
    return true;
}

// The diagrams whose larger (Upper) or smaller value over the stretch is a term's share in an envelope's
// bound: U x of each value x > 0 and V x of each x < 0 of the term in the maxima, V x and U x in the minima.
// Low and High are the diagrams the term's bounds follow (nullptr where they follow none). Gives how many
// (0 where the share is no such set).
int ShareDiagrams(const TDiagram* Low, const TDiagram* High, double U, double V, bool Upper, const TBarStretches& G,
                  int Stretch, TDiagram (&Shares)[2])
{
    if (U == V) {
        // One factor: a negative one takes the other bound of the term.
        const TDiagram* term = (U >= 0) == Upper ? High : Low;
        if (!term)
            return 0;
        Shares[0] = Scaled(*term, U);
        return 1;
    }
    if (U < 0 || V < 0)
        return 0;
    // Both factors at least 0: the share grows with the term's value, and follows the term's bound on its
    // own side.
    const TDiagram* term = Upper ? High : Low;
    if (!term)
        return 0;
    const double positive = Upper ? U : V, negative = Upper ? V : U;
    if (Lowest(*term, G, Stretch) >= 0) {
        Shares[0] = Scaled(*term, positive);
        return 1;
    }
    if (Highest(*term, G, Stretch) <= 0) {
        Shares[0] = Scaled(*term, negative);
        return 1;
    }
    // The term turns sign inside the stretch. With U >= V the share of the maxima is the larger of U x and
    // V x, that of the minima the smaller.
    if (U < V)
        return 0;
    Shares[0] = Scaled(*term, U);
    Shares[1] = Scaled(*term, V);
    return 2;
}

// The peaks between the stations of one result of bar Bar: from the loads on the bar where they are known
// (exact, under any number of loads in a stretch), else from its moments and shears.
TBarStretchPeaks ResultPeaks(const TResultatenStaaf& R, int32_t Bar, const TBarLoads* Loads)
{
    TBarStretchPeaks peaks{};
    const TBarStretches g = StretchesOf(Bar);
    if (!g.Known)
        return peaks;
    if (Loads && Loads->Known) {
        for (int m = 0; m < 2; ++m)
            peaks[m] = PeaksFromLoads(Loads->Diagram[m], R.At(kPeakMoment[m], 1), R.At(kPeakSlope[m], 1), g.D);
        return peaks;
    }
    for (int m = 0; m < 2; ++m)
        for (int s = 1; s < TResultatenStaaf::StationCount; ++s)
            peaks[m][s - 1] = PeaksOf({R.At(kPeakMoment[m], s), R.At(kPeakSlope[m], s), R.At(kPeakMoment[m], s + 1),
                                       R.At(kPeakSlope[m], s + 1)},
                                      g, s - 1);
    return peaks;
}

constexpr float kUnknownSlope = std::numeric_limits<float>::quiet_NaN();
// Two diagrams this close (relative to their moments) count as touching, not crossing: rounding alone.
constexpr double kSameDiagramSlack = 1e-9;

// The extreme of one side of a stretch (stations Stretch + 1 and + 2) over the whole stretch: the peak
// between where there is one beyond the stations, else the station's value.
struct TSideExtreme {
    double Value = 0;
    bool Between = false;
    float At = 0;
};
TSideExtreme SideExtreme(const TResultatenStaaf& R, int Moment, int Stretch, const TStretchPeak& Peak, bool Upper)
{
    const double a = R.At(Moment, Stretch + 1), b = R.At(Moment, Stretch + 2);
    const double station = Upper ? std::max(a, b) : std::min(a, b);
    if (Peak.Found && (Upper ? Peak.Moment > station : Peak.Moment < station))
        return {Peak.Moment, true, Peak.At};
    return {station, false, 0};
}

// The largest (Upper) or least value of the term's share over the stretch where the term runs from Low to
// High: its share is x U for x > 0 and x V for x < 0 in the maxima, x V and x U in the minima. A share that
// turns at 0 has its extremes at the two ends and at 0.
TSideExtreme TermShare(const TSideExtreme& Low, const TSideExtreme& High, double U, double V, bool Upper)
{
    const auto share = [&](double x) { return x > 0 ? (Upper ? U : V) * x : (Upper ? V : U) * x; };
    TSideExtreme best{share(Low.Value), Low.Between, Low.At};
    const TSideExtreme high{share(High.Value), High.Between, High.At};
    if (Upper ? high.Value > best.Value : high.Value < best.Value)
        best = high;
    if (Low.Value < 0 && High.Value > 0 && (Upper ? 0 > best.Value : 0 < best.Value))
        best = {};
    return best;
}

void WriteNodeSlots(BlockFile& F, const std::vector<std::unique_ptr<TResultatenKnoop>>& nodes)
{
    WriteIntegerToFile(F, static_cast<int32_t>(nodes.size()));
    for (const auto& node : nodes) {
        WriteIntegerToFile(F, node ? 1 : 0);
        if (node)
            node->SaveToFile(F);
    }
}

void WriteBarSlots(BlockFile& F, const std::vector<std::unique_ptr<TResultatenStaaf>>& bars)
{
    WriteIntegerToFile(F, static_cast<int32_t>(bars.size()));
    // A stored series holds a record in every bar slot; an empty one is written as zeros.
    static const TResultatenStaaf zero;
    for (const auto& bar : bars)
        (bar ? *bar : zero).SaveToFile(F);
}

// A bar or node count read from the block: within what the file still holds and what a structure can
// hold, else the block is corrupt.
int32_t ReadSlotCount(BlockFile& F, int64_t minElementSize)
{
    int32_t count = 0;
    ReadIntegerFromFile(F, count);
    CheckReadCount(F, count, minElementSize);
    if (count > MaxResultSlots)
        throw EInOutError(kReadBeyondEndOfFile);
    return count;
}

void ReadBarRecords(BlockFile& F, std::vector<std::unique_ptr<TResultatenStaaf>>& bars)
{
    for (auto& slot : bars) {
        auto record = std::make_unique<TResultatenStaaf>();
        record->LoadFromFile(F);
        slot = std::move(record);
    }
}

void ReadNodeRecords(BlockFile& F, int32_t Version, std::vector<std::unique_ptr<TResultatenKnoop>>& nodes)
{
    for (auto& slot : nodes) {
        int32_t presence = 0;
        ReadIntegerFromFile(F, presence);
        if (presence == 0)
            continue;
        auto record = std::make_unique<TResultatenKnoop>();
        record->LoadFromFile(F, Version);
        slot = std::move(record);
    }
}

} // namespace

TResultatenReeks::TResultatenReeks(std::string Name, bool IsEnvelope)
    : FIsEnvelope(IsEnvelope), FName(std::move(Name)), FPeaksKept(IsEnvelope)
{
}

TResultatenReeks::~TResultatenReeks()
{
    if (CurrentResultSeries == this)
        CurrentResultSeries = nullptr;
}

TResultatenStaaf* TResultatenReeks::GetBar(int32_t Index) const
{
    return Checked(FBars, Index);
}

TResultatenKnoop* TResultatenReeks::GetNode(int32_t Index) const
{
    return Checked(FNodes, Index);
}

TResultatenStaaf* TResultatenReeks::GetBarMax(int32_t Index) const
{
    return FIsEnvelope ? Checked(FMaxBars, Index) : nullptr;
}

TResultatenKnoop* TResultatenReeks::GetNodeMax(int32_t Index) const
{
    return FIsEnvelope ? Checked(FMaxNodes, Index) : nullptr;
}

namespace {
// Whether a record's moments are all 0: the diagram an envelope's empty bound follows.
bool MomentsAllZero(const TResultatenStaaf* Record)
{
    if (!Record)
        return true;
    for (const int q : kPeakMoment)
        for (int s = 1; s <= TResultatenStaaf::StationCount; ++s)
            if (Record->At(q, s) != 0.0)
                return false;
    return true;
}
} // namespace

void TResultatenReeks::SetBar(int32_t Index, std::unique_ptr<TResultatenStaaf> Record)
{
    if (InRange(FBars, Index) && static_cast<size_t>(Index) <= FLoads.size())
        FLoads[static_cast<size_t>(Index - 1)].reset();
    if (FIsEnvelope && InRange(FBars, Index) && !MomentsAllZero(Record.get())) {
        ForgetBoundSlopes(Index, false);
        if (!MaxBarAt(Index))
            ForgetBoundSlopes(Index, true);
    }
    Store(FBars, Index, std::move(Record));
}

void TResultatenReeks::SetNode(int32_t Index, std::unique_ptr<TResultatenKnoop> Record)
{
    Store(FNodes, Index, std::move(Record));
}

void TResultatenReeks::SetBarMax(int32_t Index, std::unique_ptr<TResultatenStaaf> Record)
{
    if (!FIsEnvelope)
        return;
    if (InRange(FMaxBars, Index) && !MomentsAllZero(Record.get()))
        ForgetBoundSlopes(Index, true);
    Store(FMaxBars, Index, std::move(Record));
}

void TResultatenReeks::SetNodeMax(int32_t Index, std::unique_ptr<TResultatenKnoop> Record)
{
    if (FIsEnvelope)
        Store(FMaxNodes, Index, std::move(Record));
}

void TResultatenReeks::SetBarCount(int32_t N)
{
    FBars.clear();
    FMaxBars.clear();
    FBars.resize(std::max(N, 0));
    FLoads.clear();
    FLoads.resize(FIsEnvelope ? 0 : FBars.size());
    // Empty slots count as zeros, which have nothing between their stations.
    FPeaks.assign(FIsEnvelope ? FBars.size() : 0, TBarStretchPeaks{});
    FSlopes.assign(FPeaks.size(), TBarBoundSlopes{});
    FBoundLoads.clear();
    FBoundLoads.resize(FPeaks.size());
    FBoundLoadsZero = FIsEnvelope;
    FPeaksKept = FIsEnvelope;
    if (FIsEnvelope)
        FMaxBars.resize(FBars.size());
}

void TResultatenReeks::SetNodeCount(int32_t N)
{
    FNodes.clear();
    FMaxNodes.clear();
    FNodes.resize(std::max(N, 0));
    if (FIsEnvelope)
        FMaxNodes.resize(FNodes.size());
}

void TResultatenReeks::SetEnvelope(bool Flag)
{
    if (FIsEnvelope && !Flag) {
        // The minima alone are no one result.
        FShearIsSlope = false;
        ForgetPeaks();
    }
    FIsEnvelope = Flag;
    if (Flag)
        FLoads.clear();
    if (!Flag) {
        FMaxBars.clear();
        FMaxNodes.clear();
        return;
    }
    if (FMaxBars.empty())
        FMaxBars.resize(FBars.size());
    if (FMaxNodes.empty())
        FMaxNodes.resize(FNodes.size());
}

bool TResultatenReeks::StretchPeaksOf(int32_t Bar, TBarStretchPeaks& Peaks) const
{
    if (Bar < 1 || Bar > BarCount())
        return false;
    if (FIsEnvelope) {
        if (!FPeaksKept || FPeaks.size() != FBars.size())
            return false;
        Peaks = FPeaks[static_cast<size_t>(Bar - 1)];
        return true;
    }
    if (!FShearIsSlope)
        return false;
    Peaks = BarAt(Bar) ? ResultPeaks(*BarAt(Bar), Bar, BarLoadsOf(Bar)) : TBarStretchPeaks{};
    return true;
}

void TResultatenReeks::SetBarLoads(int32_t Bar, TBarLoads Loads)
{
    if (FIsEnvelope || Bar < 1 || static_cast<size_t>(Bar) > FLoads.size())
        return;
    auto& slot = FLoads[static_cast<size_t>(Bar - 1)];
    if (Loads.Known)
        slot = std::make_unique<TBarLoads>(std::move(Loads));
    else
        slot.reset();
}

const TBarLoads* TResultatenReeks::BarLoadsOf(int32_t Bar) const
{
    if (FIsEnvelope || Bar < 1 || static_cast<size_t>(Bar) > FLoads.size())
        return nullptr;
    return FLoads[static_cast<size_t>(Bar - 1)].get();
}

std::shared_ptr<const TDiagramLoads> TResultatenReeks::BoundLoadsOf(int32_t Bar, int Moment, int Stretch,
                                                                   bool Upper) const
{
    if (Bar < 1 || Bar > BarCount() || Moment < 0 || Moment > 1 || Stretch < 1 || Stretch > 10)
        return nullptr;
    if (!FIsEnvelope) {
        const TBarLoads* loads = BarLoadsOf(Bar);
        // The stretches are those of the structure's bar (StretchesOf).
        if (!loads || Bar > veltrik::BarCount || !BarTable[Bar])
            return nullptr;
        const double d = BarLength(Bar) / 10;
        return std::make_shared<TDiagramLoads>(
            StretchLoads(loads->Diagram[static_cast<size_t>(Moment)], (Stretch - 1) * d, Stretch * d));
    }
    if (!FPeaksKept || FBoundLoads.size() != FBars.size())
        return nullptr;
    if (!FBoundLoads[static_cast<size_t>(Bar - 1)])
        return FBoundLoadsZero ? NoLoads() : nullptr;
    return (*FBoundLoads[static_cast<size_t>(Bar - 1)])[static_cast<size_t>((Moment * 10 + Stretch - 1) * 2 + Upper)];
}

void TResultatenReeks::ForgetBoundLoads()
{
    FBoundLoads.clear();
    FBoundLoads.shrink_to_fit();
    FBoundLoadsZero = false;
}

void TResultatenReeks::SetBoundLoads(int32_t Bar, int Moment, int Stretch, bool Upper,
                                     std::shared_ptr<const TDiagramLoads> Loads)
{
    if (Bar < 1 || Stretch < 1 || Stretch > 10)
        return;
    if (FBoundLoads.size() != FBars.size())
        FBoundLoads.resize(FBars.size());
    if (static_cast<size_t>(Bar) > FBoundLoads.size())
        return;
    auto& bar = FBoundLoads[static_cast<size_t>(Bar - 1)];
    if (!bar && !Loads && !FBoundLoadsZero)
        return;
    if (!bar) {
        bar = std::make_unique<TBarBoundLoads>();
        if (FBoundLoadsZero)
            bar->fill(NoLoads());
    }
    (*bar)[static_cast<size_t>((Moment * 10 + Stretch - 1) * 2 + Upper)] = std::move(Loads);
}

void TResultatenReeks::AddLoadsOf(int32_t Bar, const TResultatenReeks& Other, double Factor, bool MineZero)
{
    if (FIsEnvelope || Bar < 1 || static_cast<size_t>(Bar) > FLoads.size())
        return;
    auto& mine = FLoads[static_cast<size_t>(Bar - 1)];
    const TBarLoads* theirs = Other.BarLoadsOf(Bar);
    if (!theirs || (!MineZero && !mine)) {
        mine.reset();
        return;
    }
    if (MineZero || !mine)
        mine = std::make_unique<TBarLoads>(TBarLoads{true, {}});
    for (size_t m = 0; m < 2; ++m)
        mine->Diagram[m].AddScaled(theirs->Diagram[m], Factor);
}

bool TResultatenReeks::BoundSlopesOf(int32_t Bar, int Moment, int Stretch, bool Upper, double& SlopeA,
                                     double& SlopeB) const
{
    if (Bar < 1 || Bar > BarCount() || Moment < 0 || Moment > 1 || Stretch < 1 || Stretch > 10)
        return false;
    if (FIsEnvelope) {
        if (!FPeaksKept || FSlopes.size() != FBars.size())
            return false;
        const TBoundSlopes& slopes =
            FSlopes[static_cast<size_t>(Bar - 1)][static_cast<size_t>(Moment)][static_cast<size_t>(Stretch - 1)][Upper];
        if (std::isnan(slopes.A) || std::isnan(slopes.B))
            return false;
        SlopeA = slopes.A, SlopeB = slopes.B;
        return true;
    }
    if (!FShearIsSlope)
        return false;
    const TResultatenStaaf* record = BarAt(Bar);
    SlopeA = record ? record->At(kPeakSlope[Moment], Stretch) : 0.0;
    SlopeB = record ? record->At(kPeakSlope[Moment], Stretch + 1) : 0.0;
    return true;
}

void TResultatenReeks::KeepOwnPeaks()
{
    if (!FShearIsSlope) {
        ForgetPeaks();
        return;
    }
    FPeaks.assign(FBars.size(), TBarStretchPeaks{});
    FSlopes.assign(FBars.size(), TBarBoundSlopes{});
    // The series' own loads per stretch, taken while it is still plain.
    std::vector<std::array<std::shared_ptr<const TDiagramLoads>, 20>> ownLoads(FBars.size());
    for (int32_t i = 1; i <= BarCount(); ++i) {
        const TResultatenStaaf* record = BarAt(i);
        if (!record)
            continue;
        FPeaks[static_cast<size_t>(i - 1)] = ResultPeaks(*record, i, BarLoadsOf(i));
        // Both bounds of one result follow its own diagram.
        for (int m = 0; m < 2; ++m)
            for (int k = 1; k <= 10; ++k) {
                FSlopes[static_cast<size_t>(i - 1)][m][static_cast<size_t>(k - 1)].fill(
                    {static_cast<float>(record->At(kPeakSlope[m], k)), static_cast<float>(record->At(kPeakSlope[m], k + 1))});
                std::shared_ptr<const TDiagramLoads> loads = BoundLoadsOf(i, m, k, false);
                ownLoads[static_cast<size_t>(i - 1)][static_cast<size_t>(m * 10 + k - 1)] = std::move(loads);
            }
    }
    FBoundLoads.clear();
    FBoundLoads.resize(FBars.size());
    // Empty slots count as zeros, whose diagram has no loads.
    FBoundLoadsZero = true;
    for (int32_t i = 1; i <= BarCount(); ++i)
        for (int m = 0; m < 2; ++m)
            for (int k = 1; k <= 10; ++k)
                for (const bool upper : {false, true})
                    SetBoundLoads(i, m, k, upper, ownLoads[static_cast<size_t>(i - 1)][static_cast<size_t>(m * 10 + k - 1)]);
    FPeaksKept = true;
}

void TResultatenReeks::ForgetPeaks()
{
    FPeaksKept = false;
    FPeaks.clear();
    FPeaks.shrink_to_fit();
    FSlopes.clear();
    FSlopes.shrink_to_fit();
    FBoundLoads.clear();
    FBoundLoads.shrink_to_fit();
    FBoundLoadsZero = false;
}

void TResultatenReeks::ForgetBoundSlopes(int32_t Bar, bool Upper)
{
    if (Bar < 1 || static_cast<size_t>(Bar) > FSlopes.size())
        return;
    for (auto& moment : FSlopes[static_cast<size_t>(Bar - 1)])
        for (auto& stretch : moment)
            stretch[Upper] = {kUnknownSlope, kUnknownSlope};
    for (int m = 0; m < 2; ++m)
        for (int k = 1; k <= 10; ++k)
            SetBoundLoads(Bar, m, k, Upper, nullptr);
}

void TResultatenReeks::AddTermToPeaks(int32_t Bar, const TResultatenReeks& Term, double U, double V)
{
    if (!FIsEnvelope || !FPeaksKept || Bar < 1 || Bar > BarCount() || Term.BarCount() != BarCount())
        return;
    TBarStretchPeaks term;
    if (!Term.StretchPeaksOf(Bar, term)) {
        ForgetPeaks();
        return;
    }
    const TResultatenStaaf* termLow = Term.BarAt(Bar);
    if (!termLow)
        return;
    const TResultatenStaaf* termHigh = Term.FIsEnvelope && Term.MaxBarAt(Bar) ? Term.MaxBarAt(Bar) : termLow;
    static const TResultatenStaaf zero;
    const TResultatenStaaf& low = BarAt(Bar) ? *BarAt(Bar) : zero;
    const TResultatenStaaf& high = MaxBarAt(Bar) ? *MaxBarAt(Bar) : low;
    TBarStretchPeaks& own = FPeaks[static_cast<size_t>(Bar - 1)];
    TBarBoundSlopes& slopes = FSlopes[static_cast<size_t>(Bar - 1)];
    const TBarStretches g = StretchesOf(Bar);
    for (int m = 0; m < 2; ++m)
        for (int k = 0; k < 10; ++k) {
            TStretchPeaks& peaks = own[m][k];
            const TStretchPeaks& t = term[m][k];
            const TSideExtreme tLow = SideExtreme(*termLow, kPeakMoment[m], k, t.Lower, false);
            const TSideExtreme tHigh = SideExtreme(*termHigh, kPeakMoment[m], k, t.Upper, true);
            TDiagram termDiagrams[2];
            const bool termKnown[2] = {g.Known && BoundDiagram(Term, Bar, m, k, false, termDiagrams[0]),
                                       g.Known && BoundDiagram(Term, Bar, m, k, true, termDiagrams[1])};
            for (const bool upper : {true, false}) {
                TStretchPeak& peak = upper ? peaks.Upper : peaks.Lower;
                TBoundSlopes& bound = slopes[static_cast<size_t>(m)][static_cast<size_t>(k)][upper];
                TDiagram mine, shares[2];
                const int n = g.Known && BoundDiagram(*this, Bar, m, k, upper, mine)
                                  ? ShareDiagrams(termKnown[0] ? &termDiagrams[0] : nullptr,
                                                  termKnown[1] ? &termDiagrams[1] : nullptr, U, V, upper, g, k, shares)
                                  : 0;
                if (n > 0) {
                    // The bound is the larger (the smaller) of n sums that are each one diagram: its peak is
                    // the largest (least) of theirs, exact. One sum is again one diagram for the next term.
                    peak = {};
                    for (int i = 0; i < n; ++i) {
                        const TStretchPeaks sum = PeaksOf(Sum(mine, shares[i]), g, k);
                        const TStretchPeak& side = upper ? sum.Upper : sum.Lower;
                        if (side.Found && (!peak.Found || (upper ? side.Moment > peak.Moment : side.Moment < peak.Moment)))
                            peak = side;
                    }
                    const TDiagram one = Sum(mine, shares[0]);
                    bound = n == 1 ? TBoundSlopes{static_cast<float>(one.Sa), static_cast<float>(one.Sb)}
                                   : TBoundSlopes{kUnknownSlope, kUnknownSlope};
                    SetBoundLoads(Bar, m, k + 1, upper, n == 1 ? one.Loads : nullptr);
                    continue;
                }
                bound = {kUnknownSlope, kUnknownSlope};
                SetBoundLoads(Bar, m, k + 1, upper, nullptr);
                const TSideExtreme part = SideExtreme(upper ? high : low, kPeakMoment[m], k, peak, upper);
                const TSideExtreme share = TermShare(tLow, tHigh, U, V, upper);
                // A bound: the sum of the parts' extremes over the stretch. Where they lie at different
                // stations the sum's stations fall short of it, and the sum may pass them between (one part
                // rising, the other falling): the bound stays unless the stations reach it (DropCoveredPeaks).
                peak = {};
                if (part.Between || share.Between || g.Known)
                    peak = {true, part.Between ? part.At : share.Between ? share.At : static_cast<float>(g.D / 2),
                            part.Value + share.Value};
            }
        }
}

void TResultatenReeks::DropCoveredPeaks(int32_t Bar)
{
    if (!FIsEnvelope || !FPeaksKept || Bar < 1 || Bar > BarCount())
        return;
    static const TResultatenStaaf zero;
    const TResultatenStaaf& low = BarAt(Bar) ? *BarAt(Bar) : zero;
    const TResultatenStaaf& high = MaxBarAt(Bar) ? *MaxBarAt(Bar) : low;
    for (int m = 0; m < 2; ++m)
        for (int k = 1; k <= 10; ++k)
            DropCoveredStretchPeaks(FPeaks[static_cast<size_t>(Bar - 1)][m][k - 1], low.At(kPeakMoment[m], k),
                                    low.At(kPeakMoment[m], k + 1), high.At(kPeakMoment[m], k),
                                    high.At(kPeakMoment[m], k + 1));
}

void TResultatenReeks::FoldBoundSlopes(int32_t Bar, const TResultatenReeks& Other)
{
    const TBarStretches g = StretchesOf(Bar);
    TBarBoundSlopes& slopes = FSlopes[static_cast<size_t>(Bar - 1)];
    for (int m = 0; m < 2; ++m)
        for (int k = 0; k < 10; ++k)
            for (const bool upper : {true, false}) {
                TBoundSlopes& bound = slopes[static_cast<size_t>(m)][static_cast<size_t>(k)][upper];
                TDiagram mine, other;
                const bool known = g.Known && BoundDiagram(*this, Bar, m, k, upper, mine) &&
                                   BoundDiagram(Other, Bar, m, k, upper, other);
                bound = {kUnknownSlope, kUnknownSlope};
                SetBoundLoads(Bar, m, k + 1, upper, nullptr);
                if (!known)
                    continue;
                // The larger (smaller) of two diagrams is one of them where it lies on its side of the other
                // over the whole stretch; where they cross it is neither.
                const TDiagram difference = Sum(mine, Scaled(other, -1));
                const double slack =
                    kSameDiagramSlack * std::max({std::fabs(mine.Ma), std::fabs(mine.Mb), std::fabs(other.Ma),
                                               std::fabs(other.Mb)}) + 1e-12;
                const bool mineOutside = upper ? Lowest(difference, g, k) >= -slack : Highest(difference, g, k) <= slack;
                const bool otherOutside = upper ? Highest(difference, g, k) <= slack : Lowest(difference, g, k) >= -slack;
                if (mineOutside) {
                    bound = {static_cast<float>(mine.Sa), static_cast<float>(mine.Sb)};
                    SetBoundLoads(Bar, m, k + 1, upper, mine.Loads);
                } else if (otherOutside) {
                    bound = {static_cast<float>(other.Sa), static_cast<float>(other.Sb)};
                    SetBoundLoads(Bar, m, k + 1, upper, other.Loads);
                }
            }
}

void TResultatenReeks::MergeEnvelope(const TResultatenReeks& Other)
{
    if (Other.BarCount() != BarCount() || Other.NodeCount() != NodeCount())
        return;
    const bool First = !FIsEnvelope;
    const bool keepPeaks = PeaksKnown() && Other.PeaksKnown();
    if (First && keepPeaks)
        KeepOwnPeaks();
    if (First)
        SetEnvelope(true);
    if (!keepPeaks)
        ForgetPeaks();
    const auto merge = First ? MergeFirst : MergeNext;

    for (int32_t i = 1; i <= BarCount(); ++i) {
        if (!FBars[i - 1])
            FBars[i - 1] = std::make_unique<TResultatenStaaf>(); // an empty slot counts as zeros
        TResultatenStaaf& S = *FBars[i - 1];
        const TResultatenStaaf* U = Other.BarAt(i);
        if (!U) {
            // Nothing to fold in: a first merge keeps its own values as the maxima.
            if (First || !FMaxBars[i - 1])
                FMaxBars[i - 1] = std::make_unique<TResultatenStaaf>(S);
            continue;
        }
        if (FPeaksKept && FSlopes.size() == FBars.size())
            FoldBoundSlopes(i, Other);
        if (First)
            FMaxBars[i - 1] = std::make_unique<TResultatenStaaf>();
        else if (!FMaxBars[i - 1])
            FMaxBars[i - 1] = std::make_unique<TResultatenStaaf>(S);
        TResultatenStaaf& M = *FMaxBars[i - 1];
        const TResultatenStaaf* V = Other.FIsEnvelope && Other.MaxBarAt(i) ? Other.MaxBarAt(i) : U;
        for (int q = 0; q < TResultatenStaaf::QuantityCount; ++q)
            for (int s = 1; s <= TResultatenStaaf::StationCount; ++s)
                merge(S.At(q, s), M.At(q, s), U->At(q, s), V->At(q, s));
        TBarStretchPeaks other;
        if (FPeaksKept && Other.StretchPeaksOf(i, other)) {
            // The largest moment between two stations over several results is the largest of theirs.
            for (int m = 0; m < 2; ++m)
                for (int k = 0; k < 10; ++k)
                    FoldStretchPeaks(FPeaks[static_cast<size_t>(i - 1)][m][k], other[m][k]);
            DropCoveredPeaks(i);
        }
    }

    static const TResultatenKnoop zero;
    for (int32_t j = 1; j <= NodeCount(); ++j) {
        const TResultatenKnoop* P = Other.NodeAt(j);
        const TResultatenKnoop* Q = Other.FIsEnvelope ? Other.MaxNodeAt(j) : P;
        // A series keeps a node only where it has a reaction: a support that Other leaves without one (a
        // combination that loads nothing, or nothing there) bears zero in it, and the envelope takes that
        // zero as one of its bounds.
        if (!P && !Q && !FNodes[j - 1])
            continue;
        if (!P)
            P = &zero;
        if (!Q)
            Q = P;
        if (!FNodes[j - 1]) {
            FNodes[j - 1] = std::make_unique<TResultatenKnoop>();
            FMaxNodes[j - 1] = std::make_unique<TResultatenKnoop>();
        }
        TResultatenKnoop& S = *FNodes[j - 1];
        if (First)
            FMaxNodes[j - 1] = std::make_unique<TResultatenKnoop>();
        else if (!FMaxNodes[j - 1])
            FMaxNodes[j - 1] = CombinedNodeCopy(S);
        TResultatenKnoop& M = *FMaxNodes[j - 1];
        for (int k = kFirstCombinedNodeValue; k < TResultatenKnoop::ValueCount; ++k)
            merge(S.At(k), M.At(k), P->At(k), Q->At(k));
    }
}

void TResultatenReeks::AddScaled(const TResultatenReeks& Other, double Factor)
{
    if (Other.BarCount() != BarCount() || Other.NodeCount() != NodeCount())
        return;
    bool Becoming = false;
    const bool keepPeaks = PeaksKnown() && Other.PeaksKnown();
    if (!FIsEnvelope) {
        Becoming = Other.FIsEnvelope;
        if (Becoming && keepPeaks)
            KeepOwnPeaks();
        SetEnvelope(Other.FIsEnvelope);
        FShearIsSlope = FShearIsSlope && Other.FShearIsSlope;
    }
    if (FIsEnvelope && !keepPeaks)
        ForgetPeaks();
    // A negative factor turns an interval round: -[a, b] is [-b, -a]. Adding Factor x the minima to the
    // minima would put the first set above the second, and a later envelope would lose the range.
    const bool turn = Factor < 0 && Other.FIsEnvelope;

    for (int32_t i = 1; i <= BarCount(); ++i) {
        const bool wasZero = !FBars[i - 1];
        if (!FBars[i - 1])
            FBars[i - 1] = std::make_unique<TResultatenStaaf>();
        TResultatenStaaf& S = *FBars[i - 1];
        TResultatenStaaf* M = nullptr;
        if (FIsEnvelope) {
            if (Becoming || !FMaxBars[i - 1])
                FMaxBars[i - 1] = std::make_unique<TResultatenStaaf>(S);
            M = FMaxBars[i - 1].get();
        }
        const TResultatenStaaf* A = Other.BarAt(i);
        if (!A)
            continue;
        const TResultatenStaaf* B = Other.FIsEnvelope && Other.MaxBarAt(i) ? Other.MaxBarAt(i) : A;
        const TResultatenStaaf& toFirst = turn ? *B : *A;
        const TResultatenStaaf& toSecond = turn ? *A : *B;
        AddLoadsOf(i, Other, Factor, wasZero);
        AddTermToPeaks(i, Other, Factor, Factor);
        for (int q = 0; q < TResultatenStaaf::QuantityCount; ++q)
            for (int s = 1; s <= TResultatenStaaf::StationCount; ++s) {
                S.At(q, s) += Factor * toFirst.At(q, s);
                if (M)
                    M->At(q, s) += Factor * toSecond.At(q, s);
            }
        DropCoveredPeaks(i);
    }

    for (int32_t j = 1; j <= NodeCount(); ++j) {
        const TResultatenKnoop* A = Other.NodeAt(j);
        const TResultatenKnoop* B = Other.FIsEnvelope ? Other.MaxNodeAt(j) : A;
        if (!FNodes[j - 1] && A)
            FNodes[j - 1] = std::make_unique<TResultatenKnoop>();
        TResultatenKnoop* S = FNodes[j - 1].get();
        TResultatenKnoop* M = nullptr;
        if (FIsEnvelope && S) {
            if (Becoming || (!FMaxNodes[j - 1] && A && B))
                FMaxNodes[j - 1] = CombinedNodeCopy(*S);
            M = FMaxNodes[j - 1].get();
        }
        if (!A || !B || !S)
            continue;
        const TResultatenKnoop& toFirst = turn ? *B : *A;
        const TResultatenKnoop& toSecond = turn ? *A : *B;
        for (int k = kFirstCombinedNodeValue; k < TResultatenKnoop::ValueCount; ++k) {
            S->At(k) += Factor * toFirst.At(k);
            if (M)
                M->At(k) += Factor * toSecond.At(k);
        }
    }
}

void TResultatenReeks::AddScaledSum(const std::vector<std::pair<const TResultatenReeks*, double>>& Terms,
                                    const std::vector<int32_t>* OnlyBars)
{
    bool plain = !FIsEnvelope;
    for (const auto& [series, factor] : Terms)
        plain = plain && series && !series->FIsEnvelope && series->BarCount() == BarCount() &&
                series->NodeCount() == NodeCount();
    if (!plain) {
        for (const auto& [series, factor] : Terms)
            if (series)
                AddScaled(*series, factor);
        return;
    }
    if (Terms.empty())
        return;
    SetEnvelope(false);
    for (const auto& [series, factor] : Terms)
        FShearIsSlope = FShearIsSlope && series->FShearIsSlope;
    // Each value takes its terms in the order of Terms, as the calls of AddScaled would add them.
    const auto addBar = [&](int32_t i) {
        bool zero = !FBars[i - 1];
        if (!FBars[i - 1])
            FBars[i - 1] = std::make_unique<TResultatenStaaf>();
        TResultatenStaaf& S = *FBars[i - 1];
        for (const auto& [series, factor] : Terms) {
            const TResultatenStaaf* A = series->BarAt(i);
            if (!A)
                continue;
            AddLoadsOf(i, *series, factor, zero);
            zero = false;
            for (int q = 0; q < TResultatenStaaf::QuantityCount; ++q)
                for (int s = 1; s <= TResultatenStaaf::StationCount; ++s)
                    S.At(q, s) += factor * A->At(q, s);
        }
    };
    if (OnlyBars) {
        for (const int32_t i : *OnlyBars)
            if (i >= 1 && i <= BarCount())
                addBar(i);
        return;
    }
    for (int32_t i = 1; i <= BarCount(); ++i)
        addBar(i);
    for (int32_t j = 1; j <= NodeCount(); ++j)
        for (const auto& [series, factor] : Terms) {
            const TResultatenKnoop* A = series->NodeAt(j);
            if (!A)
                continue;
            if (!FNodes[j - 1])
                FNodes[j - 1] = std::make_unique<TResultatenKnoop>();
            TResultatenKnoop& S = *FNodes[j - 1];
            for (int k = kFirstCombinedNodeValue; k < TResultatenKnoop::ValueCount; ++k)
                S.At(k) += factor * A->At(k);
        }
}

void TResultatenReeks::Assign(const TResultatenReeks& Other)
{
    if (&Other == this)
        return;
    FIsEnvelope = Other.FIsEnvelope;
    if (!Other.FName.empty())
        FName = Other.FName;
    DeepCopy(FBars, Other.FBars);
    DeepCopy(FNodes, Other.FNodes);
    DeepCopy(FMaxBars, Other.FMaxBars);
    DeepCopy(FMaxNodes, Other.FMaxNodes);
    FShearIsSlope = Other.FShearIsSlope;
    FPeaksKept = Other.FPeaksKept;
    FPeaks = Other.FPeaks;
    FSlopes = Other.FSlopes;
    FBoundLoadsZero = Other.FBoundLoadsZero;
    FBoundLoads.clear();
    FBoundLoads.resize(Other.FBoundLoads.size());
    for (size_t i = 0; i < FBoundLoads.size(); ++i)
        if (Other.FBoundLoads[i])
            FBoundLoads[i] = std::make_unique<TBarBoundLoads>(*Other.FBoundLoads[i]);
    FLoads.clear();
    FLoads.resize(Other.FLoads.size());
    for (size_t i = 0; i < FLoads.size(); ++i)
        if (Other.FLoads[i])
            FLoads[i] = std::make_unique<TBarLoads>(*Other.FLoads[i]);
}

void TResultatenReeks::Negate()
{
    for (auto* set : {&FBars, &FMaxBars})
        for (auto& bar : *set)
            if (bar)
                bar->Negate();
    for (auto* set : {&FNodes, &FMaxNodes})
        for (auto& node : *set)
            if (node)
                node->Negate();
    for (auto& loads : FLoads)
        if (loads)
            for (TDiagramLoads& diagram : loads->Diagram) {
                TDiagramLoads negated;
                negated.AddScaled(diagram, -1);
                diagram = std::move(negated);
            }
    if (!FIsEnvelope)
        return;
    // -[min, max] is [-max, -min]: the first set again holds the minima.
    for (size_t i = 0; i < FBars.size() && i < FMaxBars.size(); ++i)
        std::swap(FBars[i], FMaxBars[i]);
    for (size_t j = 0; j < FNodes.size() && j < FMaxNodes.size(); ++j)
        std::swap(FNodes[j], FMaxNodes[j]);
    for (TBarStretchPeaks& bar : FPeaks)
        for (auto& moment : bar)
            for (TStretchPeaks& peaks : moment) {
                std::swap(peaks.Lower, peaks.Upper);
                peaks.Lower.Moment = -peaks.Lower.Moment;
                peaks.Upper.Moment = -peaks.Upper.Moment;
            }
    for (TBarBoundSlopes& bar : FSlopes)
        for (auto& moment : bar)
            for (auto& bounds : moment) {
                std::swap(bounds[0], bounds[1]);
                for (TBoundSlopes& bound : bounds)
                    bound = {-bound.A, -bound.B};
            }
    for (auto& bar : FBoundLoads)
        if (bar)
            for (size_t i = 0; i < bar->size(); i += 2) {
                std::swap((*bar)[i], (*bar)[i + 1]);
                (*bar)[i] = ScaledLoads((*bar)[i], -1);
                (*bar)[i + 1] = ScaledLoads((*bar)[i + 1], -1);
            }
}

void TResultatenReeks::ScaleDisplacements(double Factor)
{
    for (auto* set : {&FBars, &FMaxBars})
        for (auto& bar : *set)
            if (bar)
                bar->ScaleDisplacements(Factor);
    for (auto* set : {&FNodes, &FMaxNodes})
        for (auto& node : *set)
            if (node)
                node->ScaleDisplacements(Factor);
}

void TResultatenReeks::SquareValues()
{
    FShearIsSlope = false;
    ForgetPeaks();
    for (auto& loads : FLoads)
        loads.reset();
    for (auto* set : {&FBars, &FMaxBars})
        for (auto& bar : *set)
            if (bar)
                bar->SquareValues();
    for (auto* set : {&FNodes, &FMaxNodes})
        for (auto& node : *set)
            if (node)
                node->SquareValues();
}

void TResultatenReeks::SqrtValues()
{
    FShearIsSlope = false;
    ForgetPeaks();
    for (auto& loads : FLoads)
        loads.reset();
    for (auto* set : {&FBars, &FMaxBars})
        for (auto& bar : *set)
            if (bar)
                bar->SqrtValues();
    for (auto* set : {&FNodes, &FMaxNodes})
        for (auto& node : *set)
            if (node)
                node->SqrtValues();
}

double TResultatenReeks::MaxDisplacement() const
{
    if (FIsEnvelope)
        return -1.0;
    double largest = 0.0;
    for (const auto& bar : FBars) {
        if (!bar)
            continue;
        for (int s = 1; s <= TResultatenStaaf::StationCount; ++s) {
            const double d1 = bar->At(brqDisplacement1, s);
            const double d2 = bar->At(brqDisplacement2, s);
            const double d3 = bar->At(brqDisplacement3, s);
            largest = std::max(largest, std::sqrt(d1 * d1 + d2 * d2 + d3 * d3));
        }
    }
    return largest;
}

double TResultatenReeks::MaxDisplacementComponent() const
{
    double largest = 0.0;
    for (const auto& bar : FIsEnvelope ? FMaxBars : FBars) {
        if (!bar)
            continue;
        for (int q = brqDisplacement1; q <= brqDisplacement3; ++q)
            for (int s = 1; s <= TResultatenStaaf::StationCount; ++s)
                largest = std::max(largest, std::fabs(bar->At(q, s)));
    }
    return largest;
}

void TResultatenReeks::SaveToFile(BlockFile& F) const
{
    WriteByteToFile(F, FIsEnvelope ? 1 : 0);
    WriteStringToFile(F, FName);
    WriteBarSlots(F, FBars);
    WriteNodeSlots(F, FNodes);
    // A plain series ends with two empty second-set counts.
    static const decltype(FMaxBars) noBars;
    static const decltype(FMaxNodes) noNodes;
    WriteBarSlots(F, FIsEnvelope ? FMaxBars : noBars);
    WriteNodeSlots(F, FIsEnvelope ? FMaxNodes : noNodes);
}

bool TResultatenReeks::ValuesFitStoredForm() const
{
    const auto fit = [](const auto& list) {
        return std::all_of(list.begin(), list.end(), [](const auto& r) { return !r || r->FitsStoredForm(); });
    };
    return fit(FBars) && fit(FNodes) && fit(FMaxBars) && fit(FMaxNodes);
}

void TResultatenReeks::LoadFromFile(BlockFile& F, int32_t Version)
{
    uint8_t envelope = 0;
    ReadByteFromFile(F, envelope);
    SetEnvelope(envelope != 0);
    ReadStringFromFile(F, FName);

    SetBarCount(ReadSlotCount(F, TResultatenStaaf::RecordSize));
    ReadBarRecords(F, FBars);
    SetNodeCount(ReadSlotCount(F, 4));
    ReadNodeRecords(F, Version, FNodes);

    // The second set has the shape of the first in an envelope and is empty in a plain series; any other
    // count would leave slots that the series operations cannot pair.
    const int32_t maxBars = ReadSlotCount(F, TResultatenStaaf::RecordSize);
    if (maxBars != (FIsEnvelope ? BarCount() : 0))
        throw EInOutError(kReadBeyondEndOfFile);
    ReadBarRecords(F, FMaxBars);
    const int32_t maxNodes = ReadSlotCount(F, 4);
    if (maxNodes != (FIsEnvelope ? NodeCount() : 0))
        throw EInOutError(kReadBeyondEndOfFile);
    ReadNodeRecords(F, Version, FMaxNodes);
    // The file holds the stations alone: an envelope read back has no peaks between them until the list
    // stored beside the series gives them (LoadPeaksFromFile).
    FShearIsSlope = true;
    ForgetPeaks();
}

namespace {

// One stored peak: bar, moment, stretch, side, place and moment.
constexpr int64_t kStoredPeakSize = 4 + 1 + 1 + 1 + 8 + 8;

} // namespace

void TResultatenReeks::SavePeaksToFile(BlockFile& F) const
{
    const bool known = HasKeptPeaks();
    int32_t count = 0;
    if (known)
        for (const TBarStretchPeaks& bar : FPeaks)
            for (const auto& moment : bar)
                for (const TStretchPeaks& stretch : moment)
                    count += (stretch.Lower.Found ? 1 : 0) + (stretch.Upper.Found ? 1 : 0);
    WriteIntegerToFile(F, count);
    if (!known)
        return;
    for (size_t b = 0; b < FPeaks.size(); ++b)
        for (size_t m = 0; m < 2; ++m)
            for (size_t k = 0; k < 10; ++k)
                for (uint8_t side = 0; side < 2; ++side) {
                    const TStretchPeak& p = side ? FPeaks[b][m][k].Upper : FPeaks[b][m][k].Lower;
                    if (!p.Found)
                        continue;
                    WriteIntegerToFile(F, static_cast<int32_t>(b + 1));
                    WriteByteToFile(F, static_cast<uint8_t>(m));
                    WriteByteToFile(F, static_cast<uint8_t>(k));
                    WriteByteToFile(F, side);
                    WriteDoubleToFile(F, p.At);
                    WriteDoubleToFile(F, p.Moment);
                }
}

void TResultatenReeks::LoadPeaksFromFile(BlockFile& F, bool Take)
{
    int32_t count = 0;
    ReadIntegerFromFile(F, count);
    if (count < 0 || F.Remaining() < count * kStoredPeakSize)
        throw EInOutError(kReadBeyondEndOfFile);
    bool fits = Take && FIsEnvelope;
    std::vector<TBarStretchPeaks> peaks(fits ? FBars.size() : 0);
    for (int32_t i = 0; i < count; ++i) {
        int32_t bar = 0;
        uint8_t m = 0, k = 0, side = 0;
        double at = 0, moment = 0;
        ReadIntegerFromFile(F, bar);
        ReadByteFromFile(F, m);
        ReadByteFromFile(F, k);
        ReadByteFromFile(F, side);
        ReadDoubleFromFile(F, at);
        ReadDoubleFromFile(F, moment);
        if (!fits)
            continue;
        // The place is a distance into the stretch (the drawing keeps it inside); the list may belong to
        // another structure's bars, so the bar's length is not at hand here.
        if (bar < 1 || bar > BarCount() || m > 1 || k > 9 || side > 1 || !std::isfinite(at) || at < 0 ||
            !std::isfinite(moment) || std::fabs(moment) > std::numeric_limits<float>::max()) {
            fits = false;
            continue;
        }
        TStretchPeaks& stretchPeaks = peaks[static_cast<size_t>(bar - 1)][m][k];
        (side ? stretchPeaks.Upper : stretchPeaks.Lower) = {true, static_cast<float>(at), moment};
    }
    if (!fits)
        return;
    FPeaks = std::move(peaks);
    // Which diagram each bound follows is not stored: a later fold keeps bounds, as for records set by hand.
    constexpr float kUnknown = std::numeric_limits<float>::quiet_NaN();
    TBarBoundSlopes unknown;
    for (auto& moment : unknown)
        for (auto& stretch : moment)
            stretch.fill({kUnknown, kUnknown});
    FSlopes.assign(FBars.size(), unknown);
    FBoundLoads.clear();
    FBoundLoadsZero = false;
    FPeaksKept = true;
    for (int32_t b = 1; b <= BarCount(); ++b)
        DropCoveredPeaks(b);
}

} // namespace veltrik
