#include "model/TCombinaties.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <new>

#include "base/MainWindowLink.h"
#include "model/LoadGroupFlags.h"
#include "model/NationalCodeDefaults.h"
#include "model/TAnalyseModel.h"
#include "model/TDataLastengroepen.h"
#include "platform/Messages.h"

namespace veltrik {

const char* const NoCombinationMessage = "Internal error, combination does not exist.";
const char* const DefaultMultimodalName = "Auto generated combination";

std::shared_ptr<TCombinaties> CurrentCombinaties;

namespace {

// Factors this close to zero count as zero when deciding whether a group acts.
constexpr double kActiveTolerance = 1e-5;
// Products of factor and psi this close are the same for the duplicate search.
constexpr double kDuplicateTolerance = 1e-6;
// A factor above this makes a group one of a combination's groups when telling the load-group
// combinations apart.
constexpr double kSingleGroupFactor = 0.001;
// A pattern group with more loads than this gives too many sub-cases to count.
constexpr int32_t kMaxCountedPatternLoads = 8;

struct TStandIn {
    int Number;
    const char* Text;
};
// English stand-ins for the numbered texts, used while no main window supplies its language.
constexpr TStandIn kStandIns[] = {
    {MsgCombinationIndexOutOfRange, "The combination number is out of range."},
    {MsgCombinationsOutOfMemory, "There is not enough memory for the combinations."},
    {MsgDuplicateCombination, "This combination exists already. Do you want to keep it anyway?"},
    {MsgDuplicateCombinationCaption, "Duplicate combination"},
    {MsgAnswerYes, "&Yes"},
    {MsgAnswerNo, "&No"},
    {MsgCombinationWithoutName, "A combination without a name was met; the combinations were not read."},
    {MsgCombinationWithoutNameCaption, "Reading combinations"},
    {MsgCombinationWithoutNameButton, "&OK"},
};

std::string UpperAscii(const std::string& s)
{
    std::string u = s;
    for (char& c : u)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

void ShowIndexOutOfRange()
{
    ShowMessageBox(CombinationText(MsgCombinationIndexOutOfRange), "Veltrik", TMsgDlgType::mtError,
                   {TMsgDlgBtn::mbOK}, MsgCombinationIndexOutOfRange);
}

void ShowNoCombination()
{
    ShowMessageBox(NoCombinationMessage, "Veltrik", TMsgDlgType::mtError);
}

int32_t LoadsOfGroup(int32_t g)
{
    if (g == 0)
        return BarCount; // the self weight acts on every bar
    int32_t n = 0;
    for (int32_t i = 1; i <= NodeCount; ++i)
        n += ChainLength(NodeTable[i]->LoadChain[g - 1]);
    for (int32_t i = 1; i <= BarCount; ++i)
        n += ChainLength(BarTable[i]->LoadChain[g - 1]);
    return n;
}

bool GroupCarriesLoad(int32_t g)
{
    for (int32_t i = 1; i <= NodeCount; ++i)
        if (NodeTable[i]->LoadChain[g - 1])
            return true;
    for (int32_t i = 1; i <= BarCount; ++i)
        if (BarTable[i]->LoadChain[g - 1])
            return true;
    return false;
}

} // namespace

std::string CombinationText(int N)
{
    std::string text = MainWindowLink().GetMessageText(N);
    if (!text.empty())
        return text;
    for (const TStandIn& s : kStandIns)
        if (s.Number == N)
            return s.Text;
    return "Message " + std::to_string(N);
}

TCombinaties::TCombinaties() = default;

TCombinaties::~TCombinaties()
{
    Clear(true);
}

void TCombinaties::Assign(const TCombinaties& Source)
{
    if (&Source == this)
        return;
    Clear(false);
    ReadCounts = Source.ReadCounts;
    const auto copyList = [](const std::vector<std::unique_ptr<TCombinatie>>& from) {
        std::vector<std::unique_ptr<TCombinatie>> to;
        to.reserve(from.size());
        for (const auto& c : from) {
            if (!c) {
                to.push_back(nullptr);
                continue;
            }
            auto copy = std::make_unique<TCombinatie>();
            copy->Assign(*c);
            to.push_back(std::move(copy));
        }
        return to;
    };
    StaticCombinations = copyList(Source.StaticCombinations);
    DynamicList = copyList(Source.DynamicList);
    MultimodalList = copyList(Source.MultimodalList);
    VectorList = copyList(Source.VectorList);
    UsedLoadGroups = Source.UsedLoadGroups;
    VariableGroups = Source.VariableGroups;
}

int32_t TCombinaties::CountOf(uint8_t kind, uint8_t limitState) const
{
    int32_t n = 0;
    for (const auto& c : StaticCombinations)
        if (c && c->Kind == kind && c->LimitState == limitState)
            ++n;
    return n;
}

TCombinatie* TCombinaties::GetCombination(int32_t Index) const
{
    if (Index >= 1 && Index <= Count())
        return StaticCombinations[static_cast<size_t>(Index - 1)].get();
    if (!StaticCombinations.empty())
        ShowIndexOutOfRange();
    return nullptr;
}

bool TCombinaties::SetCapacity(int32_t N)
{
    try {
        StaticCombinations.resize(static_cast<size_t>(std::max<int32_t>(N, 0)));
    } catch (const std::bad_alloc&) {
        ShowMessageBox(CombinationText(MsgCombinationsOutOfMemory), "Veltrik", TMsgDlgType::mtError,
                       {TMsgDlgBtn::mbOK}, MsgCombinationsOutOfMemory);
        return false;
    }
    return true;
}

void TCombinaties::SetCombination(int32_t Index, std::unique_ptr<TCombinatie> Comb)
{
    if (!Comb) {
        ShowNoCombination();
        return;
    }
    if (Index < 1 || Index > Count()) {
        ShowIndexOutOfRange();
        return;
    }
    StaticCombinations[static_cast<size_t>(Index - 1)] = std::move(Comb);
}

bool TCombinaties::IsExactDuplicate(const TCombinatie& Comb) const
{
    return ExactDuplicate(Comb) != nullptr;
}

TCombinatie* TCombinaties::ExactDuplicate(const TCombinatie& Comb) const
{
    for (const auto& s : StaticCombinations) {
        if (!s || s.get() == &Comb || s->Kind != Comb.Kind || s->LimitState != Comb.LimitState)
            continue;
        bool same = true;
        for (int32_t g = 0; g < CombinationGroupCount && same; ++g) {
            same = s->MaxFactor[g] == Comb.MaxFactor[g] && s->MinFactor[g] == Comb.MinFactor[g] &&
                   s->GroupModes[g] == Comb.GroupModes[g] &&
                   (s->MaxFactor[g] == 0.0 || s->PsiFactor[g] == Comb.PsiFactor[g]);
        }
        if (same)
            return s.get();
    }
    return nullptr;
}

int32_t TCombinaties::SingleLoadGroup(const TCombinatie& Comb)
{
    int32_t group = -1;
    for (int32_t g = 0; g < LoadGroupTableSize; ++g) {
        if (std::fabs(Comb.MaxFactor[static_cast<size_t>(g)]) <= kSingleGroupFactor)
            continue;
        if (group >= 0)
            return -1;
        group = g;
    }
    return group;
}

bool TCombinaties::IsOwnLoadGroupCombination(const TCombinatie& Comb)
{
    if (Comb.Kind != ckLoadGroup)
        return false;
    const int32_t group = SingleLoadGroup(Comb);
    return group >= 0 && Comb.Name == LoadGroupDisplayName(group);
}

bool TCombinaties::NameTaken(const std::string& Name, const TCombinatie* Except) const
{
    const std::string upper = UpperAscii(Name);
    for (const auto& s : StaticCombinations)
        if (s && s.get() != Except && UpperAscii(s->Name) == upper)
            return true;
    return false;
}

void TCombinaties::MakeNameUnique(TCombinatie& Comb) const
{
    const std::string base = Comb.Name;
    for (int32_t i = 1; NameTaken(Comb.Name, &Comb); ++i) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, " (%d)", i);
        Comb.Name = base + suffix;
    }
}

bool TCombinaties::AddCombination(std::unique_ptr<TCombinatie> Comb, bool AskOnDuplicate, bool CheckDuplicates,
                                  bool CheckIncompatibleGroups)
{
    if (!Comb) {
        ShowNoCombination();
        return false;
    }
    MakeNameUnique(*Comb);

    bool accept = true;
    if (CheckDuplicates && IsExactDuplicate(*Comb)) {
        accept = false;
        if (AskOnDuplicate) {
            TMessageRequest request;
            request.Number = MsgDuplicateCombination;
            request.Text = CombinationText(MsgDuplicateCombination);
            request.Caption = CombinationText(MsgDuplicateCombinationCaption);
            request.Type = TMsgDlgType::mtConfirmation;
            request.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
            request.ButtonCaptions = {CombinationText(MsgAnswerYes), CombinationText(MsgAnswerNo)};
            accept = MessageUi().Show(request) == mrYes;
        }
    } else if (CheckIncompatibleGroups && !CheckIncompatible(*Comb)) {
        accept = false;
    }
    if (!accept)
        return false;

    switch (Comb->Kind) {
    case ckDynamic:
        DynamicList.push_back(std::move(Comb));
        return true;
    case ckVector:
        VectorList.push_back(std::move(Comb));
        return true;
    case ckMultimodal:
        MultimodalList.push_back(std::move(Comb));
        return true;
    default:
        if (!SetCapacity(Count() + 1))
            return false;
        SetCombination(Count(), std::move(Comb));
        return true;
    }
}

void TCombinaties::Clear(bool AlsoMultimodal)
{
    StaticCombinations.clear();
    DynamicList.clear();
    if (AlsoMultimodal)
        MultimodalList.clear();
}

void TCombinaties::DeleteCombination(int32_t Index)
{
    if (Index < 1 || Index > Count())
        return;
    StaticCombinations.erase(StaticCombinations.begin() + (Index - 1));
}

void TCombinaties::ResetCombination(TCombinatie& Comb)
{
    Comb.Name.clear();
    Comb.MaxFactor.fill(0.0);
    Comb.MinFactor.fill(0.0);
    Comb.PsiFactor.fill(1.0);
    Comb.GroupModes.fill(gmWhole);
    Comb.SubCaseIndex.fill(0);
    Comb.Kind = ckLoadGroup;
}

void TCombinaties::UpdateUsedLoadGroups()
{
    UsedLoadGroups[0] = LoadGroupExcluded[0] == 0;
    for (int32_t g = 1; g < LoadGroupTableSize; ++g) {
        bool used = AlsoUsedGroups[static_cast<size_t>(g)] || GroupCarriesLoad(g);
        if (!used && LoadGroupKinds[g] == 9)
            used = CraneRunwayPathInfo().PathCount(g) > 0;
        UsedLoadGroups[g] = used && LoadGroupExcluded[g] == 0;
    }
}

bool TCombinaties::CheckIncompatible(const TCombinatie& Comb) const
{
    if (!AnalyseModel)
        return true;
    const TDataLastengroepen& pairs = AnalyseModel->LoadGroupPairs();
    const auto active = [&](int32_t g) {
        return Comb.MaxFactor[g] != 0.0 && UsedLoadGroups[g] && std::fabs(Comb.PsiFactor[g]) > kActiveTolerance;
    };
    for (int32_t g = 0; g < LoadGroupTableSize; ++g) {
        if (!active(g))
            continue;
        for (int32_t h = g + 1; h < LoadGroupTableSize; ++h)
            if (active(h) && pairs.Contains(g + 1, h + 1))
                return false;
    }
    return true;
}

bool TCombinaties::DuplicateExists(const TCombinatie* Comb, int32_t Skip) const
{
    if (!Comb) {
        ShowNoCombination();
        return false;
    }
    const bool seismicCounts = MultimodalCount() > 0;
    for (int32_t i = 1; i <= Count(); ++i) {
        const TCombinatie* s = StaticCombinations[static_cast<size_t>(i - 1)].get();
        if (i == Skip || !s || s->Kind != Comb->Kind || s->LimitState != Comb->LimitState)
            continue;
        bool same = true;
        for (int32_t g = 0; g < LoadGroupTableSize && same; ++g) {
            if (!UsedLoadGroups[g] && !(LoadGroupKinds[g] == 4 && seismicCounts))
                continue;
            same = std::fabs(s->MaxFactor[g] * s->PsiFactor[g] - Comb->MaxFactor[g] * Comb->PsiFactor[g]) <=
                       kDuplicateTolerance &&
                   std::fabs(s->MinFactor[g] * s->PsiFactor[g] - Comb->MinFactor[g] * Comb->PsiFactor[g]) <=
                       kDuplicateTolerance;
        }
        if (same)
            return true;
    }
    return false;
}

void TCombinaties::CountSubCases(int32_t& A, int32_t& B) const
{
    A = 0;
    B = 0;
    const bool seismic = MultimodalCount() > 0;
    std::array<int32_t, LoadGroupTableSize> loads{};
    for (int32_t g = 0; g < LoadGroupTableSize; ++g)
        loads[g] = LoadsOfGroup(g);
    for (const auto& c : StaticCombinations) {
        if (!c)
            continue;
        int64_t a = 1, b = 1;
        // A combination without a group taken load by load has no load taken one at a time.
        bool byLoad = false;
        // A group acts with its factor times its psi, as the analysis takes it: a psi of 0 leaves it out as
        // a factor of 0 does, and it makes no sub-cases.
        const auto Acts = [&c](int32_t g) { return c->MaxFactor[g] * c->PsiFactor[g] != 0.0; };
        for (int32_t g = 0; g < LoadGroupTableSize; ++g) {
            const int32_t n = loads[g];
            if (n <= 0)
                continue;
            switch (c->GroupModes[g]) {
            case gmPattern:
                if (!Acts(g))
                    break;
                if (n > kMaxCountedPatternLoads)
                    a = -1;
                else if (a != -1)
                    a *= int64_t{1} << n;
                b *= n;
                byLoad = true;
                break;
            case gmSeparate:
                if (!Acts(g))
                    break;
                if (a != -1)
                    a *= n;
                b *= n;
                byLoad = true;
                break;
            case gmSeismic:
                if (!seismic)
                    break;
                if (a != -1)
                    a *= 4;
                b *= 2;
                byLoad = true;
                break;
            case gmTrainLoad:
                if (CraneRunwayPathInfo().PathCount(g) > 0) {
                    const int32_t steps = CraneRunwayPathInfo().FirstPathStepCount(g);
                    if (a != -1)
                        a *= steps;
                    b *= steps;
                    byLoad = true;
                }
                break;
            default:
                break;
            }
            // Counts beyond what the status bar can show are "too many to count".
            if (a > INT32_MAX)
                a = -1;
            if (b > INT32_MAX)
                b = INT32_MAX;
        }
        if (a == -1)
            A = -1;
        else if (A != -1)
            A = static_cast<int32_t>(std::min<int64_t>(int64_t{A} + a, INT32_MAX));
        if (byLoad)
            B = static_cast<int32_t>(std::min<int64_t>(int64_t{B} + b, INT32_MAX));
    }
}

TCombinatie* TCombinaties::GetDynamic(int32_t Index) const
{
    if (Index >= 1 && Index <= DynamicCount())
        return DynamicList[static_cast<size_t>(Index - 1)].get();
    if (!DynamicList.empty())
        ShowIndexOutOfRange();
    return nullptr;
}

void TCombinaties::DeleteDynamic(int32_t Index)
{
    if (Index >= 1 && Index <= DynamicCount())
        DynamicList.erase(DynamicList.begin() + (Index - 1));
}

double TCombinaties::MaxDynamicDuration() const
{
    double d = 0.0;
    for (const auto& c : DynamicList)
        d = std::max(d, c->DynamicDuration());
    return d;
}

int32_t TCombinaties::MultimodalCount() const
{
    int32_t n = 0;
    for (const auto& c : MultimodalList)
        if (c->Kind == ckMultimodal)
            ++n;
    return n;
}

TCombinatie* TCombinaties::GetMultimodal(int32_t Index) const
{
    if (Index >= 1 && Index <= MultimodalListCount())
        return MultimodalList[static_cast<size_t>(Index - 1)].get();
    if (!MultimodalList.empty())
        ShowIndexOutOfRange();
    return nullptr;
}

TCombinatie* TCombinaties::FirstMultimodal() const
{
    for (const auto& c : MultimodalList)
        if (c->Kind == ckMultimodal)
            return c.get();
    return nullptr;
}

void TCombinaties::DeleteMultimodal(int32_t Index)
{
    if (Index >= 1 && Index <= MultimodalListCount())
        MultimodalList.erase(MultimodalList.begin() + (Index - 1));
}

void TCombinaties::AddDefaultMultimodal()
{
    auto c = std::make_unique<TCombinatie>();
    c->Name = DefaultMultimodalName;
    c->Kind = ckMultimodal;
    c->MultimodalDirection = 0.0;
    c->GroundClass = 1;
    c->GroundAcceleration = 1.0;
    c->BehaviourFactor = 1.0;
    c->Ss = 0.75;
    c->S1 = 0.3;
    c->LongPeriod = 6.0;
    c->Fa = 1.0;
    c->Fv = 1.0;
    c->ImportanceFactor = 1.0;
    c->ScaleFactor = 1.0;
    c->ReductionFactor = 1.0;
    c->ExtraFactor = 1.0;
    MultimodalList.push_back(std::move(c));
}

TCombinatie* TCombinaties::GetVector(int32_t Index) const
{
    if (Index >= 1 && Index <= VectorCount())
        return VectorList[static_cast<size_t>(Index - 1)].get();
    return nullptr;
}

void TCombinaties::MakeVectorCombinations(int32_t N)
{
    ClearVectorList();
    for (int32_t i = 0; i < N && i + 1 < CombinationGroupCount; ++i) {
        auto c = std::make_unique<TCombinatie>();
        ResetCombination(*c);
        c->Name = "Vector " + std::to_string(N - i);
        c->MaxFactor[i + 1] = 1.0;
        c->MinFactor[i + 1] = 1.0;
        c->GroupModes[i + 1] = gmWhole;
        c->Kind = ckVector;
        if (!AddCombination(std::move(c), false, true, true))
            break;
    }
}

bool TCombinaties::UsesSeismicGroup() const
{
    for (const auto& c : StaticCombinations)
        if (c && c->UsesSeismicGroup())
            return true;
    return false;
}

bool TCombinaties::UltimateFactorsValid() const
{
    constexpr double kNoSelfWeightFactor = 0.001;
    for (const auto& c : StaticCombinations) {
        if (!c || c->Kind != ckUltimate || std::fabs(c->MinFactor[0]) > kNoSelfWeightFactor)
            continue;
        const bool selfWeightActs =
            std::fabs(c->MaxFactor[0]) > kNoSelfWeightFactor && std::fabs(c->PsiFactor[0]) > kNoSelfWeightFactor;
        const bool wholeOrPattern = c->GroupModes[0] == gmWhole || c->GroupModes[0] == gmPattern;
        if (selfWeightActs && wholeOrPattern)
            return false;
    }
    return true;
}

void TCombinaties::CountRead(const TCombinatie& Comb)
{
    // fundamental, seismic, fire, quasi-permanent, frequent, characteristic
    if (Comb.Kind == ckUltimate) {
        if (Comb.LimitState == lsSeismic)
            ++ReadCounts[1];
        else if (Comb.LimitState == lsFire)
            ++ReadCounts[2];
        else
            ++ReadCounts[0];
    } else if (Comb.Kind == ckServiceability) {
        if (Comb.LimitState == lsCharacteristic)
            ++ReadCounts[5];
        else if (Comb.LimitState == lsQuasiPermanent)
            ++ReadCounts[3];
        else
            ++ReadCounts[4];
    }
}

void TCombinaties::DeleteStaticVectors()
{
    for (int32_t i = Count(); i >= 1; --i) {
        const TCombinatie* c = StaticCombinations[static_cast<size_t>(i - 1)].get();
        if (c && c->Kind == ckVector)
            DeleteCombination(i);
    }
}

} // namespace veltrik
