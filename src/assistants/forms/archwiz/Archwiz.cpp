// The arch assistant "archwiz.so": its part of the plug-in exports.
#include "assistants/ArchGenerator.h"
#include "assistants/TSystem.h"
#include "assistants/forms/TArchwizForm.h"
#include "assistants/forms/plugin/WizardPlugin.h"

namespace veltrik {

namespace {

constexpr int32_t kMetres = 3;
constexpr int32_t kDegrees = 1;

void BuildArchListStructure(TSystem& System)
{
    TArchwizInputs inputs;
    GenerateArch(inputs, kMetres, kDegrees, System);
}

} // namespace

const TWizardPlugin& ThisWizardPlugin()
{
    static const TWizardPlugin plugin{{"Bogen ", "Boog", "Arc", "Arc", "Arco"}, ResetArchwizInputs,
                                      BuildArchListStructure, RunWizardForm<TArchwizForm>};
    return plugin;
}

} // namespace veltrik
