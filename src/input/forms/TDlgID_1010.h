#pragma once
// "Puntlast op knoop": forces along global X and Y and a moment on every flagged node; the force item
// comes before the moment item.

#include "input/LoadDialogCommands.h"
#include "input/forms/TLoadDialogBase.h"

namespace veltrik {

class TDlgID_1010 : public TLoadDialogBase {
    Q_OBJECT
public:
    explicit TDlgID_1010(QWidget* parent = nullptr);

protected:
    bool ReadInput() override;
    // The fields 6..8, load descent (23).
    void HandleItem(int itemNr) override;
    void Apply() override;

private:
    void BuildLayout();
    void FormCreate();

    TNodeLoadInput FIn;
};

int ShowNodeLoadDialog();

} // namespace veltrik
