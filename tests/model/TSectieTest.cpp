#include "model/TSectie.h"

#include <gtest/gtest.h>

#include "model/SectionFixtures.h"

namespace veltrik {
namespace {

using test::MakePlate;
using test::MakeRichSection;

TEST(TSectie, NewSectionDefaults)
{
    TSectie s;
    EXPECT_EQ(s.GetShape(), 1);
    EXPECT_EQ(s.GetSteelGrade(), 1);
    EXPECT_TRUE(s.GetMajor());
    EXPECT_EQ(s.GetAlphaY(), -1);
    EXPECT_EQ(s.GetAlphaZ(), -1);
    EXPECT_EQ(s.GetThicknessForFy(), -1);
    EXPECT_EQ(s.GetArea(), 0);
    EXPECT_EQ(s.GetIW(), 0);
    EXPECT_EQ(s.GetImposedClassY(), 0);
    EXPECT_EQ(s.GetShearCentreZ(), 0);
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(s.GetDimension(k), 0);
    EXPECT_EQ(s.GetOutlinePointCount(), 0);
    EXPECT_EQ(s.GetConnectedSectionCount(), 0);
    EXPECT_EQ(s.GetOldValues(), nullptr);
    EXPECT_EQ(s.GetFireResistance(), nullptr);
    EXPECT_TRUE(s.GetMaterial().IsEqualTo(TMateriaal(), false));
    EXPECT_TRUE(s.ExtraMaterial(4).IsEqualTo(TMateriaal(), false));
}

TEST(TSectie, EqualityTolerancesAtAndPastTheirLimits)
{
    struct TCase {
        const char* Name;
        void (*Change)(TSectie&);
        bool Equal;
    };
    const TCase cases[] = {
        {"G by 0.0009", [](TSectie& s) { s.SetG(s.GetG() + 0.0009); }, true},
        {"G by 0.0011", [](TSectie& s) { s.SetG(s.GetG() + 0.0011); }, false},
        {"Iy by 0.000009", [](TSectie& s) { s.SetIy(s.GetIy() + 0.000009); }, true},
        {"Iy by 0.00002", [](TSectie& s) { s.SetIy(s.GetIy() + 0.00002); }, false},
        {"Wyb by 0.00002", [](TSectie& s) { s.SetWyb(s.GetWyb() + 0.00002); }, false},
        {"WPlKsi by 0.00002", [](TSectie& s) { s.SetWPlKsi(s.GetWPlKsi() + 0.00002); }, false},
        {"dimension by 1e-12", [](TSectie& s) { s.SetDimension(3, s.GetDimension(3) + 1e-12); }, false},
        {"offset by 1e-12", [](TSectie& s) { s.SetOffsets(3.5 + 1e-12, -4.5); }, false},
        {"library name", [](TSectie& s) { s.SetLibraryName("other"); }, false},
        {"angle", [](TSectie& s) { s.SetAngle(0); }, false},
        {"outline point",
         [](TSectie& s) {
             s.SetOutlinePoint(2, {150, 1e-9});
         },
         false},
        {"material yield", [](TSectie& s) { s.GetMaterial().SetYieldStress(1); }, false},
        {"connected section name", [](TSectie& s) { s.GetConnectedSection(1)->SetName("x"); }, false},
        {"old values name", [](TSectie& s) { s.GetOldValues()->SetName("x"); }, false},
        {"old values removed", [](TSectie& s) { s.SetOldValues(nullptr); }, false},
        {"alphaY", [](TSectie& s) { s.SetAlphaY(0.49); }, false},
        {"imperfection factor", [](TSectie& s) { s.SetImperfectionFactor(0.1); }, false},
        {"imposed class N", [](TSectie& s) { s.SetImposedClassN(2); }, false},
        {"module extras do not count", [](TSectie& s) { s.ExtraValue(1) = 9; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto a = MakeRichSection();
        auto b = MakeRichSection();
        c.Change(*b);
        EXPECT_EQ(a->IsEqualTo(b.get(), false), c.Equal);
        // The dropped old values, if any, are freed here.
    }
    EXPECT_FALSE(MakeRichSection()->IsEqualTo(nullptr, false));
    // The fixture's principal plastic axes come from a definition (they have no setter); the storage
    // tests only hold them when they are set.
    EXPECT_EQ(MakeRichSection()->GetEtaSA(), 25);
    EXPECT_EQ(MakeRichSection()->GetKsiSA(), 26);

    // At the limit itself: |A - A'| must stay below 1e-5.
    TSectie plain, other;
    other.SetArea(0.00001);
    EXPECT_FALSE(plain.IsEqualTo(&other, false));
    other.SetArea(0.000009);
    EXPECT_TRUE(plain.IsEqualTo(&other, false));
    other.SetArea(0);
    other.SetG(0.001);
    EXPECT_FALSE(plain.IsEqualTo(&other, false));
}

TEST(TSectie, IgnoreNamesLeavesLibraryAndPartNames)
{
    auto a = MakeRichSection();
    auto b = MakeRichSection();
    b->SetName("other");
    b->SetGroupName("other");
    b->GetMaterial().SetName("other");
    EXPECT_FALSE(a->IsEqualTo(b.get(), false));
    EXPECT_TRUE(a->IsEqualTo(b.get(), true));
    b->GetConnectedSection(2)->SetName("other");
    EXPECT_FALSE(a->IsEqualTo(b.get(), true));
    auto c = MakeRichSection();
    c->SetLibraryName("other");
    EXPECT_FALSE(a->IsEqualTo(c.get(), true));
}

TEST(TSectie, EffectiveValuesCountOnlyWithAnImposedClass)
{
    TSectie a, b;
    b.SetAceffC(100);
    b.SetTWM(5);
    EXPECT_TRUE(a.IsEqualTo(&b, false));
    a.SetImposedClassY(2);
    b.SetImposedClassY(2);
    EXPECT_FALSE(a.IsEqualTo(&b, false));
    b.SetAceffC(0);
    EXPECT_TRUE(a.IsEqualTo(&b, false));
    a.SetImposedClassZ(4);
    b.SetImposedClassZ(4);
    EXPECT_FALSE(a.IsEqualTo(&b, false));
}

TEST(TSectie, Geometry)
{
    auto a = MakeRichSection();
    auto b = MakeRichSection();
    b->SetName("renamed");
    b->SetIy(1);
    b->SetAngle(0);
    b->GetMaterial().SetName("other");
    EXPECT_TRUE(a->HasSameGeometry(b.get()));
    b->GetConnectedSection(1)->SetOffsets(11, -6); // offsets of a part only
    EXPECT_FALSE(a->HasSameGeometry(b.get()));
    auto c = MakeRichSection();
    c->GetOldValues()->SetName("renamed old");
    EXPECT_TRUE(a->HasSameGeometry(c.get()));
    c->GetOldValues()->SetShape(4);
    EXPECT_FALSE(a->HasSameGeometry(c.get()));
    EXPECT_FALSE(a->HasSameGeometry(nullptr));
}

TEST(TSectie, PolygonArea)
{
    const TPolygoon square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_EQ(PolygonArea(square), 1);
    const TPolygoon reversed(square.rbegin(), square.rend());
    EXPECT_EQ(PolygonArea(reversed), -1);
    EXPECT_EQ(PolygonArea({}), 0);
    // A right triangle of legs 3 and 4: 6.
    EXPECT_EQ(PolygonArea({{0, 0}, {3, 0}, {0, 4}}), 6);
}

TEST(TSectie, AssignIsAnIndependentDeepCopy)
{
    auto source = test::MakeModuleSection();
    TSectie copy;
    copy.SetConnectedSectionCount(1);
    copy.SetConnectedSection(1, MakePlate("to be replaced", 0));
    copy.Assign(source.get());
    EXPECT_TRUE(copy.IsEqualTo(source.get(), false));
    ASSERT_EQ(copy.GetConnectedSectionCount(), 2);
    EXPECT_NE(copy.GetConnectedSection(1), source->GetConnectedSection(1));
    EXPECT_NE(copy.GetOldValues(), source->GetOldValues());
    ASSERT_NE(copy.GetFireResistance(), nullptr);
    EXPECT_NE(copy.GetFireResistance(), source->GetFireResistance());
    EXPECT_EQ(copy.GetFireResistance()->Curves, source->GetFireResistance()->Curves);
    EXPECT_EQ(copy.GetFireResistance()->FireSection->GetName(), "fire section");
    EXPECT_EQ(copy.IndexList(), source->IndexList());
    EXPECT_EQ(copy.ExtraValue(4), -2.5);
    EXPECT_TRUE(copy.ExtraMaterial(1).IsEqualTo(source->ExtraMaterial(1), false));
    const auto expected = test::SectionBytes(*source, TRecordBuild::LibraryModule);
    source.reset(); // freeing the source leaves the copy whole
    EXPECT_EQ(copy.GetConnectedSection(2)->GetMaterial().GetName(), "_S235");
    EXPECT_EQ(copy.GetOldValues()->GetConnectedSection(1)->GetName(), "old plate");
    EXPECT_EQ(test::SectionBytes(copy, TRecordBuild::LibraryModule), expected);

    TSectie plain;
    plain.Assign(&copy);
    plain.Assign(&plain);
    plain.Assign(nullptr);
    EXPECT_TRUE(plain.IsEqualTo(&copy, false));
    TSectie empty;
    plain.Assign(&empty);
    EXPECT_EQ(plain.GetOldValues(), nullptr);
    EXPECT_EQ(plain.GetConnectedSectionCount(), 0);
    EXPECT_EQ(plain.GetFireResistance(), nullptr);
}

TEST(TSectie, AssignPropertiesCopiesValuesOnly)
{
    auto source = MakeRichSection();
    source->SetImperfectionFactor(0.2);
    source->SetImposedClassN(3);
    TSectie s;
    s.SetName("mine");
    s.AssignProperties(source.get());
    EXPECT_EQ(s.GetName(), "mine");
    EXPECT_EQ(s.GetShape(), 1);
    EXPECT_EQ(s.GetDimension(2), 0);
    EXPECT_EQ(s.GetOutlinePointCount(), 0);
    EXPECT_EQ(s.GetConnectedSectionCount(), 0);
    EXPECT_EQ(s.GetIW(), source->GetIW());
    EXPECT_EQ(s.GetG(), source->GetG());
    EXPECT_EQ(s.GetZsa(), 2.5);
    EXPECT_EQ(s.GetKsiSA(), 26);
    EXPECT_EQ(s.GetAlphaZ(), 0.34);
    EXPECT_EQ(s.GetImposedClassY(), 4);
    EXPECT_EQ(s.GetImposedClassN(), 3);
    EXPECT_EQ(s.GetImperfectionFactor(), 0.2);
    EXPECT_EQ(s.GetShearCentreZ(), -0.5);
    EXPECT_EQ(s.GetMaterial().GetName(), "");
    s.AssignProperties(nullptr);
    EXPECT_EQ(s.GetIW(), source->GetIW());
}

TEST(TSectie, OutlineOffsetsAndParts)
{
    auto s = MakePlate("plate", 10);
    TPolygonPoint p;
    s->GetShiftedOutlinePoint(3, p, 1, 2);
    EXPECT_EQ(p, (TPolygonPoint{200 + 10 - 1, 12 - 6 - 2}));
    s->GetOffsets(p);
    EXPECT_EQ(p, (TPolygonPoint{10, -6}));
    s->SetOutlinePointCount(0);
    EXPECT_EQ(s->GetOutlinePointCount(), 0);

    const TSectie* obj = nullptr;
    EXPECT_EQ(s->GetShapeAndObject(obj), 1);
    EXPECT_EQ(obj, s.get());

    TSectie parent;
    parent.SetConnectedSectionCount(2);
    EXPECT_EQ(parent.GetConnectedSection(2), nullptr);
    auto* plate = MakePlate("a", 0).release();
    EXPECT_EQ(parent.SetConnectedSection(1, std::unique_ptr<TSectie>(plate)), nullptr);
    auto dropped = parent.SetConnectedSectionCount(0);
    ASSERT_EQ(dropped.size(), 2u);
    EXPECT_EQ(dropped[1].get(), plate); // handed back, not freed
    auto old = MakePlate("old", 0);
    TSectie* oldRaw = old.get();
    EXPECT_EQ(parent.SetOldValues(std::move(old)), nullptr);
    EXPECT_EQ(parent.SetOldValues(nullptr).get(), oldRaw);
}

} // namespace
} // namespace veltrik
