#pragma once
// The preview's pages as one PDF document: A4 pages, landscape where the page is wider than high, each
// page picture stretched over the whole PDF page. The file is written beside its target and takes its
// place only when complete.

#include <string>

#include "base/TAdvList.h"
#include "platform/Metafile.h"

namespace veltrik {

// Raises EInOutError when the file cannot be placed and std::runtime_error when PDF output fails.
void WritePagesAsPdf(const TAdvList<TMetafile>& pages, const std::string& FileName);

} // namespace veltrik
