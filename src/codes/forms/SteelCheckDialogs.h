#pragma once
// The two result dialogs of a bar checked by the first-edition Eurocode 3 (code 0): "Weerstandskontrole"
// (TDlgID_5004) lists seven of the eleven section checks, "Knikkontrole" (TDlgID_5005) the five stability
// checks with the buckling lengths, restraint spacings and end factors k and kw, which it edits and
// re-checks. Both show the detail lines of the check the user clicks.

#include "codes/forms/CheckResultDialogs.h"

namespace veltrik {

class TDlgID_5004 : public TSectionCheckDialogBase {
    Q_OBJECT
public:
    explicit TDlgID_5004(int32_t Bar, QWidget* parent = nullptr);
    TCheckListBox* ID_6;

protected:
    void BuildTexts() override;
    void BuildDetailText() override;
};

class TDlgID_5005 : public TStabilityCheckDialogBase {
    Q_OBJECT
public:
    explicit TDlgID_5005(int32_t Bar, QWidget* parent = nullptr);
    TCheckListBox* ID_20;

protected:
    void BuildLabels() override;
    void BuildRatioTexts() override;
    void BuildDetailText() override;
    void Recheck() override;
};

// Installs (and removes) the openers of both dialogs.
void InstallSteelCheckDialogs();
void UninstallSteelCheckDialogs();

} // namespace veltrik
