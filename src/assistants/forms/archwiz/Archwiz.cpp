// The arch assistant "archwiz.so": its part of the plug-in exports.
#include <QApplication>

#include "assistants/ArchGenerator.h"
#include "assistants/AssistantSettings.h"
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

void RunArchwizForm(const TWizardRun& a)
{
    TArchwizForm form(QApplication::activeWindow());
    PrepareWizardRun(form, a);
    if (a.Full) {
        form.ApplyUnits(a.LengthUnit, a.LengthDecimals, a.AngleUnit, a.AngleDecimals);
        // The page buttons it set at once follow the run's section-page flag.
        form.UpdateButtons();
    }
    form.exec();
}

} // namespace

const TWizardPlugin& ThisWizardPlugin()
{
    static const TWizardPlugin plugin{{"Bogen", "Boog", "Arc", "Arch", "Arco"}, ResetArchwizInputs,
                                      BuildArchListStructure, RunArchwizForm};
    return plugin;
}

} // namespace veltrik
