#pragma once
// The calculation note of checked bars: per bar a strength page (section checks) and a stability page.
// A steel bar under the first-edition Eurocode 3 check and every timber bar get the built-in page, made
// of the same label, ratio and detail texts the result dialogs show; a steel bar under a later steel code
// gets that code's note. The page lines are built once (TCheckPage) and written either as RTF (here) or on
// a printed page (the report's printer back-end). Also the one routine every check dialog saves a bar's
// note with.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/RtfDocument.h"

namespace veltrik {

class ICanvas;
class TCheckNorm;
class TPrintNorm;
class TRtfFile;

// The lines of one built-in page of one bar.
struct TCheckPageRow {
    std::string Name, Ratio;
    bool Governing = false;
};
struct TCheckPageBlock {
    std::string Heading; // "<detail text> : <check name>"
    std::vector<std::string> Lines;
};
struct TCheckPage {
    bool Stability = false;
    bool Steel = false;
    std::string Title;
    // The parts of the data line: section, (bar length,) angle, (yield strength).
    std::vector<std::string> DataParts;
    // Stability page: the buckling lengths about y and z, each with its unit.
    std::array<std::string, 2> BucklingParts;
    // Stability page: where the buckling lengths come from (computed unbraced or braced, or entered).
    std::string BucklingSource;
    // Stability page: the restraint spacings for z' > 0 and z' < 0, without a unit label.
    std::array<std::string, 2> RestraintParts;
    // Steel stability page: "(k = …, kw = …)".
    std::string RestraintFactors;
    std::vector<TCheckPageRow> Rows;
    std::vector<TCheckPageBlock> Blocks;
};

// The label of the length unit in force.
std::string CheckPageLengthUnit();

// Steel bars whose section the steel check handles and timber bars the timber check handles.
bool IsCheckableBar(int32_t Bar);

// The built-in page of Bar. SingleBar: one detail block per check of the page; otherwise only the
// governing check's block. PrintedList: the result list of the printed pages (only the checks that have a
// detail block); otherwise the list of the RTF pages (every check line of the page). The dialog texts
// are used as the working buffers: the caller keeps and restores them.
TCheckPage BuildCheckPage(int32_t Bar, bool Strength, bool SingleBar, bool PrintedList);

// The built-in page into an RTF document.
void WriteCheckPageRtf(TRtfFile& Writer, const TCheckPage& Page);

// What a reported bar gets.
enum class TCheckPageForm { None, BuiltIn, Note };
TCheckPageForm CheckPageFormOf(int32_t Bar, bool Strength);

// A note writer for one bar's check object on a canvas (or, with nullptr, for RTF).
using TNoteWriterFactory = std::unique_ptr<TPrintNorm> (*)(TCheckNorm* Norm, ICanvas* Canvas, double Scale,
                                                           int32_t PageWidth, int32_t PageHeight, int32_t LeftMargin,
                                                           int32_t RightMargin, int32_t VerticalMargin, int32_t StartY);
// The note writer of steel check code Code; nullptr when its class has none.
TNoteWriterFactory NoteWriterOfCode(uint8_t Code);

// The note writer of the steel code in force for Bar (nullptr when the code has none in this system).
std::unique_ptr<TPrintNorm> MakeCheckNoteWriter(int32_t Bar, ICanvas* Canvas, double Scale, int32_t PageWidth,
                                                int32_t PageHeight, int32_t LeftMargin, int32_t RightMargin,
                                                int32_t VerticalMargin, int32_t StartY);

// Which bars a report covers: the one bar asked for, or every checkable bar (with a bar scope other than 1
// only the visible ones); with Maxima only the MaximaCount bars with the largest ratio of the page.
struct TCheckReportScope {
    bool Maxima = false;
    int32_t MaximaCount = 0;
    // Marks (WorkFlag) the N bars with the largest ratio of Criterion (501 section, 502 stability). The
    // report installs its governing-bar ranking here.
    std::function<void(int32_t Criterion, int32_t N)> MarkMaxima;
};
// Sets WorkFlag on exactly the bars to report, in bar order; returns whether the scope rule marked any (a
// maxima selection alone reports nothing). BarNo above BarCount counts as every bar.
bool MarkCheckReportBars(int32_t BarNo, bool Strength, const TCheckReportScope& Scope);

// The pages of the marked bars (every reported bar, or BarNo alone in BarNo >= 1) into an RTF document.
void WriteStrengthCheckPagesRtf(TRtfFile& Writer, const TCheckReportScope& Scope, int32_t BarNo);
void WriteStabilityCheckPagesRtf(TRtfFile& Writer, const TCheckReportScope& Scope, int32_t BarNo);

// The strength and then the stability pages of Bar into Writer. The dialogs' display texts are put back
// as they were.
void WriteCheckReportDocument(TRtfFile& Writer, int32_t Bar);
// The whole document of Bar as RTF bytes, in the document the installed maker opens (the report's font,
// paper, margins and page frame), else in a plain A4 document; its language follows the program's. With
// FitPictures (the save dialog's first filter) its pictures are sized for the page, else at their own size.
std::string CheckReportRtfBytes(int32_t Bar, bool FitPictures = false);
// Installs what opens the check report's document (nullptr: the plain one).
using TCheckReportDocumentMaker = std::function<std::unique_ptr<TRtfDocument>()>;
void SetCheckReportDocumentMaker(TCheckReportDocumentMaker Maker);

// The name the report is saved under: the chosen name with the extension ".rtf" (an extension ".rtf" in
// any letter case is kept).
std::string CheckReportFileName(const std::string& ChosenName);

using TCheckReportSave = TRtfSave;
// Saves Bar's report under CheckReportFileName(ChosenName). An existing file of that name is replaced
// only when the user agrees; the file is written in one step, so a failed save shows a message and leaves
// the old file as it was.
TCheckReportSave SaveCheckReportRtf(const std::string& ChosenName, int32_t Bar, bool FitPictures = false);

} // namespace veltrik
