#include "model/TConnectionLibrary.h"

#include "base/BlockFile.h"
#include "base/Pending.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"

namespace veltrik {

void TConnectionLibrary::WriteToModelFile(BlockFile& F) const
{
    WriteIntegerToFile(F, FVersion);
    WriteIntegerToFile(F, 0); // listed joints
    WriteIntegerToFile(F, 0); // project entries
    WriteIntegerToFile(F, 0); // bar-end assignments
}

void TConnectionLibrary::ReadFromModelFile(bool& OK, BlockFile& F)
{
    int32_t version = 0;
    ReadIntegerFromFile(F, version);
    // Each later part exists only from its block version on; an older block ends sooner.
    auto readEmptyPart = [&](int32_t fromVersion) {
        if (!OK || version < fromVersion)
            return;
        int32_t count = 0;
        ReadIntegerFromFile(F, count);
        if (count == 0)
            return;
        VELTRIK_PENDING("reading the connection library of a model file that holds connections");
        OK = false;
    };
    readEmptyPart(2); // listed joints
    readEmptyPart(3); // project entries
    if (OK && version >= 4) {
        // Bar-end references are never taken over from an older reading of the tables.
        for (int32_t b = 1; b <= BarCount; ++b)
            BarTable[b]->StartConnection = BarTable[b]->EndConnection = BarTable[b]->ConnectionLink = 0;
    }
    readEmptyPart(4); // bar-end assignments
}

void RevalidateConnectionAssignments()
{
    if (AnalyseModel)
        AnalyseModel->ConnectionLibrary().VerifyAssignments();
}

} // namespace veltrik
