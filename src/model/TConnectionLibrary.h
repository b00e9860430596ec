#pragma once
// The connection library of a structure: the joints kept for reuse with the structure (project entries),
// those shared by all structures (user entries) and the row-keyed joint list of the joint-design dialog.
//
// This build holds no joints yet: the library is always empty. It writes the exact block of an empty
// library into the model file and reads such a block back; a block that carries joints, entries or bar-end
// assignments is refused with a clear message, so that no file is read out of step or half understood.

#include <cstdint>

namespace veltrik {

class BlockFile;

class TConnectionLibrary {
public:
    static constexpr int32_t CurrentVersion = 4;

    TConnectionLibrary() = default;
    TConnectionLibrary(const TConnectionLibrary&) = delete;
    TConnectionLibrary& operator=(const TConnectionLibrary&) = delete;

    int32_t GetVersion() const { return FVersion; }
    int32_t ProjectEntryCount() const { return 0; }
    int32_t UserEntryCount() const { return 0; }
    int32_t ListedJointCount() const { return 0; }

    // Deep copy of the entries; Version and the undo-copy state are not copied.
    void Assign(const TConnectionLibrary& source) {}
    // Set around the undo snapshot: a copy then points the undo bar table at the copy's own entries.
    void SetUndoCopy(bool value) { FUndoCopy = value; }
    bool GetUndoCopy() const { return FUndoCopy; }

    // Version, listed count, project count and assignment count (16 bytes for an empty library).
    void WriteToModelFile(BlockFile& F) const;
    // Reads the block at the file's position. OK is cleared when the block carries joints, entries or
    // assignments (not readable in this build); a short file raises EInOutError.
    void ReadFromModelFile(bool& OK, BlockFile& F);

    // Rebuilds every joint assigned to a node from the model as it now stands and drops the assignments
    // that the model no longer forms. This build holds no joints and no assignments, so nothing changes.
    void VerifyAssignments() {}

private:
    int32_t FVersion = CurrentVersion;
    bool FUndoCopy = false;
};

// The check that ends every geometry edit of the structure window (mouse release and key release in the
// geometry step, double click): the live structure's connection assignments are verified again.
void RevalidateConnectionAssignments();

} // namespace veltrik
