#include "library/MaterialLibraryEditing.h"

#include <gtest/gtest.h>

#include "LibraryTestRecords.h"
#include "library/LibraryFiles.h"

namespace veltrik {
namespace {

using test::AppendBar;
using test::BarSection;
using test::Material;
using test::Section;

class MaterialLibraryEditing : public ::testing::Test {
protected:
    void TearDown() override
    {
        FreeMaterialRecords();
        FreeModelTables();
    }
    static void List(std::initializer_list<const char*> names)
    {
        FreeMaterialRecords();
        for (const char* name : names)
            MaterialRecordList.push_back(Material(name, 1, 0, 1, 0, 4));
        MaterialRecordCount = static_cast<int32_t>(MaterialRecordList.size());
    }
    static std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (const auto& m : MaterialRecordList)
            names.push_back(RawMaterialName(m));
        return names;
    }
};

TEST_F(MaterialLibraryEditing, ANewMaterialGoesBeforeTheFirstNameThatSortsAfterIt)
{
    struct TCase {
        const char* Name;
        int Position;
        std::vector<std::string> After;
    };
    // Character codes: upper case before lower case.
    const TCase cases[] = {
        {"Zinc", 2, {"Aluminium", "Steel", "Zinc", "beech"}},
        {"zinc", 3, {"Aluminium", "Steel", "beech", "zinc"}},
        {"Aa", 0, {"Aa", "Aluminium", "Steel", "beech"}},
        {"A name of twenty-five characters", 0, {"A name of twenty-fiv", "Aluminium", "Steel", "beech"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        List({"Aluminium", "Steel", "beech"});
        EXPECT_EQ(InsertMaterialByName(c.Name), c.Position);
        EXPECT_EQ(Names(), c.After);
        EXPECT_EQ(MaterialRecordCount, 4);
        const auto& added = MaterialRecordList[static_cast<size_t>(c.Position)];
        EXPECT_EQ(MaterialKind(added), 1);
        EXPECT_EQ(MaterialValue(added, 1), 0);
    }
    FreeMaterialRecords();
    EXPECT_EQ(InsertMaterialByName("S235"), 0);
    EXPECT_EQ(MaterialRecordCount, 1);
}

TEST_F(MaterialLibraryEditing, DeletingPassesTheSelectionToTheMaterialAbove)
{
    struct TCase {
        const char* Name;
        int Count, Deleted, Selected;
    };
    const TCase cases[] = {
        {"third of five", 5, 2, 1},
        {"first of five", 5, 0, 0},
        {"the only one", 1, 0, -1},
        {"nothing selected", 3, -1, -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FreeMaterialRecords();
        for (int i = 0; i < c.Count; ++i)
            MaterialRecordList.push_back(Material("M" + std::to_string(i), 1, 0, 1, 0, 1));
        MaterialRecordCount = c.Count;
        EXPECT_EQ(DeleteMaterialAt(c.Deleted), c.Selected);
        EXPECT_EQ(MaterialRecordCount, c.Deleted >= 0 ? c.Count - 1 : c.Count);
    }
}

TEST_F(MaterialLibraryEditing, BarsAreOfferedTheLibraryValuesOncePerMaterial)
{
    // The library's C25/30 and timber differ from what the bars hold; staal agrees.
    MaterialRecordList = {Material("C25/30", 3.1e7, 0.2, 25, 1e-5, 2), Material("hout", 1.1e7, 0.3, 5, 5e-6, 3),
                          Material("staal", 2.1e8, 0.3, 78.5, 1.2e-5, 1)};
    MaterialRecordCount = 3;
    using R = TFixedSectionRecord;
    auto withArea = [](TFixedSectionRecord rec, double A) {
        SetRecordReal(rec, R::kA, A);
        return rec;
    };
    const int c1 =
        AppendBar(withArea(Section("@P@", "B1", 1, {200, 400}, Material("C25/30", 3e7, 0.2, 24, 1e-5, 2)), 80000));
    const int c2 =
        AppendBar(withArea(Section("@P@", "B2", 1, {200, 500}, Material("C25/30", 3e7, 0.2, 24, 1e-5, 2)), 100000));
    const int wood = AppendBar(Section("@P@", "H1", 1, {100, 200}, Material("hout", 1e7, 0.3, 5, 5e-6, 3)));
    const int otherCase = AppendBar(Section("@P@", "H2", 1, {100, 200}, Material("Hout", 1e7, 0.3, 5, 5e-6, 3)));
    const int steel = AppendBar(Section("@P@", "S", 1, {100, 200}, Material("staal", 2.1e8, 0.3, 78.5, 1.2e-5, 1)));

    std::vector<std::string> asked;
    const bool changed = OfferMaterialBarUpdates([&](const std::string& name) {
        asked.push_back(name);
        return name == "C25/30";
    });
    EXPECT_TRUE(changed);
    EXPECT_EQ(asked, (std::vector<std::string>{"C25/30", "hout"}));
    // Yes: kind and values from the library, G = A x unit weight / 10000 (0.01 kN/m).
    EXPECT_DOUBLE_EQ(RecordUnitWeight(BarSection(c1)), 25);
    EXPECT_NEAR(RecordReal(BarSection(c1), R::kG), 80000 * 25 / 10000.0, 1e-9);
    EXPECT_NEAR(RecordReal(BarSection(c2), R::kG), 100000 * 25 / 10000.0, 1e-9);
    EXPECT_DOUBLE_EQ(RecordReal(BarSection(c2), sectionfield::kMaterialValues), 3.1e7);
    // No, a name in another case, and agreeing values: untouched.
    EXPECT_DOUBLE_EQ(RecordReal(BarSection(wood), sectionfield::kMaterialValues), 1e7);
    EXPECT_DOUBLE_EQ(RecordReal(BarSection(otherCase), sectionfield::kMaterialValues), 1e7);
    EXPECT_EQ(RecordReal(BarSection(steel), R::kG), 0);
}

} // namespace
} // namespace veltrik
