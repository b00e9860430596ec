#pragma once
// A node of a structure that is not live: the node record's fields as an object, with its loads per load
// group as lists. Loads are doubles here and six-byte reals in the record, so a store and a restore give
// the same stored values back.

#include <array>
#include <cstdint>
#include <vector>

#include "model/StructureTables.h"

namespace veltrik {

// The support of one degree of freedom.
struct TNodeSupport {
    static constexpr uint8_t Restrained = 0;
    static constexpr uint8_t Free = 1;
    static constexpr uint8_t Spring = 2;
    uint8_t Kind = Free;
    double Value = 0.0; // the spring stiffness; 0 unless Kind is Spring
    // The support acts on that side; both set for an ordinary two-sided support.
    bool SideA = false;
    bool SideB = false;
};

struct TNodeLoad {
    static constexpr uint8_t Force = 0;        // "p"
    static constexpr uint8_t Moment = 1;       // "m"
    static constexpr uint8_t Displacement = 2; // "v"
    uint8_t Kind = Force;
    std::array<double, 3> Values{};
};

class TNode {
public:
    static constexpr int SupportCount = 6;
    // Bytes 24..119 of the record: the per-view projections and screen points, kept as they are.
    static constexpr size_t ProjectionBytes = 96;
    // Bytes 120..125: visibility, selection and the four bytes after them.
    static constexpr size_t FlagBytes = 6;

    TNode() { Clear(); }

    void Clear();
    void Assign(const TNode& Source) { *this = Source; }
    void LoadFromRecord(const TNodeRecord& Record);
    // Record is a fresh record (InitNodeRecord); its chains are rebuilt.
    void SaveToRecord(TNodeRecord& Record) const;

    double X = 0, Y = 0, Z = 0;
    std::array<uint8_t, ProjectionBytes> Projections{};
    std::array<uint8_t, FlagBytes> Flags{};
    std::array<TNodeSupport, SupportCount> Supports{};
    int32_t WorkCounter = 0; // the int32 at 176, copied unchanged
    double Mass = 0.0;       // the double at 188, copied unchanged
    std::array<std::vector<TNodeLoad>, LoadGroupChainCount> Loads;
};

// A fresh node record for table entry Index: all zero except visibility 1.
void InitNodeRecord(TNodeRecord** Table, int32_t Index);

} // namespace veltrik
