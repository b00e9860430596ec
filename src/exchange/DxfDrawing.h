#pragma once
// A DXF drawing in text form, read once into memory as its groups: a code line and a value line each.
// Lines end at LF, CR LF or a lone CR; a CR is never part of a value. Every code is read by its integer
// value, so "0", "  0" and " 0" are one code whatever the writer's alignment. A value keeps at most 255
// characters. Reading stops after the group 0 "EOF".
//
// Before anything reads the drawing, Load says whether it can be read at all: a file that is no drawing
// (no section, a code line that is no number), a drawing in binary form, or one cut short (a section
// without its end, no "EOF") is refused as a whole, so that no half drawing ever reaches the model.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veltrik::dxfread {

// The code of a group read past the end of the drawing: it matches no code of the format.
constexpr int32_t kNoCode = INT32_MIN;

struct TDxfGroup {
    int32_t Code = kNoCode;
    std::string Value;
};

enum class TDxfFileCheck { Readable, NotADrawing, Binary, CutShort };

class TDxfDrawing {
public:
    // Throws EInOutError when the file cannot be read.
    TDxfFileCheck Load(const std::string& FileName);
    TDxfFileCheck LoadText(std::string_view Text);

    bool AtEnd() const { return FPos >= FGroups.size(); }
    // The next group; past the end an empty group with kNoCode.
    const TDxfGroup& Read();
    // The group Read would give, without moving.
    const TDxfGroup& Peek() const;
    void Rewind() { FPos = 0; }
    size_t GroupCount() const { return FGroups.size(); }

private:
    std::vector<TDxfGroup> FGroups;
    size_t FPos = 0;
};

} // namespace veltrik::dxfread
