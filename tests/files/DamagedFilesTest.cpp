// Damaged project files, plain and packed: each kind of damage (a cut, a count of 0x7FFFFFFF, a negative
// count, a real too large for its stored form) gives one clear message, and the open project stays.
#include "files/OpenCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "ModelBlockTestSupport.h"
#include "ProjectTestSupport.h"
#include "base/MessageTexts.h"
#include "base/ReaderTexts.h"
#include "base/WrappedArchive.h"
#include "files/ModelBlock.h"
#include "platform/ZipArchive.h"

namespace veltrik {
namespace {

// The damaged-file message of a count beyond the file, up to the byte it names.
std::string CountBeyondFileStart(const std::string& Path)
{
    const std::string text = MessageText(mtxProjectCountBeyondFile, {Path, "\x01"});
    return text.substr(0, text.find('\x01'));
}

namespace fs = std::filesystem;
using test::ReadAll;
using test::WriteAll;

constexpr int kReadFailed = 1110;
// Where the counts stand: the container's header (version, structures, active structure), and in the first
// model block, which begins behind it, the node and bar counts behind the view state.
constexpr size_t kStructureCount = 4;
constexpr size_t kFirstBlock = 12;
constexpr size_t kNodeCount = kFirstBlock + 1781;
constexpr size_t kBarCount = kNodeCount + 4;

std::string Patched(std::string bytes, size_t offset, const void* value, size_t size)
{
    std::memcpy(bytes.data() + offset, value, size);
    return bytes;
}

std::string WithInt(const std::string& bytes, size_t offset, int32_t value)
{
    return Patched(bytes, offset, &value, 4);
}

// Where Pattern first stands in Bytes.
size_t Find(const std::string& bytes, const std::string& pattern)
{
    const size_t at = bytes.find(pattern);
    EXPECT_NE(at, std::string::npos);
    return at == std::string::npos ? 0 : at;
}

std::string DoubleBytes(std::initializer_list<double> values)
{
    std::string s;
    for (double v : values)
        s.append(reinterpret_cast<const char*>(&v), 8);
    return s;
}

// Texts that belong to the standard library or the processor, never to a message for an engineer.
bool IsUnclear(const std::string& text)
{
    for (const char* fragment : {"vector::", "basic_string", "std::", "bad_alloc", "Floating point overflow"})
        if (text.find(fragment) != std::string::npos)
            return true;
    return false;
}

class DamagedFiles : public test::TProjectFixture {
protected:
    // The project saved: structure 1 the sample model, whose bars share sections through the model
    // object; structure 2 a row of bars.
    std::string SaveSampleProject()
    {
        test::BuildSampleModel();
        GetGeometryCollection().ActiveGeometry()->SetName("Frame");
        GetGeometryCollection().AddStructure("Row");
        test::AddRowToLiveModel(4, 0.0);
        GetGeometryCollection().SwitchTo(1, false);
        return WriteProject("good.hqx");
    }
    // The bytes as a wrapped archive, as the program saves a packed project.
    std::string Packed(const std::string& container)
    {
        WriteAll(Dir.File("entry"), container);
        CreateZipArchive(Dir.File("packed.hqx"), {{"p.hqx", Dir.File("entry")}});
        WrapArchiveFile(Dir.File("packed.hqx"));
        return ReadAll(Dir.File("packed.hqx"));
    }
};

TEST_F(DamagedFiles, EachDamageGivesOneClearMessageAndLeavesTheOpenProject)
{
    const std::string good = ReadAll(SaveSampleProject());
    // The dimensions of the first bar's section in the model object (doubles: 10, 300, 30 mm), and the
    // length of the second structure's name.
    const size_t height = Find(good, DoubleBytes({10.0, 300.0, 30.0})) + 8;
    const size_t rowName = Find(good, std::string("\x03\0\0\0Row", 7));
    const double huge = 1e39;

    const struct {
        const char* name;
        std::string bytes;
    } damages[] = {
        {"cut in the first model block", good.substr(0, kFirstBlock + 900)},
        {"cut in the model object", good.substr(0, height + 4)},
        {"cut in the second structure", good.substr(0, good.size() * 3 / 4)},
        {"structure count 0x7FFFFFFF", WithInt(good, kStructureCount, 0x7FFFFFFF)},
        {"negative structure count", WithInt(good, kStructureCount, -1)},
        {"node count 0x7FFFFFFF", WithInt(good, kNodeCount, 0x7FFFFFFF)},
        {"negative node count", WithInt(good, kNodeCount, -1)},
        {"bar count 0x7FFFFFFF", WithInt(good, kBarCount, 0x7FFFFFFF)},
        {"negative bar count", WithInt(good, kBarCount, -1)},
        {"name length 0x7FFFFFFF", WithInt(good, rowName, 0x7FFFFFFF)},
        {"section dimension 1e39", Patched(good, height, &huge, 8)},
    };

    // The open project, named and changed, that no damaged file may touch.
    ResetAll();
    BuildProject(3, 2);
    CurrentFileName = Dir.File("open.hqx");
    HasFileName = true;
    ModelChanged = true;
    const std::vector<test::TStructureShape> shapes = Shapes();

    for (const bool packed : {false, true}) {
        for (const auto& d : damages) {
            SCOPED_TRACE(std::string(d.name) + (packed ? ", packed" : ", plain"));
            WriteAll(Dir.File("bad.hqx"), packed ? Packed(d.bytes) : d.bytes);
            Ui.Clear();
            EXPECT_FALSE(LoadProjectFile(Dir.File("bad.hqx")));
            // One message: the read failure, naming the file, with what was wrong in front of it.
            ASSERT_EQ(Ui.Shown.size(), 1u);
            EXPECT_EQ(Ui.Shown[0].Number, kReadFailed);
            EXPECT_NE(Ui.Shown[0].Text.find("bad.hqx"), std::string::npos);
            EXPECT_FALSE(IsUnclear(Ui.Shown[0].Text)) << Ui.Shown[0].Text;
            EXPECT_EQ(Shapes(), shapes);
            EXPECT_EQ(GetGeometryCollection().ActiveIndex(), 2);
            EXPECT_EQ(CurrentFileName, Dir.File("open.hqx"));
            EXPECT_TRUE(HasFileName);
            EXPECT_TRUE(ModelChanged);
        }
    }
    // The undamaged file still opens.
    WriteAll(Dir.File("good-again.hqx"), good);
    EXPECT_TRUE(LoadProjectFile(Dir.File("good-again.hqx")));
    EXPECT_EQ(GetGeometryCollection().Count(), 2);
}

// A block that holds three nodes and a bar count of -1 is refused at the counts, with the message of a
// damaged file that names it; the standard library's and the file layer's own wording never reach the user.
TEST_F(DamagedFiles, ANegativeBarCountIsRefusedAtOnce)
{
    test::BuildSampleModel();
    const std::string path = Dir.File("block.tv3");
    {
        BlockFile f;
        f.OpenWrite(path);
        WriteModelBlock(f, false, true);
    }
    std::string bytes = ReadAll(path);
    ASSERT_EQ(bytes.substr(kNodeCount - kFirstBlock, 4), std::string("\x03\0\0\0", 4));
    WriteAll(path, WithInt(bytes, kBarCount - kFirstBlock, -1));
    const std::string before = test::ModelFingerprint(Dir.File("before.bin"));
    Ui.Clear();
    BlockFile f;
    f.OpenRead(path);
    EXPECT_EQ(ReadModelBlock(f), TModelBlockStatus::Failed);
    ASSERT_EQ(Ui.Shown.size(), 1u);
    // A count below zero is damage, said with the byte behind it, not a file cut short.
    EXPECT_EQ(Ui.Shown[0].Text.rfind(CountBeyondFileStart(path), 0), 0u) << Ui.Shown[0].Text;
    EXPECT_EQ(NodeCount, 3);
    EXPECT_EQ(BarCount, 3);
    EXPECT_EQ(test::ModelFingerprint(Dir.File("after.bin")), before);
}

// A model block cut short or written by a newer program: one message in the user's language that names the
// file (never the file layer's "Read beyond end of file"), and the model as it was.
TEST_F(DamagedFiles, ACutOrNewerModelBlockIsNamedInTheUsersLanguage)
{
    test::BuildSampleModel();
    const std::string path = Dir.File("block.tv3");
    {
        BlockFile f;
        f.OpenWrite(path);
        WriteModelBlock(f, false, true);
    }
    const std::string good = ReadAll(path);
    const int16_t newer = static_cast<int16_t>(FileVersion + 1);
    const struct {
        const char* name;
        std::string bytes;
        int text;
        std::vector<std::string> arguments;
    } cases[] = {
        {"cut in the header", good.substr(0, 100), rtCutShort, {path}},
        {"cut in the node records", good.substr(0, kNodeCount - kFirstBlock + 40), rtCutShort, {path}},
        {"cut halfway", good.substr(0, good.size() / 2), rtCutShort, {path}},
        {"newer version", Patched(good, 256, &newer, 2), rtNewerVersion, {path, std::to_string(newer)}},
    };
    const std::string before = test::ModelFingerprint(Dir.File("before.bin"));
    for (const auto& c : cases) {
        for (const TLanguage language : {lngDutch, lngEnglish}) {
            SCOPED_TRACE(std::string(c.name) + (language == lngDutch ? ", Dutch" : ", English"));
            CurrentLanguage = language;
            WriteAll(path, c.bytes);
            Ui.Clear();
            {
                BlockFile f;
                f.OpenRead(path);
                EXPECT_EQ(ReadModelBlock(f), TModelBlockStatus::Failed);
            }
            ASSERT_EQ(Ui.Shown.size(), 1u);
            // A file cut where it gives a count says so as a count beyond what is left of it.
            if (c.text != rtCutShort || Ui.Shown[0].Text.rfind(CountBeyondFileStart(path), 0) != 0)
                EXPECT_EQ(Ui.Shown[0].Text, ReaderText(c.text, c.arguments));
            EXPECT_NE(Ui.Shown[0].Text.find(path), std::string::npos);
            EXPECT_EQ(Ui.Shown[0].Text.find("Read beyond"), std::string::npos);
            EXPECT_EQ(test::ModelFingerprint(Dir.File("after.bin")), before);
        }
    }
    CurrentLanguage = lngEnglish;
    // The two languages say it in their own words.
    EXPECT_NE(GetLanguageText(ReaderTextGroup, rtCutShort, lngDutch), GetLanguageText(ReaderTextGroup, rtCutShort, lngEnglish));
}

} // namespace
} // namespace veltrik
