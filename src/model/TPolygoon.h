#pragma once
// A section outline: points y (to the right) and z (upwards) in millimetres, closed implicitly (the last
// point joins the first). Stored as a point count and 16 bytes per point (y then z).

#include <cstdint>
#include <vector>

namespace veltrik {

class TRecordReader;
class TRecordWriter;

struct TPolygonPoint {
    double Y = 0;
    double Z = 0;
    bool operator==(const TPolygonPoint&) const = default;
};

using TPolygoon = std::vector<TPolygonPoint>;

constexpr int64_t kStoredPointSize = 16;

// Half the sum of (y_i z_i+1 - z_i y_i+1): positive for a counter-clockwise outline, 0 when empty.
double PolygonArea(const TPolygoon& points);

// One point of two doubles.
TPolygonPoint ReadPolygonPoint(TRecordReader& reader);
void WritePolygonPoint(TRecordWriter& writer, const TPolygonPoint& point);
// The int32 point count and the points; the count is bounded by what the carrier still holds.
TPolygoon ReadPolygon(TRecordReader& reader);
void WritePolygon(TRecordWriter& writer, const TPolygoon& points);

} // namespace veltrik
