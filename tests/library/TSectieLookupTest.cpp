#include "model/TSectie.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TestEnvironment.h"
#include "base/Real48.h"
#include "model/TMateriaalBibliotheek.h"
#include "model/TSektieBibliotheek.h"
#include "model/ByteImage.h"
#include "model/SectionFixtures.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::unique_ptr<TSectie> Section(const std::string& group, const std::string& name, double area)
{
    auto s = std::make_unique<TSectie>();
    s->SetGroupName(group);
    s->SetName(name);
    s->SetArea(area);
    test::FillMaterial(s->GetMaterial(), 1, "S235");
    return s;
}

// A section-library file of the newer layout: an empty old part, the material block with one material,
// and one group of sections whose materials are stored as references into that block.
std::vector<uint8_t> NewLibraryFile(const std::vector<std::unique_ptr<TSectie>>& sections)
{
    TMemoryStream s;
    TStreamRecordWriter w(s);
    const std::vector<uint8_t> header(64, 0);
    w.Int16(500);
    w.WriteBytes(header.data(), 64);
    w.Int16(0); // old part: no groups
    w.Int32(2); // new part with a material block
    w.Int16(550);
    w.WriteBytes(header.data(), 64);
    w.Int16(0);
    w.Int32(1);
    w.Int32(1);
    TMateriaalBibliotheek materials(1);
    auto steel = std::make_unique<TMateriaal>();
    test::FillMaterial(*steel, 1, "S235");
    steel->WriteRecord(w, nullptr, TRecordBuild::Program);
    materials.AddMaterial(std::move(steel));
    w.Int16(1);
    w.String("IPE");
    w.Int16(static_cast<int16_t>(sections.size()));
    for (const auto& section : sections)
        section->WriteToStream(s, &materials);
    return s.Data();
}

TEST(TSectieLookup, MissingFileLeavesTheSectionAlone)
{
    test::TTempFolder folder;
    TSectie s;
    s.SetName("mine");
    EXPECT_FALSE(s.LoadFromLibraryFile(folder.File("none.mvl"), "IPE", true, "IPE 300"));
    EXPECT_FALSE(s.LoadFromLibraryFile(folder.File("none.tvs"), "IPE", false, "IPE 300"));
    EXPECT_EQ(s.GetName(), "mine");
}

TEST(TSectieLookup, NewFormatFindsTheSectionAndResolvesItsMaterial)
{
    test::TTempFolder folder;
    std::vector<std::unique_ptr<TSectie>> sections;
    sections.push_back(Section("IPE", "IPE 200", 2848));
    sections.push_back(Section("IPE", "IPE 300", 5381));
    sections[1]->GetMaterial().SetName("s235"); // stored as a reference under its own name
    const std::string path = folder.File("lib.mvl");
    WriteFile(path, NewLibraryFile(sections));

    TSectie s;
    ASSERT_TRUE(s.LoadFromLibraryFile(path, "ipe", true, "ipe 300"));
    EXPECT_EQ(s.GetName(), "IPE 300");
    EXPECT_EQ(s.GetArea(), 5381);
    EXPECT_EQ(s.GetMaterial().GetName(), "s235");
    EXPECT_EQ(s.GetMaterial().GetKind(), 1);
    EXPECT_EQ(s.GetMaterial().GetYieldStress(), 236);
    TSectie other;
    EXPECT_FALSE(other.LoadFromLibraryFile(path, "HEA", true, "IPE 300"));
    EXPECT_FALSE(other.LoadFromLibraryFile(path, "IPE", true, "IPE 400"));
}

std::vector<uint8_t> OldLibraryFile()
{
    TMemoryStream s;
    TStreamRecordWriter w(s);
    const std::vector<uint8_t> header(64, 0);
    w.Int16(400);
    w.WriteBytes(header.data(), 64);
    w.Int16(1);
    const uint8_t group[11] = {3, 'I', 'P', 'E'};
    w.WriteBytes(group, 11);
    w.Int16(2);
    for (const char* name : {"IPE 200", "IPE 300"}) {
        // The packed record: the fixed record's fields without the reserved bytes.
        TSectie section;
        section.SetGroupName("IPE");
        section.SetName(name);
        section.SetArea(name[4] == '2' ? 2848 : 5381);
        const TFixedSectionRecord r = section.ToFixedRecord();
        using R = TFixedSectionRecord;
        w.WriteBytes(r.Bytes.data(), R::kCompute + 1);
        w.WriteBytes(r.Bytes.data() + R::kShape, 60 + 2 + 36 + 2);
        w.Int16(0);
        w.Int16(0);
        w.WriteBytes(r.Bytes.data() + R::kProperties, 78);
        w.WriteBytes(r.Bytes.data() + R::kMaterial, 21);
        w.WriteBytes(r.Bytes.data() + R::kMaterial + 22, 26);
        w.Int32(0x01010101);
    }
    return s.Data();
}

TEST(TSectieLookup, OldFormatReadsPackedRecordsUntilTheNameMatches)
{
    test::TTempFolder folder;
    const std::string path = folder.File("old.tvs");
    const auto bytes = OldLibraryFile();
    ASSERT_EQ(bytes.size(), 2u + 64 + 2 + 11 + 2 + 2 * 266);
    WriteFile(path, bytes);
    TSectie s;
    ASSERT_TRUE(s.LoadFromLibraryFile(path, "IPE", false, "IPE 200"));
    EXPECT_EQ(s.GetArea(), 2848);
    EXPECT_FALSE(s.LoadFromLibraryFile(path, "ipe", false, "IPE 200")); // exact names only
    EXPECT_EQ(s.GetName(), "IPE 300");                                  // the last record read
    EXPECT_EQ(s.GetAlphaY(), -1);
}

TEST(TSectieLookup, MatchesItsOwnFixedRecord)
{
    auto s = test::MakeRichSection();
    s->SetName("A section name of more than twenty");
    s->SetIW(125912345678.123); // six bytes hold it only to about 0.03
    const TFixedSectionRecord record = s->ToFixedRecord();
    EXPECT_TRUE(s->MatchesFixedRecord(record));

    struct TCase {
        const char* Name;
        void (*Change)(TSectie&);
        bool Matches;
    };
    const TCase cases[] = {
        {"dimension by 1e-6", [](TSectie& x) { x.SetDimension(1, 150 + 1e-6); }, true},
        {"dimension by 1e-4", [](TSectie& x) { x.SetDimension(1, 150 + 1e-4); }, false},
        {"G", [](TSectie& x) { x.SetG(1); }, true},
        {"imposed class", [](TSectie& x) { x.SetImposedClassY(1); }, true},
        {"material value", [](TSectie& x) { x.GetMaterial().SetValue(1, 1); }, true},
        {"material name", [](TSectie& x) { x.GetMaterial().SetName("S355"); }, false},
        {"name within the stored twenty", [](TSectie& x) { x.SetName("A section name of mo"); }, true},
        {"name", [](TSectie& x) { x.SetName("A section name"); }, false},
        {"steel grade", [](TSectie& x) { x.SetSteelGrade(1); }, false},
        {"shape", [](TSectie& x) { x.SetShape(5); }, false},
        {"alphaZ", [](TSectie& x) { x.SetAlphaZ(0.49); }, false},
        {"IW by 0.001", [](TSectie& x) { x.SetIW(x.GetIW() + 0.001); }, true},
        {"IW too large for six bytes", [](TSectie& x) { x.SetIW(1e39); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto changed = test::MakeRichSection();
        changed->SetName("A section name of more than twenty");
        changed->SetIW(125912345678.123);
        c.Change(*changed);
        EXPECT_EQ(changed->MatchesFixedRecord(record), c.Matches);
    }
}

TEST(TSectieLookup, RenameMaterialThroughTheTreeKeepsHoles)
{
    auto s = test::MakeRichSection();
    s->GetOldValues()->GetMaterial().SetName("s235");
    s->RenameMaterial("S235", "S355");
    EXPECT_EQ(s->GetMaterial().GetName(), "S355");
    EXPECT_EQ(s->GetConnectedSection(2)->GetMaterial().GetName(), "_S355");
    EXPECT_EQ(s->GetConnectedSection(1)->GetMaterial().GetName(), "S355");
    EXPECT_EQ(s->GetOldValues()->GetMaterial().GetName(), "S355");
    s->RenameMaterial("S3", "x");
    EXPECT_EQ(s->GetMaterial().GetName(), "S355");
}

TEST(TSectieLookup, MergeMaterialsWithLibraryReachesEveryPart)
{
    TRecordingMessageUi ui;
    TMateriaalBibliotheek library(1);
    auto steel = std::make_unique<TMateriaal>();
    test::FillMaterial(*steel, 1, "S235");
    library.AddMaterial(std::move(steel));
    auto s = test::MakeRichSection();
    s->GetMaterial().SetName("s235");
    for (int i = 0; i < 4; ++i)
        ui.Answer(mrNo);
    s->MergeMaterialsWithLibrary(&library);
    EXPECT_EQ(s->GetMaterial().GetName(), "S235"); // took the library's entry
    // The plate of S355 (another kind of values) is added; the hole "_S235" has S235's values but another
    // name, so it is asked about, and answered No it is added as it is.
    EXPECT_EQ(s->GetConnectedSection(1)->GetMaterial().GetName(), "S355");
    EXPECT_GE(library.GetCount(), 2);
    s->MergeMaterialsWithLibrary(nullptr);
}

} // namespace
} // namespace veltrik
