#include "mainwindow/ProjectReport.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenDynamischeBerekening.h"
#include "analysis/TResultatenLastenReeksen.h"
#include "analysis/TResultatenReeks.h"
#include "base/DrawingDevice.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/Pending.h"
#include "base/Real48.h"
#include "base/TPrintPreviewBox.h"
#include "base/UnitTable.h"
#include "files/StructureCaptions.h"
#include "mainwindow/CheckDetailPrint.h"
#include "mainwindow/MaterialSections.h"
#include "mainwindow/ReinforcementSketchPages.h"
#include "mainwindow/ReportPage.h"
#include "mainwindow/ReportProgress.h"
#include "mainwindow/ReportTables.h"
#include "mainwindow/ResultsTable.h"
#include "model/ByteImage.h"
#include "model/CraneRunwayPaths.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/ListDefinition.h"
#include "model/NationalCodeDefaults.h"
#include "model/SelectionCounts.h"
#include "model/ShownResults.h"
#include "model/StructureTables.h"
#include "model/TCombinatie.h"
#include "model/TCombinaties.h"
#include "model/TFixedMaterialRecord.h"
#include "model/TPlotOptions.h"
#include "report/GoverningBars.h"
#include "report/ReportProject.h"
#include "views/LoadPictures.h"
#include "views/ProgramWindows.h"
#include "views/ResultDiagrams.h"
#include "views/StructureDrawing.h"
#include "views/ViewPlanes.h"
#include "views/ViewProjection.h"
#include "views/ViewText.h"
#include "views/ViewZoom.h"

namespace veltrik {

bool ReportStructureDrawings = false;
int32_t ReportScreenPixelsPerInch = 96;

TReportSectionHooks& ReportSectionHooks()
{
    static TReportSectionHooks hooks = [] {
        TReportSectionHooks h;
        // The check pages: Mode 1 is one bar with every check's detail.
        h.PrintSteelCheckTableA = [](TReportSectionArgs& a, const TPrintAlgemeneGegevens& o, int32_t item,
                                     int32_t mode) {
            PrintStrengthCheckPages(a.PagePosition, a.Capacity, a.LeftMargin, a.TopMargin, a.LineHeight,
                                    a.TitleHeight, o, item, mode == 1);
        };
        h.PrintSteelCheckTableB = [](TReportSectionArgs& a, const TPrintAlgemeneGegevens& o, int32_t item,
                                     int32_t mode) {
            PrintStabilityCheckPages(a.PagePosition, a.Capacity, a.LeftMargin, a.TopMargin, a.LineHeight,
                                     a.TitleHeight, o, item, mode == 1);
        };
        // The material sections over the chosen structures.
        h.PrintConcreteDesignDetails = [](TReportSectionArgs& a, const TPrintAlgemeneGegevens_Halbek& p,
                                          int32_t active) {
            PrintConcreteMaterialPage(a.PagePosition, a.Capacity, a.LeftMargin, active, p, 2, a.TitleHeight,
                                      a.LineHeight, a.TopMargin);
        };
        h.PrintSteelCheckDetails = [](TReportSectionArgs& a, const TPrintAlgemeneGegevens_Halbek& p, int32_t active) {
            PrintSteelMaterialPage(a.PagePosition, a.Capacity, a.LeftMargin, active, p, 2, a.TitleHeight,
                                   a.LineHeight, a.TopMargin);
        };
        h.PrintTimberCheckDetails = [](TReportSectionArgs& a, const TPrintAlgemeneGegevens_Halbek& p, int32_t active) {
            PrintTimberMaterialPage(a.PagePosition, a.Capacity, a.LeftMargin, active, p, 2, a.TitleHeight,
                                    a.LineHeight, a.TopMargin);
        };
        return h;
    }();
    return hooks;
}

// ---- the options records, field by field ----

namespace reportoptions {

namespace {
int32_t Int32At(const uint8_t* p)
{
    int32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
} // namespace

int32_t TableBarMode(const TPrintAlgemeneGegevens& O)
{
    return O.Value23;
}

bool MarkGoverningBarsForTables(const TPrintAlgemeneGegevens& O)
{
    return O.Option25 != 0;
}

int32_t GoverningBarCount(const TPrintAlgemeneGegevens& O)
{
    return O.Value26;
}

int32_t ProjectionGeometry(const TPrintAlgemeneGegevens& O)
{
    return O.Value27;
}

int32_t ProjectionLoads(const TPrintAlgemeneGegevens& O)
{
    return Int32At(O.NotStored4.data());
}

int32_t ProjectionResults(const TPrintAlgemeneGegevens& O, int32_t Kind)
{
    if (Kind < 1 || Kind > 22)
        return 0;
    return Int32At(O.OptionBlock.data() + 4 * (Kind - 1));
}

bool StructureChosen(const TPrintAlgemeneGegevens_Halbek& P, int32_t Structure)
{
    return Structure >= 1 && static_cast<size_t>(Structure) <= P.StructureSelection.size() &&
           P.StructureSelection[static_cast<size_t>(Structure - 1)] != 0;
}

} // namespace reportoptions

namespace {

using namespace reportoptions;

constexpr int32_t kDataWindow = 4;
constexpr int32_t kResultsWindow = 5;
constexpr int kSketchTitleText = 953;

bool Flag(const std::vector<bool>& v, int32_t s)
{
    return s >= 1 && static_cast<size_t>(s) <= v.size() && v[static_cast<size_t>(s - 1)];
}

std::vector<bool> ChosenFlags(const TPrintAlgemeneGegevens_Halbek& P)
{
    std::vector<bool> flags;
    for (uint8_t b : P.StructureSelection)
        flags.push_back(b != 0);
    return flags;
}

int MaterialKind(int32_t Bar)
{
    return byteimage::Get<int16_t>(BarTable[Bar]->Section.Bytes,
                                   TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind);
}

bool HasNonConcreteBars()
{
    for (int32_t b = 1; b <= BarCount; ++b)
        if (MaterialKind(b) != 2)
            return true;
    return false;
}

} // namespace

namespace {

// A value this small is no load: such an item draws nothing.
constexpr double kNoLoadValue = 1e-33;

bool AnyLoadValue(double A, double B, double C)
{
    return std::fabs(A) > kNoLoadValue || std::fabs(B) > kNoLoadValue || std::fabs(C) > kNoLoadValue;
}

bool IsDrawnNodeLoadKind(char Kind)
{
    return Kind == 'm' || Kind == 'p' || Kind == 'v';
}

bool IsDrawnBarLoadKind(char Kind)
{
    return Kind != '\0' && std::strchr("EMPSUVWXYZemptxyz", Kind) != nullptr;
}

bool NodeCarriesLoad(int32_t Node, int32_t Group)
{
    if (Node < 1 || Node > NodeCount || !NodeTable[Node])
        return false;
    for (const TNodeLoadItem* i = NodeTable[Node]->LoadChain[static_cast<size_t>(Group - 1)]; i; i = i->Next)
        if (IsDrawnNodeLoadKind(i->Kind) &&
            AnyLoadValue(Real48ToDouble(i->ValueX), Real48ToDouble(i->ValueY), Real48ToDouble(i->ValueZ)))
            return true;
    return false;
}

bool BarCarriesLoad(int32_t Bar, int32_t Group)
{
    for (const TBarLoadItem* i = BarTable[Bar]->LoadChain[static_cast<size_t>(Group - 1)]; i; i = i->Next)
        if (IsDrawnBarLoadKind(i->Kind) &&
            AnyLoadValue(Real48ToDouble(i->Value1), Real48ToDouble(i->Value2), Real48ToDouble(i->Value3)))
            return true;
    return false;
}

} // namespace

bool LoadGroupHasLoads(int32_t Group)
{
    if (Group == 0)
        return true; // self weight is always drawn
    if (Group < 1 || Group > LoadGroupChainCount)
        return false;
    // Groups whose picture is not made of their load items.
    const int16_t kind = LoadGroupKinds[Group];
    if (kind == 5)
        return true;
    if (kind == 4 && CurrentCombinaties && CurrentCombinaties->MultimodalCount() > 0)
        return true;
    if (kind == MovingLoadGroupKind && !CraneRunwayPathsOf(Group).empty())
        return true;
    // The report shows every bar or only the visible ones with their end nodes: a load the picture
    // leaves out, or one of no size, makes no picture.
    const bool everyBar = VisibilityMode == 1;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!BarTable[b] || (!everyBar && !BarTable[b]->Visible))
            continue;
        if (BarCarriesLoad(b, Group))
            return true;
        if (!everyBar &&
            (NodeCarriesLoad(BarTable[b]->StartNode, Group) || NodeCarriesLoad(BarTable[b]->EndNode, Group)))
            return true;
    }
    if (everyBar)
        for (int32_t n = 1; n <= NodeCount; ++n)
            if (NodeCarriesLoad(n, Group))
                return true;
    return false;
}

namespace {

// Whether result kind K can be drawn now.
bool ResultKindDrawable(int32_t K)
{
    if (!ResultsAvailable)
        return false;
    if (K == 16 || K == 17 || K == 18 || K == 19)
        return ReinforcementDesignDone;
    // The member checks' results: the check run leaves them, and so does reading a project with them.
    if (K == 14 || K == 15)
        return MemberChecksDone;
    if (K >= 10 && K <= 13)
        return HasNonConcreteBars();
    return true;
}

void Pending(const char* what)
{
    VELTRIK_PENDING(what);
}

// The running state of one report.
struct TReportRun {
    const TProjectReportRequest& R;
    IReportProject& Project;
    int32_t PagePosition = 0;
    int32_t TitleHeight = 0; // the line height kept after the fonts were set
    int32_t DrawingsDone = 0, ListsDone = 0, DrawingsTotal = 0, ListsTotal = 0;
    int32_t PerPage = 0;

    void Progress()
    {
        if (R.Progress)
            R.Progress->SetProgress(DrawingsDone, ListsDone, DrawingsTotal, ListsTotal);
    }
    int32_t Rows() const { return (ReportPageHeight - 2 * ReportLineHeight) / std::max(1, ReportLineHeight); }
    void PushPastPage(int32_t rows)
    {
        if (PagePosition > 0)
            PagePosition = rows + 2;
    }
};

// ---- drawings ----

int32_t ReportResultKindForIndex(int32_t Index)
{
    if (Index >= 1 && Index <= 3)
        return Index;
    if (Index == 4)
        return 20;
    if (Index >= 5 && Index <= 20)
        return Index - 1;
    if (Index == 21 || Index == 22)
        return Index;
    return 1;
}

void SetViewProjection(int32_t View, int32_t Type)
{
    if (Type < 1 || Type > 6 || ViewProjectionType(View) == Type)
        return;
    SetViewProjectionType(View, Type);
    SetUpViewTransform(View);
    ProjectView(View);
    ZoomToFit(View, false, 1);
}

constexpr int kSectionsDrawingText = 35100;

std::string TitleText(int n)
{
    return GetIndexedText(n / 50, n % 50);
}

// The title of a report drawing: 1 geometry, 2 loads (the load group or the shown combination with the
// units of the load values, per metre for repeating structures and slabs), 4 the design drawing with the
// bars' sections, which says so: the name of the workflow step would not tell the reader what the page holds.
std::string BuildDrawingTitle(int Kind, const TReportStructureInfo& Structure)
{
    if (Kind == 1)
        return TitleText(7501);
    if (Kind == 4)
        return TitleText(kSectionsDrawingText);
    const bool perMetre = Structure.StructureKind == 2 || Structure.StructureKind == 3;
    std::string title = TitleText(perMetre ? 7509 : 7502);
    if (ShownCombination != 0 && CurrentCombinaties) {
        if (const TCombinatie* c = CurrentCombinaties->GetCombination(ShownCombination))
            title += " " + c->Name;
    } else if (CurrentLoadGroup >= 0 && CurrentLoadGroup < LoadGroupTableSize) {
        const std::string name = LoadGroupTable[CurrentLoadGroup].GetName();
        title += " - " + (name.empty() ? std::to_string(CurrentLoadGroup) : name);
    }
    const std::string m = perMetre ? "/m" : "";
    const auto unit = [&](int code) { return UnitTable[static_cast<size_t>(code - kFirstQuantityCode)].Label + m; };
    return title + " (" + unit(10011) + ", " + unit(10013) + ", " + unit(10012) + ")";
}

} // namespace

std::string PictureLeftOutText(const std::string& Title)
{
    constexpr int kPictureLeftOutText = 35501; // %s the picture's title
    return FormatCheckedArguments(GetLanguageText(0, kPictureLeftOutText, CurrentLanguage), {Title});
}

namespace {

// The drawing of the current view of one item on its slot of the page.
void PlaceDrawing(TReportRun& run, int32_t View, int32_t Projection, const std::string& Title, bool DesignDrawing)
{
    try {
        SetViewProjection(View, Projection);
        ++run.PagePosition;
        if (run.PagePosition > run.PerPage) {
            run.PagePosition = 1;
            BeginReportPage(true);
        }
        const int32_t LH = run.TitleHeight;
        const int32_t offset = (run.PagePosition - 1) * (ReportPageHeight + 2 * LH) / std::max(1, run.PerPage);
        DevSetOrigin(-ReportLeftMargin, -(ReportTopMargin + 2 * LH) - offset);
        TStructureViewPass pass;
        pass.View = View;
        pass.OnScreen = false;
        pass.Rect = WindowRects[static_cast<size_t>(View)];
        pass.SizingWhenPrinting = DesignDrawing;
        DrawStructureView(pass);
        DevSetOrigin(-ReportLeftMargin, -ReportTopMargin - offset);
        const TRect band{0, 0, ReportPageWidth, 2 * LH - 2};
        DevEraseRect(band);
        TRect clip = band;
        ShrinkRect(clip, -1, -1);
        DevClipRect(clip);
        DrawReportTitleBand(Title, LH);
    } catch (...) {
        // A drawing that fails is counted as done and the next one follows, but not in silence: its slot
        // carries a title band that names it and says it is left out.
        try {
            const int32_t LH = run.TitleHeight;
            const int32_t offset =
                (std::max(1, run.PagePosition) - 1) * (ReportPageHeight + 2 * LH) / std::max(1, run.PerPage);
            DevSetOrigin(-ReportLeftMargin, -ReportTopMargin - offset);
            TRect clip{0, 0, ReportPageWidth, 2 * LH - 2};
            ShrinkRect(clip, -1, -1);
            DevClipRect(clip);
            DrawReportTitleBand(PictureLeftOutText(Title), LH);
        } catch (...) {
            // Nothing can be drawn at all: the page stays as the failure left it.
        }
    }
    ++run.DrawingsDone;
    run.Progress();
}

void PrepareDrawingView(TReportRun& run, int32_t View, int32_t FitKind)
{
    CurrentView = View;
    WindowRects[static_cast<size_t>(View)] = {0, 0, ReportPageWidth, ReportPageHeight};
    LayoutViewArea(View, 0, 0, true);
    ZoomToFit(View, false, FitKind);
    const int32_t previous = run.PerPage;
    int32_t perPage = 2;
    const int type = ViewProjectionType(View);
    const double scale = ViewScale(View, type);
    const TWorldWindow w = ViewWorldWindow(View, type);
    if (scale > 0 && std::isfinite(w.Bottom / scale) && std::isfinite(w.Top / scale)) {
        const double H = -std::nearbyint(w.Bottom / scale) + std::nearbyint(w.Top / scale) + ReportTopMargin +
                         2.0 * run.TitleHeight;
        if (H > 0 && std::isfinite(ReportPageHeight / H))
            perPage = static_cast<int32_t>(std::clamp(std::trunc(ReportPageHeight / H), 1.0, 2.0));
    }
    run.PerPage = perPage;
    if (previous > 0 && previous < perPage) {
        BeginReportPage(true); // two-up drawings start on a fresh page
        run.PagePosition = 0;
    }
    if (perPage == 2) {
        WindowRects[static_cast<size_t>(View)].Bottom = (ReportPageHeight - 2 * run.TitleHeight) / 2;
        LayoutViewArea(View, 0, 0, true);
        ZoomToFit(View, false, FitKind);
    }
}

void PrintStructureDrawings(TReportRun& run, int32_t Structure)
{
    const TReportPictureSource source{run.R.Options, run.R.ProjectOptions, run.R.SeriesNames, run.R.DrawingSeries};
    WalkReportPictures(
        source, Structure, false, [&](int32_t View, int32_t Fit) { PrepareDrawingView(run, View, Fit); },
        [&](int32_t View, int32_t Projection, const std::string& Title, bool DesignDrawing) {
            PlaceDrawing(run, View, Projection, Title, DesignDrawing);
        });
}

} // namespace

namespace {

// Shows the series the views showed when it was made again when it goes, by the series itself: names may
// repeat between the collections.
class TShownSeriesKeeper {
public:
    TShownSeriesKeeper() : FSeries(CurrentResultSeries) {}
    ~TShownSeriesKeeper()
    {
        if (!FSeries || CurrentResultSeries == FSeries || !ModelResults)
            return;
        TResultatenLastenReeksen* collections[4] = {&ModelResults->LoadCaseResults(), &ModelResults->CombinationResults(),
                                                    &ModelResults->LimitStateResults(), &ModelResults->DynamicResults()};
        for (TResultatenLastenReeksen* c : collections)
            for (int32_t i = 1; i <= c->Count(); ++i)
                if (c->GetSeries(i, false) == FSeries) {
                    c->ShowSeries(i);
                    return;
                }
    }
    TShownSeriesKeeper(const TShownSeriesKeeper&) = delete;
    TShownSeriesKeeper& operator=(const TShownSeriesKeeper&) = delete;

private:
    TResultatenReeks* FSeries;
};

} // namespace

void WalkReportPictures(const TReportPictureSource& Source, int32_t Structure, bool SeriesInEveryTitle,
                        const std::function<void(int32_t View, int32_t FitKind)>& Prepare,
                        const std::function<void(int32_t View, int32_t Projection, const std::string& Title,
                                                 bool DesignDrawing)>& Place)
{
    const TPrintAlgemeneGegevens& O = Source.Options;
    const TReportStructureInfo info = ReportProject().Info(Structure);
    const std::string name = info.Name + ": ";
    struct TKind {
        bool Enabled;
        int32_t View, Fit;
    };
    const TKind kinds[4] = {{O.PrintGeometry != 0, 1, 1},
                            {O.PrintLoads != 0, 2, 2},
                            {O.PrintPlots != 0, 3, 4},
                            {Source.ProjectOptions.PrintDimensions != 0, 3, 3}};
    const int32_t savedView = CurrentView;
    for (int k = 0; k < 4; ++k) {
        if (!kinds[k].Enabled)
            continue;
        const int32_t view = kinds[k].View;
        const TRect savedRect = WindowRects[static_cast<size_t>(view)];
        if (k == 2) {
            // The plots are fitted as the report draws them: where one of its kinds is coloured, the
            // structure keeps the room of the colour legend free at the right, so that no bar or label
            // stands under the legend.
            const TPlotOptions keptPlot = PlotOptions;
            const int32_t keptKind = ShownResultKind;
            PlotOptions = PrintPlotOptions;
            for (int32_t index = 1; index <= 22; ++index) {
                const int32_t kind = ReportResultKindForIndex(index);
                const auto& series = Source.DrawingSeries[static_cast<size_t>(kind - 1)];
                if (ResultKindColoured(kind) && std::find(series.begin(), series.end(), true) != series.end()) {
                    ShownResultKind = kind;
                    break;
                }
            }
            Prepare(view, kinds[k].Fit);
            PlotOptions = keptPlot;
            ShownResultKind = keptKind;
        } else {
            Prepare(view, kinds[k].Fit);
        }
        const int32_t savedKind = ShownResultKind, savedGroup = CurrentLoadGroup,
                      savedCombination = ShownCombination;
        const TPlotOptions savedPlot = PlotOptions;
        if (k == 0) {
            Place(view, ProjectionGeometry(O), name + BuildDrawingTitle(1, info), false);
        } else if (k == 1) {
            const auto& combos = O.FurtherLoadEntries;
            for (int32_t c = 0; c <= 50 + static_cast<int32_t>(combos.size()); ++c) {
                std::string title;
                if (c <= 50) {
                    CurrentLoadGroup = c;
                    ShownCombination = 0;
                    if (!O.PrintLoadGroups[static_cast<size_t>(c)] || !LoadGroupHasLoads(c))
                        continue;
                    title = BuildDrawingTitle(2, info);
                } else {
                    const int32_t p = c - 50;
                    CurrentLoadGroup = -1;
                    ShownCombination = p;
                    if (!combos[static_cast<size_t>(p - 1)])
                        continue;
                    title = BuildDrawingTitle(2, info);
                }
                Place(view, ProjectionLoads(O), name + title, false);
            }
        } else if (k == 2) {
            PlotOptions = PrintPlotOptions;
            // The report shows each series it prints; the views show the engineer's again afterwards.
            const TShownSeriesKeeper keptSeries;
            for (int32_t index = 1; index <= 22; ++index) {
                const int32_t kind = ReportResultKindForIndex(index);
                ShownResultKind = kind;
                const auto& series = Source.DrawingSeries[static_cast<size_t>(kind - 1)];
                for (int32_t s = 1; s <= static_cast<int32_t>(series.size()); ++s) {
                    if (!series[static_cast<size_t>(s - 1)] || !ResultKindDrawable(kind))
                        continue;
                    const int slot = PlotSlotOffset(kind);
                    if (slot >= 0) {
                        PlotOptions.SetW(static_cast<size_t>(slot), 2);
                        PlotOptions.SetW(static_cast<size_t>(slot) + 2, 1);
                    }
                    if (!ModelResults || static_cast<size_t>(s) > Source.SeriesNames.size())
                        continue;
                    const std::string& wanted = Source.SeriesNames[static_cast<size_t>(s - 1)];
                    TResultatenLastenReeksen* found = nullptr;
                    int32_t foundIndex = 0;
                    bool envelope = false;
                    TResultatenLastenReeksen* collections[3] = {&ModelResults->LoadCaseResults(),
                                                                &ModelResults->CombinationResults(),
                                                                &ModelResults->LimitStateResults()};
                    for (TResultatenLastenReeksen* col : collections)
                        for (int32_t i = 1; i <= col->Count(); ++i) {
                            const TResultatenReeks* r = col->GetSeries(i, false);
                            if (r && r->GetName() == wanted) {
                                found = col;
                                foundIndex = i;
                                envelope = col->IsEnvelopeSeries(i);
                            }
                        }
                    if (!found || (kind == 22 && !envelope))
                        continue;
                    found->ShowSeries(foundIndex);
                    // The first reaction bound of an envelope is its minimum, and its title says so whatever
                    // series the main window shows.
                    std::string title = FormatSeriesResultTitle(kind, PlotOptions, envelope, Structure);
                    if (SeriesInEveryTitle || kind <= 13 || kind >= 20)
                        title = wanted + " - " + title;
                    Place(view, ProjectionResults(O, kind), name + title, false);
                }
            }
        } else if (ResultsAvailable) {
            // The dimensions are drawn in the results window, in the projection the report gives the plots
            // of the result kind the views show.
            const int32_t projection = ProjectionResults(O, savedKind);
            ShownResultKind = 0;
            CurrentLoadGroup = 0;
            PlotOptions = PrintPlotOptions;
            // The dimensions: the design drawing, with the sections the design gave the bars.
            Place(view, projection, name + BuildDrawingTitle(4, info), true);
        }
        ShownResultKind = savedKind;
        CurrentLoadGroup = savedGroup;
        ShownCombination = savedCombination;
        PlotOptions = savedPlot;
        WindowRects[static_cast<size_t>(view)] = savedRect;
        LayoutViewArea(view, 0, 0, true);
    }
    CurrentView = savedView;
}

void SetReportViewProjection(int32_t View, int32_t Type)
{
    SetViewProjection(View, Type);
}

namespace {

// ---- result tables ----

struct TTableKind {
    int32_t ResultKind; // 0 unchanged
    bool PerBar;
};
constexpr TTableKind kTableKinds[12] = {{1, false}, {1, true},   {0, false},  {0, false},
                                        {4, false}, {4, true},   {10, false}, {10, true},
                                        {16, false}, {16, true}, {14, false}, {14, true}};

bool TableBarQualifies(int32_t t, int32_t b)
{
    switch (VisibilityMode) {
    case 1:
        break;
    case 2:
        if (!BarTable[b]->Visible)
            return false;
        break;
    case 3:
        if (!BarTable[b]->WorkFlag)
            return false;
        break;
    default:
        return false;
    }
    const int kind = MaterialKind(b);
    if (t == 10)
        return kind == 2;
    if (t == 12)
        return kind == 1 || kind == 3;
    return true;
}

void PrintOneTable(TReportRun& run, int32_t s, int32_t Rows, const std::string& Title)
{
    PlotOptions.SetW(static_cast<size_t>(PlotSlotOffset(1)), 2);
    PlotOptions.SetW(static_cast<size_t>(PlotSlotOffset(1)) + 2, 1);
    PlotOptions.SetW(static_cast<size_t>(PlotSlotOffset(4)), 2);
    PlotOptions.SetW(static_cast<size_t>(PlotSlotOffset(4)) + 2, 1);
    RefreshResultsTable(false);
    if (ResultTableRowCount <= 0)
        return;
    (void)s;
    ++run.PagePosition;
    if (run.PagePosition > Rows - 3) {
        run.PagePosition = 1;
        BeginReportPage(true);
    }
    WindowRects[kResultsWindow].Bottom = ReportPageHeight - (run.PagePosition - 1) * ReportLineHeight;
    const int32_t LH = run.TitleHeight;
    DevSetOrigin(-ReportLeftMargin, -ReportTopMargin - (run.PagePosition - 1) * ReportLineHeight);
    DrawReportTitleBand(Title, LH);
    DevSetOrigin(-ReportLeftMargin, -(ReportTopMargin + 2 * LH + 10) - (run.PagePosition - 1) * ReportLineHeight);
    run.PagePosition += 3;
    PrintResultsTable(true, 0, Title, run.PagePosition, Rows + 4, ReportLineHeight);
    ++run.ListsDone;
    run.Progress();
}

void PrintResultTables(TReportRun& run)
{
    const TShownSeriesKeeper keptSeries; // each table shows its series
    const TPrintAlgemeneGegevens& O = run.R.Options;
    const int32_t savedView = CurrentView;
    CurrentView = kResultsWindow;
    const TRect savedRect = WindowRects[kResultsWindow];
    WindowRects[kResultsWindow] = {0, 0, ReportPageWidth, ReportPageHeight};
    const int32_t Rows = run.Rows();
    run.PushPastPage(Rows);
    const int32_t n = static_cast<int32_t>(run.R.DrawingSeries[0].size());
    auto& hooks = ReportSectionHooks();
    for (int32_t t = 1; ResultsAvailable && t <= 14; ++t) {
        for (int32_t s = 1; s <= n; ++s) {
            if (!Flag(run.R.TableSeries[static_cast<size_t>(t - 1)], s))
                continue;
            if (t >= 13) {
                if (!MemberChecksDone)
                    continue;
                auto& printer = t == 13 ? hooks.PrintSteelCheckTableA : hooks.PrintSteelCheckTableB;
                if (!printer) {
                    Pending("the steel check tables of the report");
                    continue;
                }
                TReportSectionArgs args{run.PagePosition, Rows + 2, ReportLeftMargin, ReportTopMargin,
                                        ReportLineHeight, run.TitleHeight};
                printer(args, O, -1, 0);
                continue;
            }
            const TTableKind& kind = kTableKinds[t - 1];
            const int32_t savedKind = ShownResultKind, savedSelection = SelectedBarCounts[2],
                          savedVisibility = VisibilityMode;
            const TPlotOptions savedPlot = PlotOptions;
            if (kind.ResultKind != 0)
                ShownResultKind = kind.ResultKind;
            std::vector<uint8_t> visible(static_cast<size_t>(BarCount) + 1), tableMarks(visible.size());
            for (int32_t b = 1; b <= BarCount; ++b)
                visible[static_cast<size_t>(b)] = BarTable[b]->Visible;
            if (VisibilityMode != 2)
                for (int32_t b = 1; b <= BarCount; ++b)
                    BarTable[b]->Visible = 1;
            const bool governing = kind.PerBar && MarkGoverningBarsForTables(O);
            if (governing)
                MarkGoverningBars(run.R.TableItemCodes[static_cast<size_t>(t - 1)], s, GoverningBarCount(O), true);
            if (ModelResults) {
                TResultatenLastenReeksen* collection = nullptr;
                int32_t index = 0;
                LocateResultSeries(s, collection, index, *ModelResults, true);
            }
            for (int32_t b = 1; b <= BarCount; ++b) {
                BarTable[b]->WorkFlag = BarTable[b]->Selected[2];
                BarTable[b]->Selected[2] = 0;
            }
            const std::string title = s <= static_cast<int32_t>(run.R.SeriesNames.size())
                                          ? run.R.SeriesNames[static_cast<size_t>(s - 1)]
                                          : std::string();
            if (!kind.PerBar) {
                SelectedBarCounts[2] = 0;
                PrintOneTable(run, s, Rows, title);
            } else {
                for (int32_t b = 1; b <= BarCount; ++b) {
                    if (!TableBarQualifies(t, b))
                        continue;
                    SelectedBarCounts[2] = 1;
                    BarTable[b]->Selected[2] = 1;
                    PrintOneTable(run, s, Rows, title);
                    BarTable[b]->Selected[2] = 0;
                }
            }
            for (int32_t b = 1; b <= BarCount; ++b) {
                BarTable[b]->Selected[2] = BarTable[b]->WorkFlag;
                BarTable[b]->Visible = visible[static_cast<size_t>(b)];
            }
            SelectedBarCounts[2] = savedSelection;
            if (governing)
                VisibilityMode = savedVisibility;
            ShownResultKind = savedKind;
            PlotOptions = savedPlot;
        }
    }
    WindowRects[kResultsWindow] = savedRect;
    CurrentView = savedView;
}

// ---- sketches ----

int32_t SketchExtent()
{
    if (NodeCount < 1)
        return 0;
    int32_t minX = NodeTable[1]->ScreenPoint[0][0], maxX = minX;
    int32_t minY = NodeTable[1]->ScreenPoint[0][1], maxY = minY;
    for (int32_t n = 2; n <= NodeCount; ++n) {
        minX = std::min(minX, NodeTable[n]->ScreenPoint[0][0]);
        maxX = std::max(maxX, NodeTable[n]->ScreenPoint[0][0]);
        minY = std::min(minY, NodeTable[n]->ScreenPoint[0][1]);
        maxY = std::max(maxY, NodeTable[n]->ScreenPoint[0][1]);
    }
    return std::max(maxX - minX, maxY - minY);
}

void DrawMemberGroupSketchOnPage(int32_t& Y, int32_t& Extent, int32_t& Group, int32_t& PagePosition, int32_t Rows,
                                 int32_t LeftMargin, int32_t TopMargin, int32_t LineHeight, int32_t BandLineHeight,
                                 double StructureWidth, bool SelectedOnly, int32_t Structure)
{
    if (!DeviceCanvas)
        return;
    PrintMemberGroupReinforcement(Y, Extent, Group, PagePosition, Rows, LeftMargin, TopMargin, LineHeight,
                                  BandLineHeight, *DeviceCanvas, StructureWidth, SelectedOnly, Structure, true);
}

void PrintReinforcementSketches(TReportRun& run, int32_t Rows)
{
    const int32_t LH = run.TitleHeight;
    int32_t Y = 0, X = 720;
    // The sketches are those of the sketch window, with page breaks; a test may put its own drawer in.
    const bool ownDrawer = !ReportSectionHooks().DrawReinforcementSketch;
    const TSketchDrawer draw = ownDrawer ? TSketchDrawer(DrawMemberGroupSketchOnPage)
                                         : ReportSectionHooks().DrawReinforcementSketch;
    // The heading comes on a page of its own with the first group that has a sketch: a project without a
    // designed concrete bar gets no heading over nothing, nor a page for it.
    bool titled = false;
    const auto title = [&] {
        titled = true;
        if (run.PagePosition > 0) {
            run.PagePosition = 0;
            BeginReportPage(true);
        }
        DevSetOrigin(-ReportLeftMargin, -ReportTopMargin);
        DrawReportTitleBand(GetLanguageText(0, kSketchTitleText, CurrentLanguage), LH);
        DevSetOrigin(-ReportLeftMargin + 50, -(2 * LH + ReportTopMargin));
    };
    for (int32_t i = 1; i <= run.Project.Count(); ++i) {
        if (!StructureChosen(run.R.ProjectOptions, i))
            continue;
        TReportStructureSwap swap(run.Project, i, false);
        const TReportStructureInfo info = run.Project.Info(i);
        const double width = info.StructureKind == 3 ? info.RepeatSpacing : 0.0;
        int32_t groups = 0;
        for (int32_t b = 1; b <= BarCount; ++b)
            groups = std::max(groups, BarTable[b]->MemberNumber);
        bool moved = false;
        for (int32_t g = 1; g <= groups; ++g) {
            if (moved)
                Y += 130;
            const int savedType = ViewProjectionType(1);
            const int32_t before = Y;
            try {
                SetViewProjectionType(1, 3);
                if (SketchExtent() < 5) {
                    const int type = ViewProjectionType(1);
                    SetViewScale(1, type, ViewScale(1, type) / 20);
                    const TPoint o = ViewOrigin(1, type);
                    const TRect r = WindowRects[1];
                    SetViewOrigin(1, type, {(o.X + (r.Left + r.Right) / 2) / 2, (o.Y + (r.Top + r.Bottom) / 2) / 2});
                    UpdateViewWorldWindow(1, type);
                    ProjectView(1);
                }
                SetUpViewTransform(1);
                ProjectView(1);
                if (!titled && (!ownDrawer || MemberGroupHasSketch(g, run.R.SketchOption)))
                    title();
                int32_t group = g;
                if (titled)
                    draw(Y, X, group, run.PagePosition, Rows, ReportLeftMargin, ReportTopMargin, ReportLineHeight,
                         LH, width, run.R.SketchOption, i);
            } catch (...) {
                SetViewProjectionType(1, savedType);
                SetUpViewTransform(1);
                ProjectView(1);
                throw;
            }
            SetViewProjectionType(1, savedType);
            SetUpViewTransform(1);
            ProjectView(1);
            moved = Y != before;
        }
    }
}

// ---- page set-up shared by the report and the check notes ----

using TOutputState = TReportOutputState;

TOutputState BeginOutput(ICanvas& Canvas, int32_t Resolution, int32_t PageWidth, int32_t PageHeight,
                         bool DirectToPrinter, bool UseCallerCanvas)
{
    TOutputState kept;
    ReportToPreview = UseCallerCanvas;
    DevGetCanvas(kept.Canvas);
    kept.LineHeight = TextLineHeight;
    kept.View = CurrentView;
    kept.FontIndex = CurrentFontIndex;
    kept.FontSize = CurrentFontSize;
    kept.ScaleFonts = ScaleFontSizes;
    kept.KeepFonts = KeepFontSizes;
    Canvas.SetBrushStyle(TBrushStyle::Clear);
    DevSetCanvas(&Canvas);
    DeviceScale = double(Resolution) / std::max(1, ReportScreenPixelsPerInch);
    // The page canvases here (printer and preview page alike) know their resolution and take font sizes
    // in points as they are: a size scaled by the page's scale would come out that much too large.
    ScaleFontSizes = true;
    KeepFontSizes = true;
    CurrentFontIndex = ReportFontIndex;
    CurrentFontSize = ReportFontSize;
    DevSetFont(ReportFontIndex);
    DevSetFontSize(ReportFontSize);
    const int32_t height = std::abs(Canvas.TextExtent("Wg").Cy);
    ReportUnscaledFonts = DirectToPrinter;
    if (DirectToPrinter)
        ReportLineHeight = static_cast<int32_t>(std::nearbyint((height + 5) / DeviceScale));
    else
        ReportLineHeight = static_cast<int32_t>(std::nearbyint(std::fabs(height / DeviceScale))) + 5;
    TextLineHeight = ReportLineHeight;
    DevSetPenSize(1, 1);
    // Page geometry in report units.
    const double ppi = Resolution;
    const auto margin = [&](int32_t mm) {
        return std::max<int32_t>(0, static_cast<int32_t>(std::nearbyint(mm * ppi / DeviceScale / 25.4)));
    };
    ReportLeftMargin = margin(PageMargins[0]);
    ReportRightMargin = margin(PageMargins[1]);
    ReportTopMargin = margin(PageMargins[2]);
    ReportBottomMargin = margin(PageMargins[3]);
    if (HasPageHeader())
        ReportTopMargin +=
            (UseAdvancedHeader ? static_cast<int32_t>(AdvancedHeaderLines.size()) * ReportLineHeight : ReportLineHeight) +
            2;
    if (HasPageFooter())
        ReportBottomMargin +=
            (UseAdvancedFooter ? static_cast<int32_t>(AdvancedFooterLines.size()) * ReportLineHeight : ReportLineHeight) +
            2;
    const int32_t width = static_cast<int32_t>(std::nearbyint(PageWidth / DeviceScale));
    const int32_t height2 = static_cast<int32_t>(std::nearbyint(PageHeight / DeviceScale));
    ReportPageWidth = width - (ReportLeftMargin + ReportRightMargin);
    ReportPageHeight = height2 - (ReportTopMargin + ReportBottomMargin + 2 * ReportLineHeight);
    ReportPrinterPageWidth = PageWidth;
    ReportPrinterPageHeight = PageHeight;
    ReportPageCounter = 0;
    BeginReportPage(false);
    return kept;
}

void EndOutput(const TOutputState& kept)
{
    DevSetOrigin(0, 0);
    DeviceScale = 1;
    TextLineHeight = kept.LineHeight;
    CurrentView = kept.View;
    CurrentFontIndex = kept.FontIndex;
    CurrentFontSize = kept.FontSize;
    ScaleFontSizes = kept.ScaleFonts;
    KeepFontSizes = kept.KeepFonts;
    if (kept.Canvas)
        DevSetCanvas(kept.Canvas);
    else
        DeviceCanvas = nullptr;
    DevSetPenSize(1, 1);
}

} // namespace

TReportOutputState BeginReportOutput(ICanvas& Canvas, int32_t Resolution, int32_t PageWidth, int32_t PageHeight,
                                     bool DirectToPrinter)
{
    return BeginOutput(Canvas, Resolution, PageWidth, PageHeight, DirectToPrinter, true);
}

void EndReportOutput(const TReportOutputState& Kept)
{
    EndOutput(Kept);
}

namespace {

// The flags of every bar and node that the report may change: Visible, the selection of the three
// views and the report mark.
struct TElementFlags {
    std::vector<std::array<uint8_t, 5>> Bars, Nodes;
    void Save()
    {
        Bars.assign(static_cast<size_t>(BarCount) + 1, {});
        Nodes.assign(static_cast<size_t>(NodeCount) + 1, {});
        for (int32_t b = 1; b <= BarCount; ++b) {
            const TBarRecord& r = *BarTable[b];
            Bars[static_cast<size_t>(b)] = {r.Visible, r.Selected[0], r.Selected[1], r.Selected[2], r.WorkFlag};
        }
        for (int32_t n = 1; n <= NodeCount; ++n) {
            const TNodeRecord& r = *NodeTable[n];
            Nodes[static_cast<size_t>(n)] = {r.Visible, r.Selected[0], r.Selected[1], r.Selected[2], r.WorkFlag};
        }
    }
    void Restore() const
    {
        for (int32_t b = 1; b <= BarCount && static_cast<size_t>(b) < Bars.size(); ++b) {
            TBarRecord& r = *BarTable[b];
            const auto& f = Bars[static_cast<size_t>(b)];
            r.Visible = f[0];
            r.Selected[0] = f[1];
            r.Selected[1] = f[2];
            r.Selected[2] = f[3];
            r.WorkFlag = f[4];
        }
        for (int32_t n = 1; n <= NodeCount && static_cast<size_t>(n) < Nodes.size(); ++n) {
            TNodeRecord& r = *NodeTable[n];
            const auto& f = Nodes[static_cast<size_t>(n)];
            r.Visible = f[0];
            r.Selected[0] = f[1];
            r.Selected[1] = f[2];
            r.Selected[2] = f[3];
            r.WorkFlag = f[4];
        }
    }
};

void CheckDetails(TReportRun& run, const TCheckDetailPrinter& printer, const char* what, int32_t capacity)
{
    if (!printer) {
        Pending(what);
        return;
    }
    TReportSectionArgs args{run.PagePosition, capacity, ReportLeftMargin, ReportTopMargin, ReportLineHeight,
                            run.TitleHeight};
    printer(args, run.R.ProjectOptions, run.Project.ActiveIndex());
}

} // namespace

void CountReportItems(const TProjectReportRequest& R, int32_t& Drawings, int32_t& Lists)
{
    Drawings = Lists = 0;
    IReportProject& project = ReportProject();
    const TPrintAlgemeneGegevens& O = R.Options;
    for (int32_t i = 1; i <= project.Count(); ++i) {
        if (!StructureChosen(R.ProjectOptions, i))
            continue;
        TReportStructureSwap swap(project, i, false);
        if (ReportStructureDrawings) {
            if (O.PrintGeometry)
                ++Drawings;
            if (O.PrintLoads)
                for (int32_t g = 0; g <= 50; ++g)
                    if (O.PrintLoadGroups[static_cast<size_t>(g)] && LoadGroupHasLoads(g))
                        ++Drawings;
            if (O.PrintPlots && ResultsAvailable) {
                const auto n = static_cast<int32_t>(R.DrawingSeries[0].size());
                for (int32_t k = 1; k <= 22; ++k)
                    for (int32_t s = 1; s <= n; ++s)
                        if (Flag(R.DrawingSeries[static_cast<size_t>(k - 1)], s) && ResultKindDrawable(k))
                            ++Drawings;
            }
            if (R.ProjectOptions.PrintDimensions)
                ++Drawings;
        }
        if (R.ProjectOptions.PrintLoadDescent)
            ++Lists;
        // The combinations are input: their table prints with or without results.
        if (O.PrintCombinations)
            ++Lists;
    }
    if (O.PrintDesignParameters)
        ++Lists;
    if (R.ProjectOptions.PrintQuantities)
        ++Lists;
}

void PrintProjectReport(int32_t& PageState, const TProjectReportRequest& Request, ICanvas& Canvas,
                        int32_t Resolution, int32_t PageWidth, int32_t PageHeight)
{
    PageState = 0;
    IReportProject& project = ReportProject();
    TReportRun run{Request, project};
    const TPrintAlgemeneGegevens& O = Request.Options;
    const TPrintAlgemeneGegevens_Halbek& P = Request.ProjectOptions;
    const bool full = Request.Mode == ReportModeFull;

    TElementFlags flags;
    flags.Save();
    if (full && Request.Progress) {
        Request.Progress->ShowProgress();
        CountReportItems(Request, run.DrawingsTotal, run.ListsTotal);
        Request.Progress->SetProgress(0, 0, run.DrawingsTotal, run.ListsTotal);
    }
    const TOutputState kept =
        BeginOutput(Canvas, Resolution, PageWidth, PageHeight, Request.DirectToPrinter, Request.UseCallerCanvas);
    run.TitleHeight = ReportLineHeight;
    const int32_t savedKind = ShownResultKind;
    const TPlotOptions savedPlot = PlotOptions;

    try {
        // 1. Drawings of the chosen structures.
        if (ReportStructureDrawings && project.Count() > 0)
            for (int32_t i = 1; i <= project.Count(); ++i) {
                if (!StructureChosen(P, i))
                    continue;
                TReportStructureSwap swap(project, i);
                PrintStructureDrawings(run, i);
            }
        // 2. Result tables of the live structure. The callers of the other modes expect VisibilityMode to
        // stay as they set it.
        if (full)
            VisibilityMode = TableBarMode(O);
        if (O.Option5 && full)
            PrintResultTables(run);
        // 3. Per-structure lists.
        if (full)
            for (int32_t i = 1; i <= project.Count(); ++i) {
                if (!StructureChosen(P, i))
                    continue;
                TReportStructureSwap swap(project, i);
                if (P.PrintLoadDescent) {
                    const int32_t rows = run.Rows();
                    run.PushPastPage(rows);
                    PrintLoadDescentTables(run.PagePosition, rows + 2, ReportLeftMargin, ReportTopMargin,
                                           ReportLineHeight, run.TitleHeight, i);
                    ++run.ListsDone;
                    run.Progress();
                }
                if (O.PrintCombinations) {
                    const int32_t rows = run.Rows();
                    run.PushPastPage(rows);
                    PrintCombinationTable(run.PagePosition, rows, ReportLeftMargin, ReportTopMargin,
                                          ReportLineHeight, run.TitleHeight, i);
                    ++run.ListsDone;
                    run.Progress();
                }
            }
        // 4. Check and summary block.
        if (O.PrintDesignParameters || P.PrintQuantities || Request.Mode > 0) {
            CurrentView = kDataWindow;
            const int32_t rows = run.Rows();
            run.PushPastPage(rows);
            if (full) {
                auto& hooks = ReportSectionHooks();
                if (O.PrintConcrete)
                    CheckDetails(run, hooks.PrintConcreteDesignDetails, "the concrete design details", rows + 2);
                if (O.PrintSteel)
                    CheckDetails(run, hooks.PrintSteelCheckDetails, "the steel check details", rows);
                if (O.PrintTimber)
                    CheckDetails(run, hooks.PrintTimberCheckDetails, "the timber check details", rows + 2);
                ++run.ListsDone;
                run.Progress();
            }
            if ((P.PrintQuantities || Request.Mode > 0) && Request.Mode != ReportModeSketches) {
                const int32_t m = Request.Mode;
                const bool all = m < 1 || m > 4;
                PrintMaterialSummary(-1, run.PagePosition, ChosenFlags(P), rows + 2, ReportLeftMargin,
                                     ReportTopMargin, ReportLineHeight, run.TitleHeight, 2, all || m == 1,
                                     all || m == 3, all || m == 4, all || m == 2);
            }
            if (project.ActiveIndex() >= 1)
                project.Restore(project.ActiveIndex());
            ++run.ListsDone;
            if (full)
                run.Progress();
        }
        // 5. Reinforcement sketches.
        if (Request.SketchesWanted || P.PrintReinforcementSketch)
            PrintReinforcementSketches(run, run.Rows());
    } catch (...) {
        ShownResultKind = savedKind;
        PlotOptions = savedPlot;
        EndOutput(kept);
        flags.Restore();
        if (full && Request.Progress)
            Request.Progress->HideProgress();
        throw;
    }
    ShownResultKind = savedKind;
    PlotOptions = savedPlot;
    EndOutput(kept);
    RedrawAllWindows();
    flags.Restore();
    if (full && Request.Progress)
        Request.Progress->HideProgress();
}

// ---- the estimate dialog's print ----

void PrintMaterialEstimate(int32_t Material, const std::vector<bool>& Flags, bool DirectToPrinter)
{
    IReportProject& project = ReportProject();
    const int32_t active = project.ActiveIndex();
    project.Store(active);
    TProjectReportRequest request;
    request.Mode = std::clamp(Material, 1, 4);
    for (bool f : Flags)
        request.ProjectOptions.StructureSelection.push_back(f ? 1 : 0);
    const bool drawings = ReportStructureDrawings;
    ReportStructureDrawings = false;
    VisibilityMode = 1;
    TPrintPreviewBox box;
    // The preview speaks the program's language; "Afdrukken" sends the pages it made to the printer.
    box.Language = PreviewLanguageOf(CurrentLanguage);
    box.PrintWithoutPreview = false;
    box.OnlyShowing = false;
    box.PreviewDirectToPrinter = DirectToPrinter;
    box.OnMakePreview = [&](TPreviewDocument&, ICanvas& canvas, int32_t resolution) {
        // A material list: every item of the report's list definition on.
        ActiveListDefinition = ReportListDefinition(ActiveListDefinition);
        int32_t pageState = 0;
        PrintProjectReport(pageState, request, canvas, resolution, box.PageWidth(), box.PageHeight());
    };
    TPrintPreviewBox* previousBox = ReportPreviewBox;
    ReportPreviewBox = &box;
    box.Execute();
    ReportPreviewBox = previousBox;
    ReportStructureDrawings = drawings;
    project.Restore(active);
}

// ---- the check notes ----

TPrintPreviewBox& CheckReportPreviewBox()
{
    static TPrintPreviewBox box;
    return box;
}

void PrintCheckNotes(int32_t Item, bool PartA, bool PartB, const TPrintAlgemeneGegevens& Options,
                     bool UseCallerCanvas, ICanvas& Canvas, int32_t Resolution, int32_t PageWidth,
                     int32_t PageHeight)
{
    const TOutputState kept = BeginOutput(Canvas, Resolution, PageWidth, PageHeight, false, UseCallerCanvas);
    ReportUnscaledFonts = false;
    int32_t position = 0;
    const int32_t rows = (ReportPageHeight - 2 * ReportLineHeight) / std::max(1, ReportLineHeight);
    const int32_t titleHeight = ReportLineHeight;
    try {
        if (ResultsAvailable && MemberChecksDone) {
            auto& hooks = ReportSectionHooks();
            TReportSectionArgs args{position, rows + 2, ReportLeftMargin, ReportTopMargin, ReportLineHeight,
                                    titleHeight};
            const std::pair<bool, TCheckTablePrinter*> parts[2] = {{PartA, &hooks.PrintSteelCheckTableA},
                                                                   {PartB, &hooks.PrintSteelCheckTableB}};
            for (const auto& [wanted, printer] : parts) {
                if (!wanted)
                    continue;
                if (!*printer) {
                    Pending("the check notes of the report");
                    break;
                }
                (*printer)(args, Options, Item, 1);
            }
        }
    } catch (...) {
        EndOutput(kept);
        throw;
    }
    EndOutput(kept);
}

void PreviewCheckReport(int32_t Item, bool /*PartA*/, bool /*PartB*/)
{
    TPrintPreviewBox& box = CheckReportPreviewBox();
    box.Language = PreviewLanguageOf(CurrentLanguage);
    box.PrintWithoutPreview = false;
    box.OnlyShowing = false;
    box.OnMakePreview = [&box, Item](TPreviewDocument&, ICanvas& canvas, int32_t resolution) {
        ReportPreviewBox = &box;
        const TPrintAlgemeneGegevens fresh{};
        PrintCheckNotes(Item, true, true, fresh, true, canvas, resolution, box.PageWidth(), box.PageHeight());
    };
    box.Execute();
}

} // namespace veltrik
