#include "platform/NetworkPath.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TestEnvironment.h"

namespace veltrik {
namespace {

TEST(NetworkPath, NetworkFileSystemTypes)
{
    struct Case {
        const char* name;
        int64_t type;
        bool network;
    };
    // Values as statfs(2) documents them.
    const Case cases[] = {
        {"nfs", 0x6969, true},        {"smb", 0x517B, true},      {"cifs", 0xFF534D42, true},
        {"smb2", 0xFE534D42, true},   {"ext4", 0xEF53, false},    {"tmpfs", 0x01021994, false},
        {"btrfs", 0x9123683E, false}, {"xfs", 0x58465342, false}, {"zero", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsNetworkFileSystemType(c.type), c.network);
    }
}

// Paths below Share count as lying on an NFS mount.
class NetworkPathWithShare : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(Share + "sub");
        SetFileSystemTypeProbeForTests(
            [this](const std::string& path) -> int64_t { return (path + "/").rfind(Share, 0) == 0 ? 0x6969 : 0xEF53; });
    }
    void TearDown() override { SetFileSystemTypeProbeForTests(nullptr); }

    test::TTempFolder Folder;
    std::string Share = Folder.Path + "share/";
};

TEST_F(NetworkPathWithShare, PathsOnTheShareAndBeside)
{
    struct Case {
        const char* name;
        std::string path;
        bool network;
    };
    const Case cases[] = {
        {"the share itself", Share, true},
        {"existing folder on the share", Share + "sub", true},
        {"new file on the share: judged by its folder", Share + "sub/new.dxf", true},
        {"new file in new folders on the share", Share + "a/b/c.dxf", true},
        {"local file beside the share", Folder.File("local.dxf"), false},
        {"empty path", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsUncPath(c.path), c.network);
    }
}

TEST(NetworkPath, LocalTemporaryFolderIsNotAShare)
{
    test::TTempFolder folder;
    EXPECT_FALSE(IsUncPath(folder.File("x.dxf")));
}

} // namespace
} // namespace veltrik
