#include "codes/NSR10Norm.h"

#include <cmath>
#include <string>

#include "base/Pending.h"

namespace veltrik {

namespace {

TNSR10ResultDialogHook g_NSR10ResultDialog = nullptr;

} // namespace

bool IsNSR10Norm(const TCheckNorm& Check)
{
    return std::string(Check.ClassName()) == NSR10NormClassName;
}
TNSR10Norm* AsNSR10Norm(TCheckNorm* Check)
{
    return Check && IsNSR10Norm(*Check) ? static_cast<TNSR10Norm*>(Check) : nullptr;
}
const TNSR10Norm* AsNSR10Norm(const TCheckNorm* Check)
{
    return Check && IsNSR10Norm(*Check) ? static_cast<const TNSR10Norm*>(Check) : nullptr;
}

std::unique_ptr<TCheckDetail> TNSR10Norm::NewDetail() const
{
    return std::make_unique<TNSR10DetailResultatenPos>();
}

long double TNSR10Norm::CheckTension(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TAISCDetailResultatenPos&>(Detail);
    if (!(N > 0))
        return 0;
    const double Pn = A * Fy;
    const double ratio = std::fabs(CheckDivide(N, aisc::Phi * Pn));
    d.TenPn = Pn;
    d.TenA = A;
    // Ly / sqrt(Iy / A), Lz / sqrt(Iz / A); a zero property fails the check (not computable).
    d.TenSlendernessY = CheckDivide(Ly, CheckRoot(CheckDivide(Iy, A)));
    d.TenSlendernessZ = CheckDivide(Lz, CheckRoot(CheckDivide(Iz, A)));
    return ratio;
}

void TNSR10Norm::ShowResultDialog(int Kind)
{
    if (!g_NSR10ResultDialog) {
        VELTRIK_PENDING("the NSR-10 result dialog");
        return;
    }
    g_NSR10ResultDialog(*this, Kind);
}

TNSR10ResultDialogHook SetNSR10ResultDialogHook(TNSR10ResultDialogHook Hook)
{
    const TNSR10ResultDialogHook previous = g_NSR10ResultDialog;
    g_NSR10ResultDialog = Hook;
    return previous;
}

} // namespace veltrik
