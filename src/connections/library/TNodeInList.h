#pragma once
// One entry of the connection library: a stored joint with its name, its identity (a GUID text that stays
// with the joint when it is copied between the project and the user library) and comment lines.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "connections/model/TNoeud.h"

namespace veltrik {

class BlockFile;

class TNodeInList {
public:
    static constexpr int32_t kVersion = 1;
    // SetComment keeps at most this many lines; further lines of a file are read and dropped.
    static constexpr int32_t kMaxComments = 1000;
    // The fewest bytes an entry record takes: version, id and name lengths, comment count, joint flag.
    static constexpr int64_t kSmallestRecord = 4 + 4 + 4 + 4 + 1;

    TNodeInList() = default;
    TNodeInList(const TNodeInList&) = delete;
    TNodeInList& operator=(const TNodeInList&) = delete;

    // Name, id, a deep copy of the joint (or none) and at most kMaxComments comment lines; the version and
    // the two flags stay.
    void Assign(const TNodeInList& source);

    TNoeud* GetNode() const { return FNode.get(); }
    // Stores a deep copy of Joint (none for nullptr).
    void SetNode(const TNoeud* joint);
    const std::string& GetName() const { return FName; }
    void SetName(const std::string& name) { FName = name; }
    const std::string& GetId() const { return FId; }
    void SetId(const std::string& id) { FId = id; }
    // Id := a new GUID text. Raises std::system_error when the system has no random bytes.
    void NewId();
    bool HasId(const std::string& id) const { return FId == id; }

    int32_t CommentCount() const { return static_cast<int32_t>(FComments.size()); }
    // Empty outside 0..count-1.
    std::string GetComment(int32_t index) const;
    // For 0 <= Index < kMaxComments: grows the list with empty lines as needed and sets line Index.
    void SetComment(int32_t index, const std::string& line);
    void AddComment(const std::string& line) { FComments.push_back(line); }
    void ClearComments() { FComments.clear(); }

    bool GetInProject() const { return FInProject; }
    void SetInProject(bool v) { FInProject = v; }
    bool GetInUserLibrary() const { return FInUserLibrary; }
    void SetInUserLibrary(bool v) { FInUserLibrary = v; }

    void WriteToStream(BlockFile& F) const;
    // Reads an entry record when OK is true. A failure shows "Problem to Read TNodeInList" and clears OK.
    void ReadFromStream(bool& OK, BlockFile& F);

private:
    int32_t FVersion = kVersion;
    std::unique_ptr<TNoeud> FNode;
    std::string FName;
    std::string FId;
    std::vector<std::string> FComments;
    bool FInProject = false;
    bool FInUserLibrary = false;
};

} // namespace veltrik
