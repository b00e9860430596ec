#include "design/TBendingLength.h"
#include "design/SavedAnalysisState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "analysis/BandFactorCache.h"
#include "analysis/CalculationStatus.h"
#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenReeks.h"
#include "analysis/TResultatenStaaf.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/Real48.h"
#include "base/TLogBestand.h"
#include "codes/SteelResultBlock.h"
#include "codes/TCheckNorm.h"
#include "codes/TimberResultBlock.h"
#include "model/BarOrientation.h"
#include "model/BarSectionRecord.h"
#include "model/ByteImage.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/LoadGroupFlags.h"
#include "model/ModelBlockSettings.h"
#include "model/SectionAtStation.h"
#include "model/ShownResults.h"
#include "model/TAnalyseModel.h"
#include "model/TCombinaties.h"
#include "model/TableEditing.h"
#include "platform/Messages.h"
#include "platform/PreferenceFolder.h"
#include "platform/TIniFile.h"

namespace veltrik {

bool BucklingRunActive = false;

namespace {

TBucklingAnalysisServices& Services()
{
    static TBucklingAnalysisServices services;
    return services;
}

constexpr double kRigid = RigidEndSpring;
// A support value above this (in magnitude) holds the node in that freedom.
constexpr double kSupportTolerance = 1e-5;
// The cross-product test of collinearity (m²).
constexpr double kCollinear = 0.001;
// Two axis rotations closer than this (rad) are one.
constexpr double kSameRotation = 0.001;
// Squared horizontal distance below which a bar counts as vertical (m²).
constexpr double kVertical = 1e-5;
// A divisor below this makes a spring rigid.
constexpr double kTinyDivisor = 1e-20;
constexpr double kRigidSpringFromResults = 1e20;
// The springs that enter the characteristic equation are at most this.
constexpr double kSpringCap = 1e12;
// Mode 2: a translational spring above this counts as rigid.
constexpr double kBracedThreshold = 0.001;
constexpr int kMaxSearchSteps = 1000000;
constexpr int kNoCriticalLengthText = 541;
constexpr int kMemberWithoutResultsText = 542;
constexpr int kBarOfTotalText = 540;
constexpr double kPi = 3.1415926535898;

TVector3 Point(int32_t n)
{
    return {NodeTable[n]->X, NodeTable[n]->Y, NodeTable[n]->Z};
}

double Distance(int32_t a, int32_t b)
{
    const TVector3 p = Point(a), q = Point(b);
    return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) + (p.z - q.z) * (p.z - q.z));
}

// P lies on the line through A and B: the three cross-product equalities within kCollinear.
bool OnLine(int32_t a, int32_t b, int32_t p)
{
    const TVector3 A = Point(a), B = Point(b), P = Point(p);
    return std::fabs((P.y - A.y) * (B.x - A.x) - (P.x - A.x) * (B.y - A.y)) <= kCollinear &&
           std::fabs((B.x - A.x) * (P.z - A.z) - (P.x - A.x) * (B.z - A.z)) <= kCollinear &&
           std::fabs((B.y - A.y) * (P.z - A.z) - (P.y - A.y) * (B.z - A.z)) <= kCollinear;
}

bool BarsCollinear(int32_t c, int32_t n)
{
    const TBarRecord& C = *BarTable[c];
    const TBarRecord& N = *BarTable[n];
    return OnLine(C.StartNode, C.EndNode, N.StartNode) && OnLine(C.StartNode, C.EndNode, N.EndNode);
}

int32_t OtherEnd(int32_t bar, int32_t node)
{
    return BarTable[bar]->StartNode == node ? BarTable[bar]->EndNode : BarTable[bar]->StartNode;
}

bool Touches(int32_t bar, int32_t node)
{
    return BarTable[bar]->StartNode == node || BarTable[bar]->EndNode == node;
}

double NormalisedRotation(double r)
{
    while (r >= 2 * kPi)
        r -= 2 * kPi;
    while (r < -1e-5)
        r += 2 * kPi;
    return r;
}

// Vertical with its start above its end / below its end.
bool DownwardVertical(int32_t b)
{
    const TVector3 s = Point(BarTable[b]->StartNode), e = Point(BarTable[b]->EndNode);
    const double h = (s.x - e.x) * (s.x - e.x) + (s.z - e.z) * (s.z - e.z);
    return h < kVertical && s.y > e.y;
}
bool UpwardVertical(int32_t b)
{
    const TVector3 s = Point(BarTable[b]->StartNode), e = Point(BarTable[b]->EndNode);
    const double h = (s.x - e.x) * (s.x - e.x) + (s.z - e.z) * (s.z - e.z);
    return h < kVertical && e.y > s.y;
}

const TBarNumberEntry* EntryOf(const TBarNumberArray& Member, int32_t Bar)
{
    for (const TBarNumberEntry& e : Member)
        if (e.Bar == Bar)
            return &e;
    return nullptr;
}

double ModulusOf(const TBarRecord& bar)
{
    return Real48ToDouble(byteimage::GetReal48(bar.Section.Bytes, TFixedSectionRecord::kMaterial +
                                                                        TFixedMaterialRecord::kValues));
}

std::string Format(const std::string& pattern, int a, int b = 0)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, pattern.c_str(), a, b);
    return buffer;
}

std::string NumberedText(int number, const char* fallback)
{
    const std::string s = GetLanguageText(0, number, CurrentLanguage);
    return s.empty() ? fallback : s;
}

} // namespace

void SetBucklingAnalysisServices(TBucklingAnalysisServices S)
{
    Services() = std::move(S);
}

const TBucklingAnalysisServices& BucklingAnalysisServices()
{
    return Services();
}

TBendingLength::TBendingLength() : FCombinations(std::make_unique<TCombinaties>())
{
    // Every analysis of the object places its own settings; the user's are put back with the object.
    if (AnalyseModel) {
        FSavedMaxIterations = AnalyseModel->MaxIterations();
        FSavedAccuracy = AnalyseModel->NormalForceAccuracy();
        FSavedSway = AnalyseModel->SwayImperfection();
    }
}

void TBendingLength::RestoreAnalysisSettings()
{
    if (!AnalyseModel)
        return;
    AnalyseModel->SetMaxIterations(FSavedMaxIterations);
    AnalyseModel->SetNormalForceAccuracy(FSavedAccuracy);
    AnalyseModel->SetSwayImperfection(FSavedSway);
}

TBendingLength::~TBendingLength()
{
    RestoreAnalysisSettings();
    for (auto& list : FSavedBarChains)
        for (TBarLoadItem*& head : list)
            FreeChain(head);
    for (auto& list : FSavedNodeChains)
        for (TNodeLoadItem*& head : list)
            FreeChain(head);
}

bool TBendingLength::IsBarInRun(int32_t Bar) const
{
    if (Bar < 1 || Bar > BarCount || !BarTable[Bar])
        return false;
    const TBarRecord& b = *BarTable[Bar];
    switch (FSelectionMode) {
    case 0: return true;
    case 1: return std::find(FBarList.begin(), FBarList.end(), Bar) != FBarList.end();
    case -1: return b.Selected[0] != 0;
    case -2: return b.Selected[1] != 0;
    case -3: return b.Selected[2] != 0;
    case -4: return b.WorkFlag != 0;
    default: return false;
    }
}

void TBendingLength::UseCallerDialog(ICalculationDialog* Dialog)
{
    FUseDialog = true;
    FDialog = Dialog;
}

// ---- progress ----

void TBendingLength::ShowProgress(int K, int N, int Position)
{
    ICalculationDialog* target = FUseDialog ? FDialog : FOwnForm.get();
    if (!target)
        return;
    if (K == -1)
        target->SetBarCounter(-1, N, Position);
    else
        target->SetBarCounter(K, N, Position);
}

bool TBendingLength::MayContinue()
{
    ICalculationDialog* target = FUseDialog ? FDialog : FOwnForm.get();
    if (target && !target->CheckStop())
        FContinue = false;
    return FContinue;
}

void TBendingLength::SetContinue(bool Flag)
{
    FContinue = Flag;
    ICalculationDialog* target = FUseDialog ? FDialog : FOwnForm.get();
    if (target)
        target->SetStop(Flag);
}

// ---- saved state ----

void TBendingLength::SaveResults()
{
    FResults = TakeAnalysisState();
}

void TBendingLength::RestoreResults()
{
    PutBackAnalysisState(std::move(FResults));
}

void TBendingLength::SaveReinforcementRecords()
{
    FSavedReinforcement = CopyReinforcementRecords();
    FReinforcementSaved = true;
}

void TBendingLength::RestoreReinforcementRecords()
{
    if (!FReinforcementSaved)
        return;
    FReinforcementSaved = false;
    PutBackReinforcementRecords(FSavedReinforcement);
}

void TBendingLength::SaveMemberGroups()
{
    FSavedMemberGroups.assign(static_cast<size_t>(BarCount) + 1, 0);
    for (int32_t b = 1; b <= BarCount; ++b)
        FSavedMemberGroups[static_cast<size_t>(b)] = BarTable[b]->MemberNumber;
    FSavedMemberGroupCount = MemberGroupCounter();
    FMemberGroupsSaved = true;
}

void TBendingLength::ClearMemberGroups()
{
    for (int32_t b = 1; b <= BarCount; ++b)
        BarTable[b]->MemberNumber = 0;
    MemberGroupCounter() = 0;
}

void TBendingLength::RestoreMemberGroups()
{
    if (!FMemberGroupsSaved)
        return;
    FMemberGroupsSaved = false;
    for (int32_t b = 1; b <= BarCount && static_cast<size_t>(b) < FSavedMemberGroups.size(); ++b)
        BarTable[b]->MemberNumber = FSavedMemberGroups[static_cast<size_t>(b)];
    MemberGroupCounter() = FSavedMemberGroupCount;
}

void TBendingLength::GroupMembersLoose()
{
    ClearMemberGroups();
    BuildMembers(true);
}

void TBendingLength::SaveModelFlags()
{
    FSavedTieRods.assign(static_cast<size_t>(BarCount) + 1, 0);
    for (int32_t b = 1; b <= BarCount; ++b)
        FSavedTieRods[static_cast<size_t>(b)] = BarTable[b]->TieRod;
    FSavedOneSided.assign(static_cast<size_t>(NodeCount) + 1, {});
    for (int32_t n = 1; n <= NodeCount; ++n)
        for (size_t k = 0; k < 6; ++k)
            FSavedOneSided[static_cast<size_t>(n)][k] = NodeTable[n]->OneSided[k];
    FFlagsSaved = true;
}

void TBendingLength::ClearModelFlags()
{
    for (int32_t b = 1; b <= BarCount; ++b)
        BarTable[b]->TieRod = 0;
    for (int32_t n = 1; n <= NodeCount; ++n)
        for (size_t k = 0; k < 6; ++k)
            NodeTable[n]->OneSided[k] = 0;
}

void TBendingLength::RestoreModelFlags()
{
    if (!FFlagsSaved)
        return;
    FFlagsSaved = false;
    for (int32_t b = 1; b <= BarCount && static_cast<size_t>(b) < FSavedTieRods.size(); ++b)
        BarTable[b]->TieRod = FSavedTieRods[static_cast<size_t>(b)];
    for (int32_t n = 1; n <= NodeCount && static_cast<size_t>(n) < FSavedOneSided.size(); ++n)
        for (size_t k = 0; k < 6; ++k)
            NodeTable[n]->OneSided[k] = FSavedOneSided[static_cast<size_t>(n)][k];
}

void TBendingLength::SaveTemporaryLoadGroups()
{
    const int32_t groups[2] = {BucklingGroupY, BucklingGroupZ};
    for (size_t g = 0; g < 2; ++g) {
        const size_t chain = static_cast<size_t>(groups[g] - 1);
        FSavedBarChains[g].assign(static_cast<size_t>(BarCount) + 1, nullptr);
        for (int32_t b = 1; b <= BarCount; ++b)
            FSavedBarChains[g][static_cast<size_t>(b)] = CopyChain(BarTable[b]->LoadChain[chain]);
        FSavedNodeChains[g].assign(static_cast<size_t>(NodeCount) + 1, nullptr);
        for (int32_t n = 1; n <= NodeCount; ++n)
            FSavedNodeChains[g][static_cast<size_t>(n)] = CopyChain(NodeTable[n]->LoadChain[chain]);
        FSavedExcluded[g] = LoadGroupExcluded[groups[g]];
    }
    FLoadGroupsSaved = true;
}

void TBendingLength::DetachTemporaryLoads()
{
    RemoveTemporaryLoads();
}

void TBendingLength::RemoveTemporaryLoads()
{
    for (int32_t g : {BucklingGroupY, BucklingGroupZ}) {
        for (int32_t b = 1; b <= BarCount; ++b)
            BarTable[b]->ClearChain(g);
        for (int32_t n = 1; n <= NodeCount; ++n)
            NodeTable[n]->ClearChain(g);
    }
}

void TBendingLength::RestoreTemporaryLoadGroups()
{
    if (!FLoadGroupsSaved)
        return;
    FLoadGroupsSaved = false;
    RemoveTemporaryLoads();
    const int32_t groups[2] = {BucklingGroupY, BucklingGroupZ};
    for (size_t g = 0; g < 2; ++g) {
        const size_t chain = static_cast<size_t>(groups[g] - 1);
        for (size_t b = 1; b < FSavedBarChains[g].size(); ++b) {
            if (static_cast<int32_t>(b) <= BarCount)
                std::swap(BarTable[b]->LoadChain[chain], FSavedBarChains[g][b]);
            FreeChain(FSavedBarChains[g][b]);
        }
        for (size_t n = 1; n < FSavedNodeChains[g].size(); ++n) {
            if (static_cast<int32_t>(n) <= NodeCount)
                std::swap(NodeTable[n]->LoadChain[chain], FSavedNodeChains[g][n]);
            FreeChain(FSavedNodeChains[g][n]);
        }
        FSavedBarChains[g].clear();
        FSavedNodeChains[g].clear();
        LoadGroupExcluded[groups[g]] = FSavedExcluded[g];
    }
}

void TBendingLength::SaveCombinations()
{
    if (!CurrentCombinaties)
        return;
    FCombinations->Assign(*CurrentCombinaties);
    FCombinationsSaved = true;
}

void TBendingLength::RestoreCombinations()
{
    if (!FCombinationsSaved || !CurrentCombinaties)
        return;
    FCombinationsSaved = false;
    CurrentCombinaties->Assign(*FCombinations);
}

void TBendingLength::CreateBucklingCombinations()
{
    if (!CurrentCombinaties)
        return;
    CurrentCombinaties->Clear(true);
    const std::pair<const char*, int32_t> made[2] = {{"Bending Length Y", BucklingGroupY},
                                                     {"Bending Length Z", BucklingGroupZ}};
    for (const auto& [name, group] : made) {
        auto c = std::make_unique<TCombinatie>();
        TCombinaties::ResetCombination(*c);
        c->Name = name;
        c->MaxFactor[static_cast<size_t>(group)] = 1.0;
        c->MinFactor[static_cast<size_t>(group)] = 1.0;
        c->PsiFactor[static_cast<size_t>(group)] = 1.0;
        CurrentCombinaties->StaticCombinations.push_back(std::move(c));
    }
}

void TBendingLength::ClearAnalysisResults()
{
    if (ModelResults)
        ModelResults->Clear(ClearResults, true, false, false);
}

bool TBendingLength::RunMemberAnalysis(bool FirstRun, bool Scratch, bool Silent)
{
    if (AnalyseModel) {
        AnalyseModel->SetAnalysisOrder(0);
        AnalyseModel->SetMaxIterations(1);
        AnalyseModel->SetNormalForceAccuracy(0.01);
        AnalyseModel->SetSwayImperfection(0);
    }
    ResultsAvailable = false;
    const TBucklingAnalysisServices& s = Services();
    if (!s.RunAnalysis)
        return false;
    TBucklingAnalysisCall call;
    call.FirstRun = FirstRun;
    call.Scratch = Scratch;
    call.Silent = Silent;
    call.FactorCache = FFactorCache;
    call.StoredBars = FStoreMemberEnds ? &FStoredBars : nullptr;
    // A scratch run leaves what stood in the container: nothing of an earlier member may be read as this
    // member's results.
    if (Scratch)
        ClearAnalysisResults();
    if (FUseDialog) {
        call.StatusMode = FDialog ? 2 : 0;
        call.Progress = FDialog;
    } else if (FOwnForm) {
        call.StatusMode = 1;
        call.Progress = FOwnForm.get();
    }
    struct TFlag {
        TFlag() { BucklingRunActive = true; }
        ~TFlag() { BucklingRunActive = false; }
    } flag;
    try {
        s.RunAnalysis(call);
    } catch (const std::exception& e) {
        ResultsAvailable = false;
        ShowMessageBox(e.what(), "Veltrik", TMsgDlgType::mtError);
        return false;
    }
    if (Scratch) {
        const int32_t expected = CurrentCombinaties ? CurrentCombinaties->Count() : 0;
        ResultsAvailable = ModelResults && expected > 0 && ModelResults->CombinationResults().Count() == expected;
    }
    return ResultsAvailable;
}

// ---- member grouping ----

bool TBendingLength::EndContinues(int32_t Bar, int32_t Node, bool Loose) const
{
    if (Loose)
        return true;
    const TBarRecord& b = *BarTable[Bar];
    if (b.TieRod != 0)
        return false;
    const size_t end = b.StartNode == Node ? 0 : 1;
    if (b.BendingReleaseY[end] != kRigid || b.BendingReleaseZ[end] != kRigid || b.ShearReleaseY[end] != kRigid ||
        b.ShearReleaseZ[end] != kRigid)
        return false;
    const TNodeRecord& n = *NodeTable[Node];
    if (n.NodeType != 0)
        return false;
    // Supported in the plane: translation X, translation Y or rotation Z.
    return std::fabs(n.Support[0]) <= kSupportTolerance && std::fabs(n.Support[1]) <= kSupportTolerance &&
           std::fabs(n.Support[5]) <= kSupportTolerance;
}

bool TBendingLength::Grow(int32_t Bar, int32_t Node, bool FromStart, bool Loose)
{
    int32_t c = Bar, e = Node;
    // Each step takes a bar without a member: there are at most BarCount steps.
    for (int32_t step = 0; step < BarCount; ++step) {
        if (!EndContinues(c, e, Loose))
            return true;
        std::vector<int32_t> others;
        for (int32_t i = 1; i <= BarCount; ++i)
            if (i != c && Touches(i, e))
                others.push_back(i);
        int32_t next = 0;
        if (!Loose) {
            if (others.size() != 1 || BarTable[others.front()]->MemberNumber != 0)
                return true;
            next = others.front();
        } else if (others.size() <= 1) {
            if (others.empty() || BarTable[others.front()]->MemberNumber != 0)
                return true;
            next = others.front();
        } else {
            for (int32_t i : others)
                if (BarTable[i]->MemberNumber == 0 && EndContinues(i, e, Loose) && BarsCollinear(c, i))
                    next = i;
            if (next == 0)
                return true;
        }
        if (!EndContinues(next, e, Loose) || !BarsCollinear(c, next))
            return true;
        // Signed on purpose: only a next bar turned further than the current one ends the member.
        if (FromStart && (BarTable[c]->RotationAngle - BarTable[next]->RotationAngle) * (1 - 1 / kPi) >= 0.001)
            return true;
        BarTable[next]->MemberNumber = BarTable[c]->MemberNumber;
        e = OtherEnd(next, e);
        c = next;
    }
    return true;
}

void TBendingLength::BuildMembers(bool Loose)
{
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (BarTable[b]->MemberNumber != 0)
            continue;
        ++MemberGroupCounter();
        BarTable[b]->MemberNumber = MemberGroupCounter();
        Grow(b, BarTable[b]->StartNode, true, Loose);
        Grow(b, BarTable[b]->EndNode, false, Loose);
    }
}

TBarNumberArray TBendingLength::GetMemberBars(int32_t Member) const
{
    TBarNumberArray list;
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b]->MemberNumber == Member)
            list.push_back({b, BarTable[b]->StartNode, BarTable[b]->EndNode, true});
    if (list.empty())
        return list;
    const auto shared = [&list](size_t self, int32_t node) {
        for (size_t k = 0; k < list.size(); ++k)
            if (k != self && (list[k].StartNode == node || list[k].EndNode == node))
                return true;
        return false;
    };
    size_t first = 0;
    bool found = false;
    for (size_t k = 0; k < list.size() && !found; ++k) {
        if (!shared(k, list[k].StartNode)) {
            first = k, found = true;
            list[k].Forward = true;
        } else if (!shared(k, list[k].EndNode)) {
            first = k, found = true;
            list[k].Forward = false;
        }
    }
    // A closed ring has no free end: its first bar starts it, backward.
    if (!found)
        list[0].Forward = false;
    std::rotate(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(first),
                list.begin() + static_cast<std::ptrdiff_t>(first) + 1);
    const int32_t startNode = list[0].Forward ? list[0].StartNode : list[0].EndNode;
    const TVector3 start = Point(startNode);
    const auto midDistance = [&start](const TBarNumberEntry& e) {
        const TVector3 a = Point(e.StartNode), b = Point(e.EndNode);
        const double x = (a.x + b.x) / 2 - start.x, y = (a.y + b.y) / 2 - start.y, z = (a.z + b.z) / 2 - start.z;
        return x * x + y * y + z * z;
    };
    const size_t n = list.size();
    for (size_t j = 1; j + 1 < n; ++j)
        for (size_t k = n - 1; k > j; --k)
            if (midDistance(list[k]) < midDistance(list[j]))
                std::swap(list[k], list[j]);
    for (size_t k = 1; k < n; ++k) {
        const TBarNumberEntry& p = list[k - 1];
        list[k].Forward = list[k].StartNode == p.StartNode || list[k].StartNode == p.EndNode;
    }
    return list;
}

void TBendingLength::PlaceMemberLoads(int32_t Member)
{
    const TBarNumberArray order = GetMemberBars(Member);
    if (order.empty())
        return;
    int32_t reference = 0;
    for (int32_t b = 1; b <= BarCount && reference == 0; ++b)
        if (BarTable[b]->MemberNumber == Member)
            reference = b;
    const double ref = NormalisedRotation(BarTable[reference]->RotationAngle);
    const double opposite = NormalisedRotation(BarTable[reference]->RotationAngle - kPi);
    for (int32_t b = 1; b <= BarCount; ++b) {
        TBarRecord& bar = *BarTable[b];
        if (bar.MemberNumber != Member)
            continue;
        const TBarNumberEntry* entry = EntryOf(order, b);
        double qv = BucklingLoadIntensity, qw = BucklingLoadIntensity;
        if (entry && !entry->Forward)
            qv = -qv;
        const double r = NormalisedRotation(bar.RotationAngle);
        // A bar turned half a revolution against the first one has its local y and z reversed.
        if (std::fabs(r - ref) > kSameRotation && std::fabs(r - opposite) < kSameRotation)
            qv = -qv, qw = -qw;
        TBarLoadItemData v{};
        v.Kind = 'V';
        v.Value3 = DoubleToReal48(qv);
        v.Value4 = DoubleToReal48(qv);
        AppendToChain(bar.LoadChain[BucklingGroupZ - 1], v);
        TBarLoadItemData w{};
        w.Kind = 'W';
        w.Value3 = DoubleToReal48(qw);
        w.Value4 = DoubleToReal48(qw);
        AppendToChain(bar.LoadChain[BucklingGroupY - 1], w);
    }
    LoadGroupExcluded[BucklingGroupZ] = 0;
    LoadGroupExcluded[BucklingGroupY] = 0;
}

// ---- lengths of one member ----

double TBendingLength::SignedValue(int Q, int32_t Bar, int32_t Station, const TBarNumberArray& Member,
                                   bool IsEndDisplacement, int32_t Series) const
{
    const TResultatenReeks* series = ModelResults ? ModelResults->CombinationResults().GetSeries(Series, false) : nullptr;
    const TResultatenStaaf* r = series ? series->GetBar(Bar) : nullptr;
    if (!r)
        return 0.0;
    double v = 0.0;
    switch (Q) {
    case 2:
    case 3: {
        TMatrix4 m;
        BarAxesMatrix(Bar, TVector3{}, m);
        const int row = Q; // row 2 local y, row 3 local z
        v = m(row, 1) * r->GetDisplacement1(Station) + m(row, 2) * r->GetDisplacement2(Station) +
            m(row, 3) * r->GetDisplacement3(Station);
        break;
    }
    case 5: v = r->GetVy(Station); break;
    case 6: v = r->GetVz(Station); break;
    case 8: v = r->GetMy(Station); break;
    case 9: v = r->GetMz(Station); break;
    default: return 0.0;
    }
    const TBarNumberEntry* entry = EntryOf(Member, Bar);
    const bool backward = entry && !entry->Forward;
    const bool zGroup = Q == 3 || Q == 5 || Q == 8;
    const bool down = DownwardVertical(Bar);
    const bool innerEnd = Member.size() > 1 && ((Bar == Member.front().Bar && Station == 11) ||
                                                (Bar == Member.back().Bar && Station == 1));
    if (down) {
        if (zGroup && backward)
            v = -v;
    } else if (UpwardVertical(Bar) && innerEnd) {
        if (zGroup)
            v = -v;
    } else if ((Q == 2 || Q == 6 || Q == 9) && backward) {
        v = -v;
    }
    const double firstRotation = BarTable[Member.front().Bar]->RotationAngle;
    if ((Q == 2 || Q == 3) && entry && std::fabs(BarTable[Bar]->RotationAngle - firstRotation) >= kSameRotation)
        v = -v;
    if (IsEndDisplacement && (Q == 2 || Q == 3) && down && backward)
        v = -v;
    return v;
}

void TBendingLength::ComputeEndRotations(double M, double V, double u1, double u2, double L, double EI, double q,
                                         double& PhiStart, double& PhiEnd)
{
    if (std::fabs(L) <= 1e-5 || std::fabs(EI) <= 1e-5) {
        PhiStart = PhiEnd = 0.0;
        return;
    }
    PhiStart = ((u2 - u1) - M * L * L / (2 * EI) - V * L * L * L / (6 * EI) - q * L * L * L * L / (24 * EI)) / L;
    PhiEnd = M * L / EI + PhiStart + V * L * L / (2 * EI) + q * L * L * L / (6 * EI);
}

void TBendingLength::ComputeMemberBucklingLengths(int32_t Member, int32_t Mode, bool DoZ, bool DoY)
{
    const TBarNumberArray order = GetMemberBars(Member);
    if (order.empty())
        return;
    const TBarNumberEntry& first = order.front();
    const TBarNumberEntry& last = order.back();
    const int32_t startNode = first.Forward ? first.StartNode : first.EndNode;
    const int32_t startStation = first.Forward ? 1 : 11;
    const int32_t endNode = last.Forward ? last.EndNode : last.StartNode;
    const int32_t endStation = last.Forward ? 11 : 1;
    const double L = Distance(startNode, endNode);
    const TBarRecord& firstBar = *BarTable[first.Bar];
    const double E = ModulusOf(firstBar);
    double Iy = 0, Iz = 0, Iy2 = 0, Iz2 = 0;
    const bool tapered = firstBar.Tapered != 0;
    if (tapered) {
        double a, wy, wy2, wz, wz2, it;
        ComputeBarSectionAt(first.Bar, startStation, false, a, wy, wy2, wz, wz2, it, Iy, Iz);
        ComputeBarSectionAt(last.Bar, endStation, false, a, wy, wy2, wz, wz2, it, Iy2, Iz2);
    } else {
        const TStoredSectionValues s = RecordStoredValues(firstBar.Section);
        Iy = s.Iy / 1e12;
        Iz = s.Iz / 1e12;
    }
    if (FLog) {
        FLog->AddInteger("BeginStaafNummer", first.Bar);
        FLog->AddInteger("EindStaafNummer", last.Bar);
        FLog->AddInteger("sp", startNode);
        FLog->AddInteger("ep", endNode);
        FLog->AddInteger("PosSp", startStation);
        FLog->AddInteger("PosEp", endStation);
        FLog->AddReal("Lengte", L);
        FLog->AddReal("Emod", E);
        FLog->AddReal("BeginOrient", firstBar.RotationAngle);
        FLog->AddReal("EindOrient", BarTable[last.Bar]->RotationAngle);
        FLog->AddReal("TrMomY", Iy);
        FLog->AddReal("TrMomZ", Iz);
        FLog->AddReal("TrMomY2", Iy2);
        FLog->AddReal("TrMomZ2", Iz2);
    }
    const auto spring = [](double force, double divisor) {
        return std::fabs(divisor) < kTinyDivisor ? kRigidSpringFromResults : std::fabs(force) / std::fabs(divisor);
    };
    const auto braced = [Mode](double vk) {
        if (Mode != 2)
            return vk;
        return std::fabs(vk) <= kBracedThreshold ? 0.0 : kSpringCap;
    };
    for (int axis = 0; axis < 2; ++axis) {
        const bool y = axis == 0;
        if (y ? !DoY : !DoZ)
            continue;
        const int32_t series = y ? 1 : 2;
        const int qM = y ? 8 : 9, qV = y ? 6 : 5, qU = y ? 3 : 2;
        const double I = tapered ? (y ? (Iy + Iy2) / 2 : (Iz + Iz2) / 2) : (y ? Iy : Iz);
        const double hM = SignedValue(qM, first.Bar, startStation, order, false, series);
        const double hV = SignedValue(qV, first.Bar, startStation, order, false, series);
        const double hU = SignedValue(qU, first.Bar, startStation, order, false, series);
        const double Ur = SignedValue(qU, last.Bar, endStation, order, true, series);
        double phiStart = 0, phiEnd = 0;
        ComputeEndRotations(-hM, -hV, -hU, -Ur, L, E * I, BucklingLoadIntensity, phiStart, phiEnd);
        const double rk1 = spring(hM, phiStart);
        const double vk1 = braced(spring(hV, hU));
        const double eM = std::fabs(SignedValue(qM, last.Bar, endStation, order, false, series));
        const double eV = std::fabs(SignedValue(qV, last.Bar, endStation, order, false, series));
        const double eU = std::fabs(SignedValue(qU, last.Bar, endStation, order, false, series));
        const double rk2 = spring(eM, phiEnd);
        const double vk2 = braced(spring(eV, eU));
        const double length = FindCriticalLength(E, I, L, vk2, rk2, vk1, rk1, first.Bar);
        for (const TBarNumberEntry& e : order) {
            if (!IsBarInRun(e.Bar))
                continue;
            (y ? BarTable[e.Bar]->BucklingLengthY : BarTable[e.Bar]->BucklingLengthZ) = length;
        }
        if (FLog) {
            FLog->AddLine("");
            FLog->AddReal("hM", hM);
            FLog->AddReal("hV", hV);
            FLog->AddReal("hU", hU);
            FLog->AddReal("Ur", Ur);
            FLog->AddReal("hPhiStart", phiStart);
            FLog->AddReal("hPhiEnd", phiEnd);
            FLog->AddReal("rk1", rk1);
            FLog->AddReal("vk1", vk1);
            FLog->AddLine("");
            FLog->AddReal("hM", eM);
            FLog->AddReal("hV", eV);
            FLog->AddReal("hU", eU);
            FLog->AddReal("rk2", rk2);
            FLog->AddReal("vk2", vk2);
            FLog->AddLine("");
            FLog->AddReal(y ? "Kniklengte Y" : "Kniklengte Z", length);
            FLog->AddLine("");
            FLog->AddLine("");
        }
    }
}

double TBendingLength::FindCriticalLength(double E, double I, double L, double vk2, double rk2, double vk1, double rk1,
                                          int32_t FirstBar)
{
    vk1 = std::min(std::fabs(vk1), kSpringCap);
    vk2 = std::min(std::fabs(vk2), kSpringCap);
    rk1 = std::min(std::fabs(rk1), kSpringCap);
    rk2 = std::min(std::fabs(rk2), kSpringCap);
    const double B = E * I;
    const double Sv = vk1 + vk2, Pv = vk1 * vk2, Sr = rk1 + rk2, Pr = rk1 * rk2;
    // The determinant of the column with elastic end restraints: zero where it becomes unstable.
    const auto F = [&](double t) {
        const double k = kPi / t;
        const double k2 = k * k, k4 = k2 * k2;
        return k * L * (k4 * B * B * Sv * Sr - k2 * B * L * Pv * Sr - 2 * Pv * Pr) * std::cos(k * L) -
               k2 * L * (k4 * B * B * B * Sv - k2 * B * B * L * Pv - B * (k2 * Pr * Sv + Pv * Sr) + L * Pv * Pr) *
                   std::sin(k * L) +
               2 * Pv * Pr * L * k;
    };
    constexpr double kTiny = 1e-24;
    double t = 100 * L;
    double f = F(t);
    double fPrev = f;
    int i = 0;
    const auto stop = [&] { return f * fPrev < kTiny || std::fabs(f) < kTiny || t < 0.49999 * L || i + 1 > kMaxSearchSteps; };
    do {
        fPrev = f;
        t -= 0.01 * t;
        f = F(t);
        ++i;
    } while (!stop());
    if (f * fPrev < kTiny) {
        t /= 0.99;
        f = F(t);
        i = 0;
        do {
            fPrev = f;
            t -= 0.001 * L;
            f = F(t);
            ++i;
        } while (!stop());
    }
    if (i > kMaxSearchSteps) {
        const std::string text = Format(NumberedText(kNoCriticalLengthText, "No buckling length was found for bar %d."), FirstBar);
        ShowMessageBox(text, "Veltrik", TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, kNoCriticalLengthText);
    }
    return t;
}

// ---- the run ----

void TBendingLength::RunMembers(int32_t Mode, bool DoY, bool DoZ)
{
    const int32_t members = MemberGroupCounter();
    std::vector<bool> done(static_cast<size_t>(std::max<int32_t>(members, 0)) + 1, false);
    std::vector<bool> counted(done.size(), false);
    int32_t N = 0;
    for (int32_t b = 1; b <= BarCount; ++b) {
        const int32_t m = BarTable[b]->MemberNumber;
        if (m >= 1 && m <= members && IsBarInRun(b) && !counted[static_cast<size_t>(m)]) {
            counted[static_cast<size_t>(m)] = true;
            ++N;
        }
    }
    // Nothing in the loop changes but the loads of groups 49 and 50: the first member's fed core and its
    // factor serve the others, which feed and solve only their own loads (a run the kept core cannot
    // serve gets a core of its own, and a stiffness that differs is factorised anew).
    TBandFactorCache cache;
    FFactorCache = FShareFactorisation ? &cache : nullptr;
    FStoreMemberEnds = true;
    struct TDetach {
        TBandFactorCache*& Pointer;
        bool& StoreEnds;
        ~TDetach()
        {
            Pointer = nullptr;
            StoreEnds = false;
        }
    } detach{FFactorCache, FStoreMemberEnds};
    int32_t K = 0;
    for (int32_t b = 1; b <= BarCount && MayContinue(); ++b) {
        const int32_t m = BarTable[b]->MemberNumber;
        if (m < 1 || m > members || !IsBarInRun(b) || done[static_cast<size_t>(m)])
            continue;
        ++K;
        ShowProgress(K, N, static_cast<int>(std::nearbyint(K * 80.0 / N + 10)));
        RemoveTemporaryLoads();
        PlaceMemberLoads(m);
        // The lengths read the results of the member's first and last bar alone. A member of one bar is
        // listed once: the combinations add the results of each listed bar, and a bar listed twice would
        // carry twice its forces and displacements against the load the end rotations are worked with.
        const TBarNumberArray order = GetMemberBars(m);
        FStoredBars.clear();
        if (!order.empty()) {
            FStoredBars.push_back(order.front().Bar);
            if (order.back().Bar != order.front().Bar)
                FStoredBars.push_back(order.back().Bar);
        }
        if (RunMemberAnalysis(false, true)) {
            ComputeMemberBucklingLengths(m, Mode, DoZ, DoY);
        } else {
            FFailedBar = GetMemberBars(m).front().Bar;
            SetContinue(false);
        }
        done[static_cast<size_t>(m)] = true;
    }
    FMemberFactorisations = cache.Factorisations();
    FMemberFactorReuses = cache.Reuses();
}

bool TBendingLength::Run(int32_t Mode, bool DoY, bool DoZ, bool UseDialog, ICalculationDialog* Dialog, bool KeepResults)
{
    FFailedBar = 0;
    FContinue = true;
    const std::string debug = TIniFile(PreferenceFolder + "Halbek.ini").ReadString("KnikLengte", "Debug", "");
    if (!debug.empty())
        FLog = std::make_unique<TLogBestand>();
    FUseDialog = UseDialog;
    FDialog = Dialog;
    if (!UseDialog && Services().CreateProgressForm)
        FOwnForm = Services().CreateProgressForm();
    if (FOwnForm)
        FOwnForm->SetStop(true);
    ShowProgress(-1, -1, 0);
    if (MayContinue()) {
        SaveMemberGroups();
        ClearMemberGroups();
        BuildMembers(false);
        ShowProgress(-1, -1, 5);
        if (MayContinue()) {
            SaveModelFlags();
            SaveTemporaryLoadGroups();
            SaveCombinations();
            if (!KeepResults) {
                SaveResults();
                SaveReinforcementRecords();
            }
            try {
                ClearModelFlags();
                DetachTemporaryLoads();
                CreateBucklingCombinations();
                ClearAnalysisResults();
                ShowProgress(-1, -1, 10);
                if (MayContinue())
                    RunMembers(Mode, DoY, DoZ);
            } catch (...) {
                RestoreModelFlags();
                RestoreTemporaryLoadGroups();
                RestoreCombinations();
                RestoreResults();
                RestoreReinforcementRecords();
                RestoreMemberGroups();
                throw;
            }
            RestoreModelFlags();
            RestoreTemporaryLoadGroups();
            RestoreCombinations();
            RestoreResults();
            RestoreReinforcementRecords();
        }
        RestoreMemberGroups();
    }
    RestoreAnalysisSettings();
    ShowProgress(-1, -1, 100);
    FOwnForm.reset();
    if (FLog) {
        try {
            FLog->SaveList(debug + "LogDebug.txt");
        } catch (const std::exception&) {
            // The debug log is a diagnostic aid: a folder that cannot be written loses it, not the run.
        }
        FLog.reset();
    }
    if (FFailedBar != 0) {
        const std::string text = Format(
            NumberedText(kMemberWithoutResultsText,
                         "The analysis for the buckling length of the member of bar %d gave no results. The "
                         "buckling lengths of the members not reached are unchanged."),
            FFailedBar);
        ShowMessageBox(text, "Veltrik", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, kMemberWithoutResultsText);
        return false;
    }
    return true;
}

bool TBendingLength::ComputeDeflectionResults(TResultaten& Results)
{
    FUseDialog = true;
    FDialog = nullptr;
    SaveModelFlags();
    SaveTemporaryLoadGroups();
    SaveCombinations();
    SaveResults();
    SaveReinforcementRecords();
    bool ok = false;
    const auto restore = [this] {
        RestoreModelFlags();
        RestoreTemporaryLoadGroups();
        RestoreCombinations();
        RestoreResults();
        RestoreReinforcementRecords();
        RestoreAnalysisSettings();
    };
    try {
        ClearModelFlags();
        DetachTemporaryLoads();
        CreateBucklingCombinations();
        ClearAnalysisResults();
        // Only the bars that carry an active load, when there are any: the members the user loads.
        std::vector<bool> loaded(static_cast<size_t>(BarCount) + 1, false);
        bool any = false;
        for (int32_t b = 1; b <= BarCount; ++b)
            for (int32_t g = 1; g <= LoadGroupChainCount && !loaded[static_cast<size_t>(b)]; ++g)
                if (BarTable[b]->LoadChain[static_cast<size_t>(g - 1)] && LoadGroupExcluded[g] == 0)
                    loaded[static_cast<size_t>(b)] = any = true;
        for (int32_t b = 1; b <= BarCount; ++b) {
            if (any && !loaded[static_cast<size_t>(b)])
                continue;
            TBarLoadItemData x{};
            x.Kind = 'X';
            x.Value3 = x.Value4 = DoubleToReal48(BucklingLoadIntensity);
            AppendToChain(BarTable[b]->LoadChain[BucklingGroupZ - 1], x);
            TBarLoadItemData y{};
            y.Kind = 'Y';
            y.Value3 = y.Value4 = DoubleToReal48(BucklingLoadIntensity);
            AppendToChain(BarTable[b]->LoadChain[BucklingGroupY - 1], y);
        }
        LoadGroupExcluded[BucklingGroupZ] = 0;
        LoadGroupExcluded[BucklingGroupY] = 0;
        if (RunMemberAnalysis(false, true) && ModelResults) {
            Results.Assign(*ModelResults);
            ok = true;
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return ok;
}

void GroupBarsIntoMembers()
{
    TBendingLength grouping;
    grouping.GroupMembersLoose();
}

void GroupBarsIntoMembersStrict()
{
    TBendingLength grouping;
    grouping.ClearMemberGroups();
    grouping.BuildMembers(false);
}

} // namespace veltrik
