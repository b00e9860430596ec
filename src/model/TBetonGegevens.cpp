#include "model/TBetonGegevens.h"

#include "model/RecordCarrier.h"

namespace veltrik {

namespace {

constexpr int32_t kStoredVersion = 104;
constexpr int kDefaultEntries = 11;

TConcreteEntry DefaultEntry(int number)
{
    TConcreteEntry e;
    e.Number = number;
    const double fck = 25;
    e.Values = {fck, 30472, 1.5, 20, 0.6 * fck, 0.6 * fck, 1.29, 100};
    e.Flags = {1, 1, 1, 1, 1};
    return e;
}

bool SameEntry(const TConcreteEntry& a, const TConcreteEntry& b)
{
    return a.Number == b.Number && a.Values == b.Values && a.Flags == b.Flags && a.SmallInt == b.SmallInt;
}

void WriteEntry(TRecordWriter& w, const TConcreteEntry& e)
{
    w.Int32(e.Number);
    w.WriteBytes(e.Padding1.data(), 4);
    for (double v : e.Values)
        w.Double(v);
    w.WriteBytes(e.Flags.data(), 5);
    w.Byte(e.Padding2);
    w.Int16(e.SmallInt);
}

TConcreteEntry ReadEntry(TRecordReader& r)
{
    TConcreteEntry e;
    e.Number = r.Int32();
    r.ReadBytes(e.Padding1.data(), 4);
    for (double& v : e.Values)
        v = r.Double();
    r.ReadBytes(e.Flags.data(), 5);
    e.Padding2 = r.Byte();
    e.SmallInt = r.Int16();
    return e;
}

} // namespace

void TBetonGegevens::Reset()
{
    const double fck = 25;
    Values = {fck, 500, 0.0015, 0.04, 35, 500, 30472, 1.15,  1.5, 20, 0.6 * fck, 0.45 * fck, 1.29,
              100, 0.8, 30,     30,   30, 0,   15000, 11250, 0.5, 5,  -1,        -1,         -1};
    Flags = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    SmallInt = 0;
    Integers = {1, 1, 1};
    Table.clear();
    for (int i = 1; i <= kDefaultEntries; ++i)
        Table.push_back(DefaultEntry(i));
}

void TBetonGegevens::Assign(const TBetonGegevens& source)
{
    Reset();
    Values = source.Values;
    Flags = source.Flags;
    SmallInt = source.SmallInt;
    Integers = source.Integers;
    Table = source.Table;
}

bool TBetonGegevens::IsEqualTo(const TMaterialProperties& other) const
{
    const auto* o = dynamic_cast<const TBetonGegevens*>(&other);
    if (!o)
        return false;
    for (int k : {2, 3, 4, 6, 8, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26})
        if (Value(k) != o->Value(k))
            return false;
    if (Integers != o->Integers)
        return false;
    for (int k = 6; k <= 10; ++k)
        if (Flag(k) != o->Flag(k))
            return false;
    if (Table.size() != o->Table.size())
        return false;
    for (size_t i = 0; i < Table.size(); ++i)
        if (!SameEntry(Table[i], o->Table[i]))
            return false;
    return true;
}

void TBetonGegevens::Write(TRecordWriter& w) const
{
    w.Int32(kStoredVersion);
    for (int k = 1; k <= 14; ++k)
        w.Double(Value(k));
    for (int k = 1; k <= 5; ++k)
        w.Byte(Flag(k));
    w.Int16(SmallInt);
    w.Double(Value(15));
    w.Int32(Integer(1));
    for (int k = 16; k <= 19; ++k)
        w.Double(Value(k));
    w.Byte(Flag(6));
    w.Double(Value(20));
    w.Byte(Flag(7));
    w.Byte(Flag(8));
    w.Double(Value(21));
    w.Byte(Flag(9));
    w.Double(Value(22));
    w.Byte(Flag(10));
    w.Double(Value(23));
    w.Int32(Integer(2));
    w.Int32(Integer(3));
    w.Double(Value(24));
    w.Double(Value(25));
    w.Double(Value(26));
    w.Int32(static_cast<int32_t>(Table.size()));
    for (const auto& e : Table)
        WriteEntry(w, e);
}

void TBetonGegevens::Read(TRecordReader& r)
{
    Reset();
    const int32_t version = r.Int32();
    for (int k = 1; k <= 14; ++k)
        Value(k) = r.Double();
    for (int k = 1; k <= 5; ++k)
        Flag(k) = r.Byte();
    SmallInt = r.Int16();
    Value(15) = r.Double();
    Integer(1) = r.Int32();
    for (int k = 16; k <= 19; ++k)
        Value(k) = r.Double();
    Flag(6) = r.Byte();
    Value(20) = r.Double();
    Flag(7) = r.Byte();
    Flag(8) = r.Byte();
    Value(21) = r.Double();
    Flag(9) = r.Byte();
    Value(22) = r.Double();
    Flag(10) = r.Byte();
    Value(23) = r.Double();
    if (version >= 101) {
        Integer(2) = r.Int32();
        Integer(3) = r.Int32();
    }
    if (version >= 102)
        Value(24) = r.Double();
    if (version >= 103) {
        Value(25) = r.Double();
        Value(26) = r.Double();
    }
    if (version >= 104) {
        const int32_t n = r.Count(kConcreteEntrySize);
        Table.clear();
        for (int32_t i = 0; i < n; ++i)
            Table.push_back(ReadEntry(r));
    }
}

} // namespace veltrik
