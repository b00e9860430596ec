#include "model/TAnalyseModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "ModelFixture.h"
#include "SectionFixtures.h"
#include "TestEnvironment.h"
#include "base/BlockFile.h"
#include "model/TConnectionLibrary.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

using test::MakeRectangle;

std::vector<uint8_t> FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class AnalyseModelBlock : public test::ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        AddLine(4);
    }

    // A model with everything the block stores set to values of their own.
    void FillModel()
    {
        TSectie* rich = test::MakeRichSection().release();
        BarTable[1]->Section = rich->ToFixedRecord();
        BarTable[1]->SectionObject = rich;
        AnalyseModel->AddSection(rich, 1, true);
        TSectie* plain = Register(2, "200x400", 200, 400);
        BarTable[3]->Section = plain->ToFixedRecord();
        BarTable[3]->SectionObject = plain;
        AnalyseModel->RebuildSectionUsage(true);

        AnalyseModel->LoadGroupPairs().SetDefaultPairs();
        AnalyseModel->LoadGroupPairs().AddPair(5, 9);
        for (int v = 1; v <= 3; ++v)
            AnalyseModel->SetViewCentre(v, v + 0.5, -v * 1.25, v * 1e-3, 100 * v, -7 * v);
        AnalyseModel->SetWorkOnGrids(1);
        AnalyseModel->SetModelOption2(3);
        for (int k = 0; k < 2; ++k) {
            auto* grid = new TRaster();
            grid->Name = k ? "level 2" : "axes";
            grid->XPositions = {0, 5.5, 11};
            grid->YPositions = {3.0 * k};
            grid->Level = 3.0 * k;
            grid->ZPositions = {0, 6};
            grid->XLabels = {"A", "B", "C"};
            grid->Active = k == 1;
            grid->Origin = {1, 2, 3};
            grid->RotationYZ = 0.25;
            AnalyseModel->Grids().AddGrid(grid);
        }
        auto* floor = new TDiafragma();
        for (int32_t n : {1, 2, 3})
            floor->AddNode(n);
        floor->SetRotationY(false);
        floor->SetColor(0x00123456);
        AnalyseModel->Diaphragms().AddDiaphragm(floor);

        TBarLoadItemData item{};
        item.Kind = 'z';
        AppendToChain(BarTable[2]->LoadChain[0], item);
        Tlastenklasse& descent = AnalyseModel->LoadDescent();
        descent.SyncBars(-1, -1, -1);
        descent.SyncNodes(-1, -1, -1);
        auto entry = std::make_unique<TLastendaling>();
        entry->SetCount(2);
        TBelastingLastendaling record;
        record.Name = "roof";
        record.Values = {1, 2, 3, 4, 5, 6};
        entry->SetRecord(record, 2);
        descent.SetBarEntry(2, 1, 1, std::move(entry));

        AnalyseModel->SetReinforcementRecordCount(3);
        TReinforcementRecord r{};
        for (int k = 0; k < 16; ++k)
            r.Counts[k] = k * 3 - 5;
        r.Values[0] = 0.125;
        r.Values[1] = -7.5e10;
        AnalyseModel->SetReinforcementRecord(2, r);
    }

    void Write(const std::string& path, TAnalyseModel& model, bool full = true)
    {
        BlockFile F;
        F.OpenWrite(path);
        model.WriteToFile(F, full);
        F.Close();
    }

    // Reads the whole file as a block of Version; the reader must end exactly at the end of the file.
    int32_t Read(const std::string& path, TAnalyseModel& model, int32_t version = TAnalyseModel::FileVersion)
    {
        BlockFile F;
        F.OpenRead(path);
        const int32_t result = model.ReadFromFile(F, version);
        if (result == ModelReadOk) {
            EXPECT_EQ(F.Remaining(), 0) << "version " << version;
        }
        return result;
    }

    test::TTempFolder Folder;
};

TEST_F(AnalyseModelBlock, AFullModelRoundTripsBitForBit)
{
    FillModel();
    const std::string first = Folder.File("first.bin"), second = Folder.File("second.bin");
    Write(first, *AnalyseModel);

    TSectie* richBefore = BarTable[1]->SectionObject;
    TAnalyseModel read;
    ASSERT_EQ(Read(first, read), ModelReadOk);
    Write(second, read);
    EXPECT_EQ(FileBytes(first), FileBytes(second));

    // The bars now use the sections read, with the lists rebuilt.
    ASSERT_EQ(read.SectionCount(), 2);
    EXPECT_EQ(BarTable[1]->SectionObject, read.Section(1));
    EXPECT_TRUE(read.Section(1)->IsEqualTo(richBefore, false));
    EXPECT_EQ(BarTable[2]->SectionObject, read.Section(2));
    EXPECT_EQ(BarTable[3]->SectionObject, read.Section(2));
    EXPECT_EQ(read.SectionBarCount(2), 2);
    EXPECT_TRUE(read.LoadGroupPairs().Contains(5, 9));
    EXPECT_EQ(read.ViewCentreY(3), -3.75);
    EXPECT_EQ(read.ViewCentreScreenY(2), -14);
    EXPECT_EQ(read.WorkOnGrids(), 1);
    EXPECT_EQ(read.ModelOption2(), 3);
    ASSERT_EQ(read.GridCount(), 2);
    EXPECT_EQ(read.Grid(2)->Name, "level 2");
    EXPECT_EQ(read.Grid(2)->XLabels[2], "C");
    EXPECT_EQ(read.ActiveGridCount(), 1);
    EXPECT_EQ(read.ActiveGridLevel(), 3.0 + 2.0) << "level plus the origin's y";
    ASSERT_EQ(read.DiaphragmCount(), 1);
    EXPECT_EQ(read.Diaphragm(1)->Description(), "1/2/3/");
    EXPECT_FALSE(read.Diaphragm(1)->RotationY());
    EXPECT_EQ(read.Diaphragm(1)->Color(), 0x00123456u);
    ASSERT_NE(read.LoadDescent().BarEntry(2, 1, 1), nullptr);
    TBelastingLastendaling record;
    read.LoadDescent().BarEntry(2, 1, 1)->GetRecord(2, record);
    EXPECT_EQ(record.Name, "roof");
    EXPECT_EQ(record.Values[5], 6.0);
    TReinforcementRecord r{};
    read.GetReinforcementRecord(2, r);
    EXPECT_EQ(r.Counts[15], 40);
    EXPECT_EQ(r.Values[1], -7.5e10);
}

TEST_F(AnalyseModelBlock, AnEmptyModelWritesItsExactBlock)
{
    const std::string path = Folder.File("empty.bin");
    Write(path, *AnalyseModel);
    const std::string pairsPath = Folder.File("pairs.bin");
    {
        BlockFile F;
        F.OpenWrite(pairsPath);
        AnalyseModel->LoadGroupPairs().Write(F);
    }
    const size_t pairs = FileBytes(pairsPath).size();
    // sections 4, pairs, 9 centre doubles, 6 screen ints, diaphragms 4, grids 4, grid switch 1, library 16,
    // option 1, load descent (version and two empty tables) 12, reinforcement 4.
    const std::vector<uint8_t> bytes = FileBytes(path);
    ASSERT_EQ(bytes.size(), 4 + pairs + 72 + 24 + 4 + 4 + 1 + 16 + 1 + 12 + 4);
    const size_t library = 4 + pairs + 72 + 24 + 4 + 4 + 1;
    const std::vector<uint8_t> emptyLibrary = {4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + library, bytes.begin() + library + 16), emptyLibrary);

    // Without the full flag the load descent and the reinforcement records are left out.
    Write(path, *AnalyseModel, false);
    EXPECT_EQ(FileBytes(path).size(), bytes.size() - 16);
}

// A block as a file of an older version holds it: every element behind its own gate.
void WriteOldBlock(BlockFile& F, int32_t v, const TSectie& section, uint8_t workOnGrids, uint8_t option2)
{
    WriteIntegerToFile(F, 1);
    section.WriteToFile(F);
    WriteIntegerToFile(F, 2); // bars 1 and 3 use it
    WriteIntegerToFile(F, 1);
    WriteIntegerToFile(F, 3);
    if (v >= 402) {
        if (v >= 418)
            WriteIntegerToFile(F, 100); // the pairs' own sub-version
        WriteIntegerToFile(F, 51);
        for (int a = 1; a <= 51; ++a) {
            WriteIntegerToFile(F, a == 2 ? 1 : 0);
            if (a == 2)
                WriteIntegerToFile(F, 7);
        }
    }
    if (v > 405) {
        for (int k = 1; k <= 9; ++k)
            WriteDoubleToFile(F, k);
        for (int k = 1; k <= 6; ++k)
            WriteIntegerToFile(F, -k);
    }
    if (v > 414) {
        TDiafragmaList diaphragms;
        diaphragms.AddDiaphragm(new TDiafragma());
        diaphragms.WriteToFile(F);
    }
    if (v > 450) {
        TRasterList grids;
        grids.AddGrid(new TRaster());
        grids.WriteToFile(F);
        WriteByteToFile(F, workOnGrids);
    }
    if (v > 470)
        TConnectionLibrary().WriteToModelFile(F);
    if (v > 472)
        WriteByteToFile(F, option2);
    if (v > 487) {
        Tlastenklasse().Write(F);
        WriteIntegerToFile(F, 0);
    }
}

TEST_F(AnalyseModelBlock, OlderVersionsReadTheElementsTheyHold)
{
    struct Case {
        int32_t version;
        bool pairs, centres;
        int32_t diaphragms, grids;
        uint8_t workOnGrids, option2;
    } cases[] = {
        {401, false, false, 0, 0, 0, 0}, {402, true, false, 0, 0, 0, 0}, {414, true, true, 0, 0, 0, 0},
        {415, true, true, 1, 0, 0, 0},   {417, true, true, 1, 0, 0, 0},  {418, true, true, 1, 0, 0, 0},
        {450, true, true, 1, 0, 0, 0},   {461, true, true, 1, 0, 0, 0},  {462, true, true, 1, 1, 1, 0},
        {471, true, true, 1, 1, 1, 0},   {473, true, true, 1, 1, 1, 9},  {487, true, true, 1, 1, 1, 9},
        {488, true, true, 1, 1, 1, 9},   {523, true, true, 1, 1, 1, 9},
    };
    const auto section = MakeRectangle("old", 120, 240);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const std::string path = Folder.File("old.bin");
        {
            BlockFile F;
            F.OpenWrite(path);
            WriteOldBlock(F, c.version, *section, 1, 9);
        }
        TAnalyseModel read;
        ASSERT_EQ(Read(path, read, c.version), ModelReadOk);
        ASSERT_EQ(read.SectionCount(), 1);
        EXPECT_EQ(read.SectionBarCount(1), 2);
        EXPECT_EQ(BarTable[3]->SectionObject, read.Section(1));
        EXPECT_EQ(BarTable[2]->SectionObject, nullptr);
        EXPECT_EQ(read.LoadGroupPairs().Contains(2, 7), c.pairs);
        EXPECT_EQ(read.ViewCentreZ(3), c.centres ? 9.0 : 0.0);
        EXPECT_EQ(read.ViewCentreScreenY(1), c.centres ? -4 : 0);
        EXPECT_EQ(read.DiaphragmCount(), c.diaphragms);
        EXPECT_EQ(read.GridCount(), c.grids) << "a file below 462 brings grids that are discarded";
        EXPECT_EQ(read.WorkOnGrids(), c.workOnGrids);
        EXPECT_EQ(read.ModelOption2(), c.option2);
        read.Clear();
    }
}

TEST_F(AnalyseModelBlock, FailuresLeaveTheModelAsItWas)
{
    FillModel();
    const std::string good = Folder.File("good.bin");
    Write(good, *AnalyseModel);
    const std::vector<uint8_t> bytes = FileBytes(good);
    TSectie* before = AnalyseModel->Section(1);
    const std::string path = Folder.File("bad.bin");

    auto expectUnchanged = [&] {
        EXPECT_EQ(AnalyseModel->SectionCount(), 2);
        EXPECT_EQ(AnalyseModel->Section(1), before);
        EXPECT_EQ(BarTable[1]->SectionObject, before);
        EXPECT_TRUE(AnalyseModel->LoadGroupPairs().Contains(5, 9));
        EXPECT_EQ(AnalyseModel->ReinforcementRecordCount(), 3);
    };

    // A section cut short: result 1.
    WriteBytes(path, std::vector<uint8_t>(bytes.begin(), bytes.begin() + 40));
    EXPECT_EQ(Read(path, *AnalyseModel), ModelReadSectionFailed);
    expectUnchanged();

    // Cut anywhere after the sections: the short read reaches the caller.
    for (size_t cut : {bytes.size() - 1, bytes.size() - 30, bytes.size() - 200}) {
        SCOPED_TRACE(cut);
        WriteBytes(path, std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
        EXPECT_THROW(Read(path, *AnalyseModel), EInOutError);
        expectUnchanged();
    }

    // Counts the file cannot hold fail before anything is allocated.
    struct Bad {
        const char* name;
        size_t offset;
    } counts[] = {{"section count", 0}, {"reinforcement count", bytes.size() - 3 * 80 - 4}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> inflated = bytes;
        inflated[c.offset] = inflated[c.offset + 1] = inflated[c.offset + 2] = 0xFF;
        inflated[c.offset + 3] = 0x7F;
        WriteBytes(path, inflated);
        EXPECT_THROW(Read(path, *AnalyseModel), EInOutError);
        expectUnchanged();
    }
}

// A grid record carries no length: one that fails to read would leave every later element out of step.
TEST_F(AnalyseModelBlock, ABlockWithADamagedGridIsRefused)
{
    FillModel();
    const std::string good = Folder.File("good.bin");
    Write(good, *AnalyseModel);
    const std::vector<uint8_t> bytes = FileBytes(good);
    // Where the grids start: the grid list as this model writes it, found in the file.
    const std::string gridsPath = Folder.File("grids.bin");
    {
        BlockFile F;
        F.OpenWrite(gridsPath);
        AnalyseModel->Grids().WriteToFile(F);
    }
    const std::vector<uint8_t> grids = FileBytes(gridsPath);
    const auto at = std::search(bytes.begin(), bytes.end(), grids.begin(), grids.end());
    ASSERT_NE(at, bytes.end());
    const size_t start = static_cast<size_t>(at - bytes.begin());

    struct Case {
        const char* name;
        std::vector<uint8_t> file;
    };
    std::vector<Case> cases;
    // The second grid cut short, or its last label count raised so that it reads past its end.
    cases.push_back({"second grid cut", std::vector<uint8_t>(bytes.begin(), at + static_cast<long>(grids.size()) - 6)});
    std::vector<uint8_t> swallowing = bytes;
    swallowing[start + grids.size() - 4 + 3] = 0x40; // z label count of grid 2 (its record's last field)
    cases.push_back({"second grid label count beyond the file", swallowing});
    std::vector<uint8_t> huge = bytes;
    huge[start] = huge[start + 1] = huge[start + 2] = 0xFF;
    huge[start + 3] = 0x7F;
    cases.push_back({"count 0x7FFFFFFF", huge});

    TSectie* before = AnalyseModel->Section(1);
    const std::string path = Folder.File("bad.bin");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, c.file);
        EXPECT_EQ(Read(path, *AnalyseModel), ModelReadSectionFailed);
        EXPECT_EQ(AnalyseModel->Section(1), before);
        EXPECT_EQ(AnalyseModel->GridCount(), 2);
        EXPECT_EQ(AnalyseModel->Grid(1)->Name, "axes");
    }
}

TEST_F(AnalyseModelBlock, AConnectionLibraryWithContentIsRefused)
{
    FillModel();
    const std::string path = Folder.File("library.bin");
    {
        BlockFile F;
        F.OpenWrite(path);
        WriteOldBlock(F, 471, *MakeRectangle("x", 1, 1), 0, 0);
    }
    // The listed count of the library block (four bytes after its version) becomes 1.
    std::vector<uint8_t> bytes = FileBytes(path);
    bytes[bytes.size() - 12] = 1;
    WriteBytes(path, bytes);

    TRecordingMessageUi ui;
    TSectie* before = AnalyseModel->Section(1);
    EXPECT_EQ(Read(path, *AnalyseModel, 471), ModelReadLibraryFailed);
    EXPECT_FALSE(ui.Shown.empty()) << "the refusal says why";
    EXPECT_EQ(AnalyseModel->Section(1), before);
}

} // namespace
} // namespace veltrik
