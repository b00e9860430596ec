#include "library/SectionCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "base/Errors.h"
#include "base/Streams.h"
#include "library/MaterialCatalogue.h"
#include "model/TMateriaal.h"
#include "model/TMateriaalBibliotheek.h"
#include "model/TSectie.h"
#include "model/TSektieBibliotheek.h"

namespace veltrik {
namespace {

const std::string kTables = std::string(VELTRIK_DATA) + "/../tools/catalogue";

std::vector<uint8_t> ShippedBytes(const std::string& name)
{
    std::ifstream in(std::string(VELTRIK_DATA) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The figure as printed, with the rounding of its last digit: "20.12" allows 0.005 either way.
struct TPrinted {
    double Value = 0;
    double HalfStep = 0;
};
TPrinted Printed(const char* text)
{
    const std::string s = text;
    const size_t dot = s.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(s.size() - dot - 1);
    return {std::strtod(text, nullptr), 0.5 * std::pow(10.0, -decimals)};
}

// Computed (mm units) against the published figure (cm units, Scale mm per cm unit): within Percent, or
// within the rounding of the printed figure when that is wider.
void ExpectPublished(const char* what, double computed, const char* published, double scale, double percent)
{
    if (!published || !*published)
        return;
    const TPrinted p = Printed(published);
    const double expected = p.Value * scale;
    const double allowed = std::max(percent / 100 * std::fabs(expected), p.HalfStep * scale);
    EXPECT_NEAR(computed, expected, allowed) << what << " published " << published;
}

// A published row: the section's group and name, then A (cm²), Iy (cm⁴), Wel,y and Wpl,y (cm³), Avz (cm²),
// Iz (cm⁴), Wel,z and Wpl,z (cm³), It (cm⁴), Iw (10³ cm⁶); empty where the test leaves a value out.
struct TPublishedRow {
    const char* Group;
    const char* Name;
    const char *A, *Iy, *Wy, *WplY, *Avz, *Iz, *Wz, *WplZ, *It, *Iw;
};

void CheckAgainstPublished(const TSektieBibliotheek& library, const TPublishedRow& row)
{
    SCOPED_TRACE(row.Name);
    const int g = library.FindGroup(row.Group);
    ASSERT_GT(g, 0) << row.Group;
    const TSectie* s = library.FindSection(g, row.Name);
    ASSERT_NE(s, nullptr);
    ExpectPublished("A", s->GetArea(), row.A, 1e2, 0.1);
    ExpectPublished("Iy", s->GetIy(), row.Iy, 1e4, 0.1);
    ExpectPublished("Wel,y", s->GetWy(), row.Wy, 1e3, 0.5);
    ExpectPublished("Wpl,y", s->GetWplY(), row.WplY, 1e3, 0.5);
    ExpectPublished("Avz", s->GetAVZ(), row.Avz, 1e2, 0.5);
    ExpectPublished("Iz", s->GetIz(), row.Iz, 1e4, 0.5);
    ExpectPublished("Wel,z", s->GetWz(), row.Wz, 1e3, 0.5);
    ExpectPublished("Wpl,z", s->GetWplZ(), row.WplZ, 1e3, 0.5);
    ExpectPublished("It", s->GetIT(), row.It, 1e4, 0.5);
    ExpectPublished("Iw", s->GetIW(), row.Iw, 1e9, 0.5);
}

class SectionCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Files = new std::vector<TCatalogueFile>(BuildCatalogueFiles(kTables));
        Library = new TSektieBibliotheek(1);
        TMemoryStream stream(FileBytes(CatalogueSectionLibrary));
        Library->ReadStream(stream);
    }
    static void TearDownTestSuite()
    {
        delete Library;
        delete Files;
    }
    static std::vector<uint8_t> FileBytes(const std::string& name)
    {
        for (const TCatalogueFile& f : *Files)
            if (f.Name == name)
                return f.Bytes;
        return {};
    }
    static std::vector<TCatalogueFile>* Files;
    static TSektieBibliotheek* Library;
};
std::vector<TCatalogueFile>* SectionCatalogue::Files = nullptr;
TSektieBibliotheek* SectionCatalogue::Library = nullptr;

// Smallest, middle and largest of each family against the profile tables of EN 10365 (the figures of the
// producers' catalogues, which print them from the same dimensions).
TEST_F(SectionCatalogue, RolledIAndHSectionsMatchThePublishedTables)
{
    const TPublishedRow rows[] = {
        {"IPE", "IPE 80", "7.64", "80.14", "20.03", "23.22", "3.58", "8.49", "3.69", "5.82", "0.70", "0.12"},
        {"IPE", "IPE 300", "53.81", "8356", "557.1", "628.4", "25.68", "603.8", "80.50", "125.2", "20.12", "125.9"},
        {"IPE", "IPE 600", "156.0", "92080", "3069", "3512", "83.78", "3387", "307.9", "485.6", "165.4", "2846"},
        {"HEA", "HEA 100", "21.24", "349.2", "72.76", "83.01", "7.56", "133.8", "26.76", "41.14", "5.24", "2.58"},
        {"HEA", "HEA 300", "112.5", "18260", "1260", "1383", "37.28", "6310", "420.6", "641.2", "85.17", "1200"},
        {"HEA", "HEA 1000", "346.8", "553800", "11190", "12820", "184.6", "13980", "932.3", "1470", "822.4", "32070"},
        {"HEB", "HEB 100", "26.04", "449.5", "89.91", "104.2", "9.04", "167.3", "33.45", "51.42", "9.25", "3.38"},
        {"HEB", "HEB 200", "78.08", "5696", "569.6", "642.5", "24.83", "2003", "200.3", "305.8", "59.28", "171.1"},
        {"HEB", "HEB 1000", "400.0", "644700", "12890", "14860", "212.5", "16280", "1085", "1716", "1254", "37640"},
        {"HEM", "HEM 100", "53.24", "1143", "190.4", "235.8", "18.04", "399.2", "75.31", "116.3", "68.21", "9.93"},
        {"HEM", "HEM 300", "303.1", "59200", "3482", "4078", "90.53", "19400", "1252", "1913", "1408", "4386"},
        {"HEM", "HEM 1000", "444.2", "722300", "14330", "16570", "", "18460", "1222", "1940", "", "43020"},
    };
    for (const TPublishedRow& row : rows)
        CheckAgainstPublished(*Library, row);
}

// The shipped files are what the tables make today: a table edited without running the generator, or a
// change of the section routines that moves a shipped value, shows here.
TEST_F(SectionCatalogue, ShippedFilesAreWhatTheTablesMake)
{
    ASSERT_EQ(Files->size(), 3u);
    for (const TCatalogueFile& f : *Files) {
        SCOPED_TRACE(f.Name);
        const std::vector<uint8_t> shipped = ShippedBytes(f.Name);
        ASSERT_FALSE(shipped.empty()) << "data/" << f.Name << " is missing: run make_catalogue";
        EXPECT_TRUE(shipped == f.Bytes) << "data/" << f.Name << " differs from what the tables make: run make_catalogue";
    }
}

// Read back through the program's own readers, the libraries write again byte for byte.
TEST_F(SectionCatalogue, LibrariesReadBackAndWriteAgainByteForByte)
{
    for (const char* name : {CatalogueSectionLibrary, CatalogueSteelLibrary}) {
        SCOPED_TRACE(name);
        const std::vector<uint8_t> bytes = FileBytes(name);
        TSektieBibliotheek library(1);
        TMemoryStream in(bytes);
        EXPECT_FALSE(library.ReadStream(in)); // the newer layout
        EXPECT_EQ(in.Position(), in.Size());
        TMemoryStream out;
        library.WriteStream(out);
        EXPECT_TRUE(out.Data() == bytes);
    }
    const std::vector<uint8_t> bytes = FileBytes(CatalogueMaterialLibrary);
    TMateriaalBibliotheek materials(1);
    TMemoryStream in(bytes);
    EXPECT_FALSE(materials.ReadStream(in));
    EXPECT_EQ(materials.GetCount(), static_cast<int>(CatalogueMaterials().size()));
    TMemoryStream out;
    materials.WriteStream(out);
    EXPECT_TRUE(out.Data() == bytes);
}

TEST_F(SectionCatalogue, EveryGroupIsNamedAndCarriesItsMaterial)
{
    const struct {
        const char* Group;
        const char* Material;
        int Kind;
    } groups[] = {{"IPE", "S235", 1}, {"HEA", "S235", 1}, {"HEB", "S235", 1}, {"HEM", "S235", 1}};
    for (const auto& g : groups) {
        SCOPED_TRACE(g.Group);
        const int index = Library->FindGroup(g.Group);
        ASSERT_GT(index, 0);
        ASSERT_GT(Library->GetSectionCount(index), 2);
        for (int s = 1; s <= Library->GetSectionCount(index); ++s) {
            const TSectie* section = Library->GetSection(index, s);
            EXPECT_EQ(section->GetMaterial().GetName(), g.Material);
            EXPECT_EQ(section->GetMaterial().GetKind(), g.Kind);
            EXPECT_TRUE(section->GetCompute());
            EXPECT_GT(section->GetArea(), 0);
        }
    }
    // IPE 300: mass 42.2 kg/m (EN 10365) from 7850 kg/m³.
    const TSectie* ipe = Library->FindSection(Library->FindGroup("IPE"), "IPE 300");
    ASSERT_NE(ipe, nullptr);
    EXPECT_NEAR(ipe->GetG() * 1000, 42.2, 0.05);
}

TEST(SectionCatalogueTable, RefusesWhatItCannotTake)
{
    const std::string head = "group: X\nshape: I\nmaterial: S235\ncolumns: h b tw tf r\n";
    const struct {
        const char* Name;
        std::string Text;
    } cases[] = {
        {"unknown key", "colour: red\n" + head + "A 1 2 3 4 5\n"},
        {"unknown shape", "shape: star\n"},
        {"unknown material", "material: S999\n"},
        {"row before the header", "A 1 2 3 4 5\n"},
        {"too few numbers", head + "A 1 2 3 4\n"},
        {"not a number", head + "A 1 2 3 4 x\n"},
        {"zero dimension", head + "A 1 2 0 4 5\n"},
        {"column the shape does not take", "group: X\nshape: CHS\nmaterial: S235\ncolumns: d t r\nA 1 2 3\n"},
        {"incomplete columns", "group: X\nshape: I\nmaterial: S235\ncolumns: h b tw\nA 1 2 3\n"},
        {"no rows", head},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_THROW(ReadCatalogueTable(c.Text, "test.txt"), EConvertError);
    }
}

TEST(SectionCatalogueTable, MapsColumnsOntoTheShapeDimensions)
{
    // Names with blanks; an equal angle takes a for both legs and r2 = r1 / 2; inches become mm; the
    // AISC detailing k gives r = kdes - tf; hollow section radii follow EN 10210-2 and EN 10219-2.
    const TCatalogueTable angle = ReadCatalogueTable(
        "group: L\nshape: angle\nmaterial: S235\ncolumns: a t r1\nL 100 x 10   100 10 12\n", "angle");
    ASSERT_EQ(angle.Rows.size(), 1u);
    EXPECT_EQ(angle.Rows[0].Name, "L 100 x 10");
    EXPECT_EQ(angle.Rows[0].Dimensions, (TShapeDimensionValues{100, 100, 10, 12, 6, 0, 0, 0, 0, 0}));

    const TCatalogueTable w = ReadCatalogueTable(
        "group: W\nshape: I\nmaterial: A992\nunit: in\ncolumns: h b tw tf kdes\nW8X31 8 8 0.25 0.5 1\n", "w");
    EXPECT_EQ(w.Rows[0].Dimensions, (TShapeDimensionValues{203.2, 203.2, 6.35, 12.7, 12.7, 0, 0, 0, 0, 0}));

    const char* rhs = "group: R\nshape: RHS\nmaterial: S235\ncolumns: h b t\nR 200 100 8\n";
    const TCatalogueTable hot = ReadCatalogueTable(std::string(rhs), "hot");
    EXPECT_EQ(hot.Rows[0].Dimensions, (TShapeDimensionValues{100, 200, 8, 8, 8, 100, 200, 12, 0, 0}));
    const TCatalogueTable cold = ReadCatalogueTable(std::string("corners: cold\n") + rhs, "cold");
    EXPECT_EQ(cold.Rows[0].Dimensions, (TShapeDimensionValues{100, 200, 8, 8, 12, 100, 200, 20, 0, 0}));
}

} // namespace
} // namespace veltrik
