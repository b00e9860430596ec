#include "CheckFixtures.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/LanguageTable.h"
#include "base/RtfDocument.h"
#include "base/UnitTable.h"
#include "codes/CheckReportRtf.h"
#include "codes/SteelCheckTextsEC3Env.h"
#include "codes/SteelResultBlock.h"
#include "codes/TimberCheckTexts.h"
#include "codes/TimberResultBlock.h"
#include "model/TInstellingen.h"

namespace veltrik::test {
namespace {

namespace fs = std::filesystem;
using namespace timber;

// True when every group opened is closed again and no brace is left over; escaped braces do not count.
bool BracesBalance(const std::string& rtf)
{
    int depth = 0;
    for (size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        if (rtf[i] == '{')
            ++depth;
        else if (rtf[i] == '}' && --depth < 0)
            return false;
    }
    return depth == 0;
}

size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& p, const std::string& bytes)
{
    std::ofstream(p, std::ios::binary) << bytes;
}

TEST(RtfEscapeTest, NamesFromAModelShowLiterally)
{
    const struct {
        const char* text;
        const char* rtf;
    } cases[] = {
        {"a{b}\\par c", "a\\{b\\}\\\\par c"},
        {"HEA\\200", "HEA\\\\200"},
        {"{\\field{\\*\\fldinst x}}", "\\{\\\\field\\{\\\\*\\\\fldinst x\\}\\}"},
        {"\xe9\t1\n", "\\'e9\\tab 1\\line "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RtfEscape(c.text), c.rtf) << c.text;

    TRtfDocument doc;
    doc.WriteText("a{b}\\par c");
    doc.WriteBold("}}}", 1);
    doc.WriteHeading("{x", 2, 1);
    const std::string rtf = doc.Bytes();
    EXPECT_TRUE(BracesBalance(rtf));
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(rtf.find("a\\{b\\}\\\\par c"), std::string::npos);
}

class CheckReportRtfTest : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        AddModelNode(0, 0, 0);
        AddModelNode(5, 0, 0);
        AddCombination("a{b}\\par c");
        if (!Instellingen)
            Instellingen = std::make_unique<TInstellingen>();
        SteelCheckTexts = TSteelCheckTextState{};
        FDir = fs::temp_directory_path() / ("veltrik_rtf_" + std::to_string(::getpid()));
        fs::create_directories(FDir);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::permissions(FDir, fs::perms::owner_all, ec);
        fs::remove_all(FDir, ec);
        SteelCheckTexts = TSteelCheckTextState{};
        CheckFixture::TearDown();
    }
    void SteelBar(const std::string& sectionName)
    {
        TFixedSectionRecord r = IpeSection();
        byteimage::PutShortString(r.Bytes, TFixedSectionRecord::kGroupName, TFixedSectionRecord::kGroupNameLength, "@P@");
        byteimage::PutShortString(r.Bytes, TFixedSectionRecord::kName, TFixedSectionRecord::kNameLength, sectionName);
        Bar(1, 2, r);
        SteelDesign.SteelResultTable = std::make_unique<TSteelResultTable>();
        (*SteelDesign.SteelResultTable)[1] = std::make_unique<TSteelResultBlock>();
        auto& g = (*SteelDesign.SteelResultTable)[1]->CompressionGroup;
        g.Ratio = 0.4;
        g.Station = 1;
        g.Combination = 1;
        g.Class = 1;
    }
    // The bold heading that opens one check's detail block.
    static std::string BlockHeading() { return "{\\b\\fs20 " + RtfEscape(GetIndexedText(460, 12)) + " : "; }

    fs::path FDir;
};

TEST_F(CheckReportRtfTest, SteelReportHoldsSevenStrengthAndFiveStabilityBlocksAndEscapesTheSection)
{
    SteelBar("HEA\\200}");
    BarTable[1]->BucklingLengthY = -0.7; // a factor on the 5 m member: 3.5 m
    BarTable[1]->BucklingLengthZ = 1.25;
    SteelCheckTexts.CheckDetailLines[1] = "kept";
    const std::string rtf = CheckReportRtfBytes(1);
    EXPECT_TRUE(BracesBalance(rtf));
    EXPECT_EQ(Count(rtf, BlockHeading()), 12u);
    EXPECT_NE(rtf.find("HEA\\\\200\\}"), std::string::npos);
    EXPECT_EQ(rtf.find("HEA\\200}"), std::string::npos);
    // The labels and the ratio of the compression check the dialogs show.
    EXPECT_NE(rtf.find(RtfEscape(SteelCheckTexts.CheckKindLabels[1])), std::string::npos);
    EXPECT_NE(rtf.find("40"), std::string::npos);
    EXPECT_NE(rtf.find(" " + FormatQuantityShort(10001, 3.5) + " "), std::string::npos);
    EXPECT_NE(rtf.find(" " + FormatQuantityShort(10001, 1.25) + " "), std::string::npos);
    // The open dialog's texts are back.
    EXPECT_EQ(SteelCheckTexts.CheckDetailLines[1], "kept");
}

TEST_F(CheckReportRtfTest, TimberReportHoldsSixStrengthAndTwoStabilityBlocks)
{
    Bar(1, 2, SectionRecord(1, {100, 200}, kTimberKind));
    TimberDesign.TimberResultTable = std::make_unique<TTimberResultTable>();
    (*TimberDesign.TimberResultTable)[1] = std::make_unique<TTimberResultBlock>();
    auto& g = (*TimberDesign.TimberResultTable)[1]->Group[tgBending];
    g.Ratio = 0.5;
    g.Combination = 1;
    const std::string rtf = CheckReportRtfBytes(1);
    EXPECT_TRUE(BracesBalance(rtf));
    EXPECT_EQ(Count(rtf, BlockHeading()), 8u);
}

TEST_F(CheckReportRtfTest, TheRtfExtensionComesFirstAndAnOtherFileOfTheChosenNameSurvives)
{
    EXPECT_EQ(CheckReportFileName("/x/nota.doc"), "/x/nota.rtf");
    EXPECT_EQ(CheckReportFileName("/x/nota"), "/x/nota.rtf");
    EXPECT_EQ(CheckReportFileName("/x/nota.RTF"), "/x/nota.RTF");

    SteelBar("IPE 300");
    WriteAll(FDir / "nota.doc", "word");
    WriteAll(FDir / "nota.rtf", "old");
    Messages.Answer(mrNo);
    EXPECT_EQ(SaveCheckReportRtf((FDir / "nota.doc").string(), 1), TCheckReportSave::Kept);
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_NE(Messages.Shown[0].Text.find("nota.rtf"), std::string::npos);
    EXPECT_EQ(Messages.Shown[0].Text.find("nota.doc"), std::string::npos);
    EXPECT_EQ(ReadAll(FDir / "nota.rtf"), "old");

    Messages.Answer(mrYes);
    EXPECT_EQ(SaveCheckReportRtf((FDir / "nota.doc").string(), 1), TCheckReportSave::Saved);
    EXPECT_EQ(ReadAll(FDir / "nota.doc"), "word");
    EXPECT_EQ(ReadAll(FDir / "nota.rtf").rfind("{\\rtf1", 0), 0u);
}

TEST_F(CheckReportRtfTest, AFolderThatCannotBeWrittenGivesTheMessageAndKeepsTheOldFile)
{
    SteelBar("IPE 300");
    // A read-only folder (root writes into those anyway), and a name taken by a folder with a file in it.
    if (::geteuid() != 0) {
        WriteAll(FDir / "nota.rtf", "old");
        fs::permissions(FDir, fs::perms::owner_read | fs::perms::owner_exec);
        Messages.Answer(mrYes);
        EXPECT_EQ(SaveCheckReportRtf((FDir / "nota.rtf").string(), 1), TCheckReportSave::Failed);
        ASSERT_EQ(Messages.Shown.size(), 2u);
        EXPECT_EQ(Messages.Shown[1].Type, TMsgDlgType::mtError);
        EXPECT_EQ(ReadAll(FDir / "nota.rtf"), "old");
        fs::permissions(FDir, fs::perms::owner_all);
        fs::remove(FDir / "nota.rtf");
        Messages.Clear();
    }
    fs::create_directories(FDir / "taken.rtf");
    WriteAll(FDir / "taken.rtf" / "inside", "old");
    Messages.Answer(mrYes);
    EXPECT_EQ(SaveCheckReportRtf((FDir / "taken.doc").string(), 1), TCheckReportSave::Failed);
    ASSERT_EQ(Messages.Shown.size(), 2u);
    EXPECT_EQ(Messages.Shown[1].Type, TMsgDlgType::mtError);
    EXPECT_NE(Messages.Shown[1].Text.find("taken.rtf"), std::string::npos);
    EXPECT_EQ(ReadAll(FDir / "taken.rtf" / "inside"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(FDir), fs::directory_iterator{}), 1);
}

} // namespace
} // namespace veltrik::test
