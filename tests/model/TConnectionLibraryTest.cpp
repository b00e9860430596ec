#include "model/TConnectionLibrary.h"

#include <gtest/gtest.h>

#include "TestEnvironment.h"
#include "base/BlockFile.h"
#include "model/StructureTables.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

TEST(ConnectionLibrary, AnEmptyLibraryWritesFourIntegers)
{
    test::TTempFolder folder;
    const std::string path = folder.File("lib.bin");
    {
        BlockFile F;
        F.OpenWrite(path);
        TConnectionLibrary().WriteToModelFile(F);
    }
    BlockFile F;
    F.OpenRead(path);
    ASSERT_EQ(F.Size(), 16);
    for (int32_t expected : {4, 0, 0, 0}) {
        int32_t v = -1;
        ReadIntegerFromFile(F, v);
        EXPECT_EQ(v, expected);
    }
}

// Older blocks end sooner: version 0 or 1 holds only the version, 2 the listed joints, 3 the project
// entries too, 4 the assignments as well.
TEST(ConnectionLibrary, EachVersionReadsItsOwnParts)
{
    test::TTempFolder folder;
    const std::string path = folder.File("lib.bin");
    for (int32_t version = 0; version <= 4; ++version) {
        SCOPED_TRACE(version);
        const int parts = version <= 1 ? 0 : version - 1;
        {
            BlockFile F;
            F.OpenWrite(path);
            WriteIntegerToFile(F, version);
            for (int i = 0; i < parts; ++i)
                WriteIntegerToFile(F, 0);
            WriteIntegerToFile(F, 12345); // what follows the block
        }
        BlockFile F;
        F.OpenRead(path);
        bool ok = true;
        TConnectionLibrary().ReadFromModelFile(ok, F);
        EXPECT_TRUE(ok);
        EXPECT_EQ(F.Position(), 4 + 4 * parts);
    }
}

TEST(ConnectionLibrary, ABlockWithConnectionsIsRefusedWithAMessage)
{
    test::TTempFolder folder;
    const std::string path = folder.File("lib.bin");
    for (int part = 0; part < 3; ++part) {
        SCOPED_TRACE(part);
        {
            BlockFile F;
            F.OpenWrite(path);
            WriteIntegerToFile(F, 4);
            for (int i = 0; i < 3; ++i)
                WriteIntegerToFile(F, i == part ? 2 : 0);
        }
        TRecordingMessageUi ui;
        BlockFile F;
        F.OpenRead(path);
        bool ok = true;
        TConnectionLibrary().ReadFromModelFile(ok, F);
        EXPECT_FALSE(ok);
        EXPECT_EQ(ui.Shown.size(), 1u);
    }
}

} // namespace
} // namespace veltrik
