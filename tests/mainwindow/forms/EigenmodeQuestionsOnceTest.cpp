// Each command that analyses the dynamic example again and again (every design dialog's "Bereken", F3, F2,
// the optimiser) asks the engineer the eigenvalue parameters of its harmonic group once, however many
// analyses it runs, and says no message twice. The program's own dialogs answer: every modal window that
// comes up is seen, named and confirmed; the message boxes are captured.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DialogAnswers.h"
#include "MainWindowStart.h"
#include "analysis/ResultsState.h"
#include "design/DesignResults.h"
#include "mainwindow/forms/TMainform.h"
#include "model/FileState.h"
#include "project/StructureActions.h"
#include "project/TGeometryCollection.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

using namespace test;

class EigenmodeQuestionsOnceTest : public TMainWindowFixture {
protected:
    // Runs Command; every modal window it shows is named in the list and answered: a design dialog's
    // "Bereken" on the sections the bars have, the optimiser's start with the sections replaced at once,
    // any other dialog's OK ("Button1"), or closed.
    std::vector<std::string> AnswerEveryDialog(const std::function<void()>& Command)
    {
        std::vector<std::string> names;
        // A window that stays after its answer is cancelled after 10 s.
        AnswerModalWindows(Command, [&](QWidget* w) {
            names.push_back(w->objectName().toStdString());
            RunEachDesignDialog(w);
        }, 500);
        return names;
    }

    TRecordingMessageUi Messages;
};

// The dynamic example's harmonic group needs the modes before every static analysis: each command below
// analyses the structure more than once (the first analysis, the buckling lengths', those after resizing,
// the optimiser's), and without modes kept the parameter form came up for every one of them. Per command
// what it needs first (the combinations by code, which the design dialogs make themselves; the member
// checks for the optimiser), whose questions are not counted, and how often the form comes: once (the
// optimiser too, which analyses and checks again after each round of sections), or not at all where the
// command analyses nothing (the concrete dialog finds no concrete bar in the steel frame and says so).
TEST_F(EigenmodeQuestionsOnceTest, EveryRunOfTheDynamicExampleAsksTheEigenvalueParametersOnce)
{
    auto palette = [](const char* Button) {
        return [Button](TMainform& W) {
            W.StradStaticTextClick(1);
            W.Button(Button)->click();
        };
    };
    auto menu = [](const char* Item) { return [Item](TMainform& W) { W.MenuClick(Item); }; };
    auto combinations = [](TMainform&) {
        ExecuteStructureAction(GetGeometryCollection().ActiveWindow(), "MaakCombinaties");
    };
    struct TCase {
        const char* Name;
        std::vector<std::function<void(TMainform&)>> Before;
        std::function<void(TMainform&)> Run;
        int Asked;
    };
    const TCase cases[] = {
        {"steel design dialog", {}, palette("ButtonAna01"), 1},
        {"timber design dialog", {}, palette("ButtonAna03"), 1},
        {"concrete design dialog", {}, palette("ButtonAna02"), 0},
        {"F3", {combinations}, menu("ID_13310"), 1},
        {"F2", {combinations}, menu("ID_13305"), 1},
        {"optimiser", {combinations, menu("ID_13310")}, menu("ID_13312"), 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ModelChanged = false;
        OpenExampleCopy("dynamic-portal.hqx");
        ASSERT_FALSE(ResultsAvailable);
        for (const auto& step : c.Before) {
            AnswerEveryDialog([&] { step(*Window); });
            ModelChanged = false; // F3 and F2 ask to save a changed model first
        }
        Messages.Clear();
        const std::vector<std::string> dialogs = AnswerEveryDialog([&] { c.Run(*Window); });
        std::string seen;
        for (const std::string& d : dialogs)
            seen += d + " ";
        for (const auto& m : Messages.Shown)
            seen += "\n  message " + std::to_string(m.Number) + ": " + m.Text;
        EXPECT_EQ(std::count(dialogs.begin(), dialogs.end(), "ParametersMultiModaleAnalyseForm"), c.Asked) << seen;
        std::map<std::string, int> said;
        for (const auto& m : Messages.Shown)
            EXPECT_EQ(++said[m.Text], 1) << "said again: " << m.Text;
        ModelChanged = false;
    }
}

} // namespace
} // namespace veltrik
