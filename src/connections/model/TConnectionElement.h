#pragma once
// The connection elements fitted to a member (plates, cleats, stiffeners, base parts) are stored in one
// list of mixed classes. Each is written behind the code of its class; one table of codes serves the
// writer, the reader, the copy and the lookup.

#include <cstdint>
#include <memory>
#include <string>

namespace veltrik {

class BlockFile;
class TBarre;

class TConnectionElement {
public:
    virtual ~TConnectionElement() = default;
    virtual const char* ClassName() const = 0;
    // The place code that tells elements of one class on one member apart; 0 for classes without one.
    virtual int32_t GetPosition() const { return 0; }
    virtual void WriteToStream(BlockFile& F) const = 0;
    virtual void ReadFromStream(bool& OK, BlockFile& F) = 0;
    // Copies from an element of the same class (the caller guarantees the class).
    virtual void AssignElement(const TConnectionElement& source) = 0;
};

struct TElementClass {
    int32_t Code;
    const char* Name;
    bool TakesOwner;
    std::unique_ptr<TConnectionElement> (*Create)(TBarre* owner);
};

// The member's element classes; nullptr for a name not in the table (compared without regard to case).
const TElementClass* FindElementClass(const std::string& className);
const TElementClass* FindElementClass(int32_t code);
// A new element of the same class holding a copy of Source; nullptr for a class without a code.
std::unique_ptr<TConnectionElement> CopyElement(const TConnectionElement& source, TBarre* owner);

bool SameClassName(const std::string& a, const std::string& b);

} // namespace veltrik
