// The portal-frame assistant "pitchwiz.so": its part of the plug-in exports.
#include <QApplication>

#include "assistants/AssistantSettings.h"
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

void RunPitchwizForm(const TWizardRun& a)
{
    TAssistantState& s = AssistantState();
    TPitchwizForm form(QApplication::activeWindow());
    form.setWindowModality(Qt::ApplicationModal);
    form.SetLanguage(PluginLanguageOf(a.Language));
    if (a.Full) {
        StoreRunLists(a);
        s.SectionPageFlag = a.SectionPageFlag;
        s.LengthUnit = a.LengthUnit;
        s.AngleUnit = a.AngleUnit;
        form.ApplyUnits(a.LengthUnit, a.LengthDecimals, a.AngleUnit, a.AngleDecimals);
    }
    form.exec();
}

} // namespace

const TWizardPlugin& ThisWizardPlugin()
{
    static const TWizardPlugin plugin{{"Portalrahmen", "Portiek", "Portique", "Portal frame", "Pórtico"},
                                      ResetPitchwizInputs, BuildPortalListStructure, RunPitchwizForm};
    return plugin;
}

} // namespace veltrik
