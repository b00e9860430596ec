#pragma once
// "Randvoorwaarden": gives every selected node of a plane structure one of five support kinds with one
// click. OK is enabled by the first kind button pressed; a double click on a kind applies and closes.

#include <array>

#include "input/forms/TKindChoiceDialog.h"
#include "input/SupportHingeSettings.h"

class QPushButton;

namespace veltrik {

class TDlgID_300_Halbek : public TKindChoiceDialog {
    Q_OBJECT
public:
    explicit TDlgID_300_Halbek(QWidget* parent = nullptr);

    // Chosen values into the values to apply, derives the kind and presses its button.
    void ShowSupportKind();
    int ShownKind() const { return FKind; }
    const TSupportValues& ValuesToApply() const { return FApply; }

protected:
    void KindClicked(int kind) override;
    void Apply() override;

private:

    TSupportValues FChosen{};
    TSupportValues FApply{};
    int FKind = 0;
};

// Shows the support dialog modally over the active window; the modal result (1 OK).
int ShowSupportsDialog();

} // namespace veltrik
