#pragma once
// The message for a failed file operation, by its result code.

namespace veltrik {

// Shows the numbered message of a known file result code (directory full, disk full, input/output
// error, end of file, file not found, write-protected volume, locked file) with ShowErrorNr; any other
// code (the run-time library's positive input/output results among them) shows "Error " and the code.
void ReportFileError(int code);

} // namespace veltrik
