// Composite sections: parts of other materials and holes, referred to one material.
#include <gtest/gtest.h>

#include <cmath>

#include "OutlineSectionHelpers.h"

namespace veltrik {
namespace {

using test::MakeShape;

std::unique_ptr<TSectie> Part(TSectionShape code, std::initializer_list<double> dims, const std::string& material,
                              double offsetX, double offsetY)
{
    auto p = MakeShape(code, dims, material);
    p->SetOffsets(offsetX, offsetY);
    return p;
}

void Connect(TSectie& s, std::vector<std::unique_ptr<TSectie>> parts)
{
    s.SetConnectedSectionCount(static_cast<int>(parts.size()));
    for (size_t i = 0; i < parts.size(); ++i)
        s.SetConnectedSection(static_cast<int>(i) + 1, std::move(parts[i]));
}

double RectIy(double b, double h)
{
    return b * h * h * h / 12;
}

TEST(CompositeSection, SingleSectionReferredToItsOwnMaterialKeepsItsValues)
{
    auto s = MakeShape(4, {150, 300, 7.1, 10.7, 15});
    s->BuildOutline(true, 8, true, false);
    s->ComputeProperties(false, false, true, true, true, -1);
    auto plain = std::make_unique<TSectie>();
    plain->Assign(s.get());
    s->ComputeProperties(false, true, true, true, true, -1);
    for (auto get : {&TSectie::GetArea, &TSectie::GetIy, &TSectie::GetIz, &TSectie::GetWy, &TSectie::GetWplY,
                     &TSectie::GetAVZ, &TSectie::GetIT, &TSectie::GetG})
        EXPECT_DOUBLE_EQ((s.get()->*get)(), (plain.get()->*get)());
}

TEST(CompositeSection, OtherReferenceMaterialScalesByTheModulusRatio)
{
    auto s = MakeShape(1, {100, 200});
    s->BuildOutline(true, 8, true, false);
    s->ComputeProperties(true, false, true, true, true, -1);
    TMateriaal soft;
    test::SetSteel(soft, "soft", 105000, 235);
    const double A = s->GetArea(), Iy = s->GetIy(), Wz = s->GetWz(), iiY = s->GetIiY(), WplY = s->GetWplY();
    s->ComputeCompositeProperties(true, soft, true, true, true, -1);
    EXPECT_DOUBLE_EQ(s->GetArea(), 2 * A);
    EXPECT_DOUBLE_EQ(s->GetIy(), 2 * Iy);
    EXPECT_DOUBLE_EQ(s->GetWz(), 2 * Wz);
    EXPECT_DOUBLE_EQ(s->GetIiY(), 2 * iiY);
    EXPECT_DOUBLE_EQ(s->GetWplY(), 2 * WplY);
}

TEST(CompositeSection, MaterialRatios)
{
    auto s = MakeShape(1, {100, 200}, "S235");
    auto steel = MakeShape(1, {10, 10}, "S355");
    steel->GetMaterial().SetYieldStress(355);
    auto hole = MakeShape(1, {10, 10}, "_S235");
    TMateriaal ref;
    test::SetSteel(ref, "ref", 70000, 100);
    struct Case {
        const char* name;
        const TSectie* part;
        const char* key;
        double ratio;
    };
    const Case cases[] = {
        {"own modulus", nullptr, " Iy", 3},     {"own yield", nullptr, " ysvoorpl", 2.35},
        {"part modulus", steel.get(), "A", 3},  {"part yield", steel.get(), "Avoorpl", 3.55},
        {"hole modulus", hole.get(), "Iy", -3}, {"hole weight", hole.get(), "G", -1},
        {"own weight", nullptr, " G", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(s->MaterialRatio(c.part, c.key, ref), c.ratio, 1e-12);
    }
    ref.SetValue(1, 0);
    EXPECT_EQ(s->MaterialRatio(steel.get(), "A", ref), 1);
    EXPECT_EQ(s->MaterialRatio(hole.get(), "A", ref), -1);
}

TEST(CompositeSection, CentredHole)
{
    auto s = MakeShape(1, {100, 200});
    std::vector<std::unique_ptr<TSectie>> parts;
    parts.push_back(Part(1, {50, 100}, "_S235", 0, 0));
    Connect(*s, std::move(parts));
    s->ComputeProperties(true, true, true, true, true, -1);
    EXPECT_NEAR(s->GetArea(), 20000 - 5000, 1e-9);
    EXPECT_NEAR(s->GetIy(), RectIy(100, 200) - RectIy(50, 100), 1e-3);
    EXPECT_NEAR(s->GetIz(), RectIy(200, 100) - RectIy(100, 50), 1e-3);
    // Measured from the solid outline's lower left corner.
    EXPECT_NEAR(s->GetZs(), 100, 1e-9);
    EXPECT_NEAR(s->GetYs(), 50, 1e-9);
    EXPECT_NEAR(s->GetWyo(), (RectIy(100, 200) - RectIy(50, 100)) / 100, 1e-3);
    EXPECT_NEAR(s->GetWyb(), s->GetWyo(), 1e-3);
    // Plastic modulus of the ring about the middle: b h^2 / 4 less the hole's.
    EXPECT_NEAR(s->GetWplY(), 100 * 200.0 * 200 / 4 - 50 * 100.0 * 100 / 4, 1e-6);
    EXPECT_NEAR(s->GetG(), 7.85e-6 * 15000, 1e-9);
    // The caller's tree comes back as it went in.
    ASSERT_EQ(s->GetConnectedSectionCount(), 1);
    EXPECT_EQ(s->GetConnectedSection(1)->GetMaterial().GetName(), "_S235");
    EXPECT_EQ(s->GetConnectedSection(1)->GetOutlinePointCount(), 0);
}

TEST(CompositeSection, OffCentreHoleByHand)
{
    // 100 x 200 rectangle (centred on its origin) with a 40 x 40 hole whose centre lies 50 above it.
    auto s = MakeShape(1, {100, 200});
    std::vector<std::unique_ptr<TSectie>> parts;
    parts.push_back(Part(1, {40, 40}, "_S235", 0, 50));
    Connect(*s, std::move(parts));
    s->ComputeProperties(true, true, true, true, true, -1);

    // From the bottom fibre: solid centroid 100, hole centroid 150.
    const double A = 20000 - 1600;
    const double zs = (20000 * 100.0 - 1600 * 150.0) / A;
    const double Iy =
        RectIy(100, 200) + 20000 * (100 - zs) * (100 - zs) - (RectIy(40, 40) + 1600 * (150 - zs) * (150 - zs));
    EXPECT_NEAR(s->GetArea(), A, 1e-9);
    EXPECT_NEAR(s->GetZs(), zs, 1e-9);
    EXPECT_NEAR(s->GetYs(), 50, 1e-9);
    EXPECT_NEAR(s->GetIy(), Iy, 1e-3);
    EXPECT_NEAR(s->GetWyo(), Iy / zs, 1e-3);
    EXPECT_NEAR(s->GetWyb(), Iy / (200 - zs), 1e-3);
    EXPECT_NEAR(s->GetWy(), Iy / (200 - zs), 1e-3);
    // Plastic axis below the hole: 100 (100 - z) - 1600 = 18400 / 2 gives z = -8 (from the middle); the
    // rectangle's halves about it less the hole's first moment 1600 * (50 + 8).
    EXPECT_NEAR(s->GetZsa(), -8, 1e-6);
    EXPECT_NEAR(s->GetWplY(), 100 * 108.0 * 108 / 2 + 100 * 92.0 * 92 / 2 - 1600 * 58.0, 1e-3);
}

TEST(CompositeSection, PlateOfAnotherMaterial)
{
    // A 100 x 200 steel rectangle with a 100 x 20 plate of half the modulus under it: the plate counts as
    // 50 x 20 in the transformed section.
    auto s = MakeShape(1, {100, 200});
    auto plate = Part(1, {100, 20}, "soft", 0, -110);
    plate->GetMaterial().SetValue(1, 105000);
    std::vector<std::unique_ptr<TSectie>> parts;
    parts.push_back(std::move(plate));
    Connect(*s, std::move(parts));
    s->ComputeProperties(true, true, true, true, true, -1);
    const double A = 20000 + 0.5 * 2000;
    const double zs = (20000 * 120.0 + 1000 * 10.0) / A; // from the plate's bottom
    const double Iy =
        RectIy(100, 200) + 20000 * (120 - zs) * (120 - zs) + 0.5 * RectIy(100, 20) + 1000 * (10 - zs) * (10 - zs);
    EXPECT_NEAR(s->GetArea(), A, 1e-9);
    EXPECT_NEAR(s->GetZs(), zs, 1e-9);
    EXPECT_NEAR(s->GetIy(), Iy, 1e-3);
    EXPECT_NEAR(s->GetWyb(), Iy / (220 - zs), 1e-3);
}

TEST(CompositeSection, GrandchildCountsAtTheSumOfBothOffsets)
{
    auto nested = MakeShape(1, {100, 200});
    auto child = Part(1, {10, 10}, "S235", 200, 0);
    std::vector<std::unique_ptr<TSectie>> grand;
    grand.push_back(Part(1, {10, 10}, "S235", 0, 300));
    Connect(*child, std::move(grand));
    std::vector<std::unique_ptr<TSectie>> parts;
    parts.push_back(std::move(child));
    Connect(*nested, std::move(parts));
    EXPECT_EQ(nested->CountSections(), 3);

    auto flat = MakeShape(1, {100, 200});
    std::vector<std::unique_ptr<TSectie>> flatParts;
    flatParts.push_back(Part(1, {10, 10}, "S235", 200, 0));
    flatParts.push_back(Part(1, {10, 10}, "S235", 200, 300));
    Connect(*flat, std::move(flatParts));

    nested->ComputeProperties(true, true, true, false, true, -1);
    flat->ComputeProperties(true, true, true, false, true, -1);
    EXPECT_NEAR(nested->GetArea(), 20200, 1e-9);
    EXPECT_NEAR(nested->GetIy(), flat->GetIy(), 1e-6 * flat->GetIy());
    EXPECT_NEAR(nested->GetIz(), flat->GetIz(), 1e-6 * flat->GetIz());
    EXPECT_NEAR(nested->GetZs(), flat->GetZs(), 1e-9);
    // The tree is given back with its grandchild.
    EXPECT_EQ(nested->CountSections(), 3);
}

} // namespace
} // namespace veltrik
