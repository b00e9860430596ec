#include "files/LoadGroupMassBlock.h"

#include <cmath>

#include "base/BlockFile.h"
#include "model/LoadMasses.h"
#include "platform/Messages.h"
#include "base/MessageTexts.h"

namespace veltrik {

namespace {

// "LGMS" as the four bytes of a little-endian int32.
constexpr int32_t kMassBlockTag = 0x534D474C;
constexpr int64_t kTagAndCountBytes = 8;
constexpr int64_t kBytesPerGroup = sizeof(double) + 1;

void ReportDamagedMassBlock()
{
    ShowMessageBox(MessageTextOr(mtxMassFactorsDamaged,
                                 "The mass factors of the load groups stored in this file are damaged; the defaults "
                                 "(factor 1, no load group left out) are used. Check them in the load-group dialog."),
                   "Veltrik", TMsgDlgType::mtWarning);
}

} // namespace

void WriteLoadGroupMassBlock(BlockFile& F)
{
    WriteIntegerToFile(F, kMassBlockTag);
    WriteIntegerToFile(F, LoadGroupTableSize);
    for (double f : MassFactors)
        WriteDoubleToFile(F, f);
    WriteBlockChecked(F, LoadGroupTableSize, MassExcluded.data());
}

bool ReadLoadGroupMassBlock(BlockFile& F, TLoadGroupMassSettings& Settings)
{
    if (F.Remaining() < kTagAndCountBytes)
        return false;
    const int64_t start = F.Position();
    int32_t tag = 0;
    ReadIntegerFromFile(F, tag);
    if (tag != kMassBlockTag) {
        F.Seek(start);
        return false;
    }
    int32_t n = 0;
    ReadIntegerFromFile(F, n);
    if (n < 0 || n > LoadGroupTableSize || F.Remaining() < n * kBytesPerGroup) {
        ReportDamagedMassBlock();
        return true;
    }
    TLoadGroupMassSettings read;
    for (int32_t g = 0; g < n; ++g)
        ReadDoubleFromFile(F, read.Factors[g]);
    ReadBlockChecked(F, n, read.Excluded.data());
    for (int32_t g = 0; g < n; ++g) {
        if (!std::isfinite(read.Factors[g]) || read.Factors[g] < 0.0) {
            ReportDamagedMassBlock();
            return true;
        }
    }
    Settings = read;
    return true;
}

} // namespace veltrik
