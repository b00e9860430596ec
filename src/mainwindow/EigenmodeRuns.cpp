#include "mainwindow/EigenmodeRuns.h"

#include <algorithm>

#include "analysis/EigenmodeQuestions.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenDynamischeBerekening.h"
#include "base/NumberText.h"
#include "design/DampedLoadGroups.h"
#include "files/FileCommandSettings.h"
#include "mainwindow/AnalysisDriver.h"
#include "mainwindow/AnalysisRunChecks.h"
#include "model/FreeDegreesOfFreedom.h"
#include "model/ModelBlockSettings.h"
#include "model/TCombinaties.h"
#include "platform/TIniFile.h"

namespace veltrik {

namespace {

constexpr char EngineSection[] = "Options calculation engine";

class TIniEigenvalueParameters : public IEigenvalueParameterForm {
public:
    TIniEigenvalueParameters()
    {
        const TIniFile ini(ProgramIniFileName());
        const int32_t limit = std::max(LeastEigenvectorCount, EigenvectorLimit(CountFreeDegreesOfFreedom()));
        FModeCount = std::clamp(ini.ReadInteger(EngineSection, "Number of eigenvectors", 4), LeastEigenvectorCount, limit);
        FIterations = EigenIterationsFromText(ini.ReadString(EngineSection, "Number of iterations for eigenvectors", "10"));
        FAccuracy = EigenAccuracyFromText(ini.ReadString(EngineSection, "Accuracy for eigenvectors", "0.1"));
        FDamping = ModalDampingFromText(ini.ReadString(EngineSection, "Modal damping", "2"));
    }
    int32_t ModeCount() const override { return FModeCount; }
    int32_t MaxIterations() const override { return FIterations; }
    double Accuracy() const override { return FAccuracy; }
    double ModalDamping() const override { return FDamping; }
    void ShowFull() override {}
    void ShowDampingOnly() override {}
    void ShowWithoutDamping() override {}

private:
    int32_t FModeCount = 4;
    int32_t FIterations = 10;
    double FAccuracy = 0.1;
    double FDamping = 0.02;
};

TEigenvalueParameterFormMaker& FormMaker()
{
    static TEigenvalueParameterFormMaker maker;
    return maker;
}

// The answers the first form shown in a TEigenmodeQuestionsOnce gave, as a form that shows nothing.
class TKeptAnswers : public IEigenvalueParameterForm {
public:
    explicit TKeptAnswers(const TEigenvalueAnswers& Answers) : FAnswers(Answers) {}
    int32_t ModeCount() const override { return FAnswers.ModeCount; }
    int32_t MaxIterations() const override { return FAnswers.MaxIterations; }
    double Accuracy() const override { return FAnswers.Accuracy; }
    double ModalDamping() const override { return FAnswers.ModalDamping; }
    void ShowFull() override {}
    void ShowDampingOnly() override {}
    void ShowWithoutDamping() override {}

private:
    TEigenvalueAnswers FAnswers;
};

std::unique_ptr<IEigenvalueParameterForm> MakeForm()
{
    if (const TEigenvalueAnswers* kept = KeptEigenvalueAnswers())
        return std::make_unique<TKeptAnswers>(*kept);
    if (const TEigenvalueParameterFormMaker& maker = FormMaker())
        if (auto form = maker())
            return form;
    return MakeIniEigenvalueParameters();
}

// After Form was shown: inside a TEigenmodeQuestionsOnce its answers serve the later runs.
void KeepAnswers(const IEigenvalueParameterForm& Form)
{
    KeepEigenvalueAnswers({Form.ModeCount(), Form.MaxIterations(), Form.Accuracy(), Form.ModalDamping()});
}

bool HoldsEigenmodes()
{
    return InitializeModelResults().DynamicResults().ModeCount() > 0;
}

size_t Entries(int32_t Count)
{
    return static_cast<size_t>(std::max(Count, 0));
}

// The eigenmode form of the analysis: no dialog, the views kept, the three values of the form.
void RunThroughDriver(const IEigenvalueParameterForm& Form, int32_t Group, bool Multimodal)
{
    TAnalysisRequest request;
    request.Dynamic = true;
    request.NoDialog = true;
    request.KeepViews = true;
    request.Multimodal = Multimodal;
    request.Harmonic = !Multimodal;
    request.HarmonicGroup = Multimodal ? -1 : Group;
    request.DefaultEigenvectorCount = Form.ModeCount();
    request.DefaultEigenIterations = Form.MaxIterations();
    request.DefaultEigenAccuracy = Form.Accuracy();
    RunAnalysis(request);
}

// The multimodal run: the form asks what is missing (the modes' parameters when no modes exist, the
// damping when a damped group is used and values are missing).
void RunMultimodal()
{
    const auto form = MakeForm();
    int ask = HoldsEigenmodes() ? 0 : 1;
    if (HasUsedDampedLoadGroup() && ModalDampingRatios.size() < Entries(form->ModeCount()))
        ask += 10;
    switch (ask) {
    case 11: form->ShowFull(); break;
    case 10: form->ShowDampingOnly(); break;
    case 1: form->ShowWithoutDamping(); break;
    default: break;
    }
    if (ask != 0)
        KeepAnswers(*form);
    if (ask >= 10)
        LengthenModalDamping(ModalDampingRatios, form->ModeCount(), form->ModalDamping());
    RunThroughDriver(*form, -1, true);
}

// The harmonic run of Group: with modes present only missing damping values are asked; without them
// every value, and every mode gets the damping asked.
void RunDynamic(int32_t Group)
{
    const auto form = MakeForm();
    if (HoldsEigenmodes()) {
        if (ModalDampingRatios.size() < Entries(form->ModeCount())) {
            form->ShowDampingOnly();
            KeepAnswers(*form);
            LengthenModalDamping(ModalDampingRatios, form->ModeCount(), form->ModalDamping());
        }
    } else {
        form->ShowFull();
        KeepAnswers(*form);
        ModalDampingRatios.assign(Entries(form->ModeCount()), form->ModalDamping());
    }
    RunThroughDriver(*form, Group, false);
}

} // namespace

int32_t EigenIterationsFromText(const std::string& Text)
{
    try {
        return TextToIntegerStrict(Text);
    } catch (const std::exception&) {
        return 10;
    }
}

double EigenAccuracyFromText(const std::string& Text)
{
    try {
        return TextToReal(Text);
    } catch (const std::exception&) {
        return 0.1;
    }
}

double ModalDampingFromText(const std::string& Percent)
{
    try {
        return TextToReal(Percent) * 0.01;
    } catch (const std::exception&) {
        return 0.4;
    }
}

std::unique_ptr<IEigenvalueParameterForm> MakeIniEigenvalueParameters()
{
    return std::make_unique<TIniEigenvalueParameters>();
}

void SetEigenvalueParameterFormMaker(TEigenvalueParameterFormMaker Maker)
{
    FormMaker() = std::move(Maker);
}

bool RunEigenmodeAnalyses()
{
    if (!CurrentCombinaties)
        return false;
    InitializeModelResults().DynamicResults().Clear();
    bool started = false;
    for (const TEigenmodeRun& run : PlanEigenmodeRuns(*CurrentCombinaties)) {
        if (run.Multimodal)
            RunMultimodal();
        else
            RunDynamic(run.Group);
        started = true;
    }
    return started;
}

} // namespace veltrik
