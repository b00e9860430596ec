#pragma once
// The connection library with its joints: the project entries (stored in the model file; the bar ends of
// the structure refer to them), the user entries (the file "ConnectionLibraryVQ.clf" in the preference
// folder, shared by all structures) and the row-keyed joint list filed by the joint-design dialog, which
// reading a model file turns into project entries and bar-end assignments. Entries are matched by id,
// never by name or object. Project and user indices are 0-based; listed joints, rows and columns 1-based.
//
// InstallConnectionLibrary at start-up makes every TAnalyseModel own one of these.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "connections/library/TNodeInList.h"
#include "model/TConnectionLibrary.h"

namespace veltrik {

struct TBarRecord;

// One element of the row-keyed joint list: the joint, its name, and per row the frame node and bars 1 to
// 9 meeting there (-1 where unused).
struct ElementListe {
    using TRow = std::array<int32_t, 10>;
    std::vector<TRow> Rows;
    std::unique_ptr<TNoeud> Joint;
    std::string Name;
};
using TNodelist = std::vector<ElementListe>;
using TEntryList = std::vector<std::unique_ptr<TNodeInList>>;

class TJointLibrary : public TConnectionLibrary {
public:
    // The user library file in the preference folder.
    static constexpr char kUserFileName[] = "ConnectionLibraryVQ.clf";
    // Where a user library file that could not be read is kept before anything writes over it.
    static constexpr char kUserBackupSuffix[] = ".bak";

    TJointLibrary() = default;

    int32_t ProjectEntryCount() const override { return static_cast<int32_t>(FProjectList.size()); }
    int32_t UserEntryCount() const override { return static_cast<int32_t>(FUserList.size()); }
    int32_t ListedJointCount() const override { return static_cast<int32_t>(FListed.size()); }

    const TEntryList& GetProjectNodes() const { return FProjectList; }
    const TEntryList& GetUserNodes() const { return FUserList; }
    TNodeInList* ProjectEntry(int32_t index) const;
    TNodeInList* UserEntry(int32_t index) const;

    // Stores a copy of Joint: with an empty Id as a new entry with a new id; otherwise into the entry with
    // that id (which keeps its name and comments), or as a new entry with that id. Returns its index.
    int32_t StoreProjectEntry(const std::string& Name, const std::string& Id, const TNoeud* Joint);
    int32_t StoreUserEntry(const std::string& Name, const std::string& Id, const TNoeud* Joint);
    // Clears every bar-end reference to the entry's id, then removes the entry.
    void DeleteProjectEntry(int32_t Index);
    void DeleteUserEntry(int32_t Index);
    void ClearProjectEntryComments(int32_t Index);
    void ClearUserEntryComments(int32_t Index);
    void AddProjectEntryComment(int32_t Index, const std::string& Line);
    void AddUserEntryComment(int32_t Index, const std::string& Line);
    // The list the library form shows: one copy per distinct id, project entries first (their data),
    // with the InProject and InUserLibrary flags of the libraries holding it.
    void BuildCombinedList(TEntryList& List, bool WithProject, bool WithUser) const;
    // The first index with that id; -1 when none.
    int32_t FindProjectEntry(const std::string& Id) const;
    int32_t FindUserEntry(const std::string& Id) const;
    // The project entry a bar-end handle names; nullptr when no entry carries its id.
    TNodeInList* EntryOfHandle(uint32_t Handle) const;

    bool AnyProjectJointHasResults() const override;
    void SetProjectJointsWithResults(bool Value) override;
    bool ReferenceName(uint32_t Handle, std::string& Name) const override;

    void Assign(const TConnectionLibrary& Source) override;

    // The row-keyed joint list.
    void AddListedJoint(const TNoeud& Joint, const std::string& Name, int32_t NodeNumber,
                        const std::array<int32_t, 9>& Bars);
    TNodelist& GetListedJoints() { return FListed; }

    // Files.
    void WriteToModelFile(BlockFile& F) override;
    void ReadFromModelFile(bool& OK, BlockFile& F) override;
    // Writes the user library file, only when the user entries changed since they were loaded or saved:
    // a library that never read the file (after File, New, or a failed read) leaves the user's file alone.
    void SaveUserLibrary();
    // Reads the user library file when it exists. A file that fails empties the user list, is kept beside
    // as ".bak" and gives false (after "Problem to read the library with the nodes" when ShowFailure); the
    // file itself is written again only after the user entries were edited.
    bool LoadUserLibrary(bool ShowFailure = true);
    // For a caller that changed user entries in place.
    void MarkUserLibraryChanged() { FUserChanged = true; }
    static std::string UserLibraryPath();

    // Assignments (the bar-end references of BarTable, which belong to the live model's library).
    void VerifyAssignments() override;
    // Turns the row-keyed joint list into project entries and references, then verifies.
    void ConvertListedJoints();
    // The entry that exactly the given bars (Bar1 first, 0 or less unused) share at the node.
    bool GetCommonEntry(int32_t NodeNumber, const std::array<int32_t, 6>& Bars, TNoeud*& Joint,
                        std::string& Name) const;
    // The number of distinct nodes at which project entry Index is assigned.
    int32_t AssignedNodeCount(int32_t Index) const;
    static bool IsAssigned(uint32_t Ref) { return Ref != 0; }

private:
    int32_t StoreEntry(TEntryList& list, bool project, const std::string& Name, const std::string& Id,
                       const TNoeud* Joint);
    void ApplyAssignments(const std::vector<std::array<int32_t, 3>>& triples);

    TNodelist FListed;
    TEntryList FUserList;
    TEntryList FProjectList;
    bool FUserChanged = false;
};

// The bar-end reference of Bar at Node: its start slot when Node is its start node, else its end slot.
uint32_t ReferenceAtNode(const TBarRecord& Bar, int32_t Node);
void SetReferenceAtNode(TBarRecord& Bar, int32_t Node, uint32_t Handle);

// Whether some bar of BarTable refers to this id at either end.
bool IsEntryAssignedInModel(const std::string& Id);

// The live structure's library; nullptr while the stand-in is installed.
TJointLibrary* LiveJointLibrary();

// Makes every new TAnalyseModel own a TJointLibrary; the node labels read the names of the entries.
void InstallConnectionLibrary();

} // namespace veltrik
