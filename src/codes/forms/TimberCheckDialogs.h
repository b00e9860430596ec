#pragma once
// The two result dialogs of a timber bar: "Weerstandskontrole" (TDlgID_5501) lists the seven section
// checks, "Knikkontrole" (TDlgID_5502) the two stability checks with the buckling lengths and restraint
// spacings, which it edits and re-checks. Both show the detail lines of the check the user clicks.

#include "base/forms/TMyDialog.h"

#include <array>
#include <cstdint>
#include <string>

namespace veltrik {

class TCheckListBox;

class TDlgID_5501 : public TMyDialog {
    Q_OBJECT
public:
    explicit TDlgID_5501(int32_t Bar, QWidget* parent = nullptr);
    TCheckListBox* ID_5;
    // A click at height Y of the list (tests).
    void ClickList(int Y);

private:
    void FormCreate();
    void Paint(QPainter& p);
    int RowHeight() const;
    int32_t FBar;
};

class TDlgID_5502 : public TMyDialog {
    Q_OBJECT
public:
    explicit TDlgID_5502(int32_t Bar, QWidget* parent = nullptr);
    TCheckListBox* ID_20;
    void ClickList(int Y);
    // The four lengths: buckling about y and z, restraint spacings for positive and negative moments (m;
    // negative: a factor on the system length), and the option bits of kinds 1..4.
    struct TLengths {
        std::array<double, 4> Value{};
        int32_t Bits = 0;
    };
    const TLengths& Current() const { return FCurrent; }
    bool Stale() const;

protected:
    void done(int result) override;

private:
    void FormCreate();
    void Paint(QPainter& p);
    int RowHeight() const;
    void Behandel(int itemNr);
    void ShowLengths();
    void ReadLengths();
    bool EditHoldsNumber(int itemNr) const;
    void SetStale();
    void WriteLengthsToBar(const TLengths& lengths);
    void BendingLengthButtonClick();

    int32_t FBar;
    bool FReady = false;
    bool FAccept = false;
    bool FApply = false;
    TLengths FCurrent;
    TLengths FOpening;
};

// Installs the openers of both dialogs and the optimiser's status window.
void InstallTimberCheckDialogs();
// Removes both and frees the status window (before the application ends).
void UninstallTimberCheckDialogs();

} // namespace veltrik
