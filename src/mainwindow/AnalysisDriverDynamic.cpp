#include "mainwindow/AnalysisDriverDynamic.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/TRekenhart.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenDynamischeBerekening.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/MessageTexts.h"
#include "design/CheckToolWindow.h"
#include "mainwindow/AnalysisDriver.h"
#include "mainwindow/MainFormHost.h"
#include "model/TCombinaties.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {
constexpr int kDynamicNoteGroup = 3147, kUndampedText = 4;
} // namespace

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
        question.Caption = MessageText(mtxTimeIntegrationCaption);
        question.Type = TMsgDlgType::mtConfirmation;
        question.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
        question.ButtonCaptions = {MessageText(mtxYes), MessageText(mtxNo)};
        if (MessageUi().Show(question) == mrYes) {
            // The run answers the dynamic combinations, each by its own time functions.
            for (int32_t i = 1; i <= CurrentCombinaties->DynamicCount(); ++i)
                if (const TCombinatie* c = CurrentCombinaties->GetDynamic(i))
                    core.AddDynamicCombination(*c);
            core.RunTimeIntegration(O.Duration, O.TimeStep);
            InitializeModelResults().FillSeriesNameList(true);
            Context.TimeIntegrationRan = true;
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
    if (ICheckToolWindow* window = CheckToolWindow())
        window->DynamicResultsPresent(envelope);
}

} // namespace veltrik
