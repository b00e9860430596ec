#pragma once
// Two copies of the program on one project file. The copy remembers the file as it last read or wrote it
// and marks it open: a second copy that opens it is told, and a save onto a file that changed on disk since
// (another copy saved over it) asks first, so that neither copy loses the other's work without a word.

#include <string>

namespace veltrik {

// After the project was read from, or written to, Name: remembers the file's stamp and marks it open in
// this copy, letting go of the file marked before. With Warn, says when another copy has the file open.
void HoldProjectFile(const std::string& Name, bool Warn);
// True when Name is the file this copy last read or wrote and the file on disk is no longer that one.
// A file this copy knows nothing of has not changed for it.
bool ProjectFileChangedOnDisk(const std::string& Name);
// Before File > Save onto a file that changed on disk: the modal result of the question (mrYes overwrite,
// mrNo save as, anything else cancel).
int AskOverwriteChangedFile(const std::string& Name);
// Lets go of the file and the mark: the project whose file it is was left (File > New or Close, a project
// without a file of its own read in its place).
void ForgetProjectFile();

} // namespace veltrik
