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
    TAssistantState& s = AssistantState();
    TArchwizForm form(QApplication::activeWindow());
    form.setWindowModality(Qt::ApplicationModal);
    form.SetLanguage(PluginLanguageOf(a.Language));
    if (a.Full) {
        StoreRunLists(a);
        s.SectionPageFlag = a.SectionPageFlag;
        s.LengthUnit = a.LengthUnit;
        s.AngleUnit = a.AngleUnit;
        form.ApplyUnits(a.LengthUnit, a.LengthDecimals, a.AngleUnit, a.AngleDecimals);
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
