#include "files/ImportExportCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ProjectTestSupport.h"
#include "base/MessageTexts.h"
#include "exchange/QbpExchangeText.h"
#include "base/UnitTable.h"
#include "exchange/DxfImport.h"
#include "files/OpenCommands.h"
#include "files/ProjectFile.h"
#include "library/LibraryFiles.h"
#include "platform/FileDialogs.h"
#include "model/StructureTables.h"
#include "model/TCombinatie.h"
#include "model/TCombinaties.h"
#include "model/TableEditing.h"
#include "model/UndoSnapshot.h"

namespace veltrik {
namespace {

namespace fs = std::filesystem;

class ImportExport : public test::TProjectFixture {
protected:
    // A saved project of three structures, changed since, with an undo step (code 4) and a node added after it:
    // what a refused import must leave as it was.
    static void OpenProjectHoldingWork()
    {
        ResetAll();
        BuildProject(3, 2);
        CurrentFileName = "/p/x.hqx";
        HasFileName = true;
        ModelChanged = true;
        UndoActionCode = 4;
        SaveUndoSnapshot();
        AddModelNode(99, 99, 99);
    }
    TScriptedFileDialogs Dialogs;
};

TEST_F(ImportExport, TheSingleStructureFileHoldsOneModelBlockUnderTheNameWithItsExtension)
{
    struct TCase {
        std::string Chosen;
        std::string Written;
    };
    const TCase cases[] = {
        {"model", "model.tv3"}, {"kept.ext", "kept.ext"}, // a name with an extension keeps it, whatever the filter
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Chosen);
        ResetAll();
        test::AddRowToLiveModel(4, 0);
        CurrentFileName = Dir.File("project.hqx");
        Dialogs.Choose(Dir.File(c.Chosen), 2);
        ExportModel();
        EXPECT_EQ(Dialogs.Requests.back().FileName, Dir.File("project"));
        ASSERT_TRUE(fs::exists(Dir.File(c.Written)));
        // Exactly the model block of the live structure, without results and with its own print settings.
        {
            BlockFile F;
            F.OpenWrite(Dir.File("direct"));
            WriteModelBlock(F, false, false);
        }
        EXPECT_EQ(test::ReadAll(Dir.File(c.Written)), test::ReadAll(Dir.File("direct")));
    }
}

// A continuous-beam export that writes nothing says so by name (no concrete beam selected; a folder that
// takes no file), and the export dialog keeps offering the folder of the last file that was written.
TEST_F(ImportExport, AFailedBeamExportIsSaidAndKeepsTheFolderOfTheLastExport)
{
    ResetAll();
    test::AddRowToLiveModel(4, 0);
    CurrentFileName = Dir.File("project.hqx");
    Dialogs.Choose(Dir.File("model.tv3"), 2);
    ExportModel();
    ASSERT_TRUE(fs::exists(Dir.File("model.tv3")));
    const std::string written = Dir.File("no-such-folder") + "/beam.qbp";
    fs::create_directories(Dir.File("other"));
    const auto folder = [](std::string Path) {
        while (Path.size() > 1 && Path.back() == '/')
            Path.pop_back();
        return Path;
    };
    const struct {
        const char* Name;
        std::function<std::string()> Text; // what the beam writer gives
        std::string File;
        int Message;
    } cases[] = {
        {"no beam selected", [] { return std::string(); }, Dir.File("other/beam.qbp"), mtxQbpNoBeam},
        {"a folder that is not there", [] { return std::string("@QBP@\n710\n"); }, written, mtxFileNotSaved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetQbpClipboardTextHook(c.Text);
        Ui.Clear();
        Dialogs.Choose(c.File, 6);
        ExportModel();
        SetQbpClipboardTextHook({});
        ASSERT_TRUE(Ui.WasShown(c.Message));
        EXPECT_NE(Ui.Shown.back().Text.find(c.File), std::string::npos) << Ui.Shown.back().Text;
        EXPECT_FALSE(fs::exists(c.File));
        Dialogs.Cancel();
        ExportModel();
        EXPECT_EQ(folder(Dialogs.Requests.back().InitialDir), folder(Dir.Path)) << "the folder of model.tv3";
    }
}

// A steel-construction exchange file carries the bars, not the supports and hinges: after writing one the
// engineer hears what it leaves behind, for each such format; a frame without either hears nothing.
TEST_F(ImportExport, AnExchangeFileSaysItCarriesNoSupportsOrHinges)
{
    constexpr int kExportLeavesOut = 34716;
    const struct {
        const char* Name;
        int Filter; // STEPSTEEL 3, DSTV-99 4, DSTV-2000 5
        bool Support, HingedNode, ReleasedEnd;
        const char* Said; // what the English text names as left out; nullptr: nothing said
    } cases[] = {
        {"neither", 5, false, false, false, nullptr},
        {"a fixed foot", 5, true, false, false, "cannot carry the supports of the structure"},
        {"a hinged node", 4, false, true, false, "cannot carry the hinges of the structure"},
        {"a released bar end", 4, false, false, true, "cannot carry the hinges of the structure"},
        {"all three, STEPSTEEL", 3, true, true, true, "cannot carry the hinges and the supports of the structure"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetAll();
        test::AddRowToLiveModel(4, 0);
        if (c.Support)
            for (int k = 0; k < 6; ++k)
                NodeTable[1]->Support[k] = SupportRestrained;
        if (c.HingedNode)
            NodeTable[2]->NodeType = 1;
        if (c.ReleasedEnd)
            BarTable[3]->BendingReleaseZ[1] = 0;
        Ui.Clear();
        const std::string file = Dir.File(std::string("frame") + std::to_string(&c - cases) + ".stp");
        Dialogs.Choose(file, c.Filter);
        ExportModel();
        ASSERT_TRUE(fs::exists(file));
        if (!c.Said) {
            EXPECT_FALSE(Ui.WasShown(kExportLeavesOut));
            continue;
        }
        ASSERT_TRUE(Ui.WasShown(kExportLeavesOut));
        const std::string& said = Ui.Shown.back().Text;
        EXPECT_NE(said.find(file), std::string::npos) << said;
        EXPECT_NE(said.find(c.Said), std::string::npos) << said;
    }
}

TEST_F(ImportExport, FormatsFollowTheNamesAndFilterEntries)
{
    const std::pair<const char*, int> presets[] = {
        {"a.DXF", 1}, {"a.mvf", 2}, {"a.MVF", 2}, {"a.stp", 3}, {"a.vqe", 6}, {"a.txt", 1}, {"", 1},
    };
    for (const auto& [name, format] : presets)
        EXPECT_EQ(ImportFormatFromName(name), format) << name;
    const char* extensions[] = {"", ".dxf", ".tv3", ".stp", ".stp", ".stp", ".qbp", ".vqe", ".txt", ""};
    for (int f = 0; f <= 9; ++f)
        EXPECT_EQ(ExportExtension(f), extensions[f]) << f;

    // The previous import presets the next one's filter entry.
    Dialogs.Choose(Dir.File("x.mvf"), 7);
    ImportModel();
    Dialogs.Cancel();
    ImportModel();
    EXPECT_EQ(Dialogs.Requests.back().FilterIndex, 2);
    EXPECT_EQ(Dialogs.Requests.back().Filter, "DXF (*.dxf)|*.DXF|XML (*.mvf)|*.MVF|STEPSTEEL (*.stp)|*.stp|"
                                              "DSTV-99 (*.stp)|*.stp|DSTV-2000 (*.stp)|*.stp|VQE (*.vqe)|*.vqe");
}

TEST_F(ImportExport, AnXmlImportThatReadsNothingLeavesTheModelAsItWas)
{
    BuildProject(2, 2);
    CurrentFileName = "/p/x.hqx";
    HasFileName = true;
    ModelChanged = true;
    const auto before = Shapes();
    Dialogs.Choose(Dir.File("model.mvf"), 2);
    ImportModel();
    EXPECT_EQ(Shapes(), before);
    EXPECT_EQ(CurrentFileName, "/p/x.hqx");
    EXPECT_TRUE(ModelChanged);
}


// XML documents that are no model, or a model whose values the structure cannot take, are refused with a
// message naming the file: the project of three structures and the user's undo step stay as they were.
TEST_F(ImportExport, AnXmlDocumentThatIsNoUsableModelLeavesTheProjectAndItsUndoStep)
{
    const std::string model = [](const std::string& X, const std::string& Y) {
        return "<Project><Models><Model><structure><points>"
               "<Point><Coord3D><X>0</X><Y>0</Y><Z>0</Z></Coord3D></Point>"
               "<Point><Coord3D><X>" + X + "</X><Y>" + Y + "</Y><Z>0</Z></Coord3D></Point>"
               "</points><bars><Bar><PB>1</PB><PE>2</PE></Bar></bars></structure></Model></Models></Project>";
    }("5", "0");
    const auto withCoordinates = [&](const std::string& X, const std::string& Y) {
        std::string text = model;
        text.replace(text.find("<X>5</X><Y>0</Y>"), 16, "<X>" + X + "</X><Y>" + Y + "</Y>");
        return text;
    };
    const struct {
        const char* Case;
        std::string Text;
    } cases[] = {
        {"a drawing", "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"5\"/></svg>"},
        {"an empty project", "<PROJECT/>"},
        {"nan", withCoordinates("nan", "0")},
        {"a word", withCoordinates("5", "abc")},
        {"beyond double", withCoordinates("1e999", "0")},
        {"beyond the model", withCoordinates("1e39", "0")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        OpenProjectHoldingWork();
        const auto before = Shapes();
        const int32_t undoNodes = UndoNodeCount;
        test::WriteAll(Dir.File("model.mvf"), c.Text);
        Ui.Clear();
        Dialogs.Choose(Dir.File("model.mvf"), 2);
        ImportModel();
        EXPECT_EQ(Shapes(), before);
        EXPECT_EQ(CurrentFileName, "/p/x.hqx");
        EXPECT_TRUE(ModelChanged);
        EXPECT_EQ(UndoActionCode, 4);
        EXPECT_EQ(UndoNodeCount, undoNodes);
        // Asked first whether the project may be replaced, then told why the file was refused.
        ASSERT_GE(Ui.Shown.size(), 2u);
        EXPECT_EQ(Ui.Shown.front().Number, mtxImportReplacesProject);
        EXPECT_NE(Ui.Shown.back().Text.find(Dir.File("model.mvf")), std::string::npos) << Ui.Shown.back().Text;
    }
    // The sound model replaces the project once the engineer said so: "No", Escape or the close box leave
    // the project of three structures as it was; "Yes" puts the file's model in its place.
    const struct {
        const char* Case;
        int Answer;
        bool Replaced;
    } answers[] = {
        {"no", mrNo, false},
        {"Escape", TRecordingMessageUi::kEscapeAnswer, false},
        {"yes", mrYes, true},
    };
    test::WriteAll(Dir.File("model.mvf"), model);
    for (const auto& a : answers) {
        SCOPED_TRACE(a.Case);
        OpenProjectHoldingWork();
        const auto before = Shapes();
        Ui.Clear();
        Ui.Answers.push_back(a.Answer);
        Dialogs.Choose(Dir.File("model.mvf"), 2);
        ImportModel();
        ASSERT_TRUE(Ui.WasShown(mtxImportReplacesProject));
        EXPECT_NE(Ui.Shown.front().Text.find("(3 structures)"), std::string::npos) << Ui.Shown.front().Text;
        if (!a.Replaced) {
            EXPECT_EQ(Shapes(), before);
            EXPECT_EQ(GetGeometryCollection().Count(), 3);
            EXPECT_EQ(UndoActionCode, 4);
            continue;
        }
        EXPECT_EQ(GetGeometryCollection().Count(), 1);
        EXPECT_EQ(NodeCount, 2);
        EXPECT_EQ(BarCount, 1);
        EXPECT_EQ(UndoActionCode, 0);
    }
    // Into an empty project the model is read unasked.
    ResetAll();
    Ui.Clear();
    Dialogs.Choose(Dir.File("model.mvf"), 2);
    ImportModel();
    EXPECT_FALSE(Ui.WasShown(mtxImportReplacesProject));
    EXPECT_EQ(NodeCount, 2);
}

// A step of the XML import that fails (here the material library the import adds to is damaged) refuses the
// file as a whole: the project of three structures, the user's undo step and the library file stay as they
// were, and one message names the file and the step.
TEST_F(ImportExport, AnXmlImportWhoseStepFailsLeavesTheProjectTheUndoStepAndTheLibrary)
{
    const std::string document =
        "<?xml version=\"1.0\"?><PROJECT><Models><Model><structure>"
        "<materials><M><Name>S235</Name><MaterialType>1</MaterialType><YoungModulus>210000</YoungModulus></M>"
        "</materials><points><P><Coord3D><X>0</X><Y>0</Y><Z>0</Z></Coord3D></P>"
        "<P><Coord3D><X>6</X><Y>0</Y><Z>0</Z></Coord3D></P></points>"
        "<bars><B><PB>1</PB><PE>2</PE></B></bars></structure></Model></Models></PROJECT>";
    test::WriteAll(Dir.File("model.mvf"), document);
    const std::string damaged("\x64\x00\x01", 3);
    test::WriteAll(Dir.File("MatBib.tvm"), damaged);
    MaterialLibraryFileName = Dir.File("MatBib.tvm");

    OpenProjectHoldingWork();
    const auto before = Shapes();
    const int32_t undoNodes = UndoNodeCount;
    Ui.Clear();
    Dialogs.Choose(Dir.File("model.mvf"), 2);
    ImportModel();
    EXPECT_EQ(Shapes(), before);
    EXPECT_EQ(GetGeometryCollection().Count(), 3);
    EXPECT_EQ(CurrentFileName, "/p/x.hqx");
    EXPECT_TRUE(ModelChanged);
    EXPECT_EQ(UndoActionCode, 4);
    EXPECT_EQ(UndoNodeCount, undoNodes);
    // One message about the import, naming the file, the step and the library; the project put back reads
    // the damaged library on its own and says so in messages of its own.
    std::vector<std::string> aboutImport;
    for (const auto& shown : Ui.Shown)
        if (shown.Number != mtxImportReplacesProject && shown.Text.find(Dir.File("model.mvf")) != std::string::npos)
            aboutImport.push_back(shown.Text);
    ASSERT_EQ(aboutImport.size(), 1u);
    EXPECT_NE(aboutImport[0].find("TStructure.ReadFromXMLDoc"), std::string::npos) << aboutImport[0];
    EXPECT_NE(aboutImport[0].find(Dir.File("MatBib.tvm")), std::string::npos) << aboutImport[0];
    EXPECT_EQ(test::ReadAll(Dir.File("MatBib.tvm")), damaged);
    ResetLibraryFiles();
}

// A legacy file that is no structure (110 zero bytes) is refused; the model and the undo step stay.
TEST_F(ImportExport, ALegacyFileOfZeroBytesLeavesTheModelAndItsUndoStep)
{
    BuildProject(1, 1);
    UndoActionCode = 4;
    SaveUndoSnapshot();
    AddModelNode(99, 99, 99);
    const auto before = Shapes();
    test::WriteAll(Dir.File("zero.vqe"), std::string(110, '\0'));
    Dialogs.Choose(Dir.File("zero.vqe"), 6);
    ImportModel();
    EXPECT_EQ(Shapes(), before);
    EXPECT_EQ(UndoActionCode, 4);
    EXPECT_TRUE(Ui.TextWasShown(Dir.File("zero.vqe")));
}

// The DSTV entries of the dialogs reach the writers and the readers: a structure written as DSTV-99 comes
// back through the import; a file that is no DSTV file leaves the project as it was.
TEST_F(ImportExport, TheDstvEntriesReachTheReaders)
{
    ResetAll();
    // The import takes its steel from the material library: the shipped one, in this test's folder, so that
    // no library is made in the working folder for the tests after this one.
    fs::copy_file(std::string(VELTRIK_DATA) + "/MatBib.tvm", Dir.File("MatBib.tvm"));
    MaterialLibraryFileName = Dir.File("MatBib.tvm");
    test::AddRowToLiveModel(3, 0);
    for (int32_t b = 1; b <= BarCount; ++b)
        BarTable[b]->MemberNumber = b;
    MemberGroupCounter() = static_cast<int16_t>(BarCount);
    Dialogs.Choose(Dir.File("row.stp"), 4);
    ExportModel();
    ASSERT_TRUE(fs::exists(Dir.File("row.stp")));

    ResetAll();
    Dialogs.Choose(Dir.File("row.stp"), 4);
    ImportModel();
    EXPECT_EQ(NodeCount, 3);
    EXPECT_EQ(BarCount, 2);
    EXPECT_EQ(UndoActionCode, 29);

    test::WriteAll(Dir.File("bad.stp"), "no DSTV file\r\n");
    const auto before = Shapes();
    Dialogs.Choose(Dir.File("bad.stp"), 5);
    ImportModel();
    EXPECT_EQ(Shapes(), before);
    ResetLibraryFiles();
}

// The engineer's path with a frame whose bars carry no member group (as in the shipped example frames), once
// as it was read and once with a brace drawn into it (the only bar with a group): each DSTV entry of the
// export dialog writes it, and the import into a new structure of the project gives every bar back, between
// the same two points; the exported structure stays as it was.
TEST_F(ImportExport, EveryBarOfAFrameComesBackThroughEachDstvExportAndImport)
{
    using TSegment = std::pair<std::array<double, 3>, std::array<double, 3>>;
    const auto segments = [] {
        std::vector<TSegment> all;
        for (int32_t b = 1; b <= BarCount; ++b) {
            std::array<double, 3> p{NodeTable[BarTable[b]->StartNode]->X, NodeTable[BarTable[b]->StartNode]->Y,
                                    NodeTable[BarTable[b]->StartNode]->Z};
            std::array<double, 3> q{NodeTable[BarTable[b]->EndNode]->X, NodeTable[BarTable[b]->EndNode]->Y,
                                    NodeTable[BarTable[b]->EndNode]->Z};
            for (double* v : {&p[0], &p[1], &p[2], &q[0], &q[1], &q[2]})
                *v = std::round(*v * 1e6) / 1e6; // the files hold micrometres
            all.push_back(p < q ? TSegment{p, q} : TSegment{q, p});
        }
        std::sort(all.begin(), all.end());
        return all;
    };
    const struct {
        int Index;
        const char* Name;
    } versions[] = {{3, "STEPSTEEL"}, {4, "DSTV-99"}, {5, "DSTV-2000"}};
    for (const bool braced : {false, true})
        for (const auto& v : versions) {
            SCOPED_TRACE(std::string(v.Name) + (braced ? ", braced" : ""));
            ResetAll();
            fs::copy_file(std::string(VELTRIK_DATA) + "/MatBib.tvm", Dir.File("MatBib.tvm"),
                          fs::copy_options::overwrite_existing);
            MaterialLibraryFileName = Dir.File("MatBib.tvm");
            // A beam of three bars in line on two columns; the brace runs from a column foot to mid-beam.
            test::AddRowToLiveModel(4, 0);
            AddModelNode(0, -3, 0);
            AddModelNode(4.5, -3, 0);
            test::AppendBarRecord(1, 5);
            test::AppendBarRecord(4, 6);
            if (braced) {
                test::AppendBarRecord(5, 2);
                BarTable[BarCount]->MemberNumber = 1;
                MemberGroupCounter() = 1;
            }
            const std::vector<TSegment> frame = segments();
            const auto before = Shapes();
            Dialogs.Choose(Dir.File("frame.stp"), v.Index);
            ExportModel();

            TGeometryCollection& project = GetGeometryCollection();
            project.AddStructure("Imported");
            ASSERT_EQ(project.ActiveIndex(), 2);
            ASSERT_EQ(BarCount, 0);
            Dialogs.Choose(Dir.File("frame.stp"), v.Index);
            ImportModel();
            EXPECT_EQ(BarCount, static_cast<int32_t>(frame.size()));
            EXPECT_EQ(segments(), frame);
            project.SwitchTo(1, false);
            EXPECT_EQ(segments(), frame);
            EXPECT_EQ(Shapes().front(), before.front());
            ResetLibraryFiles();
        }
}

// A legacy model file of two nodes 4 m apart, the first fixed, and one bar between them with a load of
// group 1.
std::string TwoNodeLegacyFile()
{
    std::string file;
    const auto put = [&](const auto& v) { file.append(reinterpret_cast<const char*>(&v), sizeof v); };
    put(int16_t{100});
    put(int32_t{2});
    put(int32_t{1});
    for (int n = 0; n < 2; ++n) {
        put(0.0), put(4.0 * n), put(0.0); // file (X, Y, Z): the model's x is the file's Y
        file.append(1, '\1').append(7, '\0');
        for (int k = 0; k < 6; ++k)
            put(n == 0 ? -1.0 : 0.0);
        file.append(20, '\0');
    }
    std::string bar(580, '\0');
    const int32_t ends[2] = {1, 2};
    std::memcpy(bar.data(), ends, sizeof ends);
    bar[8] = 1;
    const double up = 1.0; // the orientation point 1 m above the start node (file Z)
    std::memcpy(bar.data() + 188, &up, sizeof up);
    file += bar;
    file.append(1, '\1').append(1, 'Y').append(3, '\0');
    for (double v : {0.0, 4.0, -2.0, -2.0, 0.0})
        put(v);
    put(int32_t{0});
    file.append(1, '\0').append(19, '\0');
    return file;
}

// The import dialog offers the legacy model file as an entry of its own: choosing that entry (found by its
// pattern, as the user finds it by its caption) runs the legacy reader, also when the previous import was
// of another kind. The dialog hands back only the index of an entry it shows.
TEST_F(ImportExport, TheLegacyEntryOfTheImportDialogRunsTheLegacyReader)
{
    test::WriteAll(Dir.File("old.vqe"), TwoNodeLegacyFile());
    LastImportFileName = Dir.File("frame.mvf");
    Dialogs.Cancel();
    ImportModel();
    ASSERT_FALSE(Dialogs.Requests.empty());
    // The entries of the filter: caption and pattern alternate, separated by '|'.
    std::vector<std::string> parts;
    const std::string filter = Dialogs.Requests.back().Filter;
    for (size_t at = 0;;) {
        const size_t bar = filter.find('|', at);
        parts.push_back(filter.substr(at, bar == std::string::npos ? std::string::npos : bar - at));
        if (bar == std::string::npos)
            break;
        at = bar + 1;
    }
    ASSERT_EQ(parts.size() % 2, 0u);
    int entry = 0;
    for (size_t i = 1; i < parts.size(); i += 2)
        if (parts[i] == "*.vqe")
            entry = static_cast<int>(i / 2) + 1;
    ASSERT_GT(entry, 0) << filter;

    ResetAll();
    UndoActionCode = 4;
    SaveUndoSnapshot();
    Dialogs.Choose(Dir.File("old.vqe"), entry);
    ImportModel();
    ASSERT_EQ(NodeCount, 2);
    ASSERT_EQ(BarCount, 1);
    EXPECT_EQ(NodeTable[2]->X, 4);
    EXPECT_EQ(UndoActionCode, 0); // the reader's own steps after a model read from outside
    // The next import presets that entry.
    Dialogs.Cancel();
    ImportModel();
    EXPECT_EQ(Dialogs.Requests.back().FilterIndex, entry);
}

// A legacy model file, chosen in the import dialog, becomes the live structure; saved as a project and
// read back in a project it is the same structure.
TEST_F(ImportExport, ALegacyFileIsImportedAndKeptThroughAProjectFile)
{
    const std::string file = TwoNodeLegacyFile();
    test::WriteAll(Dir.File("old.vqe"), file);

    ResetAll();
    Dialogs.Choose(Dir.File("old.vqe"), 6);
    ImportModel();
    ASSERT_EQ(NodeCount, 2);
    ASSERT_EQ(BarCount, 1);
    EXPECT_EQ(NodeTable[2]->X, 4);
    EXPECT_EQ(NodeTable[1]->Support[1], -1);
    ASSERT_NE(BarTable[1]->LoadChain[0], nullptr);
    EXPECT_EQ(BarTable[1]->LoadChain[0]->Kind, 'X');

    const std::vector<TNodeData> nodes = {NodeTable[1]->Data(), NodeTable[2]->Data()};
    const TBarData barData = BarTable[1]->Data();
    const TBarLoadItemData load = *BarTable[1]->LoadChain[0];
    WriteProjectContainerFile(Dir.File("kept.hqx"), false);
    FreeProjectStructures();
    ResetStructureModel();
    InitProjectStructures();
    {
        BlockFile F;
        F.OpenRead(Dir.File("kept.hqx"));
        EXPECT_EQ(ReadProjectContainer(F, true, false), TProjectReadResult::Read);
    }
    ASSERT_EQ(NodeCount, 2);
    ASSERT_EQ(BarCount, 1);
    for (int32_t n = 1; n <= 2; ++n) {
        const TNodeData& a = nodes[static_cast<size_t>(n - 1)];
        const TNodeData& b = NodeTable[n]->Data();
        EXPECT_EQ(std::memcmp(&a.X, &b.X, 3 * sizeof(double)), 0);
        EXPECT_EQ(std::memcmp(a.Support, b.Support, sizeof a.Support), 0);
    }
    const TBarData& b = BarTable[1]->Data();
    EXPECT_EQ(b.StartNode, barData.StartNode);
    EXPECT_EQ(b.EndNode, barData.EndNode);
    EXPECT_EQ(+b.RotationAngle, barData.RotationAngle);
    EXPECT_EQ(std::memcmp(b.OrientationPoint, barData.OrientationPoint, sizeof b.OrientationPoint), 0);
    EXPECT_EQ(b.Section.Bytes, barData.Section.Bytes);
    ASSERT_NE(BarTable[1]->LoadChain[0], nullptr);
    EXPECT_EQ(std::memcmp(static_cast<const TBarLoadItemData*>(BarTable[1]->LoadChain[0]), &load, sizeof load), 0);
}

// An XML model imported through the command and kept through a project file reads back the same, and a
// file that is no whole document leaves the project as it was, to the byte when saved again.
TEST_F(ImportExport, AnXmlModelIsImportedAndKeptThroughAProjectFile)
{
    const std::string document =
        "<?xml version=\"1.0\"?><PROJECT><Models><Model><structure>"
        "<sections><S><SectionName>IPE 300</SectionName><SectionType>4</SectionType>"
        "<cross-section_dimension><D>150</D><D>300</D><D>7.1</D><D>10.7</D><D>15</D></cross-section_dimension>"
        "<List_of_properties><P><Surface>5381</Surface><Iy>83560000</Iy></P></List_of_properties></S></sections>"
        "<materials><M><Name>S235</Name><MaterialType>1</MaterialType><YoungModulus>210000</YoungModulus></M>"
        "</materials><AllLoadCases><List_With_LoadCases><L><LoadCaseNumber>1</LoadCaseNumber><Name>G</Name></L>"
        "<L><LoadCaseNumber>2</LoadCaseNumber><Name>Q</Name></L></List_With_LoadCases></AllLoadCases>"
        "<points><P><Coord3D><X>0</X><Y>0</Y><Z>0</Z></Coord3D><SupportkTranY>-1</SupportkTranY></P>"
        "<P><Coord3D><X>6</X><Y>0</Y><Z>0</Z></Coord3D><SupportkTranY>-1</SupportkTranY></P>"
        "<P><Coord3D><X>6.0002</X><Y>0</Y><Z>0</Z></Coord3D></P><P><Coord3D><X>6</X><Y>3</Y><Z>0</Z></Coord3D></P>"
        "</points><bars><B><PB>1</PB><PE>2</PE><SectionIndex>0</SectionIndex><MaterialIndex>0</MaterialIndex>"
        "<EndkRotMainAxis>0</EndkRotMainAxis><All_loads><I><Index>1</Index><List_With_Load_Group><G><LinearLoads>"
        "<L><Axis>y</Axis><ValueBegin>10</ValueBegin><ValueEnd>10</ValueEnd></L></LinearLoads></G>"
        "</List_With_Load_Group></I></All_loads></B><B><PB>3</PB><PE>4</PE><SectionIndex>0</SectionIndex></B>"
        "</bars><AllCombinations><List_With_Combinations><C><Name>ULS</Name><List_With_Load_case_Coeff>"
        "<F><Coeff>1.35</Coeff></F><F><Coeff>1.5</Coeff></F></List_With_Load_case_Coeff></C>"
        "</List_With_Combinations></AllCombinations></structure></Model></Models></PROJECT>";
    test::WriteAll(Dir.File("frame.mvf"), document);
    ResetAll();
    Dialogs.Choose(Dir.File("frame.mvf"), 2);
    ImportModel();
    // The third point lies within the length resolution of the second: one node, and the second bar on it.
    ASSERT_EQ(NodeCount, 3);
    ASSERT_EQ(BarCount, 2);
    EXPECT_EQ(+BarTable[2]->StartNode, 2);
    EXPECT_EQ(+BarTable[2]->EndNode, 3);
    EXPECT_EQ(CurrentCombinaties->Count(), 1);

    std::vector<TNodeData> nodes;
    for (int32_t n = 1; n <= NodeCount; ++n)
        nodes.push_back(NodeTable[n]->Data());
    std::vector<TBarData> bars;
    for (int32_t b = 1; b <= BarCount; ++b)
        bars.push_back(BarTable[b]->Data());
    const TBarLoadItemData load = *BarTable[1]->LoadChain[0];
    WriteProjectContainerFile(Dir.File("kept.hqx"), false);
    FreeProjectStructures();
    ResetStructureModel();
    InitProjectStructures();
    {
        BlockFile F;
        F.OpenRead(Dir.File("kept.hqx"));
        EXPECT_EQ(ReadProjectContainer(F, true, false), TProjectReadResult::Read);
    }
    ASSERT_EQ(NodeCount, 3);
    ASSERT_EQ(BarCount, 2);
    for (int32_t n = 1; n <= NodeCount; ++n) {
        const TNodeData& a = nodes[static_cast<size_t>(n - 1)];
        const TNodeData& b = NodeTable[n]->Data();
        EXPECT_EQ(std::memcmp(&a.X, &b.X, 3 * sizeof(double)), 0);
        EXPECT_EQ(std::memcmp(a.Support, b.Support, sizeof a.Support), 0);
    }
    for (int32_t k = 1; k <= BarCount; ++k) {
        const TBarData& a = bars[static_cast<size_t>(k - 1)];
        const TBarData& b = BarTable[k]->Data();
        EXPECT_EQ(a.Section.Bytes, b.Section.Bytes) << k;
        EXPECT_EQ(std::memcmp(a.BendingReleaseY, b.BendingReleaseY, sizeof a.BendingReleaseY), 0) << k;
        EXPECT_EQ(std::memcmp(a.OrientationPoint, b.OrientationPoint, sizeof a.OrientationPoint), 0) << k;
        EXPECT_EQ(+a.LengthBasis, +b.LengthBasis) << k;
    }
    ASSERT_NE(BarTable[1]->LoadChain[0], nullptr);
    EXPECT_EQ(std::memcmp(static_cast<const TBarLoadItemData*>(BarTable[1]->LoadChain[0]), &load, sizeof load), 0);
    EXPECT_EQ(LoadGroupTable[1].GetName(), "Q");

    // Files that are no whole document: a message, and the project saves to the same bytes as before.
    WriteProjectContainerFile(Dir.File("before.hqx"), false);
    const std::string before = test::ReadAll(Dir.File("before.hqx"));
    for (const std::string& bad : {document.substr(0, document.size() / 2), std::string("no xml"), std::string()}) {
        test::WriteAll(Dir.File("bad.mvf"), bad);
        Dialogs.Choose(Dir.File("bad.mvf"), 2);
        ImportModel();
        WriteProjectContainerFile(Dir.File("after.hqx"), false);
        EXPECT_EQ(test::ReadAll(Dir.File("after.hqx")), before) << bad.size();
    }
}

// Load cases without factors, imported through the command over a new project: each takes the factors of
// its own kind of load as the code gives them (EN 1990 Table A1.2(B) and A1.1: permanent 1.35 / 1.0 and
// psi 1, imposed load of category A 1.5 / 0 and psi 0.7 / 0.5 / 0.3), wherever it stands among the
// groups, and keeps them through a project file.
TEST_F(ImportExport, LoadCasesWithoutFactorsTakeThoseOfTheirKindAndKeepThem)
{
    const std::string document =
        "<?xml version=\"1.0\"?><PROJECT><Models><Model><structure>"
        "<AllLoadCases><List_With_LoadCases>"
        "<L><LoadCaseNumber>1</LoadCaseNumber><Name>G</Name><LoadType>1</LoadType></L>"
        "<L><LoadCaseNumber>2</LoadCaseNumber><Name>Q</Name><LoadType>3</LoadType></L>"
        "<L><LoadCaseNumber>3</LoadCaseNumber><Name>W</Name><LoadType>3</LoadType></L>"
        "<L><LoadCaseNumber>4</LoadCaseNumber><Name>H</Name><LoadType>1</LoadType></L>"
        "</List_With_LoadCases></AllLoadCases>"
        "<points><P><Coord3D><X>0</X><Y>0</Y><Z>0</Z></Coord3D></P><P><Coord3D><X>6</X><Y>0</Y><Z>0</Z></Coord3D></P>"
        "</points><bars><B><PB>1</PB><PE>2</PE></B></bars></structure></Model></Models></PROJECT>";
    test::WriteAll(Dir.File("cases.mvf"), document);
    ResetAll();
    Dialogs.Choose(Dir.File("cases.mvf"), 2);
    ImportModel();
    ASSERT_EQ(BarCount, 1);
    struct TExpected {
        int Group;
        const char* Name;
        double Gu, Gf, P0, P1, P2;
    };
    const TExpected expected[] = {
        {0, "G", 1.35, 1.0, 1.0, 1.0, 1.0},
        {1, "Q", 1.5, 0.0, 0.7, 0.5, 0.3},
        {2, "W", 1.5, 0.0, 0.7, 0.5, 0.3},
        {3, "H", 1.35, 1.0, 1.0, 1.0, 1.0},
    };
    const auto check = [&] {
        for (const TExpected& e : expected) {
            SCOPED_TRACE(e.Name);
            const LastCC& g = LoadGroupTable[e.Group];
            EXPECT_EQ(g.GetName(), e.Name);
            EXPECT_NEAR(g.GammaUnfavourable, e.Gu, 1e-12);
            EXPECT_NEAR(g.GammaFavourable, e.Gf, 1e-12);
            EXPECT_NEAR(g.Psi0, e.P0, 1e-12);
            EXPECT_NEAR(g.Psi1, e.P1, 1e-12);
            EXPECT_NEAR(g.Psi2, e.P2, 1e-12);
        }
    };
    check();
    WriteProjectContainerFile(Dir.File("cases.hqx"), false);
    FreeProjectStructures();
    ResetStructureModel();
    InitProjectStructures();
    {
        BlockFile F;
        F.OpenRead(Dir.File("cases.hqx"));
        ASSERT_EQ(ReadProjectContainer(F, true, false), TProjectReadResult::Read);
    }
    check();
}

// The export dialog's types 3 to 5 write the three DSTV versions, ".stp" added to a name without one.
TEST_F(ImportExport, TheThreeDstvVersionsAreWrittenByTheExportCommand)
{
    BuildProject(2, 2);
    const struct {
        int Index;
        const char* Name;
        const char* FirstLine;
    } cases[] = {{3, "step", "STEPSTEEL-START;"},
                 {4, "dstv99", "ISO-10303-21;      /* Version DSTV99 */"},
                 {5, "dstv2000.STP", "ISO-10303-21;      /* Version DSTV2000 */"}};
    for (const auto& c : cases) {
        Dialogs.Choose(Dir.File(c.Name), c.Index);
        ExportModel();
        const std::string written = std::string(c.Name).find('.') == std::string::npos
                                        ? Dir.File(std::string(c.Name) + ".stp")
                                        : Dir.File(c.Name);
        const std::string text = test::ReadAll(written);
        EXPECT_EQ(text.substr(0, text.find("\r\n")), c.FirstLine) << c.Name;
        // The dialog's default extension is that of the format it presets, so that the program's dialog
        // gives a name typed without one the extension of the format chosen there, not ".DXF".
        const TFileDialogRequest& asked = Dialogs.Requests.back();
        EXPECT_EQ(asked.DefaultExt, "DXF");
        EXPECT_EQ(SplitDialogFilter(asked.Filter).at(0).second, "*.DXF");
        EXPECT_EQ(SplitDialogFilter(asked.Filter).at(static_cast<size_t>(c.Index - 1)).second, "*.stp") << c.Name;
    }
}

} // namespace
} // namespace veltrik

namespace veltrik {
namespace {

// The import reads a file as what it is where its header or its extension says so, whatever entry of the
// list was chosen; where neither says anything the entry stands.
TEST_F(ImportExport, AFileIsReadAsTheFormatItsHeaderOrItsExtensionNames)
{
    const std::string dstv99 = "ISO-10303-21;      /* Version DSTV99 */\r\n\r\nHEADER;\r\n"
                               "FILE_DESCRIPTION('DSTV-99','1');\r\nFILE_SCHEMA('PSS_1_99');\r\nENDSEC;\r\nDATA;\r\n";
    const std::string dstv2000 = "ISO-10303-21;      /* Version DSTV2000 */\r\n\r\nHEADER;\r\n"
                                 "FILE_DESCRIPTION(('DSTV-2000'),'2;1');\r\nFILE_SCHEMA(('PSS_2000_04'));\r\n"
                                 "ENDSEC;\r\nDATA;\r\n";
    const std::string otherSchema = "ISO-10303-21;\r\nHEADER;\r\nFILE_SCHEMA(('OTHER'));\r\nENDSEC;\r\nDATA;\r\n"
                                    "#1=NODE(1,'a',$,(0.,0.,0.));\r\n";
    struct TCase {
        const char* Name;
        std::string File, Text;
        int Chosen, Read;
    };
    const TCase cases[] = {
        {"an XML model under the DXF entry", "model.mvf", "<?xml version=\"1.0\"?><Project/>", 1, 2},
        {"an XML model with a byte order mark, any name", "model.txt", "\xEF\xBB\xBF <Project/>", 5, 2},
        {"a drawing under the XML entry", "plan.txt", "  0\r\nSECTION\r\n  2\r\nHEADER\r\n", 2, 1},
        {"a drawing opening with a comment", "plan", "999\nmade by hand\n  0\nSECTION\n", 6, 1},
        {"DSTV-99 under the DSTV-2000 entry", "frame.stp", dstv99, 5, 4},
        {"DSTV-2000 under the DSTV-99 entry", "frame.stp", dstv2000, 4, 5},
        {"DSTV-2000 under the DXF entry", "frame.dxf", dstv2000, 1, 5},
        {"STEPSTEEL under the DSTV-99 entry", "frame.stp", "STEPSTEEL-START;\r\n\r\nHEADER;\r\n", 4, 3},
        {"another schema keeps the DSTV entry chosen", "frame.stp", otherSchema, 4, 4},
        {"a .stp file saying nothing, under the DXF entry", "frame.stp", "no DSTV file\r\n", 1, 3},
        {"a legacy file under the DXF entry", "old.vqe", std::string("\x64\0\2\0\0\0", 6), 1, 6},
        {"a drawing by its extension", "plan.DXF", "nonsense", 2, 1},
        {"nothing said: the entry chosen", "notes.txt", "hello", 5, 5},
        {"an empty file: the entry chosen", "empty.mvf", "", 3, 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        test::WriteAll(Dir.File(c.File), c.Text);
        EXPECT_EQ(ImportFormatOfFile(Dir.File(c.File), c.Chosen), c.Read);
        fs::remove(Dir.File(c.File));
    }
    EXPECT_EQ(ImportFormatOfFile(Dir.File("missing.dxf"), 2), 2) << "the reader chosen says it cannot read it";
}

// The engineer's path: File > Import of a DSTV-99 file with the DSTV-2000 entry of the list, and of an XML
// model with the DXF entry, reads each file as what it is.
TEST_F(ImportExport, TheImportCommandReadsTheFileAsWhatItIsWhateverTheEntry)
{
    ResetAll();
    fs::copy_file(std::string(VELTRIK_DATA) + "/MatBib.tvm", Dir.File("MatBib.tvm"));
    MaterialLibraryFileName = Dir.File("MatBib.tvm");
    test::AddRowToLiveModel(3, 0);
    for (int32_t b = 1; b <= BarCount; ++b)
        BarTable[b]->MemberNumber = b;
    MemberGroupCounter() = static_cast<int16_t>(BarCount);
    Dialogs.Choose(Dir.File("row.stp"), 4);
    ExportModel();
    ASSERT_TRUE(fs::exists(Dir.File("row.stp")));

    ResetAll();
    Ui.Clear();
    Dialogs.Choose(Dir.File("row.stp"), 5);
    ImportModel();
    // Read as DSTV-2000 the file would give no bar, only a list of the lines skipped.
    EXPECT_EQ(NodeCount, 3);
    EXPECT_EQ(BarCount, 2);
    ResetLibraryFiles();

    ResetAll();
    test::WriteAll(Dir.File("model.mvf"),
                   "<Project><Models><Model><structure><points>"
                   "<Point><Coord3D><X>0</X><Y>0</Y><Z>0</Z></Coord3D></Point>"
                   "<Point><Coord3D><X>5</X><Y>0</Y><Z>0</Z></Coord3D></Point>"
                   "</points><bars><Bar><PB>1</PB><PE>2</PE></Bar></bars></structure></Model></Models></Project>");
    Dialogs.Choose(Dir.File("model.mvf"), 1);
    ImportModel();
    EXPECT_EQ(NodeCount, 2);
    EXPECT_EQ(BarCount, 1);
}

} // namespace
} // namespace veltrik

namespace veltrik {
namespace {

constexpr int kExportLeavesOut = 34716;
constexpr int kModelFileNotRead = 34725;
constexpr int kModelFileIsNoProject = 34726;

// Every format the export writes, with a frame that holds one of each fact a format may not carry (a
// support, a hinged joint, a node load, a combination, repetition): each export that writes the file either
// carries a fact, so that importing the file gives it back, or names it in its message; the bars come back
// from every format that is read. The model file is not read by the program: its export says so, and Open
// and Import say what the file is and keep the project.
TEST_F(ImportExport, EveryExportCarriesEachFactOrSaysItLeavesItOut)
{
    // The drawing is written in the length unit shown, as the program starts with it.
    ResetUnitTable();
    SetDefaultUnits();
    LoadUnitLabels();
    // The layer dialog of the drawing import, answered with every layer chosen.
    TDxfImportHost host;
    host.ChooseLayers = [](TDxfLayerChoice&) { return true; };
    SetDxfImportHost(std::move(host));
    struct THostBack {
        ~THostBack() { SetDxfImportHost({}); }
    } hostBack;
    const auto buildFrame = [] {
        test::AddRowToLiveModel(3, 0);
        test::Fix(1);
        NodeTable[2]->NodeType = 1;
        test::AddNodeLoad(3, 1, 'F', 0, -99, 0);
        auto c = std::make_unique<TCombinatie>();
        TCombinaties::ResetCombination(*c);
        c->Name = "ULS 1";
        c->Kind = ckUltimate;
        c->LimitState = lsFundamental;
        CurrentCombinaties->SetCapacity(1);
        CurrentCombinaties->SetCombination(1, std::move(c));
        GetGeometryCollection().ActiveGeometry()->StructureKind = RepeatingStructure;
    };
    struct TCase {
        const char* Name;
        int Format;
        const char* File;
        std::vector<std::string> Named; // in the export's message
    };
    const std::vector<std::string> frameFacts = {"the hinges", "the supports", "the loads", "the load combinations",
                                                 "the repetition"};
    std::vector<std::string> drawingFacts = frameFacts;
    drawingFacts.insert(drawingFacts.end(), {"the sections", "the materials"});
    const TCase cases[] = {
        {"DXF", 1, "frame.dxf", drawingFacts},
        {"STEPSTEEL", 3, "frame.stp", frameFacts},
        {"DSTV-99", 4, "frame99.stp", frameFacts},
        {"DSTV-2000", 5, "frame2000.stp", frameFacts},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetAll();
        fs::copy_file(std::string(VELTRIK_DATA) + "/MatBib.tvm", Dir.File("MatBib.tvm"),
                      fs::copy_options::overwrite_existing);
        MaterialLibraryFileName = Dir.File("MatBib.tvm");
        buildFrame();
        Ui.Clear();
        Dialogs.Choose(Dir.File(c.File), c.Format);
        ExportModel();
        ASSERT_TRUE(fs::exists(Dir.File(c.File)));
        ASSERT_TRUE(Ui.WasShown(kExportLeavesOut));
        const std::string said = Ui.Shown.back().Text;
        for (const std::string& fact : c.Named)
            EXPECT_NE(said.find(fact), std::string::npos) << fact << " in: " << said;

        // Read back into a new structure: the bars, and none of what the message named.
        TGeometryCollection& project = GetGeometryCollection();
        project.AddStructure("Imported");
        Dialogs.Choose(Dir.File(c.File), c.Format);
        ImportModel();
        EXPECT_EQ(BarCount, 2);
        bool supported = false, loaded = false;
        for (int32_t n = 1; n <= NodeCount; ++n) {
            supported = supported || NodeTable[n]->Support[0] != 0.0;
            loaded = loaded || NodeTable[n]->LoadChain[0] != nullptr;
        }
        EXPECT_FALSE(supported && said.find("the supports") != std::string::npos);
        EXPECT_FALSE(loaded && said.find("the loads") != std::string::npos);
        ResetLibraryFiles();
    }

    // A frame with nothing of the kind: the exchange formats lose nothing and say nothing; a drawing still
    // holds no sections.
    ResetAll();
    fs::copy_file(std::string(VELTRIK_DATA) + "/MatBib.tvm", Dir.File("MatBib.tvm"),
                  fs::copy_options::overwrite_existing);
    MaterialLibraryFileName = Dir.File("MatBib.tvm");
    test::AddRowToLiveModel(3, 0);
    EXPECT_EQ(ExportLeavesOutList(3), "");
    EXPECT_EQ(ExportLeavesOutList(5), "");
    EXPECT_EQ(ExportLeavesOutList(1), "the sections and the materials");
    Ui.Clear();
    Dialogs.Choose(Dir.File("bare.stp"), 3);
    ExportModel();
    EXPECT_FALSE(Ui.WasShown(kExportLeavesOut));
    ResetLibraryFiles();

    // The model file: written, not read back, and neither Import nor Open takes it for something else.
    ResetAll();
    buildFrame();
    Ui.Clear();
    Dialogs.Choose(Dir.File("model.tv3"), 2);
    ExportModel();
    ASSERT_TRUE(fs::exists(Dir.File("model.tv3")));
    EXPECT_TRUE(Ui.WasShown(kModelFileNotRead));
    EXPECT_FALSE(Ui.WasShown(kExportLeavesOut));
    EXPECT_EQ(ImportFormatOfFile(Dir.File("model.tv3"), 2), SingleStructureModelFormat);
    const auto shapes = Shapes();
    for (const int entry : {1, 2, 3}) {
        Ui.Clear();
        Dialogs.Choose(Dir.File("model.tv3"), entry);
        ImportModel();
        EXPECT_TRUE(Ui.WasShown(kModelFileIsNoProject)) << entry;
        EXPECT_EQ(Ui.Shown.size(), 1u) << entry;
        EXPECT_EQ(Shapes(), shapes) << entry;
    }
    Ui.Clear();
    EXPECT_FALSE(LoadProjectFile(Dir.File("model.tv3")));
    EXPECT_TRUE(Ui.TextWasShown("single-structure model file (*.tv3)"));
    EXPECT_EQ(Shapes(), shapes);
}

} // namespace
} // namespace veltrik
