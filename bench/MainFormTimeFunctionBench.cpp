// Long time functions of a dynamic combination as an engineer makes and opens them, in the real main window
// on the offscreen platform, with the dynamic example (data/examples/dynamic-portal.hqx) open.
//
// BM_TimeFunctionGenerateAndAdd: the combination editor of the example's first dynamic combination; a click on
// a group's time function opens its window, "Aanvullen huidig verloop" the pattern dialog, "Voorgedefinieerde
// vormen" and "Genereer wisselende belasting" the alternating signal, whose number of periods is typed (half
// the pieces asked for) and confirmed with OK; "Toevoegen" adds it, the window draws it, "Opslaan" takes it
// into the editor, whose grid describes it. Each modal dialog is answered as soon as its event loop shows it,
// and one left open is cancelled, so the benchmark never waits for a window nobody sees; every message goes
// to the recording layer.
//
// BM_TimeFunctionProjectOpen: a project with such a function (the example with its first dynamic combination's
// function replaced, written once by the program) opened with "Open" through the main window's open path and
// its progress window.
//
// Both at 2 000 and 8 000 pieces: the times grow with the pieces (n log n at most), so 8 000 takes about four
// times 2 000. Counters: add_ms from "Toevoegen" to the function window again (the signal added), draw_ms one
// paint of the function's drawing, save_ms from "Opslaan" to the editor's grid described, command_ms from the
// click on the group's function to the editor's grid painted; open_ms the whole "Open" command, and the
// longest time the window took no event while it ran (a repeating timer of 1 ms that only fires while the
// event loop runs). The machine may be shared: read the load average the benchmark prints with the figures.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/forms/TAdvStringGrid.h"
#include "base/forms/TRangeSpinBox.h"
#include "files/SaveCommands.h"
#include "input/forms/TCombinatieToevoegenForm.h"
#include "input/forms/TimeSignalForms.h"
#include "mainwindow/forms/TMainform.h"
#include "model/FileState.h"
#include "model/TCombinatie.h"
#include "model/TCombinaties.h"
#include "model/TDynamischeLastenCoefficient.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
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
    static const std::string folder = BenchTempFolder("tf");
    return folder;
}

// Runs Act on the modal dialog as soon as the opener's event loop shows it; a dialog Act left open is
// cancelled, so that a step that went wrong ends the command instead of waiting.
void WhenShown(std::function<void(QWidget*)> Act)
{
    QTimer::singleShot(0, [Act] {
        QWidget* w = QApplication::activeModalWidget();
        Act(w);
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
            d->reject();
    });
}

// Cancels every modal dialog still open after the deadline, so that a path that stopped on a window no one
// answers fails the benchmark instead of hanging it.
class TWatchdog {
public:
    explicit TWatchdog(int Seconds)
    {
        FTimer.setInterval(Seconds * 1000);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            while (QWidget* w = QApplication::activeModalWidget()) {
                auto* d = qobject_cast<QDialog*>(w);
                if (!d)
                    break;
                Fired = true;
                d->reject();
            }
        });
    }
    void Start() { FTimer.start(); }
    void Stop() { FTimer.stop(); }
    bool Fired = false;

private:
    QTimer FTimer;
};

std::unique_ptr<TMainform> StartProgramWithExample(TScriptedFileDialogs& Dialogs)
{
    auto window = StartOffscreenProgram(TempFolder() + "pref/");
    const std::string example = TempFolder() + "dynamic-portal.hqx";
    std::filesystem::copy_file(VELTRIK_DATA "/examples/dynamic-portal.hqx", example,
                               std::filesystem::copy_options::overwrite_existing);
    ModelChanged = false;
    Dialogs.Choose(example);
    window->MenuClick("ID_12902"); // "Open"
    QApplication::processEvents();
    return window;
}

void EndProgram(std::unique_ptr<TMainform>& Window)
{
    ModelChanged = false;
    Window->MenuClick("ID_12901");
    QApplication::processEvents();
    FreeProjectStructures();
    Window->RemoveLinks();
    Window.reset();
    FinalizeStructureModel();
}

// The program with the example open, or nothing (the run skipped, the program ended) when the example holds
// no dynamic combination.
std::unique_ptr<TMainform> StartProgramWithDynamicCombination(benchmark::State& State, TScriptedFileDialogs& Dialogs)
{
    std::unique_ptr<TMainform> program = StartProgramWithExample(Dialogs);
    if (!CurrentCombinaties || CurrentCombinaties->DynamicList.empty()) {
        State.SkipWithError("the example has no dynamic combination");
        EndProgram(program);
    }
    return program;
}

// The group of the example's first dynamic combination whose function the benchmarks replace: the first
// with a function, as the engineer edits one that acts.
int FirstGroupWithFunction(const TCombinatie& Comb)
{
    for (size_t g = 0; g < Comb.DynamicCoefficients.size(); ++g)
        if (!Comb.DynamicCoefficients[g].Intervals.empty())
            return static_cast<int>(g);
    return 1;
}

// Arg: the pieces of the generated function (two per period of the alternating signal).
void BM_TimeFunctionGenerateAndAdd(benchmark::State& state)
{
    TRecordingMessageUi messages;
    TScriptedFileDialogs dialogs;
    std::unique_ptr<TMainform> program = StartProgramWithDynamicCombination(state, dialogs);
    if (!program)
        return;
    const int periods = static_cast<int>(state.range(0) / 2);
    const TCombinatie& example = *CurrentCombinaties->DynamicList.front();
    const int group = FirstGroupWithFunction(example);
    TWatchdog watchdog(60);

    double add = 0, draw = 0, save = 0, command = 0;
    size_t pieces = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The combination as the example has it, the group's function emptied ("Verwijder alles"), in its
        // editor as the combinations window shows it.
        TCombinatie comb;
        TCombinaties::ResetCombination(comb);
        comb.Name = example.Name;
        comb.Kind = ckDynamic;
        comb.DynamicCoefficients = example.DynamicCoefficients;
        comb.DynamicCoefficients[static_cast<size_t>(group)].Clear();
        TCombinatieToevoegenForm editor(program.get());
        editor.SetEditMode(true);
        editor.SetCombination(&comb);
        editor.show();
        QApplication::processEvents();
        messages.Clear();
        watchdog.Fired = false;
        watchdog.Start();
        Clock::time_point added0{}, added1{}, drawn0{}, drawn1{}, saved0{};
        size_t made = 0;
        state.ResumeTiming();

        const auto t0 = Clock::now();
        WhenShown([&](QWidget* w) {
            auto* history = qobject_cast<TDynamischeLastenCoefficientForm*>(w);
            if (!history)
                return;
            WhenShown([&](QWidget* a) {
                auto* pattern = qobject_cast<TAddDynamicPatternForm*>(a);
                if (!pattern)
                    return;
                pattern->findChild<QRadioButton*>("RadioButton2")->setChecked(true); // "Voorgedefinieerde vormen"
                WhenShown([&](QWidget* s) {
                    auto* signal = qobject_cast<TWisselendeBelastingForm*>(s);
                    if (!signal)
                        return;
                    signal->findChild<TRangeSpinBox*>("Edit3")->setValue(periods); // "Aantal periodes"
                    signal->findChild<QPushButton*>("Button2")->click();           // "OK"
                });
                pattern->findChild<QPushButton*>("SpeedButton4")->click(); // "Genereer wisselende belasting"
                added0 = Clock::now();
                pattern->findChild<QPushButton*>("Button1")->click(); // "Toevoegen"
            });
            history->findChild<QPushButton*>("Button1")->click(); // "Aanvullen huidig verloop"
            added1 = Clock::now(); // the pattern dialog closed, its signal added to the function
            made = history->WorkingCoefficient->Intervals.size();
            drawn0 = Clock::now();
            history->PaintBox1->repaint();
            drawn1 = Clock::now();
            saved0 = Clock::now();
            history->findChild<QPushButton*>("Button2")->click(); // "Opslaan"
        });
        editor.EditDynamicCoefficient(group + 1); // the click on the group's function
        editor.AdvStringGrid2->viewport()->repaint();
        const auto t1 = Clock::now();

        state.PauseTiming();
        watchdog.Stop();
        const bool described = editor.AdvStringGrid2->Cell(2, group + 1).startsWith("(x");
        if (watchdog.Fired || made != 2 * static_cast<size_t>(periods) || !described || added0 == Clock::time_point{} ||
            !messages.Shown.empty()) {
            const std::string said = messages.Shown.empty() ? "none" : messages.Shown.front().Text;
            state.SkipWithError(("the function was not generated, added and described (pieces " + std::to_string(made) +
                                 "); message: " + said)
                                    .c_str());
            break;
        }
        pieces = made;
        add += Ms(added1 - added0);
        draw += Ms(drawn1 - drawn0);
        save += Ms(t1 - saved0);
        command += Ms(t1 - t0);
        editor.reject();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["add_ms"] = add / n;
    state.counters["draw_ms"] = draw / n;
    state.counters["save_ms"] = save / n;
    state.counters["command_ms"] = command / n;
    state.counters["pieces"] = static_cast<double>(pieces);
    EndProgram(program);
}
BENCHMARK(BM_TimeFunctionGenerateAndAdd)
    ->Arg(2000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

// The example with the group's function of its first dynamic combination replaced by an alternating signal of
// Pieces pieces, saved by the program; the file's name.
std::string WriteProjectWithFunction(int Pieces, int& Group)
{
    TCombinatie& comb = *CurrentCombinaties->DynamicList.front();
    Group = FirstGroupWithFunction(comb);
    TDynamischeLastenCoefficient& function = comb.DynamicCoefficients[static_cast<size_t>(Group)];
    function.Clear();
    TDynamicPattern alternating;
    alternating.ShapeKind = 1;
    alternating.FirstValue = -1.0;
    alternating.SecondValue = 1.0;
    alternating.PeriodTime = 0.002;
    alternating.PeriodCount = Pieces / 2;
    AddDynamicPattern(function, alternating);
    const std::string file = TempFolder() + "time-function-" + std::to_string(Pieces) + ".hqx";
    WriteProjectFile(file, false);
    return file;
}

void BM_TimeFunctionProjectOpen(benchmark::State& state)
{
    TRecordingMessageUi messages;
    TScriptedFileDialogs dialogs;
    std::unique_ptr<TMainform> program = StartProgramWithDynamicCombination(state, dialogs);
    if (!program)
        return;
    int group = 0;
    const std::string file = WriteProjectWithFunction(static_cast<int>(state.range(0)), group);
    TWatchdog watchdog(60);

    Clock::time_point lastTick = Clock::now();
    double longestFreeze = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const auto now = Clock::now();
        longestFreeze = std::max(longestFreeze, Ms(now - lastTick));
        lastTick = now;
    });

    double open = 0, worstFreeze = 0;
    size_t pieces = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ModelChanged = false;
        program->MenuClick("ID_12901"); // a new model
        QApplication::processEvents();
        messages.Clear();
        watchdog.Fired = false;
        watchdog.Start();
        longestFreeze = 0;
        dialogs.Choose(file);
        state.ResumeTiming();

        const auto t0 = Clock::now();
        lastTick = t0;
        ticker.start(1);
        program->MenuClick("ID_12902"); // "Open"
        QApplication::processEvents();
        const auto t1 = Clock::now();

        state.PauseTiming();
        ticker.stop();
        watchdog.Stop();
        pieces = CurrentCombinaties && !CurrentCombinaties->DynamicList.empty()
                     ? CurrentCombinaties->DynamicList.front()
                           ->DynamicCoefficients[static_cast<size_t>(group)]
                           .Intervals.size()
                     : 0;
        if (watchdog.Fired || pieces != static_cast<size_t>(state.range(0)) || !messages.Shown.empty()) {
            const std::string said = messages.Shown.empty() ? "none" : messages.Shown.front().Text;
            state.SkipWithError(
                ("the project did not open with its function (pieces " + std::to_string(pieces) + "); message: " + said)
                    .c_str());
            break;
        }
        open += Ms(t1 - t0);
        worstFreeze = std::max(worstFreeze, longestFreeze);
        state.ResumeTiming();
    }
    const double n = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["open_ms"] = open / n;
    state.counters["longest_freeze_ms"] = worstFreeze;
    state.counters["pieces"] = static_cast<double>(pieces);
    state.counters["file_kB"] = static_cast<double>(std::filesystem::file_size(file)) / 1024.0;
    EndProgram(program);
}
BENCHMARK(BM_TimeFunctionProjectOpen)
    ->Arg(2000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

} // namespace
