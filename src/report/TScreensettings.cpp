#include "report/TScreensettings.h"

#include <algorithm>
#include <cstring>

#include "base/BlockFile.h"
#include "base/PackedFields.h"
#include "base/MainWindowLink.h"
#include "model/SelectionCounts.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TInstellingen.h"

namespace veltrik {

namespace {

constexpr int32_t kWindowBlockVersion = 100;
constexpr int kViewSlots = 3;
constexpr int kProjectionTypes = 6;
constexpr int kDisplayFlags = 13;
constexpr size_t kExtraDisplayByte = 39; // the 40th byte of the display options
// The display-option bytes of flag f (1-based) in view slot v (1-based).
constexpr size_t DisplayByte(int flag, int slot)
{
    return static_cast<size_t>(3 * (flag - 1) + (slot - 1));
}

constexpr TDrawOptionSet kDefaultDrawSet = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0};

// The draw-option set of the live display state: the third view's flags.
TDrawOptionSet LiveDrawSet()
{
    TDrawOptionSet set{};
    for (int f = 1; f <= kDisplayFlags; ++f)
        set[f - 1] = ModelViewState.DisplayOptions[DisplayByte(f, 3)];
    set[13] = ModelViewState.DisplayOptions[kExtraDisplayByte];
    set[14] = Instellingen->GetNodeNamesShown(3);
    set[15] = Instellingen->GetBarAxesShown(3);
    set[16] = Instellingen->GetLocalAxesShown(3);
    return set;
}

void ApplyDrawSet(const TDrawOptionSet& set)
{
    for (int f = 1; f <= kDisplayFlags; ++f)
        ModelViewState.DisplayOptions[DisplayByte(f, 3)] = set[f - 1];
    ModelViewState.DisplayOptions[kExtraDisplayByte] = set[13];
    Instellingen->SetNodeNamesShown(3, set[14]);
    Instellingen->SetBarAxesShown(3, set[15]);
    Instellingen->SetLocalAxesShown(3, set[16]);
}

void PutW(TPlotOptions& p, size_t at, int16_t v)
{
    p.SetW(at, v);
}
void PutI(TPlotOptions& p, size_t at, int32_t v)
{
    std::memcpy(p.Bytes.data() + at, &v, sizeof v);
}
void PutD(TPlotOptions& p, size_t at, double v)
{
    std::memcpy(p.Bytes.data() + at, &v, sizeof v);
}

// The defaults of the plot settings; bytes not named keep what they hold.
void SetPlotDefaults(TPlotOptions& p)
{
    const auto head = [&p](size_t at, int16_t w0, int16_t w2, int16_t w6) {
        PutW(p, at, w0);
        PutW(p, at + 2, w2);
        PutW(p, at + 4, 1);
        PutW(p, at + 6, w6);
        PutW(p, at + 8, 1);
    };
    for (size_t k = 0; k < 3; ++k) {
        const size_t at = 36 * k;
        head(at, 2, 1, -1);
        PutI(p, at + 12, 0);
        PutI(p, at + 16, 0);
        PutW(p, at + 20, 0);
        PutW(p, at + 24, 1);
        PutD(p, at + 28, 200.0);
    }
    for (size_t k = 0; k < 10; ++k) {
        const size_t at = 108 + 24 * k;
        head(at, 2, 1, k >= 6 ? -1 : 0);
        PutI(p, at + 12, 0);
        PutI(p, at + 16, 0);
        PutW(p, at + 20, 0);
    }
    for (size_t at : {size_t{348}, size_t{372}}) {
        head(at, -1, -1, -1);
        PutD(p, at + 12, 100.0);
        PutW(p, at + 20, 0);
    }
    for (size_t k = 0; k < 4; ++k) {
        const size_t at = 396 + 32 * k;
        head(at, -1, -1, -1);
        PutI(p, at + 12, 0);
        PutI(p, at + 16, 0);
        PutW(p, at + 20, 0);
        PutD(p, at + 24, 4.0);
    }
}

} // namespace

TDrawOptionSet NormalDrawOptions = kDefaultDrawSet;
TDrawOptionSet SizingDrawOptions = kDefaultDrawSet;

// The view state of one view slot with its six projection types.
struct TViewSlot {
    int32_t SelectedNodes = 0;
    int32_t SelectedBars = 0;
    int32_t ProjectionType = 3;
    std::array<double, kProjectionTypes> Left{}, Bottom{}, Right{}, Top{}, Scale{};
    std::array<std::array<int32_t, 2>, kProjectionTypes> Origin{};
    double RotationAngle = 30.0;
    double ElevationAngle = 15.0;
    double CameraDistance = 10.0;
    std::array<double, 16> ViewMatrix{};
    int32_t ScrollHorizontal = 0;
    int32_t ScrollVertical = 0;

    void Take(int slot)
    {
        const TModelViewState& s = ModelViewState;
        const int v = slot - 1;
        SelectedNodes = SelectedNodeCounts[v];
        SelectedBars = SelectedBarCounts[v];
        ProjectionType = s.ViewProjectionTypes[v];
        for (int p = 0; p < kProjectionTypes; ++p) {
            const int e = kProjectionTypes * v + p;
            Left[p] = s.WorldLeft[e];
            Bottom[p] = s.WorldBottom[e];
            Right[p] = s.WorldRight[e];
            Top[p] = s.WorldTop[e];
            Origin[p] = {s.OriginScreen[e][0], s.OriginScreen[e][1]};
            Scale[p] = s.Scale[e];
        }
        RotationAngle = s.RotationAngle[v];
        ElevationAngle = s.ElevationAngle[v];
        CameraDistance = s.EyeDistance[v];
        const auto transforms = LoadPacked(s, &TModelViewState::ViewTransform);
        std::copy(std::begin(transforms[v]), std::end(transforms[v]), ViewMatrix.begin());
        ScrollHorizontal = s.ScrollHorizontal[v];
        ScrollVertical = s.ScrollVertical[v];
    }

    void Put(int slot) const
    {
        TModelViewState& s = ModelViewState;
        const int v = slot - 1;
        SelectedNodeCounts[v] = SelectedNodes;
        SelectedBarCounts[v] = SelectedBars;
        s.ViewProjectionTypes[v] = ProjectionType;
        for (int p = 0; p < kProjectionTypes; ++p) {
            const int e = kProjectionTypes * v + p;
            s.WorldLeft[e] = Left[p];
            s.WorldBottom[e] = Bottom[p];
            s.WorldRight[e] = Right[p];
            s.WorldTop[e] = Top[p];
            s.OriginScreen[e][0] = Origin[p][0];
            s.OriginScreen[e][1] = Origin[p][1];
            s.Scale[e] = Scale[p];
        }
        s.RotationAngle[v] = RotationAngle;
        s.ElevationAngle[v] = ElevationAngle;
        s.EyeDistance[v] = CameraDistance;
        auto transforms = LoadPacked(s, &TModelViewState::ViewTransform);
        std::copy(ViewMatrix.begin(), ViewMatrix.end(), std::begin(transforms[v]));
        StorePacked(s, &TModelViewState::ViewTransform, transforms);
        s.ScrollHorizontal[v] = ScrollHorizontal;
        s.ScrollVertical[v] = ScrollVertical;
    }
};

struct TScreensettings::TState {
    uint8_t Perspective = 0;
    TPlotOptions PlotSettings;
    std::array<uint8_t, 40> DisplayOptions{};
    TDrawOptionSet NormalDrawSet = kDefaultDrawSet;
    TDrawOptionSet SizingDrawSet = kDefaultDrawSet;
    int32_t PlotValue = 40;
    int32_t LoadLimit = 20;
    int32_t ReactionLimit = 20;
    int32_t DataKind = 1;
    // The print layout value has no live counterpart: the snapshot only keeps it.
    int32_t PrintValue = 1;
    uint8_t Axes = 1;
    uint8_t GridOn = 1;
    uint8_t GridFlag = 1;
    std::array<double, 3> GridSteps{};
    std::array<double, 3> GridExtra{};
    TViewSlot View;
    TInstellingen Settings;
    TAnalyseModel Model;
    TAnalyseModel UndoModel;
    std::vector<std::string> Lines;
    std::vector<std::string> SavedLines;

    // Every field but the models, the settings and the draw-option sets.
    void CopyViewFields(const TState& o)
    {
        Perspective = o.Perspective;
        PlotSettings = o.PlotSettings;
        DisplayOptions = o.DisplayOptions;
        PlotValue = o.PlotValue;
        LoadLimit = o.LoadLimit;
        ReactionLimit = o.ReactionLimit;
        DataKind = o.DataKind;
        PrintValue = o.PrintValue;
        Axes = o.Axes;
        GridOn = o.GridOn;
        GridFlag = o.GridFlag;
        GridSteps = o.GridSteps;
        GridExtra = o.GridExtra;
        View = o.View;
    }
};

TScreensettings::TScreensettings() : FState(std::make_unique<TState>())
{
    Reset();
}

TScreensettings::~TScreensettings() = default;

void TScreensettings::Reset()
{
    TState& s = *FState;
    s.Perspective = 0;
    SetPlotDefaults(s.PlotSettings);
    s.DisplayOptions.fill(0);
    for (int f = 1; f <= 3; ++f)
        for (int v = 1; v <= kViewSlots; ++v)
            s.DisplayOptions[DisplayByte(f, v)] = 1;
    s.DisplayOptions[kExtraDisplayByte] = 1;
    s.NormalDrawSet = kDefaultDrawSet;
    s.SizingDrawSet = kDefaultDrawSet;
    s.PlotValue = 40;
    s.LoadLimit = 20;
    s.ReactionLimit = 20;
    s.DataKind = 1;
    s.PrintValue = 1;
    s.Axes = 1;
    s.GridOn = 1;
    s.GridFlag = 1;
    s.GridSteps = {1.0, 1.0, 1.0};
    s.GridExtra = {0.0, 0.0, 0.0};
    s.View = TViewSlot{};
    s.View.Origin.fill({120, 500});
    s.View.Scale.fill(0.05);
    s.Settings.Defaults();
    s.Model.Clear();
    s.UndoModel.Clear();
    s.Lines.clear();
    s.SavedLines.clear();
}

// The snapshot's models never take the live bars: those keep referring to the sections of the live
// analysis model, and a restore points them at the restored model's copies. BarTable and BarCount are
// therefore not used here.
void TScreensettings::Assign(const TScreensettings& Source, TBarRecord* const* /*BarTable*/, int32_t /*BarCount*/)
{
    Reset();
    TState& s = *FState;
    const TState& o = *Source.FState;
    s.CopyViewFields(o);
    s.Settings.Assign(o.Settings);
    s.Model.Assign(o.Model);
    s.UndoModel.Assign(o.UndoModel);
    s.Lines = o.Lines;
    s.SavedLines = o.SavedLines;
}

void TScreensettings::SaveFromGlobals(TBarRecord* const* /*BarTable*/, int32_t /*BarCount*/, bool SkipModels,
                                      bool SkipView)
{
    TState& s = *FState;
    if (!SkipView) {
        const TModelViewState& g = ModelViewState;
        s.Perspective = TruePerspective;
        s.PlotSettings = PlotOptions;
        std::copy(std::begin(g.DisplayOptions), std::end(g.DisplayOptions), s.DisplayOptions.begin());
        s.PlotValue = g.MaxDisplacementPoints;
        s.LoadLimit = g.MaxLoadPoints;
        s.ReactionLimit = g.MaxReactionPoints;
        s.DataKind = g.DataWindowKind;
        s.Axes = g.GlobalAxesShown;
        s.GridOn = g.SimpleGridOn;
        s.GridFlag = g.GridVisible;
        s.GridSteps = LoadPacked(g, &TModelViewState::GridStep);
        s.GridExtra = LoadPacked(g, &TModelViewState::DrawingPlane);
        s.View.Take(1);
        s.Settings.Assign(*Instellingen);
        s.NormalDrawSet = NormalDrawOptions;
        s.SizingDrawSet = SizingDrawOptions;
    }
    if (!SkipModels) {
        s.Model.Assign(*AnalyseModel);
        s.UndoModel.Assign(*UndoAnalyseModel);
    }
}

void TScreensettings::RestoreToGlobals(TBarRecord* const* BarTable, int32_t BarCount)
{
    const TState& s = *FState;
    TModelViewState& g = ModelViewState;
    TruePerspective = s.Perspective;
    PlotOptions = s.PlotSettings;
    std::copy(s.DisplayOptions.begin(), s.DisplayOptions.end(), std::begin(g.DisplayOptions));
    g.MaxDisplacementPoints = s.PlotValue;
    g.MaxLoadPoints = s.LoadLimit;
    g.MaxReactionPoints = s.ReactionLimit;
    g.DataWindowKind = s.DataKind;
    g.GlobalAxesShown = s.Axes;
    g.SimpleGridOn = s.GridOn;
    g.GridVisible = s.GridFlag;
    StorePacked(g, &TModelViewState::GridStep, s.GridSteps);
    StorePacked(g, &TModelViewState::DrawingPlane, s.GridExtra);
    for (int v = 1; v <= kViewSlots; ++v) {
        s.View.Put(v);
        MainWindowLink().SetUpViewTransform(v);
    }
    Instellingen->Assign(s.Settings);
    AnalyseModel->Assign(s.Model, BarTable, BarCount);
    UndoAnalyseModel->Assign(s.UndoModel, UndoBarTable, UndoBarCount);
    NormalDrawOptions = s.NormalDrawSet;
    SizingDrawOptions = s.SizingDrawSet;
}

TInstellingen& TScreensettings::GetSettings()
{
    return FState->Settings;
}

int32_t TScreensettings::GetProjectionType() const
{
    return FState->View.ProjectionType;
}

TAnalyseModel& TScreensettings::GetModel()
{
    return FState->Model;
}

TAnalyseModel& TScreensettings::GetUndoModel()
{
    return FState->UndoModel;
}

void TScreensettings::SetDisplayOptions(const uint8_t (&Options)[40], const TInstellingen& Source, int32_t LoadLimit,
                                        int32_t ReactionLimit)
{
    TState& s = *FState;
    std::copy(std::begin(Options), std::end(Options), s.DisplayOptions.begin());
    s.Settings.SectionHeight = Source.SectionHeight;
    s.Settings.DrawHiddenLines = Source.DrawHiddenLines;
    for (int v = 1; v <= kViewSlots; ++v) {
        s.Settings.SetBarAxesShown(v, Source.GetBarAxesShown(v));
        s.Settings.SetLocalAxesShown(v, Source.GetLocalAxesShown(v));
        s.Settings.SetNodeNamesShown(v, Source.GetNodeNamesShown(v));
    }
    s.LoadLimit = LoadLimit;
    s.ReactionLimit = ReactionLimit;
    s.NormalDrawSet = NormalDrawOptions;
    s.SizingDrawSet = SizingDrawOptions;
}

void TScreensettings::SetPlotSettings(const TPlotOptions& Settings, int32_t Value)
{
    FState->PlotSettings = Settings;
    FState->PlotValue = Value;
}

void TScreensettings::SetGrid(bool GridOn, bool GridFlag, double StepX, double StepY, double StepZ)
{
    FState->GridOn = GridOn ? 1 : 0;
    FState->GridFlag = GridFlag ? 1 : 0;
    FState->GridSteps = {StepX, StepY, StepZ};
}

void TScreensettings::SetAxesShown(bool Value)
{
    FState->Axes = Value ? 1 : 0;
}

void TScreensettings::CopyGeneralSettings(const TInstellingen& Source)
{
    TInstellingen& s = FState->Settings;
    s.DragEnabled = Source.DragEnabled;
    s.BarsOnlyBetweenNodes = Source.BarsOnlyBetweenNodes;
    s.SaveResults = Source.SaveResults;
    s.BlackBackground = Source.BlackBackground;
    std::copy(std::begin(Source.BlackBackgroundView), std::end(Source.BlackBackgroundView),
              std::begin(s.BlackBackgroundView));
    s.ShowCursorDistances = Source.ShowCursorDistances;
    s.InfoAlongBarSlope = Source.InfoAlongBarSlope;
    s.SnapToObjects = Source.SnapToObjects;
    s.SnapDistance = Source.SnapDistance;
    s.ShowNodes = Source.ShowNodes;
    s.BuildingType = Source.BuildingType;
}

int32_t TScreensettings::LineCount() const
{
    return static_cast<int32_t>(FState->Lines.size());
}

std::string TScreensettings::GetLine(int32_t Index) const
{
    if (Index < 1 || Index > LineCount())
        return std::string();
    return FState->Lines[static_cast<size_t>(Index - 1)];
}

void TScreensettings::SetLine(int32_t Index, const std::string& Text)
{
    if (Index < 1 || Index > LineCount())
        return;
    FState->Lines[static_cast<size_t>(Index - 1)] = Text;
}

void TScreensettings::SetLineCount(int32_t Count)
{
    FState->Lines.resize(static_cast<size_t>(std::max(Count, 0)));
}

void TScreensettings::FillMemo(IMessageMemo& Memo) const
{
    Memo.ClearLines();
    for (const std::string& line : FState->Lines)
        Memo.AddLine(ExpandMarkup(line));
    Memo.SetCaretToStart();
}

void TScreensettings::ShowMessageLine(const std::string& Text, IMessageMemo* Memo)
{
    FState->SavedLines = FState->Lines;
    if (Text != "-1.-1")
        FState->Lines = {Text};
    if (Memo)
        FillMemo(*Memo);
}

void TScreensettings::RestoreMessageLines(IMessageMemo* Memo)
{
    FState->Lines = FState->SavedLines;
    if (Memo)
        FillMemo(*Memo);
}

void TScreensettings::WriteToFile(BlockFile& F) const
{
    WriteIntegerToFile(F, kWindowBlockVersion);
    WriteIntegerToFile(F, LineCount());
    for (const std::string& line : FState->Lines)
        WriteStringToFile(F, line);
    for (uint8_t b : FState->SizingDrawSet)
        WriteByteToFile(F, b);
}

void TScreensettings::ReadFromFile(BlockFile& F)
{
    int32_t version = 0;
    ReadIntegerFromFile(F, version); // every version is read the same way
    int32_t count = 0;
    ReadIntegerFromFile(F, count);
    CheckReadCount(F, count, sizeof(int32_t)); // each line holds at least its length
    std::vector<std::string> lines(static_cast<size_t>(count));
    for (std::string& line : lines)
        ReadStringFromFile(F, line);
    TDrawOptionSet set{};
    for (uint8_t& b : set)
        ReadByteFromFile(F, b);
    FState->Lines = std::move(lines);
    FState->SizingDrawSet = set;
    SizingDrawOptions = set;
}

const TDrawOptionSet& TScreensettings::GetSizingDrawSet() const
{
    return FState->SizingDrawSet;
}

void ApplySizingDrawOptions()
{
    ApplyDrawSet(SizingDrawOptions);
}

void RestoreDrawOptions()
{
    ApplyDrawSet(NormalDrawOptions);
}

void SaveNormalDrawOptions()
{
    NormalDrawOptions = LiveDrawSet();
}

} // namespace veltrik
