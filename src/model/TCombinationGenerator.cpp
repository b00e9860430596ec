#include "model/TCombinationGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "base/LanguageTable.h"
#include "base/MessageTexts.h"
#include "model/LoadGroupFactors.h"
#include "model/LoadGroupFlags.h"
#include "model/MultiModalDesignSpectrum.h"
#include "model/NationalCodeDefaults.h"
#include "model/ResultCaptions.h"
#include "model/TAnalyseModel.h"
#include "model/TCombinaties.h"
#include "model/TDataLastengroepen.h"
#include "platform/Messages.h"
#include "platform/RunMonitor.h"

namespace veltrik {

namespace {

constexpr double kActiveTolerance = 1e-5;
// NEN 6702: a group whose SLS minimum is below this is a variable action.
constexpr double kPermanentTolerance = 0.001;
// The least factor of the permanent actions in the permanent-only NEN 6702 combination.
constexpr double kNENPermanentFactor = 1.35;
constexpr int MsgGenerating = 346; // "Generating %s ..." with the limit-state caption

// Combination codes told apart here.
constexpr uint8_t kCodeNEN6702 = 1;
constexpr uint8_t kCodeASCE = 5;
constexpr uint8_t kCodeNSR = 14;

// Load types of the load-group entries (the American list).
enum TLoadType : uint8_t {
    ltDead = 0,
    ltLiveHeavy = 1, // > 100 psf
    ltLiveLight = 2, // <= 100 psf
    ltRoofLive = 3,
    ltSnow = 4,
    ltRain = 5,
    ltWind = 6,
    ltWindService = 7,
    ltEarthPermanent = 8,
    ltEarthVariable = 9,
    ltFluids = 10,
    ltSeismic = 11,
};

// Load-group kinds.
constexpr int16_t kKindPattern = 2;
constexpr int16_t kKindSeparate = 3;
constexpr int16_t kKindSeismic = 4;
constexpr int16_t kKindDynamicEvent = 6;
constexpr int16_t kKindFire = 8;
constexpr int16_t kKindTrainLoad = 9;

bool IsAmericanCode()
{
    return SteelCodeId == kCodeASCE || SteelCodeId == kCodeNSR;
}

// The seven factors of every load-group entry and the load-group kinds, put back when the rule lists
// are done, also when the generation raises.
class TLoadGroupFactorsKept {
public:
    TLoadGroupFactorsKept()
    {
        for (int32_t g = 0; g < LoadGroupTableSize; ++g)
            FFactors[g] = LoadGroupFactorsOf(LoadGroupTable[g]);
        std::copy(std::begin(LoadGroupKinds), std::end(LoadGroupKinds), FKinds.begin());
    }
    ~TLoadGroupFactorsKept()
    {
        for (int32_t g = 0; g < LoadGroupTableSize; ++g)
            SetLoadGroupFactors(LoadGroupTable[g], FFactors[g]);
        std::copy(FKinds.begin(), FKinds.end(), std::begin(LoadGroupKinds));
    }
    TLoadGroupFactorsKept(const TLoadGroupFactorsKept&) = delete;
    TLoadGroupFactorsKept& operator=(const TLoadGroupFactorsKept&) = delete;
    int16_t KindBefore(int32_t g) const { return FKinds[static_cast<size_t>(g)]; }

private:
    std::array<TLoadGroupFactors, LoadGroupTableSize> FFactors{};
    std::array<int16_t, LoadGroupTableSize> FKinds{};
};

// The groups a combination is forced to count as used for the life of the object.
class TAlsoUsedScope {
public:
    TAlsoUsedScope(TCombinaties& c, const std::bitset<LoadGroupTableSize>& groups) : FC(c), FOld(c.AlsoUsedGroups)
    {
        c.AlsoUsedGroups = groups;
    }
    ~TAlsoUsedScope() { FC.AlsoUsedGroups = FOld; }
    TAlsoUsedScope(const TAlsoUsedScope&) = delete;
    TAlsoUsedScope& operator=(const TAlsoUsedScope&) = delete;

private:
    TCombinaties& FC;
    std::bitset<LoadGroupTableSize> FOld;
};

// The factor pair of a rule; Variable: the minimum is 0 for a group of kind 2 and the maximum otherwise.
struct TRulePair {
    double Max = 0.0;
    double Min = 0.0;
    bool Variable = false;
};

void ApplyRulePair(int32_t g, const TRulePair& p, bool ultimate)
{
    LastCC& e = LoadGroupTable[g];
    const double minimum = p.Variable ? (LoadGroupKinds[g] == kKindPattern ? 0.0 : p.Max) : p.Min;
    if (ultimate) {
        e.GammaUnfavourable = p.Max;
        e.GammaFavourable = minimum;
    } else {
        e.ServiceFactor = p.Max;
        e.ExtraFactor = minimum;
    }
}

void ClearRuleFactors()
{
    for (LastCC& e : LoadGroupTable) {
        e.GammaUnfavourable = e.GammaFavourable = e.ServiceFactor = e.ExtraFactor = 0.0;
        e.Psi0 = e.Psi1 = e.Psi2 = 1.0;
    }
}

} // namespace

TCombinationGenerator::TCombinationGenerator(TCombinaties& Combinations, TProgress Progress)
    : C(Combinations), FProgress(std::move(Progress))
{
}

void TCombinationGenerator::Report(const std::string& text, int position)
{
    if (FProgress) {
        FProgress(text, position);
        return;
    }
    if (!text.empty())
        RunMonitor().SetStatus(text);
    if (position >= 0)
        RunMonitor().SetProgress(position, 100);
    RunMonitor().ProcessEvents();
}

void TCombinationGenerator::SetRuleFactors(int32_t Rule)
{
    ClearRuleFactors();
    double SDS = 0.0;
    if (Rule == 14 || Rule == 16) {
        if (TCombinatie* m = C.FirstMultimodal())
            SDS = SeismicCode == scNSR10 ? NSRShortPeriodAcceleration(m->GroundClass, m->Fa, m->Ss / 3.75)
                                         : ASCEShortPeriodAcceleration(m->GroundClass, m->Fa, m->Ss);
    }
    const bool nsr = SteelCodeId == kCodeNSR;
    const TRulePair none{};
    const TRulePair earthPermanent{1.6, 0.9};
    const TRulePair earthVariable{1.6, 0.0};
    const auto fixed = [](double v) { return TRulePair{v, v}; };
    const auto variable = [](double v) { return TRulePair{v, 0.0, true}; };
    const auto accompanying = [](double v) { return TRulePair{v, 0.0}; };
    for (int32_t g = 0; g < LoadGroupTableSize; ++g) {
        TRulePair p = none;
        switch (LoadGroupTable[g].Option) {
        case ltDead:
            p = Rule == 1 ? fixed(1.4) : Rule == 14 ? fixed(1.2 + 0.2 * SDS)
                : Rule == 15 ? fixed(0.9) : Rule == 16 ? fixed(0.9 - 0.2 * SDS) : fixed(1.2);
            break;
        case ltFluids:
            p = Rule == 1 ? fixed(1.4) : Rule >= 15 ? fixed(0.9) : fixed(1.2);
            break;
        case ltLiveHeavy:
        case ltLiveLight: {
            const bool heavy = LoadGroupTable[g].Option == ltLiveHeavy;
            if (Rule >= 2 && Rule <= 4)
                p = variable(1.6); // ASCE 7-10 2.3.2 combination 2
            else if ((Rule >= 5 && Rule <= 7) || (Rule >= 11 && Rule <= 14))
                p = accompanying(heavy ? 1.0 : 0.5); // combinations 3, 4 and 5: L (0.5 L where allowed)
            break;
        }
        case ltRoofLive:
            if (Rule == 2 || Rule == 11)
                p = accompanying(0.5);
            else if (Rule == 5 || Rule == 8)
                p = variable(1.6); // combination 3 led by Lr
            break;
        case ltSnow:
            if (Rule == 3 || Rule == 12)
                p = accompanying(0.5);
            else if (Rule == 6 || Rule == 9)
                p = variable(1.6); // combination 3 led by S
            else if (Rule == 14)
                p = accompanying(0.2); // combination 5
            break;
        case ltRain:
            if (Rule == 4 || Rule == 13)
                p = accompanying(0.5);
            else if (Rule == 7 || Rule == 10)
                p = variable(1.6); // combination 3 led by R
            break;
        case ltWind:
            // ASCE 7-10 works with strength-level wind: 0.5 W accompanying (combination 3), 1.0 W
            // leading (combinations 4 and 6). NSR-10 Title B works with service-level wind and
            // scales it up: 0.8 W in B.2.4-3, 1.6 W in B.2.4-4 and B.2.4-6.
            if (Rule >= 8 && Rule <= 10)
                p = accompanying(nsr ? 0.8 : 0.5);
            else if ((Rule >= 11 && Rule <= 13) || Rule == 15)
                p = variable(nsr ? 1.6 : 1.0);
            break;
        case ltEarthPermanent:
            p = earthPermanent;
            break;
        case ltEarthVariable:
            p = earthVariable;
            break;
        case ltSeismic:
            if (Rule == 14 || Rule == 16)
                p = fixed(1.0);
            break;
        default:
            break;
        }
        ApplyRulePair(g, p, true);
    }
}

void TCombinationGenerator::SetServiceRuleFactors(int32_t Rule)
{
    ClearRuleFactors();
    for (int32_t g = 0; g < LoadGroupTableSize; ++g) {
        TRulePair p{};
        switch (LoadGroupTable[g].Option) {
        case ltDead:
            p = {1.0, 1.0};
            break;
        case ltLiveHeavy:
        case ltLiveLight:
            if (Rule == 1)
                p = {1.0, 0.0, true};
            else if (Rule == 3)
                p = {0.5, 0.0};
            break;
        case ltSnow:
            if (Rule == 2)
                p = {0.5, 0.0, true};
            break;
        case ltWindService:
            if (Rule == 3)
                p = {1.0, 0.0};
            break;
        default:
            break;
        }
        ApplyRulePair(g, p, false);
    }
}

void TCombinationGenerator::GenerateAmericanRules(const TGenerationOptions& Options)
{
    TLoadGroupFactorsKept kept;
    if (Options.Fundamental) {
        // The seismic groups act in the rules as groups always together and count as used.
        std::bitset<LoadGroupTableSize> seismicGroups;
        for (int32_t g = 0; g < LoadGroupTableSize; ++g) {
            if (kept.KindBefore(g) != kKindSeismic)
                continue;
            seismicGroups.set(static_cast<size_t>(g));
            LoadGroupKinds[g] = 1;
        }
        TAlsoUsedScope alsoUsed(C, seismicGroups);
        const bool multimodal = C.FirstMultimodal() != nullptr;
        for (int32_t rule = 1; rule <= 16; ++rule) {
            const bool seismicRule = rule == 14 || rule == 16;
            if (seismicRule && !multimodal)
                continue;
            SetRuleFactors(rule);
            const int32_t before = C.Count();
            GenerateCombinations(false, false, 1.0, 1.0, 50, 0, false, true, false);
            if (!seismicRule)
                continue;
            for (int32_t i = before + 1; i <= C.Count(); ++i) {
                TCombinatie* k = C.GetCombination(i);
                for (int32_t g = 0; g < LoadGroupTableSize && k; ++g)
                    if (seismicGroups[static_cast<size_t>(g)])
                        k->GroupModes[g] = gmSeismic;
            }
        }
    }
    if (Options.Characteristic) {
        for (int32_t rule = 1; rule <= 3; ++rule) {
            SetServiceRuleFactors(rule);
            GenerateCombinations(true, false, 1.0, 1.0, 50, 0, false, false, false);
        }
    }
}

namespace {

bool LimitStateAsked(const TCombinatie& K, const TGenerationOptions& Options)
{
    if (K.Kind == ckUltimate)
        return (K.LimitState == lsFundamental && Options.Fundamental) ||
               (K.LimitState == lsSeismic && Options.Seismic);
    if (K.Kind == ckServiceability)
        return (K.LimitState == lsCharacteristic && Options.Characteristic) ||
               (K.LimitState == lsFrequent && Options.Frequent) ||
               (K.LimitState == lsQuasiPermanent && Options.QuasiPermanent);
    return false;
}

// The places (1-based, ascending) of the combinations a run of these limit states makes anew: those a run
// made before (a generated name in any language, or a load-group combination called after its group).
std::vector<int32_t> GeneratedPlaces(const TCombinaties& C, const TGenerationOptions& Options)
{
    std::vector<int32_t> places;
    for (int32_t i = 1; i <= C.Count(); ++i) {
        const TCombinatie* K = C.StaticCombinations[static_cast<size_t>(i - 1)].get();
        if (!K)
            continue;
        const bool generated = K->Kind == ckLoadGroup
                                   ? Options.LoadGroups && TCombinaties::IsOwnLoadGroupCombination(*K)
                                   : LimitStateAsked(*K, Options) && GeneratedCombinationNumber(K->Name) > 0;
        if (generated)
            places.push_back(i);
    }
    return places;
}

using TStaticList = std::vector<std::unique_ptr<TCombinatie>>;

// A copy of the static combinations that shares none of them.
TStaticList CopyOfStatic(const TCombinaties& C)
{
    TStaticList copy;
    for (const auto& K : C.StaticCombinations) {
        std::unique_ptr<TCombinatie> k;
        if (K) {
            k = std::make_unique<TCombinatie>();
            k->Assign(*K);
        }
        copy.push_back(std::move(k));
    }
    return copy;
}

void DeletePlaces(TCombinaties& C, const std::vector<int32_t>& Places)
{
    for (auto it = Places.rbegin(); it != Places.rend(); ++it)
        C.DeleteCombination(*it);
}

// The caption of a generated name ("ULS" of "ULS 3"), the part before its number.
std::string GeneratedCaption(const std::string& Name)
{
    const size_t blank = Name.rfind(' ');
    return blank == std::string::npos ? std::string() : Name.substr(0, blank);
}

// A kept combination with a generated name goes where its number belongs among the new set of its caption,
// so that the list shows the names of a caption in the order of their numbers.
void PlaceKeptByNumber(TCombinaties& C, const std::vector<const TCombinatie*>& Kept)
{
    auto& list = C.StaticCombinations;
    for (const TCombinatie* k : Kept) {
        const int32_t number = GeneratedCombinationNumber(k->Name);
        if (number <= 0)
            continue;
        const auto at = std::find_if(list.begin(), list.end(), [k](const auto& p) { return p.get() == k; });
        if (at == list.end())
            continue;
        std::unique_ptr<TCombinatie> moved = std::move(*at);
        list.erase(at);
        const std::string caption = GeneratedCaption(moved->Name);
        size_t place = list.size(), lastOfCaption = list.size();
        for (size_t i = 0; i < list.size(); ++i) {
            const TCombinatie* other = list[i].get();
            if (!other || GeneratedCombinationNumber(other->Name) <= 0 || GeneratedCaption(other->Name) != caption)
                continue;
            lastOfCaption = i;
            if (GeneratedCombinationNumber(other->Name) > number) {
                place = i;
                break;
            }
        }
        if (place == list.size() && lastOfCaption < list.size())
            place = lastOfCaption + 1;
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(place), std::move(moved));
    }
}

// The answer to whether the combinations a run does not make again stay: mrYes keep, mrNo let them go,
// anything else (Escape, the close box, "Back") the run is taken back.
int AskKeepCombinations(size_t Count)
{
    TMessageRequest question;
    question.Number = mtxKeepHandMadeCombinations;
    question.Text = MessageText(mtxKeepHandMadeCombinations, {std::to_string(Count)});
    question.Caption = "Veltrik";
    question.Type = TMsgDlgType::mtConfirmation;
    question.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel};
    constexpr int kSaveQuestionGroup = 10000, kBackItem = 3;
    std::string back = GetLanguageText(kSaveQuestionGroup, kBackItem, CurrentLanguage);
    if (back.empty())
        back = GetLanguageText(kSaveQuestionGroup, kBackItem, lngEnglish);
    question.ButtonCaptions = {MessageText(mtxYesKey), MessageText(mtxNoKey), back};
    question.EscapeButton = TMsgDlgBtn::mbCancel;
    return MessageUi().Show(question);
}

} // namespace

void TCombinationGenerator::MakeSet(const TGenerationOptions& Options)
{
    if (Options.LoadGroups)
        C.AddLoadGroupCombinations();
    if (IsAmericanCode()) {
        GenerateAmericanRules(Options);
        return;
    }
    GenerateCombinations(Options.Characteristic, Options.Frequent, Options.Ksi, Options.PsiK, Options.Tref,
                         Options.EqFlag, Options.Seismic, Options.Fundamental, Options.QuasiPermanent);
}

bool TCombinationGenerator::Generate(const TGenerationOptions& Options)
{
    // A run makes the combinations of its limit states anew: those a run made before go, so that load
    // groups set otherwise since then do not leave the old set beside the new one. One the run does not
    // make again with the same factors was changed by the engineer (whatever its name says) or made with
    // other choices: it goes only when the engineer says so.
    TStaticList before = CopyOfStatic(C);
    const std::vector<int32_t> places = GeneratedPlaces(C, Options);
    DeletePlaces(C, places);
    MakeSet(Options);
    std::vector<int32_t> madeAgain, notMadeAgain;
    for (int32_t i : places)
        (C.ExactDuplicate(*before[static_cast<size_t>(i - 1)]) ? madeAgain : notMadeAgain).push_back(i);
    if (notMadeAgain.empty())
        return true;
    const int answer = AskKeepCombinations(notMadeAgain.size());
    if (answer == mrNo)
        return true;
    C.StaticCombinations = std::move(before);
    if (answer != mrYes)
        return false;
    // Kept with their names: the new set numbers on past them, and drops what duplicates them.
    std::vector<const TCombinatie*> kept;
    for (int32_t i : notMadeAgain)
        kept.push_back(C.StaticCombinations[static_cast<size_t>(i - 1)].get());
    DeletePlaces(C, madeAgain);
    MakeSet(Options);
    PlaceKeptByNumber(C, kept);
    return true;
}

void TCombinationGenerator::GenerateCombinations(bool Characteristic, bool Frequent, double Ksi, double PsiK,
                                                 int32_t Tref, uint8_t EqFlag, bool Seismic, bool Fundamental,
                                                 bool QuasiPermanent)
{
    TBusyCursor busy;
    std::fill(std::begin(LoadGroupResultFlags), std::end(LoadGroupResultFlags), uint8_t{0});
    C.UpdateUsedLoadGroups();
    if (Fundamental)
        GenerateLimitState(glsFundamental, EqFlag, Tref, PsiK, Ksi);
    if (Characteristic)
        GenerateLimitState(glsCharacteristic, EqFlag, Tref, PsiK, Ksi);
    if (Frequent)
        GenerateLimitState(glsFrequent, EqFlag, Tref, PsiK, Ksi);
    if (QuasiPermanent)
        GenerateLimitState(glsQuasiPermanent, EqFlag, Tref, PsiK, Ksi);
    if (Seismic && C.MultimodalCount() > 0)
        GenerateLimitState(glsSeismic, EqFlag, Tref, PsiK, Ksi);
}

int32_t TCombinationGenerator::GenerateLimitState(int32_t Which, uint8_t EqFlag, int32_t Tref, double PsiK,
                                                  double Ksi)
{
    const bool ultimate = Which == glsFundamental;
    const bool nen = SteelCodeId == kCodeNEN6702;
    const bool seismicWhich = Which == glsSeismic;
    const int32_t o = C.Count();
    const std::string caption = ResultCaption(Which, SteelCodeId, true);
    {
        std::string text = CombinationText(MsgGenerating);
        char buffer[512];
        if (text.find("%s") != std::string::npos) {
            std::snprintf(buffer, sizeof buffer, text.c_str(), ResultCaption(Which, SteelCodeId, false).c_str());
            text = buffer;
        } else {
            text = "Generating " + ResultCaption(Which, SteelCodeId, false) + " ...";
        }
        Report(text, 0);
    }
    C.UpdateUsedLoadGroups();
    const int32_t u = C.CountVariableGroups(Which);
    const auto isVariable = [&](int32_t g) { return C.VariableGroups[static_cast<size_t>(g)]; };
    const auto kind = [](int32_t g) { return LoadGroupKinds[g]; };

    uint8_t combKind = ckServiceability, limitState = lsCharacteristic;
    switch (Which) {
    case glsFundamental:
        combKind = ckUltimate;
        limitState = lsFundamental;
        break;
    case glsCharacteristic:
        break;
    case glsQuasiPermanent:
        limitState = lsQuasiPermanent;
        break;
    case glsSeismic:
        combKind = ckUltimate;
        limitState = lsSeismic;
        break;
    default:
        limitState = lsFrequent;
        break;
    }

    // Which groups take part.
    const auto takesPart = [&](int32_t g) {
        return (C.IsLoadGroupUsed(g) || (kind(g) == kKindSeismic && seismicWhich)) && kind(g) != kKindFire;
    };
    const auto pairMax = [&](int32_t g) {
        return ultimate ? LoadGroupTable[g].GammaUnfavourable : LoadGroupTable[g].ServiceFactor;
    };
    const auto pairMin = [&](int32_t g) {
        return ultimate ? LoadGroupTable[g].GammaFavourable : LoadGroupTable[g].ExtraFactor;
    };

    // The base combination.
    TCombinatie W;
    TCombinaties::ResetCombination(W);
    W.Kind = combKind;
    W.LimitState = limitState;
    for (int32_t g = 0; g < LoadGroupTableSize; ++g) {
        if (!takesPart(g))
            continue;
        const LastCC& e = LoadGroupTable[g];
        const bool reducedPermanent = EqFlag == 1 && ultimate && !nen && !isVariable(g);
        W.MaxFactor[g] = reducedPermanent ? pairMax(g) * Ksi : pairMax(g);
        W.MinFactor[g] = pairMin(g);
        uint8_t mode = gmWhole;
        switch (kind(g)) {
        case kKindPattern:
            mode = gmPattern;
            break;
        case kKindSeparate:
            W.MinFactor[g] = 0.0;
            mode = gmSeparate;
            break;
        case kKindTrainLoad:
            W.MinFactor[g] = 0.0;
            mode = gmTrainLoad;
            break;
        case kKindSeismic:
            if (seismicWhich) {
                W.MaxFactor[g] = e.GammaUnfavourable;
                W.MinFactor[g] = e.GammaFavourable;
                mode = gmSeismic;
            }
            break;
        case kKindDynamicEvent:
            mode = gmDynamicEvent;
            break;
        default:
            break;
        }
        if ((kind(g) == kKindPattern || kind(g) == kKindSeparate || kind(g) == kKindTrainLoad) &&
            (W.MaxFactor[g] == W.MinFactor[g] || W.MaxFactor[g] == 0.0))
            mode = gmWhole;
        W.GroupModes[g] = mode;
        double psi;
        if (Which == glsFundamental || Which == glsCharacteristic)
            psi = e.Psi0;
        else if (seismicWhich && kind(g) == kKindSeismic)
            psi = 1.0;
        else if (nen && (Which == glsQuasiPermanent || seismicWhich))
            psi = std::fabs(e.ExtraFactor) < kPermanentTolerance ? e.Psi0 * PsiK : 1.0;
        else
            psi = e.Psi2;
        W.PsiFactor[g] = W.MaxFactor[g] == 0.0 ? 0.0 : psi;
    }

    bool simple = u > 0;
    for (int32_t g = 0; g < LoadGroupTableSize && simple; ++g) {
        if (isVariable(g) && W.MaxFactor[g] > kActiveTolerance && std::fabs(W.PsiFactor[g]) > kActiveTolerance &&
            W.GroupModes[g] != gmWhole && W.GroupModes[g] != gmDynamicEvent)
            simple = false;
    }

    // The places reserved in advance.
    const bool single = u == 0 || Which == glsQuasiPermanent || (seismicWhich && SeismicCode != scPS92);
    const auto leadsNot = [&](int32_t g) { return seismicWhich && kind(g) == kKindSeismic; };
    int64_t H = 1;
    if (!single) {
        H = 0;
        for (int32_t g = 0; g < LoadGroupTableSize; ++g)
            if (isVariable(g) && !leadsNot(g))
                ++H;
    }
    const bool permanentOnly = (ultimate && (simple || nen || EqFlag == 1)) ||
                               ((Which == glsCharacteristic || Which == glsFrequent) && simple);
    const bool eq610a = ultimate && u > 0 && EqFlag == 1 && !nen;
    if (permanentOnly)
        ++H;
    if (eq610a)
        ++H;
    // The array only ever grows here; it is cut back to what was kept at the end.
    const auto reserve = [&] {
        const int64_t wanted = std::min<int64_t>(o + H, INT32_MAX / 2);
        if (wanted > C.Count())
            C.SetCapacity(static_cast<int32_t>(wanted));
    };
    reserve();

    int32_t v = 0;
    const auto store = [&](const TCombinatie& K) {
        ++v;
        auto copy = std::make_unique<TCombinatie>();
        copy->Assign(K);
        copy->Name = caption + " " + std::to_string(v);
        if (v <= H && o + v <= C.Count()) {
            C.SetCombination(o + v, std::move(copy));
            return;
        }
        if (!C.AddCombination(std::move(copy), false, true, false))
            --v;
    };

    if (single) {
        store(W);
    } else {
        for (int32_t g = 0; g < LoadGroupTableSize; ++g) {
            if (!isVariable(g) || leadsNot(g))
                continue;
            const LastCC& e = LoadGroupTable[g];
            double lead = 1.0;
            if (Which == glsFrequent)
                lead = e.Psi1;
            else if (nen)
                lead = 1.0 + (1.0 - e.Psi0) / 9.0 * std::log(static_cast<double>(Tref) / 50.0); // NEN 6702 (4)
            if (seismicWhich && SeismicCode == scPS92)
                lead = e.Psi0;
            const double kept = W.PsiFactor[g];
            W.PsiFactor[g] = -lead; // a negative psi marks the leading action
            store(W);
            W.PsiFactor[g] = kept;
        }
        if (eq610a) {
            // EN 1990 (6.10a): the permanent actions at full factor, every variable one at psi0.
            for (int32_t g = 0; g < LoadGroupTableSize; ++g)
                if (C.IsLoadGroupUsed(g))
                    W.MaxFactor[g] = LoadGroupTable[g].GammaUnfavourable;
            store(W);
        }
    }

    if (permanentOnly) {
        const auto psi = W.PsiFactor;
        for (int32_t g = 0; g < LoadGroupTableSize; ++g)
            if (isVariable(g))
                W.PsiFactor[g] = 0.0;
        if (ultimate && (EqFlag == 1 || nen)) {
            for (int32_t g = 0; g < LoadGroupTableSize; ++g) {
                if (!C.IsLoadGroupUsed(g) || isVariable(g))
                    continue;
                if (nen)
                    W.MaxFactor[g] = std::max(W.MaxFactor[g], kNENPermanentFactor);
                else
                    W.MaxFactor[g] = LoadGroupTable[g].GammaUnfavourable;
            }
        }
        store(W);
        W.PsiFactor = psi;
    }

    const TDataLastengroepen* pairs = AnalyseModel ? &AnalyseModel->LoadGroupPairs() : nullptr;
    const auto active = [](const TCombinatie& K, int32_t g) {
        return K.MaxFactor[g] > kActiveTolerance && std::fabs(K.PsiFactor[g]) > kActiveTolerance;
    };
    const auto partnerGroup = [&](int32_t g) {
        return (C.IsLoadGroupUsed(g) || (kind(g) == kKindSeismic && seismicWhich)) && pairs &&
               pairs->HasPartner(g + 1);
    };

    // Incompatible groups, first pass: next to a leading (or seismic) group its partners do not act.
    if (pairs) {
        for (int32_t g = 0; g < LoadGroupTableSize; ++g) {
            if (!partnerGroup(g))
                continue;
            for (int32_t i = o + 1; i <= C.Count(); ++i) {
                TCombinatie* K = C.StaticCombinations[static_cast<size_t>(i - 1)].get();
                if (!K || !active(*K, g))
                    continue;
                if (!(K->PsiFactor[g] < 0.0 || (kind(g) == kKindSeismic && seismicWhich)))
                    continue;
                for (int32_t h = 0; h < LoadGroupTableSize; ++h)
                    if (h != g && C.IsLoadGroupUsed(h) && pairs->Contains(std::min(g, h) + 1, std::max(g, h) + 1) &&
                        active(*K, h))
                        K->PsiFactor[h] = 0.0;
            }
        }

        // Second pass: a combination that still holds a pair is split in two, one without the partners and
        // one without the group.
        for (int32_t i = o + 1; i <= o + v; ++i) {
            const TCombinatie* K = C.StaticCombinations[static_cast<size_t>(i - 1)].get();
            if (!K)
                continue;
            for (int32_t g = 0; g < LoadGroupTableSize; ++g)
                if (active(*K, g) && pairs->HasPartner(g + 1) && !C.CheckIncompatible(*K))
                    ++H;
        }
        reserve();
        for (int32_t i = o + 1; i <= o + v; ++i) {
            TCombinatie* K = C.StaticCombinations[static_cast<size_t>(i - 1)].get();
            if (!K)
                continue;
            for (int32_t g = 0; g < LoadGroupTableSize; ++g) {
                if (!C.IsLoadGroupUsed(g) || std::fabs(K->PsiFactor[g]) <= kActiveTolerance ||
                    !pairs->HasPartner(g + 1) || C.CheckIncompatible(*K))
                    continue;
                const auto psiBefore = K->PsiFactor;
                int32_t dropped = 0;
                for (int32_t h = g + 1; h < LoadGroupTableSize; ++h) {
                    if (pairs->Contains(g + 1, h + 1) && active(*K, h) && C.IsLoadGroupUsed(h)) {
                        K->PsiFactor[h] = 0.0;
                        ++dropped;
                    }
                }
                if (dropped == 0)
                    continue;
                TCombinatie other;
                other.Assign(*K);
                other.PsiFactor = psiBefore;
                other.PsiFactor[g] = 0.0;
                store(other);
                K = C.StaticCombinations[static_cast<size_t>(i - 1)].get();
            }
        }
    }

    // Variants: each group with two factors also at its favourable one.
    for (int32_t i = o + 1; i <= o + v; ++i)
        if (const TCombinatie* K = C.StaticCombinations[static_cast<size_t>(i - 1)].get())
            H += C.PatternVariantCount(*K) - 1;
    reserve();
    for (int32_t g = 0; g < LoadGroupTableSize; ++g) {
        if (!C.IsLoadGroupUsed(g))
            continue;
        for (int32_t i = o + 1; i <= o + v; ++i) {
            TCombinatie* K = C.StaticCombinations[static_cast<size_t>(i - 1)].get();
            if (!K)
                continue;
            const uint8_t mode = K->GroupModes[g];
            if ((mode != gmWhole && mode != gmDynamicEvent) || K->MaxFactor[g] == K->MinFactor[g])
                continue;
            const double minimum = K->MinFactor[g];
            K->MinFactor[g] = K->MaxFactor[g];
            const double psi = K->PsiFactor[g];
            if (psi <= kActiveTolerance && (std::fabs(psi) <= kActiveTolerance || minimum <= kActiveTolerance))
                continue;
            TCombinatie variant;
            variant.Assign(*K);
            variant.MaxFactor[g] = minimum;
            variant.MinFactor[g] = minimum;
            Report({}, H > 0 ? static_cast<int>(std::min<int64_t>(100, v * 100 / H)) : 100);
            if (C.DuplicateExists(&variant, 0))
                continue;
            store(variant);
        }
    }

    // Keep what was made, with positive psi, once; a combination in which no load acts (the permanent
    // actions alone when every one of them is switched off, or such a group's favourable variant) would
    // only add an empty series to the list.
    if (C.Count() > o + v)
        C.SetCapacity(o + v);
    for (int32_t i = o + 1; i <= o + v; ++i)
        if (TCombinatie* K = C.StaticCombinations[static_cast<size_t>(i - 1)].get())
            for (double& psi : K->PsiFactor)
                psi = std::fabs(psi);
    // (A structure without any load keeps its set: the limit states are still there to be enveloped.)
    bool someLoadActs = false;
    for (int32_t i = o + 1; i <= o + v && !someLoadActs; ++i)
        if (const TCombinatie* K = C.StaticCombinations[static_cast<size_t>(i - 1)].get())
            someLoadActs = !C.IsEmptyCombination(*K);
    for (int32_t i = o + v; i >= o + 1; --i) {
        const TCombinatie* K = C.StaticCombinations[static_cast<size_t>(i - 1)].get();
        if (!K || C.DuplicateExists(K, i) || (someLoadActs && C.IsEmptyCombination(*K))) {
            C.DeleteCombination(i);
            --v;
        }
    }
    // The names of the run's own combinations go first, so that only other combinations can clash. The
    // run numbers its set from 1 in the order it made it, passing over a number whose name another
    // combination has (one the engineer typed, or one an earlier run of this generation made): the same
    // factors then keep the same name from one generation to the next, whatever else the list holds.
    for (int32_t k = 1; k <= v; ++k)
        C.StaticCombinations[static_cast<size_t>(o + k - 1)]->Name.clear();
    int32_t number = 0;
    for (int32_t k = 1; k <= v; ++k) {
        TCombinatie& K = *C.StaticCombinations[static_cast<size_t>(o + k - 1)];
        do
            K.Name = caption + " " + std::to_string(++number);
        while (C.NameTaken(K.Name, &K));
    }
    Report({}, 100);
    return v;
}

namespace {

// The combinations of Before that the generation did not make again and that carry a name the engineer
// gave: added or edited by hand. The engineer decides whether they stay; the first answer keeps them, so
// that a run without a window never loses one; without Ask they all stay. A load-group combination the
// engineer named is made again with its factors, and takes the name the engineer gave it.
void KeepHandMadeCombinations(TCombinaties& C, std::vector<std::unique_ptr<TCombinatie>>& Before, bool Ask = true)
{
    std::vector<std::unique_ptr<TCombinatie>> handMade;
    std::vector<const TCombinatie*> renamed;
    for (std::unique_ptr<TCombinatie>& old : Before) {
        if (!old || old->Kind == ckVector || TCombinaties::IsOwnLoadGroupCombination(*old))
            continue;
        // A generated name (in any language) is the generation's: the new set takes its place.
        if (old->Kind != ckLoadGroup && GeneratedCombinationNumber(old->Name) > 0)
            continue;
        TCombinatie* again = C.ExactDuplicate(*old);
        // A second named copy of the same factors stays a combination of its own, with its name.
        if (again && old->Kind == ckLoadGroup && std::find(renamed.begin(), renamed.end(), again) == renamed.end()) {
            again->Name = old->Name;
            C.MakeNameUnique(*again);
            renamed.push_back(again);
            continue;
        }
        if (!again || old->Kind == ckLoadGroup)
            handMade.push_back(std::move(old));
    }
    if (handMade.empty())
        return;
    if (!Ask) {
        for (std::unique_ptr<TCombinatie>& comb : handMade)
            C.AddCombination(std::move(comb), false, false, false);
        return;
    }
    TMessageRequest question;
    question.Number = mtxKeepHandMadeCombinations;
    question.Text = MessageText(mtxKeepHandMadeCombinations, {std::to_string(handMade.size())});
    question.Caption = "Veltrik";
    question.Type = TMsgDlgType::mtConfirmation;
    question.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
    question.ButtonCaptions = {MessageText(mtxYesKey), MessageText(mtxNoKey)};
    // Leaving the question by Escape or its close box throws nothing away.
    question.EscapeButton = TMsgDlgBtn::mbYes;
    if (MessageUi().Show(question) == mrNo)
        return;
    for (std::unique_ptr<TCombinatie>& comb : handMade)
        C.AddCombination(std::move(comb), false, false, false);
}

} // namespace

bool TCombinationGenerator::RegenerateDefault()
{
    const bool deleted = C.Count() > 0;
    std::vector<std::unique_ptr<TCombinatie>> before = std::move(C.StaticCombinations);
    C.StaticCombinations.clear();
    // Families: 0 and 3 ENV, 1 and 4 NEN, 2 EN.
    switch (NationalCodeMode) {
    case 1:
    case NationalModeNEN:
        SteelCodeId = kCodeNEN6702;
        break;
    case NationalModeEN:
        SteelCodeId = 10;
        break;
    default:
        SteelCodeId = 0;
        break;
    }
    C.AddLoadGroupCombinations();
    GenerateCombinations(true, false, 0.85, 1.0, 50, 0, false, true, true);
    KeepHandMadeCombinations(C, before);
    return deleted;
}

bool TCombinationGenerator::RemakeCodeMadeCombinations(const TGenerationOptions& Chosen)
{
    bool loadGroupCombinations = false, generated = false;
    // The equations, xi and the NEN factors the engineer chose: combinations made by (6.10a) and (6.10b) are
    // made again so, not by (6.10).
    TGenerationOptions o = Chosen;
    o.Fundamental = o.Characteristic = o.Frequent = o.QuasiPermanent = o.Seismic = false;
    for (const auto& c : C.StaticCombinations) {
        if (!c)
            continue;
        if (TCombinaties::IsOwnLoadGroupCombination(*c)) {
            loadGroupCombinations = true;
            continue;
        }
        if (c->Kind == ckLoadGroup || c->Kind == ckVector || GeneratedCombinationNumber(c->Name) <= 0)
            continue;
        generated = true;
        o.Fundamental = o.Fundamental || (c->Kind == ckUltimate && c->LimitState == lsFundamental);
        o.Seismic = o.Seismic || (c->Kind == ckUltimate && c->LimitState == lsSeismic);
        o.Characteristic = o.Characteristic || (c->Kind == ckServiceability && c->LimitState == lsCharacteristic);
        o.Frequent = o.Frequent || (c->Kind == ckServiceability && c->LimitState == lsFrequent);
        o.QuasiPermanent = o.QuasiPermanent || (c->Kind == ckServiceability && c->LimitState == lsQuasiPermanent);
    }
    if (!loadGroupCombinations && !generated)
        return false;
    std::vector<std::unique_ptr<TCombinatie>> before = std::move(C.StaticCombinations);
    C.StaticCombinations.clear();
    C.AddLoadGroupCombinations();
    // The limit states the code made before, by the code in force.
    if (generated && IsAmericanCode())
        GenerateAmericanRules(o);
    else if (generated)
        GenerateCombinations(o.Characteristic, o.Frequent, o.Ksi, o.PsiK, o.Tref, o.EqFlag, o.Seismic, o.Fundamental,
                             o.QuasiPermanent);
    KeepHandMadeCombinations(C, before, false);
    return true;
}

} // namespace veltrik
