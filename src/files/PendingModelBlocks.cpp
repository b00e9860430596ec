#include "files/PendingModelBlocks.h"

#include "base/BlockFile.h"
#include "base/Pending.h"
#include "files/ModelBlock.h"

namespace veltrik {

namespace {

constexpr int32_t kResultsPresentFrom = 101;

[[noreturn]] void RefuseNonEmpty(const char* what)
{
    VELTRIK_PENDING(what);
    throw EModelBlockError(std::string("The model holds ") + what + ", which this build cannot read yet.");
}

} // namespace

void WriteResultsBlock(BlockFile& F)
{
    WriteIntegerToFile(F, ResultsBlockVersion);
    WriteByteToFile(F, 0);
}

bool ReadResultsBlock(BlockFile& F)
{
    int32_t version = 0;
    ReadIntegerFromFile(F, version);
    uint8_t present = 1; // blocks before the present byte always hold results
    if (version >= kResultsPresentFrom)
        ReadByteFromFile(F, present);
    if (present != 0)
        RefuseNonEmpty("analysis results");
    return false;
}

void WriteMemberCheckData(BlockFile&)
{
    RefuseNonEmpty("member-check results");
}
void ReadMemberCheckData(BlockFile&, int32_t)
{
    RefuseNonEmpty("member-check results");
}
void WriteReinforcementData(BlockFile&)
{
    RefuseNonEmpty("reinforcement results");
}
void ReadReinforcementData(BlockFile&, int32_t)
{
    RefuseNonEmpty("reinforcement results");
}

bool ReadOlderModelFormat(BlockFile&, int32_t)
{
    VELTRIK_PENDING("model files of the older format");
    return false;
}

} // namespace veltrik
