#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <ctime>

#include <sys/stat.h>

#include "TestEnvironment.h"
#include "TestFiles.h"

namespace veltrik {
namespace {

// Only names of the shape a save gives count as its leftovers; anything like them but not that shape is
// a file of the user.
TEST(SaveTempNames, OnlyTheShapeASaveGivesCounts)
{
    struct TCase {
        const char* Name;
        bool Ours;
    };
    const TCase cases[] = {
        {".veltrik-Ab3dE9.tmp", true},
        {".veltrik-Ab3dE9.hold", true},
        {".veltrik-Ab3dE9.tmp.x1Y2z3", true},  // the ZIP library's archive being built
        {".veltrik-Ab3dE9.hold.x1Y2z3", false}, // no archive is built under a second name
        {".veltrik-notes.tmp", false},          // five characters
        {".veltrik-Ab3dE9x.tmp", false},        // seven
        {".veltrik-Ab3_E9.tmp", false},
        {".veltrik-Ab3dE9.txt", false},
        {".veltrik-Ab3dE9.tmpx", false},
        {".veltrik-Ab3dE9.tmp.", false},
        {".veltrik-Ab3dE9.tmp.x1Y2z", false},
        {".veltrik-Ab3dE9.hold.bak", false},
        {"veltrik-Ab3dE9.tmp", false},
        {"x.veltrik-Ab3dE9.tmp", false},
        {".Veltrik-Ab3dE9.tmp", false},
        {"x.hqx", false},
        {"", false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(IsSaveTempName(c.Name), c.Ours) << c.Name;
}

TEST(SaveTempNames, TheProcessStartedBeforeAnythingItMakes)
{
    const timespec start = ProcessStartTime();
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    EXPECT_GT(start.tv_sec, 0);
    EXPECT_LE(start.tv_sec, now.tv_sec);
    test::TTempFolder folder;
    test::WriteFileBytes(folder.File("made"), "x");
    struct stat st {};
    ASSERT_EQ(stat(folder.File("made").c_str(), &st), 0);
    EXPECT_TRUE(st.st_ctim.tv_sec > start.tv_sec ||
                (st.st_ctim.tv_sec == start.tv_sec && st.st_ctim.tv_nsec >= start.tv_nsec));
}

} // namespace
} // namespace veltrik
