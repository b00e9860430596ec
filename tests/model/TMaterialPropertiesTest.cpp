#include "model/TMaterialProperties.h"

#include <gtest/gtest.h>

#include "base/Streams.h"
#include "model/RecordCarrier.h"
#include "model/TBetonGegevens.h"
#include "model/THoutGegevens.h"
#include "model/TStaalGegevens.h"

namespace veltrik {
namespace {

std::vector<uint8_t> Stored(const TMaterialProperties& p)
{
    TMemoryStream s;
    TStreamRecordWriter w(s);
    p.Write(w);
    return s.Data();
}

// The concrete block of a given version: the fixed part as written, then what the version holds.
std::vector<uint8_t> ConcreteOfVersion(int32_t version, int32_t entryCount)
{
    TBetonGegevens changed;
    changed.Value(2) = 450;
    changed.Integer(2) = 7;
    changed.Value(24) = 3;
    TMemoryStream s;
    TStreamRecordWriter w(s);
    std::vector<uint8_t> full = Stored(changed);
    // Everything up to value 23 (after the version) is the same in every version: 14 doubles, 5 flags, int16,
    // double, int32, 4 doubles, byte, double, 2 bytes, double, byte, double, byte, double.
    const size_t fixedPart = 4 + 14 * 8 + 5 + 2 + 8 + 4 + 4 * 8 + 1 + 8 + 2 + 8 + 1 + 8 + 1 + 8;
    w.Int32(version);
    w.WriteBytes(full.data() + 4, static_cast<int64_t>(fixedPart - 4));
    if (version >= 101) {
        w.Int32(7);
        w.Int32(1);
    }
    if (version >= 102)
        w.Double(3);
    if (version >= 103) {
        w.Double(-1);
        w.Double(-1);
    }
    if (version >= 104)
        w.Int32(entryCount);
    return s.Data();
}

TEST(TBetonGegevens, OlderVersionsKeepTheDefaultsTheyLack)
{
    TMemoryStream in(ConcreteOfVersion(100, 0));
    TStreamRecordReader r(in);
    TBetonGegevens c;
    c.Table.clear();
    c.Read(r);
    EXPECT_EQ(in.Remaining(), 0);
    EXPECT_EQ(c.Value(2), 450);
    EXPECT_EQ(c.Integer(2), 1);
    EXPECT_EQ(c.Integer(3), 1);
    EXPECT_EQ(c.Value(24), -1);
    EXPECT_EQ(c.Value(25), -1);
    EXPECT_EQ(c.Value(26), -1);
    ASSERT_EQ(c.Table.size(), 11u);
    EXPECT_EQ(c.Table[10].Number, 11);
    EXPECT_EQ(c.Table[0].Values[4], 15); // 0.6 x 25
}

TEST(TBetonGegevens, Version104WithNoEntriesHasAnEmptyTable)
{
    TMemoryStream in(ConcreteOfVersion(104, 0));
    TStreamRecordReader r(in);
    TBetonGegevens c;
    c.Read(r);
    EXPECT_TRUE(c.Table.empty());
    EXPECT_EQ(c.Integer(2), 7);
    EXPECT_EQ(c.Value(24), 3);
}

TEST(TBetonGegevens, EntryCountBeyondTheDataFails)
{
    TMemoryStream in(ConcreteOfVersion(104, 1000));
    TStreamRecordReader r(in);
    TBetonGegevens c;
    EXPECT_THROW(c.Read(r), EInOutError);
}

TEST(TBetonGegevens, DefaultsAndWhatCounts)
{
    TBetonGegevens c;
    EXPECT_EQ(c.Value(11), 15);
    EXPECT_EQ(c.Value(12), 11.25);
    EXPECT_EQ(c.Value(20), 15000);
    TBetonGegevens other;
    other.Value(1) = 30; // not compared
    other.Flag(3) = 0;   // not compared
    EXPECT_TRUE(c.IsEqualTo(other));
    other.Flag(7) = 0;
    EXPECT_FALSE(c.IsEqualTo(other));
    TBetonGegevens entries;
    entries.Table[4].SmallInt = 2;
    EXPECT_FALSE(c.IsEqualTo(entries));
    EXPECT_FALSE(c.IsEqualTo(TStaalGegevens()));
}

TEST(TMaterialProperties, EachKindRoundTripsBitForBit)
{
    for (int kind : {1, 2, 3}) {
        SCOPED_TRACE(kind);
        auto p = CreateMaterialProperties(kind);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Kind(), kind);
        if (auto* c = dynamic_cast<TBetonGegevens*>(p.get())) {
            c->Table[2].Padding1 = {1, 2, 3, 4};
            c->Value(26) = 8;
        }
        const auto bytes = Stored(*p);
        auto read = CreateMaterialProperties(kind);
        TMemoryStream in(bytes);
        TStreamRecordReader r(in);
        read->Read(r);
        EXPECT_EQ(in.Remaining(), 0);
        EXPECT_EQ(Stored(*read), bytes);
        EXPECT_TRUE(read->IsEqualTo(*p));
    }
    EXPECT_EQ(CreateMaterialProperties(4), nullptr);
    EXPECT_EQ(CreateMaterialProperties(0), nullptr);
}

TEST(TStaalGegevens, GradeIntegerDoesNotCount)
{
    TStaalGegevens a, b;
    b.GradeInteger = 3;
    EXPECT_TRUE(a.IsEqualTo(b));
    b.GradeName = "fe 360";
    EXPECT_FALSE(a.IsEqualTo(b));
}

TEST(THoutGegevens, ValuesEightToElevenNeitherCountNorCopy)
{
    THoutGegevens a, b;
    b.Value(9) = 0.7;
    EXPECT_TRUE(a.IsEqualTo(b));
    b.Value(12) = 1.25;
    EXPECT_FALSE(a.IsEqualTo(b));
    THoutGegevens copy;
    copy.Assign(b);
    EXPECT_EQ(copy.Value(9), 0.6);
    EXPECT_EQ(copy.Value(12), 1.25);
}

} // namespace
} // namespace veltrik
