// The loading of an imported XML model: load cases (with their sub load cases) as load groups, the
// incompatibilities between them, the loads on points and bars, and the combinations.

#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/Real48.h"
#include "exchange/xml/TImportFunctionsIlvaro.h"
#include "model/LoadGroupFactors.h"
#include "model/LoadGroupFlags.h"
#include "model/ModelBlockSettings.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TCombinaties.h"
#include "platform/Messages.h"
#include "platform/XmlValues.h"

namespace veltrik {

namespace {

constexpr int32_t kLastGroup = LoadGroupTableSize - 1;
constexpr double kFactorGiven = 0.001;

Real48 Stored(double Value)
{
    return FitsReal48(Value) ? DoubleToReal48(Value) : DoubleToReal48(0);
}

void AddNodeLoadItem(TNodeRecord& N, int32_t Group, char Kind, double First, double Second)
{
    TNodeLoadItemData item{};
    item.Kind = Kind;
    item.ValueX = Stored(First);
    item.ValueY = Stored(Second);
    item.ValueZ = Stored(0);
    AppendToChain(N.LoadChain[static_cast<size_t>(Group - 1)], item);
}

void AddBarLoadItem(TBarRecord& B, int32_t Group, char Kind, double V1, double V2, double V3, double V4, double V5)
{
    TBarLoadItemData item{};
    item.Kind = Kind;
    item.Value1 = Stored(V1);
    item.Value2 = Stored(V2);
    item.Value3 = Stored(V3);
    item.Value4 = Stored(V4);
    item.Value5 = Stored(V5);
    AppendToChain(B.LoadChain[static_cast<size_t>(Group - 1)], item);
}

// The defaults of a steel code id are kept in the table of another id for some codes, and code 13 keeps
// none in the model.
int DefaultsIdOf(int Id)
{
    if (Id == 10)
        return 0;
    if (Id == 14)
        return 5;
    if (Id == 13)
        return -1;
    return Id;
}

// The kind of load a load case's "LoadType" names: 1 permanent, 2 (its sub load cases one at a time) and
// 3 variable. The other types (seismic, dynamic, masses) have no factors of their own among the groups.
enum class TLoadNature { Permanent, Variable, Other };

TLoadNature NatureOfLoadType(int32_t Type)
{
    return Type == 1 ? TLoadNature::Permanent : Type == 2 || Type == 3 ? TLoadNature::Variable : TLoadNature::Other;
}

std::string FactorText(double Value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", Value);
    return text;
}

} // namespace

void TImportFunctionsIlvaro::GiveCodeFactors(LastCC& Group, int32_t LoadType)
{
    // The code's first group of that kind: a permanent group acts also where it is favourable (its
    // favourable factor above 0.5, as the program tells the two apart in older files), a variable one is
    // left out there.
    const TLoadNature nature = NatureOfLoadType(LoadType);
    const TLoadGroupFactors* code = nullptr;
    if (nature != TLoadNature::Other)
        for (const TLoadGroupFactors& f : FCodeGroups) {
            const bool permanent = f[1] > 0.5;
            if (f[0] > 0 && permanent == (nature == TLoadNature::Permanent)) {
                code = &f;
                break;
            }
        }
    if (!code) {
        // The factors stay the file's 0: the engineer gives them.
        FDefaultFactorCases.push_back(FormatCheckedArguments(
            GetLanguageText(kXmlMessageGroup, kXmlNoCodeFactorsText, CurrentLanguage), {Group.GetName()}));
        return;
    }
    SetLoadGroupFactors(Group, *code);
    const TLoadGroupFactors& f = *code;
    FDefaultFactorCases.push_back(FormatCheckedArguments(
        GetLanguageText(kXmlMessageGroup, kXmlDefaultFactorsText, CurrentLanguage),
        {Group.GetName(), GetLanguageText(kXmlMessageGroup, nature == TLoadNature::Permanent ? kXmlPermanentText
                                                                                              : kXmlVariableText,
                                          CurrentLanguage),
         FactorText(f[0]), FactorText(f[1]), FactorText(f[4]), FactorText(f[5]), FactorText(f[6])}));
}

void TImportFunctionsIlvaro::ReportBeyondTables()
{
    if (!FBeyondTablesReported)
        ShowMessage(GetLanguageText(kXmlMessageGroup, kXmlLoadCasesBeyondTablesText, CurrentLanguage));
    FBeyondTablesReported = true;
}

int32_t TImportFunctionsIlvaro::FindLoadGroupOfCase(int32_t Case, int32_t Sub) const
{
    int32_t group = -1;
    for (const TCaseGroup& e : FLoadCaseMap)
        if (e.Case == Case && e.Sub == Sub)
            group = e.Group;
    return group;
}

int32_t TImportFunctionsIlvaro::CountLoadGroupsOfCase(int32_t Case) const
{
    int32_t n = 0;
    for (const TCaseGroup& e : FLoadCaseMap)
        n += e.Case == Case ? 1 : 0;
    return n;
}

int32_t TImportFunctionsIlvaro::NthLoadGroupOfCase(int32_t Case, int32_t N) const
{
    int32_t k = 0;
    for (const TCaseGroup& e : FLoadCaseMap)
        if (e.Case == Case && ++k == N)
            return e.Group;
    return -1;
}

void TImportFunctionsIlvaro::ReadAllLoadCases(pugi::xml_node E)
{
    try {
        FLoadCaseMap.clear();
        FGroupCounter = -1;
        // The groups as the code in force made them: a load case without factors takes those of its kind.
        FCodeGroups.clear();
        for (int g = 0; g < LoadGroupTableSize; ++g)
            FCodeGroups.push_back(LoadGroupFactorsOf(LoadGroupTable[g]));
        bool found = false;
        const pugi::xml_node list = FindXmlChild(E, "List_With_LoadCases", found);
        for (pugi::xml_node c : XmlElementChildren(list))
            ReadLoadCase(c);
        for (const auto& [c1, c2] : FIncompatibleCases) {
            const int32_t n1 = CountLoadGroupsOfCase(c1), n2 = CountLoadGroupsOfCase(c2);
            if (!AnalyseModel)
                break;
            TDataLastengroepen& pairs = AnalyseModel->LoadGroupPairs();
            if (c1 == c2) {
                // The sub load cases of a one-at-a-time load case exclude each other.
                for (int32_t i = 1; i <= n1; ++i)
                    for (int32_t k = i + 1; k <= n1; ++k)
                        pairs.AddPair(NthLoadGroupOfCase(c1, i) + 1, NthLoadGroupOfCase(c1, k) + 1);
            } else {
                for (int32_t i = 1; i <= n1; ++i)
                    for (int32_t k = 1; k <= n2; ++k)
                        pairs.AddPair(NthLoadGroupOfCase(c1, i) + 1, NthLoadGroupOfCase(c2, k) + 1);
            }
        }
        // The groups and kinds now in force become the defaults of the code in force.
        const int id = DefaultsIdOf(SteelCodeId);
        if (id >= 0 && id < LoadGroupDefaultTableCount)
            for (int g = 0; g < LoadGroupTableSize; ++g)
                LoadGroupDefaultTables[id][g] = LoadGroupTable[g];
        if (id >= 0 && id < DesignCodeFamilyCount)
            for (int g = 0; g < LoadGroupTableSize; ++g)
                DefaultLoadGroupTypes[id][g] = LoadGroupKinds[g];
        for (int g = 0; g < LoadGroupTableSize; ++g) {
            LoadGroupDefaultTables[10][g] = LoadGroupDefaultTables[0][g];
            DefaultLoadGroupTypes[10][g] = DefaultLoadGroupTypes[0][g];
        }
    } catch (const std::exception& e) {
        StepFailed("TAllLoadCases.ReadFromXMLDoc", e);
    }
}

void TImportFunctionsIlvaro::ReadLoadCase(pugi::xml_node E)
{
    try {
        // The first load case fills group 0, the self-weight group.
        ++FGroupCounter;
        if (FGroupCounter > kLastGroup) {
            ReportBeyondTables();
            return;
        }
        int32_t g = FGroupCounter;
        LastCC D = LoadGroupTable[g];
        const int32_t c = ReadXmlInteger(E, "LoadCaseNumber", 0);
        D.SetName(ReadXmlString(E, "Name", D.GetName()));
        D.GammaUnfavourable = ReadXmlReal(E, "GammaUmin", 0);
        D.GammaFavourable = ReadXmlReal(E, "GammaUmax", 0);
        D.ServiceFactor = ReadXmlReal(E, "GammaGmin", 0);
        D.ExtraFactor = ReadXmlReal(E, "GammaGmax", 0);
        D.Psi0 = ReadXmlReal(E, "Psi0", 0);
        D.Psi1 = ReadXmlReal(E, "Psi1", 0);
        D.Psi2 = ReadXmlReal(E, "Psi2", 0);
        LoadGroupExcluded[g] = ReadXmlBool(E, "ActiveLoadCase", true) ? 0 : 1;
        const int32_t type = ReadXmlInteger(E, "LoadType", 1);
        LoadGroupKinds[g] = static_cast<int16_t>(type >= 1 && type <= 4 ? type : type == 5 ? 6 : type == 6 ? 5 : 1);
        // A load case that gives none of its factors would act with factors 0 in every combination made by
        // code: it takes the factors the code in force gives its kind of load, and the log says so.
        bool anyFactor = false;
        for (const char* name : {"GammaUmin", "GammaUmax", "GammaGmin", "GammaGmax", "Psi0", "Psi1", "Psi2"}) {
            bool present = false;
            FindXmlChild(E, name, present);
            anyFactor = anyFactor || present;
        }
        if (!anyFactor)
            GiveCodeFactors(D, type);
        LoadGroupTable[g] = D;
        FLoadCaseMap.push_back({c, 1, g});

        bool found = false;
        const pugi::xml_node subs = FindXmlChild(E, "List_With_SubLoadCase", found);
        if (found) {
            const std::vector<pugi::xml_node> children = XmlElementChildren(subs);
            const std::string base = LoadGroupTable[g].GetName();
            const auto subName = [&](size_t j) {
                return base + " " + (j < children.size() ? std::string(children[j].text().get()) : std::string());
            };
            LoadGroupTable[g].SetName(subName(0));
            if (LoadGroupKinds[g] == 2) {
                // Its sub load cases act one at a time.
                FIncompatibleCases.emplace_back(c, c);
                LoadGroupKinds[g] = 1;
            }
            for (size_t j = 1; j < children.size(); ++j) {
                if (FGroupCounter + 1 > kLastGroup) {
                    ReportBeyondTables();
                    break;
                }
                g = ++FGroupCounter;
                LoadGroupTable[g] = LoadGroupTable[g - 1];
                LoadGroupTable[g].SetName(subName(j));
                LoadGroupExcluded[g] = LoadGroupExcluded[g - 1];
                LoadGroupKinds[g] = LoadGroupKinds[g - 1];
                FLoadCaseMap.push_back({c, static_cast<int32_t>(j + 1), g});
            }
        }
        const pugi::xml_node incompatible = FindXmlChild(E, "List_With_Incompatible_LoadCase", found);
        if (found) {
            // The file counts these load cases from 0; an entry that is no whole number is skipped.
            for (pugi::xml_node i : XmlElementChildren(incompatible)) {
                int32_t other = 0;
                if (XmlTextToInteger(i.text().get(), other))
                    FIncompatibleCases.emplace_back(c, other + 1);
            }
        }
        // The mark of the last group of a load case; generating the combinations anew clears it.
        LoadGroupResultFlags[g] = 1;
    } catch (const std::exception& e) {
        StepFailed("TLoadCases.ReadFromXMLDoc", e);
    }
}

void TImportFunctionsIlvaro::ReadLoads(pugi::xml_node Element,
                                       const std::function<void(int32_t Group, pugi::xml_node Child)>& Read)
{
    bool found = false;
    const pugi::xml_node all = FindXmlChild(Element, "All_loads", found);
    if (!found)
        return;
    for (pugi::xml_node entry : XmlElementChildren(all)) {
        // "Index" counts load cases from 0, "LoadCaseNumber" from 1.
        const int32_t index = ReadXmlInteger(entry, "Index", -1);
        bool listed = false;
        const pugi::xml_node list = FindXmlChild(entry, "List_With_Load_Group", listed);
        if (index < 0 || !listed)
            continue;
        const std::vector<pugi::xml_node> groups = XmlElementChildren(list);
        for (size_t j = 0; j < groups.size(); ++j) {
            const int32_t group = FindLoadGroupOfCase(index + 1, static_cast<int32_t>(j + 1));
            if (group > 0)
                Read(group, groups[j]);
            else if (group == 0)
                NoteLoadsNotTaken(groups[j]); // the self-weight group carries no load chain
        }
    }
}

void TImportFunctionsIlvaro::NoteLoadsNotTaken(pugi::xml_node Group)
{
    const auto text = [](int n) { return GetLanguageText(0, n, CurrentLanguage); };
    const std::string loadCase = LoadGroupTable[0].GetName();
    const struct {
        const char* List;
        int Kind;
    } lists[] = {{"PointLoads", kXmlPointLoadText}, {"LinearLoads", kXmlLineLoadText},
                 {"TemperatureLoads", kXmlTemperatureLoadText}};
    for (const auto& list : lists) {
        bool found = false;
        for (size_t i = XmlElementChildren(FindXmlChild(Group, list.List, found)).size(); i > 0; --i)
            FLoadsNotTaken.push_back(
                FormatCheckedArguments(text(kXmlSelfWeightLoadText), {FLoadOwner, text(list.Kind), loadCase}));
    }
}

void TImportFunctionsIlvaro::ReadPointLoadGroups(TNodeRecord& N, pugi::xml_node P)
{
    try {
        N.Selected[0] = ReadXmlBool(P, "selected", false) ? 1 : 0;
        N.Visible = ReadXmlBool(P, "Visible", true) ? 1 : 0;
        ReadLoads(P, [&](int32_t Group, pugi::xml_node Child) { ReadNodeLoads(N, Group, Child); });
    } catch (const std::exception& e) {
        StepFailed("TElement.ReadFromXMLDoc", e);
    }
}

void TImportFunctionsIlvaro::ReadNodeLoads(TNodeRecord& N, int32_t Group, pugi::xml_node L)
{
    try {
        bool found = false;
        for (pugi::xml_node load : XmlElementChildren(FindXmlChild(L, "PointLoads", found))) {
            const int32_t type = ReadXmlInteger(load, "LoadType", 1);
            if (type < 1 || type > 3)
                continue;
            const TXmlPoint v = ReadXmlPoint(load, "Value", 0, 0, 0);
            static const char kinds[] = {'p', 'm', 'n'};
            AddNodeLoadItem(N, Group, kinds[type - 1], -v.x, type == 2 ? -v.y : v.y);
        }
    } catch (const std::exception& e) {
        StepFailed("TLoadGroup.ReadFromXMLDocument", e);
    }
}

void TImportFunctionsIlvaro::ReadBarLoadGroups(TBarRecord& B, pugi::xml_node E, double L, bool Reversed, bool M0)
{
    try {
        const int32_t held = B.DesignType;
        const int32_t t = ReadXmlInteger(E, "category", held);
        int32_t type = t;
        for (const auto& [number, designType] : FElementTypeMap)
            if (number == t)
                type = designType;
        B.DesignType = type;
        B.MemberNumber = ReadXmlInteger(E, "groupPhysisch", 0);
        B.Selected[0] = ReadXmlBool(E, "selected", false) ? 1 : 0;
        B.Visible = ReadXmlBool(E, "Visible", true) ? 1 : 0;
        ReadLoads(E, [&](int32_t Group, pugi::xml_node Child) { ReadBarLoads(B, Group, L, Reversed, M0, Child); });
    } catch (const std::exception& e) {
        StepFailed("TElement.ReadFromXMLDoc", e);
    }
}

void TImportFunctionsIlvaro::ReadBarLoads(TBarRecord& B, int32_t Group, double L, bool Reversed, bool M0,
                                          pugi::xml_node E)
{
    try {
        bool found = false;
        for (pugi::xml_node load : XmlElementChildren(FindXmlChild(E, "LinearLoads", found))) {
            const bool oriented = ReadXmlBool(load, "OrientedWithLocalAxis", false);
            const bool projected = ReadXmlBool(load, "WithProjection", false);
            const int32_t type = ReadXmlInteger(load, "LoadType", 1);
            double a = ReadXmlReal(load, "DistFromBegin", 0), b = ReadXmlReal(load, "DistFormEnd", 0);
            double P = ReadXmlReal(load, "ValueBegin", 0), Q = ReadXmlReal(load, "ValueEnd", 0);
            const double member = ReadXmlBool(load, "OnPhysicalMember", false) ? -1.0 : 0.0;
            if (Reversed) {
                std::swap(a, b);
                std::swap(P, Q);
            }
            std::string axis = ReadXmlChar(load, "Axis", "y");
            if (axis.size() != 1)
                continue;
            const char A = static_cast<char>(std::toupper(static_cast<unsigned char>(axis[0])));
            const int k = A == 'X' ? 0 : A == 'Y' ? 1 : A == 'Z' ? 2 : -1;
            char kind = 0;
            if (type == 2)
                kind = oriented ? (k < 0 ? 0 : "ABC"[k]) : 'm';
            else if (oriented)
                kind = k < 0 ? 0 : "UVW"[k];
            else if (projected)
                kind = k < 0 ? 0 : "xyz"[k];
            else
                kind = A;
            if (kind == 0)
                continue; // an oriented or projected load about an axis the bar has not
            if ((kind == 'V' && !M0) || (kind == 'V' && Reversed) || (kind == 'B' && M0)) {
                P = -P;
                Q = -Q;
            }
            const bool asGiven = kind == 'W' || kind == 'Y' || kind == 'y';
            AddBarLoadItem(B, Group, kind, a, b, asGiven ? P : -P, asGiven ? Q : -Q, member);
        }
        for (pugi::xml_node load : XmlElementChildren(FindXmlChild(E, "PointLoads", found))) {
            const bool oriented = ReadXmlBool(load, "OrientedWithLocalAxis", false);
            const int32_t type = ReadXmlInteger(load, "LoadType", 1);
            if (type != 1 && type != 2)
                continue;
            double a = ReadXmlReal(load, "DistFromBegin", 0);
            double b = L - a;
            if (Reversed)
                std::swap(a, b);
            TXmlPoint v = ReadXmlPoint(load, "Value", 0, 0, 0);
            const char kind = oriented ? (type == 1 ? 'P' : 'M') : (type == 1 ? 'p' : 'm');
            if ((kind == 'P' || kind == 'M') && !M0)
                v.y = -v.y;
            double c1 = 0, c2 = 0, c3 = 0;
            switch (kind) {
            case 'p': c1 = -v.x, c2 = v.y, c3 = -v.z; break;
            case 'P': c1 = -v.x, c2 = -v.y, c3 = v.z; break;
            case 'm': c1 = -v.x, c2 = -v.y, c3 = -v.z; break;
            default: c1 = v.x, c2 = -v.y, c3 = -v.z; break; // 'M'
            }
            AddBarLoadItem(B, Group, kind, a, b, c1, c2, c3);
        }
        for (pugi::xml_node load : XmlElementChildren(FindXmlChild(E, "TemperatureLoads", found))) {
            const int32_t type = ReadXmlInteger(load, "TempTyp", 1);
            if (type < 1 || type > 3)
                continue;
            double T = ReadXmlReal(load, "Temp", 0);
            const char kind = "tEe"[type - 1];
            if (kind == 'E' || (kind == 'e' && !M0))
                T = -T;
            AddBarLoadItem(B, Group, kind, 0, 0, T, 0, 0);
        }
    } catch (const std::exception& e) {
        StepFailed("TLoadGroup.ReadFromXMLDoc", e);
    }
}

void TImportFunctionsIlvaro::ReadAllCombinations(pugi::xml_node E)
{
    try {
        if (!CurrentCombinaties)
            return;
        CurrentCombinaties->Clear(false);
        bool found = false;
        for (pugi::xml_node c : XmlElementChildren(FindXmlChild(E, "List_With_Combinations", found)))
            ReadCombination(c);
    } catch (const std::exception& e) {
        StepFailed("TAllCombinations.ReadFromXMLDoc", e);
    }
}

void TImportFunctionsIlvaro::ReadCombination(pugi::xml_node E)
{
    try {
        std::vector<std::unique_ptr<TCombinatie>> list;
        list.push_back(std::make_unique<TCombinatie>());
        TCombinatie& K = *list.front();
        K.Name = ReadXmlString(E, "Name", "");
        const int32_t kind = ReadXmlInteger(E, "CombinationType", 1);
        if (kind >= 1 && kind <= 5)
            K.Kind = static_cast<uint8_t>(kind - 1);
        const int32_t limit = ReadXmlInteger(E, "limit_state", 1);
        if (limit >= 1 && limit <= 7)
            K.LimitState = static_cast<uint8_t>(limit - 1);

        bool found = false;
        const std::vector<pugi::xml_node> coefficients =
            XmlElementChildren(FindXmlChild(E, "List_With_Load_case_Coeff", found));
        for (size_t i = 0; i < coefficients.size(); ++i) {
            const pugi::xml_node c = coefficients[i];
            const auto loadCase = static_cast<int32_t>(i + 1);
            const int32_t d = NthLoadGroupOfCase(loadCase, 1);
            if (d < 0)
                continue;
            K.PsiFactor[d] = ReadXmlReal(c, "Psi", 1);
            const double f = ReadXmlReal(c, "Coeff", 1);
            K.MinFactor[d] = ReadXmlReal(c, "Favorable", f);
            K.MaxFactor[d] = ReadXmlReal(c, "Unfavorable", f);
            const int32_t incompatibility = ReadXmlInteger(c, "IncompatibilityType", 1);
            K.GroupModes[d] = static_cast<uint8_t>(incompatibility >= 2 && incompatibility <= 5 ? incompatibility - 1 : 0);
            bool oneAtATime = false;
            for (const auto& pair : FIncompatibleCases)
                oneAtATime = oneAtATime || (pair.first == loadCase && pair.second == loadCase);
            const int32_t n = CountLoadGroupsOfCase(loadCase);
            // The further groups of the load case take the factors of its first group, or none while its
            // sub load cases act one at a time.
            const auto fill = [&](TCombinatie& C) {
                if (&C != &K) {
                    C.PsiFactor[d] = K.PsiFactor[d];
                    C.MinFactor[d] = K.MinFactor[d];
                    C.MaxFactor[d] = K.MaxFactor[d];
                    C.GroupModes[d] = K.GroupModes[d];
                }
                for (int32_t k = 2; k <= n; ++k) {
                    const int32_t gk = NthLoadGroupOfCase(loadCase, k);
                    C.PsiFactor[gk] = K.PsiFactor[d];
                    C.MinFactor[gk] = oneAtATime ? 0 : K.MinFactor[d];
                    C.MaxFactor[gk] = oneAtATime ? 0 : K.MaxFactor[d];
                    C.GroupModes[gk] = K.GroupModes[d];
                }
            };
            for (auto& C : list)
                fill(*C);
            const bool acts = std::fabs(K.MinFactor[d] * K.PsiFactor[d]) > kFactorGiven ||
                              std::fabs(K.MaxFactor[d] * K.PsiFactor[d]) > kFactorGiven;
            if (n > 1 && oneAtATime && acts) {
                const size_t m = list.size();
                const double favourable = K.MinFactor[d], unfavourable = K.MaxFactor[d];
                for (int32_t k = 2; k <= n; ++k) {
                    const int32_t gk = NthLoadGroupOfCase(loadCase, k);
                    for (size_t j = 0; j < m; ++j) {
                        auto copy = std::make_unique<TCombinatie>();
                        copy->Assign(*list[j]);
                        copy->MinFactor[gk] = favourable;
                        copy->MaxFactor[gk] = unfavourable;
                        copy->MinFactor[d] = 0;
                        copy->MaxFactor[d] = 0;
                        list.push_back(std::move(copy));
                    }
                }
            }
        }
        for (auto& C : list)
            CurrentCombinaties->AddCombination(std::move(C), false, true, true);
    } catch (const std::exception& e) {
        StepFailed("TCombination.ReadFromXMLDoc", e);
    }
}

} // namespace veltrik
