#pragma once
// The title of a result kind (with its unit) and the captions of the structure windows, which show the
// model file, the structure's name and what the current workflow step shows.

#include <cstdint>
#include <string>

#include "model/ShownResults.h"
#include "model/TPlotOptions.h"

namespace veltrik {


// The first 24 bytes of a result kind's option set in TPlotOptions.
struct TPlotQuantityStyle {
    uint8_t Bytes[24] = {};
    int16_t W(int offset) const;
};

std::string FormatResultTitle(int32_t Kind, const TPlotOptions& Options, bool WithUnit, bool ForceMainTitle,
                              int32_t StructureIndex);
// The title of result kind Kind on a drawing of one series: the reactions of an envelope are its first bound
// (the minimum), those of any other series plain, whatever series the main window shows.
std::string FormatSeriesResultTitle(int32_t Kind, const TPlotOptions& Options, bool Envelope, int32_t StructureIndex);
void GetResultPlotEntry(int32_t Kind, const TPlotOptions& Options, TPlotQuantityStyle& Entry);
// Copies Style into the slot of quantity K; nothing for K outside 1..20 (20 shares the slot of 2).
void SetPlotQuantityStyle(int32_t K, const TPlotQuantityStyle& Style, TPlotOptions& Settings);
void UpdateStructureCaptions();
void SetStructureCaption(int32_t Index, const std::string& Caption);
bool NoStructureHasSteel();
bool NoStructureHasTimber();

} // namespace veltrik
