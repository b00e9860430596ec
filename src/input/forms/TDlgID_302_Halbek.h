#pragma once
// "Staaf scharnieren": gives every selected bar one of four end-hinge arrangements with one click, seen
// from the left and right end as drawn. OK is enabled by the first kind button pressed; a double click
// on a kind applies and closes.

#include "input/forms/TKindChoiceDialog.h"
#include "input/SupportHingeSettings.h"

namespace veltrik {

class TDlgID_302_Halbek : public TKindChoiceDialog {
    Q_OBJECT
public:
    explicit TDlgID_302_Halbek(QWidget* parent = nullptr);

    // Releases the button of the current kind, presses that of the new values, and takes the new
    // rotation springs over as the current ones.
    void ShowHingeKind();

protected:
    void KindClicked(int kind) override;
    void Apply() override;

private:

    THingeValues FCurrent;
    THingeValues FNew;
};

int ShowHingesDialog();

} // namespace veltrik
