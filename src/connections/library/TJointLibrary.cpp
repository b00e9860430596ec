#include "connections/library/TJointLibrary.h"

#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

TNodeInList* EntryAt(const TEntryList& list, int32_t index)
{
    return index >= 0 && index < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(index)].get()
                                                                   : nullptr;
}

int32_t FindEntry(const TEntryList& list, const std::string& id)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->HasId(id))
            return static_cast<int32_t>(i);
    return -1;
}

void CopyEntries(const TEntryList& from, TEntryList& to)
{
    TEntryList copies;
    for (const auto& entry : from) {
        auto copy = std::make_unique<TNodeInList>();
        copy->Assign(*entry);
        copies.push_back(std::move(copy));
    }
    to = std::move(copies);
}

// Every member and tube member starts with one zero set of design forces.
void ResetJointLoads(TNoeud& joint)
{
    for (int c = 0; c < joint.ConnectionCount(); ++c) {
        TConnexion& connection = *joint.GetConnection(c);
        for (int b = 0; b < connection.BarCount(); ++b)
            connection.GetBar(b)->ResetLoads();
        for (int t = 0; t < connection.TubeCount(); ++t)
            connection.GetTube(t)->ResetLoads();
    }
}

} // namespace

uint32_t ReferenceAtNode(const TBarRecord& Bar, int32_t Node)
{
    return Bar.StartNode == Node ? +Bar.StartConnection : +Bar.EndConnection;
}

void SetReferenceAtNode(TBarRecord& Bar, int32_t Node, uint32_t Handle)
{
    if (Bar.StartNode == Node)
        Bar.StartConnection = Handle;
    else
        Bar.EndConnection = Handle;
}

TNodeInList* TJointLibrary::ProjectEntry(int32_t index) const
{
    return EntryAt(FProjectList, index);
}

TNodeInList* TJointLibrary::UserEntry(int32_t index) const
{
    return EntryAt(FUserList, index);
}

int32_t TJointLibrary::StoreEntry(TEntryList& list, bool project, const std::string& Name, const std::string& Id,
                                  const TNoeud* Joint)
{
    if (!Id.empty()) {
        const int32_t found = FindEntry(list, Id);
        if (found >= 0) {
            list[static_cast<size_t>(found)]->SetNode(Joint);
            return found;
        }
    }
    auto entry = std::make_unique<TNodeInList>();
    entry->SetName(Name);
    project ? entry->SetInProject(true) : entry->SetInUserLibrary(true);
    entry->SetNode(Joint);
    TNodeInList& stored = *entry;
    list.push_back(std::move(entry));
    // A failing id generator leaves the entry appended without an id, and its failure goes on up.
    if (Id.empty())
        stored.NewId();
    else
        stored.SetId(Id);
    return static_cast<int32_t>(list.size()) - 1;
}

int32_t TJointLibrary::StoreProjectEntry(const std::string& Name, const std::string& Id, const TNoeud* Joint)
{
    return StoreEntry(FProjectList, true, Name, Id, Joint);
}

int32_t TJointLibrary::StoreUserEntry(const std::string& Name, const std::string& Id, const TNoeud* Joint)
{
    FUserChanged = true;
    return StoreEntry(FUserList, false, Name, Id, Joint);
}

void TJointLibrary::DeleteProjectEntry(int32_t Index)
{
    const TNodeInList* entry = ProjectEntry(Index);
    if (!entry)
        return;
    const uint32_t handle = ConnectionIdHandle(entry->GetId());
    if (handle != 0)
        for (int32_t b = 1; b <= BarCount; ++b) {
            TBarRecord& bar = *BarTable[b];
            if (bar.StartConnection == handle)
                bar.StartConnection = 0;
            if (bar.EndConnection == handle)
                bar.EndConnection = 0;
        }
    FProjectList.erase(FProjectList.begin() + Index);
}

void TJointLibrary::DeleteUserEntry(int32_t Index)
{
    if (!UserEntry(Index))
        return;
    FUserList.erase(FUserList.begin() + Index);
    FUserChanged = true;
}

void TJointLibrary::ClearProjectEntryComments(int32_t Index)
{
    if (TNodeInList* entry = ProjectEntry(Index))
        entry->ClearComments();
}

void TJointLibrary::ClearUserEntryComments(int32_t Index)
{
    if (TNodeInList* entry = UserEntry(Index)) {
        entry->ClearComments();
        FUserChanged = true;
    }
}

void TJointLibrary::AddProjectEntryComment(int32_t Index, const std::string& Line)
{
    if (TNodeInList* entry = ProjectEntry(Index))
        entry->AddComment(Line);
}

void TJointLibrary::AddUserEntryComment(int32_t Index, const std::string& Line)
{
    if (TNodeInList* entry = UserEntry(Index)) {
        entry->AddComment(Line);
        FUserChanged = true;
    }
}

void TJointLibrary::BuildCombinedList(TEntryList& List, bool WithProject, bool WithUser) const
{
    List.clear();
    auto add = [&List](const TEntryList& from, bool project) {
        for (const auto& entry : from) {
            const int32_t found = FindEntry(List, entry->GetId());
            TNodeInList* item = found >= 0 ? List[static_cast<size_t>(found)].get() : nullptr;
            if (!item) {
                auto copy = std::make_unique<TNodeInList>();
                copy->Assign(*entry);
                item = copy.get();
                List.push_back(std::move(copy));
            }
            project ? item->SetInProject(true) : item->SetInUserLibrary(true);
        }
    };
    if (WithProject)
        add(FProjectList, true);
    if (WithUser)
        add(FUserList, false);
}

int32_t TJointLibrary::FindProjectEntry(const std::string& Id) const
{
    return FindEntry(FProjectList, Id);
}

int32_t TJointLibrary::FindUserEntry(const std::string& Id) const
{
    return FindEntry(FUserList, Id);
}

TNodeInList* TJointLibrary::EntryOfHandle(uint32_t Handle) const
{
    if (Handle == 0)
        return nullptr;
    return ProjectEntry(FindEntry(FProjectList, ConnectionIdText(Handle)));
}

bool TJointLibrary::AnyProjectJointHasResults() const
{
    for (const auto& entry : FProjectList)
        if (entry->GetNode() && entry->GetNode()->GetWithResults())
            return true;
    return false;
}

void TJointLibrary::SetProjectJointsWithResults(bool Value)
{
    for (const auto& entry : FProjectList)
        if (entry->GetNode())
            entry->GetNode()->SetWithResults(Value);
}

bool TJointLibrary::ReferenceName(uint32_t Handle, std::string& Name) const
{
    const TNodeInList* entry = EntryOfHandle(Handle);
    if (!entry)
        return false;
    Name = entry->GetName();
    return true;
}

void TJointLibrary::Assign(const TConnectionLibrary& Source)
{
    if (&Source == this)
        return;
    const auto* source = dynamic_cast<const TJointLibrary*>(&Source);
    FListed.clear();
    FUserList.clear();
    FProjectList.clear();
    // A copy has not changed the user's file: only an edit of its own makes a save write it.
    FUserChanged = false;
    if (!source)
        return; // the stand-in holds nothing
    for (const ElementListe& element : source->FListed) {
        ElementListe copy;
        copy.Joint = std::make_unique<TNoeud>();
        copy.Joint->Assign(*element.Joint);
        copy.Name = element.Name;
        copy.Rows = element.Rows;
        FListed.push_back(std::move(copy));
    }
    CopyEntries(source->FUserList, FUserList);
    CopyEntries(source->FProjectList, FProjectList);
}

void TJointLibrary::AddListedJoint(const TNoeud& Joint, const std::string& Name, int32_t NodeNumber,
                                   const std::array<int32_t, 9>& Bars)
{
    ElementListe element;
    element.Joint = std::make_unique<TNoeud>();
    element.Joint->Assign(Joint);
    ResetJointLoads(*element.Joint);
    element.Name = Name;
    ElementListe::TRow row{};
    row[0] = NodeNumber;
    for (size_t i = 0; i < Bars.size(); ++i)
        row[i + 1] = Bars[i] > 0 ? Bars[i] : -1;
    element.Rows.push_back(row);
    FListed.push_back(std::move(element));
}

bool IsEntryAssignedInModel(const std::string& Id)
{
    const uint32_t handle = ConnectionIdHandle(Id);
    if (handle == 0)
        return false;
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b]->StartConnection == handle || BarTable[b]->EndConnection == handle)
            return true;
    return false;
}

TJointLibrary* LiveJointLibrary()
{
    return AnalyseModel ? dynamic_cast<TJointLibrary*>(&AnalyseModel->ConnectionLibrary()) : nullptr;
}

void InstallConnectionLibrary()
{
    SetConnectionLibraryFactory([] { return std::make_unique<TJointLibrary>(); });
}

} // namespace veltrik
