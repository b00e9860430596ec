#pragma once
// The calculation report saved as RTF for a word processor: per chosen structure its pictures (geometry,
// loads, result plots, dimensions) as embedded metafiles under their titles, then per chosen structure its
// load-descent tables and its combination list, then the design sections and the quantity estimate. Every name
// from the model goes into the document through the writer's escaped text, never as RTF.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "files/ReportSettings.h"
#include "mainwindow/PrintDialogRun.h"
#include "platform/Metafile.h"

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

// The quantities of steel, concrete, reinforcing steel and timber of the chosen structures whose design
// is complete, with totals per class.
void WriteQuantityEstimate(TRtfFile& Writer, const TPrintAlgemeneGegevens_Halbek& Options);

// The reinforcement sketches of every member group of the chosen structures, one embedded picture per
// group that has something to show, under one heading.
void WriteReinforcementSketches(TRtfFile& Writer, const TPrintAlgemeneGegevens_Halbek& Options);

// The calculation report of the print dialog's request into Writer (the page frame is the caller's):
// pictures, lists, design sections and the quantity estimate. The print dialog's RTF export calls it.
void WriteCalculationReportRtf(TRtfFile& Writer, const TRtfReportRequest& Request);
// How the pictures measure their texts (the forms layer installs its fonts' measure at start).
void SetRtfPictureTextMeasure(TTextMeasure Measure);

} // namespace veltrik
