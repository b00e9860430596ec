#include "design/ReinforcementDesignRun.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/EigenmodeQuestions.h"
#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenGrenstoestanden.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/Real48.h"
#include "concrete/BarDesignPool.h"
#include "concrete/ConcreteDesignSettings.h"
#include "concrete/StationDesign.h"
#include "design/BucklingLengthRun.h"
#include "design/DesignRunProgress.h"
#include "design/SavedAnalysisState.h"
#include "design/PreCalculationChecks.h"
#include "model/ByteImage.h"
#include "model/ConcreteStrength.h"
#include "model/MemberLength.h"
#include "model/NationalCodeDefaults.h"
#include "model/ResultCaptions.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TorsionModulus.h"
#include "model/UndoSnapshot.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

using R = TFixedSectionRecord;

constexpr int kTextMissingEnvelopes = 256;
constexpr int kTextMissingCaption = 258;
constexpr int kTextOk = 227;
constexpr int kTextBarPrefix = 777;
constexpr int kTextPolygonBars = 936;
constexpr int kTextInvalidReinforcement = 33650;
constexpr int kProgressDialog = 5025;
constexpr int kProgressBarItem = 3;
constexpr int kBeepType = 5;
// "The reinforcement has been designed already ..."
constexpr int kTextAlreadyDesigned = 29203;
constexpr int16_t kConcrete = 2;
constexpr int kRectangle = 1;
constexpr int kRound = 10;
constexpr int kPolygon = 12;
constexpr int32_t kStations = 11;
constexpr uint8_t kAllInOrder = 255;
constexpr int16_t kBael91 = 2;
constexpr int16_t kAci318 = 6;
constexpr int16_t kDin1045 = 7;
constexpr int16_t kBs8110 = 8;
constexpr int16_t kNen6720 = 9;
constexpr const char* kLineBreak = "\n\r";

std::string Text(int Number)
{
    return GetLanguageText(0, Number, CurrentLanguage);
}

int16_t MaterialKind(const TFixedSectionRecord& Section)
{
    return byteimage::Get<int16_t>(Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind);
}

int16_t Shape(const TFixedSectionRecord& Section)
{
    return byteimage::Get<int16_t>(Section.Bytes, R::kShape);
}

double Dimension(const TFixedSectionRecord& Section, int K)
{
    return Real48ToDouble(byteimage::GetReal48(Section.Bytes, R::kDimensions + 6 * static_cast<size_t>(K - 1)));
}

bool IsConcrete(int32_t Bar)
{
    return MaterialKind(BarTable[Bar]->Section) == kConcrete;
}

// What the design needs of a bar, read from the live tables (also the member lengths that negative
// buckling lengths refer to), so that the design itself reads no global.
TConcreteBarInput DesignInputOf(int32_t Bar)
{
    const TBarRecord& bar = *BarTable[Bar];
    const TFixedSectionRecord& section = bar.Section;
    TConcreteBarInput input;
    input.Shape = Shape(section);
    for (int k = 1; k <= 10; ++k)
        input.Dims[static_cast<size_t>(k - 1)] = Dimension(section, k);
    input.Tapered = bar.Tapered != 0;
    input.TaperStart = bar.TaperStart;
    input.TaperEnd = bar.TaperEnd;
    input.BucklingLengthY = bar.BucklingLengthY;
    input.BucklingLengthZ = bar.BucklingLengthZ;
    input.MemberLengthY = MemberLength(Bar, 1);
    input.MemberLengthZ = MemberLength(Bar, 2);
    input.RecordArea = Real48ToDouble(byteimage::GetReal48(section.Bytes, R::kA));
    double wt = 0;
    ComputeTorsionModulus(Bar, 1, wt);
    input.TorsionModulus = wt;
    return input;
}

// The settings of the run, with the mean tensile strength the run derived for the code in force.
TStationDesignSettings RunDesignSettings()
{
    TStationDesignSettings settings = StationDesignSettingsFromGlobals();
    settings.Ctx.ConcreteFctm = ConcreteFctm;
    return settings;
}

// The run's settings for one bar: in the class of the bar's own concrete.
TStationDesignSettings RunDesignSettings(int32_t Bar)
{
    return WithBarConcrete(RunDesignSettings(), ConcreteOfBar(Bar));
}

// The section core of the concrete design, one designer per bar.
class TSectionCore : public IReinforcementCore {
public:
    void BeginBar(int32_t Bar) override
    {
        FDesigner.reset();
        double* block = BarResultBlock(Bar);
        if (!block)
            return;
        FSettings = RunDesignSettings(Bar);
        FDesigner =
            std::make_unique<TBarStationDesigner>(FSettings, DesignInputOf(Bar), block, BarTable[Bar]->RebarState);
    }
    void DesignStation(int32_t, int32_t Station) override
    {
        if (FDesigner)
            FDesigner->DesignStation(Station);
    }
    void FinishBar(int32_t) override
    {
        if (FDesigner)
            FDesigner->FinishBar();
        FDesigner.reset();
    }

private:
    TStationDesignSettings FSettings;
    std::unique_ptr<TBarStationDesigner> FDesigner;
};

TSectionCore SectionCore;
IReinforcementCore* InstalledCore = nullptr;

IReinforcementCore& Core()
{
    return InstalledCore ? *InstalledCore : SectionCore;
}

// The envelope check: the list of the missing envelopes' captions ("/" between them); empty when the
// code has what it needs.
std::string MissingEnvelopes(const TResultatenGrenstoestanden& LimitStates)
{
    const int16_t code = DesignCodeNumber;
    const bool ultimate = LimitStates.HasEnvelope(1, 0) || code == kDin1045;
    const bool rare = LimitStates.HasEnvelope(0, 0) ||
                      (!LimitConcreteStressRare && code != kBael91 && code != kDin1045) || code == kAci318 ||
                      code == kBs8110 || code == kNen6720;
    const bool quasiPermanent = LimitStates.HasEnvelope(0, 1) || !LimitConcreteStressQuasiPermanent ||
                                code == kBael91 || code == kAci318 || code == kDin1045 || code == kBs8110 ||
                                code == kNen6720;
    std::string list;
    const bool present[3] = {ultimate, rare, quasiPermanent};
    for (int q = 1; q <= 3; ++q) {
        if (present[q - 1])
            continue;
        if (!list.empty())
            list += "/";
        list += ResultCaption(q, SteelCodeId, false);
    }
    return list;
}

// The designable bars, or -1 when a rectangle or a circle leaves no concrete inside twice the cover.
int32_t CountDesignableBars()
{
    int32_t count = 0;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!IsDesignableConcreteBar(b))
            continue;
        const TFixedSectionRecord& s = BarTable[b]->Section;
        const int16_t shape = Shape(s);
        const double twoCovers = 2 * ConcreteCover;
        if ((shape == kRectangle && (Dimension(s, 1) <= twoCovers || Dimension(s, 2) <= twoCovers)) ||
            (shape == kRound && Dimension(s, 1) <= twoCovers))
            return -1;
        ++count;
    }
    return count;
}

// The partial factors of ACI 318 are 1.0 during a run (strength reduction factors take their place) and
// return to their values on every way out.
class TPartialFactorGuard {
public:
    TPartialFactorGuard() : FActive(DesignCodeNumber == kAci318)
    {
        if (!FActive)
            return;
        FConcrete = ConcretePartialFactor;
        FSteel = ReinforcementPartialFactor;
        ConcretePartialFactor = 1.0;
        ReinforcementPartialFactor = 1.0;
    }
    ~TPartialFactorGuard()
    {
        if (!FActive)
            return;
        ConcretePartialFactor = FConcrete;
        ReinforcementPartialFactor = FSteel;
    }
    TPartialFactorGuard(const TPartialFactorGuard&) = delete;
    TPartialFactorGuard& operator=(const TPartialFactorGuard&) = delete;

private:
    bool FActive;
    double FConcrete = 0, FSteel = 0;
};

void DeriveMaterialValues()
{
    ReinforcementModulus = DesignCodeNumber == kDin1045 ? 210000.0 : 200000.0;
    ConcreteFcd = ConcreteFck / ConcretePartialFactor;
    ReinforcementFyd = ReinforcementFyk / ReinforcementPartialFactor;
    ShearReinforcementFyd = ShearReinforcementFyk / ReinforcementPartialFactor;
    ConcreteFctm = ConcreteMeanTensileStrength(DesignCodeNumber, ConcreteFck);
}

// The progress of a run in its own window (dialog 5025) or in the caller's: the bar being designed, its
// stations and, in its own window, the whole run.
class TRunProgress {
public:
    TRunProgress(IDesignRunProgress* ProgressOwner, int32_t Count) : FTotalSteps(Count * kStations)
    {
        FProgress = ProgressOwner;
        FPrefix = Text(kTextBarPrefix);
        if (!FProgress) {
            FOwnWindow = CreateDesignWindow(TDesignWindow::Reinforcement);
            FProgress = FOwnWindow.get();
            FProgress->SetProgress(0);
            FPrefix = GetLanguageText(kProgressDialog, kProgressBarItem, CurrentLanguage);
        }
    }
    void BeginBar(int32_t Bar)
    {
        const std::string text = FPrefix + " " + std::to_string(Bar);
        if (FOwnWindow) {
            FProgress->SetMessage(text);
            FProgress->SetBarProgress(0, "-1");
        } else {
            FProgress->SetBarProgress(0, text);
        }
    }
    // Steps: the stations designed in the whole run; Station: those of the bar shown.
    void Stations(int64_t Steps, int32_t Station)
    {
        if (FOwnWindow && FTotalSteps > 0)
            FProgress->SetProgress(std::min(100.0, std::nearbyint(100.0 * static_cast<double>(Steps) / FTotalSteps)));
        FProgress->SetBarProgress(Station * 100 / kStations, "-1");
    }

private:
    std::unique_ptr<IDesignRunProgress> FOwnWindow;
    IDesignRunProgress* FProgress = nullptr;
    std::string FPrefix;
    int32_t FTotalSteps;
};

// The bars one after the other through an installed core, as the run drives any core.
void DesignBarsInTurn(TRunProgress& Progress)
{
    int64_t step = 0;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!IsDesignableConcreteBar(b))
            continue;
        Progress.BeginBar(b);
        BarTable[b]->RebarState = kAllInOrder;
        Core().BeginBar(b);
        for (int32_t s = 1; s <= kStations; ++s) {
            Core().DesignStation(b, s);
            Progress.Stations(++step, s);
        }
        Core().FinishBar(b);
    }
}

// The bars of the section core on a pool of workers: every bar's input is read first, the workers write
// only their bar's rows and status byte, and the progress is shown from this thread while they run.
void DesignBarsOnPool(TRunProgress& Progress)
{
    std::vector<TBarDesignJob> jobs;
    std::vector<int32_t> barOfJob;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!IsDesignableConcreteBar(b))
            continue;
        BarTable[b]->RebarState = kAllInOrder;
        double* block = BarResultBlock(b);
        if (!block)
            continue;
        TBarDesignJob& job = jobs.emplace_back();
        job.Input = DesignInputOf(b);
        job.Settings = RunDesignSettings(b);
        job.Block = block;
        job.State = &BarTable[b]->RebarState;
        barOfJob.push_back(b);
    }
    int32_t shownJob = -1;
    DesignBarsInParallel(RunDesignSettings(), jobs, DefaultBarDesignThreads(), [&](const TBarDesignProgress& p) {
        if (p.LastStartedJob < 0)
            return;
        if (p.LastStartedJob != shownJob) {
            shownJob = p.LastStartedJob;
            Progress.BeginBar(barOfJob[static_cast<size_t>(shownJob)]);
        }
        Progress.Stations(p.StationsDone, p.StationsOfLastJob);
    });
}

void DesignBars(IDesignRunProgress* ProgressOwner, int32_t Count)
{
    TRunProgress progress(ProgressOwner, Count);
    TPartialFactorGuard factors;
    DeriveMaterialValues();
    // A concrete bar the design does not take never shows a valid 0: -1 in its rows, bit 6 cleared.
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!IsConcrete(b) || IsDesignableConcreteBar(b))
            continue;
        uint8_t state = kAllInOrder;
        if (double* block = BarResultBlock(b))
            MarkBarNotDesigned(block, state);
        BarTable[b]->RebarState = state;
    }
    if (InstalledCore)
        DesignBarsInTurn(progress);
    else
        DesignBarsOnPool(progress);
    ReinforcementDesignDone = true;
}

void DesignOneBar(int32_t b)
{
    BarTable[b]->RebarState = kAllInOrder;
    Core().BeginBar(b);
    for (int32_t s = 1; s <= kStations; ++s)
        Core().DesignStation(b, s);
    Core().FinishBar(b);
}

void RefreshAtEnd()
{
    MainWindowLink().RedrawWindow(3);
    MainWindowLink().UpdateControls();
    UpdateCaptionsAfterDesign();
}

} // namespace

bool IsExtraConcreteShape(const TFixedSectionRecord&)
{
    return false;
}

bool IsDesignableConcreteBar(int32_t Bar)
{
    if (Bar < 1 || Bar > BarCount || !IsConcrete(Bar))
        return false;
    const TFixedSectionRecord& s = BarTable[Bar]->Section;
    switch (Shape(s)) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 7:
    case 9:
    case 10:
    case 11:
        return true;
    default:
        return IsExtraConcreteShape(s);
    }
}

bool ReinforcementDesignFailed()
{
    if (!ReinforcementDesignDone)
        return false;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!IsDesignableConcreteBar(b))
            continue;
        const uint8_t state = BarTable[b]->RebarState;
        for (int bit : {rebarstate::kUltimate, rebarstate::kServiceRare, rebarstate::kServiceQuasiPermanent,
                        rebarstate::kSlenderColumn, rebarstate::kShear, rebarstate::kDesigned})
            if (!IsStatusBitSet(state, bit))
                return true;
        const double* block = BarResultBlock(b);
        if (block && !IsBarReinforcementValid(block))
            return true;
    }
    return false;
}

bool MakeMissingReinforcementRecords()
{
    if (!ReinforcementDesignDone || !ResultsAvailable || !AnalyseModel)
        return false;
    if (!AnalyseModel->ReinforcementRecordsValid())
        AnalyseModel->FillReinforcementRecords();
    return AnalyseModel->ReinforcementRecordsValid();
}

bool RedesignBarReinforcement(int32_t Bar)
{
    if (!ReinforcementDesignDone || !ResultsAvailable || !IsDesignableConcreteBar(Bar))
        return false;
    // The design reads the bar's forces from the series shown: the limit-state envelopes, as the run takes
    // them, whatever series the engineer looks at; that series is shown again afterwards.
    std::string shown = MainWindowLink().ResultSeriesText();
    if (shown.empty() && ModelResults)
        shown = ModelResults->ChosenSeriesName;
    if (ModelResults)
        ModelResults->LimitStateResults().ShowEnvelopes();
    {
        TPartialFactorGuard factors;
        DeriveMaterialValues();
        DesignOneBar(Bar);
    }
    const double* block = BarResultBlock(Bar);
    const bool valid = block && IsBarReinforcementValid(block);
    // The analysis model's record of the bar follows the new design, so that a save writes it.
    if (AnalyseModel)
        AnalyseModel->FillReinforcementRecord(Bar);
    if (!valid)
        ShowErrorNr(kTextInvalidReinforcement);
    bool envelope = false;
    if (ModelResults && !shown.empty())
        ModelResults->ShowSeriesNamed(shown, false, envelope);
    return valid;
}

IReinforcementCore* SetReinforcementCore(IReinforcementCore* Installed)
{
    std::swap(Installed, InstalledCore);
    return Installed;
}

void CalculateReinforcement(IDesignRunProgress* ProgressOwner, TUnsetColumnLengths* UnsetLengths)
{
    const TEigenmodeQuestionsOnce askOnce; // the run's analyses ask the eigenvalue parameters once
    if (ReinforcementDesignDone) {
        // Not a beep alone, which many desktops do not sound: the engineer is told why nothing runs.
        SystemBeep(kBeepType);
        // A project being read runs the design to find what stands; it has nothing to tell there.
        if (!ProgressOwner || ProgressOwner->Kind() != TDesignProgressKind::ReadingDialog) {
            TMessageRequest message;
            message.Number = kTextAlreadyDesigned;
            message.Text = GetLanguageText(0, kTextAlreadyDesigned, CurrentLanguage);
            message.Caption = "Veltrik";
            message.Type = TMsgDlgType::mtInformation;
            MessageUi().Show(message);
        }
        return;
    }
    NoteDesignChanged();
    if (!ResultsAvailable)
        RunAnalysisForDesign(ProgressOwner);
    if (ModelResults) {
        const TResultatenGrenstoestanden& limitStates = ModelResults->LimitStateResults();
        const std::string missing = MissingEnvelopes(limitStates);
        if (!missing.empty()) {
            TMessageRequest warning;
            warning.Number = kTextMissingEnvelopes;
            warning.Text = FormatOneString(Text(kTextMissingEnvelopes) + kLineBreak, missing);
            warning.Caption = Text(kTextMissingCaption);
            warning.Type = TMsgDlgType::mtWarning;
            warning.ButtonCaptions = {Text(kTextOk)};
            // However the box is closed, nothing can be designed without the envelopes.
            MessageUi().Show(warning);
            return;
        }
        limitStates.ShowEnvelopes();
    }
    if (!ResultsAvailable) {
        RefreshAtEnd();
        return;
    }
    // Lengths the buckling-length run computed follow the frame and the axial forces the design takes.
    RefreshComputedBucklingLengths();
    // A column of a sway frame buckles over more than its system length: where nobody gave its length, the
    // length the concrete design dialog would compute is taken, not the -1 of a new bar.
    if (UnsetLengths)
        *UnsetLengths = ComputeUnsetColumnLengths(IsDesignableConcreteBar);
    const int32_t count = CountDesignableBars();
    for (int32_t b = 1; b <= BarCount; ++b)
        if (IsConcrete(b) && Shape(BarTable[b]->Section) == kPolygon) {
            TMessageRequest message;
            message.Number = kTextPolygonBars;
            message.Text = Text(kTextPolygonBars);
            MessageUi().Show(message);
            break;
        }
    if (count > 0)
        DesignBars(ProgressOwner, count);
    else if (count < 0)
        ShowTooManyFreedomsDialog(true);
    // The design read the envelopes; the window draws the series chosen.
    ShowChosenSeriesAgain();
    RefreshAtEnd();
    if (UnsetLengths)
        TellUnsetColumnLengths(*UnsetLengths);
}

} // namespace veltrik
