// The collar-beam roof assistant "roofwiz.so": its part of the plug-in exports.
#include "assistants/AssistantSettings.h"
#include "assistants/RoofGenerator.h"
#include "assistants/TSystem.h"
#include "assistants/forms/TRoofwizForm.h"
#include "assistants/forms/plugin/WizardPlugin.h"

namespace veltrik {

namespace {

void BuildRoofListStructure(TSystem& System)
{
    TRoofwizInputs inputs;
    GenerateStructure(inputs, 3, 1, System);
}

} // namespace

const TWizardPlugin& ThisWizardPlugin()
{
    static const TWizardPlugin plugin{{"Kehlbalkendach", "Dakconstruktie", "Toit", "Roof", "Cubierta"},
                                      ResetRoofwizInputs, BuildRoofListStructure, RunWizardForm<TRoofwizForm>};
    return plugin;
}

} // namespace veltrik
