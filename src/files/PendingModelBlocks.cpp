#include "files/PendingModelBlocks.h"

#include "base/BlockFile.h"
#include "base/Pending.h"
#include "files/ModelBlock.h"

namespace veltrik {

namespace {

// Versions at which the combinations block gained its dynamic and multimodal parts.
constexpr int32_t kDynamicCombinationsFrom = 482;
constexpr int32_t kMultimodalCombinationsFrom = 487;
// The value that tells a count-less multimodal part of version 487 from the next block.
constexpr int32_t kNextBlockMark = 100;

[[noreturn]] void RefuseNonEmpty(const char* what)
{
    VELTRIK_PENDING(what);
    throw EModelBlockError(std::string("The model holds ") + what + ", which this build cannot read yet.");
}

} // namespace

void WriteCombinationsBlock(BlockFile& F)
{
    WriteIntegerToFile(F, 0); // static combinations
    WriteIntegerToFile(F, 0); // dynamic combinations
    WriteIntegerToFile(F, 0); // multimodal combinations
}

void ReadCombinationsBlock(BlockFile& F, int32_t Version)
{
    int32_t count = 0;
    ReadIntegerFromFile(F, count);
    if (count != 0)
        RefuseNonEmpty("load combinations");
    if (Version >= kDynamicCombinationsFrom) {
        ReadIntegerFromFile(F, count);
        if (count != 0)
            RefuseNonEmpty("dynamic load combinations");
    }
    if (Version < kMultimodalCombinationsFrom)
        return;
    const int64_t countAt = F.Position();
    ReadIntegerFromFile(F, count);
    if (Version == kMultimodalCombinationsFrom) {
        // Some blocks of this version were written without the count: a value that is no count, or a
        // zero followed by the mark that opens the next block, belongs to what follows.
        if (count > 0) {
            F.Seek(countAt);
            return;
        }
        int32_t next = 0;
        ReadIntegerFromFile(F, next);
        F.Seek(next == kNextBlockMark ? countAt : countAt + 4);
        return;
    }
    if (count != 0)
        RefuseNonEmpty("a multimodal load combination");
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
