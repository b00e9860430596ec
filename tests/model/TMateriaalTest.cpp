#include "model/TMateriaal.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/Real48.h"
#include "model/TMateriaalBibliotheek.h"
#include "model/ByteImage.h"
#include "model/SectionFixtures.h"
#include "model/TBetonGegevens.h"
#include "model/TStaalGegevens.h"

namespace veltrik {
namespace {

using test::FillMaterial;
using test::MaterialBytes;

TEST(TMateriaal, NewMaterialHasTheStoredDefaults)
{
    TMateriaal m;
    EXPECT_EQ(m.GetName(), "");
    EXPECT_EQ(m.GetValue(1), 3.05e7);
    EXPECT_EQ(m.GetValue(2), 0.2);
    EXPECT_EQ(m.GetValue(3), 2.4516625e10);
    EXPECT_EQ(m.GetValue(4), 1e-5);
    EXPECT_EQ(m.GetKind(), 2);
    EXPECT_EQ(m.GetYieldStress(), 1);
    EXPECT_EQ(m.GetStrength(), 0);
    EXPECT_EQ(m.GetColor(), 0);
    EXPECT_EQ(m.MaterialValueA(), 1);
    EXPECT_EQ(m.MaterialValueB(), 100);
    EXPECT_EQ(m.MaterialCode(), 9);
    EXPECT_EQ(m.MaterialFlagA(), 1);
    EXPECT_EQ(m.MaterialFlagD(), 0);
    ASSERT_NE(m.Properties(), nullptr);
    EXPECT_EQ(m.Properties()->Kind(), kMaterialConcrete);
}

TEST(TMateriaal, ValueIndexOutsideOneToFour)
{
    TMateriaal m;
    try {
        m.GetValue(5);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Invalid parameter");
    }
    EXPECT_THROW(m.GetValue(0), std::runtime_error);
    m.SetValue(0, 1);
    m.SetValue(5, 1);
    TMateriaal fresh;
    EXPECT_TRUE(m.IsEqualTo(fresh, false));
}

TEST(TMateriaal, ChangingTheKindFitsThePropertyRecord)
{
    TMateriaal m;
    m.SetKind(1);
    ASSERT_NE(m.Properties(), nullptr);
    EXPECT_EQ(m.Properties()->Kind(), kMaterialSteel);
    m.SetKind(4);
    EXPECT_EQ(m.Properties(), nullptr);
    m.SetKind(3);
    EXPECT_EQ(m.Properties()->Kind(), kMaterialTimber);
}

TEST(TMateriaal, EqualityTolerances)
{
    struct TCase {
        const char* Name;
        void (*Change)(TMateriaal&);
        bool Equal;
    };
    const TCase cases[] = {
        {"name differs in ASCII case", [](TMateriaal& m) { m.SetName("s235"); }, true},
        {"name differs", [](TMateriaal& m) { m.SetName("S355"); }, false},
        {"E by 0.000001", [](TMateriaal& m) { m.SetValue(1, 210000.000001); }, false},
        {"Poisson by 0.9e-5", [](TMateriaal& m) { m.SetValue(2, 0.3 + 0.9e-5); }, true},
        {"Poisson by 1.1e-5", [](TMateriaal& m) { m.SetValue(2, 0.3 + 1.1e-5); }, false},
        {"density by 5e-9", [](TMateriaal& m) { m.SetValue(3, 7.85e-6 + 5e-9); }, true},
        {"density by 1.1e-8", [](TMateriaal& m) { m.SetValue(3, 7.85e-6 + 1.1e-8); }, false},
        {"expansion by 0.9e-5", [](TMateriaal& m) { m.SetValue(4, 1.2e-5 + 0.9e-5); }, true},
        {"yield stress", [](TMateriaal& m) { m.SetYieldStress(236.0000001); }, false},
        {"strength", [](TMateriaal& m) { m.SetStrength(1); }, false},
        {"colour", [](TMateriaal& m) { m.SetColor(1); }, false},
        {"kind", [](TMateriaal& m) { m.SetKind(3); }, false},
        {"third pair table length",
         [](TMateriaal& m) {
             m.PairTable(3).push_back({0, 0});
         },
         false},
        {"a flag", [](TMateriaal& m) { m.MaterialFlagD() = 1; }, false},
        {"steel grade integer only",
         [](TMateriaal& m) { static_cast<TStaalGegevens*>(m.Properties())->GradeInteger = 5; }, true},
        {"steel grade name", [](TMateriaal& m) { static_cast<TStaalGegevens*>(m.Properties())->GradeName = "S235"; },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TMateriaal a, b;
        FillMaterial(a, 1, "S235");
        FillMaterial(b, 1, "S235");
        test::FillModuleMaterialData(a, "S235");
        test::FillModuleMaterialData(b, "S235");
        c.Change(b);
        EXPECT_EQ(a.IsEqualTo(b, false), c.Equal);
    }
    TMateriaal a, b;
    FillMaterial(a, 1, "S235");
    FillMaterial(b, 1, "Fe360");
    EXPECT_TRUE(a.IsEqualTo(b, true));
}

TEST(TMateriaal, ConcreteCodeCountsOnlyForConcrete)
{
    TMateriaal a, b;
    b.MaterialCode() = 10;
    EXPECT_FALSE(a.IsEqualTo(b, false));
    a.SetKind(3);
    b.SetKind(3);
    EXPECT_TRUE(a.IsEqualTo(b, false));
}

TEST(TMateriaal, MatchesWithinTolerance)
{
    TMateriaal own, other;
    own.SetKind(1);
    other.SetKind(1);
    own.SetValue(1, 210000);
    other.SetValue(1, 205000); // 2.4 % below
    EXPECT_TRUE(own.MatchesWithinTolerance(other, 5));
    other.SetValue(1, 199000); // 5.2 % below
    EXPECT_FALSE(own.MatchesWithinTolerance(other, 5));
    other.SetValue(1, 210000);
    own.SetYieldStress(0);
    other.SetYieldStress(235);
    EXPECT_FALSE(own.MatchesWithinTolerance(other, 5));
    other.SetYieldStress(0);
    other.SetName("another name");
    other.SetColor(77);
    EXPECT_TRUE(own.MatchesWithinTolerance(other, 5));
    other.SetKind(3);
    EXPECT_FALSE(own.MatchesWithinTolerance(other, 5));
}

TEST(TMateriaal, Caption)
{
    TMateriaal m;
    m.SetName("C24");
    const struct {
        int16_t Kind;
        const char* Caption;
    } cases[] = {{1, "[staal] C24"}, {2, "[beton] C24"}, {3, "[hout] C24"}, {4, "[anders] C24"}, {0, "[anders] C24"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind);
        m.SetKind(c.Kind);
        EXPECT_EQ(FormatMaterialCaption(m, "staal", "beton", "hout", "anders"), c.Caption);
    }
}

TEST(TMateriaal, RecordRoundTripsBitForBitInBothBuilds)
{
    for (TRecordBuild build : {TRecordBuild::Program, TRecordBuild::LibraryModule}) {
        for (int16_t kind : {1, 2, 3, 4}) {
            SCOPED_TRACE(testing::Message() << "build " << static_cast<int>(build) << " kind " << kind);
            TMateriaal original;
            FillMaterial(original, kind, "Material");
            test::FillModuleMaterialData(original, "Material");
            const auto bytes = MaterialBytes(original, build);
            TMemoryStream in(bytes);
            TMateriaal read;
            read.ReadFromStream(in, nullptr);
            EXPECT_EQ(in.Position(), in.Size());
            EXPECT_EQ(MaterialBytes(read, build), bytes);
            EXPECT_EQ(read.GetStrength(), original.GetStrength());
            EXPECT_EQ(read.GetColor(), original.GetColor());
            if (build == TRecordBuild::LibraryModule) {
                EXPECT_TRUE(read.IsEqualTo(original, false));
            }
        }
    }
}

TEST(TMateriaal, VersionsWrittenPerBuild)
{
    TMateriaal m;
    TMemoryStream in(MaterialBytes(m, TRecordBuild::Program));
    int32_t version = 0;
    in.ReadValue(version);
    EXPECT_EQ(version, 101);
    TMemoryStream in2(MaterialBytes(m, TRecordBuild::LibraryModule));
    in2.ReadValue(version);
    EXPECT_EQ(version, 105);
}

// A material record of version 100 followed by a marker that must stay unread.
std::vector<uint8_t> Version100Steel()
{
    TMemoryStream s;
    TStreamRecordWriter w(s);
    w.Int32(100);
    w.String("Fe 510");
    for (double v : {210000.0, 0.3, 7.85e-6, 1.2e-5})
        w.Double(v);
    w.Int16(1);
    w.Double(355);
    w.Int32(0xFF0000);
    w.Int32(0x7777);
    return s.Data();
}

TEST(TMateriaal, Version100RecordHasNoStrengthAndGetsADefaultRecordOfItsKind)
{
    TMemoryStream in(Version100Steel());
    TMateriaal m;
    m.SetStrength(99);
    m.ReadFromStream(in, nullptr);
    EXPECT_EQ(m.GetName(), "Fe 510");
    EXPECT_EQ(m.GetYieldStress(), 355);
    EXPECT_EQ(m.GetColor(), 0xFF0000);
    EXPECT_EQ(m.GetStrength(), 0);
    ASSERT_NE(m.Properties(), nullptr);
    EXPECT_EQ(m.Properties()->Kind(), kMaterialSteel);
    int32_t marker = 0;
    ASSERT_TRUE(in.ReadValue(marker));
    EXPECT_EQ(marker, 0x7777);
}

TEST(TMateriaal, Version101TimberAndOtherKinds)
{
    for (int16_t kind : {3, 4}) {
        SCOPED_TRACE(kind);
        TMateriaal source;
        source.SetKind(kind);
        TMemoryStream in(MaterialBytes(source, TRecordBuild::Program));
        TMateriaal m;
        m.ReadFromStream(in, nullptr);
        if (kind == 3)
            EXPECT_EQ(m.Properties()->Kind(), kMaterialTimber);
        else
            EXPECT_EQ(m.Properties(), nullptr);
    }
}

class TMaterialReference : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"C20/25", "GL24h", "S235"}) {
            auto m = std::make_unique<TMateriaal>();
            FillMaterial(*m, name[0] == 'S' ? 1 : 3, name);
            Library.AddMaterial(std::move(m));
        }
    }
    TMateriaalBibliotheek Library{1};
};

TEST_F(TMaterialReference, EntryThreeIsStoredAsAReferenceAndReadBackWithTheStoredName)
{
    TMateriaal m;
    FillMaterial(m, 1, "S235");
    m.SetName("s235"); // equal up to letter case
    ASSERT_EQ(Library.IndexOfMaterial(m), 3);
    for (TRecordBuild build : {TRecordBuild::Program, TRecordBuild::LibraryModule}) {
        const auto bytes = MaterialBytes(m, build, &Library);
        // version, name, four values, kind 0, yield stress, index
        ASSERT_EQ(bytes.size(), 4u + 4 + 4 + 32 + 2 + 8 + 4);
        TMemoryStream in(bytes);
        TMateriaal read;
        read.ReadFromStream(in, &Library);
        EXPECT_EQ(read.GetName(), "s235");
        EXPECT_TRUE(read.IsEqualTo(*Library.GetMaterial(3), true));
    }
}

TEST_F(TMaterialReference, ReferenceWithoutLibraryOrOutOfRangeKeepsTheFieldsRead)
{
    TMateriaal m;
    FillMaterial(m, 1, "S235");
    auto bytes = MaterialBytes(m, TRecordBuild::Program, &Library);
    bytes.insert(bytes.end(), {0x77, 0x77, 0, 0});
    for (int32_t index : {3, 0, 4, -1, 1000000}) {
        SCOPED_TRACE(index);
        std::memcpy(bytes.data() + bytes.size() - 8, &index, 4);
        const TMateriaalBibliotheek* library = index == 3 ? nullptr : &Library;
        TMemoryStream in(bytes);
        TMateriaal read;
        read.ReadFromStream(in, library);
        EXPECT_EQ(read.GetName(), "S235");
        EXPECT_EQ(read.GetKind(), 0);
        EXPECT_EQ(read.GetYieldStress(), m.GetYieldStress());
        EXPECT_EQ(read.GetColor(), index);
        int32_t marker = 0;
        ASSERT_TRUE(in.ReadValue(marker));
        EXPECT_EQ(marker, 0x7777);
    }
}

TEST(TMateriaal, KindZeroIsAlwaysStoredInTheShortForm)
{
    TMateriaal m;
    m.SetName("from ini");
    m.SetKind(0);
    m.SetColor(0);
    for (TRecordBuild build : {TRecordBuild::Program, TRecordBuild::LibraryModule}) {
        auto bytes = MaterialBytes(m, build);
        EXPECT_EQ(bytes.size(), 4u + 4 + 8 + 32 + 2 + 8 + 4);
        TMemoryStream in(bytes);
        TMateriaal read;
        read.ReadFromStream(in, nullptr);
        EXPECT_EQ(in.Position(), in.Size());
        EXPECT_EQ(MaterialBytes(read, build), bytes);
    }
}

TEST(TMateriaal, FixedRecordScalesAndLimits)
{
    using R = TFixedMaterialRecord;
    TMateriaal m;
    m.SetName("A material name longer than twenty");
    m.SetKind(1);
    m.SetValue(1, 210000);
    m.SetValue(2, 1e30);
    m.SetValue(3, 7.85e-6);
    m.SetValue(4, 1e-31);
    const R record = m.ToFixedRecord();
    EXPECT_EQ(record.Bytes.size(), 52u);
    EXPECT_EQ(byteimage::GetShortString(record.Bytes, R::kName, 20), "A material name long");
    // Hand values: 210000 x 1000 and 7.85e-6 x 9806650.
    EXPECT_DOUBLE_EQ(Real48ToDouble(byteimage::GetReal48(record.Bytes, R::kValues)), 2.1e8);
    EXPECT_EQ(byteimage::GetReal48(record.Bytes, R::kValues + 6), Real48{});
    EXPECT_NEAR(Real48ToDouble(byteimage::GetReal48(record.Bytes, R::kValues + 12)), 76.9822025, 1e-9);
    EXPECT_EQ(byteimage::GetReal48(record.Bytes, R::kValues + 18), Real48{});
    EXPECT_EQ(byteimage::Get<int16_t>(record.Bytes, R::kKind), 1);
    for (size_t i = 48; i < 52; ++i)
        EXPECT_EQ(record.Bytes[i], 0);

    TMateriaal back;
    back.SetColor(5);
    back.FromFixedRecord(record, true);
    EXPECT_EQ(back.GetName(), "A material name long");
    EXPECT_NEAR(back.GetValue(1), 210000, 210000 * 1e-11);
    EXPECT_NEAR(back.GetValue(3), 7.85e-6, 7.85e-6 * 1e-11);
    EXPECT_EQ(back.GetValue(2), 0);
    EXPECT_EQ(back.GetKind(), 1);
    EXPECT_EQ(back.GetColor(), 5);
    EXPECT_EQ(back.Properties()->Kind(), kMaterialSteel);
}

TEST(TMateriaal, FixedRecordColoursByKind)
{
    const struct {
        int16_t Kind;
        int32_t Colour;
    } cases[] = {{1, 0xFF0000}, {2, 0x808080}, {3, 0x008080}, {4, 0x00FFFF}, {7, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind);
        TMateriaal source;
        source.SetKind(c.Kind);
        TMateriaal m;
        m.SetColor(5);
        m.MaterialValueB() = 7;
        m.FromFixedRecord(source.ToFixedRecord(), false);
        EXPECT_EQ(m.GetColor(), c.Colour);
        EXPECT_EQ(m.MaterialValueB(), 100);
    }
}

TEST(TMateriaal, VersionRetryReadsWithTheOtherOldVersion)
{
    ResetMaterialVersionRetry();
    // A version-100 record read with the gates of 101 takes the marker's bytes for the strength.
    {
        TMemoryStream in(Version100Steel());
        TMateriaal first;
        first.ReadFromStream(in, nullptr);
    }
    SetMaterialVersionRetry(true);
    EXPECT_TRUE(IsMaterialVersionRetry());
    auto bytes = Version100Steel();
    bytes.insert(bytes.end(), 4, 0);
    TMemoryStream in(bytes);
    TMateriaal m;
    m.ReadFromStream(in, nullptr);
    EXPECT_EQ(in.Position(), in.Size());
    EXPECT_NE(m.GetStrength(), 0);

    // After a record of 101 the retry takes 100: the strength is not read.
    SetMaterialVersionRetry(false);
    TMateriaal steel;
    steel.SetKind(1);
    TMemoryStream program(MaterialBytes(steel, TRecordBuild::Program));
    m.ReadFromStream(program, nullptr);
    SetMaterialVersionRetry(true);
    TMemoryStream again(MaterialBytes(steel, TRecordBuild::Program));
    m.ReadFromStream(again, nullptr);
    EXPECT_EQ(again.Remaining(), 8);
    ResetMaterialVersionRetry();
    EXPECT_FALSE(IsMaterialVersionRetry());
}

} // namespace
} // namespace veltrik
