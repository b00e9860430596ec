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
        {"Fachwerken", "Vakwerken", "Construction en treillis", "Lattice work", "Cercha"},
        ResetTrusswizInputs, BuildTrussListStructure, RunWizardForm<TTrusswizForm>, kShortStartError};
    return plugin;
}

} // namespace veltrik
