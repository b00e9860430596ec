#pragma once
// The structures of the running program's project as the report sees them.

#include "report/ReportProject.h"

namespace veltrik {

// Works on GetGeometryCollection(); installed as the report's project by InitProjectStructures.
IReportProject& CollectionReportProject();

} // namespace veltrik
