#include "files/ModelBlock.h"

#include <array>
#include <memory>
#include <vector>

#include "base/BlockFile.h"
#include "base/GeneralHelpers.h"
#include "base/LanguageTable.h"
#include "concrete/ConcreteStrength.h"
#include "files/DesignData.h"
#include "files/ModelBlockRegions.h"
#include "files/ModelBlockSettings.h"
#include "files/ModelObjectBlock.h"
#include "files/PendingModelBlocks.h"
#include "files/ReportSettings.h"
#include "model/NationalCodeDefaults.h"
#include "model/TInstellingen.h"
#include "model/TMateriaal.h"
#include "platform/Messages.h"

namespace veltrik {

bool ModelJustRead = false;
bool MemberChecksDone = false;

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
// bar records and the two objects are set aside, not copied; the rest is copied.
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
        FCurrentLoadGroup = CurrentLoadGroup;
        FLoadGroupTable.assign(LoadGroupTable, LoadGroupTable + LoadGroupTableSize);
        for (int t = 0; t < LoadGroupDefaultTableCount; ++t)
            FDefaultTables[t].assign(LoadGroupDefaultTables[t], LoadGroupDefaultTables[t] + LoadGroupTableSize);
        FSpareTable.assign(LoadGroupSpareTable, LoadGroupSpareTable + LoadGroupTableSize);
        std::copy(std::begin(LoadGroupKinds), std::end(LoadGroupKinds), FKinds.begin());
        std::memcpy(FDefaultTypes, DefaultLoadGroupTypes, sizeof(FDefaultTypes));
        FViewState = ModelViewState;
        std::memcpy(FGrades, SteelGradeTable, sizeof(FGrades));
        std::copy(std::begin(SteelPartialFactors), std::end(SteelPartialFactors), FFactors.begin());
        FSteel = SteelDesignSettings;
        FPerspective = TruePerspective;
        FPlotOptions = PlotOptions;
        FMember = MemberDesignSettings;
        FDesignCode = DesignCodeNumber;
        FDesignVariant = DesignCodeVariant;
        FConcreteStrength = ConcreteStrength;
        std::memcpy(FLinks, LoadGroupLinks, sizeof(FLinks));
        std::memcpy(FGeneration, LoadGroupGenerationFlags, sizeof(FGeneration));
        std::memcpy(FSwitchedOff, LoadGroupSwitchedOff, sizeof(FSwitchedOff));
        std::memcpy(FDisplayFactors, LoadGroupDisplayFactors, sizeof(FDisplayFactors));
        std::memcpy(FDisplayFlags, LoadGroupDisplayFlags, sizeof(FDisplayFlags));
        FMode = NationalCodeMode;
        FCheckCode = SteelCheckCode;
        FCountry = SteelCheckCountry;
        FCodeId = SteelCodeId;
        FStandard = CombinationStandard;
        FDamping = ModalDampingRatios;
        FMemberChecks = MemberChecksDone;
        FReinforcement = ReinforcementDesignDone;
        FPrintWithCurrent = PrintWithCurrentPlotOptions;
        FPlotSelections = PlotSelections;
        FPrintSelections = PrintSelections;
        FGeneralReport = GeneralReportOptions;
        FPrintPlotOptions = PrintPlotOptions;
        FPrintDisplay = PrintDisplayOptions;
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
        for (size_t i = 0; i < FNodes.size(); ++i)
            NodeTable[i + 1] = FNodes[i];
        for (size_t i = 0; i < FBars.size(); ++i)
            BarTable[i + 1] = FBars[i];
        NodeCount = static_cast<int32_t>(FNodes.size());
        BarCount = static_cast<int32_t>(FBars.size());
        FNodes.clear();
        FBars.clear();
        CurrentLoadGroup = FCurrentLoadGroup;
        std::move(FLoadGroupTable.begin(), FLoadGroupTable.end(), LoadGroupTable);
        for (int t = 0; t < LoadGroupDefaultTableCount; ++t)
            std::move(FDefaultTables[t].begin(), FDefaultTables[t].end(), LoadGroupDefaultTables[t]);
        std::move(FSpareTable.begin(), FSpareTable.end(), LoadGroupSpareTable);
        std::copy(FKinds.begin(), FKinds.end(), LoadGroupKinds);
        std::memcpy(DefaultLoadGroupTypes, FDefaultTypes, sizeof(FDefaultTypes));
        ModelViewState = FViewState;
        std::memcpy(SteelGradeTable, FGrades, sizeof(FGrades));
        std::copy(FFactors.begin(), FFactors.end(), SteelPartialFactors);
        SteelDesignSettings = FSteel;
        TruePerspective = FPerspective;
        PlotOptions = FPlotOptions;
        MemberDesignSettings = FMember;
        DesignCodeNumber = FDesignCode;
        DesignCodeVariant = FDesignVariant;
        ConcreteStrength = FConcreteStrength;
        std::memcpy(LoadGroupLinks, FLinks, sizeof(FLinks));
        std::memcpy(LoadGroupGenerationFlags, FGeneration, sizeof(FGeneration));
        std::memcpy(LoadGroupSwitchedOff, FSwitchedOff, sizeof(FSwitchedOff));
        std::memcpy(LoadGroupDisplayFactors, FDisplayFactors, sizeof(FDisplayFactors));
        std::memcpy(LoadGroupDisplayFlags, FDisplayFlags, sizeof(FDisplayFlags));
        NationalCodeMode = FMode;
        SteelCheckCode = FCheckCode;
        SteelCheckCountry = FCountry;
        SteelCodeId = FCodeId;
        CombinationStandard = FStandard;
        ModalDampingRatios = std::move(FDamping);
        MemberChecksDone = FMemberChecks;
        ReinforcementDesignDone = FReinforcement;
        PrintWithCurrentPlotOptions = FPrintWithCurrent;
        PlotSelections = std::move(FPlotSelections);
        PrintSelections = std::move(FPrintSelections);
        GeneralReportOptions = std::move(FGeneralReport);
        PrintPlotOptions = FPrintPlotOptions;
        PrintDisplayOptions = FPrintDisplay;
        FDone = true;
    }

private:
    bool FDone = false;
    bool FObjectsAside = false;
    TModelObjectKeeper FModelObject;
    std::vector<TNodeRecord*> FNodes;
    std::vector<TBarRecord*> FBars;
    std::unique_ptr<TInstellingen> FSettings;
    int32_t FCurrentLoadGroup = 0;
    std::vector<LastCC> FLoadGroupTable;
    std::array<std::vector<LastCC>, LoadGroupDefaultTableCount> FDefaultTables;
    std::vector<LastCC> FSpareTable;
    std::array<int16_t, LoadGroupTableSize> FKinds{};
    int16_t FDefaultTypes[DesignCodeFamilyCount][LoadGroupTableSize] = {};
    TModelViewState FViewState{};
    TSteelGradeRecord FGrades[SteelGradeCount] = {};
    std::array<double, 3> FFactors{};
    TSteelDesignSettings FSteel;
    uint8_t FPerspective = 0;
    TPlotOptions FPlotOptions;
    TMemberDesignSettings FMember;
    int16_t FDesignCode = 0;
    int16_t FDesignVariant = 0;
    double FConcreteStrength = 0;
    uint8_t FLinks[LoadGroupTableSize] = {};
    uint8_t FGeneration[LoadGroupTableSize] = {};
    uint8_t FSwitchedOff[LoadGroupTableSize] = {};
    double FDisplayFactors[LoadGroupTableSize] = {};
    bool FDisplayFlags[LoadGroupTableSize] = {};
    uint8_t FMode = 0;
    uint8_t FCheckCode = 0;
    int32_t FCountry = 0;
    uint8_t FCodeId = 0;
    int32_t FStandard = 0;
    std::vector<double> FDamping;
    bool FMemberChecks = false;
    bool FReinforcement = false;
    uint8_t FPrintWithCurrent = 0;
    std::array<std::vector<uint8_t>, PlotSelectionCount> FPlotSelections;
    std::array<std::vector<uint8_t>, PrintSelectionCount> FPrintSelections;
    TPrintAlgemeneGegevens FGeneralReport;
    TPlotOptions FPrintPlotOptions;
    std::array<uint8_t, DisplayOptionBytes> FPrintDisplay{};
};

enum class TReadOutcome { Complete, Incomplete, RetryOtherMaterialVersion };

// Regions 22 to 25; ResultsPresent tells whether the results block held results.
void ReadDesignData(BlockFile& F, int32_t V, bool resultsPresent)
{
    ReadBooleanFromFile(F, MemberChecksDone);
    MemberChecksDone = MemberChecksDone && resultsPresent;
    if (MemberChecksDone)
        ReadMemberCheckData(F, V);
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

// Steps 2 to 10 of a read, into the live tables (the caller has set the old model aside).
TReadOutcome ReadBlockContent(BlockFile& F, TLiveModelSnapshot& snapshot)
{
    std::array<uint8_t, kHeaderZeroBytes> header{};
    ReadBlockChecked(F, kHeaderZeroBytes, header.data());
    int16_t stored = 0;
    ReadSmallIntFromFile(F, stored);
    int32_t V = stored;
    if (V > FileVersion) {
        ShowMessage("File version is greater than program version.");
        throw EModelBlockError("");
    }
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
                readResults = false;
                inStep = false;
                V = -1;
            }
        }
        if (readResults && F.Remaining() > 0)
            resultsPresent = ReadResultsBlock(F);
    }
    if (V > kSettingsBlockAbove)
        Instellingen->ReadFromFile(F, V);
    if (resultsPresent && V > kDampingRatiosAbove)
        ReadDampingRatios(F);
    ReconcileModelMaterials();
    if (V < kCentredViewsFrom)
        CenterViewsOnNodes();
    if (V > kMemberChecksAbove)
        ReadDesignData(F, V, resultsPresent);
    return inStep ? TReadOutcome::Complete : TReadOutcome::Incomplete;
}

}  // namespace

bool ReportWriteError(int32_t Code)
{
    if (Code == 0)
        return false;
    ShowMessageBox(EInOutError(Code).what(), "Veltrik", TMsgDlgType::mtError);
    return true;
}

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
    // This build keeps no results with a block, whatever WithResults asks: the results block is written
    // empty, and the regions that only go with results stay out so that a reader stays in step.
    (void)WithResults;
    WriteResultsBlock(F);
    Instellingen->WriteToFile(F, FileVersion, true);
    WriteBooleanToFile(F, MemberChecksDone);
    WriteBooleanToFile(F, ReinforcementDesignDone);
}

TModelBlockStatus ReadModelBlock(BlockFile& F)
{
    ModelJustRead = true;
    const int64_t start = F.Position();
    TReadOutcome outcome;
    {
        TLiveModelSnapshot snapshot;
        try {
            outcome = ReadBlockContent(F, snapshot);
        } catch (const EModelBlockError& e) {
            if (*e.what())
                ShowMessageBox(e.what(), "Veltrik", TMsgDlgType::mtError);
            return TModelBlockStatus::Failed;
        } catch (const EInOutError& e) {
            ShowMessageBox(e.what(), "Veltrik", TMsgDlgType::mtError);
            return TModelBlockStatus::Failed;
        } catch (const std::exception& e) {
            ShowMessageBox(e.what(), "Veltrik", TMsgDlgType::mtError);
            return TModelBlockStatus::Failed;
        }
        if (outcome != TReadOutcome::RetryOtherMaterialVersion)
            snapshot.Release();
    }
    if (outcome == TReadOutcome::RetryOtherMaterialVersion) {
        // The sections were stored with the other material-record version: read the block once more.
        if (IsMaterialVersionRetry()) {
            MessageDlgOK("File Error", "", TMsgDlgType::mtError);
            return TModelBlockStatus::Failed;
        }
        F.Seek(start);
        SetMaterialVersionRetry(true);
        TModelBlockStatus status;
        try {
            status = ReadModelBlock(F);
        } catch (...) {
            SetMaterialVersionRetry(false);
            throw;
        }
        SetMaterialVersionRetry(false);
        return status;
    }
    ResyncBarSectionCopies();
    return outcome == TReadOutcome::Complete ? TModelBlockStatus::Read : TModelBlockStatus::Incomplete;
}

}  // namespace veltrik
