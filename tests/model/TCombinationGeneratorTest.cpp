#include "model/TCombinationGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "ModelFixture.h"
#include "base/LanguageTable.h"
#include "base/MessageTexts.h"
#include "base/Real48.h"
#include "model/ByteImage.h"
#include "model/LoadGroupFlags.h"
#include "model/NationalCodeDefaults.h"
#include "model/ResultCaptions.h"
#include "model/TCombinaties.h"
#include "model/TDataLastengroepen.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

class GeneratorTest : public test::ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        std::fill(std::begin(LoadGroupExcluded), std::end(LoadGroupExcluded), uint8_t{0});
        std::fill(std::begin(LoadGroupKinds), std::end(LoadGroupKinds), int16_t{1});
        for (LastCC& e : LoadGroupTable)
            e = LastCC();
        AnalyseModel->LoadGroupPairs().Clear();
        FOldCode = SteelCodeId;
        FOldSeismic = SeismicCode;
        SteelCodeId = 0;
        AddLine(3);
        // The bars weigh something: a combination of the permanent actions alone carries their weight.
        byteimage::PutReal48(BarTable[1]->Section.Bytes, TFixedSectionRecord::kG, DoubleToReal48(100.0));
    }
    void TearDown() override
    {
        SteelCodeId = FOldCode;
        SeismicCode = FOldSeismic;
        ModelFixture::TearDown();
    }
    static void LoadNode(int32_t g)
    {
        TNodeLoadItemData item{};
        item.Kind = 'p';
        AppendToChain(NodeTable[1]->LoadChain[g - 1], item);
    }
    static void Group(int32_t g, const char* name, double ulsMax, double ulsMin, double slsMax, double slsMin,
                      double psi0, double psi1, double psi2, uint8_t loadType = 0)
    {
        LastCC& e = LoadGroupTable[g];
        e.SetName(name);
        e.GammaUnfavourable = ulsMax;
        e.GammaFavourable = ulsMin;
        e.ServiceFactor = slsMax;
        e.ExtraFactor = slsMin;
        e.Psi0 = psi0;
        e.Psi1 = psi1;
        e.Psi2 = psi2;
        e.Option = loadType;
        if (g > 0)
            LoadNode(g);
    }
    // EN 1990 Annex A1 (Table A1.1, A1.2(B)): permanent G, imposed Q (category B), snow S, wind W.
    static void EN1990Groups()
    {
        Group(0, "G", 1.35, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0);
        Group(1, "Q", 1.5, 0.0, 1.0, 0.0, 0.7, 0.5, 0.3);
        Group(2, "S", 1.5, 0.0, 1.0, 0.0, 0.5, 0.2, 0.0);
        Group(3, "W", 1.5, 0.0, 1.0, 0.0, 0.6, 0.2, 0.0);
    }
    // Psi times the maximum factor of groups 0..3.
    static std::array<double, 4> Products(const TCombinatie& c)
    {
        return {c.MaxFactor[0] * c.PsiFactor[0], c.MaxFactor[1] * c.PsiFactor[1], c.MaxFactor[2] * c.PsiFactor[2],
                c.MaxFactor[3] * c.PsiFactor[3]};
    }
    // The first combination whose products of groups 0..3 are these.
    bool Has(const std::array<double, 4>& expected) const
    {
        for (int32_t i = 1; i <= C.Count(); ++i) {
            const auto p = Products(*C.GetCombination(i));
            bool same = true;
            for (int k = 0; k < 4; ++k)
                same = same && std::fabs(p[k] - expected[k]) < 1e-9;
            if (same)
                return true;
        }
        return false;
    }
    std::string Listing() const
    {
        std::ostringstream out;
        out.setf(std::ios::fixed);
        out.precision(4);
        for (int32_t i = 1; i <= C.Count(); ++i) {
            const TCombinatie& c = *C.GetCombination(i);
            out << c.Name << " | kind " << int{c.Kind} << " ls " << int{c.LimitState};
            for (int32_t g = 0; g < 4; ++g)
                out << " | " << c.PsiFactor[g] << " x (" << c.MaxFactor[g] << " ~ " << c.MinFactor[g] << ")";
            out << "\n";
        }
        return out.str();
    }
    TCombinaties C;
    TRecordingMessageUi Messages;
    uint8_t FOldCode = 0;
    int32_t FOldSeismic = 0;
};

TEST_F(GeneratorTest, EN1990AnnexA1ByHand)
{
    EN1990Groups();
    TCombinationGenerator gen(C);
    // (6.10) led by Q: 1.35 G + 1.5 Q + 1.5·0.5 S + 1.5·0.6 W.
    gen.GenerateLimitState(glsFundamental, 0, 50, 1.0, 0.85);
    EXPECT_TRUE(Has({1.35, 1.5, 0.75, 0.9}));
    EXPECT_TRUE(Has({1.35, 1.05, 1.5, 0.9}));  // led by S
    EXPECT_TRUE(Has({1.35, 1.05, 0.75, 1.5})); // led by W
    EXPECT_TRUE(Has({1.0, 1.5, 0.75, 0.9}));   // G favourable
    const int32_t fundamental610 = C.Count();

    // (6.10a) 1.35 G + 1.05 Q + 0.75 S + 0.9 W and (6.10b) with xi 0.85: 1.1475 G + 1.5 Q + 0.75 S + 0.9 W.
    TCombinaties ab;
    TCombinationGenerator genAB(ab);
    genAB.GenerateLimitState(glsFundamental, 1, 50, 1.0, 0.85);
    std::swap(C.StaticCombinations, ab.StaticCombinations);
    EXPECT_TRUE(Has({1.35, 1.05, 0.75, 0.9}));
    EXPECT_TRUE(Has({1.1475, 1.5, 0.75, 0.9}));
    EXPECT_TRUE(Has({1.35, 0.0, 0.0, 0.0})); // the permanent-only one at full factor
    std::swap(C.StaticCombinations, ab.StaticCombinations);
    EXPECT_EQ(C.Count(), fundamental610);

    // (6.14b) G + Q + 0.5 S + 0.6 W; (6.15b) G + 0.5 Q; (6.16b) G + 0.3 Q.
    C.Clear(false);
    gen.GenerateLimitState(glsCharacteristic, 0, 50, 1.0, 0.85);
    EXPECT_TRUE(Has({1.0, 1.0, 0.5, 0.6}));
    C.Clear(false);
    gen.GenerateLimitState(glsFrequent, 0, 50, 1.0, 0.85);
    EXPECT_TRUE(Has({1.0, 0.5, 0.0, 0.0}));
    C.Clear(false);
    // One combination and the variant with the imposed load at its favourable value 0.
    EXPECT_EQ(gen.GenerateLimitState(glsQuasiPermanent, 0, 50, 1.0, 0.85), 2);
    EXPECT_TRUE(Has({1.0, 0.3, 0.0, 0.0}));
    EXPECT_TRUE(Has({1.0, 0.0, 0.0, 0.0}));
}

TEST_F(GeneratorTest, EN1990VariantsOrderAndNamesMatchTheGoldenFile)
{
    EN1990Groups();
    TCombinationGenerator gen(C);
    TGenerationOptions options;
    options.LoadGroups = true;
    options.Frequent = true;
    gen.Generate(options);
    // (6.10a) and (6.10b) after them: the generation by limit state adds to what is there, numbered on.
    gen.GenerateCombinations(false, false, 0.85, 1.0, 50, 1, false, true, false);
    const std::string actual = Listing();
    const std::string path = std::string(VELTRIK_FIXTURES) + "/combinations/en1990_generated.txt";
    std::ifstream in(path);
    if (!in) {
        std::ofstream(path + ".new") << actual;
        FAIL() << "golden file missing; wrote " << path << ".new";
    }
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(actual, golden.str());
}

TEST_F(GeneratorTest, GeneratingTwiceDropsEqualOnesAndContinuesTheNumbers)
{
    EN1990Groups();
    TCombinationGenerator gen(C);
    EXPECT_EQ(gen.GenerateLimitState(glsQuasiPermanent, 0, 50, 1.0, 0.85), 2);
    const std::string name = C.GetCombination(1)->Name;
    EXPECT_EQ(gen.GenerateLimitState(glsQuasiPermanent, 0, 50, 1.0, 0.85), 0);
    EXPECT_EQ(C.Count(), 2);
    // Only the one with the new psi2 is new; it is numbered after the two there were.
    LoadGroupTable[1].Psi2 = 0.6;
    EXPECT_EQ(gen.GenerateLimitState(glsQuasiPermanent, 0, 50, 1.0, 0.85), 1);
    ASSERT_EQ(C.Count(), 3);
    EXPECT_EQ(C.GetCombination(3)->Name, name.substr(0, name.size() - 1) + "3");
    EXPECT_NEAR(C.GetCombination(3)->PsiFactor[1], 0.6, 1e-12);
}

// The generation the engineer asks for makes the set of its limit states anew: what an earlier run made
// (named in whatever language, with load groups set otherwise since then) goes, so the set is never there
// twice; a combination the engineer named stays, and the set comes out as a first run makes it.
TEST_F(GeneratorTest, GeneratingAgainReplacesTheGeneratedSetAndKeepsTypedNames)
{
    // The texts of every language, so that the Dutch names are known for generated ones.
    LanguageTableFileName = DefaultLanguageTableFileName();
    ASSERT_TRUE(LoadLanguageTable());
    struct TTableBack {
        ~TTableBack() { ResetLanguageTable(); }
    } tableBack;
    EN1990Groups();
    TGenerationOptions options;
    options.LoadGroups = true;
    TCombinationGenerator gen(C);
    LoadGroupKinds[1] = 1;
    gen.Generate(options);
    const int32_t count = C.Count();
    ASSERT_GT(count, 4);

    // The generated names as a Dutch run gave them, and a combination the engineer typed.
    for (int32_t i = 1; i <= C.Count(); ++i) {
        std::string& name = C.GetCombination(i)->Name;
        for (const auto& [english, dutch] : {std::pair{"ULS ", "UGT "}, {"SLS CH ", "GGT ZC "}, {"SLS QP ", "GGT QP "}})
            if (name.starts_with(english))
                name = dutch + name.substr(std::string(english).size());
    }
    auto typed = std::make_unique<TCombinatie>();
    TCombinaties::ResetCombination(*typed);
    typed->Name = "Crane on the left";
    typed->Kind = ckUltimate;
    typed->LimitState = lsFundamental;
    typed->MaxFactor[0] = typed->MinFactor[0] = 1.11;
    typed->MaxFactor[1] = typed->MinFactor[1] = 1.7;
    ASSERT_TRUE(C.AddCombination(std::move(typed), false, false, false));

    gen.Generate(options);
    ASSERT_EQ(C.Count(), count + 1) << Listing();
    EXPECT_EQ(C.GetCombination(1)->Name, "Crane on the left");
    TCombinaties again;
    again.Assign(C);
    again.DeleteCombination(1);
    std::swap(C.StaticCombinations, again.StaticCombinations);
    const std::string secondWithoutTyped = Listing();
    std::swap(C.StaticCombinations, again.StaticCombinations);
    // The typed ULS combination keeps its place; the generated set is numbered from 1 all the same.
    EXPECT_NE(secondWithoutTyped.find("ULS 1 |"), std::string::npos) << secondWithoutTyped;
    EXPECT_EQ(secondWithoutTyped.find("UGT"), std::string::npos) << secondWithoutTyped;
    EXPECT_EQ(secondWithoutTyped.find("GGT"), std::string::npos) << secondWithoutTyped;

    // Imposed loads in all combinations now: the set of that kind alone, as a first run makes it, once the
    // engineer let the combinations of the kind before go.
    LoadGroupKinds[1] = 2;
    Messages.Answer(mrNo);
    EXPECT_TRUE(gen.Generate(options));
    EXPECT_TRUE(Messages.WasShown(mtxKeepHandMadeCombinations));
    TCombinaties fresh;
    TCombinationGenerator(fresh).Generate(options);
    EXPECT_EQ(C.Count(), fresh.Count() + 1);
    EXPECT_EQ(C.GetCombination(1)->Name, "Crane on the left");
    for (int32_t i = 1; i <= fresh.Count(); ++i) {
        SCOPED_TRACE(fresh.GetCombination(i)->Name);
        const TCombinatie* made = nullptr;
        for (int32_t j = 2; j <= C.Count() && !made; ++j)
            if (C.GetCombination(j)->Kind == fresh.GetCombination(i)->Kind &&
                C.GetCombination(j)->LimitState == fresh.GetCombination(i)->LimitState &&
                Products(*C.GetCombination(j)) == Products(*fresh.GetCombination(i)) &&
                C.GetCombination(j)->GroupModes == fresh.GetCombination(i)->GroupModes)
                made = C.GetCombination(j);
        EXPECT_NE(made, nullptr);
    }
    LoadGroupKinds[1] = 1;
}

// A generated combination the engineer changed by hand (the imposed load of "ULS 2" at 1.8 in place of
// its factor) is the engineer's whatever its name: a new run asks before it goes. Yes keeps it where it
// stands with its name and factors, the new set making its own factors again under the next free number;
// No lets it go (the list is then a first run's); Escape or the close box take the run back: every
// combination as it was. A run that makes every earlier one again asks nothing.
TEST_F(GeneratorTest, ACombinationChangedByHandStaysOrGoesOnlyAsTheEngineerSays)
{
    EN1990Groups();
    TGenerationOptions options;
    options.LoadGroups = true;
    TCombinaties fresh;
    TCombinationGenerator(fresh).Generate(options);
    ASSERT_TRUE(Messages.Shown.empty());
    int32_t edited = 0;
    for (int32_t i = 1; i <= fresh.Count() && !edited; ++i)
        if (fresh.GetCombination(i)->Name == "ULS 2")
            edited = i;
    ASSERT_GT(edited, 0) << Listing();
    TCombinatie original;
    original.Assign(*fresh.GetCombination(edited));
    ASSERT_GT(original.MaxFactor[1], 0.0);
    const auto listing = [this](const TCombinaties& L) {
        std::swap(C.StaticCombinations, const_cast<TCombinaties&>(L).StaticCombinations);
        const std::string text = Listing();
        std::swap(C.StaticCombinations, const_cast<TCombinaties&>(L).StaticCombinations);
        return text;
    };
    const std::string freshListing = listing(fresh);

    const struct {
        const char* Name;
        int Answer; // TRecordingMessageUi::kEscapeAnswer: Escape
        bool Kept, TakenBack;
    } cases[] = {
        {"yes: kept", mrYes, true, false},
        {"no: it goes", mrNo, false, false},
        {"Escape: back", TRecordingMessageUi::kEscapeAnswer, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        C.Clear(false);
        TCombinationGenerator gen(C);
        ASSERT_TRUE(gen.Generate(options));
        C.GetCombination(edited)->MaxFactor[1] = 1.8; // changed by hand, name and all else kept
        const std::string changed = Listing();
        Messages.Clear();
        Messages.Answers.push_back(c.Answer);
        EXPECT_EQ(gen.Generate(options), !c.TakenBack);
        ASSERT_EQ(Messages.Shown.size(), 1u);
        EXPECT_EQ(Messages.Shown[0].Number, mtxKeepHandMadeCombinations);
        EXPECT_NE(Messages.Shown[0].Text.find('1'), std::string::npos) << "how many";
        if (c.TakenBack) {
            EXPECT_EQ(Listing(), changed);
            continue;
        }
        if (!c.Kept) {
            EXPECT_EQ(Listing(), freshListing);
            continue;
        }
        // Kept with its name and factors; the generated set holds the original factors once, under the
        // next free number; no name twice, and the list shows the numbers of a caption in their order.
        EXPECT_EQ(C.Count(), fresh.Count() + 1) << Listing();
        const TCombinatie* kept = nullptr;
        for (int32_t i = 1; i <= C.Count(); ++i)
            if (C.GetCombination(i)->Name == "ULS 2")
                kept = C.GetCombination(i);
        ASSERT_NE(kept, nullptr) << Listing();
        EXPECT_EQ(kept->MaxFactor[1], 1.8);
        const TCombinatie* again = C.ExactDuplicate(original);
        ASSERT_NE(again, nullptr) << Listing();
        EXPECT_EQ(again->Name, "ULS 3") << Listing();
        std::set<std::string> names;
        std::map<std::string, int32_t> lastNumber;
        for (int32_t i = 1; i <= C.Count(); ++i) {
            const std::string& name = C.GetCombination(i)->Name;
            EXPECT_TRUE(names.insert(name).second) << name;
            const int32_t n = GeneratedCombinationNumber(name);
            if (n <= 0)
                continue;
            const std::string caption = name.substr(0, name.rfind(' '));
            EXPECT_GT(n, lastNumber[caption]) << Listing();
            lastNumber[caption] = n;
        }
        // The next run makes the same again and asks about the changed one again.
        Messages.Clear();
        Messages.Answer(mrYes);
        const std::string keptListing = Listing();
        gen.Generate(options);
        EXPECT_EQ(Listing(), keptListing);
        EXPECT_EQ(Messages.Shown.size(), 1u);
    }
    // Nothing changed by hand: nothing asked, the same list.
    C.Clear(false);
    TCombinationGenerator gen(C);
    gen.Generate(options);
    Messages.Clear();
    gen.Generate(options);
    EXPECT_TRUE(Messages.Shown.empty());
    EXPECT_EQ(Listing(), freshListing);
}

TEST_F(GeneratorTest, NewNamesDoNotClashWithOtherCombinations)
{
    EN1990Groups();
    TCombinationGenerator gen(C);
    gen.GenerateLimitState(glsQuasiPermanent, 0, 50, 1.0, 0.85);
    const std::string first = C.GetCombination(1)->Name;
    const std::string second = C.GetCombination(2)->Name;
    // The first is no longer of this limit state, so the run makes its factors again; numbers 1 and 2 are
    // taken, so the new one passes over them.
    C.GetCombination(1)->Kind = ckLoadGroup;
    ASSERT_EQ(gen.GenerateLimitState(glsQuasiPermanent, 0, 50, 1.0, 0.85), 1);
    ASSERT_EQ(C.Count(), 3);
    EXPECT_EQ(C.GetCombination(1)->Name, first);
    EXPECT_EQ(C.GetCombination(2)->Name, second);
    EXPECT_EQ(C.GetCombination(3)->Name, first.substr(0, first.size() - 1) + "3");
}

// The names of a generated set: numbered from 1 in the order the run makes them, whatever combinations of
// the engineer's own stand beside them; a number whose name the engineer typed is passed over; and each
// name stays with its factors from one generation to the next.
TEST_F(GeneratorTest, GeneratedNamesNumberTheSetFromOneAndStayWithTheirFactors)
{
    EN1990Groups();
    TGenerationOptions options; // fundamental, characteristic and quasi-permanent
    TCombinationGenerator gen(C);
    gen.Generate(options);
    ASSERT_GT(C.Count(), 4);
    using TNamed = std::map<std::string, std::array<double, 4>>;
    // The generated combinations by name (the load-group ones are called after their groups).
    const auto named = [this] {
        TNamed m;
        for (int32_t i = 1; i <= C.Count(); ++i) {
            const TCombinatie& c = *C.GetCombination(i);
            if (GeneratedCombinationNumber(c.Name) > 0)
                m[c.Name] = Products(c);
        }
        return m;
    };
    const TNamed first = named();
    ASSERT_EQ(first.size(), static_cast<size_t>(C.Count() - 4)) << Listing(); // G, Q, S, W
    const std::string uls = ResultCaption(glsFundamental, SteelCodeId, true);
    const std::string sls = ResultCaption(glsCharacteristic, SteelCodeId, true);
    std::string slsLower = sls;
    std::transform(slsLower.begin(), slsLower.end(), slsLower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    ASSERT_NE(slsLower, sls);
    // Each limit state's set is numbered 1, 2, ... without a gap.
    std::map<std::string, std::vector<int>> numbers;
    for (const auto& [name, products] : first)
        numbers[name.substr(0, name.rfind(' '))].push_back(GeneratedCombinationNumber(name));
    ASSERT_EQ(numbers.size(), 3u) << Listing();
    for (auto& [caption, list] : numbers) {
        std::sort(list.begin(), list.end());
        for (size_t k = 0; k < list.size(); ++k)
            EXPECT_EQ(list[k], static_cast<int>(k + 1)) << caption;
    }
    ASSERT_GE(numbers[uls].size(), 3u);

    const auto own = [](const std::string& name, uint8_t kind, uint8_t limitState, double q) {
        auto c = std::make_unique<TCombinatie>();
        TCombinaties::ResetCombination(*c);
        c->Name = name;
        c->Kind = kind;
        c->LimitState = limitState;
        c->MaxFactor[0] = c->MinFactor[0] = 1.2;
        c->MaxFactor[1] = c->MinFactor[1] = q;
        return c;
    };
    const struct {
        const char* Case;
        std::string Typed;   // the name the engineer gave a combination of his own
        uint8_t Kind, LimitState;
        std::string Skipped; // the generated name that goes to the next free number ("" none)
        bool AfterAGeneration; // added to a generated set (else to an empty list)
    } cases[] = {
        {"a ULS combination of the engineer's own", "Crane on the left", ckUltimate, lsFundamental, "", true},
        {"the same, made first", "Crane on the left", ckUltimate, lsFundamental, "", false},
        {"an SLS combination of the engineer's own", "Deflection check", ckServiceability, lsCharacteristic, "",
         true},
        {"a typed name that a generated one would take", uls + " 3", ckLoadGroup, lsFundamental, uls + " 3", false},
        {"the same in other capitals", slsLower + " 1", ckLoadGroup, lsFundamental, sls + " 1", false},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.Case);
        // The engineer's own combination, then two generations.
        C.Clear(false);
        if (t.AfterAGeneration)
            gen.Generate(options);
        ASSERT_TRUE(C.AddCombination(own(t.Typed, t.Kind, t.LimitState, 1.77), false, false, false));
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(run);
            gen.Generate(options);
            int typed = 0;
            for (int32_t i = 1; i <= C.Count(); ++i)
                if (C.GetCombination(i)->Name == t.Typed && C.GetCombination(i)->MaxFactor[1] == 1.77)
                    ++typed; // the engineer's own, untouched
            EXPECT_EQ(typed, 1) << Listing();
            TNamed now = named();
            now.erase(t.Typed);
            TNamed expected = first;
            if (!t.Skipped.empty()) {
                // Every name of that limit state from the typed number on moves one up.
                const std::string caption = t.Skipped.substr(0, t.Skipped.rfind(' '));
                const int from = GeneratedCombinationNumber(t.Skipped);
                TNamed moved;
                for (const auto& [name, products] : first) {
                    const int n = GeneratedCombinationNumber(name);
                    const bool same = name.substr(0, name.rfind(' ')) == caption;
                    moved[same && n >= from ? caption + " " + std::to_string(n + 1) : name] = products;
                }
                expected = moved;
            }
            EXPECT_EQ(now, expected) << Listing();
        }
    }
}

TEST_F(GeneratorTest, IncompatibleGroupsAreSplit)
{
    EN1990Groups();
    AnalyseModel->LoadGroupPairs().AddPair(3, 4); // snow and wind never together
    TCombinationGenerator gen(C);
    gen.GenerateLimitState(glsFundamental, 0, 50, 1.0, 0.85);
    EXPECT_TRUE(Has({1.35, 1.05, 1.5, 0.0})); // led by S: W dropped
    EXPECT_TRUE(Has({1.35, 1.05, 0.0, 1.5})); // led by W: S dropped
    EXPECT_FALSE(Has({1.35, 1.5, 0.75, 0.9}));
    EXPECT_TRUE(Has({1.35, 1.5, 0.75, 0.0})); // led by Q: split in two
    EXPECT_TRUE(Has({1.35, 1.5, 0.0, 0.9}));
    C.UpdateUsedLoadGroups();
    for (int32_t i = 1; i <= C.Count(); ++i)
        EXPECT_TRUE(C.CheckIncompatible(*C.GetCombination(i))) << C.GetCombination(i)->Name;
}

TEST_F(GeneratorTest, NEN6702LeadingFactorByReferencePeriod)
{
    SteelCodeId = 1;
    Group(0, "G", 1.2, 0.9, 1.0, 1.0, 1.0, 1.0, 1.0);
    Group(1, "Q", 1.5, 0.0, 1.0, 0.0, 0.5, 0.5, 0.3);
    TCombinationGenerator gen(C);
    // NEN 6702: 1 + (1 - psi0)/9 · ln(t/50); t 15, psi0 0.5: 1 + 0.5/9 · ln 0.3 = 0.933113.
    gen.GenerateLimitState(glsFundamental, 0, 15, 1.0, 0.85);
    bool found = false;
    for (int32_t i = 1; i <= C.Count(); ++i)
        found = found || std::fabs(C.GetCombination(i)->PsiFactor[1] - 0.933113) < 5e-7;
    EXPECT_TRUE(found);
    C.Clear(false);
    gen.GenerateLimitState(glsFundamental, 0, 50, 1.0, 0.85);
    EXPECT_TRUE(Has({1.2, 1.5, 0.0, 0.0}));
}

TEST_F(GeneratorTest, ASCERulesLeaveTheGroupTableAsItWas)
{
    SteelCodeId = 5;
    Group(0, "D", 1.35, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0);
    Group(1, "S", 1.5, 0.0, 1.0, 0.0, 0.5, 0.2, 0.0, 4);
    Group(2, "E", 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 11);
    LoadGroupKinds[2] = 4;
    std::vector<LastCC> before(std::begin(LoadGroupTable), std::end(LoadGroupTable));
    const std::vector<int16_t> kindsBefore(std::begin(LoadGroupKinds), std::end(LoadGroupKinds));
    TCombinationGenerator gen(C);
    TGenerationOptions options;
    options.LoadGroups = false;
    gen.Generate(options);
    // ASCE 7-10 2.3.2 combination 3 led by snow: 1.2 D + 1.6 S.
    EXPECT_TRUE(Has({1.2, 1.6, 0.0, 0.0}));
    EXPECT_TRUE(Has({1.4, 0.0, 0.0, 0.0})); // combination 1
    EXPECT_TRUE(Has({1.2, 0.5, 0.0, 0.0})); // combination 2: 0.5 S
    for (int32_t g = 0; g < LoadGroupTableSize; ++g) {
        EXPECT_EQ(LoadGroupTable[g].GammaUnfavourable, before[g].GammaUnfavourable) << g;
        EXPECT_EQ(LoadGroupTable[g].ExtraFactor, before[g].ExtraFactor) << g;
        EXPECT_EQ(LoadGroupTable[g].Psi0, before[g].Psi0) << g;
        EXPECT_EQ(LoadGroupKinds[g], kindsBefore[g]) << g;
    }
    EXPECT_EQ(BarTable[1]->LoadChain[2 - 1], nullptr);

    // Without bars (and nodes) nothing breaks.
    FreeModelTables();
    TCombinaties empty;
    TCombinationGenerator gen2(empty);
    empty.AddDefaultMultimodal();
    gen2.Generate(options);
    EXPECT_GT(empty.Count(), 0);
}

// The wind factor of every ultimate rule, against the codes' own lists: ASCE 7-10 2.3.2 takes
// strength-level wind (0.5 W in combination 3, 1.0 W in 4 and 6); NSR-10 B.2.4 takes service-level wind
// (0.8 W in B.2.4-3, 1.6 W in B.2.4-4 and B.2.4-6). The other load types are the same in both.
TEST_F(GeneratorTest, WindFactorsOfTheAmericanAndColombianRules)
{
    Group(0, "D", 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0);
    Group(1, "Lr", 1.0, 0.0, 1.0, 0.0, 1.0, 1.0, 1.0, 3);
    Group(2, "W", 1.0, 0.0, 1.0, 0.0, 1.0, 1.0, 1.0, 6);
    struct Row {
        int32_t rule;
        double asce;
        double nsr;
        double roofLive; // the same under both codes: 1.6 leading (rules 5 and 8), 0.5 accompanying
    };
    const Row rows[] = {
        {1, 0.0, 0.0, 0.0},  {2, 0.0, 0.0, 0.5},  {5, 0.0, 0.0, 1.6},  {8, 0.5, 0.8, 1.6},
        {9, 0.5, 0.8, 0.0},  {10, 0.5, 0.8, 0.0}, {11, 1.0, 1.6, 0.5}, {12, 1.0, 1.6, 0.0},
        {13, 1.0, 1.6, 0.0}, {14, 0.0, 0.0, 0.0}, {15, 1.0, 1.6, 0.0}, {16, 0.0, 0.0, 0.0},
    };
    TCombinationGenerator gen(C);
    for (const uint8_t code : {uint8_t{5}, uint8_t{14}}) {
        SteelCodeId = code;
        for (const Row& r : rows) {
            gen.SetRuleFactors(r.rule);
            const double wind = code == 5 ? r.asce : r.nsr;
            EXPECT_DOUBLE_EQ(LoadGroupTable[2].GammaUnfavourable, wind) << int{code} << " rule " << r.rule;
            // Wind of kind 1 (always together) acts with its maximum also as minimum when it leads.
            const bool leads = r.rule == 11 || r.rule == 12 || r.rule == 13 || r.rule == 15;
            EXPECT_DOUBLE_EQ(LoadGroupTable[2].GammaFavourable, leads ? wind : 0.0) << int{code} << " rule " << r.rule;
            EXPECT_DOUBLE_EQ(LoadGroupTable[1].GammaUnfavourable, r.roofLive) << int{code} << " rule " << r.rule;
        }
    }

    // The whole NSR-10 generation holds 0.9 D + 1.6 W (B.2.4-6) and 1.2 D + 0.5 Lr + 1.6 W (B.2.4-4), and
    // no combination with the ASCE wind factors.
    SteelCodeId = 14;
    TGenerationOptions options;
    options.LoadGroups = false;
    options.Characteristic = false;
    gen.Generate(options);
    EXPECT_TRUE(Has({0.9, 0.0, 1.6, 0.0})) << Listing();
    EXPECT_TRUE(Has({1.2, 0.5, 1.6, 0.0})) << Listing();
    EXPECT_TRUE(Has({1.2, 1.6, 0.8, 0.0})) << Listing(); // B.2.4-3 led by Lr
    EXPECT_FALSE(Has({0.9, 0.0, 1.0, 0.0})) << Listing();
}

TEST_F(GeneratorTest, LoadGroupCombinationsOnePerUsedGroup)
{
    EN1990Groups();
    LoadGroupKinds[3] = 3;
    LoadGroupExcluded[2] = 1;
    C.AddLoadGroupCombinations();
    ASSERT_EQ(C.Count(), 3);
    EXPECT_EQ(C.GetCombination(1)->Name, "G");
    EXPECT_EQ(C.GetCombination(2)->Name, "Q");
    EXPECT_EQ(C.GetCombination(3)->Name, "W");
    EXPECT_EQ(C.GetCombination(3)->GroupModes[3], gmSeparate);
    EXPECT_EQ(C.GetCombination(3)->MinFactor[3], 0.0);
    EXPECT_EQ(C.GetCombination(1)->Kind, ckLoadGroup);
}

} // namespace
} // namespace veltrik
