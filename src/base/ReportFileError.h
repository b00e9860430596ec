#pragma once
// The message for a failed file operation, by its result code.

namespace veltrik {

// Shows the numbered message of a known file result code (directory full, disk full, input/output
// error, end of file, file not found, write-protected volume, locked file, a file cut short, a number that
// is not one) with ShowErrorNr; any other code shows a sentence that the file could not be read or written,
// with the code.
void ReportFileError(int code);

} // namespace veltrik
