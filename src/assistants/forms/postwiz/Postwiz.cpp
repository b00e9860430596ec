// The two-post frame assistant "postwiz.so": its part of the plug-in exports.
#include <QApplication>

#include "assistants/AssistantSettings.h"
#include "assistants/TSystem.h"
#include "assistants/TwoPostGenerator.h"
#include "assistants/forms/TAssZweiRahmForm.h"
#include "assistants/forms/plugin/WizardPlugin.h"

namespace veltrik {

namespace {

constexpr int32_t kMetres = 3;

void BuildTwoPostListStructure(TSystem& System)
{
    TPostwizInputs inputs;
    GenerateTwoPostFrame(inputs, kMetres, System);
}

void RunPostwizForm(const TWizardRun& a)
{
    TAssZweiRahmForm form(QApplication::activeWindow());
    PrepareWizardRun(form, a);
    if (a.Full)
        form.ApplyLengthUnit(a.LengthUnit, a.LengthDecimals);
    form.exec();
}

} // namespace

const TWizardPlugin& ThisWizardPlugin()
{
    static const TWizardPlugin plugin{
        {"Zweistieliger Rahmen", "Tweestijlig raamwerk", "Cadre à deux poteaux", "Two-post frame", "Pórtico de dos pilares"},
        ResetPostwizInputs, BuildTwoPostListStructure, RunPostwizForm};
    return plugin;
}

} // namespace veltrik
