#pragma once
// The page state of the printed report and the frame of every printed page: the print area between the
// margins in report units (device pixels divided by DeviceScale), the line heights, the page counter, and
// BeginReportPage, which takes the next page from the report's preview box and draws its header, footer
// and version line. Report sections continue from a running position on the page that each takes by
// reference.

#include <cstdint>
#include <string>

#include "platform/GraphicsTypes.h"

namespace veltrik {

class TPrintPreviewBox;

extern int32_t ReportLeftMargin;
extern int32_t ReportRightMargin;
extern int32_t ReportTopMargin;
extern int32_t ReportBottomMargin;
extern int32_t ReportPageWidth;  // the print area between the margins
extern int32_t ReportPageHeight;
extern int32_t ReportLineHeight;
extern int32_t ReportTextHeight; // what a text is placed above its baseline
extern bool ReportToPreview;     // the report draws on a handed-over canvas
extern bool ReportUnscaledFonts;
extern int32_t ReportPageCounter; // pages begun
extern TColor ReportGridColour;   // the rules inside tables
// The page size of the report printer (pixels) when no preview box gives it.
extern int32_t ReportPrinterPageWidth;
extern int32_t ReportPrinterPageHeight;
// The box whose NewPage starts each further page; every caller of a report sets it.
extern TPrintPreviewBox* ReportPreviewBox;

// A header (footer) field is shown, or, with advanced lines, the line list is not empty.
bool HasPageHeader();
bool HasPageFooter();
// Part 1..3 (left, middle, right) of an advanced header or footer line, its field codes replaced:
// "&[Date]", "&[Page" + four-digit offset + "]", "&[File]", "&[FileN]".
std::string ExpandPageFieldLine(const std::string& Line, int Part);

// The centred line under every page's footer: text 6502 with the program version.
std::string ReportVersionLine();

// The page size in report units (the preview box's page, else the printer's).
int32_t ReportPhysicalPageWidth();
int32_t ReportPhysicalPageHeight();

// With NewPage begins a new page; then origin (0, 0), clip to the page, the header and the footer with
// their rules and the version line; ReportPageCounter += 1.
void BeginReportPage(bool NewPage);

// Table helpers of the report sections, in report units: the text right-aligned with its baseline at Y;
// the title band (0, 0, ReportPageWidth, 2 × BandHeight − 2) erased, its title bold and centred, framed.
void ReportTextRight(int32_t X, int32_t Y, const std::string& Text, bool Bold);
void ReportTextLeft(int32_t X, int32_t Y, const std::string& Text, bool Bold);
void DrawReportTitleBand(const std::string& Title, int32_t BandHeight);

} // namespace veltrik
