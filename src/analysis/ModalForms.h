#pragma once
// What the dynamic runs of the calculation core show in forms: the modal-mass table of the response
// spectrum run. The forms layer installs its implementation; without one nothing is shown, so the
// runs work headless and in tests.

namespace veltrik {

class TResultatenDynamischeBerekening;

class IModalForms {
public:
    virtual ~IModalForms() = default;
    // The frequencies and effective modal masses of Results, shown modally.
    virtual void ShowModalMass(TResultatenDynamischeBerekening& Results) {}
};

IModalForms& ModalForms();
// Installs an implementation (not owned); nullptr restores the silent one. Returns the previous one.
IModalForms* SetModalForms(IModalForms* Forms);

} // namespace veltrik
