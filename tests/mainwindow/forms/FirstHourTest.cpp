// The engineer's first hour, end to end: the real main window and structure window driven with the mouse,
// the keyboard, menus, tool buttons and dialogs, from an empty project to checked results, saved and
// opened again. The results are held against a small stiffness calculation written here.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "files/ProjectTestSupport.h"
#include "input/forms/DialogDriving.h"
#include "mainwindow/AnalysisDriverFixture.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenKnoop.h"
#include "analysis/TResultatenReeks.h"
#include "analysis/TResultatenStaaf.h"
#include "analysis/TResultatenLastenReeksen.h"
#include "base/MainWindowLink.h"
#include "base/UnitTable.h"
#include "base/forms/WindowForms.h"
#include "files/FileCommandSettings.h"
#include "files/NewModel.h"
#include "files/Preferences.h"
#include "files/PreferencesFile.h"
#include "files/SaveCommands.h"
#include "files/StructureCaptions.h"
#include "mainwindow/CodeMenus.h"
#include "mainwindow/forms/ProgramDialogs.h"
#include "mainwindow/forms/TMainform.h"
#include "mainwindow/forms/TStructureWindow.h"
#include "model/FileState.h"
#include "model/TCombinatie.h"
#include "model/TCombinaties.h"
#include "model/SelectionCounts.h"
#include "model/ShownResults.h"
#include "model/StructureTables.h"
#include "model/TInstellingen.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "project/PendingStructureActions.h"
#include "project/TGeometryCollection.h"
#include "views/ProgramWindows.h"
#include "views/ViewProjection.h"

namespace veltrik {
namespace {

using namespace test;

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
    std::vector<int> freeDof;
    for (size_t i = 0; i < n; ++i)
        if (!F.Fixed[i / 3][i % 3] && std::fabs(K[i][i]) > 1e-9)
            freeDof.push_back(int(i));
    const size_t m = freeDof.size();
    std::vector<std::vector<double>> A(m, std::vector<double>(m + 1));
    for (size_t i = 0; i < m; ++i) {
        for (size_t j = 0; j < m; ++j)
            A[i][j] = K[freeDof[i]][freeDof[j]];
        A[i][m] = P[freeDof[i]];
    }
    for (size_t c = 0; c < m; ++c) {
        size_t p = c;
        for (size_t r = c + 1; r < m; ++r)
            if (std::fabs(A[r][c]) > std::fabs(A[p][c]))
                p = r;
        std::swap(A[c], A[p]);
        for (size_t r = 0; r < m; ++r) {
            if (r == c)
                continue;
            const double q = A[r][c] / A[c][c];
            for (size_t j = c; j <= m; ++j)
                A[r][j] -= q * A[c][j];
        }
    }
    THandResult R;
    R.D.assign(n, 0);
    for (size_t i = 0; i < m; ++i)
        R.D[size_t(freeDof[i])] = A[i][m] / A[i][i];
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

// Section values from the steel tables (Euronorm 19-57 and 53-62): mm², mm⁴, kN/m.
struct TTableSection {
    const char* Name;
    double A, Iy, Iz, It, Wy, Wz, Weight;
};
constexpr TTableSection kIpe300{"IPE 300", 5381, 83.56e6, 6.038e6, 0.2013e6, 557.1e3, 80.5e3, 0.4224};
constexpr TTableSection kHea200{"HEA 200", 5383, 36.92e6, 13.36e6, 0.2098e6, 388.6e3, 133.6e3, 0.4225};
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
    const double hea = kE, ipe = kE;
    f.Bars = {{0, 1, hea, kHea200.A * 1e-6, kHea200.Iy * 1e-12},
              {2, 3, hea, kHea200.A * 1e-6, kHea200.Iy * 1e-12},
              {4, 5, hea, kHea200.A * 1e-6, kHea200.Iy * 1e-12},
              {1, 3, ipe, kIpe300.A * 1e-6, kIpe300.Iy * 1e-12},
              {3, 5, ipe, kIpe300.A * 1e-6, kIpe300.Iy * 1e-12, false, true}};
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

class FirstHourTest : public test::TProjectFixture {
protected:
    static void GiveSection(int32_t Bar, const TTableSection& S)
    {
        test::TTestSection t;
        t.Name = S.Name;
        t.A = S.A;
        t.Iy = S.Iy;
        t.Iz = S.Iz;
        t.It = S.It;
        t.Wy = S.Wy;
        t.Wz = S.Wz;
        t.E = kE;
        t.G = S.Weight * 100; // daN/m
        test::WriteSection(*BarTable[Bar], t);
    }
    void SetUp() override
    {
        TProjectFixture::SetUp();
        InstallProgramDialogs();
        ResetProgramWindows();
        Window = std::make_unique<TMainform>();
        Window->InstallLinks();
        // The program's start, from an empty preference folder.
        ReadFileCommandSettings();
        InitializeStructureModel();
        InitializeModelResults();
        InitPreferencesFileName();
        ReadPreferencesFile();
        Window->ApplyLanguageAndSettings();
        ReadDesignCodeSetting();
        InitProjectStructures();
        RemoveSaveLeftovers("");
        ResetModelState();
        UpdateStructureCaptions();
        SetDefaultUnits();
        UnitTable[1].Choice = 3; // lengths in m
        UnitTable[1].Decimals = 3;
        LoadUnitLabels();
        Window->resize(1100, 760);
        Window->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        FreeProjectStructures();
        Window->RemoveLinks();
        Window.reset();
        TProjectFixture::TearDown();
    }
    void Shot(const QString& name, QWidget* Of = nullptr) const
    {
        const QString folder = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR");
        QApplication::processEvents();
        (Of ? Of : Window.get())->grab().save((folder.isEmpty() ? Scratch.path() : folder) + "/first-hour-" + name + ".png");
    }
    TStructureViewWidget* View() const { return qobject_cast<TStructureViewWidget*>(WindowForms[1].data()); }
    // The pixel of a world point (x, y) in the active view.
    QPoint PixelOf(double x, double y) const
    {
        TPoint2D plane;
        double depth = 0;
        ProjectPointToView(1, TVector3{x, y, 0}, plane, depth);
        TPoint s{0, 0};
        ViewPlaneToScreen(1, plane, s);
        return {s.X, s.Y};
    }
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers m = {})
    {
        TStructureViewWidget* v = View();
        QTest::mouseMove(v, from);
        QTest::mousePress(v, Qt::LeftButton, m, from);
        QTest::mouseMove(v, (from + to) / 2);
        QTest::mouseMove(v, to);
        QTest::mouseRelease(v, Qt::LeftButton, m, to);
        QApplication::processEvents();
    }
    void Click(QPoint at, Qt::KeyboardModifiers m = {})
    {
        QTest::mouseClick(View(), Qt::LeftButton, m, at);
        QApplication::processEvents();
    }
    // Runs Act on the next modal dialog, then lets Open show it.
    static void WithDialog(const std::function<void(QWidget*)>& Act, const std::function<void()>& Open)
    {
        test::WhenShown(Act);
        Open();
        QApplication::processEvents();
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

    std::unique_ptr<TMainform> Window;
    TRecordingMessageUi Messages;
    QTemporaryDir Scratch;
};

TEST_F(FirstHourTest, FromAnEmptyWindowToCheckedResults)
{
    // A new model.
    Window->MenuClick("ID_12901");
    QApplication::processEvents();
    ASSERT_EQ(NodeCount, 0);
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
    std::printf("scale %g origin %d %d p00 %d %d p124 %d %d\n", ViewScale(1, 3), ViewOrigin(1, 3).X, ViewOrigin(1, 3).Y,
                PixelOf(0, 0).x(), PixelOf(0, 0).y(), PixelOf(12, 4).x(), PixelOf(12, 4).y());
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
    for (int32_t n = 1; n <= NodeCount; ++n)
        std::printf("node %d %g %g %g\n", n, NodeTable[n]->X, NodeTable[n]->Y, NodeTable[n]->Z);
    for (int32_t b = 1; b <= BarCount; ++b)
        std::printf("bar %d %d %d\n", b, BarTable[b]->StartNode, BarTable[b]->EndNode);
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
    // One hinge: the right beam hinged where it meets the right column.
    std::printf("before: nodes %d bars %d px %d %d active %d\n", SelectedNodeCounts[0], SelectedBarCounts[0], PixelOf(9, 4).x(), PixelOf(9, 4).y(), View()->IsActiveView());
    Click(PixelOf(9, 4));
    std::printf("after: nodes %d bars %d sel5 %d n1 %d n3 %d\n", SelectedNodeCounts[0], SelectedBarCounts[0], BarTable[5]->Selected[0], NodeTable[1]->Selected[0], NodeTable[3]->Selected[0]);
    ASSERT_EQ(SelectedBarCounts[0], 1);
    WithDialog(
        [this](QWidget* d) {
            ASSERT_NE(d, nullptr);
            ClickItem(d, 6); // hinged at the right end
            Shot("4-hinge-dialog", d);
            ClickItem(d, 1);
        },
        [this] { Window->Button("ButtonGeo06")->click(); });
    for (int32_t b = 1; b <= 5; ++b)
        std::printf("bar %d releases %g %g / %g %g\n", b, BarTable[b]->BendingReleaseZ[0], BarTable[b]->BendingReleaseZ[1],
                    BarTable[b]->BendingReleaseY[0], BarTable[b]->BendingReleaseY[1]);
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
    for (int32_t c = 1; c <= CurrentCombinaties->Count(); ++c) {
        const TCombinatie& k = *CurrentCombinaties->GetCombination(c);
        std::printf("comb %d %s kind %d ls %d:", c, k.Name.c_str(), k.Kind, k.LimitState);
        for (size_t g = 0; g <= 5; ++g)
            std::printf(" %g/%g", k.MaxFactor[g], k.MinFactor[g]);
        std::printf("\n");
    }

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
    for (const auto& m : Messages.Shown)
        std::printf("message %d %s\n", m.Number, m.Text.c_str());
    ASSERT_TRUE(ResultsAvailable);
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
    std::printf("group names after reopening: '%s' '%s' list '%s'\n", LoadGroupTable[0].GetName().c_str(),
                LoadGroupTable[2].GetName().c_str(), groups->itemText(0).toUtf8().constData());
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;

}

} // namespace
} // namespace veltrik
