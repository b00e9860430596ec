#pragma once
// A one-storey spatial frame and an independent stiffness calculation of it: four columns on clamped feet,
// beams round the top, line loads on the beams along x and a corner load along x; the calculation solves
// the 24 freedoms of the four tops directly (or, with a floor diaphragm, slaves them to the floor's rigid
// turn), written here without the program's analysis. The vertical axis is y; a node load's y value
// points down.

#include "AnalysisDriverFixture.h"

#include <array>
#include <cmath>
#include <vector>

namespace veltrik::test::one_storey_frame {

constexpr double kFrameE = 2.1e8; // kN/m2
constexpr double kFrameNu = 0.3;
constexpr double kFrameG = kFrameE / (2 * (1 + kFrameNu));
constexpr double kStorey = 4.0;      // m, column height
constexpr double kSpanX = 6.0;       // m, beams along x
constexpr double kSpanZ = 4.0;       // m, beams along z
constexpr double kBeamLoad = 10.0;   // kN/m down on the beams along x
constexpr double kCornerLoad = 10.0; // kN along +x at the top corner (0, H, Lz)

// Table values of the two rolled sections (m, m2, m4): area, inertia about the strong and the weak axis,
// torsion constant.
struct TProps {
    double A, Iy, Iz, It;
};
constexpr TProps kColumn{5383e-6, 3692e-8, 1336e-8, 20.98e-8}; // HE 200 A
constexpr TProps kBeam{5381e-6, 8356e-8, 603.8e-8, 20.12e-8};  // IPE 300

inline TTestSection SectionOf(const char* Name, const TProps& p)
{
    TTestSection s;
    s.Name = Name;
    s.A = p.A * 1e6;
    s.Iy = p.Iy * 1e12;
    s.Iz = p.Iz * 1e12;
    s.It = p.It * 1e12;
    s.E = kFrameE;
    s.Nu = kFrameNu;
    return s;
}

using TVec = std::array<double, 3>;

// The top corners in order; the feet lie below them at y = 0.
inline const std::array<TVec, 4> kTops{TVec{0, kStorey, 0}, TVec{kSpanX, kStorey, 0}, TVec{kSpanX, kStorey, kSpanZ},
                                       TVec{0, kStorey, kSpanZ}};

// --- The independent calculation ----------------------------------------------------------------------

// A member along a global axis p from A to A + L e_p, in global freedoms (u_x, u_y, u_z, theta_x, theta_y,
// theta_z of A, then of B). InertiaAbout[a] is the inertia for bending about the global axis a.
struct TMember {
    int A = -1, B = -1; // top node index 0..3, or -1 for a clamped foot
    int Axis = 0;
    double L = 0, Area = 0, Torsion = 0;
    std::array<double, 3> InertiaAbout{};
    std::array<double, 3> LineLoad{}; // kN/m, global
};

using TMatrix12 = std::array<std::array<double, 12>, 12>;

// Euler-Bernoulli beam terms: bending with the translation along t and the rotation about a,
// sign s = (e_p x e_t) . e_a.
inline TMatrix12 MemberStiffness(const TMember& m)
{
    TMatrix12 k{};
    const int p = m.Axis;
    const double L = m.L;
    auto couple = [&k](int i, int j, double v) {
        k[static_cast<size_t>(i)][static_cast<size_t>(j)] += v;
        if (i != j)
            k[static_cast<size_t>(j)][static_cast<size_t>(i)] += v;
    };
    const double ea = kFrameE * m.Area / L, gj = kFrameG * m.Torsion / L;
    couple(p, p, ea), couple(6 + p, 6 + p, ea), couple(p, 6 + p, -ea);
    couple(3 + p, 3 + p, gj), couple(9 + p, 9 + p, gj), couple(3 + p, 9 + p, -gj);
    for (int t = 0; t < 3; ++t) {
        if (t == p)
            continue;
        const int a = 3 - p - t;
        // (e_p x e_t) . e_a is +1 for a cyclic order (p, t, a), else -1.
        const double s = (t - p + 3) % 3 == 1 ? 1.0 : -1.0;
        const double EI = kFrameE * m.InertiaAbout[static_cast<size_t>(a)];
        const double k1 = 12 * EI / (L * L * L), k2 = s * 6 * EI / (L * L), k3 = 4 * EI / L, k4 = 2 * EI / L;
        couple(t, t, k1), couple(6 + t, 6 + t, k1), couple(t, 6 + t, -k1);
        couple(t, 3 + a, k2), couple(t, 9 + a, k2), couple(6 + t, 3 + a, -k2), couple(6 + t, 9 + a, -k2);
        couple(3 + a, 3 + a, k3), couple(9 + a, 9 + a, k3), couple(3 + a, 9 + a, k4);
    }
    return k;
}

// The end loads that hold a uniform line load with both ends clamped: w L / 2 along t at each end and
// s w L^2 / 12 about a at A, its negative at B.
inline std::array<double, 12> FixedEndLoads(const TMember& m)
{
    std::array<double, 12> f{};
    const int p = m.Axis;
    for (int t = 0; t < 3; ++t) {
        const double w = m.LineLoad[static_cast<size_t>(t)];
        if (t == p || w == 0)
            continue;
        const int a = 3 - p - t;
        const double s = (t - p + 3) % 3 == 1 ? 1.0 : -1.0;
        f[static_cast<size_t>(t)] += w * m.L / 2;
        f[static_cast<size_t>(6 + t)] += w * m.L / 2;
        f[static_cast<size_t>(3 + a)] += s * w * m.L * m.L / 12;
        f[static_cast<size_t>(9 + a)] -= s * w * m.L * m.L / 12;
    }
    return f;
}

inline std::vector<double> SolveDense(std::vector<std::vector<double>> K, std::vector<double> F)
{
    const size_t n = F.size();
    for (size_t c = 0; c < n; ++c) {
        size_t pivot = c;
        for (size_t r = c + 1; r < n; ++r)
            if (std::fabs(K[r][c]) > std::fabs(K[pivot][c]))
                pivot = r;
        std::swap(K[c], K[pivot]);
        std::swap(F[c], F[pivot]);
        for (size_t r = c + 1; r < n; ++r) {
            const double f = K[r][c] / K[c][c];
            for (size_t j = c; j < n; ++j)
                K[r][j] -= f * K[c][j];
            F[r] -= f * F[c];
        }
    }
    std::vector<double> x(n);
    for (size_t r = n; r-- > 0;) {
        double s = F[r];
        for (size_t j = r + 1; j < n; ++j)
            s -= K[r][j] * x[j];
        x[r] = s / K[r][r];
    }
    return x;
}

struct TReference {
    std::array<std::array<double, 6>, 4> Top{};    // displacements of the top nodes
    std::vector<std::array<double, 12>> EndForces; // per member: K d - fixed-end loads
};

// Members in the order the test gives the program its bars: the columns, then the beams 0-1, 3-2 (along
// x, loaded) and 1-2, 0-3 (along z).
inline std::vector<TMember> Members(bool Gravity)
{
    std::vector<TMember> members;
    for (int c = 0; c < 4; ++c) {
        TMember m;
        m.A = -1, m.B = c, m.Axis = 1, m.L = kStorey, m.Area = kColumn.A, m.Torsion = kColumn.It;
        m.InertiaAbout = {kColumn.Iz, 0, kColumn.Iy}; // the web lies in the x-y plane
        members.push_back(m);
    }
    const int beams[4][2] = {{0, 1}, {3, 2}, {1, 2}, {0, 3}};
    for (const auto& b : beams) {
        TMember m;
        m.A = b[0], m.B = b[1];
        m.Axis = kTops[static_cast<size_t>(b[1])][0] != kTops[static_cast<size_t>(b[0])][0] ? 0 : 2;
        m.L = m.Axis == 0 ? kSpanX : kSpanZ;
        m.Area = kBeam.A, m.Torsion = kBeam.It;
        if (m.Axis == 0)
            m.InertiaAbout = {0, kBeam.Iz, kBeam.Iy};
        else
            m.InertiaAbout = {kBeam.Iy, kBeam.Iz, 0};
        if (Gravity && m.Axis == 0)
            m.LineLoad = {0, -kBeamLoad, 0};
        members.push_back(m);
    }
    return members;
}

// The frame solved directly: 24 freedoms of the top nodes, or with the floor 15 (U, W, Phi and u_y,
// theta_x, theta_z of each node) through d = T r.
inline TReference SolveReference(bool Gravity, bool WithFloor)
{
    const std::vector<TMember> members = Members(Gravity);
    std::vector<std::vector<double>> K(24, std::vector<double>(24, 0.0));
    std::vector<double> F(24, 0.0);
    for (const TMember& m : members) {
        const TMatrix12 k = MemberStiffness(m);
        const std::array<double, 12> f = FixedEndLoads(m);
        const int ends[2] = {m.A, m.B};
        for (int i = 0; i < 12; ++i) {
            const int ni = ends[i / 6];
            if (ni < 0)
                continue;
            const size_t gi = static_cast<size_t>(6 * ni + i % 6);
            F[gi] += f[static_cast<size_t>(i)];
            for (int j = 0; j < 12; ++j) {
                const int nj = ends[j / 6];
                if (nj >= 0)
                    K[gi][static_cast<size_t>(6 * nj + j % 6)] += k[static_cast<size_t>(i)][static_cast<size_t>(j)];
            }
        }
    }
    if (!Gravity)
        F[6 * 3 + 0] += kCornerLoad; // along +x at node 3, (0, H, Lz)

    std::vector<double> d(24, 0.0);
    if (!WithFloor) {
        d = SolveDense(K, F);
    } else {
        const size_t nr = 15;
        std::vector<std::vector<double>> T(24, std::vector<double>(nr, 0.0));
        for (size_t n = 0; n < 4; ++n) {
            const double x = kTops[n][0], z = kTops[n][2];
            T[6 * n + 0][0] = 1, T[6 * n + 0][2] = z;  // u_x = U + Phi z
            T[6 * n + 2][1] = 1, T[6 * n + 2][2] = -x; // u_z = W - Phi x
            T[6 * n + 4][2] = 1;                       // theta_y = Phi
            T[6 * n + 1][3 + 3 * n] = 1;
            T[6 * n + 3][4 + 3 * n] = 1;
            T[6 * n + 5][5 + 3 * n] = 1;
        }
        std::vector<std::vector<double>> Kr(nr, std::vector<double>(nr, 0.0));
        std::vector<double> Fr(nr, 0.0);
        for (size_t i = 0; i < 24; ++i)
            for (size_t a = 0; a < nr; ++a) {
                if (T[i][a] == 0)
                    continue;
                Fr[a] += T[i][a] * F[i];
                for (size_t j = 0; j < 24; ++j)
                    for (size_t b = 0; b < nr; ++b)
                        Kr[a][b] += T[i][a] * K[i][j] * T[j][b];
            }
        const std::vector<double> r = SolveDense(Kr, Fr);
        for (size_t i = 0; i < 24; ++i)
            for (size_t a = 0; a < nr; ++a)
                d[i] += T[i][a] * r[a];
    }

    TReference ref;
    for (size_t n = 0; n < 4; ++n)
        for (size_t c = 0; c < 6; ++c)
            ref.Top[n][c] = d[6 * n + c];
    for (const TMember& m : members) {
        const TMatrix12 k = MemberStiffness(m);
        const std::array<double, 12> f = FixedEndLoads(m);
        std::array<double, 12> de{};
        const int ends[2] = {m.A, m.B};
        for (int i = 0; i < 12; ++i)
            if (ends[i / 6] >= 0)
                de[static_cast<size_t>(i)] = d[static_cast<size_t>(6 * ends[i / 6] + i % 6)];
        std::array<double, 12> e{};
        for (size_t i = 0; i < 12; ++i) {
            e[i] = -f[i];
            for (size_t j = 0; j < 12; ++j)
                e[i] += k[i][j] * de[j];
        }
        ref.EndForces.push_back(e);
    }
    return ref;
}

inline TVec Cross(const TVec& a, const TVec& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The frame in the program's tables: feet 1-4 (clamped), tops 5-8, bars in the order of Members(); group 1
// the line loads on the beams along x, group 2 the corner load at node 8; combinations "G" and "W" of one
// group each.
inline void BuildFrame()
{
    for (const TVec& t : kTops)
        Fix(AddModelNode(t[0], 0, t[2]));
    for (const TVec& t : kTops)
        AddModelNode(t[0], t[1], t[2]);
    const TTestSection column = SectionOf("HE 200 A", kColumn), beam = SectionOf("IPE 300", kBeam);
    for (int c = 0; c < 4; ++c)
        AddBar(1 + c, 5 + c, column);
    const int beams[4][2] = {{0, 1}, {3, 2}, {1, 2}, {0, 3}};
    for (int i = 0; i < 4; ++i) {
        const int32_t bar = AddBar(5 + beams[i][0], 5 + beams[i][1], beam);
        if (i < 2) // the beams along x
            AddBarLoad(bar, 1, 'y', 0, 0, kBeamLoad, kBeamLoad);
    }
    AddNodeLoad(8, 2, 'p', kCornerLoad, 0, 0);
    AddCombination("G", {{1, 1.0}});
    AddCombination("W", {{2, 1.0}});
}

} // namespace veltrik::test::one_storey_frame
