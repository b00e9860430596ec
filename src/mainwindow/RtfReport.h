#pragma once
// The calculation report saved as RTF for a word processor: per chosen structure its load-descent tables
// and its combination list, then the design sections. Every name
// from the model goes into the document through the writer's escaped text, never as RTF.

#include <cstdint>
#include <string>
#include <vector>

#include "files/ReportSettings.h"

namespace veltrik {

class TRtfFile;

// A text width in the screen's pixels as an RTF measure: 2.54 / (pixels per inch) × 10 / 8 cm per pixel.
double ScreenPixelsToRtfCm(int32_t Pixels);
// The right edges (cm) of columns as wide as their widest text in the report font plus Extra pixels.
std::vector<double> RtfColumnEdges(const std::vector<std::vector<std::string>>& Rows, size_t Columns, int32_t Extra);

// The load-descent tables of the live structure (structure Structure of the project): nothing without a
// load descent.
void WriteLoadDescentTables(TRtfFile& Writer, int32_t Structure);
// The factors of every load combination of the live structure.
void WriteCombinationList(TRtfFile& Writer, int32_t Structure);

struct TRtfReportRequest {
    TPrintAlgemeneGegevens Options;
    TPrintAlgemeneGegevens_Halbek ProjectOptions;
    double PaperWidth = 21.0, PaperHeight = 29.7; // cm
};
// The document (fonts, paper and margins of the print settings) with the list pass over the chosen
// structures and the design pass; the live structure and the bars' marks are as before afterwards.
std::string RtfReportBytes(const TRtfReportRequest& Request);
void WriteRtfReport(TRtfFile& Writer, const TRtfReportRequest& Request);

} // namespace veltrik
