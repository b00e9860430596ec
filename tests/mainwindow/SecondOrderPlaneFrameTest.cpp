// Second-order runs of plane frames: a pitched portal and a braced frame against a P-delta iteration of
// their own written here, and runs beyond the critical load, which say that the structure loses its
// stability (in its plane, or in space) and under what.

#include "AnalysisDriverFixture.h"
#include "EnglishTexts.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "analysis/ResultsState.h"
#include "analysis/TRekenhart.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenStaaf.h"

namespace veltrik::test {

namespace planeframe {

constexpr double E = 2.1e8; // kN/m2

// A frame in the plane XY as an engineer checks it by hand: three freedoms a node (u, v, theta), bars
// rigidly joined, the feet fixed, each bar cut into Pieces elements with the consistent geometric
// stiffness of their compression, the distributed loads (vertical, per length of bar, downwards) as the
// pieces' fixed-end forces. The P-delta iteration solves again with the compressions of the last solution
// until they settle; its pieces also carry the bowing of a bar between its ends (P-small-delta).
struct THandFrame {
    struct TBar {
        int A, B;
        double Area, I, q; // m2, m4, kN/m downwards
    };
    std::vector<std::array<double, 2>> Nodes;
    std::vector<bool> Fixed;
    std::vector<TBar> Bars;
    std::vector<std::array<double, 2>> NodeForces; // kN, x to the right and y upwards

    // The bending moment at each end of each bar (kNm, the end moment acting on the bar, anticlockwise
    // positive), [bar][end].
    std::vector<std::array<double, 2>> EndMoments(bool SecondOrder, int Pieces = 8) const
    {
        struct TPiece {
            int A, B, Bar;
            double L, c, s, EA, EI, q;
        };
        std::vector<std::array<double, 2>> xy = Nodes;
        std::vector<TPiece> pieces;
        std::vector<bool> fixed = Fixed;
        for (size_t b = 0; b < Bars.size(); ++b) {
            const TBar& bar = Bars[b];
            const auto a = Nodes[static_cast<size_t>(bar.A)], e = Nodes[static_cast<size_t>(bar.B)];
            const double dx = e[0] - a[0], dy = e[1] - a[1], L = std::hypot(dx, dy);
            int previous = bar.A;
            for (int k = 1; k <= Pieces; ++k) {
                int next = bar.B;
                if (k < Pieces) {
                    xy.push_back({a[0] + dx * k / Pieces, a[1] + dy * k / Pieces});
                    fixed.push_back(false);
                    next = static_cast<int>(xy.size()) - 1;
                }
                pieces.push_back(
                    {previous, next, static_cast<int>(b), L / Pieces, dx / L, dy / L, E * bar.Area, E * bar.I, bar.q});
                previous = next;
            }
        }
        const size_t n = 3 * xy.size();
        std::vector<double> P(pieces.size(), 0.0), u(n, 0.0);
        auto local = [](const TPiece& p, double N, double k[6][6]) {
            // u1 v1 t1 u2 v2 t2; N the compression.
            const double L = p.L, a = p.EA / L, b = p.EI / (L * L * L);
            const double g = N / (30 * L);
            const double m[4][4] = {
                {12 * b - 36 * g, 6 * L * b - 3 * L * g, -12 * b + 36 * g, 6 * L * b - 3 * L * g},
                {0, 4 * L * L * b - 4 * L * L * g, -6 * L * b + 3 * L * g, 2 * L * L * b + L * L * g},
                {0, 0, 12 * b - 36 * g, -6 * L * b + 3 * L * g},
                {0, 0, 0, 4 * L * L * b - 4 * L * L * g}};
            for (int i = 0; i < 6; ++i)
                for (int j = 0; j < 6; ++j)
                    k[i][j] = 0.0;
            k[0][0] = k[3][3] = a;
            k[0][3] = k[3][0] = -a;
            const int map[4] = {1, 2, 4, 5};
            for (int i = 0; i < 4; ++i)
                for (int j = i; j < 4; ++j)
                    k[map[i]][map[j]] = k[map[j]][map[i]] = m[i][j];
        };
        auto rotate = [](const TPiece& p, double T[6][6]) {
            for (int i = 0; i < 6; ++i)
                for (int j = 0; j < 6; ++j)
                    T[i][j] = 0.0;
            for (int e = 0; e < 2; ++e) {
                T[3 * e][3 * e] = p.c, T[3 * e][3 * e + 1] = p.s;
                T[3 * e + 1][3 * e] = -p.s, T[3 * e + 1][3 * e + 1] = p.c;
                T[3 * e + 2][3 * e + 2] = 1.0;
            }
        };
        // Fixed-end forces of the vertical load on a piece, local: wx along, wy across.
        auto fixedEnd = [](const TPiece& p, double f[6]) {
            const double wx = -p.q * p.s, wy = -p.q * p.c, L = p.L;
            const double v[6] = {wx * L / 2, wy * L / 2, wy * L * L / 12, wx * L / 2, wy * L / 2, -wy * L * L / 12};
            for (int i = 0; i < 6; ++i)
                f[i] = v[i];
        };
        auto dofs = [](const TPiece& p) {
            return std::array<size_t, 6>{3u * p.A, 3u * p.A + 1, 3u * p.A + 2, 3u * p.B, 3u * p.B + 1, 3u * p.B + 2};
        };
        for (int pass = 0; pass < 100; ++pass) {
            std::vector<double> K(n * n, 0.0), F(n, 0.0);
            for (size_t i = 0; i < NodeForces.size(); ++i)
                F[3 * i] += NodeForces[i][0], F[3 * i + 1] += NodeForces[i][1];
            for (size_t e = 0; e < pieces.size(); ++e) {
                double k[6][6], T[6][6], f[6];
                local(pieces[e], P[e], k);
                rotate(pieces[e], T);
                fixedEnd(pieces[e], f);
                const auto d = dofs(pieces[e]);
                for (int i = 0; i < 6; ++i) {
                    double fg = 0.0;
                    for (int r = 0; r < 6; ++r)
                        fg += T[r][i] * f[r];
                    F[d[i]] += fg;
                    for (int j = 0; j < 6; ++j) {
                        double s = 0.0;
                        for (int r = 0; r < 6; ++r)
                            for (int c = 0; c < 6; ++c)
                                s += T[r][i] * k[r][c] * T[c][j];
                        K[d[i] * n + d[j]] += s;
                    }
                }
            }
            for (size_t node = 0; node < xy.size(); ++node)
                if (fixed[node])
                    for (size_t r = 3 * node; r < 3 * node + 3; ++r) {
                        for (size_t c = 0; c < n; ++c)
                            K[r * n + c] = K[c * n + r] = 0.0;
                        K[r * n + r] = 1.0;
                        F[r] = 0.0;
                    }
            // Gauss elimination with partial pivoting.
            for (size_t c = 0; c < n; ++c) {
                size_t best = c;
                for (size_t r = c + 1; r < n; ++r)
                    if (std::fabs(K[r * n + c]) > std::fabs(K[best * n + c]))
                        best = r;
                for (size_t j = 0; j < n; ++j)
                    std::swap(K[c * n + j], K[best * n + j]);
                std::swap(F[c], F[best]);
                for (size_t r = c + 1; r < n; ++r) {
                    const double f = K[r * n + c] / K[c * n + c];
                    for (size_t j = c; j < n; ++j)
                        K[r * n + j] -= f * K[c * n + j];
                    F[r] -= f * F[c];
                }
            }
            for (size_t i = n; i-- > 0;) {
                double s = F[i];
                for (size_t j = i + 1; j < n; ++j)
                    s -= K[i * n + j] * u[j];
                u[i] = s / K[i * n + i];
            }
            if (!SecondOrder)
                break;
            double change = 0.0;
            for (size_t e = 0; e < pieces.size(); ++e) {
                const auto d = dofs(pieces[e]);
                const TPiece& p = pieces[e];
                const double stretch = p.c * (u[d[3]] - u[d[0]]) + p.s * (u[d[4]] - u[d[1]]);
                const double compression = -p.EA / p.L * stretch;
                change = std::max(change, std::fabs(compression - P[e]) / std::max(1.0, std::fabs(compression)));
                P[e] = compression;
            }
            if (change < 1e-12)
                break;
        }
        std::vector<std::array<double, 2>> moments(Bars.size());
        for (size_t e = 0; e < pieces.size(); ++e) {
            const TPiece& p = pieces[e];
            const bool first = e == 0 || pieces[e - 1].Bar != p.Bar;
            const bool last = e + 1 == pieces.size() || pieces[e + 1].Bar != p.Bar;
            if (!first && !last)
                continue;
            double k[6][6], T[6][6], f[6], ul[6];
            local(p, SecondOrder ? P[e] : 0.0, k);
            rotate(p, T);
            fixedEnd(p, f);
            const auto d = dofs(p);
            for (int r = 0; r < 6; ++r) {
                ul[r] = 0.0;
                for (int c = 0; c < 6; ++c)
                    ul[r] += T[r][c] * u[d[c]];
            }
            auto endForce = [&](int r) {
                double s = -f[r];
                for (int c = 0; c < 6; ++c)
                    s += k[r][c] * ul[c];
                return s;
            };
            if (first)
                moments[static_cast<size_t>(p.Bar)][0] = endForce(2);
            if (last)
                moments[static_cast<size_t>(p.Bar)][1] = endForce(5);
        }
        return moments;
    }
};

// HEA 300 and IPE 400 (mm2, mm4) as the program takes them, and in m for the hand frame.
TTestSection Hea300()
{
    TTestSection s;
    s.Name = "HEA 300", s.A = 11250, s.Iy = 18260e4, s.Iz = 6310e4, s.It = 85.17e4, s.Wy = 1260e3, s.Wz = 420.6e3;
    return s;
}
TTestSection Ipe400()
{
    TTestSection s;
    s.Name = "IPE 400", s.A = 8446, s.Iy = 23130e4, s.Iz = 1318e4, s.It = 51.08e4, s.Wy = 1156e3, s.Wz = 146.4e3;
    return s;
}
TTestSection Brace()
{
    TTestSection s;
    s.Name = "CHS 168.3x8", s.A = 4029, s.Iy = 1297e4, s.Iz = 1297e4, s.It = 2594e4, s.Wy = 154.1e3, s.Wz = 154.1e3;
    return s;
}

// The frame in the live tables and by hand alike; node numbers of the tables are 1 + the hand's.
struct TBoth {
    THandFrame Hand;
    void Node(double x, double y, bool fixed = false)
    {
        const int32_t n = AddModelNode(x, y, 0);
        if (fixed)
            Fix(n);
        Hand.Nodes.push_back({x, y});
        Hand.Fixed.push_back(fixed);
        Hand.NodeForces.push_back({0.0, 0.0});
    }
    void Bar(int a, int b, const TTestSection& s, double q = 0.0)
    {
        const int32_t bar = AddBar(a + 1, b + 1, s);
        if (q != 0.0)
            AddBarLoad(bar, 1, 'Y', 0, 0, q, q); // downwards, per length of bar
        Hand.Bars.push_back({a, b, s.A * 1e-6, s.Iy * 1e-12, q});
    }
    // A vertical force V at node a (downwards), in load group 1.
    void Down(int a, double V)
    {
        AddNodeLoad(a + 1, 1, 'p', 0, V, 0);
        Hand.NodeForces[static_cast<size_t>(a)][1] -= V;
    }
    // A horizontal force at node a (to the right), in load group 2.
    void Push(int a, double H)
    {
        AddNodeLoad(a + 1, 2, 'p', H, 0, 0);
        Hand.NodeForces[static_cast<size_t>(a)][0] += H;
    }
};

// A gable portal of span 20 m, eaves 6 m and a roof of 10 degrees on clamped feet: HEA 300 columns,
// IPE 400 rafters with q on them, and H at the left eaves. Bars: left column, left rafter, right rafter,
// right column.
void BuildGablePortal(TBoth& F, double q, double H)
{
    const double ridge = 6.0 + 10.0 * std::tan(10.0 * std::numbers::pi / 180.0);
    F.Node(0, 0, true);
    F.Node(0, 6);
    F.Node(10, ridge);
    F.Node(20, 6);
    F.Node(20, 0, true);
    F.Bar(0, 1, Hea300());
    F.Bar(1, 2, Ipe400(), q);
    F.Bar(2, 3, Ipe400(), q);
    F.Bar(3, 4, Hea300());
    F.Push(1, H);
}

// The gable portal with the rafters' load at their ends: q L / 2 at each eaves and q L at the ridge.
void BuildGablePortalLoadedAtItsNodes(TBoth& F, double q, double H)
{
    BuildGablePortal(F, 0.0, H);
    const double L = 10.0 / std::cos(10.0 * std::numbers::pi / 180.0);
    F.Down(1, q * L / 2);
    F.Down(2, q * L);
    F.Down(3, q * L / 2);
}

// Two bays of 6 m and two storeys of 4 m and 3.5 m on clamped feet, with a diagonal brace in the left bay
// of each storey (rigidly joined, as the program joins bars without releases); q on both beams of each
// floor and H at both left corners.
void BuildBracedFrame(TBoth& F, double q, double H)
{
    const double y[3] = {0, 4.0, 7.5};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            F.Node(6.0 * i, y[j], j == 0);
    auto at = [](int level, int column) { return 3 * level + column; };
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 3; ++i)
            F.Bar(at(j, i), at(j + 1, i), Hea300());
        for (int i = 0; i < 2; ++i)
            F.Bar(at(j + 1, i), at(j + 1, i + 1), Ipe400(), q);
        F.Bar(at(j, 0), at(j + 1, 1), Brace());
        F.Push(at(j + 1, 0), H);
    }
}

} // namespace planeframe

// The second-order moments of a plane frame are those of a P-delta iteration by hand in its plane: the
// program's one element a bar against the hand's eight pieces a bar. Both first-order runs agree to
// rounding, and so does the second-order effect itself (7 % of the moments of the portal) where the loads
// act at the nodes. A distributed load on a compressed bar has its fixed-end loads amplified by
// f = 1 + N L^2 / (60 E I), its forces as well as its moments: the rafters' 320 kN make f = 1.011 and the
// portal's moments up to 2 % larger than the hand's pieces give. The braced frame hardly sways: its effect
// is a few tenths of a per cent, and its beams' compression amplifies their loads by less than that. The gable portal
// and the braced frame used to stop with "negative pivot" as their rafters and beams buckled out of the plane, which
// nothing of a plane frame holds; the results say second order after the run, for the captions and the saved file.
TEST_F(AnalysisDriverTest, APlaneFramesSecondOrderMomentsAreThoseOfAPDeltaIterationByHand)
{
    using namespace planeframe;
    struct TCase {
        const char* Name;
        void (*Build)(TBoth&, double, double);
        double q, H;
        double Effect;     // the least second-order effect, a share of the largest moment
        double LoadFactor; // what the amplified fixed-end loads may add, a share of each moment
    };
    const TCase cases[] = {
        {"gable portal loaded at its nodes", BuildGablePortalLoadedAtItsNodes, 40.0, 20.0, 0.02, 0.0},
        {"gable portal", BuildGablePortal, 40.0, 20.0, 0.02, 0.025},
        {"braced frame", BuildBracedFrame, 60.0, 30.0, 0.001, 0.002},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Reset();
        InitializeModelResults();
        TBoth frame;
        c.Build(frame, c.q, c.H);
        AddCombination("G + H", {{1, 1.0}, {2, 1.0}});
        const auto first = frame.Hand.EndMoments(false);
        const auto second = frame.Hand.EndMoments(true);
        std::vector<std::array<double, 2>> program[2];
        for (int order : {0, 1}) {
            RunInOrderWithoutMessages(order);
            ASSERT_TRUE(ResultsAvailable) << "order " << order;
            EXPECT_EQ(ResultsSecondOrder, order == 1);
            EXPECT_EQ(ModelResults->IsSecondOrder(), order == 1);
            for (int32_t b = 1; b <= BarCount; ++b) {
                const TResultatenStaaf* bar = CombinationSeriesOf(1).GetBar(b);
                ASSERT_NE(bar, nullptr);
                program[order].push_back({bar->GetMy(1), bar->GetMy(11)});
            }
        }
        double largestEffect = 0.0, largestMoment = 0.0;
        for (size_t b = 0; b < second.size(); ++b)
            for (int end = 0; end < 2; ++end) {
                largestEffect = std::max(largestEffect, std::fabs(second[b][end] - first[b][end]));
                largestMoment = std::max(largestMoment, std::fabs(first[b][end]));
            }
        ASSERT_GT(largestEffect, c.Effect * largestMoment) << "the loads must give a second-order effect to compare";
        for (size_t b = 0; b < second.size(); ++b)
            for (int end = 0; end < 2; ++end) {
                SCOPED_TRACE("bar " + std::to_string(b + 1) + " end " + std::to_string(end + 1));
                // Section moments and end moments differ in sign at one end; the sizes compare.
                EXPECT_NEAR(std::fabs(program[0][b][end]), std::fabs(first[b][end]), 1e-4 * largestMoment);
                const double effect = std::fabs(second[b][end]) - std::fabs(first[b][end]);
                const double found = std::fabs(program[1][b][end]) - std::fabs(program[0][b][end]);
                EXPECT_NEAR(found, effect,
                            0.03 * largestEffect + 1e-4 * largestMoment + c.LoadFactor * std::fabs(second[b][end]));
                if (std::fabs(effect) > 0.01 * largestMoment)
                    EXPECT_GE(found / effect, 0.9) << "the effect is the hand's, not a share of it";
            }
    }
}

// Beyond its critical load a second-order run has no results, and says why: a plane frame loses its
// stability in its plane (a portal with twice the sway buckling load of its columns on its corners), a
// spatial structure as a whole or out of a plane (a cantilever column along y, 1.5 times its Euler load
// pi^2 E I / (2 L)^2). The message names the combination; no message blames the supports.
TEST_F(AnalysisDriverTest, ASecondOrderRunBeyondTheCriticalLoadSaysTheStructureLosesItsStability)
{
    const TEnglishTexts english;
    struct TCase {
        const char* Name;
        bool Plane;
    };
    for (const TCase& c : {TCase{"plane portal", true}, TCase{"column in space", false}}) {
        SCOPED_TRACE(c.Name);
        Reset();
        InitializeModelResults();
        const double EI = 2.1e8 * 8e-5; // the default test section, kNm2
        if (c.Plane) {
            // Each column at most pi^2 E I / h^2 (a rigid beam, h = 4 m); 2 times that on each corner.
            BuildPortal();
            const double P = 2.0 * std::numbers::pi * std::numbers::pi * EI / 16.0;
            AddNodeLoad(2, 1, 'p', 1.0, P, 0);
            AddNodeLoad(3, 1, 'p', 0, P, 0);
        } else {
            AddModelNode(0, 0, 0);
            AddModelNode(0, 2, 0);
            AddModelNode(0, 4, 0);
            Fix(1);
            AddBar(1, 2);
            AddBar(2, 3);
            const double P = 1.5 * std::numbers::pi * std::numbers::pi * EI / 64.0;
            AddNodeLoad(3, 1, 'p', 1.0, P, 0);
        }
        AddCombination("ULS 1", {{1, 1.0}});
        AnalyseModel->SetAnalysisOrder(1);
        AnalyseModel->SetMaxIterations(8);
        AnalyseModel->SetNormalForceAccuracy(1e-6);
        Ui.Shown.clear();
        RunAnalysis(Headless());

        EXPECT_FALSE(ResultsAvailable);
        EXPECT_FALSE(Ui.WasShown(MsgNegativePivot));
        EXPECT_FALSE(Ui.WasShown(MsgZeroPivot));
        const int expected = c.Plane ? MsgInstabilityInPlane : MsgInstabilitySpatial;
        const TMessageRequest* box = nullptr;
        for (const TMessageRequest& m : Ui.Shown)
            if (m.Number == expected)
                box = &m;
        ASSERT_NE(box, nullptr);
        EXPECT_NE(box->Text.find("combination 1 (ULS 1)"), std::string::npos) << box->Text;
        EXPECT_NE(
            box->Text.find(c.Plane ? "unstable in its plane" : "as a whole or by members buckling out of their plane"),
            std::string::npos)
            << box->Text;
    }
    AnalyseModel->SetAnalysisOrder(0);
}

} // namespace veltrik::test
