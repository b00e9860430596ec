// The continuous-beam assistant "beamwiz.so": its part of the plug-in exports.
#include <QApplication>

#include "assistants/AssistantSettings.h"
#include "assistants/AssistantText.h"
#include "assistants/BeamGenerator.h"
#include "assistants/TSystem.h"
#include "assistants/forms/TBeamwizForm.h"
#include "assistants/forms/TWizardForm.h"
#include "assistants/forms/plugin/WizardPlugin.h"

namespace veltrik {

namespace {

void BuildBeamListStructure(TSystem& System)
{
    TBeamwizInputs inputs;
    GenerateStructure(inputs, 3, System);
}

void RunBeamwizForm(const TWizardRun& a)
{
    TAssistantState& s = AssistantState();
    TBeamwizForm form(QApplication::activeWindow());
    form.setWindowModality(Qt::ApplicationModal);
    if (a.Full) {
        StoreRunLists(a);
        form.SetLengthDecimals(a.LengthDecimals);
    }
    form.SetLanguage(PluginLanguageOf(a.Language));
    if (a.Full) {
        s.SectionPageFlag = a.SectionPageFlag;
        s.LengthUnit = a.LengthUnit;
        form.ApplyLengthUnit(a.LengthUnit, a.LengthDecimals);
    }
    form.exec();
}

} // namespace

const TWizardPlugin& ThisWizardPlugin()
{
    static const TWizardPlugin plugin{
        {"Durchlaufträger", "Doorlopende ligger", "Poutre continue", "Continuous beam", "Viga continua"},
        ResetBeamwizInputs, BuildBeamListStructure, RunBeamwizForm};
    return plugin;
}

} // namespace veltrik
