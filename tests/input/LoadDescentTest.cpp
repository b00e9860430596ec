#include "input/LoadDescent.h"

#include <gtest/gtest.h>

#include <fstream>

#include <cmath>

#include "LoadFixture.h"
#include "TestEnvironment.h"
#include "model/Tlastenklasse.h"
#include "platform/PreferenceFolder.h"

namespace veltrik {
namespace {

class LoadDescentTest : public test::LoadFixture {
protected:
    static std::string Len(double m) { return FormatQuantity(10001, m); }
    static TLastendalingLijstItem Material(const char* name, double volume, double surface)
    {
        return {name, volume, surface};
    }
};

TEST_F(LoadDescentTest, LibraryReadsKilogramsAsKilonewtonsAndWritesThemBack)
{
    test::TTempFolder folder;
    {
        std::ofstream f(folder.File("lib.txt"), std::ios::binary);
        f << "Beton\r\n2500\r\n0\r\nVloer\n0\n250\nHalf\n12\n"; // the last group is cut short
    }
    std::vector<TLastendalingLijstItem> items;
    ASSERT_TRUE(ReadLoadDescentLibrary(folder.File("lib.txt"), items));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Name, "Beton");
    // 2500 kg/m³ × 9.80665 m/s² = 24516.625 N/m³ = 24.516625 kN/m³.
    EXPECT_NEAR(items[0].VolumeWeight, 24.516625, 1e-12);
    EXPECT_EQ(items[0].SurfaceWeight, 0);
    EXPECT_NEAR(items[1].SurfaceWeight, 2.4516625, 1e-12);
    ASSERT_TRUE(WriteLoadDescentLibrary(folder.File("out.txt"), items));
    std::ifstream in(folder.File("out.txt"));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "Beton\n2500\n0\nVloer\n0\n250\n");
    EXPECT_FALSE(ReadLoadDescentLibrary(folder.File("missing.txt"), items));
    EXPECT_TRUE(items.empty());
    EXPECT_FALSE(WriteLoadDescentLibrary(folder.File("lib.txt/x.txt"), items));
}

// A mass that is no number, or none a material can have, reads as nothing typed; a weight typed beyond
// every material is written as nothing instead of an integer out of range.
TEST_F(LoadDescentTest, MassesNoMaterialCanHaveReadAndWriteAsNothing)
{
    test::TTempFolder folder;
    {
        std::ofstream f(folder.File("lib.txt"), std::ios::binary);
        f << "A\n2e39\nnan\nB\n1e9\n-inf\nC\n1,5e3\n1e10\n";
    }
    std::vector<TLastendalingLijstItem> items;
    ASSERT_TRUE(ReadLoadDescentLibrary(folder.File("lib.txt"), items));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].VolumeWeight, 0);
    EXPECT_EQ(items[0].SurfaceWeight, 0);
    // 1e9 kg/m³ is the largest mass taken: 1e9 × 9.80665 N = 9.80665e6 kN.
    EXPECT_NEAR(items[1].VolumeWeight, 9.80665e6, 1e-3);
    EXPECT_EQ(items[1].SurfaceWeight, 0);
    // 1,5e3 kg/m³ (a decimal comma) = 14.709975 kN/m³.
    EXPECT_NEAR(items[2].VolumeWeight, 14.709975, 1e-12);
    EXPECT_EQ(items[2].SurfaceWeight, 0);

    EXPECT_EQ(LibraryWeightToMass(1e40), 0);
    EXPECT_EQ(LibraryWeightToMass(std::nan("")), 0);
    EXPECT_EQ(LibraryWeightToMass(-INFINITY), 0);
    EXPECT_EQ(LibraryWeightToMass(24.516625), 2500);
    items[0].VolumeWeight = 2e37;
    ASSERT_TRUE(WriteLoadDescentLibrary(folder.File("out.txt"), items));
    std::ifstream in(folder.File("out.txt"));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "A\n0\n0\nB\n1000000000\n0\nC\n1500\n0\n");
}

TEST_F(LoadDescentTest, LibraryLivesInThePreferenceFolderWithTheShippedCopyAsFallback)
{
    test::TTempFolder folder;
    const std::string saved = PreferenceFolder;
    PreferenceFolder = folder.Path;
    EXPECT_EQ(LoadDescentLibraryName(), "Lastendaling.txt");
    EXPECT_EQ(LoadDescentLibraryWritePath(), folder.Path + "Lastendaling.txt");
    EXPECT_EQ(LoadDescentLibraryReadPath(), std::string(VELTRIK_DATA) + "/Lastendaling.txt");
    std::vector<TLastendalingLijstItem> shipped;
    EXPECT_TRUE(ReadLoadDescentLibrary(LoadDescentLibraryReadPath(), shipped));
    EXPECT_FALSE(shipped.empty());
    ASSERT_TRUE(WriteLoadDescentLibrary(LoadDescentLibraryWritePath(), {Material("Eigen", 1, 0)}));
    EXPECT_EQ(LoadDescentLibraryReadPath(), folder.Path + "Lastendaling.txt");
    PreferenceFolder = saved;
}

// The shipped library names its materials in the language chosen, or in English where a language has no
// library of its own: no Dutch material names in English mode. An engineer's own library kept under the
// name every language used before stays theirs.
TEST_F(LoadDescentTest, TheShippedLibraryNamesItsMaterialsInTheChosenLanguage)
{
    test::TTempFolder folder;
    const std::string saved = PreferenceFolder;
    PreferenceFolder = folder.Path;
    const struct {
        int Language;
        const char* File;
        const char* FirstMaterial;
    } cases[] = {{lngDutch, "Lastendaling.txt", "Gewapend beton"},
                 {lngEnglish, "LoadDescent.txt", "Reinforced concrete"},
                 {lngFrench, "LoadDescent.txt", "Reinforced concrete"},
                 {lngGerman, "LoadDescent.txt", "Reinforced concrete"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        CurrentLanguage = c.Language;
        EXPECT_EQ(LoadDescentLibraryReadPath(), std::string(VELTRIK_DATA) + "/" + c.File);
        std::vector<TLastendalingLijstItem> items;
        ASSERT_TRUE(ReadLoadDescentLibrary(LoadDescentLibraryReadPath(), items));
        ASSERT_EQ(items.size(), 6u);
        EXPECT_EQ(items[0].Name, c.FirstMaterial);
        // 2500 kg/m3 x 9.80665 m/s2 = 24.517 kN/m3 in every language.
        EXPECT_NEAR(items[0].VolumeWeight, 24.516625, 1e-9);
    }
    ASSERT_TRUE(WriteLoadDescentLibrary(folder.File("Lastendaling.txt"), {Material("Eigen", 1, 0)}));
    CurrentLanguage = lngEnglish;
    EXPECT_EQ(LoadDescentLibraryReadPath(), folder.Path + "Lastendaling.txt");
    CurrentLanguage = lngDutch;
    PreferenceFolder = saved;
}

TEST_F(LoadDescentTest, ConcreteSlabWeighsTwentyFiveKilonewtons)
{
    // 5 m × 1 m × 0.2 m × 25 kN/m³ = 25 kN; spread over 5 m: 5 kN/m.
    TLoadDescentComposition c;
    c.AddRow(Material("Beton", 25, 0));
    c.SetCell(0, TLoadDescentComposition::ColLength, Len(5));
    c.SetCell(0, TLoadDescentComposition::ColWidth, Len(1));
    c.SetCell(0, TLoadDescentComposition::ColHeight, Len(0.2));
    c.SetDistributionLengthText(Len(5));
    EXPECT_NEAR(c.TotalWeight(), 25, 1e-12);
    EXPECT_NEAR(c.DistributedLoad(), 5, 1e-12);
    EXPECT_EQ(c.TotalWeightText(), FormatQuantity(10011, 25));
    EXPECT_EQ(c.DistributedLoadText(), FormatQuantity(10012, 5));
    c.SetDistributionLengthText("0");
    EXPECT_EQ(c.DistributedLoad(), 0);
    c.SetDistributionLengthText("abc");
    EXPECT_EQ(c.DistributionLengthText(), "0");
}

TEST_F(LoadDescentTest, RowWeightsByTheWeightsGiven)
{
    struct Case {
        const char* name;
        double volume, surface;
        double height; // typed after adding; < 0 keeps what adding gave
        double weight; // kN, for 4 m × 2 m
    };
    const Case cases[] = {
        {"volume only", 20, 0, 0.5, 4 * 2 * 0.5 * 20},
        {"surface only", 0, 3, -1, 4 * 2 * 3},
        {"both, height from the weights", 20, 3, -1, 4 * 2 * 0.15 * 20}, // 3 / 20 = 0.15 m
        {"both, no height", 20, 3, 0, 4 * 2 * 3},
        {"neither", 0, 0, 1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TLoadDescentComposition c;
        c.AddRow(Material(k.name, k.volume, k.surface));
        c.SetCell(0, TLoadDescentComposition::ColLength, Len(4));
        c.SetCell(0, TLoadDescentComposition::ColWidth, Len(2));
        if (k.height >= 0)
            c.SetCell(0, TLoadDescentComposition::ColHeight, Len(k.height));
        EXPECT_NEAR(c.TotalWeight(), k.weight, 1e-9);
        EXPECT_EQ(c.CellReadOnly(0, TLoadDescentComposition::ColHeight), k.volume == 0 && k.surface > 0);
    }
}

TEST_F(LoadDescentTest, NewRowsCopyTheRowAboveAndAFixedWidthWins)
{
    TLoadDescentComposition c;
    c.AddRow(Material("Beton", 25, 0));
    c.SetCell(0, TLoadDescentComposition::ColLength, Len(5));
    c.SetCell(0, TLoadDescentComposition::ColWidth, Len(2));
    c.AddRow(Material("Hout", 5, 0));
    EXPECT_EQ(c.Cell(1, TLoadDescentComposition::ColLength), Len(5));
    EXPECT_EQ(c.Cell(1, TLoadDescentComposition::ColWidth), Len(2));
    EXPECT_EQ(c.Cell(1, TLoadDescentComposition::ColHeight), "0");
    EXPECT_FALSE(c.CellReadOnly(1, TLoadDescentComposition::ColWidth));
    EXPECT_TRUE(c.CellReadOnly(1, TLoadDescentComposition::ColWeight));
    EXPECT_TRUE(c.CellReadOnly(2, TLoadDescentComposition::ColLength)); // the total row
    EXPECT_EQ(c.Cell(2, TLoadDescentComposition::ColMaterial), "Totaal");

    TLoadDescentComposition fixed;
    fixed.FixedWidth = 1.0;
    fixed.AddRow(Material("Beton", 25, 0));
    EXPECT_EQ(fixed.Cell(0, TLoadDescentComposition::ColWidth), Len(1));
    EXPECT_TRUE(fixed.CellReadOnly(0, TLoadDescentComposition::ColWidth));
    fixed.SetCell(0, TLoadDescentComposition::ColWidth, Len(3));
    EXPECT_EQ(fixed.Cell(0, TLoadDescentComposition::ColWidth), Len(1));
}

TEST_F(LoadDescentTest, EntryRoundTripAndTheSentinel)
{
    TLoadDescentComposition c;
    c.AddRow(Material("Beton", 25, 0));
    c.SetCell(0, TLoadDescentComposition::ColLength, Len(5));
    c.SetCell(0, TLoadDescentComposition::ColWidth, Len(1));
    c.SetCell(0, TLoadDescentComposition::ColHeight, Len(0.2));
    c.SetDistributionLengthText(Len(5));
    TLastendaling entry;
    c.WriteEntry(entry);
    ASSERT_EQ(entry.Count(), 1);
    TBelastingLastendaling r;
    entry.GetRecord(1, r);
    EXPECT_EQ(r.Name, "Beton");
    EXPECT_EQ(r.VolumeWeight(), 25);
    EXPECT_NEAR(r.Length(), 5, 1e-12);
    EXPECT_NEAR(r.Width(), 1, 1e-12);
    EXPECT_NEAR(r.Height(), 0.2, 1e-12);
    EXPECT_NEAR(r.DistributionLength(), 5, 1e-12);
    c.PointMode = true;
    c.WriteEntry(entry);
    entry.GetRecord(1, r);
    EXPECT_EQ(r.DistributionLength(), 0);

    TLoadDescentComposition again;
    again.LoadFromEntry(entry);
    EXPECT_EQ(again.RowCount(), 1);
    EXPECT_NEAR(again.TotalWeight(), 25, 1e-9);

    // Removing every row stores the sentinel; reading it back gives no rows.
    again.RemoveRow(1); // the total row stays
    again.RemoveRow(0);
    again.WriteEntry(entry);
    ASSERT_EQ(entry.Count(), 1);
    entry.GetRecord(1, r);
    EXPECT_EQ(r.Name, LoadDescentSentinelName);
    EXPECT_EQ(r.Height(), -1.0);
    EXPECT_EQ(r.VolumeWeight(), 0);
    TLoadDescentComposition empty;
    empty.LoadFromEntry(entry);
    EXPECT_EQ(empty.RowCount(), 0);
    EXPECT_EQ(empty.TotalWeight(), 0);
}

TEST_F(LoadDescentTest, DefaultDistributionLengthIsTheLastFlaggedBar)
{
    EXPECT_EQ(DefaultDistributionLength(), 0);
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    AddModelNode(4, 3, 0);
    NewBar(1, 2);
    NewBar(2, 3);
    EXPECT_EQ(DefaultDistributionLength(), 4);
    BarTable[2]->Selected[1] = 1;
    EXPECT_EQ(DefaultDistributionLength(), 3);
}

} // namespace
} // namespace veltrik
