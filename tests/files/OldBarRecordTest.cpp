#include "files/OldBarRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "model/ByteImage.h"
#include "model/StructureTables.h"

namespace veltrik {
namespace {

using R = TFixedSectionRecord;

// A 576-byte bar part of an older block with recognisable values in every region.
std::array<uint8_t, OldBarImageSize> OldImage()
{
    std::array<uint8_t, OldBarImageSize> old{};
    for (size_t i = 0; i < old.size(); ++i)
        old[i] = static_cast<uint8_t>(i * 7 + 3);
    byteimage::Put(old, 0, int32_t{4}); // start node
    byteimage::Put(old, 4, int32_t{9}); // end node
    byteimage::Put(old, 172, 0.25);     // local-axis rotation
    const char* group = "HEA-GROUPXYZ"; // longer than its field
    old[180] = 12;
    std::memcpy(&old[181], group, 10);
    old[191] = 30;
    std::memcpy(&old[192], "SECTION-NAME-IS-LONGER", 20);
    byteimage::Put(old, 214, int16_t{4}); // shape
    for (int k = 0; k < 10; ++k)
        byteimage::PutReal48(old, 216 + 6 * k, DoubleToReal48(100.0 + k));
    for (int k = 0; k < 6; ++k)
        byteimage::PutReal48(old, 276 + 6 * k, DoubleToReal48(1.5 * (k + 1)));
    for (int k = 0; k < 13; ++k)
        byteimage::PutReal48(old, 318 + 6 * k, DoubleToReal48(1000.0 * (k + 1)));
    byteimage::Put(old, 452, 3.5);  // buckling length y
    byteimage::Put(old, 468, 0.75); // the one lateral value
    byteimage::Put(old, 492, 1e21); // first axial end spring
    byteimage::Put(old, 540, 1.0);  // orientation point x
    return old;
}

TEST(OldBarRecord, ConvertsEveryRegionOfTheOlderLayout)
{
    const auto old = OldImage();
    TBarData bar{};
    std::memset(reinterpret_cast<void*>(&bar), 0xEE, sizeof bar);
    ConvertOldBarRecord(old.data(), bar);

    EXPECT_EQ(bar.StartNode, 4);
    EXPECT_EQ(bar.EndNode, 9);
    EXPECT_EQ(std::memcmp(&bar, old.data(), 140), 0);
    EXPECT_EQ(bar.RotationAngle, 0.25);
    // The one old lateral value is found three times.
    EXPECT_EQ(bar.LateralLengthPositive, 0.75);
    EXPECT_EQ(bar.LateralLengthNegative, 0.75);
    EXPECT_EQ(bar.LateralLength, 0.75);
    // Names are cut to their fields.
    EXPECT_EQ(byteimage::GetShortString(bar.Section.Bytes, R::kGroupName, 10), "HEA-GROUPX");
    EXPECT_EQ(bar.Section.Bytes[R::kGroupName], 10);
    EXPECT_EQ(bar.Section.Bytes[R::kName], 20);
    EXPECT_EQ(byteimage::GetShortString(bar.Section.Bytes, R::kName, 20), "SECTION-NAME-IS-LONG");
    EXPECT_EQ(byteimage::Get<int16_t>(bar.Section.Bytes, R::kShape), 4);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(Real48ToDouble(byteimage::GetReal48(bar.Section.Bytes, R::kDimensions + 6 * k)), 100.0 + k);
    EXPECT_EQ(Real48ToDouble(byteimage::GetReal48(bar.Section.Bytes, R::kA)), 9.0);
    EXPECT_EQ(Real48ToDouble(byteimage::GetReal48(bar.Section.Bytes, R::kProperties + 6 * 12)), 13000.0);
    EXPECT_EQ(std::memcmp(bar.Section.Bytes.data() + R::kMaterial, old.data() + 396, 52), 0);
    // No imposed classes and the effective values of a section no class-4 check has set.
    EXPECT_EQ(bar.Section.Bytes[R::kImposedClassY], 0);
    EXPECT_EQ(bar.Section.Bytes[R::kImposedClassZ], 0);
    const double expected[8] = {0, 0, 0, -1, -1, 0, 0, -1};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(Real48ToDouble(byteimage::GetReal48(bar.Section.Bytes, R::kClass4Values + 6 * k)), expected[k]) << k;
    // Everything behind the section moved 50 bytes on.
    EXPECT_EQ(bar.BucklingLengthY, 3.5);
    EXPECT_EQ(bar.AxialRelease[0], 1e21);
    EXPECT_EQ(bar.OrientationPoint[0], 1.0);
    EXPECT_EQ(std::memcmp(reinterpret_cast<const uint8_t*>(&bar) + 498, old.data() + 448, 116), 0);
    // The connection references are left for the reader.
    EXPECT_EQ(bar.StartConnection, 0xEEEEEEEEu);
}

} // namespace
} // namespace veltrik
