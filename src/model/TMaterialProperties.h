#pragma once
// The design values a material keeps for its kind: steel, concrete or timber. A record resets to built-in
// defaults, copies and compares itself with a record of its own class, and is stored with a version of its
// own inside the material record (same bytes on a stream and in a block file).

#include <cstdint>
#include <memory>

namespace veltrik {

class TRecordReader;
class TRecordWriter;

constexpr int16_t kMaterialSteel = 1;
constexpr int16_t kMaterialConcrete = 2;
constexpr int16_t kMaterialTimber = 3;

class TMaterialProperties {
public:
    virtual ~TMaterialProperties() = default;
    // The material kind the record belongs to (1 steel, 2 concrete, 3 timber).
    virtual int16_t Kind() const = 0;
    virtual void Reset() = 0;
    // A new record of the same class: reset, then copied from this one by the class's own rule.
    virtual std::unique_ptr<TMaterialProperties> Clone() const = 0;
    // False for a record of another class.
    virtual bool IsEqualTo(const TMaterialProperties& other) const = 0;
    virtual void Write(TRecordWriter& writer) const = 0;
    // Resets to the defaults first, so what an older version lacks keeps its default.
    virtual void Read(TRecordReader& reader) = 0;
};

// The copy every record class makes: a new record of its class, reset and copied by its Assign.
template <typename T> std::unique_ptr<TMaterialProperties> CloneRecord(const T& source)
{
    auto copy = std::make_unique<T>();
    copy->Assign(source);
    return copy;
}

// A default record of the kind; nothing for kinds other than 1, 2 and 3.
std::unique_ptr<TMaterialProperties> CreateMaterialProperties(int kind);

} // namespace veltrik
