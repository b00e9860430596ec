#include "input/LoadGroupDialogData.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ModelTableFixtures.h"
#include "base/Real48.h"
#include "model/ByteImage.h"
#include "model/TableEditing.h"
#include "EditingFixtures.h"
#include "EnglishTexts.h"
#include "analysis/ResultsState.h"
#include "base/LanguageTable.h"
#include "base/MessageTexts.h"
#include "input/CombinationCommands.h"
#include "model/LoadGroupFlags.h"
#include "model/LoadGroupUserInput.h"
#include "model/LoadMasses.h"
#include "model/ModelBlockSettings.h"
#include "model/NationalCodeDefaults.h"
#include "model/TCombinaties.h"
#include "model/UndoSnapshot.h"

namespace veltrik {
namespace {

// The live load-group state of a fresh model, with the EN family (table 10) in force.
class LoadGroupDialogDataTest : public test::EditingFixture {
protected:
    void SetUp() override
    {
        EditingFixture::SetUp();
        ResetNationalCodeDefaults();
        ResetModelBlockSettings();
        ResetMassSettings();
        SteelCodeId = 10;
        SeismicCode = scEN1998;
        std::fill(std::begin(LoadGroupExcluded), std::end(LoadGroupExcluded), uint8_t{0});
        for (LastCC& e : LoadGroupTable)
            e = LastCC();
        UndoActionCode = 0;
        SaveUndoSnapshot();
    }
    void TearDown() override
    {
        UndoActionCode = 0;
        SaveUndoSnapshot();
        for (LastCC& e : LoadGroupTable)
            e = LastCC();
        ResetMassSettings();
        ResetModelBlockSettings();
        ResetNationalCodeDefaults();
        EditingFixture::TearDown();
    }
};

TEST_F(LoadGroupDialogDataTest, AppliedSettingsReachTheLiveAndTheStoredFamilyTablesAndUndoTakesThemBack)
{
    const int16_t kindBefore = LoadGroupKinds[5];
    TLoadGroupDialogData d = LoadGroupDialogDataFromModel();
    d.Rows[3].Name = "Sneeuw dak";
    d.Rows[3].Factors = {1.5, 0, 1, 0, 0.5, 0.2, 0};
    d.Rows[5].Kind = 5;
    d.Rows[5].MassFactor = 0.3;
    d.Rows[6].MassExcluded = true;
    d.Rows[7].Kind = 9;
    d.Rows[8].SwitchedOff = true;
    d.Rows[9].CompatibleWithNext = false;
    d.SeismicCode = scASCE710;
    ASSERT_TRUE(ApplyLoadGroupDialogData(d));

    EXPECT_EQ(LoadGroupTable[3].GetName(), "Sneeuw dak");
    EXPECT_EQ(LoadGroupDefaultTables[10][3].GetName(), "Sneeuw dak") << "the file stores the family's table";
    EXPECT_EQ(LoadGroupTable[3].Psi0, 0.5);
    EXPECT_EQ(LoadGroupDefaultTables[10][3].Psi1, 0.2);
    EXPECT_EQ(LoadGroupKinds[5], 5);
    EXPECT_EQ(DefaultLoadGroupTypes[10][7], 9);
    EXPECT_EQ(MassFactors[5], 0.3);
    EXPECT_EQ(MassExcluded[6], 1);
    EXPECT_EQ(LoadGroupExcluded[8], 1);
    EXPECT_EQ(LoadGroupLinks[9], 1);
    EXPECT_EQ(SeismicCode, scASCE710);
    EXPECT_TRUE(LoadGroupDisplayFlags[5]) << "a mass group is drawn as masses";
    EXPECT_FALSE(LoadGroupDisplayFlags[7]);
    EXPECT_EQ(LoadGroupDialogDataFromModel().Rows, d.Rows);

    TakeUndoStep();
    EXPECT_EQ(LoadGroupTable[3].GetName(), "");
    EXPECT_EQ(LoadGroupKinds[5], kindBefore);
    EXPECT_EQ(MassFactors[5], 1.0);
    EXPECT_EQ(LoadGroupExcluded[8], 0);
    EXPECT_EQ(SeismicCode, scEN1998);
    EXPECT_FALSE(LoadGroupDisplayFlags[5]);
    TakeUndoStep(); // redo
    EXPECT_EQ(LoadGroupTable[3].GetName(), "Sneeuw dak");
    EXPECT_EQ(MassFactors[5], 0.3);
}

TEST_F(LoadGroupDialogDataTest, OnlyAChangeThatTheResultsReadDiscardsThem)
{
    ResultsAvailable = true;
    EXPECT_FALSE(ApplyLoadGroupDialogData(LoadGroupDialogDataFromModel())) << "nothing changed";
    EXPECT_EQ(UndoActionCode, 0) << "and no undo step";

    TLoadGroupDialogData d = LoadGroupDialogDataFromModel();
    d.Rows[2].Name = "Vloer";
    d.CombinationCode = 3; // a choice of defaults, not a setting
    ASSERT_TRUE(ApplyLoadGroupDialogData(d));
    EXPECT_TRUE(ResultsAvailable) << "a name changes no result";
    EXPECT_EQ(UndoActionCode, kLoadGroupsUndoAction);

    const struct {
        const char* name;
        void (*edit)(TLoadGroupDialogData&);
    } cases[] = {
        {"factor", [](TLoadGroupDialogData& x) { x.Rows[2].Factors[4] = 0.4; }},
        {"kind", [](TLoadGroupDialogData& x) { x.Rows[2].Kind = 3; }},
        {"mass factor", [](TLoadGroupDialogData& x) { x.Rows[2].MassFactor = 0.5; }},
        {"mass exclusion", [](TLoadGroupDialogData& x) { x.Rows[0].MassExcluded = true; }},
        {"switched off", [](TLoadGroupDialogData& x) { x.Rows[4].SwitchedOff = true; }},
        {"seismic code", [](TLoadGroupDialogData& x) { x.SeismicCode = scNSR10; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResultsAvailable = true;
        TLoadGroupDialogData e = LoadGroupDialogDataFromModel();
        c.edit(e);
        ASSERT_TRUE(ApplyLoadGroupDialogData(e));
        EXPECT_FALSE(ResultsAvailable);
    }
}

TEST_F(LoadGroupDialogDataTest, AKindOtherThanSixEmptiesTheGroupsPathData)
{
    const struct {
        const char* name;
        int16_t from, to;
        bool kept;
    } cases[] = {
        {"harmonic to moving load", 6, 9, false},
        {"time signal to ordinary", 7, 1, false},
        {"time signal to harmonic", 7, 6, true},
        {"kind unchanged", 6, 6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadGroupKinds[4] = c.from;
        for (LastCC* t : {LoadGroupTable, LoadGroupDefaultTables[10]}) {
            t[4].PathData1 = {1.0, 2.0};
            t[4].PathData2 = {3.0, 4.0};
            t[4].PathData3 = {0.0, 0.0};
            t[4].MovingLoadCount = 2;
            t[4].MovingLoadValue1 = 1.5;
        }
        TLoadGroupDialogData d = LoadGroupDialogDataFromModel();
        d.Rows[4].Kind = c.to;
        d.Rows[4].Name = std::string("changed ") + c.name; // so that something always changes
        ASSERT_TRUE(ApplyLoadGroupDialogData(d));
        for (LastCC* t : {LoadGroupTable, LoadGroupDefaultTables[10]}) {
            EXPECT_EQ(t[4].PathData1.size(), c.kept ? 2u : 0u);
            EXPECT_EQ(t[4].PathData3.size(), c.kept ? 2u : 0u);
            EXPECT_EQ(t[4].MovingLoadCount, c.kept ? 2 : 0);
            EXPECT_EQ(t[4].MovingLoadValue1, c.kept ? 1.5 : 0.0);
        }
    }
}

TEST_F(LoadGroupDialogDataTest, ACombinationCodeGivesItsFactorsAndKeepsTheEngineersNames)
{
    LoadGroupDefaultTables[1][2].Psi0 = 0.4;
    LoadGroupDefaultTables[1][2].Option = 2;
    LoadGroupDefaultTables[1][2].SetName("NEN naam");
    TLoadGroupDialogData d = LoadGroupDialogDataFromModel();
    d.Rows[2].Name = "Vloer";
    d.Rows[2].Kind = 3;
    TakeCombinationCodeFactors(d, 1);
    EXPECT_EQ(d.CombinationCode, 1);
    EXPECT_EQ(d.Rows[2].Factors[4], 0.4);
    EXPECT_EQ(d.Rows[2].Category, 2);
    EXPECT_EQ(d.Rows[2].Name, "Vloer");
    EXPECT_EQ(d.Rows[2].Kind, 3);
}

TEST(LoadGroupFactorText, NumbersThatAreNotNegativeAreTaken)
{
    const struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"0.3", true, 0.3}, {"0,3", true, 0.3}, {" 1.35 ", true, 1.35}, {"0", true, 0.0}, {"abc", false, 7},
        {"-0.5", false, 7}, {"", false, 7},     {"1.5x", false, 7},      {"1e400", false, 7}, {"1,2,3", false, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double v = 7;
        EXPECT_EQ(ParseLoadGroupFactor(c.text, v), c.ok);
        EXPECT_DOUBLE_EQ(v, c.value) << "a refused text keeps the old value";
    }
}

// The regeneration by code keeps the engineer's own combinations when the engineer says so.
TEST_F(LoadGroupDialogDataTest, RegenerationKeepsACombinationMadeByHandWithItsFactors)
{
    NationalCodeMode = NationalModeNEN;
    LoadGroupTable[0].GammaUnfavourable = 1.2;
    LoadGroupTable[0].GammaFavourable = 0.9;
    LoadGroupTable[0].ServiceFactor = LoadGroupTable[0].ExtraFactor = 1.0;
    LoadGroupTable[0].Psi0 = LoadGroupTable[0].Psi1 = LoadGroupTable[0].Psi2 = 1.0;
    LoadGroupKinds[0] = 1;
    // A bar that weighs something: the self weight acts in the combinations made.
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    byteimage::PutReal48(BarTable[test::AppendBarRecord(1, 2)]->Section.Bytes, TFixedSectionRecord::kG,
                         DoubleToReal48(100.0));
    RegenerateDefaultCombinations();
    const int32_t generated = CurrentCombinaties->Count();
    ASSERT_GT(generated, 0);
    EXPECT_TRUE(Messages.Shown.empty()) << "the combinations of the code are made again without a question";

    auto own = std::make_unique<TCombinatie>();
    TCombinaties::ResetCombination(*own);
    own->Name = "Eigen";
    own->Kind = ckUltimate;
    own->LimitState = lsFundamental;
    own->MaxFactor[0] = own->MinFactor[0] = 1.11;
    CurrentCombinaties->AddCombination(std::move(own), false, false, false);

    const auto findOwn = [] {
        for (int32_t i = 1; i <= CurrentCombinaties->Count(); ++i)
            if (CurrentCombinaties->GetCombination(i)->Name == "Eigen")
                return CurrentCombinaties->GetCombination(i);
        return static_cast<TCombinatie*>(nullptr);
    };
    Messages.Answer(mrYes);
    RegenerateDefaultCombinations();
    ASSERT_EQ(Messages.Shown.size(), 1u);
    const TCombinatie* kept = findOwn();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->MaxFactor[0], 1.11);
    EXPECT_EQ(kept->Kind, ckUltimate);
    EXPECT_EQ(CurrentCombinaties->Count(), generated + 1);

    Messages.Answer(mrNo);
    RegenerateDefaultCombinations();
    EXPECT_EQ(findOwn(), nullptr);
    EXPECT_EQ(CurrentCombinaties->Count(), generated);
}

// The regeneration by code takes the combinations an earlier generation named as its own, in whatever
// language they were named and whatever factors the load groups gave them then: they make way for the
// new set without a question, and the set is never there twice.
TEST_F(LoadGroupDialogDataTest, RegenerationReplacesTheGeneratedSetWhateverLanguageNamedIt)
{
    // The texts of every language, as the program has them.
    LanguageTableFileName = DefaultLanguageTableFileName();
    ASSERT_TRUE(LoadLanguageTable());
    struct TTableBack {
        ~TTableBack() { ResetLanguageTable(); }
    } tableBack;
    NationalCodeMode = NationalModeNEN;
    LoadGroupTable[0].GammaUnfavourable = 1.2;
    LoadGroupTable[0].GammaFavourable = 0.9;
    LoadGroupTable[0].ServiceFactor = LoadGroupTable[0].ExtraFactor = 1.0;
    LoadGroupTable[0].Psi0 = LoadGroupTable[0].Psi1 = LoadGroupTable[0].Psi2 = 1.0;
    LoadGroupKinds[0] = 1;
    // A bar that weighs something: the self weight acts in the combinations made.
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    byteimage::PutReal48(BarTable[test::AppendBarRecord(1, 2)]->Section.Bytes, TFixedSectionRecord::kG,
                         DoubleToReal48(100.0));
    RegenerateDefaultCombinations();
    std::vector<std::string> names;
    for (int32_t i = 1; i <= CurrentCombinaties->Count(); ++i)
        names.push_back(CurrentCombinaties->GetCombination(i)->Name);
    ASSERT_GT(names.size(), 1u);

    // As a Dutch run under other factors left them.
    int32_t renamed = 0;
    for (int32_t i = 1; i <= CurrentCombinaties->Count(); ++i) {
        TCombinatie& k = *CurrentCombinaties->GetCombination(i);
        if (k.Kind == ckLoadGroup || !k.Name.starts_with("ULS "))
            continue;
        k.Name = "UGT " + k.Name.substr(4);
        k.MaxFactor[0] *= 1.1;
        ++renamed;
    }
    ASSERT_GT(renamed, 0);
    RegenerateDefaultCombinations();
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;
    std::vector<std::string> again;
    for (int32_t i = 1; i <= CurrentCombinaties->Count(); ++i)
        again.push_back(CurrentCombinaties->GetCombination(i)->Name);
    EXPECT_EQ(again, names);
}

// The question whether the engineer's own combinations stay is asked in the chosen language, with how
// many there are, and its buttons answer in that language too.
TEST_F(LoadGroupDialogDataTest, TheQuestionOnTheOwnCombinationsSpeaksTheChosenLanguage)
{
    const test::TEnglishTexts texts; // the shipped table; the language comes back afterwards
    NationalCodeMode = NationalModeNEN;
    LoadGroupTable[0].GammaUnfavourable = 1.2;
    LoadGroupTable[0].GammaFavourable = 0.9;
    LoadGroupTable[0].ServiceFactor = LoadGroupTable[0].ExtraFactor = 1.0;
    LoadGroupTable[0].Psi0 = LoadGroupTable[0].Psi1 = LoadGroupTable[0].Psi2 = 1.0;
    LoadGroupKinds[0] = 1;
    const struct {
        int language;
        const char* question;
        const char* yes;
        const char* no;
    } cases[] = {
        {lngEnglish,
         "2 load combination(s) are not made again by the generation by code (added or edited by hand, or made "
         "with other choices). Keep them with their factors?",
         "&Yes", "&No"},
        {lngDutch,
         "2 belastingscombinatie(s) worden door de generatie volgens de norm niet opnieuw gemaakt (met de hand "
         "toegevoegd of gewijzigd, of met andere keuzes gemaakt). Wilt u ze met hun factoren behouden?",
         "&Ja", "&Nee"},
        {lngFrench,
         "2 combinaison(s) de charges ne sont pas recréées par la génération selon la norme (ajoutées ou "
         "modifiées à la main, ou faites avec d'autres choix). Voulez-vous les garder avec leurs coefficients ?",
         "&Oui", "&Non"},
        {lngGerman,
         "2 Lastkombination(en) werden von der Erzeugung nach Norm nicht neu erstellt (von Hand hinzugefügt "
         "oder geändert oder mit anderen Einstellungen erstellt). Sollen sie mit ihren Faktoren erhalten bleiben?",
         "&Ja", "&Nein"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        CurrentLanguage = c.language;
        RegenerateDefaultCombinations();
        for (const char* name : {"Own 1", "Own 2"}) {
            auto own = std::make_unique<TCombinatie>();
            TCombinaties::ResetCombination(*own);
            own->Name = name;
            own->Kind = ckUltimate;
            own->LimitState = lsFundamental;
            own->MaxFactor[0] = own->MinFactor[0] = name[4] == '1' ? 1.11 : 1.22;
            CurrentCombinaties->AddCombination(std::move(own), false, false, false);
        }
        Messages.Clear();
        Messages.Answer(mrNo);
        RegenerateDefaultCombinations();
        ASSERT_EQ(Messages.Shown.size(), 1u);
        const TMessageRequest& asked = Messages.Shown[0];
        EXPECT_EQ(asked.Number, mtxKeepHandMadeCombinations);
        EXPECT_EQ(asked.Text, c.question);
        ASSERT_EQ(asked.ButtonCaptions.size(), 2u);
        EXPECT_EQ(asked.ButtonCaptions[0], c.yes);
        EXPECT_EQ(asked.ButtonCaptions[1], c.no);
    }
}

// A combination of one load group that the engineer named is made again by the regeneration with its
// factors, under the name the engineer gave it; one of kind "load group" with factors the code does not make,
// or a second one of the same factors, is the engineer's, kept when the engineer says so.
TEST_F(LoadGroupDialogDataTest, RegenerationKeepsTheNamesTypedForLoadGroupCombinations)
{
    NationalCodeMode = NationalModeNEN;
    LoadGroupTable[0].GammaUnfavourable = 1.2;
    LoadGroupTable[0].GammaFavourable = 0.9;
    LoadGroupTable[0].ServiceFactor = LoadGroupTable[0].ExtraFactor = 1.0;
    LoadGroupTable[0].Psi0 = LoadGroupTable[0].Psi1 = LoadGroupTable[0].Psi2 = 1.0;
    LoadGroupTable[0].SetName("Self weight");
    LoadGroupKinds[0] = 1;
    RegenerateDefaultCombinations();
    const int32_t generated = CurrentCombinaties->Count();
    const auto named = [](const std::string& Name) {
        std::vector<const TCombinatie*> found;
        for (int32_t i = 1; i <= CurrentCombinaties->Count(); ++i)
            if (CurrentCombinaties->GetCombination(i)->Name == Name)
                found.push_back(CurrentCombinaties->GetCombination(i));
        return found;
    };
    ASSERT_EQ(named("Self weight").size(), 1u);
    EXPECT_EQ(named("Self weight")[0]->Kind, ckLoadGroup);

    // The engineer names the combination of the self weight, and adds one of 0.8 times the self weight.
    CurrentCombinaties->GetCombination(1)->Name = "A self weight";
    ASSERT_EQ(named("A self weight").size(), 1u);
    auto part = std::make_unique<TCombinatie>();
    TCombinaties::ResetCombination(*part);
    part->Name = "Part of G";
    part->MaxFactor[0] = part->MinFactor[0] = 0.8;
    CurrentCombinaties->AddCombination(std::move(part), false, false, false);
    // A second combination of the self weight alone, kept under a name of its own.
    auto copy = std::make_unique<TCombinatie>();
    copy->Assign(*CurrentCombinaties->GetCombination(1));
    copy->Name = "Also G";
    CurrentCombinaties->AddCombination(std::move(copy), false, false, false);

    Messages.Answer(mrYes);
    RegenerateDefaultCombinations();
    ASSERT_EQ(Messages.Shown.size(), 1u) << "one question, for the combinations the code does not make";
    ASSERT_EQ(named("A self weight").size(), 1u);
    EXPECT_EQ(named("A self weight")[0]->Kind, ckLoadGroup);
    EXPECT_EQ(named("A self weight")[0]->MaxFactor[0], 1.0);
    EXPECT_TRUE(named("Self weight").empty()) << "made again once, under the engineer's name";
    ASSERT_EQ(named("Part of G").size(), 1u);
    EXPECT_EQ(named("Part of G")[0]->MaxFactor[0], 0.8);
    ASSERT_EQ(named("Also G").size(), 1u);
    EXPECT_EQ(named("Also G")[0]->MaxFactor[0], 1.0);
    EXPECT_EQ(CurrentCombinaties->Count(), generated + 2);
}

// Making the combinations anew resets the code factors; the names, kinds, flags and masses stay, and so
// does the harmonic signal of a dynamic group (reading a project, another language and the general
// settings reset the tables the same way).
TEST_F(LoadGroupDialogDataTest, UserInputSurvivesAResetOfTheTables)
{
    TLoadGroupDialogData d = LoadGroupDialogDataFromModel();
    d.Rows[3].Name = "Sneeuw dak";
    d.Rows[3].Factors[4] = 0.9;
    d.Rows[5].Kind = 5;
    d.Rows[5].MassFactor = 0.3;
    d.Rows[8].SwitchedOff = true;
    d.Rows[6].Kind = 6;
    ASSERT_TRUE(ApplyLoadGroupDialogData(d));
    // Two harmonics: 1.0 at 3 Hz and 0.25 at 6 Hz a quarter turn later.
    for (LastCC* table : {LoadGroupTable, LoadGroupDefaultTables[10]}) {
        table[6].PathData1 = {1.0, 0.25};
        table[6].PathData2 = {3.0, 6.0};
        table[6].PathData3 = {0.0, 1.5707963267948966};
    }
    const TLoadGroupUserInput kept = TakeLoadGroupUserInput();
    InitLoadGroupDefaults(1, nullptr);
    ApplyNationalCodeMode(true, NationalModeEN, -1);
    ResetMassSettings();
    std::fill(std::begin(LoadGroupExcluded), std::end(LoadGroupExcluded), uint8_t{0});
    RestoreLoadGroupUserInput(kept);
    EXPECT_EQ(LoadGroupTable[3].GetName(), "Sneeuw dak");
    EXPECT_EQ(LoadGroupDefaultTables[10][3].GetName(), "Sneeuw dak");
    EXPECT_NE(LoadGroupTable[3].Psi0, 0.9) << "the code factors are the family's again";
    EXPECT_EQ(LoadGroupKinds[5], 5);
    EXPECT_EQ(MassFactors[5], 0.3);
    EXPECT_EQ(LoadGroupExcluded[8], 1);
    EXPECT_TRUE(LoadGroupDisplayFlags[5]);
    for (const LastCC* table : {LoadGroupTable, LoadGroupDefaultTables[10]}) {
        EXPECT_EQ(table[6].PathData1, (std::vector<double>{1.0, 0.25}));
        EXPECT_EQ(table[6].PathData2, (std::vector<double>{3.0, 6.0}));
        EXPECT_EQ(table[6].PathData3, (std::vector<double>{0.0, 1.5707963267948966}));
        EXPECT_TRUE(table[3].PathData1.empty());
    }
}

// Another language or other general settings set the default tables anew: the default names follow the
// language, a name the engineer gave stays (with the kinds, flags and masses).
TEST_F(LoadGroupDialogDataTest, GivenNamesSurviveALanguageSwitchAndDefaultNamesFollowIt)
{
    const int language = CurrentLanguage;
    LanguageTableFileName = std::string(VELTRIK_DATA) + "/lang/Veltrik_strings.txt";
    ASSERT_TRUE(LoadLanguageTable());
    CurrentLanguage = 1;
    InitLoadGroupDefaults(1, nullptr);
    const std::string dutchSelfWeight = LoadGroupTable[0].GetName();
    TLoadGroupDialogData d = LoadGroupDialogDataFromModel();
    d.Rows[3].Name = "Sneeuw dak";
    d.Rows[5].Kind = 5;
    ASSERT_TRUE(ApplyLoadGroupDialogData(d));

    const TLoadGroupUserInput kept = TakeLoadGroupUserInput();
    const auto former = DefaultLoadGroupNames();
    EXPECT_EQ(former[0], dutchSelfWeight);
    CurrentLanguage = 4;
    InitLoadGroupDefaults(1, nullptr);
    RestoreLoadGroupUserInput(kept, former);
    const std::string englishSelfWeight = GetIndexedText(351, 1);
    ASSERT_NE(englishSelfWeight, dutchSelfWeight) << "the language file names group 0 in both languages";
    EXPECT_EQ(LoadGroupTable[0].GetName(), englishSelfWeight);
    EXPECT_EQ(LoadGroupTable[3].GetName(), "Sneeuw dak");
    EXPECT_EQ(LoadGroupDefaultTables[10][3].GetName(), "Sneeuw dak");
    EXPECT_EQ(LoadGroupKinds[5], 5);

    // The same language again (the general settings): every name stays as it was.
    const TLoadGroupUserInput again = TakeLoadGroupUserInput();
    InitLoadGroupDefaults(2, nullptr);
    RestoreLoadGroupUserInput(again, DefaultLoadGroupNames());
    EXPECT_EQ(LoadGroupTable[3].GetName(), "Sneeuw dak");
    EXPECT_EQ(LoadGroupTable[0].GetName(), englishSelfWeight);
    CurrentLanguage = language;
    ResetLanguageTable();
}

// Every default name follows a switch of the language, the snow and wind groups' ("Wind 1" of a project made
// in English becomes "Vent 1" in French) as well as the others': after the switch the names are those a new
// project gets in that language, but for the name the engineer typed.
TEST_F(LoadGroupDialogDataTest, EveryDefaultNameFollowsALanguageSwitch)
{
    test::TEnglishTexts texts;
    const struct {
        int From, To;
    } switches[] = {{lngEnglish, lngFrench}, {lngFrench, lngDutch}, {lngDutch, lngGerman}, {lngGerman, lngEnglish}};
    for (const auto& c : switches) {
        SCOPED_TRACE(std::to_string(c.From) + " to " + std::to_string(c.To));
        CurrentLanguage = c.To;
        InitLoadGroupDefaults(1, nullptr);
        std::array<std::string, LoadGroupTableSize> fresh;
        for (int g = 0; g < LoadGroupTableSize; ++g)
            fresh[static_cast<size_t>(g)] = LoadGroupTable[g].GetName();

        CurrentLanguage = c.From;
        InitLoadGroupDefaults(1, nullptr);
        LoadGroupTable[7].SetName("Wind op de gevel");
        const TLoadGroupUserInput kept = TakeLoadGroupUserInput();
        const auto former = DefaultLoadGroupNames();
        CurrentLanguage = c.To;
        InitLoadGroupDefaults(1, nullptr);
        RestoreLoadGroupUserInput(kept, former);
        for (int g = 0; g < LoadGroupTableSize; ++g) {
            SCOPED_TRACE(g);
            EXPECT_EQ(LoadGroupTable[g].GetName(), g == 7 ? "Wind op de gevel" : fresh[static_cast<size_t>(g)]);
        }
    }
    CurrentLanguage = lngFrench;
    EXPECT_EQ(DefaultLoadGroupName(3), "Neige 1");
    EXPECT_EQ(DefaultLoadGroupName(8), "Vent 4");
    EXPECT_EQ(DefaultLoadGroupName(9), "Groupe de charges 9");
}

} // namespace
} // namespace veltrik
