#include "model/AxisConventions.h"

#include <gtest/gtest.h>

#include "TestEnvironment.h"
#include "base/BlockFile.h"

namespace veltrik {
namespace {

TEST(AxisConventions, LocalBlockForcesZPositiveAndFillsEmptyNames)
{
    test::TTempFolder dir;
    const std::string path = dir.File("axes.bin");
    {
        BlockFile f;
        f.OpenWrite(path);
        // Sub-version 101 with directions (0, 0, 0).
        WriteIntegerToFile(f, 101);
        WriteStringToFile(f, "u");
        WriteStringToFile(f, "v");
        WriteStringToFile(f, "w");
        WriteByteToFile(f, 1);
        WriteByteToFile(f, 0);
        WriteByteToFile(f, 0);
        WriteByteToFile(f, 0);
        // Sub-version 100: no directions follow.
        TLokaleAs plain;
        plain.ApplyChoice(2);
        plain.Write(f);
    }
    BlockFile f;
    f.OpenRead(path);
    TLokaleAs a;
    a.Read(f);
    EXPECT_EQ(a.XName(), "u");
    EXPECT_EQ(a.Convention(), 1);
    EXPECT_EQ(a.XSign(), -1);
    EXPECT_EQ(a.YSign(), -1);
    EXPECT_EQ(a.ZSign(), 1);  // z is always positive after reading
    TLokaleAs b;
    b.SetXSign(-1);
    b.Read(f);
    EXPECT_EQ(b.XName(), "z");
    EXPECT_EQ(b.XYName(), "zx");
    EXPECT_EQ(b.XSign(), 1);  // sub-version 100 leaves all directions positive
    EXPECT_EQ(f.Remaining(), 0);
}

TEST(AxisConventions, GlobalBlockRoundTripsAndAnEmptyNameGivesDefaults)
{
    test::TTempFolder dir;
    const std::string path = dir.File("g.bin");
    TGlobaleAs g;
    g.ApplyChoice(2);
    {
        BlockFile f;
        f.OpenWrite(path);
        g.Write(f);
        TGlobaleAs broken;
        broken.Defaults();
        broken.SetYName("");
        broken.SetConvention(2);
        broken.SetXSign(-1);
        broken.Write(f);
    }
    BlockFile f;
    f.OpenRead(path);
    TGlobaleAs r;
    r.Read(f);
    EXPECT_EQ(r.YName(), "z");
    EXPECT_EQ(r.Convention(), 1);
    EXPECT_EQ(r.ZSign(), -1);
    EXPECT_EQ(r.XSign(), 1);
    TGlobaleAs d;
    d.Read(f);
    EXPECT_EQ(d.YName(), "y");
    EXPECT_EQ(d.Convention(), 0);
    EXPECT_EQ(d.XSign(), 1);
}

TEST(AxisConventions, SignsAndDisplayMapping)
{
    TGlobaleAs g;
    g.Defaults();
    g.SetXSign(0);
    EXPECT_EQ(g.XSign(), 1);
    g.SetXSign(-1);
    EXPECT_EQ(g.XSign(), -1);
    struct TCase {
        uint8_t Convention;
        double X, Y, Z;
    };
    const TCase cases[] = {{0, 1, 2, 3}, {1, 1, 3, 2}, {2, 3, 1, 2}, {7, -9, -9, -9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Convention));
        g.SetConvention(c.Convention);
        double x = -9, y = -9, z = -9;
        g.MapToDisplayAxes(1, 2, 3, x, y, z);
        EXPECT_EQ(x, c.X);
        EXPECT_EQ(y, c.Y);
        EXPECT_EQ(z, c.Z);
    }
}

}  // namespace
}  // namespace veltrik
