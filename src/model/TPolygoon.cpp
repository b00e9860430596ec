#include "model/TPolygoon.h"

#include "model/RecordCarrier.h"

namespace veltrik {

double PolygonArea(const TPolygoon& points)
{
    const size_t n = points.size();
    double sum = 0;
    for (size_t i = 0; i < n; ++i) {
        const TPolygonPoint& p = points[i];
        const TPolygonPoint& q = points[(i + 1) % n];
        sum += p.Y * q.Z - p.Z * q.Y;
    }
    return sum / 2;
}

TPolygonPoint ReadPolygonPoint(TRecordReader& reader)
{
    TPolygonPoint p;
    p.Y = reader.Double();
    p.Z = reader.Double();
    return p;
}

void WritePolygonPoint(TRecordWriter& writer, const TPolygonPoint& point)
{
    writer.Double(point.Y);
    writer.Double(point.Z);
}

TPolygoon ReadPolygon(TRecordReader& reader)
{
    const int32_t n = reader.Count(kStoredPointSize);
    TPolygoon points(static_cast<size_t>(n));
    for (auto& p : points)
        p = ReadPolygonPoint(reader);
    return points;
}

void WritePolygon(TRecordWriter& writer, const TPolygoon& points)
{
    writer.Int32(static_cast<int32_t>(points.size()));
    for (const auto& p : points)
        WritePolygonPoint(writer, p);
}

} // namespace veltrik
