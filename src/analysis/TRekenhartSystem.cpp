// The calculation core: node renumbering, half-bandwidth, assembly of the stiffness system with its
// penalty supports and load columns, and the steps that restore the first-order system between load
// cases.

#include "analysis/TRekenhart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/BandCholesky.h"
#include "analysis/BandRows.h"
#include "analysis/TConstructieBalk.h"
#include "analysis/TMatrix1212.h"
#include "analysis/TRaamwerkStaaf.h"
#include "analysis/TResultaten.h"
#include "analysis/TVakwerkStaaf.h"

namespace veltrik {

namespace {
// Load cases carrying the effective load of a unit ground acceleration are recognised by this name; the
// direction number follows at character 35 (1-based).
const char* const kQuasiStaticName = "Quasi Statische Correctie Richting";
constexpr size_t kQuasiStaticDirectionAt = 34; // 0-based
constexpr size_t kQuasiStaticDirectionLength = 10;
} // namespace

// --- Renumbering -------------------------------------------------------------------------------------

void TRekenhart::RenumberNodes()
{
    // Breadth first over the edges. The neighbours of a node are listed in the order of the edges, each
    // edge (a, b) giving b to a's list and then a to b's, so a walk over a node's list meets its
    // neighbours exactly as a walk over the whole edge list would.
    const int32_t n = NodeCount();
    std::vector<int32_t> start(static_cast<size_t>(n) + 1, 0), next;
    for (const TZijde& e : FEdges) {
        if (e.NodeA >= 1 && e.NodeA <= n)
            ++start[e.NodeA];
        if (e.NodeB >= 1 && e.NodeB <= n)
            ++start[e.NodeB];
    }
    for (int32_t i = 1; i <= n; ++i)
        start[i] += start[i - 1];
    std::vector<int32_t> fill(start.begin(), start.end() - 1);
    std::vector<int32_t> adjacent(static_cast<size_t>(start[n]));
    for (const TZijde& e : FEdges) {
        const bool aIn = e.NodeA >= 1 && e.NodeA <= n, bIn = e.NodeB >= 1 && e.NodeB <= n;
        if (aIn && bIn) {
            adjacent[fill[e.NodeA - 1]++] = e.NodeB;
            adjacent[fill[e.NodeB - 1]++] = e.NodeA;
        } else {
            // An edge to a node outside the list numbers nothing; keep the slot harmless.
            if (aIn)
                adjacent[fill[e.NodeA - 1]++] = 0;
            if (bIn)
                adjacent[fill[e.NodeB - 1]++] = 0;
        }
    }

    FPosition.assign(static_cast<size_t>(n), 0);
    FOrder.clear();
    FOrder.reserve(static_cast<size_t>(n));
    auto place = [&](int32_t node) {
        FOrder.push_back(node);
        FPosition[node - 1] = static_cast<int32_t>(FOrder.size());
    };
    if (n == 0)
        return;
    std::vector<int32_t> queue;
    queue.reserve(static_cast<size_t>(n) * 2);
    size_t head = 0;
    int32_t scan = 1;
    place(1);
    queue.push_back(1);
    for (int32_t pass = 0; pass < n; ++pass) {
        if (head == queue.size()) {
            // A node of a part not reached yet: queued without a position.
            while (scan <= n && FPosition[scan - 1] != 0)
                ++scan;
            if (scan > n)
                break;
            queue.push_back(scan);
        }
        const int32_t c = queue[head++];
        for (int32_t k = start[c - 1]; k < start[c]; ++k) {
            const int32_t other = adjacent[k];
            if (other != 0 && FPosition[other - 1] == 0) {
                place(other);
                queue.push_back(other);
            }
        }
    }
    for (int32_t node = 1; node <= n; ++node)
        if (FPosition[node - 1] == 0)
            place(node);
}

void TRekenhart::ComputeBandwidth()
{
    int32_t w = 1;
    for (const auto* list : {&FElements, &FSecondElements})
        for (const auto& e : *list) {
            const int32_t p = FPosition[NodeNumber(e->NodeA) - 1] - 1, q = FPosition[NodeNumber(e->NodeB) - 1] - 1;
            w = std::max(w, 6 * std::abs(q - p) + 5);
        }
    FBandWidth = w + 1;
}

std::array<int32_t, 12> TRekenhart::ElementEquations(const TConstructieBalk& Element) const
{
    std::array<int32_t, 12> eq{};
    const int32_t a = NodeNumber(Element.NodeA), b = NodeNumber(Element.NodeB);
    for (int d = 1; d <= 6; ++d) {
        eq[d - 1] = DofIndex(a, d);
        eq[d + 5] = DofIndex(b, d);
    }
    return eq;
}

void TRekenhart::AssembleElementMatrix(TSymmmMatrix& System, const TMatrix1212& Me, const std::array<int32_t, 12>& Eq)
{
    // The band keeps a symmetric pair once: the upper triangle of Me adds the whole matrix.
    for (int i = 1; i <= 12; ++i)
        for (int j = i; j <= 12; ++j) {
            const double v = Me.At(i, j);
            if (v != 0.0)
                System.AddValue(Eq[i - 1], Eq[j - 1], v);
        }
}

std::vector<std::array<int32_t, 2>> TRekenhart::NodeCouples(bool MassOnly) const
{
    std::vector<std::array<int32_t, 2>> couples;
    couples.reserve(FElements.size() + FSecondElements.size());
    for (const auto* list : {&FElements, &FSecondElements})
        for (const auto& e : *list)
            if (list == &FElements || !MassOnly || e->Kind() != TElementKind::ekSpring)
                couples.push_back({FPosition[NodeNumber(e->NodeA) - 1], FPosition[NodeNumber(e->NodeB) - 1]});
    return couples;
}

std::shared_ptr<TBandRows> TRekenhart::StiffnessRowsOfBand()
{
    // Every entry of K off the diagonal comes from an element, so the couples of the elements' nodes hold
    // all of them: only those places of the band are read.
    auto rows = std::make_shared<TBandRows>();
    rows->LayoutNodeBlocks(NodeCount(), NodeCouples(false));
    rows->TakeFromBand(FSystem);
    return rows;
}

bool TRekenhart::SizeStiffnessSystem()
{
    const int32_t rows = 6 * NodeCount();
    if (!FSystem.SetSize(rows, FBandWidth, FLoadCaseCount + 1))
        return false;
    FSystem.Clear(1, FLoadCaseCount + 1);
    FStiffnessReleased = false;
    FStiffnessRows.reset();
    FMassRows.reset();
    return true;
}

// --- Supports --------------------------------------------------------------------------------------------

void TRekenhart::IndexSupports() const
{
    if (FSupportOfNode.size() < FNodes.size())
        FSupportOfNode.resize(FNodes.size(), nullptr);
    for (; FIndexedSupports < FSupports.size(); ++FIndexedSupports) {
        TRandvoorwaarde* s = FSupports[FIndexedSupports].get();
        if (s->Node >= 1 && s->Node <= static_cast<int32_t>(FSupportOfNode.size()) && !FSupportOfNode[s->Node - 1])
            FSupportOfNode[s->Node - 1] = s;
    }
}

TRandvoorwaarde* TRekenhart::FindSupport(int32_t Node) const
{
    IndexSupports();
    if (Node < 1 || Node > static_cast<int32_t>(FSupportOfNode.size()))
        return nullptr;
    return FSupportOfNode[Node - 1];
}

// --- Assembly ----------------------------------------------------------------------------------------------

void TRekenhart::AddToRhs(const TConstructieBalk& Element, int32_t Case, const std::array<double, 12>& F)
{
    const std::array<int32_t, 12> eq = ElementEquations(Element);
    for (int i = 0; i < 12; ++i)
        if (F[i] != 0.0)
            FSystem.SetRhs(eq[i], Case, FSystem.GetRhs(eq[i], Case) + F[i]);
}

void TRekenhart::ApplyLineLoad(TConstructieBalk& Element, int32_t Case, const TLijnLast& Load,
                               std::array<double, 12>& F)
{
    TLineLoadValues v;
    v.StartOffset = Load.a, v.EndOffset = Load.b;
    v.QxStart = Load.QxA, v.QxEnd = Load.QxB, v.QyStart = Load.QyA, v.QyEnd = Load.QyB;
    v.QzStart = Load.QzA, v.QzEnd = Load.QzB;
    v.TemperatureChange = Load.T1, v.TemperatureDifferenceZ = Load.T2, v.TemperatureDifferenceY = Load.T3;
    v.MomentStart = {Load.M[0], Load.M[1], Load.M[2]};
    v.MomentEnd = {Load.M[3], Load.M[4], Load.M[5]};
    F.fill(0.0);
    Element.LineLoadVector(Case, Load.Kind, v, F);
}

void TRekenhart::ApplyPointLoad(TConstructieBalk& Element, int32_t Case, const TPuntLastopLijn& Load,
                                std::array<double, 12>& F)
{
    TPointLoadValues v;
    v.X1 = Load.x1, v.X2 = Load.x2, v.X3 = Load.x3;
    v.Fx = Load.Fx, v.Fy = Load.Fy, v.Fz = Load.Fz, v.Mx = Load.Mx, v.My = Load.My, v.Mz = Load.Mz;
    F.fill(0.0);
    Element.PointLoadVector(Case, Load.Kind, v, F);
}

void TRekenhart::AssembleLoadCase(int32_t c)
{
    std::array<double, 12> F{};
    for (const TKnoopKracht& f : FNodeForces[c]) {
        const std::array<double, 6> v{f.FX, f.FY, f.FZ, f.MX, f.MY, f.MZ};
        for (int d = 0; d < 6; ++d)
            if (v[d] != 0.0) {
                const int32_t i = DofIndex(f.Node, d + 1);
                FSystem.SetRhs(i, c, FSystem.GetRhs(i, c) + v[d]);
            }
    }
    const std::string& name = FCaseLayouts[c].Name;
    if (name.find(kQuasiStaticName) != std::string::npos) {
        std::string digits = name.size() > kQuasiStaticDirectionAt
                                 ? name.substr(kQuasiStaticDirectionAt, kQuasiStaticDirectionLength)
                                 : std::string();
        const int32_t direction = std::stoi(digits); // throws on a name without a number
        const TResultatenDynamischeBerekening* dynamic = ModelResults ? &ModelResults->DynamicResults() : nullptr;
        for (int32_t r = 1; r <= FSystem.RowCount(); ++r)
            FSystem.SetRhs(r, c, dynamic ? dynamic->GetLoadVectorValue(direction, r) : 0.0);
    }
    // A load case on every bar of a large frame takes a while, the more so in the first run, when the span
    // lines' memory is new: the window gets its events between whole loads.
    size_t loads = 0;
    for (const TLijnLast& load : FLineLoads[c]) {
        TConstructieBalk& e = LoadElement(load.Element);
        ApplyLineLoad(e, c, load, F);
        AddToRhs(e, c, F);
        PassEventsWhenDue(++loads);
    }
    for (const TPuntLastopLijn& load : FPointLoads[c]) {
        TConstructieBalk& e = ElementAt(load.Element);
        ApplyPointLoad(e, c, load, F);
        AddToRhs(e, c, F);
        PassEventsWhenDue(++loads);
    }
}

void TRekenhart::PassEventsWhenDue(size_t Item)
{
    constexpr size_t kItemsPerClockLook = 64;
    if (Item % kItemsPerClockLook != 0)
        return;
    // A caller with its own progress or a hidden status keeps to its own rhythm: it may hold data that an
    // event must not see.
    if (FStatus != FOwnStatus.get() || FOwnStatus->IsHidden() || FOwnStatus->IsForwardingToBendingLengthForm() ||
        FOwnStatus->IsForwardingToCalculationDlg())
        return;
    const auto now = std::chrono::steady_clock::now();
    if (std::chrono::duration<double>(now - FLastEventPass).count() < CheckpointIntervalSeconds)
        return;
    FLastEventPass = now;
    FStatus->ProcessEvents();
}

bool TRekenhart::AssembleSystem()
{
    FStatus->SetText(TStatusItem::StatusLabel, CoreText(MsgAssemblingSystem));
    CopyLineLoadsToPieces();

    // M goes straight into its non-zero rows: a band of it would be almost all zeros.
    auto carriesMass = [](const TConstructieBalk& e) { return e.Kind() != TElementKind::ekSpring; };
    TBandRows* mass = nullptr;
    if (FDynamic) {
        FMassRows = std::make_shared<TBandRows>();
        FMassRows->LayoutNodeBlocks(NodeCount(), NodeCouples(true));
        mass = FMassRows.get();
    }
    FSystem.TouchBand([this] { PassEventsWhenDue(); });
    // A large structure takes a good part of a second: the window gets its events on the way.
    for (size_t k = 0; k < FElements.size(); ++k) {
        const auto& e = FElements[k];
        if (mass)
            mass->AddElementMatrix(e->MassMatrix(1), ElementEquations(*e));
        AssembleElementMatrix(FSystem, e->StiffnessMatrix(true), ElementEquations(*e));
        PassEventsWhenDue(k);
    }
    for (size_t k = 0; k < FSecondElements.size(); ++k) {
        const auto& e = FSecondElements[k];
        if (mass && carriesMass(*e))
            mass->AddElementMatrix(e->MassMatrix(1), ElementEquations(*e));
        AssembleElementMatrix(FSystem, e->StiffnessMatrix(true), ElementEquations(*e));
        PassEventsWhenDue(k);
    }
    if (mass) {
        for (int32_t node = 1; node <= NodeCount(); ++node) {
            const double m = FNodes[node - 1]->Mass;
            if (m <= 0.0)
                continue;
            for (int d = 1; d <= 3; ++d) {
                const int32_t i = DofIndex(node, d);
                mass->Add(i, i, m / 1000.0); // kg to tonnes
            }
        }
        mass->DropZeros();
    }

    // The penalty of a fixed direction: far above every stiffness of the structure.
    double largest = 0.0;
    for (int32_t i = 1; i <= FSystem.RowCount(); ++i)
        largest = std::max(largest, std::fabs(FSystem.GetValue(i, i)));
    FPenalty = PenaltyFactor * largest;

    PassEventsWhenDue();
    for (int32_t c = 1; c <= FLoadCaseCount; ++c) {
        AssembleLoadCase(c);
        PassEventsWhenDue();
    }

    for (const auto& s : FSupports)
        for (int d = 0; d < TRandvoorwaarde::DirectionCount; ++d) {
            if (!s->Supported[d])
                continue;
            const int32_t i = DofIndex(s->Node, d + 1);
            if (d < 3)
                s->SavedDiagonal[d] = FSystem.GetValue(i, i);
            const double k = s->GivenSpring[d] != 0.0 ? s->GivenSpring[d] : FPenalty;
            FSystem.SetValue(i, i, FSystem.GetValue(i, i) + k);
            for (int32_t c = 1; c <= FLoadCaseCount + 1; ++c)
                s->SetStiffness(d, c, k);
        }

    // Prescribed translations. A fixed direction becomes a stiff spring whose base moves by u; a sprung
    // direction keeps its spring and its base moves by u (a settlement under the spring), so its reaction
    // is s (u_node - u).
    for (int32_t c = 1; c <= FLoadCaseCount; ++c)
        for (const TKnoopKracht& f : FNodeForces[c]) {
            TRandvoorwaarde* s = FindSupport(f.Node);
            if (!s)
                continue;
            const std::array<double, 3> u{f.UX, f.UY, f.UZ};
            for (int d = 0; d < 3; ++d) {
                if (!s->Supported[d] || u[d] == 0.0)
                    continue;
                const int32_t i = DofIndex(f.Node, d + 1);
                double k = s->GivenSpring[d];
                if (k == 0.0) {
                    k = FPenalty / PrescribedTranslationDivisor;
                    FSystem.SetValue(i, i, k + s->SavedDiagonal[d]);
                    for (int32_t cc = 1; cc <= FLoadCaseCount + 1; ++cc)
                        s->SetStiffness(d, cc, k);
                }
                FSystem.SetRhs(i, c, FSystem.GetRhs(i, c) + k * u[d]);
                s->SetPrescribedForce(d, c, s->GetPrescribedForce(d, c) + k * u[d]);
            }
        }
    return true;
}

// --- Links and restore steps ---------------------------------------------------------------------------

bool TRekenhart::FindPieceGroup(int32_t Element, int32_t& Row) const
{
    const auto found = FSplitRowOfElement.find(Element);
    if (found == FSplitRowOfElement.end())
        return false;
    Row = found->second;
    return true;
}

void TRekenhart::CopyLineLoadsToPieces()
{
    if (FSplitMap.empty())
        return;
    for (int32_t c = 1; c <= FLoadCaseCount; ++c) {
        std::vector<TLijnLast>& list = FLineLoads[c];
        const size_t count = list.size();
        for (size_t k = 0; k < count; ++k) {
            const TLijnLast load = list[k];
            int32_t row = 0;
            if (load.Element <= 0 || !FindPieceGroup(load.Element, row))
                continue;
            for (int p = 1; p < PiecesPerSplitBar; ++p) {
                TLijnLast copy = CopyLineLoadScaled(load, 1.0);
                copy.Element = -FSplitMap[row - 1][p];
                list.push_back(copy);
            }
        }
    }
}

void TRekenhart::ResetAxialForces()
{
    for (const auto* list : {&FElements, &FSecondElements})
        for (const auto& e : *list)
            e->SetSecondOrderAxialForce(0.0);
}

void TRekenhart::AddElementMatrixToSystem(const TConstructieBalk& Element, const TMatrix1212& Me)
{
    const std::array<int32_t, 12> eq = ElementEquations(Element);
    AssembleElementMatrix(FSystem, Me, eq);
    // A support released later restores its saved diagonal: keep it in step with the element terms.
    for (int end = 0; end < 2; ++end) {
        TRandvoorwaarde* s = FindSupport(NodeNumber(end == 0 ? Element.NodeA : Element.NodeB));
        if (!s)
            continue;
        for (int d = 0; d < 3; ++d)
            if (s->Supported[d])
                s->SavedDiagonal[d] += Me.At(6 * end + d + 1, 6 * end + d + 1);
    }
}

const TRekenhart::TUnitGeometricStiffness& TRekenhart::UnitGeometricStiffness(size_t Slot)
{
    if (FUnitGeometric.size() != FElements.size())
        FUnitGeometric.assign(FElements.size(), TUnitGeometricStiffness{});
    TUnitGeometricStiffness& unit = FUnitGeometric[Slot];
    if (unit.Known)
        return unit;
    TConstructieBalk& bar = *FElements[Slot];
    if (Norm(FSecondOrderPlane) > 0.0) {
        // The bar bends in the frame's plane about the local axis that stands nearer to the plane's normal.
        const double y = std::fabs(Dot(bar.LocalAxes.Row(1), FSecondOrderPlane));
        const double z = std::fabs(Dot(bar.LocalAxes.Row(2), FSecondOrderPlane));
        bar.GeometricPlanes = z >= y ? 1 : 2;
    } else
        bar.GeometricPlanes = 3;
    const double compression = bar.AxialCompression;
    bar.SetSecondOrderAxialForce(1.0);
    const TMatrix1212 one = bar.StiffnessMatrix(true);
    bar.SetSecondOrderAxialForce(0.0);
    const TMatrix1212& none = bar.StiffnessMatrix(true);
    for (int i = 1; i <= 12; ++i) {
        unit.Diagonal[static_cast<size_t>(i - 1)] = none.At(i, i);
        for (int j = 1; j <= 12; ++j)
            unit.G[static_cast<size_t>(12 * (i - 1) + j - 1)] = one.At(i, j) - none.At(i, j);
    }
    // The bar's own matrix stays the one without compression; the band carries P G besides.
    bar.SetSecondOrderAxialForce(compression);
    unit.Known = true;
    return unit;
}

void TRekenhart::SetCompressionInSystem(size_t Slot, double P)
{
    TConstructieBalk& bar = *FElements[Slot];
    const TUnitGeometricStiffness& unit = UnitGeometricStiffness(Slot);
    const double change = P - bar.AxialCompression;
    TMatrix1212 m;
    for (int i = 1; i <= 12; ++i)
        for (int j = i; j <= 12; ++j)
            m.SetSymmetric(i, j, change * unit.At(i, j));
    AddElementMatrixToSystem(bar, m);
    bar.SetSecondOrderAxialForce(P);
}

void TRekenhart::ApplySupportSprings(int32_t LoadCase)
{
    for (const auto& s : FSupports) {
        if (!s->Supported[1] || s->IsActive(LoadCase))
            continue;
        const double k = s->GivenSpring[1] != 0.0 ? s->GivenSpring[1] : FPenalty;
        s->SetStiffness(1, LoadCase, k);
        const int32_t i = DofIndex(s->Node, 2);
        FSystem.SetValue(i, i, s->SavedDiagonal[1] + k);
    }
}

void TRekenhart::AddInactiveTrussBars(int32_t LoadCase)
{
    for (const auto& e : FElements) {
        if (e->Kind() != TElementKind::ekTruss)
            continue;
        auto& truss = static_cast<TVakwerkStaaf&>(*e);
        if (truss.IsTensionOnly() && !truss.IsActiveInLoadCase(LoadCase))
            AddElementMatrixToSystem(truss, truss.StiffnessMatrix(true));
    }
}

void TRekenhart::ApplyImperfectionForces(int32_t LoadCase)
{
    // Takes out exactly what ApplyImperfectionLoads put in; the option values stay for the next case.
    for (int32_t node = 1; node <= NodeCount(); ++node) {
        const int32_t b = DofIndex(node, 1) - 1;
        const TRandvoorwaarde* s = FindSupport(node);
        const double vertical = FSystem.GetRhs(b + 2, LoadCase) - (s ? s->GetPrescribedForce(1, LoadCase) : 0.0);
        FSystem.SetRhs(b + 1, LoadCase, FSystem.GetRhs(b + 1, LoadCase) + FCurrentImperfectionX * vertical);
        FSystem.SetRhs(b + 3, LoadCase, FSystem.GetRhs(b + 3, LoadCase) + FCurrentImperfectionZ * vertical);
    }
    FCurrentImperfectionX = 0.0;
    FCurrentImperfectionZ = 0.0;
}

void TRekenhart::RemoveGeometricStiffness(int32_t LoadCase)
{
    for (size_t slot = 0; slot < FElements.size(); ++slot) {
        TConstructieBalk& e = *FElements[slot];
        if (e.Kind() != TElementKind::ekFrame || e.AxialCompression == 0.0)
            continue;
        SetCompressionInSystem(slot, 0.0);
        e.ClearLoadCase(LoadCase);
    }
    FGeometricStiffnessInBand = false;
}

} // namespace veltrik
