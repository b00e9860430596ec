#pragma once
// The connection library of a structure as the model sees it: the joints kept for reuse with the
// structure (project entries), those shared by all structures (user entries) and the row-keyed joint list
// of the joint-design dialog. Every TAnalyseModel owns one, copies it with itself and stores its block in
// the model file.
//
// The joints themselves belong to the connection subsystem, which installs the real library at start-up
// (SetConnectionLibraryFactory). Until then this class stands in: it holds nothing, writes the block of an
// empty library and refuses to read a block that carries joints, so that no file is read out of step.
//
// Bar-end references. The slots StartConnection, EndConnection and ConnectionLink of a bar record hold a
// handle of an entry's id text (ConnectionIdHandle), 0 for none. A handle is resolved on use in the
// project entries of the model that owns the bar table (BarTable: AnalyseModel, UndoBarTable:
// UndoAnalyseModel); an id that no entry carries means "not assigned". A handle is a plain value: it
// survives every copy of a bar record and of a model, and is never written to a file.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace veltrik {

class BlockFile;

class TConnectionLibrary {
public:
    static constexpr int32_t CurrentVersion = 4;

    TConnectionLibrary() = default;
    virtual ~TConnectionLibrary() = default;
    TConnectionLibrary(const TConnectionLibrary&) = delete;
    TConnectionLibrary& operator=(const TConnectionLibrary&) = delete;

    virtual int32_t ProjectEntryCount() const { return 0; }
    virtual int32_t UserEntryCount() const { return 0; }
    virtual int32_t ListedJointCount() const { return 0; }

    // Deep copy of the entries; Version and the undo-copy state are not copied. Bar references need no
    // redirection: they name ids, which the copy keeps.
    virtual void Assign(const TConnectionLibrary& source) {}
    void SetUndoCopy(bool value) { FUndoCopy = value; }

    // The library block at the file's position (16 bytes for an empty library), then the user library file
    // when its list changed.
    virtual void WriteToModelFile(BlockFile& F);
    // Reads the block at the file's position, applies its bar-end assignments to BarTable once the whole
    // block was read and verifies them, then reads the user library file. OK is cleared (after a message)
    // when the block cannot be read; BarTable is then left as it was. A short file raises EInOutError.
    virtual void ReadFromModelFile(bool& OK, BlockFile& F);

    // Rebuilds every joint assigned to a node from the live model and drops the assignments that the model
    // no longer forms.
    virtual void VerifyAssignments() {}

    // The design-results mark of the project joints (the main window's node-verification command).
    virtual bool AnyProjectJointHasResults() const { return false; }
    virtual void SetProjectJointsWithResults(bool value) {}

    // The name of the project entry that a bar-end handle names; false when no entry carries its id.
    virtual bool ReferenceName(uint32_t handle, std::string& name) const { return false; }

protected:
    int32_t FVersion = CurrentVersion;
    bool FUndoCopy = false;
};

// A new library of the installed kind (the stand-in above while none is installed).
std::unique_ptr<TConnectionLibrary> NewConnectionLibrary();
// Installs the maker of libraries; an empty function brings the stand-in back. Returns the previous one.
using TConnectionLibraryFactory = std::function<std::unique_ptr<TConnectionLibrary>()>;
TConnectionLibraryFactory SetConnectionLibraryFactory(TConnectionLibraryFactory factory);

// The handle of an id text: the same text always gives the same handle; the empty text gives 0.
uint32_t ConnectionIdHandle(const std::string& id);
// The id text of a handle; empty for 0 or a handle never given out.
const std::string& ConnectionIdText(uint32_t handle);

// The check that ends every geometry edit of the structure window (mouse release and key release in the
// geometry step, double click, the tool commands): the live structure's connection assignments are
// verified again.
void RevalidateConnectionAssignments();

} // namespace veltrik
