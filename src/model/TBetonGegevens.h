#pragma once
// Design values of a concrete material, with a table of eleven grade entries.

#include <array>
#include <vector>

#include "model/TMaterialProperties.h"

namespace veltrik {

// One table entry, stored as an 80-byte block: int32 number, 4 bytes padding, 8 doubles, 5 flag bytes,
// 1 byte padding, int16. The padding bytes are kept as read so that a block is written back as it was.
struct TConcreteEntry {
    int32_t Number = 0;
    std::array<uint8_t, 4> Padding1{};
    std::array<double, 8> Values{};
    std::array<uint8_t, 5> Flags{};
    uint8_t Padding2 = 0;
    int16_t SmallInt = 0;
};
constexpr int64_t kConcreteEntrySize = 80;

class TBetonGegevens final : public TMaterialProperties {
public:
    TBetonGegevens() { Reset(); }
    int16_t Kind() const override { return kMaterialConcrete; }
    // The defaults, the table rebuilt with its eleven default entries.
    void Reset() override;
    void Assign(const TBetonGegevens& source);
    std::unique_ptr<TMaterialProperties> Clone() const override { return CloneRecord(*this); }
    // Values 2, 3, 4, 6, 8, 15-18, 20-26, integers 1-3, flags 6-10 and the whole table; exact.
    bool IsEqualTo(const TMaterialProperties& other) const override;
    void Write(TRecordWriter& writer) const override;
    void Read(TRecordReader& reader) override;

    // Value(k) for k = 1..26, Flag(k) for k = 1..10, Integer(k) for k = 1..3.
    double& Value(int k) { return Values[static_cast<size_t>(k - 1)]; }
    double Value(int k) const { return Values[static_cast<size_t>(k - 1)]; }
    uint8_t& Flag(int k) { return Flags[static_cast<size_t>(k - 1)]; }
    uint8_t Flag(int k) const { return Flags[static_cast<size_t>(k - 1)]; }
    int32_t& Integer(int k) { return Integers[static_cast<size_t>(k - 1)]; }
    int32_t Integer(int k) const { return Integers[static_cast<size_t>(k - 1)]; }

    std::array<double, 26> Values{};
    std::array<uint8_t, 10> Flags{};
    int16_t SmallInt = 0;
    std::array<int32_t, 3> Integers{};
    std::vector<TConcreteEntry> Table;
};

} // namespace veltrik
