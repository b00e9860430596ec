#pragma once
// The message for a save that failed: that the file was not saved, and why, in the chosen language (no right
// to write in its folder, a full disk, a folder that is not there, a name that is a folder), in the words the
// user reads rather than the system's own English. Every save writes beside the file and renames over it, so
// a failed save changed nothing on the disk, and the message says so.

#include <exception>
#include <string>

namespace veltrik {

// Why FileName could not be written, as one sentence in the chosen language. Failure is what the writer
// raised; a failure that says in words of its own what it refused (a library beyond what its file can count)
// keeps its words.
std::string SaveFailureReason(const std::string& FileName, const std::exception& Failure);
// Why copying Source over Dest failed (CopyFileContents): Source that is a folder or cannot be read, or the
// reason Dest could not be written.
std::string CopyFailureReason(const std::string& Source, const std::string& Dest, const std::exception& Failure);
// The whole message: the file was not saved, why, and that nothing on the disk changed.
std::string FileNotSavedText(const std::string& FileName, const std::exception& Failure);
// Shows that message as an error.
void ShowFileNotSaved(const std::string& FileName, const std::exception& Failure);

} // namespace veltrik
