// The lighting-pole section: the pole code and opening angle in dimension 1, the other dimensions, and the
// properties of the closed thin-walled pole.

#include "model/LightingPoleSection.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/Real48.h"
#include "model/ByteImage.h"
#include "model/TFixedSectionRecord.h"
#include "model/TSectie.h"

namespace veltrik {
namespace {

constexpr double kPi = 3.1415926535898;
constexpr double kDeg = kPi / 180;

TEST(LightingPoleSection, EncodingOfCodeAndAngle)
{
    double d1 = 0;
    int code = 0;
    double q = 0;
    ASSERT_TRUE(EncodePoleDimension1(13, 20 * kDeg, d1));
    EXPECT_NEAR(d1, 13 + 20.0 / 180, 1e-12);
    DecodePoleDimension1(d1, code, q);
    EXPECT_EQ(code, 13);
    EXPECT_NEAR(q, 20 * kDeg, 1e-12);
    // An angle of pi/2 or more would read back as the next opening type: refused.
    EXPECT_FALSE(EncodePoleDimension1(13, kPi / 2, d1));
    EXPECT_FALSE(EncodePoleDimension1(13, -0.1, d1));
    EXPECT_FALSE(EncodePoleDimension1(16, 0, d1));
    EXPECT_FALSE(EncodePoleDimension1(30, 0, d1));
    ASSERT_TRUE(EncodePoleDimension1(25, kPi / 2 - 1e-6, d1));
    DecodePoleDimension1(d1, code, q);
    EXPECT_EQ(code, 25);

    TSectie pole;
    TLightingPoleInput in;
    in.Octagon = true;
    in.OpeningType = 5;
    in.OpeningAngle = 30 * kDeg;
    in.R = 150;
    in.t = 4;
    in.N = 100;
    in.tw = 140;
    in.dw = 3;
    in.n = 7;
    in.SecondRing = true;
    in.Ae = 300;
    ASSERT_TRUE(BuildLightingPoleSection(in, "Paal 1", pole));
    EXPECT_EQ(pole.GetGroupName(), "@S@");
    EXPECT_EQ(pole.GetName(), "Paal 1");
    EXPECT_EQ(pole.GetShape(), shape::kUserPolygon);
    EXPECT_NEAR(pole.GetDimension(1), 25 + 30.0 / 180, 1e-12);
    const double dims[] = {150, 4, 100, 140, 3, 1, 0, 0, 300};
    for (int k = 2; k <= 10; ++k)
        EXPECT_EQ(pole.GetDimension(k), dims[k - 2]) << k;
    // Thin octagon of apothem 150: side s = 300 tan 22.5° = 124.264, A = 8 s t = 3976.4 mm².
    EXPECT_NEAR(pole.GetArea(), 8 * 300 * std::tan(kPi / 8) * 4, 1e-6);
    in.Octagon = false;
    in.OpeningType = 0;
    ASSERT_TRUE(BuildLightingPoleSection(in, "Paal 2", pole));
    // Thin ring: A = 2 pi R t, I = pi R³ t.
    EXPECT_NEAR(pole.GetArea(), 2 * kPi * 150 * 4, 1e-6);
    EXPECT_NEAR(pole.GetIy(), kPi * 150.0 * 150 * 150 * 4, 1e-3);
    EXPECT_EQ(pole.GetDimension(7), 7);
    in.OpeningAngle = 2.0;
    EXPECT_FALSE(BuildLightingPoleSection(in, "Paal 3", pole));
    EXPECT_EQ(pole.GetName(), "Paal 2");
}

// Poles saved by earlier builds held 980.665 times their mass per length (their weight in 0.01 kN/m where a
// section holds kg/mm), and their bars' records 980.665 times that again. Read back, what was stored tells
// it: the octagon R 78.5, t 3 of steel (7.85e-6 kg/mm³) has a wall of 1560.8 mm², 0.012252 kg/mm, weighing
// 12.015 (0.01 kN/m); the old figures were 12.015 and 11 783. Any other weight stays as it is.
TEST(LightingPoleSection, AnOldPolesWeightReadsAsItsWallsMass)
{
    constexpr double kDensity = 7.85e-6;
    TLightingPoleInput in;
    in.Octagon = true;
    in.R = 78.5;
    in.t = 3;
    struct TCase {
        const char* Name;
        const char* Group;
        double G; // as stored, in units of the wall's mass per length
        bool Mended;
    };
    const TCase cases[] = {
        {"the old figure", "@S@", 980.665, true},
        {"the right mass", "@S@", 1, false},
        {"a weight of the engineer's own", "@S@", 2, false},
        {"a hand-made section of that weight", "@P@", 980.665, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSectie s;
        ASSERT_TRUE(BuildLightingPoleSection(in, "Paal", s));
        s.SetGroupName(c.Group);
        s.GetMaterial().SetKind(1);
        s.GetMaterial().SetValue(3, kDensity);
        const double mass = kDensity * s.GetArea();
        EXPECT_NEAR(mass, 0.012252, 1e-6);
        s.SetG(c.G * mass);
        TFixedSectionRecord record = s.ToFixedRecord();
        EXPECT_EQ(MendLightingPoleWeight(s), c.Mended);
        EXPECT_NEAR(s.GetG(), (c.Mended ? 1 : c.G) * mass, 1e-9 * c.G * mass);
        EXPECT_EQ(MendLightingPoleRecordWeight(record), c.Mended);
        const double weight = Real48ToDouble(byteimage::GetReal48(record.Bytes, TFixedSectionRecord::kG));
        EXPECT_NEAR(weight, (c.Mended ? 1 : c.G) * 12.015, 1e-3 * c.G * 12.015);
    }
}

} // namespace
} // namespace veltrik
