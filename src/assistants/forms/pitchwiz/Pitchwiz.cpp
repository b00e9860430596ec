// The portal-frame assistant "pitchwiz.so": its part of the plug-in exports.
#include "assistants/PortalGenerator.h"
#include "assistants/TSystem.h"
#include "assistants/forms/TPitchwizForm.h"
#include "assistants/forms/plugin/WizardPlugin.h"

namespace veltrik {

namespace {

constexpr int32_t kMetres = 3;
constexpr int32_t kDegrees = 1;

void BuildPortalListStructure(TSystem& System)
{
    TPitchwizInputs inputs;
    GeneratePortalFrame(inputs, kMetres, kDegrees, System);
}

} // namespace

const TWizardPlugin& ThisWizardPlugin()
{
    static const TWizardPlugin plugin{{"Hallenrahmen ", "Portiek", "Portique2", "Portal frame", "Pórtico2"},
                                      ResetPitchwizInputs, BuildPortalListStructure, RunWizardForm<TPitchwizForm>};
    return plugin;
}

} // namespace veltrik
