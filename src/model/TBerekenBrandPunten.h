#pragma once
// Computation points of a section's fire-resistance data: 24-byte point blocks and outlines, stored without
// a version; a list of 32-bit values is copied with the object but not stored.

#include <cstdint>
#include <vector>

#include "model/TPolygoon.h"
#include "model/TTemperatuurCurves.h"

namespace veltrik {

class TBerekenBrandPunten {
public:
    void Assign(const TBerekenBrandPunten& source) { *this = source; }
    void Write(TRecordWriter& writer) const;
    // A stored count of 0 leaves that list as it was.
    void Read(TRecordReader& reader);
    bool operator==(const TBerekenBrandPunten&) const = default;

    std::vector<int32_t> ValueList;
    std::vector<TBlock24> PointRecords;
    std::vector<TPolygoon> Polygons;
};

// An int32 count of outlines, each a point count and the points.
std::vector<TPolygoon> ReadPolygonList(TRecordReader& reader);
void WritePolygonList(TRecordWriter& writer, const std::vector<TPolygoon>& polygons);

} // namespace veltrik
