#pragma once
// The eigenmode runs that the load combinations ask for before the ordinary static analysis: one
// multimodal (response-spectrum) run for the first load group used multimodally, and one harmonic run
// per load group used dynamically. The eigenvalue parameters come from the parameter form, which also
// asks the modal damping while damping values are missing; every run goes through the analysis driver.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace veltrik {

// The eigenvalue parameters as the form holds them. The form is created with its values from the ini
// section "Options calculation engine" and, when it is closed, writes them there again.
class IEigenvalueParameterForm {
public:
    virtual ~IEigenvalueParameterForm() = default;
    virtual int32_t ModeCount() const = 0;
    virtual int32_t MaxIterations() const = 0;
    virtual double Accuracy() const = 0;
    // A fraction (the form shows a percentage).
    virtual double ModalDamping() const = 0;
    // Shown modally: every field; only the damping editable; the damping hidden.
    virtual void ShowFull() = 0;
    virtual void ShowDampingOnly() = 0;
    virtual void ShowWithoutDamping() = 0;
};

// The texts of the form's fields read as the form reads them: a text that is no whole number gives 10
// iterations, one that is no number gives the accuracy 0.1 or the damping 0.4 (40 %).
int32_t EigenIterationsFromText(const std::string& Text);
double EigenAccuracyFromText(const std::string& Text);
double ModalDampingFromText(const std::string& Percent);

// The form without a window: its values from the program ini file (mode count limited by the free
// degrees of freedom of the live structure); showing it changes nothing. Used while no form is installed.
std::unique_ptr<IEigenvalueParameterForm> MakeIniEigenvalueParameters();

// Installed by the forms layer; an empty maker brings the windowless form back.
using TEigenvalueParameterFormMaker = std::function<std::unique_ptr<IEigenvalueParameterForm>()>;
void SetEigenvalueParameterFormMaker(TEigenvalueParameterFormMaker Maker);

// The runs, in load-group order (the dynamic results are cleared first). True when at least one ran.
bool RunEigenmodeAnalyses();

} // namespace veltrik
