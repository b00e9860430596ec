// The continuous-beam assistant "beamwiz.so": its part of the plug-in exports.
#include <QApplication>

#include "assistants/AssistantSettings.h"
#include "assistants/AssistantText.h"
#include "assistants/BeamGenerator.h"
#include "assistants/TSystem.h"
#include "assistants/forms/TBeamwizForm.h"
#include "assistants/forms/TWizardForm.h"
#include "assistants/forms/plugin/WizardPlugin.h"

namespace veltrik {

namespace {

void BuildBeamListStructure(TSystem& System)
{
    TBeamwizInputs inputs;
    GenerateStructure(inputs, 3, System);
}

void RunBeamwizForm(const TWizardRun& a)
{
    TBeamwizForm form(QApplication::activeWindow());
    PrepareWizardRun(form, a);
    if (a.Full)
        form.ApplyLengthUnit(a.LengthUnit, a.LengthDecimals);
    form.exec();
}

} // namespace

const TWizardPlugin& ThisWizardPlugin()
{
    static const TWizardPlugin plugin{
        {"Durchlaufträger", "Doorlopende ligger", "Poutre continue", "Continuous beam", "Viga continua"},
        ResetBeamwizInputs, BuildBeamListStructure, RunBeamwizForm};
    return plugin;
}

} // namespace veltrik
