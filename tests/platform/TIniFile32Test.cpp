#include "platform/TIniFile32.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

#include "FileTestHelpers.h"
#include "TestEnvironment.h"
#include "platform/IoError.h"

namespace veltrik {
namespace {

using test::ReadAll;
using test::WriteAll;

TEST(TIniFile32, ReadsKeysWithCaseAndSectionsWithout)
{
    test::TTempFolder dir;
    const std::string path = dir.File("print.ini");
    WriteAll(path, "; kept\r\n[Margins]\r\nMargeLM = 25\r\nEmpty=\r\nHex=0x1F\r\nBare=0x\r\nneg=-3\r\n"
                   "Real=29.7\r\nBad=1,5\r\n[ Padded ]\r\nA=1\r\n");
    TIniFile32 ini(path);
    const struct {
        const char* name;
        const char* section;
        const char* key;
        int32_t expected;
    } integers[] = {
        {"blanks around key and value", "Margins", "MargeLM", 25},
        {"section in other case", "MARGINS", "MargeLM", 25},
        {"key in other case does not answer", "Margins", "margelm", -1},
        {"empty value gives the default", "Margins", "Empty", -1},
        {"0x1F is hexadecimal", "Margins", "Hex", 31},
        {"0x alone is no number", "Margins", "Bare", -1},
        {"sign", "Margins", "neg", -3},
        {"header with blanks is not found", "Padded", "A", -1},
        {"missing section", "Other", "MargeLM", -1},
    };
    for (const auto& c : integers) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ini.ReadInteger(c.section, c.key, -1), c.expected);
    }
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Margins", "Real", 0), 29.7);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Margins", "Bad", 7.5), 7.5);
    EXPECT_TRUE(ini.ReadBool("Margins", "Hex", false));
    EXPECT_EQ(ini.ReadString("Margins", "Empty", "dflt"), "dflt");
    EXPECT_FALSE(ini.Modified());
}

TEST(TIniFile32, WritesInPlaceAndKeepsUntouchedLinesByteForByte)
{
    test::TTempFolder dir;
    const std::string path = dir.File("print.ini");
    const std::string before = "; comment\r\n[HeadAndFoot]\r\nHeadL Kind = 1\r\n\r\n[Margins]\r\nMargeLM=25\r\n";
    WriteAll(path, before);
    TIniFile32 ini(path);
    ini.WriteInteger("HeadAndFoot", "HeadL Kind", 4);    // replaced in its line
    ini.WriteString("headandfoot", "HeadL String", "a"); // new key: before the next header
    ini.WriteString("PrintFont", "Name", "Arial");       // new section at the end
    ini.WriteString("PrintFont", "Name", "Courier");     // the second write replaces the line
    ini.WriteFloat("PrintFont", "Width", 21);
    ini.WriteBool("PrintFont", "Bold", true);
    EXPECT_TRUE(ini.Modified());
    EXPECT_EQ(ReadAll(path), before) << "nothing is written before Save";
    ini.Save();
    EXPECT_EQ(ReadAll(path), "; comment\r\n[HeadAndFoot]\r\nHeadL Kind=4\r\n\r\nHeadL String=a\r\n[Margins]\r\n"
                             "MargeLM=25\r\n\r\n[PrintFont]\r\nName=Courier\r\nWidth=21\r\nBold=1\r\n");

    // A file saved and loaded again reads back what was written, and a Save without changes writes the
    // same bytes.
    TIniFile32 again(path);
    EXPECT_EQ(again.ReadString("PrintFont", "Name", ""), "Courier");
    EXPECT_DOUBLE_EQ(again.ReadFloat("PrintFont", "Width", 0), 21.0);
    const std::string saved = ReadAll(path);
    again.Save();
    EXPECT_EQ(ReadAll(path), saved);
}

TEST(TIniFile32, ReadingNeverWritesAndAMissingFileStaysMissing)
{
    test::TTempFolder dir;
    const std::string missing = dir.File("none.ini");
    {
        TIniFile32 ini(missing);
        EXPECT_EQ(ini.ReadInteger("Plot MaxUitw", "Value", 40), 40);
    }
    EXPECT_FALSE(std::filesystem::exists(missing));

    // A read-only template loads, and the object's end leaves it as it was even after a write.
    const std::string templ = dir.File("template.ini");
    WriteAll(templ, "[Margins]\nMargeLM=30\n");
    ASSERT_EQ(chmod(templ.c_str(), 0444), 0);
    {
        TIniFile32 ini(templ);
        EXPECT_EQ(ini.ReadInteger("Margins", "MargeLM", 0), 30);
        ini.WriteInteger("Margins", "MargeLM", 10);
    }
    EXPECT_EQ(ReadAll(templ), "[Margins]\nMargeLM=30\n");
    if (geteuid() != 0) {
        // An explicit Save into a folder we may not write raises to the caller and keeps the file.
        ASSERT_EQ(chmod(dir.Path.c_str(), 0555), 0);
        TIniFile32 ini(templ);
        ini.WriteInteger("Margins", "MargeLM", 10);
        EXPECT_THROW(ini.Save(), EInOutError);
        ASSERT_EQ(chmod(dir.Path.c_str(), 0755), 0);
        EXPECT_EQ(ReadAll(templ), "[Margins]\nMargeLM=30\n");
    }
}

// The lookups of the class against the plain reading of the ini rules, line by line: sections found by
// the whole header line without regard to case, keys by the first line of the section whose trimmed text
// before "=" equals the key, new keys before the next header, new sections at the end. Random files and
// random reads and writes, mixing sections in other case, repeated keys, lines without "=", comments and
// text before the first section, must give the same values and the same lines.
class TPlainIni {
public:
    explicit TPlainIni(std::vector<std::string> lines) : Lines(std::move(lines)) {}
    std::string ReadString(const std::string& section, const std::string& key, const std::string& dflt) const
    {
        const long h = Find(section);
        if (h < 0)
            return dflt;
        for (size_t i = static_cast<size_t>(h) + 1; i < End(static_cast<size_t>(h)); ++i)
            if (Key(Lines[i]) == key) {
                const size_t eq = Lines[i].find('=');
                const std::string v = eq == std::string::npos ? "" : Trim(Lines[i].substr(eq + 1));
                return v.empty() ? dflt : v;
            }
        return dflt;
    }
    void WriteString(const std::string& section, const std::string& key, const std::string& value)
    {
        const long h = Find(section);
        if (h < 0) {
            Lines.push_back("");
            Lines.push_back("[" + section + "]");
            if (!key.empty())
                Lines.push_back(key + "=" + value);
            return;
        }
        if (key.empty())
            return;
        const size_t end = End(static_cast<size_t>(h));
        for (size_t i = static_cast<size_t>(h) + 1; i < end; ++i)
            if (Key(Lines[i]) == key) {
                Lines[i] = key + "=" + value;
                return;
            }
        Lines.insert(Lines.begin() + static_cast<long>(end), key + "=" + value);
    }
    std::vector<std::string> Lines;

private:
    static std::string Trim(const std::string& s)
    {
        const size_t a = s.find_first_not_of(" \t");
        return a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(" \t") - a + 1);
    }
    static std::string Key(const std::string& line)
    {
        const size_t eq = line.find('=');
        return eq == std::string::npos ? "" : Trim(line.substr(0, eq));
    }
    static bool IsHeader(const std::string& line)
    {
        const std::string t = Trim(line);
        return !t.empty() && t.front() == '[' && t.back() == ']';
    }
    long Find(const std::string& section) const
    {
        const std::string h = "[" + section + "]";
        for (size_t i = 0; i < Lines.size(); ++i) {
            bool same = Lines[i].size() == h.size();
            for (size_t k = 0; same && k < h.size(); ++k)
                same = std::tolower(static_cast<unsigned char>(Lines[i][k])) == std::tolower(static_cast<unsigned char>(h[k]));
            if (same)
                return static_cast<long>(i);
        }
        return -1;
    }
    size_t End(size_t h) const
    {
        size_t i = h + 1;
        while (i < Lines.size() && !IsHeader(Lines[i]))
            ++i;
        return i;
    }
};

TEST(TIniFile32, LookupsAgreeWithThePlainReadingOfTheRules)
{
    test::TTempFolder dir;
    std::mt19937 random(20261214);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const char* const sections[] = {"A", "a", "B", "Plot norm", "C", "D"};
    const char* const keys[] = {"k0", "k1", "K1", "k2", " k3 ", "x y", "", "k4"};
    const auto section = [&] { return std::string(sections[pick(6)]); };
    const auto key = [&] { return std::string(keys[pick(8)]); };
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::string> lines;
        if (pick(2))
            lines.push_back("; before any section");
        for (int n = pick(40); n > 0; --n) {
            switch (pick(6)) {
            case 0: lines.push_back("[" + section() + "]"); break;
            case 1: lines.push_back(" [" + section() + "]"); break; // ends a section, is never found
            case 2: lines.push_back(""); break;
            case 3: lines.push_back("no equals sign"); break;
            default: lines.push_back(key() + " = " + std::to_string(pick(100))); break;
            }
        }
        std::string text;
        for (const std::string& l : lines)
            text += l + "\n";
        const std::string path = dir.File("random.ini");
        WriteAll(path, text);
        TIniFile32 ini(path);
        TPlainIni plain(lines);
        for (int op = 0; op < 300; ++op) {
            const std::string s = section();
            const std::string k = key();
            if (pick(3) == 0) {
                const std::string v = std::to_string(op);
                ini.WriteString(s, k, v);
                plain.WriteString(s, k, v);
            } else {
                ASSERT_EQ(ini.ReadString(s, k, "-"), plain.ReadString(s, k, "-")) << "[" << s << "] " << k;
            }
        }
        ASSERT_EQ(ini.Lines(), plain.Lines);
    }
}

} // namespace
} // namespace veltrik
