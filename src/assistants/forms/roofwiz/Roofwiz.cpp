// The collar-beam roof assistant "roofwiz.so": its part of the plug-in exports.
#include <QApplication>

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

void RunRoofwizForm(const TWizardRun& a)
{
    TAssistantState& s = AssistantState();
    TRoofwizForm form(QApplication::activeWindow());
    form.setWindowModality(Qt::ApplicationModal);
    if (a.Full)
        StoreRunLists(a);
    form.SetLanguage(PluginLanguageOf(a.Language));
    if (a.Full) {
        s.SectionPageFlag = a.SectionPageFlag;
        s.LengthUnit = a.LengthUnit;
        s.AngleUnit = a.AngleUnit;
        s.AngleDecimals = a.AngleDecimals;
        // Translated first, so that the angle unit follows the pitch labels in the form's language.
        form.FormActivate();
        form.ApplyUnits(a.LengthUnit, a.LengthDecimals, a.AngleUnit, a.AngleDecimals);
    }
    form.exec();
}

} // namespace

const TWizardPlugin& ThisWizardPlugin()
{
    static const TWizardPlugin plugin{{"Kehlbalkendach", "Dakconstruktie", "Toit", "Roof", "Cubierta"},
                                      ResetRoofwizInputs, BuildRoofListStructure, RunRoofwizForm};
    return plugin;
}

} // namespace veltrik
