#include "library/SectionLibraryEditing.h"

#include <gtest/gtest.h>

#include <memory>

#include "LibraryTestRecords.h"
#include "model/TSectie.h"
#include "model/TSektieBibliotheek.h"

namespace veltrik {
namespace {

using test::AppendBar;
using test::BarSection;
using test::Section;

class SectionLibraryBarUpdate : public ::testing::Test {
protected:
    void SetUp() override
    {
        Library.AddGroup("A");
        Library.AddGroup("B");
    }
    void TearDown() override { FreeModelTables(); }

    void AddLibrarySection(int g, const TFixedSectionRecord& rec)
    {
        auto s = std::make_unique<TSectie>();
        s->FromFixedRecord(rec);
        Library.AddSection(g, std::move(s));
    }
    // The answers given, and the questions asked as "group/section".
    TSectionLibraryBarUpdate::TAskUpdate Answer(bool yes)
    {
        return [this, yes](const std::string& group, const std::string& section) {
            Asked.push_back(group + "/" + section);
            return yes;
        };
    }

    TSektieBibliotheek Library{4};
    std::vector<std::string> Asked;
};

TEST_F(SectionLibraryBarUpdate, ASectionRenameReachesTheBarsOnlyOnConfirmationInEveryGroup)
{
    const int inA = AppendBar(Section("A", "S1", 1, {100, 200}));
    const int inB = AppendBar(Section("B", "S1", 1, {100, 200}));
    const int other = AppendBar(Section("A", "S2", 1, {100, 200}));
    {
        // Cancelled: the session is dropped, the bars keep their names.
        TSectionLibraryBarUpdate cancelled;
        cancelled.RenameSection("S1", "S1 new");
    }
    EXPECT_EQ(RecordSectionName(BarSection(inA)), "S1");

    TSectionLibraryBarUpdate update;
    update.RenameSection("S1", "S1 new");
    EXPECT_EQ(update.PendingSectionName(inB), "S1 new");
    EXPECT_EQ(RecordSectionName(BarSection(inA)), "S1");
    update.Confirm(Library, Answer(false));
    EXPECT_EQ(RecordSectionName(BarSection(inA)), "S1 new");
    EXPECT_EQ(RecordSectionName(BarSection(inB)), "S1 new");
    EXPECT_EQ(RecordSectionName(BarSection(other)), "S2");
}

// Renames reach the bars in the order they were made, each over all bars: they chain (a group renamed A to
// Y and then, moved to another position by a group put before it, Y to C takes its bars to C), and a name
// one rename frees and a later one gives to another group leads each group's bars to their own group.
TEST_F(SectionLibraryBarUpdate, GroupRenamesChainInTheOrderTheyWereMade)
{
    struct TCase {
        const char* Name;
        std::vector<std::tuple<int, std::string, std::string>> Renames; // position, old, new
        std::string ABarsEndIn, BBarsEndIn;
    };
    const TCase cases[] = {
        {"A to B", {{1, "A", "B"}}, "B", "B"},
        {"B to X at 2, then A to B at 1", {{2, "B", "X"}, {1, "A", "B"}}, "B", "X"},
        {"A to Y at 1, then Y to C at 2", {{1, "A", "Y"}, {2, "Y", "C"}}, "C", "B"},
        {"A to B at 1, then B to C at 2", {{1, "A", "B"}, {2, "B", "C"}}, "C", "C"},
        {"A renamed twice", {{1, "A", "C"}, {1, "C", "D"}}, "D", "B"},
        {"rename dialog cancelled", {{1, "A", "A"}}, "A", "B"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const int a = AppendBar(Section("A", "S1", 1, {100, 200}));
        const int b = AppendBar(Section("B", "S1", 1, {100, 200}));
        TSectionLibraryBarUpdate update;
        for (const auto& [g, from, to] : c.Renames) {
            update.GroupRenameOpened(g, from);
            update.GroupRenameClosed(g, to);
        }
        update.Confirm(Library, Answer(false));
        EXPECT_EQ(RecordGroupName(BarSection(a)), c.ABarsEndIn);
        EXPECT_EQ(RecordGroupName(BarSection(b)), c.BBarsEndIn);
        FreeModelTables();
    }
}

TEST_F(SectionLibraryBarUpdate, OneQuestionPerDifferingSectionAndYesUpdatesAllItsBars)
{
    const auto library = Section("A", "S1", 1, {100, 200});
    AddLibrarySection(1, library);
    AddLibrarySection(2, Section("B", "S2", 1, {50, 60}));
    auto concrete = test::Material("beton", 3e7, 0.2, 25, 1e-5, 2);
    const int first = AppendBar(Section("A", "S1", 1, {100, 250}));
    const int second = AppendBar(Section("A", "S1", 1, {90, 90}, concrete));
    const int same = AppendBar(Section("B", "S2", 1, {50, 60}));
    TSectie object;
    BarTable[first]->SectionObject = &object;

    TSectionLibraryBarUpdate update;
    EXPECT_TRUE(update.Confirm(Library, Answer(true)));
    EXPECT_EQ(Asked, std::vector<std::string>{"A/S1"});
    for (int b : {first, second}) {
        SCOPED_TRACE(b);
        EXPECT_EQ(RecordDimension(BarSection(b), 2), 200);
        EXPECT_EQ(RawRecordMaterialName(BarSection(b)), "staal");
        EXPECT_EQ(BarTable[b]->SectionObject, nullptr);
    }
    EXPECT_EQ(RecordDimension(BarSection(same), 1), 50);
}

TEST_F(SectionLibraryBarUpdate, NoKeepsTheBarsAndOnlyTheFirstBarIsCompared)
{
    AddLibrarySection(1, Section("A", "S1", 1, {100, 200}));
    const int equal = AppendBar(Section("A", "S1", 1, {100, 200}));
    const int later = AppendBar(Section("A", "S1", 1, {100, 300}));
    TSectionLibraryBarUpdate update;
    EXPECT_FALSE(update.Confirm(Library, Answer(true)));
    EXPECT_TRUE(Asked.empty());
    EXPECT_EQ(RecordDimension(BarSection(later), 2), 300);

    BarTable[equal]->Section = Section("A", "S1", 1, {100, 250});
    TSectionLibraryBarUpdate refused;
    EXPECT_FALSE(refused.Confirm(Library, Answer(false)));
    EXPECT_EQ(Asked.size(), 1u);
    EXPECT_EQ(RecordDimension(BarSection(equal), 2), 250);
}

} // namespace
} // namespace veltrik
