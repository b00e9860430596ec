#include "exchange/DxfImport.h"

#include <chrono>
#include <optional>
#include <vector>
#include <utility>

#include "analysis/ResultsState.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/NumberFieldText.h"
#include "base/ShortString.h"
#include "base/UnitTable.h"
#include "base/ReportFileError.h"
#include "exchange/DxfDrawing.h"
#include "model/ByteImage.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/ModelBlockSettings.h"
#include "model/SplitBarsAtNodes.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"
#include "model/UndoSnapshot.h"
#include "platform/IoError.h"
#include "platform/Messages.h"
#include "platform/RunMonitor.h"

namespace veltrik {

namespace {

constexpr int32_t kImportUndoAction = 29;
constexpr int32_t kProgressStarted = 0;
constexpr int32_t kProgressSnapshotTaken = 5;
constexpr int32_t kProgressDrawingRead = 10;
// The status window and the rest of the program get their events at least this often while a drawing is
// read: the reading itself never waits.
constexpr std::chrono::milliseconds kEventInterval{50};

TDxfImportHost& Host()
{
    static TDxfImportHost host;
    return host;
}

class TEventPacer {
public:
    void Tick()
    {
        const auto now = std::chrono::steady_clock::now();
        if (now - FLast < kEventInterval)
            return;
        FLast = now;
        RunMonitor().ProcessEvents();
    }

private:
    std::chrono::steady_clock::time_point FLast = std::chrono::steady_clock::now();
};

// The drawing in memory, or false after the message that says why it cannot be read.
bool LoadDrawing(const std::string& FileName, dxfread::TDxfDrawing& Drawing)
{
    dxfread::TDxfFileCheck check = dxfread::TDxfFileCheck::Readable;
    try {
        check = Drawing.Load(FileName);
    } catch (const EInOutError& e) {
        ReportFileError(e.ErrorCode);
        return false;
    }
    int text = 0;
    switch (check) {
    case dxfread::TDxfFileCheck::Readable:
        return true;
    case dxfread::TDxfFileCheck::NotADrawing:
        text = dxtNoDrawing;
        break;
    case dxfread::TDxfFileCheck::Binary:
        text = dxtBinaryDrawing;
        break;
    case dxfread::TDxfFileCheck::CutShort:
        text = dxtDrawingCutShort;
        break;
    }
    ShowMessageBox(DxfImportText(text), "Veltrik", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, text);
    return false;
}

// The other windows are disabled and the status window shown while the drawing is read.
class TReadingScope {
public:
    TReadingScope()
    {
        MainWindowLink().SetTopLevelWindowsEnabled(false, false);
        if (Host().ShowStatus)
            FStatus = Host().ShowStatus();
        if (!FStatus)
            FStatus = std::make_unique<IDxfStatus>();
    }
    ~TReadingScope()
    {
        FStatus.reset();
        MainWindowLink().SetTopLevelWindowsEnabled(true, false);
    }
    TReadingScope(const TReadingScope&) = delete;
    TReadingScope& operator=(const TReadingScope&) = delete;

    IDxfStatus& Status() { return *FStatus; }

private:
    std::unique_ptr<IDxfStatus> FStatus;
};

// Reads every ENTITIES section and splits the bars; false when the tables could not hold the drawing.
// Report gets what happened to the structure's bars.
bool AddDrawing(dxfread::TDxfDrawing& Drawing, IDxfStatus& Status, TEventPacer& Events, TSplitReport& Report)
{
    try {
        while (!Drawing.AtEnd())
            dxfread::ReadDxfEntities(Drawing, [&] { Events.Tick(); });
    } catch (const dxfread::EDxfTableFull&) {
        return false;
    }
    Status.SetProgress(kProgressDrawingRead);
    for (const int32_t bar : dxfread::DxfMergedBars) {
        const TBarRecord& b = *BarTable[bar];
        Report.push_back(
            {false, b.StartNode, b.EndNode, 0,
             byteimage::GetShortString(b.Section.Bytes, TFixedSectionRecord::kName, TFixedSectionRecord::kNameLength),
             bar});
    }
    int32_t shown = kProgressDrawingRead;
    return SplitBarsAtNodes(
        [&](int32_t Position) {
            if (Position != shown)
                Status.SetProgress(shown = Position);
            Events.Tick();
        },
        dxfread::DxfStructureBars + 1, &Report);
}

// While the drawing is read the structure holds bars that have no results: the windows, which get their
// events meanwhile, are told there are none. A refused drawing gets its results back as they were; an
// accepted one has them discarded by the main window.
class TResultsHiddenScope {
public:
    TResultsHiddenScope()
        : FResults(ResultsAvailable), FSecondOrder(ResultsSecondOrder), FChecks(MemberChecksDone),
          FReinforcement(ReinforcementDesignDone)
    {
        ResultsAvailable = false;
        ResultsSecondOrder = false;
        MemberChecksDone = false;
        ReinforcementDesignDone = false;
    }
    ~TResultsHiddenScope()
    {
        ResultsAvailable = FResults;
        ResultsSecondOrder = FSecondOrder;
        MemberChecksDone = FChecks;
        ReinforcementDesignDone = FReinforcement;
    }
    TResultsHiddenScope(const TResultsHiddenScope&) = delete;
    TResultsHiddenScope& operator=(const TResultsHiddenScope&) = delete;

private:
    bool FResults, FSecondOrder, FChecks, FReinforcement;
};

} // namespace

void SetDxfImportHost(TDxfImportHost NewHost)
{
    Host() = std::move(NewHost);
}

std::string DxfImportText(int Number)
{
    return GetLanguageText(DxfImportTextGroup, Number, CurrentLanguage);
}

std::string StructureBarsMetText(const TSplitReport& Report)
{
    if (Report.empty())
        return {};
    std::string text = DxfImportText(dxtStructureBarsMet);
    for (const TSplitEvent& e : Report) {
        const std::string section = e.Section.empty() ? "?" : e.Section;
        text +=
            "\n" + (e.Split ? FormatCheckedArguments(DxfImportText(dxtBarSplit),
                                                     {std::to_string(e.Bar), section, std::to_string(e.AtNode)})
                            : FormatCheckedArguments(DxfImportText(dxtLineMerged), {std::to_string(e.Bar), section}));
    }
    return text;
}

std::string StructureNodesJoinedText(int32_t Count)
{
    if (Count <= 0)
        return {};
    std::string text = GetLanguageText(0, ImportNodesJoinedText, CurrentLanguage);
    if (text.empty())
        text = "%s node(s) of the file lie where the structure has a node: they were joined to it.";
    return FormatCheckedArguments(text, {std::to_string(Count)});
}

double DxfLengthUnitFactor(int32_t Choice)
{
    const int32_t units = TextToInteger(LoadIndexedResText(DxfLengthUnitList, 1));
    if (Choice < 1 || Choice > units)
        return 0;
    return TextToRealShort(LoadIndexedResText(DxfLengthUnitList, 2 * Choice + 1));
}

namespace {

// The drawing's unit in the program's length entry while the drawing is read and its bars are split (the
// reading, the node merging and the splitting all round to that entry's resolution), and the program's own
// unit back when it ends, whatever way the import takes out.
class TDrawingLengthUnit {
public:
    explicit TDrawingLengthUnit(const TDxfLayerChoice& Choice) : FKept(Entry())
    {
        TUnitEntry& length = Entry();
        const double factor = DxfLengthUnitFactor(Choice.LengthChoice);
        if (factor > 0) {
            length.Choice = Choice.LengthChoice;
            length.Label = CutToChars(LoadIndexedResText(DxfLengthUnitList, 2 * Choice.LengthChoice), kLabelLength);
            length.Factor = factor;
        }
        if (Choice.LengthDecimals >= 0)
            length.Decimals = Choice.LengthDecimals;
    }
    ~TDrawingLengthUnit() { Entry() = FKept; }
    TDrawingLengthUnit(const TDrawingLengthUnit&) = delete;
    TDrawingLengthUnit& operator=(const TDrawingLengthUnit&) = delete;

private:
    static constexpr size_t kLabelLength = 10;
    static TUnitEntry& Entry() { return UnitTable[1]; } // quantity 10001, lengths
    TUnitEntry FKept;
};

} // namespace

bool ImportDxf(const std::string& FileName)
{
    using namespace dxfread;
    // The layer list lives for this import only.
    struct TLayerListScope {
        ~TLayerListScope() { DxfLayerList.clear(); }
    } layerListScope;

    DxfAxisMapping = true;
    TDxfDrawing drawing;
    if (!LoadDrawing(FileName, drawing))
        return false;
    ReadDxfLayerTable(drawing);

    TDxfLayerChoice choice;
    choice.Layers = DxfLayerList;
    if (!Host().ChooseLayers || !Host().ChooseLayers(choice))
        return false;
    std::optional<TDrawingLengthUnit> drawingUnit(std::in_place, choice);
    for (size_t i = 0; i < DxfLayerList.size() && i < choice.Layers.size(); ++i)
        DxfLayerList[i].Import = choice.Layers[i].Import;
    DxfArcSegments = choice.ArcSegments;
    DxfAxisMapping = choice.AxisMapping;
    std::string unusable;
    if (FindUnusableDxfValue(drawing, unusable)) {
        ShowMessageBox(FormatCheckedArguments(DxfImportText(dxtUnusableValue), {FileName, unusable}), "Veltrik",
                       TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, dxtUnusableValue);
        return false;
    }
    // What a drawing that does not fit must give back besides the tables.
    const std::vector<TDesignTypeRecord> keptTypes = MemberDesignSettings.DesignTypes;
    const int16_t keptCounter = MemberGroupCounter();
    const int32_t nodesBefore = NodeCount, barsBefore = BarCount;
    RegisterLayerDesignTypes();
    // The drawing is added to the structure's bars: what it merges or splits of them is said afterwards.
    struct TStructureBarsScope {
        explicit TStructureBarsScope(int32_t Bars)
        {
            DxfStructureBars = Bars;
            DxfMergedBars.clear();
        }
        ~TStructureBarsScope()
        {
            DxfStructureBars = 0;
            DxfMergedBars.clear();
        }
        TStructureBarsScope(const TStructureBarsScope&) = delete;
        TStructureBarsScope& operator=(const TStructureBarsScope&) = delete;
    } structureBars(barsBefore);
    TSplitReport met;

    int refusal = 0;
    {
        TReadingScope reading;
        IDxfStatus& status = reading.Status();
        status.SetText(DxfImportText(dxtReadingDrawing));
        status.SetProgress(kProgressStarted);
        // The user's own undo step stays while the drawing may still be taken out again.
        TKeptUndoStep undo(kImportUndoAction);
        // Its step gives back the results and checks the import discards.
        AddCommandStateToUndoStep();
        status.SetProgress(kProgressSnapshotTaken);
        {
            const TResultsHiddenScope hidden;
            TEventPacer events;
            if (!AddDrawing(drawing, status, events, met))
                refusal = dxtDrawingTooLarge;
            else if (NodeCount == nodesBefore && BarCount == barsBefore)
                refusal = dxtNothingToImport;
        }
        if (refusal != 0) {
            // Back to the structure before the drawing, with the user's undo step and the results.
            undo.RollBack();
            MemberDesignSettings.DesignTypes = keptTypes;
            MemberGroupCounter() = keptCounter;
        } else {
            undo.Release();
            // The results belong to the structure without the drawing; the refresh sees that bar count.
            MainWindowLink().DiscardResults(0, barsBefore);
            SettleCommandUndoStep();
        }
    }
    drawingUnit.reset(); // the program's own length unit before anything is shown again
    if (refusal == 0)
        MarkModelChanged();
    FileMenuLink().RefreshDataWindow();
    MainWindowLink().RedrawAllWindows();
    if (refusal == dxtDrawingTooLarge)
        ShowMessageBox(DxfImportText(dxtDrawingTooLarge), "Veltrik", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK},
                       dxtDrawingTooLarge);
    else if (refusal == dxtNothingToImport)
        ShowMessageBox(FormatCheckedArguments(DxfImportText(dxtNothingToImport), {FileName}), "Veltrik",
                       TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, dxtNothingToImport);
    else if (!met.empty())
        ShowMessageBox(StructureBarsMetText(met), "Veltrik", TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK},
                       dxtStructureBarsMet);
    const bool added = refusal == 0;
    return added;
}

} // namespace veltrik
