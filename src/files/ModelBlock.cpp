#include "files/ModelBlock.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "analysis/TResultaten.h"
#include "base/BlockFile.h"
#include "base/GeneralHelpers.h"
#include "base/LanguageTable.h"
#include "base/ReaderTexts.h"
#include "files/CombinationsBlock.h"
#include "files/DesignData.h"
#include "files/MemberCheckBlock.h"
#include "files/ModelBlockRegions.h"
#include "files/ModelMaterials.h"
#include "files/ModelObjectBlock.h"
#include "files/OldModelBlock.h"
#include "files/ReinforcementData.h"
#include "files/ReportSettings.h"
#include "files/ResultsBlock.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/LightingPoleSection.h"
#include "model/ModelBlockSettings.h"
#include "model/NationalCodeDefaults.h"
#include "model/TCombinaties.h"
#include "model/TInstellingen.h"
#include "model/TMateriaal.h"
#include "platform/IoError.h"
#include "platform/Messages.h"
#include "base/MessageTexts.h"

namespace veltrik {

namespace {

constexpr int32_t kHeaderZeroBytes = 256;
// Versions from which the embedded blocks and the tail are stored.
constexpr int32_t kObjectBlocksAbove = 400;
constexpr int32_t kSettingsBlockAbove = 403;
constexpr int32_t kCentredViewsFrom = 406;
constexpr int32_t kDampingRatiosAbove = 507;
constexpr int32_t kMemberChecksAbove = 512;
constexpr int32_t kReinforcementAbove = 513;
// Blocks of this check code hold design data that the program does not take.
constexpr uint8_t kCheckCodeWithoutDesignData = 10;
// What the model object's reader returns.
constexpr int32_t kObjectRead = 0;
constexpr int32_t kObjectMaterialVersion = 1;
constexpr int32_t kObjectConnections = 2;

// Everything a read may change, kept so that a failed read leaves the live model as it was. The node and
// bar records and the two objects are set aside, not copied; every other global is copied.
class TLiveModelSnapshot {
public:
    TLiveModelSnapshot()
    {
        FNodes.assign(NodeTable + 1, NodeTable + 1 + NodeCount);
        FBars.assign(BarTable + 1, BarTable + 1 + BarCount);
        std::fill(NodeTable + 1, NodeTable + 1 + NodeCount, nullptr);
        std::fill(BarTable + 1, BarTable + 1 + BarCount, nullptr);
        NodeCount = 0;
        BarCount = 0;
        Keep(CurrentLoadGroup);
        KeepTable(LoadGroupTable);
        for (auto& table : LoadGroupDefaultTables)
            KeepTable(table);
        KeepTable(LoadGroupSpareTable);
        Keep(LoadGroupKinds);
        Keep(DefaultLoadGroupTypes);
        Keep(ModelViewState);
        Keep(SteelGradeTable);
        Keep(SteelPartialFactors);
        Keep(SteelDesignSettings);
        Keep(TruePerspective);
        Keep(PlotOptions);
        Keep(MemberDesignSettings);
        Keep(DesignCodeNumber);
        Keep(DesignCodeVariant);
        Keep(ConcreteStrength);
        Keep(LoadGroupLinks);
        Keep(LoadGroupResultFlags);
        Keep(LoadGroupExcluded);
        Keep(LoadGroupDisplayFactors);
        Keep(LoadGroupDisplayFlags);
        Keep(NationalCodeMode);
        Keep(SteelCheckCode);
        Keep(SteelCheckCountry);
        Keep(SteelCodeId);
        Keep(SeismicCode);
        Keep(ModalDampingRatios);
        Keep(MemberChecksDone);
        Keep(ReinforcementDesignDone);
        Keep(PrintWithCurrentPlotOptions);
        Keep(PlotSelections);
        Keep(PrintSelections);
        Keep(GeneralReportOptions);
        Keep(PrintPlotOptions);
        Keep(PrintDisplayOptions);
        KeepCombinations();
    }
    ~TLiveModelSnapshot()
    {
        if (!FDone)
            Restore();
    }
    TLiveModelSnapshot(const TLiveModelSnapshot&) = delete;
    TLiveModelSnapshot& operator=(const TLiveModelSnapshot&) = delete;

    // From here on the read replaces the settings object and the model object by empty ones.
    void SetObjectsAside()
    {
        if (FObjectsAside)
            return;
        FObjectsAside = true;
        FSettings = std::move(Instellingen);
        Instellingen = std::make_unique<TInstellingen>();
        FModelObject.SetAside();
    }

    // The read succeeded: the kept records and objects go.
    void Release()
    {
        for (TNodeRecord* n : FNodes)
            delete n;
        for (TBarRecord* b : FBars)
            delete b;
        FNodes.clear();
        FBars.clear();
        FSettings.reset();
        FDone = true;
    }

    // The read failed: whatever it put in place goes, and the kept model comes back.
    void Restore()
    {
        if (FObjectsAside) {
            FModelObject.Restore();
            Instellingen = std::move(FSettings);
        }
        InstallNodesAndBars(TReadRecords{});
        std::copy(FNodes.begin(), FNodes.end(), NodeTable + 1);
        std::copy(FBars.begin(), FBars.end(), BarTable + 1);
        NodeCount = static_cast<int32_t>(FNodes.size());
        BarCount = static_cast<int32_t>(FBars.size());
        FNodes.clear();
        FBars.clear();
        for (auto& restore : FRestore)
            restore();
        FDone = true;
    }

private:
    // A copy of Live and how to put it back; C arrays of plain values are kept as their bytes.
    template <typename T> void Keep(T& live)
    {
        if constexpr (std::is_array_v<T>) {
            static_assert(std::is_trivially_copyable_v<std::remove_all_extents_t<T>>);
            auto kept = std::make_shared<std::vector<uint8_t>>(sizeof(T));
            std::memcpy(kept->data(), &live, sizeof(T));
            FRestore.push_back([&live, kept] { std::memcpy(&live, kept->data(), sizeof(T)); });
        } else {
            auto kept = std::make_shared<T>(live);
            FRestore.push_back([&live, kept] { live = std::move(*kept); });
        }
    }
    void KeepCombinations()
    {
        if (!CurrentCombinaties)
            return;
        auto kept = std::make_shared<TCombinaties>();
        kept->Assign(*CurrentCombinaties);
        FRestore.push_back([kept] {
            if (CurrentCombinaties)
                CurrentCombinaties->Assign(*kept);
        });
    }
    void KeepTable(LastCC (&table)[LoadGroupTableSize])
    {
        auto kept = std::make_shared<std::vector<LastCC>>(std::begin(table), std::end(table));
        FRestore.push_back([&table, kept] { std::move(kept->begin(), kept->end(), table); });
    }

    bool FDone = false;
    bool FObjectsAside = false;
    TModelObjectKeeper FModelObject;
    std::vector<TNodeRecord*> FNodes;
    std::vector<TBarRecord*> FBars;
    std::unique_ptr<TInstellingen> FSettings;
    std::vector<std::function<void()>> FRestore;
};

enum class TReadOutcome { Complete, Incomplete, RetryOtherMaterialVersion };

// Regions 22 to 25; ResultsPresent tells whether the results block held results.
void ReadDesignData(BlockFile& F, int32_t V, bool resultsPresent, TReadMemberChecks& Design)
{
    DiscardReadReinforcementData();
    ReadBooleanFromFile(F, MemberChecksDone);
    MemberChecksDone = MemberChecksDone && resultsPresent;
    if (MemberChecksDone)
        ReadMemberCheckData(F, V, Design);
    if (V > kReinforcementAbove) {
        ReadBooleanFromFile(F, ReinforcementDesignDone);
        ReinforcementDesignDone = ReinforcementDesignDone && resultsPresent;
        if (ReinforcementDesignDone)
            ReadReinforcementData(F, V);
    }
    if (SteelCheckCode == kCheckCodeWithoutDesignData) {
        MemberChecksDone = false;
        ReinforcementDesignDone = false;
    }
}

// Steps 2 to 10 of a read, into the live tables (the caller has set the old model aside). The results
// read are handed back in Results, for the caller to make live once the whole block was read.
TReadOutcome ReadBlockContent(BlockFile& F, TLiveModelSnapshot& snapshot, std::unique_ptr<TResultaten>& Results,
                              TReadMemberChecks& Design, TKindsFollowedOnRead& KindsFollowed)
{
    std::array<uint8_t, kHeaderZeroBytes> header{};
    ReadBlockChecked(F, kHeaderZeroBytes, header.data());
    int16_t stored = 0;
    ReadSmallIntFromFile(F, stored);
    int32_t V = stored;
    // A version below any there has been or far beyond ours is damage, not an old or a newer block.
    if (!IsPlausibleFileVersion(V, FileVersion))
        throw EModelBlockError(DataMakeNoSenseText(F));
    if (V > FileVersion)
        throw EModelBlockError(ReaderText(rtNewerVersion, {F.FileName(), std::to_string(V)}));
    if (V < OldestModelBlockVersion) {
        snapshot.SetObjectsAside();
        if (!ReadOlderModelFormat(F, V))
            throw EModelBlockError("");
        Instellingen->Defaults();
        return TReadOutcome::Complete;
    }

    ReadViewState(F, V);
    ReadModelRecords(F, V);
    ReadDefinitionTable(F, V, LoadGroupDefaultTables[0]);
    ReadLoadTypes(F, V);
    ReadSteelSettings(F, V);
    ReadPrintSettings(F, V);
    if (!ReadMemberSettings(F, V)) {
        RepairDamagedDesignTypes();
        ShowErrorNr(181);
        return TReadOutcome::Incomplete;
    }
    ReadLoadGroupFlags(F, V);
    ReadFamilyTables(F, V);
    ReadCheckCode(F, V);

    snapshot.SetObjectsAside();
    bool resultsPresent = false;
    bool readResults = true;
    bool inStep = true;
    if (V > kObjectBlocksAbove) {
        ReadCombinationsBlock(F, V);
        if (F.Remaining() > 0) {
            const int32_t object = ReadModelObjectBlock(F, V);
            if (object == kObjectMaterialVersion)
                return TReadOutcome::RetryOtherMaterialVersion;
            if (object == kObjectConnections) {
                // Nothing behind the model object's block can be found any more.
                ShowMessageBox(MessageTextOr(mtxConnectionLibraryUnreadable,
                                             "The connection library of the model could not be read; the model was "
                                             "read without it and without the results and settings stored behind it."),
                               "Veltrik", TMsgDlgType::mtWarning);
                readResults = false;
                inStep = false;
                V = -1;
            }
        }
        if (readResults && F.Remaining() > 0)
            Results = ReadResultsBlock(F, resultsPresent);
    }
    // Results whose values no result can take are damaged: the block was read whole, so what lies behind
    // it stays in step, but the structure opens without them and without the design results built on them.
    const bool damagedResults = Results && !Results->ValuesFitStoredForm();
    if (damagedResults)
        Results.reset();
    if (V > kSettingsBlockAbove)
        Instellingen->ReadFromFile(F, V);
    if (resultsPresent && V > kDampingRatiosAbove)
        ReadDampingRatios(F);
    // Combinations the program made while a load group had another kind (a kind set after they were made, in
    // a build that left them so) take the group as its kind says, as the analysis is asked to. The results
    // read with them were computed with the former combinations: they no longer stand, and neither do the
    // design results built on them. A file whose combinations follow the kinds is read as it stands.
    KindsFollowed.Groups = CurrentCombinaties ? CurrentCombinaties->ApplyLoadGroupKinds() : std::vector<int32_t>{};
    const bool staleResults = !KindsFollowed.Groups.empty() && Results != nullptr;
    if (staleResults) {
        KindsFollowed.ResultsSetAside = Results->HoldsAnyResults();
        Results.reset();
    }
    // Bars that took the library's material values on the engineer's word no longer have the results
    // computed with the file's values: the structure opens without them, and counts as changed.
    // So do results computed with the weight that poles of the lighting-column dialog had in earlier
    // builds (a thousand times their own): the poles weigh what their wall weighs again.
    const bool polesMended = TakeMendedPoleWeights();
    const bool valuesTaken = ReconcileModelMaterials() || polesMended;
    if (valuesTaken) {
        Results.reset();
        MaterialValuesTakenOnRead = true;
    }
    if (V < kCentredViewsFrom)
        CenterViewsOnNodes();
    if (V > kMemberChecksAbove)
        ReadDesignData(F, V, resultsPresent, Design);
    if (damagedResults || valuesTaken || staleResults) {
        MemberChecksDone = false;
        ReinforcementDesignDone = false;
        DiscardReadReinforcementData();
    }
    if (damagedResults) {
        ShowMessageBox(ReaderText(rtDamagedResults, {F.FileName()}), "Veltrik",
                       TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, rtDamagedResults);
    }
    return inStep ? TReadOutcome::Complete : TReadOutcome::Incomplete;
}

} // namespace

void WriteModelBlock(BlockFile& F, bool WithResults, bool InProject)
{
    const std::array<uint8_t, kHeaderZeroBytes> header{};
    WriteBlockChecked(F, kHeaderZeroBytes, header.data());
    WriteSmallIntToFile(F, static_cast<int16_t>(FileVersion));
    WriteViewState(F);
    WriteModelRecords(F);
    // The file keeps the table of family 0; the live table follows from the family when it is read.
    WriteDefinitionTable(F, LoadGroupDefaultTables[0]);
    WriteLoadTypes(F);
    WriteSteelSettings(F);
    if (!InProject)
        WritePrintSettings(F);
    WriteMemberSettings(F);
    WriteLoadGroupFlags(F);
    WriteFamilyTables(F);
    WriteCheckCode(F);
    WriteCombinationsBlock(F);
    WriteModelObjectBlock(F, InProject);
    WriteResultsBlock(F, WithResults);
    Instellingen->WriteToFile(F, FileVersion, true);
    if (WithResults)
        WriteDampingRatios(F);
    // Design results that cannot be stored completely (a checked bar without its check object) are written
    // with their flag clear, so that the file says what it holds and a reader stays in step.
    const bool withChecks = MemberChecksDone && WithResults && MemberCheckDataWritable();
    WriteBooleanToFile(F, MemberChecksDone && (!WithResults || withChecks));
    if (withChecks)
        WriteMemberCheckData(F);
    WriteBooleanToFile(F, ReinforcementDesignDone);
    if (ReinforcementDesignDone && WithResults)
        WriteReinforcementData(F);
}

TModelBlockStatus ReadModelBlock(BlockFile& F, std::string* FailureText, TKindsFollowedOnRead* KindsFollowed)
{
    TKindsFollowedOnRead followed;
    ModelJustRead = true;
    const int64_t start = F.Position();
    // What was wrong goes to the caller's own message when it asks for it, so the user sees one message.
    const auto fail = [FailureText](const std::string& text) {
        if (FailureText)
            *FailureText = text;
        else if (!text.empty())
            ShowMessageBox(text, "Veltrik", TMsgDlgType::mtError);
        return TModelBlockStatus::Failed;
    };
    TReadOutcome outcome;
    std::unique_ptr<TResultaten> results;
    TReadMemberChecks design;
    {
        TLiveModelSnapshot snapshot;
        try {
            outcome = ReadBlockContent(F, snapshot, results, design, followed);
        } catch (const EInOutError& e) {
            // A block that ends before its data (cut short), or counts more than the file holds (damaged).
            return fail(ReadFailureText(F, e));
        } catch (const std::exception& e) {
            // EModelBlockError, EInOutError and whatever else a reader raised.
            return fail(e.what());
        }
        if (outcome != TReadOutcome::RetryOtherMaterialVersion)
            snapshot.Release();
    }
    if (outcome == TReadOutcome::RetryOtherMaterialVersion) {
        // The sections were stored with the other material-record version: read the block once more.
        if (IsMaterialVersionRetry()) {
            if (FailureText) {
                *FailureText = "File Error";
                return TModelBlockStatus::Failed;
            }
            MessageDlgOK("File Error", "", TMsgDlgType::mtError);
            return TModelBlockStatus::Failed;
        }
        F.Seek(start);
        SetMaterialVersionRetry(true);
        TModelBlockStatus status;
        try {
            status = ReadModelBlock(F, FailureText, KindsFollowed);
        } catch (...) {
            SetMaterialVersionRetry(false);
            throw;
        }
        SetMaterialVersionRetry(false);
        return status;
    }
    if (KindsFollowed)
        *KindsFollowed = std::move(followed);
    PutReadConcreteSettingsInForce();
    InstallReadResults(std::move(results));
    InstallMemberChecks(MemberChecksDone ? &design : nullptr);
    ApplyReadReinforcementData();
    ResyncBarSectionCopies();
    return outcome == TReadOutcome::Complete ? TModelBlockStatus::Read : TModelBlockStatus::Incomplete;
}

} // namespace veltrik
