#include "mainwindow/PrintDialogRun.h"

#include <algorithm>

#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenGrenstoestanden.h"
#include "analysis/TResultatenLastenReeksen.h"
#include "analysis/TResultatenReeks.h"
#include "base/TPrintPreviewBox.h"
#include "base/LanguageTable.h"
#include "codes/CheckReportRtf.h"
#include "files/ReportSettings.h"
#include "mainwindow/ReportPage.h"
#include "mainwindow/RtfReport.h"
#include "mainwindow/RtfPageFrame.h"
#include "model/ListDefinition.h"
#include "model/SelectionCounts.h"
#include "model/TPlotOptions.h"
#include "platform/ScreenFonts.h"
#include "report/ReportProject.h"
#include "views/ProgramWindows.h"
#include "views/TViewStateKeep.h"

namespace veltrik {

namespace {

// The title of the report's preview window.
constexpr int kReportTitleText = 35101;

void AddSeries(TPrintSeriesList& list, const std::string& name, bool envelope)
{
    const auto at = std::find(list.Names.begin(), list.Names.end(), name);
    if (at == list.Names.end()) {
        list.Names.push_back(name);
        list.Marks.push_back(envelope ? EnvelopeSeriesMark : 0);
        return;
    }
    if (envelope)
        list.Marks[static_cast<size_t>(at - list.Names.begin())] = EnvelopeSeriesMark;
}

// Runs Each with every structure of the project live in turn (the live one itself when there is no
// project); the structure that was live comes back.
template <typename F> void ForEachStructure(F&& Each)
{
    IReportProject& project = ReportProject();
    if (project.Count() < 1) {
        Each(1);
        return;
    }
    const int32_t active = project.ActiveIndex();
    if (active >= 1)
        project.Store(active);
    for (int32_t i = 1; i <= project.Count(); ++i) {
        TReportStructureSwap swap(project, i, false);
        Each(i);
    }
}

std::vector<bool> Bools(const std::vector<uint8_t>& v)
{
    std::vector<bool> b;
    b.reserve(v.size());
    for (uint8_t x : v)
        b.push_back(x != 0);
    return b;
}

// The settings a run changes and puts back: the plot settings and display switches of printing, the
// visibility mode, the structure drawings switch, the list definition in force.
struct TRunKeep {
    TPlotOptions Plot = PrintPlotOptions;
    std::array<uint8_t, DisplayOptionBytes> Display = PrintDisplayOptions;
    int32_t Visibility = VisibilityMode;
    bool Drawings = ReportStructureDrawings;
    TListDefinition List = ActiveListDefinition;
    ~TRunKeep()
    {
        PrintPlotOptions = Plot;
        PrintDisplayOptions = Display;
        VisibilityMode = Visibility;
        ReportStructureDrawings = Drawings;
        ActiveListDefinition = List;
    }
};

// The structure views as the windows show them: a report lays its pictures out on the page, and the active
// structure's window must show the same part of it at the same zoom afterwards. Put back once the active
// structure is live again, and the windows drawn anew.
struct TViewsBack {
    TViewStateKeep Views;
    void Restore() const
    {
        Views.Restore();
        RedrawAllWindows();
    }
};

void PrepareRun(const TPrintSettingsWork& Work)
{
    ActiveListDefinition = ReportListDefinition(ActiveListDefinition);
    PrintDisplayOptions = Work.DisplaySwitches;
    PrintPlotOptions = Work.PlotSettings;
    ReportStructureDrawings = true;
}

} // namespace

TPrintSeriesList BuildPrintSeriesList()
{
    TPrintSeriesList list;
    std::vector<std::pair<std::string, bool>> envelopes;
    ForEachStructure([&](int32_t) {
        if (!ResultsAvailable || !ModelResults)
            return;
        const TResultatenLastenReeksen& c = ModelResults->CombinationResults();
        for (int32_t i = 1; i <= c.Count(); ++i)
            if (const TResultatenReeks* r = c.GetSeries(i, false))
                AddSeries(list, r->GetName(), c.IsEnvelopeSeries(i));
        const TResultatenLastenReeksen& g = ModelResults->LimitStateResults();
        for (int32_t i = 1; i <= g.Count(); ++i)
            if (const TResultatenReeks* r = g.GetSeries(i, false))
                envelopes.emplace_back(r->GetName(), g.IsEnvelopeSeries(i));
    });
    // The limit-state envelopes follow the combinations of every structure.
    for (const auto& [name, envelope] : envelopes)
        AddSeries(list, name, envelope);
    return list;
}

bool AnyStructureHasResults()
{
    IReportProject& project = ReportProject();
    if (project.Count() < 1)
        return ResultsAvailable;
    // The live structure answers for itself: its stored copy is brought up to date only when it is stored.
    const int32_t active = project.ActiveIndex();
    for (int32_t i = 1; i <= project.Count(); ++i)
        if (i == active ? ResultsAvailable : project.Info(i).HasResults)
            return true;
    return false;
}

std::vector<int32_t> PrintLoadListGroups()
{
    std::array<bool, 10> has{};
    ForEachStructure([&](int32_t) {
        for (int32_t g = 0; g <= 9; ++g)
            has[static_cast<size_t>(g)] = has[static_cast<size_t>(g)] || LoadGroupHasLoads(g);
    });
    std::vector<int32_t> groups;
    for (int32_t g = 0; g <= 9; ++g)
        if (has[static_cast<size_t>(g)])
            groups.push_back(g);
    return groups;
}

void StoreSeriesList(std::array<std::vector<uint8_t>, PlotSelectionCount>& Lists, int32_t Quantity,
                     std::vector<uint8_t> Shown, const TPrintSeriesList& Series)
{
    if (Quantity < 1 || Quantity > PlotSelectionCount)
        return;
    Shown.resize(Series.Names.size(), 0);
    if (Quantity == 20)
        for (size_t i = 0; i < Shown.size(); ++i)
            if (Series.IsEnvelope(i))
                Shown[i] = 0;
    Lists[static_cast<size_t>(Quantity - 1)] = Shown;
    // Quantities 14 to 19 count only their first entry.
    for (int32_t q = 14; q <= 19; ++q) {
        auto& l = Lists[static_cast<size_t>(q - 1)];
        for (size_t i = 1; i < l.size(); ++i)
            l[i] = 0;
    }
    // The minimum and maximum reactions keep their non-envelope entries equal.
    if (Quantity == 21 || Quantity == 22) {
        auto& other = Lists[static_cast<size_t>(Quantity == 21 ? 21 : 20)];
        other.resize(Shown.size(), 0);
        for (size_t i = 0; i < Shown.size(); ++i)
            if (!Series.IsEnvelope(i))
                other[i] = Shown[i];
    }
}

TProjectReportRequest MakePrintRequest(const TPrintSettingsWork& Work, const TPrintSeriesList& Series, bool ForRtf)
{
    TProjectReportRequest r;
    r.SeriesNames = Series.Names;
    for (int q = 0; q < PlotSelectionCount; ++q)
        r.DrawingSeries[static_cast<size_t>(q)] = Bools(Work.SeriesLists[static_cast<size_t>(q)]);
    for (int t = 0; t < PrintSelectionCount; ++t)
        r.TableSeries[static_cast<size_t>(t)] = Bools(Work.ResultLists[static_cast<size_t>(t)]);
    for (size_t i = 0; i < r.DrawingSeries[21].size(); ++i)
        if (!Series.IsEnvelope(i))
            r.DrawingSeries[21][i] = false;
    for (size_t i = 0; i < r.DrawingSeries[19].size(); ++i)
        if (Series.IsEnvelope(i))
            r.DrawingSeries[19][i] = false;
    if (!ForRtf)
        std::fill(r.DrawingSeries[17].begin(), r.DrawingSeries[17].end(), false);
    r.Options = Work.Content;
    r.ProjectOptions = Work.StructureChoice;
    const int32_t structures = std::max<int32_t>(1, ReportProject().Count());
    auto& chosen = r.ProjectOptions.StructureSelection;
    chosen.resize(static_cast<size_t>(structures), 0);
    if (r.ProjectOptions.PrintAllStructures)
        std::fill(chosen.begin(), chosen.end(), uint8_t{1});
    r.TableItemCodes = ReportMaxValues;
    return r;
}

void ApplyFirstReportChoices(TPrintSettingsWork& Work, int32_t StructureCount, int32_t ActiveStructure,
                             const std::vector<int32_t>& LoadGroups, bool HasCombinations)
{
    TPrintAlgemeneGegevens_Halbek& p = Work.StructureChoice;
    p.StructureSelection.resize(static_cast<size_t>(std::max<int32_t>(1, StructureCount)), 0);
    const bool anyStructure =
        p.PrintAllStructures || std::any_of(p.StructureSelection.begin(), p.StructureSelection.end(),
                                            [](uint8_t f) { return f != 0; });
    if (!anyStructure) {
        const int32_t chosen = ActiveStructure >= 1 && ActiveStructure <= StructureCount ? ActiveStructure : 1;
        p.StructureSelection[static_cast<size_t>(chosen - 1)] = 1;
    }
    TPrintAlgemeneGegevens& c = Work.Content;
    const bool anySection = c.PrintGeometry || c.PrintLoads || c.PrintPlots || c.PrintDesignParameters ||
                            c.PrintCombinations || c.PrintConcrete || c.PrintSteel || c.PrintTimber ||
                            p.PrintLoadDescent || p.PrintDimensions || p.PrintQuantities || p.PrintReinforcementSketch;
    if (anySection)
        return;
    c.PrintGeometry = 1;
    c.PrintLoads = LoadGroups.empty() ? 0 : 1;
    for (const int32_t g : LoadGroups)
        if (g >= 0 && g < LoadGroupTableSize)
            c.PrintLoadGroups[static_cast<size_t>(g)] = 1;
    c.PrintCombinations = HasCombinations ? 1 : 0;
}

void RunPrintedReport(const TPrintSettingsWork& Work, const TPrintSeriesList& Series, bool PrintDirect,
                      IReportProgress* Progress)
{
    IReportProject& project = ReportProject();
    const int32_t active = project.ActiveIndex();
    if (active >= 1)
        project.Store(active);
    const TViewsBack views;
    TRunKeep keep;
    PrepareRun(Work);
    TProjectReportRequest request = MakePrintRequest(Work, Series, false);
    request.Progress = Progress;
    request.DirectToPrinter = PrintDirect;
    TPrintPreviewBox box;
    box.Language = PreviewLanguageOf(CurrentLanguage);
    box.PrintWithoutPreview = PrintDirect;
    box.Title = GetLanguageText(0, kReportTitleText, CurrentLanguage);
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
        if (active >= 1)
            project.Restore(active);
        views.Restore();
        throw;
    }
    ReportPreviewBox = previousBox;
    if (active >= 1)
        project.Restore(active);
    views.Restore();
}

TRtfReportRequest MakeRtfRequest(const TPrintSettingsWork& Work, const TPrintSeriesList& Series)
{
    TRtfReportRequest request;
    request.Report = MakePrintRequest(Work, Series, true);
    request.PageWidth = RtfPageWidth;
    request.PageHeight = RtfPageHeight;
    return request;
}

std::unique_ptr<TRtfDocument> OpenReportRtfDocument(double PageWidth, double PageHeight)
{
    const auto& fonts = ScreenFonts();
    const std::string font = ReportFontIndex >= 0 && static_cast<size_t>(ReportFontIndex) < fonts.size()
                                 ? fonts[static_cast<size_t>(ReportFontIndex)]
                                 : std::string("Arial");
    // Margins are kept in mm; the document takes cm.
    auto doc = std::make_unique<TRtfDocument>(font, ReportFontSize > 0 ? ReportFontSize : 10, PageWidth, PageHeight,
                                              PageMargins[2] / 10.0, PageMargins[3] / 10.0, PageMargins[0] / 10.0,
                                              PageMargins[1] / 10.0);
    doc->SetLanguage(RtfLanguageCode(CurrentLanguage));
    return doc;
}

void InstallCheckReportDocument()
{
    SetCheckReportDocumentMaker([] {
        std::unique_ptr<TRtfDocument> doc = OpenReportRtfDocument(RtfPageWidth, RtfPageHeight);
        WriteRtfPageFrame(*doc);
        return doc;
    });
}

TRtfSave ExportRtfReport(const std::string& ChosenName, const TPrintSettingsWork& Work, const TPrintSeriesList& Series,
                         const TRtfReportBody& Body, bool FitPictures)
{
    IReportProject& project = ReportProject();
    const int32_t active = project.ActiveIndex();
    if (active >= 1)
        project.Store(active);
    const TViewsBack views;
    const auto makeBytes = [&] {
        TRunKeep keep;
        PrepareRun(Work);
        const TRtfReportRequest request = MakeRtfRequest(Work, Series);
        const std::unique_ptr<TRtfDocument> doc = OpenReportRtfDocument(request.PageWidth, request.PageHeight);
        doc->SetFitPictures(FitPictures);
        WriteRtfPageFrame(*doc);
        if (Body)
            Body(*doc, request);
        else
            WriteCalculationReportRtf(*doc, request);
        return doc->Bytes();
    };
    TRtfSave result;
    try {
        result = SaveRtfFile(ChosenName, makeBytes);
    } catch (...) {
        if (active >= 1)
            project.Restore(active);
        views.Restore();
        throw;
    }
    if (active >= 1)
        project.Restore(active);
    views.Restore();
    return result;
}

} // namespace veltrik
