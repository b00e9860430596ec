// The load groups of a new project are the same whichever way the project is new: the program's start,
// File > New after another project, and a new project saved and opened again; a save and an open change
// none of what the engineer set; and generating the combinations again gives the same set, not a second
// one beside it, also after the project was opened again.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "MainWindowStart.h"
#include "ModelTableFixtures.h"
#include "base/Real48.h"
#include "input/LoadGroupDialogData.h"
#include "input/forms/TCombinatiesForm.h"
#include "input/forms/TSoortCombinatieForm.h"
#include "model/FileState.h"
#include "model/NationalCodeDefaults.h"
#include "model/TCombinaties.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "project/StructureActions.h"

namespace veltrik {
namespace {
using namespace test;

// What differs between two load-group states, field by field; empty when they are the same.
std::string LoadGroupDifferences(const TLoadGroupDialogData& A, const TLoadGroupDialogData& B)
{
    std::ostringstream out;
    for (int g = 0; g < LoadGroupTableSize; ++g) {
        const TLoadGroupRow& a = A.Rows[static_cast<size_t>(g)];
        const TLoadGroupRow& b = B.Rows[static_cast<size_t>(g)];
        const auto field = [&](const char* name, const auto& x, const auto& y) {
            if (!(x == y))
                out << "group " << g << " " << name << ": " << x << " / " << y << "\n";
        };
        field("name", a.Name, b.Name);
        field("kind", a.Kind, b.Kind);
        field("category", int{a.Category}, int{b.Category});
        for (size_t f = 0; f < a.Factors.size(); ++f)
            field("factor", a.Factors[f], b.Factors[f]);
        field("switched off", a.SwitchedOff, b.SwitchedOff);
        field("compatible with next", a.CompatibleWithNext, b.CompatibleWithNext);
        field("mass factor", a.MassFactor, b.MassFactor);
        field("mass excluded", a.MassExcluded, b.MassExcluded);
    }
    if (A.SeismicCode != B.SeismicCode)
        out << "seismic code: " << A.SeismicCode << " / " << B.SeismicCode << "\n";
    if (A.CombinationCode != B.CombinationCode)
        out << "combination code: " << A.CombinationCode << " / " << B.CombinationCode << "\n";
    return out.str();
}

// A node load in load group Group (1..50), so that the group counts as used.
void PutNodeLoadInGroup(int32_t Node, int32_t Group)
{
    TNodeLoadItemData item{};
    item.Kind = 'P';
    item.ValueX = DoubleToReal48(1.0);
    AppendToChain(NodeTable[Node]->LoadChain[static_cast<size_t>(Group - 1)], item);
}

std::vector<std::string> GeneratedSetNames()
{
    std::vector<std::string> names;
    for (int32_t i = 1; i <= CurrentCombinaties->Count(); ++i)
        names.push_back(CurrentCombinaties->GetCombination(i)->Name);
    return names;
}

class NewProjectLoadGroups : public TMainWindowFixture {
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        Messages.Clear();
    }
    // Save As from a changed project, as after the edits that are to be saved.
    void SaveAs(const std::string& File)
    {
        ModelChanged = true;
        TMainWindowFixture::SaveAs(File);
    }
    // The generation of the combinations window with the load-group combinations, ULS fundamental, SLS
    // characteristic and SLS quasi-permanent chosen in its dialog.
    void Generate()
    {
        TCombinatiesForm window(Window.get());
        window.RunGenerationDialog = [](TSoortCombinatieForm& d) {
            for (const char* box : {"LastenGroepenBox", "UGTBox", "GGTZCBox", "GGTQPBox"})
                d.findChild<QCheckBox*>(box)->setChecked(true);
            for (const char* box : {"GGTFCBox", "UGTACBox"})
                d.findChild<QCheckBox*>(box)->setChecked(false);
            d.accept();
            return d.result() == QDialog::Accepted;
        };
        window.GenereerCombinatiesActionExecute();
    }
    TRecordingMessageUi Messages;
};

// Every way to a new project gives the same load groups, each of a kind the dialog names, the imposed
// loads in all combinations; and what the engineer set in the load-group dialog comes back from the file
// field by field.
TEST_F(NewProjectLoadGroups, StartNewAndOpenGiveTheSameLoadGroupsAndASaveKeepsEveryField)
{
    const TLoadGroupDialogData atStart = LoadGroupDialogDataFromModel();
    for (int g = 0; g < LoadGroupTableSize; ++g) {
        SCOPED_TRACE(g);
        const int16_t kind = atStart.Rows[static_cast<size_t>(g)].Kind;
        EXPECT_GE(kind, LoadGroupKindFirst);
        EXPECT_LE(kind, LoadGroupKindLast);
        EXPECT_NE(LoadGroupKindName(kind), std::to_string(kind)) << "a kind without a name";
    }
    EXPECT_EQ(atStart.Rows[0].Kind, 1);
    EXPECT_EQ(atStart.Rows[2].Kind, 2) << "imposed loads: all combinations";
    EXPECT_EQ(atStart.Rows[2].Name, "Imposed load");

    // A project of the engineer's before New.
    TLoadGroupDialogData own = atStart;
    own.Rows[2].Name = "Office floor";
    own.Rows[2].Kind = 1;
    own.Rows[3].Kind = 3;
    own.Rows[4].SwitchedOff = true;
    own.Rows[5].CompatibleWithNext = false;
    own.Rows[2].MassFactor = 0.3;
    own.Rows[6].MassExcluded = true;
    // Factors of the engineer's own: an imposed load at 1.6 with psi0 0.5, a wind at 1.4.
    own.Rows[2].Factors[0] = 1.6;
    own.Rows[2].Factors[4] = 0.5;
    own.Rows[3].Factors[0] = 1.4;
    ASSERT_TRUE(ApplyLoadGroupDialogData(own));
    ASSERT_EQ(LoadGroupDifferences(LoadGroupDialogDataFromModel(), own), "");
    New();
    EXPECT_EQ(LoadGroupDifferences(LoadGroupDialogDataFromModel(), atStart), "") << "after New";

    const std::string fresh = Dir.File("fresh.hqx");
    SaveAs(fresh);
    EXPECT_EQ(LoadGroupDifferences(LoadGroupDialogDataFromModel(), atStart), "") << "after Save as";
    ASSERT_TRUE(ApplyLoadGroupDialogData(own));
    New();
    Open(fresh);
    EXPECT_EQ(LoadGroupDifferences(LoadGroupDialogDataFromModel(), atStart), "") << "a new project opened again";

    ASSERT_TRUE(ApplyLoadGroupDialogData(own));
    const std::string mine = Dir.File("mine.hqx");
    SaveAs(mine);
    New();
    Open(mine);
    EXPECT_EQ(LoadGroupDifferences(LoadGroupDialogDataFromModel(), own), "") << "the engineer's project opened again";
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;
}

// A project that an earlier start-up left with kinds of 0 (a kind the dialog does not name) opens with its
// groups always together, as they acted; the kinds the engineer chose stay.
TEST_F(NewProjectLoadGroups, AKindThatNamesNothingOpensAsAlwaysTogether)
{
    // The dialog's OK took the live kinds into the family's table as well.
    TLoadGroupDialogData zeros = LoadGroupDialogDataFromModel();
    for (TLoadGroupRow& row : zeros.Rows)
        row.Kind = 0;
    zeros.Rows[2].Kind = 2;
    zeros.Rows[7].Kind = 3;
    ASSERT_TRUE(ApplyLoadGroupDialogData(zeros));
    const std::string file = Dir.File("kinds.hqx");
    SaveAs(file);
    New();
    Open(file);
    for (int g = 0; g < LoadGroupTableSize; ++g)
        EXPECT_EQ(LoadGroupKinds[g], g == 2 ? 2 : g == 7 ? 3 : 1) << "group " << g;
}

// A plane row of three nodes with loads in the self weight, the imposed group and the first wind group.
// The code's rules give, for the family of the program's start (ENV 1991, the self weight permanent at
// 1.35 / 1.0, the imposed loads in all combinations at 1.5 / 0 with psi0 0.7, psi2 0.3, the wind at
// 1.5 / 0 with psi0 0.6, psi2 0):
// - the load-group combinations: self weight, imposed load, wind 1: 3;
// - ULS: led by the imposed loads and by the wind: 2; each also with the self weight at 1.0: 4; the
//   one led by the imposed loads and the two like it also without the wind (the wind as leader has no
//   favourable value): 6;
// - SLS characteristic: led by the imposed loads and by the wind (the self weight is 1.0 / 1.0): 2; the
//   one led by the imposed loads also without the wind: 3;
// - SLS quasi-permanent: the self weight with the imposed loads at psi2, the wind at psi2 = 0: 1.
// 13 in all, and so many again after a second generation, after a save and an open, and after the
// regeneration by code.
TEST_F(NewProjectLoadGroups, GeneratingAgainGivesTheSameSetAlsoAfterTheProjectWasOpenedAgain)
{
    AddRowToLiveModel(3, 0.0);
    Fix(1);
    PutNodeLoadInGroup(2, 2);
    PutNodeLoadInGroup(3, 5);
    const int32_t handCount = 3 + 6 + 3 + 1;

    Generate();
    const std::vector<std::string> first = GeneratedSetNames();
    ASSERT_EQ(CurrentCombinaties->Count(), handCount) << ::testing::PrintToString(first);
    int32_t uls = 0, characteristic = 0, quasiPermanent = 0;
    for (const std::string& name : first) {
        uls += name.starts_with("ULS ");
        characteristic += name.starts_with("SLS CH ");
        quasiPermanent += name.starts_with("SLS QP ");
    }
    EXPECT_EQ(uls, 6);
    EXPECT_EQ(characteristic, 3);
    EXPECT_EQ(quasiPermanent, 1);

    Generate();
    EXPECT_EQ(GeneratedSetNames(), first) << "generated twice";

    const std::string file = Dir.File("generated.hqx");
    SaveAs(file);
    New();
    Open(file);
    ASSERT_EQ(GeneratedSetNames(), first) << "opened again";
    Generate();
    EXPECT_EQ(GeneratedSetNames(), first) << "generated again after the open";

    ExecuteStructureAction(GetGeometryCollection().ActiveWindow(), "MaakCombinaties");
    EXPECT_EQ(CurrentCombinaties->Count(), handCount) << ::testing::PrintToString(GeneratedSetNames());
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;
}

} // namespace
} // namespace veltrik
