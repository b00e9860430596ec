// The multi-storey frame assistant "rigidwiz.so": its part of the plug-in exports.
#include "assistants/AssistantSettings.h"
#include "assistants/StoreyFrameGenerator.h"
#include "assistants/TSystem.h"
#include "assistants/forms/TRigidwizForm.h"
#include "assistants/forms/plugin/WizardPlugin.h"

namespace veltrik {

namespace {

constexpr int32_t kMetres = 3;

void BuildFrameListStructure(TSystem& System)
{
    TRigidwizInputs inputs;
    inputs.SpanLengths.fill(5);
    inputs.StoreyHeights.fill(5);
    GenerateStructure(inputs, kMetres, System);
}

void RunRigidwizForm(const TWizardRun& a)
{
    // The 5 m of every span and storey are set in the program's unit before the wizard exists.
    if (a.Full) {
        AssistantState().LengthUnit = a.LengthUnit;
        SetRigidwizLengthUnit(RigidwizInputs(), a.LengthUnit);
    }
    RunWizardForm<TRigidwizForm>(a);
}

} // namespace

const TWizardPlugin& ThisWizardPlugin()
{
    static const TWizardPlugin plugin{{"Stockwerksrahmen", "Raamwerken", "Ossature", "Structure", "Estructura"},
                                      ResetRigidwizInputs, BuildFrameListStructure, RunRigidwizForm};
    return plugin;
}

} // namespace veltrik
