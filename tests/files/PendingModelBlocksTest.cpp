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
        f.OpenWrite(dir.File("r.bin"));
        WriteResultsBlock(f);
    }
    BlockFile r;
    r.OpenRead(dir.File("r.bin"));
    EXPECT_EQ(r.Size(), 5);
    EXPECT_FALSE(ReadResultsBlock(r));
}

TEST(PendingModelBlocks, AResultsBlockWithResultsIsRefused)
{
    test::TTempFolder dir;
    TRecordingMessageUi ui;
    for (int32_t version : {100, 107}) {
        SCOPED_TRACE(version);
        {
            BlockFile f;
            f.OpenWrite(dir.File("r.bin"));
            WriteIntegerToFile(f, version);
            WriteByteToFile(f, 1);
        }
        BlockFile f;
        f.OpenRead(dir.File("r.bin"));
        EXPECT_THROW(ReadResultsBlock(f), EModelBlockError);
    }
}

} // namespace
} // namespace veltrik
