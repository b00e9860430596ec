#include "model/TSectie.h"

#include <gtest/gtest.h>

#include "TestEnvironment.h"
#include "base/BlockFile.h"
#include "base/Real48.h"
#include "model/ByteImage.h"
#include "model/SectionFixtures.h"

namespace veltrik {
namespace {

using test::MakeModuleSection;
using test::MakeRichSection;
using test::SectionBytes;

constexpr int32_t kMarker = 0x5A5A5A5A;

// Fields 1 to 22 of a section record written out by hand: no connected sections, no old values, a full
// steel material of version 101 and a two-point outline.
void WriteBaseFields(TRecordWriter& w, int32_t version)
{
    w.Int32(version);
    w.String("HEA");
    w.String("HEA 200");
    w.Boolean(true);
    w.Int16(4);
    for (int k = 1; k <= 10; ++k)
        w.Double(k);
    for (double v : {1.5, 2.5, 3.5, 4.5, 0.0423, 5383.0}) // IU, iiU, IV, iiV, G, A
        w.Double(v);
    w.Int16(2); // steel grade
    w.Int16(7); // NotUsed
    w.Int16(8); // NotUsed2
    for (int k = 1; k <= 13; ++k)
        w.Double(1000 + k); // Iy .. IW
    w.Int32(101);
    w.String("S235");
    for (double v : {210000.0, 0.3, 7.85e-6, 1.2e-5})
        w.Double(v);
    w.Int16(1);
    w.Double(235);
    w.Int32(0xFF0000);
    w.Double(360);
    w.Int32(2);
    for (double v : {0.0, 0.0, 200.0, 190.0})
        w.Double(v);
    w.Boolean(true); // outline made
    w.Int32(180);
    w.Boolean(false);
    for (int k = 1; k <= 14; ++k)
        w.Double(2000 + k); // Ys .. Zsa
    w.Boolean(false);       // Major
    w.Double(1.25);
    w.Double(-1.25);
    w.Int32(0); // connected sections
    for (int k = 1; k <= 8; ++k)
        w.Double(3000 + k); // WEtaB .. WPlKsi
    w.String("Profiles.mvl");
    w.Boolean(false); // old values
}

void WriteClass4Blocks(TRecordWriter& w)
{
    w.Int32(2);
    for (double v : {4000.0, 5000.0, 1.5, 0.21})
        w.Double(v);
    w.Int32(3);
    for (double v : {6000.0, 7000.0, 2.5, 0.34})
        w.Double(v);
}

// The module's data from version 106 on.
void WriteModuleData(TRecordWriter& w, int32_t version)
{
    for (int k = 0; k < 4; ++k) {
        w.Int32(k == 1 ? 1 : 0);
        if (k == 1) {
            w.Double(7);
            w.Double(8);
        }
    }
    for (int k = 0; k < 4; ++k)
        TMateriaal().WriteRecord(w, nullptr, TRecordBuild::LibraryModule);
    w.Boolean(false); // no fire data
    w.Int32(1);
    w.Int32(42); // index list
    w.Int32(0);  // segment list
    if (version >= 107)
        w.Int32(0); // outline list
    if (version >= 108)
        for (double v : {1.0, 2.0, 3.0, 4.0})
            w.Double(v);
}

// A whole record of the version, each version's fields after the earlier ones', followed by a marker.
std::vector<uint8_t> RecordOfVersion(int32_t version)
{
    TMemoryStream s;
    TStreamRecordWriter w(s);
    WriteBaseFields(w, version);
    if (version > 100)
        WriteClass4Blocks(w);
    if (version >= 102)
        w.Double(9.5); // thickness for the yield stress
    if (version >= 103) {
        w.Double(0.75); // shear centre
        w.Double(-0.75);
    }
    if (version >= 106)
        WriteModuleData(w, version);
    w.Int32(kMarker);
    return s.Data();
}

void ExpectBaseFields(const TSectie& s)
{
    EXPECT_EQ(s.GetGroupName(), "HEA");
    EXPECT_EQ(s.GetName(), "HEA 200");
    EXPECT_TRUE(s.GetCompute());
    EXPECT_EQ(s.GetShape(), 4);
    EXPECT_EQ(s.GetDimension(10), 10);
    EXPECT_EQ(s.GetG(), 0.0423);
    EXPECT_EQ(s.GetArea(), 5383);
    EXPECT_EQ(s.GetNotUsed2(), 8);
    EXPECT_EQ(s.GetIW(), 1013);
    EXPECT_EQ(s.GetMaterial().GetName(), "S235");
    EXPECT_EQ(s.GetMaterial().GetStrength(), 360);
    ASSERT_EQ(s.GetOutlinePointCount(), 2);
    EXPECT_EQ(s.GetOutline()[1], (TPolygonPoint{200, 190}));
    EXPECT_EQ(s.GetAngle(), 180);
    EXPECT_EQ(s.GetZsa(), 2014);
    EXPECT_FALSE(s.GetMajor());
    EXPECT_EQ(s.GetWPlKsi(), 3008);
    EXPECT_EQ(s.GetLibraryName(), "Profiles.mvl");
}

bool ReadFixture(TSectie& s, const std::vector<uint8_t>& bytes, TRecordBuild origin)
{
    TMemoryStream in(bytes);
    const bool ok = s.ReadFromStream(in, nullptr, origin);
    int32_t marker = 0;
    EXPECT_TRUE(in.ReadValue(marker));
    EXPECT_EQ(marker, kMarker) << "the record was not read to its end exactly";
    return ok;
}

TEST(TSectieRecord, Version100LeavesTheLaterFieldsAtTheirNotSetValues)
{
    TSectie s;
    s.SetImposedClassY(3);
    s.SetAlphaY(0.5);
    ASSERT_TRUE(ReadFixture(s, RecordOfVersion(100), TRecordBuild::Program));
    ExpectBaseFields(s);
    EXPECT_EQ(s.GetImposedClassY(), 0);
    EXPECT_EQ(s.GetImposedClassZ(), 0);
    EXPECT_EQ(s.GetAlphaY(), -1);
    EXPECT_EQ(s.GetAlphaZ(), -1);
    EXPECT_EQ(s.GetThicknessForFy(), -1);
    EXPECT_EQ(s.GetShearCentreY(), 0);
}

TEST(TSectieRecord, EveryVersionReadsToItsEndWhicheverBuildIsNamed)
{
    // Each version's fields follow those of the earlier versions, for the program's records as for the
    // module's: the yield-stress thickness from 102, the shear centre from 103, the module's data from 106.
    struct TCase {
        int32_t Version;
        double Thickness; // -1: not in the record
        double ShearY;    // 0: not in the record
        bool ModuleData;
        bool ExtraValues;
    };
    const TCase cases[] = {
        {101, -1, 0, false, false},    {102, 9.5, 0, false, false},   {103, 9.5, 0.75, false, false},
        {104, 9.5, 0.75, false, false}, {105, 9.5, 0.75, false, false}, {106, 9.5, 0.75, true, false},
        {107, 9.5, 0.75, true, false},  {108, 9.5, 0.75, true, true},   {109, 9.5, 0.75, true, true},
        {110, 9.5, 0.75, true, true},   {113, 9.5, 0.75, true, true},
    };
    for (const auto& c : cases)
        for (const TRecordBuild origin : {TRecordBuild::Program, TRecordBuild::LibraryModule}) {
            SCOPED_TRACE(testing::Message() << "version " << c.Version
                                            << (origin == TRecordBuild::Program ? " program" : " module"));
            TSectie s;
            ASSERT_TRUE(ReadFixture(s, RecordOfVersion(c.Version), origin));
            ExpectBaseFields(s);
            EXPECT_EQ(s.GetImposedClassZ(), 3);
            EXPECT_EQ(s.GetAlphaZ(), 0.34);
            EXPECT_EQ(s.GetThicknessForFy(), c.Thickness);
            EXPECT_EQ(s.GetShearCentreY(), c.ShearY);
            EXPECT_EQ(s.GetShearCentreZ(), -c.ShearY);
            EXPECT_EQ(s.ExtraOutline(2).size(), c.ModuleData ? 1u : 0u);
            EXPECT_EQ(s.IndexList().size(), c.ModuleData ? 1u : 0u);
            EXPECT_EQ(s.ExtraValue(3), c.ExtraValues ? 3 : 0);
        }
}

TEST(TSectieRecord, SectionOfFireDataOfAnEarlierVersionIsReadInTheSameLayout)
{
    // A record of version 106 nested as the section of fire data, inside a module record of 113.
    auto outer = MakeModuleSection();
    auto bytes = SectionBytes(*outer, TRecordBuild::LibraryModule);
    const auto fireSection = SectionBytes(*outer->GetFireResistance()->FireSection, TRecordBuild::LibraryModule);
    auto at = std::search(bytes.begin(), bytes.end(), fireSection.begin(), fireSection.end());
    ASSERT_NE(at, bytes.end());
    auto replacement = RecordOfVersion(106);
    replacement.resize(replacement.size() - 4); // without the marker
    at = bytes.erase(at, at + static_cast<std::ptrdiff_t>(fireSection.size()));
    bytes.insert(at, replacement.begin(), replacement.end());
    bytes.insert(bytes.end(), {0x5A, 0x5A, 0x5A, 0x5A});

    TSectie s;
    ASSERT_TRUE(ReadFixture(s, bytes, TRecordBuild::Program));
    ASSERT_NE(s.GetFireResistance(), nullptr);
    ExpectBaseFields(*s.GetFireResistance()->FireSection);
    EXPECT_EQ(s.GetFireResistance()->FireSection->GetThicknessForFy(), 9.5);
    EXPECT_EQ(s.GetFireResistance()->FireSection->ExtraOutline(2).size(), 1u);
    EXPECT_EQ(s.GetFireResistance()->FireValue8, 1000);
}

TEST(TSectieRecord, RecordsRoundTripBitForBit)
{
    test::TTempFolder folder;
    struct TCase {
        const char* Name;
        std::unique_ptr<TSectie> (*Make)();
        TRecordBuild Build;
        int32_t Version;
    };
    const TCase cases[] = {
        {"program", MakeRichSection, TRecordBuild::Program, 105},
        {"module", MakeModuleSection, TRecordBuild::LibraryModule, 113},
        {"module build of a plain section", MakeRichSection, TRecordBuild::LibraryModule, 113},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto original = c.Make();
        const auto bytes = SectionBytes(*original, c.Build);
        int32_t version = 0;
        std::memcpy(&version, bytes.data(), 4);
        EXPECT_EQ(version, c.Version);

        TMemoryStream in(bytes);
        TSectie read;
        ASSERT_TRUE(read.ReadFromStream(in, nullptr));
        EXPECT_EQ(in.Remaining(), 0);
        EXPECT_TRUE(read.IsEqualTo(original.get(), false));
        EXPECT_EQ(SectionBytes(read, c.Build), bytes);

        // The block file carries the same bytes.
        const std::string path = folder.File("section.bin");
        {
            BlockFile f;
            f.OpenWrite(path);
            original->WriteToFile(f, c.Build);
        }
        BlockFile f;
        f.OpenRead(path);
        std::vector<uint8_t> fileBytes(static_cast<size_t>(f.Size()));
        f.ReadExact(fileBytes.data(), f.Size());
        EXPECT_EQ(fileBytes, bytes);
        f.Seek(0);
        TSectie fromFile;
        ASSERT_TRUE(fromFile.ReadFromFile(f));
        EXPECT_EQ(f.Remaining(), 0);
        EXPECT_EQ(SectionBytes(fromFile, c.Build), bytes);
    }
}

TEST(TSectieRecord, ModuleDataSurvivesTheModulesRecord)
{
    auto original = MakeModuleSection();
    TMemoryStream in(SectionBytes(*original, TRecordBuild::LibraryModule));
    TSectie read;
    ASSERT_TRUE(read.ReadFromStream(in, nullptr));
    EXPECT_EQ(read.ExtraOutline(2), original->ExtraOutline(2));
    EXPECT_TRUE(read.ExtraMaterial(4).IsEqualTo(original->ExtraMaterial(4), false));
    EXPECT_EQ(read.SegmentList(), original->SegmentList());
    EXPECT_EQ(read.OutlineList(), original->OutlineList());
    EXPECT_EQ(read.ExtraValue(4), -2.5);
    const TDarerozoruvivu* fire = read.GetFireResistance();
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->Curves, original->GetFireResistance()->Curves);
    EXPECT_EQ(fire->Points.PointRecords, original->GetFireResistance()->Points.PointRecords);
    EXPECT_TRUE(fire->Points.ValueList.empty()); // copied with the object, never stored
    EXPECT_EQ(fire->FireSection->GetName(), "fire section");

    // A stored section without fire data removes the fire data of the section read into.
    auto plain = MakeRichSection();
    TMemoryStream again(SectionBytes(*plain, TRecordBuild::LibraryModule));
    ASSERT_TRUE(read.ReadFromStream(again, nullptr));
    EXPECT_EQ(read.GetFireResistance(), nullptr);
}

TEST(TSectieRecord, TheProgramsRecordDropsTheModulesData)
{
    auto original = MakeModuleSection();
    TMemoryStream in(SectionBytes(*original, TRecordBuild::Program));
    TSectie read;
    ASSERT_TRUE(read.ReadFromStream(in, nullptr));
    EXPECT_EQ(in.Remaining(), 0);
    EXPECT_EQ(read.GetFireResistance(), nullptr);
    EXPECT_TRUE(read.IndexList().empty());
    EXPECT_FALSE(read.IsEqualTo(original.get(), false)); // its materials' further data are gone
    EXPECT_TRUE(read.IsEqualTo(MakeRichSection().get(), false));
}

TEST(TSectieRecord, BadOutlineCountRefusesTheRecord)
{
    for (int32_t count : {-1, 1000000, 0x7FFFFFFF}) {
        SCOPED_TRACE(count);
        auto bytes = RecordOfVersion(105);
        // The outline count follows the material; find it by its value 2 and the points after it.
        TMemoryStream probe;
        TStreamRecordWriter w(probe);
        w.Int32(2);
        w.Double(0);
        w.Double(0);
        w.Double(200);
        auto at = std::search(bytes.begin(), bytes.end(), probe.Data().begin(), probe.Data().end());
        ASSERT_NE(at, bytes.end());
        std::memcpy(&*at, &count, 4);
        TMemoryStream in(bytes);
        TSectie s;
        EXPECT_FALSE(s.ReadFromStream(in, nullptr));
        EXPECT_EQ(s.GetName(), "HEA 200"); // what was read stays
    }
}

TEST(TSectieRecord, ZeroOutlinePointsClearTheOutline)
{
    TSectie empty;
    TMemoryStream in(SectionBytes(empty, TRecordBuild::Program));
    auto s = MakeRichSection();
    s->ClearConnectedSections();
    ASSERT_TRUE(s->ReadFromStream(in, nullptr));
    EXPECT_EQ(s->GetOutlinePointCount(), 0);
}

TEST(TSectieRecord, ConnectedSectionCountBeyondTheDataFails)
{
    auto bytes = SectionBytes(TSectie(), TRecordBuild::Program);
    // The connected count sits after the outline-made flag, angle, mirror flag, 14 doubles, Major and the
    // two offsets; in a default section it is followed by the 8 principal values, an empty library name,
    // the old-values flag, the class-4 blocks and three doubles.
    const size_t fromEnd = 4 + 8 * 8 + 4 + 1 + 2 * (4 + 4 * 8) + 3 * 8;
    const int32_t huge = 100000;
    ASSERT_GE(bytes.size(), fromEnd);
    std::memcpy(bytes.data() + bytes.size() - fromEnd, &huge, 4);
    TMemoryStream in(bytes);
    TSectie s;
    EXPECT_THROW(s.ReadFromStream(in, nullptr), EInOutError);
}

TEST(TSectieRecord, FailingPartsFailTheRecord)
{
    auto parent = MakeRichSection();
    parent->GetConnectedSection(2)->SetOutlinePoint(1, {12345.5, 0});
    auto bytes = SectionBytes(*parent, TRecordBuild::Program);
    // The second part's outline count of 4 becomes -5.
    TMemoryStream probe;
    TStreamRecordWriter w(probe);
    w.Int32(4);
    w.Double(12345.5);
    auto count = std::search(bytes.begin(), bytes.end(), probe.Data().begin(), probe.Data().end());
    ASSERT_NE(count, bytes.end());
    const int32_t bad = -5;
    std::memcpy(&*count, &bad, 4);
    TMemoryStream in(bytes);
    TSectie s;
    EXPECT_FALSE(s.ReadFromStream(in, nullptr));
    EXPECT_EQ(s.GetConnectedSectionCount(), 2);
}

TEST(TSectieRecord, NestingBeyondAnyRealSectionIsRefused)
{
    auto root = std::make_unique<TSectie>();
    TSectie* tip = root.get();
    for (int i = 0; i < 80; ++i) {
        tip->SetConnectedSectionCount(1);
        tip->SetConnectedSection(1, std::make_unique<TSectie>());
        tip = tip->GetConnectedSection(1);
    }
    TMemoryStream in(SectionBytes(*root, TRecordBuild::Program));
    TSectie s;
    EXPECT_FALSE(s.ReadFromStream(in, nullptr));

    // Twenty levels are fine.
    auto shallow = std::make_unique<TSectie>();
    tip = shallow.get();
    for (int i = 0; i < 20; ++i) {
        tip->SetConnectedSectionCount(1);
        tip->SetConnectedSection(1, std::make_unique<TSectie>());
        tip = tip->GetConnectedSection(1);
    }
    TMemoryStream ok(SectionBytes(*shallow, TRecordBuild::Program));
    EXPECT_TRUE(s.ReadFromStream(ok, nullptr));
}

TEST(TSectieRecord, TruncatedRecordFailsAsReadBeyondEnd)
{
    const auto bytes = SectionBytes(*MakeModuleSection(), TRecordBuild::LibraryModule);
    for (size_t keep : {size_t{2}, size_t{100}, bytes.size() / 2, bytes.size() - 1}) {
        SCOPED_TRACE(keep);
        TMemoryStream in(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(keep)));
        TSectie s;
        try {
            s.ReadFromStream(in, nullptr);
            ADD_FAILURE() << "read a truncated record";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.ErrorCode, kReadBeyondEndOfFile);
        }
    }
}

TEST(TFixedSectionRecord, ConvertsBothWays)
{
    using R = TFixedSectionRecord;
    auto s = MakeRichSection();
    s->SetG(0.5);
    s->SetName("A section name of more than twenty");
    s->SetGroupName("Group name too long");
    const R record = s->ToFixedRecord();
    EXPECT_EQ(sizeof(R), 322u);
    EXPECT_EQ(sizeof(TFixedMaterialRecord), 52u);
    // 0.5 kg/mm x 980.665 = 490.3325
    EXPECT_NEAR(Real48ToDouble(byteimage::GetReal48(record.Bytes, R::kG)), 490.3325, 1e-9);
    EXPECT_EQ(byteimage::GetShortString(record.Bytes, R::kName, 20), "A section name of mo");
    EXPECT_EQ(byteimage::GetShortString(record.Bytes, R::kGroupName, 10), "Group name");
    EXPECT_EQ(record.Bytes[R::kCompute], 1);
    EXPECT_EQ(byteimage::Get<int16_t>(record.Bytes, R::kShape), 4);
    EXPECT_EQ(Real48ToDouble(byteimage::GetReal48(record.Bytes, R::kDimensions + 6)), 300);
    EXPECT_EQ(Real48ToDouble(byteimage::GetReal48(record.Bytes, R::kA)), 5381);
    EXPECT_EQ(Real48ToDouble(byteimage::GetReal48(record.Bytes, R::kProperties)), 83560000); // Iy
    EXPECT_EQ(byteimage::Get<int16_t>(record.Bytes, R::kSteelGrade), 3);
    EXPECT_EQ(byteimage::GetShortString(record.Bytes, R::kMaterial, 20), "S235");
    EXPECT_EQ(record.Bytes[R::kImposedClassY], 4);
    EXPECT_EQ(record.Bytes[R::kImposedClassZ], 3);
    EXPECT_NEAR(Real48ToDouble(byteimage::GetReal48(record.Bytes, R::kClass4Values + 18)), 0.21, 1e-12);
    for (size_t i = R::kObjectSlot; i < R::kSize; ++i)
        EXPECT_EQ(record.Bytes[i], 0);

    TSectie back;
    back.SetImposedClassN(2);
    back.FromFixedRecord(record);
    EXPECT_EQ(back.GetName(), "A section name of mo");
    EXPECT_NEAR(back.GetG(), 0.5, 1e-12);
    EXPECT_EQ(back.GetIy(), 83560000);
    EXPECT_NEAR(back.GetIW(), s->GetIW(), s->GetIW() * 1e-11);
    EXPECT_EQ(back.GetImposedClassZ(), 3);
    EXPECT_NEAR(back.GetAlphaZ(), 0.34, 1e-12);
    EXPECT_EQ(back.GetImposedClassN(), 2);       // not in the record
    EXPECT_EQ(back.GetMaterial().GetColor(), 0); // not in the record: the material keeps its own
    EXPECT_EQ(back.ToFixedRecord(), record);
}

TEST(TFixedSectionRecord, ZeroClassBytesKeepTheSectionsClasses)
{
    TSectie source;
    TSectie s;
    s.SetImposedClassY(3);
    s.SetImposedClassZ(4);
    s.FromFixedRecord(source.ToFixedRecord());
    EXPECT_EQ(s.GetImposedClassY(), 3);
    EXPECT_EQ(s.GetImposedClassZ(), 4);
}

TEST(TFixedSectionRecord, ValueTooLargeForSixBytesRaisesOverflow)
{
    TSectie s;
    s.SetDimension(1, 1e39);
    EXPECT_THROW(s.ToFixedRecord(), EOverflow);
    TSectie g;
    g.SetG(1e36); // only too large once scaled
    EXPECT_THROW(g.ToFixedRecord(), EOverflow);
}

TEST(TFixedSectionRecord, LibraryRecordOfAShapedSectionIsItsFixedRecord)
{
    auto s = MakeRichSection();
    EXPECT_EQ(s->GetLibraryRecord(), s->ToFixedRecord());
}

// The old part of a library file has no room for an outline: a polygon section goes there as the rectangle
// that encloses it, uncomputed, with only its width and height as dimensions.
TEST(TFixedSectionRecord, LibraryRecordOfAPolygonIsItsEnclosingRectangle)
{
    using R = TFixedSectionRecord;
    auto s = std::make_unique<TSectie>();
    s->SetName("built-up");
    s->SetCompute(true);
    s->SetShape(shape::kUserPolygon);
    for (int k = 1; k <= 10; ++k)
        s->SetDimension(k, 10 + k); // leftovers of an earlier shape
    s->SetArea(4321);
    s->SetIy(1.5e7);
    s->SetSteelGrade(2);
    s->GetOutline() = {{-30, 10}, {90, 10}, {90, 40}, {20, 160}, {-30, 40}};
    // A connected plate below, reaching further to the right: the rectangle encloses both.
    auto plate = std::make_unique<TSectie>();
    plate->GetOutline() = {{0, -20}, {200, -20}, {200, 0}, {0, 0}};
    s->SetConnectedSectionCount(1);
    s->SetConnectedSection(1, std::move(plate));
    const R full = s->ToFixedRecord();
    ASSERT_EQ(full.Bytes[R::kCompute], 1);
    const R library = s->GetLibraryRecord();
    EXPECT_EQ(library.Bytes[R::kCompute], 0);
    EXPECT_EQ(byteimage::Get<int16_t>(library.Bytes, R::kShape), shape::kRectangle);
    EXPECT_EQ(Real48ToDouble(byteimage::GetReal48(library.Bytes, R::kDimensions)), 230);     // 200 - (-30)
    EXPECT_EQ(Real48ToDouble(byteimage::GetReal48(library.Bytes, R::kDimensions + 6)), 180); // 160 - (-20)
    for (size_t k = 2; k < 10; ++k)
        EXPECT_EQ(Real48ToDouble(byteimage::GetReal48(library.Bytes, R::kDimensions + 6 * k)), 0) << k + 1;
    // Everything else is the section's own fixed record.
    for (size_t i = 0; i < full.Bytes.size(); ++i) {
        if (i == R::kCompute || (i >= R::kShape && i < R::kDimensions + 60))
            continue;
        EXPECT_EQ(library.Bytes[i], full.Bytes[i]) << "byte " << i;
    }
}

TEST(TFixedSectionRecord, PackedRecordOfOldLibraryFiles)
{
    TMemoryStream s;
    TStreamRecordWriter w(s);
    auto shortString = [&](const std::string& text, size_t length) {
        std::vector<uint8_t> field(length + 1, 0);
        field[0] = static_cast<uint8_t>(text.size());
        std::memcpy(field.data() + 1, text.data(), text.size());
        w.WriteBytes(field.data(), static_cast<int64_t>(field.size()));
    };
    auto real48 = [&](double v) { w.WriteBytes(DoubleToReal48(v).Bytes.data(), 6); };
    shortString("IPE", 10);
    shortString("IPE 200", 20);
    w.Byte(1);
    w.Int16(4);
    for (double d : {100.0, 200.0, 5.5, 8.5, 12.0, 0.0, 0.0, 0.0, 0.0, 0.0})
        real48(d);
    for (double v : {0.0, 0.0, 0.0, 0.0, 22.4 * 0.980665, 2848.0}) // G stored in daN/m
        real48(v);
    w.Int16(2);
    w.Int16(5);
    w.Int16(6);
    for (int k = 1; k <= 13; ++k)
        real48(k == 1 ? 19430000.0 : k);
    shortString("S235", 20);
    for (double v : {2.1e8, 0.3, 77.0, 1.2e-5}) // E x 1000, density x 9806650
        real48(v);
    w.Int16(1);
    w.Int32(0x01010101);
    ASSERT_EQ(s.Size(), 266);
    w.Int32(kMarker);

    s.Seek(0);
    TSectie section;
    section.SetImposedClassY(3);
    section.SetAlphaY(0.49);
    section.SetAceffC(12);
    section.ReadPackedFixedRecord(s);
    EXPECT_EQ(section.GetGroupName(), "IPE");
    EXPECT_EQ(section.GetName(), "IPE 200");
    EXPECT_TRUE(section.GetCompute());
    EXPECT_EQ(section.GetDimension(3), 5.5);
    EXPECT_NEAR(section.GetG(), 0.0224, 1e-12); // 22.4 kg/m
    EXPECT_EQ(section.GetArea(), 2848);
    EXPECT_EQ(section.GetSteelGrade(), 2);
    EXPECT_EQ(section.GetNotUsed(), 5);
    EXPECT_EQ(section.GetIy(), 19430000);
    EXPECT_EQ(section.GetMaterial().GetName(), "S235");
    EXPECT_NEAR(section.GetMaterial().GetValue(1), 210000, 1e-6);
    EXPECT_NEAR(section.GetMaterial().GetValue(3), 77.0 / 9806650, 1e-18);
    EXPECT_EQ(section.GetImposedClassY(), 0);
    EXPECT_EQ(section.GetAlphaY(), -1);
    EXPECT_EQ(section.GetAlphaZ(), -1);
    EXPECT_EQ(section.GetAceffC(), 12);
    int32_t marker = 0;
    ASSERT_TRUE(s.ReadValue(marker));
    EXPECT_EQ(marker, kMarker);
}

} // namespace
} // namespace veltrik
