#include "model/TBerekenBrandPunten.h"

#include "model/RecordCarrier.h"

namespace veltrik {

std::vector<TPolygoon> ReadPolygonList(TRecordReader& reader)
{
    const int32_t n = reader.Count(4); // each outline holds at least its point count
    std::vector<TPolygoon> polygons;
    polygons.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        polygons.push_back(ReadPolygon(reader));
    return polygons;
}

void WritePolygonList(TRecordWriter& writer, const std::vector<TPolygoon>& polygons)
{
    writer.Int32(static_cast<int32_t>(polygons.size()));
    for (const auto& p : polygons)
        WritePolygon(writer, p);
}

void TBerekenBrandPunten::Write(TRecordWriter& w) const
{
    WriteBlockList(w, PointRecords);
    WritePolygonList(w, Polygons);
}

void TBerekenBrandPunten::Read(TRecordReader& r)
{
    auto records = ReadBlockList<24>(r);
    if (!records.empty())
        PointRecords = std::move(records);
    auto polygons = ReadPolygonList(r);
    if (!polygons.empty())
        Polygons = std::move(polygons);
}

} // namespace veltrik
