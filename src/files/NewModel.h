#pragma once
// Emptying the live model before a project is read, imported as a new model, or started from nothing:
// FreeModelTables reduces the project to one structure and frees every node and bar with its load
// chains (live and undo); ResetModelState then puts the model state back to that of a new, unnamed
// project. Callers run both, in that order.

#include <cstdint>
#include <string>

namespace veltrik {

void FreeModelTables(bool SkipRecentFile);
void ResetModelState();
// File > New and File > Close: the project goes, and with it the mark that tells a second copy of the
// program its file is open here.
void LeaveProjectForNew();
// Moves FileName to the top of the recent-file list (case-insensitive match), or inserts it there when
// the file exists; then rebuilds the recent-file menu.
void AddToRecentFiles(const std::string& FileName);

void FreeModelNodeLoadChain(int32_t Node, int32_t Group);
void FreeModelBarLoadChain(int32_t Bar, int32_t Group);
void FreeUndoNodeLoadChain(int32_t Node, int32_t Group);
void FreeUndoBarLoadChain(int32_t Bar, int32_t Group);

} // namespace veltrik
