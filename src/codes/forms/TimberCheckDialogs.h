#pragma once
// The two result dialogs of a timber bar: "Weerstandskontrole" (TDlgID_5501) lists the seven section
// checks, "Knikkontrole" (TDlgID_5502) the two stability checks with the buckling lengths and restraint
// spacings, which it edits and re-checks. Both show the detail lines of the check the user clicks.

#include "codes/forms/CheckResultDialogs.h"

namespace veltrik {

class TDlgID_5501 : public TSectionCheckDialogBase {
    Q_OBJECT
public:
    explicit TDlgID_5501(int32_t Bar, QWidget* parent = nullptr);
    TCheckListBox* ID_5;

protected:
    void BuildTexts() override;
    void BuildDetailText() override;
};

class TDlgID_5502 : public TStabilityCheckDialogBase {
    Q_OBJECT
public:
    explicit TDlgID_5502(int32_t Bar, QWidget* parent = nullptr);
    TCheckListBox* ID_20;

protected:
    void BuildLabels() override;
    void BuildRatioTexts() override;
    void BuildDetailText() override;
    void Recheck() override;
};

// Installs the openers of both dialogs and the optimiser's status window.
void InstallTimberCheckDialogs();
// Removes both and frees the status window (before the application ends).
void UninstallTimberCheckDialogs();

} // namespace veltrik
