#include "model/TTemperatuurCurves.h"

#include "model/RecordCarrier.h"

namespace veltrik {

namespace {
constexpr int32_t kStoredVersion = 116;
// A curve takes at least its value, its code and its point count.
constexpr int64_t kMinCurveSize = 8 + 4;
} // namespace

template <size_t N> std::vector<std::array<uint8_t, N>> ReadBlockList(TRecordReader& reader)
{
    std::vector<std::array<uint8_t, N>> blocks(static_cast<size_t>(reader.Count(N)));
    for (auto& b : blocks)
        reader.ReadBytes(b.data(), N);
    return blocks;
}

template <size_t N> void WriteBlockList(TRecordWriter& writer, const std::vector<std::array<uint8_t, N>>& blocks)
{
    writer.Int32(static_cast<int32_t>(blocks.size()));
    for (const auto& b : blocks)
        writer.WriteBytes(b.data(), N);
}

template std::vector<TBlock24> ReadBlockList<24>(TRecordReader&);
template void WriteBlockList<24>(TRecordWriter&, const std::vector<TBlock24>&);
template std::vector<TBlock88> ReadBlockList<88>(TRecordReader&);
template void WriteBlockList<88>(TRecordWriter&, const std::vector<TBlock88>&);

void TTemperatuurCurves::Write(TRecordWriter& w) const
{
    w.Int32(kStoredVersion);
    w.Int32(static_cast<int32_t>(CurveList.size()));
    for (const auto& c : CurveList) {
        w.Double(c.CurveValue);
        w.Double(c.StartValue);
        w.Int32(c.CurveCode);
        WritePolygon(w, c.CurvePoints);
        w.Double(c.EndValue);
    }
    for (const auto& list : RecordLists)
        WriteBlockList(w, list);
    WriteBlockList(w, BlockList);
}

void TTemperatuurCurves::Read(TRecordReader& r, double startValue)
{
    const int32_t version = r.Int32();
    if (version >= 103) {
        const int32_t n = r.Count(kMinCurveSize);
        CurveList.clear();
        for (int32_t i = 0; i < n; ++i) {
            TTemperatuurCurve c;
            c.CurveValue = r.Double();
            c.StartValue = version >= 106 ? r.Double() : startValue;
            if (version >= 109)
                c.CurveCode = r.Int32();
            c.CurvePoints = ReadPolygon(r);
            if (version >= 116)
                c.EndValue = r.Double();
            CurveList.push_back(std::move(c));
        }
        for (auto& list : RecordLists)
            list = ReadBlockList<24>(r);
    }
    if (version >= 108)
        BlockList = ReadBlockList<88>(r);
}

} // namespace veltrik
