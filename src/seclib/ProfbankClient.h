#pragma once
// The program's side of the section library "libprofbank.so": the section choice of the steel and timber
// design dialogs, limited to one material kind over the libraries of the program folder.

#include <cstdint>
#include <memory>
#include <string>

namespace veltrik {

class TSectie;

// The file name of the section library beside the program.
inline constexpr char ProfbankLibraryName[] = "libprofbank.so";

// Shows the section choice over the window AppHandle (its native id; 0: the active window), limited to
// MaterialKind, preselected from Section (may be empty). Returns 0 and leaves Section as it is when the
// library, its export or its version is missing: nothing is shown. Otherwise returns the dialog's result
// (1: a section was chosen) and Section holds the new section (a default one unless the result is 1). An
// error inside the choice throws std::runtime_error with the library's text; Section is then empty.
int ChooseLibrarySection(uintptr_t AppHandle, int Language, const std::string& Folder, int32_t MaterialKind,
                         std::unique_ptr<TSectie>& Section);

} // namespace veltrik
