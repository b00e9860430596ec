#include "design/FrameCriticalLoad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

#include "analysis/BandCholesky.h"
#include "base/Real48.h"
#include "model/BarOrientation.h"
#include "model/BarSectionRecord.h"
#include "model/ByteImage.h"
#include "model/SectionAtStation.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

// A support value below this holds the freedom; above 0 it is a spring.
constexpr double kRestrained = -0.0001;
// No critical factor is looked for beyond this.
constexpr double kLargestFactor = 1e12;

double ModulusOf(const TBarRecord& bar)
{
    return Real48ToDouble(byteimage::GetReal48(bar.Section.Bytes, TFixedSectionRecord::kMaterial +
                                                                        TFixedMaterialRecord::kValues));
}

struct TElement {
    std::array<int32_t, 6> Dofs{}; // ux, uy, rz at each end; -1 held
    double C = 1, S = 0, L = 0, EA = 0, EI = 0;
    bool Truss = false;
    int32_t Bar = 0;
    double T0 = 0, T1 = 1; // where the piece lies along its bar
};

// The 6 x 6 stiffness (Geometric false) or geometric stiffness for a unit compression (true) of an
// element in global axes.
std::array<std::array<double, 6>, 6> ElementMatrix(const TElement& e, bool Geometric)
{
    std::array<std::array<double, 6>, 6> k{};
    const double L = e.L;
    if (!Geometric) {
        const double a = e.EA / L;
        k[0][0] = k[3][3] = a;
        k[0][3] = k[3][0] = -a;
        if (!e.Truss) {
            const double b = e.EI / (L * L * L);
            const double v[4][4] = {{12 * b, 6 * L * b, -12 * b, 6 * L * b},
                                    {6 * L * b, 4 * L * L * b, -6 * L * b, 2 * L * L * b},
                                    {-12 * b, -6 * L * b, 12 * b, -6 * L * b},
                                    {6 * L * b, 2 * L * L * b, -6 * L * b, 4 * L * L * b}};
            const int at[4] = {1, 2, 4, 5};
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j)
                    k[static_cast<size_t>(at[i])][static_cast<size_t>(at[j])] = v[i][j];
        }
    } else if (e.Truss) {
        // A compressed bar pinned at both ends pushes its ends apart as they move across it.
        k[1][1] = k[4][4] = 1 / L;
        k[1][4] = k[4][1] = -1 / L;
    } else {
        const double g = 1 / (30 * L);
        const double v[4][4] = {{36 * g, 3 * L * g, -36 * g, 3 * L * g},
                                {3 * L * g, 4 * L * L * g, -3 * L * g, -L * L * g},
                                {-36 * g, -3 * L * g, 36 * g, -3 * L * g},
                                {3 * L * g, -L * L * g, -3 * L * g, 4 * L * L * g}};
        const int at[4] = {1, 2, 4, 5};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                k[static_cast<size_t>(at[i])][static_cast<size_t>(at[j])] = v[i][j];
    }
    // To global axes: local (u, v, r) = T (ux, uy, rz).
    std::array<std::array<double, 6>, 6> t{};
    for (int n = 0; n < 2; ++n) {
        const size_t o = static_cast<size_t>(3 * n);
        t[o][o] = e.C, t[o][o + 1] = e.S;
        t[o + 1][o] = -e.S, t[o + 1][o + 1] = e.C;
        t[o + 2][o + 2] = 1;
    }
    std::array<std::array<double, 6>, 6> kt{}, out{};
    for (size_t i = 0; i < 6; ++i)
        for (size_t j = 0; j < 6; ++j)
            for (size_t m = 0; m < 6; ++m)
                kt[i][j] += k[i][m] * t[m][j];
    for (size_t i = 0; i < 6; ++i)
        for (size_t j = 0; j < 6; ++j)
            for (size_t m = 0; m < 6; ++m)
                out[i][j] += t[m][i] * kt[m][j];
    return out;
}

} // namespace

struct TPlaneFrameBuckling::TImpl {
    std::vector<TElement> Elements;
    std::vector<std::pair<int32_t, double>> Springs;
    int32_t N = 0, W = 1;
    std::vector<double> K, Factor;
    bool Stable = false;

    size_t Offset(int32_t I, int32_t J) const // 0-based, J <= I
    {
        return static_cast<size_t>(I) * static_cast<size_t>(W) + static_cast<size_t>(J - I + W - 1);
    }
    void Add(std::vector<double>& Band, const TElement& e, const std::array<std::array<double, 6>, 6>& k,
             double f) const
    {
        for (size_t i = 0; i < 6; ++i) {
            const int32_t I = e.Dofs[i];
            if (I < 0)
                continue;
            for (size_t j = 0; j < 6; ++j) {
                const int32_t J = e.Dofs[j];
                if (J < 0 || J > I)
                    continue;
                Band[Offset(I, J)] += f * k[i][j];
            }
        }
    }
    bool PositiveDefinite(const std::vector<double>& G, double Alpha, std::vector<double>& Work) const
    {
        Work = K;
        for (size_t i = 0; i < Work.size(); ++i)
            Work[i] -= Alpha * G[i];
        return FactoriseBand(Work.data(), N, W, {}).Result == TBandFactorResult::Ok;
    }
    void Solve(std::vector<double>& x) const
    {
        SubstituteBand(Factor.data(), N, W, true, x.data());
        SubstituteBand(Factor.data(), N, W, false, x.data());
    }
};

int TPlaneFrameBuckling::InPlaneAxis(int32_t Bar)
{
    return InPlaneBendingAxis(Bar);
}

TPlaneFrameBuckling::TPlaneFrameBuckling(const std::vector<int32_t>& Pieces) : F(std::make_unique<TImpl>())
{
    // Nodes: the model's, then the inner nodes of the cut bars.
    struct TNode {
        double X = 0, Y = 0;
        std::array<double, 3> Support{}; // X, Y, rotation Z
    };
    std::vector<TNode> nodes(static_cast<size_t>(NodeCount));
    for (int32_t n = 1; n <= NodeCount; ++n) {
        const TNodeRecord& r = *NodeTable[n];
        nodes[static_cast<size_t>(n - 1)] = {r.X, r.Y, {r.Support[0], r.Support[1], r.Support[5]}};
    }
    struct TPiece {
        int32_t A = 0, B = 0; // node indices
        int32_t Bar = 0;
        bool HingeA = false, HingeB = false;
        double T0 = 0, T1 = 1;
    };
    std::vector<TPiece> pieces;
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord& bar = *BarTable[b];
        if (bar.StartNode < 1 || bar.StartNode > NodeCount || bar.EndNode < 1 || bar.EndNode > NodeCount)
            continue;
        const int32_t count =
            std::max<int32_t>(1, static_cast<size_t>(b) < Pieces.size() ? Pieces[static_cast<size_t>(b)] : 1);
        const int axis = InPlaneAxis(b);
        const double* release = axis == 0 ? bar.BendingReleaseY : bar.BendingReleaseZ;
        const TNode a = nodes[static_cast<size_t>(bar.StartNode - 1)], e = nodes[static_cast<size_t>(bar.EndNode - 1)];
        int32_t previous = bar.StartNode - 1;
        for (int32_t k = 1; k <= count; ++k) {
            int32_t next = bar.EndNode - 1;
            if (k < count) {
                const double t = static_cast<double>(k) / count;
                nodes.push_back({a.X + t * (e.X - a.X), a.Y + t * (e.Y - a.Y), {}});
                next = static_cast<int32_t>(nodes.size()) - 1;
            }
            TPiece p;
            p.A = previous, p.B = next, p.Bar = b;
            // A released end turns apart from its node (a hinge; a spring short of rigid counts as one).
            p.HingeA = k == 1 && release[0] < RigidEndSpring;
            p.HingeB = k == count && release[1] < RigidEndSpring;
            p.T0 = static_cast<double>(k - 1) / count, p.T1 = static_cast<double>(k) / count;
            pieces.push_back(p);
            previous = next;
        }
    }
    // Reverse Cuthill-McKee order of the nodes keeps the band narrow whatever order they were drawn in.
    const size_t nodeCount = nodes.size();
    std::vector<std::vector<int32_t>> adjacent(nodeCount);
    for (const TPiece& p : pieces) {
        adjacent[static_cast<size_t>(p.A)].push_back(p.B);
        adjacent[static_cast<size_t>(p.B)].push_back(p.A);
    }
    std::vector<int32_t> order;
    order.reserve(nodeCount);
    std::vector<bool> placed(nodeCount, false);
    const auto degree = [&adjacent](int32_t n) { return adjacent[static_cast<size_t>(n)].size(); };
    while (order.size() < nodeCount) {
        int32_t start = -1;
        for (size_t n = 0; n < nodeCount; ++n)
            if (!placed[n] && (start < 0 || degree(static_cast<int32_t>(n)) < degree(start)))
                start = static_cast<int32_t>(n);
        std::deque<int32_t> queue{start};
        placed[static_cast<size_t>(start)] = true;
        while (!queue.empty()) {
            const int32_t n = queue.front();
            queue.pop_front();
            order.push_back(n);
            std::vector<int32_t> next;
            for (const int32_t m : adjacent[static_cast<size_t>(n)])
                if (!placed[static_cast<size_t>(m)]) {
                    placed[static_cast<size_t>(m)] = true;
                    next.push_back(m);
                }
            std::sort(next.begin(), next.end(), [&](int32_t x, int32_t y) { return degree(x) < degree(y); });
            queue.insert(queue.end(), next.begin(), next.end());
        }
    }
    std::reverse(order.begin(), order.end());
    // Freedoms in that order; a hinged piece end gets a rotation of its own beside its node's.
    std::vector<std::vector<size_t>> hingesAt(nodeCount);
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].HingeA)
            hingesAt[static_cast<size_t>(pieces[i].A)].push_back(2 * i);
        if (pieces[i].HingeB)
            hingesAt[static_cast<size_t>(pieces[i].B)].push_back(2 * i + 1);
    }
    std::vector<std::array<int32_t, 3>> dofs(nodeCount, {-1, -1, -1});
    std::vector<int32_t> ownRotation(2 * pieces.size(), -1);
    int32_t next = 0;
    for (const int32_t n : order) {
        const TNode& node = nodes[static_cast<size_t>(n)];
        for (size_t k = 0; k < 3; ++k) {
            if (node.Support[k] < kRestrained)
                continue;
            dofs[static_cast<size_t>(n)][k] = next;
            if (node.Support[k] > 0)
                F->Springs.push_back({next, node.Support[k]});
            ++next;
        }
        for (const size_t end : hingesAt[static_cast<size_t>(n)])
            ownRotation[end] = next++;
    }
    F->N = next;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const TPiece& p = pieces[i];
        const TBarRecord& bar = *BarTable[p.Bar];
        const TNode &a = nodes[static_cast<size_t>(p.A)], &b = nodes[static_cast<size_t>(p.B)];
        TElement e;
        e.Bar = p.Bar, e.T0 = p.T0, e.T1 = p.T1;
        e.L = std::hypot(b.X - a.X, b.Y - a.Y);
        if (!(e.L > 0))
            continue;
        e.C = (b.X - a.X) / e.L, e.S = (b.Y - a.Y) / e.L;
        const TStoredSectionValues s = RecordStoredValues(bar.Section);
        const double E = ModulusOf(bar);
        e.EA = E * s.A / 1e6;
        e.EI = E * (InPlaneAxis(p.Bar) == 0 ? s.Iy : s.Iz) / 1e12;
        e.Truss = bar.TieRod != 0;
        const auto& da = dofs[static_cast<size_t>(p.A)];
        const auto& db = dofs[static_cast<size_t>(p.B)];
        e.Dofs = {da[0], da[1], p.HingeA ? ownRotation[2 * i] : da[2],
                  db[0], db[1], p.HingeB ? ownRotation[2 * i + 1] : db[2]};
        F->Elements.push_back(e);
    }
    int32_t width = 1;
    for (const TElement& e : F->Elements) {
        int32_t lo = F->N, hi = -1;
        for (const int32_t d : e.Dofs)
            if (d >= 0)
                lo = std::min(lo, d), hi = std::max(hi, d);
        if (hi >= 0)
            width = std::max(width, hi - lo + 1);
    }
    F->W = width;
    F->K.assign(static_cast<size_t>(F->N) * static_cast<size_t>(F->W), 0.0);
    for (const TElement& e : F->Elements)
        F->Add(F->K, e, ElementMatrix(e, false), 1.0);
    for (const auto& [d, k] : F->Springs)
        F->K[F->Offset(d, d)] += k;
    // A rotation no bar holds (every bar hinged there, or tie rods only) turns freely and moves nothing.
    for (int32_t d = 0; d < F->N; ++d)
        if (F->K[F->Offset(d, d)] == 0.0)
            F->K[F->Offset(d, d)] = 1.0;
    F->Factor = F->K;
    ++FFactorisations;
    F->Stable = F->N > 0 && FactoriseBand(F->Factor.data(), F->N, F->W, {}).Result == TBandFactorResult::Ok;
}

TPlaneFrameBuckling::~TPlaneFrameBuckling() = default;

bool TPlaneFrameBuckling::Stable() const
{
    return F->Stable;
}

TPlaneFrameBuckling::TAxialForces TPlaneFrameBuckling::EqualFloorLoads(const std::vector<int32_t>& Tops) const
{
    TAxialForces forces;
    forces.Start.assign(static_cast<size_t>(BarCount) + 1, 0.0);
    forces.End.assign(forces.Start.size(), 0.0);
    if (!F->Stable)
        return forces;
    std::vector<double> x(static_cast<size_t>(F->N), 0.0);
    std::vector<bool> loaded(static_cast<size_t>(NodeCount) + 1, false);
    for (const int32_t top : Tops)
        if (top >= 1 && top <= NodeCount)
            loaded[static_cast<size_t>(top)] = true;
    // The element that starts at a model node knows its freedoms: find the Y freedom of each loaded node.
    for (const TElement& e : F->Elements) {
        const TBarRecord& bar = *BarTable[e.Bar];
        const auto load = [&](int32_t Node, int32_t Dof) {
            if (Dof >= 0 && loaded[static_cast<size_t>(Node)]) {
                x[static_cast<size_t>(Dof)] = -1.0;
                loaded[static_cast<size_t>(Node)] = false;
            }
        };
        if (e.T0 == 0.0)
            load(bar.StartNode, e.Dofs[1]);
        if (e.T1 == 1.0)
            load(bar.EndNode, e.Dofs[4]);
    }
    F->Solve(x);
    for (const TElement& e : F->Elements) {
        const auto at = [&x](int32_t d) { return d >= 0 ? x[static_cast<size_t>(d)] : 0.0; };
        const double stretch = e.C * (at(e.Dofs[3]) - at(e.Dofs[0])) + e.S * (at(e.Dofs[4]) - at(e.Dofs[1]));
        const double compression = -e.EA / e.L * stretch;
        if (e.T0 == 0.0)
            forces.Start[static_cast<size_t>(e.Bar)] = compression;
        if (e.T1 == 1.0)
            forces.End[static_cast<size_t>(e.Bar)] = compression;
    }
    return forces;
}

double TPlaneFrameBuckling::CriticalFactor(const TAxialForces& Forces, double RelativeTolerance) const
{
    if (!F->Stable)
        return 0.0;
    std::vector<double> G(F->K.size(), 0.0);
    bool compressed = false;
    for (const TElement& e : F->Elements) {
        const size_t b = static_cast<size_t>(e.Bar);
        if (b >= Forces.Start.size() || b >= Forces.End.size())
            continue;
        const double t = (e.T0 + e.T1) / 2;
        const double P = (1 - t) * Forces.Start[b] + t * Forces.End[b];
        if (P == 0.0)
            continue;
        compressed = compressed || P > 0;
        F->Add(G, e, ElementMatrix(e, true), P);
    }
    if (!compressed)
        return 0.0;
    const int32_t N = F->N, W = F->W;
    std::vector<double> work;
    // Inverse iteration on K^-1 G: the Rayleigh quotient tends to the largest 1 / alpha, from below.
    std::vector<double> x(static_cast<size_t>(N)), y(x.size()), kx(x.size());
    for (int32_t i = 0; i < N; ++i)
        x[static_cast<size_t>(i)] = 1.0 + 0.5 * std::sin(0.7 * i);
    double mu = 0, previous = 0;
    for (int it = 0; it < 60; ++it) {
        MultiplyBand(G.data(), N, W, x.data(), y.data());
        F->Solve(y);
        MultiplyBand(G.data(), N, W, y.data(), kx.data());
        double gy = 0, ky = 0;
        for (size_t i = 0; i < y.size(); ++i)
            gy += y[i] * kx[i];
        MultiplyBand(F->K.data(), N, W, y.data(), kx.data());
        for (size_t i = 0; i < y.size(); ++i)
            ky += y[i] * kx[i];
        if (!(ky > 0))
            break;
        mu = gy / ky;
        double norm = 0;
        for (const double v : y)
            norm = std::max(norm, std::fabs(v));
        if (!(norm > 0))
            break;
        for (size_t i = 0; i < y.size(); ++i)
            x[i] = y[i] / norm;
        if (it > 2 && std::fabs(mu - previous) <= 1e-9 * std::fabs(mu))
            break;
        previous = mu;
    }
    const auto definite = [&](double alpha) {
        ++FFactorisations;
        return F->PositiveDefinite(G, alpha, work);
    };
    // The quotient bounds alpha from above; a bracket around it is made certain by the factorisations.
    double lo = 0, hi = 0;
    if (mu > 0) {
        const double estimate = 1 / mu, above = estimate * (1 + RelativeTolerance);
        if (definite(above)) {
            lo = above; // the iteration had not settled
        } else {
            hi = above;
            if (definite(estimate * (1 - RelativeTolerance)))
                return estimate;
        }
    }
    if (hi == 0) {
        hi = lo > 0 ? 4 * lo : 1.0;
        while (definite(hi)) {
            lo = hi;
            hi *= 4;
            if (hi > kLargestFactor)
                return 0.0;
        }
    } else {
        lo = hi;
        do {
            lo /= 1.5;
        } while (!definite(lo) && lo > hi * 1e-12);
    }
    while ((hi - lo) > RelativeTolerance * hi) {
        const double mid = (lo + hi) / 2;
        (definite(mid) ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

} // namespace veltrik
