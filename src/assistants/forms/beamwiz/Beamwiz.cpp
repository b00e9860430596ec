// The continuous-beam assistant "beamwiz.so": its part of the plug-in exports.
#include "assistants/BeamGenerator.h"
#include "assistants/TSystem.h"
#include "assistants/forms/TBeamwizForm.h"
#include "assistants/forms/plugin/WizardPlugin.h"

namespace veltrik {

namespace {

void BuildBeamListStructure(TSystem& System)
{
    TBeamwizInputs inputs;
    GenerateStructure(inputs, 3, System);
}

} // namespace

const TWizardPlugin& ThisWizardPlugin()
{
    static const TWizardPlugin plugin{
        {"Durchlaufträger", "Doorlopende ligger", "Poutre continue", "Continuous beam", "Viga continua"},
        ResetBeamwizInputs, BuildBeamListStructure, RunWizardForm<TBeamwizForm>};
    return plugin;
}

} // namespace veltrik
