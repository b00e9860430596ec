#include "connections/exchange/JointConversion.h"

#include <cmath>
#include <memory>
#include <string>

#include "connections/exchange/ElementConversion.h"
#include "connections/exchange/MaterialConversion.h"
#include "connections/exchange/PlateConversion.h"
#include "connections/exchange/SectionConversion.h"
#include "connections/exchange/TDLL_Node.h"
#include "connections/exchange/WeldConversion.h"
#include "connections/model/JointElements.h"
#include "connections/model/TNoeud.h"
#include "model/NationalCodeDefaults.h"
#include "model/TSectie.h"

namespace veltrik {

namespace {

constexpr double kRightAngle = 1.5707963267949;
constexpr double kNoVariableSection = -99;

// Steel check codes that pick the connection program's design code.
constexpr uint8_t kCodeAiscLrfd = 5;
constexpr uint8_t kCodeEN1993 = 9;
constexpr uint8_t kCodeAisc360 = 12;
constexpr uint8_t kCodeNsr10 = 13;

bool IsTubeConnectionType(int32_t Type) { return Type >= 600 && Type < 700; }

void DesignCodeOfJoint(int32_t& PriorityStandard, int32_t& SubCode)
{
    PriorityStandard = 2;
    SubCode = 1;
    switch (SteelCheckCode) {
    case kCodeAiscLrfd:
    case kCodeNsr10:
        PriorityStandard = 6;
        return;
    case kCodeAisc360:
        PriorityStandard = 6;
        SubCode = 2;
        return;
    case kCodeEN1993:
        switch (SteelCheckCountry) {
        case 1: SubCode = 3; return;
        case 2: SubCode = 4; return;
        case 3: SubCode = 1; return;
        case 4: SubCode = 2; return;
        case 5: SubCode = 5; return;
        default: return;
        }
    default:
        return;
    }
}

int32_t TubeConnectionType(int32_t NodeType)
{
    switch (NodeType) {
    case 101: return 601;
    case 102: return 602;
    case 103: case 104: case 118: case 119: return 605;
    case 105: case 106: return 603;
    case 107: return 607;
    case 108: case 109: return 615;
    case 110: case 111: return 604;
    default: return 606; // 112 to 117
    }
}

bool HasElement(const TBarre& Member, const char* ClassName, int32_t Position = 0)
{
    return Member.FindElement(ClassName, Position) >= 0;
}

bool HasFlangeBoltedPlate(const TBarre& Member)
{
    return HasElement(Member, "TPlatBoulonneSemelle", 1) || HasElement(Member, "TPlatBoulonneSemelle", 2);
}

int32_t ConnectionTypeOf(const TNoeud& Joint, const TConnexion& Connection)
{
    if (Joint.GetNodeType() >= 101 && Joint.GetNodeType() <= 119)
        return TubeConnectionType(Joint.GetNodeType());
    if (!Joint.GetCompletelyDefined() || Connection.BarCount() == 0)
        return -1;
    const TBarre& last = *Connection.GetBar(Connection.BarCount() - 1);
    if (HasElement(last, "TPlaqueDeBout"))
        return 100;
    if (HasElement(last, "TCorniere", -1) && !last.GetPinnedBeam())
        return 300;
    if (HasElement(last, "TBaseDePoteau"))
        return 400;
    if (HasElement(last, "TPlatBoulonneAme") || HasFlangeBoltedPlate(last))
        return 500;
    if (last.GetPinnedBeam())
        return 700;
    return 200;
}

void SetBarTypeAndAngle2(const TNoeud& Joint, const TConnexion& Connection, int Q, bool FirstOfTwo, TDLL_Bar& Bar)
{
    const auto a = [&Connection](int i) { return Connection.GetBar(i)->GetAngle(); };
    const TBarre& member = *Connection.GetBar(Q);
    if (Joint.ConnectionCount() == 1 && Connection.BarCount() == 1) {
        Bar.BarType = 4;
        Bar.Angle2 = a(Q) + kRightAngle;
    } else if (member.GetIsColumn()) {
        Bar.BarType = 3;
        if (Q + 1 >= Connection.BarCount())
            Bar.Angle2 = a(Q) + kRightAngle; // no member follows the column
        else
            Bar.Angle2 = FirstOfTwo ? a(Q) + a(Q + 1) : a(Q + 1) - a(Q);
    } else if (member.GetIsTransverse()) {
        Bar.BarType = 5;
        Bar.Angle2 = kRightAngle;
    } else if (FirstOfTwo) {
        Bar.BarType = 2;
        Bar.Angle2 = Q == 1 ? a(0) + a(1) : a(Q);
    } else {
        Bar.BarType = 1;
        Bar.Angle2 = Q == 1 ? a(1) - a(0) : a(Q);
    }
}

void SetMemberWelds(const TBarre& Member, int32_t ConnectionType, bool CompletelyDefined, TDLL_Welds& Welds)
{
    Welds.SetWeldsType(kWeldsCramp);
    if (!CompletelyDefined)
        return;
    const TGroupeSoudure& group = *Member.GetWeldGroup();
    const double flange = Member.GetWeldThroat1();
    const double web = Member.GetWeldThroat2();
    if (HasElement(Member, "TPlatDeFin")) {
        for (int32_t i : {1, 2, 3, 6, 7, 8})
            SetWeldThroat(Welds, i, flange);
        SetWeldFromGroup(Welds, 4, group, 1);
        SetWeldFromGroup(Welds, 5, group, 2);
    } else if (ConnectionType == 500 && !HasFlangeBoltedPlate(Member)) {
        SetWeldFromGroup(Welds, 1, group, 1);
        for (int32_t i : {2, 3, 6, 7})
            SetWeldThroat(Welds, i, flange);
        SetWeldThroat(Welds, 4, web);
        SetWeldThroat(Welds, 5, web);
        SetWeldFromGroup(Welds, 8, group, 2);
    } else {
        for (int32_t i = 1; i <= 8; ++i)
            SetWeldFromGroup(Welds, i, group, i);
    }
}

// One load entry per combination: set 0, and set 1 (the "_2" values) for a member that runs on through
// the joint.
void SetExchangeLoads(const std::vector<std::unique_ptr<TChargeBarre>>& Loads, bool SecondSet, TDLL_Bar& Bar)
{
    Bar.SetLoadCount(static_cast<int32_t>(Loads.size()));
    for (size_t j = 0; j < Loads.size(); ++j) {
        const TChargeBarre& l = *Loads[j];
        const int32_t index = static_cast<int32_t>(j) + 1;
        Bar.SetLoad(index, false, l.GetM(0), l.GetN(0), l.GetV(0), l.GetMo(0), l.GetVo(0));
        if (SecondSet)
            Bar.SetLoad(index, true, l.GetM(1), l.GetN(1), l.GetV(1), l.GetMo(1), l.GetVo(1));
    }
}

// A new exchange member appended to the connection, numbered within the joint.
TDLL_Bar& AddExchangeBar(TDLL_Connection& Out, int K, int Q)
{
    auto owned = std::make_unique<TDLL_Bar>();
    TDLL_Bar& bar = *owned;
    Out.AddBar(std::move(owned));
    bar.NodeNumber = 0;
    bar.ConnectionNumber = K;
    bar.BarNumber = Q;
    return bar;
}

void ConvertMemberToExchange(const TNoeud& Joint, const TConnexion& Connection, int K, int Q, bool FirstOfTwo,
                             int32_t ConnectionType, TDLL_Connection& Out)
{
    const TBarre& member = *Connection.GetBar(Q);
    TDLL_Bar& bar = AddExchangeBar(Out, K, Q);
    bar.WeakAxis = Connection.GetWeakAxis() && Q == 0 && Connection.BarCount() >= 2;
    bar.Angle1 = member.GetAngle();
    SetBarTypeAndAngle2(Joint, Connection, Q, FirstOfTwo, bar);
    bar.TubeOrientation = 0;
    bar.BarLength = member.GetLength() * 1000;
    bar.UpperBarLength = member.GetUpperLength() * 1000;
    bar.Eccentricity = member.GetEccentricity();
    bar.Gap = member.GetGap();
    if (bar.BarType == 1 || bar.BarType == 2) {
        bar.IsBeamWithPinnedConnection = member.GetPinnedBeam();
        bar.WithUpperCope = member.GetWithUpperCope();
        bar.LengthUpperCope = member.GetLengthUpperCope();
        bar.HeightUpperCope = member.GetHeightUpperCope();
        bar.RadiusUpperCope = member.GetRadiusUpperCope();
        bar.WithLowerCope = member.GetWithLowerCope();
        bar.LengthLowerCope = member.GetLengthLowerCope();
        bar.HeightLowerCope = member.GetHeightLowerCope();
        bar.RadiusLowerCope = member.GetRadiusLowerCope();
    }
    bar.FrictionCoefficient = member.GetFrictionCoefficient();
    ConvertMateriaalToMaterial(member.GetSection()->GetMaterial(), bar.GetMaterial());
    ConvertSectieToSection(*member.GetSection(), bar.GetSection());
    SetMemberWelds(member, ConnectionType, Joint.GetCompletelyDefined(), bar.GetWelds());

    SetExchangeLoads(member.GetLoads(), member.GetIsColumn() || member.GetIsTransverse(), bar);
    ConvertElementsToExchange(Joint, member, bar, FirstOfTwo);
}

void ConvertTubeToExchange(const TConnexion& Connection, int K, int T, TDLL_Connection& Out)
{
    const TTubeFC& tube = *Connection.GetTube(T);
    TDLL_Bar& bar = AddExchangeBar(Out, K, T);
    bar.WeakAxis = false;
    bar.BarType = T == 0 ? 6 : 7;
    bar.TubeOrientation = tube.GetTubeOrientation();
    bar.Angle1 = tube.GetAngle1();
    bar.Angle2 = tube.GetAngle2();
    bar.BarLength = tube.GetLength(); // already mm
    bar.UpperBarLength = 0;
    bar.Eccentricity = tube.GetEccentricity();
    bar.Gap = 0;
    ConvertMateriaalToMaterial(tube.GetSection()->GetMaterial(), bar.GetMaterial());
    ConvertSectieToSection(*tube.GetSection(), bar.GetSection());
    bar.GetWelds().SetWeldsType(kWeldsTube);
    SetWeldThroat(bar.GetWelds(), 1, tube.GetWeldThroat());

    bar.ClearLoads();
    SetExchangeLoads(tube.GetLoads(), false, bar);
}

// ---- back from the connection program

// Keys of the tube-result rows by load configuration (from 1) and the number of values per row.
struct TTubeKeys {
    int32_t ConnectionType;
    int32_t ValuesPerRow;
    std::initializer_list<int32_t> Keys;
};

const TTubeKeys kTubeKeys[] = {
    {601, 1, {1, 2}},
    {602, 1, {3, 4}},
    {603, 2, {11, 9, 10, 12, 15, 13, 14, 16}},
    {604, 3, {25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40}},
    {605, 2, {5, 7, 6, 8}},
    {608, 2, {5, 7, 6, 8}},
    {606, 4, {45, 46, 49, 50, 47, 48, 51, 52, 53, 54, 57, 58, 55, 56, 59, 60,
              61, 62, 65, 66, 63, 64, 67, 68, 69, 70, 73, 74, 71, 72, 75, 76}},
    {607, 2, {19, 17, 18, 20, 23, 21, 22, 24}},
    {615, 2, {41, 42, 43, 44}},
};

const TTubeKeys* FindTubeKeys(int32_t ConnectionType)
{
    for (const TTubeKeys& k : kTubeKeys)
        if (k.ConnectionType == ConnectionType)
            return &k;
    return nullptr;
}

int32_t ConnectionTypeCode(int32_t Type)
{
    switch (Type) {
    case 100: return 1;
    case 200: return 2;
    case 300: return 3;
    case 400: return 4;
    case 500: return 5;
    case 700: return 7;
    default: return Type >= 600 && Type <= 615 ? 6 : -1;
    }
}

// The returned joint must fit the sent one member for member: frame data come from there.
void CheckAgainstSentJoint(const TDLL_Node& Exchange, const TNoeud* Sent)
{
    const int sentConnections = Sent ? Sent->ConnectionCount() : 0;
    for (int32_t q = 0; q < Exchange.ConnectionCount(); ++q) {
        const TDLL_Connection& c = *Exchange.GetConnection(q);
        if (!Sent) {
            if (c.BarCount() > 0)
                throw EJointConversion("The returned joint has members but no joint was sent.");
            continue;
        }
        if (q >= sentConnections)
            throw EJointConversion("The returned joint has more connections than the joint sent.");
        const TConnexion& s = *Sent->GetConnection(q);
        const bool tube = IsTubeConnectionType(c.ConnectionType);
        const int available = tube ? s.TubeCount() : s.BarCount();
        if (c.BarCount() > available)
            throw EJointConversion(tube ? "The returned joint has more tube members than the joint sent."
                                        : "The returned joint has more members than the joint sent.");
    }
}

void TakeResults(const TDLL_Connection& In, TConnexion& C)
{
    const TDLL_ConnectionResults& r = In.GetResults();
    const int32_t type = r.GetResultsType();
    if (type == 1 || type == 2) {
        C.SetStiffnessPositive(r.GetPlasticStiffnessWithPositiveMoment());
        C.SetStiffnessNegative(r.GetPlasticStiffnessWithNegativeMoment());
        C.SetStiffnessClassPositive(r.GetStiffnessClassificationWithPositiveMoment());
        C.SetStiffnessClassNegative(r.GetStiffnessClassificationWithNegativeMoment());
        // Chosen later in the library and link windows.
        C.SetDesignStiffness(0);
        C.SetDesignStiffnessClass(0);
        C.SetMRdPositive(r.GetMpos());
        C.SetMRdNegative(r.GetMneg());
        C.SetNRdPositive(r.GetNPos());
        C.SetNRdNegative(r.GetNNeg());
        C.SetVRdPositive(r.GetVpos());
        C.SetVRdNegative(r.GetVNeg());
    }
    if (type == 2) {
        C.SetInteractionPointCount(r.MNTableCount());
        for (int32_t i = 0; i < r.MNTableCount(); ++i) {
            C.SetInteractionPointN(i, r.MNTableN(i));
            C.SetInteractionPointM(i, r.MNTableM(i));
        }
    }
    if (type == 3) {
        const TTubeKeys* keys = FindTubeKeys(In.ConnectionType);
        if (!keys)
            return;
        for (int32_t i = 0; i < r.HollowLoadCount(); ++i) {
            const int32_t configuration = r.LoadConfiguration(i);
            if (configuration >= 1 && configuration <= static_cast<int32_t>(keys->Keys.size()))
                C.SetTubeResistanceKey(i, keys->Keys.begin()[configuration - 1]);
            for (int32_t k = 0; k < keys->ValuesPerRow; ++k)
                C.SetTubeResistance(i, k, r.NormalForceOnDiagonal(configuration, k));
        }
    }
}

void ConvertTubeBack(const TDLL_Bar& In, const TDLL_Connection& Connection, int Q, int O, const TTubeFC& Sent,
                     TConnexion& C)
{
    auto tube = std::make_unique<TTubeFC>();
    tube->SetConnectionIndex(Q);
    tube->SetIndexInConnection(Sent.GetIndexInConnection());
    tube->SetFirstBar(Sent.GetFirstBar());
    tube->SetSecondBar(Sent.GetSecondBar());
    tube->GetSection()->Assign(Sent.GetSection());
    tube->SetRotated(Sent.GetRotated());
    tube->SetWeldThroat(WeldSizeFromExchange(In.GetWelds(), 1));
    tube->SetAngle1(In.Angle1);
    tube->SetAngle2(In.Angle2);
    tube->SetLength(In.BarLength);
    tube->SetEccentricity(In.Eccentricity);
    tube->SetTubeRole(O == 0 ? 1 : 2);
    tube->SetTubeOrientation(In.TubeOrientation);
    tube->SetTubeConnectionType(Connection.ConnectionType - 600);
    C.AddTube(std::move(tube));
}

bool HasExchangeElement(const TDLL_Bar& Bar, int32_t Type, int32_t Position)
{
    for (int32_t i = 1; i <= Bar.ElementCount(); ++i)
        if (Bar.GetElement(i)->GetElementType() == Type && (Position < -1 || Bar.GetElement(i)->GetPosition() == Position))
            return true;
    return false;
}

void ConvertMemberBack(const TDLL_Bar& In, const TDLL_Connection& Connection, int Q, const TBarre& Sent, TConnexion& C)
{
    auto owned = std::make_unique<TBarre>();
    TBarre& b = *owned;
    C.AddBar(std::move(owned));
    b.SetConnectionIndex(Q);
    b.SetFirstBar(Sent.GetFirstBar());
    b.SetSecondBar(Sent.GetSecondBar());
    b.GetSection()->Assign(Sent.GetSection());
    b.SetDirectionX(Sent.GetDirectionX());
    b.SetDirectionY(Sent.GetDirectionY());
    b.SetDirectionZ(Sent.GetDirectionZ());
    b.SetIsTransverse(In.BarType == 5);
    b.SetIsColumn(In.BarType == 3 || In.BarType == 4);
    b.SetAngle(In.Angle1);
    b.SetAngle2(In.Angle2);
    b.SetLength(In.BarLength / 1000);
    b.SetUpperLength(In.UpperBarLength / 1000);
    b.SetWeldThroat1(WeldSizeFromExchange(In.GetWelds(), 1));
    b.SetWeldThroat2(WeldSizeFromExchange(In.GetWelds(), 4));
    b.SetEccentricity(In.Eccentricity);
    b.SetGap(In.Gap);
    b.SetWithUpperCope(In.WithUpperCope);
    b.SetLengthUpperCope(In.LengthUpperCope);
    b.SetHeightUpperCope(In.HeightUpperCope);
    b.SetRadiusUpperCope(In.RadiusUpperCope);
    b.SetWithLowerCope(In.WithLowerCope);
    b.SetLengthLowerCope(In.LengthLowerCope);
    b.SetHeightLowerCope(In.HeightLowerCope);
    b.SetRadiusLowerCope(In.RadiusLowerCope);
    b.SetPinnedBeam(In.IsBeamWithPinnedConnection);
    b.SetFrictionCoefficient(In.FrictionCoefficient);

    // The inverse of the weld table on the way out: exactly the group welds it reads.
    TGroupeSoudure& group = *b.GetWeldGroup();
    group.SetWeldsType(4);
    constexpr int32_t kAnyPosition = -2;
    if (HasExchangeElement(In, 11, kAnyPosition)) {
        AddWeldFromExchange(group, In.GetWelds(), 4);
        AddWeldFromExchange(group, In.GetWelds(), 5);
    } else if (Connection.ConnectionType == 500 && !HasExchangeElement(In, 13, 1) && !HasExchangeElement(In, 13, 2)) {
        AddWeldFromExchange(group, In.GetWelds(), 1);
        AddWeldFromExchange(group, In.GetWelds(), 8);
    } else {
        for (int32_t i = 1; i <= 8; ++i)
            AddWeldFromExchange(group, In.GetWelds(), i);
    }
    ConvertExchangeElementsToPlates(In, Connection, b);
}

} // namespace

void ConvertJointToExchange(const TNoeud& Joint, TDLL_Node& Node)
{
    Node.NodeNumber = 1;
    DesignCodeOfJoint(Node.PriorityStandard, Node.SubCode);
    Node.NodeCompletelyDefined = Joint.GetCompletelyDefined();

    if (Joint.ConnectionCount() > 0) {
        const TConnexion& first = *Joint.GetConnection(0);
        if (first.BarCount() > 0)
            for (const auto& load : first.GetBar(0)->GetLoads())
                Node.AddCombinationName(load->GetCombinationName());
        if (first.TubeCount() > 0)
            for (const auto& load : first.GetTube(0)->GetLoads())
                Node.AddCombinationName(load->GetCombinationName());
    }

    for (int k = 0; k < Joint.ConnectionCount(); ++k) {
        const TConnexion& connection = *Joint.GetConnection(k);
        auto owned = std::make_unique<TDLL_Connection>();
        TDLL_Connection& out = *owned;
        Node.AddConnection(std::move(owned));
        out.Braced = false;
        out.NodeNumber = 0;
        out.ConnectionNumber = k;
        const bool firstOfTwo = k == 0 && Joint.ConnectionCount() == 2;
        out.ConnectionType = ConnectionTypeOf(Joint, connection);
        if (connection.GetLengthVariableSection() > -1) {
            out.ConnectionWithVariableSection = true;
            out.PossibleToChangeVariableSection = false;
            out.LengthVariableSection = connection.GetLengthVariableSection();
            out.AddedHeightVariableSection = connection.GetAddedHeightVariableSection();
            out.AddedLowerHeightVariableSection = connection.GetAddedHeightVariableSection();
        } else {
            out.ConnectionWithVariableSection = false;
            out.PossibleToChangeVariableSection = false;
            out.LengthVariableSection = kNoVariableSection;
            out.AddedHeightVariableSection = kNoVariableSection;
            out.AddedLowerHeightVariableSection = kNoVariableSection;
        }
        for (int q = 0; q < connection.BarCount(); ++q)
            ConvertMemberToExchange(Joint, connection, k, q, firstOfTwo, out.ConnectionType, out);
        for (int t = 0; t < connection.TubeCount(); ++t)
            ConvertTubeToExchange(connection, k, t, out);
    }
}

void ConvertExchangeToJoint(const TDLL_Node& Exchange, TNoeud& Joint, const TNoeud* SentJoint)
{
    CheckAgainstSentJoint(Exchange, SentJoint);

    Joint.SetCompletelyDefined(Exchange.NodeCompletelyDefined);
    if (SentJoint) {
        Joint.SetNodeNumber(SentJoint->GetNodeNumber());
        Joint.SetNodeType(SentJoint->GetNodeType());
        Joint.SetText(SentJoint->GetText());
    }
    if (Exchange.ConnectionCount() > 0) {
        const TDLL_Connection& first = *Exchange.GetConnection(0);
        Joint.SetColumnBase(first.ConnectionType == 400);
        Joint.SetTubular(IsTubeConnectionType(first.ConnectionType));
        Joint.SetWithResults(first.WithGeneralResults);
    }

    for (int32_t q = 0; q < Exchange.ConnectionCount(); ++q) {
        const TDLL_Connection& in = *Exchange.GetConnection(q);
        auto owned = std::make_unique<TConnexion>();
        TConnexion& c = *owned;
        Joint.AddConnection(std::move(owned));
        if (in.WithGeneralResults)
            TakeResults(in, c);

        const TConnexion* sent = SentJoint ? SentJoint->GetConnection(q) : nullptr;
        c.SetWithVariableSection(sent && sent->GetWithVariableSection());
        if (in.LengthVariableSection > -1) {
            c.SetAddedHeightVariableSection(in.AddedHeightVariableSection);
            c.SetLengthVariableSection(in.LengthVariableSection);
        } else {
            c.SetAddedHeightVariableSection(kNoVariableSection);
            c.SetLengthVariableSection(kNoVariableSection);
        }
        c.SetAddedLowerHeightVariableSection(kNoVariableSection);
        c.SetLowerLengthVariableSection(kNoVariableSection);
        c.SetWeakAxis(in.BarCount() > 0 && in.GetBar(0)->WeakAxis);
        c.SetConnectionType(ConnectionTypeCode(in.ConnectionType));

        // CheckAgainstSentJoint makes sure a member always has its sent twin.
        for (int32_t o = 0; o < in.BarCount(); ++o) {
            if (IsTubeConnectionType(in.ConnectionType))
                ConvertTubeBack(*in.GetBar(o), in, q, o, *sent->GetTube(o), c);
            else
                ConvertMemberBack(*in.GetBar(o), in, q, *sent->GetBar(o), c);
        }
    }
}

} // namespace veltrik
