#pragma once
// "Randvoorwaarden": gives every selected node one of five support kinds with one click. OK is enabled by
// the first kind button pressed; a double click on a kind applies and closes. The button pressed at the
// start shows the kind the nodes have; none is pressed when their restraints make no kind (in a structure
// that leaves the plane XY judged by all six freedoms).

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

protected:
    void KindClicked(int kind) override;
    void Apply() override;

private:
    TSupportValues FChosen{};
    TSupportValues FApply{};
    int FKind = skNoKind;
    bool FInSpace = false;
};

// Shows the support dialog modally over the active window; the modal result (1 OK).
int ShowSupportsDialog();

} // namespace veltrik
