// The calculation core: creation, the structure and load input, layouts, options, links and checks.

#include "analysis/TRekenhart.h"

#include <algorithm>
#include <stdexcept>

#include "analysis/TConstructieBalk.h"
#include "analysis/TKoppelVeer.h"
#include "analysis/TRaamwerkStaaf.h"
#include "analysis/TResultaten.h"
#include "analysis/TVakwerkStaaf.h"
#include "analysis/TVeerElement.h"
#include "base/LanguageTable.h"
#include "model/TCombinatie.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {
// A direction value that marks a fixed direction of AddSupport.
constexpr double kFixedMark = -1.0;
// The rigid link: section values, modulus and material of the very stiff frame bar.
constexpr double kLinkSectionValue = 100000.0;
constexpr double kLinkModulus = 100000.0;
constexpr double kLinkPoisson = 0.3;
constexpr double kLinkExpansion = 1.2e-5;
// A link has no mass: with its areas of 100000 even a specific weight of 0.0001 kN/m3 would put about a
// tonne per metre into the mass matrix of a modal run.
constexpr double kLinkWeight = 0.0;
// Released ends: the new node lies this fraction of the bar inside the given one.
constexpr double kReleaseNodeFraction = 1.0 / 10000.0;
// Millimetres per metre, for the eccentricities of AddFrameBar.
constexpr double kMillimetresPerMetre = 1000.0;
} // namespace

TLijnLast CopyLineLoadScaled(const TLijnLast& Source, double Factor)
{
    TLijnLast t = Source;
    for (double* v : {&t.QxA, &t.QxB, &t.QyA, &t.QyB, &t.QzA, &t.QzB, &t.T1, &t.T2, &t.T3})
        *v *= Factor;
    for (double& m : t.M)
        m *= Factor;
    return t;
}

TPuntLastopLijn CopyPointLoadScaled(const TPuntLastopLijn& Source, double Factor)
{
    TPuntLastopLijn t = Source;
    for (double* v : {&t.Fx, &t.Fy, &t.Fz, &t.Mx, &t.My, &t.Mz})
        *v *= Factor;
    return t;
}

TRekenhart::TRekenhart(int32_t LoadCaseCount, int32_t VariantCount)
{
    FOwnStatus = std::make_unique<TCalculationStatus>();
    FStatusWindow = StatusWindowMaker().MakeStatusWindow(*FOwnStatus);
    FOwnStatus->SetWindow(FStatusWindow.get());
    FStatus = FOwnStatus.get();

    FLoadCaseCount = std::max(0, LoadCaseCount);
    FVariantCount = VariantCount;
    FStoredCount = FLoadCaseCount;
    const size_t cases = static_cast<size_t>(FLoadCaseCount) + 2; // index 0 unused, 1..N + 1
    FCaseLayouts.assign(cases, {});
    FNodeForces.assign(cases, {});
    FLineLoads.assign(cases, {});
    FPointLoads.assign(cases, {});
    FModesPresent = ModelResults && ModelResults->DynamicResults().ModeCount() > 0;
}

TRekenhart::~TRekenhart()
{
    if (!FOwnStatus->IsForwardingToBendingLengthForm() && !FOwnStatus->IsForwardingToCalculationDlg() &&
        !FOwnStatus->IsHidden())
        FOwnStatus->HideWindow();
    FOwnStatus->ShowCollectedMessages();
}

// --- Input -----------------------------------------------------------------------------------------------

void TRekenhart::AddNode(double X, double Y, double Z, double Mass)
{
    auto node = std::make_unique<TKnoop>();
    node->X = X, node->Y = Y, node->Z = Z, node->Mass = Mass;
    node->Number = static_cast<int32_t>(FNodes.size()) + 1;
    node->Owner = this;
    FNodes.push_back(std::move(node));
}

int32_t TRekenhart::AppendCreatedNode(const TVec3& P)
{
    AddNode(P.X, P.Y, P.Z, 0.0);
    FCreatedNodes.push_back(NodeCount());
    if (std::any_of(FHeldFreedoms.begin(), FHeldFreedoms.end(), [](bool held) { return held; })) {
        std::array<double, 6> s{};
        for (size_t d = 0; d < s.size(); ++d)
            s[d] = FHeldFreedoms[d] ? kFixedMark : 0.0;
        AddSupport(NodeCount(), false, s[0], s[1], s[2], s[3], s[4], s[5], false);
    }
    return NodeCount();
}

void TRekenhart::AddEdge(int32_t NodeA, int32_t NodeB)
{
    FEdges.push_back({NodeA, NodeB});
}

void TRekenhart::AddNodeForce(int32_t Node, int32_t LoadCase, double FX, double FY, double FZ, double MX, double MY,
                              double MZ, double UX, double UY, double UZ)
{
    CaseList(FNodeForces, LoadCase).push_back({Node, FX, FY, FZ, MX, MY, MZ, UX, UY, UZ});
}

void TRekenhart::AddLineLoad(int32_t Element, int32_t LoadCase, uint8_t Kind, double a, double b, double qxA,
                             double qxB, double qyA, double qyB, double qzA, double qzB,
                             const std::array<double, 6>& Moments)
{
    TLijnLast load;
    load.Element = Element, load.Kind = Kind, load.a = a, load.b = b;
    load.QxA = qxA, load.QxB = qxB, load.QyA = qyA, load.QyB = qyB, load.QzA = qzA, load.QzB = qzB;
    load.M = Moments;
    if (LoadCase == 1) {
        // The self weight of an eccentric bar: the y load acting at the offset adds a distributed moment.
        const TConstructieBalk& e = LoadElement(Element);
        if (e.OffsetX[0] != 0.0)
            load.M[2] = e.OffsetX[0] * qyA;
        if (e.OffsetX[1] != 0.0)
            load.M[5] = e.OffsetX[1] * qyB;
        if (e.OffsetZ[0] != 0.0)
            load.M[0] = -e.OffsetZ[0] * qyA;
        if (e.OffsetZ[1] != 0.0)
            load.M[3] = -e.OffsetZ[1] * qyB;
    }
    CaseList(FLineLoads, LoadCase).push_back(load);
}

void TRekenhart::AddTemperatureLoad(int32_t Element, int32_t Case, double T1, double T2, double T3)
{
    TLijnLast load;
    load.Element = Element, load.Kind = 1, load.T1 = T1, load.T2 = T2, load.T3 = T3;
    CaseList(FLineLoads, Case).push_back(load);
}

void TRekenhart::AddPointLoadOnBar(int32_t Element, int32_t LoadCase, uint8_t Kind, double x1, double x2, double x3,
                                   double Fx, double Fy, double Fz, double Mx, double My, double Mz)
{
    CaseList(FPointLoads, LoadCase).push_back({Element, Kind, x1, Fx, x2, Fy, x3, Fz, Mx, My, Mz});
}

void TRekenhart::AddSupport(int32_t Node, bool NoUplift, double X, double Y, double Z, double RX, double RY, double RZ,
                            bool NoPressure)
{
    auto support = std::make_unique<TRandvoorwaarde>(Node, FLoadCaseCount);
    const std::array<double, 6> values{X, Y, Z, RX, RY, RZ};
    bool any = false;
    for (int d = 0; d < TRandvoorwaarde::DirectionCount; ++d) {
        if (values[d] == kFixedMark) {
            support->Supported[d] = true;
        } else if (values[d] > 0.0) {
            support->Supported[d] = true;
            support->GivenSpring[d] = values[d];
        }
        any = any || support->Supported[d];
    }
    if (support->Supported[1]) {
        support->NoUplift = NoUplift;
        support->NoPressure = NoPressure;
    }
    if (any)
        FSupports.push_back(std::move(support));
}

void TRekenhart::FixUnconnectedNodes()
{
    std::vector<bool> used(FNodes.size(), false);
    for (const auto* list : {&FElements, &FSecondElements})
        for (const auto& e : *list) {
            used[NodeNumber(e->NodeA) - 1] = true;
            used[NodeNumber(e->NodeB) - 1] = true;
        }
    for (int32_t n = NodeCount(); n >= 1; --n)
        if (!used[n - 1])
            AddSupport(n, false, kFixedMark, kFixedMark, kFixedMark, kFixedMark, kFixedMark, kFixedMark, false);
}

void TRekenhart::AddFrameBar(int32_t StartNode, int32_t EndNode, double Angle, double e1, double e2,
                             const TBarSection& S, bool ReleasedStart, const std::array<double, 6>& SpringsStart,
                             bool ReleasedEnd, const std::array<double, 6>& SpringsEnd, int32_t& StartOut,
                             int32_t& EndOut, const TVec3& Orientation)
{
    if (S.IyStart == 0 && S.IyEnd == 0 && S.IzStart == 0 && S.IzEnd == 0 && S.ItStart == 0 && S.ItEnd == 0)
        return;
    StartOut = StartNode;
    EndOut = EndNode;
    const TVec3 start = NodePoint(StartNode), end = NodePoint(EndNode);
    if (ReleasedStart)
        StartOut = AppendCreatedNode(start + (end - start) * kReleaseNodeFraction);
    if (ReleasedEnd)
        EndOut = AppendCreatedNode(end - (end - start) * kReleaseNodeFraction);
    const int32_t barStart = StartOut, barEnd = EndOut;

    const double density = S.Weight / GravityAcceleration;
    const double G = S.E / (2.0 * (1.0 + S.Nu));
    auto makeBar = [&](int32_t a, int32_t b, const TVec3& orientation) {
        return std::make_unique<TRaamwerkStaaf>(FNodes[a - 1].get(), FNodes[b - 1].get(), orientation, Angle,
                                                e1 / kMillimetresPerMetre, e2 / kMillimetresPerMetre, S.AStart, S.AEnd,
                                                S.IyStart, S.IyEnd, S.IzStart, S.IzEnd, S.ItStart, S.ItEnd, S.E, G,
                                                S.Alpha, density, S.WyStart, S.WyStart2, S.WyEnd, S.WyEnd2, S.WzStart,
                                                S.WzStart2, S.WzEnd, S.WzEnd2, FLoadCaseCount);
    };

    TRaamwerkStaaf* last = nullptr;
    double rigid = 0.0;
    if (!(FDynamic && FPiecesPerBar == PiecesPerSplitBar)) {
        // The orientation point is given relative to the start node: keep its absolute position.
        const TVec3 shift = NodePoint(StartOut) - start;
        auto bar = makeBar(StartOut, EndOut, Orientation - shift);
        bar->StiffnessMatrix(true);
        rigid = RigidEndSpringFactor * bar->MaxStiffnessDiagonal();
        last = bar.get();
        AppendElement(std::move(bar), false);
    } else {
        const TVec3 p0 = NodePoint(StartOut), p1 = NodePoint(EndOut);
        std::array<int32_t, PiecesPerSplitBar + 1> nodes{};
        nodes[0] = StartOut;
        nodes[PiecesPerSplitBar] = EndOut;
        for (int k = 1; k < PiecesPerSplitBar; ++k)
            nodes[k] = AppendCreatedNode(p0 + (p1 - p0) * (static_cast<double>(k) / PiecesPerSplitBar));
        std::array<int32_t, PiecesPerSplitBar> row{};
        TRaamwerkStaaf* first = nullptr;
        double largest = 0.0;
        for (int k = 0; k < PiecesPerSplitBar; ++k) {
            auto piece = makeBar(nodes[k], nodes[k + 1], Orientation);
            piece->StiffnessMatrix(true);
            largest = std::max(largest, piece->MaxStiffnessDiagonal());
            last = piece.get();
            if (k == 0) {
                first = piece.get();
                AppendElement(std::move(piece), false);
                row[0] = ElementCount();
            } else {
                first->Pieces.push_back(piece.get());
                AddEdge(nodes[k], nodes[k + 1]);
                AppendElement(std::move(piece), true);
                row[k] = SecondElementCount();
            }
        }
        FSplitMap.push_back(row);
        FSplitRowOfElement.emplace(row[0], static_cast<int32_t>(FSplitMap.size()));
        EndOut = nodes[1];
        rigid = RigidEndSpringFactor * largest;
    }

    auto addReleaseSpring = [&](int32_t a, int32_t b, const std::array<double, 6>& k, bool atStart) {
        std::array<double, 6> s{};
        for (int d = 0; d < 6; ++d)
            s[d] = k[d] == kFixedMark ? rigid : k[d];
        auto spring = std::make_unique<TVeerElement>(FNodes[a - 1].get(), FNodes[b - 1].get(), s[0], s[1], s[2], s[3],
                                                     s[4], s[5], FLoadCaseCount, Orientation, Angle);
        spring->AreaStart = spring->AreaEnd = atStart ? S.AStart : S.AEnd;
        spring->InertiaYStart = spring->InertiaYEnd = atStart ? S.IyStart : S.IyEnd;
        spring->InertiaZStart = spring->InertiaZEnd = atStart ? S.IzStart : S.IzEnd;
        spring->TorsionStart = spring->TorsionEnd = atStart ? S.ItStart : S.ItEnd;
        spring->Density = density;
        AddEdge(a, b);
        TVeerElement* raw = spring.get();
        AppendElement(std::move(spring), true);
        return raw;
    };
    if (ReleasedStart)
        last->StartSpring = addReleaseSpring(StartNode, barStart, SpringsStart, true);
    if (ReleasedEnd)
        last->EndSpring = addReleaseSpring(barEnd, EndNode, SpringsEnd, false);
}

void TRekenhart::AddTrussBar(int32_t StartNode, int32_t EndNode, double Angle, const TBarSection& S, bool TensionOnly,
                             int32_t& StartOut, int32_t& EndOut, const TVec3& Orientation)
{
    if (S.AStart == 0 && S.AEnd == 0 && S.IyStart == 0 && S.IyEnd == 0 && S.IzStart == 0 && S.IzEnd == 0)
        return;
    StartOut = StartNode;
    EndOut = EndNode;
    if (StartNode < 1 || StartNode > NodeCount() || EndNode < 1 || EndNode > NodeCount())
        throw std::out_of_range("truss bar node out of range");
    auto bar = std::make_unique<TVakwerkStaaf>(FNodes[StartNode - 1].get(), FNodes[EndNode - 1].get(), Orientation,
                                               Angle, S.AStart, S.AEnd, S.IyStart, S.IyEnd, S.IzStart, S.IzEnd,
                                               S.ItStart, S.ItEnd, S.WyStart, S.WyStart2, S.WyEnd, S.WyEnd2, S.WzStart,
                                               S.WzStart2, S.WzEnd, S.WzEnd2, S.E, S.E / (2.0 * (1.0 + S.Nu)), S.Alpha,
                                               S.Weight / GravityAcceleration, TensionOnly, FLoadCaseCount);
    AppendElement(std::move(bar), false);
}

void TRekenhart::AddSpring(int32_t NodeA, int32_t NodeB, const std::array<bool, 6>& Flags)
{
    if (NodeA < 1 || NodeA > NodeCount() || NodeB < 1 || NodeB > NodeCount())
        return;
    // The flags name the model's axes, not the pair's: the coupling keeps the pair moving as one rigid body
    // in those freedoms (TKoppelVeer), at the coupling stiffness in each relation.
    auto spring = std::make_unique<TKoppelVeer>(FNodes[NodeA - 1].get(), FNodes[NodeB - 1].get(), Flags,
                                                CouplingSpringStiffness, FLoadCaseCount + 1);
    AppendElement(std::move(spring), true);
    AddEdge(NodeA, NodeB);
}

void TRekenhart::AddRigidLink(int32_t NodeA, int32_t NodeB)
{
    TBarSection s;
    s.AStart = s.AEnd = s.IyStart = s.IyEnd = s.IzStart = s.IzEnd = s.ItStart = s.ItEnd = kLinkSectionValue;
    s.WyStart = s.WyStart2 = s.WyEnd = s.WyEnd2 = s.WzStart = s.WzStart2 = s.WzEnd = s.WzEnd2 = kLinkSectionValue;
    s.E = kLinkModulus, s.Nu = kLinkPoisson, s.Alpha = kLinkExpansion, s.Weight = kLinkWeight;
    const std::array<double, 6> rigid{kFixedMark, kFixedMark, kFixedMark, kFixedMark, kFixedMark, kFixedMark};
    int32_t startOut = NodeA, endOut = NodeB;
    AddFrameBar(NodeA, NodeB, 0.0, 0.0, 0.0, s, false, rigid, false, rigid, startOut, endOut, TVec3{});
    AddEdge(startOut, endOut);
}

void TRekenhart::AppendElement(std::unique_ptr<TConstructieBalk> Element, bool Second)
{
    (Second ? FSecondElements : FElements).push_back(std::move(Element));
}

TVec3 TRekenhart::NodePoint(int32_t Node) const
{
    if (Node < 1 || Node > NodeCount())
        throw std::out_of_range("node out of range");
    const TKnoop& n = *FNodes[Node - 1];
    return {n.X, n.Y, n.Z};
}

TConstructieBalk& TRekenhart::ElementAt(int32_t Element) const
{
    if (Element < 1 || Element > ElementCount())
        throw std::out_of_range("element out of range");
    return *FElements[Element - 1];
}

TConstructieBalk& TRekenhart::LoadElement(int32_t Number) const
{
    if (Number >= 1)
        return ElementAt(Number);
    const int32_t position = -Number - 1;
    if (position >= SecondElementCount())
        throw std::out_of_range("element out of range");
    return *FSecondElements[position];
}

void TRekenhart::AddCombination(const TCombinatie& Combination)
{
    if (Combination.Kind == ckDynamic)
        return;
    auto copy = std::make_unique<TCombinatie>();
    copy->Assign(Combination);
    FCombinations.push_back(std::move(copy));
}

void TRekenhart::ClearExpandedFlags()
{
    for (auto& c : FCombinations)
        c->SubCaseExpanded.fill(0);
}

void TRekenhart::SetImperfection(bool Flag, double FX, double FZ)
{
    FImperfection = Flag;
    FImperfectionX = FX;
    FImperfectionZ = FZ;
}

void TRekenhart::SetSplitBars(bool Flag)
{
    FSplitBars = Flag;
    FPiecesPerBar = Flag ? PiecesPerSplitBar : 1;
}

bool TRekenhart::AllElementsHaveLength() const
{
    return std::all_of(FElements.begin(), FElements.end(), [](const auto& e) { return e->Length != 0.0; });
}

bool TRekenhart::AllElementsHaveStiffness() const
{
    return std::all_of(FElements.begin(), FElements.end(), [](const auto& e) { return e->HasStiffness(); });
}

// --- Layouts ---------------------------------------------------------------------------------------------

std::string TRekenhart::CoreText(int Number) const
{
    return GetLanguageText(0, Number, CurrentLanguage);
}

void TRekenhart::ShowCoreMessage(int Number, const std::string& Text) const
{
    ShowMessageBox(Text, "Veltrik", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, Number);
}

void TRekenhart::SetLoadCaseLayout(int32_t Case, const TLayoutBelastingsGeval& Layout)
{
    if (Case < 1 || Case > FLoadCaseCount + 1) {
        ShowCoreMessage(MsgIndexOutOfRange, CoreText(MsgIndexOutOfRange));
        return;
    }
    FCaseLayouts[Case] = Layout;
}

TLayoutBelastingsGeval TRekenhart::GetLoadCaseLayout(int32_t Case) const
{
    if (Case < 1 || Case > FLoadCaseCount + 1)
        throw std::out_of_range(CoreText(MsgIndexOutOfRange));
    return FCaseLayouts[Case];
}

void TRekenhart::SetLoadGroupLayout(int32_t Group, const TLayoutBelastingsGroep& Layout)
{
    if (Group < 0 || Group >= CoreLoadGroupCount) {
        ShowCoreMessage(MsgIndexOutOfRange, CoreText(MsgIndexOutOfRange));
        return;
    }
    FGroupLayouts[Group] = Layout;
}

TLayoutBelastingsGroep TRekenhart::GetLoadGroupLayout(int32_t Group) const
{
    if (Group < 0 || Group >= CoreLoadGroupCount)
        throw std::out_of_range(CoreText(MsgIndexOutOfRange));
    return FGroupLayouts[Group];
}

std::unique_ptr<TLastenSetList> TRekenhart::BuildLoadSets(int32_t Group, double X, double Y) const
{
    // More on/off patterns than this are refused by the driver before the core sees them.
    constexpr int32_t kMostPatternDigits = 30;
    auto sets = std::make_unique<TLastenSetList>();
    const TLayoutBelastingsGroep& g = FGroupLayouts.at(static_cast<size_t>(Group));
    const int32_t n = g.CaseCount;
    if (n <= 0)
        return sets;
    if (g.Kind == gkEachAlone) {
        for (int32_t k = 1; k <= n; ++k) {
            sets->emplace_back(Group, n);
            sets->back().SetFactor(k, X);
        }
        return sets;
    }
    if (X != Y && n > kMostPatternDigits)
        return sets;
    if (X == Y) {
        sets->emplace_back(Group, n);
        for (int32_t k = 1; k <= n; ++k)
            sets->back().SetFactor(k, Y);
        return sets;
    }
    const uint32_t patterns = 1u << n;
    sets->reserve(patterns);
    for (uint32_t counter = 0; counter < patterns; ++counter) {
        sets->emplace_back(Group, n);
        for (int32_t k = 1; k <= n; ++k)
            sets->back().SetFactor(k, (counter >> (k - 1)) & 1u ? Y : X);
    }
    return sets;
}

} // namespace veltrik
