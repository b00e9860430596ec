#include "codes/SectionOptimiser.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "analysis/EigenmodeQuestions.h"
#include "analysis/ResultWorkArrays.h"
#include "base/MainWindowLink.h"
#include "base/TLogBestand.h"
#include "codes/OptimisationStatus.h"
#include "codes/SteelCheckEC3Env.h"
#include "codes/TCheckNorm.h"
#include "library/LibraryFiles.h"
#include "model/BarGeometry.h"
#include "model/BarSectionRecord.h"
#include "model/ByteImage.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TSectie.h"
#include "model/TSektieBibliotheek.h"
#include "platform/MessageCheckBox.h"
#include "platform/Messages.h"

namespace veltrik {

TSectionFamily SectionFamily;
bool AskAtLargestSection = true;
bool AskAtSmallestSection = true;

namespace {

using R = TFixedSectionRecord;

constexpr int16_t kSteelKind = 1;
constexpr int16_t kTimberKind = 3;
constexpr char kParametricGroup[] = "@P@";
// The ratio of a trial section whose re-check failed: it is taken as far too small a section.
constexpr double kFailedRatio = 1e300;
// Percentages with more digits than this are shown as infinite.
constexpr double kLargestShownPercent = 1e15;
constexpr double kNoDifference = 1e100;

// Main-window texts of the optimiser.
enum : int {
    kTextNoGroupRecord = 28,
    kTextOptimiseFailed = 29,
    kTextTrialFailedA = 34,
    kTextTrialFailedB = 35,
    kTextCaption = 36,
    kTextSmallestReached = 37,
    kTextDoNotAskAgain = 38,
    kTextLargestReached = 39,
    kTextTapered = 40,
    kTextMaterial = 41,
    kTextBarFailedA = 42,
    kTextBarFailedB = 43,
    kTextManualNotAllowed = 88,
    kTextMaterialsDiffer = 89,
    kTextGroupNotInLibrary = 127,
};

std::string Text(int n)
{
    return MainWindowLink().GetMessageText(n);
}

double Real(const TFixedSectionRecord& r, size_t offset)
{
    return Real48ToDouble(byteimage::GetReal48(r.Bytes, offset));
}
double Iy(const TFixedSectionRecord& r)
{
    return Real(r, R::kProperties);
}
std::string GroupName(const TFixedSectionRecord& r)
{
    return byteimage::GetShortString(r.Bytes, R::kGroupName, R::kGroupNameLength);
}
std::string SectionName(const TFixedSectionRecord& r)
{
    return byteimage::GetShortString(r.Bytes, R::kName, R::kNameLength);
}
int16_t MaterialKind(const TFixedSectionRecord& r)
{
    return byteimage::Get<int16_t>(r.Bytes, R::kMaterial + TFixedMaterialRecord::kKind);
}
bool IsParametric(const TFixedSectionRecord& r)
{
    return GroupName(r) == kParametricGroup;
}
// A parametric section may be stepped when its properties follow its dimensions: one whose properties were
// entered by hand would be re-checked unchanged at every step.
bool AllowsManualOptimisation(const TFixedSectionRecord& r)
{
    return r.Bytes[R::kCompute] != 0;
}

// The search that EstimateOptimalSection and OptimiseStructure both admit.
bool MaySearch(const TFixedSectionRecord& r)
{
    return !IsParametric(r) || AllowsManualOptimisation(r);
}

void Trace(const std::string& line)
{
    WriteDebugLog(line);
}

TOptimiserBarRecheck& RecheckSlot()
{
    static TOptimiserBarRecheck recheck;
    return recheck;
}

// The families read while one run of the optimiser lasts, by group: every bar of a group walks the same
// family, and reading the library again for each bar took most of a run.
struct TFamilyCache {
    bool Active = false;
    std::map<std::string, TSectionFamily> Families;
};
TFamilyCache& FamilyCache()
{
    static TFamilyCache cache;
    return cache;
}
// Keeps the families for the life of the object (the outermost one clears them).
class TFamiliesKeptForRun {
public:
    TFamiliesKeptForRun() : FOuter(!FamilyCache().Active) { FamilyCache().Active = true; }
    ~TFamiliesKeptForRun()
    {
        if (FOuter)
            FamilyCache() = TFamilyCache{};
    }
    TFamiliesKeptForRun(const TFamiliesKeptForRun&) = delete;
    TFamiliesKeptForRun& operator=(const TFamiliesKeptForRun&) = delete;

private:
    bool FOuter;
};

} // namespace

void CheckedBarRatios(int32_t Bar, double& SectionMax, double& StabilityMax)
{
    SectionMax = 0;
    StabilityMax = 0;
    const double* block = BarResultBlocks && Bar >= 1 && Bar <= BarCount ? BarResultBlock(Bar) : nullptr;
    if (!block)
        return;
    for (int s = 1; s <= StationCount; ++s) {
        const double section = block[BarSectionRatioBase + s], stability = block[BarStabilityRatioBase + s];
        SectionMax = std::max(SectionMax, section == NotComputable ? kFailedRatio : section);
        StabilityMax = std::max(StabilityMax, stability == NotComputable ? kFailedRatio : stability);
    }
}

namespace {

bool LoadSectionFamilyFromLibrary(const std::string& GroupName);

// Whether a trial is judged by the member check itself: a re-check is installed and the check results
// stand.
bool TrialsRecheck(int32_t Bar)
{
    return RecheckSlot() && BarResultBlocks && BarResultBlock(Bar);
}

// The tighter of a setting's bound (-1: none) and a limit of the shape.
double TighterLower(double bound, double limit)
{
    return bound == -1 ? limit : std::max(bound, limit);
}
double TighterUpper(double bound, double limit)
{
    return bound == -1 ? limit : std::min(bound, limit);
}

// A confirmation with OK only and the "do not ask again" box; true while the question is still wanted
// (the box left unticked).
bool Confirm(int textNumber, int32_t bar, const TFixedSectionRecord& section)
{
    std::string text = Text(textNumber);
    const std::string name = SectionDisplayName(section, "-");
    const size_t d = text.find("%d");
    if (d != std::string::npos)
        text.replace(d, 2, std::to_string(bar));
    const size_t s = text.find("%s");
    if (s != std::string::npos)
        text.replace(s, 2, name);
    TMessageRequest request;
    request.Number = textNumber;
    request.Text = text;
    request.Caption = Text(kTextCaption);
    request.Type = TMsgDlgType::mtInformation;
    request.Buttons = {TMsgDlgBtn::mbOK};
    bool doNotAskAgain = false;
    ShowMessageWithCheckBox(request, Text(kTextDoNotAskAgain), doNotAskAgain);
    return !doNotAskAgain;
}

bool SameSection(const TFixedSectionRecord& a, const TFixedSectionRecord& b)
{
    return GroupName(a) == GroupName(b) && SectionName(a) == SectionName(b);
}

// The object of a user polygon section of the loaded family, nullptr for any other section.
TSectie* FamilyObject(const TFixedSectionRecord& r)
{
    if (RecordShape(r) != shape::kUserPolygon)
        return nullptr;
    for (size_t i = 0; i < SectionFamily.Sections.size() && i < SectionFamily.Objects.size(); ++i)
        if (SameSection(SectionFamily.Sections[i], r))
            return SectionFamily.Objects[i].get();
    return nullptr;
}

bool InScope(const TBarRecord& bar, uint8_t scope)
{
    switch (scope) {
    case osAll:
        return true;
    case osSelected:
        return bar.Selected[0] != 0;
    case osVisible:
        return bar.Visible != 0;
    default:
        return false;
    }
}

// Step 2b of a pass: a searchable section, equal end heights, in scope, steel or timber.
bool Takes(const TCheckNorm& C, uint8_t scope)
{
    if (C.BarNo < 1 || C.BarNo > BarCount)
        return false;
    const TBarRecord& bar = *BarTable[C.BarNo];
    const double h1 = bar.TaperStart, h2 = bar.TaperEnd;
    const int16_t kind = MaterialKind(C.Section);
    return MaySearch(C.Section) && h1 == h2 && InScope(bar, scope) && (kind == kSteelKind || kind == kTimberKind);
}

const TOptimisationSetting& SettingOf(const TOptimisationSettings& settings, const TFixedSectionRecord& r)
{
    static const TOptimisationSetting kNone{};
    const int kind = SectionKindOf(RecordShape(r));
    return kind >= 1 ? settings[static_cast<size_t>(kind - 1)] : kNone;
}

} // namespace

bool OptimiserTakesBar(int32_t Bar, uint8_t Scope)
{
    if (Bar < 1 || Bar > BarCount || !BarTable[Bar])
        return false;
    const TBarRecord& bar = *BarTable[Bar];
    const int16_t kind = MaterialKind(bar.Section);
    return MaySearch(bar.Section) && bar.TaperStart == bar.TaperEnd && InScope(bar, Scope) &&
           (kind == kSteelKind || kind == kTimberKind);
}

int SectionKindOf(int Shape)
{
    if (Shape == 1 || Shape == 12)
        return 1;
    if (Shape >= 2 && Shape <= 11)
        return Shape;
    if (Shape == 13)
        return 12;
    if (Shape == 20)
        return 13;
    return 0;
}

void StepDimension(double& Value, bool& Free, double Delta, double Upper, double Lower)
{
    Free = true;
    Value += Delta;
    if (Value < Lower && Lower != -1) {
        Value = Lower;
        Free = false;
    }
    if (Value <= 0) {
        Value = 0.01;
        Free = false;
    }
    if (Value > Upper && Upper != -1) {
        Value = Upper;
        Free = false;
    }
    if (Value <= 0)
        Value = std::fabs(Delta);
}

TOptimiserBarRecheck SetOptimiserBarRecheck(TOptimiserBarRecheck Recheck)
{
    return std::exchange(RecheckSlot(), std::move(Recheck));
}

bool LoadSectionFamily(const std::string& GroupName)
{
    FreeSectionFamily();
    TFamilyCache& cache = FamilyCache();
    if (cache.Active) {
        if (const auto kept = cache.Families.find(GroupName); kept != cache.Families.end()) {
            SectionFamily = kept->second;
            return SectionFamily.Loaded;
        }
    }
    const bool loaded = LoadSectionFamilyFromLibrary(GroupName);
    if (cache.Active)
        cache.Families[GroupName] = SectionFamily;
    return loaded;
}

namespace {

bool LoadSectionFamilyFromLibrary(const std::string& GroupName)
{
    SectionFamily.GroupName = GroupName;
    try {
        TSektieBibliotheek library(1);
        library.SetFileName(OptimiserSectionLibrary());
        library.LoadFromFile(true);
        const int g = library.FindGroup(GroupName);
        if (g < 0)
            return false;
        for (int s = 1; s <= library.GetSectionCount(g); ++s)
            if (const TSectie* section = library.GetSection(g, s)) {
                SectionFamily.Sections.push_back(section->ToFixedRecord());
                std::shared_ptr<TSectie> object;
                if (RecordShape(SectionFamily.Sections.back()) == shape::kUserPolygon) {
                    object = std::make_shared<TSectie>();
                    object->Assign(section);
                }
                SectionFamily.Objects.push_back(std::move(object));
            }
    } catch (...) {
        SectionFamily.Sections.clear();
        SectionFamily.Objects.clear();
        return false;
    }
    SectionFamily.Loaded = true;
    return true;
}

} // namespace

void FreeSectionFamily()
{
    SectionFamily = TSectionFamily{};
}

void StepSection(bool Up, const TFixedSectionRecord& Current, bool& Done, TFixedSectionRecord& Next, bool& Failed,
                 const TOptimisationSetting& Setting)
{
    Failed = false;
    Done = false;
    if (IsParametric(Current)) {
        const double delta = Up ? Setting.Step : -Setting.Step;
        Done = true;
        TFixedSectionRecord work = Current;
        const auto d = [&Current](int k) { return RecordDimension(Current, k); };
        double lower = Setting.Minimum, upper = Setting.Maximum;
        int dim = 0; // the dimension stepped, 0 none
        const int choice = Setting.DimensionChoice;
        switch (RecordShape(Current)) {
        case 1:
            dim = choice == 1 ? 1 : choice == 2 ? 2 : 0;
            break;
        case 2:
        case 3:
            if (choice == 1)
                dim = 3, lower = TighterLower(lower, d(1));
            else if (choice == 2)
                dim = 2, lower = TighterLower(lower, d(4));
            else if (choice == 3)
                dim = 1, upper = TighterUpper(upper, d(3));
            else if (choice == 4)
                dim = 4, upper = TighterUpper(upper, d(2));
            break;
        case 4:
        case 8:
            if (choice == 1)
                dim = 1, lower = TighterLower(lower, d(3));
            else if (choice == 2)
                dim = 2, lower = TighterLower(lower, 2 * d(4));
            else if (choice == 3)
                dim = 3, upper = TighterUpper(upper, d(1));
            else if (choice == 4)
                dim = 4, upper = TighterUpper(upper, d(2) / 2);
            break;
        case 6:
            if (choice == 1)
                dim = 1, lower = TighterLower(lower, d(3));
            else if (choice == 2)
                dim = 2, lower = TighterLower(lower, d(3));
            else if (choice == 3 || choice == 4)
                dim = 3, upper = TighterUpper(upper, std::min(d(1), d(2)));
            break;
        case 9:
            if (choice == 1)
                dim = 1, lower = TighterLower(lower, 2 * d(3));
            else if (choice == 2)
                dim = 2, lower = TighterLower(lower, 2 * d(4));
            else if (choice == 3)
                dim = 3, upper = TighterUpper(upper, d(1) / 2);
            else if (choice == 4)
                dim = 4, upper = TighterUpper(upper, d(2) / 2);
            break;
        case 10:
            dim = choice >= 1 && choice <= 4 ? 1 : 0;
            break;
        case 11:
        case 20:
            if (choice == 1 || choice == 2)
                dim = 1, lower = TighterLower(lower, 2 * d(2));
            else if (choice == 3 || choice == 4)
                dim = 2, lower = TighterLower(lower, 0), upper = TighterUpper(upper, d(1) / 2);
            break;
        case 13:
            if (choice == 1)
                dim = 1, lower = TighterLower(lower, 2 * (d(5) + d(4)));
            else if (choice == 2)
                dim = 2, lower = TighterLower(lower, 2 * (d(5) + d(3)));
            else if (choice == 3)
                dim = 4, upper = TighterUpper(upper, d(1) / 2);
            else if (choice == 4)
                dim = 3, upper = TighterUpper(upper, d(2) / 2);
            break;
        default:
            break;
        }
        if (dim == 0) {
            Done = false;
            Next = Current;
            return;
        }
        double value = d(dim);
        StepDimension(value, Done, delta, upper, lower);
        SetRecordDimension(work, dim, value);
        if (work.Bytes[R::kCompute] != 0)
            RecomputeSectionRecordProperties(work);
        Next = work;
        return;
    }
    if (!SectionFamily.Loaded || GroupName(Current) != SectionFamily.GroupName) {
        Failed = true;
        ShowCheckMessage(Text(kTextGroupNotInLibrary));
        Next = Current;
        return;
    }
    const double current = Iy(Current);
    double best = kNoDifference;
    const TFixedSectionRecord* chosen = nullptr;
    for (const TFixedSectionRecord& candidate : SectionFamily.Sections) {
        const double iy = Iy(candidate);
        if (Up ? !(iy > current) : !(iy < current))
            continue;
        const double difference = std::fabs(iy - current);
        if (difference < best) {
            best = difference;
            chosen = &candidate;
        }
    }
    if (!chosen) {
        Next = Current;
        return;
    }
    Next = *chosen;
    // The bar keeps its steel grade and material.
    std::copy_n(Current.Bytes.begin() + R::kSteelGrade, 2, Next.Bytes.begin() + R::kSteelGrade);
    std::copy_n(Current.Bytes.begin() + R::kMaterial, TFixedMaterialRecord::kSize, Next.Bytes.begin() + R::kMaterial);
    Done = true;
}

bool GiveBarSection(int32_t Bar, const TFixedSectionRecord& Section, std::unique_ptr<TSektieBibliotheek>* Library)
{
    if (Bar < 1 || Bar > BarCount || !BarTable[Bar])
        return false;
    TBarRecord& bar = *BarTable[Bar];
    if (RecordShape(Section) != shape::kUserPolygon || SameSection(bar.Section, Section)) {
        bar.Section = Section;
        return true;
    }
    // Another polygon: the record describes it only with the object beside it. The bar gets its own copy
    // of the library's, registered with the model; without one the bar keeps its section rather than a
    // record that its outline contradicts.
    std::unique_ptr<TSektieBibliotheek> own;
    std::unique_ptr<TSektieBibliotheek>& library = Library ? *Library : own;
    if (!library) {
        library = std::make_unique<TSektieBibliotheek>(1);
        library->SetFileName(OptimiserSectionLibrary());
        library->LoadFromFile(true);
    }
    const int g = library->FindGroup(GroupName(Section));
    const TSectie* found = g >= 0 ? library->FindSection(g, SectionName(Section)) : nullptr;
    if (!found || !AnalyseModel) {
        ShowCheckMessage(Text(kTextGroupNotInLibrary));
        return false;
    }
    bar.Section = Section;
    auto* object = new TSectie;
    object->Assign(found);
    bar.SectionObject = object;
    AnalyseModel->AddSection(object, Bar, true);
    return true;
}

void KeepLargerSection(const TFixedSectionRecord& A, const TFixedSectionRecord& B, TFixedSectionRecord& Result)
{
    Result = Iy(B) < Iy(A) ? A : B;
}

void GetOptimalSection(const TCheckNorm& Check, TFixedSectionRecord& Section)
{
    Section = Check.OptimalSection;
}

std::string RatioPercentText(double Ratio)
{
    const double percent = Ratio * 100;
    if (!std::isfinite(percent) || std::fabs(percent) > kLargestShownPercent)
        return "INF %";
    char text[64];
    std::snprintf(text, sizeof text, "%.0f %%", percent);
    return text;
}

bool TCheckNorm::EstimateOptimalSection(uint8_t Criterion, const TOptimisationSetting& Setting, bool& AskUp,
                                        bool& AskDown, double Target)
{
    bool result = true;
    IOptimisationStatus& status = OptimisationStatus();
    TBarRecord* bar = BarNo >= 1 && BarNo <= BarCount ? BarTable[BarNo] : nullptr;
    if (!bar)
        return result;
    const TFixedSectionRecord S0 = Section;
    const TFixedSectionRecord barSection = bar->Section;
    TSectie* const barObject = bar->SectionObject;
    const int16_t kind = MaterialKind(Section);
    if (bar->Tapered != 0) {
        ShowCheckMessage(Text(kTextTapered));
        return result;
    }
    if (kind != kSteelKind && kind != kTimberKind) {
        ShowCheckMessage(Text(kTextMaterial));
        return result;
    }
    if (!MaySearch(Section)) {
        ShowCheckMessage(Text(kTextManualNotAllowed));
        return result;
    }
    const bool recheck = TrialsRecheck(BarNo);
    try {
        const bool parametric = IsParametric(Section);
        const bool familyLoaded = parametric || LoadSectionFamily(GroupName(Section));
        TFixedSectionRecord bestSection = S0;
        double best = 0;
        bool wentUp = false;
        bool done = false;
        do {
            bool failed = false;
            done = false;
            TFixedSectionRecord next;
            if (!familyLoaded) {
                // Without the family no trial can be made: the first step fails.
                StepSection(true, Section, done, next, failed, Setting);
                status.SetStopped(true);
                break;
            }
            // A user polygon is checked with its outline, which lives in its object, not in the record: a
            // trial of another polygon of the family is checked with that polygon's object.
            TSectie* const trialObject = SameSection(Section, S0) ? nullptr : FamilyObject(Section);
            bar->SectionObject = trialObject ? trialObject : barObject;
            double ratio;
            try {
                double sec = 0, stab = 0;
                if (recheck) {
                    // The member check reads the bar's record: it checks the trial over every combination.
                    bar->Section = Section;
                    RecheckSlot()(BarNo);
                    CheckedBarRatios(BarNo, sec, stab);
                } else {
                    ComputeGoverningRatios(sec, stab, true, *this);
                    sec = sec == NotComputable ? kFailedRatio : sec;
                    stab = stab == NotComputable ? kFailedRatio : stab;
                }
                ratio = Criterion == ocSection ? sec : Criterion == ocStability ? stab : std::max(sec, stab);
            } catch (...) {
                ratio = kFailedRatio;
                ShowCheckMessage(Text(kTextTrialFailedA) + std::to_string(BarNo) + Text(kTextTrialFailedB));
            }
            status.SetText(RatioPercentText(ratio));
            Trace("EstimateOptimalSection " + std::to_string(BarNo) + " " + SectionName(Section) + " " +
                  RatioPercentText(ratio));
            if (best < ratio && ratio < Target) {
                best = ratio;
                bestSection = Section;
            }
            if (ratio > Target) {
                StepSection(true, Section, done, next, failed, Setting);
                Section = next;
                wentUp = true;
                if (!done && !failed) {
                    result = false;
                    bestSection = Section;
                    const int shape = RecordShape(Section);
                    if (AskUp && shape != 5 && shape != 6 && shape != 7)
                        AskUp = Confirm(kTextLargestReached, BarNo, Section);
                }
            } else {
                if (wentUp)
                    break;
                StepSection(false, Section, done, next, failed, Setting);
                Section = next;
                if (!done && !failed) {
                    result = false;
                    bestSection = Section;
                    if (AskDown)
                        AskDown = Confirm(kTextSmallestReached, BarNo, Section);
                }
            }
            status.ProcessEvents();
            if (failed)
                status.SetStopped(true);
        } while (done && !status.IsStopped());
        OptimalSection = bestSection;
        Trace("Optimale Sectie = " + GroupName(OptimalSection) + " " + SectionName(OptimalSection));
        if (OptimalSection.Bytes[R::kCompute] != 0)
            RecomputeSectionRecordProperties(OptimalSection);
    } catch (...) {
        ShowCheckMessage(Text(kTextBarFailedA) + std::to_string(BarNo) + Text(kTextBarFailedB));
    }
    Section = S0;
    // The trials wrote their sections into the bar's record (PreparePosition); the bar keeps its own.
    bar->Section = barSection;
    bar->SectionObject = barObject;
    // The check results of the bar's own section back, in place of those of the last trial.
    if (recheck) {
        try {
            RecheckSlot()(BarNo);
        } catch (...) {
            // the re-check has marked the bar's ratios as not computable
        }
    }
    FreeSectionFamily();
    Trace("Optimale Sectie2 = " + GroupName(OptimalSection) + " " + SectionName(OptimalSection));
    return result;
}

bool OptimiseStructure(uint8_t Criterion, uint8_t Scope, const TOptimisationSettings& Settings,
                       bool ReplaceAutomatically, bool SameSectionPerType, bool KeepEqualSections, double Target)
{
    const TEigenmodeQuestionsOnce askOnce; // the optimiser's analyses ask the eigenvalue parameters once
    bool result = true;
    bool anyOptimised = false;
    IOptimisationStatus& status = OptimisationStatus();
    const TFamiliesKeptForRun families;
    std::vector<std::pair<int32_t, TFixedSectionRecord>> types;
    std::vector<std::tuple<std::string, std::string, TFixedSectionRecord>> names;
    if (!status.IsAttached())
        status.ShowWindow();
    Trace("OptimaliseerConstructie c + SoortStaven: " + std::to_string(Scope));
    if (AnalyseModel)
        AnalyseModel->SetKeepDuplicates(1);
    const auto findType = [&types](int32_t key) -> TFixedSectionRecord* {
        for (auto& t : types)
            if (t.first == key)
                return &t.second;
        return nullptr;
    };
    const auto findName = [&names](const std::string& g, const std::string& n) -> TFixedSectionRecord* {
        for (auto& t : names)
            if (std::get<0>(t) == g && std::get<1>(t) == n)
                return &std::get<2>(t);
        return nullptr;
    };
    // The (group, name) a bar had before the optimisation.
    const auto undoKey = [](int32_t b) {
        const TBarRecord* undo = b <= MaxBars ? UndoBarTable[b] : nullptr;
        const TFixedSectionRecord& r = undo ? undo->Section : BarTable[b]->Section;
        return std::make_pair(GroupName(r), SectionName(r));
    };
    // The section library, read once when a bar is given another user polygon section.
    std::unique_ptr<TSektieBibliotheek> library;
    const auto replace = [&library](TCheckNorm& C, const TFixedSectionRecord& section, bool warn) {
        if (warn && MaterialKind(BarTable[C.BarNo]->Section) != MaterialKind(section))
            ShowCheckMessage(Text(kTextMaterialsDiffer));
        GiveBarSection(C.BarNo, section, &library);
    };
    try {
        const size_t n = BarCheckList.size();
        for (size_t i = 0; i < n; ++i) {
            Trace("OptimaliseerConstructie d " + std::to_string(i + 1));
            TCheckNorm& C = *BarCheckList[i];
            status.SetProgress(static_cast<int32_t>(std::nearbyint(static_cast<double>(i) * 100 / n)));
            if (C.BarNo < 1 || C.BarNo > BarCount)
                continue;
            C.SetSection(BarTable[C.BarNo]->Section, BarLength(C.BarNo));
            if (!Takes(C, Scope))
                continue;
            bool askUp = false, askDown = false;
            if (C.EstimateOptimalSection(Criterion, SettingOf(Settings, C.Section), askUp, askDown, Target))
                anyOptimised = true;
            else
                result = false;
            if (status.IsStopped())
                break;
            TBarRecord& bar = *BarTable[C.BarNo];
            if (ReplaceAutomatically)
                replace(C, C.OptimalSection, true);
            else
                bar.Section = C.Section;
            if (KeepEqualSections) {
                const auto key = undoKey(C.BarNo);
                if (TFixedSectionRecord* kept = findName(key.first, key.second))
                    KeepLargerSection(*kept, C.OptimalSection, *kept);
                else
                    names.emplace_back(key.first, key.second, C.OptimalSection);
            }
            const int32_t type = bar.DesignType;
            if (SameSectionPerType && type != 0) {
                if (TFixedSectionRecord* kept = findType(type))
                    KeepLargerSection(*kept, C.OptimalSection, *kept);
                else
                    types.emplace_back(type, C.OptimalSection);
            }
        }
        Trace("OptimaliseerConstructie j");
        if (KeepEqualSections) {
            for (auto& check : BarCheckList) {
                if (!Takes(*check, Scope))
                    continue;
                const auto key = undoKey(check->BarNo);
                const TFixedSectionRecord* kept = findName(key.first, key.second);
                if (!kept) {
                    ShowCheckMessage(Text(kTextNoGroupRecord));
                    continue;
                }
                if (ReplaceAutomatically)
                    replace(*check, *kept, true);
                else
                    check->OptimalSection = *kept;
            }
        }
        Trace("OptimaliseerConstructie k");
        if (SameSectionPerType) {
            for (auto& check : BarCheckList) {
                if (!Takes(*check, Scope))
                    continue;
                const int32_t type = BarTable[check->BarNo]->DesignType;
                if (type == 0)
                    continue;
                const TFixedSectionRecord* kept = findType(type);
                if (!kept) {
                    ShowCheckMessage(Text(kTextNoGroupRecord));
                    continue;
                }
                if (ReplaceAutomatically)
                    replace(*check, *kept, false);
                else
                    check->OptimalSection = *kept;
            }
        }
    } catch (...) {
        ShowCheckMessage(Text(kTextOptimiseFailed));
    }
    Trace("OptimaliseerConstructie l");
    if (anyOptimised)
        result = true;
    if (result && status.IsStopped())
        result = false;
    if (AnalyseModel)
        AnalyseModel->SetKeepDuplicates(0);
    if (!status.IsAttached())
        status.HideWindow();
    Trace("OptimaliseerConstructie m");
    return result;
}

} // namespace veltrik
