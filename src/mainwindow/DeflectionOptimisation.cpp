#include "mainwindow/DeflectionOptimisation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

#include "analysis/EigenmodeQuestions.h"
#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenLastenReeksen.h"
#include "analysis/TResultatenReeks.h"
#include "analysis/TResultatenStaaf.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/Real48.h"
#include "codes/OptimisationParameters.h"
#include "codes/SteelCheckEC3Env.h"
#include "design/RelativeDeflection.h"
#include "mainwindow/AnalysisDriver.h"
#include "model/BarGeometry.h"
#include "model/BarSectionRecord.h"
#include "model/BarSplitting.h"
#include "model/ByteImage.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TSectie.h"
#include "model/TSektieBibliotheek.h"
#include "model/TableEditing.h"
#include "model/UndoSnapshot.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

using R = TFixedSectionRecord;
constexpr char kHandMadeGroup[] = "@P@";
constexpr double kSameValue = 1e-10;
constexpr double kAtBarEnd = 1e-10;
constexpr double kNoCandidate = 1e100;
// A bound on the steps of one search: a library group or a dimension range is never that long.
constexpr int kMaxSearchSteps = 100000;
constexpr int kTextNotDesignedMaterial = 41;
constexpr int kTextStepFailedA = 42;
constexpr int kTextStepFailedB = 43;
constexpr int kTextHandMadeNotComputed = 88;
// The material values of the fixed record: E, Poisson's ratio, unit weight, thermal expansion.
constexpr size_t kMaterialValues = R::kMaterial + TFixedMaterialRecord::kValues;

std::string Text(int Number)
{
    return GetLanguageText(0, Number, CurrentLanguage);
}

double Real(const TFixedSectionRecord& r, size_t Offset)
{
    return Real48ToDouble(byteimage::GetReal48(r.Bytes, Offset));
}
double IyOf(const TFixedSectionRecord& r)
{
    return Real(r, R::kProperties);
}
double IzOf(const TFixedSectionRecord& r)
{
    return Real(r, R::kProperties + 6 * 5);
}
double EOf(const TFixedSectionRecord& r)
{
    return Real(r, kMaterialValues);
}
std::string GroupNameOf(const TFixedSectionRecord& r)
{
    return byteimage::GetShortString(r.Bytes, R::kGroupName, R::kGroupNameLength);
}
std::string NameOf(const TFixedSectionRecord& r)
{
    return byteimage::GetShortString(r.Bytes, R::kName, R::kNameLength);
}
int16_t MaterialKindOf(const TFixedSectionRecord& r)
{
    return byteimage::Get<int16_t>(r.Bytes, R::kMaterial + TFixedMaterialRecord::kKind);
}
// The fabrication kind (0 rolled, 1 welded, 2 cold-formed) is kept in the SS slot of the properties.
double FabricationKindOf(const TFixedSectionRecord& r)
{
    return Real(r, R::kProperties + 6 * 10);
}

// The moment of a bar at a station: the mean of both sets of an envelope, or its maximum set.
double Moment(const TResultatenReeks& Series, int32_t Bar, int32_t Station, bool AboutY, bool MeanOfEnvelope)
{
    const TResultatenStaaf* first = Series.GetBar(Bar);
    const TResultatenStaaf* second = Series.IsEnvelope() ? Series.GetBarMax(Bar) : nullptr;
    const auto value = [AboutY, Station](const TResultatenStaaf* b) {
        return b ? (AboutY ? b->GetMy(Station) : b->GetMz(Station)) : 0.0;
    };
    if (!second)
        return value(first);
    return MeanOfEnvelope ? (value(first) + value(second)) / 2 : value(second);
}

// A results container of its own in place of ModelResults, until the end of the scope.
class TTemporaryResults {
public:
    TTemporaryResults() : FKept(ModelResults), FShown(CurrentResultSeries) { ModelResults = std::make_shared<TResultaten>(); }
    ~TTemporaryResults()
    {
        // The temporary series die with their container: nothing may keep showing one of them.
        ModelResults = FKept;
        CurrentResultSeries = FShown;
    }
    TTemporaryResults(const TTemporaryResults&) = delete;
    TTemporaryResults& operator=(const TTemporaryResults&) = delete;
    const std::shared_ptr<TResultaten>& Kept() const { return FKept; }

private:
    std::shared_ptr<TResultaten> FKept;
    TResultatenReeks* FShown;
};

void FirstOrderDesignSettings()
{
    if (!AnalyseModel)
        return;
    AnalyseModel->SetAnalysisOrder(0);
    AnalyseModel->SetMaxIterations(1);
    AnalyseModel->SetNormalForceAccuracy(0.01);
    AnalyseModel->SetSwayImperfection(0);
}

// First: the analysis of the optimisation, into the results in place (nothing published); otherwise the
// analysis of the structure with its new sections, published as any design run's.
void RunDeflectionAnalysis(bool First)
{
    FirstOrderDesignSettings();
    TAnalysisRequest request;
    request.NoDialog = true;
    request.KeepViews = true;
    request.QuietChecks = true;
    request.StatusMode = 3;
    request.ScratchRun = First;
    try {
        RunAnalysis(request);
    } catch (const std::exception& e) {
        ShowMessageBox(e.what(), "Veltrik", TMsgDlgType::mtError);
    }
}

// The main window shows the series of its series box again and redraws.
void ShowChosenSeriesAgain()
{
    IMainWindowLink& main = MainWindowLink();
    const std::string chosen = main.ResultSeriesText();
    bool envelope = false;
    if (!chosen.empty() && ModelResults)
        ModelResults->ShowSeriesNamed(chosen, false, envelope);
    main.UpdateControls();
    main.RedrawWindow(1);
}

struct TStepRules {
    const TSektieBibliotheek* Library = nullptr;
    int Group = -1;
    uint8_t Option = 0;
    double Step = 0, Maximum = -1, Minimum = -1;
};

// One step up or down from Current; false when no other section was found (Current unchanged).
bool StepSection(TFixedSectionRecord& Current, bool Up, const TStepRules& Rules)
{
    if (GroupNameOf(Current) == kHandMadeGroup) {
        const int k = VariedDimensionNumber(RecordShape(Current), Rules.Option);
        if (k == 0 || Rules.Step <= 0)
            return false;
        const double value = RecordDimension(Current, k) + (Up ? Rules.Step : -Rules.Step);
        if (value <= 0 || (Up && Rules.Maximum >= 0 && value > Rules.Maximum) ||
            (!Up && Rules.Minimum >= 0 && value < Rules.Minimum))
            return false;
        const TFixedSectionRecord before = Current;
        SetRecordDimension(Current, k, value);
        RecomputeSectionRecordProperties(Current);
        return !(Current == before);
    }
    if (!Rules.Library || Rules.Group < 1)
        return false;
    const double iy = IyOf(Current);
    const TSectie* found = nullptr;
    double distance = kNoCandidate;
    for (int s = 1; s <= Rules.Library->GetSectionCount(Rules.Group); ++s) {
        const TSectie* candidate = Rules.Library->GetSection(Rules.Group, s);
        // Compared as the record holds it, so that the section itself is never its own neighbour.
        const double candidateIy = Real48ToDouble(DoubleToReal48(candidate->GetIy()));
        const double d = Up ? candidateIy - iy : iy - candidateIy;
        if (d > 0 && d < distance) {
            distance = d;
            found = candidate;
        }
    }
    if (!found)
        return false;
    TFixedSectionRecord next = found->ToFixedRecord();
    // The bar keeps its grade and its material.
    std::copy_n(Current.Bytes.begin() + R::kSteelGrade, 2, next.Bytes.begin() + R::kSteelGrade);
    std::copy_n(Current.Bytes.begin() + R::kMaterial, TFixedMaterialRecord::kSize, next.Bytes.begin() + R::kMaterial);
    if (next == Current)
        return false; // a step that changes nothing ends the search
    Current = next;
    return true;
}

} // namespace

// ---- the unit-load part ----

TOptimalisatieDoorbuiging::TOptimalisatieDoorbuiging(const TResultatenReeks* LoadSeries, int32_t UnitLoadNode)
    : FLoadSeries(LoadSeries), FUnitLoadNode(UnitLoadNode),
      FShares(static_cast<size_t>(LoadSeries ? LoadSeries->BarCount() : 0), 0.0)
{
}

void TOptimalisatieDoorbuiging::SetUnitLoad(double X, double Y, double Z)
{
    FUnitLoad[0] = X, FUnitLoad[1] = Y, FUnitLoad[2] = Z;
}

double TOptimalisatieDoorbuiging::BarDeflectionContribution(int32_t Bar) const
{
    if (!FLoadSeries || !FUnitSeries || Bar < 1 || Bar > BarCount)
        return 0.0;
    const TFixedSectionRecord& section = BarTable[Bar]->Section;
    const double L = BarLength(Bar);
    double result = 0.0;
    for (const bool aboutY : {true, false}) {
        const double EI = EOf(section) * (aboutY ? IyOf(section) : IzOf(section));
        if (EI <= 0)
            continue;
        const auto product = [&](int32_t s) {
            // About y an envelope counts with the mean of its bounds, about z with its maximum set.
            const double M = Moment(*FLoadSeries, Bar, s, aboutY, aboutY);
            const TResultatenStaaf* unit = FUnitSeries->GetBar(Bar);
            const double m = unit ? (aboutY ? unit->GetMy(s) : unit->GetMz(s)) : 0.0;
            return M * m;
        };
        double sum = 0.0;
        for (int32_t s = 1; s <= 10; ++s)
            sum += 0.5 * (product(s) + product(s + 1));
        result += L / 10 * sum / EI;
    }
    return result;
}

bool TOptimalisatieDoorbuiging::ComputeShares()
{
    std::fill(FShares.begin(), FShares.end(), 0.0);
    TTemporaryResults unitResults;
    TAnalysisRequest request;
    request.NoDialog = true;
    request.KeepViews = true;
    request.QuietChecks = true;
    request.StatusMode = 3;
    request.UnitLoadNode = FUnitLoadNode;
    request.UnitLoadX = FUnitLoad[0], request.UnitLoadY = FUnitLoad[1], request.UnitLoadZ = FUnitLoad[2];
    try {
        RunAnalysis(request);
    } catch (const std::exception& e) {
        ShowMessageBox(e.what(), "Veltrik", TMsgDlgType::mtError);
    }
    FUnitSeries = ModelResults->CombinationResults().Count() >= 1
                      ? ModelResults->CombinationResults().GetSeries(1, false)
                      : nullptr;
    if (!FUnitSeries)
        return false;
    double total = 0.0;
    for (int32_t i = 1; i <= ShareCount(); ++i) {
        FShares[static_cast<size_t>(i - 1)] = std::max(BarDeflectionContribution(i), 0.0);
        total += FShares[static_cast<size_t>(i - 1)];
    }
    FUnitSeries = nullptr;
    if (total <= 0) {
        // No bar contributes: no share to spread.
        std::fill(FShares.begin(), FShares.end(), 0.0);
        return true;
    }
    for (double& s : FShares)
        s /= total;
    return true;
}

// ---- the sections ----

bool IsSameSection(const TFixedSectionRecord& A, const TFixedSectionRecord& B)
{
    if (GroupNameOf(A) != GroupNameOf(B) || NameOf(A) != NameOf(B) || A.Bytes[R::kCompute] != B.Bytes[R::kCompute] ||
        RecordShape(A) != RecordShape(B) ||
        byteimage::Get<int16_t>(A.Bytes, R::kSteelGrade) != byteimage::Get<int16_t>(B.Bytes, R::kSteelGrade) ||
        MaterialKindOf(A) != MaterialKindOf(B))
        return false;
    const auto near = [](double a, double b) { return std::fabs(a - b) < kSameValue; };
    for (int k = 1; k <= 10; ++k)
        if (!near(RecordDimension(A, k), RecordDimension(B, k)))
            return false;
    if (!near(FabricationKindOf(A), FabricationKindOf(B)))
        return false;
    for (size_t v = 0; v < 4; ++v)
        if (!near(Real(A, kMaterialValues + 6 * v), Real(B, kMaterialValues + 6 * v)))
            return false;
    return true;
}

size_t CoveredEntryCount(const std::vector<double>& SortedShares, double CoverFactor, double& Covered)
{
    Covered = 0.0;
    size_t count = 0;
    while (count < SortedShares.size() && Covered < CoverFactor)
        Covered += SortedShares[count++];
    return count;
}

bool EnlargeSection(TGewijzigdProfiel& Entry, double Q, const std::string& LibraryFile, uint8_t Option,
                    double Step, double Maximum, double Minimum)
{
    TFixedSectionRecord old = Entry.OldSection;
    std::fill(old.Bytes.begin() + R::kObjectSlot, old.Bytes.end(), uint8_t{0});
    std::fill_n(old.Bytes.begin() + R::kMaterial + TFixedMaterialRecord::kSize - 4, 4, uint8_t{0});
    Entry.NewSection = Entry.OldSection;
    const int16_t kind = MaterialKindOf(old);
    if (kind < 1 || kind > 3) {
        ShowMessageBox(Text(kTextNotDesignedMaterial), "Veltrik", TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK},
                       kTextNotDesignedMaterial);
        return false;
    }
    const bool handMade = GroupNameOf(old) == kHandMadeGroup;
    if (handMade && old.Bytes[R::kCompute] == 0) {
        ShowMessageBox(Text(kTextHandMadeNotComputed), "Veltrik", TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK},
                       kTextHandMadeNotComputed);
        return false;
    }
    const double oldIy = IyOf(old);
    if (!(oldIy > 0))
        return false; // no stiffness to scale
    try {
        TSektieBibliotheek library(CurrentLanguage);
        TStepRules rules;
        rules.Option = Option, rules.Step = Step, rules.Maximum = Maximum, rules.Minimum = Minimum;
        if (!handMade) {
            library.SetFileName(LibraryFile);
            library.LoadFromFile(true);
            rules.Library = &library;
            rules.Group = library.FindGroup(GroupNameOf(old));
        }
        TFixedSectionRecord best = old, current = old;
        double bestRatio = 0.0;
        bool passed = false;
        for (int steps = 0;; ++steps) {
            if (steps > kMaxSearchSteps)
                return false;
            const double r = IyOf(current) / oldIy;
            if (r > Q && r > bestRatio) {
                best = current;
                bestRatio = r;
            }
            bool found;
            if (r > Q) {
                passed = true;
                found = StepSection(current, false, rules);
            } else {
                if (passed)
                    break;
                found = StepSection(current, true, rules);
            }
            if (!found)
                return false; // nothing further: the entry keeps its section
        }
        // Shapes without a closed form keep the values they were given.
        const int shape = RecordShape(best);
        if ((shape >= 1 && shape <= 11) || shape == 13 || shape == 20)
            RecomputeSectionRecordProperties(best);
        Entry.NewSection = best;
        return true;
    } catch (...) {
        ShowMessageBox(Text(kTextStepFailedA) + GroupNameOf(old) + Text(kTextStepFailedB), "Veltrik",
                       TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, kTextStepFailedA);
        Entry.NewSection = Entry.OldSection;
        return false;
    }
}

// ---- the optimisation ----

int32_t AddUnitLoadNode(int32_t Bar, double X, bool& Inserted)
{
    Inserted = false;
    const TBarRecord& bar = *BarTable[Bar];
    const double L = BarLength(Bar);
    if (X < 0 || std::fabs(X) <= kAtBarEnd)
        return bar.StartNode;
    if (X > L || std::fabs(X - L) <= kAtBarEnd)
        return bar.EndNode;
    const TNodeRecord& a = *NodeTable[bar.StartNode];
    const TNodeRecord& b = *NodeTable[bar.EndNode];
    const double t = X / L;
    const int32_t node = AddModelNode(a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y), a.Z + t * (b.Z - a.Z));
    SplitBarAtNode(Bar, node, false);
    Inserted = true;
    return node;
}

namespace {

// The groups of bars with one member group and one section, with the shares of their bars.
TGewijzigdProfielLijst GroupBySection(const TOptimalisatieDoorbuiging& Shares)
{
    TGewijzigdProfielLijst list;
    for (int32_t i = 1; i <= Shares.ShareCount() && i <= BarCount; ++i) {
        const TBarRecord& bar = *BarTable[i];
        auto it = std::find_if(list.begin(), list.end(), [&bar](const TGewijzigdProfiel& e) {
            return e.Group == bar.MemberNumber && IsSameSection(e.OldSection, bar.Section);
        });
        if (it == list.end()) {
            TGewijzigdProfiel entry;
            entry.OldSection = entry.NewSection = bar.Section;
            entry.Group = bar.MemberNumber;
            list.push_back(std::move(entry));
            it = list.end() - 1;
        }
        it->Share += Shares.Share(i);
        it->Bars.push_back(i);
    }
    return list;
}

} // namespace

bool OptimiseForDeflection(int32_t Bar, const double Direction[3], int32_t Combination, double X,
                           double CurrentDisplacement, double AllowedDisplacement, double CoverFactor,
                           uint8_t Option, double Step, double Maximum, double Minimum,
                           const std::string& LibraryFile, int32_t SelectedOnly)
{
    const TEigenmodeQuestionsOnce askOnce; // the resizing's analyses ask the eigenvalue parameters once
    if (Bar < 1 || Bar > BarCount || !(AllowedDisplacement > 0))
        return false;
    bool changed = false;
    {
        // The node insertion is taken back through a snapshot of its own; the engineer's undo step (that of
        // the design run under way) is set aside meanwhile and comes back afterwards.
        TKeptUndoStep kept(1);
        TTemporaryResults optimisation;
        bool inserted = false;
        const int32_t node = AddUnitLoadNode(Bar, X, inserted);
        RunDeflectionAnalysis(true);

        TGewijzigdProfielLijst list;
        bool sharesFound = false;
        {
            const TResultatenReeks* series = ModelResults->CombinationResults().GetSeries(Combination, false);
            if (series) {
                TOptimalisatieDoorbuiging shares(series, node);
                shares.SetUnitLoad(Direction[0], Direction[1], Direction[2]);
                sharesFound = shares.ComputeShares();
                list = GroupBySection(shares);
            }
        }
        if (inserted)
            TakeUndoStep();
        kept.PutBack();
        if (inserted) {
            // The split removed Bar, moved the later bars down one and appended its two halves.
            for (TGewijzigdProfiel& e : list)
                for (int32_t& b : e.Bars) {
                    if (b >= Bar)
                        ++b;
                    if (b > BarCount)
                        b = Bar;
                }
        }
        std::stable_sort(list.begin(), list.end(),
                         [](const TGewijzigdProfiel& a, const TGewijzigdProfiel& b) { return a.Share > b.Share; });
        std::vector<double> sorted;
        for (const TGewijzigdProfiel& e : list)
            sorted.push_back(e.Share);
        double covered = 0.0;
        CoveredEntryCount(sorted, CoverFactor, covered);
        if (sharesFound && covered > 0) {
            const double Q = CurrentDisplacement / AllowedDisplacement / covered;
            double A = 0.0;
            for (TGewijzigdProfiel& e : list) {
                if (!(A < covered && std::fabs(A - covered) > kSameValue))
                    break;
                A += e.Share;
                if (!EnlargeSection(e, Q, LibraryFile, Option, Step, Maximum, Minimum))
                    e.NewSection = e.OldSection;
                if (IsSameSection(e.NewSection, e.OldSection))
                    continue;
                for (const int32_t b : e.Bars) {
                    if (b < 1 || b > BarCount || (SelectedOnly == 1 && BarTable[b]->Selected[0] == 0))
                        continue;
                    BarTable[b]->Section = e.NewSection;
                    changed = true;
                }
            }
        }
    }
    ShowChosenSeriesAgain();
    if (changed) {
        RunDeflectionAnalysis(false);
        ShowChosenSeriesAgain();
    }
    return changed;
}

bool OptimiseGoverningDeflection(uint8_t Combination, uint8_t Option, const std::string& LibraryFile,
                                 double Limit, double Step, double Maximum, double Minimum, bool SelectedOnly)
{
    const TEigenmodeQuestionsOnce askOnce; // the resizing's analyses ask the eigenvalue parameters once
    if (!(Limit > 0))
        return false; // no limit to reach
    TMaxRelativeDeflection governing;
    if (!FindMaxRelativeDeflection(Combination, governing) || governing.Bar < 1)
        return false;
    const double n = governing.N;
    if (1.0 / n < 1.0 / Limit)
        return false; // the deflection holds the limit
    const int32_t d = governing.Direction;
    // Where the relative deflection peaks along the bar, which may lie between two stations.
    const double x = BarLength(governing.Bar) * (governing.Position - 1) / 10;
    double direction[3] = {0.0, 0.0, 0.0};
    direction[d - 1] = 1.0;
    double v = 0.0;
    if (ModelResults && governing.Combination <= ModelResults->CombinationResults().Count()) {
        ModelResults->CombinationResults().ShowSeries(governing.Combination);
        v = DisplacementAlongBar(governing.Bar, governing.Set, governing.Position, d);
    }
    ShowChosenSeriesAgain();
    double r = 1.0 / n;
    if (v < 0) {
        r = -r;
        for (double& c : direction)
            c = -c;
    }
    const double L = governing.ReferenceLength;
    const double base = v - r * L;
    const double allowed = L / Limit + base;
    return OptimiseForDeflection(governing.Bar, direction, governing.Combination, x, std::fabs(v), std::fabs(allowed),
                                 0.9, Option, Step, Maximum, Minimum, LibraryFile, SelectedOnly ? 1 : 0);
}

bool DeflectionResize(const TDeflectionResizeRequest& Request)
{
    return OptimiseGoverningDeflection(Request.DeflectionByte, static_cast<uint8_t>(Request.Mode), Request.LibraryPath,
                                       Request.LimitN, Request.Step, Request.Maximum, Request.Minimum,
                                       Request.OnlySelected);
}

} // namespace veltrik
