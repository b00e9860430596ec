// The time histories of the dynamic example as an engineer runs them, in the real main window on the offscreen
// platform: data/examples/dynamic-portal.hqx opened with "Open", "Analyseer dynamisch" with the analysis-type
// dialog filled in and confirmed (all six modes; the duration and the time step typed, or with the step
// argument 0 the ones the dialog offers), "Yes" to the time-integration question, and the run with the status
// window the program shows, up to the box that says what the run gave. Its two dynamic combinations ("Ramp"
// and "Sudden") over 1.6 s at 0.0001 s (16 000 steps each) and at 0.00005 s (32 000 steps): the time from
// "Yes" to the end grows with the steps, not faster.
//
// Counters: the time from "Yes" to the end of the command (yes_to_end_ms), the whole command from the menu
// click (command_ms), the steps of a history, and the longest time the window took no event (a repeating
// timer of 1 ms that only fires while the event loop runs), over the whole command (longest_freeze_ms, the
// modal analysis before the question included) and from "Yes" on (run_freeze_ms). The machine may be shared:
// read the load average the benchmark prints with the figures.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "analysis/TDynamischeResultatenReeksen.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenDynamischeBerekening.h"
#include "analysis/forms/TStatusRekenhartForm.h"
#include "base/LanguageTable.h"
#include "base/MessageTexts.h"
#include "base/forms/TRangeSpinBox.h"
#include "files/FileCommandSettings.h"
#include "files/NewModel.h"
#include "files/Preferences.h"
#include "files/PreferencesFile.h"
#include "files/StructureCaptions.h"
#include "mainwindow/forms/ProgramDialogs.h"
#include "mainwindow/forms/TMainform.h"
#include "model/FileState.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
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

double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

std::string TempFolder()
{
    static const std::string folder = BenchTempFolder("th");
    return folder;
}

// The messages answered as the engineer does (the first button: "Yes" to the time-integration question, OK
// to the rest), and the moment of that "Yes".
class TStopwatchMessages : public TRecordingMessageUi {
public:
    int Show(const TMessageRequest& Request) override
    {
        if (Request.Caption == MessageText(mtxTimeIntegrationCaption))
            Yes = Clock::now();
        return TRecordingMessageUi::Show(Request);
    }
    Clock::time_point Yes{};
};

std::unique_ptr<TMainform> StartProgram()
{
    return StartOffscreenProgram(TempFolder() + "pref/");
}

// Arg: the time step typed in units of 0.00001 s over 1.6 s; 0 leaves the dialog's offer (its duration and
// step, the step then following the fastest mode).
void BM_DynamicExampleHistoriesThroughTheDialog(benchmark::State& state)
{
    TStopwatchMessages messages;
    // The program's start (as main does it, without the splash) for each step length, ended after it as the
    // program ends: no window outlives the application's fonts at the exit.
    std::unique_ptr<TMainform> program = StartProgram();
    TMainform* window = program.get();
    const std::string file = TempFolder() + "dynamic-portal.hqx";
    std::filesystem::copy_file(VELTRIK_DATA "/examples/dynamic-portal.hqx", file,
                               std::filesystem::copy_options::overwrite_existing);
    TScriptedFileDialogs dialogs;
    const int64_t step = state.range(0);

    // The analysis-type dialog, answered as it comes: all modes, the duration and the step typed, OK.
    QPointer<QWidget> answered;
    QTimer dialogWatch;
    dialogWatch.setInterval(5);
    QObject::connect(&dialogWatch, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == answered || w->objectName() != "SoortAnalyseForm")
            return;
        answered = w;
        auto* modes = w->findChild<TRangeSpinBox*>("UpDown2");
        modes->setValue(modes->AllowedMaximum());
        if (step > 0) {
            w->findChild<QLineEdit*>("Edit4")->setText("1.6");
            w->findChild<QLineEdit*>("Edit5")->setText(QString::number(step * 1e-5, 'g', 6));
        }
        w->findChild<QPushButton*>("Button1")->click();
    });
    Clock::time_point lastTick = Clock::now();
    double longestFreeze = 0, longestRunFreeze = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const auto now = Clock::now();
        longestFreeze = std::max(longestFreeze, Ms(now - lastTick));
        if (messages.Yes != Clock::time_point{} && lastTick >= messages.Yes)
            longestRunFreeze = std::max(longestRunFreeze, Ms(now - lastTick));
        lastTick = now;
    });

    double yesToEnd = 0, command = 0, worstFreeze = 0, worstRunFreeze = 0;
    int32_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ModelChanged = false;
        window->MenuClick("ID_12901"); // a new model
        dialogs.Choose(file);
        window->MenuClick("ID_12902"); // "Open"
        QApplication::processEvents();
        messages.Clear();
        messages.Yes = {};
        answered = nullptr;
        dialogWatch.start();
        longestFreeze = longestRunFreeze = 0;
        state.ResumeTiming();

        const auto t0 = Clock::now();
        lastTick = t0;
        ticker.start(1);
        window->MenuClick("ID_13315"); // "Analyseer dynamisch"
        QApplication::processEvents();
        const auto t1 = Clock::now();

        state.PauseTiming();
        ticker.stop();
        dialogWatch.stop();
        const TDynamischeResultatenReeks* history =
            ModelResults ? ModelResults->DynamicResults().TimeHistoryResults().GetHistory(2) : nullptr;
        if (!history || messages.Yes == Clock::time_point{}) {
            const std::string said = messages.Shown.empty() ? "none" : messages.Shown.front().Text;
            state.SkipWithError(("no time histories; message: " + said).c_str());
            break;
        }
        steps = history->StepCount();
        yesToEnd += Ms(t1 - messages.Yes);
        command += Ms(t1 - t0);
        worstFreeze = std::max(worstFreeze, longestFreeze);
        worstRunFreeze = std::max(worstRunFreeze, longestRunFreeze);
        state.ResumeTiming();
    }
    const double n = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["yes_to_end_ms"] = yesToEnd / n;
    state.counters["command_ms"] = command / n;
    state.counters["steps"] = steps;
    state.counters["longest_freeze_ms"] = worstFreeze;
    state.counters["run_freeze_ms"] = worstRunFreeze;
    ModelChanged = false;
    window->MenuClick("ID_12901");
    QApplication::processEvents();
    FreeProjectStructures();
    window->RemoveLinks();
    program.reset();
    FinalizeStructureModel();
}
BENCHMARK(BM_DynamicExampleHistoriesThroughTheDialog)
    ->Arg(10)
    ->Arg(5)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace
