#include "files/DesignData.h"

#include <gtest/gtest.h>

#include "model/ByteImage.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"

namespace veltrik {
namespace {

using R = TFixedSectionRecord;

TBarData Bar(int16_t kind, int16_t shape)
{
    TBarData bar{};
    byteimage::Put(bar.Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind, kind);
    byteimage::Put(bar.Section.Bytes, R::kShape, shape);
    return bar;
}

void SetDimension(TBarData& bar, int k, double v)
{
    byteimage::PutReal48(bar.Section.Bytes, R::kDimensions + 6 * (k - 1), DoubleToReal48(v));
}

TEST(DesignData, WhichSteelBarsAreCheckable)
{
    SteelCheckCode = 0;
    TBarData symmetric = Bar(1, 5);
    for (int k = 1; k <= 10; ++k)
        SetDimension(symmetric, k, 100.0 + 10 * ((k - 1) / 2));
    TBarData unequal = symmetric;
    SetDimension(unequal, 4, 999.0);
    TBarData imposed = Bar(1, 5);
    imposed.Section.Bytes[R::kImposedClassY] = 2;
    imposed.Section.Bytes[R::kImposedClassZ] = 4;
    TBarData imposedComputed = imposed;
    imposedComputed.Section.Bytes[R::kCompute] = 1;
    struct Case {
        const char* name;
        TBarData bar;
        int32_t version;
        bool checkable;
    } cases[] = {
        {"rolled I section", Bar(1, 4), 400, true},
        {"triangular tube", Bar(1, 20), 400, true},
        {"symmetric general section, 521", symmetric, 521, true},
        {"symmetric general section, 520", symmetric, 520, false},
        {"unequal flanges, 523", unequal, 523, false},
        {"imposed classes 2 and 4, not computed", imposed, 400, true},
        {"imposed classes 2 and 4, computed", imposedComputed, 400, false},
        {"polygon", Bar(1, 12), 523, false},
        {"concrete rectangle", Bar(2, 1), 523, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsCheckableSteelBar(c.bar, c.version), c.checkable);
    }
    // Check code 8 checks every steel section, but only steel.
    SteelCheckCode = 8;
    EXPECT_TRUE(IsCheckableSteelBar(Bar(1, 12), 400));
    EXPECT_FALSE(IsCheckableSteelBar(Bar(3, 12), 400));
    SteelCheckCode = 0;
}

TEST(DesignData, TimberAndConcreteBarsByKindAndShape)
{
    EXPECT_TRUE(IsTimberBar(Bar(3, 1)));
    EXPECT_TRUE(IsTimberBar(Bar(3, 11)));
    EXPECT_FALSE(IsTimberBar(Bar(3, 13)));
    EXPECT_FALSE(IsTimberBar(Bar(1, 1)));
    for (int16_t shape : {1, 2, 3, 5, 7, 9, 10, 11})
        EXPECT_TRUE(IsConcreteBar(Bar(2, shape))) << shape;
    for (int16_t shape : {4, 6, 8, 12, 13})
        EXPECT_FALSE(IsConcreteBar(Bar(2, shape))) << shape;
    EXPECT_FALSE(IsConcreteBar(Bar(1, 1)));
}

TEST(DesignData, BarListsAndPrefixes)
{
    EXPECT_EQ(BarNumberListText({3}), "3");
    EXPECT_EQ(BarNumberListText({3, 7}), "3 en 7");
    EXPECT_EQ(BarNumberListText({3, 5, 7}), "3, 5 en 7");
    EXPECT_TRUE(SameStringPrefix("HEA 200 long name", "HEA 200 lo", 10));
    EXPECT_FALSE(SameStringPrefix("HEA 200", "HEA 220", 10));
    EXPECT_TRUE(SameStringPrefix("", "", 20));
}

} // namespace
} // namespace veltrik
