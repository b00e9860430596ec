#pragma once
// The member check of one steel bar to NSR-10 Title F (check code 13). Title F takes its member design from
// ANSI/AISC 360-10, so every check, the governing records, the stability re-check and the stored block are
// those of TAISCNorm; only the tension rule differs: F.2.4 sets no slenderness limit on a tension member,
// so the ratio is the strength ratio whatever L/r, and the note reports a slenderness above 300 in a remark.
//
// The class stays apart from the American one: its own class name, detail record, note writer and dialog,
// and every cast tests the exact class, so that neither code's object passes for the other's.

#include <cstdint>
#include <memory>

#include "codes/AISCNorm.h"

namespace veltrik {

constexpr char NSR10NormClassName[] = "TNSR10Norm";

// The values of one position: the layout of the ANSI/AISC 360-10 record.
class TNSR10DetailResultatenPos : public TAISCDetailResultatenPos {};

class TNSR10Norm : public TAISCNorm {
public:
    explicit TNSR10Norm(int32_t BarNo) : TAISCNorm(BarNo) {}
    const char* ClassName() const override { return NSR10NormClassName; }
    std::unique_ptr<TCheckNorm> Clone() const override { return std::unique_ptr<TCheckNorm>(new TNSR10Norm(*this)); }

    // F.2.4.2 a): phi_t Pn = 0.9 Fy Ag, without a limit on the slenderness.
    long double CheckTension(TCheckDetail& Detail) override;
    std::unique_ptr<TCheckDetail> NewDetail() const override;

    // Station ratios cleared, every governing ratio not checked, the flag bytes cleared; before a re-check.
    void ResetGoverningValues() { ResetGoverning(); }
    // The result dialog: Kind 1 the section checks with detail 1, Kind 2 the stability checks with detail 20.
    void ShowResultDialog(int Kind);
};

// The object as an NSR-10 check, or nullptr: the exact class.
bool IsNSR10Norm(const TCheckNorm& Check);
TNSR10Norm* AsNSR10Norm(TCheckNorm* Check);
const TNSR10Norm* AsNSR10Norm(const TCheckNorm* Check);

// The dialog that ShowResultDialog opens; the forms install it at start-up.
using TNSR10ResultDialogHook = void (*)(TNSR10Norm& Check, int Kind);
TNSR10ResultDialogHook SetNSR10ResultDialogHook(TNSR10ResultDialogHook Hook);

} // namespace veltrik
