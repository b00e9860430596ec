#include "model/SectionAtStation.h"

#include "model/ShapeTestDimensions.h"

#include "TestEnvironment.h"
#include "base/LanguageTable.h"
#include "model/BarSectionRecord.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace veltrik {
namespace {

using test::Dims;
using test::Stored;

TEST(SectionAtStation, UntaperedBarsGiveTheirStoredValuesInMetres)
{
    const TStoredSectionValues v{5381, 8356e4, 557.1e3, 603.8e4, 80.5e3, 20.12e4};
    for (int K : {1, 6, 11}) {
        for (bool mid : {false, true}) {
            const TStationSection s =
                ComputeSectionAtStation(4, Stored({150, 300, 7.1, 10.7, 15}), false, 300, 600, K, mid, v);
            EXPECT_DOUBLE_EQ(s.A, 5.381e-3);
            EXPECT_DOUBLE_EQ(s.Iy, 8.356e-5);
            EXPECT_DOUBLE_EQ(s.Wy, 5.571e-4);
            EXPECT_DOUBLE_EQ(s.Wy2, s.Wy);
            EXPECT_DOUBLE_EQ(s.Iz, 6.038e-6);
            EXPECT_DOUBLE_EQ(s.Wz, 8.05e-5);
            EXPECT_DOUBLE_EQ(s.Wz2, s.Wz);
            EXPECT_DOUBLE_EQ(s.IT, 2.012e-7);
        }
    }
}

TEST(SectionAtStation, TaperedRectangleFollowsTheHeight)
{
    struct TCase {
        int K;
        bool MidPoint;
        double h;
    };
    for (const TCase& c : {TCase{1, false, 300}, TCase{11, false, 500}, TCase{1, true, 310}, TCase{10, true, 490},
                           TCase{6, false, 400}}) {
        SCOPED_TRACE(testing::Message() << "K " << c.K << (c.MidPoint ? " middle" : ""));
        const TStationSection s = ComputeSectionAtStation(1, Stored({200, 999}), true, 300, 500, c.K, c.MidPoint, {});
        EXPECT_NEAR(s.A, 0.2 * c.h / 1000, 1e-15);
        EXPECT_NEAR(s.Iy, 0.2 * (c.h / 1000) * (c.h / 1000) * (c.h / 1000) / 12, 1e-15);
        EXPECT_NEAR(s.Wy, 0.2 * (c.h / 1000) * (c.h / 1000) / 6, 1e-15);
        EXPECT_EQ(s.Wy2, s.Wy);
        EXPECT_EQ(s.Wz2, s.Wz);
    }
}

TEST(SectionAtStation, RectangleTorsionBySteps)
{
    // b = 100: the side ratio picks Saint-Venant's coefficient without interpolation.
    struct TCase {
        double h, beta;
    };
    for (const TCase& c :
         {TCase{148, 0.141}, TCase{150, 0.196}, TCase{250, 0.249}, TCase{1000, 0.313}, TCase{1010, 0.333}}) {
        SCOPED_TRACE(c.h);
        const TStationSection s = ComputeSectionAtStation(1, Stored({100, 1}), true, c.h, c.h, 1, false, {});
        EXPECT_NEAR(s.IT, c.beta * 1e6 * c.h / 1e12, 1e-18);
    }
}

TEST(SectionAtStation, OtherShapes)
{
    // IPE 300 evaluated at its own height agrees with the tables (A 53.81 cm², Iy 8356 cm⁴, It 20.12 cm⁴).
    const TStationSection ipe =
        ComputeSectionAtStation(4, Stored({150, 999, 7.1, 10.7, 15}), true, 300, 300, 1, false, {});
    EXPECT_NEAR(ipe.A, 53.81e-4, 0.03e-4);
    EXPECT_NEAR(ipe.Iy, 8356e-8, 4e-8);
    EXPECT_NEAR(ipe.IT, 20.12e-8, 0.01e-8);

    // Code 13 runs from its own start to its own end dimensions, whatever the bar's heights.
    const TShapeDimensions rhs = Stored({100, 200, 8, 8, 8, 200, 400, 16});
    const TStationSection mid = ComputeSectionAtStation(13, rhs, true, 1, 2, 6, false, {});
    const TStationSection same =
        ComputeSectionAtStation(13, Stored({150, 300, 8, 8, 8, 150, 300, 16}), true, 7, 9, 1, false, {});
    EXPECT_DOUBLE_EQ(mid.A, same.A);
    EXPECT_DOUBLE_EQ(mid.Iy, same.Iy);
    // Impossible radii give zeros.
    const TStationSection bad =
        ComputeSectionAtStation(13, Stored({100, 200, 8, 8, 8, 100, 200, 60}), true, 0, 0, 1, false, {});
    EXPECT_EQ(bad.A, 0);
    EXPECT_EQ(bad.IT, 0);
    // Shapes without a formula give zeros rather than whatever was there.
    const TStationSection none = ComputeSectionAtStation(12, rhs, true, 1, 2, 1, false, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(none.A, 0);
    EXPECT_EQ(none.Iy, 0);
}

// The record stores the fabrication kind (0 rolled, 1 cold-formed, 2 welded) that the buckling curves
// follow; the language table holds the names as rolled, welded, cold-formed (10071 to 10073). A list built
// by kind must name kind 2 "welded", not "cold-formed".
TEST(FabricationKinds, EachKindIsNamedByItsOwnText)
{
    LanguageTableFileName = DefaultLanguageTableFileName();
    ASSERT_TRUE(LoadLanguageTable());
    CurrentLanguage = lngEnglish;
    EXPECT_EQ(FabricationKindName(0), "rolled");
    EXPECT_EQ(FabricationKindName(1), "cold-formed");
    EXPECT_EQ(FabricationKindName(2), "welded");
    EXPECT_EQ(FabricationKindName(2), GetLanguageText(0, 10072, lngEnglish));
    EXPECT_EQ(FabricationKindName(3), "");
    ResetLanguageTable();
}

} // namespace
} // namespace veltrik
