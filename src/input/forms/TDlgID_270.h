#pragma once
// "Lijn verdelen": divides every selected bar into n equal pieces (2 to 20). OK with a valid number
// divides (DivideSelectedBars) under one undo snapshot; an invalid number keeps the dialog open.

#include "base/forms/TMyDialog.h"

namespace veltrik {

class TDlgID_270 : public TMyDialog {
    Q_OBJECT
public:
    explicit TDlgID_270(QWidget* parent = nullptr);

    // The number of pieces, kept between showings (default 2).
    static int PieceCount();

protected:
    void done(int result) override;

private:
    void BuildLayout();
    void FormCreate();
    // The click of OK (1) or Cancel (2), or a change of the number field (4).
    void Behandel(int itemNr);

    bool FReady = false;
    bool FBusy = false;
    bool FAccepted = false;
};

// Shows the dialog modally over the active window and frees it; the modal result (1 OK).
int ShowDivideBarsDialog();

} // namespace veltrik
