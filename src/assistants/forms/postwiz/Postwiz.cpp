// The two-post frame assistant "postwiz.so": its part of the plug-in exports.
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

} // namespace

const TWizardPlugin& ThisWizardPlugin()
{
    static const TWizardPlugin plugin{
        {"Zweistieliger Rahmen", "Tweebenig spant", "Portique", "Gantry", "Pórtico"}, ResetPostwizInputs,
        BuildTwoPostListStructure, RunWizardForm<TAssZweiRahmForm>, kShortStartError};
    return plugin;
}

} // namespace veltrik
