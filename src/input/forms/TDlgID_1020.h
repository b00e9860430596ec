#pragma once
// "Globale puntlast op staaf": a point force along global X or Y, or a moment, at a distance from the first
// end (a length, or "L/" and a number) of every flagged bar.

#include "input/LoadDialogCommands.h"
#include "input/forms/TLoadDialogBase.h"

namespace veltrik {

class TDlgID_1020 : public TLoadDialogBase {
    Q_OBJECT
public:
    explicit TDlgID_1020(QWidget* parent = nullptr);

    int Direction() const { return FIn.Direction; }

protected:
    bool ReadInput() override;
    // The direction buttons (5..7), the magnitude (8), load descent (15).
    void HandleItem(int itemNr) override;
    void Apply() override;

private:
    void BuildLayout();
    void FormCreate();
    void SetDirection(int direction);
    std::string UnitLabel(QuantityCode code) const;

    TBarPointLoadInput FIn;
};

// Shows the dialog modally; OK puts the load on every flagged bar. The modal result.
int ShowBarPointLoadDialog();

} // namespace veltrik
