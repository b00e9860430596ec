#include "files/LibraryCommands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "TestEnvironment.h"
#include "base/Errors.h"
#include "base/ReaderTexts.h"
#include "base/Streams.h"
#include "files/LibraryImportRow.h"
#include "library/LibraryFiles.h"
#include "library/UsedNames.h"
#include "model/ByteImage.h"
#include "model/LibraryTextForm.h"
#include "model/ModelBlockSettings.h"
#include "model/StructureTables.h"
#include "model/TInstellingen.h"
#include "model/TMateriaal.h"
#include "model/TMateriaalBibliotheek.h"
#include "model/TSektieBibliotheek.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

namespace fs = std::filesystem;
using R = TFixedMaterialRecord;
using S = TFixedSectionRecord;

std::vector<uint8_t> FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::unique_ptr<TMateriaal> Material(const std::string& name, int16_t kind, double e = 210000)
{
    auto m = std::make_unique<TMateriaal>();
    m->SetName(name);
    m->SetKind(kind);
    m->SetValue(1, e);
    m->SetValue(2, 0.3);
    m->SetValue(3, 7.85e-6);
    m->SetValue(4, 1.2e-5);
    return m;
}

class LibraryCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetLibraryFiles();
        Instellingen = std::make_unique<TInstellingen>();
        Host.SetMenuCaption = [this](int item, const std::string& caption) { Captions.push_back({item, caption}); };
        SetLibraryCommandHost(&Host);
    }
    void TearDown() override
    {
        ResetLibraryFiles();
        FreeModelTables();
        ClearUsedNames();
        Instellingen.reset();
    }
    // A material library file of the newer layout holding the given materials.
    std::string WriteMaterialLibrary(const std::string& name, std::vector<std::unique_ptr<TMateriaal>> materials)
    {
        TMateriaalBibliotheek library(1);
        for (auto& m : materials)
            library.AddMaterial(std::move(m));
        library.SetFileName(Dir.File(name));
        library.Save();
        return Dir.File(name);
    }

    test::TTempFolder Dir;
    TRecordingMessageUi Ui;
    TScriptedFileDialogs Dialogs;
    TLibraryCommandHost Host;
    std::vector<std::pair<int, std::string>> Captions;
};

TEST_F(LibraryCommands, ANewMaterialLibraryIs68BytesAndBecomesCurrentOnlyOnceWritten)
{
    MaterialLibraryFileName = "/old/Old.tvm";
    MaterialLibraryName = "Old";
    Dialogs.Choose(Dir.File("missing-folder/New.tvm"));
    NewMaterialLibraryCommand();
    EXPECT_EQ(Ui.Shown.size(), 1u);
    EXPECT_EQ(MaterialLibraryFileName, "/old/Old.tvm");
    EXPECT_EQ(MaterialLibraryName, "Old");
    EXPECT_TRUE(Captions.empty());

    Dialogs.Choose(Dir.File("New.tvm"));
    NewMaterialLibraryCommand();
    std::vector<uint8_t> expected(68, 0);
    expected[0] = 523 & 0xFF;
    expected[1] = 523 >> 8;
    EXPECT_EQ(FileBytes(Dir.File("New.tvm")), expected);
    EXPECT_EQ(MaterialLibraryFileName, Dir.File("New.tvm"));
    EXPECT_EQ(MaterialLibraryName, "New");
    ASSERT_EQ(Captions.size(), 1u);
    EXPECT_EQ(Captions[0].first, 13703);
    EXPECT_NE(Captions[0].second.find("\"New\"..."), std::string::npos);
    EXPECT_EQ(Dialogs.Requests.back().Filter, "Tarnova (*.tvm)|*.TVM");
    EXPECT_EQ(Dialogs.Requests.back().DefaultExt, "tvm");
}

TEST_F(LibraryCommands, ANewSectionLibraryIsAnEmptyNewLayoutFile)
{
    Dialogs.Choose(Dir.File("Profiles.tvs"));
    NewSectionLibraryCommand();
    TMemoryStream empty;
    TSektieBibliotheek(1).WriteStream(empty);
    EXPECT_EQ(FileBytes(Dir.File("Profiles.tvs")), empty.Data());
    EXPECT_EQ(SectionLibraryFileName, Dir.File("Profiles.tvs"));
    EXPECT_EQ(SectionLibraryName, "Profiles");
    EXPECT_TRUE(Captions.empty()); // the edit item keeps its caption

    Dialogs.Choose(Dir.File("none/Other.tvs"));
    NewSectionLibraryCommand();
    EXPECT_EQ(SectionLibraryFileName, Dir.File("Profiles.tvs"));
    EXPECT_EQ(Ui.Shown.size(), 1u);
}

TEST_F(LibraryCommands, ChoosingASectionLibrarySetsTheCaptionWithoutReadingTheFile)
{
    int ignored = 0;
    Host.IgnoreNextClick = [&] { ++ignored; };
    Dialogs.Choose(Dir.File("not-there.tvs"));
    ChooseSectionLibraryCommand();
    EXPECT_EQ(SectionLibraryName, "not-there");
    ASSERT_EQ(Captions.size(), 1u);
    EXPECT_EQ(Captions[0].first, 13803);
    EXPECT_EQ(ignored, 2);
    // Still no file: the edit command beeps and does nothing.
    Dialogs.Cancel();
    const int beeps = Ui.Beeps;
    EXPECT_FALSE(EnsureSectionLibraryFile());
    EXPECT_EQ(Ui.Beeps, beeps + 1);
}

TEST_F(LibraryCommands, ADamagedSectionLibraryIsReportedAndNotEdited)
{
    TSektieBibliotheek library(1);
    library.AddGroup("G");
    library.AddSection(1, std::make_unique<TSectie>());
    TMemoryStream stream;
    library.WriteStream(stream);
    struct TCase {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> inflated = stream.Data();
    inflated[66] = 0xFF; // old group count 0x7FFF
    inflated[67] = 0x7F;
    for (const TCase& c : std::vector<TCase>{{"cut", {stream.Data().begin(), stream.Data().end() - 10}},
                                             {"inflated count", inflated}}) {
        SCOPED_TRACE(c.name);
        SectionLibraryFileName = Dir.File("damaged.tvs");
        std::ofstream(SectionLibraryFileName, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
        bool edited = false;
        Host.EditSectionLibrary = [&](TSektieBibliotheek&, bool) { return edited = true; };
        Ui.Clear();
        EditSectionLibraryCommand();
        EXPECT_FALSE(edited);
        ASSERT_EQ(Ui.Shown.size(), 1u);
        // Said in the program's language, with the library named, never the file layer's English.
        EXPECT_EQ(Ui.Shown[0].Text, ReaderText(rtCutShort, {SectionLibraryFileName}));
        EXPECT_EQ(FileBytes(SectionLibraryFileName), c.bytes);
    }
}

TEST_F(LibraryCommands, EditingAMaterialLibraryRewritesItsStartInTheOldLayout)
{
    std::vector<std::unique_ptr<TMateriaal>> materials;
    materials.push_back(Material("S235", 1));
    materials.push_back(Material("C30/37", 2, 33000));
    MaterialLibraryFileName = WriteMaterialLibrary("lib.tvm", std::move(materials));
    const std::vector<uint8_t> before = FileBytes(MaterialLibraryFileName);
    bool readOnlyShown = true;
    Host.EditMaterialRecords = [&](bool readOnly) {
        readOnlyShown = readOnly;
        byteimage::PutShortString(MaterialRecordList[0].Bytes, R::kName, R::kNameLength, "Renamed");
        return true;
    };
    EditMaterialLibraryCommand();
    EXPECT_FALSE(readOnlyShown);
    EXPECT_TRUE(MaterialRecordList.empty());
    const std::vector<uint8_t> after = FileBytes(MaterialLibraryFileName);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[0] | (after[1] << 8), 523);
    EXPECT_TRUE(std::equal(after.begin() + 68 + 2 * 47, after.end(), before.begin() + 68 + 2 * 47));
    TMateriaalBibliotheek back(1);
    back.SetFileName(MaterialLibraryFileName);
    back.Load();
    EXPECT_TRUE(back.GetOldFormat());
    ASSERT_EQ(back.GetCount(), 2);
    EXPECT_EQ(back.IndexOfName("Renamed"), 1 + (back.GetMaterial(1)->GetName() != "Renamed"));

    // A write that cannot be done leaves the file as it was.
    Host.EditMaterialRecords = [](bool) {
        MaterialRecordList.resize(32768);
        return true;
    };
    EditMaterialLibraryCommand();
    EXPECT_EQ(FileBytes(MaterialLibraryFileName), after);
    EXPECT_TRUE(Ui.TextWasShown("32767"));
}

TEST_F(LibraryCommands, SavingAnOldLayoutLibraryLeavesAnOfmCopy)
{
    const std::string path = Dir.File("old.tvm");
    std::vector<uint8_t> old(68, 0);
    old[0] = 523 & 0xFF;
    old[1] = 523 >> 8;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(old.data()), 68);
    TMateriaalBibliotheek library(1);
    library.SetFileName(path);
    library.Load();
    EXPECT_TRUE(library.GetOldFormat());
    library.AddMaterial(Material("S355", 1));
    library.Save();
    EXPECT_EQ(FileBytes(Dir.File("old.ofm")), old);
    const std::vector<uint8_t> saved = FileBytes(path);
    EXPECT_EQ(saved[0] | (saved[1] << 8), 550);
    TMateriaalBibliotheek back(1);
    back.SetFileName(path);
    back.Load();
    EXPECT_FALSE(back.GetOldFormat());
    ASSERT_EQ(back.GetCount(), 1);
    EXPECT_EQ(back.GetMaterial(1)->GetName(), "S355");
}

TEST_F(LibraryCommands, FirstMaterialOfAKind)
{
    std::vector<std::unique_ptr<TMateriaal>> materials;
    materials.push_back(Material("S235", 1));
    materials.push_back(Material("GL24h", 3, 11600));
    MaterialLibraryFileName = WriteMaterialLibrary("lib.tvm", std::move(materials));
    TFixedMaterialRecord record;
    FirstLibraryMaterialOfKind(3, record);
    EXPECT_EQ(byteimage::GetShortString(record.Bytes, R::kName, R::kNameLength), "GL24h");
    EXPECT_EQ(byteimage::Get<int16_t>(record.Bytes, R::kKind), 3);
    FirstLibraryMaterialOfKind(2, record);
    EXPECT_EQ(byteimage::GetShortString(record.Bytes, R::kName, R::kNameLength), "?");
    EXPECT_EQ(byteimage::Get<int16_t>(record.Bytes, R::kKind), 0);
    EXPECT_TRUE(MaterialRecordList.empty());
}

TEST_F(LibraryCommands, UsedSectionEntriesOnceEachInOrdinalOrder)
{
    FreeModelTables();
    const std::vector<std::pair<const char*, const char*>> bars = {
        {"IPE", "IPE 200"}, {"@P@", "MyBeam"}, {"IPE", "IPE 200"}, {"IPE", "ipe 200"}, {"@S@", "a"},
        {"LongGroup1", "abcdefghijklmnopqrst"}};
    for (const auto& [group, name] : bars) {
        auto* bar = new TBarRecord();
        byteimage::PutShortString(bar->Section.Bytes, S::kGroupName, S::kGroupNameLength, group);
        byteimage::PutShortString(bar->Section.Bytes, S::kName, S::kNameLength, name);
        BarTable[++BarCount] = bar;
    }
    RebuildUsedSectionsMenu();
    EXPECT_EQ(UsedSectionNames, (std::vector<std::string>{"IPE-IPE 200", "IPE-ipe 200",
                                                          "LongGroup1-abcdefghijklmnopqrs", "MyBeam", "a"}));
    FreeModelTables();
    RebuildUsedSectionsMenu();
    EXPECT_TRUE(UsedSectionNames.empty());
}

// The row reader against a library of "staal" (steel) and "C20/25" (concrete).
class ImportRow : public LibraryCommands {
protected:
    void SetUp() override
    {
        LibraryCommands::SetUp();
        std::vector<std::unique_ptr<TMateriaal>> materials;
        materials.push_back(Material("staal", 1));
        materials.push_back(Material("C20/25", 2, 30000));
        MaterialLibraryFileName = WriteMaterialLibrary("lib.tvm", std::move(materials));
        SteelDesignSettings.DefaultSteelGrade = 2;
    }
    void TearDown() override
    {
        SteelDesignSettings = TSteelDesignSettings{};
        LibraryCommands::TearDown();
    }
    // A full line: rectangle 100 x 200, the given area, compute flag, grade and material; the tail of
    // columns 36 to 73 as the export writes it.
    static std::string Line(const std::string& area, const std::string& compute, int grade, const std::string& material)
    {
        std::string line = "R\tR 100\t1\t100\t200";
        for (int k = 3; k <= 10; ++k)
            line += "\t0";
        line += "\t" + compute;
        for (const char* v : {"1", "2", "3", "4", "0.5"})
            line += std::string("\t") + v;
        line += "\t" + area + "\t" + std::to_string(grade);
        for (int k = 0; k < 13; ++k)
            line += "\t7";
        line += "\t" + material + "\tFALSE\tTRUE";
        for (int k = 0; k < 22; ++k)
            line += "\t0";
        line += "\tlib\t1\t2";
        for (int k = 0; k < 11; ++k)
            line += "\t0";
        return line;
    }
};

TEST_F(ImportRow, MaterialsAreFoundByNameOrByTheirWord)
{
    struct TCase {
        const char* material;
        const char* reported;
    };
    for (const TCase& c : std::vector<TCase>{{"staal", ""}, {"STAAL", ""}, {"steel", ""}, {"Acier", ""},
                                             {"Stahl2", "Stahl2"}, {"c20/25", ""}}) {
        SCOPED_TRACE(c.material);
        TSectie section;
        EXPECT_TRUE(ImportSectionRow(Line("5000", "FALSE", 0, c.material), section, true));
        EXPECT_EQ(section.GetGroupName(), c.reported);
    }
    TSectie steel;
    ImportSectionRow(Line("5000", "FALSE", 0, "steel"), steel, false);
    EXPECT_EQ(steel.GetMaterial().GetName(), "staal");
    EXPECT_EQ(steel.GetSteelGrade(), 2); // the default grade
    EXPECT_EQ(steel.GetSS(), 7); // a fabrication kind of 0 or more stays
    EXPECT_EQ(steel.GetImposedClassY(), 1);
    EXPECT_TRUE(steel.GetMirrored());
    TSectie concrete;
    ImportSectionRow(Line("5000", "FALSE", 3, "C20/25"), concrete, false);
    EXPECT_EQ(concrete.GetSteelGrade(), 0);
    EXPECT_EQ(concrete.GetSS(), -1);
}

TEST_F(ImportRow, ComputedValuesComeFromTheDimensions)
{
    // Rectangle 100 x 200 mm: A = b h = 20000 mm2, Iy = b h^3 / 12 = 66 666 667 mm4, Wy = b h^2 / 6.
    struct TCase {
        const char* name;
        std::string area;
        std::string compute;
        bool computed;
    };
    for (const TCase& c : std::vector<TCase>{{"flag TRUE", "5000", "TRUE", true},
                                             {"flag true counts False", "5000", "true", false},
                                             {"area 0 is always computed", "0", "FALSE", true}}) {
        SCOPED_TRACE(c.name);
        TSectie section;
        ImportSectionRow(Line(c.area, c.compute, 1, "staal"), section, false);
        EXPECT_EQ(section.GetCompute(), c.computed);
        if (c.computed) {
            EXPECT_NEAR(section.GetArea(), 20000, 1e-6);
            EXPECT_NEAR(section.GetIy(), 100.0 * 200 * 200 * 200 / 12, 1);
            EXPECT_NEAR(section.GetWy(), 100.0 * 200 * 200 / 6, 0.01);
            // G = density x A: 7.85e-6 kg/mm3 x 20000 mm2.
            EXPECT_NEAR(section.GetG(), 7.85e-6 * 20000, 1e-9);
        } else {
            EXPECT_NEAR(section.GetArea(), 5000, 1e-6);
            EXPECT_NEAR(section.GetIy(), 7, 1e-9);
        }
        EXPECT_NEAR(section.GetIU(), 1, 1e-9); // the principal values keep the line's
    }
}

TEST_F(ImportRow, TheImportReportsUnknownMaterialsAndStopsOnAShortLine)
{
    TSektieBibliotheek library(1);
    TSektieBibliotheek exported(1);
    exported.ExportText(Dir.File("t.txt"));
    std::string header;
    std::getline(std::ifstream(Dir.File("t.txt")), header);
    std::ofstream(Dir.File("bad.txt"), std::ios::binary)
        << header << "\nR\r\n" << Line("1", "FALSE", 0, "Stahl2") << "\r\n" << Line("1", "FALSE", 0, "M2") << "\r\n";
    library.ImportText(Dir.File("bad.txt"), ImportSectionRow, "Unknown: %s");
    ASSERT_EQ(Ui.Shown.size(), 1u);
    EXPECT_EQ(Ui.Shown[0].Text, "Unknown: Stahl2 && M2");
    EXPECT_EQ(library.GetGroupCount(), 0);

    // Thirteen fields: computed, but the columns behind it are missing.
    std::ofstream(Dir.File("short.txt"), std::ios::binary)
        << header << "\r\nR\r\n" << Line("1", "FALSE", 0, "staal") << "\r\nR\tR 2\t1\t100\t200\t0\t0\t0\t0\t0\t0\t0\t0\r\n";
    EXPECT_THROW(library.ImportText(Dir.File("short.txt"), ImportSectionRow, "Unknown: %s"), EConvertError);
    // The group and the good line read before the error are taken back: a refused file changes nothing.
    EXPECT_EQ(library.GetGroupCount(), 0);

    // Without material library records every material is reported.
    std::vector<uint8_t> empty(68, 0);
    empty[0] = 523 & 0xFF;
    empty[1] = 523 >> 8;
    std::ofstream(MaterialLibraryFileName, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(empty.data()), 68);
    TSectie section;
    ImportSectionRow(Line("1", "FALSE", 0, "staal"), section, true);
    EXPECT_EQ(section.GetGroupName(), "staal");
}

// A value too large for the six-byte real of the section record, given in the line or computed from it,
// refuses the whole file: one message names the line and the value, and the library keeps what it had
// (also the good line before the bad one is not added).
TEST_F(ImportRow, AValueBeyondTheSectionRecordRefusesTheFileNamingLineAndValue)
{
    MaterialLibraryFileName = WriteMaterialLibrary("s235.tvm", [] {
        std::vector<std::unique_ptr<TMateriaal>> m;
        m.push_back(Material("S235", 1));
        m.push_back(Material("staal", 1));
        return m;
    }());
    std::string header;
    TSektieBibliotheek(1).ExportText(Dir.File("t.txt"));
    std::getline(std::ifstream(Dir.File("t.txt")), header);
    // Rectangle b = 1e30 mm, h = 200 mm: A = 2e32 and Iy = b h^3 / 12 = 6.7e35 fit the record (below
    // 2^127 = 1.7e38), Iz = h b^3 / 12 = 1.7e91 does not.
    std::string wide = Line("0", "TRUE", 0, "staal");
    wide.replace(wide.find("\t100\t200"), 8, "\t1e30\t200");
    std::ofstream(Dir.File("computed.txt"), std::ios::binary)
        << header << "\r\nR\r\n" << Line("1", "FALSE", 0, "staal") << "\r\n" << wide << "\r\n";

    const struct {
        const char* name;
        std::string path;
        std::string message;
    } cases[] = {
        {"a dimension of 1e39", std::string(VELTRIK_FIXTURES) + "/../../fuzz/reproducers/library_import/dimension-1e39.txt",
         "Line 4 of the file holds the value 1e39, which is too large for a section of the library. Nothing was "
         "imported."},
        {"Iz computed from 1e30", Dir.File("computed.txt"),
         "Line 4 of the file holds the value 1e30, which is too large for a section of the library. Nothing was "
         "imported."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSektieBibliotheek library(1);
        library.AddGroup("Kept");
        auto kept = std::make_unique<TSectie>();
        kept->SetName("K 1");
        library.AddSection(1, std::move(kept));
        library.AddGroup("R");
        Ui.Shown.clear();
        EXPECT_NO_THROW(library.ImportText(c.path, ImportSectionRow, "Unknown: %s"));
        ASSERT_EQ(Ui.Shown.size(), 1u);
        EXPECT_EQ(Ui.Shown[0].Text, c.message);
        ASSERT_EQ(library.GetGroupCount(), 2);
        EXPECT_EQ(library.GetSectionNames(1), std::vector<std::string>{"K 1"});
        EXPECT_EQ(library.GetSectionCount(2), 0);
    }
}

TEST_F(ImportRow, AnExportedLibraryImportsBackUnchanged)
{
    TSektieBibliotheek library(1);
    library.AddGroup("R");
    auto s = std::make_unique<TSectie>();
    s->SetGroupName("R");
    s->SetName("R 100");
    s->SetShape(1);
    s->SetDimension(1, 100);
    s->SetDimension(2, 200);
    s->SetArea(20000);
    // The reading pass takes the values through the section's fixed record of six-byte reals (39-bit
    // mantissa): values exact in that form come back unchanged.
    s->SetIy(66666666.5);
    s->SetSteelGrade(1);
    s->GetMaterial().Assign(*Material("staal", 1));
    library.AddSection(1, std::move(s));
    library.ExportText(Dir.File("lib.txt"));
    TSektieBibliotheek back(1);
    back.ImportText(Dir.File("lib.txt"), ImportSectionRow, "Unknown: %s");
    ASSERT_EQ(back.GetSectionCount(1), 1);
    const TSectie& read = *back.GetSection(1, 1);
    EXPECT_EQ(read.GetName(), "R 100");
    EXPECT_EQ(read.GetIy(), 66666666.5);
    EXPECT_EQ(read.GetMaterial().GetName(), "staal");
    EXPECT_TRUE(Ui.Shown.empty());
    back.ExportText(Dir.File("back.txt"));
    EXPECT_EQ(FileBytes(Dir.File("back.txt")), FileBytes(Dir.File("lib.txt")));
}

} // namespace
} // namespace veltrik
