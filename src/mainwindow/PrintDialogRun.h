#pragma once
// What the print dialog of the calculation report does besides showing its controls: the list of result
// series it offers, the rows of its load list, the rules of the series lists, and the runs it starts
// (preview or print through the printed report, RTF through the RTF report), each leaving the live
// structure, the view state, the plot settings and the lists as it found them.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/RtfDocument.h"
#include "files/PrintSettingsFile.h"
#include "mainwindow/ProjectReport.h"

namespace veltrik {

class IReportProgress;

constexpr int16_t EnvelopeSeriesMark = 1024;

// The series the dialog offers: names without doubles over every structure with results (the series of
// the load combinations, then the limit-state envelopes), with the envelope mark per entry.
struct TPrintSeriesList {
    std::vector<std::string> Names;
    std::vector<int16_t> Marks;
    bool IsEnvelope(size_t i) const { return i < Marks.size() && Marks[i] == EnvelopeSeriesMark; }
};
TPrintSeriesList BuildPrintSeriesList();
bool AnyStructureHasResults();
// The load groups 0 to 9 that hold loads in at least one structure.
std::vector<int32_t> PrintLoadListGroups();

// Stores Shown as the list of plot quantity Quantity (1..22) with the rules of the lists: quantities 14 to
// 19 count only their first entry, 20 never takes an envelope, and 21 and 22 (reactions) keep their
// non-envelope entries equal.
void StoreSeriesList(std::array<std::vector<uint8_t>, PlotSelectionCount>& Lists, int32_t Quantity,
                     std::vector<uint8_t> Shown, const TPrintSeriesList& Series);

// The report request of the dialog's working state: the quantity 22 list without its non-envelope
// entries, quantity 20 without envelopes, quantity 18 empty (not for RTF), and every structure chosen
// when "all structures" is.
TProjectReportRequest MakePrintRequest(const TPrintSettingsWork& Work, const TPrintSeriesList& Series, bool ForRtf);

// A report set-up that would print nothing gets what an engineer opening the dialog expects: no structure
// chosen chooses the active one (the first when none is active), and no section chosen chooses the
// geometry, the loads of LoadGroups and, when there are combinations, the combination factors (they are
// input and print with or without results).
void ApplyFirstReportChoices(TPrintSettingsWork& Work, int32_t StructureCount, int32_t ActiveStructure,
                             const std::vector<int32_t>& LoadGroups, bool HasCombinations);

// Preview (PrintDirect false) or print of the report from the dialog's state.
void RunPrintedReport(const TPrintSettingsWork& Work, const TPrintSeriesList& Series, bool PrintDirect,
                      IReportProgress* Progress);

// What the RTF report is written from: the print dialog's report request and the RTF page (cm).
struct TRtfReportRequest {
    TProjectReportRequest Report;
    double PageWidth = 21.0, PageHeight = 29.7;
};
// What goes into the RTF document after its page frame: the RTF report (tests put in a stand-in).
using TRtfReportBody = std::function<void(TRtfDocument& Writer, const TRtfReportRequest& Request)>;
// The RTF request of the dialog's working state: the lists as for printing (quantity 18 kept) and the
// RTF page size.
TRtfReportRequest MakeRtfRequest(const TPrintSettingsWork& Work, const TPrintSeriesList& Series);

// A report document as the print settings open it: the report font and size, the page (cm), the print
// margins and the program's language.
std::unique_ptr<TRtfDocument> OpenReportRtfDocument(double PageWidth, double PageHeight);
// Makes every member-check dialog's RTF note open on the RTF page of the print settings with the page frame.
void InstallCheckReportDocument();

// The RTF export of the dialog: the page frame and Body (the RTF report when empty), saved through
// SaveRtfFile under ChosenName with ".rtf". With FitPictures (the save dialog's "Word >2000" filter) the
// pictures are fitted to the page, else they keep their own size. The live structure comes back also on
// failure.
TRtfSave ExportRtfReport(const std::string& ChosenName, const TPrintSettingsWork& Work, const TPrintSeriesList& Series,
                         const TRtfReportBody& Body = {}, bool FitPictures = false);

} // namespace veltrik
