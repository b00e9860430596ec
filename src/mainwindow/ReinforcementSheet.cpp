#include "mainwindow/ReinforcementSheet.h"

#include <algorithm>

#include "base/DrawingDevice.h"
#include "base/LanguageTable.h"
#include "base/TPrintPreviewBox.h"
#include "mainwindow/ProjectReport.h"
#include "mainwindow/ReinforcementSketchPages.h"
#include "mainwindow/ReportPage.h"
#include "model/StructureTables.h"
#include "report/ReportProject.h"
#include "views/ProgramWindows.h"
#include "views/ViewProjection.h"
#include "views/ViewZoom.h"

namespace veltrik {

namespace {

constexpr int32_t kGroupGap = 130;
constexpr int kSketchProjection = 3; // the plane view the sketches are laid out in
constexpr int32_t kConcreteSlab = 3;

// View 1 in the sketches' projection for one member group; put back (set up, projected and redrawn)
// however the drawing ends.
class TSketchProjection {
public:
    TSketchProjection() : FSaved(ViewProjectionType(1))
    {
        SetViewProjectionType(1, kSketchProjection);
        SetUpViewTransform(1);
        ProjectView(1);
        ZoomAll(1, false, 1);
    }
    ~TSketchProjection()
    {
        SetViewProjectionType(1, FSaved);
        SetUpViewTransform(1);
        ProjectView(1);
        RedrawWindow(1);
    }
    TSketchProjection(const TSketchProjection&) = delete;
    TSketchProjection& operator=(const TSketchProjection&) = delete;

private:
    int FSaved;
};

// The active structure live again at the end, also after a failure.
class TLiveStructureBack {
public:
    TLiveStructureBack(IReportProject& Project, int32_t Active) : FProject(Project), FActive(Active) {}
    ~TLiveStructureBack()
    {
        FProject.SetActiveIndex(FActive);
        if (FActive >= 1)
            FProject.Restore(FActive);
    }
    TLiveStructureBack(const TLiveStructureBack&) = delete;
    TLiveStructureBack& operator=(const TLiveStructureBack&) = delete;

private:
    IReportProject& FProject;
    int32_t FActive;
};

// Structure Index is stored back from the live model when its drawing ends, however it ends.
class TStoreBack {
public:
    TStoreBack(IReportProject& Project, int32_t Index) : FProject(Project), FIndex(Index) {}
    ~TStoreBack() { FProject.Store(FIndex); }
    TStoreBack(const TStoreBack&) = delete;
    TStoreBack& operator=(const TStoreBack&) = delete;

private:
    IReportProject& FProject;
    int32_t FIndex;
};

std::vector<bool> DrawnFlags(const TSketchSheetChoice& Choice, const IReportProject& Project)
{
    std::vector<bool> flags;
    for (int32_t i = 1; i <= Project.Count(); ++i)
        flags.push_back(SketchStructureDrawn(Choice, i, Project.ActiveIndex()));
    return flags;
}

} // namespace

bool SketchStructureDrawn(const TSketchSheetChoice& Choice, int32_t Index, int32_t Active)
{
    const bool checked = Choice.Scope == TSketchScope::CheckedStructures;
    if (Index == Active && !checked)
        return true;
    if (Choice.Scope == TSketchScope::AllStructures)
        return true;
    return checked && Index >= 1 && static_cast<size_t>(Index) <= Choice.Checked.size() &&
           Choice.Checked[static_cast<size_t>(Index - 1)];
}

void DrawReinforcementSheet(const TSketchSheetChoice& Choice, ICanvas& Canvas, int32_t& Extent)
{
    IReportProject& project = ReportProject();
    const int32_t active = project.ActiveIndex();
    if (active >= 1)
        project.Store(active);
    ICanvas* keptCanvas = nullptr;
    DevGetCanvas(keptCanvas);
    DevSetCanvas(&Canvas);
    // Puts back whatever was current, also no canvas at all: Canvas may end with the caller's paint, and a
    // device left on it would draw on a canvas that no longer exists.
    struct TCanvasBack {
        ICanvas* Kept;
        ~TCanvasBack()
        {
            if (Kept)
                DevSetCanvas(Kept);
            else
                DeviceCanvas = nullptr;
        }
    } canvasBack{keptCanvas};
    int32_t Y = 0, lastStart = 0;
    TLiveStructureBack back(project, active);
    for (int32_t i = 1; i <= project.Count(); ++i) {
        if (!SketchStructureDrawn(Choice, i, active))
            continue;
        project.Restore(i);
        project.SetActiveIndex(i);
        TStoreBack store(project, i);
        const TReportStructureInfo info = project.Info(i);
        const double factor = info.StructureKind == kConcreteSlab ? info.RepeatSpacing : 0.0;
        int32_t highest = 0;
        for (int32_t b = 1; b <= BarCount; ++b)
            if (BarTable[b])
                highest = std::max(highest, BarTable[b]->MemberNumber);
        for (int32_t g = 1; g <= highest; ++g) {
            if (Y != lastStart)
                Y += kGroupGap;
            lastStart = Y;
            TSketchProjection projection;
            int32_t group = g, counter = 0;
            PrintMemberGroupReinforcement(Y, Extent, group, counter, 0, 0, 0, 1, 1, Canvas, factor,
                                          Choice.Scope == TSketchScope::SelectedBars, i, false);
        }
    }
}

void PrintReinforcementSheet(const TSketchSheetChoice& Choice, bool DirectToPrinter)
{
    IReportProject& project = ReportProject();
    const int32_t active = project.ActiveIndex();
    TProjectReportRequest request;
    request.Mode = ReportModeSketches;
    request.SketchesWanted = true;
    request.SketchOption = Choice.Scope == TSketchScope::SelectedBars;
    // The report draws the structures the window shows.
    for (bool f : DrawnFlags(Choice, project))
        request.ProjectOptions.StructureSelection.push_back(f ? 1 : 0);
    if (active >= 1)
        project.Store(active);
    const bool drawings = ReportStructureDrawings;
    ReportStructureDrawings = false;
    TPrintPreviewBox box;
    box.PrintWithoutPreview = DirectToPrinter;
    // The preview speaks the user's language where it has it.
    if (CurrentLanguage >= 1 && CurrentLanguage <= 4)
        box.Language = PreviewLanguageOf(CurrentLanguage);
    box.OnMakePreview = [&](TPreviewDocument&, ICanvas& canvas, int32_t resolution) {
        int32_t pageState = 0;
        PrintProjectReport(pageState, request, canvas, resolution, box.PageWidth(), box.PageHeight());
    };
    TPrintPreviewBox* previousBox = ReportPreviewBox;
    ReportPreviewBox = &box;
    try {
        box.Execute();
    } catch (...) {
        ReportPreviewBox = previousBox;
        ReportStructureDrawings = drawings;
        if (active >= 1)
            project.Restore(active);
        throw;
    }
    ReportPreviewBox = previousBox;
    ReportStructureDrawings = drawings;
    if (active >= 1)
        project.Restore(active);
}

} // namespace veltrik
