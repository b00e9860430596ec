// A designed joint taken further: into the project library (as the entry it came from or a new one), onto
// the bar ends of the model (references and, on the last member of each connection, the rotational
// stiffness as end spring), or into a file.

#include <algorithm>
#include <cstdio>
#include <unistd.h>

#include "base/BlockFile.h"
#include "base/FormatText.h"
#include "base/MainWindowLink.h"
#include "connections/exchange/ExchangeDocument.h"
#include "connections/exchange/JointConversion.h"
#include "connections/library/ConnectionAssignments.h"
#include "connections/library/TJointLibrary.h"
#include "connections/link/ConnectionLink.h"
#include "connections/link/ConnectionQuestions.h"
#include "connections/model/TNoeud.h"
#include "connections/recognition/JointDispatch.h"
#include "model/StructureTables.h"
#include "model/TConnectionLibrary.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "platform/IoError.h"

namespace veltrik {

namespace {

constexpr int kNameCaptionText = 508;
constexpr int kNamePromptText = 509;
constexpr int kNameRefusedText = 526;
constexpr int kFileNameText = 482;
constexpr int kUpdateEntryText = 704;
constexpr int kNewEntryText = 705;
constexpr int kUpdateSomeText = 706;
constexpr int kNewEntrySomeText = 707;
constexpr int kUnknownExtensionText = 4;
constexpr int kNotWrittenText = 5;
// A question that keeps coming back unanswered is given up after this many passes, so that a hidden
// dialog can never hang the window.
constexpr int kQuestionPasses = 100;
constexpr double kNoStiffness = 0.001;  // kNm/rad; at or below it a connection gives no spring
constexpr double kRigidAbove = 1e20;    // kNm/rad
constexpr double kRigidSpring = 1e21;   // the spring that stands for rigid
constexpr int32_t kPinnedTubeType = 7;  // tube connection taken as pinned
constexpr int32_t kPinnedClass = 3;

bool NameInLibraries(const TJointLibrary& L, const std::string& Name)
{
    auto has = [&](const TEntryList& list) {
        return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e->GetName() == Name; });
    };
    return has(L.GetProjectNodes()) || has(L.GetUserNodes());
}

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void ShowText(int Number, const std::vector<std::string>& Args = {}) { ShowConnectionText(Number, Args); }

} // namespace

std::string ProposedConnectionName()
{
    const TJointLibrary* L = LiveJointLibrary();
    for (int k = 1;; ++k) {
        const std::string name = "N" + std::to_string(k);
        if (!L || !NameInLibraries(*L, name))
            return name;
    }
}

bool ConnectionNameRefused(const std::string& Name)
{
    if (Name.empty() || (Name.size() <= 8 && Name.find_first_not_of(' ') == std::string::npos))
        return true;
    const TJointLibrary* L = LiveJointLibrary();
    return L && NameInLibraries(*L, Name);
}

std::string AskNewConnectionName()
{
    const std::string proposal = ProposedConnectionName();
    for (int pass = 0; pass < kQuestionPasses; ++pass) {
        std::string answer = proposal;
        if (!MessageUi().InputQuery(ConnectionText(kNameCaptionText), ConnectionText(kNamePromptText), answer))
            answer = proposal;
        if (!ConnectionNameRefused(answer))
            return answer;
        ShowText(kNameRefusedText);
    }
    return proposal;
}

void TConnectionLink::PlaceInLibrary(int Row)
{
    TJointLibrary* L = LiveJointLibrary();
    if (!L || Row < 0 || Row >= static_cast<int>(Elements.size()))
        return;
    ElementListeFinal& E = Elements[static_cast<size_t>(Row)];
    if (!E.Current())
        return;
    TNoeud copy;
    copy.Assign(*E.Current());
    if (E.FromLibrary && !E.Places.empty() && !E.Places[0].Bars.empty()) {
        // The nodes where the entry is in use.
        std::vector<int32_t> used;
        auto note = [&](uint32_t ref, int32_t node) {
            std::string name;
            if (TJointLibrary::IsAssigned(ref) && L->ReferenceName(ref, name) && name == E.Name &&
                std::find(used.begin(), used.end(), node) == used.end())
                used.push_back(node);
        };
        for (int32_t i = 1; i <= BarCount; ++i) {
            note(BarTable[i]->StartConnection, BarTable[i]->StartNode);
            note(BarTable[i]->EndConnection, BarTable[i]->EndNode);
        }
        const bool all = E.Places.size() == used.size();
        int answer = -1;
        for (int pass = 0; pass < kQuestionPasses && answer != 1 && answer != 2; ++pass)
            answer = ShowMultiChoose(ConnectionText(all ? kUpdateEntryText : kUpdateSomeText),
                                     ConnectionText(all ? kNewEntryText : kNewEntrySomeText));
        if (answer == 1) {
            const BarresRegroupees& first = E.Places[0];
            const TNodeInList* R = L->EntryOfHandle(ReferenceAtNode(*BarTable[first.Bars[0]], first.NodeNumber));
            const std::string name = R ? R->GetName() : E.Name;
            const std::string id = R ? R->GetId() : std::string();
            E.LibraryIndex = L->StoreProjectEntry(name, id, &copy);
            E.InLibrary = true;
            E.NewEntry = false;
            return;
        }
        if (answer != 2)
            return;
        const std::string N = AskNewConnectionName();
        E.LibraryIndex = L->StoreProjectEntry(N, "", &copy);
        E.NewEntry = true;
        E.InLibrary = true;
        // The places now wait for the new entry: they get it only when the joint is assigned.
        for (const BarresRegroupees& place : E.Places)
            for (int32_t b : place.Bars)
                SetReferenceAtNode(*BarTable[b], place.NodeNumber, 0);
        E.Name = N;
        return;
    }
    const std::string N = AskNewConnectionName();
    E.LibraryIndex = L->StoreProjectEntry(N, "", &copy);
    E.NewEntry = true;
    E.InLibrary = true;
    E.Name = N;
}

void TConnectionLink::AssignJointToBars(TNoeud& J, int32_t Node, int32_t EntryIndex, bool RightPositive,
                                        bool LeftPositive)
{
    TJointLibrary* L = LiveJointLibrary();
    const TNodeInList* entry = L ? L->ProjectEntry(EntryIndex) : nullptr;
    if (!entry)
        return;
    const uint32_t handle = ConnectionIdHandle(entry->GetId());
    const bool several = J.ConnectionCount() >= 2;
    for (int c = 0; c < J.ConnectionCount(); ++c) {
        TConnexion& con = *J.GetConnection(c);
        // Connection 0 of a joint of two or more is the left one; every other connection the right.
        const bool positive = several && c == 0 ? LeftPositive : RightPositive;
        const int m = con.BarCount();
        for (int k = 0; k < m; ++k) {
            const TBarre& member = *con.GetBar(k);
            for (int32_t b : {member.GetFirstBar(), member.GetSecondBar()}) {
                if (b < 1 || b > BarCount || !BarTable[b])
                    continue;
                TBarRecord& bar = *BarTable[b];
                SetReferenceAtNode(bar, Node, handle);
                if (k != m - 1)
                    continue;
                const int end = bar.StartNode == Node ? 0 : 1;
                if (con.GetConnectionType() == kPinnedTubeType) {
                    bar.ConnectionKind[end] = kPinnedClass;
                    con.SetDesignStiffness(0);
                    con.SetDesignStiffnessClass(kPinnedClass);
                } else if (con.GetStiffnessPositive() <= kNoStiffness && con.GetStiffnessNegative() <= kNoStiffness) {
                    // no spring: the connection came back without a stiffness
                } else {
                    const double S = positive ? con.GetStiffnessPositive() : con.GetStiffnessNegative();
                    bar.BendingReleaseY[end] = S <= kRigidAbove ? S : kRigidSpring;
                    bar.ConnectionKind[end] = positive ? con.GetStiffnessClassPositive() : con.GetStiffnessClassNegative();
                    ModelChanged = true;
                    con.SetDesignStiffness(bar.BendingReleaseY[end]);
                    con.SetDesignStiffnessClass(bar.ConnectionKind[end]);
                }
            }
        }
        for (int t = 0; t < con.TubeCount(); ++t) {
            const TTubeFC& tube = *con.GetTube(t);
            for (int32_t b : {tube.GetFirstBar(), tube.GetSecondBar()})
                if (b >= 1 && b <= BarCount && BarTable[b])
                    SetReferenceAtNode(*BarTable[b], Node, handle);
        }
    }
}

void TConnectionLink::AssignToModel(int Row, bool RightPositive, bool LeftPositive)
{
    TJointLibrary* L = LiveJointLibrary();
    if (!L || Row < 0 || Row >= static_cast<int>(Elements.size()))
        return;
    ElementListeFinal& E = Elements[static_cast<size_t>(Row)];
    TNodeInList* entry = L->ProjectEntry(E.LibraryIndex);
    TNoeud* J = E.Current();
    if (!entry || !J)
        return;
    if (E.NewEntry) {
        for (const BarresRegroupees& place : E.Places) {
            MettreNumeroBarresSurNoeud(*J, place.NodeNumber, place.Bars);
            AssignJointToBars(*J, place.NodeNumber, E.LibraryIndex, RightPositive, LeftPositive);
            entry->SetNode(J);
        }
    } else {
        for (int32_t i = 1; i <= BarCount; ++i)
            for (int end = 0; end < 2; ++end) {
                const uint32_t ref = end == 0 ? BarTable[i]->StartConnection : BarTable[i]->EndConnection;
                const TNodeInList* R = L->EntryOfHandle(ref);
                if (!R || !entry->HasId(R->GetId()))
                    continue;
                const int32_t n = end == 0 ? BarTable[i]->StartNode : BarTable[i]->EndNode;
                int32_t index = -1;
                TNoeud joint;
                if (GetAssignedJoint(*L, i, n, index, joint)) {
                    AssignJointToBars(joint, n, E.LibraryIndex, RightPositive, LeftPositive);
                    entry->SetNode(&joint);
                }
            }
    }
    E.Assigned = true;
    RematchFirstPlace(Row);
    MainWindowLink().RedrawAllWindows();
}

std::string TConnectionLink::ProposedFileName(int Row) const
{
    if (Row < 0 || Row >= static_cast<int>(Elements.size()) || Elements[static_cast<size_t>(Row)].Places.empty())
        return {};
    const BarresRegroupees& first = Elements[static_cast<size_t>(Row)].Places[0];
    std::string name = FormatCheckedArguments(ConnectionText(kFileNameText), {std::to_string(first.NodeNumber)});
    if (name.empty())
        return {};
    for (size_t b = 0; b < first.Bars.size(); ++b)
        name += (b == 0 ? " " : ",") + std::to_string(first.Bars[b]);
    return name;
}

bool TConnectionLink::SaveJoint(int Row, const std::string& FileName)
{
    if (Row < 0 || Row >= static_cast<int>(Elements.size()) || !Elements[static_cast<size_t>(Row)].Current())
        return false;
    const TNoeud& J = *Elements[static_cast<size_t>(Row)].Current();
    const size_t dot = FileName.find_last_of('.');
    const size_t slash = FileName.find_last_of('/');
    const std::string ext = dot == std::string::npos || (slash != std::string::npos && dot < slash)
                                ? std::string()
                                : Lower(FileName.substr(dot));
    // The extension is compared in any case: a name typed in capitals is the same kind of file.
    if (ext == ".qvr") {
        std::string temp;
        try {
            // The stream goes to a private file first, then over the target in one step, so that a failed
            // write leaves the old file as it was.
            temp = MakeTempFile("joint", ".qvr");
            {
                BlockFile F;
                F.OpenWrite(temp);
                J.WriteToStream(F);
                F.Close();
            }
            std::string bytes;
            {
                BlockFile F;
                F.OpenRead(temp);
                bytes.resize(static_cast<size_t>(F.Size()));
                if (!bytes.empty())
                    F.ReadExact(bytes.data(), static_cast<int64_t>(bytes.size()));
            }
            ::unlink(temp.c_str());
            AtomicWriteFile(FileName, bytes);
            return true;
        } catch (const std::exception&) {
            if (!temp.empty())
                ::unlink(temp.c_str());
            ShowText(kNotWrittenText, {FileName});
            return false;
        }
    }
    if (ext == ".tbc") {
        try {
            TDLL_Node N;
            ConvertJointToExchange(J, N);
            return WriteExchangeDocument(N, FileName);
        } catch (const std::exception&) {
            ShowText(kNotWrittenText, {FileName});
            return false;
        }
    }
    ShowText(kUnknownExtensionText, {FileName});
    return false;
}

} // namespace veltrik
