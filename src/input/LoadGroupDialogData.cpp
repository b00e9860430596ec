#include "input/LoadGroupDialogData.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "analysis/ResultsState.h"
#include "base/MainWindowLink.h"
#include "input/CombinationGenerationSettings.h"
#include "model/FileState.h"
#include "model/LoadGroupCoverage.h"
#include "model/LoadGroupFlags.h"
#include "model/LoadGroupUserInput.h"
#include "model/LoadMasses.h"
#include "model/ModelBlockSettings.h"
#include "model/NationalCodeDefaults.h"
#include "model/TCombinaties.h"
#include "model/TCombinationGenerator.h"
#include "model/UndoSnapshot.h"
#include "platform/Messages.h"
#include "project/ProjectLoadGroupKinds.h"
#include "project/TGeometryCollection.h"
#include "base/LanguageTable.h"

namespace veltrik {

namespace {

// Code 14 shares the table of code 5.
constexpr int kCodeSharingFive = 14;
constexpr int kCodeOfFourteen = 5;
// Discards the static and the dynamic results: masses may have changed.
constexpr int32_t kDiscardWithMasses = 2;

void TakeFactors(const LastCC& From, TLoadGroupRow& Row)
{
    Row.Factors = LoadGroupFactorsOf(From);
    Row.Category = From.Option;
}

void PutRow(const TLoadGroupRow& Row, LastCC& To)
{
    To.SetName(Row.Name);
    SetLoadGroupFactors(To, Row.Factors);
    To.Option = Row.Category;
}

// Everything but the names: what the analysis and the combinations read.
bool ChangesResults(const TLoadGroupDialogData& A, const TLoadGroupDialogData& B)
{
    if (A.SeismicCode != B.SeismicCode)
        return true;
    for (int g = 0; g < LoadGroupTableSize; ++g) {
        TLoadGroupRow a = A.Rows[g], b = B.Rows[g];
        a.Name.clear();
        b.Name.clear();
        if (a != b)
            return true;
    }
    return false;
}

// A kind the engineer sets holds in every combination, in every structure of the project (the load groups
// are the project's): the combinations take each group whose kind changed as the generation takes that kind,
// and say so. Where they could not be brought in line (a seismic, dynamic or moving-load group, a code whose
// rules set the factors by load type) the program offers to generate the combinations by code again.
void FollowKindsInCombinations(const TLoadGroupDialogData& Before, const TLoadGroupDialogData& After)
{
    std::vector<int32_t> changedKinds;
    for (int32_t g = 0; g < LoadGroupTableSize; ++g)
        if (After.Rows[g].Kind != Before.Rows[g].Kind)
            changedKinds.push_back(g);
    if (changedKinds.empty())
        return;
    std::vector<int32_t> followed, former, formerStructures;
    TGeometryCollection* project = FindGeometryCollection();
    const int32_t live = project && project->ActiveIndex() >= 1 ? project->ActiveIndex() : 1;
    if (CurrentCombinaties && CurrentCombinaties->Count() > 0) {
        TCombinaties& C = *CurrentCombinaties;
        for (int32_t g : changedKinds) {
            const bool brought = C.ApplyLoadGroupKind(g, After.Rows[g].Kind);
            if (brought)
                followed.push_back(g);
            bool otherModes = false;
            if (C.GroupActs(g, &otherModes) && (otherModes || !brought)) {
                former.push_back(g);
                if (formerStructures.empty())
                    formerStructures.push_back(live);
            }
        }
    }
    const TOtherStructuresKinds others = FollowKindsInOtherStructures(changedKinds, false);
    const auto merge = [](std::vector<int32_t>& Into, const std::vector<int32_t>& From) {
        for (int32_t v : From)
            if (std::find(Into.begin(), Into.end(), v) == Into.end())
                Into.push_back(v);
        std::sort(Into.begin(), Into.end());
    };
    merge(followed, others.Followed);
    merge(former, others.Former);
    merge(formerStructures, others.FormerStructures);
    if (!followed.empty())
        ShowMessageBox(LoadGroupKindText(lktCombinationsFollowKind, {LoadGroupNameList(followed)}), "Veltrik",
                       TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, lktCombinationsFollowKind);
    if (former.empty())
        return;
    TMessageRequest question;
    question.Number = lktGenerateForKind;
    question.Text = LoadGroupKindText(lktGenerateForKind, {LoadGroupNameList(former)});
    question.Caption = "Veltrik";
    question.Type = TMsgDlgType::mtConfirmation;
    question.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
    question.ButtonCaptions = {GetLanguageText(0, MsgAnswerYes, CurrentLanguage),
                               GetLanguageText(0, MsgAnswerNo, CurrentLanguage)};
    if (MessageUi().Show(question) == mrYes)
        RemakeCodeMadeCombinationsIn(formerStructures, KeptGenerationOptions());
}

} // namespace

std::string LoadGroupKindName(int16_t Kind)
{
    // The numbered texts of the kinds, in the user's language; the Dutch names stand in for a table
    // without them.
    constexpr int kFirstKindText = 29210;
    static const char* const kNames[] = {
        "Altijd samen",          "Alle combinaties",        "Alle combinaties, één last per keer",
        "Seismisch (massa's)",   "Massa's voor trillingen", "Dynamisch: harmonisch",
        "Dynamisch: tijdsignaal", "Brand",                  "Rijdende last",
    };
    if (Kind < LoadGroupKindFirst || Kind > LoadGroupKindLast)
        return std::to_string(Kind);
    const std::string text = GetLanguageText(0, kFirstKindText + Kind - LoadGroupKindFirst, CurrentLanguage);
    return std::to_string(Kind) + " " + (text.empty() ? kNames[Kind - LoadGroupKindFirst] : text);
}

std::string CombinationCodeName(int32_t Code)
{
    return Code >= 0 && Code < CombinationCodeCount ? CombinationCodeText(Code) : std::string();
}

std::string SeismicCodeName(int32_t Code)
{
    static const char* const kNames[SeismicCodeCount] = {
        "EN 1998-1 (EU)", "ENV 1998-1 (EU)", "PS 92 (FR)", "NSCE-02 (ES)", "ASCE 7-10 (US)", "NSR-10 (CO)",
    };
    return Code >= 0 && Code < SeismicCodeCount ? kNames[Code] : std::string();
}

TLoadGroupDialogData LoadGroupDialogDataFromModel()
{
    TLoadGroupDialogData d;
    for (int g = 0; g < LoadGroupTableSize; ++g) {
        TLoadGroupRow& r = d.Rows[g];
        r.Name = LoadGroupTable[g].GetName();
        r.Kind = LoadGroupKinds[g];
        TakeFactors(LoadGroupTable[g], r);
        r.SwitchedOff = LoadGroupExcluded[g] != 0;
        r.CompatibleWithNext = LoadGroupLinks[g] == 0;
        r.MassFactor = MassFactors[g];
        r.MassExcluded = MassExcluded[g] != 0;
    }
    d.SeismicCode = std::clamp(SeismicCode, 0, SeismicCodeCount - 1);
    const int family = SteelCodeId == kCodeSharingFive ? kCodeOfFourteen : SteelCodeId;
    d.CombinationCode = std::clamp(family, 0, CombinationCodeCount - 1);
    return d;
}

void TakeCombinationCodeFactors(TLoadGroupDialogData& Data, int32_t Code)
{
    if (Code < 0 || Code >= CombinationCodeCount)
        return;
    Data.CombinationCode = Code;
    for (int g = 0; g < LoadGroupTableSize; ++g)
        TakeFactors(LoadGroupDefaultTables[Code][g], Data.Rows[g]);
}

bool ParseLoadGroupFactor(const std::string& Text, double& Value)
{
    std::string s = Text;
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    std::replace(s.begin(), s.end(), ',', '.');
    if (s.empty())
        return false;
    double v = 0.0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(v) || v < 0.0)
        return false;
    Value = v;
    return true;
}

bool ApplyLoadGroupDialogData(const TLoadGroupDialogData& Data)
{
    const TLoadGroupDialogData before = LoadGroupDialogDataFromModel();
    TLoadGroupDialogData after = Data;
    after.CombinationCode = before.CombinationCode; // a choice of defaults, not a setting
    if (after == before)
        return false;

    UndoActionCode = kLoadGroupsUndoAction;
    SaveUndoSnapshot();
    // The load groups are the project's: what the results rest on changes for every structure, and the
    // results of every structure go with the step.
    const bool changesResults = ChangesResults(before, after);
    if (changesResults)
        SetAsideResultsWithLoadGroupStep();

    LastCC* family = LiveFamilyLoadGroupTable();
    int16_t* familyKinds = LiveFamilyLoadGroupKinds();
    for (int g = 0; g < LoadGroupTableSize; ++g) {
        const TLoadGroupRow& r = after.Rows[g];
        ApplyLoadGroupKindChange(g, before.Rows[g].Kind, r.Kind);
        PutRow(r, LoadGroupTable[g]);
        if (family)
            PutRow(r, family[g]);
        LoadGroupKinds[g] = r.Kind;
        if (familyKinds)
            familyKinds[g] = r.Kind;
        LoadGroupExcluded[g] = r.SwitchedOff ? 1 : 0;
        LoadGroupLinks[g] = r.CompatibleWithNext ? 0 : 1;
        MassFactors[g] = r.MassFactor;
        MassExcluded[g] = r.MassExcluded ? 1 : 0;
    }
    SeismicCode = after.SeismicCode;
    RefreshLoadGroupDisplayFlags();
    FollowKindsInCombinations(before, after);
    // The combinations of one load group and their result series are called after the group: a renamed
    // group renames them in every structure of the project (the lists and the report name it as it is).
    bool renamed = false;
    std::array<std::string, LoadGroupTableSize> formerNames;
    for (int g = 0; g < LoadGroupTableSize; ++g) {
        renamed = renamed || after.Rows[g].Name != before.Rows[g].Name;
        formerNames[static_cast<size_t>(g)] = before.Rows[g].Name;
    }
    if (renamed) {
        if (TGeometryCollection* project = FindGeometryCollection())
            project->RefreshSeriesNames(true, &formerNames);
        MainWindowLink().FillResultSeriesCombo();
    }

    MarkModelChanged();
    if (changesResults) {
        DiscardResults(kDiscardWithMasses, -1);
        SettleLoadGroupStep();
    }
    MainWindowLink().UpdateControls();
    return true;
}

} // namespace veltrik
