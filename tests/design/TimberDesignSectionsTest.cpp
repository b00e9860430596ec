// The timber classes of the section libraries beside the program, the class unit weights, the timber
// design values and the trial sections.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DesignFixture.h"
#include "TestEnvironment.h"
#include "design/TimberDesignSections.h"
#include "model/ModelBlockSettings.h"
#include "model/TAnalyseModel.h"
#include "model/TSectie.h"
#include "model/TSektieBibliotheek.h"
#include "model/TimberClasses.h"

namespace veltrik::test {

namespace {

using R = TFixedSectionRecord;

std::unique_ptr<TSectie> Section(const std::string& Group, const std::string& Name, int16_t Kind, double H = 200)
{
    auto s = std::make_unique<TSectie>();
    s->SetGroupName(Group);
    s->SetName(Name);
    s->SetShape(shape::kRectangle);
    s->SetDimension(1, 100);
    s->SetDimension(2, H);
    s->SetArea(100 * H);
    s->GetMaterial().SetName(Kind == 3 ? "C24" : "S235");
    s->GetMaterial().SetKind(Kind);
    s->GetMaterial().SetValue(1, 1.1e7);
    return s;
}

// A library file with the groups given: name and material kind (kind 0: an empty group).
void WriteLibrary(const std::string& Path, const std::vector<std::pair<std::string, int16_t>>& Groups)
{
    TSektieBibliotheek library(1);
    int g = 0;
    for (const auto& [name, kind] : Groups) {
        library.AddGroup(name);
        ++g;
        if (kind != 0)
            library.AddSection(g, Section(name, name + " 1", kind));
    }
    library.Save(Path);
}

class TimberDesignSectionsTest : public DesignFixture {
protected:
    void SetUp() override
    {
        DesignFixture::SetUp();
        FSaved = MemberDesignSettings.Timber;
    }
    void TearDown() override
    {
        MemberDesignSettings.Timber = FSaved;
        DesignFixture::TearDown();
    }

private:
    std::array<double, 8> FSaved{};
};

} // namespace

TEST_F(TimberDesignSectionsTest, MvlWinsOverTvsAndGroupsOfOneNameNameTheirLibraries)
{
    TTempFolder folder;
    WriteLibrary(folder.File("hout.mvl"), {{"Balken", 3}, {"Staal", 1}, {"Leeg", 0}});
    WriteLibrary(folder.File("hout.tvs"), {{"Alleen in tvs", 3}}); // the .mvl of that name wins
    WriteLibrary(folder.File("Extra.TVS"), {{"BALKEN", 3}, {"Latten", 3}});
    const std::vector<TimberClassEntry> classes = CollectTimberClasses(folder.Path, 1);
    ASSERT_EQ(classes.size(), 3u);
    EXPECT_EQ(classes[0].GroupName, "Balken");
    EXPECT_EQ(classes[0].Suffix, " (hout.mvl)");
    EXPECT_EQ(classes[0].LibraryPath, folder.File("hout.mvl"));
    EXPECT_EQ(classes[1].GroupName, "BALKEN");
    EXPECT_EQ(classes[1].Suffix, " (extra.tvs)") << "the file name in lower case";
    EXPECT_EQ(classes[1].LibraryPath, folder.File("Extra.TVS")) << "the file as it is named";
    EXPECT_EQ(classes[2].GroupName, "Latten");
    EXPECT_EQ(classes[2].Suffix, "");
}

TEST_F(TimberDesignSectionsTest, ClassUnitWeights)
{
    const std::vector<std::pair<int, double>> cases = {{0, 3.5},   {4, 4.2},   {8, 5.0},  {9, 6.4},
                                                       {14, 10.8}, {15, 3.5},  {19, 4.3}, {-1, 3.7},
                                                       {20, 3.7}};
    for (const auto& [index, weight] : cases)
        EXPECT_EQ(TimberClassUnitWeight(index), weight) << index;
    EXPECT_STREQ(TimberClassName(4), "C24");
}

TEST_F(TimberDesignSectionsTest, CustomTimberValuesSurviveAndAClassLoadsItsValues)
{
    BuildPortal();
    // Custom values that match no built-in class.
    MemberDesignSettings.Timber = {0.8, 1.3, 14.5, 21.5, 24.5, 4.0, 1.15e7, 7.2e5};
    THoutKarakteristieken found;
    FindTimberClass(found);
    ASSERT_TRUE(found.Name.empty());
    const std::array<double, 8> custom = MemberDesignSettings.Timber;
    SetTimberDesignParameters(-1, 0.7);
    EXPECT_EQ(MemberDesignSettings.Timber[1], custom[1]);
    EXPECT_EQ(MemberDesignSettings.Timber[6], custom[6]);
    EXPECT_EQ(TimberKmod(), 0.7);
    EXPECT_EQ(Real48ToDouble(byteimage::GetReal48(BarTable[2]->Section.Bytes, R::kMaterial + TFixedMaterialRecord::kValues)),
              Real48ToDouble(DoubleToReal48(1.15e7)));

    // C24 (index 4) loads C24: EN 338 f_m,k 24 N/mm², E_0,mean 11 kN/mm².
    SetTimberDesignParameters(4, 0.8);
    THoutKarakteristieken c24;
    EXPECT_EQ(FindTimberClass(c24), 4);
    EXPECT_EQ(c24.Name, "C24");
    EXPECT_EQ(c24.Bending, 24.0);
    EXPECT_EQ(TimberModulus(), 1.1e7);
    EXPECT_EQ(TimberKmod(), 0.8);

    // A steel and a concrete bar in scope keep the modulus of their material; a timber bar takes the class's.
    const struct {
        int16_t Kind;
        double Modulus; // kN/m²
    } kinds[] = {{1, 2.1e8}, {2, 3.3e7}, {3, 1.1e7}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.Kind);
        byteimage::Put(BarTable[2]->Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind, k.Kind);
        byteimage::PutReal48(BarTable[2]->Section.Bytes, R::kMaterial + TFixedMaterialRecord::kValues,
                             DoubleToReal48(k.Kind == 3 ? 9e6 : k.Modulus));
        SetTimberDesignParameters(4, 0.8);
        EXPECT_NEAR(Real48ToDouble(byteimage::GetReal48(BarTable[2]->Section.Bytes, R::kMaterial + TFixedMaterialRecord::kValues)),
                    k.Modulus, 1e-3);
    }
}

TEST_F(TimberDesignSectionsTest, TrialSectionsReachTheBarsInScope)
{
    BuildPortal();
    MemberDesignSettings.Timber[6] = 1.1e7;
    BarTable[1]->Selected[0] = 1;
    BarTable[1]->Tapered = 1;
    TFixedMaterialRecord wood;
    byteimage::Put(wood.Bytes, TFixedMaterialRecord::kKind, int16_t{3});
    ApplyTimberRectangle(100, 250, wood, 4.2);
    const TFixedSectionRecord& s = BarTable[1]->Section;
    EXPECT_EQ(byteimage::GetShortString(s.Bytes, R::kName, R::kNameLength), "100x250");
    EXPECT_EQ(BarTable[1]->Tapered, 0);
    EXPECT_EQ(Real48ToDouble(byteimage::GetReal48(s.Bytes, R::kMaterial + TFixedMaterialRecord::kValues)), 1.1e7);
    // Weight per length: 25000 mm² x 4.2 kN/m³ / 10000.
    EXPECT_NEAR(Real48ToDouble(byteimage::GetReal48(s.Bytes, R::kG)), 25000 * 4.2 / 10000, 1e-6);
    EXPECT_EQ(byteimage::GetShortString(BarTable[2]->Section.Bytes, R::kName, R::kNameLength), "HEA 200");

    // The rectangles are of the strength class in force, by name: the check reads the class the material
    // names (a first library timber such as C14 would otherwise be checked in place of C24).
    byteimage::PutShortString(wood.Bytes, TFixedMaterialRecord::kName, TFixedMaterialRecord::kNameLength, "C14");
    SetTimberDesignParameters(4, 0.8);
    ApplyTimberRectangle(100, 250, wood, 4.2);
    EXPECT_EQ(byteimage::GetShortString(s.Bytes, R::kMaterial + TFixedMaterialRecord::kName,
                                        TFixedMaterialRecord::kNameLength),
              "C24");

    BarTable[1]->Selected[0] = 0;
    const auto library = Section("@S@", "S 1", 3);
    ApplyLibrarySection(*library, 5.0);
    for (int32_t b = 1; b <= BarCount; ++b) {
        EXPECT_EQ(byteimage::GetShortString(BarTable[b]->Section.Bytes, R::kName, R::kNameLength), "S 1");
        EXPECT_EQ(BarTable[b]->Section.Bytes[R::kCompute], 0) << "a \"@S@\" section is not computed";
        EXPECT_EQ(Real48ToDouble(byteimage::GetReal48(BarTable[b]->Section.Bytes,
                                                      R::kMaterial + TFixedMaterialRecord::kValues + 12)),
                  5.0);
        EXPECT_EQ(BarTable[b]->SectionObject, nullptr);
    }

    // A polygon: every bar gets a section object of its own.
    auto polygon = Section("Vormen", "P 1", 3);
    polygon->SetShape(shape::kUserPolygon);
    ApplyLibrarySection(*polygon, 5.0);
    ASSERT_NE(BarTable[1]->SectionObject, nullptr);
    EXPECT_NE(BarTable[1]->SectionObject, BarTable[2]->SectionObject);
    EXPECT_NE(BarTable[2]->SectionObject, BarTable[3]->SectionObject);
    EXPECT_EQ(BarTable[3]->SectionObject->GetName(), "P 1");
    EXPECT_EQ(AnalyseModel->KeepDuplicates(), 0);
}

} // namespace veltrik::test
