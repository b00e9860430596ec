#include "seclib/SectionChoice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "SectionLibraryFixtures.h"
#include "TestEnvironment.h"
#include "library/SectionLibraryFiles.h"
#include "model/TDarerozoruvivu.h"
#include "model/TSectie.h"
#include "platform/IoError.h"
#include "seclib/SectionRecordBytes.h"

namespace veltrik {
namespace {

using test::TFixtureSection;
using test::TTempFolder;

std::string NoBadKindText()
{
    return "bad kind";
}

TEST(SplitChoiceList, TakesEveryEntryThatABarFollows)
{
    struct Case {
        const char* Name;
        std::string List;
        std::vector<std::string> Entries;
    };
    const Case cases[] = {
        {"two entries each followed by a bar", "S235|S355|", {"S235", "S355"}},
        {"a last entry without its bar is not offered", "S235|S355", {"S235"}},
        {"a text without any bar gives one empty entry", "S235", {""}},
        {"an empty list has no entries", "", {}},
        {"empty entries between bars are kept", "|a||", {"", "a", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(SplitChoiceList(c.List), c.Entries);
    }
}

TEST(SectionLibraryFiles, ListsNewerLibrariesFirstAndKeepsTheNamesOnDisk)
{
    TTempFolder folder;
    for (const char* name : {"b.tvs", "A.MVL", "a.TVS", "C.Tvs", "notes.txt"})
        std::ofstream(folder.File(name)) << "x";
    // "a.TVS" has the newer "A.MVL" beside it and is left out; the names are as the file system holds them.
    EXPECT_EQ(SectionLibraryFiles(folder.Path), (std::vector<std::string>{"A.MVL", "b.tvs", "C.Tvs"}));
    EXPECT_EQ(SectionLibraryFileOf(folder.Path, "a"), "A.MVL");
    EXPECT_EQ(SectionLibraryFileOf(folder.Path, "c"), "C.Tvs");
    EXPECT_EQ(SectionLibraryFileOf(folder.Path, "missing"), "missing.tvs");
}

TEST(TSectionChoiceLists, GroupsOfTheSameNameFromTwoLibrariesShareOneEntry)
{
    TTempFolder folder;
    test::WriteFixtureLibrary(folder.File("one.mvl"), {{"IPE", "IPE 100"}, {"HEA", "HEA 100"}, {"GL", "GL 1", 3}});
    test::WriteFixtureLibrary(folder.File("two.mvl"), {{"ipe", "IPE 200"}, {"IPE", "IPE 100"}});
    TSectionChoiceLists lists;
    lists.LoadLibraryFile(folder.File("one.mvl"), 1, 0, NoBadKindText);
    lists.LoadLibraryFile(folder.File("two.mvl"), 1, 0, NoBadKindText);
    lists.BuildGroups();

    ASSERT_EQ(lists.Groups[0].size(), 2u); // steel: IPE (both libraries), HEA
    EXPECT_EQ(lists.Groups[0][0].Name, "IPE");
    EXPECT_EQ(lists.Groups[0][1].Name, "HEA");
    std::vector<std::string> names;
    for (const auto& entry : lists.Groups[0][0].Sections)
        names.push_back(entry.first);
    // The first library's sections first; equal names are kept side by side.
    EXPECT_EQ(names, (std::vector<std::string>{"IPE 100", "IPE 200", "IPE 100"}));
    EXPECT_EQ(lists.Groups[0][0].Sections[1].second->GetLibraryName(), folder.File("two.mvl"));
    ASSERT_EQ(lists.Groups[2].size(), 1u);
    EXPECT_EQ(lists.Groups[2][0].Name, "GL");
    EXPECT_TRUE(lists.Groups[1].empty());
    EXPECT_TRUE(lists.SectionsFound());
}

TEST(TSectionChoiceLists, AFixedMaterialKindLoadsOnlyThatKind)
{
    TTempFolder folder;
    test::WriteFixtureLibrary(folder.File("steel.mvl"), {{"IPE", "IPE 100"}, {"IPE", "IPE 200"}});
    TSectionChoiceLists lists;
    lists.LoadLibraryFile(folder.File("steel.mvl"), 1, 3, NoBadKindText);
    EXPECT_FALSE(lists.SectionsFound());
    lists.LoadLibraryFile(folder.File("steel.mvl"), 1, 1, NoBadKindText);
    EXPECT_EQ(lists.Sections[0].size(), 2u);
    // A library that is not there adds nothing, without an error.
    lists.LoadLibraryFile(folder.File("absent.mvl"), 1, 0, NoBadKindText);
    EXPECT_EQ(lists.Sections[0].size(), 2u);
}

TEST(TSectionChoiceLists, ASectionOfUnknownMaterialStopsTheLoadingWithTheText)
{
    TTempFolder folder;
    test::WriteFixtureLibrary(folder.File("odd.mvl"), {{"A", "first"}, {"A", "odd", 7}, {"A", "after"}});
    TSectionChoiceLists lists;
    try {
        lists.LoadLibraryFile(folder.File("odd.mvl"), 1, 0, [] { return std::string("unknown material"); });
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "unknown material");
    }
    EXPECT_EQ(lists.Sections[0].size(), 1u); // the section before it stays, none after it is read
}

TEST(TSectionChoiceLists, ADamagedLibraryRaisesTheReadingError)
{
    TTempFolder folder;
    std::ofstream(folder.File("bad.mvl"), std::ios::binary) << std::string("\xF4\x01garbage", 9);
    TSectionChoiceLists lists;
    EXPECT_THROW(lists.LoadLibraryFile(folder.File("bad.mvl"), 1, 0, NoBadKindText), EInOutError);
}

TEST(SectionRecordBytes, CarryTheFireDataAndFurtherOutlinesAcross)
{
    const auto section = test::SectionWithFireData("IPE", "IPE 300");
    section->SetLibraryName("/lib/Section_Library.mvl");
    const std::vector<uint8_t> bytes = SectionToRecordBytes(*section);
    TSectie back;
    SectionFromRecordBytes(bytes.data(), bytes.size(), back);
    EXPECT_TRUE(back.IsEqualTo(section.get(), false));
    EXPECT_EQ(back.ExtraOutline(1), section->ExtraOutline(1));
    ASSERT_NE(back.GetFireResistance(), nullptr);
    EXPECT_EQ(back.GetFireResistance()->FireValue1, 30);
    EXPECT_EQ(back.GetFireResistance()->FireValues[3], 0.7);
    EXPECT_EQ(SectionToRecordBytes(back), bytes); // bit for bit

    // A cut-off record and trailing bytes are both refused.
    EXPECT_ANY_THROW(SectionFromRecordBytes(bytes.data(), bytes.size() - 1, back));
    std::vector<uint8_t> longer = bytes;
    longer.push_back(0);
    EXPECT_ANY_THROW(SectionFromRecordBytes(longer.data(), longer.size(), back));
    EXPECT_ANY_THROW(SectionFromRecordBytes(nullptr, 0, back));
}

} // namespace
} // namespace veltrik
