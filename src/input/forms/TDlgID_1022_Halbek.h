#pragma once
// "Globale verdeelde last op staaf": a trapezoidal line load along global X or Y, per bar length or per
// projected length, or perpendicular to the bar, on every flagged bar.

#include "input/LoadDialogCommands.h"
#include "input/forms/TLoadDialogBase.h"

namespace veltrik {

class TDlgID_1022_Halbek : public TLoadDialogBase {
    Q_OBJECT
public:
    explicit TDlgID_1022_Halbek(QWidget* parent = nullptr);

    const TBarLineLoadInput& Input() const { return FIn; }

protected:
    bool ReadInput() override;
    // Pictures 3 and 4, direction buttons 5..7, the fields 8..11, radio buttons 21 and 22, load descent (23).
    void HandleItem(int itemNr) override;
    void Apply() override;

private:
    void BuildLayout();
    void FormCreate();
    void SetDirection(int button);
    void SetProjection(int choice);

    TBarLineLoadInput FIn;
    std::string FRemembered; // the side-1 text last copied to side 2
};

int ShowBarLineLoadDialog();

} // namespace veltrik
