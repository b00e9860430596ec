#pragma once
// The defaults of every setting the preferences file stores: set before the file is read, so that a
// missing, older or shorter file leaves every other setting at a known value, and put back by the reset.
#include <cstdint>
#include <string>

namespace veltrik {

// Height of a window caption plus two border widths, as the window system reports it.
extern int32_t WindowCaptionFrameHeight;

// Everything to its default. With Full false the library paths, the load-group tables and pairs, the
// load types and the per-group flags keep their values (a reset that must not touch the model's groups).
void SetPreferenceDefaults(bool Full);
// The page header and footer of a first start (no preferences file read yet): the date, the project's file
// and the page number in the header; the same fields, switched off, in the footer. SetPreferenceDefaults
// leaves both alone.
void SetPageHeaderDefaults();
// The load-group tables, load types and per-group flags alone, with the variable groups in category 2.
void ResetLoadGroupDefaults();
// Cascades the five program windows inside the stored main-window size and shows them all, each in its
// normal state.
void SetDefaultWindowLayout();
// Path when that file exists; else BaseName.Extension in Path's folder when that exists; else the first
// file "*.Extension" of that folder; else Path unchanged.
std::string ResolveLibraryFile(const std::string& Path, const std::string& Extension, const std::string& BaseName);
// The table the design-code family follows from the steel-check code; other codes keep Current.
uint8_t SteelCodeIdFromCheckCode(uint8_t checkCode, uint8_t current);
// The wind and snow generator values and code choices (with the later snow group when asked).
void SetGeneratorValueDefaults(bool withNv65Snow);
// The result-plot options brought back into range after every read of the file.
void AdjustPlotOptions();

}  // namespace veltrik
