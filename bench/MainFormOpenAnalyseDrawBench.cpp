// From the open command to the drawn moment diagram, in the real main window on the offscreen platform: the
// plane frame of the calculation-core benchmarks (20 bays x 20 storeys, each member cut into 19 bars:
// 15 201 nodes, 15 580 bars) saved as a project with its sections, supports, three load groups (self
// weight, a floor load on the beams, wind at the left posts) and ten combinations; opened with "Open",
// analysed in first order with "Analyseer" (the analysis-type dialog answered OK) with the status window
// the program shows, and its moment diagram drawn in the structure view by the results step's moment button.
//
// Besides the total, each step's wall and processor time is a counter (the processor time of the whole
// process, the solver's threads included), and so is the longest time the window took no event (a
// repeating timer of 1 ms that only fires while the event loop runs). The machine may be shared: read the
// load average the benchmark prints with the figures.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "PlaneFrameCore.h"
#include "analysis/CalculationStatus.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "analysis/forms/TStatusRekenhartForm.h"
#include "base/LanguageTable.h"
#include "base/Real48.h"
#include "base/UnitTable.h"
#include "base/forms/WindowForms.h"
#include "files/FileCommandSettings.h"
#include "files/NewModel.h"
#include "files/PreferenceDefaults.h"
#include "files/Preferences.h"
#include "files/PreferencesFile.h"
#include "files/SaveCommands.h"
#include "files/StructureCaptions.h"
#include "mainwindow/AnalysisDriver.h"
#include "mainwindow/forms/ProgramDialogs.h"
#include "mainwindow/forms/TMainform.h"
#include "model/ByteImage.h"
#include "model/FileState.h"
#include "model/ShownResults.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TCombinaties.h"
#include "model/TFixedSectionRecord.h"
#include "model/TableEditing.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/PreferenceFolder.h"
#include "platform/RunMonitor.h"
#include "platform/forms/QtRunMonitor.h"
#include "project/TGeometryCollection.h"
#include "views/ProgramWindows.h"
#include "OffscreenApplication.h"
#include "OffscreenProgramStart.h"

namespace {

using namespace veltrik;
using Clock = std::chrono::steady_clock;
Clock::time_point gStart; // the Open command of the iteration

// With VELTRIK_BENCH_FREEZES set, every stretch of more than 100 ms (or the number of milliseconds the
// variable holds) without an event loop pass is printed with its place after the Open command and on the
// steady clock (the clock a profiler can be told to stamp its samples with), to find the step that holds
// the window.
bool FreezeReport()
{
    static const bool report = qEnvironmentVariableIsSet("VELTRIK_BENCH_FREEZES");
    return report;
}

double FreezeReportThreshold()
{
    static const double threshold = [] {
        bool ok = false;
        const int ms = qEnvironmentVariableIntValue("VELTRIK_BENCH_FREEZES", &ok);
        return ok && ms > 0 ? ms : 100.0;
    }();
    return threshold;
}

std::string TempFolder()
{
    static const std::string folder = BenchTempFolder("oad");
    return folder;
}

// A section record as the section library writes it: mm units, E in kN/m2, G the weight in daN/m.
void WriteSection(TBarRecord& Bar, const char* Name, double A, double I)
{
    using R = TFixedSectionRecord;
    auto& b = Bar.Section.Bytes;
    b.fill(0);
    byteimage::PutShortString(b, R::kName, R::kNameLength, Name);
    byteimage::PutReal48(b, R::kA, DoubleToReal48(A));
    byteimage::PutReal48(b, R::kG, DoubleToReal48(78.5 * A * 1e-6 * 100));
    auto property = [&b](int index, double v) {
        byteimage::PutReal48(b, R::kProperties + 6 * static_cast<size_t>(index), DoubleToReal48(v));
    };
    property(0, I);
    property(1, 1e6);
    property(5, I);
    property(6, 1e6);
    property(11, I / 10);
    const size_t material = R::kMaterial + TFixedMaterialRecord::kValues;
    byteimage::PutReal48(b, material, DoubleToReal48(2.1e8));
    byteimage::PutReal48(b, material + 6, DoubleToReal48(0.3));
    byteimage::PutReal48(b, material + 18, DoubleToReal48(1.2e-5));
}

// The groups of a new model: 0 self weight (from the sections), 2 an imposed load, 5 wind.
constexpr int kImposedGroup = 2, kWindGroup = 5;

// The frame of PlaneFrameCore.h put into the model tables, as the structure window would make it.
void BuildPlaneFrameModel()
{
    using namespace veltrik::bench;
    auto grid = [](int i, int j) { return j * (kBays + 1) + i + 1; };
    for (int j = 0; j <= kStoreys; ++j)
        for (int i = 0; i <= kBays; ++i)
            AddModelNode(6.0 * i, 3.5 * j, 0.0);
    auto member = [&](int a, int b, bool isBeam) {
        const TNodeRecord &pa = *NodeTable[a], &pb = *NodeTable[b];
        const double ax = pa.X, ay = pa.Y, bx = pb.X, by = pb.Y;
        int32_t previous = a;
        for (int k = 1; k <= kCuts; ++k) {
            int32_t next = b;
            if (k < kCuts) {
                const double t = static_cast<double>(k) / kCuts;
                next = AddModelNode(ax + t * (bx - ax), ay + t * (by - ay), 0.0);
            }
            int32_t number = 0;
            AddBar(previous, next, 0, number, false);
            TBarRecord* bar = BarTable[number];
            if (isBeam)
                WriteSection(*bar, "Beam", 1.2e4, 3.0e8);
            else
                WriteSection(*bar, "Column", 1.5e4, 2.5e8);
            if (isBeam) {
                TBarLoadItemData load{};
                load.Kind = 'Y'; // along global Y over the whole bar, positive downwards
                load.Value3 = load.Value4 = DoubleToReal48(15.0);
                AppendToChain(bar->LoadChain[kImposedGroup - 1], load);
            }
            previous = next;
        }
    };
    for (int j = 0; j < kStoreys; ++j)
        for (int i = 0; i <= kBays; ++i)
            member(grid(i, j), grid(i, j + 1), false);
    for (int j = 1; j <= kStoreys; ++j)
        for (int i = 0; i < kBays; ++i)
            member(grid(i, j), grid(i + 1, j), true);
    for (int i = 0; i <= kBays; ++i)
        for (int k = 0; k < 6; ++k)
            NodeTable[grid(i, 0)]->Support[k] = SupportRestrained;
    for (int j = 1; j <= kStoreys; ++j) {
        TNodeLoadItemData load{};
        load.Kind = 'p';
        load.ValueX = DoubleToReal48(5.0);
        AppendToChain(NodeTable[grid(0, j)]->LoadChain[kWindGroup - 1], load);
    }
    // Ten combinations: each load group alone (as the combination generator starts), then five ultimate
    // and two characteristic ones; same-named series are merged into one envelope.
    auto add = [](const std::string& Name, uint8_t Kind, uint8_t LimitState, double G, double Q, double W) {
        auto c = std::make_unique<TCombinatie>();
        TCombinaties::ResetCombination(*c);
        c->Name = Name;
        c->Kind = Kind;
        c->LimitState = LimitState;
        c->MaxFactor[0] = c->MinFactor[0] = G;
        c->MaxFactor[kImposedGroup] = c->MinFactor[kImposedGroup] = Q;
        c->MaxFactor[kWindGroup] = c->MinFactor[kWindGroup] = W;
        CurrentCombinaties->StaticCombinations.push_back(std::move(c));
    };
    add("Self weight", ckLoadGroup, lsFundamental, 1, 0, 0);
    add("Imposed", ckLoadGroup, lsFundamental, 0, 1, 0);
    add("Wind", ckLoadGroup, lsFundamental, 0, 0, 1);
    for (int k = 0; k < 5; ++k)
        add("ULS fundamental", ckUltimate, lsFundamental, 1.2 + 0.015 * k, 1.5 - 0.1 * k, k % 2 ? 1.5 : -1.5);
    add("SLS characteristic", ckServiceability, lsCharacteristic, 1, 1, 0.6);
    add("SLS characteristic", ckServiceability, lsCharacteristic, 1, 0.6, 1);
}

// The program's start (as main does it, without the splash), from an empty preference folder.
std::unique_ptr<TMainform> StartProgram()
{
    auto window = StartOffscreenProgram(TempFolder() + "pref/");
    // "Analyseer" asks for the analysis type: OK on first order, as the dialog opens.
    SetAnalysisTypeDialogHook([](TAnalysisTypeChoice& Choice) {
        Choice.SecondOrder = false;
        return true;
    });
    return window;
}

// The structure window fills the main window's work area, as an engineer looking at a large frame has it.
void MaximiseStructureView()
{
    for (QWidget* w = WindowForms[1].data(); w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            if (QWidget* area = sub->parentWidget())
                sub->setGeometry(area->rect());

            break;
        }
}

// The project file, written once by the program from the model above.
const std::string& ProjectFile()
{
    static const std::string file = [] {
        const std::string name = TempFolder() + "plane-frame.hqx";
        ResetModelState();
        BuildPlaneFrameModel();
        WriteProjectFile(name, false);
        ResetModelState();
        return name;
    }();
    return file;
}

// Counts the paint events of the structure view, so the benchmark knows the diagram was drawn.
class TPaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

// The processor time of the whole process (the solver's threads included), in ms.
double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

void BM_OpenAnalyseDrawMoments(benchmark::State& state)
{
    TRecordingMessageUi messages;
    auto window = StartProgram();
    const std::string file = ProjectFile();
    TScriptedFileDialogs dialogs;

    // The longest stretch without an event loop pass.
    Clock::time_point lastTick = Clock::now();
    double longestFreeze = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const auto now = Clock::now();
        longestFreeze = std::max(longestFreeze, Ms(now - lastTick));
        if (FreezeReport() && Ms(now - lastTick) > FreezeReportThreshold())
            fprintf(stderr, "freeze of %.0f ms, %.0f to %.0f ms after Open (steady clock %.6f to %.6f s)\n",
                    Ms(now - lastTick), Ms(lastTick - gStart), Ms(now - gStart),
                    Ms(lastTick.time_since_epoch()) / 1000, Ms(now.time_since_epoch()) / 1000);
        lastTick = now;
    });

    double open = 0, analyse = 0, draw = 0, openCpu = 0, analyseCpu = 0, drawCpu = 0;
    // The first iteration is the first analysis after the program's start, when no memory has been touched
    // yet: its longest stretch is kept apart from the longest over all iterations.
    double firstFreeze = -1, worstFreeze = 0;
    int nodes = 0, bars = 0, paints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ModelChanged = false; // the new model asks nothing
        window->MenuClick("ID_12901"); // a new model, as after the program's start
        ShownResultKind = 0;
        QApplication::processEvents();
        messages.Clear();
        longestFreeze = 0;
        ticker.start(1);
        lastTick = Clock::now();
        state.ResumeTiming();

        const auto t0 = Clock::now();
        gStart = t0;
        const double c0 = CpuMs();
        dialogs.Choose(file);
        window->MenuClick("ID_12902"); // "Open"
        QApplication::processEvents();
        const auto t1 = Clock::now();
        if (FreezeReport())
            fprintf(stderr, "opened at %.0f ms\n", Ms(t1 - t0));
        const double c1 = CpuMs();
        // The opened project's window made as large as the work area, as one looks at a large frame: not
        // measured.
        state.PauseTiming();
        MaximiseStructureView();
        QApplication::processEvents();
        // The maximised view's paint is the answer to that step, not to the command that follows: as a
        // person clicks "Analyseer" after it, the stretch without events starts at the click.
        lastTick = Clock::now();
        state.ResumeTiming();
        const auto t1b = Clock::now();
        const double c1b = CpuMs();
        window->MenuClick("ID_13301"); // "Analyseer"
        QApplication::processEvents();
        const auto t2 = Clock::now();
        if (FreezeReport())
            fprintf(stderr, "analysed from %.0f to %.0f ms\n", Ms(t1b - t0), Ms(t2 - t0));
        const double c2 = CpuMs();
        QWidget* view = WindowForms[1].data();
        TPaintCounter counter;
        if (view)
            view->installEventFilter(&counter);
        window->Button("ButtonRes09")->click(); // the moment diagram
        QApplication::processEvents();
        const auto t3 = Clock::now();
        const double c3 = CpuMs();

        state.PauseTiming();
        ticker.stop();
        if (firstFreeze < 0)
            firstFreeze = longestFreeze;
        worstFreeze = std::max(worstFreeze, longestFreeze);
        if (view)
            view->removeEventFilter(&counter);
        open += Ms(t1 - t0);
        analyse += Ms(t2 - t1b);
        draw += Ms(t3 - t2);
        openCpu += c1 - c0;
        analyseCpu += c2 - c1b;
        drawCpu += c3 - c2;
        nodes = NodeCount;
        bars = BarCount;
        paints = counter.Paints;
        if (!ResultsAvailable || ShownResultKind != 7 || paints == 0) {
            const std::string said = messages.Shown.empty() ? "none" : messages.Shown.front().Text;
            state.SkipWithError(("no moment diagram (nodes " + std::to_string(nodes) + ", results " +
                                 std::to_string(ResultsAvailable) + ", kind " + std::to_string(ShownResultKind) +
                                 ", paints " + std::to_string(paints) + "); message: " + said)
                                    .c_str());
            break;
        }
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["open_ms"] = open / n;
    state.counters["analyse_ms"] = analyse / n;
    state.counters["draw_ms"] = draw / n;
    state.counters["open_cpu_ms"] = openCpu / n;
    state.counters["analyse_cpu_ms"] = analyseCpu / n;
    state.counters["draw_cpu_ms"] = drawCpu / n;
    state.counters["longest_freeze_ms"] = worstFreeze;
    state.counters["first_freeze_ms"] = std::max(firstFreeze, 0.0);
    state.counters["nodes"] = nodes;
    state.counters["bars"] = bars;
    state.counters["paints"] = paints;
    if (QWidget* view = WindowForms[1].data()) {
        state.counters["view_width"] = view->width();
        state.counters["view_height"] = view->height();
    }
    ModelChanged = false;
    window->MenuClick("ID_12901");
    FreeProjectStructures();
    window->RemoveLinks();
    window.reset();
    SetAnalysisTypeDialogHook(nullptr);
    FinalizeStructureModel();
}
BENCHMARK(BM_OpenAnalyseDrawMoments)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
