#include "connections/recognition/JointDispatch.h"

#include <functional>
#include <memory>

#include "connections/recognition/JointRecognisers.h"
#include "model/StructureTables.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

using recognition::TJointOut;

// A recogniser of any member count, called with the bars in the order of the array.
using TRecogniser = std::function<bool(int32_t Node, const int32_t* Bars, TJointOut& Joint)>;

TRecogniser R(bool (*f)(int32_t, int32_t, TJointOut&))
{
    return [f](int32_t n, const int32_t* b, TJointOut& j) { return f(n, b[0], j); };
}
TRecogniser R(bool (*f)(int32_t, int32_t, int32_t, TJointOut&))
{
    return [f](int32_t n, const int32_t* b, TJointOut& j) { return f(n, b[0], b[1], j); };
}
TRecogniser R(bool (*f)(int32_t, int32_t, int32_t, int32_t, TJointOut&))
{
    return [f](int32_t n, const int32_t* b, TJointOut& j) { return f(n, b[0], b[1], b[2], j); };
}
TRecogniser R(bool (*f)(int32_t, int32_t, int32_t, int32_t, int32_t, TJointOut&))
{
    return [f](int32_t n, const int32_t* b, TJointOut& j) { return f(n, b[0], b[1], b[2], b[3], j); };
}
TRecogniser R(bool (*f)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, TJointOut&))
{
    return [f](int32_t n, const int32_t* b, TJointOut& j) { return f(n, b[0], b[1], b[2], b[3], b[4], j); };
}
TRecogniser R(bool (*f)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, TJointOut&))
{
    return [f](int32_t n, const int32_t* b, TJointOut& j) { return f(n, b[0], b[1], b[2], b[3], b[4], b[5], j); };
}
// The two-member knee recognisers take the column first: tried again with the bars exchanged.
TRecogniser Swapped(bool (*f)(int32_t, int32_t, int32_t, TJointOut&))
{
    return [f](int32_t n, const int32_t* b, TJointOut& j) { return f(n, b[1], b[0], j); };
}

// The recognisers that may rebuild a stored joint of Code with Count members, in the order tried.
std::vector<TRecogniser> RecognisersForCode(int Count, int32_t Code)
{
    switch (Count) {
    case 1:
        if (Code == 10)
            return {R(recognition::TestNoeud10)};
        if (Code == 11)
            return {R(recognition::TestNoeud11)};
        return {};
    case 2:
        switch (Code) {
        case 20: return {R(recognition::TestNoeud20)};
        case 21: return {R(recognition::TestNoeud21)};
        case 22: return {R(recognition::TestNoeud22), Swapped(recognition::TestNoeud22)};
        case 23: return {R(recognition::TestNoeud23), Swapped(recognition::TestNoeud23)};
        case 24: return {R(recognition::TestNoeud24)};
        case 25: return {R(recognition::TestNoeud25)};
        case 26: return {R(recognition::TestNoeud26)};
        default: return {};
        }
    case 3:
        switch (Code) {
        case 30: return {R(recognition::TestNoeud30)};
        case 31: return {R(recognition::TestNoeud31)};
        case 32: return {R(recognition::TestNoeud32), R(recognition::TestNoeud33), R(recognition::TestNoeud34)};
        case 33: return {R(recognition::TestNoeud33), R(recognition::TestNoeud32), R(recognition::TestNoeud34)};
        case 34: return {R(recognition::TestNoeud34), R(recognition::TestNoeud32), R(recognition::TestNoeud33)};
        case 35: return {R(recognition::TestNoeud35)};
        case 36: return {R(recognition::TestNoeud36)};
        case 37: return {R(recognition::TestNoeud37)};
        case 38: return {R(recognition::TestNoeud38)};
        case 39: return {R(recognition::TestNoeud39)};
        case 301: return {R(recognition::TestNoeud301)};
        case 101: return {R(recognition::TestConnexionTube20)};
        case 102: return {R(recognition::TestConnexionTube21)};
        default: return {};
        }
    case 4:
        switch (Code) {
        case 40: return {R(recognition::TestNoeud40)};
        case 41: return {R(recognition::TestNoeud41), R(recognition::TestNoeud42)};
        case 42: return {R(recognition::TestNoeud42), R(recognition::TestNoeud41)};
        case 43: return {R(recognition::TestNoeud43)};
        case 44: return {R(recognition::TestNoeud44)};
        case 45: return {R(recognition::TestNoeud45)};
        case 103: case 104: case 118: case 119:
            return {R(recognition::TestConnexionTube30), R(recognition::TestConnexionTube31), R(recognition::TestConnexionTube37), R(recognition::TestConnexionTube38)};
        case 105: return {R(recognition::TestConnexionTube32), R(recognition::TestConnexionTube33)};
        case 106: return {R(recognition::TestConnexionTube33), R(recognition::TestConnexionTube32)};
        case 107: return {R(recognition::TestConnexionTube34)};
        case 108: return {R(recognition::TestConnexionTube35), R(recognition::TestConnexionTube36)};
        case 109: return {R(recognition::TestConnexionTube36), R(recognition::TestConnexionTube35)};
        default: return {};
        }
    case 5:
        if (Code == 110 || Code == 111)
            return {R(recognition::TestConnexionTube40), R(recognition::TestConnexionTube41)};
        return {};
    case 6:
        if (Code >= 112 && Code <= 117)
            return {R(recognition::TestConnexionTube50), R(recognition::TestConnexionTube51), R(recognition::TestConnexionTube52),
                    R(recognition::TestConnexionTube53), R(recognition::TestConnexionTube54), R(recognition::TestConnexionTube55)};
        return {};
    default:
        return {}; // seven to nine members form no joint of the table
    }
}

// Every recogniser for Count picked bars, whatever the stored joint's type.
std::vector<TRecogniser> RecognisersForCount(size_t Count)
{
    switch (Count) {
    case 1: return {R(recognition::TestNoeud10), R(recognition::TestNoeud11)};
    case 2:
        return {R(recognition::TestNoeud20), R(recognition::TestNoeud21), R(recognition::TestNoeud22), R(recognition::TestNoeud23),
                R(recognition::TestNoeud24), R(recognition::TestNoeud25), R(recognition::TestNoeud26)};
    case 3:
        return {R(recognition::TestConnexionTube20), R(recognition::TestConnexionTube21), R(recognition::TestNoeud30), R(recognition::TestNoeud31), R(recognition::TestNoeud32),
                R(recognition::TestNoeud33), R(recognition::TestNoeud34), R(recognition::TestNoeud35), R(recognition::TestNoeud36), R(recognition::TestNoeud37),
                R(recognition::TestNoeud38), R(recognition::TestNoeud39), R(recognition::TestNoeud301)};
    case 4:
        return {R(recognition::TestConnexionTube30), R(recognition::TestConnexionTube31), R(recognition::TestConnexionTube35), R(recognition::TestConnexionTube36),
                R(recognition::TestConnexionTube37), R(recognition::TestConnexionTube38), R(recognition::TestConnexionTube32), R(recognition::TestConnexionTube33),
                R(recognition::TestConnexionTube34), R(recognition::TestNoeud40), R(recognition::TestNoeud41), R(recognition::TestNoeud42),
                R(recognition::TestNoeud43), R(recognition::TestNoeud44), R(recognition::TestNoeud45)};
    case 5: return {R(recognition::TestConnexionTube40), R(recognition::TestConnexionTube41)};
    case 6:
        return {R(recognition::TestConnexionTube50), R(recognition::TestConnexionTube51), R(recognition::TestConnexionTube52),
                R(recognition::TestConnexionTube53), R(recognition::TestConnexionTube54), R(recognition::TestConnexionTube55)};
    default: return {};
    }
}

bool IsBar(int32_t b)
{
    return b >= 1 && b <= BarCount && BarTable[b];
}

double NodeY(int32_t node)
{
    return NodeTable[node]->Y;
}

// The node of a stored joint, found from its bars alone.
int32_t JointNodeOfBars(int32_t Code, int32_t Bar1, int32_t Bar2)
{
    const TBarRecord& first = *BarTable[Bar1];
    const int32_t s = first.StartNode, e = first.EndNode;
    if (Bar2 <= 0) {
        // A column base (10) sits at the column's lower end; fitted from its top (11), at the upper end.
        if (Code == 11)
            return NodeY(s) > NodeY(e) ? s : e;
        return NodeY(e) < NodeY(s) ? e : s;
    }
    const TBarRecord& second = *BarTable[Bar2];
    return s == second.StartNode || s == second.EndNode ? s : e;
}

// Joint takes the node and the frame bars of the rebuilt joint; Reversed: its two connections match the
// rebuilt ones crosswise.
void TakeBarNumbers(TNoeud& Joint, const TNoeud& Rebuilt, int32_t Node, bool Reversed, bool WithTubeIndex)
{
    Joint.SetNodeNumber(Node);
    const int n = Rebuilt.ConnectionCount();
    for (int i = 0; i < Joint.ConnectionCount() && i < n; ++i) {
        TConnexion& own = *Joint.GetConnection(i);
        const TConnexion& source = *Rebuilt.GetConnection(Reversed ? n - 1 - i : i);
        for (int j = 0; j < own.BarCount() && j < source.BarCount(); ++j) {
            own.GetBar(j)->SetFirstBar(source.GetBar(j)->GetFirstBar());
            own.GetBar(j)->SetSecondBar(source.GetBar(j)->GetSecondBar());
        }
        // Tube members follow their own connection: the chord and braces are not exchanged.
        const TConnexion& tubes = *Rebuilt.GetConnection(i);
        for (int j = 0; j < own.TubeCount() && j < tubes.TubeCount(); ++j) {
            if (WithTubeIndex)
                own.GetTube(j)->SetIndexInConnection(tubes.GetTube(j)->GetIndexInConnection());
            own.GetTube(j)->SetFirstBar(tubes.GetTube(j)->GetFirstBar());
            own.GetTube(j)->SetSecondBar(tubes.GetTube(j)->GetSecondBar());
        }
    }
}

} // namespace

bool CheckJointAgainstModel(TNoeud& Joint, int32_t& NodeNumber, const std::array<int32_t, 9>& Bars)
{
    try {
        int count = 0;
        while (count < static_cast<int>(Bars.size()) && Bars[static_cast<size_t>(count)] > 0)
            ++count;
        if (count == 0)
            return false;
        for (int i = 0; i < count; ++i)
            if (!IsBar(Bars[static_cast<size_t>(i)]))
                return false;
        const std::vector<TRecogniser> recognisers = RecognisersForCode(count, Joint.GetNodeType());
        if (recognisers.empty())
            return false;
        NodeNumber = JointNodeOfBars(Joint.GetNodeType(), Bars[0], count > 1 ? Bars[1] : 0);
        for (const TRecogniser& recognise : recognisers) {
            TJointOut rebuilt;
            if (!recognise(NodeNumber, Bars.data(), rebuilt) || !rebuilt)
                continue;
            bool reversed = false;
            if (!rebuilt->Matches(Joint, false, reversed))
                continue;
            TakeBarNumbers(Joint, *rebuilt, NodeNumber, reversed, false);
            return true;
        }
        return false;
    } catch (...) {
        return false;
    }
}

void MettreNumeroBarresSurNoeud(TNoeud& Joint, int32_t Node, const std::vector<int32_t>& Bars)
{
    for (const TRecogniser& recognise : RecognisersForCount(Bars.size())) {
        TJointOut rebuilt;
        if (!recognise(Node, Bars.data(), rebuilt) || !rebuilt)
            continue;
        bool reversed = false;
        if (!rebuilt->Matches(Joint, true, reversed))
            continue;
        TakeBarNumbers(Joint, *rebuilt, rebuilt->GetNodeNumber(), reversed, true);
        return;
    }
    ShowMessage("Problem in TestNodeForQuenbol.MettreNumeroBarresSurNoeud");
}

std::vector<std::unique_ptr<TNoeud>> RecogniseJoints(int32_t Node, const std::vector<int32_t>& Bars)
{
    std::vector<std::unique_ptr<TNoeud>> joints;
    if (Bars.size() < 2)
        return joints; // a single bar is a column base, which its own recogniser finds at either end
    for (const TRecogniser& recognise : RecognisersForCount(Bars.size())) {
        TJointOut joint;
        if (recognise(Node, Bars.data(), joint) && joint)
            joints.push_back(std::move(joint));
    }
    return joints;
}

} // namespace veltrik
