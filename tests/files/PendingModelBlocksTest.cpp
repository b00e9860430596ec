#include "files/PendingModelBlocks.h"

#include <gtest/gtest.h>

#include <vector>

#include "TestEnvironment.h"
#include "base/BlockFile.h"
#include "files/ModelBlock.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

TEST(PendingModelBlocks, EmptyFormsHaveTheirExactSize)
{
    test::TTempFolder dir;
    {
        BlockFile f;
        f.OpenWrite(dir.File("c.bin"));
        WriteCombinationsBlock(f);
    }
    BlockFile c;
    c.OpenRead(dir.File("c.bin"));
    EXPECT_EQ(c.Size(), 12);
    ReadCombinationsBlock(c, 523);
    EXPECT_EQ(c.Remaining(), 0);
}

TEST(PendingModelBlocks, CombinationBlocksByVersionAndTheCountlessMultimodalPart)
{
    test::TTempFolder dir;
    TRecordingMessageUi ui;
    struct Case {
        const char* name;
        int32_t version;
        std::vector<int32_t> ints;
        int64_t endsAt; // -1: refused
    } cases[] = {
        {"404: static count only", 404, {0, 77}, 4},
        {"482: static and dynamic", 482, {0, 0, 77}, 8},
        {"487 with its count", 487, {0, 0, 0, 77}, 12},
        {"487 without a count, next block opens with 0 and 100", 487, {0, 0, 0, 100}, 8},
        {"487 without a count, next block opens with a count", 487, {0, 0, 3, 1}, 8},
        {"static combinations", 523, {2, 0, 0}, -1},
        {"dynamic combinations", 523, {0, 1, 0}, -1},
        {"a multimodal combination", 523, {0, 0, 1}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            BlockFile f;
            f.OpenWrite(dir.File("c.bin"));
            for (int32_t i : c.ints)
                WriteIntegerToFile(f, i);
        }
        BlockFile f;
        f.OpenRead(dir.File("c.bin"));
        if (c.endsAt < 0) {
            ui.Clear();
            EXPECT_THROW(ReadCombinationsBlock(f, c.version), EModelBlockError);
            EXPECT_FALSE(ui.Shown.empty());
            continue;
        }
        ReadCombinationsBlock(f, c.version);
        EXPECT_EQ(f.Position(), c.endsAt);
    }
}

} // namespace
} // namespace veltrik
