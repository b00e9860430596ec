// The stored form of a BS 5950 check object and the opening of its result dialog. The block after the
// base part has one layout for every model-file version: 2759 bytes.

#include "codes/BSNorm.h"

#include "base/BlockFile.h"
#include "base/Pending.h"
#include "codes/CheckStreamFields.h"

namespace veltrik {

namespace {

template <class IO, int Count> void BSRecord(IO& io, TBSGoverning<Count>& r, bool WithClass = true)
{
    io.Byte(r.Position);
    if (WithClass)
        io.Byte(r.SectionClass);
    for (double& v : r.V)
        io.Double(v);
}

template <class IO> void VisitBSFields(TBSNorm& c, IO& io)
{
    BSRecord(io, c.GovTension, false);
    BSRecord(io, c.GovCompression);
    BSRecord(io, c.GovBendingY);
    BSRecord(io, c.GovBendingZ);
    BSRecord(io, c.GovBendingShearY);
    BSRecord(io, c.GovBendingShearZ);
    BSRecord(io, c.GovShearZ);
    BSRecord(io, c.GovShearY);
    BSRecord(io, c.GovBiaxialBending);
    BSRecord(io, c.GovBucklingY);
    BSRecord(io, c.GovBucklingZ);
    BSRecord(io, c.GovBucklingBiaxial);
    BSRecord(io, c.GovLateralTorsional);
    BSRecord(io, c.GovLateralTorsionalBiaxial);
    for (int p = 1; p <= StationCount; ++p)
        for (auto& row : c.StoredStabilityValues)
            io.Double(row[p]);
    io.Integer(c.SectionClass);
    io.Double(c.ReducedStrength);
    io.Double(c.ShearModulusY);
    io.Double(c.ShearModulusZ);
}

TBSResultDialogHook g_BSResultDialog = nullptr;

} // namespace

void TBSNorm::SaveToStream(BlockFile& F, int32_t Version, bool Flag)
{
    SaveBaseToStream(F, Version, Flag);
    TCheckFieldWriter w{F};
    VisitBSFields(*this, w);
}

void TBSNorm::LoadFromStream(BlockFile& F, int32_t Version)
{
    LoadBaseFromStream(F, Version);
    TCheckFieldReader r{F};
    VisitBSFields(*this, r);
}

TBSResultDialogHook SetBSResultDialogHook(TBSResultDialogHook Hook)
{
    const TBSResultDialogHook previous = g_BSResultDialog;
    g_BSResultDialog = Hook;
    return previous;
}

void TBSNorm::ShowResultDialog(int Kind)
{
    if (!g_BSResultDialog) {
        VELTRIK_PENDING("the BS 5950 result dialog");
        return;
    }
    g_BSResultDialog(*this, Kind);
}

} // namespace veltrik
