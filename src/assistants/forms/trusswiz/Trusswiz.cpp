// The truss assistant "trusswiz.so": its part of the plug-in exports.
#include "assistants/TSystem.h"
#include "assistants/TrussGenerator.h"
#include "assistants/forms/TTrusswizForm.h"
#include "assistants/forms/plugin/WizardPlugin.h"

namespace veltrik {

namespace {

void BuildTrussListStructure(TSystem& System)
{
    TTrusswizInputs inputs;
    GenerateStructure(inputs, 3, System);
}

} // namespace

const TWizardPlugin& ThisWizardPlugin()
{
    static const TWizardPlugin plugin{
        {"Fachwerkbinder", "Vakwerkligger", "Poutre treillis", "Truss girder", "Viga de celosía"},
        ResetTrusswizInputs, BuildTrussListStructure, RunWizardForm<TTrusswizForm>};
    return plugin;
}

} // namespace veltrik
