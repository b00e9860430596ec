#include "mainwindow/AnalysisDriverDynamic.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/TRekenhart.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenDynamischeBerekening.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/MessageTexts.h"
#include "mainwindow/AnalysisDriver.h"
#include "mainwindow/MainFormHost.h"
#include "model/TCombinaties.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {
constexpr int kDynamicNoteGroup = 3147, kUndampedText = 4;
// "The time step is %s s: a twentieth of the period of the fastest mode (mode %s, %s Hz) ..." and "The time
// step of %s s samples mode %s (%s Hz) fewer than twenty times a period ... A time step of %s s follows every
// mode."
constexpr int kOfferedStepText = 33750, kCoarseStepText = 33751, kCoarseStepsText = 33753;

// "%s" in Text replaced by the Values in turn.
std::string StepNoteFilled(std::string Text, const std::vector<std::string>& Values)
{
    size_t at = 0;
    for (const std::string& value : Values) {
        at = Text.find("%s", at);
        if (at == std::string::npos)
            break;
        Text.replace(at, 2, value);
        at += value.size();
    }
    return Text;
}

std::string StepNoteNumber(double Value, const char* Format)
{
    char text[64];
    std::snprintf(text, sizeof text, Format, Value);
    return text;
}

std::string StepNoteList(const std::vector<std::string>& Items)
{
    std::string text;
    for (const std::string& item : Items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}
} // namespace

double TimeStepForMode(double Frequency)
{
    if (!(Frequency > 0.0) || !std::isfinite(Frequency))
        return 0.0;
    const double step = 1.0 / (StepsPerModePeriod * Frequency);
    const double unit = std::pow(10.0, std::floor(std::log10(step)));
    // A step that is a whole number of units keeps that number against the rounding of the division.
    return std::floor(step / unit * (1.0 + 1e-12)) * unit;
}

TTimeStepChoice ChooseTimeStep(double DialogStep, bool Offered, const std::vector<double>& Frequencies)
{
    TTimeStepChoice choice;
    choice.Step = DialogStep;
    double fastest = 0.0;
    size_t fastestMode = 0;
    for (size_t i = 0; i < Frequencies.size(); ++i)
        if (Frequencies[i] > fastest) {
            fastest = Frequencies[i];
            fastestMode = i + 1;
        }
    // A mode is followed when the step samples it StepsPerModePeriod times a period or more.
    auto coarse = [DialogStep](double Frequency) { return DialogStep * StepsPerModePeriod * Frequency > 1.0; };
    const double needed = TimeStepForMode(fastest);
    if (!(needed > 0.0) || !coarse(fastest))
        return choice;
    if (Offered) {
        choice.Step = needed;
        choice.Note = StepNoteFilled(
            GetLanguageText(0, kOfferedStepText, CurrentLanguage),
            {StepNoteNumber(needed, "%g"), std::to_string(fastestMode), StepNoteNumber(fastest, "%.1f")});
        return choice;
    }
    std::vector<std::string> modes, frequencies;
    for (size_t i = 0; i < Frequencies.size(); ++i)
        if (coarse(Frequencies[i])) {
            modes.push_back(std::to_string(i + 1));
            frequencies.push_back(StepNoteNumber(Frequencies[i], "%.1f"));
        }
    choice.Note = StepNoteFilled(GetLanguageText(0, modes.size() > 1 ? kCoarseStepsText : kCoarseStepText, CurrentLanguage),
                                 {StepNoteNumber(DialogStep, "%g"), StepNoteList(modes), StepNoteList(frequencies),
                                  StepNoteNumber(needed, "%g")});
    return choice;
}

bool RunDynamicModalStep(TDynamicRunContext& Context)
{
    TRekenhart& core = Context.Core;
    const TAnalysisRequest& R = Context.Request;
    const TAnalysisOptions& O = Context.Options;
    if (R.Harmonic && R.HarmonicGroup >= 0 && R.HarmonicGroup < CoreLoadGroupCount)
        Context.HarmonicFirstCase = core.GetLoadGroupLayout(R.HarmonicGroup).FirstCase;
    // Stored modes serve again only when no time integration needs them in the core.
    core.SetTimeIntegrationFollows(O.TimeIntegration);
    if (!core.RunModal(O.EigenvectorCount, O.EigenIterations, O.EigenAccuracy)) {
        InitializeModelResults().Clear(ClearResults, false, true, true);
        return false;
    }
    // A structure with fewer directions that carry mass than modes asked has fewer modes: the vector
    // combinations of the time integration follow the modes there are.
    const int32_t modes = InitializeModelResults().DynamicResults().ModeCount();
    if (CurrentCombinaties && modes > 0 && modes < O.EigenvectorCount &&
        CurrentCombinaties->VectorCount() == O.EigenvectorCount)
        CurrentCombinaties->MakeVectorCombinations(modes);
    core.NormaliseModes();
    return true;
}

void RunDynamicAnalysesStep(TDynamicRunContext& Context)
{
    TRekenhart& core = Context.Core;
    const TAnalysisRequest& R = Context.Request;
    const TAnalysisOptions& O = Context.Options;
    TResultaten& results = InitializeModelResults();
    if (O.TimeIntegration) {
        if (results.DynamicResults().ModeCount() != CurrentCombinaties->VectorCount())
            throw std::runtime_error(GetLanguageText(0, MsgModesNotVectorCount, CurrentLanguage));
        core.NormaliseModes();
        TMessageRequest question;
        question.Text = MessageText(mtxAskTimeIntegration);
        // No input sets a damping for it: the engineer is told before the run.
        if (const std::string undamped = GetLanguageText(kDynamicNoteGroup, kUndampedText, CurrentLanguage);
            !undamped.empty())
            question.Text += "\n" + undamped;
        // The step follows the fastest mode the history combines, or the engineer hears which modes it
        // samples too coarsely.
        std::vector<double> frequencies;
        for (int32_t i = 1; i <= results.DynamicResults().ModeCount(); ++i)
            frequencies.push_back(results.DynamicResults().GetFrequency(i));
        const TTimeStepChoice step = ChooseTimeStep(O.TimeStep, O.TimeStepOffered, frequencies);
        if (!step.Note.empty())
            question.Text += "\n" + step.Note;
        question.Caption = MessageText(mtxTimeIntegrationCaption);
        question.Type = TMsgDlgType::mtConfirmation;
        question.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
        question.ButtonCaptions = {MessageText(mtxYes), MessageText(mtxNo)};
        if (MessageUi().Show(question) == mrYes) {
            // The run answers the dynamic combinations, each by its own time functions.
            for (int32_t i = 1; i <= CurrentCombinaties->DynamicCount(); ++i)
                if (const TCombinatie* c = CurrentCombinaties->GetDynamic(i))
                    core.AddDynamicCombination(*c);
            // A step of 0 runs nothing, and the closing word does not say it ran.
            Context.TimeIntegrationRan = core.RunTimeIntegration(O.Duration, step.Step);
            InitializeModelResults().FillSeriesNameList(true);
        }
        return;
    }
    if (R.Multimodal)
        for (int32_t i = 1; i <= CurrentCombinaties->MultimodalListCount(); ++i)
            if (const TCombinatie* c = CurrentCombinaties->GetMultimodal(i))
                core.AddMultimodalCombination(*c);
    core.NormaliseModes();
    if (R.Multimodal)
        core.RunMultimodalSpectrum();
    if (R.Harmonic)
        core.RunFourierAnalysis(R.HarmonicGroup, Context.HarmonicFirstCase);
}

void ShowFirstDynamicSeries(TDynamicRunContext& Context)
{
    TResultaten& results = InitializeModelResults();
    TResultatenDynamischeBerekening& dynamic = results.DynamicResults();
    dynamic.ShowSeries(1);
    const bool envelope = dynamic.IsEnvelopeSeries(1);
    MainFormHost().SetFirstSeriesButtons(envelope);
    // The result-series list offers the modes and names the one drawn (a multimodal or harmonic run
    // inside a static run leaves that to the static run, whose series come first).
    if (!Context.Request.Harmonic && !Context.Request.Multimodal) {
        MainFormHost().HoldSeriesChoice(true);
        MainWindowLink().FillResultSeriesCombo();
        MainFormHost().HoldSeriesChoice(false);
        const std::vector<std::string> labels = results.DynamicSeriesLabels();
        if (!labels.empty())
            MainFormHost().SelectShownSeries(labels.front());
    }
}

} // namespace veltrik
