#include "connections/library/ConnectionLibraryEditor.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <utility>

#include "analysis/ResultsState.h"
#include "base/BlockFile.h"
#include "base/BlockFileSave.h"
#include "base/SaveFailureText.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "connections/exchange/ExchangeDocument.h"
#include "connections/exchange/JointConversion.h"
#include "connections/recognition/JointDispatch.h"
#include "connections/recognition/JointRecognisers.h"
#include "model/StructureTables.h"
#include "model/UndoSnapshot.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

// A connection stiffness at or below this is no stiffness at all: the springs stay as they are.
constexpr double kNoStiffness = 0.001;
// Stiffnesses read from a joint file at or beyond this are the program's "not computed".
constexpr double kUnsetStiffness = 1e94;

void ShowNumbered(int Number, TMsgDlgType Type = TMsgDlgType::mtInformation)
{
    ShowMessageBox(LibraryText(Number), "Veltrik", Type, {TMsgDlgBtn::mbOK}, Number);
}

// Resistances at or beyond this were never computed (the program's 1e99).
constexpr double kUncomputedResistance = 1e95;

std::string OneDecimal(double Value)
{
    // A resistance that was never computed would fill the panel with a hundred digits.
    if (std::fabs(Value) >= kUncomputedResistance)
        return "?";
    char text[400];
    std::snprintf(text, sizeof text, "%.1f", Value);
    return text;
}

TResistancePanel PanelOf(const TConnexion& C, bool Pinned)
{
    TResistancePanel panel;
    panel.Visible = true;
    panel.Values = {Pinned ? "0.0" : OneDecimal(C.GetMRdPositive()), Pinned ? "0.0" : OneDecimal(C.GetMRdNegative()),
                    OneDecimal(C.GetNRdPositive()), OneDecimal(C.GetNRdNegative()),
                    OneDecimal(C.GetVRdPositive()), OneDecimal(C.GetVRdNegative())};
    return panel;
}

bool OneOf(int32_t Code, std::initializer_list<int32_t> Codes)
{
    return std::find(Codes.begin(), Codes.end(), Code) != Codes.end();
}

bool IsBlank(const std::string& Text)
{
    return std::all_of(Text.begin(), Text.end(), [](char c) { return c == ' '; });
}

bool ValidBar(int32_t Bar)
{
    return Bar >= 1 && Bar <= BarCount && BarTable[Bar];
}

std::string LowerExtension(const std::string& FileName)
{
    std::string ext = std::filesystem::path(FileName).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

std::string CurrentFolder()
{
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::current_path(ec);
    return ec ? std::string() : folder.string();
}

} // namespace

std::string LibraryText(int Number)
{
    std::string text = GetLanguageText(0, Number, CurrentLanguage);
    if (text.empty())
        text = GetLanguageText(0, Number, lngEnglish);
    return text;
}

namespace {

// "Back", as the question to save the project says it.
std::string SaveQuestionBackText()
{
    constexpr int kSaveQuestionGroup = 10000, kBackItem = 3;
    std::string text = GetLanguageText(kSaveQuestionGroup, kBackItem, CurrentLanguage);
    return text.empty() ? GetLanguageText(kSaveQuestionGroup, kBackItem, lngEnglish) : text;
}

} // namespace

TResistancePanels ResistancePanelsOf(const TNoeud& Joint)
{
    TResistancePanels panels;
    const int32_t code = Joint.GetNodeType();
    if (Joint.ConnectionCount() == 1) {
        if (OneOf(code, {10, 11, 22, 23, 24, 30, 35, 39, 301}))
            panels.Right = PanelOf(*Joint.GetConnection(0), false);
        else if (OneOf(code, {25, 26, 38}))
            panels.Right = PanelOf(*Joint.GetConnection(0), true);
        return panels;
    }
    if (Joint.ConnectionCount() < 2)
        return panels;
    if (OneOf(code, {20, 21, 31, 32, 33, 34, 40, 41, 42})) {
        panels.Right = PanelOf(*Joint.GetConnection(1), false);
        panels.Left = PanelOf(*Joint.GetConnection(0), false);
    } else if (OneOf(code, {36, 37, 43, 44, 45})) {
        panels.Right = PanelOf(*Joint.GetConnection(1), true);
        panels.Left = PanelOf(*Joint.GetConnection(0), true);
    }
    return panels;
}

int32_t FindCommonNode(const std::vector<int32_t>& Bars)
{
    if (Bars.empty() || !ValidBar(Bars[0]))
        return -1;
    const TBarRecord& first = *BarTable[Bars[0]];
    for (const int32_t node : {first.StartNode, first.EndNode}) {
        const bool shared = std::all_of(Bars.begin() + 1, Bars.end(), [node](int32_t b) {
            return ValidBar(b) && (BarTable[b]->StartNode == node || BarTable[b]->EndNode == node);
        });
        if (shared)
            return node;
    }
    return -1;
}

bool CopyStiffnessToBars(const TNoeud& Joint, int32_t Node)
{
    bool changed = false;
    for (int i = 0; i < Joint.ConnectionCount(); ++i) {
        const TConnexion& connection = *Joint.GetConnection(i);
        const double sj = connection.GetDesignStiffness();
        if (connection.BarCount() == 0 || sj <= kNoStiffness)
            continue;
        // The spring belongs to the member that the connection joins to the others: its last one.
        const int32_t bar = connection.GetBar(connection.BarCount() - 1)->GetFirstBar();
        if (!ValidBar(bar))
            continue;
        TBarRecord& record = *BarTable[bar];
        const int end = record.StartNode == Node ? 0 : 1;
        const int32_t sjClass = connection.GetDesignStiffnessClass();
        changed = changed || record.BendingReleaseY[end] != sj || record.ConnectionKind[end] != sjClass;
        record.BendingReleaseY[end] = sj;
        record.ConnectionKind[end] = sjClass;
    }
    return changed;
}

TConnectionLibraryEditor::TConnectionLibraryEditor(TJointLibrary& Library, std::vector<int32_t> Selected)
    : FLibrary(Library), FSelected(std::move(Selected))
{
    std::sort(FSelected.begin(), FSelected.end());
}

void TConnectionLibraryEditor::LoadUserLibrary()
{
    if (!FLibrary.LoadUserLibrary(false))
        ShowNumbered(librarytext::UserLibraryUnreadable, TMsgDlgType::mtError);
}

void TConnectionLibraryEditor::SaveUserLibrary()
{
    try {
        FLibrary.SaveUserLibrary();
    } catch (const std::exception& e) {
        // What was not saved, then why, in the user's language.
        ShowMessageBox(LibraryText(librarytext::UserLibraryUnwritable) + "\n" +
                           FileNotSavedText(TJointLibrary::UserLibraryPath(), e),
                       "Veltrik", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, librarytext::UserLibraryUnwritable);
    }
}

TNodeInList* TConnectionLibraryEditor::Entry(int32_t Row) const
{
    return Row >= 0 && Row < EntryCount() ? Entries[static_cast<size_t>(Row)].get() : nullptr;
}

bool TConnectionLibraryEditor::IsMarked(int32_t Row) const
{
    return Row >= 0 && Row < static_cast<int32_t>(DeleteMarks.size()) && DeleteMarks[static_cast<size_t>(Row)] != 0;
}

TLibraryMode TConnectionLibraryEditor::Mode() const
{
    if (AssignedMode)
        return TLibraryMode::Assigned;
    return CandidateMode ? TLibraryMode::Candidate : TLibraryMode::Browse;
}

void TConnectionLibraryEditor::AddEntryCopy(const TNodeInList& Source, bool Project)
{
    auto copy = std::make_unique<TNodeInList>();
    copy->Assign(Source);
    Project ? copy->SetInProject(true) : copy->SetInUserLibrary(true);
    Entries.push_back(std::move(copy));
}

bool TConnectionLibraryEditor::FindAssignedSelection(uint32_t& Handle) const
{
    Handle = ReferenceAtNode(*BarTable[FSelected[0]], JointNode);
    if (!FLibrary.EntryOfHandle(Handle))
        return false;
    for (const int32_t b : FSelected) {
        const TBarRecord& bar = *BarTable[b];
        if ((bar.StartNode != JointNode && bar.EndNode != JointNode) || ReferenceAtNode(bar, JointNode) != Handle)
            return false;
    }
    // The entry must be assigned to exactly the selected bars there: no other bar at the node carries it.
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!BarTable[b] || std::binary_search(FSelected.begin(), FSelected.end(), b))
            continue;
        const TBarRecord& bar = *BarTable[b];
        if ((bar.StartNode == JointNode || bar.EndNode == JointNode) && ReferenceAtNode(bar, JointNode) == Handle)
            return false;
    }
    return true;
}

void TConnectionLibraryEditor::AddCandidates(const std::vector<std::unique_ptr<TNoeud>>& Recognised)
{
    auto fits = [&Recognised](const TNodeInList& entry) {
        if (!entry.GetNode())
            return false;
        return std::any_of(Recognised.begin(), Recognised.end(), [&entry](const std::unique_ptr<TNoeud>& joint) {
            bool reversed = false;
            return joint->Matches(*entry.GetNode(), true, reversed);
        });
    };
    if (ShowProjectLibrary) {
        for (const auto& entry : FLibrary.GetProjectNodes())
            if (fits(*entry))
                AddEntryCopy(*entry, true);
        CandidateMode = true;
        BrowseMode = false;
    }
    if (ShowUserLibrary) {
        for (const auto& entry : FLibrary.GetUserNodes()) {
            if (!fits(*entry))
                continue;
            auto listed = std::find_if(Entries.begin(), Entries.end(),
                                       [&entry](const auto& e) { return e->HasId(entry->GetId()); });
            if (listed != Entries.end())
                (*listed)->SetInUserLibrary(true);
            else
                AddEntryCopy(*entry, false);
        }
        CandidateMode = true;
        BrowseMode = false;
    }
}

void TConnectionLibraryEditor::BuildEntryList()
{
    AssignedMode = false;
    CandidateMode = false;
    BrowseMode = true;
    JointNode = -1;
    Entries.clear();
    std::vector<std::unique_ptr<TNoeud>> recognised;
    const bool barsValid = std::all_of(FSelected.begin(), FSelected.end(), ValidBar);
    const size_t count = FSelected.size();
    if (barsValid && count == 1) {
        const TBarRecord& bar = *BarTable[FSelected[0]];
        for (const auto& [handle, node] : {std::pair{+bar.StartConnection, bar.StartNode}, {+bar.EndConnection, bar.EndNode}}) {
            const TNodeInList* entry = FLibrary.EntryOfHandle(handle);
            if (entry && entry->GetNode() && entry->GetNode()->GetColumnBase()) {
                AssignedMode = true;
                BrowseMode = false;
                AddEntryCopy(*entry, true);
                JointNode = node;
                break;
            }
        }
        if (!AssignedMode)
            for (const int32_t node : {bar.StartNode, bar.EndNode}) {
                recognition::TJointOut joint;
                if (recognition::TestNoeud10(node, FSelected[0], joint) && joint)
                    recognised.push_back(std::move(joint));
            }
    } else if (barsValid && count >= 2 && count <= 6) {
        JointNode = FindCommonNode(FSelected);
        uint32_t handle = 0;
        if (JointNode >= 1 && FindAssignedSelection(handle)) {
            AssignedMode = true;
            BrowseMode = false;
            AddEntryCopy(*FLibrary.EntryOfHandle(handle), true);
        } else if (JointNode >= 1) {
            recognised = RecogniseJoints(JointNode, FSelected);
        }
    }
    if (!recognised.empty())
        AddCandidates(recognised);
    if (BrowseMode)
        FLibrary.BuildCombinedList(Entries, ShowProjectLibrary, ShowUserLibrary);
    DeleteMarks.assign(Entries.size(), 0);
}

bool TConnectionLibraryEditor::NameAllowed(const std::string& Name)
{
    return Name.find_first_of("/\\. ") == std::string::npos;
}

bool TConnectionLibraryEditor::RenameEntry(int32_t Row, const std::string& Name)
{
    TNodeInList* entry = Entry(Row);
    if (!entry || !NameAllowed(Name))
        return false;
    entry->SetName(Name);
    Changed = true;
    return true;
}

void TConnectionLibraryEditor::SetEntryComments(int32_t Row, const std::vector<std::string>& Lines)
{
    TNodeInList* entry = Entry(Row);
    if (!entry)
        return;
    entry->ClearComments();
    for (size_t i = 0; i < Lines.size() && i < static_cast<size_t>(TNodeInList::kMaxComments); ++i)
        entry->SetComment(static_cast<int32_t>(i), Lines[i]);
    Changed = true;
}

bool TConnectionLibraryEditor::UpdateEntryFlags(int32_t Row, bool InProject, bool InUser)
{
    TNodeInList* entry = Entry(Row);
    if (!entry)
        return InProject;
    // A joint that bar ends refer to cannot leave the project library: the references would name nothing.
    if (IsEntryAssignedInModel(entry->GetId()))
        InProject = true;
    entry->SetInProject(InProject);
    entry->SetInUserLibrary(InUser);
    Changed = true;
    return InProject;
}

bool TConnectionLibraryEditor::ProjectFlagEditable(int32_t Row) const
{
    const TNodeInList* entry = Entry(Row);
    return BrowseMode && ShowProjectLibrary && entry && !IsEntryAssignedInModel(entry->GetId());
}

bool TConnectionLibraryEditor::UserFlagEditable() const
{
    return BrowseMode && ShowUserLibrary;
}

bool TConnectionLibraryEditor::SetDeleteMark(int32_t Row, bool Marked)
{
    if (!BrowseMode || !Entry(Row))
        return false;
    DeleteMarks.resize(Entries.size(), 0);
    DeleteMarks[static_cast<size_t>(Row)] = Marked ? 1 : 0;
    return true;
}

void TConnectionLibraryEditor::RecordUndoStep()
{
    if (FUndoRecorded)
        return;
    UndoActionCode = kLibraryUndoAction;
    SaveUndoSnapshot();
    FUndoRecorded = true;
}

void TConnectionLibraryEditor::ApplyToLibrary(bool Project)
{
    for (size_t i = 0; i < Entries.size(); ++i) {
        const TNodeInList& copy = *Entries[i];
        const std::string& id = copy.GetId();
        const int32_t found = Project ? FLibrary.FindProjectEntry(id) : FLibrary.FindUserEntry(id);
        const bool keep = !IsMarked(static_cast<int32_t>(i)) && (Project ? copy.GetInProject() : copy.GetInUserLibrary());
        if (!keep) {
            if (found >= 0)
                Project ? FLibrary.DeleteProjectEntry(found) : FLibrary.DeleteUserEntry(found);
            continue;
        }
        int32_t index = found;
        if (index < 0) {
            index = Project ? FLibrary.StoreProjectEntry(copy.GetName(), id, copy.GetNode())
                            : FLibrary.StoreUserEntry(copy.GetName(), id, copy.GetNode());
        }
        TNodeInList& stored = Project ? *FLibrary.ProjectEntry(index) : *FLibrary.UserEntry(index);
        // Only what differs is written, so that the user's file is saved only when it really changed.
        if (stored.GetName() != copy.GetName()) {
            stored.SetName(copy.GetName());
            if (!Project)
                FLibrary.MarkUserLibraryChanged();
        }
        bool sameComments = stored.CommentCount() == copy.CommentCount();
        for (int32_t k = 0; sameComments && k < copy.CommentCount(); ++k)
            sameComments = stored.GetComment(k) == copy.GetComment(k);
        if (sameComments)
            continue;
        Project ? FLibrary.ClearProjectEntryComments(index) : FLibrary.ClearUserEntryComments(index);
        for (int32_t k = 0; k < copy.CommentCount(); ++k)
            Project ? FLibrary.AddProjectEntryComment(index, copy.GetComment(k))
                    : FLibrary.AddUserEntryComment(index, copy.GetComment(k));
    }
}

void TConnectionLibraryEditor::ApplyChanges()
{
    const bool anyMark = std::any_of(DeleteMarks.begin(), DeleteMarks.end(), [](uint8_t m) { return m != 0; });
    if (Changed || anyMark)
        RecordUndoStep();
    if (ShowProjectLibrary)
        ApplyToLibrary(true);
    if (ShowUserLibrary)
        ApplyToLibrary(false);
    if (Changed)
        UndoActionCode = kLibraryUndoAction;
}

bool TConnectionLibraryEditor::ToggleLibraryView(bool User)
{
    if (!ViewSwitchAllowed(User))
        return false;
    if (Changed) {
        TMessageRequest question;
        question.Number = librarytext::ApplyChangesQuestion;
        question.Text = LibraryText(librarytext::ApplyChangesQuestion);
        question.Caption = "";
        question.Type = TMsgDlgType::mtConfirmation;
        // "No" drops the edits: Escape and the close box go back to the list as it is, edits kept.
        question.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel};
        question.ButtonCaptions = {LibraryText(librarytext::Yes), LibraryText(librarytext::No), SaveQuestionBackText()};
        question.EscapeButton = TMsgDlgBtn::mbCancel;
        const int answer = MessageUi().Show(question);
        if (answer != mrYes && answer != mrNo)
            return false;
        if (answer == mrYes)
            ApplyChanges();
    }
    bool& shown = User ? ShowUserLibrary : ShowProjectLibrary;
    shown = !shown;
    BuildEntryList();
    Changed = false;
    return true;
}

bool TConnectionLibraryEditor::ExportEntry(int32_t Row)
{
    const TNodeInList* entry = Entry(Row);
    if (!entry || !entry->GetNode())
        return false;
    const std::string files = LibraryText(librarytext::JointFiles);
    TFileDialogRequest request;
    request.Kind = TFileDialogKind::Save;
    request.Filter = files + " (*.tbc)|*.tbc|" + files + " (*.qvr)|*.qvr";
    request.DefaultExt = "qvr";
    request.InitialDir = CurrentFolder();
    request.FileName = entry->GetName();
    request.ConfirmOverwrite = true;
    if (!FileDialogs().Execute(request) || request.FileName.empty())
        return false;
    return ExportEntryTo(Row, request.FileName);
}

bool TConnectionLibraryEditor::ExportEntryTo(int32_t Row, const std::string& FileName)
{
    const TNodeInList* entry = Entry(Row);
    if (!entry || !entry->GetNode())
        return false;
    const TNoeud& joint = *entry->GetNode();
    const std::string ext = LowerExtension(FileName);
    try {
        if (ext == ".tbc") {
            TDLL_Node exchange;
            ConvertJointToExchange(joint, exchange);
            return WriteExchangeDocument(exchange, FileName);
        }
        if (ext == ".qvr") {
            SaveBlockFile(FileName, [&joint](BlockFile& F) { joint.WriteToStream(F); });
            return true;
        }
    } catch (const std::exception& e) {
        // The file that was there stays as it was.
        ShowFileNotSaved(FileName, e);
        return false;
    }
    const std::string text = FormatOneString(LibraryText(librarytext::ExportExtension), FileName);
    ShowMessageBox(text, "Veltrik", TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, librarytext::ExportExtension);
    return false;
}

bool TConnectionLibraryEditor::ImportJoint()
{
    TFileDialogRequest request;
    request.Kind = TFileDialogKind::Open;
    request.Filter = LibraryText(librarytext::JointFiles) + " (*.qvr)|*.qvr";
    request.InitialDir = CurrentFolder();
    request.FileName.clear();
    if (!FileDialogs().Execute(request) || request.FileName.empty())
        return false;
    return ImportJointFrom(request.FileName);
}

bool TConnectionLibraryEditor::ImportJointFrom(const std::string& FileName)
{
    auto joint = std::make_unique<TNoeud>();
    bool ok = true;
    try {
        BlockFile F;
        F.OpenRead(FileName);
        joint->ReadFromStream(ok, F);
    } catch (const std::exception& e) {
        ShowMessage(e.what());
        return false;
    }
    if (!ok) {
        ShowNumbered(librarytext::ImportUnreadable, TMsgDlgType::mtError);
        return false;
    }
    // A joint from the connection program carries both stiffnesses: the smaller one is applied.
    for (int i = 0; i < joint->ConnectionCount(); ++i) {
        TConnexion& c = *joint->GetConnection(i);
        const double pos = c.GetStiffnessPositive(), neg = c.GetStiffnessNegative();
        if (pos < 0 || pos >= kUnsetStiffness || neg < 0 || neg >= kUnsetStiffness)
            continue;
        const bool negative = neg < pos;
        c.SetDesignStiffness(negative ? neg : pos);
        c.SetDesignStiffnessClass(negative ? c.GetStiffnessClassNegative() : c.GetStiffnessClassPositive());
    }
    if (!joint->GetWithResults()) {
        ShowNumbered(librarytext::ImportWithoutResults, TMsgDlgType::mtWarning);
        return false;
    }
    auto entry = std::make_unique<TNodeInList>();
    entry->SetNode(joint.get());
    entry->SetName(AskImportName(FileName));
    try {
        entry->NewId();
    } catch (const std::exception& e) {
        ShowMessage(e.what());
        return false;
    }
    entry->SetInProject(false);
    entry->SetInUserLibrary(true);
    Entries.push_back(std::move(entry));
    DeleteMarks.resize(Entries.size(), 0);
    Changed = true;
    return true;
}

bool TConnectionLibraryEditor::EntryNameTaken(const std::string& Name) const
{
    return std::any_of(Entries.begin(), Entries.end(), [&Name](const auto& e) { return e->GetName() == Name; });
}

std::string TConnectionLibraryEditor::AskImportName(const std::string& FileName) const
{
    const std::string file = std::filesystem::path(FileName).filename().string();
    std::string proposal = file.size() > 4 ? file.substr(0, file.size() - 4) : std::string();
    // The proposal itself is always free, so that cancelling the box ends the question.
    for (int n = 1; EntryNameTaken(proposal) || IsBlank(proposal); ++n)
        proposal = "N" + std::to_string(n);
    for (;;) {
        std::string answer = proposal;
        if (!MessageUi().InputQuery(LibraryText(librarytext::ImportCaption), LibraryText(librarytext::ImportPrompt),
                                    answer))
            answer = proposal;
        if (!EntryNameTaken(answer) && !IsBlank(answer))
            return answer;
        ShowNumbered(librarytext::NameRefused, TMsgDlgType::mtWarning);
    }
}

bool TConnectionLibraryEditor::RemoveAssignment()
{
    RecordUndoStep();
    for (const int32_t b : FSelected)
        SetReferenceAtNode(*BarTable[b], JointNode, 0);
    return true;
}

bool TConnectionLibraryEditor::AssignEntry(TNodeInList& Entry)
{
    std::array<int32_t, 9> bars;
    bars.fill(-1);
    std::copy_n(FSelected.begin(), std::min(FSelected.size(), bars.size()), bars.begin());
    int32_t node = JointNode;
    if (!Entry.GetNode() || !CheckJointAgainstModel(*Entry.GetNode(), node, bars))
        return false;
    int32_t index = -1;
    if (Entry.GetInProject()) {
        index = FLibrary.FindProjectEntry(Entry.GetId());
        if (index < 0)
            return false;
        RecordUndoStep();
    } else if (Entry.GetInUserLibrary()) {
        RecordUndoStep();
        const int32_t before = FLibrary.ProjectEntryCount();
        index = FLibrary.StoreProjectEntry(Entry.GetName(), Entry.GetId(), Entry.GetNode());
        // A project entry that already held this id keeps its own comments: they are not doubled.
        if (index >= before)
            for (int32_t k = 0; k < Entry.CommentCount(); ++k)
                FLibrary.AddProjectEntryComment(index, Entry.GetComment(k));
    } else {
        return false;
    }
    JointNode = node;
    const uint32_t handle = ConnectionIdHandle(FLibrary.ProjectEntry(index)->GetId());
    for (const int32_t b : FSelected)
        SetReferenceAtNode(*BarTable[b], JointNode, handle);
    // New end springs make the results of the analysis those of another structure.
    if (CopyStiffnessToBars(*Entry.GetNode(), JointNode))
        DiscardResults(-1, -1);
    return true;
}

bool TConnectionLibraryEditor::AssignOrRemove(int32_t Row)
{
    bool done = false;
    if (AssignedMode && JointNode > 0) {
        done = RemoveAssignment();
    } else if (CandidateMode && Entry(Row)) {
        done = AssignEntry(*Entry(Row));
        if (!done)
            ShowNumbered(librarytext::NotFormedBySelection, TMsgDlgType::mtWarning);
    }
    if (done) {
        UndoActionCode = kLibraryUndoAction;
        MainWindowLink().RedrawAllWindows();
    }
    return done;
}

} // namespace veltrik
