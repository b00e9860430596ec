// The engineer's first hour, end to end: the real main window and structure window driven with the mouse,
// the keyboard, menus, tool buttons and dialogs, from an empty project to checked results, saved and
// opened again. The results are held against a small stiffness calculation written here.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cstring>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "DrawingInTheView.h"
#include "DialogAnswers.h"
#include "MainWindowStart.h"
#include "ModalDialogWait.h"
#include "files/ProjectTestSupport.h"
#include "input/LoadGroupDialogData.h"
#include "input/forms/DialogDriving.h"
#include "mainwindow/AnalysisDriverFixture.h"
#include "mainwindow/ReportTables.h"
#include "ProgramDialogStandIns.h"
#include "UserMaterialLibrary.h"
#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenDynamischeBerekening.h"
#include "analysis/forms/TModalForms.h"
#include "base/forms/TRangeSpinBox.h"
#include "analysis/TResultatenKnoop.h"
#include "analysis/TResultatenReeks.h"
#include "analysis/TResultatenStaaf.h"
#include "analysis/TResultatenLastenReeksen.h"
#include "base/MainWindowLink.h"
#include "base/MessageTexts.h"
#include "base/UnitTable.h"
#include "base/forms/WindowForms.h"
#include "codes/MomentDiagram.h"
#include "files/FileCommandSettings.h"
#include "files/StructureChecks.h"
#include "files/NewModel.h"
#include "files/Preferences.h"
#include "files/PreferencesFile.h"
#include "files/SaveCommands.h"
#include "files/StructureCaptions.h"
#include "SectionChoiceDriver.h"
#include "mainwindow/CodeMenus.h"
#include "platform/Folders.h"
#include "mainwindow/forms/ProgramDialogs.h"
#include "mainwindow/forms/TMainform.h"
#include "mainwindow/forms/TStructureWindow.h"
#include "model/ByteImage.h"
#include "model/FileState.h"
#include "model/TFixedSectionRecord.h"
#include "model/TCombinatie.h"
#include "model/TCombinaties.h"
#include "model/DynamicLoadPatterns.h"
#include "model/LoadGroupUserInput.h"
#include "analysis/TDynamischeResultatenReeksen.h"
#include "model/SelectionCounts.h"
#include "model/ShownResults.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TDiafragma.h"
#include "model/TSectie.h"
#include "model/TSektieBibliotheek.h"
#include "model/TDiafragmaList.h"
#include "model/TInstellingen.h"
#include "model/TRaster.h"
#include "model/TRasterList.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "project/StructureActions.h"
#include "project/TGeometryCollection.h"
#include "views/ProgramWindows.h"
#include "views/ViewProjection.h"
#include "views/forms/TMouseEventScrollBar.h"

namespace veltrik {
namespace {

using namespace test;

// The imposed loads always together (kind 1), as the hand calculations below take them; the kind a new
// project gives them, all combinations, makes the imposed load's own series a pattern of loaded spans.
void ImposedLoadsAlwaysTogether()
{
    TLoadGroupDialogData groups = LoadGroupDialogDataFromModel();
    groups.Rows[2].Kind = 1;
    ApplyLoadGroupDialogData(groups);
}

// ---- an independent plane-frame stiffness calculation (Euler-Bernoulli bars, axial strain included) ----
// Units: kN, m. Dofs per node: u (x), v (y), rotation.
struct THandBar {
    int A, B;     // node indices
    double E, A_, I;
    bool HingeA = false, HingeB = false;
    double Q = 0; // uniform load along global -y per length of the bar (kN/m, downwards)
};
struct THandFrame {
    std::vector<std::array<double, 2>> Nodes;
    std::vector<std::array<bool, 3>> Fixed;
    std::vector<THandBar> Bars;
    std::vector<std::array<double, 3>> NodeLoads; // Fx, Fy, M
};
struct THandResult {
    std::vector<double> D;                        // displacements
    std::vector<std::array<double, 3>> Reactions; // per node: Rx, Ry, M
    // Per bar the bending moment at its start, middle and end, sagging (tension on the local -y side)
    // positive.
    std::vector<std::array<double, 3>> Moments;
};

// Local stiffness of a bar with optional end hinges (the hinge's rotation condensed out), and its fixed-end
// forces for a uniform transverse load w (local, positive along local y).
void BarMatrices(const THandBar& b, double L, double w, double k[6][6], double f[6])
{
    for (int i = 0; i < 6; ++i) {
        f[i] = 0;
        for (int j = 0; j < 6; ++j)
            k[i][j] = 0;
    }
    const double ea = b.E * b.A_ / L, ei = b.E * b.I;
    k[0][0] = k[3][3] = ea;
    k[0][3] = k[3][0] = -ea;
    const double L2 = L * L, L3 = L2 * L;
    double kb[4][4] = {{12 * ei / L3, 6 * ei / L2, -12 * ei / L3, 6 * ei / L2},
                       {6 * ei / L2, 4 * ei / L, -6 * ei / L2, 2 * ei / L},
                       {-12 * ei / L3, -6 * ei / L2, 12 * ei / L3, -6 * ei / L2},
                       {6 * ei / L2, 2 * ei / L, -6 * ei / L2, 4 * ei / L}};
    double fb[4] = {w * L / 2, w * L2 / 12, w * L / 2, -w * L2 / 12};
    // Static condensation of a released rotation (index 1 or 3 of the bending block).
    auto condense = [&](int r) {
        const double krr = kb[r][r];
        double nk[4][4], nf[4];
        for (int i = 0; i < 4; ++i) {
            nf[i] = fb[i] - kb[i][r] / krr * fb[r];
            for (int j = 0; j < 4; ++j)
                nk[i][j] = kb[i][j] - kb[i][r] * kb[r][j] / krr;
        }
        for (int i = 0; i < 4; ++i) {
            fb[i] = nf[i];
            for (int j = 0; j < 4; ++j)
                kb[i][j] = nk[i][j];
        }
    };
    if (b.HingeA)
        condense(1);
    if (b.HingeB)
        condense(3);
    const int map[4] = {1, 2, 4, 5};
    for (int i = 0; i < 4; ++i) {
        f[map[i]] = fb[i];
        for (int j = 0; j < 4; ++j)
            k[map[i]][map[j]] = kb[i][j];
    }
}

// A x = P on the free dofs FreeDof (Gauss-Jordan with partial pivoting), A(i, j) over all dofs; the
// solution over all dofs, 0 at the held ones.
std::vector<double> SolveOnFreeDofs(const std::function<double(size_t, size_t)>& A, const std::vector<double>& P,
                                    const std::vector<size_t>& FreeDof)
{
    const size_t m = FreeDof.size();
    std::vector<std::vector<double>> G(m, std::vector<double>(m + 1));
    for (size_t i = 0; i < m; ++i) {
        for (size_t j = 0; j < m; ++j)
            G[i][j] = A(FreeDof[i], FreeDof[j]);
        G[i][m] = P[FreeDof[i]];
    }
    for (size_t c = 0; c < m; ++c) {
        size_t p = c;
        for (size_t r = c + 1; r < m; ++r)
            if (std::fabs(G[r][c]) > std::fabs(G[p][c]))
                p = r;
        std::swap(G[c], G[p]);
        for (size_t r = 0; r < m; ++r) {
            if (r == c)
                continue;
            const double q = G[r][c] / G[c][c];
            for (size_t j = c; j <= m; ++j)
                G[r][j] -= q * G[c][j];
        }
    }
    std::vector<double> x(P.size(), 0.0);
    for (size_t i = 0; i < m; ++i)
        x[FreeDof[i]] = G[i][m] / G[i][i];
    return x;
}

THandResult SolveFrame(const THandFrame& F)
{
    const size_t n = F.Nodes.size() * 3;
    std::vector<std::vector<double>> K(n, std::vector<double>(n, 0));
    std::vector<double> P(n, 0);
    for (size_t i = 0; i < F.Nodes.size(); ++i)
        for (int c = 0; c < 3; ++c)
            P[3 * i + c] += F.NodeLoads.empty() ? 0 : F.NodeLoads[i][c];
    struct TBarState {
        double c, s, L;
        double k[6][6], f[6];
    };
    std::vector<TBarState> states;
    for (const THandBar& b : F.Bars) {
        TBarState st;
        const double dx = F.Nodes[b.B][0] - F.Nodes[b.A][0], dy = F.Nodes[b.B][1] - F.Nodes[b.A][1];
        st.L = std::hypot(dx, dy);
        st.c = dx / st.L;
        st.s = dy / st.L;
        // A downward global load q has the local transverse component -q·c (local y = (-s, c)) and an axial
        // component -q·s, carried to the ends as a plain share (half each).
        BarMatrices(b, st.L, -b.Q * st.c, st.k, st.f);
        st.f[0] += -b.Q * st.s * st.L / 2;
        st.f[3] += -b.Q * st.s * st.L / 2;
        const double T[6][6] = {{st.c, st.s, 0, 0, 0, 0}, {-st.s, st.c, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0},
                                {0, 0, 0, st.c, st.s, 0}, {0, 0, 0, -st.s, st.c, 0}, {0, 0, 0, 0, 0, 1}};
        const size_t dof[6] = {3 * size_t(b.A), 3 * size_t(b.A) + 1, 3 * size_t(b.A) + 2,
                               3 * size_t(b.B), 3 * size_t(b.B) + 1, 3 * size_t(b.B) + 2};
        for (int i = 0; i < 6; ++i) {
            double fg = 0;
            for (int a = 0; a < 6; ++a)
                fg += T[a][i] * st.f[a];
            P[dof[i]] += fg;
            for (int j = 0; j < 6; ++j) {
                double v = 0;
                for (int a = 0; a < 6; ++a)
                    for (int c = 0; c < 6; ++c)
                        v += T[a][i] * st.k[a][c] * T[c][j];
                K[dof[i]][dof[j]] += v;
            }
        }
        states.push_back(st);
    }
    // Free dofs; a node whose bars are all hinged at it keeps a free rotation with no stiffness: hold it.
    std::vector<size_t> freeDof;
    for (size_t i = 0; i < n; ++i)
        if (!F.Fixed[i / 3][i % 3] && std::fabs(K[i][i]) > 1e-9)
            freeDof.push_back(i);
    THandResult R;
    R.D = SolveOnFreeDofs([&K](size_t i, size_t j) { return K[i][j]; }, P, freeDof);
    for (size_t b = 0; b < F.Bars.size(); ++b) {
        const TBarState& st = states[b];
        const THandBar& bar = F.Bars[b];
        const double T[6][6] = {{st.c, st.s, 0, 0, 0, 0}, {-st.s, st.c, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0},
                                {0, 0, 0, st.c, st.s, 0}, {0, 0, 0, -st.s, st.c, 0}, {0, 0, 0, 0, 0, 1}};
        const size_t dof[6] = {3 * size_t(bar.A), 3 * size_t(bar.A) + 1, 3 * size_t(bar.A) + 2,
                               3 * size_t(bar.B), 3 * size_t(bar.B) + 1, 3 * size_t(bar.B) + 2};
        double d[6], f[6];
        for (int i = 0; i < 6; ++i) {
            d[i] = 0;
            for (int j = 0; j < 6; ++j)
                d[i] += T[i][j] * R.D[dof[j]];
        }
        for (int i = 0; i < 6; ++i) {
            f[i] = -st.f[i];
            for (int j = 0; j < 6; ++j)
                f[i] += st.k[i][j] * d[j];
        }
        // End forces on the bar: shear f[1] and moment f[2] at the start; the transverse load w along local y.
        const double w = -bar.Q * st.c, L = st.L;
        auto moment = [&](double x) { return -f[2] + f[1] * x + w * x * x / 2; };
        R.Moments.push_back({moment(0), moment(L / 2), moment(L)});
    }
    R.Reactions.assign(F.Nodes.size(), {0, 0, 0});
    for (size_t i = 0; i < n; ++i) {
        if (!F.Fixed[i / 3][i % 3])
            continue;
        double r = -P[i];
        for (size_t j = 0; j < n; ++j)
            r += K[i][j] * R.D[j];
        R.Reactions[i / 3][i % 3] = r;
    }
    return R;
}

// A frame whose bars carry Mass[b] tonnes per metre, every bar cut into Pieces elements with the consistent
// mass of a uniform beam (axial and transverse): its K and M over all dofs (three per node) and its free
// dofs. A hinge keeps its condensed stiffness; its piece takes the plain consistent mass.
struct TFineFrame {
    THandFrame Frame;
    std::vector<std::vector<double>> K, M;
    std::vector<size_t> FreeDof;
};
TFineFrame FineFrame(const THandFrame& F, const std::vector<double>& Mass, int Pieces)
{
    THandFrame fine;
    fine.Nodes = F.Nodes;
    fine.Fixed = F.Fixed;
    std::vector<std::pair<size_t, double>> pieceMass; // (bar piece index, mass per length)
    for (size_t b = 0; b < F.Bars.size(); ++b) {
        const THandBar& bar = F.Bars[b];
        int previous = bar.A;
        for (int k = 1; k <= Pieces; ++k) {
            int next = bar.B;
            if (k < Pieces) {
                const double t = double(k) / Pieces;
                fine.Nodes.push_back({F.Nodes[size_t(bar.A)][0] + t * (F.Nodes[size_t(bar.B)][0] - F.Nodes[size_t(bar.A)][0]),
                                      F.Nodes[size_t(bar.A)][1] + t * (F.Nodes[size_t(bar.B)][1] - F.Nodes[size_t(bar.A)][1])});
                fine.Fixed.push_back({false, false, false});
                next = int(fine.Nodes.size()) - 1;
            }
            THandBar piece{previous, next, bar.E, bar.A_, bar.I};
            piece.HingeA = k == 1 && bar.HingeA;
            piece.HingeB = k == Pieces && bar.HingeB;
            fine.Bars.push_back(piece);
            pieceMass.push_back({fine.Bars.size() - 1, Mass[b]});
            previous = next;
        }
    }
    const size_t n = fine.Nodes.size() * 3;
    std::vector<std::vector<double>> K(n, std::vector<double>(n, 0)), M(n, std::vector<double>(n, 0));
    for (const auto& [index, m] : pieceMass) {
        const THandBar& b = fine.Bars[index];
        const double dx = fine.Nodes[size_t(b.B)][0] - fine.Nodes[size_t(b.A)][0];
        const double dy = fine.Nodes[size_t(b.B)][1] - fine.Nodes[size_t(b.A)][1];
        const double L = std::hypot(dx, dy), c = dx / L, s = dy / L;
        double k[6][6], f[6];
        BarMatrices(b, L, 0, k, f);
        double ml[6][6] = {};
        const double a = m * L;
        ml[0][0] = ml[3][3] = a / 3;
        ml[0][3] = ml[3][0] = a / 6;
        const double t[4][4] = {{156, 22 * L, 54, -13 * L},
                                {22 * L, 4 * L * L, 13 * L, -3 * L * L},
                                {54, 13 * L, 156, -22 * L},
                                {-13 * L, -3 * L * L, -22 * L, 4 * L * L}};
        const int map[4] = {1, 2, 4, 5};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                ml[map[i]][map[j]] = a / 420 * t[i][j];
        const double T[6][6] = {{c, s, 0, 0, 0, 0}, {-s, c, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0},
                                {0, 0, 0, c, s, 0}, {0, 0, 0, -s, c, 0}, {0, 0, 0, 0, 0, 1}};
        const size_t dof[6] = {3 * size_t(b.A), 3 * size_t(b.A) + 1, 3 * size_t(b.A) + 2,
                               3 * size_t(b.B), 3 * size_t(b.B) + 1, 3 * size_t(b.B) + 2};
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) {
                double vk = 0, vm = 0;
                for (int p = 0; p < 6; ++p)
                    for (int q = 0; q < 6; ++q) {
                        vk += T[p][i] * k[p][q] * T[q][j];
                        vm += T[p][i] * ml[p][q] * T[q][j];
                    }
                K[dof[i]][dof[j]] += vk;
                M[dof[i]][dof[j]] += vm;
            }
    }
    std::vector<size_t> freeDof;
    for (size_t i = 0; i < n; ++i)
        if (!fine.Fixed[i / 3][i % 3] && std::fabs(K[i][i]) > 1e-9)
            freeDof.push_back(i);
    return {fine, K, M, freeDof};
}

// The node loads of F over the n dofs of its fine frame, whose first nodes are F's own.
std::vector<double> FineNodeLoads(const THandFrame& F, size_t n)
{
    std::vector<double> P(n, 0.0);
    for (size_t node = 0; node < F.NodeLoads.size(); ++node)
        for (size_t c = 0; c < 3; ++c)
            P[3 * node + c] = F.NodeLoads[node][c];
    return P;
}

// Per node of F (Rx, Ry, M), at its held directions i: Force(i) - P[i], the support's force on the frame.
std::vector<std::array<double, 3>> HeldForces(const THandFrame& F, const std::vector<double>& P,
                                              const std::function<double(size_t)>& Force)
{
    std::vector<std::array<double, 3>> reactions(F.Nodes.size(), {0, 0, 0});
    for (size_t i = 0; i < 3 * F.Nodes.size(); ++i)
        if (F.Fixed[i / 3][i % 3])
            reactions[i / 3][i % 3] = Force(i) - P[i];
    return reactions;
}

// The support reactions (per node Rx, Ry, M: K u - Omega^2 M u - P at the held directions) of the steady
// state of a frame whose bars carry Mass[b] tonnes per metre under its node loads P sin (Omega t), without
// damping: (K - Omega^2 M) u = P solved on the fine consistent-mass frame as it stands, no modes left out.
std::vector<std::array<double, 3>> HarmonicReactions(const THandFrame& F, const std::vector<double>& Mass, int Pieces,
                                                     double Omega)
{
    const TFineFrame fine = FineFrame(F, Mass, Pieces);
    const std::vector<double> P = FineNodeLoads(F, fine.K.size());
    const auto D = [&](size_t i, size_t j) { return fine.K[i][j] - Omega * Omega * fine.M[i][j]; };
    const std::vector<double> u = SolveOnFreeDofs(D, P, fine.FreeDof);
    return HeldForces(F, P, [&](size_t i) {
        double r = 0;
        for (size_t j = 0; j < u.size(); ++j)
            r += D(i, j) * u[j];
        return r;
    });
}

// The lowest Modes modes of the fine consistent-mass frame (see ModalReactions): each mode's eigenvalue
// omega_j^2, its shape phi_j over all dofs (unit modal mass) and its load p_j = phi_j^T P.
struct TFineModes {
    TFineFrame Fine;
    std::vector<double> P, Lambda, Load;
    std::vector<std::vector<double>> Phi;
};
TFineModes FineModes(const THandFrame& F, const std::vector<double>& Mass, int Pieces, size_t Modes)
{
    TFineModes modes{FineFrame(F, Mass, Pieces), {}, {}, {}, {}};
    const TFineFrame& fine = modes.Fine;
    const std::vector<size_t>& dof = fine.FreeDof;
    const size_t m = dof.size(), n = fine.K.size();
    std::vector<std::vector<double>> L(m, std::vector<double>(m, 0.0)), A(m, std::vector<double>(m));
    for (size_t i = 0; i < m; ++i)
        for (size_t j = 0; j <= i; ++j) {
            double s = fine.M[dof[i]][dof[j]];
            for (size_t k = 0; k < j; ++k)
                s -= L[i][k] * L[j][k];
            L[i][j] = i == j ? std::sqrt(s) : s / L[j][j];
        }
    for (size_t i = 0; i < m; ++i)
        for (size_t j = 0; j < m; ++j)
            A[i][j] = fine.K[dof[i]][dof[j]];
    for (size_t c = 0; c < m; ++c) // L^-1 K, column by column
        for (size_t i = 0; i < m; ++i) {
            double s = A[i][c];
            for (size_t k = 0; k < i; ++k)
                s -= L[i][k] * A[k][c];
            A[i][c] = s / L[i][i];
        }
    for (size_t r = 0; r < m; ++r) // then times L^-T, row by row
        for (size_t i = 0; i < m; ++i) {
            double s = A[r][i];
            for (size_t k = 0; k < i; ++k)
                s -= L[i][k] * A[r][k];
            A[r][i] = s / L[i][i];
        }
    std::vector<std::vector<double>> V(m, std::vector<double>(m, 0.0));
    for (size_t i = 0; i < m; ++i)
        V[i][i] = 1;
    double scale = 0;
    for (size_t i = 0; i < m; ++i)
        scale += A[i][i] * A[i][i];
    for (int sweep = 0; sweep < 100; ++sweep) {
        double off = 0;
        for (size_t p = 0; p < m; ++p)
            for (size_t q = p + 1; q < m; ++q)
                off += A[p][q] * A[p][q];
        if (off < 1e-28 * scale)
            break;
        for (size_t p = 0; p < m; ++p)
            for (size_t q = p + 1; q < m; ++q) {
                if (A[p][q] == 0)
                    continue;
                const double theta = (A[q][q] - A[p][p]) / (2 * A[p][q]);
                const double t = (theta >= 0 ? 1 : -1) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
                const double c = 1 / std::sqrt(t * t + 1), s = t * c;
                for (size_t k = 0; k < m; ++k) {
                    const double kp = A[k][p], kq = A[k][q];
                    A[k][p] = c * kp - s * kq;
                    A[k][q] = s * kp + c * kq;
                }
                for (size_t k = 0; k < m; ++k) {
                    const double pk = A[p][k], qk = A[q][k];
                    A[p][k] = c * pk - s * qk;
                    A[q][k] = s * pk + c * qk;
                }
                for (size_t k = 0; k < m; ++k) {
                    const double kp = V[k][p], kq = V[k][q];
                    V[k][p] = c * kp - s * kq;
                    V[k][q] = s * kp + c * kq;
                }
            }
    }
    std::vector<size_t> order(m);
    for (size_t i = 0; i < m; ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&A](size_t a, size_t b) { return A[a][a] < A[b][b]; });
    modes.P = FineNodeLoads(F, n);
    for (size_t j = 0; j < std::min(Modes, m); ++j) {
        const size_t e = order[j];
        std::vector<double> phi(m);
        for (size_t i = m; i-- > 0;) { // L^T phi = y
            double s = V[i][e];
            for (size_t k = i + 1; k < m; ++k)
                s -= L[k][i] * phi[k];
            phi[i] = s / L[i][i];
        }
        double p = 0;
        for (size_t i = 0; i < m; ++i)
            p += phi[i] * modes.P[dof[i]];
        std::vector<double> shape(n, 0.0);
        for (size_t i = 0; i < m; ++i)
            shape[dof[i]] = phi[i];
        modes.Lambda.push_back(A[e][e]);
        modes.Load.push_back(p);
        modes.Phi.push_back(std::move(shape));
    }
    return modes;
}

// The support reactions (per node Rx, Ry, M: K u + M a - P at the held directions) of the frame whose bars
// carry Mass[b] tonnes per metre under its node loads, as the superposition of its lowest Modes modes alone
// gives them on the frame cut into Pieces consistent-mass pieces a bar (phi_j of unit modal mass, p_j =
// phi_j^T P). Suddenly: the time (s) since the loads came at once and stayed, every mode following the
// undamped step response q_j = p_j / omega_j^2 (1 - cos omega_j t), a_j = p_j cos omega_j t; without it
// the loads came so slowly that the frame never vibrates, q_j = p_j / omega_j^2 (with every mode: the
// static solution). The modes by Jacobi rotations on L^-1 K L^-T, M = L L^T over the free dofs.
// With Steps (time, increase of the loads' factor), the loads come as those steps and Suddenly is the time
// looked at: each step starts an undamped step response of its own, q_j = sum dF p_j / omega_j^2 (1 - cos
// omega_j (t - t_k)), a_j = sum dF p_j cos omega_j (t - t_k), over the steps up to t.
std::vector<std::array<double, 3>> ModalReactions(const THandFrame& F, const std::vector<double>& Mass, int Pieces,
                                                  size_t Modes, std::optional<double> Suddenly = std::nullopt,
                                                  const std::vector<std::pair<double, double>>* Steps = nullptr)
{
    const TFineModes modes = FineModes(F, Mass, Pieces, Modes);
    const TFineFrame& fine = modes.Fine;
    const std::vector<size_t>& dof = fine.FreeDof;
    const size_t m = dof.size(), n = fine.K.size();
    const std::vector<double>& P = modes.P;
    std::vector<double> u(n, 0.0), a(n, 0.0);
    for (size_t j = 0; j < modes.Lambda.size(); ++j) {
        const double lambda = modes.Lambda[j], p = modes.Load[j];
        std::vector<double> phi(m);
        for (size_t i = 0; i < m; ++i)
            phi[i] = modes.Phi[j][dof[i]];
        double still = 1, swing = Suddenly ? std::cos(std::sqrt(lambda) * *Suddenly) : 0.0;
        if (Steps && Suddenly) {
            still = swing = 0;
            for (const auto& [t, dF] : *Steps)
                if (t <= *Suddenly) {
                    const double c = std::cos(std::sqrt(lambda) * (*Suddenly - t));
                    still += dF * (1 - c);
                    swing += dF * c;
                }
        } else {
            still = 1 - swing;
        }
        for (size_t i = 0; i < m; ++i) {
            u[dof[i]] += phi[i] * p / lambda * still;
            a[dof[i]] += phi[i] * p * swing;
        }
    }
    return HeldForces(F, P, [&](size_t i) {
        double r = 0;
        for (size_t j = 0; j < n; ++j)
            r += fine.K[i][j] * u[j] + fine.M[i][j] * a[j];
        return r;
    });
}

// The largest and the smallest support reactions (per node Rx, Ry, M, as ModalReactions gives them) that the
// superposition of the lowest Modes modes of the fine frame reaches over 0 to End under loads that come as the
// Steps (time, increase of the loads' factor), looked at every Grid seconds: a continuous response, sampled
// far finer than any of its modes swings. Each mode follows its step responses in closed form: with C_j(t) =
// sum over the steps up to t of dF e^(-i omega_j t_k) and F(t) the factor at t, q_j = p_j / omega_j^2 (F(t) -
// Re(e^(i omega_j t) C_j)) and a_j = p_j Re(e^(i omega_j t) C_j); a reaction is sum_j (K phi_j) q_j +
// (M phi_j) a_j - F(t) P at its held direction.
struct TReactionRange {
    std::vector<std::array<double, 3>> Largest, Smallest;
};
TReactionRange ContinuousReactionRange(const THandFrame& F, const std::vector<double>& Mass, int Pieces, size_t Modes,
                                       const std::vector<std::pair<double, double>>& Steps, double End, double Grid)
{
    const TFineModes modes = FineModes(F, Mass, Pieces, Modes);
    const TFineFrame& fine = modes.Fine;
    const size_t n = fine.K.size(), count = modes.Lambda.size();
    std::vector<size_t> held;
    for (size_t i = 0; i < n; ++i)
        if (F.Fixed[i / 3][i % 3])
            held.push_back(i);
    // Per held direction and mode: (K phi_j)_i p_j / omega_j^2 and (M phi_j)_i p_j.
    std::vector<std::vector<double>> still(held.size(), std::vector<double>(count)), swing(still);
    std::vector<double> omega(count);
    for (size_t j = 0; j < count; ++j) {
        omega[j] = std::sqrt(modes.Lambda[j]);
        for (size_t h = 0; h < held.size(); ++h) {
            double k = 0, m = 0;
            for (size_t c = 0; c < n; ++c) {
                k += fine.K[held[h]][c] * modes.Phi[j][c];
                m += fine.M[held[h]][c] * modes.Phi[j][c];
            }
            still[h][j] = k * modes.Load[j] / modes.Lambda[j];
            swing[h][j] = m * modes.Load[j];
        }
    }
    TReactionRange range;
    range.Largest.assign(F.Nodes.size(), {-1e300, -1e300, -1e300});
    range.Smallest.assign(F.Nodes.size(), {1e300, 1e300, 1e300});
    std::vector<double> re(count, 0.0), im(count, 0.0); // C_j
    double factor = 0;
    size_t next = 0;
    const auto samples = static_cast<size_t>(std::ceil(End / Grid));
    for (size_t s = 0; s <= samples; ++s) {
        const double t = std::min(s * Grid, End);
        for (; next < Steps.size() && Steps[next].first <= t; ++next) {
            const auto [at, dF] = Steps[next];
            factor += dF;
            for (size_t j = 0; j < count; ++j) {
                re[j] += dF * std::cos(omega[j] * at);
                im[j] -= dF * std::sin(omega[j] * at);
            }
        }
        std::vector<double> swingNow(count);
        for (size_t j = 0; j < count; ++j)
            swingNow[j] = std::cos(omega[j] * t) * re[j] - std::sin(omega[j] * t) * im[j];
        for (size_t h = 0; h < held.size(); ++h) {
            double r = -factor * modes.P[held[h]];
            for (size_t j = 0; j < count; ++j)
                r += still[h][j] * (factor - swingNow[j]) + swing[h][j] * swingNow[j];
            double& largest = range.Largest[held[h] / 3][held[h] % 3];
            double& smallest = range.Smallest[held[h] / 3][held[h] % 3];
            largest = std::max(largest, r);
            smallest = std::min(smallest, r);
        }
    }
    return range;
}

// The first natural frequency (Hz) of that fine frame: inverse iteration on K x = lambda M x. With
// EffectiveMassX, also the effective modal mass (t) of that mode under a ground acceleration along x:
// (phi^T M r)^2 for phi of unit modal mass, r = 1 at every x translation, the held ones included.
double FirstFrequency(const THandFrame& F, const std::vector<double>& Mass, int Pieces, double* EffectiveMassX = nullptr)
{
    const TFineFrame fine = FineFrame(F, Mass, Pieces);
    const std::vector<std::vector<double>>&K = fine.K, &M = fine.M;
    const std::vector<size_t>& freeDof = fine.FreeDof;
    const size_t m = freeDof.size();
    // LU of K over the free dofs (partial pivoting), then inverse iteration.
    std::vector<std::vector<double>> A(m, std::vector<double>(m));
    std::vector<std::vector<double>> B(m, std::vector<double>(m));
    for (size_t i = 0; i < m; ++i)
        for (size_t j = 0; j < m; ++j) {
            A[i][j] = K[freeDof[i]][freeDof[j]];
            B[i][j] = M[freeDof[i]][freeDof[j]];
        }
    std::vector<size_t> perm(m);
    for (size_t i = 0; i < m; ++i)
        perm[i] = i;
    for (size_t col = 0; col < m; ++col) {
        size_t p = col;
        for (size_t r = col + 1; r < m; ++r)
            if (std::fabs(A[r][col]) > std::fabs(A[p][col]))
                p = r;
        std::swap(A[col], A[p]);
        std::swap(perm[col], perm[p]);
        for (size_t r = col + 1; r < m; ++r) {
            A[r][col] /= A[col][col];
            for (size_t j = col + 1; j < m; ++j)
                A[r][j] -= A[r][col] * A[col][j];
        }
    }
    auto solve = [&](const std::vector<double>& rhs) {
        std::vector<double> y(m);
        for (size_t i = 0; i < m; ++i) {
            y[i] = rhs[perm[i]];
            for (size_t j = 0; j < i; ++j)
                y[i] -= A[i][j] * y[j];
        }
        for (size_t i = m; i-- > 0;) {
            for (size_t j = i + 1; j < m; ++j)
                y[i] -= A[i][j] * y[j];
            y[i] /= A[i][i];
        }
        return y;
    };
    auto times = [&](const std::vector<std::vector<double>>& X, const std::vector<double>& v) {
        std::vector<double> r(m, 0);
        for (size_t i = 0; i < m; ++i)
            for (size_t j = 0; j < m; ++j)
                r[i] += X[i][j] * v[j];
        return r;
    };
    std::vector<double> x(m, 1.0);
    double lambda = 0;
    for (int pass = 0; pass < 100; ++pass) {
        const std::vector<double> bx = times(B, x);
        const std::vector<double> y = solve(bx); // K y = M x
        const std::vector<double> my = times(B, y);
        double num = 0, den = 0;
        for (size_t i = 0; i < m; ++i) {
            num += y[i] * bx[i];
            den += y[i] * my[i];
        }
        lambda = num / den; // the Rayleigh quotient y'Ky / y'My
        const double norm = std::sqrt(den);
        for (size_t i = 0; i < m; ++i)
            x[i] = y[i] / norm;
    }
    if (EffectiveMassX) {
        double gamma = 0;
        for (size_t i = 0; i < m; ++i)
            for (size_t j = 0; j < M.size(); j += 3)
                gamma += x[i] * M[freeDof[i]][j];
        *EffectiveMassX = gamma * gamma;
    }
    return std::sqrt(lambda) / (2 * 3.14159265358979);
}

// Section values from the steel tables (Euronorm 19-57 and 53-62): mm², mm⁴, kN/m; the weight is the
// area's at 7850 kg/m³ (EN 1993-1-1 3.2.6) and g = 9.80665 m/s².
struct TTableSection {
    const char* Name;
    double A, Iy, Iz, It, Wy, Wz, Weight;
};
constexpr double kWeightPerArea = 7850 * 9.80665e-9; // kN/m per mm²
constexpr TTableSection kIpe300{"IPE 300", 5381, 83.56e6, 6.038e6, 0.2013e6, 557.1e3, 80.5e3, 5381 * kWeightPerArea};
constexpr TTableSection kHea200{"HEA 200", 5383, 36.92e6, 13.36e6, 0.2098e6, 388.6e3, 133.6e3, 5383 * kWeightPerArea};
constexpr double kE = 210e6; // kN/m²

// The portal as drawn: feet 0, 2, 4 clamped, tops 1, 3, 5; the right beam hinged at the right column.
THandFrame Portal(int Group)
{
    THandFrame f;
    f.Nodes = {{0, 0}, {0, 4}, {6, 0}, {6, 4}, {12, 0}, {12, 4}};
    f.Fixed.assign(6, {false, false, false});
    for (int n : {0, 2, 4})
        f.Fixed[size_t(n)] = {true, true, true};
    f.NodeLoads.assign(6, {0, 0, 0});
    // Areas in m², second moments in m⁴.
    f.Bars = {{0, 1, kE, kHea200.A * 1e-6, kHea200.Iy * 1e-12},
              {2, 3, kE, kHea200.A * 1e-6, kHea200.Iy * 1e-12},
              {4, 5, kE, kHea200.A * 1e-6, kHea200.Iy * 1e-12},
              {1, 3, kE, kIpe300.A * 1e-6, kIpe300.Iy * 1e-12},
              {3, 5, kE, kIpe300.A * 1e-6, kIpe300.Iy * 1e-12, false, true}};
    switch (Group) {
    case 0: // self weight
        for (int b = 0; b < 3; ++b)
            f.Bars[size_t(b)].Q = kHea200.Weight;
        for (int b = 3; b < 5; ++b)
            f.Bars[size_t(b)].Q = kIpe300.Weight;
        break;
    case 2: // 10 kN/m downwards on both beams
        f.Bars[3].Q = f.Bars[4].Q = 10;
        break;
    case 5: // 20 kN along +x at the top of the left column
        f.NodeLoads[1][0] = 20;
        break;
    default:
        break;
    }
    return f;
}

// The portal of the dynamic example: one bay of 6 m, columns of 4 m, feet 0 and 2 clamped, heads 1 and 3;
// Sideways kN along +x at the left head.
THandFrame DynamicPortal(double Sideways)
{
    THandFrame f;
    f.Nodes = {{0, 0}, {0, 4}, {6, 0}, {6, 4}};
    f.Fixed = {{true, true, true}, {false, false, false}, {true, true, true}, {false, false, false}};
    f.NodeLoads.assign(4, {0, 0, 0});
    f.NodeLoads[1][0] = Sideways;
    f.Bars = {{0, 1, kE, kHea200.A * 1e-6, kHea200.Iy * 1e-12},
              {2, 3, kE, kHea200.A * 1e-6, kHea200.Iy * 1e-12},
              {1, 3, kE, kIpe300.A * 1e-6, kIpe300.Iy * 1e-12}};
    return f;
}

// Its first frequency by the fine consistent-mass calculation, the self weight as mass (t/m).
double DynamicPortalFrequency()
{
    const double g = 9.80665;
    return FirstFrequency(DynamicPortal(0), {kHea200.Weight / g, kHea200.Weight / g, kIpe300.Weight / g}, 8);
}

class FirstHourTest : public test::TMainWindowFixture {
protected:
    // The section of the steel catalogue that ships with the program (grade S235, its shape and dimensions,
    // so the steel check can classify it), as the section-choice tool would give it. The hand calculations
    // use the tabulated values, which the catalogue's own computed values must match.
    static TFixedSectionRecord CatalogueSection(const TTableSection& S)
    {
        static const std::unique_ptr<TSektieBibliotheek> catalogue = [] {
            auto library = std::make_unique<TSektieBibliotheek>(CurrentLanguage);
            library->LoadFromFile(true, std::string(VELTRIK_DATA) + "/Section_Library.mvl");
            return library;
        }();
        const std::string name = S.Name;
        const int group = catalogue->FindGroup(name.substr(0, name.find(' ')));
        const TSectie* section = group >= 0 ? catalogue->FindSection(group, name) : nullptr;
        EXPECT_NE(section, nullptr) << name;
        if (!section)
            return {};
        TFixedSectionRecord r = section->ToFixedRecord();
        using R = TFixedSectionRecord;
        EXPECT_NEAR(Real48ToDouble(byteimage::GetReal48(r.Bytes, R::kA)), S.A, 0.002 * S.A) << name;
        EXPECT_NEAR(Real48ToDouble(byteimage::GetReal48(r.Bytes, R::kProperties)), S.Iy, 0.002 * S.Iy) << name;
        int16_t kind = 0;
        std::memcpy(&kind, r.Bytes.data() + R::kMaterial + TFixedMaterialRecord::kKind, sizeof kind);
        EXPECT_EQ(kind, 1) << name << ": a steel section";
        return r;
    }
    static void GiveSection(int32_t Bar, const TTableSection& S) { BarTable[Bar]->Section = CatalogueSection(S); }
    // The weight of the catalogue's section (kN/m), within 1 % of the table's.
    static double Weight(const TTableSection& S)
    {
        const double w = Real48ToDouble(byteimage::GetReal48(CatalogueSection(S).Bytes, TFixedSectionRecord::kG)) / 100;
        EXPECT_NEAR(w, S.Weight, 0.01 * S.Weight) << S.Name;
        return w;
    }
    // The program's start, from an empty preference folder, with lengths in m.
    void BeforeShowing() override
    {
        SetDefaultUnits();
        UnitTable[1].Choice = 3; // lengths in m
        UnitTable[1].Decimals = 3;
        LoadUnitLabels();
    }
    void Shot(const QString& name, QWidget* Of = nullptr) const
    {
        const QString folder = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR");
        QApplication::processEvents();
        (Of ? Of : Window.get())->grab().save((folder.isEmpty() ? Scratch.path() : folder) + "/first-hour-" + name + ".png");
    }
    TStructureViewWidget* View() const { return test::FirstStructureView(); }
    // The pixel of a world point (x, y) in the active view.
    QPoint PixelOf(double x, double y) const { return test::PixelInFirstView(x, y); }
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers m = {}) { test::DragInView(View(), from, to, m); }
    void Click(QPoint at, Qt::KeyboardModifiers m = {})
    {
        QTest::mouseClick(View(), Qt::LeftButton, m, at);
        QApplication::processEvents();
    }
    // The modal dialog Open shows goes to Act (nullptr when none came within 5 s).
    static void WithDialog(const std::function<void(QWidget*)>& Act, const std::function<void()>& Open)
    {
        WithModalDialog(Act, Open, 5000);
    }

    // The program folder as installed, for as long as it lives: the built section library beside the
    // shipped catalogues.
    struct TInstalledProgramFolder {
        std::string Kept = ProgramFolder();
        TInstalledProgramFolder()
        {
            SetProgramFolder(std::filesystem::path(VELTRIK_PROFBANK).parent_path().string() + "/");
        }
        ~TInstalledProgramFolder() { SetProgramFolder(Kept); }
    };
    // A new model drawn onto a 1 m grid, with object snapping off, the whole structure in view.
    void NewModelOnAMetreGrid()
    {
        Window->MenuClick("ID_12901");
        test::UseAMetreGridWithoutSnapping(*Window);
    }
    // In the steel design dialog that Open shows: "Voor alle staven profiel" with Section of Group chosen
    // through "Kies profiel", then "Bereken".
    static void DesignWithLibrarySection(const char* Group, const char* Section, const std::function<void()>& Open)
    {
        WithDialog(
            [&](QWidget* d) {
                ASSERT_NE(d, nullptr) << "no design dialog";
                ASSERT_EQ(d->objectName().toStdString(), "q7_HalbekStaalAnalyseDlg");
                d->findChild<QRadioButton*>("RadioButton2")->click();
                test::TDialogDriver choice([&](QWidget& c) {
                    test::PickSection(c, "StaalBox", Group, Section);
                    test::ClickChoiceOk(c);
                });
                d->findChild<QPushButton*>("Button1")->click();
                EXPECT_TRUE(choice.Shown);
                d->findChild<QPushButton*>("Button4")->click(); // "Bereken"
            },
            Open);
    }
    static std::string SectionOf(int32_t Bar)
    {
        return byteimage::GetShortString(BarTable[Bar]->Section.Bytes, TFixedSectionRecord::kName,
                                         TFixedSectionRecord::kNameLength);
    }

    // The combinations by the code for the structure built in the tables, then "Bewaar als" under Name in
    // the scratch folder; the file's path.
    std::string MakeCombinationsAndSaveAs(const std::string& Name)
    {
        ModelChanged = true;
        Window->MenuClick("strad3");
        Window->MenuClick("Strad30");
        ExecuteStructureAction(GetGeometryCollection().ActiveWindow(), "MaakCombinaties");
        EXPECT_GT(CurrentCombinaties->Count(), 3);
        TScriptedFileDialogs files;
        const std::string file = Dir.File(Name);
        files.Choose(file, 0);
        Window->MenuClick("ID_12906");
        EXPECT_TRUE(std::filesystem::exists(file));
        return file;
    }
    // "Analyseer" from its menu command, its dialog confirmed with OK.
    static void AnalyseWithItsDialog(TMainform& Main)
    {
        WithDialog(
            [](QWidget* d) {
                ASSERT_NE(d, nullptr);
                auto* ok = d->findChild<QPushButton*>("Button1");
                ASSERT_NE(ok, nullptr) << d->objectName().toStdString();
                QTest::mouseClick(ok, Qt::LeftButton);
            },
            [&Main] { Main.MenuClick("ID_13301"); });
    }

    // The support reactions (Rx, Ry, Mz) of the three feet in the first three result series, the load-group
    // series of self weight, the imposed load and the wind load.
    using TReactions = std::array<std::array<std::array<double, 3>, 3>, 3>;
    static TReactions Reactions()
    {
        TReactions r{};
        for (int s = 0; s < 3; ++s) {
            const TResultatenReeks* series = ModelResults->CombinationResults().GetSeries(s + 1, false);
            EXPECT_NE(series, nullptr);
            if (!series)
                continue;
            for (int f = 0; f < 3; ++f) {
                const TResultatenKnoop* k = series->GetNode(1 + 2 * f);
                EXPECT_NE(k, nullptr);
                if (k)
                    r[size_t(s)][size_t(f)] = {k->GetReactionComponent(1), k->GetReactionComponent(2),
                                               k->GetReactionComponent(6)};
            }
        }
        return r;
    }
    // A reaction here is the force of the structure on its support: minus the support's force on the frame
    // that the hand calculation gives. Each within 0.5 % of the largest reaction of its kind in the group.
    static void ExpectPortalReactions(const TReactions& r)
    {
        const int groups[3] = {0, 2, 5};
        for (int s = 0; s < 3; ++s) {
            const THandFrame frame = Portal(groups[s]);
            const THandResult hand = SolveFrame(frame);
            double largest[3] = {0, 0, 0};
            for (int f = 0; f < 3; ++f)
                for (int c = 0; c < 3; ++c)
                    largest[c] = std::max(largest[c], std::fabs(hand.Reactions[size_t(2 * f)][size_t(c)]));
            double sum[3] = {0, 0, 0};
            for (int f = 0; f < 3; ++f)
                for (int c = 0; c < 3; ++c) {
                    SCOPED_TRACE(testing::Message() << "series " << s + 1 << " foot " << f << " component " << c);
                    const double expected = -hand.Reactions[size_t(2 * f)][size_t(c)];
                    EXPECT_NEAR(r[size_t(s)][size_t(f)][size_t(c)], expected, 0.005 * largest[c] + 1e-9);
                    sum[c] += r[size_t(s)][size_t(f)][size_t(c)];
                }
            // The feet carry the whole load, but for the short stub that models the hinge (a ten-thousandth of
            // the hinged beam, which carries no line load).
            double fx = 0, fy = 0;
            for (size_t n = 0; n < frame.Nodes.size(); ++n)
                fx += frame.NodeLoads[n][0];
            for (const THandBar& b : frame.Bars)
                fy -= b.Q * std::hypot(frame.Nodes[size_t(b.B)][0] - frame.Nodes[size_t(b.A)][0],
                                       frame.Nodes[size_t(b.B)][1] - frame.Nodes[size_t(b.A)][1]);
            EXPECT_NEAR(sum[0], fx, 1e-6 * (1 + std::fabs(fx))) << "series " << s + 1;
            EXPECT_NEAR(sum[1], fy, 1e-4 * (1 + std::fabs(fy))) << "series " << s + 1;
        }
    }

    // Types Text into the line edit Name of Dialog as the engineer does: all of it selected, then the keys.
    static void TypeIntoEdit(QWidget* Dialog, const char* Name, const QString& Text)
    {
        auto* edit = Dialog->findChild<QLineEdit*>(Name);
        ASSERT_NE(edit, nullptr) << Name;
        edit->selectAll();
        QTest::keyClicks(edit, Text);
    }

    // Runs the dynamic analysis from the menu, the question for the time integration answered with
    // Integration (mrYes or mrNo); Setting fills in the analysis form before its OK, every dialog is confirmed.
    void AnalyseDynamically(int Integration, const std::function<void(QWidget*)>& Setting)
    {
        Messages.Answer(Integration);
        ConfirmEveryDialog([this] { Window->MenuClick("ID_13315"); }, [&Setting](QWidget* d) {
            if (d->objectName() == "SoortAnalyseForm")
                Setting(d);
        });
    }

    TRecordingMessageUi Messages;
    QTemporaryDir Scratch;
};

TEST_F(FirstHourTest, FromAnEmptyWindowToCheckedResults)
{
    // A new model.
    Window->MenuClick("ID_12901");
    QApplication::processEvents();
    ASSERT_EQ(NodeCount, 0);
    ImposedLoadsAlwaysTogether();
    ASSERT_NE(View(), nullptr);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(View()->parentWidget()))
        sub->resize(800, 560);
    QApplication::processEvents();
    Shot("0-empty");

    // The drawing grid, 1 m both ways, on and drawn.
    WithDialog(
        [](QWidget* d) {
            ASSERT_NE(d, nullptr);
            Item(d, 3)->findChildren<QRadioButton*>().value(0)->click();  // on
            Item(d, 17)->findChildren<QRadioButton*>().value(0)->click(); // drawn
            TypeInto(d, 8, "1");
            TypeInto(d, 9, "1");
            ClickItem(d, 1);
        },
        [this] { Window->MenuClick("ID_13106"); });
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;
    View()->setFocus();
    QTest::keyClick(View(), Qt::Key_Home);
    QApplication::processEvents();
    Shot("1-grid");

    // Free points go to the drawing grid while object snapping is off: "Algemene instellingen".
    WithDialog(
        [](QWidget* d) {
            ASSERT_NE(d, nullptr);
            auto* snap = d->findChild<QCheckBox*>("CheckBox8");
            ASSERT_NE(snap, nullptr);
            snap->setChecked(false);
            QTest::mouseClick(d->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        },
        [this] { Window->MenuClick("Globaleinstellingen1"); });
    ASSERT_EQ(Instellingen->SnapToObjects, 0);

    // The portal drawn with the mouse, each end a few pixels off its grid point: the grid snaps it.
    Window->Button("ButtonGeo02")->click();
    const QPoint off(3, -2);
    for (double x : {0.0, 6.0, 12.0})
        Drag(PixelOf(x, 0) + off, PixelOf(x, 4) - off);
    Drag(PixelOf(0, 4) - off, PixelOf(6, 4) + off);
    Drag(PixelOf(6, 4) + off, PixelOf(12, 4) - off);
    QTest::keyClick(View(), Qt::Key_Home);
    QApplication::processEvents();
    Shot("2-drawn");
    ASSERT_EQ(NodeCount, 6);
    ASSERT_EQ(BarCount, 5);
    const double grid[6][2] = {{0, 0}, {0, 4}, {6, 0}, {6, 4}, {12, 0}, {12, 4}};
    for (int32_t n = 1; n <= 6; ++n) {
        EXPECT_DOUBLE_EQ(NodeTable[n]->X, grid[n - 1][0]) << n;
        EXPECT_DOUBLE_EQ(NodeTable[n]->Y, grid[n - 1][1]) << n;
    }

    // Supports: the three feet chosen with the selection tool, clamped in the supports dialog.
    Window->Button("ButtonGeo01")->click();
    Click(PixelOf(0, 0));
    Click(PixelOf(6, 0), Qt::ShiftModifier);
    Click(PixelOf(12, 0), Qt::ShiftModifier);
    ASSERT_EQ(SelectedNodeCounts[0], 3);
    WithDialog(
        [this](QWidget* d) {
            ASSERT_NE(d, nullptr);
            ClickItem(d, 5); // clamped
            Shot("3-supports-dialog", d);
            ClickItem(d, 1);
        },
        [this] { Window->Button("ButtonGeo05")->click(); });
    for (int32_t n : {1, 3, 5})
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(NodeTable[n]->Support[k], -1.0) << n << " " << k;
    // The dialog done, the palette is back on the selection tool, and a click without Shift starts a new
    // selection: the right beam with its two end nodes, the feet no longer.
    EXPECT_TRUE(Window->Button("ButtonGeo01")->isChecked());
    EXPECT_FALSE(Window->Button("ButtonGeo05")->isChecked());
    // One hinge: the right beam hinged where it meets the right column.
    Click(PixelOf(9, 4));
    ASSERT_EQ(SelectedBarCounts[0], 1);
    EXPECT_EQ(SelectedNodeCounts[0], 2);
    EXPECT_EQ(NodeTable[1]->Selected[0], 0);
    WithDialog(
        [this](QWidget* d) {
            ASSERT_NE(d, nullptr);
            ClickItem(d, 6); // hinged at the right end
            Shot("4-hinge-dialog", d);
            ClickItem(d, 1);
        },
        [this] { Window->Button("ButtonGeo06")->click(); });
    for (int32_t b = 1; b <= 4; ++b)
        EXPECT_EQ(BarTable[b]->BendingReleaseY[1], 1e21) << b; // rigid
    EXPECT_EQ(BarTable[5]->BendingReleaseY[0], 1e21);
    EXPECT_EQ(BarTable[5]->BendingReleaseY[1], 0.0); // hinged where it meets the right column
    Click(PixelOf(3, 2)); // nothing: the selection goes
    Shot("5-supports-and-hinge");

    // Sections. This build has no dialog that gives a bar a section from the library (the section choice
    // comes with the design dialogs): the records of the steel tables are written into the bars here.
    for (int32_t b : {1, 2, 3})
        GiveSection(b, kHea200);
    for (int32_t b : {4, 5})
        GiveSection(b, kIpe300);

    // Loads: the load step, its groups in the palette's list.
    Window->StradStaticTextClick(2);
    auto* groups = Window->findChild<QComboBox*>("ButtonLoa01");
    ASSERT_NE(groups, nullptr);
    ASSERT_GE(groups->count(), 6);
    EXPECT_EQ(groups->itemText(0), "Self weight");
    // 10 kN/m on both beams, an imposed load.
    groups->setCurrentIndex(2);
    emit groups->activated(2);
    Click(PixelOf(3, 4));
    Click(PixelOf(9, 4), Qt::ShiftModifier);
    ASSERT_EQ(SelectedBarCounts[1], 2);
    WithDialog(
        [this](QWidget* d) {
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->objectName(), "DlgID_1022_Halbek");
            TypeInto(d, 8, "10"); // along the gravity
            Shot("6-line-load-dialog", d);
            ClickItem(d, 1);
        },
        [this] { Window->Button("ButtonLoa04")->click(); });
    // 20 kN sideways at the top of the left column, a wind load.
    groups->setCurrentIndex(5);
    emit groups->activated(5);
    Click(PixelOf(0, 4));
    ASSERT_EQ(SelectedNodeCounts[1], 1);
    WithDialog(
        [this](QWidget* d) {
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->objectName(), "DlgID_1010");
            TypeInto(d, 6, "20");
            Shot("7-node-load-dialog", d);
            ClickItem(d, 1);
        },
        [this] { Window->Button("ButtonLoa02")->click(); });
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;
    Click(PixelOf(3, 2));
    Shot("8-loads");
    // The window's caption names the load group shown.
    const QString caption = View()->parentWidget()->windowTitle();
    EXPECT_TRUE(caption.contains("Wind 1")) << caption.toStdString();
    ASSERT_NE(BarTable[4]->LoadChain[1], nullptr);
    ASSERT_NE(BarTable[5]->LoadChain[1], nullptr);
    ASSERT_NE(NodeTable[2]->LoadChain[4], nullptr);

    // Combinations by EN 1990: the code family chosen in its menu, the combinations made by the structure
    // window's command.
    Window->MenuClick("strad3");
    Window->MenuClick("Strad30");
    ExecuteStructureAction(GetGeometryCollection().ActiveWindow(), "MaakCombinaties");
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;
    ASSERT_GT(CurrentCombinaties->Count(), 0);
    // One combination per load group first (their series are the load groups' results), then the
    // combinations of the limit states; the first ultimate one is 1.35 G + 1.5 Q + 1.5 W.
    const int groupOf[3] = {0, 2, 5};
    for (int32_t c = 1; c <= 3; ++c) {
        const TCombinatie& k = *CurrentCombinaties->GetCombination(c);
        EXPECT_EQ(k.Kind, 3) << c;
        for (size_t g = 0; g <= 5; ++g)
            EXPECT_EQ(k.MaxFactor[g], int(g) == groupOf[c - 1] ? 1.0 : 0.0) << c << " " << g;
    }
    const TCombinatie& uls = *CurrentCombinaties->GetCombination(4);
    EXPECT_EQ(uls.Kind, 1);
    EXPECT_DOUBLE_EQ(uls.MaxFactor[0], 1.35);
    EXPECT_DOUBLE_EQ(uls.MaxFactor[2], 1.5);
    EXPECT_DOUBLE_EQ(uls.MaxFactor[5], 1.5);

    // Saved under a name ("Bewaar als"), as the analysis asks of a changed project.
    TScriptedFileDialogs files;
    const std::string file = Dir.File("portal.hqx");
    files.Choose(file, 0);
    Window->MenuClick("ID_12906");
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(ModelChanged);

    // The analysis from its menu command, with its dialog.
    WithDialog(
        [this](QWidget* d) {
            ASSERT_NE(d, nullptr);
            Shot("9-analysis-dialog", d);
            auto* ok = d->findChild<QPushButton*>("Button1");
            ASSERT_NE(ok, nullptr) << d->objectName().toStdString();
            QTest::mouseClick(ok, Qt::LeftButton);
        },
        [this] { Window->MenuClick("ID_13301"); });
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;
    ASSERT_TRUE(ResultsAvailable);
    // The series the run shows is the one the series list names and the one kept as chosen, which a
    // switch of the live structure shows again.
    const std::string first = ModelResults->FirstSeriesName();
    ASSERT_FALSE(first.empty());
    ASSERT_NE(CurrentResultSeries, nullptr);
    EXPECT_EQ(CurrentResultSeries->GetName(), first);
    EXPECT_EQ(Window->ResultSeriesList()->currentText().toStdString(), first);
    EXPECT_EQ(ModelResults->ChosenSeriesName, first);
    const auto results = Reactions();
    ExpectPortalReactions(results);

    // The moment diagram: the results step's moment button; its numbers are those of the bars' result
    // series. The imposed load's moments of both beams against the hand calculation (one sign for all:
    // the program's convention for the moment of a beam).
    Window->Button("ButtonRes09")->click();
    QApplication::processEvents();
    EXPECT_EQ(ShownResultKind, 7);
    {
        const THandResult hand = SolveFrame(Portal(2));
        const TResultatenReeks* imposed = ModelResults->CombinationResults().GetSeries(2, false);
        ASSERT_NE(imposed, nullptr);
        double largest = 0;
        for (const auto& m : hand.Moments)
            for (double v : m)
                largest = std::max(largest, std::fabs(v));
        const double sign = imposed->GetBar(4)->GetMy(6) * hand.Moments[3][1] < 0 ? -1 : 1;
        for (int32_t b = 1; b <= 5; ++b) {
            const TResultatenStaaf* bar = imposed->GetBar(b);
            ASSERT_NE(bar, nullptr);
            const int stations[3] = {1, 6, 11};
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(sign * bar->GetMy(stations[k]), hand.Moments[size_t(b - 1)][size_t(k)], 0.005 * largest)
                    << "bar " << b << " station " << stations[k];
        }
        // The hinge carries no moment; the left beam's span moment is below the simply supported qL²/8.
        EXPECT_NEAR(imposed->GetBar(5)->GetMy(11), 0.0, 1e-3 * largest);
        EXPECT_LT(std::fabs(imposed->GetBar(4)->GetMy(6)), 10 * 6 * 6 / 8.0);
        // The left beam's span moment peaks between two stations. By hand, from its end moments Ms and Me:
        // M(x) = Ms + (Me - Ms) x / L + q x (L - x) / 2, largest where (Me - Ms) / L + q (L - 2x) / 2 = 0.
        const double q = 10, L = 6, Ms = hand.Moments[3][0], Me = hand.Moments[3][2];
        const double xTop = L / 2 + (Me - Ms) / (q * L);
        const double top = Ms + (Me - Ms) * xTop / L + q * xTop * (L - xTop) / 2;
        const TResultatenStaaf* beam = imposed->GetBar(4);
        const int before = static_cast<int>(std::floor(xTop / 0.6)) + 1; // the station before the top
        ASSERT_GT(xTop - (before - 1) * 0.6, 0.01) << "the top lies on a station";
        const TSegmentExtreme found = SegmentExtreme(beam->GetMy(before), beam->GetVz(before), beam->GetMy(before + 1),
                                                     beam->GetVz(before + 1), 0.6, false);
        ASSERT_TRUE(found.Found);
        EXPECT_NEAR(sign * found.Moment, top, 0.005 * std::fabs(top));
        EXPECT_NEAR((before - 1) * 0.6 + found.At, xTop, 0.01);
        double stations = 0;
        for (int k = 1; k <= 11; ++k)
            stations = std::max(stations, sign * beam->GetMy(k));
        EXPECT_LT(stations, sign * found.Moment) << "the top " << top << " kNm at " << xTop << " m";
    }
    // The governing combinations: the envelope of the ultimate limit state, chosen in the palette's series
    // list; the moment over the middle column is its largest of the ultimate combinations.
    auto* series = Window->findChild<QComboBox*>("ButtonRes03");
    ASSERT_NE(series, nullptr);
    const int at = series->findText("ULS fundamental");
    ASSERT_GE(at, 0);
    series->setCurrentIndex(at);
    emit series->activated(at);
    QTest::keyClick(View(), Qt::Key_Home);
    QApplication::processEvents();
    Shot("10-moment-diagram");

    // Saved, closed and opened again: the same numbers.
    Window->MenuClick("ID_12905");
    EXPECT_FALSE(ModelChanged);
    Window->MenuClick("ID_12903");
    ASSERT_EQ(NodeCount, 0);
    files.Choose(file);
    Window->MenuClick("ID_12902");
    QApplication::processEvents();
    ASSERT_EQ(NodeCount, 6);
    ASSERT_EQ(BarCount, 5);
    ASSERT_TRUE(ResultsAvailable);
    const auto again = Reactions();
    for (size_t s = 0; s < 3; ++s)
        for (size_t f = 0; f < 3; ++f)
            for (size_t c = 0; c < 3; ++c)
                EXPECT_NEAR(again[s][f][c], results[s][f][c], 1e-9 * (1 + std::fabs(results[s][f][c])));
    ExpectPortalReactions(again);
    Window->Button("ButtonRes09")->click();
    const int reopenedAt = series->findText("ULS fundamental");
    ASSERT_GE(reopenedAt, 0);
    series->setCurrentIndex(reopenedAt);
    emit series->activated(reopenedAt);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(View()->parentWidget()))
        sub->resize(800, 560);
    View()->setFocus();
    QTest::keyClick(View(), Qt::Key_Home);
    QApplication::processEvents();
    Shot("11-reopened");
    // A modal run of the same portal ("Analyseer dynamisch"): its first frequency against the consistent-mass
    // calculation above, with the masses of the default rule: the self weight and the quasi-permanent
    // share (psi2 = 0.3, EN 1990 table A1.1, category A) of the imposed load on the beams.
    ASSERT_DOUBLE_EQ(LoadGroupTable[2].Psi2, 0.3);
    WithDialog(
        [this](QWidget* d) {
            ASSERT_NE(d, nullptr);
            Shot("14-dynamic-analysis-dialog", d);
            auto* ok = d->findChild<QPushButton*>("Button1");
            ASSERT_NE(ok, nullptr) << d->objectName().toStdString();
            QTest::mouseClick(ok, Qt::LeftButton);
        },
        [this] { Window->MenuClick("ID_13315"); });
    // The run says what it gave (the modes), and nothing else.
    ASSERT_EQ(Messages.Shown.size(), 1u) << (Messages.Shown.empty() ? "" : Messages.Shown.back().Text);
    EXPECT_EQ(Messages.Shown[0].Number, 1194) << Messages.Shown[0].Text;
    Messages.Clear();
    ASSERT_TRUE(ResultsAvailable);
    const TResultatenDynamischeBerekening& modes = ModelResults->DynamicResults();
    ASSERT_GE(modes.ModeCount(), 1);
    {
        const double g = 9.80665;
        const std::vector<double> mass = {kHea200.Weight / g, kHea200.Weight / g, kHea200.Weight / g,
                                          (kIpe300.Weight + 0.3 * 10) / g, (kIpe300.Weight + 0.3 * 10) / g};
        const double f1 = FirstFrequency(Portal(-1), mass, 8);
        // The run is spatial: the unbraced frame sways out of its plane first. The first mode that moves the
        // top of the left column in the plane of the frame is the sway the hand calculation gives.
        int32_t inPlane = 0;
        for (int32_t k = 1; k <= modes.ModeCount() && !inPlane; ++k) {
            const TResultatenReeks* shape = modes.GetModeSeries(k);
            ASSERT_NE(shape, nullptr);
            const TResultatenKnoop* top = shape->GetNode(2);
            ASSERT_NE(top, nullptr);
            if (std::fabs(top->GetDisplacementX()) > 10 * std::fabs(top->GetDisplacementZ()))
                inPlane = k;
        }
        ASSERT_GT(inPlane, 0);
        EXPECT_NEAR(modes.GetFrequency(inPlane), f1, 0.01 * f1);
    }

    // The example project of the README is this portal as the program saved it.
    if (const QString examples = qEnvironmentVariable("VELTRIK_WRITE_EXAMPLES"); !examples.isEmpty()) {
        std::filesystem::create_directories(examples.toStdString());
        std::filesystem::copy_file(file, examples.toStdString() + "/portal.hqx",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;

}

// Bad input on the way: a mechanism analysed, a close with unsaved changes, a save into a read-only folder.
TEST_F(FirstHourTest, AMechanismAndARefusedSaveLoseNothing)
{
    Window->MenuClick("ID_12901");
    if (auto* sub = qobject_cast<QMdiSubWindow*>(View()->parentWidget()))
        sub->resize(800, 560);
    View()->setFocus();
    QTest::keyClick(View(), Qt::Key_Home);
    QApplication::processEvents();
    // A column on a hinged foot carrying a beam hinged at both ends, its far end free.
    Window->Button("ButtonGeo02")->click();
    Drag(PixelOf(0, 0), PixelOf(0, 4));
    Drag(PixelOf(0, 4), PixelOf(6, 4));
    ASSERT_EQ(NodeCount, 3);
    ASSERT_EQ(BarCount, 2);
    Window->Button("ButtonGeo01")->click();
    Click(PixelOf(0, 0));
    WithDialog(
        [](QWidget* d) {
            ASSERT_NE(d, nullptr);
            ClickItem(d, 4); // pinned
            ClickItem(d, 1);
        },
        [this] { Window->Button("ButtonGeo05")->click(); });
    Click(PixelOf(3, 4));
    WithDialog(
        [](QWidget* d) {
            ASSERT_NE(d, nullptr);
            ClickItem(d, 7); // hinged at both ends
            ClickItem(d, 1);
        },
        [this] { Window->Button("ButtonGeo06")->click(); });
    GiveSection(1, kHea200);
    GiveSection(2, kIpe300);
    TScriptedFileDialogs files;
    const std::string file = Dir.File("mechanism.hqx");
    files.Choose(file, 0);
    Window->MenuClick("ID_12906");
    const std::string saved = test::ReadAll(file);
    ASSERT_FALSE(saved.empty());
    std::vector<std::array<double, 6>> supports;
    for (int32_t n = 1; n <= NodeCount; ++n)
        supports.push_back({NodeTable[n]->Support[0], NodeTable[n]->Support[1], NodeTable[n]->Support[2],
                            NodeTable[n]->Support[3], NodeTable[n]->Support[4], NodeTable[n]->Support[5]});

    // The analysis says the structure can move freely (its checks count the restrained freedoms) and
    // publishes nothing.
    Messages.Clear();
    QString said;
    WithDialog(
        [this, &said](QWidget* d) {
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->objectName(), "DlgID_5006");
            for (QLabel* l : d->findChildren<QLabel*>())
                said += l->text() + " ";
            Shot("13-mechanism-message", d);
            ClickItem(d, 1);
        },
        [this] { Window->MenuClick("ID_13301"); });
    EXPECT_FALSE(said.trimmed().isEmpty());
    EXPECT_FALSE(ResultsAvailable);
    Shot("13-mechanism");
    // The model and the saved file are as they were.
    ASSERT_EQ(NodeCount, 3);
    ASSERT_EQ(BarCount, 2);
    for (int32_t n = 1; n <= NodeCount; ++n)
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(NodeTable[n]->Support[k], supports[size_t(n - 1)][size_t(k)]) << n << " " << k;
    EXPECT_EQ(test::ReadAll(file), saved);
    // The window stays usable: the next drawn bar is made.
    Window->Button("ButtonGeo02")->click();
    Drag(PixelOf(6, 4), PixelOf(6, 0));
    EXPECT_EQ(BarCount, 3);
    EXPECT_TRUE(ModelChanged);

    // Closing with the change unsaved asks; "Terug" keeps the model open.
    bool asked = false;
    WithDialog(
        [&asked](QWidget* d) {
            ASSERT_NE(d, nullptr);
            asked = d->objectName() == "DlgID_10000";
            ClickItem(d, 3);
        },
        [this] { Window->MenuClick("ID_12903"); });
    EXPECT_TRUE(asked);
    EXPECT_EQ(BarCount, 3);

    // A save into a folder that takes no new file says so and loses nothing: the model stays, changed.
    Messages.Clear();
    files.Choose("/proc/mechanism.hqx", 0);
    Window->MenuClick("ID_12906");
    ASSERT_FALSE(Messages.Shown.empty());
    EXPECT_NE(Messages.Shown.back().Text.find("could not be saved"), std::string::npos) << Messages.Shown.back().Text;
    EXPECT_FALSE(std::filesystem::exists("/proc/mechanism.hqx"));
    EXPECT_EQ(BarCount, 3);
    EXPECT_TRUE(ModelChanged);
    EXPECT_EQ(test::ReadAll(file), saved);
    // Saved where it may be, it is all there.
    files.Choose(file, 0);
    Window->MenuClick("ID_12906");
    EXPECT_FALSE(ModelChanged);
    Window->MenuClick("ID_12903");
    files.Choose(file);
    Window->MenuClick("ID_12902");
    EXPECT_EQ(BarCount, 3);
}

// A frame of three storeys (3.5 m) and two bays (6 m), clamped feet, HEA 200 columns and IPE 300 beams;
// 10 kN/m imposed on every beam and 10 kN of wind at each floor; combinations by EN 1990. Saved by the
// program as an example project (only when VELTRIK_WRITE_EXAMPLES names the folder).
TEST_F(FirstHourTest, WritesTheThreeStoreyExample)
{
    const QString examples = qEnvironmentVariable("VELTRIK_WRITE_EXAMPLES");
    if (examples.isEmpty())
        GTEST_SKIP() << "VELTRIK_WRITE_EXAMPLES names no folder";
    Window->MenuClick("ID_12901");
    int32_t node[4][3] = {};
    for (int level = 0; level <= 3; ++level)
        for (int c = 0; c < 3; ++c)
            node[level][c] = AddModelNode(6.0 * c, 3.5 * level, 0);
    for (int c = 0; c < 3; ++c)
        test::Fix(node[0][c]);
    for (int level = 1; level <= 3; ++level) {
        for (int c = 0; c < 3; ++c)
            GiveSection(AppendBarRecord(node[level - 1][c], node[level][c]), kHea200);
        for (int c = 0; c < 2; ++c) {
            const int32_t beam = AppendBarRecord(node[level][c], node[level][c + 1]);
            GiveSection(beam, kIpe300);
            test::AddBarLoad(beam, 2, 'y', 0, 0, 10, 10);
        }
        test::AddNodeLoad(node[level][0], 5, 'p', 10, 0, 0);
    }
    const std::string file = MakeCombinationsAndSaveAs("three-storey-frame.hqx");
    std::filesystem::create_directories(examples.toStdString());
    std::filesystem::copy_file(file, examples.toStdString() + "/three-storey-frame.hqx",
                               std::filesystem::copy_options::overwrite_existing);
}

// A frame of two storeys (3.5 m) and 2 x 2 bays in plan (6 m along x, 5 m along z), clamped feet, HEA 200
// columns and IPE 300 beams both ways, each floor a diaphragm (its nodes move together in x and z and turn
// together about y). Loads: 10 kN/m imposed on the beams along x, wind of 10 kN per floor along +x (group 5)
// and of 8 kN per floor along +z (group 6); combinations by the code. Analysed and saved with its results by
// the program as an example project (only when VELTRIK_WRITE_EXAMPLES names the folder).
TEST_F(FirstHourTest, WritesTheSpatialExample)
{
    const QString examples = qEnvironmentVariable("VELTRIK_WRITE_EXAMPLES");
    if (examples.isEmpty())
        GTEST_SKIP() << "VELTRIK_WRITE_EXAMPLES names no folder";
    Window->MenuClick("ID_12901");
    int32_t node[3][3][3] = {}; // [level][i along x][k along z]
    for (int level = 0; level <= 2; ++level)
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 3; ++i)
                node[level][i][k] = AddModelNode(6.0 * i, 3.5 * level, 5.0 * k);
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 3; ++i)
            test::Fix(node[0][i][k]);
    for (int level = 1; level <= 2; ++level) {
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 3; ++i)
                GiveSection(AppendBarRecord(node[level - 1][i][k], node[level][i][k]), kHea200);
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 2; ++i) {
                const int32_t beam = AppendBarRecord(node[level][i][k], node[level][i + 1][k]);
                GiveSection(beam, kIpe300);
                test::AddBarLoad(beam, 2, 'y', 0, 0, 10, 10);
            }
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 2; ++k)
                GiveSection(AppendBarRecord(node[level][i][k], node[level][i][k + 1]), kIpe300);
        test::AddNodeLoad(node[level][0][1], 5, 'p', 10, 0, 0);
        test::AddNodeLoad(node[level][1][0], 6, 'p', 0, 0, 8);
        auto* floor = new TDiafragma;
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 3; ++i)
                floor->AddNode(node[level][i][k]);
        // A floor slab holds its plane only: the vertical displacement and the turns about the horizontal
        // axes stay free (a new diaphragm restrains all six).
        floor->SetTranslationX(true);
        floor->SetTranslationY(false);
        floor->SetTranslationZ(true);
        floor->SetRotationX(false);
        floor->SetRotationY(true);
        floor->SetRotationZ(false);
        AnalyseModel->Diaphragms().AddDiaphragm(floor);
    }
    const std::string file = MakeCombinationsAndSaveAs("spatial-frame.hqx");
    AnalyseWithItsDialog(*Window);
    ASSERT_TRUE(ResultsAvailable);
    Window->MenuClick("ID_12905");
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;
    std::filesystem::create_directories(examples.toStdString());
    std::filesystem::copy_file(file, examples.toStdString() + "/spatial-frame.hqx",
                               std::filesystem::copy_options::overwrite_existing);
}

// A portal of one bay for the dynamic analyses: columns HEA 200 of 4 m, a beam IPE 300 of 6 m, clamped feet,
// the heads held out of the plane (a frame braced sideways: x, y and the turn about z stay free); its mass
// is its self weight. Load group 5 "Wind": 10 kN along +x at the left head; group 6, of kind "6 Dynamic:
// harmonic", the same force with its harmonic signal: amplitude 1 at half the first frequency. The
// combination of each load group ("Self weight", "Wind", "Harmonic wind"); dynamic combinations on group 5: "Ramp", rising
// in 1000 steps from 0 to 1 over ten periods of the first mode and then held for as long again, and
// "Sudden", 1 from the start for as long. Saved by the program as an example project (only when
// VELTRIK_WRITE_EXAMPLES names the folder).
TEST_F(FirstHourTest, WritesTheDynamicExample)
{
    const QString examples = qEnvironmentVariable("VELTRIK_WRITE_EXAMPLES");
    if (examples.isEmpty())
        GTEST_SKIP() << "VELTRIK_WRITE_EXAMPLES names no folder";
    Window->MenuClick("ID_12901");
    int32_t node[4] = {};
    const double at[4][2] = {{0, 0}, {0, 4}, {6, 0}, {6, 4}};
    for (int n = 0; n < 4; ++n)
        node[n] = AddModelNode(at[n][0], at[n][1], 0);
    test::Fix(node[0]);
    test::Fix(node[2]);
    for (int head : {1, 3})
        for (int k : {2, 3, 4}) // z, and the turns about x and y
            NodeTable[node[head]]->Support[size_t(k)] = SupportRestrained;
    GiveSection(AppendBarRecord(node[0], node[1]), kHea200);
    GiveSection(AppendBarRecord(node[2], node[3]), kHea200);
    GiveSection(AppendBarRecord(node[1], node[3]), kIpe300);

    TLoadGroupDialogData groups = LoadGroupDialogDataFromModel();
    groups.Rows[5].Name = "Wind";
    groups.Rows[6].Name = "Harmonic wind";
    groups.Rows[6].Kind = 6;
    ApplyLoadGroupDialogData(groups);
    test::AddNodeLoad(node[1], 5, 'p', 10, 0, 0);
    test::AddNodeLoad(node[1], 6, 'p', 10, 0, 0);
    // Times and frequencies as an engineer types them: the ramp to 0.01 s, the signal to 0.01 Hz.
    const double f1 = DynamicPortalFrequency();
    const double ramp = std::round(1000 / f1) / 100; // ten periods
    // No window enters the signal: it goes into the live table and, as the file keeps it, into the table
    // of the code family in force.
    for (LastCC* table : {LoadGroupTable, LiveFamilyLoadGroupTable()}) {
        ASSERT_NE(table, nullptr);
        table[6].PathData1 = {1.0};
        table[6].PathData2 = {std::round(50 * f1) / 100};
        table[6].PathData3 = {0.0};
    }

    // The combination of each load group, as the combinations window makes them: the harmonic group's
    // takes its signal.
    CurrentCombinaties->AddLoadGroupCombinations();
    ASSERT_EQ(CurrentCombinaties->Count(), 3);
    auto dynamic = [](const char* Name, std::initializer_list<TDynamicPattern> Pieces) {
        auto c = std::make_unique<TCombinatie>();
        TCombinaties::ResetCombination(*c);
        c->Name = Name;
        c->Kind = ckDynamic;
        for (const TDynamicPattern& p : Pieces)
            AddDynamicPattern(c->DynamicCoefficients[5], p);
        EXPECT_TRUE(CurrentCombinaties->AddCombination(std::move(c), false, true, true)) << Name;
    };
    TDynamicPattern rising;
    rising.ShapeKind = 2;
    rising.Duration = ramp;
    rising.FirstValue = 0;
    rising.SecondValue = 1;
    rising.StepCount = 1000; // steps shorter than the time step: the run sees a smooth ramp
    TDynamicPattern held;
    held.StartTime = ramp;
    held.Duration = ramp;
    held.SecondValue = 1;
    TDynamicPattern sudden;
    sudden.Duration = 2 * ramp;
    sudden.SecondValue = 1;
    dynamic("Ramp", {rising, held});
    dynamic("Sudden", {sudden});
    ASSERT_EQ(CurrentCombinaties->DynamicCount(), 2);

    ModelChanged = true;
    TScriptedFileDialogs files;
    const std::string file = Dir.File("dynamic-portal.hqx");
    files.Choose(file, 0);
    Window->MenuClick("ID_12906");
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;
    std::filesystem::create_directories(examples.toStdString());
    std::filesystem::copy_file(file, examples.toStdString() + "/dynamic-portal.hqx",
                               std::filesystem::copy_options::overwrite_existing);
}

// The dynamic example walked as the README says, each run against a hand value: the static sway of the
// left head under 10 kN by the plane-frame calculation above; the first frequency by the fine
// consistent-mass calculation; the ramp over ten periods ends at the static sway (a load applied slowly
// enough excites no vibration), the sudden load swings to twice it and back (an undamped oscillator under a
// step: u(t) = u_st (1 - cos wt)), and the harmonic load at half the first frequency reaches
// 1 / (1 - 0.5²) = 1.333 times it.
TEST_F(FirstHourTest, TheDynamicExampleRunsAsTheHandCalculationsSay)
{
    const std::string example = VELTRIK_DATA "/examples/dynamic-portal.hqx";
    const std::string bytes = test::ReadAll(example);
    ASSERT_FALSE(bytes.empty());
    TScriptedFileDialogs files;
    files.Choose(example);
    Window->MenuClick("ID_12902");
    ASSERT_EQ(NodeCount, 4);
    ASSERT_EQ(BarCount, 3);
    ASSERT_EQ(CurrentCombinaties->DynamicCount(), 2);
    ASSERT_EQ(LoadGroupKinds[6], 6);
    ASSERT_EQ(LoadGroupTable[6].PathData2.size(), 1u);
    const double signal = LoadGroupTable[6].PathData2[0];
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;

    const THandResult hand = SolveFrame(DynamicPortal(10));
    const double uStatic = hand.D[3 * 1 + 0]; // m
    const double f1Hand = DynamicPortalFrequency();
    ASSERT_GT(uStatic, 0);

    // "Analyse", page "Static analysis": the harmonic group asks for the modes and the damping.
    const std::vector<std::string> staticDialogs = ConfirmEveryDialog([this] { Window->MenuClick("ID_13301"); });
    EXPECT_NE(std::find(staticDialogs.begin(), staticDialogs.end(), "ParametersMultiModaleAnalyseForm"),
              staticDialogs.end());
    ASSERT_TRUE(ResultsAvailable);
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;
    const TResultatenReeks* wind = nullptr;
    for (int32_t i = 1; i <= ModelResults->CombinationResults().Count(); ++i)
        if (const TResultatenReeks* series = ModelResults->CombinationResults().GetSeries(i, false);
            series && series->GetName() == "Wind")
            wind = series;
    ASSERT_NE(wind, nullptr);
    // The sway of the left head: the start of the beam (bar 3, along +x).
    ASSERT_NE(wind->GetBar(3), nullptr);
    EXPECT_NEAR(wind->GetBar(3)->GetDisplacement1(1), uStatic, 0.005 * uStatic);
    const TResultatenDynamischeBerekening& modes = ModelResults->DynamicResults();
    ASSERT_GE(modes.ModeCount(), 1);
    const double f1 = modes.GetFrequency(1);
    EXPECT_NEAR(f1, f1Hand, 0.005 * f1Hand);
    const TResultatenReeks* harmonic = modes.ResponseResults().GetSeries(6, false);
    ASSERT_NE(harmonic, nullptr);
    ASSERT_NE(harmonic->GetBarMax(3), nullptr);
    const double harmonicPeak = harmonic->GetBarMax(3)->GetDisplacement1(1);
    // Its reactions hold the load and the inertia of the swaying frame: against the steady state of the
    // fine consistent-mass frame, (K - Omega^2 M) u = P (the 2 % damping changes them by less than 0.1 %),
    // each foot's horizontal force and moment within 1 %.
    {
        const double g = 9.80665;
        const auto hand = HarmonicReactions(DynamicPortal(10), {kHea200.Weight / g, kHea200.Weight / g, kIpe300.Weight / g},
                                            8, 2 * 3.14159265358979 * signal);
        for (const auto& [foot, handNode] : {std::pair{1, 0}, std::pair{3, 2}}) {
            SCOPED_TRACE(testing::Message() << "foot " << foot);
            const TResultatenKnoop* amplitude = harmonic->GetNodeMax(foot);
            ASSERT_NE(amplitude, nullptr);
            const double H = std::fabs(hand[size_t(handNode)][0]), M = std::fabs(hand[size_t(handNode)][2]);
            EXPECT_NEAR(amplitude->GetReactionComponent(1), H, 0.01 * H);
            EXPECT_NEAR(amplitude->GetReactionComponent(6), M, 0.01 * M);
        }
    }

    // "Analyse dynamically": the time integration of both dynamic combinations, undamped.
    QString duration, step;
    bool timeGroupShown = false;
    Messages.Answer(mrYes);
    const std::vector<std::string> dynamicDialogs = ConfirmEveryDialog(
        [this] { Window->MenuClick("ID_13315"); },
        [&](QWidget* d) {
            if (d->objectName() != "SoortAnalyseForm")
                return;
            duration = d->findChild<QLineEdit*>("Edit4")->text();
            step = d->findChild<QLineEdit*>("Edit5")->text();
            if (auto* group = d->findChild<QWidget*>("Bevel2")) // the "Time integration" group
                timeGroupShown = group->isVisibleTo(d);
        });
    ASSERT_EQ(dynamicDialogs, std::vector<std::string>{"SoortAnalyseForm"});
    EXPECT_TRUE(timeGroupShown);
    // The defaults: twice the longest time function (2 x 2 x ten periods, rounded up) in steps of a
    // two-thousandth of it.
    EXPECT_GT(duration.toDouble(), 4 * 10 / f1 * 0.99) << duration.toStdString();
    EXPECT_LT(step.toDouble(), 0.02 / f1) << step.toStdString();
    ASSERT_TRUE(ResultsAvailable);
    const TDynamischeResultatenReeksen& histories = ModelResults->DynamicResults().TimeHistoryResults();
    ASSERT_EQ(histories.HistoryCount(), 2);
    // Each history is listed under its combination's name, the run being undamped.
    const std::vector<std::string> labels = ModelResults->DynamicSeriesLabels();
    for (const char* name : {"Ramp (undamped)", "Sudden (undamped)"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), name), labels.end()) << name;
    // Chosen in the palette's series list, the envelope of a history is what the views draw.
    Window->MenuClick("ID_13104");
    auto* list = Window->findChild<QComboBox*>("ButtonRes03");
    ASSERT_NE(list, nullptr);
    const int chosen = list->findText("Sudden (undamped)");
    ASSERT_GE(chosen, 0);
    list->setCurrentIndex(chosen);
    emit list->activated(chosen);
    Window->Button("ButtonRes09")->click();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(View()->parentWidget()))
        sub->resize(800, 560);
    QTest::keyClick(View(), Qt::Key_Home);
    QApplication::processEvents();
    ASSERT_NE(CurrentResultSeries, nullptr);
    EXPECT_EQ(CurrentResultSeries->GetName(), "Sudden (undamped)");
    Shot("19-dynamic-example-sudden");

    const double ramp = 10 / f1;
    struct TCase {
        const char* Run;
        double From;   // s: the part of the history looked at
        double Lowest; // its lowest and highest sway, over the static sway (the highest within 2 %)
        double Highest;
        double Tolerance; // of the lowest
    };
    const TCase cases[] = {
        {"Ramp", ramp * 1.01, 1.0, 1.0, 0.02},
        // The higher modes carry a few per cent of the sway with the other sign and swing too: the head
        // comes back to within 8 % of its start.
        {"Sudden", 0.0, 0.0, 2.0, 0.08},
    };
    for (int h = 1; h <= 2; ++h) {
        const TCase& c = cases[h - 1];
        SCOPED_TRACE(c.Run);
        TDynamischeResultatenReeks* history = histories.GetHistory(h);
        ASSERT_NE(history, nullptr);
        double lowest = 1e9, highest = -1e9;
        for (int32_t j = 0; j <= history->StepCount(); ++j) {
            const double t = j * history->TimeStep();
            // Up to just before both time functions end at twice the ramp.
            if (t < c.From || t > 1.95 * ramp)
                continue;
            const TResultatenReeks* at = history->StepSeries(j);
            ASSERT_NE(at, nullptr);
            ASSERT_NE(at->GetBar(3), nullptr);
            const double u = at->GetBar(3)->GetDisplacement1(1) / uStatic;
            lowest = std::min(lowest, u);
            highest = std::max(highest, u);
        }
        EXPECT_NEAR(lowest, c.Lowest, c.Tolerance);
        EXPECT_NEAR(highest, c.Highest, 0.02);
    }
    // The harmonic load: the damping asked (2 %) changes the amplification by less than 0.1 %.
    const double beta = signal / f1;
    EXPECT_NEAR(beta, 0.5, 0.005);
    EXPECT_NEAR(harmonicPeak / uStatic, 1 / (1 - beta * beta), 0.01 * 1.333);

    // The report's combinations table has no factors for the dynamic combinations: the line under it names them.
    const std::string note = DynamicCombinationsNote();
    EXPECT_NE(note.find("Ramp"), std::string::npos) << note;
    EXPECT_NE(note.find("Sudden"), std::string::npos) << note;

    // The file keeps the modes but not the histories: a save with the results says so.
    Messages.Clear();
    SaveAs(Dir.File("dynamic-portal-with-histories.hqx"));
    EXPECT_TRUE(Messages.WasShown(32703));
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_NE(Messages.Shown[0].Text.find("time histories"), std::string::npos) << Messages.Shown[0].Text;
    Open(example);
    ModelChanged = false;

    // Closing asks to save the results; "No" leaves the shipped file as it is.
    WithDialog([](QWidget* d) { ClickItem(d, 2); }, [this] { Window->MenuClick("ID_12903"); });
    EXPECT_EQ(test::ReadAll(example), bytes);
}

// The supports of the dynamic example's histories hold the load and the inertia of the moving frame at
// every step. Both feet's horizontal forces add up to the load (10 kN times its time function) less the
// frame's inertia along x: each bar's mass (its weight over g, per metre) times its acceleration along x,
// summed over its length (Simpson's rule over the eleven stations), the accelerations taken from the
// steps' own sway by central differences. Each foot's forces and moment against the superposition of the
// example's three modes by hand (its bars are not cut: the frame has six free freedoms): once the ramp is
// held the frame stands nearly still, as under the load applied slowly; at the largest sway under the
// sudden load every mode swings as an undamped oscillator under a step. Held, the horizontal forces and the
// moments are also those of the static calculation; the vertical forces, which the stretch of the columns
// carries, need the modes left out (2.19 kN by three modes against 3.00 kN).
TEST_F(FirstHourTest, TheDynamicExampleHistoriesHoldTheLoadAndTheInertiaAtTheirSupports)
{
    OpenExampleCopy("dynamic-portal.hqx");
    ASSERT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;
    // With the time integration.
    AnalyseDynamically(mrYes, [](QWidget* d) {
        d->findChild<TRangeSpinBox*>("UpDown2")->setValue(3); // the three lowest modes
    });
    ASSERT_TRUE(ResultsAvailable);
    const TResultatenDynamischeBerekening& dynamic = ModelResults->DynamicResults();
    ASSERT_EQ(dynamic.ModeCount(), 3);
    const TDynamischeResultatenReeksen& histories = dynamic.TimeHistoryResults();
    ASSERT_EQ(histories.HistoryCount(), 2);
    ASSERT_EQ(CurrentCombinaties->DynamicCount(), 2);
    const double ramp = 10 / dynamic.GetFrequency(1);

    const double g = 9.80665, load = 10; // kN along +x at the left head
    const std::vector<double> mass = {kHea200.Weight / g, kHea200.Weight / g, kIpe300.Weight / g}; // t/m
    const double length[3] = {4, 4, 6};                                                            // m
    static constexpr int32_t kFeet[2] = {1, 3};      // the hand frame's nodes 0 and 2
    static constexpr int kComponents[3] = {1, 2, 6}; // Rx, Ry, Mz
    // A reaction here is the structure's force on its support: minus the hand calculation's. The
    // tolerances: a share of the largest static reaction of each kind.
    const THandResult statics = SolveFrame(DynamicPortal(load));
    double largest[3] = {0, 0, 0};
    for (int f = 0; f < 2; ++f)
        for (int c = 0; c < 3; ++c)
            largest[c] = std::max(largest[c], std::fabs(statics.Reactions[size_t(2 * f)][size_t(c)]));
    auto sway = [](const TDynamischeResultatenReeks& h, int32_t Step, int32_t Bar, int32_t Station) {
        const TResultatenReeks* at = h.StepSeries(Step);
        return at && at->GetBar(Bar) ? at->GetBar(Bar)->GetDisplacement1(Station) : std::nan("");
    };
    // kN along x that the frame's mass takes at Step.
    auto inertia = [&](const TDynamischeResultatenReeks& h, int32_t Step) {
        const double dt = h.TimeStep();
        constexpr int32_t last = TResultatenStaaf::StationCount;
        double total = 0;
        for (int32_t b = 1; b <= 3; ++b) {
            double sum = 0;
            for (int32_t s = 1; s <= last; ++s) {
                const double a =
                    (sway(h, Step + 1, b, s) - 2 * sway(h, Step, b, s) + sway(h, Step - 1, b, s)) / (dt * dt);
                sum += (s == 1 || s == last ? 1 : s % 2 == 0 ? 4 : 2) * a;
            }
            total += mass[size_t(b - 1)] * sum * length[b - 1] / (last - 1) / 3;
        }
        return total;
    };
    auto reaction = [](const TDynamischeResultatenReeks& h, int32_t Step, int Foot, int Component) {
        const TResultatenReeks* at = h.StepSeries(Step);
        const TResultatenKnoop* k = at ? at->GetNode(kFeet[Foot]) : nullptr;
        return k ? k->GetReactionComponent(kComponents[Component]) : std::nan("");
    };
    auto expectFeet = [&](const TDynamischeResultatenReeks& h, int32_t Step,
                          const std::vector<std::array<double, 3>>& Hand, std::initializer_list<int> Components) {
        for (int f = 0; f < 2; ++f)
            for (int c : Components)
                EXPECT_NEAR(reaction(h, Step, f, c), -Hand[size_t(2 * f)][size_t(c)], 0.015 * largest[c])
                    << "step " << Step << " foot " << kFeet[f] << " component " << kComponents[c];
    };

    for (int32_t h = 1; h <= 2; ++h) {
        const TDynamischeResultatenReeks* history = histories.GetHistory(h);
        ASSERT_NE(history, nullptr);
        const TCombinatie* combination = CurrentCombinaties->GetDynamic(h);
        ASSERT_NE(combination, nullptr);
        SCOPED_TRACE(combination->Name);
        // The stations give the sway along x: the columns' heads move with the beam's ends.
        const int32_t middle = history->StepCount() / 4;
        ASSERT_NEAR(sway(*history, middle, 1, TResultatenStaaf::StationCount), sway(*history, middle, 3, 1), 1e-9);
        ASSERT_NEAR(sway(*history, middle, 2, TResultatenStaaf::StationCount),
                    sway(*history, middle, 3, TResultatenStaaf::StationCount), 1e-9);
        double worst = 0;
        int32_t peak = 0;
        for (int32_t j = 1; j < history->StepCount(); ++j) {
            const double t = j * history->TimeStep();
            if (t > 1.95 * ramp) // both time functions end at twice the ramp
                break;
            const double applied = load * combination->DynamicCoefficients[5].FactorAt(t);
            const double shear = reaction(*history, j, 0, 0) + reaction(*history, j, 1, 0);
            worst = std::max(worst, std::fabs(shear - (applied - inertia(*history, j))));
            if (t < ramp / 10 && sway(*history, j, 3, 1) > sway(*history, peak, 3, 1)) // in the first period
                peak = j;
            if (h == 1 && t > 1.05 * ramp) {
                expectFeet(*history, j, ModalReactions(DynamicPortal(load), mass, 1, 3), {0, 1, 2});
                expectFeet(*history, j, statics.Reactions, {0, 2});
            }
            if (::testing::Test::HasFailure())
                return;
        }
        // A hundredth of the largest shear, twice the static one under the sudden load.
        EXPECT_LT(worst, 0.01 * 2 * load);
        if (h == 2) {
            const double t = peak * history->TimeStep();
            EXPECT_NEAR(t, ramp / 20, history->TimeStep() * 3); // half the first period
            expectFeet(*history, peak, ModalReactions(DynamicPortal(load), mass, 1, 3, t), {0, 1, 2});
        }
    }
}

// The dynamic example run as the analysis dialog offers it (all six modes, its duration and its time step
// of 0.0008 s, which the run shortens to 0.0001 s to follow the fastest mode of 349 Hz) against the
// superposition of the same six modes by hand (each an undamped oscillator under the steps of the time
// function; with all the frame's modes that is the frame itself): at every step looked at, each foot's Rx,
// Ry and Mz within 2 % of the largest the hand gives for it. Held, the ramp's feet take 5.0 / 5.0 kN,
// +3.0 / -3.0 kN and 11.0 kNm in balance with the load; the sudden load's largest vertical reaction is
// 12.67 kN, the continuous response's own largest (the steps of 0.0008 s fell between its peaks and reached
// 12.4 kN). A time step that left the fast modes out of step lost their share: 2.4 / -3.3 kN held, and
// vertical reactions 10-16 % low.
TEST_F(FirstHourTest, TheDynamicExampleAtTheOfferedStepHoldsTheModalSuperpositionAtItsSupports)
{
    OpenExampleCopy("dynamic-portal.hqx");
    ASSERT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;
    QString duration, step;
    // With the time integration.
    AnalyseDynamically(mrYes, [&](QWidget* d) {
        auto* modes = d->findChild<TRangeSpinBox*>("UpDown2");
        modes->setValue(modes->AllowedMaximum());
        duration = d->findChild<QLineEdit*>("Edit4")->text();
        step = d->findChild<QLineEdit*>("Edit5")->text();
    });
    // The offer: the functions' 1.6 s raised by one in its second digit and doubled, in steps of a
    // two-thousandth of 1.6 s.
    EXPECT_EQ(duration.toStdString(), "3.4");
    EXPECT_EQ(step.toStdString(), "0.0008");
    ASSERT_TRUE(ResultsAvailable);
    const TResultatenDynamischeBerekening& dynamic = ModelResults->DynamicResults();
    ASSERT_EQ(dynamic.ModeCount(), 6);
    const TDynamischeResultatenReeksen& histories = dynamic.TimeHistoryResults();
    ASSERT_EQ(histories.HistoryCount(), 2);
    const double g = 9.80665, load = 10;
    const std::vector<double> mass = {kHea200.Weight / g, kHea200.Weight / g, kIpe300.Weight / g};
    static constexpr int32_t kFeet[2] = {1, 3};      // the hand frame's nodes 0 and 2
    static constexpr int kComponents[3] = {1, 2, 6}; // Rx, Ry, Mz
    for (int32_t h = 1; h <= 2; ++h) {
        const TDynamischeResultatenReeks* history = histories.GetHistory(h);
        ASSERT_NE(history, nullptr);
        const TCombinatie* combination = CurrentCombinaties->GetDynamic(h);
        ASSERT_NE(combination, nullptr);
        SCOPED_TRACE(combination->Name);
        TDynamischeLastenCoefficient function = combination->DynamicCoefficients[5];
        const double end = function.EndTime();
        std::vector<std::pair<double, double>> steps;
        double t = 0, f = 0, before = 0;
        function.ResetCursor();
        for (function.NextBreakpoint(t, f); t != -1.0; function.NextBreakpoint(t, f)) {
            steps.emplace_back(t, f - before);
            before = f;
        }
        const bool ramp = steps.size() > 2;
        const double dt = history->TimeStep();
        // The ramp where it is held (from 0.84 s, every twentieth step), the sudden load at every step; both
        // up to the functions' end.
        const int32_t first = ramp ? static_cast<int32_t>(std::ceil(0.84 / dt)) : 1;
        const int32_t last = static_cast<int32_t>(std::floor(end / dt)) - 1;
        const int32_t every = ramp ? 20 : 1;
        std::vector<std::vector<std::array<double, 3>>> hands;
        double largest[3] = {0, 0, 0}, largestRy = 0, largestRyHand = 0;
        for (int32_t j = first; j <= last; j += every) {
            hands.push_back(ModalReactions(DynamicPortal(load), mass, 1, 6, j * dt, &steps));
            for (int foot = 0; foot < 2; ++foot)
                for (int c = 0; c < 3; ++c)
                    largest[c] = std::max(largest[c], std::fabs(hands.back()[size_t(2 * foot)][size_t(c)]));
        }
        size_t k = 0;
        for (int32_t j = first; j <= last; j += every, ++k) {
            const TResultatenReeks* at = history->StepSeries(j);
            ASSERT_NE(at, nullptr);
            for (int foot = 0; foot < 2; ++foot) {
                const TResultatenKnoop* node = at->GetNode(kFeet[foot]);
                ASSERT_NE(node, nullptr);
                for (int c = 0; c < 3; ++c) {
                    // The structure's force on its support: minus the hand's force of the support.
                    const double hand = -hands[k][size_t(2 * foot)][size_t(c)];
                    EXPECT_NEAR(node->GetReactionComponent(kComponents[c]), hand, 0.02 * largest[c])
                        << "t " << j * dt << " foot " << kFeet[foot] << " component " << kComponents[c];
                }
                largestRy = std::max(largestRy, std::fabs(node->GetReactionComponent(2)));
                largestRyHand = std::max(largestRyHand, std::fabs(hands[k][size_t(2 * foot)][1]));
            }
            if (::testing::Test::HasFailure())
                return;
        }
        if (ramp) {
            EXPECT_NEAR(largest[0], 5.0, 0.1);
            EXPECT_NEAR(largest[1], 3.0, 0.1);
        } else {
            EXPECT_NEAR(largestRyHand, 12.67, 0.05);
        }
        EXPECT_NEAR(largestRy, largestRyHand, 0.02 * largestRyHand);
    }
}

// The dynamic example run at the settings the program offers (all six modes, the dialog's duration and its
// step, which the run shortens to follow the fastest mode, and says so before it asks) against the
// continuous response of the same six modes by hand (each an undamped oscillator under the steps of the time
// function, looked at every 2 microseconds): the largest and the smallest of each foot's Rx, Ry and Mz in
// the envelope of each history within 2 % of the largest the hand reaches for it. At the dialog's 0.0008 s
// the run took its samples 3 to 5 times a period of the modes of 261 to 349 Hz and its envelope missed
// their peaks: the sudden load's vertical reaction 8.26 kN against 9.68 kN. That step typed by the engineer
// is run as typed, and the question names the modes it samples too coarsely.
TEST_F(FirstHourTest, TheDynamicExampleAtTheOfferedSettingsReachesTheContinuousPeaks)
{
    const double g = 9.80665, load = 10;
    const std::vector<double> mass = {kHea200.Weight / g, kHea200.Weight / g, kIpe300.Weight / g};
    static constexpr int32_t kFeet[2] = {1, 3};      // the hand frame's nodes 0 and 2
    static constexpr int kComponents[3] = {1, 2, 6}; // Rx, Ry, Mz
    const struct {
        const char* Name;
        const char* Step; // typed in the dialog; nullptr: the one offered
        double Taken;     // s: the step the run takes
        const char* Said; // in the time-integration question
        bool HoldsPeaks;
    } cases[] = {
        {"offered", nullptr, 0.0001,
         "The time step is 0.0001 s: a twentieth of the period of the fastest mode (mode 6, 349", true},
        {"typed", "0.0008", 0.0008,
         "The time step of 0.0008 s samples modes 3, 4, 5, 6 (120.8, 261.0, 283.9, 349.1 Hz) fewer than twenty "
         "times a period",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The results of the case before are not kept: no question to save them comes first.
        ModelChanged = false;
        Messages.Clear();
        OpenExampleCopy("dynamic-portal.hqx");
        ASSERT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;
        QString offered;
        AnalyseDynamically(mrYes, [&](QWidget* d) {
            auto* modes = d->findChild<TRangeSpinBox*>("UpDown2");
            modes->setValue(modes->AllowedMaximum());
            offered = d->findChild<QLineEdit*>("Edit5")->text();
            if (c.Step)
                TypeIntoEdit(d, "Edit5", c.Step);
        });
        EXPECT_EQ(offered.toStdString(), "0.0008");
        EXPECT_TRUE(Messages.TextWasShown(c.Said)) << (Messages.Shown.empty() ? "" : Messages.Shown[0].Text);
        ASSERT_TRUE(ResultsAvailable);
        const TResultatenDynamischeBerekening& dynamic = ModelResults->DynamicResults();
        ASSERT_EQ(dynamic.ModeCount(), 6);
        const TDynamischeResultatenReeksen& histories = dynamic.TimeHistoryResults();
        ASSERT_EQ(histories.HistoryCount(), 2);
        for (int32_t h = 1; h <= 2; ++h) {
            const TDynamischeResultatenReeks* history = histories.GetHistory(h);
            ASSERT_NE(history, nullptr);
            EXPECT_NEAR(history->TimeStep(), c.Taken, 1e-12);
            const TCombinatie* combination = CurrentCombinaties->GetDynamic(h);
            ASSERT_NE(combination, nullptr);
            SCOPED_TRACE(combination->Name);
            TDynamischeLastenCoefficient function = combination->DynamicCoefficients[5];
            std::vector<std::pair<double, double>> steps;
            double t = 0, f = 0, before = 0;
            function.ResetCursor();
            for (function.NextBreakpoint(t, f); t != -1.0; function.NextBreakpoint(t, f)) {
                steps.emplace_back(t, f - before);
                before = f;
            }
            const TReactionRange hand = ContinuousReactionRange(DynamicPortal(load), mass, 1, 6, steps,
                                                                history->StepCount() * history->TimeStep(), 2e-6);
            const TResultatenReeks* envelope = histories.GetSeries(h, false);
            ASSERT_NE(envelope, nullptr);
            double worstMiss = 0; // of the envelope against the hand, a share of the hand's peak
            for (int foot = 0; foot < 2; ++foot) {
                const TResultatenKnoop* lowest = envelope->GetNode(kFeet[foot]);
                const TResultatenKnoop* highest = envelope->GetNodeMax(kFeet[foot]);
                ASSERT_TRUE(lowest && highest);
                for (int k = 0; k < 3; ++k) {
                    SCOPED_TRACE(testing::Message() << "foot " << kFeet[foot] << " component " << kComponents[k]);
                    // The structure's force on its support: minus the hand's force of the support.
                    const double handHighest = -hand.Smallest[size_t(2 * foot)][size_t(k)];
                    const double handLowest = -hand.Largest[size_t(2 * foot)][size_t(k)];
                    const double peak = std::max(std::fabs(handHighest), std::fabs(handLowest));
                    ASSERT_GT(peak, 0.1);
                    const double high = highest->GetReactionComponent(kComponents[k]);
                    const double low = lowest->GetReactionComponent(kComponents[k]);
                    worstMiss =
                        std::max({worstMiss, std::fabs(high - handHighest) / peak, std::fabs(low - handLowest) / peak});
                    if (c.HoldsPeaks) {
                        EXPECT_NEAR(high, handHighest, 0.02 * peak);
                        EXPECT_NEAR(low, handLowest, 0.02 * peak);
                    }
                }
            }
            // The coarse step the engineer kept misses what the question warned of (the reference tells the
            // two steps apart): the sudden load's vertical force 15 % low.
            if (!c.HoldsPeaks && h == 2)
                EXPECT_GT(worstMiss, 0.1);
        }
    }
}

// The portal's free heads move along x and y and turn: six directions with mass, six modes. Both dialogs
// offer them all (one range, from 1), and the dynamic run asked for six computes six. The lowest three the
// examples' other tests hold; modes 4 to 6 of an own consistent-mass model of the frame (one element a bar,
// as the run takes it): 261, 284 and 349 Hz.
TEST_F(FirstHourTest, ThePortalsSixDirectionsWithMassGiveSixModes)
{
    OpenExampleCopy("dynamic-portal.hqx");
    ASSERT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;
    int least = -1, most = -1;
    // Without the time integration.
    AnalyseDynamically(mrNo, [&](QWidget* d) {
        auto* modes = d->findChild<TRangeSpinBox*>("UpDown2");
        least = modes->AllowedMinimum();
        most = modes->AllowedMaximum();
        modes->setValue(6);
    });
    EXPECT_EQ(least, 1);
    EXPECT_EQ(most, 6);
    ASSERT_TRUE(ResultsAvailable);
    const TResultatenDynamischeBerekening& dynamic = ModelResults->DynamicResults();
    ASSERT_EQ(dynamic.ModeCount(), 6);
    const double hand[3] = {261, 284, 349};
    for (int32_t i = 4; i <= 6; ++i)
        EXPECT_NEAR(dynamic.GetFrequency(i), hand[i - 4], 0.01 * hand[i - 4]) << "mode " << i;
    for (int32_t i = 2; i <= 6; ++i)
        EXPECT_GT(dynamic.GetFrequency(i), dynamic.GetFrequency(i - 1)) << "mode " << i;

    // The modes' parameters dialog offers the same range.
    TParametersMultiModaleAnalyseForm parameters(nullptr, Dir.File("Halbek.ini"));
    EXPECT_EQ(parameters.UpDown1->AllowedMinimum(), 1);
    EXPECT_EQ(parameters.UpDown1->AllowedMaximum(), 6);
}

// A time integration of no length or with a step of 0 has no steps to take (the run would divide by the step):
// OK in the analysis dialog refuses either 0, with a message that names the field by its label, and the
// dialog stays open for another value; nothing is analysed and no time integration is asked for.
TEST_F(FirstHourTest, TheAnalysisDialogRefusesATimeIntegrationOfNoLengthOrNoStep)
{
    OpenExampleCopy("dynamic-portal.hqx");
    ASSERT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;
    const struct {
        const char* Field;
        const char* Label;
        const char* Typed;
    } cases[] = {
        {"Edit4", "Label7", "0"},
        {"Edit5", "Label8", "0"},
        {"Edit5", "Label8", "0.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Field << " " << c.Typed);
        Messages.Clear();
        bool stayedOpen = false;
        std::string label;
        WithDialog(
            [&](QWidget* d) {
                ASSERT_NE(d, nullptr);
                ASSERT_EQ(d->objectName().toStdString(), "SoortAnalyseForm");
                label = d->findChild<QLabel*>(c.Label)->text().toStdString();
                TypeIntoEdit(d, c.Field, c.Typed);
                QTest::mouseClick(d->findChild<QPushButton*>("Button1"), Qt::LeftButton);
                stayedOpen = d->isVisible();
                // The field the dialog gives the focus to; whether the window is active yet is the desktop's
                // business, and on a busy machine it may not be.
                EXPECT_EQ(d->focusWidget(), d->findChild<QLineEdit*>(c.Field));
            },
            [this] { Window->MenuClick("ID_13315"); });
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(Messages.Shown.size(), 1u);
        EXPECT_TRUE(Messages.WasShown(33752));
        ASSERT_FALSE(label.empty());
        EXPECT_NE(Messages.Shown[0].Text.find("\"" + label + "\""), std::string::npos) << Messages.Shown[0].Text;
        EXPECT_NE(Messages.Shown[0].Text.find("above 0 s"), std::string::npos) << Messages.Shown[0].Text;
        EXPECT_FALSE(ResultsAvailable);
    }
}

// A time function held up to the run's end holds at that end: the example's functions end at 1.6 s, and a run
// of that length (steps of 0.0008 s, typed) reads at its last step the load the ramp still holds, not the frame
// let go inside its last step. By hand, the ramp as the steps of its time function, each an undamped step
// response of the example's three modes (one element a bar, as the run takes the frame): at 1.6 s each foot
// holds about 5.02 kN and 11.04 kNm (the static 5.01 / 4.99 kN and 11.03 / 10.97 kNm and what is left of the
// swing the ramp started). The envelope of the history then reaches no more than that swing either.
TEST_F(FirstHourTest, ATimeFunctionHoldsAtItsEndInARunThatEndsThere)
{
    OpenExampleCopy("dynamic-portal.hqx");
    ASSERT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;
    const TCombinatie* ramp = CurrentCombinaties->GetDynamic(1);
    ASSERT_NE(ramp, nullptr);
    TDynamischeLastenCoefficient function = ramp->DynamicCoefficients[5];
    const double end = function.EndTime();
    ASSERT_NEAR(end, 1.6, 1e-9);
    // With the time integration.
    AnalyseDynamically(mrYes, [](QWidget* d) {
        TypeIntoEdit(d, "Edit4", "1.6");
        TypeIntoEdit(d, "Edit5", "0.0008"); // the step offered, typed again: the engineer's own
        // The three lowest modes, as the hand calculation below takes them.
        d->findChild<TRangeSpinBox*>("UpDown2")->setValue(3);
    });
    ASSERT_TRUE(ResultsAvailable);
    // A step typed is taken as typed; the question names the mode it samples too coarsely (the third, of
    // about 120 Hz), which leaves the load held at the end as it is.
    EXPECT_TRUE(Messages.TextWasShown("The time step of 0.0008 s samples mode 3 ("));
    const TDynamischeResultatenReeksen& histories = ModelResults->DynamicResults().TimeHistoryResults();
    const TDynamischeResultatenReeks* history = histories.GetHistory(1);
    ASSERT_NE(history, nullptr);
    ASSERT_NEAR(history->TimeStep(), 0.0008, 1e-12);
    ASSERT_EQ(history->StepCount(), 2000);
    ASSERT_NEAR(history->StepCount() * history->TimeStep(), end, 1e-9);

    // The ramp's steps: where its factor changes, by how much (its end, where nothing holds after it, is
    // past the time looked at).
    std::vector<std::pair<double, double>> steps;
    double t = 0, f = 0, before = 0;
    function.ResetCursor();
    for (function.NextBreakpoint(t, f); t != -1.0; function.NextBreakpoint(t, f)) {
        if (t < end - 1e-9)
            steps.emplace_back(t, f - before);
        before = f;
    }
    ASSERT_GT(steps.size(), 100u);
    const double g = 9.80665, load = 10;
    const std::vector<double> mass = {kHea200.Weight / g, kHea200.Weight / g, kIpe300.Weight / g};
    const auto hand = ModalReactions(DynamicPortal(load), mass, 1, 3, end, &steps);
    static constexpr int32_t kFeet[2] = {1, 3};
    static constexpr int kComponents[2] = {1, 6}; // Rx, Mz
    const TResultatenReeks* last = history->StepSeries(history->StepCount());
    const TResultatenReeks* envelope = histories.GetSeries(1, false);
    ASSERT_TRUE(last && envelope);
    for (int foot = 0; foot < 2; ++foot)
        for (int c = 0; c < 2; ++c) {
            SCOPED_TRACE(testing::Message() << "foot " << kFeet[foot] << " component " << kComponents[c]);
            const double exact = -hand[size_t(2 * foot)][size_t(c == 0 ? 0 : 2)];
            EXPECT_NEAR(std::fabs(exact), c == 0 ? 5.02 : 11.04, 0.01 * (c == 0 ? 5.02 : 11.04));
            const TResultatenKnoop* k = last->GetNode(kFeet[foot]);
            ASSERT_NE(k, nullptr);
            EXPECT_NEAR(k->GetReactionComponent(kComponents[c]), exact, 0.003 * std::fabs(exact));
            // The greatest value over the run: the static one and the ramp's little swing, no jump at the end.
            const TResultatenKnoop* lo = envelope->GetNode(kFeet[foot]);
            const TResultatenKnoop* hi = envelope->GetNodeMax(kFeet[foot]);
            ASSERT_TRUE(lo && hi);
            const double peak = std::max(std::fabs(lo->GetReactionComponent(kComponents[c])),
                                         std::fabs(hi->GetReactionComponent(kComponents[c])));
            EXPECT_LT(peak, 1.01 * std::fabs(exact));
        }
}

// A static analysis after a dynamic one discards the modes (the file and the series list keep the results
// of one analysis): the engineer is told, and the modes are gone from the series list.
TEST_F(FirstHourTest, AStaticRunAfterAModalRunSaysTheModesAreGone)
{
    OpenExampleCopy("three-storey-frame.hqx");
    ModelChanged = false;
    Messages.Answer(mrNo); // no time integration (there are no dynamic combinations to ask it for anyway)
    ConfirmEveryDialog([this] { Window->MenuClick("ID_13315"); });
    ASSERT_TRUE(ResultsAvailable);
    ASSERT_GT(ModelResults->DynamicResults().ModeCount(), 0);
    Messages.Clear();
    ModelChanged = false;
    ConfirmEveryDialog([this] { Window->MenuClick("ID_13301"); });
    ASSERT_TRUE(ResultsAvailable);
    EXPECT_EQ(ModelResults->DynamicResults().ModeCount(), 0);
    EXPECT_TRUE(Messages.WasShown(32702));
    // A second static run has no modes to lose: nothing more is said.
    Messages.Clear();
    ModelChanged = false;
    ConfirmEveryDialog([this] { Window->MenuClick("ID_13301"); });
    EXPECT_FALSE(Messages.WasShown(32702));
}

// A seismic group ("4 Seismic (masses)", EN 1998-1) in an ultimate seismic combination, on each example
// with masses, analysed with F9 and the default eigen settings: the spectrum run takes the modes its
// pre-analysis computed and the combination gets the response. Under the spectrum along x the symmetric
// frames' outer feet take equal vertical reactions and a middle foot none (the lopsided values of modes
// taken before they had converged were the fault: 7.451 / 0.286 / 7.389 kN on the three-storey frame).
TEST_F(FirstHourTest, ASeismicGroupIsAnalysedOnTheExamples)
{
    // The portal's base shear along x by hand: its first mode carries nearly all of it (the third, at
    // 120 Hz, carries 4 % of the mass and adds 0.02 % in the square root of the sum of squares). At
    // T1 = 1 / 12.47 Hz = 0.080 s the spectrum the run takes (EN 1998-1 Type 2, ground A: S = 1, TB = 0.05
    // s, TC = 0.25 s; a_g = 1.0 m/s2, q = 1) stands on its plateau, Sd = a_g S 2.5 / q = 2.5 m/s2, and
    // V = M_eff,1 x Sd with M_eff,1 of the first mode of the frame cut into eight pieces a bar.
    double portalMass = 0;
    {
        const double g = 9.80665;
        FirstFrequency(DynamicPortal(0), {kHea200.Weight / g, kHea200.Weight / g, kIpe300.Weight / g}, 8, &portalMass);
    }
    struct TCase {
        const char* File;
        std::vector<int32_t> Feet; // left to right, the outer two mirror images of each other
        double BaseShear;          // kN along x by hand; 0: not checked
    };
    const TCase cases[] = {
        {"dynamic-portal.hqx", {1, 3}, portalMass * 2.5},
        {"three-storey-frame.hqx", {1, 2, 3}, 0},
    };
    constexpr int32_t kGroup = 9; // a load group both examples leave free
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.File);
        OpenExampleCopy(c.File);
        ASSERT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;
        TLoadGroupDialogData groups = LoadGroupDialogDataFromModel();
        groups.Rows[kGroup].Name = "Seismic";
        groups.Rows[kGroup].Kind = 4;
        groups.SeismicCode = 0; // EN 1998-1 (EU)
        ApplyLoadGroupDialogData(groups);
        // As an engineer fills the combination in: 1 on the seismic group and on every group left empty
        // (the groups after it among them), 0 on the groups that carry loads. The empty groups add nothing:
        // the correction cases the run makes of the masses lie in none of them.
        auto seismic = std::make_unique<TCombinatie>();
        TCombinaties::ResetCombination(*seismic);
        seismic->Name = "ULS seismic";
        seismic->Kind = ckUltimate;
        seismic->LimitState = lsSeismic;
        CurrentCombinaties->UpdateUsedLoadGroups();
        for (int32_t g = 0; g < LoadGroupTableSize; ++g) {
            const double factor = g == kGroup || !CurrentCombinaties->UsedLoadGroups[g] ? 1.0 : 0.0;
            seismic->MaxFactor[g] = seismic->MinFactor[g] = factor;
            seismic->PsiFactor[g] = 1.0;
        }
        seismic->GroupModes[kGroup] = gmSeismic;
        ASSERT_TRUE(CurrentCombinaties->AddCombination(std::move(seismic), false, true, true));

        // Run without, then with the quasi-static correction: the first gives the spectrum's series alone, the
        // second adds the response of the mass the three modes leave out, no more than a few per cent here.
        for (const bool correction : {false, true}) {
            SCOPED_TRACE(correction ? "with the quasi-static correction" : "without the quasi-static correction");
            Messages.Clear();
            ModelChanged = false; // taken as saved: no question to save first
            bool boxSeen = false;
            const std::vector<std::string> dialogs =
                ConfirmEveryDialog([this] { Window->MenuClick("ID_13301"); },
                                   [&](QWidget* d) {
                                       if (auto* box = d->findChild<QCheckBox*>("CheckBox17")) {
                                           box->setChecked(correction);
                                           boxSeen = true;
                                       }
                                   });
            EXPECT_TRUE(boxSeen);
            for (const auto& shown : Messages.Shown)
                ADD_FAILURE() << "message: " << shown.Text;
            EXPECT_NE(std::find(dialogs.begin(), dialogs.end(), "ParametersMultiModaleAnalyseForm"), dialogs.end());
            ASSERT_TRUE(ResultsAvailable);
            const TResultatenReeks* combination = nullptr;
            for (int32_t i = 1; i <= ModelResults->CombinationResults().Count(); ++i)
                if (const TResultatenReeks* s = ModelResults->CombinationResults().GetSeries(i, false);
                    s && s->GetName() == "ULS seismic")
                    combination = s;
            ASSERT_NE(combination, nullptr);
            ASSERT_NE(combination->GetNodeMax(c.Feet.front()), nullptr);
            EXPECT_GT(combination->GetNodeMax(c.Feet.front())->GetReactionComponent(1), 0);

            // The spectrum along x alone.
            const TResultatenReeks* alongX = ModelResults->DynamicResults().MultimodalResults().GetSeries(1, false);
            ASSERT_NE(alongX, nullptr);
            std::vector<double> vertical;
            double base = 0;
            for (int32_t foot : c.Feet) {
                const TResultatenKnoop* k = alongX->GetNodeMax(foot);
                vertical.push_back(k ? k->GetReactionComponent(2) : 0.0);
                base += k ? k->GetReactionComponent(1) : 0.0;
            }
            if (c.BaseShear > 0)
                EXPECT_NEAR(base, c.BaseShear, 0.01 * c.BaseShear);
            ASSERT_GT(vertical.front(), 0);
            EXPECT_NEAR(vertical.back(), vertical.front(), 0.001 * vertical.front());
            if (c.Feet.size() == 3)
                EXPECT_LT(vertical[1], 0.001 * vertical.front());

            // The combination holds the spectrum's series (the envelope of its 30 % rules over the directions)
            // and nothing else: at every foot, both bounds, plus and minus the same value.
            const TResultatenDynamischeBerekening& dynamic = ModelResults->DynamicResults();
            // The spectrum's own series, after the modes.
            ASSERT_GT(dynamic.Count(), dynamic.ModeCount());
            const TResultatenReeks* spectrum = dynamic.GetSeries(dynamic.Count(), false);
            ASSERT_NE(spectrum, nullptr);
            ASSERT_NE(spectrum, dynamic.GetModeSeries(dynamic.ModeCount()));
            for (int32_t foot : c.Feet)
                for (int component : {1, 2, 6}) {
                    SCOPED_TRACE(testing::Message() << "foot " << foot << " component " << component);
                    const TResultatenKnoop* least = combination->GetNode(foot);
                    const TResultatenKnoop* greatest = combination->GetNodeMax(foot);
                    const TResultatenKnoop* own = spectrum->GetNodeMax(foot);
                    ASSERT_TRUE(least && greatest && own);
                    const double r = own->GetReactionComponent(component);
                    const double greatestValue = greatest->GetReactionComponent(component);
                    EXPECT_NEAR(least->GetReactionComponent(component), -greatestValue, 1e-9 + 1e-9 * std::fabs(r));
                    if (!correction) {
                        EXPECT_NEAR(greatestValue, r, 1e-6 + 1e-4 * std::fabs(r));
                    } else {
                        EXPECT_GE(greatestValue, r - 1e-6 - 1e-4 * std::fabs(r));
                        EXPECT_LE(greatestValue, r + 1e-3 + 0.03 * std::fabs(r));
                    }
                }
            if (c.Feet.size() == 2) {
                // The portal against an own consistent-mass model of the frame (one element a bar, as the run
                // takes it, three modes, the same spectrum): each foot H 0.577 kN, V 0.279 kN, M 1.193 kNm, the
                // heads +-0.458 mm; the base shear 2 x 0.577 = 1.154 kN = 0.4615 t x 2.5 m/s2.
                for (int32_t foot : c.Feet) {
                    const TResultatenKnoop* k = combination->GetNodeMax(foot);
                    ASSERT_NE(k, nullptr);
                    EXPECT_NEAR(std::fabs(k->GetReactionComponent(1)), 0.577, 0.006) << foot;
                    EXPECT_NEAR(std::fabs(k->GetReactionComponent(2)), 0.279, 0.003) << foot;
                    EXPECT_NEAR(std::fabs(k->GetReactionComponent(6)), 1.193, 0.012) << foot;
                }
                const TResultatenStaaf* column = combination->GetBarMax(1);
                ASSERT_NE(column, nullptr);
                EXPECT_NEAR(std::fabs(column->GetDisplacement1(TResultatenStaaf::StationCount)) * 1000, 0.458, 0.005);
            }
        }
        ModelChanged = false;
    }
}

// Drawn as a new user would: a column from the tables, then in the free view on a floor grid one bar out
// of the plane z = 0, loaded at its end. The project saves without a word, opens again with the bar where
// it was drawn, and its analysis gives the support the load and its moment about x.
TEST_F(FirstHourTest, ABarDrawnOutOfThePlaneIsSavedReopenedAndAnalysed)
{
    Window->MenuClick("ID_12901");
    QApplication::processEvents();
    const int32_t foot = AddModelNode(0, 0, 0), top = AddModelNode(0, 4, 0);
    test::Fix(foot);
    GiveSection(AppendBarRecord(foot, top), kHea200);
    Instellingen->SnapToObjects = 0;
    auto* floor = new TRaster;
    floor->Name = "Floor";
    floor->XPositions = {0, 1, 2};
    floor->YPositions = {4};
    floor->ZPositions = {0, 1, 2, 3};
    floor->Orientation = 0;
    floor->Level = 4;
    floor->Active = floor->Visible = true;
    AnalyseModel->Grids().AddGrid(floor);
    AnalyseModel->SetWorkOnGrids(1);
    Instellingen->WorkOnActiveGrid = 1;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(View()->parentWidget()))
        sub->resize(800, 560);
    ExecuteStructureAction(GetGeometryCollection().ActiveWindow(), "Zicht3D");
    QTest::keyClick(View(), Qt::Key_Home);
    QApplication::processEvents();
    auto pixel = [](const TVector3& w) {
        TPoint2D plane;
        double depth = 0;
        ProjectPointToView(1, w, plane, depth);
        TPoint p{0, 0};
        ViewPlaneToScreen(1, plane, p);
        return QPoint(p.X, p.Y);
    };
    Window->Button("ButtonGeo02")->click();
    Drag(pixel({0, 4, 0}), pixel({0, 4, 3}));
    ASSERT_EQ(BarCount, 2);
    ASSERT_EQ(NodeCount, 3) << "the bar starts at the column's top";
    const int32_t tip = 3;
    EXPECT_NEAR(NodeTable[tip]->X, 0, 1e-9);
    EXPECT_NEAR(NodeTable[tip]->Y, 4, 1e-9);
    EXPECT_NEAR(NodeTable[tip]->Z, 3, 1e-9);
    Shot("15-bar-out-of-plane");
    GiveSection(2, kIpe300);
    test::AddNodeLoad(tip, 1, 'p', 0, 10, 0); // 10 kN down in the first load group
    test::AddCombination("Q", {{1, 1.0}});
    Instellingen->WorkOnActiveGrid = 0;
    AnalyseModel->SetWorkOnGrids(0);
    ModelChanged = true;

    TScriptedFileDialogs files;
    const std::string file = Dir.File("out-of-plane.hqx");
    files.Choose(file, 0);
    Window->MenuClick("ID_12906");
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(ModelChanged);
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Number << " " << Messages.Shown[0].Text;
    Window->MenuClick("ID_12903");
    ASSERT_EQ(NodeCount, 0);
    files.Choose(file);
    Window->MenuClick("ID_12902");
    QApplication::processEvents();
    ASSERT_EQ(NodeCount, 3);
    ASSERT_EQ(BarCount, 2);
    EXPECT_EQ(NodeTable[tip]->Z, 3.0);

    AnalyseWithItsDialog(*Window);
    ASSERT_TRUE(ResultsAvailable);
    // The one combination holds the point load alone: the run says that it leaves the bars' self weight out,
    // and nothing else.
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Number, mtxLoadGroupsLeftOut) << Messages.Shown[0].Text;
    // The combination of that group alone: the foot carries 10 kN down and the moment r x F of the load
    // about it, r = (0, 4, 3), F = (0, -10, 0): (30, 0, 0).
    const TResultatenReeks* series = ModelResults->CombinationResults().GetSeries(1, false);
    ASSERT_NE(series, nullptr);
    const TResultatenKnoop* support = series->GetNode(foot);
    ASSERT_NE(support, nullptr);
    EXPECT_NEAR(support->GetReactionY(), -10, 1e-6);
    EXPECT_NEAR(support->GetMomentX(), 30, 1e-6);
    EXPECT_NEAR(support->GetMomentZ(), 0, 1e-6);
}

// The example projects the README names open, analyse and give the reactions a hand calculation gives.
TEST_F(FirstHourTest, TheExampleProjectsOpenAndAnalyse)
{
    const std::string examples = VELTRIK_DATA "/examples/";
    const std::string portalBytes = test::ReadAll(examples + "portal.hqx");
    const std::string frameBytes = test::ReadAll(examples + "three-storey-frame.hqx");
    TScriptedFileDialogs files;
    // Closing an analysed example asks whether to save it; "Nee" leaves the shipped file as it is.
    auto closeWithoutSaving = [this] {
        bool asked = false;
        WithDialog(
            [&asked](QWidget* d) {
                ASSERT_NE(d, nullptr);
                asked = d->objectName() == "DlgID_10000";
                ClickItem(d, 2);
            },
            [this] { Window->MenuClick("ID_12903"); });
        EXPECT_TRUE(asked);
        EXPECT_EQ(NodeCount, 0);
    };
    auto analyse = [this] { AnalyseWithItsDialog(*Window); };

    files.Choose(examples + "portal.hqx");
    Window->MenuClick("ID_12902");
    ASSERT_EQ(NodeCount, 6);
    ASSERT_TRUE(ResultsAvailable); // saved with its results
    // Its bars are steel of a grade: the steel design is open to it.
    auto designOpen = [this] {
        QAction* design = Window->Action("ID_13310");
        ASSERT_NE(design, nullptr);
        EXPECT_TRUE(design->isEnabled()) << design->toolTip().toStdString();
    };
    designOpen();
    ExpectPortalReactions(Reactions());
    analyse();
    ASSERT_TRUE(ResultsAvailable);
    ExpectPortalReactions(Reactions());
    closeWithoutSaving();

    files.Choose(examples + "three-storey-frame.hqx");
    Window->MenuClick("ID_12902");
    ASSERT_EQ(NodeCount, 12);
    ASSERT_EQ(BarCount, 15);
    designOpen();
    ASSERT_GT(CurrentCombinaties->Count(), 3);
    analyse();
    ASSERT_TRUE(ResultsAvailable);
    // The series list names the series the views draw after the run: the first envelope.
    auto* list = Window->findChild<QComboBox*>("ButtonRes03");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentText().toStdString(), ModelResults->FirstSeriesName());
    EXPECT_EQ(list->currentText(), "ULS fundamental");
    // The feet carry the load of each load group: the weight of 31.5 m of columns and 36 m of beams,
    // 10 kN/m on 36 m of beams, 30 kN of wind.
    const double weight = 31.5 * Weight(kHea200) + 36 * Weight(kIpe300);
    const double expected[3][2] = {{0, -weight}, {0, -360}, {30, 0}};
    for (int s = 0; s < 3; ++s) {
        const TResultatenReeks* series = ModelResults->CombinationResults().GetSeries(s + 1, false);
        ASSERT_NE(series, nullptr);
        double fx = 0, fy = 0;
        for (int32_t n = 1; n <= 3; ++n) {
            fx += series->GetNode(n)->GetReactionComponent(1);
            fy += series->GetNode(n)->GetReactionComponent(2);
        }
        EXPECT_NEAR(fx, expected[s][0], 1e-6 + 1e-9 * std::fabs(expected[s][0])) << "series " << s + 1;
        EXPECT_NEAR(fy, expected[s][1], 1e-6 + 1e-9 * std::fabs(expected[s][1])) << "series " << s + 1;
    }
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;
    Window->MenuClick("ID_13104");
    Window->Button("ButtonRes09")->click();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(View()->parentWidget()))
        sub->resize(800, 560);
    QApplication::processEvents();
    Shot("12-three-storey-frame");
    closeWithoutSaving();

    // The spatial frame: saved with its results; analysed again, the feet carry every load group in x, y
    // and z, the wind along z included; the moment diagrams about both bar axes in the free view.
    const std::string spatialBytes = test::ReadAll(examples + "spatial-frame.hqx");
    files.Choose(examples + "spatial-frame.hqx");
    Window->MenuClick("ID_12902");
    ASSERT_EQ(NodeCount, 27);
    ASSERT_EQ(BarCount, 42);
    ASSERT_EQ(AnalyseModel->DiaphragmCount(), 2);
    designOpen();
    ASSERT_TRUE(ResultsAvailable); // saved with its results
    analyse();
    ASSERT_TRUE(ResultsAvailable);
    {
        // Self weight of 2 x 9 columns of 3.5 m and 2 x 12 beams (6 beams of 6 m and 6 of 5 m per floor);
        // 10 kN/m on 12 beams of 6 m; 2 x 10 kN along x; 2 x 8 kN along z.
        const double weight = 63 * Weight(kHea200) + 2 * (36 + 30) * Weight(kIpe300);
        const double expected[4][3] = {{0, -weight, 0}, {0, -720, 0}, {20, 0, 0}, {0, 0, 16}};
        for (int s = 0; s < 4; ++s) {
            const TResultatenReeks* series = ModelResults->CombinationResults().GetSeries(s + 1, false);
            ASSERT_NE(series, nullptr);
            double sum[3] = {0, 0, 0};
            for (int32_t n = 1; n <= 9; ++n)
                for (int c = 0; c < 3; ++c)
                    sum[c] += series->GetNode(n)->GetReactionComponent(c + 1);
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(sum[c], expected[s][c], 1e-6 + 1e-9 * std::fabs(expected[s][c]))
                    << "series " << s + 1 << " component " << c + 1;
        }
    }
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;
    Window->MenuClick("ID_13104");
    if (auto* sub = qobject_cast<QMdiSubWindow*>(View()->parentWidget()))
        sub->resize(800, 560);
    ExecuteStructureAction(GetGeometryCollection().ActiveWindow(), "Zicht3D");
    View()->RotationBar()->setValue(180 + 35);
    View()->ElevationBar()->setValue(90 - 25);
    Window->Button("ButtonRes09")->click();
    ASSERT_EQ(ShownResultKind, 7); // My
    QTest::keyClick(View(), Qt::Key_Home);
    QApplication::processEvents();
    Shot("16-spatial-frame-My");
    // Mz has no palette button: "Gegevens plot..." offers it for a spatial structure (button 10, kind 8).
    WithDialog(
        [this](QWidget* d) {
            ASSERT_NE(d, nullptr);
            auto* mz = d->findChild<QToolButton*>("ID_10");
            ASSERT_NE(mz, nullptr);
            ASSERT_FALSE(mz->isHidden());
            mz->click();
            Shot("17-plot-dialog", d);
            QTest::mouseClick(d->findChild<QPushButton*>("ID_1"), Qt::LeftButton);
        },
        [this] { Window->MenuClick("ID_13202"); });
    EXPECT_EQ(ShownResultKind, 8);
    QApplication::processEvents();
    Shot("18-spatial-frame-Mz");
    closeWithoutSaving();
    EXPECT_EQ(test::ReadAll(examples + "spatial-frame.hqx"), spatialBytes);
    EXPECT_EQ(test::ReadAll(examples + "portal.hqx"), portalBytes);
    EXPECT_EQ(test::ReadAll(examples + "three-storey-frame.hqx"), frameBytes);
}

// The shipped spatial example opens its 3D view seen from the front, as a frame newly drawn in a new project
// does: x to the right, y up, and the frames behind one another drawn aside, not one above the other.
TEST_F(FirstHourTest, TheSpatialExampleOpensItsFreeViewFromTheFrontAsANewFrameDoes)
{
    const auto freeView = [this] {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(View()->parentWidget()))
            sub->resize(800, 560);
        ExecuteStructureAction(GetGeometryCollection().ActiveWindow(), "Zicht3D");
        QTest::keyClick(View(), Qt::Key_Home);
        QApplication::processEvents();
        return std::pair{ViewRotation(1), ViewElevation(1)};
    };
    Window->MenuClick("ID_12901");
    const auto [newRotation, newElevation] = freeView();

    TScriptedFileDialogs files;
    files.Choose(VELTRIK_DATA "/examples/spatial-frame.hqx");
    Window->MenuClick("ID_12902");
    ASSERT_EQ(NodeCount, 27);
    const auto [rotation, elevation] = freeView();
    EXPECT_NEAR(rotation, newRotation, 1e-9);
    EXPECT_NEAR(elevation, newElevation, 1e-9);
    const auto pixel = [](const TVector3& w) {
        TPoint2D plane;
        double depth = 0;
        ProjectPointToView(1, w, plane, depth);
        TPoint p{0, 0};
        ViewPlaneToScreen(1, plane, p);
        return QPoint(p.X, p.Y);
    };
    const QPoint foot = pixel({0, 0, 0});
    EXPECT_GT(pixel({12, 0, 0}).x(), foot.x() + 100) << "x does not point to the right";
    EXPECT_LT(pixel({0, 7, 0}).y(), foot.y() - 100) << "y does not point up";
    // The third frame, 10 m behind the first: aside of it rather than above or below it.
    const QPoint behind = pixel({0, 0, 10}) - foot;
    EXPECT_GT(std::abs(behind.x()), std::abs(behind.y())) << "the frames are drawn one above the other";
    Shot("19-spatial-frame-opened-in-3d");
}

// A new user's beam: 6 m drawn with the mouse, pinned at both ends, 10 kN/m imposed, and the steel design
// dialog's "Voor alle staven profiel" with "Kies profiel" choosing IPE 300 from the shipped libraries through
// the section library beside the program; "Bereken" then designs it.
TEST_F(FirstHourTest, ABeamTakesIpe300FromTheLibraryInTheSteelDesignDialog)
{
    const TInstalledProgramFolder program;
    // Drawn onto a 1 m grid, so that the beam is 6 m long.
    NewModelOnAMetreGrid();
    ImposedLoadsAlwaysTogether();
    Window->Button("ButtonGeo02")->click();
    Drag(PixelOf(0, 0) + QPoint(2, -1), PixelOf(6, 0) + QPoint(-2, 1));
    ASSERT_DOUBLE_EQ(NodeTable[2]->X - NodeTable[1]->X, 6.0);
    ASSERT_EQ(NodeCount, 2);
    ASSERT_EQ(BarCount, 1);
    Window->Button("ButtonGeo01")->click();
    // Both ends pinned: the analysis asks for six restrained freedoms, which a pin and a roller do not give
    // (the roller leaves the beam free to turn about its axis). Under a vertical load the beam carries no
    // axial force, so its reactions and moments are those of a pin and a roller.
    Click(PixelOf(0, 0));
    Click(PixelOf(6, 0), Qt::ShiftModifier);
    ASSERT_EQ(SelectedNodeCounts[0], 2);
    WithDialog(
        [](QWidget* d) {
            ASSERT_NE(d, nullptr);
            ClickItem(d, 4); // pinned
            ClickItem(d, 1);
        },
        [this] { Window->Button("ButtonGeo05")->click(); });
    Window->StradStaticTextClick(2);
    auto* groups = Window->findChild<QComboBox*>("ButtonLoa01");
    ASSERT_NE(groups, nullptr);
    groups->setCurrentIndex(2);
    emit groups->activated(2);
    Click(PixelOf(3, 0));
    ASSERT_EQ(SelectedBarCounts[1], 1);
    WithDialog(
        [](QWidget* d) {
            ASSERT_NE(d, nullptr);
            TypeInto(d, 8, "10"); // along the gravity
            ClickItem(d, 1);
        },
        [this] { Window->Button("ButtonLoa04")->click(); });
    Click(PixelOf(3, 0)); // the beam selected
    ASSERT_EQ(SelectedBarCounts[1], 1);
    TScriptedFileDialogs files;
    files.Choose(Dir.File("beam.hqx"), 0);
    Window->MenuClick("ID_12906");

    std::string listed, chosen;
    WithDialog(
        [&](QWidget* d) {
            ASSERT_NE(d, nullptr);
            ASSERT_EQ(d->objectName().toStdString(), "q7_HalbekStaalAnalyseDlg");
            d->findChild<QRadioButton*>("RadioButton2")->click();
            test::TDialogDriver choice([&](QWidget& c) {
                for (int i = 0; i < c.findChild<QListWidget*>("CheckListBox1")->count(); ++i)
                    listed += c.findChild<QListWidget*>("CheckListBox1")->item(i)->text().toStdString() + " ";
                test::PickSection(c, "StaalBox", "IPE", "IPE 300");
                Shot("20-section-choice", &c);
                test::ClickChoiceOk(c);
            });
            auto* choose = d->findChild<QPushButton*>("Button1");
            ASSERT_NE(choose, nullptr);
            choose->click();
            chosen = choose->text().toStdString();
            Shot("21-steel-design-dialog", d);
            d->findChild<QPushButton*>("Button4")->click(); // "Bereken"
        },
        [this] {
            // "Berekenen staal en hout" (F3), offered while the beam has no section, opens the dialog.
            QAction* f3 = Window->findChild<QAction*>("ID_13310");
            ASSERT_NE(f3, nullptr);
            ASSERT_TRUE(f3->isEnabled());
            f3->trigger();
        });
    // The libraries of the current library's folder: the user's own, a copy of the shipped catalogue made at
    // the first start, into which the sections the engineer adds go.
    EXPECT_EQ(listed, "steel.tvs ");
    EXPECT_EQ(chosen, "IPE 300");
    EXPECT_EQ(byteimage::GetShortString(BarTable[1]->Section.Bytes, TFixedSectionRecord::kName,
                                        TFixedSectionRecord::kNameLength),
              "IPE 300");
    Shot("22-designed");

    // The load-group series: self weight first, then the imposed load.
    ASSERT_TRUE(ResultsAvailable);
    const TResultatenReeks* selfWeight = ModelResults->CombinationResults().GetSeries(1, false);
    const TResultatenReeks* imposed = ModelResults->CombinationResults().GetSeries(2, false);
    ASSERT_NE(selfWeight, nullptr);
    ASSERT_NE(imposed, nullptr);
    // 10 kN/m over 6 m: qL/2 = 30 kN at each support, qL^2/8 = 10 * 36 / 8 = 45 kNm at mid-span (station 6).
    EXPECT_NEAR(std::fabs(imposed->GetNode(1)->GetReactionComponent(2)), 30.0, 1e-6);
    EXPECT_NEAR(std::fabs(imposed->GetNode(2)->GetReactionComponent(2)), 30.0, 1e-6);
    EXPECT_NEAR(std::fabs(imposed->GetBar(1)->GetMy(6)), 45.0, 1e-6);
    // Self weight of IPE 300 from the section's mass: 7850 kg/m3 * 53.81 cm2 = 42.24 kg/m, times 9.81 m/s2 =
    // 0.4144 kN/m (77.0 kN/m3, the lower value of EN 1991-1-1 Table A.4); 0.4144 * 36 / 8 = 1.865 kNm.
    const double g = 7850 * 53.81e-4 * 9.81 / 1000;
    EXPECT_NEAR(std::fabs(selfWeight->GetBar(1)->GetMy(6)), g * 36 / 8, 0.002 * g * 36 / 8);
}

// Sections for some bars. With the two columns of a portal selected, "Voor alle staven profiel" gives HEA 200
// to them alone: the beam, not selected, keeps having no section, and the run says so (and selects it)
// instead of giving it the columns' section. The beam then takes IPE 300 the same way. Once every bar has
// a section, the analysis palette's steel button still opens the design dialog, where the selected beam
// takes IPE 360 and the columns keep HEA 200.
TEST_F(FirstHourTest, ALibrarySectionGoesToTheSelectedBarsOnlyAndAtAnyTime)
{
    const TInstalledProgramFolder program;
    NewModelOnAMetreGrid();
    Window->Button("ButtonGeo02")->click();
    const QPoint off(3, -2);
    Drag(PixelOf(0, 0) + off, PixelOf(0, 4) - off);
    Drag(PixelOf(6, 0) + off, PixelOf(6, 4) - off);
    Drag(PixelOf(0, 4) - off, PixelOf(6, 4) + off);
    ASSERT_EQ(NodeCount, 4);
    ASSERT_EQ(BarCount, 3); // 1 and 2 the columns, 3 the beam
    Window->Button("ButtonGeo01")->click();
    Click(PixelOf(0, 0));
    Click(PixelOf(6, 0), Qt::ShiftModifier);
    ASSERT_EQ(SelectedNodeCounts[0], 2);
    WithDialog(
        [](QWidget* d) {
            ASSERT_NE(d, nullptr);
            ClickItem(d, 5); // clamped
            ClickItem(d, 1);
        },
        [this] { Window->Button("ButtonGeo05")->click(); });
    TScriptedFileDialogs files;
    files.Choose(Dir.File("portal.hqx"), 0);
    Window->MenuClick("ID_12906");

    // The two columns selected; "Berekenen staal en hout" (F3) opens the design dialog while a bar has no
    // section.
    Click(PixelOf(0, 2));
    Click(PixelOf(6, 2), Qt::ShiftModifier);
    ASSERT_EQ(SelectedBarCounts[0], 2);
    QAction* f3 = Window->findChild<QAction*>("ID_13310");
    ASSERT_NE(f3, nullptr);
    Messages.Clear();
    DesignWithLibrarySection("HEA", "HEA 200", [f3] { f3->trigger(); });
    EXPECT_EQ(SectionOf(1), "HEA 200");
    EXPECT_EQ(SectionOf(2), "HEA 200");
    EXPECT_EQ(SectionOf(3), "?") << "the beam was not selected";
    EXPECT_TRUE(Messages.WasShown(140)) << "the analysis names the bar without a section";
    EXPECT_FALSE(ResultsAvailable);

    Click(PixelOf(3, 4));
    ASSERT_EQ(SelectedBarCounts[0], 1);
    DesignWithLibrarySection("IPE", "IPE 300", [f3] { f3->trigger(); });
    EXPECT_EQ(SectionOf(1), "HEA 200");
    EXPECT_EQ(SectionOf(2), "HEA 200");
    EXPECT_EQ(SectionOf(3), "IPE 300");
    ASSERT_TRUE(ResultsAvailable);

    // Every bar has a section: the palette's steel design still offers the choice.
    Window->StradStaticTextClick(1);
    Click(PixelOf(3, 4));
    ASSERT_EQ(SelectedBarCounts[0], 1);
    DesignWithLibrarySection("IPE", "IPE 360", [this] { Window->Button("ButtonAna01")->click(); });
    EXPECT_EQ(SectionOf(1), "HEA 200");
    EXPECT_EQ(SectionOf(2), "HEA 200");
    EXPECT_EQ(SectionOf(3), "IPE 360");
    EXPECT_TRUE(ResultsAvailable);
    Shot("30-sections-for-some-bars");
}


// Each structure of a project comes back on the screen as it was seen. The portal with its results keeps
// its view, a zoom of the mouse wheel included, over switches to another structure and back; read from a
// project file, which keeps no view state, a structure is fitted to the window when it is first shown.
TEST_F(FirstHourTest, EachStructureComesBackAsItWasSeenAfterASwitchToAnother)
{
    TScriptedFileDialogs files;
    files.Choose(std::string(VELTRIK_DATA) + "/examples/portal.hqx");
    Window->MenuClick("ID_12902");
    ASSERT_EQ(NodeCount, 6);
    Window->StradStaticTextClick(4);
    Window->Button("ButtonRes09")->click();
    QApplication::processEvents();
    ASSERT_TRUE(ResultsAvailable);
    // The wheel zooms in about the view's middle; the view shows it at once, without another refresh.
    const auto zoomIn = [this](int Notches) {
        TStructureViewWidget* view = View();
        ASSERT_NE(view, nullptr);
        const QPointF middle(view->width() / 2.0, view->height() / 2.0);
        for (int n = 0; n < Notches; ++n) {
            QWheelEvent wheel(middle, view->mapToGlobal(middle), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view, &wheel);
        }
    };
    TGeometryCollection& project = GetGeometryCollection();
    QComboBox* structures = Window->StructureList();
    const auto switchTo = [structures](int Index) {
        structures->setCurrentIndex(Index);
        emit structures->activated(Index);
        QApplication::processEvents();
    };
    const auto expectSeenAt = [this](QPoint Left, QPoint Right) {
        EXPECT_LE((PixelOf(0, 4) - Left).manhattanLength(), 2);
        EXPECT_LE((PixelOf(12, 0) - Right).manhattanLength(), 2);
    };

    // Fitted, the portal comes back fitted.
    const QPoint fittedLeft = PixelOf(0, 4), fittedRight = PixelOf(12, 0);
    Window->Button("ToolButton31")->click(); // a second structure, without results
    QApplication::processEvents();
    ASSERT_EQ(project.ActiveIndex(), 2);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        switchTo(0);
        ASSERT_EQ(project.ActiveIndex(), 1);
        expectSeenAt(fittedLeft, fittedRight);
        switchTo(1);
        ASSERT_EQ(project.ActiveIndex(), 2);
    }
    // Zoomed in by the wheel, it comes back zoomed in.
    switchTo(0);
    zoomIn(1);
    const QPoint seenLeft = PixelOf(0, 4), seenRight = PixelOf(12, 0);
    ASSERT_GT((seenLeft - fittedLeft).manhattanLength(), 20) << "the wheel did not zoom";
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        switchTo(1);
        switchTo(0);
        expectSeenAt(seenLeft, seenRight);
    }

    // Saved with the other structure live and zoomed far in, and opened again: the portal comes back as it
    // was seen when it was saved, not in the view that was live while it was read. The project opens in the
    // geometry step; the results step, where the portal was seen, shows it as it was.
    switchTo(1);
    zoomIn(10);
    files.Choose(Dir.File("two-structures.hqx"), 0);
    Window->MenuClick("ID_12906");
    Window->MenuClick("ID_12903");
    files.Choose(Dir.File("two-structures.hqx"));
    Window->MenuClick("ID_12902");
    QApplication::processEvents();
    ASSERT_EQ(project.Count(), 2);
    ASSERT_EQ(project.ActiveIndex(), 2);
    switchTo(0);
    ASSERT_EQ(NodeCount, 6);
    Window->StradStaticTextClick(4);
    Window->Button("ButtonRes09")->click();
    QApplication::processEvents();
    expectSeenAt(seenLeft, seenRight);
}

// A bar deleted, the structure analysed and its moments shown; then Undo in the results step brings the bar
// back and discards the results. The results step stays current and its window still shows the structure
// (the long dark line of the beams), with the series list empty, as it shows the structure before a run.
TEST_F(FirstHourTest, AnUndoInTheResultsStepLeavesTheStructureDrawn)
{
    OpenExampleCopy("portal.hqx");
    QApplication::processEvents();
    ASSERT_NE(View(), nullptr);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(View()->parentWidget()))
        sub->resize(800, 560);
    View()->setFocus();
    QTest::keyClick(View(), Qt::Key_Home);
    QApplication::processEvents();
    // The longest horizontal run of dark pixels in the view, in pixels.
    const auto longestDarkRun = [this] {
        QApplication::processEvents();
        const QImage image = View()->grab().toImage();
        int longest = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0, run = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                run = qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90 ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        return longest;
    };
    const int opened = longestDarkRun();
    ASSERT_GT(opened, 300) << "the portal is not drawn fitted";
    const int32_t bars = BarCount;

    // The selection tool on the middle of the last bar, Delete, and the project saved as it is.
    const TBarRecord& last = *BarTable[BarCount];
    const TNodeRecord &a = *NodeTable[last.StartNode], &b = *NodeTable[last.EndNode];
    Window->Button("ButtonGeo01")->click();
    Click(PixelOf((a.X + b.X) / 2, (a.Y + b.Y) / 2));
    ASSERT_EQ(SelectedBarCounts[0], 1);
    QTest::keyClick(View(), Qt::Key_Delete);
    QApplication::processEvents();
    ASSERT_EQ(BarCount, bars - 1);
    Window->MenuClick("ID_12905");
    AnalyseWithItsDialog(*Window);
    ASSERT_TRUE(ResultsAvailable);
    Window->Button("ButtonRes09")->click();
    ASSERT_EQ(Window->GetCurrentStep(), 4);
    Shot("undo-1-moments");

    Messages.Clear();
    Window->MenuClick("ID_13001");
    ASSERT_EQ(BarCount, bars) << "the undo did not bring the bar back";
    EXPECT_FALSE(ResultsAvailable);
    EXPECT_EQ(Window->GetCurrentStep(), 4);
    EXPECT_FALSE(Window->ResultSeriesList()->isEnabled());
    Shot("undo-2-results-discarded");
    EXPECT_GT(longestDarkRun(), opened / 2) << "the results step shows an empty window";
}

} // namespace
} // namespace veltrik
