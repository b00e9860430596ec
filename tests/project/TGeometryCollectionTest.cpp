#include "project/TGeometryCollection.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../model/ModelFixture.h"
#include "TestEnvironment.h"
#include "analysis/ResultsState.h"
#include "base/BlockFile.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "concrete/ConcreteDesignSettings.h"
#include "model/ConcreteStrength.h"
#include "model/NationalCodeDefaults.h"
#include "model/SectionCharacteristics.h"
#include "model/FileState.h"
#include "model/ModelBlockSettings.h"
#include "model/TAnalyseModel.h"
#include "model/TCombinaties.h"
#include "model/UndoSnapshot.h"
#include "analysis/ResultSeriesNames.h"
#include "analysis/TResultaten.h"
#include "analysis/ResultWorkArrays.h"
#include "codes/SteelResultBlock.h"
#include "design/TStavenGroeperenDoorbuiging.h"
#include "project/TBeam.h"

namespace veltrik {
namespace {

class ProjectList : public test::ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        ResetModelBlockSettings();
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        CurrentLanguage = lngEnglish;
        ResultsAvailable = false;
        MemberChecksDone = ReinforcementDesignDone = false;
        ResetConcreteDesignSettings();
        InitProjectStructures();
    }
    void TearDown() override
    {
        FreeProjectStructures();
        ModelFixture::TearDown();
    }

    static TGeometryCollection& List() { return GetGeometryCollection(); }

    // Structure k: k + 1 nodes on a line at height k, bars between them, a node load of k kN in group k.
    static void BuildStructure(int k)
    {
        for (int i = 0; i <= k; ++i)
            AddNode(i, k);
        for (int i = 1; i <= k; ++i)
            AddBar(i, i + 1, nullptr);
        TNodeLoadItemData load{};
        load.Kind = 'p';
        load.ValueY = DoubleToReal48(-k);
        AppendToChain(NodeTable[1]->LoadChain[k - 1], load);
    }

    static void ExpectStructure(int k)
    {
        SCOPED_TRACE("structure " + std::to_string(k));
        ASSERT_EQ(NodeCount, k + 1);
        ASSERT_EQ(BarCount, k);
        EXPECT_EQ(NodeTable[1]->Y, k);
        EXPECT_EQ(BarTable[k]->EndNode, k + 1);
        ASSERT_NE(NodeTable[1]->LoadChain[k - 1], nullptr);
        EXPECT_EQ(Real48ToDouble(NodeTable[1]->LoadChain[k - 1]->ValueY), -k);
    }

    // Three structures, structure 3 live.
    static void BuildThree()
    {
        BuildStructure(1);
        List().AddStructure(DefaultStructureName(2));
        BuildStructure(2);
        List().AddStructure(DefaultStructureName(3));
        BuildStructure(3);
    }

    static std::vector<int32_t> WindowNumbers()
    {
        std::vector<int32_t> numbers;
        for (int32_t i = 1; i <= List().Count(); ++i)
            numbers.push_back(List().GetWindow(i)->GetStructureNumber());
        return numbers;
    }
};

TEST_F(ProjectList, ResetHoldsOneEmptyLiveStructure)
{
    BuildStructure(2);
    List().Reset();
    EXPECT_EQ(List().Count(), 1);
    EXPECT_EQ(List().ActiveIndex(), 1);
    EXPECT_EQ(List().ActiveGeometry()->GetName(), "Structure 1");
    EXPECT_EQ(NodeCount, 0);
    EXPECT_EQ(BarCount, 0);
    EXPECT_EQ(List().GetGeometry(0), nullptr);
    EXPECT_EQ(List().GetGeometry(2), nullptr);
    EXPECT_EQ(List().GetWindow(2), nullptr);
    List().SetActiveIndex(5);
    EXPECT_EQ(List().ActiveIndex(), -1);
}

TEST_F(ProjectList, SwitchingKeepsEveryStructuresNodesBarsAndLoads)
{
    BuildThree();
    for (int k : {1, 3, 2, 2, 1, 3}) {
        List().SwitchTo(k, false);
        EXPECT_EQ(List().ActiveIndex(), k);
        ExpectStructure(k);
    }
    List().SwitchTo(0, false);
    List().SwitchTo(4, false);
    EXPECT_EQ(List().ActiveIndex(), 3);
    ExpectStructure(3);
}

// The live structure's snapshot is stored only on a switch or a save: the flags of a run that ended since
// count for the live structure all the same (the check palette appears with them).
TEST_F(ProjectList, TheLiveStructuresNewResultsCountBeforeItIsStored)
{
    BuildStructure(1);
    List().AddStructure("B");
    ASSERT_FALSE(List().AnyHasMemberCheckResults());
    ASSERT_FALSE(List().AnyHasReinforcementResults());
    MemberChecksDone = true;
    EXPECT_TRUE(List().AnyHasMemberCheckResults());
    EXPECT_FALSE(List().AnyHasReinforcementResults());
    ReinforcementDesignDone = true;
    EXPECT_TRUE(List().AnyHasReinforcementResults());
    MemberChecksDone = false;
    ReinforcementDesignDone = false;
    EXPECT_FALSE(List().AnyHasMemberCheckResults());
    EXPECT_FALSE(List().AnyHasReinforcementResults());
}

TEST_F(ProjectList, ResultFlagsAndUndoStateTravelWithTheirStructure)
{
    BuildStructure(1);
    ResultsAvailable = true;
    MemberChecksDone = true;
    UndoActionCode = -3;
    UndoAvailable = 1;
    List().AddStructure("B");
    EXPECT_FALSE(ResultsAvailable);
    EXPECT_FALSE(MemberChecksDone);
    EXPECT_EQ(UndoActionCode, 0);
    EXPECT_TRUE(List().AnyHasResults());
    EXPECT_TRUE(List().AnyHasMemberCheckResults());
    EXPECT_FALSE(List().AnyHasReinforcementResults());
    List().SwitchTo(1, false);
    EXPECT_TRUE(ResultsAvailable);
    EXPECT_TRUE(MemberChecksDone);
    EXPECT_EQ(UndoActionCode, -3);
    EXPECT_EQ(UndoAvailable, 1);
}

TEST_F(ProjectList, ForEachStructureRunsInOrderAndEndsOnTheActiveOne)
{
    BuildThree();
    List().SwitchTo(2, false);
    std::vector<int32_t> seen;
    List().ForEachStructure([&] {
        seen.push_back(BarCount);
        EXPECT_EQ(List().ActiveIndex(), 2);
        // What the routine changes stays with the structure.
        NodeTable[1]->Z = 10.0 * BarCount;
    });
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(List().ActiveIndex(), 2);
    ExpectStructure(2);
    EXPECT_EQ(NodeTable[1]->Z, 20.0);
    List().SwitchTo(3, false);
    EXPECT_EQ(NodeTable[1]->Z, 30.0);
}

// A visit of every structure (the check of all structures before each analysis) gives the live bars back
// their section objects: a polygon section has its outline nowhere else, and a lighting pole's check
// reads its dimensions from it.
TEST_F(ProjectList, ForEachStructureGivesTheLiveBarsTheirSectionObjectsBack)
{
    AddLine(2);
    Register(1, "A", 100, 200);
    List().AddStructure("B");
    List().SwitchTo(1, false);
    TSectie* section = AnalyseModel->Section(1);
    ASSERT_EQ(BarTable[1]->SectionObject, section);
    List().ForEachStructure([] {});
    EXPECT_EQ(BarTable[1]->SectionObject, section);
    EXPECT_THROW(List().ForEachStructure([] { throw std::runtime_error("a visit that fails"); }),
                 std::runtime_error);
    EXPECT_EQ(BarTable[1]->SectionObject, section);
}

TEST_F(ProjectList, DeletingRenumbersWindowsAndKeepsTheLiveStructure)
{
    struct Case {
        const char* name;
        int32_t active;
        int32_t deleted;
        int32_t liveAfter; // the structure (by its build number) live afterwards
        int32_t activeAfter;
    };
    const Case cases[] = {
        {"the first while active: the second becomes live as number 1", 1, 1, 2, 1},
        {"one before the active one", 3, 1, 3, 2},
        {"the active last one: the one before becomes live", 3, 3, 2, 2},
        {"one after the active one", 1, 2, 1, 1},
        {"out of range", 2, 4, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        List().Reset();
        BuildThree();
        List().SwitchTo(c.active, false);
        List().DeleteStructure(c.deleted);
        EXPECT_EQ(List().ActiveIndex(), c.activeAfter);
        ExpectStructure(c.liveAfter);
        const size_t count = c.deleted <= 3 ? 2u : 3u;
        std::vector<int32_t> expected;
        for (size_t i = 1; i <= count; ++i)
            expected.push_back(static_cast<int32_t>(i));
        EXPECT_EQ(WindowNumbers(), expected);
    }
}

TEST_F(ProjectList, DeletingTheOnlyStructureLeavesANewEmptyOne)
{
    BuildStructure(2);
    List().ActiveGeometry()->SetName("Old");
    TStructureW* old = List().GetWindow(1);
    List().DeleteStructure(1);
    ASSERT_EQ(List().Count(), 1);
    EXPECT_EQ(List().ActiveIndex(), 1);
    EXPECT_EQ(List().ActiveGeometry()->GetName(), "Structure 1");
    EXPECT_NE(List().GetWindow(1), old);
    EXPECT_EQ(List().GetWindow(1)->GetStructureNumber(), 1);
    EXPECT_EQ(NodeCount, 0);
}

TEST_F(ProjectList, TheListStopsAtTwentyAndTheLiveBarsKeepTheirSections)
{
    for (int i = 2; i <= MaxStructures; ++i)
        List().AddStructure(DefaultStructureName(i));
    ASSERT_EQ(List().Count(), MaxStructures);
    AddLine(2);
    TSectie* section = Register(1, "A", 100, 200);
    List().AddStructure("one too many");
    List().AppendStructure("one too many");
    EXPECT_EQ(List().Count(), MaxStructures);
    EXPECT_EQ(List().ActiveIndex(), MaxStructures);
    // Storing the structure must not hand the live bar a section owned by the window's copy.
    EXPECT_EQ(BarTable[1]->SectionObject, section);
    EXPECT_EQ(AnalyseModel->Section(1), section);
}

TEST_F(ProjectList, SectionsFollowTheirStructureThroughASwitch)
{
    AddLine(2);
    Register(1, "A", 100, 200);
    List().AddStructure("B");
    EXPECT_EQ(AnalyseModel->SectionCount(), 0);
    List().SwitchTo(1, false);
    ASSERT_EQ(AnalyseModel->SectionCount(), 1);
    EXPECT_EQ(BarTable[1]->SectionObject, AnalyseModel->Section(1));
    EXPECT_EQ(AnalyseModel->Section(1)->GetName(), "A");
}

TEST_F(ProjectList, SwitchWithKeepScreenLeavesTheViewState)
{
    BuildStructure(1);
    ModelViewState.DataWindowKind = 4;
    List().AddStructure("B");
    ModelViewState.DataWindowKind = 6;
    List().SwitchTo(1, true);
    ExpectStructure(1);
    EXPECT_EQ(ModelViewState.DataWindowKind, 6);
    List().SwitchTo(2, false);
    List().SwitchTo(1, false);
    EXPECT_EQ(ModelViewState.DataWindowKind, 4);
}

TEST_F(ProjectList, StructureSettingsBlock)
{
    test::TTempFolder folder;
    TGeometry g(true);
    g.StructureKind = RepeatingStructure;
    g.RepeatCount = 7;
    g.RepeatSpacing = 4.5;
    g.DeflectionLimit = 250;
    g.DeflectionOK = false;
    {
        BlockFile f;
        f.OpenWrite(folder.File("s.bin"));
        g.WriteDesignSettings(f);
        f.Close();
    }
    {
        BlockFile f;
        f.OpenRead(folder.File("s.bin"));
        EXPECT_EQ(f.Size(), 4 + 4 + 4 + 8 + 8 + 1);
        // Little-endian, fixed-width, in this order: version 102 (int32), kind (int32), repeat count
        // (int32), width (double), deflection limit (double), deflection OK (byte).
        std::ifstream raw(folder.File("s.bin"), std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(raw), std::istreambuf_iterator<char>()};
        ASSERT_EQ(bytes.size(), 29u);
        const std::vector<uint8_t> head{102, 0, 0, 0, 2, 0, 0, 0, 7, 0, 0, 0};
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 12), head);
        // 4.5 = 0x4012000000000000, 250 = 0x406F400000000000
        const std::vector<uint8_t> spacing{0, 0, 0, 0, 0, 0, 0x12, 0x40};
        const std::vector<uint8_t> limit{0, 0, 0, 0, 0, 0x40, 0x6F, 0x40};
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 12, bytes.begin() + 20), spacing);
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 20, bytes.begin() + 28), limit);
        EXPECT_EQ(bytes[28], 0);
        TGeometry h(true);
        h.ReadDesignSettings(f);
        EXPECT_EQ(h.StructureKind, RepeatingStructure);
        EXPECT_EQ(h.RepeatCount, 7);
        EXPECT_EQ(h.RepeatSpacing, 4.5);
        EXPECT_EQ(h.DeflectionLimit, 250);
        EXPECT_FALSE(h.DeflectionOK);
    }
    {
        // A version-100 block ends after the spacing: the deflection fields keep their values.
        BlockFile f;
        f.OpenWrite(folder.File("old.bin"));
        WriteIntegerToFile(f, 100);
        WriteIntegerToFile(f, 3);
        WriteIntegerToFile(f, 2);
        WriteDoubleToFile(f, 6.0);
        f.Close();
        f.OpenRead(folder.File("old.bin"));
        TGeometry h(true);
        h.ReadDesignSettings(f);
        EXPECT_EQ(h.StructureKind, ConcreteSlab);
        EXPECT_EQ(h.RepeatSpacing, 6.0);
        EXPECT_EQ(h.DeflectionLimit, 200.0);
        EXPECT_TRUE(h.DeflectionOK);
        EXPECT_EQ(f.Remaining(), 0);
    }
}

TEST_F(ProjectList, OrientationOfTheNodes)
{
    struct Case {
        const char* name;
        std::vector<TVector3> nodes;
        int32_t orientation;
        bool flat;
    };
    const Case cases[] = {
        {"no nodes", {}, 1, true},
        {"y constant", {{0, 1, 0}, {5, 1, 2}}, 1, false},
        {"x constant", {{2, 0, 0}, {2, 3, 4}}, 2, false},
        {"x and y vary in the plane z = 0", {{0, 0, 0}, {1, 2, 0}}, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStructureModel();
        for (const TVector3& p : c.nodes)
            AddNode(p.x, p.y, p.z);
        TGeometry g(false);
        g.StoreFromModel();
        EXPECT_EQ(g.ComputeOrientation(), c.flat);
        EXPECT_EQ(g.GetOrientation(), c.orientation);
        EXPECT_EQ(g.NodeCount(), static_cast<int32_t>(c.nodes.size()));
    }
}

namespace {
// The tables as bytes: every record's file image, its section object and its load chains.
std::vector<uint8_t> TableImage()
{
    std::vector<uint8_t> image;
    auto put = [&image](const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        image.insert(image.end(), b, b + n);
    };
    put(&NodeCount, sizeof NodeCount);
    for (int32_t i = 1; i <= NodeCount; ++i) {
        put(static_cast<const TNodeData*>(NodeTable[i]), sizeof(TNodeData));
        for (const TNodeLoadItem* chain : NodeTable[i]->LoadChain) {
            for (const TNodeLoadItem* item = chain; item; item = item->Next)
                put(static_cast<const TNodeLoadItemData*>(item), sizeof(TNodeLoadItemData));
            image.push_back(0xEE);
        }
    }
    put(&BarCount, sizeof BarCount);
    for (int32_t i = 1; i <= BarCount; ++i) {
        put(static_cast<const TBarData*>(BarTable[i]), sizeof(TBarData));
        put(&BarTable[i]->SectionObject, sizeof(TSectie*));
        for (const TBarLoadItem* chain : BarTable[i]->LoadChain) {
            for (const TBarLoadItem* item = chain; item; item = item->Next)
                put(static_cast<const TBarLoadItemData*>(item), sizeof(TBarLoadItemData));
            image.push_back(0xEE);
        }
    }
    return image;
}

// Structure k of BuildStructure with what else a store and restore carry: a bar load, springs, a tie rod,
// a hinge, a one-sided support.
void AddVariety(int k)
{
    TBarLoadItemData load{};
    load.Kind = 'Y';
    load.Value3 = DoubleToReal48(2.5 * k);
    load.Value4 = DoubleToReal48(k);
    AppendToChain(BarTable[1]->LoadChain[k], load);
    NodeTable[k + 1]->Support[1] = 1234.5;
    NodeTable[k + 1]->OneSided[2] = 1;
    NodeTable[1]->Support[0] = SupportRestrained;
    BarTable[k]->TieRod = 1;
    BarTable[1]->BendingReleaseZ[1] = 0.0;
    BarTable[1]->RotationAngle = 0.25 * k;
}
} // namespace

// A store loads the objects the snapshot already holds, and a restore makes the records the tables hold
// new in place: the tables come back exactly as stores and restores with new objects and records give them,
// whatever the structures held before.
TEST_F(ProjectList, StoresAndRestoresOverHeldObjectsGiveWhatNewOnesGive)
{
    for (const auto& [before, after] : std::vector<std::pair<int, int>>{{3, 2}, {2, 4}, {3, 3}}) {
        SCOPED_TRACE(std::to_string(before) + " then " + std::to_string(after));
        FreeModelTables();
        BuildStructure(before);
        AddVariety(before);
        TGeometry reused(true), fresh(true);
        reused.StoreFromModel();
        reused.RestoreToModel(); // over the records the tables hold
        FreeModelTables();
        BuildStructure(after);
        AddVariety(after);
        const std::vector<uint8_t> built = TableImage();
        reused.StoreFromModel(); // over the objects of the first store
        reused.RestoreToModel();
        const std::vector<uint8_t> overHeld = TableImage();
        fresh.StoreFromModel();
        FreeModelTables();
        fresh.RestoreToModel(); // into empty tables: every record new
        EXPECT_EQ(TableImage(), overHeld);
        // Restoring the first structure over the second's records leaves no trace of the second.
        FreeModelTables();
        BuildStructure(before);
        AddVariety(before);
        const std::vector<uint8_t> first = TableImage();
        TGeometry one(true);
        one.StoreFromModel();
        FreeModelTables();
        one.RestoreToModel();
        const std::vector<uint8_t> firstNew = TableImage();
        FreeModelTables();
        BuildStructure(after);
        AddVariety(after);
        one.RestoreToModel();
        EXPECT_EQ(TableImage(), firstNew);
        if (before != after) {
            EXPECT_NE(built, first);
        }
    }
}

TEST_F(ProjectList, StoreKeepsDesignTypesAndSetsDeflectionOkWithoutResults)
{
    TDesignTypeRecord t{};
    t.Name[0] = 4;
    std::memcpy(t.Name + 1, "Beam", 4);
    t.TypeNumber = 12;
    t.Colour = 0x00FF00;
    MemberDesignSettings.DesignTypes = {t};
    TGeometry g(true);
    g.DeflectionOK = false;
    g.StoreFromModel();
    EXPECT_TRUE(g.DeflectionOK);
    MemberDesignSettings.DesignTypes.clear();
    g.RestoreToModel();
    ASSERT_EQ(MemberDesignSettings.DesignTypes.size(), 1u);
    EXPECT_EQ(std::memcmp(&MemberDesignSettings.DesignTypes[0], &t, sizeof t), 0);
}

TEST_F(ProjectList, EachStructureKeepsItsOwnTimberValues)
{
    // kmod, gamma M, f_t,0,k, f_c,0,k, f_m,k, f_v,k, E, G: custom values (no class) and C24 with gamma M
    // 1.25 both come back as they were, not as the class C14 of "no class".
    const std::array<double, 8> custom = {0.7, 1.3, 9, 15, 17, 1.9, 7.5e6, 4.6e5};
    const std::array<double, 8> c24 = {0.8, 1.25, 14, 21, 24, 2.5, 1.1e7, 6.9e5};
    TGeometry first(true), second(true);
    MemberDesignSettings.Timber = custom;
    first.StoreFromModel();
    MemberDesignSettings.Timber = c24;
    second.StoreFromModel();
    first.RestoreToModel();
    EXPECT_EQ(MemberDesignSettings.Timber, custom);
    second.RestoreToModel();
    EXPECT_EQ(MemberDesignSettings.Timber, c24);

    TGeometry copy(true);
    copy.Assign(first);
    copy.RestoreToModel();
    EXPECT_EQ(MemberDesignSettings.Timber, custom);

    // A structure never taken from the model leaves the values in force alone.
    TGeometry fresh(true);
    fresh.RestoreToModel();
    EXPECT_EQ(MemberDesignSettings.Timber, custom);
}

TEST_F(ProjectList, EachStructureKeepsItsOwnCombinations)
{
    auto c = std::make_unique<TCombinatie>();
    c->Name = "mine";
    CurrentCombinaties->AddCombination(std::move(c), false, false, false);
    TGeometry g(true), next(true);
    g.StoreFromModel();
    // Still live, the structure works on its own list.
    ASSERT_EQ(CurrentCombinaties->Count(), 1);
    EXPECT_EQ(g.StoredCombinations(), CurrentCombinaties.get());
    next.RestoreToModel();
    EXPECT_EQ(CurrentCombinaties->Count(), 0); // the next structure starts without them
    next.StoreFromModel();
    g.RestoreToModel();
    ASSERT_EQ(CurrentCombinaties->Count(), 1);
    EXPECT_EQ(CurrentCombinaties->GetCombination(1)->Name, "mine");
    EXPECT_EQ(next.StoredCombinations()->Count(), 0);
}

// A report stores the active structure and so does the command that runs it, and an edit stores the
// structure it leaves live: however often it is stored, it keeps its combinations, also those the engineer
// makes while it stays live, and never takes another structure's.
TEST_F(ProjectList, AStructureStoredTwiceKeepsItsCombinations)
{
    const auto names = [] {
        std::vector<std::string> n;
        for (int32_t i = 1; i <= CurrentCombinaties->Count(); ++i)
            n.push_back(CurrentCombinaties->GetCombination(i)->Name);
        return n;
    };
    auto c = std::make_unique<TCombinatie>();
    c->Name = "mine";
    CurrentCombinaties->AddCombination(std::move(c), false, false, false);
    TGeometry g(true), other(true);
    g.StoreFromModel();
    g.StoreFromModel();
    EXPECT_EQ(names(), std::vector<std::string>{"mine"}) << "stored twice, the live structure lost its list";
    g.RestoreToModel();
    EXPECT_EQ(names(), std::vector<std::string>{"mine"});
    // Combinations made while it stays live after a store are its own.
    g.StoreFromModel();
    auto made = std::make_unique<TCombinatie>();
    made->Name = "new";
    CurrentCombinaties->AddCombination(std::move(made), false, false, false);
    g.StoreFromModel();
    other.RestoreToModel();
    EXPECT_EQ(names(), std::vector<std::string>{});
    other.StoreFromModel();
    g.RestoreToModel();
    EXPECT_EQ(names(), (std::vector<std::string>{"mine", "new"}));
    // Another structure made live and stored back while this one's list was live leaves it whole: the walk
    // of a report over the structures.
    other.RestoreToModel();
    other.StoreFromModel();
    g.RestoreToModel();
    EXPECT_EQ(names(), (std::vector<std::string>{"mine", "new"}));
}

TEST_F(ProjectList, CopyBeforeItsSourceMakesTheCopyLiveAndMovesTheSource)
{
    BuildThree();
    List().SwitchTo(2, false);
    ResultsAvailable = true;
    Register(1, "S", 100, 100);
    ModelViewState.DataWindowKind = 5;
    // Switching away keeps the window's view state as the window holds it; the window takes it itself.
    List().ActiveWindow()->GetScreensettings().SaveFromGlobals(BarTable, BarCount, true, false);
    List().ActiveGeometry()->RepeatSpacing = 3.5;
    List().ActiveWindow()->GetScreensettings().SetLineCount(1);
    List().ActiveWindow()->GetScreensettings().SetLine(1, "note");
    List().SwitchTo(1, false);
    ModelViewState.DataWindowKind = 1;

    List().CopyStructure(2, 1, "Copy");
    ASSERT_EQ(List().Count(), 4);
    EXPECT_EQ(List().ActiveIndex(), 1);
    EXPECT_EQ(WindowNumbers(), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(List().GetGeometry(1)->GetName(), "Copy");
    EXPECT_EQ(List().GetGeometry(3)->GetName(), "Structure 2");
    ExpectStructure(2);
    EXPECT_FALSE(ResultsAvailable) << "a copy has no results";
    EXPECT_EQ(List().ActiveGeometry()->RepeatSpacing, 3.5);
    EXPECT_EQ(ModelViewState.DataWindowKind, 5);
    EXPECT_EQ(List().ActiveWindow()->GetScreensettings().GetLine(1), "note");
    ASSERT_EQ(AnalyseModel->SectionCount(), 1);
    EXPECT_EQ(BarTable[1]->SectionObject, AnalyseModel->Section(1));

    List().SwitchTo(3, false);
    ExpectStructure(2);
    EXPECT_TRUE(ResultsAvailable);
    List().SwitchTo(2, false);
    ExpectStructure(1);

    List().CopyStructure(9, 1, "none");
    List().CopyStructure(1, 6, "none");
    EXPECT_EQ(List().Count(), 4);
}

TEST_F(ProjectList, AssignCopiesTheStructureButNotItsResultsOrUndo)
{
    BuildStructure(2);
    ResultsAvailable = true;
    UndoActionCode = 4;
    TGeometry source(true);
    source.StoreFromModel();
    source.SetName("S");
    source.StructureKind = ConcreteSlab;
    source.DeflectionLimit = 300;
    source.DeflectionCombination = 1;
    TGeometry copy(true);
    copy.Assign(source);
    EXPECT_EQ(copy.GetName(), "S");
    EXPECT_EQ(copy.StructureKind, ConcreteSlab);
    EXPECT_EQ(copy.DeflectionLimit, 300);
    EXPECT_EQ(copy.DeflectionCombination, 0);
    EXPECT_EQ(copy.NodeCount(), 3);
    EXPECT_EQ(copy.BarCount(), 2);
    EXPECT_EQ(copy.GetNodePosition(3).x, 2.0);
    EXPECT_EQ(copy.GetBar(2)->EndNode(), 3);
    EXPECT_EQ(copy.GetBar(3), nullptr);
    EXPECT_FALSE(copy.HasResults());
    copy.RestoreToModel();
    ExpectStructure(2);
    EXPECT_FALSE(ResultsAvailable);
    EXPECT_EQ(UndoActionCode, 0);
}

// A structure that never had concrete settings of its own takes the defaults that follow from fck, fyk
// and the concrete code of the national code mode.
TEST_F(ProjectList, ANewStructureTakesTheConcreteDefaultsOfTheCodeMode)
{
    struct Case {
        uint8_t mode;
        int16_t code;
        double ecm;
    };
    const Case cases[] = {
        {4, 9, 28500.0},                               // 250 fck + 22250
        {2, 10, 31000.0},                              // 22 ((fck + 8) / 10)^0.3 = 31.5, Table 3.1: 31 kN/mm²
        {0, 1, 9500.0 * SignedPower(33.0, 1.0 / 3.0)}, // 9500 (fck + 8)^(1/3)
    };
    const uint8_t mode = NationalCodeMode;
    const int16_t code = DesignCodeNumber;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ConcretePartialFactor = 1.2;
        CreepCoefficient = 3.0;
        TGeometry g(true);
        NationalCodeMode = c.mode;
        g.RestoreToModel();
        EXPECT_EQ(DesignCodeNumber, c.code);
        EXPECT_EQ(ConcreteFck, 25.0);
        EXPECT_EQ(ConcreteCover, 35.0);
        EXPECT_DOUBLE_EQ(ConcretePartialFactor, 1.5);
        EXPECT_DOUBLE_EQ(ConcreteModulus, c.ecm);
        EXPECT_DOUBLE_EQ(ConcreteFcd, 25.0 / 1.5);
        EXPECT_DOUBLE_EQ(ReinforcementFyd, 500.0 / 1.15);
        EXPECT_DOUBLE_EQ(MinReinforcementRatio, 0.0015);
        EXPECT_DOUBLE_EQ(CreepCoefficient, 15 * c.ecm / 200000 - 1);
        EXPECT_DOUBLE_EQ(MaxConcreteStressQuasiPermanent, 0.45 * 25.0);
    }
    NationalCodeMode = mode;
    DesignCodeNumber = code;
    ResetConcreteDesignSettings();
}

// What the user set in the concrete and reinforcement settings stays with the structure through every
// walk over the structures; only the concrete code follows the national code mode.
TEST_F(ProjectList, EachStructureKeepsTheConcreteSettingsItsUserSet)
{
    BuildStructure(1);
    TConcreteSettingValues set;
    set.Fck = 35;
    set.PartialFactor = 1.2;
    set.Modulus = 31500;
    set.Creep = 2.2;
    set.Eccentricity = 15;
    set.StressRare = 18;
    set.StressQuasiPermanent = 13;
    set.ShearContribution = 60;
    set.Fyk = 435;
    set.ShearFyk = 400;
    set.SteelPartialFactor = 1.1;
    set.MinRatio = 0.002;
    set.MaxRatio = 0.035;
    set.SteelStressFactor = 0.7;
    set.Cover = 45;
    set.LimitRare = false;
    set.QuasiPermanentAfterCreep = false;
    set.CheckEccentricity = false;
    set.Crack = 2;
    PutConcreteSettings(set);
    List().AddStructure("B");
    BuildStructure(2);
    const TConcreteSettingValues defaults = CurrentConcreteSettings();
    EXPECT_DOUBLE_EQ(defaults.PartialFactor, 1.5);
    EXPECT_DOUBLE_EQ(defaults.Fck, 25.0);
    for (int k : {1, 2, 1, 1}) {
        SCOPED_TRACE(k);
        List().SwitchTo(k, false);
        List().ForEachStructure([] {});
        EXPECT_EQ(CurrentConcreteSettings(), k == 1 ? set : defaults);
    }
    // The design strengths follow the values kept: fcd = 35 / 1.2, fyd = 435 / 1.1, fywd = 400 / 1.1.
    EXPECT_DOUBLE_EQ(ConcreteFcd, 35 / 1.2);
    EXPECT_DOUBLE_EQ(ReinforcementFyd, 435 / 1.1);
    EXPECT_DOUBLE_EQ(ShearReinforcementFyd, 400 / 1.1);
    ResetConcreteDesignSettings();
}

class TUndoItemRecorder : public IMainWindowLink {
public:
    TUndoItemRecorder() : FPrevious(SetMainWindowLink(this)) {}
    ~TUndoItemRecorder() override { SetMainWindowLink(FPrevious); }
    void SetUndoItemCaption(const std::string& c) override { Caption = c; }
    void SetUndoItemEnabled(bool e) override { Enabled = e ? 1 : 0; }
    std::string Caption = "?";
    int Enabled = -1;

private:
    IMainWindowLink* FPrevious;
};

TEST_F(ProjectList, RestoringNamesTheUndoItem)
{
    struct Case {
        int32_t action;
        std::string caption;
        int enabled;
    };
    const Case cases[] = {
        {-3, GetIndexedText(500, 3) + GetIndexedText(501, 3), 1},
        {11, GetIndexedText(500, 2) + GetIndexedText(501, 11), 1},
        {0, GetIndexedText(500, 1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        TUndoItemRecorder window;
        UndoActionCode = c.action;
        UndoAvailable = 0;
        TGeometry g(true);
        g.StoreFromModel();
        g.RestoreToModel();
        EXPECT_EQ(window.Caption, c.caption);
        EXPECT_EQ(window.Enabled, c.enabled);
        EXPECT_EQ(UndoAvailable, c.action != 0 ? 1 : 0);
    }
}

TEST_F(ProjectList, EachStructureKeepsItsOwnResultsAndCombinationObjects)
{
    BuildStructure(1);
    ModelResults->SetHasResults();
    ResultsAvailable = true;
    TResultaten* first = ModelResults.get();
    TCombinaties* firstCombinations = CurrentCombinaties.get();
    List().AddStructure("B");
    BuildStructure(2);
    TResultaten* second = ModelResults.get();
    TCombinaties* secondCombinations = CurrentCombinaties.get();
    ASSERT_NE(second, first);
    ASSERT_NE(secondCombinations, firstCombinations);
    EXPECT_FALSE(ResultsAvailable);
    ModelResults->SetHasResults();
    ResultsAvailable = true;
    for (int k : {1, 2, 1, 1, 2}) {
        SCOPED_TRACE(k);
        List().SwitchTo(k, false);
        EXPECT_EQ(ModelResults.get(), k == 1 ? first : second);
        EXPECT_EQ(CurrentCombinaties.get(), k == 1 ? firstCombinations : secondCombinations);
        EXPECT_TRUE(ResultsAvailable);
        EXPECT_EQ(List().GetGeometry(k)->Results(), ModelResults.get());
        // The structure that is not live holds its objects while the live one holds its own.
        EXPECT_EQ(List().GetGeometry(3 - k)->Results(), k == 1 ? second : first);
        EXPECT_EQ(List().GetGeometry(3 - k)->StoredCombinations(), k == 1 ? secondCombinations : firstCombinations);
    }
}

TEST_F(ProjectList, DeletingAStructureWithResultsLeavesTheActiveWindowsMessageLines)
{
    BuildStructure(1);
    List().AddStructure("B");
    BuildStructure(2);
    ModelResults->SetHasResults();
    ResultsAvailable = true;
    TResultaten* second = ModelResults.get();
    List().SwitchTo(1, false);
    TScreensettings& settings = List().ActiveWindow()->GetScreensettings();
    settings.ShowMessageLine("[STR]751[\\STR]", nullptr);
    settings.ShowMessageLine("now", nullptr);
    List().DeleteStructure(2);
    ASSERT_EQ(List().Count(), 1);
    ExpectStructure(1);
    EXPECT_NE(ModelResults.get(), second);
    ASSERT_EQ(settings.LineCount(), 1);
    EXPECT_EQ(settings.GetLine(1), "now");
    settings.RestoreMessageLines(nullptr);
    EXPECT_EQ(settings.GetLine(1), "[STR]751[\\STR]");
}

TEST_F(ProjectList, ACopyHasNoResultsAndTheSourcesCombinationsInAListOfItsOwn)
{
    BuildStructure(2);
    auto c = std::make_unique<TCombinatie>();
    c->Name = "mine";
    CurrentCombinaties->AddCombination(std::move(c), false, false, false);
    ModelResults->LoadCaseResults().SetCount(1, true);
    ModelResults->LoadCaseResults().SetSeries(1, std::make_unique<TResultatenReeks>("G"));
    ModelResults->SetHasResults();
    ResultsAvailable = true;
    TResultaten* source = ModelResults.get();
    auto groups = std::make_unique<TStaafgroep>();
    groups->InitFromBar(1);
    groups->AddBar(2, false);
    List().ActiveGeometry()->BarGroups().AddGroup(2, std::move(groups));

    List().CopyStructure(1, 2, "Copy");
    EXPECT_EQ(List().ActiveIndex(), 2);
    EXPECT_NE(ModelResults.get(), source);
    EXPECT_FALSE(ResultsAvailable);
    EXPECT_FALSE(ModelResults->HoldsAnyResults());
    ASSERT_EQ(CurrentCombinaties->Count(), 1);
    EXPECT_EQ(CurrentCombinaties->GetCombination(1)->Name, "mine");
    EXPECT_NE(CurrentCombinaties.get(), List().GetGeometry(1)->StoredCombinations());
    // The copy's list is its own: what is done to it leaves the source's alone.
    CurrentCombinaties->DeleteCombination(1);
    ASSERT_EQ(List().ActiveGeometry()->BarGroups().GroupCount(2), 1);
    EXPECT_TRUE(List().ActiveGeometry()->BarGroups().Group(2, 1)->ContainsBar(2));
    List().SwitchTo(1, false);
    EXPECT_EQ(ModelResults.get(), source);
    EXPECT_EQ(CurrentCombinaties->Count(), 1);
    EXPECT_EQ(ModelResults->LoadCaseResults().Count(), 1);

    // Assign empties a target's own results in place; the copy's container is its own.
    TGeometry target(true);
    target.SharedResults()->LoadCaseResults().SetCount(2, true);
    target.StoreFromModel();
    ASSERT_EQ(target.Results(), source);
    TGeometry copy(true);
    TResultaten* own = copy.Results();
    copy.Assign(target);
    EXPECT_EQ(copy.Results(), own);
    EXPECT_FALSE(copy.HasResults());
    EXPECT_EQ(ModelResults->LoadCaseResults().Count(), 1) << "the source keeps its results";
}

TEST_F(ProjectList, FreeingAStoredStructureLeavesTheLiveWorkArraysAndSeries)
{
    BuildStructure(1);
    ModelResults->LoadCaseResults().SetCount(1, true);
    ModelResults->LoadCaseResults().SetSeries(1, std::make_unique<TResultatenReeks>("G"));
    ModelResults->SetHasResults();
    ModelResults->SetWorkArraysAllocated(true);
    ResultsAvailable = true;
    {
        TGeometry stored(false);
        stored.StoreFromModel();
        stored.SetResultaten(std::make_shared<TResultaten>());
        stored.Results()->SetWorkArraysAllocated(true);
        stored.FreeContents();
    }
    EXPECT_TRUE(ModelResults->WorkArraysAllocated());
    EXPECT_EQ(ModelResults->LoadCaseResults().Count(), 1);
    CurrentCombinaties = std::make_unique<TCombinaties>();
}

// The work arrays hold the required reinforcement, the station ratios and the check tables of the
// structure: every switch and walk gives each structure its own back, as the design run left them.
TEST_F(ProjectList, DesignResultsStayWithTheirStructure)
{
    const auto giveResults = [](double value) {
        ModelResults->LoadCaseResults().SetCount(1, true);
        ModelResults->LoadCaseResults().SetSeries(1, std::make_unique<TResultatenReeks>("G"));
        ModelResults->SetHasResults();
        ModelResults->AllocateWorkArrays(true);
        ResultsAvailable = true;
        ReinforcementDesignDone = MemberChecksDone = true;
        for (int32_t b = 1; b <= BarCount; ++b) {
            BarResultBlock(b)[11 * 66] = value * b;              // final steel, face 1, station 1 (mm²)
            BarResultBlock(b)[BarSectionRatioBase + 1] = value / 1000; // section ratio, station 1
        }
        SteelDesign.SteelResultTable = std::make_unique<TSteelResultTable>();
    };
    BuildStructure(2);
    giveResults(640);
    const TSteelResultTable* firstTable = SteelDesign.SteelResultTable.get();
    List().AddStructure("B");
    BuildStructure(1);
    EXPECT_EQ(BarResultBlocks, nullptr);
    EXPECT_EQ(SteelDesign.SteelResultTable, nullptr);
    giveResults(410);
    for (int k : {1, 2, 2, 1, 1}) {
        SCOPED_TRACE(k);
        List().SwitchTo(k, false);
        List().ForEachStructure([] {});
        const double value = k == 1 ? 640 : 410;
        ASSERT_EQ(BarCount, k == 1 ? 2 : 1);
        EXPECT_TRUE(ReinforcementDesignDone);
        EXPECT_TRUE(MemberChecksDone);
        for (int32_t b = 1; b <= BarCount; ++b) {
            ASSERT_NE(BarResultBlock(b), nullptr);
            EXPECT_EQ(BarResultBlock(b)[11 * 66], value * b);
            EXPECT_EQ(BarResultBlock(b)[BarSectionRatioBase + 1], value / 1000);
        }
        if (k == 1) {
            EXPECT_EQ(SteelDesign.SteelResultTable.get(), firstTable);
        }
    }
    ResultsAvailable = ReinforcementDesignDone = MemberChecksDone = false;
    FreeResultWorkArrays();
    SteelDesign.SteelResultTable.reset();
}

// A load-group combination called after its group follows the group's new name, with its series; a name the
// engineer typed for a combination of one group stays, and so does every other combination. Without the
// former names of the groups no combination is renamed.
TEST_F(ProjectList, LoadGroupCombinationsCalledAfterTheirGroupTakeItsNewNameTypedNamesStay)
{
    BuildStructure(1);
    const auto addCombination = [](const char* name, uint8_t kind, std::initializer_list<int> groups) {
        auto c = std::make_unique<TCombinatie>();
        c->Name = name;
        c->Kind = kind;
        for (int g : groups)
            c->MaxFactor[static_cast<size_t>(g)] = 1.0;
        CurrentCombinaties->StaticCombinations.push_back(std::move(c));
    };
    addCombination("old", ckLoadGroup, {3});
    addCombination("seven", ckLoadGroup, {7});
    addCombination("two groups", ckLoadGroup, {1, 2});
    addCombination("ultimate", ckUltimate, {4});
    addCombination("A imposed", ckLoadGroup, {2});
    addCombination("5", ckLoadGroup, {5});
    constexpr int kCount = 6;
    ModelResults->CombinationResults().SetCount(kCount, true);
    for (int i = 1; i <= kCount; ++i)
        ModelResults->CombinationResults().SetSeries(i, std::make_unique<TResultatenReeks>("s"));
    const std::string ultimate = GetLanguageText(0, 444, CurrentLanguage) + " " + GetLanguageText(0, 168, CurrentLanguage);
    ModelResults->LimitStateResults().SetCount(1, true);
    ModelResults->LimitStateResults().SetSeries(1, std::make_unique<TResultatenReeks>(ultimate));
    TResultaten* live = ModelResults.get();
    List().AddStructure("B");
    List().SwitchTo(1, false);

    const auto names = [] {
        std::vector<std::string> n;
        for (int32_t i = 1; i <= CurrentCombinaties->Count(); ++i)
            n.push_back(CurrentCombinaties->GetCombination(i)->Name);
        return n;
    };
    std::array<std::string, LoadGroupTableSize> former;
    for (int g = 0; g < LoadGroupTableSize; ++g)
        former[static_cast<size_t>(g)] = LoadGroupTable[g].GetName();
    former[3] = "old";
    former[7] = "seven";
    former[2] = "Imposed";
    former[5] = ""; // a group without a name: its combination carried its number
    std::array<std::string, LoadGroupTableSize> kept;
    for (int g = 0; g < LoadGroupTableSize; ++g)
        kept[static_cast<size_t>(g)] = LoadGroupTable[g].GetName();
    LoadGroupTable[3].SetName("Snow");
    LoadGroupTable[7].SetName("");
    LoadGroupTable[2].SetName("Imposed load");
    LoadGroupTable[5].SetName("Wind");
    const int language = CurrentLanguage;
    CurrentLanguage = lngDutch;
    List().RefreshSeriesNames(true);
    EXPECT_EQ(names(), (std::vector<std::string>{"old", "seven", "two groups", "ultimate", "A imposed", "5"}))
        << "without the former names nothing is renamed";
    List().RefreshSeriesNames(true, &former);
    CurrentLanguage = language;
    for (int g = 0; g < LoadGroupTableSize; ++g)
        LoadGroupTable[g].SetName(kept[static_cast<size_t>(g)]);

    EXPECT_EQ(ModelResults.get(), live);
    ASSERT_NE(CurrentCombinaties, nullptr);
    EXPECT_EQ(names(), (std::vector<std::string>{"Snow", "7", "two groups", "ultimate", "A imposed", "Wind"}));
    EXPECT_EQ(ModelResults->CombinationResults().GetSeries(1, false)->GetName(), "Snow");
    EXPECT_EQ(ModelResults->CombinationResults().GetSeries(3, false)->GetName(), "s");
    EXPECT_EQ(ModelResults->CombinationResults().GetSeries(5, false)->GetName(), "s");
    EXPECT_EQ(ModelResults->CombinationResults().GetSeries(6, false)->GetName(), "Wind");
    EXPECT_EQ(ModelResults->LimitStateResults().GetSeries(1, false)->GetName(),
              GetLanguageText(0, 444, lngDutch) + " " + GetLanguageText(0, 168, lngDutch));
    EXPECT_EQ(List().GetGeometry(1)->StoredCombinations(), CurrentCombinaties.get())
        << "the live structure and the live model work on one list";
}

// The bytes the project file holds for a combination list: two lists that write the same bytes carry the
// same combinations (names, kinds, limit states, factors, modes, dynamic and spectrum data).
std::string CombinationBytes(const TCombinaties& Combinations)
{
    test::TTempFolder dir;
    const std::string file = dir.File("combinations.bin");
    {
        BlockFile F;
        F.OpenWrite(file);
        Combinations.WriteToFile(F);
        F.Close();
    }
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::unique_ptr<TCombinatie> MadeCombination(const std::string& Name, uint8_t Kind, uint8_t LimitState,
                                             std::initializer_list<std::pair<int, double>> Factors)
{
    auto c = std::make_unique<TCombinatie>();
    TCombinaties::ResetCombination(*c);
    c->Name = Name;
    c->Kind = Kind;
    c->LimitState = LimitState;
    for (const auto& [group, factor] : Factors) {
        c->MaxFactor[static_cast<size_t>(group)] = factor;
        c->MinFactor[static_cast<size_t>(group)] = group == 0 ? 1.0 : 0.0;
        c->PsiFactor[static_cast<size_t>(group)] = group == 0 ? 1.0 : 0.7;
    }
    return c;
}

// A structure with generated and typed combinations of every kind is copied, from the live structure and
// from one that is not live, before and after itself: the copy carries the same combinations, typed names
// as typed, in a list of its own.
TEST_F(ProjectList, ACopyCarriesTheSameCombinationsWhereverItGoes)
{
    BuildStructure(2);
    TCombinaties& made = *CurrentCombinaties;
    for (int n = 1; n <= 18; ++n)
        made.AddCombination(MadeCombination("ULS " + std::to_string(n), ckUltimate, lsFundamental,
                                            {{0, 1.35}, {1, 1.5}, {n % 4 + 2, 1.5 * 0.7}}),
                            false, false, false);
    made.AddCombination(MadeCombination("SLS CH 1", ckServiceability, lsCharacteristic, {{0, 1.0}, {1, 1.0}}),
                        false, false, false);
    made.AddCombination(MadeCombination("Own ULS x", ckLoadGroup, lsFundamental, {{1, 1.5}}), false, false, false);
    made.AddCombination(MadeCombination("Seismic", ckUltimate, lsSeismic, {{0, 1.0}, {2, 0.3}}), false, false, false);
    made.AddCombination(MadeCombination("Impact", ckDynamic, lsFundamental, {{3, 1.0}}), false, false, false);
    auto spectrum = MadeCombination("Spectrum", ckMultimodal, lsSeismic, {{0, 1.0}});
    spectrum->GroundAcceleration = 2.5;
    spectrum->BehaviourFactor = 1.5;
    made.AddCombination(std::move(spectrum), false, false, false);
    ASSERT_EQ(made.Count(), 21);
    const std::string bytes = CombinationBytes(made);
    List().AddStructure("Other"); // structure 2, live: structure 1 is stored

    struct Case {
        const char* Name;
        int32_t Source, Position, Copy; // Copy: where the copy stands afterwards
        int32_t Live;                   // the structure made live before the copy
    };
    const Case cases[] = {
        {"a stored structure copied to the end", 1, 3, 3, 2},
        {"the live structure copied to the end", 1, 3, 3, 1},
        {"a stored structure copied before itself", 1, 1, 1, 2},
        {"the live structure copied between", 1, 2, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        List().SwitchTo(c.Live, false);
        const int32_t sourceAfter = c.Source >= c.Position ? c.Source + 1 : c.Source;
        List().CopyStructure(c.Source, c.Position, std::string("Copy ") + c.Name);
        ASSERT_EQ(List().ActiveIndex(), c.Copy);
        ASSERT_NE(CurrentCombinaties, nullptr);
        EXPECT_EQ(CurrentCombinaties->Count(), 21);
        EXPECT_EQ(CurrentCombinaties->CountFundamental(), 18);
        EXPECT_EQ(CurrentCombinaties->CountCharacteristic(), 1);
        EXPECT_EQ(CurrentCombinaties->CountSeismic(), 1);
        EXPECT_EQ(CurrentCombinaties->GetCombination(20)->Name, "Own ULS x");
        EXPECT_EQ(CurrentCombinaties->GetCombination(20)->Kind, ckLoadGroup);
        EXPECT_NEAR(CurrentCombinaties->GetCombination(1)->MaxFactor[0], 1.35, 1e-12);
        EXPECT_EQ(CurrentCombinaties->DynamicCount(), 1);
        ASSERT_EQ(CurrentCombinaties->MultimodalListCount(), 1);
        EXPECT_NEAR(CurrentCombinaties->GetMultimodal(1)->GroundAcceleration, 2.5, 1e-12);
        EXPECT_EQ(CombinationBytes(*CurrentCombinaties), bytes);
        const TCombinaties* source = List().GetGeometry(sourceAfter)->StoredCombinations();
        ASSERT_NE(source, nullptr);
        EXPECT_NE(source, CurrentCombinaties.get()) << "the copy works on a list of its own";
        EXPECT_EQ(CombinationBytes(*source), bytes);
        // The copy's combinations stay with it when it is stored and made live again.
        const int32_t other = c.Copy == 1 ? 2 : 1;
        List().SwitchTo(other, false);
        List().SwitchTo(c.Copy, false);
        EXPECT_EQ(CombinationBytes(*CurrentCombinaties), bytes);
        List().DeleteStructure(c.Copy);
        ASSERT_EQ(List().Count(), 2);
        EXPECT_EQ(List().GetGeometry(1)->GetName(), "Structure 1");
    }
    List().SwitchTo(1, false);
    EXPECT_EQ(CombinationBytes(*CurrentCombinaties), bytes) << "the source keeps its combinations";
}

// A new structure and a proposed copy name are names no structure has: after a delete, the number
// Count + 1 may already be taken, and a copy may already have been copied.
TEST_F(ProjectList, NewStructuresAndProposedCopiesGetNamesNoOtherStructureHas)
{
    struct Case {
        const char* Name;
        std::vector<std::string> Names; // the structures of the project
        std::string New, CopyOfFirst;
    };
    const Case cases[] = {
        {"numbered in order", {"Structure 1", "Structure 2"}, "Structure 3", "Structure 1 (copy)"},
        {"structure 2 deleted", {"Structure 1", "Structure 3"}, "Structure 4", "Structure 1 (copy)"},
        {"taken further on", {"Structure 1", "Structure 3", "structure 4"}, "Structure 5", "Structure 1 (copy)"},
        {"named by hand", {"Hall A", "Hall B"}, "Structure 3", "Hall A (copy)"},
        {"copied before", {"Hall A", "Hall A (copy)", "Hall A (copy 2)"}, "Structure 4", "Hall A (copy 3)"},
        {"copy in another case", {"Hall A", "HALL A (COPY)"}, "Structure 3", "Hall A (copy 2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        List().Reset();
        List().ActiveGeometry()->SetName(c.Names[0]);
        for (size_t i = 1; i < c.Names.size(); ++i)
            List().AddStructure(c.Names[i]);
        EXPECT_EQ(NewStructureName(List()), c.New);
        EXPECT_EQ(CopyStructureName(List(), c.Names[0]), c.CopyOfFirst);
        EXPECT_TRUE(List().HasStructureNamed(c.Names.back()));
        EXPECT_FALSE(List().HasStructureNamed(c.Names.back(), List().Count())) << "the structure itself aside";
    }
}

} // namespace
} // namespace veltrik
