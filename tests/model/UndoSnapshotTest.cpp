#include "model/UndoSnapshot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <iterator>
#include <utility>

#include "ModelFixture.h"
#include "TestEnvironment.h"
#include "base/BlockFile.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "model/SelectionCounts.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

// Records what the undo asks of the main window.
class TRecordingMainWindow : public IMainWindowLink {
public:
    TRecordingMainWindow() : FPrevious(SetMainWindowLink(this)) {}
    ~TRecordingMainWindow() override { SetMainWindowLink(FPrevious); }

    void SetUndoItemCaption(const std::string& c) override { Caption = c; }
    void SetUndoButtonHint(const std::string& h) override { UndoHint = h; }
    void SetRedoButtonHint(const std::string& h) override { RedoHint = h; }
    void SetUndoItemEnabled(bool e) override { ItemEnabled = e; }
    void SetUndoButtonEnabled(bool e) override { UndoEnabled = e; }
    void SetRedoButtonEnabled(bool e) override { RedoEnabled = e; }
    void RebuildUsedMaterialsMenu() override { ++MenuRebuilds; }
    void RebuildUsedSectionsMenu() override { ++MenuRebuilds; }
    void CopyCraneRunwayPathsToUndo() override { ++PathCopies; }
    void SwapCraneRunwayPaths() override { ++PathSwaps; }
    void RemoveUndoCraneRunwayPath(int32_t bar, int32_t group) override { Removed.emplace_back(bar, group); }

    std::string Caption = "?", UndoHint = "?", RedoHint = "?";
    int ItemEnabled = -1, UndoEnabled = -1, RedoEnabled = -1;
    int MenuRebuilds = 0, PathCopies = 0, PathSwaps = 0;
    std::vector<std::pair<int32_t, int32_t>> Removed;

private:
    IMainWindowLink* FPrevious;
};

constexpr int32_t kSupportsAction = 11; // named "supports" by text 501/11

class Undo : public test::ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        CurrentLanguage = lngEnglish;

        for (int i = 0; i < 3; ++i)
            AddNode(i, 0.5 * i, -i);
        AddBar(1, 2, nullptr);
        AddBar(2, 3, nullptr);
        Register(1, "A", 100, 200);
        Register(2, "B", 300, 400);
        for (int32_t g : {1, 7, 50}) {
            TNodeLoadItemData n{};
            n.Kind = 'p';
            n.SubKind = static_cast<uint8_t>(g);
            n.ValueY = DoubleToReal48(-12.5 * g);
            n.Tag = 1000 + g;
            AppendToChain(NodeTable[2]->LoadChain[g - 1], n);
            AppendToChain(NodeTable[2]->LoadChain[g - 1], n);
            TBarLoadItemData b{};
            b.Kind = 'q';
            b.SubKind = 3;
            b.Value5 = DoubleToReal48(0.25 * g);
            b.Tag = -g;
            AppendToChain(BarTable[1]->LoadChain[g - 1], b);
        }
        SelectedNodeCounts[0] = 2;
        SelectedBarCounts[2] = 1;
    }
    void TearDown() override
    {
        ResetLanguageTable();
        ModelFixture::TearDown();
    }

    // The live tables and model as the model file stores them.
    std::vector<uint8_t> LiveImage()
    {
        const std::string path = Folder.File("image.bin");
        {
            BlockFile F;
            F.OpenWrite(path);
            WriteNodesAndBars(F);
            AnalyseModel->WriteToFile(F, true);
        }
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    test::TTempFolder Folder;
};

TEST_F(Undo, UndoThenRedoRestoresTablesChainsAndSectionsExactly)
{
    TRecordingMainWindow window;
    const std::vector<uint8_t> before = LiveImage();

    UndoActionCode = kSupportsAction;
    SaveUndoSnapshot();
    EXPECT_EQ(window.Caption, "Undo supports");
    EXPECT_EQ(window.UndoHint, "Undo supports");
    EXPECT_EQ(window.ItemEnabled, 1);
    EXPECT_EQ(window.UndoEnabled, 1);
    EXPECT_EQ(window.PathCopies, 1);
    EXPECT_EQ(UndoAvailable, 1);
    // The snapshot's bars use the snapshot model's own section copies.
    ASSERT_EQ(UndoAnalyseModel->SectionCount(), 2);
    EXPECT_EQ(UndoBarTable[1]->SectionObject, UndoAnalyseModel->Section(1));
    EXPECT_NE(UndoBarTable[1]->SectionObject, BarTable[1]->SectionObject);

    // The edit: a node moves, a load goes, bar 2 changes section, the selection changes.
    NodeTable[3]->X = 99;
    NodeTable[2]->ClearChain(7);
    Register(2, "C", 50, 50);
    SelectedNodeCounts[0] = 0;
    const std::vector<uint8_t> after = LiveImage();
    ASSERT_NE(after, before);

    TakeUndoStep();
    EXPECT_EQ(LiveImage(), before);
    EXPECT_EQ(SelectedNodeCounts[0], 2);
    EXPECT_EQ(SelectedBarCounts[2], 1);
    EXPECT_EQ(UndoActionCode, -kSupportsAction);
    EXPECT_EQ(UndoStepTaken, 1);
    EXPECT_EQ(window.Caption, "Redo supports");
    EXPECT_EQ(window.RedoHint, "Redo supports");
    EXPECT_EQ(window.UndoEnabled, 0);
    EXPECT_EQ(window.RedoEnabled, 1);
    EXPECT_EQ(BarTable[2]->SectionObject, AnalyseModel->Section(2));
    // Every load item is back with all its fields.
    const TNodeLoadItem* item = NodeTable[2]->LoadChain[6];
    ASSERT_EQ(ChainLength(item), 2);
    EXPECT_EQ(item->SubKind, 7);
    EXPECT_EQ(item->Tag, 1007);
    EXPECT_EQ(Real48ToDouble(item->ValueY), -87.5);
    EXPECT_EQ(BarTable[1]->LoadChain[49]->Tag, -50);

    TakeUndoStep();
    EXPECT_EQ(LiveImage(), after);
    EXPECT_EQ(UndoActionCode, kSupportsAction);
    EXPECT_EQ(window.Caption, "Undo supports");
    EXPECT_EQ(window.UndoEnabled, 1);
    EXPECT_EQ(window.RedoEnabled, 0);
    EXPECT_EQ(window.PathSwaps, 2);
    EXPECT_EQ(window.MenuRebuilds, 4);

    // And the alternation goes on.
    TakeUndoStep();
    EXPECT_EQ(LiveImage(), before);
}

// A command that may still be refused keeps the user's undo step aside. Refused (by RollBack or by leaving
// its scope), the model is as before the command and the user's step, undo or redo, is back with its menu
// state; gone through, the command's own snapshot is the step.
TEST_F(Undo, ACommandKeepsTheUsersStepUntilItGoesThrough)
{
    constexpr int32_t kImportAction = 29;
    const std::vector<uint8_t> original = LiveImage();
    UndoActionCode = kSupportsAction;
    SaveUndoSnapshot();
    NodeTable[3]->X = 99; // the user's edit
    const std::vector<uint8_t> edited = LiveImage();
    const auto command = [] {
        NodeTable[1]->Y = -5;
        AddNode(7, 7, 7);
        AddBar(3, 4, nullptr);
    };
    for (const bool undone : {false, true}) {
        for (const bool byScope : {false, true}) {
            SCOPED_TRACE(std::string(undone ? "redo step" : "undo step") + (byScope ? ", scope" : ", roll back"));
            if (undone)
                TakeUndoStep(); // the user undid the edit: the step is a redo
            const std::vector<uint8_t> live = LiveImage();
            TRecordingMainWindow window;
            {
                TKeptUndoStep step(kImportAction);
                EXPECT_EQ(UndoActionCode, kImportAction);
                command();
                ASSERT_NE(LiveImage(), live);
                if (!byScope)
                    step.RollBack();
            }
            EXPECT_EQ(LiveImage(), live);
            EXPECT_EQ(UndoActionCode, undone ? -kSupportsAction : kSupportsAction);
            EXPECT_EQ(UndoAvailable, 1);
            EXPECT_EQ(window.Caption, undone ? "Redo supports" : "Undo supports");
            EXPECT_EQ(window.UndoEnabled, undone ? 0 : 1);
            EXPECT_EQ(window.RedoEnabled, undone ? 1 : 0);
            // The user's step still goes where it went.
            TakeUndoStep();
            EXPECT_EQ(LiveImage(), undone ? edited : original);
            // Back to the edited model with the step to undo, for the next round.
            if (undone)
                TakeUndoStep();
            TakeUndoStep();
            EXPECT_EQ(LiveImage(), edited);
            EXPECT_EQ(UndoActionCode, kSupportsAction);
        }
    }
    // Gone through: the command's step takes the model back to before it.
    {
        TKeptUndoStep step(kImportAction);
        command();
        step.Release();
    }
    const std::vector<uint8_t> imported = LiveImage();
    EXPECT_EQ(UndoActionCode, kImportAction);
    TakeUndoStep();
    EXPECT_EQ(LiveImage(), edited);
    TakeUndoStep();
    EXPECT_EQ(LiveImage(), imported);
}

TEST_F(Undo, ASnapshotOfNoActionDropsTheSnapshotAndDisablesUndo)
{
    TRecordingMainWindow window;
    UndoActionCode = kSupportsAction;
    SaveUndoSnapshot();
    ASSERT_EQ(UndoNodeCount, 3);

    UndoActionCode = 0;
    SaveUndoSnapshot();
    EXPECT_EQ(UndoNodeCount, 0);
    EXPECT_EQ(UndoBarCount, 0);
    EXPECT_EQ(UndoSelectedNodeCounts[0], 0);
    EXPECT_EQ(UndoAvailable, 0);
    EXPECT_EQ(window.Caption, "Undo");
    EXPECT_EQ(window.UndoHint, "Undo");
    EXPECT_EQ(window.RedoHint, "Undo");
    EXPECT_EQ(window.ItemEnabled, 0);
    EXPECT_EQ(window.UndoEnabled, 0);
    EXPECT_EQ(window.RedoEnabled, 0);
    // Freeing the old snapshot took each bar's runway paths out of the undo copy, group by group.
    EXPECT_EQ(window.Removed.size(), 2u * LoadGroupChainCount);
    EXPECT_EQ(window.Removed.front(), std::make_pair(1, 1));

    // Without a snapshot the step changes nothing.
    const std::vector<uint8_t> live = LiveImage();
    TakeUndoStep();
    EXPECT_EQ(LiveImage(), live);
    EXPECT_EQ(NodeCount, 3);
}

TEST_F(Undo, SnapshotChainsAndSectionsCanBeFreedAndMadeOneByOne)
{
    TRecordingMainWindow window;
    UndoActionCode = kSupportsAction;
    SaveUndoSnapshot();

    FreeBarLoadChain(1, 7);
    EXPECT_EQ(UndoBarTable[1]->LoadChain[6], nullptr);
    EXPECT_EQ(BarTable[1]->LoadChain[6]->Tag, -7) << "the live chain is not the snapshot's";
    EXPECT_EQ(window.Removed.back(), std::make_pair(1, 7));
    FreeNodeLoadChain(2, 50);
    EXPECT_EQ(UndoNodeTable[2]->LoadChain[49], nullptr);

    UndoBarTable[2]->SectionObject = nullptr;
    TSectie* made = UndoBarSection(2);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), "B");
    EXPECT_EQ(UndoBarSection(2), made);
    TRecordingMessageUi ui;
    EXPECT_EQ(UndoBarSection(3), nullptr);
    EXPECT_TRUE(ui.WasShown(MsgNumberOutOfRange));
}


// Every action an editing command stores has a name in every language the program offers, so the undo item
// reads "Undo <action>" or "Redo <action>" and never a bare "Undo " (text 501/N, N the action number). The
// state shown again after the menus were translated names the same.
TEST_F(Undo, EveryEditingActionHasItsNameInEveryLanguage)
{
    const struct {
        int32_t Action;
        const char* English;
    } actions[] = {
        {1, "draw bar"},          {2, "delete bars"},          {3, "divide bars"},
        {4, "cut crossing bars"}, {5, "move nodes"},           {11, "supports"},
        {12, "node type"},        {13, "paste section"},       {17, "delete loads"},
        {18, "node load"},        {21, "point load on bar"},   {23, "distributed load on bar"},
        {24, "node change"},      {25, "bar change"},          {26, "loads on node"},
        {27, "loads on bar"},     {28, "buckling lengths"},    {29, "import"},
        {31, "optimisation"},     {32, "load groups"},         {36, "connection link"},
        {38, "connection library"}, {40, "standard structure"},
    };
    TRecordingMainWindow window;
    for (const auto& a : actions) {
        SCOPED_TRACE(a.English);
        for (const int language : {lngDutch, lngFrench, lngGerman, lngEnglish}) {
            SCOPED_TRACE(language);
            CurrentLanguage = language;
            EXPECT_FALSE(GetIndexedText(501, a.Action).empty());
        }
        CurrentLanguage = lngEnglish;
        EXPECT_EQ(GetIndexedText(501, a.Action), a.English);
        UndoActionCode = a.Action;
        SaveUndoSnapshot();
        EXPECT_EQ(window.Caption, std::string("Undo ") + a.English);
        TakeUndoStep();
        EXPECT_EQ(window.Caption, std::string("Redo ") + a.English);
        // The plain caption written over the item, then the state shown again: still the redo.
        window.Caption = "Undo";
        ShowUndoState();
        EXPECT_EQ(window.Caption, std::string("Redo ") + a.English);
        EXPECT_EQ(window.ItemEnabled, 1);
        CurrentLanguage = lngFrench;
        ShowUndoState();
        EXPECT_EQ(window.Caption, GetIndexedText(500, 3) + GetIndexedText(501, a.Action));
        CurrentLanguage = lngEnglish;
        TakeUndoStep();
        EXPECT_EQ(window.Caption, std::string("Undo ") + a.English);
    }
    UndoActionCode = 0;
    SaveUndoSnapshot();
}

} // namespace
} // namespace veltrik
