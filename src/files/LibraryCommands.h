#pragma once
// The commands of the material library (family 137) and section library (family 138) menus: new, choose
// and edit the current library file; and what other commands call to make sure a library file exists.
// A library is years of an engineer's work: every write replaces the file in one step, and a library
// becomes the current one only once it is completely written.

#include <cstdint>
#include <string>

#include "model/TFixedMaterialRecord.h"

namespace veltrik {

void NewMaterialLibraryCommand();
void EditMaterialLibraryCommand();
void NewSectionLibraryCommand();
void ChooseSectionLibraryCommand();
void EditSectionLibraryCommand();

// True when SectionLibraryFileName names an existing file; otherwise the user may choose one first, and a
// beep sounds when there is still none.
bool EnsureSectionLibraryFile();
// The first material of that kind in the current material library; without one the name "?" and kind 0
// (the values stay as they were).
void FirstLibraryMaterialOfKind(int16_t kind, TFixedMaterialRecord& record);
// The material of that kind the current material library lists under Name (case aside): true with its
// values in Record (name, values and kind); false, Record untouched, when the library lists none.
bool LibraryMaterialNamed(int16_t kind, const std::string& Name, TFixedMaterialRecord& record);
// False for 0; otherwise shows the file-error message of Code and answers true.
bool CheckFileResult(int32_t code);

// The menu's names for the commands.
inline void NewMaterialLibrary() { NewMaterialLibraryCommand(); }
inline void EditMaterialLibrary() { EditMaterialLibraryCommand(); }
inline void NewSectionLibrary() { NewSectionLibraryCommand(); }
inline void ChooseSectionLibrary() { ChooseSectionLibraryCommand(); }
inline void EditSectionLibrary() { EditSectionLibraryCommand(); }

} // namespace veltrik
