#pragma once
// The printed project report, on the printer or into the pages of a print preview: per chosen structure
// its drawings, the result tables of the live structure, per structure the load-descent tables and the
// combination factors, the check-detail pages, the material summary and the reinforcement sketches,
// always in that order. It runs inside the page-making event of a print preview box (also for printing
// without preview) and leaves the live structure, the view state and the element flags as it found them.
// Also the check notes of one bar on a preview.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "files/ReportSettings.h"

namespace veltrik {

class ICanvas;
class IReportProgress;
class TPrintPreviewBox;

// Report modes: 0 the full report; 1..4 only the material summary of steel, timber, concrete or
// reinforcing steel; 10 only the reinforcement sketches.
constexpr int32_t ReportModeFull = 0;
constexpr int32_t ReportModeSketches = 10;

struct TProjectReportRequest {
    std::vector<std::string> SeriesNames;                  // entry s - 1 names result series s
    std::array<std::vector<bool>, 22> DrawingSeries;       // per result kind 1..22: series s drawn
    TPrintAlgemeneGegevens Options;                        // the report options
    TPrintAlgemeneGegevens_Halbek ProjectOptions;          // chosen structures and project-wide items
    std::array<std::vector<bool>, 18> TableSeries;         // per table kind 1..14: series s tabulated
    IReportProgress* Progress = nullptr;                   // a full report's progress window
    bool DirectToPrinter = false;                          // a printer canvas: font sizes kept
    std::array<int32_t, 14> TableItemCodes{1, 2, 1, 1, 1, 4, 1, 10, 1, 16, 1, 14, 14, 14};
    bool UseCallerCanvas = true;
    int32_t Mode = ReportModeFull;
    bool SketchesWanted = false;
    bool SketchOption = false;
};

// Whether the drawings phase runs at all: set by the print dialog, cleared by the windows that print
// only a summary or the sketches.
extern bool ReportStructureDrawings;
// The pixels per inch of the screen the views are drawn for (the report's scale is the page's
// resolution over it).
extern int32_t ReportScreenPixelsPerInch;

// The report's view of the options records (field by field as the print dialog fills them).
namespace reportoptions {
int32_t TableBarMode(const TPrintAlgemeneGegevens& O);
bool MarkGoverningBarsForTables(const TPrintAlgemeneGegevens& O);
int32_t GoverningBarCount(const TPrintAlgemeneGegevens& O);
int32_t ProjectionGeometry(const TPrintAlgemeneGegevens& O);
int32_t ProjectionLoads(const TPrintAlgemeneGegevens& O);
int32_t ProjectionResults(const TPrintAlgemeneGegevens& O, int32_t Kind);
bool StructureChosen(const TPrintAlgemeneGegevens_Halbek& P, int32_t Structure);
} // namespace reportoptions

// The pictures of one structure in report order: geometry, loads per load group and per combination, the
// result plots per kind and series, the dimensions. Prepare(View, FitKind) lays a view out for its kind
// of picture, Place(View, Projection, Title) makes one picture; the views' state is as before afterwards.
// SeriesInEveryTitle: every plot title names its series (else only those of kinds 1 to 13 and 20 to 22).
struct TReportPictureSource {
    const TPrintAlgemeneGegevens& Options;
    const TPrintAlgemeneGegevens_Halbek& ProjectOptions;
    const std::vector<std::string>& SeriesNames;
    const std::array<std::vector<bool>, 22>& DrawingSeries;
};
void WalkReportPictures(const TReportPictureSource& Source, int32_t Structure, bool SeriesInEveryTitle,
                        const std::function<void(int32_t View, int32_t FitKind)>& Prepare,
                        const std::function<void(int32_t View, int32_t Projection, const std::string& Title,
                                                 bool DesignDrawing)>& Place);
// Puts View into projection Type (1..6) and fits it, unless it shows that projection already.
void SetReportViewProjection(int32_t View, int32_t Type);
// The line that stands in a report for a picture whose drawing failed, naming it by its title.
std::string PictureLeftOutText(const std::string& Title);

// Whether load group Group of the live structure holds loads (group 0, the self weight, always does).
bool LoadGroupHasLoads(int32_t Group);

// The totals of a full report for its progress window: drawings and lists.
void CountReportItems(const TProjectReportRequest& Request, int32_t& Drawings, int32_t& Lists);

void PrintProjectReport(int32_t& PageState, const TProjectReportRequest& Request, ICanvas& Canvas,
                        int32_t Resolution, int32_t PageWidth, int32_t PageHeight);

// The estimate dialog's print: the material summary of Material (1..4) over the flagged structures in a
// preview (or straight to the printer).
void PrintMaterialEstimate(int32_t Material, const std::vector<bool>& Flags, bool DirectToPrinter);

// The report's page set-up on a page canvas of a preview box (ReportPreviewBox gives the further pages):
// the device layer draws on Canvas at the page's scale in the report font, the margins, line height and
// print area follow the report's page settings with room for the header and footer, and the first page
// is begun with its frame. EndReportOutput puts back what BeginReportOutput changed.
struct TReportOutputState {
    ICanvas* Canvas = nullptr;
    int32_t LineHeight = 0;
    int32_t View = 0;
    int32_t FontIndex = 0, FontSize = 0;
    bool ScaleFonts = false, KeepFonts = false;
};
TReportOutputState BeginReportOutput(ICanvas& Canvas, int32_t Resolution, int32_t PageWidth, int32_t PageHeight,
                                     bool DirectToPrinter);
void EndReportOutput(const TReportOutputState& Kept);

// The check notes of bar Item on the main window's check-report preview.
void PrintCheckNotes(int32_t Item, bool PartA, bool PartB, const TPrintAlgemeneGegevens& Options,
                     bool UseCallerCanvas, ICanvas& Canvas, int32_t Resolution, int32_t PageWidth,
                     int32_t PageHeight);
void PreviewCheckReport(int32_t Item, bool PartA, bool PartB);
// The preview box of the check notes (the main window's).
TPrintPreviewBox& CheckReportPreviewBox();

// The sections other subsystems print; until they are built the report leaves their place empty.
struct TReportSectionArgs {
    int32_t& PagePosition;
    int32_t Capacity, LeftMargin, TopMargin, LineHeight, TitleHeight;
};
using TCheckDetailPrinter = std::function<void(TReportSectionArgs& Args, const TPrintAlgemeneGegevens_Halbek& P,
                                               int32_t Structure)>;
using TCheckTablePrinter = std::function<void(TReportSectionArgs& Args, const TPrintAlgemeneGegevens& O,
                                              int32_t Item, int32_t Mode)>;
// One reinforcement sketch of member group Group at (X, Y) below the title band; moves Y past it.
using TSketchDrawer = std::function<void(int32_t& Y, int32_t& X, int32_t& Group, int32_t& PagePosition,
                                         int32_t Rows, int32_t LeftMargin, int32_t TopMargin, int32_t LineHeight,
                                         int32_t BandLineHeight, double StructureWidth, bool Option,
                                         int32_t Structure)>;
struct TReportSectionHooks {
    TCheckDetailPrinter PrintConcreteDesignDetails, PrintSteelCheckDetails, PrintTimberCheckDetails;
    TCheckTablePrinter PrintSteelCheckTableA, PrintSteelCheckTableB;
    TSketchDrawer DrawReinforcementSketch;
};
TReportSectionHooks& ReportSectionHooks();

} // namespace veltrik
