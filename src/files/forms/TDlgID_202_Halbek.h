#pragma once
// The units-and-decimals dialog: per quantity the unit the user sees values in and the decimals they are
// shown with. OK stores the choices into UnitTable and reloads the unit labels; Cancel or closing the
// window leaves the table as it was. The working state lives in TUnitsDialogState.

#include "base/forms/TMyDialog.h"
#include "files/TUnitsDialogState.h"

class QKeyEvent;

namespace veltrik {

class TDlgID_202_Halbek : public TMyDialog {
    Q_OBJECT
public:
    explicit TDlgID_202_Halbek(QWidget* parent = nullptr);

    // Checks the decimals fields among items First to Last for integer text; visited from Last down to
    // First, so that Bad ends as the lowest failing item (0 when all pass).
    bool CheckDecimalItems(int first, int last, int& bad) const;

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildLayout();
    void FormCreate();
    // The click of OK (1) or Cancel (2), or a change of the decimals field Item.
    void Behandel(int itemNr);
    void FormClose();
    void SBHelpClick();

    TUnitsDialogState FState;
    bool FReady = false;
    bool FCloseAllowed = false;
    bool FAccepted = false;
};

// Shows the dialog modally over the active window; the modal result (1 OK).
int ShowDlgID_202_Halbek();
// Makes ShowUnitsDialog open this dialog.
void InstallUnitsDialog();

} // namespace veltrik
